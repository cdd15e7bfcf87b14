#pragma once
// The chalk build: five fixed slots of calcium carbonate in a box centred in the drop zone, filled
// from a tray of six element chips (three of them distractors). Positions are zone coordinates.
#include "app/features/activities/content/chem_build/molecule_layout.h"

#include <QSizeF>
#include <array>
#include <optional>
#include <vector>

namespace zirvel {

class CarbonateBoard {
public:
    static constexpr int kSlots = 5;
    static constexpr double kSlotRadius = 26;
    static constexpr double kHitDistance = 42;
    static constexpr double kMaxWidth = 460;
    static constexpr double kAspect = 1.8;

    // The tray in a fresh shuffled order (the app's unseeded random source).
    CarbonateBoard();

    static QString expected(int slot);
    // The ball colour of a chip or a filled slot; ink for any other symbol.
    static QColor chipColor(const QString& symbol);
    static QSizeF structureSize(QSizeF zone);
    static QPointF slotCenter(int slot, QSizeF zone);
    // The nearest slot closer than the hit distance (the lower index on a tie).
    static std::optional<int> hitSlot(QPointF p, QSizeF zone);
    // The five slots with the structure's bonds, one double.
    static std::vector<Bond> structureBonds();

    const QStringList& trayOrder() const { return m_tray; }
    const QString& slot(int i) const { return m_slots[size_t(i)]; }
    // A chip let go at `p`: the slot in reach takes it (replacing what it held). False when no
    // slot is in reach.
    bool drop(const QString& symbol, QPointF p, QSizeF zone);
    // Empties a filled slot; false for an empty one.
    bool clear(int slot);

    bool allCorrect() const { return correctCount() == kSlots; }
    int correctCount() const;
    std::vector<AtomPlacement> placements(QSizeF zone) const;

private:
    std::array<QString, kSlots> m_slots;
    QStringList m_tray;
};

}  // namespace zirvel
