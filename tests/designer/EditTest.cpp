// Edits of the designer document: insertion, data-field drops, clipboard,
// alignment, number formats, and undo/redo of each.

#include "designer/DesignDocument.h"
#include "designer/EditOps.h"
#include "designer/ObjectFactory.h"
#include "report/model/Defaults.h"

#include <gtest/gtest.h>

using namespace tlp::designer;
using tlp::report::FrNode;

namespace {

// A 62 x 29 mm label with one data band, as the designer lays one out.
struct LabelFixture : ::testing::Test
{
    // The document every test edits; SetUp gives it a fresh template with the label page and one
    // band.
    DesignDocument doc;
    FrNode* page = nullptr;
    FrNode* band = nullptr;

    // Gives each test the same start: the label page's seven attributes are set in one change, one
    // master data band 29 high is inserted, and then the undo stack is cleared.
    void SetUp() override
    {
        doc.setTemplate(DesignDocument::newTemplate(), QString());
        page = doc.pages().first();
        doc.change(page,
                   {{QStringLiteral("PaperWidth"), QStringLiteral("62")},
                    {QStringLiteral("PaperHeight"), QStringLiteral("29")},
                    {QStringLiteral("PaperSize"), QStringLiteral("256")},
                    {QStringLiteral("LeftMargin"), QStringLiteral("0")},
                    {QStringLiteral("TopMargin"), QStringLiteral("0")},
                    {QStringLiteral("RightMargin"), QStringLiteral("0")},
                    {QStringLiteral("BottomMargin"), QStringLiteral("0")}},
                   QStringLiteral("page"));
        band = doc.insert(page, createBand(doc, page, QStringLiteral("TfrxMasterData"), 29), -1,
                          QStringLiteral("band"));
        // Without this clear, the undo-everything loops in the tests would also undo the band and
        // the page change, and the bytes would no longer match the state recorded after SetUp.
        doc.undoStack()->clear();
    }
    // The serialized document; tests compare these bytes before and after undo and redo to prove
    // an edit is fully reversed.
    QByteArray bytes() const { return doc.bytes(); }
};

} // namespace

// Reads the defaults from its own fresh document, because the fixture's page has already been
// changed to the label size.
TEST_F(LabelFixture, NewTemplateHasTheDesignerDefaults)
{
    DesignDocument fresh;
    fresh.setTemplate(DesignDocument::newTemplate(), QString());
    const FrNode* p = fresh.pages().first();
    EXPECT_EQ(p->attr(u"PaperSize"), u"9");
    EXPECT_EQ(p->attr(u"PaperWidth"), u"210");
    EXPECT_EQ(p->attr(u"Orientation"), u"poPortrait");
    for (const char* m : {"LeftMargin", "TopMargin", "RightMargin", "BottomMargin"})
        EXPECT_EQ(p->attr(QString::fromLatin1(m)), u"10");
    EXPECT_EQ(p->attr(u"Font.Name"), u"Arial");
    EXPECT_EQ(p->attr(u"Font.Height"), u"-13"); // 10 pt
    EXPECT_EQ(fresh.root()->attr(u"ScriptLanguage"), u"PascalScript");
    // The band fills the printable width of the label: 62 mm.
    EXPECT_NEAR(DesignDocument::rectMm(band).width(), 62, 1e-6);
}

// Inserts one object of each kind at 5 mm from the left and 3 mm below the band's top, 20 x 8 mm,
// then undoes and redoes all of them.
TEST_F(LabelFixture, EveryInsertableKindDrawsWhereItWasPutAndUndoes)
{
    const QByteArray before = bytes();
    for (const ObjectKindInfo& info : objectKinds()) {
        // Placing the object 3 mm below the band's top keeps the whole 8 mm height inside the 29
        // mm band.
        const QRectF r(5, DesignDocument::rectMm(band).top() + 3, 20, 8);
        FrNode* n = insertObject(doc, band, info.kind, r);
        ASSERT_TRUE(n);
        EXPECT_EQ(n->tag, info.tag) << info.caption.toStdString();
        const QRectF got = DesignDocument::rectMm(n);
        EXPECT_NEAR(got.left(), 5, 1e-6) << info.caption.toStdString();
        EXPECT_NEAR(got.top(), r.top(), 1e-6) << info.caption.toStdString();
        if (!info.barType.isEmpty())
            EXPECT_EQ(n->attr(u"BarType"), info.barType);
    }
    // Each insertion adds exactly one object to the band, so the count equals the number of kinds.
    EXPECT_EQ(DesignDocument::objectsOf(band).size(), objectKinds().size());
    // Names are unique per kind: Barcode2D1 ... Barcode2D4.
    EXPECT_TRUE(doc.root()->findByName(u"Barcode2D4"));
    // Only the insertions are on the stack, since SetUp cleared it, so undoing until nothing is
    // left must restore the exact bytes of `before`.
    while (doc.undoStack()->canUndo())
        doc.undoStack()->undo();
    EXPECT_EQ(bytes(), before);
    while (doc.undoStack()->canRedo())
        doc.undoStack()->redo();
    EXPECT_EQ(DesignDocument::objectsOf(band).size(), objectKinds().size());
}

