#include "app/features/simulators/sims/photosynthesis/view/ps_preview.h"

#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/photosynthesis/view/ps_stage_painters.h"

namespace zirvel::photosynthesis {

const std::vector<PsBubble>& psPreviewBubbles()
{
    static const std::vector<PsBubble> bubbles{{0.08, 0.5, 2.2}, {0.34, -1, 2.0}, {0.6, 1, 2.4}, {0.86, -0.5, 1.8}};
    return bubbles;
}

namespace {

// The stage never changes on the card.
class PreviewPainter : public PsBubbleStagePainter {
public:
    PreviewPainter() : PsBubbleStagePainter(PsConditions{}, psPreviewBubbles()) {}
    bool shouldRepaint(const Painter&) const override { return false; }
};

}  // namespace

QGraphicsWidget* bioPhotosynthesisPreview()
{
    return bioPreviewView(std::make_shared<PreviewPainter>(), QStringLiteral("ps-preview"));
}

}  // namespace zirvel::photosynthesis
