// The lab's bottles, the table of pairs that settle and the solubility rules. The precipitates'
// colours and colour names are the chemistry kit's; only the texts live here.
#include "app/features/simulators/sims/precip_lab/model/precip_lab.h"

#include "app/features/simulators/sims/chemistry/model/chem_solubility.h"

#include <array>

namespace zirvel::pl {

namespace {

PlReagent reagent(const char* ion, const char* name, const char* formula, const char* fullName)
{
    return {QString::fromUtf8(ion), QString::fromUtf8(name), QString::fromUtf8(formula),
            QString::fromUtf8(fullName)};
}

PlMix row(const char* formula, const char* molecular, const char* ionic, const char* note,
                 PlKind kind = PlKind::salt, bool gas = false)
{
    return PlMix{QString::fromUtf8(formula), QString::fromUtf8(molecular),
                     QString::fromUtf8(ionic),   QString::fromUtf8(note),
                     gas,                        kind};
}

using Row = std::array<std::optional<PlMix>, 7>;

// The bottles' ions as the chemistry kit's solubility table names them, in bottle order.
constexpr std::array<const char16_t*, 8> kCationKeys = {u"Ag", u"Pb", u"Ba", u"Ca", u"Cu", u"Fe2", u"Fe3", u"Na"};
constexpr std::array<const char16_t*, 7> kAnionKeys = {u"Cl", u"I", u"SO4", u"CO3", u"OH", u"S", u"NO3"};

// A salt the table marks insoluble, or the solid of a redox pair (copper(II) oxidises iodide to
// copper(I) iodide, though the table's copper iodide would dissolve).
bool settles(int cat, int an)
{
    const QStringView c = kCationKeys[size_t(cat)], a = kAnionKeys[size_t(an)];
    return chemPrecipitates(c, a) || chemRedoxPrecipitate(c, a);
}

const std::vector<Row>& pairs()
{
    // Built once and kept for the life of the program.
    static const std::vector<Row> table = [] {
        const PlKind hydroxide = PlKind::hydroxide;
        std::vector<Row> t(8, Row{});
        // Ag⁺
        t[0][0] = row("AgCl", "AgNO₃ + NaCl → AgCl↓ + NaNO₃", "Ag⁺ + Cl⁻ → AgCl↓",
                      "Цагаан тунадас. Cl⁻ ионыг мөнгөний нитратаар ингэж таньдаг — гэрэлд удвал "
                      "бараавтар болно.");
        t[0][1] = row("AgI", "AgNO₃ + NaI → AgI↓ + NaNO₃", "Ag⁺ + I⁻ → AgI↓",
                      "Шар тунадас. I⁻ ионыг мөнгөний нитратаар ингэж таньдаг; AgI-г бороо "
                      "оруулахын тулд үүлэнд цацдаг.");
        t[0][2] = row("Ag₂SO₄", "2AgNO₃ + Na₂SO₄ → Ag₂SO₄↓ + 2NaNO₃", "2Ag⁺ + SO₄²⁻ → Ag₂SO₄↓",
                      "Цагаан тунадас. Мөнгөний сульфат бага зэрэг уусдаг тул зөвхөн өтгөн "
                      "уусмалаас тунана.");
        t[0][3] = row("Ag₂CO₃", "2AgNO₃ + Na₂CO₃ → Ag₂CO₃↓ + 2NaNO₃", "2Ag⁺ + CO₃²⁻ → Ag₂CO₃↓",
                      "Цайвар шар тунадас. Гэрэлд эсвэл халаахад задарч бараавтар болно.");
        t[0][4] = row("AgOH", "AgNO₃ + NaOH → AgOH↓ + NaNO₃", "Ag⁺ + OH⁻ → AgOH↓",
                      "Бор тунадас. Мөнгөний гидроксид тогтворгүй тул тэр даруй бор Ag₂O болж "
                      "задардаг.",
                      hydroxide);
        t[0][5] = row("Ag₂S", "2AgNO₃ + Na₂S → Ag₂S↓ + 2NaNO₃", "2Ag⁺ + S²⁻ → Ag₂S↓",
                      "Хар тунадас. Мөнгөн эдлэл агаар дахь хүхэрт устөрөгчөөс харлах нь энэ "
                      "Ag₂S юм.");
        // Pb²⁺
        t[1][0] = row("PbCl₂", "Pb(NO₃)₂ + 2NaCl → PbCl₂↓ + 2NaNO₃", "Pb²⁺ + 2Cl⁻ → PbCl₂↓",
                      "Цагаан тунадас. Халуун усанд уусаж, хөргөхөд зүү хэлбэртэй талст болж "
                      "дахин тунадаг.");
        t[1][1] = row("PbI₂", "Pb(NO₃)₂ + 2NaI → PbI₂↓ + 2NaNO₃", "Pb²⁺ + 2I⁻ → PbI₂↓",
                      "Тод шар тунадас. Халаагаад аажим хөргөвөл алтлаг ялтас болж тунадаг тул "
                      "«алтан бороо» гэдэг.");
        t[1][2] = row("PbSO₄", "Pb(NO₃)₂ + Na₂SO₄ → PbSO₄↓ + 2NaNO₃", "Pb²⁺ + SO₄²⁻ → PbSO₄↓",
                      "Цагаан тунадас. Хар тугалгат аккумляторын ялтсан дээр суудаг давс нь энэ "
                      "PbSO₄.");
        t[1][3] = row("PbCO₃", "Pb(NO₃)₂ + Na₂CO₃ → PbCO₃↓ + 2NaNO₃", "Pb²⁺ + CO₃²⁻ → PbCO₃↓",
                      "Цагаан тунадас. Эрт үед цагаан будаг болгон хэрэглэдэг байсан ч хортой "
                      "тул одоо хэрэглэхээ больсон.");
        t[1][4] = row("Pb(OH)₂", "Pb(NO₃)₂ + 2NaOH → Pb(OH)₂↓ + 2NaNO₃", "Pb²⁺ + 2OH⁻ → Pb(OH)₂↓",
                      "Цагаан тунадас. Илүүдэл NaOH-д эргэн уусдаг тул шүлтийг бага багаар "
                      "нэмнэ.",
                      hydroxide);
        t[1][5] = row("PbS", "Pb(NO₃)₂ + Na₂S → PbS↓ + 2NaNO₃", "Pb²⁺ + S²⁻ → PbS↓",
                      "Хар тунадас. Хар тугалганы гол хүдэр галенит бол байгалийн PbS юм.");
        // Ba²⁺
        t[2][2] = row("BaSO₄", "Ba(NO₃)₂ + Na₂SO₄ → BaSO₄↓ + 2NaNO₃", "Ba²⁺ + SO₄²⁻ → BaSO₄↓",
                      "Цагаан тунадас. SO₄²⁻ ионыг барийн давсаар ингэж таньдаг; рентгенээр "
                      "ходоод харахын өмнө BaSO₄ уулгадаг.");
        t[2][3] = row("BaCO₃", "Ba(NO₃)₂ + Na₂CO₃ → BaCO₃↓ + 2NaNO₃", "Ba²⁺ + CO₃²⁻ → BaCO₃↓",
                      "Цагаан тунадас. Хүчилд CO₂ хий исгэрүүлэн уусдаг тул BaSO₄-ээс ялгаж "
                      "болно.");
        // Ca²⁺
        t[3][2] = row("CaSO₄", "Ca(NO₃)₂ + Na₂SO₄ → CaSO₄↓ + 2NaNO₃", "Ca²⁺ + SO₄²⁻ → CaSO₄↓",
                      "Цагаан тунадас. Гипс бол кальцийн сульфат; бага зэрэг уусдаг тул аажим "
                      "тунана.");
        t[3][3] = row("CaCO₃", "Ca(NO₃)₂ + Na₂CO₃ → CaCO₃↓ + 2NaNO₃", "Ca²⁺ + CO₃²⁻ → CaCO₃↓",
                      "Цагаан тунадас. Шохойн чулуу, гантиг, данхны хаг бүгд CaCO₃ юм.");
        t[3][4] = row("Ca(OH)₂", "Ca(NO₃)₂ + 2NaOH → Ca(OH)₂↓ + 2NaNO₃", "Ca²⁺ + 2OH⁻ → Ca(OH)₂↓",
                      "Кальцийн гидроксид маш бага уусна — шохойн ус сүүн цагаан болж "
                      "булингартана.",
                      hydroxide);
        // Cu²⁺
        t[4][1] = row("CuI", "2Cu(NO₃)₂ + 4NaI → 2CuI↓ + I₂ + 4NaNO₃", "2Cu²⁺ + 4I⁻ → 2CuI↓ + I₂",
                      "Солилцох урвал биш: Cu²⁺ иодидыг исэлдүүлнэ. Цагаан CuI тунаж, ялгарсан "
                      "иод уусмалыг бор болгодог тул тунадас бор харагдана.");
        t[4][3] = row("CuCO₃", "Cu(NO₃)₂ + Na₂CO₃ → CuCO₃↓ + 2NaNO₃", "Cu²⁺ + CO₃²⁻ → CuCO₃↓",
                      "Хөх ногоон тунадас. Зэс дээвэр, хөшөөний ногоон өнгөр нь зэсийн "
                      "карбонатын нэгдэл.");
        t[4][4] = row("Cu(OH)₂", "Cu(NO₃)₂ + 2NaOH → Cu(OH)₂↓ + 2NaNO₃", "Cu²⁺ + 2OH⁻ → Cu(OH)₂↓",
                      "Цайвар хөх, вазелин шиг тунадас. Халаахад хар CuO болж задардаг.",
                      hydroxide);
        t[4][5] = row("CuS", "Cu(NO₃)₂ + Na₂S → CuS↓ + 2NaNO₃", "Cu²⁺ + S²⁻ → CuS↓",
                      "Хар тунадас. Уусмал дахь Cu²⁺ ионыг сульфидоор ингэж илрүүлдэг.");
        // Fe²⁺
        t[5][3] = row("FeCO₃", "Fe(NO₃)₂ + Na₂CO₃ → FeCO₃↓ + 2NaNO₃", "Fe²⁺ + CO₃²⁻ → FeCO₃↓",
                      "Бүдэг цагаан тунадас. Агаарт аажмаар исэлдэж бор өнгөтэй болно.");
        t[5][4] = row("Fe(OH)₂", "Fe(NO₃)₂ + 2NaOH → Fe(OH)₂↓ + 2NaNO₃", "Fe²⁺ + 2OH⁻ → Fe(OH)₂↓",
                      "Ногоон тунадас. Fe²⁺ ионыг шүлтээр ингэж таньдаг; агаарт удвал улаан бор "
                      "болж исэлдэнэ.",
                      hydroxide);
        t[5][5] = row("FeS", "Fe(NO₃)₂ + Na₂S → FeS↓ + 2NaNO₃", "Fe²⁺ + S²⁻ → FeS↓",
                      "Хар тунадас. Хүчил нэмбэл өмхий үнэртэй H₂S хий ялгардаг.");
        // Fe³⁺
        t[6][3] = row("Fe(OH)₃",
                      "2Fe(NO₃)₃ + 3Na₂CO₃ + 3H₂O → 2Fe(OH)₃↓ + 3CO₂↑ + 6NaNO₃",
                      "2Fe³⁺ + 3CO₃²⁻ + 3H₂O → 2Fe(OH)₃↓ + 3CO₂↑",
                      "Fe³⁺ карбонаттай бүрэн гидролизд орно: төмрийн карбонат биш, улаан бор "
                      "Fe(OH)₃ тунаж CO₂ хий бөмбөлөглөнө.",
                      hydroxide, true);
        t[6][4] = row("Fe(OH)₃", "Fe(NO₃)₃ + 3NaOH → Fe(OH)₃↓ + 3NaNO₃", "Fe³⁺ + 3OH⁻ → Fe(OH)₃↓",
                      "Улаан бор тунадас. Fe³⁺ ионыг шүлтээр ингэж таньдаг; зэв ч мөн ийм "
                      "өнгөтэй.",
                      hydroxide);
        t[6][5] = row("FeS", "2Fe(NO₃)₃ + 3Na₂S → 2FeS↓ + S↓ + 6NaNO₃", "2Fe³⁺ + 3S²⁻ → 2FeS↓ + S↓",
                      "Хар тунадас — төмрийн(II) сульфид ба хүхэр: Fe³⁺ нь S²⁻-ийг исэлдүүлдэг.",
                      PlKind::mixture);
        return t;
    }();
    return table;
}

}  // namespace

const std::vector<PlReagent>& plCations()
{
    static const std::vector<PlReagent> list = {
        reagent("Ag⁺", "Мөнгө", "AgNO₃", "мөнгөний нитрат"),
        reagent("Pb²⁺", "Хар тугалга", "Pb(NO₃)₂", "хар тугалганы нитрат"),
        reagent("Ba²⁺", "Бари", "Ba(NO₃)₂", "барийн нитрат"),
        reagent("Ca²⁺", "Кальци", "Ca(NO₃)₂", "кальцийн нитрат"),
        reagent("Cu²⁺", "Зэс", "Cu(NO₃)₂", "зэсийн(II) нитрат"),
        reagent("Fe²⁺", "Төмөр(II)", "Fe(NO₃)₂", "төмрийн(II) нитрат"),
        reagent("Fe³⁺", "Төмөр(III)", "Fe(NO₃)₃", "төмрийн(III) нитрат"),
        reagent("Na⁺", "Натри", "NaNO₃", "натрийн нитрат"),
    };
    return list;
}

const std::vector<PlReagent>& plAnions()
{
    static const std::vector<PlReagent> list = {
        reagent("Cl⁻", "Хлорид", "NaCl", "натрийн хлорид"),
        reagent("I⁻", "Иодид", "NaI", "натрийн иодид"),
        reagent("SO₄²⁻", "Сульфат", "Na₂SO₄", "натрийн сульфат"),
        reagent("CO₃²⁻", "Карбонат", "Na₂CO₃", "натрийн карбонат"),
        reagent("OH⁻", "Гидроксид", "NaOH", "натрийн гидроксид"),
        reagent("S²⁻", "Сульфид", "Na₂S", "натрийн сульфид"),
        reagent("NO₃⁻", "Нитрат", "KNO₃", "калийн нитрат"),
    };
    return list;
}

QString plCationKey(int cat)
{
    return cat >= 0 && cat < int(kCationKeys.size()) ? QString::fromUtf16(kCationKeys[size_t(cat)]) : QString();
}

QString plAnionKey(int an)
{
    return an >= 0 && an < int(kAnionKeys.size()) ? QString::fromUtf16(kAnionKeys[size_t(an)]) : QString();
}

const PlMix* plPair(int cat, int an)
{
    const auto& table = pairs();
    if (cat < 0 || cat >= int(table.size()) || an < 0 || an >= 7)
        return nullptr;
    // Whether a pair settles is the solubility table's; the rows hold what the lab says of it.
    if (!settles(cat, an))
        return nullptr;
    const auto& entry = table[size_t(cat)][size_t(an)];
    return entry ? &*entry : nullptr;
}

const QStringList& plRules()
{
    static const QStringList rules = {
        QStringLiteral("Хлоридууд уусна. Үл хамаарах нь: AgCl↓, PbCl₂↓."),
        QStringLiteral("Иодидууд уусна. Үл хамаарах нь: AgI↓, PbI₂↓, CuI↓."),
        QStringLiteral("Сульфатууд уусна. Ba²⁺, Pb²⁺, Ca²⁺, Ag⁺-ынх уусахгүй."),
        QStringLiteral("Карбонатууд УУСАХГҮЙ — зөвхөн Na⁺, K⁺, NH₄⁺-ынх уусна."),
        QStringLiteral("Гидроксидууд уусахгүй — NaOH, KOH, Ba(OH)₂ л уусна."),
        QStringLiteral("Сульфидууд уусахгүй — шүлтийн ба шүлтлэг газрын металлынх уусна."),
        QStringLiteral("Нитратын БҮХ давс уусна — тунадас хэзээ ч өгөхгүй."),
    };
    return rules;
}

QString plNoReason(int cat, int an)
{
    if (plPair(cat, an))
        return {};
    if (cat == 6 && an == 1)
        return QStringLiteral("Солилцох урвал биш: 2Fe³⁺ + 2I⁻ → 2Fe²⁺ + I₂. Тунадас үүсэхгүй ч "
                              "ялгарсан иод уусмалыг бор болгоно.");
    if (an == 6)
        return QStringLiteral("Нитратын бүх давс уусдаг — тунадас хэзээ ч үүсэхгүй.");
    if (cat == 7)
        return QStringLiteral("Натри, кали, аммонийн бүх давс уусдаг — Na⁺ тунадас өгөхгүй.");
    switch (an) {
    case 0:
        return QStringLiteral("Хлоридууд усанд уусна — зөвхөн AgCl, PbCl₂ л тунадаг.");
    case 1:
        return QStringLiteral("Иодидууд усанд уусна — зөвхөн AgI, PbI₂, CuI л тунадаг.");
    case 2:
        return QStringLiteral("Сульфатууд уусна — зөвхөн BaSO₄, PbSO₄, CaSO₄, Ag₂SO₄ тунадаг.");
    case 4:
        return QStringLiteral("Ba(OH)₂ бол уусдаг шүлт — тунадас үүсэхгүй.");
    default:
        return QStringLiteral("Шүлтлэг газрын металлын сульфид усанд уусна — тунадас үүсэхгүй.");
    }
}

}  // namespace zirvel::pl
