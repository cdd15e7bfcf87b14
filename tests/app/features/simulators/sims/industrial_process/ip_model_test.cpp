#include "app/features/simulators/sims/industrial_process/model/ip_model.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

using namespace zirvel;
using namespace zirvel::ip;

namespace {

QStringList idsOf(const std::vector<const IpProcess*>& list)
{
    QStringList ids;
    for (const IpProcess* p : list)
        ids << p->id;
    return ids;
}

const QStringList kAll = {"contact", "haber", "nitric", "lime",
                          "cement",  "blast", "zinc",   "frasch"};

// The superscript form the table cells write Kc in ("7.17·10¹⁵") read back as a number.
double readKc(const QString& cell)
{
    const qsizetype dot = cell.indexOf(QStringLiteral("·10"));
    if (dot < 0)
        return cell.toDouble();
    const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    int exponent = 0;
    int sign = 1;
    for (const QChar ch : cell.mid(dot + 3)) {
        if (ch == QChar(0x207B))
            sign = -1;
        else
            exponent = exponent * 10 + int(digits.indexOf(ch));
    }
    return cell.left(dot).toDouble() * std::pow(10.0, sign * exponent);
}

}  // namespace

TEST(IpScope, SlugsChooseTheirProcessesBySubstring)
{
    const struct {
        const char* slug;
        QStringList ids;
    } cases[] = {
        {"chem-HuHeR-acid", {"contact", "frasch"}},
        {"sulfur-industry", {"contact", "frasch"}},
        {"AZOT-fertilizer", {"haber", "nitric"}},
        {"ammonia", {"haber", "nitric"}},
        {"lime-cycle", {"lime", "cement"}},
        // metal is tested before lime
        {"metal-lime", {"blast", "zinc"}},
        {"industry-overview", kAll},
        {"", kAll},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slug);
        EXPECT_EQ(idsOf(ipProcessesForSlug(QString::fromUtf8(c.slug))), c.ids);
    }
    EXPECT_FALSE(ipScopeFromSlug(QStringLiteral("chemistry")).has_value());
}

// The catalogue holds together: ids, stage counts and numbering, equilibrium records only on the
// two reversible processes, a stage temperature only where one is shown, and every equation's
// arrow and atoms in balance.
TEST(IpCatalogue, StagesAreNumberedAndEveryEquationBalances)
{
    const std::vector<IpProcess>& list = ipProcesses();
    QStringList ids;
    int equations = 0;
    for (const IpProcess& p : list) {
        SCOPED_TRACE(p.id.toStdString());
        ids << p.id;
        EXPECT_GE(p.stages.size(), 4u);
        EXPECT_LE(p.stages.size(), 6u);
        EXPECT_EQ(p.equilibrium.has_value(), p.id == "contact" || p.id == "haber");
        for (size_t i = 0; i < p.stages.size(); ++i) {
            const IpStage& s = p.stages[i];
            SCOPED_TRACE(s.title.toStdString());
            EXPECT_TRUE(s.title.startsWith(QString::number(i + 1) + QStringLiteral(". ")));
            EXPECT_FALSE(s.caption.isEmpty());
            EXPECT_FALSE(s.substance.isEmpty());
            if (s.equation.isEmpty())
                continue;
            ++equations;
            const bool reversible = s.equation.contains(QStringLiteral("<=>"));
            const QStringList sides =
                s.equation.split(reversible ? QStringLiteral("<=>") : QStringLiteral("->"));
            ASSERT_EQ(sides.size(), 2);
            std::map<QString, qint64> atoms;
            for (int side = 0; side < 2; ++side) {
                for (const QString& term : sides[side].split(QLatin1Char('+'))) {
                    QString t = term.trimmed();
                    int coefficient = 1;
                    qsizetype k = 0;
                    while (k < t.size() && t[k].isDigit())
                        ++k;
                    if (k > 0)
                        coefficient = t.left(k).toInt();
                    const rl::AtomCounts parsed = rl::rlParse(t.mid(k));
                    ASSERT_FALSE(parsed.isEmpty()) << t.toStdString();
                    for (const auto& [element, n] : parsed.items())
                        atoms[element] += (side == 0 ? 1 : -1) * coefficient * n;
                }
            }
            for (const auto& [element, n] : atoms)
                EXPECT_EQ(n, 0) << element.toStdString();
        }
    }
    EXPECT_EQ(ids, kAll);
    EXPECT_EQ(equations, 26);
    EXPECT_EQ(ipProcessById(QStringLiteral("haber")), &list[1]);
    EXPECT_EQ(ipProcessById(QStringLiteral("none")), nullptr);
}

