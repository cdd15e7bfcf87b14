#include "app/features/activities/content/colour/precip_mix_model.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"

#include <algorithm>

namespace zirvel {

namespace {

// Engine keys of the shown ions, in the rows' order.
const QStringList& cationKeys()
{
    static const QStringList keys{"Ag", "Ba", "Cu", "Fe3", "Ca", "Na"};
    return keys;
}

const QStringList& anionKeys()
{
    static const QStringList keys{"Cl", "SO4", "OH", "CO3", "NO3"};
    return keys;
}

}  // namespace

const QStringList& PrecipMixModel::cations()
{
    static const QStringList ions{"Ag⁺", "Ba²⁺", "Cu²⁺", "Fe³⁺", "Ca²⁺", "Na⁺"};
    return ions;
}

const QStringList& PrecipMixModel::anions()
{
    static const QStringList ions{"Cl⁻", "SO₄²⁻", "OH⁻", "CO₃²⁻", "NO₃⁻"};
    return ions;
}

PrecipCell PrecipMixModel::cell(int cation, int anion)
{
    const PairResult r = pairResult(cationKeys()[cation], anionKeys()[anion]);
    PrecipCell c;
    if (!r.precipitates) {
        c.label = QStringLiteral("—");
        c.colourName = QStringLiteral("Тунадас үүсэхгүй");
        return c;
    }
    c.precipitates = true;
    c.label = r.product + QStringLiteral("↓");
    if (const auto look = chemOf(c.label)) {
        c.colour = look->argb;
        c.colourName = look->nameMn;
    } else {
        c.colourName = QStringLiteral("Тунадас үүсэхгүй");
    }
    return c;
}

PrecipMixModel::PrecipMixModel()
{
    note();
}

bool PrecipMixModel::explored() const
{
    return m_tried.size() >= kPairsNeeded && m_precipitates >= kPrecipitatesNeeded;
}

int PrecipMixModel::examScore() const
{
    return std::min<int>(int(m_tried.size()), kPairsNeeded)
           + std::min(m_precipitates, kPrecipitatesNeeded);
}

bool PrecipMixModel::chooseCation(int i)
{
    if (i == m_cation || i < 0 || i >= kCations)
        return false;
    m_cation = i;
    note();
    return true;
}

bool PrecipMixModel::chooseAnion(int i)
{
    if (i == m_anion || i < 0 || i >= kAnions)
        return false;
    m_anion = i;
    note();
    return true;
}

void PrecipMixModel::note()
{
    const QString key = QStringLiteral("%1-%2").arg(m_cation).arg(m_anion);
    if (m_tried.contains(key))
        return;
    m_tried.insert(key);
    if (current().precipitates)
        ++m_precipitates;
}

QString PrecipMixModel::firstLine() const
{
    const PrecipCell c = current();
    const QString& cat = cations()[m_cation];
    const QString& an = anions()[m_anion];
    if (c.precipitates)
        return pairEquation(cationKeys()[m_cation], anionKeys()[m_anion]);
    return trArgs(QStringLiteral("{0} + {1} → уусмал"), {tr(cat), tr(an)});
}

QString PrecipMixModel::secondLine() const
{
    const PrecipCell c = current();
    if (c.precipitates)
        return trArgs(QStringLiteral("{0} тунадас үүслээ!"), {tr(c.colourName)});
    return tr(QStringLiteral("Тунадас үүсэхгүй — тунгалаг хэвээр."));
}

QString PrecipMixModel::hint() const
{
    if (explored())
        return tr(QStringLiteral("Хангалттай туршлаа — ✓ товчийг дараарай!"));
    // The text says "more than 4"; the rule is 4 pairs and 2 precipitates.
    return tr(QStringLiteral("Дор хаяж 4 хослол туршиж, 2 тунадас олоорой."));
}

}  // namespace zirvel
