/*
 * Builds the generator's option page: a tab widget of five sub-pages, with the Superzahl page
 * hidden, and a rule-audit button. Each check box and spin box takes its option's key as object
 * name and is registered under it in m_checks or m_numbers. Edits write straight into the session
 * options unless m_showing is raised. showSession copies the options into the controls with
 * m_showing raised, so their change signals store nothing; it runs at construction and on each
 * optionsChanged. applyCouplings narrows the ranges of related spin boxes after every stored
 * number change.
 */
#include "gui/CalcPage.h"

#include "gui/LottoZahlen.h"
#include "gui/RuleAuditDialog.h"
#include "gui/TipPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Null both for an unknown name and for a field that is not a number; number() asserts on that
// null.
const GeneratorOptions::Field* numberField(const QString& name)
{
    const auto* f = GeneratorOptions::field(name);
    return f && f->kind == GeneratorOptions::Kind::Number ? f : nullptr;
}

QLabel* text(QWidget* parent, const QString& caption, bool bold = false)
{
    // Word wrap matters to line(): a wrapped label takes the free width of its row.
    auto* label = new QLabel(caption, parent);
    label->setWordWrap(true);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// Which statistic a chart button or text shows, and whether the chart page comes first.
struct Chart
{
    StatisticKind kind;
    bool chartPageFirst = false;
};

// The small buttons that show the statistic behind an option.
QToolButton* chartButton(LottoZahlen& window, QWidget* parent, const char* name, Chart chart,
                         const QString& hint = {})
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(parent->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    b->setAutoRaise(true);
    b->setToolTip(hint);
    // The window is captured by reference and the chart by value; the button is the connection
    // context, so the connection ends with the button.
    QObject::connect(b, &QToolButton::clicked, b,
                     [&window, chart] { window.showStatistic(chart.kind, chart.chartPageFirst); });
    return b;
}

// Same action as chartButton, but as an underlined caption with a pointing-hand cursor, so the
// caption itself opens the statistic.
ClickableLabel* chartText(LottoZahlen& window, QWidget* parent, const char* name, Chart chart,
                          const QString& caption)
{
    auto* label = new ClickableLabel(caption, parent);
    QObject::connect(label, &ClickableLabel::clicked, label,
                     [&window, chart] { window.showStatistic(chart.kind, chart.chartPageFirst); });
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setCursor(Qt::PointingHandCursor);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

// One line of controls, left-aligned.
QHBoxLayout* line(QVBoxLayout* page, std::initializer_list<QWidget*> widgets, bool stretch = true)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    for (QWidget* w : widgets) {
        auto* label = qobject_cast<QLabel*>(w);
        // Only QLabel word wrap counts here; ClickableLabel passes the check only if it derives
        // from QLabel.
        const bool wraps = label && label->wordWrap(); // a wrapped text takes the room the line has
        row->addWidget(w, wraps ? 1 : 0);
        // Once any wrapped label is in the row, the trailing stretch is dropped. For example, a
        // check box, a spin box and a wrapped label give the label stretch 1, and the row ends
        // without addStretch.
        stretch = stretch && !wraps;
    }
    if (stretch)
        row->addStretch(1);
    page->addLayout(row);
    return row;
}

// A sub-page: its controls in a scroll area so that the page stays usable at the window's first size.
QVBoxLayout* scrolledPage(QWidget* tab, QWidget** content)
{
    auto* outer = new QVBoxLayout(tab);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(tab);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    *content = new QWidget(scroll);
    scroll->setWidget(*content);
    outer->addWidget(scroll);
    auto* layout = new QVBoxLayout(*content);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);
    return layout;
}

const QString kPercentHint =
    QStringLiteral("Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen");
const QString kDatabaseHint = QStringLiteral("Tipp vor noch keinen Xer aus der Datenbank entsprechen, "
                                             "beginnen mit dem Datum  aus deer Diagrammübersicht");
const QString kLastDrawsHint = QStringLiteral("Übereinstimmung mit Zahlen aus vorhergehender Ziehung");
const QString kHitsHint =
    QStringLiteral("Setzen Sie den Wert auf 4 oder 5 falls Sie die Ziehungszahl sehr groß wählen");
const QString kDrawsHint =
    QStringLiteral("Hier können Sie nochmal  ab ev. 3 oder 4 der letzten Ziehungen ausschließen");

} // namespace

