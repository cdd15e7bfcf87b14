#pragma once
// The disperse mode's ground strip: sky, steppe, soil with pebbles, the zone borders and the
// parent plant, kept as one picture per size and seed; over it the seed in flight with its
// carrier, and after the landing the seedlings. Also the six seed pictures and their icon.
#include "app/features/simulators/sims/pollination/model/po_dispersal.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointF>
#include <optional>

class QPainter;

namespace zirvel::pollination {

// The picture of a seed or fruit centred at `centre`, `size` across; the dandelion's pappus
// rays get their barbs only from a size of 22.
void poPaintSeed(QPainter& p, PoSeed seed, QPointF centre, double size);
// The bird facing right at `at`, `scale` canvas units per bird unit, its wings at −1 … 1.
void poPaintBird(QPainter& p, QPointF at, double scale, double wing);

class PoStripPainter : public platform::ui::Painter {
public:
    PoStripPainter(PoSeed seed, std::optional<PoDispersal> dispersal, double progress, double phase)
        : m_seed(seed)
        , m_dispersal(dispersal)
        , m_progress(progress)
        , m_phase(phase)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    PoSeed m_seed;
    std::optional<PoDispersal> m_dispersal;
    double m_progress;
    double m_phase;
};

// A seed's picture centred in its box, the box's shorter side across.
class PoSeedIconPainter : public platform::ui::Painter {
public:
    explicit PoSeedIconPainter(PoSeed seed) : m_seed(seed) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override
    {
        return static_cast<const PoSeedIconPainter&>(old).m_seed != m_seed;
    }

private:
    PoSeed m_seed;
};

}  // namespace zirvel::pollination
