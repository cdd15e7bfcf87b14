#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "el_test_support.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/enzyme_lab/view/el_paint.h"
#include "app/features/simulators/sims/enzyme_lab/view/el_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

#include "platform/ui/layout/scroll_into_view.h"
#include "platform/ui/text/text_scale.h"

#include <QImage>
#include <QPainter>

using namespace zirvel;

namespace {

struct ElScreen : SimScreenOf<BioEnzymeLabSimulator> {
    std::vector<LabSound> sounds;

    void open(const QString& slug, QSizeF size = {1280, 720})
    {
        SimScreenOf::open(size, [this, slug] {
            Simulator record = simTestRecord(QStringLiteral("bio-sim-") + slug, "bio_enzyme_lab", "#3D84C6");
            record.slug = slug;
            return new BioEnzymeLabSimulator(record, [this](LabSound x) { sounds.push_back(x); });
        });
    }
    ElScreenModel& m() { return screen->model(); }
    QImage picture()
    {
        QCoreApplication::processEvents();
        QImage image(scene.sceneRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        scene.render(&p, QRectF(), scene.sceneRect());
        return image;
    }
    // Frames until `done` holds, at most `ms` of them.
    bool runUntil(const std::function<bool()>& done, int ms)
    {
        for (int t = 0; t < ms && !done(); t += 10)
            time.advanceMs(10);
        return done();
    }
};

}  // namespace

// Every shipped record opens its screen through the dispatcher, as the list's card does, with the
// enzyme its slug asks for.
TEST(ElScreenTest, ShippedRecordsOpenThroughTheDispatcher)
{
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const auto records = shippedBioSimulators("bio_enzyme_lab");
    ASSERT_GE(records.size(), 6u);
    for (const Simulator& record : records) {
        ElScreen s;
        s.openRecord(record);
        ASSERT_TRUE(s.screen) << record.slug.toStdString();
        EXPECT_EQ(s.m().cond().enzyme, elSetupForSlug(record.slug).cond.enzyme) << record.slug.toStdString();
        EXPECT_TRUE(s.shown(QStringLiteral("el-stage"))) << record.slug.toStdString();
        EXPECT_TRUE(s.shown(QStringLiteral("el-start"))) << record.slug.toStdString();
    }
}

// A catalase run started by its button runs to its end on the frame loop: the foam and clock are
// written in place while it runs (no new layout per frame), and its end records a result that the
// graph card's line tells.
TEST(ElScreenTest, ARunStartedByItsButtonRunsToItsEndWithoutALayoutPerFrame)
{
    ElScreen s;
    s.open(QStringLiteral("bio-enzim-lab-katalaz"));
    ASSERT_EQ(s.m().cond().enzyme, ElEnzyme::catalase);
    EXPECT_TRUE(s.m().lab().results().empty());
    s.tap(QStringLiteral("el-start"));
    ASSERT_TRUE(s.m().running());
    EXPECT_EQ(s.textOf(QStringLiteral("el-start")), s.m().startLabel());

    // Past the first model seconds the layout holds still while the clock moves.
    ASSERT_TRUE(s.runUntil([&] { return s.m().lab().run()->elapsed > 5; }, 2000));
    const int builds = s.screen->buildCount();
    const QString clock = s.textOf(QStringLiteral("el-status"));
    ASSERT_TRUE(s.runUntil([&] { return s.m().lab().run()->elapsed > 12; }, 2000));
    EXPECT_EQ(s.screen->buildCount(), builds);
    EXPECT_NE(s.textOf(QStringLiteral("el-status")), clock);
    EXPECT_EQ(s.textOf(QStringLiteral("el-status")), s.m().statusText());

    ASSERT_TRUE(s.runUntil([&] { return s.m().finished(); }, 30000));
    ASSERT_EQ(s.m().lab().results().size(), 1u);
    EXPECT_FALSE(s.m().running());
    EXPECT_EQ(s.textOf(QStringLiteral("el-result-line")), s.m().resultLine());
    EXPECT_EQ(s.textOf(QStringLiteral("el-readout-caption")), s.m().readoutCaption());
    EXPECT_EQ(s.textOf(QStringLiteral("el-start")), s.m().startLabel());
}

namespace {

// The largest difference of a colour channel, inside `within` or outside it.
int largestDifference(const QImage& a, const QImage& b, const QRect& within, bool inside)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (within.contains(x, y) != inside)
                continue;
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    return most;
}

}  // namespace

