#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"

#include <QHash>
#include <algorithm>

namespace zirvel {

QString chemAscii(const QString& formula)
{
    QString out;
    out.reserve(formula.size());
    for (QChar c : formula) {
        const char16_t u = c.unicode();
        if (u == 0x2193 || u == 0x2191 || u == u' ')
            continue;
        if (u >= 0x2080 && u <= 0x2089)
            out += QChar(char16_t(u'0' + (u - 0x2080)));
        else
            out += c;
    }
    return out;
}

std::optional<ChemAppearance> chemOf(const QString& formula)
{
    static const QHash<QString, const ChemAppearance*> index = [] {
        QHash<QString, const ChemAppearance*> map;
        for (const auto& e : chemStandardTable())
            map.insert(e.formula, &e.appearance);
        return map;
    }();
    if (auto it = index.constFind(formula); it != index.constEnd())
        return **it;
    if (auto it = index.constFind(chemAscii(formula)); it != index.constEnd())
        return **it;
    return std::nullopt;
}

quint32 chemColor(const QString& formula, quint32 fallback)
{
    if (auto a = chemOf(formula))
        return a->argb;
    if (formula.startsWith(u"Cu"))
        return 0xFF4FC3F7;
    if (formula.startsWith(u"Fe2") || formula.startsWith(u"Fe(NO3)3"))
        return 0xFFC79237;
    if (formula.startsWith(u"Fe"))
        return 0xFFA5D6A7;
    return fallback;
}

std::optional<QString> chemColorName(const QString& formula)
{
    if (auto a = chemOf(formula))
        return a->nameMn;
    return std::nullopt;
}

std::optional<quint32> chemSolutionColor(const QString& formula)
{
    const auto a = chemOf(formula);
    if (!a)
        return std::nullopt;
    if (a->look == ChemLook::solution)
        return a->argb;
    if (formula == u"I2" || chemAscii(formula) == u"I2")
        return 0xFFA0522D;  // brown: iodine dissolves as the triiodide of the iodide beside it
    return std::nullopt;
}

namespace {
// Longest symbols first; equal lengths keep the stored order.
const std::vector<const FlameEntry*>& flameTrialOrder()
{
    static const std::vector<const FlameEntry*> order = [] {
        std::vector<const FlameEntry*> v;
        for (const auto& e : flameTable())
            v.push_back(&e);
        std::stable_sort(v.begin(), v.end(), [](const FlameEntry* a, const FlameEntry* b) {
            return a->symbol.size() > b->symbol.size();
        });
        return v;
    }();
    return order;
}

const FlameEntry* flameOf(const QString& formula)
{
    for (const FlameEntry* e : flameTrialOrder())
        if (formula.startsWith(e->symbol))
            return e;
    return nullptr;
}

const CabbageBand& bandOf(double ph)
{
    for (const auto& band : redCabbageScale())
        if (band.upperPh >= ph)
            return band;
    return redCabbageScale().back();  // above the last bound, or not a number
}
}  // namespace

std::optional<quint32> chemFlameColor(const QString& formula)
{
    if (const FlameEntry* e = flameOf(formula))
        return e->color;
    return std::nullopt;
}

std::optional<QString> chemFlameColorName(const QString& formula)
{
    if (const FlameEntry* e = flameOf(formula))
        return e->nameMn;
    return std::nullopt;
}

quint32 redCabbageColor(double ph)
{
    return bandOf(ph).color;
}

QString redCabbageColorNameMn(double ph)
{
    return bandOf(ph).nameMn;
}

std::optional<ChemAppearance> chemNamedLook(const std::vector<ChemNamedLook>& table,
                                            const QString& key)
{
    for (const ChemNamedLook& row : table)
        if (row.key == key)
            return row.appearance;
    return std::nullopt;
}

const FlameEntry* chemFlameOfIon(const QString& ion)
{
    for (const FlameEntry& entry : flameTable())
        if (entry.cationLabel == ion)
            return &entry;
    return nullptr;
}

}  // namespace zirvel
