#include "app/features/simulators/sims/pollination/model/po_sugar.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>

namespace zirvel::pollination {

namespace {

// Best growth at medium sucrose; too little starves the tube, too much draws water out of the
// grain by osmosis.
constexpr std::array<int, 7> kLengths{40, 170, 310, 420, 330, 190, 80};

int indexOf(int percent)
{
    const auto it = std::find(kPoSugarPercents.begin(), kPoSugarPercents.end(), percent);
    return it == kPoSugarPercents.end() ? -1 : int(it - kPoSugarPercents.begin());
}

}  // namespace

int poTubeLengthUm(int percent)
{
    const int i = indexOf(percent);
    return i < 0 ? 0 : kLengths[size_t(i)];
}

QString poSugarMeaning(int p)
{
    const QString length = bioInt(poTubeLengthUm(p));
    if (p == 0) {
        return bioSayArgs("Сахаргүй: хоолой богино ({0} мкм) — тэжээл дутсан. Сахар хоолойг ургуулах энерги, "
                          "материал болно.",
                          {length});
    }
    if (p == kPoBestPercent)
        return bioSayArgs("Сахароз {0}%: хоолой хамгийн урт ургалаа — {1} мкм.", {bioInt(p), length});
    if (p > kPoBestPercent) {
        return bioSayArgs("Сахароз {0}%: хоолой {1} мкм — уусмал хэт өтгөн тул тоос осмосоор ус алдаж, ургалт "
                          "удааширна.",
                          {bioInt(p), length});
    }
    return bioSayArgs("Сахароз {0}%: хоолой {1} мкм — сахар ихсэх тусам хоолой уртсав.", {bioInt(p), length});
}

bool poSugarForSlug(const QString& slug)
{
    return slug.toLower().contains(QLatin1String("sahar"));
}

void PoSugarLab::setPercent(int percent)
{
    if (indexOf(percent) >= 0)
        m_percent = percent;
}

int PoSugarLab::measure()
{
    const int length = poTubeLengthUm(m_percent);
    m_measured[m_percent] = length;
    ++m_revision;
    return length;
}

bool PoSugarLab::foundBest() const
{
    if (!isMeasured(kPoBestPercent))
        return false;
    const bool lower = m_measured.begin()->first < kPoBestPercent;
    const bool higher = m_measured.rbegin()->first > kPoBestPercent;
    return lower && higher;
}

void PoSugarLab::clearMeasured()
{
    m_measured.clear();
    ++m_revision;
}

}  // namespace zirvel::pollination
