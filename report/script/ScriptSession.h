#pragma once
// One run of a template's script over one preparation pass. The preparer
// tells it where it is (report, page, band and object starting and
// finishing); it fires the template's event handlers there, and keeps the
// state the handlers give objects. A band's objects get their state back
// after each band instance, as the engine does with their data.
//
// A handler that passes a bound or asks for something unsupported throws
// ScriptStopped out of these calls; the preparation is then abandoned and
// run again without the script.

#include "report/script/Interpreter.h"
#include "report/script/ObjectModel.h"

#include <memory>

namespace tlp::report::script {

class ScriptSession
{
  public:
    ScriptSession(std::shared_ptr<const CompiledScript> script, ScriptHost& host,
                  const ScriptLimits& limits = ScriptLimits());
    ~ScriptSession();

    // Global variables, the main block, then OnStartReport.
    void startReport();
    void stopReport();

    // A page starts: OnBeforePrint of the page. Its objects' state comes
    // back when it is finished (after OnAfterPrint).
    void pageStarting(const FrNode& page);
    void pageFinished(const FrNode& page);
    // A page the script builds itself (OnManualBuild); false when it has no
    // such handler and the engine builds it.
    bool buildPage(const FrNode& page);

    // A band instance starts: the state of the band and its objects is kept,
    // then OnBeforePrint runs. bandFinished runs the OnAfterPrint handlers
    // (when printed) and gives the kept state back. Always in pairs.
    void bandStarting(const FrNode& band);
    void bandFinished(const FrNode& band, bool printed);

    // An object is about to be evaluated: OnBeforePrint.
    void objectStarting(const FrNode& object);
    // Its text is evaluated: OnAfterData may read and change it.
    void objectDataDone(const FrNode& object, QString* text);
    // What the script changed on an object, null when nothing.
    const ObjectState* state(const FrNode& object) const;
    bool isVisible(const FrNode& node) const;

    // While a band is placed again (after a page break) no events fire.
    void setReplaying(bool replaying) { m_replaying = replaying; }

    // For the template's expressions: the script's global variables and the
    // variables it set, and its functions.
    bool variable(const QString& name, QVariant* value);
    int functionId(const QString& name) const;
    QVariant callFunction(int id, std::span<const QVariant> args);

  private:
    struct Saved
    {
        int id = -1; // -1: nothing kept (the band does not concern the script)
        std::vector<std::pair<int, std::unique_ptr<ObjectState>>> states;
    };
    Saved save(int id) const;
    void restore(Saved& saved);
    void fire(int id, Event event);
    template <class F> void guarded(F&& f);

    std::shared_ptr<const CompiledScript> m_script;
    ScriptHost& m_host;
    ObjectModel m_model;
    Interpreter m_interpreter;
    std::vector<Saved> m_bands; // bands being printed, innermost last
    Saved m_page;
    bool m_replaying = false;
    bool m_started = false;
};

} // namespace tlp::report::script
