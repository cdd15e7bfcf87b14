// Outside checks of the neuron lab on the millivolts and milliseconds the screen prints: the
// Nernst and Goldman–Hodgkin–Katz potentials from textbook concentrations (Purves et al.,
// Neuroscience, 6th ed., table 2.1: K⁺ 140/5, Na⁺ 15/145, Cl⁻ 10/110 mM inside/outside, 37 °C) and
// the spike curve by the published Fritsch–Carlson steps, both computed by
// external/ne_membrane.py in Debian's python3 (standard library only).
#include "app/features/simulators/sims/neuron/model/ne_lab.h"

#include "support/outside_peer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::neuron {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

QJsonObject peer()
{
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        kPython,
        {QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/simulators/sims/neuron/external/ne_membrane.py")},
        {}, {}, &ok);
    EXPECT_TRUE(ok);
    return lines.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(lines.front().toUtf8()).object();
}

// Every voltage a sweep shows, over the stimuli a learner can give, a blocked sweep included.
std::vector<double> shownVoltages()
{
    std::vector<double> out;
    const auto run = [&](NeLab& lab, int presses) {
        lab.stimulate();
        for (int i = 0; i < 2000 && lab.sweepRunning(); ++i) {
            lab.advance(1.0 / 60);
            if (i % 20 == 0 && i / 20 < presses - 1)
                lab.stimulate();
        }
        for (auto [t, v] : lab.sweep->trace)
            out.push_back(v);
        out.push_back(lab.sweep->peak());
    };
    for (bool isLong : {false, true}) {
        for (double mV = 5; mV <= 40; mV += 5) {
            NeLab lab;
            lab.setStrength(mV);
            lab.longStim = isLong;
            run(lab, 4);
        }
    }
    NeLab blocked;
    blocked.setPump(false);
    run(blocked, 1);
    run(blocked, 1);
    blocked.setStrength(40);
    blocked.longStim = true;
    run(blocked, 5);
    EXPECT_TRUE(blocked.trials.back().blocked);
    return out;
}

TEST(NeOutside, ShownVoltagesLieBetweenTheEquilibriumPotentials)
{
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
    const QJsonObject p = peer();
    const double eK = p["eK"].toDouble();
    const double eNa = p["eNa"].toDouble();
    EXPECT_NEAR(eK, -89, 1);
    EXPECT_NEAR(eNa, 61, 1);
    EXPECT_NEAR(eNa, neSodiumEquilibrium(), 0.01);
    EXPECT_NEAR(p["ghk"].toDouble(), kNeRest, 5) << "the resting potential the screen shows";
    double low = 1e9, high = -1e9;
    for (double v : shownVoltages()) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GT(low, eK);
    EXPECT_LE(high, eNa + 1e-9);
    EXPECT_NEAR(low, -78, 0.05) << "the undershoot";
    EXPECT_EQ(neVoltText(neApAt(0.6)), QString::fromUtf8("+35 мВ"));
    EXPECT_GE(kNePeak, 30);
    EXPECT_LE(kNePeak, 40);
    EXPECT_GE(kNeRefractoryMs, 1);
    EXPECT_LE(kNeRefractoryMs, 2);
}

TEST(NeOutside, TheSpikeCurveFollowsThePublishedMonotoneCubic)
{
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
    const QJsonObject p = peer();
    const QJsonArray m = p["tangents"].toArray();
    ASSERT_EQ(m.size(), int(neApTangents().size()));
    for (int i = 0; i < m.size(); ++i)
        EXPECT_NEAR(neApTangents()[std::size_t(i)], m[i].toDouble(), 1e-9) << i;
    const QJsonArray curve = p["curve"].toArray();
    ASSERT_GT(curve.size(), 100);
    for (const QJsonValue& point : curve) {
        const double t = point.toArray()[0].toDouble();
        EXPECT_NEAR(neApAt(t), point.toArray()[1].toDouble(), 1e-9) << t;
    }
}

}  // namespace
}  // namespace zirvel::neuron
