#include "app/features/simulators/sims/sim_screen_host.h"
#include "app/features/simulators/sims/states_of_matter_full/model/som_full_model.h"
#include "app/features/simulators/sims/states_of_matter_full/view/phase_diagram_painter.h"
#include "app/features/simulators/sims/states_of_matter_full/view/states_of_matter_full_screen.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::somf;
namespace ui = platform::ui;

namespace {

ui::RecordingDevice* recordDiagram(QSizeF size, double t, double p)
{
    auto* device = new ui::RecordingDevice(size.toSize());
    QPainter painter(device);
    PhaseDiagramPainter(t, p).paint(painter, size);
    return device;
}

}  // namespace

TEST(PhaseDiagramPainter, SmallBoxesDrawNothingOrNoNamesAndTheDotSitsOnItsPoint)
{
    const struct {
        QSizeF size;
        bool drawn;
        bool names;
    } rows[] = {
        {{36, 200}, false, false},  // plot 4 wide
        {{37, 200}, true, true},
        {{200, 30}, false, false},  // plot 4 high
        {{200, 65}, true, false},   // plot 39 high
        {{200, 66}, true, true},
    };
    for (const auto& row : rows) {
        std::unique_ptr<ui::RecordingDevice> device(recordDiagram(row.size, 0.5, 0.5));
        EXPECT_EQ(!device->records().empty(), row.drawn) << row.size.width() << "×" << row.size.height();
        const QStringList texts = device->texts();
        EXPECT_EQ(texts.contains(QStringLiteral("Шингэн")), row.names)
            << row.size.width() << "×" << row.size.height();
        if (row.drawn) {
            // The arrow may come from a fallback face as a run of its own.
            EXPECT_TRUE(texts.join(QString()).endsWith(QStringLiteral("T →P")));
        }
    }
    const QSizeF size(236, 180);
    const QRectF plot = phasePlotRect(size);
    EXPECT_EQ(plot, QRectF(QPointF(22, 8), QPointF(226, 162)));
    std::unique_ptr<ui::RecordingDevice> device(recordDiagram(size, 0.16, kP0));
    // The present state is drawn last: its halo, dot and ring around (t, p).
    const auto ellipses = device->ofKind(ui::PaintRecord::Kind::Ellipse);
    ASSERT_GE(ellipses.size(), 4u);
    const QPointF dot = phasePlotPoint(plot, 0.16, kP0);
    EXPECT_EQ(ellipses.back()->rect.center(), dot);
    EXPECT_EQ(ellipses.back()->rect.width(), 11);
    EXPECT_EQ(ellipses[ellipses.size() - 3]->rect.width(), 16);
    EXPECT_EQ(ellipses[ellipses.size() - 2]->fillColor().rgba(), 0xFF4A90D9) << "solid blue";
    EXPECT_LT(dot.x(), phasePlotPoint(plot, kMeltT, kP0).x()) << "left of the melting line";

    EXPECT_FALSE(PhaseDiagramPainter(0.5, 0.5).shouldRepaint(PhaseDiagramPainter(0.5, 0.5)));
    EXPECT_TRUE(PhaseDiagramPainter(0.5, 0.5).shouldRepaint(PhaseDiagramPainter(0.5, 0.6)));
}

TEST(StatesOfMatterFullScreen, ReadoutsFollowTheSlidersAndResetStartsOver)
{
    SimScreenHost host;
    auto* screen = new StatesOfMatterFullSimulator(Simulator{});
    host.show(screen, QSizeF(1280, 720));
    auto text = [&](const char* key) {
        return ui::findByKey<FitText>(screen, QString::fromUtf8(key))->text();
    };
    EXPECT_EQ(text("somf-kelvin"), QStringLiteral("24 K"));
    EXPECT_EQ(text("somf-kpa"), QStringLiteral("101 кПа"));
    EXPECT_EQ(text("som-phase-text"), QStringLiteral("Хатуу"));
    screen->setPressure(1);
    screen->setTemperature(1);
    EXPECT_EQ(text("somf-kpa"), QStringLiteral("304 кПа"));
    EXPECT_EQ(text("somf-pump-kpa"), QStringLiteral("304 кПа"));
    EXPECT_EQ(text("som-phase-text"), QStringLiteral("Хий"));
    host.tap(QStringLiteral("som-sub-3"));
    screen->setPressure(kP0);
    screen->setTemperature(16.0 / 29);
    EXPECT_EQ(text("somf-kelvin"), QStringLiteral("373 K"));
    screen->reset();
    EXPECT_EQ(text("somf-kelvin"), QStringLiteral("24 K"));
    EXPECT_EQ(text("somf-kpa"), QStringLiteral("101 кПа"));
    EXPECT_EQ(screen->model().sub, 0);
}

TEST(PhaseDiagramPainter, TheThreeRegionsAreFilledInTheirPhaseColoursBeforeTheBoundaries)
{
    std::unique_ptr<ui::RecordingDevice> device(recordDiagram(QSizeF(236, 180), 0.52, 0.72));
    std::vector<const ui::PaintRecord*> fills;
    for (const ui::PaintRecord& r : device->records())
        if (r.kind == ui::PaintRecord::Kind::Path && r.filled() && !r.stroked())
            fills.push_back(&r);
    ASSERT_GE(fills.size(), 3u);
    const QRgb colours[] = {0xFF4A90D9, 0xFF2AA9A0, 0xFFE8863F};
    const QRectF plot = phasePlotRect(QSizeF(236, 180));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fills[size_t(i)]->fillColor().rgb(), colours[i]) << i;
        EXPECT_NEAR(fills[size_t(i)]->fillColor().alphaF(), 0.3, 0.01) << i;
        EXPECT_TRUE(fills[size_t(i)]->clipped);
    }
    // The solid lies left of the melting line, the gas reaches the right edge of the plot.
    EXPECT_NEAR(fills[0]->bounds().right(), phasePlotPoint(plot, kMeltT, 1).x(), 1e-9);
    EXPECT_NEAR(fills[2]->bounds().right(), plot.right(), 1e-9);
    EXPECT_NEAR(fills[1]->bounds().top(), plot.top(), 1e-9) << "the liquid reaches the top";
}
