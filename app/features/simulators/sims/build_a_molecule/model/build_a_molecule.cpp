#include "app/features/simulators/sims/build_a_molecule/model/build_a_molecule.h"

#include <algorithm>
#include <cmath>

namespace zirvel::bam {

namespace {

int paletteIndex(const QString& symbol)
{
    for (size_t i = 0; i < kPalette.size(); ++i)
        if (symbol == QLatin1String(kPalette[i]))
            return int(i);
    return -1;
}

}  // namespace

QString allTab()
{
    return QStringLiteral("Бүгд");
}

BenchState::BenchState(const QString& slug)
    : m_byBond(slug.contains(QStringLiteral("holboo")))
    , m_filter(allTab())
{
}

void BenchState::add(const QString& symbol)
{
    const int i = paletteIndex(symbol);
    if (i < 0)
        return;
    ++m_counts[size_t(i)];
    record();
}

void BenchState::remove(const QString& symbol)
{
    const int i = paletteIndex(symbol);
    if (i < 0)
        return;
    m_counts[size_t(i)] = std::max(0, m_counts[size_t(i)] - 1);
    record();
}

void BenchState::clear()
{
    m_counts.fill(0);
}

void BenchState::reset()
{
    clear();
    m_found.clear();
    m_filter = allTab();
}

QStringList BenchState::tabs() const
{
    if (m_byBond)
        return {allTab(), QStringLiteral("дан"), QStringLiteral("давхар"),
                QStringLiteral("гурвалсан"), QStringLiteral("ион")};
    return {allTab(),
            QStringLiteral("энгийн бодис"),
            QStringLiteral("оксид"),
            QStringLiteral("хүчил"),
            QStringLiteral("суурь"),
            QStringLiteral("давс"),
            QStringLiteral("органик")};
}

int BenchState::count(const QString& symbol) const
{
    const int i = paletteIndex(symbol);
    return i < 0 ? 0 : m_counts[size_t(i)];
}

std::vector<std::pair<QString, int>> BenchState::counts() const
{
    std::vector<std::pair<QString, int>> out;
    for (size_t i = 0; i < kPalette.size(); ++i)
        if (m_counts[i] > 0)
            out.emplace_back(QString::fromLatin1(kPalette[i]), m_counts[i]);
    return out;
}

int BenchState::atoms() const
{
    int n = 0;
    for (const int c : m_counts)
        n += c;
    return n;
}

const MolDef* BenchState::match() const
{
    return molMatch(counts());
}

std::vector<const MolDef*> BenchState::listed() const
{
    std::vector<const MolDef*> found, rest;
    for (const MolDef& def : molDefs()) {
        const QString& key = m_byBond ? def.bondType : def.category;
        if (m_filter != allTab() && m_filter != key)
            continue;
        (this->found(def) ? found : rest).push_back(&def);
    }
    found.insert(found.end(), rest.begin(), rest.end());
    return found;
}

void BenchState::record()
{
    if (const MolDef* def = match())
        m_found.insert(def->formula);
}

double benchBallSize(int balls, QSizeF area)
{
    const auto fits = [&](double d) {
        const double gap = benchBallGap(d);
        const int perRow = std::max(1, int(std::floor((area.width() + gap) / (d + gap))));
        const int rows = (balls + perRow - 1) / perRow;
        return rows * d + (rows - 1) * gap <= area.height() && d <= area.width();
    };
    double d = 38;
    while (balls > 0 && d > 0.5 && !fits(d))
        d *= 0.98;
    return d;
}

}  // namespace zirvel::bam
