#include "app/features/simulators/sims/food_tests/model/ft_reading.h"

#include "app/features/simulators/sims/food_tests/model/ft_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

constexpr quint32 kGlass = 0xFFE4F2FB;
constexpr quint32 kIodine = 0xFFB9772A;
constexpr quint32 kStarchBlack = 0xFF2C2A4A;
constexpr quint32 kBiuretBlue = 0xFF8FCBEE;
constexpr quint32 kViolet = 0xFFA977E0;
constexpr quint32 kPaleViolet = 0xFFC6B2EC;
constexpr quint32 kClear = 0xFFE8F4F8;
constexpr quint32 kWhiteCloud = 0xFFF7F5EE;
constexpr quint32 kDcpipBlue = 0xFF3A62C9;

int channel(quint32 c, int shift)
{
    return int((c >> shift) & 0xFF);
}

}  // namespace

quint32 ftLerp(quint32 a, quint32 b, double t)
{
    t = std::clamp(std::isnan(t) ? 0.0 : t, 0.0, 1.0);
    quint32 out = 0;
    for (int shift : {24, 16, 8, 0}) {
        const double ca = channel(a, shift), cb = channel(b, shift);
        const int v = std::clamp(int(std::floor(ca + (cb - ca) * t + 0.5)), 0, 255);
        out |= quint32(v) << shift;
    }
    return out;
}

FtComp ftExtract(FtFood food, FtUnknown unknown)
{
    const FtFoodInfo& info = ftFoodInfo(food);
    const FtComp comp = food == FtFood::unknown ? ftUnknownComp(unknown) : info.comp;
    return info.solid ? comp * 0.25 : comp;
}

int ftBenedictLevel(double sugar)
{
    int level = 0;
    for (double threshold : {0.5, 1.0, 1.5, 2.0})
        if (sugar >= threshold)
            ++level;
    return level;
}

quint32 ftBenedictColor(double level)
{
    const double x = std::clamp(level, 0.0, 4.0);
    const int i = std::clamp(int(std::floor(x)), 0, 3);
    const auto& scale = ftBenedictScale();
    return ftLerp(scale[i], scale[i + 1], x - i);
}

const char* ftBenedictWord(int level)
{
    static const char* const words[] = {"хөх", "ногоон", "шар", "улбар шар", "тоосгон улаан"};
    return words[std::clamp(level, 0, 4)];
}

