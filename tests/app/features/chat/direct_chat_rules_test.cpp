// The direct chat's header for its peer, its time texts and its composer's length.
#include "app/features/chat/direct_chat_rules.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

Friend friendOf(const char* id, const char* name, bool online)
{
    Friend f;
    f.id = QString::fromUtf8(id);
    f.name = QString::fromUtf8(name);
    f.online = online;
    f.avatarUrl = QStringLiteral("https://cdn.example/a.png");
    return f;
}

TEST(DirectChatPeer, AFriendAsWrittenAndAMissingPeerAsAnOfflineStandIn)
{
    const std::vector<Friend> friends = {friendOf("f1", "Бат", false),
                                         friendOf("f2", "{0} <b>Сараа</b>", true)};
    const DirectPeer known = directPeer(friends, QStringLiteral("f2"));
    EXPECT_EQ(known.name, QString::fromUtf8("{0} <b>Сараа</b>")) << "names are never formatted";
    EXPECT_EQ(known.avatarName, known.name);
    EXPECT_EQ(known.avatarUrl, QStringLiteral("https://cdn.example/a.png"));
    EXPECT_TRUE(known.online);
    EXPECT_EQ(known.statusLine, friends[1].statusLabel());
    EXPECT_FALSE(known.statusLine.isEmpty());

    for (const std::vector<Friend>& list : {friends, std::vector<Friend>{}}) {
        const DirectPeer missing = directPeer(list, QStringLiteral("stranger"));
        EXPECT_EQ(missing.name, QString::fromUtf8("Найз"));
        EXPECT_EQ(missing.avatarName, QStringLiteral("?"));
        EXPECT_FALSE(missing.avatarUrl);
        EXPECT_FALSE(missing.online) << "the dot is grey";
        EXPECT_TRUE(missing.statusLine.isEmpty());
        // Known from an earlier list: the same name and picture, offline, no status.
        const DirectPeer kept = directPeer(list, QStringLiteral("stranger"), known);
        EXPECT_EQ(kept.name, known.name);
        EXPECT_EQ(kept.avatarUrl, known.avatarUrl);
        EXPECT_FALSE(kept.online);
        EXPECT_TRUE(kept.statusLine.isEmpty());
    }
    EXPECT_TRUE(directPeerListed(friends, QStringLiteral("f1")));
    EXPECT_FALSE(directPeerListed(friends, QStringLiteral("stranger")));
}

TEST(DirectChatTime, HourAndMinuteInLocalTimeWithTwoDigitsEach)
{
    const QDate day(2026, 3, 4);
    struct Case {
        QTime local;
        const char* shown;
    };
    for (const Case& c : {Case{QTime(9, 5), "09:05"}, Case{QTime(0, 0), "00:00"},
                          Case{QTime(23, 59, 59), "23:59"}, Case{QTime(13, 7), "13:07"}}) {
        // The server sends times in UTC; the reader sees their own clock.
        const QDateTime utc = QDateTime(day, c.local).toUTC();
        EXPECT_EQ(chatTimeText(utc, QDateTime(day, QTime(23, 59, 59))), QString::fromUtf8(c.shown));
    }
    EXPECT_EQ(chatTimeText(std::nullopt, QDateTime(day, QTime(12, 0))), QString());
    EXPECT_EQ(chatTimeText(QDateTime(), QDateTime(day, QTime(12, 0))), QString());
}

// A message of another day than the reader's today carries its date: a bare "00:00" under last
// week's message reads as tonight's.
TEST(DirectChatTime, AnotherDayThanTodayCarriesItsDate)
{
    const QDate today(2026, 3, 4);
    struct Case {
        QDate day;
        QTime local;
        QTime now;
        const char* shown;
    };
    for (const Case& c : {
             Case{today, QTime(0, 0), QTime(0, 0, 30), "00:00"},
             Case{today.addDays(-1), QTime(23, 59), QTime(0, 1), "3-р сарын 3 23:59"},
             Case{today.addDays(-1), QTime(0, 0), QTime(18, 0), "3-р сарын 3 00:00"},
             Case{QDate(2025, 12, 31), QTime(9, 5), QTime(9, 5), "12-р сарын 31 09:05"},
             // a clock running behind the server's
             Case{today.addDays(1), QTime(0, 2), QTime(23, 58), "3-р сарын 5 00:02"},
         }) {
        const QDateTime utc = QDateTime(c.day, c.local).toUTC();
        const QDateTime now = QDateTime(today, c.now).toUTC();
        EXPECT_EQ(chatTimeText(utc, now), QString::fromUtf8(c.shown))
            << c.day.toString(Qt::ISODate).toStdString() << " " << c.shown;
    }
}

TEST(DirectChatComposer, TheFiveHundredAndFirstGraphemeIsRefusedEmojiIncluded)
{
    using platform::ui::TextFilter;
    const TextFilter filter = directComposerFilter();
    const QString family = QString::fromUtf8("👩‍👩‍👧");  // several code points, one grapheme
    const QString skin = QString::fromUtf8("👍🏽");

    const QString letters499 = QString(499, QLatin1Char('a'));
    const QString full = filter.apply(letters499, letters499 + family);
    EXPECT_EQ(full, letters499 + family);
    EXPECT_EQ(TextFilter::graphemeCount(full), 500);
    EXPECT_EQ(filter.apply(full, full + skin), full) << "a full field keeps its text";
    EXPECT_EQ(filter.apply(full, full + QStringLiteral("b")), full);

    QString emoji500;
    for (int i = 0; i < 500; ++i)
        emoji500 += skin;
    EXPECT_EQ(filter.apply(QString(), emoji500), emoji500) << "500 emoji fit";
    EXPECT_EQ(filter.apply(emoji500, emoji500 + family), emoji500);
    // A paste past the limit is cut on a grapheme boundary, never inside an emoji.
    EXPECT_EQ(filter.apply(QString(), emoji500 + family + skin), emoji500);
}

}  // namespace
}  // namespace zirvel
