#include "app/features/simulators/sims/molecule_shapes/model/vsepr.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>

using namespace zirvel::ms;

namespace {

// The school names of the shapes, in the words the app shows.
const std::map<std::string, QString>& names()
{
    static const std::map<std::string, QString> m = {
        {"linear", QStringLiteral("Шугаман")},
        {"trigonal planar", QStringLiteral("Гурвалжин хавтгай")},
        {"tetrahedral", QStringLiteral("Тетраэдр")},
        {"trigonal bipyramidal", QStringLiteral("Гурвалжин бипирамид")},
        {"octahedral", QStringLiteral("Октаэдр")},
        {"bent", QStringLiteral("Хугарсан")},
        {"trigonal pyramidal", QStringLiteral("Гурвалжин пирамид")},
        {"seesaw", QStringLiteral("Дүүжин")},
        {"T-shaped", QStringLiteral("T-хэлбэр")},
        {"square pyramidal", QStringLiteral("Дөрвөлжин пирамид")},
        {"square planar", QStringLiteral("Дөрвөлжин хавтгай")},
    };
    return m;
}

// The numbers an angle text names ("≈90°/120°" gives 90 and 120); none for a dash.
std::vector<double> anglesIn(const QString& text)
{
    std::vector<double> out;
    static const QRegularExpression number(QStringLiteral("([0-9]+(?:\\.[0-9]+)?)°"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        out.push_back(it.next().captured(1).toDouble());
    return out;
}

void expectAngles(const std::vector<double>& got, std::vector<double> want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-9) << i;
}

}  // namespace

TEST(Vsepr, EveryKeyMatchesTheTextbookTable)
{
    // AXnEm from a school chemistry text: electron geometry, molecular shape and the ideal bond
    // angles (none with one bond); lone pairs squeeze 109.5° to about 107° and 104.5°.
    struct Case {
        int bonds, lones;
        const char* geometry;
        const char* shape;
        std::vector<double> angles;
    };
    const std::vector<Case> textbook = {
        {1, 0, "linear", "linear", {}},
        {1, 1, "linear", "linear", {}},
        {1, 2, "trigonal planar", "linear", {}},
        {1, 3, "tetrahedral", "linear", {}},
        {1, 4, "trigonal bipyramidal", "linear", {}},
        {1, 5, "octahedral", "linear", {}},
        {2, 0, "linear", "linear", {180}},
        {3, 0, "trigonal planar", "trigonal planar", {120}},
        {2, 1, "trigonal planar", "bent", {120}},
        {4, 0, "tetrahedral", "tetrahedral", {109.5}},
        {3, 1, "tetrahedral", "trigonal pyramidal", {107}},
        {2, 2, "tetrahedral", "bent", {104.5}},
        {5, 0, "trigonal bipyramidal", "trigonal bipyramidal", {90, 120}},
        {4, 1, "trigonal bipyramidal", "seesaw", {90, 120}},
        {3, 2, "trigonal bipyramidal", "T-shaped", {90}},
        {2, 3, "trigonal bipyramidal", "linear", {180}},
        {6, 0, "octahedral", "octahedral", {90}},
        {5, 1, "octahedral", "square pyramidal", {90}},
        {4, 2, "octahedral", "square planar", {90}},
        {3, 3, "octahedral", "T-shaped", {90}},
        {2, 4, "octahedral", "linear", {180}},
    };
    ASSERT_EQ(vseprKeys().size(), textbook.size());
    for (const Case& c : textbook) {
        SCOPED_TRACE(testing::Message() << c.bonds << "," << c.lones);
        const VseprShape s = vsepr(c.bonds, c.lones);
        EXPECT_EQ(s.electronGeometry, names().at(c.geometry));
        EXPECT_EQ(s.molecularShape, names().at(c.shape));
        const auto shown = anglesIn(s.bondAngle);
        ASSERT_EQ(shown.size(), c.angles.size()) << s.bondAngle.toStdString();
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_NEAR(shown[i], c.angles[i], 1.5);
        if (c.angles.empty())
            EXPECT_EQ(s.bondAngle, QStringLiteral("—"));
        // From two domains on, the electron geometry is that of the domain count alone.
        if (c.bonds + c.lones >= 2)
            EXPECT_EQ(s.electronGeometry, vseprByDomains(c.bonds + c.lones).electronGeometry);
    }
}

TEST(Vsepr, WithoutBondsOnlyTheElectronGeometryIsNamed)
{
    struct Case {
        int lones;
        QString geometry;
    };
    const Case cases[] = {
        {0, QStringLiteral("—")},        {1, QStringLiteral("—")},
        {2, QStringLiteral("Шугаман")},  {3, QStringLiteral("Гурвалжин хавтгай")},
        {4, QStringLiteral("Тетраэдр")}, {6, QStringLiteral("Октаэдр")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lones);
        const VseprShape s = vsepr(0, c.lones);
        EXPECT_EQ(s.electronGeometry, c.geometry);
        EXPECT_EQ(s.molecularShape, QStringLiteral("—"));
        EXPECT_EQ(s.bondAngle, QStringLiteral("—"));
    }
}

TEST(Vsepr, UpToThreeDomainsSpreadEvenlyInThePictureWithLonePairsOnTop)
{
    expectAngles(domainAngles(0, 0), {});
    expectAngles(domainAngles(2, 0), {-180, 0});
    expectAngles(domainAngles(3, 0), {-210, -90, 30});
    expectAngles(domainAngles(2, 1), {-330, -210, -90});
    expectAngles(domainAngles(0, 1), {-90});
    // Every count: evenly spaced, and the middle of the lone pairs (or of the bonds when there
    // are none) is straight up.
    for (int b = 0; b <= 3; ++b) {
        for (int l = 0; b + l <= 3; ++l) {
            const auto a = domainAngles(b, l);
            ASSERT_EQ(int(a.size()), b + l);
            for (double z : domainDepths(b, l))
                EXPECT_EQ(z, 0);
            for (std::size_t i = 1; i < a.size(); ++i)
                EXPECT_NEAR(a[i] - a[i - 1], 360.0 / double(a.size()), 1e-9);
            if (a.empty())
                continue;
            const std::size_t first = l > 0 ? std::size_t(b) : 0;
            const double mid = (a[first] + a.back()) / 2;
            EXPECT_NEAR(shortestTurn(mid, -90), 0, 1e-9) << b << "," << l;
        }
    }
}

namespace {

double degreesBetween(const Dir3& a, const Dir3& b)
{
    const double dot = a.x * b.x + a.y * b.y + a.z * b.z;
    return std::acos(std::clamp(dot, -1.0, 1.0)) * 180 / M_PI;
}

}  // namespace

// Four, five and six domains are drawn as a solid seen from a little above and turned: the
// directions are the solid's corners, the drawn angles are their projection, and the arc the
// diagram draws between the first two bonds opens close to the angle it is labelled with.
TEST(Vsepr, SolidShapesAreProjectionsOfTheirCorners)
{
    struct Case {
        int domains;
        std::map<int, int> pairAngles;  // whole degrees -> how many pairs
    };
    const Case solids[] = {
        {4, {{109, 6}}},
        {5, {{90, 6}, {120, 3}, {180, 1}}},
        {6, {{90, 12}, {180, 3}}},
    };
    for (const Case& solid : solids) {
        for (int b = 0; b <= solid.domains; ++b) {
            const int l = solid.domains - b;
            SCOPED_TRACE(testing::Message() << b << "," << l);
            const std::vector<Dir3> dirs = domainDirections(b, l);
            const std::vector<double> angles = domainAngles(b, l);
            const std::vector<double> depths = domainDepths(b, l);
            ASSERT_EQ(int(dirs.size()), solid.domains);
            ASSERT_EQ(angles.size(), dirs.size());
            ASSERT_EQ(depths.size(), dirs.size());
            std::map<int, int> pairs;
            for (std::size_t i = 0; i < dirs.size(); ++i) {
                const Dir3& d = dirs[i];
                EXPECT_NEAR(std::hypot(d.x, d.y, d.z), 1, 1e-9);
                EXPECT_NEAR(depths[i], d.z, 1e-12);
                EXPECT_NEAR(shortestTurn(angles[i], std::atan2(d.y, d.x) * 180 / M_PI), 0, 1e-9);
                // Nothing hides behind the central atom or points straight at the viewer.
                EXPECT_GT(std::hypot(d.x, d.y), 0.35) << i;
                for (std::size_t j = i + 1; j < dirs.size(); ++j)
                    ++pairs[int(degreesBetween(d, dirs[j]) + 1e-6)];
            }
            EXPECT_EQ(pairs, solid.pairAngles);
            if (b >= 2) {
                const double drawn = std::abs(shortestTurn(angles[0], angles[1]));
                EXPECT_NEAR(drawn, degreesBetween(dirs[0], dirs[1]), 5);
            }
            // Lone pairs of a tetrahedral shape sit above the centre.
            if (solid.domains == 4 && b > 0) {
                for (std::size_t i = std::size_t(b); i < dirs.size(); ++i)
                    EXPECT_LT(dirs[i].y, 0) << i;
            }
        }
    }
}

// Methane: the two bonds near the picture plane span 109.5° within a degree, one bond comes
// towards the viewer and one goes behind (a wedge and a dashed bond), and the bonds are not a cross of right angles.
TEST(Vsepr, MethaneIsDrawnAsATetrahedronNotACross)
{
    const std::vector<double> a = domainAngles(4, 0);
    const std::vector<double> z = domainDepths(4, 0);
    ASSERT_EQ(a.size(), 4u);
    EXPECT_NEAR(std::abs(shortestTurn(a[0], a[1])), 109.47, 1);
    EXPECT_NEAR(a[0], -90, 1e-9);  // the first bond straight up
    int front = 0, back = 0;
    for (double d : z) {
        front += d > 0.45;
        back += d < -0.45;
    }
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);
    int rightAngles = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = i + 1; j < a.size(); ++j)
            rightAngles += std::abs(std::abs(shortestTurn(a[i], a[j])) - 90) < 3;
    }
    EXPECT_LE(rightAngles, 1);
}

