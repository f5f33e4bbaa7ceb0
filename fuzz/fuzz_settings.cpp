// The settings store's file: what parses serialises and parses again to the same values.
#include "FuzzCheck.h"

#if __has_include("session/SettingsStore.h")
#include "session/SettingsStore.h"
#else
#include "session/SettingsStore.h"
#endif

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    const auto values =
        SettingsStore::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    // Input that doesn't parse is no finding.
    if (!values)
        return 0;
    // Only readable entries must survive a round trip, so the expectation leaves out those typed
    // Unreadable.
    QMap<QString, SettingsStore::Value> readable;
    for (auto it = values->cbegin(); it != values->cend(); ++it)
        if (it->type != SettingsStore::Type::Unreadable)
            readable.insert(it.key(), *it);
    const auto again = SettingsStore::parse(SettingsStore::serialize(*values));
    FUZZ_CHECK(again.has_value());
    // Serialising and parsing again must give exactly the readable entries: no Unreadable entry
    // may come back, and no value may change.
    FUZZ_CHECK(*again == readable);
    return 0;
}
