/*
 * Builds the page set-up dialog from a page node's attributes and writes the edited values back
 * through DesignDocument. The constructor fills the widgets from the page and picks the paper
 * entry whose size matches. Only after that does it connect the handlers that keep the combo box,
 * the size boxes and the orientation consistent, so loading the page triggers none of them. apply
 * collects the attribute changes and drops those that would not alter the file. It then commits
 * them, together with the resized bands, between beginMacro and endMacro.
 */
#include "designer/PageSetupDialog.h"

#include "report/model/Defaults.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tlp::designer {

namespace {

// One entry of the paper combo box; kPapers is added in order, so a combo index is also an index
// into kPapers.
struct Paper
{
    const char* caption;
    int code; // Windows paper code; 256 = own size
    // Portrait width and height in mm; both are 0 for the own-format entry, which paperChosen
    // leaves alone.
    double w, h;
};

// The own-format entry must stay last: the constructor falls back to it when no size matches, and
// the custom handler selects it as index size - 1.
const Paper kPapers[] = {
    {QT_TRANSLATE_NOOP("tlp::designer::PageSetupDialog", "A4 (210 x 297 mm)"), 9, 210, 297},
    {QT_TRANSLATE_NOOP("tlp::designer::PageSetupDialog", "A5 (148 x 210 mm)"), 11, 148, 210},
    {QT_TRANSLATE_NOOP("tlp::designer::PageSetupDialog", "A6 (105 x 148 mm)"), 70, 105, 148},
    {QT_TRANSLATE_NOOP("tlp::designer::PageSetupDialog", "A3 (297 x 420 mm)"), 8, 297, 420},
    {QT_TRANSLATE_NOOP("tlp::designer::PageSetupDialog", "Letter (215,9 x 279,4 mm)"), 1, 215.9, 279.4},
    {QT_TRANSLATE_NOOP("tlp::designer::PageSetupDialog", "Etikett 62 x 29 mm"), 256, 62, 29},
    {QT_TRANSLATE_NOOP("tlp::designer::PageSetupDialog", "Etikett 62 x 100 mm"), 256, 62, 100},
    {QT_TRANSLATE_NOOP("tlp::designer::PageSetupDialog", "Etikett 100 x 50 mm"), 256, 100, 50},
    {QT_TRANSLATE_NOOP("tlp::designer::PageSetupDialog", "Etikett 100 x 150 mm"), 256, 100, 150},
    {QT_TRANSLATE_NOOP("tlp::designer::PageSetupDialog", "Etikett 57 x 32 mm"), 256, 57, 32},
    {QT_TRANSLATE_NOOP("tlp::designer::PageSetupDialog", "Eigenes Format"), 256, 0, 0},
};

// Size, margin and column boxes share one setup: a range from 0 to max mm with one decimal.
QDoubleSpinBox* mmBox(QWidget* parent, double max)
{
    auto* b = new QDoubleSpinBox(parent);
    b->setRange(0, max);
    b->setDecimals(1);
    b->setSuffix(QStringLiteral(" mm"));
    return b;
}

} // namespace

