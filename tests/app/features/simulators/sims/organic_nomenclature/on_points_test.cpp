// The boiling and melting points the catalogue shows, held to handbook values row by row, and the
// orderings a learner reads off them (a longer chain boils higher, a branched isomer lower, an
// alcohol above its ether, an acid above its ester).
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>

using namespace zirvel;
using namespace zirvel::on;

namespace {

constexpr auto none = std::nullopt;

// The catalogue writes most points to the whole degree, so a row may stand half a degree from the
// handbook's figure and no more.
constexpr double kRounding = 0.5 + 1e-9;

struct Handbook {
    const char* id;
    std::optional<double> bp;  // °C at 101.325 kPa; a sublimation point where the solid sublimes
    std::optional<double> mp;  // °C; none where the handbook gives none or the solid decomposes
    const char* source;
};

// "CRC" is the CRC Handbook of Chemistry and Physics, 97th ed., "Physical constants of organic
// compounds"; a row whose figures sources disagree on says which one it follows. Where the
// handbook gives no melting point the catalogue shows none.
const Handbook kHandbook[] = {
    {"alk-methane", -161.5, -182.5, "CRC"},
    {"alk-ethane", -88.6, -182.8, "CRC"},
    {"alk-propane", -42.1, -187.6, "CRC"},
    {"alk-butane", -0.5, -138.3, "CRC"},
    {"alk-pentane", 36.1, -129.7, "CRC"},
    {"alk-hexane", 68.7, -95.3, "CRC"},
    {"alk-heptane", 98.4, -90.6, "CRC"},
    {"alk-octane", 125.6, -56.7, "CRC"},
    {"alk-nonane", 150.8, -53.5, "CRC"},
    {"alk-decane", 174.1, -29.7, "CRC"},
    {"alk-2m-propane", -11.7, -159.4, "CRC"},
    {"alk-2m-butane", 27.8, -159.8, "CRC"},
    {"alk-22dm-propane", 9.5, -16.4, "CRC"},
    {"alk-2m-pentane", 60.3, -153.6, "CRC"},
    {"alk-3m-pentane", 63.3, -162.9, "CRC (the triple point; some suppliers' sheets give −118)"},
    {"alk-22dm-butane", 49.7, -99.9, "CRC"},
    {"alk-23dm-butane", 58.0, -128.1, "CRC"},
    {"ene-ethene", -103.8, -169.2, "CRC"},
    {"ene-propene", -47.6, -185.2, "CRC"},
    {"ene-butene-1", -6.3, -185.3, "CRC"},
    {"ene-butene-2", 3.7, -138.9, "CRC, the cis isomer"},
    {"ene-2m-propene", -6.9, -140.7, "CRC"},
    {"ene-pentene-1", 30.0, -165.1, "CRC"},
    {"ene-pentene-2", 36.3, -140.2, "CRC, the trans isomer"},
    {"ene-hexene-1", 63.5, -139.8, "CRC"},
    {"yne-ethyne", -84.0, -80.8, "CRC: sublimes; the melting point is the triple point at 1.27 atm"},
    {"yne-propyne", -23.2, -102.7, "CRC"},
    {"yne-butyne-1", 8.1, -125.7, "CRC"},
    {"yne-butyne-2", 27.0, -32.2, "CRC"},
    {"yne-pentyne-1", 40.1, -90.0, "CRC"},
    {"yne-pentyne-2", 56.1, -109.3, "CRC"},
    {"yne-hexyne-1", 71.3, -131.9, "CRC"},
    {"cyc-propane", -32.8, -127.6, "CRC"},
    {"cyc-butane", 12.6, -90.7, "CRC"},
    {"cyc-pentane", 49.3, -93.4, "CRC"},
    {"cyc-hexane", 80.7, 6.6, "CRC"},
    {"cyc-heptane", 118.4, -8.5, "CRC"},
    {"cyc-me-pentane", 71.8, -142.4, "CRC"},
    {"cyc-me-hexane", 100.9, -126.6, "CRC"},
    {"cyc-et-pentane", 103.5, -138.4, "CRC"},
    {"cyc-et-hexane", 131.9, -111.3, "CRC"},
    {"hal-chloromethane", -24.1, -97.7, "CRC"},
    {"hal-dichloromethane", 39.6, -97.2, "CRC"},
    {"hal-trichloromethane", 61.2, -63.4, "CRC"},
    {"hal-tetrachloromethane", 76.8, -22.6, "CRC"},
    {"hal-chloroethane", 12.3, -138.4, "CRC"},
    {"hal-bromoethane", 38.5, -118.6, "CRC"},
    {"hal-iodomethane", 42.4, -66.5, "CRC"},
    {"hal-1-chloropropane", 46.5, -122.9, "CRC"},
    {"hal-2-chloropropane", 35.7, -117.2, "CRC"},
    {"hal-1-bromopropane", 71.1, -110.3, "CRC"},
    {"hal-2-bromobutane", 91.3, -111.9, "CRC"},
    {"hal-12-dichloroethane", 83.5, -35.7, "CRC"},
    {"hal-chloroethene", -13.3, -153.8, "CRC"},
    {"ol-methanol", 64.6, -97.5, "CRC"},
    {"ol-ethanol", 78.3, -114.1, "CRC"},
    {"ol-propan-1-ol", 97.2, -124.4, "CRC"},
    {"ol-propan-2-ol", 82.3, -87.9, "CRC"},
    {"ol-butan-1-ol", 117.7, -88.6, "CRC"},
    {"ol-butan-2-ol", 99.5, -114.7, "the racemate"},
    {"ol-2m-propan-2-ol", 82.4, 25.8, "CRC"},
    {"ol-2m-propan-1-ol", 107.9, -108.0, "CRC"},
    {"ol-pentan-1-ol", 138.0, -77.6, "CRC"},
    {"ol-2m-butan-1-ol", 128.0, -70.0, "suppliers' sheets (below −70)"},
    {"ol-22dm-propan-1-ol", 113.1, 52.5, "CRC"},
    {"ol-3m-butan-2-ol", 112.9, none, "CRC"},
    {"ol-hexan-1-ol", 157.0, -44.6, "CRC (157.6 in later editions)"},
    {"ol-ethane-diol", 197.3, -12.7, "CRC"},
    {"ol-glycerol", 290.0, 18.1, "CRC"},
    {"ol-cyclohexanol", 160.8, 25.9, "CRC"},
    {"eth-methoxymethane", -24.8, -141.5, "CRC"},
    {"eth-methoxyethane", 7.4, -113.0, "CRC"},
    {"eth-ethoxyethane", 34.5, -116.3, "CRC"},
    {"eth-1-methoxypropane", 39.1, -116.0, "CRC boiling point; melting point unconfirmed"},
    {"eth-2-methoxypropane", 32.0, none, "unconfirmed (30.8 to 32.5 in the sources)"},
    {"eth-1-ethoxybutane", 92.3, -124.0, "CRC"},
    {"ald-methanal", -19.1, -92.0, "CRC"},
    {"ald-ethanal", 20.1, -123.4, "CRC"},
    {"ald-propanal", 48.0, -80.0, "CRC"},
    {"ald-butanal", 74.8, -96.9, "CRC"},
    {"ald-pentanal", 103.0, -91.5, "CRC"},
    {"ald-hexanal", 131.0, -56.0, "CRC"},
    {"ald-2m-propanal", 64.5, -65.9, "CRC"},
    {"ald-2m-butanal", 92.0, none, "CRC"},
    {"ald-3m-butanal", 92.5, -51.0, "CRC"},
    {"ket-propanone", 56.1, -94.7, "CRC"},
    {"ket-butanone", 79.6, -86.6, "CRC"},
    {"ket-pentan-2-one", 102.3, -76.8, "CRC"},
    {"ket-pentan-3-one", 101.7, -39.0, "CRC"},
    {"ket-3m-butan-2-one", 94.3, -92.0, "CRC boiling point; melting point unconfirmed"},
    {"ket-hexan-2-one", 127.6, -55.5, "CRC"},
    {"acid-methanoic", 101.0, 8.3, "CRC"},
    {"acid-ethanoic", 117.9, 16.6, "CRC"},
    {"acid-propanoic", 141.2, -20.5, "CRC"},
    {"acid-butanoic", 163.8, -5.1, "CRC"},
    {"acid-pentanoic", 186.1, -33.6, "CRC"},
    {"acid-hexanoic", 205.2, -3.0, "CRC"},
    {"acid-2m-propanoic", 154.4, -46.0, "CRC"},
    {"acid-3m-butanoic", 176.5, -29.3, "CRC"},
    {"acid-ethanedioic", none, 189.5, "CRC, decomposes"},
    {"acid-propanedioic", none, 135.0, "CRC, decomposes"},
    {"acid-butanedioic", none, 188.0, "CRC (184 on some sheets)"},
    {"acid-hexanedioic", none, 152.1, "CRC"},
    {"acid-propenoic", 141.0, 12.5, "CRC"},
    {"est-methyl-methanoate", 31.7, -99.0, "CRC"},
    {"est-ethyl-methanoate", 54.4, -79.6, "CRC"},
    {"est-propyl-methanoate", 80.9, -92.9, "CRC"},
    {"est-methyl-ethanoate", 56.9, -98.1, "CRC"},
    {"est-ethyl-ethanoate", 77.1, -83.8, "CRC"},
    {"est-propyl-ethanoate", 101.5, -93.0, "CRC"},
    {"est-butyl-ethanoate", 126.1, -78.0, "CRC"},
    {"est-methyl-propanoate", 79.8, -87.5, "CRC"},
    {"est-ethyl-propanoate", 99.1, -73.9, "CRC"},
    {"est-propyl-propanoate", 122.5, -76.0, "CRC"},
    {"est-ethyl-butanoate", 121.3, -93.0, "suppliers' sheets; CRC gives −98, unconfirmed"},
    {"est-pentyl-butanoate", 186.4, -73.2, "CRC"},
    {"amn-methylamine", -6.3, -93.5, "CRC"},
    {"amn-ethylamine", 16.5, -80.6, "CRC"},
    {"amn-propylamine", 47.2, -84.8, "CRC"},
    {"amn-dimethylamine", 6.9, -92.2, "CRC"},
    {"amn-trimethylamine", 2.9, -117.1, "CRC"},
    {"amn-diethylamine", 55.5, -49.8, "CRC"},
    {"ar-benzene", 80.1, 5.5, "CRC"},
    {"ar-toluene", 110.6, -95.0, "CRC"},
    {"ar-o-xylene", 144.5, -25.2, "CRC"},
    {"ar-m-xylene", 139.1, -47.8, "CRC"},
    {"ar-p-xylene", 138.4, 13.2, "CRC"},
    {"ar-ethylbenzene", 136.2, -95.0, "CRC"},
    {"ar-styrene", 145.0, -30.6, "CRC"},
    {"ar-phenol", 181.8, 40.9, "CRC"},
    {"ar-p-cresol", 201.9, 34.8, "CRC"},
    {"ar-aniline", 184.1, -6.0, "CRC"},
    {"ar-nitrobenzene", 210.8, 5.7, "CRC"},
    {"ar-chlorobenzene", 131.7, -45.3, "CRC"},
    {"ar-bromobenzene", 156.1, -30.7, "CRC"},
    {"ar-benzoic-acid", 249.2, 122.4, "CRC"},
    {"ar-benzaldehyde", 178.8, -57.1, "CRC (older sheets give −26)"},
    {"ar-acetophenone", 202.0, 19.6, "CRC"},
    {"ar-salicylic-acid", none, 159.0, "CRC, sublimes before it boils"},
    {"ar-aspirin", none, 135.0, "CRC, decomposes"},
};

const OrgCompound& row(const char* id)
{
    const OrgCompound* c = onCompoundById(QString::fromLatin1(id));
    if (!c)
        throw std::runtime_error(std::string("no row ") + id);
    return *c;
}

double bp(const char* id)
{
    const auto& t = row(id).bp;
    if (!t)
        throw std::runtime_error(std::string("no boiling point for ") + id);
    return *t;
}

}  // namespace

