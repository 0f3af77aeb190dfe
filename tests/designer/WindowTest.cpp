// The designer window driven as a user drives it: toolbar clicks, mouse
// drags, dropped data fields, arrow keys and shortcuts. The saved label is
// then rendered by talomir-render and its bar codes are scanned.
//
// With DESIGNER_SHOTS_DIR set, pictures of the window and its dialogs are
// written there for looking at.

#include "designer/BarcodeEditor.h"
#include "designer/DataTree.h"
#include "designer/DesignCanvas.h"
#include "designer/Designer.h"
#include "designer/DesignerWindow.h"
#include "designer/PageSetupDialog.h"
#include "designer/PropertyEditor.h"
#include "report/Report.h"
#include "report/ReportUi.h"
#include "report/data/TableDataSet.h"
#include "report/preview/PreviewDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace tlp;
using namespace tlp::designer;
using report::FrNode;

namespace {

// Field names and the one data row, in the same order; the table data set and the CSV for the
// renderer are both built from them.
const QStringList kFields = {QStringLiteral("EinzelLfdNr"), QStringLiteral("SerienNr"),
                             QStringLiteral("InventarNr"),  QStringLiteral("Bezeichnung"),
                             QStringLiteral("ArtNr"),       QStringLiteral("Typ")};
const QVariantList kRow = {QStringLiteral("3"),          QStringLiteral("SN-4711-AB"),
                           QStringLiteral("INV-000123"), QStringLiteral("Scheinwerfer"),
                           QStringLiteral("LED-200"),    QStringLiteral("PAR 64")};

// Runs `act` on the modal dialog of type T as soon as it is shown.
template <typename T> void whenModal(std::function<void(T*)> act)
{
    // The timer polls every 30 ms for the active modal widget of type T. whenModal must be called
    // before the action that opens the dialog, because exec blocks and the timer then fires inside
    // the dialog's own event loop.
    auto* timer = new QTimer;
    timer->setInterval(30);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* dlg = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // The timer is stopped and deleted before `act` runs, so `act` runs at most once.
            timer->stop();
            timer->deleteLater();
            act(dlg);
        }
    });
    timer->start();
}

// Finds the tool button of the named action on any tool bar, so the test can click it like a user;
// returns nullptr if no tool bar shows the action.
QWidget* buttonOf(DesignerWindow& w, const QString& actionName)
{
    QAction* a = w.action(actionName);
    for (QToolBar* tb : w.findChildren<QToolBar*>())
        if (QWidget* b = tb->widgetForAction(a))
            return b;
    return nullptr;
}

// Sends drag enter, drag move and drop to the canvas at the widget position of `mm`, carrying the
// data tree's payload for the field.
void dropField(DesignCanvas* canvas, DataTree* tree, const QString& field, const QPointF& mm,
               Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTreeWidgetItem* item = tree->findEntry(QStringLiteral("Einzelartikel"), field);
    ASSERT_TRUE(item) << field.toStdString();
    // The events only borrow the mime data; the unique_ptr deletes it when the function returns.
    std::unique_ptr<QMimeData> mime(tree->payloadFor(item));
    const QPointF pos = canvas->toWidget(mm);
    QDragEnterEvent enter(pos.toPoint(), Qt::CopyAction, mime.get(), Qt::LeftButton, mods);
    QApplication::sendEvent(canvas, &enter);
    // If the enter is not accepted, the canvas would ignore the drop; the ASSERT then returns from
    // this helper only, not from the test.
    ASSERT_TRUE(enter.isAccepted());
    QDragMoveEvent move(pos.toPoint(), Qt::CopyAction, mime.get(), Qt::LeftButton, mods);
    QApplication::sendEvent(canvas, &move);
    QDropEvent drop(pos, Qt::CopyAction, mime.get(), Qt::LeftButton, mods);
    QApplication::sendEvent(canvas, &drop);
}

// Waits up to 60 s and returns stdout followed by stderr; the exit code is stored only if a
// pointer is given.
QString run(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

// Modal dialogs take the activation with them when they close (offscreen):
// the window gets it back before keyboard shortcuts are used.
void activate(QWidget& w)
{
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w))
        ADD_FAILURE() << "window not active";
}

// Does nothing unless DESIGNER_SHOTS_DIR is set.
void shot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("DESIGNER_SHOTS_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

} // namespace

