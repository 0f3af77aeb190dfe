// The article page: single label, multiple print and range print of the
// items of an article, with the template list, the printer list and the
// template picture.

#include "app/pages/Pages.h"
#include "ui/Icons.h"
#include "ui/PageKit.h"
#include "ui/RadioGroup.h"

#include <QCheckBox>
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

const QString kHintDruck = QStringLiteral("Drucken");
const QString kHintVorschau = QStringLiteral("Vorschau anzeigen");
const QString kHintDesigner = QStringLiteral("Designer öffnen, ausgewählten Report ändern");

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

QVBoxLayout* subPageLayout(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing + 2);
    return layout;
}

QWidget* buildArtikelReportPanel(ArtikelPageWidgets& p)
{
    p.panArtEtiReportDrucker = new QWidget;
    p.panArtEtiReportDrucker->setObjectName(QStringLiteral("panArtEtiReportDrucker"));
    p.panArtEtiReportDrucker->setMinimumWidth(200);
    auto* column = new QVBoxLayout(p.panArtEtiReportDrucker);
    column->setContentsMargins(0, 0, 0, 0);

    p.splitArtEtiReportDrucker = new QSplitter(Qt::Vertical, p.panArtEtiReportDrucker);
    p.splitArtEtiReportDrucker->setObjectName(QStringLiteral("splitArtEtiReportDrucker"));
    p.splitArtEtiReportDrucker->setChildrenCollapsible(false);
    p.splitArtEtiReportDrucker->setHandleWidth(8);
    column->addWidget(p.splitArtEtiReportDrucker);

    auto* templates =
        makeGroup(p.splitArtEtiReportDrucker, QStringLiteral("grpDruckformular"), QStringLiteral("Vorlage"));
    auto* tl = new QVBoxLayout(templates);
    p.flbxDruckformular = makeList(templates, QStringLiteral("flbxDruckformular"));
    tl->addWidget(p.flbxDruckformular, 1);
    p.btnUpdateFileList =
        makeButton(templates, QStringLiteral("btnUpdateFileList"), QStringLiteral("Liste aktualisieren"),
                   QStringLiteral("Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer "
                                  "hinzugekommen ist)."));
    p.btnUpdateFileList->setIcon(icons::refresh());
    tl->addWidget(p.btnUpdateFileList, 0, Qt::AlignRight);

    auto* printers = makeGroup(p.splitArtEtiReportDrucker, QStringLiteral("grpDruckerEtiketten"),
                               QStringLiteral("Drucker"));
    auto* pl = new QVBoxLayout(printers);
    p.lbxDruckerEtiketten = makeList(printers, QStringLiteral("lbxDruckerEtiketten"));
    pl->addWidget(p.lbxDruckerEtiketten);

    p.splitArtEtiReportDrucker->addWidget(templates);
    p.splitArtEtiReportDrucker->addWidget(printers);
    p.splitArtEtiReportDrucker->setStretchFactor(0, 1);
    p.splitArtEtiReportDrucker->setStretchFactor(1, 0);
    return p.panArtEtiReportDrucker;
}

