#include "platform/http/http_headers.h"

#include <algorithm>

namespace platform::http {

namespace {
bool sameName(const QByteArray& a, const QByteArray& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

HttpHeaders::HttpHeaders(std::initializer_list<Field> fields)
{
    for (const auto& [name, value] : fields)
        set(name, value);
}

void HttpHeaders::set(const QByteArray& name, const QByteArray& value)
{
    auto it = std::find_if(m_fields.begin(), m_fields.end(),
                           [&](const Field& f) { return sameName(f.first, name); });
    if (it == m_fields.end()) {
        m_fields.emplace_back(name, value);
        return;
    }
    it->second = value;
    // Later duplicates would otherwise be sent as well.
    m_fields.erase(std::remove_if(std::next(it), m_fields.end(),
                                  [&](const Field& f) { return sameName(f.first, name); }),
                   m_fields.end());
}

void HttpHeaders::add(const QByteArray& name, const QByteArray& value)
{
    m_fields.emplace_back(name, value);
}

void HttpHeaders::remove(const QByteArray& name)
{
    m_fields.erase(std::remove_if(m_fields.begin(), m_fields.end(),
                                  [&](const Field& f) { return sameName(f.first, name); }),
                   m_fields.end());
}

void HttpHeaders::merge(const HttpHeaders& other)
{
    for (const auto& [name, value] : other.m_fields)
        set(name, value);
}

bool HttpHeaders::contains(const QByteArray& name) const
{
    return get(name).has_value();
}

std::optional<QByteArray> HttpHeaders::get(const QByteArray& name) const
{
    for (const auto& [n, v] : m_fields) {
        if (sameName(n, name))
            return v;
    }
    return std::nullopt;
}

QByteArray HttpHeaders::value(const QByteArray& name, const QByteArray& fallback) const
{
    return get(name).value_or(fallback);
}

} // namespace platform::http