TEST(DesignerWindow, LabelBuiltWithMouseAndKeysRendersItsFieldsAndBarcodes)
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    report::TableDataSet data(QStringLiteral("Einzelartikel"), kFields, {kRow});
    report::Report rep;
    rep.IniFile = QStringLiteral("\\Software\\Talomir\\DesignerTest");
    // Registered as switched on, so the data tree lists it and drops can bind to it.
    rep.addDataSet(&data, true);

    DesignerWindow w(rep);
    const QString savePath = dir.filePath(QStringLiteral("Etikett_62x29.fr3"));
    // Replaces the save dialog, so Ctrl+S saves straight to savePath.
    w.askSaveFileName = [&](const QString&) { return savePath; };
    w.resize(1200, 800);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    DesignCanvas* canvas = w.canvas();

    // A new template, set up as a 62 x 29 mm label without margins.
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    // Home and then five Down presses pick the sixth paper entry, which the checks below expect to
    // be the 62 x 29 mm label without margins.
    whenModal<PageSetupDialog>([](PageSetupDialog* dlg) {
        QComboBox* paper = dlg->paperBox();
        paper->setFocus();
        QTest::keyClick(paper, Qt::Key_Home);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(paper, Qt::Key_Down);
        QTest::keyClick(dlg, Qt::Key_Return);
    });
    QTest::mouseClick(buttonOf(w, QStringLiteral("actSeite")), Qt::LeftButton);
    FrNode* page = canvas->page();
    ASSERT_EQ(page->attr(u"PaperWidth"), u"62");
    ASSERT_EQ(page->attr(u"PaperHeight"), u"29");
    ASSERT_EQ(page->attr(u"LeftMargin"), u"0");

    // A data band from the band menu.
    w.action(QStringLiteral("actBand_MasterData"))->trigger();
    QList<FrNode*> bands = DesignDocument::bandsOf(page);
    ASSERT_EQ(bands.size(), 1);
    // All later positions are offsets from the band's top-left corner, in mm.
    const QPointF o = DesignDocument::rectMm(bands[0]).topLeft();

    // Two fields dropped from the data tree become bound texts.
    dropField(canvas, w.dataTree(), QStringLiteral("Bezeichnung"), o + QPointF(2, 1));
    dropField(canvas, w.dataTree(), QStringLiteral("ArtNr"), o + QPointF(2, 6));
    QList<FrNode*> objects = DesignDocument::objectsOf(bands[0]);
    ASSERT_EQ(objects.size(), 2);
    EXPECT_EQ(objects[0]->attr(u"Text"), u"[Einzelartikel.\"Bezeichnung\"]");
    EXPECT_EQ(bands[0]->attr(u"DataSetName"), u"Einzelartikel");

    // A Code128 drawn with the mouse, bound to the serial number by dropping it on.
    QTest::mouseClick(buttonOf(w, QStringLiteral("actInsert_barcode")), Qt::LeftButton);
    // A drag from 2,12 to 42,19 gives the 40 mm width checked below; the intermediate move makes
    // it a real drag.
    QTest::mousePress(canvas, Qt::LeftButton, {}, canvas->toWidget(o + QPointF(2, 12)).toPoint());
    QTest::mouseMove(canvas, canvas->toWidget(o + QPointF(20, 15)).toPoint());
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, canvas->toWidget(o + QPointF(42, 19)).toPoint());
    objects = DesignDocument::objectsOf(bands[0]);
    ASSERT_EQ(objects.size(), 3);
    FrNode* code128 = objects[2];
    EXPECT_EQ(code128->attr(u"BarType"), u"bcCode128");
    EXPECT_NEAR(DesignDocument::rectMm(code128).width(), 40, 1e-6);
    // The drop point 20,15 lies inside the bar code's 2..42 x 12..19 frame, so the field binds to
    // it and no new object appears.
    dropField(canvas, w.dataTree(), QStringLiteral("SerienNr"), o + QPointF(20, 15));
    EXPECT_EQ(code128->attr(u"Expression"), u"<Einzelartikel.\"SerienNr\">");

    // A QR code placed with a click, bound to the inventory number.
    QTest::mouseClick(buttonOf(w, QStringLiteral("actInsert_qr")), Qt::LeftButton);
    // A click without a drag places the QR code, and the drop at 50,8 lands on it, so the count
    // stays at 4.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->toWidget(o + QPointF(45, 2)).toPoint());
    objects = DesignDocument::objectsOf(bands[0]);
    ASSERT_EQ(objects.size(), 4);
    FrNode* qr = objects[3];
    EXPECT_EQ(qr->attr(u"BarType"), u"bcCodeQR");
    dropField(canvas, w.dataTree(), QStringLiteral("InventarNr"), o + QPointF(50, 8));
    EXPECT_EQ(qr->attr(u"Expression"), u"<Einzelartikel.\"InventarNr\">");
    EXPECT_EQ(DesignDocument::objectsOf(bands[0]).size(), 4u);

    // Select the article number text with a click and move it with the arrow keys.
    FrNode* artNr = objects[1];
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->toWidget(o + QPointF(5, 8)).toPoint());
    ASSERT_EQ(canvas->selection(), QList<FrNode*>{artNr});
    const QRectF before = DesignDocument::rectMm(artNr);
    // Each arrow press moves the selection by 1 mm, so two Right presses and one Down give 2 mm
    // and 1 mm.
    QTest::keyClick(canvas, Qt::Key_Right);
    QTest::keyClick(canvas, Qt::Key_Right);
    QTest::keyClick(canvas, Qt::Key_Down);
    const QRectF moved = DesignDocument::rectMm(artNr);
    EXPECT_NEAR(moved.left() - before.left(), 2, 1e-6);
    EXPECT_NEAR(moved.top() - before.top(), 1, 1e-6);
    // Ctrl+Z undoes only the last arrow press: top returns and left stays moved, so each key press
    // is its own undo step; Ctrl+Y then redoes it.
    activate(w);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NEAR(DesignDocument::rectMm(artNr).top(), before.top(), 1e-6);
    EXPECT_NEAR(DesignDocument::rectMm(artNr).left(), moved.left(), 1e-6);
    QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_NEAR(DesignDocument::rectMm(artNr).top(), moved.top(), 1e-6);

    // The canvas draws the objects with the engine's renderer: bars and modules are dark.
    const QImage canvasImage = canvas->grab().toImage();
    // The share of pixels with gray below 80 inside the object's rect shrunk by 2 px on each side,
    // leaving out its edges; an empty rect gives 0.
    auto darkShare = [&](const FrNode* n) {
        const QRect r = QRectF(canvas->toWidget(DesignDocument::rectMm(n).topLeft()),
                               canvas->toWidget(DesignDocument::rectMm(n).bottomRight()))
                            .toRect()
                            .adjusted(2, 2, -2, -2);
        int dark = 0, all = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x, ++all)
                dark += qGray(canvasImage.pixel(x, y)) < 80 ? 1 : 0;
        return all ? double(dark) / all : 0.0;
    };
    // A drawn bar code must be at least 15 % dark and a QR code 30 %.
    EXPECT_GT(darkShare(code128), 0.15);
    EXPECT_GT(darkShare(qr), 0.3);

    // The property editor shows the selected object's own properties.
    EXPECT_FALSE(w.propertyEditor()->tree()->findItems(QStringLiteral("Text"), Qt::MatchRecursive).isEmpty());
    shot(&w, QStringLiteral("designer-label"));
    canvas->setSelection({code128});
    QApplication::processEvents();
    shot(&w, QStringLiteral("designer-barcode-selected"));
    // A double-click on the bar code opens its editor; the handler takes a picture and closes it
    // with Escape.
    whenModal<BarcodeEditor>([](BarcodeEditor* dlg) {
        shot(dlg, QStringLiteral("designer-barcode-editor"));
        QTest::keyClick(dlg, Qt::Key_Escape);
    });
    QTest::mouseDClick(canvas, Qt::LeftButton, {}, canvas->toWidget(o + QPointF(20, 15)).toPoint());

    // The preview shows the label over the current data.
    whenModal<report::PreviewDialog>([](report::PreviewDialog* dlg) {
        shot(dlg, QStringLiteral("designer-preview"));
        dlg->reject();
    });
    activate(w);
    QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(rep.isPrepared());
    ASSERT_EQ(rep.prepared().pages.size(), 1);
    QStringList printed;
    for (const report::PreparedItem& item : rep.prepared().pages.first().items)
        printed.append(item.text);
    EXPECT_TRUE(printed.contains(QStringLiteral("Scheinwerfer"))) << printed.join(u'|').toStdString();

    // Saved with Ctrl+S under the name the save dialog gives.
    activate(w);
    // Ctrl+S saves without a dialog, and the document is no longer marked modified.
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFile::exists(savePath));
    EXPECT_FALSE(w.document()->isModified());
    w.close();

    // Rendered over the same data by the command-line renderer.
    QFile csv(dir.filePath(QStringLiteral("artikel.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    QStringList values;
    for (const QVariant& v : kRow)
        values.append(v.toString());
    csv.write((kFields.join(u',') + u'\n' + values.join(u',') + u'\n').toUtf8());
    csv.close();
    const QString pngDir = dir.filePath(QStringLiteral("png"));
    QDir().mkpath(pngDir);
    int code = -1;
    // The renderer writes a PDF and 300 dpi PNGs, reading the data set from the CSV; a nonzero
    // exit code fails with its output.
    const QString renderOut =
        run(QStringLiteral(TLP_BINARY_DIR "/talomir-render"),
            {savePath, QStringLiteral("--pdf"), dir.filePath(QStringLiteral("out.pdf")),
             QStringLiteral("--png"), pngDir, QStringLiteral("--dpi"), QStringLiteral("300"),
             QStringLiteral("--data"), QStringLiteral("Einzelartikel=") + csv.fileName()},
            &code);
    ASSERT_EQ(code, 0) << renderOut.toStdString();
    // pdftotext with "-" writes the text to stdout, where both text fields must appear.
    const QString text =
        run(QStringLiteral("pdftotext"), {dir.filePath(QStringLiteral("out.pdf")), QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Scheinwerfer"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("LED-200"))) << text.toStdString();
    const QStringList pngs = QDir(pngDir).entryList({QStringLiteral("*.png")});
    ASSERT_EQ(pngs.size(), 1);
    // zbarimg must read the serial number from the Code128 and the inventory number from the QR
    // code.
    const QString scanned =
        run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QDir(pngDir).filePath(pngs.first())});
    EXPECT_TRUE(scanned.contains(QStringLiteral("CODE-128:SN-4711-AB"))) << scanned.toStdString();
    EXPECT_TRUE(scanned.contains(QStringLiteral("QR-Code:INV-000123"))) << scanned.toStdString();
}

// "Designer..." of a page: DesignReport opens the designer modally on the
// report's template with only the switched-on data sets, and the report keeps
// what the designer made of it.
TEST(DesignerWindow, DesignReportOpensTheReportsTemplateWithItsSwitchedOnData)
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Etikett.fr3"));
    // The sample is copied so that the designer's save writes into the temporary directory, not
    // into the shared sample.
    ASSERT_TRUE(QFile::copy(
        QStringLiteral(TLP_SHARED_DIR "/fr3/samples/shishkinzel__MyJob__lab_30_20_mac.fr3"), path));
    report::Report rep;
    rep.IniFile = QStringLiteral("\\Software\\Talomir\\DesignerTest");
    ASSERT_TRUE(rep.LoadFromFile(path));
    report::TableDataSet on(QStringLiteral("Einzelartikel"), kFields, {kRow});
    report::TableDataSet off(QStringLiteral("Adresse"), {QStringLiteral("Name1")});
    rep.addDataSet(&on, true);
    rep.addDataSet(&off, false);

    // DesignReport uses the designer installed here; it is removed again below so later tests do
    // not reach it.
    installDesigner();
    QString openedPath;
    QStringList dataSets;
    int objectsBefore = -1;
    // DesignReport blocks until the designer closes, so the timer does the work from inside it: it
    // finds the visible window, records its path and data sets, deletes every object, saves and
    // closes.
    auto* poll = new QTimer;
    poll->setInterval(30);
    QObject::connect(poll, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* w = qobject_cast<DesignerWindow*>(top);
            if (!w || !w->isVisible())
                continue;
            // The timer stops on the first visible window, so the actions run once.
            poll->stop();
            openedPath = w->document()->filePath();
            for (const DataSetInfo& ds : w->dataTree()->dataSets())
                dataSets.append(ds.name);
            w->canvas()->selectAll();
            objectsBefore = int(w->canvas()->selection().size());
            QTest::keyClick(w->canvas(), Qt::Key_Delete);
            activate(*w);
            QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
            w->close();
        }
    });
    poll->start();
    // Returns only after the polled window has closed.
    rep.DesignReport();
    delete poll;
    report::setDesigner(nullptr);

    EXPECT_EQ(openedPath, path);
    EXPECT_EQ(dataSets, QStringList{QStringLiteral("Einzelartikel")});
    EXPECT_GT(objectsBefore, 0);
    // Saved into the file, and the report holds the designer's result.
    QString error;
    auto saved = Template::load(path, &error);
    ASSERT_TRUE(saved) << error.toStdString();
    auto countObjects = [](const FrNode* root) {
        int n = 0;
        std::function<void(const FrNode*)> walk = [&](const FrNode* x) {
            n += DesignDocument::isObject(x) ? 1 : 0;
            for (const auto& c : x->children)
                walk(c.get());
        };
        walk(root);
        return n;
    };
    // Both the saved file and the report's current template must have no objects left.
    EXPECT_EQ(countObjects(saved->root()), 0);
    ASSERT_TRUE(rep.currentTemplate());
    EXPECT_EQ(countObjects(rep.currentTemplate()->root()), 0);
}
