// Volumes of the measuring duel and the property values on the battle cards.
#include "app/core/json/json_text.h"
#include "app/features/duel/areas/duel_number_texts.h"

#include "support/outside_peer.h"

#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <cmath>

namespace zirvel {
namespace {

namespace json = boost::json;

TEST(MeasureFmt, WholeResultsLoseThePointAndOthersTheirTrailingZeros)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {50, 2, "50"},        {12.5, 2, "12.5"},   {0.25, 2, "0.25"},  {12.499, 2, "12.5"},
        {49.996, 2, "50"},    {-0.004, 2, "0"},    {-2.5, 0, "-3"},    {0.125, 2, "0.13"},
        // Rounded as written: 1.005 lies just below in binary, yet reads as a tie.
        {1.005, 2, "1.01"},   {2.675, 2, "2.68"},  {0.1 + 0.2, 2, "0.3"}, {7.25, 1, "7.3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(measureFmt(c.value, c.decimals), QString::fromUtf8(c.text))
            << c.value << " to " << c.decimals;
}

TEST(MeasureFmt, ReadingsKeepOnePlaceForWholeMillilitreDivisionsElseTwo)
{
    EXPECT_EQ(measureReading(24.96, 1), u"25");
    EXPECT_EQ(measureReading(24.94, 1), u"24.9");
    EXPECT_EQ(measureReading(24.945, 0.5), u"24.95");
}

// Python's decimal module rounding the shortest text of each double (repr) half up.
const char* kScript = R"(
import json, sys
from decimal import Decimal, ROUND_HALF_UP
def fmt(x, d):
    s = str(Decimal(repr(x)).quantize(Decimal(1).scaleb(-d), rounding=ROUND_HALF_UP))
    if '.' in s:
        s = s.rstrip('0').rstrip('.')
    if Decimal(s) == 0:
        s = '0'
    return s
print(json.dumps([fmt(x, d) for x, d in json.load(sys.stdin)]))
)";

TEST(MeasureFmt, AgreesWithDecimalHalfUpRoundingOfTheWrittenValue)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    ZIRVEL_REQUIRE_PEER(QFileInfo::exists(python), "python3");

    QRandomGenerator rng(20261219);
    json::array cases;
    std::vector<QString> ours;
    auto add = [&](double x, int d) {
        cases.push_back(json::array{x, d});
        ours.push_back(measureFmt(x, d));
    };
    for (int i = 0; i < 3000; ++i) {
        const int d = rng.bounded(0, 5);
        // Ties in decimal text: m.5 × 10^-d, most of which are not ties in binary.
        const qint64 m = rng.bounded(0, 200000) - 100000;
        add(QStringLiteral("%1e-%2").arg(QString::number(m) + u'5').arg(d + 1).toDouble(), d);
        // Volumes as the cylinder shows them, and any value.
        add(std::round(rng.generateDouble() * 60000) / 1000, d);
        add((rng.generateDouble() - 0.5) * std::pow(10.0, rng.bounded(-4, 6)), d);
    }

    QProcess process;
    process.start(python, {QStringLiteral("-c"), QString::fromUtf8(kScript)});
    process.write(QByteArray::fromStdString(json::serialize(cases)));
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    const auto theirs = json::parse(process.readAllStandardOutput().toStdString()).as_array();
    ASSERT_EQ(theirs.size(), ours.size());
    int mismatches = 0;
    for (size_t i = 0; i < ours.size() && mismatches < 10; ++i) {
        const QString expected = jsonf::text(theirs[i].as_string());
        if (expected != ours[i]) {
            ++mismatches;
            ADD_FAILURE() << json::serialize(cases[i]) << ": " << ours[i].toStdString() << " vs "
                          << expected.toStdString();
        }
    }
}

TEST(CardStats, ValuesAreRoundedPerPropertyWithATrueMinusAndUnitsOnlyAfterAValue)
{
    struct Case {
        const char* key;
        std::optional<double> value;
        const char* text;
    };
    const Case cases[] = {
        {"melting", -38.83, "−39 °C"},
        {"melting", -0.4, "0 °C"},
        {"boiling", 4000.5, "4001 °C"},
        {"density", 0.534, "0.53 г/см³"},
        {"density", 0.9, "0.9 г/см³"},
        {"density", 1.0, "1 г/см³"},
        {"density", -0.004, "0 г/см³"},
        {"density", 7874.4, "7874 г/см³"},
        {"density", std::nullopt, "—"},
        {"mass", 1.008, "1.0"},
        {"mass", 238.02891, "238.0"},
        {"mass", std::nullopt, "—"},
        {"hardness", 2.5, "3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cardStatText(QString::fromUtf8(c.key), c.value), QString::fromUtf8(c.text))
            << c.key;
    EXPECT_EQ(cardStatValue(QStringLiteral("density"), NAN), u"—");
}

}  // namespace
}  // namespace zirvel
