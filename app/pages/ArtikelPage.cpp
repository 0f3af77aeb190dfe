// The article page: single label, multiple print and range print of the
// items of an article, with the template list, the printer list and the
// template picture.

#include "app/pages/Pages.h"
#include "ui/Icons.h"
#include "ui/PageKit.h"
#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace tlp {

using namespace pagekit;

namespace {

// Hints shared by the sub-pages, translated when the page is built.
QString hintDruck()
{
    return QCoreApplication::translate("tlp::ArtikelPage", "Drucken");
}

QString hintVorschau()
{
    return QCoreApplication::translate("tlp::ArtikelPage", "Vorschau anzeigen");
}

QString hintDesigner()
{
    return QCoreApplication::translate("tlp::ArtikelPage", "Designer öffnen, ausgewählten Report ändern");
}

// Creates a right-aligned copies spin box with range 0 to 999 and the given start value. Both
// callers on this page pass 1.
QSpinBox* copiesField(QWidget* parent, const QString& name, int initial)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(0, 999);
    spin->setValue(initial);
    spin->setMinimumWidth(80);
    spin->setAlignment(Qt::AlignRight);
    return spin;
}

// Gives every west-side sub-page the same margins and spacing. The layout is installed on page by
// its constructor, so callers only add widgets to it.
QVBoxLayout* subPageLayout(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing + 2);
    return layout;
}

// Builds the right side of splitArtikel: the template and printer lists from makeReportPanel plus
// a refresh button under the template list. Its result is created without a parent and is
// reparented when buildArtikelPage adds it to the splitter.
QWidget* buildArtikelReportPanel(ArtikelPageWidgets& p)
{
    // Created without a parent; it gets one, and with it an owner, only when it is added to
    // splitArtikel.
    p.panArtEtiReportDrucker = new QWidget;
    p.panArtEtiReportDrucker->setObjectName(QStringLiteral("panArtEtiReportDrucker"));
    p.panArtEtiReportDrucker->setMinimumWidth(200);
    auto* column = new QVBoxLayout(p.panArtEtiReportDrucker);
    column->setContentsMargins(0, 0, 0, 0);

    const ReportPanel reports =
        makeReportPanel(p.panArtEtiReportDrucker, QStringLiteral("splitArtEtiReportDrucker"),
                        QStringLiteral("flbxDruckformular"), QStringLiteral("lbxDruckerEtiketten"));
    // makeReportPanel's inner panel is stored as splitArtEtiReportDrucker, the object name passed
    // to it. The outer column widget is panArtEtiReportDrucker, and the function returns that one.
    p.splitArtEtiReportDrucker = reports.panel;
    p.flbxDruckformular = reports.templateList;
    p.lbxDruckerEtiketten = reports.printerList;
    column->addWidget(p.splitArtEtiReportDrucker);

    // The button is parented to the template list's parent widget and is added to
    // reports.templateColumn, so it sits under the template list in the same column. This relies
    // on flbxDruckformular already having a parent when makeReportPanel returns.
    p.btnUpdateFileList =
        makeButton(p.flbxDruckformular->parentWidget(), QStringLiteral("btnUpdateFileList"),
                   QCoreApplication::translate("tlp::ArtikelPage", "Liste aktualisieren"),
                   QCoreApplication::translate(
                       "tlp::ArtikelPage", "Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer "
                                           "hinzugekommen ist)."));
    p.btnUpdateFileList->setIcon(icons::refresh());
    // Stretch 0 with right alignment keeps the button at its natural size at the right edge of the
    // column.
    reports.templateColumn->addWidget(p.btnUpdateFileList, 0, Qt::AlignRight);
    return p.panArtEtiReportDrucker;
}

