#include "app/data/models/eesh_image.h"

#include "app/data/json_fields.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

namespace zirvel {

namespace json = boost::json;

namespace {
std::optional<int> number(const json::object& o, std::string_view key)
{
    const json::value* v = jsonf::present(o, key);
    if (!v || !jsonf::isNumber(*v))
        return std::nullopt;
    return jsonf::truncated(*v);
}
}  // namespace

std::optional<EeshImage> EeshImage::fromJson(const json::value& value)
{
    if (!value.is_object())
        return std::nullopt;
    const json::object& o = value.as_object();
    const json::value* url = jsonf::present(o, "url");
    if (!url || !url->is_string() || url->as_string().empty())
        return std::nullopt;
    return EeshImage{jsonf::text(url->as_string()), number(o, "width"), number(o, "height")};
}

std::vector<EeshImage> EeshImage::listFrom(const json::value* value)
{
    std::vector<EeshImage> out;
    if (!value || !value->is_array())
        return out;
    for (const json::value& item : value->as_array())
        if (auto image = fromJson(item))
            out.push_back(std::move(*image));
    return out;
}

}  // namespace zirvel
