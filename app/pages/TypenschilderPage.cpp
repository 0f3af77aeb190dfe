// The type-plate page: serial numbers of a production order (or of an
// article) and the ten texts printed on every plate of the article.

#include "app/MainWindow.h"
#include "app/pages/CopiesSpinBox.h"
#include "app/pages/Icons.h"
#include "app/pages/PageKit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace tlp {

using namespace pagekit;

void TFrmMainTalomirLabelPrint::buildTypenschilderPage()
{
    const LabelPage lp =
        makeLabelPage(PageControlMain, QStringLiteral("tsTypenschilder"), QStringLiteral("Typenschilder"),
                      QStringLiteral("labTypenschilderCaption"), QStringLiteral("Typenschilder drucken"),
                      QStringLiteral("LMDSpeedButton4"), QStringLiteral("btnCloseTypenschilder"));
    tsTypenschilder = lp.page;
    const Header& h = lp.header;
    labTypenschilderCaption = h.title;
    LMDSpeedButton4 = h.help;
    btnCloseTypenschilder = h.close;

    QWidget* body = nullptr;
    QVBoxLayout* bodyLayout = addPageBody(lp, &body);

    QHBoxLayout* tools = nullptr;
    bodyLayout->addWidget(makeToolBar(body, &tools));
    btnDruckStartTypenschilder = makeActionButton(body, QStringLiteral("btnDruckStartTypenschilder"),
                                                  QStringLiteral("&Druck"), icons::printer(),
                                                  QStringLiteral("Drucken"), true);
    btnPreviewStartTypenschilder = makeActionButton(body, QStringLiteral("btnPreviewStartTypenschilder"),
                                                    QStringLiteral("&Vorschau"), icons::preview(),
                                                    QStringLiteral("Vorschau anzeigen"));
    btnUpdateFileListTypenschilder = makeActionButton(
        body, QStringLiteral("btnUpdateFileListTypenschilder"), QStringLiteral("Liste aktualisieren"),
        icons::refresh(),
        QStringLiteral("Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist)."));
    btnEditReportTypenschilder = makeActionButton(body, QStringLiteral("btnEditReportTypenschilder"),
                                                  QStringLiteral("Designer..."), icons::designer(),
                                                  QStringLiteral("Designer öffnen, ausgewählten Report ändern"));
    tools->addWidget(btnDruckStartTypenschilder);
    tools->addWidget(btnPreviewStartTypenschilder);
    tools->addStretch(1);
    tools->addWidget(btnEditReportTypenschilder);
    tools->addWidget(btnUpdateFileListTypenschilder);

    // Input panel: template, copies, printer, order and article.
    auto* input = makeGroup(body, QStringLiteral("panTypenschilderEingabe"), QStringLiteral("Druck"));
    auto* grid = new QGridLayout(input);
    grid->setHorizontalSpacing(kSpacing + 4);
    grid->setVerticalSpacing(kSpacing);

    cboDruckformularTypenschilder = new QComboBox(input);
    cboDruckformularTypenschilder->setObjectName(QStringLiteral("cboDruckformularTypenschilder"));
    cboDruckformularTypenschilder->setMaxVisibleItems(20);
    cboDruckformularTypenschilder->setMinimumWidth(280);
    cboDruckerTypenschilder = new QComboBox(input);
    cboDruckerTypenschilder->setObjectName(QStringLiteral("cboDruckerTypenschilder"));
    cboDruckerTypenschilder->setMinimumWidth(280);

    editAnzKopienTypenschilder = new CopiesSpinBox(input);
    editAnzKopienTypenschilder->setObjectName(QStringLiteral("editAnzKopienTypenschilder"));
    editAnzKopienTypenschilder->setRange(0, 9);
    editAnzKopienTypenschilder->setSingleStep(1);
    editAnzKopienTypenschilder->setBlankZero(true);
    editAnzKopienTypenschilder->setValue(0);
    editAnzKopienTypenschilder->setFixedWidth(70);
    editAnzKopienTypenschilder->setAlignment(Qt::AlignRight);

    editAuftrNr = new QLineEdit(input);
    editAuftrNr->setObjectName(QStringLiteral("editAuftrNr"));
    editAuftrNr->setReadOnly(true);
    editArtNr = new QLineEdit(input);
    editArtNr->setObjectName(QStringLiteral("editArtNr"));
    editArtNr->setReadOnly(true);
    for (QLineEdit* e : {editAuftrNr, editArtNr}) {
        e->setMinimumWidth(160);
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
    }

    grid->addWidget(makeCaption(input, QStringLiteral("Formularname:"), cboDruckformularTypenschilder), 0, 0);
    grid->addWidget(cboDruckformularTypenschilder, 0, 1);
    grid->addWidget(makeCaption(input, QStringLiteral("Kopien:"), editAnzKopienTypenschilder), 0, 2);
    grid->addWidget(editAnzKopienTypenschilder, 0, 3, Qt::AlignLeft);
    grid->addWidget(makeCaption(input, QStringLiteral("Benutzter Drucker:"), cboDruckerTypenschilder), 1, 0);
    grid->addWidget(cboDruckerTypenschilder, 1, 1);
    grid->addWidget(makeCaption(input, QStringLiteral("Fertigungs-Auftrag:"), editAuftrNr), 0, 4);
    grid->addWidget(editAuftrNr, 0, 5);
    grid->addWidget(makeCaption(input, QStringLiteral("Artikel:"), editArtNr), 1, 4);
    grid->addWidget(editArtNr, 1, 5);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(5, 1);
    grid->setColumnMinimumWidth(3, 80);
    bodyLayout->addWidget(input);

    auto* split = new QSplitter(Qt::Horizontal, body);
    split->setObjectName(QStringLiteral("splitTypenschilder"));
    split->setChildrenCollapsible(false);
    split->setHandleWidth(8);
    bodyLayout->addWidget(split, 1);

    // Serial numbers
    auto* serials = makeGroup(split, QStringLiteral("grpSeriennummern"), QStringLiteral("Serienummern:"));
    auto* sl = new QVBoxLayout(serials);
    auto* markRow = new QHBoxLayout;
    btnMarkAll = makeButton(serials, QStringLiteral("btnMarkAll"), QStringLiteral("Alle"),
                            QStringLiteral("Alle Seriennummern markieren"));
    btnMarkNone = makeButton(serials, QStringLiteral("btnMarkNone"), QStringLiteral("Keine"),
                             QStringLiteral("Keine Seriennummer markieren"));
    markRow->addWidget(btnMarkAll);
    markRow->addWidget(btnMarkNone);
    markRow->addStretch(1);
    sl->addLayout(markRow);
    grdSeriennummern = makeGrid(serials, QStringLiteral("grdSeriennummern"), true);
    sl->addWidget(grdSeriennummern, 1);
    auto* note = new QLabel(QStringLiteral("Markierung mit Strg+Linke Maustaste setzen/entfernen!"), serials);
    note->setObjectName(QStringLiteral("labTypenschilderMarkierung"));
    note->setStyleSheet(QStringLiteral("color: #5b6673;"));
    sl->addWidget(note);
    split->addWidget(serials);

    // The ten texts of the article
    auto* texts = makeGroup(split, QStringLiteral("grpTypenTexte"), QStringLiteral("Texte für die Typenschilder:"));
    auto* tl = new QGridLayout(texts);
    tl->setHorizontalSpacing(kSpacing + 4);
    tl->setVerticalSpacing(kSpacing - 2);
    QLineEdit** edits[] = {&LMDEdit1, &LMDEdit2, &LMDEdit3, &LMDEdit4, &LMDEdit5,
                           &LMDEdit6, &LMDEdit7, &LMDEdit8, &LMDEdit9, &LMDEdit10};
    for (int i = 0; i < 10; ++i) {
        auto* e = new QLineEdit(texts);
        e->setObjectName(QStringLiteral("LMDEdit%1").arg(i + 1));
        *edits[i] = e;
        tl->addWidget(makeCaption(texts, QStringLiteral("Feld %1:").arg(i + 1), e), i, 0);
        tl->addWidget(e, i, 1);
    }
    tl->setColumnStretch(1, 1);
    tl->setRowStretch(10, 1);
    split->addWidget(texts);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);
    split->setSizes({400, 600});
}

} // namespace tlp