QWidget* buildArtikelEinzelPage(ArtikelPageWidgets& p)
{
    p.pageArtikelEtikett = new QWidget;
    p.pageArtikelEtikett->setObjectName(QStringLiteral("pageArtikelEtikett"));
    auto* column = subPageLayout(p.pageArtikelEtikett);

    QHBoxLayout* tools = nullptr;
    column->addWidget(makeToolBar(p.pageArtikelEtikett, &tools));
    p.btnDruckStartEtikett = makeActionButton(p.pageArtikelEtikett, QStringLiteral("btnDruckStartEtikett"),
                                              QStringLiteral("&Druck"), icons::printer(), kHintDruck, true);
    p.btnPreviewEtikett = makeActionButton(p.pageArtikelEtikett, QStringLiteral("btnPreviewEtikett"),
                                           QStringLiteral("&Vorschau"), icons::preview(), kHintVorschau);
    p.LMDSpeedButton2 =
        makeActionButton(p.pageArtikelEtikett, QStringLiteral("LMDSpeedButton2"), QStringLiteral("Suchen..."),
                         icons::search(), QStringLiteral("Anderen Einzel-Artikel suchen"));
    p.btnEditReport = makeActionButton(p.pageArtikelEtikett, QStringLiteral("btnEditReport"),
                                       QStringLiteral("Designer..."), icons::designer(), kHintDesigner);
    tools->addWidget(p.btnDruckStartEtikett);
    tools->addWidget(p.btnPreviewEtikett);
    tools->addSpacing(16);
    tools->addWidget(p.LMDSpeedButton2);
    tools->addStretch(1);
    tools->addWidget(p.btnEditReport);

    auto* content = new QHBoxLayout;
    content->setSpacing(kMargin + 4);
    column->addLayout(content, 1);

    auto* left = new QVBoxLayout;
    left->setSpacing(kSpacing + 2);
    content->addLayout(left, 3);

    auto* item =
        makeGroup(p.pageArtikelEtikett, QStringLiteral("grpArtikelDaten"), QStringLiteral("Einzel-Artikel"));
    auto* grid = new QGridLayout(item);
    grid->setHorizontalSpacing(kSpacing + 4);
    grid->setVerticalSpacing(kSpacing);
    p.labArtikelArtNr = makeDataField(item, QStringLiteral("labArtikelArtNr"));
    p.labArtikelBezeichnung = makeDataField(item, QStringLiteral("labArtikelBezeichnung"), true, 2);
    p.labArtikelInventarNr = makeDataField(item, QStringLiteral("labArtikelInventarNr"));
    p.labArtikelSerienNr = makeDataField(item, QStringLiteral("labArtikelSerienNr"));
    p.labArtikelTyp = makeDataField(item, QStringLiteral("labArtikelTyp"));
    const QList<QPair<QString, QLabel*>> rows = {{QStringLiteral("Art.Nr.:"), p.labArtikelArtNr},
                                                 {QStringLiteral("Bezeichnung:"), p.labArtikelBezeichnung},
                                                 {QStringLiteral("Inventar-Nr.:"), p.labArtikelInventarNr},
                                                 {QStringLiteral("Serien-Nr.:"), p.labArtikelSerienNr},
                                                 {QStringLiteral("Typ:"), p.labArtikelTyp}};
    for (int r = 0; r < rows.size(); ++r)
        addFieldRow(grid, r, rows[r].first, rows[r].second);
    grid->setColumnStretch(1, 1);
    left->addWidget(item);

    auto* options = new QHBoxLayout;
    options->setSpacing(kMargin + 4);
    p.rgrpDruckartEtikett =
        new RadioGroup(QStringLiteral("Drucken:"),
                       {QStringLiteral("Alle Einzelteile"), QStringLiteral("Nur dieses Einzelteil")},
                       Qt::Vertical, p.pageArtikelEtikett);
    p.rgrpDruckartEtikett->setObjectName(QStringLiteral("rgrpDruckartEtikett"));
    p.rgrpDruckartEtikett->setItemIndex(1);
    options->addWidget(p.rgrpDruckartEtikett);

    auto* copies =
        makeGroup(p.pageArtikelEtikett, QStringLiteral("grpAnzKopien"), QStringLiteral("Exemplare:"));
    auto* cl = new QVBoxLayout(copies);
    p.editAnzKopien = copiesField(copies, QStringLiteral("editAnzKopien"), 1);
    cl->addWidget(p.editAnzKopien);
    cl->addStretch(1);
    options->addWidget(copies);
    options->addStretch(1);
    left->addLayout(options);
    left->addStretch(1);

    p.LMDNImage1 = new QLabel(p.pageArtikelEtikett);
    p.LMDNImage1->setObjectName(QStringLiteral("LMDNImage1"));
    p.LMDNImage1->setFrameShape(QFrame::StyledPanel);
    p.LMDNImage1->setAutoFillBackground(true);
    p.LMDNImage1->setBackgroundRole(QPalette::Base);
    p.LMDNImage1->setAlignment(Qt::AlignCenter);
    p.LMDNImage1->setMinimumSize(200, 200);
    p.LMDNImage1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setHint(p.LMDNImage1, QStringLiteral("Bild des ausgewählten Formulars"));
    content->addWidget(p.LMDNImage1, 2);
    return p.pageArtikelEtikett;
}

