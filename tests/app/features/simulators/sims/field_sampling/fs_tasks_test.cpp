#include "app/features/simulators/sims/field_sampling/model/fs_tasks.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using namespace zirvel::fieldsampling;
using platform::app::ScriptedRandom;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class FsTasksTest : public ::testing::Test {
protected:
    FsTasksTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }
    ~FsTasksTest() override { L10n::current().setTable(QStringLiteral("mn"), {}); }

    // A field of `bushes` bushes, all in the cell at (1, 1), sampled by `sim`.
    static FsQuadratSim quadratsOn(int bushes)
    {
        std::vector<FsBush> all(size_t(bushes), FsBush{1.2, 1.2});
        return FsQuadratSim(std::make_unique<ScriptedRandom>(std::vector<double>{0.05, 0.05, 0.5, 0.5}),
                            std::make_shared<const FsField>(FsField::fromPlants(1, all, {})));
    }

    FsRecaptureSim mr;
    FsTransectSim transect;
};

FsQuadrat chosenWith(int bushes)
{
    FsQuadrat q;
    q.size = FsQuadSize::large;
    q.random = false;
    q.bushIdx.assign(size_t(bushes), 0);
    return q;
}

TEST_F(FsTasksTest, ChosenQuadratsMustOverestimateByFifteenPerCent)
{
    struct Row {
        const char* name;
        int fieldBushes;
        int quadrats;
        bool random;
        bool revealed;
        bool ok;
        QString hint;
    };
    // Six large quadrats holding 69 bushes estimate 11.5 per m², so 4 600 bushes.
    const Row rows[] = {
        {"+15 % passes", 4000, 6, false, true, true, {}},
        {"+14.9 % does not", 4004, 6, false, true, false,
         s("Шарилж элбэг газрыг сонгоод дахин оролдоорой.")},
        {"an underestimate does not", 5000, 6, false, true, false,
         s("Шарилж элбэг газрыг сонгоод дахин оролдоорой.")},
        {"random placement", 4000, 6, true, true, false, s("«Өөрөө сонгох»-ыг сонго.")},
        {"four quadrats", 4000, 4, false, true, false, s("Талбайг дарж квадрат тавь: 4/5.")},
        {"not revealed", 4000, 6, false, false, false, s("«Жинхэнэ тоог харах» дар.")},
    };
    for (const Row& r : rows) {
        FsQuadratSim quad = quadratsOn(r.fieldBushes);
        quad.setSize(FsQuadSize::large);
        quad.setRandom(r.random);
        for (int i = 0; i < r.quadrats; ++i)
            quad.commit(chosenWith(i < 3 ? 12 : 11));
        quad.setRevealed(r.revealed);
        const FsCheck c = fsCheckTask(FsTask::chosen, std::nullopt, mr, std::nullopt, quad, transect);
        EXPECT_EQ(c.ok, r.ok) << r.name;
        EXPECT_EQ(c.hint.value_or(QString()), r.hint) << r.name;
    }
}

TEST_F(FsTasksTest, FewAgainstManyKeepsItsEstimatesPastANewSeries)
{
    FsQuadratSim quad = quadratsOn(4000);
    const auto check = [&] {
        return fsCheckTask(FsTask::fewMany, std::nullopt, mr, std::nullopt, quad, transect);
    };
    quad.setRandom(false);
    quad.commit(chosenWith(3));
    quad.commit(chosenWith(3));
    quad.commit(chosenWith(3));
    EXPECT_EQ(check().hint, s("Санамсаргүй квадрат тавиад тоол.")) << "chosen quadrats";
    quad.setRandom(true);
    for (int i = 0; i < 3; ++i)
        quad.commit(quad.prepareRandom());
    EXPECT_EQ(check().hint, s("3 квадрат — 10 хүртэл нэм."));
    for (int i = 3; i < 10; ++i)
        quad.commit(quad.prepareRandom());
    EXPECT_EQ(check().hint, s("«Жинхэнэ тоог харах» дар."));
    quad.setRevealed(true);
    const FsCheck solved = check();
    ASSERT_TRUE(solved.ok);
    ASSERT_TRUE(solved.fewMany.has_value());
    const QString text = fsTaskSuccess(FsTask::fewMany, mr, quad, solved.fewMany);
    EXPECT_TRUE(text.startsWith(s("Зөв! 3 квадрат: "))) << text.toStdString();
    EXPECT_EQ(text, fsTaskSuccess(FsTask::fewMany, mr, quad));

    // A new series takes the entries away; the kept estimates still give the same text.
    quad.setSize(FsQuadSize::large);
    ASSERT_FALSE(quad.historyAt(quad.series(), 3).has_value());
    EXPECT_EQ(fsTaskSuccess(FsTask::fewMany, mr, quad, solved.fewMany), text);
    EXPECT_TRUE(fsTaskSuccess(FsTask::fewMany, mr, quad).isEmpty())
        << "without them there is nothing to read, and no crash";
}

