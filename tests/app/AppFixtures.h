#pragma once
// Small helpers of the start-up tests: files in a temporary folder, a
// recording message service for the duration of a test, and a stand-in main
// window that carries the named widgets the start-up spine works on.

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

// The widgets of the main window that the start-up spine reaches by name.
class FakeMainWindow : public QMainWindow
{
  public:
    FakeMainWindow()
    {
        setObjectName("FrmMainTalomirLabelPrint");
        auto* central = new QWidget(this);
        auto* layout = new QVBoxLayout(central);
        setCentralWidget(central);
        auto add = [&](QWidget* w, const char* name) {
            w->setObjectName(QString::fromLatin1(name));
            layout->addWidget(w);
            return w;
        };
        pages = static_cast<QTabWidget*>(add(new QTabWidget, "PageControlMain"));
        pages->addTab(new QWidget, "Menü");
        panMsg = static_cast<QLabel*>(add(new QLabel, "panMsg"));
        panFiliale = static_cast<QLabel*>(add(new QLabel, "panFiliale"));
        panFiliale->hide();
        memoProt = static_cast<QPlainTextEdit*>(add(new QPlainTextEdit, "memoProt"));
        memoProt->setPlainText("Protokoll:");
        for (const char* name :
             {"labLetzterDruckerEtiketten", "labLetztesEtikett", "labLetzterDruckerForm", "labLetztesForm",
              "labLetzterDruckerQR", "labLetztesQR", "labLetzterDruckerTypenschilder",
              "labLetztesEtikettTypenschilder", "labLetzterDruckerAuftrEti", "labLetztesEtikettAuftrEti",
              "labLetzterDruckerAdrEtikett", "labLetztesAdrEtikett"})
            add(new QLabel, name)->hide();
        add(new QListWidget, "lbxDruckerEtiketten");
        add(new QWidget, "panArtEtiReportDrucker");
        auto* sort = static_cast<QGroupBox*>(add(new QGroupBox, "rgrpMehrfachdruckSort"));
        auto* sortLayout = new QVBoxLayout(sort);
        sortLayout->addWidget(new QRadioButton("Inventar-Nr."));
        sortLayout->addWidget(new QRadioButton("Lfd.Nr."));
        for (const char* name : {"chkMehrfachdruckCollate", "chkSeriendruckPause", "chkPromptBeforeAuftrEti",
                                 "chkAusPosMitNichtCaseArtikeln"})
            add(new QCheckBox, name);
        for (const char* name :
             {"btnEditReport", "btnEditReportQr", "btnEditReportTypenschilder", "btnEditReportSerienDruck",
              "btnEditReportAuftrEti", "btnEditReportAdrEtikett"})
            add(new QPushButton, name);
        add(new QWidget, "panAdrEtikettSuchenAdr");
        add(new QLineEdit, "editArtNr");
        add(new QLineEdit, "editAuftrNr");
        for (int i = 1; i <= 10; ++i)
            add(new QLineEdit, qPrintable(QStringLiteral("LMDEdit%1").arg(i)));
        panHinweis = new QFrame(this);
        panHinweis->setObjectName("panHinweis");
        panHinweis->resize(581, 112);
        panHinweis->hide();
        auto* caption = new QLabel(panHinweis);
        caption->setObjectName("panHinweisCaption");
        auto* text = new QLabel(panHinweis);
        text->setObjectName("panHinweisText");
        auto* autoPrint = new QTimer(this);
        autoPrint->setObjectName("TimerAutoPrint");
        autoPrint->setInterval(300);
        autoPrint->setSingleShot(false);
    }

    QWidget* named(const char* name) const { return findChild<QWidget*>(QString::fromLatin1(name)); }
    QString text(const char* name) const
    {
        const QWidget* w = named(name);
        return w ? w->property("text").toString() : QString();
    }

    QTabWidget* pages = nullptr;
    QLabel* panMsg = nullptr;
    QLabel* panFiliale = nullptr;
    QPlainTextEdit* memoProt = nullptr;
    QFrame* panHinweis = nullptr;
};

} // namespace tlp::test
