#include "report/render/RichRenderer.h"

#include "report/render/PictureRenderer.h"
#include "report/render/Style.h"
#include "report/render/TextRenderer.h"

#include <QStringDecoder>

namespace tlp::report::render {

namespace {

// The RTF text of the object: the prepared text, else the RichEdit property
// stored in PropData.
QString richSource(const PreparedItem& item)
{
    if (!item.text.isEmpty())
        return item.text;
    if (!item.object || !item.object->has(u"PropData"))
        return {};
    const QByteArray raw = QByteArray::fromHex(item.object->attr(u"PropData").toLatin1());
    const int at = int(raw.indexOf("{\\rtf"));
    if (at < 0)
        return {};
    int end = int(raw.lastIndexOf('}'));
    if (end < at)
        end = int(raw.size()) - 1;
    return QString::fromLatin1(raw.mid(at, end - at + 1));
}

} // namespace

QString rtfPlainText(const QString& rtf)
{
    if (!rtf.startsWith(QStringLiteral("{\\rtf")))
        return rtf;
    QString out;
    QByteArray pendingBytes;   // \'hh bytes, decoded as Windows-1252
    auto flushBytes = [&] {
        if (!pendingBytes.isEmpty()) {
            QStringDecoder dec("windows-1252");
            out += dec.isValid() ? dec(pendingBytes) : QString::fromLatin1(pendingBytes);
            pendingBytes.clear();
        }
    };
    struct Group
    {
        bool skip = false;
        int ucSkip = 1;
    };
    QList<Group> stack{Group{}};
    int skipChars = 0;   // characters to drop after \uN
    const int n = int(rtf.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = rtf.at(i);
        if (c == u'{') {
            flushBytes();
            stack.append(stack.last());
            continue;
        }
        if (c == u'}') {
            flushBytes();
            if (stack.size() > 1)
                stack.removeLast();
            continue;
        }
        if (c == u'\r' || c == u'\n')
            continue;
        Group& g = stack.last();
        if (c != u'\\') {
            if (skipChars > 0) {
                --skipChars;
                continue;
            }
            if (!g.skip) {
                flushBytes();
                out += c;
            }
            continue;
        }
        if (i + 1 >= n)
            break;
        const QChar next = rtf.at(i + 1);
        if (next == u'\'') {
            const bool ok = i + 3 < n;
            if (ok && !g.skip && skipChars == 0)
                pendingBytes.append(char(rtf.mid(i + 2, 2).toInt(nullptr, 16)));
            else if (skipChars > 0)
                --skipChars;
            i += 3;
            continue;
        }
        if (!next.isLetter()) {
            if (next == u'*')
                g.skip = true;
            else if (!g.skip && (next == u'\\' || next == u'{' || next == u'}'))
                out += next;
            else if (!g.skip && next == u'~')
                out += QChar(0xA0);
            ++i;
            continue;
        }
        int j = i + 1;
        while (j < n && rtf.at(j).isLetter())
            ++j;
        const QString word = rtf.mid(i + 1, j - i - 1);
        int k = j;
        if (k < n && (rtf.at(k) == u'-' || rtf.at(k).isDigit())) {
            ++k;
            while (k < n && rtf.at(k).isDigit())
                ++k;
        }
        const QString param = rtf.mid(j, k - j);
        if (k < n && rtf.at(k) == u' ')
            ++k;
        i = k - 1;
        static const QStringList destinations = {"fonttbl", "colortbl", "stylesheet", "info", "pict",
                                                 "header", "footer", "object", "listtable", "listoverridetable",
                                                 "rsidtbl", "generator", "xmlnstbl", "themedata"};
        if (destinations.contains(word)) {
            g.skip = true;
            continue;
        }
        if (g.skip)
            continue;
        flushBytes();
        if (word == u"par" || word == u"line" || word == u"sect" || word == u"page")
            out += u'\n';
        else if (word == u"tab")
            out += u'\t';
        else if (word == u"uc")
            g.ucSkip = param.toInt();
        else if (word == u"u") {
            int code = param.toInt();
            if (code < 0)
                code += 65536;
            out += QChar(char16_t(code));
            skipChars = g.ucSkip;
        } else if (word == u"emdash")
            out += QChar(0x2014);
        else if (word == u"endash")
            out += QChar(0x2013);
        else if (word == u"bullet")
            out += QChar(0x2022);
    }
    flushBytes();
    while (out.endsWith(u'\n'))
        out.chop(1);
    return out;
}

void drawRich(QPainter& painter, const PreparedItem& item, RenderCache& cache)
{
    const QRectF r = item.rect;
    drawFill(painter, r, fillColor(item));
    TextBlock block;
    block.text = rtfPlainText(richSource(item));
    block.font = fontSpec(item);
    block.gapXMm = item.number(u"GapX", 2) * kMmPerPx;
    block.gapYMm = item.number(u"GapY", 1) * kMmPerPx;
    block.lineExtraMm = 0;
    drawTextBlock(painter, r, block, cache);
    drawFrame(painter, r, frameSpec(item));
}

} // namespace tlp::report::render
