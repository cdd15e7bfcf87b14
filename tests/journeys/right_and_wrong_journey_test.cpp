// In English, each of these activities is played as a learner who slips once: the wrong answer is
// refused with no star (or, in a game that judges as the answer is placed, shown wrong as it is
// placed) and the wrong item marked in red (and nothing else), the learner mends it and plays on
// to the star, with the layout check after every step, in a large and a small window.
#include "journeys/biology_pack_seed.h"
#include "journeys/chart_steps.h"
#include "journeys/journey_app.h"
#include "journeys/journey_moves.h"
#include "journeys/layout_check.h"

#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/arrow_map/arrow_map_game.h"
#include "app/features/activities/content/chart/curve_read_game.h"
#include "app/features/activities/content/chem_build/formula_compose_game.h"
#include "app/features/activities/content/chart/data_plot_game.h"
#include "app/features/activities/content/chart/graph_read_game.h"
#include "app/features/activities/content/colour/ion_colour_quiz.h"
#include "app/features/activities/content/drag/match_game.h"
#include "app/features/activities/content/drag/solvent_solute_game.h"
#include "app/features/activities/content/diagram/diagram_canvas.h"
#include "app/features/activities/content/diagram/diagram_tap_game.h"
#include "app/features/activities/content/genetics/genetics_cross_game.h"
#include "app/features/activities/content/lab/read_volume_game.h"
#include "app/features/activities/content/plan/experiment_plan_game.h"
#include "app/features/activities/content/quiz/order_game.h"
#include "app/features/activities/content/quiz/paged_cards_game.h"
#include "app/features/activities/content/quiz/quiz_game.h"
#include "app/features/activities/content/round/lewis_build_game.h"
#include "app/features/activities/content/round/round_game_frame.h"
#include "platform/ui/input/gesture_area.h"

#include <QGraphicsView>
#include <QTest>
#include <algorithm>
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
    // For a game dealt in a new order each time: the marked and unmarked items as dealt.
    std::function<std::pair<QStringList, QStringList>(JourneyApp&)> dealt = {};
    // The mend and the rest, to the star.
    Moves mend;
    // Items a tap must leave in their place through the slip (a grid that jumps under the
    // learner's hand turns the next tap into another answer).
    QStringList steady = {};
    // What the game itself holds as wrong after the refused check, where its marks are drawn
    // on one picture rather than on keyed items.
    std::function<void(JourneyApp&)> judged = {};
    // How the game refuses the early check, where it is not the "Not quite" pill.
    std::function<bool(JourneyApp&)> refusal = {};
    // A game that judges an answer as it is placed, not at DONE: the slip's last move is the
    // wrong placing, and its marks are read while they show.
    bool judgedAsPlaced = false;
};

// An exploring lab refuses DONE with a note of what is left to try.
bool notYetExplored(JourneyApp& app)
{
    return app.shown("feedback-info");
}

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
        return !app.shown("feedback-wrong") && !app.shown("feedback-correct")
               && !app.shown("feedback-info") && !starOnScreen(app);
    })) << step.toStdString()
        << ": " << texts(app).toStdString();
    expectReadable(app, step);
}

// While the check's pill shows, the page's texts (the activity's title and subtitle, the board's
// words) stay whole beside it: none lies under the pill or fades out for it.
void expectNothingUnderThePill(JourneyApp& app, const QString& step)
{
    QGraphicsObject* pill = nullptr;
    // Read once it has faded in, where it stands for its seconds.
    ASSERT_TRUE(app.runUntil([&] {
        for (const char* key : {"feedback-wrong", "feedback-correct", "feedback-info"})
            if (QGraphicsObject* shown = app.find(QString::fromLatin1(key));
                shown && shown->opacity() > 0.99 && shown->scale() > 0.99)
                pill = shown;
        return pill != nullptr;
    })) << step.toStdString() << ": no pill shows";
    const QGraphicsItem* banner = pill->parentItem();
    const QRectF over = app.rectInView(pill);
    QStringList under;
    for (QGraphicsItem* item : app.view()->scene()->items()) {
        if (!item->isVisible() || (banner && (item == banner || banner->isAncestorOf(item))))
            continue;
        const QString text = test_support::drawnText(item);
        const QRectF both = app.rectInView(item) & over;
        if (!text.trimmed().isEmpty() && both.width() > 2 && both.height() > 2)
            under << QStringLiteral("«%1» (opacity %2)").arg(text).arg(item->effectiveOpacity(), 0, 'f', 2);
    }
    EXPECT_EQ(under, QStringList()) << step.toStdString() << ": under the pill at "
                                    << over.top() << ".." << over.bottom();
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

const Game kVolume{"act-equations-volume", "read-volume-game", "volume-done",
                   [](QGraphicsObject* g) { return as<ReadVolumeGame>(g)->current(); }};
const Game kCurve{"act-equations-curve", "curve-read-game", "curve-done",
                  [](QGraphicsObject* g) { return as<CurveReadGame>(g)->reading().problem(); }};
// One check each.
const Game kBalance{"act-equations-balance", "balance-game", "balance-done",
                    [](QGraphicsObject*) { return 0; }};
const Game kFill{"act-states-fill", "fill-slots-game", "bio-done",
                 [](QGraphicsObject*) { return 0; }};
const Game kTableFill{"act-states-table-fill", "fill-slots-game", "bio-done",
                      [](QGraphicsObject*) { return 0; }};
const Game kFoodWeb{"bio-act-foodweb", "arrow-map-game", "bio-done",
                    [](QGraphicsObject*) { return 0; }};
const Game kOrder{"act-equations-order", "order-game", "order-done",
                  [](QGraphicsObject*) { return 0; }};
const Game kMatch{"act-particles-match", "match-game", "match-done",
                  [](QGraphicsObject*) { return 0; }};
const Game kMitosis{"bio-act-mitosis-order", "diagram-tap-game", "bio-done",
                    [](QGraphicsObject*) { return 0; }};
const Game kLeafTap{"bio-act-leaf-tap", "diagram-tap-game", "bio-done",
                    [](QGraphicsObject* g) { return as<biokit::DiagramTapGame>(g)->question(); }};

// The colour labs: each explored far enough before DONE is taken.
const Game kPhLadder{"act-mixtures-ph-ladder", "ph-ladder", "ph-done",
                     [](QGraphicsObject*) { return 0; }};
const Game kIndicatorLab{"act-mixtures-indicator-lab", "indicator-lab", "indicator-done",
                         [](QGraphicsObject*) { return 0; }};
const Game kPrecipMix{"act-mixtures-precip-mix", "precip-mix", "precip-mix-done",
                      [](QGraphicsObject*) { return 0; }};
const Game kPrecipGallery{"act-mixtures-precip-colors", "precip-gallery", "gallery-done",
                          [](QGraphicsObject*) { return 0; }};
const Game kSolutionMix{"act-mixtures-solution-mix", "solution-mix", "solution-mix-done",
                        [](QGraphicsObject*) { return 0; }};

// Until the lab says it has been explored enough.
Move untilShown(const char* text)
{
    return gesture([text = QString::fromUtf8(text)](JourneyApp& app) {
        ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().contains(text); }))
            << texts(app).toStdString();
    });
}

