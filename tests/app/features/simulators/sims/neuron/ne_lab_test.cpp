#include "app/features/simulators/sims/neuron/model/ne_lab.h"
#include "app/core/l10n/l10n_string.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zirvel::neuron {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Runs frames of real time until the sweep has ended (at most 14 ms of membrane time = 8.4 s).
void runSweep(NeLab& lab, double dt = 1.0 / 60)
{
    for (int i = 0; i < 2000 && lab.sweepRunning(); ++i)
        lab.advance(dt);
    ASSERT_FALSE(lab.sweepRunning());
}

// Runs frames until the pump has nothing left to restore and nothing moves.
void settle(NeLab& lab)
{
    for (int i = 0; i < 2000; ++i) {
        lab.advance(1.0 / 60);
        if (!lab.pumpCycle && !lab.ions.moving() && !lab.sweepRunning()
            && (lab.ions.restored() || !lab.pumpOn))
            return;
    }
}

NeLab labWith(double strength, bool isLong)
{
    NeLab lab;
    lab.setStrength(strength);
    lab.longStim = isLong;
    return lab;
}

double traceMax(const NeSweep& s, double from = 0)
{
    double v = -1000;
    for (auto [t, mv] : s.trace) {
        if (t >= from)
            v = std::max(v, mv);
    }
    return v;
}

