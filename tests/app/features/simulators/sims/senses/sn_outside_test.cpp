// Outside checks of the senses lab on the figures its screen prints: the reduced eye's optics
// recomputed by external/sn_checks.py in Debian's python3 (standard library only) with the
// thin-lens equation and with ray-transfer matrices, and the lab's near point, far point, skin
// thresholds, hearing limits, pupil sizes and cochlea places against textbook values written into
// that script with their sources.
#include "app/features/simulators/sims/senses/model/sn_eye.h"
#include "app/features/simulators/sims/senses/model/sn_lab.h"
#include "app/features/simulators/sims/senses/model/sn_texts.h"

#include "app/core/l10n/l10n_string.h"
#include "support/outside_peer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::senses {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

const char* glassesKey(SnGlasses g)
{
    static const char* keys[] = {"none", "diverging", "converging"};
    return keys[int(g)];
}

// The threshold as a learner finds it: spacings tried downwards from 20 mm until one point is
// felt, as the lab then prints it.
QString foundByLearner(SnSkin part)
{
    SnSkinLog log;
    for (int mm = kSnSkinToolMost; mm >= 1; --mm) {
        if (!log.touch(part, mm))
            break;
    }
    return log.foundText(part);
}

// The highest slider stop the listener hears, as printed.
QString highestHeard(SnListener who)
{
    double best = 0;
    for (double hz : kSnHzSteps) {
        if (snHears(who, hz).value_or(false))
            best = hz;
    }
    return snHz(best);
}

QJsonObject peer()
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    QJsonArray eyes;
    for (double d : kSnDistances) {
        for (SnEyeball ball : {SnEyeball::normal, SnEyeball::long_, SnEyeball::short_}) {
            for (SnGlasses g : {SnGlasses::none, SnGlasses::diverging, SnGlasses::converging}) {
                for (double acc : {0.0, 2.5, 4.0, 7.75, 10.0}) {
                    const SnEye e{d, acc, ball, g};
                    eyes.append(QJsonObject{{"distance", d},
                                            {"acc", acc},
                                            {"glasses", QString::fromLatin1(glassesKey(g))},
                                            {"retinaLen", e.retinaLen()},
                                            {"imageDist", e.imageDist()},
                                            {"defocus", e.defocus()},
                                            {"neededAcc", e.neededAcc()}});
                }
            }
        }
    }
    const SnEye longEye{5, 0, SnEyeball::long_, SnGlasses::none};
    // The nearest stop at which the normal eye still focuses, as the slider prints it.
    double nearest = kSnDistances.back();
    for (double d : kSnDistances) {
        if (!SnEye{d}.cannotFocus()) {
            nearest = d;
            break;
        }
    }
    const QJsonObject magnitudes{
        {"nearPoint", snDistanceText(nearest)},
        {"nearPointNeed", SnEye{nearest}.neededAcc()},
        {"distantImage", SnEye{10}.imageDist()},
        // What the long eye overshoots by for a distant object: its far point is 1 / this.
        {"longEyeExcess", longEye.defocus() - longEye.vergenceAtEye()},
        {"longCannotAt30cm", longEye.withDistance(0.3).cannotFocus()},
        {"longCannotAt25cm", longEye.withDistance(0.25).cannotFocus()},
    };
    QJsonObject skin;
    const std::pair<SnSkin, const char*> parts[] = {{SnSkin::fingertip, "fingertip"}, {SnSkin::lip, "lip"},
                                                    {SnSkin::palm, "palm"},           {SnSkin::cheek, "cheek"},
                                                    {SnSkin::forehead, "forehead"},   {SnSkin::back, "back"}};
    for (const auto& [part, key] : parts)
        skin[QString::fromLatin1(key)] = foundByLearner(part);
    const QJsonObject hearing{{"human", highestHeard(SnListener::human)},
                              {"dog", highestHeard(SnListener::dog)},
                              {"bat", highestHeard(SnListener::bat)}};
    const QJsonArray pupil{snMm(snPupilFor(0)), snMm(snPupilFor(0.5)), snMm(snPupilFor(1))};
    QJsonArray cochlea;
    for (double hz : {20.0, 250.0, 1000.0, 4000.0, 16000.0, 20000.0})
        cochlea.append(QJsonObject{{"hz", hz}, {"place", *snCochleaPlace(hz)}, {"text", snCochleaText(hz)}});
    // The ear picture marks a place p at snCochleaKit(1 - p): the outer turn is the base.
    const QPointF highMark = snCochleaKit(1 - *snCochleaPlace(20000));
    const bool outerTurn = std::hypot(highMark.x() - 90, highMark.y() - 24) > 15;
    const QJsonObject input{{"eyes", eyes},
                            {"magnitudes", magnitudes},
                            {"skin", skin},
                            {"hearing", hearing},
                            {"pupil", pupil},
                            {"cochlea", cochlea},
                            {"baseText", snCochleaText(20000)},
                            {"apexText", snCochleaText(20)},
                            {"baseMarkedOnOuterTurn", outerTurn}};
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        kPython, {QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/simulators/sims/senses/external/sn_checks.py")},
        QJsonDocument(input).toJson(QJsonDocument::Compact), {}, &ok);
    EXPECT_TRUE(ok);
    return lines.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(lines.front().toUtf8()).object();
}

