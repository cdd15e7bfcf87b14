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
        const QSizeF half(size.width() / 2, size.height());
        SlTrunkPainter(slPreviewCleanPop(), SlBark::clean, 0).paint(p, half);
        p.save();
        p.translate(half.width(), 0);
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
