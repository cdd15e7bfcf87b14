// The atomic-interactions screen as a learner works it: dragging the atom, the custom row and
// its slider, the zoom and the reset.
#include "../sim_screen_host.h"
#include "app/features/simulators/sims/atomic_interactions/view/atomic_interactions_screen.h"
#include "app/features/simulators/sims/atomic_interactions/view/lj_painters.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/recording_device.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::ai;

namespace {

class AtomicInteractionsScreen : public test_support::ui::PointerSceneTest {
protected:
    AtomicInteractionsScreen()
    {
        scene.setSceneRect(0, 0, 900, 560);
        view.resize(900, 560);
        screen = new AtomicInteractionsSimulator(Simulator{});
        scene.addItem(screen);
        screen->resize(900, 560);
        QCoreApplication::processEvents();
    }
    QPointF centreOf(const char* key)
    {
        QGraphicsItem* item = platform::ui::findByKey(screen, QString::fromUtf8(key));
        EXPECT_TRUE(item) << key;
        return item ? item->mapToScene(item->boundingRect().center()) : QPointF();
    }
    void tap(const char* key)
    {
        click(centreOf(key));
        QCoreApplication::processEvents();
    }
    double sceneScale()
    {
        QGraphicsItem* stage = platform::ui::findByKey(screen, "ai-scene");
        const QRectF r = stage->mapRectToScene(stage->boundingRect());
        // The screen is shown unscaled at this size, so the stage's own size is its scene size.
        return ljSceneGeometry(screen->motion().pair(), r.size()).scale;
    }

    test_support::TestEnv env;
    AtomicInteractionsSimulator* screen = nullptr;
};

}  // namespace

TEST_F(AtomicInteractionsScreen, OpensOnNeonRunningWithTheForceHidden)
{
    EXPECT_EQ(screen->pairIndex(), 0);
    EXPECT_NEAR(screen->motion().distance(), 1.28 * kLjPairs[0].rMin(), 1e-12);
    EXPECT_TRUE(screen->motion().running());
    EXPECT_FALSE(screen->motion().slow());
    EXPECT_FALSE(screen->showForce());
    EXPECT_EQ(screen->zoom(), 1);
    EXPECT_FALSE(platform::ui::findByKey(screen, "ai-strength-slider"));
}

