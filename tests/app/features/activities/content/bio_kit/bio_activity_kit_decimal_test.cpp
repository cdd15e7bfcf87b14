// Number formatting, snapping and ticks against Python's decimal module (half-up rounding on the
// exact value of each double).
#include "app/core/json/json_text.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"
#include "app/features/activities/content/chart/graph_chart.h"

#include "support/outside_peer.h"

#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace zirvel::biokit {
namespace {

namespace json = boost::json;

const char* kScript = R"(
import json, sys
from decimal import Decimal, ROUND_HALF_UP
def clean(x, d):
    return float(Decimal(x).quantize(Decimal(1).scaleb(-d), rounding=ROUND_HALF_UP))
def fmt(x, d):
    s = str(Decimal(x).quantize(Decimal(1).scaleb(-d), rounding=ROUND_HALF_UP))
    if '.' in s:
        s = s.rstrip('0').rstrip('.')
    if s in ('-0', '0E-0') or Decimal(s) == 0:
        s = '0'
    return s.replace('-', '\u2212', 1)
data = json.load(sys.stdin)
out = {"fmt": [fmt(x, d) for x, d in data["fmt"]], "snap": [], "ticks": []}
for v, snap, lo, hi in data["snap"]:
    q = float(Decimal(v / snap).quantize(Decimal(1), rounding=ROUND_HALF_UP)) * snap
    out["snap"].append(clean(min(max(q, lo), hi), 6))
for lo, hi, step in data["ticks"]:
    import math
    t, v = [], math.ceil(lo / step) * step
    while v <= hi + 0.000001 * step and len(t) < 60:
        t.append(clean(v, 10))
        v += step
    out["ticks"].append(t)
print(json.dumps(out))
)";

TEST(BioDecimalCheck, FormattingSnappingAndTicksMatchDecimalRounding)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    ZIRVEL_REQUIRE_PEER(QFileInfo::exists(python), "python3");

    QRandomGenerator rng(20261218);
    json::array fmt, snap, ticks;
    std::vector<QString> ourFmt;
    std::vector<double> ourSnap;
    std::vector<std::vector<double>> ourTicks;
    for (int i = 0; i < 4000; ++i) {
        const double x = (rng.generateDouble() - 0.5) * std::pow(10.0, rng.bounded(-3, 7));
        const int d = rng.bounded(0, 7);
        fmt.push_back(json::array{x, d});
        ourFmt.push_back(fmtNum(false, d, x));
    }
    for (int i = 0; i < 3000; ++i) {
        const double snapStep = std::pow(10.0, rng.bounded(-3, 3));
        const double lo = -rng.generateDouble() * 100;
        const double hi = rng.generateDouble() * 1000;
        const double v = (rng.generateDouble() * 1.2 - 0.1) * (hi - lo) + lo;
        GraphAxis axis{.min = lo, .max = hi, .step = 1, .snap = snapStep};
        snap.push_back(json::array{v, snapStep, lo, hi});
        ourSnap.push_back(axis.snapValue(v));
    }
    for (int i = 0; i < 1000; ++i) {
        const double a = (rng.generateDouble() - 0.5) * std::pow(10.0, rng.bounded(-2, 5));
        const double b = a + rng.generateDouble() * std::pow(10.0, rng.bounded(-2, 5)) + 1e-9;
        const double step = niceStep((b - a) / 5);
        GraphAxis axis{.min = std::floor(a / step) * step,
                       .max = std::ceil(b / step) * step,
                       .step = step,
                       .snap = step};
        ticks.push_back(json::array{axis.min, axis.max, step});
        ourTicks.push_back(axis.ticks());
    }

    QProcess process;
    process.start(python, {QStringLiteral("-c"), QString::fromUtf8(kScript)});
    process.write(QByteArray::fromStdString(
        json::serialize(json::object{{"fmt", fmt}, {"snap", snap}, {"ticks", ticks}})));
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    const auto out = json::parse(process.readAllStandardOutput().toStdString()).as_object();
    const auto& f = out.at("fmt").as_array();
    ASSERT_EQ(f.size(), ourFmt.size());
    int mismatches = 0;
    for (size_t i = 0; i < ourFmt.size() && mismatches < 10; ++i) {
        const QString theirs = jsonf::text(f[i].as_string());
        if (theirs != ourFmt[i]) {
            ++mismatches;
            ADD_FAILURE() << json::serialize(fmt[i]) << ": " << ourFmt[i].toStdString() << " vs "
                          << theirs.toStdString();
        }
    }
    const auto& s = out.at("snap").as_array();
    for (size_t i = 0; i < ourSnap.size(); ++i)
        EXPECT_EQ(ourSnap[i], s[i].to_number<double>()) << json::serialize(snap[i]);
    const auto& t = out.at("ticks").as_array();
    for (size_t i = 0; i < ourTicks.size(); ++i) {
        const auto& list = t[i].as_array();
        ASSERT_EQ(ourTicks[i].size(), list.size()) << json::serialize(ticks[i]);
        for (size_t k = 0; k < list.size(); ++k)
            EXPECT_EQ(ourTicks[i][k], list[k].to_number<double>()) << json::serialize(ticks[i]);
    }
}

}  // namespace
}  // namespace zirvel::biokit
