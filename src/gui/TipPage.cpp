/*
 * Builds the tip page: two banners, a draw bar with navigation and facts about the draw, a grid of
 * tip rows, buttons that act on the whole sheet, and a generator panel below. ClickableLabel adds
 * a clicked signal, an elided drawing that puts the whole text in a tooltip, and a minimum width
 * that lets the label shrink. Typed numbers go through cellChanged into the session's sheet.
 * showSession redraws the whole page from the session whenever the controller reports a change to
 * the sheet, draw, ticket or language. Actions that can fail run through the window's guarded().
 */
#include "gui/TipPage.h"

#include "draws/DrawDate.h"
#include "draws/GameEras.h"
#include "generator/LuckyNumber.h"
#include "gui/LanguageView.h"
#include "gui/LottoZahlen.h"
#include "gui/MainUnit.h"
#include "gui/PrintView.h"
#include "gui/PrizeDialogs.h"
#include "gui/WaitCursor.h"
#include "gui/WheelDialog.h"
#include "gui/Zahlenwahl.h"
#include "language/MessageTable.h"
#include "mail/TipMail.h"
#include "session/Actions.h"
#include "tipfiles/TipFile.h"
#include "tipfiles/TipPrintout.h"
#include "tips/TipSheetOps.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Beside a checked row: its hits, and " + B" when the bonus number is among them.
QString hitLabel(const TipSheet::RowHits& hits)
{
    // Four hits including the bonus number give "4 + B"; without the bonus they give "4".
    return QString::number(hits.hits) + (hits.bonus ? QStringLiteral(" + B") : QString());
}

// Object names of one row's three labels, in the order row label, hits, cross sum.
struct RowNames
{
    const char* label;
    const char* hit;
    const char* crossSum;
};

// Entry i holds the names buildRows gives to the widgets of row i.
constexpr std::array<RowNames, TipSheet::Rows> Rows{{
    {"Label28", "Label22", "Label36"},
    {"Label30", "Label23", "Label37"},
    {"Label31", "Label24", "Label38"},
    {"Label32", "Label25", "Label39"},
    {"Label33", "Label26", "Label40"},
    {"Label34", "Label27", "Label41"},
    {"Label46", "Label45", "Label49"},
    {"Label48", "Label47", "Label50"},
    {"Label62", "Label65", "Label67"},
    {"Label61", "Label66", "Label68"},
    {"Label63", "Label69", "Label71"},
    {"Label64", "Label70", "Label72"},
}};

const char* const LockHint = "Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!";
const char* const EditHint =
    "Klicken Sie hier um Tipp %1 mit dem Tippformular zu ändern oder per Zufallsgenerator erzeugen wollen";
const char* const RepeatHint =
    "Diese Zahl steht mehrfach in der Reihe: die Reihe wird erst ausgewertet, wenn jede Zahl nur einmal "
    "vorkommt";
// Fixed width of each number cell, in pixels.
constexpr int CellWidth = 28;
const QColor Red(255, 0, 0);

// Uses red or the parent's normal text colour, so clearing the flag undoes an earlier red. The
// label needs a parent widget.
void setTextColour(QLabel* label, bool red)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     red ? Red : label->parentWidget()->palette().color(QPalette::WindowText));
    label->setPalette(palette);
}

// Green for a hit, yellow for the bonus number, and otherwise the parent's base colour, so an
// unmarked cell looks like an ordinary edit. paintCells overrides all three with red for a
// repeated number.
QColor markColour(TipSheet::Mark mark, const QWidget* cell)
{
    switch (mark) {
    case TipSheet::Mark::Hit:
        return QColor(0, 255, 0);
    case TipSheet::Mark::Bonus:
        return QColor(255, 255, 0);
    case TipSheet::Mark::None:
        break;
    }
    return cell->parentWidget()->palette().color(QPalette::Base);
}

// Works for any button type that has setText and setToolTip; an empty hint leaves the button
// without a tooltip.
template <typename Button>
Button* makeButton(QWidget* parent, const char* name, const QString& caption, const QString& hint = {})
{
    auto* b = new Button(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(caption);
    b->setToolTip(hint);
    return b;
}

// The red banners at both sides: the product's name written downwards.
QFrame* makeBanner(QWidget* parent, const char* panelName, const char* labelName, ClickableLabel** label)
{
    // The panel fills its own background so that its red palette shows.
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(panelName));
    panel->setProperty("tag", 8);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Red);
    palette.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(palette);
    panel->setFixedWidth(18);
    panel->setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 4, 0, 4);
    *label = new ClickableLabel(QStringLiteral("N\nU\nM\nE\nR\nA\nN\nT"), panel);
    (*label)->setObjectName(QLatin1String(labelName));
    (*label)->setProperty("tag", 8);
    (*label)->setAlignment(Qt::AlignCenter);
    QFont font = (*label)->font();
    font.setBold(true);
    (*label)->setFont(font);
    // A stretch of 1 lets the letters use the banner's whole height.
    layout->addWidget(*label, 1);
    return panel;
}

} // namespace

