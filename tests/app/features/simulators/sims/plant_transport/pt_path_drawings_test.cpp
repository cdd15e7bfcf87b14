#include "app/features/simulators/sims/plant_transport/view/pt_path_drawings.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "pt_recording.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace zirvel::plant {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;
using bio::kBpLeaf;
using Records = std::vector<const PaintRecord*>;

constexpr QRgb kXylemRed = 0xFFD94B3D;
constexpr QRgb kPith = 0xFFF6F6E6;
constexpr QRgb kWedge = 0xFF7B86C2;
constexpr QRgb kCap = 0xFFEBAC64;
constexpr QRgb kFruit = 0xFF8CC152;
constexpr QRgb kTrunk = 0xFF7A6A5E;
constexpr QRgb kBareWood = 0xFFF3E2B8;
constexpr QRgb kSugar = 0xFFE97A2B;
constexpr QRgb kWater = 0xFF3D84C6;
constexpr QRgb kCrown = 0xFF4F9E53;

// The outline of a drawn shape in device units, curves flattened.
QPolygonF deviceOutline(const PaintRecord& r)
{
    QPolygonF all;
    for (const QPolygonF& poly : r.transform.map(r.path).toFillPolygons())
        all += poly;
    return all;
}

QPointF deviceCentre(const PaintRecord& r)
{
    return r.deviceBounds().center();
}

// The nearest and farthest a shape's outline comes to a point.
std::pair<double, double> reach(const PaintRecord& r, QPointF from)
{
    double nearest = 1e9, farthest = 0;
    for (const QPointF& p : deviceOutline(r)) {
        const double d = std::hypot(p.x() - from.x(), p.y() - from.y());
        nearest = std::min(nearest, d);
        farthest = std::max(farthest, d);
    }
    return {nearest, farthest};
}

// ---- The dye stage (a 130 × 150 design drawn at that size, so device units are design units) ----

// The red of the xylem climbs to the front and no higher, and the front stays 2 below the stalk's
// top however long the dye has climbed.
TEST(PtPathDrawings, TheDyeFrontStopsTwoBelowTheTop)
{
    struct Case {
        bool leafy;
        double dyeCm;
        double frontY;
    };
    const Case cases[] = {
        {true, 0, 140},   {true, 6, 107}, {true, 20, 30},  // the leafy top at 26: 20 cm never reaches it
        {false, 2, 129},  {false, 20, 32}, {false, 30, 32},  // the cut top at 30
    };
    for (const Case& c : cases) {
        const PtDyePainter painter(c.leafy, false, c.dyeCm, 6, 0);
        EXPECT_DOUBLE_EQ(painter.frontY(), c.frontY) << c.leafy << " " << c.dyeCm;
        const auto d = ptRecord(painter, QSize(130, 150));
        const Records red = ptStrokesOf(*d, kXylemRed);
        ASSERT_EQ(red.size(), 3u) << "three xylem lines";
        for (const PaintRecord* r : red) {
            EXPECT_NEAR(r->deviceBounds().top(), c.frontY, 1e-6) << c.leafy << " " << c.dyeCm;
            EXPECT_GE(r->deviceBounds().top(), painter.topY() + 2 - 1e-6);
        }
    }
}

