// The screen's state: ticking at any frame rate, starting and stopping, changes of conditions
// with their notice, the task flow with its sounds, and the texts that follow from the state.
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/enzyme_lab/model/el_screen_model.h"
#include "el_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using namespace zirvel::eltest;

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

struct Screen {
    explicit Screen(const char* slug = "enzim")
        : model(QString::fromLatin1(slug), [this](LabSound s) { sounds.push_back(s); })
    {
    }
    // Ticks at 60 Hz until the run ends (or the frame limit).
    void runToEnd(int limit = 100000)
    {
        for (int i = 0; i < limit && model.running(); ++i)
            model.tick(1.0 / 60);
    }
    int count(LabSound s) const { return int(std::count(sounds.begin(), sounds.end(), s)); }
    std::vector<LabSound> sounds;
    ElScreenModel model;
};

TEST(ElScreen, ARunFromStartToResult)
{
    Screen s;
    s.model.setCond(amylaseAt(37));
    EXPECT_EQ(s.model.startLabel(), u("Туршилт эхлүүлэх"));
    EXPECT_EQ(s.model.view(), 1);
    s.model.startStop();
    EXPECT_EQ(s.sounds, std::vector{LabSound::whoosh});
    EXPECT_EQ(s.model.view(), 0);
    EXPECT_EQ(s.model.startLabel(), u("Зогсоох"));
    s.runToEnd();
    EXPECT_EQ(s.count(LabSound::drip), 2);  // spots at 30 and 60 s
    EXPECT_EQ(s.count(LabSound::ding), 1);  // the end point
    EXPECT_EQ(s.model.view(), 1);           // the end shows the results
    EXPECT_EQ(s.model.startLabel(), u("Дахин туршилт"));
    EXPECT_EQ(s.model.resultLine(), u("Амилаза, 37 °C, pH 7: эхлэл урвалын хурд 6,1 · иод 60 с"));
    bool strong = false;
    EXPECT_EQ(s.model.readoutCaption(&strong), u("Төгсгөлийн цэг 60 с"));
    EXPECT_TRUE(strong);
    EXPECT_EQ(s.model.statusText(), u("37 °C · pH 7 · 1:00"));
    // 60 model seconds at 10 per real second: 6 s of 60 Hz frames.
    EXPECT_NEAR(s.model.frame(), 360, 1);
}

TEST(ElScreen, ConditionChangesDuringARun)
{
    Screen s;
    s.model.setCond(amylaseAt(20));
    s.model.startStop();
    for (int i = 0; i < 60; ++i)
        s.model.tick(1.0 / 60);
    s.model.setCond(amylaseAt(30, 6.5));  // temperature and pH act on the run
    EXPECT_FALSE(s.model.notice());
    EXPECT_TRUE(s.model.running());
    EXPECT_EQ(s.model.statusText(), u("30 °C · pH 6,5 · 0:10"));

    ElCond more = amylaseAt(30, 6.5);
    more.amount = 2;
    s.model.setCond(more);
    EXPECT_EQ(s.model.notice(), u("Нөхцөл өөрчлөгдсөн тул туршилт зогслоо."));
    EXPECT_FALSE(s.model.lab().run());  // stopped and removed
    EXPECT_EQ(s.model.startLabel(), u("Туршилт эхлүүлэх"));
    EXPECT_EQ(s.model.field().enzymes().size(), 6u);     // refilled for the new amount
    EXPECT_EQ(s.model.field().substrates().size(), 6u);
    EXPECT_EQ(s.model.released(), 0);

    // A second notice replaces the first; only the timer of the latest clears it.
    const int first = s.model.noticeSerial();
    s.model.startStop();
    s.model.setCond(more.with(ElVar::substrate, 2));
    s.model.clearNotice(first);
    EXPECT_TRUE(s.model.notice());
    s.model.clearNotice(s.model.noticeSerial());
    EXPECT_FALSE(s.model.notice());

    // Re-choosing what is already chosen changes nothing.
    s.model.startStop();
    s.model.setCond(s.model.cond());
    EXPECT_TRUE(s.model.running());
}

