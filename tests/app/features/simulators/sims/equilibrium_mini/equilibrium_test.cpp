#include "../common/disc_in_card.h"
#include "app/features/simulators/sims/equilibrium_mini/model/equilibrium_box.h"
#include "app/features/simulators/sims/equilibrium_mini/view/equilibrium_screen.h"
#include "platform/time/ticker.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/recording_device.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace zirvel;
using namespace zirvel::eqm;
namespace ui = platform::ui;

namespace {

// Ticks one second of frames at `hz` and returns the box.
EquilibriumBox afterOneSecondAt(int hz)
{
    EquilibriumBox box;
    for (int i = 0; i <= hz; ++i)
        box.tick(platform::time::Micros(i) * 1'000'000 / hz);
    return box;
}

}  // namespace

TEST(EquilibriumMini, EveryOpeningStartsTheSameAndTargetsRoundHalvesAway)
{
    const EquilibriumBox a, b;
    EXPECT_EQ(a.positions(), b.positions());
    EXPECT_EQ(a.isB(), b.isB());
    EquilibriumBox box;
    const struct {
        double share;
        int target;
    } rows[] = {{0, 2}, {0.25, 8}, {0.5, 15}, {1, 28}, {0.05, 2}, {0.02, 2}, {0.97, 28}};
    for (const auto& row : rows) {
        box.setCondition(row.share);
        EXPECT_EQ(box.target(), row.target) << row.share;
    }
}

// Off target, only every sixth frame turns one particle: forward the first A, backward the first
// B; on target, swaps keep the counts while kinds keep changing.
TEST(EquilibriumMini, ReactionsMoveOneParticleEverySixthFrameAndSwapsHoldTheCounts)
{
    EquilibriumBox box;
    const int startB = box.bCount();
    box.setCondition(0);
    const auto before = box.isB();
    for (int i = 0; i < 5; ++i)
        box.step();
    EXPECT_EQ(box.isB(), before);
    box.step();
    EXPECT_EQ(box.bCount(), startB - 1);
    const auto firstB = std::find(before.begin(), before.end(), true) - before.begin();
    EXPECT_FALSE(box.isB()[size_t(firstB)]) << "backward turns the first B";
    for (int i = 6; i < 6 * startB; ++i)
        box.step();
    EXPECT_EQ(box.bCount(), EquilibriumBox::kFewest) << "down to the fewest within six frames per B";
    for (int i = 0; i < 6 * 100; ++i) {
        box.step();
        ASSERT_EQ(box.bCount(), EquilibriumBox::kFewest) << "some B stay at the slider's end";
    }

    box.setCondition(1);
    const auto firstA = std::find(box.isB().begin(), box.isB().end(), false) - box.isB().begin();
    for (int i = 0; i < 6 && box.bCount() == EquilibriumBox::kFewest; ++i)
        box.step();
    EXPECT_TRUE(box.isB()[size_t(firstA)]) << "forward turns the first A";
    for (int i = 0; i < 6 * 40; ++i)
        box.step();
    EXPECT_EQ(box.bCount(), EquilibriumBox::kParticles - EquilibriumBox::kFewest) << "some A stay";

    EquilibriumBox held;
    held.setCondition(0.25);
    for (int i = 0; i < 6 * 30; ++i)
        held.step();
    ASSERT_EQ(held.bCount(), 8);
    int changes = 0;
    auto last = held.isB();
    for (int i = 0; i < 6 * 200; ++i) {
        held.step();
        EXPECT_EQ(held.bCount(), 8);
        changes += held.isB() != last;
        last = held.isB();
    }
    EXPECT_GT(changes, 10) << "the reaction goes on both ways";
}

TEST(EquilibriumMini, EdgeParticlesAreClampedAndTurnedOnTheFirstFrame)
{
    EquilibriumBox box;
    box.place(0, {0.0, 0.5}, {-1, 0});
    box.place(1, {0.99, 0.99}, {0.6, 0.8});
    box.step();
    EXPECT_DOUBLE_EQ(box.positions()[0].x(), 0.03);
    EXPECT_DOUBLE_EQ(box.directions()[0].x(), 1);
    EXPECT_EQ(box.positions()[1], QPointF(0.97, 0.96));
    EXPECT_EQ(box.directions()[1], QPointF(-0.6, -0.8)) << "a corner turns both ways at once";
}

// Whole 1/60 s frames: one second is the same state at 30, 60 and 144 Hz.
TEST(EquilibriumMini, OneSecondIsTheSameStateAtAnyFrameRate)
{
    const EquilibriumBox at60 = afterOneSecondAt(60);
    EXPECT_EQ(at60.frames(), 60);
    for (const int hz : {30, 144}) {
        const EquilibriumBox other = afterOneSecondAt(hz);
        EXPECT_EQ(other.frames(), at60.frames()) << hz;
        EXPECT_EQ(other.isB(), at60.isB()) << hz;
        EXPECT_EQ(other.positions(), at60.positions()) << hz;
    }
}

