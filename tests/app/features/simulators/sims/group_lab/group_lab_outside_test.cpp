// The group lab's numbers, colours and equations against the world: melting and boiling points
// and shells against Debian's bodr, metal densities and atomic masses against
// python3-periodictable, glow and halogen-water colours against published descriptions, and
// every equation its panel can show against Debian's chemeq.
#include "../sim_chemeq.h"
#include "app/features/simulators/sims/group_lab/model/group_lab_observations.h"
#include "support/outside_peer.h"

#include <QColor>
#include <QProcess>
#include <gtest/gtest.h>
#include <map>

using namespace zirvel;
using namespace zirvel::gl;

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

constexpr GlGroup kGroups[] = {GlGroup::g1a, GlGroup::g2a, GlGroup::g7a, GlGroup::g8a};

struct PeerElement {
    std::optional<double> mp, bp, density;
    double mass = 0;
    QString shells;
};

// bodr's elements.xml (°C) and periodictable's densities and masses, one line per symbol.
std::map<QString, PeerElement> askPeers(bool* ran)
{
    QStringList symbols;
    for (GlGroup g : kGroups)
        for (const GlElement& e : glElements(g))
            symbols << e.symbol;
    const char* program = R"(
import sys, re, xml.etree.ElementTree as ET
import periodictable as p
data = {}
for atom in ET.parse('/usr/share/bodr/elements.xml').getroot():
    d = {c.get('dictRef', ''): (c.text or c.get('value') or '').strip() for c in atom}
    if d.get('bo:symbol'): data[d['bo:symbol']] = d
def shells(sym):
    out = {}
    for part in data[sym].get('bo:electronicConfiguration', '').split():
        if part in data:
            for n, k in enumerate(shells(part), 1): out[n] = out.get(n, 0) + k
            continue
        m = re.match(r'(\d)([spdf])(\d+)', part)
        if m: out[int(m.group(1))] = out.get(int(m.group(1)), 0) + int(m.group(3))
    return [out[n] for n in sorted(out)]
for sym in sys.argv[1:]:
    d = data[sym]
    c = lambda k: '%.2f' % (float(d[k]) - 273.15) if d.get(k) else 'none'
    el = getattr(p, sym)
    print(sym, c('bo:meltingpoint'), c('bo:boilingpoint'), el.density or 'none', el.mass,
          ','.join(map(str, shells(sym))))
)";
    QProcess python;
    python.start("/usr/bin/python3", QStringList{"-c", QString::fromUtf8(program)} + symbols);
    *ran = python.waitForStarted(5000) && python.waitForFinished(30000) && python.exitCode() == 0;
    std::map<QString, PeerElement> out;
    auto num = [](const QString& s) -> std::optional<double> {
        bool ok = false;
        const double v = s.toDouble(&ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    };
    for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split(' ');
        if (f.size() == 6)
            out[f[0]] = {num(f[1]), num(f[2]), num(f[3]), f[4].toDouble(), f[5]};
    }
    return out;
}

QString joined(const std::vector<int>& shells)
{
    QStringList s;
    for (int n : shells)
        s << QString::number(n);
    return s.join(',');
}

// Within 4 °C of bodr wherever the lab prints a point (it leaves out what was never measured).
// Strontium: the lab's 777 °C is the current handbook value; bodr still has 769 °C.
TEST(GlOutside, PointsShellsAndDensitiesAgreeWithThePeers)
{
    bool ran = false;
    const auto peer = askPeers(&ran);
    ZIRVEL_REQUIRE_PEER(ran, "bodr and python3-periodictable");
    ASSERT_EQ(peer.size(), 23u);
    const std::map<QString, double> listedPoints{{"Sr", 777 - 768.85}};
    // Caesium 1.93 and strontium 2.64 g/cm³ are the current handbook values; the package has
    // the older 1.873 and 2.54.
    const QStringList listedDensities{"Cs", "Sr"};
    int points = 0, densities = 0;
    for (GlGroup g : kGroups) {
        for (const GlElement& e : glElements(g)) {
            SCOPED_TRACE(e.symbol.toStdString());
            const PeerElement& p = peer.at(e.symbol);
            EXPECT_EQ(joined(e.shells), p.shells);
            for (const auto& [ours, theirs] : {std::pair{e.mp, p.mp}, std::pair{e.bp, p.bp}}) {
                if (!ours)
                    continue;
                ASSERT_TRUE(theirs);
                const double off = std::abs(*ours - *theirs);
                if (listedPoints.count(e.symbol) && off > 4)
                    EXPECT_NEAR(off, listedPoints.at(e.symbol), 0.5);
                else
                    EXPECT_LE(off, 4) << *ours << " °C against " << *theirs;
                ++points;
            }
            if (const auto d = e.density(); d && p.density) {
                const double off = std::abs(*d / *p.density - 1);
                if (listedDensities.contains(e.symbol))
                    EXPECT_GT(off, 0.01) << "listed, but agrees now";
                else
                    EXPECT_LE(off, 0.01) << *d << " against " << *p.density;
                ++densities;
            }
            // A noble gas at 0 °C and 1 atm: its molar mass over the molar volume 22.414 L/mol.
            if (e.gasDensity)
                EXPECT_NEAR(*e.gasDensity / (p.mass / 22.414), 1, 0.02) << *e.gasDensity;
        }
    }
    EXPECT_EQ(points, 5 + 6 + 8 + 11);
    EXPECT_EQ(densities, 10);  // francium and radium have none in the package
    // Air: 28.96 g/mol over the same volume.
    EXPECT_NEAR(kAirDensity / (28.96 / 22.414), 1, 0.01);
}

