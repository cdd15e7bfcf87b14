#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/chromosome_lab/model/cl_geometry.h"
#include "app/features/simulators/sims/chromosome_lab/view/cl_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

#include <QGraphicsScene>
#include <QSet>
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
    QRectF rectOf(const QString& key) const
    {
        const QGraphicsWidget* w = find(key);
        return w ? w->sceneBoundingRect() : QRectF();
    }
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

// A task solved in meiosis stays solved when the learner turns to the compare mode, which
// checks no task: the overlay there keeps the success text and leads on to the next task, or
// ends the series at the fifth.
TEST(ClScreenTest, CompareModeShowsASolvedTaskAndLeadsOn)
{
    struct Case {
        const char* name;
        int task;
        ClNondisjunction nondisjunction;
        const char* button;
        QSizeF size;
    };
    const Case cases[] = {
        {"meiosis halves", 1, ClNondisjunction::none, "Дараагийн даалгавар ›", {1280, 720}},
        {"meiosis halves, compact", 1, ClNondisjunction::none, "Дараагийн даалгавар ›", {560, 330}},
        {"nondisjunction, the last", 4, ClNondisjunction::meiosis1, "Дуусгах", {1280, 720}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ClScreen x;
        x.open(k.size);
        x.tap(QStringLiteral("cl-task"));
        for (int i = 0; i < k.task; ++i)
            x.tap(QStringLiteral("cl-task-skip"));
        ASSERT_EQ(x.c().taskIndex(), k.task);
        if (k.nondisjunction != ClNondisjunction::none)
            x.c().setNd(k.nondisjunction);
        while (x.c().canNext())
            x.tap(QStringLiteral("cl-next"));
        ASSERT_TRUE(x.c().taskSolved());
        const QString success = x.c().currentCheck().success;
        ASSERT_FALSE(success.isEmpty());
        EXPECT_EQ(x.textOf(QStringLiteral("cl-task-success")), success);

        x.tap(QStringLiteral("cl-mode-2"));
        ASSERT_EQ(x.c().mode(), ClMode::compare);
        EXPECT_FALSE(x.c().currentCheck().done);  // a fresh check cannot pass here
        EXPECT_TRUE(x.shown(QStringLiteral("cl-cmp-table")));
        EXPECT_EQ(x.textOf(QStringLiteral("cl-task-success")), success);
        EXPECT_EQ(x.textOf(QStringLiteral("cl-task-next")), s(k.button));
        // The button's label is whole inside it, in one line or, in the compact layout, two.
        const QGraphicsWidget* button = x.find(QStringLiteral("cl-task-next"));
        ASSERT_TRUE(button);
        const FitText* label = nullptr;
        for (QGraphicsItem* item : x.scene.items())
            if (auto* t = dynamic_cast<const FitText*>(item); t && button->isAncestorOf(t))
                label = t;
        ASSERT_TRUE(label);
        EXPECT_FALSE(label->paragraphExceeded());
        EXPECT_EQ(label->shownText(), label->text());
        // The overlay lies over the foot of the compare area, inside its side margins.
        const QRectF area = x.rectOf(QStringLiteral("cl-cmp-table"))
                                .united(x.rectOf(QStringLiteral("cl-cmp-view-0")));
        const QRectF next = x.rectOf(QStringLiteral("cl-task-next"));
        EXPECT_GT(next.top(), area.center().y());
        EXPECT_LE(next.right(), area.right());

        x.tap(QStringLiteral("cl-task-next"));
        EXPECT_FALSE(x.c().taskSolved());
        EXPECT_TRUE(x.c().solvedText().isEmpty());
        if (k.task == kClTaskCount - 1) {
            EXPECT_TRUE(x.c().tasksDone());
            EXPECT_FALSE(x.shown(QStringLiteral("cl-task-next")));
        } else {
            EXPECT_EQ(x.c().taskIndex(), k.task + 1);
            EXPECT_FALSE(x.shown(QStringLiteral("cl-task-success")));
        }
    }
}

}  // namespace

// Each lesson record the biology catalogue ships opens the lab at its own start: the record is
// read as the catalogue reads it and built by the dispatcher, as the list's card opens it.
// A solved task's green bar under the stage is never empty: back at G1, where a fresh check no
// longer passes, it keeps what it said when the task was solved.
TEST(ClScreenTest, TheSuccessBarKeepsItsTextAfterAReset)
{
    ClScreen x;
    x.open({1280, 720});
    x.tap(QStringLiteral("cl-task"));
    for (int i = 0; i < 4; ++i)
        x.tap(QStringLiteral("cl-task-skip"));
    x.c().setNd(ClNondisjunction::meiosis1);
    while (x.c().canNext())
        x.tap(QStringLiteral("cl-next"));
    ASSERT_TRUE(x.c().taskSolved());
    const QString success = x.textOf(QStringLiteral("cl-task-success"));
    ASSERT_FALSE(success.isEmpty());
    x.tap(QStringLiteral("cl-reset"));
    ASSERT_TRUE(x.c().taskSolved());
    ASSERT_FALSE(x.c().currentCheck().done);
    EXPECT_EQ(x.textOf(QStringLiteral("cl-task-success")), success);
}

