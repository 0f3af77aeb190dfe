/*
 * Installs the program's translation for the system locale, taking the first of
 * translationFolders() that has one, and then Qt's own translation when one exists.
 */
#include "platform/DesktopLanguage.h"

#include "platform/InstallPaths.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tlp {

bool installDesktopLanguage(QCoreApplication& app)
{
    // German is the source language of the texts, so nothing is loaded for it.
    const QLocale locale;
    if (locale.language() == QLocale::German)
        return false;
    auto* own = new QTranslator(&app);
    bool loaded = false;
    for (const QString& folder : translationFolders())
        if ((loaded = own->load(locale, QStringLiteral("talomir"), QStringLiteral("_"), folder)))
            break;
    if (!loaded) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    // Qt's texts are optional: without them the program's translation stays installed and the
    // result is still true.
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

} // namespace tlp
