/*
 * Keeps the program's message texts: a table that starts as built-in German texts, one per
 * message, and can be overwritten by a message file's lines, with the built-in texts filling
 * whatever the file lacks. A single process-wide current table sits in a function-local static
 * guarded by one mutex. makeCurrent copies a table in, current copies it out and say reads one
 * message, each under that lock, so no reader sees a table half replaced. The order of use is:
 * build a table (it starts with the defaults), call replaceAll with the file's lines, then
 * makeCurrent; until then say answers from the built-in texts.
 */
#include "language/MessageTable.h"

#include <QMutex>
#include <algorithm>

namespace {

// The one lock over the current table, taken by makeCurrent, current and say. QMutex is not
// recursive, so code that holds it must not call any of the three again.
QMutex currentLock;

// The static is built on first use, which the language makes thread-safe. Its constructor fills it
// with the built-in texts, so say() works before any table has been made current. It is only
// touched while currentLock is held.
MessageTable& currentTable()
{
    static MessageTable table;
    return table;
}

} // namespace

// A fresh table holds every built-in text, so a table that is never given a file still answers
// every message.
MessageTable::MessageTable()
    : m_texts(defaults())
{
}

// Line i of the file becomes message i. Where the file is shorter, the built-in texts fill the
// remaining positions, and the return value counts them; it is zero when the file is as long or
// longer, and lines past the built-in count stay in the table. An empty line is kept as an empty
// text, not replaced. Example: with the built-in list ending at the entry marked 400, that is 401
// texts, a file of 390 lines keeps its own texts 0 to 389, takes 390 to 400 from the built-in list
// and returns 11.
int MessageTable::replaceAll(const QStringList& lines)
{
    // Rebuilt on each call; only its size and its tail are used.
    const QStringList own = defaults();
    // The file's lines come first, in full. An empty list leaves m_texts empty until the loop
    // below refills every position.
    m_texts = lines;
    // Runs only when the file is shorter. Starting at lines.size() puts each appended default at
    // its own index.
    for (qsizetype i = lines.size(); i < own.size(); ++i)
        m_texts << own.at(i);
    // The difference is negative for a longer file, so it is clamped at zero before narrowing to
    // int.
    return int(std::max<qsizetype>(own.size() - lines.size(), 0));
}

// Copies the whole table into the current one, so later changes to the caller's table do not reach
// it; replaceAll must therefore come before this call.
void MessageTable::makeCurrent(const MessageTable& table)
{
    const QMutexLocker lock(&currentLock);
    // Assigning a QStringList shares its data, so the copy is cheap until one side changes.
    currentTable() = table;
}

// Returns a copy, so the caller can go on reading it without the lock while another thread makes a
// new table current.
MessageTable MessageTable::current()
{
    const QMutexLocker lock(&currentLock);
    // The copy is built while the lock is still held; the locker releases it only after the return
    // value exists.
    return currentTable();
}

// Reads one message from the current table under the lock and returns it by value. Texts holding
// %1, %2 … are templates that the caller fills with QString::arg.
QString say(Msg id)
{
    const QMutexLocker lock(&currentLock);
    return currentTable().text(id);
}

// Builds the note for a message file that is too short: the first arg fills the lowest-numbered
// marker with the path, the second fills the next marker with the number of missing lines, such as
// the count replaceAll returns. It reads the current table, so the note comes in whatever language
// is current at the call.
QString MessageTable::shortFileNote(const QString& path, int missing)
{
    // Goes through say() and so takes currentLock; it must not be called while that lock is held.
    return say(Msg::ShortMessageFile).arg(path).arg(missing);
}

