// The help buttons of every page, through the shell's open action: the wiki
// page of the topic when a wiki address is set, else the shipped pages.

#include "app/HelpPages.h"
#include "app/Localization.h"
#include "app/MainWindow.h"
#include "platform/System.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tlp;

namespace {

// Each test gets a fresh window whose help buttons are connected in SetUp. QStandardPaths runs in
// test mode until TearDown. Member order matters: system is declared before guard, so it exists
// when the guard is built from it. The guard installs system, whose opened list records every
// address or file the code asks to open.
class HelpPagesTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ConnectHelpButtons(window);
    }
    void TearDown() override { QStandardPaths::setTestModeEnabled(false); }

    struct PageButton
    {
        const char* page;
        QWidget* widget;
        QToolButton* button;
        // An empty wikiTopic makes the button open the shipped page even when a wiki address is
        // set.
        QString wikiTopic; // empty: the wiki has none
        QString shippedTopic;
    };
    QList<PageButton> pages()
    {
        TFrmMainTalomirLabelPrint& w = window;
        // The nameplate page and the order label page share this one shipped topic.
        const QString kTypen = "Etikettendruck_Typenschilder_und_Auftraege";
        return {
            {"tsEtikettArtikel", w.artikel.tsEtikettArtikel, w.artikel.btnExportArtikelHelp,
             "Etikettendruck_Allgemeines", "Etikettendruck_Allgemeines"},
            {"tsQRCode", w.qr.tsQRCode, w.qr.LMDSpeedButton10, "Artikeldokumente_in_der_Cloud",
             "Artikeldokumente_in_der_Cloud"},
            {"tsQRCodeConfig", w.qrConfig.tsQRCodeConfig, w.qrConfig.btnQRConfigHelp,
             "Artikeldokumente_in_der_Cloud", "Artikeldokumente_in_der_Cloud"},
            {"tsAdrEtikett", w.adrEtikett.tsAdrEtikett, w.adrEtikett.LMDSpeedButton14,
             "Etikettendruck_Adress-Etiketten", "Etikettendruck_Adress-Etiketten"},
            {"tsTypenschilder", w.typenschilder.tsTypenschilder, w.typenschilder.LMDSpeedButton4, "", kTypen},
            {"tsAuftrEti", w.auftrEti.tsAuftrEti, w.auftrEti.LMDSpeedButton3, "", kTypen},
        };
    }

    TFrmMainTalomirLabelPrint window;
    TestSystemServices system;
    SystemServicesGuard guard{system};
};

// A shipped page: HTML of its topic in `language`, whose links lead to pages
// that are there.
void expectShippedPage(const QString& file, const QString& topic, const QString& language = "de")
{
    // German pages sit directly in /hilfe/, other languages in a subfolder. For "en" the file must
    // end with "/hilfe/en/<topic>.html".
    const QString folder = language == "de" ? QString("/hilfe/") : "/hilfe/" + language + "/";
    ASSERT_TRUE(file.endsWith(folder + topic + ".html")) << file.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    const QString html = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(html.contains("<html lang=\"" + language + "\">")) << file.toStdString();
    EXPECT_TRUE(html.contains("<meta charset=\"utf-8\">"));
    EXPECT_TRUE(html.contains("<h1>"));
    // Compiled once. Each href is resolved relative to the page's own folder, and the target must
    // exist.
    static const QRegularExpression link("href=\"([^\"]+)\"");
    for (auto it = link.globalMatch(html); it.hasNext();) {
        const QString target = QFileInfo(file).absolutePath() + "/" + it.next().captured(1);
        EXPECT_TRUE(QFileInfo::exists(target)) << topic.toStdString() << " -> " << target.toStdString();
    }
}

TEST_F(HelpPagesTest, EachHelpButtonOpensTheTopicOfItsPageInTheWiki)
{
    // The base has no trailing slash, and the expected address adds "/index.php?title=" and the
    // topic.
    window.ctx.sWikiUrl = "https://wiki.example.de/talomir";
    for (const PageButton& p : pages()) {
        // Cleared before each page, so a size of 1 proves exactly one open per click.
        system.opened.clear();
        window.showPage(p.widget);
        ASSERT_EQ(window.currentPage(), p.widget) << p.page;
        p.button->click();
        ASSERT_EQ(system.opened.size(), 1) << p.page;
        if (!p.wikiTopic.isEmpty())
            EXPECT_EQ(system.opened[0], "https://wiki.example.de/talomir/index.php?title=" + p.wikiTopic)
                << p.page;
        else
            expectShippedPage(system.opened[0], p.shippedTopic);
    }
}

