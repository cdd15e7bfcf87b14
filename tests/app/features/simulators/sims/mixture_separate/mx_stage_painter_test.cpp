#include "app/features/simulators/sims/mixture_separate/view/mx_stage_painter.h"
#include "platform/ui/paint/recording_device.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>

using namespace zirvel;
using namespace zirvel::mx;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

using S = MxSub;
using M = MxMethod;

// The stage drawn at its design size, so frame units are device pixels.
struct Picture {
    std::unique_ptr<RecordingDevice> device;
    // Shapes filled with `c` (any opacity), as drawn.
    std::vector<const PaintRecord*> filledWith(QColor c) const
    {
        std::vector<const PaintRecord*> out;
        for (const PaintRecord& r : device->records()) {
            if (r.kind == PaintRecord::Kind::Text || !r.filled())
                continue;
            QColor f = r.fillColor();
            if (f.rgb() == c.rgb())
                out.push_back(&r);
        }
        return out;
    }
    std::vector<const PaintRecord*> strokedWith(QColor c) const
    {
        std::vector<const PaintRecord*> out;
        for (const PaintRecord& r : device->records())
            if (r.stroked() && r.strokeColor().rgb() == c.rgb())
                out.push_back(&r);
        return out;
    }
};

Picture draw(const platform::ui::Painter& painter, QSizeF size = QSizeF(370, 303))
{
    Picture pic{std::make_unique<RecordingDevice>(size.toSize() + QSize(2, 2))};
    QPainter p(pic.device.get());
    painter.paint(p, size);
    p.end();
    return pic;
}

Picture stage(MxStageData data, double run = 1, double loop = 0.25)
{
    return draw(MxStagePainter(std::move(data), run, loop));
}

MxStageData stirring(std::vector<MxSub> picks)
{
    MxStageData d;
    d.mix = mxMake(picks);
    d.stirring = true;
    return d;
}

// The stage after a method: the data the lab builds for it.
MxStageData after(std::vector<MxSub> picks, std::vector<MxMethod> methods)
{
    MxLab lab([](LabSound) {});
    lab.tapSub(picks[0]);
    lab.tapSub(picks[1]);
    lab.mix();
    lab.guess(mxMake(picks).homogeneous());
    for (MxMethod m : methods)
        lab.method(m);
    return lab.stageData();
}

class MxStagePainterTest : public ::testing::Test {
protected:
    test_support::TestEnv env;
};

TEST_F(MxStagePainterTest, JarsStandOverTheBeakerOneCentredOrTwoApart)
{
    struct Case {
        std::vector<MxSub> jars;
        std::vector<double> centres;
    };
    const Case cases[] = {{{S::water}, {185}}, {{S::sand, S::oil}, {123, 247}}};
    for (const Case& c : cases) {
        MxStageData d;
        d.jars = c.jars;
        const Picture pic = stage(d);
        for (std::size_t i = 0; i < c.jars.size(); ++i) {
            // The jar's glass body.
            const auto bodies = pic.filledWith(QColor(255, 255, 255));
            const bool found = std::any_of(bodies.begin(), bodies.end(), [&](const PaintRecord* r) {
                const QRectF b = r->deviceBounds();
                return std::abs(b.center().x() - c.centres[i]) < 0.5 && std::abs(b.width() - 54) < 0.5
                       && std::abs(b.top() - 40) < 0.5;
            });
            EXPECT_TRUE(found) << c.centres[i];
        }
    }
    // A solid jar is a heap with 14 specks, the same on every frame.
    MxStageData d;
    d.jars = {S::sand};
    const auto specks = [&](double loop) {
        std::vector<QRectF> out;
        const Picture pic = stage(d, 0, loop);
        for (const PaintRecord* r : pic.filledWith(mxEdge(S::sand)))
            if (r->kind == PaintRecord::Kind::Ellipse)
                out.push_back(r->deviceBounds());
        return out;
    };
    EXPECT_EQ(specks(0.1).size(), 14u);
    EXPECT_EQ(specks(0.1), specks(0.7));
    // A liquid jar shows a band and no heap.
    d.jars = {S::oil};
    EXPECT_FALSE(stage(d).filledWith(mxColor(S::oil)).empty());
    EXPECT_TRUE(stage(d).filledWith(mxEdge(S::oil)).empty());
}

