/*
 * Loads the optional libraries of numerant-cli on demand and routes commands registered with a
 * Library to them. load() keeps the QLibrary of each library in a static map, so a library that
 * loaded once is reused. libraryAddress() resolves exported symbols from it. The library form of
 * RegisterCommand wraps the command in a closure that, when run, calls the library's
 * numerantCliRun with the command name.
 */
#include "cli/Cli.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <map>
#include <memory>

namespace Cli {

namespace {

// Returns the folder of the running program. Before a QCoreApplication exists, the folder is taken
// from the /proc/self/exe link.
QString executableFolder()
{
    // The picture library makes the application object, so it is loaded before there is one.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QLibrary& load(Library library)
{
    // There is one slot per library. A slot stays empty after a failed load, so a later call tries
    // again.
    static std::map<Library, std::unique_ptr<QLibrary>> loaded;
    auto& slot = loaded[library];
    if (slot)
        return *slot;
    const QString name = library == Library::Network ? QStringLiteral("numerant-cli-network")
                                                     : QStringLiteral("numerant-cli-paint");
    // Beside the program in the build tree and a portable copy, in LIBDIR/numerant when installed.
    const QString folder = executableFolder();
    QString errors;
    // Tries two candidates in order: beside the program, then the library folder reached from the
    // program's parent folder. Each failure's error string is collected for the final message.
    for (const QString& path : {folder + QLatin1Char('/') + name,
                                folder + QStringLiteral("/../") + QLatin1String(NUMERANT_CLI_LIBRARY_DIR) +
                                    QLatin1Char('/') + name}) {
        auto candidate = std::make_unique<QLibrary>(path);
        if (candidate->load()) {
            slot = std::move(candidate);
            return *slot;
        }
        errors += QStringLiteral("\n  ") + candidate->errorString();
    }
    throw CommandError{QStringLiteral("cannot load the library %1 this command needs:").arg(name) + errors};
}

} // namespace

QFunctionPointer libraryAddress(Library library, const char* symbol)
{
    QLibrary& loaded = load(library);
    // resolve returns null for a missing symbol, which becomes a CommandError naming the library
    // file.
    if (const QFunctionPointer function = loaded.resolve(symbol))
        return function;
    throw CommandError{QStringLiteral("%1 has no %2").arg(loaded.fileName(), QLatin1String(symbol))};
}

RegisterCommand::RegisterCommand(const char* name, const char* usage, Library library, HomeUse home)
    : RegisterCommand(
          name, usage,
          [library, command = QString::fromUtf8(name)](Context& context) {
              // The closure looks up numerantCliRun each time the command runs and passes the
              // command name. The library's entry point then picks the command of that name from
              // its own command list.
              return libraryFunction<int(const QString&, Context&)>(library, "numerantCliRun")(command,
                                                                                               context);
          },
          home)
{
}

} // namespace Cli
