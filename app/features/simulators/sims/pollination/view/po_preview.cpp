#include "app/features/simulators/sims/pollination/view/po_preview.h"

#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/pollination/view/po_meadow_painter.h"

#include <QPainter>
#include <memory>

namespace zirvel::pollination {

namespace {

constexpr double kPreviewProgress = 0.42;

class PoPreviewPainter final : public platform::ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        p.fillRect(QRectF(QPointF(), size), QColor::fromRgba(0xFFDDEFF7));
        static const auto run = std::make_shared<const PoRun>(PoFlower(), PoAgent::bee);
        PoMeadowPainter(PoFlower(), PoAgent::bee, run, kPreviewProgress, 0).paint(p, size);
    }
    bool shouldRepaint(const Painter&) const override { return false; }
};

}  // namespace

QGraphicsWidget* bioPollinationPreview()
{
    return bioPreviewView(std::make_shared<PoPreviewPainter>(), QStringLiteral("po-preview"));
}

}  // namespace zirvel::pollination
