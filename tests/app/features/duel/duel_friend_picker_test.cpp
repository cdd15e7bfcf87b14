#include "../catalogue_screen_fixture.h"

#include "app/features/duel/duel_friend_picker.h"

#include <gtest/gtest.h>

namespace {

using namespace catalogue_screen_test;

class DuelFriendPickerTest : public CatalogueScreenTest {
protected:
    void SetUp() override
    {
        CatalogueScreenTest::SetUp();
        screensUnderTest = {{"/pick", [this](const platform::router::RouteMatch&) {
                                 return makeDuelFriendPicker(
                                     c(), DuelMode::quizBlitz,
                                     [this](QString id, QString) { return answer(id); },
                                     [this](bool sent) { closed = sent; });
                             }}};
    }
    zirvel::test::ApiReply reply(const zirvel::test::ApiCall& call) override
    {
        if (call.path == "/api/me")
            return {200, zirvel::test::userReply()};
        if (call.path == "/api/me/friends")
            return {200, R"({"friendCode":"X","friends":[
                {"id":"b","name":"bat","online":false},
                {"id":"z","name":"Zaya","online":true},
                {"id":"a","name":"Anar","online":false}]})"};
        if (call.path == "/api/me/rooms")
            return {200, R"({"rooms":[
                {"room":"global","kind":"global","name":"Чат","memberCount":90},
                {"room":"c1","kind":"class","name":"5а","memberCount":4},
                {"room":"c2","kind":"class","name":"6б","memberCount":1}]})"};
        if (call.path == "/api/me/rooms/c1/members")
            return {200, R"({"members":[
                {"id":"u1","name":"Bat","online":true},
                {"id":"m2","name":"Tuya","online":false},
                {"id":"m1","name":"Oyun","online":true}]})"};
        if (call.path == "/api/me/rooms/c2/members")
            return {200, R"({"members":[{"id":"u1","name":"Bat","online":true}]})"};
        return {404, "{}"};
    }
    QCoro::Task<std::optional<DuelRequestError>> answer(QString id)
    {
        asked << id;
        if (id == QStringLiteral("z"))
            co_return DuelRequestError{QStringLiteral("TARGET_BUSY"), QStringLiteral("busy now")};
        co_return std::nullopt;
    }
    QStringList rowOrder() const
    {
        QStringList ids;
        QList<QPair<double, QString>> rows;
        for (QGraphicsItem* item : engine->scene()->items())
            if (auto* o = item->toGraphicsObject();
                o && o->isVisible() && o->objectName().startsWith("duel-pick-row-"))
                rows.append({o->mapToScene(QPointF()).y(), o->objectName().mid(14)});
        std::sort(rows.begin(), rows.end());
        for (const auto& r : rows)
            ids << r.second;
        return ids;
    }
    QStringList asked;
    std::optional<bool> closed;
};

TEST_F(DuelFriendPickerTest, OnlineFirstThenNamesAndBusyForGood)
{
    storeToken();
    storeCachedUser();
    restored();
    open(QStringLiteral("/pick"), QStringLiteral("duel-pick"));
    ASSERT_TRUE(waitUntil([&] { return find("duel-pick-row-z") != nullptr; }, 4000));
    settle();
    EXPECT_EQ(rowOrder(), (QStringList{"z", "a", "b"}));

    tap("duel-pick-invite-z");
    EXPECT_EQ(asked, QStringList{"z"});
    EXPECT_FALSE(closed);
    EXPECT_EQ(textsIn("duel-pick-error"), QStringList{"busy now"});
    EXPECT_EQ(textsIn("duel-pick-invite-z"), QStringList{QString::fromUtf8("Завгүй")});
    tap("duel-pick-invite-z");
    EXPECT_EQ(asked.size(), 1);  // busy stays busy

    tap("duel-pick-invite-a");
    EXPECT_EQ(asked, (QStringList{"z", "a"}));
    EXPECT_EQ(closed, true);
}

