#include "app/features/simulators/sims/nerve_reflex/model/nr_controller.h"

#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/nerve_reflex/model/nr_panel.h"

#include <QSet>
#include <gtest/gtest.h>

namespace zirvel::nerve_reflex {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The lab's controller on its fake clock, with the arc's run, its chips and the tasks at hand.
struct Screen : SimControllerOf<NrController> {
    using SimControllerOf::SimControllerOf;
    void runToEnd()
    {
        until([&] { return !c->arcRunning(); });
    }
    QStringList chipTexts() const
    {
        QStringList out;
        for (const NrResultChip& chip : c->results())
            out << chip.text;
        return out;
    }
};

// When each chip first showed (run time) and the notice at the end of the run.
struct Seen {
    std::vector<std::pair<double, QString>> chips;
    QString notice;
    double noticeAt = -1;
};

Seen watchRun(Screen& s)
{
    Seen seen;
    while (s.c->arcRunning()) {
        s.frame();
        const std::vector<NrResultChip> chips = s.c->results();
        if (chips.size() > seen.chips.size())
            seen.chips.push_back({s.c->arcRun()->time, chips.back().text});
        if (seen.notice.isEmpty() && !s.c->tasks().notice().isEmpty()) {
            seen.notice = s.c->tasks().notice();
            seen.noticeAt = s.c->arcRun()->time;
        }
    }
    return seen;
}

TEST(NrController, ARunShowsTheSameChipsAndVerdictAtTheSameRunTimesAtEveryFrameRate)
{
    for (int hz : {30, 60, 144}) {
        const double frame = 1.0 / hz + 1e-9;
        Screen whole("", hz);
        whole.c->setFirstGuess(NrFirst::movement);
        whole.c->stimulate();
        const Seen a = watchRun(whole);
        ASSERT_EQ(a.chips.size(), 2u) << hz;
        EXPECT_EQ(a.chips[0].second, u("1 · Гар татагдлаа"));
        EXPECT_NEAR(a.chips[0].first, 3.8, frame) << hz;
        EXPECT_EQ(a.chips[1].second, u("2 · Халуун мэдрэгдлээ"));
        EXPECT_NEAR(a.chips[1].first, 4.5, frame) << hz;
        EXPECT_EQ(a.notice, u("Таамаг зөв! Хөдөлгөөн түрүүллээ.")) << hz;
        EXPECT_NEAR(a.noticeAt, 4.9, frame) << hz;
        EXPECT_TRUE(whole.c->tasks().noticeGood());

        Screen motor("", hz);
        motor.c->selectCut(NrPart::motor);
        motor.c->setLossGuess(NrLoss::feeling);
        motor.c->stimulate();
        const Seen b = watchRun(motor);
        ASSERT_EQ(b.chips.size(), 2u) << hz;
        EXPECT_EQ(b.chips[0].second, u("1 · Халуун мэдрэгдлээ")) << "only the feeling is numbered";
        EXPECT_NEAR(b.chips[0].first, 4.5, frame);
        EXPECT_EQ(b.chips[1].second, u("Гар татагдсангүй"));
        EXPECT_NEAR(b.chips[1].first, 4.9, frame) << "the missing movement shows at the end";
        EXPECT_TRUE(motor.c->results().back().missing);
        EXPECT_EQ(b.notice, u("Таамаг зөрлөө: алга болсон нь — хөдөлгөөн.")) << hz;
        EXPECT_FALSE(motor.c->tasks().noticeGood());
    }
}

TEST(NrController, VerdictsJudgeOnlyWhatThePredictionAsked)
{
    Screen s;
    s.c->selectCut(NrPart::receptor);
    s.c->setLossGuess(NrLoss::both);
    s.c->stimulate();
    s.runToEnd();
    EXPECT_NEAR(s.c->arcRun()->time, 0.4, 1.0 / 60 + 1e-9);
    EXPECT_EQ(s.c->tasks().notice(), u("Таамаг зөв!"));
    EXPECT_EQ(s.c->hint().text, u("Нумын рецептор гэмтсэн тул рефлекс гарсангүй, тархинд ч импульс хүрсэнгүй."));
    EXPECT_TRUE(s.c->hint().success);
    EXPECT_EQ(s.chipTexts(), (QStringList{u("Гар татагдсангүй"), u("Халуун мэдрэгдсэнгүй")}));

    s.run(4000);
    s.c->selectStim(NrStimulus::light);
    EXPECT_EQ(s.c->cut(), NrPart::receptor) << "the eye has a receptor to cut too";
    s.c->selectCut(std::nullopt);
    s.c->setFirstGuess(NrFirst::feeling);
    s.c->stimulate();
    s.runToEnd();
    EXPECT_TRUE(s.c->tasks().notice().isEmpty()) << "the eye's order is not judged";
    EXPECT_EQ(s.c->taskState().firstGuess, NrFirst::feeling);
}

TEST(NrController, ChoosingAStimulusKeepsOnlyACutItsArcHas)
{
    Screen s;
    s.c->selectCut(NrPart::relay);
    s.c->selectStim(NrStimulus::knee);
    EXPECT_FALSE(s.c->cut()) << "the knee arc has no relay";
    s.c->selectCut(NrPart::relay);
    EXPECT_FALSE(s.c->cut());
    s.c->selectCut(NrPart::motor);
    s.c->setLossGuess(NrLoss::movement);
    s.c->selectStim(NrStimulus::light);
    EXPECT_EQ(s.c->cut(), NrPart::motor);
    EXPECT_FALSE(s.c->lossGuess()) << "a new stimulus clears the prediction";
}

TEST(NrController, AStimulusTapIsIgnoredWhileTheImpulseRuns)
{
    Screen s;
    s.c->stimulate();
    for (int i = 0; i < 60; ++i)
        s.frame();
    const double t = s.c->arcRun()->time;
    s.c->stimulate();
    EXPECT_EQ(s.c->arcRun()->time, t);
    EXPECT_EQ(s.count(LabSound::pop), 1);
    EXPECT_EQ(s.c->hint().text, u("Импульс нумаар явж байна: нугас хүртэл, буцаад эффектор руу."));
}

TEST(NrController, AnIdleScreenNeitherChecksNorRedrawsOnItsFrames)
{
    Screen s;
    s.c->stimulate();
    s.runToEnd();
    s.run(4000);  // the notice goes
    const int before = s.rebuilds;
    for (int i = 0; i < 120; ++i)
        s.frame();
    EXPECT_EQ(s.rebuilds, before);
}

TEST(NrController, EachTaskRingsOnceWhenMet)
{
    Screen s("bio-reflex-num");
    EXPECT_EQ(s.c->tasks().current(), int(NrTask::whichFirst));
    EXPECT_EQ(s.c->stim(), NrStimulus::hot);
    s.c->setFirstGuess(NrFirst::movement);
    s.c->stimulate();
    s.runToEnd();
    EXPECT_TRUE(s.c->tasks().taskDone());
    EXPECT_EQ(s.count(LabSound::ding), 1);
    s.c->stimulate();
    s.runToEnd();
    EXPECT_EQ(s.count(LabSound::ding), 1);

    s.c->tasks().nextTask();
    EXPECT_EQ(s.c->tasks().current(), int(NrTask::cutMotor));
    EXPECT_FALSE(s.c->lossGuess());
    s.c->selectCut(NrPart::motor);
    s.c->setLossGuess(NrLoss::movement);
    s.c->stimulate();
    s.runToEnd();
    EXPECT_EQ(s.count(LabSound::ding), 2);
}

TEST(NrController, TheAssembledArcIsCheckedAndARightOnePlaysAsAKneeJerk)
{
    Screen s;
    s.toTask(NrTask::assemble);
    EXPECT_TRUE(s.c->assembling());
    EXPECT_EQ(s.c->stim(), NrStimulus::knee);
    s.c->selectStim(NrStimulus::hot);
    s.c->checkChain();
    EXPECT_EQ(s.c->tasks().notice(), u("Хэсгүүдийг импульс явах дарааллаар нь дараарай."));
    s.c->addPart(NrPart::receptor);
    s.c->addPart(NrPart::receptor);
    EXPECT_EQ(s.c->chain().size(), 1u);
    EXPECT_EQ(s.c->tasks().notice(), u("Рецептор аль хэдийн нуманд байна."));
    for (NrPart p : {NrPart::sensory, NrPart::relay, NrPart::motor, NrPart::effector, NrPart::brain})
        s.c->addPart(p);
    EXPECT_EQ(s.c->chain().size(), 5u) << "at most five parts";
    s.c->checkChain();
    EXPECT_EQ(s.c->chainCheck(), NrChainCheck::relayInKnee);
    EXPECT_EQ(s.c->tasks().check()->hint, u("Завсрын нейроныг хасаад дахин шалга («Буцаах»)."));
    EXPECT_FALSE(s.c->arcRun());
    s.c->addPart(NrPart::effector);
    EXPECT_FALSE(s.c->chainCheck()) << "a change clears the last verdict";
    for (int i = 0; i < 3; ++i)
        s.c->undoPart();
    s.c->addPart(NrPart::motor);
    s.c->addPart(NrPart::effector);
    const int pops = s.count(LabSound::pop);
    s.c->checkChain();
    EXPECT_EQ(s.c->chainCheck(), NrChainCheck::ok);
    EXPECT_TRUE(s.c->arcRunning());
    EXPECT_EQ(s.c->stim(), NrStimulus::knee);
    EXPECT_FALSE(s.c->cut());
    EXPECT_EQ(s.count(LabSound::pop), pops) << "the right arc starts silently";
    EXPECT_EQ(s.count(LabSound::ding), 1);
    EXPECT_FALSE(s.c->assembling());
}

TEST(NrController, ARaceRunsFromItsButtonAndAnyLaneOrStrengthChangeStopsIt)
{
    Screen s("bio-reflex-hurd");
    EXPECT_EQ(s.c->mode(), NrMode::speed);
    EXPECT_EQ(s.c->hint().text,
              u("Хоёр аксоны зузаан, миелиныг сонгоод «Импульс илгээх» дар. Аль нь түрүүлэх вэ?"));
    EXPECT_TRUE(s.c->lanePositions(0).empty());
    s.c->startRace();
    EXPECT_EQ(s.count(LabSound::pop), 1);
    s.c->startRace();
    EXPECT_EQ(s.count(LabSound::pop), 1) << "no second start while it runs";
    EXPECT_EQ(s.c->hint().text, u("Импульс аксоны дагуу явж байна."));
    s.until([&] { return s.c->race().time >= 1; });
    ASSERT_EQ(s.c->lanePositions(1).size(), 1u);
    EXPECT_GT(s.c->lanePositions(1)[0], 0);

    // A lane change mid-race: idle again, nothing on the axons.
    s.c->setLane(1, std::nullopt, false);
    EXPECT_FALSE(s.c->race().running || s.c->race().done);
    EXPECT_EQ(s.c->race().time, 0);
    EXPECT_TRUE(s.c->lanePositions(0).empty() && s.c->lanePositions(1).empty());
    EXPECT_EQ(s.c->curveProgress(), 0);

    // A mode pill halts the race where it is; the positions go until it is sent again.
    s.c->startRace();
    s.until([&] { return s.c->race().time >= 0.5; });
    const double at = s.c->race().time;
    s.c->setMode(NrMode::synapse);
    s.c->setMode(NrMode::speed);
    EXPECT_EQ(s.c->race().time, at);
    EXPECT_FALSE(s.c->race().running || s.c->race().done);
    EXPECT_TRUE(s.c->lanePositions(0).empty());

    s.c->startRace();
    s.c->setStrength(NrStrength::strong);
    EXPECT_FALSE(s.c->race().running);
    EXPECT_EQ(s.c->race().strength, NrStrength::strong);
}

// Each case: the lanes and strength, then what the finished race shows.
TEST(NrController, FinishedRacesShowTheirArrivalsImpulsesAndVerdict)
{
    struct Case {
        NrAxon a, b;
        NrStrength strength;
        double endsAt;          // display seconds
        int impulses;           // on each lane at the end
        bool arrives;
        double slowFactor;
        const char* hintStart;
        bool strongSentence;
    };
    const Case cases[] = {
        {{true, true}, {true, true}, NrStrength::threshold, 4, 1, true, 400,
         "Хоёр аксон ижил — импульс зэрэг хүрлээ.", false},
        {{true, true}, {true, false}, NrStrength::weak, 1.2, 0, false, 4 / nrArrival({true, false}),
         "Сул цочрол босгод хүрсэнгүй", false},
        {{true, true}, {true, false}, NrStrength::strong, 4, 2, true, 4 / nrArrival({true, false}),
         "Миелинтэй аксоноор импульс", true},
    };
    for (const Case& k : cases) {
        Screen s("bio-reflex-hurd");
        s.c->setLane(0, k.a.thick, k.a.myelin);
        s.c->setLane(1, k.b.thick, k.b.myelin);
        s.c->setStrength(k.strength);
        s.c->startRace();
        s.until([&] { return !s.c->race().running; });
        const NrRace& r = s.c->race();
        SCOPED_TRACE(int(k.strength));
        EXPECT_TRUE(r.done);
        EXPECT_NEAR(r.time, k.endsAt, 1.0 / 60 + 1e-9);
        EXPECT_NEAR(r.slowFactor(), k.slowFactor, 1e-6);
        for (int lane = 0; lane < 2; ++lane) {
            EXPECT_EQ(int(s.c->lanePositions(lane).size()), k.impulses);
            EXPECT_EQ(s.c->laneArrived(lane), k.arrives);
        }
        const NrHint hint = s.c->hint();
        EXPECT_TRUE(hint.text.startsWith(u(k.hintStart))) << hint.text.toStdString();
        EXPECT_EQ(hint.text.endsWith(u(" Хүчтэй цочрол ижил хэмжээтэй 2 импульс үүсгэлээ — том биш, олон.")),
                  k.strongSentence);
        EXPECT_EQ(hint.success, k.strength != NrStrength::weak);
        // The curve is traced over the first 1.5 display seconds: a weak race stops at 4 of its 5 ms.
        EXPECT_NEAR(s.c->curveProgress(), std::min(1.0, k.endsAt / 1.5), 0.02);
        if (k.impulses == 2) {
            const std::vector<double> x = s.c->lanePositions(1);
            EXPECT_NEAR((x[0] - x[1]) / nrSpeed(k.b), kNrSecondImpulseLag, 1e-6) << "2.4 ms of real time apart";
        }
    }
}

TEST(NrController, TheRaceClockPositionsAndArrivalsAgreeAtEveryFrameRate)
{
    struct Seen {
        double end = 0;
        double arrival[2] = {-1, -1};
        double halfway = 0;  // lane 1's impulse at 1 display second
    };
    std::vector<std::pair<int, Seen>> runs;
    for (int hz : {30, 60, 144}) {
        Screen s("bio-reflex-hurd", hz);
        s.c->setLane(1, false, false);  // thin and bare: 1 m/s
        s.c->startRace();
        Seen seen;
        while (s.c->race().running) {
            s.frame();
            const NrRace& r = s.c->race();
            for (int lane = 0; lane < 2; ++lane)
                if (seen.arrival[lane] < 0 && s.c->laneArrived(lane))
                    seen.arrival[lane] = r.time;
            if (seen.halfway == 0 && r.time >= 1 - 1e-9)
                seen.halfway = s.c->lanePositions(1)[0] - (r.time - 1) / r.slowFactor();
        }
        seen.end = s.c->race().time;
        runs.push_back({hz, seen});
    }
    for (const auto& [hz, seen] : runs) {
        SCOPED_TRACE(hz);
        const double frame = 1.0 / hz + 1e-9;
        EXPECT_NEAR(seen.end, 4, frame);
        EXPECT_NEAR(seen.arrival[0], 4 * nrArrival({true, true}), frame);
        EXPECT_NEAR(seen.arrival[1], 4, frame);
        EXPECT_NEAR(seen.halfway, 0.25, 1e-6) << "a quarter of the metre after a quarter of the race";
    }
}

TEST(NrController, SynapseStepsAnswerInTheStripAndOnlyAMissWithTheTasksOpenIsANotice)
{
    Screen s;
    s.c->setMode(NrMode::synapse);
    EXPECT_FALSE(s.c->synResetEnabled()) << "an untouched synapse";
    s.c->synStep(NrSynStep::calcium);
    EXPECT_EQ(s.c->hint().text, u("Импульс ирээгүй байна — Ca²⁺-ийн сувгууд хаалттай."));
    EXPECT_TRUE(s.c->tasks().notice().isEmpty()) << "the tasks are closed";
    EXPECT_FALSE(s.c->synResetEnabled());

    s.c->tasks().toggleTasks();
    s.c->setMode(NrMode::synapse);
    s.c->synStep(NrSynStep::calcium);
    EXPECT_EQ(s.c->tasks().notice(), u("Импульс ирээгүй байна — Ca²⁺-ийн сувгууд хаалттай."));
    EXPECT_FALSE(s.c->tasks().noticeGood());
    s.run(4000);
    s.c->synStep(NrSynStep::arrive);
    EXPECT_TRUE(s.c->tasks().notice().isEmpty()) << "a completed step is no notice";
    EXPECT_EQ(s.c->synapse().completed.size(), 1u);
    EXPECT_EQ(s.count(LabSound::bubble), 1);
    EXPECT_EQ(s.c->synPulse(), 0);
    EXPECT_TRUE(s.c->synResetEnabled());
    // The step's animation plays over 0.9 s (a frame more for the loop's first step after a rest).
    const int frames = s.until([&] { return s.c->synPulse() >= 1; });
    EXPECT_NEAR(frames / 60.0, 0.9, 2.0 / 60 + 1e-9);

    s.c->setSubstance(NrSubstance::caBlock);
    EXPECT_TRUE(s.c->synapse().completed.empty());
    EXPECT_FALSE(s.c->synResetEnabled()) << "a substance change empties the synapse";
    EXPECT_EQ(s.c->hint().text, u("Ca²⁺-ийн сувгийг хаасан. Импульсийг алхам алхмаар дамжуулж үз."));
    s.c->synStep(NrSynStep::arrive);
    s.c->synStep(NrSynStep::calcium);
    EXPECT_EQ(s.c->synapse().blockedAt, NrSynStep::calcium);
    EXPECT_TRUE(s.c->synResetEnabled()) << "a block may be emptied";
    s.c->synReset();
    EXPECT_EQ(s.c->synapse().substance, NrSubstance::caBlock);
    EXPECT_TRUE(s.c->synapse().completed.empty() && !s.c->synapse().blockedAt);
    EXPECT_FALSE(s.c->synText());
}

TEST(NrController, TheSendBackExplanationStaysUntilTheNextStepSubstanceOrImpulse)
{
    const QString back = u("Дараах эсийн импульс мембран дээр ирээд зогслоо: тэнд медиатортой цэврүү байхгүй, "
                           "өмнөх төгсгөлд рецептор алга. Тиймээс дохио зөвхөн аксоноос дараагийн эс рүү явна.");
    const std::function<void(NrController&)> clears[] = {
        [](NrController& c) { c.synStep(NrSynStep::arrive); },
        [](NrController& c) { c.setSubstance(NrSubstance::curare); },
        [](NrController& c) { c.synReset(); },
    };
    for (const auto& clear : clears) {
        Screen s;
        s.c->setMode(NrMode::synapse);
        s.c->sendBack();
        EXPECT_EQ(s.c->hint().text, back);
        EXPECT_EQ(s.c->backAnim(), 0.0);
        const int frames = s.until([&] { return s.c->backAnim() >= 1; });
        EXPECT_NEAR(frames / 60.0, 1.6, 2.0 / 60 + 1e-9);
        EXPECT_EQ(s.c->hint().text, back) << "the animation's end leaves the words";
        clear(*s.c);
        EXPECT_NE(s.c->hint().text, back);
        EXPECT_FALSE(s.c->backAnim());
    }
}

TEST(NrController, TheSynapseAndRaceTasksRingOnceWhenMet)
{
    Screen s("bio-reflex-sinaps");
    EXPECT_EQ(s.c->tasks().current(), int(NrTask::synapse));
    for (NrSynStep step : {NrSynStep::arrive, NrSynStep::calcium, NrSynStep::release, NrSynStep::diffuse,
                           NrSynStep::bind, NrSynStep::newImpulse, NrSynStep::clear})
        s.c->synStep(step);
    EXPECT_TRUE(s.c->synapse().complete());
    EXPECT_TRUE(s.c->hint().success);
    EXPECT_FALSE(s.c->tasks().taskDone());
    EXPECT_EQ(s.c->tasks().check()->hint, u("Одоо «Буцааж илгээх» дар."));
    s.c->sendBack();
    EXPECT_TRUE(s.c->tasks().taskDone());
    EXPECT_EQ(s.count(LabSound::ding), 1);
    s.c->sendBack();
    s.until([&] { return s.c->backAnim() >= 1; });
    EXPECT_EQ(s.count(LabSound::ding), 1);

    s.c->tasks().nextTask();
    EXPECT_EQ(s.c->tasks().current(), int(NrTask::race));
    EXPECT_EQ(s.c->mode(), NrMode::speed);
    s.c->setStrength(NrStrength::weak);
    s.c->startRace();
    s.until([&] { return !s.c->race().running; });
    EXPECT_EQ(s.c->tasks().check()->hint, u("Цочрол босгоос дээш байх ёстой."));
    s.c->setStrength(NrStrength::threshold);
    s.c->startRace();
    s.until([&] { return !s.c->race().running; });
    EXPECT_TRUE(s.c->tasks().taskDone());
    EXPECT_EQ(s.count(LabSound::ding), 2);
}

TEST(NrController, TheBodyIsCompactBelow592)
{
    Screen s;
    s.c->setViewWidth(591);
    EXPECT_TRUE(s.c->compact());
    s.c->setViewWidth(592);
    EXPECT_FALSE(s.c->compact());
}

QStringList keys(const NrPanelSection& section)
{
    QStringList out;
    for (const NrPanelItem& item : section.items)
        out << item.key;
    return out;
}

TEST(NrArcPanel, TheBankShowsOnlyWhileTheKneeArcIsAssembled)
{
    Screen s;
    s.toTask(NrTask::assemble);
    NrArcPanel p = nrArcPanel(*s.c, 400);
    ASSERT_TRUE(p.bank);
    ASSERT_EQ(p.sections.size(), 1u);
    EXPECT_EQ(keys(p.sections[0]), (QStringList{"nr-bank-motor", "nr-bank-receptor", "nr-bank-effector",
                                                "nr-bank-relay", "nr-bank-sensory"}));
    ASSERT_EQ(p.buttons.size(), 2u);
    EXPECT_FALSE(p.buttons[0].enabled || p.buttons[1].enabled) << "nothing to undo or check";
    s.c->addPart(NrPart::receptor);
    p = nrArcPanel(*s.c, 400);
    EXPECT_TRUE(p.buttons[0].enabled && p.buttons[1].enabled);
    EXPECT_TRUE(p.sections[0].items[1].good) << "the receptor is in the chain";
    EXPECT_EQ(p.rowHeight, 23);
    EXPECT_EQ(p.gap, 3);
    s.c->setMode(NrMode::synapse);
    EXPECT_FALSE(nrArcPanel(*s.c, 400).bank);
}

// A lane's choices name the axon's kind: four different words in every language, and the thick
// choice is not another screen's "thickness" (the English table once read "Thin | Width").
TEST(NrSpeedPanel, TheLaneChoicesNameTheAxonsKindInEveryLanguage)
{
    Screen s("bio-reflex-hurd");
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage lang(code);
        const NrArcPanel panel = nrModePanel(*s.c, 400);
        QStringList labels;
        for (const NrPanelItem& item : panel.sections[1].items)
            labels << item.label;
        EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), 4) << code << labels.join(" | ").toStdString();
        EXPECT_NE(labels.value(1), tr(u("Зузаан"))) << code;
        if (QLatin1String(code) == QLatin1String("en"))
            EXPECT_EQ(labels, (QStringList{"Thin", "Thick", "Unmyelinated", "Myelinated"}));
    }
}

