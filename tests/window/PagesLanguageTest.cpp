// The pages in another language: every caption, hint, group title and tab
// text the page builders set is translated when the window is built after
// the switch, and the choices the logic reads by index stay where they were.

#include "app/Localization.h"
#include "app/MainWindow.h"
#include "ui/RadioGroup.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>

using tlp::Localizer;
using tlp::TFrmMainTalomirLabelPrint;

namespace {

// Texts that are the same in English or are names of protocol choices.
const QSet<QString> kSameInEnglish = {
    QStringLiteral("Designer..."), QStringLiteral("TLS:"), QStringLiteral("Port:"), QStringLiteral("Server"),
    QStringLiteral("Name:"), QStringLiteral("TALOMIR Label-Print"), QStringLiteral("0"),
    // protocol choices of the cloud server
    QStringLiteral("NoTLSSupport"), QStringLiteral("UseExplicitTLS (STARTLS)"),
    QStringLiteral("UseImplicitTLS"), QStringLiteral("UseRequireTLS"), QStringLiteral("sslvSSLv2"),
    QStringLiteral("sslvSSLv23"), QStringLiteral("sslvSSLv3"), QStringLiteral("sslvTLSv1"),
    QStringLiteral("sslvTLSv1_1"), QStringLiteral("sslvTLSv1_2"), QStringLiteral("Auto"),
    QStringLiteral("AuthSSL"), QStringLiteral("AuthTLS"), QStringLiteral("AuthTLSC"),
    QStringLiteral("AuthTLSP")};

// Every shown text of the widgets of the pages, in the order they were built.
QStringList pageTexts(TFrmMainTalomirLabelPrint& w)
{
    // Each entry reads "objectName/kind=text", where kind is tab, text, title, placeholder or
    // hint. Both windows must yield their entries in the same order, because the test pairs them
    // by index.
    QStringList out;
    // Every entry carries the widget's object name and kind, so a failing comparison shows which
    // widget and which property kept its German text.
    auto add = [&out](const QWidget* widget, const char* what, const QString& text) {
        out << widget->objectName() + QLatin1Char('/') + QLatin1String(what) + QLatin1Char('=') + text;
    };
    // The tab caption of each main page is recorded under the object name of the page's root
    // widget, ahead of that page's children.
    for (int page = 0; page < w.PageControlMain->count(); ++page) {
        QWidget* root = w.PageControlMain->widget(page);
        add(root, "tab", w.PageControlMain->tabText(page));
        // findChildren searches the whole subtree of the page, so nested group boxes and inner tab
        // widgets are included. Their order follows the object tree, which is the same for two
        // windows built the same way.
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        for (QWidget* widget : widgets) {
            // Only the first matching class adds a text. A label gives its text, any button its
            // caption, a group box its title and a line edit its placeholder. An inner tab widget
            // adds one entry per tab.
            if (auto* label = qobject_cast<QLabel*>(widget))
                add(widget, "text", label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                add(widget, "text", button->text());
            else if (auto* group = qobject_cast<QGroupBox*>(widget))
                add(widget, "title", group->title());
            else if (auto* edit = qobject_cast<QLineEdit*>(widget))
                add(widget, "placeholder", edit->placeholderText());
            else if (auto* tabs = qobject_cast<QTabWidget*>(widget))
                for (int i = 0; i < tabs->count(); ++i)
                    add(widget, "tab", tabs->tabText(i));
            // Every widget adds a hint entry, even with an empty tooltip; the comparison skips
            // empty texts, so these cost nothing.
            add(widget, "hint", widget->toolTip());
        }
    }
    return out;
}

class PagesLanguageTest : public ::testing::Test
{
  protected:
    // Every test needs the translations loaded; without them no switch to another language could
    // succeed.
    void SetUp() override { ASSERT_TRUE(Localizer::instance().initialise()); }
    // Going back to NTV after each test means the next test starts in the same language whatever
    // this one switched to.
    void TearDown() override { Localizer::instance().SwitchToExt(QStringLiteral("NTV")); }
};

TEST_F(PagesLanguageTest, EveryTextOfThePagesIsTranslated)
{
    // The German window lives only inside the block, so it is destroyed before the switch and only
    // the English window exists afterwards.
    ASSERT_TRUE(Localizer::instance().SwitchToExt(QStringLiteral("NTV")));
    QStringList german;
    {
        TFrmMainTalomirLabelPrint w;
        german = pageTexts(w);
    }
    // The page builders set their texts when the window is built, so the second window must be
    // constructed after the switch.
    ASSERT_TRUE(Localizer::instance().SwitchToExt(QStringLiteral("ENU")));
    TFrmMainTalomirLabelPrint w;
    const QStringList english = pageTexts(w);
    // Different counts would mean the two builds created different widgets, and pairing the
    // entries by index would compare unrelated texts.
    ASSERT_EQ(german.size(), english.size());
    int compared = 0;
    for (int i = 0; i < german.size(); ++i) {
        // The text is the part after the first '='. Empty texts and those listed in kSameInEnglish
        // are skipped, since they would rightly match.
        const QString text = german[i].section(QLatin1Char('='), 1);
        if (text.isEmpty() || kSameInEnglish.contains(text))
            continue;
        ++compared;
        // Converting to std::string lets the failure message print both entries with their widget
        // names.
        EXPECT_NE(english[i].toStdString(), german[i].toStdString()) << "left in German";
    }
    // More than 200 compared texts keeps the test from passing when the pages yield almost no
    // texts.
    EXPECT_GT(compared, 200);

    // Texts that were once built before the switch, and a few spot checks.
    EXPECT_EQ(w.artikel.btnDruckStartEtikett->toolTip(), QStringLiteral("Print"));
    // These checks read the English window w, which is still alive here, and compare exact
    // captions rather than mere difference from German.
    EXPECT_EQ(w.artikel.btnEditReport->toolTip(),
              QStringLiteral("Open the designer to edit the selected template"));
    EXPECT_EQ(w.artikel.btnExportArtikelHelp->toolTip(), QStringLiteral("Help"));
    EXPECT_EQ(w.artikel.labEtikettenCaption->text(), QStringLiteral("Article labels"));
    // Index 2 is the third tab of the article label pages.
    EXPECT_EQ(w.artikel.PageControlArtikelEtiketten->tabText(2), QStringLiteral("Range print"));
    EXPECT_EQ(w.auftrEti.LMDPageControl1->tabText(1), QStringLiteral("Cases"));
}

TEST_F(PagesLanguageTest, ChoicesKeepTheirIndexWithTranslatedCaptions)
{
    // Only the English window is built here; the captions change but the indexes the logic reads
    // must not.
    ASSERT_TRUE(Localizer::instance().SwitchToExt(QStringLiteral("ENU")));
    TFrmMainTalomirLabelPrint w;
    tlp::RadioGroup* druckart = w.artikel.rgrpDruckartEtikett;
    EXPECT_EQ(druckart->itemText(0), QStringLiteral("All items"));
    EXPECT_EQ(druckart->itemText(1), QStringLiteral("This item only"));
    // The second choice is the preselected one. Clicking the first button must move the index to
    // 0, so the translated captions do not disturb the mapping from button to index.
    EXPECT_EQ(druckart->itemIndex(), 1);
    druckart->button(0)->click();
    EXPECT_EQ(druckart->itemIndex(), 0);

    tlp::RadioGroup* sort = w.artikel.rgrpMehrfachdruckSort;
    EXPECT_EQ(sort->itemText(1), QStringLiteral("Seq. no."));
    // The sort choice starts on its first item, while item 1 carries the translated caption.
    EXPECT_EQ(sort->itemIndex(), 0);

    tlp::RadioGroup* method = w.qrConfig.rgrpUploadMethod;
    EXPECT_EQ(method->itemText(0), QStringLiteral("FTP upload"));
    EXPECT_EQ(method->itemText(1), QStringLiteral("File copy"));
    // The protocol choices are named as the server settings store them.
    EXPECT_EQ(w.qrConfig.rgrpSSLVeersion->itemText(w.qrConfig.rgrpSSLVeersion->itemIndex()),
              QStringLiteral("sslvSSLv23"));
    // Index 2, the third protocol choice, keeps its untranslated name, matching the entry in
    // kSameInEnglish.
    EXPECT_EQ(w.qrConfig.rgrpUseTLS->itemText(2), QStringLiteral("UseImplicitTLS"));
}

} // namespace
