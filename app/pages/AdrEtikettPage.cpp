// The address-label page: one address with its contact persons, the search
// panel for another address, and the template and printer lists.

#include "app/pages/Pages.h"
#include "ui/Icons.h"
#include "ui/PageKit.h"

#include <QCoreApplication>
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

// Builds the address-label tab on PageControlMain and returns the widgets in one
// AdrEtikettPageWidgets value. It only creates and lays out widgets; no signal is connected here.
// The struct holds raw pointers; the widgets belong to their Qt parents, so copying the struct
// moves no ownership.
AdrEtikettPageWidgets buildAdrEtikettPage(QTabWidget* PageControlMain)
{
    AdrEtikettPageWidgets p;
    const LabelPage lp =
        makeLabelPage(PageControlMain, QStringLiteral("tsAdrEtikett"),
                      QCoreApplication::translate("tlp::AdrEtikettPage", "Adress-Etiketten"),
                      QStringLiteral("labAdrEtikettCaption"),
                      QCoreApplication::translate("tlp::AdrEtikettPage", "Adresse drucken"),
                      QStringLiteral("LMDSpeedButton14"), QStringLiteral("btnCloseAdrEtikett"));
    // The header widgets from makeLabelPage are copied into the struct under the object names
    // given in the call above, so code holding the struct can reach the title, help and close
    // buttons.
    p.tsAdrEtikett = lp.page;
    const Header& h = lp.header;
    p.labAdrEtikettCaption = h.title;
    p.LMDSpeedButton14 = h.help;
    p.btnCloseAdrEtikett = h.close;

    QWidget* body = nullptr;
    // addPageBody returns body through the out-parameter. Every widget created below is parented
    // to body or to one of its children.
    QVBoxLayout* bodyLayout = addPageBody(lp, &body);

    QHBoxLayout* tools = nullptr;
    // makeToolBar hands back its row layout through tools. The row is filled below in display
    // order: print and preview, a 16-pixel gap, search, then a stretch that pushes designer and
    // list refresh to the right edge.
    bodyLayout->addWidget(makeToolBar(body, &tools));
    p.btnDruckStartAdrEtikett = makeActionButton(
        body, QStringLiteral("btnDruckStartAdrEtikett"),
        QCoreApplication::translate("tlp::AdrEtikettPage", "&Drucken"), icons::printer(), QString(), true);
    p.btnVorschauStartAdrEtikett =
        makeActionButton(body, QStringLiteral("btnVorschauStartAdrEtikett"),
                         QCoreApplication::translate("tlp::AdrEtikettPage", "&Vorschau"), icons::preview());
    p.btnAdrEtikettSuchen =
        makeActionButton(body, QStringLiteral("btnAdrEtikettSuchen"),
                         QCoreApplication::translate("tlp::AdrEtikettPage", "Suchen..."), icons::search(),
                         QCoreApplication::translate("tlp::AdrEtikettPage", "Adresse suchen"));
    p.btnEditReportAdrEtikett = makeActionButton(
        body, QStringLiteral("btnEditReportAdrEtikett"),
        QCoreApplication::translate("tlp::AdrEtikettPage", "Designer..."), icons::designer());
    p.btnUpdateFileListAdrEtikett = makeActionButton(
        body, QStringLiteral("btnUpdateFileListAdrEtikett"),
        QCoreApplication::translate("tlp::AdrEtikettPage", "Liste aktualisieren"), icons::refresh());
    tools->addWidget(p.btnDruckStartAdrEtikett);
    tools->addWidget(p.btnVorschauStartAdrEtikett);
    tools->addSpacing(16);
    tools->addWidget(p.btnAdrEtikettSuchen);
    tools->addStretch(1);
    tools->addWidget(p.btnEditReportAdrEtikett);
    tools->addWidget(p.btnUpdateFileListAdrEtikett);

    // left stacks the address, search and contact panels. At the end it becomes the first side of
    // the splitter, with the report panel on the other side.
    auto* left = new QWidget(body);
    auto* ll = new QVBoxLayout(left);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->setSpacing(kSpacing + 2);

    // The address
    auto* address = makeGroup(left, QStringLiteral("panAdrEtikettAnzeigeAdr"),
                              QCoreApplication::translate("tlp::AdrEtikettPage", "Adresse"));
    p.panAdrEtikettAnzeigeAdr = address;
    auto* ag = new QGridLayout(address);
    ag->setHorizontalSpacing(kSpacing + 4);
    ag->setVerticalSpacing(kSpacing);
    p.labAdrNr = makeDataField(address, QStringLiteral("labAdrNr"));
    p.labAdrKurzname = makeDataField(address, QStringLiteral("labAdrKurzname"));
    p.labAdrName = makeDataField(address, QStringLiteral("labAdrName"), true, 3);
    p.labAdrOrt = makeDataField(address, QStringLiteral("labAdrOrt"));
    p.LMDSpinEdit1 = new QSpinBox(address);
    p.LMDSpinEdit1->setObjectName(QStringLiteral("LMDSpinEdit1"));
    // The copies field accepts 0 to 999 and starts at 0, so a reader gets 0 until the user changes
    // it; the article page's copies fields start at 1 instead.
    p.LMDSpinEdit1->setRange(0, 999);
    p.LMDSpinEdit1->setValue(0);
    p.LMDSpinEdit1->setMinimumWidth(80);
    p.LMDSpinEdit1->setAlignment(Qt::AlignRight);
    // Row 0 holds the number in column 1 and the copies caption and spin box in columns 2 and 3.
    // Rows 1 and 3 span their fields over columns 1 to 3, and the stretch of column 1 gives the
    // spare width to the text fields.
    ag->addWidget(makeCaption(address, QCoreApplication::translate("tlp::AdrEtikettPage", "Adr.Nr.:")), 0, 0);
    // Capping the number field at 180 pixels and aligning it left keeps the short number from
    // filling the stretched column 1.
    p.labAdrNr->setMaximumWidth(180);
    ag->addWidget(p.labAdrNr, 0, 1, Qt::AlignLeft);
    ag->addWidget(makeCaption(address, QCoreApplication::translate("tlp::AdrEtikettPage", "Exemplare:"),
                              p.LMDSpinEdit1),
                  0, 2, Qt::AlignRight);
    ag->addWidget(p.LMDSpinEdit1, 0, 3);
    ag->addWidget(makeCaption(address, QCoreApplication::translate("tlp::AdrEtikettPage", "Kurzname:")), 1,
                  0);
    ag->addWidget(p.labAdrKurzname, 1, 1, 1, 3);
    addFieldRow(ag, 2, QCoreApplication::translate("tlp::AdrEtikettPage", "Name:"), p.labAdrName, 3);
    ag->addWidget(makeCaption(address, QCoreApplication::translate("tlp::AdrEtikettPage", "Ort:")), 3, 0);
    ag->addWidget(p.labAdrOrt, 3, 1, 1, 3);
    ag->setColumnStretch(1, 1);
    ll->addWidget(address);

    // Search for another address (shown by "Suchen...")
    auto* searchPanel = makeGroup(left, QStringLiteral("panAdrEtikettSuchenAdr"),
                                  QCoreApplication::translate("tlp::AdrEtikettPage", "Adresse suchen:"));
    p.panAdrEtikettSuchenAdr = searchPanel;
    auto* sl = new QVBoxLayout(searchPanel);
    auto* searchRow = new QHBoxLayout;
    p.editAdrEtikettAdrSuchen = new QLineEdit(searchPanel);
    p.editAdrEtikettAdrSuchen->setObjectName(QStringLiteral("editAdrEtikettAdrSuchen"));
    p.editAdrEtikettAdrSuchen->setClearButtonEnabled(true);
    p.editAdrEtikettAdrSuchen->setPlaceholderText(
        QCoreApplication::translate("tlp::AdrEtikettPage", "Nummer, Kurzname oder Name"));
    searchRow->addWidget(p.editAdrEtikettAdrSuchen, 1);
    searchRow->addSpacing(kMargin);
    searchRow->addWidget(
        new QLabel(QCoreApplication::translate("tlp::AdrEtikettPage", "Anzahl Etiketten:"), searchPanel));
    // The count text starts as "0" and is drawn bold; nothing in this function changes it
    // afterwards.
    p.labAdrEtikettSuchenAnzahl = new QLabel(QStringLiteral("0"), searchPanel);
    p.labAdrEtikettSuchenAnzahl->setObjectName(QStringLiteral("labAdrEtikettSuchenAnzahl"));
    p.labAdrEtikettSuchenAnzahl->setMinimumWidth(40);
    QFont bf = p.labAdrEtikettSuchenAnzahl->font();
    bf.setBold(true);
    p.labAdrEtikettSuchenAnzahl->setFont(bf);
    searchRow->addWidget(p.labAdrEtikettSuchenAnzahl);
    sl->addLayout(searchRow);
    // The result grid is added with stretch 1, so it takes the panel's spare height while the
    // search row and the accept button keep their natural height.
    p.wwDBGrid2 = makeGrid(searchPanel, QStringLiteral("wwDBGrid2"), false);
    sl->addWidget(p.wwDBGrid2, 1);
    p.btnAdrEtikettSuchenClose =
        makeButton(searchPanel, QStringLiteral("btnAdrEtikettSuchenClose"),
                   QCoreApplication::translate("tlp::AdrEtikettPage", "Adresse übernehmen"));
    p.btnAdrEtikettSuchenClose->setIcon(QIcon(icons::back()));
    p.btnAdrEtikettSuchenClose->setMinimumHeight(32);
    sl->addWidget(p.btnAdrEtikettSuchenClose, 0, Qt::AlignRight);
    // Hidden at build time. Because it is added to ll with stretch 2, once shown it takes twice as
    // much spare height as the contact grid, which has stretch 1.
    p.panAdrEtikettSuchenAdr->hide();
    ll->addWidget(searchPanel, 2);

    // Contact persons: one, or all in a grid
    auto* single = makeGroup(left, QStringLiteral("panAnsprechpartnerEinzeln"),
                             QCoreApplication::translate("tlp::AdrEtikettPage", "Ansprechpartner"));
    p.panAnsprechpartnerEinzeln = single;
    auto* eg = new QGridLayout(single);
    eg->setHorizontalSpacing(kSpacing + 4);
    p.labAnsprPartnerKurzname = makeDataField(single, QStringLiteral("labAnsprPartnerKurzname"));
    p.labAnsprPartnerAbt = makeDataField(single, QStringLiteral("labAnsprPartnerAbt"));
    eg->addWidget(makeCaption(single, QCoreApplication::translate("tlp::AdrEtikettPage", "Ansprechpartner:")),
                  0, 0);
    eg->addWidget(p.labAnsprPartnerKurzname, 0, 1);
    eg->addWidget(makeCaption(single, QCoreApplication::translate("tlp::AdrEtikettPage", "Abteilung:")), 1,
                  0);
    eg->addWidget(p.labAnsprPartnerAbt, 1, 1);
    eg->setColumnStretch(1, 1);
    // The single-contact panel also starts hidden while the contact grid stays visible, so a
    // freshly built page shows the address and the grid.
    p.panAnsprechpartnerEinzeln->hide();
    ll->addWidget(single);

    auto* all = makeGroup(left, QStringLiteral("panAnsprechpartnerGrid"),
                          QCoreApplication::translate("tlp::AdrEtikettPage", "Ansprechpartner"));
    p.panAnsprechpartnerGrid = all;
    auto* gl = new QVBoxLayout(all);
    p.wwDBGrid1 = makeGrid(all, QStringLiteral("wwDBGrid1"), false);
    gl->addWidget(p.wwDBGrid1);
    ll->addWidget(all, 1);
    // With one contact person and no search, the panels keep their height
    // and the space below stays empty.
    single->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    address->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    ll->addStretch(0);
    // Templates and printers
    const ReportPanel reports =
        makeReportPanel(body, QStringLiteral("panAdrEtikettReports"), QStringLiteral("flbxDruckformularAdrEtikett"),
                        QStringLiteral("lbxDruckerAdrEtikett"));
    // Of makeReportPanel's result only the panel and the two lists are kept; the lists carry the
    // object names passed as the last two arguments.
    p.panAdrEtikettReports = reports.panel;
    p.flbxDruckformularAdrEtikett = reports.templateList;
    p.lbxDruckerAdrEtikett = reports.printerList;
    // The splitter named splitAdrEtikett places left beside the report panel, and its stretch of 1
    // gives it all the height below the tool bar.
    bodyLayout->addWidget(makeSideBySide(body, QStringLiteral("splitAdrEtikett"), left, reports.panel), 1);
    return p;
}

} // namespace tlp
