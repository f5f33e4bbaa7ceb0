#include "gui/WindowSettings.h"

#include "draws/Error.h"
#include "gui/LottoZahlen.h"
#include "language/LanguageFiles.h"
#include "language/MessageTable.h"

#include <QCheckBox>
#include <QScreen>
#include <QtDebug>

WindowSettings::WindowSettings(LottoZahlen& window)
    : m_window(window)
{
}

// The window state that only widgets hold: the check boxes outside the session and the window size.
StoredSettings::WindowState WindowSettings::windowState()
{
    LottoZahlen& window = m_window;
    StoredSettings::WindowState state;
    state.checkBox = [&window](const QString& control) -> std::optional<bool> {
        if (auto* b = window.control<QCheckBox>(control))
            return b->isChecked();
        return std::nullopt;
    };
    state.setCheckBox = [&window](const QString& control, bool checked) {
        if (auto* b = window.control<QCheckBox>(control))
            b->setChecked(checked);
    };
    // A stored size larger than the screen (or absurd) would make a window nobody can handle.
    const QSize available = window.screen() ? window.screen()->availableGeometry().size() : QSize(1024, 768);
    state.setHeight = [&window, available](int height) {
        if (height > 0)
            window.resize(window.width(), std::min(height, available.height()));
        return window.height();
    };
    state.setWidth = [&window, available](int width) {
        if (width > 0)
            window.resize(std::min(width, available.width()), window.height());
        return window.width();
    };
    if (!(window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        state.normalSize = window.size();
    return state;
}

SettingsStore& WindowSettings::store()
{
    if (!m_open)
        m_open = SettingsStore::openDefault();
    return *m_open;
}

void WindowSettings::restoreGroups()
{
    Session& s = m_window.session();
    m_notes += StoredSettings::restoreGroup1(store(), s, windowState());
    // With no language stored yet, the first start speaks the system's language if it is one of ours.
    if (!store().exists(QStringLiteral("Sprache")))
        s.language = LanguageFiles::systemLanguage();
    // The cells are checked against the stored rules' widest game, so the rules come first.
    StoredSettings::restoreGameRules(store(), s);
    m_notes += StoredSettings::restoreGroup2(store(), s);
    StoredSettings::restoreLocks(store(), s);
    m_window.controller().everythingChanged();
}

void WindowSettings::restoreTicketNumber()
{
    m_notes += StoredSettings::restoreTicketNumber(store(), m_window.session());
}

void WindowSettings::restoreProxyAndStartDate()
{
    Session& s = m_window.session();
    m_notes += StoredSettings::restoreProxyAndStartDate(store(), s);
    if (!store().keptAsidePath().isEmpty())
        s.status = say(Msg::SettingsKeptAside).arg(store().keptAsidePath());
    else if (!m_notes.isEmpty())
        s.status = say(Msg::SettingsAdjusted).arg(m_notes.join(QStringLiteral(", ")));
    m_notes.clear();
    m_open.reset();
}

void WindowSettings::save()
{
    // Closing never fails because of the store: the file is replaced whole or not at all.
    try {
        SettingsStore closing = SettingsStore::openDefault();
        StoredSettings::save(closing, m_window.session(), windowState());
    } catch (const FileError& e) {
        qWarning().noquote() << "settings not saved:" << e.message;
    }
}