TEST(NeSpikeCurve, PassesItsPointsWithMonotoneTangents)
{
    const std::vector<double> expected = {175, 187.5, 137.5, 0, -162.5, -166.6667, -80, 0, 7.5};
    ASSERT_EQ(neApTangents().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(neApTangents()[i], expected[i], 1e-3) << i;
    struct Case {
        double t, v, tol;
    } cases[] = {{-1, -55, 0},    {0, -55, 0},        {0.1, -37.81, 0.01}, {0.5, 30.94, 0.01},
                 {0.6, 35, 1e-12}, {1.15, -53.25, 0.01}, {1.45, -77.0, 1e-9}, {2.0, -75, 0},
                 {3, -75, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(neApAt(c.t), c.v, c.tol) << c.t;
    double peak = -100;
    for (double t = 0; t <= 2; t += 0.001)
        peak = std::max(peak, neApAt(t));
    EXPECT_NEAR(peak, 35, 1e-9) << "monotone between points: no overshoot above the peak";
}

TEST(NeSweep, StimuliFireAsTheThresholdAndSummationSay)
{
    struct Case {
        const char* name;
        double strength;
        bool isLong;
        int minSpikes, maxSpikes;
    } cases[] = {
        {"short +10 stays below threshold", 10, false, 0, 0},
        {"short +15 reaches it at the ramp end", 15, false, 1, 1},
        {"short +40 fires once", 40, false, 1, 1},
        {"long +15 fires once", 15, true, 1, 1},
        {"long +20 fires repeatedly", 20, true, 2, 20},
        {"long +40 fires repeatedly", 40, true, 2, 20},
    };
    for (const Case& c : cases) {
        NeLab lab = labWith(c.strength, c.isLong);
        EXPECT_EQ(lab.stimulate(), NeStimResult::started);
        runSweep(lab);
        const NeSweep& s = *lab.sweep;
        EXPECT_GE(int(s.spikes.size()), c.minSpikes) << c.name;
        EXPECT_LE(int(s.spikes.size()), c.maxSpikes) << c.name;
        if (!s.spikes.empty())
            EXPECT_NEAR(traceMax(s), kNePeak, 0.5) << c.name << ": every spike peaks at +35";
        ASSERT_EQ(lab.trials.size(), 1u) << c.name;
        EXPECT_EQ(lab.trials.back().spikes, int(s.spikes.size())) << c.name;
    }
    NeLab weak = labWith(20, true), strong = labWith(40, true);
    weak.stimulate();
    strong.stimulate();
    runSweep(weak);
    runSweep(strong);
    EXPECT_GT(strong.sweep->spikes.size(), weak.sweep->spikes.size()) << "stronger fires more often";
}

TEST(NeSweep, AWeakStimulusDiesAwayAndTheSweepEndsEarly)
{
    NeLab lab = labWith(10, false);
    lab.stimulate();
    ASSERT_EQ(lab.sweep->trace.size(), 51u);
    EXPECT_EQ(lab.sweep->trace.back(), std::make_pair(1.0, -70.0));
    runSweep(lab);
    EXPECT_NEAR(lab.sweep->maxV, -60, 1e-9);
    EXPECT_GE(lab.sweep->t, 5);
    EXPECT_LT(lab.sweep->t, 5.2);
    EXPECT_NEAR(lab.trials.back().peak, -60, 1e-9);
    const auto& trace = lab.sweep->trace;
    for (std::size_t i = 1; i < trace.size(); ++i)
        EXPECT_GE(trace[i].first - trace[i - 1].first, 0.019999999) << i;
}

TEST(NeSweep, ALongThresholdStimulusRecoversFromTheUndershootWithoutReachingIt)
{
    NeLab lab = labWith(15, true);
    lab.stimulate();
    runSweep(lab);
    const NeSweep& s = *lab.sweep;
    ASSERT_EQ(s.spikes.size(), 1u);
    const double after = s.spikes.front() + 2;
    const auto at = std::find_if(s.trace.begin(), s.trace.end(),
                                 [&](auto p) { return p.first >= after - 1e-9; });
    ASSERT_NE(at, s.trace.end());
    EXPECT_NEAR(at->second, -75, 0.5) << "no jump at the end of the spike";
    EXPECT_LT(traceMax(s, after), -55);
    EXPECT_GT(traceMax(s, after), -60);
}

TEST(NeSweep, PressesInsideTheRefractoryWindowAreIgnored)
{
    struct Case {
        double after;
        NeStimResult result;
    } cases[] = {{0.5, NeStimResult::ignored}, {1.9, NeStimResult::ignored}, {2.0, NeStimResult::added}};
    for (const Case& c : cases) {
        NeLab lab = labWith(20, false);
        lab.stimulate();
        while (lab.sweep->spikes.empty())
            lab.advance(1.0 / 60);
        lab.sweep->advance(lab.ions, *lab.sweep->lastSpike + c.after - lab.sweep->t - 0.005);
        lab.sweep->t = *lab.sweep->lastSpike + c.after;
        EXPECT_EQ(lab.stimulate(), c.result) << c.after;
        runSweep(lab);
        const bool ignored = c.result == NeStimResult::ignored;
        EXPECT_EQ(lab.trials.back().ignored, ignored ? 1 : 0) << c.after;
        EXPECT_EQ(lab.trials.back().ignoredStrong, ignored ? 1 : 0) << c.after;
    }
}

TEST(NeSweep, AnIgnoredPressAddsNothingToTheVoltage)
{
    NeLab plain = labWith(20, false), pressed = labWith(20, false);
    plain.stimulate();
    pressed.stimulate();
    for (int i = 0; i < 40; ++i) {
        plain.advance(1.0 / 60);
        pressed.advance(1.0 / 60);
        if (i == 10)
            EXPECT_EQ(pressed.stimulate(), NeStimResult::ignored);
    }
    runSweep(plain);
    runSweep(pressed);
    EXPECT_EQ(plain.sweep->trace, pressed.sweep->trace);
}

TEST(NeSweep, TheEndAtFourteenMillisecondsPutsMovingIonsInPlace)
{
    // A spike just before the end: its Na⁺ ions are still crossing at 14 ms.
    NeLab lab = labWith(20, false);
    lab.setPump(false);
    lab.stimulate();
    lab.sweep->stims.front().t = 13.3;
    lab.sweep->t = 13.3;
    runSweep(lab);
    ASSERT_EQ(lab.sweep->spikes.size(), 1u);
    EXPECT_GT(lab.sweep->spikes.front(), 13.4);
    EXPECT_GE(lab.sweep->t, kNeSweepMs - 1e-9);
    EXPECT_FALSE(lab.ions.moving());
    EXPECT_EQ(lab.ions.naIn(), 5);
    EXPECT_EQ(lab.sweep->trace.back().first, lab.sweep->t);
}

TEST(NeSweep, ABlockedSweepNeverPassesTheSodiumEquilibrium)
{
    NeLab lab = labWith(20, false);
    lab.setPump(false);
    for (int i = 0; i < 2; ++i) {
        lab.stimulate();
        runSweep(lab);
        EXPECT_EQ(lab.trials.back().spikes, 1);
    }
    EXPECT_FALSE(lab.ions.canFire());
    lab.setStrength(40);
    lab.longStim = true;
    lab.stimulate();
    for (int press = 1; press < 5; ++press) {
        for (int i = 0; i < 30; ++i)
            lab.advance(1.0 / 60);
        EXPECT_EQ(lab.stimulate(), NeStimResult::added);
    }
    runSweep(lab);
    const NeTrial& trial = lab.trials.back();
    EXPECT_TRUE(trial.blocked);
    EXPECT_EQ(trial.spikes, 0);
    EXPECT_LE(traceMax(*lab.sweep), neSodiumEquilibrium() + 1e-9);
    EXPECT_NEAR(lab.sweep->maxV, neSodiumEquilibrium(), 1e-9);
    EXPECT_EQ(neVoltText(lab.sweep->maxV), u("+61 мВ"));
}

TEST(NeSweep, FrameRatesAgreeAfterTheSameRealTime)
{
    struct Stim {
        double strength;
        bool isLong;
    } stims[] = {{15, false}, {20, false}, {20, true}, {40, true}};
    for (const Stim& s : stims) {
        std::vector<std::vector<double>> spikes;
        for (double hz : {30.0, 60.0, 144.0}) {
            NeLab lab = labWith(s.strength, s.isLong);
            lab.stimulate();
            runSweep(lab, 1 / hz);
            spikes.push_back(lab.sweep->spikes);
        }
        for (std::size_t r = 1; r < spikes.size(); ++r) {
            ASSERT_EQ(spikes[r].size(), spikes[0].size()) << s.strength;
            for (std::size_t i = 0; i < spikes[0].size(); ++i)
                EXPECT_NEAR(spikes[r][i], spikes[0][i], 0.01) << s.strength << " spike " << i;
        }
    }
}

TEST(NeLab, StrengthSnapsToFiveMillivoltSteps)
{
    struct Case {
        double in, out;
    } cases[] = {{12.4, 10}, {12.5, 15}, {2, 5}, {47, 40}, {-3, 5}, {20, 20}};
    for (const Case& c : cases) {
        NeLab lab;
        lab.setStrength(c.in);
        EXPECT_EQ(lab.strength, c.out) << c.in;
    }
    NeLab lab;
    lab.setPump(true);
    EXPECT_FALSE(lab.pumpStopped);
    lab.setPump(false);
    EXPECT_TRUE(lab.pumpStopped);
    lab.setPump(true);
    EXPECT_TRUE(lab.pumpStopped) << "kept until the task log is reset";
}

TEST(NeIons, RestAndSlots)
{
    NeIons ions;
    EXPECT_EQ(ions.count(NeIonKind::na, NeSide::outside), 12);
    EXPECT_EQ(ions.count(NeIonKind::k, NeSide::outside), 2);
    EXPECT_EQ(ions.count(NeIonKind::na, NeSide::inside), 2);
    EXPECT_EQ(ions.count(NeIonKind::k, NeSide::inside), 12);
    EXPECT_TRUE(ions.canFire());
    EXPECT_TRUE(ions.restored());
    EXPECT_FALSE(ions.moving());
    EXPECT_EQ(neSlotsOf(NeSide::outside).size(), 19u);
    EXPECT_EQ(neSlotsOf(NeSide::inside).size(), 22u);
    for (NeSide side : {NeSide::outside, NeSide::inside}) {
        for (const NeSlot& s : neSlotsOf(side)) {
            EXPECT_GE(s.x, 0.3);
            EXPECT_LE(s.x, 0.98);
        }
    }
    struct Case {
        double x;
        int base;
    } bases[] = {{0.152, 32}, {0.739, 71}, {0.348, 86}, {0.913, 40}, {0.543, 23}};
    for (const Case& c : bases)
        EXPECT_EQ(neSeedBase(c.x), c.base) << c.x;
}

TEST(NeIons, ALeavingSlotStaysTakenUntilItsIonArrives)
{
    NeIons ions;
    const int id = ions.freeIons(NeIonKind::na, NeSide::outside).front();
    const int from = ions.ion(id).slot;
    ions.start(id, kNeNaChannels[0]);
    const int to = ions.ion(id).transit->toSlot;
    EXPECT_TRUE(ions.taken(NeSide::outside).count(from));
    EXPECT_TRUE(ions.taken(NeSide::inside).count(to));
    EXPECT_NE(ions.freeSlotNear(NeSide::inside, kNeNaChannels[0]), to);
    ions.drive(id, 1);
    EXPECT_FALSE(ions.taken(NeSide::outside).count(from));
    EXPECT_EQ(ions.ion(id).side, NeSide::inside);
    EXPECT_EQ(ions.ion(id).slot, to);
}

TEST(NeIons, ASpikeTakesTwoDifferentPotassiumIons)
{
    // Only the two leftmost inside slots hold free K⁺: the one nearer the membrane's left K⁺
    // channel is also the nearest to the right one.
    NeIons ions;
    const std::vector<NeSlot>& slots = neSlotsOf(NeSide::inside);
    std::vector<int> order(slots.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return slots[a].x < slots[b].x; });
    std::vector<int> k = ions.freeIons(NeIonKind::k, NeSide::inside);
    for (std::size_t i = 0; i < k.size(); ++i) {
        NeIon& ion = ions.ion(k[i]);
        if (i < 2) {
            ion.slot = order[i];
        } else {
            ion.transit = NeTransit{NeSide::inside, ion.slot, ion.slot, 0.9, true, 0.5};
        }
    }
    const auto [na, kMovers] = ions.startSpike();
    EXPECT_EQ(na.size(), 3u);
    ASSERT_EQ(kMovers.size(), 2u);
    EXPECT_NE(kMovers[0], kMovers[1]);
}

TEST(NeLab, SpikesAndPumpStrokesMoveTheIons)
{
    NeLab lab = labWith(20, false);
    lab.setPump(false);
    lab.stimulate();
    runSweep(lab);
    EXPECT_EQ(lab.ions.naIn(), 5);
    EXPECT_EQ(lab.ions.naOut(), 9);
    EXPECT_EQ(lab.ions.kOut(), 4);
    EXPECT_TRUE(lab.ions.canFire());
    lab.stimulate();
    runSweep(lab);
    EXPECT_EQ(lab.ions.naIn(), 8);
    EXPECT_FALSE(lab.ions.canFire());
    lab.stimulate();
    runSweep(lab);
    EXPECT_TRUE(lab.trials.back().blocked);
    EXPECT_EQ(lab.trials.back().spikes, 0);
    EXPECT_EQ(lab.phase(), NePhase::blocked);
    EXPECT_EQ(neTrialText(lab.trials.back()), u("Богино · +20 мВ → импульс үүссэнгүй (Na⁺ тэнцэв)"));

    // One stroke: counted when it is 0.3 through, over after 1.6 s.
    lab.setPump(true);
    lab.advance(0.001);
    ASSERT_TRUE(lab.pumpCycle);
    EXPECT_EQ(lab.phase(), NePhase::pump);
    const int counted = lab.pumpCycles;
    lab.advance(0.3 * kNePumpSeconds - 0.011);
    EXPECT_EQ(lab.pumpCycles, counted);
    lab.advance(0.02);
    EXPECT_EQ(lab.pumpCycles, counted + 1);
    EXPECT_EQ(lab.cyclesAfterStop, 1);
    lab.advance(kNePumpSeconds * 0.7 - 0.0095);
    EXPECT_FALSE(lab.pumpCycle);
    EXPECT_EQ(lab.ions.naIn(), 5);
    EXPECT_EQ(lab.ions.kOut(), 4);
    settle(lab);
    EXPECT_TRUE(lab.ions.restored()) << "two strokes restore the resting 2 and 2";
    EXPECT_EQ(lab.pumpCycles, counted + 2);
    EXPECT_EQ(lab.phase(), NePhase::rest);
}

TEST(NeLab, ThePumpTaskHintsEachStepInOrder)
{
    NeLab lab;
    lab.setupTask(NeTask::pump);
    EXPECT_EQ(lab.check(NeTask::pump).hint, u("Эхлээд шахуургыг зогсоо."));
    lab.setPump(false);
    EXPECT_EQ(lab.check(NeTask::pump).hint, u("Шахуурга зогссон үед импульс үүсгэ: 0/2."));
    for (int n = 1; n <= 2; ++n) {
        lab.stimulate();
        runSweep(lab);
        if (n == 1)
            EXPECT_EQ(lab.check(NeTask::pump).hint, u("Шахуурга зогссон үед импульс үүсгэ: 1/2."));
    }
    EXPECT_EQ(lab.check(NeTask::pump).hint, u("Одоо шахуургыг ажиллуул."));
    lab.setPump(true);
    lab.advance(0.1);
    EXPECT_EQ(lab.check(NeTask::pump).hint, u("Шахуурга ионыг буцааж байна — хүлээгээрэй."));
    EXPECT_FALSE(lab.check(NeTask::pump).ok);
    settle(lab);
    EXPECT_TRUE(lab.check(NeTask::pump).ok);
}

TEST(NeLab, TaskChecksAndHints)
{
    // weak: set up at +10 short; hints for a long stimulus and a strong one.
    {
        NeLab lab;
        lab.setupTask(NeTask::weak);
        EXPECT_EQ(lab.strength, 10);
        EXPECT_FALSE(lab.longStim);
        EXPECT_EQ(lab.check(NeTask::weak).hint, QString());
        lab.longStim = true;
        EXPECT_EQ(lab.check(NeTask::weak).hint, u("«Богино» цочрол сонго."));
        lab.longStim = false;
        lab.setStrength(15);
        EXPECT_EQ(lab.check(NeTask::weak).hint, u("Хүч босгоос сул байх ёстой — +10 мВ болго."));
        lab.setStrength(10);
        lab.stimulate();
        runSweep(lab);
        EXPECT_TRUE(lab.check(NeTask::weak).ok);
        EXPECT_EQ(neTrialText(lab.trials.back()), u("Богино · +10 мВ → импульсгүй"));
    }
    // spike: a weak trial hints at +20; a spike meets it.
    {
        NeLab lab;
        lab.setupTask(NeTask::spike);
        lab.setStrength(10);
        lab.stimulate();
        runSweep(lab);
        EXPECT_EQ(lab.check(NeTask::spike).hint, u("Хүчдэл босгод хүрсэнгүй — хүчийг +20 мВ болго."));
        lab.setStrength(20);
        lab.stimulate();
        runSweep(lab);
        EXPECT_TRUE(lab.check(NeTask::spike).ok);
    }
    // refractory: a late second press, a single spike, then a press inside the window.
    {
        NeLab lab;
        lab.setupTask(NeTask::refractory);
        lab.setStrength(10);
        EXPECT_EQ(lab.check(NeTask::refractory).hint, u("Хүч босгод хүрэх ёстой — +20 мВ болго."));
        lab.setStrength(20);
        lab.stimulate();
        runSweep(lab);
        EXPECT_EQ(lab.check(NeTask::refractory).hint, u("Импульс гармагц шууд дахин «Цочроох» дар."));
        lab.stimulate();
        while (lab.sweep->spikes.empty())
            lab.advance(1.0 / 60);
        for (int i = 0; i < 120; ++i)
            lab.advance(1.0 / 60);  // 2 ms later: the window has closed
        EXPECT_EQ(lab.stimulate(), NeStimResult::added);
        runSweep(lab);
        EXPECT_EQ(lab.check(NeTask::refractory).hint,
                  u("Хоёр дахь цочрол хожуу ирлээ — рефрактер үе дууссан байв. Илүү хурдан дар."));
        lab.stimulate();
        while (lab.sweep->spikes.empty())
            lab.advance(1.0 / 60);
        lab.advance(1.0 / 60);
        EXPECT_EQ(lab.stimulate(), NeStimResult::ignored);
        runSweep(lab);
        EXPECT_TRUE(lab.check(NeTask::refractory).ok);
        EXPECT_EQ(neTrialText(lab.trials.back()), u("Богино · +20 мВ → 1 импульс, оргил +35 мВ; 1 цочрол хариугүй"));
    }
    // all or none: short selected, too weak, one trial, then a stronger one with more spikes.
    {
        NeLab lab;
        lab.setupTask(NeTask::allOrNone);
        EXPECT_EQ(lab.check(NeTask::allOrNone).hint, u("«Удаан, 10 мс» цочрол сонго."));
        lab.longStim = true;
        lab.setStrength(10);
        EXPECT_EQ(lab.check(NeTask::allOrNone).hint, u("Хүч босгод хүрэх ёстой."));
        lab.setStrength(20);
        lab.stimulate();
        runSweep(lab);
        EXPECT_EQ(lab.check(NeTask::allOrNone).hint, u("Одоо хүчийг өөрчлөөд дахин цочроо."));
        lab.stimulate();
        runSweep(lab);
        EXPECT_EQ(lab.check(NeTask::allOrNone).hint, u("Хүчний ялгааг ихэсгэ: +20 ба +40 мВ."));
        lab.setStrength(40);
        lab.stimulate();
        runSweep(lab);
        EXPECT_TRUE(lab.check(NeTask::allOrNone).ok);
    }
}

TEST(NeLab, SlugsOpenTheirTasks)
{
    struct Case {
        const char* slug;
        std::optional<NeTask> task;
    } cases[] = {
        {"mendel-neuron-bosgo", NeTask::weak},        {"x-refrakter", NeTask::refractory},
        {"x-davtamj", NeTask::allOrNone},             {"x-shahuurga", NeTask::pump},
        {"neuron", std::nullopt},                     {"x-bosgo-2", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(neStartForSlug(QString::fromLatin1(c.slug)), c.task) << c.slug;
}

TEST(NeLab, VoltsUseATrueMinusSign)
{
    EXPECT_EQ(neVoltText(-70), u("−70 мВ"));
    EXPECT_EQ(neVoltText(35), u("+35 мВ"));
    EXPECT_EQ(neVoltText(0.2), u("0 мВ"));
}

// A trial line names its impulses and unanswered stimuli in the form the count takes.
TEST(NeLab, TrialLinesUseTheCountForms)
{
    const struct {
        const char* language;
        int count;
        const char* line;
    } cases[] = {
        {"en", 1, "Short · +20 mV → 1 impulse, peak +35 mV; 1 stimulus without response"},
        {"en", 2, "Short · +20 mV → 2 impulses, peak +35 mV; 2 stimuli without response"},
        {"en", 5, "Short · +20 mV → 5 impulses, peak +35 mV; 5 stimuli without response"},
        {"ru", 1, "Короткий · +20 мВ → 1 импульс, пик +35 мВ; 1 стимул без ответа"},
        {"ru", 2, "Короткий · +20 мВ → 2 импульса, пик +35 мВ; 2 стимула без ответа"},
        {"ru", 5, "Короткий · +20 мВ → 5 импульсов, пик +35 мВ; 5 стимулов без ответа"},
    };
    for (const auto& c : cases) {
        test::runTask(L10n::current().load(QString::fromLatin1(c.language)));
        NeTrial trial;
        trial.strength = 20;
        trial.spikes = c.count;
        trial.peak = kNePeak;
        trial.ignored = c.count;
        EXPECT_EQ(neTrialText(trial), u(c.line)) << c.language << ' ' << c.count;
    }
    test::runTask(L10n::current().load(QStringLiteral("mn")));
}

}  // namespace
}  // namespace zirvel::neuron
