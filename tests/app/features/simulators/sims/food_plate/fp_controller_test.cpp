#include "app/features/simulators/sims/food_plate/model/fp_controller.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace zirvel;
using F = FpFood;
using N = FpNutrient;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class FpControllerTest : public ::testing::Test {
protected:
    explicit FpControllerTest(const char* slug = "hool")
        : fp(s(slug), [this](LabSound sound) { sounds.push_back(sound); })
    {
        QObject::connect(&fp, &FpController::changed, [this] { ++changes; });
    }

    int count(LabSound sound) const { return int(std::count(sounds.begin(), sounds.end(), sound)); }
    void fill(FpMeal meal, std::initializer_list<F> foods)
    {
        fp.setMeal(meal);
        for (F f : foods)
            fp.tapFood(f);
    }
    // A day whose every row is enough, with every meal used.
    void fullDay()
    {
        fp.clearDay();
        fill(FpMeal::breakfast, {F::liver, F::brownBread, F::milk});
        fill(FpMeal::lunch, {F::fish, F::cabbage});
        fill(FpMeal::dinner, {F::water});
    }

    std::vector<LabSound> sounds;
    FpController fp;
    int changes = 0;
};

TEST_F(FpControllerTest, APlateLessonOpensOnAnEmptyBreakfast)
{
    EXPECT_EQ(fp.mode(), FpMode::plate);
    EXPECT_EQ(fp.meal(), FpMeal::breakfast);
    EXPECT_TRUE(fp.day().isEmpty());
    EXPECT_EQ(fp.missing().which(), FpCase::vitC) << "the vitamin C case waits behind the switch";
    for (N n : fpNutrients())
        EXPECT_EQ(fp.coverage().status(n), FpStatus::none);
    EXPECT_EQ(fp.modeHint(),
              s("Хүнсийг дарж «Өглөө» хоолонд нэм; хоолны нэрийг дарж өөр хоол сонго. Мөрийг "
                "дарж юунд хэрэгтэйг унш."));
    EXPECT_EQ(fp.shelfTitle(), s("ХҮНС · ДАРЖ «ӨГЛӨӨ» ХООЛОНД НЭМ"));
    EXPECT_FALSE(fp.hintGood());
}

TEST_F(FpControllerTest, TappingFillsTheCurrentMealUntilItIsFull)
{
    fill(FpMeal::breakfast, {F::bread, F::milk, F::egg});
    EXPECT_EQ(count(LabSound::pop), 3);
    EXPECT_EQ(fp.modeHint(), s("3 хүнс — 11-ээс 5 мөр хангалттай. Мөрийг дарж аль хүнс юу авчирсныг хар."));
    const FpDay before = fp.day();
    fp.tapFood(F::apple);
    EXPECT_EQ(fp.day(), before) << "a fourth food is refused";
    EXPECT_EQ(fp.modeHint(), s("Өглөө хоолонд 3 хүнс багтана — өөр хоолыг сонго эсвэл хүнс хас."));
    EXPECT_EQ(count(LabSound::pop), 3);

    // The notice survives a trip to the other mode and back.
    fp.setMode(FpMode::missing);
    fp.setMode(FpMode::plate);
    EXPECT_EQ(fp.day(), before);
    EXPECT_EQ(fp.meal(), FpMeal::breakfast);
    EXPECT_TRUE(fp.notice());

    // A food in the full meal comes out, silently, and the notice goes.
    fp.tapFood(F::milk);
    EXPECT_FALSE(fp.notice());
    EXPECT_EQ(fp.day().meal(FpMeal::breakfast), (QList<F>{F::bread, F::egg}));
    EXPECT_EQ(count(LabSound::pop), 3);

    fp.removeFood(FpMeal::breakfast, F::bread);
    EXPECT_EQ(fp.day().count(), 1);
    EXPECT_EQ(fp.meal(), FpMeal::breakfast) << "removing a chip keeps the current meal";
    fp.clearDay();
    EXPECT_TRUE(fp.day().isEmpty());
    EXPECT_GE(changes, 9);
}

TEST_F(FpControllerTest, TilesShowWhereTheirFoodStands)
{
    fill(FpMeal::breakfast, {F::milk});
    fill(FpMeal::lunch, {F::milk});
    EXPECT_EQ(fp.coverage().total(N::calcium), 16);
    struct Case {
        FpMeal meal;
        FpTileState milk;
    };
    for (const Case& c : {Case{FpMeal::breakfast, FpTileState::chosen},
                          Case{FpMeal::lunch, FpTileState::chosen},
                          Case{FpMeal::dinner, FpTileState::elsewhere}}) {
        fp.setMeal(c.meal);
        EXPECT_EQ(fp.tileState(F::milk), c.milk) << fpMealKey(c.meal).toStdString();
        EXPECT_EQ(fp.tileState(F::egg), FpTileState::free);
    }
    fullDay();
    EXPECT_TRUE(fp.hintGood());
    EXPECT_EQ(fp.modeHint(), s("Бүх 11 мөр хангалттай: олон төрлийн хүнс өөр өөр бүрэлдэхүүн авчирна."));
}

