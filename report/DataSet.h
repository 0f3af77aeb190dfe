#pragma once
// What the engine sees of data: named data sets with a cursor it moves from
// the first row, row by row. Moving the cursor lets the host run its own
// after-scroll work (master-detail data loads that way).

#include <QString>
#include <QStringList>
#include <QVariant>

namespace tlp::report {

class ReportDataSet
{
public:
    virtual ~ReportDataSet() = default;

    virtual QString userName() const = 0;     // the name templates use, e.g. "Einzelartikel"
    virtual QStringList fieldNames() const = 0; // as templates see them (aliases applied)
    virtual bool hasField(const QString& name) const;  // case-insensitive
    virtual QVariant value(const QString& field) const = 0; // current row; case-insensitive

    // Field access by position in fieldNames(); the engine resolves names
    // once and then reads by index. -1 when there is no such field.
    virtual int fieldIndex(const QString& name) const;
    virtual QVariant valueAt(int index) const;

    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    virtual int recordCount() const { return -1; }  // -1: unknown
};

} // namespace tlp::report