// Two bottles mixed.
Moves mix(int a, int b)
{
    return Moves{{Move::Kind::tap, QStringLiteral("mix-bottle/%1").arg(a), {}},
                 {Move::Kind::tap, QStringLiteral("mix-bottle/%1").arg(b), {}}, tap("mix-button"),
                 gesture([](JourneyApp& app) { app.run(1500); })};
}

// The lesson and flashcard decks hold no answers: DONE before the last card gives a hint and
// turns one card on, so it is read once each card is reached.
const Game kLesson{"act-states-lesson", "lesson", "lesson-done",
                   [](QGraphicsObject*) { return 0; }};
const Game kBioLesson{"bio-act-dna-lesson", "lesson", "lesson-done",
                      [](QGraphicsObject*) { return 0; }};
const Game kFlashcards{"act-states-cards", "flashcard", "flashcard-done",
                       [](QGraphicsObject*) { return 0; }};
const Game kLewis{"act-shells-lewis", "lewis-build", "round-done",
                  [](QGraphicsObject* g) { return as<RoundGame>(g)->roundIndex(); }};
const Game kCompose{"act-shells-compose", "formula-compose", "round-done",
                    [](QGraphicsObject* g) { return as<RoundGame>(g)->roundIndex(); }};

// Dots tapped on the Lewis card's zones (0 top, 1 right, 2 bottom, 3 left), once the game stands
// on this round.
Move dots(int round, std::vector<int> zones)
{
    return gesture([round, zones](JourneyApp& app) {
        auto* game = as<RoundGame>(app.find("lewis-build"));
        ASSERT_TRUE(game);
        ASSERT_TRUE(app.runUntil([&] { return game->roundIndex() == round && !game->currentSolved(); }))
            << "round " << round << " never came";
        for (int zone : zones) {
            ASSERT_TRUE(app.click(QStringLiteral("lewis-zone/%1").arg(zone))) << zone;
            app.run(50);
        }
    });
}

// The solvent and solute game: six solutions, each its two chips placed by taps and checked.
const Game kSolvent{"act-equations-solvent", "solvent-solute-game", "solvent-done",
                    [](QGraphicsObject* g) { return as<SolventSoluteGame>(g)->board().round(); }};

Moves solventRounds(int from)
{
    Moves moves;
    for (int round = from; round < SolventSoluteBoard::kRounds; ++round)
        moves = moves
                + taps({"solvent-chip-0", "solvent-zone-tap-0", "solvent-chip-1", "solvent-zone-tap-1"})
                + Moves{check()};
    return moves;
}

// The states quiz: two questions, each answered on its own page, judged when both are in; the
// first has an explanation, so the right hand-in opens the review.
const Game kQuiz{"act-states-quiz", "quiz-game", "quiz-done",
                 [](QGraphicsObject* g) { return int(as<QuizGame>(g)->reviewOpen()); }};

// A question's options are dealt in an order of their own: the right one, or the one after it.
QString quizOption(JourneyApp& app, int question, bool right)
{
    auto* quiz = as<QuizGame>(app.find("quiz-game"));
    if (!quiz)
        return {};
    const QuizQuestion& q = quiz->questions()[size_t(question)];
    const int option = right ? q.correct : (q.correct + 1) % int(q.options.size());
    return QStringLiteral("quiz-option/%1/%2").arg(question).arg(option);
}

