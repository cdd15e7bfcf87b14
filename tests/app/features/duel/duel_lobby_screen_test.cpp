#include "../catalogue_screen_fixture.h"
#include "../simulators/sims/shipped_language.h"
#include "support/ui/text_layout.h"

#include "app/features/duel/duel_lobby_layout.h"
#include "app/features/duel/duel_lobby_screen.h"
#include "app/state/duel/duel_providers.h"
#include "app/state/duel/duel_subjects.h"
#include "app/state/chat/room_members_controller.h"
#include "app/state/eesh_providers.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/feedback.h"

#include <gtest/gtest.h>

namespace {

using namespace catalogue_screen_test;

class DuelLobbyScreenTest : public CatalogueScreenTest {
protected:
    void SetUp() override
    {
        CatalogueScreenTest::SetUp();
        plainRoutes << "/duel/play";
        screensUnderTest = {{"/duel", [this](const platform::router::RouteMatch& m) {
                                 return makeDuelLobbyScreen(c(), *router,
                                                            m.location.query("friend"),
                                                            m.location.query("mode"));
                             }}};
    }
    void biology()
    {
        overrides.push_back(duelSubjectsProvider.overrideWith(
            [](platform::state::Ref&) { return kSubjects; }));
        overrides.push_back(defaultDuelSubjectProvider.overrideWith(
            [](platform::state::Ref&) { return subjectById(QStringLiteral("bio")); }));
    }
};

// A card's name that wraps never leaves a short word (one or two letters) alone on its last line
// («Угадайте, кто / я»): the word before it comes along. Every language, on the canvas desktop
// windows are laid out on and on larger ones.
TEST_F(DuelLobbyScreenTest, NoCardNameLeavesAShortWordAloneOnItsLastLine)
{
    const auto shortWord = [](const QString& line) {
        int letters = 0;
        for (const QChar c : line.trimmed()) {
            if (c.isLetter())
                ++letters;
            else if (!c.isPunct() && !c.isSymbol())
                return false;
        }
        return letters >= 1 && letters <= 2;
    };
    int wrapped = 0;
    for (const char* language : {"mn", "ru", "kk", "uz", "ky", "en", "de", "fr", "es", "pl", "sv"}) {
        zirvel::ShippedLanguage shipped(language);
        for (const QSize window : {QSize(800, 450), QSize(1000, 700), QSize(1280, 720)})
        for (const DuelLobbyGroup& group : duelLobbyGroups()) {
            // Each group's cards, with guess-who's own panel where it is one of them.
            const DuelMode chosen =
                group.modes.contains(DuelMode::guessWho) ? DuelMode(DuelMode::guessWho) : group.modes.first();
            open(QStringLiteral("/duel?mode=") + chosen.wire(), QStringLiteral("duel-lobby"), window);
            QGraphicsWidget* lobby = find(QStringLiteral("duel-lobby"));
            ASSERT_TRUE(lobby);
            QList<FitText*> texts;
            std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
                if (!item->isVisible())
                    return;
                if (auto* t = qobject_cast<FitText*>(item->toGraphicsObject()); t && t->maxLines() >= 2)
                    texts << t;
                for (QGraphicsItem* child : item->childItems())
                    walk(child);
            };
            walk(lobby);
            for (FitText* text : texts) {
                const QStringList lines = test_support::paintedTextLines(engine->view(), text);
                if (lines.size() < 2)
                    continue;
                ++wrapped;
                EXPECT_FALSE(shortWord(lines.last()))
                    << language << " " << window.width() << "×" << window.height() << " "
                    << chosen.wire().toStdString() << ": "
                    << lines.join(QStringLiteral(" / ")).toStdString();
            }
        }
    }
    EXPECT_GT(wrapped, 0) << "no card name wraps: the check reads nothing";
}