// Builds the single-label sub-page. It has a tool bar, the article's data fields, the print-mode
// and copies options, and the template picture on the right. It fills the fields of p through the
// reference and returns the page without a parent.
QWidget* buildArtikelEinzelPage(ArtikelPageWidgets& p)
{
    p.pageArtikelEtikett = new QWidget;
    p.pageArtikelEtikett->setObjectName(QStringLiteral("pageArtikelEtikett"));
    auto* column = subPageLayout(p.pageArtikelEtikett);

    QHBoxLayout* tools = nullptr;
    column->addWidget(makeToolBar(p.pageArtikelEtikett, &tools));
    p.btnDruckStartEtikett = makeActionButton(p.pageArtikelEtikett, QStringLiteral("btnDruckStartEtikett"),
                                              QCoreApplication::translate("tlp::ArtikelPage", "&Druck"),
                                              icons::printer(), hintDruck(), true);
    p.btnPreviewEtikett = makeActionButton(p.pageArtikelEtikett, QStringLiteral("btnPreviewEtikett"),
                                           QCoreApplication::translate("tlp::ArtikelPage", "&Vorschau"),
                                           icons::preview(), hintVorschau());
    p.LMDSpeedButton2 =
        makeActionButton(p.pageArtikelEtikett, QStringLiteral("LMDSpeedButton2"),
                         QCoreApplication::translate("tlp::ArtikelPage", "Suchen..."), icons::search(),
                         QCoreApplication::translate("tlp::ArtikelPage", "Anderen Einzel-Artikel suchen"));
    p.btnEditReport = makeActionButton(p.pageArtikelEtikett, QStringLiteral("btnEditReport"),
                                       QCoreApplication::translate("tlp::ArtikelPage", "Designer..."),
                                       icons::designer(), hintDesigner());
    tools->addWidget(p.btnDruckStartEtikett);
    tools->addWidget(p.btnPreviewEtikett);
    tools->addSpacing(16);
    tools->addWidget(p.LMDSpeedButton2);
    tools->addStretch(1);
    tools->addWidget(p.btnEditReport);

    // The left column gets stretch 3 and the picture gets stretch 2, so spare width is split 3:2.
    // For example, 500 extra pixels give 300 to the fields and 200 to the picture.
    auto* content = new QHBoxLayout;
    content->setSpacing(kMargin + 4);
    column->addLayout(content, 1);

    auto* left = new QVBoxLayout;
    left->setSpacing(kSpacing + 2);
    content->addLayout(left, 3);

    auto* item = makeGroup(p.pageArtikelEtikett, QStringLiteral("grpArtikelDaten"),
                           QCoreApplication::translate("tlp::ArtikelPage", "Einzel-Artikel"));
    auto* grid = new QGridLayout(item);
    grid->setHorizontalSpacing(kSpacing + 4);
    grid->setVerticalSpacing(kSpacing);
    p.labArtikelArtNr = makeDataField(item, QStringLiteral("labArtikelArtNr"));
    p.labArtikelBezeichnung = makeDataField(item, QStringLiteral("labArtikelBezeichnung"), true, 2);
    p.labArtikelInventarNr = makeDataField(item, QStringLiteral("labArtikelInventarNr"));
    p.labArtikelSerienNr = makeDataField(item, QStringLiteral("labArtikelSerienNr"));
    p.labArtikelTyp = makeDataField(item, QStringLiteral("labArtikelTyp"));
    // The caption and field pairs are listed in display order, and the loop below uses each pair's
    // position as its grid row. Reordering this list therefore reorders the rows; for example, Typ
    // lands on row 4.
    const QList<QPair<QString, QLabel*>> rows = {
        {QCoreApplication::translate("tlp::ArtikelPage", "Art.Nr.:"), p.labArtikelArtNr},
        {QCoreApplication::translate("tlp::ArtikelPage", "Bezeichnung:"), p.labArtikelBezeichnung},
        {QCoreApplication::translate("tlp::ArtikelPage", "Inventar-Nr.:"), p.labArtikelInventarNr},
        {QCoreApplication::translate("tlp::ArtikelPage", "Serien-Nr.:"), p.labArtikelSerienNr},
        {QCoreApplication::translate("tlp::ArtikelPage", "Typ:"), p.labArtikelTyp}};
    for (int r = 0; r < rows.size(); ++r)
        addFieldRow(grid, r, rows[r].first, rows[r].second);
    grid->setColumnStretch(1, 1);
    left->addWidget(item);

    auto* options = new QHBoxLayout;
    options->setSpacing(kMargin + 4);
    // The radio group has two entries: index 0 is "Alle Einzelteile" and index 1 is "Nur dieses
    // Einzelteil".
    p.rgrpDruckartEtikett =
        new RadioGroup(QCoreApplication::translate("tlp::ArtikelPage", "Drucken:"),
                       {QCoreApplication::translate("tlp::ArtikelPage", "Alle Einzelteile"),
                        QCoreApplication::translate("tlp::ArtikelPage", "Nur dieses Einzelteil")},
                       Qt::Vertical, p.pageArtikelEtikett);
    p.rgrpDruckartEtikett->setObjectName(QStringLiteral("rgrpDruckartEtikett"));
    // Index 1 selects the second entry, so a new page prints only this item until the user changes
    // it.
    p.rgrpDruckartEtikett->setItemIndex(1);
    options->addWidget(p.rgrpDruckartEtikett);

    auto* copies = makeGroup(p.pageArtikelEtikett, QStringLiteral("grpAnzKopien"),
                             QCoreApplication::translate("tlp::ArtikelPage", "Exemplare:"));
    auto* cl = new QVBoxLayout(copies);
    // The single-label page starts with one copy, whereas the address page's copies field starts
    // at 0.
    p.editAnzKopien = copiesField(copies, QStringLiteral("editAnzKopien"), 1);
    cl->addWidget(p.editAnzKopien);
    cl->addStretch(1);
    options->addWidget(copies);
    // The trailing stretches in options and in left push the option groups to the top left and
    // leave the spare space empty.
    options->addStretch(1);
    left->addLayout(options);
    left->addStretch(1);

    // A framed QLabel is used as the picture area. autoFill with the Base role paints it in the
    // palette's Base colour even when no picture is set. Expanding in both directions, with a 200
    // by 200 minimum, lets it take its 2 share of the row.
    p.LMDNImage1 = new QLabel(p.pageArtikelEtikett);
    p.LMDNImage1->setObjectName(QStringLiteral("LMDNImage1"));
    p.LMDNImage1->setFrameShape(QFrame::StyledPanel);
    p.LMDNImage1->setAutoFillBackground(true);
    p.LMDNImage1->setBackgroundRole(QPalette::Base);
    p.LMDNImage1->setAlignment(Qt::AlignCenter);
    p.LMDNImage1->setMinimumSize(200, 200);
    p.LMDNImage1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setHint(p.LMDNImage1, QCoreApplication::translate("tlp::ArtikelPage", "Bild des ausgewählten Formulars"));
    content->addWidget(p.LMDNImage1, 2);
    return p.pageArtikelEtikett;
}

