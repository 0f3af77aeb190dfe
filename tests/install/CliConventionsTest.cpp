// The three programs answer --help and --version as command-line tools do,
// without a display and in the desktop's language; everything else on their
// command lines behaves as before.

#include "platform/ProgramInfo.h"
#include "support/Process.h"

#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// Runs a program of the build tree without a display: a window system
// connection would abort the run.
tlp::test::ProcessResult runProgram(const QString& program, const QStringList& args,
                                    const QString& language = QStringLiteral("C.UTF-8"),
                                    const QString& platform = QString())
{
    // Starts from the test's own environment so paths and libraries still reach the child. It then
    // removes every variable that could pick a display or a platform, and the locale variables
    // that outrank LANG, so LANG alone decides the child's language.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), language);
    // An empty platform leaves QT_QPA_PLATFORM unset. Only the host's refusal case passes
    // "offscreen", because that program needs a screen to get that far.
    if (!platform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    return tlp::test::runProcess(QStringLiteral(TLP_BINARY_DIR "/") + program, args, env, QString(), 30000);
}

// Each name here is also the first word expected after "Aufruf: " in the help and before the
// version in the --version line.
const char* const kPrograms[] = {"TalomirLabelPrint", "talomir-render", "talomir-designer"};

// Calls the parser in-process with a hand-built argv. Only the exact spellings --help and
// --version count; upper case, a single dash, a longer word or a slash form all give None, and
// Windows-style switches around them are ignored. With both present, the expected result is
// Version.
TEST(CliConventions, InfoRequestsAmongTheArguments)
{
    const struct
    {
        std::vector<const char*> args;
        tlp::InfoRequest expected;
    } cases[] = {
        {{}, tlp::InfoRequest::None},
        {{"/K=c:\\install\\vantor", "/U=DEMO", "/ARTETI"}, tlp::InfoRequest::None},
        {{"--help"}, tlp::InfoRequest::Help},
        {{"--version"}, tlp::InfoRequest::Version},
        {{"/K=vantor", "--version", "--help"}, tlp::InfoRequest::Version},
        {{"vorlage.fr3", "--help"}, tlp::InfoRequest::Help},
        {{"--HELP"}, tlp::InfoRequest::None},
        {{"-help"}, tlp::InfoRequest::None},
        {{"--helpme"}, tlp::InfoRequest::None},
        {{"/HELP"}, tlp::InfoRequest::None},
    };
    for (const auto& c : cases) {
        // argv[0] is a program name, as on a real command line, so the parser sees the listed
        // arguments from index 1 on.
        std::vector<char*> argv{const_cast<char*>("prog")};
        for (const char* a : c.args)
            argv.push_back(const_cast<char*>(a));
        // A vector cannot be streamed, so a failure names the first argument and the argument
        // count instead.
        EXPECT_EQ(tlp::infoRequest(int(argv.size()), argv.data()), c.expected)
            << (c.args.empty() ? "(none)" : c.args.front()) << " ... (" << c.args.size() << " arguments)";
    }
}

TEST(CliConventions, HelpIsTheUsageOnStandardOutput)
{
    for (const char* program : kPrograms) {
        SCOPED_TRACE(program);
        // With no display and LANG=C.UTF-8, help must still exit 0 with the German usage on
        // standard output and nothing on standard error.
        const tlp::test::ProcessResult r =
            runProgram(QString::fromLatin1(program), {QStringLiteral("--help")});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith(QStringLiteral("Aufruf: ") + QString::fromLatin1(program)))
            << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("--version"))) << r.out.toStdString();
        EXPECT_TRUE(r.out.endsWith(u'\n'));
        EXPECT_EQ(r.err, QString());
    }
    // The host's switches and exit codes are what TalomirLabelPrint's help is about.
    const QString host = runProgram(QStringLiteral("TalomirLabelPrint"), {QStringLiteral("--help")}).out;
    for (const char* text :
         {"/K=", "/ARTETI", "/AUFTRNR=", "/AUTOPRINT", "/UNATTENDED", "6 Fehler beim Start"})
        EXPECT_TRUE(host.contains(QString::fromUtf8(text))) << text;
}

