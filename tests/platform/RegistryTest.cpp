/*
 * Tests RegistryKey, a named key holding string and integer values through QSettings. Both
 * user-scope QSettings paths point at a temporary folder, and storageLocation is expected to lie
 * inside it. Values must survive into a new RegistryKey for the same path, and a non-numeric value
 * must read as the integer default. deleteValue must remove a value, and keys under different
 * paths must not share values.
 */
#include "platform/Registry.h"

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using tlp::RegistryKey;

namespace {

TEST(Registry, ValuesPersistBelowTheKeyPath)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, tmp.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp.path());

    const QString key = "Software\\Talomir\\Label-Print\\Etiketten";
    {
        RegistryKey reg(key);
        EXPECT_EQ(reg.readString("Printer", "keiner"), "keiner");
        EXPECT_EQ(reg.readInteger("ColCount", 4), 4);
        ASSERT_TRUE(reg.writeString("Printer", QStringLiteral("Büro Zebra")));
        ASSERT_TRUE(reg.writeInteger("ColCount", 7));
        // Stored as text so that the integer read below falls back to its default.
        ASSERT_TRUE(reg.writeString("Broken", "abc"));
        EXPECT_TRUE(QFileInfo(reg.storageLocation()).absoluteFilePath().startsWith(tmp.path()));
    }
    RegistryKey again(key);
    EXPECT_EQ(again.readString("Printer"), QStringLiteral("Büro Zebra"));
    EXPECT_EQ(again.readInteger("ColCount", 4), 7);
    EXPECT_EQ(again.readInteger("Broken", 4), 4);
    EXPECT_TRUE(again.valueExists("ColCount"));
    ASSERT_TRUE(again.deleteValue("ColCount"));
    EXPECT_FALSE(again.valueExists("ColCount"));

    // Other keys stay apart.
    RegistryKey other("Software\\Talomir\\Label-Print\\QR");
    EXPECT_FALSE(other.valueExists("Printer"));
    ASSERT_TRUE(other.writeString("Printer", "x"));
    EXPECT_EQ(RegistryKey(key).readString("Printer"), QStringLiteral("Büro Zebra"));
}

} // namespace
