#include "app/features/simulators/sims/membrane_transport/model/mt_tasks.h"

#include <gtest/gtest.h>

namespace zirvel::membrane_transport {
namespace {

QString mn(const char* text)
{
    return QString::fromUtf8(text);
}

MtParticle still(MtSpecies species, int comp, double x, double y)
{
    return {species, comp, x, y, 0, 100};
}

TEST(MtTasks, SlugEndingChoosesTheStart)
{
    struct Row {
        const char* slug;
        MtCase startCase;
        MtMode mode;
        std::optional<MtTask> task;
    };
    const Row rows[] = {
        {"bio-membrane-transport-diffuz", MtCase::gut, MtMode::lab, MtTask::diffuse},
        {"bio-membrane-transport-shahuurga", MtCase::gut, MtMode::lab, MtTask::pump},
        {"bio-membrane-transport-energi", MtCase::gut, MtMode::lab, MtTask::energy},
        {"bio-membrane-transport-undes", MtCase::root, MtMode::cases, MtTask::root},
        {"bio-membrane-transport-gedes", MtCase::gut, MtMode::cases, std::nullopt},
        {"bio-membrane-transport-boor", MtCase::kidney, MtMode::cases, std::nullopt},
        {"bio-membrane-transport", MtCase::gut, MtMode::lab, std::nullopt},
        {"bio-diffuz-boor-x", MtCase::gut, MtMode::lab, std::nullopt},
    };
    for (const Row& row : rows) {
        const MtStart s = mtStartForSlug(QString::fromLatin1(row.slug));
        EXPECT_EQ(s.startCase, row.startCase) << row.slug;
        EXPECT_EQ(s.mode, row.mode) << row.slug;
        EXPECT_EQ(s.task, row.task) << row.slug;
    }
}

TEST(MtTasks, CasesStartWithTheirProteinsParticlesAndOneSample)
{
    auto gut = MtWorld::cases(MtCase::gut, 11);
    ASSERT_EQ(gut.proteins.size(), 6u);
    const int na[] = {18, 3, 18};
    const int glucose[] = {12, 3, 3};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(gut.count(MtSpecies::na, c), na[c]);
        EXPECT_EQ(gut.count(MtSpecies::glucose, c), glucose[c]);
        EXPECT_EQ(gut.samples[MtSpecies::na][size_t(c)].size(), 1u);
    }
    EXPECT_TRUE(gut.proteins[2].cellAbove);
    auto root = MtWorld::cases(MtCase::root, 11);
    EXPECT_EQ(root.count(MtSpecies::nitrate, 0), 12);
    EXPECT_EQ(root.count(MtSpecies::nitrate, 1), 4);
    EXPECT_EQ(root.proteins.size(), 2u);
    EXPECT_EQ(root.membranes, std::vector<double>{0.52});
}

TEST(MtTasks, StreamRefillsTheCavityAndTheBloodCarriesTheDeepestAway)
{
    auto w = MtWorld::cases(MtCase::kidney, 11);
    w.clearParticles();
    // Nine glucose and 23 Na+ in the blood, each with a deepest one below the rest.
    for (int i = 0; i < 8; ++i)
        w.particles.push_back(still(MtSpecies::glucose, 2, 0.1 + 0.15 * i, 0.85 + 0.01 * i));
    w.particles.push_back(still(MtSpecies::glucose, 2, 0.5, 0.97));
    for (int i = 0; i < 22; ++i)
        w.particles.push_back(still(MtSpecies::na, 2, 0.05 + 0.07 * i, 0.86 + 0.004 * i));
    w.particles.push_back(still(MtSpecies::na, 2, 0.9, 0.98));
    w.step(0.25);
    w.step(0.25);
    w.step(0.1);  // one stream step
    EXPECT_EQ(w.count(MtSpecies::glucose, 2), 8);
    EXPECT_EQ(w.count(MtSpecies::na, 2), 22);
    for (const auto& p : w.particles)
        EXPECT_LT(p.y, 0.965);
    EXPECT_EQ(w.count(MtSpecies::na, 0), 1);
    EXPECT_EQ(w.count(MtSpecies::glucose, 0), 1);

    // Left to run for a minute, the cavity is topped up and never runs dry, the blood does not
    // pile up, and glucose reaches the blood.
    auto gut = MtWorld::cases(MtCase::gut, 11);
    int maxBloodNa = 0;
    int maxBloodGlucose = 0;
    for (int i = 0; i < 240; ++i) {
        gut.step(0.25);
        EXPECT_GT(gut.count(MtSpecies::na, 0) + gut.count(MtSpecies::glucose, 0), 0);
        EXPECT_LE(gut.count(MtSpecies::na, 0), 18);
        maxBloodNa = std::max(maxBloodNa, gut.count(MtSpecies::na, 2));
        maxBloodGlucose = std::max(maxBloodGlucose, gut.count(MtSpecies::glucose, 2));
    }
    EXPECT_LE(maxBloodNa, 32);
    EXPECT_LE(maxBloodGlucose, 12);
    EXPECT_GT(gut.absorbed, 0);
}

TEST(MtTasks, TaskWorldsAreBuiltAsTheTaskNeeds)
{
    auto glucose = mtTaskWorld(MtTask::glucose);
    EXPECT_TRUE(glucose.hasKind(MtKind::naChannel));
    EXPECT_EQ(glucose.count(MtSpecies::glucose, 0), 10);
    auto pump = mtTaskWorld(MtTask::pump);
    EXPECT_FALSE(pump.hasPump());
    EXPECT_EQ(pump.count(MtSpecies::k, 1), 15);
    auto energy = mtTaskWorld(MtTask::energy);
    EXPECT_EQ(energy.proteins.size(), 3u);
    EXPECT_EQ(energy.count(MtSpecies::na, 0), 22);
    EXPECT_EQ(energy.count(MtSpecies::k, 1), 22);
    auto root = mtTaskWorld(MtTask::root);
    EXPECT_EQ(root.caseKind, MtCase::root);
    EXPECT_EQ(root.mode, MtMode::cases);

    // Glucose never finds a way through the sodium channel.
    for (int i = 0; i < 40; ++i)
        glucose.step(0.25);
    EXPECT_EQ(glucose.count(MtSpecies::glucose, 1), 0);
}

TEST(MtTasks, ChecksGiveTheirHintsInOrder)
{
    struct Row {
        const char* name;
        MtTask task;
        std::function<MtWorld()> world;
        MtTaskState state;
        const char* hint;  // nullptr: solved
    };
    const auto lab = [](std::function<void(MtWorld&)> edit) {
        return [edit] {
            auto w = MtWorld::lab(7);
            edit(w);
            return w;
        };
    };
    const auto gut = [] { return MtWorld::cases(MtCase::gut, 11); };
    const auto levelled = [](MtWorld& w, MtSpecies s) {
        w.gapSeen.insert(s);
        w.balancedFor[s] = 1.5;
    };
    const auto nas = [](MtWorld& w, int outside, int inside) {
        for (int i = 0; i < outside; ++i)
            w.particles.push_back(still(MtSpecies::na, 0, 0.1 + 0.05 * i, 0.2));
        for (int i = 0; i < inside; ++i)
            w.particles.push_back(still(MtSpecies::na, 1, 0.1 + 0.05 * i, 0.8));
    };
    const Row rows[] = {
        {"diffuse in a case", MtTask::diffuse, gut, {}, "«Мембран» горимд шилж."},
        {"diffuse, no O2", MtTask::diffuse, lab([](MtWorld&) {}), {}, "O₂-ийг сонгоод «+5 гадна» дар."},
        {"diffuse, O2 added", MtTask::diffuse, lab([](MtWorld& w) { w.add(MtSpecies::o2, 0, 5); }), {},
            "O₂ мембранаар нэвтэрч байна — тэнцэх хүртэл хүлээ."},
        {"diffuse, levelled", MtTask::diffuse, lab([&](MtWorld& w) {
             w.add(MtSpecies::o2, 0, 5);
             levelled(w, MtSpecies::o2);
         }),
            {}, nullptr},
        {"glucose, none", MtTask::glucose, lab([](MtWorld&) {}), {}, "Глюкозыг сонгоод «+5 гадна» дар."},
        {"glucose, early", MtTask::glucose, [] { return mtTaskWorld(MtTask::glucose); }, {},
            "Глюкоз мембранаар нэвтэрч байна уу? Ажигла."},
        {"glucose, 4 s without carrier", MtTask::glucose, [] {
             auto w = mtTaskWorld(MtTask::glucose);
             w.time = 4;
             return w;
         },
            {}, "«Зөөврийн уураг (глюкоз)»-ыг нэм."},
        {"glucose, carrier", MtTask::glucose, [] {
             auto w = mtTaskWorld(MtTask::glucose);
             w.setKind(MtKind::carrier, true);
             return w;
         },
            {}, "Глюкоз зөөврийн уургаар нэвтэрч байна — тэнцэх хүртэл хүлээ."},
        {"glucose, carrier, levelled", MtTask::glucose, [&] {
             auto w = mtTaskWorld(MtTask::glucose);
             w.setKind(MtKind::carrier, true);
             levelled(w, MtSpecies::glucose);
             return w;
         },
            {}, nullptr},
        {"pump, none", MtTask::pump, [] { return mtTaskWorld(MtTask::pump); }, {}, "«Na⁺/K⁺ шахуурга»-ыг нэм."},
        {"pump, 24 : 6", MtTask::pump, lab([&](MtWorld& w) {
             w.setKind(MtKind::pump, true);
             nas(w, 24, 6);
         }),
            {}, nullptr},
        {"pump, 24 : 9", MtTask::pump, lab([&](MtWorld& w) {
             w.setKind(MtKind::pump, true);
             nas(w, 24, 9);
         }),
            {}, "Шахуурга ажиллаж байна — Na⁺-ийн тоог ажигла."},
        {"pump, none outside", MtTask::pump, lab([&](MtWorld& w) { w.setKind(MtKind::pump, true); }), {},
            "Шахуурга ажиллаж байна — Na⁺-ийн тоог ажигла."},
        {"pump, energy off", MtTask::pump, lab([&](MtWorld& w) {
             w.setKind(MtKind::pump, true);
             nas(w, 24, 6);
             w.setEnergy(false);
         }),
            {}, "Эсийн амьсгалыг асаа — шахуургад ГФА хэрэгтэй."},
        {"energy, on", MtTask::energy, [] { return mtTaskWorld(MtTask::energy); }, {}, "«Зогссон»-ыг сонго."},
        {"energy, off, apart", MtTask::energy, lab([&](MtWorld& w) {
             w.setEnergy(false);
             nas(w, 20, 16);
         }),
            {true, false, 1}, "Na⁺ сувгаар эс рүү буцаж байна — тэнцэх хүртэл хүлээ."},
        {"energy, off before the task", MtTask::energy, lab([&](MtWorld& w) {
             w.setEnergy(false);
             nas(w, 18, 15);
         }),
            {false, false, 1}, "Na⁺ сувгаар эс рүү буцаж байна — тэнцэх хүртэл хүлээ."},
        {"energy, off, within 3", MtTask::energy, lab([&](MtWorld& w) {
             w.setEnergy(false);
             nas(w, 18, 15);
         }),
            {true, false, 1}, nullptr},
        {"root in the lab", MtTask::root, lab([](MtWorld&) {}), {}, "«Үндэсний үсэнцэр»-ийг сонго."},
        {"root, filling", MtTask::root, [] { return mtTaskWorld(MtTask::root); }, {},
            "Нитрат эсэд хуримтлагдаж байна — хүлээ."},
        {"root, off too early", MtTask::root, [] {
             auto w = mtTaskWorld(MtTask::root);
             w.setEnergy(false);
             return w;
         },
            {true, false, 5}, "«Хөрсөнд агаар бий»-г сонгоод нитрат хуримтлагдахыг хүлээ."},
        {"root, goal, energy on", MtTask::root, [] { return mtTaskWorld(MtTask::root); }, {false, true, 0},
            "Одоо «Ус тогтсон»-ыг сонго."},
        {"root, off, nitrate just in", MtTask::root, [] {
             auto w = mtTaskWorld(MtTask::root);
             w.setEnergy(false);
             w.sinceNitrate = 1;
             return w;
         },
            {true, true, 5}, "Нитрат эс рүү орсоор байна уу? Ажигла."},
        {"root, off for 3 s, quiet", MtTask::root, [] {
             auto w = mtTaskWorld(MtTask::root);
             w.setEnergy(false);
             w.sinceNitrate = 3;
             return w;
         },
            {true, true, 3}, nullptr},
    };
    for (const Row& row : rows) {
        const auto world = row.world();
        const MtCheck check = mtCheckTask(row.task, world, row.state);
        EXPECT_EQ(check.done, row.hint == nullptr) << row.name;
        EXPECT_EQ(check.hint, row.hint ? mn(row.hint) : QString()) << row.name;
    }
}

TEST(MtTasks, RootGoalIsThreeTimesTheSoilWithEnergyOn)
{
    auto w = MtWorld::cases(MtCase::root, 11);
    w.particles.clear();
    for (int i = 0; i < 9; ++i)
        w.particles.push_back(still(MtSpecies::nitrate, 1, 0.1 + 0.1 * i, 0.8));
    for (int i = 0; i < 3; ++i)
        w.particles.push_back(still(MtSpecies::nitrate, 0, 0.1 + 0.1 * i, 0.2));
    EXPECT_TRUE(mtRootGoalReached(w));
    w.particles.push_back(still(MtSpecies::nitrate, 0, 1.0, 0.2));
    EXPECT_FALSE(mtRootGoalReached(w));
    w.particles.pop_back();
    w.setEnergy(false);
    EXPECT_FALSE(mtRootGoalReached(w));
    w.particles.clear();
    w.setEnergy(true);
    EXPECT_FALSE(mtRootGoalReached(w));  // nothing in the cell is no goal
}

TEST(MtTasks, HintFollowsTheShownWorld)
{
    using S = MtSpecies;
    struct Row {
        const char* name;
        std::function<MtWorld()> world;
        S picked;
        QString text;
        bool good;
    };
    const auto args = [](const char* text, const char* name) { return mn(text).replace("{0}", mn(name)); };
    const auto lab = [](std::function<void(MtWorld&)> edit) {
        return [edit] {
            auto w = MtWorld::lab(7);
            edit(w);
            return w;
        };
    };
    const auto caseWorld = [](MtCase c, bool energy) {
        return [c, energy] {
            auto w = MtWorld::cases(c, 11);
            w.setEnergy(energy);
            return w;
        };
    };
    const Row rows[] = {
        {"root on", caseWorld(MtCase::root, true), S::o2,
            mn("Үсэнцэр ГФА-ийн энергиэр нитратыг хөрснөөс эс рүү шахна — эсэд хөрснийхөөс их болсон ч шахсаар байна."),
            true},
        {"kidney off", caseWorld(MtCase::kidney, false), S::o2,
            mn("ГФА алга — Na⁺/K⁺ шахуурга зогсож, эсэд Na⁺ хуримтлагдана. Na⁺-ийн градиент алдагдвал глюкоз шимэгдэхээ "
               "болино."),
            false},
        {"empty lab", lab([](MtWorld&) {}), S::o2,
            mn("Бөөм сонгоод «+5 гадна» эсвэл «+5 дотор» дар. Аль нь мембранаар нэвтрэхийг ажигла."), false},
        {"pump without energy", lab([](MtWorld& w) {
             w.setKind(MtKind::pump, true);
             w.add(S::o2, 0, 5);
             w.setEnergy(false);
         }),
            S::o2, mn("ГФА алга — шахуурга зогсож, Na⁺, K⁺-ийн градиент алдагдана."), false},
        {"pump waits for K+", lab([](MtWorld& w) {
             w.setKind(MtKind::pump, true);
             w.add(S::na, 1, 5);
             w.proteins[0].stage = MtPumpStage::collectBack;
         }),
            S::na, mn("Шахуургад эсийн гадна K⁺ хэрэгтэй — K⁺ нэм."), false},
        {"picked absent", lab([](MtWorld& w) { w.add(S::o2, 0, 5); }), S::co2,
            args("{0}-ийг «+5 гадна» эсвэл «+5 дотор»-оор нэм.", "CO₂"), false},
        {"O2 crossing", lab([](MtWorld& w) { w.add(S::o2, 0, 5); }), S::o2,
            args("{0} жижиг тул мембраны липидээр шууд нэвтэрч байна.", "O₂"), false},
        {"O2 levelled", lab([](MtWorld& w) {
             w.add(S::o2, 0, 5);
             w.balancedFor[S::o2] = 2;
         }),
            S::o2, args("{0} мембраны липидээр шууд нэвтэрч, хоёр талд тэнцлээ — энгийн диффуз.", "O₂"), true},
        {"K+ without channel", lab([](MtWorld& w) { w.add(S::k, 0, 5); }), S::k,
            args("{0} ион тул липидээр нэвтэрч чадахгүй — түүнд суваг хэрэгтэй.", "K⁺"), false},
        {"Na+ with a working pump", lab([](MtWorld& w) {
             w.setKind(MtKind::pump, true);
             w.add(S::na, 0, 5);
         }),
            S::na, mn("Шахуурга Na⁺-ийг гадагш, K⁺-ийг дотогш градиентын эсрэг шахна — ГФА зарцуулна."), true},
        {"Na+ through its channel", lab([](MtWorld& w) {
             w.setKind(MtKind::naChannel, true);
             w.add(S::na, 0, 5);
         }),
            S::na, args("{0} өөрийн сувгаар градиентын дагуу нэвтэрч байна.", "Na⁺"), false},
        {"glucose without carrier", lab([](MtWorld& w) { w.add(S::glucose, 0, 5); }), S::glucose,
            mn("Глюкоз том тул липидээр ч, ионы сувгаар ч нэвтэрч чадахгүй."), false},
        {"glucose levelled", lab([](MtWorld& w) {
             w.setKind(MtKind::carrier, true);
             w.add(S::glucose, 0, 5);
             w.balancedFor[S::glucose] = 2;
         }),
            S::glucose, mn("Глюкоз зөөврийн уургаар нэвтэрч, хоёр талд тэнцлээ — ГФА зарцуулаагүй."), true},
    };
    for (const Row& row : rows) {
        const auto world = row.world();
        const MtHint h = mtHint(world, row.picked);
        EXPECT_EQ(h.text, row.text) << row.name;
        EXPECT_EQ(h.good, row.good) << row.name;
    }
    EXPECT_EQ(mtHintMore(MtWorld::cases(MtCase::gut, 11)).size(), 2);
    EXPECT_EQ(mtHintMore(MtWorld::lab(7)).size(), 1);
}

TEST(MtTasks, NamesHaveOnePerCompartment)
{
    const std::pair<MtMode, MtCase> worlds[] = {
        {MtMode::lab, MtCase::gut}, {MtMode::cases, MtCase::root}, {MtMode::cases, MtCase::gut},
        {MtMode::cases, MtCase::kidney}};
    for (const auto& [mode, which] : worlds) {
        const int n = mode == MtMode::lab ? 2 : MtWorld::cases(which, 1).compartments();
        EXPECT_EQ(mtColumnNames(mode, which).size(), n);
        EXPECT_EQ(mtCompartmentNames(mode, which).size(), n);
    }
    EXPECT_EQ(mtSpeciesName(MtSpecies::nitrate), mn("NO₃⁻"));
    EXPECT_EQ(mtKindName(MtKind::ionPump), mn("Ионы шахуурга"));
}

}  // namespace
}  // namespace zirvel::membrane_transport
