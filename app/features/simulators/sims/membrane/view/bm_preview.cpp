#include "app/features/simulators/sims/membrane/view/bm_preview.h"

#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/membrane/view/bm_box_painter.h"

#include <QPainter>
#include <algorithm>

namespace zirvel::membrane {

std::shared_ptr<const BmDiffusion> bmPreviewRun()
{
    static const std::shared_ptr<const BmDiffusion> run = [] {
        auto d = std::make_shared<BmDiffusion>(3);
        d->left = 36;
        d->right = 0;
        d->kinds = BmKinds::both;
        d->pores = 6;
        d->reset();
        for (int i = 0; i < 90; ++i)
            d->step(1.0 / 30);
        return std::shared_ptr<const BmDiffusion>(std::move(d));
    }();
    return run;
}

void BmPreviewPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = std::min(size.width(), 2 * size.height());
    const double h = w / 2;
    if (w <= 0 || h <= 0)
        return;
    p.save();
    p.translate((size.width() - w) / 2, (size.height() - h) / 2);
    BmBoxPainter(bmPreviewRun()).paint(p, QSizeF(w, h));
    p.restore();
}

QGraphicsWidget* bioMembranePreview()
{
    return bioPreviewView(std::make_shared<BmPreviewPainter>(), QStringLiteral("bm-preview"));
}

}  // namespace zirvel::membrane
