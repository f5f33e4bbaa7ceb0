#include "gui/WheelDialog.h"

#include "draws/Error.h"
#include "draws/OutputFile.h"
#include "gui/LottoZahlen.h"
#include "gui/PromptDialog.h"
#include "gui/Zahlenwahl.h"
#include "session/Session.h"
#include "session/SessionController.h"
#include "tipfiles/TipFile.h"
#include "tipfiles/WheelFile.h"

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

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& hint = {})
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
}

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
    setWindowTitle(QStringLiteral("Rad/System"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);

    auto* form = new QGridLayout;
    auto* choose = button(this, "RadZahlen", QStringLiteral("&Zahlen wählen …"),
                          QStringLiteral("%1 bis %2 Zahlen im Zahlendialog ankreuzen")
                              .arg(Wheel::MinNumbers)
                              .arg(Wheel::MaxNumbers));
    m_numbersLabel = new QLabel(this);
    m_numbersLabel->setObjectName(QStringLiteral("RadZahlenText"));
    m_numbersLabel->setWordWrap(true);
    form->addWidget(choose, 0, 0);
    form->addWidget(m_numbersLabel, 0, 1, 1, 5);

    m_t = spinBox(this, "RadRichtige", 2, Wheel::LineSize, 4);
    m_m = spinBox(this, "RadGezogen", 2, Wheel::LineSize, Wheel::LineSize);
    auto* guarantee = new QHBoxLayout;
    guarantee->addWidget(new QLabel(QStringLiteral("Garantie:"), this));
    guarantee->addWidget(m_t);
    guarantee->addWidget(new QLabel(QStringLiteral("Richtige in einer Reihe, wenn"), this));
    guarantee->addWidget(m_m);
    guarantee->addWidget(new QLabel(QStringLiteral("der 7 gezogenen Zahlen unter Ihren sind"), this));
    guarantee->addStretch(1);
    form->addLayout(guarantee, 1, 0, 1, 6);

    m_seed = spinBox(this, "RadGlueckszahl", 1, 99999999, 1);
    m_seconds = spinBox(this, "RadSekunden", 1, 600, 10);
    m_generate =
        button(this, "RadBerechnen", QStringLiteral("&Berechnen"),
               QStringLiteral("Sucht ein kleines Rad; ein zweiter Klick hält an und behält das beste"));
    auto* load =
        button(this, "RadLaden", QStringLiteral("Rad &laden und prüfen …"),
               QStringLiteral("Ein Rad aus einer CSV- oder Tippdatei gegen Zahlen und Garantie prüfen"));
    auto* run = new QHBoxLayout;
    run->addWidget(new QLabel(QStringLiteral("Glückszahl:"), this));
    run->addWidget(m_seed);
    run->addWidget(new QLabel(QStringLiteral("höchstens Sekunden:"), this));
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
    auto* sheet = button(this, "RadInTipp", QStringLiteral("In den &Tippschein"),
                         QStringLiteral("Die ersten Reihen in die nicht gesperrten Tippzeilen"));
    auto* csv = button(this, "RadCsv", QStringLiteral("Als &CSV …"));
    auto* tips = button(this, "RadTippdateien", QStringLiteral("Als Tipp&dateien …"),
                        QStringLiteral("Alle Reihen als Tippdateien zu je zwölf Reihen"));
    auto* print = button(this, "RadDrucken", QStringLiteral("&Drucken"));
    auto* close = button(this, "RadSchliessen", QStringLiteral("Schließen"));
    m_wheelActions = {sheet, csv, tips, print};
    for (auto* b : m_wheelActions)
        actions->addWidget(b);
    actions->addStretch(1);
    actions->addWidget(close);
    layout->addLayout(actions);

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
    showWheel();
}

void WheelDialog::setNumbers(std::vector<int> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    m_numbers = std::move(numbers);
    showWheel();
}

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