TEST(NrSpeedPanel, LanesStrengthNoteAndButtonFollowTheRace)
{
    Screen s("bio-reflex-hurd");
    NrArcPanel p = nrModePanel(*s.c, 400);
    ASSERT_EQ(p.sections.size(), 3u);
    EXPECT_EQ(p.sections[0].title, u("1-Р АКСОН"));
    EXPECT_EQ(keys(p.sections[1]), (QStringList{"nr-l1-thin", "nr-l1-thick", "nr-l1-bare", "nr-l1-myelin"}));
    EXPECT_EQ(keys(p.sections[2]), (QStringList{"nr-str-weak", "nr-str-threshold", "nr-str-strong"}));
    EXPECT_TRUE(p.sections[1].items[1].selected && p.sections[1].items[2].selected) << "thick and bare";
    EXPECT_TRUE(p.sections[2].flex.empty());
    EXPECT_EQ(p.buttons[0].label, u("Импульс илгээх"));
    EXPECT_TRUE(p.note);

    // The model's thick bare lane is starred in the note exactly while a lane is thick and bare.
    const auto noteKeys = [&] {
        QStringList out;
        for (const NrNoteRow& row : nrSpeedNote(s.c->race()))
            out << row.key;
        return out;
    };
    EXPECT_EQ(noteKeys(), (QStringList{"nr-note-0", "nr-note-1", "nr-note-2", "nr-note-3"}));
    EXPECT_EQ(nrSpeedNote(s.c->race())[0].value, u("70–120\u00A0м/с"));
    s.c->setLane(1, std::nullopt, true);
    EXPECT_EQ(noteKeys(), (QStringList{"nr-note-0", "nr-note-1", "nr-note-2"}));
    s.c->setLane(0, std::nullopt, false);
    EXPECT_EQ(noteKeys().size(), 4);

    s.c->startRace();
    EXPECT_FALSE(nrModePanel(*s.c, 400).buttons[0].enabled);
    s.until([&] { return !s.c->race().running; });
    p = nrModePanel(*s.c, 400);
    EXPECT_TRUE(p.buttons[0].enabled);
    EXPECT_EQ(p.buttons[0].label, u("Дахин илгээх"));

    s.c->setViewWidth(500);
    p = nrModePanel(*s.c, 400);
    EXPECT_EQ(p.sections[2].flex, (std::vector<double>{10, 11, 13}));  // Сулхан, Босгоос, Хүчтэйхэн
    EXPECT_EQ(p.sections[2].rowHeight, 31);
    EXPECT_EQ(p.rowHeight, 21);
}

