#pragma once

#include "draws/DrawImport.h"
#include "session/Session.h"

#include <QString>
#include <functional>

// The update from a CSV file in the operator's layout at an address the player sets ("Internet-Optionen"):
// one download, checked whole, then merged like "Ziehungen ergänzen". Nothing is stored on any error.
namespace CsvUpdate {

// Where the player finds the file when no address is set.
QString whereToGetTheFile();

// Fetches session.csvUpdateUrl (through the proxy set), checks and merges it, and shows the newest main
// draw. Throws Error with one message when there is no usable address, no answer, an HTTP error, a cut
// answer or a file that is not a list of draws; the draw file is then unchanged. whileWaiting is the
// front end's turn while the file is on its way.
DrawImport::MergeResult run(Session& session, const std::function<void()>& whileWaiting = {});

} // namespace CsvUpdate