TEST_F(LabelFixture, DroppedFieldsBindTextsAndBarcodes)
{
    // The drop point is 2 mm right of the page edge and 2 mm below the band's top, so it lies
    // inside the band.
    const QPointF at(2, DesignDocument::rectMm(band).top() + 2);
    struct Case
    {
        const char* what;
        bool asBarcode;
        bool ontoBarcode;
        const char* tag;
        const char* attr;
        const char* value;
    } cases[] = {
        {"text", false, false, "TfrxMemoView", "Text", "[Einzelartikel.\"Bezeichnung\"]"},
        {"with modifier", true, false, "TfrxBarCodeView", "Expression", "<Einzelartikel.\"Bezeichnung\">"},
        {"onto a bar code", false, true, "TfrxBarcode2DView", "Expression",
         "<Einzelartikel.\"Bezeichnung\">"},
    };
    // For the "onto a bar code" case, a QR code is inserted 30 mm to the right first and the
    // object count is taken afterwards, so that case expects no new object: the field binds to the
    // target instead.
    for (const Case& c : cases) {
        FrNode* target = nullptr;
        if (c.ontoBarcode)
            target = insertObject(doc, band, ObjectKind::QrCode, QRectF(at + QPointF(30, 0), QSizeF(15, 15)));
        const qsizetype count = DesignDocument::objectsOf(band).size();
        FrNode* n = dropField(doc, page, at, QStringLiteral("Einzelartikel"), QStringLiteral("Bezeichnung"),
                              c.asBarcode, target);
        ASSERT_TRUE(n) << c.what;
        EXPECT_EQ(n->tag, QString::fromLatin1(c.tag)) << c.what;
        EXPECT_EQ(n->attr(QString::fromLatin1(c.attr)), QString::fromLatin1(c.value)) << c.what;
        // A text or barcode drop adds one object; a drop onto an existing bar code adds none.
        EXPECT_EQ(DesignDocument::objectsOf(band).size(), count + (c.ontoBarcode ? 0 : 1)) << c.what;
    }
    // The band iterates the data set; the template lists it once.
    EXPECT_EQ(band->attr(u"DataSetName"), u"Einzelartikel");
    // All three drops name the same data set, yet the template's Datasets list holds one entry.
    const FrNode* list = doc.root()->child(u"Datasets");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->children.size(), 1u);
    // Dropped at the label's lower right corner, the text stays on the label.
    const QRectF bandRect = DesignDocument::rectMm(band);
    // Dropped 0.5 mm inside the band's bottom-right corner, the new text would reach past the
    // label unless it is pulled back inside.
    FrNode* corner = dropField(doc, page, bandRect.bottomRight() - QPointF(0.5, 0.5),
                               QStringLiteral("Einzelartikel"), QStringLiteral("ArtNr"), false, nullptr);
    // The band rect is widened by 1e-6 on every side so that floating-point rounding at the edges
    // does not fail the containment check.
    EXPECT_TRUE(bandRect.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(DesignDocument::rectMm(corner)))
        << "dropped off the label";
    // A variable becomes a text with the variable.
    FrNode* v = dropField(doc, page, at, QString(), QStringLiteral("AnzahlKisten"), false, nullptr);
    // An empty data-set name makes a variable drop, and the text holds the bare name in brackets
    // with no data-set prefix.
    EXPECT_EQ(v->attr(u"Text"), u"[AnzahlKisten]");
}

