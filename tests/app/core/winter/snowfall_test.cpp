#include "app/core/winter/snowfall.h"
#include "app/core/winter/winter_theme.h"
#include "platform/app/lifecycle.h"
#include "platform/media/reduce_motion.h"
#include "platform/time/fake_time.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {
struct Blank : QGraphicsWidget {
    Blank() { setPreferredSize(852, 480); }
};

class SnowfallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WinterTheme::enabled().setValue(true);
        WinterTheme::newYear().setValue(false);
    }
    void TearDown() override
    {
        platform::media::setReduceMotion(false);
        platform::app::Lifecycle::instance().setState(platform::app::LifecycleState::Resumed);
    }
    Snowfall* make()
    {
        auto* snow = new Snowfall(new Blank);
        scene.addItem(snow);
        snow->resize(852, 480);
        return snow;
    }
    test_support::TestEnv env;
    platform::time::FakeTime time;
    QGraphicsScene scene;
};
}  // namespace

TEST(SnowCounts, FollowTheArea)
{
    struct Case {
        QSizeF size;
        int flakes, crystals, stars, spans;
    };
    // 25 flakes hold the crystals 5, 11, 17 and 23.
    for (const Case& c : {Case{{852, 480}, 25, 4, 5, 5}, Case{{300, 200}, 12, 2, 4, 3},
                          Case{{1280, 720}, 35, 5, 8, 6}, Case{{0, 480}, 0, 0, 0, 0}}) {
        const auto counts = snowCounts(c.size);
        EXPECT_EQ(counts.flakes, c.flakes) << c.size.width();
        EXPECT_EQ(counts.crystals, c.crystals) << c.size.width();
        EXPECT_EQ(counts.stars, c.stars) << c.size.width();
        EXPECT_EQ(counts.garlandSpans, c.spans) << c.size.width();
    }
}

TEST(SnowPainting, GarlandIsBuiltOncePerSize)
{
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    paintSnowfall(painter, {400, 300}, 0.5, false, true);
    const int before = garlandBuildCount();
    paintSnowfall(painter, {400, 300}, 1.5, false, true);
    EXPECT_EQ(garlandBuildCount(), before);
    paintSnowfall(painter, {401, 300}, 1.5, false, true);
    EXPECT_EQ(garlandBuildCount(), before + 1);
}

TEST(SnowPainting, WinterDrawsWhiteFlakesAndNewYearGoldAtTheTop)
{
    QImage winter(852, 480, QImage::Format_ARGB32_Premultiplied);
    winter.fill(Qt::black);
    {
        QPainter painter(&winter);
        paintSnowfall(painter, winter.size(), 3.0, true, false);
    }
    int white = 0;
    for (int y = 0; y < winter.height(); ++y)
        for (int x = 0; x < winter.width(); ++x)
            white += winter.pixel(x, y) == 0xFFFFFFFF ? 1 : 0;
    EXPECT_GT(white, 50);

    QImage top(852, 480, QImage::Format_ARGB32_Premultiplied);
    top.fill(Qt::black);
    {
        QPainter painter(&top);
        paintSnowfall(painter, top.size(), 3.0, false, true);
    }
    bool garlandLit = false;
    for (int x = 0; x < 852 && !garlandLit; ++x)
        for (int y = 0; y < 20; ++y)
            garlandLit = garlandLit || qRed(top.pixel(x, y)) > 100;
    EXPECT_TRUE(garlandLit);
}

TEST_F(SnowfallTest, ClockTicksEvery33msAndFreezesInTheBackground)
{
    auto* snow = make();
    auto* layer = snow->layer();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->running());
    time->advanceMs(990);
    EXPECT_NEAR(layer->time(), 0.990, 1e-9);
    platform::app::Lifecycle::instance().setState(platform::app::LifecycleState::Paused);
    EXPECT_FALSE(layer->running());
    time->advanceMs(5000);
    EXPECT_NEAR(layer->time(), 0.990, 1e-9);
    platform::app::Lifecycle::instance().setState(platform::app::LifecycleState::Resumed);
    time->advanceMs(33);
    EXPECT_NEAR(layer->time(), 1.023, 1e-9);
}

