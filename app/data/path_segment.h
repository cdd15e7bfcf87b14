#pragma once
#include <QString>
#include <QUrl>

namespace zirvel {

// An id from outside (content, server, user input) made safe to stand as one segment of a
// request path: "/", "?", "#", "%" and spaces cannot change which resource is asked for.
inline QString pathSegment(const QString& id)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

}  // namespace zirvel
