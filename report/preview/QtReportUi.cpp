// The Qt implementation of the report component's modal windows.

#include "platform/Messages.h"
#include "report/Report.h"
#include "report/ReportUi.h"
#include "report/preview/PreviewDialog.h"

#include <QApplication>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

namespace tlp::report {

namespace {

// Adapts a QProgressDialog to PreparationProgress. Its range 0 to 0 makes the dialog a busy
// indicator rather than a percentage bar.
class QtProgress : public PreparationProgress
{
public:
  explicit QtProgress(const QString& title)
      : m_dialog(title, QCoreApplication::translate("tlp::report::QtReportUi", "Abbrechen"), 0, 0,
                 QApplication::activeWindow())
  {
      m_dialog.setWindowModality(Qt::ApplicationModal);
      m_dialog.setMinimumDuration(700); // short preparations show nothing
      m_dialog.setObjectName(QStringLiteral("dlgPrepareProgress"));
  }
    // The label names the page being built, one past the count finished so far. processEvents
    // keeps the dialog painted and lets a click on cancel register. The method returns false from
    // the moment cancel is clicked.
    bool update(int pagesSoFar) override
    {
        m_dialog.setLabelText(
            QCoreApplication::translate("tlp::report::QtReportUi", "Seite %1 wird erstellt ...")
                .arg(pagesSoFar + 1));
        m_dialog.setValue(pagesSoFar);
        QApplication::processEvents();
        return !m_dialog.wasCanceled();
    }

private:
    QProgressDialog m_dialog;
};

class QtReportUi : public ReportUi
{
public:
    void showPreview(Report& report) override
    {
        // The dialog is modal: exec returns only after it is closed.
        PreviewDialog dialog(report, QApplication::activeWindow());
        dialog.exec();
    }

    bool printDialog(QPrinter& printer, PrintOptionsData& options, int pageCount) override
    {
        // At least one copy is preset, and the dialog's page range runs from 1 to at least 1 even
        // for an empty report.
        printer.setCopyCount(qMax(1, options.Copies));
        printer.setCollateCopies(options.Collate);
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        dialog.setMinMax(1, qMax(1, pageCount));
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        options.Printer = printer.printerName();
        options.Copies = printer.copyCount();
        options.Collate = printer.collateCopies();
        // PageNumbers is filled only when the user chose a page range, and is empty otherwise.
        options.PageNumbers = printer.printRange() == QPrinter::PageRange ? printer.pageRanges().toString()
                                                                           : QString();
        // The printer's own range is cleared, so the chosen pages are carried only by
        // options.PageNumbers.
        printer.setPageRanges(QPageRanges());
        return true;
    }

    std::unique_ptr<PreparationProgress> startProgress(const QString& title) override
    {
        // Without a QApplication no widgets can be created, so no progress is shown and the caller
        // receives null.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return nullptr;
        return std::make_unique<QtProgress>(title);
    }

    void designReport(Report& report) override
    {
        // A registered designer callback takes over. Otherwise only an information message is
        // shown.
        if (const DesignerFunction& open = designer()) {
            open(report);
            return;
        }
        messages().messageBox(
            QCoreApplication::translate("tlp::report::QtReportUi",
                                        "Der Berichtsdesigner ist in dieser Version nicht verfügbar."),
            MsgDlgType::Information, MsgDlgButton::OK, 0);
    }
};

} // namespace

ReportUi& qtReportUi()
{
    // A function-local static: one instance is created on the first call and shared afterwards.
    static QtReportUi ui;
    return ui;
}

} // namespace tlp::report