// Hue bands (degrees) of the colours named in school texts and the discharge-tube tables
// (Housecroft & Sharpe, Inorganic Chemistry, 5th ed., ch. 17 and 18): chlorine water pale
// yellow-green, bromine water orange-brown, iodine water brown; helium pinkish peach, neon
// red-orange, argon violet, krypton whitish violet, xenon blue to blue-violet.
TEST(GlOutside, ColoursFallInThePublishedHueBands)
{
    struct Band {
        quint32 argb;
        const char* what;
        int hueFrom, hueTo;
        double maxSaturation;  // 1: any
    };
    const Band bands[] = {
        {glHalogenWater("Cl2")->look.argb, "chlorine water", 50, 90, 0.5},
        {glHalogenWater("Br2")->look.argb, "bromine water", 20, 45, 1},
        {glHalogenWater("I2")->look.argb, "iodine water", 15, 35, 1},
        {glGlow("He")->argb, "helium", 10, 40, 0.5},
        {glGlow("Ne")->argb, "neon", 0, 25, 1},
        {glGlow("Ar")->argb, "argon", 250, 290, 1},
        {glGlow("Kr")->argb, "krypton", 230, 290, 0.15},
        {glGlow("Xe")->argb, "xenon", 200, 260, 1},
    };
    for (const Band& b : bands) {
        const QColor c = QColor::fromRgba(b.argb);
        EXPECT_GE(c.hsvHue(), b.hueFrom) << b.what;
        EXPECT_LE(c.hsvHue(), b.hueTo) << b.what;
        EXPECT_LE(c.hsvSaturationF(), b.maxSaturation) << b.what;
    }
    // Iodine water is darker than bromine water, bromine water than chlorine water.
    EXPECT_LT(QColor::fromRgba(glHalogenWater("I2")->look.argb).valueF(),
              QColor::fromRgba(glHalogenWater("Br2")->look.argb).valueF());
    EXPECT_LT(QColor::fromRgba(glHalogenWater("Br2")->look.argb).lightnessF(),
              QColor::fromRgba(glHalogenWater("Cl2")->look.argb).lightnessF());
}

std::vector<double> values(GlGroup g, GlMetric m)
{
    std::vector<double> out;
    for (const GlElement& e : glElements(g))
        if (const auto v = glValue(g, e, m))
            out.push_back(*v);
    return out;
}

// The trend sentences the comparison shows hold on the numbers it shows beside them.
TEST(GlOutside, TheTrendSentencesHoldOnTheLabsOwnData)
{
    const auto mp1 = values(GlGroup::g1a, GlMetric::mp);
    EXPECT_TRUE(std::is_sorted(mp1.rbegin(), mp1.rend())) << "1A melting points fall";
    const auto d2 = values(GlGroup::g2a, GlMetric::density);  // Be Mg Ca Sr Ba Ra
    ASSERT_EQ(d2.size(), 6u);
    EXPECT_TRUE(d2[0] > d2[1] && d2[1] > d2[2]) << "2A density falls to calcium";
    EXPECT_TRUE(std::is_sorted(d2.begin() + 2, d2.end())) << "then rises";
    const auto d1 = values(GlGroup::g1a, GlMetric::density);  // Li Na K …
    EXPECT_LT(d1[2], d1[1]) << "potassium lighter than sodium";
    for (GlMetric m : {GlMetric::mp, GlMetric::bp}) {
        const auto v = values(GlGroup::g7a, m);
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end()) && std::adjacent_find(v.begin(), v.end()) == v.end())
            << "7A points rise";
    }
    const auto d8 = values(GlGroup::g8a, GlMetric::density);
    EXPECT_TRUE(std::is_sorted(d8.begin(), d8.end())) << "8A gas density rises";
    const auto b8 = values(GlGroup::g8a, GlMetric::bp);
    EXPECT_TRUE(std::is_sorted(b8.begin(), b8.end())) << "8A boiling point rises";
}

// Every view whose panel shows equations: water (hot), burning, each halogen water on the salts
// and each metal in each halogen.
std::vector<GlView> equationViews()
{
    std::vector<GlView> views;
    auto base = [](GlGroup g, GlExp e, const QString& sym) {
        GlView v;
        v.group = g;
        v.exp = e;
        v.sym = sym;
        v.running = true;
        v.progress = 1;
        v.hotWater = true;
        return v;
    };
    for (GlGroup g : {GlGroup::g1a, GlGroup::g2a})
        for (const GlElement& e : glElements(g))
            for (GlExp x : {GlExp::water, GlExp::burn})
                views.push_back(base(g, x, e.symbol));
    for (const auto& w : kHalogenWaterLooks) {
        GlView v = base(GlGroup::g7a, GlExp::salts, "Cl");
        v.halogenWater = w.id;
        views.push_back(v);
    }
    for (const QString& metal : glBurnMetals())
        for (const char* h : {"F", "Cl", "Br", "I"}) {
            GlView v = base(GlGroup::g7a, GlExp::metals, u(h));
            v.metal = metal;
            views.push_back(v);
        }
    return views;
}

TEST(GlOutside, EveryEquationThePanelShowsBalancesInChemeq)
{
    QStringList equations;
    for (const GlView& v : equationViews())
        for (const QString& eq : glPanel(v).equations)
            if (!equations.contains(eq))
                equations << eq;
    EXPECT_GE(equations.size(), 30);
    for (const QString& eq : equations) {
        bool started = false;
        const QString says = chemeqSays(chemeqForm(eq), &started);
        ZIRVEL_REQUIRE_PEER(started, "chemeq");
        EXPECT_EQ(says, u"OK") << eq.toStdString();
    }
}

}  // namespace