TEST_F(AtomicInteractionsScreen, DraggingMovesTheHeldAtomByThePixelsEvenWhilePaused)
{
    tap("ai-play");
    EXPECT_FALSE(screen->motion().running());
    const double start = screen->motion().distance();
    const double scale = sceneScale();
    const QPointF from = centreOf("ai-stage");
    press(from);
    moveTo(from, from + QPointF(60, 25));
    EXPECT_TRUE(screen->motion().dragging());
    // Held, the ticker leaves it where the hand put it, whatever the time.
    screen->tick(0);
    screen->tick(500'000);
    EXPECT_NEAR(screen->motion().distance(), start + 60 / scale, 1e-9);
    EXPECT_EQ(screen->motion().velocity(), 0);
    release(from + QPointF(60, 25));
    EXPECT_FALSE(screen->motion().dragging());

    // Far to the left it stops at the inner limit; a pan the system cancels lets go as well.
    press(from);
    moveTo(from, from + QPointF(-800, 0));
    EXPECT_DOUBLE_EQ(screen->motion().distance(), 0.45 * 0.66);
    auto* area = dynamic_cast<platform::ui::GestureArea*>(platform::ui::findByKey(screen, "ai-stage"));
    ASSERT_TRUE(area);
    area->cancel();
    EXPECT_FALSE(screen->motion().dragging());
}

TEST_F(AtomicInteractionsScreen, CustomRowKeepsItsStrengthUntilReset)
{
    tap("ai-pair-6");
    EXPECT_EQ(screen->pairIndex(), kCustomPair);
    EXPECT_NEAR(screen->motion().distance(), 1.2212, 5e-5);
    auto* slider =
        dynamic_cast<platform::ui::Slider*>(platform::ui::findByKey(screen, "ai-strength-slider"));
    ASSERT_TRUE(slider);
    EXPECT_DOUBLE_EQ(slider->value(), 0.55);
    // Moving the slider sets the strength and starts the atom again from rest.
    screen->tick(0);
    for (int k = 1; k <= 10; ++k)
        screen->tick(k * 16'667);
    EXPECT_NE(screen->motion().velocity(), 0);
    const QRectF track = slider->mapRectToScene(slider->trackRect());
    click(QPointF(track.right(), track.center().y()));
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(screen->customEpsilon(), 1.0);
    EXPECT_DOUBLE_EQ(screen->motion().pair().epsilon(), 1.0);
    EXPECT_EQ(screen->motion().velocity(), 0);

    tap("ai-pair-1");
    EXPECT_FALSE(platform::ui::findByKey(screen, "ai-strength-slider"));
    EXPECT_DOUBLE_EQ(screen->customEpsilon(), 1.0);
    tap("ai-zoom-in");
    tap("ai-zoom-in");
    tap("ai-force");
    EXPECT_NEAR(screen->zoom(), 1.96, 1e-12);
    EXPECT_TRUE(screen->showForce());

    screen->reset();
    EXPECT_EQ(screen->pairIndex(), 0);
    EXPECT_DOUBLE_EQ(screen->customEpsilon(), 0.55);
    EXPECT_EQ(screen->zoom(), 1);
    EXPECT_FALSE(screen->showForce());
    EXPECT_TRUE(screen->motion().running());
}

// The scene draws the arrow only when asked; the graph's curve stays inside its box.
// At 854×480 and zoomed in twice at 1334×750 the pair list shows every line of its texts: the
// custom row's gear is given the height of its line.
TEST(AtomicInteractionsLayout, ThePairListShowsAllItsLinesOnTheSmallWindows)
{
    test_support::TestEnv env;
    for (const QSize window : {QSize(854, 480), QSize(1334, 750)}) {
        const double zoom = window.width() > 1000 ? 2.0 : 1.0;
        SCOPED_TRACE(window.width());
        SimScreenOf<AtomicInteractionsSimulator> x;
        x.open(QSizeF(window) / zoom, [] { return new AtomicInteractionsSimulator(Simulator{}); });
        x.zoom(x.screen, window, zoom);
        const QStringList hidden = x.layoutFaults(false).filter(QStringLiteral("more lines than its box shows"));
        EXPECT_TRUE(hidden.isEmpty()) << hidden.join(QLatin1Char('\n')).toStdString();
    }
}

// The force switch at the small windows lies wholly in view, under the list that scrolls: it stood
// at the list's end, cut by the panel's edge.
TEST(AtomicInteractionsLayout, TheForceSwitchIsWholeAtTheSmallWindows)
{
    test_support::TestEnv env;
    for (const QSize window : {QSize(854, 480), QSize(1334, 750)}) {
        const double zoom = window.width() > 1000 ? 2.0 : 480 / 450.0;
        SCOPED_TRACE(window.width());
        SimScreenOf<AtomicInteractionsSimulator> x;
        x.open(QSizeF(window) / zoom, [] { return new AtomicInteractionsSimulator(Simulator{}); });
        x.zoom(x.screen, window, zoom);
        QGraphicsWidget* row = x.find("ai-force");
        ASSERT_TRUE(row);
        const QRectF shown = row->sceneBoundingRect();
        EXPECT_TRUE(x.screen->sceneBoundingRect().contains(shown));
        for (const QGraphicsItem* up = row->parentItem(); up; up = up->parentItem())
            if (up->flags() & QGraphicsItem::ItemClipsChildrenToShape)
                EXPECT_TRUE(up->sceneBoundingRect().contains(shown));
        x.tap("ai-force");
        EXPECT_TRUE(x.textsIn("ai-force").contains(QStringLiteral("✓")));
    }
}

// The σ and ε marks are white arrows on the white card: each is rimmed by an ink arrow drawn
// under it, or it does not show and its label floats beside nothing.
TEST(LjPainters, TheSigmaAndEpsilonMarksShowOnTheCard)
{
    test_support::TestEnv env;
    platform::ui::RecordingDevice device(QSize(400, 300));
    QPainter p(&device);
    LjGraphPainter(kLjPairs[1], 1.2, 1).paint(p, QSizeF(400, 300));
    p.end();
    const LjGraphBox b = ljGraphBox({400, 300}, 1);
    const auto lines = device.ofKind(platform::ui::PaintRecord::Kind::Line);
    const auto sameLine = [](const QLineF& a, const QLineF& c) {
        return (a.p1() == c.p1() && a.p2() == c.p2()) || (a.p1() == c.p2() && a.p2() == c.p1());
    };
    int marks = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const QLineF white = lines[i]->line;
        const bool sigma = std::abs(white.y1() - b.zeroY) < 1e-9 && std::abs(white.y2() - b.zeroY) < 1e-9;
        const bool epsilon = std::abs(white.x1() - b.x(kLjPairs[1].rMin())) < 1e-9;
        if (lines[i]->pen.color() != QColor(Qt::white) || !(sigma || epsilon))
            continue;
        ++marks;
        bool rimmed = false;
        for (size_t j = 0; j < i; ++j)
            rimmed = rimmed || (lines[j]->pen.color() == QColor::fromRgba(AppColors::ink)
                                && lines[j]->pen.widthF() > lines[i]->pen.widthF() && sameLine(lines[j]->line, white));
        EXPECT_TRUE(rimmed) << (sigma ? "σ" : "ε");
    }
    EXPECT_EQ(marks, 4);
}

TEST(LjPainters, SceneArrowAndGraphCurveStayWhereTheyBelong)
{
    test_support::TestEnv env;
    const QSizeF size(500, 200);
    const auto shapes = [&](const platform::ui::Painter& painter) {
        platform::ui::RecordingDevice device(size.toSize());
        QPainter p(&device);
        painter.paint(p, size);
        p.end();
        return device.records().size();
    };
    const LjPair ne = kLjPairs[0];
    EXPECT_GT(shapes(LjScenePainter(ne, 0.5, true)), shapes(LjScenePainter(ne, 0.5, false)));

    platform::ui::RecordingDevice device(QSize(400, 300));
    QPainter p(&device);
    LjGraphPainter(kLjPairs[1], 0.4, 6).paint(p, QSizeF(400, 300));
    p.end();
    const LjGraphBox box = ljGraphBox({400, 300}, 6);
    bool sawPoint = false;
    for (const auto* r : device.ofKind(platform::ui::PaintRecord::Kind::Ellipse)) {
        // The current point, far up the wall, sits on the box's top edge.
        if (std::abs(r->rect.height() - 18) < 1e-9) {
            sawPoint = true;
            EXPECT_NEAR(r->rect.center().y(), box.top, 1e-9);
        }
    }
    EXPECT_TRUE(sawPoint);

    // At zoom 6 the well's bottom lies far below the box: the ε mark is cut at the box and its
    // label stays inside it; at zoom 1 the label sits halfway down the well.
    for (const double zoom : {1.0, 6.0}) {
        platform::ui::RecordingDevice marks(QSize(400, 300));
        QPainter q(&marks);
        LjGraphPainter(kLjPairs[1], 1.2, zoom).paint(q, QSizeF(400, 300));
        q.end();
        const LjGraphBox b = ljGraphBox({400, 300}, zoom);
        const double xm = b.x(kLjPairs[1].rMin());
        const double well = b.zeroY + kLjPairs[1].epsilon() * b.k;
        int whiteDown = 0;
        for (const auto* r : marks.ofKind(platform::ui::PaintRecord::Kind::Line)) {
            if (r->pen.color() != QColor(Qt::white) || std::abs(r->line.x1() - xm) > 1e-9)
                continue;
            ++whiteDown;
            EXPECT_TRUE(r->clipped) << zoom;
            EXPECT_LE(r->clip.boundingRect().bottom(), b.bottom + 1e-9) << zoom;
        }
        EXPECT_EQ(whiteDown, 2) << zoom;
        // The label is an outlined glyph: its white fill is the path beside the mark.
        QPointF epsilonAt;
        for (const auto* r : marks.ofKind(platform::ui::PaintRecord::Kind::Path))
            if (r->fillColor() == QColor(Qt::white) &&
                std::abs(r->deviceBounds().center().x() - (xm + 16)) < 8)
                epsilonAt = r->deviceBounds().center();
        ASSERT_FALSE(epsilonAt.isNull()) << zoom;
        EXPECT_LT(epsilonAt.y(), b.bottom) << zoom;
        if (zoom == 1) {
            EXPECT_NEAR(epsilonAt.y(), (b.zeroY + well) / 2, 2);
        }
    }
}
