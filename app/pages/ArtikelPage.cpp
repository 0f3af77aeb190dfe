// The article page: single label, multiple print and range print of the
// items of an article, with the template list, the printer list and the
// template picture.

#include "app/MainWindow.h"
#include "app/pages/Icons.h"
#include "app/pages/PageKit.h"
#include "app/pages/RadioGroup.h"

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

} // namespace

void TFrmMainTalomirLabelPrint::buildArtikelPage()
{
    const LabelPage lp =
        makeLabelPage(PageControlMain, QStringLiteral("tsEtikettArtikel"), QStringLiteral("Etiketten"),
                      QStringLiteral("labEtikettenCaption"), QStringLiteral("Etiketten für Artikel"),
                      QStringLiteral("btnExportArtikelHelp"), QStringLiteral("btnCloseEtikettArtikel"));
    tsEtikettArtikel = lp.page;
    QVBoxLayout* column = lp.column;
    const Header& h = lp.header;
    labEtikettenCaption = h.title;
    btnExportArtikelHelp = h.help;
    btnCloseEtikettArtikel = h.close;

    auto* body = new QWidget(tsEtikettArtikel);
    auto* bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->addWidget(body, 1);

    splitArtikel = new QSplitter(Qt::Horizontal, body);
    splitArtikel->setObjectName(QStringLiteral("splitArtikel"));
    splitArtikel->setChildrenCollapsible(false);
    splitArtikel->setHandleWidth(8);
    bodyLayout->addWidget(splitArtikel);

    PageControlArtikelEtiketten = new QTabWidget(splitArtikel);
    PageControlArtikelEtiketten->setObjectName(QStringLiteral("PageControlArtikelEtiketten"));
    PageControlArtikelEtiketten->setTabPosition(QTabWidget::West);
    PageControlArtikelEtiketten->addTab(buildArtikelEinzelPage(), QStringLiteral("Artikel-Etikett"));
    PageControlArtikelEtiketten->addTab(buildMehrfachdruckPage(), QStringLiteral("Mehrfach-Druck"));
    PageControlArtikelEtiketten->addTab(buildSeriendruckPage(), QStringLiteral("Seriendruck"));
    splitArtikel->addWidget(PageControlArtikelEtiketten);
    splitArtikel->addWidget(buildArtikelReportPanel());
    splitArtikel->setStretchFactor(0, 1);
    splitArtikel->setStretchFactor(1, 0);
    setArtEtiReportDruckerWidth(300);
    setDruckerEtikettenHeight(213);
}

QWidget* TFrmMainTalomirLabelPrint::buildArtikelReportPanel()
{
    panArtEtiReportDrucker = new QWidget;
    panArtEtiReportDrucker->setObjectName(QStringLiteral("panArtEtiReportDrucker"));
    panArtEtiReportDrucker->setMinimumWidth(200);
    auto* column = new QVBoxLayout(panArtEtiReportDrucker);
    column->setContentsMargins(0, 0, 0, 0);

    splitArtEtiReportDrucker = new QSplitter(Qt::Vertical, panArtEtiReportDrucker);
    splitArtEtiReportDrucker->setObjectName(QStringLiteral("splitArtEtiReportDrucker"));
    splitArtEtiReportDrucker->setChildrenCollapsible(false);
    splitArtEtiReportDrucker->setHandleWidth(8);
    column->addWidget(splitArtEtiReportDrucker);

    auto* templates = makeGroup(splitArtEtiReportDrucker, QStringLiteral("grpDruckformular"),
                                QStringLiteral("Vorlage"));
    auto* tl = new QVBoxLayout(templates);
    flbxDruckformular = makeList(templates, QStringLiteral("flbxDruckformular"));
    tl->addWidget(flbxDruckformular, 1);
    btnUpdateFileList = makeButton(templates, QStringLiteral("btnUpdateFileList"),
                                   QStringLiteral("Liste aktualisieren"),
                                   QStringLiteral("Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer "
                                                  "hinzugekommen ist)."));
    btnUpdateFileList->setIcon(icons::refresh());
    tl->addWidget(btnUpdateFileList, 0, Qt::AlignRight);

    auto* printers = makeGroup(splitArtEtiReportDrucker, QStringLiteral("grpDruckerEtiketten"),
                               QStringLiteral("Drucker"));
    auto* pl = new QVBoxLayout(printers);
    lbxDruckerEtiketten = makeList(printers, QStringLiteral("lbxDruckerEtiketten"));
    pl->addWidget(lbxDruckerEtiketten);

    splitArtEtiReportDrucker->addWidget(templates);
    splitArtEtiReportDrucker->addWidget(printers);
    splitArtEtiReportDrucker->setStretchFactor(0, 1);
    splitArtEtiReportDrucker->setStretchFactor(1, 0);
    return panArtEtiReportDrucker;
}

