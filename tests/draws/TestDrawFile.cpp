/*
 * Tests DrawFile, the reader and writer of the binary draw file, together with the StatisticWindow
 * rule. The checks cover the fixed record layout and how insert and removeDate rewrite the file
 * while keeping a backup beside it. They also cover which bytes or dates reading skips. Other
 * checks guard writing: a lock shared with other processes, taking over locks left by dead ones,
 * refusing targets that are not regular files, clearing temporary files of killed writers, and
 * keeping the old file when the folder is read-only. The helpers records and describe convert
 * between "dd.mm.yyyy:bonus" strings and records, so table rows stay short and comparisons see
 * dates, bonuses and order.
 */
#include "../TestFiles.h"
#include "draws/DrawDate.h"
#include "draws/DrawFile.h"
#include "draws/Error.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

QDate day(const char* text)
{
    return DrawDate::parse(QString::fromLatin1(text));
}

// "dd.mm.yyyy:bonus" per record; the numbers are the same for every record.
std::vector<DrawRecord> records(const QStringList& entries)
{
    // Section 0, before the colon, is the date and section 1 the bonus: "10.06.2020:9" gives a
    // record on that day with bonus 9 and the numbers 1 to 7.
    std::vector<DrawRecord> out;
    for (const QString& entry : entries) {
        DrawRecord r;
        r.datum = DrawDate::fromQDate(DrawDate::parse(entry.section(QLatin1Char(':'), 0, 0)));
        r.zahlen = {1, 2, 3, 4, 5, 6, 7};
        r.bonus = std::uint8_t(entry.section(QLatin1Char(':'), 1, 1).toInt());
        out.push_back(r);
    }
    return out;
}

// The inverse of records. It drops the numbers, which records makes identical anyway.
QStringList describe(const std::vector<DrawRecord>& recs)
{
    QStringList out;
    for (const DrawRecord& r : recs)
        out << DrawDate::format(r.datum) + QLatin1Char(':') + QString::number(r.bonus);
    return out;
}

} // namespace

class TestDrawFile : public QObject
{
    Q_OBJECT

private slots:
    void recordLayout();
    void scanRule_data();
    void scanRule();
    void rewrite_data();
    void rewrite();
    void insertDropsOldWednesdays();
    void trailingPartialRecordIgnored();
    void absurdDatesSkipped_data();
    void absurdDatesSkipped();
    void missingFileThrows();
    void lockedFileRefused();
    void abandonedLockTakenOver_data();
    void abandonedLockTakenOver();
    void writtenOnlyAsRegularFile();
    void leftoverTemporaryFilesRemoved();
    void readOnlyFolderKeepsOldFile();
};

