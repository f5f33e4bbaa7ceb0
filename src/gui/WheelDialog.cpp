/*
 * Builds and shows a wheel, a set of lines over the chosen numbers meant to give at least t
 * matches whenever m of them are drawn. It also hands those lines to the tip sheet, a CSV file,
 * tip files or a printout. The chosen numbers (kept sorted), the current lines and the running
 * flag are the shared state. Each change to them or to the two guarantee boxes ends in showWheel,
 * which rebuilds every label, the list and the action buttons from that state. Generation goes
 * through the controller's runWork as the Wheel run, so the window's stop control and closing the
 * dialog can both end it.
 */
#include "gui/WheelDialog.h"

#include "draws/Error.h"
#include "draws/OutputFile.h"
#include "gui/FollowLanguage.h"
#include "gui/LottoZahlen.h"
#include "gui/PromptDialog.h"
#include "gui/Zahlenwahl.h"
#include "language/MessageTable.h"
#include "session/Session.h"
#include "session/SessionController.h"
#include "tipfiles/TipFile.h"
#include "tipfiles/WheelFile.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// autoDefault off keeps Enter, pressed in a spin box, from clicking whichever button last had
// focus.
QPushButton* button(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// The range is set before the value so it is not clamped by the default range of 0 to 99, as the
// seed box's range up to 99999999 would be.
QSpinBox* spinBox(QWidget* parent, const char* name, int from, int to, int value)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(from, to);
    box->setValue(value);
    return box;
}

QString numbersText(const std::vector<int>& numbers)
{
    QStringList parts;
    for (int n : numbers)
        parts << QString::number(n);
    return parts.join(QStringLiteral(", "));
}

