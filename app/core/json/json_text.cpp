#include "app/core/json/json_text.h"

#include "platform/json/json_text.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <charconv>
#include <cmath>

namespace zirvel::jsonf {

namespace json = boost::json;

QString text(json::string_view s)
{
    return platform::jsontext::toQString(s);
}

json::string jstr(const QString& s)
{
    return platform::jsontext::toJson(s);
}

json::array jstrList(const QStringList& list)
{
    json::array out;
    for (const QString& s : list)
        out.emplace_back(jstr(s));
    return out;
}

std::optional<json::value> parse(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    json::error_code ec;
    json::value v = json::parse(json::string_view(utf8.constData(), std::size_t(utf8.size())), ec);
    if (ec)
        return std::nullopt;
    return v;
}

std::optional<json::object> parseObject(const QString& text)
{
    std::optional<json::value> v = parse(text);
    if (!v || !v->is_object())
        return std::nullopt;
    return std::move(v->as_object());
}

QString serialize(const json::value& v)
{
    return QString::fromStdString(json::serialize(v));
}

QString textForm(const json::value& v)
{
    if (v.is_string())
        return text(v.as_string());
    return jsonf::serialize(v);
}

QString scalarText(const json::value& v)
{
    switch (v.kind()) {
    case json::kind::string:
        return text(v.as_string());
    case json::kind::int64:
        return QString::number(v.as_int64());
    case json::kind::uint64:
        return QString::number(v.as_uint64());
    case json::kind::null:
        return QStringLiteral("null");
    case json::kind::bool_:
        return v.as_bool() ? QStringLiteral("true") : QStringLiteral("false");
    case json::kind::double_: {
        const double d = v.as_double();
        if (!std::isfinite(d))
            return std::isnan(d) ? QStringLiteral("NaN") : d > 0 ? QStringLiteral("Infinity")
                                                                 : QStringLiteral("-Infinity");
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, d);
        QString s = QString::fromLatin1(buf, r.ptr - buf);
        if (!s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e')))
            s += QStringLiteral(".0");
        return s;
    }
    default:
        return jsonf::serialize(v);
    }
}

}  // namespace zirvel::jsonf
