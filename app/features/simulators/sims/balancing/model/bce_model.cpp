#include "app/features/simulators/sims/balancing/model/bce_model.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zirvel {

namespace {

using A = BceAtom;

BceMolecule mol(const char16_t* label, std::vector<BceAtom> atoms)
{
    return {QString::fromUtf16(label), std::move(atoms)};
}

// Every molecule with a label has one drawing wherever it occurs.
const std::map<QString, BceMolecule>& drawings()
{
    static const std::map<QString, BceMolecule> table = [] {
        const QString H = QStringLiteral("H"), C = QStringLiteral("C"), N = QStringLiteral("N"),
                      O = QStringLiteral("O"), S = QStringLiteral("S"), Cl = QStringLiteral("Cl"),
                      Na = QStringLiteral("Na"), Mg = QStringLiteral("Mg"),
                      Al = QStringLiteral("Al");
        const std::vector<BceMolecule> list = {
            mol(u"N₂", {{N, -0.55, 0, 0.66}, {N, 0.55, 0, 0.66}}),
            mol(u"H₂", {{H, -0.5, 0, 0.5}, {H, 0.5, 0, 0.5}}),
            mol(u"NH₃", {{N, 0, 0.06, 0.7}, {H, -0.72, 0.5, 0.46}, {H, 0.72, 0.5, 0.46},
                         {H, 0, -0.72, 0.46}}),
            mol(u"H₂O", {{O, 0, 0, 0.7}, {H, -0.72, 0.46, 0.46}, {H, 0.72, 0.46, 0.46}}),
            mol(u"O₂", {{O, -0.55, 0, 0.66}, {O, 0.55, 0, 0.66}}),
            mol(u"CH₄", {{C, 0, 0, 0.7}, {H, -0.68, 0.52, 0.44}, {H, 0.68, 0.52, 0.44},
                         {H, -0.68, -0.52, 0.44}, {H, 0.68, -0.52, 0.44}}),
            mol(u"CO₂", {{C, 0, 0, 0.66}, {O, -0.92, 0, 0.62}, {O, 0.92, 0, 0.62}}),
            mol(u"C", {{C, 0, 0, 0.7}}),
            mol(u"CO", {{C, -0.5, 0, 0.66}, {O, 0.5, 0, 0.62}}),
            mol(u"S", {{S, 0, 0, 0.8}}),
            mol(u"SO₂", {{S, 0, 0, 0.8}, {O, -1, 0.4, 0.62}, {O, 1, 0.4, 0.62}}),
            mol(u"SO₃", {{S, 0, 0, 0.8}, {O, 0, -1.05, 0.62}, {O, -0.95, 0.6, 0.62},
                         {O, 0.95, 0.6, 0.62}}),
            mol(u"NO", {{N, -0.5, 0, 0.66}, {O, 0.5, 0, 0.62}}),
            mol(u"NO₂", {{N, 0, 0, 0.66}, {O, -0.95, 0.38, 0.62}, {O, 0.95, 0.38, 0.62}}),
            mol(u"Cl₂", {{Cl, -0.6, 0, 0.72}, {Cl, 0.6, 0, 0.72}}),
            mol(u"HCl", {{Cl, 0.35, 0, 0.72}, {H, -0.7, 0, 0.44}}),
            mol(u"Na", {{Na, 0, 0, 0.85}}),
            mol(u"NaCl", {{Na, -0.65, 0, 0.85}, {Cl, 0.65, 0, 0.72}}),
            mol(u"Mg", {{Mg, 0, 0, 0.8}}),
            mol(u"MgO", {{Mg, -0.6, 0, 0.8}, {O, 0.6, 0, 0.66}}),
            mol(u"Al", {{Al, 0, 0, 0.78}}),
            mol(u"Al₂O₃", {{Al, -1, 0, 0.72}, {Al, 1, 0, 0.72}, {O, 0, 0, 0.6},
                           {O, -0.5, 0.9, 0.6}, {O, 0.5, -0.9, 0.6}}),
            mol(u"H₂O₂", {{O, -0.5, 0, 0.7}, {O, 0.5, 0, 0.7}, {H, -0.95, 0.8, 0.44},
                          {H, 0.95, -0.8, 0.44}}),
            mol(u"C₂H₆", {{C, -0.6, 0, 0.64}, {C, 0.6, 0, 0.64}, {H, -1.25, 0.7, 0.42},
                          {H, -1.25, -0.7, 0.42}, {H, -0.35, 1.1, 0.42}, {H, 1.25, 0.7, 0.42},
                          {H, 1.25, -0.7, 0.42}, {H, 0.35, -1.1, 0.42}}),
            mol(u"C₃H₈", {{C, -1.15, 0, 0.6}, {C, 0, 0.35, 0.6}, {C, 1.15, 0, 0.6},
                          {H, -1.7, 0.75, 0.4}, {H, -1.8, -0.6, 0.4}, {H, -1, -0.95, 0.4},
                          {H, -0.45, 1.1, 0.4}, {H, 0.45, 1.1, 0.4}, {H, 1.7, 0.75, 0.4},
                          {H, 1.8, -0.6, 0.4}, {H, 1, -0.95, 0.4}}),
            mol(u"H₂S", {{S, 0, 0, 0.8}, {H, -0.9, 0.6, 0.44}, {H, 0.9, 0.6, 0.44}}),
            mol(u"N₂O", {{N, -1, 0, 0.66}, {N, 0, 0, 0.66}, {O, 1, 0, 0.62}}),
        };
        std::map<QString, BceMolecule> out;
        for (const BceMolecule& m : list)
            out.emplace(m.label, m);
        return out;
    }();
    return table;
}

std::vector<BceMolecule> side(std::initializer_list<const char16_t*> labels)
{
    std::vector<BceMolecule> out;
    for (const char16_t* label : labels)
        out.push_back(drawings().at(QString::fromUtf16(label)));
    return out;
}

BceReaction reaction(const char16_t* name, std::initializer_list<const char16_t*> left,
                     std::initializer_list<const char16_t*> right)
{
    return {QString::fromUtf16(name), side(left), side(right)};
}

}  // namespace

