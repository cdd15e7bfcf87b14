#include "rt_screen_host.h"
#include "app/features/simulators/sims/reaction_time/model/rt_texts.h"
#include "app/features/simulators/sims/sim_kits.h"

#include <QKeyEvent>
#include <set>

using namespace zirvel;
using namespace zirvel::reaction_time;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

}  // namespace

// A whole try through the screen: the start button, the prompt while waiting, a press on the
// stage timed from the drawn frame, then the reading at the fingers, the badge and the next
// button; at the wide and the small window with no text cut.
TEST(RtScreenTest, ATryRunsFromTheStartButtonToTheReading)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(int(size.width()));
        RtScreen x;
        x.openAt(size);
        ASSERT_TRUE(x.screen);
        EXPECT_EQ(x.screen->title(), s("Урвалын хугацааны лаб"));
        EXPECT_EQ(x.textOf(QStringLiteral("rt-trial-chip")), s("Оролдлого 1/5"));
        EXPECT_FALSE(x.shows("rt-wait"));
        x.tap(QStringLiteral("rt-start"));
        ASSERT_EQ(x.c().phase(), RtPhase::waiting);
        EXPECT_TRUE(x.shows("rt-wait"));
        EXPECT_FALSE(x.shows("rt-start"));
        x.toTheDrop();
        ASSERT_TRUE(x.c().stamped());
        x.time.advanceMs(200);
        x.tap(QStringLiteral("rt-stage-picture"));
        ASSERT_EQ(x.c().phase(), RtPhase::shown);
        ASSERT_EQ(x.c().quickTrials().size(), 1u);
        const int cm = x.c().quickTrials().front().cm;
        EXPECT_GT(cm, 0);
        EXPECT_EQ(x.textOf(QStringLiteral("rt-reading")), QStringLiteral("%1 см").arg(cm));
        EXPECT_EQ(x.textOf(QStringLiteral("rt-last")), x.c().lastText());
        EXPECT_EQ(x.textOf(QStringLiteral("rt-start")), s("Дараагийн оролдлого"));
        EXPECT_EQ(x.cut(), "");
    }
}

// A press while waiting is a false start: the red message under the stage and "try again";
// the stage button's own tap does not count as a press on the stage.
TEST(RtScreenTest, AFalseStartShowsTheMessageAndTheTryAgainButton)
{
    RtScreen x;
    x.openAt({1280, 720});
    x.tap(QStringLiteral("rt-start"));
    ASSERT_EQ(x.c().phase(), RtPhase::waiting);
    x.tap(QStringLiteral("rt-stage-picture"));
    EXPECT_EQ(x.c().phase(), RtPhase::idle);
    EXPECT_TRUE(x.shows("rt-msg"));
    EXPECT_EQ(x.textOf(QStringLiteral("rt-start")), s("Дахин оролдох"));
    EXPECT_TRUE(x.c().quickTrials().empty());
    x.tap(QStringLiteral("rt-start"));
    EXPECT_EQ(x.c().phase(), RtPhase::waiting);
    EXPECT_FALSE(x.shows("rt-msg"));
}

// The red message of a try that did not count and the warning of a catch too fast to be true
// each open whole on the reading page; the press on them starts nothing.
TEST(RtScreenTest, TheMessageAndTheTooFastWarningOpenOnTheReadingPage)
{
    const struct {
        const char* name;
        std::function<void(RtScreen&)> reach;
        const char* key;
        std::function<QString(RtScreen&)> text;
    } cases[] = {
        {"a false start",
         [](RtScreen& x) {
             x.tapKey("rt-start");
             x.tapKey("rt-stage-picture");
         },
         "rt-msg-open", [](RtScreen& x) { return x.c().message().value_or(QString()); }},
        {"a catch too fast", [](RtScreen& x) { x.catchAt(5); }, "rt-flag-open",
         [](RtScreen&) { return rtTooFastText(); }},
    };
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        for (const auto& k : cases) {
            SCOPED_TRACE(std::string(k.name) + " at " + std::to_string(int(size.width())));
            RtScreen x;
            x.openAt(size);
            k.reach(x);
            x.settle();
            const RtPhase phase = x.c().phase();
            const std::size_t tries = x.c().quickTrials().size();
            auto* tap = dynamic_cast<SimReadableTap*>(x.find(QString::fromLatin1(k.key)));
            ASSERT_TRUE(tap);
            ASSERT_FALSE(k.text(x).isEmpty());
            EXPECT_EQ(tap->content().paragraphs, QStringList{k.text(x)});
            x.tapKey(k.key);
            EXPECT_EQ(x.c().phase(), phase);
            EXPECT_EQ(x.c().quickTrials().size(), tries);
        }
    }
}

