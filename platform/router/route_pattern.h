#pragma once
// A path pattern such as "/topic/:topicSlug/test": literal segments and ":name" parameters.
// A location matches only as a whole (no prefixes), and one trailing "/" is tolerated.
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform::router {

class Location;

class RoutePattern {
public:
    RoutePattern() = default;
    explicit RoutePattern(const QString& pattern);

    const QString& text() const { return m_text; }
    const QStringList& parameterNames() const { return m_names; }

    // The parameters (each decoded once) when the path matches, else none.
    std::optional<QHash<QString, QString>> match(const Location& location) const;

private:
    QString m_text;
    // Literal segments are stored as written; parameter segments keep their leading ':'.
    QStringList m_segments;
    QStringList m_names;
};

} // namespace platform::router