PageSetupDialog::PageSetupDialog(const FrNode& page, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgSeiteneinrichtung"));
    setWindowTitle(tr("Seite einrichten"));
    auto* layout = new QVBoxLayout(this);

    auto* paperBox = new QGroupBox(tr("Papier"), this);
    auto* pf = new QFormLayout(paperBox);
    m_paper = new QComboBox(paperBox);
    m_paper->setObjectName(QStringLiteral("cboPapier"));
    for (const Paper& p : kPapers)
        m_paper->addItem(tr(p.caption));
    m_width = mmBox(paperBox, 2000);
    m_width->setObjectName(QStringLiteral("editPapierBreite"));
    m_height = mmBox(paperBox, 5000);
    m_height->setObjectName(QStringLiteral("editPapierHoehe"));
    m_portrait = new QRadioButton(tr("Hochformat"), paperBox);
    m_landscape = new QRadioButton(tr("Querformat"), paperBox);
    auto* orient = new QHBoxLayout;
    orient->addWidget(m_portrait);
    orient->addWidget(m_landscape);
    orient->addStretch();
    pf->addRow(tr("Format:"), m_paper);
    pf->addRow(tr("Breite:"), m_width);
    pf->addRow(tr("Höhe:"), m_height);
    pf->addRow(tr("Ausrichtung:"), orient);
    layout->addWidget(paperBox);

    auto* marginBox = new QGroupBox(tr("Ränder"), this);
    auto* mf = new QFormLayout(marginBox);
    // Attribute names, captions and object names are parallel arrays indexed like m_margins (left,
    // top, right, bottom); apply repeats the names in the same order.
    const char* names[] = {"LeftMargin", "TopMargin", "RightMargin", "BottomMargin"};
    const char* captions[] = {QT_TRANSLATE_NOOP("tlp::designer::PageSetupDialog", "Links:"),
                              QT_TRANSLATE_NOOP("tlp::designer::PageSetupDialog", "Oben:"),
                              QT_TRANSLATE_NOOP("tlp::designer::PageSetupDialog", "Rechts:"),
                              QT_TRANSLATE_NOOP("tlp::designer::PageSetupDialog", "Unten:")};
    const char* objectNames[] = {"editRandLinks", "editRandOben", "editRandRechts", "editRandUnten"};
    for (int i = 0; i < 4; ++i) {
        m_margins[i] = mmBox(marginBox, 500);
        m_margins[i]->setObjectName(QString::fromLatin1(objectNames[i]));
        m_margins[i]->setValue(report::numberOrDefault(page, QString::fromLatin1(names[i])));
        mf->addRow(tr(captions[i]), m_margins[i]);
    }
    layout->addWidget(marginBox);

    auto* colBox = new QGroupBox(tr("Etikettenbogen: Spalten"), this);
    auto* cf = new QFormLayout(colBox);
    m_columns = new QSpinBox(colBox);
    m_columns->setObjectName(QStringLiteral("editSpalten"));
    m_columns->setRange(1, 50);
    // qMax lifts a stored 0 or negative column count to 1, the spin box's minimum.
    m_columns->setValue(qMax(1, page.integer(u"Columns", 1)));
    m_columnWidth = mmBox(colBox, 2000);
    m_columnWidth->setObjectName(QStringLiteral("editSpaltenBreite"));
    m_columnWidth->setValue(page.number(u"ColumnWidth"));
    m_columnGap = mmBox(colBox, 500);
    m_columnGap->setObjectName(QStringLiteral("editSpaltenAbstand"));
    // The gap is not stored but recovered from the first two column positions. Example: positions
    // 0 and 65 with a column width of 62 give 65 - 0 - 62 = 3 mm, and a negative result is clamped
    // to 0. With fewer than two positions the gap stays 0.
    const QStringList pos =
        page.attr(u"ColumnPositions.Text").split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (pos.size() >= 2) {
        QString a = pos[0], b = pos[1];
        const double gap =
            b.replace(u',', u'.').toDouble() - a.replace(u',', u'.').toDouble() - m_columnWidth->value();
        m_columnGap->setValue(qMax(0.0, gap));
    }
    cf->addRow(tr("Anzahl:"), m_columns);
    cf->addRow(tr("Etikettenbreite:"), m_columnWidth);
    cf->addRow(tr("Abstand:"), m_columnGap);
    layout->addWidget(colBox);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Values are set here, after every widget exists and before any handler is connected, so
    // loading fires neither swap nor custom.
    const QSizeF paper = DesignDocument::paperSize(&page);
    m_width->setValue(paper.width());
    m_height->setValue(paper.height());
    const bool landscape = page.attr(u"Orientation") == u"poLandscape";
    (landscape ? m_landscape : m_portrait)->setChecked(true);
    // Defaults to the own-format entry. In landscape each listed size is compared rotated, so a
    // 297 x 210 page matches A4. The 0.05 mm tolerance absorbs rounding in the stored size.
    int match = int(std::size(kPapers)) - 1;
    for (int i = 0; i < int(std::size(kPapers)); ++i) {
        const Paper& p = kPapers[i];
        const double w = landscape ? p.h : p.w, h = landscape ? p.w : p.h;
        if (std::abs(w - paper.width()) < 0.05 && std::abs(h - paper.height()) < 0.05) {
            match = i;
            break;
        }
    }
    m_paper->setCurrentIndex(match);
    connect(m_paper, &QComboBox::activated, this, [this] { paperChosen(); });
    // Both radio buttons share paperBox and are exclusive, so toggled on m_landscape also fires
    // when portrait gets checked. Width and height are swapped only when their order disagrees
    // with the chosen orientation; square sizes are left alone.
    auto swap = [this](bool) {
        const double w = m_width->value(), h = m_height->value();
        const bool wantLandscape = m_landscape->isChecked();
        if ((w > h) != wantLandscape && w != h) {
            m_width->setValue(h);
            m_height->setValue(w);
        }
    };
    connect(m_landscape, &QRadioButton::toggled, this, swap);
    // Any finished edit of width or height selects the own-format entry, even when the value still
    // equals a listed size.
    auto custom = [this] { m_paper->setCurrentIndex(int(std::size(kPapers)) - 1); };
    connect(m_width, &QDoubleSpinBox::editingFinished, this, custom);
    connect(m_height, &QDoubleSpinBox::editingFinished, this, custom);
}

