#pragma once
// The one percent-encoder: request paths and queries, and the router's locations, all encode
// with it, so an id means the same resource wherever it is written.
#include <QByteArray>
#include <QString>
#include <QUrl>

namespace platform::http {

// Everything but the unreserved characters (A–Z a–z 0–9 - . _ ~) and those in `keep`, as UTF-8.
inline QString percentEncoded(const QString& text, const QByteArray& keep = {})
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, keep));
}

}  // namespace platform::http
