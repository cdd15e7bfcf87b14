#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/organic/model/org_lang.h"
#include "app/features/simulators/sims/organic/model/org_namer_internal.h"

#include "org_test_print.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::org;
using namespace zirvel::org::namer;

namespace {

class Lang {
public:
    explicit Lang(const char* code)
    {
        L10n::current().setTable(QString::fromLatin1(code), {});
        m_with.emplace();
    }
    ~Lang()
    {
        m_with.reset();
        L10n::current().setTable(QStringLiteral("mn"), {});
    }

private:
    std::optional<WithLang> m_with;
};

const OrgLang& lang(const char* code)
{
    return OrgLang::forCode(QString::fromLatin1(code));
}

}  // namespace

TEST(OrgLang, TableChoiceAndWords)
{
    for (const char* code : {"EN", "xx", ""})
        EXPECT_EQ(OrgLang::forCode(QString::fromLatin1(code)).code, QStringLiteral("mn"));
    EXPECT_EQ(lang("en").locantStyle, OrgLocantStyle::infix);
    EXPECT_EQ(lang("uz").locantStyle, OrgLocantStyle::after);
    EXPECT_EQ(lang("mn").alkylName(0), QString());
    EXPECT_EQ(lang("mn").alkylName(21), QString());
    EXPECT_EQ(lang("mn").cycloAlkyl(2), QString());
    EXPECT_EQ(lang("mn").alkylName(1), QStringLiteral("метил"));
    EXPECT_EQ(lang("en").alkylName(1), QStringLiteral("methyl"));
    EXPECT_EQ(lang("mn").cycloAlkyl(6), QStringLiteral("циклогексил"));
    EXPECT_EQ(lang("en").cycloAlkyl(6), QStringLiteral("cyclohexyl"));
    EXPECT_EQ(lang("mn").alkoxyOf(QStringLiteral("метил")), QStringLiteral("метокси"));
    EXPECT_EQ(lang("mn").alkoxyOf(QStringLiteral("гексил")), QStringLiteral("гексилокси"));
    EXPECT_EQ(lang("pl").alkoxyOf(QStringLiteral("metylo")), QStringLiteral("metoksy"));
    EXPECT_EQ(lang("pl").alkoxyOf(QStringLiteral("heksylo")), QStringLiteral("heksyloksy"));
    EXPECT_EQ(lang("en").alkoxyOf(QStringLiteral("hexyl")), QStringLiteral("hexyloxy"));
    // Cyrillic tables share the Mongolian words but not the special alkyl words and iodine.
    EXPECT_EQ(lang("ru").halogen.value("I"), QStringLiteral("иод"));
    EXPECT_EQ(lang("kk").halogen.value("I"), QStringLiteral("йод"));
    EXPECT_EQ(lang("ky").halogen.value("I"), QStringLiteral("йод"));
    EXPECT_EQ(lang("mn").alkylSpecial.value("tertbutyl"), QStringLiteral("тертбутил"));
    EXPECT_EQ(lang("ru").alkylSpecial.value("tertbutyl"), QStringLiteral("трет-бутил"));
    EXPECT_EQ(lang("ky").alkylSpecial.value("secbutyl"), QStringLiteral("втор-бутил"));
    EXPECT_EQ(lang("de").stems, lang("en").stems);
    EXPECT_EQ(lang("es").stems[1], QStringLiteral("met"));
    // Every key the namers look up is in every table.
    for (const char* code : {"mn", "ru", "kk", "ky", "uz", "en", "de", "fr", "es", "pl", "sv"}) {
        SCOPED_TRACE(code);
        const OrgLang& l = lang(code);
        for (const char* k :
             {"isopropyl", "tertbutyl", "secbutyl", "isobutyl", "vinyl", "ethynyl", "phenyl"})
            EXPECT_FALSE(l.alkylSpecial.value(k).isEmpty());
        for (const char* k : {"F", "Cl", "Br", "I"})
            EXPECT_FALSE(l.halogen.value(k).isEmpty());
        for (const char* k : {"benzene", "xylene", "cresol", "salicylicAcid", "aspirin"})
            EXPECT_FALSE(l.benzeneNames.value(k).isEmpty());
        for (const char* k : {"carboxy", "sulfo", "formyl", "acetyl", "hydroxy", "amino"})
            EXPECT_TRUE(l.benzeneParents.value(k).contains(QStringLiteral("{}")));
        EXPECT_EQ(l.benzeneMono.size(), 9);
        EXPECT_EQ(l.alkoxy.size(), 6);
    }
}