// Connected to activated, so it runs on the user's choice only; it copies the entry's size,
// rotated when landscape is checked.
void PageSetupDialog::paperChosen()
{
    const Paper& p = kPapers[m_paper->currentIndex()];
    // The own-format entry has no size, so the current values stay.
    if (p.w <= 0)
        return;
    // Label entries ignore the orientation and take their listed width and height as they are.
    const bool landscape = m_landscape->isChecked() && p.code != 256;
    m_width->setValue(landscape ? p.h : p.w);
    m_height->setValue(landscape ? p.w : p.h);
    if (p.code == 256) {
        // Label stock: the label is the page.
        m_portrait->setChecked(true);
        for (QDoubleSpinBox* b : m_margins)
            b->setValue(0);
    }
}

void PageSetupDialog::apply(DesignDocument& doc, FrNode* page) const
{
    // PaperSize gets the current entry's code; after a manual size edit this is the own-format
    // entry's code.
    const int code = kPapers[m_paper->currentIndex()].code;
    QList<AttrChange> changes = {
        {QStringLiteral("PaperWidth"), doc.formatNumber(m_width->value(), page->attr(u"PaperWidth"))},
        {QStringLiteral("PaperHeight"), doc.formatNumber(m_height->value(), page->attr(u"PaperHeight"))},
        {QStringLiteral("PaperSize"), QString::number(code)},
        {QStringLiteral("Orientation"),
         m_landscape->isChecked() ? QStringLiteral("poLandscape") : QStringLiteral("poPortrait")}};
    const char* names[] = {"LeftMargin", "TopMargin", "RightMargin", "BottomMargin"};
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::fromLatin1(names[i]);
        changes.append({n, doc.formatNumber(m_margins[i]->value(), page->attr(n))});
    }
    const int columns = m_columns->value();
    // Column attributes are written only for more than one column or when the page already has
    // Columns, so a single-column page without them stays without them.
    if (columns > 1 || page->has(u"Columns")) {
        changes.append({QStringLiteral("Columns"), QString::number(columns)});
        changes.append({QStringLiteral("ColumnWidth"),
                        doc.formatNumber(m_columnWidth->value(), page->attr(u"ColumnWidth"))});
        // Each position is the column index times (column width + gap), one per line. Example: 3
        // columns of 62 mm with a 3 mm gap give 0, 65 and 130.
        QStringList pos;
        for (int c = 0; c < columns; ++c)
            pos.append(
                doc.formatNumber(c * (m_columnWidth->value() + m_columnGap->value()), QStringLiteral(",")));
        changes.append({QStringLiteral("ColumnPositions.Text"), pos.join(QStringLiteral("\r\n"))});
    }
    // Leave unchanged values alone, so that the file changes only where the user did.
    changes.removeIf(
        [&](const AttrChange& c) { return page->has(c.name) && page->attr(c.name) == *c.value; });
    // An attribute the page lacks is not added when its new value equals report::defaultOf for the
    // page's tag.
    changes.removeIf([&](const AttrChange& c) {
        return !page->has(c.name) && *c.value == report::defaultOf(page->tag, c.name);
    });
    // The attribute change and every band resize sit between beginMacro and endMacro, so one undo
    // reverts them together.
    doc.beginMacro(tr("Seite einrichten"));
    doc.change(page, changes, tr("Seite einrichten"));
    // Bands span the printable width, which is the paper width minus the left and right margins
    // (210 - 10 - 10 = 190 mm on A4 with 10 mm margins). With several columns they span one column
    // instead.
    const double printable = m_width->value() - m_margins[0]->value() - m_margins[2]->value();
    const double bandWidth = columns > 1 ? m_columnWidth->value() : printable;
    for (FrNode* band : DesignDocument::bandsOf(page)) {
        const double px = bandWidth * report::kPixelsPerMm;
        // A band already at this width, within 1e-4 px, gets no setAttr and adds nothing to the
        // undo step.
        if (std::abs(band->number(u"Width") - px) > 1e-4)
            doc.setAttr(band, QStringLiteral("Width"), doc.formatNumber(px, band->attr(u"Width")),
                        tr("Seite einrichten"));
    }
    doc.endMacro();
}

} // namespace tlp::designer
