#pragma once
// The route table's entries and what a builder receives.
#include "platform/router/location.h"
#include "platform/router/route_pattern.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class QGraphicsWidget;

namespace platform::router {

// How a page enters (and, reversed, leaves). Mirrors the screen host's transitions.
enum class TransitionKind { None, Fade, SlideFromRight, SlideFromBottom };

struct PageTransition {
    TransitionKind kind = TransitionKind::Fade;
    int durationMs = 300;

    bool operator==(const PageTransition&) const = default;
};

// A location resolved against the route table.
struct RouteMatch {
    Location location;
    // The matched route's name and pattern; both empty for the not-found page and dialogs.
    QString name;
    QString pattern;
    // Path parameters, each decoded once.
    QHash<QString, QString> params;
    // The value given to push/replace/go, passed through untouched.
    QVariant extra;
    // Why no route was shown (no match, a redirect loop); empty on a normal match.
    QString error;

    std::optional<QString> param(const QString& key) const
    {
        const auto it = params.constFind(key);
        return it == params.cend() ? std::nullopt : std::optional<QString>(*it);
    }
    std::optional<QString> query(const QString& key) const { return location.query(key); }
    bool isError() const { return !error.isEmpty(); }
};

using PageBuilder = std::function<QGraphicsWidget*(const RouteMatch&)>;
// Returns the location to go to instead, or none to stay.
using RouteRedirect = std::function<std::optional<QString>(const RouteMatch&)>;

struct RouteDef {
    QString name; // optional
    QString pattern;
    PageBuilder builder;
    PageTransition transition;
    // Checked after the global redirect; a route with a redirect and no builder only redirects.
    RouteRedirect redirect;

    // A route that only redirects to target. Query parameters of the incoming location that
    // target does not set are carried over.
    static RouteDef redirectTo(const QString& pattern, const QString& target);
};

} // namespace platform::router
