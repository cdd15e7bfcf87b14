#include "app/features/simulators/sims/organic/model/org_layout.h"
#include "app/features/simulators/sims/organic/model/org_model.h"

#include "org_test_print.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace zirvel::org;

namespace {

std::vector<std::pair<int, int>> bondPairs(const OrgMol& mol)
{
    std::vector<std::pair<int, int>> out;
    for (const OrgBond& b : mol.bonds)
        out.emplace_back(b.a, b.b);
    return out;
}

double r3(double v)
{
    const double r = std::round(v * 1000) / 1000;
    return r == 0 ? 0 : r;
}

std::vector<std::pair<double, double>> coords(const QString& smiles)
{
    std::vector<std::pair<double, double>> out;
    for (const OrgAtom& a : orgParse(smiles).atoms)
        out.emplace_back(r3(a.x), r3(a.y));
    return out;
}

}  // namespace

TEST(OrgParse, AtomsBondsAndHydrogens)
{
    const OrgMol methane = orgParse(QStringLiteral("C"));
    ASSERT_EQ(methane.atoms.size(), 1u);
    EXPECT_EQ(methane.implicitH(0), 4);
    EXPECT_EQ(methane.atomCounts(), (OrgCounts{{"C", 1}, {"H", 4}}));

    EXPECT_EQ(bondPairs(orgParse(QStringLiteral("CC(C)C"))),
              (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {1, 3}}));
    const OrgMol acid = orgParse(QStringLiteral("CC(=O)O"));
    EXPECT_EQ(bondPairs(acid), (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {1, 3}}));
    EXPECT_EQ(acid.bonds[1].order, 2);
    EXPECT_EQ(acid.bonds[2].order, 1);

    const OrgMol nitro = orgParse(QStringLiteral("[O-][N+](=O)c1ccccc1"));
    EXPECT_EQ(nitro.atoms[0].charge, -1);
    EXPECT_EQ(nitro.atoms[1].charge, 1);
    EXPECT_EQ(nitro.implicitH(1), 0);
    EXPECT_EQ(nitro.implicitH(0), 0);
    EXPECT_TRUE(nitro.hasAromatic());
    EXPECT_EQ(nitro.molecularFormula(), QStringLiteral("C₆H₅NO₂"));

    const OrgMol ammonium = orgParse(QStringLiteral("[NH4+]"));
    ASSERT_EQ(ammonium.atoms.size(), 5u);
    EXPECT_EQ(ammonium.implicitH(0), 0);
    const OrgMol ch3 = orgParse(QStringLiteral("[CH3]"));
    EXPECT_EQ(ch3.atoms.size(), 4u);
    EXPECT_EQ(ch3.implicitH(0), 1);
    const OrgMol ch4 = orgParse(QStringLiteral("[CH4]"));
    EXPECT_EQ(ch4.atoms.size(), 5u);
    EXPECT_EQ(ch4.atoms[4].el, QStringLiteral("H"));
    EXPECT_EQ(ch4.implicitH(0), 0);
    EXPECT_EQ(orgParse(QStringLiteral("[H]Cl")).molecularFormula(), QStringLiteral("HCl"));
    EXPECT_EQ(orgParse(QStringLiteral("ClC[H]")).atoms[2].el, QStringLiteral("H"));
    EXPECT_EQ(orgParse(QStringLiteral("CH")).atoms.size(), 2u);
    EXPECT_EQ(orgParse(QStringLiteral(" C C O ")).molecularFormula(), QStringLiteral("C₂H₆O"));
    EXPECT_EQ(orgParse(QStringLiteral("CCCCCCCCCC")).molecularFormula(), QStringLiteral("C₁₀H₂₂"));
    EXPECT_EQ(orgParse(QStringLiteral("O")).molecularFormula(), QStringLiteral("H₂O"));
    EXPECT_EQ(orgParse(QStringLiteral("N")).molecularFormula(), QStringLiteral("H₃N"));
    EXPECT_EQ(orgParse(QStringLiteral("ClC(Cl)Cl")).molecularFormula(), QStringLiteral("CHCl₃"));
    // "Sc" is sulphur then an aromatic carbon; a dangling bond symbol is ignored.
    EXPECT_EQ(orgParse(QStringLiteral("Sc")).atoms[1].el, QStringLiteral("C"));
    EXPECT_EQ(orgParse(QStringLiteral("CC=")).bonds.size(), 1u);
    // Charged carbon loses valence either way.
    EXPECT_EQ(orgParse(QStringLiteral("C[C+](C)C")).implicitH(1), 0);
    EXPECT_EQ(orgParse(QStringLiteral("C[C-](C)C")).implicitH(1), 0);
}

