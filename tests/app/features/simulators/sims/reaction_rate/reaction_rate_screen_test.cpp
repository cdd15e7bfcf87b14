#include "../common/disc_in_card.h"
#include "app/features/simulators/sims/reaction_rate/view/reaction_rate_screen.h"
#include "app/features/simulators/sims/sim_screen_host.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::rr;
namespace ui = platform::ui;

TEST(RateDiscs, ParticlesShrinkWithSurfaceAndTheAdditivesShowFiveMarkers)
{
    const QSizeF size(400, 300);
    RateBox box;
    auto discs = rateDiscs(box, size);
    ASSERT_EQ(discs.size(), 16u);
    EXPECT_NEAR(discs[0].radius, 0.034 * 300, 1e-9);
    box.setSurface(1);
    EXPECT_NEAR(rateDiscs(box, size)[0].radius, 0.02 * 300, 1e-9);

    box.setExtra(RateExtra::catalyst);
    discs = rateDiscs(box, size);
    ASSERT_EQ(discs.size(), 21u);
    const QPointF markers[] = {{64, 72}, {132, 228}, {200, 72}, {268, 228}, {336, 72}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(discs[size_t(16 + i)].at.x(), markers[i].x(), 1e-9);
        EXPECT_NEAR(discs[size_t(16 + i)].at.y(), markers[i].y(), 1e-9);
        EXPECT_NEAR(discs[size_t(16 + i)].radius, 1.25 * 0.02 * 300, 1e-9);
    }

    box.setExtra(RateExtra::inhibitor);
    ui::RecordingDevice device(size.toSize());
    {
        QPainter p(&device);
        RatePainter(box).paint(p, size);
    }
    EXPECT_EQ(device.ofKind(ui::PaintRecord::Kind::Ellipse).size(), 16u);
    const auto lines = device.ofKind(ui::PaintRecord::Kind::Line);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0]->line, QLineF(58, 66, 70, 78));
    EXPECT_EQ(lines[0]->pen.widthF(), 3);
}

TEST(ReactionRateScreen, ChipsAndSlidersChangeTheRateTextsAndParticles)
{
    SimScreenHost host;
    auto* screen = new ReactionRateSimulator;
    host.show(screen, QSizeF(1280, 720));
    auto text = [&](const char* key) {
        auto* t = ui::findByKey<FitText>(screen, QString::fromUtf8(key));
        return t ? t->text() : QString();
    };
    EXPECT_EQ(text("rr-rate"), QStringLiteral("Урвалын хурд υ: Удаан 🐢"));
    EXPECT_EQ(text("rr-ea"), QStringLiteral("Идэвхжлийн энерги Eₐ: хэвийн"));
    host.tap(QStringLiteral("rr-extra-catalyst"));
    EXPECT_EQ(text("rr-rate"), QStringLiteral("Урвалын хурд υ: Дунд"));
    EXPECT_EQ(text("rr-ea"), QStringLiteral("Идэвхжлийн энерги Eₐ: багассан ↓"));
    EXPECT_TRUE(text("rr-explain").startsWith(QStringLiteral("Катализатор")));
    host.tap(QStringLiteral("rr-extra-inhibitor"));
    EXPECT_EQ(text("rr-ea"), QStringLiteral("Идэвхжлийн энерги Eₐ: өссөн ↑"));
    screen->setTemperature(1);
    screen->setSurface(1);
    screen->setConcentration(1);
    EXPECT_EQ(screen->box().positions().size(), 34u);
    EXPECT_EQ(text("rr-rate"), QStringLiteral("Урвалын хурд υ: Дунд"));
    host.tap(QStringLiteral("rr-extra-none"));
    EXPECT_EQ(text("rr-rate"), QStringLiteral("Урвалын хурд υ: Хурдан 🔥"));
}

// Run hot with the largest particles until many have bounced off every wall: every drawn disc
// of every frame stays inside the card's rim and rounded corners.
TEST(RateDiscs, EveryParticleStaysInsideTheCard)
{
    for (const QSizeF size : {QSizeF(400, 300), QSizeF(220, 260)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        RateBox box;
        box.setSurface(0);
        box.setTemperature(1);
        box.setConcentration(1);
        int atWall = 0;
        for (int step = 0; step < 900; ++step) {
            box.step();
            for (const QPointF& p : box.positions())
                atWall += p.x() <= kRateLeft || p.x() >= kRateRight || p.y() <= kRateTop
                          || p.y() >= kRateBottom;
            for (const BoxDisc& d : rateDiscs(box, size)) {
                ASSERT_TRUE(test::discInCard(d.at, d.radius, discBoxFrame(size), kDiscBoxRadius,
                                             kDiscBoxRim))
                    << step << ": " << d.at.x() << "," << d.at.y() << " r " << d.radius;
            }
        }
        EXPECT_GT(atWall, 20);
    }
}
