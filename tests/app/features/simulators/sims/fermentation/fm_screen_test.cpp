#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/fermentation/view/fm_screen.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "platform/ui/layout/scroll_into_view.h"

#include <algorithm>

using namespace zirvel;
using namespace zirvel::fm;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct FmScreen : SimScreenOf<BioFermentationSimulator> {
    FmController& c() { return screen->controller(); }
    // Opens the shipped record through the dispatcher, as the list's card does.
    void openShipped(const char* id, QSizeF size = {1280, 720})
    {
        const std::vector<Simulator> records = shippedBioSimulators("bio_fermentation");
        const auto record = std::find_if(records.begin(), records.end(),
                                         [&](const Simulator& sim) { return sim.id == QLatin1String(id); });
        ASSERT_NE(record, records.end()) << "no shipped record " << id;
        openRecord(*record, size);
        ASSERT_TRUE(screen);
    }
};

}  // namespace

// Each record the biology catalogue ships opens the lab its slug names, with its texts, four
// vessel pictures and the controls of that lab.
TEST(FmScreenTest, EveryShippedRecordOpensItsLab)
{
    struct Case {
        const char* id;
        FmMode mode;
        const char* control;  // a control only that lab has
    };
    const Case cases[] = {
        {"bio-sim-isgelt", FmMode::yeast, "fm-sugar-0"},
        {"bio-sim-isgelt-termos", FmMode::thermos, "fm-jar-glass"},
        {"bio-sim-isgelt-tarag", FmMode::yogurt, "fm-starter-no"},
        {"bio-sim-isgelt-zuurmag", FmMode::dough, "fm-leaven-no"},
    };
    test_support::TestEnv env;
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const std::vector<Simulator> records = shippedBioSimulators("bio_fermentation");
    EXPECT_EQ(records.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        FmScreen x;
        x.openShipped(c.id);
        const Simulator& record = *std::find_if(records.begin(), records.end(),
                                                [&](const Simulator& sim) { return sim.id == QLatin1String(c.id); });
        EXPECT_FALSE(record.title.isEmpty());
        // The header names the entry opened, not the lab behind the four entries.
        EXPECT_EQ(QString(x.screen->title()).replace(QLatin1Char('\n'), QLatin1Char(' ')), record.title);
        EXPECT_FALSE(record.summary.isEmpty());
        EXPECT_FALSE(record.description.isEmpty());
        EXPECT_EQ(x.c().mode(), c.mode);
        EXPECT_EQ(x.screen->vesselViews().size(), 4u);
        EXPECT_TRUE(x.shown(s(c.control)));
        EXPECT_EQ(x.shown(QStringLiteral("fm-lime")), c.mode == FmMode::yeast);
        EXPECT_EQ(x.textOf(QStringLiteral("fm-action")), s("Эхлүүлэх"));
    }
}