CalcPage::CalcPage(LottoZahlen& window, QWidget* parent)
    : QWidget(parent)
    , m_window(window)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl2"));
    layout->addWidget(m_pages);
    auto* audit = new QPushButton(QStringLiteral("Regelprüfung …"), this);
    audit->setObjectName(QStringLiteral("RuleAuditButton"));
    audit->setToolTip(
        QStringLiteral("Was jede Regel unter allen Reihen und unter den echten Gewinnzahlen verwirft"));
    // The dialog gets the window for its data and this page as parent.
    connect(audit, &QPushButton::clicked, this, [this] { RuleAuditDialog::showFor(m_window, this); });
    layout->addWidget(audit, 0, Qt::AlignRight);

    auto add = [this](QWidget* page, const char* name, const QString& caption) {
        page->setObjectName(QLatin1String(name));
        m_pages->addTab(page, caption);
    };
    // The order of these calls fixes the tab indices: Statistisch 0, Schein Optimierung 1,
    // Mathematisch 2, Superzahl 3, Allgemein 4.
    add(buildStatistisch(), "TabSheet8", QStringLiteral("Statistisch"));
    add(buildOptimierung(), "TabSheet9", QStringLiteral("Schein Optimierung"));
    add(buildMathematisch(), "TabSheet7", QStringLiteral("Mathematisch"));
    add(buildSuperzahl(), "TabSheet2", QStringLiteral("Superzahl"));
    add(buildAllgemein(), "TabSheet10", QStringLiteral("Allgemein"));
    // Hides Superzahl, the fourth tab. Its controls still exist, are filled by showSession and
    // still write their options.
    m_pages->setTabVisible(3, false);
    m_pages->setCurrentIndex(0);

    // Must follow the builders: showSession reads the registered controls, finds the radio group
    // boxes by name and dereferences m_gameRules, which buildAllgemein creates.
    showSession();
    connect(&window.controller(), &SessionController::optionsChanged, this, &CalcPage::showSession);
}

QCheckBox* CalcPage::check(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(hint);
    const QString key = QLatin1String(name);
    // The option gets 1 or 0; signals raised while showSession fills the boxes are ignored. Check
    // boxes do not trigger applyCouplings.
    connect(box, &QCheckBox::toggled, this, [this, key](bool on) {
        if (!m_showing)
            m_window.session().options.set(key, on ? 1 : 0);
    });
    m_checks[key] = box;
    return box;
}

QSpinBox* CalcPage::number(QWidget* parent, const char* name, const QString& hint)
{
    const QString key = QLatin1String(name);
    const auto* field = numberField(key);
    Q_ASSERT(field);
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(key);
    // Range and width come from the option's field. A maximum of 1000 or more gives 70 px, 100 to
    // 999 gives 58 px, anything smaller 46 px.
    spin->setRange(field->minimum, field->maximum);
    spin->setToolTip(hint);
    spin->setAlignment(Qt::AlignRight);
    spin->setFixedWidth(field->maximum >= 1000 ? 70 : field->maximum >= 100 ? 58 : 46);
    // The associated edit keeps its own name: settings and translations address it.
    if (auto* edit = spin->findChild<QLineEdit*>(); edit && *field->edit)
        edit->setObjectName(QLatin1String(field->edit));
    // Every value change goes through numberChanged, including clamps caused by setMinimum or
    // setMaximum in applyCouplings.
    connect(spin, &QSpinBox::valueChanged, this, [this, key](int v) { numberChanged(key, v); });
    m_numbers[key] = spin;
    return spin;
}

void CalcPage::numberChanged(const QString& name, int value)
{
    // While showSession fills the controls, nothing is stored and no coupling runs; showSession
    // applies the couplings once at its end.
    if (m_showing)
        return;
    Session& s = m_window.session();
    s.options.set(name, value);
    applyCouplings();
}

// The lower bound of each pair (shared numbers, cross sum) never rises above its upper one, and the
// two parity minimums together never exceed the seven numbers they count.
void CalcPage::applyCouplings()
{
    const int cells = TipSheet::Cells;
    for (const auto& pair : GeneratorOptions::minMaxPairs()) {
        // The bounds are cross-linked by current values. For example, a lower spin at 100 and an
        // upper at 160 give the lower a maximum of 160 and the upper a minimum of 100. A value
        // already outside its new range is clamped, which stores the clamped value through
        // numberChanged.
        auto* lower = m_numbers.at(QLatin1String(pair.min->control));
        auto* upper = m_numbers.at(QLatin1String(pair.max->control));
        lower->setMaximum(upper->value());
        upper->setMinimum(lower->value());
    }
    auto* even = m_numbers.at(QStringLiteral("UpDown15"));
    auto* odd = m_numbers.at(QStringLiteral("UpDown16"));
    // UpDown15 is the even minimum and UpDown16 the odd one. With seven cells and the odd minimum
    // at 3, the even minimum can reach at most 4, and the reverse.
    even->setMaximum(cells - odd->value());
    odd->setMaximum(cells - even->value());
}

