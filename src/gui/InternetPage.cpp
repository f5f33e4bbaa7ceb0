/*
 * Builds the internet options page: proxy host, port and update server, the choice of update
 * source with the CSV address, and a group of link labels. Every edit writes straight into the
 * session as it is typed. connectionChanged pushes the session's values back into the fields,
 * changing only those that differ. The link labels open their own text as an address when clicked,
 * through the page's event filter.
 */
#include "gui/InternetPage.h"

#include "gui/FollowLanguage.h"
#include "gui/LottoZahlen.h"
#include "gui/WebLinks.h"
#include "language/MessageTable.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>
#include <QVBoxLayout>

InternetPage::InternetPage(LottoZahlen& window, QWidget* parent)
    : QWidget(parent)
{
    // The lambdas below keep a reference to this session, so it must outlive the page.
    Session& s = window.session();
    auto* layout = new QVBoxLayout(this);

    auto* proxyBox = new QGroupBox(QStringLiteral("Proxy"), this);
    // Object names are the keys under which LanguageView finds caption and hint records, so
    // renaming a control cuts it off from its language records.
    proxyBox->setObjectName(QStringLiteral("GroupBox5"));
    auto* form = new QFormLayout(proxyBox);
    auto* host = new QLineEdit(proxyBox);
    host->setObjectName(QStringLiteral("ProxyHostEdit"));
    // The field starts at 80. The session's proxyPort takes that value only once the text changes.
    auto* port = new QLineEdit(QStringLiteral("80"), proxyBox);
    port->setObjectName(QStringLiteral("ProxyPortEdit"));
    auto* hostLabel = new QLabel(QStringLiteral("Proxy-Server"), proxyBox);
    hostLabel->setObjectName(QStringLiteral("Label57"));
    auto* portLabel = new QLabel(QStringLiteral("Proxy-Port"), proxyBox);
    portLabel->setObjectName(QStringLiteral("Label58"));
    form->addRow(hostLabel, host);
    form->addRow(portLabel, port);
    auto* server = new QLineEdit(s.updateServer, proxyBox);
    server->setObjectName(QStringLiteral("UpdateServerEdit"));
    server->setToolTip(QStringLiteral("Adresse des Servers, von dem die Ziehungen geholt werden"));
    auto* serverLabel = new QLabel(QStringLiteral("Update-Server"), proxyBox);
    serverLabel->setObjectName(QStringLiteral("LabelUpdateServer"));
    form->addRow(serverLabel, server);
    layout->addWidget(proxyBox);

    auto* sourceBox = new QGroupBox(QStringLiteral("Aktualisierung"), this);
    sourceBox->setObjectName(QStringLiteral("GroupBoxUpdateSource"));
    auto* sourceForm = new QFormLayout(sourceBox);
    auto* source = new QComboBox(sourceBox);
    source->setObjectName(QStringLiteral("UpdateSource"));
    // Both items start empty and get their texts from followLanguage. Index 0 is the operator CSV
    // and index 1 is the update server, matching the mapping of updateFromCsv used here and in the
    // handlers below.
    source->addItems({QString(), QString()});
    source->setCurrentIndex(s.updateFromCsv ? 0 : 1);
    // A list's items have no record in the caption file: they come from the message table.
    followLanguage(window.controller(), source, [source] {
        source->setItemText(0, say(Msg::SourceOperatorCsv));
        source->setItemText(1, say(Msg::SourceUpdateServer));
    });
    auto* sourceLabel = new QLabel(QStringLiteral("Quelle"), sourceBox);
    sourceLabel->setObjectName(QStringLiteral("LabelUpdateSource"));
    auto* csvUrl = new QLineEdit(s.csvUpdateUrl, sourceBox);
    csvUrl->setObjectName(QStringLiteral("CsvUpdateUrlEdit"));
    csvUrl->setPlaceholderText(QStringLiteral("https://…/LOTTOMAX.csv"));
    csvUrl->setToolTip(
        QStringLiteral("Adresse der Ziehungsliste (CSV im Format des Lotteriebetreibers), die die "
                       "Aktualisierung herunterlädt und ergänzt"));
    auto* csvLabel = new QLabel(QStringLiteral("Adresse der CSV-Datei"), sourceBox);
    csvLabel->setObjectName(QStringLiteral("LabelCsvUpdateUrl"));
    sourceForm->addRow(sourceLabel, source);
    sourceForm->addRow(csvLabel, csvUrl);
    layout->addWidget(sourceBox);
    // Each field writes back on every change. Index 0 sets updateFromCsv, and any other index
    // clears it.
    connect(source, &QComboBox::currentIndexChanged, this, [&s](int index) { s.updateFromCsv = index == 0; });
    connect(csvUrl, &QLineEdit::textChanged, this, [&s](const QString& t) { s.csvUpdateUrl = t; });
    connect(host, &QLineEdit::textChanged, this, [&s](const QString& t) { s.proxyHost = t; });
    connect(port, &QLineEdit::textChanged, this, [&s](const QString& t) { s.proxyPort = t; });
    connect(server, &QLineEdit::textChanged, this, [&s](const QString& t) { s.updateServer = t; });
    // Fields are set only when they differ from the session, which avoids needless textChanged
    // signals. The combo box is blocked while its index is set, so currentIndexChanged does not
    // fire.
    connect(&window.controller(), &SessionController::connectionChanged, this,
            [&s, host, port, server, source, csvUrl] {
                if (source->currentIndex() != (s.updateFromCsv ? 0 : 1)) {
                    const QSignalBlocker block(source);
                    source->setCurrentIndex(s.updateFromCsv ? 0 : 1);
                }
                if (csvUrl->text() != s.csvUpdateUrl)
                    csvUrl->setText(s.csvUpdateUrl);
                if (host->text() != s.proxyHost)
                    host->setText(s.proxyHost);
                if (port->text() != s.proxyPort)
                    port->setText(s.proxyPort);
                if (server->text() != s.updateServer)
                    server->setText(s.updateServer);
            });

    auto* linkBox = new QGroupBox(QStringLiteral("Links"), this);
    linkBox->setObjectName(QStringLiteral("GroupBox6"));
    auto* links = new QVBoxLayout(linkBox);
    // The operators' result pages; the two labels left over keep their names for the language files.
    const std::pair<const char*, QString> labels[] = {
        {"Label52", WebLinks::OntarioResults},
        {"Label54", WebLinks::BritishColumbiaResults},
        {"Label56", WebLinks::WesternResults},
        {"Label1", WebLinks::QuebecResults},
        {"Label2", WebLinks::AtlanticResults},
        {"Label3", QString()},
        {"Label4", QString()},
    };
    // A label with an empty address is still created and named, but stays hidden.
    for (const auto& [name, address] : labels) {
        auto* label = new QLabel(address, linkBox);
        label->setVisible(!address.isEmpty());
        label->setObjectName(QLatin1String(name));
        // A nonzero tag makes LanguageView::applyTo skip the label, so language files never
        // replace the address it shows.
        label->setProperty("tag", 8);
        label->setCursor(Qt::PointingHandCursor);
        label->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
        // Clicks on the label reach this page's eventFilter.
        label->installEventFilter(this);
        links->addWidget(label);
    }
    layout->addWidget(linkBox);
    layout->addStretch(1);
}

// Any watched QLabel opens its text as an address on mouse release. The event still goes on to the
// base class, so it is not consumed.
bool InternetPage::eventFilter(QObject* watched, QEvent* event)
{
    // A link label opens its own caption.
    if (event->type() == QEvent::MouseButtonRelease)
        if (auto* label = qobject_cast<QLabel*>(watched))
            QDesktopServices::openUrl(QUrl(label->text()));
    return QWidget::eventFilter(watched, event);
}
