#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/ion_test/model/ion_lab.h"
#include "app/features/simulators/sims/ion_test/model/ion_model.h"

#include <gtest/gtest.h>

#include "platform/app/random.h"

#include <set>
#include <variant>

using namespace zirvel;
using namespace zirvel::ion;

namespace {

const IonSample& sampleOf(const char* formula)
{
    for (const IonSample& s : ionSamples())
        if (s.formula == QString::fromUtf8(formula))
            return s;
    ADD_FAILURE() << "no sample " << formula;
    return ionSamples().front();
}

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

std::optional<QString> opt(const char* text)
{
    if (!text || !*text)
        return std::nullopt;
    return u(text);
}

std::optional<quint32> optColour(quint32 c)
{
    return c ? std::optional<quint32>(c) : std::nullopt;
}

constexpr quint32 kWhite = 0xFFF4F4F0;
constexpr quint32 kPale = 0xFFBFE3F5;
constexpr quint32 kDeepBlue = 0xFF3B74EC;  // 72 % of the way from 0xFF4FC3F7 to 0xFF3355E8

using Run = std::variant<IonReagent, IonFollow>;

// What a run leaves on the stage and in the log. 0 and "" stand for none.
struct Cell {
    const char* sample;
    Run run;
    quint32 liquid;
    quint32 precipitate;
    const char* gas;
    bool litmus;
    const char* row;
    const char* equation;
    quint32 dot;
    const char* rowEquation = nullptr;  // when the row's differs from the step's
};

constexpr auto F = IonReagent::flame;
constexpr auto N = IonReagent::naoh;
constexpr auto B = IonReagent::bacl2;
constexpr auto A = IonReagent::agno3;
constexpr auto xNaOH = IonFollow::exNaOH;
constexpr auto xNH3 = IonFollow::exNH3;
constexpr auto Heat = IonFollow::heat;
constexpr auto Hcl = IonFollow::hcl;
constexpr auto Nh3 = IonFollow::nh3;

const char* const kNoPpt = "Тунадас буугаагүй.";
const char* const kNoHalide = "Тунадас буугаагүй — галогенид ион алга.";
const char* const kSame = "Өөрчлөлтгүй.";
const char* const kAmmineRow = "Тунадас уусаж комплекс ион үүсэв.";
const char* const kAmphoRow = "Тунадас уусаж, өнгөгүй уусмал болов.";
const char* const kSulfateAcid =
    "Цагаан тунадас шингэрүүлсэн давсны хүчилд УУСАХГҮЙ. Эх уусмалд сульфат ион агуулагдаж байна.";
const char* const kChlorideNh3 =
    "Тунадас шингэрүүлсэн аммиакийн уусмалд бүрэн УУСЛАА. Гурван галогенидаас зөвхөн хлорид ингэж уусдаг.";

// Every run the lab offers on each of its ten samples: the flame, the three reagents and each
// follow-up they offer, with the colours of the chemistry kit's tables.
const Cell kCells[] = {
    {"CuSO₄", F, 0xFF4FC3F7, 0, "", false, "Дөл ногоон цэнхэр өнгөтэй.", "", 0xFF14B8A6},
    {"CuSO₄", N, 0xFF4FC3F7, 0xFF64B5F6, "", false, "цайвар хөх өнгийн тунадас буув (Cu(OH)₂).",
     "Cu²⁺ + 2OH⁻ → Cu(OH)₂↓", 0xFF64B5F6},
    {"CuSO₄", xNaOH, 0xFF4FC3F7, 0xFF64B5F6, "", false, kSame, "", 0},
    {"CuSO₄", xNH3, kDeepBlue, 0, "", false, kAmmineRow, "Cu(OH)₂ + 4NH₃ → [Cu(NH₃)₄]²⁺ + 2OH⁻", 0},
    {"CuSO₄", B, 0xFF4FC3F7, kWhite, "", false, "Цагаан тунадас буув (BaSO₄).",
     "Ba²⁺ + SO₄²⁻ → BaSO₄↓", kWhite},
    {"CuSO₄", Hcl, 0xFF4FC3F7, kWhite, "", false, kSulfateAcid, "BaSO₄ + 2H⁺ → урвал явагдахгүй", 0},
    {"CuSO₄", A, 0xFF4FC3F7, 0, "", false, kNoHalide, "", 0},

    {"FeSO₄", F, 0xFFA5D6A7, 0, "", false, "Дөл алтлаг оч өнгөтэй.", "", 0xFFF0B03C},
    {"FeSO₄", N, 0xFFA5D6A7, 0xFF8FB98A, "", false, "ногоон өнгийн тунадас буув (Fe(OH)₂).",
     "Fe²⁺ + 2OH⁻ → Fe(OH)₂↓", 0xFF8FB98A},
    {"FeSO₄", xNaOH, 0xFFA5D6A7, 0xFF8FB98A, "", false, kSame, "", 0},
    {"FeSO₄", xNH3, 0xFFA5D6A7, 0xFF8FB98A, "", false, kSame, "", 0},
    {"FeSO₄", B, 0xFFA5D6A7, kWhite, "", false, "Цагаан тунадас буув (BaSO₄).", "Ba²⁺ + SO₄²⁻ → BaSO₄↓",
     kWhite},
    {"FeSO₄", Hcl, 0xFFA5D6A7, kWhite, "", false, kSulfateAcid, "BaSO₄ + 2H⁺ → урвал явагдахгүй", 0},
    {"FeSO₄", A, 0xFFA5D6A7, 0, "", false, kNoHalide, "", 0},

    {"FeCl₃", F, 0xFFC79237, 0, "", false, "Дөл алтлаг оч өнгөтэй.", "", 0xFFF0B03C},
    {"FeCl₃", N, 0xFFC79237, 0xFFA1553A, "", false, "улаан бор өнгийн тунадас буув (Fe(OH)₃).",
     "Fe³⁺ + 3OH⁻ → Fe(OH)₃↓", 0xFFA1553A},
    {"FeCl₃", xNaOH, 0xFFC79237, 0xFFA1553A, "", false, kSame, "", 0},
    {"FeCl₃", xNH3, 0xFFC79237, 0xFFA1553A, "", false, kSame, "", 0},
    {"FeCl₃", B, 0xFFC79237, 0, "", false, kNoPpt, "", 0},
    {"FeCl₃", A, 0xFFC79237, kWhite, "", false, "цагаан өнгийн тунадас буув (AgCl).", "Ag⁺ + Cl⁻ → AgCl↓",
     kWhite},
    {"FeCl₃", Nh3, 0xFFC79237, 0, "", false, kChlorideNh3, "AgCl + 2NH₃ → [Ag(NH₃)₂]⁺ + Cl⁻", 0},

    {"BaCl₂", F, kPale, 0, "", false, "Дөл шаргал ногоон өнгөтэй.", "", 0xFFA8CF2E},
    {"BaCl₂", N, kPale, 0, "", false, kNoPpt, "", 0},
    {"BaCl₂", B, kPale, 0, "", false, kNoPpt, "", 0},
    {"BaCl₂", A, kPale, kWhite, "", false, "цагаан өнгийн тунадас буув (AgCl).", "Ag⁺ + Cl⁻ → AgCl↓",
     kWhite},
    {"BaCl₂", Nh3, kPale, 0, "", false, kChlorideNh3, "AgCl + 2NH₃ → [Ag(NH₃)₂]⁺ + Cl⁻", 0},

    {"Na₂CO₃", F, kPale, 0, "", false, "Дөл шар өнгөтэй.", "", 0xFFFFC61A},
    {"Na₂CO₃", N, kPale, 0, "", false, kNoPpt, "", 0},
    {"Na₂CO₃", B, kPale, kWhite, "", false, "Цагаан тунадас буув (BaCO₃).", "Ba²⁺ + CO₃²⁻ → BaCO₃↓", kWhite},
    {"Na₂CO₃", Hcl, kPale, 0, "CO2", false,
     "Тунадас эрчимтэй уусаж хий ялгарлаа. Хийг шохойн ус дундуур нэвтрүүлэхэд сүүн цагаан тунадас үүсэв — CO₂ хий мөн.",
     "BaCO₃ + 2H⁺ → Ba²⁺ + CO₂↑ + H₂O", 0},
    {"Na₂CO₃", A, kPale, 0, "", false, kNoHalide, "", 0},

    {"Na₂SO₃", F, kPale, 0, "", false, "Дөл шар өнгөтэй.", "", 0xFFFFC61A},
    {"Na₂SO₃", N, kPale, 0, "", false, kNoPpt, "", 0},
    {"Na₂SO₃", B, kPale, kWhite, "", false, "Цагаан тунадас буув (BaSO₃).", "Ba²⁺ + SO₃²⁻ → BaSO₃↓", kWhite},
    {"Na₂SO₃", Hcl, kPale, 0, "SO2", false,
     "Тунадас уусаж, хурц үнэртэй SO₂ хий ялгарлаа. Эх уусмалд сульфит ион агуулагдаж байна.",
     "BaSO₃ + 2H⁺ → Ba²⁺ + SO₂↑ + H₂O", 0},
    {"Na₂SO₃", A, kPale, 0, "", false, kNoHalide, "", 0},

    {"KI", F, kPale, 0, "", false, "Дөл нил ягаан өнгөтэй.", "", 0xFFB06CE8},
    {"KI", N, kPale, 0, "", false, kNoPpt, "", 0},
    {"KI", B, kPale, 0, "", false, kNoPpt, "", 0},
    {"KI", A, kPale, 0xFFF0DC82, "", false, "шар өнгийн тунадас буув (AgI).", "Ag⁺ + I⁻ → AgI↓", 0xFFF0DC82},
    {"KI", Nh3, kPale, 0xFFF0DC82, "", false,
     "Тунадас шингэрүүлсэн ч, өтгөн ч аммиакт уусахгүй — шар өнгө нь иодидын шинж. AgI гэрлийн нөлөөгөөр харлаж задарна.",
     "", 0},

    {"NH₄Cl", F, kPale, 0, "", false, "Дөл будагдсангүй.", "", 0},
    {"NH₄Cl", N, kPale, 0, "", false, "Тунадас буугаагүй. Халаахад хурц үнэртэй хий ялгарах шинжтэй.",
     "NH₄⁺ + OH⁻ →(t°) NH₃↑ + H₂O", 0, ""},
    {"NH₄Cl", Heat, kPale, 0, "NH3", true, "NH₃ хий ялгарч, улаан лакмус хөх болов.",
     "NH₄⁺ + OH⁻ →(t°) NH₃↑ + H₂O", 0},
    {"NH₄Cl", B, kPale, 0, "", false, kNoPpt, "", 0},
    {"NH₄Cl", A, kPale, kWhite, "", false, "цагаан өнгийн тунадас буув (AgCl).", "Ag⁺ + Cl⁻ → AgCl↓",
     kWhite},
    {"NH₄Cl", Nh3, kPale, 0, "", false, kChlorideNh3, "AgCl + 2NH₃ → [Ag(NH₃)₂]⁺ + Cl⁻", 0},

    {"Al₂(SO₄)₃", F, kPale, 0, "", false, "Дөл будагдсангүй.", "", 0},
    {"Al₂(SO₄)₃", N, kPale, kWhite, "", false, "цагаан өнгийн тунадас буув (Al(OH)₃).",
     "Al³⁺ + 3OH⁻ → Al(OH)₃↓", kWhite},
    {"Al₂(SO₄)₃", xNaOH, kPale, 0, "", false, kAmphoRow, "Al(OH)₃ + OH⁻ → [Al(OH)₄]⁻", 0},
    {"Al₂(SO₄)₃", xNH3, kPale, kWhite, "", false, kSame, "", 0},
    {"Al₂(SO₄)₃", B, kPale, kWhite, "", false, "Цагаан тунадас буув (BaSO₄).", "Ba²⁺ + SO₄²⁻ → BaSO₄↓",
     kWhite},
    {"Al₂(SO₄)₃", Hcl, kPale, kWhite, "", false, kSulfateAcid, "BaSO₄ + 2H⁺ → урвал явагдахгүй", 0},
    {"Al₂(SO₄)₃", A, kPale, 0, "", false, kNoHalide, "", 0},

    {"ZnBr₂", F, kPale, 0, "", false, "Дөл будагдсангүй.", "", 0},
    {"ZnBr₂", N, kPale, kWhite, "", false, "цагаан өнгийн тунадас буув (Zn(OH)₂).",
     "Zn²⁺ + 2OH⁻ → Zn(OH)₂↓", kWhite},
    {"ZnBr₂", xNaOH, kPale, 0, "", false, kAmphoRow, "Zn(OH)₂ + 2OH⁻ → [Zn(OH)₄]²⁻", 0},
    {"ZnBr₂", xNH3, kPale, 0, "", false, kAmmineRow, "Zn(OH)₂ + 4NH₃ → [Zn(NH₃)₄]²⁺ + 2OH⁻", 0},
    {"ZnBr₂", B, kPale, 0, "", false, kNoPpt, "", 0},
    {"ZnBr₂", A, kPale, 0xFFF5E6C0, "", false, "цайвар шар өнгийн тунадас буув (AgBr).",
     "Ag⁺ + Br⁻ → AgBr↓", 0xFFF5E6C0},
    {"ZnBr₂", Nh3, kPale, 0xFFF5E6C0, "", false,
     "Тунадас шингэрүүлсэн аммиакт уусахгүй, зөвхөн ӨТГӨН аммиакт уусна — цайвар шар өнгө нь бромидын шинж.",
     "", 0},
};

IonRun runOf(const IonSample& sample, Run run)
{
    if (const auto* r = std::get_if<IonReagent>(&run))
        return ionRunReagent(sample, *r);
    return ionRunFollow(sample, std::get<IonFollow>(run));
}

IonReagent parentOf(IonFollow f)
{
    switch (f) {
    case IonFollow::exNaOH:
    case IonFollow::exNH3:
    case IonFollow::heat: return IonReagent::naoh;
    case IonFollow::hcl: return IonReagent::bacl2;
    case IonFollow::nh3: return IonReagent::agno3;
    }
    return IonReagent::flame;
}

std::vector<IonFollow> offered(const IonSample& sample, const std::optional<IonStep>& step)
{
    std::vector<IonFollow> out;
    for (const auto& [f, label] : ionFollows(sample, step)) {
        EXPECT_EQ(label, ionFollowTitle(f));
        out.push_back(f);
    }
    return out;
}

}  // namespace