TEST_F(SnowfallTest, HidesForFocusAndReduceMotionAndRestartsOnASwitchChange)
{
    auto* snow = make();
    QPointer<SnowLayer> first = snow->layer();
    ASSERT_TRUE(first);
    time->advanceMs(600);
    EXPECT_DOUBLE_EQ(first->opacity(), 1.0);

    WinterTheme::focusDepth().setValue(1);
    EXPECT_EQ(snow->layer(), nullptr);
    EXPECT_TRUE(first);  // fading out
    time->advanceMs(600);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    WinterTheme::focusDepth().setValue(0);
    ASSERT_NE(snow->layer(), nullptr);

    QPointer<SnowLayer> wintry = snow->layer();
    time->advanceMs(300);
    WinterTheme::newYear().setValue(true);
    ASSERT_NE(snow->layer(), wintry.data());
    EXPECT_TRUE(snow->layer()->newYear());
    EXPECT_DOUBLE_EQ(snow->layer()->time(), 0.0);

    platform::media::setReduceMotion(true);
    EXPECT_EQ(snow->layer(), nullptr);
    for (auto* item : snow->childItems())
        EXPECT_EQ(dynamic_cast<SnowLayer*>(item), nullptr);

    platform::media::setReduceMotion(false);
    WinterTheme::enabled().setValue(false);
    WinterTheme::newYear().setValue(false);
    EXPECT_EQ(snow->layer(), nullptr);
}

TEST_F(SnowfallTest, TakesNoInput)
{
    auto* snow = make();
    EXPECT_EQ(snow->layer()->acceptedMouseButtons(), Qt::NoButton);
    EXPECT_EQ(snow->layer()->boundingRect().size(), QSizeF(852, 480));
}

TEST(SnowPainting, AreasHoldEverythingATickChanges)
{
    for (const auto& [isWinter, isNewYear] : {std::pair{true, false}, std::pair{true, true}}) {
        const bool winter = isWinter, newYear = isNewYear;
        const QSize size(852, 480);
        const auto frame = [&](double t) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            paintSnowfall(painter, size, t, winter, newYear);
            return image;
        };
        const double t0 = 7.0, t1 = 7.033;
        const QImage a = frame(t0), b = frame(t1);
        std::vector<QRectF> areas = snowfallAreas(size, t0, winter, newYear);
        const auto later = snowfallAreas(size, t1, winter, newYear);
        ASSERT_EQ(areas.size(), later.size());
        areas.insert(areas.end(), later.begin(), later.end());
        int changed = 0, outside = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                if (a.pixel(x, y) == b.pixel(x, y))
                    continue;
                ++changed;
                const QRectF pixel(x, y, 1, 1);
                outside += std::none_of(areas.begin(), areas.end(),
                                        [&](const QRectF& r) { return r.contains(pixel); });
            }
        }
        EXPECT_GT(changed, 100) << newYear;
        EXPECT_EQ(outside, 0) << newYear;
        double covered = 0;
        for (const QRectF& r : later)
            covered += r.width() * r.height();
        EXPECT_LT(covered, 0.1 * size.width() * size.height()) << newYear;
    }
}

TEST_F(SnowfallTest, TickRepaintsOnlyAroundTheFlakes)
{
    auto* snow = make();
    time->advanceMs(600);  // faded in: the whole layer repainted meanwhile
    QCoreApplication::processEvents();
    QList<QRectF> dirty;
    QObject::connect(&scene, &QGraphicsScene::changed, &scene,
                     [&](const QList<QRectF>& rects) { dirty += rects; });
    time->advanceMs(33);
    QCoreApplication::processEvents();
    ASSERT_NE(snow->layer(), nullptr);
    const int flakes = snowCounts(QSizeF(852, 480)).flakes;
    EXPECT_GE(dirty.size(), flakes);
    for (const QRectF& r : dirty)
        EXPECT_LT(r.width() * r.height(), 60 * 60) << r.width() << "x" << r.height();
}

// Crystals are stroked straight into the pixels where they can be; they must look as Qt strokes
// them (a fading layer still goes through Qt, which is what the reference draws with).
TEST(SnowPainting, CrystalsWrittenIntoPixelsLookAsQtStrokesThem)
{
    struct Case {
        const char* name;
        double t, ratio;
    };
    const Case cases[] = {{"at rest", 0.0, 1.0}, {"turned", 3.7, 1.0}, {"at a zoom", 11.2, 1.6}};
    for (const Case& c : cases) {
        const auto draw = [&](double opacity) {
            QImage image(QSize(852, 480) * c.ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(c.ratio);
            image.fill(qRgb(40, 60, 90));
            QPainter painter(&image);
            painter.setOpacity(opacity);
            paintSnowfall(painter, QSizeF(852, 480), c.t, true, false);
            return image;
        };
        const QImage direct = draw(1.0);
        const QImage qt = draw(0.99999);
        int worst = 0;
        qint64 inkDirect = 0, inkQt = 0;
        for (int y = 0; y < direct.height(); ++y)
            for (int x = 0; x < direct.width(); ++x) {
                const QRgb a = direct.pixel(x, y), b = qt.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
                inkDirect += qRed(a) - 40;
                inkQt += qRed(b) - 40;
            }
        EXPECT_LE(worst, 32) << c.name;  // edge pixels where strokes cross
        EXPECT_NEAR(double(inkDirect), double(inkQt), 0.01 * double(inkQt)) << c.name;
    }
}
