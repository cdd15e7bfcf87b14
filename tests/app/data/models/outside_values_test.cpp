// Ids and numbers that come from outside (server replies, realtime messages, content): an id
// that is no path segment never reaches a request path, and a number is brought into range
// before any conversion.
#include "app/core/json/json_fields.h"
#include "app/core/json/path_segment.h"
#include "app/data/models/eesh_attempt.h"
#include "app/data/models/eesh_image.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>
#include <limits>

namespace zirvel::test {
namespace {

namespace json = boost::json;

TEST(OutsideIds, PathSegmentsRefuseWhatWouldNameAnotherResource)
{
    struct Row {
        const char* id;
        const char* path;  // nullptr: refused
        const char* room;  // idSegment, which keeps ":"
    };
    const Row rows[] = {
        {"", nullptr, nullptr},
        {".", nullptr, nullptr},
        {"..", nullptr, nullptr},
        {"...", "...", "..."},
        {"..a", "..a", "..a"},
        {"a/../b", "a%2F..%2Fb", "a%2F..%2Fb"},
        {"%2E%2E", "%252E%252E", "%252E%252E"},
        {"class:7a", "class%3A7a", "class:7a"},
        {"x?y#z", "x%3Fy%23z", "x%3Fy%23z"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const QString id = QString::fromUtf8(row.id);
        EXPECT_EQ(isPathSegment(id), row.path != nullptr);
        if (!row.path) {
            EXPECT_THROW(pathSegment(id), DataFormatError);
            EXPECT_THROW(idSegment(id), DataFormatError);
            continue;
        }
        EXPECT_EQ(pathSegment(id), QString::fromLatin1(row.path));
        EXPECT_EQ(idSegment(id), QString::fromLatin1(row.room));
    }
}

TEST(OutsideIds, ExamImageNamesAreEncodedSegmentBySegment)
{
    struct Row {
        const char* src;
        const char* url;  // "" when the image is dropped
    };
    const Row rows[] = {
        {"2024/a/1.webp", "/eesh-img/2024/a/1.webp"},
        {"a b/c?.png", "/eesh-img/a%20b/c%3F.png"},
        {"../api/me/progress?x=1#y", ""},
        {"a/./b.png", ""},
        {"a//b.png", ""},
        {"/a.png", ""},
        {"a/%2E%2E/b.png", "/eesh-img/a/%252E%252E/b.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.src);
        json::object image{{"src", row.src}, {"w", 10}, {"h", 5}};
        EXPECT_EQ(EeshImage::fromJson(image).url, QString::fromLatin1(row.url));
        const json::value list = json::array{image};
        EXPECT_EQ(EeshImage::listFrom(&list).size(), *row.url ? 1u : 0u);
    }
}

TEST(OutsideIds, StudyLinksWithoutAUsableIdLeadNowhere)
{
    const json::value links = json::parse(R"([
        {"type":"topic","slug":".."}, {"type":"activity","activityId":""},
        {"type":"sim","simId":"."}, {"type":"topic","slug":"a/b"}])");
    const auto kept = EeshLink::listFrom(&links);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].route(), QString("/topic/a%2Fb"));
}

TEST(OutsideNumbers, EveryNumberIsClampedBeforeItIsConverted)
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    constexpr int kIntMax = std::numeric_limits<int>::max();
    constexpr int kIntMin = std::numeric_limits<int>::min();
    struct Row {
        const char* json;
        std::optional<qint64> int64;
        std::optional<qint64> epochMs;
        std::optional<int> small;  // jsonf::lenient::intOf
    };
    const Row rows[] = {
        {"7", 7, 7, 7},
        {"-2.9", -2, -2, -2},
        {"2.9", 2, 2, 2},
        {"1e32", kMax, jsonf::kMaxEpochMs, kIntMax},
        {"-1e32", kMin, -jsonf::kMaxEpochMs, kIntMin},
        {"1e300", kMax, jsonf::kMaxEpochMs, kIntMax},
        {"9223372036854775807", kMax, jsonf::kMaxEpochMs, kIntMax},
        {"18446744073709551615", kMax, jsonf::kMaxEpochMs, kIntMax},
        {"-9223372036854775808", kMin, -jsonf::kMaxEpochMs, kIntMin},
        {"9.223372036854775807e18", kMax, jsonf::kMaxEpochMs, kIntMax},
        {"2147483648", 2147483648LL, 2147483648LL, kIntMax},
        {"\"12\"", {}, {}, {}},
        {"true", {}, {}, {}},
        {"null", {}, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        const json::value v = json::parse(row.json);
        EXPECT_EQ(jsonf::int64Value(v), row.int64);
        EXPECT_EQ(jsonf::epochMs(v), row.epochMs);
        EXPECT_EQ(jsonf::lenient::intOf(&v), row.small);
        const json::object o{{"n", v}};
        EXPECT_EQ(jsonf::lenient::intOf(o, "n"), row.small);
        EXPECT_EQ(jsonf::lenient::epochMs(o, "n"), row.epochMs);
    }
    EXPECT_EQ(jsonf::clampedInteger(std::numeric_limits<double>::quiet_NaN(), -5, 5, 3), 3);
    EXPECT_EQ(jsonf::clampedInteger(std::numeric_limits<double>::infinity(), -5, 5), 5);
    EXPECT_EQ(jsonf::clampedInteger(-std::numeric_limits<double>::infinity(), -5, 5), -5);
}

}  // namespace
}  // namespace zirvel::test
