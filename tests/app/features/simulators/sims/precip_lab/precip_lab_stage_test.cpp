#include "app/features/simulators/sims/common/view/lab_glass_layers.h"
#include "app/features/simulators/sims/precip_lab/model/precip_lab_stage.h"
#include "app/features/simulators/sims/precip_lab/view/precip_lab_stage_painter.h"
#include "platform/ui/paint/recording_device.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string_view>

using namespace zirvel;
using namespace zirvel::pl;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

constexpr quint32 kCopper = 0xFF4FC3F7;
constexpr quint32 kRust = 0xFFA1553A;  // Fe(OH)₃, a colour nothing else on the stage uses

PlStageInput input(PlPhase phase, double run = 0, bool precipitate = true)
{
    PlStageInput in;
    in.phase = phase;
    in.run = run;
    in.loop = 0.3;
    in.cation = kCopper;
    in.anion = kPlClearWater;
    in.precipitate = kRust;
    in.hasPrecipitate = precipitate;
    return in;
}

std::unique_ptr<RecordingDevice> record(const PlStageInput& in, QSizeF size = QSizeF(600, 300))
{
    auto device = std::make_unique<RecordingDevice>(size.toSize() + QSize(2, 2));
    QPainter p(device.get());
    PlStagePainter(in).paint(p, size);
    p.end();
    return device;
}

bool usesColour(const PaintRecord& r, quint32 argb)
{
    const QColor want = QColor::fromRgba(argb);
    auto same = [&](const QColor& c) { return c.red() == want.red() && c.green() == want.green() && c.blue() == want.blue(); };
    if (r.filled() && same(r.fillColor()))
        return true;
    for (const auto& stop : r.gradientStops())
        if (same(stop.second))
            return true;
    return r.stroked() && same(r.strokeColor());
}

int countColour(const RecordingDevice& d, quint32 argb)
{
    int n = 0;
    for (const PaintRecord& r : d.records())
        n += usesColour(r, argb) ? 1 : 0;
    return n;
}

}  // namespace

TEST(PlStage, TheFlasksPourOverTheFirstPartOfTheMixAndThePrecipitateSettles)
{
    const QSizeF size(600, 300);
    struct Case {
        PlPhase phase;
        double run;
        double fill, tilt;
        bool stream;
        double settle;
    };
    const Case cases[] = {
        {PlPhase::idle, 0, 0.55, 0, false, 0},
        {PlPhase::mixing, 0.04, 0.55 * (1 - 0.55 * 0.04 / 0.42), 0.4 * 0.04 / 0.42, true, 0},
        {PlPhase::mixing, 0.3, 0.55 * (1 - 0.55 * 0.3 / 0.42), 0.4 * 0.3 / 0.42, true, 0},
        {PlPhase::mixing, 0.46, 0.2475, 0.4, false, 0.1},
        {PlPhase::mixing, 0.7, 0.2475, 0.4, false, 0.5},
        {PlPhase::settled, 0, 0.2475, 0.4, false, 1},
        {PlPhase::dissolved, 0, 0.2475, 0.4, false, 0},
    };
    for (const Case& c : cases) {
        const PlMixGeometry m = plMixGeometry(input(c.phase, c.run), size);
        SCOPED_TRACE(testing::Message() << int(c.phase) << " at " << c.run);
        EXPECT_NEAR(m.flaskFill, c.fill, 1e-9);
        EXPECT_NEAR(m.tilt, c.tilt, 1e-9);
        EXPECT_EQ(m.stream > 0, c.stream);
        EXPECT_NEAR(m.settle, c.settle, 1e-9);
        // The two streams leave the tipped lips and land on either side of the middle.
        if (c.stream) {
            EXPECT_GT(m.leftLip.x(), m.leftFlask.center().x());
            EXPECT_LT(m.rightLip.x(), m.rightFlask.center().x());
            EXPECT_LT(m.leftLip.y(), m.leftFlask.center().y());
            EXPECT_LT(m.leftLanding.x(), size.width() / 2);
            EXPECT_GT(m.rightLanding.x(), size.width() / 2);
        }
    }
    // The settled liquid clears towards water over the full sediment; a clear pair keeps the
    // even blend of its bottles and settles nothing.
    const PlMixGeometry settled = plMixGeometry(input(PlPhase::settled), size);
    EXPECT_EQ(settled.liquid, plBlend(plBlend(kCopper, kPlClearWater), kPlClearWater, 0.85));
    EXPECT_NEAR(settled.sediment, 0.26 * settled.beaker.height(), 1e-9);
    EXPECT_EQ(settled.cloud, 0);
    const PlMixGeometry clear = plMixGeometry(input(PlPhase::dissolved, 0, false), size);
    EXPECT_EQ(clear.liquid, plBlend(kCopper, kPlClearWater));
    EXPECT_EQ(clear.sediment, 0);
}

