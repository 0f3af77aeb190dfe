#include "fuzz/Targets.h"

#include "base/rtf/RtfDocument.h"

#include <QTextDocument>

namespace tlp::fuzz {

void rtf(const uint8_t* data, size_t size)
{
    // RTF is 7-bit text; other bytes come in as they would from a database field.
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    tlp::rtf::isRtf(text);
    const tlp::rtf::Document doc = tlp::rtf::readRtf(text);
    if (doc.paragraphs.isEmpty())
        broken("a read RTF text has no paragraph");
    doc.plainText();
    QTextDocument target;
    doc.fillTextDocument(&target);
}

} // namespace tlp::fuzz
