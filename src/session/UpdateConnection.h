#pragma once

#include "draws/UpdateClient.h"
#include "session/Session.h"

namespace UpdateConnection {

// The proxy and timeouts the player set, shared by both update sources.
UpdateClient::Settings of(const Session& session);

} // namespace UpdateConnection