TEST(IonRules, EveryRunOnEverySampleShowsAndLogsItsResult)
{
    for (const Cell& c : kCells) {
        const IonSample& sample = sampleOf(c.sample);
        const IonRun run = runOf(sample, c.run);
        SCOPED_TRACE(std::string(c.sample) + " " + run.step.title.toStdString());
        const bool isFollow = std::holds_alternative<IonFollow>(c.run);
        EXPECT_EQ(run.step.reagent,
                  isFollow ? parentOf(std::get<IonFollow>(c.run)) : std::get<IonReagent>(c.run));
        EXPECT_EQ(run.step.follow, isFollow ? std::optional(std::get<IonFollow>(c.run)) : std::nullopt);
        EXPECT_EQ(run.step.liquid, c.liquid);
        EXPECT_EQ(run.step.precipitate, optColour(c.precipitate));
        EXPECT_EQ(run.step.gas, opt(c.gas));
        EXPECT_EQ(run.step.litmus, c.litmus);
        EXPECT_EQ(run.step.equation, opt(c.equation));
        EXPECT_FALSE(run.step.text.isEmpty());
        EXPECT_EQ(run.obs.title, run.step.title);
        EXPECT_EQ(run.obs.text, u(c.row));
        EXPECT_EQ(run.obs.equation, c.rowEquation ? opt(c.rowEquation) : run.step.equation);
        EXPECT_EQ(run.obs.dot, optColour(c.dot));
        const bool flame = !isFollow && std::get<IonReagent>(c.run) == IonReagent::flame;
        EXPECT_EQ(run.step.flameColor.has_value(), flame);
        if (flame)
            EXPECT_EQ(*run.step.flameColor, c.dot ? c.dot : kIonBurnerFlame);
    }
}

