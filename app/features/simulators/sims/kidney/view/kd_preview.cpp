#include "app/features/simulators/sims/kidney/view/kd_preview.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/kidney/view/kd_nephron_painter.h"
#include "platform/ui/paint/cache_registry.h"

#include <QPainterPath>
#include <memory>

namespace zirvel::kidney {

namespace {

constexpr std::uint64_t kPreviewSeed = 4;
constexpr double kPreviewWarmSeconds = 16;

std::unique_ptr<KdStream>& previewSlot()
{
    static std::unique_ptr<KdStream> stream;
    return stream;
}

class KdPreviewPainter final : public platform::ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        if (!(size.width() > 0) || !(size.height() > 0))
            return;
        QPainterPath box;
        box.addRect(QRectF(QPointF(0, 0), size));
        // The nephron's vessels run on past the stage's edges, as on the lab's framed stage: the
        // card's picture keeps to its stage.
        p.save();
        p.setClipRect(QRectF(QPointF(0, 0), size), Qt::IntersectClip);
        bio::bkFill(p, bio::BioKitLook::standard(), box, kKdCortex);
        KdNephronPainter(&kdPreviewStream().particles(), std::nullopt, std::nullopt).paint(p, size);
        p.restore();
    }
    bool shouldRepaint(const Painter&) const override { return false; }
};

}  // namespace

const KdStream& kdPreviewStream()
{
    std::unique_ptr<KdStream>& stream = previewSlot();
    if (!stream) {
        stream = std::make_unique<KdStream>(kPreviewSeed);
        stream->warmUp(kPreviewWarmSeconds);
        static const platform::ui::CacheRegistry::Id registered =
            platform::ui::CacheRegistry::add([] { previewSlot().reset(); });
        (void)registered;
    }
    return *stream;
}

QGraphicsWidget* bioKidneyPreview()
{
    return bioPreviewView(std::make_shared<KdPreviewPainter>(), QStringLiteral("kd-preview"));
}

}  // namespace zirvel::kidney
