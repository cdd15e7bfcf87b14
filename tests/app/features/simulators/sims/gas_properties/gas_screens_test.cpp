#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/gas_properties/view/gas_painter.h"
#include "app/features/simulators/sims/gas_properties/view/gas_properties_screen.h"
#include "app/features/simulators/sims/gas_properties/view/gas_screen_parts.h"
#include "app/features/simulators/sims/energy_forms/view/energy_forms_screen.h"
#include "app/features/simulators/sims/gases_intro/view/gases_intro_screen.h"
#include "platform/time/fake_time.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/motion/find_item.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
namespace ui = platform::ui;

namespace {

Simulator record(const char* accent = "#0D9D88")
{
    return Simulator::fromJson(
        boost::json::object{{"_id", "sim-gas"}, {"title", "Хий"}, {"accent", accent}},
        QStringLiteral("chem"));
}

template <class W>
W* shown(QGraphicsScene& scene, W* widget)
{
    scene.addItem(widget);
    widget->resize(1280, 720);
    QCoreApplication::processEvents();
    return widget;
}

QString text(QGraphicsItem* root, const char* key)
{
    auto* t = ui::findByKey<FitText>(root, QString::fromUtf8(key));
    return t ? t->text() : QStringLiteral("<none>");
}

}  // namespace

TEST(GasPropertiesScreen, PumpsUpToTheCapRemovesAndResets)
{
    test_support::TestEnv env;
    QGraphicsScene scene;
    auto* screen = shown(scene, new gp::GasPropertiesSimulator(record()));
    EXPECT_EQ(screen->sim().count(), 40);
    EXPECT_EQ(text(screen, "gp-kelvin-text"), QStringLiteral("🌡 305 K"));
    EXPECT_EQ(text(screen, "gp-count-text"), QStringLiteral("⚛ 40 бөөм"));
    EXPECT_EQ(screen->gauge()->valueText(), QStringLiteral("0 кПа"));
    for (int i = 0; i < 20; ++i)
        screen->pump();
    EXPECT_EQ(screen->sim().count(), 160) << "no press at 160 or more adds any";

    screen->setHeat(1);
    EXPECT_EQ(text(screen, "gp-kelvin-text"), QStringLiteral("🌡 884 K"));
    EXPECT_EQ(text(screen, "gp-heat-value"), QStringLiteral("халуун"));
    screen->setVolume(0.5);
    for (int i = 0; i < 30; ++i)
        screen->tick(i * 16'667);
    EXPECT_GT(screen->sim().pressure(), 0);

    screen->reset();
    EXPECT_EQ(screen->sim().count(), 40);
    EXPECT_EQ(screen->sim().pressure(), 0);
    EXPECT_EQ(screen->sim().wall(), 0.1);
    EXPECT_EQ(screen->heat(), 0.5);
    EXPECT_EQ(text(screen, "gp-heat-value"), QStringLiteral("дунд"));
    EXPECT_DOUBLE_EQ(ui::findByKey<ui::Slider>(screen, "gp-volume-slider")->value(), 0.1);

    for (int i = 0; i < 10; ++i)
        screen->removeSome();
    EXPECT_EQ(text(screen, "gp-count-text"), QStringLiteral("⚛ 0 бөөм"));
    EXPECT_EQ(text(screen, "gp-kelvin-text"), QStringLiteral("🌡 0 K"));
}

// The gauge card stands beside the chamber at the large and the small window: over the chamber it
// hid the chamber's corner and the particles there.
TEST(GasPropertiesScreen, TheGaugeStandsBesideTheChamber)
{
    test_support::TestEnv env;
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(800, 450)}) {
        SCOPED_TRACE(size.width());
        QGraphicsScene scene;
        auto* screen = new gp::GasPropertiesSimulator(record());
        scene.addItem(screen);
        screen->resize(size);
        QCoreApplication::processEvents();
        auto* box = ui::findByKey<QGraphicsWidget>(screen, "gas-box");
        ASSERT_TRUE(box);
        const QSizeF s = box->size();
        const QRectF chamber(QPointF(screen->sim().wall() * s.width(), gp::kGasBoxTop * s.height()),
                             QPointF(gp::kGasBoxRight * s.width(), gp::kGasBoxBottom * s.height()));
        const QRectF gauge = screen->gauge()->sceneBoundingRect();
        EXPECT_FALSE(gauge.intersects(box->mapRectToScene(chamber)));
        EXPECT_LE(gauge.right(), screen->sceneBoundingRect().right());
    }
}

TEST(GasPropertiesScreen, GaugeTurnsRedAndRestsAtTheEndFromTwentyFive)
{
    EXPECT_EQ(gp::GaugePainter::valueColour(0), QColor::fromRgba(0xFF2FA84F));
    EXPECT_EQ(gp::GaugePainter::valueColour(25), QColor::fromRgba(0xFFE0453B));
    EXPECT_EQ(gp::GaugePainter::valueColour(80), QColor::fromRgba(0xFFE0453B));
    EXPECT_EQ(gp::gasPressureText(101.3), QStringLiteral("101 кПа")) << "kPa of the stated box";
}