// Builds the multiple-print sub-page. It has a print and preview tool bar, copies with a collate
// box, the sort order, mark-all and mark-none buttons with a count, and the grdMArtEinz grid
// taking the remaining height.
QWidget* buildMehrfachdruckPage(ArtikelPageWidgets& p)
{
    p.pageMehrfachdruck = new QWidget;
    p.pageMehrfachdruck->setObjectName(QStringLiteral("pageMehrfachdruck"));
    auto* column = subPageLayout(p.pageMehrfachdruck);

    QHBoxLayout* tools = nullptr;
    column->addWidget(makeToolBar(p.pageMehrfachdruck, &tools));
    p.btnMehrDruck = makeActionButton(p.pageMehrfachdruck, QStringLiteral("btnMehrDruck"),
                                      QCoreApplication::translate("tlp::ArtikelPage", "&Druck"),
                                      icons::printer(), hintDruck(), true);
    p.btnMehrDruckVorschau = makeActionButton(p.pageMehrfachdruck, QStringLiteral("btnMehrDruckVorschau"),
                                              QCoreApplication::translate("tlp::ArtikelPage", "&Vorschau"),
                                              icons::preview(), hintVorschau());
    tools->addWidget(p.btnMehrDruck);
    tools->addWidget(p.btnMehrDruckVorschau);
    tools->addStretch(1);

    auto* settings = new QHBoxLayout;
    settings->setSpacing(kMargin + 4);
    auto* copies = makeGroup(p.pageMehrfachdruck, QStringLiteral("grpAnzKopienMehrfachdruck"),
                             QCoreApplication::translate("tlp::ArtikelPage", "Exemplare:"));
    auto* cl = new QVBoxLayout(copies);
    p.editAnzKopienMehrfachdruck = copiesField(copies, QStringLiteral("editAnzKopienMehrfachdruck"), 1);
    cl->addWidget(p.editAnzKopienMehrfachdruck);
    p.chkMehrfachdruckCollate =
        new QCheckBox(QCoreApplication::translate("tlp::ArtikelPage", "Zusammenstellen"), copies);
    p.chkMehrfachdruckCollate->setObjectName(QStringLiteral("chkMehrfachdruckCollate"));
    cl->addWidget(p.chkMehrfachdruckCollate);
    settings->addWidget(copies);

    // The sort group's index 0 is "Inventar-Nr." and index 1 is "Lfd.Nr."; setItemIndex(0) below
    // makes inventory-number order the default.
    p.rgrpMehrfachdruckSort = new RadioGroup(QCoreApplication::translate("tlp::ArtikelPage", "Sortierung:"),
                                             {QCoreApplication::translate("tlp::ArtikelPage", "Inventar-Nr."),
                                              QCoreApplication::translate("tlp::ArtikelPage", "Lfd.Nr.")},
                                             Qt::Vertical, p.pageMehrfachdruck);
    p.rgrpMehrfachdruckSort->setObjectName(QStringLiteral("rgrpMehrfachdruckSort"));
    setHint(p.rgrpMehrfachdruckSort, QCoreApplication::translate("tlp::ArtikelPage", "Sortierung festlegen"));
    p.rgrpMehrfachdruckSort->setItemIndex(0);
    settings->addWidget(p.rgrpMehrfachdruckSort);
    settings->addStretch(1);
    column->addLayout(settings);

    auto* markRow = new QHBoxLayout;
    markRow->setSpacing(kSpacing);
    markRow->addWidget(makeSectionTitle(
        p.pageMehrfachdruck,
        QCoreApplication::translate("tlp::ArtikelPage", "Markieren Sie die gewünschten Teile:")));
    p.btnMehrMarkAlle =
        makeButton(p.pageMehrfachdruck, QStringLiteral("btnMehrMarkAlle"),
                   QCoreApplication::translate("tlp::ArtikelPage", "Alle"),
                   QCoreApplication::translate("tlp::ArtikelPage", "Alle Positionen markieren"));
    p.btnMehrMarkKeine =
        makeButton(p.pageMehrfachdruck, QStringLiteral("btnMehrMarkKeine"),
                   QCoreApplication::translate("tlp::ArtikelPage", "Keine"),
                   QCoreApplication::translate("tlp::ArtikelPage", "Keine Positionen markieren"));
    markRow->addWidget(p.btnMehrMarkAlle);
    markRow->addWidget(p.btnMehrMarkKeine);
    markRow->addStretch(1);
    markRow->addWidget(
        new QLabel(QCoreApplication::translate("tlp::ArtikelPage", "Markiert:"), p.pageMehrfachdruck));
    // The marked count is a bold label whose text starts as "0"; this function never updates it.
    p.labMarkiert = new QLabel(QStringLiteral("0"), p.pageMehrfachdruck);
    p.labMarkiert->setObjectName(QStringLiteral("labMarkiert"));
    p.labMarkiert->setMinimumWidth(40);
    QFont mf = p.labMarkiert->font();
    mf.setBold(true);
    p.labMarkiert->setFont(mf);
    markRow->addWidget(p.labMarkiert);
    column->addLayout(markRow);

    // This is the only grid in these files built with true as makeGrid's third argument; every
    // other grid passes false.
    p.grdMArtEinz = makeGrid(p.pageMehrfachdruck, QStringLiteral("grdMArtEinz"), true);
    column->addWidget(p.grdMArtEinz, 1);
    return p.pageMehrfachdruck;
}

