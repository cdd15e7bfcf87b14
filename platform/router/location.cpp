#include "platform/router/location.h"

#include "platform/http/percent_encoding.h"

#include <QUrl>

namespace platform::router {

QString encodeSegment(const QString& text)
{
    return platform::http::percentEncoded(text);
}

QString encodeQueryComponent(const QString& text)
{
    return platform::http::percentEncoded(text);
}

QString decodePercent(const QString& text)
{
    if (!text.contains(QLatin1Char('%')))
        return text;
    return QUrl::fromPercentEncoding(text.toUtf8());
}

namespace {

QString normalisePath(QString path)
{
    if (path.isEmpty())
        return QStringLiteral("/");
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

QString decodeQueryComponent(QString text)
{
    text.replace(QLatin1Char('+'), QLatin1Char(' '));
    return decodePercent(text);
}

} // namespace

Location::Location(const QString& path, QueryItems query)
    : m_path(normalisePath(path))
    , m_query(std::move(query))
{
}

Location Location::parse(const QString& text)
{
    QString rest = text;
    const qsizetype hash = rest.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        rest.truncate(hash);
    const qsizetype mark = rest.indexOf(QLatin1Char('?'));
    const QString path = mark >= 0 ? rest.left(mark) : rest;
    QueryItems query;
    if (mark >= 0) {
        const QStringList pairs = rest.mid(mark + 1).split(QLatin1Char('&'), Qt::SkipEmptyParts);
        for (const QString& pair : pairs) {
            const qsizetype eq = pair.indexOf(QLatin1Char('='));
            if (eq < 0)
                query.append({decodeQueryComponent(pair), QString()});
            else
                query.append(
                    {decodeQueryComponent(pair.left(eq)), decodeQueryComponent(pair.mid(eq + 1))});
        }
    }
    return Location(path, std::move(query));
}

Location Location::fromSegments(const QStringList& segments, QueryItems query)
{
    QString path;
    for (const QString& segment : segments)
        path += QLatin1Char('/') + encodeSegment(segment);
    return Location(path, std::move(query));
}

QStringList Location::rawSegments() const
{
    if (m_path == QLatin1String("/"))
        return {};
    return m_path.mid(1).split(QLatin1Char('/'));
}

QStringList Location::segments() const
{
    QStringList out = rawSegments();
    for (QString& segment : out)
        segment = decodePercent(segment);
    return out;
}

std::optional<QString> Location::query(const QString& name) const
{
    for (const auto& [key, value] : m_query) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

Location& Location::setQuery(const QString& name, const QString& value)
{
    bool found = false;
    for (qsizetype i = 0; i < m_query.size();) {
        if (m_query[i].first != name) {
            ++i;
        } else if (!found) {
            m_query[i].second = value;
            found = true;
            ++i;
        } else {
            m_query.removeAt(i);
        }
    }
    if (!found)
        m_query.append({name, value});
    return *this;
}

Location& Location::removeQuery(const QString& name)
{
    m_query.removeIf([&](const auto& item) { return item.first == name; });
    return *this;
}

QString Location::format() const
{
    if (m_query.isEmpty())
        return m_path;
    QString out = m_path + QLatin1Char('?');
    for (qsizetype i = 0; i < m_query.size(); ++i) {
        if (i > 0)
            out += QLatin1Char('&');
        out += encodeQueryComponent(m_query[i].first) + QLatin1Char('=')
               + encodeQueryComponent(m_query[i].second);
    }
    return out;
}

} // namespace platform::router
