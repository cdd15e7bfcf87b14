// Outside checks of the plan and plot numbers against Python's standard library: row means
// against statistics.fmean, rounded means and their texts against decimal (ROUND_HALF_UP on the
// shortest repr), and grid snapping against float(f"{w:.6f}"), over generated tables.
#include "app/features/activities/content/chart/data_plot_model.h"
#include "app/features/activities/content/plan/experiment_plan_model.h"

#include "support/outside_peer.h"

#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace zirvel::biokit {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

QStringList runPython(const char* script, const QByteArray& input)
{
    QProcess peer;
    peer.start(kPython, {QStringLiteral("-c"), QString::fromUtf8(script)});
    if (!peer.waitForStarted(10000))
        return {};
    peer.write(input);
    peer.closeWriteChannel();
    if (!peer.waitForFinished(60000))
        return {};
    return QString::fromUtf8(peer.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// One value of a sample table: whole, or with one or two decimals, sometimes negative.
double sampleValue(QRandomGenerator& rng)
{
    const int decimals = rng.bounded(3);
    const double scale = decimals == 0 ? 1 : decimals == 1 ? 10 : 100;
    const double v = rng.bounded(-2000, 5000) / scale;
    return v;
}

TEST(ChartGamesOutside, MeansAndTheirTextsAgreeWithPython)
{
    ZIRVEL_REQUIRE_PEER(QFileInfo::exists(kPython), "/usr/bin/python3");
    QRandomGenerator rng(20261218);
    std::vector<EpResults> tables;
    QByteArray input;
    for (int t = 0; t < 400; ++t) {
        EpResults r;
        const int repeats = 2 + rng.bounded(4);
        for (int row = 0; row < 2 + rng.bounded(3); ++row) {
            EpResultRow line;
            for (int j = 0; j < repeats; ++j)
                line.values.push_back(sampleValue(rng));
            r.rows.push_back(line);
        }
        if (repeats >= 3 && rng.bounded(2))
            r.outliers.insert({0, rng.bounded(repeats)});
        // Python gets the values as shortest text, the outlier and the table's decimals rule.
        QStringList rows;
        for (size_t i = 0; i < r.rows.size(); ++i) {
            QStringList values;
            for (size_t j = 0; j < r.rows[i].values.size(); ++j)
                if (!r.outliers.count({int(i), int(j)}))
                    values << QString::number(r.rows[i].values[j], 'g', 17);
            rows << values.join(u',');
        }
        input += QString::number(r.decimals()).toUtf8() + ';' + rows.join(u'|').toUtf8() + '\n';
        tables.push_back(std::move(r));
    }
    const QStringList out = runPython(R"PY(
import sys, statistics
from decimal import Decimal, ROUND_HALF_UP
for line in sys.stdin:
    d, rows = line.strip().split(';')
    d = int(d)
    cells = []
    for row in rows.split('|'):
        m = statistics.fmean(float(v) for v in row.split(','))
        q = Decimal(repr(m)).quantize(Decimal(1).scaleb(-d), rounding=ROUND_HALF_UP)
        text = f"{q:.{d}f}"
        if text.startswith('-') and set(text[1:]) <= set('0.'):
            text = text[1:]
        cells.append(repr(m) + '=' + text.replace('-', '\u2212'))
    print(' '.join(cells))
)PY",
                                      input);
    ASSERT_EQ(out.size(), qsizetype(tables.size()));
    for (size_t t = 0; t < tables.size(); ++t) {
        const QStringList cells = out[qsizetype(t)].split(u' ');
        ASSERT_EQ(cells.size(), qsizetype(tables[t].rows.size()));
        for (int i = 0; i < int(cells.size()); ++i) {
            const QStringList parts = cells[i].split(u'=');
            EXPECT_NEAR(tables[t].mean(i), parts[0].toDouble(), 1e-9) << t << ' ' << i;
            EXPECT_EQ(tables[t].format(false, tables[t].meanRounded(i)), parts[1])
                << t << ' ' << i << ' ' << parts[0].toStdString();
        }
    }
}

TEST(ChartGamesOutside, GridSnappingAgreesWithPython)
{
    ZIRVEL_REQUIRE_PEER(QFileInfo::exists(kPython), "/usr/bin/python3");
    QRandomGenerator rng(61);
    const double steps[] = {0.1, 0.2, 0.25, 0.5, 1, 2, 5, 10, 0.05, 0.3};
    std::vector<std::pair<GraphAxis, double>> cases;
    QByteArray input;
    for (int k = 0; k < 2000; ++k) {
        GraphAxis axis;
        axis.step = steps[rng.bounded(int(std::size(steps)))];
        axis.min = axis.step * rng.bounded(-5, 5);
        axis.max = axis.min + axis.step * (2 + rng.bounded(11));
        const double v = axis.min - axis.step + rng.generateDouble() * (axis.max - axis.min + 2 * axis.step);
        input += QStringLiteral("%1 %2 %3 %4\n")
                     .arg(axis.min, 0, 'g', 17)
                     .arg(axis.max, 0, 'g', 17)
                     .arg(axis.step, 0, 'g', 17)
                     .arg(v, 0, 'g', 17)
                     .toUtf8();
        cases.emplace_back(axis, v);
    }
    const QStringList out = runPython(R"PY(
import sys, math
for line in sys.stdin:
    lo, hi, step, v = map(float, line.split())
    k = (v - lo) / step
    n = math.floor(abs(k) + 0.5) * (1 if k >= 0 else -1)
    w = min(max(lo + n * step, lo), hi)
    print(repr(float(f"{w:.6f}")))
)PY",
                                      input);
    ASSERT_EQ(out.size(), qsizetype(cases.size()));
    for (size_t k = 0; k < cases.size(); ++k)
        EXPECT_EQ(snapToGrid(cases[k].first, cases[k].second), out[qsizetype(k)].toDouble())
            << cases[k].second;
}

}  // namespace
}  // namespace zirvel::biokit
