// talomir-designer: the template designer without the host program, with
// CSV files as data sets for the data tree and the preview.
//
//   talomir-designer [TEMPLATE.fr3] [--data NAME=FILE.csv]...

#include "designer/Designer.h"
#include "designer/DesignerWindow.h"
#include "platform/DesktopLanguage.h"
#include "platform/HeapSettings.h"
#include "platform/Messages.h"
#include "platform/ProgramInfo.h"
#include "report/Report.h"
#include "report/cli/CsvReader.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <vector>

using namespace tlp;

// Resources of an object file in a static library are registered only when
// something refers to them.
static void initTranslationResources()
{
    // Registers the resources compiled as "translations" from the static library; both paths of
    // main call it before installDesktopLanguage.
    Q_INIT_RESOURCE(translations);
}

namespace {

QString callLine()
{
    // The program name is put in through %1 after translating, so a translated text cannot change
    // it.
    return QCoreApplication::translate("tlp::designer::Main", "Aufruf: %1 [VORLAGE.fr3] [--data NAME=DATEI.csv]...")
        .arg(QStringLiteral("talomir-designer"));
}

// Prints the problem and the call line on stderr and returns 2, which main passes on as the exit
// status; a CSV file or template that cannot be read ends with 1 instead.
int usage(const QString& problem)
{
    std::fprintf(stderr, "talomir-designer: %s\n", problem.toLocal8Bit().constData());
    std::fprintf(stderr, "%s\n", callLine().toLocal8Bit().constData());
    return 2;
}

QString helpText()
{
    return callLine() + QStringLiteral("\n\n") +
           QCoreApplication::translate(
               "tlp::designer::Main",
               "Öffnet den Vorlagen-Designer mit der Vorlage; eine Datei, die es noch nicht\n"
               "gibt, wird beim Speichern angelegt.\n"
               "\n"
               "  --data NAME=DATEI.csv   CSV-Datei (UTF-8, Kopfzeile mit den Feldnamen) als\n"
               "                          Datenmenge NAME für den Datenbaum und die Vorschau;\n"
               "                          mehrfach möglich\n"
               "  --help                  diese Hilfe\n"
               "  --version               Version");
}

} // namespace

int main(int argc, char** argv)
{
    // --help and --version need no window or display.
    if (const InfoRequest request = infoRequest(argc, argv); request != InfoRequest::None) {
        // A QCoreApplication is enough here, so the info answers work without a display.
        QCoreApplication app(argc, argv);
        initTranslationResources();
        installDesktopLanguage(app);
        return answerInfoRequest(request, QStringLiteral("talomir-designer"), helpText());
    }
    configureHeapForThroughput();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("talomir-designer"));
    // Without the host program the designer speaks the desktop's language
    // where a translation exists; German otherwise, as the templates' own texts are.
    initTranslationResources();
    installDesktopLanguage(app);
    QString templatePath;
    std::vector<std::unique_ptr<report::cli::CsvDataSet>> dataSets;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == u"--data") {
            // "--data" as the last argument has no value to take.
            if (i + 1 >= args.size())
                return usage(
                    QCoreApplication::translate("tlp::designer::Main", "--data braucht NAME=DATEI.csv"));
            const QString pair = args[++i];
            // indexOf finds the first '=', so the file part may itself contain '=';
            // "Artikel=a.csv" gives eq 7, the name "Artikel" and the file "a.csv".
            const int eq = int(pair.indexOf(u'='));
            // This refuses both a missing '=' (eq -1) and an empty name such as "=a.csv" (eq 0);
            // the name is trimmed below, the file path is not.
            if (eq <= 0)
                return usage(QCoreApplication::translate("tlp::designer::Main",
                                                         "--data braucht NAME=DATEI.csv, nicht \"%1\"")
                                 .arg(pair));
            report::cli::CsvTable table;
            QString error;
            // A CSV file that fails to read stops the program before any report or window exists.
            if (!report::cli::readCsvFile(pair.mid(eq + 1), &table, &error)) {
                std::fprintf(stderr, "talomir-designer: %s\n", error.toLocal8Bit().constData());
                return 1;
            }
            dataSets.push_back(
                std::make_unique<report::cli::CsvDataSet>(pair.left(eq).trimmed(), std::move(table)));
        } else if (a.startsWith(u"--")) {
            return usage(QCoreApplication::translate("tlp::designer::Main", "unbekannte Option %1").arg(a));
        } else if (templatePath.isEmpty()) {
            templatePath = a;
        } else {
            return usage(QCoreApplication::translate("tlp::designer::Main", "nur eine Vorlage"));
        }
    }

    report::Report report;
    report.IniFile = QStringLiteral("\\Software\\Talomir\\Designer");
    // dataSets is declared before report, so it is destroyed after it and the pointers handed over
    // here stay valid as long as the report lives.
    for (auto& ds : dataSets)
        report.addDataSet(ds.get(), true);
    // A template is loaded only when its file exists; a path that does not exist yet is kept for
    // saving below.
    if (!templatePath.isEmpty() && QFileInfo::exists(templatePath)) {
        try {
            report.LoadFromFile(templatePath, true);
        } catch (const report::ReportError& e) {
            std::fprintf(stderr, "talomir-designer: %s\n", e.message().toLocal8Bit().constData());
            return 1;
        }
    }
    designer::installDesigner();
    designer::DesignerWindow window(report);
    // The folder is the absolute folder of the template path, even for a file that does not exist
    // yet, and empty without a template.
    window.setTemplateFolder(templatePath.isEmpty() ? QString() : QFileInfo(templatePath).absolutePath());
    if (!templatePath.isEmpty() && !QFileInfo::exists(templatePath))
        // A name that does not exist yet: a new template saved under it.
        window.askSaveFileName = [templatePath](const QString&) { return templatePath; };
    // Whatever exec gives back, main returns 0 once it returns.
    window.exec();
    return 0;
}
