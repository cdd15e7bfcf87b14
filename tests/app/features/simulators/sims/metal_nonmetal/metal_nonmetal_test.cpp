#include "app/features/simulators/sims/metal_nonmetal/model/materials.h"
#include "app/features/simulators/sims/metal_nonmetal/view/circuit_painter.h"
#include "app/features/simulators/sims/metal_nonmetal/view/metal_nonmetal_screen.h"
#include "app/features/simulators/sims/sim_screen_host.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::mnm;
namespace ui = platform::ui;

namespace {

struct Drawn {
    int rays = 0;
    bool glow = false;
    QColor bulb;
};

Drawn drawCircuit(const QString& emoji, bool lit, QSizeF size)
{
    ui::RecordingDevice device(size.toSize());
    {
        QPainter p(&device);
        CircuitPainter(emoji, lit).paint(p, size);
    }
    Drawn d;
    const CircuitGeometry g = circuitGeometry(size);
    for (const auto* line : device.ofKind(ui::PaintRecord::Kind::Line))
        if (line->strokeColor() == QColor::fromRgba(0xFFFFC300))
            ++d.rays;
    for (const auto* disc : device.ofKind(ui::PaintRecord::Kind::Ellipse)) {
        if (std::abs(disc->rect.width() - 2 * 1.9 * g.bulbRadius) < 1e-6)
            d.glow = true;
        if (std::abs(disc->rect.width() - 2 * g.bulbRadius) < 1e-6)
            d.bulb = disc->fillColor();
    }
    return d;
}

}  // namespace

TEST(MetalNonmetal, TheBulbLightsForTheMetalsOnly)
{
    const struct {
        const char* name;
        bool lit;
        const char* headline;
    } cases[] = {
        {"Төмөр", true, "💡 Асав! Төмөр — металл"},
        {"Зэс", true, "💡 Асав! Зэс — металл"},
        {"Алт", true, "💡 Асав! Алт — металл"},
        {"Мод", false, "Асахгүй. Мод — металл бус"},
        {"Резин", false, "Асахгүй. Резин — металл бус"},
        {"Хүхэр", false, "Асахгүй. Хүхэр — металл бус"},
    };
    SimScreenOf<MetalNonmetalSimulator> host;
    host.open({1280, 720});
    EXPECT_EQ(host.screen->selected(), 0);
    ASSERT_EQ(materials().size(), std::size(cases));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(materials()[size_t(i)].name, QString::fromUtf8(c.name));
        host.tap(QStringLiteral("mnm-material-%1").arg(i));
        ASSERT_EQ(host.screen->selected(), i);
        EXPECT_EQ(firstTextIn(host.find(QStringLiteral("mnm-headline"))),
                  QString::fromUtf8(c.headline));
        auto* stage = host.find<ui::PainterView>(QStringLiteral("mnm-stage"));
        ASSERT_TRUE(stage);
        const auto* painter = dynamic_cast<const CircuitPainter*>(stage->painter().get());
        ASSERT_TRUE(painter);
        const Drawn d = drawCircuit(materials()[size_t(i)].emoji, c.lit, stage->size());
        EXPECT_EQ(d.rays, c.lit ? 8 : 0) << c.name;
        EXPECT_EQ(d.glow, c.lit) << c.name;
        EXPECT_EQ(d.bulb, QColor::fromRgba(c.lit ? 0xFFFFD43B : 0xFFF1F3F5)) << c.name;
        EXPECT_TRUE(host.shown(QStringLiteral("mnm-sample")));
    }
    // A second tap on the chosen material changes nothing.
    auto* stage = host.find<ui::PainterView>(QStringLiteral("mnm-stage"));
    const auto before = stage->painter();
    const auto again = std::make_shared<CircuitPainter>(materials()[5].emoji, false);
    EXPECT_FALSE(again->shouldRepaint(*before));
    EXPECT_TRUE(
        std::make_shared<CircuitPainter>(materials()[5].emoji, true)->shouldRepaint(*before));
}

TEST(MetalNonmetal, TheBulbRisesPast260PixelsAndTheStageStopsAt560Wide)
{
    const struct {
        double h;
        double bulbY;
    } cases[] = {{200, 0.26 * 200}, {260, 0.26 * 260}, {261, 0.304 * 261}, {400, 0.304 * 400}};
    for (const auto& c : cases) {
        const CircuitGeometry g = circuitGeometry({1.3 * c.h, c.h});
        EXPECT_NEAR(g.bulb.y(), c.bulbY, 1e-9) << c.h;
        EXPECT_NEAR(g.bulbRadius, 0.16 * c.h, 1e-9);
        EXPECT_NEAR(g.sample.center().y(), 0.78 * c.h, 1e-9);
        EXPECT_NEAR(g.sample.width(), 0.34 * 1.3 * c.h, 1e-9);
    }
    for (const QSizeF window : {QSizeF(1600, 1000), QSizeF(1280, 720), QSizeF(854, 480)}) {
        SimScreenOf<MetalNonmetalSimulator> host;
        host.open(window);
        auto* stage = host.find<ui::PainterView>(QStringLiteral("mnm-stage"));
        ASSERT_TRUE(stage);
        EXPECT_LE(stage->size().width(), 560.5) << window.width();
        EXPECT_NEAR(stage->size().width() / stage->size().height(), 1.3, 0.01) << window.width();
        // The buttons sit under the stage, inside the window.
        auto* last = host.find(QStringLiteral("mnm-material-5"));
        ASSERT_TRUE(last);
        EXPECT_LE(last->mapToScene(last->rect().bottomRight()).y(), window.height());
        EXPECT_GE(last->mapToScene(last->rect().topLeft()).y(),
                  stage->mapToScene(stage->rect().bottomLeft()).y());
    }
}
