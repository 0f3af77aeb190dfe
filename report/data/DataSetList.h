#pragma once
// The program's report data sets with their availability switches. The
// engine is handed only the switched-on ones.

#include "report/DataSet.h"

#include <QList>

namespace tlp::report {

class DataSetList
{
public:
    void add(ReportDataSet* dataSet, bool enabled = false);
    // By user name, without regard to case; false when there is none.
    bool setEnabled(const QString& userName, bool enabled);
    void disableAll();
    bool isEnabled(const QString& userName) const;
    QList<ReportDataSet*> enabledSets() const;
    ReportDataSet* find(const QString& userName) const;

private:
    struct Entry
    {
        ReportDataSet* dataSet;
        bool enabled;
    };
    QList<Entry> m_entries;
};

} // namespace tlp::report
