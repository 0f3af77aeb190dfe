/*
 * Turns values into display text according to template formats: numeric masks with
 * positive;negative;zero sections, '%' specs, date/time masks, edit masks and Boolean name pairs.
 * applyDisplayFormat picks one by the field kind and the format string. The number paths share
 * fixed() for rounding and digit grouping, with separators taken from the locale or passed in.
 * Widths and digit counts beyond kMaxFormatWidth are cut, and the optional capped flag reports
 * that.
 */
#include "report/expr/Formats.h"

#include "report/expr/Expression.h"
#include "report/expr/Limits.h"

#include <cmath>

namespace tlp::report {

// Only the first character of each locale string is kept. A missing decimal point falls back to
// '.', and a missing group separator leaves thousands null, which turns grouping off in fixed().
NumberSeparators NumberSeparators::of(const QLocale& locale)
{
    NumberSeparators s;
    const QString d = locale.decimalPoint();
    const QString g = locale.groupSeparator();
    s.decimal = d.isEmpty() ? u'.' : d[0];
    s.thousands = g.isEmpty() ? QChar() : g[0];
    return s;
}

namespace {

// Digits of |value| rounded to `decimals` places, grouped when asked.
QString fixed(double value, int decimals, bool group, const NumberSeparators& sep)
{
    // Works on the absolute value, and callers add the sign. Decimals are clamped to 0..18, so a
    // negative count acts as 0.
    QString s = QString::number(std::fabs(value), 'f', qBound(0, decimals, 18));
    QString intPart = s, frac;
    const qsizetype dot = s.indexOf(u'.');
    if (dot >= 0) {
        intPart = s.left(dot);
        frac = s.mid(dot + 1);
    }
    if (group && !sep.thousands.isNull()) {
        QString g;
        for (qsizetype i = 0; i < intPart.size(); ++i) {
            // A separator goes before each digit whose remaining count is a multiple of three, so
            // 1234567 becomes 1,234,567 when ',' is the separator.
            if (i > 0 && (intPart.size() - i) % 3 == 0)
                g += sep.thousands;
            g += intPart[i];
        }
        intPart = g;
    }
    return frac.isEmpty() ? intPart : intPart + sep.decimal + frac;
}

// Only digits other than 0 make text non-zero. Separators, signs and other characters are ignored,
// so text with no digits at all also counts as zero.
bool isZeroText(const QString& digits)
{
    for (QChar c : digits)
        if (c.isDigit() && c != u'0')
            return false;
    return true;
}

} // namespace

QString formatGeneral(double value, const QLocale& locale)
{
    // NaN and infinities come out as QString::number text, without locale separators.
    if (std::isnan(value) || std::isinf(value))
        return QString::number(value);
    // With 15 significant digits a number such as 0.00001234 comes out as 1.234e-05. Within
    // 1e-5..1e15 it is rewritten in fixed notation as 0.00001234; outside that range the exponent
    // form stays.
    QString s = QString::number(value, 'g', 15);
    if (s.contains(u'e')) {
        const double a = std::fabs(value);
        if (a >= 1e-5 && a < 1e15) {
            s = QString::number(value, 'f', 15);
            // Trailing zeros are trimmed and then the point itself. After the point is gone
            // contains('.') is false, so zeros of the integer part stay.
            while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.')))
                s.chop(1);
        }
    }
    const NumberSeparators sep = NumberSeparators::of(locale);
    // QString::number always writes '.', which is swapped for the locale's decimal point.
    if (sep.decimal != u'.')
        s.replace(u'.', sep.decimal);
    return s;
}

QString formatFloatMask(const QString& maskIn, double value, const QLocale& locale, const NumberSeparators* separators,
                        bool* capped)
{
    const NumberSeparators sep = separators ? *separators : NumberSeparators::of(locale);
    // Sections: positive;negative;zero.
    QStringList sections;
    {
        // Splits the mask on ';'. A ';' inside single or double quotes does not split, and the
        // quotes are kept for the later passes.
        QString cur;
        QChar quote;
        for (QChar c : maskIn) {
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                cur += c;
                continue;
            }
            if (c == u'"' || c == u'\'') {
                quote = c;
                cur += c;
                continue;
            }
            if (c == u';') {
                sections << cur;
                cur.clear();
                continue;
            }
            cur += c;
        }
        sections << cur;
    }
    QString mask = sections[0];
    bool negativeSection = false;
    // The negative section is used only when it exists and is not empty. It then shapes the whole
    // number and no '-' is added later, so "0.00;(0.00)" shows -3 as (3.00).
    if (value < 0 && sections.size() > 1 && !sections[1].isEmpty()) {
        mask = sections[1];
        negativeSection = true;
    }
    // An empty chosen mask, such as ";x" for a positive value, falls back to general formatting.
    if (mask.isEmpty())
        return formatGeneral(value, locale);
    // Read the placeholders outside quotes.
    int intZeros = 0, fracZeros = 0, fracHashes = 0;
    bool group = false, afterPoint = false;
    qsizetype first = -1, last = -1;
    QChar quote;
    // '.' starts the fraction; ',' anywhere turns grouping on. After the point '0' is a required
    // decimal and '#' an optional one. Before the point only '0' counts, as the minimum integer
    // width. first and last mark the span of placeholders, and the text around it becomes prefix
    // and suffix.
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
            continue;
        }
        if (c == u'0' || c == u'#' || c == u'.' || c == u',') {
            if (first < 0)
                first = i;
            last = i;
            if (c == u'.')
                afterPoint = true;
            else if (c == u',')
                group = true;
            else if (afterPoint)
                (c == u'0' ? fracZeros : fracHashes)++;
            else if (c == u'0')
                ++intZeros;
        }
    }
    // Removes the quote characters and keeps the quoted text verbatim; an unclosed quote runs to
    // the end of the text.
    auto literal = [](const QString& part) {
        QString out;
        QChar q;
        for (QChar c : part) {
            if (!q.isNull()) {
                if (c == q)
                    q = QChar();
                else
                    out += c;
                continue;
            }
            if (c == u'"' || c == u'\'') {
                q = c;
                continue;
            }
            out += c;
        }
        return out;
    };
    // A mask without placeholders is plain text, and the value is not shown.
    if (first < 0)
        return literal(mask);
    if (intZeros > kMaxFormatWidth) {
        intZeros = kMaxFormatWidth;
        if (capped)
            *capped = true;
    }
    const QString prefix = literal(mask.left(first));
    const QString suffix = literal(mask.mid(last + 1));
    const int maxDecimals = fracZeros + fracHashes;
    QString num = fixed(value, maxDecimals, group, sep);
    // Drop optional trailing decimals.
    if (fracHashes > 0) {
        qsizetype point = num.indexOf(sep.decimal);
        if (point >= 0) {
            qsizetype keep = num.size();
            while (keep > point + 1 + fracZeros && num[keep - 1] == u'0')
                --keep;
            if (keep == point + 1)
                keep = point;
            num.truncate(keep);
        }
    }
    // Leading zeros of the integer part.
    qsizetype intLen = num.indexOf(sep.decimal);
    if (intLen < 0)
        intLen = num.size();
    QString intDigits = num.left(intLen);
    intDigits.remove(sep.thousands);
    // Otherwise the integer digits are padded with zeros to the mask's width, so "0000" with 42
    // gives 0042.
    if (intDigits == u"0" && intZeros == 0)
        num = num.mid(intLen);  // "#.##" shows ",5"
    else if (intDigits.size() < intZeros)
        num = QString(intZeros - intDigits.size(), u'0') + num;
    // The zero section applies when the rounded text is all zeros, so 0.004 under "0.00;;'none'"
    // shows none. The recursion formats 0 and passes the separators and the capped flag along.
    if (sections.size() > 2 && !sections[2].isEmpty() && isZeroText(num))
        return formatFloatMask(sections[2], 0, locale, &sep, capped);
    // The minus sign is added only for a non-zero rounded result, so -0.001 under "0.00" shows
    // 0.00 rather than -0.00.
    const bool negative = value < 0 && !negativeSection && !isZeroText(num);
    return (negative ? QStringLiteral("-") : QString()) + prefix + num + suffix;
}

