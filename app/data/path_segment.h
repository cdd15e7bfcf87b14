#pragma once
#include "app/data/data_errors.h"

#include <QString>
#include <QUrl>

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
    return QString::fromLatin1(QUrl::toPercentEncoding(id, keep));
}

}  // namespace zirvel
