#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/colour/ion_colour_quiz.h"
#include "platform/ui/paint/recording_device.h"

#include "support/test_env.h"

#include <QPainter>
#include <QPointer>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

using Model = IonColourQuizModel;

TEST(IonColourQuizModelTest, EveryIonOfTheColourTableIsAskedOnceWithFourDistinctSwatches)
{
    QSet<QString> asked;
    for (const IonQuizRound& round : Model::rounds()) {
        asked.insert(round.ion);
        const IonColour* entry = ionColourOf(round.ion);
        ASSERT_TRUE(entry) << round.ion.toStdString();
        EXPECT_EQ(round.options[size_t(round.right)].colour, entry->colour);
        EXPECT_EQ(round.options[size_t(round.right)].colourName, entry->colourName);
        QSet<QRgb> colours;
        for (const IonColour& option : round.options)
            colours.insert(option.colour);
        EXPECT_EQ(colours.size(), 4) << round.ion.toStdString();
    }
    EXPECT_EQ(Model::rounds().size(), Model::kRounds);
    EXPECT_EQ(asked.size(), ionColours().size());
    // The play order is the quiz's own, not the table's.
    EXPECT_EQ(Model::rounds().front().ion, QStringLiteral("Co²⁺"));
    EXPECT_EQ(Model::rounds().front().right, 1);
    EXPECT_EQ(Model::rounds().back().ion, QStringLiteral("Zn²⁺"));
    EXPECT_EQ(Model::rounds().back().options[3].colourName, QStringLiteral("өнгөгүй"));
}

class IonColourQuizTest : public ::testing::Test {
protected:
    ~IonColourQuizTest() override { delete root; }

    IonColourQuiz* open(bool inExam = false)
    {
        delete root;
        auto* game = new IonColourQuiz({QStringLiteral("Ионы өнгө"),
                                        QStringLiteral("Баяр хүргэе! ✨"),
                                        {false, false, [this] { ++doneCalls; }},
                                        nullptr});
        root = game;
        quiz = game;
        if (inExam)
            root = new ExamAttempt(game, [this](int c, int t) -> QCoro::Task<void> {
                reports.emplace_back(c, t);
                co_return;
            });
        root->resize(1064, 600);
        return game;
    }
    static void answer(IonColourQuiz* game, bool right)
    {
        const IonQuizRound& round = game->model().current();
        game->pick(right ? round.right : (round.right + 1) % 4);
        game->pressDone();
    }
    QString banner() const { return quiz ? quiz->banner()->shownText() : QString(); }

    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();
    QPointer<QGraphicsWidget> root;
    QPointer<IonColourQuiz> quiz;
    int doneCalls = 0;
    std::vector<std::pair<int, int>> reports;
};

TEST_F(IonColourQuizTest, WrongIsShownUntilTimedOutOrAnotherPickAndARightAnswerLocksTheRound)
{
    IonColourQuiz* game = open();
    game->pressDone();  // nothing chosen
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    time.advanceMs(2199);
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    time.advanceMs(1);
    EXPECT_EQ(game->feedback(), FeedbackState::none);

    answer(game, false);
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    game->pick(0);
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    time.advanceMs(5000);  // the cancelled wrong timer fires no more

    answer(game, true);
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    EXPECT_EQ(banner(), QStringLiteral("Зөв! Co²⁺ — ягаан ✨"));
    game->pick(0);
    game->pressDone();
    EXPECT_EQ(game->model().choice(), 1);
    time.advanceMs(2999);
    EXPECT_EQ(game->model().round(), 0);
    time.advanceMs(1);
    EXPECT_EQ(game->model().round(), 1);
    EXPECT_FALSE(game->model().choice());
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    EXPECT_EQ(doneCalls, 0);
}

// A wrong swatch is marked from its check until the learner picks again (the banner's time
// running out leaves the mark), never before a check, never in an exam.
TEST_F(IonColourQuizTest, TheCheckedWrongSwatchStaysMarkedUntilTheNextPick)
{
    IonColourQuiz* game = open();
    game->pick(0);  // Co²⁺ is pink (option 1), not blue
    EXPECT_FALSE(game->model().markedWrong()) << "a chosen swatch tells nothing before the check";
    game->pressDone();
    EXPECT_EQ(game->model().markedWrong(), 0);
    time.advanceMs(2200);
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    EXPECT_EQ(game->model().markedWrong(), 0);
    game->pick(2);
    EXPECT_FALSE(game->model().markedWrong());
    game->pressDone();
    EXPECT_EQ(game->model().markedWrong(), 2);
    game->pick(1);
    game->pressDone();
    EXPECT_FALSE(game->model().markedWrong());
    time.advanceMs(3000);
    game->pressDone();  // nothing chosen in the next round: refused, nothing to mark
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    EXPECT_FALSE(game->model().markedWrong());

    game = open(true);
    answer(game, false);
    EXPECT_FALSE(game->model().markedWrong());
}