TEST(CliConventions, VersionIsTheProgramAndItsVersion)
{
    // Checked first so that the exact comparison below fails here, with a clear message, when the
    // version does not carry the project's prefix.
    ASSERT_TRUE(tlp::programVersion().startsWith(QStringLiteral(TLP_PROJECT_VERSION_PREFIX ".")))
        << tlp::programVersion().toStdString();
    for (const char* program : kPrograms) {
        const tlp::test::ProcessResult r =
            runProgram(QString::fromLatin1(program), {QStringLiteral("--version")});
        EXPECT_EQ(r.exitCode, 0) << program << r.err.toStdString();
        // The whole output is one line, e.g. "talomir-render " plus the version plus a newline,
        // with nothing before or after it.
        EXPECT_EQ(r.out, QString::fromLatin1(program) + u' ' + tlp::programVersion() + u'\n');
    }
}

TEST(CliConventions, HelpSpeaksTheDesktopsLanguage)
{
    // A regional English locale is expected to give the English usage line.
    const tlp::test::ProcessResult english = runProgram(
        QStringLiteral("talomir-render"), {QStringLiteral("--help")}, QStringLiteral("en_GB.UTF-8"));
    EXPECT_TRUE(english.out.startsWith(QStringLiteral("Usage: talomir-render TEMPLATE.fr3")))
        << english.out.toStdString();
    for (const char* program : kPrograms) {
        // The German help from C.UTF-8 is the reference. Every other listed language must give a
        // different text that still names the program and lacks the German "Aufruf".
        const QString german = runProgram(QString::fromLatin1(program), {QStringLiteral("--help")}).out;
        for (const char* language :
             {"en_US.UTF-8", "fr_FR.UTF-8", "it_IT.UTF-8", "nl_NL.UTF-8", "pl_PL.UTF-8"}) {
            const tlp::test::ProcessResult r = runProgram(
                QString::fromLatin1(program), {QStringLiteral("--help")}, QString::fromLatin1(language));
            EXPECT_EQ(r.exitCode, 0);
            EXPECT_NE(r.out, german) << program << " " << language;
            EXPECT_TRUE(r.out.contains(QString::fromLatin1(program))) << program << " " << language;
            EXPECT_FALSE(r.out.contains(QStringLiteral("Aufruf"))) << program << " " << language;
        }
    }
}

TEST(CliConventions, OtherArgumentsBehaveAsBefore)
{
    // The host's command line without /K=: the refusal, exit 2. The window
    // program needs a screen for that, as before.
    const tlp::test::ProcessResult host =
        runProgram(QStringLiteral("TalomirLabelPrint"),
                   {QStringLiteral("/UNATTENDED"), QStringLiteral("/U=ANNA"), QStringLiteral("/ARTETI")},
                   QStringLiteral("C.UTF-8"), QStringLiteral("offscreen"));
    // Without /K= the host refuses with exit 2 and its message on standard error only.
    EXPECT_EQ(host.exitCode, 2) << host.err.toStdString();
    EXPECT_TRUE(host.err.contains(QStringLiteral("nur aus der Anwendung heraus"))) << host.err.toStdString();
    EXPECT_EQ(host.out, QString());
    // Unknown options stay wrong arguments.
    const tlp::test::ProcessResult render =
        runProgram(QStringLiteral("talomir-render"), {QStringLiteral("--hilfe")});
    EXPECT_EQ(render.exitCode, 2);
    EXPECT_TRUE(render.err.contains(QStringLiteral("unbekannte Option --hilfe"))) << render.err.toStdString();
    EXPECT_EQ(render.out, QString());
}

} // namespace