int grainsOf(const Picture& pic, MxSub sub, double* top = nullptr, double* bottom = nullptr)
{
    int n = 0;
    double lo = 1e9, hi = -1e9;
    for (const PaintRecord* r : pic.filledWith(mxColor(sub))) {
        const QRectF b = r->deviceBounds();
        if (b.width() > 10)
            continue;  // a band or a heap, not a grain
        if (r->fillColor().alphaF() * r->opacity <= 0.01)
            continue;
        ++n;
        lo = std::min(lo, b.top());
        hi = std::max(hi, b.bottom());
    }
    if (top)
        *top = lo;
    if (bottom)
        *bottom = hi;
    return n;
}

TEST_F(MxStagePainterTest, GrainsSinkCrystalsFadeAndADryPairLiesHeaped)
{
    double top = 0, bottom = 0;
    // Sand stirred into water floats high at first and lies on the bottom at the end.
    EXPECT_EQ(grainsOf(stage(stirring({S::water, S::sand}), 0), S::sand, &top, &bottom), 24);
    EXPECT_GE(top, 150 - 1);
    EXPECT_LE(bottom, 216 + 1);
    EXPECT_EQ(grainsOf(stage(stirring({S::water, S::sand}), 1), S::sand, &top, &bottom), 24);
    EXPECT_GE(top, 278 - 6 - 18 - 1);
    EXPECT_LE(bottom, 279);

    // Salt stirred into water: 22 crystals that fade out; nothing lies on the bottom after.
    const Picture early = stage(stirring({S::water, S::salt}), 0.05);
    EXPECT_EQ(grainsOf(early, S::salt), 22);
    EXPECT_EQ(grainsOf(stage(stirring({S::water, S::salt}), 1), S::salt), 0);
    MxStageData settled = stirring({S::water, S::salt});
    settled.stirring = false;
    EXPECT_EQ(grainsOf(stage(settled), S::salt), 0);

    // A dry pair: 36 grains of each, heaped up to 44 units.
    const Picture dry = stage(after({S::salt, S::sand}, {}));
    EXPECT_EQ(grainsOf(dry, S::salt), 36);
    EXPECT_EQ(grainsOf(dry, S::sand, &top), 36);
    EXPECT_GE(top, 278 - 6 - 44 - 1);

    // After dissolving salt with sand: water, no salt and 24 sand grains on the bottom.
    const Picture dissolved = stage(after({S::salt, S::sand}, {M::dissolve}), 1);
    EXPECT_EQ(grainsOf(dissolved, S::salt), 0);
    EXPECT_EQ(grainsOf(dissolved, S::sand), 24);
    // The scatter is the same on every frame.
    EXPECT_EQ(stage(stirring({S::water, S::sand}), 0.5, 0.1).device->dump(),
              stage(stirring({S::water, S::sand}), 0.5, 0.1).device->dump());
}

TEST_F(MxStagePainterTest, OilOverWaterLiesInTwoBandsThatClearWhileStirred)
{
    const auto bandsOf = [](const Picture& pic, QColor c) {
        std::vector<QRectF> out;
        for (const PaintRecord* r : pic.filledWith(c))
            if (r->kind == PaintRecord::Kind::Rect)
                out.push_back(r->deviceBounds());
        return out;
    };
    const Picture settled = stage(after({S::water, S::oil}, {}));
    const auto water = bandsOf(settled, mxColor(S::water));
    const auto oil = bandsOf(settled, mxColor(S::oil));
    ASSERT_EQ(water.size(), 1u);
    ASSERT_EQ(oil.size(), 1u);
    EXPECT_NEAR(oil[0].top(), 192, 0.01);
    EXPECT_NEAR(oil[0].bottom(), 232, 0.01);
    EXPECT_NEAR(water[0].top(), 232, 0.01);
    EXPECT_NEAR(water[0].bottom(), 284, 0.01);
    // While stirring starts, the upper band is a half-and-half blend, not yet oil.
    const Picture start = stage(stirring({S::water, S::oil}), 0);
    EXPECT_TRUE(bandsOf(start, mxColor(S::oil)).empty());
    EXPECT_EQ(bandsOf(stage(stirring({S::water, S::oil}), 1), mxColor(S::oil)).size(), 1u);
}