// Builds the range-print sub-page. It has a tool bar, a "from" and "to" number range with a search
// button for each, the reverse-order and pause check boxes, and an info panel. Unlike the other
// two sub-pages it has no grid.
QWidget* buildSeriendruckPage(ArtikelPageWidgets& p)
{
    p.pageSeriendruck = new QWidget;
    p.pageSeriendruck->setObjectName(QStringLiteral("pageSeriendruck"));
    auto* column = subPageLayout(p.pageSeriendruck);

    QHBoxLayout* tools = nullptr;
    column->addWidget(makeToolBar(p.pageSeriendruck, &tools));
    p.btnSerDruck = makeActionButton(p.pageSeriendruck, QStringLiteral("btnSerDruck"),
                                     QCoreApplication::translate("tlp::ArtikelPage", "&Druck"),
                                     icons::printer(), QString(), true);
    p.btnSerVorschau =
        makeActionButton(p.pageSeriendruck, QStringLiteral("btnSerVorschau"),
                         QCoreApplication::translate("tlp::ArtikelPage", "&Vorschau"), icons::preview());
    p.btnEditReportSerienDruck = makeActionButton(
        p.pageSeriendruck, QStringLiteral("btnEditReportSerienDruck"),
        QCoreApplication::translate("tlp::ArtikelPage", "Designer..."), icons::designer(), hintDesigner());
    tools->addWidget(p.btnSerDruck);
    tools->addWidget(p.btnSerVorschau);
    tools->addStretch(1);
    tools->addWidget(p.btnEditReportSerienDruck);

    auto* range = makeGroup(p.pageSeriendruck, QStringLiteral("grpSerNummernkreis"),
                            QCoreApplication::translate("tlp::ArtikelPage", "Nummernkreis"));
    auto* grid = new QGridLayout(range);
    grid->setHorizontalSpacing(kSpacing);
    grid->setVerticalSpacing(kSpacing);
    // The lambda builds one grid row: a caption, an edit field and an icon-only search button. It
    // writes the new pointers back through its reference parameters, so p.editSerVonNr and the
    // others are set when each call returns. It captures grid and range by reference and is used
    // only inside this function.
    auto rangeRow = [&](int row, const QString& caption, QLineEdit*& edit, const QString& editName,
                        QPushButton*& search, const QString& searchName) {
        edit = new QLineEdit(range);
        edit->setObjectName(editName);
        edit->setMinimumWidth(180);
        // The "..." text passed here is cleared two lines below once the icon is set, so the
        // button shows only the search icon and keeps a fixed width of 36 pixels.
        search = makeButton(range, searchName, QStringLiteral("..."),
                            QCoreApplication::translate("tlp::ArtikelPage", "Einzel-Artikel suchen"));
        search->setIcon(icons::search());
        search->setText(QString());
        search->setFixedWidth(36);
        grid->addWidget(makeCaption(range, caption, edit), row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(search, row, 2);
    };
    rangeRow(0, QCoreApplication::translate("tlp::ArtikelPage", "Inventar-Nr. von:"), p.editSerVonNr,
             QStringLiteral("editSerVonNr"), p.btnSerDruckSucheVon, QStringLiteral("btnSerDruckSucheVon"));
    rangeRow(1, QCoreApplication::translate("tlp::ArtikelPage", "bis:"), p.editSerBisNr,
             QStringLiteral("editSerBisNr"), p.btnSerDruckSucheBis, QStringLiteral("btnSerDruckSucheBis"));
    // Columns 0 to 2 hold the captions, edits and buttons, and column 3 stays empty. Stretching
    // column 3 keeps the edits at their minimum-based width and moves the spare width to the
    // right.
    grid->setColumnStretch(3, 1);

    p.chkUmgekehrt = new QCheckBox(
        QCoreApplication::translate("tlp::ArtikelPage", "Umgekehrte Reihenfolge verwenden!"), range);
    p.chkUmgekehrt->setObjectName(QStringLiteral("chkUmgekehrt"));
    p.chkSeriendruckPause =
        new QCheckBox(QCoreApplication::translate("tlp::ArtikelPage", "Pause nach jeder Seite"), range);
    p.chkSeriendruckPause->setObjectName(QStringLiteral("chkSeriendruckPause"));
    setHint(
        p.chkSeriendruckPause,
        QCoreApplication::translate("tlp::ArtikelPage", "Wartet nach jeder gedruckten Seite eine Sekunde."));
    // Both check boxes start at column 1, under the edit fields, and span to the empty column 3,
    // so long texts are not cut at the button column.
    grid->addWidget(p.chkUmgekehrt, 2, 1, 1, 3);
    grid->addWidget(p.chkSeriendruckPause, 3, 1, 1, 3);
    column->addWidget(range);

    // The info frame uses a fixed Window colour from its own palette. autoFillBackground is
    // needed, or that colour would not be painted behind the labels.
    auto* info = new QFrame(p.pageSeriendruck);
    info->setObjectName(QStringLiteral("panSerInfo"));
    info->setFrameShape(QFrame::StyledPanel);
    info->setAutoFillBackground(true);
    QPalette pal = info->palette();
    pal.setColor(QPalette::Window, QColor(0xfb, 0xf8, 0xec));
    info->setPalette(pal);
    auto* il = new QVBoxLayout(info);
    il->setContentsMargins(kMargin + 4, kMargin, kMargin + 4, kMargin);
    il->addWidget(makeHtmlLabel(
        info, QStringLiteral("labSerInfo"),
        QCoreApplication::translate(
            "tlp::ArtikelPage",
            "<p>Sie können hiermit Etiketten innerhalb eines Nummernkreises von <b>Inventarnummern</b> "
            "drucken.</p><p>Den Nummernkreis dazu können Sie frei wählen.</p>"
            "<p>Es werden nur <b>vorhandene</b> Inventarnummern gedruckt.</p>")));
    il->addWidget(
        makeHtmlLabel(info, QStringLiteral("labSerInfoRechts"),
                      QCoreApplication::translate(
                          "tlp::ArtikelPage", "Wählen Sie das Etikett und den Drucker <b>rechts</b> aus!")));
    column->addWidget(info);
    // The final stretch keeps the range group and the info panel at the top of the sub-page.
    column->addStretch(1);
    return p.pageSeriendruck;
}

} // namespace

