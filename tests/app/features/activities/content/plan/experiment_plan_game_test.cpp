#include "app/features/activities/content/plan/experiment_plan_game.h"

#include "app/features/activities/content/bio_kit/bio_activity_kit_frame.h"
#include "app/core/widgets/fit_text.h"
#include "../chart_game_fixture.h"

#include <gtest/gtest.h>

namespace zirvel::biokit {
namespace {

constexpr const char* kPlan = R"({"question":"Гэрэл ургалтад нөлөөлөх үү?","parts":[
    {"type":"variables","prompt":"Үүрэг","rows":[{"label":"Гэрэл","role":"iv"},
        {"label":"Өндөр","role":"dv"},{"label":"Ус","role":"cv"}]},
    {"type":"pick","prompt":"Тогтмол","lines":["Ус","Хөрс","Гэрэл","Өндөр"],"answer":[0,1]},
    {"type":"choice","prompt":"Дүгнэлт","options":["Тийм","Үгүй"],"correct":0,
     "results":{"head":"Гэрэл","unit":"см","rows":[["Их",-1.4,-1.6,9],["Бага",1,2,3]],
                "outliers":[[0,2]]}}]})";

class ExperimentPlanScreen : public ChartGameScreen {
protected:
    ExperimentPlanGame* open(const char* json, bool inExam = false, bool comma = false)
    {
        auto def = ExperimentPlanDef::tryParse(content(json));
        EXPECT_TRUE(def);
        ExperimentPlanGame::Content c{QStringLiteral("Төлөвлөгөө"), {},
                                      QStringLiteral("Баяр хүргэе! ✨"), std::move(*def), comma};
        return game = show(new ExperimentPlanGame(std::move(c), inputs()), inExam);
    }
    QString textOf(const QString& name)
    {
        QGraphicsWidget* w = find(name);
        if (!w)
            return {};
        if (auto* t = dynamic_cast<FitText*>(w))
            return t->shownText();
        for (QGraphicsItem* child : w->childItems())
            if (auto* t = dynamic_cast<FitText*>(child))
                return t->shownText();
        return {};
    }
    ExperimentPlanGame* game = nullptr;
};

TEST_F(ExperimentPlanScreen, RolesMarkOnlyWrongRowsAndThePartsLeadToTheReview)
{
    open(kPlan);
    EXPECT_EQ(game->stepHeading(), u"Алхам 1 / 3");
    tap("ep-var-0-iv");
    tap("ep-var-1-cv");
    game->pressDone();  // one row unset, one wrong: only the wrong one turns red
    EXPECT_EQ(game->flow().feedback(), FeedbackState::wrong);
    EXPECT_EQ(game->wrongRows(), std::set<int>{1});
    tap("ep-var-1-dv");  // another cell of the row moves the mark and ends the wrong state
    EXPECT_TRUE(game->wrongRows().empty());
    EXPECT_EQ(game->roles()[1], EpRole::dv);
    tap("ep-var-0-iv");  // the chosen cell again clears the row
    EXPECT_FALSE(game->roles()[0]);
    tap("ep-var-0-iv");
    tap("ep-var-2-cv");
    game->pressDone();
    EXPECT_EQ(game->partIndex(), 1);
    time.advanceMs(BioDoneFlow::kStepMs);
    settle();

    for (const char* line : {"ep-line-0", "ep-line-1", "ep-line-2"})
        tap(QString::fromLatin1(line));
    game->pressDone();  // a line too many
    EXPECT_EQ(game->flow().feedback(), FeedbackState::wrong);
    tap("ep-line-2");
    game->pressDone();
    EXPECT_EQ(game->partIndex(), 2);
    time.advanceMs(BioDoneFlow::kStepMs);
    settle();

    // Repeats give numbered columns and a mean without the struck-out value.
    EXPECT_TRUE(find("ep-mean-0"));
    EXPECT_EQ(textOf("ep-mean-0"), u"−1.5");
    EXPECT_TRUE(find("ep-res-0-2"));
    EXPECT_EQ(textOf("ep-results-note"), u"Жишээ өгөгдөл. Зурааслсан нь гажиг утга.");
    tap("ep-opt-0");
    game->pressDone();
    EXPECT_TRUE(game->flow().reviewing() || game->flow().solved());
    time.advanceMs(BioDoneFlow::kFinishMs);
    settle();
    EXPECT_EQ(doneCalls, 1);  // no explanation anywhere: the done callback after the banner
}

