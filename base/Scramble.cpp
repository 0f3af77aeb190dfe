/*
 * Keeps the scramble keys in one process-wide store, reads them from the INI file, and converts
 * text between plain and scrambled forms. The conversions take the mask or addend from the store
 * at call time, so setScrambleKeys must run before any scrambling that should use configured keys.
 * Text is turned into bytes through the ANSI code page before the byte arithmetic and turned back
 * afterwards.
 */
#include "base/Scramble.h"

#include "base/Random.h"
#include "platform/AnsiCodePage.h"
#include "platform/ProfileFile.h"

#include <QCoreApplication>

namespace tlp {

namespace {

ScrambleKeys& keyStore()
{
    static ScrambleKeys keys;
    return keys;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

constexpr int kInvalidPairValue = 80;
constexpr qsizetype kOldFormMaxLength = 30;

} // namespace

ScrambleKeys scrambleKeys()
{
    // Returns a copy, so values already returned do not change on a later setScrambleKeys.
    return keyStore();
}

void setScrambleKeys(const ScrambleKeys& keys)
{
    keyStore() = keys;
}

bool parseScrambleKey(const QString& text, uint8_t defaultValue, uint8_t* value, QString* error)
{
    const QString t = text.trimmed();
    // Blank or whitespace-only text gives the default; *error is left untouched then.
    if (t.isEmpty()) {
        *value = defaultValue;
        return true;
    }
    bool ok = false;
    uint v = 0;
    if (t.startsWith(u'$'))
        v = t.mid(1).toUInt(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = t.mid(2).toUInt(&ok, 16);
    else
        v = t.toUInt(&ok, 10);
    // A bare "$" or "0x" fails here as well, because converting the empty rest is not ok.
    if (!ok || v > 255) {
        if (error)
            *error = QCoreApplication::translate(
                         "tlp::Scramble", "\"%1\" ist kein Byte-Wert (0 bis 255, hexadezimal mit $ oder 0x)")
                         .arg(t);
        return false;
    }
    *value = static_cast<uint8_t>(v);
    return true;
}

bool readScrambleKeys(const ProfileFile& ini, ScrambleKeys* keys, QString* error)
{
    // Starts from the built-in values. A failed parse does not write its target, so that key keeps
    // its default while the other key is still read.
    ScrambleKeys read;
    QStringList problems;
    const struct
    {
        const char* key;
        uint8_t defaultValue;
        uint8_t* target;
    } entries[] = {{"ScrambleMask", ScrambleKeys::defaultMask, &read.mask},
                   {"ScrambleAddend", ScrambleKeys::defaultAddend, &read.addend}};
    for (const auto& e : entries) {
        QString problem;
        const QString key = QLatin1String(e.key);
        if (!parseScrambleKey(ini.readString(QStringLiteral("Options"), key), e.defaultValue, e.target,
                              &problem))
            problems.append(QStringLiteral("[Options] %1: %2").arg(key, problem));
    }
    *keys = read;
    // *keys is written even when false is returned; the error text has one line per bad key.
    if (error)
        *error = problems.join(u'\n');
    return problems.isEmpty();
}

QString ScrambleText(const QString& plain, uint8_t)
{
    if (plain.isEmpty())
        return {};
    const uint8_t mask = keyStore().mask;
    const QByteArray bytes = ansiCodePage().encode(plain);
    QString out;
    // Each plain byte becomes exactly four characters.
    out.reserve(bytes.size() * 4);
    for (char c : bytes) {
        const uint code = static_cast<unsigned char>(c) ^ mask;
        // The two random digits (00 to 98) only pad the group. For example, 'A' (0x41) with mask
        // 0xA5 gives E4, and with a random 7 the group is "07E4".
        out += QString::number(randomNumber(99)).rightJustified(2, u'0');
        out += QString::number(code, 16).toUpper().rightJustified(2, u'0');
    }
    return out;
}

QString UnscrambleText(const QString& text, uint8_t)
{
    if (text.isEmpty())
        return {};
    const uint8_t mask = keyStore().mask;
    QByteArray bytes;
    // A trailing group shorter than four characters is ignored.
    const qsizetype groups = text.size() / 4;
    bytes.reserve(groups);
    for (qsizetype k = 0; k < groups; ++k) {
        const int hi = hexDigit(text.at(4 * k + 2));
        const int lo = hexDigit(text.at(4 * k + 3));
        // A pair that is not two hex digits takes kInvalidPairValue, which is then combined with
        // the mask like any other value.
        const int value = (hi < 0 || lo < 0) ? kInvalidPairValue : hi * 16 + lo;
        bytes.append(static_cast<char>(value ^ mask));
    }
    return ansiCodePage().decode(bytes);
}

QString UnscrambleTextOld(const QString& text)
{
    const QByteArray stored = ansiCodePage().encode(text);
    const qsizetype n = stored.size();
    // Stored texts longer than kOldFormMaxLength bytes give an empty result.
    if (n > kOldFormMaxLength)
        return {};
    const uint8_t addend = keyStore().addend;
    QByteArray plain(n, '\0');
    for (qsizetype p = 1; p <= n; ++p) {
        const int code = static_cast<unsigned char>(stored.at(p - 1));
        // Positions count from 1, and & 0xFF wraps negative results. Example: n = 3, p = 1, addend
        // 43 and stored code 112 give 112 - 3 - 1 - 43 = 65, which is 'A'.
        plain[p - 1] = static_cast<char>((code - n - p - addend) & 0xFF);
    }
    return ansiCodePage().decode(plain);
}

} // namespace tlp
