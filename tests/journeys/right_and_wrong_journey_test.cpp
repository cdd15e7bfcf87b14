// In English, each of these activities is played as a learner who slips once: the wrong answer is
// refused with no star and the wrong item marked in red (and nothing else), the learner mends it
// and plays on to the star, with the layout check after every step, in a large and a small window.
#include "journeys/biology_pack_seed.h"
#include "journeys/chart_steps.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/arrow_map/arrow_map_game.h"
#include "app/features/activities/content/chart/data_plot_game.h"
#include "app/features/activities/content/chart/graph_read_game.h"
#include "app/features/activities/content/colour/ion_colour_quiz.h"
#include "app/features/activities/content/diagram/diagram_canvas.h"
#include "app/features/activities/content/diagram/diagram_tap_game.h"
#include "app/features/activities/content/genetics/genetics_cross_game.h"
#include "app/features/activities/content/plan/experiment_plan_game.h"
#include "platform/ui/input/gesture_area.h"

#include <QGraphicsView>
#include <QTest>
#include <cctype>
#include <gtest/gtest.h>
#include <map>

namespace zirvel::journey {
namespace {

// A drawn red ring or cross is a few hundred pixels; a stray blend of two other colours a few.
constexpr int kMarkPixels = 40;

// One thing the learner does: a tap on the item with this key (once it is shown and its page has
// settled), a press of DONE, or a gesture of the kind's own.
struct Move {
    enum class Kind { tap, check, gesture } kind = Kind::tap;
    QString key;
    std::function<void(JourneyApp&)> gesture;
};

Move tap(const char* key)
{
    return {Move::Kind::tap, QString::fromUtf8(key), {}};
}
// DONE, then on until the activity has moved to its next step (or its review or star).
Move check()
{
    return {Move::Kind::check, {}, {}};
}
Move gesture(std::function<void(JourneyApp&)> act)
{
    return {Move::Kind::gesture, {}, std::move(act)};
}

using Moves = std::vector<Move>;

Moves operator+(Moves a, const Moves& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Moves taps(std::initializer_list<const char*> keys)
{
    Moves moves;
    for (const char* key : keys)
        moves.push_back(tap(key));
    return moves;
}

// An activity as the table plays it.
struct Game {
    const char* activity;
    const char* key;
    const char* doneKey;
    // Where the activity stands (its step, part, question or round): a check that is taken
    // moves it on.
    std::function<int(QGraphicsObject*)> progress;
};

struct Kind {
    const char* name;
    const Game* game;
    // Up to the wrong answer, which the next DONE is refused for.
    Moves slip;
    // Marked in red after the refused check, and placed or chosen but left unmarked.
    QStringList marked;
    QStringList unmarked;
    // The mend and the rest, to the star.
    Moves mend;
    // Items a tap must leave in their place through the slip (a grid that jumps under the
    // learner's hand turns the next tap into another answer).
    QStringList steady = {};
};

QString texts(const JourneyApp& app)
{
    return app.visibleTexts().join(" | ");
}

bool refused(JourneyApp& app)
{
    return app.visibleTexts().contains("Not quite. Try again.");
}

bool starOnScreen(const JourneyApp& app)
{
    return app.visibleTexts().join(' ').contains(QString::fromUtf8("⭐"));
}

// The layout check of a step, once its passing words have gone: the check's pill (whose place
// over the activity is the pill's own rule and its own test's) and the star's notice over the
// page the learner returns to.
void expectSettledReadable(JourneyApp& app, const QString& step)
{
    EXPECT_TRUE(app.runUntil([&] {
        return !app.shown("feedback-wrong") && !app.shown("feedback-correct") && !starOnScreen(app);
    })) << step.toStdString()
        << ": " << texts(app).toStdString();
    expectReadable(app, step);
}

// Plays the moves; a check waits until the activity moves on.
void play(JourneyApp& app, const Kind& kind, const Moves& moves, const QString& part)
{
    int checks = 0;
    for (const Move& move : moves) {
        QGraphicsObject* game = app.find(kind.game->key);
        switch (move.kind) {
        case Move::Kind::tap:
            ASSERT_TRUE(app.waitFor(move.key))
                << move.key.toStdString() << ": " << texts(app).toStdString();
            ASSERT_TRUE(app.runUntil([&] { return app.reachable(move.key); }))
                << move.key.toStdString();
            ASSERT_TRUE(app.click(move.key)) << move.key.toStdString();
            app.run(50);
            break;
        case Move::Kind::gesture:
            move.gesture(app);
            break;
        case Move::Kind::check: {
            ASSERT_TRUE(game);
            const int before = kind.game->progress(game);
            ASSERT_TRUE(app.waitFor(kind.game->doneKey));
            ASSERT_TRUE(app.click(kind.game->doneKey));
            ASSERT_TRUE(app.runUntil([&] {
                QGraphicsObject* now = app.find(kind.game->key);
                return !now || kind.game->progress(now) != before
                       || app.shown("bio-review-continue") || starOnScreen(app);
            })) << part.toStdString()
                << ": check " << checks << " not taken: " << texts(app).toStdString();
            if (starOnScreen(app))
                return;  // the last check: the caller reads the star
            expectSettledReadable(app,
                                  QStringLiteral("%1, after check %2").arg(part).arg(++checks));
            break;
        }
        }
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

template <class Game> Game* as(QGraphicsObject* item)
{
    return qobject_cast<Game*>(item);
}

// The bar plot: a bar dragged to a height, and the question's pick of the third bar.
Move bar(int index, double value)
{
    return gesture([index, value](JourneyApp& app) {
        auto* game = as<biokit::DataPlotGame>(app.find("data-plot-game"));
        ASSERT_TRUE(game);
        ASSERT_TRUE(app.waitFor("dp-plot-area"));
        dragBarTo(app, *game, index, value);
    });
}

Move pickBar(int index)
{
    return gesture([index](JourneyApp& app) {
        auto* game = as<biokit::DataPlotGame>(app.find("data-plot-game"));
        ASSERT_TRUE(game);
        ASSERT_TRUE(app.waitFor("dp-plot-area"));
        tapBar(app, *game, index);
        ASSERT_EQ(game->pickCategory(), index);
    });
}

// The gas graph: taps along the line until the read-out is at this temperature.
Move pointAt(double celsius)
{
    return gesture([celsius](JourneyApp& app) {
        auto* game = as<biokit::GraphReadGame>(app.find("graph-read-game"));
        ASSERT_TRUE(game);
        auto* area = game->chartArea();
        ASSERT_TRUE(area);
        const QRectF box = area->rect();
        for (int i = 0; i <= 80 && game->pickX() != celsius; ++i) {
            const QPointF at(box.left() + box.width() * (0.1 + i * 0.01), box.center().y());
            app.clickAt(app.view()->mapFromScene(area->mapToScene(at)));
            app.run(20);
        }
        ASSERT_EQ(game->pickX(), celsius);
        const QString readout = QStringLiteral("Your choice: %1 °C").arg(celsius);
        EXPECT_TRUE(app.visibleTexts().contains(readout)) << texts(app).toStdString();
    });
}

// The ion quiz's mend: the right swatch of each of its eleven rounds.
Moves ionQuizRounds();

const Game kGenetics{
    "bio-act-gx-pea", "genetics-cross-game", "bio-done",
    [](QGraphicsObject* g) { return as<biokit::GeneticsCrossGame>(g)->stepIndex(); }};
// One map, one check.
const Game kArrowMap{"act-states-cycle", "arrow-map-game", "bio-done",
                     [](QGraphicsObject*) { return 0; }};
const Game kPlan{"act-types-plan", "experiment-plan-game", "bio-done",
                 [](QGraphicsObject* g) { return as<biokit::ExperimentPlanGame>(g)->partIndex(); }};
const Game kBarPlot{"act-types-plot-bars", "data-plot-game", "bio-done",
                    [](QGraphicsObject* g) { return int(as<biokit::DataPlotGame>(g)->step()); }};
const Game kGasGraph{"act-types-graph-read", "graph-read-game", "bio-done",
                     [](QGraphicsObject* g) { return as<biokit::GraphReadGame>(g)->index(); }};
const Game kIonQuiz{"act-mixtures-ion-quiz", "ion-colour-quiz", "ion-quiz-done",
                    [](QGraphicsObject* g) { return as<IonColourQuiz>(g)->model().round(); }};

// The right answers of the plan's parts and of the gas graph's first two questions.
const Moves kPlanRoles = taps({"ep-var-0-iv", "ep-var-1-dv", "ep-var-2-cv", "ep-var-3-cv"});
const Moves kPlanFairTest = taps({"ep-line-0", "ep-line-1", "ep-line-4"});
const Moves kToPlanReview = taps({"ep-opt-0"}) + Moves{check(), tap("bio-review-continue")};
const Moves kBarAxes = taps({"dp-var-x", "dp-var-y"}) + Moves{check()};
const Moves kGasRead = Moves{pointAt(30), check()} + taps({"bio-key-4", "bio-key-5"});

const std::vector<Kind>& kinds()
{
    static const std::vector<Kind> table{
        {.name = "genetics cross",
         .game = &kGenetics,
         // A pure-bred mother in a story of two hybrids.
         .slip = taps({"gx-chip-YY", "gx-parent-0", "gx-chip-Yy", "gx-parent-1"}),
         .marked = {"gx-parent-0"},
         .unmarked = {"gx-parent-1"},
         .mend = taps({"gx-parent-0"}) + Moves{check()}
                 + taps({"gx-chip-Y", "gx-gamete-0", "gx-gamete-2", "gx-chip-y", "gx-gamete-1",
                         "gx-gamete-3"})
                 + Moves{check()}
                 + taps({"gx-chip-YY", "gx-cell-0", "gx-chip-Yy", "gx-cell-1", "gx-cell-2",
                         "gx-chip-yy", "gx-cell-3"})
                 + Moves{check()}  // 1 : 2 : 1, 3 : 1 and 25 % green.
                 + taps({"gx-num-0", "bio-key-1", "gx-num-1", "bio-key-2", "gx-num-2", "bio-key-1",
                         "gx-num-3", "bio-key-3", "gx-num-4", "bio-key-1", "gx-num-5", "bio-key-2",
                         "bio-key-5"})
                 + Moves{check(), tap("gx-opt-0"), check(), tap("bio-review-continue")}},
        {.name = "arrow map",
         .game = &kArrowMap,
         // Cards: 0 "Sea", 1 "Cloud", 2 "Ice"; the asked nodes are 0 and 2.
         .slip = taps({"am-chip-0", "am-node-0", "am-chip-2", "am-node-2"}),
         .marked = {"am-node-2"},
         .unmarked = {"am-node-0"},
         .mend = taps({"am-node-2", "am-chip-1", "am-node-2"}) + Moves{check()}},
        {.name = "experiment plan's variables",
         .game = &kPlan,
         // The mass of the metal is measured rather than kept the same.
         .slip = taps({"ep-var-0-iv", "ep-var-1-dv", "ep-var-2-cv", "ep-var-3-dv"}),
         .marked = {"ep-row-3"},
         .unmarked = {"ep-row-0", "ep-row-1", "ep-row-2"},
         .mend = taps({"ep-var-3-cv"}) + Moves{check()} + kPlanFairTest + Moves{check()}
                 + kToPlanReview,
         .steady = {"ep-var-0-iv", "ep-var-3-cv", "ep-row-3"}},
        {.name = "experiment plan's fair test",
         .game = &kPlan,
         // The time measured is what the test reads, not what it keeps the same.
         .slip = kPlanRoles + Moves{check()} + taps({"ep-line-0", "ep-line-1", "ep-line-3"}),
         .marked = {"ep-line-3"},
         .unmarked = {"ep-line-0", "ep-line-1"},
         .mend = taps({"ep-line-3", "ep-line-4"}) + Moves{check()} + kToPlanReview},
        {.name = "experiment plan's conclusion",
         .game = &kPlan,
         .slip = kPlanRoles + Moves{check()} + kPlanFairTest + Moves{check()} + taps({"ep-opt-1"}),
         .marked = {"ep-opt-1"},
         .unmarked = {"ep-opt-0", "ep-opt-2"},
         .mend = kToPlanReview},
        {.name = "bar plot",
         .game = &kBarPlot,
         // Displacement drawn at 4 experiments instead of 8.
         .slip = kBarAxes + Moves{bar(0, 6), bar(1, 4), bar(2, 4), bar(3, 2)},
         .marked = {"dp-cell-0-2"},
         .unmarked = {"dp-cell-0-0", "dp-cell-0-1", "dp-cell-0-3"},
         .mend = Moves{bar(2, 8), check(), pickBar(2), check()}},
        {.name = "bar plot's question",
         .game = &kBarPlot,
         // Combination taken for the most done.
         .slip = kBarAxes + Moves{bar(0, 6), bar(1, 4), bar(2, 8), bar(3, 2), check(), pickBar(0)},
         .marked = {"dp-plot-area"},
         .unmarked = {},
         .mend = Moves{pickBar(2), check()}},
        {.name = "gas graph's point",
         .game = &kGasGraph,
         // 30 mL of gas read off at 20 °C.
         .slip = Moves{pointAt(20)},
         .marked = {"graph-area"},
         .unmarked = {},
         .mend =
             kGasRead + Moves{check(), tap("graph-opt-0"), check(), tap("bio-review-continue")}},
        {.name = "gas graph's reading",
         .game = &kGasGraph,
         // 40 mL read at 40 °C, where the line stands at 45.
         .slip = Moves{pointAt(30), check()} + taps({"bio-key-4", "bio-key-0"}),
         .marked = {"graph-answer"},
         .unmarked = {},
         .mend = taps({"bio-key-⌫", "bio-key-5"}) + Moves{check()} + taps({"graph-opt-0"})
                 + Moves{check(), tap("bio-review-continue")}},
        {.name = "gas graph's trend",
         .game = &kGasGraph,
         // The rise of the gas taken for a fall.
         .slip = kGasRead + Moves{check()} + taps({"graph-opt-1"}),
         .marked = {"graph-opt-1"},
         .unmarked = {"graph-opt-0", "graph-opt-2"},
         .mend = taps({"graph-opt-0"}) + Moves{check(), tap("bio-review-continue")}},
        {.name = "ion colour quiz",
         .game = &kIonQuiz,
         // Co²⁺ taken for blue; it is pink.
         .slip = taps({"ion-quiz-option/0"}),
         .marked = {"ion-quiz-option/0"},
         .unmarked = {"ion-quiz-option/1", "ion-quiz-option/2", "ion-quiz-option/3"},
         .mend = ionQuizRounds()},
    };
    return table;
}

Moves ionQuizRounds()
{
    Moves moves;
    for (int round = 0; round < IonColourQuizModel::kRounds; ++round) {
        moves.push_back(gesture([round](JourneyApp& app) {
            auto* quiz = as<IonColourQuiz>(app.find("ion-colour-quiz"));
            ASSERT_TRUE(quiz);
            ASSERT_TRUE(app.runUntil([&] {
                return quiz->model().round() == round && quiz->feedback() != FeedbackState::correct;
            })) << round;
            ASSERT_TRUE(
                app.click(QStringLiteral("ion-quiz-option/%1").arg(quiz->model().current().right)));
        }));
        if (round + 1 < IonColourQuizModel::kRounds)
            moves.push_back(check());
        else
            moves.push_back(tap("ion-quiz-done"));
    }
    return moves;
}

struct Case {
    const Kind* kind;
    QSize window;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.kind->name << " at " << c.window.width() << "x" << c.window.height();
}

// One journey per activity kind: the table above holds each kind's slip and mend.
class ActivityKindJourney : public ::testing::TestWithParam<Case> {};

TEST_P(ActivityKindJourney, InEnglishTheWrongItemIsMarkedAndTheMendedActivityEarnsTheStar)
{
    const Kind& kind = *GetParam().kind;
    // The genetics cross is biology's: its pack is installed.
    JourneyApp app(withBiology({.window = GetParam().window}));
    ASSERT_TRUE(app.firstRunToHome(QStringLiteral("en")));
    ASSERT_TRUE(app.openRoute(QStringLiteral("/activity/") + kind.game->activity));
    ASSERT_TRUE(app.waitFor(kind.game->key)) << texts(app).toStdString();
    expectReadable(app, QStringLiteral("%1, opened").arg(kind.name));

    std::map<QString, QRectF> before;
    for (const QString& key : kind.steady)
        before[key] = app.rectInView(key);
    play(app, kind, kind.slip, QStringLiteral("%1, the slip").arg(kind.name));
    if (HasFatalFailure())
        return;
    for (const QString& key : kind.steady)
        EXPECT_EQ(app.rectInView(key), before[key]) << key.toStdString() << " moved under the taps";
    // Nothing placed tells its answer before the check.
    const QRgb red = AppColors::red;
    for (const QStringList& keys : {kind.marked, kind.unmarked})
        for (const QString& key : keys)
            EXPECT_LT(app.pixelsOf(key, red), kMarkPixels)
                << key.toStdString() << " before the check";

    QGraphicsObject* game = app.find(kind.game->key);
    ASSERT_TRUE(game);
    const int stood = kind.game->progress(game);
    ASSERT_TRUE(app.click(kind.game->doneKey));
    ASSERT_TRUE(app.runUntil([&] { return refused(app); })) << texts(app).toStdString();
    EXPECT_FALSE(starOnScreen(app));
    EXPECT_EQ(kind.game->progress(game), stood) << "a refused check moved the activity on";
    for (const QString& key : kind.marked)
        EXPECT_GE(app.pixelsOf(key, red), kMarkPixels) << key.toStdString() << " is not marked";
    for (const QString& key : kind.unmarked)
        EXPECT_LT(app.pixelsOf(key, red), kMarkPixels) << key.toStdString() << " is marked";
    expectSettledReadable(app, QStringLiteral("%1, refused").arg(kind.name));

    play(app, kind, kind.mend, QStringLiteral("%1, the mend").arg(kind.name));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(app.starShown()) << texts(app).toStdString();
    EXPECT_TRUE(app.runUntil([&] { return !app.shown(kind.game->key); }))
        << "the finished activity is not left";
    expectSettledReadable(app, QStringLiteral("%1, back from the star").arg(kind.name));
}

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const Kind& kind : kinds())
        for (QSize window : {QSize(1280, 720), QSize(854, 480)})
            all.push_back({&kind, window});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ActivityKindJourney, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* c = info.param.kind->name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name + "At" + std::to_string(info.param.window.width());
                         });

}  // namespace
}  // namespace zirvel::journey
