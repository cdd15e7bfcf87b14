#include "app/core/services/json_text.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace zirvel::json {

std::optional<boost::json::value> parse(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    boost::system::error_code ec;
    auto value = boost::json::parse(
        boost::json::string_view(utf8.constData(), std::size_t(utf8.size())), ec);
    if (ec)
        return std::nullopt;
    return value;
}

QString serialize(const boost::json::value& value)
{
    return QString::fromStdString(boost::json::serialize(value));
}

} // namespace zirvel::json
