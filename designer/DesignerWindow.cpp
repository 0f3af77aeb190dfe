/*
 * Builds the designer's main window: a scrollable canvas with rulers and page tabs, a data dock
 * and a property dock, and named actions placed into menus and toolbars. Actions are kept in
 * m_actions under their object names, and most code reaches them through action(), so every name
 * it looks up must have been registered first. Document changes come back through
 * DesignDocument::changed to refresh title, action states, page tabs and rulers. Canvas signals
 * drive selection, status bar and ruler markers. Edits go through the document's undoable
 * operations, and construction starts from a copy of the report component's template.
 */
#include "designer/DesignerWindow.h"

#include "designer/BarcodeEditor.h"
#include "designer/DataTree.h"
#include "designer/DesignCanvas.h"
#include "designer/ExpressionEditor.h"
#include "designer/PropertyEditor.h"
#include "designer/Ruler.h"
#include "designer/ToolIcons.h"
#include "report/Report.h"
#include "report/model/Defaults.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace tlp::designer {

namespace {

// Preset zoom factors for the zoom box, which lists them as percentages, e.g. 0.75 as "75 %".
const QList<double> kZoomSteps = {0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0, 6.0};

} // namespace

DesignerWindow::DesignerWindow(report::Report& report, QWidget* parent)
    : QMainWindow(parent), m_report(report), m_doc(new DesignDocument(this))
{
    setObjectName(QStringLiteral("frmDesigner"));
    // The designer hook creates the window as a local object, so Qt must not delete it on close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Default prompt for a save name. saveAs treats an empty result as cancel, and the callback
    // can be replaced.
    askSaveFileName = [this](const QString& suggestion) {
        return QFileDialog::getSaveFileName(this, tr("Vorlage speichern unter"), suggestion,
                                            tr("Vorlagen (*.fr3)"));
    };

    m_canvas = new DesignCanvas(m_doc);
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("scrollCanvas"));
    m_scroll->setWidget(m_canvas);
    // The canvas keeps its own size instead of being stretched to the viewport, and sits centred
    // horizontally at the top.
    m_scroll->setWidgetResizable(false);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: #8c939b; }"));
    m_hRuler = new Ruler(Qt::Horizontal, m_canvas);
    m_vRuler = new Ruler(Qt::Vertical, m_canvas);
    m_pageTabs = new QTabBar;
    m_pageTabs->setObjectName(QStringLiteral("tabSeiten"));
    m_pageTabs->setShape(QTabBar::RoundedSouth);
    auto* central = new QWidget;
    // Layout: a corner square at (0,0), the horizontal ruler across the top, the vertical ruler
    // down the left, the canvas at (1,1), and page tabs spanning both columns in row 2.
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto* corner = new QWidget;
    corner->setFixedSize(26, 22);
    corner->setAutoFillBackground(true);
    grid->addWidget(corner, 0, 0);
    grid->addWidget(m_hRuler, 0, 1);
    grid->addWidget(m_vRuler, 1, 0);
    grid->addWidget(m_scroll, 1, 1);
    grid->addWidget(m_pageTabs, 2, 0, 1, 2);
    setCentralWidget(central);

    // Both rulers repaint on any scroll so their scale follows the visible part of the canvas.
    auto updateRulers = [this] {
        m_hRuler->update();
        m_vRuler->update();
    };
    connect(m_scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, updateRulers);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, updateRulers);
    // The ruler repaint is queued until after the current event. The zoom box text follows zoom
    // changes from any source, e.g. 1.5 shows as "150 %".
    connect(m_canvas, &DesignCanvas::zoomChanged, this, [this, updateRulers](double z) {
        QTimer::singleShot(0, this, updateRulers);
        m_zoomBox->setEditText(QStringLiteral("%1 %").arg(qRound(z * 100)));
    });
    // Positions arrive in millimetres. They move both ruler markers and are shown with one decimal
    // in the locale's format.
    connect(m_canvas, &DesignCanvas::mouseMoved, this, [this](QPointF mm) {
        m_hRuler->setMarker(mm.x());
        m_vRuler->setMarker(mm.y());
        m_statusPos->setText(
            QStringLiteral("X: %1 mm   Y: %2 mm")
                .arg(QLocale().toString(mm.x(), 'f', 1), QLocale().toString(mm.y(), 'f', 1)));
    });
    connect(m_canvas, &DesignCanvas::selectionChanged, this, &DesignerWindow::selectionChanged);
    connect(m_canvas, &DesignCanvas::editRequested, this, &DesignerWindow::editNode);
    // Once an object has been drawn, the insert tool is unchecked and the select tool is checked
    // again on the toolbar.
    connect(m_canvas, &DesignCanvas::insertFinished, this, [this] {
        if (QAction* a = m_insertGroup->checkedAction())
            a->setChecked(false);
        action(QStringLiteral("actSelect"))->setChecked(true);
    });
    // Every document change refreshes the title (modified star), action states and page tabs. The
    // ruler repaint is queued after pending events.
    connect(m_doc, &DesignDocument::changed, this, [this] {
        refreshTitle();
        updateActions();
        refreshPages();
        QTimer::singleShot(0, this, [this] {
            m_hRuler->update();
            m_vRuler->update();
        });
    });
    // Only a switch to a different page reaches the canvas. refreshPages blocks the tab bar's
    // signals while it rebuilds, so its own changes never arrive here.
    connect(m_pageTabs, &QTabBar::currentChanged, this, [this](int i) {
        if (i >= 0 && i != m_canvas->pageIndex())
            m_canvas->setPageIndex(i);
    });

    // Menus and toolbars look actions up by name, so buildActions has to run before
    // buildMenusAndToolBars.
    buildDocks();
    buildActions();
    buildMenusAndToolBars();
    // selectionChanged below writes to the status labels, so they are created before it runs.
    m_statusPos = new QLabel;
    m_statusSel = new QLabel;
    statusBar()->addWidget(m_statusSel, 1);
    statusBar()->addPermanentWidget(m_statusPos);

    // The template of the report component, or a new one.
    if (auto current = m_report.currentTemplate()) {
        QString error;
        // The template is copied through its byte form, so the designer edits a separate object.
        // If the bytes fail to parse, a new template with no path is used instead.
        auto copy = Template::fromBytes(current->toBytes(), m_report.fileName(), &error);
        m_doc->setTemplate(copy ? copy : DesignDocument::newTemplate(),
                           copy ? m_report.fileName() : QString());
    } else {
        m_doc->setTemplate(DesignDocument::newTemplate(), QString());
    }
    refreshData();
    // Settings come after the template is set. A stored zoom is applied here, while a non-positive
    // one leaves fitting to showEvent.
    loadSettings();
    // Fills the property editor, status text and action states for whatever the canvas has
    // selected at start.
    selectionChanged();
    refreshTitle();
    updateActions();
}