TEST(Vsepr, TurnsTakeTheShorterWay)
{
    struct Case {
        double from, to, turn;
    };
    const Case cases[] = {{0, 90, 90}, {0, 270, -90}, {-225, -315, -90}, {-45, -360, 45},
                          {10, 10, 0}, {0, 180, 180}, {0, -180, 180},    {720, 1, 1}};
    for (const Case& c : cases)
        EXPECT_NEAR(shortestTurn(c.from, c.to), c.turn, 1e-9) << c.from << " -> " << c.to;
}

TEST(MoleculeShapesState, CountsStayInsideSixDomains)
{
    MoleculeShapesState s;
    EXPECT_TRUE(s.setBonds(3));  // clamped to six
    EXPECT_EQ(s.bonds(), 6);
    EXPECT_EQ(s.angles().size(), 6u);
    EXPECT_FALSE(s.canAdd());
    EXPECT_FALSE(s.setLones(1));
    EXPECT_FALSE(s.setBonds(1));
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(s.setBonds(-1));
    EXPECT_FALSE(s.canRemoveBond());
    EXPECT_FALSE(s.setBonds(-1));
    EXPECT_FALSE(s.canRemoveLone());
    EXPECT_TRUE(s.angles().empty());
    EXPECT_TRUE(s.setLones(6));
    EXPECT_EQ(s.lones(), 6);
    EXPECT_EQ(s.angles().size(), 6u);
    s.setBondOrder(5);
    EXPECT_EQ(s.bondOrder(), 3);
}

