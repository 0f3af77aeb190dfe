/*
 * Checks the path helpers on Windows-style input. nativePath turns drive-letter, backslash and UNC
 * paths into slash-separated ones when not on Windows. hasFolderPart detects a drive or separator.
 * resolveCaseInsensitive matches each existing component of a path to its spelling on disk.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Paths, NativePathOfWindowsStylePaths)
{
    // On Windows nativePath is expected to return its input unchanged, so the table below only
    // applies elsewhere.
    if (tlp::isWindows())
        GTEST_SKIP() << "paths stay unchanged on Windows";
    // Each pair shows one rule. A drive letter is dropped, backslashes become slashes and runs of
    // separators collapse to one. A trailing separator stays, and a bare name or an empty string
    // comes back as it was.
    const struct
    {
        QString in, out;
    } cases[] = {
        {"c:\\install\\vantor", "/install/vantor"},
        {"C:\\App\\\\FORMULAR", "/App/FORMULAR"},
        {"C:\\App\\", "/App/"},
        {"\\\\server\\share\\x", "/server/share/x"},
        {"relative\\sub\\file.fr3", "relative/sub/file.fr3"},
        {"/already/native//path", "/already/native/path"},
        {"vantor.INI", "vantor.INI"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tlp::nativePath(c.in), c.out) << c.in.toStdString();
}

TEST(Paths, FolderPart)
{
    EXPECT_FALSE(tlp::hasFolderPart("vantor.INI"));
    // A drive prefix on its own counts as a folder part, so this is not a bare name.
    EXPECT_TRUE(tlp::hasFolderPart("c:vantor.INI"));
    EXPECT_TRUE(tlp::hasFolderPart("x\\vantor.INI"));
    EXPECT_TRUE(tlp::hasFolderPart("x/vantor.INI"));
}

TEST(Paths, ResolveCaseInsensitive)
{
    if (tlp::isWindows())
        GTEST_SKIP();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // Every lookup below spells this tree in a different case than it has on disk.
    QDir(tmp.path()).mkpath("Formular/Etiketten");
    QFile(tmp.filePath("Formular/Etiketten/Standard.fr3")).open(QIODevice::WriteOnly);
    const QString base = tmp.path();

    EXPECT_EQ(tlp::resolveCaseInsensitive(base + "/FORMULAR/etiketten/STANDARD.FR3"),
              base + "/Formular/Etiketten/Standard.fr3");
    // A trailing slash survives resolution.
    EXPECT_EQ(tlp::resolveCaseInsensitive(base + "/formular/ETIKETTEN/"), base + "/Formular/Etiketten/");
    // The existing part is matched; the rest stays as written.
    EXPECT_EQ(tlp::resolveCaseInsensitive(base + "/formular/Neu/X.fr3"), base + "/Formular/Neu/X.fr3");
    // An exact name wins over other spellings.
    QFile(tmp.filePath("Formular/Etiketten/standard.fr3")).open(QIODevice::WriteOnly);
    // When both standard.fr3 and Standard.fr3 exist, the exact spelling is returned rather than
    // some other case-insensitive match.
    EXPECT_EQ(tlp::resolveCaseInsensitive(base + "/Formular/Etiketten/standard.fr3"),
              base + "/Formular/Etiketten/standard.fr3");
}

} // namespace
