#pragma once
// The data the template can use: the switched-on data sets with their
// fields, the program's report variables and the template's own, and the
// system variables. Entries are dragged onto the page.

#include <QStringList>
#include <QTreeWidget>

namespace tlp::report {
class ReportDataSet;
}

namespace tlp::designer {

struct DataSetInfo
{
    QString name;
    QStringList fields;
};

class DataTree : public QTreeWidget
{
    Q_OBJECT
  public:
    explicit DataTree(QWidget* parent = nullptr);

    void setData(const QList<DataSetInfo>& dataSets, const QStringList& variables);
    QList<DataSetInfo> dataSets() const { return m_dataSets; }
    QStringList variables() const { return m_variables; }
    // The item of a field ("Einzelartikel", "SerienNr") or of a variable (empty data set).
    QTreeWidgetItem* findEntry(const QString& dataSet, const QString& name) const;
    // The drag payload of an entry (also what a test drops).
    QMimeData* payloadFor(QTreeWidgetItem* item) const;

    // The variables the program answers for every template.
    static QStringList programVariables();
    static QStringList systemVariables();

  protected:
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    QStringList mimeTypes() const override;

  private:
    QList<DataSetInfo> m_dataSets;
    QStringList m_variables;
};

} // namespace tlp::designer
