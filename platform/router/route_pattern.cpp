#include "platform/router/route_pattern.h"

#include "platform/router/location.h"

namespace platform::router {

RoutePattern::RoutePattern(const QString& pattern)
    : m_text(pattern)
{
    m_segments = Location(pattern).rawSegments();
    for (const QString& segment : std::as_const(m_segments)) {
        if (segment.startsWith(QLatin1Char(':')))
            m_names.append(segment.mid(1));
    }
}

std::optional<QHash<QString, QString>> RoutePattern::match(const Location& location) const
{
    // Split before decoding, so an encoded "/" inside an id stays inside its segment.
    const QStringList raw = location.rawSegments();
    if (raw.size() != m_segments.size())
        return std::nullopt;
    QHash<QString, QString> params;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QString& want = m_segments[i];
        const QString value = decodePercent(raw[i]);
        if (want.startsWith(QLatin1Char(':'))) {
            // A dot segment is no id: passed on into a request path it would name another
            // resource.
            if (value.isEmpty() || value == QLatin1String(".") || value == QLatin1String(".."))
                return std::nullopt;
            params.insert(want.mid(1), value);
        } else if (want != value) {
            return std::nullopt;
        }
    }
    return params;
}

} // namespace platform::router
