#pragma once
// Loading templates and preparing them over data sets.

#include "report/DataSet.h"
#include "report/FrNode.h"
#include "report/Prepared.h"
#include "report/script/ScriptLimits.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace tlp::report {

// A data set a template names: the host's component name and the name
// expressions use.
struct TemplateDataSet
{
    QString dataSet;
    QString dataSetName;
};

// A report variable of the template. Its value is an expression; a name
// starting with a space is a category heading, not a variable.
struct TemplateVariable
{
    QString name;
    QString value;
    bool isCategory() const { return name.startsWith(u' '); }
};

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

    // The tree as read; saving writes this one.
    FrNode* root() { return m_root.get(); }
    const FrNode* root() const { return m_root.get(); }
    // The tree to print: the same as root(), or for a template that inherits
    // from a parent template the parent's tree with this one's changes.
    const FrNode* reportRoot() const { return m_merged ? m_merged.get() : m_root.get(); }
    QString fileName() const { return m_fileName; }

    // Data sets and variables as the file lists them (elements, PropData or
    // attributes on the root), after inheritance.
    const QList<TemplateDataSet>& dataSets() const { return m_dataSets; }
    const QList<TemplateVariable>& variables() const { return m_variables; }
    // Things the reader tolerated (text cut after the root, ...).
    const QStringList& warnings() const { return m_warnings; }
    // Set when the template inherits from a parent it does not name and
    // prints with its own elements only.
    const QString& inheritanceNote() const { return m_inheritanceNote; }

    // An empty template as the designer makes one (A4, 10 mm margins).
    static std::shared_ptr<Template> createEmpty();

    // Code page for texts that are not valid UTF-8 (the file does not say);
    // 0, the default, follows the process's ANSI code page.
    static void setAnsiCodePage(int codePage);
    static int ansiCodePage();

private:
    std::unique_ptr<FrNode> m_root;
    std::unique_ptr<FrNode> m_merged;
    QString m_fileName;
    QByteArray m_prolog;   // everything before the root's start tag
    QByteArray m_trailer;  // everything after the root's end tag
    QList<TemplateDataSet> m_dataSets;
    QList<TemplateVariable> m_variables;
    QStringList m_warnings;
    QString m_inheritanceNote;
    friend class TemplateReader;
    friend class TemplateWriter;
};

struct PrepareContext
{
    QList<ReportDataSet*> dataSets;   // only the switched-on sets
    // Values of variables the template does not define (e.g. "AnzahlKisten").
    std::function<QVariant(const QString& name)> getValue;
    // Called now and then with the pages so far; returning false cancels.
    std::function<bool(int pagesSoFar)> progress;
    // Number and date formats of the texts ([Date], FormatFloat, DisplayFormat).
    QLocale locale = QLocale(QLocale::German, QLocale::Germany);
    // The progress callback runs after this many data rows.
    int progressEveryRows = 200;
    // Fixed "now" for Date/Time (tests); invalid means the clock.
    QDateTime now;
    // When set, each page is handed over here, in order, as soon as nothing
    // can change it any more, instead of being kept in the prepared report:
    // memory stays flat however many pages the report has. A page from the
    // first of two passes (for the total page count) is never handed over.
    std::function<void(PreparedPage&& page)> pageDone;
    // With pageDone: a report with a script hands its pages over as they
    // are made too. Should the script stop, this runs first (the pages
    // handed over so far no longer count) and the report is handed over
    // again, prepared without the script. Unset, such a report keeps its
    // pages until the script has run to its end.
    std::function<void()> pagesWithdrawn;
    // Folders besides the template's own from which the template's script
    // and its pictures may read files (the installation's form folder).
    QStringList pictureFolders;
    // Bounds of the template's script per run.
    script::ScriptLimits scriptLimits;
    // False: the template's script does not run (the report prints as if
    // it had none).
    bool runScripts = true;
    // Label positions left empty at the start of the first sheet (a sheet
    // already partly used), in the sheet's fill order. Never more than the
    // first sheet holds: a larger count starts at its first position.
    int skipLabels = 0;
};

// Prepares the report. On failure returns an empty report and sets *error;
// pages already handed to context.pageDone stay handed over.
PreparedReport prepareReport(const std::shared_ptr<const Template>& tmpl, const PrepareContext& context,
                             QString* error);

} // namespace tlp::report
