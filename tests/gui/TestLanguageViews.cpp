/*
 * Builds the main window and every dialog in each shipped language and checks the result in four
 * ways. Every visible text, paired with the widget that shows it, must differ from the German
 * wording. Every caption must fit its control. A child process of the real program must store the
 * system language on its first start. Finally, a printout and a backtest report encoded into the
 * language's code page must decode back unchanged. initTestCase collects the German texts once
 * from a temporary home holding copies of the shipped language files, and the other tests compare
 * against that collection. cleanup resets the current message table that printoutAndReportReadBack
 * installs.
 */
#include "../TestFiles.h"
#include "analysis/Backtest.h"
#include "gui/ComparisonDialog.h"
#include "gui/LoEingab.h"
#include "gui/LottoZahlen.h"
#include "gui/MainUnit.h"
#include "gui/PrizeDialogs.h"
#include "gui/RuleAuditDialog.h"
#include "gui/WheelDialog.h"
#include "gui/Zahlenwahl.h"
#include "language/LanguageFiles.h"
#include "session/SettingsStore.h"
#include "tipfiles/TipPrintout.h"

#include <QAbstractButton>
#include <QAction>
#include <QBarSet>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLegend>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace LanguageFiles;

namespace {

const QString Shipped = QStringLiteral(TEST_DATA_DIR "/../../land/");

// Drops mnemonic ampersands. The pattern removes each ampersand that is not followed by another
// one, so "&Datei" becomes "Datei" and "A&&B" becomes "A&B". Surrounding blanks are then trimmed.
QString plain(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text.trimmed();
}

// Names, codes, numbers and signs read the same in every language; wording is a run of three letters.
bool isWording(const QString& text)
{
    // Fixed names, links, file paths, placeholders such as %1 and upper-case codes are removed
    // first. "Super 6" therefore leaves nothing, while "%1 Tipps" leaves "Tipps", which still
    // counts as wording.
    static const QRegularExpression names(
        QStringLiteral("Sprache/Language/Langue|Torvanes? Numerant[^,]*|Lotto "
                       "Max|ENCORE|MAXMILLIONS|MAXPLUS|Super ?6|Spiel ?77|"
                       "Main Draw only|https?://\\S+|www\\.\\S+|\\b(CSV|HTML|SMTP|HTTP|BCC|CC|PNG|SVG)\\b|"
                       "%\\d|(/[\\w.-]+)+/?"));
    QString words = text;
    words.remove(names);
    return words.contains(QRegularExpression(QStringLiteral("\\p{L}{3,}")));
}

// Every text a view shows on its controls, in its menus, tables and charts, with the widget it is on.
void collect(QWidget* root, QMap<QString, QString>& texts)
{
    // Keys are the shown texts and values are the places that show them. QMap::insert replaces the
    // value, so a text shown in several places keeps the last place visited.
    const auto add = [&texts, root](QObject* where, const QString& text) {
        const QString shown = plain(text);
        if (!shown.isEmpty())
            texts.insert(shown, QStringLiteral("%1/%2 (%3)")
                                    .arg(root->objectName(), where->objectName(),
                                         QLatin1String(where->metaObject()->className())));
    };
    add(root, root->windowTitle());
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : std::as_const(widgets)) {
        // Qt translates the standard buttons of a button box itself.
        if ((w != root && !w->isVisibleTo(root)) || qobject_cast<QDialogButtonBox*>(w->parentWidget()))
            continue;
        add(w, w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(w, label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(w, button->text());
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            add(w, box->title());
        else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i))
                    add(w, tabs->tabText(i));
        } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
            for (int c = 0; c < table->columnCount(); ++c)
                if (auto* item = table->horizontalHeaderItem(c))
                    add(w, item->text());
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (auto* item = table->item(r, c))
                        add(w, item->text());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                add(w, combo->itemText(i));
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            add(w, edit->placeholderText());
        } else if (auto* chart = qobject_cast<QChartView*>(w); chart && chart->chart()) {
            add(w, chart->chart()->title());
            for (QAbstractAxis* axis : chart->chart()->axes())
                add(w, axis->titleText());
            if (chart->chart()->legend()->isVisible())
                for (QBarSet* set : chart->chart()->findChildren<QBarSet*>())
                    add(w, set->label());
        }
    }
    for (QAction* action : root->findChildren<QAction*>()) {
        if (action->isVisible() && !action->isSeparator()) {
            add(action, action->text());
            // An empty string adds nothing. The tooltip therefore counts only when it says more
            // than the action's own text.
            add(action, action->toolTip() == plain(action->text()) ? QString() : action->toolTip());
        }
    }
}