// The follow-up chips are those of the reagent the current step belongs to: every follow-up the
// table above runs is offered after its reagent and after each of its sibling follow-ups, and
// nothing else is; a flame test or a reagent without a precipitate offers none.
TEST(IonRules, FollowUpsAreOfferedForTheReagentThatLeftAPrecipitate)
{
    EXPECT_TRUE(ionFollows(ionSamples().front(), std::nullopt).empty());
    for (const IonSample& sample : ionSamples()) {
        for (IonReagent reagent : {F, N, B, A}) {
            std::vector<IonFollow> expected;
            for (const Cell& c : kCells)
                if (const auto* f = std::get_if<IonFollow>(&c.run);
                    f && u(c.sample) == sample.formula && parentOf(*f) == reagent)
                    expected.push_back(*f);
            SCOPED_TRACE(sample.formula.toStdString() + " " + ionReagentTitle(reagent).toStdString());
            const IonRun run = ionRunReagent(sample, reagent);
            EXPECT_EQ(offered(sample, run.step), expected);
            for (IonFollow f : expected)
                EXPECT_EQ(offered(sample, ionRunFollow(sample, f).step), expected);
        }
    }
}

TEST(IonRules, StepTextsNameTheColourAndAddOnlyTheirOwnHints)
{
    const QString hint = u(" Цагаан тунадсыг ялгахын тулд илүүдэл NaOH, дараа нь илүүдэл NH₃ нэмж үз.");
    const QString note = u(" Тунадас агаарын хүчилтөрөгчөөр исэлдэж улаан бор Fe(OH)₃ болно.");
    const struct {
        const char* sample;
        const char* text;
    } naoh[] = {
        {"CuSO₄", "ЦАЙВАР ХӨХ өнгийн тунадас буулаа."},
        {"FeSO₄", "НОГООН өнгийн тунадас буулаа."},
        {"FeCl₃", "УЛААН БОР өнгийн тунадас буулаа."},
        {"Al₂(SO₄)₃", "ЦАГААН өнгийн тунадас буулаа."},
        {"ZnBr₂", "ЦАГААН өнгийн тунадас буулаа."},
    };
    for (const auto& c : naoh) {
        SCOPED_TRACE(c.sample);
        const QString text = ionRunReagent(sampleOf(c.sample), N).step.text;
        const bool white = u(c.text).startsWith(u("ЦАГААН"));
        const bool ferrous = u(c.sample) == u("FeSO₄");
        EXPECT_EQ(text, u(c.text) + (ferrous ? note : QString()) + (white ? hint : QString()));
    }
    // Only Fe²⁺ carries a note; the hint follows the colour word, not the cation.
    for (const IonCation& cat : ionCationTable())
        EXPECT_EQ(cat.note.has_value(), cat.symbol == u("Fe²⁺")) << cat.symbol.toStdString();

    EXPECT_EQ(ionRunReagent(sampleOf("KI"), F).step.text,
              u("Дөл НИЛ ЯГААН өнгөтэй боллоо. Халахад металлын ионы электрон өдөөгдөж, буцахдаа "
                "өөрийн долгионы урттай гэрэл цацруулж байна."));
    EXPECT_EQ(ionRunReagent(sampleOf("ZnBr₂"), A).step.text,
              u("ЦАЙВАР ШАР өнгийн тунадас буулаа. Гурван галогенидын тунадас өнгөөрөө ойролцоо тул "
                "аммиакийн уусмалд уусах чанараар нь эцэслэн ялга."));
}