TEST(ElScreen, StoppingEarlyKeepsTheViewAndAddsNoResult)
{
    Screen s;
    s.model.startStop();
    for (int i = 0; i < 60; ++i)
        s.model.tick(1.0 / 60);
    s.model.startStop();
    EXPECT_EQ(s.model.view(), 0);
    EXPECT_TRUE(s.model.lab().results().empty());
    EXPECT_EQ(s.model.resultLine(), u("Туршилт хийгээгүй байна."));
    EXPECT_EQ(s.model.readoutCaption(), u("хар хөх → шаргал хүрэн"));
}

TEST(ElScreen, TubeIsTheSameAtEveryFrameRate)
{
    for (bool running : {false, true}) {
        std::vector<std::vector<QPointF>> scenes;
        for (int hz : {30, 60, 144}) {
            Screen s;
            s.model.setCond(amylaseAt(37));
            if (running)
                s.model.startStop();
            for (int i = 0; i < hz; ++i)
                s.model.tick(1.0 / hz);
            std::vector<QPointF> at;
            for (const ElEnzP& e : s.model.field().enzymes())
                at.push_back(e.pos);
            for (const ElSubP& p : s.model.field().substrates())
                at.push_back(p.pos);
            scenes.push_back(at);
        }
        for (size_t k = 1; k < scenes.size(); ++k) {
            ASSERT_EQ(scenes[k].size(), scenes[0].size());
            for (size_t i = 0; i < scenes[0].size(); ++i) {
                EXPECT_NEAR(scenes[k][i].x(), scenes[0][i].x(), 1e-9) << running;
                EXPECT_NEAR(scenes[k][i].y(), scenes[0][i].y(), 1e-9) << running;
            }
        }
    }
}

TEST(ElScreen, FastRunGivesTheSameResult)
{
    Screen slow, fast;
    fast.model.setFast(true);
    for (Screen* s : {&slow, &fast}) {
        s->model.setCond(amylaseAt(37));
        s->model.startStop();
        s->runToEnd();
    }
    EXPECT_EQ(fast.model.resultLine(), slow.model.resultLine());
    EXPECT_LT(fast.model.frame(), slow.model.frame() / 3);
}

TEST(ElScreen, TaskFlow)
{
    Screen s("enzim-shudarga");
    EXPECT_TRUE(s.model.tasksOn());
    EXPECT_EQ(s.model.currentTask(), ElTask::fairTemp);
    EXPECT_EQ(s.model.modeTaskLabel(), u("Даалгавар 1/5"));
    for (double t : {20.0, 30.0, 37.0}) {
        s.model.setCond(amylaseAt(t));
        s.model.startStop();
        s.model.setFast(true);
        s.runToEnd();
    }
    EXPECT_FALSE(s.model.taskSolved());
    EXPECT_EQ(s.model.taskHint(), u("3 температурт хэмжсэн — 4 хүрээрэй."));
    s.model.setCond(amylaseAt(45));
    s.model.startStop();
    s.runToEnd();
    EXPECT_TRUE(s.model.taskSolved());
    EXPECT_FALSE(s.model.taskHint());
    EXPECT_EQ(s.count(LabSound::ding), 4 + 1);  // four end points and the solve
    // The solved task's panel takes the stage key's place in the compact layout only.
    EXPECT_TRUE(s.model.stageLegendShown(false));
    EXPECT_FALSE(s.model.stageLegendShown(true));
    EXPECT_EQ(s.model.nextButtonLabel(), u("Дараагийн даалгавар ›"));

    // Leaving and entering again goes to the first unsolved task and judges it at once.
    s.model.setMode(0);
    EXPECT_FALSE(s.model.currentTask());
    s.model.setMode(1);
    EXPECT_EQ(s.model.currentTask(), ElTask::coldReversible);
    EXPECT_FALSE(s.model.taskSolved());
    EXPECT_TRUE(s.model.stageLegendShown(true));

    // Skipping through to the end finishes the series.
    for (int i = 0; i < 4; ++i)
        s.model.nextTask();
    EXPECT_TRUE(s.model.tasksDone());
    EXPECT_EQ(s.model.taskCounter(), u("✓"));
    EXPECT_TRUE(s.model.stageLegendShown(false));
    EXPECT_FALSE(s.model.stageLegendShown(true)) << "the all-done badge stands in the key's place";
    EXPECT_EQ(s.model.modeTaskLabel(), u("Даалгавар 5/5"));
    EXPECT_EQ(s.model.taskText(), u("Сайн байна! Дахин эхлүүлж болно."));

    s.model.restartTasks();
    EXPECT_EQ(s.model.taskIndex(), 0);
    EXPECT_TRUE(s.model.stageLegendShown(true));
    EXPECT_FALSE(s.model.isTaskSolvedEver(0));
    EXPECT_TRUE(s.model.lab().results().empty());
    EXPECT_EQ(s.model.taskCounter(), u("1/5"));
}

