#include "app/data/models/record_json.h"

#include "app/data/data_errors.h"
#include "app/data/json_fields.h"

#include <boost/json/array.hpp>

namespace zirvel::records {

namespace json = boost::json;

namespace {
[[noreturn]] void typeError(std::string_view key, const char* expected)
{
    throw DataTypeError(std::string("'") + std::string(key) + "' is not " + expected);
}
}  // namespace

const json::object* optObject(const json::object& o, std::string_view key)
{
    const json::value* v = jsonf::present(o, key);
    if (!v)
        return nullptr;
    if (!v->is_object())
        typeError(key, "an object");
    return &v->as_object();
}

const json::array* optArray(const json::object& o, std::string_view key)
{
    const json::value* v = jsonf::present(o, key);
    if (!v)
        return nullptr;
    if (!v->is_array())
        typeError(key, "a list");
    return &v->as_array();
}

std::vector<const json::object*> objectList(const json::object& o, std::string_view key)
{
    std::vector<const json::object*> out;
    const json::array* list = optArray(o, key);
    if (!list)
        return out;
    for (const json::value& item : *list) {
        if (!item.is_object())
            typeError(key, "a list of objects");
        out.push_back(&item.as_object());
    }
    return out;
}

QString textForm(const json::value& v)
{
    if (v.is_string())
        return jsonf::text(v.as_string());
    return jsonf::serialize(v);
}

}  // namespace zirvel::records
