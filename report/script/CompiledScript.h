#pragma once
// A template's script made ready once per report run: parsed, its names
// bound to the template's objects, data sets and variables, its event
// handlers found, and checked that everything it can reach is supported.
// The passes of a run share it; each runs it in its own ScriptSession.

#include "report/script/ScriptAst.h"
#include "report/script/ScriptParser.h"

#include <QHash>
#include <QStringList>
#include <memory>

namespace tlp::report {
class Template;
class FrNode;
} // namespace tlp::report

namespace tlp::report::script {

// What a named template object is to a script.
enum class ObjectClass { Other, Memo, Barcode, Picture, Chart, Band, Page, Dialog, Query, CrossTab };

// Events the engine fires, in the order it prepares things.
enum class Event { BeforePrint, AfterPrint, AfterData, ManualBuild, Count };

class CompiledScript
{
  public:
    // The template's script ready to run. Null when there is nothing to run
    // (no script, "begin end." without handlers, another script language);
    // also null, with the note in *offNote, when the script cannot run (it
    // does not parse, or what it can reach is not supported): the report
    // then prints without it. Further notes (events passed over) go to *notes.
    static std::shared_ptr<const CompiledScript>
    compile(const Template& tmpl, const QStringList& dataSetNames, QString* offNote, QStringList* notes);
    ~CompiledScript();

    const Program& program() const { return *m_program; }

    // Named template objects by id.
    int objectCount() const { return int(m_objects.size()); }
    const FrNode& object(int id) const { return *m_objects[size_t(id)].node; }
    ObjectClass objectClass(int id) const { return m_objects[size_t(id)].cls; }
    QString objectName(int id) const;
    int findObject(const QString& name) const { return m_byName.value(name.toLower(), -1); }
    int idOf(const FrNode* node) const { return m_byNode.value(node, -1); }
    // The objects directly inside a band or page (bands excluded).
    const std::vector<int>& childrenOf(int id) const { return m_objects[size_t(id)].children; }
    // Routine index of the object's handler of the event; -1 when none.
    int handler(int id, Event event) const { return m_objects[size_t(id)].handlers[size_t(event)]; }
    // Whether printing the band or page needs the script: it or one of its
    // objects has a handler, or the script names one of them.
    bool touchesBand(int id) const { return m_objects[size_t(id)].touched; }

    int startReportHandler() const { return m_startReport; }
    int stopReportHandler() const { return m_stopReport; }
    // Data sets the script names, in the order of ObjRef::DataSet indexes.
    const QStringList& dataSetNames() const { return m_dataSetNames; }
    // Slot types of globals and of each routine's frame (main block last).
    const std::vector<ValueType>& globalTypes() const { return m_globalTypes; }

  private:
    friend class Linker;
    struct ObjectEntry
    {
        const FrNode* node = nullptr;
        ObjectClass cls = ObjectClass::Other;
        std::vector<int> children;
        int handlers[size_t(Event::Count)] = {-1, -1, -1, -1};
        bool named = false; // the script names it
        bool touched = false;
    };
    CompiledScript() = default;
    void collectObjects(const FrNode& node, ObjectClass inherited, int parent);

    std::unique_ptr<Program> m_program;
    std::vector<ObjectEntry> m_objects;
    QHash<QString, int> m_byName; // lower-case name -> id
    QHash<const FrNode*, int> m_byNode;
    QStringList m_dataSetNames;
    std::vector<ValueType> m_globalTypes;
    int m_startReport = -1;
    int m_stopReport = -1;
};

} // namespace tlp::report::script
