/*
 * Reads the input as an INI document, writes one key whose value holds quotes, a semicolon and an
 * umlaut into the first section (or "Options" when there is none), turns the result into bytes and
 * reads those back. The written key must read back as the unquoted value, and every key sampled
 * before the write must keep its value. A refused write or a failed conversion to bytes ends the
 * run without a check.
 */
#include "fuzz/Targets.h"

#include "platform/ProfileDocument.h"

namespace tlp::fuzz {

void profile(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ProfileDocument doc = ProfileDocument::fromBytes(bytes);
    const QStringList sections = doc.sections();
    // Everything readable before the write, to compare after it.
    QList<std::pair<QString, QString>> keys;
    QList<std::optional<QString>> before;
    // The sample is capped at 8 sections of 16 keys each, at most 128 keys per input.
    for (const QString& s : sections.mid(0, 8))
        for (const QString& k : doc.keys(s).mid(0, 16)) {
            keys.append({s, k});
            before.append(doc.value(s, k));
        }
    const QString section = sections.isEmpty() ? QStringLiteral("Options") : sections.first();
    const QString key = QStringLiteral("FuzzKey");
    const QString value = QStringLiteral("Wert \"1\" ; ä");
    ProfileDocument edited = doc;
    if (!edited.setValue(section, key, value))
        return;  // refused names or a text that cannot be encoded: nothing written
    QByteArray out;
    if (!edited.toBytes(&out))
        return;
    const ProfileDocument back = ProfileDocument::fromBytes(out);
    const std::optional<QString> read = back.value(section, key);
    if (!read || *read != ProfileDocument::unquote(value))
        broken("a written key does not read back");
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // Section and key compare regardless of case, so an existing "fuzzkey" in that section is
        // the written key itself and is skipped.
        if (keys[i].first.compare(section, Qt::CaseInsensitive) == 0
            && keys[i].second.compare(key, Qt::CaseInsensitive) == 0)
            continue;
        if (back.value(keys[i].first, keys[i].second) != before[i])
            broken("writing one key changed another");
    }
}

} // namespace tlp::fuzz
