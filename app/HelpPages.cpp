#include "app/HelpPages.h"

#include "app/Localization.h"
#include "app/MainWindow.h"
#include "platform/InstallPaths.h"
#include "platform/System.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    return ShippedHelpFile(topic, language, installedDataFolder());
}

QString ShippedHelpFile(const QString& topic, const QString& language, const QString& dataFolder)
{
    // Each language's pages sit in a folder of their own (German at the top),
    // so the links between them stay within the language.
    auto languageFolder = [&language](const QString& root) -> QString {
        return !language.isEmpty() && QDir(root + QLatin1Char('/') + language).exists()
                   ? QLatin1Char('/') + language
                   : QString();
    };
    auto pageName = [&topic](const QDir& pages) -> QString {
        const QString wanted = topic.isEmpty() ? kOverview : topic;
        const QString name = pages.exists(wanted + QStringLiteral(".html")) ? wanted : kOverview;
        return name + QStringLiteral(".html");
    };

    // Installed, the pages are opened where they lie; each language folder
    // has its stylesheet there.
    const QString installed = dataFolder.isEmpty() ? QString() : dataFolder + QStringLiteral("/hilfe");
    if (!installed.isEmpty() && QFileInfo::exists(installed + QStringLiteral("/index.html"))) {
        const QDir pages(installed + languageFolder(installed));
        return pages.filePath(pageName(pages));
    }

    // Otherwise the pages built into the program are written to the user's
    // cache folder first.
    initHelpResources();
    const QString sub = languageFolder(QStringLiteral(":/hilfe"));
    const QDir source(QStringLiteral(":/hilfe") + sub);
    const QString folder = helpFolder() + sub;
    if (!QDir().mkpath(folder))
        return {};
    QStringList files;
    for (const QString& name : source.entryList(QDir::Files))
        files << source.filePath(name);
    // One stylesheet serves every language: each folder gets its copy.
    if (!sub.isEmpty())
        files << QStringLiteral(":/hilfe/hilfe.css");
    for (const QString& path : files) {
        QFile page(path);
        if (!page.open(QIODevice::ReadOnly) ||
            !writeIfChanged(folder + QLatin1Char('/') + QFileInfo(path).fileName(), page.readAll()))
            return {};
    }
    return folder + QLatin1Char('/') + pageName(source);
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
