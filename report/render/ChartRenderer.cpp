/*
 * Draws a chart item in the painter's pixel space. The title goes at the top and the legend takes
 * a column on the right; what remains holds either one pie or a plot with a value axis, grid and
 * category slots. The value range is widened to include zero and rounded out to a step of 1, 2 or
 * 5 times a power of ten, and the grid, the value labels and their width all use that step. Every
 * series is then drawn over the shared slots: bar series side by side within each slot, the others
 * as polylines, filled areas or point markers. Colours come from the series, or from a fixed
 * palette indexed by series or by point.
 */
#include "report/render/ChartRenderer.h"

#include "report/model/ChartModel.h"
#include "report/render/Style.h"
#include "report/render/TextRenderer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace tlp::report::render {

namespace {

QFont chartFont(double pixels, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    // The size is rounded and kept at least 1 pixel, so a tiny or zero height still gives a usable
    // font.
    f.setPixelSize(qMax(1, int(std::lround(pixels))));
    f.setBold(bold);
    return f;
}

// A step of 1, 2 or 5 times a power of ten giving about `count` intervals.
double niceStep(double range, int count)
{
    // An empty, negative or non-finite range gets step 1.
    if (range <= 0 || !std::isfinite(range))
        return 1;
    // Example: range 37 over 5 intervals gives raw 7.4 and power 1; 1, 2 and 5 all fall short, so
    // the step is 10. Range 23 gives raw 4.6 and step 5.
    const double raw = range / count;
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * p)
            return m * p;
    return 10 * p;
}

QString number(double v)
{
    // Values within 1e-9 of a whole number print without decimals, so 3.0000000001 prints as "3".
    // Other values print with up to six significant digits.
    if (std::fabs(v - std::round(v)) < 1e-9)
        return QString::number(qlonglong(std::llround(v)));
    return QString::number(v, 'g', 6);
}

QColor colorOf(const ChartSeries& s, int seriesIndex, int pointIndex)
{
    // colorEachPoint wins over the series colour and gives every point its own palette entry.
    if (s.colorEachPoint)
        return chartPaletteColor(pointIndex);
    return s.color.isValid() ? s.color : chartPaletteColor(seriesIndex);
}

void drawPie(QPainter& p, const ChartSeries& s, int seriesIndex, const QRectF& area, const QFont& font)
{
    // Negative values count as zero, both in the total and in their own slice, so they take no
    // angle.
    double total = 0;
    for (double v : s.values)
        total += qMax(0.0, v);
    if (total <= 0)
        return;
    // The diameter is 80% of the shorter side of the area, and the circle is centred in it.
    const double d = qMin(area.width(), area.height()) * 0.8;
    const QRectF circle(area.center().x() - d / 2, area.center().y() - d / 2, d, d);
    // Qt measures pie angles in sixteenths of a degree, counterclockwise from three o'clock.
    // Starting at 90*16 puts the first slice at twelve o'clock, and the negative spans run
    // clockwise.
    double start = 90 * 16;
    p.setFont(font);
    for (int i = 0; i < s.values.size(); ++i) {
        const double span = -360.0 * 16 * qMax(0.0, s.values[i]) / total;
        p.setPen(QPen(Qt::black, 0.5));
        p.setBrush(colorOf(s, seriesIndex, i));
        p.drawPie(circle, int(std::lround(start)), int(std::lround(span)));
        if (s.marks) {
            // The mid angle is turned from sixteenths of a degree into radians. The label sits
            // 0.62 of the diameter (1.24 radii) from the centre, just outside the slice. Its y is
            // subtracted because painter y grows downward.
            const double mid = (start + span / 2) / 16 * M_PI / 180;
            const QPointF at(circle.center().x() + std::cos(mid) * d * 0.62,
                             circle.center().y() - std::sin(mid) * d * 0.62);
            const QString text = s.labels.value(i);
            QFontMetricsF fm(font);
            const double w = fm.horizontalAdvance(text);
            p.setPen(Qt::black);
            p.drawText(QRectF(at.x() - w / 2 - 2, at.y() - fm.height() / 2, w + 4, fm.height()),
                       Qt::AlignCenter, text);
        }
        // The start angle is kept as a double and rounded only when drawn, so rounding does not
        // add up over the slices.
        start += span;
    }
}

} // namespace

QColor chartPaletteColor(int i)
{
    static const QRgb palette[] = {0xFF0000, 0x00A000, 0xFFD000, 0x0000FF, 0x808080, 0xFF00FF, 0x008080,
                                   0x000080, 0x800000, 0x80FF00, 0x808000, 0x800080, 0xC0C0C0, 0x00FFFF};
    // qAbs and the modulo wrap any index, negative ones too, onto the 14 entries.
    return QColor::fromRgb(palette[size_t(qAbs(i)) % (sizeof palette / sizeof palette[0])]);
}

