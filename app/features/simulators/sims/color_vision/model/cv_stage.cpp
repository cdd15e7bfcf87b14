#include "app/features/simulators/sims/color_vision/model/cv_stage.h"

#include "app/features/simulators/sims/color_vision/model/cv_standard.h"

#include <algorithm>
#include <cmath>

namespace zirvel::colorvision {

namespace {

double length(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

const QPointF kMixAim{57, 82};
const QPointF kAimA{57, 60};
const QPointF kAimB{57, 110};

}  // namespace

CvStageFit CvStageFit::of(QSizeF size)
{
    CvStageFit fit;
    fit.scale = std::min(size.width() / kCvStageWidth, size.height() / kCvStageHeight);
    fit.offset = QPointF((size.width() - kCvStageWidth * fit.scale) / 2,
                         (size.height() - kCvStageHeight * fit.scale) / 2);
    return fit;
}

QPointF CvStageFit::to(double x, double y) const
{
    return offset + QPointF(x * scale, y * scale);
}

QPointF CvEyeGeom::retinaAt(double dy) const
{
    const double y = fovea().y() + dy;
    const double d = y - center.y();
    return {center.x() + std::sqrt(std::max(0.0, 44.0 * 44.0 - d * d)), y};
}

double cvAngleTo(QPointF from, QPointF to)
{
    const QPointF d = to - from;
    return std::atan2(-d.y(), -d.x());
}

QPointF cvTorchLens(QPointF clamp, double angle)
{
    return clamp - QPointF(std::cos(angle), std::sin(angle)) * 34;
}

double CvTorch::angle() const
{
    return cvAngleTo(clamp(), target);
}

QPointF CvTorch::lens() const
{
    return cvTorchLens(clamp(), angle());
}

QPointF cvFilterPointOf(const CvTorch& torch)
{
    const QPointF l = torch.lens();
    const QPointF t = torch.target;
    return {kCvFilterX, l.y() + (t.y() - l.y()) * (kCvFilterX - l.x()) / (t.x() - l.x())};
}

QPointF cvFilterPoint()
{
    return cvFilterPointOf({122, kCvCream, true, 1, kMixAim});
}

double cvBeamFrac(QPointF lens, QPointF point, QPointF target)
{
    const double whole = length(target - lens);
    if (whole == 0)
        return 0;
    return std::clamp(length(point - lens) / whole, 0.0, 1.0);
}

quint32 cvLampFilm(CvLamp lamp)
{
    switch (lamp) {
    case CvLamp::red: return kCvRedColor;
    case CvLamp::yellow: return 0xFFF2D23A;
    case CvLamp::green: return kCvGreenColor;
    case CvLamp::blue: return kCvBlueColor;
    }
    return kCvRedColor;
}

quint32 cvFilterColor(CvFilter filter)
{
    switch (filter) {
    case CvFilter::none: return kCvCream;
    case CvFilter::red: return kCvRedColor;
    case CvFilter::yellow: return 0xFFF2D23A;
    case CvFilter::green: return kCvGreenColor;
    case CvFilter::cyan: return 0xFF5CC7D9;
    case CvFilter::blue: return kCvBlueColor;
    case CvFilter::magenta: return 0xFFD86BC8;
    }
    return kCvCream;
}

quint32 cvLightColor(const CvLight& light)
{
    return cvMixColor(light.r, light.g, light.b);
}

quint32 cvSeenColor(const CvSeen& seen)
{
    switch (seen.kind) {
    case CvSeenKind::color: return cvMixColor(seen.r, seen.g, seen.b);
    case CvSeenKind::grey: return cvGreyColor(seen.grey);
    case CvSeenKind::black: return 0xFF000000u;
    }
    return 0xFF000000u;
}

std::vector<CvTorch> cvTorches(const CvState& s)
{
    switch (s.mode) {
    case CvMode::mix:
        return {{104, kCvRedColor, false, s.r / 100.0, kMixAim},
                {122, kCvGreenColor, false, s.g / 100.0, kMixAim},
                {140, kCvBlueColor, false, s.b / 100.0, kMixAim}};
    case CvMode::filter: return {{122, kCvCream, true, s.white / 100.0, kMixAim}};
    case CvMode::compare:
        return {{104, cvLampFilm(s.lampA), false, s.pctA / 100.0, kAimA},
                {140, cvLampFilm(s.lampB), false, s.pctB / 100.0, kAimB}};
    }
    return {};
}

CvScene cvScene(const CvState& s)
{
    CvScene scene;
    scene.torches = cvTorches(s);
    if (s.mode == CvMode::compare) {
        const CvLight lights[] = {s.lightA(), s.lightB()};
        const QPointF aims[] = {kAimA, kAimB};
        const double dys[] = {6.4, -7.6};
        for (int i = 0; i < 2; ++i) {
            const double bright = lights[i].brightness();
            if (!(bright > 0))
                continue;
            const quint32 c = cvMixColor(lights[i].r, lights[i].g, lights[i].b);
            scene.spots.push_back({aims[i], c, 1.0, 20, 20});
            scene.paperRays.push_back({aims[i], c, bright});
            scene.eyeRays.push_back({c, dys[i], bright});
            scene.brightness = std::max(scene.brightness, bright);
        }
    } else {
        const CvLight light = s.light();
        scene.brightness = light.brightness();
        if (scene.brightness > 0) {
            const quint32 c = cvLightColor(light);
            scene.spots.push_back({kMixAim, c, 1.0, 26, 32});
            scene.paperRays.push_back({kMixAim, c, scene.brightness});
            scene.eyeRays.push_back({c, 0, scene.brightness});
        }
    }
    scene.darkening = 0.8 - 0.35 * std::clamp(scene.brightness / 0.3, 0.0, 1.0);

    const bool filtered = s.mode == CvMode::filter && s.filter != CvFilter::none;
    const bool compare = s.mode == CvMode::compare;
    for (const CvTorch& torch : scene.torches) {
        if (!(torch.level > 0))
            continue;
        const double o = 0.2 * torch.level + 0.12;
        const QPointF lens = torch.lens();
        if (!filtered) {
            scene.beams.push_back({lens, torch.target, torch.isWhite ? kCvCream : torch.color,
                                   compare ? 9.0 : 10.0, compare ? 18.0 : 22.0, o});
            continue;
        }
        const QPointF p = cvFilterPointOf(torch);
        const double f = cvBeamFrac(lens, p, torch.target);
        scene.beams.push_back({lens, p, kCvCream, 10, 10 + 12 * f, o});
        const CvLight passed = cvFilterLight(s.white, s.filter);
        if (passed.brightness() > 0)
            scene.beams.push_back({p, torch.target, cvMixColor(passed.r, passed.g, passed.b),
                                   10 + 12 * f, 22, o + 0.08});
    }
    if (filtered && !scene.torches.empty()) {
        scene.showsFilter = true;
        scene.filterPoint = cvFilterPointOf(scene.torches.front());
        scene.filterColor = cvFilterColor(s.filter);
    }
    return scene;
}

bool cvSameStage(const CvState& a, const CvState& b)
{
    return a.mode == b.mode && a.light() == b.light() && a.filter == b.filter &&
           a.white == b.white && a.lightA() == b.lightA() && a.lightB() == b.lightB() &&
           a.lampA == b.lampA && a.lampB == b.lampB;
}

}  // namespace zirvel::colorvision
