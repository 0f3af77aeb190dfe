#pragma once
// What every label kind shares: the template folders below the form folder,
// the template and printer choosers with their remembered slots, the report
// component with its data sets and variables, the report run and the
// designer run.

#include "report/Report.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QWidget;

namespace tlp {

struct RunContext;

// Engine settings keys of the label kinds.
extern const QString kSettingsKeyEtikettGeraete;
extern const QString kSettingsKeyTypenschilder;
extern const QString kSettingsKeyAuftrEti;
extern const QString kSettingsKeyAdrEtikett;

// A template list or drop-down with its printer chooser and remembered slots.
struct ChooserSet
{
    QListWidget* templateList = nullptr;   // list variant
    QComboBox* templateCombo = nullptr;    // drop-down variant
    QListWidget* printerList = nullptr;
    QComboBox* printerCombo = nullptr;
    QLabel* printerSlot = nullptr;         // written by every run
    QLabel* templateSlot = nullptr;
};

// One print or preview.
struct RunRequest
{
    ChooserSet choosers;
    bool preview = false;
    bool printerBeforePreview = true;  // members with a drop-down set it only when printing
    bool showDialog = false;
    int copies = 1;
    bool setCollate = false;           // the member decides the collation
    bool collate = true;
    QString pageNumbers;               // empty: the template's own selection
};

class ReportMachinery : public QObject
{
    Q_OBJECT
public:
    explicit ReportMachinery(RunContext& ctx, QObject* parent = nullptr);
    ~ReportMachinery() override;

    report::Report frxReport1;

    // ---- page set-up
    // Fills the printer chooser, selects the remembered printer (without
    // regard to case) or else the system's default printer, whose name then
    // goes into `fallbackSlot`.
    static void fillPrinters(const ChooserSet& set, QLabel* fallbackSlot);
    // sFormDirectory := strFrmPath + subFolder; the folder is created when
    // missing (FolderError when it cannot be).
    QString setUpFormDirectory(const QString& subFolder);
    // The page set-up of a label page: the printers with the remembered one
    // preselected (or the default printer, written into fallbackSlot), the
    // kind's template folder below the form folder with its templates, and
    // the remembered template selected. Returns the folder.
    QString setUpPage(const ChooserSet& set, const QString& subFolder, const QString& listHintPrefix,
                      QLabel* fallbackSlot);
    // Points a file list at a folder: the plain "*.fr3" files, sorted by name.
    static void setFileListFolder(QListWidget* list, const QString& folder, const QString& hintPrefix);
    // Re-reads the folder of a file list ("Liste aktualisieren"); the
    // selected name stays selected when it is still there.
    static void updateFileList(QListWidget* list);
    // Replaces a drop-down's entries by the "*.fr3" files of a folder, in the
    // file system's order.
    static void fillTemplateCombo(QComboBox* combo, const QString& folder);
    // Selects the entry equal to `name` without regard to case; none when
    // the name is not listed.
    static void selectTemplate(const ChooserSet& set, const QString& name);

    // Folder a file list shows, and the full path of its selected template
    // (empty when none is selected).
    static QString listFolder(const QListWidget* list);
    static QString selectedTemplateName(const ChooserSet& set);
    // Without a chosen template: tells the user and returns true.
    static bool refuseWithoutTemplate(const ChooserSet& set);
    // Without a chosen printer (none chosen, or none installed): tells the
    // user and returns true. A print never goes to another printer instead.
    static bool refuseWithoutPrinter(const ChooserSet& set);
    QString selectedTemplatePath(const ChooserSet& set) const;
    static QString selectedPrinter(const ChooserSet& set);

    // The template picture: "<folder>\<NAME without its first .FR3>.bmp".
    static void ShowFormularBild(QListWidget* list, QLabel* image);
    // The shell's open action on a folder; no result checked.
    static void OpenFolder(const QString& folder);

    // ---- data sets
    void DisableReportDatasets();

    // ---- runs
    // False when nothing ran (no template or, for a print, no printer
    // chosen; cancelled). A preview without a chosen printer asks for one
    // when it is printed from.
    bool reportRun(const RunRequest& request);
    // Loads the chosen template (if any), makes the data available, opens
    // the designer.
    void designerRun(const ChooserSet& set, const std::function<void()>& makeDataAvailable);

    // ---- events of the report component
    void frxReport1GetValue(const QString& varName, QVariant& value) const;
    void frxReport1PrintPage(int page, int copy);

    // True while the range print's pause applies (range sub-page shown and
    // its pause box checked).
    std::function<bool()> pauseAfterPage;
    // Waits the given milliseconds; tests replace it.
    std::function<void(int ms)> wait;
    // Runs around the preparation and output of a report run.
    std::function<void()> beforeRun;
    std::function<void()> afterRun;
    // Prints the prepared report; tests replace it to capture the output.
    std::function<bool(report::Report&)> print;

    // Shown over an empty printer list.
    static void showNoPrinterHint(QListWidget* list, bool show);
    static QString noPrinterHint();

    // The refusal of a run without a chosen template.
    static QString noTemplateInstruction();
    static QString noTemplateContent();
    // The refusals of a print without a chosen printer: none chosen, or
    // none installed at all.
    static QString noPrinterChosenInstruction();
    static QString noPrinterChosenContent();
    static QString noPrinterInstalledInstruction();
    static QString noPrinterInstalledContent();

  private:
    RunContext& m_ctx;
};

// Local form of a Windows-style path, matched to existing entries without
// regard to case.
QString localPath(const QString& path);

} // namespace tlp