QWidget* TFrmMainTalomirLabelPrint::buildArtikelEinzelPage()
{
    pageArtikelEtikett = new QWidget;
    pageArtikelEtikett->setObjectName(QStringLiteral("pageArtikelEtikett"));
    auto* column = subPageLayout(pageArtikelEtikett);

    QHBoxLayout* tools = nullptr;
    column->addWidget(makeToolBar(pageArtikelEtikett, &tools));
    btnDruckStartEtikett = makeActionButton(pageArtikelEtikett, QStringLiteral("btnDruckStartEtikett"),
                                            QStringLiteral("&Druck"), icons::printer(), kHintDruck, true);
    btnPreviewEtikett = makeActionButton(pageArtikelEtikett, QStringLiteral("btnPreviewEtikett"),
                                         QStringLiteral("&Vorschau"), icons::preview(), kHintVorschau);
    LMDSpeedButton2 = makeActionButton(pageArtikelEtikett, QStringLiteral("LMDSpeedButton2"),
                                       QStringLiteral("Suchen..."), icons::search(),
                                       QStringLiteral("Anderen Einzel-Artikel suchen"));
    btnEditReport = makeActionButton(pageArtikelEtikett, QStringLiteral("btnEditReport"),
                                     QStringLiteral("Designer..."), icons::designer(), kHintDesigner);
    tools->addWidget(btnDruckStartEtikett);
    tools->addWidget(btnPreviewEtikett);
    tools->addSpacing(16);
    tools->addWidget(LMDSpeedButton2);
    tools->addStretch(1);
    tools->addWidget(btnEditReport);

    auto* content = new QHBoxLayout;
    content->setSpacing(kMargin + 4);
    column->addLayout(content, 1);

    auto* left = new QVBoxLayout;
    left->setSpacing(kSpacing + 2);
    content->addLayout(left, 3);

    auto* item = makeGroup(pageArtikelEtikett, QStringLiteral("grpArtikelDaten"), QStringLiteral("Einzel-Artikel"));
    auto* grid = new QGridLayout(item);
    grid->setHorizontalSpacing(kSpacing + 4);
    grid->setVerticalSpacing(kSpacing);
    labArtikelArtNr = makeDataField(item, QStringLiteral("labArtikelArtNr"));
    labArtikelBezeichnung = makeDataField(item, QStringLiteral("labArtikelBezeichnung"), true, 2);
    labArtikelInventarNr = makeDataField(item, QStringLiteral("labArtikelInventarNr"));
    labArtikelSerienNr = makeDataField(item, QStringLiteral("labArtikelSerienNr"));
    labArtikelTyp = makeDataField(item, QStringLiteral("labArtikelTyp"));
    const QList<QPair<QString, QLabel*>> rows = {
        {QStringLiteral("Art.Nr.:"), labArtikelArtNr},         {QStringLiteral("Bezeichnung:"), labArtikelBezeichnung},
        {QStringLiteral("Inventar-Nr.:"), labArtikelInventarNr}, {QStringLiteral("Serien-Nr.:"), labArtikelSerienNr},
        {QStringLiteral("Typ:"), labArtikelTyp}};
    for (int r = 0; r < rows.size(); ++r)
        addFieldRow(grid, r, rows[r].first, rows[r].second);
    grid->setColumnStretch(1, 1);
    left->addWidget(item);

    auto* options = new QHBoxLayout;
    options->setSpacing(kMargin + 4);
    rgrpDruckartEtikett = new RadioGroup(QStringLiteral("Drucken:"),
                                         {QStringLiteral("Alle Einzelteile"), QStringLiteral("Nur dieses Einzelteil")},
                                         Qt::Vertical, pageArtikelEtikett);
    rgrpDruckartEtikett->setObjectName(QStringLiteral("rgrpDruckartEtikett"));
    rgrpDruckartEtikett->setItemIndex(1);
    options->addWidget(rgrpDruckartEtikett);

    auto* copies = makeGroup(pageArtikelEtikett, QStringLiteral("grpAnzKopien"), QStringLiteral("Exemplare:"));
    auto* cl = new QVBoxLayout(copies);
    editAnzKopien = copiesField(copies, QStringLiteral("editAnzKopien"), 1);
    cl->addWidget(editAnzKopien);
    cl->addStretch(1);
    options->addWidget(copies);
    options->addStretch(1);
    left->addLayout(options);
    left->addStretch(1);

    LMDNImage1 = new QLabel(pageArtikelEtikett);
    LMDNImage1->setObjectName(QStringLiteral("LMDNImage1"));
    LMDNImage1->setFrameShape(QFrame::StyledPanel);
    LMDNImage1->setAutoFillBackground(true);
    LMDNImage1->setBackgroundRole(QPalette::Base);
    LMDNImage1->setAlignment(Qt::AlignCenter);
    LMDNImage1->setMinimumSize(200, 200);
    LMDNImage1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setHint(LMDNImage1, QStringLiteral("Bild des ausgewählten Formulars"));
    content->addWidget(LMDNImage1, 2);
    return pageArtikelEtikett;
}

