#include "app/features/simulators/sims/grazing/model/gr_scene.h"

#include "app/features/simulators/sims/field_sampling/model/fs_format.h"
#include "app/features/simulators/sims/grazing/model/gr_year.h"

#include <algorithm>
#include <cmath>

namespace zirvel::grazing {

namespace {

double h(int n, int k)
{
    return fieldsampling::fsHash(n, k);
}

double clamp01(double x)
{
    return std::clamp(x, 0.0, 1.0);
}

}  // namespace

int GrSceneLayout::count(GrItemKind kind) const
{
    return int(std::count_if(items.begin(), items.end(),
                             [&](const GrSceneItem& i) { return i.kind == kind; }));
}

double grStepTenth(double x)
{
    return grRound(clamp01(x) * 10) / 10.0;
}

GrSceneLayout grSceneLayout(const GrSceneInput& in, QSizeF size)
{
    GrSceneLayout out;
    const double W = size.width();
    const double H = size.height();
    if (!(W > 0) || !(H > 0))
        return out;
    const double a = H / 170;
    const double k = std::clamp(a, 0.6, 2.2);
    const double kp = std::clamp(a, 0.45, 2.2);
    const double v = 170 * k / 300;
    const double g = clamp01(in.grass);
    const double ht = clamp01(in.height);
    const double s = clamp01(in.snow);
    out.k = k;
    out.kp = kp;
    out.v = v;
    out.grazedLook = grStepTenth(std::max((0.5 - ht) / 0.15, (0.45 - g) / 0.15));
    out.winterLook = grStepTenth(s);
    out.horizon = 0.36 * H;
    out.tileScale = 1.25 * H / 300;

    const double u = out.horizon + 5 * k;
    const double diff = H - u;
    out.fieldTop = u;
    const int seed = in.seed;
    auto at = [&](int i, int salt) {
        return QPointF(8 * k + h(i, seed + salt) * (W - 16 * k),
                       u + 8 * k + h(i, seed + salt + 1) * (H - u - 14 * k));
    };
    auto depth = [&](double y) { return clamp01((y - u) / diff); };

    if (s > 0) {
        const int drifts = in.zud ? 10 : 5;
        for (int i = 0; i < drifts; ++i)
            out.drifts.push_back(GrSceneOval{
                QPointF(h(i, seed + 65) * W, u + 6 * k + h(i, seed + 66) * (diff - 8 * k)),
                (40 + 18 * h(i, seed + 67)) * v, (4 + 3 * h(i, seed + 68)) * v});
    }
    if (s < 1) {
        const int patches = grRound((1 - g) * 16);
        for (int i = 0; i < patches; ++i)
            out.patches.push_back(GrSceneOval{at(i, 11), (16 + 22 * h(i, 5)) * k / 2,
                                              (5 + 4 * h(i, 6)) * k / 2});
    }

    const int tufts = grRound(30 * g);
    for (int i = 0; i < tufts; ++i) {
        const QPointF p = at(i, 21);
        const double base =
            kp * 0.13 * (0.6 + 0.4 * g) * (0.8 + 0.4 * h(i, 9)) * (0.85 + 0.3 * depth(p.y()));
        const bool grazed = ht < 0.45 + 0.45 * h(i, 23);
        out.items.push_back(GrSceneItem{p.y(), grazed ? GrItemKind::grazedTuft : GrItemKind::tuft,
                                        i, p, grazed ? 1.75 * base : base * (0.75 + 0.25 * ht)});
    }
    if (g >= 0.35 && g < 0.85) {
        const int bushes = grRound(std::clamp((1 - std::abs(g - 0.6) / 0.25) * 9, 0.0, 9.0));
        for (int i = 0; i < bushes; ++i) {
            const QPointF p = at(i, 31);
            GrSceneItem item{p.y(), GrItemKind::wormwood, i, p,
                             kp * 0.1 * (0.85 + 0.3 * depth(p.y()))};
            item.mirrored = h(i, 33) < 0.5;
            out.items.push_back(item);
        }
    }
    if (g >= 0.12 && g < 0.6) {
        const int weeds = grRound(std::clamp((1 - std::abs(g - 0.35) / 0.25) * 8, 0.0, 8.0));
        for (int i = 0; i < weeds; ++i) {
            const QPointF p = at(i, 41);
            GrSceneItem item{p.y(), GrItemKind::weed, i, p,
                             kp * 0.095 * (0.85 + 0.3 * depth(p.y()))};
            item.mirrored = h(i, 43) < 0.5;
            out.items.push_back(item);
        }
    }
    const int sheep = std::max(in.sheep, 0);
    const int goats = std::max(in.goats, 0);
    const int total = sheep + goats;
    for (int i = 0; i < total; ++i) {
        const QPointF p(0.08 * W + 0.84 * W * h(i, 51), u + 17.5 * k + 0.72 * diff * h(i, 52));
        const bool goat =
            goats >= total
            || (goats >= 1
                && std::floor(double(goats) * (i + 1) / total) > std::floor(double(goats) * i / total));
        GrSceneItem item{p.y(), goat ? GrItemKind::goat : GrItemKind::sheep, i, p,
                         0.13 * k * (0.85 + 0.3 * depth(p.y()))};
        item.mirrored = h(i, seed + 53) < 0.5;
        item.brown = goat && h(i, seed + 54) < 0.5;
        out.items.push_back(item);
    }
    std::stable_sort(out.items.begin(), out.items.end(),
                     [](const GrSceneItem& x, const GrSceneItem& y) { return x.y < y.y; });

    if (s > 0) {
        const int flakes = in.zud ? 40 : 16;
        for (int j = 0; j < flakes; ++j)
            out.flakes.push_back(GrSceneFlake{QPointF(h(j, 61) * W, 0.95 * H * h(j, 62)),
                                              (1.4 + 1.6 * h(j, 63)) * k});
    }
    return out;
}

}  // namespace zirvel::grazing