// Builds one record with every field set and checks its bytes field by field: 8 date bytes, 7
// numbers, 1 bonus, 7 ENCORE, 6 Super 6 and 3 padding, 32 bytes in all.
void TestDrawFile::recordLayout()
{
    DrawRecord r;
    r.datum = DrawDate::fromQDate(QDate(2009, 9, 25));
    r.zahlen = {5, 12, 19, 23, 34, 38, 44};
    r.bonus = 7;
    r.spiel77 = {1, 2, 3, 4, 5, 6, 7};
    r.super6 = {9, 8, 7, 6, 5, 4};
    // 40081.0 days as a little-endian double, numbers, bonus, ENCORE, Super 6, zero padding.
    const QByteArray expected = QByteArray::fromHex("000000002092e340"
                                                    "050c131722262c"
                                                    "07"
                                                    "01020304050607"
                                                    "090807060504"
                                                    "000000");
    QCOMPARE(r.toBytes(), expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZahlenMax.dat"));
    // The file holds just the record bytes, with no header in front of them.
    DrawFile(path).replaceAll({r});
    QCOMPARE(fileBytes(path), expected);

    // A record written by someone else, padding not zero: read field by field.
    QByteArray foreign = QByteArray::fromHex("000000002053e540" // 43673.0 = 27.07.2019
                                             "01020304053031"
                                             "00"
                                             "09000000000001"
                                             "000000000000"
                                             "ffeedd");
    writeFile(path, foreign);
    // The nonzero padding is ignored, and the record still reads as one whole record.
    const auto read = DrawFile(path).readAll();
    QCOMPARE(read.size(), size_t(1));
    QCOMPARE(DrawDate::toQDate(read[0].datum), QDate(2019, 7, 27));
    QCOMPARE(read[0].zahlen, (std::array<std::uint8_t, 7>{1, 2, 3, 4, 5, 48, 49}));
    QCOMPARE(read[0].bonus, std::uint8_t(0));
    // Bonus 0 marks a draw that is not the main draw.
    QVERIFY(!read[0].isMainDraw());
    QCOMPARE(read[0].spiel77, (std::array<std::uint8_t, 7>{9, 0, 0, 0, 0, 0, 1}));
    QCOMPARE(read[0].super6, (std::array<std::uint8_t, 6>{}));
    // The cross sum adds the seven numbers, here 112.
    QCOMPARE(read[0].crossSum(), 1 + 2 + 3 + 4 + 5 + 48 + 49);
}

// The window runs from 10.01.2020 to 20.01.2020. closedStart decides whether the start day itself
// counts, while the end day counts either way in these rows. mainDrawOnly drops records with bonus
// 0, but a date outside the window drops a record whatever the flags.
void TestDrawFile::scanRule_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("bonus");
    QTest::addColumn<bool>("closedStart");
    QTest::addColumn<bool>("mainDrawOnly");
    QTest::addColumn<bool>("counted");

    // Window 10.01.2020 .. 20.01.2020.
    // clang-format off
    QTest::addRow("on start, closed")         << day("10.01.2020") << 5 << true  << true  << true;
    QTest::addRow("on start, open")           << day("10.01.2020") << 5 << false << true  << false;
    QTest::addRow("before start, closed")     << day("09.01.2020") << 5 << true  << true  << false;
    QTest::addRow("after start, open")        << day("11.01.2020") << 5 << false << true  << true;
    QTest::addRow("on end")                   << day("20.01.2020") << 5 << false << true  << true;
    QTest::addRow("after end")                << day("21.01.2020") << 5 << true  << true  << false;
    QTest::addRow("no bonus, main draw only") << day("15.01.2020") << 0 << true  << true  << false;
    QTest::addRow("no bonus, all draws")      << day("15.01.2020") << 0 << true  << false << true;
    QTest::addRow("no bonus outside window")  << day("21.01.2020") << 0 << true  << false << false;
    // clang-format on
}

void TestDrawFile::scanRule()
{
    QFETCH(QDate, date);
    QFETCH(int, bonus);
    QFETCH(bool, closedStart);
    QFETCH(bool, mainDrawOnly);
    QFETCH(bool, counted);
    StatisticWindow window{DrawDate::fromQDate(day("10.01.2020")), DrawDate::fromQDate(day("20.01.2020")),
                           closedStart, mainDrawOnly};
    // Only date and bonus are set, and the rows show accepts deciding on those two.
    DrawRecord r;
    r.datum = DrawDate::fromQDate(date);
    r.bonus = std::uint8_t(bonus);
    QCOMPARE(window.accepts(r), counted);
}

// The base file has two records on 10.06.2020, a main draw with bonus 5 and one with bonus 0, so
// replacing and deleting must catch both.
void TestDrawFile::rewrite_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("operation"); // "insert DATE" puts a record with bonus 9; "delete DATE"
    QTest::addColumn<QStringList>("after");

    const QStringList file{"04.06.2020:4", "10.06.2020:5", "10.06.2020:0", "12.06.2020:6"};
    QTest::addRow("insert replaces every record of its date")
        << file << "insert 10.06.2020" << QStringList{"04.06.2020:4", "10.06.2020:9", "12.06.2020:6"};
    QTest::addRow("insert goes in front of the first later record")
        << file << "insert 11.06.2020"
        << QStringList{"04.06.2020:4", "10.06.2020:5", "10.06.2020:0", "11.06.2020:9", "12.06.2020:6"};
    QTest::addRow("insert after every record appends")
        << file << "insert 13.06.2020"
        << QStringList{"04.06.2020:4", "10.06.2020:5", "10.06.2020:0", "12.06.2020:6", "13.06.2020:9"};
    QTest::addRow("insert into an empty file")
        << QStringList{} << "insert 13.06.2020" << QStringList{"13.06.2020:9"};
    QTest::addRow("delete removes both records of a date")
        << file << "delete 10.06.2020" << QStringList{"04.06.2020:4", "12.06.2020:6"};
    // Even this rewrite, which changes nothing, is checked for a backup below.
    QTest::addRow("delete of a missing date keeps everything") << file << "delete 11.06.2020" << file;
}