QWidget* TFrmMainTalomirLabelPrint::buildMehrfachdruckPage()
{
    pageMehrfachdruck = new QWidget;
    pageMehrfachdruck->setObjectName(QStringLiteral("pageMehrfachdruck"));
    auto* column = subPageLayout(pageMehrfachdruck);

    QHBoxLayout* tools = nullptr;
    column->addWidget(makeToolBar(pageMehrfachdruck, &tools));
    btnMehrDruck = makeActionButton(pageMehrfachdruck, QStringLiteral("btnMehrDruck"), QStringLiteral("&Druck"),
                                    icons::printer(), kHintDruck, true);
    btnMehrDruckVorschau = makeActionButton(pageMehrfachdruck, QStringLiteral("btnMehrDruckVorschau"),
                                            QStringLiteral("&Vorschau"), icons::preview(), kHintVorschau);
    tools->addWidget(btnMehrDruck);
    tools->addWidget(btnMehrDruckVorschau);
    tools->addStretch(1);

    auto* settings = new QHBoxLayout;
    settings->setSpacing(kMargin + 4);
    auto* copies = makeGroup(pageMehrfachdruck, QStringLiteral("grpAnzKopienMehrfachdruck"),
                             QStringLiteral("Exemplare:"));
    auto* cl = new QVBoxLayout(copies);
    editAnzKopienMehrfachdruck = copiesField(copies, QStringLiteral("editAnzKopienMehrfachdruck"), 1);
    cl->addWidget(editAnzKopienMehrfachdruck);
    chkMehrfachdruckCollate = new QCheckBox(QStringLiteral("Zusammenstellen"), copies);
    chkMehrfachdruckCollate->setObjectName(QStringLiteral("chkMehrfachdruckCollate"));
    cl->addWidget(chkMehrfachdruckCollate);
    settings->addWidget(copies);

    rgrpMehrfachdruckSort = new RadioGroup(QStringLiteral("Sortierung:"),
                                           {QStringLiteral("Inventar-Nr."), QStringLiteral("Lfd.Nr.")}, Qt::Vertical,
                                           pageMehrfachdruck);
    rgrpMehrfachdruckSort->setObjectName(QStringLiteral("rgrpMehrfachdruckSort"));
    setHint(rgrpMehrfachdruckSort, QStringLiteral("Sortierung festlegen"));
    rgrpMehrfachdruckSort->setItemIndex(0);
    settings->addWidget(rgrpMehrfachdruckSort);
    settings->addStretch(1);
    column->addLayout(settings);

    auto* markRow = new QHBoxLayout;
    markRow->setSpacing(kSpacing);
    markRow->addWidget(makeSectionTitle(pageMehrfachdruck, QStringLiteral("Markieren Sie die gewünschten Teile:")));
    btnMehrMarkAlle = makeButton(pageMehrfachdruck, QStringLiteral("btnMehrMarkAlle"), QStringLiteral("Alle"),
                                 QStringLiteral("Alle Positionen markieren"));
    btnMehrMarkKeine = makeButton(pageMehrfachdruck, QStringLiteral("btnMehrMarkKeine"), QStringLiteral("Keine"),
                                  QStringLiteral("Keine Positionen markieren"));
    markRow->addWidget(btnMehrMarkAlle);
    markRow->addWidget(btnMehrMarkKeine);
    markRow->addStretch(1);
    markRow->addWidget(new QLabel(QStringLiteral("Markiert:"), pageMehrfachdruck));
    labMarkiert = new QLabel(QStringLiteral("0"), pageMehrfachdruck);
    labMarkiert->setObjectName(QStringLiteral("labMarkiert"));
    labMarkiert->setMinimumWidth(40);
    QFont mf = labMarkiert->font();
    mf.setBold(true);
    labMarkiert->setFont(mf);
    markRow->addWidget(labMarkiert);
    column->addLayout(markRow);

    grdMArtEinz = makeGrid(pageMehrfachdruck, QStringLiteral("grdMArtEinz"), true);
    column->addWidget(grdMArtEinz, 1);
    return pageMehrfachdruck;
}

