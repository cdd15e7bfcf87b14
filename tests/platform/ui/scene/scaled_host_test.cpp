#include "platform/ui/scene/scaled_host.h"

#include "platform/ui/layout/linear_box.h"

#include "scene_fixture.h"

#include <gtest/gtest.h>
#include <limits>

using platform::ui::ScaledHost;
using Mode = ScaledHost::Mode;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();

struct FitCase {
    const char* name;
    Mode mode;
    QSizeF design;
    Qt::Alignment alignment;
    double maxScale;
    QSizeF available;
    double scale;
    QSizeF layout;
    QPointF offset;
};
}  // namespace

TEST(ScaledHost, FitGeometryTable)
{
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment centre = Qt::AlignCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const QSizeF minSize(592, 360);
    const QSizeF bio(588, 342);
    const FitCase cases[] = {
        // Scale-down-only: natural size, never grown, placed by the alignment.
        {"down: room to spare, left",
         Mode::FitDown,
         {200, 100},
         left,
         kInf,
         {400, 300},
         1,
         {200, 100},
         {0, 0}},
        {"down: room to spare, centre",
         Mode::FitDown,
         {200, 100},
         centre,
         kInf,
         {400, 300},
         1,
         {200, 100},
         {100, 100}},
        {"down: room to spare, right",
         Mode::FitDown,
         {200, 100},
         right,
         kInf,
         {400, 300},
         1,
         {200, 100},
         {200, 100}},
        {"down: too narrow, right",
         Mode::FitDown,
         {200, 100},
         right,
         kInf,
         {100, 300},
         0.5,
         {200, 100},
         {0, 125}},
        {"down: too low, centre",
         Mode::FitDown,
         {200, 100},
         centre,
         kInf,
         {400, 50},
         0.5,
         {200, 100},
         {150, 0}},
        // Contain: grows up to the maximum.
        {"contain: biology frame at x1.9",
         Mode::Contain,
         bio,
         centre,
         1.9,
         {1117.2, 649.8},
         1.9,
         bio,
         {0, 0}},
        {"contain: capped at x1.9, centred",
         Mode::Contain,
         bio,
         centre,
         1.9,
         {2234.4, 649.8},
         1.9,
         bio,
         {558.6, 0}},
        {"contain: shrinks too", Mode::Contain, bio, left, 1.9, {294, 342}, 0.5, bio, {0, 0}},
        {"contain: unbounded height", Mode::Contain, bio, left, kInf, {1176, kInf}, 2, bio, {0, 0}},
        // Minimum layout size: laid out at no less than the minimum, shrunk from the top-left.
        {"min: double the minimum",
         Mode::MinLayoutSize,
         minSize,
         left,
         kInf,
         {1184, 720},
         1,
         {1184, 720},
         {0, 0}},
        {"min: narrow",
         Mode::MinLayoutSize,
         minSize,
         left,
         kInf,
         {296, 720},
         0.5,
         {592, 1440},
         {0, 0}},
        {"min: low",
         Mode::MinLayoutSize,
         minSize,
         left,
         kInf,
         {1184, 180},
         0.5,
         {2368, 360},
         {0, 0}},
        {"min: three quarters",
         Mode::MinLayoutSize,
         minSize,
         left,
         kInf,
         {444, 360},
         0.75,
         {592, 480},
         {0, 0}},
        {"min: unbounded height",
         Mode::MinLayoutSize,
         minSize,
         left,
         kInf,
         {296, kInf},
         0.5,
         {592, 720},
         {0, 0}},
        {"min: zero width counts as the minimum",
         Mode::MinLayoutSize,
         minSize,
         left,
         kInf,
         {0, 360},
         1,
         {592, 360},
         {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScaledHost::Params p;
        p.mode = c.mode;
        p.designSize = c.design;
        p.alignment = c.alignment;
        p.maxScale = c.maxScale;
        const auto fit = ScaledHost::computeFit(p, c.available);
        EXPECT_NEAR(fit.scale, c.scale, 1e-9);
        EXPECT_NEAR(fit.layoutSize.width(), c.layout.width(), 1e-9);
        EXPECT_NEAR(fit.layoutSize.height(), c.layout.height(), 1e-9);
        EXPECT_NEAR(fit.offset.x(), c.offset.x(), 1e-9);
        EXPECT_NEAR(fit.offset.y(), c.offset.y(), 1e-9);
    }
}

TEST(ScaledHost, FillModeUsesTheRuleAndFillsTheSpace)
{
    // An upscale rule like the biology frame's: grow past 1.15 of 692 × 400, at most 1.9.
    ScaledHost host(Mode::Fill, {});
    host.setScaleRule([](QSizeF s) {
        const double r = std::min(s.width() / 692, s.height() / 400);
        return r <= 1.15 ? 1.0 : std::min(r, 1.9);
    });
    auto* child = new QGraphicsWidget;
    host.setChild(child);
    host.resize(1384, 800);
    EXPECT_DOUBLE_EQ(host.contentScale(), 1.9);
    EXPECT_DOUBLE_EQ(child->size().width(), 1384 / 1.9);
    EXPECT_NEAR(child->mapRectToParent(child->rect()).width(), 1384, 1e-9);
    host.resize(700, 400);
    EXPECT_DOUBLE_EQ(host.contentScale(), 1.0);
    EXPECT_EQ(child->size(), QSizeF(700, 400));
}

TEST(ScaledHost, FitDownFollowsTheChildsPreferredSize)
{
    ScaledHost host(Mode::FitDown, {});
    auto* child = new QGraphicsWidget;
    child->setPreferredSize(200, 100);
    host.setChild(child);
    host.resize(100, 300);
    EXPECT_DOUBLE_EQ(host.contentScale(), 0.5);
    child->setPreferredSize(50, 100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_DOUBLE_EQ(host.contentScale(), 1.0);
    EXPECT_EQ(child->size(), QSizeF(50, 100));
}

// A laid-out child reports its hint changes as well, and goes with its host whether shown or not.
TEST(ScaledHost, LaidOutChildIsFollowedAndGoesWithItsHost)
{
    SceneFixture scene;
    auto* screen = new QGraphicsWidget;
    scene.screens->setStack({screen}, platform::ui::ScreenHost::Transition::None);
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        auto* host = new ScaledHost(Mode::FitDown, {}, nullptr, screen);
        auto* row = new platform::ui::Row;
        auto* item = row->add(new TapItem({200, 100}));
        host->setChild(row);
        host->resize(100, 300);
        QCoreApplication::sendPostedEvents();
        EXPECT_DOUBLE_EQ(host->contentScale(), 0.5);
        item->setPreferredSize(50, 100);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        EXPECT_DOUBLE_EQ(host->contentScale(), 1.0);
        EXPECT_EQ(row->size(), QSizeF(50, 100));

        host->setVisible(!hidden);
        QPointer<QGraphicsWidget> child = row;
        delete host;
        EXPECT_FALSE(child);
    }
}

// A click on the view lands on the child at its design coordinate, through the scene's mapping.
class ScaledHostInput : public ::testing::TestWithParam<std::tuple<double, double>> {};

TEST_P(ScaledHostInput, ClickReachesTheDesignCoordinate)
{
    const auto [zoom, wantScale] = GetParam();
    SceneFixture scene({1400, 800}, zoom);
    auto* screen = new QGraphicsWidget;
    scene.screens->setStack({screen}, platform::ui::ScreenHost::Transition::None);

    auto* host = new ScaledHost(wantScale < 1 ? Mode::MinLayoutSize : Mode::Contain, {588, 342},
                                nullptr, screen);
    host->setMaxScale(1.9);
    host->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* probe = new TapItem({588, 342});
    host->setChild(probe);
    host->setGeometry(QRectF(QPointF(10, 20), QSizeF(588, 342) * wantScale));
    ASSERT_NEAR(host->contentScale(), wantScale, 1e-9);

    // Design points chosen to land on whole view pixels at both scales and zooms.
    const QPointF design[] = {{100, 50}, {500, 300}};
    for (const QPointF d : design) {
        scene.click(host->mapToScene(QPointF(d.x() * wantScale, d.y() * wantScale)));
        ASSERT_FALSE(probe->presses.isEmpty());
        EXPECT_NEAR(probe->presses.last().x(), d.x(), 1e-6);
        EXPECT_NEAR(probe->presses.last().y(), d.y(), 1e-6);
        EXPECT_EQ(host->toDesign(probe->mapToItem(host, d)), d);
    }
    // The whole design frame is what the user sees, scaled.
    const QSizeF shown = scene.inView(probe).size();
    EXPECT_NEAR(shown.width(), 588 * wantScale * zoom, 1e-6);
    EXPECT_NEAR(shown.height(), 342 * wantScale * zoom, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledHostInput,
                         ::testing::Values(std::tuple{1.0, 0.6}, std::tuple{1.0, 1.9},
                                           std::tuple{2.0, 0.6}));