TEST_F(DuelLobbyScreenTest, AChemistryOnlyModeQueryInBiologyOffersTheSwitchToChemistry)
{
    biology();
    open(QStringLiteral("/duel?mode=xo"), QStringLiteral("duel-lobby"));
    ASSERT_TRUE(find("lobby-mode-xo"));
    EXPECT_TRUE(find("lobby-mode-xo-chemonly"));
    EXPECT_EQ(textsIn("lobby-access-chemonly").join(""), QString::fromUtf8("🔒 Зөвхөн хими"));
    EXPECT_TRUE(find("lobby-chemonly-switch"));
    EXPECT_FALSE(find("lobby-random"));
    // Biology hides the exam group.
    EXPECT_TRUE(find("lobby-cat-2"));
    EXPECT_FALSE(find("lobby-cat-3"));

    tap("lobby-chemonly-switch");
    // The same tile, now playable in chemistry.
    EXPECT_TRUE(find("lobby-mode-xo"));
    EXPECT_FALSE(find("lobby-mode-xo-chemonly"));
    EXPECT_TRUE(find("lobby-random"));
    EXPECT_TRUE(find("lobby-cat-3"));
}

// A category or a tile chosen in the lobby rebuilds the page from that part's own tap: the tapped
// part leaves the scene at once and is deleted after the tap, never inside it.
TEST_F(DuelLobbyScreenTest, AChoiceInTheLobbyRetiresTheTappedPartAfterItsTap)
{
    open(QStringLiteral("/duel"), QStringLiteral("duel-lobby"));
    for (const char* key : {"lobby-cat-1", "lobby-mode-xo", "lobby-cat-0"}) {
        SCOPED_TRACE(key);
        tapRetiring(QString::fromLatin1(key));
        ASSERT_TRUE(find(QString::fromLatin1(key)));
    }
}

// The weekly contest's rule counts the tasks the exam's catalogue says a contest holds.
TEST_F(DuelLobbyScreenTest, TheContestsRuleCountsTheTasksTheExamCatalogueSays)
{
    overrides.push_back(eeshCatalogProvider.overrideWith([](platform::state::Ref&) -> QCoro::Task<EeshCatalog> {
        EeshCatalog catalog;
        catalog.contestTaskCount = 6;
        co_return catalog;
    }));
    open(QStringLiteral("/duel"), QStringLiteral("duel-lobby"));
    tap("lobby-cat-3");
    tap("lobby-eesh-contest-card");
    EXPECT_EQ(textsIn("lobby-rule").join(""),
              QString::fromUtf8("Бүгдэд ижил 6 даалгавар, 20 минут. Тусдаа хуудсанд нээгдэнэ."));
}

// The header's three counts are a picture and a number each: the chip names what it counts for a
// hover, a long press and a reader.
TEST_F(DuelLobbyScreenTest, TheHistoryChipsNameWhatTheyCount)
{
    overrides.push_back(duelHistoryProvider.overrideWith([](platform::state::Ref&) -> QCoro::Task<DuelHistory> {
        DuelHistory history;
        history.stats.wins = 7;
        history.stats.losses = 3;
        history.stats.draws = 1;
        co_return history;
    }));
    open(QStringLiteral("/duel"), QStringLiteral("duel-lobby"));
    struct Case {
        const char* key;
        const char* name;
        const char* count;
    };
    const Case cases[] = {{"lobby-stat-trophy", "Хожил", "7"},
                          {"lobby-stat-muscle", "Хожигдол", "3"},
                          {"lobby-stat-handshake", "Тэнцээ", "1"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        QGraphicsWidget* chip = find(k.key);
        ASSERT_TRUE(chip);
        EXPECT_EQ(textsIn(k.key).join(""), QString::fromUtf8(k.count));
        const auto semantics = platform::ui::semanticsOf(chip);
        ASSERT_TRUE(semantics);
        EXPECT_EQ(semantics->label, QString::fromUtf8(k.name));
        EXPECT_EQ(semantics->value, QString::fromUtf8(k.count));
        auto* tip = qobject_cast<platform::ui::TooltipArea*>(find(QString::fromUtf8(k.key) + QStringLiteral("-tip")));
        ASSERT_TRUE(tip);
        EXPECT_EQ(tip->text(), QString::fromUtf8(k.name));
        EXPECT_TRUE(tip->isAncestorOf(chip)) << "the tip holds the chip";
    }
}

TEST_F(DuelLobbyScreenTest, AnAgeRestrictedLearnerPlaysABotInsteadOfAStranger)
{
    overrides.push_back(
        isAgeRestrictedProvider.overrideWith([](platform::state::Ref&) { return true; }));
    open(QStringLiteral("/duel"), QStringLiteral("duel-lobby"));
    EXPECT_TRUE(find("lobby-bot"));
    EXPECT_FALSE(find("lobby-random"));
    EXPECT_TRUE(find("lobby-friend"));
}

}  // namespace

