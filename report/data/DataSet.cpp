/*
 * Default field lookups built on fieldNames() and value(). Names match without regard to case, and
 * the first match wins.
 */
#include "report/DataSet.h"

namespace tlp::report {

bool ReportDataSet::hasField(const QString& name) const
{
    return fieldIndex(name) >= 0;
}

int ReportDataSet::fieldIndex(const QString& name) const
{
    const QStringList names = fieldNames();
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant ReportDataSet::valueAt(int index) const
{
    const QStringList names = fieldNames();
    // Any index outside 0..size-1, including the -1 from a failed lookup, gives an empty QVariant.
    return index >= 0 && index < names.size() ? value(names[index]) : QVariant();
}

} // namespace tlp::report