DesignerWindow::~DesignerWindow()
{
    // The document goes with the window's children; nothing may listen any more.
    m_doc->blockSignals(true);
    // The undo stack is blocked as well, since the undo and redo actions are wired to its signals.
    m_doc->undoStack()->blockSignals(true);
}

// Returns null for an unknown name. Most callers use the result directly, so each name they pass
// must have been registered.
QAction* DesignerWindow::action(const QString& objectName) const
{
    return m_actions.value(objectName);
}

// The data dock sits on the left and the property dock on the right. Both can be moved or floated
// but not closed.
void DesignerWindow::buildDocks()
{
    m_dataTree = new DataTree;
    auto* dataDock = new QDockWidget(tr("Daten"), this);
    dataDock->setObjectName(QStringLiteral("dockDaten"));
    dataDock->setWidget(m_dataTree);
    dataDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    addDockWidget(Qt::LeftDockWidgetArea, dataDock);

    m_props = new PropertyEditor(m_doc);
    // The property editor opens the expression and barcode dialogs through these callbacks, using
    // the same data sets and variables as the data tree.
    m_props->editExpression = [this](QString* text, bool whole) { return editText(text, whole); };
    m_props->editBarcode = [this](FrNode* n) { return editBarcode(n); };
    auto* propDock = new QDockWidget(tr("Eigenschaften"), this);
    propDock->setObjectName(QStringLiteral("dockEigenschaften"));
    propDock->setWidget(m_props);
    propDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    addDockWidget(Qt::RightDockWidgetArea, propDock);
    resizeDocks({dataDock, propDock}, {210, 350}, Qt::Horizontal);
}

