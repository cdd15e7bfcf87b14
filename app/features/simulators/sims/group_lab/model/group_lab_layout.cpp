#include "app/features/simulators/sims/group_lab/model/group_lab_layout.h"

#include "app/features/simulators/sims/group_lab/model/gl_text.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zirvel::gl {

GlPageScale glPageScale(QSizeF space)
{
    const double w = space.width(), h = space.height();
    if (w >= 1000 && std::isfinite(h) && h > 0) {
        const double s = std::min({w / 920, h / 430, 1.5});
        if (s > 1)
            return {s, QSizeF(w / s, h / s)};
    }
    return {1, space};
}

GlHeaderFit glHeaderFit(double rowWidth, bool compact, const std::vector<double>& tabs, double full,
                        double brief)
{
    double tabsWidth = 0;
    for (const double t : tabs)
        tabsWidth += t + 25;
    if (!tabs.empty())
        tabsWidth += 5 * double(tabs.size() - 1);
    const double free = compact ? 64 + 56 : 0;
    GlHeaderFit fit;
    fit.room = std::max(0.0, rowWidth - free - tabsWidth - 8);
    const auto fits = [&](double width) { return width > 0 && 17 * fit.room / width >= 10; };
    fit.title = fits(full) ? GlTitle::full : fits(brief) ? GlTitle::brief : GlTitle::none;
    return fit;
}

double glColumnWidth(bool compact, double width)
{
    return std::clamp(width * (compact ? 0.18 : 0.185), 100.0, 190.0);
}

double glPanelWidth(bool compact, double width)
{
    return std::clamp(width * (compact ? 0.335 : 0.34), 190.0, 400.0);
}

std::optional<GlReference> glCompareReference(GlGroup group, GlMetric metric)
{
    if (metric != GlMetric::density)
        return std::nullopt;
    if (group == GlGroup::g8a)
        return GlReference{1.29, glTextArgs(QStringLiteral("агаар {0}"), {glNum(1.29)})};
    if (group == GlGroup::g1a || group == GlGroup::g2a)
        return GlReference{1.0, glTextArgs(QStringLiteral("ус {0}"), {glNum(1.0)})};
    return std::nullopt;
}

double glCompareShift(GlMetric metric)
{
    return metric == GlMetric::mp || metric == GlMetric::bp ? 273 : 0;
}

QString glCompareUnit(GlGroup group, GlMetric metric)
{
    switch (metric) {
    case GlMetric::density:
        return group == GlGroup::g8a ? QStringLiteral("г/л") : QStringLiteral("г/см³");
    case GlMetric::mp:
    case GlMetric::bp:
        return QStringLiteral("°C");
    case GlMetric::activity:
    case GlMetric::color:
        return {};
    }
    return {};
}

}  // namespace zirvel::gl