// The fair-test pill leads to its set-up: no trial chip and no stage button until it measures.
TEST(RtScreenTest, TheFairTestPillHidesTheStageChipAndButtonDuringSetUp)
{
    RtScreen x;
    x.openAt({1280, 720});
    x.tap(QStringLiteral("rt-mode-1"));
    EXPECT_EQ(x.c().mode(), kRtFairMode);
    EXPECT_FALSE(x.shows("rt-trial-chip"));
    EXPECT_FALSE(x.shows("rt-start"));
    x.tap(QStringLiteral("rt-mode-0"));
    EXPECT_TRUE(x.shows("rt-trial-chip"));
    EXPECT_TRUE(x.shows("rt-start"));
}

// The data card fills its rows as tries come in and its rows strike only once the set is whole;
// until then the table card lights the last catch's neighbours and explains it.
TEST(RtScreenTest, TheDataRowsStrikeOnlyInAWholeSetAndTheTableFollowsTheLastCatch)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(int(size.width()));
        RtScreen x;
        x.openAt(size);
        EXPECT_EQ(x.textOf(QStringLiteral("rt-row-0")), QStringLiteral("1"));
        EXPECT_EQ(x.textOf(QStringLiteral("rt-table-note")), rtTableNote(std::nullopt));
        const int times[] = {190, 200, 210, 220, 300};
        for (int i = 0; i < 5; ++i) {
            x.catchAfter(times[i]);
            ASSERT_EQ(x.c().quickTrials().size(), std::size_t(i + 1));
            const int cm = x.c().quickTrials().back().cm;
            if (i < 4) {
                // The table card is the side card until the set is whole.
                EXPECT_EQ(x.textOf(QStringLiteral("rt-table-note")), rtTableNote(cm));
                const auto [lower, upper] = rtTableNeighbours(cm, rtDisplayTable());
                EXPECT_TRUE(x.shows(QStringLiteral("rt-table-%1").arg(lower).toLatin1().constData()));
                EXPECT_TRUE(x.shows(QStringLiteral("rt-table-%1").arg(upper).toLatin1().constData()));
            }
            if (i == 0) {
                // Not yet a whole set: a tap on a row strikes nothing.
                x.tap(QStringLiteral("rt-row-0"));
                EXPECT_TRUE(x.c().strikes(RtMeanOf::quick).empty());
            }
        }
        // The whole set: the quick analysis card takes the table's place.
        EXPECT_FALSE(x.shows("rt-table"));
        EXPECT_TRUE(x.shows("rt-analysis"));
        x.tap(QStringLiteral("rt-row-4"));
        EXPECT_EQ(x.c().strikes(RtMeanOf::quick), std::vector<int>{4});
        x.tap(QStringLiteral("rt-row-4"));
        EXPECT_TRUE(x.c().strikes(RtMeanOf::quick).empty());
        EXPECT_EQ(x.textOf(QStringLiteral("rt-new-set")), s("Шинээр 5 удаа хэмжих"));
        EXPECT_EQ(x.cut(), "");
    }
}

// The help card covers the lab: a press on it never reaches the stage (a running wait goes on
// underneath), its texts open the reading page, and its close button brings the lab back.
TEST(RtScreenTest, TheHelpCardTakesEveryPressAndClosesAgain)
{
    RtScreen x;
    x.openAt({854, 480});
    EXPECT_TRUE(x.shows("rt-task-open"));
    x.tap(QStringLiteral("rt-start"));
    ASSERT_EQ(x.c().phase(), RtPhase::waiting);
    x.tap(QStringLiteral("rt-help"));
    ASSERT_TRUE(x.c().helpOpen());
    EXPECT_TRUE(x.shows("rt-help-card"));
    EXPECT_EQ(x.textOf(QStringLiteral("rt-help-text")), rtHelpError());
    EXPECT_EQ(x.cut(), "");
    x.tap(QStringLiteral("rt-help-card"));
    EXPECT_EQ(x.c().phase(), RtPhase::waiting);
    EXPECT_FALSE(x.c().message());
    x.tap(QStringLiteral("rt-help-close"));
    EXPECT_FALSE(x.c().helpOpen());
    EXPECT_FALSE(x.shows("rt-help-card"));
    EXPECT_EQ(x.c().phase(), RtPhase::waiting);
}

