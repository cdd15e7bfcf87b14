#include "app/features/simulators/sims/reaction_time/view/rt_preview.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/reaction_time/view/rt_stage_painter.h"

#include <cmath>
#include <memory>

namespace zirvel::reaction_time {

QString rtPreviewKey(QSizeF size)
{
    return QStringLiteral("rt-preview-%1x%2").arg(std::lround(size.width() * 4)).arg(std::lround(size.height() * 4));
}

void RtPreviewPainter::paint(QPainter& p, QSizeF size) const
{
    if (!(size.width() > 0) || !(size.height() > 0))
        return;
    // The list repaints its cards as it scrolls: the stage is drawn once and blitted after that.
    bio::bkCachedDrawn(p, bio::BioKitLook::standard(), rtPreviewKey(size), [size](QPainter& q, const bio::BioKitLook&) {
        RtStagePainter(RtStagePainter::preview()).paint(q, size);
    });
}

QGraphicsWidget* bioReactionTimePreview()
{
    return bioPreviewView(std::make_shared<RtPreviewPainter>(), QStringLiteral("rt-preview"));
}

}  // namespace zirvel::reaction_time