TEST(ClScreenTest, EveryLessonRecordOfTheCatalogueOpensAtItsStart)
{
    using N = ClNondisjunction;
    struct Case {
        const char* id;
        ClMode mode;
        int pairs;
        int step;
        N nondisjunction;
        bool alleles;
        const char* stageName;  // the mode's stage heading; empty in the compare mode
    };
    const Case cases[] = {
        {"bio-sim-hromosom-lab", ClMode::mitosis, 2, 0, N::none, false, "Интерфаз (G1)"},
        {"bio-sim-hromosom-lab-mitoz-8", ClMode::mitosis, 4, 0, N::none, false, "Интерфаз (G1)"},
        {"bio-sim-hromosom-lab-meioz", ClMode::meiosis, 2, 0, N::none, false, "Интерфаз (G1)"},
        {"bio-sim-hromosom-lab-meioz-6", ClMode::meiosis, 3, 0, N::none, false, "Интерфаз (G1)"},
        {"bio-sim-hromosom-lab-allel", ClMode::meiosis, 2, 0, N::none, true, "Интерфаз (G1)"},
        {"bio-sim-hromosom-lab-krossingover", ClMode::meiosis, 2, 2, N::none, false, "Профаз I"},
        {"bio-sim-hromosom-lab-salahgui", ClMode::meiosis, 2, 0, N::meiosis1, false,
         "Интерфаз (G1)"},
        {"bio-sim-hromosom-lab-hartsuulah", ClMode::compare, 2, 0, N::none, false, ""},
    };
    test_support::TestEnv env;
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const std::vector<Simulator> lessons = shippedBioSimulators("bio_chromosome_lab");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto record = std::find_if(lessons.begin(), lessons.end(), [&](const Simulator& sim) {
            return sim.id == QLatin1String(c.id);
        });
        ASSERT_NE(record, lessons.end()) << "no shipped record " << c.id;
        EXPECT_FALSE(record->title.isEmpty());
        EXPECT_FALSE(record->summary.isEmpty());
        EXPECT_FALSE(record->description.isEmpty());
        SimScreenOf<BioChromosomeLabSimulator> x;
        x.openRecord(*record);
        ASSERT_TRUE(x.screen);
        const ClController& lab = x.screen->controller();
        EXPECT_EQ(lab.mode(), c.mode);
        EXPECT_EQ(lab.pairs(), c.pairs);
        EXPECT_EQ(lab.stepIndex(), c.step);
        EXPECT_EQ(lab.meiosisConfig().nondisjunction, c.nondisjunction);
        EXPECT_EQ(lab.alleles(), c.alleles);
        EXPECT_FALSE(lab.tasksOn());
        EXPECT_FALSE(x.shown(QStringLiteral("bio-not-yet")));
        if (c.mode == ClMode::compare) {
            EXPECT_TRUE(x.shown(QStringLiteral("cl-cmp-view-0")));
            EXPECT_TRUE(x.shown(QStringLiteral("cl-cmp-view-1")));
        } else {
            EXPECT_EQ(x.textOf(QStringLiteral("cl-stage")), s(c.stageName));
            EXPECT_EQ(x.textOf(QStringLiteral("cl-count-chr")), QString::number(2 * c.pairs));
        }
    }
    // No two records share a slug, and none is shipped that the table does not name.
    QSet<QString> slugs;
    for (const Simulator& sim : lessons) {
        EXPECT_FALSE(slugs.contains(sim.slug)) << sim.slug.toStdString();
        slugs.insert(sim.slug);
    }
    EXPECT_EQ(lessons.size(), std::size(cases));
}

// Every lesson at the small window and zoomed in twice, in English, Russian and Kyrgyz: the
// mother cell's head («МАТЕРИНСКАЯ КЛЕТКА · МИТОЗ») takes two lines instead of shrinking under
// 9 px, and the step button keeps «Кийинки» whole beside its two icon buttons.
TEST(ClScreenTest, EveryLessonReadsWholeAtTheSmallWindows)
{
    const QStringList faults = entryFaultsOfKind<BioChromosomeLabSimulator>("bio_chromosome_lab");
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Every lesson in French and Uzbek at the small window and zoomed in twice: the comparison table's row names keep 9 px.
TEST(ClScreenTest, TheLessonsReadWholeInFrenchUzbek)
{
    const QStringList faults = entryFaultsOfKind<BioChromosomeLabSimulator>("bio_chromosome_lab", {"fr", "uz"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