namespace {

FtReading make(quint32 color, QString word, double fill)
{
    FtReading r;
    r.color = color;
    r.word = std::move(word);
    r.fill = fill;
    return r;
}

void finish(FtReading& r, FtSign sign, std::optional<FtProblem> problem)
{
    r.finished = true;
    r.sign = sign;
    r.problem = problem;
}

FtReading readIodine(const FtTube& tube, const FtComp& comp, std::optional<FtProblem> fault,
                     quint32 blank)
{
    if (!tube.has(FtAction::addIodine))
        return make(blank, {}, 0.32);
    const QString yellowBrown = ftText("шаргал хүрэн");
    if (!tube.food)
        return make(kIodine, yellowBrown, 0.12);
    const bool starch = comp.starch >= 0.1;
    if (tube.bathMinutes > 0) {
        FtReading r = make(starch ? ftLerp(kStarchBlack, kIodine, tube.bathMinutes / 2) : kIodine,
                           yellowBrown, 0.38);
        finish(r, FtSign::negative, FtProblem::iodineHeated);
        return r;
    }
    FtReading r = starch ? make(kStarchBlack, ftText("хар хөх"), 0.38)
                         : make(kIodine, yellowBrown, 0.38);
    finish(r, starch ? FtSign::positive : FtSign::negative, fault);
    return r;
}

FtReading readBenedict(const FtTube& tube, const FtComp& comp, std::optional<FtProblem> fault,
                       quint32 blank)
{
    if (!tube.has(FtAction::addBenedict))
        return make(blank, {}, 0.3);
    if (!tube.food)
        return make(ftBenedictBlue(), ftText("хөх"), 0.3);
    const int level = ftBenedictLevel(comp.sugar);
    const double f = std::clamp(tube.bathMinutes / 3, 0.0, 1.0);
    const bool finished = tube.bathMinutes >= 3;
    const int wordLevel = finished ? level : int(std::floor(level * f));
    FtReading r = make(ftBenedictColor(level * f), QString::fromUtf8(ftBenedictWord(wordLevel)),
                       0.6);
    if (level > 0)
        r.sediment = f * (0.07 * level + 0.12);
    if (finished) {
        finish(r, level > 0 ? FtSign::positive : FtSign::negative, fault);
        r.level = level;
    }
    return r;
}

FtReading readBiuret(const FtTube& tube, const FtComp& comp, std::optional<FtProblem> fault,
                     quint32 blank, quint32 sample)
{
    const bool naoh = tube.has(FtAction::addNaOH), cu = tube.has(FtAction::addCuSO4);
    const double fill = (tube.food ? 0.3 : 0) + (naoh ? 0.3 : 0) + 0.01 * tube.cuDrops;
    const QString blue = ftText("хөх");
    if (!tube.food)
        return make(tube.cuDrops > 0 ? kBiuretBlue : kGlass, blue, fill);
    if (!cu)
        return make(blank, {}, fill);
    if (!naoh)
        return make(kBiuretBlue, blue, fill);
    const bool strong = comp.protein >= 3;
    if (tube.indexOf(FtAction::addCuSO4) < tube.indexOf(FtAction::addNaOH)) {
        FtReading r = make(ftCopperHydroxide(), ftText("хөх булингар"), fill);
        r.cloudy = true;
        finish(r, FtSign::negative, FtProblem::biuretOrder);
        return r;
    }
    if (tube.cuDrops > 4) {
        FtReading r = make(strong ? ftLerp(kViolet, ftBenedictBlue(), 0.75) : ftBenedictBlue(),
                           blue, fill);
        finish(r, FtSign::negative, FtProblem::biuretExcess);
        return r;
    }
    const bool some = comp.protein >= 1;
    const quint32 target = strong ? kViolet : some ? kPaleViolet : kBiuretBlue;
    const double t = std::clamp(tube.cuDrops / 2.0, 0.0, 1.0);
    FtReading r = make(ftLerp(ftLerp(kGlass, sample, 0.4), target, 0.4 + 0.6 * t),
                       strong ? ftText("нил ягаан") : some ? ftText("цайвар нил ягаан") : blue,
                       fill);
    if (tube.cuDrops >= 2)
        finish(r, strong ? FtSign::positive : some ? FtSign::weak : FtSign::negative, fault);
    return r;
}

FtReading readEmulsion(const FtTube& tube, const FtComp& comp, std::optional<FtProblem> fault,
                       quint32 sample)
{
    const bool ethanol = tube.has(FtAction::addEthanol), water = tube.has(FtAction::pourWater);
    const double fill = (tube.food ? 0.15 : 0) + (ethanol ? 0.25 : 0) + (water ? 0.3 : 0);
    if (!tube.food)
        return make(water ? kGlass : ftEthanol(), ftText("тунгалаг"), fill);
    if (!ethanol || !water) {
        FtReading r = make(ethanol ? ftLerp(ftEthanol(), sample, 0.3) : ftLerp(kGlass, sample, 0.6),
                           {}, fill);
        r.oil = comp.fat >= 1 && water;
        return r;
    }
    if (tube.indexOf(FtAction::pourWater) < tube.indexOf(FtAction::addEthanol)) {
        FtReading r = make(kClear, ftText("тунгалаг"), fill);
        r.oil = comp.fat >= 1;
        finish(r, FtSign::negative, FtProblem::emulsionOrder);
        return r;
    }
    const bool fatty = comp.fat >= 2.5, some = comp.fat >= 1;
    FtReading r = fatty  ? make(kWhiteCloud, ftText("цагаан булингар"), fill)
                  : some ? make(ftLerp(kClear, kWhiteCloud, 0.5), ftText("бага зэрэг булингар"),
                                fill)
                         : make(kClear, ftText("тунгалаг"), fill);
    r.cloudy = fatty || some;
    finish(r, fatty ? FtSign::positive : some ? FtSign::weak : FtSign::negative, fault);
    return r;
}

FtReading readDcpip(const FtTube& tube, const FtComp& comp, std::optional<FtProblem> fault,
                    quint32 blank, quint32 sample)
{
    if (!tube.has(FtAction::addDcpip))
        return make(blank, {}, 0.04 * tube.drops);
    std::optional<int> needed;
    if (tube.food && comp.vitC > 0) {
        const int n = int(std::ceil(240 / comp.vitC));
        if (n <= 20)
            needed = std::max(1, n);
    }
    const double fill = 0.28 + 0.012 * tube.drops;
    const quint32 pale = ftLerp(kClear, sample, 0.35);
    if (needed && tube.drops >= *needed) {
        FtReading r = make(pale, ftText("өнгөгүй"), fill);
        finish(r, FtSign::positive, fault);
        r.endDrops = tube.drops;
        return r;
    }
    const double u = (needed ? 0.85 * tube.drops / *needed : 0.0) + 0.01 * tube.drops;
    FtReading r = make(ftLerp(kDcpipBlue, pale, u), ftText("хөх"), fill);
    if (tube.drops >= 20)
        finish(r, FtSign::negative, fault);
    return r;
}

}  // namespace