BceCounts BceMolecule::counts() const
{
    BceCounts out;
    for (const BceAtom& atom : atoms) {
        auto it = std::find_if(out.begin(), out.end(),
                               [&](const auto& entry) { return entry.first == atom.symbol; });
        if (it == out.end())
            out.emplace_back(atom.symbol, 1);
        else
            ++it->second;
    }
    return out;
}

int BceMolecule::count(const QString& symbol) const
{
    return int(std::count_if(atoms.begin(), atoms.end(),
                             [&](const BceAtom& atom) { return atom.symbol == symbol; }));
}

const std::vector<BceReaction> kBceReactions = {
    reaction(u"Аммиак", {u"N₂", u"H₂"}, {u"NH₃"}),
    reaction(u"Ус задлах", {u"H₂O"}, {u"H₂", u"O₂"}),
    reaction(u"Метан шатаах", {u"CH₄", u"O₂"}, {u"CO₂", u"H₂O"}),
    reaction(u"Ус үүсэх", {u"H₂", u"O₂"}, {u"H₂O"}),
    reaction(u"Нүүрстөрөгч шатах", {u"C", u"O₂"}, {u"CO₂"}),
    reaction(u"Дутуу исэл (CO) шатах", {u"CO", u"O₂"}, {u"CO₂"}),
    reaction(u"Хүхэр шатах", {u"S", u"O₂"}, {u"SO₂"}),
    reaction(u"Хүхрийн оксид исэлдэх", {u"SO₂", u"O₂"}, {u"SO₃"}),
    reaction(u"Азот исэлдэх", {u"N₂", u"O₂"}, {u"NO"}),
    reaction(u"Азотын оксид исэлдэх", {u"NO", u"O₂"}, {u"NO₂"}),
    reaction(u"Аммиак исэлдэх", {u"NH₃", u"O₂"}, {u"NO", u"H₂O"}),
    reaction(u"Хлорт устөрөгч", {u"H₂", u"Cl₂"}, {u"HCl"}),
    reaction(u"Хоолны давс", {u"Na", u"Cl₂"}, {u"NaCl"}),
    reaction(u"Магни исэлдэх", {u"Mg", u"O₂"}, {u"MgO"}),
    reaction(u"Хөнгөн цагаан исэлдэх", {u"Al", u"O₂"}, {u"Al₂O₃"}),
    reaction(u"Хэт исэл задрах", {u"H₂O₂"}, {u"H₂O", u"O₂"}),
    reaction(u"Этан шатах", {u"C₂H₆", u"O₂"}, {u"CO₂", u"H₂O"}),
    reaction(u"Пропан шатах", {u"C₃H₈", u"O₂"}, {u"CO₂", u"H₂O"}),
    reaction(u"Хүхэрт устөрөгч шатах", {u"H₂S", u"O₂"}, {u"SO₂", u"H₂O"}),
    reaction(u"Азотын дутуу исэл", {u"N₂O"}, {u"N₂", u"O₂"}),
};