void DesignerWindow::buildActions()
{
    // make creates an action owned by the window, registers it in m_actions under its name and
    // adds it to the window itself. Its window-wide shortcut therefore works even where the action
    // appears in no menu.
    auto make = [this](const QString& name, const QString& text, const QKeySequence& key = {},
                       const QIcon& icon = {}) {
        auto* a = new QAction(icon, text, this);
        a->setObjectName(name);
        if (!key.isEmpty())
            a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        m_actions.insert(name, a);
        addAction(a);
        return a;
    };
    QStyle* st = style();
    // New and Open first ask confirmDiscard. Open changes nothing when its file dialog is
    // cancelled.
    connect(make("actNeu", tr("&Neu"), QKeySequence::New, st->standardIcon(QStyle::SP_FileIcon)),
            &QAction::triggered, this, [this] {
                if (confirmDiscard())
                    newTemplate();
            });
    connect(make("actOeffnen", tr("Ö&ffnen..."), QKeySequence::Open,
                 st->standardIcon(QStyle::SP_DialogOpenButton)),
            &QAction::triggered, this, [this] {
                if (!confirmDiscard())
                    return;
                const QString path = QFileDialog::getOpenFileName(this, tr("Vorlage öffnen"), m_folder,
                                                                  tr("Vorlagen (*.fr3)"));
                if (!path.isEmpty())
                    openFile(path);
            });
    connect(make("actSpeichern", tr("&Speichern"), QKeySequence::Save,
                 st->standardIcon(QStyle::SP_DialogSaveButton)),
            &QAction::triggered, this, [this] { save(); });
    connect(make("actSpeichernUnter", tr("Speichern &unter..."), QKeySequence::SaveAs), &QAction::triggered,
            this, [this] { saveAs(); });
    connect(make("actVorschau", tr("&Vorschau"), QKeySequence(Qt::CTRL | Qt::Key_P),
                 st->standardIcon(QStyle::SP_FileDialogContentsView)),
            &QAction::triggered, this, &DesignerWindow::showPreview);
    connect(make("actSeite", tr("Seite &einrichten..."), {}, toolIcon(QStringLiteral("page"))),
            &QAction::triggered, this, &DesignerWindow::pageSetup);
    // The close action goes through closeEvent, which can still refuse.
    connect(make("actSchliessen", tr("S&chließen"), QKeySequence(Qt::ALT | Qt::Key_F4)), &QAction::triggered,
            this, &QWidget::close);

    // Undo and redo come from the document's undo stack, which keeps their text and enabled state
    // current. They are not built by make, so they are registered and added by hand.
    QAction* undo = m_doc->undoStack()->createUndoAction(this, tr("&Rückgängig"));
    undo->setObjectName(QStringLiteral("actRueckgaengig"));
    undo->setShortcut(QKeySequence::Undo);
    undo->setIcon(st->standardIcon(QStyle::SP_ArrowBack));
    m_actions.insert(undo->objectName(), undo);
    addAction(undo);
    QAction* redo = m_doc->undoStack()->createRedoAction(this, tr("&Wiederholen"));
    redo->setObjectName(QStringLiteral("actWiederholen"));
    // Redo keeps the platform's bindings and adds Ctrl+Y only when it is missing, so no key
    // sequence appears twice.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    redo->setShortcuts(redoKeys);
    redo->setIcon(st->standardIcon(QStyle::SP_ArrowForward));
    m_actions.insert(redo->objectName(), redo);
    addAction(redo);

    // objects() keeps only the selected items that isObject accepts. Cut, copy, duplicate and
    // align work on that filtered list.
    auto objects = [this] {
        QList<FrNode*> sel = m_canvas->selection();
        sel.removeIf([](FrNode* n) { return !DesignDocument::isObject(n); });
        return sel;
    };
    // Cut calls objects() twice. Both calls see the selection as it stood before the removal.
    connect(make("actAusschneiden", tr("Aus&schneiden"), QKeySequence::Cut), &QAction::triggered, this,
            [=, this] {
                copyToClipboard(objects());
                removeNodes(*m_doc, objects());
            });
    connect(make("actKopieren", tr("&Kopieren"), QKeySequence::Copy), &QAction::triggered, this, [=, this] {
        copyToClipboard(objects());
        // Copy changes the clipboard, so updateActions is called to refresh the paste state.
        updateActions();
    });
    // Pasted items go onto the current page, offset by (2, 2), and become the new selection.
    connect(make("actEinfuegen", tr("E&infügen"), QKeySequence::Paste), &QAction::triggered, this, [this] {
        FrNode* page = m_canvas->page();
        QList<FrNode*> pasted = pasteFromClipboard(*m_doc, page, QPointF(2, 2));
        m_canvas->setSelection(pasted);
    });
    connect(make("actDuplizieren", tr("&Duplizieren"), QKeySequence(Qt::CTRL | Qt::Key_D)),
            &QAction::triggered, this, [=, this] { m_canvas->setSelection(duplicate(*m_doc, objects())); });
    // Delete takes the whole selection rather than objects(), so items that isObject rejects are
    // removed as well.
    connect(make("actLoeschen", tr("&Löschen"), {}, st->standardIcon(QStyle::SP_TrashIcon)),
            &QAction::triggered, this, [this] { removeNodes(*m_doc, m_canvas->selection()); });
    connect(make("actAllesMarkieren", tr("&Alles markieren"), QKeySequence::SelectAll), &QAction::triggered,
            m_canvas, &DesignCanvas::selectAll);

    // Insert tools: the next drag on the page draws the object.
    m_insertGroup = new QActionGroup(this);
    // With ExclusiveOptional, clicking a checked insert tool again unchecks it, and that tool's
    // handler then clears the insert kind.
    m_insertGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    QAction* select = make("actSelect", tr("Auswählen"), {}, toolIcon(QStringLiteral("select")));
    select->setCheckable(true);
    select->setChecked(true);
    m_insertGroup->addAction(select);
    connect(select, &QAction::triggered, this, [this] { m_canvas->setInsertKind(std::nullopt); });
    const QList<QPair<ObjectKind, QString>> icons = {{ObjectKind::Memo, "memo"},
                                                     {ObjectKind::Line, "line"},
                                                     {ObjectKind::Shape, "shape"},
                                                     {ObjectKind::Picture, "picture"},
                                                     {ObjectKind::Barcode, "barcode"},
                                                     {ObjectKind::QrCode, "qr"},
                                                     {ObjectKind::DataMatrix, "datamatrix"},
                                                     {ObjectKind::Pdf417, "pdf417"},
                                                     {ObjectKind::Aztec, "aztec"},
                                                     {ObjectKind::RichText, "rich"}};
    // Each kind gets an action named actInsert_ plus its icon name. When triggered on, it sets
    // that kind; when triggered off, it clears it. The canvas then takes focus so that keys go to
    // the page.
    for (const auto& [kind, icon] : icons) {
        const QString caption = objectCaption(kind);
        QAction* a = make(QStringLiteral("actInsert_") + icon, caption, {}, toolIcon(icon));
        a->setToolTip(tr("%1 einfügen: auf der Seite aufziehen oder klicken").arg(caption));
        a->setCheckable(true);
        m_insertGroup->addAction(a);
        connect(a, &QAction::triggered, this, [this, kind = kind](bool on) {
            m_canvas->setInsertKind(on ? std::optional<ObjectKind>(kind) : std::nullopt);
            m_canvas->setFocus();
        });
    }

    const QList<std::tuple<QString, QString, QString, AlignMode>> aligns = {
        {"actAlignLeft", tr("Links ausrichten"), "align-left", AlignMode::Left},
        {"actAlignHCenter", tr("Horizontal zentrieren"), "align-hcenter", AlignMode::CenterH},
        {"actAlignRight", tr("Rechts ausrichten"), "align-right", AlignMode::Right},
        {"actAlignTop", tr("Oben ausrichten"), "align-top", AlignMode::Top},
        {"actAlignVCenter", tr("Vertikal zentrieren"), "align-vcenter", AlignMode::CenterV},
        {"actAlignBottom", tr("Unten ausrichten"), "align-bottom", AlignMode::Bottom},
        {"actSameWidth", tr("Gleiche Breite"), "same-width", AlignMode::SameWidth},
        {"actSameHeight", tr("Gleiche Höhe"), "same-height", AlignMode::SameHeight},
        {"actDistH", tr("Horizontal verteilen"), "dist-h", AlignMode::DistributeH},
        {"actDistV", tr("Vertikal verteilen"), "dist-v", AlignMode::DistributeV}};
    // Every align action calls align on objects() with its mode. updateActions decides how many
    // selected items each one needs.
    for (const auto& [name, text, icon, mode] : aligns)
        connect(make(name, text, {}, toolIcon(icon)), &QAction::triggered, this,
                [=, this, mode = mode] { align(*m_doc, objects(), mode); });

    // Zoom steps by a factor of 1.25 either way, e.g. 100 % becomes 125 % and then 156 %.
    connect(make("actZoomIn", tr("Vergrößern"), QKeySequence::ZoomIn), &QAction::triggered, this,
            [this] { setZoomFromUser(m_canvas->zoom() * 1.25); });
    connect(make("actZoomOut", tr("Verkleinern"), QKeySequence::ZoomOut), &QAction::triggered, this,
            [this] { setZoomFromUser(m_canvas->zoom() / 1.25); });
    connect(make("actZoom100", tr("Originalgröße"), QKeySequence(Qt::CTRL | Qt::Key_0)), &QAction::triggered,
            this, [this] { setZoomFromUser(1.0); });
    connect(make("actZoomFit", tr("Ganze Seite"), {}, toolIcon(QStringLiteral("zoom-fit"))),
            &QAction::triggered, this, &DesignerWindow::fitPage);
    // Grid display and snapping start on, and loadSettings may switch them off. toggled forwards
    // each change to the canvas.
    QAction* showGrid = make("actRaster", tr("Raster anzeigen"), {}, toolIcon(QStringLiteral("grid")));
    showGrid->setCheckable(true);
    showGrid->setChecked(true);
    connect(showGrid, &QAction::toggled, m_canvas, &DesignCanvas::setShowGrid);
    QAction* snap = make("actFangen", tr("Am Raster ausrichten"));
    snap->setCheckable(true);
    snap->setChecked(true);
    connect(snap, &QAction::toggled, m_canvas, &DesignCanvas::setSnapToGrid);

    // Band moves step one place through the list sorted by Top: -1 moves up, 1 moves down.
    connect(make("actBandEntfernen", tr("Bereich entfernen")), &QAction::triggered, this,
            &DesignerWindow::removeBand);
    connect(make("actBandHoch", tr("Bereich nach oben")), &QAction::triggered, this,
            [this] { moveBand(-1); });
    connect(make("actBandRunter", tr("Bereich nach unten")), &QAction::triggered, this,
            [this] { moveBand(1); });
}

