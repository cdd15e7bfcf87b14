// The colour vision screen's state: every change replaces the state, the five tasks are entered
// with their own start, solved once with one ding, skipped without a mark, and reopened at the
// first unsolved one.
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/color_vision/model/cv_controller.h"
#include "app/features/simulators/sims/color_vision/model/cv_stage.h"

#include <gtest/gtest.h>

namespace zirvel::colorvision {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

class CvControllerTest : public ::testing::Test {
protected:
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
    int dings = 0;
    CvController make(const QString& slug = {})
    {
        return CvController(slug, [this] { ++dings; });
    }
};

TEST_F(CvControllerTest, TheFirstTaskOpensOnItsStartAndASolveRingsOnce)
{
    CvController c = make(QStringLiteral("nud-budeg"));
    int changes = 0;
    c.onChanged = [&] { ++changes; };
    EXPECT_EQ(c.taskPillText(), u("Даалгаврууд"));
    c.toggleTasks();
    ASSERT_EQ(c.currentTask(), CvTask::yellow);
    EXPECT_EQ(c.state(), cvTaskStart(CvTask::yellow));
    EXPECT_EQ(c.taskPillText(), u("Даалгавар 1/5"));
    EXPECT_EQ(c.taskHint(), u("Аль хоёр гэрлийг хамт асаах вэ?"));
    c.setMix(0, 100);
    EXPECT_FALSE(c.taskDone());
    c.setMix(1, 98);  // stored as 100
    EXPECT_EQ(c.state().g, 100);
    EXPECT_TRUE(c.taskDone());
    EXPECT_EQ(dings, 1);
    EXPECT_FALSE(c.taskHint().has_value());
    EXPECT_EQ(c.page().actionLabel, u("Дараагийн даалгавар"));
    c.setMix(2, 0);  // still solved: no second ding
    EXPECT_EQ(dings, 1);
    EXPECT_EQ(changes, 4);
}

TEST_F(CvControllerTest, EachTaskEntersItsStartAndSkippingMarksNothing)
{
    CvController c = make();
    c.toggleTasks();
    const char* firstHints[] = {"Аль хоёр гэрлийг хамт асаах вэ?", "Гурван гэрлийг бүгдийг нь асаа.",
                                "Зөвхөн хөх гэрлийг нэвтрүүлэх шүүлтүүр сонго.",
                                "Гэрлийг 5% хүртэл бүдэг болго.",
                                "«Улаан лонхонцор ажиллахгүй»-г сонго."};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c.taskIndex(), i);
        EXPECT_EQ(c.state(), cvTaskStart(kCvTasks[std::size_t(i)]));
        EXPECT_EQ(c.taskHint(), u(firstHints[i]));
        c.setEye(CvEye::noGreen);  // the learner's own setting is dropped by the next task
        c.nextTask();
        EXPECT_FALSE(c.isSolved(i));
    }
    EXPECT_TRUE(c.allDone());
    EXPECT_FALSE(c.currentTask().has_value());
    EXPECT_EQ(c.taskPillText(), u("Даалгавар 5/5"));
    EXPECT_EQ(c.page().actionLabel, u("Дахин эхлүүлэх"));
    c.pageAction();
    EXPECT_FALSE(c.allDone());
    EXPECT_EQ(c.currentTask(), CvTask::yellow);
    EXPECT_EQ(dings, 0);
}

TEST_F(CvControllerTest, ReopeningGoesToTheFirstUnsolvedTask)
{
    CvController c = make();
    c.toggleTasks();
    c.setMix(0, 100);
    c.setMix(1, 100);  // task 1 solved
    c.nextTask();
    c.nextTask();  // task 2 skipped
    c.setFilter(CvFilter::blue);  // task 3 solved
    EXPECT_TRUE(c.isSolved(2));
    c.toggleTasks();
    EXPECT_FALSE(c.tasksOn());
    const CvState kept = c.state();
    EXPECT_EQ(kept.filter, CvFilter::blue);  // hiding leaves the scene
    c.toggleTasks();
    EXPECT_EQ(c.currentTask(), CvTask::white);
    EXPECT_EQ(dings, 2);

    // With the first four solved the panel opens at the fifth, even once it is solved.
    CvController d = make();
    d.toggleTasks();
    auto solveCurrent = [&d](int i) {
        switch (i) {
        case 0: d.setMix(0, 100); d.setMix(1, 100); break;
        case 1: d.setMix(1, 100); d.setMix(2, 100); break;
        case 2: d.setFilter(CvFilter::blue); break;
        case 3: d.setMix(0, 5); d.setMix(1, 5); d.setMix(2, 5); break;
        case 4: d.setEye(CvEye::noRed); d.setLampPct(false, 30); break;
        }
    };
    for (int i = 0; i < 5; ++i) {
        solveCurrent(i);
        EXPECT_TRUE(d.taskDone()) << i;
        if (i < 4)
            d.nextTask();
    }
    EXPECT_EQ(d.page().actionLabel, u("Дуусгах"));
    d.toggleTasks();
    d.toggleTasks();
    EXPECT_EQ(d.currentTask(), CvTask::sameLook);
    EXPECT_EQ(dings, 2 + 5);
}

TEST_F(CvControllerTest, TheEyeAloneNeverChangesTheStage)
{
    CvState a;
    CvState b = a;
    b.eye = CvEye::noRed;
    EXPECT_TRUE(cvSameStage(a, b));
    b.r = 50;
    EXPECT_FALSE(cvSameStage(a, b));
    // In filter mode the mixing torches are not on the stage, the white torch is.
    a.mode = b.mode = CvMode::filter;
    EXPECT_TRUE(cvSameStage(a, b));
    b.white = 40;
    EXPECT_FALSE(cvSameStage(a, b));
}

}  // namespace
}  // namespace zirvel::colorvision