TEST(EquilibriumMini, ScreenShowsTheCountsOfThirtyParticles)
{
    test_support::TestEnv env;
    QGraphicsScene scene;
    auto* screen = new EquilibriumMiniSimulator;
    scene.addItem(screen);
    screen->resize(1280, 720);
    const int b = screen->model().bCount();
    EXPECT_EQ(screen->countsLine(),
              QStringLiteral("🔵 A: %1      🟠 B: %2").arg(30 - b).arg(b));
    screen->setCondition(1);
    for (int i = 1; i <= 7; ++i)
        screen->tick(i * 16'667);
    EXPECT_EQ(screen->model().bCount(), b + 1);
    EXPECT_TRUE(screen->countsLine().endsWith(QString::number(b + 1)));
}

// Discs inside the frame are written straight into the image's pixels; the picture matches the
// one Qt draws when it has to clip every disc (a clip on the painter turns the shortcut off).
TEST(EquilibriumMini, DiscsWrittenIntoThePixelsMatchTheClippedDrawing)
{
    EquilibriumBox box;
    box.place(0, {0.03, 0.04}, {1, 0});  // in a rounded corner: clipped either way
    const QSize size(340, 200);
    auto draw = [&](bool clipped) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        if (clipped)
            p.setClipRect(QRect(QPoint(0, 0), size));
        EquilibriumPainter(box).paint(p, QSizeF(size));
        return image;
    };
    const QImage fast = draw(false), qt = draw(true);
    int far = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QColor a = fast.pixelColor(x, y), b = qt.pixelColor(x, y);
            far += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
                       + std::abs(a.blue() - b.blue())
                   > 48;
        }
    EXPECT_LT(far, 60) << "pixels that differ clearly";
}

// The stage keeps the frame as its background image and draws only the discs each frame; the
// two together are the picture the painter draws whole.
TEST(EquilibriumMini, TheStageKeepsItsFrameAndDrawsTheDiscsOverIt)
{
    test_support::TestEnv env;
    QGraphicsScene scene;
    auto* screen = new EquilibriumMiniSimulator;
    scene.addItem(screen);
    screen->resize(1280, 720);
    auto* stage =
        dynamic_cast<platform::ui::PainterView*>(platform::ui::findByKey(screen, "eq-stage"));
    ASSERT_TRUE(stage && stage->painter() && stage->backgroundPainter());

    QImage shown(1280, 720, QImage::Format_ARGB32_Premultiplied);
    auto render = [&] {
        shown.fill(Qt::white);
        QPainter p(&shown);
        scene.render(&p, QRectF(0, 0, 1280, 720), QRectF(0, 0, 1280, 720));
    };
    for (int i = 1; i <= 3; ++i) {
        screen->tick(platform::time::Micros(i * 16'667));
        render();
    }
    EXPECT_EQ(stage->backgroundPaintCount(), 1) << "the frame is drawn once, then blitted";
    EXPECT_GE(stage->paintCount(), 3);
    EXPECT_FALSE(stage->stillFace().lastFromFace())
        << "the discs are not replayed from a recording";

    const QSize size = stage->size().toSize();
    QImage whole(size, QImage::Format_ARGB32_Premultiplied), split(size, whole.format());
    whole.fill(Qt::white);
    split.fill(Qt::white);
    {
        QPainter p(&whole);
        EquilibriumPainter(screen->model()).paint(p, QSizeF(size));
    }
    {
        QPainter p(&split);
        stage->backgroundPainter()->paint(p, QSizeF(size));
        stage->painter()->paint(p, QSizeF(size));
    }
    EXPECT_EQ(whole, split);
}

// Every particle of many frames is drawn wholly inside the frame's rim and rounded corners, also
// those the box holds right at its walls.
TEST(EquilibriumMini, EveryParticleIsDrawnInsideTheFrame)
{
    for (const QSizeF size : {QSizeF(420, 300), QSizeF(240, 320)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const double r = 0.035 * std::min(size.width(), size.height());
        const QRectF frame(2, 2, size.width() - 4, size.height() - 4);
        EquilibriumBox box;
        int atWall = 0;
        for (int step = 0; step < 600; ++step) {
            box.step();
            for (const QPointF& p : box.positions())
                atWall +=
                    p.x() <= kEqLeft || p.x() >= kEqRight || p.y() <= kEqTop || p.y() >= kEqBottom;
            if (step % 5 != 0)
                continue;
            ui::RecordingDevice device(size.toSize());
            {
                QPainter painter(&device);
                EquilibriumPainter(box).paint(painter, size);
            }
            int discs = 0;
            for (const ui::PaintRecord* rec : device.ofKind(ui::PaintRecord::Kind::Ellipse)) {
                if (std::abs(rec->rect.width() - 2 * r) > 1e-6)
                    continue;
                ++discs;
                ASSERT_TRUE(test::discInCard(rec->rect.center(), r, frame, 18, 3))
                    << step << ": " << rec->rect.center().x() << "," << rec->rect.center().y();
            }
            ASSERT_EQ(discs, int(EquilibriumBox::kParticles));
        }
        EXPECT_GT(atWall, 20);
    }
}
