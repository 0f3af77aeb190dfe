#pragma once
// Offers another data set's fields under aliases. Entries are
// "FieldName=Alias" (an entry without "=" keeps the name); entries whose
// field name starts with "-" are left out. With an alias list only the
// aliased fields are offered; without one, all fields under their names.

#include "report/DataSet.h"

#include <QList>

namespace tlp::report {

class AliasDataSet : public ReportDataSet
{
public:
    AliasDataSet(ReportDataSet* inner, const QStringList& aliases, const QString& userName = {});

    QString userName() const override { return m_userName; }
    QStringList fieldNames() const override { return m_names; }
    QVariant value(const QString& field) const override { return valueAt(fieldIndex(field)); }
    int fieldIndex(const QString& name) const override;
    QVariant valueAt(int index) const override;

    void first() override { m_inner->first(); }
    void next() override { m_inner->next(); }
    bool eof() const override { return m_inner->eof(); }
    int recordCount() const override { return m_inner->recordCount(); }

    ReportDataSet* inner() const { return m_inner; }

private:
    ReportDataSet* m_inner;
    QString m_userName;
    QStringList m_names;     // as templates see them
    QList<int> m_innerIndex; // position in the inner set, -1 when it lacks the field
};

} // namespace tlp::report
