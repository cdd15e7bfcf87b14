#include "app/features/simulators/sims/homeostasis/view/hs_preview.h"

#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/homeostasis/view/hs_figure_painter.h"
#include "app/features/simulators/sims/homeostasis/view/hs_graph_painter.h"

#include <QPainter>

namespace zirvel::homeostasis {

namespace {

constexpr double kPreviewClock = 0.3;

}  // namespace

const HsThermo& HsPreviewPainter::model()
{
    static const HsThermo m = [] {
        HsThermo t({.envC = -20, .wind = HsWind::light, .clothes = HsClothes::winter});
        t.advance(40);
        return t;
    }();
    return m;
}

void HsPreviewPainter::paint(QPainter& p, QSizeF size) const
{
    const HsThermo& m = model();
    const double split = 0.4 * size.width();
    p.save();
    HsFigurePainter(HsFigureInputs::of(m, kPreviewClock)).paint(p, QSizeF(split, size.height()));
    p.translate(split, 0);
    const QSizeF box(size.width() - split, size.height());
    p.fillRect(QRectF(QPointF(0, 0), box), Qt::white);
    p.translate(6, 6);
    HsGraphPainter(HsGraphPainter::temperature(m, 9, true))
        .paint(p, QSizeF(box.width() - 12, box.height() - 12));
    p.restore();
}

}  // namespace zirvel::homeostasis

namespace zirvel {

QGraphicsWidget* bioHomeostasisPreview()
{
    return bioPreviewView(std::make_shared<homeostasis::HsPreviewPainter>(),
                          QStringLiteral("hs-preview"));
}

}  // namespace zirvel