// The leaves take the dye's red only once the dye has reached the top of the 20 cm stalk.
TEST(PtPathDrawings, TheLeavesReddenFromNineteenPointNineNineCentimetres)
{
    // Fills of a colour between the leaf's green and the dye's red.
    const auto reddish = [](const RecordingDevice& d) {
        int n = 0;
        for (const PaintRecord& r : d.records()) {
            if (!r.filled() || r.kind == PaintRecord::Kind::Text)
                continue;
            const QColor c = r.fillColor();
            const double t = double(c.red() - qRed(kBpLeaf)) / (qRed(kXylemRed) - qRed(kBpLeaf));
            const auto near = [t](int got, QRgb from, QRgb to, int (*ch)(QRgb)) {
                return std::abs(got - (ch(from) + t * (ch(to) - ch(from)))) <= 2;
            };
            n += t > 0.1 && t < 0.9 && near(c.green(), kBpLeaf, kXylemRed, qGreen)
                 && near(c.blue(), kBpLeaf, kXylemRed, qBlue);
        }
        return n;
    };
    // The bench and the beaker draw some of the same green; the leaves' own are the three more.
    const auto bare = ptRecord(PtDyePainter(false, false, 20, 6, 0), QSize(130, 150));
    const std::size_t others = ptFillsOf(*bare, kBpLeaf).size();
    EXPECT_EQ(reddish(*bare), 0) << "a leafless stalk has no leaves to redden";
    struct Case {
        double dyeCm;
        bool red;
    };
    for (const Case c : {Case{0, false}, Case{19.98, false}, Case{19.99, true}, Case{20, true}}) {
        const auto d = ptRecord(PtDyePainter(true, false, c.dyeCm, 6, 0), QSize(130, 150));
        EXPECT_EQ(ptFillsOf(*d, kBpLeaf).size() - others, c.red ? 0u : 3u) << c.dyeCm;
        EXPECT_EQ(reddish(*d), c.red ? 3 : 0) << c.dyeCm;
    }
}

// ---- The section (a 140 × 140 design, centre (70, 70)) ----

// Before a cut the section is an empty dashed circle; a cut shows eight bundles whose vessels are
// red where the dye had reached the cut and cream where it had not.
TEST(PtPathDrawings, TheSectionIsDashedCreamOrRed)
{
    struct Case {
        std::optional<bool> dyed;
        bool dashed;
        std::size_t red, cream, wedges;
    };
    const Case cases[] = {
        {std::nullopt, true, 0, 0, 0},
        {false, false, 0, 1 + 8, 8},  // the pith and the eight bundles' vessels
        {true, false, 8, 1, 8},
    };
    for (const Case& c : cases) {
        const auto d = ptRecord(PtSectionPainter(c.dyed), QSize(140, 140));
        const bool dashed = std::any_of(d->records().begin(), d->records().end(), [](const PaintRecord& r) {
            return r.stroked() && !r.pen.dashPattern().isEmpty() && r.pen.style() != Qt::SolidLine;
        });
        const QString name = c.dyed ? QString::number(*c.dyed) : QStringLiteral("uncut");
        EXPECT_EQ(dashed, c.dashed) << name.toStdString();
        EXPECT_EQ(ptFillsOf(*d, kXylemRed).size(), c.red) << name.toStdString();
        EXPECT_EQ(ptFillsOf(*d, kPith).size(), c.cream) << name.toStdString();
        EXPECT_EQ(ptFillsOf(*d, kWedge).size(), c.wedges) << name.toStdString();
    }
}

// ---- The ringed branch (a 220 × 160 design) ----

// The trunk's widest half-width above the ring, less its half-width under the crown: how far the
// bark swells out, in design units.
double swellingDrawn(const RecordingDevice& d)
{
    const Records trunk = ptFillsOf(d, kTrunk);
    if (trunk.size() != 1)
        return -1;
    const QPolygonF outline = deviceOutline(*trunk[0]);
    const QRectF ring = ptFillsOf(d, kBareWood).empty() ? QRectF() : ptFillsOf(d, kBareWood)[0]->deviceBounds();
    const double top = trunk[0]->deviceBounds().top();
    // Without a ring, the height where the ring would be cut.
    const double ringTop = ring.isNull() ? -3.1 + 0.56 * 170 : ring.top();
    const double centre = trunk[0]->deviceBounds().center().x();
    double widest = 0, underCrown = 0;
    for (const QPointF& p : outline) {
        if (p.y() > ringTop + 1e-6)
            continue;
        widest = std::max(widest, std::abs(p.x() - centre));
        if (std::abs(p.y() - top) < 1e-6)
            underCrown = std::max(underCrown, std::abs(p.x() - centre));
    }
    return widest - underCrown;
}

