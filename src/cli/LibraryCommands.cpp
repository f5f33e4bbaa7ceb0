#include "cli/Cli.h"

// The commands whose code lives in a library that numerant-cli loads when they run; their names and
// usage stay here, so that --help lists them without loading anything.
namespace {

const Cli::RegisterCommand updateRegistration(
    "update",
    "update [--csv-url URL | --server URL] [--proxy HOST:PORT] [--today dd.mm.yyyy]   bring the draws\n"
    "        up to date from the source set on \"Internet-Optionen\" or the one given: --csv-url fetches\n"
    "        the operator's CSV file and merges it, printing the JSON of import --merge; --server asks\n"
    "        the server for each date after the newest stored draw and appends the answers, printing\n"
    "        the count, progress on stderr",
    Cli::Library::Network);
const Cli::RegisterCommand
    mailRegistration("mail", "mail --to ADDR [--tip-file F] [--tip n1,...,n7]... [--attach FILE]...",
                     Cli::Library::Network);

} // namespace
