// Outside checks of the microscope against textbook optics and cell sizes, computed with Boost:
// total magnification as eyepiece × objective, the field of view as the eyepiece's field number
// (18 mm) divided by the objective's magnification, image sizes growing with the magnification,
// the inverted image (Boost.Geometry centroids of the letter turned by 180°), the count of cells
// in the field falling with the square of the magnification, cell sizes within the ranges school
// practical guides give, and the polygon test against Boost.Geometry's own.
#include "app/features/simulators/sims/microscope/model/ms_drawing.h"
#include "app/features/simulators/sims/microscope/model/ms_sample.h"
#include "platform/app/random.h"
#include "tests/support/outside_peer.h"

#include <QTransform>
#include <gtest/gtest.h>

#if __has_include(<boost/geometry.hpp>)
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#define MS_HAVE_BOOST_GEOMETRY 1
#else
#define MS_HAVE_BOOST_GEOMETRY 0
#endif

#include <cmath>

namespace zirvel::microscope {
namespace {

constexpr MsObjective kObjectives[] = {MsObjective::x4, MsObjective::x10, MsObjective::x40};

// A ×10 wide-field eyepiece of the kind school microscopes carry.
constexpr double kEyepieceMag = 10;
constexpr double kFieldNumberMm = 18;

TEST(MsOutside, MagnificationAndFieldOfViewFollowTheEyepiece)
{
    for (MsObjective o : kObjectives) {
        const double objectiveMag = msOptics(o).magnification;
        EXPECT_EQ(msTotalMag(o), kEyepieceMag * objectiveMag);
        EXPECT_NEAR(msFieldDiameterUm(o) / 1000, kFieldNumberMm / objectiveMag, 1e-12);
        // The field number in the image plane is the same for every objective.
        EXPECT_NEAR(msFieldDiameterUm(o) * msOptics(o).magnification, kFieldNumberMm * 1000, 1e-9);
    }
    EXPECT_EQ(msTotalMag(MsObjective::x4), 40);
    EXPECT_EQ(msTotalMag(MsObjective::x10), 100);
    EXPECT_EQ(msTotalMag(MsObjective::x40), 400);
}

TEST(MsOutside, ImagesGrowWithTheMagnificationAndAreInverted)
{
    const MsCell& cell = msSample(MsSlide::onion).cells[100];
    const auto onScreen = [&](MsObjective o) {
        MsScope s;
        s.objective = o;
        const MsView v({500, 400}, s);
        const QPointF a = v.toScreen(cell.center - QPointF(cell.length / 2, 0));
        const QPointF b = v.toScreen(cell.center + QPointF(cell.length / 2, 0));
        return std::hypot(a.x() - b.x(), a.y() - b.y());
    };
    EXPECT_NEAR(onScreen(MsObjective::x10) / onScreen(MsObjective::x4), 2.5, 1e-9);
    EXPECT_NEAR(onScreen(MsObjective::x40) / onScreen(MsObjective::x10), 4, 1e-9);

    // Pushing the slide right or down moves the image left or up.
    MsScope s;
    s.objective = MsObjective::x10;
    const MsView before({400, 400}, s);
    s.moveSlide({200, 100});
    const MsView after({400, 400}, s);
    const QPointF moved = after.toScreen(cell.center) - before.toScreen(cell.center);
    EXPECT_LT(moved.x(), 0);
    EXPECT_LT(moved.y(), 0);
    EXPECT_NEAR(moved.x(), -200 * after.scale, 1e-9);
}

TEST(MsOutside, CellsInTheFieldFallWithTheSquareOfTheMagnification)
{
    const MsSample& onion = msSample(MsSlide::onion);
    const auto count = [&](QPointF centre, MsObjective o) {
        const double r = msFieldDiameterUm(o) / 2;
        int n = 0;
        for (const MsCell& c : onion.cells)
            n += std::hypot(c.center.x() - centre.x(), c.center.y() - centre.y()) <= r;
        return n;
    };
    double low = 0, high = 0;
    // 25 field positions well inside the peel, where the ×10 field lies wholly on tissue.
    for (int i = -2; i <= 2; ++i) {
        for (int j = -2; j <= 2; ++j) {
            const QPointF centre(300.0 * i, 160.0 * j);
            low += count(centre, MsObjective::x10);
            high += count(centre, MsObjective::x40);
        }
    }
    const double expected = std::pow(1800.0 / 450.0, 2);
    EXPECT_NEAR(low / high, expected, 0.15 * expected) << low / 25 << " against " << high / 25;
}

TEST(MsOutside, SizesLieInTheRangesOfSchoolPracticals)
{
    // Onion epidermis cells about 0.2–0.3 mm long and 50–70 µm wide, human cheek cells 60–80 µm
    // across (57–88 µm), Paramecium caudatum 180–220 µm in the usual school culture, stomata
    // 30–36 µm long: ranges of the school practical guides for the onion-peel, cheek-cell,
    // pond-water and leaf-peel slides.
    for (const MsCell& c : msSample(MsSlide::onion).cells) {
        EXPECT_GE(c.length, 177);
        EXPECT_LE(c.length, 317);
        EXPECT_GE(c.width, 52);
        EXPECT_LE(c.width, 67);
    }
    for (const MsCell& c : msSample(MsSlide::cheek).cells) {
        EXPECT_GE(c.length, 57);
        EXPECT_LE(c.length, 88);
    }
    for (const MsOrganism& o : MsPond().organisms) {
        if (o.kind != MsOrgKind::paramecium)
            continue;
        EXPECT_GE(o.size, 180);
        EXPECT_LE(o.size, 220);
    }
    for (const MsStoma& st : msSample(MsSlide::leaf).stomata) {
        EXPECT_GE(st.size, 30);
        EXPECT_LE(st.size, 36);
    }
    // Parfocal objectives: once one is focused, the others need at most a touch of the fine knob.
    for (MsObjective a : kObjectives)
        for (MsObjective b : kObjectives)
            EXPECT_LE(std::abs(msOptics(a).focusHeightUm - msOptics(b).focusHeightUm), 20);
}

// The pond's swimmers against their speeds in life (Paramecium caudatum about 1 mm/s, 0.8–1.2;
// Euglena gracilis 50–150 µm/s: Sleigh, The Biology of Protozoa, 1989; Hoff et al., Protist 2009),
// once the slow-down the field states is taken off.
TEST(MsOutside, SwimmersMoveAtTheirOwnSpeedTimesTheStatedSlowDown)
{
    struct Range {
        MsOrgKind kind;
        double low, high;  // µm/s in life
        int count;
    };
    const Range ranges[] = {{MsOrgKind::paramecium, 800, 1200, 4}, {MsOrgKind::euglena, 50, 150, 5}};
    const MsPond pond;
    for (const Range& r : ranges) {
        int seen = 0;
        for (const MsOrganism& o : pond.organisms) {
            if (o.kind != r.kind)
                continue;
            ++seen;
            EXPECT_GE(o.speed * kMsSwimSlowdown, r.low) << int(r.kind);
            EXPECT_LE(o.speed * kMsSwimSlowdown, r.high) << int(r.kind);
        }
        EXPECT_EQ(seen, r.count);
    }
    EXPECT_GT(kMsSwimSlowdown, 1);
}

#if MS_HAVE_BOOST_GEOMETRY
namespace bg = boost::geometry;
using BgPoint = bg::model::d2::point_xy<double>;
using BgPolygon = bg::model::polygon<BgPoint>;

BgPolygon toBoost(const MsPolygon& ring)
{
    BgPolygon out;
    for (QPointF p : ring)
        bg::append(out.outer(), BgPoint(p.x(), p.y()));
    bg::correct(out);
    return out;
}

// The ink of a shape: its area and the centre of that area.
struct Ink {
    double area = 0;
    double x = 0, y = 0;
};

Ink inkOf(const QPainterPath& path, const QRectF& window)
{
    QPainterPath cut;
    cut.addRect(window);
    Ink ink;
    for (const QPolygonF& poly : path.intersected(cut).toFillPolygons()) {
        MsPolygon ring(poly.begin(), poly.end());
        const BgPolygon p = toBoost(ring);
        const double a = bg::area(p);
        if (a <= 0)
            continue;
        BgPoint c;
        bg::centroid(p, c);
        ink.x = (ink.x * ink.area + c.x() * a) / (ink.area + a);
        ink.y = (ink.y * ink.area + c.y() * a) / (ink.area + a);
        ink.area += a;
    }
    return ink;
}
#endif

TEST(MsOutside, TheLetterTurnedBy180DegreesReadsAsD)
{
    ZIRVEL_REQUIRE_PEER(MS_HAVE_BOOST_GEOMETRY, "Boost.Geometry (libboost1.81-dev)");
#if MS_HAVE_BOOST_GEOMETRY
    const QPainterPath seen = QTransform().rotate(180).map(msLetterPath());
    const QRectF box = seen.boundingRect();
    // A "d": the ascender stands at the right above the bowl, the bowl sits low and to the left.
    const QRectF top(box.left(), box.top(), box.width(), box.height() * 0.3);
    const QRectF bottom(box.left(), box.top() + box.height() * 0.45, box.width(), box.height() * 0.55);
    const Ink ascender = inkOf(seen, top);
    const Ink bowl = inkOf(seen, bottom);
    ASSERT_GT(ascender.area, 0);
    ASSERT_GT(bowl.area, 0);
    EXPECT_GT(ascender.x, box.center().x());
    EXPECT_LT(bowl.x, ascender.x);
    EXPECT_LT(ascender.y, bowl.y);
    // The ascender is a narrow stroke; the bowl spans most of the letter's width.
    const QRectF ascenderBox = seen.intersected([&] {
        QPainterPath p;
        p.addRect(top);
        return p;
    }()).boundingRect();
    EXPECT_LT(ascenderBox.width(), 0.35 * box.width());
    // Upright it is a "р": the stroke reaches down on the left, under the bowl.
    const QRectF upright = msLetterPath().boundingRect();
    const Ink descender = inkOf(msLetterPath(), QRectF(upright.left(), upright.bottom() - upright.height() * 0.3,
                                                       upright.width(), upright.height() * 0.3));
    ASSERT_GT(descender.area, 0);
    EXPECT_LT(descender.x, upright.center().x());
#endif
}

TEST(MsOutside, PointInPolygonAgreesWithBoostGeometry)
{
    ZIRVEL_REQUIRE_PEER(MS_HAVE_BOOST_GEOMETRY, "Boost.Geometry (libboost1.81-dev)");
#if MS_HAVE_BOOST_GEOMETRY
    std::vector<MsPolygon> outlines;
    for (MsSlide s : {MsSlide::onion, MsSlide::cheek, MsSlide::pond, MsSlide::leaf, MsSlide::letter})
        outlines.push_back(msSample(s).outline);
    const auto& cheek = msSample(MsSlide::cheek).cells;
    for (std::size_t i = 0; i < cheek.size(); i += 60)
        outlines.push_back(cheek[i].outline);
    platform::app::SeededRandom rng(2027);
    for (const MsPolygon& ring : outlines) {
        const BgPolygon poly = toBoost(ring);
        bg::model::box<BgPoint> bounds;
        bg::envelope(poly, bounds);
        const double w = bounds.max_corner().x() - bounds.min_corner().x();
        const double h = bounds.max_corner().y() - bounds.min_corner().y();
        int inside = 0, compared = 0;
        for (int k = 0; k < 10000; ++k) {
            const BgPoint p(bounds.min_corner().x() - 0.1 * w + 1.2 * w * rng.nextDouble(),
                            bounds.min_corner().y() - 0.1 * h + 1.2 * h * rng.nextDouble());
            const bool within = bg::within(p, poly);
            if (within != bg::covered_by(p, poly))
                continue;  // on the edge
            ++compared;
            inside += within;
            ASSERT_EQ(msPointInPolygon({p.x(), p.y()}, ring), within) << p.x() << ", " << p.y();
        }
        EXPECT_GT(compared, 9900);
        EXPECT_GT(inside, 1000);
    }
#endif
}

}  // namespace
}  // namespace zirvel::microscope