QString formatDelphi(const QString& spec, const QVariant& value, const QLocale& locale,
                     const NumberSeparators* separators, bool* capped)
{
    // Widths and precisions beyond what a label shows are cut to the cap.
    auto capNumber = [&](qsizetype from, qsizetype to) {
        bool ok = false;
        const int v = spec.mid(from, to - from).toInt(&ok);
        if (ok && v <= kMaxFormatWidth)
            return v;
        if (capped)
            *capped = true;
        return kMaxFormatWidth;
    };
    const NumberSeparators sep = separators ? *separators : NumberSeparators::of(locale);
    QString out;
    for (qsizetype i = 0; i < spec.size(); ++i) {
        if (spec[i] != u'%') {
            out += spec[i];
            continue;
        }
        if (i + 1 < spec.size() && spec[i + 1] == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        // Parses %[-][width][.precision]type, and ',' is also accepted as the precision point.
        qsizetype p = i + 1;
        bool left = false;
        if (p < spec.size() && spec[p] == u'-') {
            left = true;
            ++p;
        }
        int width = -1, prec = -1;
        qsizetype s = p;
        while (p < spec.size() && spec[p].isDigit())
            ++p;
        if (p > s)
            width = capNumber(s, p);
        if (p < spec.size() && (spec[p] == u'.' || spec[p] == u',')) {
            ++p;
            s = p;
            while (p < spec.size() && spec[p].isDigit())
                ++p;
            // A point with no digits after it means precision 0.
            prec = p > s ? capNumber(s, p) : 0;
        }
        // A spec that ends in the middle of a directive is copied from the '%' on, unchanged.
        if (p >= spec.size()) {
            out += spec.mid(i);
            break;
        }
        const QChar type = spec[p].toLower();
        // Every numeric type uses this one conversion; 's' uses the original value.
        const double d = toNumber(value);
        QString piece;
        switch (type.unicode()) {
        case 'd': {
            qlonglong i = 0;
            // 'd' rounds, and its precision is a minimum digit count: %.4d with 42 gives 0042. A
            // value beyond qlonglong is printed through fixed notation instead.
            piece = toInt64(std::round(d), &i) ? QString::number(i) : QString::number(std::round(d), 'f', 0);
            if (prec > 0 && piece.size() < prec)
                piece = QString(prec - piece.size(), u'0') + piece;
            break;
        }
        case 'f':
            // 'f' and 'n' default to 2 decimals, and 'n' also groups: %.1n with 1234.5 gives
            // 1,234.5 when the separators are ',' and '.'.
            piece = (d < 0 ? QStringLiteral("-") : QString()) + fixed(d, prec < 0 ? 2 : prec, false, sep);
            break;
        case 'n':
            piece = (d < 0 ? QStringLiteral("-") : QString()) + fixed(d, prec < 0 ? 2 : prec, true, sep);
            break;
        case 'm': {
            // The currency symbol goes before or after the amount, as the locale places it for
            // 1.0, with one space between.
            const QString sym = locale.currencySymbol();
            const QString amount = fixed(d, prec < 0 ? 2 : prec, true, sep);
            const bool symbolFirst = locale.toCurrencyString(1.0).startsWith(sym);
            piece = (d < 0 ? QStringLiteral("-") : QString())
                    + (symbolFirst ? sym + u' ' + amount : amount + u' ' + sym);
            break;
        }
        case 'e':
            // For 'e' the precision counts significant digits, so %.3e with 1234 gives 1.23E+03.
            // Without a precision 15 decimals are shown.
            piece = QString::number(d, 'E', prec < 0 ? 15 : qBound(0, prec - 1, 17));
            if (sep.decimal != u'.')
                piece.replace(u'.', sep.decimal);
            break;
        case 'g':
            piece = formatGeneral(d, locale);
            // formatGeneral already used the locale's decimal point, so it is swapped only when
            // the passed separator differs.
            if (sep.decimal != NumberSeparators::of(locale).decimal)
                piece.replace(NumberSeparators::of(locale).decimal, sep.decimal);
            break;
        case 'x': {
            qlonglong i = 0;
            // The number is truncated and written as upper-case hex; outside the qlonglong range
            // the piece is empty.
            piece = toInt64(std::trunc(d), &i) ? QString::number(i, 16).toUpper() : QString();
            break;
        }
        case 's':
            piece = displayText(value, locale);
            // For 's' the precision is the maximum number of characters kept.
            if (prec >= 0)
                piece.truncate(prec);
            break;
        default:
            // An unknown type letter keeps the directive's text as written.
            piece = spec.mid(i, p - i + 1);
        }
        // The width only pads with spaces, right-aligned unless '-' was given, and never shortens
        // the piece.
        if (width > piece.size())
            piece = left ? piece.leftJustified(width) : piece.rightJustified(width);
        out += piece;
        // The loop resumes after the type letter.
        i = p;
    }
    return out;
}

QString formatDateTimeMask(const QString& mask, const QDateTime& dt, const QLocale& locale)
{
    // An invalid date/time gives empty text whatever the mask.
    if (!dt.isValid())
        return {};
    const QDate date = dt.date();
    const QTime time = dt.time();
    // This short date form is fixed and does not follow the locale. It is used for "ddddd" and
    // "c".
    const QString shortDate = QStringLiteral("dd.mm.yyyy");
    QString out;
    bool lastWasHour = false;
    const qsizetype n = mask.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = mask[i];
        const QChar lc = c.toLower();
        qsizetype run = 1;
        // Counts how many times the same letter repeats in any case, so "DD" and "dd" both form a
        // run of 2.
        while (i + run < n && mask[i + run].toLower() == lc)
            ++run;
        // Quoted text is copied verbatim, and an unclosed quote takes the rest of the mask.
        if (c == u'"' || c == u'\'') {
            const qsizetype e = mask.indexOf(c, i + 1);
            out += mask.mid(i + 1, (e < 0 ? n : e) - i - 1);
            i = e < 0 ? n : e + 1;
            continue;
        }
        switch (lc.unicode()) {
        // Run lengths of 1 and 2 give the day, unpadded or padded. A run of 3 or 4 gives the short
        // or long weekday, 5 the short date, and 6 or more the locale's long date.
        case 'd':
            if (run == 1)
                out += QString::number(date.day());
            else if (run == 2)
                out += QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
            else if (run == 3)
                out += locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
            else if (run == 4)
                out += locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
            else if (run == 5)
                out += formatDateTimeMask(shortDate, dt, locale);
            else
                out += locale.toString(date, QLocale::LongFormat);
            i += run;
            lastWasHour = false;
            continue;
        case 'm': {
            // lastWasHour is set by 'h' and cleared only by 'd' and 'm', so literal text in
            // between keeps it. In "hh:mm" the mm gives minutes, while "mm" elsewhere gives the
            // month.
            if (lastWasHour && run <= 2) {
                out += run == 1 ? QString::number(time.minute())
                                : QStringLiteral("%1").arg(time.minute(), 2, 10, QLatin1Char('0'));
            } else if (run == 1) {
                out += QString::number(date.month());
            } else if (run == 2) {
                out += QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
            } else if (run == 3) {
                out += locale.monthName(date.month(), QLocale::ShortFormat);
            } else {
                out += locale.monthName(date.month(), QLocale::LongFormat);
            }
            i += run;
            lastWasHour = false;
            continue;
        }
        case 'y':
            // One or two letters give the year's last two digits padded, so 2005 shows 05; three
            // or more give the full year.
            out += run <= 2 ? QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'))
                            : QString::number(date.year());
            i += run;
            continue;
        case 'h':
            out += run == 1 ? QString::number(time.hour())
                            : QStringLiteral("%1").arg(time.hour(), 2, 10, QLatin1Char('0'));
            i += run;
            lastWasHour = true;
            continue;
        // 'n' always means minutes, whatever comes before it.
        case 'n':
            out += run == 1 ? QString::number(time.minute())
                            : QStringLiteral("%1").arg(time.minute(), 2, 10, QLatin1Char('0'));
            i += run;
            continue;
        case 's':
            out += run == 1 ? QString::number(time.second())
                            : QStringLiteral("%1").arg(time.second(), 2, 10, QLatin1Char('0'));
            i += run;
            continue;
        // Three or more letters pad milliseconds to three digits; shorter runs show them unpadded.
        case 'z':
            out += run >= 3 ? QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0'))
                            : QString::number(time.msec());
            i += run;
            continue;
        case 'c':
            out += formatDateTimeMask(shortDate, dt, locale);
            // The time is added only when it is not midnight, for example 05.03.2024 14:30:00.
            if (time != QTime(0, 0))
                out += u' ' + formatDateTimeMask(QStringLiteral("hh:nn:ss"), dt, locale);
            i += run;
            continue;
        case 'a':
            // "am/pm" gives lower-case and "ampm" upper-case markers. Hours are still written on
            // the 24-hour clock. An 'a' that starts neither is copied as a literal.
            if (mask.mid(i, 5).compare(u"am/pm", Qt::CaseInsensitive) == 0) {
                out += time.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
                i += 5;
                continue;
            }
            if (mask.mid(i, 4).compare(u"ampm", Qt::CaseInsensitive) == 0) {
                out += time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
                i += 4;
                continue;
            }
            break;
        case '/':
            // '/' always becomes '.'.
            out += u'.';
            i += 1;
            continue;
        default:
            break;
        }
        // Any other character, and any run not handled above, is copied one character at a time.
        out += c;
        ++i;
    }
    return out;
}

