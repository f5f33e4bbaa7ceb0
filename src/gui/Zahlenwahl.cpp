/*
 * A dialog with one check box per possible number, used either to edit a value list (list mode) or
 * to pick the numbers of a single tip (single-tip mode). The ticks and weights live in m_list's
 * entries; showBox copies an entry onto its box, and showCount reports, in single-tip mode only,
 * how many numbers are ticked against the wanted range. editTip and chooseNumbers switch to
 * single-tip mode and run execChecks, which returns the ticks only when OK closes the dialog and
 * then goes back to list mode. attach must come first: without it the random animation, saving and
 * loading do nothing.
 */
#include "gui/Zahlenwahl.h"

#include "draws/Error.h"
#include "gui/LanguageView.h"
#include "gui/PromptDialog.h"
#include "language/MessageTable.h"
#include "session/Session.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Number n sits at row (n-1)/7 and column (n-1)%7, so 15 goes to row 2, column 0.
constexpr int BoxesPerRow = 7;
// The animation timer fires every 25 ms, about 40 steps a second.
constexpr int TickMs = 25;
constexpr int ResultOk = QDialog::Accepted;
// Retry and Abort use codes apart from QDialog's Accepted (1) and Rejected (0), so the three
// buttons can be told apart after exec.
constexpr int ResultRetry = 2;
constexpr int ResultAbort = 3;

const QColor InfoBk(255, 255, 225); // the tool-tip background colour: neutral
// The background of a box that showBox is told to mark.
const QColor Marked(255, 255, 0);

// The fallback caption, used when the animation stops before any idle caption was kept.
QString randomCaption()
{
    return QStringLiteral("&Zufall");
}

// The first argument is the ticked count, the second the wanted count or range, e.g. "4 von 6" or
// "4 von 3–10".
const QString CountText = QStringLiteral("%1 von %2");

// A hidden widget keeps its slot in the layout instead of letting its neighbours close up.
void retainSizeWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

Zahlenwahl::Zahlenwahl(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Welche Zahlen für die Berechnung"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // Every box up to the largest game is built once; setGame later only shows or hides them.
    for (int n = 1; n <= Game::MaxHighestNumber; ++n) {
        auto* box = new QCheckBox(QString::number(n), this);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(n));
        box->setChecked(true);
        // The filter sees mouse releases before the box handles them, so m_minus is set before the
        // clicked signal reaches boxClicked.
        box->installEventFilter(this);
        connect(box, &QCheckBox::clicked, this, [this, n](bool checked) { boxClicked(n, checked); });
        m_boxes[n] = box;
        grid->addWidget(box, (n - 1) / BoxesPerRow, (n - 1) % BoxesPerRow);
        // The boxes of larger games keep their room, so a change of game does not move the others.
        retainSizeWhenHidden(box);
        // The first showBox always sets a style sheet, because m_styled starts false.
        showBox(n);
        box->setVisible(n <= m_game.highestNumber);
    }
    layout->addLayout(grid);

    auto* panel = new QHBoxLayout;
    auto* save = new QToolButton(this);
    save->setObjectName(QStringLiteral("SpeedButton1"));
    save->setToolTip(QStringLiteral("Speichern der Liste"));
    save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    auto* load = new QToolButton(this);
    load->setObjectName(QStringLiteral("SpeedButton2"));
    load->setToolTip(QStringLiteral("Laden der Liste"));
    load->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    m_random = new QPushButton(randomCaption(), this);
    m_random->setObjectName(QStringLiteral("BitBtn4"));
    m_random->setAutoDefault(false);
    // Wide enough for every caption of the animation, and keeping its room while hidden: no click may
    // move the boxes under the mouse.
    m_random->setMinimumWidth(std::max(m_random->sizeHint().width(),
                                       m_random->fontMetrics().horizontalAdvance(QStringLiteral("77 Stopp")) +
                                           2 * style()->pixelMetric(QStyle::PM_ButtonMargin)));
    retainSizeWhenHidden(m_random);
    m_random->setVisible(false);
    // Its caption is the pattern of the count, which a language may replace.
    m_count = new QLabel(CountText, this);
    m_count->setObjectName(QStringLiteral("Label1"));
    m_count->setAlignment(Qt::AlignCenter);
    // The width is measured on "88 von 88–88" plus a margin, so the widest two-digit count and
    // range fit without resizing.
    m_count->setMinimumWidth(
        m_count->fontMetrics().horizontalAdvance(CountText.arg(88).arg(QStringLiteral("88–88"))) + 8);
    retainSizeWhenHidden(m_count);
    m_count->setVisible(false);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("BitBtn1"));
    m_ok->setDefault(true);
    m_retry = new QPushButton(QStringLiteral("&Rechnen"), this);
    m_retry->setObjectName(QStringLiteral("BitBtn3"));
    m_retry->setAutoDefault(false);
    auto* abort = new QPushButton(QStringLiteral("Abbrechen"), this);
    abort->setObjectName(QStringLiteral("BitBtn2"));
    abort->setAutoDefault(false);
    panel->addWidget(save);
    panel->addWidget(load);
    panel->addWidget(m_count);
    panel->addStretch(1);
    panel->addWidget(m_random);
    // "&Rechnen" lies over OK: in list mode OK keeps the pool as it was and stays reachable only
    // through the Enter key, so a click on the visible button never throws the edits away.
    auto* okOrRetry = new QGridLayout;
    okOrRetry->setContentsMargins(0, 0, 0, 0);
    okOrRetry->addWidget(m_ok, 0, 0);
    okOrRetry->addWidget(m_retry, 0, 0);
    // Both buttons get the same width so that Rechnen covers OK completely in the shared cell.
    const int okWidth = std::max(m_ok->sizeHint().width(), m_retry->sizeHint().width());
    m_ok->setMinimumWidth(okWidth);
    m_retry->setMinimumWidth(okWidth);
    // Rechnen is raised so it is the one painted and clicked in the shared cell.
    m_retry->raise();
    panel->addLayout(okOrRetry);
    panel->addWidget(abort);
    layout->addLayout(panel);

    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    m_status = new QLabel(bar);
    // A long status line is cut, never allowed to widen the dialog.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_status->setMinimumWidth(1);
    bar->addWidget(m_status, 1);
    layout->addWidget(bar);
    layout->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog border
    // The dialog starts in list mode; the single-tip calls switch it and execChecks switches it
    // back.
    setListMode(true);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(TickMs);
    connect(m_timer, &QTimer::timeout, this, &Zahlenwahl::tick);

    connect(m_ok, &QPushButton::clicked, this, [this] { done(ResultOk); });
    connect(m_retry, &QPushButton::clicked, this, [this] { done(ResultRetry); });
    connect(abort, &QPushButton::clicked, this, [this] { done(ResultAbort); });
    connect(m_random, &QPushButton::clicked, this, &Zahlenwahl::randomPressed);
    connect(save, &QToolButton::clicked, this, &Zahlenwahl::saveList);
    connect(load, &QToolButton::clicked, this, &Zahlenwahl::loadList);
}

