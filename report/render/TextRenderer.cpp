/*
 * Draws memo text, fills and frames. drawMemo gathers the item's attributes into a TextBlock,
 * optionally turning a small HTML subset into plain text plus format ranges through parseHtmlTags,
 * and passes the block to drawTextBlock. drawTextBlock works in hundredths of a millimetre inside
 * a possibly rotated box. Plain single-font text that needs no shaping is laid out by layoutSimple
 * with the cache's glyph advances and drawn as glyph runs; any other text falls back to one
 * QTextLayout per paragraph. Both paths detect overflow, which decides whether the box is clipped.
 */
#include "report/render/TextRenderer.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextCharFormat>
#include <cmath>
#include <memory>

namespace tlp::report::render {

namespace {

// Text is laid out in hundredths of a millimetre: fonts take whole pixel
// sizes only, so a finer unit keeps sizes exact.
constexpr int kUnitsPerMm = 100;

Qt::Alignment hAlignOf(const QString& v)
{
    if (v == u"haRight")
        return Qt::AlignRight;
    if (v == u"haCenter")
        return Qt::AlignHCenter;
    if (v == u"haBlock")
        return Qt::AlignJustify;
    return Qt::AlignLeft;
}

Qt::Alignment vAlignOf(const QString& v)
{
    if (v == u"vaCenter")
        return Qt::AlignVCenter;
    if (v == u"vaBottom")
        return Qt::AlignBottom;
    return Qt::AlignTop;
}

// Unknown names return empty, and the caller then keeps the '&' as text. Numeric forms accept
// decimal (#65) and hex (#x41), limited to code points above zero up to 0x10FFFF.
QString decodeEntity(const QString& name)
{
    if (name == u"lt")
        return QStringLiteral("<");
    if (name == u"gt")
        return QStringLiteral(">");
    if (name == u"amp")
        return QStringLiteral("&");
    if (name == u"quot")
        return QStringLiteral("\"");
    if (name == u"apos")
        return QStringLiteral("'");
    if (name == u"nbsp")
        return QString(QChar(0xA0));
    if (name.startsWith(u'#')) {
        bool ok = false;
        const uint code = name.startsWith(u"#x") || name.startsWith(u"#X") ? name.mid(2).toUInt(&ok, 16)
                                                                           : name.mid(1).toUInt(&ok);
        if (ok && code > 0 && code <= 0x10FFFF)
            return QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
    }
    return {};
}

// Quotes around the attribute value are stripped. Template-style values (cl names, digits, $hex)
// go through parseColor as BGR, and anything else goes to QColor.
QColor htmlColor(QString v)
{
    v = v.trimmed();
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    if (v.startsWith(u"cl", Qt::CaseInsensitive) || v.front().isDigit() || v.startsWith(u'$'))
        return parseColor(v);
    return QColor(v);   // #rrggbb and colour names
}


struct GlyphLine
{
    QVector<quint32> glyphs;
    QVector<QPointF> positions;   // x from the line start, y 0 (baseline)
    double width = 0;
};

// Characters the simple layout handles: scripts that need no shaping.
bool isSimpleChar(char32_t c)
{
    // Tabs fail because they are below 0x20. So do Hebrew and later scripts from U+0590 and the
    // zero-width joiners, which sends such text to the full layout.
    return (c >= 0x20 && c < 0x0590) || (c >= 0x2000 && c < 0x2100 && c != 0x200D && c != 0x200C);
}

// Lays out plain text of one font with cached advances: words wrap at
// blanks, a word wider than the line is broken anywhere. False when the text
// needs the full layout (formats, tabs, scripts that need shaping, glyphs
// the font lacks).
bool layoutSimple(const TextBlock& block, FontGlyphs& fg, double innerW, QList<GlyphLine>* lines, bool* overflow)
{
    // Format ranges need fonts that change per run, which this path cannot draw.
    if (!block.formats.isEmpty())
        return false;
    struct Glyph
    {
        quint32 index;
        double advance;
        bool space;
    };
    const QList<uint> text = block.text.toUcs4();
    QList<Glyph> para;
    // Breaks the glyphs gathered for one paragraph into lines and appends them to *lines. A
    // paragraph without glyphs still adds one empty line, so blank lines keep their height.
    auto flushParagraph = [&]() {
        QList<GlyphLine> out;
        QList<Glyph> line;
        double lineW = 0;          // without trailing blanks
        double lineWWithSpaces = 0;
        // Trims trailing blanks, then places the glyphs by alignment. Right and centre alignment
        // shift the start. Justify spreads the spare width over the blanks, except on a
        // paragraph's last line. Example: innerW 1000, lineW 900 and 4 blanks give 25 extra units
        // per blank.
        auto finishLine = [&](bool lastOfParagraph) {
            while (!line.isEmpty() && line.last().space)
                line.removeLast();
            GlyphLine gl;
            gl.width = lineW;
            int spaces = 0;
            for (const Glyph& g : line)
                spaces += g.space ? 1 : 0;
            double x = 0;
            double extraPerSpace = 0;
            if (block.hAlign & Qt::AlignRight)
                x = innerW - lineW;
            else if (block.hAlign & Qt::AlignHCenter)
                x = (innerW - lineW) / 2;
            else if ((block.hAlign & Qt::AlignJustify) && !lastOfParagraph && spaces > 0 && lineW < innerW)
                extraPerSpace = (innerW - lineW) / spaces;
            gl.glyphs.reserve(line.size());
            gl.positions.reserve(line.size());
            for (const Glyph& g : line) {
                gl.glyphs.append(g.index);
                gl.positions.append(QPointF(x, 0));
                x += g.advance + (g.space ? extraPerSpace : 0);
            }
            // Half a unit (0.005 mm) of tolerance keeps rounding from flagging overflow.
            if (lineW > innerW + 0.5)
                *overflow = true;
            out.append(gl);
            line.clear();
            lineW = lineWWithSpaces = 0;
        };
        int i = 0;
        const int n = int(para.size());
        while (i < n) {
            if (para.at(i).space) {
                // Blanks count only when a word follows on the same line.
                line.append(para.at(i));
                lineWWithSpaces += para.at(i).advance;
                ++i;
                continue;
            }
            int j = i;
            double wordW = 0;
            while (j < n && !para.at(j).space)
                wordW += para.at(j++).advance;
            // A word moves to a new line when it, together with the blanks before it, would pass
            // innerW. The lineW > 0 test keeps a lone word from leaving an empty line behind.
            if (block.wordWrap && lineW > 0 && lineWWithSpaces + wordW > innerW) {
                finishLine(false);
            }
            // A word wider than a whole line is split glyph by glyph. Each line takes as many
            // glyphs as fit, and always at least one.
            if (block.wordWrap && lineW == 0 && wordW > innerW) {
                // Drop blanks before a word that starts a line, then break it anywhere.
                line.clear();
                lineWWithSpaces = 0;
                for (int k = i; k < j; ++k) {
                    if (lineW > 0 && lineW + para.at(k).advance > innerW)
                        finishLine(false);
                    line.append(para.at(k));
                    lineW += para.at(k).advance;
                    lineWWithSpaces = lineW;
                }
            } else {
                // Leading blanks stay on a paragraph's first line, where out is still empty, but
                // are dropped on a wrapped line.
                if (lineW == 0 && !out.isEmpty()) {
                    line.clear();   // a wrapped line starts with the word
                    lineWWithSpaces = 0;
                }
                for (int k = i; k < j; ++k)
                    line.append(para.at(k));
                lineWWithSpaces += wordW;
                // lineW now includes the blanks before this word, because a word follows them.
                lineW = lineWWithSpaces;
            }
            i = j;
        }
        finishLine(true);
        lines->append(out);
        para.clear();
    };
    for (uint c : text) {
        if (c == u'\n') {
            flushParagraph();
            continue;
        }
        // Any unsupported character or missing glyph abandons the whole block. drawTextBlock then
        // ignores the partly filled lines and uses the full layout.
        if (!isSimpleChar(char32_t(c)))
            return false;
        quint32 glyph = 0;
        double advance = 0;
        if (!fg.lookup(char32_t(c), &glyph, &advance))
            return false;
        para.append({glyph, advance, c == u' ' || c == 0xA0});
    }
    // The last paragraph has no newline after it, so it is flushed here. Text ending in '\n'
    // therefore ends with an empty line.
    flushParagraph();
    return true;
}

} // namespace

// Walks the markup once, appending the visible text to *plain and closing a format range whenever
// a known tag changes the state. Nesting is counted, so in <b><b>x</b>y</b> the y stays bold. Font
// tags push and pop a colour stack, and the innermost colour is applied only when it parsed.
void parseHtmlTags(const QString& html, QString* plain, QList<QTextLayout::FormatRange>* formats)
{
    plain->clear();
    formats->clear();
    struct State
    {
        int bold = 0, italic = 0, underline = 0, strike = 0;
        QList<QColor> colors;
    } st;
    int runStart = 0;
    auto flush = [&] {
        // Runs with no active style add no range. runStart always moves to the end, so the next
        // run starts fresh.
        if (plain->size() > runStart && (st.bold || st.italic || st.underline || st.strike || !st.colors.isEmpty())) {
            QTextCharFormat f;
            if (st.bold)
                f.setFontWeight(QFont::Bold);
            if (st.italic)
                f.setFontItalic(true);
            if (st.underline)
                f.setFontUnderline(true);
            if (st.strike)
                f.setFontStrikeOut(true);
            if (!st.colors.isEmpty() && st.colors.last().isValid())
                f.setForeground(st.colors.last());
            formats->append({int(runStart), int(plain->size() - runStart), f});
        }
        runStart = int(plain->size());
    };
    const int n = int(html.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = html.at(i);
        if (c == u'&') {
            const int semi = int(html.indexOf(u';', i + 1));
            // An entity is looked for only within ten characters of the '&'. An unknown or more
            // distant one leaves the '&' as text.
            if (semi > i && semi - i <= 10) {
                const QString decoded = decodeEntity(html.mid(i + 1, semi - i - 1));
                if (!decoded.isEmpty()) {
                    plain->append(decoded);
                    i = semi;
                    continue;
                }
            }
            plain->append(c);
            continue;
        }
        if (c != u'<') {
            plain->append(c);
            continue;
        }
        const int close = int(html.indexOf(u'>', i + 1));
        if (close < 0) {
            plain->append(c);
            continue;
        }
        const QString tag = html.mid(i + 1, close - i - 1).trimmed();
        const bool end = tag.startsWith(u'/');
        // Names are compared in lower case, and anything after the first blank is ignored.
        // Example: "/FONT color=red" gives end true and the name "font".
        const QString name = (end ? tag.mid(1) : tag).section(u' ', 0, 0).toLower();
        int delta = end ? -1 : 1;
        bool known = true;
        if (name == u"b" || name == u"strong" || name == u"i" || name == u"em" || name == u"u" || name == u"s"
            || name == u"strike" || name == u"font") {
            flush();
            int* counter = name == u"b" || name == u"strong" ? &st.bold
                           : name == u"i" || name == u"em"   ? &st.italic
                           : name == u"u"                    ? &st.underline
                           : name == u"font"                 ? nullptr
                                                             : &st.strike;
            // Counters never drop below zero, so a closing tag without a matching opening tag
            // leaves the count at zero.
            if (counter) {
                *counter = qMax(0, *counter + delta);
            } else if (end) {
                if (!st.colors.isEmpty())
                    st.colors.removeLast();
            } else {
                // A font tag without a readable colour still pushes an invalid entry, so that its
                // closing tag pops the right one.
                QColor color;
                const int at = int(tag.indexOf(QStringLiteral("color"), 0, Qt::CaseInsensitive));
                if (at >= 0) {
                    const int eq = int(tag.indexOf(u'=', at));
                    if (eq > 0)
                        color = htmlColor(tag.mid(eq + 1).section(u' ', 0, 0));
                }
                st.colors.append(color);
            }
        } else if (name == u"br" || name == u"br/") {
            // <br> and <br/> become newlines, which drawTextBlock treats as paragraph breaks.
            plain->append(u'\n');
        } else {
            known = false;
        }
        // Known tags are skipped whole. For any other tag only the '<' is appended here, and the
        // loop then copies the rest as ordinary text.
        if (known)
            i = close;
        else
            plain->append(c);   // not a tag we know: keep the text as written
    }
    flush();
}

void drawFill(QPainter& painter, const QRectF& rectMm, const QColor& color)
{
    // Invalid or fully transparent colours draw no fill.
    if (color.isValid() && color.alpha() > 0)
        painter.fillRect(rectMm, color);
}

// Edge bits 1, 2, 4 and 8 are left, right, top and bottom. All four together are drawn as one
// rectangle so the corners join under the miter pen. A double frame draws the edges twice, one pen
// width outside the rectangle and one inside it.
void drawFrame(QPainter& painter, const QRectF& r, const FrameSpec& spec, const DeviceGrid& grid)
{
    if (!(spec.edges & 15))
        return;
    FrameSpec frame = spec;
    frame.color = grid.ink(frame.color);
    frame.widthMm = snapLineWidth(painter, grid, frame.widthMm);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    auto edges = [&](double inset) {
        const QRectF b = r.adjusted(inset, inset, -inset, -inset);
        if ((frame.edges & 15) == 15) {
            painter.drawRect(b);
            return;
        }
        if (frame.edges & 1)
            painter.drawLine(b.topLeft(), b.bottomLeft());
        if (frame.edges & 2)
            painter.drawLine(b.topRight(), b.bottomRight());
        if (frame.edges & 4)
            painter.drawLine(b.topLeft(), b.topRight());
        if (frame.edges & 8)
            painter.drawLine(b.bottomLeft(), b.bottomRight());
    };
    QPen pen = framePen(frame);
    if (frame.isDouble) {
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        edges(-frame.widthMm);
        edges(frame.widthMm);
    } else {
        // Separate edges get square caps so they meet at the corners without gaps.
        if ((frame.edges & 15) != 15)
            pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        edges(0);
    }
    painter.restore();
}

void drawTextBlock(QPainter& painter, const QRectF& boxMm, const TextBlock& block, RenderCache& cache)
{
    if (block.text.isEmpty())
        return;
    // The rotation is normalised to 0..359, so -90 becomes 270. At 90 and 270 the box's width and
    // height swap for layout.
    const int rot = ((block.rotation % 360) + 360) % 360;
    const bool sideways = rot == 90 || rot == 270;
    const double wMm = sideways ? boxMm.height() : boxMm.width();
    const double hMm = sideways ? boxMm.width() : boxMm.height();
    const double k = kUnitsPerMm;

    // Fonts are sized in hundredths of a millimetre; for example, a 3.44 mm em asks for pixel size
    // 344. enterBox scales the painter back by 1/k.
    const QFont font = cache.font(block.font.family, qRound(block.font.emMm * k), block.font.style);
    const QFontMetricsF fm(font);
    // The width inside the gaps is kept to at least one unit, so wrapping never sees zero or
    // negative room.
    const double innerW = qMax(1.0, (wMm - 2 * block.gapXMm) * k);
    const double innerH = (hMm - 2 * block.gapYMm) * k;
    const double extra = block.lineExtraMm * k;
    const double lineH = fm.height() + extra;

    // Moves the origin to the corner that becomes the text's top-left after rotation. Other angles
    // rotate about the centre and keep the unrotated size.
    auto enterBox = [&] {
        if (rot == 0) {
            painter.translate(boxMm.topLeft());
        } else if (rot == 90) {
            painter.translate(boxMm.bottomLeft());
            painter.rotate(-90);
        } else if (rot == 180) {
            painter.translate(boxMm.bottomRight());
            painter.rotate(180);
        } else if (rot == 270) {
            painter.translate(boxMm.topRight());
            painter.rotate(90);
        } else {
            painter.translate(boxMm.center());
            painter.rotate(-rot);
            painter.translate(-boxMm.width() / 2, -boxMm.height() / 2);
        }
        painter.scale(1 / k, 1 / k);
    };
    // Computes the top of the text block for the vertical alignment. Overflowing text that is
    // centred or bottom-aligned starts above the gap.
    auto topFor = [&](double textH) {
        double top = block.gapYMm * k;
        if (block.vAlign & Qt::AlignVCenter)
            top += (innerH - textH) / 2;
        else if (block.vAlign & Qt::AlignBottom)
            top += innerH - textH;
        return top;
    };

    // Plain text in one font: laid out here with cached glyph advances.
    FontGlyphs& fg = cache.glyphs(font);
    QList<GlyphLine> simpleLines;
    bool overflow = false;
    // The full layout below runs when the cached raw font is invalid or when layoutSimple declines
    // the text.
    if (fg.raw.isValid() && layoutSimple(block, fg, innerW, &simpleLines, &overflow)) {
        const double lineStep = fg.lineHeight + extra;
        // Lines step by line height plus spacing, with no spacing after the last. Example: 3 lines
        // of 400 with extra 53 give 1306.
        const double textH = simpleLines.size() * lineStep - extra;
        if (textH > innerH + 0.5)
            overflow = true;
        const double top = topFor(textH);
        painter.save();
        enterBox();
        // The box is clipped only when something overflows and Clipped is set.
        if (overflow && block.clip)
            painter.setClipRect(QRectF(0, 0, wMm * k, hMm * k), Qt::IntersectClip);
        painter.setPen(block.font.color);
        QGlyphRun run;
        run.setRawFont(fg.raw);
        run.setUnderline(block.font.style & 4);
        run.setStrikeOut(block.font.style & 8);
        for (int i = 0; i < simpleLines.size(); ++i) {
            const GlyphLine& line = simpleLines.at(i);
            if (line.glyphs.isEmpty())
                continue;
            run.setGlyphIndexes(line.glyphs);
            run.setPositions(line.positions);
            // Each baseline sits one ascent below the line's top, and the glyph positions are
            // relative to it.
            painter.drawGlyphRun(QPointF(block.gapXMm * k, top + i * lineStep + fg.ascent), run);
        }
        painter.restore();
        return;
    }

    QTextOption option;
    option.setWrapMode(block.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setAlignment(block.hAlign);
    option.setUseDesignMetrics(true);

    std::vector<std::unique_ptr<QTextLayout>> layouts;
    double y = 0;
    overflow = false;
    int start = 0;
    const int total = int(block.text.size());
    // The <= keeps a trailing '\n' as a final empty paragraph. Each paragraph gets its own
    // QTextLayout.
    while (start <= total) {
        int end = int(block.text.indexOf(u'\n', start));
        if (end < 0)
            end = total;
        const QString para = block.text.mid(start, end - start);
        auto layout = std::make_unique<QTextLayout>(para, font);
        layout->setTextOption(option);
        // Format ranges cover the whole text, so each one is cut to this paragraph and shifted to
        // start at 0.
        if (!block.formats.isEmpty()) {
            QList<QTextLayout::FormatRange> local;
            for (const auto& f : block.formats) {
                const int s = qMax(f.start, start);
                const int e = qMin(f.start + f.length, end);
                if (e > s)
                    local.append({s - start, e - s, f.format});
            }
            layout->setFormats(local);
        }
        layout->beginLayout();
        for (;;) {
            QTextLine line = layout->createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(innerW);
            // A line with a taller ascent, from a larger formatted run, is raised so that its
            // baseline lands where the block font's baseline would. Every line still advances by
            // the block font's height.
            line.setPosition(QPointF(0, y + (fm.ascent() - line.ascent())));
            if (line.naturalTextWidth() > innerW + 0.5)
                overflow = true;
            y += lineH;
        }
        layout->endLayout();
        layouts.push_back(std::move(layout));
        start = end + 1;
    }
    // No spacing is added after the last line. The layouts are kept until they are drawn below.
    const double textH = y - extra;
    if (textH > innerH + 0.5)
        overflow = true;
    const double top = topFor(textH);

    painter.save();
    enterBox();
    if (overflow && block.clip)
        painter.setClipRect(QRectF(0, 0, wMm * k, hMm * k), Qt::IntersectClip);
    painter.setPen(block.font.color);
    painter.setFont(font);
    const QPointF origin(block.gapXMm * k, top);
    for (const auto& layout : layouts)
        layout->draw(&painter, origin);
    painter.restore();
}

void drawMemo(QPainter& painter, const PreparedItem& item, RenderCache& cache)
{
    const QRectF r = item.rect;
    drawFill(painter, r, fillColor(item));

    TextBlock block;
    const QString text = memoLayoutText(item.text);
    if (item.boolean(u"AllowHTMLTags", false))
        parseHtmlTags(text, &block.text, &block.formats);
    else
        block.text = text;
    block.font = fontSpec(item);
    block.hAlign = hAlignOf(item.attr(u"HAlign"));
    block.vAlign = vAlignOf(item.attr(u"VAlign"));
    block.wordWrap = item.boolean(u"WordWrap", true);
    // Gaps and spacing are stored in template pixels. The defaults of 2, 1 and 2 px are about
    // 0.53, 0.26 and 0.53 mm.
    block.gapXMm = item.number(u"GapX", 2) * kMmPerPx;
    block.gapYMm = item.number(u"GapY", 1) * kMmPerPx;
    block.lineExtraMm = item.number(u"LineSpacing", 2) * kMmPerPx;
    block.rotation = clampToInt(item.number(u"Rotation", 0));
    block.clip = item.boolean(u"Clipped", true);
    drawTextBlock(painter, r, block, cache);

    // The frame is drawn last so it lies over the fill and the text.
    drawFrame(painter, r, frameSpec(item), cache.device());
}

} // namespace tlp::report::render
