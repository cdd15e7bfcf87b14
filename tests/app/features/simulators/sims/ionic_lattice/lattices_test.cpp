#include "app/features/simulators/sims/ionic_lattice/model/lattices.h"
#include "app/features/simulators/sims/ionic_lattice/view/crystal_painter.h"
#include "platform/ui/paint/recording_device.h"
#include "support/test_env.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <tuple>

using namespace zirvel::lat;
namespace ui = platform::ui;

namespace {

using Kind = LatticeMark::Kind;
constexpr double kTurn = 2 * std::numbers::pi;

const LatticeMode kModes[] = {
    LatticeMode::dryIce,   LatticeMode::ice,       LatticeMode::iodine,    LatticeMode::diamond,
    LatticeMode::graphite, LatticeMode::fullerene, LatticeMode::nacl,      LatticeMode::copper,
    LatticeMode::hexPack,  LatticeMode::bodyCubic, LatticeMode::faceCubic,
};

const LatticeMode kPickerOrder[] = {
    LatticeMode::dryIce,  LatticeMode::ice,       LatticeMode::iodine,    LatticeMode::fullerene,
    LatticeMode::diamond, LatticeMode::graphite,  LatticeMode::nacl,      LatticeMode::copper,
    LatticeMode::hexPack, LatticeMode::bodyCubic, LatticeMode::faceCubic,
};

std::vector<const LatticeMark*> balls(const std::vector<LatticeMark>& marks)
{
    std::vector<const LatticeMark*> out;
    for (const auto& m : marks)
        if (m.kind == Kind::ball)
            out.push_back(&m);
    return out;
}

// A drawing as a sorted list of what it shows, to compare two moments whose atoms may have
// traded places (a ring turned by half a turn).
std::vector<std::tuple<int, long, long, long, long, long>>
shape(const std::vector<LatticeMark>& marks)
{
    auto q = [](double v) { return std::lround(v * 1000); };
    std::vector<std::tuple<int, long, long, long, long, long>> out;
    for (const auto& m : marks)
        out.emplace_back(int(m.kind), q(m.a.x()), q(m.a.y()), q(m.b.x()), q(m.b.y()), q(m.radius));
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<ui::PaintRecord> record(LatticeMode mode, QSize size, double value,
                                    const std::vector<QPointF>& electrons)
{
    ui::RecordingDevice device(size);
    {
        QPainter p(&device);
        CrystalPainter(mode, value, electrons).paint(p, QSizeF(size));
    }
    return device.records();
}

}  // namespace

TEST(Lattices, ElevenInFourFamiliesWithTheMetalsLast)
{
    const auto& table = lattices();
    ASSERT_EQ(table.size(), 11u);
    std::vector<int> groupStarts;
    for (size_t i = 0; i < table.size(); ++i) {
        if (i == 0 || table[i].family != table[i - 1].family)
            groupStarts.push_back(int(i));
        EXPECT_EQ(table[i].mode, kPickerOrder[i]) << i;
        EXPECT_EQ(latticeIsMetallic(table[i].mode), i >= 7) << i;
        EXPECT_FALSE(table[i].name.isEmpty() || table[i].fact.isEmpty() || table[i].note.isEmpty());
    }
    EXPECT_EQ(groupStarts, (std::vector<int>{0, 4, 6, 7}));
    EXPECT_EQ(table[0].fact, QString::fromUtf8("🌡 Т сублимац = \u221278°C"));
    EXPECT_TRUE(table[5].fact.startsWith(QString::fromUtf8("\u270F\uFE0F")));
}

TEST(Lattices, TheUnitIsTheShorterSideButAtMostOverHalfTheWidth)
{
    const struct {
        QSizeF size;
        double unit;
    } cases[] = {
        {{400, 300}, 220},   // 0.55 W below the height
        {{1000, 300}, 300},  // a wide stage: the height
        {{300, 400}, 165},   // a tall stage: 0.55 W
        {{0, 300}, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(latticeUnit(c.size), c.unit) << c.size.width() << "x" << c.size.height();
}

TEST(Lattices, EveryDrawingComesBackToItselfWhenTheLoopWraps)
{
    for (LatticeMode mode : kModes)
        for (const QSizeF size : {QSizeF(640, 400), QSizeF(300, 520)}) {
            const auto start = latticeMarks(mode, size, 0);
            ASSERT_FALSE(start.empty());
            EXPECT_EQ(shape(start), shape(latticeMarks(mode, size, kTurn))) << int(mode);
            // ...and it does move in between.
            EXPECT_NE(shape(start), shape(latticeMarks(mode, size, 1.0))) << int(mode);
        }
}

TEST(Lattices, AtomCountsOfEachStructure)
{
    const struct {
        LatticeMode mode;
        int balls;
        int lines;
        int weak;
    } cases[] = {
        {LatticeMode::dryIce, 36, 12, 17},  // 12 CO₂; links 3 × 3 across + 2 × 4 down
        {LatticeMode::ice, 36, 24, 17},
        {LatticeMode::iodine, 12, 6, 7},      // 6 I₂; 2 × 2 across + 3 down
        {LatticeMode::diamond, 24, 33, 0},    // each of three rows bonds 11 times downwards
        {LatticeMode::graphite, 48, 54, 6},   // per layer 7 + 7 along, 4 across
        {LatticeMode::fullerene, 20, 36, 0},  // 12 + 8 edges, 16 spokes
        {LatticeMode::nacl, 24, 38, 0},       // 4 × 5 + 3 × 6 grid lines
        {LatticeMode::copper, 15, 0, 0},
        {LatticeMode::bodyCubic, 23, 8, 0},  // 8 centres + 15 corners
        {LatticeMode::faceCubic, 37, 8, 0},  // 12 + 10 faces + 15 corners
    };
    for (const auto& c : cases) {
        const auto marks = latticeMarks(c.mode, QSizeF(640, 400), 0.3);
        EXPECT_EQ(
            std::count_if(marks.begin(), marks.end(), [](auto& m) { return m.kind == Kind::ball; }),
            c.balls)
            << int(c.mode);
        EXPECT_EQ(
            std::count_if(marks.begin(), marks.end(), [](auto& m) { return m.kind == Kind::line; }),
            c.lines)
            << int(c.mode);
        EXPECT_EQ(std::count_if(marks.begin(), marks.end(),
                                [](auto& m) { return m.kind == Kind::dashed; }),
                  c.weak)
            << int(c.mode);
    }
}

TEST(Lattices, SaltAlternatesFromSodiumAndSizesItsIonsByTheSmallerCell)
{
    const struct {
        QSizeF size;
        double cell;
    } cases[] = {{{700, 300}, 60}, {{420, 600}, 60}};  // H / 5 then W / 7
    for (const auto& c : cases) {
        const auto marks = latticeMarks(LatticeMode::nacl, c.size, 0.7);
        const auto ions = balls(marks);
        ASSERT_EQ(ions.size(), 24u);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 6; ++j) {
                const auto* ion = ions[size_t(6 * i + j)];
                const bool sodium = (i + j) % 2 == 0;
                EXPECT_EQ(ion->colour, sodium ? 0xFF9775FAu : 0xFF69DB7Cu);
                EXPECT_EQ(ion->label, sodium ? QStringLiteral("+") : QStringLiteral("\u2212"));
                EXPECT_DOUBLE_EQ(ion->radius, 0.42 * c.cell);
                // Each wobbles about its node of the stretched grid.
                const QPointF node((j + 1) * c.size.width() / 7, (i + 1) * c.size.height() / 5);
                EXPECT_LE(std::hypot(ion->a.x() - node.x(), ion->a.y() - node.y()),
                          0.035 * c.cell * std::sqrt(2.0) + 1e-9);
            }
    }
}

TEST(Lattices, CloseHexPackingKeepsThreeAtomsARowOnANarrowStage)
{
    const struct {
        QSizeF size;
        int perRow;
    } cases[] = {
        {{640, 400}, 6},  // ⌊0.86 × 640 ÷ (2.06 × 42)⌋
        {{100, 400}, 3},  // would be 1
    };
    for (const auto& c : cases) {
        const auto marks = latticeMarks(LatticeMode::hexPack, c.size, 0);
        const auto atoms = balls(marks);
        EXPECT_EQ(int(atoms.size()), 4 * c.perRow) << c.size.width();
        EXPECT_DOUBLE_EQ(atoms.front()->radius, 0.105 * c.size.height());
    }
}

TEST(Lattices, WeakLinksAreFivePixelDashesFourApartCutAtTheirEnd)
{
    using Dash = std::pair<double, double>;
    const struct {
        double length;
        std::vector<Dash> dashes;
    } cases[] = {
        {0, {}},
        {0.005, {}},
        {3, {{0, 3}}},
        {12, {{0, 5}, {9, 12}}},
        {18, {{0, 5}, {9, 14}}},
        {20, {{0, 5}, {9, 14}, {18, 20}}},
    };
    const QPointF a(10, 20), unit(0.6, 0.8);
    for (const auto& c : cases) {
        const auto dashes = latticeDashes(a, a + unit * c.length);
        ASSERT_EQ(dashes.size(), c.dashes.size()) << c.length;
        for (size_t i = 0; i < dashes.size(); ++i) {
            const QPointF from = a + unit * c.dashes[i].first, to = a + unit * c.dashes[i].second;
            EXPECT_NEAR(dashes[i].first.x(), from.x(), 1e-9);
            EXPECT_NEAR(dashes[i].first.y(), from.y(), 1e-9);
            EXPECT_NEAR(dashes[i].second.x(), to.x(), 1e-9);
            EXPECT_NEAR(dashes[i].second.y(), to.y(), 1e-9);
        }
    }
}

TEST(CrystalPainter, OnlyTheMetalsShowTheElectronSeaAndItsTint)
{
    test_support::TestEnv env;
    const std::vector<QPointF> electrons(24, QPointF(0.5, 0.5));
    const QSize size(640, 400);
    const double electronRadius = 0.017 * 352;
    for (LatticeMode mode : kModes) {
        const auto records = record(mode, size, 0.25, electrons);
        ASSERT_FALSE(records.empty());
        const auto& card = records.front();
        EXPECT_EQ(card.bounds(), QRectF(2, 2, 636, 396));
        const bool metallic = latticeIsMetallic(mode);
        // White at half, with 7 % blue over it for a metal.
        EXPECT_NEAR(card.fillColor().alphaF(), metallic ? 0.535 : 0.5, 0.005) << int(mode);
        EXPECT_EQ(card.fillColor().blue() > card.fillColor().red(), metallic) << int(mode);
        int seen = 0;
        for (const auto& r : records)
            if (r.kind == ui::PaintRecord::Kind::Ellipse
                && std::abs(r.rect.width() / 2 - electronRadius) < 1e-6
                && r.rect.center() == QPointF(320, 200)) {
                ++seen;
                EXPECT_EQ(r.fillColor().rgb(), QColor::fromRgba(kLatticeElectronBlue).rgb());
            }
        EXPECT_EQ(seen, metallic ? 24 : 0) << int(mode);
    }
}

TEST(CrystalPainter, NothingIsDrawnPastTheCardUnclippedAndTheLoopEndDrawsItsStart)
{
    test_support::TestEnv env;
    std::vector<QPointF> electrons;
    for (int i = 0; i < 24; ++i)
        electrons.emplace_back((i % 6 + 0.5) / 6.0, (i / 6 + 0.5) / 4.0);
    for (LatticeMode mode : kModes)
        for (const QSize size : {QSize(640, 400), QSize(120, 400), QSize(900, 260)}) {
            const auto records = record(mode, size, 0.6, electrons);
            QPainterPath card;
            card.addRoundedRect(QRectF(QPointF(), QSizeF(size)).adjusted(2, 2, -2, -2), 18, 18);
            for (size_t k = 1; k < records.size(); ++k) {
                const auto& r = records[k];
                if (r.clipped || r.kind == ui::PaintRecord::Kind::Text)
                    continue;
                const double grow = r.stroked() ? r.pen.widthF() / 2 : 0;
                const QRectF box = r.bounds().adjusted(-grow, -grow, grow, grow);
                EXPECT_TRUE(card.contains(box))
                    << int(mode) << " " << size.width() << "x" << size.height() << " "
                    << r.describe().toStdString();
            }
            // Hexagonal packing on the narrow stage runs past the card and is cut by it.
            if (mode == LatticeMode::hexPack && size.width() == 120)
                EXPECT_TRUE(
                    std::any_of(records.begin(), records.end(), [](auto& r) { return r.clipped; }));

            const auto start = record(mode, size, 0, electrons);
            const auto end = record(mode, size, 1, electrons);
            ASSERT_EQ(start.size(), end.size());
            if (mode == LatticeMode::fullerene)
                continue;  // its rings turn by half a turn onto themselves (the model test)
            for (size_t k = 0; k < start.size(); ++k)
                EXPECT_LT((start[k].bounds().center() - end[k].bounds().center()).manhattanLength(),
                          1e-6)
                    << int(mode) << " record " << k;
        }
}

TEST(CrystalPainter, LabelsSitOnTheirBallsInTheirOwnColour)
{
    test_support::TestEnv env;
    const QSize size(700, 400);
    for (LatticeMode mode : {LatticeMode::nacl, LatticeMode::dryIce, LatticeMode::bodyCubic}) {
        ui::RecordingDevice device(size);
        {
            QPainter p(&device);
            CrystalPainter(mode, 0.4, {}).paint(p, QSizeF(size));
        }
        const auto marks = latticeMarks(mode, QSizeF(size), 2 * std::numbers::pi * 0.4);
        std::vector<const LatticeMark*> labelled;
        for (const auto& m : marks)
            if (m.kind == Kind::ball && !m.label.isEmpty())
                labelled.push_back(&m);
        const auto texts = device.ofKind(ui::PaintRecord::Kind::Text);
        ASSERT_EQ(texts.size(), labelled.size()) << int(mode);
        for (size_t k = 0; k < texts.size(); ++k) {
            EXPECT_EQ(texts[k]->text, labelled[k]->label);
            // The label's colour whole, whatever line was drawn before it.
            EXPECT_EQ(texts[k]->pen.color().rgba(),
                      QColor::fromRgba(labelled[k]->labelColour).rgba())
                << int(mode) << " " << k;
            EXPECT_NEAR(texts[k]->bounds().center().x(), labelled[k]->a.x(), 1.0)
                << int(mode) << " " << k;
        }
    }
}
