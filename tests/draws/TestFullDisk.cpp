// Every writer on a full file system: a small tmpfs is mounted in the test's folder (as root) and
// filled, so the writes meet the disk's real error at their final flush. Each writer must report the
// error and leave the old file as it was, with no temporary file beside it. Where no tmpfs can be
// mounted, the command-line writers meet the same error injected at their write step.

#include "../TestFiles.h"
#include "checking/HitSound.h"
#include "draws/Error.h"
#include "draws/WriteFaults.h"
#include "mail/MailSettings.h"
#include "session/SettingsStore.h"
#include "tips/ValueList.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

class TestFullDisk : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_disk; // the home folder, on the tmpfs when mounted
    bool m_mounted = false;

    static bool mount(const QString& folder)
    {
        QProcess p;
        p.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=1m"), QStringLiteral("tmpfs"), folder});
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // Fills the file system up to its last byte.
    void fill() const
    {
        QFile filler(QDir(m_disk).filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        QVERIFY(filler.write("x", 1) != 1);
    }
    void unfill() const { QFile::remove(QDir(m_disk).filePath(QStringLiteral("filler"))); }

    // The files of the home but the filler and lock files.
    QStringList files() const
    {
        QStringList names = QDir(m_disk).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QStringLiteral("filler"));
        return names.filter(QRegularExpression(QStringLiteral("^(?!.*\\.lock$)")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_disk = m_dir.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(m_disk));
        m_mounted = mount(m_disk);
        const CliResult imported =
            runCliIn(m_disk, m_dir.filePath(QStringLiteral("config")),
                     {QStringLiteral("import"), QStringLiteral(TEST_DATA_DIR "/draws-2018-2019.csv")});
        QCOMPARE(imported.code, 0);
    }
    void cleanupTestCase()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_disk});
    }

    void commandLineWriters_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("file");
        // clang-format off
        QTest::addRow("generate --out") << QStringList{"generate", "--seed", "7", "--date", "17.06.2019", "--out", "@/out.tlt"} << "out.tlt";
        QTest::addRow("print")          << QStringList{"print", "--tip", "1,2,3,4,5,6,7"} << "Tipp.txt";
        QTest::addRow("export-tips")    << QStringList{"export-tips", "--tip", "1,2,3,4,5,6,7", "@/tips.csv"} << "tips.csv";
        QTest::addRow("backtest")       << QStringList{"backtest", "--seed", "7", "--date", "17.06.2019", "--tips", "1"} << "Test.txt";
        QTest::addRow("stat --svg")     << QStringList{"stat", "frequency", "--svg", "@/chart.svg"} << "chart.svg";
        QTest::addRow("import")         << QStringList{"import", TEST_DATA_DIR "/draws-2018-2019.csv"} << "ZahlenMax.dat";
        // clang-format on
    }
    void commandLineWriters()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, file);
        args.replaceInStrings(QStringLiteral("@"), m_disk);
        const QString path = QDir(m_disk).filePath(file);
        if (file != QLatin1String("ZahlenMax.dat"))
            writeFile(path, "the old file\n");
        const QByteArray old = fileBytes(path);
        QVERIFY(!old.isEmpty());
        const QStringList before = files();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (m_mounted)
            fill();
        else // the step that writes (and flushes) the first block
            env.insert(QString::fromLatin1(WriteFaults::Variable), file == QLatin1String("ZahlenMax.dat")
                                                                       ? QStringLiteral("3:fail")
                                                                       : QStringLiteral("2:fail"));
        const CliResult r = runCliIn(m_disk, m_dir.filePath(QStringLiteral("config")), args, env);
        unfill();
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QFile::encodeName(QDir::toNativeSeparators(path))), r.err.constData());
        // The draw file's writer already fails at its lock file, which it cannot create on a full disk.
        QVERIFY2(r.err.contains(WriteFaults::failureText()) || r.err.contains("voll"), r.err.constData());
        QCOMPARE(fileBytes(path), old);
        QCOMPARE(files(), before);
    }

    void modelWriters_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<std::function<void(const QString&)>>("write");
        QTest::addRow("settings store")
            << QStringLiteral("Korvex.json") << std::function<void(const QString&)>([](const QString& path) {
                   SettingsStore store(path);
                   store.writeText(QStringLiteral("Losnummer"), QStringLiteral("4711"));
                   store.commit();
               });
        QTest::addRow("mail settings") << QString::fromLatin1(MailSettings::FileName)
                                       << std::function<void(const QString&)>([](const QString& path) {
                                              MailSettings settings;
                                              settings.host = QStringLiteral("smtp.example:587");
                                              settings.password = QStringLiteral("geheim");
                                              MailSettings::save(path, settings);
                                          });
        QTest::addRow("value list") << QStringLiteral("werte.lst")
                                    << std::function<void(const QString&)>([](const QString& path) {
                                           ValueList list;
                                           list.save(path);
                                       });
    }
    void modelWriters()
    {
        QFETCH(QString, file);
        QFETCH(std::function<void(const QString&)>, write);
        if (!m_mounted)
            QSKIP("no tmpfs can be mounted here; TestWriteFaults injects the error into the settings store");
        const QString path = QDir(m_disk).filePath(file);
        // Also a settings store the program can read, so that it is not set aside as damaged.
        QMap<QString, SettingsStore::Value> values;
        values.insert(QStringLiteral("Losnummer"), {SettingsStore::Type::Text, 0, QStringLiteral("old"), {}});
        const QByteArray old = SettingsStore::serialize(values);
        writeFile(path, old);
        const QStringList before = files();
        fill();
        QVERIFY_THROWS_EXCEPTION(FileError, write(path));
        unfill();
        QCOMPARE(fileBytes(path), old);
        QCOMPARE(files(), before);
    }

    void soundFileNotLeftEmpty()
    {
        if (!m_mounted)
            QSKIP("no tmpfs can be mounted here");
        const QString path = QDir(m_disk).filePath(QStringLiteral("yippee.wav"));
        fill();
        QVERIFY(!HitSound::ensureFile(path));
        unfill();
        QVERIFY(!QFile::exists(path));
        QVERIFY(HitSound::ensureFile(path));
        QVERIFY(QFileInfo(path).size() > 44);
    }
};

QTEST_GUILESS_MAIN(TestFullDisk)
#include "TestFullDisk.moc"
