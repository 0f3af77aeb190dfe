/*
 * Keeps the per-user choices in a .CFG file beside the user folder and moves them between that
 * file and the main window. ReadUserCfg names the file and the folder from the sanitised short
 * name, reads the file through ReadUserChoices and hands the result to ApplyUserChoices. Later,
 * WriteUserCfg gathers the window's state through CollectUserChoices and writes it with
 * WriteUserChoices. The choices as read travel from reading to writing, so pages the window never
 * built keep their stored values. RememberedChoiceKeys fixes the order that links each memory key
 * to a window label.
 */
#include "app/UserCfg.h"

#include "app/MainWindow.h"
#include "base/FileFunctions.h"
#include "labels/RunContext.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/ProfileFile.h"
#include "platform/WaitCursor.h"
#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStorageInfo>

namespace tlp {

namespace {

const QString kHeight = QStringLiteral("lbxDruckerEtikettenHeight");

// Why a file cannot be written, in the user's words where the cause is
// plain; otherwise the error of the write itself.
QString writeFailureReason(const QString& fileName, const QString& writeError)
{
    const QFileInfo file(fileName);
    const QFileInfo folder(file.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.absoluteFilePath());
    // Causes are checked from the outside in: a missing folder, a non-folder, a folder in the
    // file's place, then the volume, then permissions. The first cause that applies wins.
    if (!folder.exists())
        return QCoreApplication::translate("tlp::UserCfg", "Der Ordner %1 existiert nicht.").arg(folderName);
    if (!folder.isDir())
        return QCoreApplication::translate("tlp::UserCfg", "%1 ist kein Ordner.").arg(folderName);
    if (file.isDir())
        return QCoreApplication::translate("tlp::UserCfg", "An der Stelle der Datei steht ein Ordner.");
    const QStorageInfo volume(folder.absoluteFilePath());
    // An invalid or not-ready volume skips both volume tests. Below 16 KiB of free space, the disk
    // counts as full.
    if (volume.isValid() && volume.isReady()) {
        if (volume.isReadOnly())
            return QCoreApplication::translate("tlp::UserCfg",
                                               "Der Ordner %1 liegt auf einem schreibgeschützten Datenträger.")
                .arg(folderName);
        // A few kilobytes are what the file needs.
        if (volume.bytesAvailable() < 16 * 1024)
            return QCoreApplication::translate("tlp::UserCfg",
                                               "Auf dem Datenträger des Ordners %1 ist kein Platz mehr frei.")
                .arg(folderName);
    }
    // An existing file needs write access itself, while a new one needs it on the folder.
    if (file.exists() && !file.isWritable())
        return QCoreApplication::translate("tlp::UserCfg", "Die Datei ist schreibgeschützt.");
    if (!file.exists() && !folder.isWritable())
        return QCoreApplication::translate("tlp::UserCfg", "Der Ordner %1 ist schreibgeschützt.")
            .arg(folderName);
    // When no plain cause is found, the write's own error text is returned unchanged.
    return writeError;
}
const QString kWidth = QStringLiteral("panArtEtiReportDrucker.Width");
const QString kSort = QStringLiteral("rgrpMehrfachdruckSort");
const QString kCollate = QStringLiteral("chkMehrfachdruckCollate");
const QString kPause = QStringLiteral("chkSeriendruckPause");
const QString kPrompt = QStringLiteral("chkPromptBeforeAuftrEti");
const QString kNonCase = QStringLiteral("chkAusPosMitNichtCaseArtikeln");

} // namespace

const QStringList& RememberedChoiceKeys()
{
    // Printer and template keys alternate for each label kind. Each key's position must match the
    // label at the same index in rememberedLabels(), because Apply and Collect pair them by
    // position.
    static const QStringList keys = {
        QStringLiteral("labLetzterDruckerEtiketten"),
        QStringLiteral("labLetztesEtikett"),
        QStringLiteral("labLetzterDruckerForm"),
        QStringLiteral("labLetztesForm"),
        QStringLiteral("labLetzterDruckerQR"),
        QStringLiteral("labLetztesQR"),
        QStringLiteral("labLetzterDruckerTypenschilder"),
        QStringLiteral("labLetztesEtikettTypenschilder"),
        QStringLiteral("labLetzterDruckerAuftrEti"),
        QStringLiteral("labLetztesEtikettAuftrEti"),
        QStringLiteral("labLetzterDruckerAdrEtikett"),
        QStringLiteral("labLetztesAdrEtikett"),
    };
    return keys;
}

UserChoices ReadUserChoices(const QString& fileName)
{
    const ProfileFile file(fileName);
    UserChoices c;
    for (const QString& key : RememberedChoiceKeys())
        c.memories.insert(key, file.readString(kUserCfgSection, key));
    // The fallbacks 213 and 300 equal the struct's defaults, so missing keys leave the same
    // numbers a default UserChoices has.
    c.lbxDruckerEtikettenHeight = file.readInteger(kUserCfgSection, kHeight, 213);
    c.panArtEtiReportDruckerWidth = file.readInteger(kUserCfgSection, kWidth, 300);
    c.rgrpMehrfachdruckSort = file.readInteger(kUserCfgSection, kSort, 0);
    c.chkMehrfachdruckCollate = file.readBool(kUserCfgSection, kCollate, false);
    c.chkSeriendruckPause = file.readBool(kUserCfgSection, kPause, false);
    c.chkPromptBeforeAuftrEti = file.readBool(kUserCfgSection, kPrompt, false);
    c.chkAusPosMitNichtCaseArtikeln = file.readBool(kUserCfgSection, kNonCase, false);
    return c;
}

bool WriteUserChoices(const QString& fileName, const UserChoices& choices, QString* error)
{
    ProfileFile file(fileName);
    // Builds the message from the file name, the failing key and a cause from writeFailureReason,
    // then returns false so each caller can return it directly. With a null error pointer, only
    // false is reported.
    auto fail = [&](const QString& key) {
        if (error)
            *error = QCoreApplication::translate(
                         "tlp::UserCfg", "Die Datei %1 kann nicht geschrieben werden (Schlüssel %2).\n%3")
                         .arg(QDir::toNativeSeparators(file.fileName()), key,
                              writeFailureReason(file.fileName(), file.lastError()));
        return false;
    };
    for (const QString& key : RememberedChoiceKeys()) {
        const QString value = choices.memories.value(key);
        // Empty memories are skipped rather than written, so an entry already in the file stays as
        // it was.
        if (!value.isEmpty() && !file.writeString(kUserCfgSection, key, value))
            return fail(key);
    }
    if (!file.writeInteger(kUserCfgSection, kWidth, choices.panArtEtiReportDruckerWidth))
        return fail(kWidth);
    if (!file.writeInteger(kUserCfgSection, kSort, choices.rgrpMehrfachdruckSort))
        return fail(kSort);
    const std::pair<const QString*, bool> states[] = {
        {&kCollate, choices.chkMehrfachdruckCollate},
        {&kPause, choices.chkSeriendruckPause},
        {&kNonCase, choices.chkAusPosMitNichtCaseArtikeln},
        {&kPrompt, choices.chkPromptBeforeAuftrEti},
    };
    // Check states are written as the strings 1 and 0. The first failing key ends the write, and
    // the keys after it stay unwritten.
    for (const auto& [key, on] : states)
        if (!file.writeString(kUserCfgSection, *key, on ? QStringLiteral("1") : QStringLiteral("0")))
            return fail(*key);
    return true;
}

void ApplyUserChoices(TFrmMainTalomirLabelPrint& window, const UserChoices& c)
{
    const QStringList& keys = RememberedChoiceKeys();
    const QList<QLabel*> labels = window.rememberedLabels();
    // The window must supply at least as many labels as there are keys. Label i gets the memory of
    // key i, or an empty text when none is stored.
    for (int i = 0; i < keys.size(); ++i)
        labels.at(i)->setText(c.memories.value(keys.at(i)));
    window.setDruckerEtikettenHeight(c.lbxDruckerEtikettenHeight);
    window.setArtEtiReportDruckerWidth(c.panArtEtiReportDruckerWidth);
    // The page pointer is null when the page was not built, and its widgets are then left alone.
    if (const ArtikelPageWidgets& a = window.artikel; a.tsEtikettArtikel) {
        a.rgrpMehrfachdruckSort->setItemIndex(c.rgrpMehrfachdruckSort);
        a.chkMehrfachdruckCollate->setChecked(c.chkMehrfachdruckCollate);
        a.chkSeriendruckPause->setChecked(c.chkSeriendruckPause);
    }
    if (const AuftrEtiPageWidgets& o = window.auftrEti; o.tsAuftrEti) {
        o.chkPromptBeforeAuftrEti->setChecked(c.chkPromptBeforeAuftrEti);
        o.chkAusPosMitNichtCaseArtikeln->setChecked(c.chkAusPosMitNichtCaseArtikeln);
    }
}

UserChoices CollectUserChoices(const TFrmMainTalomirLabelPrint& window, const UserChoices& read)
{
    // Starting from the choices as read keeps the values of unbuilt pages; the labels then replace
    // every memory entry.
    UserChoices c = read;
    const QStringList& keys = RememberedChoiceKeys();
    const QList<QLabel*> labels = window.rememberedLabels();
    for (int i = 0; i < keys.size(); ++i)
        c.memories.insert(keys.at(i), labels.at(i)->text());
    c.lbxDruckerEtikettenHeight = window.druckerEtikettenHeight();
    c.panArtEtiReportDruckerWidth = window.artEtiReportDruckerWidth();
    if (const ArtikelPageWidgets& a = window.artikel; a.tsEtikettArtikel) {
        c.rgrpMehrfachdruckSort = a.rgrpMehrfachdruckSort->itemIndex();
        c.chkMehrfachdruckCollate = a.chkMehrfachdruckCollate->isChecked();
        c.chkSeriendruckPause = a.chkSeriendruckPause->isChecked();
    }
    if (const AuftrEtiPageWidgets& o = window.auftrEti; o.tsAuftrEti) {
        c.chkPromptBeforeAuftrEti = o.chkPromptBeforeAuftrEti->isChecked();
        c.chkAusPosMitNichtCaseArtikeln = o.chkAusPosMitNichtCaseArtikeln->isChecked();
    }
    return c;
}

QString ShortNameForFile(const QString& kurzname)
{
    QString name = kurzname;
    // Separators and the colon would let the name reach another folder or drive, so "a/b:c"
    // becomes "a_b_c".
    for (QChar& ch : name)
        if (ch == u'/' || ch == u'\\' || ch == u':')
            ch = u'_';
    // "." and ".." name folders, not users.
    if (!name.isEmpty() && name.count(u'.') == name.size())
        name.fill(u'_');
    // Names made only of dots become underscores of the same length, so ".." gives "__"; an empty
    // name stays empty.
    return name;
}

UserChoices ReadUserCfg(RunContext& ctx, TFrmMainTalomirLabelPrint& window)
{
    WaitCursor wait;
    const QString shortName = ShortNameForFile(ctx.strKurzname);
    EnsureFolder(ctx.strUserDir, false, false);
    // The file is named from the folder before it is extended. With short name ab, the file is
    // ab.CFG beside the new folder ab; swapping these two lines would put the file inside that
    // folder.
    ctx.strUserFile = nativePath(ctx.strUserDir + QStringLiteral("/") + shortName + QStringLiteral(".CFG"));
    ctx.strUserDir = nativePath(ctx.strUserDir + QStringLiteral("/") + shortName);
    EnsureFolder(ctx.strUserDir, false, false);
    // The choices as read are returned so that WriteUserCfg can fall back to them for pages the
    // window lacks.
    const UserChoices read = ReadUserChoices(ctx.strUserFile);
    ApplyUserChoices(window, read);
    return read;
}

bool WriteUserCfg(const RunContext& ctx, const TFrmMainTalomirLabelPrint& window, const UserChoices& read)
{
    // The creation ended before the file was named: nothing was read, nothing is written.
    if (ctx.strUserFile.isEmpty())
        return true;
    QString error;
    if (WriteUserChoices(ctx.strUserFile, CollectUserChoices(window, read), &error))
        return true;
    // The error names the file, the key and the cause. It is shown in an error box, and false
    // tells the caller that the write failed.
    messages().messageBox(error, MsgDlgType::Error, MsgDlgButton::OK, 0);
    return false;
}

} // namespace tlp
