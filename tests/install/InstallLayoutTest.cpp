// `cmake --install` of this build tree into a temporary prefix: every file in
// its place, the data found from the program's folder, and the installed
// programs and demo at work.

#include "app/HelpPages.h"
#include "platform/InstallPaths.h"
#include "support/Process.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using tlp::test::ProcessResult;

// Every program started here gets the offscreen platform, so the window programs start without a
// display. Everything else is inherited from the test's environment.
ProcessResult run(const QString& program, const QStringList& args, const QString& workDir = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return tlp::test::runProcess(program, args, env, workDir);
}

class InstallLayout : public ::testing::Test
{
  protected:
    // Installs once for the whole suite into a fresh temporary prefix, and every test reads that
    // same tree. The result is kept rather than asserted here, so that SetUp fails each test with
    // cmake's error output.
    static void SetUpTestSuite()
    {
        s_prefix = new QTemporaryDir;
        s_install = run(QStringLiteral(TLP_CMAKE_COMMAND),
                        {QStringLiteral("--install"), QStringLiteral(TLP_BINARY_DIR),
                         QStringLiteral("--prefix"), s_prefix->path()});
    }
    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir removes the installed tree with it. The pointer is reset to
        // null after the delete.
        delete s_prefix;
        s_prefix = nullptr;
    }
    void SetUp() override { ASSERT_EQ(s_install.exitCode, 0) << s_install.err.toStdString(); }

    static QString path(const QString& relative) { return s_prefix->path() + u'/' + relative; }
    // The program's data folder below the prefix, where templates, schema, help and translations
    // are expected.
    static QString data() { return path(QStringLiteral("share/talomir-label-print")); }

    static QTemporaryDir* s_prefix;
    static ProcessResult s_install;
};

QTemporaryDir* InstallLayout::s_prefix = nullptr;
ProcessResult InstallLayout::s_install;

