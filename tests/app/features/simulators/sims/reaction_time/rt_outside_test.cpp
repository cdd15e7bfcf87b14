// Outside checks of the reaction-time lab on the times it gives a fall, the medians, kept means,
// ranges and verdicts of its analysis and the lengths of its signal routes, computed by
// external/rt_checks.py in Debian's python3 (standard library, `statistics`) against free fall at
// the school's g = 9.8 m/s² and at standard gravity (NIST), and textbook reaction times, written
// into it.
#include "app/features/simulators/sims/reaction_time/model/rt_model.h"
#include "app/features/simulators/sims/reaction_time/model/rt_path.h"
#include "app/features/simulators/sims/reaction_time/model/rt_texts.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/app/random.h"
#include "support/outside_peer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::reaction_time {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

QJsonArray toJson(const std::vector<double>& values)
{
    QJsonArray a;
    for (double v : values)
        a.append(v);
    return a;
}

// Lists of 3 to 5 catches, now and then with one late catch among them.
std::vector<double> catches(platform::app::RandomSource& r)
{
    const int n = 3 + int(r.nextInt(3));
    const double centre = 12 + double(r.nextInt(30));
    std::vector<double> v;
    for (int i = 0; i < n; ++i)
        v.push_back(std::clamp(centre + double(r.nextInt(11)) - 5, 0.0, 100.0));
    if (r.nextInt(3) == 0)
        v[std::size_t(r.nextInt(n))] = double(40 + r.nextInt(61));
    return v;
}

QJsonObject peer()
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    QJsonArray times;
    for (int cm = 0; cm <= 100; ++cm)
        times.append(rtTimeForCm(cm));
    QJsonArray lists;
    platform::app::SeededRandom r(153);
    for (int i = 0; i < 400; ++i) {
        const std::vector<double> a = catches(r);
        const std::vector<double> b = catches(r);
        const std::set<int> bad = rtAnomalies(a);
        lists.append(QJsonObject{{"values", toJson(a)},
                                 {"other", toJson(b)},
                                 {"median", rtMedian(a)},
                                 {"keptMean", rtMeanExcluding(a, bad)},
                                 {"range", rtRangeText(a, bad)},
                                 {"verdict", QString::fromLatin1(rtVerdictKey(rtCompare(a, b)))}});
    }
    const QJsonObject routes{{"eye", rtRouteLength(rtReactionPath(false))},
                             {"ear", rtRouteLength(rtReactionPath(true))},
                             {"reflex", rtRouteLength(rtReflexPath())}};
    const QJsonObject input{{"times", times}, {"lists", lists}, {"routes", routes}};
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        kPython, {QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/simulators/sims/reaction_time/external/rt_checks.py")},
        QJsonDocument(input).toJson(QJsonDocument::Compact), {}, &ok);
    EXPECT_TRUE(ok);
    return lines.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(lines.front().toUtf8()).object();
}

TEST(RtOutside, FallTimesAreTheFreeFallTimesOfTheSchoolTableAndOfStandardGravity)
{
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
    const QJsonObject p = peer();
    ASSERT_FALSE(p.isEmpty());
    EXPECT_EQ(p["schoolTableMismatch"].toArray(), QJsonArray()) << "t = √(2d / 9.8), 0.01 s half up, every cm";
    EXPECT_EQ(p["standardRowsMismatch"].toArray(), QJsonArray()) << "5, 10, 20, 30 cm at 9.80665 m/s²";
    // Within the rounding of 0.005 s everywhere but 55 cm, where the school's 9.8 m/s² tips
    // 0.33491 s (standard gravity) over to 0.34 (0.0051 s): the lesson's own row, kept.
    EXPECT_EQ(p["offStandardGravity"].toArray(), (QJsonArray{55}));
    EXPECT_EQ(p["offStandardGravityAndRounding"].toArray(), QJsonArray());
    EXPECT_TRUE(p["typicalInTextbookRange"].toBool()) << "15–25 cm lie within 0.15–0.30 s";
}

TEST(RtOutside, TheAnalysisAgreesWithPythonsStatisticsAndAnIndependentVerdict)
{
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
    const QJsonObject p = peer();
    ASSERT_FALSE(p.isEmpty());
    EXPECT_EQ(p["lists"].toInt(), 400);
    EXPECT_EQ(p["medianMismatch"].toArray(), QJsonArray());
    EXPECT_EQ(p["meanMismatch"].toArray(), QJsonArray());
    EXPECT_EQ(p["rangeMismatch"].toArray(), QJsonArray());
    EXPECT_EQ(p["verdictMismatch"].toArray(), QJsonArray());
    EXPECT_EQ(p["verdictsSeen"].toArray(), (QJsonArray{"longer", "shorter", "unclear"})) << "every verdict was tried";
    EXPECT_GT(p["anomaliesSeen"].toInt(), 50);
}

TEST(RtOutside, RouteLengthsFollowFromTheirCurves)
{
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
    const QJsonObject p = peer();
    ASSERT_FALSE(p.isEmpty());
    EXPECT_EQ(p["routeLengths"].toObject(), (QJsonObject{{"eye", 307.2}, {"ear", 284.3}, {"reflex", 423.4}}));
    for (const QString& name : {u"eye"_qs, u"ear"_qs, u"reflex"_qs})
        EXPECT_LT(p["routeGaps"].toObject()[name].toDouble(1), 1e-9) << name.toStdString();
}

}  // namespace
}  // namespace zirvel::reaction_time
