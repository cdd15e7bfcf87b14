#include "../sim_screen_host.h"
#include "app/features/simulators/sims/purity_curve/view/pc_chart_painter.h"
#include "app/features/simulators/sims/purity_curve/view/purity_curve_screen.h"
#include "platform/ui/paint/painter_view.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::pc;

namespace {

struct Host : SimScreenOf<PurityCurveSimulator> {
    // Frames pass until the run has reached `p` (within one frame); fails when it never does.
    void runTo(double p)
    {
        for (int t = 0; t < 6000 && screen->progress() < p; t += 10)
            time.advanceMs(10);
        ASSERT_GE(screen->progress(), p);
    }
};

}  // namespace

TEST(PurityCurveScreen, AHeatingRunDrawsThenOffersToHeatAgain)
{
    Host host;
    host.open(QSizeF(1280, 720));
    EXPECT_EQ(host.textOf(QStringLiteral("pc-title")), QStringLiteral("Цэвэршилтийн муруй"));
    EXPECT_EQ(host.textOf(QStringLiteral("pc-heat-label")), QStringLiteral("Халаах"));
    EXPECT_EQ(host.textOf(QStringLiteral("pc-temp-ice")), QStringLiteral("−24°C"));
    host.tap(QStringLiteral("pc-heat"));
    EXPECT_TRUE(host.screen->heating());
    host.runTo(0.1);
    EXPECT_EQ(host.textOf(QStringLiteral("pc-heat-label")), QStringLiteral("Халааж байна…"));
    // A tap while heating does not start the run again.
    const double before = host.screen->progress();
    host.tap(QStringLiteral("pc-heat"));
    EXPECT_GE(host.screen->progress(), before);
    host.runTo(0.5);
    EXPECT_EQ(host.textOf(QStringLiteral("pc-temp-ice")), QStringLiteral("0°C"));
    EXPECT_EQ(host.textOf(QStringLiteral("pc-state-ice")), QStringLiteral("ХАЙЛЖ БАЙНА"));
    host.runTo(1.0);
    host.time.advanceMs(20);
    EXPECT_FALSE(host.screen->heating());
    EXPECT_EQ(host.textOf(QStringLiteral("pc-heat-label")), QStringLiteral("Дахин халаах"));
    EXPECT_EQ(host.textOf(QStringLiteral("pc-temp-ice")), QStringLiteral("14°C"));
    EXPECT_EQ(host.textOf(QStringLiteral("pc-note-body-ice")), pcSubs()[0].note);
    auto chart = std::dynamic_pointer_cast<const PcChartPainter>(host.screen->chart()->painter());
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->progress(), 1.0);

    host.tap(QStringLiteral("pc-reset"));
    EXPECT_FALSE(host.screen->state().started());
    EXPECT_EQ(host.textOf(QStringLiteral("pc-heat-label")), QStringLiteral("Халаах"));
    EXPECT_EQ(host.textOf(QStringLiteral("pc-temp-ice")), QStringLiteral("−24°C"));
}

TEST(PurityCurveScreen, ResetStopsARunningHeatAtOnce)
{
    Host host;
    host.open(QSizeF(1280, 720));
    host.tap(QStringLiteral("pc-heat"));
    host.runTo(0.4);
    host.tap(QStringLiteral("pc-reset"));
    EXPECT_FALSE(host.screen->heating());
    EXPECT_EQ(host.screen->progress(), 0);
    host.time.advanceMs(500);
    EXPECT_EQ(host.screen->progress(), 0);
}

// Compare mode pairs substances of one family; a substance of another family brings its own
// partner, and the primary tapped again changes nothing but the run.
TEST(PurityCurveScreen, CompareModePairsOneFamily)
{
    Host host;
    host.open(QSizeF(1280, 720));
    host.tap(QStringLiteral("pc-compare"));
    ASSERT_TRUE(host.screen->state().compare());
    EXPECT_EQ(host.screen->state().partner(), pcIndexOf(QStringLiteral("saltwater")));
    EXPECT_TRUE(host.shown(QStringLiteral("pc-strip-saltwater")));
    EXPECT_TRUE(host.shown(QStringLiteral("pc-mark-ice")));

    host.tap(QStringLiteral("pc-sub-naphthalene"));
    EXPECT_EQ(host.screen->state().selected(), pcIndexOf(QStringLiteral("naphthalene")));
    EXPECT_EQ(host.screen->state().partner(), pcIndexOf(QStringLiteral("candle")));
    EXPECT_EQ(host.screen->state().axis().min, 10);
    host.tap(QStringLiteral("pc-sub-stearic"));
    EXPECT_EQ(host.screen->state().partner(), pcIndexOf(QStringLiteral("stearic")));
    EXPECT_TRUE(host.shown(QStringLiteral("pc-mark-naphthalene")));
    EXPECT_TRUE(host.shown(QStringLiteral("pc-mark-stearic")));

    host.tap(QStringLiteral("pc-heat"));
    host.runTo(0.2);
    host.tap(QStringLiteral("pc-sub-naphthalene"));
    EXPECT_EQ(host.screen->state().selected(), pcIndexOf(QStringLiteral("naphthalene")));
    EXPECT_EQ(host.screen->state().partner(), pcIndexOf(QStringLiteral("stearic")));
    EXPECT_FALSE(host.screen->state().started());
}

TEST(PurityCurveScreen, AMixtureReadsItsRangeAndTheSmallWindowKeepsEverythingInside)
{
    Host host;
    host.open(QSizeF(854, 480));
    host.tap(QStringLiteral("pc-sub-candle"));
    host.tap(QStringLiteral("pc-heat"));
    host.runTo(0.5);
    // Partway up its melting range at p 0.5 (the model's reading), to the frame.
    const PcSub& candle = pcSubs()[size_t(pcIndexOf(QStringLiteral("candle")))];
    const QString t = host.textOf(QStringLiteral("pc-temp-candle"));
    QStringList near;
    for (const double p : {0.49, 0.5, 0.51})
        near << pcFormat(pcTemperature(candle, p)) + QStringLiteral("°C");
    EXPECT_TRUE(near.contains(t)) << t.toStdString();
    EXPECT_GT(pcTemperature(candle, 0.5), candle.meltLow);
    EXPECT_LT(pcTemperature(candle, 0.5), candle.meltHigh);
    for (const char* key : {"pc-list", "pc-heat", "pc-reset", "pc-chart-card", "pc-note-body-candle", "pc-compare"}) {
        auto* w = host.find(QString::fromLatin1(key));
        ASSERT_TRUE(w) << key;
        const QRectF r = w->mapRectToScene(w->rect());
        EXPECT_LE(r.bottom(), 480.5) << key;
        EXPECT_LE(r.right(), 854.5) << key;
    }
}