TEST_F(InstallLayout, EveryFileInItsPlace)
{
    QStringList files;
    // Collects every regular file below the prefix as a path relative to it and sorts the list.
    // The checks below compare against these relative names.
    QDirIterator it(s_prefix->path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(s_prefix->path()).relativeFilePath(it.next());
    files.sort();
    const QStringList expected = {
        "bin/TalomirLabelPrint",
        "bin/talomir-designer",
        "bin/talomir-render",
        "share/applications/talomir-designer.desktop",
        "share/doc/talomir-label-print/changelog.Debian.gz",
        "share/doc/talomir-label-print/copyright",
        "share/icons/hicolor/48x48/apps/talomir-designer.png",
        "share/icons/hicolor/48x48/mimetypes/application-x-talomir-label-template.png",
        "share/icons/hicolor/scalable/apps/talomir-designer.svg",
        "share/icons/hicolor/scalable/mimetypes/application-x-talomir-label-template.svg",
        "share/lintian/overrides/talomir-label-print",
        "share/man/man1/TalomirLabelPrint.1.gz",
        "share/man/man1/talomir-designer.1.gz",
        "share/man/man1/talomir-render.1.gz",
        "share/mime/packages/talomir-label-print.xml",
        "share/talomir-label-print/make-demo",
        "share/talomir-label-print/schema/host-schema-sqlite.sql",
        "share/talomir-label-print/schema/host-seed.sql",
        "share/talomir-label-print/templates/Etiketten/Artikel-Etikett 62x29.fr3",
    };
    // Only presence is checked here. Unexpected extra files are caught further down by the bin/
    // and share/ rule and the test-file rule.
    for (const QString& file : expected)
        EXPECT_TRUE(files.contains(file)) << file.toStdString();
    for (const char* lang : {"en", "fr", "it", "nl", "pl"}) {
        EXPECT_TRUE(files.contains(QStringLiteral("share/talomir-label-print/i18n/talomir_%1.qm").arg(lang)))
            << lang;
        // Each language's help pages with their stylesheet, the same set as the German ones.
        const QStringList pages = QDir(data() + QStringLiteral("/hilfe/") + lang).entryList(QDir::Files);
        // Each language folder must hold exactly the file names of the German folder, so a page
        // added in German but not translated fails here.
        EXPECT_EQ(pages, QDir(data() + QStringLiteral("/hilfe")).entryList(QDir::Files)) << lang;
        EXPECT_TRUE(pages.contains(QStringLiteral("hilfe.css"))) << lang;
    }
    // Every template of every label kind, with its picture.
    EXPECT_EQ(QDir(data() + QStringLiteral("/templates")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QDir(QStringLiteral(TLP_SOURCE_DIR "/labels/templates"))
                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot));
    // Nothing outside bin/ and share/, nothing of the tests.
    for (const QString& file : files) {
        // Every installed file lies under bin/ or share/, and none comes from the tests, test
        // binaries or fuzz targets.
        EXPECT_TRUE(file.startsWith(QStringLiteral("bin/")) || file.startsWith(QStringLiteral("share/")))
            << file.toStdString();
        EXPECT_FALSE(file.contains(QStringLiteral("/tests/")) || file.endsWith(QStringLiteral("_test")) ||
                     file.contains(QStringLiteral("fuzz")))
            << file.toStdString();
    }
    // The three programs and the make-demo script must carry the executable bit, since they are
    // started directly.
    for (const char* program : {"bin/TalomirLabelPrint", "bin/talomir-render", "bin/talomir-designer",
                                "share/talomir-label-print/make-demo"})
        EXPECT_TRUE(QFileInfo(path(QString::fromLatin1(program))).isExecutable()) << program;
}

TEST_F(InstallLayout, DataIsFoundFromTheProgramsFolder)
{
    // From the installed bin folder the data folder is found, compared in canonical form. A build
    // tree or an empty path gives an empty string.
    EXPECT_EQ(tlp::installedDataFolder(path(QStringLiteral("bin"))), QFileInfo(data()).canonicalFilePath());
    // A build tree or a program copied alone has none.
    EXPECT_EQ(tlp::installedDataFolder(QStringLiteral(TLP_BINARY_DIR)), QString());
    EXPECT_EQ(tlp::installedDataFolder(QString()), QString());

    // Installed, the help pages open where they lie, in the language asked
    // for where it has pages; nothing is written to the user's folders.
    QStandardPaths::setTestModeEnabled(true);
    // Test mode points writable locations into a test folder. The cache is cleared first, so the
    // check at the end only sees what this test writes.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir(cache).removeRecursively();
    const QString folder = tlp::installedDataFolder(path(QStringLiteral("bin")));
    // The page is taken from the language folder when that language has pages. An empty language,
    // or "es", which has none, falls back to the German page under hilfe/. An empty or unknown
    // topic opens index.html of the language.
    const struct
    {
        const char* topic;
        const char* language;
        const char* file;
    } cases[] = {
        {"Etikettendruck_Allgemeines", "en", "hilfe/en/Etikettendruck_Allgemeines.html"},
        {"Artikeldokumente_in_der_Cloud", "pl", "hilfe/pl/Artikeldokumente_in_der_Cloud.html"},
        {"Etikettendruck_Adress-Etiketten", "", "hilfe/Etikettendruck_Adress-Etiketten.html"},
        {"Etikettendruck_Adress-Etiketten", "es", "hilfe/Etikettendruck_Adress-Etiketten.html"},
        {"", "fr", "hilfe/fr/index.html"},
        {"Unbekannt", "it", "hilfe/it/index.html"},
    };
    for (const auto& c : cases) {
        const QString file =
            tlp::ShippedHelpFile(QString::fromLatin1(c.topic), QString::fromLatin1(c.language), folder);
        EXPECT_EQ(file, folder + u'/' + QString::fromLatin1(c.file)) << c.topic << " " << c.language;
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        // Every page opened must have hilfe.css in its own folder, since the pages are opened
        // where they lie and not copied.
        EXPECT_TRUE(QFileInfo::exists(QFileInfo(file).dir().filePath(QStringLiteral("hilfe.css"))));
    }
    // Nothing named hilfe was created in the cache, showing the pages were not copied to the
    // user's folders.
    EXPECT_FALSE(QFileInfo::exists(cache + QStringLiteral("/hilfe")));
    // Switched off again, so later tests in the same process see the real locations.
    QStandardPaths::setTestModeEnabled(false);
}

TEST_F(InstallLayout, InstalledProgramsWorkOnTheInstalledDemo)
{
    QTemporaryDir work;
    // talomir-render on a shipped template.
    QFile csv(work.filePath(QStringLiteral("items.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    // One item row under the column names the template's Einzelartikel data set reads. The
    // description is then searched for in the PDF's text.
    csv.write("ArtNr,EinzelLfdNr,InventarNr,SerienNr,Bezeichnung\n"
              "LED-200,3,LW-200-23-0003,SN-4711,LED-Scheinwerfer 200W\n");
    csv.close();
    const QString pdf = work.filePath(QStringLiteral("label.pdf"));
    const ProcessResult render = run(
        path(QStringLiteral("bin/talomir-render")),
        {data() + QStringLiteral("/templates/Etiketten/Artikel-Etikett 62x29.fr3"), QStringLiteral("--data"),
         QStringLiteral("Einzelartikel=") + csv.fileName(), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(render.exitCode, 0) << render.err.toStdString();
    // pdftotext with "-" writes the PDF's text to standard output, where the item description must
    // appear.
    EXPECT_TRUE(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                    .out.contains(QStringLiteral("LED-Scheinwerfer 200W")));

    // The installed make-demo finds its templates and schema beside itself,
    // and the installed program starts on the demo as the host starts it.
    const QString demo = work.filePath(QStringLiteral("demo"));
    // make-demo is run from the data folder, so it has to find its templates and schema beside
    // itself.
    const ProcessResult make = run(data() + QStringLiteral("/make-demo"), {demo});
    ASSERT_EQ(make.exitCode, 0) << make.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(demo + QStringLiteral("/demo.db")));
    EXPECT_TRUE(QFileInfo::exists(demo + QStringLiteral("/FORMULAR/Etiketten/Artikel-Etikett 62x29.fr3")));
    QFile commandLine(demo + QStringLiteral("/commandline"));
    ASSERT_TRUE(commandLine.open(QIODevice::ReadOnly));
    // The commandline file holds the host's arguments separated by blanks. simplified() folds
    // newlines and runs of blanks into single spaces before the split, so no empty arguments
    // arise.
    QStringList args = QString::fromUtf8(commandLine.readAll()).simplified().split(u' ');
    args << QStringLiteral("/UNATTENDED");
    // Run from the work folder, as the host would start it. "Connected..." on standard error shows
    // the demo database was opened.
    const ProcessResult program = run(path(QStringLiteral("bin/TalomirLabelPrint")), args, work.path());
    EXPECT_EQ(program.exitCode, 0) << program.err.toStdString();
    EXPECT_TRUE(program.err.contains(QStringLiteral("Connected..."))) << program.err.toStdString();
}

} // namespace
