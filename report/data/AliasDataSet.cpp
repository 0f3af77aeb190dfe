/*
 * Presents another data set's fields under other names and in a chosen order: each entry
 * "field=alias" or "field" maps a shown position to the inner set's field index, names are looked
 * up ignoring case, and values are read through the mapped index. With no entries, every inner
 * field is shown under its own name.
 */
#include "report/data/AliasDataSet.h"

namespace tlp::report {

AliasDataSet::AliasDataSet(ReportDataSet* inner, const QStringList& aliases, const QString& userName)
    : m_inner(inner), m_userName(userName.isEmpty() ? inner->userName() : userName)
{
    if (aliases.isEmpty()) {
        m_names = inner->fieldNames();
        for (int i = 0; i < m_names.size(); ++i)
            m_innerIndex.append(i);
        return;
    }
    for (const QString& entry : aliases) {
        const qsizetype eq = entry.indexOf(u'=');
        const QString field = (eq < 0 ? entry : entry.left(eq)).trimmed();
        const QString alias = (eq < 0 ? field : entry.mid(eq + 1)).trimmed();
        // Entries with an empty field or a leading '-' are skipped and take no position.
        if (field.isEmpty() || field.startsWith(u'-'))
            continue;
        m_names.append(alias.isEmpty() ? field : alias);
        m_innerIndex.append(inner->fieldIndex(field));
    }
}

int AliasDataSet::fieldIndex(const QString& name) const
{
    for (int i = 0; i < m_names.size(); ++i)
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant AliasDataSet::valueAt(int index) const
{
    if (index < 0 || index >= m_innerIndex.size())
        return {};
    return m_inner->valueAt(m_innerIndex[index]);
}

} // namespace tlp::report