// The fruits grow over the weeks, more on a ringed branch; a ringed trunk swells above its ring
// by up to 8 units in six weeks.
TEST(PtPathDrawings, TheFruitsAndTheSwellingGrowOverTheWeeks)
{
    struct Case {
        bool ringed;
        int weeks;
        double fruit, bulge;
    };
    const Case cases[] = {
        {false, 0, 7.8, 0}, {true, 0, 7.8, 0}, {true, 3, 8.9, 4}, {true, 6, 10, 8}, {false, 6, 9, 0},
    };
    for (const Case& c : cases) {
        const PtRingPainter painter(PtRing{c.ringed, c.weeks}, 0);
        EXPECT_NEAR(painter.fruitRadius(), c.fruit, 1e-9) << c.ringed << " week " << c.weeks;
        EXPECT_NEAR(painter.bulge() * 0.56, c.bulge, 1e-9) << c.ringed << " week " << c.weeks;
        const auto d = ptRecord(painter, QSize(220, 160));
        const Records fruits = ptFillsOf(*d, kFruit);
        ASSERT_EQ(fruits.size(), 2u);
        for (const PaintRecord* f : fruits) {
            EXPECT_NEAR(f->deviceBounds().width() / 2, c.fruit, 1e-6) << c.ringed << " week " << c.weeks;
            EXPECT_NEAR(f->deviceBounds().height() / 2, c.fruit, 1e-6);
        }
        EXPECT_EQ(ptFillsOf(*d, kBareWood).size(), c.ringed ? 1u : 0u);
        // The drawn curve peaks a little inside the bulge it is drawn to.
        const double swelling = swellingDrawn(*d);
        EXPECT_GE(swelling, 0.9 * c.bulge) << c.ringed << " week " << c.weeks;
        EXPECT_LE(swelling, c.bulge + 2) << c.ringed << " week " << c.weeks;
    }
}

// The crown is one green mass of overlapping rounds: where two rounds overlap it is green too,
// not a gap showing the white behind it.
TEST(PtPathDrawings, TheCrownIsWholeWhereItsRoundsOverlap)
{
    // In the branch's own units, placed at (−38.4, −3.1) at 0.56 of its size.
    const auto onDevice = [](QPointF p) { return QPointF(-38.4 + 0.56 * p.x(), -3.1 + 0.56 * p.y()); };
    const QPointF overlaps[] = {{188, 87}, {263, 47}, {245.5, 65}, {331, 64}, {293.5, 91}};
    const QPointF inOneRound[] = {{150, 70}, {226, 20}, {370, 80}};
    for (const bool ringed : {false, true}) {
        const auto d = ptRecord(PtRingPainter(PtRing{ringed, 6}, 0), QSize(220, 160));
        const Records crown = ptFillsOf(*d, kCrown);
        ASSERT_FALSE(crown.empty());
        const auto green = [&](QPointF p) {
            return std::any_of(crown.begin(), crown.end(), [&](const PaintRecord* r) {
                return r->transform.map(r->path).contains(onDevice(p));
            });
        };
        for (const QPointF p : overlaps)
            EXPECT_TRUE(green(p)) << "a gap in the crown at " << p.x() << ", " << p.y();
        for (const QPointF p : inOneRound)
            EXPECT_TRUE(green(p)) << p.x() << ", " << p.y();
    }
}

