#include "app/features/simulators/sims/organic_mechanism/model/om_model.h"

#include "app/features/simulators/sims/organic/model/org_local_name.h"
#include "app/features/simulators/sims/organic/model/org_text.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <unordered_map>

namespace zirvel::om {

namespace {

// The type keys (data, never shown), their labels and colours, in the fixed order.
constexpr const char16_t* kTypeKeys[] = {
    u"халах", u"нэгдэх", u"ялгаруулах",    // l10n: source only
    u"эфиржих", u"гидролиз", u"исэлдэх",   // l10n: source only
    u"полимержих", u"изомержих", u"азот",  // l10n: source only
};
constexpr const char16_t* kTypeLabels[] = {
    u"Халах",      u"Нэгдэх",    u"Ялгаруулах",    u"Эфиржих", u"Гидролиз",
    u"Исэлдэх",    u"Полимержих", u"Изомержих",    u"Азотын нэгдэл",
};
// What the labels say outside Mongolian: a key of its own per type.
constexpr const char16_t* kTypeLabelKeys[] = {
    u"органик урвалын төрөл: халах",      u"органик урвалын төрөл: нэгдэх",
    u"органик урвалын төрөл: ялгаруулах", u"органик урвалын төрөл: эфиржих",
    u"органик урвалын төрөл: гидролиз",   u"органик урвалын төрөл: исэлдэх",
    u"органик урвалын төрөл: полимержих", u"органик урвалын төрөл: изомержих",
    u"органик урвалын төрөл: азотын нэгдэл",
};
constexpr quint32 kTypeColours[] = {0xFF3D84C6, 0xFF0D9D88, 0xFFE95A8F, 0xFFE97A2B, 0xFF4DAEE5,
                                    0xFFD94B3D, 0xFF8E5CD4, 0xFF4F9E53, 0xFFEAB308};
static_assert(std::size(kTypeKeys) == std::size(kTypeLabels)
              && std::size(kTypeKeys) == std::size(kTypeLabelKeys)
              && std::size(kTypeKeys) == std::size(kTypeColours));

int typeIndex(const QString& type)
{
    for (size_t i = 0; i < std::size(kTypeKeys); ++i) {
        if (type == QString::fromUtf16(kTypeKeys[i]))
            return int(i);
    }
    return -1;
}

const QString kPolymerisation = QStringLiteral("полимержих");  // l10n: source only

QString joined(const std::vector<QString>& parts)
{
    QStringList list(parts.begin(), parts.end());
    return list.join(QStringLiteral(" + "));
}

OmFrame plainFrame(const QString& title, const QString& text, const QStringList& structures,
                   const QStringList& chips)
{
    OmFrame f;
    f.title = title;
    f.text = text;
    f.mol = omCombine(structures).mol;
    f.chips = chips;
    return f;
}

QString productCaption(const OmReaction& r)
{
    QStringList names;
    for (const auto* list : {&r.products, &r.byproducts}) {
        for (const OmSpecies& s : *list)
            names << (s.name.isEmpty() ? s.formula : s.localName());
    }
    if (names.isEmpty())
        return org::orgText(QStringLiteral("Урвал дууслаа."));
    return org::orgTextArgs(QStringLiteral("Бүтээгдэхүүн: {0}."), {names.join(QStringLiteral(", "))});
}

std::unordered_map<QString, std::optional<org::OrgMol>>& structureCache()
{
    static auto* cache = new std::unordered_map<QString, std::optional<org::OrgMol>>;
    return *cache;
}

int g_structureParses = 0;

}  // namespace

QString OmSpecies::term() const
{
    return coef == 1 ? formula : QString::number(coef) + formula;
}

QString OmSpecies::localName() const
{
    return org::orgSpeciesLocalName(name, structure);
}

const QStringList& omTypes()
{
    static const QStringList types = [] {
        QStringList out;
        for (const char16_t* key : kTypeKeys)
            out << QString::fromUtf16(key);
        return out;
    }();
    return types;
}

QStringList omTypesIn(std::span<const OmReaction> reactions)
{
    QStringList out;
    for (const QString& type : omTypes()) {
        if (std::ranges::any_of(reactions, [&](const OmReaction& r) { return r.type == type; }))
            out << type;
    }
    return out;
}

QString omTypeLabel(const QString& type)
{
    const int i = typeIndex(type);
    return i < 0 ? type : QString::fromUtf16(kTypeLabels[i]);
}

QColor omTypeColor(const QString& type, const QColor& fallback)
{
    const int i = typeIndex(type);
    return i < 0 ? fallback : QColor::fromRgba(kTypeColours[i]);
}

QString omShownText(const QString& text)
{
    for (size_t i = 0; i < std::size(kTypeLabels); ++i) {
        if (text == QString::fromUtf16(kTypeLabels[i]))
            return org::orgLanguageCode() == QLatin1String("mn")
                       ? text
                       : org::orgText(QString::fromUtf16(kTypeLabelKeys[i]));
    }
    return org::orgText(text);
}

std::optional<QString> omScopeFromSlug(const QString& slug)
{
    const QString lower = slug.toLower();
    for (const char* word : {"hydrocarbon", "oxygen", "arene", "nitrogen", "halogen"}) {
        if (lower.contains(QLatin1String(word)))
            return QString::fromLatin1(word);
    }
    return std::nullopt;
}

std::vector<const OmReaction*> omReactionsForSlug(const QString& slug,
                                                  std::span<const OmReaction> catalogue)
{
    std::vector<const OmReaction*> all;
    for (const OmReaction& r : catalogue)
        all.push_back(&r);
    const std::optional<QString> scope = omScopeFromSlug(slug);
    if (!scope)
        return all;
    std::vector<const OmReaction*> tagged;
    for (const OmReaction* r : all) {
        if (r->tags.contains(*scope))
            tagged.push_back(r);
    }
    return tagged.empty() ? all : tagged;
}

QString omTerm(const OmReaction& reaction, const OmSpecies& species)
{
    if (reaction.type != kPolymerisation)
        return species.term();
    return (species.coef == 1 ? QString() : QString::number(species.coef)) + QStringLiteral("n")
           + species.formula;
}

QString omLeftSide(const OmReaction& reaction)
{
    std::vector<QString> terms;
    for (const OmSpecies& s : reaction.reactants)
        terms.push_back(omTerm(reaction, s));
    if (reaction.reagent)
        terms.push_back(omTerm(reaction, *reaction.reagent));
    return joined(terms);
}

QString omRightSide(const OmReaction& reaction)
{
    std::vector<QString> terms;
    for (const OmSpecies& s : reaction.products)
        terms.push_back(s.term());
    for (const OmSpecies& s : reaction.byproducts)
        terms.push_back(omTerm(reaction, s));
    return joined(terms);
}

QString omEquation(const OmReaction& reaction)
{
    return omLeftSide(reaction) + (reaction.reversible ? QStringLiteral("  ↔  ") : QStringLiteral("  →  "))
           + omRightSide(reaction);
}

OmCombined omCombine(const QStringList& structures)
{
    std::vector<org::OrgAtom> atoms;
    std::vector<org::OrgBond> bonds;
    std::vector<std::vector<int>> rings;
    double cursor = 0;
    for (const QString& structure : structures) {
        const org::OrgMol mol = org::orgParse(structure);
        const int shift = int(atoms.size());
        if (!mol.atoms.empty()) {
            double minX = std::numeric_limits<double>::infinity(), maxX = -minX;
            double minY = minX, maxY = -minX;
            for (const org::OrgAtom& a : mol.atoms) {
                minX = std::min(minX, a.x);
                maxX = std::max(maxX, a.x);
                minY = std::min(minY, a.y);
                maxY = std::max(maxY, a.y);
            }
            const double dx = cursor - minX;
            const double dy = -(minY + maxY) / 2;
            for (const org::OrgAtom& a : mol.atoms)
                atoms.push_back(a.moved(a.x + dx, a.y + dy));
            cursor += (maxX - minX) + 1.4;
        }
        for (org::OrgBond b : mol.bonds) {
            b.a += shift;
            b.b += shift;
            bonds.push_back(b);
        }
        for (std::vector<int> ring : mol.rings) {
            for (int& i : ring)
                i += shift;
            rings.push_back(std::move(ring));
        }
    }
    return {org::OrgMol(std::move(atoms), std::move(bonds), std::move(rings))};
}

std::vector<OmFrame> omFrames(const OmReaction& r)
{
    std::vector<OmFrame> frames;
    const QString conditions =
        r.conditions.isEmpty()
            ? QString()
            : org::orgTextArgs(QStringLiteral(" Нөхцөл: {0}."), {org::orgText(r.conditions)});
    const QString start =
        r.reagentText.isEmpty()
            ? org::orgText(QStringLiteral("Эх бодис.")) + conditions
            : org::orgTextArgs(QStringLiteral("Эх бодис ба урвалж {0}.{1}"),
                               {org::orgText(r.reagentText), conditions});
    frames.push_back(plainFrame(org::orgText(QStringLiteral("Эхлэл")), start, r.startStructures,
                                r.startChips));
    for (size_t i = 0; i < r.steps.size(); ++i) {
        const OmStep& step = r.steps[i];
        OmFrame f;
        f.title = org::orgTextArgs(QStringLiteral("Алхам {0}"), {QString::number(i + 1)});
        f.text = org::orgText(step.text);
        f.caption = step.caption.isEmpty() ? QString() : org::orgText(step.caption);
        f.marks = step.marks;
        const org::OrgMol combined = omCombine(step.structures).mol;
        std::vector<org::OrgBond> bonds = combined.bonds;
        const int atoms = int(combined.atoms.size());
        for (const OmBond& pair : step.formed) {
            if (pair.a < 0 || pair.b < 0 || pair.a >= atoms || pair.b >= atoms)
                continue;
            f.formed.insert(int(bonds.size()));
            bonds.push_back({pair.a, pair.b, 1, false});
        }
        for (const OmBond& pair : step.broken) {
            for (size_t k = 0; k < bonds.size(); ++k) {
                const org::OrgBond& b = bonds[k];
                if ((b.a == pair.a && b.b == pair.b) || (b.a == pair.b && b.b == pair.a)) {
                    f.broken.insert(int(k));
                    break;
                }
            }
        }
        for (const OmArrow& a : step.arrows)
            f.arrows.push_back({a.from, a.to, a.via, a.bend, QString()});
        f.mol = org::OrgMol(combined.atoms, std::move(bonds), combined.rings);
        frames.push_back(std::move(f));
    }
    frames.push_back(plainFrame(org::orgText(QStringLiteral("Бүтээгдэхүүн")), productCaption(r),
                                r.productStructures, r.productChips));
    return frames;
}

std::optional<org::OrgMol> omStructureFor(const QStringList& structures)
{
    if (structures.isEmpty())
        return std::nullopt;
    const QString key = structures.join(QLatin1Char('|'));
    auto& cache = structureCache();
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    std::optional<org::OrgMol> value;
    ++g_structureParses;
    try {
        org::OrgMol mol = omCombine(structures).mol;
        if (!mol.atoms.empty())
            value = std::move(mol);
    } catch (const org::OrgParseException&) {
        value = std::nullopt;
    }
    cache.emplace(key, value);
    return value;
}

int omStructureParses()
{
    return g_structureParses;
}

}  // namespace zirvel::om