void DesignerWindow::buildMenusAndToolBars()
{
    QMenu* file = menuBar()->addMenu(tr("&Datei"));
    // Menus reuse the registered actions, so a menu entry and its toolbar button share checked
    // state, enabled state and shortcut.
    for (const char* n : {"actNeu", "actOeffnen", "actSpeichern", "actSpeichernUnter"})
        file->addAction(action(QString::fromLatin1(n)));
    file->addSeparator();
    file->addAction(action(QStringLiteral("actSeite")));
    file->addAction(action(QStringLiteral("actVorschau")));
    file->addSeparator();
    file->addAction(action(QStringLiteral("actSchliessen")));

    QMenu* edit = menuBar()->addMenu(tr("&Bearbeiten"));
    // An empty string in these name lists stands for a separator.
    for (const char* n : {"actRueckgaengig", "actWiederholen", "", "actAusschneiden", "actKopieren",
                          "actEinfuegen", "actDuplizieren", "actLoeschen", "", "actAllesMarkieren"}) {
        if (!*n)
            edit->addSeparator();
        else
            edit->addAction(action(QString::fromLatin1(n)));
    }

    QMenu* insert = menuBar()->addMenu(tr("&Einfügen"));
    // The select tool is left out of the Insert menu, but the Objekte toolbar still shows it.
    for (QAction* a : m_insertGroup->actions())
        if (a->objectName() != u"actSelect")
            insert->addAction(a);
    insert->addSeparator();
    QMenu* bands = insert->addMenu(toolIcon(QStringLiteral("band")), tr("&Bereich"));
    bands->setObjectName(QStringLiteral("menuBereich"));
    // One action per band kind, registered as actBand_ plus its base name. Each adds a band with
    // that tag to the current page.
    for (const BandKindInfo& b : bandKinds()) {
        QAction* a = bands->addAction(bandCaption(b.tag));
        a->setObjectName(QStringLiteral("actBand_") + b.baseName);
        m_actions.insert(a->objectName(), a);
        connect(a, &QAction::triggered, this, [this, tag = b.tag] { addBand(tag); });
    }
    insert->addAction(action(QStringLiteral("actBandEntfernen")));
    insert->addAction(action(QStringLiteral("actBandHoch")));
    insert->addAction(action(QStringLiteral("actBandRunter")));

    QMenu* arrange = menuBar()->addMenu(tr("&Ausrichten"));
    for (const char* n :
         {"actAlignLeft", "actAlignHCenter", "actAlignRight", "", "actAlignTop", "actAlignVCenter",
          "actAlignBottom", "", "actSameWidth", "actSameHeight", "", "actDistH", "actDistV"}) {
        if (!*n)
            arrange->addSeparator();
        else
            arrange->addAction(action(QString::fromLatin1(n)));
    }

    QMenu* view = menuBar()->addMenu(tr("&Ansicht"));
    for (const char* n :
         {"actZoomIn", "actZoomOut", "actZoom100", "actZoomFit", "", "actRaster", "actFangen"}) {
        if (!*n)
            view->addSeparator();
        else
            view->addAction(action(QString::fromLatin1(n)));
    }
    QMenu* gridMenu = view->addMenu(tr("Rasterweite"));
    auto* gridGroup = new QActionGroup(this);
    // Widths are in millimetres, and the object name uses tenths, e.g. 2.5 gives actRaster_25.
    // loadSettings uses this name to check the stored width.
    for (double g : {0.5, 1.0, 2.0, 2.5, 5.0}) {
        QAction* a = gridMenu->addAction(QStringLiteral("%1 mm").arg(QLocale().toString(g)));
        a->setObjectName(QStringLiteral("actRaster_%1").arg(int(g * 10)));
        a->setCheckable(true);
        a->setData(g);
        gridGroup->addAction(a);
        m_actions.insert(a->objectName(), a);
        connect(a, &QAction::triggered, this, [this, g] { m_canvas->setGridMm(g); });
    }

    QToolBar* main = addToolBar(tr("Standard"));
    main->setObjectName(QStringLiteral("tbStandard"));
    for (const char* n : {"actNeu", "actOeffnen", "actSpeichern", "", "actVorschau", "actSeite", "",
                          "actRueckgaengig", "actWiederholen", "", "actLoeschen"}) {
        if (!*n)
            main->addSeparator();
        else
            main->addAction(action(QString::fromLatin1(n)));
    }
    main->addSeparator();
    m_zoomBox = new QComboBox;
    m_zoomBox->setObjectName(QStringLiteral("cboZoom"));
    m_zoomBox->setEditable(true);
    // Each preset carries its factor as item data. The fit entry carries -1, which the activated
    // handler treats as fit page.
    for (double z : kZoomSteps)
        m_zoomBox->addItem(QStringLiteral("%1 %").arg(qRound(z * 100)), z);
    m_zoomBox->addItem(tr("Ganze Seite"), -1.0);
    m_zoomBox->setMinimumContentsLength(8);
    connect(m_zoomBox, &QComboBox::activated, this, [this](int i) {
        const double z = m_zoomBox->itemData(i).toDouble();
        if (z < 0)
            fitPage();
        else
            setZoomFromUser(z);
    });
    connect(m_zoomBox->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        QString t = m_zoomBox->currentText();
        t.remove(u'%');
        bool ok = false;
        const double z = t.trimmed().toDouble(&ok);
        if (ok && z > 0)
            setZoomFromUser(z / 100);
    });
    main->addWidget(m_zoomBox);
    main->addAction(action(QStringLiteral("actZoomFit")));
    main->addAction(action(QStringLiteral("actRaster")));

    QToolBar* tools = new QToolBar(tr("Objekte"), this);
    tools->setObjectName(QStringLiteral("tbObjekte"));
    addToolBar(Qt::LeftToolBarArea, tools);
    tools->addActions(m_insertGroup->actions());
    tools->addSeparator();
    // This button pops up the same band menu as the Insert menu.
    auto* bandButton = new QToolButton(tools);
    bandButton->setIcon(toolIcon(QStringLiteral("band")));
    bandButton->setToolTip(tr("Bereich einfügen"));
    bandButton->setMenu(bands);
    bandButton->setPopupMode(QToolButton::InstantPopup);
    tools->addWidget(bandButton);

    QToolBar* alignBar = addToolBar(tr("Ausrichten"));
    alignBar->setObjectName(QStringLiteral("tbAusrichten"));
    for (const char* n :
         {"actAlignLeft", "actAlignHCenter", "actAlignRight", "actAlignTop", "actAlignVCenter",
          "actAlignBottom", "actSameWidth", "actSameHeight", "actDistH", "actDistV"})
        alignBar->addAction(action(QString::fromLatin1(n)));
}

