/*
 * Report component over the engine: loads a template, prepares it over the registered data sets,
 * and previews, prints or exports the prepared pages. LoadFromFile resets all state and reads the
 * template's print options. PrepareReport keeps the pages, while Print and exportTo prepare on
 * demand when nothing is prepared yet. A PDF export of an unprepared report streams the pages into
 * the file as they are made instead of keeping them. m_notes collects messages from loading,
 * preparation and output.
 */
#include "report/Report.h"

#include "report/Engine.h"
#include "report/ReportUi.h"
#include "report/output/PageOutput.h"
#include "report/output/PageSelection.h"
#include "report/output/PdfPageStream.h"
#include "report/output/TableExport.h"
#include "report/output/ZplWriter.h"
#include "platform/PhaseTrace.h"

#include "platform/PrintQueue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace tlp::report {

Report::Report() = default;
Report::~Report() = default;

bool Report::LoadFromFile(const QString& fileName, bool exceptionIfNotFound)
{
    // Everything is reset before the file is checked, so a failed load leaves an empty component
    // rather than the previous template.
    m_template.reset();
    m_fileName.clear();
    m_prepared = PreparedReport();
    m_isPrepared = false;
    m_notes.clear();
    PrintOptions = PrintOptionsData();
    SkipLabels = 0;
    if (!QFileInfo(fileName).isFile()) {
        // A missing file throws or returns false as the caller chooses; an unreadable template
        // always throws.
        if (exceptionIfNotFound)
            throw ReportError(
                QCoreApplication::translate("tlp::report::Report", "Die Datei %1 wurde nicht gefunden.")
                    .arg(fileName));
        return false;
    }
    QString error;
    std::shared_ptr<Template> tmpl = Template::load(fileName, &error);
    if (!tmpl)
        throw ReportError(error.isEmpty()
                              ? QCoreApplication::translate("tlp::report::Report",
                                                            "Die Vorlage %1 kann nicht gelesen werden.")
                                    .arg(fileName)
                              : error);
    if (!tmpl->inheritanceNote().isEmpty())
        m_notes.append(tmpl->inheritanceNote());
    m_template = std::move(tmpl);
    m_fileName = fileName;
    // Read from reportRoot(), so a child template prints with the options it inherits.
    readPrintOptions();
    return true;
}

// Only the prepared pages are dropped here; notes and print options stay as they were.
void Report::setTemplate(std::shared_ptr<const Template> tmpl, const QString& fileName)
{
    m_template = std::move(tmpl);
    m_fileName = fileName;
    m_prepared = PreparedReport();
    m_isPrepared = false;
}

void Report::readPrintOptions()
{
    const FrNode* root = m_template ? m_template->reportRoot() : nullptr;
    if (!root)
        return;
    QString printer = root->attr(u"PrintOptions.Printer").trimmed();
    // "Default" in any case means the system default printer and is stored as empty.
    if (printer.compare(QStringLiteral("Default"), Qt::CaseInsensitive) == 0)
        printer.clear();
    if (!printer.isEmpty() && QPrinterInfo::printerInfo(printer).isNull()) {
        // Templates carry the printer of the machine they were designed on.
        m_notes.append(QCoreApplication::translate("tlp::report::Report",
                                                   "Der Drucker \"%1\" der Vorlage ist nicht installiert; "
                                                   "es wird der Standarddrucker verwendet.")
                           .arg(printer));
        printer.clear();
    }
    PrintOptions.Printer = printer;
    // integer() clamps, so a huge count cannot overflow.
    PrintOptions.Copies = root->integer(u"PrintOptions.Copies", 1);
    PrintOptions.Collate = root->boolean(u"PrintOptions.Collate", true);
    PrintOptions.ShowDialog = root->boolean(u"PrintOptions.ShowDialog", true);
    PrintOptions.PageNumbers = root->attr(u"PrintOptions.PageNumbers");
}

bool Report::PrepareReport(bool clearLastReport)
{
    Q_UNUSED(clearLastReport);   // the pages are always built anew
    // Old pages are dropped first, so a failed or cancelled preparation leaves no pages and
    // m_isPrepared false.
    m_prepared = PreparedReport();
    m_isPrepared = false;
    if (!m_template) {
        m_isPrepared = true;   // an empty component prepares to no pages
        return true;
    }
    PreparedReport result;
    // An empty pageDone makes the engine keep every page in result.
    if (!prepare({}, &result))
        return false;
    m_prepared = std::move(result);
    m_notes.append(m_prepared.notes);
    m_isPrepared = true;
    return true;
}

