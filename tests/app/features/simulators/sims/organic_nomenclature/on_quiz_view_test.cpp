#include "app/features/simulators/sims/organic_nomenclature/view/on_quiz_view.h"
#include "app/features/activities/content/kit/answer_game_parts.h"
#include "app/features/simulators/sims/common/view/sim_quiz.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_catalogue.h"
#include "platform/ui/layout/linear_box.h"

#include "../sim_screen_host.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::on;
namespace ui = platform::ui;

namespace {

struct QuizHost : SimScreenHost {
    std::vector<int> answers;
    int restarts = 0;
    OnQuizDef def()
    {
        OnQuizDef d;
        d.questions = onGenerateRound({}, 7);
        d.accent = QColor::fromRgba(0xFF3D84C6);
        d.onAnswer = [this](int i) { answers.push_back(i); };
        d.onRestart = [this] { ++restarts; };
        return d;
    }
    void put(const OnQuizDef& d, QSizeF size = {900, 420})
    {
        auto* column = new ui::Column;
        column->setCrossAlign(ui::CrossAlign::Stretch);
        column->addFlex(onQuizView(d), 1);
        show(column, size);
    }
};

}  // namespace

TEST(OnQuizView, OptionsReportTheirIndexAndShowTheAnswer)
{
    QuizHost host;
    OnQuizDef d = host.def();
    ASSERT_EQ(d.questions.size(), 10u);
    host.put(d);
    for (int i = 0; i < 4; ++i) {
        auto* pill = host.find("on-option-" + QString::number(i));
        ASSERT_TRUE(pill) << i;
        EXPECT_GT(pill->size().height(), 30) << i;
        EXPECT_EQ(firstTextIn(pill), d.questions[0].options[size_t(i)]);
        host.tap("on-option-" + QString::number(i));
    }
    EXPECT_EQ(host.answers, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(firstTextIn(host.find("on-quiz-title")), d.questions[0].title);

    QuizHost shown;
    d = shown.def();
    const int right = d.questions[0].correctIndex;
    const int wrong = (right + 1) % 4;
    d.answered = true;
    d.picked = wrong;
    shown.put(d);
    auto look = [&](int i) { return shown.find<ChoicePill>("on-option-" + QString::number(i))->look().fill; };
    EXPECT_EQ(look(right), simChoiceLook(SimChoiceState::right).fill);
    EXPECT_EQ(look(wrong), simChoiceLook(SimChoiceState::wrong).fill);
    EXPECT_TRUE(shown.find("on-quiz-explanation"));
    EXPECT_FALSE(shown.find("on-quiz-subtitle"));
}

TEST(OnQuizView, FinishCardNamesTheResultAndRestarts)
{
    struct Case {
        int score;
        const char* title;
    };
    for (const Case c : {Case{8, "Гайхалтай!"}, Case{7, "Багц дууслаа"}}) {
        QuizHost host;
        OnQuizDef d = host.def();
        d.index = 9;
        d.score = c.score;
        d.done = true;
        host.put(d);
        EXPECT_FALSE(host.find("on-option-0"));
        EXPECT_EQ(firstTextIn(host.find("sim-quiz-result")), QString::fromUtf8(c.title)) << c.score;
        host.tap("on-restart");
        EXPECT_EQ(host.restarts, 1);
    }
}

TEST(OnQuizView, NoQuestionsSaysThereAreTooFewCompounds)
{
    QuizHost host;
    OnQuizDef d = host.def();
    d.questions.clear();
    d.done = true;
    host.put(d);
    EXPECT_TRUE(host.find("on-quiz-empty"));
    EXPECT_FALSE(host.find("on-restart"));
}