TEST(ElScreen, NextTaskSolvesWhatTheResultsAlreadyShow)
{
    Screen s;
    for (const ElCond& c : {amylaseAt(3), [] {
             ElCond k = amylaseAt(37);
             k.pretreat = ElPretreat::chilled;
             return k;
         }()}) {
        s.model.setCond(c);
        s.model.setFast(true);
        s.model.startStop();
        s.runToEnd();
    }
    s.sounds.clear();
    s.model.setMode(1);  // fairTemp: not solved
    EXPECT_FALSE(s.model.taskSolved());
    s.model.nextTask();  // coldReversible: solved at once, with the ding
    EXPECT_TRUE(s.model.taskSolved());
    EXPECT_EQ(s.count(LabSound::ding), 1);
    EXPECT_EQ(s.model.successText(),
              u("Хүйтэнд энзим удааширсан ч эвдрээгүй — дулаацахад дахин ажиллалаа."));
    EXPECT_EQ(s.model.readableNextLabel(), u("Дараагийн даалгавар"));
}

TEST(ElScreen, HintsFollowTheRun)
{
    const struct {
        const char* name;
        ElCond cond;
        bool start;
        double changeTempTo;
        const char* starts;
        quint32 color;
    } cases[] = {
        {"ready", amylaseAt(37), false, -1, "Нөхцөлөө тохируулаад", 0xFF3D84C6},
        {"boiled before a run", [] { ElCond c = amylaseAt(37); c.pretreat = ElPretreat::boiled; return c; }(),
         false, -1, "Энэ энзим денатурацад", 0xFFD94B3D},
        {"heat-killed stays killed when cooled", amylaseAt(80), true, 20, "Энзим денатурацад орсон", 0xFFD94B3D},
        {"wrong pH", enzymeAt(ElEnzyme::pepsin, 37, 5), true, -1, "Энэ pH-д", 0xFFE05A24},
        {"cold", amylaseAt(5), true, -1, "Хүйтэнд бөөмс", 0xFF3D84C6},
        {"saturated", amylaseAt(37, 7, 5), true, -1, "Бараг бүх", 0xFF3D84C6},
        {"catalase", enzymeAt(ElEnzyme::catalase, 20, 7, 1), true, -1, "Каталаза H₂O₂", 0xFF3D84C6},
    };
    for (const auto& c : cases) {
        Screen s;
        s.model.setCond(c.cond);
        if (c.start) {
            s.model.startStop();
            for (int i = 0; i < 200; ++i)
                s.model.tick(1.0 / 60);
        }
        if (c.changeTempTo >= 0)
            s.model.setCond(c.cond.with(ElVar::temp, c.changeTempTo));
        const ElHint h = s.model.hint();
        EXPECT_TRUE(h.text.startsWith(u(c.starts))) << c.name << ": " << h.text.toStdString();
        EXPECT_EQ(h.color, c.color) << c.name;
    }
}

TEST(ElScreen, SmallTexts)
{
    const struct {
        double t;
        const char* text;
    } clocks[] = {{0, "0:00"}, {75.4, "1:15"}, {600, "10:00"}, {59.99, "0:59"}};
    for (const auto& c : clocks)
        EXPECT_EQ(elClock(c.t), QString::fromLatin1(c.text));
    EXPECT_EQ(elBindNumbers(u("Хөөс 45 мм, pH 7 · 60 с"), true),
              u("Хөөс 45\u00A0мм, pH\u00A07 · 60\u00A0с"));
    EXPECT_EQ(elBindNumbers(u("Хөөс 45 мм"), false), u("Хөөс 45 мм"));
    EXPECT_EQ(elBindNumbers(u("45 сар"), true), u("45 сар"));  // "с" only as a whole unit
    EXPECT_EQ(ElScreenModel::enzCount(amylaseAt(37)), 3);
    ElCond potato = enzymeAt(ElEnzyme::catalase, 20, 7);
    potato.source = ElSource::potato;
    potato.amount = 0.5;
    EXPECT_EQ(ElScreenModel::enzCount(potato), 1);  // 0.59 rounds to 1, never 0
    EXPECT_EQ(ElScreenModel::subCount(5), 30);
    EXPECT_EQ(ElScreenModel::subCount(0.25), 2);  // 1.5 rounds away from zero
}

