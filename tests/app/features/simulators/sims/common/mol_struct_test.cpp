#include "app/features/simulators/sims/common/model/mol_struct.h"
#include "app/features/simulators/sims/common/view/mol_struct_paint.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>

using namespace zirvel;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

const MolDef& entry(const char* formula)
{
    for (const MolDef& s : molDefs())
        if (s.formula == QString::fromUtf8(formula))
            return s;
    throw std::runtime_error(formula);
}

struct Drawing {
    std::vector<PaintRecord> records;
    QStringList texts;
    std::vector<QLineF> lines;
    std::vector<double> lineWidths;
};

Drawing draw(const MolDef& def, double scale, const MolStyle& style)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        paintMolStruct(&p, QPointF(300, 300), def, scale, style);
    }
    Drawing d{device.records(), device.texts(), {}, {}};
    for (const PaintRecord& r : d.records)
        if (r.kind == PaintRecord::Kind::Line) {
            d.lines.push_back(r.line);
            d.lineWidths.push_back(r.pen.widthF());
        }
    return d;
}

}  // namespace

TEST(MolStruct, CatalogueEntriesAreConsistent)
{
    ASSERT_EQ(molDefs().size(), 32u);
    for (const MolDef& s : molDefs()) {
        std::map<QString, int> tally;
        for (const MolAtom& a : s.atoms)
            ++tally[a.symbol];
        std::map<QString, int> counts(s.counts.begin(), s.counts.end());
        EXPECT_EQ(tally, counts) << s.formula.toStdString();
        for (const MolBond& b : s.bonds) {
            EXPECT_TRUE(b.a >= 0 && b.a < int(s.atoms.size()) && b.b >= 0
                        && b.b < int(s.atoms.size()))
                << s.formula.toStdString();
            EXPECT_TRUE(b.order >= 0 && b.order <= 3);
        }
        EXPECT_LT(s.angleAtom, int(s.atoms.size()));
        EXPECT_EQ(s.ionic(), std::any_of(s.bonds.begin(), s.bonds.end(),
                                         [](const MolBond& b) { return b.order == 0; }))
            << s.formula.toStdString();
    }
}

TEST(MolStruct, MatchByCountsInAnyOrderIgnoringZeros)
{
    const auto formulaOf = [](const MolDef* s) {
        return s ? s->formula.toStdString() : std::string("none");
    };
    EXPECT_EQ(molMatch({{"H", 2}, {"O", 1}}), &molDefs()[4]);
    EXPECT_EQ(molMatch({{"H", 2}, {"O", 1}, {"C", 0}}), &molDefs()[4]);
    EXPECT_EQ(molMatch({{"O", 1}, {"H", 2}}), &molDefs()[4]);
    EXPECT_EQ(formulaOf(molMatch({{"H", 2}, {"O", 2}})), "H₂O₂");
    EXPECT_EQ(molMatch({{"H", 2}, {"O", 2}}), &molDefs()[12]);
    EXPECT_EQ(molMatch({{"H", 1}}), nullptr);
    EXPECT_EQ(molMatch({}), nullptr);
    EXPECT_EQ(molMatch({{"H", 0}, {"O", -1}}), nullptr);
    EXPECT_EQ(formulaOf(molMatch({{"Ca", 1}, {"O", 2}, {"H", 2}})), "Ca(OH)₂");
}

TEST(MolStruct, AngleArcOnlyWithAVertexAndTwoBondedNeighbours)
{
    EXPECT_FALSE(molAngleArc(entry("CH₄"), {0, 0}, 50).has_value());
    EXPECT_FALSE(draw(entry("CH₄"), 50, {.showAngleArc = true}).texts.contains("109.5°"));

    const auto co2 = molAngleArc(entry("CO₂"), {100, 100}, 50);
    ASSERT_TRUE(co2.has_value());
    EXPECT_NEAR(std::abs(co2->sweep), std::numbers::pi, 1e-12);
    EXPECT_NEAR(co2->label.x(), 100, 1e-9);  // on the bisector, straight below the carbon
    EXPECT_GT(co2->label.y(), 100);
    EXPECT_NEAR(co2->radius, 0.9 * 50 / 2, 1e-9);
    EXPECT_TRUE(draw(entry("CO₂"), 50, {.showAngleArc = true}).texts.contains("180°"));

    const auto water = molAngleArc(entry("H₂O"), {0, 0}, 60);
    ASSERT_TRUE(water.has_value());
    EXPECT_GT(water->label.y(), water->vertex.y());  // the hydrogens hang below the oxygen
}

