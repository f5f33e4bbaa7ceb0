#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QTest>

// Small file helpers shared by the tests.
inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// numerant-cli run to its end; code -1 when it did not end by itself in time.
struct CliResult
{
    int code = -1;
    QByteArray out;
    QByteArray err;
};
inline CliResult runCli(const QStringList& args,
                        const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                        int msecs = 30000, const QString& workingDir = {})
{
    QProcess p;
    p.setProcessEnvironment(env);
    if (!workingDir.isEmpty())
        p.setWorkingDirectory(workingDir);
    p.start(QStringLiteral(NUMERANT_CLI_PATH), args);
    if (!p.waitForFinished(msecs) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// The same on the files of `home`, with its own settings store `config`.
inline CliResult runCliIn(const QString& home, const QString& config, const QStringList& args,
                          QProcessEnvironment env = QProcessEnvironment::systemEnvironment(),
                          int msecs = 30000)
{
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    return runCli(QStringList{QStringLiteral("--home"), home} + args, env, msecs, home);
}

// The text of a PDF as pdftotext (poppler-utils) lays it out, runs of blanks made one, so that a grid's
// row reads as one line; a null string when pdftotext is not installed.
inline QString pdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    return text;
}

// "595.276 x 841.89 pts (A4)": the page size line of pdfinfo, empty without it.
inline QString pdfPageSize(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Page size:")))
            return line.mid(10).trimmed();
    return {};
}
