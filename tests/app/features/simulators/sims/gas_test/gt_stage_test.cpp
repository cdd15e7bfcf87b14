#include "app/features/simulators/sims/gas_test/model/gt_stage.h"
#include "app/features/simulators/sims/gas_test/view/gt_stage_painter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

using namespace zirvel;
using namespace zirvel::gt;

namespace {

const GtOutcome& outcomeOf(const char* id, GtTest test)
{
    return gtOutcome(gtSubstance(QString::fromUtf8(id)), test);
}

}  // namespace

// The thermometer climbs from 20 °C on the cubic ease-out and settles, red, at the sample's
// boiling point; 120 °C would fill it.
TEST(GtStage, ThermometerReadsTheBoilingPointAndTurnsRedWhenItSettles)
{
    const struct {
        const char* id;
        double t;
        const char* label;
        bool settled;
    } rows[] = {
        {"h2o", 0, "20°C", false},   {"h2o", 0.12, "20°C", false}, {"h2o", 0.4, "90°C", false},
        {"h2o", 0.679, "100°C", false}, {"h2o", 0.68, "100°C", true}, {"h2o", 1, "100°C", true},
        {"nacl", 1, "101°C", true},  {"etoh", 1, "78°C", true},
    };
    for (const auto& r : rows) {
        const GtThermometer th = gtThermometer(outcomeOf(r.id, GtTest::boil), r.t);
        SCOPED_TRACE(std::string(r.id) + " at " + std::to_string(r.t));
        EXPECT_EQ(th.label, QString::fromUtf8(r.label));
        EXPECT_EQ(th.settled, r.settled);
        EXPECT_LT(th.fraction, 1);
        EXPECT_NEAR(th.fraction, th.celsius / 120, 1e-12);
    }
    // Half-way through its climb the reading is 1 − (1 − ½)³ of the way, not a Bézier's share.
    EXPECT_NEAR(gtThermometer(outcomeOf("h2o", GtTest::boil), 0.40).celsius, 20 + 80 * 0.875, 1e-9);
    EXPECT_DOUBLE_EQ(gtEaseOut(0.5), 0.875);
}

// Each effect's moments: the pop burst, the sparkle that never shows once the run is over, the
// litmus strips (chlorine reddens then bleaches), lime water and copper sulfate.
TEST(GtStage, EffectsChangeAtTheirMoments)
{
    EXPECT_FALSE(gtPopPhase(0.32));
    EXPECT_TRUE(gtPopPhase(0.33));
    EXPECT_TRUE(gtPopPhase(0.61));
    EXPECT_FALSE(gtPopPhase(0.62));
    EXPECT_FALSE(gtPopPhase(1));

    const GtOutcome& limeCo2 = outcomeOf("co2", GtTest::limewater);
    EXPECT_FALSE(gtSparklePhase(limeCo2, 0.8));
    EXPECT_TRUE(gtSparklePhase(limeCo2, 0.9));
    EXPECT_FALSE(gtSparklePhase(limeCo2, 1));
    EXPECT_FALSE(gtSparklePhase(outcomeOf("n2", GtTest::limewater), 0.9)) << "only a positive result";

    const GtOutcome& chlorine = outcomeOf("cl2", GtTest::litmus);
    EXPECT_EQ(gtBlueStripColor(chlorine, 0.3).rgba(), kGtBlueStrip);
    EXPECT_EQ(gtBlueStripColor(chlorine, 0.55).rgba(), kGtRedStrip) << "red by 0.55";
    EXPECT_EQ(gtBlueStripColor(chlorine, 0.6).rgba(), kGtRedStrip);
    EXPECT_EQ(gtBlueStripColor(chlorine, 0.85).rgba(), kGtBleached) << "pale by 0.85";
    EXPECT_EQ(gtRedStripColor(chlorine, 0.8).rgba(), kGtBleached);
    EXPECT_EQ(gtRedStripColor(outcomeOf("nh3", GtTest::litmus), 1).rgba(), kGtBlueStrip);
    EXPECT_EQ(gtBlueStripColor(outcomeOf("co2", GtTest::litmus), 1).rgba(), kGtDullRed);
    EXPECT_EQ(gtBlueStripColor(outcomeOf("h2o", GtTest::litmus), 1).rgba(), kGtBlueStrip);

    const QColor milky = gtLimeColor(limeCo2, 1);
    EXPECT_EQ(milky.rgb(), QColor::fromRgba(kGtMilky).rgb());
    EXPECT_NEAR(milky.alphaF(), 0.97, 0.005);
    const QColor clear = gtLimeColor(outcomeOf("air", GtTest::limewater), 1);
    EXPECT_EQ(clear.rgb(), QColor::fromRgba(kGtClear).rgb());
    EXPECT_NEAR(clear.alphaF(), 0.45, 0.005);

    EXPECT_DOUBLE_EQ(gtCopperSpread(outcomeOf("h2o", GtTest::copperSulfate), 1), 0.62);
    EXPECT_DOUBLE_EQ(gtCopperSpread(outcomeOf("h2o", GtTest::copperSulfate), 0.45), 0);
    EXPECT_DOUBLE_EQ(gtCopperSpread(outcomeOf("etoh", GtTest::copperSulfate), 1), 0) << "stays white";
    EXPECT_DOUBLE_EQ(gtCopperSpread(outcomeOf("o2", GtTest::copperSulfate), 1), 0);
}