// A run's events (its first result, its end, the hint and start button that follow, the graph
// turning to the results) renew only the parts that show them: the screen is not laid out again
// from the start button to the end, and what it shows then is what a screen laid out whole from
// the same state shows, in both window sizes.
TEST(ElScreenTest, ARunRenewsItsPartsInPlaceAndLooksAsIfLaidOutWhole)
{
    const struct {
        const char* slug;
        QSizeF size;
    } cases[] = {
        {"bio-enzim-lab-katalaz", {1280, 720}},
        {"bio-enzim-lab", {1280, 720}},
        {"bio-enzim-lab", {854, 480}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.slug) + " " + std::to_string(int(c.size.width())));
        ElScreen s;
        s.open(QString::fromUtf8(c.slug), c.size);
        s.m().setView(0);
        s.screen->rebuildAll();
        EXPECT_TRUE(s.shown(QStringLiteral("el-progress-legend")));
        const int builds = s.screen->buildCount();
        const int parts = s.screen->partBuildCount();
        s.tap(QStringLiteral("el-fast"));
        s.tap(QStringLiteral("el-start"));
        ASSERT_TRUE(s.m().running());
        EXPECT_EQ(s.textOf(QStringLiteral("el-start")), s.m().startLabel());
        ASSERT_TRUE(s.runUntil([&] { return s.m().finished(); }, 60000));
        EXPECT_EQ(s.screen->buildCount(), builds) << "the screen was laid out again during the run";
        EXPECT_GE(s.screen->partBuildCount(), parts + 3);
        EXPECT_EQ(s.m().view(), 1) << "a finished run turns the graph to its results";
        EXPECT_TRUE(s.shown(QStringLiteral("el-axis-0")));
        EXPECT_EQ(s.textOf(QStringLiteral("el-start")), s.m().startLabel());
        EXPECT_EQ(s.textOf(QStringLiteral("el-result-line")), s.m().resultLine());
        EXPECT_EQ(s.textOf(QStringLiteral("el-readout-caption")), s.m().readoutCaption());
        s.screen->setTicking(false);
        const QImage renewed = s.picture();
        s.screen->rebuildAll();
        const QImage whole = s.picture();
        // The foam's bubbles of a tube painted frame after frame differ from a fresh tube's by up
        // to 3 levels; everything else is the same to a level.
        const QRect tube = s.find(QStringLiteral("el-readout"))->sceneBoundingRect().toAlignedRect().adjusted(-16, 0, 0, 0);
        EXPECT_LE(largestDifference(renewed, whole, tube, false), 1);
        EXPECT_LE(largestDifference(renewed, whole, tube, true), 3);
    }
}

// The results graph names its series only when there are several to tell apart.
TEST(ElScreenTest, TheSeriesLegendShowsWithMoreThanOneSeries)
{
    ElScreen s;
    s.open(QStringLiteral("bio-enzim-lab"));
    s.screen->setTicking(false);
    const auto runAt = [&](const ElCond& c) {
        s.m().setCond(c);
        s.m().startStop();
        for (int i = 0; i < 100000 && s.m().running(); ++i)
            s.screen->frameStep(0.1);
    };
    ElCond c = s.m().cond();
    c.substrate = 1;
    runAt(c);
    c.substrate = 2;
    runAt(c);
    s.m().setGraphVar(ElVar::substrate);
    s.m().setView(1);
    s.screen->rebuildAll();
    ASSERT_EQ(s.m().graph().series.size(), 1u);
    EXPECT_FALSE(s.shown(QStringLiteral("el-series-legend")));
    EXPECT_FALSE(s.shown(QStringLiteral("el-progress-legend")));
    c.amount = 2;
    runAt(c);
    s.m().setGraphVar(ElVar::substrate);
    s.screen->frameStep(0.1);
    ASSERT_EQ(s.m().graph().series.size(), 2u);
    EXPECT_TRUE(s.shown(QStringLiteral("el-series-legend")));
}

