#pragma once
// The workbench of the molecule builder: atoms of twelve elements go on and off the bench, a
// bench that holds exactly a catalogue molecule records it as found, and the collection is
// filtered by substance class or, for bond lessons, by bond type.
#include "app/features/simulators/sims/common/model/mol_struct.h"

#include <QSet>
#include <QSizeF>
#include <QStringList>
#include <array>
#include <vector>

namespace zirvel::bam {

inline constexpr std::array<const char*, 12> kPalette{"H",  "O", "C", "N",  "Cl", "S",
                                                      "F",  "Br", "Na", "K", "Mg", "Ca"};

// The tab that shows everything (a source text).
QString allTab();

class BenchState {
public:
    // A slug containing "holboo" filters by bond type.
    explicit BenchState(const QString& slug = {});

    void add(const QString& symbol);
    void remove(const QString& symbol);
    // Empties the bench; the found molecules and the tab stay.
    void clear();
    // Empties the bench and the found set and shows every molecule.
    void reset();
    void setFilter(const QString& tab) { m_filter = tab; }

    bool byBond() const { return m_byBond; }
    const QString& filter() const { return m_filter; }
    QStringList tabs() const;
    int count(const QString& symbol) const;
    // The bench's atoms as (symbol, count) in palette order, without zeros.
    std::vector<std::pair<QString, int>> counts() const;
    int atoms() const;
    const MolDef* match() const;
    bool found(const MolDef& def) const { return m_found.contains(def.formula); }
    int foundCount() const { return int(m_found.size()); }
    // The molecules of the chosen tab, the found ones first, each group in catalogue order.
    std::vector<const MolDef*> listed() const;

private:
    void record();

    bool m_byBond = false;
    std::array<int, kPalette.size()> m_counts{};
    QSet<QString> m_found;
    QString m_filter;
};

// The diameter of the bench's balls: 38 while `balls` fit in `area` in rows 10 apart. When they
// would not, the whole flow is scaled down, balls and gaps alike (rewrapped at the bench's width),
// until every ball fits, so each stays visible and tappable however many there are.
double benchBallSize(int balls, QSizeF area);
// The gap between balls (and rows) that goes with a ball of diameter `ball`.
inline double benchBallGap(double ball) { return ball * 10 / 38; }

}  // namespace zirvel::bam
