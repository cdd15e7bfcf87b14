// One value read under each discipline of the JSON module: strict throws on a wrong type, lenient
// takes it as absent (converting only numbers and decimal texts where it says so), forgiving also
// reads the other forms loosely typed senders write.
#include "app/core/json/json_errors.h"
#include "app/core/json/json_fields.h"
#include "app/core/json/json_forgiving.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>
#include <limits>

namespace zirvel::test {
namespace {

namespace json = boost::json;

constexpr int kIntMax = std::numeric_limits<int>::max();

// Throws DataTypeError, or what the strict reader gives.
struct StrictInt {
    bool throws = false;
    std::optional<int> value;
};
constexpr StrictInt kThrows{true, std::nullopt};

TEST(JsonDisciplines, WholeNumbers)
{
    struct Row {
        const char* name;
        const char* json;
        StrictInt strict;                 // strict::optInt
        std::optional<int> lenientValue;  // lenient::intValue
        std::optional<int> lenientOf;     // lenient::intOf
        std::optional<int> forgiving;     // forgiving::integer
    };
    const Row rows[] = {
        {"integer", "12", {false, 12}, 12, 12, 12},
        {"fraction is cut", "-12.9", {false, -12}, -12, -12, -12},
        {"huge is clamped", "1e300", {false, kIntMax}, kIntMax, kIntMax, kIntMax},
        {"decimal text", "\" 7 \"", kThrows, 7, {}, 7},
        {"hex text", "\"0x10\"", kThrows, {}, {}, 16},
        {"decimal text beyond int", "\"99999999999\"", kThrows, {}, {}, kIntMax},
        {"boolean", "true", kThrows, {}, {}, {}},
        {"null", "null", {false, std::nullopt}, {}, {}, {}},
        {"object", "{}", kThrows, {}, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const json::object o{{"n", json::parse(row.json)}};
        const json::value* v = jsonf::present(o, "n");
        if (row.strict.throws) {
            EXPECT_THROW(jsonf::strict::optInt(o, "n"), DataTypeError);
        } else {
            EXPECT_EQ(jsonf::strict::optInt(o, "n"), row.strict.value);
        }
        EXPECT_EQ(jsonf::lenient::intValue(v), row.lenientValue);
        EXPECT_EQ(jsonf::lenient::intOf(v), row.lenientOf);
        EXPECT_EQ(jsonf::lenient::intOf(o, "n"), row.lenientOf);
        EXPECT_EQ(jsonf::forgiving::integer(v), row.forgiving);
    }
}

TEST(JsonDisciplines, Texts)
{
    struct Row {
        const char* name;
        const char* json;
        bool strictThrows;                      // strict::optString, else the string itself
        std::optional<QString> textValue;       // lenient::textValue and forgiving::str
        std::optional<QString> string;          // lenient::string
        std::optional<QString> nonEmpty;        // lenient::str
    };
    const Row rows[] = {
        {"text", "\"a\"", false, QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a")},
        {"empty text", "\"\"", false, {}, QStringLiteral(""), {}},
        {"number", "5.5", true, QStringLiteral("5.5"), {}, {}},
        {"boolean", "false", true, QStringLiteral("false"), {}, {}},
        {"list", "[\"a\"]", true, {}, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const json::object o{{"s", json::parse(row.json)}};
        const json::value* v = jsonf::present(o, "s");
        if (row.strictThrows)
            EXPECT_THROW(jsonf::strict::optString(o, "s"), DataTypeError);
        else
            EXPECT_EQ(jsonf::strict::optString(o, "s"), row.string);
        EXPECT_EQ(jsonf::lenient::textValue(v), row.textValue);
        EXPECT_EQ(jsonf::forgiving::str(v), row.textValue);
        EXPECT_EQ(jsonf::lenient::string(v), row.string);
        EXPECT_EQ(jsonf::lenient::string(o, "s"), row.string);
        EXPECT_EQ(jsonf::lenient::str(v), row.nonEmpty);
    }
}

}  // namespace
}  // namespace zirvel::test
