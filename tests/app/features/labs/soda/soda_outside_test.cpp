// The soda lab's numbers against outside sources: the CO₂ that dissolves at 1 atm for the three
// water temperatures against Henry's law (kH 0.034 mol/(L·atm) at 25 °C and a van 't Hoff
// temperature of 2400 K, Sander's compilation of Henry's law constants; the molar mass from
// Debian's python3-periodictable), and the drink's pH against an exact charge-balance solve of
// carbonic acid (pKa₁ 6.35), citric acid's first step and water, over the whole grid the lab lets
// a learner reach; and the bubbles' rings against the WCAG contrast ratios of npm wcag-contrast.
#include "app/features/labs/soda/model/soda_model.h"
#include "app/features/labs/soda/view/soda_painters.h"
#include "support/outside_peer.h"

#include <QFileInfo>
#include <set>

#include "zirvel_source_dir.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

using namespace zirvel::labs::soda;

namespace {

QStringList python(const char* script, const QStringList& args, bool* ok)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{"-c", QString::fromUtf8(script)} + args);
    *ok = p.waitForStarted(5000) && p.waitForFinished(120000) && p.exitCode() == 0;
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

bool havePeriodicTable()
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {"-c", "import periodictable"});
    return p.waitForFinished(20000) && p.exitCode() == 0;
}

}  // namespace

TEST(SodaOutside, SolubilityFollowsHenrysLaw)
{
    ZIRVEL_REQUIRE_PEER(havePeriodicTable(), "python3-periodictable");
    bool ok = false;
    const QStringList lines = python(
        "import sys, math, periodictable as p\n"
        "M = p.formula('CO2').mass\n"
        "for c in sys.argv[1:]:\n"
        "    T = float(c) + 273.15\n"
        "    kh = 0.034 * math.exp(2400 * (1 / T - 1 / 298.15))\n"
        "    print(kh * M)\n",
        {"4", "22", "35"}, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(lines.size(), 3);
    const SodaTemp temps[] = {SodaTemp::cold, SodaTemp::room, SodaTemp::warm};
    const double published[] = {2.75, 1.62, 1.15};
    for (int i = 0; i < 3; ++i) {
        const double henry = lines[i].toDouble();
        EXPECT_NEAR(henry, published[i], 0.01) << i;
        EXPECT_NEAR(SodaLab::atOneAtm(temps[i]) / henry, 1.0, 0.05) << i;
    }
}

TEST(SodaOutside, PhNeverAboveTheExactSolveAndClose)
{
    QStringList args;
    std::vector<double> shown;
    for (SodaTemp t : {SodaTemp::cold, SodaTemp::room, SodaTemp::warm}) {
        for (int halves = 0; halves <= 12; ++halves) {
            for (int lemons = 0; lemons <= 3; ++lemons) {
                SodaLab lab;
                lab.temp = t;
                for (int i = 0; i < halves; ++i)
                    lab.pump();
                for (int i = 0; i < lemons; ++i)
                    lab.add(SodaIngredient::lemon);
                args << QString::number(lab.co2Molar(), 'g', 17) + ":" +
                            QString::number(lab.citricMolar(), 'g', 17);
                shown.push_back(lab.ph());
            }
        }
    }
    bool ok = false;
    const QStringList lines = python(
        "import sys, math\n"
        "Ka1 = 10 ** -6.35\n"
        "Kc = 7.4e-4\n"
        "Kw = 1e-14\n"
        "for a in sys.argv[1:]:\n"
        "    c1, c2 = (float(x) for x in a.split(':'))\n"
        "    f = lambda h: h - Kw / h - Ka1 * c1 / (h + Ka1) - Kc * c2 / (h + Kc)\n"
        "    lo, hi = 1e-14, 1.0\n"
        "    for _ in range(300):\n"
        "        mid = math.sqrt(lo * hi)\n"
        "        if f(mid) > 0: hi = mid\n"
        "        else: lo = mid\n"
        "    print(-math.log10(math.sqrt(lo * hi)))\n",
        args, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(lines.size(), int(shown.size()));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const double exact = lines[int(i)].toDouble();
        EXPECT_LE(shown[i], exact + 1e-9) << args[int(i)].toStdString();
        EXPECT_NEAR(shown[i], exact, 0.1) << args[int(i)].toStdString();
    }
}

// In every drink the lab can show, the ring its bubbles get contrasts with the drink at least as
// much as the other ring would, by the WCAG ratio: the luminance rule holds on the colours used.
TEST(SodaOutside, BubbleRingsContrastMostWithEveryDrinkShown)
{
    const QString dir =
        QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/simulators/sims/common/external");
    ZIRVEL_REQUIRE_PEER(
        test_support::havePeerProgram(QStringLiteral("node"))
            && QFileInfo::exists(dir + QStringLiteral("/node_modules/wcag-contrast")),
        "node with wcag-contrast (in " << dir.toStdString() << ")");
    std::set<quint32> drinks;
    for (SodaTemp t : {SodaTemp::cold, SodaTemp::room, SodaTemp::warm})
        for (SodaStep step : {SodaStep::water, SodaStep::gas, SodaStep::flavor, SodaStep::open}) {
            for (int caramel = 0; caramel <= 3; ++caramel)
                for (int honey = 0; honey <= 1; ++honey) {
                    SodaRun run;
                    run.pickTemp(t);
                    for (int i = 0; i < caramel; ++i)
                        run.lab.add(SodaIngredient::caramel);
                    for (int i = 0; i < honey; ++i)
                        run.lab.add(SodaIngredient::honey);
                    run.step = step;
                    drinks.insert(sodaViewFor(run, SodaStageGeo(QSizeF(500, 300), step)).liquid);
                }
        }
    ASSERT_GE(drinks.size(), 6u);
    const quint32 rings[] = {0xFF6FB3E0, 0xFFFFFFFF};
    const auto hex = [](quint32 c) { return QStringLiteral("%1").arg(c & 0xFFFFFFu, 6, 16, QLatin1Char('0')); };
    QStringList input;
    for (quint32 d : drinks)
        for (quint32 r : rings)
            input << hex(d) + QLatin1Char(' ') + hex(r);
    bool ok = false;
    const QStringList out = test_support::runPeerLines(
        QStringLiteral("node"), {QStringLiteral("contrast_ratios.js")},
        (input.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), dir, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(out.size(), input.size());
    int i = 0;
    for (quint32 d : drinks) {
        const double blue = out[i++].toDouble();
        const double white = out[i++].toDouble();
        const quint32 chosen = sodaBubbleRing(d);
        const double used = chosen == rings[0] ? blue : white;
        EXPECT_GE(used, std::max(blue, white)) << hex(d).toStdString();
        EXPECT_GT(used, 1.3) << hex(d).toStdString();
    }
}
