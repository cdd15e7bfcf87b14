#include "app/features/simulators/sims/pollination/model/po_tasks.h"

#include <gtest/gtest.h>

namespace zirvel::pollination {
namespace {

QString mn(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(PoTasks, SlugChoosesTheStartingModeAndView)
{
    struct Row {
        const char* slug;
        PoMode mode;
        bool sugar;
    };
    const Row rows[] = {
        {"bio-tarhalt", PoMode::disperse, false},
        {"bio-sahar-tarhalt", PoMode::disperse, true},
        {"BIO-TARHALT-SAHAR", PoMode::disperse, true},
        {"bio-sahar", PoMode::fertilise, true},
        {"bio-SAHAR", PoMode::fertilise, true},
        {"bio-hooloi", PoMode::fertilise, false},
        {"bio-Hooloi", PoMode::fertilise, false},
        {"bio-togtolt", PoMode::fertilise, false},
        {"bio-pollination", PoMode::pollinate, false},
        {"", PoMode::pollinate, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(poModeForSlug(QString::fromLatin1(row.slug)), row.mode) << row.slug;
        EXPECT_EQ(poSugarForSlug(QString::fromLatin1(row.slug)), row.sugar) << row.slug;
    }
}

TEST(PoTasks, TitleBreaksAfterItsFirstWordBelow812)
{
    EXPECT_EQ(poTitleFor(812), mn("Цэцгээс үр хүртэл"));
    EXPECT_EQ(poTitleFor(1280), mn("Цэцгээс үр хүртэл"));
    EXPECT_EQ(poTitleFor(811), mn("Цэцгээс\nүр хүртэл"));
    EXPECT_EQ(poTitleFor(300), mn("Цэцгээс\nүр хүртэл"));
}

struct Labs {
    PoFertilisation fert;
    std::optional<PoRun> run;
    PoSeedSet paired;
    PoSugarLab sugar;

    PoCheck check(PoTask task) const { return poCheckTask(task, fert, run, paired, sugar); }
};

PoFlower flowerWithWind(std::initializer_list<PoTrait> traits)
{
    PoFlower f;
    for (PoTrait t : traits)
        f = f.toggled(t, true);
    return f;
}

TEST(PoTasks, PollinationTasksNeedAFinishedGoodRunOfTheirCarrier)
{
    using T = PoTrait;
    struct Row {
        std::optional<PoRun> run;
        PoTask task;
        bool ok;
        const char* hint;
    };
    const PoFlower insect;
    const PoFlower windAll = flowerWithWind({T::petals, T::scent, T::anthers, T::stigma, T::pollen});
    const PoFlower windWithPetals = flowerWithWind({T::anthers, T::stigma, T::pollen});
    const Row rows[] = {
        {std::nullopt, PoTask::insect, false, "Зөгий сонгоод «Талбайд гаргах» дар."},
        {PoRun(insect, PoAgent::wind), PoTask::insect, false, "Зөгий сонгоод «Талбайд гаргах» дар."},
        {PoRun(flowerWithWind({T::petals}), PoAgent::bee), PoTask::insect, false,
         "Одоо 10-аас 6. Зөгий ямар цэцэгт ирж, юу биедээ наалдуулдаг вэ?"},
        {PoRun(insect, PoAgent::bee), PoTask::insect, true, ""},
        {std::nullopt, PoTask::wind, false, "Салхи сонгоод «Талбайд гаргах» дар."},
        {PoRun(windAll, PoAgent::bee), PoTask::wind, false, "Салхи сонгоод «Талбайд гаргах» дар."},
        {PoRun(flowerWithWind({T::anthers, T::stigma}), PoAgent::wind), PoTask::wind, false,
         "Одоо 10-аас 1. Салхи тоосыг хаанаас авч, амсар яаж барих вэ?"},
        {PoRun(windWithPetals, PoAgent::wind), PoTask::wind, false,
         "Тоос хүрлээ, гэхдээ дэлбэ, бал салхинд хэрэггүй."},
        {PoRun(windWithPetals.toggled(T::petals, true), PoAgent::wind), PoTask::wind, false,
         "Тоос хүрлээ, гэхдээ дэлбэ, бал салхинд хэрэггүй."},
        {PoRun(windAll, PoAgent::wind), PoTask::wind, true, ""},
    };
    for (const Row& row : rows) {
        Labs labs;
        labs.run = row.run;
        const PoCheck c = labs.check(row.task);
        EXPECT_EQ(c.ok, row.ok) << row.hint;
        EXPECT_EQ(c.hint, mn(row.hint));
    }
}

TEST(PoTasks, FertiliseSugarAndDisperseCountWhatIsLeft)
{
    Labs labs;
    EXPECT_EQ(labs.check(PoTask::fertilise).hint, mn("Хийсэн алхам: 0/6."));
    for (PoStep s : {PoStep::land, PoStep::tube, PoStep::enter})
        labs.fert.tryStep(s);
    EXPECT_EQ(labs.check(PoTask::fertilise).hint, mn("Хийсэн алхам: 3/6."));
    for (PoStep s : {PoStep::fuse, PoStep::divide, PoStep::fruit})
        labs.fert.tryStep(s);
    EXPECT_TRUE(labs.check(PoTask::fertilise).ok);

    for (int p : {15, 20, 30}) {
        labs.sugar.setPercent(p);
        labs.sugar.measure();
    }
    EXPECT_FALSE(labs.check(PoTask::sugar).ok) << "15 % with only higher percentages";
    EXPECT_EQ(labs.check(PoTask::sugar).hint, mn("Хэмжсэн: 3/7 хувь."));
    labs.sugar.setPercent(5);
    labs.sugar.measure();
    EXPECT_TRUE(labs.check(PoTask::sugar).ok);

    EXPECT_EQ(labs.check(PoTask::disperse).hint,
              mn("Зөв хос: 0/6. Үлдсэн: Багваахай, Хус, Чацаргана, Дэгээтэй жимс, Хушны самар, Харгана."));
    labs.paired = {PoSeed::caragana, PoSeed::birch, PoSeed::burr};
    EXPECT_EQ(labs.check(PoTask::disperse).hint, mn("Зөв хос: 3/6. Үлдсэн: Багваахай, Чацаргана, Хушны самар."));
    labs.paired.insert({PoSeed::dandelion, PoSeed::buckthorn, PoSeed::pineNut});
    EXPECT_TRUE(labs.check(PoTask::disperse).ok);
    EXPECT_TRUE(labs.check(PoTask::disperse).hint.isEmpty());

    EXPECT_EQ(poTaskMode(PoTask::insect), PoMode::pollinate);
    EXPECT_EQ(poTaskMode(PoTask::wind), PoMode::pollinate);
    EXPECT_EQ(poTaskMode(PoTask::fertilise), PoMode::fertilise);
    EXPECT_EQ(poTaskMode(PoTask::sugar), PoMode::fertilise);
    EXPECT_EQ(poTaskMode(PoTask::disperse), PoMode::disperse);
}

}  // namespace
}  // namespace zirvel::pollination
