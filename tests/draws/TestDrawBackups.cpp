/*
 * Checks backups of the draw file from two sides. One test goes through the command line's import,
 * backups and restore commands. The other works in process, through a Session, DrawFile inserts
 * and the DrawMaintenance delete and restore steps. Both compare the file's bytes before and after
 * to show that a restore is exact.
 */
#include "../TestFiles.h"
#include "draws/DrawBackups.h"
#include "draws/DrawDate.h"
#include "draws/DrawFile.h"
#include "session/Actions.h"
#include "session/DrawMaintenance.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// Every change of the draw file keeps the file as it was beside it; the newest five stay, and restoring
// one brings the file back byte for byte.
class TestDrawBackups : public QObject
{
    Q_OBJECT

private slots:
    void rebuildAndRestoreFromCommandLine()
    {
        QTemporaryDir home;
        const QString dat = home.filePath(QStringLiteral("ZahlenMax.dat"));
        const QStringList base{QStringLiteral("--home"), home.path()};
        // The first import makes the file from nothing, so there is no earlier file to back up and
        // the backups list starts empty.
        QCOMPARE(runCli(base + QStringList{"import", TEST_DATA_DIR "/own-2019-04-12_to_2019-05-24.csv"}).code,
                 0);
        // Bytes after the last whole record come back too.
        QFile tail(dat);
        QVERIFY(tail.open(QIODevice::Append));
        tail.write("tail");
        tail.close();
        const QByteArray first = fileBytes(dat);
        QVERIFY(runCli(base + QStringList{"backups"}).out.startsWith("[]"));

        // The second import rewrites the file to 94 records and prints that count. The 11-record
        // file with its tail becomes the single backup.
        const CliResult rebuilt =
            runCli(base + QStringList{"import", TEST_DATA_DIR "/operator-2026-04-21_to_2026-04-24.csv"});
        QCOMPARE(rebuilt.out, QByteArray("94\n"));
        const QJsonArray backups = QJsonDocument::fromJson(runCli(base + QStringList{"backups"}).out).array();
        QCOMPARE(backups.size(), 1);
        QCOMPARE(backups[0].toObject().value("records").toInt(), 11);

        // Without a name, restore takes the newest backup, and the bytes must equal first, tail
        // included.
        const CliResult restored = runCli(base + QStringList{"restore"});
        QCOMPARE(restored.code, 0);
        QCOMPARE(fileBytes(dat), first);
        // The file it replaced is a backup now: restoring again undoes the restore.
        QCOMPARE(runCli(base + QStringList{"restore"}).code, 0);
        QCOMPARE(DrawFile(dat).readAll().size(), size_t(94));
        // An unknown backup name is a usage error, exit 2.
        QCOMPARE(runCli(base + QStringList{"restore", "ZahlenMax.dat.bak-none"}).code, 2);
    }

    // replaceAll writes one record, then six inserts each add a week: 25.09.2026 plus 6 × 7 days
    // gives 06.11.2026. Each insert keeps a backup, yet only Kept of them remain. The newest,
    // listed first, holds the six records from before the last insert.
    void deletionKeepsABackupAndOnlyFiveStay()
    {
        QTemporaryDir dir;
        Session s(dir.path() + QLatin1Char('/'));
        const DrawFile file = s.drawFile();
        DrawRecord r;
        r.datum = DrawDate::fromQDate(QDate(2026, 9, 25));
        r.zahlen = {1, 2, 3, 4, 5, 6, 7};
        r.bonus = 8;
        file.replaceAll({r});
        for (int n = 0; n < 6; ++n) {
            r.datum += 7;
            file.insert(r);
        }
        QCOMPARE(DrawBackups::list(file.path()).size(), size_t(DrawBackups::Kept));
        QCOMPARE(DrawBackups::list(file.path()).front().records, 6);

        const QByteArray before = fileBytes(file.path());
        s.selectedDate = DrawDate::toQDate(r.datum);
        Actions::lookup(s);
        const auto plan = DrawMaintenance::planDeletion(s);
        QVERIFY(plan);
        QVERIFY2(plan->question().contains(QStringLiteral("06.11.2026")), qPrintable(plan->question()));
        QVERIFY2(plan->question().contains(QStringLiteral("1 Datensätze")), qPrintable(plan->question()));
        DrawMaintenance::deleteDate(s, *plan);
        QCOMPARE(file.readAll().size(), size_t(6));
        QVERIFY(!DrawMaintenance::restoreQuestion(s).isEmpty());
        // Restoring brings back the seven-record bytes and moves the session's current draw to
        // 06.11.2026 again.
        DrawMaintenance::restoreNewestBackup(s);
        QCOMPARE(fileBytes(file.path()), before);
        QCOMPARE(DrawDate::toQDate(s.current.date), QDate(2026, 11, 6));
    }
};

QTEST_GUILESS_MAIN(TestDrawBackups)
#include "TestDrawBackups.moc"