// The dialog keeps the addresses of the session and the prompts and uses them later, so both must
// outlive it.
void Zahlenwahl::attach(Session& session, Prompts& prompts)
{
    m_session = &session;
    m_prompts = &prompts;
    setGame(session.tipGame());
}

// The value list and the animation take the game's highest number too; boxes above it are hidden
// but keep their room.
void Zahlenwahl::setGame(const Game& game)
{
    m_game = game;
    m_list.highestNumber = m_game.highestNumber;
    m_animation.highestNumber = m_game.highestNumber;
    for (int n = 1; n <= Game::MaxHighestNumber; ++n)
        m_boxes[std::size_t(n)]->setVisible(n <= m_game.highestNumber);
}

// Each box is shown again with its current marked state, so only ticks and weight tool tips
// change, not the colours.
void Zahlenwahl::setList(const ValueList& list)
{
    m_list = list;
    for (int n = 1; n <= m_game.highestNumber; ++n)
        showBox(n, m_marked[n]);
    showCount();
}

Zahlenwahl::Result Zahlenwahl::execList()
{
    const int r = exec();
    // Closing by Escape or the window frame gives Rejected (0), which is neither Ok nor Retry and
    // so counts as Abort.
    return r == ResultOk ? Result::Ok : r == ResultRetry ? Result::Retry : Result::Abort;
}

std::optional<NumberChecks> Zahlenwahl::editTip(const TipSheet::Row& row, const QString& caption,
                                                const QString& captionAfter)
{
    setWindowTitle(caption);
    setListMode(false);
    // A random tip in this dialog has as many numbers as a sheet row has cells.
    m_animation.maxTipp = TipSheet::Cells;
    const auto result = execChecks(checksOfRow(row, m_game));
    // The title is not restored afterwards but replaced by captionAfter.
    setWindowTitle(captionAfter);
    return result;
}

