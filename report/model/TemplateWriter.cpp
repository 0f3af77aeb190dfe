/*
 * Serializes a Template back to bytes: write() emits the prolog (or a default XML declaration),
 * then writeNode() walks the node tree recursively, then the trailer. An attribute value reuses
 * its raw bytes only when reparsing them through TemplateReader::parse yields the current value;
 * otherwise escape() writes it. Nodes read from a file reuse their stored whitespace, while new
 * nodes get a line break and two spaces of indent per depth.
 */
#include "report/model/TemplateWriter.h"

#include "report/model/TemplateReader.h"

namespace tlp::report {

namespace {

void writeNode(QByteArray& out, const FrNode& node, int depth, const QByteArray& newline)
{
    if (node.fromFile)
        out += node.spaceBefore;
    else if (depth > 0)
        out += newline + QByteArray(depth * 2, ' ');
    out += '<';
    out += node.tag.toUtf8();
    for (const FrAttr& a : node.attrs) {
        out += ' ';
        out += a.name.toUtf8();
        out += "=\"";
        // Raw bytes containing a quote would end the attribute early, so they are never reused.
        bool rawOk = !a.raw.isEmpty() && !a.raw.contains('"');
        if (rawOk) {
            // Decode the raw bytes as the reader did; only an unchanged value
            // goes out byte for byte.
            Template probe;
            QByteArray doc = "<TfrxReport V=\"" + a.raw + "\"/>";
            QString err;
            rawOk = TemplateReader::parse(doc, QString(), probe, &err) && probe.root()->attr(u"V") == a.value;
        }
        out += rawOk ? a.raw : TemplateWriter::escape(a.value);
        out += '"';
    }
    // A childless node from the file stays as an open and close tag pair unless it was
    // self-closing there; a new childless node is always self-closed.
    if (node.children.empty() && (node.selfClosing || !node.fromFile)) {
        out += "/>";
        return;
    }
    out += '>';
    for (const auto& c : node.children)
        writeNode(out, *c, depth + 1, newline);
    if (node.fromFile)
        out += node.spaceBeforeEnd;
    else if (!node.children.empty())
        out += newline + QByteArray(depth * 2, ' ');
    out += "</";
    out += node.tag.toUtf8();
    out += '>';
}

} // namespace

QByteArray TemplateWriter::escape(const QString& value)
{
    QByteArray out;
    const QByteArray utf8 = value.toUtf8();
    out.reserve(utf8.size() + 16);
    for (char c : utf8) {
        switch (c) {
        case '&': out += "&#38;"; break;
        case '"': out += "&#34;"; break;
        case '<': out += "&#60;"; break;
        case '>': out += "&#62;"; break;
        default:
            // Control characters become decimal references, e.g. a line feed as &#10;. Bytes of
            // 0x80 and above are UTF-8 sequences and pass through, since the unsigned cast keeps
            // them out of this branch.
            if ((unsigned char)c < 0x20) {
                out += "&#";
                out += QByteArray::number(int(c));
                out += ';';
            } else {
                out += c;
            }
        }
    }
    return out;
}

QByteArray TemplateWriter::write(const Template& tmpl)
{
    QByteArray out;
    if (!tmpl.root())
        return out;
    QByteArray newline = "\r\n";
    // LF is chosen only when the prolog has line feeds but no CRLF; every other case, including an
    // empty prolog, uses CRLF.
    if (!tmpl.m_prolog.isEmpty() && !tmpl.m_prolog.contains("\r\n") && tmpl.m_prolog.contains('\n'))
        newline = "\n";
    if (tmpl.m_prolog.isEmpty())
        out += "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + newline;
    else
        out += tmpl.m_prolog;
    writeNode(out, *tmpl.root(), 0, newline);
    // A closing line break is added only when neither prolog nor trailer came from a file;
    // otherwise the stored trailer ends the output as read.
    out += tmpl.m_prolog.isEmpty() && tmpl.m_trailer.isEmpty() ? newline : tmpl.m_trailer;
    return out;
}

} // namespace tlp::report
