/*
 * Gives a prepared item's attributes with its overrides layered over the template object: an
 * override wins, then the object's attribute, then the default. Overridden numbers and flags are
 * parsed by the same rules as FrNode's. memoLayoutText normalises a memo's line breaks before
 * layout.
 */
#include "report/Prepared.h"

#include <cmath>

namespace tlp::report {

QString PreparedItem::attr(QStringView name, const QString& defaultValue) const
{
    // With no overrides there is no key to look up, so a QString is not built for every lookup.
    if (overrides.isEmpty())
        return object ? object->attr(name, defaultValue) : defaultValue;
    const auto it = overrides.constFind(name.toString());
    if (it != overrides.constEnd())
        return it.value();
    return object ? object->attr(name, defaultValue) : defaultValue;
}

double PreparedItem::number(QStringView name, double defaultValue) const
{
    if (overrides.isEmpty())
        return object ? object->number(name, defaultValue) : defaultValue;
    const auto it = overrides.constFind(name.toString());
    if (it == overrides.constEnd())
        return object ? object->number(name, defaultValue) : defaultValue;
    // Same rule as FrNode::number: an override "1,5" reads 1.5, and "inf" reads as the default.
    QString v = it.value().trimmed();
    v.replace(u',', u'.');
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && std::isfinite(d) ? d : defaultValue;
}

bool PreparedItem::boolean(QStringView name, bool defaultValue) const
{
    if (overrides.isEmpty())
        return object ? object->boolean(name, defaultValue) : defaultValue;
    const auto it = overrides.constFind(name.toString());
    if (it == overrides.constEnd())
        return object ? object->boolean(name, defaultValue) : defaultValue;
    const QString v = it.value().trimmed();
    if (v.compare(u"true", Qt::CaseInsensitive) == 0 || v == u"1")
        return true;
    if (v.compare(u"false", Qt::CaseInsensitive) == 0 || v == u"0")
        return false;
    return defaultValue;
}

QString memoLayoutText(QString text)
{
    if (text.contains(u'\r')) {
        // "\r\n" is replaced first so that each pair becomes one break; "a\r\nb\r" becomes
        // "a\nb\n".
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
    }
    // Only one final break goes: "a\nb\n" gives "a\nb", and "a\n\n" gives "a\n".
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

} // namespace tlp::report
