#include "app/features/simulators/sims/group_lab/view/group_lab_stage.h"

#include "app/features/simulators/sims/group_lab/model/group_lab_model.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::gl;
namespace ui = platform::ui;

namespace {

GlView viewOf(GlGroup group, GlExp exp, const QString& sym, double progress = 0)
{
    GlView v;
    v.group = group;
    v.exp = exp;
    v.sym = sym;
    v.running = progress > 0;
    v.progress = progress;
    return v;
}

std::unique_ptr<ui::RecordingDevice> painted(const GlView& view, QSizeF size, double phase = 0.3)
{
    auto device = std::make_unique<ui::RecordingDevice>(size.toSize());
    QPainter painter(device.get());
    GlStagePainter(view, phase).paint(painter, size);
    return device;
}

// Edges compared one by one: a level line has no height, and QRectF::contains refuses it.
bool within(const QRectF& outer, const QRectF& b)
{
    return b.left() >= outer.left() && b.right() <= outer.right() && b.top() >= outer.top()
           && b.bottom() <= outer.bottom();
}

// Every scene each group offers, running half way.
const std::vector<GlView>& everyScene()
{
    static const std::vector<GlView> views = [] {
        std::vector<GlView> v;
        v.push_back(viewOf(GlGroup::g1a, GlExp::water, "K", 0.5));
        v.push_back(viewOf(GlGroup::g2a, GlExp::burn, "Mg", 0.5));
        v.push_back(viewOf(GlGroup::g7a, GlExp::look, "I", 0.5));
        GlView salts = viewOf(GlGroup::g7a, GlExp::salts, "Cl", 0.5);
        salts.halogenWater = "Cl2";
        v.push_back(salts);
        v.push_back(viewOf(GlGroup::g7a, GlExp::metals, "Cl", 0.5));
        GlView glow = viewOf(GlGroup::g8a, GlExp::glow, "Ne", 0.5);
        glow.glowOn = true;
        v.push_back(glow);
        v.push_back(viewOf(GlGroup::g8a, GlExp::balloon, "He", 0.5));
        GlView react = viewOf(GlGroup::g8a, GlExp::react, "Ar", 0.5);
        react.tried = {"flame"};
        v.push_back(react);
        return v;
    }();
    return views;
}

// The 300 × 190 bench is scaled by min(W / 300, H / 190) and centred; benches run out to both
// side edges of a wide canvas, and nothing else leaves the canvas.
TEST(GlStage, FitsTheBenchCentredAndStretchesItsFloorToTheEdges)
{
    struct Case {
        QSizeF canvas;
        double k, ox, oy;
    } cases[] = {{{300, 190}, 1, 0, 0}, {{900, 190}, 1, 300, 0}, {{600, 600}, 2, 0, 110}, {{150, 190}, 0.5, 0, 47.5}};
    for (const GlView& view : everyScene())
        for (const Case& c : cases) {
            const auto device = painted(view, c.canvas);
            ASSERT_FALSE(device->records().empty()) << int(view.exp);
            // Glows and hazes may spill over the edge and are cut there; every solid shape fits.
            const QRectF canvas = QRectF(QPointF(0, 0), c.canvas).adjusted(-4, -4, 4, 4);
            for (const ui::PaintRecord& r : device->records())
                if (r.brush.style() != Qt::RadialGradientPattern && !r.clipped)
                    EXPECT_TRUE(within(canvas, r.deviceBounds()))
                        << int(view.exp) << " " << c.canvas.width() << "×" << c.canvas.height() << " "
                        << r.describe().toStdString();
            // The floor: a fill from the left edge to the right edge of the canvas.
            bool floor = false;
            for (const ui::PaintRecord& r : device->records()) {
                const QRectF b = r.deviceBounds();
                floor = floor || (b.left() <= 0.5 && b.right() >= c.canvas.width() - 0.5 && b.height() > 1);
            }
            EXPECT_TRUE(floor) << int(view.exp) << " " << c.canvas.width();
        }
    // On a wide canvas the apparatus stays in the middle: the burner's foot of the burn scene
    // spans design x 110…190, so at k = 1 with 300 to either side it lies at 410…490.
    const auto wide = painted(viewOf(GlGroup::g2a, GlExp::burn, "Ca"), {900, 190});
    bool foot = false;
    for (const ui::PaintRecord& r : wide->records()) {
        const QRectF b = r.deviceBounds();
        foot = foot || (std::abs(b.left() - 410) < 2 && std::abs(b.right() - 490) < 2 && std::abs(b.top() - 164) < 2);
    }
    EXPECT_TRUE(foot);
}

TEST(GlStage, DrawsNothingWithoutRoomOrWithoutAScene)
{
    for (const GlView& view : everyScene())
        for (const QSizeF size : {QSizeF(0, 0), QSizeF(0, 190), QSizeF(300, 0)})
            EXPECT_TRUE(painted(view, size)->records().empty()) << int(view.exp) << " " << size.width();
    // Looking at an element draws nothing but heated iodine; comparing draws nothing at all.
    struct Case {
        GlView view;
        bool drawn;
    } cases[] = {{viewOf(GlGroup::g7a, GlExp::look, "I", 0.4), true},
                 {viewOf(GlGroup::g7a, GlExp::look, "I"), false},  // iodine not yet heated
                 {viewOf(GlGroup::g7a, GlExp::look, "Br", 0.4), false},
                 {viewOf(GlGroup::g1a, GlExp::look, "Na", 0.4), false},
                 {viewOf(GlGroup::g8a, GlExp::look, "Ne", 0.4), false},
                 {viewOf(GlGroup::g1a, GlExp::compare, "Na", 0.4), false},
                 {viewOf(GlGroup::g7a, GlExp::compare, "I", 0.4), false}};
    for (const Case& c : cases)
        EXPECT_EQ(!painted(c.view, {300, 190})->records().empty(), c.drawn) << int(c.view.group) << " " << int(c.view.exp)
                                                                              << " " << c.view.sym.toStdString();
}

// Burning and the discharge tube are drawn in the dark look on a dark floor; the rest on the
// light bench.
TEST(GlStage, PicksTheDarkLookForBurningAndTheDischargeTube)
{
    for (const GlView& view : everyScene()) {
        const bool dark = view.exp == GlExp::burn || view.exp == GlExp::glow;
        EXPECT_EQ(glStageLook(view.exp).dark, dark) << int(view.exp);
        const auto device = painted(view, {300, 190});
        std::optional<quint32> floor;
        for (const ui::PaintRecord& r : device->records())
            if (!floor && r.kind == ui::PaintRecord::Kind::Rect && r.deviceBounds().width() >= 299)
                floor = r.fillColor().rgba();
        EXPECT_EQ(floor, dark ? 0xFF3A2E28 : 0xFFFAECD4) << int(view.exp);
    }
}

// A flame of height 1 or less is not drawn. The splint's flame in the inert jar shrinks from 20
// to nothing between 35 % and 60 % of the test: 1.2 high at 58.5 %, 0.8 at 59 %, 0 at 60 %.
TEST(GlStage, LeavesOutFlamesNoHigherThanOne)
{
    const auto at = [](double a) {
        GlView v = viewOf(GlGroup::g8a, GlExp::react, "Ar", a);
        v.tried = {"flame"};
        return painted(v, {300, 190})->records().size();
    };
    EXPECT_GT(at(0.585), at(0.59));
    EXPECT_EQ(at(0.59), at(0.6));
    // The same colour with and without a luminous core keeps two paint sets, each built once.
    EXPECT_NE(&glFlamePaints(0xFFFF9E2C, true), &glFlamePaints(0xFFFF9E2C, false));
    const int size = glFlameCacheSize();
    EXPECT_EQ(&glFlamePaints(0xFFFF9E2C, true), &glFlamePaints(0xFFFF9E2C, true));
    EXPECT_EQ(glFlameCacheSize(), size);
}

// A painter keeps nothing between frames: the same view and phase paint the same records.
TEST(GlStage, SameMomentPaintsTheSameFrame)
{
    for (const GlView& view : everyScene()) {
        const auto a = painted(view, {640, 400}, 0.42);
        const auto b = painted(view, {640, 400}, 0.42);
        ASSERT_EQ(a->records().size(), b->records().size()) << int(view.exp);
        for (size_t i = 0; i < a->records().size(); ++i)
            EXPECT_EQ(a->records()[i].deviceBounds(), b->records()[i].deviceBounds()) << int(view.exp) << " " << i;
    }
}


bool stroked(const ui::RecordingDevice& device, quint32 argb)
{
    for (const ui::PaintRecord& r : device.records())
        if (r.stroked() && r.strokeColor().rgba() == argb) return true;
    return false;
}

// The painted text, its runs joined (a run ends where the script changes: "шар — " and "Br₂").
bool says(const ui::RecordingDevice& device, const QString& text)
{
    QString all;
    for (const ui::PaintRecord& r : device.records())
        if (r.kind == ui::PaintRecord::Kind::Text) all += r.text;
    return all.contains(text);
}

// The tube glows in the gas's colour only while the current is on, and radon never does.
TEST(GlStage, DischargeTubeLightsAGlowingGasOnlyWhileTheCurrentIsOn)
{
    struct Case {
        const char* sym;
        bool on, lit;
        const char* caption;
    } cases[] = {{"Ne", true, true, "Ne — "},
                 {"Ne", false, false, "гүйдэлгүй үед хий өнгөгүй, харагдахгүй"},
                 {"Rn", true, false, "Радон — цацраг идэвхт"},
                 {"Rn", false, false, "Радон — цацраг идэвхт"}};
    for (const Case& c : cases) {
        GlView view = viewOf(GlGroup::g8a, GlExp::glow, c.sym);
        view.glowOn = c.on;
        const auto device = painted(view, {300, 190});
        bool column = false;
        for (const ui::PaintRecord& r : device->records()) {
            const QGradientStops stops = r.gradientStops();
            column = column || (r.brush.style() == Qt::LinearGradientPattern && stops.size() == 3
                                && stops[1].first == 0.45 && stops.front().second == glGlow("Ne")->color());
        }
        EXPECT_EQ(column, c.lit) << c.sym << " " << c.on;
        EXPECT_EQ(stroked(*device, 0xFFFFD166), c.lit) << c.sym << " " << c.on;  // live wires
        EXPECT_EQ(stroked(*device, 0xFFAEB6BE), !c.lit) << c.sym << " " << c.on;
        EXPECT_TRUE(says(*device, c.caption)) << c.sym << " " << c.on;
    }
}

// Without a halogen water the three salt tubes stand unlabelled but for their salts; chlorine
// water names itself at the top and, once a tube's turn is over, what it freed.
TEST(GlStage, SaltTubesNameTheirSaltsAndWhatWasFreed)
{
    const auto idle = painted(viewOf(GlGroup::g7a, GlExp::salts, "Cl"), {300, 190});
    for (const char* salt : {"KCl", "KBr", "KI"}) EXPECT_TRUE(says(*idle, salt)) << salt;
    EXPECT_FALSE(says(*idle, "("));
    EXPECT_FALSE(says(*idle, "урвалгүй"));
    GlView done = viewOf(GlGroup::g7a, GlExp::salts, "Cl", 0.99);
    done.halogenWater = "Cl2";
    const auto after = painted(done, {300, 190});
    EXPECT_TRUE(says(*after, "(Cl₂)"));
    EXPECT_TRUE(says(*after, "урвалгүй"));
    EXPECT_TRUE(says(*after, "шар — Br₂"));
    EXPECT_TRUE(says(*after, "бор шар — I₂"));
}

}  // namespace
