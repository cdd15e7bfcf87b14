#pragma once
// The osmosis tab's red blood cell, face on, in the outside salt solution: the kit's biconcave disc
// while its volume is near normal, spiky (crenated) as it loses water, rounder and evenly red as it
// swells, and after bursting a pale broken ghost in a reddened solution, with the water dots and
// net-flow arrows while the cell is whole. The cell is taken as it is when the value is made; from
// one value to the next only the cell's box and its arrows are painted again. The body (with the
// dots around it) may be drawn at a volume a frame or two old, `bodyV` (see BmBodyTurns).
#include "app/features/simulators/sims/membrane/model/bm_osmosis.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainterPath>
#include <QRgb>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zirvel::membrane {

inline constexpr QRgb kBmHaemoglobinRed = 0xFFD94B3D;
inline constexpr QRgb kBmDarkRed = 0xFF8E2219;

// The crenated outline of the radius-15 disc, kept while the crenation stays within the same 1/50.
const QPainterPath& bmCrenatedPath(double c);

class BmRbcPainter final : public platform::ui::Painter {
public:
    // `clock` gives the osmosis clock in seconds as it stands when painting.
    BmRbcPainter(std::shared_ptr<const BmRedCell> cell, double saltPct, std::function<double()> clock,
                 std::optional<double> bodyV = std::nullopt);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }
    std::optional<std::vector<QRectF>> changedAreas(const platform::ui::Painter& old, QSizeF size) const override;
    // The volume the body is drawn at.
    double bodyVolume() const { return m_bodyV; }

private:
    // The box the whole cell's body, dots and arrows may touch at `size`.
    QRectF movingArea(QSizeF size) const;

    std::shared_ptr<const BmRedCell> m_cell;
    BmRedCell m_at;
    double m_bodyV;
    double m_saltPct;
    std::function<double()> m_clock;
};

}  // namespace zirvel::membrane