void DesignerWindow::refreshData()
{
    QList<DataSetInfo> sets;
    // Enabled data sets go to the data tree with their field names, and their names alone go to
    // the property editor.
    for (report::ReportDataSet* ds : m_report.enabledDataSets())
        sets.append({ds->userName(), ds->fieldNames()});
    QStringList vars = DataTree::programVariables();
    if (m_doc->tmpl())
        for (const auto& v : m_doc->tmpl()->variables())
            if (!v.isCategory() && !vars.contains(v.name, Qt::CaseInsensitive))
                vars.append(v.name);
    m_dataTree->setData(sets, vars);
    QStringList names;
    for (const DataSetInfo& s : sets)
        names.append(s.name);
    m_props->setDataSetNames(names);
}

void DesignerWindow::refreshTitle()
{
    const QString name =
        m_doc->filePath().isEmpty() ? tr("Neue Vorlage") : QFileInfo(m_doc->filePath()).fileName();
    // For example, a modified template that has never been saved reads "Neue Vorlage * -
    // Designer".
    setWindowTitle(tr("%1%2 - Designer").arg(name, m_doc->isModified() ? QStringLiteral(" *") : QString()));
}

void DesignerWindow::refreshPages()
{
    const QList<FrNode*> pages = m_doc->pages();
    // Signals are blocked so that rebuilding the tabs does not fire currentChanged and switch the
    // canvas page.
    QSignalBlocker block(m_pageTabs);
    // Existing tabs are reused: extra ones are dropped from the end, the rest are retitled and
    // missing ones appended. Unnamed pages get a title numbered from 1.
    while (m_pageTabs->count() > pages.size())
        m_pageTabs->removeTab(m_pageTabs->count() - 1);
    for (int i = 0; i < pages.size(); ++i) {
        const QString title = pages[i]->name().isEmpty() ? tr("Seite %1").arg(i + 1) : pages[i]->name();
        if (i < m_pageTabs->count())
            m_pageTabs->setTabText(i, title);
        else
            m_pageTabs->addTab(title);
    }
    m_pageTabs->setCurrentIndex(m_canvas->pageIndex());
    // A single-page template shows no tabs.
    m_pageTabs->setVisible(pages.size() > 1);
}

