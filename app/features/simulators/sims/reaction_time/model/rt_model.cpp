#include "app/features/simulators/sims/reaction_time/model/rt_model.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "platform/app/random.h"

#include <algorithm>
#include <cmath>

namespace zirvel::reaction_time {

namespace {

// Halves away from zero, as the lesson's table rounds.
double roundHalfAway(double x)
{
    return std::round(x);
}

}  // namespace

const char* rtTaskKey(RtTask task)
{
    static const char* keys[] = {"mean", "anomaly", "path", "practice", "distraction"};
    return keys[int(task)];
}

const char* rtFactorKey(RtFactor factor)
{
    static const char* keys[] = {"practice", "distraction", "hand", "signal"};
    return keys[int(factor)];
}

const char* rtRoleKey(RtRole role)
{
    static const char* keys[] = {"change", "measure", "keep"};
    return keys[int(role)];
}

const char* rtVerdictKey(RtVerdict verdict)
{
    static const char* keys[] = {"longer", "shorter", "unclear"};
    return keys[int(verdict)];
}

RtFlag RtTrial::flag() const
{
    return rtTimeForCm(cm) < kRtTooFastSec ? RtFlag::tooFast : RtFlag::none;
}

RtJudged rtJudgeTap(double t)
{
    if (std::isnan(t) || t < 0)
        return {RtOutcome::falseStart, std::nullopt};
    if (t > kRtMaxCatchSec)
        return {RtOutcome::dropped, std::nullopt};
    const double cm = std::clamp(roundHalfAway(kRtCmPerSec2 * t * t), 0.0, 100.0);
    return {RtOutcome::caught, RtTrial{int(cm)}};
}

double rtNextDelay(platform::app::RandomSource& random)
{
    return 1 + 3 * random.nextDouble();
}

const std::array<std::pair<int, double>, 20>& rtLessonTable()
{
    static const std::array<std::pair<int, double>, 20> table = {{
        {5, 0.10},  {10, 0.14}, {15, 0.17}, {20, 0.20}, {25, 0.23}, {30, 0.25}, {35, 0.27},
        {40, 0.29}, {45, 0.30}, {50, 0.32}, {55, 0.34}, {60, 0.35}, {65, 0.36}, {70, 0.38},
        {75, 0.39}, {80, 0.40}, {85, 0.42}, {90, 0.43}, {95, 0.44}, {100, 0.45},
    }};
    return table;
}

const std::vector<std::pair<int, double>>& rtDisplayTable()
{
    static const std::vector<std::pair<int, double>> table = [] {
        std::vector<std::pair<int, double>> rows;
        for (const auto& row : rtLessonTable()) {
            if (row.first <= 30 || row.first % 10 == 0)
                rows.push_back(row);
        }
        return rows;
    }();
    return table;
}

double rtTimeForCm(double cm)
{
    for (const auto& [rowCm, sec] : rtLessonTable()) {
        if (double(rowCm) == cm)
            return sec;
    }
    if (!(cm > 0))
        return 0;
    return roundHalfAway(100 * std::sqrt(cm / kRtCmPerSec2)) / 100;
}

QString rtSecText(double seconds)
{
    return bioNum(seconds, 2);
}

QString rtCmText(double cm)
{
    QString text = bioNum(cm, 2);
    const qsizetype sep = std::max(text.indexOf(u','), text.indexOf(u'.'));
    if (sep < 0)
        return text;
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.size() == sep + 1)
        text.chop(1);
    return text;
}

std::vector<double> rtDistances(const std::vector<RtTrial>& trials)
{
    std::vector<double> cm;
    cm.reserve(trials.size());
    for (const RtTrial& t : trials)
        cm.push_back(t.cm);
    return cm;
}

std::pair<int, int> rtTableNeighbours(int cm, const std::vector<std::pair<int, double>>& table)
{
    if (table.empty())
        return {-1, -1};
    const int first = table.front().first;
    const int last = table.back().first;
    if (first >= cm)
        return {first, first};
    if (cm < last) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (table[i].first == cm)
                return {cm, cm};
            if (table[i].first > cm)
                return {table[i - 1].first, table[i].first};
        }
    }
    return {last, last};
}

double rtMedian(const std::vector<double>& values)
{
    if (values.empty())
        return 0;
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    if (n % 2 == 1)
        return sorted[n / 2];
    return (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

double rtAnomalyLimit(const std::vector<double>& values)
{
    return std::max(0.4 * rtMedian(values), 6.0);
}

std::set<int> rtAnomalies(const std::vector<double>& values)
{
    std::set<int> out;
    if (values.size() < 3)
        return out;
    const double m = rtMedian(values);
    const double limit = rtAnomalyLimit(values);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (std::abs(values[i] - m) > limit)
            out.insert(int(i));
    }
    return out;
}

double rtMeanExcluding(const std::vector<double>& values, const std::set<int>& excluded)
{
    double sum = 0;
    int n = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (excluded.count(int(i)))
            continue;
        sum += values[i];
        ++n;
    }
    return n == 0 ? 0 : sum / n;
}