void CalcPage::showSession()
{
    const GeneratorOptions& p = m_window.session().options;
    // Raised so that the toggled, valueChanged and idToggled signals fired by the setters below
    // store nothing back.
    m_showing = true;
    for (const auto& [name, box] : m_checks)
        box->setChecked(p.get(name).value_or(0) != 0);
    for (const auto& [name, spin] : m_numbers) {
        const auto* field = numberField(name);
        // The range is reset to the field's full range first, because earlier couplings may have
        // narrowed it. A stored value outside the old coupled range would otherwise be clamped
        // before it is shown.
        spin->setRange(field->minimum, field->maximum);
        // An option with no stored value shows the field's minimum.
        spin->setValue(p.get(name).value_or(field->minimum));
    }
    for (int group = 1; group <= 2; ++group) {
        const QString name = QStringLiteral("RadioGroup%1").arg(group);
        if (auto* box = findChild<QGroupBox*>(name)) {
            const auto buttons = box->findChildren<QRadioButton*>();
            // The stored value is read back as a position among the box's radio buttons; a missing
            // value selects the first, and a value out of range leaves the selection as it was.
            const int index = p.get(name).value_or(0);
            if (index >= 0 && index < buttons.size())
                buttons[index]->setChecked(true);
        }
    }
    // Classic maps to button id 1 and AsPlayed to 0, the ids buildAllgemein gives the two buttons.
    // The game rules come from the session, not from the options.
    if (auto* rules = m_gameRules->button(m_window.session().gameRules == GameRules::Classic ? 1 : 0))
        rules->setChecked(true);
    m_showing = false;
    // m_showing is already lowered here, so any value clamped by a coupling goes through
    // numberChanged into the options, and applyCouplings runs again from there.
    applyCouplings(); // clamps stored values that break a coupling, and copies them back
}

QWidget* CalcPage::buildStatistisch()
{
    auto* tab = new QWidget;
    QWidget* c = nullptr;
    // Every control of the sub-page is parented to c, the scrolled content, never to tab.
    QVBoxLayout* page = scrolledPage(tab, &c);
    page->addWidget(text(c, QStringLiteral("Zahlen für die Tipps über Statistik bevorzugen"), true));
    page->addWidget(
        text(c, QStringLiteral("Unter \"Allgemein\" können Sie festlegen, dass nur diese Zahlen für die "
                               "Tippberechnung verwendet werden")));
    page->addWidget(
        text(c, QStringLiteral("Für die Tippberechnung werden die jeweils ersten x% verwendet. (z.B. bis 30% "
                               "vom Maximum)")));
    line(page, {check(c, "CheckBox2", QStringLiteral("Zahlen die besonders oft gezogen wurden bevorzugen"),
                      QStringLiteral("Die ersten X% der am häufigsten gezogenen Zahlen bevorzugen")),
                number(c, "UpDown12", kPercentHint), new QLabel(QStringLiteral("%"), c),
                chartButton(m_window, c, "SpeedButton26", Chart{StatisticKind::Frequency, true},
                            QStringLiteral("Verteilung der gezogenen Zahlen"))});
    line(page,
         {check(c, "CheckBox14", QStringLiteral("Zahlen die besonders selten gezogen wurden bevorzugen"),
                QStringLiteral("die ersten X% der am seltensten gezogenen Zahlen bevorzugen")),
          number(c, "UpDown14", kPercentHint), new QLabel(QStringLiteral("%"), c)});
    line(page, {check(c, "CheckBox10", QStringLiteral("Zahlen die am längsten überfällig sind"),
                      QStringLiteral("die ersten X% der am längsten überfälligen Zahlen bevorzugen")),
                number(c, "UpDown13", kPercentHint), new QLabel(QStringLiteral("%"), c),
                chartButton(m_window, c, "SpeedButton22", Chart{StatisticKind::Overdue},
                            QStringLiteral("EErzeugt die Grafik für die Ausstehenden Zahlen"))});
    // One row of this table builds one line: a check box to prefer frequent groups, a second for
    // the rare ones, and a button that opens the group's statistic with the chart page first.
    struct Group
    {
        const char *frequent, *rare, *button, *caption, *hint;
        StatisticKind kind;
    };
    const Group groups[] = {
        {"CheckBox1", "CheckBox11", "SpeedButton23", "Zahlen mit einer häufigen Paarebildung bevorzugen",
         "Erzeugen der Grafik für die Paarbildung der Zahlen", StatisticKind::Pairs},
        {"CheckBox6", "CheckBox12", "SpeedButton24",
         "Zahlen mit einer häufigen Dreiergruppenbildung bevorzugen",
         "Erzeugen der Grafik für die Bildung von Dreiergruppen der Zahlen", StatisticKind::Triples},
        {"CheckBox7", "CheckBox13", "SpeedButton25",
         "Zahlen mit einer häufigen Viergruppenbildung bevorzugen",
         "Erzeugen der Grafik für die Bildung von Viergruppen der Zahlen", StatisticKind::Quads},
    };
    for (const Group& g : groups)
        line(page, {check(c, g.frequent, QString::fromUtf8(g.caption)),
                    check(c, g.rare, QStringLiteral("seltensten")),
                    chartButton(m_window, c, g.button, Chart{g.kind, true}, QString::fromUtf8(g.hint))});
    page->addWidget(
        text(c, QStringLiteral("Für höhere Quoten können verschiedene Zahlen \"benachteiligt\" werden")));
    line(page, {check(c, "CheckBox19", QStringLiteral("benachbarte Zahlen der letzten Ziehung bevorzugen"))});
    line(page, {check(c, "CheckBox29",
                      QStringLiteral("vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) "))});
    line(page,
         {check(c, "CheckBox30",
                QStringLiteral(
                    "Wertigkeit der Zahlen von 1-31 verringern (Datum)  -  seltener im Tipp enthalten"))});
    // The stretch keeps the lines at the top when the page is taller than its content.
    page->addStretch(1);
    return tab;
}

