#include "app/core/services/first_run_prefs.h"
#include "app/core/services/store_review.h"
#include "app/core/update/store_link.h"
#include "platform/app/system.h"
#include "platform/storage/preferences.h"
#include "platform/time/fake_time.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

using namespace zirvel;
using platform::storage::MemoryPreferences;
using zirvel::test::runTask;

namespace {

struct PrefsFixture : ::testing::Test {
    std::shared_ptr<MemoryPreferences> prefs = std::make_shared<MemoryPreferences>();
    std::shared_ptr<platform::storage::Preferences> previous;
    void SetUp() override { previous = platform::storage::setPreferences(prefs); }
    void TearDown() override
    {
        platform::storage::setPreferences(previous);
        platform::app::setOpenUrlHandler({});
    }
};

using FirstRunPrefsTest = PrefsFixture;

TEST_F(FirstRunPrefsTest, DeviceFlagPassesToTheFirstUserOnly)
{
    runTask(FirstRunPrefs::set("heard_from_prompt_v1"));
    EXPECT_TRUE(runTask(FirstRunPrefs::getForUser("heard_from_prompt_v1", "u1")));
    EXPECT_FALSE(prefs->values().contains("heard_from_prompt_v1"));
    EXPECT_TRUE(runTask(FirstRunPrefs::getForUser("heard_from_prompt_v1", "u1")));
    EXPECT_FALSE(runTask(FirstRunPrefs::getForUser("heard_from_prompt_v1", "u2")));

    runTask(FirstRunPrefs::setForUser("birth_year_prompt_v1", "u2"));
    EXPECT_TRUE(prefs->values().contains("birth_year_prompt_v1_u2"));
    EXPECT_TRUE(runTask(FirstRunPrefs::getForUser("birth_year_prompt_v1", "u2")));
}

TEST_F(FirstRunPrefsTest, StorageErrorsReadAsNotShown)
{
    runTask(FirstRunPrefs::set("onboarding_seen_v1"));
    prefs->setFailing(true);
    EXPECT_FALSE(runTask(FirstRunPrefs::get("onboarding_seen_v1")));
    EXPECT_FALSE(runTask(FirstRunPrefs::getForUser("guest_save_prompt_v1", "u1")));
    runTask(FirstRunPrefs::set("guest_save_prompt_v1"));
    prefs->setFailing(false);
    EXPECT_TRUE(runTask(FirstRunPrefs::get("onboarding_seen_v1")));
    EXPECT_FALSE(runTask(FirstRunPrefs::get("guest_save_prompt_v1")));
}

using ReviewPromptTest = PrefsFixture;

TEST_F(ReviewPromptTest, FirstStartTimeIsKeptAcrossStarts)
{
    platform::time::FakeTime time;
    runTask(ReviewPrompt::markFirstSeen());
    const auto first = std::get<qint64>(prefs->values().at("review_first_seen_ms_v1"));
    EXPECT_EQ(first, platform::time::nowMs());
    time.advanceMs(60000);
    runTask(ReviewPrompt::markFirstSeen());
    EXPECT_EQ(std::get<qint64>(prefs->values().at("review_first_seen_ms_v1")), first);
}

TEST_F(ReviewPromptTest, FallsBackToTheProductPageWhenTheRatingPageCannotOpen)
{
    for (const bool ratingOpens : {true, false}) {
        std::vector<QUrl> opened;
        platform::app::setOpenUrlHandler([&](const QUrl& url) {
            opened.push_back(url);
            return ratingOpens || url == storeUri();
        });
        ReviewPrompt::openStoreListing();
        ASSERT_EQ(opened.size(), ratingOpens ? 1u : 2u);
        EXPECT_EQ(opened.front(), storeReviewUri());
        if (!ratingOpens) {
            EXPECT_EQ(opened.back(), storeUri());
        }
    }
}

}  // namespace