TEST(PlStage, ElementsGrowWithTheStageOnlyBetweenTwoHeights)
{
    EXPECT_EQ(plStageK(100), 1);
    EXPECT_EQ(plStageK(260), 1);
    EXPECT_DOUBLE_EQ(plStageK(390), 1.5);
    EXPECT_EQ(plStageK(520), 2);
    EXPECT_EQ(plStageK(3000), 2);
    for (QSizeF size : {QSizeF(400, 200), QSizeF(1200, 600), QSizeF(5000, 3000)}) {
        const QRectF b = plMixGeometry(input(PlPhase::idle), size).beaker;
        EXPECT_LE(b.width(), 232 + 1e-9);
        EXPECT_LE(b.height(), 252 + 1e-9);
        EXPECT_NEAR(b.bottom(), 0.86 * size.height(), 1e-9);
    }
    const QRectF huge = plMixGeometry(input(PlPhase::idle), QSizeF(5000, 3000)).beaker;
    EXPECT_DOUBLE_EQ(huge.width(), 232);
    EXPECT_DOUBLE_EQ(huge.height(), 252);
}

TEST(PlStage, TheFilterDripsOnlyMidwayAndTheResidueShowsOnceItHasHeight)
{
    const QSizeF size(600, 300);
    struct Case {
        PlPhase phase;
        double run;
        bool drops, stream;
    };
    const Case cases[] = {
        {PlPhase::filtering, 0.05, false, false}, {PlPhase::filtering, 0.1, false, true},
        {PlPhase::filtering, 0.17, true, true},   {PlPhase::filtering, 0.7, true, false},
        {PlPhase::filtering, 0.97, false, false}, {PlPhase::filtered, 0.5, false, false},
    };
    for (const Case& c : cases) {
        const PlFilterGeometry f = plFilterGeometry(input(c.phase, c.run), size);
        SCOPED_TRACE(testing::Message() << int(c.phase) << " at " << c.run);
        EXPECT_EQ(f.drops, c.drops);
        EXPECT_EQ(f.stream > 0, c.stream);
        for (const QPointF& d : f.dropAt)
            if (f.drops) {
                EXPECT_GE(d.y(), 0.585 * size.height());
                EXPECT_LE(d.y(), f.receiver.bottom());
            }
    }
    const PlFilterGeometry done = plFilterGeometry(input(PlPhase::filtered), size);
    EXPECT_DOUBLE_EQ(done.filtrate, 0.62);
    EXPECT_DOUBLE_EQ(done.pourFill, 0);
    EXPECT_DOUBLE_EQ(done.residue, 1);

    // The residue's height is 0.44 of the paper's depth times its share: nothing until 0.6 px.
    const PlFunnelShape& funnel = *done.funnel;
    const double depth = funnel.paperTip - funnel.paperTop;
    QPainterPath path;
    EXPECT_FALSE(plResidue(funnel, 0.59 / (0.44 * depth), path));
    EXPECT_TRUE(path.isEmpty());
    ASSERT_TRUE(plResidue(funnel, 0.61 / (0.44 * depth), path));
    ASSERT_TRUE(plResidue(funnel, 1, path));
    // It fills the cone's tip and stays inside the paper.
    EXPECT_NEAR(path.boundingRect().bottom(), funnel.paperTip, 1e-9);
    EXPECT_LE(path.boundingRect().width(), 2 * funnel.paperHalfWidth);
    EXPECT_TRUE(funnel.paper.boundingRect().adjusted(-0.5, -0.5, 0.5, 0.5).contains(path.boundingRect()));
}