// Emits clicked only for a left-button release inside the label, so a press that is dragged out
// and released elsewhere does nothing.
void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

// Geometry and painting are refreshed because minimumSizeHint, paintEvent and the tooltip all
// depend on this mode.
void ClickableLabel::setElided(bool elided)
{
    m_elided = elided;
    updateGeometry();
    update();
}

// The text counts as cut only in elided mode and only when it is wider than the contents area, for
// example 150 pixels of text in a 100-pixel area.
bool ClickableLabel::isCut() const
{
    return m_elided && !text().isEmpty() && fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

// In elided mode the label may shrink to the width of an ellipsis plus its margins, so the layout
// can squeeze it; the height stays as QLabel computes it.
QSize ClickableLabel::minimumSizeHint() const
{
    const QSize hint = QLabel::minimumSizeHint();
    if (!m_elided || text().isEmpty())
        return hint;
    const QMargins m = contentsMargins();
    return {
        std::min(hint.width(), fontMetrics().horizontalAdvance(QStringLiteral("…")) + m.left() + m.right()),
        hint.height()};
}

// A cut text is drawn with an ellipsis at the right, in the label's alignment and foreground
// colour. Text that fits is left to QLabel.
void ClickableLabel::paintEvent(QPaintEvent* event)
{
    if (!isCut()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(area, int(alignment()), fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
}

// For a cut label the tooltip shows the whole text, followed on a new line by the label's own
// tooltip if it has one; other labels get QLabel's usual tooltip.
bool ClickableLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && isCut()) {
        const QString tip = toolTip().isEmpty() ? text() : text() + QLatin1Char('\n') + toolTip();
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
        return true;
    }
    return QLabel::event(event);
}

TipPage::TipPage(LottoZahlen& window, QWidget* parent)
    : QWidget(parent)
    , m_window(window)
{
    // Wraps an action so the slot runs it inside window.guarded, where any error it raises ends.
    const auto guarded = [&window](auto action) { return [&window, action] { window.guarded(action); }; };
    Session& s = window.session();
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->setSpacing(4);
    ClickableLabel* leftBanner = nullptr;
    ClickableLabel* rightBanner = nullptr;
    QFrame* left = makeBanner(this, "Panel8", "Label43", &leftBanner);
    QFrame* right = makeBanner(this, "Panel9", "Label44", &rightBanner);
    // Clicking either banner opens the product page.
    for (auto* banner : {leftBanner, rightBanner})
        connect(banner, &ClickableLabel::clicked, this, [&window] { window.openProductPage(); });
    outer->addWidget(left);
    auto* centre = new QVBoxLayout;
    outer->addLayout(centre, 1);
    outer->addWidget(right);

    // Draw bar: update, previous, draw line, next, cross sum, ticket number.
    auto* bar = new QHBoxLayout;
    m_drawBar = bar;
    bar->setSpacing(4);
    auto* update = makeButton<QToolButton>(this, "SpeedButton10", QString());
    update->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    auto* previous = makeButton<QToolButton>(this, "SpeedButton6", QString(),
                                             QStringLiteral("vorhergehende Ziehung anzeigen"));
    previous->setArrowType(Qt::LeftArrow);
    auto* next =
        makeButton<QToolButton>(this, "SpeedButton7", QString(), QStringLiteral("nächste Ziehung anzeigen"));
    next->setArrowType(Qt::RightArrow);
    m_drawLine = new QLabel(this);
    m_drawLine->setObjectName(QStringLiteral("Label35"));
    m_drawLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = m_drawLine->font();
    bold.setBold(true);
    m_drawLine->setFont(bold);
    // The numbers of the draw are never cut (a label keeps its whole text as its minimum width): the texts
    // beside them give way instead, with the whole text in a tooltip.
    auto* crossSum = new ClickableLabel(QStringLiteral("QS: "), this);
    crossSum->setElided(true);
    m_crossSum = crossSum;
    m_crossSum->setObjectName(QStringLiteral("Label13"));
    // Its caption is the pattern of the game's name, filled with the numbers of the draw on display.
    auto* game = new ClickableLabel(QStringLiteral("%1 aus %2"), this);
    game->setElided(true);
    m_game = game;
    m_game->setObjectName(QStringLiteral("LabelSpiel"));
    m_game->setToolTip(QStringLiteral("Spielregeln der angezeigten Ziehung"));
    m_ticket = new ClickableLabel(QStringLiteral("Losnr."), this);
    m_ticket->setObjectName(QStringLiteral("Losnummer"));
    m_ticket->setToolTip(QStringLiteral("hier anklicken um die Scheinnummer einzugeben "));
    m_ticket->setCursor(Qt::PointingHandCursor);
    connect(update, &QToolButton::clicked, this, [&window] { window.runUpdate(); });
    connect(previous, &QToolButton::clicked, this,
            guarded([&window] { window.controller().previousDraw(); }));
    connect(next, &QToolButton::clicked, this, guarded([&window] { window.controller().nextDraw(); }));
    connect(m_ticket, &ClickableLabel::clicked, this, guarded([this] { enterTicketNumber(); }));
    m_ticket->setElided(true);
    bar->addWidget(update);
    bar->addWidget(previous);
    bar->addWidget(m_drawLine, 1);
    bar->addWidget(next);
    bar->addSpacing(6);
    bar->addWidget(m_crossSum);
    bar->addSpacing(6);
    bar->addWidget(m_game);
    bar->addSpacing(6);
    bar->addWidget(m_ticket);
    // showSession fills this label only while the sheet is settled, a draw is shown and the ticket
    // number is an encore ticket.
    m_encore = new QLabel(this);
    m_encore->setObjectName(QStringLiteral("LabelEncore"));
    bar->addWidget(m_encore);
    centre->addLayout(bar);

    // The rows and, beside them, the buttons that act on the whole sheet.
    auto* middle = new QHBoxLayout;
    auto* rows = new QWidget(this);
    // buildRows fills the cell and label arrays that showSession and paintCells index, so it runs
    // before any of the signals connected below can arrive.
    buildRows(rows);
    auto* sheetColumn = new QVBoxLayout;
    sheetColumn->addWidget(rows);
    m_winnings = new QLabel(this);
    m_winnings->setObjectName(QStringLiteral("LabelGewinne"));
    m_winnings->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_winnings->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_winnings->setWordWrap(true);
    sheetColumn->addWidget(m_winnings, 1);
    middle->addLayout(sheetColumn);
    auto* side = new QVBoxLayout;
    side->setSpacing(4);
    auto* files = new QHBoxLayout;
    auto* save =
        makeButton<QToolButton>(this, "SpeedButton15", QString(), QStringLiteral("Speichern des Tipps"));
    save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    auto* load =
        makeButton<QToolButton>(this, "SpeedButton16", QString(), QStringLiteral("Tipp laden aus Datei"));
    load->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    auto* mail = makeButton<QToolButton>(
        this, "SpeedButton36", QStringLiteral("@"),
        QStringLiteral(
            "Schicken Sie hier Ihren Lottotipp per Email. Mit enthalten ein Link mit dem Sie den Tipp "
            "auch Online auswerten können"));
    connect(save, &QToolButton::clicked, this, guarded([this] { saveSheet(); }));
    connect(load, &QToolButton::clicked, this, guarded([this] { loadSheet(); }));
    connect(mail, &QToolButton::clicked, this, guarded([this] { mailSheet(); }));
    files->addWidget(save);
    files->addWidget(load);
    files->addWidget(mail);
    files->addStretch(1);
    side->addLayout(files);
    auto* print = makeButton<QPushButton>(this, "BitBtn7", QStringLiteral("Tipp"));
    connect(print, &QPushButton::clicked, this, guarded([this] { printSheet(); }));
    side->addWidget(print);
    auto* search = makeButton<QPushButton>(
        this, "SpeedButton4", QStringLiteral("Tipps in DB suchen"),
        QStringLiteral("Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde"));
    connect(search, &QPushButton::clicked, this, guarded([this] { searchDraws(); }));
    side->addWidget(search);
    // searchDraws reads this box once, at the start of each search.
    m_askAtEveryFind = new QCheckBox(QStringLiteral("bei jedem Fund fragen"), this);
    m_askAtEveryFind->setObjectName(QStringLiteral("CheckBoxFundFragen"));
    m_askAtEveryFind->setToolTip(
        QStringLiteral("Die Suche hält bei jedem Fund an und fragt, ob sie weitergeht"));
    side->addWidget(m_askAtEveryFind);
    auto* distribution = makeButton<QPushButton>(this, "Button6", QStringLiteral("Tippverteilung"));
    connect(distribution, &QPushButton::clicked, this,
            [&window] { window.showStatistic(StatisticKind::TipDistribution); });
    side->addWidget(distribution);
    auto* wheel = makeButton<QPushButton>(
        this, "RadSystem", QStringLiteral("Rad/System …"),
        QStringLiteral("Wenige Reihen über Ihre Zahlen mit einer geprüften Garantie"));
    // One wheel dialog is made on first use as a child of the page and then reused, shown modally
    // each time.
    connect(wheel, &QPushButton::clicked, this, [this] {
        auto* dialog = findChild<WheelDialog*>();
        if (!dialog)
            dialog = new WheelDialog(m_window, this);
        dialog->exec();
    });
    side->addWidget(wheel);
    auto* odds = makeButton<QPushButton>(this, "ButtonQuoten", QStringLiteral("Gewinnquoten"),
                                         QStringLiteral("Gewinnklassen und Quoten der nächsten Ziehung"));
    connect(odds, &QPushButton::clicked, this, guarded([this] { showOdds(); }));
    side->addWidget(odds);
    auto* history = makeButton<QPushButton>(
        this, "ButtonVerlauf", QStringLiteral("Was hätte dieser Schein gewonnen?"),
        QStringLiteral("Die Reihen des Scheins gegen die Ziehungen ab einem Datum prüfen"));
    connect(history, &QPushButton::clicked, this, guarded([this] { showHistory(); }));
    side->addWidget(history);
    side->addStretch(1);
    auto* submit = makeButton<QPushButton>(this, "OnlineTipp", QStringLiteral("Tipp &abgeben"));
    connect(submit, &QPushButton::clicked, this, [this] { m_window.printView().preview(true); });
    side->addWidget(submit);
    middle->addLayout(side, 1);
    centre->addLayout(middle, 1);

    // Bottom panel: clear, generate, lucky number, tip count.
    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("Panel1"));
    bottom->setFrameShape(QFrame::StyledPanel);
    auto* panel = new QHBoxLayout(bottom);
    panel->setContentsMargins(4, 2, 4, 2);
    auto* clear =
        makeButton<QToolButton>(bottom, "SpeedButton11", QString(), QStringLiteral("Löschen aller Tipps"));
    clear->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    connect(clear, &QToolButton::clicked, this, guarded([this] { clearSheet(); }));
    panel->addWidget(clear);
    m_generate = makeButton<QPushButton>(
        bottom, "BitBtn4", QStringLiteral("Tipps &berechnen"),
        QStringLiteral("Die eingestellte Anzahl von Tipps wird mit den vorgegebenen Parametern berechnet"));
    // Not wrapped in guarded here, because generateOrStop makes its own guarded call.
    connect(m_generate, &QPushButton::clicked, this, &TipPage::generateOrStop);
    panel->addWidget(m_generate);
    m_tipCount = new QSpinBox(bottom);
    m_tipCount->setObjectName(QStringLiteral("UpDown8"));
    m_tipCount->findChild<QLineEdit*>()->setObjectName(QStringLiteral("Edit80"));
    // The tip count ranges from one to the number of rows on the sheet; every change is written
    // straight into the session's tipCount.
    m_tipCount->setRange(1, TipSheet::Rows);
    m_tipCount->setValue(s.sheet.tipCount);
    connect(m_tipCount, &QSpinBox::valueChanged, this, [&s](int v) { s.sheet.tipCount = v; });
    panel->addWidget(m_tipCount);
    panel->addStretch(1);
    auto* lucky = makeButton<QPushButton>(
        bottom, "SpeedButton13", QStringLiteral("Glückszahl setzen"),
        QStringLiteral("Hier können Sie den Zufall etwas nachhelfen und wirklich Ihren Tipp generieren"));
    connect(lucky, &QPushButton::clicked, this, guarded([this] { askLuckyNumber(); }));
    panel->addWidget(lucky);
    centre->addWidget(bottom);

    // The page shows the sheet, the draw on the draw bar and the ticket number, in the words of the
    // language.
    SessionController& c = window.controller();
    // The generator's button is the window's stop button while a run of its kind goes on: it says
    // "Stoppen" then, and falls silent once a stop was asked for.
    window.addStopControl(m_generate, GeneratorStops);
    connect(&c, &SessionController::runStateChanged, this, &TipPage::showRunState);
    // Once a stop is requested during a generator run, the button text is emptied; showRunState
    // puts the saved caption back when the run ends.
    connect(&c.run(), &Run::stopRequestedChanged, m_generate, [this, &c](bool requested) {
        if (requested && GeneratorStops.contains(c.run().work()))
            m_generate->setText(QString());
    });
    // Each of these four controller signals redraws the whole page through showSession.
    for (auto changed : {&SessionController::sheetChanged, &SessionController::drawChanged,
                         &SessionController::ticketChanged, &SessionController::languageChanged})
        connect(&c, changed, this, &TipPage::showSession);
}