TEST_F(FpControllerTest, TheMissingModeHintsStepByStep)
{
    fp.setMode(FpMode::missing);
    EXPECT_EQ(fp.shownDay(), fpCaseDay(FpCase::vitC));
    EXPECT_TRUE(fp.rowsPick());
    EXPECT_EQ(fp.modeHint(), s("Энэ тавцанд нэг мөр бага байна. Тэр мөрийг дарж олоорой."));

    fp.tapFood(F::cabbage);
    EXPECT_FALSE(fp.missing().added()) << "nothing goes on before the find";
    EXPECT_EQ(fp.modeHint(), s("Эхлээд бага мөрийг дарж ол, дараа нь нэг хүнс нэм."));

    fp.pick(N::fibre);
    EXPECT_EQ(fp.wrongPick(), N::fibre);
    EXPECT_EQ(fp.modeHint(), s("Эслэг энэ тавцанд дунд байна — бага мөрийг хайгаарай."));
    EXPECT_EQ(count(LabSound::ding), 0);

    fp.pick(N::vitC);
    EXPECT_FALSE(fp.wrongPick());
    EXPECT_EQ(count(LabSound::ding), 1);
    EXPECT_TRUE(fp.rowMarked(N::vitC));
    EXPECT_EQ(fp.shelfTitle(), s("2. НЭГ ХҮНС НЭМЖ ЗАС"));
    const QString deficiency = fpDeficiency(N::vitC, FpVocab::nutrition);
    EXPECT_EQ(fp.modeHint(), s("Энэ тавцанд C витамин бага байна. ") + deficiency +
                                 s(" Доороос нэг хүнс нэмж засаарай."));
    EXPECT_EQ(fp.barReading(N::vitC).paragraphs.mid(0, 2),
              (QStringList{s("Энэ тавцанд C витамин бага байна."), deficiency}));
    EXPECT_EQ(fp.barReading(N::vitC).title, s("C ВИТАМИН · БАГА"));

    // Carrot leaves vitamin C low; cabbage fixes it with a chime; carrot again replaces it.
    fp.tapFood(F::carrot);
    EXPECT_EQ(count(LabSound::pop), 1);
    EXPECT_EQ(fp.modeHint(), s("Лууван нэмэхэд C витамин бага байна — өөр хүнсээр сольж үз."));
    EXPECT_EQ(fp.tileState(F::carrot), FpTileState::chosen);
    fp.tapFood(F::cabbage);
    EXPECT_EQ(count(LabSound::ding), 2);
    EXPECT_TRUE(fp.hintGood());
    EXPECT_EQ(fp.modeHint(), s("Энэ тавцанд C витамин бага байсан — байцаа нэмэхэд хангалттай боллоо. ") +
                                 deficiency);
    fp.tapFood(F::cabbage);
    EXPECT_FALSE(fp.missing().added()) << "the added food again takes it off";
    EXPECT_EQ(count(LabSound::pop), 2);

    // The current case's button starts it over.
    fp.selectCase(FpCase::vitC);
    EXPECT_FALSE(fp.missing().found());
    EXPECT_TRUE(fp.missing().fixers().isEmpty());
}

TEST_F(FpControllerTest, ReadingsFollowTheLiveCoverage)
{
    fill(FpMeal::breakfast, {F::bread, F::mutton});
    const FpReading iron = fp.barReading(N::iron);
    EXPECT_EQ(iron.title, s("ТӨМӨР · ХАНГАЛТТАЙ"));
    EXPECT_EQ(iron.paragraphs,
              (QStringList{fpRole(N::iron, FpVocab::nutrition),
                           s("Тавцан дээр: хонины мах (их), талх (бага)."),
                           s("Хүснэгтэд төмрөөр баялаг: хонины мах, элэг.")}))
        << "iron has no lesson note";
    EXPECT_EQ(fp.barReading(N::water).paragraphs.size(), 4);
    const FpReading table = fp.tableReading();
    EXPECT_EQ(table.paragraphs.size(), 1 + kFpFoodCount);
    EXPECT_EQ(table.paragraphs[1 + int(F::milk)], fpFoodSummary(F::milk));
    // With the tasks off, the hint bar reads the hint alone.
    const FpReading hint = fp.taskReading();
    EXPECT_EQ(hint.paragraphs, QStringList{fp.modeHint()});
    EXPECT_FALSE(hint.badge);
    EXPECT_FALSE(hint.action);
}

class FpMineralsLessonTest : public FpControllerTest {
protected:
    FpMineralsLessonTest()
        : FpControllerTest("ERDES-bodis")
    {
    }
};

TEST_F(FpMineralsLessonTest, OpensOnTheIronCaseInIonWording)
{
    EXPECT_EQ(fp.mode(), FpMode::missing);
    EXPECT_EQ(fp.missing().which(), FpCase::iron);
    fp.pick(N::iron);
    EXPECT_TRUE(fp.modeHint().contains(fpDeficiency(N::iron, FpVocab::ions)));
    EXPECT_TRUE(fp.barReading(N::calcium).paragraphs.contains(fpRole(N::calcium, FpVocab::ions)));
}

