#include "app/features/simulators/sims/homeostasis/model/hs_tasks.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace zirvel;
using namespace zirvel::homeostasis;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct Models {
    HsGlucose glucose;
    HsThermo loopLab = HsThermo::loopLab();
    HsThermo thermo;
};

class HsTasksTest : public ::testing::Test {
protected:
    HsTasksTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }
    ~HsTasksTest() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(HsTasksTest, EachTaskIsDoneInItsMode)
{
    EXPECT_EQ(hsTaskMode(HsTask::coldDay), HsMode::thermo);
    EXPECT_EQ(hsTaskMode(HsTask::meal), HsMode::glucose);
    EXPECT_EQ(hsTaskMode(HsTask::noInsulin), HsMode::glucose);
    EXPECT_EQ(hsTaskMode(HsTask::delay), HsMode::loop);
    EXPECT_EQ(hsTaskMode(HsTask::positive), HsMode::loop);
}

// The rows of a check are tried from the top; each case stops at a different row.
TEST_F(HsTasksTest, ChecksSayWhatStepIsMissing)
{
    struct Case {
        const char* name;
        HsTask task;
        std::function<void(Models&)> setUp;
        bool ok;
        const char* hint;  // nullptr: no hint
    };
    const char* const waitStimulus = "Цочрол өгөөд хүлээ.";
    const Case cases[] = {
        {"cold day: air still warm", HsTask::coldDay, [](Models& m) { m.thermo.envC = -9.9; },
         false, "Агаарын гулсуурыг −10 °C-аас доош шилжүүл."},
        {"cold day: exactly −10 counts as cold", HsTask::coldDay,
         [](Models& m) {
             m.thermo.envC = -10;
             m.thermo.clothes = HsClothes::winter;
             m.thermo.advance(7.5);
         },
         false, "Хүлээж байна: 7/20 мин («Хурдан» товчийг дарж болно)."},
        {"cold day: core out of range", HsTask::coldDay,
         [](Models& m) {
             m.thermo.envC = -10;
             m.thermo.coreC = 36.05;
         },
         false, "Гүний температур хэвийн мужаас гарлаа — хувцас, салхиа өөрчил."},
        {"cold day: twenty cold minutes in winter clothes", HsTask::coldDay,
         [](Models& m) {
             m.thermo.envC = -10;
             m.thermo.clothes = HsClothes::winter;
             m.thermo.advance(20);
         },
         true, nullptr},
        {"meal: another body chosen", HsTask::meal,
         [](Models& m) { m.glucose.setBody(HsBody::lowResponse); }, false,
         "Эхлээд «Эрүүл» биеийг сонго."},
        {"meal: nothing eaten", HsTask::meal, [](Models&) {}, false, "«Хоол идэх» товчийг дар."},
        {"meal: peak still under 6.3", HsTask::meal,
         [](Models& m) {
             m.glucose.eat(HsFood::meal);
             m.glucose.advance(5);
         },
         false, "Глюкоз өсөж байна…"},
        {"meal: above 5.6 on the way down", HsTask::meal,
         [](Models& m) {
             m.glucose.eat(HsFood::meal);
             m.glucose.advance(40);
         },
         false, "Глюкоз буцаж буурч байна…"},
        {"meal: back to normal", HsTask::meal,
         [](Models& m) {
             m.glucose.eat(HsFood::meal);
             m.glucose.advance(120);
         },
         true, nullptr},
        {"no insulin: healthy body", HsTask::noInsulin, [](Models&) {}, false,
         "«Инсулингүй» эсвэл «Хариу муу»-г сонго."},
        {"no insulin: nothing eaten", HsTask::noInsulin,
         [](Models& m) { m.glucose.setBody(HsBody::noInsulin); }, false,
         "«Хоол идэх» эсвэл «Глюкоз уух»-ыг дар."},
        {"no insulin: waiting", HsTask::noInsulin,
         [](Models& m) {
             m.glucose.setBody(HsBody::noInsulin);
             m.glucose.eat(HsFood::meal);
             m.glucose.advance(119.75);
         },
         false, "Хүлээж байна: 119/120 мин."},
        {"no insulin: decided at exactly 120 min", HsTask::noInsulin,
         [](Models& m) {
             m.glucose.setBody(HsBody::noInsulin);
             m.glucose.eat(HsFood::meal);
             m.glucose.advance(120);
         },
         true, nullptr},
        {"poor response: decided at 120 min", HsTask::noInsulin,
         [](Models& m) {
             m.glucose.setBody(HsBody::lowResponse);
             m.glucose.eat(HsFood::glucoseDrink);
             m.glucose.advance(120);
         },
         true, nullptr},
        {"delay: positive feedback chosen", HsTask::delay,
         [](Models& m) { m.loopLab.loop.positive = true; }, false, "Эргэх холбоог «Сөрөг» болго."},
        {"delay: just under 5 min", HsTask::delay, [](Models& m) { m.loopLab.loop.delayMin = 4.9; },
         false, "Хоцролтын гулсуурыг 5 мин-аас их болго."},
        {"delay: no stimulus yet", HsTask::delay, [](Models& m) { m.loopLab.loop.delayMin = 5; },
         false, waitStimulus},
        {"delay: a cold wind swings the core", HsTask::delay,
         [](Models& m) {
             m.loopLab.loop.delayMin = 5;
             m.loopLab.applyStimulus(HsStimulus::coldWind);
             m.loopLab.advance(60);
         },
         true, nullptr},
        {"positive: negative feedback", HsTask::positive, [](Models&) {}, false,
         "«Эерэг»-ийг сонго."},
        {"positive: core between the limits", HsTask::positive,
         [](Models& m) {
             m.loopLab.loop.positive = true;
             m.loopLab.coreC = 35.00001;
         },
         false, waitStimulus},
        {"positive: at the lower limit", HsTask::positive,
         [](Models& m) {
             m.loopLab.loop.positive = true;
             m.loopLab.coreC = 35.000001;
         },
         true, nullptr},
        {"positive: at the upper limit", HsTask::positive,
         [](Models& m) {
             m.loopLab.loop.positive = true;
             m.loopLab.coreC = 38.999999;
         },
         true, nullptr},
        {"positive: a cold wind runs the core into its limit", HsTask::positive,
         [](Models& m) {
             m.loopLab.loop.positive = true;
             m.loopLab.applyStimulus(HsStimulus::coldWind);
             m.loopLab.advance(10);
         },
         true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Models m;
        c.setUp(m);
        const HsCheck check = hsCheckTask(c.task, m.glucose, m.loopLab, m.thermo);
        EXPECT_EQ(check.ok, c.ok);
        if (c.hint)
            EXPECT_EQ(check.hint.value_or(QString()), s(c.hint));
        else
            EXPECT_FALSE(check.hint.has_value()) << check.hint->toStdString();
    }
}

// A check that decides but fails gives no hint: every step was taken.
TEST_F(HsTasksTest, DecidedChecksThatFailGiveNoHint)
{
    Models warmCore;
    warmCore.thermo.envC = -10;
    warmCore.thermo.coldMin = 20;  // the vessels never narrowed
    const HsCheck cold =
        hsCheckTask(HsTask::coldDay, warmCore.glucose, warmCore.loopLab, warmCore.thermo);
    EXPECT_FALSE(cold.ok);
    EXPECT_FALSE(cold.hint.has_value());

    Models fasting;
    fasting.glucose.setBody(HsBody::lowResponse);
    fasting.glucose.mealAtMin = -120.0;  // a meal long absorbed: glucose is back to fasting
    const HsCheck meal =
        hsCheckTask(HsTask::noInsulin, fasting.glucose, fasting.loopLab, fasting.thermo);
    EXPECT_FALSE(meal.ok);
    EXPECT_FALSE(meal.hint.has_value());
}

TEST_F(HsTasksTest, TaskTextsAreTranslated)
{
    L10n::current().setTable(QStringLiteral("en"),
                             {{s("Цочрол өгөөд хүлээ."), s("Give a stimulus and wait.")},
                              {s("Хүлээж байна: {0}/120 мин."), s("Waiting: {0}/120 min.")}});
    Models m;
    m.loopLab.loop.delayMin = 6;
    EXPECT_EQ(hsCheckTask(HsTask::delay, m.glucose, m.loopLab, m.thermo).hint,
              s("Give a stimulus and wait."));
    m.glucose.setBody(HsBody::noInsulin);
    m.glucose.eat(HsFood::meal);
    m.glucose.advance(30.5);
    EXPECT_EQ(hsCheckTask(HsTask::noInsulin, m.glucose, m.loopLab, m.thermo).hint,
              s("Waiting: 30/120 min."));
    for (int t = 0; t < kHsTaskCount; ++t) {
        EXPECT_FALSE(hsTaskText(HsTask(t)).isEmpty());
        EXPECT_FALSE(hsTaskSuccess(HsTask(t)).isEmpty());
    }
}

}  // namespace
