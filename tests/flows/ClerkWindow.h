#pragma once
// The main window started as the host starts it on a demo installation, for
// the flows a clerk goes through on the label pages: printed reports are
// captured at the report component's print seam, messages are recorded,
// previews counted, and the modal dialogs of the windows (item search, list
// window, print dialog) are played by a script on the real dialog.

#include "../labels/DemoInstallation.h"

#include "app/MainWindow.h"
#include "app/StartSequence.h"
#include "platform/RecordingMessageService.h"
#include "platform/System.h"
#include "report/Report.h"
#include "report/ReportUi.h"
#include "ui/DialogSeam.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tlp::testing {

struct Printed
{
    QStringList texts;
    report::PrintOptionsData options;
};

class FlowReportUi : public report::ReportUi
{
  public:
    void showPreview(report::Report& r) override;
    bool printDialog(QPrinter&, report::PrintOptionsData&, int) override { return true; }
    std::unique_ptr<report::PreparationProgress> startProgress(const QString&) override;
    void designReport(report::Report&) override {}

    int previews = 0;
    QStringList previewTexts;
    // Set: a preparation is cancelled when this returns true (its count of
    // preparations so far, from 1).
    std::function<bool(int)> cancelPreparation;
    int preparations = 0;
};

// Plays the user in the modal dialogs: `onDialog` gets each dialog shown
// (it is on the screen) and returns the result; `onPrintDialog` answers the
// system's print dialog.
class ScriptedDialogs : public DialogSeam
{
  public:
    int execDialog(QDialog& dialog) override;
    bool printDialog(QPrinter& printer, int maxPage, PrintRange& range) override;

    std::function<int(QDialog&)> onDialog;
    std::function<bool(QPrinter&)> onPrintDialog;
    int shown = 0;
};

class ClerkWindow : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the window with the host's command line and these switches.
    void start(const QStringList& switches);
    // The page's widgets by object name.
    template <typename T> T* find(const QString& name) const
    {
        T* w = window->findChild<T*>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return w;
    }
    void click(const QString& button);
    // Clicks a row of a grid (with modifiers: Ctrl+click and the like).
    void clickRow(const QString& grid, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QString scalar(const QString& sql);
    QString cfgText() const;

    DemoInstallation demo;
    RecordingMessageService messages;
    MessageServiceGuard messageGuard{messages};
    TestSystemServices system;
    SystemServicesGuard systemGuard{system};
    FlowReportUi ui;
    ScriptedDialogs dialogs;
    DialogSeamGuard dialogGuard{dialogs};
    std::unique_ptr<TFrmMainTalomirLabelPrint> window;
    StartSequence* sequence = nullptr;
    QList<Printed> printed;
    // Asked before each print with its number (from 1): false prints
    // nothing (as a cancelled run); it may throw as a failing printer does.
    std::function<bool(int)> printerTakes;

  private:
    int m_prints = 0;
};

QStringList lines(std::initializer_list<const char*> list);

} // namespace tlp::testing
