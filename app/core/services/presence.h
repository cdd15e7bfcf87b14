#pragma once
// Tells the server which screen the user is on, over the realtime connection; reports made
// while there is no socket are lost.
#include <boost/json/object.hpp>
#include <optional>

class QString;

namespace zirvel {

class Presence {
public:
    // Stores {type, id, title when given} and reports it.
    static void set(const QString& id, const QString& type,
                    const std::optional<QString>& title = std::nullopt);
    // Stores and reports the home screen.
    static void clear();
    // The screen of this id and type is left: clears, unless another screen was set since (a
    // page opened over it, or the next one of its kind built before it went).
    static void leave(const QString& id, const QString& type);
    // Reports no screen; the stored one stays for resend().
    static void pause();
    // Reports the stored screen again, when there is one.
    static void resend();

    static const std::optional<boost::json::object>& current();
};

}  // namespace zirvel
