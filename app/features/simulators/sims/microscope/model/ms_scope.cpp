#include "app/features/simulators/sims/microscope/model/ms_scope.h"

#include <algorithm>
#include <cmath>

namespace zirvel::microscope {

const MsOptics& msOptics(MsObjective objective)
{
    static const MsOptics table[] = {
        {4, 4500, 9000, 17000, 40, 1.0},
        {10, 1800, 9015, 7000, 10, 0.75},
        {40, 450, 8995, 600, 2.5, 0.42},
    };
    return table[int(objective)];
}

double msFieldDiameterUm(MsObjective objective)
{
    return msOptics(objective).fieldUm;
}

int msTotalMag(MsObjective objective)
{
    return msOptics(objective).magnification * 10;
}

MsSlide msSlideForSlug(const QString& slug)
{
    if (slug.contains(QLatin1String("tsuurm")))
        return MsSlide::pond;
    if (slug.contains(QLatin1String("navch")))
        return MsSlide::leaf;
    return MsSlide::onion;
}

double MsScope::effectiveLight() const
{
    return diaphragm * msOptics(objective).light;
}

MsLight MsScope::light() const
{
    const double e = effectiveLight();
    if (e < 0.33)
        return MsLight::dark;
    if (e > 0.8)
        return MsLight::bright;
    return MsLight::ok;
}

double MsScope::darkness() const
{
    return std::clamp((0.33 - effectiveLight()) / 0.33, 0.0, 1.0) * 0.88;
}

double MsScope::washout() const
{
    return std::clamp((effectiveLight() - 0.62) / 0.38, 0.0, 1.0);
}

double MsScope::defocusUm() const
{
    return stageUm - msOptics(objective).focusHeightUm;
}

double MsScope::defocusRatio() const
{
    return std::abs(defocusUm()) / msOptics(objective).depthOfFocusUm;
}

MsFocus MsScope::focus() const
{
    const double r = defocusRatio();
    if (r <= 1.5)
        return MsFocus::sharp;
    if (r <= 6)
        return MsFocus::near;
    if (r <= 60)
        return MsFocus::blurred;
    return MsFocus::lost;
}

double MsScope::blurFraction() const
{
    return std::min(std::max(defocusRatio() - 0.6, 0.0) * 0.0035, 0.05);
}

double MsScope::defocusFade() const
{
    return std::clamp(1 - (defocusRatio() - 40) / 160, 0.0, 1.0);
}

double MsScope::gapFor(MsObjective o) const
{
    const MsOptics& optics = msOptics(o);
    return optics.workingDistanceUm - (stageUm - optics.focusHeightUm);
}

bool MsScope::setObjective(MsObjective next)
{
    if (next == objective)
        return true;
    if (gapFor(next) >= kMsSafeGapUm) {
        objective = next;
        warning = MsWarning::none;
        return true;
    }
    warning = MsWarning::turretBlocked;
    blockedObjective = next;
    return false;
}

double MsScope::setDiaphragm(double value)
{
    diaphragm = std::clamp(value, 0.05, 1.0);
    return diaphragm;
}

void MsScope::moveStage(bool coarse, double deltaUm)
{
    if (deltaUm == 0)
        return;
    const double next = std::clamp(stageUm + deltaUm, 0.0, kMsStageMaxUm);
    const MsOptics& optics = msOptics(objective);
    const double limit = optics.focusHeightUm + optics.workingDistanceUm - kMsSafeGapUm;
    if (deltaUm > 0 && next > limit) {
        stageUm = std::max(limit, stageUm);
        warning = MsWarning::crash;
        return;
    }
    stageUm = next;
    if (coarse && objective == MsObjective::x40)
        warning = MsWarning::coarseAtHigh;
    else
        warning = MsWarning::none;
}

void MsScope::moveSlide(QPointF d)
{
    slideOffset = {std::clamp(slideOffset.x() + d.x(), -kMsSlideRangeXUm, kMsSlideRangeXUm),
                   std::clamp(slideOffset.y() + d.y(), -kMsSlideRangeYUm, kMsSlideRangeYUm)};
    if (d.x() != 0 || d.y() != 0)
        lastMove = d;
}

MsWarning MsScope::clearWarning()
{
    warning = MsWarning::none;
    return warning;
}

MsView::MsView(QSizeF size, const MsScope& scope)
    : center(size.width() / 2, size.height() / 2)
    , radius(std::max(std::min(size.width(), size.height()) / 2 - 6, 10.0))
    , scale(2 * radius / msFieldDiameterUm(scope.objective))
    , offset(scope.slideOffset)
{
}

}  // namespace zirvel::microscope