// The yeast lab as a learner runs it: start, watch the gas grow frame by frame with the layout
// kept, a locked setting, the lime-water test, the end of the run, and the graph and table views.
TEST(FmScreenTest, TheYeastLabRunsFrameByFrameWithoutLayingOutAgain)
{
    FmScreen x;
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    x.openShipped("bio-sim-isgelt");
    x.tap(QStringLiteral("fm-action"));
    ASSERT_TRUE(x.c().yeast().running);
    x.run(1000);
    const int builds = x.screen->buildCount();
    const int refreshes = x.screen->refreshCount();
    const auto firstPicture = x.screen->vesselViews()[0]->painter();
    x.run(2000);
    EXPECT_NEAR(x.c().yeast().time, 3, 0.05);
    EXPECT_EQ(x.screen->buildCount(), builds) << "a running lab laid the screen out again";
    EXPECT_GE(x.screen->refreshCount() - refreshes, 100);
    EXPECT_NE(x.screen->vesselViews()[0]->painter(), firstPicture);
    // What the learner reads follows the lab.
    EXPECT_EQ(x.textOf(QStringLiteral("fm-value-1")), x.c().cellData(0).value);
    EXPECT_EQ(x.textOf(QStringLiteral("fm-time")), x.c().timeText());
    EXPECT_EQ(x.textOf(QStringLiteral("fm-action")), s("Түр зогсоох"));

    // A setting of a started lab stays as it was and says why.
    const FmSugar sugar = x.c().yeast().flasks[0].sugar;
    x.tap(QStringLiteral("fm-sugar-0"));
    EXPECT_EQ(x.c().yeast().flasks[0].sugar, sugar);
    EXPECT_TRUE(x.shown(QStringLiteral("fm-notice")));

    x.tap(QStringLiteral("fm-lime"));
    ASSERT_EQ(x.c().yeast().limeTests.count(0), 1u);
    EXPECT_TRUE(x.c().yeast().limeTests.at(0).cloudy());

    x.run(18000);
    EXPECT_TRUE(x.c().yeast().finished());
    EXPECT_FALSE(x.c().yeast().running);
    EXPECT_EQ(x.textOf(QStringLiteral("fm-action")), s("Шинэ туршилт"));
    // Through the whole run (the hint and the note moving on, a notice come and gone, the lime
    // test, the end) the screen renewed its parts in place and never laid itself out again.
    EXPECT_EQ(x.screen->buildCount(), builds) << "a running lab laid the screen out again";
    EXPECT_FALSE(x.shown(QStringLiteral("fm-notice")));
    EXPECT_EQ(x.textOf(QStringLiteral("fm-note")), x.c().panelNote());
    EXPECT_EQ(x.textOf(QStringLiteral("fm-hint")), x.c().freeHint());

    x.tap(QStringLiteral("fm-view"));
    EXPECT_EQ(x.c().view(), FmView::graph);
    ASSERT_NE(x.screen->graphView(), nullptr);
    EXPECT_TRUE(x.screen->vesselViews().empty());
    x.tap(QStringLiteral("fm-view"));
    EXPECT_EQ(x.c().view(), FmView::table);
    const FmTableData table = fmTableData(x.c().yeast(), x.screen->compact());
    EXPECT_EQ(x.textOf(QStringLiteral("fm-table-value-1")), table.rows[0].back());
}

// The task pill opens the task series in the bottom bar; the entry's title may take two lines in
// a narrow window.
TEST(FmScreenTest, TasksOpenInTheBarAndTheEntryTitleBreaksWhenNarrow)
{
    FmScreen x;
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    x.openShipped("bio-sim-isgelt", {854, 480});
    EXPECT_EQ(x.screen->title(), s("Хөрөнгө\nмөөгний исгэлт"));
    x.tap(QStringLiteral("fm-task"));
    ASSERT_TRUE(x.c().tasksOn());
    EXPECT_EQ(x.textOf(QStringLiteral("fm-task-text")), fmTaskText(*x.c().currentTask()));
    EXPECT_FALSE(x.shown(QStringLiteral("fm-hint")));

    FmScreen wide;
    wide.openShipped("bio-sim-isgelt");
    EXPECT_EQ(wide.screen->title(), s("Хөрөнгө мөөгний исгэлт"));
}

// In each lab at both window sizes, started and with the notice of a locked setting shown: the
// panel's note lies inside the panel with room for its text, and the notice covers no caption
// or value of the vessels.
TEST(FmScreenTest, TheNoteStaysInThePanelAndTheNoticeCoversNoCaption)
{
    struct Case {
        const char* id;
        const char* locked;  // a setting of that lab
    };
    const Case cases[] = {
        {"bio-sim-isgelt", "fm-sugar-0"},
        {"bio-sim-isgelt-termos", "fm-jar-glass"},
        {"bio-sim-isgelt-tarag", "fm-starter-no"},
        {"bio-sim-isgelt-zuurmag", "fm-leaven-no"},
    };
    test_support::TestEnv env;
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    // 800 × 450 is the canvas of a 1280 × 720 window under the desktop zoom.
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(800, 450), QSizeF(854, 480)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.id) + " at " + std::to_string(int(size.width())));
            FmScreen x;
            x.openShipped(c.id, size);
            x.tap(QStringLiteral("fm-action"));
            x.run(1500);
            x.tap(QString::fromLatin1(c.locked));
            QCoreApplication::processEvents();
            auto* panel = x.find(QStringLiteral("fm-controls"));
            auto* note = x.find(QStringLiteral("fm-note"));
            auto* notice = x.find(QStringLiteral("fm-notice"));
            ASSERT_TRUE(panel);
            ASSERT_TRUE(note);
            ASSERT_TRUE(notice);
            const QRectF inPanel = panel->sceneBoundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
            const QRectF noteBox = note->sceneBoundingRect();
            EXPECT_TRUE(inPanel.contains(noteBox)) << "the note lies outside the panel";
            EXPECT_GE(noteBox.height(), 24) << "the note has no room for two lines";
            const QRectF noticeBox = notice->sceneBoundingRect();
            for (int i = 1; i <= kFmVessels; ++i) {
                for (const char* key : {"fm-name-%1", "fm-cap-%1", "fm-cap2-%1", "fm-value-%1"}) {
                    const QString name = QString::fromLatin1(key).arg(i);
                    if (auto* text = x.find(name))
                        EXPECT_FALSE(noticeBox.intersects(text->sceneBoundingRect()))
                            << "the notice covers " << name.toStdString();
                }
            }
        }
    }
}

