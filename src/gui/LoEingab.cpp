/*
 * A dialog for entering one draw by hand: a date, the main numbers, a bonus number or a deliberate
 * draw without bonus, and optionally the seven ENCORE digits. Changing the date calls followGame,
 * which asks the given gameOn function for the game on that date and caps every number field at
 * its highest number. setValue fills the fields from a stored entry and value reads them back,
 * with hidden ENCORE and Super 6 fields carrying stored digits through when no ENCORE digits are
 * typed. accept commits typed text and applies its own rules, then the caller's check, before the
 * dialog closes.
 */
#include "gui/LoEingab.h"

#include "draws/DrawDate.h"
#include "language/MessageTable.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

namespace {

// A number field whose lowest value means "not filled in", so a blank draw shows empty fields.
QSpinBox* numberField(QWidget* parent, int index)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QStringLiteral("UpDown%1").arg(index));
    spin->setSpecialValueText(QStringLiteral("–"));
    // The minimum 0 shows the special text, so a blank draw looks empty; the upper bound is only a
    // start, as followGame sets the game's highest number.
    spin->setRange(0, 49);
    spin->setAlignment(Qt::AlignRight);
    spin->setFixedWidth(52);
    if (auto* edit = spin->findChild<QLineEdit*>())
        edit->setObjectName(QStringLiteral("Edit%1").arg(index));
    return spin;
}

int digitValue(const QLineEdit* edit)
{
    // toInt gives 0 for empty or non-numeric text, so a blank hidden field reads as digit 0.
    return edit->text().trimmed().toInt();
}

} // namespace

LoEingab::LoEingab(std::function<Game(const QDate&)> gameOn, QWidget* parent)
    : QDialog(parent)
    , m_gameOn(std::move(gameOn))
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Zahlen der Ziehung eingeben"));
    auto* grid = new QGridLayout(this);

    m_date = new QDateEdit(this);
    m_date->setObjectName(QStringLiteral("DateTimePicker1"));
    m_date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_date->setCalendarPopup(true);
    // The draw file holds nothing outside these days.
    m_date->setDateRange(DrawDate::earliestPickerDate(), QDate(2199, 12, 31));
    auto* dateLabel = new QLabel(QStringLiteral("Datum:"), this);
    dateLabel->setObjectName(QStringLiteral("Label1"));
    grid->addWidget(dateLabel, 0, 0);
    grid->addWidget(m_date, 0, 1);

    auto* numbersLabel = new QLabel(QStringLiteral("Zahlen:"), this);
    numbersLabel->setObjectName(QStringLiteral("Label2"));
    auto* numbers = new QHBoxLayout;
    for (int i = 0; i < Game::NumbersPerDraw; ++i) {
        m_numbers[std::size_t(i)] = numberField(this, i + 1);
        numbers->addWidget(m_numbers[std::size_t(i)]);
    }
    numbers->addStretch(1);
    grid->addWidget(numbersLabel, 1, 0);
    grid->addLayout(numbers, 1, 1);

    auto* bonusLabel = new QLabel(QStringLiteral("Bonus:"), this);
    bonusLabel->setObjectName(QStringLiteral("Label3"));
    bonusLabel->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    // Index 8 gives the bonus field the names UpDown8 and Edit8.
    m_bonus = numberField(this, 8);
    m_withoutBonus = new QCheckBox(QStringLiteral("MAXMILLIONS (ohne Bonus)"), this);
    m_withoutBonus->setObjectName(QStringLiteral("CheckBox1"));
    // A checked box disables the bonus field, and value then stores bonus 0 whatever the field
    // shows.
    connect(m_withoutBonus, &QCheckBox::toggled, m_bonus, &QWidget::setDisabled);
    auto* bonus = new QHBoxLayout;
    bonus->addWidget(m_bonus);
    bonus->addWidget(m_withoutBonus);
    bonus->addStretch(1);
    grid->addWidget(bonusLabel, 2, 0);
    grid->addLayout(bonus, 2, 1);

    auto* encoreTitle = new QLabel(QStringLiteral("ENCORE:"), this);
    encoreTitle->setObjectName(QStringLiteral("LabelEncore"));
    m_encoreDigits = new QLineEdit(this);
    m_encoreDigits->setObjectName(QStringLiteral("EncoreEdit"));
    // Each 9 is an optional digit, so fewer than seven can be typed; accept refuses every length
    // but zero and seven.
    m_encoreDigits->setInputMask(QStringLiteral("9999999;_"));
    m_encoreDigits->setToolTip(
        QStringLiteral("Die sieben Ziffern der ENCORE-Ziehung (leer lassen, wenn unbekannt)"));
    m_encoreDigits->setFixedWidth(
        m_encoreDigits->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 16);
    auto* encore = new QHBoxLayout;
    encore->addWidget(m_encoreDigits);
    encore->addStretch(1);
    grid->addWidget(encoreTitle, 3, 0);
    grid->addLayout(encore, 3, 1);

    // The digits of the draw shown pass through these unseen when no ENCORE digits are typed.
    auto* encoreLabel = new QLabel(QStringLiteral("Spiel 77:"), this);
    encoreLabel->setObjectName(QStringLiteral("Label4"));
    auto* super6Label = new QLabel(QStringLiteral("Super 6:"), this);
    super6Label->setObjectName(QStringLiteral("Label5"));
    auto* digits = new QHBoxLayout;
    digits->addWidget(encoreLabel);
    for (std::size_t i = 0; i < m_encore.size(); ++i) {
        m_encore[i] = new QLineEdit(QStringLiteral("1"), this);
        m_encore[i]->setObjectName(QStringLiteral("S77_%1").arg(i + 1));
        digits->addWidget(m_encore[i]);
    }
    digits->addWidget(super6Label);
    for (std::size_t i = 0; i < m_super6.size(); ++i) {
        m_super6[i] = new QLineEdit(QStringLiteral("1"), this);
        m_super6[i]->setObjectName(QStringLiteral("SS_%1").arg(i + 1));
        digits->addWidget(m_super6[i]);
    }
    grid->addLayout(digits, 4, 0, 1, 2);
    // Hides both labels and all hidden digit fields; layout items without a widget, such as
    // spacers, are passed over.
    for (int i = 0; i < digits->count(); ++i)
        if (QWidget* w = digits->itemAt(i)->widget())
            w->setVisible(false);

    auto* abort = new QPushButton(QStringLiteral("&Abbrechen"), this);
    abort->setObjectName(QStringLiteral("BitBtn1"));
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn2"));
    ok->setDefault(true);
    connect(abort, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(abort);
    grid->addLayout(buttons, 5, 0, 1, 2);

    connect(m_date, &QDateEdit::dateChanged, this, &LoEingab::followGame);
    // dateChanged fires only on a change, so this call sets the maxima for the starting date.
    followGame();
}

