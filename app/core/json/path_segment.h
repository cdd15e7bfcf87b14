#pragma once
// Ids from outside (content, server, realtime events, routes) as segments of a request path.
#include "app/core/json/json_errors.h"
#include "platform/http/percent_encoding.h"

#include <QString>

namespace zirvel {

// Whether an id may stand as one path segment: "", "." and ".." would name another resource
// (percent-encoding leaves dots as they are, and URL parsers collapse "%2E%2E" too).
inline bool isPathSegment(const QString& id)
{
    return !id.isEmpty() && id != QLatin1String(".") && id != QLatin1String("..");
}

// An id from outside (content, server, user input) made safe to stand as one segment of a
// request path: "/", "?", "#", "%" and spaces cannot change which resource is asked for. Throws
// DataFormatError for an id that cannot be a segment at all.
inline QString pathSegment(const QString& id, const QByteArray& keep = {})
{
    if (!isPathSegment(id))
        throw DataFormatError("an id is not a path segment");
    return platform::http::percentEncoded(id, keep);
}

// An id from a reply, an event or a route as one path segment: everything that could leave the
// segment is percent-encoded, while ":" stays as written, so a room id "class:<id>" reaches the
// server in the form its routes name it (":" is a plain path character). Refuses what
// pathSegment refuses.
inline QString idSegment(const QString& id)
{
    return pathSegment(id, ":");
}

}  // namespace zirvel
