// The designer in another language (English): everything it shows follows
// the catalogue of the language switched to before it opens, while what it
// stores in the template (property names, list values, band kinds, paper
// sizes) stays as the template format wants it.

#include "app/Localization.h"
#include "designer/DesignCanvas.h"
#include "designer/DesignDocument.h"
#include "designer/DesignerWindow.h"
#include "designer/EditOps.h"
#include "designer/PageSetupDialog.h"
#include "designer/PropertyEditor.h"
#include "report/Report.h"

#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QMenuBar>
#include <QStandardPaths>
#include <QToolBar>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tlp;
using namespace tlp::designer;
using report::FrNode;

namespace {

// The interface language for one test; German again afterwards.
class Language
{
  public:
    explicit Language(const char* code)
    {
        Localizer::instance().initialise();
        m_ok = Localizer::instance().SwitchToExt(QString::fromLatin1(code));
    }
    ~Language() { Localizer::instance().SwitchToExt(QStringLiteral("NTV")); }
    bool ok() const { return m_ok; }

  private:
    bool m_ok = false;
};

// Every text the window shows in its menus, tool bars and docks, by the
// object name of the action (or the dock/tool bar itself).
QMap<QString, QString> shownTexts(DesignerWindow& w)
{
    QMap<QString, QString> texts;
    for (QAction* a : w.findChildren<QAction*>()) {
        if (a->objectName().isEmpty() || a->text().isEmpty())
            continue;
        texts.insert(a->objectName(), a->text());
        if (a->toolTip() != QString(a->text()).remove(u'&'))
            texts.insert(a->objectName() + QStringLiteral(".toolTip"), a->toolTip());
    }
    for (QAction* m : w.menuBar()->actions())
        texts.insert(QStringLiteral("menu ") + m->text().remove(u'&'), m->text());
    for (QDockWidget* d : w.findChildren<QDockWidget*>())
        texts.insert(d->objectName(), d->windowTitle());
    for (QToolBar* t : w.findChildren<QToolBar*>())
        texts.insert(t->objectName(), t->windowTitle());
    return texts;
}

const QString kSamples = QStringLiteral(TLP_SHARED_DIR "/fr3/samples");

} // namespace

TEST(DesignerLanguage, EveryCaptionOfTheWindowFollowsTheLanguage)
{
    QStandardPaths::setTestModeEnabled(true);
    report::Report rep;
    rep.IniFile = QStringLiteral("\\Software\\Talomir\\DesignerLanguageTest");
    QMap<QString, QString> german;
    {
        DesignerWindow w(rep);
        german = shownTexts(w);
        EXPECT_EQ(w.action(QStringLiteral("actOeffnen"))->text(), u"Ö&ffnen...");
    }
    ASSERT_GT(german.size(), 60);

    Language english("ENU");
    ASSERT_TRUE(english.ok());
    DesignerWindow w(rep);
    const QMap<QString, QString> shown = shownTexts(w);
    // Names that are the same in every language, and words English shares.
    const QStringList same = {QStringLiteral("actInsert_datamatrix"), QStringLiteral("actInsert_pdf417"),
                              QStringLiteral("actInsert_aztec"), QStringLiteral("tbStandard"),
                              QStringLiteral("actInsert_memo")};
    for (auto it = german.cbegin(); it != german.cend(); ++it) {
        if (it.key().startsWith(u"actRaster_") || same.contains(it.key()) || it.key().startsWith(u"menu "))
            continue;
        ASSERT_TRUE(shown.contains(it.key())) << it.key().toStdString();
        EXPECT_NE(shown.value(it.key()).toStdString(), it.value().toStdString())
            << it.key().toStdString() << " is still German";
    }
    QStringList menus;
    for (QAction* m : w.menuBar()->actions())
        menus.append(m->text());
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&Insert", "&Align", "&View"}));
    EXPECT_EQ(w.action(QStringLiteral("actBand_MasterData"))->text(), u"Master data");
    EXPECT_EQ(w.action(QStringLiteral("actInsert_barcode"))->toolTip(),
              u"Insert Barcode: drag a frame on the page or click");
    EXPECT_EQ(w.windowTitle(), u"New template - Designer");
}