Move quizPick(int question, bool right)
{
    return gesture([question, right](JourneyApp& app) {
        const QString key = quizOption(app, question, right);
        ASSERT_TRUE(app.waitFor(key)) << key.toStdString();
        ASSERT_TRUE(app.click(key)) << key.toStdString();
        app.run(50);
    });
}

std::pair<QStringList, QStringList> quizMarks(JourneyApp& app)
{
    const QString wrong = quizOption(app, 0, false);
    QStringList unmarked;
    for (int o = 0; o < 3; ++o)
        if (QStringLiteral("quiz-option/0/%1").arg(o) != wrong)
            unmarked << QStringLiteral("quiz-option/0/%1").arg(o);
    return {{wrong}, unmarked};
}

// The quiz's hand-in is refused once the pill shows and the page of the question to mend has
// come to rest.
bool quizRefused(JourneyApp& app)
{
    auto* quiz = as<QuizGame>(app.find("quiz-game"));
    return quiz && refused(app) && quiz->current() == 0 && app.waitFor(quizOption(app, 0, false));
}

// DONE card by card to the star.
Move throughTheDeck(const char* game, const char* done)
{
    return gesture([game = QString::fromUtf8(game), done = QString::fromUtf8(done)](JourneyApp& app) {
        for (int card = 0; card < 12 && !starOnScreen(app); ++card) {
            auto* deck = qobject_cast<PagedCardsGame*>(app.find(game));
            ASSERT_TRUE(deck);
            const int at = deck->current();
            ASSERT_TRUE(app.waitFor(done));
            ASSERT_TRUE(app.click(done));
            ASSERT_TRUE(app.runUntil([&] {
                auto* now = qobject_cast<PagedCardsGame*>(app.find(game));
                return starOnScreen(app) || (now && now->current() != at);
            })) << "card " << at << ": " << texts(app).toStdString();
            if (!starOnScreen(app))
                expectSettledReadable(app, QStringLiteral("card %1").arg(at + 2));
        }
        ASSERT_TRUE(starOnScreen(app)) << texts(app).toStdString();
    });
}

// The seedlings' line plot: each tap places the yellow cell's point. The slip aims the shade's
// day-4 point a centimetre high; the mend drags it down to its value.
const Game kLinePlot{"bio-act-growth-plot", "data-plot-game", "bio-done",
                     [](QGraphicsObject* g) { return int(as<biokit::DataPlotGame>(g)->step()); }};

QPointF cellValue(const biokit::DataPlotGame& game, const biokit::DataPlotCell& cell)
{
    return game.def().chart.series[size_t(cell.series)].points[size_t(cell.index)];
}

const biokit::DataPlotCell kShadeDay4{1, 2};

Move placePoints()
{
    return gesture([](JourneyApp& app) {
        auto* game = as<biokit::DataPlotGame>(app.find("data-plot-game"));
        ASSERT_TRUE(game);
        ASSERT_TRUE(app.waitFor("dp-plot-area"));
        for (int i = 0; i < 8 && game->active(); ++i) {
            const biokit::DataPlotCell cell = *game->active();
            QPointF aim = cellValue(*game, cell);
            if (cell == kShadeDay4)
                aim.ry() += 1;
            const QPointF at = plotPixelOf(*game, aim);
            app.dragInItem(game->chartArea(), at, at);
            ASSERT_TRUE(app.runUntil([&] { return game->board().placedAt(cell).has_value(); }))
                << "cell " << cell.series << "/" << cell.index;
        }
        ASSERT_FALSE(game->active());
    });
}

Move mendShadeDay4()
{
    return gesture([](JourneyApp& app) {
        auto* game = as<biokit::DataPlotGame>(app.find("data-plot-game"));
        ASSERT_TRUE(game);
        const QPointF right = cellValue(*game, kShadeDay4);
        app.dragInItem(game->chartArea(), plotPixelOf(*game, right + QPointF(0, 1)),
                       plotPixelOf(*game, right));
        ASSERT_TRUE(app.runUntil([&] { return game->board().placedAt(kShadeDay4) == right; }));
    });
}

// The tap-to-find picture: a tap at a point given in fractions of the picture, or on a
// region's pin.
Move tapPicture(QPointF at)
{
    return gesture([at](JourneyApp& app) {
        ASSERT_TRUE(app.waitFor("tap-canvas"));
        auto* canvas = qobject_cast<biokit::DiagramCanvas*>(app.find("tap-canvas"));
        ASSERT_TRUE(canvas);
        const QRectF image = canvas->imageRect();
        const QPointF local(image.left() + at.x() * image.width(),
                            image.top() + at.y() * image.height());
        app.clickAt(app.view()->mapFromScene(canvas->mapToScene(local)));
        app.run(150);
    });
}

// The stages of the tap-in-order picture in the game's own order, or with the first two swapped.
Move tapSequence(bool firstTwoSwapped)
{
    return gesture([firstTwoSwapped](JourneyApp& app) {
        auto* game = as<biokit::DiagramTapGame>(app.find("diagram-tap-game"));
        ASSERT_TRUE(game);
        ASSERT_TRUE(app.waitFor("tap-canvas"));
        QStringList steps = game->def().sequence;
        ASSERT_GE(steps.size(), 2);
        if (firstTwoSwapped)
            steps.swapItemsAt(0, 1);
        for (const QString& key : steps) {
            // The canvas is built again as the taps change it.
            auto* canvas = qobject_cast<biokit::DiagramCanvas*>(app.find("tap-canvas"));
            ASSERT_TRUE(canvas);
            const DiagramRegion* region = game->def().diagram.region(key);
            ASSERT_TRUE(region) << key.toStdString();
            app.clickAt(
                app.view()->mapFromScene(canvas->mapToScene(canvas->overlay().pin(*region))));
            app.run(150);
        }
        ASSERT_EQ(game->taps(), steps);
    });
}

