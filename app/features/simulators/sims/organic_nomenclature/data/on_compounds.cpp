// The catalogue rows, written once from the compound table; `formula` was generated from each
// structure and is checked against it by the tests. Do not reorder: series tables keep the first
// row of a carbon count, and the lists follow this order.
#include "app/features/simulators/sims/organic_nomenclature/model/on_catalogue.h"

#include <QHash>
#include <iterator>

namespace zirvel::on {

namespace {

using org::OrgCompound;

struct Row {
    const char16_t* id;
    const char16_t* series;
    const char16_t* smiles;
    const char16_t* name;
    const char16_t* formula;
    const char16_t* condensed;
    std::optional<double> bp;
    std::optional<double> mp;
    const char16_t* state;
};

// The systematic names are shown as stored in Mongolian only; other languages name the
// structure (org_local_name.h), so the names are no table keys.
const Row kRows[] = {
    // l10n: source only
    {u"alk-methane", u"алкан", u"C", u"метан", u"CH₄", u"CH₄", -164.0, -182.0, u"хий"},
    // l10n: source only
    {u"alk-ethane", u"алкан", u"CC", u"этан", u"C₂H₆", u"CH₃–CH₃", -87.0, -183.0, u"хий"},
    // l10n: source only
    {u"alk-propane", u"алкан", u"CCC", u"пропан", u"C₃H₈", u"CH₃–CH₂–CH₃", -42.0, -188.0, u"хий"},
    // l10n: source only
    {u"alk-butane", u"алкан", u"CCCC", u"бутан", u"C₄H₁₀", u"CH₃–(CH₂)₂–CH₃", -0.5, -138.0, u"хий"},
    // l10n: source only
    {u"alk-pentane", u"алкан", u"CCCCC", u"пентан", u"C₅H₁₂", u"CH₃–(CH₂)₃–CH₃", 36.0, -130.0, u"шингэн"},
    // l10n: source only
    {u"alk-hexane", u"алкан", u"CCCCCC", u"гексан", u"C₆H₁₄", u"CH₃–(CH₂)₄–CH₃", 69.0, -95.0, u"шингэн"},
    // l10n: source only
    {u"alk-heptane", u"алкан", u"CCCCCCC", u"гептан", u"C₇H₁₆", u"CH₃–(CH₂)₅–CH₃", 98.0, -91.0, u"шингэн"},
    // l10n: source only
    {u"alk-octane", u"алкан", u"CCCCCCCC", u"октан", u"C₈H₁₈", u"CH₃–(CH₂)₆–CH₃", 126.0, -57.0, u"шингэн"},
    // l10n: source only
    {u"alk-nonane", u"алкан", u"CCCCCCCCC", u"нонан", u"C₉H₂₀", u"CH₃–(CH₂)₇–CH₃", 151.0, -54.0, u"шингэн"},
    // l10n: source only
    {u"alk-decane", u"алкан", u"CCCCCCCCCC", u"декан", u"C₁₀H₂₂", u"CH₃–(CH₂)₈–CH₃", 174.0, -30.0, u"шингэн"},
    // l10n: source only
    {u"alk-2m-propane", u"алкан", u"CC(C)C", u"2-метилпропан", u"C₄H₁₀", u"CH₃–CH(CH₃)–CH₃", -12.0, -160.0, u"хий"},
    // l10n: source only
    {u"alk-2m-butane", u"алкан", u"CCC(C)C", u"2-метилбутан", u"C₅H₁₂", u"CH₃–CH₂–CH(CH₃)–CH₃", 28.0, -160.0, u"шингэн"},
    // l10n: source only
    {u"alk-22dm-propane", u"алкан", u"CC(C)(C)C", u"2,2-диметилпропан", u"C₅H₁₂", u"CH₃–C(CH₃)₂–CH₃", 9.5, -17.0, u"хий"},
    // l10n: source only
    {u"alk-2m-pentane", u"алкан", u"CCCC(C)C", u"2-метилпентан", u"C₆H₁₄", u"CH₃–(CH₂)₂–CH(CH₃)–CH₃", 60.0, -154.0, u"шингэн"},
    // l10n: source only
    {u"alk-3m-pentane", u"алкан", u"CCC(C)CC", u"3-метилпентан", u"C₆H₁₄", u"CH₃–CH₂–CH(CH₃)–CH₂–CH₃", 63.0, -118.0, u"шингэн"},
    // l10n: source only
    {u"alk-22dm-butane", u"алкан", u"CCC(C)(C)C", u"2,2-диметилбутан", u"C₆H₁₄", u"CH₃–CH₂–C(CH₃)₂–CH₃", 50.0, -100.0, u"шингэн"},
    // l10n: source only
    {u"alk-23dm-butane", u"алкан", u"CC(C)C(C)C", u"2,3-диметилбутан", u"C₆H₁₄", u"CH₃–CH(CH₃)–CH(CH₃)–CH₃", 58.0, -129.0, u"шингэн"},
    // l10n: source only
    {u"ene-ethene", u"алкен", u"C=C", u"этен", u"C₂H₄", u"CH₂=CH₂", -104.0, -169.0, u"хий"},
    // l10n: source only
    {u"ene-propene", u"алкен", u"CC=C", u"пропен", u"C₃H₆", u"CH₃–CH=CH₂", -47.0, -185.0, u"хий"},
    // l10n: source only
    {u"ene-butene-1", u"алкен", u"CCC=C", u"бутен-1", u"C₄H₈", u"CH₃–CH₂–CH=CH₂", -6.5, -185.0, u"хий"},
    // l10n: source only
    {u"ene-butene-2", u"алкен", u"CC=CC", u"бутен-2", u"C₄H₈", u"CH₃–CH=CH–CH₃", 3.7, -139.0, u"хий"},
    // l10n: source only
    {u"ene-2m-propene", u"алкен", u"CC(C)=C", u"2-метилпропен", u"C₄H₈", u"CH₃–C(CH₃)=CH₂", -7.0, -140.0, u"хий"},
    // l10n: source only
    {u"ene-pentene-1", u"алкен", u"CCCC=C", u"пентен-1", u"C₅H₁₀", u"CH₃–(CH₂)₂–CH=CH₂", 30.0, -165.0, u"шингэн"},
    // l10n: source only
    {u"ene-pentene-2", u"алкен", u"CCC=CC", u"пентен-2", u"C₅H₁₀", u"CH₃–CH₂–CH=CH–CH₃", 36.0, -140.0, u"шингэн"},
    // l10n: source only
    {u"ene-hexene-1", u"алкен", u"CCCCC=C", u"гексен-1", u"C₆H₁₂", u"CH₃–(CH₂)₃–CH=CH₂", 63.0, -140.0, u"шингэн"},
    // l10n: source only
    {u"yne-ethyne", u"алкин", u"C#C", u"этин", u"C₂H₂", u"CH≡CH", -83.6, -80.8, u"хий"},
    // l10n: source only
    {u"yne-propyne", u"алкин", u"CC#C", u"пропин", u"C₃H₄", u"CH₃–C≡CH", -23.3, -102.7, u"хий"},
    // l10n: source only
    {u"yne-butyne-1", u"алкин", u"CCC#C", u"бутин-1", u"C₄H₆", u"CH₃–CH₂–C≡CH", -8.6, -125.7, u"хий"},
    // l10n: source only
    {u"yne-butyne-2", u"алкин", u"CC#CC", u"бутин-2", u"C₄H₆", u"CH₃–C≡C–CH₃", 27.0, -32.3, u"шингэн"},
    // l10n: source only
    {u"yne-pentyne-1", u"алкин", u"CCCC#C", u"пентин-1", u"C₅H₈", u"CH₃–(CH₂)₂–C≡CH", 39.7, -90.0, u"шингэн"},
    // l10n: source only
    {u"yne-pentyne-2", u"алкин", u"CCC#CC", u"пентин-2", u"C₅H₈", u"CH₃–CH₂–C≡C–CH₃", 56.0, -101.0, u"шингэн"},
    // l10n: source only
    {u"yne-hexyne-1", u"алкин", u"CCCCC#C", u"гексин-1", u"C₆H₁₀", u"CH₃–(CH₂)₃–C≡CH", 71.0, -132.0, u"шингэн"},
    // l10n: source only
    {u"cyc-propane", u"циклоалкан", u"C1CC1", u"циклопропан", u"C₃H₆", u"C₃H₆", -33.0, -128.0, u"хий"},
    // l10n: source only
    {u"cyc-butane", u"циклоалкан", u"C1CCC1", u"циклобутан", u"C₄H₈", u"C₄H₈", 13.0, -91.0, u"хий"},
    // l10n: source only
    {u"cyc-pentane", u"циклоалкан", u"C1CCCC1", u"циклопентан", u"C₅H₁₀", u"C₅H₁₀", 49.0, -94.0, u"шингэн"},
    // l10n: source only
    {u"cyc-hexane", u"циклоалкан", u"C1CCCCC1", u"циклогексан", u"C₆H₁₂", u"C₆H₁₂", 81.0, 6.5, u"шингэн"},
    // l10n: source only
    {u"cyc-heptane", u"циклоалкан", u"C1CCCCCC1", u"циклогептан", u"C₇H₁₄", u"C₇H₁₄", 118.0, -12.0, u"шингэн"},
    // l10n: source only
    {u"cyc-me-pentane", u"циклоалкан", u"CC1CCCC1", u"метилциклопентан", u"C₆H₁₂", u"C₅H₉–CH₃", 72.0, -142.0, u"шингэн"},
    // l10n: source only
    {u"cyc-me-hexane", u"циклоалкан", u"CC1CCCCC1", u"метилциклогексан", u"C₇H₁₄", u"C₆H₁₁–CH₃", 101.0, -126.0, u"шингэн"},
    // l10n: source only
    {u"cyc-et-pentane", u"циклоалкан", u"CCC1CCCC1", u"этилциклопентан", u"C₇H₁₄", u"C₅H₉–C₂H₅", 103.0, -138.0, u"шингэн"},
    // l10n: source only
    {u"cyc-et-hexane", u"циклоалкан", u"CCC1CCCCC1", u"этилциклогексан", u"C₈H₁₆", u"C₆H₁₁–C₂H₅", 132.0, -111.0, u"шингэн"},
    // l10n: source only
    {u"hal-chloromethane", u"галоген нэгдэл", u"ClC", u"хлорметан", u"CH₃Cl", u"CH₃–Cl", -24.0, -97.0, u"хий"},
    // l10n: source only
    {u"hal-dichloromethane", u"галоген нэгдэл", u"ClCCl", u"дихлорметан", u"CH₂Cl₂", u"CH₂Cl₂", 40.0, -97.0, u"шингэн"},
    // l10n: source only
    {u"hal-trichloromethane", u"галоген нэгдэл", u"ClC(Cl)Cl", u"трихлорметан", u"CHCl₃", u"CHCl₃", 61.0, -63.0, u"шингэн"},
    // l10n: source only
    {u"hal-tetrachloromethane", u"галоген нэгдэл", u"ClC(Cl)(Cl)Cl", u"тетрахлорметан", u"CCl₄", u"CCl₄", 77.0, -23.0, u"шингэн"},
    // l10n: source only
    {u"hal-chloroethane", u"галоген нэгдэл", u"ClCC", u"хлорэтан", u"C₂H₅Cl", u"CH₃–CH₂–Cl", 12.0, -139.0, u"хий"},
    // l10n: source only
    {u"hal-bromoethane", u"галоген нэгдэл", u"BrCC", u"бромэтан", u"C₂H₅Br", u"CH₃–CH₂–Br", 38.0, -119.0, u"шингэн"},
    // l10n: source only
    {u"hal-iodomethane", u"галоген нэгдэл", u"IC", u"иодметан", u"CH₃I", u"CH₃–I", 42.0, -66.0, u"шингэн"},
    // l10n: source only
    {u"hal-1-chloropropane", u"галоген нэгдэл", u"ClCCC", u"1-хлорпропан", u"C₃H₇Cl", u"CH₃–CH₂–CH₂–Cl", 47.0, -123.0, u"шингэн"},
    // l10n: source only
    {u"hal-2-chloropropane", u"галоген нэгдэл", u"CC(Cl)C", u"2-хлорпропан", u"C₃H₇Cl", u"CH₃–CHCl–CH₃", 36.0, -117.0, u"шингэн"},
    // l10n: source only
    {u"hal-1-bromopropane", u"галоген нэгдэл", u"BrCCC", u"1-бромпропан", u"C₃H₇Br", u"CH₃–CH₂–CH₂–Br", 71.0, -110.0, u"шингэн"},
    // l10n: source only
    {u"hal-2-bromobutane", u"галоген нэгдэл", u"CCC(Br)C", u"2-бромбутан", u"C₄H₉Br", u"CH₃–CH₂–CHBr–CH₃", 91.0, -112.0, u"шингэн"},
    // l10n: source only
    {u"hal-12-dichloroethane", u"галоген нэгдэл", u"ClCCCl", u"1,2-дихлорэтан", u"C₂H₄Cl₂", u"CH₂Cl–CH₂Cl", 84.0, -35.0, u"шингэн"},
    // l10n: source only
    {u"hal-chloroethene", u"галоген нэгдэл", u"ClC=C", u"хлорэтен", u"C₂H₃Cl", u"CH₂=CH–Cl", -13.0, -154.0, u"хий"},
    // l10n: source only
    {u"ol-methanol", u"спирт", u"CO", u"метанол", u"CH₄O", u"CH₃–OH", 65.0, -98.0, u"шингэн"},
    // l10n: source only
    {u"ol-ethanol", u"спирт", u"CCO", u"этанол", u"C₂H₆O", u"CH₃–CH₂–OH", 78.0, -114.0, u"шингэн"},
    // l10n: source only
    {u"ol-propan-1-ol", u"спирт", u"CCCO", u"пропан-1-ол", u"C₃H₈O", u"CH₃–CH₂–CH₂–OH", 97.0, -126.0, u"шингэн"},
    // l10n: source only
    {u"ol-propan-2-ol", u"спирт", u"CC(O)C", u"пропан-2-ол", u"C₃H₈O", u"CH₃–CH(OH)–CH₃", 82.0, -89.0, u"шингэн"},
    // l10n: source only
    {u"ol-butan-1-ol", u"спирт", u"CCCCO", u"бутан-1-ол", u"C₄H₁₀O", u"CH₃–(CH₂)₂–CH₂–OH", 118.0, -90.0, u"шингэн"},
    // l10n: source only
    {u"ol-butan-2-ol", u"спирт", u"CCC(O)C", u"бутан-2-ол", u"C₄H₁₀O", u"CH₃–CH₂–CH(OH)–CH₃", 100.0, -115.0, u"шингэн"},
    // l10n: source only
    {u"ol-2m-propan-2-ol", u"спирт", u"CC(C)(C)O", u"2-метилпропан-2-ол", u"C₄H₁₀O", u"CH₃–C(CH₃)(OH)–CH₃", 83.0, 25.0, u"хатуу"},
    // l10n: source only
    {u"ol-2m-propan-1-ol", u"спирт", u"CC(C)CO", u"2-метилпропан-1-ол", u"C₄H₁₀O", u"CH₃–CH(CH₃)–CH₂–OH", 108.0, -108.0, u"шингэн"},
    // l10n: source only
    {u"ol-pentan-1-ol", u"спирт", u"CCCCCO", u"пентан-1-ол", u"C₅H₁₂O", u"CH₃–(CH₂)₃–CH₂–OH", 138.0, -79.0, u"шингэн"},
    // l10n: source only
    {u"ol-2m-butan-1-ol", u"спирт", u"CCC(C)CO", u"2-метилбутан-1-ол", u"C₅H₁₂O", u"CH₃–CH₂–CH(CH₃)–CH₂–OH", 128.0, -70.0, u"шингэн"},
    // l10n: source only
    {u"ol-22dm-propan-1-ol", u"спирт", u"OCC(C)(C)C", u"2,2-диметилпропан-1-ол", u"C₅H₁₂O", u"HO–CH₂–C(CH₃)₃", 113.0, 52.0, u"хатуу"},
    // l10n: source only
    {u"ol-3m-butan-2-ol", u"спирт", u"CC(O)C(C)C", u"3-метилбутан-2-ол", u"C₅H₁₂O", u"CH₃–CH(OH)–CH(CH₃)–CH₃", 112.0, std::nullopt, u"шингэн"},
    // l10n: source only
    {u"ol-hexan-1-ol", u"спирт", u"CCCCCCO", u"гексан-1-ол", u"C₆H₁₄O", u"CH₃–(CH₂)₄–CH₂–OH", 157.0, -45.0, u"шингэн"},
    // l10n: source only
    {u"ol-ethane-diol", u"спирт", u"OCCO", u"этан-1,2-диол", u"C₂H₆O₂", u"HO–CH₂–CH₂–OH", 197.0, -13.0, u"шингэн"},
    // l10n: source only
    {u"ol-glycerol", u"спирт", u"OCC(O)CO", u"пропан-1,2,3-триол", u"C₃H₈O₃", u"HO–CH₂–CH(OH)–CH₂–OH", 290.0, 18.0, u"шингэн"},
    // l10n: source only
    {u"ol-cyclohexanol", u"спирт", u"OC1CCCCC1", u"циклогексанол", u"C₆H₁₂O", u"C₆H₁₁–OH", 161.0, 25.0, u"хатуу"},
    // l10n: source only
    {u"eth-methoxymethane", u"энгийн эфир", u"COC", u"метоксиметан", u"C₂H₆O", u"CH₃–O–CH₃", -24.0, -141.0, u"хий"},
    // l10n: source only
    {u"eth-methoxyethane", u"энгийн эфир", u"CCOC", u"метоксиэтан", u"C₃H₈O", u"CH₃–CH₂–O–CH₃", 7.4, -139.0, u"хий"},
    // l10n: source only
    {u"eth-ethoxyethane", u"энгийн эфир", u"CCOCC", u"этоксиэтан", u"C₄H₁₀O", u"CH₃–CH₂–O–CH₂–CH₃", 34.6, -116.0, u"шингэн"},
    // l10n: source only
    {u"eth-1-methoxypropane", u"энгийн эфир", u"CCCOC", u"1-метоксипропан", u"C₄H₁₀O", u"CH₃–CH₂–CH₂–O–CH₃", 39.0, -116.0, u"шингэн"},
    // l10n: source only
    {u"eth-2-methoxypropane", u"энгийн эфир", u"CC(C)OC", u"2-метоксипропан", u"C₄H₁₀O", u"CH₃–CH(CH₃)–O–CH₃", 32.0, std::nullopt, u"шингэн"},
    // l10n: source only
    {u"eth-1-ethoxybutane", u"энгийн эфир", u"CCCCOCC", u"1-этоксибутан", u"C₆H₁₄O", u"CH₃–(CH₂)₃–O–CH₂–CH₃", 92.0, -124.0, u"шингэн"},
    // l10n: source only
    {u"ald-methanal", u"альдегид", u"C=O", u"метаналь", u"CH₂O", u"H–CHO", -21.0, -92.0, u"хий"},
    // l10n: source only
    {u"ald-ethanal", u"альдегид", u"CC=O", u"этаналь", u"C₂H₄O", u"CH₃–CHO", 20.2, -123.0, u"шингэн"},
    // l10n: source only
    {u"ald-propanal", u"альдегид", u"CCC=O", u"пропаналь", u"C₃H₆O", u"CH₃–CH₂–CHO", 49.0, -81.0, u"шингэн"},
    // l10n: source only
    {u"ald-butanal", u"альдегид", u"CCCC=O", u"бутаналь", u"C₄H₈O", u"CH₃–(CH₂)₂–CHO", 76.0, -96.0, u"шингэн"},
    // l10n: source only
    {u"ald-pentanal", u"альдегид", u"CCCCC=O", u"пентаналь", u"C₅H₁₀O", u"CH₃–(CH₂)₃–CHO", 102.0, -92.0, u"шингэн"},
    // l10n: source only
    {u"ald-hexanal", u"альдегид", u"CCCCCC=O", u"гексаналь", u"C₆H₁₂O", u"CH₃–(CH₂)₄–CHO", 131.0, -56.0, u"шингэн"},
    // l10n: source only
    {u"ald-2m-propanal", u"альдегид", u"CC(C)C=O", u"2-метилпропаналь", u"C₄H₈O", u"CH₃–CH(CH₃)–CHO", 63.0, -66.0, u"шингэн"},
    // l10n: source only
    {u"ald-2m-butanal", u"альдегид", u"CCC(C)C=O", u"2-метилбутаналь", u"C₅H₁₀O", u"CH₃–CH₂–CH(CH₃)–CHO", 92.0, std::nullopt, u"шингэн"},
    // l10n: source only
    {u"ald-3m-butanal", u"альдегид", u"CC(C)CC=O", u"3-метилбутаналь", u"C₅H₁₀O", u"CH₃–CH(CH₃)–CH₂–CHO", 92.5, -51.0, u"шингэн"},
    // l10n: source only
    {u"ket-propanone", u"кетон", u"CC(=O)C", u"пропанон", u"C₃H₆O", u"CH₃–CO–CH₃", 56.0, -95.0, u"шингэн"},
    // l10n: source only
    {u"ket-butanone", u"кетон", u"CCC(=O)C", u"бутан-2-он", u"C₄H₈O", u"CH₃–CO–CH₂–CH₃", 80.0, -86.0, u"шингэн"},
    // l10n: source only
    {u"ket-pentan-2-one", u"кетон", u"CCCC(=O)C", u"пентан-2-он", u"C₅H₁₀O", u"CH₃–CO–(CH₂)₂–CH₃", 102.0, -78.0, u"шингэн"},
    // l10n: source only
    {u"ket-pentan-3-one", u"кетон", u"CCC(=O)CC", u"пентан-3-он", u"C₅H₁₀O", u"CH₃–CH₂–CO–CH₂–CH₃", 102.0, -39.0, u"шингэн"},
    // l10n: source only
    {u"ket-3m-butan-2-one", u"кетон", u"CC(C)C(=O)C", u"3-метилбутан-2-он", u"C₅H₁₀O", u"CH₃–CO–CH(CH₃)–CH₃", 94.0, -92.0, u"шингэн"},
    // l10n: source only
    {u"ket-hexan-2-one", u"кетон", u"CCCCC(=O)C", u"гексан-2-он", u"C₆H₁₂O", u"CH₃–CO–(CH₂)₃–CH₃", 127.0, -56.0, u"шингэн"},
    // l10n: source only
    {u"acid-methanoic", u"карбон хүчил", u"OC=O", u"метаны хүчил", u"CH₂O₂", u"H–COOH", 101.0, 8.4, u"шингэн"},
    // l10n: source only
    {u"acid-ethanoic", u"карбон хүчил", u"CC(=O)O", u"этаны хүчил", u"C₂H₄O₂", u"CH₃–COOH", 118.0, 16.6, u"шингэн"},
    // l10n: source only
    {u"acid-propanoic", u"карбон хүчил", u"CCC(=O)O", u"пропаны хүчил", u"C₃H₆O₂", u"CH₃–CH₂–COOH", 141.0, -21.0, u"шингэн"},
    // l10n: source only
    {u"acid-butanoic", u"карбон хүчил", u"CCCC(=O)O", u"бутаны хүчил", u"C₄H₈O₂", u"CH₃–(CH₂)₂–COOH", 163.0, -5.0, u"шингэн"},
    // l10n: source only
    {u"acid-pentanoic", u"карбон хүчил", u"CCCCC(=O)O", u"пентаны хүчил", u"C₅H₁₀O₂", u"CH₃–(CH₂)₃–COOH", 186.0, -34.0, u"шингэн"},
    // l10n: source only
    {u"acid-hexanoic", u"карбон хүчил", u"CCCCCC(=O)O", u"гексаны хүчил", u"C₆H₁₂O₂", u"CH₃–(CH₂)₄–COOH", 205.0, -3.0, u"шингэн"},
    // l10n: source only
    {u"acid-2m-propanoic", u"карбон хүчил", u"CC(C)C(=O)O", u"2-метилпропаны хүчил", u"C₄H₈O₂", u"CH₃–CH(CH₃)–COOH", 154.0, -47.0, u"шингэн"},
    // l10n: source only
    {u"acid-3m-butanoic", u"карбон хүчил", u"CC(C)CC(=O)O", u"3-метилбутаны хүчил", u"C₅H₁₀O₂", u"CH₃–CH(CH₃)–CH₂–COOH", 176.0, -29.0, u"шингэн"},
    // l10n: source only
    {u"acid-ethanedioic", u"карбон хүчил", u"OC(=O)C(=O)O", u"этандионы хүчил", u"C₂H₂O₄", u"HOOC–COOH", std::nullopt, 190.0, u"хатуу"},
    // l10n: source only
    {u"acid-propanedioic", u"карбон хүчил", u"OC(=O)CC(=O)O", u"пропандионы хүчил", u"C₃H₄O₄", u"HOOC–CH₂–COOH", std::nullopt, 135.0, u"хатуу"},
    // l10n: source only
    {u"acid-butanedioic", u"карбон хүчил", u"OC(=O)CCC(=O)O", u"бутандионы хүчил", u"C₄H₆O₄", u"HOOC–(CH₂)₂–COOH", std::nullopt, 185.0, u"хатуу"},
    // l10n: source only
    {u"acid-hexanedioic", u"карбон хүчил", u"OC(=O)CCCCC(=O)O", u"гександионы хүчил", u"C₆H₁₀O₄", u"HOOC–(CH₂)₄–COOH", std::nullopt, 152.0, u"хатуу"},
    // l10n: source only
    {u"acid-propenoic", u"карбон хүчил", u"C=CC(=O)O", u"пропены хүчил", u"C₃H₄O₂", u"CH₂=CH–COOH", 141.0, 13.0, u"шингэн"},
    // l10n: source only
    {u"est-methyl-methanoate", u"нийлмэл эфир", u"COC=O", u"метилметаноат", u"C₂H₄O₂", u"H–COO–CH₃", 32.0, -100.0, u"шингэн"},
    // l10n: source only
    {u"est-ethyl-methanoate", u"нийлмэл эфир", u"CCOC=O", u"этилметаноат", u"C₃H₆O₂", u"H–COO–CH₂–CH₃", 54.0, -80.0, u"шингэн"},
    // l10n: source only
    {u"est-propyl-methanoate", u"нийлмэл эфир", u"CCCOC=O", u"пропилметаноат", u"C₄H₈O₂", u"H–COO–(CH₂)₂–CH₃", 81.0, -93.0, u"шингэн"},
    // l10n: source only
    {u"est-methyl-ethanoate", u"нийлмэл эфир", u"CC(=O)OC", u"метилэтаноат", u"C₃H₆O₂", u"CH₃–COO–CH₃", 57.0, -98.0, u"шингэн"},
    // l10n: source only
    {u"est-ethyl-ethanoate", u"нийлмэл эфир", u"CC(=O)OCC", u"этилэтаноат", u"C₄H₈O₂", u"CH₃–COO–CH₂–CH₃", 77.0, -84.0, u"шингэн"},
    // l10n: source only
    {u"est-propyl-ethanoate", u"нийлмэл эфир", u"CC(=O)OCCC", u"пропилэтаноат", u"C₅H₁₀O₂", u"CH₃–COO–(CH₂)₂–CH₃", 102.0, -95.0, u"шингэн"},
    // l10n: source only
    {u"est-butyl-ethanoate", u"нийлмэл эфир", u"CC(=O)OCCCC", u"бутилэтаноат", u"C₆H₁₂O₂", u"CH₃–COO–(CH₂)₃–CH₃", 126.0, -78.0, u"шингэн"},
    // l10n: source only
    {u"est-methyl-propanoate", u"нийлмэл эфир", u"CCC(=O)OC", u"метилпропаноат", u"C₄H₈O₂", u"CH₃–CH₂–COO–CH₃", 80.0, -88.0, u"шингэн"},
    // l10n: source only
    {u"est-ethyl-propanoate", u"нийлмэл эфир", u"CCC(=O)OCC", u"этилпропаноат", u"C₅H₁₀O₂", u"CH₃–CH₂–COO–CH₂–CH₃", 99.0, -74.0, u"шингэн"},
    // l10n: source only
    {u"est-propyl-propanoate", u"нийлмэл эфир", u"CCC(=O)OCCC", u"пропилпропаноат", u"C₆H₁₂O₂", u"CH₃–CH₂–COO–(CH₂)₂–CH₃", 122.0, -76.0, u"шингэн"},
    // l10n: source only
    {u"est-ethyl-butanoate", u"нийлмэл эфир", u"CCCC(=O)OCC", u"этилбутаноат", u"C₆H₁₂O₂", u"CH₃–(CH₂)₂–COO–CH₂–CH₃", 121.0, -93.0, u"шингэн"},
    // l10n: source only
    {u"est-pentyl-butanoate", u"нийлмэл эфир", u"CCCC(=O)OCCCCC", u"пентилбутаноат", u"C₉H₁₈O₂", u"CH₃–(CH₂)₂–COO–(CH₂)₄–CH₃", 186.0, -73.0, u"шингэн"},
    // l10n: source only
    {u"amn-methylamine", u"амин", u"CN", u"метиламин", u"CH₅N", u"CH₃–NH₂", -6.0, -93.0, u"хий"},
    // l10n: source only
    {u"amn-ethylamine", u"амин", u"CCN", u"этиламин", u"C₂H₇N", u"CH₃–CH₂–NH₂", 17.0, -81.0, u"хий"},
    // l10n: source only
    {u"amn-propylamine", u"амин", u"CCCN", u"пропиламин", u"C₃H₉N", u"CH₃–(CH₂)₂–NH₂", 48.0, -83.0, u"шингэн"},
    // l10n: source only
    {u"amn-dimethylamine", u"амин", u"CNC", u"диметиламин", u"C₂H₇N", u"CH₃–NH–CH₃", 7.0, -93.0, u"хий"},
    // l10n: source only
    {u"amn-trimethylamine", u"амин", u"CN(C)C", u"триметиламин", u"C₃H₉N", u"(CH₃)₃N", 3.0, -117.0, u"хий"},
    // l10n: source only
    {u"amn-diethylamine", u"амин", u"CCNCC", u"диэтиламин", u"C₄H₁₁N", u"CH₃–CH₂–NH–CH₂–CH₃", 55.0, -50.0, u"шингэн"},
    // l10n: source only
    {u"ar-benzene", u"арен", u"c1ccccc1", u"бензол", u"C₆H₆", u"C₆H₆", 80.0, 5.5, u"шингэн"},
    // l10n: source only
    {u"ar-toluene", u"арен", u"Cc1ccccc1", u"толуол", u"C₇H₈", u"C₆H₅–CH₃", 111.0, -95.0, u"шингэн"},
    // l10n: source only
    {u"ar-o-xylene", u"арен", u"Cc1ccccc1C", u"о-ксилол", u"C₈H₁₀", u"C₆H₄(CH₃)₂", 144.0, -25.0, u"шингэн"},
    // l10n: source only
    {u"ar-m-xylene", u"арен", u"Cc1cccc(C)c1", u"м-ксилол", u"C₈H₁₀", u"C₆H₄(CH₃)₂", 139.0, -48.0, u"шингэн"},
    // l10n: source only
    {u"ar-p-xylene", u"арен", u"Cc1ccc(C)cc1", u"п-ксилол", u"C₈H₁₀", u"C₆H₄(CH₃)₂", 138.0, 13.0, u"шингэн"},
    // l10n: source only
    {u"ar-ethylbenzene", u"арен", u"CCc1ccccc1", u"этилбензол", u"C₈H₁₀", u"C₆H₅–C₂H₅", 136.0, -95.0, u"шингэн"},
    // l10n: source only
    {u"ar-styrene", u"арен", u"C=Cc1ccccc1", u"стирол", u"C₈H₈", u"C₆H₅–CH=CH₂", 145.0, -31.0, u"шингэн"},
    // l10n: source only
    {u"ar-phenol", u"арен", u"Oc1ccccc1", u"фенол", u"C₆H₆O", u"C₆H₅–OH", 182.0, 41.0, u"хатуу"},
    // l10n: source only
    {u"ar-p-cresol", u"арен", u"Cc1ccc(O)cc1", u"п-крезол", u"C₇H₈O", u"CH₃–C₆H₄–OH", 202.0, 35.0, u"хатуу"},
    // l10n: source only
    {u"ar-aniline", u"арен", u"Nc1ccccc1", u"анилин", u"C₆H₇N", u"C₆H₅–NH₂", 184.0, -6.0, u"шингэн"},
    // l10n: source only
    {u"ar-nitrobenzene", u"арен", u"[O-][N+](=O)c1ccccc1", u"нитробензол", u"C₆H₅NO₂", u"C₆H₅–NO₂", 211.0, 5.7, u"шингэн"},
    // l10n: source only
    {u"ar-chlorobenzene", u"арен", u"Clc1ccccc1", u"хлорбензол", u"C₆H₅Cl", u"C₆H₅–Cl", 132.0, -45.0, u"шингэн"},
    // l10n: source only
    {u"ar-bromobenzene", u"арен", u"Brc1ccccc1", u"бромбензол", u"C₆H₅Br", u"C₆H₅–Br", 156.0, -31.0, u"шингэн"},
    // l10n: source only
    {u"ar-benzoic-acid", u"арен", u"OC(=O)c1ccccc1", u"бензойны хүчил", u"C₇H₆O₂", u"C₆H₅–COOH", 249.0, 122.0, u"хатуу"},
    // l10n: source only
    {u"ar-benzaldehyde", u"арен", u"O=Cc1ccccc1", u"бензальдегид", u"C₇H₆O", u"C₆H₅–CHO", 178.0, -26.0, u"шингэн"},
    // l10n: source only
    {u"ar-acetophenone", u"арен", u"CC(=O)c1ccccc1", u"ацетофенон", u"C₈H₈O", u"C₆H₅–CO–CH₃", 202.0, 19.7, u"шингэн"},
    // l10n: source only
    {u"ar-salicylic-acid", u"арен", u"OC(=O)c1ccccc1O", u"салицилийн хүчил", u"C₇H₆O₃", u"HO–C₆H₄–COOH", std::nullopt, 159.0, u"хатуу"},
    // l10n: source only
    {u"ar-aspirin", u"арен", u"CC(=O)Oc1ccccc1C(=O)O", u"ацетилсалицилын хүчил", u"C₉H₈O₄", u"CH₃COO–C₆H₄–COOH", std::nullopt, 135.0, u"хатуу"},
};

// The common names and the texts shown about a compound, Mongolian table keys translated where
// shown. Rows without an entry show no such line.
struct Texts {
    const char16_t* id;
    const char16_t* common;
    const char16_t* solubility;
    const char16_t* uses;
    const char16_t* fact;
};

const Texts kTexts[] = {
    {u"alk-methane", u"Намгийн хий",
     u"Усанд уусахгүй; этанол, бензин зэрэг органик уусгагчид сайн уусна",
     u"Байгалийн хийн үндсэн бүрэлдэхүүн — гэр ахуйн түлш",
     u"Хамгийн энгийн органик нэгдэл; тетраэдр бүтэцтэй, өнцөг 109.5°"},
    {u"alk-ethane", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Этилен гаргах түүхий эд; байгалийн хийд агуулагдана",
     u"Хоёр метил бүлэг C–C холбоогоор холбогдсон; холбоог тойрон чөлөөтэй эргэнэ"},
    {u"alk-propane", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Шингэрүүлсэн хийн түлш (пропан-бутан)",
     u"Даралтын дор амархан шингэрдэг тул баллонд хадгалдаг"},
    {u"alk-butane", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Асаагуур, аяллын хийн түлш",
     u"Салбаргүй гинжтэй; изомер 2-метилпропанаас өндөр буцалдаг"},
    {u"alk-pentane", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Уусгагч; хөөсөнцөр хийхэд хөөсрүүлэгч",
     u"C₅H₁₂-ийн гурван изомерын хамгийн өндөр буцалдаг нь — салбаргүй гинжтэй"},
    {u"alk-hexane", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Ургамлын тос ялгах уусгагч",
     u"Бензинд агуулагдана; C₆H₁₄ таван изомертой"},
    {u"alk-heptane", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Бензиний октаны тоог тогтоох жишиг бодис",
     u"Хөдөлгүүрт амархан тэсэлдэг тул октаны тоог нь 0 гэж авдаг; C₇H₁₆ 9 изомертой"},
    {u"alk-octane", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Бензиний бүрэлдэхүүн хэсэг",
     u"C₈H₁₈ 18 изомертой; «октаны тоо» нь салбарласан изомер 2,2,4-триметилпентанаас нэрээ авсан"},
    {u"alk-nonane", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Керосин, дизель түлшний бүрэлдэхүүн",
     u"Гинж уртсах тусам буцлах цэг өсдөг: нонан 151 °C, декан 174 °C"},
    {u"alk-decane", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Керосин, онгоцны түлшний бүрэлдэхүүн",
     u"Энэ каталогийн хамгийн урт салбаргүй алкан; 75 изомертой"},
    {u"alk-2m-propane", u"Изобутан",
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Хөргөгчийн хөргөлтийн бодис (R600a), асаагуурын хий",
     u"Бутантай ижил томьёотой (C₄H₁₀) ч салбарласан тул бага буцалдаг (−12 °C)"},
    {u"alk-2m-butane", u"Изопентан",
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Бензиний дэгдэмхий бүрэлдэхүүн; уусгагч",
     u"Салбарлахад молекулын гадаргуу багасаж, буцлах цэг буурдаг: пентан 36 °C, изопентан 28 °C"},
    {u"alk-22dm-propane", u"Неопентан",
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Лабораторийн жишиг бодис",
     u"C₅H₁₂-ийн гурван изомерын хамгийн бага буцлах цэгтэй нь — ном «C₅-аас эхлэн шингэн» гэдэг ч 9.5 °C-д буцалдаг тул 20 °C-д хий"},
    {u"alk-2m-pentane", u"Изогексан",
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Бензиний бүрэлдэхүүн, уусгагч",
     u"Гексаны изомер; нэг салбартай тул гексанаас бага буцалдаг (60 °C)"},
    {u"alk-3m-pentane", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Бензиний бүрэлдэхүүн, уусгагч",
     u"Метил бүлэг гинжийн дунд байгаа тул аль талаас нь тоолсон ч 3-р байрлал"},
    {u"alk-22dm-butane", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Бензиний октаны тоог нэмэгдүүлэх бүрэлдэхүүн",
     u"Нэг нүүрстөрөгч дээр хоёр метил — нэрэнд «2,2-ди» гэж бичнэ; гексаны изомеруудаас хамгийн бага буцалдаг"},
    {u"alk-23dm-butane", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Бензиний өндөр октантай бүрэлдэхүүн",
     u"Хоёр салбар зэргэлдээ нүүрстөрөгчид; байрлалын дугаарыг таслалаар тусгаарлана"},
    {u"ene-ethene", u"Этилен",
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Полиэтилен гаргах гол түүхий эд; жимс болгоход хэрэглэдэг",
     u"Хамгийн энгийн алкен; C=C холбоотой тул нэгдэх урвалд орж, бромт усыг өнгөгүй болгоно"},
    {u"ene-propene", u"Пропилен",
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Полипропилен гаргах түүхий эд",
     u"Давхар холбоо гинжийн төгсгөлд байгаа тул байрлалын дугаар бичдэггүй"},
    {u"ene-butene-1", u"α-Бутилен",
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Полиэтилен гаргахад нэмэлт мономер болгон хэрэглэдэг",
     u"Давхар холбоо 1-р нүүрстөрөгчид; бутен-2-той ижил томьёотой байрлалын изомер"},
    {u"ene-butene-2", u"β-Бутилен",
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Органик нийлэгжүүлэлтийн түүхий эд",
     u"Давхар холбоо гинжийн дунд; цис ба транс гэсэн хоёр орон зайн изомертой"},
    {u"ene-2m-propene", u"Изобутилен",
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Бутил каучук гаргах түүхий эд",
     u"Салбарласан алкен; бутен-1, бутен-2, циклобутантай ижил томьёотой (C₄H₈)"},
    {u"ene-pentene-1", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Органик нийлэгжүүлэлтийн түүхий эд",
     u"Алкен ба циклоалкан изомер байж болно: пентен-1, циклопентан хоёул C₅H₁₀"},
    {u"ene-pentene-2", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Органик нийлэгжүүлэлтийн түүхий эд",
     u"Давхар холбоонд ойр төгсгөлөөс дугаарлана: 3-р биш, 2-р байрлал"},
    {u"ene-hexene-1", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Полиэтилен гаргахад нэмэлт мономер болгон хэрэглэдэг",
     u"Давхар холбоотой тул гексанаас хоёр устөрөгч дутуу: C₆H₁₂"},
    {u"yne-ethyne", u"Ацетилен",
     u"Усанд бага уусна; ацетонд маш сайн уусна",
     u"Металл гагнах, зүсэх ацетилен-хүчилтөрөгчийн дөл (3000 °C гаруй)",
     u"Гурвалсан холбоотой шугаман молекул (өнцөг 180°); кальцийн карбид ба уснаас гаргадаг"},
    {u"yne-propyne", u"Метилацетилен",
     u"Усанд бага уусна; органик уусгагчид сайн уусна",
     u"Гагнуурын хийн хольцын бүрэлдэхүүн",
     u"Алкин CₙH₂ₙ₋₂ ерөнхий томьёотой: пропин C₃H₄"},
    {u"yne-butyne-1", u"Этилацетилен",
     u"Усанд бага уусна; органик уусгагчид сайн уусна",
     u"Органик нийлэгжүүлэлтийн түүхий эд",
     u"Гурвалсан холбоо төгсгөлд байгаа тул бутин-2-оос бага буцалдаг"},
    {u"yne-butyne-2", u"Диметилацетилен",
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Органик нийлэгжүүлэлтийн түүхий эд",
     u"Гурвалсан холбоо гинжийн дунд; 27 °C-д буцалдаг тул тасалгааны температурт шингэн"},
    {u"yne-pentyne-1", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Органик нийлэгжүүлэлтийн түүхий эд",
     u"Пентин-2-той байрлалын изомер (C₅H₈)"},
    {u"yne-pentyne-2", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Органик нийлэгжүүлэлтийн түүхий эд",
     u"Алкины нэр «-ин»-ээр төгсөнө; гурвалсан холбооны байрлалыг дугаараар заана"},
    {u"yne-hexyne-1", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Органик нийлэгжүүлэлтийн түүхий эд",
     u"Гурвалсан холбоо хоёр π холбоотой тул хоёр молекул устөрөгч нэгтгэж гексан болно"},
    {u"cyc-propane", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Өмнө нь мэдээ алдуулах бодис болгон хэрэглэж байсан",
     u"Цагирагийн өнцөг 60° — тетраэдр өнцгөөс хол тул хүчдэлтэй, урвалд амархан ордог"},
    {u"cyc-butane", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Лабораторид судалгааны бодис болгон хэрэглэдэг",
     u"Цагираг нь хавтгай биш, бага зэрэг нугардаг; хүчдэл нь циклопропанаас бага"},
    {u"cyc-pentane", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Хөргөгчийн дулаан тусгаарлагч хөөсийг хөөсрүүлэгч",
     u"Циклоалкан CₙH₂ₙ: ижил нүүрстөрөгчтэй алкентай изомер (C₅H₁₀ — пентен-1)"},
    {u"cyc-hexane", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Нейлон гаргах түүхий эд; уусгагч",
     u"«Сандал» хэлбэртэй тул хүчдэлгүй; 6.5 °C-д хайлдаг тул хүйтэнд хатуурна"},
    {u"cyc-heptane", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Лабораторид судалгааны бодис болгон хэрэглэдэг",
     u"Долоон гишүүнт цагираг; циклогексанаас өндөр буцалдаг (118 °C)"},
    {u"cyc-me-pentane", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Бензиний бүрэлдэхүүн",
     u"Циклогексантай ижил томьёотой (C₆H₁₂) — цагирагийн хэмжээгээр ялгаатай изомер"},
    {u"cyc-me-hexane", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Уусгагч; толуол гаргах түүхий эд",
     u"Орлуулагч ганцаараа тул байрлалын дугаар бичдэггүй"},
    {u"cyc-et-pentane", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Бензиний бүрэлдэхүүн",
     u"Циклогептан, метилциклогексантай ижил томьёотой (C₇H₁₄)"},
    {u"cyc-et-hexane", nullptr,
     u"Усанд уусахгүй; органик уусгагчид сайн уусна",
     u"Уусгагч; түлшний бүрэлдэхүүн",
     u"Энэ каталогийн хамгийн өндөр буцалдаг циклоалкан (132 °C)"},
    {u"hal-trichloromethane", u"Хлороформ", nullptr, nullptr, nullptr},
    {u"ol-ethanol", u"Этилийн спирт", nullptr, nullptr, nullptr},
    {u"ol-ethane-diol", u"Этиленгликоль", nullptr, nullptr, nullptr},
    {u"ol-glycerol", u"Глицерин", nullptr, nullptr, nullptr},
    {u"eth-ethoxyethane", u"Диэтилийн эфир", nullptr, nullptr, nullptr},
    {u"ald-methanal", u"Формальдегид", nullptr, nullptr, nullptr},
    {u"ald-ethanal", u"Цууны альдегид (ацетальдегид)",
     u"Усанд хязгааргүй уусна",
     u"Цууны хүчил, давирхайн түүхий эд",
     u"Этанол исэлдэхэд үүсдэг — архины хор нөлөөний гол шалтгаан; 20.2 °C-д буцалдаг тул тасалгааны температурт арай ядан шингэн"},
    {u"ket-propanone", u"Ацетон", nullptr, nullptr, nullptr},
    {u"acid-methanoic", u"Шоргоолжны хүчил", nullptr, nullptr, nullptr},
    {u"acid-ethanoic", u"Цууны хүчил", nullptr, nullptr, nullptr},
    {u"est-ethyl-ethanoate", u"Этилацетат", nullptr, nullptr, nullptr},
    {u"ar-aspirin", u"Аспирин",
     u"Усанд бага уусна",
     u"Халуун бууруулах, өвчин намдаах эм",
     u"Салицилийн хүчил ба цууны ангидридын урвалаас үүснэ"},
};

QString text(const char16_t* s)
{
    return s ? QString::fromUtf16(s) : QString();
}

std::vector<OrgCompound> build()
{
    std::vector<OrgCompound> rows;
    rows.reserve(std::size(kRows));
    for (const Row& r : kRows) {
        OrgCompound c;
        c.id = text(r.id);
        c.series = text(r.series);
        c.smiles = text(r.smiles);
        c.name = text(r.name);
        c.formula = text(r.formula);
        c.condensed = text(r.condensed);
        c.bp = r.bp;
        c.mp = r.mp;
        c.state = text(r.state);
        for (const Texts& t : kTexts) {
            if (c.id != text(t.id))
                continue;
            if (t.common)
                c.common = text(t.common);
            c.solubility = text(t.solubility);
            c.uses = text(t.uses);
            c.fact = text(t.fact);
        }
        rows.push_back(std::move(c));
    }
    return rows;
}

}  // namespace

const std::vector<OrgCompound>& onCompounds()
{
    static const std::vector<OrgCompound> rows = build();
    return rows;
}

const OrgCompound* onCompoundById(const QString& id)
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        const auto& rows = onCompounds();
        for (int i = 0; i < int(rows.size()); ++i)
            h.insert(rows[size_t(i)].id, i);
        return h;
    }();
    const auto it = index.constFind(id);
    return it == index.constEnd() ? nullptr : &onCompounds()[size_t(*it)];
}

std::vector<const OrgCompound*> onCompoundsOfClass(const QString& classKey)
{
    std::vector<const OrgCompound*> out;
    for (const OrgCompound& c : onCompounds())
        if (c.series == classKey)
            out.push_back(&c);
    return out;
}

}  // namespace zirvel::on
