// The INI look on a window's controls, the Tag exemptions, the icon sets,
// grid columns from field definitions, moving the focus, and the sheet picture.

#include "ListTable.h"

#include "db/AdoQueryModel.h"
#include "ui/IconSets.h"
#include "ui/SheetPicture.h"
#include "ui/WindowStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace tlp;
using namespace tlp::testing;

namespace {

// Settings with a font and colour for each role, all differing from each other and from Qt's
// defaults, so every check can tell which one a control took.
StyleSettings coloured()
{
    StyleSettings s;
    s.windowFont = QFont(QStringLiteral("DejaVu Serif"), 11);
    s.gridFont = QFont(QStringLiteral("DejaVu Sans Mono"), 9);
    s.background = QColor(0xff, 0xf4, 0xd6);
    s.font = QColor(0x55, 0x22, 0x00);
    s.btnFont = QColor(0x00, 0x40, 0x80);
    return s;
}

// Creates a T, names it and adds it to the parent's layout, which must already exist. Tag is set
// only when non-zero, and Tag 1 marks a control the styling must leave as designed.
template <class T>
T* add(QWidget* parent, const QString& name, int tag = 0)
{
    auto* w = new T(parent);
    w->setObjectName(name);
    if (tag)
        w->setProperty("Tag", tag);
    parent->layout()->addWidget(w);
    return w;
}

// How much of an icon is (nearly) white.
double whiteShare(const QIcon& icon)
{
    // Renders the icon at 24 by 24 and counts only pixels that are at least half opaque. A pixel
    // counts as white when red, green and blue all exceed 230. For example, 500 opaque pixels with
    // 40 white give 0.08, and a fully transparent icon gives 0.
    const QImage img = icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
    int white = 0, opaque = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.alpha() < 128)
                continue;
            ++opaque;
            if (c.red() > 230 && c.green() > 230 && c.blue() > 230)
                ++white;
        }
    return opaque ? double(white) / opaque : 0;
}

// A window holding one control of each kind, several of them twice with Tag 1, so tests can
// compare a styled control with an exempt one.
class StyledWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setLayout(new QVBoxLayout);
        edit = add<QLineEdit>(&window, "editSuche");
        keptEdit = add<QLineEdit>(&window, "editArtNr", 1);
        button = add<QPushButton>(&window, "btnDruck");
        // The image index lets the styling replace the button's icon from an icon set.
        setImageIndex(button, imgPrint);
        keptButton = add<QToolButton>(&window, "btnHelp", 1);
        setImageIndex(keptButton, imgHelp);
        // keptButton has both an image index and its own icon, and with Tag 1 the icon must
        // survive.
        keptButton->setIcon(designedIcon);
        // A button with an icon but no image index keeps that icon.
        plainButton = add<QPushButton>(&window, "btnOhneBild");
        plainButton->setIcon(designedIcon);
        panel = add<QFrame>(&window, "panOben");
        keptPanel = add<QFrame>(&window, "panHinweis", 1);
        label = add<QLabel>(&window, "labText");
        group = add<QGroupBox>(&window, "grpRahmen");
        // The rgrp group holds a radio button, so the test can check that the look reaches
        // controls inside a group.
        radio = add<QGroupBox>(&window, "rgrpWahl");
        radio->setLayout(new QVBoxLayout);
        add<QRadioButton>(radio, "rb0");
        check = add<QCheckBox>(&window, "chkOption");
        combo = add<QComboBox>(&window, "cboDrucker");
        list = add<QListWidget>(&window, "flbxFormulare");
        grid = add<QTableView>(&window, "grdListe");
        // Turned on here so the test can see the styling switch alternating rows off.
        grid->setAlternatingRowColors(true);
        spin = add<QSpinBox>(&window, "editAnzahl");
    }

    QWidget window;
    // An 8 by 8 pixmap whose cacheKey identifies it after styling.
    QIcon designedIcon = QIcon(QPixmap(8, 8));
    QLineEdit *edit, *keptEdit;
    QPushButton *button, *plainButton;
    QToolButton* keptButton;
    QFrame *panel, *keptPanel;
    QLabel* label;
    QGroupBox *group, *radio;
    QCheckBox* check;
    QComboBox* combo;
    QListWidget* list;
    QTableView* grid;
    QSpinBox* spin;
};

} // namespace