// Changing a condition during a run stops it and shows the notice, which its own timer clears;
// a second change restarts the notice's time.
TEST(ElScreenTest, AConditionChangeDuringARunShowsTheNoticeForItsTime)
{
    ElScreen s;
    s.open(QStringLiteral("bio-enzim-lab"));
    s.tap(QStringLiteral("el-start"));
    ASSERT_TRUE(s.m().running());
    // The inhibitor row is at the foot of the conditions, scrolled to as a learner does.
    ASSERT_TRUE(platform::ui::scrollKeyedIntoView(s.screen, QStringLiteral("el-inh-1")));
    s.tap(QStringLiteral("el-inh-1"));
    EXPECT_FALSE(s.m().running());
    ASSERT_TRUE(s.shown(QStringLiteral("el-notice")));
    s.time.advanceMs(ElScreenModel::kNoticeMs - 100);
    EXPECT_TRUE(s.shown(QStringLiteral("el-notice")));
    s.tap(QStringLiteral("el-start"));
    ASSERT_TRUE(platform::ui::scrollKeyedIntoView(s.screen, QStringLiteral("el-inh-2")));
    s.tap(QStringLiteral("el-inh-2"));
    s.time.advanceMs(200);
    EXPECT_TRUE(s.shown(QStringLiteral("el-notice"))) << "the first notice's timer cleared the second";
    s.time.advanceMs(ElScreenModel::kNoticeMs);
    EXPECT_FALSE(s.shown(QStringLiteral("el-notice")));
}

// The Tasks pill shows the task bar and skipping walks the series; a small window lays the same
// screen out compact and keeps the task bar.
TEST(ElScreenTest, TheTasksPillShowsTheTaskBarAndTheNarrowWindowIsCompact)
{
    ElScreen s;
    s.open(QStringLiteral("bio-enzim-lab"));
    EXPECT_FALSE(s.shown(QStringLiteral("el-task-text")));
    s.tap(QStringLiteral("el-mode-1"));
    ASSERT_TRUE(s.m().tasksOn());
    ASSERT_TRUE(s.shown(QStringLiteral("el-task-text")));
    EXPECT_EQ(s.m().taskIndex(), 0);
    s.tap(QStringLiteral("el-task-skip"));
    EXPECT_EQ(s.m().taskIndex(), 1);
    EXPECT_FALSE(s.screen->compact());
    s.resize(s.screen, QSizeF(620, 380));
    QCoreApplication::processEvents();
    EXPECT_TRUE(s.screen->compact());
    EXPECT_TRUE(s.shown(QStringLiteral("el-task-text")));
}

// The stage's key keeps to the field's bottom-left corner in every language, at the full, the
// small and the compact window and with the reading size enlarged, for amylase (its product as
// fragments) and catalase (as bubbles): inside the stage and clear of its tags, of the readout
// beside it and of the readout's caption; its pills clear of each other, stacked in the compact
// layout, and their labels no smaller than four fifths of their size.
TEST(ElScreenTest, TheStageKeyKeepsToTheFieldInEveryLanguage)
{
    const QSizeF sizes[] = {{1280, 720}, {854, 480}, {634, 400}};
    for (const char* code : kShippedLanguageCodes)
        for (QSizeF size : sizes)
            for (double reading : {1.0, 1.3})
                for (const char* slug : {"bio-enzim-lab", "bio-enzim-lab-katalaz"}) {
                    SCOPED_TRACE(std::string(code) + " " + std::to_string(int(size.width()))
                                 + " text ×" + std::to_string(reading) + " " + slug);
                    ShippedLanguage language(code);
                    platform::ui::TextScale::setApp(reading);
                    ElScreen s;
                    s.open(QString::fromLatin1(slug), size);
                    s.screen->setTicking(false);
                    const auto* legend =
                        s.find<platform::ui::PainterView>(QStringLiteral("el-legend"));
                    ASSERT_TRUE(legend);
                    const auto* painter =
                        dynamic_cast<const ElStageLegendPainter*>(legend->painter().get());
                    ASSERT_TRUE(painter);
                    const ElStageLegendLayout& l = painter->layout();
                    ASSERT_EQ(l.pills.size(), 3u);
                    const QRectF box = legend->sceneBoundingRect();
                    const QRectF stage = s.find(QStringLiteral("el-stage"))->sceneBoundingRect();
                    EXPECT_TRUE(stage.contains(box.adjusted(0.5, 0.5, -0.5, -0.5)))
                        << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
                    EXPECT_GE(box.top() + 0.5, stage.center().y()) << "in the field's lower half";
                    for (const char* other : {"el-tags", "el-readout", "el-readout-caption"}) {
                        const auto* item = s.find(QString::fromLatin1(other));
                        ASSERT_TRUE(item) << other;
                        EXPECT_FALSE(box.intersects(item->sceneBoundingRect())) << other;
                    }
                    for (std::size_t i = 0; i < l.pills.size(); ++i)
                        for (std::size_t j = i + 1; j < l.pills.size(); ++j)
                            EXPECT_FALSE(l.pills[i].intersects(l.pills[j])) << i << " over " << j;
                    const bool compact = s.screen->compact();
                    EXPECT_EQ(compact, size.width() < 700);
                    if (compact)
                        EXPECT_EQ(l.lines, ElLegendLines::column);
                    EXPECT_TRUE(l.readable);
                    EXPECT_GE(l.textSize, 0.8 * (compact ? 12.1 : 10) * reading - 0.5);
                    platform::ui::TextScale::setApp(1);
                }
}

