#include "app/features/simulators/sims/group_lab/view/group_lab_preview.h"

#include "app/features/simulators/sims/group_lab/model/group_lab_model.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::gl;
namespace ui = platform::ui;

namespace {

constexpr GlGroup kGroups[] = {GlGroup::g1a, GlGroup::g2a, GlGroup::g7a, GlGroup::g8a};

std::unique_ptr<ui::RecordingDevice> painted(GlGroup group, QSizeF size)
{
    auto device = std::make_unique<ui::RecordingDevice>(size.toSize());
    QPainter painter(device.get());
    GroupLabPreviewPainter(group).paint(painter, size);
    return device;
}

bool hasFill(const ui::RecordingDevice& device, quint32 rgb)
{
    for (const ui::PaintRecord& r : device.records())
        if (r.brush.style() == Qt::SolidPattern && (r.brush.color().rgb() & 0xFFFFFF) == (rgb & 0xFFFFFF)) return true;
    return false;
}

// The picture keeps its 200 × 140 shape, as large as the card allows, in the card's middle.
TEST(GroupLabPreview, FitsItsPictureCentredAtTheLargestScale)
{
    struct Case {
        QSizeF card;
        double k, dx, dy;
    } cases[] = {{{200, 140}, 1, 0, 0}, {{600, 140}, 1, 200, 0}, {{400, 400}, 2, 0, 60}, {{100, 140}, 0.5, 0, 35}};
    for (const GlGroup group : kGroups)
        for (const Case& c : cases) {
            const auto device = painted(group, c.card);
            ASSERT_FALSE(device->records().empty()) << int(group);
            QRectF drawn;
            for (const ui::PaintRecord& r : device->records()) drawn |= r.deviceBounds();
            // Glows may spread a little past the design space; nothing reaches far beyond it.
            const QRectF box(c.dx, c.dy, 200 * c.k, 140 * c.k);
            const QRectF room = box.adjusted(-8 * c.k, -8 * c.k, 8 * c.k, 8 * c.k);
            EXPECT_TRUE(room.contains(drawn)) << int(group) << " " << c.card.width() << "×" << c.card.height();
            EXPECT_GT(drawn.width(), 0.75 * box.width()) << int(group);
            EXPECT_NEAR(drawn.center().x(), box.center().x(), 12 * c.k) << int(group) << " " << c.card.width();
        }
    EXPECT_TRUE(painted(GlGroup::g1a, {0, 140})->records().empty());
}

TEST(GroupLabPreview, EachGroupShowsItsOwnScene)
{
    // Chlorine water has freed bromine and iodine in the second and third tubes.
    const auto tubes = painted(GlGroup::g7a, {200, 140});
    EXPECT_TRUE(hasFill(*tubes, glHalogenWater("Br2")->look.argb));
    EXPECT_TRUE(hasFill(*tubes, glHalogenWater("I2")->look.argb));
    // Calcium and neon glow over a dark panel; the water and tubes scenes have none.
    for (const auto& [group, dark] : {std::pair{GlGroup::g1a, false}, std::pair{GlGroup::g2a, true},
                                      std::pair{GlGroup::g7a, false}, std::pair{GlGroup::g8a, true}})
        EXPECT_EQ(hasFill(*painted(group, {200, 140}), 0xFF2B2A33), dark) << int(group);
    // The neon column is brightest just above its middle, in neon's own colour at its ends.
    bool column = false;
    const auto neon = painted(GlGroup::g8a, {200, 140});
    for (const ui::PaintRecord& r : neon->records())
        if (r.brush.style() == Qt::LinearGradientPattern) {
            const QGradientStops stops = r.brush.gradient()->stops();
            column = column
                     || (stops.size() == 3 && stops.front().second == glGlow("Ne")->color()
                         && stops[1].first == 0.45 && stops.back().second == glGlow("Ne")->color());
        }
    EXPECT_TRUE(column);
}

TEST(GroupLabPreview, RepaintsOnlyForAnotherGroup)
{
    const GroupLabPreviewPainter alkali(GlGroup::g1a);
    EXPECT_FALSE(GroupLabPreviewPainter(GlGroup::g1a).shouldRepaint(alkali));
    EXPECT_TRUE(GroupLabPreviewPainter(GlGroup::g8a).shouldRepaint(alkali));
    GroupLabPreview card(GlGroup::g7a);
    EXPECT_EQ(card.objectName(), "group-lab-preview");
}

}  // namespace
