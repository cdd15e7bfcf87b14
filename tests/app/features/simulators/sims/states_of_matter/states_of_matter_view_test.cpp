#include "app/features/simulators/sims/sim_screen_host.h"
#include "app/features/simulators/sims/states_of_matter/view/som_painter.h"
#include "app/features/simulators/sims/states_of_matter/view/states_of_matter_screen.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::som;
namespace ui = platform::ui;

// The chamber keeps the model's aspect, centred in a box of any shape, and each particle is its
// substance's atoms, the glyph reaching the particle's radius in chamber heights.
TEST(SomPainter, EachParticleIsItsSubstancesAtomsSizedByTheParticleRadius)
{
    for (const QSizeF size : {QSizeF(500, 300), QSizeF(700, 300)}) {
        const QRectF chamber = somChamberRect(size);
        EXPECT_NEAR(chamber.width() / chamber.height(), kSomAspect, 1e-9);
        EXPECT_NEAR(chamber.center().x(), size.width() / 2, 1e-9);
        EXPECT_NEAR(chamber.center().y(), size.height() / 2, 1e-9);
        EXPECT_TRUE(QRectF(QPointF(), size).contains(somFrameRect(size)));
    }
    const QSizeF size(500, 300);
    const QRectF chamber = somChamberRect(size);
    const struct {
        int sub;
        size_t atoms;
    } rows[] = {{0, 1}, {2, 2}, {3, 3}};
    for (const auto& row : rows) {
        platform::app::SeededRandom random(1);
        SomSim sim(random);
        sim.init(10);
        ui::RecordingDevice device(size.toSize());
        {
            QPainter p(&device);
            SomPainter(sim, row.sub).paint(p, size);
        }
        const auto atoms = device.ofKind(ui::PaintRecord::Kind::Ellipse);
        ASSERT_EQ(atoms.size(), 10 * row.atoms) << row.sub;
        const Substance& s = somSubstances()[size_t(row.sub)];
        const double unit = somParticleRadius(s) * chamber.height() / somGlyphReach(s);
        const QPointF centre(chamber.left() + sim.particles()[0].x * chamber.width(),
                             chamber.top() + sim.particles()[0].y * chamber.height());
        const SomAtom& a = s.atoms[0];
        EXPECT_NEAR(atoms[0]->rect.center().x(), centre.x() + a.dx * unit * 1.1, 1e-9);
        EXPECT_NEAR(atoms[0]->rect.center().y(), centre.y() + a.dy * unit * 1.1, 1e-9);
        EXPECT_NEAR(atoms[0]->rect.width(), 2 * a.r * unit, 1e-9);
        EXPECT_TRUE(atoms[0]->clipped);
        const QGradientStops stops = atoms[0]->gradientStops();
        ASSERT_EQ(stops.size(), 3);
        EXPECT_EQ(stops[1].second.rgba(), a.color);
    }
}

TEST(StatesOfMatterScreen, PresetsChipsAndResetReadTheirKelvinAndPhase)
{
    SimScreenHost host;
    auto* screen = new StatesOfMatterSimulator(Simulator{});
    host.show(screen, QSizeF(1280, 720));
    auto kelvin = [&] { return ui::findByKey<FitText>(screen, QStringLiteral("som-kelvin"))->text(); };
    auto phase = [&] {
        return ui::findByKey<FitText>(screen, QStringLiteral("som-phase-text"))->text();
    };
    EXPECT_EQ(kelvin(), QStringLiteral("23 K"));
    EXPECT_EQ(phase(), QStringLiteral("Хатуу"));
    const struct {
        const char* tap;
        const char* kelvin;
        const char* phase;
    } rows[] = {
        {"som-preset-liquid", "26 K", "Шингэн"},
        {"som-preset-gas", "30 K", "Хий"},
        {"som-sub-3", "460 K", "Хий"},  // another substance keeps the heat
        {"som-preset-liquid", "352 K", "Шингэн"},
        {"som-preset-solid", "254 K", "Хатуу"},
        {"som-sub-2", "47 K", "Хатуу"},
    };
    for (const auto& row : rows) {
        host.tap(QString::fromUtf8(row.tap));
        EXPECT_EQ(kelvin(), QString::fromUtf8(row.kelvin)) << row.tap;
        EXPECT_EQ(phase(), QString::fromUtf8(row.phase)) << row.tap;
    }
    platform::time::Micros t = 0;
    screen->tick(t);
    for (int i = 0; i < 30; ++i)
        screen->tick(t += 16'667);
    screen->setHeat(0.9);
    screen->reset();
    EXPECT_EQ(screen->state().sub, 0);
    EXPECT_EQ(kelvin(), QStringLiteral("23 K"));
    EXPECT_EQ(screen->state().sim.particles()[0].vx, 0) << "the start lattice at rest";
}

TEST(StatesOfMatterScreen, ThePreviewIsAStillChamberOfFortyEightNeonParticles)
{
    test_support::TestEnv env;
    std::unique_ptr<QGraphicsWidget> preview(statesOfMatterPreview());
    auto* view = dynamic_cast<ui::PainterView*>(preview.get());
    ASSERT_TRUE(view);
    ui::RecordingDevice device(QSize(300, 200));
    {
        QPainter p(&device);
        view->painter()->paint(p, QSizeF(300, 200));
    }
    EXPECT_EQ(device.ofKind(ui::PaintRecord::Kind::Ellipse).size(), 48u);
}

TEST(StatesOfMatterScreen, TheRecordsAccentColoursTheSliderThumbAndABadOneFallsBackToBlue)
{
    const struct {
        const char* accent;
        QRgb thumb;
    } rows[] = {{"#2AA9A0", 0xFF2AA9A0}, {"not a colour", 0xFF3D84C6}, {"", 0xFF3D84C6}};
    for (const auto& row : rows) {
        SimScreenHost host;
        Simulator record;
        record.accentHex = QString::fromUtf8(row.accent);
        auto* screen = new StatesOfMatterSimulator(record);
        host.show(screen, QSizeF(854, 480));
        auto* slider = ui::findByKey<ui::Slider>(screen, QStringLiteral("som-heat-slider"));
        ASSERT_TRUE(slider);
        EXPECT_EQ(slider->theme().thumb.rgba(), row.thumb) << row.accent;
    }
}