std::optional<std::pair<double, double>> rtRange(const std::vector<double>& values, const std::set<int>& excluded)
{
    std::optional<std::pair<double, double>> range;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (excluded.count(int(i)))
            continue;
        if (!range)
            range = std::pair{values[i], values[i]};
        range->first = std::min(range->first, values[i]);
        range->second = std::max(range->second, values[i]);
    }
    return range;
}

RtVerdict rtCompare(const std::vector<double>& first, const std::vector<double>& second)
{
    const auto a = rtRange(first, rtAnomalies(first));
    const auto b = rtRange(second, rtAnomalies(second));
    if (!a || !b)
        return RtVerdict::unclear;
    if (b->first > a->second)
        return RtVerdict::longer;
    if (b->second < a->first)
        return RtVerdict::shorter;
    return RtVerdict::unclear;
}

RtCheck rtCheckMean(const std::vector<double>& distances, const std::vector<int>& struck, double entered)
{
    const std::set<int> anomalies = rtAnomalies(distances);
    RtCheck check;
    check.mean = rtMeanExcluding(distances, anomalies);
    const std::set<int> struckSet(struck.begin(), struck.end());
    if (struckSet.size() >= distances.size()) {
        check.kind = RtCheckKind::allStruck;
        return check;
    }
    for (int i : struck) {
        if (!anomalies.count(i)) {
            check.kind = RtCheckKind::notAnomaly;
            check.index = i;
            return check;
        }
    }
    for (int i : anomalies) {
        if (!struckSet.count(i)) {
            check.kind = RtCheckKind::missedAnomaly;
            check.index = i;
            return check;
        }
    }
    if (std::abs(entered - check.mean) > 0.500000001)
        check.kind = RtCheckKind::wrongMean;
    return check;
}

QString rtDistractorSum(double t)
{
    const long long k = std::max(0LL, (long long)std::floor(t / 1.5));
    const long long a = (7 * k + 4) % 9 + 3;
    const long long b = (5 * k + 3) % 8 + 2;
    return QStringLiteral("%1 + %2").arg(a).arg(b);
}

RtStart rtStartForSlug(const QString& slug)
{
    if (slug.contains(QLatin1String("shudarga")))
        return {kRtFairMode, RtTask::practice};
    if (slug.contains(QLatin1String("sarniul")))
        return {kRtFairMode, RtTask::distraction};
    if (slug.contains(QLatin1String("gajig")))
        return {kRtQuickMode, RtTask::anomaly};
    return {kRtQuickMode, RtTask::mean};
}

namespace {
// The rows that recur in every fair test.
constexpr const char* kSeat = "Суух байрлал, дэлгэц хүртэлх зай";
constexpr const char* kMeasured = "Урвалын хугацаа (шугамын зай)";
constexpr const char* kDevice = "Төхөөрөмж, дэлгэцийн гэрэл";
constexpr const char* kHand = "Дарах гар";
}  // namespace

const std::array<RtVarItem, kRtVarRows>& rtVariables(RtFactor factor)
{
    using R = RtRole;
    static const std::array<RtVarItem, kRtVarRows> rows[kRtFactors] = {
        {{{kSeat, R::keep}, {"Оролдлогын дугаар (давталт)", R::change}, {kHand, R::keep}, {kMeasured, R::measure},
          {kDevice, R::keep}}},
        {{{kHand, R::keep}, {kMeasured, R::measure}, {"Анхаарал сарниулагч байгаа эсэх", R::change}, {kSeat, R::keep},
          {kDevice, R::keep}}},
        {{{kMeasured, R::measure}, {kSeat, R::keep}, {"Дарах гар (давуу / нөгөө)", R::change},
          {"Анхаарал сарниулагчгүй байх", R::keep}, {kDevice, R::keep}}},
        {{{kHand, R::keep}, {kSeat, R::keep}, {kMeasured, R::measure}, {"Дохионы төрөл (хараа / сонсгол)", R::change},
          {kDevice, R::keep}}},
    };
    return rows[int(factor)];
}

std::set<int> rtCheckVariables(RtFactor factor, const std::vector<std::optional<RtRole>>& roles)
{
    std::set<int> wrong;
    const auto& rows = rtVariables(factor);
    for (int i = 0; i < kRtVarRows; ++i) {
        if (std::size_t(i) >= roles.size() || !roles[std::size_t(i)] || *roles[std::size_t(i)] != rows[std::size_t(i)].role)
            wrong.insert(i);
    }
    return wrong;
}

}  // namespace zirvel::reaction_time