// The jar's cover opens in the first 16 % of a run except for a test of the wrong state; the
// splints' flames change only from 0.3 on.
TEST(GtStage, CoverAndSplintFlames)
{
    EXPECT_EQ(gtCoverOpen(nullptr, 0.5), 0);
    EXPECT_EQ(gtCoverOpen(&outcomeOf("o2", GtTest::boil), 1), 0);
    EXPECT_DOUBLE_EQ(gtCoverOpen(&outcomeOf("o2", GtTest::litmus), 0.08), 0.875);
    EXPECT_EQ(gtCoverOpen(&outcomeOf("o2", GtTest::litmus), 0.16), 1);
    EXPECT_EQ(gtNotForStateAlpha(0.05), 0);
    EXPECT_EQ(gtNotForStateAlpha(1), 1);

    const struct {
        GtFx fx;
        double t, halfWidth, height;
        GtFlamePaint paint;
        bool drawn;
    } flames[] = {
        {GtFx::flameBright, 0.3, 7, 28, GtFlamePaint::plain, true},
        {GtFx::flameBright, 0.55, 12, 62, GtFlamePaint::bright, true},
        {GtFx::pop, 1, 3.5, 14, GtFlamePaint::plain, true},
        {GtFx::flameOut, 0.42, 0, 0, GtFlamePaint::plain, false},
        {GtFx::flameSmoky, 1, 7, 20, GtFlamePaint::smoky, true},
        {GtFx::flameSame, 1, 7, 28, GtFlamePaint::plain, true},
    };
    for (const auto& f : flames) {
        const GtSplintFlame got = gtBurningFlame(f.fx, f.t);
        SCOPED_TRACE(int(f.fx));
        EXPECT_NEAR(got.halfWidth, f.halfWidth, 1e-9);
        EXPECT_NEAR(got.height, f.height, 1e-9);
        EXPECT_EQ(got.paint, f.paint);
        EXPECT_EQ(got.drawn, f.drawn);
    }
    // The bright paint comes only once the growth is past 0.4.
    const double d04 = 0.3 + 0.25 * (1 - std::cbrt(0.6));
    EXPECT_EQ(gtBurningFlame(GtFx::flameBright, d04 - 0.001).paint, GtFlamePaint::plain);
    EXPECT_EQ(gtBurningFlame(GtFx::flameBright, d04 + 0.001).paint, GtFlamePaint::bright);
    EXPECT_EQ(gtGlowingEmber(GtFx::emberStays, 0.9).strength, 0.75);
    EXPECT_FALSE(gtGlowingEmber(GtFx::relight, 0.3).flame);
    EXPECT_TRUE(gtGlowingEmber(GtFx::relight, 0.31).flame);
}

// The bench keeps its side station inside the canvas, and a pop word never leaves it.
TEST(GtStage, LayoutAndPopWordStayOnTheCanvas)
{
    for (const QSizeF size : {QSizeF(300, 200), QSizeF(420, 380), QSizeF(3000, 300)}) {
        for (const GtState state : {GtState::gas, GtState::liquid}) {
            const GtStageLayout l = gtStageLayout(size, state);
            EXPECT_LE(l.sideX, size.width() - (state == GtState::gas ? 0.55 : 1.6) * l.vessel.width() + 1e-9);
            EXPECT_DOUBLE_EQ(l.bench, 0.9 * size.height());
            if (state == GtState::gas)
                EXPECT_DOUBLE_EQ(l.vessel.bottom(), l.bench);
            else
                EXPECT_NEAR(l.liquidTop, l.vessel.bottom() - 0.42 * l.vessel.height(), 1e-9);
        }
    }
    const QPointF word = gtPopWordAt(QPointF(390, 60), 40, QSizeF(80, 20), 400);
    EXPECT_DOUBLE_EQ(word.x(), 400 - 80 - 6);
    EXPECT_DOUBLE_EQ(word.y(), 34);
}

// A test button's label shrinks until its longest word fits, and never below 6.
TEST(GtStage, WordSafeLabelSize)
{
    const auto width = [](const QString& word, double size) { return word.size() * size * 0.5; };
    EXPECT_DOUBLE_EQ(gtWordSafeSize(QStringLiteral("Шохойн ус"), 12, 100, width), 12);
    EXPECT_NEAR(gtWordSafeSize(QStringLiteral("Цогшсон зомгол"), 12, 21, width), 6, 1e-9);
    EXPECT_DOUBLE_EQ(gtWordSafeSize(QStringLiteral("Цогшсон зомгол"), 12, 2, width), 6);
    EXPECT_NEAR(gtWordSafeSize(QStringLiteral("ab abcdefgh"), 10, 30, width), 10 * 30 / 40.0, 1e-9)
        << "the longest word sets the size";
    EXPECT_DOUBLE_EQ(gtWordSafeSize(QStringLiteral("Шохойн"), 12, 0, width), 12) << "no room given";
}

// The catalogue picture stays inside its card at any shape and is the same on every paint.
TEST(GtPreview, FitsItsCardAndNeverChanges)
{
    for (const QSize card : {QSize(260, 150), QSize(150, 260), QSize(400, 120)}) {
        const QSize canvas = card + QSize(80, 80);
        auto render = [&] {
            QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.translate(40, 40);
            GtPreviewPainter().paint(p, QSizeF(card));
            return image;
        };
        const QImage first = render();
        EXPECT_EQ(first, render());
        int inside = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                const bool in = x >= 40 && y >= 40 && x < 40 + card.width() && y < 40 + card.height();
                const int alpha = qAlpha(first.pixel(x, y));
                if (!in)
                    EXPECT_EQ(alpha, 0) << card.width() << "x" << card.height() << " at " << x << "," << y;
                inside += in && alpha > 0;
            }
        EXPECT_GT(inside, card.width() * card.height() / 20);
    }
}
