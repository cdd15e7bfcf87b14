#include "app/features/simulators/sims/nerve_reflex/model/nr_model.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/nerve_reflex/model/nr_texts.h"

#include <gtest/gtest.h>

namespace zirvel::nerve_reflex {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

struct Mongolian : ::testing::Test {
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

using NrArc = Mongolian;
using NrRaceTest = Mongolian;
using NrSynapseTest = Mongolian;
using NrTasks = Mongolian;

constexpr double kNoRelay = -1;

TEST_F(NrArc, EveryRunEndsWhenItsLastLegStopsAndTheEffectorHasMoved)
{
    // stimulus, then the end time with no cut and with each part cut (receptor, sensory, relay,
    // motor, effector, brain); the knee has no relay to cut.
    struct Row {
        NrStimulus stim;
        double none;
        std::array<double, kNrParts> cut;
    };
    const Row rows[] = {
        {NrStimulus::knee, 5.35, {0.4, 1.3, kNoRelay, 5.35, 5.35, 4.65}},
        {NrStimulus::hot, 4.9, {0.4, 1.2, 2.0, 4.9, 4.9, 4.8}},
        {NrStimulus::light, 3.4, {0.4, 0.8, 3.15, 3.15, 3.15, 3.4}},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR((NrArcRun{r.stim, std::nullopt, 0}.endTime()), r.none, 1e-9) << int(r.stim);
        const std::vector<NrPart> cuttable = nrCuttable(r.stim);
        for (int p = 0; p < kNrParts; ++p) {
            const bool offered = std::find(cuttable.begin(), cuttable.end(), NrPart(p)) != cuttable.end();
            EXPECT_EQ(offered, r.cut[size_t(p)] != kNoRelay) << int(r.stim) << " part " << p;
            if (offered)
                EXPECT_NEAR((NrArcRun{r.stim, NrPart(p), 0}.endTime()), r.cut[size_t(p)], 1e-9)
                    << int(r.stim) << " part " << p;
        }
    }
}

TEST_F(NrArc, MovementComesBeforeFeelingAtTheTimesOfEachArc)
{
    struct Row {
        NrStimulus stim;
        double movement, brain;
    };
    for (const Row& r : {Row{NrStimulus::knee, 3.65, 4.95}, Row{NrStimulus::hot, 3.8, 4.5},
                         Row{NrStimulus::light, 2.4, 2.75}}) {
        EXPECT_NEAR(nrMovementTime(r.stim), r.movement, 1e-9);
        EXPECT_NEAR(nrBrainTime(r.stim), r.brain, 1e-9);
        EXPECT_EQ(nrEventOrder(r.stim, std::nullopt), (std::vector<bool>{true, false})) << int(r.stim);
    }
    EXPECT_FALSE(nrHasLeg(NrStimulus::knee, NrLeg::relay));
    EXPECT_EQ(nrTimeline(NrStimulus::knee).size(), 3u);
    EXPECT_EQ((NrArcRun{NrStimulus::knee, std::nullopt, 10}).progress(NrLeg::relay), 0);
    // The hot arc's way to the brain leaves after the relay, the others' after the sensory neuron.
    EXPECT_NEAR(nrLegTiming(NrStimulus::hot, NrLeg::brain).start, 2.4, 1e-9);
    EXPECT_NEAR(nrLegTiming(NrStimulus::light, NrLeg::brain).start, 1.05, 1e-9);
}

TEST_F(NrArc, ACutTakesAwayWhatItsPartCarries)
{
    // movement, feeling for: no cut, receptor, sensory, relay, motor, effector, brain.
    using O = NrOutcome;
    const std::array<O, 7> common{O{true, true},  O{false, false}, O{false, false}, O{false, true},
                                  O{false, true}, O{false, true},  O{true, false}};
    for (NrStimulus stim : {NrStimulus::knee, NrStimulus::hot, NrStimulus::light}) {
        std::array<O, 7> want = common;
        if (stim == NrStimulus::hot)
            want[3] = O{false, false};  // the hot object's feeling passes the spinal relay
        EXPECT_EQ(nrOutcome(stim, std::nullopt), want[0]);
        for (NrPart part : nrCuttable(stim))
            EXPECT_EQ(nrOutcome(stim, part), want[size_t(part) + 1])
                << int(stim) << " " << nrDebugText(nrOutcome(stim, part)).toStdString();
    }
    EXPECT_EQ(nrLossOf(nrOutcome(NrStimulus::hot, NrPart::receptor)), NrLoss::both);
    EXPECT_EQ(nrLossOf(nrOutcome(NrStimulus::light, NrPart::relay)), NrLoss::movement);
    EXPECT_EQ(nrLossOf(nrOutcome(NrStimulus::knee, NrPart::brain)), NrLoss::feeling);
    EXPECT_EQ(nrDebugText({true, false}), u("NrOutcome(movement: true, feeling: false)"));
    // With the motor cut only the feeling happens.
    EXPECT_EQ(nrEventOrder(NrStimulus::hot, NrPart::motor), std::vector<bool>{false});
}

TEST_F(NrArc, LegsStopAtTheCutAndTheEffectorOnlyMovesWithAMovement)
{
    const auto at_end = [](NrStimulus stim, std::optional<NrPart> cut) {
        NrArcRun run{stim, cut, 0};
        run.time = run.endTime();
        return run;
    };
    const NrArcRun brain = at_end(NrStimulus::knee, NrPart::brain);
    EXPECT_EQ(brain.progress(NrLeg::brain), 0.5);
    EXPECT_EQ(brain.progress(NrLeg::motor), 1);
    EXPECT_EQ(brain.effect(), 1);
    EXPECT_FALSE(brain.feelingShown());
    const NrArcRun effector = at_end(NrStimulus::hot, NrPart::effector);
    for (NrLeg leg : {NrLeg::sensory, NrLeg::relay, NrLeg::motor, NrLeg::brain})
        EXPECT_EQ(effector.progress(leg), 1) << int(leg);
    EXPECT_EQ(effector.effect(), 0);
    EXPECT_TRUE(effector.feelingShown());
    const NrArcRun relay = at_end(NrStimulus::light, NrPart::relay);
    EXPECT_EQ(relay.progress(NrLeg::motor), 0);
    EXPECT_EQ(relay.progress(NrLeg::brain), 1) << "the eye's path to the cerebrum does not pass the brainstem";
    EXPECT_EQ(at_end(NrStimulus::hot, NrPart::relay).progress(NrLeg::brain), 0);
    EXPECT_EQ(at_end(NrStimulus::hot, NrPart::sensory).progress(NrLeg::sensory), 0.5);
    // Halfway along the motor leg of a whole knee run.
    NrArcRun knee{NrStimulus::knee, std::nullopt, 2.05 + 0.8};
    EXPECT_NEAR(knee.progress(NrLeg::motor), 0.5, 1e-9);
    EXPECT_EQ(knee.effect(), 0);
}

TEST_F(NrArc, TheAssembledKneeArcIsCheckedInOrder)
{
    using P = NrPart;
    struct Row {
        std::vector<NrPart> chain;
        NrChainCheck want;
    };
    const Row rows[] = {
        {{}, NrChainCheck::empty},
        {{P::receptor, P::sensory, P::motor, P::effector}, NrChainCheck::ok},
        {{P::receptor, P::sensory, P::relay, P::motor, P::effector}, NrChainCheck::relayInKnee},
        {{P::relay}, NrChainCheck::relayInKnee},
        {{P::sensory, P::receptor, P::relay}, NrChainCheck::relayInKnee},
        {{P::receptor, P::sensory, P::motor}, NrChainCheck::incomplete},
        {{P::sensory}, NrChainCheck::wrongOrder},
        {{P::receptor, P::motor}, NrChainCheck::wrongOrder},
        {{P::receptor, P::sensory, P::motor, P::effector, P::brain}, NrChainCheck::wrongOrder},
    };
    for (const Row& r : rows)
        EXPECT_EQ(nrCheckChain(r.chain), r.want) << r.chain.size();
}

TEST_F(NrRaceTest, TheSlowerLaneTakesFourSecondsAndTheDefaultRaceSolvesTheTask)
{
    NrRace race;
    EXPECT_NEAR(race.slowest(), 1.0 / 3, 1e-12);
    EXPECT_NEAR(race.slowFactor(), 12, 1e-9);
    race.start();
    double lane0 = -1, lane1 = -1;
    for (int i = 0; i < 1000 && race.running; ++i) {
        race.advance(0.01);
        if (lane0 < 0 && race.arrived(0))
            lane0 = race.time;
        if (lane1 < 0 && race.arrived(1))
            lane1 = race.time;
    }
    EXPECT_NEAR(lane0, 0.12, 1e-6);
    EXPECT_NEAR(lane1, 4, 1e-6);
    EXPECT_TRUE(race.done);
    EXPECT_NEAR(race.time, 4, 1e-6);
    NrTaskState state;
    state.race = &race;
    EXPECT_TRUE(nrCheckTask(NrTask::race, state).ok);
    EXPECT_EQ(race.winner(), 0);
    EXPECT_EQ(nrRaceText(race),
              u("Миелинтэй аксоноор импульс Ранвьегийн завсраас завсар үсэрч, 33 дахин хурдан хүрлээ."));

    NrRace weak;
    weak.strength = NrStrength::weak;
    weak.start();
    while (weak.running)
        weak.advance(0.1);
    EXPECT_NEAR(weak.time, 1.2, 1e-9);
    EXPECT_FALSE(weak.arrived(0) || weak.arrived(1));
    EXPECT_FALSE(weak.position(0, 0));
    state.race = &weak;
    EXPECT_EQ(nrCheckTask(NrTask::race, state).hint, u("Цочрол босгоос дээш байх ёстой."));

    NrRace thickness;
    thickness.axons = {NrAxon{true, true}, NrAxon{false, true}};
    thickness.start();
    while (thickness.running)
        thickness.advance(0.05);
    state.race = &thickness;
    EXPECT_TRUE(thickness.done);
    EXPECT_FALSE(nrCheckTask(NrTask::race, state).ok) << "only thickness differs";
}

TEST_F(NrRaceTest, SlowDownFactorsAndRatiosFollowTheLanes)
{
    struct Row {
        NrAxon a, b;
        double factor;
        const char* text;
    };
    const NrAxon thickM{true, true}, thinM{false, true}, thickB{true, false}, thinB{false, false};
    const Row rows[] = {
        {thickM, thinB, 4, "1-р аксон 100 дахин хурдан. Хоёр нөхцөл зэрэг өөр — аль нь нөлөөлснийг ялгахын "
                           "тулд нэгийг л өөрчил."},
        {thickM, thickB, 12, "Миелинтэй аксоноор импульс Ранвьегийн завсраас завсар үсэрч, 33 дахин хурдан "
                             "хүрлээ."},
        {thinM, thinB, 4, "Миелинтэй аксоноор импульс Ранвьегийн завсраас завсар үсэрч, 30 дахин хурдан "
                          "хүрлээ."},
        {thickB, thinB, 4, "Зузаан аксоноор импульс 3 дахин хурдан хүрлээ."},
        {thinM, thickB, 12, "1-р аксон 10 дахин хурдан. Хоёр нөхцөл зэрэг өөр — аль нь нөлөөлснийг ялгахын "
                            "тулд нэгийг л өөрчил."},
        {thinB, thickM, 4, "2-р аксон 100 дахин хурдан. Хоёр нөхцөл зэрэг өөр — аль нь нөлөөлснийг ялгахын "
                           "тулд нэгийг л өөрчил."},
        {thickM, thinM, 120, "Зузаан аксоноор импульс 3 дахин хурдан хүрлээ."},
        {thickM, thickM, 400, "Хоёр аксон ижил — импульс зэрэг хүрлээ. Нэг нөхцлийг өөрчилж үзээрэй."},
    };
    for (const Row& r : rows) {
        NrRace race;
        race.axons = {r.a, r.b};
        EXPECT_NEAR(race.slowFactor(), r.factor, 1e-9);
        EXPECT_EQ(nrRaceText(race), u(r.text));
    }
    NrRace weak;
    weak.strength = NrStrength::weak;
    EXPECT_EQ(nrRaceText(weak), u("Сул цочрол босгод хүрсэнгүй — импульс үүссэнгүй. «Бүгд эсвэл юу ч үгүй»."));
}

TEST_F(NrRaceTest, AStrongStimulusSendsASecondImpulseBehindTheFirst)
{
    NrRace race;
    race.axons = {NrAxon{true, true}, NrAxon{true, true}};
    race.strength = NrStrength::strong;
    race.start();
    race.advance(1);
    EXPECT_NEAR(*race.position(0, 0), 0.25, 1e-9);
    EXPECT_NEAR(*race.position(0, 1), 0.01, 1e-9) << "2.4 ms behind at 100 m/s";
    while (race.running)
        race.advance(0.5);
    EXPECT_EQ(race.time, 4);
    EXPECT_EQ(*race.position(0, 0), 1);
    EXPECT_NEAR(1 - *race.position(1, 1), 0.24, 1e-3) << "0.24 m short at the end";
    EXPECT_FALSE(race.position(0, 2));

    const std::vector<QPointF> curve = nrMembraneCurve(NrStrength::strong);
    EXPECT_EQ(curve.back().x(), 5.0);
    EXPECT_NEAR(curve.back().y(), -56.67, 0.005);
    EXPECT_EQ(curve[curve.size() - 2], QPointF(4.8, -30));
    EXPECT_EQ(nrMembraneCurve(NrStrength::threshold).size(), 15u);
    int peaks = 0;
    for (const QPointF& p : curve)
        peaks += p.y() == 35;
    EXPECT_EQ(peaks, 2);
}

TEST_F(NrRaceTest, ArrivalsPrintWithTheDigitsTheirSizeNeeds)
{
    EXPECT_EQ(nrSec(nrArrival({false, false})), u("1,0 с"));
    EXPECT_EQ(nrSec(nrArrival({true, false})), u("0,33 с"));
    EXPECT_EQ(nrSec(nrArrival({false, true})), u("0,033 с"));
    EXPECT_EQ(nrSec(nrArrival({true, true})), u("0,010 с"));
}

// One table per substance: each step tried in turn and the kind it gives.
TEST_F(NrSynapseTest, EachSubstanceStopsTransmissionAtItsOwnStep)
{
    using S = NrSynStep;
    using K = NrSynTry;
    struct Try {
        S step;
        K kind;
        const char* text = nullptr;
    };
    struct Case {
        NrSubstance substance;
        std::vector<Try> tries;
        const char* status;
    };
    const Case cases[] = {
        {NrSubstance::curare,
         {{S::arrive, K::done}, {S::calcium, K::done}, {S::release, K::done}, {S::diffuse, K::done},
          {S::bind, K::blocked},
          {S::newImpulse, K::tooEarly, "Медиатор рецептортой холбогдоогүй тул шинэ импульс үүсэхгүй."},
          {S::clear, K::done}, {S::newImpulse, K::stopped}, {S::bind, K::blocked}, {S::arrive, K::already}},
         "Медиатор задарсан ч дараагийн эсэд импульс үүссэнгүй — кураре рецепторыг хаасан."},
        {NrSubstance::caBlock,
         {{S::arrive, K::done}, {S::calcium, K::blocked}, {S::release, K::stopped}, {S::diffuse, K::stopped},
          {S::bind, K::stopped}, {S::newImpulse, K::stopped}, {S::clear, K::stopped}},
         "Ca²⁺-ийн сувгууд хаагдсан — Ca²⁺ орохгүй тул цэврүү медиатор ялгаруулахгүй."},
        {NrSubstance::organophosphate,
         {{S::arrive, K::done}, {S::calcium, K::done}, {S::release, K::done}, {S::diffuse, K::done},
          {S::bind, K::done}, {S::newImpulse, K::done}, {S::clear, K::blocked}, {S::clear, K::blocked}},
         "Энзим хаагдсан — медиатор завсарт үлдэж, рецептортой дахин дахин холбогдоно. Булчин тасралтгүй "
         "агшина."},
        {NrSubstance::none,
         {{S::clear, K::tooEarly, "Завсарт медиатор алга — задлах юм байхгүй."}, {S::arrive, K::done},
          {S::calcium, K::done}, {S::release, K::done},
          {S::clear, K::tooEarly, "Медиатор эхлээд рецептортой холбогдож ажиллана, дараа нь задарна."},
          {S::newImpulse, K::tooEarly, "Медиатор рецептортой холбогдоогүй байна — шинэ импульс үүсэхгүй."},
          {S::diffuse, K::done}, {S::bind, K::done}, {S::newImpulse, K::done}, {S::clear, K::done},
          {S::clear, K::already, "Энэ алхам аль хэдийн хийгдсэн."}},
         "Дохио дараагийн эсэд дамжлаа! Завсар цэвэрлэгдэж, синапс дараагийн импульсэд бэлэн."},
    };
    for (const Case& c : cases) {
        NrSynapse syn;
        syn.setSubstance(c.substance);
        for (const Try& t : c.tries) {
            const NrSynResult r = syn.tryStep(t.step);
            EXPECT_EQ(r.kind, t.kind) << int(c.substance) << " step " << int(t.step);
            if (t.text)
                EXPECT_EQ(r.text, u(t.text));
        }
        EXPECT_EQ(syn.status(), u(c.status)) << int(c.substance);
        EXPECT_TRUE(syn.over());
    }
}

TEST_F(NrSynapseTest, TheTaskNeedsAllStepsWithoutASubstanceAndASendBack)
{
    NrSynapse syn;
    NrTaskState state;
    state.synapse = &syn;
    EXPECT_EQ(syn.status(), u("Импульс аксоны дагуу синапс руу ирж байна. Дараагийн алхмыг өөрөө дараарай."));
    for (int i = 0; i < 6; ++i)
        syn.tryStep(NrSynStep(i));
    EXPECT_EQ(nrCheckTask(NrTask::synapse, state).hint, u("Бодисгүй синапсаар 7 алхмыг дарааллаар нь хий."));
    syn.tryStep(NrSynStep::clear);
    EXPECT_EQ(nrCheckTask(NrTask::synapse, state).hint, u("Одоо «Буцааж илгээх» дар."));
    EXPECT_TRUE(syn.sendBackward().startsWith(u("Дараах эсийн импульс")));
    EXPECT_TRUE(nrCheckTask(NrTask::synapse, state).ok);
    // A reset keeps the send-back; a substance then keeps the task unmet.
    syn.reset();
    EXPECT_TRUE(syn.sentBack);
    EXPECT_TRUE(syn.completed.empty());
    syn.setSubstance(NrSubstance::organophosphate);
    for (int i = 0; i < 7; ++i)
        syn.tryStep(NrSynStep(i));
    EXPECT_FALSE(nrCheckTask(NrTask::synapse, state).ok);
}

TEST_F(NrTasks, WhichFirstIsMetOnlyByAWholeHotArcWithTheMovementGuess)
{
    struct Row {
        bool ran;
        NrStimulus stim;
        std::optional<NrPart> cut;
        std::optional<NrFirst> guess;
        bool ok;
        const char* hint;
    };
    const Row rows[] = {
        {true, NrStimulus::hot, std::nullopt, NrFirst::movement, true, ""},
        {true, NrStimulus::hot, std::nullopt, std::nullopt, false, "Цочроохын өмнө аль нь түрүүлэхийг сонго."},
        {true, NrStimulus::hot, std::nullopt, NrFirst::feeling, false, "Дарааллыг хараад дахин таамаглаж цочроо."},
        {true, NrStimulus::hot, NrPart::brain, NrFirst::movement, false, "«Тасраагүй» нум, таамаг, «Цочроох»."},
        {true, NrStimulus::knee, std::nullopt, NrFirst::movement, false, "«Тасраагүй» нум, таамаг, «Цочроох»."},
        {true, NrStimulus::light, std::nullopt, NrFirst::movement, false, "«Тасраагүй» нум, таамаг, «Цочроох»."},
        {false, NrStimulus::hot, std::nullopt, NrFirst::movement, false, "«Тасраагүй» нум, таамаг, «Цочроох»."},
    };
    for (const Row& r : rows) {
        NrTaskState s;
        s.ran = r.ran;
        s.stimulus = r.stim;
        s.cut = r.cut;
        s.firstGuess = r.guess;
        const NrCheck c = nrCheckTask(NrTask::whichFirst, s);
        EXPECT_EQ(c.ok, r.ok);
        EXPECT_EQ(c.hint, u(r.hint)) << int(r.stim);
    }
    NrTaskState cut;
    cut.ran = true;
    cut.stimulus = NrStimulus::hot;
    cut.cut = NrPart::motor;
    EXPECT_EQ(nrCheckTask(NrTask::cutMotor, cut).hint, u("Цочроохын өмнө таамаглаа сонго."));
    cut.lossGuess = NrLoss::both;
    EXPECT_EQ(nrCheckTask(NrTask::cutMotor, cut).hint, u("Таамаг зөрлөө — үр дүнг хараад дахин таамаглаж цочроо."));
    cut.lossGuess = NrLoss::movement;
    EXPECT_TRUE(nrCheckTask(NrTask::cutMotor, cut).ok);
    NrTaskState chain;
    chain.chainCheck = NrChainCheck::relayInKnee;
    EXPECT_EQ(nrCheckTask(NrTask::assemble, chain).hint, u("Завсрын нейроныг хасаад дахин шалга («Буцаах»)."));
    chain.chainCheck = NrChainCheck::ok;
    EXPECT_TRUE(nrCheckTask(NrTask::assemble, chain).ok);
}

TEST_F(NrTasks, ALessonSlugChoosesTheModeAndTask)
{
    struct Row {
        const char* slug;
        NrMode mode;
        std::optional<NrTask> task;
    };
    for (const Row& r : {Row{"bio-reflex-hurd", NrMode::speed, NrTask::race},
                         Row{"bio-reflex-sinaps", NrMode::synapse, NrTask::synapse},
                         Row{"bio-reflex-num", NrMode::arc, NrTask::whichFirst}, Row{"num", NrMode::arc, {}},
                         Row{"bio-reflex", NrMode::arc, {}}}) {
        const NrStart s = nrStartForSlug(QString::fromLatin1(r.slug));
        EXPECT_EQ(s.mode, r.mode) << r.slug;
        EXPECT_EQ(s.task, r.task) << r.slug;
        EXPECT_EQ(s.stim, NrStimulus::hot);
    }
}

}  // namespace
}  // namespace zirvel::nerve_reflex