TEST(MoleculeShapesState, ANewDomainIsPlacedAtOnceAndTheOthersGlide)
{
    MoleculeShapesState s;
    const auto before = s.angles();
    ASSERT_TRUE(s.setLones(1));
    const auto target = domainAngles(4, 1);
    ASSERT_EQ(s.angles().size(), 5u);
    EXPECT_DOUBLE_EQ(s.angles()[4], target[4]);
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(s.angles()[std::size_t(i)], before[std::size_t(i)]);
    EXPECT_EQ(s.bondAngles().size(), 4u);
    EXPECT_EQ(s.lonePairAngles(), std::vector<double>{target[4]});

    // The first frame moves every old domain the shorter way, by 9 × dt of its distance.
    const double dt = 1.0 / 60;
    ASSERT_TRUE(s.tick(dt));
    for (int i = 0; i < 4; ++i) {
        const auto k = std::size_t(i);
        const double turn = shortestTurn(before[k], target[k]);
        EXPECT_LE(std::abs(turn), 180);
        EXPECT_NEAR(s.angles()[k], before[k] + turn * 9 * dt, 1e-9);
    }
}

TEST(MoleculeShapesState, TheGlideEndsInPlaceAtAnyFrameRateAndThenStopsRepainting)
{
    for (double hz : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(hz);
        MoleculeShapesState s;
        ASSERT_TRUE(s.setLones(1));
        for (int i = 0; i < int(hz); ++i)
            s.tick(1.0 / hz);
        const auto target = domainAngles(4, 1);
        for (std::size_t i = 0; i < target.size(); ++i)
            EXPECT_LE(std::abs(shortestTurn(s.angles()[i], target[i])), 0.05);
        int frames = 0;
        while (s.tick(1.0 / hz) && frames < 1000)
            ++frames;
        EXPECT_FALSE(s.tick(1.0 / hz));
    }
    // A long frame counts as 0.05 s: 45 % of the way, never past the target.
    MoleculeShapesState s;
    s.setLones(1);
    const double from = s.angles()[0];
    const double turn = shortestTurn(from, domainAngles(4, 1)[0]);
    s.tick(2.0);
    EXPECT_NEAR(s.angles()[0], from + 0.45 * turn, 1e-9);
}

TEST(MoleculeShapesState, ResetPlacesFourSingleBondsAtOnce)
{
    MoleculeShapesState s;
    s.setBonds(-2);
    s.setLones(3);
    s.setBondOrder(2);
    s.setShowAngle(true);
    s.tick(0.01);
    s.reset();
    EXPECT_EQ(s.bonds(), 4);
    EXPECT_EQ(s.lones(), 0);
    EXPECT_EQ(s.bondOrder(), 1);
    EXPECT_FALSE(s.showAngle());
    EXPECT_EQ(s.angles(), domainAngles(4, 0));
    EXPECT_FALSE(s.tick(1.0 / 60));
}