// Every lesson at the small window and zoomed in twice, in English, Russian, Kyrgyz and Kazakh:
// the stage's pH and scale numbers stay 9 px high on the screen however small the stage is drawn,
// the speed-up button grows to its label's two lines, the lime water button keeps «Известковая»
// whole and the controls' panel shows its bar while it has more below.
TEST(FmScreenTest, EveryLessonReadsWholeAtTheSmallWindows)
{
    const QStringList faults = entryFaultsOfKind<BioFermentationSimulator>("bio_fermentation", {"en", "ru", "ky", "kk"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Every lesson in Uzbek at the small window and zoomed in twice: the thermos's sterile or not sterile caption keeps 9 px whole.
TEST(FmScreenTest, TheLessonsReadWholeInUzbek)
{
    const QStringList faults = entryFaultsOfKind<BioFermentationSimulator>("bio_fermentation", {"uz"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The graph's key explains the dashed line of a flask moved to another bath during the run, and
// only when one was moved: no note for an unmoved yeast lab nor for the yogurt lab, whose dashed
// lines are the jars without starter.
TEST(FmScreenTest, TheGraphKeySaysWhatADashedLineIs)
{
    struct Case {
        const char* id;
        bool moveABath;  // move flask 1 to another bath after a second and a half
        bool note;
    };
    const Case cases[] = {
        {"bio-sim-isgelt", true, true},
        {"bio-sim-isgelt", false, false},
        {"bio-sim-isgelt-tarag", false, false},
    };
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.id) + (c.moveABath ? " moved" : "") + " at " +
                         std::to_string(int(size.width())));
            FmScreen x;
            x.openShipped(c.id, size);
            x.tap(QStringLiteral("fm-action"));
            x.run(1500);
            if (c.moveABath) {
                const int now = x.c().yeast().tempNow(0);
                const int other = now == kFmBathTemps[0] ? kFmBathTemps[1] : kFmBathTemps[0];
                x.tap(QStringLiteral("fm-temp-%1").arg(other));
                ASSERT_EQ(x.c().yeast().tempNow(0), other);
            }
            x.run(500);
            x.tap(QStringLiteral("fm-view"));
            ASSERT_EQ(x.c().view(), FmView::graph);
            x.run(500);
            ASSERT_EQ(x.shown(QStringLiteral("fm-graph-note")), c.note);
            if (c.note) {
                EXPECT_EQ(x.textOf(QStringLiteral("fm-graph-note")), s("Тасархай шугам — температур сольсон колбо."));
                // Beside the plot, under the vessels' key.
                const QRectF note = x.find(QStringLiteral("fm-graph-note"))->sceneBoundingRect();
                const QRectF plot = x.find(QStringLiteral("fm-graph"))->sceneBoundingRect();
                const QRectF lastKey = x.find(QStringLiteral("fm-legend-value-4"))->sceneBoundingRect();
                EXPECT_GE(note.left(), plot.right());
                EXPECT_GE(note.top(), lastKey.bottom());
                EXPECT_EQ(x.layoutFaults(), QStringList());
            }
        }
    }
}

// Each vessel's picture carries its number in its top left corner, as the compare chips and the
// panel's picks name it; with three repeats each flask also lists its three runs over the mean,
// renewed while the lab runs.
TEST(FmScreenTest, EachVesselShowsItsNumberAndItsRepeatedRuns)
{
    struct Case {
        const char* id;
        bool threeRepeats;
    };
    const Case cases[] = {
        {"bio-sim-isgelt", false},
        {"bio-sim-isgelt", true},
        {"bio-sim-isgelt-termos", false},
        {"bio-sim-isgelt-zuurmag", false},
    };
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.id) + (c.threeRepeats ? " ×3" : "") + " at " + std::to_string(int(size.width())));
            FmScreen x;
            x.openShipped(c.id, size);
            if (c.threeRepeats) {
                ASSERT_TRUE(x.find(QStringLiteral("fm-reps-3")));
                platform::ui::scrollIntoView(x.find(QStringLiteral("fm-reps-3")));
                QCoreApplication::processEvents();
                x.tap(QStringLiteral("fm-reps-3"));
                ASSERT_EQ(x.c().yeast().repeats, 3);
            }
            x.tap(QStringLiteral("fm-action"));
            x.run(2000);
            for (int i = 1; i <= kFmVessels; ++i) {
                SCOPED_TRACE(i);
                ASSERT_TRUE(x.shown(QStringLiteral("fm-number-%1").arg(i)));
                EXPECT_EQ(x.textOf(QStringLiteral("fm-number-%1").arg(i)), QString::number(i));
                const QRectF number = x.find(QStringLiteral("fm-number-%1").arg(i))->sceneBoundingRect();
                const QRectF cell = x.find(QStringLiteral("fm-vessel-%1").arg(i))->sceneBoundingRect();
                const QRectF picture = x.find(QStringLiteral("fm-vessel-view-%1").arg(i))->sceneBoundingRect();
                EXPECT_TRUE(cell.contains(number));
                EXPECT_NEAR(number.top(), picture.top(), 0.5) << "in the picture's top left corner";
                EXPECT_NEAR(number.left(), picture.left(), 0.5) << "in the picture's top left corner";
                const QString reps = QStringLiteral("fm-reps-value-%1").arg(i);
                ASSERT_EQ(x.shown(reps), c.threeRepeats);
                if (c.threeRepeats) {
                    const FmCellData d = x.c().cellData(i - 1);
                    ASSERT_TRUE(d.reps);
                    EXPECT_EQ(x.textOf(reps), *d.reps) << "renewed while the lab runs";
                    EXPECT_EQ(x.textOf(QStringLiteral("fm-value-%1").arg(i)), d.value);
                    EXPECT_LE(x.find(reps)->sceneBoundingRect().bottom(),
                              x.find(QStringLiteral("fm-value-%1").arg(i))->sceneBoundingRect().top() + 0.5)
                        << "the runs stand over the mean";
                }
            }
            const QStringList faults = x.layoutFaults();
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The flasks' lines of three runs read whole at the small windows, zoomed in twice, in the
// languages whose numbers and words run longest.
TEST(FmScreenTest, TheRepeatedRunsReadWholeAtTheSmallWindows)
{
    const QStringList faults = entryFaultsOfKind<BioFermentationSimulator>(
        "bio_fermentation", {"mn", "en", "ru", "de"}, [](SimScreenOf<BioFermentationSimulator>& x) {
            if (x.screen->controller().mode() != FmMode::yeast)
                return;
            x.screen->controller().setRepeats(3);
            x.tap(QStringLiteral("fm-action"));
            x.run(1500);
            EXPECT_TRUE(x.shown(QStringLiteral("fm-reps-value-1")));
        });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The verdict bar's mark says the fairness of the compared pair without its colour: a tick for a
// fair pair, an exclamation mark for an unfair one, two opposed arrows with fewer than two.
TEST(FmScreenTest, TheVerdictMarkSaysTheFairness)
{
    struct Step {
        const char* tap;  // a compare chip, or none for the lab as it opens
        std::optional<FmFairness> fairness;
        KitIcon mark;
    };
    const Step steps[] = {
        {nullptr, FmFairness::fair, KitIcon::checkCircle},      // flasks 1 and 2: only the sugar differs
        {"fm-pair-3", FmFairness::unfair, KitIcon::exclamation}, // 2 and 3: the sugar and the yeast
        {"fm-pair-3", std::nullopt, KitIcon::compare},           // 2 alone
    };
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    FmScreen x;
    x.openShipped("bio-sim-isgelt");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tap ? step.tap : "as opened");
        if (step.tap)
            x.tap(QString::fromLatin1(step.tap));
        ASSERT_EQ(x.c().lab().fairness(), step.fairness);
        const auto* mark = x.find<KitIconView>(QStringLiteral("fm-verdict-mark"));
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->icon(), step.mark);
        EXPECT_EQ(mark->color(), fmVerdictLook(step.fairness).icon);
        const QRectF text = x.find(QStringLiteral("fm-verdict"))->sceneBoundingRect();
        EXPECT_LE(mark->sceneBoundingRect().right(), text.left()) << "before the verdict's words";
    }
}