QStringList bceElements(const BceReaction& reaction)
{
    QStringList out;
    for (const auto* list : {&reaction.reactants, &reaction.products})
        for (const BceMolecule& m : *list)
            for (const BceAtom& atom : m.atoms)
                if (!out.contains(atom.symbol))
                    out << atom.symbol;
    return out;
}

int bceSideCount(const std::vector<BceMolecule>& side, const std::vector<int>& coefs,
                 const QString& symbol)
{
    int total = 0;
    for (size_t i = 0; i < side.size() && i < coefs.size(); ++i)
        total += side[i].count(symbol) * coefs[i];
    return total;
}

bool bceBalanced(const BceReaction& reaction, const std::vector<int>& reactantCoefs,
                 const std::vector<int>& productCoefs)
{
    int leftTotal = 0;
    for (const QString& symbol : bceElements(reaction)) {
        const int left = bceSideCount(reaction.reactants, reactantCoefs, symbol);
        if (left != bceSideCount(reaction.products, productCoefs, symbol))
            return false;
        leftTotal += left;
    }
    return leftTotal > 0;
}

quint32 bceElementColor(const QString& symbol)
{
    static const std::map<QString, quint32> colours = {
        {QStringLiteral("H"), 0xFFEDEDED},  {QStringLiteral("C"), 0xFF4A4A4A},
        {QStringLiteral("N"), 0xFF2E4FD6},  {QStringLiteral("O"), 0xFFE8402C},
        {QStringLiteral("S"), 0xFFF0C419},  {QStringLiteral("Cl"), 0xFF6FBF3B},
        {QStringLiteral("Na"), 0xFF9B59D0}, {QStringLiteral("Mg"), 0xFF3FB6A8},
        {QStringLiteral("Al"), 0xFFA0AEB8},
    };
    const auto it = colours.find(symbol);
    return it == colours.end() ? 0xFF888888 : it->second;
}

double bceOutlineWidth(double scale)
{
    return std::clamp(0.07 * scale, 1.0, 2.4);
}

BceGrid bceGrid(int n, double w, double h)
{
    if (n < 1 || w <= 0 || h <= 0)
        return {};
    const int columns = std::clamp(int(std::ceil(std::sqrt(n * w / h))), 1, n);
    return {columns, (n + columns - 1) / columns};
}

BceGridPlacement bceGridPlacement(int n, QPointF topLeft, QSizeF box)
{
    BceGridPlacement out;
    const double inset = 0.08 * box.width();
    const double w = box.width() - 2 * inset, h = box.height() - 2 * inset;
    const BceGrid grid = bceGrid(n, w, h);
    if (grid.columns == 0)
        return out;
    const double cw = w / grid.columns, ch = h / grid.rows;
    out.scale = 0.3 * std::min(cw, ch);
    for (int i = 0; i < n; ++i)
        out.centres.emplace_back(topLeft.x() + inset + (i % grid.columns + 0.5) * cw,
                                 topLeft.y() + inset + (i / grid.columns + 0.5) * ch);
    return out;
}

double bceTilt(int left, int right)
{
    return -(std::clamp(left - right, -4, 4) / 4.0) * 0.26;
}

std::vector<QPointF> bcePanBalls(int count)
{
    std::vector<QPointF> out;
    for (int t = 0; t < std::min(count, 6); ++t)
        out.emplace_back((t % 3 - 1) * 14.7, -8.4 - 14 * (t / 3));
    return out;
}

}  // namespace zirvel
