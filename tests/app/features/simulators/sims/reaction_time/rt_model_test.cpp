#include "app/features/simulators/sims/reaction_time/model/rt_model.h"
#include "app/features/simulators/sims/reaction_time/model/rt_path.h"
#include "app/features/simulators/sims/reaction_time/model/rt_texts.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/app/random.h"

#include <gtest/gtest.h>

namespace zirvel::reaction_time {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

struct InLanguage {
    explicit InLanguage(const char* code) { L10n::current().setTable(QString::fromLatin1(code), {}); }
    ~InLanguage() { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST(RtModel, ATapIsJudgedByItsTimeFromTheStamp)
{
    struct Case {
        double t;
        RtOutcome outcome;
        int cm;
        RtFlag flag;
    };
    const Case cases[] = {
        {-0.001, RtOutcome::falseStart, -1, RtFlag::none},
        {0, RtOutcome::caught, 0, RtFlag::tooFast},
        {0.2, RtOutcome::caught, 20, RtFlag::none},             // 19.6 cm
        {0.032, RtOutcome::caught, 1, RtFlag::tooFast},         // 0.50 cm rounds up
        {kRtMaxCatchSec, RtOutcome::caught, 100, RtFlag::none},
        {kRtMaxCatchSec + 1e-9, RtOutcome::dropped, -1, RtFlag::none},
        {0.46, RtOutcome::dropped, -1, RtFlag::none},
    };
    for (const Case& c : cases) {
        const RtJudged j = rtJudgeTap(c.t);
        EXPECT_EQ(j.outcome, c.outcome) << c.t;
        EXPECT_EQ(j.trial.has_value(), c.cm >= 0) << c.t;
        if (j.trial) {
            EXPECT_EQ(j.trial->cm, c.cm) << c.t;
            EXPECT_EQ(j.trial->flag(), c.flag) << c.t;
        }
    }
}

TEST(RtModel, DistancesBecomeTheLessonTimesAndTheTooFastMarkEndsAt10Cm)
{
    const std::pair<double, double> cases[] = {{0, 0.00},   {1, 0.05},   {5, 0.10},  {10, 0.14}, {11, 0.15},
                                               {23, 0.22},  {30, 0.25},  {45, 0.30}, {100, 0.45}};
    for (const auto& [cm, sec] : cases)
        EXPECT_DOUBLE_EQ(rtTimeForCm(cm), sec) << cm;
    // The stored rows equal the formula they stand for.
    for (const auto& [cm, sec] : rtLessonTable())
        EXPECT_DOUBLE_EQ(std::round(100 * std::sqrt(cm / 490.0)) / 100, sec) << cm;
    EXPECT_EQ(RtTrial{10}.flag(), RtFlag::tooFast);
    EXPECT_EQ(RtTrial{11}.flag(), RtFlag::none);
    EXPECT_EQ(rtDisplayTable().size(), 13u);
}

TEST(RtModel, WaitsLieBetweenOneAndFourSeconds)
{
    platform::app::ScriptedRandom r({0.0, 0.5, 0.999999});
    EXPECT_DOUBLE_EQ(rtNextDelay(r), 1.0);
    EXPECT_DOUBLE_EQ(rtNextDelay(r), 2.5);
    EXPECT_LT(rtNextDelay(r), 4.0);
}

TEST(RtModel, TheDistractorSumChangesEveryOneAndAHalfSeconds)
{
    const std::pair<double, const char*> cases[] = {
        {0, "7 + 5"}, {1.49, "7 + 5"}, {1.5, "5 + 2"}, {2.99, "5 + 2"}, {3.0, "3 + 7"}, {-1, "7 + 5"}};
    for (const auto& [t, sum] : cases)
        EXPECT_EQ(rtDistractorSum(t), u(sum)) << t;
    for (int k = 0; k < 40; ++k) {
        const QStringList ab = rtDistractorSum(1.5 * k + 0.1).split(u" + "_qs);
        ASSERT_EQ(ab.size(), 2);
        EXPECT_GE(ab[0].toInt(), 3);
        EXPECT_LE(ab[0].toInt(), 11);
        EXPECT_GE(ab[1].toInt(), 2);
        EXPECT_LE(ab[1].toInt(), 9);
    }
}

TEST(RtModel, ALessonSlugChoosesTheModeAndTask)
{
    EXPECT_EQ(rtStartForSlug(u"bio-urval-shudarga-gajig"_qs), (RtStart{kRtFairMode, RtTask::practice}));
    EXPECT_EQ(rtStartForSlug(u"bio-urval-sarniul"_qs), (RtStart{kRtFairMode, RtTask::distraction}));
    EXPECT_EQ(rtStartForSlug(u"bio-urval-gajig"_qs), (RtStart{kRtQuickMode, RtTask::anomaly}));
    EXPECT_EQ(rtStartForSlug(u"bio-urval"_qs), (RtStart{kRtQuickMode, RtTask::mean}));
}

TEST(RtAnalysis, MediansAnomaliesAndMeans)
{
    struct Case {
        std::vector<double> values;
        double median;
        double limit;
        std::set<int> anomalies;
        double mean;
    };
    const Case cases[] = {
        {{20, 21, 19, 22, 45}, 21, 8.4, {4}, 20.5},
        {{20, 22, 21, 60, 23}, 22, 8.8, {3}, 21.5},
        {{2, 3, 4, 12}, 3.5, 6, {3}, 3},
        {{5, 90}, 47.5, 19, {}, 47.5},  // two values never hold an anomaly
        {{}, 0, 6, {}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(rtMedian(c.values), c.median);
        EXPECT_DOUBLE_EQ(rtAnomalyLimit(c.values), c.limit);
        EXPECT_EQ(rtAnomalies(c.values), c.anomalies);
        EXPECT_DOUBLE_EQ(rtMeanExcluding(c.values, c.anomalies), c.mean);
    }
    EXPECT_DOUBLE_EQ(rtMeanExcluding({20, 21}, {0, 1}), 0);
}

TEST(RtAnalysis, AMeanCheckReportsOneErrorInAFixedOrder)
{
    const std::vector<double> d{20, 21, 19, 22, 45};
    struct Case {
        std::vector<int> struck;
        double entered;
        RtCheckKind kind;
        std::optional<int> index;
    };
    const Case cases[] = {
        {{4}, 20.5, RtCheckKind::ok, {}},
        {{4}, 21.0, RtCheckKind::ok, {}},  // off by exactly 0.5
        {{4}, 20.0, RtCheckKind::ok, {}},
        {{4}, 21.5, RtCheckKind::wrongMean, {}},
        {{}, 20.5, RtCheckKind::missedAnomaly, 4},
        {{4, 1}, 20.5, RtCheckKind::notAnomaly, 1},
        {{1, 4}, 99, RtCheckKind::notAnomaly, 1},  // striking order, whatever the mean
        {{0, 1, 2, 3, 4}, 20.5, RtCheckKind::allStruck, {}},
    };
    for (const Case& c : cases) {
        const RtCheck check = rtCheckMean(d, c.struck, c.entered);
        EXPECT_EQ(check.kind, c.kind) << c.entered;
        EXPECT_EQ(check.index, c.index) << c.entered;
        EXPECT_DOUBLE_EQ(check.mean, 20.5);
    }
    // Without anomalies only the mean counts.
    EXPECT_EQ(rtCheckMean({20, 21, 22, 23, 24}, {}, 22).kind, RtCheckKind::ok);
    EXPECT_EQ(rtCheckMean({20, 21, 22, 23, 24}, {}, 23).kind, RtCheckKind::wrongMean);
}

TEST(RtAnalysis, TwoConditionsDifferOnlyWhenTheirRangesAreApart)
{
    const std::vector<double> a{30, 32, 31, 29, 33};
    const std::vector<double> b{40, 42, 41, 39, 45};
    EXPECT_EQ(rtCompare(a, b), RtVerdict::longer);
    EXPECT_EQ(rtCompare(b, a), RtVerdict::shorter);
    EXPECT_EQ(rtCompare({20, 22, 24, 26, 23}, {14, 16, 18, 20, 15}), RtVerdict::unclear) << "touching ranges";
    EXPECT_EQ(rtCompare({14, 16, 18, 20, 15}, {20, 22, 24, 26, 23}), RtVerdict::unclear) << "touching the other way";
    EXPECT_EQ(rtCompare({30, 32, 31, 29, 90}, b), RtVerdict::longer) << "an anomaly is dropped first";
    EXPECT_EQ(rtCompare({}, b), RtVerdict::unclear);
}

TEST(RtTexts, NumbersReadAsTheLanguageWritesThem)
{
    const std::vector<double> d{20, 21, 19, 22, 45};
    const RtCheck ok = rtCheckMean(d, {4}, 20.5);
    EXPECT_EQ(rtCheckText(ok, d), u("Зөв! Дундаж 20,5\u00a0см → ≈\u00a00,20\u00a0с"));
    EXPECT_EQ(rtCheckText(rtCheckMean(d, {}, 20.5), d),
              u("5-р оролдлого 45 см — бусад нь 19–22 см. Гажиг утгыг зураасла."));
    EXPECT_EQ(rtAnomalyNote(d), u("5-р оролдлого 45 см — бусад нь 19–22 см. Гажиг утгыг устгахгүй, зурааслана."));
    EXPECT_FALSE(rtAnomalyNote({20, 21, 22}));
    EXPECT_EQ(rtRangeText({20, 20, 45}, {2}), u("20 см"));
    EXPECT_EQ(rtRangeText({20}, {0}), QString());
    const std::pair<double, const char*> cm[] = {{20, "20"}, {20.5, "20,5"}, {20.25, "20,25"}, {20.125, "20,13"}};
    for (const auto& [v, text] : cm)
        EXPECT_EQ(rtCmText(v), u(text)) << v;
    InLanguage en("en");
    EXPECT_EQ(rtSecText(0.213), u("0.21"));
    EXPECT_EQ(rtCmText(20.5), u("20.5"));
}

TEST(RtTexts, TheTableNoteNamesTheNeighboursOfACatch)
{
    struct Case {
        int cm;
        std::pair<int, int> neighbours;
        const char* note;
    };
    const Case cases[] = {
        {23, {20, 25}, "23 см нь 20 ба 25 см-ийн хооронд: 0,20–0,23 с. Хүснэгтийн муруйгаар ≈ 0,22 с."},
        {35, {30, 40}, "35 см нь 30 ба 40 см-ийн хооронд: 0,25–0,29 с. Хүснэгтийн муруйгаар ≈ 0,27 с."},
        {40, {40, 40}, "40 см — хүснэгтэд яг байгаа: 0,29 с."},
        {100, {100, 100}, "100 см — хүснэгтэд яг байгаа: 0,45 с."},
        // Below the first row the catch is not in the table: a wording of its own.
        {3, {5, 5}, "3 см нь хүснэгтийн эхний мөрөөс (5 см) бага: ≈ 0,08 с."},
        {5, {5, 5}, "5 см — хүснэгтэд яг байгаа: 0,10 с."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rtTableNeighbours(c.cm, rtDisplayTable()), c.neighbours) << c.cm;
        EXPECT_EQ(rtTableNote(c.cm), u(c.note)) << c.cm;
    }
    EXPECT_EQ(rtTableNote(std::nullopt), u("Шугам их зай унах тусам урвалын хугацаа урт."));
}

TEST(RtFairTest, EachFactorHasOneChangedOneMeasuredAndThreeKeptVariables)
{
    for (int f = 0; f < kRtFactors; ++f) {
        const RtFactor factor = RtFactor(f);
        std::vector<std::optional<RtRole>> right;
        int counts[3] = {0, 0, 0};
        for (const RtVarItem& row : rtVariables(factor)) {
            right.push_back(row.role);
            ++counts[int(row.role)];
        }
        EXPECT_EQ(counts[0], 1);
        EXPECT_EQ(counts[1], 1);
        EXPECT_EQ(counts[2], 3);
        EXPECT_TRUE(rtCheckVariables(factor, right).empty());
        EXPECT_EQ(rtCheckVariables(factor, {}), (std::set<int>{0, 1, 2, 3, 4})) << "an empty slot is wrong";
        // The measured row marked as changed: that row and the real changed row are wrong.
        std::vector<std::optional<RtRole>> swapped = right;
        int measured = -1, changed = -1;
        for (int i = 0; i < kRtVarRows; ++i) {
            if (right[std::size_t(i)] == RtRole::measure)
                measured = i;
            if (right[std::size_t(i)] == RtRole::change)
                changed = i;
        }
        swapped[std::size_t(measured)] = RtRole::change;
        swapped[std::size_t(changed)] = RtRole::measure;
        EXPECT_EQ(rtCheckVariables(factor, swapped), (std::set<int>{std::min(measured, changed), std::max(measured, changed)}));
    }
}

TEST(RtPath, RoutesHaveTheirDesignLengthsAndTheImpulseTravelsEvenly)
{
    EXPECT_NEAR(rtRouteLength(rtReactionPath(false)), 307.2, 0.05);
    EXPECT_NEAR(rtRouteLength(rtReactionPath(true)), 284.3, 0.05);
    EXPECT_NEAR(rtRouteLength(rtReflexPath()), 423.4, 0.05);
    const RtRoute eye = rtReactionPath(false);
    EXPECT_EQ(eye[0].points.size(), 15u);
    const RtTravelled half = rtTravelled(eye, 0.5);
    ASSERT_EQ(half.parts.size(), 3u);
    EXPECT_EQ(half.parts[0], eye[0].points);
    EXPECT_EQ(half.parts[1], eye[1].points);
    RtPathPart motor{RtSegment::motor, half.parts[2]};
    EXPECT_NEAR(motor.length(), 0.5 * rtRouteLength(eye) - eye[0].length() - eye[1].length(), 1e-9);
    EXPECT_FALSE(rtTravelled(eye, 0).impulse);
    EXPECT_EQ(rtTravelled(eye, 1.7).parts.size(), 3u);
    EXPECT_EQ(rtTravelled(eye, 1.7).parts[2], eye[2].points);
    EXPECT_EQ(rtReflexPath()[0].points.front(), QPointF(334, 178));
    const RtPathGeom wide(QSizeF(1000, 290));
    EXPECT_DOUBLE_EQ(wide.scale, 1);
    EXPECT_EQ(wide.p({0, 0}), QPointF(270, 0));
}

TEST(RtPath, LabelsFollowTheRouteAndStayInsideTheCardBelowItsBar)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    const auto texts = [](bool reflex, bool ear) {
        QStringList out;
        for (const RtPathLabel& l : rtPathLabels(reflex, ear, QSizeF(460, 290)))
            out << l.text;
        return out;
    };
    EXPECT_EQ(texts(false, false), (QStringList{u"2 тархи — шийднэ"_qs, u"3 нугас"_qs, u"4 гарын булчин"_qs,
                                                u"1 нүд"_qs, u"5 хуруу хавчина"_qs}));
    EXPECT_EQ(texts(false, true)[3], u"1 чих"_qs);
    EXPECT_EQ(texts(true, true), (QStringList{u"тархи — хожуу мэдэрнэ"_qs, u"3 нугас"_qs, u"5 гарын булчин"_qs,
                                              u"1 хурууны рецептор"_qs}))
        << "no eye label on the reflex";
    const std::vector<RtPathLabel> wide = rtPathLabels(false, false, QSizeF(460, 290));
    EXPECT_EQ(wide[0].topLeft, QPointF(38, 36)) << "the brain label below the top bar";
    EXPECT_EQ(wide[1].topLeft, QPointF(4, 205));
    for (const RtPathLabel& l : rtPathLabels(true, false, QSizeF(100, 40)))
        EXPECT_EQ(l.topLeft, QPointF(4, 36)) << "pinned in a card too small";
    EXPECT_EQ(rtPathLegend(false).size(), 3u);
    EXPECT_EQ(rtPathLegend(true).back().colour, 0xFFD9659Cu);
    EXPECT_TRUE(rtPathExplanation(false, true).startsWith(u"Чих дууг сонсоод импульс"_qs));
    EXPECT_TRUE(rtPathExplanation(false, false).startsWith(u"Нүд шугам хөдлөхийг хараад"_qs));
}

}  // namespace
}  // namespace zirvel::reaction_time
