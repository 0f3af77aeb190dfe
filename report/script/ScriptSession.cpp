/*
 * Runs a compiled script alongside one preparation pass. Each hook maps a template node to its
 * script id and fires the matching handler; pages and bands also have their objects' state saved
 * before and restored after. Every interpreter call goes through guarded, which turns a
 * ScriptFault into ScriptStopped carrying the note that the template prints without the script.
 * Global variables and script functions are offered to expressions only once startReport has run.
 */
#include "report/script/ScriptSession.h"

#include "report/script/ScriptMessages.h"

namespace tlp::report::script {

ScriptSession::ScriptSession(std::shared_ptr<const CompiledScript> script, ScriptHost& host,
                             const ScriptLimits& limits)
    : m_script(std::move(script)), m_host(host),
      m_model(*m_script, host,
              [this](const QString& what) {
                  // The routine and line are read when the model raises a note, so the note points
                  // at the statement running at that moment.
                  m_host.env().problem(scriptNote(m_interpreter.routineName(), m_interpreter.line(), what));
              }),
      m_interpreter(*m_script, m_model, host, limits)
{
}

ScriptSession::~ScriptSession() = default;

template <class F> void ScriptSession::guarded(F&& f)
{
    try {
        f();
    } catch (const ScriptFault& fault) {
        throw ScriptStopped{
            scriptOffNote(ScriptProblem{m_interpreter.routineName(), m_interpreter.line(), fault.what})};
    }
}

void ScriptSession::fire(int id, Event event)
{
    const int h = m_script->handler(id, event);
    // A negative handler index means the object has no handler for this event.
    if (h < 0)
        return;
    // The handler receives a reference to the object that fired it.
    guarded([&] { m_interpreter.callHandler(h, refValue(ObjRef::Object, id)); });
}

void ScriptSession::startReport()
{
    guarded([&] {
        m_interpreter.initGlobals();
        // Set after the globals are initialised and before the main block, so globals stay
        // readable from then on even if the main block stops.
        m_started = true;
        m_interpreter.runMain();
        if (m_script->startReportHandler() >= 0)
            m_interpreter.callHandler(m_script->startReportHandler(), refValue(ObjRef::Report));
    });
}

void ScriptSession::stopReport()
{
    if (m_script->stopReportHandler() >= 0)
        guarded([&] { m_interpreter.callHandler(m_script->stopReportHandler(), refValue(ObjRef::Report)); });
}

ScriptSession::Saved ScriptSession::save(int id) const
{
    Saved s;
    // Only nodes the script touches are kept; otherwise id stays -1, states stays empty and
    // restore does nothing.
    if (id < 0 || !m_script->touchesBand(id))
        return s;
    s.id = id;
    // The band and each child are copied, so a handler's changes last for one instance only.
    s.states.emplace_back(id, m_model.copyState(id));
    for (int child : m_script->childrenOf(id))
        s.states.emplace_back(child, m_model.copyState(child));
    return s;
}

void ScriptSession::restore(Saved& saved)
{
    for (auto& [id, state] : saved.states)
        m_model.putState(id, std::move(state));
    // Cleared, so a second restore of the same Saved does nothing.
    saved.states.clear();
}

void ScriptSession::pageStarting(const FrNode& page)
{
    const int id = m_script->idOf(&page);
    // Saved before OnBeforePrint, so the state restored after the page is the state from before
    // the handler ran.
    m_page = save(id);
    if (id >= 0)
        fire(id, Event::BeforePrint);
}

void ScriptSession::pageFinished(const FrNode& page)
{
    const int id = m_script->idOf(&page);
    if (id >= 0)
        fire(id, Event::AfterPrint);
    restore(m_page);
}

bool ScriptSession::buildPage(const FrNode& page)
{
    const int id = m_script->idOf(&page);
    // Returning false leaves the page to the engine.
    if (id < 0 || m_script->handler(id, Event::ManualBuild) < 0)
        return false;
    fire(id, Event::ManualBuild);
    return true;
}

void ScriptSession::bandStarting(const FrNode& band)
{
    const int id = m_script->idOf(&band);
    // An entry is pushed even for a band the script does not touch, so each bandFinished pops the
    // entry of its own bandStarting.
    m_bands.push_back(save(id));
    if (id >= 0 && !m_replaying)
        fire(id, Event::BeforePrint);
}

void ScriptSession::bandFinished(const FrNode& band, bool printed)
{
    const int id = m_script->idOf(&band);
    if (printed && id >= 0) {
        // Children fire before their band, and only those the script leaves visible. Nothing fires
        // for an unprinted band, but its state is restored either way.
        for (int child : m_script->childrenOf(id))
            if (m_model.isVisible(child))
                fire(child, Event::AfterPrint);
        fire(id, Event::AfterPrint);
    }
    // Guards against a bandFinished without a matching bandStarting.
    if (m_bands.empty())
        return;
    restore(m_bands.back());
    m_bands.pop_back();
}

void ScriptSession::objectStarting(const FrNode& object)
{
    if (m_replaying)
        return;
    const int id = m_script->idOf(&object);
    if (id >= 0)
        fire(id, Event::BeforePrint);
}

void ScriptSession::objectDataDone(const FrNode& object, QString* text)
{
    if (m_replaying)
        return;
    const int id = m_script->idOf(&object);
    // Without an OnAfterData handler no state is created for the object.
    if (id < 0 || m_script->handler(id, Event::AfterData) < 0)
        return;
    ObjectState& s = m_model.stateFor(id);
    // The evaluated text is placed where the handler can read it. Whatever the handler leaves
    // there then replaces *text; a handler that sets it to '' prints an empty text.
    s.shownText = *text;
    s.shownSet = true;
    fire(id, Event::AfterData);
    if (const ObjectState* after = m_model.state(id); after && after->shownSet)
        *text = after->shownText;
}

const ObjectState* ScriptSession::state(const FrNode& object) const
{
    const int id = m_script->idOf(&object);
    return id >= 0 ? m_model.state(id) : nullptr;
}

bool ScriptSession::isVisible(const FrNode& node) const
{
    const int id = m_script->idOf(&node);
    // A node outside the script falls back to its Visible property, true when that is not set.
    return id >= 0 ? m_model.isVisible(id) : node.boolean(u"Visible", true);
}

bool ScriptSession::variable(const QString& name, QVariant* value)
{
    // Looks first in the script's globals, then in the variables the script set, then for a
    // parameterless call of a function with that name.
    if (m_started && m_interpreter.global(name, value))
        return true;
    if (m_model.scriptVariable(name, value))
        return true;
    // A function without arguments named like a variable: [TotalInWords]
    const int r = m_started ? m_script->program().findRoutine(name) : -1;
    // Procedures are not offered as values, and nothing is offered before startReport.
    if (r < 0 || !m_script->program().routines[size_t(r)]->isFunction)
        return false;
    *value = callFunction(r, {});
    return true;
}

int ScriptSession::functionId(const QString& name) const
{
    return m_script->program().findRoutine(name);
}

QVariant ScriptSession::callFunction(int id, std::span<const QVariant> args)
{
    QVariant result;
    guarded([&] { result = m_interpreter.call(id, args); });
    return result;
}

} // namespace tlp::report::script