// A tab or an invitation rebuilds the card from that button's own tap: the tapped button leaves
// the scene at once and is deleted after the tap, never inside it.
TEST_F(DuelFriendPickerTest, ATabOrAnInvitationRetiresTheTappedButtonAfterItsTap)
{
    storeToken();
    storeCachedUser();
    restored();
    open(QStringLiteral("/pick"), QStringLiteral("duel-pick"));
    ASSERT_TRUE(waitUntil([&] { return find("duel-pick-tab-c1") != nullptr; }, 4000));
    settle();
    tapRetiring(QStringLiteral("duel-pick-tab-c1"));
    ASSERT_TRUE(waitUntil([&] { return find("duel-pick-row-m1") != nullptr; }, 4000));
    tapRetiring(QStringLiteral("duel-pick-tab-friends"));
    ASSERT_TRUE(waitUntil([&] { return find("duel-pick-invite-z") != nullptr; }, 4000));
    tapRetiring(QStringLiteral("duel-pick-invite-z"));
    EXPECT_EQ(asked, QStringList{"z"});
}

TEST_F(DuelFriendPickerTest, TheCloseButtonClosesWithFalse)
{
    storeToken();
    storeCachedUser();
    restored();
    open(QStringLiteral("/pick"), QStringLiteral("duel-pick"));
    tap("duel-pick-close");
    EXPECT_EQ(closed, false);
}

// The class rooms come after the friends as tabs; a room lists its members other than the learner
// and counts them once they are known.
TEST_F(DuelFriendPickerTest, ClassRoomTabsListTheOtherMembers)
{
    storeToken();
    storeCachedUser();
    restored();
    open(QStringLiteral("/pick"), QStringLiteral("duel-pick"));
    ASSERT_TRUE(waitUntil([&] { return find("duel-pick-tab-c2") != nullptr; }, 4000));
    settle();
    const auto tab = [&](const char* id) {
        return textsIn(QStringLiteral("duel-pick-tab-") + QString::fromUtf8(id)).join(u' ');
    };
    EXPECT_EQ(tab("friends"), QString::fromUtf8("Найзууд · 3"));
    // Before its members are known a room counts its members less the learner.
    EXPECT_EQ(tab("c1"), QString::fromUtf8("5а анги · 3"));
    EXPECT_EQ(tab("c2"), QString::fromUtf8("6б анги · 0"));
    EXPECT_FALSE(find("duel-pick-tab-global"));

    tap("duel-pick-tab-c1");
    ASSERT_TRUE(waitUntil([&] { return find("duel-pick-row-m1") != nullptr; }, 4000));
    settle();
    EXPECT_EQ(rowOrder(), (QStringList{"m1", "m2"}));  // the learner left out, online first
    EXPECT_EQ(tab("c1"), QString::fromUtf8("5а анги · 2"));

    tap("duel-pick-tab-c2");
    ASSERT_TRUE(waitUntil([&] { return find("duel-pick-empty") != nullptr; }, 4000));
    EXPECT_EQ(textsIn("duel-pick-empty"), QStringList{QString::fromUtf8("Ангид өөр хүн алга байна")});
    EXPECT_TRUE(rowOrder().isEmpty());

    tap("duel-pick-tab-friends");
    EXPECT_EQ(rowOrder(), (QStringList{"z", "a", "b"}));
}

TEST_F(DuelFriendPickerTest, AnAgeRestrictedLearnerSeesOnlyTheFriendsTab)
{
    overrides.push_back(
        isAgeRestrictedProvider.overrideWith([](platform::state::Ref&) { return true; }));
    storeToken();
    storeCachedUser();
    restored();
    open(QStringLiteral("/pick"), QStringLiteral("duel-pick"));
    ASSERT_TRUE(waitUntil([&] { return find("duel-pick-row-z") != nullptr; }, 4000));
    settle();
    EXPECT_TRUE(find("duel-pick-tab-friends"));
    EXPECT_FALSE(find("duel-pick-tab-c1"));
}

}  // namespace
