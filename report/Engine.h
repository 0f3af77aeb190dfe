#pragma once
// Loading templates and preparing them over data sets.

#include "report/DataSet.h"
#include "report/FrNode.h"
#include "report/Prepared.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace tlp::report {

class Template
{
public:
    // Reads a template file; on failure returns null and sets *error to a
    // message naming the file and the place.
    static std::shared_ptr<Template> load(const QString& path, QString* error);
    static std::shared_ptr<Template> fromBytes(const QByteArray& bytes, const QString& nameForMessages,
                                               QString* error);
    bool save(const QString& path, QString* error) const;
    QByteArray toBytes() const;

    FrNode* root() { return m_root.get(); }
    const FrNode* root() const { return m_root.get(); }
    QString fileName() const { return m_fileName; }

private:
    std::unique_ptr<FrNode> m_root;
    QString m_fileName;
    friend class TemplateReader;
};

struct PrepareContext
{
    QList<ReportDataSet*> dataSets;   // only the switched-on sets
    // Values of variables the template does not define (e.g. "AnzahlKisten").
    std::function<QVariant(const QString& name)> getValue;
    // Called now and then with the pages so far; returning false cancels.
    std::function<bool(int pagesSoFar)> progress;
};

// Prepares the report. On failure returns an empty report and sets *error.
PreparedReport prepareReport(const std::shared_ptr<const Template>& tmpl, const PrepareContext& context,
                             QString* error);

} // namespace tlp::report
