#include "app/features/simulators/sims/bio_common/model/bio_layout.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

double bioUpscale(QSizeF layoutSize)
{
    const double w = layoutSize.width(), h = layoutSize.height();
    if (!std::isfinite(w) || !std::isfinite(h) || w < 0 || h < 0)
        return 1;
    const double r = std::min(w / 692, h / 400);
    if (std::isnan(r) || r <= 1.15)
        return 1;
    return std::min(r, 1.9);
}

bool bioCompactAt(double scale)
{
    return scale < 0.95;
}

double bioFloorAt(double scale)
{
    return bioCompactAt(scale) ? std::min(9.1 / scale, 12.2) : 0.0;
}

double bioPillSizeAt(double scale)
{
    return std::max(12.0, bioFloorAt(scale));
}

bool ccCompactFor(double width, double height)
{
    const double s = std::min((width - 152) / 588, (height - 18) / 342);
    return s < 0.82;
}

BioFrameLayout bioFrameLayout(QSizeF outer, bool hasHeader)
{
    const auto side = [](double v, double inset, double fallback) {
        return std::isfinite(v) && v > 0 ? std::max(0.0, v - inset) : fallback;
    };
    double w = side(outer.width(), kBioInsetLeft + kBioInsetRight, kBioDesignSize.width());
    double h = side(outer.height(), kBioInsetTop + kBioInsetBottom, kBioDesignSize.height());
    if (!(w > 0))
        w = kBioDesignSize.width();
    if (!(h > 0))
        h = kBioDesignSize.height();
    BioFrameLayout out;
    out.scale = std::min({w / kBioDesignSize.width(), h / kBioDesignSize.height(), 1.0});
    out.layoutSize = QSizeF(w / out.scale, h / out.scale);
    out.upscale = bioUpscale(out.layoutSize);
    out.columnSize = out.layoutSize / out.upscale;
    out.headerOwnLine = hasHeader && out.scale < 0.82 && out.columnSize.height() >= 396;
    out.bodyCap = std::max(0.6 * out.columnSize.width(), 310.0);
    return out;
}

}  // namespace zirvel