TEST_F(FpControllerTest, TasksPrepareTheScreenAndChimeOnceMet)
{
    fill(FpMeal::lunch, {F::milk, F::yoghurt, F::aaruul});
    sounds.clear();
    fp.toggleTasks();
    EXPECT_EQ(fp.taskIndex(), 0);
    EXPECT_TRUE(fp.day().isEmpty()) << "the first task empties the day";
    EXPECT_EQ(fp.meal(), FpMeal::breakfast);
    EXPECT_EQ(fp.taskPill(), s("Даалгавар 1/5"));
    EXPECT_EQ(fp.taskHint(), s("Нэг хүнсийг дарж тавцанд тавь."));

    fp.tapFood(F::milk);
    EXPECT_EQ(sounds, (std::vector{LabSound::pop, LabSound::ding}));
    EXPECT_TRUE(fp.taskSolved());
    EXPECT_EQ(fp.taskReading().paragraphs, QStringList{fpTaskSuccess(FpTask::singleFood)});
    EXPECT_EQ(fp.taskReading().action, s("Дараагийн даалгавар"));
    fp.tapFood(F::egg);
    EXPECT_TRUE(fp.taskSolved()) << "a met task stays met";

    // The dairy task is met on entry once the day holds the three.
    fp.tapFood(F::yoghurt);
    fp.setMeal(FpMeal::lunch);
    fp.tapFood(F::aaruul);
    sounds.clear();
    fp.nextTask();
    EXPECT_EQ(fp.taskIndex(), 1);
    EXPECT_TRUE(fp.taskSolved());
    EXPECT_EQ(sounds, std::vector{LabSound::ding});

    fp.nextTask();
    EXPECT_FALSE(fp.taskSolved());
    fp.nextTask();
    EXPECT_EQ(fp.task(), FpTask::fixVitC);
    EXPECT_EQ(fp.mode(), FpMode::missing);
    EXPECT_EQ(fp.missing().which(), FpCase::vitC);
    fp.selectCase(FpCase::iron);
    EXPECT_EQ(fp.taskHint(), s("Даалгаврын тавцанг сонго."));
    fp.selectCase(FpCase::vitC);
    fp.pick(N::vitC);
    fp.tapFood(F::seaBuckthorn);
    EXPECT_TRUE(fp.taskSolved());

    fp.nextTask();
    EXPECT_EQ(fp.missing().which(), FpCase::iron);
    fp.pick(N::iron);
    fp.tapFood(F::mutton);
    EXPECT_EQ(fp.taskHint(), s("Одоо өөр хүнсээр сольж засаж үз."));
    fp.tapFood(F::liver);
    EXPECT_TRUE(fp.taskSolved());
    EXPECT_EQ(fp.taskReading().action, s("Дуусгах"));
    fp.readingAction();
    EXPECT_TRUE(fp.allDone());
    EXPECT_EQ(fp.taskPill(), s("Даалгавар 5/5"));
    EXPECT_EQ(fp.taskReading().action, s("Дахин эхлүүлэх"));
    EXPECT_TRUE(fp.isTaskMet(1));
    EXPECT_FALSE(fp.isTaskMet(2)) << "a skipped task stays unmet";

    // Reopening lands on the first unmet task; restarting forgets them all.
    fp.toggleTasks();
    fp.toggleTasks();
    EXPECT_EQ(fp.taskIndex(), 2);
    fp.restartTasks();
    EXPECT_EQ(fp.taskIndex(), 0);
    EXPECT_FALSE(fp.isTaskMet(1));
    EXPECT_TRUE(fp.day().isEmpty());
    EXPECT_EQ(fp.mode(), FpMode::plate);
}

TEST_F(FpControllerTest, SkippingTheLastTaskEndsTheListAndAgainStartsOver)
{
    fp.toggleTasks();
    for (int i = 0; i < kFpTaskCount; ++i)
        fp.nextTask();
    EXPECT_TRUE(fp.allDone());
    EXPECT_EQ(count(LabSound::ding), 0);
    EXPECT_EQ(fp.taskReading().paragraphs,
              QStringList{s("Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно.")});
    fp.readingAction();
    EXPECT_FALSE(fp.allDone());
    EXPECT_EQ(fp.taskIndex(), 0);

    // With the first four met, the strip reopens on the fifth; off keeps the screen as it is.
    fp.tapFood(F::milk);
    fp.nextTask();
    fp.tapFood(F::yoghurt);
    fp.tapFood(F::aaruul);
    fp.nextTask();
    fullDay();
    fp.nextTask();
    fp.pick(N::vitC);
    fp.tapFood(F::cabbage);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(fp.isTaskMet(i)) << i;
    const FpDay day = fp.day();
    fp.toggleTasks();
    EXPECT_FALSE(fp.tasksOn());
    EXPECT_EQ(fp.day(), day);
    EXPECT_EQ(fp.missing().added(), F::cabbage);
    fp.toggleTasks();
    EXPECT_EQ(fp.task(), FpTask::ironTwoWays);
}

}  // namespace
