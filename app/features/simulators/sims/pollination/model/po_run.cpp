#include "app/features/simulators/sims/pollination/model/po_run.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::pollination {

namespace {

struct TraitRow {
    const char* key;
    const char* name;
    const char* insect;
    const char* wind;
};

const TraitRow kTraitRows[kPoTraitCount] = {
    {"petals", "Дэлбэ", "Том, тод", "Жижиг эсвэл байхгүй"},
    {"scent", "Үнэр, бал", "Анхилуун, балтай", "Үнэргүй, балгүй"},
    {"anthers", "Тоосовч", "Цэцэг дотор", "Гадагш унжсан"},
    {"stigma", "Амсар", "Жижиг, наалдамхай", "Өд шиг салаалсан"},
    {"pollen", "Тоос", "Цөөн, наалдамхай", "Маш олон, хөнгөн"},
};

struct EffectRow {
    PoEffect insect;
    const char* insectText;
    PoEffect wind;
    const char* windText;
};

// What each trait does for the bee, by its form.
const EffectRow kBeeEffects[kPoTraitCount] = {
    {PoEffect::helps, "Том, тод дэлбэ зөгийг татна.", PoEffect::hinders, "Жижиг дэлбэ зөгийг татахгүй."},
    {PoEffect::helps, "Зөгий бал шүүс уух гэж ирнэ.", PoEffect::hinders, "Бал шүүсгүй — зөгий хооллох юм алга."},
    {PoEffect::helps, "Цэцэг доторх тоосовч зөгийн биед хүрнэ.", PoEffect::hinders,
     "Унжсан тоосовч зөгийн биед бага хүрнэ."},
    {PoEffect::helps, "Зөгий цэцэг дотор орж амсарт тоос үлдээнэ.", PoEffect::hinders,
     "Гадна салаалсан амсарт зөгий бага хүрнэ."},
    {PoEffect::helps, "Наалдамхай тоос зөгийн үсэнд наалдана.", PoEffect::hinders,
     "Хөнгөн, хуурай тоос зөгийн үсэнд наалдахгүй."},
};

// The same for the wind, which has no use for petals or scent.
const EffectRow kWindEffects[kPoTraitCount] = {
    {PoEffect::neutral, "Том дэлбэ салхинд хэрэггүй.", PoEffect::neutral,
     "Салхинд дэлбэ хэрэггүй — дэлбэгүй ч болно."},
    {PoEffect::neutral, "Үнэр, бал салхинд хэрэггүй.", PoEffect::neutral, "Салхинд үнэр, бал хэрэггүй."},
    {PoEffect::hinders, "Цэцэг доторх тоосовчноос салхи тоос авч чадахгүй.", PoEffect::helps,
     "Унжсан тоосовч салхинд дайвалж тоосоо хийсгэнэ."},
    {PoEffect::hinders, "Жижиг амсар агаараас тоос барьж чадахгүй.", PoEffect::helps,
     "Өд шиг амсар агаараас тоос барина."},
    {PoEffect::hinders, "Цөөн, наалдамхай тоос агаарт бараг цацагдахгүй.", PoEffect::helps,
     "Олон, хөнгөн тоос салхинд хол нисэнэ."},
};

}  // namespace

const char* poTraitKey(PoTrait trait)
{
    return kTraitRows[int(trait)].key;
}

const char* poAgentKey(PoAgent agent)
{
    return agent == PoAgent::bee ? "bee" : "wind";
}

QString poTraitName(PoTrait trait)
{
    return bioSay(kTraitRows[int(trait)].name);
}

QString poTraitOption(PoTrait trait, bool wind)
{
    const TraitRow& row = kTraitRows[int(trait)];
    return bioSay(wind ? row.wind : row.insect);
}

QString poAgentName(PoAgent agent)
{
    return agent == PoAgent::bee ? bioSay("Зөгий") : bioSay("Салхи");
}

QString poEffectMark(PoEffect effect)
{
    switch (effect) {
    case PoEffect::helps:
        return QStringLiteral("✓");
    case PoEffect::neutral:
        return QStringLiteral("—");
    case PoEffect::hinders:
        break;
    }
    return QStringLiteral("×");
}

std::uint32_t poEffectColour(PoEffect effect)
{
    switch (effect) {
    case PoEffect::helps:
        return 0xFF4CAF6A;
    case PoEffect::neutral:
        return 0xFF7A6B63;
    case PoEffect::hinders:
        break;
    }
    return 0xFFD9534F;
}

bool poNoWaste(PoFlower flower)
{
    return flower.isWind(PoTrait::petals) && flower.isWind(PoTrait::scent);
}

double PoRun::efficiency() const
{
    const auto w = [this](PoTrait t) { return m_flower.isWind(t); };
    if (m_agent == PoAgent::bee) {
        const double attraction = 0.1 + (w(PoTrait::petals) ? 0 : 0.45) + (w(PoTrait::scent) ? 0 : 0.45);
        const double anther = w(PoTrait::anthers) ? 0.5 : 1;
        const double pollen = w(PoTrait::pollen) ? 0.3 : 1;
        const double stigma = w(PoTrait::stigma) ? 0.5 : 1;
        // Kept in this order: the rounding of the halves below depends on it.
        return attraction * (anther * pollen) * stigma;
    }
    return (w(PoTrait::anthers) ? 1 : 0.3) * (w(PoTrait::pollen) ? 1 : 0.1) * (w(PoTrait::stigma) ? 1 : 0.3);
}

int PoRun::pollinated() const
{
    return std::clamp(int(std::round(efficiency() * 10)), 0, 10);
}

PoTraitEffect PoRun::effect(PoTrait trait) const
{
    const EffectRow& row = (m_agent == PoAgent::bee ? kBeeEffects : kWindEffects)[int(trait)];
    if (m_flower.isWind(trait))
        return {trait, row.wind, bioSay(row.windText)};
    return {trait, row.insect, bioSay(row.insectText)};
}

std::array<PoTraitEffect, kPoTraitCount> PoRun::effects() const
{
    std::array<PoTraitEffect, kPoTraitCount> out;
    for (PoTrait t : kPoTraits)
        out[size_t(t)] = effect(t);
    return out;
}

QString PoRun::verdict() const
{
    const int n = pollinated();
    const QStringList args{bioInt(n), m_agent == PoAgent::bee ? bioSay("зөгийд") : bioSay("салхинд")};
    QString text;
    if (n >= 8)
        text = bioSayArgs("Сайн! 10 цэцгээс {0} нь тоос хүртэв — цэцэг {1} тохирлоо.", args);
    else if (n < 4)
        text = bioSayArgs("10 цэцгээс {0} нь тоос хүртэв — энэ цэцэг {1} тохирохгүй.", args);
    else
        text = bioSayArgs("10 цэцгээс {0} нь л тоос хүртэв — зарим шинж {1} тохирохгүй.", args);
    if (n >= 1)
        text += QLatin1Char(' ') + bioSay("Тоос нэг зүйлийн өөр ургамлын амсарт хүрсэн нь солбицон тоос хүртэлт.");
    return text;
}

}  // namespace zirvel::pollination
