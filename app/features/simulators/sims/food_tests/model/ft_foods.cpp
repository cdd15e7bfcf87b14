#include "app/features/simulators/sims/food_tests/model/ft_foods.h"

#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/food_tests/model/ft_text.h"

#include <algorithm>

namespace zirvel {

QString ftTestId(FtTest test)
{
    static const char* const ids[] = {"iodine", "benedict", "biuret", "emulsion", "dcpip"};
    return QString::fromLatin1(ids[int(test)]);
}

QString ftFoodId(FtFood food)
{
    static const char* const ids[] = {"water",   "bread",    "potato",    "rice",
                                      "milk",    "eggWhite", "meat",      "oil",
                                      "sucrose", "glucose",  "apple",     "bean",
                                      "sunflower", "seaBuckthorn", "boiledJuice", "unknown"};
    return QString::fromLatin1(ids[int(food)]);
}

QString ftActionId(FtAction action)
{
    static const char* const ids[] = {"addSample", "addIodine",  "addBenedict", "heat",
                                      "addNaOH",   "addCuSO4",   "addEthanol",  "pourWater",
                                      "addDcpip",  "addDrop"};
    return QString::fromLatin1(ids[int(action)]);
}

QString ftTestName(FtTest test)
{
    switch (test) {
    case FtTest::iodine: return ftText("Иод");
    case FtTest::benedict: return ftText("Бенедикт");
    case FtTest::biuret: return ftText("Биурет");
    case FtTest::emulsion: return ftText("Эмульс");
    case FtTest::dcpip: return QStringLiteral("DCPIP");
    }
    return {};
}

QString ftTestInSentence(FtTest test)
{
    switch (test) {
    case FtTest::iodine: return ftText("иод");
    case FtTest::benedict: return ftText("бенедикт");
    case FtTest::biuret: return ftText("биурет");
    case FtTest::emulsion: return ftText("эмульс");
    case FtTest::dcpip: return QStringLiteral("DCPIP");
    }
    return {};
}

QString ftActionLabel(FtAction action)
{
    switch (action) {
    case FtAction::addSample: return ftText("Дээж хийх");
    case FtAction::addIodine: return ftText("Иод дусаах");
    case FtAction::addBenedict: return ftText("Бенедикт нэмэх");
    case FtAction::heat: return ftText("Усан баннд");
    case FtAction::addNaOH: return ftText("NaOH нэмэх");
    case FtAction::addCuSO4: return ftText("CuSO₄ 1 дусал");
    case FtAction::addEthanol: return ftText("Этанол, сэгсрэх");
    case FtAction::pourWater: return ftText("Усанд асгах");
    case FtAction::addDcpip: return ftText("DCPIP 1 см³");
    case FtAction::addDrop: return ftText("Дээж 1 дусал");
    }
    return {};
}

QString ftFocusTitle(FtFocus focus)
{
    switch (focus) {
    case FtFocus::full: return ftText("Хүнсний сорилын лаб");
    case FtFocus::starch: return ftText("Хүнсний сорилын лаб · цардуул");
    case FtFocus::seeds: return ftText("Хүнсний сорилын лаб · үр");
    case FtFocus::vitaminC: return ftText("Хүнсний сорилын лаб · C витамин");
    }
    return {};
}

const FtFoodInfo& ftFoodInfo(FtFood food)
{
    // name, label, colour, solid, {starch, sugar, protein, fat, vitamin C}
    static const FtFoodInfo table[kFtFoodCount] = {
        {"Ус (хяналт)", "Ус — хяналтын дээж", 0xFFDDEEF9, false, {0, 0, 0, 0, 0}},
        {"Талх", "Талх", 0xFFE8C27A, true, {45, 3, 9, 3.3, 0}},
        {"Төмс", "Төмс", 0xFFF2E3A2, true, {15, 0.25, 2, 0.1, 20}},
        {"Будаа", "Будаа (чанасан)", 0xFFF7F3E6, true, {28, 0.1, 2.7, 0.3, 0}},
        {"Сүү", "Сүү", 0xFFFBFAF4, false, {0, 4.8, 3.3, 3.5, 1}},
        {"Өндөгний цагаан", "Өндөгний цагаан", 0xFFF3F1DC, false, {0, 0.4, 10.9, 0.2, 0}},
        {"Мах", "Үхрийн мах", 0xFFC9574A, true, {0, 0, 20, 8, 0}},
        {"Ургамлын тос", "Ургамлын тос", 0xFFF7D774, false, {0, 0, 0, 100, 0}},
        {"Элсэн чихэр", "Элсэн чихрийн уусмал (10%)", 0xFFFFFFFF, false, {0, 0, 0, 0, 0}},
        {"Глюкоз", "Глюкозын уусмал (2%)", 0xFFF4F8FB, false, {0, 2, 0, 0, 0}},
        {"Алимны шүүс", "Алимны шүүс", 0xFFF2D28A, false, {0, 8, 0.1, 0, 1}},
        {"Шош", "Шош", 0xFFB8835A, true, {40, 0.3, 22, 1.5, 0}},
        {"Наранцэцгийн үр", "Наранцэцгийн үр", 0xFF6B6158, true, {0.3, 0.4, 21, 51, 1.4}},
        {"Чацарганы шүүс", "Чацарганы шинэ шүүс", 0xFFF5A623, false, {0, 4, 0.5, 0.8, 120}},
        {"Буцалгасан шүүс", "Чацарганы шүүс, 10 мин буцалгасан", 0xFFE9B45A, false,
         {0, 4, 0.5, 0.8, 50}},
        {"Үл мэдэгдэх нунтаг", "Үл мэдэгдэх нунтаг", 0xFFECE6DA, true, {0, 0, 0, 0, 0}},
    };
    return table[int(food)];
}

FtComp ftUnknownComp(FtUnknown unknown)
{
    switch (unknown) {
    case FtUnknown::starch: return {95, 0, 0, 0, 0};
    case FtUnknown::glucose: return {0, 100, 0, 0, 0};
    case FtUnknown::protein: return {0, 0, 80, 0.5, 0};
    }
    return {};
}

quint32 ftBenedictBlue()
{
    static const quint32 c = chemColor(QStringLiteral("CuSO4"));
    return c;
}

quint32 ftCopperHydroxide()
{
    static const quint32 c = chemColor(QStringLiteral("Cu(OH)2"));
    return c;
}

namespace {
quint32 everydayColor(const char* key)
{
    const auto look = chemNamedLook(everydayLooks(), QString::fromLatin1(key));
    return look ? look->argb : 0;
}
}  // namespace

quint32 ftEthanol()
{
    static const quint32 c = everydayColor("alcohol");
    return c;
}

quint32 ftOil()
{
    static const quint32 c = everydayColor("oil");
    return c;
}

const std::array<quint32, 5>& ftBenedictScale()
{
    static const std::array<quint32, 5> scale = {ftBenedictBlue(), 0xFF55C24B, 0xFFF2CC2B,
                                                 0xFFF5901F, 0xFFB23A26};
    return scale;
}

quint32 ftReagentColor(FtTest test)
{
    switch (test) {
    case FtTest::iodine: return 0xFFB9772A;
    case FtTest::benedict: return ftBenedictBlue();
    case FtTest::biuret: return 0xFF8FCBEE;
    case FtTest::emulsion: return ftEthanol();
    case FtTest::dcpip: return 0xFF3A62C9;
    }
    return 0;
}

int FtTube::indexOf(FtAction action) const
{
    const auto it = std::find(steps.begin(), steps.end(), action);
    return it == steps.end() ? -1 : int(it - steps.begin());
}

void FtTube::wash()
{
    steps.clear();
    food.reset();
    residue.reset();
    dirty = false;
    inBath = false;
    cuDrops = 0;
    drops = 0;
    bathMinutes = 0;
}

}  // namespace zirvel
