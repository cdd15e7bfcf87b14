#include "app/features/simulators/sims/group_lab/model/group_lab_panel_rules.h"

#include <algorithm>

namespace zirvel::gl {

std::vector<GlObs> glVisibleLines(const GlPanel& panel, const GlView& view)
{
    std::vector<GlObs> out;
    for (const GlObs& o : panel.obs)
        if (!view.running || o.at == 0 || view.progress >= o.at)
            out.push_back(o);
    return out;
}

bool glHintShown(const GlPanel& panel, const GlView& view)
{
    return panel.hint && !panel.hint->isEmpty() && (!view.running || view.progress >= 0.6);
}

bool glEquationShown(const GlPanel& panel, const GlView& view)
{
    return (!panel.equations.isEmpty() || panel.noReaction) && (!view.running || view.progress >= 0.25);
}

GlSaltCell glSaltCell(const GlView& view, const QString& water, int j)
{
    const QString& salt = glSalts().at(j);
    GlSaltCell cell;
    cell.key = QStringLiteral("gl-grid-") + water + u'-' + salt;
    const bool currentRow = view.halogenWater == water && view.running;
    cell.revealed = view.addedWaters.contains(water) && (!currentRow || view.progress >= 0.3 + 0.24 * j);
    cell.current = cell.revealed && currentRow;
    if (cell.revealed) cell.freed = glFreedHalogen(glDisplace(water, salt));
    return cell;
}

std::vector<GlBar> glBars(GlGroup group, GlMetric metric, const QString& sym)
{
    const bool gasDensity = metric == GlMetric::density && group == GlGroup::g8a;
    const bool degrees = metric == GlMetric::mp || metric == GlMetric::bp;
    std::vector<GlBar> bars;
    for (const GlElement& e : glElements(group)) {
        GlBar b;
        b.symbol = e.symbol;
        b.value = glValue(group, e, metric);
        b.approx = metric == GlMetric::density && e.symbol == u"Fr";
        if (metric == GlMetric::color)
            if (const auto look = glHalogenLook(e.symbol)) b.color = look->argb;
        if (b.value && metric != GlMetric::activity && metric != GlMetric::color) {
            const QString number = gasDensity ? glNum2(*b.value) : glNum(*b.value);
            b.label = (b.approx ? QStringLiteral("≈") : QString()) + number + (degrees ? QStringLiteral("°") : QString());
        }
        b.selected = e.symbol == sym;
        b.radioactive = e.radioactive();
        bars.push_back(std::move(b));
    }
    return bars;
}

double glChartTop(const std::vector<GlBar>& bars, std::optional<double> refValue, double shift)
{
    std::optional<double> top;
    for (const GlBar& b : bars)
        if (b.value) top = std::max(top.value_or(*b.value + shift), *b.value + shift);
    double t = top.value_or(1);
    t = std::max(t, refValue.value_or(0) + shift);
    return t * 1.08;
}

double glBarHeight(double value, double shift, double top, double area)
{
    const double f = top > 0 ? std::clamp((value + shift) / top, 0.0, 1.0) : 0;
    return std::max(3.0, f * area);
}

std::vector<std::pair<double, double>> glDashes(double width)
{
    std::vector<std::pair<double, double>> out;
    for (double x = 0; x < width; x += 7) out.emplace_back(x, std::min(x + 4, width));
    return out;
}

}  // namespace zirvel::gl
