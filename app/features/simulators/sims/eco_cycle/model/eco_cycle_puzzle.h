#pragma once
// The river restoration puzzle: four polluters spoil a river valley; a tap removes one and opens
// a slot at its place, and the fitting solution dragged from the tray fills that slot. Eight
// steps in all (four removals, four placements); with each the landscape grows healthier. Plain
// state and rules: the screen shows what these report and calls them on taps and drops.
#include "app/features/simulators/sims/eco_common/model/eco_item.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <map>
#include <set>
#include <vector>

namespace zirvel::eco {

struct EcoSpot {
    QString id;
    QString emoji;          // the polluter's icon
    QString polluterLabel;  // source text
    double x = 0, y = 0;    // centre, as fractions of the scene
    quint32 colour = 0;     // the slot's accent while empty
    QString slotLabel;      // source text of the opened slot
    QString removalNote;    // source text shown once the polluter is gone
};

struct EcoSolution {
    EcoItem item;           // `target` names its spot
    QString placementNote;  // source text shown once placed
};

// A sprite of returning life, shown from a share of the steps on.
struct EcoLife {
    QString emoji;
    double x = 0, y = 0;     // as fractions of the scene
    double threshold = 0;    // share of steps (steps / 8) from which it shows
    double bob = 0;          // vertical bobbing amplitude in logical pixels; 0 keeps it still
};

const std::vector<EcoSpot>& ecoSpots();
const std::vector<EcoSolution>& ecoSolutions();
const std::vector<EcoLife>& ecoLife();
const EcoSpot* ecoSpotById(const QString& id);

inline constexpr int kEcoSteps = 8;
inline constexpr quint32 kEcoFilledAccent = 0xFF1A936F;

class EcoCyclePuzzle {
public:
    EcoCyclePuzzle();

    // A tap on a polluter. Returns false (and changes nothing) when it was already removed or the
    // id is unknown.
    bool remove(const QString& spotId);
    // Whether the spot's slot takes `item`: its polluter is gone, nothing is placed there yet and
    // the item belongs there.
    bool accepts(const QString& spotId, const EcoItem& item) const;
    // A drop on the spot's slot. Returns false (and changes nothing) when the slot does not take
    // the item.
    bool place(const QString& spotId, const EcoItem& item);

    bool isRemoved(const QString& spotId) const { return m_removed.count(spotId) > 0; }
    // The item placed at the spot, or nullptr.
    const EcoItem* placedAt(const QString& spotId) const;
    // Whether a solution has been placed anywhere (its tray chip is used up).
    bool isUsed(const QString& solutionId) const;

    int steps() const { return static_cast<int>(m_removed.size() + m_placed.size()); }
    bool done() const { return steps() >= kEcoSteps; }
    double health() const { return steps() / double(kEcoSteps); }
    double pollution() const { return 1.0 - health(); }
    // The note bar's source text.
    const QString& note() const { return m_note; }
    // Whether the life sprite of this row shows at the current step.
    bool lifeShown(const EcoLife& life) const { return life.threshold <= health(); }

private:
    std::set<QString> m_removed;
    std::map<QString, EcoItem> m_placed;
    QString m_note;
};

// Scene geometry of the puzzle, for a scene W × H logical pixels.
struct EcoSceneSizes {
    double chip = 40;    // chip icon scale: 34 below 215 px of height, 52 from 500
    double box = 70;     // spot box width: chip + 30
    double slot = 69.2;  // estimated slot height: 0.68 chip + 42
    double sprite = 19;  // life sprite side: 0.085 H within 11…19 (…28 from 500 px)
};
EcoSceneSizes ecoSceneSizes(QSizeF scene);
// The spot's box: centred on its point, then kept 2 px inside the scene on every side (against
// the left and top edges when the scene is too small for both). `minWidth` widens it for a
// caption whose longest word needs more than the chip size gives.
QRectF ecoSpotBox(const EcoSpot& spot, QSizeF scene, double minWidth = 0);
// Top-left corner of a life sprite of side `sprite`.
QPointF ecoLifeCorner(const EcoLife& life, QSizeF scene, double sprite);
// The tray's chip icon scale: 58 when the content is at least 700 px high, else 44.
double ecoTrayChipSize(double contentHeight);

}  // namespace zirvel::eco
