#include "app/features/simulators/sims/microbe_culture/view/mc_preview.h"

#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/microbe_culture/view/mc_plate_paint.h"

#include <QPainter>
#include <algorithm>
#include <memory>

namespace zirvel::microbe {

namespace {

class McPreviewPainter final : public platform::ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        // Two square dishes side by side, centred, 6 apart.
        const double gap = 6;
        const double side = std::min((size.width() - gap) / 2, size.height());
        if (!(side > 0))
            return;
        const double left = (size.width() - 2 * side - gap) / 2;
        const double top = (size.height() - side) / 2;
        for (int k = 0; k < 2; ++k) {
            p.save();
            p.translate(left + k * (side + gap), top);
            paintMcPlate(p, QSizeF(side, side),
                         McPlateView::of(mcPreviewCulture(), kMcPreviewPlates[k]));
            p.restore();
        }
    }
    bool shouldRepaint(const Painter&) const override { return false; }
};

}  // namespace

const McCulture& mcPreviewCulture()
{
    static const McCulture culture = [] {
        McCulture c;
        c.seal();
        c.start();
        c.advance(kMcCultureHours);
        return c;
    }();
    return culture;
}

QGraphicsWidget* bioMicrobeCulturePreview()
{
    return bioPreviewView(std::make_shared<McPreviewPainter>(), QStringLiteral("mc-preview"));
}

}  // namespace zirvel::microbe
