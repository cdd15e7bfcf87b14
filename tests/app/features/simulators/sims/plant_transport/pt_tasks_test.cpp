#include "app/features/simulators/sims/plant_transport/model/pt_tasks.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace zirvel::plant {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

const PtCond kRoom = PtCond::room();
const PtCond kFan = kRoom.withFan(true);

PtTable tableOf(std::initializer_list<std::pair<PtCond, std::vector<int>>> rows)
{
    PtTable t;
    for (const auto& [c, readings] : rows)
        for (int mm : readings)
            t.add(c, mm);
    return t;
}

class PtTasks : public ::testing::Test {
protected:
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(PtTasks, TheWindTaskNeedsThreeReadingsEachWithTheFanAloneChanged)
{
    const QString mixed = u("Сэнснээс өөр нөхцөл ч өөрчлөгдсөн — бусдыг нь ижил болго.");
    struct Case {
        const char* name;
        PtTable table;
        bool done;
        QString progress, note;
    };
    const Case cases[] = {
        {"empty", PtTable{}, false, u("Сэнсгүй: 0/3 · сэнстэй: 0/3"), {}},
        {"3 and 2", tableOf({{kRoom, {12, 11, 13}}, {kFan, {27, 26}}}), false,
         u("Сэнсгүй: 3/3 · сэнстэй: 2/3"), {}},
        {"fan with bright light", tableOf({{kRoom, {12, 12, 12}}, {PtCond{PtLight::bright, true, false, 20}, {47, 47, 47}}}),
         false, mixed, {}},
        // Inside the bag neither row counts, and the fan alone differs, so it is not mixed.
        {"bagged only", tableOf({{kRoom.withBag(true), {4, 4, 4}}, {kFan.withBag(true), {4, 4, 4}}}), false,
         u("Сэнсгүй: 0/3 · сэнстэй: 0/3"), {}},
        {"solved", tableOf({{kRoom, {12, 11, 13}}, {kFan, {27, 28, 26}}}), true, {},
         u("Сэнстэй үед 12 → 27 мм: салхи навчны хажуугийн чийглэг агаарыг зөөж, ус алдалтыг хурдасгана.")},
        // Pairs are looked for in table order whichever row came first.
        {"fan measured first", tableOf({{kFan, {27, 28, 26}}, {kRoom, {12, 11, 13}}}), true, {},
         u("Сэнстэй үед 12 → 27 мм: салхи навчны хажуугийн чийглэг агаарыг зөөж, ус алдалтыг хурдасгана.")},
        {"one row only", tableOf({{kFan, {27, 28, 26}}}), false, u("Сэнсгүй: 0/3 · сэнстэй: 3/3"), {}},
    };
    for (const Case& c : cases) {
        PtTaskState state;
        state.table = &c.table;
        const PtCheck check = ptCheckTask(PtTask::wind, state);
        EXPECT_EQ(check.done, c.done) << c.name;
        EXPECT_EQ(check.progress, c.progress) << c.name;
        EXPECT_EQ(check.note, c.note) << c.name;
    }
}

TEST_F(PtTasks, FactorsNeedTwoFasterAndTwoSlower)
{
    const QString note = u("Гэрэл, салхи, дулаан ус алдалтыг хурдасгана. Чийглэг, салхигүй агаар "
                           "удаашруулна; харанхуйд амсар хаагдаж бараг зогсоно.");
    const PtCond bright{PtLight::bright, false, false, 20};
    const PtCond dark{PtLight::dark, false, false, 20};
    struct Case {
        const char* name;
        PtTable table;
        bool done;
        const char* progress;
    };
    const Case cases[] = {
        {"nothing yet", PtTable{}, false, "Хурдасгана: гэрэл, дулаан, салхи · удаашруулна: уут, харанхуй"},
        {"light, wind and the bag", tableOf({{kRoom, {12}}, {bright, {21}}, {kFan, {27}}, {kRoom.withBag(true), {4}}}),
         false, "Хурдасгана: гэрэл ✓, дулаан, салхи ✓ · удаашруулна: уут ✓, харанхуй"},
        {"two and two",
         tableOf({{kRoom, {12}}, {kRoom.withTemp(30), {36}}, {kFan, {27}}, {kRoom.withBag(true), {4}}, {dark, {1}}}),
         true, "Хурдасгана: гэрэл, дулаан ✓, салхи ✓ · удаашруулна: уут ✓, харанхуй ✓"},
    };
    for (const Case& c : cases) {
        PtTaskState state;
        state.table = &c.table;
        const PtCheck check = ptCheckTask(PtTask::factors, state);
        EXPECT_EQ(check.done, c.done) << c.name;
        EXPECT_EQ(check.progress, u(c.progress)) << c.name;
        EXPECT_EQ(check.note, note) << c.name;
    }
}

TEST_F(PtTasks, LeafStomaAndDyeTasks)
{
    const QString leavesNote = u("Г > В > Б > А: доод тал нь ил навч их ус алдлаа. Амсар навчны доод талд олон.");
    struct LeafCase {
        int hours;
        std::optional<bool> lower;
        bool done;
        QString progress;
    };
    const LeafCase leafCases[] = {
        {0, std::nullopt, false, u("Жигнэсэн: 0/4 цаг")},
        {3, true, false, u("Жигнэсэн: 3/4 цаг")},  // the right answer waits for the fourth hour
        {4, true, true, {}},
        {5, false, false, u("Б ба В навчийг харьцуул: аль нь их ус алдсан бэ?")},
        {4, std::nullopt, false, u("Доорх хариултаас сонго.")},
    };
    for (const LeafCase& c : leafCases) {
        PtTaskState state;
        state.hoursWeighed = c.hours;
        state.leafAnswerLower = c.lower;
        const PtCheck check = ptCheckTask(PtTask::leaves, state);
        EXPECT_EQ(check.done, c.done) << c.hours;
        EXPECT_EQ(check.progress, c.progress) << c.hours;
        EXPECT_EQ(check.note, c.done ? leavesNote : QString()) << c.hours;
    }

    using St = PtStomaState;
    const std::pair<std::set<St>, std::pair<bool, const char*>> stomaCases[] = {
        {{}, {false, "Нээсэн · харанхуйд · ус дутахад"}},
        {{St::open, St::closedDark}, {false, "Нээсэн ✓ · харанхуйд ✓ · ус дутахад"}},
        {{St::open, St::closedBoth}, {true, "Нээсэн ✓ · харанхуйд ✓ · ус дутахад ✓"}},
        {{St::closedDark, St::closedDry}, {false, "Нээсэн · харанхуйд ✓ · ус дутахад ✓"}},
    };
    for (const auto& [seen, expected] : stomaCases) {
        PtTaskState state;
        state.stomaSeen = seen;
        const PtCheck check = ptCheckTask(PtTask::stoma, state);
        EXPECT_EQ(check.done, expected.first) << expected.second;
        EXPECT_EQ(check.progress, u(expected.second));
        EXPECT_FALSE(check.note.isEmpty());
    }

    const auto stalk = [](bool leafy, int hours) {
        PtStalk s{leafy, false, {}};
        for (int h = 0; h < hours; ++h)
            s.wait();
        return s;
    };
    struct DyeCase {
        const char* name;
        std::vector<PtStalk> stalks;
        std::vector<PtCut> cuts;
        bool done;
        const char* progress;
    };
    const DyeCase dyeCases[] = {
        {"nothing", {}, {}, false, "Навчтай 2 цаг · навчгүй 2 цаг · будагтай огтлол"},
        {"a dyed cut of a leafless stalk", {stalk(true, 2), stalk(false, 2)}, {{false, true}}, false,
         "Навчтай 2 цаг ✓ · навчгүй 2 цаг ✓ · будагтай огтлол"},
        {"one hour is not enough", {stalk(true, 1), stalk(false, 2)}, {{true, true}}, false,
         "Навчтай 2 цаг · навчгүй 2 цаг ✓ · будагтай огтлол ✓"},
        {"all three", {stalk(true, 2), stalk(false, 4)}, {{true, false}, {true, true}}, true,
         "Навчтай 2 цаг ✓ · навчгүй 2 цаг ✓ · будагтай огтлол ✓"},
    };
    for (const DyeCase& c : dyeCases) {
        PtTaskState state;
        state.stalks = c.stalks;
        state.cuts = c.cuts;
        const PtCheck check = ptCheckTask(PtTask::dye, state);
        EXPECT_EQ(check.done, c.done) << c.name;
        EXPECT_EQ(check.progress, u(c.progress)) << c.name;
    }
}

TEST_F(PtTasks, TasksBelongToTheirModesAndLessonsOpenTheirLab)
{
    const PtMode modes[] = {PtMode::potometer, PtMode::potometer, PtMode::leaf, PtMode::leaf, PtMode::path};
    for (int t = 0; t < kPtTaskCount; ++t) {
        EXPECT_EQ(ptTaskMode(PtTask(t)), modes[t]) << t;
        EXPECT_FALSE(ptTaskTitle(PtTask(t)).isEmpty());
    }
    using M = PtMode;
    using L = PtLeafLab;
    using P = PtPathLab;
    struct Case {
        const char* slug;
        PtStart start;
    };
    const Case cases[] = {
        {"", {M::potometer, L::cobalt, P::dye, std::nullopt}},
        {"bio-8-POTOMETR", {M::potometer, L::cobalt, P::dye, PtTask::wind}},
        {"salhi-ba-ургамал", {M::potometer, L::cobalt, P::dye, PtTask::wind}},
        {"huchin-zuil", {M::potometer, L::cobalt, P::dye, PtTask::factors}},
        {"navch-vazelin", {M::leaf, L::vaseline, P::dye, PtTask::leaves}},
        {"amsar", {M::leaf, L::stoma, P::dye, PtTask::stoma}},
        {"kobalt-tsaas", {M::leaf, L::cobalt, P::dye, std::nullopt}},
        {"bugj-holtos", {M::path, L::cobalt, P::ring, std::nullopt}},
        {"bugj-budag", {M::path, L::cobalt, P::dye, PtTask::dye}},  // the first word tested wins
        {"amsar-potometr", {M::leaf, L::stoma, P::dye, PtTask::stoma}},
    };
    for (const Case& c : cases) {
        const PtStart s = ptStartForSlug(QString::fromUtf8(c.slug));
        EXPECT_EQ(s.mode, c.start.mode) << c.slug;
        EXPECT_EQ(s.leafLab, c.start.leafLab) << c.slug;
        EXPECT_EQ(s.pathLab, c.start.pathLab) << c.slug;
        EXPECT_EQ(s.task, c.start.task) << c.slug;
    }
}

}  // namespace
}  // namespace zirvel::plant
