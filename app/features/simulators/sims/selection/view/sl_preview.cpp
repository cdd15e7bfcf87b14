#include "app/features/simulators/sims/selection/view/sl_preview.h"

#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/selection/model/sl_models.h"
#include "app/features/simulators/sims/selection/view/sl_trunk_painter.h"

#include <QPainter>
#include <memory>

namespace zirvel::selection {

namespace {

class SlPreviewPainter final : public platform::ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        if (!(size.width() > 0) || !(size.height() > 0))
            return;
        // Each half keeps its moths on its own bark: one resting by an edge would otherwise lie
        // over the other trunk or the card round the picture.
        const QSizeF half(size.width() / 2, size.height());
        p.save();
        p.setClipRect(QRectF(QPointF(), half), Qt::IntersectClip);
        SlTrunkPainter(slPreviewCleanPop(), SlBark::clean, 0).paint(p, half);
        p.restore();
        p.save();
        p.translate(half.width(), 0);
        p.setClipRect(QRectF(QPointF(), half), Qt::IntersectClip);
        SlTrunkPainter(slPreviewSootyPop(), SlBark::sooty, 0).paint(p, half);
        p.restore();
    }
    bool shouldRepaint(const Painter&) const override { return false; }
};

}  // namespace

const SlMothPop& slPreviewCleanPop()
{
    static const SlMothPop pop(3, {SlBark::clean, 10, SlMothStart::half});
    return pop;
}

const SlMothPop& slPreviewSootyPop()
{
    static const SlMothPop pop(4, {SlBark::sooty, 10, SlMothStart::half});
    return pop;
}

QGraphicsWidget* bioSelectionPreview()
{
    return bioPreviewView(std::make_shared<SlPreviewPainter>(), QStringLiteral("sl-preview"));
}

}  // namespace zirvel::selection
