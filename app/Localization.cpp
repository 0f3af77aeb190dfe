#include "app/Localization.h"

#include "platform/InstallPaths.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Resources of an object file in a static library are registered only when
// something refers to them.
static void initTranslationResources()
{
    Q_INIT_RESOURCE(translations);
}

namespace tlp {

namespace {

// Windows language codes, written upper case.
const QHash<QString, QString>& windowsCodes()
{
    static const QHash<QString, QString> table = {
        {"NTV", "de"},    {"DEU", "de_DE"}, {"DES", "de_CH"}, {"DEA", "de_AT"}, {"DEL", "de_LU"},
        {"DEC", "de_LI"}, {"ENU", "en_US"}, {"ENG", "en_GB"}, {"ENA", "en_AU"}, {"ENC", "en_CA"},
        {"ENZ", "en_NZ"}, {"ENI", "en_IE"}, {"FRA", "fr_FR"}, {"FRB", "fr_BE"}, {"FRC", "fr_CA"},
        {"FRS", "fr_CH"}, {"FRL", "fr_LU"}, {"ITA", "it_IT"}, {"ITS", "it_CH"}, {"NLD", "nl_NL"},
        {"NLB", "nl_BE"}, {"PLK", "pl_PL"},
    };
    return table;
}

// ISO 639-2 codes (bibliographic and terminology forms), written lower case.
const QHash<QString, QString>& isoCodes()
{
    static const QHash<QString, QString> table = {
        {"deu", "de"}, {"ger", "de"}, {"eng", "en"}, {"fra", "fr"}, {"fre", "fr"},
        {"ita", "it"}, {"nld", "nl"}, {"dut", "nl"}, {"pol", "pl"},
    };
    return table;
}

} // namespace

QString LocaleNameForLanguageCode(const QString& code)
{
    const QString c = code.trimmed();
    // "ENG" and "ITA" exist in both lists: the case tells which is meant.
    if (c == c.toLower() && isoCodes().contains(c))
        return isoCodes().value(c);
    if (const QString w = windowsCodes().value(c.toUpper()); !w.isEmpty())
        return w;
    return isoCodes().value(c.toLower());
}

bool IsNativeLanguageCode(const QString& code)
{
    return LocaleNameForLanguageCode(code).startsWith(QLatin1String("de"));
}

Localizer& Localizer::instance()
{
    static Localizer localizer;
    return localizer;
}

bool Localizer::initialise()
{
    // Translations are looked up when switching; nothing can fail here
    // beyond a missing application object.
    m_initialised = QCoreApplication::instance() != nullptr;
    initTranslationResources();
    // The interface is German: its plural forms and Qt's own texts
    // (standard buttons) too.
    if (m_initialised && !m_qt && !m_app && m_current.isEmpty())
        installGerman();
    return m_initialised;
}

void Localizer::installGerman()
{
    removeTranslators();
    m_app = loadAppTranslator(QLocale(QStringLiteral("de_DE")));
    if (m_app)
        QCoreApplication::installTranslator(m_app);
    installQtTranslator(QLocale(QStringLiteral("de_DE")));
}

QTranslator* Localizer::loadAppTranslator(const QLocale& locale)
{
    auto* app = new QTranslator;
    for (const QString& folder : translationFolders())
        if (app->load(locale, QStringLiteral("talomir"), QStringLiteral("_"), folder))
            return app;
    delete app;
    return nullptr;
}

void Localizer::installQtTranslator(const QLocale& locale)
{
    auto* qt = new QTranslator;
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        m_qt = qt;
        QCoreApplication::installTranslator(m_qt);
    } else {
        delete qt;
    }
}

QStringList Localizer::translationFolders()
{
    return tlp::translationFolders();
}

void Localizer::removeTranslators()
{
    for (QTranslator** t : {&m_app, &m_qt}) {
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete *t;
            *t = nullptr;
        }
    }
    m_current.clear();
}

bool Localizer::SwitchToExt(const QString& code)
{
    const QString name = LocaleNameForLanguageCode(code);
    if (name.isEmpty())
        return false;
    if (IsNativeLanguageCode(code)) {
        if (m_current.isEmpty() && (m_qt || m_app))
            return true; // already German
        installGerman();
        return true;
    }
    // The language may have been switched before the window was built; the
    // start-up's own switch then finds it active.
    if (name == m_current && m_app)
        return true;
    const QLocale locale(name);
    QTranslator* app = loadAppTranslator(locale);
    if (!app)
        return false;
    removeTranslators();
    m_app = app;
    QCoreApplication::installTranslator(m_app);
    // Qt's own texts (standard buttons) follow when their translation is there.
    installQtTranslator(locale);
    m_current = name;
    return true;
}

} // namespace tlp