// Builds the article tab. It has the header from makeLabelPage and a horizontal splitter with the
// three sub-pages on west-side tabs on the left and the report panel on the right. The sub-page
// builders fill p through a reference and are called in tab order.
ArtikelPageWidgets buildArtikelPage(QTabWidget* PageControlMain)
{
    ArtikelPageWidgets p;
    const LabelPage lp = makeLabelPage(
        PageControlMain, QStringLiteral("tsEtikettArtikel"),
        QCoreApplication::translate("tlp::ArtikelPage", "Etiketten"), QStringLiteral("labEtikettenCaption"),
        QCoreApplication::translate("tlp::ArtikelPage", "Etiketten für Artikel"),
        QStringLiteral("btnExportArtikelHelp"), QStringLiteral("btnCloseEtikettArtikel"));
    p.tsEtikettArtikel = lp.page;
    QVBoxLayout* column = lp.column;
    const Header& h = lp.header;
    p.labEtikettenCaption = h.title;
    p.btnExportArtikelHelp = h.help;
    p.btnCloseEtikettArtikel = h.close;

    // This page builds its own body on lp.column with margins, instead of calling addPageBody as
    // the address and order pages do, because it holds a splitter rather than a vertical column.
    auto* body = new QWidget(p.tsEtikettArtikel);
    auto* bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->addWidget(body, 1);

    p.splitArtikel = makeSplitter(body, QStringLiteral("splitArtikel"), Qt::Horizontal);
    bodyLayout->addWidget(p.splitArtikel);

    // West tab position puts the sub-page tabs down the left edge. The three builders below return
    // parentless pages, and addTab parents them to this tab widget.
    p.PageControlArtikelEtiketten = new QTabWidget(p.splitArtikel);
    p.PageControlArtikelEtiketten->setObjectName(QStringLiteral("PageControlArtikelEtiketten"));
    p.PageControlArtikelEtiketten->setTabPosition(QTabWidget::West);
    p.PageControlArtikelEtiketten->addTab(buildArtikelEinzelPage(p),
                                          QCoreApplication::translate("tlp::ArtikelPage", "Artikel-Etikett"));
    p.PageControlArtikelEtiketten->addTab(buildMehrfachdruckPage(p),
                                          QCoreApplication::translate("tlp::ArtikelPage", "Mehrfach-Druck"));
    p.PageControlArtikelEtiketten->addTab(buildSeriendruckPage(p),
                                          QCoreApplication::translate("tlp::ArtikelPage", "Seriendruck"));
    p.splitArtikel->addWidget(p.PageControlArtikelEtiketten);
    // The report panel is built after the three sub-pages and becomes splitter index 1, the index
    // used by the stretch factors below.
    p.splitArtikel->addWidget(buildArtikelReportPanel(p));
    // Stretch 1 for the tabs and 0 for the report panel means spare width goes to the tabs when
    // the splitter grows, and the report panel keeps its size.
    p.splitArtikel->setStretchFactor(0, 1);
    p.splitArtikel->setStretchFactor(1, 0);
    return p;
}

} // namespace tlp
