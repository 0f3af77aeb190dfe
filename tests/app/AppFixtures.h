#pragma once
// Small helpers of the start-up tests: files in a temporary folder, a
// recording message service for the duration of a test, and the main window
// with shortcuts for the checks.

#include "app/MainWindow.h"
#include "platform/Messages.h"
#include "platform/RecordingMessageService.h"

#include <QByteArray>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

namespace tlp::test {

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

class ScopedRecorder
{
  public:
    ScopedRecorder() { setMessageService(&recorder); }
    ~ScopedRecorder() { setMessageService(nullptr); }
    RecordingMessageService recorder;
};

// The program's main window with a few shortcuts for the checks: any widget
// by its component name, the text of a label or edit by name.
class TestMainWindow : public TFrmMainTalomirLabelPrint
{
  public:
    QWidget* named(const char* name) const { return findChild<QWidget*>(QString::fromLatin1(name)); }
    QString text(const char* name) const
    {
        const QWidget* w = named(name);
        return w ? w->property("text").toString() : QString();
    }

    QTabWidget* const pages = PageControlMain;
    QPlainTextEdit* const memoProt = auftrEti.memoProt;
};

} // namespace tlp::test
