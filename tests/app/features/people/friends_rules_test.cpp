// Adding a friend by code, refusal texts, the requests badge, the list rows and row busy flags.
#include "app/features/people/friends_rules.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

const QString kOwn = QStringLiteral("ZRV-AB12CD");

TEST(AddByCode, TheOwnCodeInAnyFormIsRefusedAndOthersAreSentAsTyped)
{
    struct Case {
        const char* typed;
        AddByCodeStep::Kind kind;
        const char* sent;
    };
    const Case cases[] = {
        {"zrv-ab12cd", AddByCodeStep::RefuseSelf, ""},
        {"AB12CD", AddByCodeStep::RefuseSelf, ""},
        {"  ab12cd  ", AddByCodeStep::RefuseSelf, ""},
        {"ZRV-ZRV-AB12CD", AddByCodeStep::RefuseSelf, ""},
        {"ZRVAB12CD", AddByCodeStep::Send, "ZRVAB12CD"},
        {"  zrv-xy99zz \t", AddByCodeStep::Send, "zrv-xy99zz"},
        {"   ", AddByCodeStep::Nothing, ""},
        {"", AddByCodeStep::Nothing, ""},
    };
    for (const Case& c : cases) {
        const AddByCodeStep step = addByCodeStep(QString::fromUtf8(c.typed), kOwn, false);
        EXPECT_EQ(step.kind, c.kind) << c.typed;
        EXPECT_EQ(step.code, QString::fromUtf8(c.sent)) << c.typed;
    }
}

TEST(AddByCode, NothingRunsWhileARequestIsUnderWay)
{
    EXPECT_EQ(addByCodeStep(QStringLiteral("ZRVAB12CD"), kOwn, true).kind, AddByCodeStep::Nothing);
    EXPECT_EQ(addByCodeStep(QStringLiteral("AB12CD"), kOwn, true).kind, AddByCodeStep::Nothing)
        << "no self message either while busy";
}

TEST(AddByCode, TheFailureTextIsTheServersNonEmptyErrorElseTheGeneralOne)
{
    const QString general = QString::fromUtf8("Алдаа гарлаа. Дахин оролдоорой.");
    struct Case {
        const char* body;
        const char* text;  // null: the general text
    };
    const Case cases[] = {
        {R"({"error":"Код олдсонгүй"})", "Код олдсонгүй"},
        {R"({"error":""})", nullptr},
        {R"({"error":42})", nullptr},
        {R"({"message":"x"})", nullptr},
        {R"(["error"])", nullptr},
        {"not json", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(friendFailureText(QByteArray(c.body)),
                  c.text ? QString::fromUtf8(c.text) : general)
            << c.body;
}

// The server words its refusals in Mongolian: a learner of another language reads the app's
// own text for a code it knows and its general text for any other, never the server's words.
TEST(AddByCode, OutsideMongolianTheServersTextIsNeverShown)
{
    L10n::current().setTable(
        QStringLiteral("en"),
        {{QString::fromUtf8("Ийм кодтой хэрэглэгч олдсонгүй."), QStringLiteral("No one has this code.")},
         {QString::fromUtf8("Алдаа гарлаа. Дахин оролдоорой."), QStringLiteral("Something went wrong.")}});
    EXPECT_EQ(friendFailureText(R"({"error":"Ийм кодтой хэрэглэгч олдсонгүй.","code":"CODE_NOT_FOUND"})"),
              "No one has this code.");
    EXPECT_EQ(friendFailureText(R"({"error":"Шинэ шалтгаан","code":"SOMETHING_NEW"})"), "Something went wrong.");
    EXPECT_EQ(friendFailureText(R"({"error":"Код олдсонгүй"})"), "Something went wrong.");
    L10n::current().setTable(QStringLiteral("mn"), {});
}

TEST(FriendCode, AnEmptyCodeShowsDotsAndCannotBeCopied)
{
    EXPECT_EQ(shownFriendCode({}), QString::fromUtf8("···"));
    EXPECT_FALSE(friendCodeCopyable({}));
    EXPECT_EQ(shownFriendCode(kOwn), kOwn);
    EXPECT_TRUE(friendCodeCopyable(kOwn));
}

TEST(FriendsList, TheBadgeCountsIncomingOnlyAndTheAssistantRowComesFirst)
{
    FriendsSnapshot s;
    s.pendingOutgoing.resize(3);
    EXPECT_EQ(requestsBadgeCount(s), 0);
    s.pendingIncoming.resize(2);
    EXPECT_EQ(requestsBadgeCount(s), 2);

    s.friends.resize(4);
    const auto rows = friendListRows(s, true);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(rows[0].assistant);
    for (int i = 1; i < 5; ++i) {
        EXPECT_FALSE(rows[i].assistant);
        EXPECT_EQ(rows[i].friendIndex, i - 1) << "server order";
    }
    EXPECT_EQ(friendListRows(s, false).size(), 4u);
}

TEST(RowBusy, ASecondPressOnTheSameRowIsRefusedUntilTheFirstEnds)
{
    RowBusySet busy;
    EXPECT_TRUE(busy.tryStart(QStringLiteral("r1")));
    EXPECT_FALSE(busy.tryStart(QStringLiteral("r1")));
    EXPECT_TRUE(busy.tryStart(QStringLiteral("r2"))) << "other rows stay free";
    busy.finish(QStringLiteral("r1"));
    EXPECT_TRUE(busy.tryStart(QStringLiteral("r1")));
}

}  // namespace
}  // namespace zirvel
