#pragma once
// The ion banks of the formula games: a side panel headed "КАТИОН (+)" or "АНИОН (−)" with one
// tile per ion (symbol, charge, name); the picked ion's tile is tinted in the side's colour.
#include "app/features/activities/content/round/round_game_frame.h"
#include "app/features/simulators/sims/formula_builder/model/fb_ions.h"

#include <vector>

namespace zirvel {

// The ions a content list names by "symbol:charge" keys, in order; unknown keys are dropped and
// anything but a list gives none. The target goes in front when the list lacks it.
std::vector<const FbIon*> formulaBankOf(const boost::json::value* list, const FbIon* target);

class FormulaBank : public RoundPanel {
public:
    FormulaBank(bool cations, std::function<void(const FbIon*)> onPick, QGraphicsItem* parent);
    // The tiles of a round (rebuilt only when the list changes) and their state.
    void show(const std::vector<const FbIon*>& ions, const FbIon* picked, bool live);
    void arrangeTiles();

private:
    bool m_cations;
    std::function<void(const FbIon*)> m_onPick;
    std::vector<const FbIon*> m_ions;
    std::vector<RoundTapBox*> m_tiles;
};

}  // namespace zirvel
