#pragma once
// The moving parts of the acid rain loop: a faint track along the loop whose corners hold the
// four stations, the ground with grass, smoke rising on the left, wind along the top, rain on
// the right with splashes, and evaporation rising just inside the right side, each with arrow
// heads. How dirty it looks follows the clean fraction t; the motion follows the loop clock a
// (0…1 every 2600 ms).
#include "platform/ui/paint/painter_view.h"

#include <QPainterPath>
#include <QSizeF>
#include <memory>
#include <vector>

namespace zirvel::eco {

struct AcidDrop {
    double offset, phase, speed, length;
};
struct AcidPuff {
    double phase, speed, wobble;
};
// Made once for the whole run from generators seeded with 11 and 7.
const std::vector<AcidDrop>& acidDrops();
const std::vector<AcidPuff>& acidPuffs();

// The loop's track, kept per canvas size; shared by the painter values of one screen.
class AcidLoopCache {
public:
    const QPainterPath& loop(QSizeF size);
    int builds() const { return m_builds; }
    // The loop's corner radius at a size: never above 26 nor half the loop's width or height.
    static double cornerRadius(QSizeF size);

private:
    QSizeF m_size{-1, -1};
    QPainterPath m_loop;
    int m_builds = 0;
};

class AcidCyclePainter final : public platform::ui::Painter {
public:
    AcidCyclePainter(double clock, double clean, std::shared_ptr<AcidLoopCache> cache)
        : m_a(clock), m_t(clean), m_cache(std::move(cache))
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    double m_a;
    double m_t;
    std::shared_ptr<AcidLoopCache> m_cache;
};

}  // namespace zirvel::eco