TEST(IonRules, FlamesComeFromTheElementSymbolOfTheFormula)
{
    // Iron (II) and iron (III) share the kit's one iron entry; formulas that begin with no flame
    // element burn with the burner's own flame and name no colour.
    const IonStep ferrous = ionRunReagent(sampleOf("FeSO₄"), F).step;
    const IonStep ferric = ionRunReagent(sampleOf("FeCl₃"), F).step;
    EXPECT_EQ(ferrous.flameName, u("алтлаг оч"));
    EXPECT_EQ(ferrous.flameColor, ferric.flameColor);
    for (const char* formula : {"NH₄Cl", "Al₂(SO₄)₃", "ZnBr₂"}) {
        const IonStep step = ionRunReagent(sampleOf(formula), F).step;
        EXPECT_EQ(step.flameColor, kIonBurnerFlame) << formula;
        EXPECT_EQ(step.flameName, std::nullopt) << formula;
        EXPECT_TRUE(step.text.startsWith(u("Нихром утсан дээрх дээж"))) << formula;
    }
}

TEST(IonRules, ExcessTestsEachStartFromTheHydroxide)
{
    // Running excess ammonia after excess NaOH dissolved the zinc hydroxide still reports on
    // the hydroxide, and the ammonia result does not depend on what ran before.
    const IonSample& zinc = sampleOf("ZnBr₂");
    IonLab lab([] { return std::make_unique<platform::app::SeededRandom>(1); });
    int zincAt = -1;
    for (int i = 0; i < 10; ++i)
        if (lab.bag()[size_t(i)].formula == zinc.formula)
            zincAt = i;
    lab.select(zincAt);
    ASSERT_EQ(lab.current().formula, zinc.formula);
    lab.runReagent(N);
    lab.runFollow(xNH3);
    const IonStep direct = *lab.step();
    lab.runFollow(xNaOH);
    EXPECT_EQ(lab.step()->precipitate, std::nullopt);
    lab.runFollow(xNH3);
    EXPECT_EQ(*lab.step(), direct);
    EXPECT_EQ(lab.step()->text, u("Тунадас илүүдэл аммиакт УУСЧ өнгөгүй комплекс болов. Ийм шинж нь "
                                  "цайрын гидроксидын онцлог."));
}

