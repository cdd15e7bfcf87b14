#include "app/core/winter/snow_cap.h"
#include "app/core/winter/winter_theme.h"
#include "platform/storage/preferences.h"
#include "platform/time/fake_time.h"
#include "support/run_task.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <gtest/gtest.h>

using namespace zirvel;
using zirvel::test::runTask;

namespace {
class WinterThemeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prefs = std::make_shared<platform::storage::MemoryPreferences>();
        previous = platform::storage::setPreferences(prefs);
    }
    void TearDown() override { platform::storage::setPreferences(previous); }
    void startAt(const QDateTime& local)
    {
        time->setWallClock(local.toUTC());
        WinterTheme::setClock([this] { return time->now().toLocalTime(); });
    }
    test_support::TestEnv env;
    platform::time::FakeTime time;
    std::shared_ptr<platform::storage::MemoryPreferences> prefs;
    std::shared_ptr<platform::storage::Preferences> previous;
};

QDateTime local(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
}
}  // namespace

TEST_F(WinterThemeTest, SeasonEdges)
{
    EXPECT_FALSE(WinterTheme::isNewYearSeason(local(2026, 11, 30, 23, 59)));
    EXPECT_TRUE(WinterTheme::isNewYearSeason(local(2026, 12, 1, 0, 0)));
    EXPECT_TRUE(WinterTheme::isNewYearSeason(local(2027, 1, 2, 23, 59)));
    EXPECT_FALSE(WinterTheme::isNewYearSeason(local(2027, 1, 3, 0, 0)));
}

TEST_F(WinterThemeTest, NewYearEndsOnTheThirdOfJanuary)
{
    startAt(local(2026, 12, 31, 12, 0));
    WinterTheme::remoteNewYear().setValue(true);
    runTask(WinterTheme::init());
    EXPECT_TRUE(WinterTheme::enabled().value());
    EXPECT_TRUE(WinterTheme::newYear().value());
    time->advanceMs(qint64(2) * 24 * 3600 * 1000 + 11 * 3600 * 1000);  // 2 Jan 23:00
    EXPECT_TRUE(WinterTheme::newYear().value());
    time->advanceMs(3600 * 1000);  // 3 Jan 00:00
    EXPECT_FALSE(WinterTheme::newYear().value());
    EXPECT_TRUE(WinterTheme::enabled().value());  // the winter switch ignores the date
}

TEST_F(WinterThemeTest, OptOutAndRemoteSwitches)
{
    startAt(local(2026, 12, 20, 10, 0));
    runTask(prefs->setBool("winter_theme_off_v1", true));
    WinterTheme::remoteNewYear().setValue(true);
    runTask(WinterTheme::init());
    EXPECT_FALSE(WinterTheme::enabled().value());
    EXPECT_FALSE(WinterTheme::newYear().value());
    WinterTheme::userOn().setValue(true);
    EXPECT_TRUE(WinterTheme::enabled().value());
    WinterTheme::remoteWinter().setValue(false);
    EXPECT_FALSE(WinterTheme::enabled().value());
    EXPECT_TRUE(WinterTheme::newYear().value());  // new year does not need the winter switch
}

TEST_F(WinterThemeTest, ScopeFocusAndCaps)
{
    startAt(local(2026, 12, 20, 10, 0));
    WinterTheme::remoteNewYear().setValue(true);
    runTask(WinterTheme::init());
    QGraphicsScene scene;
    auto* outside = new QGraphicsRectItem;
    scene.addItem(outside);
    EXPECT_FALSE(WinterScope::isOn(outside));  // no scope above

    auto* scope = new WinterScope;
    scene.addItem(scope);
    auto* card = new QGraphicsRectItem(scope);
    EXPECT_TRUE(WinterScope::snowsOn(card));
    EXPECT_TRUE(WinterScope::newYearOn(card));
    EXPECT_TRUE(SnowCapDecoration::of(card, 1, 18, 20).has_value());

    auto* focus = new WinterFocus(scope);
    auto* inFocus = new QGraphicsRectItem(focus);
    EXPECT_TRUE(WinterScope::isOn(inFocus));
    EXPECT_FALSE(WinterScope::snowsOn(inFocus));
    EXPECT_FALSE(WinterScope::newYearOn(inFocus));
    EXPECT_EQ(WinterTheme::focusDepth().value(), 0);
    time->advanceMs(20);
    EXPECT_EQ(WinterTheme::focusDepth().value(), 1);
    delete focus;
    time->advanceMs(20);
    EXPECT_EQ(WinterTheme::focusDepth().value(), 0);

    auto* marker = new NoSnowCap(scope);
    auto* icon = new QGraphicsRectItem(marker);
    EXPECT_FALSE(SnowCapDecoration::of(icon, 2, 20, 10).has_value());  // new year on: no cap
    WinterTheme::remoteNewYear().setValue(false);
    EXPECT_TRUE(SnowCapDecoration::of(icon, 2, 20, 10).has_value());  // plain winter: the cap stays
}