// The window and every dialog the player can open, as they stand in the window's language.
class Views
{
public:
    // Switches to the language before any dialog is built, except LoEingab, which is adopted by
    // the language handler after it is made. wheel and audit have the window as parent, which
    // deletes them. The unique_ptr members are declared after window, so they are destroyed before
    // it.
    explicit Views(const QString& home, int language)
        : window(LottoZahlen::Options{home, false})
    {
        window.chooseLanguage(language);
        // A box a view may show while it is open (the rule audit on no draws) must not wait for anyone.
        window.prompts().nextAnswers.assign(20, QString());
        entry = std::make_unique<LoEingab>([](const QDate&) { return Game::classic(); }, &window);
        window.languages().adopt(entry.get());
        wheel = new WheelDialog(window, &window);
        audit = new RuleAuditDialog(window, &window);
        Session& s = window.session();
        odds = std::make_unique<OddsDialog>(s.tipGame(), s.today, &window);
        history = std::make_unique<HistoryDialog>(s, &window);
        finds =
            std::make_unique<FindsDialog>(s, std::vector<TipSearch::Stop>{{QDate(2024, 1, 5), 3, 5, true}}, 4,
                                          TipSearch::End::Cancelled, &window);
        // The comparison dialog is already a child of the window. A result of 10 steps fills its
        // views with text.
        comparison = window.findChild<ComparisonDialog*>();
        Backtest::Result result;
        result.steps = 10;
        comparison->showResult(result);
    }

    QList<QWidget*> all()
    {
        return {&window,    &window.numberDialog(), &window.mailDialog(), entry.get(), wheel, audit,
                odds.get(), history.get(),          finds.get(),          comparison};
    }

    // Every page of the window in turn, then each dialog.
    template <class Visit> void visit(Visit visitView)
    {
        // The window is visited once per visible page with that page current. Widgets on the other
        // pages are hidden then and would be skipped by both collect and cutTexts.
        auto* pages = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        for (int i = 0; i < pages->count(); ++i) {
            if (!pages->isTabVisible(i))
                continue;
            pages->setCurrentIndex(i);
            visitView(static_cast<QWidget*>(&window));
        }
        pages->setCurrentIndex(0);
        for (QWidget* dialog : all())
            if (dialog != &window)
                visitView(dialog);
    }

    QMap<QString, QString> texts()
    {
        QMap<QString, QString> all;
        // The texts of all views go into a single map, so a text counts wherever it appears.
        visit([&all](QWidget* view) { collect(view, all); });
        return all;
    }

    LottoZahlen window;
    std::unique_ptr<LoEingab> entry;
    WheelDialog* wheel = nullptr;
    RuleAuditDialog* audit = nullptr;
    std::unique_ptr<OddsDialog> odds;
    std::unique_ptr<HistoryDialog> history;
    std::unique_ptr<FindsDialog> finds;
    ComparisonDialog* comparison = nullptr;
};

// The width a style gives any push button with a text.
constexpr int LeastButtonWidth = 80;

// What is cut off in a control as it is laid out now.
QStringList cutTexts(QWidget* view)
{
    QStringList cut;
    // Every caption that needs more pixels than its control has becomes one line naming the view,
    // the widget, the text and both widths.
    const auto check = [&](QWidget* w, const QString& text, int needed, int has) {
        if (needed > has)
            cut << QStringLiteral("%1/%2 \"%3\" needs %4 px, has %5")
                       .arg(view->objectName(), w->objectName(), text)
                       .arg(needed)
                       .arg(has);
    };
    for (QWidget* w : view->findChildren<QWidget*>()) {
        // Skips hidden widgets, and also dialogs parented to the window. Each dialog is measured
        // when it is visited itself.
        if (!w->isVisible() || w->window() != view)
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Word-wrapped and rich-text labels have no single line width to compare, so they are
            // left out.
            if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            // Each line of a multi-line label must fit the label's content width on its own.
            for (const QString& line : plain(label->text()).split(QLatin1Char('\n')))
                check(w, line, label->fontMetrics().horizontalAdvance(line), label->contentsRect().width());
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* button = static_cast<QAbstractButton*>(w);
            if (!button->text().isEmpty())
                check(w, plain(button->text()), button->sizeHint().width(), button->width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // Its size hint is its text, icon and margins, unless that is below the style's least width,
            // which a short text need not fill.
            const int text = button->fontMetrics().horizontalAdvance(plain(button->text()));
            const int hint = button->sizeHint().width();
            if (!button->text().isEmpty())
                check(w, plain(button->text()), hint <= LeastButtonWidth ? text : hint, button->width());
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            if (!box->title().isEmpty())
                check(w, box->title(), box->fontMetrics().horizontalAdvance(plain(box->title())),
                      box->width());
        }
    }
    return cut;
}