QString linesText(const std::vector<Wheel::Line>& lines)
{
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += QStringLiteral("%1:").arg(i + 1, 5);
        for (int n : lines[i])
            text += QStringLiteral("%1").arg(n, 4);
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace

WheelDialog::WheelDialog(LottoZahlen& window, QWidget* parent)
    : QDialog(parent)
    , m_window(window)
{
    setObjectName(QStringLiteral("FormRad"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);

    auto* form = new QGridLayout;
    auto* choose = button(this, "RadZahlen");
    m_numbersLabel = new QLabel(this);
    m_numbersLabel->setObjectName(QStringLiteral("RadZahlenText"));
    m_numbersLabel->setWordWrap(true);
    form->addWidget(choose, 0, 0);
    form->addWidget(m_numbersLabel, 0, 1, 1, 5);

    // t runs from 2 up to the line size with 4 as default, and m defaults to the line size. Both
    // values are set before the valueChanged connections exist, so building the dialog calls no
    // handler.
    m_t = spinBox(this, "RadRichtige", 2, Wheel::LineSize, 4);
    m_m = spinBox(this, "RadGezogen", 2, Wheel::LineSize, Wheel::LineSize);
    auto* guarantee = new QHBoxLayout;
    QLabel* guaranteeText[3] = {new QLabel(this), new QLabel(this), new QLabel(this)};
    guarantee->addWidget(guaranteeText[0]);
    guarantee->addWidget(m_t);
    guarantee->addWidget(guaranteeText[1]);
    guarantee->addWidget(m_m);
    guarantee->addWidget(guaranteeText[2]);
    guarantee->addStretch(1);
    form->addLayout(guarantee, 1, 0, 1, 6);

    m_seed = spinBox(this, "RadGlueckszahl", 1, 99999999, 1);
    m_seconds = spinBox(this, "RadSekunden", 1, 600, 10);
    m_generate = button(this, "RadBerechnen");
    auto* load = button(this, "RadLaden");
    auto* run = new QHBoxLayout;
    auto* seedText = new QLabel(this);
    auto* secondsText = new QLabel(this);
    run->addWidget(seedText);
    run->addWidget(m_seed);
    run->addWidget(secondsText);
    run->addWidget(m_seconds);
    run->addStretch(1);
    run->addWidget(m_generate);
    run->addWidget(load);
    form->addLayout(run, 2, 0, 1, 6);
    layout->addLayout(form);

    auto* progress = new QHBoxLayout;
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("RadFortschritt"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_phase = new QLabel(this);
    m_phase->setObjectName(QStringLiteral("RadStand"));
    progress->addWidget(m_progress, 1);
    progress->addWidget(m_phase, 1);
    layout->addLayout(progress);

    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("RadGeprueft"));
    QFont bold = m_verdict->font();
    bold.setBold(true);
    m_verdict->setFont(bold);
    m_verdict->setWordWrap(true);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("RadUebersicht"));
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_verdict);
    layout->addWidget(m_summary);

    m_list = new QPlainTextEdit(this);
    m_list->setObjectName(QStringLiteral("RadReihen"));
    m_list->setReadOnly(true);
    m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_list->setMinimumSize(560, 260);
    layout->addWidget(m_list, 1);

    auto* actions = new QHBoxLayout;
    auto* sheet = button(this, "RadInTipp");
    auto* csv = button(this, "RadCsv");
    auto* tips = button(this, "RadTippdateien");
    auto* print = button(this, "RadDrucken");
    auto* close = button(this, "RadSchliessen");
    // Only these four buttons need lines; showWheel enables them only while lines exist and no run
    // is going. Close stays outside the list.
    m_wheelActions = {sheet, csv, tips, print};
    for (auto* b : m_wheelActions)
        actions->addWidget(b);
    actions->addStretch(1);
    actions->addWidget(close);
    layout->addLayout(actions);

    // Wraps a member action so that each click runs it inside the window's guarded, including the
    // Error that generate throws.
    const auto guarded = [this](void (WheelDialog::*action)()) {
        return [this, action] { m_window.guarded([this, action] { (this->*action)(); }); };
    };
    connect(choose, &QPushButton::clicked, this, guarded(&WheelDialog::chooseNumbers));
    connect(m_generate, &QPushButton::clicked, this, guarded(&WheelDialog::generate));
    // The button stops the wheel's run, the window's one run, while the window is busy with it.
    window.addStopControl(m_generate, {Run::Work::Wheel});
    connect(load, &QPushButton::clicked, this, guarded(&WheelDialog::loadWheel));
    connect(sheet, &QPushButton::clicked, this, guarded(&WheelDialog::putIntoSheet));
    connect(csv, &QPushButton::clicked, this, guarded(&WheelDialog::saveCsv));
    connect(tips, &QPushButton::clicked, this, guarded(&WheelDialog::saveTipFiles));
    connect(print, &QPushButton::clicked, this, guarded(&WheelDialog::print));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // t <= m: each box pushes the other.
    connect(m_t, &QSpinBox::valueChanged, this, [this](int t) {
        if (m_m->value() < t)
            m_m->setValue(t);
        showWheel();
    });
    connect(m_m, &QSpinBox::valueChanged, this, [this](int m) {
        if (m_t->value() > m)
            m_t->setValue(m);
        showWheel();
    });
    followLanguage(m_window.controller(), this, [=, this] {
        setWindowTitle(say(Msg::WheelTitle));
        choose->setText(say(Msg::WheelChoose));
        choose->setToolTip(say(Msg::WheelChooseHint).arg(Wheel::MinNumbers).arg(Wheel::MaxNumbers));
        guaranteeText[0]->setText(say(Msg::WheelGuarantee));
        guaranteeText[1]->setText(say(Msg::WheelMatchesIf));
        guaranteeText[2]->setText(say(Msg::WheelOfTheDrawn));
        seedText->setText(say(Msg::WheelLuckyNumber));
        secondsText->setText(say(Msg::WheelSeconds));
        // While a run goes on, the button keeps its stop caption through a language change.
        if (!m_running)
            m_generate->setText(say(Msg::WheelGenerate));
        m_generate->setToolTip(say(Msg::WheelGenerateHint));
        load->setText(say(Msg::WheelLoad));
        load->setToolTip(say(Msg::WheelLoadHint));
        sheet->setText(say(Msg::WheelIntoSheet));
        sheet->setToolTip(say(Msg::WheelIntoSheetHint));
        csv->setText(say(Msg::WheelAsCsv));
        tips->setText(say(Msg::WheelAsTipFiles));
        tips->setToolTip(say(Msg::WheelAsTipFilesHint));
        print->setText(say(Msg::WheelPrint));
        close->setText(say(Msg::Close));
        showWheel();
    });
}

// The old lines stay, so showWheel judges them against the new numbers.
void WheelDialog::setNumbers(std::vector<int> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    m_numbers = std::move(numbers);
    showWheel();
}

// Each setValue may push the other box. Given t 6 and m 5, m becomes 5 and then t 6 pushes m to 6,
// so the boxes end at 6 of 6.
void WheelDialog::setGuarantee(Wheel::Guarantee guarantee)
{
    m_m->setValue(guarantee.m);
    m_t->setValue(guarantee.t);
}

Wheel::Guarantee WheelDialog::guarantee() const
{
    return {m_t->value(), m_m->value()};
}

QString WheelDialog::verdict() const
{
    return m_verdict->text();
}

QString WheelDialog::summary() const
{
    return m_summary->text();
}