TEST(MolStruct, IonicBondsAreDashedAndIonsCarryBadges)
{
    const double scale = 60;
    const Drawing naoh = draw(entry("NaOH"), scale, {});
    int dashes = 0, solid = 0;
    for (double w : naoh.lineWidths) {
        if (std::abs(w - 0.07 * scale) < 1e-9)
            ++dashes;
        else if (std::abs(w - 0.09 * scale) < 1e-9)
            ++solid;
    }
    EXPECT_EQ(solid, 1);  // O–H
    EXPECT_EQ(dashes, int(molDashes({0, 0}, {0.9 * scale, 0}, scale).size()));
    EXPECT_GT(dashes, 1);
    EXPECT_EQ(molBadgeAtoms(entry("NaOH")), std::vector<int>({0, 1}));
    EXPECT_EQ(naoh.texts.count("＋"), 1);
    EXPECT_EQ(naoh.texts.count("−"), 1);
    EXPECT_EQ(molBadgeAtoms(entry("Ca(OH)₂")), std::vector<int>({0, 1, 2}));
    EXPECT_TRUE(molBadgeAtoms(entry("H₂O")).empty());

    // Dashes start 0.06·scale out and never pass the far atom.
    const auto d = molDashes({0, 0}, {100, 0}, 100);
    ASSERT_FALSE(d.empty());
    EXPECT_NEAR(d.front().x1(), 6, 1e-9);
    EXPECT_NEAR(d.front().x2(), 22, 1e-9);
    EXPECT_LE(d.back().x2(), 100 + 1e-9);
    EXPECT_TRUE(molDashes({5, 5}, {5, 5}, 100).empty());
}

TEST(MolStruct, SpaceFillingDrawsNoBondsButKeepsBadges)
{
    const Drawing salt = draw(entry("NaCl"), 60, {.showAngleArc = true, .spaceFilling = true});
    EXPECT_TRUE(salt.lines.empty());
    EXPECT_TRUE(salt.texts.contains("＋"));
    EXPECT_TRUE(salt.texts.contains("−"));
    EXPECT_DOUBLE_EQ(molAtomRadius("H", 60, true), 33);
    EXPECT_DOUBLE_EQ(molAtomRadius("Na", 60, true), 45);
    EXPECT_DOUBLE_EQ(molAtomRadius("H", 60, false), 18);
    EXPECT_DOUBLE_EQ(molAtomRadius("Na", 60, false), 24);
    EXPECT_FALSE(draw(entry("H₂O"), 60, {.showAngleArc = true, .spaceFilling = true})
                     .texts.contains("104.5°"));
    // Without labels the letters go, the arc's text stays.
    const Drawing bare = draw(entry("H₂O"), 60, {.labels = false, .showAngleArc = true});
    EXPECT_EQ(bare.texts, QStringList({"104.5°"}));
    // Double bonds are two parallel lines 0.16·scale apart.
    const Drawing o2 = draw(entry("O₂"), 50, {});
    ASSERT_EQ(o2.lines.size(), 2u);
    EXPECT_NEAR(std::abs(o2.lines[0].y1() - o2.lines[1].y1()), 8, 1e-9);
}

TEST(MolStruct, PainterScalesByStyleAndRepaintsOnAnySwitch)
{
    const MolDef* water = &molDefs()[4];
    const MolStructPainter ball(water, false, true, true), fill(water, true, true, true);
    EXPECT_DOUBLE_EQ(ball.scaleFor({340, 200}), 200 / 3.4);
    EXPECT_DOUBLE_EQ(fill.scaleFor({340, 200}), 200 / 4.0);
    EXPECT_FALSE(MolStructPainter(water, false, true, true).shouldRepaint(ball));
    EXPECT_TRUE(fill.shouldRepaint(ball));
    EXPECT_TRUE(MolStructPainter(water, false, false, true).shouldRepaint(ball));
    EXPECT_TRUE(MolStructPainter(water, false, true, false).shouldRepaint(ball));
    EXPECT_TRUE(MolStructPainter(&molDefs()[5], false, true, true).shouldRepaint(ball));
}
