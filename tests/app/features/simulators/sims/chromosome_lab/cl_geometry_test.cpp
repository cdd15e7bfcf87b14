#include "app/features/simulators/sims/chromosome_lab/model/cl_geometry.h"
#include "app/features/simulators/sims/chromosome_lab/model/cl_layout.h"

#include <gtest/gtest.h>

namespace {

using namespace zirvel;

const QSizeF kSize(600, 400);

std::shared_ptr<const ClScene> scene(const ClRun& run, int index)
{
    return std::make_shared<const ClScene>(clScene(run, index, kSize));
}

ClBody stick(const char* id, QPointF start, QPointF centromere, QPointF end, int pair = 0)
{
    ClBody b;
    b.id = QString::fromLatin1(id);
    b.pair = pair;
    b.start = start;
    b.centromere = centromere;
    b.end = end;
    return b;
}

TEST(ClGeometry, HitTestTakesTheNearestArmWithinTheLimitAndTheLaterOnATie)
{
    ClScene s;
    s.bodies = {stick("a", {0, 0}, {0, 10}, {0, 30}), stick("b", {20, 0}, {20, 10}, {20, 30})};
    struct Case {
        const char* name;
        QPointF at;
        double limit;
        const char* want;  // null: no hit
    };
    const Case cases[] = {
        {"on the first", {1, 20}, 18, "a"},
        {"nearer the second", {12, 5}, 18, "b"},
        {"halfway: the later body", {10, 20}, 18, "b"},
        {"beyond the long arm's tip", {0, 47}, 18, "a"},
        {"outside the limit", {0, 49}, 18, nullptr},
        {"exactly at the limit", {-16, 10}, 16, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClBody* hit = clHitBody(s, c.at, c.limit);
        EXPECT_EQ(hit ? hit->id : QString(), c.want ? QString::fromLatin1(c.want) : QString());
    }
    EXPECT_DOUBLE_EQ(clSegDist({3, 4}, {0, 0}, {0, 0}), 5);
}

TEST(ClGeometry, FractionRunsFromStartThroughTheCentromereToTheEnd)
{
    // Pair 0: centromere at 0.46, whatever the arms' drawn lengths.
    const ClBody b = stick("p0P0", {0, 0}, {0, 10}, {0, 110});
    EXPECT_DOUBLE_EQ(b.f(), 0.46);
    EXPECT_DOUBLE_EQ(clFractionAt(b, {0, 0}), 0);
    EXPECT_DOUBLE_EQ(clFractionAt(b, {3, 10}), 0.46);
    EXPECT_DOUBLE_EQ(clFractionAt(b, {0, 5}), 0.23);
    EXPECT_DOUBLE_EQ(clFractionAt(b, {0, 60}), 0.46 + 0.5 * 0.54);
    EXPECT_DOUBLE_EQ(clFractionAt(b, {0, 500}), 1);
    EXPECT_DOUBLE_EQ(stick("x", {}, {}, {}, 7).f(), 0.3);
}

TEST(ClGeometry, EquatorIsTheMainCellsMiddleWithABandOfEightPercent)
{
    for (const QSizeF size : {QSizeF(600, 400), QSizeF(300, 500)}) {
        const QRectF cell = clMainCell(size);
        EXPECT_DOUBLE_EQ(clEquatorX(size), cell.center().x());
        EXPECT_DOUBLE_EQ(clEquatorBand(size), 0.08 * cell.width());
    }
}

TEST(ClMorph, EndsReturnTheScenesThemselvesAndTheMiddleBlends)
{
    const ClRun run = clRun(ClConfig(2));
    const auto a = scene(run, 2);
    const auto b = scene(run, 3);
    EXPECT_EQ(ClScene::lerp(a, b, 0).get(), a.get());
    EXPECT_EQ(ClScene::lerp(a, b, -1).get(), a.get());
    EXPECT_EQ(ClScene::lerp(a, b, 1).get(), b.get());
    const auto mid = ClScene::lerp(a, b, 0.5);
    EXPECT_DOUBLE_EQ(mid->labelAlpha, 0.5);
    const ClBody* from = a->body("p0P0");
    const ClBody* to = b->body("p0P0");
    EXPECT_EQ(mid->body("p0P0")->centromere, (from->centromere + to->centromere) / 2);
    EXPECT_EQ(mid->bodies.size(), b->bodies.size());
}

TEST(ClMorph, NewSisterGrowsOutOfItsFirstSister)
{
    const ClRun run = clRun(ClConfig(2));
    const auto g1 = scene(run, 0);
    const auto g2 = scene(run, 1);
    ASSERT_EQ(g1->body("p0P1"), nullptr);
    const auto start = ClScene::lerp(g1, g2, 1e-9);
    EXPECT_NEAR(start->body("p0P1")->centromere.x(), g1->body("p0P0")->centromere.x(), 1e-6);
    EXPECT_NEAR(start->body("p0P1")->end.y(), g1->body("p0P0")->end.y(), 1e-6);
}

TEST(ClMorph, DaughterCellsGrowOutOfTheMotherWithSmallNucleiFirst)
{
    const ClRun run = clRun(ClConfig(2));
    const auto telophase = scene(run, 5);
    const auto cytokinesis = scene(run, 6);
    ASSERT_EQ(telophase->cells.size(), 1u);
    ASSERT_EQ(cytokinesis->cells.size(), 2u);
    for (const double t : {0.3, 0.7}) {
        SCOPED_TRACE(t);
        const auto m = ClScene::lerp(telophase, cytokinesis, t);
        ASSERT_EQ(m->cells.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            const ClCellShape& want = cytokinesis->cells[i];
            const ClCellShape& got = m->cells[i];
            const QRectF mother = telophase->cells[0].rect;
            EXPECT_NEAR(got.rect.left(), mother.left() + (want.rect.left() - mother.left()) * t,
                        1e-9);
            ASSERT_EQ(got.nuclei.size(), 1u);
            EXPECT_DOUBLE_EQ(got.nuclei[0].radius, want.nuclei[0].radius * (0.4 + 0.6 * t));
            EXPECT_DOUBLE_EQ(got.nuclei[0].alpha, want.nuclei[0].alpha * t);
            EXPECT_EQ(got.nuclei[0].nucleolus, t > 0.6 && want.nuclei[0].nucleolus);
        }
    }
}

TEST(ClMorph, BodiesAndSpindlesWithoutASourceFadeIn)
{
    ClScene a;
    ClScene b;
    b.bodies = {stick("q9P0", {1, 1}, {2, 2}, {3, 3})};
    ClSpindle sp;
    sp.id = QStringLiteral("s");
    b.spindles = {sp};
    const auto m = ClScene::lerp(std::make_shared<const ClScene>(a),
                                 std::make_shared<const ClScene>(b), 0.25);
    EXPECT_DOUBLE_EQ(m->bodies[0].alpha, 0.25);
    EXPECT_EQ(m->bodies[0].centromere, QPointF(2, 2));
    EXPECT_DOUBLE_EQ(m->spindles[0].alpha, 0.25);
    EXPECT_DOUBLE_EQ(m->spindles[0].bulge, 0.25);
}

}  // namespace
