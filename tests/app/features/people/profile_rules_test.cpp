// The profile's buttons over every relation, with and without a server value for canDuel.
#include "app/features/people/profile_rules.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

using A = ProfileAction;

std::vector<A> actionsOf(const ProfileRelation& r, bool busy = false)
{
    std::vector<A> out;
    for (const ProfileButton& b : profileButtons(r, busy))
        out.push_back(b.action);
    return out;
}

TEST(ProfileButtons, TheButtonsOfEachRelation)
{
    struct Case {
        const char* friendship;
        bool requestId;
        bool blockedByMe;
        std::vector<A> withoutDuelValue;
    };
    const std::vector<Case> cases = {
        {"self", false, false, {A::MyProfile}},
        {"friends", false, false, {A::Chat, A::Duel}},
        {"pending_out", false, false, {A::RequestSent}},
        {"pending_out", true, false, {A::RequestSent, A::CancelRequest}},
        {"pending_in", false, false, {A::Accept, A::Decline}},
        {"pending_in", true, false, {A::Accept, A::Decline}},
        {"blocked", false, true, {A::Unblock}},
        {"blocked", false, false, {}},
        {"none", false, false, {A::AddFriend}},
        {"stranger-kind", false, false, {A::AddFriend}},
    };
    for (const Case& c : cases) {
        ProfileRelation r{QString::fromUtf8(c.friendship), c.requestId, c.blockedByMe, std::nullopt};
        EXPECT_EQ(actionsOf(r), c.withoutDuelValue) << c.friendship << " " << c.requestId;

        std::vector<A> withDuel = c.withoutDuelValue;
        if (withDuel.empty() || withDuel.back() != A::Duel)
            withDuel.push_back(A::Duel);
        std::vector<A> withoutDuel = c.withoutDuelValue;
        std::erase(withoutDuel, A::Duel);
        r.canDuel = true;
        EXPECT_EQ(actionsOf(r), withDuel) << "a server value decides: " << c.friendship;
        r.canDuel = false;
        EXPECT_EQ(actionsOf(r), withoutDuel) << "a server value decides: " << c.friendship;
    }
}

TEST(ProfileButtons, TheSentLabelIsInertAndBusyMakesEveryButtonInert)
{
    ProfileRelation r{QStringLiteral("pending_out"), true, false, true};
    const auto idle = profileButtons(r, false);
    ASSERT_EQ(idle.size(), 3u);
    EXPECT_EQ(idle[0].label, QString::fromUtf8("ХҮСЭЛТ ИЛГЭЭСЭН"));
    EXPECT_FALSE(idle[0].enabled);
    EXPECT_TRUE(idle[1].enabled);
    EXPECT_TRUE(idle[2].enabled);
    for (const char* f : {"self", "friends", "pending_out", "pending_in", "blocked", "none"}) {
        ProfileRelation each{QString::fromUtf8(f), true, true, true};
        for (const ProfileButton& b : profileButtons(each, true))
            EXPECT_FALSE(b.enabled) << f << " " << b.label.toStdString();
    }
}

TEST(ProfileButtons, ABlockedViewerGetsTheNoteInsteadOfButtons)
{
    EXPECT_TRUE(profileShowsBlockedNote({QStringLiteral("blocked"), false, false, {}}));
    EXPECT_FALSE(profileShowsBlockedNote({QStringLiteral("blocked"), false, true, {}}));
    EXPECT_FALSE(profileShowsBlockedNote({QStringLiteral("none"), false, false, {}}));
}

TEST(ProfileMessages, AcceptedMeansFriendsNowAnythingElseMeansSent)
{
    EXPECT_EQ(addByUserIdMessage(QStringLiteral("accepted")), QString::fromUtf8("Найз боллоо! 🤝"));
    for (const char* r : {"pending", "", "ACCEPTED"})
        EXPECT_EQ(addByUserIdMessage(QString::fromUtf8(r)),
                  QString::fromUtf8("Найзын хүсэлт илгээгдлээ."))
            << r;
}

}  // namespace
}  // namespace zirvel
