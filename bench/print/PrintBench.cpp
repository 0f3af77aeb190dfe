// Print benchmark: a label sheet prepared from CSV records is printed to a
// CUPS queue, drawn on all cores and handed to the spooler as one PDF, and
// for comparison through Qt's own print engine (one thread). Each run is
// timed from the print call to the spooler's acceptance of the job; the
// queue holds its jobs (it is stopped), so that no conversion behind it
// disturbs the next run.
//
//   print_bench TEMPLATE.fr3 RECORDS.csv QUEUE [RUNS]
//
// bench/print/run.sh starts the server and makes the records.
#include "report/Report.h"
#include "report/cli/CsvReader.h"
#include "report/output/PageOutput.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHashSeed>
#include <QPrinter>

#include <algorithm>
#include <cstdio>

using namespace tlp::report;

namespace {

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QHashSeed::setDeterministicGlobalSeed();
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: print_bench TEMPLATE.fr3 RECORDS.csv QUEUE [RUNS]\n");
        return 2;
    }
    const int runs = args.size() > 4 ? qMax(1, args.at(4).toInt()) : 3;
    tlp::report::cli::CsvTable table;
    QString error;
    if (!tlp::report::cli::readCsvFile(args.at(2), &table, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    tlp::report::cli::CsvDataSet data(QStringLiteral("Einzelartikel"), std::move(table));
    Report report;
    report.addDataSet(&data);
    try {
        report.LoadFromFile(args.at(1), true);
        report.PrepareReport();
    } catch (const ReportError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    const PreparedReport& prepared = report.prepared();
    QList<int> pages;
    for (int i = 0; i < prepared.pages.size(); ++i)
        pages.append(i);
    std::printf("%d records, %d pages, queue %s, %d runs each\n", data.recordCount(), int(pages.size()),
                qPrintable(args.at(3)), runs);

    QList<double> times[2];
    for (int r = 0; r < runs; ++r) {
        for (int qtEngine = 0; qtEngine < 2; ++qtEngine) {
            // Set up directly: the queue is stopped on purpose.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(args.at(3));
            if (printer.printerName() != args.at(3)) {
                std::fprintf(stderr, "no queue %s\n", qPrintable(args.at(3)));
                return 1;
            }
            QElapsedTimer t;
            t.start();
            if (!printPages(printer, prepared, pages, 1, true, {}, &error, nullptr, {}, qtEngine == 1)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return 1;
            }
            times[qtEngine].append(t.nsecsElapsed() / 1e6);
        }
    }
    const double ours = median(times[0]), qts = median(times[1]);
    std::printf("all cores, one PDF job:    median %8.0f ms  %7.0f pages/s\n", ours, pages.size() / ours * 1000);
    std::printf("Qt's print engine:         median %8.0f ms  %7.0f pages/s\n", qts, pages.size() / qts * 1000);
    std::printf("speed-up: %.2f\n", ours > 0 ? qts / ours : 0.0);
    return 0;
}
