// talomir-render: renders a template over CSV data into PDF, PNG, ZPL or
// spreadsheet files, without a window.
//
//   talomir-render TEMPLATE.fr3 --pdf OUT.pdf [--png DIR] [--zpl OUT.zpl] [--dpi N]
//                  [--xlsx OUT.xlsx] [--xml OUT.xml]
//                  [--data NAME=FILE.csv]... [--var NAME=VALUE]...

#include "platform/DesktopLanguage.h"
#include "platform/HeapSettings.h"
#include "platform/ProgramInfo.h"
#include "report/Report.h"
#include "report/ReportUi.h"
#include "report/cli/CsvReader.h"
#include "report/data/TableDataSet.h"

#include <QGuiApplication>
#include <QHash>
#include <QHashSeed>
#include <cstdio>
#include <memory>
#include <vector>

using namespace tlp::report;

// Resources of an object file in a static library are registered only when
// something refers to them.
static void initTranslationResources()
{
    Q_INIT_RESOURCE(translations);
}

namespace {

// No windows here: no preview, print dialog or progress.
class HeadlessUi : public ReportUi
{
public:
    // Each dialog answers as if confirmed: printDialog returns true and leaves the options as they
    // are, and no progress display is created.
    void showPreview(Report&) override {}
    bool printDialog(QPrinter&, PrintOptionsData&, int) override { return true; }
    std::unique_ptr<PreparationProgress> startProgress(const QString&) override { return nullptr; }
    void designReport(Report&) override {}
};

// Writes one line to standard error in the local 8-bit encoding.
void printErr(const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

// Prints the problem and a short call summary; the returned 2 is the exit status for wrong
// arguments.
int usage(const QString& problem)
{
    printErr(QStringLiteral("talomir-render: %1").arg(problem));
    printErr(QStringLiteral(
        "Aufruf: talomir-render VORLAGE.fr3 [--pdf AUS.pdf] [--png VERZEICHNIS] [--zpl AUS.zpl] [--dpi N]\n"
        "                      [--xlsx AUS.xlsx] [--xml AUS.xml] [--data NAME=DATEI.csv]... [--var NAME=WERT]..."));
    return 2;
}

QString helpText()
{
    // The help text is looked up through the translation catalogue loaded for info requests, with
    // the German text as the source.
    return QCoreApplication::translate(
        "tlp::report::Cli",
        "Aufruf: talomir-render VORLAGE.fr3 [--pdf AUS.pdf] [--png VERZEICHNIS] [--zpl AUS.zpl] [--dpi N]\n"
        "                      [--xlsx AUS.xlsx] [--xml AUS.xml] [--data NAME=DATEI.csv]... [--var NAME=WERT]...\n"
        "\n"
        "Füllt eine Vorlage mit den Datensätzen aus CSV-Dateien und schreibt das Ergebnis\n"
        "ohne Fenster als PDF, als PNG-Bilder, als ZPL für Etikettendrucker oder als Tabelle.\n"
        "\n"
        "  --pdf DATEI             PDF-Datei\n"
        "  --png VERZEICHNIS       eine PNG-Datei je Seite (page-0001.png, ...)\n"
        "  --zpl DATEI             ZPL II für Etikettendrucker, ein Etikett je Seite\n"
        "  --dpi N                 Auflösung der PNG-Dateien und des Etikettendruckers,\n"
        "                          10 bis 2400 (Vorgabe 300, für ZPL 203)\n"
        "  --xlsx DATEI            Excel-Arbeitsmappe\n"
        "  --xml DATEI             XML-Tabelle (Excel 2003)\n"
        "  --data NAME=DATEI.csv   CSV-Datei (UTF-8, Kopfzeile mit den Feldnamen) als\n"
        "                          Datenmenge NAME; mehrfach möglich\n"
        "  --var NAME=WERT         Wert der Berichtsvariablen NAME; mehrfach möglich\n"
        "  --help                  diese Hilfe\n"
        "  --version               Version\n"
        "\n"
        "Exit-Status: 0 fertig, 1 Fehler in Vorlage oder Daten (der Grund steht auf der\n"
        "Standardfehlerausgabe), 2 falsche Argumente.");
}

// Splits at the first '=': the name is trimmed and the value kept as written, so "Los = 7" gives
// name "Los" and value " 7". No '=', a leading '=' or a name of blanks fails; an empty value
// passes.
bool splitPair(const QString& arg, QString* name, QString* value)
{
    const int eq = int(arg.indexOf(u'='));
    if (eq <= 0)
        return false;
    *name = arg.left(eq).trimmed();
    *value = arg.mid(eq + 1);
    return !name->isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    // Help and version requests are answered with a core application only, before heap setup,
    // display choice and argument checks.
    if (const tlp::InfoRequest request = tlp::infoRequest(argc, argv); request != tlp::InfoRequest::None) {
        QCoreApplication app(argc, argv);
        initTranslationResources();
        tlp::installDesktopLanguage(app);
        return tlp::answerInfoRequest(request, QStringLiteral("talomir-render"), helpText());
    }
    tlp::configureHeapForThroughput();
    // Fonts and painting need a GUI application; without a display it draws offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QPdfWriter writes fonts in hash order: a fixed seed makes the same
    // input give the same file from run to run.
    QHashSeed::setDeterministicGlobalSeed();
    QGuiApplication app(argc, argv);
    // Skips the program name.
    const QStringList args = QCoreApplication::arguments().mid(1);

    QString templatePath, pdfOut, pngDir, zplOut, xlsxOut, xmlOut;
    // 0 means no --dpi was given; each raster export then takes its own default, 300 for PNG and
    // 203 for ZPL.
    double dpi = 0;
    QList<QPair<QString, QString>> dataFiles;
    QHash<QString, QString> variables;   // lower-case name -> value
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // Takes the argument after the option; false when the option is the last argument, so the
        // caller reports it.
        auto next = [&](QString* out) {
            if (i + 1 >= args.size())
                return false;
            *out = args.at(++i);
            return true;
        };
        QString value;
        // A repeated output option keeps its last value.
        if (a == u"--pdf") {
            if (!next(&pdfOut))
                return usage(QStringLiteral("--pdf braucht einen Dateinamen"));
        } else if (a == u"--zpl") {
            if (!next(&zplOut))
                return usage(QStringLiteral("--zpl braucht einen Dateinamen"));
        } else if (a == u"--png") {
            if (!next(&pngDir))
                return usage(QStringLiteral("--png braucht ein Verzeichnis"));
        } else if (a == u"--xlsx") {
            if (!next(&xlsxOut))
                return usage(QStringLiteral("--xlsx braucht einen Dateinamen"));
        } else if (a == u"--xml") {
            if (!next(&xmlOut))
                return usage(QStringLiteral("--xml braucht einen Dateinamen"));
        } else if (a == u"--dpi") {
            bool ok = false;
            // The comma expression stores the parsed number and then tests it; non-numbers and
            // values outside 10 to 2400 end with status 2.
            if (!next(&value) || (dpi = value.toDouble(&ok), !ok) || dpi < 10 || dpi > 2400)
                return usage(QStringLiteral("--dpi braucht eine Zahl von 10 bis 2400"));
        } else if (a == u"--data") {
            QString name, file;
            if (!next(&value) || !splitPair(value, &name, &file) || file.isEmpty())
                return usage(QStringLiteral("--data braucht NAME=DATEI.csv"));
            // Data files are kept in order and read only after all arguments are checked, so a bad
            // argument stops before any file is opened.
            dataFiles.append({name, file});
        } else if (a == u"--var") {
            QString name, v;
            if (!next(&value) || !splitPair(value, &name, &v))
                return usage(QStringLiteral("--var braucht NAME=WERT"));
            // Variable names are stored in lower case; a later --var with the same name replaces
            // the earlier value.
            variables.insert(name.toLower(), v);
        } else if (a.startsWith(u"--")) {
            return usage(QStringLiteral("unbekannte Option %1").arg(a));
        } else if (templatePath.isEmpty()) {
            templatePath = a;
        } else {
            return usage(QStringLiteral("mehr als eine Vorlage angegeben (%1)").arg(a));
        }
    }
    if (templatePath.isEmpty())
        return usage(QStringLiteral("keine Vorlage angegeben"));
    // Without any output there is nothing to write, so the call counts as wrong arguments.
    if (pdfOut.isEmpty() && pngDir.isEmpty() && zplOut.isEmpty() && xlsxOut.isEmpty() && xmlOut.isEmpty())
        return usage(QStringLiteral("keine Ausgabe angegeben (--pdf, --png, --zpl, --xlsx oder --xml)"));

    // The headless seam is installed before the report is built and reset to the Qt default before
    // each successful return.
    HeadlessUi ui;
    setReportUi(&ui);
    Report report;
    // Owns the data sets; the report is only given their pointers.
    std::vector<std::unique_ptr<TableDataSet>> dataSets;
    try {
        for (const auto& [name, file] : dataFiles) {
            tlp::report::cli::CsvTable table;
            QString error;
            // The first CSV that cannot be read or parsed ends the run with status 1, naming the
            // data set and giving the parser's message.
            if (!tlp::report::cli::readCsvFile(file, &table, &error)) {
                printErr(QStringLiteral("talomir-render: Daten \"%1\": %2").arg(name, error));
                return 1;
            }
            dataSets.push_back(std::make_unique<TableDataSet>(name, table.fieldNames, table.rows));
            report.addDataSet(dataSets.back().get());
        }
        // Variables the template does not define are looked up ignoring case; an unknown name
        // leaves the value as it came.
        report.OnGetValue = [&](const QString& name, QVariant& value) {
            const auto it = variables.constFind(name.toLower());
            if (it != variables.constEnd())
                value = it.value();
        };
        // A missing or unreadable template throws ReportError, which the outer handler turns into
        // status 1.
        report.LoadFromFile(templatePath, true);
        // Prints each distinct note once, in the order first seen, since the list may hold the
        // same note more than once.
        auto printNotes = [&report] {
            QStringList shown;
            for (const QString& note : report.notes())
                if (!shown.contains(note)) {
                    shown.append(note);
                    printErr(QStringLiteral("talomir-render: Hinweis: %1").arg(note));
                }
        };
        // With PDF as the only output, pdfOut is set here, since at least one output was required
        // above.
        const bool pdfOnly = pngDir.isEmpty() && zplOut.isEmpty() && xlsxOut.isEmpty() && xmlOut.isEmpty();
        if (pdfOnly) {
            // Written while it is prepared, so that memory stays flat however many records come.
            try {
                // The report is not prepared yet, so exportTo prepares it and writes the PDF as
                // pages come, keeping none.
                report.exportTo(ExportFormat::Pdf, pdfOut);
            } catch (const ReportError&) {
                printNotes();
                throw;
            }
            printNotes();
            setReportUi(nullptr);
            return 0;
        }
        // Pages are prepared once, and every export below uses them instead of preparing again.
        report.PrepareReport();
        // An empty result writes no files and ends with status 1.
        if (report.prepared().pages.isEmpty()) {
            printNotes();
            printErr(QStringLiteral("talomir-render: der Bericht hat keine Seiten."));
            return 1;
        }
        // Exports run in a fixed order; one that throws leaves the later ones unwritten.
        if (!pdfOut.isEmpty())
            report.exportTo(ExportFormat::Pdf, pdfOut);
        if (!pngDir.isEmpty())
            report.exportTo(ExportFormat::Png, pngDir, dpi > 0 ? dpi : 300);
        if (!zplOut.isEmpty())
            report.exportTo(ExportFormat::Zpl, zplOut, dpi > 0 ? dpi : 203);
        if (!xlsxOut.isEmpty())
            report.exportTo(ExportFormat::Xlsx, xlsxOut);
        if (!xmlOut.isEmpty())
            report.exportTo(ExportFormat::XmlSpreadsheet, xmlOut);
        printNotes();
    } catch (const ReportError& e) {
        printErr(QStringLiteral("talomir-render: %1").arg(e.message()));
        return 1;
    }
    setReportUi(nullptr);
    return 0;
}
