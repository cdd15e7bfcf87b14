#include "app/features/simulators/sims/evolution_evidence/model/ee_sort.h"

#include "app/features/simulators/sims/evolution_evidence/model/ee_text.h"

namespace zirvel {

const std::array<EeOrganPair, kEeOrganPairCount>& eeOrganPairs()
{
    using K = EePairKind;
    static const std::array<EeOrganPair, kEeOrganPairCount> k{{
        {"arm-bat", "Хүний гар — сарьсан багваахайн далавч", K::homologous,
         "Ижил ясан бүтэцтэй — нэг өвгөөс гаралтай."},
        {"bird-butterfly", "Шувууны далавч — эрвээхэйн далавч", K::analogous,
         "Хоёулаа нисдэг ч шувууных ястай, эрвээхэйнх ясгүй хитин хальс."},
        {"horse-bird", "Адууны урд хөл — шувууны далавч", K::homologous,
         "Үүрэг нь өөр ч ижил ясан бүтэцтэй."},
        {"shark-dolphin", "Акул ба далайн гахайн гөлгөр бие", K::analogous,
         "Ижил орчинд ижил шалгарлаар төстэй болсон — ойр хамаатныг харуулдаггүй."},
    }};
    return k;
}

const char* eePairKindName(EePairKind kind)
{
    return kind == EePairKind::homologous ? "Гомолог" : "Аналог";
}

const char* eePairKindKey(EePairKind kind)
{
    return kind == EePairKind::homologous ? "homologous" : "analogous";
}

QString eeSortWrongHint(const EeOrganPair& pair)
{
    return pair.kind == EePairKind::analogous ? eeText("Бүтэц нь ижил үү?")
                                              : eeText("Үүрэг нь өөр ч яс нь ижил үү?");
}

bool EeSortLab::answer(const EeOrganPair& pair, EePairKind kind)
{
    if (kind != pair.kind)
        return false;
    m_answers[QLatin1String(pair.id)] = kind;
    return true;
}

bool EeSortLab::isRight(const EeOrganPair& pair) const
{
    const auto it = m_answers.find(QLatin1String(pair.id));
    return it != m_answers.end() && it->second == pair.kind;
}

int EeSortLab::correct() const
{
    int n = 0;
    for (const EeOrganPair& p : eeOrganPairs())
        n += isRight(p) ? 1 : 0;
    return n;
}

}  // namespace zirvel