TEST(SnOutside, EyeOpticsAgreeWithTheThinLensEquationAndRayMatrices)
{
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
    const QJsonObject p = peer();
    ASSERT_FALSE(p.isEmpty());
    EXPECT_EQ(p["eyesChecked"].toInt(), 15 * 3 * 3 * 5);
    const QJsonObject worst = p["worstGap"].toObject();
    for (const char* key : {"imageDist", "defocus", "neededAcc"})
        EXPECT_LT(worst[QLatin1String(key)].toDouble(1), 1e-9)
            << key << " " << QJsonDocument(p["worstCase"].toObject()).toJson().toStdString();
}

TEST(SnOutside, ShownMagnitudesMatchTheTextbookEye)
{
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
    const QJsonObject p = peer();
    ASSERT_FALSE(p.isEmpty());
    EXPECT_TRUE(p["nearPointYoungEye"].toBool()) << "10 cm at 10 D, a young eye's 7-10 cm";
    EXPECT_TRUE(p["imageAbout17mm"].toBool());
    // The long eyeball overshoots by 3.7037 D, so its far point lies at 1 / 3.7037 = 0.27 m.
    EXPECT_NEAR(p["longEyeFarPoint"].toDouble(), 0.270, 0.001);
    EXPECT_TRUE(p["longEyeFocusAroundFarPoint"].toBool()) << "0.3 m out of reach, 0.25 m within";
    EXPECT_TRUE(p["pupilInRange"].toBool()) << QJsonDocument(p["pupilShown"].toArray()).toJson().toStdString();
}

TEST(SnOutside, SkinHearingAndCochleaMatchThePhysiologyTables)
{
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
    const QJsonObject p = peer();
    ASSERT_FALSE(p.isEmpty());
    // The cheek's 12 mm comes from the classical compass table; Weinstein's adults average about
    // 7 mm. The lab keeps the school value; it is the one difference allowed.
    EXPECT_EQ(p["skinDiffers"].toObject().keys(), QStringList{QStringLiteral("cheek")})
        << QJsonDocument(p["skinDiffers"].toObject()).toJson().toStdString();
    EXPECT_TRUE(p["skinOrder"].toBool()) << "fingertip < lip < palm < forehead";
    EXPECT_TRUE(p["backBeyondTool"].toBool()) << "the back reads > 20 mm";
    EXPECT_EQ(p["hearingInRanges"].toObject(), (QJsonObject{{"human", true}, {"dog", true}, {"bat", true}}))
        << QJsonDocument(p["hearingShown"].toObject()).toJson().toStdString();
    EXPECT_TRUE(p["hearingOrder"].toBool());
    EXPECT_TRUE(p["highAtBase"].toBool()) << "high pitches at the base, low at the apex";
}

}  // namespace
}  // namespace zirvel::senses