namespace {

// Waiting players show on the tile (its own), on the category (its modes together) and under the
// random button (the selected mode's, as a whole line).
TEST_F(DuelLobbyScreenTest, WaitingCountsShowOnTilesCategoriesAndTheRandomButton)
{
    open(QStringLiteral("/duel?mode=quiz_blitz"), QStringLiteral("duel-lobby"));
    c().notifier(duelQueueCountsProvider)
        ->setState(DuelQueueCountMap{{QStringLiteral("quiz_blitz"), 3},
                                     {QStringLiteral("compare"), 2},
                                     {QStringLiteral("rps"), 4}});
    settle();
    EXPECT_EQ(textsIn("lobby-mode-quiz_blitz-waiting").join(""), QStringLiteral("3"));
    EXPECT_EQ(textsIn("lobby-cat-0-waiting").join(""), QStringLiteral("5"));
    EXPECT_EQ(textsIn("lobby-cat-2-waiting").join(""), QStringLiteral("4"));
    EXPECT_FALSE(find("lobby-cat-1-waiting"));
    EXPECT_EQ(textsIn("lobby-random-waiting").join(""), QString::fromUtf8("3 хүн хүлээж байна"));
    EXPECT_FALSE(find("lobby-mode-element_name-waiting"));
}

}  // namespace