QWidget* buildMehrfachdruckPage(ArtikelPageWidgets& p)
{
    p.pageMehrfachdruck = new QWidget;
    p.pageMehrfachdruck->setObjectName(QStringLiteral("pageMehrfachdruck"));
    auto* column = subPageLayout(p.pageMehrfachdruck);

    QHBoxLayout* tools = nullptr;
    column->addWidget(makeToolBar(p.pageMehrfachdruck, &tools));
    p.btnMehrDruck = makeActionButton(p.pageMehrfachdruck, QStringLiteral("btnMehrDruck"),
                                      QStringLiteral("&Druck"), icons::printer(), kHintDruck, true);
    p.btnMehrDruckVorschau = makeActionButton(p.pageMehrfachdruck, QStringLiteral("btnMehrDruckVorschau"),
                                              QStringLiteral("&Vorschau"), icons::preview(), kHintVorschau);
    tools->addWidget(p.btnMehrDruck);
    tools->addWidget(p.btnMehrDruckVorschau);
    tools->addStretch(1);

    auto* settings = new QHBoxLayout;
    settings->setSpacing(kMargin + 4);
    auto* copies = makeGroup(p.pageMehrfachdruck, QStringLiteral("grpAnzKopienMehrfachdruck"),
                             QStringLiteral("Exemplare:"));
    auto* cl = new QVBoxLayout(copies);
    p.editAnzKopienMehrfachdruck = copiesField(copies, QStringLiteral("editAnzKopienMehrfachdruck"), 1);
    cl->addWidget(p.editAnzKopienMehrfachdruck);
    p.chkMehrfachdruckCollate = new QCheckBox(QStringLiteral("Zusammenstellen"), copies);
    p.chkMehrfachdruckCollate->setObjectName(QStringLiteral("chkMehrfachdruckCollate"));
    cl->addWidget(p.chkMehrfachdruckCollate);
    settings->addWidget(copies);

    p.rgrpMehrfachdruckSort = new RadioGroup(QStringLiteral("Sortierung:"),
                                             {QStringLiteral("Inventar-Nr."), QStringLiteral("Lfd.Nr.")},
                                             Qt::Vertical, p.pageMehrfachdruck);
    p.rgrpMehrfachdruckSort->setObjectName(QStringLiteral("rgrpMehrfachdruckSort"));
    setHint(p.rgrpMehrfachdruckSort, QStringLiteral("Sortierung festlegen"));
    p.rgrpMehrfachdruckSort->setItemIndex(0);
    settings->addWidget(p.rgrpMehrfachdruckSort);
    settings->addStretch(1);
    column->addLayout(settings);

    auto* markRow = new QHBoxLayout;
    markRow->setSpacing(kSpacing);
    markRow->addWidget(
        makeSectionTitle(p.pageMehrfachdruck, QStringLiteral("Markieren Sie die gewünschten Teile:")));
    p.btnMehrMarkAlle = makeButton(p.pageMehrfachdruck, QStringLiteral("btnMehrMarkAlle"),
                                   QStringLiteral("Alle"), QStringLiteral("Alle Positionen markieren"));
    p.btnMehrMarkKeine = makeButton(p.pageMehrfachdruck, QStringLiteral("btnMehrMarkKeine"),
                                    QStringLiteral("Keine"), QStringLiteral("Keine Positionen markieren"));
    markRow->addWidget(p.btnMehrMarkAlle);
    markRow->addWidget(p.btnMehrMarkKeine);
    markRow->addStretch(1);
    markRow->addWidget(new QLabel(QStringLiteral("Markiert:"), p.pageMehrfachdruck));
    p.labMarkiert = new QLabel(QStringLiteral("0"), p.pageMehrfachdruck);
    p.labMarkiert->setObjectName(QStringLiteral("labMarkiert"));
    p.labMarkiert->setMinimumWidth(40);
    QFont mf = p.labMarkiert->font();
    mf.setBold(true);
    p.labMarkiert->setFont(mf);
    markRow->addWidget(p.labMarkiert);
    column->addLayout(markRow);

    p.grdMArtEinz = makeGrid(p.pageMehrfachdruck, QStringLiteral("grdMArtEinz"), true);
    column->addWidget(p.grdMArtEinz, 1);
    return p.pageMehrfachdruck;
}