QWidget* TFrmMainTalomirLabelPrint::buildSeriendruckPage()
{
    pageSeriendruck = new QWidget;
    pageSeriendruck->setObjectName(QStringLiteral("pageSeriendruck"));
    auto* column = subPageLayout(pageSeriendruck);

    QHBoxLayout* tools = nullptr;
    column->addWidget(makeToolBar(pageSeriendruck, &tools));
    btnSerDruck = makeActionButton(pageSeriendruck, QStringLiteral("btnSerDruck"), QStringLiteral("&Druck"),
                                   icons::printer(), QString(), true);
    btnSerVorschau = makeActionButton(pageSeriendruck, QStringLiteral("btnSerVorschau"), QStringLiteral("&Vorschau"),
                                      icons::preview());
    btnEditReportSerienDruck = makeActionButton(pageSeriendruck, QStringLiteral("btnEditReportSerienDruck"),
                                                QStringLiteral("Designer..."), icons::designer(), kHintDesigner);
    tools->addWidget(btnSerDruck);
    tools->addWidget(btnSerVorschau);
    tools->addStretch(1);
    tools->addWidget(btnEditReportSerienDruck);

    auto* range = makeGroup(pageSeriendruck, QStringLiteral("grpSerNummernkreis"), QStringLiteral("Nummernkreis"));
    auto* grid = new QGridLayout(range);
    grid->setHorizontalSpacing(kSpacing);
    grid->setVerticalSpacing(kSpacing);
    auto rangeRow = [&](int row, const QString& caption, QLineEdit*& edit, const QString& editName,
                        QPushButton*& search, const QString& searchName) {
        edit = new QLineEdit(range);
        edit->setObjectName(editName);
        edit->setMinimumWidth(180);
        search = makeButton(range, searchName, QStringLiteral("..."), QStringLiteral("Einzel-Artikel suchen"));
        search->setIcon(icons::search());
        search->setText(QString());
        search->setFixedWidth(36);
        grid->addWidget(makeCaption(range, caption, edit), row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(search, row, 2);
    };
    rangeRow(0, QStringLiteral("Inventar-Nr. von:"), editSerVonNr, QStringLiteral("editSerVonNr"),
             btnSerDruckSucheVon, QStringLiteral("btnSerDruckSucheVon"));
    rangeRow(1, QStringLiteral("bis:"), editSerBisNr, QStringLiteral("editSerBisNr"), btnSerDruckSucheBis,
             QStringLiteral("btnSerDruckSucheBis"));
    grid->setColumnStretch(3, 1);

    chkUmgekehrt = new QCheckBox(QStringLiteral("Umgekehrte Reihenfolge verwenden!"), range);
    chkUmgekehrt->setObjectName(QStringLiteral("chkUmgekehrt"));
    chkSeriendruckPause = new QCheckBox(QStringLiteral("Pause nach jeder Seite"), range);
    chkSeriendruckPause->setObjectName(QStringLiteral("chkSeriendruckPause"));
    setHint(chkSeriendruckPause, QStringLiteral("Wartet nach jeder gedruckten Seite eine Sekunde."));
    grid->addWidget(chkUmgekehrt, 2, 1, 1, 3);
    grid->addWidget(chkSeriendruckPause, 3, 1, 1, 3);
    column->addWidget(range);

    auto* info = new QFrame(pageSeriendruck);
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
        QStringLiteral("<p>Sie können hiermit Etiketten innerhalb eines Nummernkreises von <b>Inventarnummern</b> "
                       "drucken.</p><p>Den Nummernkreis dazu können Sie frei wählen.</p>"
                       "<p>Es werden nur <b>vorhandene</b> Inventarnummern gedruckt.</p>")));
    il->addWidget(makeHtmlLabel(info, QStringLiteral("labSerInfoRechts"),
                                QStringLiteral("Wählen Sie das Etikett und den Drucker <b>rechts</b> aus!")));
    column->addWidget(info);
    column->addStretch(1);
    return pageSeriendruck;
}

} // namespace tlp