TEST(OnPoints, EveryRowStandsWithinRoundingOfTheHandbook)
{
    std::set<QString> held;
    for (const Handbook& h : kHandbook) {
        SCOPED_TRACE(std::string(h.id) + " (" + h.source + ")");
        const OrgCompound* c = onCompoundById(QString::fromLatin1(h.id));
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(held.insert(c->id).second) << "written twice";
        for (const auto& [shown, book, what] : {std::tuple{c->bp, h.bp, "boils"}, std::tuple{c->mp, h.mp, "melts"}}) {
            EXPECT_EQ(shown.has_value(), book.has_value()) << what;
            if (shown && book)
                EXPECT_LE(std::abs(*shown - *book), kRounding) << what << " at " << *shown << " °C, handbook " << *book;
        }
    }
    // Every row of the catalogue is in the table above.
    for (const OrgCompound& c : onCompounds())
        EXPECT_TRUE(held.count(c.id)) << c.id.toStdString();
}

// The state the card gives is the state at 20 °C its own points give.
TEST(OnPoints, TheStateAtRoomTemperatureFollowsThePoints)
{
    for (const OrgCompound& c : onCompounds()) {
        const char* expected = c.mp && *c.mp > 20 ? "хатуу" : c.bp && *c.bp < 20 ? "хий" : "шингэн";
        EXPECT_EQ(c.state, QString::fromUtf8(expected)) << c.id.toStdString();
    }
}

