#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/field_sampling/model/fs_geometry.h"
#include "app/features/simulators/sims/field_sampling/view/fs_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <QGraphicsWidget>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using fieldsampling::FsController;
using fieldsampling::FsMode;
using fieldsampling::FsMrStep;
using fieldsampling::FsTask;

const QString kId = QStringLiteral("bio-sim-talbain-sudalgaa");
const QString kScreen = QStringLiteral("bio-field-sampling");

class FieldSamplingJourney : public BiologyLabJourney<BioFieldSamplingSimulator> {};

// A point of an item's own space as the view shows it.
QPoint inView(JourneyApp& app, const QString& key, QPointF local)
{
    auto* item = qobject_cast<QGraphicsWidget*>(app.find(key));
    const QRectF rect = app.rectInView(key);
    if (!item || rect.isEmpty() || item->size().width() <= 0)
        return {};
    const double sx = rect.width() / item->size().width();
    const double sy = rect.height() / item->size().height();
    return QPoint(int(std::lround(rect.left() + local.x() * sx)), int(std::lround(rect.top() + local.y() * sy)));
}

// A learner opens field sampling from the biology list and takes its first task: ten random
// quadrats written straight into the table, then the true number; the printed density and
// population are the model's. On to the transect, measured whole, and its grass peak tapped on
// the kite; then a mark–recapture round with 12 traps and 24 hours, whose Lincoln lines and
// Chapman estimate are the model's. Out by the back button and by Escape; every text stays whole.
TEST_P(FieldSamplingJourney, LaysQuadratsWalksTheTransectAndRecapturesBeetles)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    const FsController& c = screen->controller();
    EXPECT_EQ(c.mode(), FsMode::quadrat);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("field")));

    // The first task, with quadrats counted by themselves.
    ASSERT_TRUE(app.click(QStringLiteral("fs-task")));
    ASSERT_TRUE(app.runUntil([&] { return c.currentTask() == FsTask::fewMany; }, 2000));
    ASSERT_TRUE(app.click(QStringLiteral("fs-auto")));
    ASSERT_TRUE(app.runUntil([&] { return c.autoCount(); }, 2000));
    for (int i = 1; i <= 10; ++i) {
        ASSERT_TRUE(app.click(QStringLiteral("fs-main"))) << i;
        ASSERT_TRUE(app.runUntil([&] { return int(c.quad().quadrats().size()) == i; }, 2000)) << i;
    }
    ASSERT_TRUE(app.click(QStringLiteral("fs-reveal")));
    ASSERT_TRUE(app.runUntil([&] { return c.taskSolved(); }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("fs-task-success"), 2000));
    const QStringList steps = c.quad().estimate().steps();
    EXPECT_EQ(shownText(app, QStringLiteral("fs-step-2")).simplified(), steps[2].simplified());
    EXPECT_EQ(shownText(app, QStringLiteral("fs-step-4")).simplified(), steps[4].simplified());
    EXPECT_TRUE(app.shown(QStringLiteral("fs-truth")));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("ten quadrats and the truth")));
    ASSERT_TRUE(app.click(QStringLiteral("fs-task")));
    ASSERT_TRUE(app.runUntil([&] { return !c.tasksOn(); }, 2000));

    // One quadrat counted by hand in the close-up.
    ASSERT_TRUE(app.click(QStringLiteral("fs-auto")));
    ASSERT_TRUE(app.runUntil([&] { return !c.autoCount(); }, 2000));
    ASSERT_TRUE(app.click(QStringLiteral("fs-main")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("fs-zoom"), 2000));
    ASSERT_TRUE(app.click(QStringLiteral("fs-count-all")));
    ASSERT_TRUE(app.runUntil([&] { return c.countComplete(); }, 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("close-up counted")));
    ASSERT_TRUE(app.click(QStringLiteral("fs-record")));
    ASSERT_TRUE(app.runUntil([&] { return !c.pending() && c.quad().quadrats().size() == 11; }, 2000));

    // The transect, measured whole, and its grass peak tapped.
    ASSERT_TRUE(app.click(QStringLiteral("fs-mode-1")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("fs-kite"), 2000));
    ASSERT_TRUE(app.click(QStringLiteral("fs-all")));
    ASSERT_TRUE(app.runUntil([&] { return c.transect().complete(); }, 2000));
    int peak = 0;
    for (int i = 0; i < int(c.transect().readings().size()); ++i)
        if (c.transect().readings()[size_t(i)].coverOf(fieldsampling::FsSpecies::grass)
            == c.transect().maxCover())
            peak = i;
    auto* kite = qobject_cast<QGraphicsWidget*>(app.find(QStringLiteral("fs-kite")));
    ASSERT_TRUE(kite);
    const fieldsampling::FsTransectLayout layout(kite->size(), screen->compact());
    app.clickAt(inView(app, QStringLiteral("fs-kite"),
                       {layout.xFor(c.transect().readings()[size_t(peak)].dist), kite->size().height() - 8}));
    ASSERT_TRUE(app.runUntil([&] { return c.kitePick() == peak; }, 2000));
    EXPECT_EQ(c.transect().selected(), peak);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("transect peak")));

    // A recapture round with 12 traps and 24 hours.
    ASSERT_TRUE(app.click(QStringLiteral("fs-mode-2")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("fs-area"), 2000));
    const QRectF track = app.rectInView(QStringLiteral("fs-traps"));
    ASSERT_FALSE(track.isEmpty());
    for (int attempt = 0; attempt < 6 && c.mr().trapCount() != 12; ++attempt) {
        auto* slider = app.find(QStringLiteral("fs-traps"));
        ASSERT_TRUE(slider);
        const QRectF r = slider->boundingRect();
        const double at = (c.mr().trapCount() - 2) / 18.0, to = at + (12 - c.mr().trapCount()) / 18.0;
        app.dragInItem(slider, {r.left() + r.width() * at, r.center().y()}, {r.left() + r.width() * to, r.center().y()});
        app.runUntil([] { return false; }, 100);
    }
    ASSERT_EQ(c.mr().trapCount(), 12);
    EXPECT_EQ(c.mr().hours(), 24);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(app.click(QStringLiteral("fs-main"))) << i;
    ASSERT_TRUE(app.runUntil([&] { return c.mixing(); }, 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("mixing")));
    ASSERT_TRUE(app.runUntil([&] { return !c.mixing(); }, 4000));
    ASSERT_TRUE(app.click(QStringLiteral("fs-main")));
    ASSERT_TRUE(app.runUntil([&] { return c.mr().step() == FsMrStep::caught2; }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("fs-mr-chapman"), 2000));
    EXPECT_EQ(shownText(app, QStringLiteral("fs-mr-chapman")).simplified(),
              c.mr().last()->chapmanText().simplified());
    EXPECT_EQ(shownText(app, QStringLiteral("fs-mr-line-0")).simplified(), c.mr().last()->steps()[0].simplified());
    EXPECT_TRUE(expectReadable(app, QStringLiteral("second catch")));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, FieldSamplingJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
