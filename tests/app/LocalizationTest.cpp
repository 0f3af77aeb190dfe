/*
 * Tests the Localizer, which maps three-letter language codes to Qt locale names and loads the
 * translation catalogues that are built into the resources. Localizer is a single shared instance:
 * each test calls initialise on it, and a test that switches language switches back to NTV, the
 * native German interface, so the next test starts from German. Translations are checked through
 * QCoreApplication::translate, both for the program's own contexts and for Qt's QPlatformTheme
 * button texts. The last test checks that SwitchLanguageFromCommandLine takes effect before a main
 * window is built.
 */
#include "app/Localization.h"
#include "app/MainWindow.h"
#include "app/StartUp.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tlp;

// The mapping depends on case. Upper-case Windows codes give a language with a country (DEU gives
// de_DE), and lower-case ISO codes give only the language (deu gives de). A few forms such as FRE
// and POL give only the language as well. Unknown, empty and two-letter codes give an empty name.
TEST(AppLocalization, CodesMapToLocaleNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"NTV", "de"},    {"ntv", "de"},    {"DEU", "de_DE"}, {"deu", "de"},    {"ger", "de"},
        {"ENU", "en_US"}, {"ENG", "en_GB"}, {"eng", "en"},    {"Eng", "en_GB"}, {"FRA", "fr_FR"},
        {"fra", "fr"},    {"fre", "fr"},    {"FRE", "fr"},    {"ITA", "it_IT"}, {"ita", "it"},
        {"NLD", "nl_NL"}, {"nld", "nl"},    {"dut", "nl"},    {"PLK", "pl_PL"}, {"pol", "pl"},
        {"POL", "pl"},    {"XYZ", ""},      {"", ""},         {"EN", ""},
    };
    for (const auto& [code, locale] : cases)
        EXPECT_EQ(LocaleNameForLanguageCode(code), locale) << code;
    // NTV and the German ISO codes count as native, so no catalogue is loaded for them.
    EXPECT_TRUE(IsNativeLanguageCode("NTV"));
    EXPECT_TRUE(IsNativeLanguageCode("ger"));
    EXPECT_FALSE(IsNativeLanguageCode("ENU"));
    EXPECT_FALSE(IsNativeLanguageCode("???"));
}

