// Outside checks of the hormones lab on the levels and times the screen prints, computed by
// external/hm_checks.py in Debian's python3 (standard library only): the loop's levels against
// the closed form of a first-order relaxation, and the textbook endocrine facts (Guyton and Hall,
// endocrine chapters; Campbell Biology, hormones chapter).
#include "app/features/simulators/sims/hormones/model/hm_texts.h"

#include "app/core/l10n/l10n_string.h"
#include "support/outside_peer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::hormones {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

QJsonArray numbers(const std::vector<double>& values)
{
    QJsonArray out;
    for (double v : values)
        out.append(v);
    return out;
}

// The series a 100-step run shows, with the releasing level stepped alongside.
QJsonObject shownRun(bool iodine, bool feedback)
{
    HmLoop loop;
    loop.iodine = iodine;
    loop.feedback = feedback;
    HmLoopRun run(loop, std::nullopt, std::nullopt);
    std::vector<double> releasing{loop.releasing};
    for (int i = 0; i < kHmLoopSteps; ++i) {
        run.advance(1);
        releasing.push_back(loop.releasing);
    }
    return {{"tsh", numbers(run.tshSeries)},
            {"t4", numbers(run.t4Series)},
            {"size", numbers(run.sizeSeries)},
            {"releasing", numbers(releasing)}};
}

QJsonObject peer()
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    static const char* organs[] = {"pituitary", "thyroid", "heart",  "lungs",
                                   "liver",     "kidney",  "muscle", "bone"};
    static const char* hormones[] = {"releasing",  "tsh",         "growth",  "thyroxine",
                                     "adrenaline", "aldosterone", "insulin", "glucagon"};
    QJsonObject targets;
    for (int h = 0; h < kHmHormones; ++h) {
        QJsonArray list;
        for (int o = 0; o < kHmOrgans; ++o) {
            if (hmResponds(HmHormone(h), HmOrgan(o)))
                list.append(QString::fromLatin1(organs[o]));
        }
        targets[QString::fromLatin1(hormones[h])] = list;
    }
    double earliest = 1e9;
    for (int e = 0; e < kHmEffects; ++e)
        earliest = std::min(earliest, hmEffectArrive(HmEffect(e)));
    const QJsonObject input{{"iodineLow", shownRun(false, true)},
                            {"feedbackCut", shownRun(true, false)},
                            {"targets", targets},
                            {"nerveText", hmTimeText(kHmNerveArrive)},
                            {"hormoneText", hmTimeText(earliest)}};
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        kPython,
        {QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/simulators/sims/hormones/external/hm_checks.py")},
        QJsonDocument(input).toJson(QJsonDocument::Compact), {}, &ok);
    EXPECT_TRUE(ok);
    return lines.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(lines.front().toUtf8()).object();
}

TEST(HmOutside, LoopLevelsFollowTheClosedFormOfTheirRelaxation)
{
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
    const QJsonObject p = peer();
    ASSERT_FALSE(p.isEmpty());
    EXPECT_LT(p["t4LowGap"].toDouble(1), 1e-12) << "thyroxine under low iodine: 0.35 + 0.65·0.9ⁿ";
    EXPECT_LT(p["releasingCutGap"].toDouble(1), 1e-12) << "releasing, feedback cut: 2.5 − 1.5·0.8ⁿ";
    EXPECT_LT(p["sizeLowGap"].toDouble(1), 1e-12);
    EXPECT_LT(p["sizeCutGap"].toDouble(1), 1e-12);
    EXPECT_NEAR(p["t4HalfLifeSteps"].toDouble(), 6.58, 0.005);
    EXPECT_NEAR(p["t4HalfLifeSeconds"].toDouble(), 0.33, 0.005);
    EXPECT_NEAR(p["releasingHalfLifeSteps"].toDouble(), 3.11, 0.005);
    EXPECT_NEAR(p["sizeHalfLifeSteps"].toDouble(), 45.9, 0.05);
    EXPECT_NEAR(p["t4After100"].toDouble(), 0.35002, 0.000005);
}

TEST(HmOutside, TheLabAgreesWithTheTextbookEndocrineFacts)
{
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
    const QJsonObject p = peer();
    ASSERT_FALSE(p.isEmpty());
    EXPECT_TRUE(p["targetsDiffer"].toArray().isEmpty())
        << QJsonDocument(p["targetsDiffer"].toArray()).toJson().toStdString();
    EXPECT_EQ(p["iodineLow"].toArray(), (QJsonArray{"up", "down", true}))
        << "iodine deficiency: TSH up, thyroxine down, goitre";
    EXPECT_EQ(p["feedbackCut"].toArray(), (QJsonArray{"up", "up"})) << "lost feedback";
    EXPECT_TRUE(p["nerveMilliseconds"].toBool()) << p["nerveSeconds"].toDouble();
    EXPECT_TRUE(p["hormoneSeconds"].toBool()) << p["hormoneSecondsValue"].toDouble();
}

}  // namespace
}  // namespace zirvel::hormones
