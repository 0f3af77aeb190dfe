#pragma once
// Number and date formats as templates write them: FormatFloat masks
// ("#,##0.00"), Format specifiers ("%2.2n", "R$ %2.2m"), FormatDateTime
// masks ("dd.mm.yyyy hh:nn") and the DisplayFormat of memos.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>

namespace tlp::report {

struct NumberSeparators
{
    QChar decimal = u',';
    QChar thousands = u'.';
    static NumberSeparators of(const QLocale& locale);
};

// Up to 15 significant digits, no exponent for ordinary magnitudes.
QString formatGeneral(double value, const QLocale& locale);
// Widths, precisions and digit counts pass kMaxFormatWidth only as far as the
// cap; *capped is then set (the caller notes it).
QString formatFloatMask(const QString& mask, double value, const QLocale& locale,
                        const NumberSeparators* separators = nullptr, bool* capped = nullptr);
QString formatDelphi(const QString& spec, const QVariant& value, const QLocale& locale,
                     const NumberSeparators* separators = nullptr, bool* capped = nullptr);
QString formatDateTimeMask(const QString& mask, const QDateTime& value, const QLocale& locale);
QString formatMaskText(const QString& mask, const QString& text);

// A memo's display format: kind "fkNumeric", "fkDateTime", "fkBoolean",
// "fkText"; an inline "#n"/"#d" suffix maps to the first two.
QString applyDisplayFormat(const QString& kind, const QString& formatStr, const QVariant& value,
                           const QLocale& locale, const NumberSeparators& separators, bool* capped = nullptr);

} // namespace tlp::report