void LoEingab::followGame()
{
    // Without a gameOn function the classic game sets the range.
    const Game game = m_gameOn ? m_gameOn(m_date->date()) : Game::classic();
    for (QSpinBox* spin : m_numbers)
        spin->setMaximum(game.highestNumber);
    m_bonus->setMaximum(game.highestNumber);
}

void LoEingab::setValue(const DrawEntryValue& v)
{
    m_date->setDate(v.date);
    // setDate triggers followGame only when the date differs; calling it here also covers the same
    // date, and the maxima must fit the stored game before the numbers go in, or larger ones would
    // be cut down.
    followGame();
    for (std::size_t i = 0; i < m_numbers.size(); ++i)
        m_numbers[i]->setValue(v.numbers[i]);
    m_bonus->setValue(v.bonus);
    // A stored draw without bonus is one on purpose; a blank draw has no numbers yet.
    const bool filled = std::any_of(v.numbers.begin(), v.numbers.end(), [](int n) { return n != 0; });
    // Numbers filled and bonus 0 ticks the box; an all-zero blank draw leaves it unticked so the
    // bonus must be entered.
    m_withoutBonus->setChecked(filled && v.bonus == 0);
    for (std::size_t i = 0; i < m_encore.size(); ++i)
        m_encore[i]->setText(QString::number(v.encore[i]));
    for (std::size_t i = 0; i < m_super6.size(); ++i)
        m_super6[i]->setText(QString::number(v.super6[i]));
    // Digits all zero are digits never stored.
    QString digits;
    for (int d : v.encore)
        digits += QString::number(d % 10);
    m_encoreDigits->setText(digits == QStringLiteral("0000000") ? QString() : digits);
}

DrawEntryValue LoEingab::value() const
{
    DrawEntryValue v;
    v.date = m_date->date();
    for (std::size_t i = 0; i < m_numbers.size(); ++i)
        v.numbers[i] = m_numbers[i]->value();
    v.bonus = m_withoutBonus->isChecked() ? 0 : m_bonus->value();
    for (std::size_t i = 0; i < m_encore.size(); ++i)
        v.encore[i] = digitValue(m_encore[i]);
    for (std::size_t i = 0; i < m_super6.size(); ++i)
        v.super6[i] = digitValue(m_super6[i]);
    const QString typed = m_encoreDigits->text().trimmed();
    // Only a full seven-digit entry replaces the hidden digits and marks them as typed; an empty
    // field keeps the hidden values.
    if (typed.size() == qsizetype(v.encore.size())) {
        v.encoreTyped = true;
        for (std::size_t i = 0; i < v.encore.size(); ++i)
            v.encore[i] = typed[qsizetype(i)].digitValue();
    }
    return v;
}

void LoEingab::accept()
{
    // Typed text becomes the field's value only when the field is left; OK counts as leaving it.
    for (QSpinBox* spin : m_numbers)
        spin->interpretText();
    m_bonus->interpretText();
    QString problem;
    const qsizetype encoreLength = m_encoreDigits->text().trimmed().size();
    // Example: "12345" gives length 5, neither 0 nor 7, so the dialog refuses it.
    if (encoreLength != 0 && encoreLength != qsizetype(m_encore.size()))
        problem = say(Msg::EncoreSevenDigits);
    else if (!m_withoutBonus->isChecked() && m_bonus->value() == 0)
        problem = say(Msg::EnterBonus).arg(m_withoutBonus->text().remove(QLatin1Char('&')));
    else if (check)
        problem = check(value());
    if (!problem.isEmpty()) {
        if (complain)
            complain(problem);
        // Returning without QDialog::accept keeps the dialog open; with no complain set, the
        // refusal is silent.
        return;
    }
    QDialog::accept();
}