// Lays out one grid line per sheet row below a header line: the row label in column 0, the number
// cells in columns 1 to Cells, then the edit button, hits, cross sum and prize class. With 6
// cells, for example, the hits header sits in column 8 and the cross-sum header in column 9, above
// their labels.
void TipPage::buildRows(QWidget* area)
{
    const auto guarded = [this](auto action) { return [this, action] { m_window.guarded(action); }; };
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(3);
    // Headers name the columns beside the numbers; the rows start below them.
    const std::pair<const char*, const char*> headers[] = {{"LabelTreffer", "Treffer"},
                                                           {"LabelQuersumme", "QS"}};
    for (int h = 0; h < 2; ++h) {
        auto* header = new QLabel(QString::fromUtf8(headers[h].second), area);
        header->setObjectName(QLatin1String(headers[h].first));
        // The hits header is indented 4 pixels to match the 4-pixel margin of the hit labels; the
        // cross-sum header is right-aligned like its numbers.
        header->setContentsMargins(h == 0 ? 4 : 0, 0, 0, 0);
        header->setAlignment(h == 0 ? Qt::AlignLeft | Qt::AlignBottom : Qt::AlignRight | Qt::AlignBottom);
        grid->addWidget(header, 0, 2 + TipSheet::Cells + h);
    }
    for (int row = 0; row < TipSheet::Rows; ++row) {
        const int line = row + 1;
        auto* label = new ClickableLabel(QStringLiteral("%1. Tipp").arg(row + 1), area);
        label->setObjectName(QLatin1String(Rows[row].label));
        label->setToolTip(QString::fromUtf8(LockHint));
        label->setCursor(Qt::PointingHandCursor);
        // Clicking a row label toggles that row's lock through the controller, inside guarded.
        connect(label, &ClickableLabel::clicked, this,
                [this, row] { m_window.guarded([this, row] { m_window.controller().toggleLock(row); }); });
        m_rowLabels[row] = label;
        grid->addWidget(label, line, 0);
        for (int col = 0; col < TipSheet::Cells; ++col) {
            auto* cell = new QLineEdit(area);
            // Cell names count on from the row's first edit number in FirstEdit: a first number of
            // 1 gives Edit1 to Edit6 for six cells.
            cell->setObjectName(QStringLiteral("Edit%1").arg(TipSheet::FirstEdit[row] + col));
            cell->setFixedWidth(CellWidth);
            cell->setAlignment(Qt::AlignCenter);
            cell->setAutoFillBackground(true);
            // The page filters each cell's events so that leaving a cell can start a check in
            // eventFilter.
            cell->installEventFilter(this);
            // Every text change, whether typed or set in code, goes through cellChanged;
            // showSession blocks signals while it writes the cells, so its changes do not.
            connect(cell, &QLineEdit::textChanged, this, [this, row, col] { cellChanged(row, col); });
            m_cells[row][col] = cell;
            grid->addWidget(cell, line, 1 + col);
        }
        auto* hit = new QLabel(area);
        hit->setObjectName(QLatin1String(Rows[row].hit));
        hit->setFixedWidth(40);
        hit->setContentsMargins(4, 0, 0, 0);
        auto* crossSum = new QLabel(area);
        crossSum->setObjectName(QLatin1String(Rows[row].crossSum));
        crossSum->setFixedWidth(28);
        crossSum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_hitLabels[row] = hit;
        m_crossSumLabels[row] = crossSum;
        auto* edit = makeButton<QToolButton>(area, "", QStringLiteral("..."),
                                             QString::fromUtf8(EditHint).arg(row + 1));
        edit->setObjectName(QStringLiteral("Tipp%1Edit").arg(row + 1));
        connect(edit, &QToolButton::clicked, this, guarded([this, row] { editRow(row); }));
        grid->addWidget(edit, line, 1 + TipSheet::Cells);
        grid->addWidget(hit, line, 2 + TipSheet::Cells);
        grid->addWidget(crossSum, line, 3 + TipSheet::Cells);
        auto* prizeClass = new QLabel(area);
        prizeClass->setObjectName(QStringLiteral("Klasse%1").arg(row + 1));
        prizeClass->setMinimumWidth(64);
        prizeClass->setContentsMargins(6, 0, 0, 0);
        m_classLabels[row] = prizeClass;
        grid->addWidget(prizeClass, line, 4 + TipSheet::Cells);
    }
    // Column 5 + Cells, to the right of the prize class, takes any extra width, which keeps the
    // rows packed at the left.
    grid->setColumnMinimumWidth(0, 52);
    grid->setColumnMinimumWidth(1 + TipSheet::Cells, 24);
    grid->setColumnStretch(5 + TipSheet::Cells, 1);
}