void DesignerWindow::selectionChanged()
{
    const QList<FrNode*> sel = m_canvas->selection();
    m_props->setNodes(sel);
    // The status text shows the page name when nothing is selected, name and size in mm for one
    // item, and a count otherwise.
    if (sel.isEmpty())
        m_statusSel->setText(tr("Seite %1").arg(m_canvas->page() ? m_canvas->page()->name() : QString()));
    else if (sel.size() == 1) {
        const QRectF r = DesignDocument::rectMm(sel.first());
        m_statusSel->setText(QStringLiteral("%1   %2 x %3 mm")
                                 .arg(sel.first()->name(), QLocale().toString(r.width(), 'f', 1),
                                      QLocale().toString(r.height(), 'f', 1)));
    } else
        m_statusSel->setText(tr("%n Objekte ausgewählt", nullptr, int(sel.size())));
    updateActions();
}

void DesignerWindow::updateActions()
{
    QList<FrNode*> sel = m_canvas->selection();
    // Cut, copy and duplicate need at least one item that isObject accepts. Delete needs any
    // selection, and paste depends on the clipboard.
    const bool anyObject =
        std::any_of(sel.begin(), sel.end(), [](FrNode* n) { return DesignDocument::isObject(n); });
    for (const char* n : {"actAusschneiden", "actKopieren", "actDuplizieren"})
        action(QString::fromLatin1(n))->setEnabled(anyObject);
    action(QStringLiteral("actLoeschen"))->setEnabled(!sel.isEmpty());
    action(QStringLiteral("actEinfuegen"))->setEnabled(clipboardHasObjects());
    // Align and same-size need two selected items and distribute needs three, e.g. two items
    // enable left align but not distribute.
    const bool several = sel.size() >= 2;
    for (const char* n : {"actAlignLeft", "actAlignHCenter", "actAlignRight", "actAlignTop",
                          "actAlignVCenter", "actAlignBottom", "actSameWidth", "actSameHeight"})
        action(QString::fromLatin1(n))->setEnabled(several);
    action(QStringLiteral("actDistH"))->setEnabled(sel.size() >= 3);
    action(QStringLiteral("actDistV"))->setEnabled(sel.size() >= 3);
    // The band actions need exactly one selected item, and it must be a band.
    const bool band = sel.size() == 1 && DesignDocument::isBand(sel.first());
    for (const char* n : {"actBandEntfernen", "actBandHoch", "actBandRunter"})
        action(QString::fromLatin1(n))->setEnabled(band);
}

