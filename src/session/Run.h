#pragma once

#include "draws/RunControl.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>

// The one run of long work the program allows at a time (generator, analyses, tip search, update):
// its stop token, its progress and phase text, and the front end's turn between steps. A front end
// shows the busy state from runningChanged and stops whatever runs through stop().
class Run : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // What runs; a front end may offer other stop controls for other work.
    enum class Work
    {
        None,
        Generator,
        Backtest,
        Similarity,
        Update,
        TipSearch,
        RuleAudit,
        Wheel
    };

    bool isRunning() const { return m_running; }
    Work work() const { return m_work; }
    // Asks the run going on to end; the model sees it at its next poll. Nothing happens while idle.
    void stop();
    bool stopRequested() const { return m_stop; }
    double done() const { return m_done; }
    QString phase() const { return m_phase; }

    // The window handles its input here, about every 25 ms of a run on its thread; the command line
    // leaves it empty.
    void setBetweenSteps(std::function<void()> turn) { m_betweenSteps = std::move(turn); }
    // A work-specific stop hook that lets the interface breathe: true when the run should end. The
    // front end gets its turn at most every 25 ms; beforeTurn runs just before it.
    bool poll(const std::function<void()>& beforeTurn = {});
    // The progress the model reports; a phase text arrives at most every 100 ms unless forced.
    void report(double done, const QString& phase, bool force = false);
    // What model work takes: stop and progress of this run.
    RunControl control();

    // The time a run lasts: begins on construction, ends with the scope whatever way it ends.
    class Scope
    {
    public:
        Scope(Run& run, Work work);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Run& m_run;
    };

signals:
    void runningChanged(bool running);
    void progress(double done, const QString& phase);
    void stopRequestedChanged(bool requested);

private:
    bool m_running = false;
    Work m_work = Work::None;
    bool m_stop = false;
    double m_done = 0;
    QString m_phase;
    std::function<void()> m_betweenSteps;
    QElapsedTimer m_turn;
    QElapsedTimer m_shown;
};
