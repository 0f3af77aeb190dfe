#include "app/UserCfg.h"

#include "app/MainWindow.h"
#include "app/RunContext.h"
#include "app/WidgetAccess.h"
#include "base/FileFunctions.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/ProfileFile.h"
#include "platform/WaitCursor.h"

#include <QDir>
#include <QWidget>

namespace tlp {

namespace {

const QString kHeight = QStringLiteral("lbxDruckerEtikettenHeight");
const QString kWidth = QStringLiteral("panArtEtiReportDrucker.Width");
const QString kSort = QStringLiteral("rgrpMehrfachdruckSort");
const QString kCollate = QStringLiteral("chkMehrfachdruckCollate");
const QString kPause = QStringLiteral("chkSeriendruckPause");
const QString kPrompt = QStringLiteral("chkPromptBeforeAuftrEti");
const QString kNonCase = QStringLiteral("chkAusPosMitNichtCaseArtikeln");

} // namespace

const QStringList& RememberedChoiceKeys()
{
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
    auto fail = [&](const QString& key) {
        if (error)
            *error = QStringLiteral("Die Datei %1 kann nicht geschrieben werden (Schlüssel %2).")
                         .arg(QDir::toNativeSeparators(file.fileName()), key);
        return false;
    };
    for (const QString& key : RememberedChoiceKeys()) {
        const QString value = choices.memories.value(key);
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
    for (const auto& [key, on] : states)
        if (!file.writeString(kUserCfgSection, *key, on ? QStringLiteral("1") : QStringLiteral("0")))
            return fail(*key);
    return true;
}

void ApplyUserChoices(QWidget* window, const UserChoices& c)
{
    for (const QString& key : RememberedChoiceKeys())
        setWidgetText(namedWidget(window, key), c.memories.value(key));
    if (auto* main = qobject_cast<TFrmMainTalomirLabelPrint*>(window)) {
        main->setDruckerEtikettenHeight(c.lbxDruckerEtikettenHeight);
        main->setArtEtiReportDruckerWidth(c.panArtEtiReportDruckerWidth);
    } else {
        setWidgetHeight(namedWidget(window, QStringLiteral("lbxDruckerEtiketten")),
                        c.lbxDruckerEtikettenHeight);
        setWidgetWidth(namedWidget(window, QStringLiteral("panArtEtiReportDrucker")),
                       c.panArtEtiReportDruckerWidth);
    }
    setWidgetItemIndex(namedWidget(window, kSort), c.rgrpMehrfachdruckSort);
    setWidgetChecked(namedWidget(window, kCollate), c.chkMehrfachdruckCollate);
    setWidgetChecked(namedWidget(window, kPause), c.chkSeriendruckPause);
    setWidgetChecked(namedWidget(window, kPrompt), c.chkPromptBeforeAuftrEti);
    setWidgetChecked(namedWidget(window, kNonCase), c.chkAusPosMitNichtCaseArtikeln);
}

UserChoices CollectUserChoices(const QWidget* window)
{
    UserChoices c;
    for (const QString& key : RememberedChoiceKeys())
        c.memories.insert(key, widgetText(namedWidget(window, key)));
    if (auto* main = qobject_cast<const TFrmMainTalomirLabelPrint*>(window)) {
        c.lbxDruckerEtikettenHeight = main->druckerEtikettenHeight();
        c.panArtEtiReportDruckerWidth = main->artEtiReportDruckerWidth();
    } else {
        if (const QWidget* list = namedWidget(window, QStringLiteral("lbxDruckerEtiketten")))
            c.lbxDruckerEtikettenHeight = list->height();
        if (const QWidget* panel = namedWidget(window, QStringLiteral("panArtEtiReportDrucker")))
            c.panArtEtiReportDruckerWidth = panel->width();
    }
    c.rgrpMehrfachdruckSort = widgetItemIndex(namedWidget(window, kSort));
    c.chkMehrfachdruckCollate = widgetChecked(namedWidget(window, kCollate));
    c.chkSeriendruckPause = widgetChecked(namedWidget(window, kPause));
    c.chkPromptBeforeAuftrEti = widgetChecked(namedWidget(window, kPrompt));
    c.chkAusPosMitNichtCaseArtikeln = widgetChecked(namedWidget(window, kNonCase));
    return c;
}

QString ShortNameForFile(const QString& kurzname)
{
    QString name = kurzname;
    for (QChar& ch : name)
        if (ch == u'/' || ch == u'\\' || ch == u':')
            ch = u'_';
    // "." and ".." name folders, not users.
    if (!name.isEmpty() && name.count(u'.') == name.size())
        name.fill(u'_');
    return name;
}

void ReadUserCfg(RunContext& ctx, QWidget* window)
{
    WaitCursor wait;
    const QString shortName = ShortNameForFile(ctx.strKurzname);
    EnsureFolder(ctx.strUserDir, false, false);
    ctx.strUserFile = nativePath(ctx.strUserDir + QStringLiteral("/") + shortName + QStringLiteral(".CFG"));
    ctx.strUserDir = nativePath(ctx.strUserDir + QStringLiteral("/") + shortName);
    EnsureFolder(ctx.strUserDir, false, false);
    ApplyUserChoices(window, ReadUserChoices(ctx.strUserFile));
}

bool WriteUserCfg(const RunContext& ctx, const QWidget* window)
{
    // The creation ended before the file was named: nothing was read, nothing is written.
    if (ctx.strUserFile.isEmpty())
        return true;
    QString error;
    if (WriteUserChoices(ctx.strUserFile, CollectUserChoices(window), &error))
        return true;
    messages().messageBox(error, MsgDlgType::Error, MsgDlgButton::OK, 0);
    return false;
}

} // namespace tlp