TEST(IonRules, SharedRoutines)
{
    EXPECT_EQ(ionDeepAmmine(), kDeepBlue);
    const struct {
        const char* code;
        const char* label;
    } gases[] = {{"NH3", "NH₃ хий"}, {"CO2", "CO₂ хий"}, {"SO2", "SO₂ хий"}, {"H2", "хий"}, {"", "хий"}};
    for (const auto& g : gases)
        EXPECT_EQ(ionGasLabel(u(g.code)), u(g.label)) << g.code;
    EXPECT_EQ(ionNaohComplexEq(*ionCation(u("Pb²⁺"))), u("Pb(OH)₂ + 2OH⁻ → [Pb(OH)₄]²⁻"));
    EXPECT_EQ(ionOhEquation(*ionCation(u("Mg²⁺"))), u("Mg²⁺ + 2OH⁻ → Mg(OH)₂↓"));
    EXPECT_EQ(ionOhEquation(*ionCation(u("Na⁺"))), QString());
    // Every sample's ions have their rule records, and every ion of the panel has one.
    for (const IonSample& s : ionSamples()) {
        EXPECT_NE(ionCation(s.cation), nullptr) << s.formula.toStdString();
        EXPECT_NE(ionAnion(s.anion), nullptr) << s.formula.toStdString();
    }
    EXPECT_EQ(ionCationChoices().size(), ionCationTable().size());
    EXPECT_EQ(ionAnionChoices().size(), ionAnionTable().size());
    for (const QString& c : ionCationChoices())
        EXPECT_NE(ionCation(c), nullptr) << c.toStdString();
    for (const QString& a : ionAnionChoices())
        EXPECT_NE(ionAnion(a), nullptr) << a.toStdString();
}

