// The menu page: shown when the host names no label kind.

#include "app/pages/Pages.h"
#include "ui/Icons.h"
#include "ui/PageKit.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tlp {

using namespace pagekit;

namespace {

// Builds a flat, left-aligned push button that looks like a hyperlink and is owned by the given
// parent. The font grows by a fifth (a 10 pt font becomes 12 pt). It is underlined only while the
// button is enabled, so a disabled entry reads as plain grey text. The dynamic property tlpRole is
// set to "link" so style sheets or code can match it.
QPushButton* linkButton(QWidget* parent, const QString& name, const QString& text, bool enabled)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setEnabled(enabled);
    button->setProperty("tlpRole", QStringLiteral("link"));
    QFont f = button->font();
    f.setPointSizeF(f.pointSizeF() * 1.2);
    f.setUnderline(enabled);
    button->setFont(f);
    // The :disabled rule overrides the link blue, so an enabled flag of false changes both the
    // colour and, through the line above, the underline.
    button->setStyleSheet(
        QStringLiteral("QPushButton { text-align: left; padding: 4px 8px; color: #1f5fa6; border: none; }"
                       "QPushButton:hover { color: #0d3d73; }"
                       "QPushButton:disabled { color: #9aa3ad; }"));
    return button;
}

} // namespace

// Creates the menu tab, appends it to PageControlMain, and returns pointers to the widgets the
// logic needs. Every widget is parented to the tab page, so the tab widget owns them all. No
// signals are connected here; the caller wires the three link buttons.
MenuPageWidgets buildMenuPage(QTabWidget* PageControlMain)
{
    MenuPageWidgets p;
    p.tsMenu = new QWidget;
    p.tsMenu->setObjectName(QStringLiteral("tsMenu"));
    PageControlMain->addTab(p.tsMenu, QCoreApplication::translate("tlp::MenuPage", "Menü"));

    auto* outer = new QVBoxLayout(p.tsMenu);
    outer->setContentsMargins(40, 40, 40, 40);

    // The card is fixed at 600 px wide and placed at the top centre by the outer layout, so it
    // keeps its size however large the tab becomes.
    auto* card = new QFrame(p.tsMenu);
    card->setObjectName(QStringLiteral("panMenu"));
    card->setFrameShape(QFrame::StyledPanel);
    card->setAutoFillBackground(true);
    // With auto-fill on, the Base palette role paints the card in the palette's base colour so it
    // stands out from the tab background.
    card->setBackgroundRole(QPalette::Base);
    card->setFixedWidth(600);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(28, 24, 28, 28);
    column->setSpacing(kSpacing);

    auto* title = new QLabel(QStringLiteral("TALOMIR Label-Print"), card);
    title->setObjectName(QStringLiteral("labMenuCaption"));
    QFont tf = title->font();
    tf.setPointSizeF(tf.pointSizeF() * 1.8);
    tf.setBold(true);
    title->setFont(tf);
    title->setStyleSheet(QStringLiteral("color: #22344a;"));
    column->addWidget(title);

    p.labMenuText =
        makeHtmlLabel(card, QStringLiteral("labMenuText"),
                      QCoreApplication::translate("tlp::MenuPage",
                                                  "Hiermit können Sie Reports drucken, exportieren.<br><br>"
                                                  "Wählen Sie aus welche Daten Sie drucken wollen:"));
    QFont mf = p.labMenuText->font();
    mf.setPointSizeF(mf.pointSizeF() * 1.1);
    p.labMenuText->setFont(mf);
    // Keeps room for four text lines, since the two <br> tags add a blank line. With a line
    // spacing of 17 px, for example, the label stays at least 68 px tall.
    p.labMenuText->setMinimumHeight(p.labMenuText->fontMetrics().lineSpacing() * 4);
    column->addSpacing(6);
    column->addWidget(p.labMenuText);
    column->addSpacing(6);

    // Only Etiketten is enabled. The other two entries are created disabled and, through
    // linkButton, appear grey and without an underline.
    p.btnMenuEtiketten = linkButton(card, QStringLiteral("btnMenuEtiketten"),
                                    QCoreApplication::translate("tlp::MenuPage", "Etiketten"), true);
    p.btnMenuAdressen = linkButton(
        card, QStringLiteral("btnMenuAdressen"),
        QCoreApplication::translate("tlp::MenuPage", "Kontakt-Adressen und Ansprechpartner"), false);
    p.btnMenuTabelle = linkButton(card, QStringLiteral("btnMenuTabelle"),
                                  QCoreApplication::translate("tlp::MenuPage", "Eine andere Tabelle"), false);
    // Left alignment keeps each button at its size hint instead of stretching it across the card.
    for (QPushButton* b : {p.btnMenuEtiketten, p.btnMenuAdressen, p.btnMenuTabelle})
        column->addWidget(b, 0, Qt::AlignLeft);
    column->addStretch(1);

    // The top alignment together with the trailing stretch keeps the card at the top of the page;
    // any extra height goes to the stretch.
    outer->addWidget(card, 0, Qt::AlignHCenter | Qt::AlignTop);
    outer->addStretch(1);
    return p;
}

} // namespace tlp