TEST(GasesIntroScreen, HoldsTakeTheirConstantAfreshAndDisableTheirSlider)
{
    test_support::TestEnv env;
    QGraphicsScene scene;
    auto* screen = shown(scene, new gi::GasesIntroSimulator(record()));
    int light = 0;
    for (const auto& p : screen->sim().particles())
        light += p.light;
    EXPECT_EQ(screen->sim().count(), 30);
    EXPECT_EQ(light, 8);
    EXPECT_EQ(text(screen, "gi-hold-2-text"), QStringLiteral("Тогтмол V (Гей-Люссак)"));

    screen->setHold(gp::GasHold::temperature);
    EXPECT_EQ(screen->holdConstant(), 0) << "the pressure still reads 0 right after opening";
    auto* heat = ui::findByKey<ui::Slider>(screen, "gi-heat-slider");
    ASSERT_TRUE(heat);
    EXPECT_FALSE(heat->isEnabled());
    EXPECT_DOUBLE_EQ(heat->opacity(), 0.4);
    EXPECT_TRUE(ui::findByKey<ui::Slider>(screen, "gi-volume-slider")->isEnabled());

    for (int i = 0; i < 60; ++i)
        screen->tick(i * 16'667);
    screen->setHold(gp::GasHold::temperature);
    const double atm = screen->sim().gaugeReading();
    EXPECT_NEAR(screen->holdConstant(), atm * (0.97 - 0.1), 1e-12) << "taken afresh on each tap";

    screen->setHold(gp::GasHold::volume);
    EXPECT_NEAR(screen->holdConstant(), atm / gp::temperatureK(screen->sim()), 1e-12);
    EXPECT_FALSE(ui::findByKey<ui::Slider>(screen, "gi-volume-slider")->isEnabled());
    EXPECT_TRUE(ui::findByKey<ui::Slider>(screen, "gi-heat-slider")->isEnabled());
    const double wall = screen->sim().wall();
    screen->setVolume(0.4);
    EXPECT_EQ(screen->sim().wall(), wall) << "a held volume stays";

    for (int i = 0; i < 30; ++i)
        screen->pump(true);
    EXPECT_EQ(screen->sim().count(), 162);

    screen->reset();
    EXPECT_EQ(screen->hold(), gp::GasHold::nothing);
    EXPECT_EQ(screen->sim().count(), 30);
    EXPECT_EQ(screen->sim().pressure(), 0);
    EXPECT_TRUE(ui::findByKey<ui::Slider>(screen, "gi-heat-slider")->isEnabled());
}

TEST(GasPainter, DrawsTheParticlesInTheirColoursInsideTheBox)
{
    platform::app::ScriptedRandom script({0.0, 0.5, 0.5, 0.0, 0.5, 0.2});
    gp::GasSim sim(script);
    sim.pump(1, 0.5);
    sim.pump(1, 0.5, true);
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        gp::GasPainter(sim).paint(p, image.size());
    }
    const auto& a = sim.particles()[0];
    const auto& b = sim.particles()[1];
    const QColor heavy = image.pixelColor(int(a.x * 400), int(a.y * 300));
    const QColor light = image.pixelColor(int(b.x * 400), int(b.y * 300));
    EXPECT_GT(heavy.blue(), heavy.red()) << "heavy particles are blue";
    EXPECT_GT(light.red(), light.blue()) << "light particles are red";
    EXPECT_EQ(image.pixelColor(200, 150), QColor::fromRgba(0xFF1B1F30)) << "the box is dark";
    EXPECT_EQ(image.pixelColor(200, 5), QColor(Qt::white)) << "above the box";

    // Previews build a box of their own each time.
    std::unique_ptr<QGraphicsWidget> one(gp::gasPropertiesPreview());
    std::unique_ptr<QGraphicsWidget> two(gi::gasesIntroPreview());
    EXPECT_TRUE(dynamic_cast<ui::PainterView*>(one.get())->painter());
    EXPECT_TRUE(dynamic_cast<ui::PainterView*>(two.get())->painter());
}

// A catalogue record with an unreadable accent and no subject opens each screen in the default
// blue (0xFF3D84C6) under its subject's caption.
TEST(GasScreensRecord, ABadAccentAndNoSubjectOpenWithTheDefaults)
{
    test_support::TestEnv env;
    for (const char* accent : {"#nope", "", "#GG00FF"}) {
        QGraphicsScene scene;
        const Simulator r = record(accent);
        EXPECT_EQ(r.accent(), 0xFF3D84C6u) << accent;
        QGraphicsWidget* screens[] = {shown(scene, new gp::GasPropertiesSimulator(r)),
                                      shown(scene, new gi::GasesIntroSimulator(r)),
                                      shown(scene, new ef::EnergyFormsSimulator(r))};
        for (QGraphicsWidget* screen : screens) {
            auto* subject = ui::findByKey<FitText>(screen, QStringLiteral("sim-header-subject"));
            ASSERT_TRUE(subject) << screen->objectName().toStdString();
            EXPECT_EQ(subject->text(), QStringLiteral("ХИМИ")) << accent;
            // Small text takes the readable twin of the accent.
            EXPECT_EQ(subject->style().color, AppColors::readable(0xFF3D84C6u)) << accent;
        }
        auto* volume = ui::findByKey<ui::Slider>(screens[0], QStringLiteral("gp-volume-slider"));
        ASSERT_TRUE(volume);
        EXPECT_EQ(volume->theme().thumb.rgba(), 0xFF3D84C6u) << accent;
    }
}