TEST(OrgLang, GrammarRules)
{
    EXPECT_EQ(orgGlue(QString(), QStringLiteral("ол")), QStringLiteral("ол"));
    EXPECT_EQ(orgGlue(QStringLiteral("бутен-2"), QStringLiteral("ол")),
              QStringLiteral("бутен-2-ол"));
    EXPECT_EQ(orgGlue(QStringLiteral("этан"), QStringLiteral("ол")), QStringLiteral("этанол"));
    EXPECT_EQ(lang("mn").ester(QStringLiteral("метил"), QStringLiteral("2-метилпропаноат")),
              QStringLiteral("метил-2-метилпропаноат"));
    EXPECT_EQ(lang("fr").ester(QStringLiteral("éthyl"), QStringLiteral("méthanoate")),
              QStringLiteral("méthanoate d'éthyle"));
    EXPECT_EQ(lang("fr").ester(QStringLiteral("méthyl"), QStringLiteral("éthanoate")),
              QStringLiteral("éthanoate de méthyle"));
    EXPECT_EQ(lang("es").ester(QStringLiteral("metil"), QStringLiteral("etanoato")),
              QStringLiteral("etanoato de metilo"));
    EXPECT_EQ(lang("pl").ester(QStringLiteral("metylo"), QStringLiteral("etanian")),
              QStringLiteral("etanian metylu"));
    EXPECT_EQ(orgElideEn(QStringLiteral("propane"), QStringLiteral("ol")),
              QStringLiteral("propan"));
    EXPECT_EQ(orgElideEn(QStringLiteral("propane"), QStringLiteral("diol")),
              QStringLiteral("propane"));
    EXPECT_EQ(orgElideEn(QStringLiteral("ethane"), QStringLiteral("dial")),
              QStringLiteral("ethane"));
    EXPECT_EQ(orgElideFr(QStringLiteral("propène"), QStringLiteral("ol")),
              QStringLiteral("propén"));
    EXPECT_EQ(orgElideFr(QStringLiteral("éthane"), QStringLiteral("ol")), QStringLiteral("éthan"));
    EXPECT_EQ(orgElideFr(QStringLiteral("éthane"), QStringLiteral("diol")),
              QStringLiteral("éthane"));
    EXPECT_EQ(orgElideEs(QStringLiteral("etano"), QStringLiteral("ol")), QStringLiteral("etan"));
    EXPECT_EQ(orgElidePl(QStringLiteral("etan"), QStringLiteral("diol")), QStringLiteral("etano"));
    EXPECT_EQ(orgElidePl(QStringLiteral("etan"), QStringLiteral("ol")), QStringLiteral("etan"));
    EXPECT_EQ(orgElidePl(QStringLiteral("buten-2"), QStringLiteral("diol")),
              QStringLiteral("buten-2"));
    EXPECT_EQ(orgElidePl(QStringLiteral("etano"), QStringLiteral("diol")), QStringLiteral("etano"));
    EXPECT_EQ(orgFinishDe(QStringLiteral("2-methylpropan-1-ol")),
              QStringLiteral("2-Methylpropan-1-ol"));
    EXPECT_EQ(orgFinishDe(QStringLiteral("o-xylol")), QStringLiteral("o-Xylol"));
    EXPECT_EQ(orgFinishDe(QStringLiteral("2,3-tert-butylx")), QStringLiteral("2,3-tert-Butylx"));
    EXPECT_EQ(orgFinishDe(QStringLiteral("2,3-")), QStringLiteral("2,3-"));
    EXPECT_EQ(orgFinishDe(QString()), QString());
    EXPECT_LT(QString::compare(lang("mn").sortKey(QStringLiteral("хлор")),
                               lang("mn").sortKey(QStringLiteral("метил"))),
              0);
    EXPECT_LT(QString::compare(lang("ru").sortKey(QStringLiteral("метил")),
                               lang("ru").sortKey(QStringLiteral("хлор"))),
              0);
    EXPECT_EQ(orgAlphaKeyMn(QStringLiteral("шөнө")), QStringLiteral("shono"));
    EXPECT_EQ(orgStripDiacritics(QStringLiteral("Łódź").toLower()), QStringLiteral("lodz"));
    EXPECT_EQ(orgStripDiacritics(QStringLiteral("aʻbʼc’d")), QStringLiteral("abcd"));
    EXPECT_TRUE(orgVowel(QStringLiteral("éthyl")));
    EXPECT_TRUE(orgVowel(QStringLiteral("өр")));
    EXPECT_FALSE(orgVowel(QString()));
}