// In the compact layout the all-done badge takes the stage key's place; the wide layout keeps the
// key under it.
TEST(ElScreenTest, TheAllDoneBadgeTakesTheKeysPlaceWhenCompact)
{
    for (QSizeF size : {QSizeF(1280, 720), QSizeF(634, 400)}) {
        SCOPED_TRACE(std::to_string(int(size.width())));
        ElScreen s;
        s.open(QStringLiteral("bio-enzim-lab"), size);
        s.screen->setTicking(false);
        EXPECT_TRUE(s.shown(QStringLiteral("el-legend")));
        s.m().setMode(1);
        for (int i = 0; i < ElScreenModel::kTasks && !s.m().tasksDone(); ++i)
            s.m().nextTask();
        ASSERT_TRUE(s.m().tasksDone());
        s.screen->frameStep(1.0 / 60);
        QCoreApplication::processEvents();
        EXPECT_EQ(s.shown(QStringLiteral("el-legend")), !s.screen->compact());
        s.m().restartTasks();
        s.screen->frameStep(1.0 / 60);
        QCoreApplication::processEvents();
        EXPECT_TRUE(s.shown(QStringLiteral("el-legend")));
    }
}

// A choice at the foot of the scrolled conditions (catalase's, with its sample row, in the compact
// layout) lays the screen out again, and the conditions stay where the learner scrolled them: the
// row tapped stays under the finger.
TEST(ElScreenTest, ANewLayoutKeepsTheConditionsWhereTheyWereScrolled)
{
    ElScreen s;
    s.open(QStringLiteral("bio-enzim-lab-katalaz"), {634, 400});
    s.screen->setTicking(false);
    ASSERT_TRUE(platform::ui::scrollKeyedIntoView(s.screen, QStringLiteral("el-inh-1")));
    QCoreApplication::processEvents();
    const QRectF before = s.find(QStringLiteral("el-inh-1"))->sceneBoundingRect();
    const int builds = s.screen->buildCount();
    s.tap(QStringLiteral("el-inh-1"));
    ASSERT_EQ(s.m().cond().inhibitor, ElInhibitor::competitive);
    EXPECT_GT(s.screen->buildCount(), builds);
    QCoreApplication::processEvents();
    const auto* row = s.find(QStringLiteral("el-inh-1"));
    ASSERT_TRUE(row);
    EXPECT_NEAR(row->sceneBoundingRect().top(), before.top(), 1);
}

// In the small window in every language the view pills stay inside the graph's card, and each
// inhibitor button lies whole inside the conditions card once scrolled to; the last one takes a tap.
TEST(ElScreenTest, ViewPillsAndInhibitorButtonsStayInsideTheirPanels)
{
    for (const char* code : kShippedLanguageCodes) {
        SCOPED_TRACE(code);
        ShippedLanguage language(code);
        ElScreen s;
        s.open(QStringLiteral("bio-enzim-lab"), QSizeF(854, 480) / (480 / 450.0));
        s.zoom(s.screen, {854, 480}, 480 / 450.0);
        s.screen->setTicking(false);
        auto* card = s.find(QStringLiteral("el-inh-0"));
        ASSERT_TRUE(card);
        QGraphicsItem* panel = card;
        while (panel && !(panel->flags() & QGraphicsItem::ItemClipsChildrenToShape))
            panel = panel->parentItem();
        ASSERT_TRUE(panel);
        const QRectF room = panel->sceneBoundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
        for (int i = 0; i < 3; ++i) {
            auto* button = s.find(QStringLiteral("el-inh-%1").arg(i));
            ASSERT_TRUE(button);
            platform::ui::scrollIntoView(button);
            QCoreApplication::processEvents();
            const QRectF r = button->sceneBoundingRect();
            EXPECT_GE(r.left(), room.left()) << i;
            EXPECT_LE(r.right(), room.right()) << i;
        }
        s.tap(QStringLiteral("el-inh-2"));
        EXPECT_EQ(s.m().cond().inhibitor, ElInhibitor::noncompetitive);
        const auto* chart = s.find(QStringLiteral("el-chart"));
        ASSERT_TRUE(chart);
        const QRectF graph = chart->sceneBoundingRect().adjusted(-3, 0, 3, 0);
        for (int i = 0; i < 2; ++i) {
            const auto* pill = s.find(QStringLiteral("el-view-%1").arg(i));
            ASSERT_TRUE(pill) << i;
            EXPECT_GE(pill->sceneBoundingRect().left(), graph.left()) << "view pill " << i;
            EXPECT_LE(pill->sceneBoundingRect().right(), graph.right()) << "view pill " << i;
        }
        EXPECT_EQ(s.layoutFaults(), QStringList());
    }
}

