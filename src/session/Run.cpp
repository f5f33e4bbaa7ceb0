/*
 * Holds the state of the one long run allowed at a time. Scope starts a run on construction and
 * resets it on destruction. stop sets a flag that the model reads through poll or through the
 * RunControl from control(). report throttles progress signals to the front end. The signals
 * runningChanged and stopRequestedChanged fire only when their state actually changes.
 */
#include "session/Run.h"

#include "draws/Error.h"
#include "language/MessageTable.h"

void Run::stop()
{
    // Nothing is signalled while idle, and a stop already pending is not signalled again.
    if (!m_running || m_stop)
        return;
    m_stop = true;
    emit stopRequestedChanged(true);
}

bool Run::poll(const std::function<void()>& beforeTurn)
{
    // The front end gets its turn only after at least 25 ms since the last one; m_turn is started
    // by Scope.
    if (m_betweenSteps && m_turn.elapsed() >= 25) {
        if (beforeTurn)
            beforeTurn();
        m_betweenSteps();
        m_turn.restart();
    }
    return m_stop;
}

void Run::report(double done, const QString& phase, bool force)
{
    // done is always updated so done() stays current, while the phase text changes only when the
    // signal is emitted.
    m_done = done;
    if (!force && m_shown.isValid() && m_shown.elapsed() < 100)
        return;
    m_phase = phase;
    m_shown.start();
    emit progress(done, phase);
}

RunControl Run::control()
{
    RunControl c;
    // The lambdas capture this, so the RunControl must not outlive its Run.
    c.stopRequested = [this] { return poll(); };
    c.progress = [this](double done, const QString& phase) { report(done, phase); };
    return c;
}

Run::Scope::Scope(Run& run, Work work)
    : m_run(run)
{
    // One run at a time: a second one would share the first one's stop token.
    if (m_run.m_running)
        throw Error(say(Msg::AlreadyRunning));
    m_run.m_running = true;
    m_run.m_work = work;
    m_run.m_stop = false;
    m_run.m_done = 0;
    m_run.m_phase.clear();
    // An invalid timer makes the first report of a run emit at once.
    m_run.m_shown.invalidate();
    m_run.m_turn.start();
    emit m_run.runningChanged(true);
}

Run::Scope::~Scope()
{
    m_run.m_running = false;
    m_run.m_work = Work::None;
    // stopRequestedChanged(false) is emitted only when a stop was pending, matching the true sent
    // earlier by stop().
    const bool wasStopped = m_run.m_stop;
    m_run.m_stop = false;
    if (wasStopped)
        emit m_run.stopRequestedChanged(false);
    emit m_run.runningChanged(false);
}