// The position of a text in this list is its message index and must match the line of the message
// file that replaces it. New texts therefore go only at the end: one inserted in the middle moves
// every later message, and every loaded file's later lines then land on the wrong message.
QStringList MessageTable::defaults()
{
    return {
        QStringLiteral("Zahlenverteilung"), QStringLiteral("Ziehungen"), QStringLiteral("Quersumme"),
        QStringLiteral("Wie oft wurden die einzelnen Superzahlen gezogen?"),
        QStringLiteral("Bei wie vielen übereinstimmenden Zahlen stoppen?"), QStringLiteral("Tipp-Test"),
        QStringLiteral("Ein Treffer gefunden am "), QStringLiteral("Weiter?"),
        QStringLiteral("Ziehung gefunden"), QStringLiteral("Paare"),
        QStringLiteral("gefunden"), // 10
        QStringLiteral("Dreier"), QStringLiteral("Schein Nr "), QStringLiteral("Quersummenverteilung"),
        QStringLiteral("Quersumme"), QStringLiteral("Vierer"), QStringLiteral("Stoppen"),
        QStringLiteral("Berechnung der "), QStringLiteral("Paarbildung"),
        QStringLiteral("Dreiergruppenbildung"),
        QStringLiteral("Vierergruppenbildung"), // 20
        QStringLiteral("aussetzenden Zahlen"), QStringLiteral("benachbarten Zahlen der letzten Ziehung"),
        QStringLiteral("Beginn der Tippberechnung"), QStringLiteral("Tipp"),
        QStringLiteral("Ändern Sie die Parameter, um 12 Tipps zu berechnen"),
        QStringLiteral("Tipps wurden neu berechnet"), QString(),
        QStringLiteral("Welche Zahl ist überfällig, wurde also seit wie vielen Ziehungen nicht gezogen?"),
        QStringLiteral("Zahlenverteilung des Tippes"),
        QStringLiteral("Ihre Glückszahl"), // 30
        QStringLiteral("Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!"),
        QStringLiteral("Ihre Glückszahl ist jetzt die "),
        QStringLiteral("Die aktuellen Einstellungen brachten für Di. und Fr."),
        QStringLiteral("Fehler bei Eingabe der Zufallszahl"), QString(),
        QStringLiteral("Zahlen für Berechnung wählen"), QStringLiteral("Lottoschein Online Abgabe"),
        QStringLiteral("Welche Superzahl wurde am längsten nicht gezogen?"),
        QStringLiteral("Ziehungsergebnis vergleichen"),
        QStringLiteral("Treffer von Ziehungen in der Datenbank"), // 40
        QStringLiteral("Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen"),
        QStringLiteral("Wie oft gab es bei der übernächsten Ziehung ähnliche Zahlen"),
        QStringLiteral("Wie oft gab es bei der überübernächsten Ziehung ähnliche Zahlen"),
        QStringLiteral("Anzahl der Primzahlen pro Tipp bei"), QStringLiteral("waren Primzahlen"),
        QStringLiteral("Anzahl der ungeraden Zahlen pro Tipp bei"), QStringLiteral("waren Ungerade"),
        QStringLiteral("Anzahl der geraden Zahlen pro Tipp bei"), QStringLiteral("waren Gerade"),
        QStringLiteral("Sollen alle Tipps gelöscht werden?"), // 50
        QStringLiteral("Alle Tipps löschen?"), QString(), QString(), QStringLiteral("Scheinnummer?"),
        QStringLiteral("Die Datei für die Tippübergabe konnte nicht angelegt werden. Überprüfen Sie die "
                       "Zugriffsrechte des Programmes oder starten Sie als Administrator"),
        // BEGIN composed
        QStringLiteral("Zahl"), QStringLiteral("Wie oft gezogen"),
        QStringLiteral("Anteil der Ziehungen in %"), QStringLiteral("Ziehungen seit dem letzten Mal"),
        QStringLiteral("Kleinste Zahl der Gruppe"), // 60
        QStringLiteral("Anzahl der Ziehungen"), QStringLiteral("Primzahlen pro Ziehung"),
        QStringLiteral("Ungerade Zahlen pro Ziehung"), QStringLiteral("Gerade Zahlen pro Ziehung"),
        QStringLiteral("Wie oft im Tippschein"), QStringLiteral("Primzahl"), QStringLiteral("keine Primzahl"),
        QStringLiteral("Zahlenverteilung je Ziehung, in der die Zahl gezogen werden konnte"),
        QStringLiteral("Lottoschein für"),
        QStringLiteral("Spiel"), // 70
        QStringLiteral("Spiele"), QStringLiteral("Preis je Spiel"), QStringLiteral("Gesamt"),
        QStringLiteral(
            "ist unvollständig oder enthält eine ungültige oder doppelte Zahl und wurde nicht gedruckt"),
        QStringLiteral("Die fehlenden Reihen eines Spiels wählt die Annahmestelle zufällig (Quick Pick)"),
        QStringLiteral("Kein vollständiger Tipp zum Drucken"),
        QStringLiteral("Gewinnprüfung der Ziehung vom"), QStringLiteral("Seite"),
        QStringLiteral("Backtest der Parameter"),
        QStringLiteral("Regelprüfung"), // 80
        QStringLiteral("PDF gespeichert:"), QStringLiteral("gestoppt"),
        QStringLiteral("Die Meldungsdatei %1 hat %2 Zeilen zu wenig; für diese Meldungen bleiben die Texte "
                       "des Programms."),
        QStringLiteral("Torvanes Numerant Tipp für %1"),
        QStringLiteral("Tipp %1 ist unvollständig: bitte alle %2 Zahlen ausfüllen oder die Reihe leeren. Es "
                       "wurde nichts gedruckt."),
        QStringLiteral("Tipp %1 enthält eine Zahl doppelt: bitte korrigieren oder die Reihe leeren. Es wurde "
                       "nichts gedruckt."),
        QStringLiteral("Torvane Numerant Tipp vom %1"), QStringLiteral("Tipps für die Ziehung vom %1"),
        QStringLiteral("Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein"),
        QStringLiteral("Die Werteliste kann nicht geschrieben werden"), // 90
        QStringLiteral("Die Werteliste kann nicht gelesen werden"),
        QStringLiteral("%1 Tipps mit 3 oder mehr Richtigen, erwartet %2 ± %3"),
        QStringLiteral("Keine Ziehung ausgewertet."), QStringLiteral("Besser als zufällige Tipps"),
        QStringLiteral("Schlechter als zufällige Tipps"), QStringLiteral("Nicht besser als zufällige Tipps"),
        QStringLiteral("%1 und %2"), QStringLiteral("%1 aus %2"),
        QStringLiteral("Im gewählten Zeitraum liegt keine Ziehung (Division durch Null)."),
        QStringLiteral("'%1' ist kein gültiger ganzzahliger Wert"), // 100
        QStringLiteral("Keine Reihe mit mindestens %1 Richtigen"),
        QStringLiteral("1 Fund mit mindestens %1 Richtigen"),
        QStringLiteral("%1 Funde mit mindestens %2 Richtigen"), QStringLiteral("bester: %1 am %2 (Tipp %3)"),
        QStringLiteral("Suche abgebrochen"), QStringLiteral("Die Datei %1 kann nicht geöffnet werden: %2"),
        QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2"),
        QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2"),
        QStringLiteral("Die Datei %1 ist keine Tippdatei: größer als %2 Bytes"),
        QStringLiteral("Tipp %1 der Tippdatei enthält eine Zahl doppelt: %2"), // 110
        QStringLiteral("Tipp %1 der Datei enthält die Zahl %2, die es in %3 nicht gibt."),
        QStringLiteral("Zeile %1 ist keine Reihe aus sieben verschiedenen Zahlen von 1 bis %2: %3"),
        QStringLiteral("%1: Reihe %2 ist nicht vollständig."), QStringLiteral("Tipp gespeichert: %1"),
        QStringLiteral("Der Tipp wurde gespeichert, aber kein Programm konnte ihn öffnen:"),
        QStringLiteral("Tipps gespeichert: %1"), QStringLiteral("Diagramm gespeichert: %1"),
        QStringLiteral(
            "Die Datei %1 kann nicht geschrieben werden: ein Bild wird als .png oder .svg gespeichert"),
        QStringLiteral("das Bild (%1 × %2) kann nicht erzeugt werden"),
        QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg)"), // 120
        QStringLiteral("CSV-Datei (*.csv)"), QStringLiteral("CSV-Dateien (*.csv)"),
        QStringLiteral("Tippdatei (*.tlt)"), QStringLiteral("Werteliste (*.tlw)"),
        QStringLiteral("Rad (*.csv *.tlt)"), QStringLiteral("Alle Dateien (*)"),
        QStringLiteral("Textdatei (*.txt)"),
        QStringLiteral("Achtung: %1 Datensätze der Ziehungsdatei mit ungültigem Datum übersprungen"),
        QStringLiteral(
            "Mitgelieferte Ziehungen eingelesen: %1 %2 bis %3 (%4 Datensätze mit den Extra-Ziehungen)"),
        QStringLiteral("Update-Server nicht erreichbar"), // 130
        QStringLiteral("Aktualisierung fehlgeschlagen, nichts geändert"),
        QStringLiteral("Jetzt eine heruntergeladene Datei mit \"Ziehungen ergänzen\" hinzufügen?"),
        QStringLiteral("Aktualisieren"),
        QStringLiteral("Für die Aktualisierung ist noch keine Adresse einer Ziehungsliste eingestellt."),
        QStringLiteral(
            "Die Lotteriegesellschaften veröffentlichen die Lotto-Max-Ergebnisse als CSV-Datei (die Western "
            "Canada Lottery Corporation unter www.wclc.com). Laden Sie die Datei herunter und fügen Sie sie "
            "mit \"Ziehungen ergänzen\" hinzu (oder ziehen Sie sie auf das Fenster), oder tragen Sie ihre "
            "Adresse auf \"Internet-Optionen\" ein; dann holt die Aktualisierung sie selbst."),
        QStringLiteral("Die Adresse der Ziehungsliste \"%1\" ist ungültig."),
        QStringLiteral("Die Ziehungsliste %1 ist nicht erreichbar (%2)."),
        QStringLiteral("Die Ziehungsliste %1 kam nicht: HTTP %2 %3."),
        QStringLiteral("Die Ziehungsliste %1 kam unvollständig an (%2 Bytes)."),
        QStringLiteral("Die Ziehungsdatei wurde nicht verändert."), // 140
        QStringLiteral("Die Adresse des Update-Servers \"%1\" ist ungültig."),
        QStringLiteral("Der Proxy-Port \"%1\" ist keine ganze Zahl von 1 bis 65535."),
        QStringLiteral("Der Update-Server hat auf keine der %1 Anfragen geantwortet: %2"),
        QStringLiteral("Die Antwort des Servers für den %1 ist nicht lesbar (Zeile %2):"),
        QStringLiteral("Der Update-Server %1 ist nicht erreichbar (%2)."),
        QStringLiteral("Die Adresse und den Proxy stellen Sie auf \"Internet-Optionen\" ein."),
        QStringLiteral("Loading"), QStringLiteral("Received %1 bytes"), QStringLiteral("Failed : %1"),
        QStringLiteral("%1 noch nicht da!"), // 150
        QStringLiteral("Not guarantee the accuracy of the numbers!"),
        QStringLiteral("Der Bericht kann nicht geschrieben werden: %1"),
        QStringLiteral("Es läuft schon eine Berechnung."),
        QStringLiteral("Lesen Sie zuerst die Daten der Ziehungen ein"),
        QStringLiteral("Die Ziehungen der Datei %1 ergänzen?"),
        QStringLiteral("Gespeicherte Ziehungen bleiben, wie sie sind."), QStringLiteral("Ziehungen ergänzen"),
        QStringLiteral("Datenbank neu anlegen"), QStringLiteral("Ziehung vom %1 gespeichert, %2"),
        QStringLiteral("Löschen"), // 160
        QStringLiteral("Es gibt noch keine Sicherungskopie der Ziehungsdatei."),
        QStringLiteral("Ziehungsdatei wiederherstellen"), QStringLiteral("Bericht gespeichert: %1"),
        QStringLiteral("Der Bericht wurde gespeichert, aber kein Programm konnte ihn öffnen:"),
        QStringLiteral("mit %1 Extra-Ziehungen"), QStringLiteral("neueste vom %1"),
        QStringLiteral("keine Ziehung gespeichert"), QStringLiteral("%1 ergänzt, %2"),
        QStringLiteral("%1 schon gespeichert, %2 abweichend"),
        QStringLiteral(
            "Diese Ziehungen der Datei weichen von der Ziehungsdatei ab und wurden nicht übernommen:"), // 170
        QStringLiteral("%1: Datei %2, gespeichert %3"), QStringLiteral("nichts"),
        QStringLiteral("… und %1 weitere"),
        QStringLiteral(
            "Die Ziehungsdatei wird neu angelegt: die %1 gespeicherten Ziehungen und %2 Extra-Ziehungen "
            "werden durch die %3 Ziehungen und %4 Extra-Ziehungen der Datei ersetzt."),
        QStringLiteral("Die bisherige Ziehungsdatei bleibt als Sicherungskopie erhalten."),
        QStringLiteral("Fortfahren?"),
        QStringLiteral("Ziehungsdatei neu angelegt: %1, %2 (vorher %3 Datensätze)"),
        QStringLiteral("Die Ziehung vom %1 löschen? Das entfernt %2 Datensätze (die Hauptziehung und ihre "
                       "Extra-Ziehungen)."),
        QStringLiteral("Ziehung vom %1 gelöscht (%2 Datensätze), %3"),
        QStringLiteral("Die Ziehungsdatei durch die Sicherungskopie vom %1 (%2 Datensätze) ersetzen?"), // 180
        QStringLiteral("Die jetzige Ziehungsdatei bleibt ihrerseits als Sicherungskopie erhalten."),
        QStringLiteral("Es gibt keine Sicherungskopie der Ziehungsdatei."),
        QStringLiteral("Ziehungsdatei wiederhergestellt (%1 Datensätze), %2"), QStringLiteral("Schließen"),
        QStringLiteral("Rad/System"), QStringLiteral("&Zahlen wählen …"),
        QStringLiteral("%1 bis %2 Zahlen im Zahlendialog ankreuzen"), QStringLiteral("Garantie:"),
        QStringLiteral("Richtige in einer Reihe, wenn"),
        QStringLiteral("der 7 gezogenen Zahlen unter Ihren sind"), // 190
        QStringLiteral("Glückszahl:"), QStringLiteral("höchstens Sekunden:"), QStringLiteral("&Berechnen"),
        QStringLiteral("Sucht ein kleines Rad; ein zweiter Klick hält an und behält das beste"),
        QStringLiteral("Rad &laden und prüfen …"),
        QStringLiteral("Ein Rad aus einer CSV- oder Tippdatei gegen Zahlen und Garantie prüfen"),
        QStringLiteral("In den &Tippschein"),
        QStringLiteral("Die ersten Reihen in die nicht gesperrten Tippzeilen"), QStringLiteral("Als &CSV …"),
        QStringLiteral("Als Tipp&dateien …"), // 200
        QStringLiteral("Alle Reihen als Tippdateien zu je zwölf Reihen"), QStringLiteral("&Drucken"),
        QStringLiteral("Zahlen für das Rad"), QStringLiteral("&Stopp"),
        QStringLiteral("%1 von %2 Reihen des Rads im Tippschein"), QStringLiteral("Rad gespeichert: %1"),
        QStringLiteral("Das Rad wurde gespeichert, aber kein Programm konnte es öffnen:"),
        QStringLiteral("Rad in %1 Tippdatei(en) gespeichert: %2"), QStringLiteral("Rad/System über %1"),
        QStringLiteral("Garantie: %1 Richtige, wenn %2 der 7 gezogenen Zahlen unter Ihren sind"), // 210
        QStringLiteral("keine Zahlen gewählt"), QStringLiteral("%1 Zahlen: %2"),
        QStringLiteral("%1 Reihen = %2 Spielschein(e) zu je %3 Reihen: %4 $"),
        QStringLiteral("Untere Schranke: %1 Reihen"),
        QStringLiteral(
            "Mindestens %1 der %2 gezogenen Zahlen unter Ihren %3: %4 % der Ziehungen, etwa 1 zu %5"),
        QStringLiteral("geprüft: Garantie erfüllt (alle %1 Fälle)"),
        QStringLiteral("geprüft: Garantie NICHT erfüllt, %1 von %2 Fällen ohne Treffer, z. B. %3"),
        QStringLiteral("Ein Rad braucht %1 bis %2 Zahlen, gewählt sind %3."),
        QStringLiteral("Die Zahl %1 gibt es im Spiel nicht (1 bis %2)."),
        QStringLiteral("Die Zahl %1 ist doppelt gewählt."), // 220
        QStringLiteral("Ein Rad braucht %1 bis %2 Zahlen."), QStringLiteral("Keine Garantie: %1"),
        QStringLiteral("Ein Rad braucht %1 bis %2 verschiedene Zahlen."),
        QStringLiteral("%1 Reihen, untere Schranke %2"), QStringLiteral("Alle Reihen"),
        QStringLiteral("Ziehungen"), QStringLiteral("Ziehungen prüfen"),
        QStringLiteral("Der festgehaltene %1. Tipp enthält die Zahl %2, die es in %3 nicht gibt."),
        QStringLiteral("ja"),
        QStringLiteral("nein"), // 230
        QStringLiteral("Regelprüfung"),
        QStringLiteral("Welcher Anteil aller möglichen Reihen und welcher Anteil der echten Gewinnzahlen "
                       "(jede am Tag vor ihrer Ziehung geprüft) jede Regel für sich behält. Sind beide "
                       "Anteile gleich, ändert die Regel nur das Aussehen der Tipps; behält sie weniger "
                       "Gewinnzahlen als Reihen, kostet sie Gewinne."),
        QStringLiteral("Nr."), QStringLiteral("Regel"), QStringLiteral("an"),
        QStringLiteral("Reihen behalten"), QStringLiteral("Ziehungen behalten"), QStringLiteral("Urteil"),
        QStringLiteral("Verworfen in %, je Regel"),
        QStringLiteral("alle Reihen"), // 240
        QStringLiteral("echte Gewinnzahlen"), QStringLiteral("Neu berechnen"),
        QStringLiteral("Wird berechnet …"),
        QStringLiteral("Angehalten. „Neu berechnen“ startet die Prüfung wieder."),
        QStringLiteral("wie Zufall"), QStringLiteral("verwirft mehr Gewinnzahlen"),
        QStringLiteral("verwirft weniger Gewinnzahlen"), QStringLiteral("der letzten Ziehung"),
        QStringLiteral("der vorletzten Ziehung"),
        QStringLiteral("der drittletzten Ziehung"), // 250
        QStringLiteral("keine Zahl %1"), QStringLiteral("höchstens 1 Zahl %1"),
        QStringLiteral("höchstens %1 Zahlen %2"), QStringLiteral("ein Paar benachbarter Zahlen"),
        QStringLiteral("keine drei Zahlen in Folge"), QStringLiteral("Quersumme von %1 bis %2"),
        QStringLiteral("mindestens %1 gerade unter den ersten sechs"),
        QStringLiteral("mindestens %1 ungerade unter den ersten sechs"),
        QStringLiteral("nie %1 Treffer in den letzten %2 Ziehungen"),
        QStringLiteral("nie %1 Treffer seit dem Statistikbeginn"), // 260
        QStringLiteral("mindestens %1 Primzahlen"), QStringLiteral("alle Regeln zusammen"),
        QStringLiteral("%1 nach der Ziehung vom %2: %3 Reihen; %4 Ziehungen vom %5 bis %2 geprüft."),
        QStringLiteral("Urteil: zweiseitiger Test, ob die verworfenen Ziehungen zum Anteil der verworfenen "
                       "Reihen passen (jede Ziehung mit ihrer eigenen Chance, Schwelle 5 %)."),
        QStringLiteral("Berechnen"), QStringLiteral("Gewinnquoten"),
        QStringLiteral("Ziehung am %1: %2, ein Spiel = %3 Reihen für %4"), QStringLiteral("Klasse"),
        QStringLiteral("Gewinn"),
        QStringLiteral("je Reihe"), // 270
        QStringLiteral("je Spiel"), QStringLiteral("irgendein Gewinn"),
        QStringLiteral("Ein Spiel kostet %1 je Ziehung, ein voller Schein (%2 Spiele) %3. Jede Reihe hat "
                       "dieselben Chancen: keine Auswahl von Zahlen ändert diese Quoten."),
        QStringLiteral("Was hätte dieser Schein gewonnen?"), QStringLiteral("Ziehungen ab"),
        QStringLiteral("bis zur angezeigten Ziehung (%1)"), QStringLiteral("Anzahl"),
        QStringLiteral("erwartet"),
        QStringLiteral("Keine Ziehung mit einer vollständigen Reihe im Zeitraum."),
        QStringLiteral("%1 Ziehungen vom %2 bis %3: Einsatz %4, feste Gewinne %5, %6 Freispiel(e), %7 "
                       "Treffer in MAXMILLIONS/MAXPLUS."), // 280
        QStringLiteral("angehalten"), QStringLiteral("%1× 7 Richtige in einer Zusatzziehung"),
        QStringLiteral("Beste Ziehungen:"), QStringLiteral("Tipps in DB suchen"), QStringLiteral("Datum"),
        QStringLiteral("Richtige"), QStringLiteral("Freispiel"), QStringLiteral("Anteil"),
        QStringLiteral("1 Freispiel"),
        QStringLiteral("%1 Freispiele"), // 290
        QStringLiteral("%1 oder %2"), QStringLiteral("%1 %2/%3: 7 Richtige – %4 geteilt"),
        QStringLiteral("1 Spiel zu je %1 (%2): %3"), QStringLiteral("%1 Spiele zu je %2 (%3): %4"),
        QStringLiteral("%1 Reihe(n) ohne volles Spiel einzeln geprüft"),
        QStringLiteral("Spiel %1 (Tipp %2, %3): %4"), QStringLiteral("Einzelne Reihen (Tipp %1): %2"),
        QStringLiteral("Schein: %1"), QStringLiteral("Tipp %1: %2"),
        QStringLiteral(
            "%1 Zusatzziehungen (MAXMILLIONS/MAXPLUS) geprüft: keine Reihe mit 7 Richtigen"), // 300
        QStringLiteral("ENCORE unbekannt"), QStringLiteral("ENCORE %1: %2 links, %3 rechts – %4"),
        QStringLiteral("kein Gewinn"),
        QStringLiteral("Gleich viele zufällige Tipps je Ziehung und die nach den Gewinnchancen erwarteten "
                       "Anzahlen; innerhalb von zwei Standardabweichungen ist ein Unterschied Zufall."),
        QStringLiteral("Tipps je Anzahl Richtiger über %1 Ziehungen"), QStringLiteral("Ihre Einstellungen"),
        QStringLiteral("Zufällige Tipps"), QStringLiteral("Erwartet"),
        QStringLiteral("%1 Zahlen angekreuzt, gebraucht werden %2"),
        QStringLiteral("%1 Zahlen angekreuzt, der Tipp übernimmt die sieben kleinsten: %2"), // 310
        QStringLiteral("%1 Zahlen angekreuzt, der Tipp braucht %2"), QStringLiteral("%1 Stopp"),
        QStringLiteral("Die ENCORE-Zahl hat sieben Ziffern; bitte alle eingeben oder das Feld leeren."),
        QStringLiteral("Bitte die Bonuszahl eingeben oder \"%1\" ankreuzen."),
        QStringLiteral("Tipp %1: die Zahl %2 steht mehrfach in der Reihe, die Reihe wird nicht ausgewertet"),
        QStringLiteral("Die Nachricht konnte nicht zusammengestellt werden: %1"),
        QStringLiteral("Das Zertifikat des Servers %1 konnte nicht geprüft werden (%2). Für einen Server mit "
                       "eigenem Zertifikat schalten Sie die Prüfung mit VerifyCertificate=0 im Abschnitt "
                       "[SMTP] der Datei %3 ab."),
        QStringLiteral("Der Server %1 bietet keine Verschlüsselung (STARTTLS) an; das Passwort wird nicht "
                       "unverschlüsselt gesendet."),
        QStringLiteral("Anmeldung am Server abgelehnt: %1"),
        QStringLiteral("Der Server %1 antwortet nicht (seit %2 s keine Antwort)."), // 320
        QStringLiteral("Keine Verbindung zum Server %1 (%2)."),
        QStringLiteral("Kein Empfänger wurde angenommen: %1"),
        QStringLiteral("Letzte Antwort des Servers: %1"),
        QStringLiteral("Der Server %1 hat die Nachricht abgelehnt: %2"),
        QStringLiteral("Der Server %1 hat unverständlich geantwortet."),
        QStringLiteral("Die Verbindung zum Server %1 ist abgebrochen."),
        QStringLiteral("Die verschlüsselte Verbindung zum Server %1 kam nicht zustande."),
        QStringLiteral("Senden über den Server %1 fehlgeschlagen (Fehler %2)."),
        QStringLiteral(
            "Der Server hat keine Anmeldung (AUTH LOGIN) angeboten; die Nachricht wurde nicht gesendet."),
        QStringLiteral("Senden abgebrochen."), // 330
        QStringLiteral("Der Server hat keine Anmeldung (AUTH LOGIN) angeboten."),
        QStringLiteral("Nachricht gesendet"), QStringLiteral("Verbinde mit %1:%2"),
        QStringLiteral("Ungültige Absenderadresse (Absender-E-Mail): \"%1\""),
        QStringLiteral("Kein Empfänger angegeben (Empfänger-E-Mail, CC oder BCC)."),
        QStringLiteral("Ungültige Empfängeradresse: \"%1\""),
        QStringLiteral("Die Mail-Bibliothek konnte nicht gestartet werden."),
        QStringLiteral("Die Ziehungsdatei kann nicht gesperrt werden"),
        QStringLiteral("keine Schreibberechtigung"),
        QStringLiteral("die Sperrdatei kann nicht geschrieben werden; ist der Datenträger voll?"), // 340
        QStringLiteral("Die Ziehungsdatei wird gerade von einem anderen Programm geändert"),
        QStringLiteral("nach %1 Sekunden Warten abgebrochen; bitte noch einmal versuchen"),
        QStringLiteral("Die Ziehungsdatei kann nicht geöffnet werden"),
        QStringLiteral("Die Ziehungsdatei kann nicht gelesen werden"),
        QStringLiteral("Die Sicherungskopie kann nicht geöffnet werden"),
        QStringLiteral("Die Sicherungskopie kann nicht gelesen werden"),
        QStringLiteral("Die Ziehungsdatei kann nicht geschrieben werden"),
        QStringLiteral("Das Datum muss zwischen %1 und 31.12.2199 liegen."),
        QStringLiteral("Bitte alle %1 Zahlen von 1 bis %2 eingeben."),
        QStringLiteral("Die Zahl %1 kommt zweimal vor."), // 350
        QStringLiteral("Die Bonuszahl muss von 1 bis %1 reichen."),
        QStringLiteral("Die Bonuszahl %1 ist schon eine der Zahlen."), QStringLiteral("das ist ein Ordner"),
        QStringLiteral("ist ein Ordner"),
        QStringLiteral("das ist keine gewöhnliche Datei; sie bleibt unverändert"),
        QStringLiteral("Die Sicherungskopie der Ziehungsdatei kann nicht angelegt werden: %1"),
        QStringLiteral("Proxy %1 nicht gefunden"), QStringLiteral("Proxy %1 nicht erreichbar (%2)"),
        QStringLiteral("%1 (über den Proxy %2)"),
        QStringLiteral("keine Antwort nach %1 s"), // 360
        QStringLiteral("Antwort größer als %1 Bytes"), QStringLiteral("keine gültige HTTP-Antwort"),
        QStringLiteral("Die Importdatei kann nicht geöffnet werden: %1"),
        QStringLiteral("Die Importdatei kann nicht gelesen werden: %1"),
        QStringLiteral("Zeile %1 der Importdatei %2: %3"),
        QStringLiteral("Die Importdatei %1 enthält keine Ziehung."),
        QStringLiteral("Die Einstellungsdatei war beschädigt und wurde als %1 beiseitegelegt; es gelten die "
                       "Standardwerte"),
        QStringLiteral("Gespeicherte Einstellungen angepasst oder zurückgesetzt: %1"),
        QStringLiteral("Die Mail-Einstellungen konnten nicht gespeichert werden (%1): %2"),
        QStringLiteral("Die Einstellungen konnten nicht gespeichert werden."), // 370
        QStringLiteral("Ungültiger SMTP-Server: \"%1\" (erwartet: host oder host:port)"),
        QStringLiteral("%1 statt %2 Felder"), QStringLiteral("mehr als %1 Felder"),
        QStringLiteral("tt.mm.jjjj"), QStringLiteral("jjjj-mm-tt"),
        QStringLiteral("Feld %1 ist kein Datum %2: %3"),
        QStringLiteral("Feld %1 liegt nicht zwischen 25.09.2009 und 31.12.2199: %2"),
        QStringLiteral("Feld %1 ist keine ganze Zahl: %2"),
        QStringLiteral("Feld %1 wiederholt die Zahl %2 aus Feld %3"),
        QStringLiteral("die Datei ist in UTF-16 gespeichert (Byte-Order-Mark %1 am Anfang); erwartet wird "
                       "ASCII oder UTF-8"), // 380
        QStringLiteral("das Datum %1 liegt vor dem der Zeile davor (%2); die Ziehungen müssen nach Datum "
                       "aufsteigend sortiert sein"),
        QStringLiteral("zweite Ziehung mit Bonuszahl am %1 (die erste steht in Zeile %2)"),
        QStringLiteral("Feld 1 ist nicht das Produkt \"%1\": %2"),
        QStringLiteral("Feld 3 ist keine Laufnummer 0, 1, 2, …: %1"),
        QStringLiteral("Feld %1: die Zahl %2 liegt nicht in 1..%3 (%4 am %5)"),
        QStringLiteral("Feld %1: die Hauptziehung (Laufnummer 0) hat keine Bonuszahl"),
        QStringLiteral("Feld %1: die Bonuszahl %2 liegt nicht in 1..%3 (%4 am %5)"),
        QStringLiteral("Feld %1: eine Extra-Ziehung (Laufnummer %2) hat keine Bonuszahl, hier steht %3"),
        QStringLiteral("die Kopfzeile ist nicht die der Ziehungsliste des Lotteriebetreibers (%1)"),
        QStringLiteral("leere Zeile"), // 390
        QStringLiteral("ein Anführungszeichen ist nicht geschlossen"),
        QStringLiteral("zweite Hauptziehung (Laufnummer 0) am %1 (die erste steht in Zeile %2)"),
        QStringLiteral("Extra-Ziehung (Laufnummer %1) ohne die Hauptziehung vom %2 in der Zeile davor"),
        QStringLiteral("Laufnummer %1 ohne eine Laufnummer %2 davor in ihrer Reihe am %3; jede Reihe von "
                       "Extra-Ziehungen zählt von 1 an aufwärts"),
        QStringLiteral("ohne Bonus"), QStringLiteral("CSV-Datei des Lotteriebetreibers"),
        QStringLiteral("Update-Server"), QStringLiteral("1 zu %1"),
        QStringLiteral("Die Dokumentation %1 ist nicht vorhanden."),
        QStringLiteral("Kein Programm konnte die Dokumentation öffnen:"), // 400
        // END composed
    };
}