FtReading ftRead(const FtTube& tube, FtUnknown unknown)
{
    if (tube.isEmpty())
        return {};
    FtComp comp = tube.food ? ftExtract(*tube.food, unknown) : FtComp{};
    if (tube.dirty && tube.residue)
        comp = comp + ftExtract(*tube.residue, unknown) * 0.3;
    const std::optional<FtProblem> fault =
        tube.dirty ? std::optional<FtProblem>(FtProblem::dirty) : std::nullopt;
    const quint32 sample = tube.food ? ftFoodInfo(*tube.food).color : kGlass;
    const quint32 blank = ftLerp(kGlass, sample, 0.6);
    switch (tube.test) {
    case FtTest::iodine: return readIodine(tube, comp, fault, blank);
    case FtTest::benedict: return readBenedict(tube, comp, fault, blank);
    case FtTest::biuret: return readBiuret(tube, comp, fault, blank, sample);
    case FtTest::emulsion: return readEmulsion(tube, comp, fault, sample);
    case FtTest::dcpip: return readDcpip(tube, comp, fault, blank, sample);
    }
    return {};
}

QString ftResultSentence(FtTest test, const FtReading& reading, FtFood food)
{
    if (food == FtFood::water)
        return ftTextArgs("Ус — хяналт: урвалжийн өөрийн өнгө ({0}). Бусад дээжийг үүнтэй харьцуул.",
                          {tr(reading.word)});
    const FtSign sign = reading.sign.value_or(FtSign::negative);
    switch (test) {
    case FtTest::iodine:
        return sign == FtSign::positive ? ftText("Хар хөх — цардуул байна.")
                                        : ftText("Шаргал хүрэн хэвээр — цардуул илрээгүй.");
    case FtTest::benedict: {
        const int level = reading.level.value_or(0);
        if (level == 0)
            return ftText("Хөх хэвээр — ангижруулагч сахар илрээгүй.");
        // Whole sentences per level: the colour and amount words are shared with other
        // screens, so a sentence joined from them would not agree in every language.
        switch (level) {
        case 1: return ftText("Ногоон — ангижруулагч сахар бага.");
        case 2: return ftText("Шар — ангижруулагч сахар дунд зэрэг.");
        case 3: return ftText("Улбар шар — ангижруулагч сахар их.");
        default: return ftText("Тоосгон улаан — ангижруулагч сахар маш их.");
        }
    }
    case FtTest::biuret:
        return sign == FtSign::positive ? ftText("Нил ягаан — уураг байна.")
               : sign == FtSign::weak   ? ftText("Цайвар нил ягаан — уураг бага.")
                                        : ftText("Хөх хэвээр — уураг илрээгүй.");
    case FtTest::emulsion:
        return sign == FtSign::positive ? ftText("Цагаан булингар — өөх тос байна.")
               : sign == FtSign::weak   ? ftText("Бага зэрэг булингартлаа — өөх тос бага.")
                                        : ftText("Тунгалаг хэвээр — өөх тос илрээгүй.");
    case FtTest::dcpip:
        if (sign == FtSign::positive)
            return ftTextArgs("{0} дусалд өнгөгүй болов — C витамин байна.",
                              {QString::number(reading.endDrops.value_or(0))});
        return ftTextCount("{0} дусалд өнгө арилсангүй — C витамин илрээгүй.", 20,
                           {QStringLiteral("20")});
    }
    return {};
}

}  // namespace zirvel