QWidget* CalcPage::buildOptimierung()
{
    auto* tab = new QWidget;
    QWidget* c = nullptr;
    QVBoxLayout* page = scrolledPage(tab, &c);
    page->addWidget(text(c, QStringLiteral("Optimierung der einzelnen Tipps miteinander im Schein "), true));
    line(page, {check(c, "CheckBox3", QStringLiteral("maximale Übereinstimmungen mit anderen Tipps")),
                number(c, "UpDown3")});
    line(page, {check(c, "CheckBox24", QStringLiteral("minimale Übereinstimmungen mit anderen Tipps")),
                number(c, "UpDown9")});
    line(page, {check(c, "CheckBox27",
                      QStringLiteral("Min/Max bezogen auf Verhältnis jedes Tipps auf jeden Tipp anwenden"))});
    page->addWidget(
        text(c, QStringLiteral("Optimierung der einzelnen Tipps über die vergangenen Ziehungen"), true));
    line(page,
         {check(c, "CheckBox9", QStringLiteral("Tipp entspricht noch keiner Ziehung der Datenbank mit "),
                kDatabaseHint),
          number(
              c, "UpDown6",
              QStringLiteral("Setzen Sie den Wert auf 5 oder 6 falls Sie die komplette Datenbank verwenden")),
          new QLabel(QStringLiteral("Richtigen"), c)});
    // Both entries build the same line, a check box and two spin boxes, each bound to its own
    // options.
    struct Recent
    {
        const char *box, *hits, *draws, *caption;
    };
    const Recent recent[] = {{"CheckBox34", "UpDown20", "UpDown21", "Tipp ergibt keine "},
                             {"CheckBox28", "UpDown17", "UpDown18", "Tipp ergibt keine"}};
    for (const Recent& r : recent)
        line(page, {check(c, r.box, QString::fromUtf8(r.caption), kDatabaseHint),
                    number(c, r.hits, kHitsHint), new QLabel(QStringLiteral("Richtigen in den letzten"), c),
                    number(c, r.draws, kDrawsHint), new QLabel(QStringLiteral("Ziehungen"), c)});
    const std::pair<const char*, const char*> lastDraws[] = {
        {"CheckBox4", "UpDown4"}, {"CheckBox5", "UpDown5"}, {"CheckBox23", "UpDown11"}};
    const char* captions[] = {"maximal zugelassene Anzahl von Zahlen der letzten Ziehung ",
                              "maximal zugelassene Anzahl von Zahlen der vorletzten Ziehung ",
                              "maximal zugelassene Anzahl von Zahlen der vorvorletzten Ziehung "};
    // The two arrays are index-aligned, one entry per previous draw; the bound 3 matches both of
    // their sizes.
    for (int i = 0; i < 3; ++i)
        line(page, {check(c, lastDraws[i].first, QString::fromUtf8(captions[i]), kLastDrawsHint),
                    number(c, lastDraws[i].second)});
    auto* bonus =
        check(c, "CheckBox35", QStringLiteral("Zusatzzahl in die Berechnung der Richtigen mit einbeziehen "));
    // Hidden, but still registered in m_checks, so showSession sets it and a change of the stored
    // value still reaches it.
    bonus->setVisible(false);
    page->addWidget(bonus);
    page->addStretch(1);
    return tab;
}