QWidget* buildSeriendruckPage(ArtikelPageWidgets& p)
{
    p.pageSeriendruck = new QWidget;
    p.pageSeriendruck->setObjectName(QStringLiteral("pageSeriendruck"));
    auto* column = subPageLayout(p.pageSeriendruck);

    QHBoxLayout* tools = nullptr;
    column->addWidget(makeToolBar(p.pageSeriendruck, &tools));
    p.btnSerDruck = makeActionButton(p.pageSeriendruck, QStringLiteral("btnSerDruck"),
                                     QStringLiteral("&Druck"), icons::printer(), QString(), true);
    p.btnSerVorschau = makeActionButton(p.pageSeriendruck, QStringLiteral("btnSerVorschau"),
                                        QStringLiteral("&Vorschau"), icons::preview());
    p.btnEditReportSerienDruck =
        makeActionButton(p.pageSeriendruck, QStringLiteral("btnEditReportSerienDruck"),
                         QStringLiteral("Designer..."), icons::designer(), kHintDesigner);
    tools->addWidget(p.btnSerDruck);
    tools->addWidget(p.btnSerVorschau);
    tools->addStretch(1);
    tools->addWidget(p.btnEditReportSerienDruck);

    auto* range =
        makeGroup(p.pageSeriendruck, QStringLiteral("grpSerNummernkreis"), QStringLiteral("Nummernkreis"));
    auto* grid = new QGridLayout(range);
    grid->setHorizontalSpacing(kSpacing);
    grid->setVerticalSpacing(kSpacing);
    auto rangeRow = [&](int row, const QString& caption, QLineEdit*& edit, const QString& editName,
                        QPushButton*& search, const QString& searchName) {
        edit = new QLineEdit(range);
        edit->setObjectName(editName);
        edit->setMinimumWidth(180);
        search =
            makeButton(range, searchName, QStringLiteral("..."), QStringLiteral("Einzel-Artikel suchen"));
        search->setIcon(icons::search());
        search->setText(QString());
        search->setFixedWidth(36);
        grid->addWidget(makeCaption(range, caption, edit), row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(search, row, 2);
    };
    rangeRow(0, QStringLiteral("Inventar-Nr. von:"), p.editSerVonNr, QStringLiteral("editSerVonNr"),
             p.btnSerDruckSucheVon, QStringLiteral("btnSerDruckSucheVon"));
    rangeRow(1, QStringLiteral("bis:"), p.editSerBisNr, QStringLiteral("editSerBisNr"), p.btnSerDruckSucheBis,
             QStringLiteral("btnSerDruckSucheBis"));
    grid->setColumnStretch(3, 1);

    p.chkUmgekehrt = new QCheckBox(QStringLiteral("Umgekehrte Reihenfolge verwenden!"), range);
    p.chkUmgekehrt->setObjectName(QStringLiteral("chkUmgekehrt"));
    p.chkSeriendruckPause = new QCheckBox(QStringLiteral("Pause nach jeder Seite"), range);
    p.chkSeriendruckPause->setObjectName(QStringLiteral("chkSeriendruckPause"));
    setHint(p.chkSeriendruckPause, QStringLiteral("Wartet nach jeder gedruckten Seite eine Sekunde."));
    grid->addWidget(p.chkUmgekehrt, 2, 1, 1, 3);
    grid->addWidget(p.chkSeriendruckPause, 3, 1, 1, 3);
    column->addWidget(range);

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
        QStringLiteral(
            "<p>Sie können hiermit Etiketten innerhalb eines Nummernkreises von <b>Inventarnummern</b> "
            "drucken.</p><p>Den Nummernkreis dazu können Sie frei wählen.</p>"
            "<p>Es werden nur <b>vorhandene</b> Inventarnummern gedruckt.</p>")));
    il->addWidget(makeHtmlLabel(info, QStringLiteral("labSerInfoRechts"),
                                QStringLiteral("Wählen Sie das Etikett und den Drucker <b>rechts</b> aus!")));
    column->addWidget(info);
    column->addStretch(1);
    return p.pageSeriendruck;
}

} // namespace

ArtikelPageWidgets buildArtikelPage(QTabWidget* PageControlMain)
{
    ArtikelPageWidgets p;
    const LabelPage lp =
        makeLabelPage(PageControlMain, QStringLiteral("tsEtikettArtikel"), QStringLiteral("Etiketten"),
                      QStringLiteral("labEtikettenCaption"), QStringLiteral("Etiketten für Artikel"),
                      QStringLiteral("btnExportArtikelHelp"), QStringLiteral("btnCloseEtikettArtikel"));
    p.tsEtikettArtikel = lp.page;
    QVBoxLayout* column = lp.column;
    const Header& h = lp.header;
    p.labEtikettenCaption = h.title;
    p.btnExportArtikelHelp = h.help;
    p.btnCloseEtikettArtikel = h.close;

    auto* body = new QWidget(p.tsEtikettArtikel);
    auto* bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->addWidget(body, 1);

    p.splitArtikel = new QSplitter(Qt::Horizontal, body);
    p.splitArtikel->setObjectName(QStringLiteral("splitArtikel"));
    p.splitArtikel->setChildrenCollapsible(false);
    p.splitArtikel->setHandleWidth(8);
    bodyLayout->addWidget(p.splitArtikel);

    p.PageControlArtikelEtiketten = new QTabWidget(p.splitArtikel);
    p.PageControlArtikelEtiketten->setObjectName(QStringLiteral("PageControlArtikelEtiketten"));
    p.PageControlArtikelEtiketten->setTabPosition(QTabWidget::West);
    p.PageControlArtikelEtiketten->addTab(buildArtikelEinzelPage(p), QStringLiteral("Artikel-Etikett"));
    p.PageControlArtikelEtiketten->addTab(buildMehrfachdruckPage(p), QStringLiteral("Mehrfach-Druck"));
    p.PageControlArtikelEtiketten->addTab(buildSeriendruckPage(p), QStringLiteral("Seriendruck"));
    p.splitArtikel->addWidget(p.PageControlArtikelEtiketten);
    p.splitArtikel->addWidget(buildArtikelReportPanel(p));
    p.splitArtikel->setStretchFactor(0, 1);
    p.splitArtikel->setStretchFactor(1, 0);
    return p;
}

} // namespace tlp