TEST(PlStage, TheFunnelIsBuiltOncePerSizeAndAgainOnResize)
{
    const auto a = plFilterGeometry(input(PlPhase::filtering, 0.3), QSizeF(640, 320)).funnel;
    const int builds = plFunnelBuilds();
    const auto b = plFilterGeometry(input(PlPhase::filtering, 0.8), QSizeF(640, 320)).funnel;
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(plFunnelBuilds(), builds);
    const auto c = plFilterGeometry(input(PlPhase::filtering, 0.8), QSizeF(700, 320)).funnel;
    EXPECT_NE(c.get(), a.get());
    EXPECT_EQ(plFunnelBuilds(), builds + 1);
    // Its stem is 11 px wide at any size, cut so the right side stands higher.
    const QRectF body = c->body.boundingRect();
    EXPECT_NEAR(c->outline.elementAt(2).x - c->outline.elementAt(4).x, -11, 1e-9);
    EXPECT_NEAR(body.bottom(), 0.585 * 320, 1e-9);
    EXPECT_LT(c->outline.elementAt(3).y, c->outline.elementAt(2).y);
}

TEST(PlStage, TheDryingHeapLightensCrystalsGrowAndSteamFadesOverTheSecondHalf)
{
    const QSizeF size(600, 300);
    const PlDryGeometry start = plDryGeometry(input(PlPhase::drying, 0), size);
    const PlDryGeometry half = plDryGeometry(input(PlPhase::drying, 0.5), size);
    const PlDryGeometry late = plDryGeometry(input(PlPhase::drying, 0.75), size);
    const PlDryGeometry end = plDryGeometry(input(PlPhase::drying, 0.995), size);
    const PlDryGeometry done = plDryGeometry(input(PlPhase::dried), size);
    EXPECT_EQ(start.heap, plBlend(kRust, 0xFF000000, 0.24));
    EXPECT_EQ(done.heap, kRust);
    EXPECT_TRUE(start.crystals.empty());
    EXPECT_EQ(done.crystals.size(), 10u);
    EXPECT_DOUBLE_EQ(start.steam, 1);
    EXPECT_DOUBLE_EQ(half.steam, 1);
    EXPECT_DOUBLE_EQ(late.steam, 0.5);
    EXPECT_LT(late.steamHeight, half.steamHeight);
    EXPECT_EQ(end.steam, 0);
    EXPECT_EQ(done.steam, 0);
    EXPECT_NEAR(done.heapHeight * 1.0, done.heapScale * 16 * done.heapWidth / 44, 1e-9);
    for (const PlCrystal& c : done.crystals) {
        // Every crystal sits on the heap, within its width and not above its top.
        EXPECT_LE(std::abs(c.at.x() - done.heapBase.x()), done.heapWidth / 2);
        EXPECT_LE(c.at.y(), done.heapBase.y());
        EXPECT_GE(c.at.y(), done.heapBase.y() - done.heapHeight - 3);
    }
    EXPECT_EQ(plDryGeometry(input(PlPhase::drying, 0.2), size).label, QStringLiteral("Хатааж байна"));
}

