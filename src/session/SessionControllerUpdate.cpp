// The update talks to a server: it is built with the network units, so that a program that links only
// the core (the command line's short commands) loads no network library.
#include "session/CsvUpdate.h"
#include "session/DrawUpdate.h"
#include "session/SessionController.h"

#include <QScopeGuard>

DrawUpdate::Outcome SessionController::update()
{
    if (isBusy())
        return {};
    DrawUpdate::Hooks hooks;
    hooks.progress = [this](const QString& text) { emit updateProgress(text); };
    hooks.note = [this](const QString& text) { setStatus(text); };
    hooks.received = [this] {
        emit drawChanged();
        emit sheetChanged();
    };
    hooks.betweenRequests = [this] { m_run.poll(); };
    // Checks the server address and the proxy port before the run begins.
    DrawUpdate update(m_session, hooks);
    Run::Scope running(m_run, Run::Work::Update);
    m_stopUpdate = [&update] { update.stop(); };
    const auto repaint = qScopeGuard([this] {
        m_stopUpdate = nullptr;
        afterDrawMove();
    });
    return update.run();
}

DrawImport::MergeResult SessionController::updateFromCsv()
{
    if (isBusy())
        return {};
    Run::Scope running(m_run, Run::Work::Update);
    emit updateProgress(DrawUpdate::loading());
    const auto repaint = qScopeGuard([this] {
        emit updateProgress(QString());
        afterDrawMove();
    });
    return CsvUpdate::run(m_session, [this] { m_run.poll(); });
}