QWidget* CalcPage::buildMathematisch()
{
    auto* tab = new QWidget;
    QWidget* c = nullptr;
    QVBoxLayout* page = scrolledPage(tab, &c);
    page->addWidget(
        text(c, QStringLiteral("Diese Bedingungen werden in jeder Tippreihe berücksichtigt"), true));
    page->addWidget(
        text(c, QStringLiteral("Durch das Begrenzen der Quersummer können Sie Tipps wie 1-2-3-4-5-6 oder "
                               "39-41-43-46-47-49")));
    page->addWidget(
        text(c, QStringLiteral("Mochten Sie auf höhere Quoten Tippen, wählen Sie Quersummer größer 130. "
                               "(Datumstipper)")));
    line(page,
         {chartText(
              m_window, c, "Label88", Chart{StatisticKind::CrossSums, true},
              QStringLiteral(
                  "Die Quersummerverteilung der vergangenen Ziehungen sehen Sie im Diagramm unter QS  ")),
          chartButton(m_window, c, "SpeedButton17", Chart{StatisticKind::CrossSums, true},
                      QStringLiteral("QS"))});
    // The cross-sum range has no check box of its own; both spin boxes always take part.
    line(page, {new QLabel(QStringLiteral("Quersummen von"), c), number(c, "UpDown1"),
                new QLabel(QStringLiteral("bis"), c), number(c, "UpDown2"),
                new QLabel(QStringLiteral("im Tipp zulassen"), c)});
    line(page, {check(c, "CheckBox22", QStringLiteral("mindest Anzahl von Primzahlen in jedem Tipp")),
                number(c, "UpDown10"),
                chartButton(m_window, c, "SpeedButton29", Chart{StatisticKind::Primes},
                            QStringLiteral("Diagramm der Primzahlen pro Tipp"))});
    // UpDown15 and UpDown16 are the two parity minimums that applyCouplings keeps within the cell
    // count together.
    line(page, {check(c, "CheckBox25", QStringLiteral("mindest Anzahl von geraden Zahlen in jedem Tipp")),
                number(c, "UpDown15"),
                chartButton(m_window, c, "SpeedButton31", Chart{StatisticKind::Even},
                            QStringLiteral("Diagramm der geraden Zahlen pro Tipp"))});
    line(page, {check(c, "CheckBox26", QStringLiteral("mindest Anzahl ungeraden Zahlen in jedem Tipp")),
                number(c, "UpDown16"),
                chartButton(m_window, c, "SpeedButton32", Chart{StatisticKind::Odd},
                            QStringLiteral("Diagramm der ungeraden Zahlen pro Tipp"))});
    line(page,
         {chartText(m_window, c, "Label89", Chart{StatisticKind::Pairs, true},
                    QStringLiteral(
                        "Paare entstehen meist automatisch, aber hier können Sie auch erzwungen werden.")),
          chartButton(m_window, c, "SpeedButton21", Chart{StatisticKind::Pairs},
                      QStringLiteral("Erzeugen der Grafik für die Paarbildung der Zahlen"))});
    line(page, {check(c, "CheckBox8", QStringLiteral("eine Paarbildung pro Tipp erzwingen"))});
    line(page,
         {chartText(m_window, c, "Label91", Chart{StatisticKind::Triples, true}, QStringLiteral("Dreier, ")),
          chartButton(m_window, c, "SpeedButton27", Chart{StatisticKind::Triples},
                      QStringLiteral("Erzeugen der Grafik für die Bildung von Dreiergruppen der Zahlen")),
          chartText(
              m_window, c, "Label90", Chart{StatisticKind::Quads, true},
              QStringLiteral("Vierer ... (3-4-5  oder 28-29-30-31) entstehen relativ selten, können hier "
                             "ganz verhindert werden")),
          chartButton(m_window, c, "SpeedButton28", Chart{StatisticKind::Quads},
                      QStringLiteral("Erzeugen der Grafik für die Bildung von Viergruppen der Zahlen"))});
    line(page, {check(c, "CheckBox18", QStringLiteral("keine Dreier , Vierer... Paare"))});
    page->addStretch(1);
    return tab;
}

