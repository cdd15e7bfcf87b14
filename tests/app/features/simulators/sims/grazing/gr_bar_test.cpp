#include "app/features/simulators/sims/grazing/model/gr_bar.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/grazing/model/gr_controller.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

namespace zirvel::grazing {
namespace {

using platform::time::FakeTime;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class GrBarTest : public ::testing::Test {
protected:
    GrBarTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }
    GrBarButton only() const
    {
        const auto buttons = grBarButtons(gr, false);
        EXPECT_EQ(buttons.size(), 1u);
        return buttons.front();
    }
    FakeTime time;
    GrController gr{QString(), [](LabSound) {}};
};

TEST_F(GrBarTest, OneYearButtonWaitsForAPrediction)
{
    EXPECT_EQ(only().label, s("Эхлээд таамагла"));
    EXPECT_FALSE(only().enabled);
    gr.setPrediction(GrPrediction::thin);
    EXPECT_EQ(only().label, s("Жилийг эхлүүлэх"));
    EXPECT_TRUE(only().enabled);
    gr.runOneYear();
    EXPECT_FALSE(only().enabled) << "while the year plays";
    time->advance(std::chrono::seconds(4));
    EXPECT_EQ(only().label, s("Дахин"));
    EXPECT_TRUE(only().enabled);
}

TEST_F(GrBarTest, TwentyYearButtonsFollowTheRun)
{
    gr.pickMode(GrMode::years);
    auto buttons = grBarButtons(gr, true);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].label, s("Дуустал"));
    EXPECT_EQ(buttons[1].label, s("Дараагийн жил"));
    EXPECT_DOUBLE_EQ(buttons[1].width, 108);
    gr.toggleAuto();
    buttons = grBarButtons(gr, false);
    EXPECT_EQ(buttons[0].label, s("Зогсоох"));
    EXPECT_FALSE(buttons[1].enabled);
    EXPECT_DOUBLE_EQ(buttons[1].width, 96);
    time->advance(std::chrono::seconds(7));
    buttons = grBarButtons(gr, false);
    EXPECT_FALSE(buttons[0].enabled);
    EXPECT_EQ(buttons[1].label, s("Дахин эхлэх"));
}

TEST_F(GrBarTest, RotationAndSolvedTaskButtons)
{
    gr.pickMode(GrMode::rotation);
    EXPECT_EQ(only().label, s("4\u00a0жил явуулах"));
    gr.runRotation();
    EXPECT_FALSE(only().enabled);
    EXPECT_EQ(grTaskButtonText(gr), s("Даалгаврууд"));
    gr.toggleTasks();
    EXPECT_EQ(grTaskButtonText(gr), s("Даалгавар 1/5"));
    gr.setOneHerd(110);
    gr.setPrediction(GrPrediction::recover);
    gr.runOneYear();
    time->advance(std::chrono::seconds(4));
    ASSERT_TRUE(gr.taskSolved());
    EXPECT_EQ(only().key, s("gr-task-next"));
    EXPECT_EQ(only().label, s("Дараагийн даалгавар ›"));
}

TEST_F(GrBarTest, TaskPageThroughTheCycle)
{
    EXPECT_TRUE(grTaskPage(gr).empty);
    gr.toggleTasks();
    GrTaskPage page = grTaskPage(gr);
    EXPECT_EQ(page.title, s("Даалгавар 1/5"));
    EXPECT_TRUE(page.paragraph.startsWith(s("Ердийн хуртай зунд")));
    EXPECT_EQ(page.feedback, s("«Ердийн» зун сонгоод таамаглаж, жилийг явуул."));
    EXPECT_EQ(page.actionLabel, s("Дараах"));
    for (int i = 0; i < 5; ++i)
        gr.nextTask();
    page = grTaskPage(gr);
    EXPECT_EQ(page.title, s("Даалгавар 5/5"));
    EXPECT_TRUE(page.restarts);
    EXPECT_EQ(page.actionLabel, s("Дахин эхлүүлэх"));
    EXPECT_EQ(grTaskButtonText(gr), s("Даалгавар 5/5"));
}

}  // namespace
}  // namespace zirvel::grazing