// Brings the cell's text into canonical form, stores its value in the session's sheet, repaints
// the row and reports a repeated number in the status line.
void TipPage::cellChanged(int row, int col)
{
    // The cell rule at every change: what stays in a cell is a number of the game in canonical form or
    // nothing.
    QLineEdit* cell = m_cells[row][col];
    const int value = TipSheet::cellValue(cell->text(), m_window.session().tipGame());
    const QString canonical = TipSheet::cellText(value);
    // Writing the canonical text back emits textChanged again. That second call finds the text
    // already canonical, so it does not write again.
    if (cell->text() != canonical)
        cell->setText(canonical);
    TipSheet& sheet = m_window.session().sheet;
    sheet.cells[row][col] = value;
    paintCells(row);
    // The status line is set only when the changed cell itself holds a repeated number; typing 7 a
    // second time in row 3 reports row 3 and the value 7.
    if (value != 0 && TipSheet::repeatedCells(sheet.cells[row])[col])
        m_window.controller().setStatus(say(Msg::RowHasRepeat).arg(row + 1).arg(value));
}

// A check runs only while the sheet is settled. The event always goes on to normal handling, so
// the cell still loses focus.
bool TipPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Only a move to another control counts as leaving the cell, not a switch of windows.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            qobject_cast<QLineEdit*>(watched)) {
            SessionController& c = m_window.controller();
            if (c.session().sheetSettled)
                m_window.guarded([&c] { c.check(); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Rewrites every widget from the session. For each row it sets the cells, with signals blocked so
// cellChanged does not store them back, then the colours, hits, cross sum and prize class. After
// the rows it sets the winnings, encore, draw bar, ticket caption and tip count.
void TipPage::showSession()
{
    const Session& s = m_window.session();
    const TipSheet& sheet = s.sheet;
    for (int row = 0; row < TipSheet::Rows; ++row) {
        for (int col = 0; col < TipSheet::Cells; ++col) {
            QLineEdit* cell = m_cells[row][col];
            const QString text = TipSheet::cellText(sheet.cells[row][col]);
            if (cell->text() != text) {
                const QSignalBlocker block(cell);
                cell->setText(text);
            }
        }
        paintCells(row);
        setTextColour(m_rowLabels[row], sheet.locked[row]);
        const auto& hits = sheet.hits[row];
        m_hitLabels[row]->setText(hits ? hitLabel(*hits) : QString());
        // The hits text turns red at NotableHits or more.
        setTextColour(m_hitLabels[row], hits && hits->hits >= NotableHits);
        const auto& crossSum = sheet.crossSums[row];
        m_crossSumLabels[row]->setText(crossSum ? QString::number(*crossSum) : QString());
        const auto& line = s.prizes.lines[std::size_t(row)];
        const auto& prizeClass = line ? line->prizeClass : std::nullopt;
        m_classLabels[row]->setText(prizeClass ? prizeClass->name() : QString());
        m_classLabels[row]->setToolTip(prizeClass ? prizeClass->prizeText() : QString());
    }
    // Winnings are listed only when the sheet is settled, a draw is shown and at least one row has
    // a prize line.
    const bool checked = s.sheetSettled && s.drawShown &&
                         std::any_of(s.prizes.lines.begin(), s.prizes.lines.end(),
                                     [](const auto& l) { return l.has_value(); });
    m_winnings->setText(checked ? s.prizes.report().join(QLatin1Char('\n')) : QString());
    const bool encore = s.sheetSettled && s.drawShown && Encore::isTicket(s.ticketNumber);
    m_encore->setText(encore ? s.encore.shortText() : QString());
    m_encore->setToolTip(encore ? s.encore.text() : QString());
    m_drawLine->setText(m_window.drawLine());
    // The wording around the values is the labels' caption, which a language may have replaced.
    const QString prefix = LanguageView::labelCaption(m_crossSum, QStringLiteral("QS: "));
    m_crossSum->setText(s.drawShown ? prefix + QString::number(DrawHistory::crossSum(s.current)) : prefix);
    const Game game = s.gameOn(DrawDate::toQDate(s.current.date));
    m_game->setText(s.drawShown ? LanguageView::labelCaption(m_game, QStringLiteral("%1 aus %2"))
                                      .arg(game.numbersPerDraw)
                                      .arg(game.highestNumber)
                                : QString());
    // A ticket comparison decides the ticket caption first. Without one, the caption is rewritten
    // only while the sheet is settled, so an unsettled sheet keeps the caption last shown.
    if (s.ticketComparison)
        showTicket(s.ticketComparison->caption, s.ticketComparison->red);
    else if (s.sheetSettled)
        showTicket(Ticket::labelText(s.messages, s.ticketNumber));
    // Signals are blocked so that setting the spin box does not write the same value back through
    // its valueChanged slot.
    if (m_tipCount->value() != sheet.tipCount) {
        const QSignalBlocker block(m_tipCount);
        m_tipCount->setValue(sheet.tipCount);
    }
}

// Colours each cell of one row from repeatedCells and the sheet's marks. A repeated number is red
// with an explanatory tooltip, which takes precedence over the hit and bonus colours.
void TipPage::paintCells(int row)
{
    // A number twice is marked as soon as it is typed, not only at the next check.
    const TipSheet& sheet = m_window.session().sheet;
    const auto repeated = TipSheet::repeatedCells(sheet.cells[row]);
    for (int col = 0; col < TipSheet::Cells; ++col) {
        QLineEdit* cell = m_cells[row][col];
        QPalette palette = cell->palette();
        palette.setColor(QPalette::Base, repeated[col] ? Red : markColour(sheet.marks[row][col], cell));
        cell->setPalette(palette);
        cell->setToolTip(repeated[col] ? QString::fromUtf8(RepeatHint) : QString());
    }
}

bool TipPage::askAtEveryFind() const
{
    return m_askAtEveryFind->isChecked();
}

// Returns the pixels the draw bar lacks to reach its preferred width, or 0 when it fits; a hint of
// 900 in a bar 820 wide gives 80.
int TipPage::drawBarShortfall() const
{
    return std::max(0, m_drawBar->sizeHint().width() - m_drawBar->geometry().width());
}

void TipPage::showTicket(const QString& caption, bool red)
{
    m_ticket->setText(caption);
    setTextColour(m_ticket, red);
}

// When a generator run starts, the current caption is saved and the button shows the stop text.
// When a run ends and a caption was saved, that caption is put back. A null m_generateCaption
// means nothing is saved, so the end of any other kind of run leaves the caption alone.
void TipPage::showRunState(bool running)
{
    const SessionController& c = m_window.controller();
    if (running && GeneratorStops.contains(c.run().work())) {
        m_generateCaption = m_generate->text();
        m_generate->setText(c.session().messages.text(Msg::Stop));
    } else if (!running && !m_generateCaption.isNull()) {
        m_generate->setText(m_generateCaption);
        m_generateCaption = QString();
    }
}

// One button both starts and stops generation. While the controller is busy a click only asks for
// a stop. Otherwise it generates under the wait cursor, with reviewPool as the review step and a
// message shown when the draws must be read first.
void TipPage::generateOrStop()
{
    m_window.guarded([this] {
        SessionController& c = m_window.controller();
        if (c.isBusy()) {
            c.stop();
            return;
        }
        WaitCursor cursor;
        c.generate([this](NumberPool::List& list, const Game& game) { return reviewPool(list, game); },
                   [this] { m_window.prompts().information(Actions::readDrawsFirstMessage()); });
    });
}

// Copies the checked flag and weight of each number from 1 to highest into a ValueList and lets
// the number dialog review them. Ok keeps the pool as it is. Retry writes the edited values back
// into the pool and asks for a recalculation. Abort ends the generation. Index 0 is neither read
// nor written.
TipGenerator::ReviewAnswer TipPage::reviewPool(NumberPool::List& list, const Game& game)
{
    const int highest = game.highestNumber;
    ValueList values;
    values.highestNumber = highest;
    for (int v = 1; v <= highest; ++v)
        values.entries[std::size_t(v)] = {list[std::size_t(v)].checked, list[std::size_t(v)].weight};
    Zahlenwahl& dialog = m_window.numberDialog();
    dialog.setGame(game);
    dialog.setList(values);
    switch (dialog.execList()) {
    case Zahlenwahl::Result::Ok:
        return TipGenerator::ReviewAnswer::Ok;
    case Zahlenwahl::Result::Retry:
        values = dialog.list();
        for (int v = 1; v <= highest; ++v)
            list[std::size_t(v)] = {values.entries[std::size_t(v)].checked,
                                    values.entries[std::size_t(v)].weight};
        return TipGenerator::ReviewAnswer::Recalculate;
    case Zahlenwahl::Result::Abort:
        break;
    }
    return TipGenerator::ReviewAnswer::Abort;
}

void TipPage::askLuckyNumber()
{
    Session& s = m_window.session();
    QString answer;
    // The input callback keeps the entered text, so the lucky number is parsed and stored only
    // when ask reports that it was set.
    const bool set = LuckyNumber::ask(
        s.random, s.messages,
        [this, &answer](const QString& caption, const QString& prompt, const QString& preset) {
            answer = m_window.prompts().input(caption, prompt, preset);
            return answer;
        },
        [this](const QString& text) { m_window.prompts().error(text); });
    if (set)
        s.luckyNumber = LuckyNumber::parse(answer);
}

void TipPage::searchDraws()
{
    SessionController& c = m_window.controller();
    const Session& s = c.session();
    // Cancelled, the search does not run: the chart and the draw on display stay as they were.
    const auto answer = m_window.prompts().ask(TipSearch::thresholdCaption(s.messages),
                                               TipSearch::thresholdPrompt(s.messages),
                                               QLatin1String(TipSearch::DefaultThreshold));
    if (!answer)
        return;
    // A text that does not parse as a threshold gives an error message and no search.
    const auto threshold = TipSearch::parseThreshold(*answer);
    if (!threshold) {
        m_window.prompts().error(TipSearch::notANumberMessage(*answer));
        return;
    }
    // The finds go into a list; the question at each find only when asked for.
    std::vector<TipSearch::Stop> finds;
    // The box is read once before the search, so checking it during the search has no effect.
    const bool ask = askAtEveryFind();
    TipSearch::Outcome outcome;
    {
        WaitCursor cursor;
        // Each find is recorded before the question is asked, so the find at which the user stops
        // still appears in the dialog. Returning false ends the search.
        outcome = c.search(*threshold, [this, &s, &finds, ask](const TipSearch::Stop& stop) {
            finds.push_back(stop);
            if (!ask)
                return true;
            // The arrow cursor replaces the wait cursor while the question is open and is restored
            // afterwards, so the search continues under the wait cursor.
            QApplication::setOverrideCursor(Qt::ArrowCursor);
            const bool goOn = m_window.prompts().yesNo(TipSearch::stopQuestion(s.messages, stop),
                                                       TipSearch::stopCaption(s.messages));
            QApplication::restoreOverrideCursor();
            return goOn;
        });
    }
    // The finds dialog lists every recorded find, along with the threshold and where the search
    // ended.
    FindsDialog dialog(s, finds, *threshold, outcome.end, &m_window);
    dialog.exec();
}

void TipPage::showOdds()
{
    const Session& s = m_window.session();
    // The game of the draw the sheet's tips are for.
    const QDate after = s.drawShown ? DrawDate::toQDate(s.current.date) : s.selectedDate;
    OddsDialog dialog(s.tipGame(), GameEras::nextDrawDay(after, s.gameRules), &m_window);
    dialog.exec();
}

void TipPage::showHistory()
{
    HistoryDialog dialog(m_window.session(), &m_window);
    dialog.exec();
}

void TipPage::editRow(int row)
{
    const Session& s = m_window.session();
    const QString caption = QStringLiteral("%1. ").arg(row + 1) + s.messages.text(Msg::Tip);
    m_window.numberDialog().setGame(s.tipGame());
    const auto checked =
        m_window.numberDialog().editTip(s.sheet.cells[row], caption, s.messages.text(Msg::ChooseNumbers));
    // The controller receives the row's checks only when the number dialog returns a choice; a
    // cancelled dialog changes nothing.
    if (checked)
        m_window.controller().applyRowChecks(row, *checked);
}

void TipPage::enterTicketNumber()
{
    const Session& s = m_window.session();
    const QString number = m_window.prompts().input(Ticket::inputCaption(s.messages),
                                                    Ticket::inputPrompt(s.messages), s.ticketNumber);
    // The caption is updated from the entered text at once, before the controller stores the
    // number. input returns the preset on cancel, so cancelling stores the old number again.
    showTicket(Ticket::caption(s.messages, number));
    m_window.controller().setTicketNumber(number);
}

void TipPage::clearSheet()
{
    const Session& s = m_window.session();
    // The controller clears the sheet only after a yes.
    if (m_window.prompts().yesNo(s.messages.text(Msg::ClearAllQuestion),
                                 s.messages.text(Msg::ClearAllCaption)))
        m_window.controller().clearSheet();
}

QString TipPage::tipFileFolder() const
{
    // The folder of the last tip file saved or loaded; the home folder until then.
    return m_lastFolder.isEmpty() ? m_window.session().home : m_lastFolder;
}

void TipPage::saveSheet()
{
    const Session& s = m_window.session();
    // The proposed file name goes into the folder of the last tip file saved or loaded.
    const QString proposal = QDir(tipFileFolder()).filePath(TipFile::proposedName(s.selectedDate, s.today));
    const QString path =
        m_window.prompts().saveFileName(proposal, say(Msg::FilterTipFile), QLatin1String(TipFile::Extension));
    if (path.isEmpty())
        return;
    // Written in the language's code page. m_lastFolder changes only after write returns, so a
    // failed write keeps the previous folder.
    TipFile::write(path, s.sheet, s.ticketNumber, LanguageFiles::codePageOf(s.language));
    m_lastFolder = QFileInfo(path).absolutePath();
}

void TipPage::loadSheet()
{
    const Session& s = m_window.session();
    const QString path = m_window.prompts().openFileName(tipFileFolder(), say(Msg::FilterTipFile),
                                                         QLatin1String(TipFile::Extension));
    if (!path.isEmpty()) {
        // Read first: a file that cannot be read or is refused leaves the sheet as it was.
        const QByteArray bytes = TipFile::read(path);
        const Game game = s.tipGame();
        TipFile::checkRange(bytes, game);
        // Read with the language's code page, the same one saveSheet writes with.
        const TipFile::Contents contents = TipFile::parse(bytes, game, LanguageFiles::codePageOf(s.language));
        m_lastFolder = QFileInfo(path).absolutePath();
        TipSheet sheet = s.sheet;
        QString ticketNumber = s.ticketNumber;
        clearUnlocked(sheet);
        TipFile::apply(contents, sheet, ticketNumber);
        m_window.controller().replaceSheet(sheet, ticketNumber);
    }
    // The window's lookup action runs after a load and after a cancel alike, whenever one is set.
    if (m_window.lookupAction)
        m_window.lookupAction();
}

void TipPage::printSheet()
{
    const Session& s = m_window.session();
    // The printout lines use the date of the draw on display, the game rules and the language's
    // locale, and are written in the language's code page before the window opens the file.
    const QStringList lines =
        TipPrintout::lines(s.sheet, DrawDate::toQDate(s.current.date), s.gameRules, s.messages.text(Msg::Tip),
                           LanguageFiles::localeOf(s.language));
    const QString path = s.home + QLatin1String(TipPrintout::FileName);
    TipPrintout::write(path, lines, LanguageFiles::codePageOf(s.language));
    m_window.openWrittenFile(path, say(Msg::TipSaved), say(Msg::TipSavedNotOpened));
}

void TipPage::mailSheet()
{
    const Session& s = m_window.session();
    MainUnit& dialog = m_window.mailDialog();
    dialog.setSubject(TipMail::subject(s.today));
    // The tips are for the draw after the one on display; before any draw is shown, the next from today.
    const QDate after = s.drawShown ? DrawDate::toQDate(s.current.date) : s.today.addDays(-1);
    // The mail body lists the sheet for the draw day after the chosen date; the subject is built
    // from today's date.
    dialog.setBodyLines(TipMail::bodyLines(s.sheet, GameEras::nextDrawDay(after, s.gameRules)));
    dialog.exec();
}