TEST(OrgNamerWords, AssemblyByLocantStyle)
{
    EXPECT_LT(cmpLists({1, 3}, {1, 3, 5}), 0);
    EXPECT_EQ(cmpLists({2}, {1, 4}), 1);
    EXPECT_EQ(cmpLists({1, 2}, {1, 2}), 0);
    {
        Lang en("en");
        EXPECT_EQ(mult(0), QString());
        EXPECT_EQ(mult(1), QString());
        EXPECT_EQ(mult(12), QStringLiteral("dodeca"));
        EXPECT_EQ(chainBase(QStringLiteral("but"), {1, 3}, false, false),
                  QStringLiteral("buta-1,3-diene"));
        EXPECT_EQ(chainBase(QStringLiteral("prop"), {1}, false, false), QStringLiteral("propene"));
        EXPECT_EQ(chainBase(QStringLiteral("prop"), {1}, false, true),
                  QStringLiteral("prop-1-ene"));
        EXPECT_EQ(chainBase(QStringLiteral("but"), {2}, true, true), QStringLiteral("but-2-yne"));
        EXPECT_EQ(sufWithLocants(QStringLiteral("butane"), {2}, QStringLiteral("one"), true),
                  QStringLiteral("butan-2-one"));
        EXPECT_EQ(sufWithLocants(QStringLiteral("ethane"), {1, 2}, QStringLiteral("ol"), true),
                  QStringLiteral("ethane-1,2-diol"));
        EXPECT_EQ(alphaTie({{4, QStringLiteral("methyl")}, {2, QStringLiteral("chloro")}}),
                  (std::vector<int>{2, 4}));
    }
    {
        Lang ru("ru");
        EXPECT_EQ(chainBase(QStringLiteral("проп"), {1}, false, true), QStringLiteral("пропен-1"));
        EXPECT_EQ(sufWithLocants(QStringLiteral("бутан"), {2}, QStringLiteral("он"), true),
                  QStringLiteral("бутанон-2"));
    }
    {
        Lang mn("mn");
        EXPECT_EQ(sufWithLocants(QStringLiteral("бутен-3"), {2}, QStringLiteral("ол"), true),
                  QStringLiteral("бутен-3-ол-2"));
        EXPECT_EQ(sufWithLocants(QStringLiteral("бутан"), {2}, QStringLiteral("ол"), true),
                  QStringLiteral("бутан-2-ол"));
    }
}

TEST(OrgNamerWords, WithLangRestoresAfterAnException)
{
    const QString before = cur().code;
    L10n::current().setTable(QStringLiteral("en"), {});
    try {
        WithLang with;
        EXPECT_EQ(cur().code, QStringLiteral("en"));
        throw std::runtime_error("inside a naming");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(cur().code, before);
    L10n::current().setTable(QStringLiteral("mn"), {});
}