// ---- Against the school account ----
//
// The transport chapter of a secondary biology text (e.g. Campbell Biology, "Resource acquisition
// and transport in vascular plants", and the dicot stem in its chapter on plant structure):
// water and what it carries rise in the xylem, pulled up by transpiration from the leaves, so a
// shoot with leaves draws a dye up faster than one without and wind, which speeds transpiration,
// faster still; without leaves there is nothing for the wind to act on. In a dicot stem the
// bundles stand in a ring, each with its xylem toward the pith and its phloem outside it. Ringing
// (Malpighi's experiment as such texts retell it) takes away the bark and with it the phloem:
// sugar from the leaves piles up above the ring, which swells, and the fruits above it grow
// larger; the roots below get no sugar and starve, while the xylem, left whole, still brings the
// leaves their water and they stay green.
// The lab's figures: dye fronts of 5, 3 and 0.5 cm an hour (leaves and fan, leaves, no leaves).

TEST(PtPathScience, TheXylemCarriesTheDyeUpFasterWithLeavesAndWind)
{
    struct Case {
        bool leafy, fan;
        double cmPerHour;
    };
    const Case cases[] = {{true, true, 5}, {true, false, 3}, {false, true, 0.5}, {false, false, 0.5}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ptDyeHeight(c.fan, c.leafy, 1), c.cmPerHour) << c.leafy << c.fan;
    // Over the four hours the lab waits: leaves and wind ahead of leaves alone, leaves ahead of none,
    // and the fan alone changes nothing.
    const auto height = [](bool leafy, bool fan, double h) { return ptDyeHeight(fan, leafy, h); };
    for (double h = 0.5; h <= kPtStalkHours; h += 0.5) {
        EXPECT_GT(height(true, true, h), height(true, false, h)) << h;
        EXPECT_GT(height(true, false, h), height(false, false, h)) << h;
        EXPECT_EQ(height(false, true, h), height(false, false, h)) << h;
        EXPECT_GT(height(false, false, h), 0) << "the dye still creeps up a leafless stalk";
    }
    // The red runs only in the xylem: the three lines inside the stalk and, cut across, the vessels
    // of the bundles, never their phloem.
    const auto stage = ptRecord(PtDyePainter(true, false, 9, 6, 0), QSize(130, 150));
    for (const PaintRecord* r : ptStrokesOf(*stage, kXylemRed))
        EXPECT_LT(r->deviceBounds().width(), 1e-6) << "a vertical xylem line";
    const auto section = ptRecord(PtSectionPainter(true), QSize(140, 140));
    const Records wedges = ptFillsOf(*section, kWedge);
    for (const PaintRecord* v : ptFillsOf(*section, kXylemRed)) {
        const QPointF at = deviceCentre(*v);
        EXPECT_TRUE(std::any_of(wedges.begin(), wedges.end(), [&](const PaintRecord* w) {
            return w->transform.map(w->path).contains(at);
        })) << "a red vessel outside every xylem wedge at " << at.x() << ", " << at.y();
    }
    for (const PaintRecord* cap : ptFillsOf(*section, kCap))
        for (const PaintRecord* v : ptFillsOf(*section, kXylemRed))
            EXPECT_FALSE(cap->transform.map(cap->path).contains(deviceCentre(*v))) << "dye in the phloem";
}

TEST(PtPathScience, EachBundleHasItsXylemTowardThePithAndItsPhloemOutside)
{
    const auto d = ptRecord(PtSectionPainter(false), QSize(140, 140));
    const QPointF centre(70, 70);
    const Records wedges = ptFillsOf(*d, kWedge), caps = ptFillsOf(*d, kCap);
    ASSERT_EQ(wedges.size(), 8u);
    ASSERT_EQ(caps.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        const auto [wedgeNear, wedgeFar] = reach(*wedges[i], centre);
        const auto [capNear, capFar] = reach(*caps[i], centre);
        EXPECT_LT(wedgeFar, capNear + 1e-6) << "bundle " << i << ": the phloem lies outside the xylem";
        EXPECT_LT(wedgeNear, capNear) << i;
        // The two of one bundle face the same way from the centre.
        const QPointF a = deviceCentre(*wedges[i]) - centre, b = deviceCentre(*caps[i]) - centre;
        EXPECT_GT(a.x() * b.x() + a.y() * b.y(), 0.95 * std::hypot(a.x(), a.y()) * std::hypot(b.x(), b.y())) << i;
    }
    // Eight bundles in a ring, 45° apart.
    std::vector<double> angles;
    for (const PaintRecord* w : wedges) {
        const QPointF a = deviceCentre(*w) - centre;
        angles.push_back(std::atan2(a.y(), a.x()) * 180 / M_PI);
    }
    std::sort(angles.begin(), angles.end());
    for (std::size_t i = 1; i < angles.size(); ++i)
        EXPECT_NEAR(angles[i] - angles[i - 1], 45, 0.5) << i;
}

