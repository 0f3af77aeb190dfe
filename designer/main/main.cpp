// talomir-designer: the template designer without the host program, with
// CSV files as data sets for the data tree and the preview.
//
//   talomir-designer [TEMPLATE.fr3] [--data NAME=FILE.csv]...

#include "designer/Designer.h"
#include "designer/DesignerWindow.h"
#include "platform/HeapSettings.h"
#include "platform/Messages.h"
#include "report/Report.h"
#include "report/cli/CsvReader.h"
#include "report/data/TableDataSet.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <vector>

using namespace tlp;

namespace {

int usage(const QString& problem)
{
    std::fprintf(stderr, "talomir-designer: %s\n", problem.toLocal8Bit().constData());
    std::fprintf(stderr, "Aufruf: talomir-designer [VORLAGE.fr3] [--data NAME=DATEI.csv]...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    configureHeapForThroughput();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("talomir-designer"));
    QString templatePath;
    std::vector<std::unique_ptr<report::TableDataSet>> dataSets;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == u"--data") {
            if (i + 1 >= args.size())
                return usage(QStringLiteral("--data braucht NAME=DATEI.csv"));
            const QString pair = args[++i];
            const int eq = int(pair.indexOf(u'='));
            if (eq <= 0)
                return usage(QStringLiteral("--data braucht NAME=DATEI.csv, nicht \"%1\"").arg(pair));
            report::cli::CsvTable table;
            QString error;
            if (!report::cli::readCsvFile(pair.mid(eq + 1), &table, &error)) {
                std::fprintf(stderr, "talomir-designer: %s\n", error.toLocal8Bit().constData());
                return 1;
            }
            dataSets.push_back(std::make_unique<report::TableDataSet>(pair.left(eq).trimmed(),
                                                                      table.fieldNames, table.rows));
        } else if (a.startsWith(u"--")) {
            return usage(QStringLiteral("unbekannte Option %1").arg(a));
        } else if (templatePath.isEmpty()) {
            templatePath = a;
        } else {
            return usage(QStringLiteral("nur eine Vorlage"));
        }
    }

    report::Report report;
    report.IniFile = QStringLiteral("\\Software\\Talomir\\Designer");
    for (auto& ds : dataSets)
        report.addDataSet(ds.get(), true);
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
    window.setTemplateFolder(templatePath.isEmpty() ? QString() : QFileInfo(templatePath).absolutePath());
    if (!templatePath.isEmpty() && !QFileInfo::exists(templatePath))
        // A name that does not exist yet: a new template saved under it.
        window.askSaveFileName = [templatePath](const QString&) { return templatePath; };
    window.exec();
    return 0;
}
