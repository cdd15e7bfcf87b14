#include "platform/router/location.h"
#include "platform/router/route_pattern.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

using namespace platform::router;

namespace {

struct MatchCase {
    const char* pattern;
    const char* location;
    bool matches;
    QHash<QString, QString> params;
};

TEST(RoutePattern, MatchesWholePathsAndDecodesParametersOnce)
{
    const MatchCase cases[] = {
        {"/", "/", true, {}},
        {"/", "", true, {}},
        {"/", "/?x=1", true, {}},
        {"/groups", "/groups/", true, {}},
        {"/groups", "/groups?x=1#top", true, {}},
        {"/groups", "/Groups", false, {}},
        {"/duel", "/duel/play", false, {}},
        {"/duel/play", "/duel", false, {}},
        {"/topic/:topicSlug", "/topic/atoms", true, {{"topicSlug", "atoms"}}},
        {"/topic/:topicSlug", "/topic/atoms/", true, {{"topicSlug", "atoms"}}},
        {"/topic/:topicSlug", "/topic", false, {}},
        {"/topic/:topicSlug", "/topic/", false, {}},
        {"/topic/:topicSlug", "/topic/atoms/test", false, {}},
        {"/topic/:topicSlug/test", "/topic/atoms/test?phase=post", true, {{"topicSlug", "atoms"}}},
        {"/exam/:examId/quiz/:itemId",
         "/exam/e1/quiz/7",
         true,
         {{"examId", "e1"}, {"itemId", "7"}}},
        {"/exam/:examId/quiz/:itemId", "/exam/e1/item/7", false, {}},
        // Ids carrying the location's own delimiters, encoded once and decoded once.
        {"/chat/:id", "/chat/a%2Fb", true, {{"id", "a/b"}}},
        {"/chat/:id", "/chat/a%3Fb%23c", true, {{"id", "a?b#c"}}},
        {"/chat/:id", "/chat/50%2525", true, {{"id", "50%25"}}},
        {"/chat/:id", "/chat/a/b", false, {}},
        {"/chat/:id", "/chat/a?b#c", true, {{"id", "a"}}},
        // Non-ASCII ids, raw or encoded.
        {"/chat/:id", "/chat/хими", true, {{"id", "хими"}}},
        {"/chat/:id", "/chat/%D1%85%D0%B8", true, {{"id", "хи"}}},
        {"/chat/:id", "/chat/100%", true, {{"id", "100%"}}},
        // Dot segments are no ids, written plainly or encoded.
        {"/chat/room/:id", "/chat/room/..", false, {}},
        {"/chat/room/:id", "/chat/room/%2E%2E", false, {}},
        {"/chat/room/:id", "/chat/room/%2e", false, {}},
        {"/chat/room/:id", "/chat/room/.", false, {}},
        {"/chat/room/:id", "/chat/room/...", true, {{"id", "..."}}},
        {"/chat/room/:id", "/chat/room/..a", true, {{"id", "..a"}}},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + "  <-  " + c.location);
        const auto got = RoutePattern(QString::fromUtf8(c.pattern))
                             .match(Location::parse(QString::fromUtf8(c.location)));
        ASSERT_EQ(got.has_value(), c.matches);
        if (got) {
            EXPECT_EQ(*got, c.params);
        }
    }
}

TEST(Location, ParsesAndFormatsQueries)
{
    const Location l =
        Location::parse(QStringLiteral("/eesh?subject=bio&assignment=a%26b&flag&x=1+2#frag"));
    EXPECT_EQ(l.path(), "/eesh");
    EXPECT_EQ(l.query("subject"), "bio");
    EXPECT_EQ(l.query("assignment"), "a&b");
    EXPECT_EQ(l.query("flag"), "");
    EXPECT_EQ(l.query("x"), "1 2");
    EXPECT_EQ(l.query("missing"), std::nullopt);
    EXPECT_EQ(l.format(), "/eesh?subject=bio&assignment=a%26b&flag=&x=1%202");

    Location edited = l;
    edited.setQuery("subject", "chem").removeQuery("flag").setQuery("new", "#?");
    EXPECT_EQ(edited.format(), "/eesh?subject=chem&assignment=a%26b&x=1%202&new=%23%3F");
    EXPECT_EQ(Location::parse("/progress").format(), "/progress");
    EXPECT_EQ(Location::parse("progress/").format(), "/progress");
}

TEST(Location, EncodedIdsSurviveTheRoundTrip)
{
    const QString ids[] = {"a/b", "a?b", "c#d", "50%", "50%25", "хими", "a b", "x+y", "&=;"};
    const RoutePattern pattern(QStringLiteral("/user/:userId/live"));
    for (const QString& id : ids) {
        SCOPED_TRACE(id.toStdString());
        const QString text = Location::fromSegments({"user", id, "live"}, {{"q", id}}).format();
        const Location back = Location::parse(text);
        const auto params = pattern.match(back);
        ASSERT_TRUE(params.has_value()) << text.toStdString();
        EXPECT_EQ(params->value("userId"), id);
        EXPECT_EQ(back.query("q"), id);
        EXPECT_EQ(QStringLiteral("/user/") + encodeSegment(id) + QStringLiteral("/live"),
                  back.path());
    }
}

} // namespace
