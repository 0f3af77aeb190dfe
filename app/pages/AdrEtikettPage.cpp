// The address-label page: one address with its contact persons, the search
// panel for another address, and the template and printer lists.

#include "app/MainWindow.h"
#include "app/pages/Icons.h"
#include "app/pages/PageKit.h"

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

void TFrmMainTalomirLabelPrint::buildAdrEtikettPage()
{
    const LabelPage lp =
        makeLabelPage(PageControlMain, QStringLiteral("tsAdrEtikett"), QStringLiteral("Adress-Etiketten"),
                      QStringLiteral("labAdrEtikettCaption"), QStringLiteral("Adresse drucken"),
                      QStringLiteral("LMDSpeedButton14"), QStringLiteral("btnCloseAdrEtikett"));
    tsAdrEtikett = lp.page;
    const Header& h = lp.header;
    labAdrEtikettCaption = h.title;
    LMDSpeedButton14 = h.help;
    btnCloseAdrEtikett = h.close;

    QWidget* body = nullptr;
    QVBoxLayout* bodyLayout = addPageBody(lp, &body);

    QHBoxLayout* tools = nullptr;
    bodyLayout->addWidget(makeToolBar(body, &tools));
    btnDruckStartAdrEtikett = makeActionButton(body, QStringLiteral("btnDruckStartAdrEtikett"),
                                               QStringLiteral("&Drucken"), icons::printer(), QString(), true);
    btnVorschauStartAdrEtikett = makeActionButton(body, QStringLiteral("btnVorschauStartAdrEtikett"),
                                                  QStringLiteral("&Vorschau"), icons::preview());
    btnAdrEtikettSuchen = makeActionButton(body, QStringLiteral("btnAdrEtikettSuchen"), QStringLiteral("Suchen..."),
                                           icons::search(), QStringLiteral("Adresse suchen"));
    btnEditReportAdrEtikett = makeActionButton(body, QStringLiteral("btnEditReportAdrEtikett"),
                                               QStringLiteral("Designer..."), icons::designer());
    btnUpdateFileListAdrEtikett = makeActionButton(body, QStringLiteral("btnUpdateFileListAdrEtikett"),
                                                   QStringLiteral("Liste aktualisieren"), icons::refresh());
    tools->addWidget(btnDruckStartAdrEtikett);
    tools->addWidget(btnVorschauStartAdrEtikett);
    tools->addSpacing(16);
    tools->addWidget(btnAdrEtikettSuchen);
    tools->addStretch(1);
    tools->addWidget(btnEditReportAdrEtikett);
    tools->addWidget(btnUpdateFileListAdrEtikett);

    auto* split = new QSplitter(Qt::Horizontal, body);
    split->setObjectName(QStringLiteral("splitAdrEtikett"));
    split->setChildrenCollapsible(false);
    split->setHandleWidth(8);
    bodyLayout->addWidget(split, 1);

    auto* left = new QWidget(split);
    auto* ll = new QVBoxLayout(left);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->setSpacing(kSpacing + 2);

    // The address
    auto* address = makeGroup(left, QStringLiteral("panAdrEtikettAnzeigeAdr"), QStringLiteral("Adresse"));
    panAdrEtikettAnzeigeAdr = address;
    auto* ag = new QGridLayout(address);
    ag->setHorizontalSpacing(kSpacing + 4);
    ag->setVerticalSpacing(kSpacing);
    labAdrNr = makeDataField(address, QStringLiteral("labAdrNr"));
    labAdrKurzname = makeDataField(address, QStringLiteral("labAdrKurzname"));
    labAdrName = makeDataField(address, QStringLiteral("labAdrName"), true, 3);
    labAdrOrt = makeDataField(address, QStringLiteral("labAdrOrt"));
    LMDSpinEdit1 = new QSpinBox(address);
    LMDSpinEdit1->setObjectName(QStringLiteral("LMDSpinEdit1"));
    LMDSpinEdit1->setRange(0, 999);
    LMDSpinEdit1->setValue(0);
    LMDSpinEdit1->setMinimumWidth(80);
    LMDSpinEdit1->setAlignment(Qt::AlignRight);
    ag->addWidget(makeCaption(address, QStringLiteral("Adr.Nr.:")), 0, 0);
    labAdrNr->setMaximumWidth(180);
    ag->addWidget(labAdrNr, 0, 1, Qt::AlignLeft);
    ag->addWidget(makeCaption(address, QStringLiteral("Exemplare:"), LMDSpinEdit1), 0, 2, Qt::AlignRight);
    ag->addWidget(LMDSpinEdit1, 0, 3);
    ag->addWidget(makeCaption(address, QStringLiteral("Kurzname:")), 1, 0);
    ag->addWidget(labAdrKurzname, 1, 1, 1, 3);
    addFieldRow(ag, 2, QStringLiteral("Name:"), labAdrName, 3);
    ag->addWidget(makeCaption(address, QStringLiteral("Ort:")), 3, 0);
    ag->addWidget(labAdrOrt, 3, 1, 1, 3);
    ag->setColumnStretch(1, 1);
    ll->addWidget(address);

    // Search for another address (shown by "Suchen...")
    auto* searchPanel = makeGroup(left, QStringLiteral("panAdrEtikettSuchenAdr"), QStringLiteral("Adresse suchen:"));
    panAdrEtikettSuchenAdr = searchPanel;
    auto* sl = new QVBoxLayout(searchPanel);
    auto* searchRow = new QHBoxLayout;
    editAdrEtikettAdrSuchen = new QLineEdit(searchPanel);
    editAdrEtikettAdrSuchen->setObjectName(QStringLiteral("editAdrEtikettAdrSuchen"));
    editAdrEtikettAdrSuchen->setClearButtonEnabled(true);
    editAdrEtikettAdrSuchen->setPlaceholderText(QStringLiteral("Nummer, Kurzname oder Name"));
    searchRow->addWidget(editAdrEtikettAdrSuchen, 1);
    searchRow->addSpacing(kMargin);
    searchRow->addWidget(new QLabel(QStringLiteral("Anzahl Etiketten:"), searchPanel));
    labAdrEtikettSuchenAnzahl = new QLabel(QStringLiteral("0"), searchPanel);
    labAdrEtikettSuchenAnzahl->setObjectName(QStringLiteral("labAdrEtikettSuchenAnzahl"));
    labAdrEtikettSuchenAnzahl->setMinimumWidth(40);
    QFont bf = labAdrEtikettSuchenAnzahl->font();
    bf.setBold(true);
    labAdrEtikettSuchenAnzahl->setFont(bf);
    searchRow->addWidget(labAdrEtikettSuchenAnzahl);
    sl->addLayout(searchRow);
    wwDBGrid2 = makeGrid(searchPanel, QStringLiteral("wwDBGrid2"), false);
    sl->addWidget(wwDBGrid2, 1);
    btnAdrEtikettSuchenClose = makeButton(searchPanel, QStringLiteral("btnAdrEtikettSuchenClose"),
                                          QStringLiteral("Adresse übernehmen"));
    btnAdrEtikettSuchenClose->setIcon(QIcon(icons::back()));
    btnAdrEtikettSuchenClose->setMinimumHeight(32);
    sl->addWidget(btnAdrEtikettSuchenClose, 0, Qt::AlignRight);
    panAdrEtikettSuchenAdr->hide();
    ll->addWidget(searchPanel, 2);

    // Contact persons: one, or all in a grid
    auto* single = makeGroup(left, QStringLiteral("panAnsprechpartnerEinzeln"), QStringLiteral("Ansprechpartner"));
    panAnsprechpartnerEinzeln = single;
    auto* eg = new QGridLayout(single);
    eg->setHorizontalSpacing(kSpacing + 4);
    labAnsprPartnerKurzname = makeDataField(single, QStringLiteral("labAnsprPartnerKurzname"));
    labAnsprPartnerAbt = makeDataField(single, QStringLiteral("labAnsprPartnerAbt"));
    eg->addWidget(makeCaption(single, QStringLiteral("Ansprechpartner:")), 0, 0);
    eg->addWidget(labAnsprPartnerKurzname, 0, 1);
    eg->addWidget(makeCaption(single, QStringLiteral("Abteilung:")), 1, 0);
    eg->addWidget(labAnsprPartnerAbt, 1, 1);
    eg->setColumnStretch(1, 1);
    panAnsprechpartnerEinzeln->hide();
    ll->addWidget(single);

    auto* all = makeGroup(left, QStringLiteral("panAnsprechpartnerGrid"), QStringLiteral("Ansprechpartner"));
    panAnsprechpartnerGrid = all;
    auto* gl = new QVBoxLayout(all);
    wwDBGrid1 = makeGrid(all, QStringLiteral("wwDBGrid1"), false);
    gl->addWidget(wwDBGrid1);
    ll->addWidget(all, 1);
    split->addWidget(left);

    // Templates and printers
    auto* reports = new QSplitter(Qt::Vertical, split);
    reports->setObjectName(QStringLiteral("panAdrEtikettReports"));
    reports->setChildrenCollapsible(false);
    reports->setHandleWidth(8);
    panAdrEtikettReports = reports;
    auto* templates = makeGroup(reports, QStringLiteral("grpDruckformularAdrEtikett"), QStringLiteral("Vorlage"));
    auto* tl = new QVBoxLayout(templates);
    flbxDruckformularAdrEtikett = makeList(templates, QStringLiteral("flbxDruckformularAdrEtikett"));
    tl->addWidget(flbxDruckformularAdrEtikett);
    auto* printers = makeGroup(reports, QStringLiteral("grpDruckerAdrEtikett"), QStringLiteral("Drucker"));
    auto* pl = new QVBoxLayout(printers);
    lbxDruckerAdrEtikett = makeList(printers, QStringLiteral("lbxDruckerAdrEtikett"));
    pl->addWidget(lbxDruckerAdrEtikett);
    reports->addWidget(templates);
    reports->addWidget(printers);
    reports->setSizes({300, 213});
    split->addWidget(reports);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    split->setSizes({700, 300});
}

} // namespace tlp