// A refused pick marks the lines picked that are not in the answer (a missing line is not marked:
// that would give it away); a refused conclusion marks the option chosen. A tap clears the marks.
TEST_F(ExperimentPlanScreen, ARefusedPickOrConclusionMarksWhatWasChosenWrong)
{
    struct Row {
        std::vector<const char*> lines;
        std::set<int> marked;
    };
    const Row rows[] = {
        {{"ep-line-0", "ep-line-1", "ep-line-2"}, {2}},
        {{"ep-line-0"}, {}},
        {{"ep-line-2", "ep-line-3"}, {2, 3}},
    };
    for (const Row& row : rows) {
        open(kPlan);
        for (const char* cell : {"ep-var-0-iv", "ep-var-1-dv", "ep-var-2-cv"})
            tap(QString::fromLatin1(cell));
        game->pressDone();
        time.advanceMs(BioDoneFlow::kStepMs);
        settle();
        ASSERT_EQ(game->partIndex(), 1);
        for (const char* line : row.lines)
            tap(QString::fromLatin1(line));
        EXPECT_TRUE(game->wrongChoices().empty()) << "nothing is marked before the check";
        game->pressDone();
        EXPECT_EQ(game->flow().feedback(), FeedbackState::wrong) << row.lines.size();
        EXPECT_EQ(game->wrongChoices(), row.marked) << row.lines.size();
        tap(QString::fromLatin1(row.lines.front()));
        EXPECT_TRUE(game->wrongChoices().empty()) << row.lines.size();
    }

    // The last row's pick ({3} left) mended, on to the conclusion.
    tap("ep-line-3");
    tap("ep-line-0");
    tap("ep-line-1");
    game->pressDone();
    time.advanceMs(BioDoneFlow::kStepMs);
    settle();
    ASSERT_EQ(game->partIndex(), 2);
    tap("ep-opt-1");
    game->pressDone();
    EXPECT_EQ(game->wrongChoices(), std::set<int>{1});
    time.advanceMs(BioDoneFlow::kWrongMs);  // the marks go with the wrong state
    EXPECT_TRUE(game->wrongChoices().empty());
}

// The table is built for the width it is shown at: first laid out at another size of the same
// kind (here narrow 1280 × 500, then the 854 × 480 window), it does not move sideways at the
// first tap, which would put the next tap on another cell.
TEST_F(ExperimentPlanScreen, TheTableKeepsItsPlaceAtTheFirstTap)
{
    auto def = ExperimentPlanDef::tryParse(content(kPlan));
    ASSERT_TRUE(def);
    ExperimentPlanGame::Content c{QStringLiteral("Төлөвлөгөө"), {},
                                  QStringLiteral("Баяр хүргэе! ✨"), std::move(*def), false};
    game = show(new ExperimentPlanGame(std::move(c), inputs()), false, {1280, 500});
    game->setGeometry(QRectF(0, 0, 854, 480));
    settle();
    const auto cellAt = [&](const char* name) {
        QGraphicsWidget* cell = find(QString::fromLatin1(name));
        return cell ? cell->mapToScene(cell->rect().center()) : QPointF(-1, -1);
    };
    const QPointF before = cellAt("ep-var-1-dv");
    tap("ep-var-0-iv");
    EXPECT_EQ(cellAt("ep-var-1-dv"), before);
}

TEST_F(ExperimentPlanScreen, ExamScoresEachPartOnceAndEndsOnAnEmptyDone)
{
    open(kPlan, true);
    for (const char* cell : {"ep-var-0-iv", "ep-var-1-dv", "ep-var-2-cv"})
        tap(QString::fromLatin1(cell));
    game->pressDone();
    tap("ep-line-3");  // wrong
    game->pressDone();
    tap("ep-opt-0");
    game->pressDone();
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{2, 3}}));
    EXPECT_EQ(game->flow().feedback(), FeedbackState::none);
}

TEST_F(ExperimentPlanScreen, ExamDoneWithNothingMarkedReportsAtOnce)
{
    open(kPlan, true);
    for (const char* cell : {"ep-var-0-iv", "ep-var-1-dv", "ep-var-2-cv"})
        tap(QString::fromLatin1(cell));
    game->pressDone();
    game->pressDone();
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{1, 3}}));
}

TEST_F(ExperimentPlanScreen, OnePartHasNoStepHeadingAndCommasReachTheTable)
{
    open(R"({"question":"?","parts":[{"type":"choice","prompt":"Аль?","options":["a","b"],"correct":1,
        "explain":"b нь зөв.","results":{"head":"h","measure":"Өндөр","unit":"см",
        "rows":[["A",2.5],["B",3.25]]}}]})",
         false, true);
    EXPECT_EQ(game->stepHeading(), u"");
    EXPECT_FALSE(find("ep-mean-0"));  // one value a row: no mean column
    EXPECT_EQ(textOf("ep-res-1-0"), u"3,25");
    EXPECT_EQ(textOf("ep-res-0-0"), u"2,50");
    tap("ep-opt-1");
    game->pressDone();
    EXPECT_TRUE(game->flow().reviewing());
    ASSERT_EQ(game->reviewItems().size(), 1u);
    EXPECT_EQ(game->reviewItems()[0].answer, u"b");
}

}  // namespace
}  // namespace zirvel::biokit