// The order game, dealt shuffled: each step dragged to its row, the last two the other way
// round for the slip.
Move arrangeSteps(bool lastTwoSwapped)
{
    return gesture([lastTwoSwapped](JourneyApp& app) {
        auto* game = as<OrderGame>(app.find("order-game"));
        ASSERT_TRUE(game);
        std::vector<OrderItem> want = game->items();
        if (lastTwoSwapped)
            std::swap(want[want.size() - 2], want[want.size() - 1]);
        for (size_t i = 0; i < want.size(); ++i) {
            if (game->order()[i].id == want[i].id)
                continue;
            ASSERT_TRUE(drag(app, QStringLiteral("order-handle/") + want[i].id,
                             QStringLiteral("order-row/") + game->order()[i].id));
            ASSERT_TRUE(app.runUntil([&] { return game->order()[i].id == want[i].id; }))
                << "step " << i;
        }
    });
}

// The first row dragged onto the second's place: an answer placed whatever the deal (a deal may
// already be the order another move aims at, and then that move places nothing).
Move firstRowMovedDown()
{
    return gesture([](JourneyApp& app) {
        auto* game = as<OrderGame>(app.find("order-game"));
        ASSERT_TRUE(game);
        const QString first = game->order()[0].id;
        ASSERT_TRUE(drag(app, QStringLiteral("order-handle/") + first,
                         QStringLiteral("order-row/") + game->order()[1].id));
        ASSERT_TRUE(app.runUntil([&] { return game->order()[1].id == first; }));
    });
}

std::pair<QStringList, QStringList> orderMarks(JourneyApp& app)
{
    auto* game = as<OrderGame>(app.find("order-game"));
    const std::vector<OrderItem>& items = game->items();
    QStringList marked, unmarked;
    for (size_t i = 0; i < items.size(); ++i)
        (i + 2 < items.size() ? unmarked : marked) << QStringLiteral("order-row/") + items[i].id;
    return {marked, unmarked};
}

// The curve questions: an option beside the right one, or the right one.
Move pickCurveOption(bool right)
{
    return gesture([right](JourneyApp& app) {
        auto* game = as<CurveReadGame>(app.find("curve-read-game"));
        ASSERT_TRUE(game);
        ASSERT_TRUE(app.runUntil([&] { return !game->locked(); }));
        const int correct = game->reading().current().correct;
        const QString key = QStringLiteral("curve-option-%1").arg(right ? correct : (correct + 1) % 4);
        ASSERT_TRUE(app.waitFor(key));
        ASSERT_TRUE(app.click(key));
        app.run(50);
    });
}

std::pair<QStringList, QStringList> curveMarks(JourneyApp& app)
{
    auto* game = as<CurveReadGame>(app.find("curve-read-game"));
    const int correct = game->reading().current().correct;
    QStringList unmarked;
    for (int i = 0; i < 4; ++i)
        if (i != (correct + 1) % 4)
            unmarked << QStringLiteral("curve-option-%1").arg(i);
    return {{QStringLiteral("curve-option-%1").arg((correct + 1) % 4)}, unmarked};
}

// Every curve question after the first, right.
Moves laterCurveQuestions()
{
    Moves moves;
    for (int p = 1; p < solubility::kProblems; ++p)
        moves = moves + Moves{pickCurveOption(true), check()};
    return moves;
}