// --- The lab's state -----------------------------------------------------------------------

namespace {

IonLab seededLab(std::uint64_t seed = 7)
{
    return IonLab([seed]() mutable { return std::make_unique<platform::app::SeededRandom>(seed++); });
}

void identifyCurrent(IonLab& lab)
{
    lab.setIdentifying(true);
    lab.pickCation(lab.current().cation);
    lab.pickAnion(lab.current().anion);
    lab.confirm();
}

}  // namespace

TEST(IonLabState, EachDealHoldsTheTenSamplesInANewOrder)
{
    std::set<QStringList> orders;
    IonLab lab = seededLab();
    for (int deal = 0; deal < 20; ++deal) {
        QStringList order;
        for (const IonSample& s : lab.bag())
            order << s.formula;
        QStringList sorted = order;
        sorted.sort();
        QStringList all;
        for (const IonSample& s : ionSamples())
            all << s.formula;
        all.sort();
        EXPECT_EQ(sorted, all);
        orders.insert(order);
        lab.shuffle();
    }
    EXPECT_GT(orders.size(), 15u);
}

TEST(IonLabState, ARerunMovesItsRowToTheEndOfTheLog)
{
    IonLab lab = seededLab();
    lab.runReagent(F);
    lab.runReagent(N);
    lab.runReagent(B);
    lab.runReagent(N);
    QStringList titles;
    for (const IonObs& row : lab.currentLog())
        titles << row.title;
    EXPECT_EQ(titles, (QStringList{u("Дөлний өнгө"), u("BaCl₂ нэмэх"), u("NaOH нэмэх")}));
    // Logs are kept per sample: another sample starts empty, and the first keeps its rows.
    EXPECT_TRUE(lab.select(1));
    EXPECT_TRUE(lab.currentLog().empty());
    EXPECT_EQ(lab.step(), std::nullopt);
    EXPECT_TRUE(lab.select(0));
    EXPECT_EQ(lab.currentLog().size(), 3u);
}

