#include "cli/Cli.h"

// The commands whose code lives in a library that numerant-cli loads when they run; their names and
// usage stay here, so that --help lists them without loading anything.
namespace {

const Cli::RegisterCommand updateRegistration(
    "update",
    "update [--server URL] [--proxy HOST:PORT] [--today dd.mm.yyyy]   fetch the draws after the newest\n"
    "        stored one from the server and append them; prints the count, progress on stderr",
    Cli::Library::Network);
const Cli::RegisterCommand
    mailRegistration("mail", "mail --to ADDR [--tip-file F] [--tip n1,...,n7]... [--attach FILE]...",
                     Cli::Library::Network);

} // namespace