void TestDrawFile::rewrite()
{
    QFETCH(QStringList, before);
    QFETCH(QString, operation);
    QFETCH(QStringList, after);

    QTemporaryDir dir;
    const DrawFile file(dir.filePath(QStringLiteral("ZahlenMax.dat")));
    file.replaceAll(records(before));
    // The text after the space is the date, e.g. "10.06.2020" from "insert 10.06.2020".
    const QString date = operation.section(QLatin1Char(' '), 1);
    if (operation.startsWith(QLatin1String("insert")))
        file.insert(records({date + QStringLiteral(":9")}).front());
    else
        file.removeDate(DrawDate::fromQDate(DrawDate::parse(date)));
    QCOMPARE(describe(file.readAll()), after);
    // Beside the file only the backup of the file as it was before the change.
    const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(files.size(), 2);
    QCOMPARE(files[0], QStringLiteral("ZahlenMax.dat"));
    QVERIFY2(files[1].startsWith(QStringLiteral("ZahlenMax.dat.bak-")), qPrintable(files[1]));
    // Decoding the backup gives the file exactly as it was before the change.
    QCOMPARE(describe(DrawFile::decode(fileBytes(dir.filePath(files[1]))).records), before);
}

// withInserted works on the record list alone. Inserting 10.06.2020 drops the Wednesday record of
// 28.05.1986, while the Wednesday record of 04.06.1986 stays.
void TestDrawFile::insertDropsOldWednesdays()
{
    // Records this old are no longer read from the file, so the rule is seen on the records alone.
    QCOMPARE(day("28.05.1986").dayOfWeek(), int(Qt::Wednesday));
    QCOMPARE(day("04.06.1986").dayOfWeek(), int(Qt::Wednesday));
    const auto out = DrawFile::withInserted(records({"28.05.1986:3", "04.06.1986:4", "12.06.2020:6"}),
                                            records({"10.06.2020:9"}).front());
    QCOMPARE(describe(out), (QStringList{"04.06.1986:4", "10.06.2020:9", "12.06.2020:6"}));
}

// Records are 32 bytes, so 31 trailing bytes are one short of a record. After two whole records
// they are ignored, and on their own they read as an empty file rather than an error.
void TestDrawFile::trailingPartialRecordIgnored()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZahlenMax.dat"));
    const auto two = records({"01.01.2020:1", "08.01.2020:2"});
    writeFile(path, two[0].toBytes() + two[1].toBytes() + QByteArray(31, '\x7f'));
    QCOMPARE(DrawFile(path).readAll(), two);
    writeFile(path, QByteArray(31, '\x7f'));
    QVERIFY(DrawFile(path).readAll().empty());
}

void TestDrawFile::absurdDatesSkipped_data()
{
    QTest::addColumn<double>("datum");
    QTest::addColumn<bool>("kept");

    // Dates from 25.09.2009 to 31.12.2199 are kept, both ends included. One day outside either
    // end, zero, NaN, both infinities and 1e300 are skipped.
    const double first = DrawDate::fromQDate(QDate(2009, 9, 25));
    const double last = DrawDate::fromQDate(QDate(2199, 12, 31));
    // clang-format off
    QTest::addRow("first supported day") << first                                    << true;
    QTest::addRow("last supported day")  << last                                     << true;
    QTest::addRow("day before")          << first - 1                                << false;
    QTest::addRow("day after")           << last + 1                                 << false;
    QTest::addRow("zero")                << 0.0                                      << false;
    QTest::addRow("NaN")                 << std::numeric_limits<double>::quiet_NaN() << false;
    QTest::addRow("infinity")            << std::numeric_limits<double>::infinity()  << false;
    QTest::addRow("minus infinity")      << -std::numeric_limits<double>::infinity() << false;
    QTest::addRow("beyond any calendar") << 1e300                                    << false;
    // clang-format on
}