// Only the preset numbers that the current tip game contains are ticked. A cancelled choice
// changes nothing. A choice with a problem is still kept and shown, and the problem is reported as
// an error.
void WheelDialog::chooseNumbers()
{
    const Game game = m_window.session().tipGame();
    NumberChecks preset{};
    for (int n : m_numbers)
        if (game.contains(n))
            preset[std::size_t(n)] = true;
    Zahlenwahl& dialog = m_window.numberDialog();
    dialog.setGame(game);
    const auto checks =
        dialog.chooseNumbers(preset, Wheel::MinNumbers, Wheel::MaxNumbers, say(Msg::WheelNumbersCaption));
    if (!checks)
        return;
    std::vector<int> chosen;
    for (int n = 1; n <= game.highestNumber; ++n)
        if ((*checks)[std::size_t(n)])
            chosen.push_back(n);
    setNumbers(chosen);
    if (const QString problem = Wheel::numbersProblem(m_numbers, game); !problem.isEmpty())
        m_window.prompts().error(problem);
}

// m_running is true only while runWork has not returned, so the stop branch handles a second click
// on the same button during the run.
void WheelDialog::generate()
{
    SessionController& c = m_window.controller();
    if (m_running) {
        c.stop();
        return;
    }
    const Game game = m_window.session().tipGame();
    // The numbers are checked before any state changes, so the throw leaves nothing to restore.
    if (const QString problem = Wheel::numbersProblem(m_numbers, game); !problem.isEmpty())
        throw Error(problem);
    Wheel::Options options;
    options.seed = std::uint32_t(m_seed->value());
    options.seconds = m_seconds->value();
    m_running = true;
    m_generate->setText(say(Msg::WheelStop));
    // Every push button and spin box except this one is disabled, so the numbers, guarantee and
    // options stay fixed for the run.
    for (auto* w : findChildren<QWidget*>())
        if (w != m_generate && (qobject_cast<QPushButton*>(w) || qobject_cast<QSpinBox*>(w)))
            w->setEnabled(false);
    // The guard runs however the function ends, after m_lines is set, so showWheel shows the new
    // lines and disables the wheel actions again if there are none.
    const auto finish = qScopeGuard([this] {
        m_running = false;
        m_generate->setText(say(Msg::WheelGenerate));
        for (auto* w : findChildren<QWidget*>())
            if (qobject_cast<QPushButton*>(w) || qobject_cast<QSpinBox*>(w))
                w->setEnabled(true);
        showWheel();
    });
    Wheel::Result result;
    c.runWork(Run::Work::Wheel, [&](const RunControl& run) {
        // The progress callback is set on a copy of the run's control. Done is a fraction, so
        // 0.375 shows as 37 percent.
        RunControl control = run;
        control.progress = [this](double done, const QString& phase) {
            m_progress->setValue(int(done * 100));
            m_phase->setText(phase);
        };
        result = Wheel::generate(m_numbers, guarantee(), options, control);
    });
    // The bar is set to 100 even when the run was stopped.
    m_progress->setValue(100);
    // A stop during the greedy start leaves no wheel; the one shown before stays.
    if (!result.lines.empty())
        m_lines = result.lines;
}

