#pragma once
// Synthetic data for a template: one in-memory data set per data set the
// template names (its list, the bands' and objects' DataSet/DataSetName, the
// DS."Field" references of its texts and expressions), each with three rows
// of plausible values chosen from the field names and from the bar codes
// that print them.

#include "report/data/TableDataSet.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace tlp::report {
class Template;
class FrNode;
}

namespace tlp::report::test {

// A bar code whose content is one field, or a fixed text.
struct BarcodeContent
{
    QString object;     // the object's name
    QString barType;    // bcCode128, bcCodeQR, ...
    QString dataSet;    // user name; empty for fixed texts
    QString field;
    QString variable;   // a report variable the host sets: <name>
    QString fixedText;  // static content (HexData or Text) when no field or expression
};

class SampleData
{
public:
    static constexpr int kRows = 3;

    explicit SampleData(const Template& tmpl);

    // The data sets, ready to be handed to a report.
    const std::vector<std::unique_ptr<TableDataSet>>& dataSets() const { return m_sets; }
    // Fields per data set (user name -> field names) as collected.
    const QMap<QString, QStringList>& fields() const { return m_fields; }
    // The value of a field in a row (0-based), as the data sets hold it.
    QVariant value(const QString& dataSet, const QString& field, int row) const;
    // The value the host gives a report variable that has none in the template.
    QVariant variableValue(const QString& name) const;
    // Bar codes whose content is a plain field or variable reference or a fixed text.
    const QList<BarcodeContent>& barcodes() const { return m_barcodes; }

    // The value a field of that name gets in a row; barType is the bar code
    // that prints it, if any.
    static QVariant valueFor(const QString& field, const QString& barType, bool picture, int row);

private:
    QString userNameFor(const QString& name) const;
    QString addDataSet(const QString& name);
    void addField(const QString& dataSet, const QString& field);
    void collect(const FrNode& node);
    QString dataSetOf(const FrNode& node) const;

    QMap<QString, QString> m_componentToUser;   // lower-case host component name -> user name
    QMap<QString, QStringList> m_fields;
    QMap<QString, QString> m_barTypeOfField;    // "ds\nfield" lower-case -> bar type
    QMap<QString, QString> m_barTypeOfVariable; // lower-case name -> bar type
    QStringList m_pictureFields;                // "ds\nfield" lower-case
    QList<BarcodeContent> m_barcodes;
    std::vector<std::unique_ptr<TableDataSet>> m_sets;
};

} // namespace tlp::report::test
