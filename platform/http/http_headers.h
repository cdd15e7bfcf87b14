#pragma once
// An ordered list of HTTP header fields. Names compare case-insensitively; the order in which
// fields were first set is the order they are sent in.
#include <QByteArray>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace platform::http {

class HttpHeaders {
public:
    using Field = std::pair<QByteArray, QByteArray>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Field> fields);

    // Replaces the value of a field that is already present (keeping its place), else appends.
    void set(const QByteArray& name, const QByteArray& value);
    // Appends without replacing (for fields that may repeat in a response, e.g. Set-Cookie).
    void add(const QByteArray& name, const QByteArray& value);
    void remove(const QByteArray& name);
    // Adds every field of `other`, replacing same-named fields.
    void merge(const HttpHeaders& other);

    bool contains(const QByteArray& name) const;
    // The first value of the field, or nothing when absent.
    std::optional<QByteArray> get(const QByteArray& name) const;
    QByteArray value(const QByteArray& name, const QByteArray& fallback = {}) const;

    const std::vector<Field>& fields() const { return m_fields; }
    bool isEmpty() const { return m_fields.empty(); }
    int size() const { return int(m_fields.size()); }

    friend bool operator==(const HttpHeaders&, const HttpHeaders&) = default;

private:
    std::vector<Field> m_fields;
};

} // namespace platform::http
