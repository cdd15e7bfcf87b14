// Generated from the example tables; do not edit by hand.
#pragma once
#include <QString>
#include <vector>

namespace zirvel::org::testdata {

struct CondensedCase {
    QString smiles;
    QString condensed;
};

inline const std::vector<CondensedCase>& condensedCases()
{
    static const std::vector<CondensedCase> cases = {
        {QStringLiteral("C"), QStringLiteral("CH₄")},
        {QStringLiteral("CC"), QStringLiteral("CH₃–CH₃")},
        {QStringLiteral("CCC"), QStringLiteral("CH₃–CH₂–CH₃")},
        {QStringLiteral("CCCC"), QStringLiteral("CH₃–CH₂–CH₂–CH₃")},
        {QStringLiteral("CC(C)C"), QStringLiteral("CH₃–CH(CH₃)–CH₃")},
        {QStringLiteral("CC(C)(C)C"), QStringLiteral("CH₃–C(CH₃)₂–CH₃")},
        {QStringLiteral("CCC(C)C"), QStringLiteral("CH₃–CH(CH₃)–CH₂–CH₃")},
        {QStringLiteral("CCO"), QStringLiteral("CH₃–CH₂–OH")},
        {QStringLiteral("CC(=O)O"), QStringLiteral("CH₃–COOH")},
        {QStringLiteral("OC(=O)C"), QStringLiteral("CH₃–COOH")},
        {QStringLiteral("OC=O"), QStringLiteral("HCOOH")},
        {QStringLiteral("C=O"), QStringLiteral("H–CHO")},
        {QStringLiteral("CC=O"), QStringLiteral("CH₃–CHO")},
        {QStringLiteral("CC(=O)C"), QStringLiteral("CH₃–CO–CH₃")},
        {QStringLiteral("OC(=O)C(=O)O"), QStringLiteral("HOOC–COOH")},
        {QStringLiteral("OCC(O)CO"), QStringLiteral("CH₂(OH)–CH(OH)–CH₂–OH")},
        {QStringLiteral("OCCO"), QStringLiteral("CH₂(OH)–CH₂–OH")},
        {QStringLiteral("COC"), QStringLiteral("CH₃–O–CH₃")},
        {QStringLiteral("CCOC"), QStringLiteral("CH₃–O–CH₂–CH₃")},
        {QStringLiteral("CCNCC"), QStringLiteral("CH₃–CH₂–NH–CH₂–CH₃")},
        {QStringLiteral("CN(C)C"), QStringLiteral("CH₃–N(CH₃)–CH₃")},
        {QStringLiteral("CCN"), QStringLiteral("CH₃–CH₂–NH₂")},
        {QStringLiteral("ClCC"), QStringLiteral("CH₃–CH₂–Cl")},
        {QStringLiteral("CC=C"), QStringLiteral("CH₂=CH–CH₃")},
        {QStringLiteral("CC(C)=C"), QStringLiteral("CH₂=C(CH₃)–CH₃")},
        {QStringLiteral("C#C"), QStringLiteral("CH≡CH")},
        {QStringLiteral("CC#CC"), QStringLiteral("CH₃–C≡C–CH₃")},
        {QStringLiteral("CC(C)CO"), QStringLiteral("CH₃–CH(CH₂–OH)–CH₃")},
        {QStringLiteral("CC(C)C=O"), QStringLiteral("CH₃–CH(CHO)–CH₃")},
        {QStringLiteral("ClC(Cl)Cl"), QStringLiteral("CHCl₃")},
        {QStringLiteral("ClC(Cl)(Cl)Cl"), QStringLiteral("CCl₄")},
        {QStringLiteral("ClCCl"), QStringLiteral("CH₂Cl₂")},
        {QStringLiteral("ClCCCl"), QStringLiteral("CH₂(Cl)–CH₂–Cl")},
        {QStringLiteral("[H]Cl"), QStringLiteral("H–Cl")},
        {QStringLiteral("ClC[H]"), QStringLiteral("CH₂(Cl)(H)")},
        {QStringLiteral("CC(=O)OCC"), QStringLiteral("CH₃–COO–CH₂–CH₃")},
        {QStringLiteral("COC=O"), QStringLiteral("HCOO–CH₃")},
        {QStringLiteral("CCC(=O)OC"), QStringLiteral("CH₃–CH₂–COO–CH₃")},
        {QStringLiteral("c1ccccc1"), QStringLiteral("C₆H₆")},
        {QStringLiteral("Cc1ccccc1"), QStringLiteral("C₆H₅–CH₃")},
        {QStringLiteral("Oc1ccccc1"), QStringLiteral("C₆H₅–OH")},
        {QStringLiteral("[O-][N+](=O)c1ccccc1"), QStringLiteral("C₆H₅–NO₂")},
        {QStringLiteral("C=Cc1ccccc1"), QStringLiteral("C₆H₅–CH=CH₂")},
        {QStringLiteral("CCc1ccccc1"), QStringLiteral("C₆H₅–CH₂–CH₃")},
        {QStringLiteral("Cc1ccc(C)cc1"), QStringLiteral("C₆H₄(CH₃)(CH₃)")},
        {QStringLiteral("Cc1ccccc1C"), QStringLiteral("C₆H₄(CH₃)(CH₃)")},
        {QStringLiteral("Cc1cccc(C)c1"), QStringLiteral("C₆H₄(CH₃)(CH₃)")},
        {QStringLiteral("Cc1ccc(O)cc1"), QStringLiteral("C₆H₄(OH)(CH₃)")},
        {QStringLiteral("Cc1c(C)c(C)c(C)c(C)c1"), QStringLiteral("C₆H(CH₃)(CH₃)(CH₃)(CH₃)(CH₃)")},
        {QStringLiteral("Clc1c(Cl)c(Cl)c(Cl)c(Cl)c1Cl"),
         QStringLiteral("C₆(Cl)(Cl)(Cl)(Cl)(Cl)(Cl)")},
        {QStringLiteral("C1CCCCC1"), QStringLiteral("C₆H₁₂")},
        {QStringLiteral("CC1CCCCC1"), QStringLiteral("C₆H₁₁–CH₃")},
        {QStringLiteral("OC1CCCCC1"), QStringLiteral("C₆H₁₁–OH")},
        {QStringLiteral("CC1CCCC1"), QStringLiteral("C₅H₉–CH₃")},
        {QStringLiteral("CC1CCC(C)CC1"), QStringLiteral("C₆H₁₀(CH₃)(CH₃)")},
        {QStringLiteral("O=C1CCCCC1"), QStringLiteral("(CH₂)₅CO")},
        {QStringLiteral("CC1CCCC1=O"), QStringLiteral("C₆H₁₀O")},
        {QStringLiteral("c1ccncc1"), QStringLiteral("C₅H₅N")},
        {QStringLiteral("C1CC1C1CC1"), QStringLiteral("C₆H₁₀")},
    };
    return cases;
}

struct NameCase {
    QString smiles;
    QString en;
    QString ru;
    QString mn;
};

inline const std::vector<NameCase>& nameCases()
{
    static const std::vector<NameCase> cases = {
        {QStringLiteral("C"), QStringLiteral("methane"), QStringLiteral("метан"),
         QStringLiteral("метан")},
        {QStringLiteral("CC(C)C"), QStringLiteral("2-methylpropane"),
         QStringLiteral("2-метилпропан"), QStringLiteral("2-метилпропан")},
        {QStringLiteral("ClCCl"), QStringLiteral("dichloromethane"), QStringLiteral("дихлорметан"),
         QStringLiteral("дихлорметан")},
        {QStringLiteral("CCCl"), QStringLiteral("chloroethane"), QStringLiteral("хлорэтан"),
         QStringLiteral("хлорэтан")},
        {QStringLiteral("CCO"), QStringLiteral("ethanol"), QStringLiteral("этанол"),
         QStringLiteral("этанол")},
        {QStringLiteral("CCC(C)O"), QStringLiteral("butan-2-ol"), QStringLiteral("бутанол-2"),
         QStringLiteral("бутан-2-ол")},
        {QStringLiteral("OCCO"), QStringLiteral("ethane-1,2-diol"), QStringLiteral("этандиол-1,2"),
         QStringLiteral("этан-1,2-диол")},
        {QStringLiteral("CC(=O)C"), QStringLiteral("propanone"), QStringLiteral("пропанон"),
         QStringLiteral("пропанон")},
        {QStringLiteral("CC=CC"), QStringLiteral("but-2-ene"), QStringLiteral("бутен-2"),
         QStringLiteral("бутен-2")},
        {QStringLiteral("C=CC=C"), QStringLiteral("buta-1,3-diene"), QStringLiteral("бутадиен-1,3"),
         QStringLiteral("бутадиен-1,3")},
        {QStringLiteral("C=CC(C)O"), QStringLiteral("but-3-en-2-ol"),
         QStringLiteral("бутен-3-ол-2"), QStringLiteral("бутен-3-ол-2")},
        // A chain carbon double-bonded to a side chain: the chain runs through the double bond,
        // never an ethylidene named as vinyl.
        {QStringLiteral("CC=C(CC)C(O)C"), QStringLiteral("3-ethylpent-3-en-2-ol"),
         QStringLiteral("3-этилпентен-3-ол-2"), QStringLiteral("3-этилпентен-3-ол-2")},
        {QStringLiteral("CC=C(CC)CCC(=O)O"), QStringLiteral("4-ethylhex-4-enoic acid"),
         QStringLiteral("4-этилгексен-4-овая кислота"), QStringLiteral("4-этилгексен-4-ы хүчил")},
        {QStringLiteral("CC=O"), QStringLiteral("ethanal"), QStringLiteral("этаналь"),
         QStringLiteral("этаналь")},
        {QStringLiteral("CC(=O)O"), QStringLiteral("ethanoic acid"),
         QStringLiteral("этановая кислота"), QStringLiteral("этаны хүчил")},
        {QStringLiteral("CCC(C)C(=O)O"), QStringLiteral("2-methylbutanoic acid"),
         QStringLiteral("2-метилбутановая кислота"), QStringLiteral("2-метилбутаны хүчил")},
        {QStringLiteral("OC(=O)CC(=O)O"), QStringLiteral("propanedioic acid"),
         QStringLiteral("пропандиовая кислота"), QStringLiteral("пропандионы хүчил")},
        {QStringLiteral("BrCCCCl"), QStringLiteral("1-bromo-3-chloropropane"),
         QStringLiteral("1-бром-3-хлорпропан"), QStringLiteral("1-бром-3-хлорпропан")},
        {QStringLiteral("CC(Cl)CC(C)C"), QStringLiteral("2-chloro-4-methylpentane"),
         QStringLiteral("2-метил-4-хлорпентан"), QStringLiteral("2-хлор-4-метилпентан")},
        {QStringLiteral("CC(=O)OC"), QStringLiteral("methyl ethanoate"),
         QStringLiteral("метилэтаноат"), QStringLiteral("метилэтаноат")},
        {QStringLiteral("CC(C)C(=O)OC"), QStringLiteral("methyl 2-methylpropanoate"),
         QStringLiteral("метил-2-метилпропаноат"), QStringLiteral("метил-2-метилпропаноат")},
        {QStringLiteral("CN(C)C"), QStringLiteral("trimethylamine"), QStringLiteral("триметиламин"),
         QStringLiteral("триметиламин")},
        {QStringLiteral("CCNC"), QStringLiteral("ethylmethylamine"),
         QStringLiteral("метилэтиламин"), QStringLiteral("этилметиламин")},
        {QStringLiteral("COCCO"), QStringLiteral("2-methoxyethanol"),
         QStringLiteral("2-метоксиэтанол"), QStringLiteral("2-метоксиэтанол")},
        {QStringLiteral("C[N+](=O)[O-]"), QStringLiteral("nitromethane"),
         QStringLiteral("нитрометан"), QStringLiteral("нитрометан")},
        {QStringLiteral("NCC(=O)O"), QStringLiteral("2-aminoethanoic acid"),
         QStringLiteral("2-аминоэтановая кислота"), QStringLiteral("2-аминоэтаны хүчил")},
        {QStringLiteral("CC(O)C(=O)O"), QStringLiteral("2-hydroxypropanoic acid"),
         QStringLiteral("2-гидроксипропановая кислота"), QStringLiteral("2-гидроксипропаны хүчил")},
        {QStringLiteral("CCCC(C(C)C)CCC"), QStringLiteral("4-isopropylheptane"),
         QStringLiteral("4-изопропилгептан"), QStringLiteral("4-изопропилгептан")},
        {QStringLiteral("ClC(Cl)(F)F"), QStringLiteral("dichlorodifluoromethane"),
         QStringLiteral("дифтордихлорметан"), QStringLiteral("дихлордифторметан")},
    };
    return cases;
}

}  // namespace zirvel::org::testdata
