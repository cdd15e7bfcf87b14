// The people screens' snack bars: the friends screen queues them, the assistant chat clears first.
#include "app/features/people/people_flows.h"

#include "../../../platform/ui/scene/scene_fixture.h"
#include "platform/ui/scene/messenger.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

using platform::ui::Messenger;

TEST(PeopleSnack, FriendsQueueTheirMessagesAndTheAssistantClearsFirst)
{
    SceneFixture scene;
    auto* page = new QGraphicsWidget;
    scene.screens->setStack({page}, platform::ui::ScreenHost::Transition::None);
    Messenger* messenger = Messenger::of(page);
    ASSERT_TRUE(messenger);
    QStringList shown;
    QObject::connect(messenger, &Messenger::currentChanged, [&](platform::ui::SnackBar* bar) {
        if (bar)
            shown << bar->options().text;
    });

    showPeopleSnack(page, QStringLiteral("one"), false, PeopleSnackOrder::Queue);
    showPeopleSnack(page, QStringLiteral("two"), true, PeopleSnackOrder::Queue);
    ASSERT_TRUE(messenger->current());
    EXPECT_EQ(messenger->current()->options().text, QStringLiteral("one")) << "not replaced";
    EXPECT_EQ(messenger->current()->options().durationMs, 4000);
    EXPECT_EQ(messenger->current()->options().background, QColor(0xFF2A1F1D));
    EXPECT_EQ(messenger->queuedCount(), 1);

    showPeopleSnack(page, QStringLiteral("three"), true, PeopleSnackOrder::ClearFirst);
    EXPECT_LE(messenger->queuedCount(), 1) << "only the new one may wait for the shown to leave";
    scene.time.advanceMs(600);
    ASSERT_TRUE(messenger->current());
    EXPECT_EQ(messenger->current()->options().text, QStringLiteral("three"));
    EXPECT_EQ(messenger->current()->options().background, QColor(0xFFD94B3D));
    EXPECT_EQ(shown, (QStringList{"one", "three"})) << "the waiting one was dropped";
    messenger->clearAll();
    scene.time.advanceMs(600);
    SceneFixture::flushDeletes();
}

}  // namespace
}  // namespace zirvel