// For each supported Windows code, checks the locale name, one text from the main window, one
// start-up message and one Qt button, each in that language.
TEST(AppLocalization, EmbeddedCataloguesLoadByTheWindowsCode)
{
    Localizer& localizer = Localizer::instance();
    // initialise must succeed before SwitchToExt is used. An empty currentLocaleName means that
    // the native German texts are active.
    ASSERT_TRUE(localizer.initialise());
    auto tr = [](const char* context, const char* text) {
        return QCoreApplication::translate(context, text);
    };

    // An unknown code is ignored: the interface stays German.
    EXPECT_FALSE(localizer.SwitchToExt("XYZ"));
    EXPECT_EQ(localizer.currentLocaleName(), "");
    EXPECT_EQ(tr("tlp::TFrmMainTalomirLabelPrint", "Beenden"), "Beenden");

    // Each language: the program's texts and Qt's own buttons.
    const struct
    {
        const char* code;
        const char* locale;
        const char* exit;
        const char* loginFailed;
        const char* cancel;
    } cases[] = {
        {"ENU", "en_US", "Exit", "Login failed: the user name or password is incorrect.", "Cancel"},
        {"FRA", "fr_FR", "Quitter", "Échec de la connexion : nom d'utilisateur ou mot de passe incorrect.",
         "Annuler"},
        {"ITA", "it_IT", "Esci", "Accesso non riuscito: nome utente o password errati.", "Annulla"},
        {"NLD", "nl_NL", "Afsluiten", "Aanmelden mislukt: gebruikersnaam of wachtwoord is onjuist.",
         "Annuleren"},
        {"PLK", "pl_PL", "Zakończ", "Logowanie nie powiodło się: nieprawidłowa nazwa użytkownika lub hasło.",
         "Anuluj"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(localizer.SwitchToExt(c.code)) << c.code;
        EXPECT_EQ(localizer.currentLocaleName(), c.locale);
        EXPECT_EQ(tr("tlp::TFrmMainTalomirLabelPrint", "Beenden"), QString::fromUtf8(c.exit)) << c.code;
        EXPECT_EQ(tr("tlp::StartUp", "Anmeldung fehlgeschlagen: Benutzer oder Passwort ist falsch."),
                  QString::fromUtf8(c.loginFailed))
            << c.code;
        // Qt's own catalogue is loaded with the program's catalogue, so standard buttons change
        // language too.
        EXPECT_EQ(tr("QPlatformTheme", "Cancel"), c.cancel) << c.code;
        // The same language again keeps what is loaded.
        EXPECT_TRUE(localizer.SwitchToExt(c.code)) << c.code;
        EXPECT_EQ(tr("tlp::TFrmMainTalomirLabelPrint", "Beenden"), QString::fromUtf8(c.exit)) << c.code;
    }

    // An unknown code leaves the language that is active.
    EXPECT_FALSE(localizer.SwitchToExt("XYZ"));
    // After the loop the last case, PLK, is still active, because the failed switch to XYZ changes
    // nothing.
    EXPECT_EQ(localizer.currentLocaleName(), "pl_PL");

    // Back to the native interface.
    EXPECT_TRUE(localizer.SwitchToExt("NTV"));
    EXPECT_EQ(localizer.currentLocaleName(), "");
    EXPECT_EQ(tr("tlp::TFrmMainTalomirLabelPrint", "Beenden"), "Beenden");
    EXPECT_EQ(tr("QPlatformTheme", "Cancel"), "Abbrechen");
}

// Catalogues are searched first in the :/i18n resource folder, then beside the executable, then in
// its i18n subfolder.
TEST(AppLocalization, TranslationsAreLookedUpInTheResourcesFirst)
{
    ASSERT_TRUE(Localizer::instance().initialise());
    const QString dir = QCoreApplication::applicationDirPath();
    EXPECT_EQ(Localizer::translationFolders(), QStringList({":/i18n", dir, dir + "/i18n"}));
    // A catalogue must exist in the resources for each of the five languages.
    for (const char* lang : {"en", "fr", "it", "nl", "pl"})
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/talomir_%1.qm").arg(lang))) << lang;
}

// Even in the native interface a German catalogue for Qt is loaded, so Qt's English button texts
// such as &Yes appear as &Ja.
TEST(AppLocalization, QtsOwnButtonsSpeakGerman)
{
    Localizer& localizer = Localizer::instance();
    ASSERT_TRUE(localizer.initialise());
    ASSERT_TRUE(localizer.SwitchToExt("NTV"));
    const struct
    {
        const char* english;
        const char* german;
    } buttons[] = {{"Save", "Speichern"}, {"Cancel", "Abbrechen"}, {"&Yes", "&Ja"}, {"&No", "&Nein"}};
    for (const auto& b : buttons)
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", b.english), b.german) << b.english;
}

// SwitchLanguageFromCommandLine reads /LNG= with its first three letters and ignores case, as
// /lng=plk shows. The window built afterwards shows its close button in that language.
TEST(AppLocalization, TheCommandLineLanguageIsActiveBeforeTheWindowIsBuilt)
{
    const struct
    {
        QStringList args;
        const char* exit;
    } cases[] = {
        {{"/K=c:\\x\\vantor", "/LNG=ENU", "/ARTETI"}, "Exit"},
        {{"/lng=plk"}, "Zakończ"},
        {{"/LNG=FRANCAIS"}, "Quitter"}, // the first three letters count
        {{"/LNG=XYZ"}, "Beenden"},
        {{"/LNG=NTV"}, "Beenden"},
    };
    for (const auto& c : cases) {
        // The switch runs before the window is constructed, which is why the button text is
        // already translated.
        SwitchLanguageFromCommandLine(c.args);
        TFrmMainTalomirLabelPrint window;
        EXPECT_EQ(window.btnClose->text(), QString::fromUtf8(c.exit)) << c.args.join(' ').toStdString();
        // Switching back to NTV after each case gives every case the same starting language.
        Localizer::instance().SwitchToExt("NTV");
    }
}
