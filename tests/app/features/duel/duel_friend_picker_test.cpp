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

TEST_F(DuelFriendPickerTest, TheCloseButtonClosesWithFalse)
{
    storeToken();
    storeCachedUser();
    restored();
    open(QStringLiteral("/pick"), QStringLiteral("duel-pick"));
    tap("duel-pick-close");
    EXPECT_EQ(closed, false);
}

}  // namespace