void DesignerWindow::setZoomFromUser(double zoom)
{
    m_canvas->setZoom(zoom);
    // The shown value is read back from the canvas rather than taken from the argument.
    m_zoomBox->setEditText(QStringLiteral("%1 %").arg(qRound(m_canvas->zoom() * 100)));
}

void DesignerWindow::fitPage()
{
    // The page is fitted to the scroll viewport's current size.
    setZoomFromUser(m_canvas->fitZoom(m_scroll->viewport()->size()));
}

void DesignerWindow::addBand(const QString& tag)
{
    FrNode* page = m_canvas->page();
    if (!page)
        return;
    // Bands whose tag isDataBandTag accepts are created 20 high, others 10. The band is inserted
    // at -1 and then selected.
    auto band = createBand(*m_doc, page, tag, report::isDataBandTag(tag) ? 20 : 10);
    FrNode* added = m_doc->insert(page, std::move(band), -1, tr("Bereich einfügen"));
    m_canvas->setSelection({added});
}

void DesignerWindow::removeBand()
{
    const QList<FrNode*> sel = m_canvas->selection();
    if (sel.size() == 1 && DesignDocument::isBand(sel.first()))
        removeNodes(*m_doc, sel);
}

void DesignerWindow::moveBand(int delta)
{
    // Bands are shown by their design position: swap places with the neighbour.
    const QList<FrNode*> sel = m_canvas->selection();
    if (sel.size() != 1 || !DesignDocument::isBand(sel.first()))
        return;
    FrNode* band = sel.first();
    QList<FrNode*> bands = DesignDocument::bandsOf(m_canvas->page());
    // Sorting by Top orders neighbours by design position rather than by their order among the
    // page's nodes.
    std::sort(bands.begin(), bands.end(),
              [](FrNode* a, FrNode* b) { return a->number(u"Top") < b->number(u"Top"); });
    const int at = int(bands.indexOf(band));
    const int other = at + delta;
    // The first band cannot move up and the last cannot move down.
    if (other < 0 || other >= bands.size())
        return;
    FrNode* upper = delta < 0 ? bands[other] : band;
    FrNode* lower = delta < 0 ? band : bands[other];
    const double top = upper->number(u"Top");
    // The swap keeps the gap between the two bands. Take an upper band at Top 10, Height 20 and a
    // lower one at Top 40, Height 15: the gap is 10, the lower band moves to 10 and the upper to
    // 10+15+10 = 35.
    const double gap = lower->number(u"Top") - (top + upper->number(u"Height"));
    // Both Top changes form one undo macro, so a single undo reverses the swap.
    m_doc->beginMacro(tr("Bereich verschieben"));
    m_doc->setAttr(lower, QStringLiteral("Top"), m_doc->formatNumber(top, lower->attr(u"Top")),
                   tr("Bereich verschieben"));
    m_doc->setAttr(upper, QStringLiteral("Top"),
                   m_doc->formatNumber(top + lower->number(u"Height") + gap, upper->attr(u"Top")),
                   tr("Bereich verschieben"));
    m_doc->endMacro();
}