// The match game's links, each drawn from an element to a name.
Moves links(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    Moves moves;
    for (const auto& [left, right] : pairs)
        moves.push_back(gesture([left = QString::fromUtf8(left), right = QString::fromUtf8(right)](
                                    JourneyApp& app) {
            ASSERT_TRUE(app.waitFor(QStringLiteral("match-left/") + left));
            ASSERT_TRUE(drag(app, QStringLiteral("match-left/") + left,
                             QStringLiteral("match-right/") + right));
        }));
    return moves;
}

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
        {.name = "line plot",
         .game = &kLinePlot,
         .slip = Moves{placePoints()},
         .marked = {"dp-cell-1-2"},
         .unmarked = {"dp-cell-0-0", "dp-cell-0-2", "dp-cell-1-1", "dp-cell-1-3"},
         .mend = Moves{mendShadeDay4(), check(), tap("dp-opt-0"), check(),
                       tap("bio-review-continue")}},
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
        {.name = "read volume",
         .game = &kVolume,
         // 25 mL read where the water stands at 30.
         .slip = taps({"volume-option-0-0"}),
         .marked = {"volume-option-0-0"},
         .unmarked = {"volume-option-0-1", "volume-option-0-2"},
         .mend = taps({"volume-option-0-1"}) + Moves{check()} + taps({"volume-option-1-1"})
                 + Moves{check()}},
        {.name = "curve reading",
         .game = &kCurve,
         .slip = Moves{pickCurveOption(false)},
         .dealt = curveMarks,
         .mend = Moves{pickCurveOption(true), check()} + laterCurveQuestions()},
        {.name = "balancing",
         .game = &kBalance,
         // 2 H₂O from one H₂: the oxygen is even, the hydrogen is not.
         .slip = taps({"balance-up-2"}),
         .marked = {"balance-tally-H"},
         .unmarked = {"balance-tally-O"},
         .mend = taps({"balance-up-0"}) + Moves{check()}},
        {.name = "fill-in sentences",
         .game = &kFill,
         // "Freezing" where boiling water makes steam.
         .slip = taps({"fill-chip-0", "fill-slot-0", "fill-chip-3", "fill-slot-1", "fill-chip-2",
                       "fill-slot-2"}),
         .marked = {"fill-slot-1"},
         .unmarked = {"fill-slot-0", "fill-slot-2"},
         .mend = taps({"fill-chip-1", "fill-slot-1"}) + Moves{check()}},
        {.name = "fill-in table",
         .game = &kTableFill,
         // The electron's charge and place swapped.
         .slip = taps({"fill-chip-0", "fill-slot-0", "fill-chip-1", "fill-slot-1", "fill-chip-2",
                       "fill-slot-2", "fill-chip-3", "fill-slot-3", "fill-chip-5", "fill-slot-4",
                       "fill-chip-4", "fill-slot-5"}),
         .marked = {"fill-slot-4", "fill-slot-5"},
         .unmarked = {"fill-slot-0", "fill-slot-1", "fill-slot-2", "fill-slot-3"},
         // Every chip is placed: the two come back to the tray by a tap on their slots.
         .mend = taps({"fill-slot-4", "fill-slot-5", "fill-chip-4", "fill-slot-4", "fill-chip-5",
                       "fill-slot-5"})
                 + Moves{check()}},
        {.name = "food web",
         .game = &kFoodWeb,
         // The grasshopper's arrow turned to the grass it eats instead of the lark that eats it.
         // The vole's arrow starts the wrong way round; a tap turns it.
         .slip = taps({"am-chip-0", "am-node-1", "am-edge-1", "am-choice-1-grasshopper",
                       "am-edge-3"}),
         .marked = {"am-edge-1"},
         .unmarked = {"am-node-1", "am-edge-3"},
         .mend = taps({"am-edge-1"}) + Moves{check(), tap("bio-review-continue")}},
        {.name = "order",
         .game = &kOrder,
         .slip = Moves{arrangeSteps(true)},
         .dealt = orderMarks,
         .mend = Moves{arrangeSteps(false), check()}},
        {.name = "match",
         .game = &kMatch,
         // Iron and copper taken for each other.
         .slip = links({{"fe", "cu"}, {"cu", "fe"}, {"ag", "ag"}, {"au", "au"}}),
         // The names' cards: the elements' own balls are coloured, iron's a rusty red. The
         // other names are dealt in any order, where a red link may pass beside one, so the
         // board says which are marked.
         .marked = {"match-right/fe", "match-right/cu"},
         .unmarked = {},
         .mend = links({{"fe", "fe"}, {"cu", "cu"}}) + Moves{check()},
         .judged =
             [](JourneyApp& app) {
                 auto* game = as<MatchElementsActivity>(app.find("match-game"));
                 ASSERT_TRUE(game);
                 EXPECT_EQ(game->board().marks().ids(),
                           (QSet<QString>{QStringLiteral("fe"), QStringLiteral("cu")}));
             }},
        {.name = "tap-to-find diagram",
         .game = &kLeafTap,
         // The vein tapped where the blade is asked.
         .slip = Moves{tapPicture({0.5, 0.3})},
         .marked = {"tap-canvas"},
         .unmarked = {},
         .mend = Moves{tapPicture({0.3, 0.5}), check(), tapPicture({0.5, 0.3}), check(),
                       tapPicture({0.63, 0.42}), check(), tap("bio-review-continue")}},
        {.name = "tap-in-order diagram",
         .game = &kMitosis,
         // The first two stages the other way round. The stages' pictures hold red of their
         // own, so the marks are read from the game.
         .slip = Moves{tapSequence(true)},
         .marked = {},
         .unmarked = {},
         .mend = Moves{tap("tap-clear"), tapSequence(false), check(), tap("bio-review-continue")},
         .judged =
             [](JourneyApp& app) {
                 auto* game = as<biokit::DiagramTapGame>(app.find("diagram-tap-game"));
                 EXPECT_EQ(game->wrongSteps(), (std::vector<int>{0, 1}));
             }},
        {.name = "pH ladder",
         .game = &kPhLadder,
         .slip = taps({"ph-item/7"}),
         .marked = {},
         .unmarked = {},
         .mend = taps({"ph-cell/0", "ph-cell/3", "ph-cell/11", "ph-cell/14"})
                 + Moves{untilShown("That's enough — press the ✓ button!"), check()},
         .refusal = notYetExplored},
        {.name = "indicator lab",
         .game = &kIndicatorLab,
         // Phenolphthalein in lemon juice.
         .slip = taps({"lab-indicator/5"}),
         .marked = {},
         .unmarked = {},
         .mend = taps({"lab-substance/3", "lab-substance/7", "lab-substance/9",
                       "lab-substance/11", "lab-indicator/0", "lab-indicator/2",
                       "lab-indicator/7"})
                 + Moves{untilShown("Investigation done — press the ✓ button!"), check()},
         .refusal = notYetExplored},
        {.name = "precipitate pairs",
         .game = &kPrecipMix,
         .slip = {},
         .marked = {},
         .unmarked = {},
         .mend = taps({"precip-cation/0", "precip-cation/5", "precip-cation/2"})
                 + Moves{untilShown("Enough tries — press the ✓ button!"), check()},
         .refusal = notYetExplored},
        {.name = "precipitate gallery",
         .game = &kPrecipGallery,
         .slip = taps({"gallery-tube/1"}),
         .marked = {},
         .unmarked = {},
         .mend = taps({"gallery-tab/1", "gallery-tab/2"}) + Moves{check()},
         .refusal = notYetExplored},
        {.name = "solution mix",
         .game = &kSolutionMix,
         // One precipitate (AgNO₃ + NaCl) of the three.
         .slip = mix(0, 11),
         .marked = {},
         .unmarked = {},
         // CuSO₄ + NaOH and BaCl₂ + Na₂CO₃ precipitate; three with NaCl stay clear.
         .mend = mix(3, 6) + mix(2, 7) + mix(6, 11) + mix(9, 11) + mix(8, 11)
                 + Moves{untilShown("Investigation done — press the ✓ button!"), check()},
         .refusal = notYetExplored},
        {.name = "lesson cards",
         .game = &kLesson,
         .slip = {},
         .marked = {},
         .unmarked = {},
         .mend = Moves{throughTheDeck("lesson", "lesson-done")},
         .refusal = notYetExplored},
        {.name = "biology lesson cards",
         .game = &kBioLesson,
         .slip = {},
         .marked = {},
         .unmarked = {},
         .mend = Moves{throughTheDeck("lesson", "lesson-done")},
         .refusal = notYetExplored},
        {.name = "flashcards",
         .game = &kFlashcards,
         .slip = {},
         .marked = {},
         .unmarked = {},
         .mend = Moves{throughTheDeck("flashcard", "flashcard-done")},
         .refusal = notYetExplored},
        {.name = "formula compose",
         .game = &kCompose,
         // Sodium with oxide: not the calcium oxide asked.
         // The ions are red and blue and the charge pill red while it is uneven, so the verdict
         // is read from the line the formula card draws.
         .slip = taps({"bank/cation/0", "bank/anion/1"}),
         .marked = {},
         .unmarked = {},
         .mend = taps({"bank/cation/1", "round-done"}) + Moves{check()},
         .judged =
             [](JourneyApp& app) {
                 auto* game = as<FormulaComposeGame>(app.find("formula-compose"));
                 ASSERT_TRUE(game);
                 EXPECT_EQ(game->wrongReason(), "These ions do not make up this compound.");
             }},
        {.name = "Lewis build",
         .game = &kLewis,
         // Sodium's one dot, then magnesium's two as a pair on one side.
         .slip = Moves{dots(0, {0}), dots(1, {0}), dots(1, {0})},
         .marked = {"lewis-card"},
         .unmarked = {"lewis-zone/0", "lewis-zone/1", "lewis-zone/2", "lewis-zone/3",
                      "lewis-clear"},
         // The pair split over two sides, then chlorine's seven and oxygen's six.
         .mend = Moves{dots(1, {0, 0, 2}), dots(2, {0, 1, 2, 3, 0, 1, 2}),
                       dots(3, {0, 1, 2, 3, 3, 1}), check()},
         .judged =
             [](JourneyApp& app) {
                 auto* game = as<LewisBuildGame>(app.find("lewis-build"));
                 ASSERT_TRUE(game);
                 EXPECT_TRUE(game->wrongFlash());
                 EXPECT_EQ(game->wrongReason(),
                           "Each of the four sides takes one dot before any side takes a second.");
                 EXPECT_EQ(game->zones(), (LewisBuildGame::Zones{2, 0, 0, 0}))
                     << "the wrong dots did not stay";
             },
         .judgedAsPlaced = true},
        {.name = "solvent solute",
         .game = &kSolvent,
         // Salt water with its two chips the other way round: salt as the solvent.
         .slip = taps({"solvent-chip-1", "solvent-zone-tap-0", "solvent-chip-0",
                       "solvent-zone-tap-1"}),
         .marked = {"solvent-chip-0", "solvent-chip-1"},
         .unmarked = {},
         // Both back to the tray by a tap, then each to its zone.
         .mend = taps({"solvent-chip-0", "solvent-chip-1"}) + solventRounds(0)},
        {.name = "solvent solute half placed",
         .game = &kSolvent,
         // The water in its zone and the salt left in the tray.
         .slip = taps({"solvent-chip-0", "solvent-zone-tap-0"}),
         .marked = {"solvent-chip-1"},
         .unmarked = {"solvent-chip-0"},
         .mend = taps({"solvent-chip-1", "solvent-zone-tap-1"}) + Moves{check()}
                 + solventRounds(1)},
        {.name = "quiz",
         .game = &kQuiz,
         // The first question answered wrong, the second right.
         .slip = Moves{quizPick(0, false), tap("quiz-done"), quizPick(1, true)},
         .dealt = quizMarks,
         .mend = Moves{quizPick(0, true), check(), tap("quiz-continue")},
         .refusal = quizRefused},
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
    Moves slip = kind.slip;
    if (kind.judgedAsPlaced)
        slip.pop_back();
    play(app, kind, slip, QStringLiteral("%1, the slip").arg(kind.name));
    if (HasFatalFailure())
        return;
    for (const QString& key : kind.steady)
        EXPECT_EQ(app.rectInView(key), before[key]) << key.toStdString() << " moved under the taps";
    const QString shot = QString::fromUtf8(kind.name).replace(QLatin1Char(' '), QLatin1Char('_'))
                         + QStringLiteral("_%1").arg(GetParam().window.width());
    app.saveShot(shot + QStringLiteral("_slip"));
    QStringList marked = kind.marked, unmarked = kind.unmarked;
    if (kind.dealt)
        std::tie(marked, unmarked) = kind.dealt(app);
    // Nothing placed tells its answer before the check.
    const QRgb red = AppColors::red;
    for (const QStringList& keys : {marked, unmarked})
        for (const QString& key : keys)
            EXPECT_LT(app.pixelsOf(key, red), kMarkPixels)
                << key.toStdString() << " before the check";

    QGraphicsObject* game = app.find(kind.game->key);
    ASSERT_TRUE(game);
    const int stood = kind.game->progress(game);
    if (kind.judgedAsPlaced) {
        // The mark shows for a moment only: read as soon as it is drawn.
        play(app, kind, {kind.slip.back()}, QStringLiteral("%1, the wrong placing").arg(kind.name));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(app.runUntil([&] {
            return std::all_of(marked.begin(), marked.end(), [&](const QString& key) {
                return app.pixelsOf(key, red) >= kMarkPixels;
            });
        })) << "the wrong placing is not marked";
    } else {
        ASSERT_TRUE(app.click(kind.game->doneKey));
        ASSERT_TRUE(app.runUntil([&] { return kind.refusal ? kind.refusal(app) : refused(app); }))
            << texts(app).toStdString();
    }
    EXPECT_FALSE(starOnScreen(app));
    EXPECT_EQ(kind.game->progress(game), stood) << "a refused check moved the activity on";
    for (const QString& key : marked)
        EXPECT_GE(app.pixelsOf(key, red), kMarkPixels) << key.toStdString() << " is not marked";
    for (const QString& key : unmarked)
        EXPECT_LT(app.pixelsOf(key, red), kMarkPixels) << key.toStdString() << " is marked";
    if (kind.judged)
        kind.judged(app);
    if (!kind.judgedAsPlaced)
        expectNothingUnderThePill(app, QStringLiteral("%1, refused").arg(kind.name));
    app.saveShot(shot + QStringLiteral("_refused"));
    expectSettledReadable(app, QStringLiteral("%1, refused").arg(kind.name));

    play(app, kind, kind.mend, QStringLiteral("%1, the mend").arg(kind.name));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(app.starShown()) << texts(app).toStdString();
    EXPECT_TRUE(app.runUntil([&] { return !app.shown(kind.game->key); }))
        << "the finished activity is not left";
    expectSettledReadable(app, QStringLiteral("%1, back from the star").arg(kind.name));
}