TEST_F(FsTasksTest, FewAgainstManyNamesTheCloserEstimate)
{
    struct Row {
        const char* name;
        FsFewMany kept;
        const char* verdict;
    };
    const Row rows[] = {
        {"ten closer", {5200, 30, 4160, 4}, "10 квадратын тооцоо ойр байна."},
        {"an equal size counts for ten", {4400, 10, 3600, -10}, "10 квадратын тооцоо ойр байна."},
        {"three closer by chance", {4040, 1, 4800, 20},
         "Энэ удаа 3 квадратынх ойр гарсан ч энэ нь санамсаргүй тохиолдол — давтахад олон "
         "квадратынх ихэнхдээ ойр."},
    };
    FsQuadratSim quad = quadratsOn(4000);
    for (const Row& r : rows) {
        const QString text = fsTaskSuccess(FsTask::fewMany, mr, quad, r.kept);
        EXPECT_TRUE(text.endsWith(s(r.verdict))) << r.name;
    }
    EXPECT_EQ(fsTaskSuccess(FsTask::fewMany, mr, quad, FsFewMany{5200, 30, 4160, 4}),
              s("Зөв! 3 квадрат: 5 200 (+30%), 10 квадрат: 4 160 (+4%). 10 квадратын тооцоо ойр "
                "байна."));
}

TEST_F(FsTasksTest, TransectPeakAsksForTheSpacingThenTheReadingsThenThePick)
{
    FsTransectSim t;
    const auto check = [&](std::optional<int> pick) {
        return fsCheckTask(FsTask::transectPeak, std::nullopt, mr, pick, FsQuadratSim(), t);
    };
    t.step();
    t.step();
    EXPECT_EQ(check(0).hint, s("2/7 квадрат хэмжсэн."));
    t.measureAll();
    EXPECT_EQ(check(std::nullopt).hint, s("Үетэн өвс хамгийн өргөн цэгийг дар."));
    EXPECT_EQ(check(0).hint, s("Энд биш — үетэн өвсний цаасан шувуу хаана хамгийн өргөн бэ?"));
    int peak = 0;
    while (!t.isPeak(peak))
        ++peak;
    EXPECT_TRUE(check(peak).ok);
    for (double other : {2.0, 10.0}) {
        FsTransectSim wrong;
        wrong.setInterval(other);
        wrong.measureAll();
        EXPECT_EQ(fsCheckTask(FsTask::transectPeak, std::nullopt, mr, 0, FsQuadratSim(), wrong).hint,
                  s("Квадрат хоорондын зайг 5 м болго."))
            << other;
    }
}

void runRound(FsRecaptureSim& sim, int traps, double hours, bool lost = false, bool happy = false)
{
    sim.setTraps(traps);
    sim.setHours(hours);
    sim.setMarksLost(lost);
    sim.setTrapHappy(happy);
    sim.catch1();
    sim.markAndRelease();
    sim.finishMixing();
    sim.catch2();
}

