#pragma once
// The path labs' pictures: a stalk standing in dyed water with its xylem turning red, the stem's
// cross-section at the cut, and a young tree over the weeks after its bark is ringed.
#include "app/features/simulators/sims/plant_transport/model/pt_leaf_path.h"
#include "platform/ui/paint/painter_view.h"

#include <optional>

namespace zirvel::plant {

// The dye stage, a 130 × 150 design: h cm of the stalk lies at design y 140 − 5.5 h.
class PtDyePainter final : public platform::ui::Painter {
public:
    PtDyePainter(bool leafy, bool fan, double dyeCm, int cutCm, double time)
        : leafy(leafy), fan(fan), dyeCm(dyeCm), cutCm(cutCm), time(time)
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    // Design y of the stalk's top and of the dye front (never above 2 below the top).
    double topY() const { return leafy ? 26 : 30; }
    double frontY() const;

    bool leafy;
    bool fan;
    double dyeCm;
    int cutCm;
    double time;
};

// The stem cut across, a 140 × 140 design: a dashed empty circle before any cut, else eight
// bundles whose xylem vessels are red when the dye had reached the cut.
class PtSectionPainter final : public platform::ui::Painter {
public:
    explicit PtSectionPainter(std::optional<bool> dyed) : dyed(dyed) {}
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    std::optional<bool> dyed;
};

// The ringed (or whole) branch, a 220 × 160 design; `time` moves the water and sugar dots.
class PtRingPainter final : public platform::ui::Painter {
public:
    PtRingPainter(PtRing ring, double time) : ring(ring), time(time) {}
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    // Figure units: the trunk's half-width above and below the ring, the swelling's bulge and
    // the fruits' radius (design units).
    double upperHalfWidth() const;
    double lowerHalfWidth() const;
    double bulge() const;
    double fruitRadius() const;

    PtRing ring;
    double time;
};

}  // namespace zirvel::plant
