#include "app/features/simulators/sims/nerve_reflex/model/nr_controller.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/nerve_reflex/model/nr_panel.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

namespace zirvel::nerve_reflex {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

struct Screen {
    platform::time::FakeTime time;
    std::vector<LabSound> sounds;
    int rebuilds = 0;
    std::unique_ptr<NrController> c;

    explicit Screen(const char* slug = "", int hz = 60)
    {
        L10n::current().setTable(QStringLiteral("mn"), {});
        time->setFrameRate(hz);
        c = std::make_unique<NrController>(QString::fromLatin1(slug),
                                           [this](LabSound s) { sounds.push_back(s); });
        c->onRebuild = [this] { ++rebuilds; };
    }
    int count(LabSound s) const { return int(std::count(sounds.begin(), sounds.end(), s)); }
    void frame() { time->advance(std::chrono::microseconds(1000000 / time->frameRate())); }
    // Runs frames until the condition holds (at most a minute of time).
    template <class F>
    int until(F done)
    {
        int frames = 0;
        for (; frames < 60 * 144 && !done(); ++frames)
            frame();
        return frames;
    }
    void run(qint64 ms) { time.advanceMs(ms); }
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
    void toTask(NrTask task)
    {
        if (!c->tasks().tasksOn())
            c->tasks().toggleTasks();
        for (int i = 0; i < 12 && c->tasks().current() != int(task); ++i) {
            if (c->tasks().current())
                c->tasks().nextTask();
            else
                c->tasks().restartTasks();
        }
        ASSERT_EQ(c->tasks().current(), int(task));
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

TEST(NrController, TheSynapseAndSpeedModesSayTheyComeSoon)
{
    Screen s("bio-reflex-hurd");
    EXPECT_EQ(s.c->mode(), NrMode::speed);
    EXPECT_EQ(s.c->tasks().current(), int(NrTask::race));
    EXPECT_EQ(s.c->hint().text, u("Энэ горим удахгүй нэмэгдэнэ"));
    EXPECT_EQ(s.c->tasks().check()->hint, u("Энэ горим удахгүй нэмэгдэнэ"));
    s.toTask(NrTask::synapse);
    EXPECT_EQ(s.c->mode(), NrMode::synapse);
    EXPECT_FALSE(s.c->tasks().check()->ok);
    s.c->setMode(NrMode::arc);
    EXPECT_EQ(s.c->hint().text,
              u("Цочролоо сонгоод «Цочроох» дар. Импульс хүний биеийн зураг ба бүдүүвч дээр зэрэг явна."));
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