// Every lesson at the small window and zoomed in twice, in English, Russian and Kyrgyz: the
// stage's legend and the hint stay at 9 px or more (the hint ending in an ellipsis, whole on
// the page it opens), and the graph's view pills read whole at that size.
TEST(ElScreenTest, EveryLessonReadsWholeAtTheSmallWindows)
{
    const QStringList faults = entryFaultsOfKind<BioEnzymeLabSimulator>("bio_enzyme_lab");
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The same in the languages whose colour words run longest: the readout's «granatowy →
// żółtobrązowy» and «ko‘k-qora → sarg‘ish-jigarrang» keep their words whole (a compound breaking
// after its hyphen) at 9 px or more, and the catalase's source «Ашытқы» keeps to its button.
TEST(ElScreenTest, EveryLessonReadsWholeInTheLongerLanguages)
{
    const QStringList faults =
        entryFaultsOfKind<BioEnzymeLabSimulator>("bio_enzyme_lab", {"kk", "uz", "fr", "es", "pl", "sv"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// A solved task shows its words over the button to the next one on the stage, and that button is
// what moves the series on (the bar's skip arrow is gone once the task is solved): "next task ›"
// on the first four, "finish" on the fifth, which ends the series. Results already in the lab
// solve the cold task (2) and the saturation task (5) as soon as the series reaches them.
TEST(ElScreenTest, ASolvedTaskShowsItsNextButtonOnTheStage)
{
    using namespace eltest;
    std::vector<ElCond> runs{amylaseAt(3), pretreatedAt(ElPretreat::chilled)};
    for (double substrate : {0.25, 0.5, 1.5, 3.0})
        runs.push_back(amylaseAt(37, 7, substrate));
    for (QSizeF size : {QSizeF(1280, 720), QSizeF(634, 400)}) {
        SCOPED_TRACE(std::to_string(int(size.width())));
        ElScreen s;
        s.open(QStringLiteral("bio-enzim-lab"), size);
        s.screen->setTicking(false);
        for (const ElCond& c : runs) {
            s.m().setCond(c);
            s.m().setFast(true);
            s.m().startStop();
            for (int i = 0; i < 100000 && s.m().running(); ++i)
                s.m().tick(1.0 / 60);
        }
        const auto settle = [&s] {
            s.screen->frameStep(1.0 / 60);
            QCoreApplication::processEvents();
        };
        s.tap(QStringLiteral("el-mode-1"));
        settle();
        ASSERT_EQ(s.m().taskIndex(), 0);
        ASSERT_FALSE(s.m().taskSolved());
        EXPECT_FALSE(s.shown(QStringLiteral("el-task-next")));
        s.tap(QStringLiteral("el-task-skip"));
        settle();

        struct Step {
            int index;
            bool solved;
            const char* next;  // the next button's label, or none
        };
        const Step steps[] = {{1, true, "Дараагийн даалгавар ›"},
                              {2, false, nullptr},
                              {3, false, nullptr},
                              {4, true, "Дуусгах"}};
        for (const Step& step : steps) {
            SCOPED_TRACE("task " + std::to_string(step.index + 1));
            ASSERT_EQ(s.m().taskIndex(), step.index);
            EXPECT_EQ(s.m().taskSolved(), step.solved);
            EXPECT_EQ(s.shown(QStringLiteral("el-task-skip")), !step.solved);
            EXPECT_EQ(s.shown(QStringLiteral("el-task-success")), step.solved);
            if (!step.next) {
                EXPECT_FALSE(s.shown(QStringLiteral("el-task-next")));
                s.tap(QStringLiteral("el-task-skip"));
            } else {
                ASSERT_TRUE(s.shown(QStringLiteral("el-task-next")));
                EXPECT_EQ(s.textOf(QStringLiteral("el-task-next")), tr(QString::fromUtf8(step.next)));
                EXPECT_EQ(s.textOf(QStringLiteral("el-task-success")), *s.m().successText());
                const QRectF stage = s.find(QStringLiteral("el-stage"))->sceneBoundingRect();
                const QRectF next = s.find(QStringLiteral("el-task-next"))->sceneBoundingRect();
                EXPECT_TRUE(stage.contains(next)) << "the button stands on the stage";
                if (const auto* legend = s.find(QStringLiteral("el-legend"))) {
                    // The panel lies over the stage's key, which peeks out at neither side.
                    const QRectF success = s.find(QStringLiteral("el-task-success"))->sceneBoundingRect();
                    const QRectF key = legend->sceneBoundingRect();
                    EXPECT_LE(success.left(), key.left() + 0.5);
                    EXPECT_GE(success.right(), key.right() - 0.5);
                }
                s.tap(QStringLiteral("el-task-next"));
            }
            settle();
        }
        EXPECT_TRUE(s.m().tasksDone());
        EXPECT_FALSE(s.shown(QStringLiteral("el-task-next")));
    }
}

// Each enzyme's screen names what its readout column measures above its picture and what the
// chip rows of the conditions set: the enzyme (or the sample, for catalase) treated beforehand,
// and the inhibitor, each title just above its row.
TEST(ElScreenTest, TheReadoutAndTheChipRowsSayWhatTheyAre)
{
    struct Case {
        int enzyme;             // the chip "el-enzyme-<n>"
        ElEnzyme is;
        const char* readout;    // the readout's title, or none
        const char* beforehand; // the pre-treatment row's title
    };
    const Case cases[] = {
        {0, ElEnzyme::amylase, "Иод · 30 с тутам", "Энзимийг урьдчилан"},
        {1, ElEnzyme::catalase, nullptr, "Дээжийг урьдчилан"},
        {2, ElEnzyme::pepsin, "Пептид", "Энзимийг урьдчилан"},
        {3, ElEnzyme::trypsin, "Пептид", "Энзимийг урьдчилан"},
    };
    for (QSizeF size : {QSizeF(1280, 720), QSizeF(634, 400)}) {
        ElScreen s;
        s.open(QStringLiteral("bio-enzim-lab"), size);
        s.screen->setTicking(false);
        const auto titled = [&s](const QString& text) -> QGraphicsItem* {
            for (QGraphicsItem* item : s.scene.items())
                if (auto* t = dynamic_cast<FitText*>(item); t && t->isVisible() && t->text() == text)
                    return t;
            return nullptr;
        };
        const auto titleAbove = [&](const QString& title, const char* row) {
            const QGraphicsItem* text = titled(title);
            const QGraphicsWidget* chip = s.find(QString::fromLatin1(row));
            ASSERT_TRUE(text) << "no title " << title.toStdString();
            ASSERT_TRUE(chip) << row;
            const double gap = chip->sceneBoundingRect().top() - text->sceneBoundingRect().bottom();
            EXPECT_GE(gap, -0.5) << title.toStdString() << " stands over its row";
            EXPECT_LE(gap, 12) << title.toStdString() << " stands apart from its row";
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(int(size.width())) + " enzyme " + std::to_string(c.enzyme));
            s.tap(QStringLiteral("el-enzyme-%1").arg(c.enzyme));
            QCoreApplication::processEvents();
            ASSERT_EQ(s.m().cond().enzyme, c.is);
            if (c.readout) {
                ASSERT_TRUE(s.shown(QStringLiteral("el-readout-title")));
                EXPECT_EQ(s.textOf(QStringLiteral("el-readout-title")), QString::fromUtf8(c.readout));
                const QRectF title = s.find(QStringLiteral("el-readout-title"))->sceneBoundingRect();
                const QRectF picture = s.find(QStringLiteral("el-readout"))->sceneBoundingRect();
                EXPECT_LE(title.bottom(), picture.top() + 0.5) << "the title stands over the picture";
            } else {
                EXPECT_FALSE(s.shown(QStringLiteral("el-readout-title")));
            }
            titleAbove(QString::fromUtf8(c.beforehand), "el-pre-0");
            titleAbove(QString::fromUtf8("Дарангуйлагч"), "el-inh-0");
            EXPECT_EQ(s.layoutFaults(), QStringList());
        }
    }
}
