/*
 * Finds layout faults on prepared report pages. layoutFaults walks every page, takes the paper
 * size less the page's margins as the printable area, and reports each object whose rectangle
 * leaves that area widened by a small tolerance. For a memo with visible text it calls inkOf,
 * which redraws the memo unclipped and without a frame into a transparent image around its box and
 * measures the rectangle its opaque pixels cover; ink past the box widened by the same tolerance
 * is a fault. Each fault is one line in German naming the page and the object.
 */
#include "tests/support/LayoutCheck.h"

#include "report/PageRenderer.h"
#include "report/model/Defaults.h"

#include <QImage>
#include <QPainter>

namespace tlp::testing {

namespace {

// 10 pixels a millimetre puts the measured ink to 0.1 mm, finer than the tolerance.
constexpr double kPxPerMm = 10;
// Applied on every side, both to the printable area and to each memo's box.
constexpr double kToleranceMm = 0.2;

// One decimal in millimetres: a rectangle at 5,3 of 50 by 20 reads "5.0,3.0 bis 55.0,23.0 mm".
QString describe(const QRectF& r)
{
    return QStringLiteral("%1,%2 bis %3,%4 mm")
        .arg(r.left(), 0, 'f', 1)
        .arg(r.top(), 0, 'f', 1)
        .arg(r.right(), 0, 'f', 1)
        .arg(r.bottom(), 0, 'f', 1);
}

// Also for lines, whose rectangle has no height or width.
bool within(const QRectF& r, const QRectF& area)
{
    // Normalized so that a line with negative width or height still compares by its true edges.
    const QRectF n = r.normalized();
    return n.left() >= area.left() && n.right() <= area.right() && n.top() >= area.top()
           && n.bottom() <= area.bottom();
}

// Where the memo's text is drawn when nothing clips it (no frame: a frame
// line lies half outside the box by design).
QRectF inkOf(const report::PreparedItem& memo)
{
    // A copy, so the overrides never reach the caller's item.
    report::PreparedItem item = memo;
    item.overrides.insert(QStringLiteral("Clipped"), QStringLiteral("False"));
    item.overrides.insert(QStringLiteral("Frame.Typ"), QStringLiteral("0"));
    // 20 mm of room on every side: text spilling up to that far shows up, and anything beyond is
    // lost at the image edge.
    const QRectF area = item.rect.adjusted(-20, -20, 20, 20);
    // A 50 by 20 mm box gives a 90 by 60 mm area, so a 900 by 600 pixel image.
    QImage image(qRound(area.width() * kPxPerMm), qRound(area.height() * kPxPerMm), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.scale(kPxPerMm, kPxPerMm);
        // Translated after scaling, so the shift is in millimetres and the area's top-left corner
        // lands on pixel 0,0.
        painter.translate(-area.topLeft());
        report::renderItem(painter, item);
    }
    // The bounds start inverted, so the first opaque pixel sets all four; right stays -1 when no
    // pixel counts.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) > 64) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    }
    // No ink gives an empty rectangle, which layoutFaults skips.
    if (right < 0)
        return {};
    // The +1 makes the inclusive pixel bounds a width: columns 200 to 299 are 100 pixels, 10 mm.
    return QRectF(area.left() + left / kPxPerMm, area.top() + top / kPxPerMm, (right - left + 1) / kPxPerMm,
                  (bottom - top + 1) / kPxPerMm);
}

} // namespace

QStringList layoutFaults(const report::PreparedReport& report)
{
    QStringList faults;
    for (qsizetype p = 0; p < report.pages.size(); ++p) {
        const report::PreparedPage& page = report.pages.at(p);
        QRectF printable(QPointF(0, 0), page.paperSize);
        // Without a page object the whole paper counts as printable.
        if (page.page)
            printable.adjust(report::numberOrDefault(*page.page, u"LeftMargin"),
                             report::numberOrDefault(*page.page, u"TopMargin"),
                             -report::numberOrDefault(*page.page, u"RightMargin"),
                             -report::numberOrDefault(*page.page, u"BottomMargin"));
        const QRectF allowed = printable.adjusted(-kToleranceMm, -kToleranceMm, kToleranceMm, kToleranceMm);
        for (const report::PreparedItem& item : page.items) {
            // Items without an object are skipped, since the fault line names the object.
            if (!item.object)
                continue;
            // Pages are counted from 1 in the message.
            const QString where = QStringLiteral("Seite %1, %2: ").arg(p + 1).arg(item.object->name());
            if (!within(item.rect, allowed))
                faults << where + QStringLiteral("liegt bei %1, außerhalb des druckbaren Bereichs %2")
                                      .arg(describe(item.rect), describe(printable));
            // Only memos with text that is not just blanks get the ink check; every other item
            // gets the position check alone.
            if (item.kind != report::ObjectKind::Memo || item.text.trimmed().isEmpty())
                continue;
            const QRectF ink = inkOf(item);
            const QRectF box = item.rect.adjusted(-kToleranceMm, -kToleranceMm, kToleranceMm, kToleranceMm);
            if (!ink.isEmpty() && !within(ink, box))
                faults << where + QStringLiteral("Text \"%1\" reicht bis %2 über sein Feld %3 hinaus")
                                      .arg(item.text.simplified(), describe(ink), describe(item.rect));
        }
    }
    return faults;
}

} // namespace tlp::testing