std::optional<NumberChecks> Zahlenwahl::chooseNumbers(const NumberChecks& preset, int fewest, int most,
                                                      const QString& caption)
{
    const QString before = windowTitle();
    setWindowTitle(caption);
    setListMode(false);
    // Hidden again after setListMode showed it: choosing numbers offers no random tip.
    m_random->setVisible(false);
    m_fewest = fewest;
    m_most = most;
    const auto result = execChecks(preset);
    // Putting both bounds back to Cells returns showCount to its default branch for the next
    // single tip.
    m_fewest = m_most = TipSheet::Cells;
    setWindowTitle(before);
    return result;
}

std::optional<NumberChecks> Zahlenwahl::execChecks(const NumberChecks& preset)
{
    // Only the numbers of the current game are preset; entries above the highest number keep what
    // they held.
    for (int n = 1; n <= m_game.highestNumber; ++n) {
        m_list.entries[n].checked = preset[n];
        showBox(n, preset[n]);
    }
    m_status->clear();
    showCount();
    std::optional<NumberChecks> result;
    if (exec() == ResultOk) {
        // Zero-initialised, so numbers above the game's highest stay unticked in the result.
        NumberChecks checks{};
        for (int n = 1; n <= m_game.highestNumber; ++n)
            checks[n] = m_list.entries[n].checked;
        result = checks;
    }
    // Whichever button closed the dialog, it returns to list mode with uncoloured boxes.
    setListMode(true);
    resetColours();
    return result;
}

bool Zahlenwahl::animationRunning() const
{
    return m_animation.running();
}

QString Zahlenwahl::statusText() const
{
    return m_status->text();
}

void Zahlenwahl::setListMode(bool list)
{
    m_singleTip = !list;
    m_retry->setVisible(list);
    // In list mode OK takes no focus, so only the Enter key, through its default-button role,
    // reaches it.
    m_ok->setFocusPolicy(list ? Qt::NoFocus : Qt::StrongFocus);
    m_random->setVisible(!list);
    m_count->setVisible(!list);
}

QString Zahlenwahl::countText() const
{
    return m_count->text();
}

QString Zahlenwahl::countHint() const
{
    return m_count->toolTip();
}

void Zahlenwahl::showCount()
{
    if (!m_singleTip)
        return;
    QList<int> ticked;
    for (int n = 1; n <= m_game.highestNumber; ++n)
        if (m_list.entries[n].checked)
            ticked << n;
    const QString wanted =
        m_fewest == m_most ? QString::number(m_most) : QStringLiteral("%1–%2").arg(m_fewest).arg(m_most);
    m_count->setText(LanguageView::labelCaption(m_count, CountText).arg(ticked.size()).arg(wanted));
    QString hint;
    // E.g. with 3–10 wanted and 12 ticked, fits is false, the tool tip names both counts, the
    // label turns red and the status bar repeats the hint since 12 exceeds 10.
    const bool fits = ticked.size() >= m_fewest && ticked.size() <= m_most;
    if (m_fewest != TipSheet::Cells || m_most != TipSheet::Cells) {
        if (!fits)
            hint = say(Msg::TickedNeeded).arg(ticked.size()).arg(wanted);
    } else if (ticked.size() > TipSheet::Cells) {
        // The ticked numbers were collected in ascending order, so the first Cells of them are the
        // smallest.
        QStringList taken;
        for (int n : ticked.first(TipSheet::Cells))
            taken << QString::number(n);
        hint = say(Msg::TickedTakesSmallest).arg(ticked.size()).arg(taken.join(QStringLiteral(", ")));
    } else if (ticked.size() < TipSheet::Cells) {
        hint = say(Msg::TickedLineNeeds).arg(ticked.size()).arg(TipSheet::Cells);
    }
    m_count->setToolTip(hint);
    // The colour of a fitting count comes from the dialog: the label's own palette may still be red
    // from a count before.
    QPalette palette = m_count->palette();
    palette.setColor(QPalette::WindowText, fits
                                               ? this->palette().color(QPalette::Active, QPalette::WindowText)
                                               : QColor(255, 0, 0));
    m_count->setPalette(palette);
    // The status bar says it after every change; too many numbers matter more than one box's weight.
    if (ticked.size() > m_most)
        m_status->setText(hint);
}

void Zahlenwahl::done(int result)
{
    // Whichever way the dialog closes, the animation ends with it.
    m_timer->stop();
    m_animation.stop();
    // The caption kept when the animation started comes back even if the dialog closes mid-run.
    if (!m_randomIdle.isEmpty())
        m_random->setText(m_randomIdle);
    QDialog::done(result);
}

