// The order-label page: package labels of a customer order, with the
// positions, the cases moved out of the warehouse, the protocol and the
// order head on tabs below the input panel.

#include "app/MainWindow.h"
#include "app/pages/CopiesSpinBox.h"
#include "app/pages/Icons.h"
#include "app/pages/PageKit.h"

#include <QCheckBox>
#include <QComboBox>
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
    f.setPointSizeF(f.pointSizeF() * 1.4);
    label->setFont(f);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(50);
    return label;
}

QLabel* noteLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: #5b6673;"));
    return label;
}

} // namespace

void TFrmMainTalomirLabelPrint::buildAuftrEtiPage()
{
    const LabelPage lp =
        makeLabelPage(PageControlMain, QStringLiteral("tsAuftrEti"), QStringLiteral("Auftragsetiketten"),
                      QStringLiteral("labAuftrEtiCaption"), QStringLiteral("Auftragsetiketten"),
                      QStringLiteral("LMDSpeedButton3"), QStringLiteral("btnCloseAuftrEti"));
    tsAuftrEti = lp.page;
    const Header& h = lp.header;
    labAuftrEtiCaption = h.title;
    LMDSpeedButton3 = h.help;
    btnCloseAuftrEti = h.close;

    QWidget* body = nullptr;
    QVBoxLayout* bodyLayout = addPageBody(lp, &body);

    QHBoxLayout* tools = nullptr;
    bodyLayout->addWidget(makeToolBar(body, &tools));
    btnDruckStartAuftrEti = makeActionButton(body, QStringLiteral("btnDruckStartAuftrEti"), QStringLiteral("&Druck"),
                                             icons::printer(), QStringLiteral("Drucken"), true);
    btnPreviewStartAuftrEti = makeActionButton(body, QStringLiteral("btnPreviewStartAuftrEti"),
                                               QStringLiteral("&Vorschau"), icons::preview(),
                                               QStringLiteral("Vorschau anzeigen"));
    btnUpdateFileListAuftrEti = makeActionButton(
        body, QStringLiteral("btnUpdateFileListAuftrEti"), QStringLiteral("Liste aktualisieren"), icons::refresh(),
        QStringLiteral("Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist)."));
    btnEditReportAuftrEti = makeActionButton(body, QStringLiteral("btnEditReportAuftrEti"),
                                             QStringLiteral("Designer..."), icons::designer(),
                                             QStringLiteral("Designer öffnen, ausgewählten Report ändern"));
    tools->addWidget(btnDruckStartAuftrEti);
    tools->addWidget(btnPreviewStartAuftrEti);
    tools->addStretch(1);
    tools->addWidget(btnEditReportAuftrEti);
    tools->addWidget(btnUpdateFileListAuftrEti);

    auto* top = new QHBoxLayout;
    top->setSpacing(kMargin + 4);
    bodyLayout->addLayout(top);

    // Input panel
    auto* input = makeGroup(body, QStringLiteral("panAuftrEtiEingabe"), QStringLiteral("Druck"));
    auto* grid = new QGridLayout(input);
    grid->setHorizontalSpacing(kSpacing + 4);
    grid->setVerticalSpacing(kSpacing);

    editAuftrNrAuftrEti = new QLineEdit(input);
    editAuftrNrAuftrEti->setObjectName(QStringLiteral("editAuftrNrAuftrEti"));
    editAuftrNrAuftrEti->setReadOnly(true);
    editAuftrNrAuftrEti->setMaximumWidth(140);
    QFont bold = editAuftrNrAuftrEti->font();
    bold.setBold(true);
    editAuftrNrAuftrEti->setFont(bold);

    cboDruckformularAuftrEti = new QComboBox(input);
    cboDruckformularAuftrEti->setObjectName(QStringLiteral("cboDruckformularAuftrEti"));
    cboDruckformularAuftrEti->setMinimumWidth(260);
    cboDruckformularAuftrEti->setMaxVisibleItems(20);
    cboDruckerAuftrEti = new QComboBox(input);
    cboDruckerAuftrEti->setObjectName(QStringLiteral("cboDruckerAuftrEti"));
    cboDruckerAuftrEti->setMinimumWidth(260);

    editAnzKopienAuftrEti = new CopiesSpinBox(input);
    editAnzKopienAuftrEti->setObjectName(QStringLiteral("editAnzKopienAuftrEti"));
    editAnzKopienAuftrEti->setRange(0, 9);
    editAnzKopienAuftrEti->setBlankZero(true);
    editAnzKopienAuftrEti->setValue(0);
    editAnzKopienAuftrEti->setFixedWidth(70);
    editAnzKopienAuftrEti->setAlignment(Qt::AlignRight);

    editSeitenAuftrEti = new QLineEdit(input);
    editSeitenAuftrEti->setObjectName(QStringLiteral("editSeitenAuftrEti"));
    editSeitenAuftrEti->setMaximumWidth(140);
    setHint(editSeitenAuftrEti, QStringLiteral("Seitenauswahl für den Druck, z.B. \"1-5\", \"1,3,5,7,9\""));

    chkPromptBeforeAuftrEti = new QCheckBox(QStringLiteral("Drucker-Fenster einblenden"), input);
    chkPromptBeforeAuftrEti->setObjectName(QStringLiteral("chkPromptBeforeAuftrEti"));

    grid->addWidget(makeCaption(input, QStringLiteral("Auftrag:"), editAuftrNrAuftrEti), 0, 0);
    grid->addWidget(editAuftrNrAuftrEti, 0, 1);
    grid->addWidget(makeCaption(input, QStringLiteral("Formular:"), cboDruckformularAuftrEti), 1, 0);
    grid->addWidget(cboDruckformularAuftrEti, 1, 1);
    grid->addWidget(makeCaption(input, QStringLiteral("Anzahl:"), editAnzKopienAuftrEti), 1, 2);
    grid->addWidget(editAnzKopienAuftrEti, 1, 3, Qt::AlignLeft);
    grid->addWidget(makeCaption(input, QStringLiteral("Drucker:"), cboDruckerAuftrEti), 2, 0);
    grid->addWidget(cboDruckerAuftrEti, 2, 1);
    grid->addWidget(makeCaption(input, QStringLiteral("Seiten:"), editSeitenAuftrEti), 2, 2);
    grid->addWidget(editSeitenAuftrEti, 2, 3);
    grid->addWidget(chkPromptBeforeAuftrEti, 3, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    top->addWidget(input, 3);

    // Counts of the order
    auto* counts = makeGroup(body, QStringLiteral("panAuftrEtiAnzahl"), QStringLiteral("Auftrag"));
    auto* cg = new QGridLayout(counts);
    cg->setHorizontalSpacing(kSpacing + 4);
    cg->setVerticalSpacing(kSpacing);
    labAnzahlPackstuecke = countLabel(counts, QStringLiteral("labAnzahlPackstuecke"));
    labAnzahlKisten = countLabel(counts, QStringLiteral("labAnzahlKisten"));
    cg->addWidget(new QLabel(QStringLiteral("Anzahl Packstücke:"), counts), 0, 0);
    cg->addWidget(labAnzahlPackstuecke, 0, 1);
    cg->addWidget(noteLabel(counts, QStringLiteral("(incl. No-Case-Artikel)")), 0, 2);
    cg->addWidget(new QLabel(QStringLiteral("Anzahl Cases:"), counts), 1, 0);
    cg->addWidget(labAnzahlKisten, 1, 1);
    cg->addWidget(noteLabel(counts, QStringLiteral("(NurCase-Artikel)")), 1, 2);
    chkAusPosMitNichtCaseArtikeln = new QCheckBox(QStringLiteral("Auch Positionen mit Nicht-Case-Artikeln"), counts);
    chkAusPosMitNichtCaseArtikeln->setObjectName(QStringLiteral("chkAusPosMitNichtCaseArtikeln"));
    cg->addWidget(chkAusPosMitNichtCaseArtikeln, 2, 0, 1, 3);
    cg->setColumnStretch(2, 1);
    cg->setRowStretch(3, 1);
    top->addWidget(counts, 2);

    // Tabs below
    LMDPageControl1 = new QTabWidget(body);
    LMDPageControl1->setObjectName(QStringLiteral("LMDPageControl1"));
    bodyLayout->addWidget(LMDPageControl1, 1);

    QVBoxLayout* l = nullptr;
    tsAuftrEtiPositionen = tabPage(QStringLiteral("tsAuftrEtiPositionen"), &l);
    l->addWidget(makeSectionTitle(tsAuftrEtiPositionen, QStringLiteral("Positionen mit Cases:")));
    grdAuftrPositionen = makeGrid(tsAuftrEtiPositionen, QStringLiteral("grdAuftrPositionen"), false);
    l->addWidget(grdAuftrPositionen, 1);
    LMDPageControl1->addTab(tsAuftrEtiPositionen, QStringLiteral("Positionen"));

    tsAuftrEtiKisten = tabPage(QStringLiteral("tsAuftrEtiKisten"), &l);
    l->addWidget(makeSectionTitle(tsAuftrEtiKisten, QStringLiteral("Kisten, die aus dem ZL gefahren wurden:")));
    grdAuftrEtiKisten = makeGrid(tsAuftrEtiKisten, QStringLiteral("grdAuftrEtiKisten"), false);
    l->addWidget(grdAuftrEtiKisten, 1);
    LMDPageControl1->addTab(tsAuftrEtiKisten, QStringLiteral("Kisten"));

    tsProt = tabPage(QStringLiteral("tsProt"), &l);
    memoProt = new QPlainTextEdit(tsProt);
    memoProt->setObjectName(QStringLiteral("memoProt"));
    memoProt->setReadOnly(true);
    memoProt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoProt->setPlainText(QStringLiteral("Protokoll:"));
    l->addWidget(memoProt, 1);
    LMDPageControl1->addTab(tsProt, QStringLiteral("Protokoll"));

    tsAuftrag = tabPage(QStringLiteral("tsAuftrag"), &l);
    auto* head = new QGridLayout;
    head->setHorizontalSpacing(kSpacing + 4);
    head->setVerticalSpacing(kSpacing);
    labAuftragAuftrNr = makeDataField(tsAuftrag, QStringLiteral("labAuftragAuftrNr"));
    labAuftragKunde = makeDataField(tsAuftrag, QStringLiteral("labAuftragKunde"));
    labAuftragVeranstName = makeDataField(tsAuftrag, QStringLiteral("labAuftragVeranstName"));
    labAuftragVeranstOrt = makeDataField(tsAuftrag, QStringLiteral("labAuftragVeranstOrt"));
    head->addWidget(makeCaption(tsAuftrag, QStringLiteral("Auftr.Nr.:")), 0, 0);
    head->addWidget(labAuftragAuftrNr, 0, 1);
    head->addWidget(makeCaption(tsAuftrag, QStringLiteral("Kunde:")), 1, 0);
    head->addWidget(labAuftragKunde, 1, 1);
    head->addWidget(makeCaption(tsAuftrag, QStringLiteral("VA-Name:")), 2, 0);
    head->addWidget(labAuftragVeranstName, 2, 1);
    head->addWidget(labAuftragVeranstOrt, 2, 2);
    head->setColumnStretch(1, 2);
    head->setColumnStretch(2, 1);
    l->addLayout(head);
    grdAuftragPositionen = makeGrid(tsAuftrag, QStringLiteral("grdAuftragPositionen"), false);
    l->addWidget(grdAuftragPositionen, 1);
    LMDPageControl1->addTab(tsAuftrag, QStringLiteral("Auftrag"));
}

} // namespace tlp
