#pragma once
// Member readers shared by the strict realtime records (friends, duels, races): a present value
// of the wrong type throws DataTypeError, an absent or null one gives the caller's default.
#include <QString>
#include <boost/json/object.hpp>
#include <string_view>
#include <vector>

namespace zirvel::records {

// Null when absent or null; throws when present and not an object.
const boost::json::object* optObject(const boost::json::object& o, std::string_view key);
// Null when absent or null; throws when present and not a list.
const boost::json::array* optArray(const boost::json::object& o, std::string_view key);
// The objects of a list member: empty when absent; throws for a non-list or a non-object item.
std::vector<const boost::json::object*> objectList(const boost::json::object& o,
                                                   std::string_view key);
// A string as it is, anything else as its JSON text.
QString textForm(const boost::json::value& v);

}  // namespace zirvel::records
