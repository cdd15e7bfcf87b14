#include "app/core/json/json_text.h"

#include <gtest/gtest.h>

namespace zirvel::jsonf {
namespace {

TEST(ScalarText, EveryKindOfScalar)
{
    const std::pair<const char*, const char*> cases[] = {
        {"42", "42"},         {"42.0", "42.0"}, {"-3", "-3"},     {"12.9", "12.9"},
        {"0.1", "0.1"},       {"1e21", "1e+21"}, {"null", "null"}, {"true", "true"},
        {"\"s \"", "s "},     {"18446744073709551615", "18446744073709551615"},
        {"[1, 2]", "[1,2]"},
    };
    for (const auto& [json, text] : cases) {
        SCOPED_TRACE(json);
        EXPECT_EQ(scalarText(*parse(QString::fromLatin1(json))), QString::fromLatin1(text));
    }
}

}  // namespace
}  // namespace zirvel::jsonf
