// The type-plate page: serial numbers of a production order (or of an
// article) and the ten texts printed on every plate of the article.

#include "app/pages/Pages.h"
#include "ui/CopiesSpinBox.h"
#include "ui/Icons.h"
#include "ui/PageKit.h"

#include <QComboBox>
#include <QCoreApplication>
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

// Builds the tab from top to bottom (header, tool bar, input group, then a splitter with the
// serial numbers on the left and the article texts on the right) and returns the widgets the
// caller needs as fields of one struct. Every visible string uses the translation context
// "tlp::TypenschilderPage", so all of them are looked up under one name.
TypenschilderPageWidgets buildTypenschilderPage(QTabWidget* PageControlMain)
{
    TypenschilderPageWidgets p;
    // makeLabelPage creates the page in PageControlMain together with its header. The page and the
    // header's caption, help and close widgets are then copied into the struct, so callers reach
    // them under these field names.
    const LabelPage lp =
        makeLabelPage(PageControlMain, QStringLiteral("tsTypenschilder"),
                      QCoreApplication::translate("tlp::TypenschilderPage", "Typenschilder"),
                      QStringLiteral("labTypenschilderCaption"),
                      QCoreApplication::translate("tlp::TypenschilderPage", "Typenschilder drucken"),
                      QStringLiteral("LMDSpeedButton4"), QStringLiteral("btnCloseTypenschilder"));
    p.tsTypenschilder = lp.page;
    const Header& h = lp.header;
    p.labTypenschilderCaption = h.title;
    p.LMDSpeedButton4 = h.help;
    p.btnCloseTypenschilder = h.close;

    QWidget* body = nullptr;
    // body receives the widget that holds the page content. Everything below is parented to it or
    // to one of its groups, so Qt frees all of it together with the page.
    QVBoxLayout* bodyLayout = addPageBody(lp, &body);

    QHBoxLayout* tools = nullptr;
    bodyLayout->addWidget(makeToolBar(body, &tools));
    p.btnDruckStartTypenschilder =
        makeActionButton(body, QStringLiteral("btnDruckStartTypenschilder"),
                         QCoreApplication::translate("tlp::TypenschilderPage", "&Druck"), icons::printer(),
                         QCoreApplication::translate("tlp::TypenschilderPage", "Drucken"), true);
    p.btnPreviewStartTypenschilder =
        makeActionButton(body, QStringLiteral("btnPreviewStartTypenschilder"),
                         QCoreApplication::translate("tlp::TypenschilderPage", "&Vorschau"), icons::preview(),
                         QCoreApplication::translate("tlp::TypenschilderPage", "Vorschau anzeigen"));
    p.btnUpdateFileListTypenschilder = makeActionButton(
        body, QStringLiteral("btnUpdateFileListTypenschilder"),
        QCoreApplication::translate("tlp::TypenschilderPage", "Liste aktualisieren"), icons::refresh(),
        QCoreApplication::translate(
            "tlp::TypenschilderPage",
            "Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist)."));
    p.btnEditReportTypenschilder = makeActionButton(
        body, QStringLiteral("btnEditReportTypenschilder"),
        QCoreApplication::translate("tlp::TypenschilderPage", "Designer..."), icons::designer(),
        QCoreApplication::translate("tlp::TypenschilderPage", "Designer öffnen, ausgewählten Report ändern"));
    tools->addWidget(p.btnDruckStartTypenschilder);
    tools->addWidget(p.btnPreviewStartTypenschilder);
    // The stretch keeps print and preview on the left and pushes the designer and list-refresh
    // buttons to the right end of the tool bar.
    tools->addStretch(1);
    tools->addWidget(p.btnEditReportTypenschilder);
    tools->addWidget(p.btnUpdateFileListTypenschilder);

    // Input panel: template, copies, printer, order and article.
    auto* input = makeGroup(body, QStringLiteral("panTypenschilderEingabe"),
                            QCoreApplication::translate("tlp::TypenschilderPage", "Druck"));
    auto* grid = new QGridLayout(input);
    grid->setHorizontalSpacing(kSpacing + 4);
    grid->setVerticalSpacing(kSpacing);

    p.cboDruckformularTypenschilder = new QComboBox(input);
    p.cboDruckformularTypenschilder->setObjectName(QStringLiteral("cboDruckformularTypenschilder"));
    p.cboDruckformularTypenschilder->setMaxVisibleItems(20);
    p.cboDruckformularTypenschilder->setMinimumWidth(280);
    p.cboDruckerTypenschilder = new QComboBox(input);
    p.cboDruckerTypenschilder->setObjectName(QStringLiteral("cboDruckerTypenschilder"));
    p.cboDruckerTypenschilder->setMinimumWidth(280);

    // The copies field accepts 0 to 9 and starts at 0, the lowest value.
    p.editAnzKopienTypenschilder = new CopiesSpinBox(input);
    p.editAnzKopienTypenschilder->setObjectName(QStringLiteral("editAnzKopienTypenschilder"));
    p.editAnzKopienTypenschilder->setRange(0, 9);
    p.editAnzKopienTypenschilder->setSingleStep(1);
    p.editAnzKopienTypenschilder->setBlankZero(true);
    p.editAnzKopienTypenschilder->setValue(0);
    p.editAnzKopienTypenschilder->setFixedWidth(70);
    p.editAnzKopienTypenschilder->setAlignment(Qt::AlignRight);

    p.editAuftrNr = new QLineEdit(input);
    p.editAuftrNr->setObjectName(QStringLiteral("editAuftrNr"));
    p.editAuftrNr->setReadOnly(true);
    p.editArtNr = new QLineEdit(input);
    p.editArtNr->setObjectName(QStringLiteral("editArtNr"));
    p.editArtNr->setReadOnly(true);
    // font() returns a copy, so the bold font has to be set back on each field before it shows.
    for (QLineEdit* e : {p.editAuftrNr, p.editArtNr}) {
        e->setMinimumWidth(160);
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
    }

    // Grid plan: row 0 holds form name, copies and production order, and row 1 holds printer and
    // article. Columns 0/1, 2/3 and 4/5 pair each caption with its field, and row 1 leaves columns
    // 2 and 3 empty.
    grid->addWidget(makeCaption(input, QCoreApplication::translate("tlp::TypenschilderPage", "Formularname:"),
                                p.cboDruckformularTypenschilder),
                    0, 0);
    grid->addWidget(p.cboDruckformularTypenschilder, 0, 1);
    grid->addWidget(makeCaption(input, QCoreApplication::translate("tlp::TypenschilderPage", "Kopien:"),
                                p.editAnzKopienTypenschilder),
                    0, 2);
    grid->addWidget(p.editAnzKopienTypenschilder, 0, 3, Qt::AlignLeft);
    grid->addWidget(makeCaption(input,
                                QCoreApplication::translate("tlp::TypenschilderPage", "Benutzter Drucker:"),
                                p.cboDruckerTypenschilder),
                    1, 0);
    grid->addWidget(p.cboDruckerTypenschilder, 1, 1);
    grid->addWidget(makeCaption(input,
                                QCoreApplication::translate("tlp::TypenschilderPage", "Fertigungs-Auftrag:"),
                                p.editAuftrNr),
                    0, 4);
    grid->addWidget(p.editAuftrNr, 0, 5);
    grid->addWidget(
        makeCaption(input, QCoreApplication::translate("tlp::TypenschilderPage", "Artikel:"), p.editArtNr), 1,
        4);
    grid->addWidget(p.editArtNr, 1, 5);
    // Spare width goes two parts to the form and printer column and one part to the order and
    // article column. The minimum of 80 on column 3 leaves room around the 70-pixel copies field.
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(5, 1);
    grid->setColumnMinimumWidth(3, 80);
    bodyLayout->addWidget(input);

    QSplitter* split = makeSplitter(body, QStringLiteral("splitTypenschilder"), Qt::Horizontal);
    // Stretch 1 gives all spare height to the splitter, while the tool bar and the input group
    // keep their natural height.
    bodyLayout->addWidget(split, 1);

    // Serial numbers
    auto* serials = makeGroup(split, QStringLiteral("grpSeriennummern"),
                              QCoreApplication::translate("tlp::TypenschilderPage", "Serienummern:"));
    auto* sl = new QVBoxLayout(serials);
    // markRow is created without a parent; sl->addLayout below makes sl its owner.
    auto* markRow = new QHBoxLayout;
    p.btnMarkAll = makeButton(
        serials, QStringLiteral("btnMarkAll"), QCoreApplication::translate("tlp::TypenschilderPage", "Alle"),
        QCoreApplication::translate("tlp::TypenschilderPage", "Alle Seriennummern markieren"));
    p.btnMarkNone =
        makeButton(serials, QStringLiteral("btnMarkNone"),
                   QCoreApplication::translate("tlp::TypenschilderPage", "Keine"),
                   QCoreApplication::translate("tlp::TypenschilderPage", "Keine Seriennummer markieren"));
    markRow->addWidget(p.btnMarkAll);
    markRow->addWidget(p.btnMarkNone);
    markRow->addStretch(1);
    sl->addLayout(markRow);
    p.grdSeriennummern = makeGrid(serials, QStringLiteral("grdSeriennummern"), true);
    sl->addWidget(p.grdSeriennummern, 1);
    auto* note =
        new QLabel(QCoreApplication::translate("tlp::TypenschilderPage",
                                               "Markierung mit Strg+Linke Maustaste setzen/entfernen!"),
                   serials);
    note->setObjectName(QStringLiteral("labTypenschilderMarkierung"));
    note->setStyleSheet(QStringLiteral("color: #5b6673;"));
    sl->addWidget(note);
    split->addWidget(serials);

    // The ten texts of the article
    auto* texts =
        makeGroup(split, QStringLiteral("grpTypenTexte"),
                  QCoreApplication::translate("tlp::TypenschilderPage", "Texte für die Typenschilder:"));
    auto* tl = new QGridLayout(texts);
    tl->setHorizontalSpacing(kSpacing + 4);
    tl->setVerticalSpacing(kSpacing - 2);
    // Addresses of the ten member pointers, so the loop can store each new edit in its own field.
    QLineEdit** edits[] = {&p.LMDEdit1, &p.LMDEdit2, &p.LMDEdit3, &p.LMDEdit4, &p.LMDEdit5,
                           &p.LMDEdit6, &p.LMDEdit7, &p.LMDEdit8, &p.LMDEdit9, &p.LMDEdit10};
    // For i = 0 the edit is named "LMDEdit1", captioned "Feld 1:", placed in row 0 and stored in
    // LMDEdit1. For i = 9 it becomes LMDEdit10 in row 9.
    for (int i = 0; i < 10; ++i) {
        auto* e = new QLineEdit(texts);
        e->setObjectName(QStringLiteral("LMDEdit%1").arg(i + 1));
        *edits[i] = e;
        tl->addWidget(
            makeCaption(texts, QCoreApplication::translate("tlp::TypenschilderPage", "Feld %1:").arg(i + 1),
                        e),
            i, 0);
        tl->addWidget(e, i, 1);
    }
    tl->setColumnStretch(1, 1);
    // Row 10 stays empty and takes the spare height, so the ten rows stay packed at the top of the
    // group.
    tl->setRowStretch(10, 1);
    split->addWidget(texts);
    // Index 0 is the serial-number group and index 1 the texts group, in the order they were added
    // to the splitter. Extra width is shared 2:3, and the starting sizes of 400 and 600 keep the
    // same ratio.
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);
    split->setSizes({400, 600});
    // The struct holds only pointers; the widgets themselves belong to their Qt parents.
    return p;
}

} // namespace tlp
