/*
 * A fixture that starts the real main window on a demo installation with the test's seams in
 * place. FlowReportUi records previews and can cancel report preparations. ScriptedDialogs hands
 * each modal dialog to a script. The window's print step is replaced so that printed pages are
 * collected in printed instead of reaching a printer. SetUp installs these seams and start builds
 * the window. TearDown destroys the window before the Qt report UI is put back.
 */
#include "ClerkWindow.h"

#include "app/Localization.h"
#include "app/StartUp.h"
#include "labels/ReportMachinery.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QTableView>

namespace tlp::testing {

namespace {

class Cancelling : public report::PreparationProgress
{
  public:
    explicit Cancelling(bool cancel) : m_cancel(cancel) {}
    // The answer is fixed when the object is created, so a cancelled preparation stops at its
    // first progress update.
    bool update(int) override { return !m_cancel; }

  private:
    bool m_cancel;
};

QStringList pageTexts(const report::Report& r)
{
    QStringList texts;
    // Every item of every prepared page, in order, becomes one trimmed text in the flat list.
    for (const auto& page : r.prepared().pages)
        for (const auto& item : page.items)
            texts << item.text.trimmed();
    return texts;
}

} // namespace

void FlowReportUi::showPreview(report::Report& r)
{
    ++previews;
    previewTexts = pageTexts(r);
}

std::unique_ptr<report::PreparationProgress> FlowReportUi::startProgress(const QString&)
{
    // Counting comes before the question, so the first preparation is asked with 1.
    ++preparations;
    return std::make_unique<Cancelling>(cancelPreparation && cancelPreparation(preparations));
}

int ScriptedDialogs::execDialog(QDialog& dialog)
{
    ++shown;
    // With no script the dialog never appears and counts as rejected.
    if (!onDialog)
        return QDialog::Rejected;
    // The dialog is shown first so the script can click and type into visible widgets.
    dialog.show();
    const int result = onDialog(dialog);
    dialog.hide();
    return result;
}

bool ScriptedDialogs::printDialog(QPrinter& printer, int, PrintRange&)
{
    // Without a script the print dialog counts as cancelled.
    return onPrintDialog && onPrintDialog(printer);
}

QStringList lines(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* s : list)
        out << QString::fromUtf8(s);
    return out;
}

void ClerkWindow::SetUp()
{
    // As the program does: the German texts with their plural forms.
    ASSERT_TRUE(Localizer::instance().initialise());
    ASSERT_TRUE(demo.create()) << demo.error().toStdString();
    // These printers stand in for the installed ones, so every test starts with two printers and a
    // default.
    system.printers = {QStringLiteral("Buero"), QStringLiteral("Etiketten")};
    system.defaultPrinter = QStringLiteral("Etiketten");
    report::setReportUi(&ui);
    // Any question the program asks is answered No unless a test changes this.
    messages.setDefaultAnswer(mrNo);
}

void ClerkWindow::TearDown()
{
    // The window is destroyed while this fixture's report UI is still installed.
    window.reset();
    report::setReportUi(&report::qtReportUi());
}

void ClerkWindow::start(const QStringList& switches)
{
    window = std::make_unique<TFrmMainTalomirLabelPrint>();
    // The print count restarts for each window, so printerTakes sees 1 for the window's first
    // print.
    m_prints = 0;
    StartUpHooks hooks;
    sequence = InstallStartSequence(*window, hooks);
    sequence->machinery->print = [this](report::Report& r) {
        // When printerTakes refuses print n, nothing is recorded and the print step reports
        // failure.
        if (printerTakes && !printerTakes(++m_prints))
            return false;
        printed.append({pageTexts(r), r.PrintOptions});
        return true;
    };
    auto* startUp = new StartUp(*window, window->ctx, hooks, demo.commandLine(switches));
    // On failure the recorded messages explain why the start-up stopped; ASSERT here only leaves
    // start, so callers go on.
    ASSERT_TRUE(startUp->FormCreate()) << messages.texts().join(QStringLiteral(" | ")).toStdString();
    window->show();
}

void ClerkWindow::click(const QString& button)
{
    auto* b = find<QAbstractButton>(button);
    // find has already reported the missing name; this only stops the click on null.
    ASSERT_TRUE(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

void ClerkWindow::clickRow(const QString& gridName, int row, Qt::KeyboardModifiers modifiers)
{
    auto* grid = find<QTableView>(gridName);
    ASSERT_TRUE(grid);
    // The click lands in the centre of the row's first cell.
    const QRect rect = grid->visualRect(grid->model()->index(row, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, rect.center());
}

QString ClerkWindow::scalar(const QString& sql)
{
    QString value;
    EXPECT_TRUE(demo.query(sql, value)) << demo.error().toStdString();
    return value;
}

QString ClerkWindow::cfgText() const
{
    QFile f(demo.cfgFile());
    // If the file cannot be opened, the result is an empty string.
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

} // namespace tlp::testing
