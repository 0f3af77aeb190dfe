#include "app/Localization.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tlp;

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
    EXPECT_TRUE(IsNativeLanguageCode("NTV"));
    EXPECT_TRUE(IsNativeLanguageCode("ger"));
    EXPECT_FALSE(IsNativeLanguageCode("ENU"));
    EXPECT_FALSE(IsNativeLanguageCode("???"));
}

TEST(AppLocalization, SwitchLoadsTheTranslationOrLeavesTheInterface)
{
    Localizer& localizer = Localizer::instance();
    ASSERT_TRUE(localizer.initialise());

    // An unknown code is ignored, nothing installed. (The embedded catalogues
    // now hold translations, so a known code no longer lacks its file.)
    EXPECT_FALSE(localizer.SwitchToExt("XYZ"));
    EXPECT_EQ(localizer.currentLocaleName(), "");
    EXPECT_EQ(QCoreApplication::translate("TFrmMainTalomirLabelPrint", "Beenden"), "Beenden");

    // A translation file beside the program is found by the locale's fallbacks
    // (talomir_en.qm serves en_US). The smallest valid .qm: magic number only.
    const QString qm = QCoreApplication::applicationDirPath() + "/i18n/talomir_en.qm";
    QDir().mkpath(QFileInfo(qm).absolutePath());
    {
        QFile f(qm);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const unsigned char magic[] = {0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                                       0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD};
        f.write(reinterpret_cast<const char*>(magic), sizeof magic);
    }
    EXPECT_TRUE(localizer.SwitchToExt("ENU"));
    EXPECT_EQ(localizer.currentLocaleName(), "en_US");
    // Back to the native interface.
    EXPECT_TRUE(localizer.SwitchToExt("NTV"));
    EXPECT_EQ(localizer.currentLocaleName(), "");
    QFile::remove(qm);
}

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
