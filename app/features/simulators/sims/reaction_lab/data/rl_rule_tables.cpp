// Generated from the reaction rule tables; do not edit by hand.
#include "app/features/simulators/sims/reaction_lab/model/rl_rule_tables.h"

namespace zirvel::rl {

const std::vector<RlWaterShow>& waterShowTable()
{
    static const std::vector<RlWaterShow> table = {
        {QStringLiteral("Li"), 1, false, QStringLiteral("Лити усан дээр хөвж, жигд бөмбөлөг гаргана. Дөл гарахгүй.")},
        {QStringLiteral("Na"), 2, false, QStringLiteral("Натри хайлж бөмбөлөг болоод усан дээгүүр гүйнэ. Нэг газарт тогтвол устөрөгч нь шар дөлөөр шатна.")},
        {QStringLiteral("K"), 3, true, QStringLiteral("Кали усанд хүрмэгц нил ягаан дөл гаргаж шатна.")},
        {QStringLiteral("Rb"), 4, true, QStringLiteral("Рубиди усанд хүрмэгц дэлбэрч урвалд орно.")},
        {QStringLiteral("Cs"), 4, true, QStringLiteral("Цези усанд хүрмэгц маш хүчтэй дэлбэрнэ.")},
        {QStringLiteral("Fr"), 4, true, QStringLiteral("Франци цезитэй адил маш хүчтэй дэлбэрнэ гэж таамагладаг.")},
        {QStringLiteral("Ca"), 1, false, QStringLiteral("Кальци усанд живж, жигд бөмбөлөг гаргана. Кальцийн гидроксид бага уусдаг тул ус цайвар булингартана.")},
        {QStringLiteral("Sr"), 2, false, QStringLiteral("Стронци кальциас хурдан урвалд орж, бөмбөлөг их гарна.")},
        {QStringLiteral("Ba"), 3, false, QStringLiteral("Бари стронциас ч хурдан, ширүүн урвалд орно.")},
        {QStringLiteral("Ra"), 3, false, QStringLiteral("Ради бариас ч хүчтэй урвалд орно.")},
    };
    return table;
}

const std::vector<std::pair<QString, QString>>& peroxideTable()
{
    static const std::vector<std::pair<QString, QString>> table = {
        {QStringLiteral("Na"), QStringLiteral("Na₂O₂")},
        {QStringLiteral("K"), QStringLiteral("KO₂")},
        {QStringLiteral("Rb"), QStringLiteral("RbO₂")},
        {QStringLiteral("Cs"), QStringLiteral("CsO₂")},
    };
    return table;
}

const std::vector<BurnRule>& burnTable()
{
    static const std::vector<BurnRule> table = {
        {QStringLiteral("C"), QStringLiteral("CO2"), 2, true, kGasTag},
        {QStringLiteral("S"), QStringLiteral("SO2"), 2, true, kGasTag},
        {QStringLiteral("P"), QStringLiteral("P2O5"), 2, true, QString()},
        {QStringLiteral("H2"), QStringLiteral("H2O"), 2, true, QString()},
        {QStringLiteral("N2"), QStringLiteral("NO"), -1, false, kGasTag},
    };
    return table;
}

const std::vector<DecomposeRule>& decomposeTable()
{
    static const std::vector<DecomposeRule> table = {
        {{QStringLiteral("Na2CO3")}, false, QStringLiteral("Задрах урвал"), {}, QStringLiteral("Шүлтийн металлын (Na, K) карбонат халаахад ЗАДАРДАГГҮЙ — маш тогтвортой."), 0, false},
        {{QStringLiteral("CaCO3")}, true, QStringLiteral("Задрах урвал"), {{QStringLiteral("CaO"), QStringLiteral("кальцийн оксид"), QString()}, {QStringLiteral("CO2"), QStringLiteral("нүүрсхүчлийн хий"), kGasTag}}, QStringLiteral("MeCO₃ → MeO + CO₂↑. Шохойн чулууг шатааж шохой (CaO) гаргадаг урвал."), -1, true},
        {{QStringLiteral("NaHCO3")}, true, QStringLiteral("Задрах урвал"), {{QStringLiteral("Na2CO3"), QStringLiteral("натрийн карбонат"), QString()}, {QStringLiteral("H2O"), QStringLiteral("ус"), QString()}, {QStringLiteral("CO2"), QStringLiteral("нүүрсхүчлийн хий"), kGasTag}}, QStringLiteral("Хүнсний сода халаахад задарч CO₂ ялгаруулна — талх, боов хөөлгөх нууц энэ."), -1, true},
        {{QStringLiteral("Cu(OH)2"), QStringLiteral("Mg(OH)2")}, true, QStringLiteral("Задрах урвал"), {{QStringLiteral("@oxide"), QString(), QString()}, {QStringLiteral("H2O"), QStringLiteral("ус"), QString()}}, QStringLiteral("Уусдаггүй суурь халаахад Me(OH)ₓ → MeO + H₂O болж задарна."), -1, true},
        {{QStringLiteral("Ca(OH)2")}, true, QStringLiteral("Задрах урвал"), {{QStringLiteral("CaO"), QStringLiteral("кальцийн оксид"), QString()}, {QStringLiteral("H2O"), QStringLiteral("ус"), QString()}}, QStringLiteral("Ca(OH)₂ → CaO + H₂O↑, ΔH = +109 кЖ (эндотерм — дулаан шингээнэ)."), -1, true},
        {{QStringLiteral("NaOH"), QStringLiteral("KOH")}, false, QStringLiteral("Задрах урвал"), {}, QStringLiteral("Шүлт (уусдаг суурь) халаахад задардаггүй."), 0, false},
        {{QStringLiteral("AgNO3")}, true, QStringLiteral("Задрах урвал"), {{QStringLiteral("Ag"), QStringLiteral("мөнгө"), QString()}, {QStringLiteral("NO2"), QStringLiteral("азотын (IV) оксид"), kGasTag}, {QStringLiteral("O2"), QStringLiteral("хүчилтөрөгч"), kGasTag}}, QStringLiteral("Идэвхгүй металлын нитрат задрахдаа ДАН МЕТАЛЛ үүсгэнэ: Me + NO₂↑ + O₂↑."), -1, true},
        {{QStringLiteral("Pb(NO3)2")}, true, QStringLiteral("Задрах урвал"), {{QStringLiteral("PbO"), QStringLiteral("хар тугалганы оксид"), QString()}, {QStringLiteral("NO2"), QStringLiteral("азотын (IV) оксид"), kGasTag}, {QStringLiteral("O2"), QStringLiteral("хүчилтөрөгч"), kGasTag}}, QStringLiteral("Mg-аас Cu хүртэлх металлын нитрат задрахдаа оксид + NO₂ + O₂ өгнө."), -1, true},
        {{QStringLiteral("H2CO3")}, true, QStringLiteral("Задрах урвал"), {{QStringLiteral("H2O"), QStringLiteral("ус"), QString()}, {QStringLiteral("CO2"), QStringLiteral("нүүрсхүчлийн хий"), kGasTag}}, QStringLiteral("Нүүрсний хүчил тогтворгүй — өөрөө ус ба CO₂ болж задарна (лимонад хийждэг шалтгаан)."), -1, false},
        {{QStringLiteral("H2O2")}, true, QStringLiteral("Задрах урвал"), {{QStringLiteral("H2O"), QStringLiteral("ус"), QString()}, {QStringLiteral("O2"), QStringLiteral("хүчилтөрөгч"), kGasTag}}, QStringLiteral("Устөрөгчийн хэт исэл халаахад ус ба хүчилтөрөгч болж задарна (MnO₂ хурдасгана)."), 1, true},
        {{QStringLiteral("KNO3")}, true, QStringLiteral("Задрах урвал"), {{QStringLiteral("KNO2"), QStringLiteral("@mol"), QString()}, {QStringLiteral("O2"), QStringLiteral("хүчилтөрөгч"), kGasTag}}, QStringLiteral("Идэвхтэй металлын (K, Na) нитрат халаахад нитрит ба хүчилтөрөгч болж задарна."), -1, true},
        {{QStringLiteral("NH4Cl")}, true, QStringLiteral("Задрах урвал"), {{QStringLiteral("NH3"), QStringLiteral("аммиак"), kGasTag}, {QStringLiteral("HCl"), QStringLiteral("устөрөгчийн хлорид"), kGasTag}}, QStringLiteral("Аммонийн хлорид халаахад аммиак ба устөрөгчийн хлорид болж задарна — хүйтэн хэсэгт эргээд нийлнэ."), -1, true},
        {{QStringLiteral("HNO3")}, true, QStringLiteral("Задрах урвал"), {{QStringLiteral("NO2"), QStringLiteral("азотын (IV) оксид"), kGasTag}, {QStringLiteral("O2"), QStringLiteral("хүчилтөрөгч"), kGasTag}, {QStringLiteral("H2O"), QStringLiteral("ус"), QString()}}, QStringLiteral("Азотын хүчил гэрэл, халаалтад задарч бор NO₂ хий ялгаруулна."), -1, true},
        {{QStringLiteral("H2O")}, true, QStringLiteral("Задрах урвал (цахилгаан)"), {{QStringLiteral("H2"), QStringLiteral("устөрөгч"), kGasTag}, {QStringLiteral("O2"), QStringLiteral("хүчилтөрөгч"), kGasTag}}, QStringLiteral("Усыг цахилгаанаар задлана: 2H₂O + ΔH → 2H₂↑ + O₂↑. Эндотерм урвал."), -2, false},
        {{QStringLiteral("Fe2O3"), QStringLiteral("Al2O3"), QStringLiteral("CuO"), QStringLiteral("MgO"), QStringLiteral("CaO"), QStringLiteral("Na2O")}, false, QStringLiteral("Задрах урвал"), {}, QStringLiteral("Металлын оксид халаалтад маш тогтвортой — задрахгүй."), 0, false},
        {{}, false, QStringLiteral("Задрах урвал"), {}, QStringLiteral("{0} халаахад задардаггүй."), 0, false},
    };
    return table;
}

}  // namespace zirvel::rl