bool Report::prepare(const std::function<void(PreparedPage&&)>& pageDone, PreparedReport* result,
                     const std::function<void()>& pagesWithdrawn)
{
    PrepareContext context;
    context.dataSets = enabledDataSets();
    context.getValue = [this](const QString& name) {
        QVariant value;
        // If the handler leaves value untouched, an invalid QVariant goes back to the engine.
        if (OnGetValue)
            OnGetValue(name, value);
        return value;
    };
    context.pageDone = pageDone;
    context.pagesWithdrawn = pagesWithdrawn;
    context.pictureFolders = PictureFolders;
    context.skipLabels = SkipLabels;
    std::unique_ptr<PreparationProgress> progress = reportUi().startProgress(
        QCoreApplication::translate("tlp::report::Report", "Bericht wird erstellt ..."));
    bool cancelled = false;
    // The lambda captures locals by reference; prepareReport returns before they go out of scope.
    // Without a progress object, preparation never cancels.
    context.progress = [&](int pages) {
        if (progress && !progress->update(pages))
            cancelled = true;
        return !cancelled;
    };
    QString error;
    *result = prepareReport(m_template, context, &error);
    // The progress display is closed before any throw.
    progress.reset();
    // Cancellation is checked before the error, so a cancel returns false instead of throwing.
    if (cancelled)
        return false;
    if (!error.isEmpty())
        throw ReportError(error);
    return true;
}

void Report::ShowReport(bool clearLastReport)
{
    if (!PrepareReport(clearLastReport))
        return;
    reportUi().showPreview(*this);
}

bool Report::Print()
{
    if (!m_isPrepared && !PrepareReport())
        return false;
    const int pageCount = int(m_prepared.pages.size());
    if (pageCount == 0)
        return false;
    // A copy, so choices made in the print dialog do not change PrintOptions.
    PrintOptionsData options = PrintOptions;
    QString error;
    QList<int> pages;
    // Parsed before the dialog so that a bad range fails early, and parsed again after it because
    // the dialog may change the range.
    if (!parsePageNumbers(options.PageNumbers, pageCount, &pages, &error))
        throw ReportError(error);
    QPrinter printer(QPrinter::HighResolution);
    if (!selectPrinter(printer, options.Printer, &error))
        throw ReportError(error);
    tracePhase("printer-selected");
    if (options.ShowDialog) {
        if (!reportUi().printDialog(printer, options, pageCount))
            return false;
        if (!parsePageNumbers(options.PageNumbers, pageCount, &pages, &error))
            throw ReportError(error);
    }
    // Raw ZPL goes straight to the queue without the painter path.
    if (options.RawZpl) {
        printZpl(printer.printerName(), options, pages);
        return true;
    }
    PrintCalibration calibration;
    calibration.offsetMm = QPointF(options.OffsetXMm, options.OffsetYMm);
    // ScalePercent 95 gives 0.95.
    calibration.scale = options.ScalePercent / 100.0;
    // Settings made in a print dialog may be known to Qt's print engine only.
    if (!printPages(printer, m_prepared, pages, options.Copies, options.Collate, OnPrintPage, &error, &m_notes,
                    calibration, options.ShowDialog))
        throw ReportError(error);
    return true;
}

void Report::printZpl(const QString& printerName, const PrintOptionsData& options, const QList<int>& pages)
{
    ZplOptions zpl;
    const PrintQueueDevice device = printQueueDevice(printerName);
    // Fallback resolution when the queue reports none.
    zpl.dpi = device.dpi > 0 ? device.dpi : 203;
    // A template copy count of 0 or less still prints once.
    zpl.copies = qMax(1, options.Copies);
    zpl.collate = options.Collate;
    zpl.offsetMm = QPointF(options.OffsetXMm, options.OffsetYMm);
    zpl.scale = options.ScalePercent / 100.0;
    const QByteArray data = writeZpl(m_prepared, pages, zpl, &m_notes);
    QString title;
    if (const FrNode* root = m_template ? m_template->reportRoot() : nullptr)
        title = root->attr(u"ReportOptions.Name");
    if (title.isEmpty())
        title = QFileInfo(m_fileName).completeBaseName();
    QString error;
    if (!sendRawPrintJob(printerName, title, data, &error))
        throw ReportError(QCoreApplication::translate("tlp::report::Output",
                                                      "Der Druckauftrag wurde von \"%1\" nicht angenommen: %2")
                              .arg(printerName, error));
    // Reported only after the queue accepted the whole job, once per selected page, with 1-based
    // numbers (page 0 reports 1).
    if (OnPrintPage)
        for (int page : pages)
            OnPrintPage(page + 1, 1);
}

