// The balloon sky as a view: presses pop on pointer down and flash where they hit, nothing
// happens while popping is not allowed, balloon images are kept per balloon and size, and the
// frame ticker runs only while something moves.
#include "app/features/duel/areas/bubbles_area.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/widgets/fit_text.h"

#include "tests/support/ui/pointer_scene_fixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>

namespace zirvel {
namespace {

using namespace std::chrono_literals;

std::shared_ptr<BubblesExt> phaseOf(qint64 now, int count)
{
    auto ext = std::make_shared<BubblesExt>();
    ext->phase = 0;
    for (int i = 0; i < count; ++i) {
        Balloon b;
        b.id = i + 1;
        b.label = QStringLiteral("Na");
        b.x = count > 1 ? double(i) / (count - 1) : 0.5;
        b.at = now - 2500;  // half way up
        ext->balloons.append(b);
    }
    return ext;
}

class BubblesAreaTest : public test_support::ui::PointerSceneTest {
protected:
    void SetUp() override
    {
        sky = new BalloonSky;
        scene.addItem(sky);
        sky->setGeometry(QRectF(0, 0, 400, 300));
    }
    // The centre of a balloon's body now.
    QPointF centreOf(const BubblesExt& ext, int index)
    {
        const Balloon& b = ext.balloons[index];
        const double base = balloonBaseSize(300);
        const BalloonGeom g = balloonGeom(b.label.size(), b.x, base, 400, 300);
        return g.center(b.progressAt(platform::time::nowMs()));
    }
    void paintOnce()
    {
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        sky->paint(&p, nullptr, nullptr);
    }
    BalloonSky* sky = nullptr;
    std::vector<int> pops;
};

TEST_F(BubblesAreaTest, APressPopsOnPointerDownOnlyWhilePoppingIsAllowed)
{
    auto ext = phaseOf(platform::time::nowMs(), 3);
    sky->set(ext, {});
    press(centreOf(*ext, 1));
    EXPECT_TRUE(sky->presses().isEmpty());  // not allowed: no flash either
    release(centreOf(*ext, 1));

    sky->set(ext, [this](int id) { pops.push_back(id); });
    press(centreOf(*ext, 1));  // no release needed
    EXPECT_EQ(pops, std::vector<int>{2});
    EXPECT_TRUE(sky->presses().contains(2));
    release(centreOf(*ext, 1));
    EXPECT_FALSE(sky->pressAt(QPointF(200, 5)));  // empty sky

    // Waiting for its outcome, the balloon takes no second press.
    auto pending = std::make_shared<BubblesExt>(*ext);
    pending->pending.insert(2);
    sky->set(pending, [this](int id) { pops.push_back(id); });
    EXPECT_FALSE(sky->pressAt(centreOf(*ext, 1)));
    EXPECT_EQ(pops.size(), 1u);
}

TEST_F(BubblesAreaTest, BalloonImagesAreKeptPerBalloonUntilTheFontsChange)
{
    auto ext = phaseOf(platform::time::nowMs(), 4);
    sky->set(ext, {});
    paintOnce();
    EXPECT_EQ(sky->cachedViews(), 4);
    time.advanceMs(100);
    paintOnce();
    EXPECT_EQ(sky->cachedViews(), 4);
    // A new phase with two of them left drops the others.
    auto fewer = std::make_shared<BubblesExt>(*ext);
    fewer->balloons.resize(2);
    sky->set(fewer, {});
    EXPECT_EQ(sky->cachedViews(), 2);
    QEvent fontChange(QEvent::ApplicationFontChange);
    QCoreApplication::sendEvent(sky, &fontChange);
    EXPECT_EQ(sky->cachedViews(), 0);
}

TEST_F(BubblesAreaTest, TheTickerRunsWhileABalloonIsStillToRiseAndStopsInAnIdleSky)
{
    const qint64 now = platform::time::nowMs();
    auto ext = std::make_shared<BubblesExt>();
    ext->phase = 0;
    Balloon later;
    later.id = 1;
    later.label = QStringLiteral("O");
    later.at = now + 3000;  // released in 3 s
    ext->balloons.append(later);
    sky->set(ext, {});
    EXPECT_TRUE(sky->ticking());
    time.advanceMs(3000 + Balloon::kDefaultRiseMs + 50);  // risen and gone
    EXPECT_FALSE(sky->ticking());
}

// The banner pulses once over a second when a phase begins, and not again for the same phase.
TEST_F(BubblesAreaTest, TheBannerPulsesOnceForEachNewPhase)
{
    const auto stateOf = [](int phase) {
        auto ext = std::make_shared<BubblesExt>();
        ext->phase = phase;
        ext->phaseCount = 3;
        ext->rule = DuelRule{QStringLiteral("metal"), {}};
        DuelState s;
        s.duelId = QStringLiteral("d1");
        s.mode = DuelMode::bubbles;
        s.phase = DuelPhase::playing;
        s.ext = ext;
        return s;
    };
    std::unique_ptr<DuelLiveView> area(makeBubblesArea(stateOf(0), std::function<void(int)>()));
    scene.addItem(area.get());
    area->resize(800, 400);
    QCoreApplication::processEvents();
    QGraphicsWidget* banner = nullptr;
    for (QGraphicsItem* child : area->childItems())
        if (child->isWidget() && static_cast<QGraphicsWidget*>(child)->objectName() == u"bubbles-banner")
            banner = static_cast<QGraphicsWidget*>(child);
    ASSERT_TRUE(banner);
    time.advanceMs(500);
    EXPECT_NEAR(banner->scale(), 1.06, 0.005);
    time.advanceMs(520);
    EXPECT_DOUBLE_EQ(banner->scale(), 1.0);
    area->setState(stateOf(0));  // the same phase again: no pulse
    time.advanceMs(500);
    EXPECT_DOUBLE_EQ(banner->scale(), 1.0);
    area->setState(stateOf(1));
    time.advanceMs(250);
    EXPECT_GT(banner->scale(), 1.03);
    time.advanceMs(800);
    EXPECT_DOUBLE_EQ(banner->scale(), 1.0);
}

QGraphicsWidget* namedIn(QGraphicsItem* root, const QString& name)
{
    for (QGraphicsItem* child : root->childItems()) {
        if (auto* w = child->isWidget() ? static_cast<QGraphicsWidget*>(child) : nullptr;
            w && w->objectName() == name)
            return w;
        if (QGraphicsWidget* found = namedIn(child, name))
            return found;
    }
    return nullptr;
}

// The scoring hint stays in sight during a phase, beside the rule when the banner has room for
// it; before the first phase the sky shows the balloon picture over it.
TEST_F(BubblesAreaTest, TheScoringHintShowsBesideTheRuleWhereItFitsAndUnderTheBalloonBeforePlay)
{
    struct Case {
        const char* name;
        int phase;
        double width;
        bool bannerHint, readyPicture;
        double height = 400;
        double readySize = 0;  // the ready hint's size before it fits, when it shows
    };
    for (const Case& c : std::vector<Case>{{"a wide banner in play", 0, 900, true, false},
                                           {"a narrow banner in play", 0, 330, false, false},
                                           {"before the first phase", -1, 900, false, true, 400, 15},
                                           {"before the first phase, a tall sky", -1, 900, false, true, 520, 20}}) {
        auto ext = std::make_shared<BubblesExt>();
        ext->phase = c.phase;
        ext->phaseCount = 3;
        if (c.phase >= 0)
            ext->rule = DuelRule{QStringLiteral("metal"), {}};
        DuelState s;
        s.duelId = QStringLiteral("d1");
        s.mode = DuelMode::bubbles;
        s.phase = DuelPhase::playing;
        s.ext = ext;
        std::unique_ptr<DuelLiveView> area(makeBubblesArea(s, std::function<void(int)>()));
        scene.addItem(area.get());
        area->resize(c.width, c.height);
        QCoreApplication::processEvents();
        QGraphicsWidget* hint = namedIn(area.get(), QStringLiteral("bubbles-hint"));
        EXPECT_EQ(hint && hint->isVisible() && hint->size().width() >= 90, c.bannerHint) << c.name;
        if (hint && hint->isVisible()) {
            QGraphicsWidget* rule = namedIn(area.get(), QStringLiteral("bubbles-rule"));
            ASSERT_TRUE(rule) << c.name;
            EXPECT_LE(rule->sceneBoundingRect().right(), hint->sceneBoundingRect().left()) << c.name;
        }
        QGraphicsWidget* picture = namedIn(area.get(), QStringLiteral("bubbles-ready-picture"));
        EXPECT_EQ(picture && picture->isVisible(), c.readyPicture) << c.name;
        if (c.readyPicture) {
            QGraphicsWidget* ready = namedIn(area.get(), QStringLiteral("bubbles-ready"));
            ASSERT_TRUE(ready) << c.name;
            EXPECT_LE(picture->sceneBoundingRect().bottom(), ready->sceneBoundingRect().top() + 0.5) << c.name;
            // A picture the learner sees, never the placeholder of a picture this build lacks.
            auto* icon = qobject_cast<EmojiIcon*>(picture);
            ASSERT_TRUE(icon) << c.name;
            EXPECT_FALSE(icon->shownText().startsWith(QChar(0x26A0))) << c.name;
            auto* text = qobject_cast<FitText*>(ready);
            ASSERT_TRUE(text) << c.name;
            EXPECT_EQ(text->style().size, c.readySize) << c.name;
        }
        scene.removeItem(area.get());
    }
}

}  // namespace
}  // namespace zirvel
