// The order-label page: package labels of a customer order, with the
// positions, the cases moved out of the warehouse, the protocol and the
// order head on tabs below the input panel.

#include "app/pages/Pages.h"
#include "ui/CopiesSpinBox.h"
#include "ui/Icons.h"
#include "ui/PageKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace tlp {

using namespace pagekit;

namespace {

// Creates a parentless tab page with a margin and spacing layout, and returns that layout through
// the out-parameter. The caller reuses one pointer for all four tabs, so it refers only to the
// page from the latest call.
QWidget* tabPage(const QString& name, QVBoxLayout** layout)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* l = new QVBoxLayout(page);
    l->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    l->setSpacing(kSpacing);
    *layout = l;
    return page;
}

QLabel* countLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(QStringLiteral("0"), parent);
    label->setObjectName(name);
    QFont f = label->font();
    f.setBold(true);
    // The count text is scaled from the current point size, for example 9 pt times 1.4 gives 12.6
    // pt. It is right-aligned with a minimum width of 50 so the numbers line up.
    f.setPointSizeF(f.pointSizeF() * 1.4);
    label->setFont(f);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(50);
    return label;
}

QLabel* noteLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    // The note colour is set by a style sheet on this label only, so other labels in the group
    // keep the palette's text colour.
    label->setStyleSheet(QStringLiteral("color: #5b6673;"));
    return label;
}

} // namespace

