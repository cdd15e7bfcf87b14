#include "app/features/simulators/sims/plant_growth/view/pg_preview.h"

#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/plant_growth/view/pg_drawings.h"

#include <QPainter>
#include <memory>

namespace zirvel::plant_growth {

namespace {

constexpr double kGap = 4;
constexpr double kPreviewDay = 5;
constexpr double kPlantU = 0.5;

class PgPreviewPainter final : public platform::ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        const std::array<QRectF, 3> boxes = pgPreviewBoxes(size);
        const PgGermLab& lab = pgPreviewLab();
        const auto at = [&p](const QRectF& box, const platform::ui::Painter& painter) {
            if (!(box.width() > 0) || !(box.height() > 0))
                return;
            p.save();
            p.translate(box.topLeft());
            painter.paint(p, box.size());
            p.restore();
        };
        at(boxes[0], PgCupPainter(lab.cups[0], lab.seeds(0, 0), lab.day()));
        at(boxes[1], PgJarPainter(PgSolution::full, kPgMineralDays, kPlantU));
        at(boxes[2], PgJarPainter(PgSolution::noN, kPgMineralDays, kPlantU));
    }
    bool shouldRepaint(const Painter&) const override { return false; }
};

}  // namespace

const PgGermLab& pgPreviewLab()
{
    static const PgGermLab lab = [] {
        PgGermLab g;
        g.cups[0].light = true;
        g.setDay(kPreviewDay);
        return g;
    }();
    return lab;
}

std::array<QRectF, 3> pgPreviewBoxes(QSizeF card)
{
    const double unit = std::max(0.0, card.width() - 2 * kGap) / 11;
    const double h = std::max(0.0, card.height());
    const QRectF cup(0, 0, 5 * unit, h);
    const QRectF full(cup.right() + kGap, 0, 3 * unit, h);
    const QRectF noN(full.right() + kGap, 0, 3 * unit, h);
    return {cup, full, noN};
}

QGraphicsWidget* bioPlantGrowthPreview()
{
    return bioPreviewView(std::make_shared<PgPreviewPainter>(), QStringLiteral("pg-preview"));
}

}  // namespace zirvel::plant_growth
