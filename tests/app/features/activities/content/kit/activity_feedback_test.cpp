#include "app/features/activities/content/kit/activity_feedback.h"

#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

class FeedbackBannerTest : public test_support::ui::PointerSceneTest {
protected:
    void run(int ms)
    {
        for (int i = 0; i < ms / 20; ++i) {
            time.advanceMs(20);
            QCoreApplication::processEvents();
        }
    }
    test_support::TestEnv env;
};

TEST_F(FeedbackBannerTest, TakesTheLargestPillsSizeAndCrossFades)
{
    const QString longText = QString("Маш урт тайлбар ").repeated(12);
    ActivityFeedbackBanner banner(FeedbackState::none, "Зөв!", longText, {});
    scene.addItem(&banner);
    const QSizeF none = banner.preferredSizeFor({800, -1});
    EXPECT_LE(none.width(), ActivityFeedbackBanner::kMaxWidth);
    EXPECT_GT(none.height(), 60);  // the long red text wraps inside its 560 pill
    EXPECT_EQ(banner.shownText(), "");
    banner.resize(none);

    banner.setState(FeedbackState::wrong);
    run(100);
    const double redAtSwitch = banner.pill(FeedbackState::wrong)->opacity();
    EXPECT_GT(redAtSwitch, 0.05);
    EXPECT_LT(redAtSwitch, 1.0);
    banner.setState(FeedbackState::correct);  // mid-way: the red pill turns back from where it is
    EXPECT_DOUBLE_EQ(banner.pill(FeedbackState::wrong)->opacity(), redAtSwitch);
    run(80);
    EXPECT_LT(banner.pill(FeedbackState::wrong)->opacity(), redAtSwitch);
    run(400);
    EXPECT_DOUBLE_EQ(banner.pill(FeedbackState::correct)->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(banner.pill(FeedbackState::correct)->scale(), 1.0);
    EXPECT_DOUBLE_EQ(banner.pill(FeedbackState::wrong)->opacity(), 0.0);
    EXPECT_DOUBLE_EQ(banner.pill(FeedbackState::wrong)->scale(), 0.85);
    EXPECT_EQ(banner.shownText(), "Зөв!");
    EXPECT_EQ(banner.preferredSizeFor({800, -1}), none);  // nothing below moves

    banner.setState(FeedbackState::info);  // an empty note still shows its blue pill
    run(400);
    EXPECT_DOUBLE_EQ(banner.pill(FeedbackState::info)->opacity(), 1.0);
    scene.removeItem(&banner);
}

}  // namespace
}  // namespace zirvel