// Leaving an activity asks first only while it holds something the learner placed, chose or
// typed. Each kind's row: presses that place nothing (a chip only picked up; a blank spot of the
// page follows them), and the move that, after them, gives its first answer.
struct LeaveCase {
    const char* name;
    const Game* game;
    Moves nothing;
    Moves answer;
    // Pages to read hold no answers: a card turned is no reason to ask.
    bool asks = true;
};

// The explorations, builds and walks that leave with nothing to judge unless something was tried.
const Game kSolubility{"act-equations-solubility", "solubility-curve-game", "solubility-done",
                       [](QGraphicsObject*) { return 0; }};
const Game kWaterBuild{"986a6309-953b-4353-8662-ff87668abb96", "molecule-builder", "molecule-done",
                       [](QGraphicsObject*) { return 0; }};
const Game kChalkBuild{"ea2d3137-2442-4590-8bea-98331b132c43", "carbonate-builder",
                       "carbonate-done", [](QGraphicsObject*) { return 0; }};
const Game kMaterials{"9d31615e-075f-46d0-9608-fa1201733d33", "materials-scene", "materials-done",
                      [](QGraphicsObject*) { return 0; }};
const Game kHomeLab{"act-mixtures-home-lab", "lab-game", "lab-done",
                    [](QGraphicsObject*) { return 0; }};

