#include "language/MessageTable.h"

#include <QTest>

class TestMessageTable : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data();
    void defaults();
    void shortListKeepsTheProgramsTexts();
};

void TestMessageTable::defaults_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");

    QTest::addRow("first") << 0 << "Zahlenverteilung";
    QTest::addRow("12 keeps its trailing blank") << 12 << "Schein Nr ";
    QTest::addRow("16 stop caption") << 16 << "Stoppen";
    QTest::addRow("17 trailing blank") << 17 << "Berechnung der ";
    QTest::addRow("27 empty") << 27 << "";
    QTest::addRow("32 trailing blank") << 32 << "Ihre Glückzahl ist jetzt die ";
    QTest::addRow("35 empty") << 35 << "";
    QTest::addRow("52 empty") << 52 << "";
    QTest::addRow("53 empty") << 53 << "";
    QTest::addRow("54 after the empty ones") << 54 << "Scheinnummer?";
    QTest::addRow("55 last of the first table")
        << 55
        << "die Datei für die Tippübergabe konnte nicht angelegt werden. Überprüfen Sie die "
           "Zugriffsrechte des Programmes oder starten Sie als Administrator";
    QTest::addRow("56 first text of the charts' axes") << 56 << "Zahl";
    QTest::addRow("68 rate title") << 68
                                   << "Zahlenverteilung je Ziehung, in der die Zahl gezogen werden konnte";
    QTest::addRow("negative") << -1 << "";
}

void TestMessageTable::defaults()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    const MessageTable table;
    QCOMPARE(table.text(index), text);
    QCOMPARE(table.text(table.size()), QString()); // past the end
}

// A damaged or cut message file must not blank the texts it lacks.
void TestMessageTable::shortListKeepsTheProgramsTexts()
{
    MessageTable table;
    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines << QStringLiteral("line %1 ").arg(i);
    const int own = int(MessageTable::defaults().size());
    QCOMPARE(table.replaceAll(lines), own - 10);
    QCOMPARE(table.size(), own);
    QCOMPARE(table.text(9), QStringLiteral("line 9 "));
    QCOMPARE(table.text(10), QStringLiteral("gefunden"));
    QCOMPARE(table.text(Msg::TicketNumberQuestion), QStringLiteral("Scheinnummer?"));
    QCOMPARE(table.text(own), QString());

    // A whole file (or a longer one) replaces every text and lacks nothing.
    lines.clear();
    for (int i = 0; i < own + 2; ++i)
        lines << QString::number(i);
    QCOMPARE(table.replaceAll(lines), 0);
    QCOMPARE(table.text(10), QStringLiteral("10"));
    QCOMPARE(table.text(own + 1), QString::number(own + 1));
}

QTEST_GUILESS_MAIN(TestMessageTable)
#include "TestMessageTable.moc"