void drawChart(QPainter& painter, const PreparedItem& item)
{
    const ChartModel* chart = item.chart.get();
    // Without a chart model only the item's fill and frame are drawn.
    drawFill(painter, item.rect, chart ? chart->background : fillColor(item));
    if (chart) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        // From here on, chart geometry is in pixels. The clip and the area divide the item size by
        // kMmPerPx, and the area keeps a margin of 6 pixels at the sides and 4 at the top and
        // bottom.
        painter.translate(item.rect.topLeft());
        painter.scale(kMmPerPx, kMmPerPx);
        painter.setClipRect(QRectF(0, 0, item.rect.width() / kMmPerPx, item.rect.height() / kMmPerPx));
        QRectF area(6, 4, item.rect.width() / kMmPerPx - 12, item.rect.height() / kMmPerPx - 8);
        const QFont small = chartFont(11);
        const QFontMetricsF fm(small);
        // Title
        if (!chart->title.isEmpty()) {
            const QFont tf = chartFont(chart->titleHeightPx, chart->titleBold);
            painter.setFont(tf);
            painter.setPen(chart->titleColor);
            // The title takes one font height per newline-separated line; the area then shrinks by
            // that height plus 4.
            const double h = QFontMetricsF(tf).height() * (chart->title.count(u'\n') + 1);
            painter.drawText(QRectF(area.left(), area.top(), area.width(), h),
                             Qt::AlignHCenter | Qt::AlignTop, chart->title);
            area.setTop(area.top() + h + 4);
        }
        // Only the first series decides whether the chart is a pie, and a pie chart draws only
        // that series.
        const bool pie = !chart->series.isEmpty() && chart->series.first().kind == ChartSeries::Pie;
        // Legend at the right: the series, or the points of a pie or of a
        // single series coloured point by point.
        if (chart->legend && !chart->series.isEmpty()) {
            QList<QPair<QString, QColor>> entries;
            if (pie || (chart->series.size() == 1 && chart->series.first().colorEachPoint)) {
                const ChartSeries& s = chart->series.first();
                for (int i = 0; i < s.labels.size(); ++i)
                    entries.append({s.labels[i], colorOf(s, 0, i)});
            } else {
                for (int i = 0; i < chart->series.size(); ++i)
                    entries.append({chart->series[i].title, colorOf(chart->series[i], i, 0)});
            }
            double w = 0;
            for (const auto& e : entries)
                w = qMax(w, fm.horizontalAdvance(e.first));
            // The extra 22 pixels hold the swatch (10 wide at +4) and the gap before the text at
            // +18. The legend is never wider than a third of the area.
            w = qMin(w + 22, area.width() / 3);
            QRectF box(area.right() - w, area.top(), w, fm.height() * entries.size() + 6);
            painter.setPen(QPen(Qt::black, 0.5));
            painter.setBrush(Qt::white);
            painter.drawRect(box);
            painter.setFont(small);
            for (int i = 0; i < entries.size(); ++i) {
                const double y = box.top() + 3 + i * fm.height();
                painter.setPen(QPen(Qt::black, 0.5));
                painter.setBrush(entries[i].second);
                painter.drawRect(QRectF(box.left() + 4, y + fm.height() * 0.2, 10, fm.height() * 0.6));
                painter.setPen(Qt::black);
                painter.drawText(QRectF(box.left() + 18, y, w - 20, fm.height()),
                                 Qt::AlignLeft | Qt::AlignVCenter, entries[i].first);
            }
            area.setRight(box.left() - 6);
        }
        if (pie) {
            drawPie(painter, chart->series.first(), 0, area, small);
        } else if (!chart->series.isEmpty()) {
            // Categories: the labels of the longest series, in order.
            QStringList categories;
            // The first value is compared with zero, so the value axis always spans zero: values 5
            // to 37 give lo 0 and hi 37.
            double lo = 0, hi = 0;
            bool any = false;
            for (const ChartSeries& s : chart->series) {
                if (s.labels.size() > categories.size())
                    categories = s.labels;
                for (double v : s.values) {
                    lo = any ? qMin(lo, v) : qMin(0.0, v);
                    hi = any ? qMax(hi, v) : qMax(0.0, v);
                    any = true;
                }
            }
            // The first series decides the orientation for all series.
            const bool horizontal = chart->series.first().kind == ChartSeries::HorizontalBar;
            // Without any values the axis runs from 0 to 1.
            if (!any)
                hi = 1;
            const double step = niceStep(hi - lo, 5);
            // Example: values from -3 to 37 give step niceStep(40, 5) = 10, lo floor(-0.3)*10 =
            // -10 and hi ceil(3.7)*10 = 40, so the labels are -10 to 40.
            lo = std::floor(lo / step) * step;
            hi = std::ceil(hi / step) * step;
            // This keeps the range non-empty, so valuePos never divides by zero.
            if (hi <= lo)
                hi = lo + step;
            // Room for the value labels and the category labels.
            double valueLabelW = 0;
            // The half step of slack keeps the label at hi despite floating-point error from the
            // repeated additions.
            for (double v = lo; v <= hi + step / 2; v += step)
                valueLabelW = qMax(valueLabelW, fm.horizontalAdvance(number(v)));
            double categoryLabelW = 0;
            for (const QString& c : categories)
                categoryLabelW = qMax(categoryLabelW, fm.horizontalAdvance(c));
            QRectF plot = area;
            if (horizontal) {
                // Horizontal charts put the category labels on the left, capped at a third of the
                // width, and the value labels below the plot.
                plot.setLeft(area.left() + qMin(categoryLabelW, area.width() / 3) + 6);
                plot.setBottom(area.bottom() - fm.height() - 4);
                // Half of the last value label stands out on the right.
                plot.setRight(area.right() - fm.horizontalAdvance(number(hi)) / 2 - 2);
            } else {
                // Vertical charts put the value labels on the left; room at the bottom is made
                // only when categories are labelled.
                plot.setLeft(area.left() + valueLabelW + 6);
                if (chart->bottomLabels)
                    plot.setBottom(area.bottom() - fm.height() - 4);
            }
            if (!chart->leftAxisTitle.isEmpty())
                plot.setLeft(plot.left() + fm.height());
            if (!chart->bottomAxisTitle.isEmpty())
                plot.setBottom(plot.bottom() - fm.height());
            // A plot 4 pixels or smaller draws no axes or series; the background and frame are
            // still drawn.
            if (plot.width() > 4 && plot.height() > 4) {
                if (chart->wallColor.isValid())
                    painter.fillRect(plot, chart->wallColor);
                // Only a vertical value axis can be inverted; it then puts lo at the top.
                const bool inverted = chart->leftAxisInverted && !horizontal;
                // Value -> position along the value axis.
                auto valuePos = [&](double v) {
                    // f runs from 0 at lo to 1 at hi.
                    const double f = (v - lo) / (hi - lo);
                    if (horizontal)
                        return plot.left() + f * plot.width();
                    return inverted ? plot.top() + f * plot.height() : plot.bottom() - f * plot.height();
                };
                painter.setFont(small);
                // Grid and value labels.
                for (double v = lo; v <= hi + step / 2; v += step) {
                    const double at = valuePos(v);
                    painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 0.5, Qt::DotLine));
                    if (horizontal) {
                        if (chart->bottomGrid)
                            painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
                        painter.setPen(Qt::black);
                        const double w = fm.horizontalAdvance(number(v));
                        painter.drawText(QRectF(at - w / 2 - 2, plot.bottom() + 2, w + 4, fm.height()),
                                         Qt::AlignCenter, number(v));
                    } else {
                        if (chart->leftGrid)
                            painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
                        painter.setPen(Qt::black);
                        painter.drawText(QRectF(area.left(), at - fm.height() / 2,
                                                plot.left() - area.left() - 4, fm.height()),
                                         Qt::AlignRight | Qt::AlignVCenter, number(v));
                    }
                }
                painter.setPen(QPen(Qt::black, 1));
                painter.drawLine(plot.bottomLeft(), plot.bottomRight());
                painter.drawLine(plot.topLeft(), plot.bottomLeft());
                // At least one slot, so an empty category list does not divide by zero.
                const int n = qMax(1, int(categories.size()));
                const double slot = (horizontal ? plot.height() : plot.width()) / n;
                auto slotCenter = [&](int i) {
                    return horizontal ? plot.top() + (i + 0.5) * slot : plot.left() + (i + 0.5) * slot;
                };
                // Category labels.
                if (chart->bottomLabels || horizontal)
                    for (int i = 0; i < categories.size(); ++i) {
                        painter.setPen(Qt::black);
                        if (horizontal)
                            painter.drawText(
                                QRectF(area.left(), slotCenter(i) - fm.height() / 2,
                                       plot.left() - area.left() - 4, fm.height()),
                                Qt::AlignRight | Qt::AlignVCenter,
                                fm.elidedText(categories[i], Qt::ElideRight, plot.left() - area.left() - 4));
                        else
                            painter.drawText(
                                QRectF(slotCenter(i) - slot / 2, plot.bottom() + 2, slot, fm.height()),
                                Qt::AlignHCenter | Qt::AlignTop,
                                fm.elidedText(categories[i], Qt::ElideRight, slot));
                    }
                if (!chart->bottomAxisTitle.isEmpty())
                    painter.drawText(
                        QRectF(plot.left(), area.bottom() - fm.height(), plot.width(), fm.height()),
                        Qt::AlignCenter, chart->bottomAxisTitle);
                if (!chart->leftAxisTitle.isEmpty()) {
                    painter.save();
                    // Turned by -90 degrees, the title reads bottom to top, centred on the plot's
                    // height, one line in from the area's left edge.
                    painter.translate(area.left() + fm.height(), plot.center().y());
                    painter.rotate(-90);
                    painter.drawText(QRectF(-plot.height() / 2, -fm.height(), plot.height(), fm.height()),
                                     Qt::AlignCenter, chart->leftAxisTitle);
                    painter.restore();
                }
                // Series.
                int bars = 0;
                // Every bar series gets its own lane in each slot, numbered by barNo.
                for (const ChartSeries& s : chart->series)
                    bars += (s.kind == ChartSeries::Bar || s.kind == ChartSeries::HorizontalBar) ? 1 : 0;
                int barNo = 0;
                // Bars and area fills run from the zero line, clamped into the axis range.
                const double zero = valuePos(qBound(lo, 0.0, hi));
                for (int si = 0; si < chart->series.size(); ++si) {
                    const ChartSeries& s = chart->series[si];
                    const bool isBar = s.kind == ChartSeries::Bar || s.kind == ChartSeries::HorizontalBar;
                    QPolygonF line;
                    for (int i = 0; i < s.values.size(); ++i) {
                        const double at = valuePos(s.values[i]);
                        const QColor c = colorOf(s, si, i);
                        if (isBar) {
                            // Example: with two bar series and a 50-pixel slot, bw is 17.5. The
                            // first bar starts 17.5 before the slot centre and the second at the
                            // centre, so together they fill the middle 70% of the slot.
                            const double bw = slot * 0.7 / qMax(1, bars);
                            const double from = slotCenter(i) - slot * 0.35 + barNo * bw;
                            const QRectF bar = horizontal ? QRectF(QPointF(qMin(zero, at), from),
                                                                   QPointF(qMax(zero, at), from + bw))
                                                          : QRectF(QPointF(from, qMin(zero, at)),
                                                                   QPointF(from + bw, qMax(zero, at)));
                            painter.setPen(QPen(c.darker(130), 0.5));
                            painter.setBrush(c);
                            painter.drawRect(bar);
                            if (s.marks) {
                                painter.setPen(Qt::black);
                                const QString t = number(s.values[i]);
                                if (horizontal)
                                    painter.drawText(QRectF(bar.right() + 2, bar.top(),
                                                            fm.horizontalAdvance(t) + 4, bar.height()),
                                                     Qt::AlignLeft | Qt::AlignVCenter, t);
                                else
                                    painter.drawText(QRectF(bar.center().x() - 40,
                                                            bar.top() - fm.height() - 1, 80, fm.height()),
                                                     Qt::AlignCenter, t);
                            }
                        } else {
                            // Points of non-bar series sit at the centre of their slot.
                            line.append(horizontal ? QPointF(at, slotCenter(i)) : QPointF(slotCenter(i), at));
                        }
                    }
                    // barNo advances only after a series' last bar, so all bars of one series
                    // share one lane.
                    if (isBar) {
                        ++barNo;
                        continue;
                    }
                    // The line and the area fill use one colour for the whole series; per-point
                    // colours apply only to markers.
                    const QColor c = s.color.isValid() ? s.color : chartPaletteColor(si);
                    // The polygon is closed down to the zero line below the first and last points.
                    // An area of a single point draws nothing.
                    if (s.kind == ChartSeries::Area && line.size() > 1) {
                        QPolygonF filled = line;
                        filled.append(QPointF(line.last().x(), zero));
                        filled.prepend(QPointF(line.first().x(), zero));
                        painter.setPen(QPen(c.darker(130), 1));
                        painter.setBrush(c);
                        painter.drawPolygon(filled);
                    } else if (s.kind == ChartSeries::Line || s.kind == ChartSeries::Other) {
                        painter.setPen(QPen(c, 2));
                        painter.setBrush(Qt::NoBrush);
                        painter.drawPolyline(line);
                    }
                    // Only Point and Line series get the 6-pixel square markers; Area and Other
                    // series get none.
                    if (s.kind == ChartSeries::Point || s.kind == ChartSeries::Line)
                        for (int i = 0; i < line.size(); ++i) {
                            painter.setPen(QPen(Qt::black, 0.5));
                            painter.setBrush(colorOf(s, si, i));
                            painter.drawRect(QRectF(line[i].x() - 3, line[i].y() - 3, 6, 6));
                        }
                }
            }
        }
        // Restoring here lets the frame be drawn in the item's millimetres without the chart's
        // clip.
        painter.restore();
    }
    drawFrame(painter, item.rect, frameSpec(item));
}

} // namespace tlp::report::render
