// The update talks to a server: it is built with the network units, so that a program that links only
// the core (the command line's short commands) loads no network library.
#include "session/CsvUpdate.h"
#include "session/DrawUpdate.h"
#include "session/SessionController.h"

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
    struct Emit
    {
        SessionController* c;
        ~Emit()
        {
            c->m_stopUpdate = nullptr;
            c->afterDrawMove();
        }
    } emitAfter{this};
    return update.run();
}

DrawImport::MergeResult SessionController::updateFromCsv()
{
    if (isBusy())
        return {};
    Run::Scope running(m_run, Run::Work::Update);
    emit updateProgress(DrawUpdate::loading());
    struct Emit
    {
        SessionController* c;
        ~Emit()
        {
            emit c->updateProgress(QString());
            c->afterDrawMove();
        }
    } emitAfter{this};
    return CsvUpdate::run(m_session);
}
