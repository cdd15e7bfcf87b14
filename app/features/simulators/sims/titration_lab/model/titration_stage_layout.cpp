#include "app/features/simulators/sims/titration_lab/model/titration_stage_layout.h"

#include "app/features/simulators/sims/common/model/lab_dropper_burette.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "app/features/simulators/sims/common/model/lab_numerals.h"
#include "app/features/simulators/sims/common/model/lab_stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::tl {

TlBurette titrationBuretteLayout(QSizeF size)
{
    // The tap centre sits 40/300 of the burette above its tip; 0.9 h puts it 0.12 h above.
    return {0.9 * size.height(), QPointF(size.width() / 2, 0.42 * size.height())};
}

QRectF titrationBeakerRect(QSizeF size)
{
    const double w = size.width();
    const double h = size.height();
    const double bw = std::min(0.62 * w, 0.72 * h);
    return QRectF(w / 2 - bw / 2, 0.5 * h, bw, 0.475 * h);
}

QRectF titrationTapHitRect(QSizeF size)
{
    QRectF hit(size.width() / 2 - 28, 0.3 * size.height() - 55, 56, 110);
    const TlBurette b = titrationBuretteLayout(size);
    if (b.height > 0)
        hit = hit.united(labBuretteTapBounds(b.base, b.height));
    return hit;
}

TlStageGeometry titrationStageGeometry(QSizeF size, double volumeMl)
{
    TlStageGeometry g;
    g.beaker = titrationBeakerRect(size);
    g.glass = labGlass(LabVessel::beaker, g.beaker);
    const double bw = g.beaker.width();
    g.fill = std::clamp(volumeMl / TitrationLabState::kCapacityMl, 0.0, 1.0);
    g.floorY = g.glass->levelY(0);
    g.surfaceY = g.wet() ? g.glass->levelY(g.fill) : g.floorY;
    const QRectF inner = g.glass->interior().boundingRect();
    g.liquid = QRectF(QPointF(inner.left(), g.surfaceY), QPointF(inner.right(), g.floorY));
    const double effectsTop =
        std::min(g.floorY, g.surfaceY + 0.136 * g.glass->halfWidthAt(g.surfaceY));
    g.effects = QRectF(QPointF(inner.left(), effectsTop), QPointF(inner.right(), g.floorY));
    g.pieceSize = std::max(8.0, 0.075 * bw);
    g.restY = g.floorY - 0.34 * g.pieceSize;
    g.floatY = g.surfaceY - 0.08 * g.pieceSize;
    g.markScale = std::clamp(bw / 118, 0.55, 1.6);
    return g;
}

int titrationLumpCount(double mol)
{
    return std::clamp(int(std::lround(mol * 40)), 1, 4);
}

std::vector<TlLump> titrationLumps(const TlStageGeometry& g,
                                   const std::vector<std::pair<rl::RlSub, double>>& metals)
{
    std::vector<TlLump> lumps;
    const double bw = g.beaker.width();
    for (std::size_t i = 0; i < metals.size(); ++i) {
        const auto& [sub, mol] = metals[i];
        const bool floats = metalFloats(sub.formula) && g.wet();
        const int seed = labFormulaSeed(sub.formula);
        for (int j = 0; j < titrationLumpCount(mol); ++j) {
            const double x = g.beaker.left() + (0.16 + 0.68 * vl::labHash(11.0 * i + j + 2)) * bw;
            lumps.push_back({{x, floats ? g.floatY : g.restY}, (j + seed) % 256, floats});
        }
    }
    return lumps;
}

QPointF titrationPieceAt(const TlStageGeometry& g, const TlPiece& piece, double time)
{
    const double bw = g.beaker.width();
    if (piece.floats && g.wet()) {
        const double swing =
            0.12 * std::sin(2 * std::numbers::pi * 0.45 * (time - piece.born) + piece.id);
        return {g.beaker.left() + bw * std::clamp(piece.x + swing, 0.12, 0.88), g.floatY};
    }
    return {g.beaker.left() + bw * std::clamp(piece.x, 0.1, 0.9), g.restY};
}

