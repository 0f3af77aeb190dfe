/*
 * Sends prepared report pages to PDF files, PNG images and printers. pageLayoutFor() turns a
 * page's paper and orientation into the QPageLayout used by every print path; renderPageImage()
 * and exportPng() draw raster images, and exportPdf() streams pages through PdfPageStream.
 * selectPrinter() binds and checks a queue on a QPrinter that printPages() then uses. printPages()
 * either builds a PDF in a temporary folder and hands it to the spooler with matching job options,
 * or paints each page and copy through Qt's print engine, switching to label dots for monochrome
 * printers via printerGrid() and drawPageForPrinter().
 */
#include "report/output/PageOutput.h"

#include "platform/PhaseTrace.h"
#include "platform/PrintQueue.h"

#include "report/PageRenderer.h"
#include "report/output/LabelRaster.h"
#include "report/output/PdfPageStream.h"
#include "report/render/BarcodeRenderer.h"
#include "report/render/RenderCache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <cmath>

namespace tlp::report {

QPageLayout pageLayoutFor(const PreparedPage& page)
{
    QSizeF size = page.paperSize;
    // A missing or non-positive size falls back to A4 portrait, 210 x 297 mm.
    if (size.width() <= 0 || size.height() <= 0)
        size = QSizeF(210, 297);
    // A landscape page stores its paper already turned: the printer gets the
    // paper upright and the landscape orientation. A portrait page keeps its
    // size as it is, also when it is wider than high (a 62 x 29 mm label is
    // such a paper and must reach the label printer unturned).
    const QSizeF paper = page.landscape && size.width() > size.height() ? size.transposed() : size;
    // ExactMatch keeps the custom size instead of snapping to a nearby standard one. Example: a
    // landscape page stored as 297 x 210 becomes paper 210 x 297 with Landscape orientation.
    const QPageSize pageSize(paper, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(pageSize, page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
}

QImage renderPageImage(const PreparedReport& report, int pageIndex, double dpi, QStringList* notes)
{
    if (pageIndex < 0 || pageIndex >= report.pages.size())
        return {};
    const PreparedPage& page = report.pages.at(pageIndex);
    const QSizeF mm = page.paperSize;
    // A page larger than an image can sensibly hold is drawn at a lower
    // resolution rather than asking for gigabytes.
    constexpr double kMaxPixels = 64.0 * 1024 * 1024;
    // Pixel count of the page at the requested dpi. Multiplying dpi by the square root of the
    // ratio shrinks both sides alike: A0 (841 x 1189 mm) at 600 dpi is about 558 million pixels,
    // so it is drawn at about 208 dpi.
    const double pixels = mm.width() / 25.4 * dpi * (mm.height() / 25.4 * dpi);
    if (!(pixels <= kMaxPixels) && pixels > 0) {
        const double reduced = dpi * std::sqrt(kMaxPixels / pixels);
        const QString note =
            QCoreApplication::translate("tlp::report::Output",
                                        "Seite %1 ist für %2 dpi zu groß; sie wird mit %3 dpi gezeichnet")
                .arg(pageIndex + 1)
                .arg(qRound(dpi))
                .arg(reduced, 0, 'f', 1);
        // The note names the page, and it is added only if the caller's list lacks that exact
        // text.
        if (notes && !notes->contains(note))
            notes->append(note);
        dpi = reduced;
    }
    QImage image(qMax(1, qRound(mm.width() / 25.4 * dpi)), qMax(1, qRound(mm.height() / 25.4 * dpi)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    // The image records its effective resolution, so a saved PNG states the dpi actually used.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    setupPainterForPage(painter, dpi, dpi);
    // A fresh cache for each image; after drawing, its notes are merged into the caller's list
    // without duplicates.
    render::RenderCache cache;
    RenderOptions ro;
    ro.cache = &cache;
    ro.device.dpi = dpi;
    renderPage(painter, page, ro);
    if (notes)
        for (const QString& n : cache.notes())
            if (!notes->contains(n))
                notes->append(n);
    return image;
}

bool exportPdf(const PreparedReport& report, const QString& fileName, QString* error,
               const PdfExportOptions& options)
{
    PdfPageStream stream(fileName, options);
    // Each page is passed as a copy; the loop stops at the first page the stream refuses, and
    // finish() reports the outcome.
    for (const PreparedPage& page : report.pages)
        if (!stream.addPage(PreparedPage(page)))
            break;
    return stream.finish(error);
}

bool exportPng(const PreparedReport& report, const QString& folder, double dpi, QStringList* files,
               QString* error, QStringList* notes)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QCoreApplication::translate("tlp::report::Output",
                                                 "Das Verzeichnis %1 kann nicht erstellt werden.")
                         .arg(folder);
        return false;
    }
    for (int i = 0; i < report.pages.size(); ++i) {
        // Files are numbered from 1 with at least four digits: page-0001.png, page-0002.png, and
        // so on.
        const QString path = QDir(folder).filePath(QStringLiteral("page-%1.png").arg(i + 1, 4, 10, QLatin1Char('0')));
        // The first page that cannot be saved ends the export; files written before it remain and
        // are already listed in files.
        if (!renderPageImage(report, i, dpi, notes).save(path, "PNG")) {
            if (error)
                *error = QCoreApplication::translate("tlp::report::Output",
                                                     "Die Datei %1 kann nicht geschrieben werden.")
                             .arg(path);
            return false;
        }
        if (files)
            files->append(path);
    }
    return true;
}

bool selectPrinter(QPrinter& printer, const QString& printerName, QString* error)
{
    QString name = printerName.trimmed();
    // An empty name or "Default" in any case means the system default printer; if none is
    // configured, the call fails.
    if (name.isEmpty() || name.compare(QStringLiteral("Default"), Qt::CaseInsensitive) == 0) {
        name = QPrinterInfo::defaultPrinterName();
        if (name.isEmpty()) {
            if (error)
                *error =
                    QCoreApplication::translate("tlp::report::Output", "Es ist kein Drucker eingerichtet.");
            return false;
        }
    }
    // The native format is set first so the check below can tell whether setPrinterName() kept it.
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(name);
    // An unknown name silently turns the printer into a PDF writer.
    if (printer.printerName() != name || printer.outputFormat() != QPrinter::NativeFormat) {
        if (error) {
            // With no printers at all, the message points to the print service; otherwise only
            // this name is unknown.
            if (QPrinterInfo::availablePrinterNames().isEmpty())
                *error = QCoreApplication::translate("tlp::report::Output",
                                                     "Der Drucker \"%1\" ist nicht erreichbar: Es ist kein Drucker "
                                                     "eingerichtet oder der Druckdienst läuft nicht.")
                             .arg(name);
            else
                *error = QCoreApplication::translate("tlp::report::Output",
                                                     "Der Drucker \"%1\" ist nicht installiert.")
                             .arg(name);
        }
        return false;
    }
    // A stopped or refusing queue would take the job and never print it.
    const PrintQueueState queue = printQueueState(name);
    QString refusal;
    // Only the first applying state is reported, checked in the order unreachable, not accepting,
    // stopped.
    if (!queue.reachable)
        refusal = QCoreApplication::translate("tlp::report::Output", "Der Drucker \"%1\" ist nicht erreichbar.").arg(name);
    else if (!queue.accepting)
        refusal = QCoreApplication::translate("tlp::report::Output", "Der Drucker \"%1\" nimmt keine Aufträge an.").arg(name);
    else if (queue.stopped)
        refusal = QCoreApplication::translate("tlp::report::Output", "Der Drucker \"%1\" ist angehalten.").arg(name);
    if (refusal.isEmpty())
        return true;
    if (error) {
        // The queue's own message is appended in parentheses, and every refusal ends with a note
        // that nothing was printed.
        if (!queue.message.isEmpty())
            refusal += QStringLiteral(" (%1)").arg(queue.message);
        *error = refusal + QCoreApplication::translate("tlp::report::Output", " Es wurde nichts gedruckt.");
    }
    return false;
}

void drawPageForPrinter(QPainter& painter, const PreparedPage& page, const RenderOptions& options,
                        const PrintCalibration& calibration)
{
    // The calibration offset applies on both paths; the calibration scale enlarges the dots in
    // renderPageDots() or scales the painter for vector drawing.
    painter.translate(calibration.offsetMm);
    if (options.device.monochrome) {
        // A label printer gets its dots (see LabelRaster.h), one pixel each.
        const QImage dots = renderPageDots(page, options.device, *options.cache, true, calibration.scale);
        // The image is placed at the printer's dpi, not the enlarged one, so it comes out on paper
        // larger by calibration.scale.
        drawPageDots(painter, dots, options.device.dpi);
    } else {
        painter.scale(calibration.scale, calibration.scale);
        renderPage(painter, page, options);
    }
}

render::DeviceGrid printerGrid(const QPrinter& printer)
{
    render::DeviceGrid grid;
    // Without a native printer and a positive logical resolution, the default grid is returned
    // unchanged.
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.logicalDpiX() <= 0)
        return grid;
    const PrintQueueDevice device = printQueueDevice(printer.printerName());
    if (device.dpi <= 0)
        return grid;
    grid.dpi = device.dpi;
    // Relates the queue's real resolution to Qt's logical one: a 300 dpi printer reported at 600
    // logical dpi gives 0.5.
    grid.dotsPerDevicePixel = double(device.dpi) / printer.logicalDpiX();
    // monochrome is what sends pages down the dot path in drawPageForPrinter().
    grid.monochrome = !device.color;
    return grid;
}

namespace {

// The job options Qt's print engine sends with a PDF to the spooler: the
// paper by the printer's name for it, copies, two-sided printing and the
// orientation, from the printer set up for the job's last page.
QList<QPair<QByteArray, QByteArray>> spoolerOptions(const QPrinter& printer, int copies, bool collate)
{
    QList<QPair<QByteArray, QByteArray>> options;
    const auto add = [&options](const QByteArray& name, const QByteArray& value) { options.append({name, value}); };
    const QPageLayout layout = printer.pageLayout();
    // media is the size key of the printer's current layout, which printPagesAsPdfJob() sets from
    // the last page just before this is called.
    add("media", layout.pageSize().key().toLocal8Bit());
    if (copies > 1)
        add("copies", QByteArray::number(copies));
    // Collate is sent only together with more than one copy.
    if (copies > 1 && collate)
        add("Collate", "True");
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        add("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
        // Automatic duplex binds on the long edge for portrait and on the short edge for
        // landscape.
        add("sides", layout.orientation() == QPageLayout::Portrait ? "two-sided-long-edge" : "two-sided-short-edge");
        break;
    case QPrinter::DuplexLongSide:
        add("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        add("sides", "two-sided-short-edge");
        break;
    }
    if (layout.orientation() == QPageLayout::Landscape)
        add("landscape", "");
    return options;
}

// Draws the pages into a PDF on all cores, as the PDF export does, and hands
// it to the printer's spooler queue.
bool printPagesAsPdfJob(QPrinter& printer, const PreparedReport& report, const QList<int>& pages, int copies,
                        bool collate, const std::function<void(int, int)>& onPage, QString* error,
                        QStringList* notes, const PrintCalibration& calibration)
{
    const QString name = printer.printerName();
    // failed() sets a generic message and returns false, so each early exit can return it
    // directly.
    const auto failed = [&] {
        if (error)
            *error = QCoreApplication::translate("tlp::report::Output", "Der Druck auf \"%1\" ist fehlgeschlagen.")
                         .arg(name);
        return false;
    };
    // The folder and job.pdf in it are removed when the function returns.
    const QTemporaryDir folder;
    if (!folder.isValid())
        return failed();
    const QString file = folder.filePath(QStringLiteral("job.pdf"));
    PdfExportOptions options;
    options.title = printer.docName();
    options.printing = true;
    options.device = printerGrid(printer);
    options.calibration = calibration;
    QStringList drawNotes;
    options.notes = &drawNotes;
    // onPageWritten gets an index into pages; onPage receives the report page number from 1 and
    // copy 1, since copies are left to the spooler.
    options.onPageWritten = [&](int i) {
        if (onPage)
            onPage(pages.at(i) + 1, 1);
    };
    {
        // The stream lives in its own scope so it is destroyed before the file is sent.
        PdfPageStream stream(file, options);
        for (int p : pages)
            if (!stream.addPage(PreparedPage(report.pages.at(p))))
                break;
        QString streamError;
        // The stream's own error text is dropped; the caller sees only the generic failure.
        if (!stream.finish(&streamError))
            return failed();
    }
    tracePhase("drawn");
    if (notes)
        notes->append(drawNotes);
    // The media and orientation sent with the job are those of the last page printed.
    printer.setPageLayout(pageLayoutFor(report.pages.at(pages.last())));
    // An instance of a queue ("queue/instance") prints on the queue itself.
    const QString queue = name.section(QLatin1Char('/'), 0, 0);
    QString refusal;
    // An instance name such as "Labels/wide" is sent to "Labels"; a name without a slash is used
    // whole.
    const bool sent = sendPdfPrintJob(queue, printer.docName(), file, spoolerOptions(printer, copies, collate), &refusal);
    tracePhase("submitted");
    if (!sent) {
        if (error)
            *error = QCoreApplication::translate("tlp::report::Output", "Der Druckauftrag wurde von \"%1\" nicht angenommen: %2")
                         .arg(name, refusal);
        return false;
    }
    return true;
}

} // namespace

bool printPages(QPrinter& printer, const PreparedReport& report, const QList<int>& pages, int copies,
                bool collate, const std::function<void(int, int)>& onPage, QString* error, QStringList* notes,
                const PrintCalibration& calibration, bool qtEngineOnly)
{
    // An empty page list succeeds without printing anything.
    if (pages.isEmpty())
        return true;
    // A copy count below 1 counts as one.
    copies = qMax(1, copies);
    // The PDF route is taken unless the caller insists on Qt's engine, and only for a real queue
    // whose spooler accepts PDFs.
    if (!qtEngineOnly && printer.outputFormat() == QPrinter::NativeFormat && spoolerTakesPdf()) {
        printer.setFullPage(true);
        return printPagesAsPdfJob(printer, report, pages, copies, collate, onPage, error, notes, calibration);
    }
    printer.setFullPage(true);
    int paintedCopies = copies;
    // When the driver can make copies, each page is painted once and the driver repeats it;
    // otherwise every copy is painted.
    if (copies > 1 && printer.supportsMultipleCopies()) {
        printer.setCopyCount(copies);
        printer.setCollateCopies(collate);
        paintedCopies = 1;
    } else {
        printer.setCopyCount(1);
    }
    // Order of (page, copy) pairs to paint.
    QList<QPair<int, int>> order;
    // Example with pages 3 and 5 and two painted copies: collated gives (3,1) (5,1) (3,2) (5,2),
    // uncollated gives (3,1) (3,2) (5,1) (5,2).
    if (collate || paintedCopies == 1) {
        for (int c = 1; c <= paintedCopies; ++c)
            for (int p : pages)
                order.append({p, c});
    } else {
        for (int p : pages)
            for (int c = 1; c <= paintedCopies; ++c)
                order.append({p, c});
    }
    const render::DeviceGrid grid = printerGrid(printer);
    // The first step's layout is set before begin(); every later step sets its own layout before
    // newPage().
    printer.setPageLayout(pageLayoutFor(report.pages.at(order.first().first)));
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = QCoreApplication::translate("tlp::report::Output",
                                                 "Der Druck auf \"%1\" konnte nicht gestartet werden.")
                         .arg(printer.printerName());
        return false;
    }
    render::RenderCache cache;
    RenderOptions ro;
    ro.printing = true;
    ro.cache = &cache;
    ro.device = grid;
    // The page of each paint step, in order, for pre-encoding ahead of drawing.
    QList<const PreparedPage*> orderPages;
    orderPages.reserve(order.size());
    for (const auto& entry : order)
        orderPages.append(&report.pages.at(entry.first));
    int encodedUpTo = 0;
    for (int i = 0; i < order.size(); ++i) {
        // preEncodePages() returns how many steps from i it prepared; the next batch starts once i
        // reaches that end.
        if (i == encodedUpTo)
            encodedUpTo = i + render::preEncodePages(orderPages, i, cache);
        const PreparedPage& page = report.pages.at(order.at(i).first);
        if (i > 0) {
            printer.setPageLayout(pageLayoutFor(page));
            if (!printer.newPage()) {
                painter.end();
                if (error)
                    *error = QCoreApplication::translate("tlp::report::Output",
                                                         "Der Druck auf \"%1\" ist fehlgeschlagen.")
                                 .arg(printer.printerName());
                return false;
            }
            // The previous step is reported only after newPage() succeeds; the last step is
            // reported after end().
            if (onPage)
                onPage(order.at(i - 1).first + 1, order.at(i - 1).second);
        }
        // The paper may start at the printable area on some devices: align to the paper.
        setupPainterForPage(painter, printer.logicalDpiX(), printer.logicalDpiY());
        const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
        // The paper's offset in device pixels is converted to millimetres with the logical dpi.
        painter.translate(paper.left() * 25.4 / printer.logicalDpiX(), paper.top() * 25.4 / printer.logicalDpiY());
        drawPageForPrinter(painter, page, ro, calibration);
    }
    tracePhase("drawn");
    // The result of end() is checked only after the notes and the last onPage call have been
    // delivered.
    const bool ok = painter.end();
    tracePhase("submitted");
    if (notes)
        notes->append(cache.notes());
    if (onPage)
        onPage(order.last().first + 1, order.last().second);
    if (!ok) {
        if (error)
            *error =
                QCoreApplication::translate("tlp::report::Output", "Der Druck auf \"%1\" ist fehlgeschlagen.")
                    .arg(printer.printerName());
        return false;
    }
    // The spooler may still have refused the finished job.
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        // Queried only for native printers; any non-empty refusal text makes the call fail.
        const QString refusal = lastPrintJobRefusal();
        if (!refusal.isEmpty()) {
            if (error)
                *error = QCoreApplication::translate("tlp::report::Output", "Der Druckauftrag wurde von \"%1\" nicht angenommen: %2")
                             .arg(printer.printerName(), refusal);
            return false;
        }
    }
    return true;
}

} // namespace tlp::report