// The bad date sits in the middle record, so the records on both sides must survive. read reports
// how many records were skipped, and readAll returns the same records without failing.
void TestDrawFile::absurdDatesSkipped()
{
    QFETCH(double, datum);
    QFETCH(bool, kept);

    auto recs = records({"01.01.2020:1", "01.01.2020:0", "08.01.2020:2"});
    recs[1].datum = datum;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZahlenMax.dat"));
    writeFile(path, recs[0].toBytes() + recs[1].toBytes() + recs[2].toBytes());

    const DrawFile::Contents contents = DrawFile(path).read();
    QCOMPARE(contents.skipped, kept ? 0 : 1);
    QCOMPARE(contents.records.size(), kept ? size_t(3) : size_t(2));
    QCOMPARE(contents.records.front(), recs[0]);
    QCOMPARE(contents.records.back(), recs[2]);
    QCOMPARE(DrawFile(path).readAll(), contents.records);
}

// A missing file makes readAll throw a FileError naming the file. createIfMissing then makes a
// file that reads as no records.
void TestDrawFile::missingFileThrows()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZahlenMax.dat"));
    try {
        DrawFile(path).readAll();
        QFAIL("no error for a missing draw file");
    } catch (const FileError& e) {
        QVERIFY2(e.message.contains(QStringLiteral("ZahlenMax.dat")), qPrintable(e.message));
    }
    DrawFile(path).createIfMissing();
    QVERIFY(DrawFile(path).exists());
    QVERIFY(DrawFile(path).readAll().empty());
}

// The lock is a QLockFile at the draw file's path plus ".lock". While another holder keeps it,
// insert waits about LockWaitMs, with 100 ms of slack allowed, then throws without touching the
// file. Once the lock is released, the same insert succeeds.
void TestDrawFile::lockedFileRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZahlenMax.dat"));
    const DrawFile file(path);
    file.replaceAll(records({"01.01.2020:1", "08.01.2020:2"}));
    const QByteArray old = fileBytes(path);

    // Another writer holds the lock for longer than a writer waits.
    QLockFile other(path + QStringLiteral(".lock"));
    QVERIFY(other.tryLock(0));
    QElapsedTimer timer;
    timer.start();
    try {
        file.insert(records({"15.01.2020:3"}).front());
        QFAIL("written while another process held the lock");
    } catch (const FileError& e) {
        QVERIFY2(e.message.contains(QStringLiteral("anderen Programm")), qPrintable(e.message));
        QVERIFY2(e.message.contains(QStringLiteral("ZahlenMax.dat")), qPrintable(e.message));
    }
    QVERIFY(timer.elapsed() >= DrawFile::LockWaitMs - 100);
    QCOMPARE(fileBytes(path), old);

    other.unlock();
    file.insert(records({"15.01.2020:3"}).front());
    QCOMPARE(describe(file.readAll()), (QStringList{"01.01.2020:1", "08.01.2020:2", "15.01.2020:3"}));
}

// Each row leaves a lock file with the given contents and may add a .lock.rmlock helper beside it.
// QByteArray("") is empty but not null, so it still creates an empty helper file.
void TestDrawFile::abandonedLockTakenOver_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<QByteArray>("takeOverHelper"); // left by a take-over killed half-way; null: none
    // A process id that no process has: beyond the kernel's limit.
    const QByteArray gone = "4194305\nnumerant-cli\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    QTest::addRow("holder gone") << gone << QByteArray();
    QTest::addRow("no id (killed before writing it)") << QByteArray("") << QByteArray();
    QTest::addRow("not a process id") << QByteArray("garbage\n") << QByteArray();
    QTest::addRow("take-over killed after its helper") << gone << QByteArray("");
    QTest::addRow("take-over helper of a gone process") << QByteArray("") << gone;
}

// Both files are dated 60 seconds back so they look stale. insert must take the lock over within a
// second, without waiting out LockWaitMs. It must then write the record and leave no lock file
// behind.
void TestDrawFile::abandonedLockTakenOver()
{
    QFETCH(QByteArray, lock);
    QFETCH(QByteArray, takeOverHelper);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZahlenMax.dat"));
    const DrawFile file(path);
    file.replaceAll(records({"01.01.2020:1"}));
    // Left by processes killed a while ago.
    const QDateTime past = QDateTime::currentDateTime().addSecs(-60);
    // Writes the file, then sets its modification time to past.
    const auto leave = [&past](const QString& name, const QByteArray& bytes) {
        writeFile(name, bytes);
        QFile f(name);
        QVERIFY(f.open(QIODevice::ReadWrite) && f.setFileTime(past, QFileDevice::FileModificationTime));
    };
    leave(path + QStringLiteral(".lock"), lock);
    if (!takeOverHelper.isNull())
        leave(path + QStringLiteral(".lock.rmlock"), takeOverHelper);

    QElapsedTimer timer;
    timer.start();
    file.insert(records({"08.01.2020:2"}).front());
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(describe(file.readAll()), (QStringList{"01.01.2020:1", "08.01.2020:2"}));
    QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
}

