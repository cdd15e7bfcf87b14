#include "platform/media/haptics.h"
#include "platform/media/media_info.h"
#include "platform/media/reduce_motion.h"
#include "platform/media/sound_player.h"
#include "platform/media/video_item.h"
#include "platform/time/fake_time.h"
#include "platform/ui/engine.h"

#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace platform::media;
using namespace std::chrono_literals;

namespace {
// Every test starts with empty logs and the default mute query.
class MediaTest : public ::testing::Test {
protected:
    MediaTest()
    {
        SoundPlayer::instance().clearLog();
        haptics::clearLog();
    }
    ~MediaTest() override
    {
        setSoundAllowedQuery({});
        setWindowSizeOverride(std::nullopt);
        setVideoPlayerFactory({});
        setReduceMotion(false);
    }
    platform::time::FakeTime time;
};
} // namespace

TEST_F(MediaTest, SoundRequestsAreLoggedWhileMuted)
{
    // The test main runs under the harness: nothing is heard, every request is still logged.
    EXPECT_FALSE(soundAllowed());
    auto& sfx = SoundPlayer::instance();
    sfx.registerSound("pop", QUrl("qrc:/none/pop.wav"));
    sfx.play("pop");
    time.advanceMs(240);
    sfx.play("hiss", 0.5);
    ASSERT_EQ(sfx.log().size(), 2u);
    EXPECT_EQ(sfx.log()[0].kind, "pop");
    EXPECT_FALSE(sfx.log()[0].heard);
    EXPECT_EQ(sfx.log()[1].at - sfx.log()[0].at, 240'000);
    EXPECT_EQ(sfx.count("pop"), 1);
    EXPECT_EQ(sfx.playerCount(), 0); // no audio player was even made

    // The one query decides; a test may open it (a kind without a file stays silent anyway).
    setSoundAllowedQuery([] { return true; });
    EXPECT_TRUE(soundAllowed());
    sfx.play("unregistered");
    EXPECT_TRUE(sfx.log().back().heard);
    EXPECT_EQ(sfx.playerCount(), 0);
}

TEST_F(MediaTest, HapticsAreRecorded)
{
    haptics::lightImpact();
    time.advanceMs(100);
    haptics::selectionClick();
    haptics::lightImpact();
    EXPECT_EQ(haptics::count(Haptic::LightImpact), 2);
    EXPECT_EQ(haptics::count(Haptic::HeavyImpact), 0);
    ASSERT_EQ(haptics::log().size(), 3u);
    EXPECT_EQ(haptics::log()[1].kind, Haptic::SelectionClick);
    EXPECT_EQ(haptics::log()[1].at - haptics::log()[0].at, 100'000);
}

TEST_F(MediaTest, ReduceMotionDefaultsOffAndNotifies)
{
    EXPECT_FALSE(reduceMotion());
    std::vector<bool> heard;
    auto sub = reduceMotionSetting().listen([&](const bool& v) { heard.push_back(v); });
    setReduceMotion(true);
    EXPECT_TRUE(reduceMotion());
    EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(MediaTest, MediaInfoReadsTheWindowAfterZoom)
{
    struct Case {
        QSizeF size;
        bool tablet, compact;
    };
    const Case cases[] = {
        {{1280, 720}, true, false},
        {{699, 900}, true, true},
        {{700, 599}, false, false},
        {{390, 844}, false, true},
    };
    for (const Case& c : cases) {
        setWindowSizeOverride(c.size);
        const MediaInfo info = mediaInfo();
        EXPECT_EQ(info.isTabletSized(), c.tablet) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(simCompactWidth(), c.compact) << c.size.width();
        EXPECT_EQ(info.safeArea, QMarginsF());
        EXPECT_FALSE(info.isKeyboardOpen());
    }
    setWindowSizeOverride(std::nullopt);

    platform::ui::Engine engine;
    engine.view()->resize(1400, 800);
    engine.setZoom(2);
    const QSize viewport = engine.view()->viewport()->size();
    EXPECT_EQ(mediaInfo().size, QSizeF(viewport) / 2);
}

TEST_F(MediaTest, VideoItemShowsFramesCoverFittedInRoundedCorners)
{
    FakeVideoPlayer* fake = nullptr;
    setVideoPlayerFactory([&] {
        auto p = std::make_unique<FakeVideoPlayer>();
        fake = p.get();
        return p;
    });
    VideoItem item;
    ASSERT_NE(fake, nullptr);
    item.setPlaceholder(QColor::fromRgba(0xFF112233));
    item.setCornerRadius(20);
    item.resize(100, 100);
    item.setSource("/videos/intro.mp4");
    EXPECT_EQ(fake->source(), "/videos/intro.mp4");
    EXPECT_TRUE(fake->isLooping());
    EXPECT_TRUE(fake->isPlaying());
    EXPECT_EQ(item.aspectRatio(), 0);

    // A 2:1 frame, left half red and right half blue: covering a square shows the middle.
    QImage frame(200, 100, QImage::Format_ARGB32);
    frame.fill(Qt::red);
    QPainter(&frame).fillRect(100, 0, 100, 100, Qt::blue);
    int ready = 0;
    QObject::connect(&item, &VideoItem::ready, [&] { ++ready; });
    fake->showFrame(frame);
    fake->showFrame(frame);
    EXPECT_EQ(ready, 1);
    EXPECT_DOUBLE_EQ(item.aspectRatio(), 2.0);
    EXPECT_EQ(item.effectiveSizeHint(Qt::PreferredSize, QSizeF(300, -1)), QSizeF(300, 150));

    QImage out(100, 100, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    {
        QPainter p(&out);
        item.paint(&p, nullptr, nullptr);
    }
    EXPECT_EQ(out.pixel(2, 2), 0u); // outside the rounded corner
    EXPECT_EQ(QColor(out.pixel(10, 50)), QColor(Qt::red));
    EXPECT_EQ(QColor(out.pixel(90, 50)), QColor(Qt::blue));

    fake->fail("cannot decode");
    EXPECT_TRUE(item.hasFailed());
}