TEST(PtPathScience, RingingSwellsTheBarkAboveStarvesTheRootsAndKeepsTheLeavesGreen)
{
    for (int w = 1; w <= kPtRingWeeks; ++w) {
        const PtRing ringed{true, w}, whole{false, w}, before{true, w - 1};
        EXPECT_GT(ringed.swelling(), before.swelling()) << w;
        EXPECT_EQ(whole.swelling(), 0) << w;
        EXPECT_GT(ringed.fruit(), whole.fruit()) << "the fruit above the ring gets the sugar, week " << w;
        EXPECT_LT(ringed.rootStore(), before.rootStore()) << "the roots draw on their store, week " << w;
        EXPECT_EQ(whole.rootStore(), 1) << w;
        EXPECT_EQ(ringed.belowGrowth(), 0) << "the trunk below the ring stops thickening, week " << w;
        EXPECT_GT(whole.belowGrowth(), 0) << w;
        const auto notes = ringed.observations();
        EXPECT_NE(std::find(notes.begin(), notes.end(), PtRingNote::leavesStayGreen), notes.end()) << w;
    }

    // Drawn: the fruits hang above the ring, the crown keeps its green, water dots rise through the
    // ring while the sugar dots stop above it; on a whole branch the sugar runs on to the roots.
    const auto belowRing = [](const RecordingDevice& d, QRgb colour, double ringTop) {
        int n = 0;
        for (const PaintRecord* r : ptFillsOf(d, colour))
            n += deviceCentre(*r).y() > ringTop;
        return n;
    };
    const double ringTop = -3.1 + 0.56 * 170;
    int sugarBelowRinged = 0, sugarBelowWhole = 0, waterBelow = 0, waterAbove = 0;
    for (double t = 0; t < 1; t += 0.1) {
        const auto ringed = ptRecord(PtRingPainter(PtRing{true, 6}, t), QSize(220, 160));
        const auto whole = ptRecord(PtRingPainter(PtRing{false, 6}, t), QSize(220, 160));
        ASSERT_FALSE(ptFillsOf(*ringed, kBareWood).empty());
        EXPECT_NEAR(ptFillsOf(*ringed, kBareWood)[0]->deviceBounds().top(), ringTop, 1e-6);
        for (const PaintRecord* f : ptFillsOf(*ringed, kFruit))
            EXPECT_LT(f->deviceBounds().bottom(), ringTop) << "a fruit below the ring";
        EXPECT_FALSE(ptFillsOf(*ringed, kCrown).empty()) << "the leaves stay green";
        EXPECT_EQ(ptFillsOf(*ringed, kCrown).size(), ptFillsOf(*whole, kCrown).size());
        sugarBelowRinged += belowRing(*ringed, kSugar, ringTop);
        sugarBelowWhole += belowRing(*whole, kSugar, ringTop);
        waterBelow += belowRing(*ringed, kWater, ringTop);
        waterAbove += int(ptFillsOf(*ringed, kWater).size()) - belowRing(*ringed, kWater, ringTop);
    }
    EXPECT_EQ(sugarBelowRinged, 0) << "no sugar passes the ring";
    EXPECT_GT(sugarBelowWhole, 0);
    EXPECT_GT(waterBelow, 0);
    EXPECT_GT(waterAbove, 0);
}

}  // namespace
}  // namespace zirvel::plant