// A chip of the tray dragged onto the item with this key.
Move dragged(const char* from, const char* to)
{
    return gesture([from = QString::fromUtf8(from), to = QString::fromUtf8(to)](JourneyApp& app) {
        ASSERT_TRUE(app.waitFor(from));
        ASSERT_TRUE(drag(app, from, to)) << from.toStdString() << " onto " << to.toStdString();
    });
}

// The home lab's pages read through to its closing question.
Move toLabQuestion()
{
    return gesture([](JourneyApp& app) {
        for (int page = 0; page < 8 && !app.shown("lab-option/0"); ++page) {
            ASSERT_TRUE(app.waitFor("lab-next")) << "page " << page;
            ASSERT_TRUE(app.click("lab-next"));
            app.runUntil([&] { return app.shown("lab-option/0") || app.reachable("lab-next"); });
        }
        ASSERT_TRUE(app.waitFor("lab-option/0"));
    });
}

// A press on a spot of the page that holds no control: a few pixels inside its bottom right corner.
Move blankPress()
{
    return gesture([](JourneyApp& app) {
        QGraphicsObject* page = app.find("activity-screen");
        ASSERT_TRUE(page);
        const QRectF box = page->sceneBoundingRect();
        app.clickAt(app.view()->mapFromScene(QPointF(box.right() - 6, box.bottom() - 6)));
        app.run(50);
    });
}

