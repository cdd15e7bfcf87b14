// The chat controllers reach the rooms list, the assistant summary and the duel controller
// through the app's hooks.
#include "../state_fixture.h"

#include "app/core/services/socket_service.h"
#include "app/state/chat/chat_hooks.h"
#include "app/state/duel/duel_providers.h"
#include "app/state/social/assistant_summary_controller.h"
#include "app/state/social/rooms_controller.h"

namespace zirvel::test {
namespace {

class ChatHooksTest : public StateTest {};

TEST_F(ChatHooksTest, HooksReachRoomsAssistantSummaryAndDuel)
{
    restored();
    const ChatHooks hooks = c().read(chatHooksProvider);
    hooks.setActiveRoom(QStringLiteral("class:7"));
    EXPECT_EQ(c().notifier(roomsProvider)->activeRoom(), QStringLiteral("class:7"));
    EXPECT_EQ(hooks.activeRoom(), QStringLiteral("class:7"));
    hooks.setActiveRoom(std::nullopt);
    EXPECT_FALSE(hooks.activeRoom());

    hooks.assistantScreenOpen(true);
    EXPECT_TRUE(c().notifier(assistantSummaryProvider)->screenOpen());

    // The user's own challenge card is remembered by the duel controller until it closes.
    hooks.setOpenChallenge(QStringLiteral("m9"));
    EXPECT_EQ(c().notifier(duelControllerProvider)->openChallengeId, QStringLiteral("m9"));
    hooks.challengeClosed(QStringLiteral("m9"));
    EXPECT_FALSE(c().notifier(duelControllerProvider)->openChallengeId);

    // Called while the app's state is torn down: nothing happens.
    container->dispose();
    hooks.setActiveRoom(QStringLiteral("class:8"));
    EXPECT_FALSE(hooks.activeRoom());
}

}  // namespace
}  // namespace zirvel::test