TEST_F(MxStagePainterTest, DistillingLowersTheFlaskAndNothingFlowsOnceTheStepEnds)
{
    // The flask's liquid top, in frame units (the scene stands at (25, 71)).
    const auto flaskTop = [](const Picture& pic, QColor c) {
        for (const PaintRecord* r : pic.filledWith(c))
            if (r->kind == PaintRecord::Kind::Rect && r->deviceBounds().width() > 80)
                return r->deviceBounds().top() - 71;
        return -1.0;
    };
    const MxStageData spirit = after({S::water, S::alcohol}, {M::distill});
    ASSERT_EQ(spirit.method, M::distill);
    EXPECT_NEAR(flaskTop(stage(spirit, 0), mxColor(S::water)), 120, 0.01);
    EXPECT_NEAR(flaskTop(stage(spirit, 1), mxColor(S::water)), 142.5, 0.01);
    EXPECT_EQ(stage(spirit).device->texts(), QStringList{"78°C"});
    const MxStageData brine = after({S::water, S::salt}, {M::distill});
    EXPECT_NEAR(flaskTop(stage(brine, 1), mxColor(S::water)), 170, 0.01);  // out of sight
    EXPECT_EQ(grainsOf(stage(brine, 1), S::salt), 4);
    EXPECT_EQ(stage(brine).device->texts(), QStringList{"100°C"});
    EXPECT_EQ(grainsOf(stage(brine, 0), S::salt), 0);  // the residue appears as the step runs

    // Drips, the funnel's stream and the jug's pour show only while the step runs.
    struct Case {
        MxStageData data;
        QColor flow;
        double lastRun;  // the flow is gone from here on
    };
    const Case cases[] = {
        {after({S::water, S::sand}, {M::filter}), mxEdge(S::water), 1},
        {brine, mxEdge(S::water), 1},
        {after({S::water, S::oil}, {M::funnel}), mxEdge(S::water), 1},
        {after({S::salt, S::sand}, {M::dissolve}), QColor::fromRgba(0xFF3D84C6), 0.95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(mxMethodName(*c.data.method).toStdString());
        EXPECT_FALSE(stage(c.data, 0.5).strokedWith(c.flow).empty()
                     && stage(c.data, 0.5).filledWith(c.flow).empty());
        const Picture done = stage(c.data, c.lastRun);
        const auto strokes = done.strokedWith(c.flow);
        const auto fills = done.filledWith(c.flow);
        // Only the surface lines may remain in the edge colour: no drop (a small filled disc)
        // and no stream (a vertical or curved stroke).
        for (const PaintRecord* r : fills)
            EXPECT_NE(r->kind, PaintRecord::Kind::Ellipse) << r->describe().toStdString();
        for (const PaintRecord* r : strokes)
            EXPECT_LT(r->deviceBounds().height(), 1) << r->describe().toStdString();
    }
}

TEST_F(MxStagePainterTest, ARefusedMethodShowsNoApparatusAndTheBenchSpansAWideStage)
{
    MxLab lab([](LabSound) {});
    lab.tapSub(S::water);
    lab.tapSub(S::oil);
    lab.mix();
    lab.guess(false);
    lab.method(M::filter);
    ASSERT_TRUE(lab.lastBad());
    const MxStageData refused = lab.stageData();
    EXPECT_FALSE(refused.method);
    const Picture pic = stage(refused);
    EXPECT_EQ(pic.filledWith(QColor::fromRgba(0xFFF4FAFF)).size(), 0u);  // no funnel glass
    EXPECT_EQ(pic.filledWith(mxColor(S::oil)).size(), 1u);

    // A wide canvas: the frame is centred and the bench runs the whole width.
    const Picture wide = draw(MxStagePainter(refused, 1, 0), QSizeF(1000, 303));
    const auto bench = wide.filledWith(QColor::fromRgba(0xFFE7D7C1));
    ASSERT_EQ(bench.size(), 1u);
    EXPECT_NEAR(bench[0]->deviceBounds().width(), 1000, 0.5);
    const auto oil = wide.filledWith(mxColor(S::oil));
    ASSERT_EQ(oil.size(), 1u);
    EXPECT_NEAR(oil[0]->deviceBounds().center().x(), 500, 0.5);
    // A tall one stands the frame on the bottom edge.
    const Picture tall = draw(MxStagePainter(refused, 1, 0), QSizeF(370, 700));
    EXPECT_NEAR(tall.filledWith(mxColor(S::oil))[0]->deviceBounds().top(), 700 - 303 + 192, 0.5);
}

TEST_F(MxStagePainterTest, MethodIconsAreHollowAndFollowTheWidth)
{
    for (MxMethod m : kMxMethods) {
        SCOPED_TRACE(mxMethodName(m).toStdString());
        const QColor grey = QColor::fromRgba(0xFF7A6B63);
        const Picture at24 = draw(MxMethodIconPainter(m, grey), QSizeF(24, 24));
        const Picture at14 = draw(MxMethodIconPainter(m, grey), QSizeF(14, 40));
        ASSERT_EQ(at24.device->records().size(), 1u);
        ASSERT_EQ(at14.device->records().size(), 1u);
        const PaintRecord& big = at24.device->records()[0];
        const PaintRecord& small = at14.device->records()[0];
        EXPECT_FALSE(big.filled());
        EXPECT_EQ(big.strokeColor(), grey);
        const QRectF b = big.deviceBounds(), s = small.deviceBounds();
        EXPECT_NEAR(s.width(), b.width() * 14 / 24, 0.05);
        EXPECT_NEAR(s.height(), b.height() * 14 / 24, 0.05);  // the height does not enter
    }
    const MxMethodIconPainter a(M::filter, Qt::black), same(M::filter, Qt::black),
        other(M::magnet, Qt::black), recoloured(M::filter, Qt::gray);
    EXPECT_FALSE(a.shouldRepaint(same));
    EXPECT_TRUE(a.shouldRepaint(other));
    EXPECT_TRUE(a.shouldRepaint(recoloured));
}

TEST_F(MxStagePainterTest, ThePreviewIsTheSameOnEveryPaintAndKeepsItsFilingsVisible)
{
    const MxPreviewPainter preview;
    for (QSizeF size : {QSizeF(320, 180), QSizeF(120, 260), QSizeF(30, 20)}) {
        SCOPED_TRACE(size.width());
        const Picture one = draw(preview, size), two = draw(preview, size);
        EXPECT_EQ(one.device->dump(), two.device->dump());
        const auto filings = one.filledWith(mxColor(S::iron));
        EXPECT_EQ(filings.size(), 8u);
        for (const PaintRecord* r : filings)
            EXPECT_GE(r->deviceBounds().width() / 2, 1.5 - 1e-9);
        EXPECT_EQ(one.filledWith(mxColor(S::sand)).size(), 18u + 1u);  // grains and the residue
    }
    // On a wide card the beaker is bound by the height; on a tall one by the width.
    const auto beakerWidth = [&](QSizeF size) {
        const Picture pic = draw(preview, size);
        for (const PaintRecord* r : pic.filledWith(mxColor(S::water)))
            return r->deviceBounds().width();
        return -1.0;
    };
    EXPECT_NEAR(beakerWidth(QSizeF(600, 100)), 60, 0.01);
    EXPECT_NEAR(beakerWidth(QSizeF(100, 600)), 30, 0.01);
}

}  // namespace