// The tube is filled with the picked swatch's colour while it waits for the check and once it is
// right; a colour the check refuses goes out of it (Co²⁺ is never left standing blue).
TEST_F(IonColourQuizTest, TheTubeShowsThePickedColourButNeverARefusedOne)
{
    const auto liquids = [](IonColourQuiz* game) {
        QGraphicsItem* stage = nullptr;
        std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
            if (auto* o = item->toGraphicsObject(); o && o->objectName() == "ion-quiz-stage")
                stage = item;
            for (QGraphicsItem* child : item->childItems())
                walk(child);
        };
        walk(game);
        QSet<QRgb> out;
        if (!stage)
            return out;
        platform::ui::RecordingDevice device(QSize(1200, 800));
        {
            QPainter p(&device);
            stage->paint(&p, nullptr, nullptr);
        }
        for (const platform::ui::PaintRecord& r : device.records())
            if (r.kind == platform::ui::PaintRecord::Kind::Rect && r.filled())
                out.insert(r.fillColor().rgba());
        return out;
    };
    IonColourQuiz* game = open();
    const IonQuizRound& round = game->model().current();
    ASSERT_EQ(round.ion, QStringLiteral("Co²⁺"));
    const int wrong = (round.right + 1) % 4;
    const QRgb wrongColour = round.options[size_t(wrong)].colour;
    const QRgb rightColour = round.options[size_t(round.right)].colour;
    game->pick(wrong);
    EXPECT_TRUE(liquids(game).contains(wrongColour)) << "the pick waits for its check";
    game->pressDone();
    EXPECT_FALSE(liquids(game).contains(wrongColour)) << "refused at the check";
    time.advanceMs(2200);
    EXPECT_FALSE(liquids(game).contains(wrongColour)) << "still refused after the banner";
    game->pick(round.right);
    game->pressDone();
    EXPECT_TRUE(liquids(game).contains(rightColour));
}

TEST_F(IonColourQuizTest, TheLastRightAnswerShowsTheSuccessAndFinishesOnceOnTheLastRound)
{
    IonColourQuiz* game = open();
    for (int i = 0; i < Model::kRounds - 1; ++i) {
        answer(game, true);
        time.advanceMs(3000);
    }
    ASSERT_EQ(game->model().round(), 10);
    answer(game, true);
    EXPECT_EQ(banner(), QStringLiteral("Баяр хүргэе! ✨"));
    time.advanceMs(2999);
    EXPECT_EQ(doneCalls, 0);
    time.advanceMs(1);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(game->model().round(), 10);
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    EXPECT_TRUE(reports.empty());
}

TEST_F(IonColourQuizTest, LeavingDuringTheLastPraiseStillFinishesButAnEarlierOneDoesNothing)
{
    IonColourQuiz* game = open();
    answer(game, true);
    delete root;
    time.advanceMs(5000);
    EXPECT_EQ(doneCalls, 0);

    game = open();
    for (int i = 0; i < Model::kRounds; ++i) {
        answer(game, true);
        if (i < Model::kRounds - 1)
            time.advanceMs(3000);
    }
    time.advanceMs(1000);
    delete root;
    EXPECT_EQ(doneCalls, 1);
    time.advanceMs(5000);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(IonColourQuizTest, AnExamMovesOnSilentlyAndReportsOnAnEmptyDoneOrTheEleventh)
{
    IonColourQuiz* game = open(true);
    for (bool right : {true, false, true, false, true})
        answer(game, right);
    EXPECT_EQ(game->model().round(), 5);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    EXPECT_EQ(banner(), QString());
    game->pressDone();
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{3, 11}}));
    EXPECT_EQ(game->model().round(), 5);

    // All eleven answered: the eleventh DONE reports, counting itself.
    reports.clear();
    game = open(true);
    for (int i = 0; i < Model::kRounds; ++i)
        answer(game, i != 4);
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{10, 11}}));
    EXPECT_EQ(doneCalls, 0);
}

}  // namespace
}  // namespace zirvel