TEST(OnPoints, OrderingsALearnerReadsAreLaws)
{
    // A homologous series: each CH₂ more boils higher.
    const std::vector<std::vector<const char*>> series = {
        {"alk-methane", "alk-ethane", "alk-propane", "alk-butane", "alk-pentane", "alk-hexane", "alk-heptane",
         "alk-octane", "alk-nonane", "alk-decane"},
        {"ene-ethene", "ene-propene", "ene-butene-1", "ene-pentene-1", "ene-hexene-1"},
        {"yne-ethyne", "yne-propyne", "yne-butyne-1", "yne-pentyne-1", "yne-hexyne-1"},
        {"cyc-propane", "cyc-butane", "cyc-pentane", "cyc-hexane", "cyc-heptane"},
        {"cyc-me-pentane", "cyc-et-pentane"},
        {"cyc-me-hexane", "cyc-et-hexane"},
        {"hal-chloromethane", "hal-chloroethane", "hal-1-chloropropane"},
        {"ol-methanol", "ol-ethanol", "ol-propan-1-ol", "ol-butan-1-ol", "ol-pentan-1-ol", "ol-hexan-1-ol"},
        {"eth-methoxymethane", "eth-methoxyethane", "eth-1-methoxypropane"},
        {"ald-methanal", "ald-ethanal", "ald-propanal", "ald-butanal", "ald-pentanal", "ald-hexanal"},
        {"ket-propanone", "ket-butanone", "ket-pentan-2-one", "ket-hexan-2-one"},
        {"acid-methanoic", "acid-ethanoic", "acid-propanoic", "acid-butanoic", "acid-pentanoic", "acid-hexanoic"},
        {"est-methyl-methanoate", "est-ethyl-methanoate", "est-propyl-methanoate"},
        {"est-methyl-ethanoate", "est-ethyl-ethanoate", "est-propyl-ethanoate", "est-butyl-ethanoate"},
        {"est-methyl-propanoate", "est-ethyl-propanoate", "est-propyl-propanoate"},
        {"amn-methylamine", "amn-ethylamine", "amn-propylamine"},
        {"ar-benzene", "ar-toluene", "ar-ethylbenzene"},
    };
    // Isomers, the more branched (or the more compact) boiling lower; a triple or double bond at the
    // chain's end lower than inside it; the heavier halogen higher.
    const std::vector<std::vector<const char*>> lower = {
        {"alk-2m-propane", "alk-butane"},
        {"alk-22dm-propane", "alk-2m-butane", "alk-pentane"},
        {"alk-22dm-butane", "alk-23dm-butane", "alk-2m-pentane", "alk-3m-pentane", "alk-hexane"},
        {"ol-2m-propan-2-ol", "ol-butan-2-ol", "ol-2m-propan-1-ol", "ol-butan-1-ol"},
        {"ol-propan-2-ol", "ol-propan-1-ol"},
        {"hal-2-chloropropane", "hal-1-chloropropane"},
        {"eth-2-methoxypropane", "eth-1-methoxypropane"},
        {"ald-2m-propanal", "ald-butanal"},
        {"ald-2m-butanal", "ald-pentanal"},
        {"ket-3m-butan-2-one", "ket-pentan-3-one"},
        {"ket-3m-butan-2-one", "ket-pentan-2-one"},
        {"acid-2m-propanoic", "acid-butanoic"},
        {"acid-3m-butanoic", "acid-pentanoic"},
        {"yne-butyne-1", "yne-butyne-2"},
        {"yne-pentyne-1", "yne-pentyne-2"},
        {"ene-butene-1", "ene-butene-2"},
        {"hal-chloroethane", "hal-bromoethane"},
        {"hal-1-chloropropane", "hal-1-bromopropane"},
        {"ar-chlorobenzene", "ar-bromobenzene"},
        {"hal-chloromethane", "hal-dichloromethane", "hal-trichloromethane", "hal-tetrachloromethane"},
    };
    for (const auto* table : {&series, &lower})
        for (const auto& chain : *table)
            for (size_t i = 1; i < chain.size(); ++i)
                EXPECT_LT(bp(chain[i - 1]), bp(chain[i])) << chain[i - 1] << " below " << chain[i];

    // Hydrogen bonds: an alcohol boils above every ether of its formula, an acid above every
    // ester, a primary or secondary amine above the tertiary one.
    const QString alcohol = QString::fromUtf8("спирт"), ether = QString::fromUtf8("энгийн эфир");
    const QString acid = QString::fromUtf8("карбон хүчил"), ester = QString::fromUtf8("нийлмэл эфир");
    std::map<QString, std::map<QString, std::vector<const OrgCompound*>>> byFormula;
    for (const OrgCompound& c : onCompounds())
        byFormula[c.formula][c.series].push_back(&c);
    int pairs = 0;
    for (const auto& [formula, classes] : byFormula)
        for (const auto& [above, below] : {std::pair{alcohol, ether}, std::pair{acid, ester}}) {
            const auto hi = classes.find(above), lo = classes.find(below);
            if (hi == classes.end() || lo == classes.end())
                continue;
            for (const OrgCompound* a : hi->second)
                for (const OrgCompound* b : lo->second) {
                    ++pairs;
                    EXPECT_GT(*a->bp, *b->bp) << a->id.toStdString() << " above " << b->id.toStdString();
                }
        }
    EXPECT_GE(pairs, 20);
    EXPECT_GT(bp("amn-propylamine"), bp("amn-trimethylamine"));
}