// The strip's signal path button: it does nothing while a try runs, opens the path view in place
// of the whole body (strip included) otherwise, and the view's close button brings the lab back;
// once the current task is met the next button takes its place.
TEST(RtScreenTest, TheSignalPathButtonOpensThePathViewOverTheWholeBody)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(int(size.width()));
        RtScreen x;
        x.openAt(size);
        ASSERT_TRUE(x.shows("rt-path-open"));
        x.tapKey("rt-start");
        x.tapKey("rt-path-open");
        EXPECT_FALSE(x.c().pathOpen()) << "opened during a wait";
        x.toTheDrop();
        x.time.advanceMs(200);
        x.tapKey("rt-stage-picture");

        x.tapKey("rt-path-open");
        ASSERT_TRUE(x.c().pathOpen());
        EXPECT_TRUE(x.shows("rt-path"));
        EXPECT_FALSE(x.shows("rt-stage"));
        EXPECT_FALSE(x.shows("rt-task-open"));
        EXPECT_EQ(x.cut(), "");
        x.tapKey("rt-path-close");
        EXPECT_FALSE(x.c().pathOpen());
        EXPECT_TRUE(x.shows("rt-stage"));

        // Escape closes the path view (and then the help card) before it would leave the lab.
        for (const char* open : {"rt-path-open", "rt-help"}) {
            x.tapKey(open);
            ASSERT_TRUE(x.c().pathOpen() || x.c().helpOpen()) << open;
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            escape.ignore();
            QCoreApplication::sendEvent(&x.scene, &escape);
            EXPECT_TRUE(escape.isAccepted()) << open;
            EXPECT_FALSE(x.c().pathOpen() || x.c().helpOpen()) << open;
        }
        QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        leave.ignore();
        QCoreApplication::sendEvent(&x.scene, &leave);
        EXPECT_FALSE(leave.isAccepted()) << "with nothing open, Escape is the app's back";

        // The first task (the mean of five) met: the next button stands in the strip instead.
        for (int cm : {20, 21, 19, 22})
            x.catchAt(cm);
        const std::vector<double> cm = rtDistances(x.c().quickTrials());
        x.c().setMean(RtMeanOf::quick, rtMeanExcluding(cm, rtAnomalies(cm)));
        x.tapKey("rt-check");
        ASSERT_TRUE(x.c().tasks().taskDone());
        x.settle();
        EXPECT_FALSE(x.shows("rt-path-open"));
        EXPECT_TRUE(x.shows("rt-task-next"));
    }
}

// While the current task is unmet the strip says, under the task, what to do next, and its page
// carries the same words as its hint; a met task shows neither.
TEST(RtScreenTest, TheTaskStripAndItsPageSayWhatToDoNext)
{
    const struct {
        const char* name;
        std::function<void(RtScreen&)> reach;
        const char* hint;  // none: the task is met
    } cases[] = {
        {"a fresh lab", [](RtScreen&) {}, "Дахиад 5 удаа хэмж"},
        {"one try caught", [](RtScreen& x) { x.catchAt(20); }, "Дахиад 4 удаа хэмж"},
        {"five tries", [](RtScreen& x) { for (int cm : {20, 21, 19, 22, 20}) x.catchAt(cm); },
         "Гажиг утга байвал зурааслаад дунджаа оруулж «Шалгах» дар"},
        {"the fair test shown", [](RtScreen& x) { x.tapKey("rt-mode-1"); }, "«Шугам унагах» горимд хэмжинэ"},
        {"the mean checked right",
         [](RtScreen& x) {
             for (int cm : {20, 21, 19, 22, 20})
                 x.catchAt(cm);
             const std::vector<double> cm = rtDistances(x.c().quickTrials());
             x.c().setMean(RtMeanOf::quick, rtMeanExcluding(cm, rtAnomalies(cm)));
             x.tapKey("rt-check");
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RtScreen x;
        x.openAt({1280, 720});
        c.reach(x);
        x.settle();
        auto* tap = dynamic_cast<SimReadableTap*>(x.find(QStringLiteral("rt-task-open")));
        ASSERT_TRUE(tap);
        const std::optional<QString> pageHint = tap->content().hint;
        if (!c.hint) {
            EXPECT_FALSE(x.shows("rt-task-hint"));
            EXPECT_FALSE(pageHint);
            continue;
        }
        EXPECT_EQ(x.text("rt-task-hint"), s(c.hint));
        EXPECT_EQ(pageHint.value_or(QString()), s(c.hint));
        EXPECT_EQ(x.cut(), "");
    }
}

// Each catalogue record opens the lab through the dispatcher where its slug says: the ruler drop
// for the mean or the anomaly task, the fair test for repetition or distraction.
TEST(RtScreenTest, EachRecordOpensItsStart)
{
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const std::vector<Simulator> records = shippedBioSimulators("bio_reaction_time");
    ASSERT_EQ(records.size(), 4u);
    std::set<int> tasks;
    for (const Simulator& record : records) {
        SCOPED_TRACE(record.slug.toStdString());
        RtScreen x;
        x.openRecord(record, QSizeF(854, 480));
        ASSERT_TRUE(x.screen);
        const RtStart start = rtStartForSlug(record.slug);
        EXPECT_EQ(x.c().mode(), start.mode);
        EXPECT_EQ(x.c().tasks().taskIndex(), int(start.task));
        tasks.insert(int(start.task));
        EXPECT_EQ(x.cut(), "");
    }
    EXPECT_EQ(tasks.size(), 4u);
}