std::vector<TlSplashDrop> titrationSplash(int vigor, double phase, double size)
{
    std::vector<TlSplashDrop> drops;
    if (vigor < 3)
        return drops;
    const int k = vigor == 3 ? 5 : 9;
    for (int i = 0; i < k; ++i) {
        const double q = std::fmod(vl::labHash(i) + 3 * phase, 1.0);
        double rise = std::sin(std::numbers::pi * q) * size * (0.6 + 0.6 * vl::labHash(i + 3));
        if (vigor >= 4)
            rise *= 1.3;
        const double dx = (vl::labHash(i + 9) - 0.5) * 2 * size * 0.7 * q;
        drops.push_back({{dx, -rise}, 1.4 + 1.4 * vl::labHash(i + 5)});
    }
    return drops;
}

TlAirItem titrationAirItem(const TlStageGeometry& g, const TlBurette& burette, double width,
                           const TlFalling& item)
{
    const double v = std::clamp(item.progress, 0.0, 1.0);
    const bool below = item.sinks() && g.wet();
    const double target = below ? g.restY : g.surfaceY;
    const double top = burette.base.y() + 3;
    const double y = top + (target - top) * v;
    double u = v;
    if (below && target > g.surfaceY)
        u = std::clamp((y - g.surfaceY) / (target - g.surfaceY), 0.0, 1.0);
    const double x = width / 2 + item.jitter + u * item.drift * g.beaker.width();
    return {{x, y}, 3.5 * v + item.jitter};
}

TlMarks titrationMarks(const TlStageGeometry& g, double width)
{
    TlMarks out;
    const double bw = g.beaker.width();
    const LabMarks kind = labMarksFor(bw);
    if (kind == LabMarks::none)
        return out;
    out.stroke = 1.3 * g.markScale;
    const double cx = width / 2;
    const bool numbers = kind == LabMarks::numbers;
    out.numeralSize = numbers ? labNumeralSize(8.5 * g.markScale) : 0;
    std::vector<QRectF> boxes;
    for (double ml : {50.0, 150.0, 250.0, 100.0, 200.0, 300.0}) {
        TlMark m;
        m.ml = ml;
        m.y = g.glass->levelY(std::clamp(ml / TitrationLabState::kCapacityMl, 0.0, 1.0));
        const bool major = std::fmod(ml, 100.0) != 0;
        m.x0 = cx - (major ? 0.05 * bw : 0);
        m.x1 = cx + 0.11 * bw;
        m.belowSurface = g.wet() && m.y > g.surfaceY;
        if (numbers && major) {
            m.numeral = labNumeralBox(QString::number(int(ml)), kLabLook.inkColor, out.numeralSize,
                                      cx + 0.13 * bw, false, std::nullopt, m.y);
            boxes.push_back(m.numeral);
        }
        out.marks.push_back(m);
    }
    const double right = g.glass->interior().boundingRect().right();
    out.numerals =
        numbers && out.numeralSize > 0 && labNumeralsFit(boxes, cx + 0.11 * bw, right);
    return out;
}

TlStageFrame titrationStageFrame(TitrationLabState& lab, double phase)
{
    TlStageFrame f;
    f.phase = phase;
    f.time = lab.clock;
    f.tapMode = lab.tapMode;
    f.loaded = lab.loaded;
    f.streaming = lab.streaming();
    lab.liquid.retarget(lab.liquidColor(), lab.clock);
    f.liquidColor = lab.liquid.at(lab.clock);
    f.volumeMl = lab.volumeMl();
    f.precipColor = lab.beaker.precipColor();
    for (const auto& [sub, mol] : lab.beaker.solids())
        if (sub.kind == u"metal")
            f.metals.emplace_back(sub, mol);
    f.gasColor = lab.gasColor();
    f.vigor = lab.vigor;
    f.boiling = lab.beaker.tempC >= 100 && f.volumeMl > 0;
    f.hot = lab.beaker.tempC > 60 && f.volumeMl > 0;
    f.falling = lab.falling;
    f.sinceDrop = lab.clock - lab.lastDropAt;
    f.pieces = lab.pieces;
    f.blobs = lab.blobs;
    f.indicatorDrop = lab.indicatorDropProgress();
    f.indicatorDropColor = lab.indicatorDropColor;
    return f;
}

}  // namespace zirvel::tl