TEST(IonLabState, ConfirmCountsOnlyAWrongPair)
{
    IonLab lab = seededLab();
    const IonSample sample = lab.current();
    lab.setIdentifying(true);
    lab.pickCation(sample.cation);
    lab.confirm();
    EXPECT_EQ(lab.feedback(), u("Катион ба анионоо хоёуланг нь сонгоно уу."));
    EXPECT_EQ(lab.mistakes(), 0);

    const QString wrongCation = sample.cation == u("Pb²⁺") ? u("Mg²⁺") : u("Pb²⁺");
    lab.pickCation(wrongCation);
    lab.pickAnion(sample.anion);
    lab.confirm();
    EXPECT_EQ(lab.mistakes(), 1);
    EXPECT_FALSE(lab.feedbackOk());
    EXPECT_EQ(lab.pickedCation(), wrongCation);
    EXPECT_EQ(lab.pickedAnion(), sample.anion);
    EXPECT_TRUE(lab.identifying());

    lab.pickCation(sample.cation);
    lab.confirm();
    EXPECT_TRUE(lab.feedbackOk());
    EXPECT_EQ(lab.feedback(), u("Зөв! Дээж A нь ") + sample.formula + u(" — ") + sample.name + u("."));
    EXPECT_TRUE(lab.currentSolved());
    EXPECT_FALSE(lab.identifying());
    // The panel may open again on an identified sample, but confirming there does nothing.
    lab.setIdentifying(true);
    lab.pickCation(wrongCation);
    lab.confirm();
    EXPECT_EQ(lab.mistakes(), 1);
    EXPECT_EQ(lab.feedback(), std::nullopt);
}

TEST(IonLabState, SelectingKeepsOrClearsTheSelectedSamplesWork)
{
    IonLab lab = seededLab();
    lab.runReagent(N);
    lab.setIdentifying(true);
    lab.pickAnion(u("Cl⁻"));
    lab.confirm();
    EXPECT_FALSE(lab.select(0));
    EXPECT_TRUE(lab.step().has_value());
    EXPECT_EQ(lab.pickedAnion(), u("Cl⁻"));
    EXPECT_TRUE(lab.feedback().has_value());
    EXPECT_FALSE(lab.select(10));
    EXPECT_FALSE(lab.select(-1));
    EXPECT_TRUE(lab.select(3));
    EXPECT_EQ(lab.step(), std::nullopt);
    EXPECT_EQ(lab.pickedAnion(), std::nullopt);
    EXPECT_EQ(lab.feedback(), std::nullopt);
    EXPECT_FALSE(lab.identifying());
    EXPECT_EQ(lab.currentLabel(), u("Дээж D"));
}

TEST(IonLabState, TheTenthIdentificationFinishesTheSetUntilANewDeal)
{
    IonLab lab = seededLab();
    lab.runReagent(F);
    for (int i = 0; i < 10; ++i) {
        lab.select(i);
        EXPECT_FALSE(lab.allDone());
        identifyCurrent(lab);
    }
    EXPECT_TRUE(lab.allDone());
    EXPECT_EQ(lab.solvedCount(), 10);
    const auto step = lab.step();
    EXPECT_FALSE(lab.runReagent(N));
    EXPECT_FALSE(lab.runFollow(xNaOH));
    EXPECT_EQ(lab.step(), step);

    lab.shuffle();
    EXPECT_FALSE(lab.allDone());
    EXPECT_EQ(lab.solvedCount(), 0);
    EXPECT_EQ(lab.mistakes(), 0);
    EXPECT_EQ(lab.index(), 0);
    EXPECT_TRUE(lab.logOf(0).empty());
    EXPECT_TRUE(lab.runReagent(N));
}

TEST(IonLabState, ANewDealClearsMistakesPicksAndThePanel)
{
    IonLab lab = seededLab();
    lab.setIdentifying(true);
    lab.pickCation(u("Pb²⁺"));
    lab.pickAnion(u("NO₃⁻"));  // no sample holds nitrate, so the pair is wrong
    lab.confirm();
    lab.runReagent(B);
    ASSERT_EQ(lab.mistakes(), 1);
    lab.shuffle();
    EXPECT_EQ(lab.mistakes(), 0);
    EXPECT_FALSE(lab.identifying());
    EXPECT_EQ(lab.pickedCation(), std::nullopt);
    EXPECT_EQ(lab.pickedAnion(), std::nullopt);
    EXPECT_EQ(lab.step(), std::nullopt);
    EXPECT_TRUE(lab.currentLog().empty());
}