// a sits at 3,8 with size 20 x 5 and b at 10,15 with size 30 x 5; the align checks below rely on
// these numbers.
TEST_F(LabelFixture, ClipboardAlignAndMovesAcrossBands)
{
    FrNode* a = insertObject(doc, band, ObjectKind::Memo, QRectF(3, 8, 20, 5));
    FrNode* b = insertObject(doc, band, ObjectKind::Memo, QRectF(10, 15, 30, 5));
    copyToClipboard({a, b});
    // Pasting with offset 2,2 moves the first copy from left 3 to 5, and the copies get names that
    // differ from the originals.
    const QList<FrNode*> pasted = pasteFromClipboard(doc, page, QPointF(2, 2));
    ASSERT_EQ(pasted.size(), 2);
    EXPECT_NE(pasted[0]->name(), a->name());
    EXPECT_NEAR(DesignDocument::rectMm(pasted[0]).left(), 5, 1e-6);
    // The duplicate lands in the same band as its source.
    const QList<FrNode*> dup = duplicate(doc, {b});
    ASSERT_EQ(dup.size(), 1);
    EXPECT_EQ(dup[0]->parent, band);

    // Left alignment moves b to a's left edge at 3, and SameWidth gives b a's width of 20; in
    // both, a is the reference.
    align(doc, {a, b}, AlignMode::Left);
    EXPECT_NEAR(DesignDocument::rectMm(b).left(), 3, 1e-6);
    align(doc, {a, b}, AlignMode::SameWidth);
    EXPECT_NEAR(DesignDocument::rectMm(b).width(), 20, 1e-6);
    // One undo brings b back to 30 wide, so SameWidth is a single undo step separate from the Left
    // alignment.
    doc.undoStack()->undo();
    EXPECT_NEAR(DesignDocument::rectMm(b).width(), 30, 1e-6);

    // An object dragged into another band moves into it, keeping its place on the paper.
    FrNode* title = doc.insert(page, createBand(doc, page, QStringLiteral("TfrxReportTitle"), 10), -1,
                               QStringLiteral("t"));
    // The target is 1 mm inside the new title band's top-left corner.
    const QRectF target = DesignDocument::rectMm(title).adjusted(1, 1, 0, 0);
    // Moving a onto the title band's area reparents it to that band; the undo that follows must
    // put it back under the data band.
    placeNodes(doc, {a}, {QRectF(target.topLeft(), QSizeF(20, 5))}, QStringLiteral("move"), true);
    EXPECT_EQ(a->parent, title);
    EXPECT_NEAR(DesignDocument::rectMm(a).top(), target.top(), 1e-6);
    doc.undoStack()->undo();
    EXPECT_EQ(a->parent, band);
    // Removing both objects takes a out of the tree, and one undo brings it back.
    removeNodes(doc, {a, b});
    EXPECT_FALSE(DesignDocument::isInTree(a, doc.root()));
    doc.undoStack()->undo();
    EXPECT_TRUE(DesignDocument::isInTree(a, doc.root()));
}

// One document loads three templates in turn; formatNumber follows whichever was loaded last.
TEST(DesignerNumbers, WrittenLikeTheFileWritesThem)
{
    DesignDocument doc;
    struct Case
    {
        const char* file;
        double value;
        const char* expected;
    } cases[] = {
        {"<TfrxReport><TfrxReportPage Name=\"P\"><TfrxMasterData Name=\"B\" "
         "Height=\"75,59055118\"/></TfrxReportPage></TfrxReport>",
         18.8976378, "18,8976378"},
        {"<TfrxReport><TfrxReportPage Name=\"P\"><TfrxMasterData Name=\"B\" "
         "Height=\"75.59055118\"/></TfrxReportPage></TfrxReport>",
         18.8976378, "18.8976378"},
        {"<TfrxReport><TfrxReportPage Name=\"P\"><TfrxMasterData Name=\"B\" "
         "Height=\"20\"/></TfrxReportPage></TfrxReport>",
         3.0, "3"},
    };
    for (const Case& c : cases) {
        QString error;
        // A comma decimal in the file gives "18,8976378", a point gives "18.8976378", and an
        // integer-only file gives "3" for 3.0.
        auto t = Template::fromBytes(QByteArray(c.file), QStringLiteral("t.fr3"), &error);
        ASSERT_TRUE(t) << error.toStdString();
        doc.setTemplate(t, QString());
        EXPECT_EQ(doc.formatNumber(c.value), QString::fromLatin1(c.expected)) << c.file;
    }
}