TEST(OrgParse, RingsAndAromaticBonds)
{
    const OrgMol benzene = orgParse(QStringLiteral("c1ccccc1"));
    EXPECT_EQ(benzene.rings, (std::vector<std::vector<int>>{{5, 4, 3, 2, 1, 0}}));
    ASSERT_EQ(benzene.bonds.size(), 6u);
    EXPECT_EQ(benzene.bonds[5].a, 0);
    EXPECT_EQ(benzene.bonds[5].b, 5);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(benzene.bonds[size_t(i)].arom);
        EXPECT_EQ(benzene.bonds[size_t(i)].order, 1);
        EXPECT_EQ(benzene.implicitH(i), 1);
    }
    const OrgMol cyclohexane = orgParse(QStringLiteral("C1CCCCC1"));
    EXPECT_EQ(cyclohexane.rings.front(), (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(cyclohexane.implicitH(3), 2);

    EXPECT_TRUE(orgParse(QStringLiteral("c1ccccc=1")).bonds.back().arom);
    EXPECT_EQ(orgParse(QStringLiteral("C=1CCC1")).bonds.back().order, 2);
    EXPECT_EQ(orgParse(QStringLiteral("C1CCC=1")).bonds.back().order, 2);
    EXPECT_EQ(orgParse(QStringLiteral("C=1CCC#1")).bonds.back().order, 3);
    EXPECT_FALSE(orgParse(QStringLiteral("c:c")).bonds[0].arom);
    EXPECT_TRUE(orgParse(QStringLiteral("cc")).bonds[0].arom);
    EXPECT_EQ(orgParse(QStringLiteral("C1CC1C1CC1")).rings,
              (std::vector<std::vector<int>>{{2, 1, 0}, {5, 4, 3}}));
}

// Both rings of a fused system are listed, each once.
TEST(OrgParse, FusedRingsAreListedOnce)
{
    const OrgMol naphthalene = orgParse(QStringLiteral("c1ccc2ccccc2c1"));
    ASSERT_EQ(naphthalene.rings.size(), 2u);
    EXPECT_EQ(naphthalene.rings[0], (std::vector<int>{8, 9, 0, 1, 2, 3}));
    std::vector<int> second = naphthalene.rings[1];
    std::sort(second.begin(), second.end());
    EXPECT_EQ(second, (std::vector<int>{3, 4, 5, 6, 7, 8}));
    // Every bond of both rings is 1.0 long: the second ring is a polygon too.
    for (const OrgBond& b : naphthalene.bonds) {
        const OrgAtom& a = naphthalene.atoms[size_t(b.a)];
        const OrgAtom& c = naphthalene.atoms[size_t(b.b)];
        EXPECT_NEAR(std::hypot(a.x - c.x, a.y - c.y), 1.0, 1e-9);
    }
    EXPECT_EQ(naphthalene.molecularFormula(), QStringLiteral("C₁₀H₈"));
    // Three fused rings: every ring is a six-ring of its own.
    const OrgMol anthracene = orgParse(QStringLiteral("c1ccc2cc3ccccc3cc2c1"));
    ASSERT_EQ(anthracene.rings.size(), 3u);
    for (const auto& ring : anthracene.rings)
        EXPECT_EQ(ring.size(), 6u);
}

TEST(OrgParse, ErrorsWithOffsets)
{
    struct Case {
        const char* text;
        const char* message;
        int offset;
    };
    const Case cases[] = {
        {"", "Хоосон томьёо", 0},
        {"   ", "Хоосон томьёо", 0},
        {"C11", "Атом өөртэйгөө холбогдож болохгүй", 2},
        {"C1C1", "Давхардсан холбоо", 3},
        {"C(C", "Хаагдаагүй «(»", 3},
        {"C1CC", "Хаагдаагүй цагирагийн цифр", 4},
        {"(C)", "Салаа атомгүй эхэлж болохгүй", 0},
        {"CC)", "Илүү хаалт «)»", 2},
        {"1C", "Цагирагийн цифр атомгүй байна", 0},
        {"==", "Атом олдсонгүй", 0},
        {"C1CCCCCCCC1", "Цагирагийн хэмжээ 9 — 3..8 байх ёстой", 0},
        {"CL", "Танихгүй тэмдэгт «L»", 1},
        {"C\tC", "Танихгүй тэмдэгт «\t»", 1},
        {"C[Zn]", "Танихгүй элемент «Zn»", 1},
        {"[Na+]", "«[Na+]» доторх танихгүй тэмдэгт «a»", 0},
        {"[N+H]", "«[N+H]» доторх танихгүй тэмдэгт «H»", 0},
        {"C[]", "Хоосон «[]»", 1},
        {" C[N", "Хаагдаагүй «[»", 1},
        // More bonds than the element's valence allows.
        {"C(C)(C)(C)(C)C", "Валент хэтэрсэн атом «C»", 0},
        {"CC(C)(C)(C)C", "Валент хэтэрсэн атом «C»", 1},
        {"C#C=C", "Валент хэтэрсэн атом «C»", 2},
        {"CO(C)C", "Валент хэтэрсэн атом «O»", 1},
        {"FC(F)(F)(F)F", "Валент хэтэрсэн атом «C»", 1},
        {"CF(C)", "Валент хэтэрсэн атом «F»", 1},
        {"C[NH4]", "Валент хэтэрсэн атом «[NH4]»", 1},
        {"[CH5]", "Валент хэтэрсэн атом «[CH5]»", 0},
        {"C[H]C", "Валент хэтэрсэн атом «[H]»", 1},
        {"C[N+2](C)(C)(C)C", "Валент хэтэрсэн атом «[N+2]»", 1},
        {"[C+5]", "Валент хэтэрсэн атом «[C+5]»", 0},
        {"[O-3]", "Валент хэтэрсэн атом «[O-3]»", 0},
        {"OS(=O)(=O)(=O)O", "Валент хэтэрсэн атом «S»", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            orgParse(QString::fromUtf8(c.text));
            ADD_FAILURE() << "no error";
        } catch (const OrgParseException& e) {
            EXPECT_EQ(e.message, QString::fromUtf8(c.message));
            EXPECT_EQ(e.offset, c.offset);
            EXPECT_EQ(e.source, QString::fromUtf8(c.text));
        }
    }
    EXPECT_NO_THROW(orgParse(QStringLiteral("C1CC1")));
    // Aromatic bonds count as single ones, so five-membered aromatic rings pass; sulphur and
    // phosphorus keep their higher valences, charged atoms their shifted ones.
    for (const char* ok :
         {"c1cc[nH]c1", "o1cccc1", "c1ccc2ccccc2c1", "OS(=O)(=O)c1ccccc1", "ClP(Cl)(Cl)(Cl)Cl",
          "C[N+](C)(C)C", "[NH4+]", "[CH4]", "C[O-]", "C[C+](C)C", "C=[N+]=[N-]", "[H+]", "[H-]"}) {
        EXPECT_NO_THROW(orgParse(QString::fromUtf8(ok))) << ok;
    }
}

// Text past the length limit is refused before any of it is read; text at the limit is read.
TEST(OrgParse, LengthLimit)
{
    const QString atLimit = QStringLiteral("  ") + QString(kOrgMaxStructureLength, QLatin1Char('C'))
                            + QStringLiteral("  ");
    EXPECT_EQ(orgParse(atLimit).atoms.size(), size_t(kOrgMaxStructureLength));
    for (const QString& over :
         QStringList{QString(kOrgMaxStructureLength + 1, QLatin1Char('C')),
                     QString(kOrgMaxStructureLength, QLatin1Char('C')) + QStringLiteral("\x01"),
                     QString(100000, QLatin1Char('('))}) {
        try {
            orgParse(over);
            ADD_FAILURE() << "no error for " << over.size() << " characters";
        } catch (const OrgParseException& e) {
            EXPECT_EQ(e.message,
                      QStringLiteral("Томьёо хэт урт — 500 тэмдэгтээс ихгүй байх ёстой"));
            EXPECT_EQ(e.offset, kOrgMaxStructureLength);
            EXPECT_EQ(e.source, over);
        }
    }
    EXPECT_EQ(orgParse(QStringLiteral("[O--]")).atoms[0].charge, -2);
    EXPECT_EQ(orgParse(QStringLiteral("[C+2]")).atoms[0].charge, 2);
}

TEST(OrgLayout, ExampleCoordinates)
{
    using P = std::vector<std::pair<double, double>>;
    EXPECT_EQ(coords(QStringLiteral("C")), (P{{0, 0}}));
    EXPECT_EQ(coords(QStringLiteral("CC")), (P{{-0.433, 0.25}, {0.433, -0.25}}));
    EXPECT_EQ(coords(QStringLiteral("CCC")), (P{{-0.866, 0.25}, {0, -0.25}, {0.866, 0.25}}));
    EXPECT_EQ(coords(QStringLiteral("CCCC")),
              (P{{-1.299, 0.25}, {-0.433, -0.25}, {0.433, 0.25}, {1.299, -0.25}}));
    EXPECT_EQ(coords(QStringLiteral("CC(C)C")),
              (P{{-0.866, 0.317}, {0, -0.183}, {0.866, -0.683}, {0.5, 0.683}}));
    EXPECT_EQ(coords(QStringLiteral("CC#C")), (P{{-0.866, 0.5}, {0, 0}, {0.866, -0.5}}));
    const P hexagon{{-0.866, -0.5}, {-0.866, 0.5}, {0, 1}, {0.866, 0.5}, {0.866, -0.5}, {0, -1}};
    EXPECT_EQ(coords(QStringLiteral("c1ccccc1")), hexagon);
    EXPECT_EQ(coords(QStringLiteral("C1CCCCC1")), hexagon);
    EXPECT_EQ(coords(QStringLiteral("C1CC1")), (P{{-0.5, 0.433}, {0.5, 0.433}, {0, -0.433}}));
    const P toluene = coords(QStringLiteral("Cc1ccccc1"));
    // The methyl stands straight out of the ring, along the line from its centre.
    EXPECT_EQ(toluene[0], (std::pair<double, double>{-1.299, -1}));
    EXPECT_EQ(toluene[1], (std::pair<double, double>{-0.433, -0.5}));
}

// Molecules built by hand may go past any valence: a star of methyl groups keeps every methyl one
// bond from the centre and no two on the same spot, and a long chain keeps its unit bonds.
TEST(OrgLayout, LargeAssembledMolecules)
{
    const int arms = 2000;
    std::vector<OrgAtom> atoms(size_t(arms + 1), OrgAtom{QStringLiteral("C")});
    std::vector<OrgBond> bonds;
    for (int i = 1; i <= arms; ++i)
        bonds.push_back({0, i, 1, false});
    const std::vector<OrgAtom> star = orgLayout(atoms, bonds, {});
    std::set<std::pair<double, double>> spots;
    for (int i = 1; i <= arms; ++i) {
        EXPECT_NEAR(std::hypot(star[size_t(i)].x - star[0].x, star[size_t(i)].y - star[0].y), 1.0,
                    1e-9);
        spots.insert({r3(star[size_t(i)].x * 1000), r3(star[size_t(i)].y * 1000)});
    }
    EXPECT_EQ(spots.size(), size_t(arms));

    const OrgMol chain = orgParse(QString(kOrgMaxStructureLength, QLatin1Char('C')));
    for (const OrgBond& b : chain.bonds) {
        const OrgAtom& p = chain.atoms[size_t(b.a)];
        const OrgAtom& q = chain.atoms[size_t(b.b)];
        ASSERT_NEAR(std::hypot(p.x - q.x, p.y - q.y), 1.0, 1e-9);
    }
}

TEST(OrgModel, SubscriptsAndRingCentre)
{
    EXPECT_EQ(orgSub(0), QStringLiteral("₀"));
    EXPECT_EQ(orgSub(10), QStringLiteral("₁₀"));
    EXPECT_EQ(orgSub(12), QStringLiteral("₁₂"));
    EXPECT_EQ(orgSub(-2), QStringLiteral("-₂"));
    const QPointF c = orgParse(QStringLiteral("c1ccccc1")).ringCenter(0);
    EXPECT_NEAR(c.x(), 0, 1e-9);
    EXPECT_NEAR(c.y(), 0, 1e-9);
}