void WheelDialog::chooseNumbers()
{
    const Game game = m_window.session().tipGame();
    NumberChecks preset{};
    for (int n : m_numbers)
        if (game.contains(n))
            preset[std::size_t(n)] = true;
    Zahlenwahl& dialog = m_window.numberDialog();
    dialog.setGame(game);
    const auto checks = dialog.chooseNumbers(preset, Wheel::MinNumbers, Wheel::MaxNumbers,
                                             QStringLiteral("Zahlen für das Rad"));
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

void WheelDialog::generate()
{
    SessionController& c = m_window.controller();
    if (m_running) {
        c.stop();
        return;
    }
    const Game game = m_window.session().tipGame();
    if (const QString problem = Wheel::numbersProblem(m_numbers, game); !problem.isEmpty())
        throw Error(problem);
    Wheel::Options options;
    options.seed = std::uint32_t(m_seed->value());
    options.seconds = m_seconds->value();
    m_running = true;
    m_generate->setText(QStringLiteral("&Stopp"));
    for (auto* w : findChildren<QWidget*>())
        if (w != m_generate && (qobject_cast<QPushButton*>(w) || qobject_cast<QSpinBox*>(w)))
            w->setEnabled(false);
    const auto finish = qScopeGuard([this] {
        m_running = false;
        m_generate->setText(QStringLiteral("&Berechnen"));
        for (auto* w : findChildren<QWidget*>())
            if (qobject_cast<QPushButton*>(w) || qobject_cast<QSpinBox*>(w))
                w->setEnabled(true);
        showWheel();
    });
    Wheel::Result result;
    c.runWork(Run::Work::Wheel, [&](const RunControl& run) {
        RunControl control = run;
        control.progress = [this](double done, const QString& phase) {
            m_progress->setValue(int(done * 100));
            m_phase->setText(phase);
        };
        result = Wheel::generate(m_numbers, guarantee(), options, control);
    });
    m_progress->setValue(100);
    // A stop during the greedy start leaves no wheel; the one shown before stays.
    if (!result.lines.empty())
        m_lines = result.lines;
}

void WheelDialog::loadWheel()
{
    const Session& s = m_window.session();
    const QString path =
        m_window.prompts().openFileName(s.home, QStringLiteral("Rad (*.csv *.tlt)"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    m_lines = WheelFile::load(path, s.tipGame());
    m_phase->setText(QFileInfo(path).fileName());
    showWheel();
}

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
    c.setStatus(QStringLiteral("%1 von %2 Reihen des Rads im Tippschein").arg(next).arg(m_lines.size()));
}

void WheelDialog::saveCsv()
{
    const QString path =
        m_window.prompts().saveFileName(m_window.session().home + QStringLiteral("Rad.csv"),
                                        QStringLiteral("CSV-Datei (*.csv)"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    OutputFile::write(path, WheelFile::encodeCsv(m_lines));
    m_window.controller().setStatus(QStringLiteral("Rad gespeichert: ") + path);
}

void WheelDialog::saveTipFiles()
{
    const QString path =
        m_window.prompts().saveFileName(m_window.session().home + QStringLiteral("Rad.tlt"),
                                        QLatin1String(TipFile::Filter), QLatin1String(TipFile::Extension));
    if (path.isEmpty())
        return;
    const QStringList written = WheelFile::saveTipFiles(path, m_lines);
    m_window.controller().setStatus(QStringLiteral("Rad in %1 Tippdatei(en) gespeichert: %2")
                                        .arg(written.size())
                                        .arg(written.join(QStringLiteral(", "))));
}

void WheelDialog::print()
{
    const QString path = m_window.session().home + QStringLiteral("Rad.txt");
    OutputFile::write(path, listing().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8());
    m_window.openWrittenFile(
        path, QStringLiteral("Rad gespeichert: "),
        QStringLiteral("Das Rad wurde gespeichert, aber kein Programm konnte es öffnen:\n"));
}

QString WheelDialog::listing() const
{
    QString text = QStringLiteral("Rad/System über %1\nGarantie: %2 Richtige, wenn %3 der 7 gezogenen Zahlen "
                                  "unter Ihren sind\n%4\n%5\n\n")
                       .arg(numbersText(m_numbers))
                       .arg(guarantee().t)
                       .arg(guarantee().m)
                       .arg(m_verdict->text(), m_summary->text());
    return text + linesText(m_lines);
}

void WheelDialog::showWheel()
{
    const Game game = m_window.session().tipGame();
    m_numbersLabel->setText(
        m_numbers.empty()
            ? QStringLiteral("keine Zahlen gewählt")
            : QStringLiteral("%1 Zahlen: %2").arg(m_numbers.size()).arg(numbersText(m_numbers)));
    const Wheel::Guarantee g = guarantee();
    const bool usable = Wheel::numbersProblem(m_numbers, game).isEmpty();
    QStringList summary;
    if (!m_lines.empty()) {
        const Wheel::Cost cost = Wheel::cost(m_lines.size(), game);
        summary << QStringLiteral("%1 Reihen = %2 Spielschein(e) zu je %3 Reihen: %4 $")
                       .arg(m_lines.size())
                       .arg(cost.plays)
                       .arg(game.linesPerPlay)
                       .arg(cost.price);
    }
    if (usable) {
        m_bound = Wheel::lowerBound(int(m_numbers.size()), g);
        const double p = Wheel::conditionProbability(int(m_numbers.size()), g.m, game);
        summary << QStringLiteral("Untere Schranke: %1 Reihen").arg(m_bound)
                << QStringLiteral("Mindestens %1 der %2 gezogenen Zahlen unter Ihren %3: %4 % der Ziehungen, "
                                  "etwa 1 zu %5")
                       .arg(g.m)
                       .arg(game.numbersPerDraw)
                       .arg(m_numbers.size())
                       .arg(QLocale().toString(p * 100, 'g', 3))
                       .arg(QLocale().toString(1 / p, 'f', 0));
    }
    m_summary->setText(summary.join(QLatin1Char('\n')));
    QString verdict;
    QColor colour(0, 128, 0);
    if (m_lines.empty() || !usable) {
        verdict.clear();
    } else {
        const Wheel::Verification check = Wheel::verify(m_numbers, m_lines, g, 3);
        if (check.verified) {
            verdict = QStringLiteral("geprüft: Garantie erfüllt (alle %1 Fälle)").arg(check.cases);
        } else {
            QStringList examples;
            for (const auto& e : check.examples)
                examples << QStringLiteral("{%1}").arg(numbersText(e));
            verdict =
                QStringLiteral("geprüft: Garantie NICHT erfüllt, %1 von %2 Fällen ohne Treffer, z. B. %3")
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

void WheelDialog::done(int result)
{
    // Closing during a run stops it; the run's own frame then ends.
    if (m_running)
        m_window.controller().stop();
    QDialog::done(result);
}
