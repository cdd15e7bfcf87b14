#include "app/features/simulators/sims/mixture_separate/model/mx_lab.h"
#include "app/features/simulators/sims/mixture_separate/view/mx_stage_painter.h"
#include "app/features/simulators/sims/substance_intro/model/lens_model.h"
#include "platform/ui/paint/recording_device.h"
#include "support/outside_peer.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace zirvel;
using namespace zirvel::mx;

namespace {

using S = MxSub;

// CRC Handbook of Chemistry and Physics (97th ed.): densities at 25 °C in g/cm³, normal boiling
// points in °C, and solubilities: ethanol and water mix in all proportions, vegetable oil mixes
// with neither; sodium chloride and sucrose dissolve in water and are practically insoluble in
// ethanol (and in oil); sand (SiO₂) and iron dissolve in none of them.
struct Liquid {
    double densityLow, densityHigh;
    double boils;
};
const std::map<MxSub, Liquid> kHandbookLiquids = {
    {S::water, {0.997, 0.997, 100.0}},
    {S::alcohol, {0.789, 0.789, 78.4}},
    {S::oil, {0.91, 0.93, 300.0}},  // no boiling point: smokes and breaks down first
};
const std::set<std::pair<MxSub, MxSub>> kMiscible = {{S::water, S::alcohol}, {S::alcohol, S::water}};
bool dissolvesIn(MxSub solid, MxSub liquid)
{
    return liquid == S::water && (solid == S::salt || solid == S::sugar);
}

bool isLiquid(MxSub s)
{
    return kHandbookLiquids.count(s) > 0;
}

// The boiling label the learner reads on the distillation set.
QStringList boilTexts(const MxStageData& data)
{
    test_support::TestEnv env;
    platform::ui::RecordingDevice device(QSize(372, 305));
    QPainter p(&device);
    MxStagePainter(data, 1, 0).paint(p, QSizeF(370, 303));
    p.end();
    return device.texts();
}

TEST(MixtureOutside, EveryPairLayersDissolvesAndBoilsAsTheHandbookSays)
{
    for (const auto& [sub, liquid] : kHandbookLiquids) {
        const double shown = mxInfo(sub).density;
        EXPECT_GE(shown, liquid.densityLow * 0.95) << mxSubName(sub).toStdString();
        EXPECT_LE(shown, liquid.densityHigh * 1.05) << mxSubName(sub).toStdString();
    }
    for (MxSub a : kMxSubs) {
        for (MxSub b : kMxSubs) {
            if (a == b)
                continue;
            SCOPED_TRACE(QString(mxSubName(a) + "+" + mxSubName(b)).toStdString());
            const MxMix mix = mxMake({a, b});
            const bool twoLiquids = isLiquid(a) && isLiquid(b);
            const bool layered = twoLiquids && !kMiscible.count({a, b});
            EXPECT_EQ(mix.layered(), layered);
            if (twoLiquids) {
                const MxSub lighter =
                    kHandbookLiquids.at(a).densityHigh < kHandbookLiquids.at(b).densityLow ? a : b;
                EXPECT_EQ(mix.upper(), lighter);
            }
            std::vector<MxSub> dissolved;
            bool allDissolved = true;
            bool anyLiquid = false;
            for (MxSub solid : {a, b}) {
                if (isLiquid(solid)) {
                    anyLiquid = true;
                    continue;
                }
                const MxSub other = solid == a ? b : a;
                if (isLiquid(other) && dissolvesIn(solid, other))
                    dissolved.push_back(solid);
                else
                    allDissolved = false;
            }
            EXPECT_EQ(mix.dissolved, dissolved);
            EXPECT_EQ(mix.homogeneous(), anyLiquid && !layered && allDissolved);

            // Where distilling is allowed, the learner reads the boiling point of what boils off
            // first, to the display's whole degrees.
            MxLab lab([](LabSound) {});
            lab.tapSub(a);
            lab.tapSub(b);
            lab.mix();
            lab.guess(mix.homogeneous());
            lab.method(MxMethod::distill);
            if (lab.lastBad())
                continue;
            const MxSub first = (a == S::alcohol || b == S::alcohol) ? S::alcohol : S::water;
            const QStringList texts = boilTexts(lab.stageData());
            ASSERT_EQ(texts.size(), 1);
            QString degrees = texts[0];
            degrees.remove(QStringLiteral("°C"));
            EXPECT_NEAR(degrees.toDouble(), kHandbookLiquids.at(first).boils, 0.5) << texts[0].toStdString();
        }
    }
}

// The stone's lattice counted by a script of its own from the rule (hexagonal rows of spacing
// 2.12 r from the corner, every site nearer the centre than 0.47 + r).
TEST(MixtureOutside, TheStoneLatticeMatchesAnIndependentCount)
{
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import math")});
    const bool present = probe.waitForFinished(20000) && probe.exitCode() == 0;
    ZIRVEL_REQUIRE_PEER(present, "python3");
    const QString script = QStringLiteral(R"(
import math
r = 0.045
a = 2.12 * r
h = math.sqrt(3) / 2 * a
sites = []
row = 0
while row * h <= 1:
    k = 0
    while (a / 2 if row % 2 else 0) + k * a <= 1 + 1e-12:
        x = (a / 2 if row % 2 else 0) + k * a
        y = row * h
        if math.hypot(x - 0.5, y - 0.5) < 0.47 + r:
            sites.append((x, y))
        k += 1
    row += 1
print(len(sites), len(set(round(y, 9) for _, y in sites)))
for x, y in sites:
    print(repr(x), repr(y))
)");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], QStringLiteral("105 13"));
    const std::vector<QPointF> sites = si::lensLattice(0.045);
    ASSERT_EQ(int(sites.size()) + 1, lines.size());
    for (std::size_t i = 0; i < sites.size(); ++i) {
        const QStringList xy = lines[int(i) + 1].split(QLatin1Char(' '));
        EXPECT_NEAR(sites[i].x(), xy[0].toDouble(), 1e-9) << i;
        EXPECT_NEAR(sites[i].y(), xy[1].toDouble(), 1e-9) << i;
    }
}

}  // namespace
