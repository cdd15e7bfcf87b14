// Outside checks of the nerve reflex lab on the speeds and seconds the screen prints, the arcs it
// draws and the synapse it steps through, computed by external/nr_checks.py in Debian's python3
// (standard library only) against textbook values written into it (Purves et al., Neuroscience,
// 6th ed.; Guyton and Hall, the nerve, synapse and cord-reflex chapters).
#include "app/features/simulators/sims/nerve_reflex/model/nr_model.h"
#include "app/features/simulators/sims/nerve_reflex/model/nr_panel.h"
#include "app/features/simulators/sims/nerve_reflex/model/nr_texts.h"

#include "app/core/l10n/l10n_string.h"
#include "support/outside_peer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::nerve_reflex {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

const char* stepKey(NrSynStep step)
{
    static const char* keys[] = {"arrive", "calcium", "release", "diffuse", "bind", "newImpulse", "clear"};
    return keys[int(step)];
}

QJsonObject peer()
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    QJsonArray axons;
    for (bool thick : {true, false}) {
        for (bool myelin : {true, false}) {
            const NrAxon a{thick, myelin};
            axons.append(QJsonObject{{"thick", thick},
                                     {"myelin", myelin},
                                     {"speed", nrSpeed(a)},
                                     {"arrival", nrArrival(a)},
                                     {"printed", nrSec(nrArrival(a))},
                                     {"chip", nrArrivalChip(a)}});
        }
    }
    QJsonObject arcs;
    for (NrStimulus stim : {NrStimulus::knee, NrStimulus::hot, NrStimulus::light}) {
        QJsonArray parts;
        for (NrPart p : nrArcParts(stim))
            parts.append(QString::fromLatin1(nrPartKey(p)));
        arcs[QString::fromLatin1(nrStimulusKey(stim))] =
            QJsonObject{{"parts", parts}, {"relayName", nrPartName(stim, NrPart::relay)}};
    }
    // The steps as a learner who always taps the next allowed one goes through them.
    QJsonArray steps;
    NrSynapse clean;
    while (const std::optional<NrSynStep> next = clean.next()) {
        clean.tryStep(*next);
        steps.append(QString::fromLatin1(stepKey(*next)));
    }
    QJsonObject blockedAt;
    const std::pair<NrSubstance, const char*> substances[] = {
        {NrSubstance::curare, "curare"}, {NrSubstance::organophosphate, "organophosphate"}, {NrSubstance::caBlock, "caBlock"}};
    for (const auto& [substance, name] : substances) {
        NrSynapse syn;
        syn.setSubstance(substance);
        for (int i = 0; i < kNrSynSteps; ++i)
            syn.tryStep(NrSynStep(i));
        blockedAt[QString::fromLatin1(name)] =
            syn.blockedAt ? QString::fromLatin1(stepKey(*syn.blockedAt)) : QStringLiteral("none");
    }
    // The slow-down chip of every pair of lanes, and the voltage curve of each strength.
    QJsonArray slowDown;
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            NrRace race;
            race.axons = {NrAxon{a < 2, a % 2 == 0}, NrAxon{b < 2, b % 2 == 0}};
            slowDown.append(QJsonObject{{"speeds", QJsonArray{nrSpeed(race.axons[0]), nrSpeed(race.axons[1])}},
                                        {"printed", nrSlowDownText(race)}});
        }
    }
    QJsonObject curves;
    const std::pair<NrStrength, const char*> strengths[] = {
        {NrStrength::weak, "weak"}, {NrStrength::threshold, "threshold"}, {NrStrength::strong, "strong"}};
    for (const auto& [strength, name] : strengths) {
        QJsonArray points;
        for (const QPointF& p : nrMembraneCurve(strength))
            points.append(QJsonArray{p.x(), p.y()});
        curves[QString::fromLatin1(name)] = points;
    }
    const QJsonObject input{{"axons", axons},         {"arcs", arcs},     {"steps", steps},
                            {"blockedAt", blockedAt}, {"slowDown", slowDown}, {"curves", curves}};
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        kPython,
        {QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/simulators/sims/nerve_reflex/external/nr_checks.py")},
        QJsonDocument(input).toJson(QJsonDocument::Compact), {}, &ok);
    EXPECT_TRUE(ok);
    return lines.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(lines.front().toUtf8()).object();
}

TEST(NrOutside, AxonSpeedsAndPrintedArrivalsAgreeWithTheTextbookFibres)
{
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
    const QJsonObject p = peer();
    ASSERT_FALSE(p.isEmpty());
    EXPECT_LT(p["arrivalGap"].toDouble(1), 1e-15) << "arrival = 1 m / speed";
    EXPECT_TRUE(p["printedArrivals"].toBool()) << QJsonDocument(p["printedSeconds"].toArray()).toJson().toStdString();
    EXPECT_EQ(p["printedSeconds"].toArray(), (QJsonArray{0.01, 0.33, 0.033, 1.0}));
    EXPECT_TRUE(p["myelinFaster"].toBool()) << "myelinated beats bare at equal thickness";
    EXPECT_TRUE(p["thickFaster"].toBool()) << "thick beats thin at equal sheath";
    EXPECT_EQ(p["inTextbookRanges"].toObject(),
              (QJsonObject{{"thick-myelin", true}, {"thin-myelin", true}, {"thin-bare", true}}));
}

TEST(NrOutside, RaceChipsPrintTheMetreOverTheSpeedAndTheSlowDownOfTheSlowerLane)
{
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
    const QJsonObject p = peer();
    ASSERT_FALSE(p.isEmpty());
    EXPECT_EQ(p["chipSeconds"].toArray(), (QJsonArray{0.01, 0.33, 0.033, 1.0}));
    EXPECT_TRUE(p["chipsInTextbookTimes"].toBool()) << "1 m over the textbook speeds of each fibre class";
    EXPECT_TRUE(p["slowDownWrong"].toArray().isEmpty())
        << QJsonDocument(p["slowDownWrong"].toArray()).toJson().toStdString();
    EXPECT_EQ(p["slowDownFactors"].toArray(), (QJsonArray{4, 12, 120, 400}));
}

TEST(NrOutside, TheVoltageCurveRestsFiresAndPeaksAsAMembraneDoes)
{
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
    const QJsonObject p = peer();
    ASSERT_FALSE(p.isEmpty());
    EXPECT_TRUE(p["curveFaults"].toArray().isEmpty())
        << QJsonDocument(p["curveFaults"].toArray()).toJson().toStdString();
    EXPECT_EQ(p["spikes"].toObject(), (QJsonObject{{"weak", 0}, {"threshold", 1}, {"strong", 2}}));
}

TEST(NrOutside, ArcsAndSynapseFollowTheTextbookPhysiology)
{
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
    const QJsonObject p = peer();
    ASSERT_FALSE(p.isEmpty());
    EXPECT_TRUE(p["kneeMonosynaptic"].toBool()) << "the knee jerk: 2 neurons, no relay";
    EXPECT_TRUE(p["withdrawalSpinalRelay"].toBool()) << "withdrawal passes a spinal relay neuron";
    EXPECT_TRUE(p["pupilBrainstem"].toBool()) << "the pupil reflex turns in the brain stem";
    EXPECT_TRUE(p["transmissionOrder"].toBool()) << "arrive, Ca²⁺, release, diffuse, bind, new impulse, clear";
    EXPECT_TRUE(p["blocksDiffer"].toObject().isEmpty())
        << QJsonDocument(p["blocksDiffer"].toObject()).toJson().toStdString();
}

}  // namespace
}  // namespace zirvel::nerve_reflex
