#pragma once
// Encodes a family argument as a key: texts, numbers, enums and pairs of these. Each part is
// tagged and texts are length-prefixed, so different arguments never share a key.
#include <QByteArray>
#include <QString>

#include <concepts>
#include <string>
#include <type_traits>
#include <utility>

namespace platform::state::detail {

inline void appendKey(std::string& out, const std::string& text)
{
    out += 's';
    out += std::to_string(text.size());
    out += ':';
    out += text;
}
inline void appendKey(std::string& out, const QString& text)
{
    appendKey(out, text.toStdString());
}
inline void appendKey(std::string& out, const char* text)
{
    appendKey(out, std::string(text));
}
template <typename T>
requires std::is_enum_v<T>
void appendKey(std::string& out, T value)
{
    out += 'e';
    out += std::to_string(static_cast<std::underlying_type_t<T>>(value));
    out += ';';
}
template <typename T>
requires std::is_arithmetic_v<T>
void appendKey(std::string& out, T value)
{
    if constexpr (std::is_floating_point_v<T>) {
        out += 'd';
        out += QByteArray::number(double(value), 'g', 17).toStdString();
    } else {
        out += 'i';
        out += std::to_string(value);
    }
    out += ';';
}
template <typename A, typename B> void appendKey(std::string& out, const std::pair<A, B>& pair)
{
    out += 'p';
    appendKey(out, pair.first);
    appendKey(out, pair.second);
}

template <typename T> std::string familyKey(const T& arg)
{
    std::string key;
    appendKey(key, arg);
    return key;
}

} // namespace platform::state::detail
