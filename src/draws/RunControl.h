#pragma once

#include <QString>
#include <functional>

// How long work in the model is watched and stopped. Every front end drives every long operation
// through this one shape: the window's run object fills it, the command line leaves it empty.
struct RunControl
{
    // Polled between steps; true ends the work early and keeps what it had found so far.
    std::function<bool()> stopRequested;
    // After a step: the share done (0..1) and what is being done, in the program's words.
    std::function<void(double done, const QString& phase)> progress;

    bool stopped() const { return stopRequested && stopRequested(); }
    void report(double done, const QString& phase = {}) const
    {
        if (progress)
            progress(done, phase);
    }
};