void DesignerWindow::editNode(FrNode* node)
{
    if (!node)
        return;
    // Barcode views open the barcode editor and memo views edit their text. Any other tag is
    // ignored.
    if (node->tag == u"TfrxBarCodeView" || node->tag == u"TfrxBarcode2DView") {
        editBarcode(node);
        return;
    }
    if (node->tag == u"TfrxMemoView" || node->tag == u"TfrxSysMemoView") {
        // The Text attribute is edited unless the node has only Memo.Text. A node with neither
        // attribute gets Text.
        const QString name = node->has(u"Text") || !node->has(u"Memo.Text") ? QStringLiteral("Text")
                                                                            : QStringLiteral("Memo.Text");
        QString text = node->attr(name);
        if (editText(&text, true))
            m_doc->setAttr(node, name, text, tr("Text ändern"));
    }
}

bool DesignerWindow::editText(QString* text, bool wholeText)
{
    // The caller's text is overwritten only when the dialog is accepted.
    ExpressionEditor dlg(*text, wholeText, m_dataTree->dataSets(), m_dataTree->variables(), this);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    *text = dlg.text();
    return true;
}

bool DesignerWindow::editBarcode(FrNode* node)
{
    BarcodeEditor dlg(*node, m_dataTree->dataSets(), m_dataTree->variables(), this);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    QList<AttrChange> changes = dlg.changes();
    // Changes that would not alter the node are dropped: a value equal to the current attribute,
    // or a removal (no value) of an attribute the node lacks.
    changes.removeIf([node](const AttrChange& c) {
        return c.value ? node->has(c.name) && node->attr(c.name) == *c.value : !node->has(c.name);
    });
    // The remaining changes go in as one document change. An accepted dialog returns true even if
    // no change is left.
    m_doc->change(node, changes, tr("Strichcode ändern"));
    return true;
}

} // namespace tlp::designer
