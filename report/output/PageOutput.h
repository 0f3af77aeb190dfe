#pragma once
// Page output: paper layout of prepared pages, PDF and PNG files, printers.

#include "report/Prepared.h"
#include "report/render/DeviceGrid.h"

#include <QDateTime>
#include <QImage>
#include <QPageLayout>
#include <functional>

class QPainter;
class QPrinter;

namespace tlp::report {

struct RenderOptions;

// Exact paper of the page, no margins; landscape when wider than high.
QPageLayout pageLayoutFor(const PreparedPage& page);

// One page as an image at dpi, on white.
QImage renderPageImage(const PreparedReport& report, int pageIndex, double dpi, QStringList* notes = nullptr);

// A printer's calibration: everything printed moves by offsetMm and grows
// by scale (around the paper's top-left corner).
struct PrintCalibration
{
    QPointF offsetMm;
    double scale = 1;
};

struct PdfExportOptions
{
    QString title;
    QString creator = QStringLiteral("TALOMIR Label-Print");
    QStringList* notes = nullptr;   // receives problems met while drawing
    // Creation date written into the file. Invalid: the time given by
    // SOURCE_DATE_EPOCH (seconds since 1970) when that is set, else the
    // moment of writing. With a fixed date the same pages give the same bytes.
    QDateTime creationDate;
    // Drawn for a printer: objects that are not printable are left out,
    // codes fit its dot grid, the calibration applies, and a one-colour
    // printer gets its dots (see LabelRaster.h).
    bool printing = false;
    render::DeviceGrid device;
    PrintCalibration calibration;
    // Runs on the writing thread once a page is in the file, with the
    // page's zero-based position in the order the pages were given.
    std::function<void(int)> onPageWritten;
};

// Vector PDF with selectable text and embedded fonts.
bool exportPdf(const PreparedReport& report, const QString& fileName, QString* error,
               const PdfExportOptions& options = {});

// Writes "page-0001.png", ... into folder (created when missing); files
// receives the paths written.
bool exportPng(const PreparedReport& report, const QString& folder, double dpi, QStringList* files,
               QString* error, QStringList* notes = nullptr);

// Sets up printer for the named printer ("" or "Default": the system's
// default). False with a message when there is no such printer.
bool selectPrinter(QPrinter& printer, const QString& printerName, QString* error);

// The dot grid of the printer behind a native printer's queue, when the
// spooler tells its resolution.
render::DeviceGrid printerGrid(const QPrinter& printer);

// Draws a page for a printer on a painter set up with setupPainterForPage()
// at the paper's corner: moved and grown by the calibration, and as dots on
// a one-colour printer (options.device; options.cache must be set).
void drawPageForPrinter(QPainter& painter, const PreparedPage& page, const RenderOptions& options,
                        const PrintCalibration& calibration);

// Paints the pages (zero-based indexes) on printer. With copies > 1 the
// printer makes the copies when it can; otherwise they are painted here,
// collated (1,2,3,1,2,3) or not (1,1,2,2,3,3). onPage(page, copy), both
// one-based, runs after each page has been sent. A spooler queue that takes
// PDF gets the pages drawn on all cores and the job options Qt's print
// engine would send, unless qtEngineOnly: a print dialog may have set
// options only that engine knows.
bool printPages(QPrinter& printer, const PreparedReport& report, const QList<int>& pages, int copies,
                bool collate, const std::function<void(int page, int copy)>& onPage, QString* error,
                QStringList* notes = nullptr, const PrintCalibration& calibration = {},
                bool qtEngineOnly = false);

} // namespace tlp::report
