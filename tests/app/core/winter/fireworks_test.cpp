#include "app/core/winter/new_year_fireworks.h"
#include "app/core/winter/winter_theme.h"
#include "platform/media/reduce_motion.h"
#include "platform/storage/preferences.h"
#include "platform/time/fake_time.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {
class FireworksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prefs = std::make_shared<platform::storage::MemoryPreferences>();
        previous = platform::storage::setPreferences(prefs);
        WinterTheme::newYear().setValue(true);
        savedClock = NewYearFireworks::now();
        NewYearFireworks::now() = [this] { return today; };
        scene.addItem(scope);
    }
    void TearDown() override
    {
        NewYearFireworks::now() = savedClock;
        platform::media::setReduceMotion(false);
        platform::storage::setPreferences(previous);
    }
    // A new home screen: builds the view and lets its checks run.
    NewYearFireworks* visit(int y, int m, int d)
    {
        today = QDateTime(QDate(y, m, d), QTime(20, 0));
        auto* view = new NewYearFireworks(scope);
        view->resize(852, 480);
        settle();
        return view;
    }
    // Deferred checks and preference calls go through the event loop.
    void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            time->advanceMs(4);
        }
    }
    std::optional<QString> recorded() const
    {
        const auto it = prefs->values().find(NewYearFireworks::prefsKey);
        if (it == prefs->values().end())
            return std::nullopt;
        return std::get<QString>(it->second);
    }

    test_support::TestEnv env;
    platform::time::FakeTime time;
    std::shared_ptr<platform::storage::MemoryPreferences> prefs;
    std::shared_ptr<platform::storage::Preferences> previous;
    std::function<QDateTime()> savedClock;
    QDateTime today;
    QGraphicsScene scene;
    WinterScope* scope = new WinterScope;
};
}  // namespace

TEST(FireworksDays, OnlyNewYearsEveAndDay)
{
    EXPECT_FALSE(NewYearFireworks::isNewYearDay(QDateTime(QDate(2025, 12, 30), QTime(23, 59))));
    EXPECT_TRUE(NewYearFireworks::isNewYearDay(QDateTime(QDate(2025, 12, 31), QTime(0, 0))));
    EXPECT_TRUE(NewYearFireworks::isNewYearDay(QDateTime(QDate(2026, 1, 1), QTime(23, 59))));
    EXPECT_FALSE(NewYearFireworks::isNewYearDay(QDateTime(QDate(2026, 1, 2), QTime(0, 0))));
    EXPECT_EQ(NewYearFireworks::dayKey(QDate(2026, 1, 1)), QStringLiteral("2026-1-1"));
    EXPECT_EQ(NewYearFireworks::dayKey(QDate(2025, 12, 31)), QStringLiteral("2025-12-31"));
}

TEST_F(FireworksTest, PlaysOnceOnNewYearsEveAndAgainOnNewYearsDay)
{
    auto* first = visit(2025, 12, 31);
    EXPECT_TRUE(first->showing());
    EXPECT_EQ(recorded(), QStringLiteral("2025-12-31"));
    time->advanceMs(1800);
    EXPECT_NEAR(first->showTime(), 1.8, 0.05);
    time->advanceMs(1900);
    EXPECT_FALSE(first->showing());

    auto* again = visit(2025, 12, 31);
    EXPECT_TRUE(again->started());
    EXPECT_FALSE(again->showing());

    EXPECT_TRUE(visit(2026, 1, 1)->showing());
    EXPECT_EQ(recorded(), QStringLiteral("2026-1-1"));
}

TEST_F(FireworksTest, NeverOnOtherDaysOrWhenEffectsOrMotionAreOff)
{
    EXPECT_FALSE(visit(2025, 12, 30)->showing());
    EXPECT_FALSE(visit(2026, 1, 2)->showing());
    EXPECT_FALSE(recorded());

    WinterTheme::newYear().setValue(false);
    auto* off = visit(2025, 12, 31);
    EXPECT_FALSE(off->started());
    delete off;  // it would start as soon as the effects come on

    WinterTheme::newYear().setValue(true);
    platform::media::setReduceMotion(true);
    auto* still = visit(2025, 12, 31);
    EXPECT_FALSE(still->started());
    EXPECT_FALSE(recorded());
    // Switching motion back on lets a waiting view start.
    platform::media::setReduceMotion(false);
    settle();
    EXPECT_TRUE(still->showing());
}

TEST_F(FireworksTest, WaitsForItsRouteAndPlaysUnrecordedWhenPreferencesFail)
{
    today = QDateTime(QDate(2025, 12, 31), QTime(20, 0));
    auto* covered = new NewYearFireworks;
    covered->setRouteCurrent(false);
    covered->setParentItem(scope);
    settle();
    EXPECT_FALSE(covered->started());

    prefs->setFailing(true);
    covered->setRouteCurrent(true);
    settle();
    EXPECT_TRUE(covered->showing());
    prefs->setFailing(false);
    EXPECT_FALSE(recorded());
}

TEST_F(FireworksTest, ViewRemovedDuringTheShowEndsQuietly)
{
    QPointer<NewYearFireworks> view = visit(2025, 12, 31);
    ASSERT_TRUE(view->showing());
    delete view.data();
    time->advanceMs(4000);
    EXPECT_EQ(recorded(), QStringLiteral("2025-12-31"));
}

TEST(FireworksPainting, BurstsComeAndGo)
{
    const auto inkPixels = [](double seconds) {
        QImage image(852, 480, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintFireworks(painter, image.size(), seconds);
        painter.end();
        int count = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        return count;
    };
    EXPECT_EQ(inkPixels(0.0), 0);
    EXPECT_GT(inkPixels(0.8), 200);
    EXPECT_EQ(inkPixels(3.55), 0);  // the last burst ended at 3.528 s
}