void WheelDialog::loadWheel()
{
    const Session& s = m_window.session();
    const QString path =
        m_window.prompts().openFileName(s.home, say(Msg::FilterWheel), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    // Loaded lines are read against the tip game, while the chosen numbers stay, so the verdict
    // compares the file's lines with the current numbers. The phase label shows the file name.
    m_lines = WheelFile::load(path, s.tipGame());
    m_phase->setText(QFileInfo(path).fileName());
    showWheel();
}

// Works on a copy of the sheet. Every unlocked row is cleared and, in order, gets the next line
// while lines remain, and locked rows keep their contents. With 3 locked rows and 20 lines, 9
// lines go in and the status reads 9 of 20. The sheet replaces the session's sheet under the same
// ticket number and is checked at once.
void WheelDialog::putIntoSheet()
{
    const Session& s = m_window.session();
    TipSheet sheet = s.sheet;
    std::size_t next = 0;
    for (int r = 0; r < TipSheet::Rows; ++r) {
        if (sheet.locked[std::size_t(r)])
            continue;
        sheet.clearRow(r);
        if (next < m_lines.size())
            sheet.cells[std::size_t(r)] = m_lines[next++];
    }
    SessionController& c = m_window.controller();
    c.replaceSheet(sheet, s.ticketNumber);
    c.check();
    c.setStatus(say(Msg::WheelInSheet).arg(next).arg(m_lines.size()));
}

void WheelDialog::saveCsv()
{
    const QString path = m_window.prompts().saveFileName(m_window.session().home + QStringLiteral("Rad.csv"),
                                                         say(Msg::FilterCsvFile), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    OutputFile::write(path, WheelFile::encodeCsv(m_lines));
    m_window.controller().setStatus(say(Msg::WheelSaved).arg(QDir::toNativeSeparators(path)));
}

// The wheel may go into several tip files; the status gives their count and names.
void WheelDialog::saveTipFiles()
{
    const QString path =
        m_window.prompts().saveFileName(m_window.session().home + QStringLiteral("Rad.tlt"),
                                        say(Msg::FilterTipFile), QLatin1String(TipFile::Extension));
    if (path.isEmpty())
        return;
    const QStringList written = WheelFile::saveTipFiles(path, m_lines);
    m_window.controller().setStatus(
        say(Msg::WheelTipFilesSaved).arg(written.size()).arg(written.join(QStringLiteral(", "))));
}

// Writes the listing to Rad.txt in the home folder without asking for a path, with CRLF line ends
// in UTF-8, and then has the window open it.
void WheelDialog::print()
{
    const QString path = m_window.session().home + QStringLiteral("Rad.txt");
    OutputFile::write(path, listing().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8());
    m_window.openWrittenFile(path, say(Msg::WheelSaved), say(Msg::WheelSavedNotOpened));
}

// The header repeats the numbers, the guarantee, the verdict and the summary, with a blank line
// before the numbered lines.
QString WheelDialog::listing() const
{
    QString text = say(Msg::WheelListingOver).arg(numbersText(m_numbers)) + QLatin1Char('\n') +
                   say(Msg::WheelListingGuarantee).arg(guarantee().t).arg(guarantee().m) + QLatin1Char('\n') +
                   m_verdict->text() + QLatin1Char('\n') + m_summary->text() + QStringLiteral("\n\n");
    return text + linesText(m_lines);
}

// Rebuilds everything shown from the current state. The cost appears only when lines exist. The
// lower bound and the chance appear only when the numbers have no problem, and m_bound is updated
// only then.
void WheelDialog::showWheel()
{
    const Game game = m_window.session().tipGame();
    m_numbersLabel->setText(m_numbers.empty()
                                ? say(Msg::WheelNoNumbers)
                                : say(Msg::WheelNumbers).arg(m_numbers.size()).arg(numbersText(m_numbers)));
    const Wheel::Guarantee g = guarantee();
    const bool usable = Wheel::numbersProblem(m_numbers, game).isEmpty();
    QStringList summary;
    if (!m_lines.empty()) {
        const Wheel::Cost cost = Wheel::cost(m_lines.size(), game);
        summary
            << say(Msg::WheelCost).arg(m_lines.size()).arg(cost.plays).arg(game.linesPerPlay).arg(cost.price);
    }
    if (usable) {
        m_bound = Wheel::lowerBound(int(m_numbers.size()), g);
        // The chance is shown as a percent to three significant digits and as one in 1/p; p = 0.02
        // shows 2 and 50.
        const double p = Wheel::conditionProbability(int(m_numbers.size()), g.m, game);
        summary << say(Msg::WheelLowerBound).arg(m_bound)
                << say(Msg::WheelChance)
                       .arg(g.m)
                       .arg(game.numbersPerDraw)
                       .arg(m_numbers.size())
                       .arg(QLocale().toString(p * 100, 'g', 3))
                       .arg(QLocale().toString(1 / p, 'f', 0));
    }
    m_summary->setText(summary.join(QLatin1Char('\n')));
    QString verdict;
    QColor colour(0, 128, 0);
    // There is no verdict without lines or with unusable numbers. Otherwise it is green when
    // verify confirms the guarantee and red when it gives uncovered cases with examples.
    if (m_lines.empty() || !usable) {
        verdict.clear();
    } else {
        const Wheel::Verification check = Wheel::verify(m_numbers, m_lines, g, 3);
        if (check.verified) {
            verdict = say(Msg::WheelVerified).arg(check.cases);
        } else {
            QStringList examples;
            for (const auto& e : check.examples)
                examples << QStringLiteral("{%1}").arg(numbersText(e));
            verdict = say(Msg::WheelNotVerified)
                          .arg(check.uncovered)
                          .arg(check.cases)
                          .arg(examples.join(QStringLiteral(" ")));
            colour = QColor(200, 0, 0);
        }
    }
    m_verdict->setText(verdict);
    QPalette palette = m_verdict->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_verdict->setPalette(palette);
    m_list->setPlainText(linesText(m_lines));
    for (auto* b : m_wheelActions)
        b->setEnabled(!m_lines.empty() && !m_running);
}

// The close button, Esc and the window's close all end here, so each of them stops a running wheel
// before the dialog closes.
void WheelDialog::done(int result)
{
    // Closing during a run stops it; the run's own frame then ends.
    if (m_running)
        m_window.controller().stop();
    QDialog::done(result);
}
