#pragma once
// The user's country (two capital letters) from an IP-geolocation service, kept in the
// preferences once found. The first-run language suggestion reads it.
#include "platform/state/notifier.h"

#include <QCoroTask>
#include <QString>
#include <optional>

namespace zirvel {

class GeoCountry {
public:
    // Listeners hear when the code arrives.
    static platform::state::Notifier<std::optional<QString>>& code();
    static std::optional<QString> current();
    static void setCurrent(std::optional<QString> code);

    // Reads the stored code; when there is none, starts a lookup without waiting for it.
    static QCoro::Task<void> init();
    // Completes when the lookup it started or joined ends; at once when the code is known.
    static QCoro::Task<void> refresh();
};

} // namespace zirvel