const std::vector<LeaveCase>& leaveCases()
{
    static const std::vector<LeaveCase> table{
        {"genetics cross", &kGenetics, taps({"gx-chip-YY"}), taps({"gx-parent-0"})},
        {"arrow map", &kArrowMap, taps({"am-chip-0"}), taps({"am-node-0"})},
        {"experiment plan", &kPlan, {}, taps({"ep-var-0-iv"})},
        {"data plot", &kBarPlot, {}, taps({"dp-var-x"})},
        {"graph read", &kGasGraph, {}, Moves{pointAt(20)}},
        {"read volume", &kVolume, {}, taps({"volume-option-0-0"})},
        {"curve reading", &kCurve, {}, Moves{pickCurveOption(false)}},
        {"balancing", &kBalance, {}, taps({"balance-up-2"})},
        {"fill slots", &kFill, taps({"fill-chip-0"}), taps({"fill-slot-0"})},
        {"match", &kMatch, {}, links({{"fe", "cu"}})},
        {"order", &kOrder, {}, Moves{firstRowMovedDown()}},
        {"diagram tap", &kMitosis, {}, Moves{tapSequence(true)}},
        {"formula compose", &kCompose, {}, taps({"bank/cation/0"})},
        {"Lewis build", &kLewis, {}, Moves{dots(0, {0})}},
        {"solvent solute", &kSolvent, taps({"solvent-chip-0"}), taps({"solvent-zone-tap-0"})},
        {"quiz", &kQuiz, {}, Moves{quizPick(0, false)}},
        {"ion colour quiz", &kIonQuiz, {}, taps({"ion-quiz-option/0"})},
        {"pH ladder", &kPhLadder, {}, taps({"ph-item/7"})},
        {"indicator lab", &kIndicatorLab, {}, taps({"lab-indicator/5"})},
        {"precipitate gallery", &kPrecipGallery, {}, taps({"gallery-tube/1"})},
        {"solution mix", &kSolutionMix, {}, mix(0, 11)},
        // A ✓ pressed before anything was tried changes nothing, nor a page of the walk read.
        {"solubility explorer", &kSolubility, taps({"solubility-done"}),
         taps({"solubility-substance-2"})},
        {"precipitate mix", &kPrecipMix, taps({"precip-mix-done"}), taps({"precip-cation/0"})},
        {"molecule build", &kWaterBuild, taps({"molecule-done"}),
         Moves{dragged("element-chip/O", "molecule-zone")}},
        {"chalk build", &kChalkBuild, taps({"carbonate-done"}),
         Moves{dragged("element-chip/Ca", "carbonate-slot/0")}},
        {"home lab", &kHomeLab, taps({"lab-next"}), Moves{toLabQuestion(), tap("lab-option/0")}},
        {"materials scene", &kMaterials, {}, taps({"material-dot/Алт"}), false},
        {"lesson cards", &kLesson, {}, taps({"lesson-done"}), false},
        {"flashcards", &kFlashcards, {}, taps({"flashcard-done"}), false},
    };
    return table;
}

void PrintTo(const LeaveCase& c, std::ostream* out)
{
    *out << c.name;
}

class ActivityLeaveJourney : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(ActivityLeaveJourney, EscapeAsksFirstOnlyOnceAnAnswerIsPlaced)
{
    const LeaveCase& row = GetParam();
    const Kind kind{.name = row.name, .game = row.game};
    JourneyApp app(withBiology({.window = QSize(1280, 720)}));
    ASSERT_TRUE(app.firstRunToHome(QStringLiteral("en")));
    const QString route = QStringLiteral("/activity/") + row.game->activity;
    const auto leaves = [&](const char* step) {
        app.pressKey(Qt::Key_Escape);
        EXPECT_TRUE(app.runUntil([&] { return !app.shown(row.game->key); }))
            << step << ": Escape did not leave";
        EXPECT_FALSE(app.shown("activity-leave-confirm")) << step;
    };

    ASSERT_TRUE(app.openRoute(route));
    ASSERT_TRUE(app.waitFor(row.game->key)) << texts(app).toStdString();
    leaves("untouched");

    ASSERT_TRUE(app.openRoute(route));
    ASSERT_TRUE(app.waitFor(row.game->key));
    play(app, kind, row.nothing + Moves{blankPress()},
         QStringLiteral("%1, nothing placed").arg(row.name));
    if (HasFatalFailure())
        return;
    leaves("nothing placed");

    ASSERT_TRUE(app.openRoute(route));
    ASSERT_TRUE(app.waitFor(row.game->key));
    play(app, kind, row.nothing + row.answer, QStringLiteral("%1, an answer").arg(row.name));
    if (HasFatalFailure())
        return;
    if (!row.asks) {
        leaves("a card turned");
        return;
    }
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("activity-leave-confirm-no", 3000)) << texts(app).toStdString();
    app.click("activity-leave-confirm-no");
    EXPECT_TRUE(app.runUntil([&] { return !app.shown("activity-leave-confirm"); }));
    EXPECT_TRUE(app.shown(row.game->key)) << "staying left the activity";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ActivityLeaveJourney, ::testing::ValuesIn(leaveCases()),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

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