TEST_F(FsTasksTest, EstimateRefusesRoundsThatBreakTheConditions)
{
    const QString conditions = s("12+ хавх, 12–36 цаг, нөхцөл зөрчихгүйгээр дахин давт.");
    struct Row {
        const char* name;
        int traps;
        double hours;
        bool lost;
        bool happy;
    };
    const Row rows[] = {{"11 traps", 11, 24, false, false},
                        {"37 hours", 20, 37, false, false},
                        {"11 hours", 20, 11, false, false},
                        {"marks washed off", 20, 24, true, false},
                        {"trap-happy beetles", 20, 24, false, true}};
    for (const Row& r : rows) {
        FsRecaptureSim sim;
        EXPECT_EQ(fsCheckTask(FsTask::estimate, std::nullopt, sim, std::nullopt, FsQuadratSim(),
                              transect)
                      .hint,
                  s("Алхмуудыг дуустал хий."));
        runRound(sim, 20, 24);
        sim.repeat();
        runRound(sim, r.traps, r.hours, r.lost, r.happy);
        EXPECT_EQ(fsCheckTask(FsTask::estimate, std::nullopt, sim, std::nullopt, FsQuadratSim(),
                              transect)
                      .hint,
                  conditions)
            << r.name << ", even after a valid round";
    }
    // A valid round passes within 20 % of the true size, or by the mean of the valid rounds.
    FsRecaptureSim sim;
    bool passed = false;
    for (int round = 0; round < 10 && !passed; ++round) {
        if (round > 0)
            sim.repeat();
        runRound(sim, 20, 24);
        const FsCheck c =
            fsCheckTask(FsTask::estimate, std::nullopt, sim, std::nullopt, FsQuadratSim(), transect);
        const auto n = sim.last()->lincoln();
        if (n && std::abs(sim.errorPct(double(*n))) <= 20)
            EXPECT_TRUE(c.ok) << round;
        passed = c.ok;
    }
    EXPECT_TRUE(passed);
}

TEST_F(FsTasksTest, MixingJudgesTheAnswerAgainstTheError)
{
    struct Row {
        double error;
        int answer;
    };
    const Row rows[] = {{-10.5, 0}, {-10, 1}, {0, 1}, {10, 1}, {10.01, 2}, {-80, 0}};
    for (const Row& r : rows)
        EXPECT_EQ(fsMixingAnswer(r.error), r.answer) << r.error;

    FsRecaptureSim sim;
    runRound(sim, 10, 4);
    EXPECT_EQ(fsCheckTask(FsTask::mixing, 1, sim, std::nullopt, FsQuadratSim(), transect).hint,
              s("Холилдох хугацааг 1–3 цаг болгоод алхмуудыг хий."));
    sim.repeat();
    runRound(sim, 20, 2);
    ASSERT_TRUE(sim.last()->lincoln().has_value());
    EXPECT_EQ(fsCheckTask(FsTask::mixing, std::nullopt, sim, std::nullopt, FsQuadratSim(), transect)
                  .hint,
              s("Хариултаа сонго."));
    const int right = fsMixingAnswer(sim.errorPct(double(*sim.last()->lincoln())));
    EXPECT_TRUE(fsCheckTask(FsTask::mixing, right, sim, std::nullopt, FsQuadratSim(), transect).ok);
    EXPECT_EQ(fsCheckTask(FsTask::mixing, (right + 1) % 3, sim, std::nullopt, FsQuadratSim(),
                          transect)
                  .hint,
              s("Дахин бодоорой — жинхэнэ тоотой харьцуул."));
}

TEST_F(FsTasksTest, EveryTaskHasItsModeAndTexts)
{
    const std::pair<FsTask, FsMode> modes[] = {{FsTask::fewMany, FsMode::quadrat},
                                               {FsTask::chosen, FsMode::quadrat},
                                               {FsTask::transectPeak, FsMode::transect},
                                               {FsTask::estimate, FsMode::recapture},
                                               {FsTask::mixing, FsMode::recapture}};
    FsQuadratSim quad = quadratsOn(4000);
    for (const auto& [task, mode] : modes) {
        EXPECT_EQ(fsTaskMode(task), mode);
        EXPECT_FALSE(fsTaskText(task).isEmpty());
        if (task != FsTask::fewMany)
            EXPECT_TRUE(fsTaskSuccess(task, mr, quad).startsWith(s("Зөв!")));
    }
    EXPECT_EQ(fsTaskSuccess(FsTask::estimate, mr, quad),
              s("Зөв! Жинхэнэ тоо %1 цох. Нөхцөл биелсэн үед Линкольны индекс ойролцоо "
                "тооцоолол өгнө.")
                  .arg(mr.trueN()));
}

}  // namespace
