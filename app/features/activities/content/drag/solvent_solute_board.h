#pragma once
// The solvent and solute game without its scene: six built-in solutions, and where the two
// chips of the current one lie (the tray, the solvent zone or the solute zone). Chip 0 is the
// solvent, chip 1 the solute; zone 0 takes the solvent, zone 1 the solute.
#include <QString>
#include <QList>

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

struct SolventRound {
    QString name;
    QString pic;
    QString solvent;
    QString solute;
    QString fact;
};

class SolventSoluteBoard {
public:
    static constexpr int kRounds = 6;
    static const std::array<SolventRound, kRounds>& rounds();

    int round() const { return m_round; }
    const SolventRound& current() const { return rounds()[size_t(m_round)]; }
    bool isLast() const { return m_round == kRounds - 1; }
    QString chipText(int chip) const { return chip == 0 ? current().solvent : current().solute; }

    std::optional<int> zoneOf(int chip) const;
    // The chip a zone holds (the first placed there).
    std::optional<int> chipInZone(int zone) const;
    // The chips left in the tray, solute first on even rounds.
    QList<int> trayChips() const;
    int placedCount() const { return int(m_placements.size()); }
    std::optional<int> selected() const { return m_selected; }
    bool solved() const;
    // The chips not in their own zone (placed in the other one or still in the tray).
    std::vector<int> misplacedChips() const;

    // An empty zone, or the zone already holding this chip.
    bool accepts(int zone, int chip) const;
    // Every move below returns whether a chip moved (a wrong banner then goes).
    bool drop(int chip, int zone);
    bool returnToTray(int chip);
    // A tap on a tray chip selects it, or clears the selection when it was selected.
    void tapTrayChip(int chip);
    // Places the selected chip in an empty zone.
    bool tapZone(int zone);

    // The next solution with its chips back in the tray; the last one stays.
    void nextRound();
    // Inside an exam: the current round counts when a chip has been placed.
    void recordExamRound();
    int examSolved() const;

private:
    int m_round = 0;
    std::vector<std::pair<int, int>> m_placements;  // chip, zone; in order of placing
    std::optional<int> m_selected;
    std::map<int, bool> m_exam;
};

}  // namespace zirvel
