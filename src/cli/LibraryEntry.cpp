#include "cli/Cli.h"

// The entry point of each of numerant-cli's libraries: runs a command the library provides.
extern "C" Q_DECL_EXPORT int numerantCliRun(const QString& name, Cli::Context& context)
{
    for (const Cli::Command& command : Cli::commands())
        if (command.name == name)
            return command.run(context);
    throw Cli::CommandError{QStringLiteral("the library has no command ") + name};
}
