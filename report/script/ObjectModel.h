#pragma once
// The template's objects as a script sees them: every object and band by
// its name with Text, Lines, Visible, geometry, Font, Frame, Color and the
// rest of its attributes, pictures loaded from files inside the allowed
// folders, the report (Variables, FindObject), the engine (ShowBand,
// FreeSpace, CurY, ...) and the program's data sets. An adapter over the
// template being prepared: changes are kept as ObjectState per object and
// never touch the template.

#include "report/script/CompiledScript.h"
#include "report/script/ScriptHost.h"
#include "report/script/ScriptValues.h"

#include <functional>
#include <span>

namespace tlp::report::script {

// Something a script asked of an object that the engine does not support;
// the interpreter adds the routine and the line.
struct ScriptFault
{
    QString what;
};

class ObjectModel
{
  public:
    // note receives notes about single statements (a picture refused, a
    // query not opened); the session adds where they come from.
    ObjectModel(const CompiledScript& script, ScriptHost& host, std::function<void(const QString&)> note);

    // Whether a member of an object of that class is known, for the checks
    // before a script runs.
    static bool knowsMember(ObjectClass cls, const FrNode& node, const QString& name);
    static bool knowsReportMember(const QString& name);
    static bool knowsEngineMember(const QString& name);
    static bool knowsDataSetMember(const QString& name);

    // The state of an object; null while the script has not changed it.
    const ObjectState* state(int id) const { return m_states[size_t(id)].get(); }
    // The state to change, made from the template on first use.
    ObjectState& stateFor(int id);
    // Replaces the states of the given objects (saved before a band printed).
    std::unique_ptr<ObjectState> takeState(int id) { return std::move(m_states[size_t(id)]); }
    void putState(int id, std::unique_ptr<ObjectState> state) { m_states[size_t(id)] = std::move(state); }
    std::unique_ptr<ObjectState> copyState(int id) const;
    bool isVisible(int id) const;

    // Report variables set by the script (Set, Report.Variables[...]).
    bool scriptVariable(const QString& name, QVariant* value);
    void setScriptVariable(const QString& name, const QVariant& value);
    QVariant reportVariable(const QString& name);

    QVariant get(const ObjRef& ref, const QString& name);
    void set(const ObjRef& ref, const QString& name, const QVariant& value);
    QVariant call(const ObjRef& ref, const QString& name, std::span<const QVariant> args);
    QVariant index(const ObjRef& ref, std::span<const QVariant> args);
    void setIndex(const ObjRef& ref, std::span<const QVariant> args, const QVariant& value);
    // Whether the object has the member (names inside "with").
    bool hasMember(const ObjRef& ref, const QString& name) const;

    // Loads a picture file into the object when it lies inside the allowed
    // folders; else a note, and the picture stays as it was.
    void loadPicture(int id, const QString& path);

  private:
    [[noreturn]] void unsupported(const ObjRef& ref, const QString& name) const;
    QString describe(const ObjRef& ref) const;
    QString attribute(int id, const QString& name) const;
    void setAttribute(int id, const QString& name, const QString& value);
    QString fontAttribute(int id, const QString& name) const;
    QString memoText(int id) const;
    void setMemoText(int id, const QString& text);
    QRectF rectOf(int id) const;
    void setGeometry(int id, const QString& name, double px);
    ReportDataSet* dataSet(int index) const;
    int dataSetIndex(ReportDataSet* dataSet);
    void queryRefused(const ObjRef& query);
    QVariant pathGet(int id, const QString& path);
    void pathSet(int id, const QString& path, const QVariant& value);
    int pathId(const QString& path);

    const CompiledScript& m_script;
    ScriptHost& m_host;
    std::function<void(const QString&)> m_note;
    std::vector<std::unique_ptr<ObjectState>> m_states;
    QHash<QString, QVariant> m_variables; // lower-case name -> value
    QHash<QString, std::shared_ptr<Expression>> m_variableExpressions;
    bool m_evaluatingVariable = false;      // a variable naming itself
    std::vector<ReportDataSet*> m_dataSets; // ObjRef::DataSet indexes
    QStringList m_paths;                    // ObjRef::Path ids
    QSet<int> m_refusedQueries;
    int m_seriesCount = 0;
};

} // namespace tlp::report::script