TEST(ElScreen, TranslatedTextsKeepTheirSense)
{
    L10n::current().setTable(QStringLiteral("en"),
                             {{u("Өрсөлдөгч дарангуйлагч"), u("Competitive")},
                              {u("Өрсөлдөгч"), u("Opponent")},
                              {u("Хөрөнгө мөөг"), u("Yeast")},
                              {u("Хөрөнгө"), u("Starter")},
                              {u("Каталаза"), u("Catalase")}});
    EXPECT_EQ(elInhibitorName(ElInhibitor::competitive), u("Competitive"));
    ElCond yeast = enzymeAt(ElEnzyme::catalase, 20, 7);
    yeast.source = ElSource::yeast;
    EXPECT_EQ(elEnzymeLabelText(yeast), u("Catalase (yeast)"));
    L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_EQ(elInhibitorName(ElInhibitor::competitive), u("Өрсөлдөгч"));
    EXPECT_EQ(elEnzymeLabelText(yeast), u("Каталаза (хөрөнгө)"));
}

}  // namespace

namespace {

using namespace zirvel;
using namespace zirvel::eltest;

TEST(ElScreenPanel, SlidersShowAndRoundTheirValues)
{
    ElCond c = amylaseAt(37, 6.5, 0.25);
    c.amount = 1.5;
    const auto sliders = elSliders(c);
    ASSERT_EQ(sliders.size(), 4u);
    const char* values[] = {"37 °C", "6,5", "1,5 см³", "0,25%"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sliders[size_t(i)].value, QString::fromUtf8(values[i])) << i;
    EXPECT_EQ(elSliders(amylaseAt(37, 7, 2.5))[3].value, QString::fromUtf8("2,5%"));
    EXPECT_EQ(elSliders(amylaseAt(37, 7, 3))[3].value, QString::fromUtf8("3%"));
    EXPECT_EQ(elSliders(enzymeAt(ElEnzyme::catalase, 20, 7))[2].label,
              QString::fromUtf8("Дээжийн масс"));
    EXPECT_EQ(elSliders(enzymeAt(ElEnzyme::pepsin, 20, 7))[3].label, QString::fromUtf8("Уураг"));

    const struct {
        ElVar var;
        double position, value;
    } cases[] = {{ElVar::temp, 36.6, 37}, {ElVar::ph, 6.8, 7}, {ElVar::ph, 6.7, 6.5},
                 {ElVar::amount, 0.1, 0.5}, {ElVar::substrate, 0.3, 0.25},
                 {ElVar::substrate, 7, 5}};
    for (const auto& k : cases)
        EXPECT_EQ(elSliderSet(amylaseAt(20), k.var, k.position).value(k.var), k.value)
            << int(k.var) << " " << k.position;
}

TEST(ElScreenPanel, TaskPageFollowsTheState)
{
    ElScreenModel screen(QStringLiteral("enzim-shudarga"));
    ElTaskPage page = elTaskPage(screen);
    EXPECT_EQ(page.title, QString::fromUtf8("Даалгавар 1/5"));
    EXPECT_EQ(page.feedback, QString::fromUtf8("Амилазыг сонгоод «Туршилт эхлүүлэх»-ийг дараарай."));
    EXPECT_EQ(page.action, QString::fromUtf8("Дараах"));
    for (int i = 0; i < 5; ++i)
        screen.nextTask();
    page = elTaskPage(screen);
    EXPECT_EQ(page.title, QString::fromUtf8("Даалгавар 5/5"));
    EXPECT_EQ(page.action, QString::fromUtf8("Дахин эхлүүлэх"));
    EXPECT_FALSE(page.feedback);
}

}  // namespace
