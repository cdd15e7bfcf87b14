// Outside checks of the lungs lab on the numbers it computes and the texts a learner reads,
// worked out by external/ln_checks.py in Debian's python3 with python3-numpy: Boyle's law after
// every slice of the jar and the chest, the settled balloon as a root of the equilibrium
// polynomial, the lung volumes and air per minute against a physiology textbook table written
// into the script (Guyton and Hall, Textbook of Medical Physiology, "Pulmonary Ventilation"), and
// the emphysema surface in closed form.
#include "app/features/simulators/sims/lungs/model/ln_breath.h"
#include "app/features/simulators/sims/lungs/model/ln_geom.h"
#include "app/features/simulators/sims/lungs/model/ln_smoke.h"
#include "app/features/simulators/sims/lungs/model/ln_spiro.h"
#include "app/features/simulators/sims/lungs/model/ln_tasks.h"

#include "app/core/l10n/l10n_string.h"
#include "support/outside_peer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::lungs {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

bool haveNumpy()
{
    bool ok = false;
    test_support::runPeerLines(kPython, {QStringLiteral("-c"), QStringLiteral("import numpy")}, {}, {}, &ok);
    return ok;
}

QJsonArray strings(const QStringList& list)
{
    QJsonArray out;
    for (const QString& s : list)
        out.append(s);
    return out;
}

QJsonObject peer()
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    // The jar pulled down by the action button's glide, hole closed, until it settles.
    QJsonArray jarSlices;
    LnJar jar;
    jar.onSlice = [&](const LnJar& j) {
        jarSlices.append(QJsonObject{{"balloonAir", j.balloonAir},
                                     {"jarAir", j.jarAir},
                                     {"balloonVolume", j.balloonVolume},
                                     {"balloonPressure", j.balloonPressure},
                                     {"jarPressure", j.jarPressure},
                                     {"V", j.jarVolume()}});
    };
    jar.moveSheetTo(1);
    for (int i = 0; i < 60 * 3; ++i)
        jar.advance(1.0 / 60);
    jar.onSlice = nullptr;
    jar.advance(30);
    const QJsonObject settled{
        {"balloonVolume", jar.balloonVolume}, {"jarPressure", jar.jarPressure}, {"fill", jar.fill()}};

    // The chest breathing quietly with the ribs lifted and lowered.
    QJsonArray chestSlices;
    LnChest chest;
    chest.onSlice = [&](const LnChest& c) {
        chestSlices.append(QJsonObject{{"lungAir", c.lungAir}, {"lungPressure", c.lungPressure}, {"V", c.chestVolume()}});
    };
    chest.setAuto(true);
    chest.ribs = LnRibs::external;
    for (int i = 0; i < 60 * 4; ++i)
        chest.advance(1.0 / 60);
    chest.ribs = LnRibs::internal;
    for (int i = 0; i < 60 * 4; ++i)
        chest.advance(1.0 / 60);

    // What the learner reads: the per-minute working of both scenarios and the vital capacity.
    QJsonObject minuteSteps;
    for (const auto& [scenario, name] : {std::pair{LnScenario::rest, "rest"}, std::pair{LnScenario::exercise, "exercise"}}) {
        LnSpiro spiro;
        spiro.setScenario(scenario);
        for (int i = 0; i < 60 * 12 && !spiro.minutes.contains(scenario); ++i)
            spiro.advance(1.0 / 60);
        if (spiro.minutes.contains(scenario))
            minuteSteps[QString::fromLatin1(name)] = strings(lnMinuteSteps(spiro.minutes.at(scenario)));
    }
    QJsonObject vitalSuccess;
    for (const auto& [person, name] : {std::pair{LnPerson::female, "woman"}, std::pair{LnPerson::male, "man"}}) {
        LnSpiro spiro;
        spiro.setPerson(person);
        vitalSuccess[QString::fromLatin1(name)] = lnTaskSuccess(LnTask::vitalCapacity, spiro);
    }

    QJsonObject sacs;
    for (bool emphysema : {false, true}) {
        QJsonArray radii;
        for (const LnSac& s : lnSacs(emphysema))
            radii.append(s.radius);
        sacs[emphysema ? QStringLiteral("emphysema") : QStringLiteral("healthy")] = radii;
    }

    const QJsonObject input{{"jarSlices", jarSlices},   {"chestSlices", chestSlices}, {"settled", settled},
                            {"minuteSteps", minuteSteps}, {"vitalSuccess", vitalSuccess}, {"sacs", sacs},
                            {"ratio", LnAlveoli::ratio()}};
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        kPython, {QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/simulators/sims/lungs/external/ln_checks.py")},
        QJsonDocument(input).toJson(QJsonDocument::Compact), {}, &ok);
    // A failed run leaves the object empty, which every check reports.
    if (!ok || lines.isEmpty())
        return {};
    return QJsonDocument::fromJson(lines.back().toUtf8()).object();
}

