/*
 * Starts the command-line program and turns each outcome into an exit code: 0 for success, 1 for
 * an error, 2 for wrong usage. It first builds the application object, which is a GUI application
 * from the paint library when the arguments draw pictures and a plain QCoreApplication otherwise.
 * It then consumes the leading --home, --game and --language options and looks up the next
 * argument in Cli::commands(). It runs that command with a Cli::Context built from the remaining
 * arguments. Standard output is flushed before the program exits, so a write failure still changes
 * the exit code.
 */
#include "cli/Cli.h"
#include "draws/Error.h"
#include "language/LanguageFiles.h"
#include "language/MessageTable.h"
#include "session/Home.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstdio>
#include <exception>
#include <memory>

namespace {

// Collects the usage line of each registered command and writes the text as UTF-8 bytes with
// fwrite.
void printUsage(FILE* to)
{
    QString text = QStringLiteral("usage: numerant-cli [--home DIR] [--game played|classic] [--language "
                                  "CODE] COMMAND [OPTIONS]\n\ncommands:\n");
    for (const auto& c : Cli::commands())
        text += QStringLiteral("  ") + c.usage + QLatin1Char('\n');
    text += QStringLiteral("  --help\n\nExit codes: 0 success, 1 error, 2 wrong usage.\n");
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to);
}

// Prefixes the program name, writes to stderr and hands the code back, so callers can write return
// fail(...).
int fail(int code, const QString& message)
{
    // Whole, even when the message carries a NUL from a file's content.
    const QByteArray bytes = ("numerant-cli: " + message + '\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    return code;
}

// A script reads the one line that names the mistake; the whole usage is one option away.
int usageError(const QString& message)
{
    // The return value of fail is dropped because wrong usage always ends with 2.
    fail(2, message);
    std::fputs("see numerant-cli --help\n", stderr);
    return 2;
}

// Output still in the buffer may fail only now (a full disk, a closed pipe).
int flushed(int code)
{
    // ferror also reports an error that an earlier write to stdout already flagged, even when the
    // flush itself succeeds.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return fail(1, Cli::outputErrorMessage(stdout));
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    // These raw arguments are used only to choose the kind of application; the options are read
    // again later from app.arguments().
    QStringList rawArguments;
    for (int i = 1; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    std::unique_ptr<QCoreApplication> application;
    // The GUI application is made by a function looked up by name in the paint library. If that
    // lookup throws Error, the program ends with code 1 before any application exists.
    if (Cli::drawsPictures(rawArguments)) {
        try {
            using Make = QCoreApplication*(int&, char**);
            application.reset(
                Cli::libraryFunction<Make>(Cli::Library::Paint, "numerantGuiApplication")(argc, argv));
        } catch (const Error& e) {
            return fail(1, e.message);
        }
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication& app = *application;
    QCoreApplication::setOrganizationName(QStringLiteral("Torvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Numerant"));
    // Any later use of a default QLocale() follows German conventions whatever the system's locale
    // is, for example the weekday names in DrawDate::shortDayLine.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // mid(1) drops the program name.
    QStringList args = app.arguments().mid(1);
    QString homeOverride;
    std::optional<GameRules> gameRules;
    std::optional<QStringList> messages;
    std::optional<int> language;
    // Global options are accepted only before the command and in any order. If an option is
    // repeated, its last value wins.
    while (!args.isEmpty() && (args[0] == QLatin1String("--home") || args[0] == QLatin1String("--game") ||
                               args[0] == QLatin1String("--language"))) {
        // For example, a trailing "--home" with nothing after it gives "--home needs a value" and
        // exit 2.
        if (args.size() < 2)
            return usageError(args[0] + QStringLiteral(" needs a value"));
        if (args[0] == QLatin1String("--language")) {
            if (!LanguageFiles::byCode(args[1]))
                return usageError(QStringLiteral("--language takes de, en, fr, sp, tr, ru, nl, cz or pl: ") +
                                  args[1]);
            // The path is the program files folder, then Folder, '/', MessageStem and the code.
            const QString path = Home::programFiles(QCoreApplication::applicationDirPath()) +
                                 QLatin1String(LanguageFiles::Folder) + QLatin1Char('/') +
                                 QLatin1String(LanguageFiles::MessageStem) + args[1];
            messages = LanguageFiles::readLines(path);
            if (!messages)
                return fail(1,
                            QStringLiteral("cannot read the messages of language %1: %2").arg(args[1], path));
            MessageTable table;
            // A message file that lacks messages only causes a warning; the missing count comes
            // from replaceAll.
            if (const int missing = table.replaceAll(*messages); missing > 0)
                Cli::warn(MessageTable::shortFileNote(path, missing));
            // Errors of the model speak the chosen language as well.
            MessageTable::makeCurrent(table);
            language = LanguageFiles::byCode(args[1])->number;
        } else if (args[0] == QLatin1String("--home")) {
            if (args[1].isEmpty())
                return usageError(QStringLiteral("--home needs a folder, not an empty text"));
            homeOverride = args[1];
        } else if (args[1] == QLatin1String("played")) {
            gameRules = GameRules::AsPlayed;
        } else if (args[1] == QLatin1String("classic")) {
            gameRules = GameRules::Classic;
        } else {
            return usageError(QStringLiteral("--game takes played or classic: ") + args[1]);
        }
        // Drops the option together with its value.
        args = args.mid(2);
    }
    if (args.isEmpty())
        return usageError(QStringLiteral("no command given"));
    // Help is recognised here only as the first argument after the global options.
    if (args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h")) {
        printUsage(stdout);
        return flushed(0);
    }
    const QString name = args.takeFirst();
    // A --help anywhere after the command name prints the general usage, and the name is not
    // checked, so an unknown command with --help still exits with 0.
    if (args.contains(QLatin1String("--help"))) {
        printUsage(stdout);
        return flushed(0);
    }
    // The first command whose name matches is run; if none matches, the loop falls through to the
    // unknown-command error.
    for (const auto& command : Cli::commands()) {
        if (command.name != name)
            continue;
        try {
            // A command that only reads never creates a missing home folder.
            Cli::Context context{Home::resolve(homeOverride, QCoreApplication::applicationDirPath(),
                                               command.home == Cli::HomeUse::Writes),
                                 Cli::Args(args), gameRules, messages, language};
            // A command that succeeded still exits with 1 when its buffered output cannot be
            // written.
            return flushed(command.run(context));
        } catch (const Cli::UsageError& e) {
            return usageError(e.message);
        } catch (const Error& e) {
            return fail(1, e.message);
        } catch (const std::exception& e) {
            return fail(1, QString::fromLocal8Bit(e.what()));
        }
    }
    return usageError(QStringLiteral("unknown command: ") + name);
}
