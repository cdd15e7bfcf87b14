#pragma once
// A location is what the router navigates by: a path and an optional query, as one text
// ("/progress?section=badges"). Ids put into a path must go through encodeSegment so that "/",
// "?", "#" and "%" inside them survive; the router decodes each segment exactly once on matching.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform::router {

// Percent-encodes everything but the unreserved characters (A–Z a–z 0–9 - . _ ~), as UTF-8.
QString encodeSegment(const QString& text);
// The same encoding, for query names and values.
QString encodeQueryComponent(const QString& text);
// Decodes %XX sequences (UTF-8); malformed sequences stay as they are.
QString decodePercent(const QString& text);

class Location {
public:
    using QueryItems = QList<QPair<QString, QString>>;

    Location() = default;
    // path is taken as encoded text; query names and values are plain (decoded) texts.
    explicit Location(const QString& path, QueryItems query = {});

    // Reads "path?query#fragment". The fragment is dropped, an empty path becomes "/", a path
    // gets a leading "/" when it lacks one and loses one trailing "/". Query values are decoded
    // ("+" counts as a space, as form encoders write it).
    static Location parse(const QString& text);
    // Builds "/a/b" from plain segments, encoding each one.
    static Location fromSegments(const QStringList& segments, QueryItems query = {});

    // The path as encoded text, without the query.
    const QString& path() const { return m_path; }
    // The path's segments, each decoded once. "/" has none.
    QStringList segments() const;
    // Raw (still encoded) segments, split before any decoding.
    QStringList rawSegments() const;

    const QueryItems& queryItems() const { return m_query; }
    // The first value of a query parameter, or none when it is absent.
    std::optional<QString> query(const QString& name) const;
    bool hasQuery(const QString& name) const { return query(name).has_value(); }
    // Sets (or adds) a parameter; the first occurrence keeps its place, later ones are removed.
    Location& setQuery(const QString& name, const QString& value);
    Location& removeQuery(const QString& name);

    // "path" or "path?name=value&…" with the query encoded.
    QString format() const;

    bool operator==(const Location& other) const = default;

private:
    QString m_path = QStringLiteral("/");
    QueryItems m_query;
};

} // namespace platform::router