bool Zahlenwahl::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QCheckBox*>(watched);
    const int number = box ? box->text().toInt() : 0;
    // The number is read from the caption, and the box must be the one stored for it, so other
    // watched objects are ignored.
    if (number >= 1 && number <= m_game.highestNumber && m_boxes[number] == box) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            m_minus = mouse->button() == Qt::RightButton;
            // A right click does not make the box emit clicked, so it is applied here as a minus
            // click, keeping the box's own tick state.
            if (m_minus && box->rect().contains(mouse->position().toPoint())) {
                m_list.entries[number].checked = box->isChecked();
                m_list.applyClick(number, true);
                showBox(number, m_marked[number]);
                m_status->setText(m_list.statusLine(number));
                showCount();
            }
        } else if (event->type() == QEvent::Enter) {
            m_status->setText(m_list.statusLine(number));
            showCount();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Zahlenwahl::boxClicked(int number, bool checked)
{
    m_list.entries[number].checked = checked;
    // m_minus was set by the filter on this same release, so a left click applies as a plus click.
    m_list.applyClick(number, m_minus);
    showBox(number, m_marked[number]);
    m_status->setText(m_list.statusLine(number));
    showCount();
}

void Zahlenwahl::showBox(int number, bool marked)
{
    QCheckBox* box = m_boxes[number];
    const ValueList::Entry& e = m_list.entries[number];
    // The box's signals are blocked while it is set from the list.
    if (box->isChecked() != e.checked) {
        const QSignalBlocker block(box);
        box->setChecked(e.checked);
    }
    box->setToolTip(e.weight);
    // The style sheet is only replaced when the marked state changes, or on the box's first
    // showing.
    if (m_styled[number] && m_marked[number] == marked)
        return;
    m_styled[number] = true;
    m_marked[number] = marked;
    // Styles paint a check box's own background only through a style sheet.
    box->setStyleSheet(
        QStringLiteral("QCheckBox { background-color: %1; }").arg((marked ? Marked : InfoBk).name()));
}

void Zahlenwahl::resetColours()
{
    for (int n = 1; n <= m_game.highestNumber; ++n)
        showBox(n, false);
}

void Zahlenwahl::randomPressed()
{
    switch (m_animation.press()) {
    case RandomTipAnimation::Press::Started:
        // The caption the language gave the button comes back when the animation ends.
        m_randomIdle = m_random->text();
        // A started animation begins from an empty tip.
        for (int n = 1; n <= m_game.highestNumber; ++n) {
            m_list.entries[n].checked = false;
            showBox(n, false);
        }
        showCount();
        m_timer->start();
        break;
    case RandomTipAnimation::Press::Kept:
        break;
    case RandomTipAnimation::Press::Stopped:
        m_timer->stop();
        // A stop before any caption was kept falls back to the fixed caption.
        m_random->setText(m_randomIdle.isEmpty() ? randomCaption() : m_randomIdle);
        break;
    }
}

void Zahlenwahl::tick()
{
    // Without an attached session there is no random source, so the tick does nothing.
    if (!m_session)
        return;
    m_random->setText(say(Msg::RandomStop).arg(m_animation.losgeht()));
    // Each tick replaces all ticks with the animation's current choice.
    const auto checked = m_animation.tick(m_session->random);
    for (int n = 1; n <= m_game.highestNumber; ++n) {
        m_list.entries[n].checked = checked[n];
        showBox(n, checked[n]);
    }
    showCount();
}

QString Zahlenwahl::proposedListPath() const
{
    const QDate today = m_session ? m_session->today : QDate::currentDate();
    const QString home = m_session ? m_session->home : QString();
    // The proposed name is the home path followed by today's date as eight digits, year, month,
    // day, and ".tlw"; without a session the home part is empty.
    return home + today.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".tlw");
}

void Zahlenwahl::saveList()
{
    if (!m_prompts)
        return;
    const QString path =
        m_prompts->saveFileName(proposedListPath(), say(Msg::FilterValueList), QStringLiteral("tlw"));
    if (path.isEmpty())
        return;
    try {
        m_list.save(path);
    } catch (const FileError& e) {
        m_prompts->error(e.message);
    }
    // The boxes are refreshed from the list even after a failed save.
    setList(m_list);
}

void Zahlenwahl::loadList()
{
    if (!m_prompts)
        return;
    const QString path =
        m_prompts->openFileName(proposedListPath(), say(Msg::FilterValueList), QStringLiteral("tlw"));
    if (path.isEmpty())
        return;
    try {
        m_list.load(path);
    } catch (const FileError& e) {
        m_prompts->error(e.message);
    }
    // After a failed load the boxes show whatever the list holds at that point.
    setList(m_list);
}
