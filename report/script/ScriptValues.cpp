/*
 * Resolves designer constant names to script values and converts values for typed variables and
 * template attributes. designerConstant first looks the lower-cased name up in a table built once.
 * If the name is not in the table but has a known enumeration prefix, the name itself is kept as a
 * string. convertTo and defaultValue give the value a variable of each ValueType takes on
 * assignment or creation, and object references pass through unchanged. attributeValue and
 * attributeText turn attribute strings into booleans, numbers or text and back, with set lists
 * or-ed into one number.
 */
#include "report/script/ScriptValues.h"

#include "report/expr/Values.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>

namespace tlp::report::script {

namespace {

// Delphi colours are 0x00BBGGRR; system colours 0xFF0000nn (negative as int32).
constexpr qlonglong systemColor(int n)
{
    // The cast keeps the sign when widened. For n = 5, 0xFF000005 as qint32 is -16777211, and the
    // qlonglong is also -16777211.
    return qlonglong(qint32(0xFF000000u | unsigned(n)));
}

const QHash<QString, QVariant>& constants()
{
    // The lambda runs once on first use, and every call returns the same table. All keys are lower
    // case to match the toLower() lookup below.
    static const QHash<QString, QVariant> table = [] {
        QHash<QString, QVariant> t;
        const std::pair<const char*, qlonglong> numbers[] = {
            {"clblack", 0x000000},
            {"clmaroon", 0x000080},
            {"clgreen", 0x008000},
            {"clolive", 0x008080},
            {"clnavy", 0x800000},
            {"clpurple", 0x800080},
            {"clteal", 0x808000},
            {"clgray", 0x808080},
            {"clgrey", 0x808080},
            {"clsilver", 0xC0C0C0},
            {"clred", 0x0000FF},
            {"cllime", 0x00FF00},
            {"clyellow", 0x00FFFF},
            {"clblue", 0xFF0000},
            {"clfuchsia", 0xFF00FF},
            {"claqua", 0xFFFF00},
            {"clltgray", 0xC0C0C0},
            {"cldkgray", 0x808080},
            {"clwhite", 0xFFFFFF},
            {"clmoneygreen", 0xC0DCC0},
            {"clskyblue", 0xF0CAA6},
            {"clcream", 0xF0FBFF},
            {"clmedgray", 0xA4A0A0},
            {"clnone", 0x1FFFFFFF},
            {"cltransparent", 0x1FFFFFFF},
            {"cldefault", 0x20000000},
            {"clscrollbar", systemColor(0)},
            {"clbackground", systemColor(1)},
            {"clactivecaption", systemColor(2)},
            {"clinactivecaption", systemColor(3)},
            {"clmenu", systemColor(4)},
            {"clwindow", systemColor(5)},
            {"clwindowframe", systemColor(6)},
            {"clmenutext", systemColor(7)},
            {"clwindowtext", systemColor(8)},
            {"clcaptiontext", systemColor(9)},
            {"clhighlight", systemColor(13)},
            {"clhighlighttext", systemColor(14)},
            {"clbtnface", systemColor(15)},
            {"clbtnshadow", systemColor(16)},
            {"clgraytext", systemColor(17)},
            {"clbtntext", systemColor(18)},
            {"clbtnhighlight", systemColor(20)},
            {"clinfotext", systemColor(23)},
            {"clinfobk", systemColor(24)},
            // font styles and frame edges are flags of sets
            {"fsbold", 1},
            {"fsitalic", 2},
            {"fsunderline", 4},
            {"fsstrikeout", 8},
            {"ftleft", 1},
            {"ftright", 2},
            {"fttop", 4},
            {"ftbottom", 8},
            {"rfreplaceall", 1},
            {"rfignorecase", 2},
            {"mrnone", 0},
            {"mrok", 1},
            {"mrcancel", 2},
            {"mrabort", 3},
            {"mrretry", 4},
            {"mrignore", 5},
            {"mryes", 6},
            {"mrno", 7},
            {"maxint", 2147483647},
        };
        for (const auto& [name, value] : numbers)
            t.insert(QString::fromLatin1(name), value);
        // Both names map to an invalid QVariant, the script's empty value.
        t.insert(QStringLiteral("null"), QVariant());
        t.insert(QStringLiteral("unassigned"), QVariant());
        t.insert(QStringLiteral("pi"), M_PI);
        return t;
    }();
    return table;
}

// Enumeration values of the designer's properties, kept as their names:
// haRight, vaCenter, smMaxHeight, fsDot, csBar, dtDBData, bcCode128, ...
bool isEnumerationName(const QString& name)
{
    // Case-sensitive: after the lower-case prefix must come an upper-case letter, digit or
    // underscore. "haRight" matches, while "hardware" does not, because "r" follows "ha".
    static const QRegularExpression re(
        QStringLiteral("^(ha|va|sm|ba|cs|dt|bc|sk|gs|fs|ft|fk|po|ps|bs|dm|qr|ec)[A-Z0-9_]\\w*$"));
    return re.match(name).hasMatch();
}

} // namespace

bool designerConstant(const QString& name, QVariant* value)
{
    // The table wins first. "fsBold" gives 1 from the table, while "fsDot", which the table lacks,
    // falls through and is kept as the string "fsDot".
    const auto it = constants().constFind(name.toLower());
    if (it != constants().constEnd()) {
        *value = *it;
        return true;
    }
    if (isEnumerationName(name)) {
        *value = name;
        return true;
    }
    return false;
}

QVariant defaultValue(ValueType type)
{
    switch (type) {
    case ValueType::Integer:
        return qlonglong(0);
    case ValueType::Float:
        return 0.0;
    case ValueType::String:
        return QString();
    case ValueType::Boolean:
        return false;
    case ValueType::Date:
        // The date default is 1899-12-30 00:00, the zero point of Delphi's TDateTime.
        return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    case ValueType::Variant:
        return QVariant();
    }
    return {};
}

QVariant convertTo(const QVariant& v, ValueType type, const QLocale& locale)
{
    // An object reference is returned as it is, whatever type is asked for.
    if (isRef(v))
        return v;
    switch (type) {
    case ValueType::Variant:
        return v;
    case ValueType::Integer: {
        // Booleans become 0 or 1. Other non-integers are rounded with nearbyint, so under the
        // default rounding mode 2.5 gives 2 and 3.5 gives 4. When toInt64 reports failure, the
        // result is 0.
        if (v.typeId() == QMetaType::Bool)
            return qlonglong(v.toBool());
        if (isInteger(v))
            return v.toLongLong();
        qlonglong i = 0;
        return toInt64(std::nearbyint(toNumber(v)), &i) ? QVariant(i) : QVariant(qlonglong(0));
    }
    case ValueType::Float:
        return toNumber(v);
    case ValueType::String:
        return displayText(v, locale);
    case ValueType::Boolean:
        return toBool(v);
    case ValueType::Date:
        if (isDate(v))
            return v;
        // An invalid or null value gives the default date instead of a conversion attempt.
        if (!v.isValid() || v.isNull())
            return defaultValue(ValueType::Date);
        return toDateTime(v, locale);
    }
    return v;
}

QVariant attributeValue(const QString& text)
{
    // Booleans are checked first, case-insensitively, then whole numbers. "5" gives the integer 5,
    // and "TRUE" gives true.
    if (text.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const qlonglong i = text.toLongLong(&ok);
    if (ok)
        return i;
    QString d = text;
    d.replace(u',', u'.');
    const double f = d.toDouble(&ok);
    if (ok && !d.isEmpty() && (d[0].isDigit() || d[0] == u'-' || d[0] == u'.'))
        return f;
    return text;
}

qlonglong flagsOf(const QVariant& value)
{
    // A set list is or-ed element by element. [fsBold, fsUnderline], that is [1, 4], gives 5;
    // anything else goes through toLongLong.
    if (value.typeId() == QMetaType::QVariantList) {
        qlonglong flags = 0;
        for (const QVariant& v : value.toList())
            flags |= v.toLongLong();
        return flags;
    }
    return value.toLongLong();
}

QString attributeText(const QVariant& v)
{
    // Order matters: booleans become "True"/"False" before the numeric checks. Floats use 15
    // significant digits, so 0.1 is written "0.1". Invalid or null values give empty text.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (v.typeId() == QMetaType::QVariantList)
        return QString::number(flagsOf(v));
    if (isInteger(v))
        return QString::number(v.toLongLong());
    if (isNumeric(v))
        return QString::number(v.toDouble(), 'g', 15);
    if (!v.isValid() || v.isNull())
        return {};
    return v.toString();
}

} // namespace tlp::report::script