TEST(NrSynapsePanel, StepsKeepTheirOrderAndTurnGreenWithACheckWhenDone)
{
    Screen s("bio-reflex-sinaps");
    NrArcPanel p = nrModePanel(*s.c, 400);
    ASSERT_EQ(p.sections.size(), 2u);
    EXPECT_EQ(keys(p.sections[0]), (QStringList{"nr-syn-bind", "nr-syn-calcium", "nr-syn-clear", "nr-syn-diffuse",
                                                "nr-syn-arrive", "nr-syn-release", "nr-syn-newImpulse"}));
    EXPECT_EQ(keys(p.sections[1]), (QStringList{"nr-sub-none", "nr-sub-curare", "nr-sub-organophosphate",
                                                "nr-sub-caBlock"}));
    EXPECT_TRUE(p.sections[1].items[0].selected);
    ASSERT_EQ(p.buttons.size(), 2u);
    EXPECT_EQ(p.buttons[0].key, u("nr-back"));
    EXPECT_TRUE(p.buttons[0].enabled);
    EXPECT_FALSE(p.buttons[1].enabled || p.buttons[1].accent) << "Шинэ импульс on an untouched synapse";
    EXPECT_EQ(p.buttonGap, 5);

    s.c->synStep(NrSynStep::arrive);
    p = nrModePanel(*s.c, 400);
    const NrPanelItem& arrive = p.sections[0].items[4];
    EXPECT_EQ(arrive.label, u("✓ Импульс ирэх"));
    EXPECT_TRUE(arrive.good);
    EXPECT_FALSE(arrive.selected);
    EXPECT_FALSE(p.sections[0].items[1].good);
    EXPECT_TRUE(p.buttons[1].enabled && p.buttons[1].accent);
    s.c->setSubstance(NrSubstance::curare);
    p = nrModePanel(*s.c, 400);
    EXPECT_FALSE(p.buttons[1].enabled) << "a substance change empties it";
    EXPECT_TRUE(p.sections[1].items[1].selected);
}