namespace {

// The picker's page holds the duel controller weakly; closing it must leave the controller as
// it was (a double release of that weak reference freed the controller under the container, and
// the next start crashed).
TEST_F(DuelLobbyScreenTest, ClosingThePickerLeavesTheDuelControllerAsItWas)
{
    storeToken();
    storeCachedUser();
    restored();
    open(QStringLiteral("/duel?mode=quiz_blitz"), QStringLiteral("duel-lobby"));
    const auto before = c().notifier(duelControllerProvider);
    // The fixture has no overlay host: the picker is the router's dialog page on top, and a pop
    // closes it as a tap beside it does. Twice, as a learner who changes her mind.
    for (int i = 0; i < 2; ++i) {
        tap("lobby-friend");
        ASSERT_TRUE(router->canPop());
        router->pop();
        settle();
        EXPECT_EQ(c().notifier(duelControllerProvider), before);
        EXPECT_EQ(before->state().phase, DuelPhase::idle);
    }
    EXPECT_TRUE(find("lobby-friend"));
}

// The lobby with one friend to invite and no server to send the invitation to: the connection is
// still being made when the learner closes the picker.
class DuelLobbyInviteTest : public DuelLobbyScreenTest {
protected:
    zirvel::test::ApiReply reply(const zirvel::test::ApiCall& call) override
    {
        if (call.path == "/api/me")
            return {200, zirvel::test::userReply()};
        if (call.path == "/api/me/friends")
            return {200, R"({"friendCode":"X","friends":[{"id":"a","name":"Anar","online":true}]})"};
        return {404, "{}"};
    }
    // Opens the lobby, invites the friend from the picker and closes the picker while the
    // invitation still waits for the connection; the lobby withdraws it.
    std::shared_ptr<DuelController> sendThenClosePicker()
    {
        storeToken();
        storeCachedUser();
        restored();
        withOverlay = true;  // the picker's rows are tapped where the learner sees them
        open(QStringLiteral("/duel?mode=quiz_blitz"), QStringLiteral("duel-lobby"));
        auto controller = c().notifier(duelControllerProvider);
        tap("lobby-friend");
        EXPECT_TRUE(waitUntil([&] { return find("duel-pick-invite-a") != nullptr; }, 4000));
        tap("duel-pick-invite-a");
        EXPECT_EQ(controller->state().phase, DuelPhase::inviteSent);
        EXPECT_TRUE(router->top() && router->top()->dialog);
        router->pop();  // a tap beside the picker
        settle();
        EXPECT_EQ(controller->state().phase, DuelPhase::idle);
        EXPECT_FALSE(router->top() && router->top()->dialog);
        EXPECT_TRUE(overlaysGone());
        EXPECT_TRUE(find("lobby-friend"));
        return controller;
    }
};

TEST_F(DuelLobbyInviteTest, ClosingThePickerWhileTheInvitationIsSentWithdrawsIt)
{
    const auto controller = sendThenClosePicker();
    ASSERT_TRUE(controller);
    // The connection gives up later; the withdrawn invitation brings no notice and no duel page.
    for (int i = 0; i < 4; ++i)
        settle();
    EXPECT_EQ(controller->state().phase, DuelPhase::idle);
    EXPECT_FALSE(controller->state().notice);
    EXPECT_EQ(location(), QStringLiteral("/duel?mode=quiz_blitz"));
}

// The app closes while the withdrawn invitation still waits for the connection: the wait must not
// keep the controller alive (LeakSanitizer reports it at exit otherwise).
TEST_F(DuelLobbyInviteTest, AnInvitationStillConnectingDoesNotKeepTheControllerAlive)
{
    std::weak_ptr<DuelController> weak = sendThenClosePicker();
    ASSERT_FALSE(weak.expired());
    close();
    container.reset();
    EXPECT_TRUE(weak.expired());
    // The connection's wait then ends with nobody left to answer.
    time->advanceMs(7000);
    StateTest::settle(15);
}

// The same with a class room: the picker watches the room's members, whose controller listens to
// the realtime channel for their presence.
class DuelLobbyRoomInviteTest : public DuelLobbyScreenTest {
protected:
    zirvel::test::ApiReply reply(const zirvel::test::ApiCall& call) override
    {
        if (call.path == "/api/me")
            return {200, zirvel::test::userReply()};
        if (call.path == "/api/me/friends")
            return {200, R"({"friendCode":"X","friends":[{"id":"a","name":"Anar","online":true}]})"};
        if (call.path == "/api/me/rooms")
            return {200, R"({"rooms":[{"room":"c1","kind":"class","name":"5а","memberCount":3}]})"};
        if (call.path == "/api/me/rooms/c1/members")
            return {200, R"({"members":[{"id":"m1","name":"Oyun","online":true}]})"};
        return {404, "{}"};
    }
    // The picker's controllers still alive: the room members' and their presence listener.
    int liveControllers() { return int(c().exists(roomMembersProvider(QStringLiteral("c1")))); }
};

TEST_F(DuelLobbyRoomInviteTest, ClosingThePickerMidInvitationLetsItsControllersGo)
{
    storeToken();
    storeCachedUser();
    restored();
    withOverlay = true;
    open(QStringLiteral("/duel?mode=quiz_blitz"), QStringLiteral("duel-lobby"));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        tap("lobby-friend");
        ASSERT_TRUE(waitUntil([&] { return find("duel-pick-tab-c1") != nullptr; }, 4000));
        tap("duel-pick-tab-c1");
        ASSERT_TRUE(waitUntil([&] { return find("duel-pick-invite-m1") != nullptr; }, 4000));
        EXPECT_EQ(liveControllers(), 1);
        tap("duel-pick-invite-m1");
        ASSERT_TRUE(router->canPop());
        router->pop();  // a tap beside the picker while the invitation waits for the connection
        ASSERT_TRUE(overlaysGone());
        settle();
        EXPECT_EQ(liveControllers(), 0) << "kept after the picker closed";
        // The connection gives up; nothing comes back to life.
        for (int i = 0; i < 4; ++i)
            settle();
        EXPECT_EQ(liveControllers(), 0);
    }
}

}  // namespace