TEST_F(StyledWindow, ControlsTakeTheLookOfTheirKind)
{
    const StyleSettings s = coloured();
    // Taken before styling, to show afterwards that the exempt button's sheet is untouched.
    const QString keptButtonSheet = keptButton->styleSheet();
    StyleWindow(&window, s);

    EXPECT_EQ(window.font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(edit->font().family(), QStringLiteral("DejaVu Serif"));
    // Edits and spin boxes get black on white, whatever colours the settings hold.
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(spin->palette().color(QPalette::Base), QColor(Qt::white));

    EXPECT_TRUE(button->styleSheet().contains(s.btnFont.name())) << button->styleSheet().toStdString();
    // Buttons get a style sheet with the button font colour, a #efefef face and black text on
    // hover, plus the window font.
    EXPECT_TRUE(button->styleSheet().contains(QStringLiteral("#efefef")));
    EXPECT_TRUE(button->styleSheet().contains(QStringLiteral(":hover { color: #000000")));
    EXPECT_EQ(button->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(button->icon().cacheKey(), iconFromSet(kIconSetStandard, imgPrint).cacheKey());
    // Without an image index a button keeps its icon but gets the colours and font.
    EXPECT_EQ(plainButton->icon().cacheKey(), designedIcon.cacheKey());
    EXPECT_TRUE(plainButton->styleSheet().contains(s.btnFont.name()));

    EXPECT_TRUE(panel->autoFillBackground());
    EXPECT_EQ(panel->palette().color(QPalette::Window), s.background);
    EXPECT_EQ(panel->palette().color(QPalette::WindowText), s.font);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), s.font);
    EXPECT_EQ(group->palette().color(QPalette::WindowText), s.font);
    EXPECT_EQ(group->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(radio->findChild<QRadioButton*>()->palette().color(QPalette::WindowText), s.font);
    EXPECT_EQ(check->palette().color(QPalette::WindowText), s.font);
    // The combo keeps a white field but takes the font colour, while the list takes the background
    // colour as its field.
    EXPECT_EQ(combo->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(combo->palette().color(QPalette::Text), s.font);
    EXPECT_EQ(list->palette().color(QPalette::Base), s.background);
    EXPECT_EQ(list->palette().color(QPalette::Text), s.font);

    EXPECT_EQ(grid->font().family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_FALSE(grid->alternatingRowColors());
    EXPECT_EQ(grid->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(grid->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_TRUE(grid->horizontalHeader()->styleSheet().contains(QStringLiteral("#f8f8f8")));
    // The header is sized at 11 points like the window font, not 9 like the grid font.
    EXPECT_EQ(grid->horizontalHeader()->font().pointSizeF(), 11.0);

    // Tag 1 keeps the designed look.
    EXPECT_EQ(keptButton->styleSheet(), keptButtonSheet);
    EXPECT_EQ(keptButton->icon().cacheKey(), designedIcon.cacheKey());
    // WA_SetPalette and WA_SetFont stay false, so nothing set a palette or font on the exempt
    // edit.
    EXPECT_FALSE(keptEdit->testAttribute(Qt::WA_SetPalette));
    EXPECT_FALSE(keptEdit->testAttribute(Qt::WA_SetFont));
    EXPECT_FALSE(keptPanel->autoFillBackground());
}

TEST_F(StyledWindow, WhiteIconsWhenTheInstallationAsksForThem)
{
    StyleSettings s = coloured();
    s.iconsWhite = true;
    StyleWindow(&window, s);
    EXPECT_EQ(button->icon().cacheKey(), iconFromSet(kIconSetWhite, imgPrint).cacheKey());
    // At least 4 percent of the white print icon is white, against under 1 percent of the standard
    // one.
    EXPECT_GT(whiteShare(button->icon()), 0.04);
    EXPECT_LT(whiteShare(iconFromSet(kIconSetStandard, imgPrint)), 0.01);
    // Every index between imgNone and imgCount has an icon in both sets. An unknown set name or
    // imgNone gives a null icon.
    for (int i = imgNone + 1; i < imgCount; ++i) {
        EXPECT_FALSE(iconFromSet(kIconSetWhite, i).isNull()) << i;
        EXPECT_FALSE(iconFromSet(kIconSetStandard, i).isNull()) << i;
    }
    EXPECT_TRUE(iconFromSet(QStringLiteral("other"), imgPrint).isNull());
    EXPECT_TRUE(iconFromSet(kIconSetWhite, imgNone).isNull());
}

TEST(PrepareGrids, ColumnsFollowTheFieldDefinitions)
{
    ListTable t;
    t.fill(QStringLiteral("ARTNR VARCHAR(20), INTERN VARCHAR(10), BEZ VARCHAR(40)"), 2,
           [](int i) { return QStringLiteral("'A%1', 'x', 'Leiter'").arg(i); });
    // The false on INTERN hides it, so only two columns show. The display labels become the
    // titles, and the last number sets the width in characters.
    t.query.addField(QStringLiteral("ARTNR"), FieldType::ftString, 20, QStringLiteral("Artikel"), 13);
    t.query.addField(QStringLiteral("INTERN"), FieldType::ftString, 10, QString(), 5, false);
    t.query.addField(QStringLiteral("BEZ"), FieldType::ftString, 40, QStringLiteral("Bezeichnung"), 31);

    QWidget window;
    auto* grid = new QTableView(&window);
    auto* model = new AdoQueryModel(&t.query, grid);
    grid->setModel(model);
    PrepareGrids(&window);
    t.open();  // columns are set again whenever the query reopens

    ASSERT_EQ(model->columnCount(), 2);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Artikel"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Bezeichnung"));
    EXPECT_EQ(grid->columnWidth(0), columnWidthForChars(grid, 13));
    EXPECT_EQ(grid->columnWidth(1), columnWidthForChars(grid, 31));
    PrepareGrids(&window);  // a second call changes nothing
    // PrepareGrids attaches one helper object named tlpGridColumns to the grid, and a second call
    // adds none.
    EXPECT_EQ(grid->findChildren<QObject*>(QStringLiteral("tlpGridColumns")).size(), 1);
}

TEST(FocusAndSelect, FocusesWhatCanTakeIt)
{
    QWidget window;
    window.setLayout(new QVBoxLayout);
    auto* edit = add<QLineEdit>(&window, "editA");
    edit->setText(QStringLiteral("abc"));
    auto* disabled = add<QLineEdit>(&window, "editB");
    disabled->setEnabled(false);
    auto* label = add<QLabel>(&window, "labC");
    window.show();

    // False for no widget, for a disabled one and for a label, which takes no focus by default.
    EXPECT_FALSE(FocusAndSelect(nullptr, true));
    EXPECT_FALSE(FocusAndSelect(disabled, true));
    EXPECT_FALSE(FocusAndSelect(label, true));
    // With select false, the edit gets focus but its text stays unselected.
    EXPECT_TRUE(FocusAndSelect(edit, false));
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_TRUE(FocusAndSelect(edit, true));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("abc"));
}

// The whole sheet shows: the outer frame lies inside the picture, each cell
// is framed, and a click anywhere in a cell picks that cell.
TEST(SheetPictureTest, TheWholeSheetIsDrawnAndEveryCellAnswersClicks)
{
    // Three sheet layouts, columns by rows, each drawn at its size hint.
    for (const auto& [columns, rows] : {std::pair{3, 8}, std::pair{2, 7}, std::pair{4, 11}}) {
        SCOPED_TRACE(::testing::Message() << columns << " x " << rows);
        report::LabelSheet sheet;
        sheet.columns = columns;
        sheet.rows = rows;
        SheetPicture picture(sheet);
        picture.resize(picture.sizeHint());
        const QImage image = picture.grab().toImage();
        const QRgb base = picture.palette().color(QPalette::Base).rgb();
        // A pixel counts as frame when it differs from the Base colour, so any line drawn there
        // passes.
        auto framed = [&](int x, int y) { return image.pixel(x, y) != base; };
        const int right = image.width() - 1, bottom = image.height() - 1;
        // Every fifth pixel along the four outermost rows and columns, corners skipped, must be
        // frame. A frame drawn outside the picture would leave these edges blank.
        for (int y = 1; y < bottom; y += 5) {
            EXPECT_TRUE(framed(0, y)) << "left edge at y " << y;
            EXPECT_TRUE(framed(right, y)) << "right edge at y " << y;
        }
        for (int x = 1; x < right; x += 5) {
            EXPECT_TRUE(framed(x, 0)) << "top edge at x " << x;
            EXPECT_TRUE(framed(x, bottom)) << "bottom edge at x " << x;
        }
        QList<int> picked;
        QObject::connect(&picture, &SheetPicture::positionClicked, [&](int p) { picked.append(p); });
        // Positions count from 1, and each cell must lie fully inside the picture. A click one
        // pixel in from its top-left, at its centre or one pixel in from its bottom-right must
        // emit exactly that position, once.
        for (int pos = 1; pos <= sheet.positions(); ++pos) {
            const QRect r = picture.cellRect(pos);
            EXPECT_TRUE(QRect(QPoint(0, 0), picture.size()).contains(r)) << pos;
            for (const QPoint at : {r.topLeft() + QPoint(1, 1), r.center(), r.bottomRight() - QPoint(1, 1)}) {
                picked.clear();
                QTest::mouseClick(&picture, Qt::LeftButton, {}, at);
                EXPECT_EQ(picked, QList<int>{pos}) << "position " << pos << " clicked at " << at.x() << "," << at.y();
            }
        }
    }
}
