// Outside checks of the skeleton and muscle lab, worked out by external/sm_checks.py in Debian's
// python3 (standard library only): the forearm as a third-class lever, effort × effort arm = load
// × load arm, over every book, insertion and distance the screen offers, against the force and
// the lines a learner reads; the palm's travel per centimetre of shortening; both muscle lengths
// recomputed from the arm's geometry; and the joint ranges against the published normal ranges
// (American Academy of Orthopaedic Surgeons, "Joint Motion: Method of Measuring and Recording").
#include "app/features/simulators/sims/skeleton_muscle/model/sm_arm.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_joint.h"

#include "app/core/l10n/l10n_string.h"
#include "support/outside_peer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::sm {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

QJsonObject peer()
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    QJsonArray lever;
    for (int kg : {1, 2}) {
        for (int cm : {4, 5}) {
            for (int load = 5; load <= 30; load += 5) {
                SmLever l;
                l.massKg = kg;
                l.insertionCm = cm;
                l.setLoadCm(load);
                QJsonArray lines;
                for (const QString& line : smLeverLines(l))
                    lines.append(line);
                lever.append(QJsonObject{{"massKg", kg},
                                         {"insertionCm", cm},
                                         {"loadCm", l.loadCm},
                                         {"force", l.force()},
                                         {"lines", lines},
                                         {"hint", smLeverHint(l)}});
            }
        }
    }
    QJsonArray muscles;
    for (int angle = 0; angle <= 145; angle += 5) {
        const SmArmGeom g = smArmGeom(angle);
        muscles.append(QJsonObject{{"angle", angle}, {"biceps", g.bicepsLength()}, {"triceps", g.tricepsLength()}});
    }
    const QJsonObject ranges{{"hingeFlexMax", smJointTraits(SmJoint::hinge).flex.max},
                             {"ellipsoidFlexMax", smJointTraits(SmJoint::ellipsoid).flex.max},
                             {"ellipsoidFlexMin", smJointTraits(SmJoint::ellipsoid).flex.min},
                             {"ballFlexMax", smJointTraits(SmJoint::ball).flex.max},
                             {"ballFlexMin", smJointTraits(SmJoint::ball).flex.min}};
    const QJsonObject input{{"lever", lever}, {"muscles", muscles}, {"ranges", ranges}};
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        kPython,
        {QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/simulators/sims/skeleton_muscle/external/sm_checks.py")},
        QJsonDocument(input).toJson(QJsonDocument::Compact), {}, &ok);
    // A failed run leaves the object empty, which every check reports.
    if (!ok || lines.isEmpty())
        return {};
    return QJsonDocument::fromJson(lines.back().toUtf8()).object();
}

class SmOutside : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_peer = new QJsonObject(peer()); }
    static void TearDownTestSuite()
    {
        delete s_peer;
        s_peer = nullptr;
    }
    void SetUp() override
    {
        ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
        ASSERT_FALSE(s_peer->isEmpty()) << "external/sm_checks.py did not run to its end";
    }
    const QJsonObject& p() const { return *s_peer; }
    static QJsonObject* s_peer;
};

QJsonObject* SmOutside::s_peer = nullptr;

TEST_F(SmOutside, TheForearmBalancesItsMomentsAsTheLinesShow)
{
    EXPECT_EQ(p()["leverCases"].toInt(), 24);
    const QJsonArray problems = p()["leverProblems"].toArray();
    for (const QJsonValue& v : problems)
        ADD_FAILURE() << v.toString().toStdString();
    EXPECT_TRUE(p().contains("leverProblems"));
}

TEST_F(SmOutside, TheMuscleLengthsFollowFromTheArmsGeometry)
{
    EXPECT_LT(p()["muscleMiss"].toDouble(1), 1e-12);
    EXPECT_TRUE(p()["musclesMonotonic"].toBool()) << "the biceps shortens and the triceps lengthens as the arm bends";
}

// The lab keeps the school book's rounder ranges; the differences from the clinical normal
// ranges are listed here so that a change of either shows.
TEST_F(SmOutside, TheJointRangesStandBesideThePublishedNormalRanges)
{
    const QJsonObject r = p()["ranges"].toObject();
    struct Row {
        const char* key;
        double lab, aaos;
    };
    const Row rows[] = {{"elbowFlexion", 145, 150},
                        {"wristFlexion", 80, 80},
                        {"wristExtension", 70, 70},
                        {"shoulderFlexion", 170, 180},
                        {"shoulderExtension", 50, 60}};
    for (const Row& row : rows) {
        const QJsonObject o = r[QLatin1String(row.key)].toObject();
        EXPECT_EQ(o["lab"].toDouble(), row.lab) << row.key;
        EXPECT_EQ(o["aaos"].toDouble(), row.aaos) << row.key;
        EXPECT_EQ(o["difference"].toDouble(), row.lab - row.aaos) << row.key;
    }
}

}  // namespace
}  // namespace zirvel::sm