TEST(PlStage, TheDishIsLabelledByWhatDriedInIt)
{
    struct Case {
        PlKind kind;
        const char* label;
    };
    for (const Case& c : {Case{PlKind::salt, "Цэвэр давс"}, Case{PlKind::hydroxide, "Цэвэр гидроксид"},
                          Case{PlKind::mixture, "FeS ба S-ийн холимог"}}) {
        PlStageInput in = input(PlPhase::dried);
        in.kind = c.kind;
        EXPECT_EQ(plDryGeometry(in, QSizeF(600, 300)).label, QString::fromUtf8(c.label));
    }
}

// Where iodide is oxidised the freed iodine stays in the water: the settled liquid and the
// filtrate turn brown instead of clearing, whether or not something settles.
TEST(PlStage, FreedIodineLeavesTheLiquidAndFiltrateBrown)
{
    struct Case {
        const char* cation;
        const char* anion;
        bool iodine;
    };
    const Case cases[] = {{"Cu²⁺", "I⁻", true}, {"Fe³⁺", "I⁻", true}, {"Ag⁺", "I⁻", false},
                          {"Pb²⁺", "I⁻", false}, {"Cu²⁺", "OH⁻", false}, {"Na⁺", "I⁻", false}};
    auto index = [](const std::vector<PlReagent>& list, const char* ion) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].ion == QString::fromUtf8(ion))
                return int(i);
        return -1;
    };
    for (const Case& c : cases) {
        const int cat = index(plCations(), c.cation), an = index(plAnions(), c.anion);
        EXPECT_EQ(plSolutionAfter(cat, an), c.iodine ? kPlIodineWater : kPlClearWater) << c.cation << c.anion;
    }
    test_support::TestEnv env;
    PlStageInput in = input(PlPhase::settled);
    in.solution = kPlIodineWater;
    EXPECT_EQ(plMixGeometry(in, QSizeF(600, 300)).liquid, plBlend(plBlend(kCopper, kPlClearWater), kPlIodineWater, 0.85));
    PlStageInput clear = input(PlPhase::dissolved, 0, false);
    clear.solution = kPlIodineWater;
    EXPECT_EQ(plMixGeometry(clear, QSizeF(600, 300)).liquid, plBlend(plBlend(kCopper, kPlClearWater), kPlIodineWater, 0.85));
    in.phase = PlPhase::filtered;
    EXPECT_GT(countColour(*record(in), kPlIodineWater), 0);
    EXPECT_EQ(countColour(*record(input(PlPhase::filtered)), kPlIodineWater), 0);
}

TEST(PlStagePainter, DrawsEachPhaseWithItsLabelAndOnlyThePrecipitateItHas)
{
    test_support::TestEnv env;
    struct Case {
        PlPhase phase;
        double run;
        bool precipitate;
        const char* label;  // empty: no label
        bool precipitateDrawn;
    };
    const Case cases[] = {
        {PlPhase::idle, 0, true, "Хоёр уусмалыг хольё", false},
        {PlPhase::mixing, 0.3, true, "", true},
        {PlPhase::mixing, 0.3, false, "", false},
        {PlPhase::settled, 0, true, "Тунадас", true},
        {PlPhase::dissolved, 0, false, "Тунадас үүсээгүй", false},
        {PlPhase::filtering, 0.5, true, "Тунадас", true},
        {PlPhase::drying, 0.5, true, "Хатааж байна", true},
        {PlPhase::dried, 0, true, "Цэвэр давс", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.phase) << " at " << c.run);
        const auto d = record(input(c.phase, c.run, c.precipitate));
        for (const char* l : {"Хоёр уусмалыг хольё", "Тунадас", "Тунадас үүсээгүй", "Хатааж байна", "Цэвэр давс"})
            EXPECT_EQ(d->texts().contains(QString::fromUtf8(l)), std::string_view(l) == c.label)
                << l << " in " << d->texts().join(u'|').toStdString();
        EXPECT_EQ(countColour(*d, kRust) > 0, c.precipitateDrawn);
    }
    // The filter scene labels the filtrate too.
    EXPECT_TRUE(record(input(PlPhase::filtered))->texts().contains(QStringLiteral("Шүүгдэс")));
}