class LnOutside : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_peer = new QJsonObject(peer()); }
    static void TearDownTestSuite()
    {
        delete s_peer;
        s_peer = nullptr;
    }
    void SetUp() override
    {
        ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython) && haveNumpy(), "/usr/bin/python3 with python3-numpy");
        ASSERT_FALSE(s_peer->isEmpty()) << "external/ln_checks.py did not run to its end";
    }
    const QJsonObject& p() const { return *s_peer; }
    static QJsonObject* s_peer;
};

QJsonObject* LnOutside::s_peer = nullptr;

TEST_F(LnOutside, BoylesLawHoldsAfterEverySlice)
{
    EXPECT_LT(p()["boyleJarSpace"].toDouble(1), 1e-12) << "the space round the balloons";
    EXPECT_LT(p()["boyleBalloons"].toDouble(1), 1e-12);
    EXPECT_LT(p()["boyleLungs"].toDouble(1), 1e-12);
    EXPECT_LT(p()["jarAirDrift"].toDouble(1), 1e-12) << "a sealed jar keeps its air";
    EXPECT_LT(p()["wallBalance"].toDouble(1), 1e-9) << "the wall balances the two gases";
}

TEST_F(LnOutside, SettledBalloonIsTheRootOfTheEquilibrium)
{
    EXPECT_NEAR(p()["rootBalloon"].toDouble(), 0.40281, 1e-5);
    EXPECT_NEAR(p()["jarPressureRoot"].toDouble(), 96.24, 0.01);
    EXPECT_LT(p()["balloonMiss"].toDouble(1), 1e-6);
    EXPECT_LT(p()["jarPressureMiss"].toDouble(1), 1e-4);
    EXPECT_LT(p()["fillMiss"].toDouble(1), 1e-5);
}

TEST_F(LnOutside, LungVolumesAndAirPerMinuteAgreeWithTheTextbook)
{
    const QJsonObject book = p()["textbook"].toObject();
    for (const QString& key : book.keys())
        EXPECT_TRUE(book[key].toBool()) << key.toStdString() << " " << QJsonDocument(p()["table"].toObject()).toJson().toStdString();
    const QJsonObject woman = p()["table"].toObject()["woman"].toObject();
    const QJsonObject man = p()["table"].toObject()["man"].toObject();
    EXPECT_EQ(woman["vital"].toDouble(), 3.1);
    EXPECT_EQ(woman["residual"].toDouble(), 1.1);
    EXPECT_EQ(man["vital"].toDouble(), 4.8);
    EXPECT_EQ(man["residual"].toDouble(), 1.2);
    EXPECT_TRUE(woman["sums"].toBool() && man["sums"].toBool()) << "total − residual = vital as printed";
    const QJsonObject rest = p()["rest"].toObject();
    const QJsonObject exercise = p()["exercise"].toObject();
    EXPECT_TRUE(rest["arithmetic"].toBool());
    EXPECT_TRUE(exercise["arithmetic"].toBool());
    EXPECT_EQ(rest["minute"].toDouble(), 7.5);
    EXPECT_EQ(rest["alveolar"].toDouble(), 5.25);
    EXPECT_EQ(exercise["minute"].toDouble(), 30);
    EXPECT_EQ(exercise["alveolar"].toDouble(), 25.5);
}

TEST_F(LnOutside, EmphysemaSurfaceInClosedForm)
{
    EXPECT_DOUBLE_EQ(p()["surfaceClosed"].toDouble(), 0.6051525682142558);
    EXPECT_LT(p()["ratioMiss"].toDouble(1), 1e-15);
    EXPECT_NEAR(p()["surfaceFromSacs"].toDouble(), p()["surfaceClosed"].toDouble(), 1e-12) << "the drawn sacs";
    EXPECT_NEAR(p()["cavityAreas"].toDouble(), 5, 1e-12) << "the cavity holds five alveoli's area";
}

}  // namespace
}  // namespace zirvel::lungs
