// In English, each of these activities is played as a learner who slips once: the wrong answer is
// refused with no star and the wrong item marked in red (and nothing else), the learner mends it
// and plays on to the star, with the layout check after every step, in a large and a small window.
#include "journeys/chart_steps.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/arrow_map/arrow_map_game.h"
#include "app/features/activities/content/chart/data_plot_game.h"
#include "app/features/activities/content/chart/graph_read_game.h"
#include "app/features/activities/content/colour/ion_colour_quiz.h"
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

struct Kind {
    const char* name;
    const char* activity;
    const char* gameKey;
    const char* doneKey;
    // Where the activity stands (its step, part, question or round): a check that is taken
    // moves it on.
    std::function<int(QGraphicsObject*)> progress;
    // Up to the wrong answer, which the last move's DONE is refused for.
    std::vector<Move> slip;
    // Marked in red after the refused check, and placed or chosen but left unmarked.
    QStringList marked;
    QStringList unmarked;
    // The mend and the rest, to the star.
    std::vector<Move> mend;
    // Items a tap must leave in their place through the slip (a grid that jumps under the
    // learner's hand turns the next tap into another answer).
    QStringList steady;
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
void play(JourneyApp& app, const Kind& kind, const std::vector<Move>& moves, const QString& part)
{
    int checks = 0;
    for (const Move& move : moves) {
        QGraphicsObject* game = app.find(kind.gameKey);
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
            const int before = kind.progress(game);
            ASSERT_TRUE(app.waitFor(kind.doneKey));
            ASSERT_TRUE(app.click(kind.doneKey));
            ASSERT_TRUE(app.runUntil([&] {
                QGraphicsObject* now = app.find(kind.gameKey);
                return !now || kind.progress(now) != before || app.shown("bio-review-continue")
                       || starOnScreen(app);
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

Move pickThirdBar()
{
    return gesture([](JourneyApp& app) {
        auto* game = as<biokit::DataPlotGame>(app.find("data-plot-game"));
        ASSERT_TRUE(game);
        ASSERT_TRUE(app.waitFor("dp-plot-area"));
        tapBar(app, *game, 2);
        ASSERT_EQ(game->pickCategory(), 2);
    });
}

// The gas graph: taps along the line until the read-out is at 30 °C.
Move pointAt30()
{
    return gesture([](JourneyApp& app) {
        auto* game = as<biokit::GraphReadGame>(app.find("graph-read-game"));
        ASSERT_TRUE(game);
        auto* area = game->chartArea();
        ASSERT_TRUE(area);
        const QRectF box = area->rect();
        for (int i = 0; i <= 60 && game->pickX() != 30.0; ++i) {
            const QPointF at(box.left() + box.width() * (0.2 + i * 0.01), box.center().y());
            app.clickAt(app.view()->mapFromScene(area->mapToScene(at)));
            app.run(20);
        }
        ASSERT_EQ(game->pickX(), 30.0);
        EXPECT_TRUE(app.visibleTexts().contains(QString::fromUtf8("Your choice: 30 °C")))
            << texts(app).toStdString();
    });
}

const std::vector<Kind>& kinds()
{
    static const std::vector<Kind> table{
        {"genetics cross",
         "act-mixtures-gx-pea",
         "genetics-cross-game",
         "bio-done",
         [](QGraphicsObject* g) { return as<biokit::GeneticsCrossGame>(g)->stepIndex(); },
         // A pure-bred mother in a story of two hybrids.
         {tap("gx-chip-YY"), tap("gx-parent-0"), tap("gx-chip-Yy"), tap("gx-parent-1")},
         {"gx-parent-0"},
         {"gx-parent-1"},
         {tap("gx-parent-0"),
          check(),
          tap("gx-chip-Y"),
          tap("gx-gamete-0"),
          tap("gx-gamete-2"),
          tap("gx-chip-y"),
          tap("gx-gamete-1"),
          tap("gx-gamete-3"),
          check(),
          tap("gx-chip-YY"),
          tap("gx-cell-0"),
          tap("gx-chip-Yy"),
          tap("gx-cell-1"),
          tap("gx-cell-2"),
          tap("gx-chip-yy"),
          tap("gx-cell-3"),
          check(),
          tap("gx-num-0"),
          tap("bio-key-1"),
          tap("gx-num-1"),
          tap("bio-key-2"),
          tap("gx-num-2"),
          tap("bio-key-1"),
          tap("gx-num-3"),
          tap("bio-key-3"),
          tap("gx-num-4"),
          tap("bio-key-1"),
          tap("gx-num-5"),
          tap("bio-key-2"),
          tap("bio-key-5"),
          check(),
          tap("gx-opt-0"),
          check(),
          tap("bio-review-continue")},
         {}},
        {"arrow map",
         "act-states-cycle",
         "arrow-map-game",
         "bio-done",
         // One map, one check.
         [](QGraphicsObject*) { return 0; },
         // Cards: 0 "Sea", 1 "Cloud", 2 "Ice"; the asked nodes are 0 and 2.
         {tap("am-chip-0"), tap("am-node-0"), tap("am-chip-2"), tap("am-node-2")},
         {"am-node-2"},
         {"am-node-0"},
         {tap("am-node-2"), tap("am-chip-1"), tap("am-node-2"), check()},
         {}},
        {"experiment plan",
         "act-types-plan",
         "experiment-plan-game",
         "bio-done",
         [](QGraphicsObject* g) { return as<biokit::ExperimentPlanGame>(g)->partIndex(); },
         // The mass of the metal is measured rather than kept the same.
         {tap("ep-var-0-iv"), tap("ep-var-1-dv"), tap("ep-var-2-cv"), tap("ep-var-3-dv")},
         {"ep-row-3"},
         {"ep-row-0", "ep-row-1", "ep-row-2"},
         {tap("ep-var-3-cv"), check(), tap("ep-line-0"), tap("ep-line-1"), tap("ep-line-4"),
          check(), tap("ep-opt-0"), check(), tap("bio-review-continue")},
         {"ep-var-0-iv", "ep-var-3-cv", "ep-row-3"}},
        {"data plot",
         "act-types-plot-bars",
         "data-plot-game",
         "bio-done",
         [](QGraphicsObject* g) { return int(as<biokit::DataPlotGame>(g)->step()); },
         // Displacement drawn at 4 experiments instead of 8.
         {tap("dp-var-x"), tap("dp-var-y"), check(), bar(0, 6), bar(1, 4), bar(2, 4), bar(3, 2)},
         {"dp-cell-0-2"},
         {"dp-cell-0-0", "dp-cell-0-1", "dp-cell-0-3"},
         {bar(2, 8), check(), pickThirdBar(), check()},
         {}},
        {"graph reading",
         "act-types-graph-read",
         "graph-read-game",
         "bio-done",
         [](QGraphicsObject* g) { return as<biokit::GraphReadGame>(g)->index(); },
         // 40 mL read at 40 °C, where the line stands at 45.
         {pointAt30(), check(), tap("bio-key-4"), tap("bio-key-0")},
         {"graph-answer"},
         {},
         {tap("bio-key-⌫"), tap("bio-key-5"), check(), tap("graph-opt-0"), check(),
          tap("bio-review-continue")},
         {}},
        {"ion colour quiz",
         "act-mixtures-ion-quiz",
         "ion-colour-quiz",
         "ion-quiz-done",
         [](QGraphicsObject* g) { return as<IonColourQuiz>(g)->model().round(); },
         // Co²⁺ taken for blue; it is pink.
         {tap("ion-quiz-option/0")},
         {"ion-quiz-option/0"},
         {"ion-quiz-option/1", "ion-quiz-option/2", "ion-quiz-option/3"},
         {},
         {}},
    };
    return table;
}

// The ion quiz's mend: the right swatch of each of its eleven rounds.
std::vector<Move> ionQuizRounds()
{
    std::vector<Move> moves;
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

class JourneyRightAndWrong : public ::testing::TestWithParam<Case> {};

TEST_P(JourneyRightAndWrong, InEnglishTheWrongItemIsMarkedAndTheMendedActivityEarnsTheStar)
{
    const Kind& kind = *GetParam().kind;
    JourneyApp app({.window = GetParam().window});
    ASSERT_TRUE(app.firstRunToHome(QStringLiteral("en")));
    ASSERT_TRUE(app.openRoute(QStringLiteral("/activity/") + kind.activity));
    ASSERT_TRUE(app.waitFor(kind.gameKey)) << texts(app).toStdString();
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

    QGraphicsObject* game = app.find(kind.gameKey);
    ASSERT_TRUE(game);
    const int stood = kind.progress(game);
    ASSERT_TRUE(app.click(kind.doneKey));
    ASSERT_TRUE(app.runUntil([&] { return refused(app); })) << texts(app).toStdString();
    EXPECT_FALSE(starOnScreen(app));
    EXPECT_EQ(kind.progress(game), stood) << "a refused check moved the activity on";
    for (const QString& key : kind.marked)
        EXPECT_GE(app.pixelsOf(key, red), kMarkPixels) << key.toStdString() << " is not marked";
    for (const QString& key : kind.unmarked)
        EXPECT_LT(app.pixelsOf(key, red), kMarkPixels) << key.toStdString() << " is marked";
    expectSettledReadable(app, QStringLiteral("%1, refused").arg(kind.name));

    const std::vector<Move> mend = kind.mend.empty() ? ionQuizRounds() : kind.mend;
    play(app, kind, mend, QStringLiteral("%1, the mend").arg(kind.name));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(app.starShown()) << texts(app).toStdString();
    EXPECT_TRUE(app.runUntil([&] { return !app.shown(kind.gameKey); }))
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

INSTANTIATE_TEST_SUITE_P(Kinds, JourneyRightAndWrong, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* c = info.param.kind->name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name + "At" + std::to_string(info.param.window.width());
                         });

}  // namespace
}  // namespace zirvel::journey