// Builds the order-label tab. Below the tool bar it has a row with the input group (stretch 3)
// beside the counts group (stretch 2), then LMDPageControl1 with four tabs taking the remaining
// height.
AuftrEtiPageWidgets buildAuftrEtiPage(QTabWidget* PageControlMain)
{
    AuftrEtiPageWidgets p;
    const LabelPage lp = makeLabelPage(PageControlMain, QStringLiteral("tsAuftrEti"),
                                       QCoreApplication::translate("tlp::AuftrEtiPage", "Auftragsetiketten"),
                                       QStringLiteral("labAuftrEtiCaption"),
                                       QCoreApplication::translate("tlp::AuftrEtiPage", "Auftragsetiketten"),
                                       QStringLiteral("LMDSpeedButton3"), QStringLiteral("btnCloseAuftrEti"));
    p.tsAuftrEti = lp.page;
    const Header& h = lp.header;
    p.labAuftrEtiCaption = h.title;
    p.LMDSpeedButton3 = h.help;
    p.btnCloseAuftrEti = h.close;

    QWidget* body = nullptr;
    QVBoxLayout* bodyLayout = addPageBody(lp, &body);

    QHBoxLayout* tools = nullptr;
    bodyLayout->addWidget(makeToolBar(body, &tools));
    p.btnDruckStartAuftrEti =
        makeActionButton(body, QStringLiteral("btnDruckStartAuftrEti"),
                         QCoreApplication::translate("tlp::AuftrEtiPage", "&Druck"), icons::printer(),
                         QCoreApplication::translate("tlp::AuftrEtiPage", "Drucken"), true);
    p.btnPreviewStartAuftrEti =
        makeActionButton(body, QStringLiteral("btnPreviewStartAuftrEti"),
                         QCoreApplication::translate("tlp::AuftrEtiPage", "&Vorschau"), icons::preview(),
                         QCoreApplication::translate("tlp::AuftrEtiPage", "Vorschau anzeigen"));
    p.btnUpdateFileListAuftrEti = makeActionButton(
        body, QStringLiteral("btnUpdateFileListAuftrEti"),
        QCoreApplication::translate("tlp::AuftrEtiPage", "Liste aktualisieren"), icons::refresh(),
        QCoreApplication::translate(
            "tlp::AuftrEtiPage",
            "Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist)."));
    p.btnEditReportAuftrEti = makeActionButton(
        body, QStringLiteral("btnEditReportAuftrEti"),
        QCoreApplication::translate("tlp::AuftrEtiPage", "Designer..."), icons::designer(),
        QCoreApplication::translate("tlp::AuftrEtiPage", "Designer öffnen, ausgewählten Report ändern"));
    tools->addWidget(p.btnDruckStartAuftrEti);
    tools->addWidget(p.btnPreviewStartAuftrEti);
    tools->addStretch(1);
    tools->addWidget(p.btnEditReportAuftrEti);
    tools->addWidget(p.btnUpdateFileListAuftrEti);

    auto* top = new QHBoxLayout;
    top->setSpacing(kMargin + 4);
    bodyLayout->addLayout(top);

    // Input panel
    auto* input = makeGroup(body, QStringLiteral("panAuftrEtiEingabe"),
                            QCoreApplication::translate("tlp::AuftrEtiPage", "Druck"));
    auto* grid = new QGridLayout(input);
    grid->setHorizontalSpacing(kSpacing + 4);
    grid->setVerticalSpacing(kSpacing);

    p.editAuftrNrAuftrEti = new QLineEdit(input);
    p.editAuftrNrAuftrEti->setObjectName(QStringLiteral("editAuftrNrAuftrEti"));
    // The order number is read-only, so the user cannot type in it and its text can be set only by
    // code. The bold font from this field is reused nowhere else.
    p.editAuftrNrAuftrEti->setReadOnly(true);
    p.editAuftrNrAuftrEti->setMaximumWidth(140);
    QFont bold = p.editAuftrNrAuftrEti->font();
    bold.setBold(true);
    p.editAuftrNrAuftrEti->setFont(bold);

    p.cboDruckformularAuftrEti = new QComboBox(input);
    p.cboDruckformularAuftrEti->setObjectName(QStringLiteral("cboDruckformularAuftrEti"));
    p.cboDruckformularAuftrEti->setMinimumWidth(260);
    // Template lists longer than 20 entries scroll in the open drop-down instead of growing past
    // 20 rows.
    p.cboDruckformularAuftrEti->setMaxVisibleItems(20);
    // The drop-down opens its list on the first click of a double click: the
    // template folder opens from a button beside it.
    p.btnOrdnerAuftrEti =
        makeHeaderButton(input, QStringLiteral("btnOrdnerAuftrEti"), icons::folder(),
                         QCoreApplication::translate("tlp::AuftrEtiPage", "Ordner der Formulare öffnen"));
    // Turning autoRaise off makes the tool button always draw its frame, so it looks like a button
    // next to the combo box.
    p.btnOrdnerAuftrEti->setAutoRaise(false);
    p.cboDruckerAuftrEti = new QComboBox(input);
    p.cboDruckerAuftrEti->setObjectName(QStringLiteral("cboDruckerAuftrEti"));
    p.cboDruckerAuftrEti->setMinimumWidth(260);

    // Unlike the copies fields on the other pages, this is a CopiesSpinBox limited to 0 to 9.
    // setBlankZero is switched on before the value is set to 0.
    p.editAnzKopienAuftrEti = new CopiesSpinBox(input);
    p.editAnzKopienAuftrEti->setObjectName(QStringLiteral("editAnzKopienAuftrEti"));
    p.editAnzKopienAuftrEti->setRange(0, 9);
    p.editAnzKopienAuftrEti->setBlankZero(true);
    p.editAnzKopienAuftrEti->setValue(0);
    p.editAnzKopienAuftrEti->setFixedWidth(70);
    p.editAnzKopienAuftrEti->setAlignment(Qt::AlignRight);

    p.editSeitenAuftrEti = new QLineEdit(input);
    p.editSeitenAuftrEti->setObjectName(QStringLiteral("editSeitenAuftrEti"));
    p.editSeitenAuftrEti->setMaximumWidth(140);
    // The hint gives the page-range syntax with examples; nothing in this function checks the text
    // typed into the field.
    setHint(p.editSeitenAuftrEti,
            QCoreApplication::translate("tlp::AuftrEtiPage",
                                        "Seitenauswahl für den Druck, z.B. \"1-5\", \"1,3,5,7,9\""));

    p.chkPromptBeforeAuftrEti =
        new QCheckBox(QCoreApplication::translate("tlp::AuftrEtiPage", "Drucker-Fenster einblenden"), input);
    p.chkPromptBeforeAuftrEti->setObjectName(QStringLiteral("chkPromptBeforeAuftrEti"));

    // Grid layout: column 0 holds the captions; column 1 holds the order number, the template row
    // and the printer; columns 2 and 3 hold copies and pages; row 3's check box spans columns 1 to
    // 3. Only column 1 stretches.
    grid->addWidget(makeCaption(input, QCoreApplication::translate("tlp::AuftrEtiPage", "Auftrag:"),
                                p.editAuftrNrAuftrEti),
                    0, 0);
    grid->addWidget(p.editAuftrNrAuftrEti, 0, 1);
    grid->addWidget(makeCaption(input, QCoreApplication::translate("tlp::AuftrEtiPage", "Formular:"),
                                p.cboDruckformularAuftrEti),
                    1, 0);
    // The combo box (stretch 1) and the folder button (natural size) share grid cell 1,1 through
    // this nested row.
    auto* templateRow = new QHBoxLayout;
    templateRow->setSpacing(4);
    templateRow->addWidget(p.cboDruckformularAuftrEti, 1);
    templateRow->addWidget(p.btnOrdnerAuftrEti);
    grid->addLayout(templateRow, 1, 1);
    grid->addWidget(makeCaption(input, QCoreApplication::translate("tlp::AuftrEtiPage", "Anzahl:"),
                                p.editAnzKopienAuftrEti),
                    1, 2);
    grid->addWidget(p.editAnzKopienAuftrEti, 1, 3, Qt::AlignLeft);
    grid->addWidget(makeCaption(input, QCoreApplication::translate("tlp::AuftrEtiPage", "Drucker:"),
                                p.cboDruckerAuftrEti),
                    2, 0);
    grid->addWidget(p.cboDruckerAuftrEti, 2, 1);
    grid->addWidget(
        makeCaption(input, QCoreApplication::translate("tlp::AuftrEtiPage", "Seiten:"), p.editSeitenAuftrEti),
        2, 2);
    grid->addWidget(p.editSeitenAuftrEti, 2, 3);
    grid->addWidget(p.chkPromptBeforeAuftrEti, 3, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    top->addWidget(input, 3);

    // Counts of the order
    auto* counts = makeGroup(body, QStringLiteral("panAuftrEtiAnzahl"),
                             QCoreApplication::translate("tlp::AuftrEtiPage", "Auftrag"));
    auto* cg = new QGridLayout(counts);
    cg->setHorizontalSpacing(kSpacing + 4);
    cg->setVerticalSpacing(kSpacing);
    p.labAnzahlPackstuecke = countLabel(counts, QStringLiteral("labAnzahlPackstuecke"));
    p.labAnzahlKisten = countLabel(counts, QStringLiteral("labAnzahlKisten"));
    cg->addWidget(new QLabel(QCoreApplication::translate("tlp::AuftrEtiPage", "Anzahl Packstücke:"), counts),
                  0, 0);
    cg->addWidget(p.labAnzahlPackstuecke, 0, 1);
    cg->addWidget(
        noteLabel(counts, QCoreApplication::translate("tlp::AuftrEtiPage", "(incl. No-Case-Artikel)")), 0, 2);
    cg->addWidget(new QLabel(QCoreApplication::translate("tlp::AuftrEtiPage", "Anzahl Cases:"), counts), 1,
                  0);
    cg->addWidget(p.labAnzahlKisten, 1, 1);
    cg->addWidget(noteLabel(counts, QCoreApplication::translate("tlp::AuftrEtiPage", "(NurCase-Artikel)")), 1,
                  2);
    p.chkAusPosMitNichtCaseArtikeln = new QCheckBox(
        QCoreApplication::translate("tlp::AuftrEtiPage", "Auch Positionen mit Nicht-Case-Artikeln"), counts);
    p.chkAusPosMitNichtCaseArtikeln->setObjectName(QStringLiteral("chkAusPosMitNichtCaseArtikeln"));
    cg->addWidget(p.chkAusPosMitNichtCaseArtikeln, 2, 0, 1, 3);
    cg->setColumnStretch(2, 1);
    // Row 3 is empty, and its stretch takes the group's spare height so the counts and the check
    // box stay at the top.
    cg->setRowStretch(3, 1);
    top->addWidget(counts, 2);

    // Tabs below
    p.LMDPageControl1 = new QTabWidget(body);
    p.LMDPageControl1->setObjectName(QStringLiteral("LMDPageControl1"));
    bodyLayout->addWidget(p.LMDPageControl1, 1);

    // l is reused for each tab: every tabPage call overwrites it, and the widgets for that tab are
    // added before the next call.
    QVBoxLayout* l = nullptr;
    p.tsAuftrEtiPositionen = tabPage(QStringLiteral("tsAuftrEtiPositionen"), &l);
    l->addWidget(makeSectionTitle(p.tsAuftrEtiPositionen,
                                  QCoreApplication::translate("tlp::AuftrEtiPage", "Positionen mit Cases:")));
    p.grdAuftrPositionen = makeGrid(p.tsAuftrEtiPositionen, QStringLiteral("grdAuftrPositionen"), false);
    l->addWidget(p.grdAuftrPositionen, 1);
    p.LMDPageControl1->addTab(p.tsAuftrEtiPositionen,
                              QCoreApplication::translate("tlp::AuftrEtiPage", "Positionen"));

    p.tsAuftrEtiKisten = tabPage(QStringLiteral("tsAuftrEtiKisten"), &l);
    l->addWidget(makeSectionTitle(
        p.tsAuftrEtiKisten,
        QCoreApplication::translate("tlp::AuftrEtiPage", "Kisten, die aus dem ZL gefahren wurden:")));
    p.grdAuftrEtiKisten = makeGrid(p.tsAuftrEtiKisten, QStringLiteral("grdAuftrEtiKisten"), false);
    l->addWidget(p.grdAuftrEtiKisten, 1);
    p.LMDPageControl1->addTab(p.tsAuftrEtiKisten, QCoreApplication::translate("tlp::AuftrEtiPage", "Kisten"));

    p.tsProt = tabPage(QStringLiteral("tsProt"), &l);
    p.memoProt = new QPlainTextEdit(p.tsProt);
    p.memoProt->setObjectName(QStringLiteral("memoProt"));
    p.memoProt->setReadOnly(true);
    // With the scroll bar always shown, the text area keeps the same width whether or not the
    // protocol text overflows.
    p.memoProt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // setPlainText replaces any previous content, so the protocol starts with the single line
    // "Protokoll:".
    p.memoProt->setPlainText(QStringLiteral("Protokoll:"));
    l->addWidget(p.memoProt, 1);
    p.LMDPageControl1->addTab(p.tsProt, QCoreApplication::translate("tlp::AuftrEtiPage", "Protokoll"));

    p.tsAuftrag = tabPage(QStringLiteral("tsAuftrag"), &l);
    // The head grid is added to the tab's column above the positions grid. On row 2 the event name
    // and place share the row with column stretches 2 and 1.
    auto* head = new QGridLayout;
    head->setHorizontalSpacing(kSpacing + 4);
    head->setVerticalSpacing(kSpacing);
    p.labAuftragAuftrNr = makeDataField(p.tsAuftrag, QStringLiteral("labAuftragAuftrNr"));
    p.labAuftragKunde = makeDataField(p.tsAuftrag, QStringLiteral("labAuftragKunde"));
    p.labAuftragVeranstName = makeDataField(p.tsAuftrag, QStringLiteral("labAuftragVeranstName"));
    p.labAuftragVeranstOrt = makeDataField(p.tsAuftrag, QStringLiteral("labAuftragVeranstOrt"));
    head->addWidget(makeCaption(p.tsAuftrag, QCoreApplication::translate("tlp::AuftrEtiPage", "Auftr.Nr.:")),
                    0, 0);
    head->addWidget(p.labAuftragAuftrNr, 0, 1);
    head->addWidget(makeCaption(p.tsAuftrag, QCoreApplication::translate("tlp::AuftrEtiPage", "Kunde:")), 1,
                    0);
    head->addWidget(p.labAuftragKunde, 1, 1);
    head->addWidget(makeCaption(p.tsAuftrag, QCoreApplication::translate("tlp::AuftrEtiPage", "VA-Name:")), 2,
                    0);
    head->addWidget(p.labAuftragVeranstName, 2, 1);
    head->addWidget(p.labAuftragVeranstOrt, 2, 2);
    head->setColumnStretch(1, 2);
    head->setColumnStretch(2, 1);
    l->addLayout(head);
    p.grdAuftragPositionen = makeGrid(p.tsAuftrag, QStringLiteral("grdAuftragPositionen"), false);
    l->addWidget(p.grdAuftragPositionen, 1);
    p.LMDPageControl1->addTab(p.tsAuftrag, QCoreApplication::translate("tlp::AuftrEtiPage", "Auftrag"));
    // The returned struct carries only pointers; the four tab pages belong to LMDPageControl1
    // through addTab.
    return p;
}

} // namespace tlp
