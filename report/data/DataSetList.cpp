/*
 * Keeps data sets in the order they were added, each with an on/off flag. User names match without
 * regard to case, and enabledSets() returns the switched-on sets in that order.
 */
#include "report/data/DataSetList.h"

namespace tlp::report {

void DataSetList::add(ReportDataSet* dataSet, bool enabled)
{
    m_entries.append({dataSet, enabled});
}

bool DataSetList::setEnabled(const QString& userName, bool enabled)
{
    bool found = false;
    // The loop does not stop at the first match, so every entry with that name in any case is
    // switched.
    for (Entry& e : m_entries)
        if (e.dataSet->userName().compare(userName, Qt::CaseInsensitive) == 0) {
            e.enabled = enabled;
            found = true;
        }
    return found;
}

void DataSetList::disableAll()
{
    for (Entry& e : m_entries)
        e.enabled = false;
}

bool DataSetList::isEnabled(const QString& userName) const
{
    for (const Entry& e : m_entries)
        if (e.enabled && e.dataSet->userName().compare(userName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QList<ReportDataSet*> DataSetList::enabledSets() const
{
    QList<ReportDataSet*> out;
    for (const Entry& e : m_entries)
        if (e.enabled)
            out.append(e.dataSet);
    return out;
}

ReportDataSet* DataSetList::find(const QString& userName) const
{
    // Returns the first entry with that name whether it is switched on or not; nullptr when there
    // is none.
    for (const Entry& e : m_entries)
        if (e.dataSet->userName().compare(userName, Qt::CaseInsensitive) == 0)
            return e.dataSet;
    return nullptr;
}

} // namespace tlp::report
