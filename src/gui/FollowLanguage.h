#pragma once

#include "session/SessionController.h"

#include <QObject>

// Texts a view takes from the message table: set now and again after every change of language, for
// views that outlive a change (the message table is read when a text is shown, never cached).
template <class Apply> void followLanguage(SessionController& controller, QObject* context, Apply apply)
{
    apply();
    QObject::connect(&controller, &SessionController::languageChanged, context, apply);
}
