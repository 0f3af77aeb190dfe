/*
 * Turns template attribute text into drawing values. Colours go through parseColor, which accepts
 * decimal, $hex, 0x hex, clXxx names and #rrggbb, and then through fromValue, which tells the BGR,
 * ARGB and system-index forms apart. Font attributes are read by fontAttr, which walks from the
 * object up through its parents as long as ParentFont allows. Frame and fill specs read only the
 * item's own attributes. usesArgbColors climbs to the root node to decide which colour form a
 * template uses.
 */
#include "report/render/Style.h"

#include "report/model/Defaults.h"

#include <QHash>
#include <cmath>

namespace tlp::report::render {

namespace {

// Example: 0x0000FF keeps red in its low byte, so it gives pure red.
QColor fromBgr(quint32 v)
{
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// Default Windows colours of the system colour indexes templates refer to.
QColor systemColor(int index)
{
    static const quint32 rgb[] = {
        0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000,
        0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x3399FF, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D,
        0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xFFFFE1, 0x000000, 0x0066CC,
        0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0};
    // Indexes outside the table give black.
    if (index < 0 || index >= int(std::size(rgb)))
        return Qt::black;
    return QColor::fromRgb(rgb[index]);
}

const QHash<QString, quint32>& namedColors()
{
    // clXxx names with their 0x00BBGGRR values (system colours as 0xFF0000nn).
    static const QHash<QString, quint32> names = {
        {"clblack", 0x000000},     {"clmaroon", 0x000080},    {"clgreen", 0x008000},
        {"clolive", 0x008080},     {"clnavy", 0x800000},      {"clpurple", 0x800080},
        {"clteal", 0x808000},      {"clgray", 0x808080},      {"clgrey", 0x808080},
        {"clsilver", 0xC0C0C0},    {"clred", 0x0000FF},       {"cllime", 0x00FF00},
        {"clyellow", 0x00FFFF},    {"clblue", 0xFF0000},      {"clfuchsia", 0xFF00FF},
        {"claqua", 0xFFFF00},      {"clwhite", 0xFFFFFF},     {"clltgray", 0xC0C0C0},
        {"cldkgray", 0x808080},    {"clmoneygreen", 0xC0DCC0}, {"clskyblue", 0xF0CAA6},
        {"clcream", 0xF0FBFF},     {"clmedgray", 0xA4A0A0},   {"clnone", 0x1FFFFFFF},
        {"cldefault", 0x20000000}, {"clwindow", 0xFF000005},  {"clwindowtext", 0xFF000008},
        {"clbtnface", 0xFF00000F}, {"clbtntext", 0xFF000012}, {"clhighlight", 0xFF00000D},
        {"clhighlighttext", 0xFF00000E}, {"clgraytext", 0xFF000011}, {"clinfobk", 0xFF000018},
        {"clbtnshadow", 0xFF000010}};
    return names;
}

// The order of checks matters. The none and default values come first. Next, in ARGB templates, a
// negative value is already a full colour with alpha, and testing it first keeps opaque colours
// from being taken for system indexes. System values in either form then pick a table entry by
// their low byte. Any other ARGB value gets opaque alpha, and the rest are read as BGR. Example:
// ARGB 255 becomes opaque blue.
QColor fromValue(qint64 v, bool argb)
{
    const quint32 u = quint32(v);
    if (u == 0x1FFFFFFF || u == 0x20000000)
        return {};
    if (argb && v < 0)
        return QColor::fromRgba(u);
    if ((u & 0xFFFFFF00) == 0xFF000000 || (u & 0xFFFFFF00) == 0x80000000)
        return systemColor(int(u & 0xFF));
    if (argb)
        return QColor::fromRgba(u | 0xFF000000);
    return fromBgr(u & 0xFFFFFF);
}

Qt::PenStyle penStyle(const QString& s, bool* isDouble)
{
    *isDouble = false;
    if (s == u"fsDash")
        return Qt::DashLine;
    if (s == u"fsDot" || s == u"fsAltDot")
        return Qt::DotLine;
    if (s == u"fsDashDot")
        return Qt::DashDotLine;
    if (s == u"fsDashDotDot")
        return Qt::DashDotDotLine;
    if (s == u"fsDouble")
        *isDouble = true;
    return Qt::SolidLine;
}

} // namespace

QColor parseColor(const QString& value, bool argb)
{
    const QString t = value.trimmed();
    if (t.isEmpty())
        return {};
    bool ok = false;
    // Decimal is tried first, so a negative decimal ARGB value reaches fromValue with its sign.
    // The $ and 0x forms are read as unsigned 32 bits.
    qint64 v = t.toLongLong(&ok);
    if (!ok && t.startsWith(u'$'))
        v = qint64(t.mid(1).toUInt(&ok, 16));
    if (!ok && (t.startsWith(u"0x") || t.startsWith(u"0X")))
        v = qint64(t.mid(2).toUInt(&ok, 16));
    if (ok)
        return fromValue(v, argb);
    const auto it = namedColors().constFind(t.toLower());
    if (it != namedColors().constEnd())
        return fromValue(qint64(it.value()), false);
    if (t.startsWith(u'#'))
        return QColor(t);
    return {};
}

bool usesArgbColors(const FrNode* object)
{
    const FrNode* n = object;
    while (n && n->parent)
        n = n->parent;
    // Only the root node's ReportOptions.IsFMXReport flag counts. A null object gives false.
    return n && n->boolean(u"ReportOptions.IsFMXReport", false);
}

QString fontAttr(const PreparedItem& item, QStringView name, const QString& defaultValue)
{
    const QString key = name.toString();
    // Overrides win over any template value, inherited ones included.
    if (item.overrides.contains(key))
        return item.overrides.value(key);
    const FrNode* n = item.object;
    while (n) {
        if (n->has(name))
            return n->attr(name);
        // The walk stops at an object whose ParentFont is false. A node without the attribute
        // counts as inheriting.
        if (!n->boolean(u"ParentFont", true))
            break;
        n = n->parent;
    }
    return defaultValue;
}

FontSpec fontSpec(const PreparedItem& item)
{
    FontSpec f;
    f.family = fontAttr(item, u"Font.Name", QStringLiteral("Arial"));
    QString h = fontAttr(item, u"Font.Height", QStringLiteral("-13"));
    h.replace(u',', u'.');
    bool ok = false;
    double px = h.toDouble(&ok);
    // Heights that do not parse, are zero or are infinite fall back to -13, a 13 px em.
    if (!ok || px == 0 || !std::isfinite(px))
        px = -13;
    // Negative: character (em) height; positive: cell height including the
    // internal leading, roughly 1.15 em for common fonts. Capped at a
    // character as high as a poster.
    const double emPx = qMin(px < 0 ? -px : px / 1.15, kMaxFontPixels);
    f.emMm = emPx * kMmPerPx;
    f.style = fontAttr(item, u"Font.Style", QStringLiteral("0")).toInt();
    const QColor c = parseColor(fontAttr(item, u"Font.Color", QStringLiteral("0")), usesArgbColors(item.object));
    f.color = c.isValid() ? c : QColor(Qt::black);
    return f;
}

FrameSpec frameSpec(const PreparedItem& item)
{
    FrameSpec f;
    f.edges = clampToInt(item.number(u"Frame.Typ", 0));
    // The width is converted to mm and kept between 0.05 mm and kMaxFrameMm, so a zero or negative
    // width still draws a thin line.
    f.widthMm = qBound(0.05, item.number(u"Frame.Width", 1.0) * kMmPerPx, kMaxFrameMm);
    const QColor c = parseColor(item.attr(u"Frame.Color", QStringLiteral("0")), usesArgbColors(item.object));
    f.color = c.isValid() ? c : QColor(Qt::black);
    f.style = penStyle(item.attr(u"Frame.Style"), &f.isDouble);
    return f;
}

QPen framePen(const FrameSpec& frame)
{
    QPen pen(frame.color, frame.widthMm, frame.style, Qt::FlatCap, Qt::MiterJoin);
    return pen;
}

QColor fillColor(const PreparedItem& item)
{
    const bool argb = usesArgbColors(item.object);
    QString v = item.attr(u"Fill.BackColor");
    // An empty Fill.BackColor falls back to Color. When both are empty there is no fill.
    if (v.isEmpty())
        v = item.attr(u"Color");
    if (v.isEmpty())
        return {};
    return parseColor(v, argb);
}

} // namespace tlp::report::render
