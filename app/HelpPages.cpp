#include "app/HelpPages.h"

#include "app/Localization.h"
#include "app/MainWindow.h"
#include "platform/System.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QToolButton>

// Resources of an object file in a static library are registered only when
// something refers to them.
static void initHelpResources()
{
    Q_INIT_RESOURCE(help);
}

namespace tlp {

namespace {

const QString kOverview = QStringLiteral("index");

// Writes `bytes` unless the file already holds them.
bool writeIfChanged(const QString& path, const QByteArray& bytes)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    existing.close();
    QFile out(path);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
}

QString helpFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty())
        base = QDir::tempPath() + QStringLiteral("/talomir-label-print");
    return base + QStringLiteral("/hilfe");
}

} // namespace

QString WikiTopicForPage(const QString& pageName)
{
    if (pageName == QLatin1String("tsEtikettArtikel"))
        return help::kArtikel;
    if (pageName == QLatin1String("tsQRCode") || pageName == QLatin1String("tsQRCodeConfig"))
        return help::kCloud;
    if (pageName == QLatin1String("tsAdrEtikett"))
        return help::kAdressen;
    return {};
}

QString ShippedTopicForPage(const QString& pageName)
{
    if (pageName == QLatin1String("tsTypenschilder") || pageName == QLatin1String("tsAuftrEti"))
        return help::kTypenschilderAuftraege;
    return WikiTopicForPage(pageName);
}

QString ShippedHelpFile(const QString& topic)
{
    return ShippedHelpFile(topic, HelpLanguage());
}

QString HelpLanguage()
{
    return Localizer::instance().currentLocaleName().section(QLatin1Char('_'), 0, 0);
}

QString ShippedHelpFile(const QString& topic, const QString& language)
{
    initHelpResources();
    // Each language's pages sit in a folder of their own (German at the top),
    // so the links between them stay within the language.
    QString sub;
    if (!language.isEmpty() && QDir(QStringLiteral(":/hilfe/") + language).exists())
        sub = QLatin1Char('/') + language;
    const QDir source(QStringLiteral(":/hilfe") + sub);
    const QString folder = helpFolder() + sub;
    if (!QDir().mkpath(folder))
        return {};
    for (const QString& name : source.entryList(QDir::Files)) {
        QFile page(source.filePath(name));
        if (!page.open(QIODevice::ReadOnly) ||
            !writeIfChanged(folder + QLatin1Char('/') + name, page.readAll()))
            return {};
    }
    const QString wanted = topic.isEmpty() ? kOverview : topic;
    const QString name = source.exists(wanted + QStringLiteral(".html")) ? wanted : kOverview;
    return folder + QLatin1Char('/') + name + QStringLiteral(".html");
}

void ShowTalomirWiki(const QString& sTitel, const QString& wikiUrl)
{
    if (wikiUrl.trimmed().isEmpty()) {
        const QString file = ShippedHelpFile(sTitel);
        if (!file.isEmpty())
            systemServices().openDocument(file);
        return;
    }
    QString address = wikiUrl.trimmed();
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    if (!sTitel.isEmpty())
        address += QStringLiteral("/index.php?title=") + sTitel;
    systemServices().openDocument(address);
}

void ShowHelpForPage(const QString& pageName, const QString& wikiUrl)
{
    const QString wikiTopic = WikiTopicForPage(pageName);
    if (!wikiUrl.trimmed().isEmpty() && !wikiTopic.isEmpty()) {
        ShowTalomirWiki(wikiTopic, wikiUrl);
        return;
    }
    // Pages the wiki has no topic for, and every page without a wiki address.
    const QString topic = ShippedTopicForPage(pageName);
    if (!topic.isEmpty())
        ShowTalomirWiki(topic, QString());
}

void ConnectHelpButtons(TFrmMainTalomirLabelPrint& window)
{
    for (QToolButton* button : window.helpButtons()) {
        QObject::connect(button, &QToolButton::clicked, &window, [&window] {
            const QWidget* page = window.currentPage();
            ShowHelpForPage(page ? page->objectName() : QString(), window.ctx.sWikiUrl);
        });
    }
}

} // namespace tlp