QString formatMaskText(const QString& maskIn, const QString& text)
{
    // Edit masks: "mask;save literals;blank" - only the mask part is used.
    const QString mask = maskIn.section(u';', 0, 0);
    QString out;
    qsizetype t = 0;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        // A backslash copies the next mask character literally.
        if (c == u'\\' && i + 1 < mask.size()) {
            out += mask[++i];
            continue;
        }
        // Each placeholder takes the next character of the text, or a blank once the text runs
        // out. "(000) 000" with 12345 gives "(123) 45 ", and text beyond the placeholders is
        // dropped.
        if (QStringLiteral("09#LlAaCc").contains(c)) {
            out += t < text.size() ? text[t++] : u' ';
            continue;
        }
        // Case markers are skipped and do not change the case of the text.
        if (c == u'!' || c == u'>' || c == u'<')
            continue;
        out += c;
    }
    return out;
}

QString applyDisplayFormat(const QString& kind, const QString& formatStr, const QVariant& value,
                           const QLocale& locale, const NumberSeparators& sep, bool* capped)
{
    // An invalid or null value gives empty text for every kind.
    if (!value.isValid() || value.isNull())
        return {};
    if (kind == u"fkNumeric") {
        bool ok = false;
        const double d = toNumber(value, &ok);
        // A value that does not convert to a number is shown as plain text.
        if (!ok)
            return displayText(value, locale);
        if (formatStr.isEmpty())
            return formatGeneral(d, locale);
        // Any '%' selects the printf-style spec; otherwise the text is read as a numeric mask.
        if (formatStr.contains(u'%'))
            return formatDelphi(formatStr, d, locale, &sep, capped);
        return formatFloatMask(formatStr, d, locale, &sep, capped);
    }
    if (kind == u"fkDateTime") {
        QDateTime dt;
        // A date alone is taken at midnight, and a time alone on 1899-12-30. Numbers go through
        // numberToDate, and anything else is shown as plain text.
        if (value.typeId() == QMetaType::QDateTime)
            dt = value.toDateTime();
        else if (value.typeId() == QMetaType::QDate)
            dt = QDateTime(value.toDate(), QTime(0, 0));
        else if (value.typeId() == QMetaType::QTime)
            dt = QDateTime(QDate(1899, 12, 30), value.toTime());
        else if (isNumeric(value))
            dt = numberToDate(value.toDouble());
        else
            return displayText(value, locale);
        // An empty format uses "c": the short date, plus the time when it is not midnight.
        return formatDateTimeMask(formatStr.isEmpty() ? QStringLiteral("c") : formatStr, dt, locale);
    }
    if (kind == u"fkBoolean") {
        // A format such as "No,Yes" shows the first name for false and the second for true. Any
        // other number of names falls back to the Boolean's display text.
        const QStringList names = formatStr.split(u',');
        const bool b = toBool(value);
        if (names.size() == 2)
            return b ? names[1] : names[0];
        return displayText(b, locale);
    }
    // Other kinds show the value's display text, ignoring the format.
    return displayText(value, locale);
}

} // namespace tlp::report
