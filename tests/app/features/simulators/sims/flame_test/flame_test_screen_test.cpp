#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/flame_test/model/flame_test_stage.h"
#include "app/features/simulators/sims/flame_test/view/flame_test_screen.h"
#include "app/features/simulators/sims/flame_test/view/flame_test_stage_painter.h"
#include "platform/time/curves.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/recording_device.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::ft;
namespace ui = platform::ui;

namespace {

struct Shown {
    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();
    QGraphicsScene scene;
    FlameTestSimulator* screen = new FlameTestSimulator(nullptr, 7);

    Shown()
    {
        scene.addItem(screen);
        screen->resize(1280, 720);
        time.advanceMs(1000);  // past the first glide from blue to blue
    }
    QString text(const QString& key)
    {
        auto* t = ui::findByKey<FitText>(screen, key);
        return t ? t->shownText() : QString();
    }
};

std::vector<ui::PaintRecord> record(const FtStageInputs& in, QColor colour, double t = 0.25,
                                    double d = 0)
{
    ui::RecordingDevice device(QSize(600, 400));
    {
        QPainter p(&device);
        FtStagePainter(in, colour, t, d).paint(p, QSizeF(600, 400));
    }
    return device.records();
}

int inColour(const std::vector<ui::PaintRecord>& records, QColor colour)
{
    int n = 0;
    for (const ui::PaintRecord& r : records) {
        const QColor c = r.fillColor();
        if (r.filled() && c.rgb() == colour.rgb())
            ++n;
        for (const auto& stop : r.gradientStops())
            n += stop.second.rgb() == colour.rgb();
    }
    return n;
}

}  // namespace

TEST(FlameTestScreen, TheFlameColourGlidesFromTheOneShownOver900Ms)
{
    Shown s;
    s.screen->drip();
    s.screen->ignite();
    s.screen->select(QStringLiteral("nacl"));
    s.screen->drip();
    const QColor blue = QColor::fromRgba(kFtEthanolFlame), yellow = QColor::fromRgba(0xFFFFC61A);
    EXPECT_EQ(s.screen->shownFlameColor().rgb(), blue.rgb());
    s.time.advanceMs(450);
    const double k = platform::time::curves::easeOut(0.5);
    const QColor half = ui::lerpColor(blue, yellow, k);
    EXPECT_NEAR(s.screen->shownFlameColor().redF(), half.redF(), 0.03);
    EXPECT_NEAR(s.screen->shownFlameColor().blueF(), half.blueF(), 0.03);
    // A new salt mid-glide glides on from where the colour is, not from yellow.
    const QColor from = s.screen->shownFlameColor();
    s.screen->select(QStringLiteral("kcl"));
    s.screen->drip();
    s.time.advanceMs(17);
    EXPECT_LT(std::abs(s.screen->shownFlameColor().redF() - from.redF()), 0.05);
    s.time.advanceMs(1000);
    EXPECT_EQ(s.screen->shownFlameColor().rgb(), QColor::fromRgba(0xFFB06CE8).rgb());
}

TEST(FlameTestScreen, TheQuizEndsOnTheResultCardWithItsVerdict)
{
    struct Case {
        int right;
        const char* verdict;
    };
    for (const Case c : {Case{10, "Гарамгай!"}, {9, "Гарамгай!"}, {8, "Маш сайн!"},
                         {6, "Сайн байна!"}, {4, "Дахин оролдоод үз!"}}) {
        SCOPED_TRACE(c.right);
        Shown s;
        s.screen->drip();
        s.screen->toggleQuiz();
        EXPECT_FALSE(ui::findByKey(s.screen, QStringLiteral("ft-wash")));
        EXPECT_FALSE(ui::findByKey(s.screen, QStringLiteral("ft-drip")));
        for (int q = 0; q < kFtQuestions; ++q) {
            const FtSalt* target = s.screen->lab().target();
            ASSERT_TRUE(ui::findByKey(s.screen, QStringLiteral("ft-hidden-") + target->id));
            const FtSalt* wrong = s.screen->lab().choices()[0] == target
                                      ? s.screen->lab().choices()[1]
                                      : s.screen->lab().choices()[0];
            s.screen->answer(q < c.right ? target->id : wrong->id);
            EXPECT_TRUE(ui::findByKey(s.screen, QStringLiteral("ft-next")));
            s.screen->next();
        }
        ASSERT_TRUE(ui::findByKey(s.screen, QStringLiteral("sim-quiz-result")));
        EXPECT_EQ(s.text(QStringLiteral("sim-quiz-score")),
                  QStringLiteral("Оноо: %1/10").arg(c.right));
        EXPECT_EQ(s.text(QStringLiteral("sim-quiz-verdict")), QString::fromUtf8(c.verdict));
        EXPECT_FALSE(ui::findByKey(s.screen, QStringLiteral("ft-score")));
        // Again starts over at question one; leaving finds the lab as it was.
        s.screen->restartQuiz();
        EXPECT_EQ(s.screen->lab().questionIndex(), 0);
        EXPECT_EQ(s.screen->lab().score(), 0);
        s.screen->toggleQuiz();
        EXPECT_EQ(s.screen->lab().ethanol(), 1);
        EXPECT_TRUE(ui::findByKey(s.screen, QStringLiteral("ft-drip")));
    }
}

TEST(FlameTestStagePainter, DrawsTheFlameOnlyWhileLit)
{
    const QColor copper = QColor::fromRgba(0xFF14B8A6);
    const FtStageInputs unlit{.lit = false, .color = 0xFF14B8A6, .spark = true, .ethanol = 6,
                              .saltDrops = 2, .showPool = true};
    FtStageInputs lit = unlit;
    lit.lit = true;
    lit.showPool = false;
    // Unlit: no glow, halo, tongue or spark in the flame's colour at any strength.
    const auto dark = record(unlit, copper);
    EXPECT_EQ(inColour(dark, copper), 0);
    const auto burning = record(lit, copper);
    EXPECT_GE(inColour(burning, copper), 4);  // glow, halo, outer tongue, sparks
    // Lit, with sparks: 16 more small discs than without.
    FtStageInputs noSpark = lit;
    noSpark.spark = false;
    auto discs = [](const std::vector<ui::PaintRecord>& records) {
        return std::count_if(records.begin(), records.end(), [](const ui::PaintRecord& r) {
            return r.kind == ui::PaintRecord::Kind::Ellipse && r.rect.width() <= 2 * 2.5 + 1e-9;
        });
    };
    EXPECT_EQ(discs(burning) - discs(record(noSpark, copper)), 16);
    // The drop (radius 3.6) with its highlight, only between 0 and 1.
    auto drops = [](const std::vector<ui::PaintRecord>& records) {
        return std::count_if(records.begin(), records.end(), [](const ui::PaintRecord& r) {
            return r.kind == ui::PaintRecord::Kind::Ellipse && std::abs(r.rect.width() - 7.2) < 1e-9;
        });
    };
    EXPECT_EQ(drops(record(unlit, copper, 0.25, 0.5)), 1);
    EXPECT_EQ(discs(record(unlit, copper, 0.25, 0.5)) - discs(dark), 1);
    EXPECT_EQ(drops(record(unlit, copper, 0.25, 0)), 0);
    EXPECT_EQ(drops(record(unlit, copper, 0.25, 1.0)), 0);
}