TEST(DesignerLanguage, TranslatedCaptionsStoreTheTemplatesOwnValues)
{
    QStandardPaths::setTestModeEnabled(true);
    Language english("ENU");
    ASSERT_TRUE(english.ok());
    report::Report rep;
    rep.IniFile = QStringLiteral("\\Software\\Talomir\\DesignerLanguageTest");
    DesignerWindow w(rep);
    DesignDocument& doc = *w.document();
    FrNode* page = doc.pages().first();

    // A band added from the menu is of the kind its English caption names.
    w.action(QStringLiteral("actBand_MasterData"))->trigger();
    const QList<FrNode*> bands = DesignDocument::bandsOf(page);
    ASSERT_EQ(bands.size(), 1);
    EXPECT_EQ(bands[0]->tag, u"TfrxMasterData");

    // The undo step of an inserted object speaks English.
    FrNode* memo = insertObject(doc, bands[0], ObjectKind::Memo,
                                DesignDocument::rectMm(bands[0]).adjusted(2, 1, -100, -2));
    ASSERT_TRUE(memo);
    EXPECT_EQ(doc.undoStack()->undoText(), u"Insert Text");

    // Property editor: English captions and groups, the template's property
    // names as tool tips, list entries that store the format's values.
    w.canvas()->setSelection({memo});
    QTreeWidget* tree = w.propertyEditor()->tree();
    const QList<QTreeWidgetItem*> frame = tree->findItems(QStringLiteral("Frame"), Qt::MatchRecursive);
    ASSERT_EQ(frame.size(), 1);
    EXPECT_EQ(frame[0]->toolTip(0), u"Frame.Typ");
    EXPECT_EQ(frame[0]->parent()->text(0), u"Appearance");
    auto* frameBox = w.propertyEditor()->findChild<QComboBox*>(QStringLiteral("prop_Frame_Typ"));
    ASSERT_TRUE(frameBox);
    const int allSides = frameBox->findText(QStringLiteral("all sides"));
    ASSERT_GE(allSides, 0);
    frameBox->setCurrentIndex(allSides);
    Q_EMIT frameBox->activated(allSides);
    EXPECT_EQ(memo->attr(u"Frame.Typ"), u"15");
    EXPECT_EQ(doc.undoStack()->undoText(), u"Change property Frame.Typ");
    EXPECT_TRUE(tree->findItems(QStringLiteral("Rahmen"), Qt::MatchRecursive).isEmpty());

    // Page set-up: an English paper entry sets the label's size.
    PageSetupDialog dlg(*page, &w);
    EXPECT_EQ(dlg.windowTitle(), u"Page Setup");
    const int label = dlg.paperBox()->findText(QStringLiteral("Label 62 x 29 mm"));
    ASSERT_GE(label, 0);
    dlg.paperBox()->setCurrentIndex(label);
    Q_EMIT dlg.paperBox()->activated(label);
    dlg.apply(doc, page);
    EXPECT_EQ(page->attr(u"PaperWidth"), u"62");
    EXPECT_EQ(page->attr(u"PaperHeight"), u"29");
    EXPECT_EQ(page->attr(u"PaperSize"), u"256");
}

TEST(DesignerLanguage, InheritedTemplateWithoutItsParentOpensInEveryLanguage)
{
    // Which failure it was must not be read from the (translated) message.
    const QString path = kSamples + QStringLiteral("/MukaDavid__FastReport__RelDados.fr3");
    for (const char* code : {"NTV", "ENU", "PLK"}) {
        Language language(code);
        ASSERT_TRUE(language.ok()) << code;
        QString error, warning;
        auto t = DesignDocument::loadForDesign(path, &error, &warning);
        ASSERT_TRUE(t) << code << ": " << error.toStdString();
        EXPECT_FALSE(warning.isEmpty()) << code;
    }
    // One that names no parent at all opens the same way, saying so.
    QTemporaryDir dir;
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    bytes.replace("ParentReport=\"RelBase.fr3\"", "");
    const QString orphan = dir.filePath(QStringLiteral("Ohne.fr3"));
    QFile out(orphan);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    out.close();
    {
        QString error, warning;
        auto t = DesignDocument::loadForDesign(orphan, &error, &warning);
        ASSERT_TRUE(t) << error.toStdString();
        EXPECT_TRUE(warning.contains(u"ParentReport")) << warning.toStdString();
    }
    // A file that is no template at all still fails with the reader's message.
    QString error, warning;
    EXPECT_FALSE(
        DesignDocument::loadForDesign(QStringLiteral(TLP_SOURCE_DIR "/README.md"), &error, &warning));
    EXPECT_FALSE(error.isEmpty());
}