QStringList messageFile(const QString& code)
{
    // The message file of a language is the message stem followed directly by the language code.
    return decodeLines(fileBytes(Shipped + QLatin1String(MessageStem) + code));
}

} // namespace

class TestLanguageViews : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QMap<QString, QString> m_german;

    QString home() const { return m_home.path() + QLatin1Char('/'); }

private slots:
    // Turns on the test mode of QStandardPaths and copies the shipped files into the temporary
    // home. It then collects the German texts. The two German texts it requires make a collection
    // that reaches too few views fail here, instead of letting every later comparison pass with
    // nothing to compare.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir().mkpath(home() + QLatin1String(Folder));
        for (const QString& name : QDir(Shipped).entryList(QDir::Files))
            QFile::copy(Shipped + name, home() + QLatin1String(Folder) + QLatin1Char('/') + name);
        Views german(home(), 0);
        m_german = german.texts();
        QVERIFY(m_german.contains(QStringLiteral("Regelprüfung")));
        QVERIFY(m_german.contains(QStringLiteral("Gewinnquoten")));
    }

    // Returns to an empty current message table, so a table that one test installed does not reach
    // the next.
    void cleanup() { MessageTable::makeCurrent(MessageTable()); }

    void noGermanRemains_data()
    {
        QTest::addColumn<int>("language");
        // Words that the language writes as German does.
        QTest::addColumn<QStringList>("same");
        const QStringList everywhere{QStringLiteral("Proxy")};
        const QMap<QString, QStringList> same{
            {QStringLiteral("en"), {"Bonus:", "Links", "Text"}},
            {QStringLiteral("nl"),
             {"Datum", "Datum:", "Klasse", "Regel", "Russisch", "Statistisch", "Stoppen",
              "Garantie:", "Als CSV …", "Links"}},
            {QStringLiteral("cz"), {"Bonus:", "Datum", "Datum:", "Text"}},
            {QStringLiteral("pl"), {"Bonus:"}},
            {QStringLiteral("tr"), {"Bonus:"}},
        };
        // One row per language number from 1, named by its code. Number 0 is the German that the
        // other languages are compared with.
        for (int n = 1; n < LanguageCount; ++n) {
            const QString code = QLatin1String(byNumber(n)->code);
            QTest::addRow("%s", byNumber(n)->code) << n << everywhere + same.value(code);
        }
    }

    // Every control, menu entry, table and chart of every view, and every composed text that the views
    // show, speaks the chosen language: none is the German text it had under German.
    void noGermanRemains()
    {
        QFETCH(int, language);
        QFETCH(QStringList, same);
        Views views(home(), language);
        const QMap<QString, QString> shown = views.texts();
        QStringList german;
        for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
            // A shown text fails only when it also appeared under German, counts as wording, and
            // is not on the language's list of words shared with German.
            if (m_german.contains(it.key()) && isWording(it.key()) && !same.contains(it.key()))
                german << it.value() + QStringLiteral(": ") + it.key();
        }
        QVERIFY2(german.isEmpty(), qPrintable(german.join(QLatin1Char('\n'))));
    }

    void noTextIsCut_data()
    {
        QTest::addColumn<int>("language");
        for (int n = 1; n < LanguageCount; ++n)
            QTest::addRow("%s", byNumber(n)->code) << n;
    }

    // At the size of a first start, every caption fits its control (measured with its font).
    void noTextIsCut()
    {
        QFETCH(int, language);
        Views views(home(), language);
        // The window must be exposed before measuring, because widths of widgets that were never
        // laid out mean nothing.
        views.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&views.window));
        QStringList cut;
        // Pictures of every page and dialog to look at, when asked for.
        const QString pictures = qEnvironmentVariable("NUMERANT_LANGUAGE_PICTURES");
        int picture = 0;
        views.visit([&](QWidget* view) {
            if (!view->isVisible())
                view->show();
            if (view->layout())
                view->layout()->activate();
            // Layout activation and pending events settle the geometry before the widths are read.
            QCoreApplication::processEvents();
            cut += cutTexts(view);
            if (!pictures.isEmpty())
                view->grab().save(QDir(pictures).filePath(QStringLiteral("%1-%2-%3.png")
                                                              .arg(QLatin1String(byNumber(language)->code))
                                                              .arg(++picture, 2, 10, QLatin1Char('0'))
                                                              .arg(view->objectName())));
            // Each dialog is hidden again, so it does not overlap later views. The window stays
            // shown because every page visit needs it.
            if (!qobject_cast<LottoZahlen*>(view))
                view->hide();
        });
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void firstStartSpeaksTheSystemLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("language");
        QTest::addRow("French, Canada") << "fr_CA.UTF-8" << 2;
        QTest::addRow("English, USA") << "en_US.UTF-8" << 1;
        QTest::addRow("Polish") << "pl_PL.UTF-8" << 8;
        QTest::addRow("Japanese: none of ours") << "ja_JP.UTF-8" << 0;
        QTest::addRow("C") << "C.UTF-8" << 0;
    }

    // With no language stored, the window starts in the system's language when it is one of the nine;
    // a stored language wins over the system's at every later start.
    void firstStartSpeaksTheSystemLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(int, language);
        QTemporaryDir dir;
        const auto start = [&dir](const QString& systemLanguage) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("LANG"), systemLanguage);
            // LC_ALL, LC_MESSAGES and LANGUAGE override LANG, so they are removed and LANG alone
            // sets the system language.
            env.remove(QStringLiteral("LC_ALL"));
            env.remove(QStringLiteral("LC_MESSAGES"));
            env.remove(QStringLiteral("LANGUAGE"));
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            QProcess window;
            window.setProcessEnvironment(env);
            window.start(QStringLiteral(NUMERANT_PATH),
                         {QStringLiteral("--home"), dir.filePath(QStringLiteral("home")),
                          QStringLiteral("--quit-after-start")});
            QVERIFY(window.waitForFinished(60000));
            QCOMPARE(window.exitCode(), 0);
        };
        const auto stored = [&dir] {
            return SettingsStore(dir.filePath(QStringLiteral("config/Torvane/Korvex.json")))
                .readInteger(QStringLiteral("Sprache"));
        };
        start(lang);
        QCOMPARE(stored(), language);
        // For French the second start uses German, otherwise French, so that the second system
        // language always differs from the first.
        start(QLatin1String(language == 2 ? "de_DE.UTF-8" : "fr_CA.UTF-8"));
        QCOMPARE(stored(), language);
    }

    void printoutAndReportReadBack_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("weekday"); // of Friday, 05.01.2024's next draw: Tuesday
        QTest::addRow("ru") << 5 << QStringLiteral("вторник");
        QTest::addRow("pl") << 8 << QStringLiteral("wtorek");
        QTest::addRow("cz") << 7 << QStringLiteral("úterý");
        QTest::addRow("tr") << 4 << QStringLiteral("Salı");
        QTest::addRow("fr") << 2 << QStringLiteral("mardi");
    }

    // The printout and the backtest report keep every letter of the language in its code page.
    void printoutAndReportReadBack()
    {
        QFETCH(int, language);
        QFETCH(QString, weekday);
        MessageTable messages;
        messages.replaceAll(messageFile(QLatin1String(byNumber(language)->code)));
        MessageTable::makeCurrent(messages);
        TipSheet sheet;
        sheet.cells[0] = {1, 2, 3, 4, 5, 6, 7};
        const QStringList lines = TipPrintout::lines(sheet, QDate(2024, 1, 5), GameRules::AsPlayed,
                                                     messages.text(Msg::Tip), localeOf(language));
        QVERIFY2(lines.first().contains(weekday), qPrintable(lines.first()));
        const CodePage page = codePageOf(language);
        const QByteArray printout = TipPrintout::encode(lines, page);
        QVERIFY2(!printout.contains('?'), printout.constData());
        QCOMPARE(decodeLines(printout).size(), lines.size());
        QCOMPARE(decode8Bit(printout, page), lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

        Backtest::Result result;
        result.steps = 3;
        const QString report = Backtest::report(result, messages);
        const QByteArray bytes = encode8Bit(report, page);
        QVERIFY2(!bytes.contains('?'), bytes.constData());
        QCOMPARE(decode8Bit(bytes, page), report);
    }
};

QTEST_MAIN(TestLanguageViews)
#include "TestLanguageViews.moc"