QWidget* CalcPage::buildSuperzahl()
{
    auto* tab = new QWidget;
    QWidget* c = nullptr;
    QVBoxLayout* page = scrolledPage(tab, &c);
    // Each group box is named after its option key, and each button's id is its position in items.
    // Only the button toggled on writes, so a switch stores the option once, not also for the
    // button toggled off.
    auto radioGroup = [&](const char* name, const QString& caption, const QStringList& items) {
        auto* box = new QGroupBox(caption, c);
        box->setObjectName(QLatin1String(name));
        auto* layout = new QVBoxLayout(box);
        auto* group = new QButtonGroup(box);
        for (int i = 0; i < items.size(); ++i) {
            auto* radio = new QRadioButton(items[i], box);
            group->addButton(radio, i);
            layout->addWidget(radio);
        }
        const QString key = QLatin1String(name);
        connect(group, &QButtonGroup::idToggled, this, [this, key](int id, bool on) {
            if (on && !m_showing)
                m_window.session().options.set(key, id);
        });
        page->addWidget(box);
    };
    radioGroup("RadioGroup1", QStringLiteral("Superzahl Option"),
               {QStringLiteral("einfach per Zufall bestimmen"),
                QStringLiteral("die am seltensten gezogen Superzahl verwenden"),
                QStringLiteral("die am längsten ausstehende Superzahl verwenden")});
    line(page, {check(c, "CheckBox33", QStringLiteral("Superzahlen der letzten Ziehungen nicht verwenden")),
                number(c, "UpDown19")});
    radioGroup("RadioGroup2", QStringLiteral("Super6 und Spiel77 Option"),
               {QStringLiteral("einfach per Zufall bestimmen"), QStringLiteral("Losnummer noch nie gezogen"),
                QStringLiteral("letzten 6 Stellen der Losnummer nie gezogen"),
                QStringLiteral("letzten 5 Stellen der Losnummer nie gezogen"),
                QStringLiteral("letzten 4 Stellen der Losnummer nie gezogen")});
    page->addStretch(1);
    return tab;
}

QWidget* CalcPage::buildAllgemein()
{
    auto* tab = new QWidget;
    QWidget* c = nullptr;
    QVBoxLayout* page = scrolledPage(tab, &c);
    page->addWidget(text(c, QStringLiteral("Allgemeine Berechnungsoptionen"), true));
    line(page, {check(c, "CheckBox15", QStringLiteral("für den Tipp nur bevorzugte Zahlen verwenden!"))});
    line(page,
         {check(c, "CheckBox20", QStringLiteral("Liste für Zahlenreihengenerierung anzeigen / bearbeiten"))});
    line(page, {new QLabel(QStringLiteral("Max. Berechnungsläufe"), c), number(c, "UpDown7"),
                new QLabel(QStringLiteral("Tausend"), c)});
    page->addWidget(
        text(c, QStringLiteral("Sie können versuchen die Berechnungsläufe zu erhöhen, falls mit Ihren "
                               "Einstellungen nicht alle Reihen berechnet werden konnten. ")));

    // Which game the numbers and the draw rhythm follow.
    auto* rules = new QGroupBox(QStringLiteral("Spielregeln"), c);
    rules->setObjectName(QStringLiteral("RadioGroup5"));
    auto* rulesLayout = new QVBoxLayout(rules);
    // Kept as a member so showSession can select a button without searching for it. Its boxes are
    // not registered in m_checks.
    m_gameRules = new QButtonGroup(rules);
    const QString items[] = {QStringLiteral("wie gespielt (nach Datum)"),
                             QStringLiteral("klassisch 7 aus 49, wöchentlich")};
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(items[i], rules);
        m_gameRules->addButton(radio, i);
        rulesLayout->addWidget(radio);
    }
    // Unlike the other controls, the choice goes to the controller rather than to the options: id
    // 1 means Classic, 0 means AsPlayed. Only the button toggled on acts, and only outside
    // showSession.
    connect(m_gameRules, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on && !m_showing) {
            m_window.controller().setGameRules(id == 1 ? GameRules::Classic : GameRules::AsPlayed);
        }
    });
    page->addWidget(rules);
    page->addStretch(1);
    return tab;
}
