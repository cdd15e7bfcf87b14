#include "../common/disc_in_card.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/diffusion/view/diffusion_screen.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/recording_device.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
namespace ui = platform::ui;

namespace {

Simulator record()
{
    return Simulator::fromJson(
        boost::json::object{{"_id", "sim-diffusion"}, {"title", "Диффуз"}, {"accent", "#3FBF6A"}},
        QStringLiteral("chem"));
}

QString text(QGraphicsItem* root, const char* key)
{
    auto* t = ui::findByKey<FitText>(root, QString::fromUtf8(key));
    return t ? t->text() : QStringLiteral("<none>");
}

int total(const df::DiffusionSim& sim, bool blue)
{
    return sim.count(blue, true) + sim.count(blue, false);
}

}  // namespace

TEST(DiffusionScreen, SlidersWallAndResetDriveTheBox)
{
    test_support::TestEnv env;
    QGraphicsScene scene;
    auto* screen = new df::DiffusionSimulator(record());
    scene.addItem(screen);
    screen->resize(1280, 720);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->sim().count(true, true), 15);
    EXPECT_EQ(screen->sim().count(false, false), 15);
    EXPECT_EQ(text(screen, "df-temp-value"), QStringLiteral("300 K"));
    EXPECT_EQ(text(screen, "df-wall-text"), QStringLiteral("🚪  Хана авах"));

    struct Heat {
        double kelvin, speed;
    } heats[] = {{100, 0.185}, {300, 0.32}, {600, 0.453}, {900, 0.453}};
    for (const Heat& h : heats) {
        screen->setTemperature(h.kelvin);
        EXPECT_NEAR(screen->speed(), h.speed, 5e-4) << h.kelvin;
    }
    EXPECT_EQ(text(screen, "df-temp-value"), QStringLiteral("600 K"));

    screen->setBlue(7.6);
    screen->setRed(3.2);
    EXPECT_EQ(total(screen->sim(), true), 8);
    EXPECT_EQ(total(screen->sim(), false), 3);
    EXPECT_EQ(text(screen, "df-blue-value"), QStringLiteral("8"));

    screen->toggleWall();
    EXPECT_FALSE(screen->sim().divided);
    EXPECT_EQ(text(screen, "df-wall-text"), QStringLiteral("↺  Дахин хуваах"));
    for (int i = 0; i < 600; ++i)
        screen->tick(i * 16'667);
    screen->toggleWall();
    EXPECT_TRUE(screen->sim().divided);
    EXPECT_EQ(screen->sim().count(true, true), 8) << "divided again with the slider counts";
    EXPECT_EQ(screen->sim().count(false, false), 3);
    EXPECT_EQ(text(screen, "df-wall-text"), QStringLiteral("🚪  Хана авах"));

    screen->toggleWall();
    screen->reset();
    EXPECT_TRUE(screen->sim().divided);
    EXPECT_EQ(screen->sim().count(true, true), 15);
    EXPECT_EQ(screen->sim().count(false, false), 15);
    EXPECT_EQ(screen->temperature(), 300);
    EXPECT_EQ(text(screen, "df-left-blue"), QStringLiteral("15"));
}

// Particles held at the box's corners and at the middle wall's limits are drawn inside the rim
// and its rounded corners and clear of the wall, on wide, square and tall stages.
TEST(DiffusionPainter, ParticlesAtTheWallsAreDrawnInsideTheBox)
{
    using df::DiffParticle;
    df::DiffusionSim sim;
    const double lo = df::kDiffEdge, hi = 1 - df::kDiffEdge;
    sim.particles = {
        {QPointF(lo, lo), {}, true},
        {QPointF(lo, hi), {}, true},
        {QPointF(df::kDiffBlueLimit, lo), {}, true},
        {QPointF(df::kDiffBlueLimit, 0.5), {}, true},
        {QPointF(hi, hi), {}, false},
        {QPointF(hi, lo), {}, false},
        {QPointF(df::kDiffRedLimit, hi), {}, false},
        {QPointF(df::kDiffRedLimit, 0.5), {}, false},
    };
    for (const QSizeF size : {QSizeF(800, 450), QSizeF(400, 400), QSizeF(300, 520)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const QRectF box = df::DiffusionPainter::boxRect(size);
        const double r = df::DiffusionPainter::discRadius(size);
        const double wall = box.center().x();
        for (const DiffParticle& p : sim.particles) {
            const QPointF c = df::DiffusionPainter::discCentre(p.position, size);
            EXPECT_TRUE(test::discInCard(c, r, box, df::DiffusionPainter::kCorner,
                                         df::DiffusionPainter::kRim, 1.4))
                << p.position.x() << "," << p.position.y() << " at " << c.x() << "," << c.y();
            const double gap = p.blue ? wall - (c.x() + r) : (c.x() - r) - wall;
            EXPECT_GE(gap, df::DiffusionPainter::kWallWidth / 2) << p.position.x();
        }
        // The painter draws every particle where discCentre says.
        platform::ui::RecordingDevice device(size.toSize());
        {
            QPainter painter(&device);
            df::DiffusionPainter(sim).paint(painter, size);
        }
        int discs = 0;
        for (const auto* rec : device.ofKind(platform::ui::PaintRecord::Kind::Ellipse)) {
            const QPointF want =
                df::DiffusionPainter::discCentre(sim.particles[std::size_t(discs)].position, size);
            EXPECT_NEAR(rec->rect.center().x(), want.x(), 1e-9);
            EXPECT_NEAR(rec->rect.center().y(), want.y(), 1e-9);
            EXPECT_NEAR(rec->rect.width(), 2 * r, 1e-9);
            ++discs;
        }
        EXPECT_EQ(discs, int(sim.particles.size()));
    }
}