// A link to a regular file is followed and the link is kept. For the refused case, mknod makes a
// character device, and a folder is used instead when mknod fails. Either way the write must throw
// a FileError naming the file and leave the target the same kind of entry it was.
void TestDrawFile::writtenOnlyAsRegularFile()
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.dat"));
    const QString link = dir.filePath(QStringLiteral("ZahlenMax.dat"));
    DrawFile(real).replaceAll(records({"01.01.2020:1"}));

    // A link to a regular file is written through: the link stays a link.
    QVERIFY(QFile::link(real, link));
    DrawFile(link).insert(records({"08.01.2020:2"}).front());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(describe(DrawFile(real).readAll()), (QStringList{"01.01.2020:1", "08.01.2020:2"}));

    // A link to a device node made here (root only) or to a folder is refused, the target untouched.
    QVERIFY(QFile::remove(link));
    QString target = dir.filePath(QStringLiteral("null"));
    if (::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        target = dir.filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkpath(target));
    }
    QVERIFY(QFile::link(target, link));
    const QFileInfo before(target);
    try {
        DrawFile(link).replaceAll(records({"15.01.2020:3"}));
        QFAIL("a draw file that is no regular file was written");
    } catch (const FileError& e) {
        QVERIFY2(e.message.contains(QStringLiteral("ZahlenMax.dat")), qPrintable(e.message));
        QVERIFY2(e.message.contains(QStringLiteral("keine gewöhnliche Datei")) ||
                     e.message.contains(QStringLiteral("Ordner")),
                 qPrintable(e.message));
    }
    const QFileInfo after(target);
    QVERIFY(!after.isFile());
    QCOMPARE(after.isDir(), before.isDir());
}

// The next write removes the two leftovers with six-character suffixes. Files that differ by an
// extra dot part, a seven-character suffix or another base name stay.
void TestDrawFile::leftoverTemporaryFilesRemoved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZahlenMax.dat"));
    DrawFile(path).replaceAll(records({"01.01.2020:1"}));
    // What writers killed before their rename leave where the file system has no unnamed temporary files.
    const QStringList leftovers{QStringLiteral("ZahlenMax.dat.a1B2c3"),
                                QStringLiteral("ZahlenMax.dat.ZZZZZZ")};
    for (const QString& name : leftovers)
        writeFile(dir.filePath(name), QByteArray(64, '\1'));
    // Names that are no writer's temporary file stay.
    const QStringList others{QStringLiteral("ZahlenMax.dat.lock.x"), QStringLiteral("ZahlenMax.dat.1234567"),
                             QStringLiteral("Other.dat.a1B2c3")};
    for (const QString& name : others)
        writeFile(dir.filePath(name), "keep");
    DrawFile(path).insert(records({"08.01.2020:2"}).front());
    QStringList names = QDir(dir.path()).entryList(QDir::Files);
    // The backup kept before the change is no leftover.
    names.removeIf([](const QString& n) { return n.startsWith(QLatin1String("ZahlenMax.dat.bak-")); });
    names.sort();
    QStringList expected = others + QStringList{QStringLiteral("ZahlenMax.dat")};
    expected.sort();
    QCOMPARE(names, expected);
}

// Root ignores folder permissions, hence the skip. With the folder made read-only, the rewrite
// throws a FileError and the old bytes stay.
void TestDrawFile::readOnlyFolderKeepsOldFile()
{
    if (::geteuid() == 0)
        QSKIP("root writes into read-only folders");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZahlenMax.dat"));
    const DrawFile file(path);
    file.replaceAll(records({"01.01.2020:1", "08.01.2020:2"}));
    const QByteArray old = fileBytes(path);
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    QVERIFY_THROWS_EXCEPTION(FileError, file.replaceAll(records({"15.01.2020:3"})));
    // Write permission comes back before the comparison, so the temporary folder can be removed
    // afterwards.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(fileBytes(path), old);
}

QTEST_GUILESS_MAIN(TestDrawFile)
#include "TestDrawFile.moc"
