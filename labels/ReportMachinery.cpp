/*
 * Holds what every label kind shares, around one report component, frxReport1. setUpPage fills the
 * printer chooser, sets up the kind's template folder and file list, and selects the remembered
 * template, in that order. The template folder is stored as a dynamic property on the list widget,
 * and later lookups read it back from there. Selection helpers treat an item as chosen only when
 * it is both current and selected. reportRun refuses a run without a template and a print without
 * a printer, records the choices in the slot labels, and wraps loading and output between
 * beforeRun and afterRun. designerRun loads the chosen template and opens the designer. The
 * component's value and page events read counts from the run context or pause between pages.
 */
#include "labels/ReportMachinery.h"

#include "base/FileFunctions.h"
#include "base/MessageDialogs.h"
#include "labels/RunContext.h"
#include "platform/Paths.h"
#include "platform/PhaseTrace.h"
#include "platform/System.h"
#include "platform/WaitCursor.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QThread>
#include <QVBoxLayout>

namespace tlp {

// The constructor gives the first of these keys to frxReport1 as its IniFile.
const QString kSettingsKeyEtikettGeraete = QStringLiteral("\\Software\\Fast Reports\\EtikettGeraete");
const QString kSettingsKeyTypenschilder = QStringLiteral("\\Software\\Talomir\\FastReport\\Typenschilder");
const QString kSettingsKeyAuftrEti = QStringLiteral("\\Software\\Talomir\\FastReport\\AuftrEti");
const QString kSettingsKeyAdrEtikett = QStringLiteral("\\Software\\Talomir\\FastReport\\AdrEtikett");

// Dialog texts go through tr, so they can be translated. The refusal helpers further down use
// them.
QString ReportMachinery::noTemplateInstruction()
{
    return tr("Kein Formular ausgewählt!");
}

QString ReportMachinery::noTemplateContent()
{
    return tr("Sie haben kein Formular ausgewählt, es kann nichts gedruckt werden!");
}

QString ReportMachinery::noPrinterChosenInstruction()
{
    return tr("Kein Drucker ausgewählt!");
}

QString ReportMachinery::noPrinterChosenContent()
{
    return tr("Sie haben keinen Drucker ausgewählt, es wird nichts gedruckt. Bitte wählen Sie einen Drucker aus.");
}

QString ReportMachinery::noPrinterInstalledInstruction()
{
    return tr("Kein Drucker eingerichtet!");
}

QString ReportMachinery::noPrinterInstalledContent()
{
    return tr("Es ist kein Drucker eingerichtet, es wird nichts gedruckt. Bitte richten Sie einen Drucker im "
              "System ein.");
}

namespace {

// Name of the dynamic property that setFileListFolder writes and listFolder reads. A list never
// set up therefore reports an empty folder.
const char* const kFolderProperty = "tlpFolder";
const QString kTemplateMask = QStringLiteral("*.fr3");

// An empty name never matches, even an empty entry. Otherwise the first case-insensitive match
// wins, e.g. "zebra" in [ZEBRA, Other] gives 0.
int findText(const QStringList& entries, const QString& name)
{
    if (name.isEmpty())
        return -1;
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QStringList listEntries(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

QStringList comboEntries(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out.append(combo->itemText(i));
    return out;
}

// Selects row `row` of a list (none for -1).
void selectRow(QListWidget* list, int row)
{
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    // Clearing the selection and the current item as well leaves no half-selected row. The readers
    // below would treat such a row as nothing chosen anyway.
    if (row < 0) {
        list->clearSelection();
        list->setCurrentItem(nullptr);
    }
}

} // namespace

QString localPath(const QString& path)
{
    // Converts to native separators first, then matches each part to existing entries without
    // regard to case.
    return resolveCaseInsensitive(nativePath(path));
}

ReportMachinery::ReportMachinery(RunContext& ctx, QObject* parent) : QObject(parent), m_ctx(ctx)
{
    frxReport1.IniFile = kSettingsKeyEtikettGeraete;
    frxReport1.OnGetValue = [this](const QString& name, QVariant& value) { frxReport1GetValue(name, value); };
    frxReport1.OnPrintPage = [this](int page, int copy) { frxReport1PrintPage(page, copy); };
    // The default wait blocks the calling thread.
    wait = [](int ms) { QThread::msleep(ms); };
}

ReportMachinery::~ReportMachinery() = default;

// An empty printer list says why it is empty; the hint lies over the list
// and is no entry of it.
void ReportMachinery::showNoPrinterHint(QListWidget* list, bool show)
{
    QWidget* viewport = list->viewport();
    // Looked up by object name among the viewport's direct children, so repeated calls reuse one
    // label. When hiding and none exists yet, nothing is created.
    auto* hint = viewport->findChild<QLabel*>(QStringLiteral("tlpNoPrinterHint"), Qt::FindDirectChildrenOnly);
    if (!hint && !show)
        return;
    if (!hint) {
        hint = new QLabel(noPrinterHint(), viewport);
        hint->setObjectName(QStringLiteral("tlpNoPrinterHint"));
        hint->setAlignment(Qt::AlignCenter);
        hint->setWordWrap(true);
        hint->setEnabled(false);
        // The layout on the viewport centres the hint over the list area.
        auto* layout = new QVBoxLayout(viewport);
        layout->addWidget(hint);
    }
    hint->setVisible(show);
}

void ReportMachinery::fillPrinters(const ChooserSet& set, QLabel* fallbackSlot)
{
    const QStringList printers = systemServices().printerNames();
    const QString remembered = set.printerSlot ? set.printerSlot->text().trimmed() : QString();
    int row = findText(printers, remembered);
    QString fallback;
    // The fallback is used only when the remembered printer is not listed. Example: slot "Zebra",
    // printers [A, B], default B gives row 1. A missing default gives row 0 (A). No printers gives
    // row -1.
    if (row < 0) {
        fallback = systemServices().defaultPrinterName();
        row = findText(printers, fallback);
        // Printers but no system default: the first one, so that a print
        // goes somewhere the user can see.
        if (row < 0 && !printers.isEmpty()) {
            row = 0;
            fallback = printers.first();
        }
    }
    // A set may have both a printer list and a printer drop-down; each one present is filled.
    if (set.printerList) {
        set.printerList->clear();
        set.printerList->addItems(printers);
        selectRow(set.printerList, row);
        showNoPrinterHint(set.printerList, printers.isEmpty());
    }
    if (set.printerCombo) {
        set.printerCombo->clear();
        set.printerCombo->addItems(printers);
        set.printerCombo->setCurrentIndex(row);
    }
    // The slot changes only when a fallback chose the row, so a matched remembered printer leaves
    // it alone. The text written is the listed spelling of the name.
    if (!fallback.isEmpty() && row >= 0 && fallbackSlot)
        fallbackSlot->setText(printers.at(row));
}

QString ReportMachinery::setUpFormDirectory(const QString& subFolder)
{
    // Plain concatenation, so subFolder carries its own leading backslash, e.g. C:\Form +
    // \EtikettenDocQrCode.
    m_ctx.sFormDirectory = m_ctx.strFrmPath + subFolder;
    EnsureFolderAsk(m_ctx.sFormDirectory, false);
    // Templates and their scripts may show pictures from the form folder.
    frxReport1.PictureFolders.clear();
    // A blank form path leaves the report with no picture folder.
    if (!m_ctx.strFrmPath.trimmed().isEmpty())
        frxReport1.PictureFolders.append(localPath(m_ctx.strFrmPath));
    return m_ctx.sFormDirectory;
}

QString ReportMachinery::setUpPage(const ChooserSet& set, const QString& subFolder, const QString& listHintPrefix,
                                   QLabel* fallbackSlot)
{
    // The remembered template can be selected only after the list or drop-down is filled, so that
    // step comes last.
    fillPrinters(set, fallbackSlot);
    const QString folder = setUpFormDirectory(subFolder);
    if (set.templateList)
        setFileListFolder(set.templateList, folder, listHintPrefix);
    else if (set.templateCombo)
        fillTemplateCombo(set.templateCombo, folder);
    selectTemplate(set, set.templateSlot ? set.templateSlot->text() : QString());
    return folder;
}

void ReportMachinery::setFileListFolder(QListWidget* list, const QString& folder, const QString& hintPrefix)
{
    // The folder must be stored before updateFileList, which reads it back through listFolder.
    list->setProperty(kFolderProperty, folder);
    const QString hint = hintPrefix + folder;
    list->setToolTip(hint);
    list->setStatusTip(hint);
    updateFileList(list);
}

void ReportMachinery::updateFileList(QListWidget* list)
{
    // The name is kept only if the current item is also selected.
    const QString selected = list->currentItem() && list->currentItem()->isSelected() ? list->currentItem()->text()
                                                                                       : QString();
    QStringList names;
    ListFiles(listFolder(list), kTemplateMask, names);
    // Sorted case-insensitively; fillTemplateCombo keeps the file system's order.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    list->clear();
    list->addItems(names);
    // Reselects by name; a name that has gone leaves no row selected.
    selectRow(list, findText(names, selected));
}

void ReportMachinery::fillTemplateCombo(QComboBox* combo, const QString& folder)
{
    QStringList names;
    ListFiles(folder, kTemplateMask, names);
    combo->clear();
    combo->addItems(names);
    // Nothing is preselected; selectTemplate chooses the remembered name afterwards.
    combo->setCurrentIndex(-1);
    const QString hint = tr("Formulare in.....: ") + folder;
    combo->setToolTip(hint);
    combo->setStatusTip(hint);
}

void ReportMachinery::selectTemplate(const ChooserSet& set, const QString& name)
{
    // A name that is not listed leaves nothing selected: a print is refused
    // until the user picks a template, rather than printing another one.
    if (set.templateList)
        selectRow(set.templateList, findText(listEntries(set.templateList), name.trimmed()));
    if (set.templateCombo)
        set.templateCombo->setCurrentIndex(findText(comboEntries(set.templateCombo), name.trimmed()));
}

QString ReportMachinery::listFolder(const QListWidget* list)
{
    return list ? list->property(kFolderProperty).toString() : QString();
}

QString ReportMachinery::selectedTemplateName(const ChooserSet& set)
{
    if (set.templateList) {
        const QListWidgetItem* item = set.templateList->currentItem();
        return item && item->isSelected() ? item->text() : QString();
    }
    if (set.templateCombo)
        return set.templateCombo->currentText();
    return {};
}

QString ReportMachinery::selectedTemplatePath(const ChooserSet& set) const
{
    const QString name = selectedTemplateName(set);
    if (name.isEmpty())
        return {};
    // The list variant uses the list's own folder and the drop-down variant uses sFormDirectory.
    // Either is joined with a backslash and localized when loaded.
    const QString folder = set.templateList ? listFolder(set.templateList) : m_ctx.sFormDirectory;
    return folder + QStringLiteral("\\") + name;
}

QString ReportMachinery::selectedPrinter(const ChooserSet& set)
{
    if (set.printerList) {
        const QListWidgetItem* item = set.printerList->currentItem();
        return item && item->isSelected() ? item->text() : QString();
    }
    if (set.printerCombo)
        return set.printerCombo->currentText();
    return {};
}

void ReportMachinery::ShowFormularBild(QListWidget* list, QLabel* image)
{
    const QListWidgetItem* item = list ? list->currentItem() : nullptr;
    if (!item || !item->isSelected() || !image)
        return;
    // Example: "Label.fr3" becomes "LABEL", giving "<folder>\LABEL.bmp", which localPath then
    // matches without regard to case.
    QString name = item->text().toUpper();
    const int at = name.indexOf(QStringLiteral(".FR3"));
    if (at >= 0)
        name.remove(at, 4);
    const QString picture = localPath(listFolder(list) + QStringLiteral("\\") + name + QStringLiteral(".bmp"));
    QPixmap pixmap;
    if (QFileInfo(picture).isFile() && pixmap.load(picture)) {
        // The target size never exceeds the label or the picture and is at least 1x1, so a
        // zero-sized label still gets a valid size. The property records the file actually shown.
        image->setPixmap(pixmap.scaled(image->size().boundedTo(pixmap.size()).expandedTo(QSize(1, 1)),
                                       Qt::KeepAspectRatio, Qt::SmoothTransformation));
        image->setProperty("tlpPicture", picture);
    } else {
        image->clear();
        image->setProperty("tlpPicture", QString());
    }
}

void ReportMachinery::OpenFolder(const QString& folder)
{
    systemServices().openDocument(folder);
}

QString ReportMachinery::noPrinterHint()
{
    return tr("Kein Drucker eingerichtet.\nBitte richten Sie einen Drucker im System ein.");
}

void ReportMachinery::DisableReportDatasets()
{
    // Disables by user name every data set that is enabled at the moment of the call.
    for (report::ReportDataSet* ds : frxReport1.enabledDataSets())
        frxReport1.setDataSetEnabled(ds->userName(), false);
}

bool ReportMachinery::refuseWithoutTemplate(const ChooserSet& set)
{
    if (!selectedTemplateName(set).isEmpty())
        return false;
    ShowTaskDlg(noTemplateInstruction(), {}, noTemplateContent(), {}, {}, TaskDlgIcon::Error,
                TaskDlgButton::OK, idOk);
    return true;
}

bool ReportMachinery::refuseWithoutPrinter(const ChooserSet& set)
{
    if (!selectedPrinter(set).isEmpty())
        return false;
    // The list's count is preferred over the drop-down's. The count decides which of the two
    // dialogs is shown.
    const int printers = set.printerList ? set.printerList->count() : set.printerCombo ? set.printerCombo->count() : 0;
    if (printers > 0)
        ShowTaskDlg(noPrinterChosenInstruction(), {}, noPrinterChosenContent(), {}, {}, TaskDlgIcon::Error,
                    TaskDlgButton::OK, idOk);
    else
        ShowTaskDlg(noPrinterInstalledInstruction(), {}, noPrinterInstalledContent(), {}, {}, TaskDlgIcon::Error,
                    TaskDlgButton::OK, idOk);
    return true;
}

bool ReportMachinery::reportRun(const RunRequest& request)
{
    // The template check applies to previews too; the printer check applies only to prints.
    if (refuseWithoutTemplate(request.choosers))
        return false;
    // Nothing is remembered either: the remembered printer stays.
    if (!request.preview && refuseWithoutPrinter(request.choosers))
        return false;
    const QString templateName = selectedTemplateName(request.choosers);
    const QString printer = selectedPrinter(request.choosers);
    // The slots are written once the checks pass and before the run, so a failed or cancelled run
    // still remembers the choices.
    if (request.choosers.printerSlot)
        request.choosers.printerSlot->setText(printer);
    if (request.choosers.templateSlot)
        request.choosers.templateSlot->setText(templateName);

    // afterRun runs exactly once on every exit after this point: a return, a failed preparation or
    // an exception. If beforeRun throws, the destructor never runs because construction did not
    // finish, so the catch calls afterRun itself.
    struct RunGuard
    {
        const ReportMachinery* m;
        RunGuard(const ReportMachinery* machinery) : m(machinery)
        {
            if (!m->beforeRun)
                return;
            // A start that fails half-way is undone all the same.
            try {
                m->beforeRun();
            } catch (...) {
                if (m->afterRun)
                    m->afterRun();
                throw;
            }
        }
        ~RunGuard()
        {
            if (m->afterRun)
                m->afterRun();
        }
    } guard(this);

    frxReport1.LoadFromFile(localPath(selectedTemplatePath(request.choosers)), false);
    tracePhase("template-loaded");
    if (request.preview) {
        if (request.printerBeforePreview)
            frxReport1.PrintOptions.Printer = printer;
        // Printed from the preview without a chosen printer: the print
        // dialog lets the user choose one.
        if (printer.isEmpty())
            frxReport1.PrintOptions.ShowDialog = true;
        // The preview prepares the pages itself.
        frxReport1.ShowReport(true);
        // A preview counts as done whatever the user does in it.
        return true;
    }
    {
        // The wait cursor covers only the preparation. A failed preparation returns false, and the
        // guard still runs afterRun.
        WaitCursor busy;
        if (!frxReport1.PrepareReport(true))
            return false;
    }
    tracePhase("prepared");
    frxReport1.PrintOptions.Printer = printer;
    frxReport1.PrintOptions.ShowDialog = request.showDialog;
    // Zero or negative copy counts become 1.
    frxReport1.PrintOptions.Copies = qMax(1, request.copies);
    if (request.setCollate)
        frxReport1.PrintOptions.Collate = request.collate;
    // A default-constructed QString is null and leaves the template's own page selection.
    if (!request.pageNumbers.isNull())
        frxReport1.PrintOptions.PageNumbers = request.pageNumbers;
    // A set print hook replaces the component's own output.
    return print ? print(frxReport1) : frxReport1.Print();
}

void ReportMachinery::designerRun(const ChooserSet& set, const std::function<void()>& makeDataAvailable)
{
    const QString path = selectedTemplatePath(set);
    // Without a selected template nothing is loaded, and the designer opens with whatever the
    // component holds.
    if (!path.isEmpty())
        frxReport1.LoadFromFile(localPath(path), false);
    if (makeDataAvailable)
        makeDataAvailable();
    // New templates are saved into the label kind's folder.
    frxReport1.TemplateFolder = localPath(set.templateList ? listFolder(set.templateList) : m_ctx.sFormDirectory);
    frxReport1.DesignReport();
}

void ReportMachinery::frxReport1GetValue(const QString& varName, QVariant& value) const
{
    // Names are compared without regard to case; any other variable leaves value unchanged.
    if (varName.compare(QStringLiteral("AnzahlKisten"), Qt::CaseInsensitive) == 0)
        value = m_ctx.iAnzahlKisten;
    else if (varName.compare(QStringLiteral("AnzahlPackstuecke"), Qt::CaseInsensitive) == 0)
        value = m_ctx.iAnzahlPackstuecke;
}

void ReportMachinery::frxReport1PrintPage(int page, int copy)
{
    // Waits one second after each printed page, but only while pauseAfterPage is set and returns
    // true and a wait function is set.
    if (pauseAfterPage && pauseAfterPage() && wait)
        wait(1000);
}

} // namespace tlp
