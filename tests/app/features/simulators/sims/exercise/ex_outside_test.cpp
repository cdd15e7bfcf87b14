// The exercise figures a learner reads (bpm, litres a minute, seconds to recover, ATP) against an
// independent working of the same physiology (external/ex_peer.py, Debian's python3) and against
// textbook values:
// - Guyton and Hall, Textbook of Medical Physiology, 14th ed. (2021), sports physiology chapter:
//   resting cardiac output about 5 L/min, reached by a trained athlete with a slow rate and a
//   large stroke volume (about 50 x 100 ml) and by an untrained person with a faster rate and a
//   smaller one (about 70 x 70 ml); the trained heart recovers sooner after the same work; aerobic
//   breakdown of one glucose gives far more ATP (30-32) than anaerobic breakdown (2, with lactic
//   acid).
// - Cole et al., N Engl J Med 341:1351 (1999): after exercise the heart rate falls fastest in the
//   first minute; a fall of 12 bpm or less in that minute is the published warning sign.
#include "app/features/simulators/sims/exercise/model/ex_lab.h"
#include "app/features/simulators/sims/exercise/model/ex_run.h"

#include "support/outside_peer.h"

#include "zirvel_source_dir.h"
#include <QFile>
#include <QMap>
#include <QProcess>
#include <gtest/gtest.h>

#include <vector>

namespace zirvel::exercise {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

// The peer's lines as "kind person activity seconds" → numbers.
QMap<QString, std::vector<double>> peerFigures()
{
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        kPython,
        {QStringLiteral(ZIRVEL_SOURCE_DIR
                        "/tests/app/features/simulators/sims/exercise/external/ex_peer.py")},
        {}, {}, &ok);
    EXPECT_TRUE(ok);
    QMap<QString, std::vector<double>> figures;
    for (const QString& line : lines) {
        QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
        const int head = parts.value(0) == QLatin1String("friend") ? 2 : 4;
        if (parts.size() <= head)
            continue;
        const QString name = QStringList(parts.mid(0, head)).join(u' ');
        for (const QString& word : parts.mid(head))
            figures[name].push_back(word.toDouble());
    }
    return figures;
}

struct RunCase {
    const char* person;
    const char* activity;
    ExPerson who;
    ExActivity what;
    int seconds;
};

const RunCase kRuns[] = {
    {"trained", "walk", ExPerson::trained, ExActivity::walk, 180},
    {"trained", "jog", ExPerson::trained, ExActivity::jog, 180},
    {"trained", "fast", ExPerson::trained, ExActivity::fast, 180},
    {"trained", "sprint", ExPerson::trained, ExActivity::sprint, 30},
    {"trained", "fast", ExPerson::trained, ExActivity::fast, 240},
    {"untrained", "walk", ExPerson::untrained, ExActivity::walk, 180},
    {"untrained", "jog", ExPerson::untrained, ExActivity::jog, 180},
    {"untrained", "fast", ExPerson::untrained, ExActivity::fast, 180},
    {"untrained", "sprint", ExPerson::untrained, ExActivity::sprint, 30},
    {"untrained", "fast", ExPerson::untrained, ExActivity::fast, 240},
};

struct Recovery {
    ExRun run;
    std::vector<double> minuteHr;  // heart rate at the stop and each whole minute until done
};

Recovery recover(const RunCase& c)
{
    Recovery r{ExRun(c.what, c.seconds, c.who), {}};
    r.run.start();
    while (r.run.phase == ExPhase::exercise)
        r.run.step();
    r.minuteHr.push_back(r.run.hr);
    ExRun watch = r.run;
    while (r.minuteHr.size() < 9) {
        watch.step();
        if (watch.phase == ExPhase::done)
            break;
        if (static_cast<int>(watch.time - *watch.stopAt) % 60 == 0)
            r.minuteHr.push_back(watch.hr);
    }
    while (r.run.phase != ExPhase::done)
        r.run.step();
    return r;
}

QString key(const char* kind, const RunCase& c)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(QLatin1String(kind), QLatin1String(c.person), QLatin1String(c.activity))
        .arg(c.seconds);
}