void Report::DesignReport()
{
    reportUi().designReport(*this);
}

void Report::exportTo(ExportFormat format, const QString& path, double dpi)
{
    QString error;
    bool ok = false;
    if (format == ExportFormat::Pdf) {
        PdfExportOptions options;
        if (const FrNode* root = m_template ? m_template->reportRoot() : nullptr)
            options.title = root->attr(u"ReportOptions.Name");
        if (options.title.isEmpty())
            options.title = QFileInfo(m_fileName).completeBaseName();
        options.notes = &m_notes;
        // A prepared report, or a component without a template, exports the pages it keeps,
        // possibly none.
        if (m_isPrepared || !m_template) {
            ok = exportPdf(m_prepared, path, &error, options);
        } else {
            // Written while it is prepared: the pages are not kept. Should the
            // template's script stop, the file is begun again.
            auto stream = std::make_unique<PdfPageStream>(path, options);
            PreparedReport result;
            // stream is captured by reference, so after startOver the next page goes to the new
            // stream.
            const auto addPage = [&stream](PreparedPage&& page) { stream->addPage(std::move(page)); };
            const auto startOver = [&] {
                // The old stream is closed before a new one opens the same path.
                stream.reset();
                stream = std::make_unique<PdfPageStream>(path, options);
            };
            // A cancel returns without finishing the file; errors throw from prepare().
            if (!prepare(addPage, &result, startOver))
                return;
            m_notes.append(result.notes);
            // The streamed pages are not kept: m_isPrepared stays false, and later output prepares
            // again.
            ok = stream->finish(&error);
        }
        if (!ok)
            throw ReportError(error);
        return;
    }
    // The other formats need the pages kept in m_prepared.
    if (!m_isPrepared && !PrepareReport())
        return;
    switch (format) {
    case ExportFormat::Pdf:
        break;
    case ExportFormat::Xlsx:
        ok = exportXlsx(m_prepared, path, &error);
        break;
    case ExportFormat::XmlSpreadsheet:
        ok = exportXmlSpreadsheet(m_prepared, path, &error);
        break;
    case ExportFormat::Png:
        ok = exportPng(m_prepared, path, dpi, nullptr, &error, &m_notes);
        break;
    case ExportFormat::Zpl:
        ok = exportZpl(m_prepared, path, dpi, &error, &m_notes);
        break;
    }
    if (!ok)
        throw ReportError(error);
}

void Report::addDataSet(ReportDataSet* dataSet, bool enabled)
{
    // Adding the same pointer again only updates its flag; the first registration fixes its
    // position in the order the engine receives.
    for (DataSetEntry& e : m_dataSets)
        if (e.dataSet == dataSet) {
            e.enabled = enabled;
            return;
        }
    m_dataSets.append({dataSet, enabled});
}

void Report::removeDataSet(ReportDataSet* dataSet)
{
    // Only the entry is removed; the data set object itself is left alone.
    m_dataSets.removeIf([&](const DataSetEntry& e) { return e.dataSet == dataSet; });
}

void Report::clearDataSets()
{
    m_dataSets.clear();
}

void Report::setDataSetEnabled(const QString& userName, bool enabled)
{
    for (DataSetEntry& e : m_dataSets)
        if (e.dataSet->userName().compare(userName, Qt::CaseInsensitive) == 0)
            e.enabled = enabled;
}

bool Report::isDataSetEnabled(const QString& userName) const
{
    for (const DataSetEntry& e : m_dataSets)
        if (e.dataSet->userName().compare(userName, Qt::CaseInsensitive) == 0)
            return e.enabled;
    // An unregistered name reads as disabled.
    return false;
}

QList<ReportDataSet*> Report::enabledDataSets() const
{
    QList<ReportDataSet*> out;
    // Registration order, which is the order the engine receives the sets.
    for (const DataSetEntry& e : m_dataSets)
        if (e.enabled)
            out.append(e.dataSet);
    return out;
}

} // namespace tlp::report