TEST(NrArcPanel, TheUsualFormOffersTheArcsCutsAndTheQuestionThatFits)
{
    Screen s;
    s.c->setViewWidth(591);
    s.c->selectStim(NrStimulus::knee);
    NrArcPanel p = nrArcPanel(*s.c, 280);
    EXPECT_EQ(p.rowHeight, 21);
    EXPECT_EQ(p.gap, 2);
    ASSERT_EQ(p.sections.size(), 3u);
    EXPECT_EQ(keys(p.sections[1]), (QStringList{"nr-cut-none", "nr-cut-receptor", "nr-cut-sensory", "nr-cut-motor",
                                                "nr-cut-effector", "nr-cut-brain"}));
    EXPECT_EQ(p.sections[1].flow, NrPanelFlow::packed);
    EXPECT_EQ(p.sections[2].title, u("ТААМАГ: АЛЬ НЬ ТҮРҮҮЛЭХ ВЭ?"));
    EXPECT_EQ(p.sections[2].items[0].label, u("Шилбэ өргөгдөх"));
    EXPECT_EQ(p.buttons[0].label, u("Цочроох"));

    s.c->selectStim(NrStimulus::light);
    p = nrArcPanel(*s.c, 280);
    EXPECT_EQ(p.sections.size(), 2u) << "no prediction for the eye without a cut";
    EXPECT_EQ(p.sections[1].items[3].label, u("Тархины багана"));

    s.c->selectCut(NrPart::brain);
    p = nrArcPanel(*s.c, 280);
    ASSERT_EQ(p.sections.size(), 3u);
    EXPECT_EQ(keys(p.sections[2]), (QStringList{"nr-loss-movement", "nr-loss-feeling", "nr-loss-both", "nr-loss-none"}));
    EXPECT_EQ(p.sections[1].items[6].maxLines, 2) << "Их тархины зам";

    s.c->stimulate();
    p = nrArcPanel(*s.c, 280);
    EXPECT_EQ(p.buttons[0].label, u("Импульс явж байна"));
    EXPECT_FALSE(p.buttons[0].enabled);
    s.runToEnd();
    EXPECT_EQ(nrArcPanel(*s.c, 280).buttons[0].label, u("Дахин цочроох"));
}

TEST(NrArcPanel, CompactCutChoicesPairOnlyWhenBothLabelsFit)
{
    EXPECT_EQ(nrPackRows({40, 50, 90, 30, 30, 60}, 55), (std::vector<int>{2, 1, 2, 1}));
    EXPECT_EQ(nrPackRows({40}, 55), std::vector<int>{1});
    EXPECT_NEAR(nrHalfWidth(203, true), 86.8, 1e-9);
    EXPECT_NEAR(nrHalfWidth(203, false), 84.8, 1e-9);
}

}  // namespace
}  // namespace zirvel::nerve_reflex
