#include "app/features/simulators/sims/balance_practice/model/bp_tasks.h"

#include "app/features/simulators/sims/balance_practice/model/bp_text.h"

namespace zirvel {

namespace {

BpTask task(const char* id, const char16_t* title, const char16_t* group, QStringList reactants,
            QStringList products)
{
    return {QString::fromLatin1(id), QString::fromUtf16(title), QString::fromUtf16(group),
            std::move(reactants), std::move(products), std::nullopt};
}

const char16_t* const kBetween = u"молекул хоорондын";
const char16_t* const kWithin = u"молекул доторх";
const char16_t* const kSelf = u"өөрөө исэлдэн ангижрах";

BpTask redox(const char* id, const char16_t* title, const char16_t* level, QStringList reactants,
             QStringList products, const char16_t* oxidised, const char16_t* reduced,
             int electrons, const char16_t* kind)
{
    BpTask t = task(id, title, level, std::move(reactants), std::move(products));
    t.note = BpNote{QString::fromUtf16(oxidised), QString::fromUtf16(reduced), electrons,
                    QString::fromUtf16(kind)};
    return t;
}

}  // namespace

const QStringList kBpGroups = {QStringLiteral("Нэгдэх"), QStringLiteral("Шатах"),
                               QStringLiteral("Халах"), QStringLiteral("Солилцох"),
                               QStringLiteral("Задрах")};
const QStringList kBpRedoxLevels = {QStringLiteral("Хялбар"), QStringLiteral("Дунд"),
                                    QStringLiteral("Ахисан")};

const std::vector<BpTask> kBpTasks = {
    task("h2o", u"Ус үүсэх", u"Нэгдэх", {"H2", "O2"}, {"H2O"}),
    task("mgo", u"Магни исэлдэх", u"Нэгдэх", {"Mg", "O2"}, {"MgO"}),
    task("al2o3", u"Хөнгөн цагаан исэлдэх", u"Нэгдэх", {"Al", "O2"}, {"Al2O3"}),
    task("na2o", u"Натри исэлдэх", u"Нэгдэх", {"Na", "O2"}, {"Na2O"}),
    task("fe2o3", u"Төмөр зэврэх", u"Нэгдэх", {"Fe", "O2"}, {"Fe2O3"}),
    task("nh3", u"Аммиак үүсэх", u"Нэгдэх", {"N2", "H2"}, {"NH3"}),
    task("hcl", u"Устөрөгчийн хлорид үүсэх", u"Нэгдэх", {"H2", "Cl2"}, {"HCl"}),
    task("nacl", u"Хоолны давс үүсэх", u"Нэгдэх", {"Na", "Cl2"}, {"NaCl"}),
    task("kbr", u"Калийн бромид үүсэх", u"Нэгдэх", {"K", "Br2"}, {"KBr"}),
    task("fes", u"Төмрийн сульфид үүсэх", u"Нэгдэх", {"Fe", "S"}, {"FeS"}),
    task("cao_h2o", u"Шохой унтраах", u"Нэгдэх", {"CaO", "H2O"}, {"Ca(OH)2"}),
    task("propan", u"Пропан шатах", u"Шатах", {"C3H8", "O2"}, {"CO2", "H2O"}),
    task("metan", u"Метан шатах", u"Шатах", {"CH4", "O2"}, {"CO2", "H2O"}),
    task("etan", u"Этан шатах", u"Шатах", {"C2H6", "O2"}, {"CO2", "H2O"}),
    task("nuurs", u"Нүүрстөрөгч шатах", u"Шатах", {"C", "O2"}, {"CO2"}),
    task("huher", u"Хүхэр шатах", u"Шатах", {"S", "O2"}, {"SO2"}),
    task("fosfor", u"Фосфор шатах", u"Шатах", {"P", "O2"}, {"P2O5"}),
    task("etanol", u"Спирт шатах", u"Шатах", {"C2H5OH", "O2"}, {"CO2", "H2O"}),
    task("zn_hcl", u"Цайр давсны хүчилд", u"Халах", {"Zn", "HCl"}, {"ZnCl2", "H2"}),
    task("al_hcl", u"Хөнгөн цагаан хүчилд", u"Халах", {"Al", "HCl"}, {"AlCl3", "H2"}),
    task("na_h2o", u"Натри устай", u"Халах", {"Na", "H2O"}, {"NaOH", "H2"}),
    task("ca_h2o", u"Кальци устай", u"Халах", {"Ca", "H2O"}, {"Ca(OH)2", "H2"}),
    task("fe_cuso4", u"Хадаас зэсээр бүрхэгдэх", u"Халах", {"Fe", "CuSO4"}, {"FeSO4", "Cu"}),
    task("termit", u"Термит урвал", u"Халах", {"Al", "Fe2O3"}, {"Al2O3", "Fe"}),
    task("cuo_h2", u"Зэсийн оксидыг ангижруулах", u"Халах", {"CuO", "H2"}, {"Cu", "H2O"}),
    task("caco3_syn", u"Шохойн ус булингартах", u"Солилцох", {"Ca(OH)2", "CO2"},
         {"CaCO3", "H2O"}),
    task("saarmag", u"Саармагжих урвал", u"Солилцох", {"NaOH", "H2SO4"}, {"Na2SO4", "H2O"}),
    task("ca_oh_hcl", u"Шохойн ус хүчилтэй", u"Солилцох", {"Ca(OH)2", "HCl"}, {"CaCl2", "H2O"}),
    task("caco3_hcl", u"Шохойн чулуу хүчилд", u"Солилцох", {"CaCO3", "HCl"},
         {"CaCl2", "CO2", "H2O"}),
    task("na2co3_hcl", u"Сода дээр хүчил", u"Солилцох", {"Na2CO3", "HCl"},
         {"NaCl", "CO2", "H2O"}),
    task("cuso4_naoh", u"Цэнхэр тунадас үүсэх", u"Солилцох", {"CuSO4", "NaOH"},
         {"Cu(OH)2", "Na2SO4"}),
    task("bacl2", u"Цагаан тунадас BaSO₄", u"Солилцох", {"BaCl2", "Na2SO4"}, {"BaSO4", "NaCl"}),
    task("agno3", u"Мөнгөний хлорид тунах", u"Солилцох", {"AgNO3", "NaCl"}, {"AgCl", "NaNO3"}),
    task("caco3_dec", u"Шохойн чулуу задрах", u"Задрах", {"CaCO3"}, {"CaO", "CO2"}),
    task("h2o_dec", u"Усыг цахилгаанаар задлах", u"Задрах", {"H2O"}, {"H2", "O2"}),
    task("nahco3_dec", u"Хүнсний сода задрах", u"Задрах", {"NaHCO3"}, {"Na2CO3", "H2O", "CO2"}),
    task("cu_oh2_dec", u"Зэсийн гидроксид задрах", u"Задрах", {"Cu(OH)2"}, {"CuO", "H2O"}),
    task("kclo3_dec", u"Калийн хлорат задрах", u"Задрах", {"KClO3"}, {"KCl", "O2"}),
    task("h2o2_dec", u"Устөрөгчийн хэт исэл задрах", u"Задрах", {"H2O2"}, {"H2O", "O2"}),
    task("agno3_dec", u"Мөнгөний нитрат задрах", u"Задрах", {"AgNO3"}, {"Ag", "NO2", "O2"}),
};

const std::vector<BpTask> kBpRedoxTasks = {
    redox("rx_zn_hcl", u"Цайр хүчилд", u"Хялбар", {"Zn", "HCl"}, {"ZnCl2", "H2"}, u"Zn 0 → +2",
          u"H +1 → 0", 2, kBetween),
    redox("rx_fe_cuso4", u"Төмөр зэсийг түрэх", u"Хялбар", {"Fe", "CuSO4"}, {"FeSO4", "Cu"},
          u"Fe 0 → +2", u"Cu +2 → 0", 2, kBetween),
    redox("rx_mg_o2", u"Магни шатах", u"Хялбар", {"Mg", "O2"}, {"MgO"}, u"Mg 0 → +2",
          u"O 0 → −2", 4, kBetween),
    redox("rx_h2_cl2", u"Хлорт устөрөгч үүсэх", u"Хялбар", {"H2", "Cl2"}, {"HCl"}, u"H 0 → +1",
          u"Cl 0 → −1", 2, kBetween),
    redox("rx_na_cl2", u"Хоолны давс үүсэх", u"Хялбар", {"Na", "Cl2"}, {"NaCl"}, u"Na 0 → +1",
          u"Cl 0 → −1", 2, kBetween),
    redox("rx_zn_cuso4", u"Цайр зэсийг түрэх", u"Хялбар", {"Zn", "CuSO4"}, {"ZnSO4", "Cu"},
          u"Zn 0 → +2", u"Cu +2 → 0", 2, kBetween),
    redox("rx_fe_h2so4", u"Төмөр хүчилд", u"Хялбар", {"Fe", "H2SO4"}, {"FeSO4", "H2"},
          u"Fe 0 → +2", u"H +1 → 0", 2, kBetween),
    redox("rx_al_o2", u"Хөнгөн цагаан шатах", u"Дунд", {"Al", "O2"}, {"Al2O3"}, u"Al 0 → +3",
          u"O 0 → −2", 12, kBetween),
    redox("rx_fe_cl2", u"Төмөр хлортой", u"Дунд", {"Fe", "Cl2"}, {"FeCl3"}, u"Fe 0 → +3",
          u"Cl 0 → −1", 6, kBetween),
    redox("rx_al_hcl", u"Хөнгөн цагаан хүчилд", u"Дунд", {"Al", "HCl"}, {"AlCl3", "H2"},
          u"Al 0 → +3", u"H +1 → 0", 6, kBetween),
    redox("rx_cuo_h2", u"Зэсийн оксид ангижрах", u"Дунд", {"CuO", "H2"}, {"Cu", "H2O"},
          u"H 0 → +1", u"Cu +2 → 0", 2, kBetween),
    redox("rx_fe2o3_co", u"Домен зуухны урвал", u"Дунд", {"Fe2O3", "CO"}, {"Fe", "CO2"},
          u"C +2 → +4", u"Fe +3 → 0", 6, kBetween),
    redox("rx_termit", u"Термит урвал", u"Дунд", {"Al", "Fe2O3"}, {"Al2O3", "Fe"}, u"Al 0 → +3",
          u"Fe +3 → 0", 6, kBetween),
    redox("rx_cu_agno3", u"Зэс мөнгийг түрэх", u"Дунд", {"Cu", "AgNO3"}, {"Cu(NO3)2", "Ag"},
          u"Cu 0 → +2", u"Ag +1 → 0", 2, kBetween),
    redox("rx_cl2_kbr", u"Хлор бромыг түрэх", u"Дунд", {"Cl2", "KBr"}, {"KCl", "Br2"},
          u"Br −1 → 0", u"Cl 0 → −1", 2, kBetween),
    redox("rx_kclo3", u"Калийн хлорат задрах", u"Ахисан", {"KClO3"}, {"KCl", "O2"},
          u"O −2 → 0", u"Cl +5 → −1", 12, kWithin),
    redox("rx_h2o2", u"Хэт исэл задрах", u"Ахисан", {"H2O2"}, {"H2O", "O2"}, u"O −1 → 0",
          u"O −1 → −2", 2, kSelf),
    redox("rx_h2s_o2", u"Хүхэрт устөрөгч шатах", u"Ахисан", {"H2S", "O2"}, {"SO2", "H2O"},
          u"S −2 → +4", u"O 0 → −2", 12, kBetween),
    redox("rx_cu_hno3", u"Зэс азотын хүчилд", u"Ахисан", {"Cu", "HNO3"},
          {"Cu(NO3)2", "NO2", "H2O"}, u"Cu 0 → +2", u"N +5 → +4", 2, kBetween),
    redox("rx_kmno4_hcl", u"Перманганат ба хүчил", u"Ахисан", {"KMnO4", "HCl"},
          {"KCl", "MnCl2", "Cl2", "H2O"}, u"Cl −1 → 0", u"Mn +7 → +2", 10, kBetween),
};

QString bpNoteText(const BpNote& note)
{
    return bpTextArgs(QStringLiteral("Исэлдсэн: {0} · Ангижирсан: {1} · нийт {2} e⁻ · {3}"),
                      {bpText(note.oxidised), bpText(note.reduced),
                       QString::number(note.electrons), bpText(note.kind)});
}

}  // namespace zirvel
