#include "../sim_screen_host.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/chromosome_lab/model/cl_geometry.h"
#include "app/features/simulators/sims/chromosome_lab/view/cl_screen.h"

#include <QGraphicsScene>
#include <cmath>

using namespace zirvel;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct ClScreen : SimScreenOf<BioChromosomeLabSimulator> {
    std::vector<LabSound> sounds;

    void open(QSizeF size = {1280, 720}, const QString& slug = {})
    {
        SimScreenOf::open(size, [this, slug] {
            Simulator record = simTestRecord("sim-bio-chromosome-lab", "bio_chromosome_lab", "#D45A55");
            record.slug = slug;
            return new BioChromosomeLabSimulator(record, [this](LabSound x) { sounds.push_back(x); });
        });
    }
    ClController& c() { return screen->controller(); }
    int count(LabSound x) const { return int(std::count(sounds.begin(), sounds.end(), x)); }
    QGraphicsWidget* area() const { return find(QStringLiteral("cl-stage-area")); }
    QPoint toView(QPointF local) const { return view.mapFromScene(area()->mapToScene(local)); }
    // A real pointer drag on the stage from a point given in the stage's own units, by `by`.
    void dragOnStage(QPointF from, QPointF by)
    {
        const QPoint p = toView(from);
        const QPoint q = toView(from + by);
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, p);
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(view.viewport(), p + (q - p) * i / 8);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, q);
        QCoreApplication::processEvents();
    }
};

TEST(ClScreenTest, OpensAtTheLessonsStartAndStepsWithTheBottomBar)
{
    ClScreen x;
    x.open({1280, 720}, QStringLiteral("bio-10-meioz-6"));
    x.tap(QStringLiteral("cl-cross-1"));
    EXPECT_EQ(x.c().meiosisConfig().crossovers.count(1), 1u);
    x.tap(QStringLiteral("cl-cross-1"));
    EXPECT_TRUE(x.c().meiosisConfig().crossovers.empty());
    EXPECT_EQ(x.textOf(QStringLiteral("cl-stage")), s("Интерфаз (G1)"));
    EXPECT_EQ(x.textOf(QStringLiteral("cl-count-chr")), "6");
    auto* prev = x.find<BioButton>(QStringLiteral("cl-prev"));
    ASSERT_TRUE(prev);
    EXPECT_FALSE(prev->isEnabled());
    for (int i = 0; i < 5; ++i)
        x.tap(QStringLiteral("cl-next"));
    EXPECT_EQ(x.textOf(QStringLiteral("cl-stage")), s("Телофаз I"));
    EXPECT_EQ(x.textOf(QStringLiteral("cl-count-cells")), "2");
    EXPECT_EQ(x.textOf(QStringLiteral("cl-count-chr")), "3");
    EXPECT_EQ(x.textOf(QStringLiteral("cl-count-dna")), "2c");
    // The settings are locked from anaphase I on; the 2n chips still work.
    x.tap(QStringLiteral("cl-cross-0"));
    EXPECT_TRUE(x.c().meiosisConfig().crossovers.empty());
    x.tap(QStringLiteral("cl-n-4"));
    EXPECT_EQ(x.textOf(QStringLiteral("cl-stage")), s("Интерфаз (G1)"));
    EXPECT_EQ(x.textOf(QStringLiteral("cl-combos")), s("Олсон хослол: 0 / 2² = 4"));
    x.tap(QStringLiteral("cl-mode-2"));
    EXPECT_TRUE(x.shown(QStringLiteral("cl-cmp-table")));
    EXPECT_EQ(x.textOf(QStringLiteral("cl-cmp-sum-1")), s("1 эс · 4 хромосом"));
}

// The pointer is mapped through the frame's shrink or growth: the drop band and the pull
// distances hold in the stage's own units whatever the window's size.
TEST(ClScreenTest, DragsAndPullsWorkAtEveryFrameScale)
{
    for (const QSizeF window : {QSizeF(420, 250), QSizeF(1900, 1100)}) {
        SCOPED_TRACE(window.width());
        ClScreen x;
        x.open(window);
        // View pixels per stage unit: the frame's shrink or growth.
        const double scale = x.area()->sceneTransform().m11();
        EXPECT_TRUE(scale < 0.75 || scale > 1.5) << scale;
        x.tap(QStringLiteral("cl-next"));
        x.tap(QStringLiteral("cl-next"));
        ASSERT_EQ(x.c().stage(), 2);
        for (const char* id : {"p0P", "p0M", "p1P", "p1M"}) {
            const QSizeF size = x.area()->size();
            const auto scene = x.c().mainScene(size);
            QPointF grip;
            double sum = 0;
            for (const ClBody& b : scene->bodies)
                if (b.chromosomeId == QLatin1String(id)) {
                    sum += b.centromere.x() / 2;
                    grip = b.pointAt(0.2);
                }
            x.dragOnStage(grip, {clEquatorX(size) - sum, 0});
        }
        EXPECT_EQ(x.c().stage(), 3);
        EXPECT_TRUE(x.c().userAligned());
        EXPECT_EQ(x.count(LabSound::pop), 4);
        EXPECT_EQ(x.textOf(QStringLiteral("cl-stage")), s("Метафаз"));

        const auto meta = x.c().mainScene(x.area()->size());
        const ClBody* b = meta->body(QStringLiteral("p0P1"));  // the right pole's
        // A little over 17 units after the view's rounding to whole pixels.
        x.dragOnStage(b->pointAt(0.2), {17 + 1.5 / scale, 0});
        EXPECT_EQ(x.c().stage(), 4);
        EXPECT_EQ(x.count(LabSound::whoosh), 1);
    }
}

TEST(ClScreenTest, CompactCaptionKeepsTheEqualsSignWithItsNumber)
{
    ClScreen x;
    x.open({560, 330});
    ASSERT_TRUE(x.screen->compact());
    for (int i = 0; i < 6; ++i)
        x.c().next();
    const QString caption = x.textOf(QStringLiteral("cl-caption"));
    EXPECT_TRUE(caption.contains(s("2n\u00A0=\u00A04"))) << caption.toStdString();
}

}  // namespace

namespace {

TEST(ClScreenTest, TaskPillOpensTheSeriesAndTheSkipArrowRunsItToTheEnd)
{
    ClScreen x;
    x.open();
    x.tap(QStringLiteral("cl-task"));
    ASSERT_TRUE(x.c().tasksOn());
    EXPECT_EQ(x.textOf(QStringLiteral("cl-task")), s("Даалгавар 1/5"));
    EXPECT_TRUE(x.shown(QStringLiteral("cl-task-text")));
    EXPECT_TRUE(x.shown(QStringLiteral("cl-task-hint")));
    for (int i = 0; i < 5; ++i)
        x.tap(QStringLiteral("cl-task-skip"));
    EXPECT_TRUE(x.c().tasksDone());
    ASSERT_TRUE(x.shown(QStringLiteral("cl-task-restart")));
    x.tap(QStringLiteral("cl-task-restart"));
    EXPECT_FALSE(x.c().tasksDone());
    EXPECT_EQ(x.c().taskIndex(), 0);
}

}  // namespace