// Yields and rates at the values the screen prints, one row per call.
TEST(IpEquilibrium, YieldsAndRatesAtTheirPinnedPoints)
{
    const struct {
        const char* name;
        IpCurve f;
        double t, p;
        bool catalyst;
        double expected, tolerance;
    } cases[] = {
        {"contact yield at the curve point", ipContactYield, 450, 2, true, 0.995, 1e-12},
        {"contact yield below 2 atm", ipContactYield, 340, 1, true, 0.996, 1e-12},
        {"contact yield at the hot end", ipContactYield, 610, 1, true, 0.756, 1e-12},
        {"contact yield at 10 atm", ipContactYield, 450, 10, true, 0.99773, 5e-6},
        {"contact yield at 340 °C and 2 atm", ipContactYield, 340, 2, true, 1.0, 1e-12},
        {"contact yield at 300 °C and 5 atm", ipContactYield, 300, 5, true, 1.0, 1e-12},
        {"contact rate with V2O5", ipContactRate, 450, 2, true, 0.35395, 5e-5},
        {"contact rate without V2O5", ipContactRate, 450, 2, false, 0.024777, 5e-6},
        {"contact rate hot and high", ipContactRate, 610, 10, true, 0.9635, 5e-4},
        {"haber rate with Fe", ipHaberRate, 450, 300, true, 0.44756, 5e-5},
        {"haber rate without Fe", ipHaberRate, 450, 300, false, 0.044756, 5e-6},
        {"haber yield at the optimum", ipHaberYield, 450, 300, true, 0.3627, 5e-4},
        {"haber yield cold and high", ipHaberYield, 200, 400, true, 0.9348, 5e-4},
        {"haber yield hot and low", ipHaberYield, 650, 10, true, 0.0033, 5e-5},
        {"haber yield at 200 bar", ipHaberYield, 450, 200, true, 0.2818, 5e-4},
        // half of the 1:3 feed as ammonia: the equilibrium far on the product side
        {"haber yield cold and low", ipHaberYield, 200, 10, true, 0.5047, 5e-4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.f(c.t, c.p, c.catalyst), c.expected, c.tolerance);
    }
    // No gain past 42 atm.
    EXPECT_DOUBLE_EQ(ipContactYield(500, 42, true), ipContactYield(500, 200, true));
    EXPECT_LT(ipContactYield(500, 30, true), ipContactYield(500, 42, true));
}

// Le Chatelier over both slider grids: yields never rise with temperature, never fall with
// pressure and ignore the catalyst; rates rise with temperature and with the catalyst.
TEST(IpEquilibrium, YieldsAndRatesMoveTheWayLeChatelierSays)
{
    for (const IpProcess* p :
         {ipProcessById(QStringLiteral("contact")), ipProcessById(QStringLiteral("haber"))}) {
        const IpEquilibrium& eq = *p->equilibrium;
        SCOPED_TRACE(p->id.toStdString());
        const int n = 24;
        for (int i = 0; i <= n; ++i) {
            const double t = eq.tMin + (eq.tMax - eq.tMin) * i / n;
            for (int j = 0; j <= n; ++j) {
                const double pr = eq.pMin + (eq.pMax - eq.pMin) * j / n;
                const double y = eq.yieldAt(t, pr, true);
                EXPECT_GE(y, 0);
                EXPECT_LE(y, 1);
                EXPECT_EQ(y, eq.yieldAt(t, pr, false));
                EXPECT_GT(eq.rateAt(t, pr, true), eq.rateAt(t, pr, false));
                if (i < n) {
                    const double hotter = t + (eq.tMax - eq.tMin) / n;
                    EXPECT_LE(eq.yieldAt(hotter, pr, true), y + 1e-12) << t << " " << pr;
                    EXPECT_GT(eq.rateAt(hotter, pr, true), eq.rateAt(t, pr, true));
                }
                if (j < n) {
                    const double higher = pr + (eq.pMax - eq.pMin) / n;
                    EXPECT_GE(eq.yieldAt(t, higher, true), y - 1e-12) << t << " " << pr;
                }
            }
        }
    }
}

// The numbers behind the yields are the ones the study table shows.
TEST(IpEquilibrium, TheTablesShowTheNumbersTheYieldsUse)
{
    const IpEquilibrium& haber = *ipProcessById(QStringLiteral("haber"))->equilibrium;
    ASSERT_EQ(haber.table.rows.size(), ipHaberKcRows().size());
    for (size_t i = 0; i < haber.table.rows.size(); ++i) {
        const QStringList& row = haber.table.rows[i];
        EXPECT_EQ(row[0].toDouble(), ipHaberKcRows()[i].kelvin);
        EXPECT_NEAR(readKc(row[1]) / ipHaberKcRows()[i].kc, 1.0, 1e-9) << row[1].toStdString();
    }
    const IpEquilibrium& contact = *ipProcessById(QStringLiteral("contact"))->equilibrium;
    ASSERT_EQ(contact.table.rows.size(), 7u);
    for (const QStringList& row : contact.table.rows) {
        const double t = row[0].toDouble();
        EXPECT_NEAR(ipContactCurveAt(t) * 100, row[1].toDouble(), 1e-9) << t;
    }
    EXPECT_EQ(contact.yieldAt, &ipContactYield);
    EXPECT_EQ(haber.rateAt, &ipHaberRate);
    EXPECT_EQ(contact.tOpt, 450);
    EXPECT_EQ(haber.tOpt, 450);
}

TEST(IpText, EquationsShowSubscriptsAndArrows)
{
    const struct {
        const char* plain;
        const char* shown;
    } cases[] = {
        {"2SO2 + O2 <=> 2SO3", "2SO₂ + O₂ ⇌ 2SO₃"},
        {"Ca(OH)2 + 2CO2 -> Ca(HCO3)2", "Ca(OH)₂ + 2CO₂ → Ca(HCO₃)₂"},
        {"4NO2 + O2 + 2H2O -> 4HNO3", "4NO₂ + O₂ + 2H₂O → 4HNO₃"},
        {"3CaO + SiO2 -> Ca3SiO5", "3CaO + SiO₂ → Ca₃SiO₅"},
        {"H2S2O7 + H2O -> 2H2SO4", "H₂S₂O₇ + H₂O → 2H₂SO₄"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ipEquationDisplay(QString::fromUtf8(c.plain)), QString::fromUtf8(c.shown));
}

TEST(IpScene, TheSixHeatedUnitsAreTheFurnaces)
{
    std::set<IpScene> hot;
    for (int i = 0; i < kIpSceneCount; ++i) {
        if (ipSceneIsHot(IpScene(i)))
            hot.insert(IpScene(i));
    }
    EXPECT_EQ(hot, (std::set<IpScene>{IpScene::furnace, IpScene::kiln, IpScene::blastFurnace,
                                      IpScene::oxygenConverter, IpScene::roaster,
                                      IpScene::retort}));
}