TEST(ExOutsideTest, RunsAgreeWithTheIndependentWorking)
{
    ZIRVEL_REQUIRE_PEER(QFile::exists(kPython), "/usr/bin/python3");
    const QMap<QString, std::vector<double>> peer = peerFigures();
    for (const RunCase& c : kRuns) {
        SCOPED_TRACE(key("run", c).toStdString());
        const Recovery r = recover(c);
        const std::vector<double> p = peer.value(key("run", c));
        ASSERT_EQ(p.size(), 5u);
        const ExRun& run = r.run;
        ExRun atStop(c.what, c.seconds, c.who);
        atStop.start();
        while (atStop.phase == ExPhase::exercise)
            atStop.step();
        EXPECT_NEAR(atStop.lacticPct(), p[0], 1e-6);
        // The shown, rounded rates are what a learner reads.
        EXPECT_EQ(exRound(*run.hrAfter2), exRound(p[1]));
        EXPECT_EQ(exRound(*run.brAfter2), exRound(p[2]));
        EXPECT_NEAR(*run.hrAfter2, p[1], 1e-6);
        EXPECT_EQ(*run.recoveredAt - *run.stopAt, p[3]);
        EXPECT_EQ(run.time - *run.stopAt, p[4]);
        const std::vector<double> minutes = peer.value(key("hr", c));
        // The run ends once recovered; the peer watches on to minute 8.
        ASSERT_GE(r.minuteHr.size(), 4u);
        ASSERT_LE(r.minuteHr.size(), minutes.size());
        for (size_t k = 0; k < r.minuteHr.size(); ++k)
            EXPECT_NEAR(r.minuteHr[k], minutes[k], 1e-6) << "minute " << k;
    }
}

TEST(ExOutsideTest, HeartRateFallsFastestInTheFirstMinuteAndTheTrainedRecoverSooner)
{
    for (const RunCase& c : kRuns) {
        SCOPED_TRACE(key("run", c).toStdString());
        const Recovery r = recover(c);
        for (size_t k = 1; k < r.minuteHr.size(); ++k) {
            EXPECT_LT(r.minuteHr[k], r.minuteHr[k - 1]);
            if (k >= 2)
                EXPECT_GT(r.minuteHr[0] - r.minuteHr[1], r.minuteHr[k - 1] - r.minuteHr[k]);
        }
        // Cole et al.: after hard running a healthy heart drops more than 12 bpm in a minute.
        if (c.what == ExActivity::fast)
            EXPECT_GT(exRound(r.minuteHr[0]) - exRound(r.minuteHr[1]), 12);
    }
    // Same activity, the trained first (Guyton and Hall): 199 < 230, 258 < 297, 289 < 459,
    // 341 < 439 s.
    for (int i = 0; i < 4; ++i) {
        const Recovery trained = recover(kRuns[i]);
        const Recovery untrained = recover(kRuns[i + 5]);
        EXPECT_LT(*trained.run.recoveredAt - *trained.run.stopAt,
                  *untrained.run.recoveredAt - *untrained.run.stopAt)
            << kRuns[i].activity;
    }
}

TEST(ExOutsideTest, FriendsCountsShowTheFirstMinutesDrop)
{
    ZIRVEL_REQUIRE_PEER(QFile::exists(kPython), "/usr/bin/python3");
    const QMap<QString, std::vector<double>> peer = peerFigures();
    struct Case {
        const char* name;
        ExPerson person;
        int dropBpm;
    } const cases[] = {{"trained", ExPerson::trained, 48}, {"untrained", ExPerson::untrained, 28}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExPulseLab lab(c.person);
        lab.autoCount();
        lab.doRun();
        std::vector<double> counts;
        for (int k = 0; k < 9; ++k) {
            lab.autoCount();
            counts.push_back(lab.afterCounts.at(k).counted);
        }
        EXPECT_EQ(counts, peer.value(QStringLiteral("friend %1").arg(QLatin1String(c.name))));
        EXPECT_EQ((counts[0] - counts[1]) * 4, c.dropBpm);
        EXPECT_GT((counts[0] - counts[1]) * 4, 12);
    }
}

TEST(ExOutsideTest, RestingOutputIsAboutFiveLitresForBoth)
{
    // 50 x 100 ml and 70 x 70 ml (Guyton and Hall: about 5 L/min at rest).
    EXPECT_NEAR(exCardiacOutput(ExPerson::trained, 50), 5.0, 1e-12);
    EXPECT_NEAR(exCardiacOutput(ExPerson::untrained, 70), 4.9, 1e-12);
    for (const ExPerson person : {ExPerson::trained, ExPerson::untrained}) {
        const double litres = exCardiacOutput(person, exProfile(person).restHr);
        EXPECT_GE(litres, 4.5);
        EXPECT_LE(litres, 5.5);
    }
}

TEST(ExOutsideTest, AerobicGlucoseGivesSixteenTimesTheAnaerobicAtp)
{
    // Textbook 30-32 ATP aerobically against 2 ATP and 2 lactic acid without oxygen.
    ExCell aerobic;
    aerobic.breakGlucose();
    EXPECT_GE(aerobic.atp, 30);
    EXPECT_LE(aerobic.atp, 32);
    EXPECT_EQ(aerobic.lactic, 0);
    ExCell anaerobic;
    anaerobic.o2 = 0;
    anaerobic.breakGlucose();
    EXPECT_EQ(anaerobic.atp, 2);
    EXPECT_EQ(anaerobic.lactic, 2);
}

}  // namespace
}  // namespace zirvel::exercise