TEST_F(HelpPagesTest, WithoutAWikiEachHelpButtonOpensTheShippedPage)
{
    window.ctx.sWikiUrl.clear();
    for (const PageButton& p : pages()) {
        system.opened.clear();
        window.showPage(p.widget);
        p.button->click();
        ASSERT_EQ(system.opened.size(), 1) << p.page;
        expectShippedPage(system.opened[0], p.shippedTopic);
    }
}

TEST_F(HelpPagesTest, TheMenuPageHasNoHelp)
{
    // Neither the menu page nor an empty page name opens anything, with or without a wiki address.
    for (const QString& wiki : {QString(), QString("https://wiki.example.de")}) {
        ShowHelpForPage("tsMenu", wiki);
        ShowHelpForPage(QString(), wiki);
    }
    EXPECT_TRUE(system.opened.isEmpty());
}

TEST_F(HelpPagesTest, WikiAddresses)
{
    const struct
    {
        QString title, base, expected;
    } cases[] = {
        {"Etikettendruck_Allgemeines", "https://wiki.example.de",
         "https://wiki.example.de/index.php?title=Etikettendruck_Allgemeines"},
        {"Etikettendruck_Allgemeines", "https://wiki.example.de/",
         "https://wiki.example.de/index.php?title=Etikettendruck_Allgemeines"},
        {"", "https://wiki.example.de", "https://wiki.example.de"},
        // The title goes in as it is.
        {"A B&c", "http://w", "http://w/index.php?title=A B&c"},
    };
    for (const auto& c : cases) {
        system.opened.clear();
        ShowTalomirWiki(c.title, c.base);
        ASSERT_EQ(system.opened.size(), 1);
        EXPECT_EQ(system.opened[0], c.expected);
    }
    // Without a wiki address: the overview for no or an unknown topic.
    system.opened.clear();
    // Without a wiki, both an empty and an unknown topic fall back to the shipped index page.
    ShowTalomirWiki("", "");
    ShowTalomirWiki("Gibt_es_nicht", "");
    ASSERT_EQ(system.opened.size(), 2);
    expectShippedPage(system.opened[0], "index");
    expectShippedPage(system.opened[1], "index");
}

TEST_F(HelpPagesTest, ShippedPagesFollowTheInterfaceLanguage)
{
    const struct
    {
        const char* code;
        const char* language;
    } cases[] = {{"ENU", "en"}, {"ENG", "en"}, {"FRA", "fr"}, {"ITA", "it"},
                 {"NLD", "nl"}, {"PLK", "pl"}, {"NTV", "de"}};
    // The Localizer is one shared instance, so the language switched here outlives this test; the
    // last line switches back to "NTV", which gives German pages.
    Localizer& localizer = Localizer::instance();
    ASSERT_TRUE(localizer.initialise());
    window.ctx.sWikiUrl.clear();
    for (const auto& c : cases) {
        ASSERT_TRUE(localizer.SwitchToExt(c.code)) << c.code;
        for (const PageButton& p : pages()) {
            system.opened.clear();
            window.showPage(p.widget);
            p.button->click();
            ASSERT_EQ(system.opened.size(), 1) << c.code << " " << p.page;
            expectShippedPage(system.opened[0], p.shippedTopic, c.language);
        }
    }
    // A language without pages of its own gets the German ones.
    expectShippedPage(ShippedHelpFile("Etikettendruck_Adress-Etiketten", "es"),
                      "Etikettendruck_Adress-Etiketten");
    // The wiki has German topics only: its address does not change.
    window.ctx.sWikiUrl = "https://wiki.example.de";
    // Even under "ENU", the wiki address keeps the German topic.
    ASSERT_TRUE(localizer.SwitchToExt("ENU"));
    system.opened.clear();
    window.showPage(window.artikel.tsEtikettArtikel);
    window.artikel.btnExportArtikelHelp->click();
    ASSERT_EQ(system.opened.size(), 1);
    EXPECT_EQ(system.opened[0], "https://wiki.example.de/index.php?title=Etikettendruck_Allgemeines");
    ASSERT_TRUE(localizer.SwitchToExt("NTV"));
}

} // namespace
