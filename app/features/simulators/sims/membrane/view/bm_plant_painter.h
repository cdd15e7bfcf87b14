#pragma once
// The osmosis tab's onion epidermis cell in the outside salt solution: the rigid wall stays while
// the protoplast with its vacuole and nucleus pulls away from it as the cell loses water, held to
// the wall by fine strands, and the whole cell swells a little as it takes water up, with the
// water dots and net-flow arrows. The volume and the rate are taken when the value is made; from
// one value to the next only the cell's box and its arrows are painted again. The body (with the
// dots around it) may be drawn at a volume a frame or two old, `bodyV` (see BmBodyTurns).
#include "app/features/simulators/sims/membrane/model/bm_osmosis.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainterPath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zirvel::membrane {

// The protoplast's outline at volume v, kept while v stays within the same 0.001.
const QPainterPath& bmProtoplastPath(double v);

class BmPlantPainter final : public platform::ui::Painter {
public:
    // `clock` gives the osmosis clock in seconds as it stands when painting.
    BmPlantPainter(std::shared_ptr<const BmPlantCell> cell, double saltPct, std::function<double()> clock,
                   std::optional<double> bodyV = std::nullopt);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }
    std::optional<std::vector<QRectF>> changedAreas(const platform::ui::Painter& old, QSizeF size) const override;
    // The volume the body is drawn at.
    double bodyVolume() const { return m_bodyV; }

private:
    // The box the wall, the body, the dots and the arrows may touch at `size`.
    QRectF movingArea(QSizeF size) const;

    std::shared_ptr<const BmPlantCell> m_cell;
    BmPlantCell m_at;
    double m_bodyV;
    double m_saltPct;
    std::function<double()> m_clock;
};

}  // namespace zirvel::membrane
