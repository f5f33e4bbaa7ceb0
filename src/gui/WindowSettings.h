#pragma once

#include "session/SettingsStore.h"

#include <QStringList>
#include <optional>

class LottoZahlen;

// The stored settings of the window: start-up restores them in its steps, closing saves them. The
// store stays open from the first restore step to the last one.
class WindowSettings
{
public:
    explicit WindowSettings(LottoZahlen& window);

    void restoreGroups(); // check boxes, window size, language index, up-downs, edits
    void restoreTicketNumber();
    // The last step: what could not be taken as stored is said once in the status bar.
    void restoreProxyAndStartDate();
    void save();

private:
    SettingsStore& store();
    StoredSettings::WindowState windowState();

    LottoZahlen& m_window;
    std::optional<SettingsStore> m_open;
    QStringList m_notes;
};