TEST(PlStagePainter, AnIdleBeakerIsEmptyAndALiquidAppearsOnceThePourStarts)
{
    test_support::TestEnv env;
    // The blend of copper and water is drawn only in the beaker, so it shows whether it holds any.
    const quint32 blend = plBlend(kCopper, kPlClearWater);
    EXPECT_EQ(countColour(*record(input(PlPhase::idle)), blend), 0);
    EXPECT_GT(countColour(*record(input(PlPhase::mixing, 0.2)), blend), 0);
}

TEST(PlStagePainter, AStageWithNoRoomDrawsNothing)
{
    test_support::TestEnv env;
    for (QSizeF size : {QSizeF(0, 0), QSizeF(300, 0), QSizeF(0, 200), QSizeF(-5, 100)})
        for (PlPhase phase : {PlPhase::idle, PlPhase::filtering, PlPhase::dried}) {
            RecordingDevice device(QSize(10, 10));
            QPainter p(&device);
            PlStagePainter(input(phase, 0.5)).paint(p, size);
            p.end();
            EXPECT_TRUE(device.records().empty());
        }
}

TEST(PlStagePainter, RepaintsOnAnyChangeOfItsInputs)
{
    const PlStagePainter a(input(PlPhase::mixing, 0.3));
    EXPECT_FALSE(PlStagePainter(input(PlPhase::mixing, 0.3)).shouldRepaint(a));
    PlStageInput later = input(PlPhase::mixing, 0.31);
    EXPECT_TRUE(PlStagePainter(later).shouldRepaint(a));
    PlStageInput looped = input(PlPhase::mixing, 0.3);
    looped.loop = 0.4;
    EXPECT_TRUE(PlStagePainter(looped).shouldRepaint(a));
    PlStageInput gas = input(PlPhase::mixing, 0.3);
    gas.gas = true;
    EXPECT_TRUE(PlStagePainter(gas).shouldRepaint(a));
}

// Flasks held tipped once the pour is over are kept as drawings: each frame of a sequence that
// changes the moment, the phase, a flask's solution or the stage's size matches the stage drawn
// afresh, kept drawings reused or not.
TEST(PlStagePainter, HeldFlasksDrawnFromKeptDrawingsMatchTheShapes)
{
    test_support::TestEnv env;
    struct Frame {
        const char* name;
        PlPhase phase;
        double run;
        quint32 cation;
        QSizeF size;
    };
    const Frame frames[] = {
        {"pouring", PlPhase::mixing, 0.2, kCopper, {600, 300}},
        {"held", PlPhase::mixing, 0.6, kCopper, {600, 300}},
        {"held, again from the kept drawing", PlPhase::mixing, 0.7, kCopper, {600, 300}},
        {"settled", PlPhase::settled, 0, kCopper, {600, 300}},
        {"another solution", PlPhase::settled, 0, kRust, {600, 300}},
        {"wider stage", PlPhase::settled, 0, kRust, {735.5, 262.3}},
    };
    auto paint = [](const Frame& f, bool kept) {
        setLabGlassLayerCacheEnabled(kept);
        QImage image(760, 320, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        PlStageInput in = input(f.phase, f.run);
        in.cation = f.cation;
        PlStagePainter(in).paint(p, f.size);
        p.end();
        setLabGlassLayerCacheEnabled(true);
        return image;
    };
    for (const Frame& f : frames) {
        const QImage kept = paint(f, true), direct = paint(f, false);
        int worst = 0;
        for (int y = 0; y < kept.height(); ++y)
            for (int x = 0; x < kept.width(); ++x) {
                const QRgb a = kept.pixel(x, y), b = direct.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        EXPECT_LE(worst, 4) << f.name;
    }
}
