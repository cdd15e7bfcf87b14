#include "app/features/simulators/sims/titration_lab/view/titration_stage_painter.h"

#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/model/lab_dropper_burette.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "app/features/simulators/sims/common/model/lab_look.h"
#include "app/features/simulators/sims/common/view/lab_fx.h"
#include "app/features/simulators/sims/common/view/lab_fx_matter.h"
#include "app/features/simulators/sims/common/view/lab_glass_paint.h"
#include "app/features/simulators/sims/common/view/lab_stage.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/virtual_lab/view/lab_reacting_metal.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::tl {

namespace {

constexpr quint32 kBuretteFallback = 0xFF9FCBE8;
constexpr double kTau = 2 * std::numbers::pi;

QPen& tickPen()
{
    // One stroke object for every scale mark; colour and width are set per mark.
    static QPen pen = [] {
        QPen p;
        p.setCapStyle(Qt::RoundCap);
        return p;
    }();
    return pen;
}

void paintLumps(QPainter* p, const std::vector<TlLump>& lumps,
                const std::vector<std::pair<rl::RlSub, double>>& metals, double size,
                bool floating)
{
    std::size_t lump = 0;
    for (const auto& [sub, mol] : metals) {
        const QColor c = QColor::fromRgba(rl::rlColor(sub.formula));
        for (int j = 0; j < titrationLumpCount(mol); ++j, ++lump) {
            const TlLump& l = lumps[lump];
            if (l.floats == floating)
                paintMetalPiece(p, l.at, size, c, {.outline = 1.2, .seed = l.seed});
        }
    }
}

}  // namespace

void TitrationStagePainter::paint(QPainter& painter, QSizeF size) const
{
    QPainter* p = &painter;
    p->setRenderHint(QPainter::Antialiasing);
    const TlStageFrame& f = m_frame;
    const double w = size.width();
    const double h = size.height();
    const TlStageGeometry g = titrationStageGeometry(size, f.volumeMl);
    if (!g.glass)
        return;
    const LabGlass& glass = *g.glass;
    const QRectF& R = g.beaker;
    const double bw = R.width();
    const double yc = g.surfaceY;
    const double e = g.pieceSize;
    const bool wet = g.wet();
    const std::optional<QColor> buretteColor =
        f.loaded ? std::optional<QColor>(QColor::fromRgba(rl::rlColor(f.loaded->formula,
                                                                      kBuretteFallback)))
                 : std::nullopt;
    const std::vector<TlLump> lumps = titrationLumps(g, f.metals);

    if (f.boiling)
        paintLabGlow(p, {w / 2, R.bottom()}, QColor::fromRgba(0xFFFF9E2C), 0.42 * bw,
                     0.45 + 0.15 * std::sin(kTau * f.phase));
    paintGlassBack(p, glass, kLabLook);
    paintGlassInside(p, glass, [&](QPainter* in) {
        if (wet) {
            paintGlassLiquid(in, glass, f.liquidColor, yc);
            const QRectF& L = g.liquid;
            for (const vl::LabColorBlob& b : f.blobs) {
                if (f.time < b.start)
                    continue;
                paintLabStreamers(in, L, {L.left() + b.x * L.width(), L.top() + b.y * L.height()},
                                  b.color, std::clamp((f.time - b.start) / b.life, 0.0, 1.0),
                                  int(std::lround(1000 * b.start)));
            }
        }
        if (f.precipColor) {
            const QColor c = QColor::fromRgba(*f.precipColor);
            const double sediment = 0.1 * R.height();
            paintLabSediment(in, kLabLook, glass, c, sediment);
            if (wet)
                paintLabFlakes(in, g.effects, c, std::fmod(0.35 * f.time, 1.0),
                               g.floorY - sediment);
        }
        paintLumps(in, lumps, f.metals, e, false);
        if (wet) {
            for (const TlPiece& piece : f.pieces) {
                if (!piece.gas || f.time - piece.born > 2.85)
                    continue;
                paintLabBubbles(in, g.effects, f.phase,
                                {.color = QColor::fromRgba(chemColor(*piece.gas, 0xFFFFFFFF)),
                                 .origin = titrationPieceAt(g, piece, f.time),
                                 .vigor = piece.vigor});
            }
            if (f.gasColor && f.pieces.empty())
                paintLabBubbles(in, g.effects, f.phase, {.color = *f.gasColor, .vigor = f.vigor});
            if (f.boiling)
                paintLabBubbles(in, g.effects, f.phase, {.vigor = 4});
        }
    });
    if (wet)
        paintGlassSurface(p, glass, kLabLook, f.liquidColor, yc);
    paintLumps(p, lumps, f.metals, e, true);

    for (const TlPiece& piece : f.pieces) {
        const double age = std::clamp((f.time - piece.born) / TitrationLabState::kPieceLife, 0.0, 1.0);
        const QPointF at = titrationPieceAt(g, piece, f.time);
        if (wet) {
            QColor splash = platform::ui::lerpColor(f.liquidColor, Qt::white, 0.35);
            splash.setAlphaF(0.9f);
            for (const TlSplashDrop& d : titrationSplash(piece.vigor, f.phase, 0.18 * R.height()))
                paintLabDrop(p, kLabLook, QPointF(at.x(), yc) + d.offset, splash, d.size);
        }
        const FlamePaints* paints =
            piece.flame ? &m_flamePaintsFor(QColor::fromRgba(*piece.flame)) : nullptr;
        const bool molten =
            piece.floats && (piece.sub.formula == u"Na" || piece.sub.formula == u"K");
        vl::paintReactingMetal(p, at, paints,
                               {.metal = piece.sub,
                                .molten = molten,
                                .seed = piece.id,
                                .flameHeight = 0.32 * R.height(),
                                .progress = age,
                                .size = 1.15 * e,
                                .time = f.phase});
    }

    const TlBurette burette = titrationBuretteLayout(size);
    if (f.streaming && buretteColor)
        paintLabPour(p, {w / 2, burette.base.y()}, {w / 2, yc}, *buretteColor,
                     std::max(2.4, 0.012 * burette.height));
    if (wet) {
        if (f.streaming) {
            paintLabRipple(p, {w / 2, yc}, 2 * 0.26 * bw, std::fmod(1.6 * f.time, 1.0));
        } else if (f.sinceDrop >= 0 && f.sinceDrop < 0.9) {
            QColor ring(Qt::white);
            ring.setAlphaF(float(std::clamp((0.9 - f.sinceDrop) / 0.3, 0.0, 1.0)));
            paintLabRipple(p, {w / 2, yc}, 2 * 0.18 * bw, std::fmod(1.2 * f.time, 1.0), ring);
        }
    }

    for (const TlFalling& item : f.falling) {
        const TlAirItem air = titrationAirItem(g, burette, w, item);
        const QColor c = QColor::fromRgba(chemColor(item.sub.formula, kBuretteFallback));
        if (item.solid && item.sub.kind == u"metal") {
            p->save();
            p->translate(air.at);
            p->rotate(qRadiansToDegrees(air.angle));
            paintMetalPiece(p, {}, 1.15 * e, QColor::fromRgba(rl::rlColor(item.sub.formula)),
                            {.outline = 1.2, .seed = labFormulaSeed(item.sub.formula) % 256});
            p->restore();
        } else if (item.solid) {
            const double side = 0.7 * item.amount + 4.5;
            p->save();
            p->translate(air.at);
            p->rotate(qRadiansToDegrees(air.angle));
            p->setOpacity(0.7);
            p->setPen(QPen(QColor::fromRgba(kLabLook.inkColor), 1));
            p->setBrush(c);
            p->drawRect(QRectF(-side / 2, -side / 2, side, side));
            p->restore();
        } else {
            paintLabDrop(p, kLabLook, air.at, platform::ui::lerpColor(Qt::white, c, 0.9),
                         0.55 * item.amount + 2.4);
        }
    }

    if (f.indicatorDrop) {
        const double y0 = R.top() - 0.06 * h;
        const double y = y0 + (yc - y0) * platform::time::curves::easeIn(*f.indicatorDrop);
        paintLabDrop(p, kLabLook, {w / 2 - 0.22 * bw, y}, f.indicatorDropColor,
                     std::max(3.5, 0.03 * bw));
    }
    paintGlassFront(p, glass, kLabLook, LabMarks::none);

    const TlMarks marks = titrationMarks(g, w);
    const quint32 under = labMarksColor(kLabLook, wet ? std::optional<quint32>(f.liquidColor.rgba())
                                                      : std::nullopt);
    for (const TlMark& m : marks.marks) {
        QColor c = QColor::fromRgba(m.belowSurface ? under : kLabLook.inkColor);
        if (marks.numerals && !m.numeral.isEmpty())
            paintLabNumeral(p, QString::number(int(m.ml)), c.rgba(), marks.numeralSize,
                            m.numeral.topLeft());
        c.setAlphaF(0.6f);
        QPen& pen = tickPen();
        pen.setColor(c);
        pen.setWidthF(marks.stroke);
        p->setPen(pen);
        p->drawLine(QPointF(m.x0, m.y), QPointF(m.x1, m.y));
    }

    if (f.boiling || f.hot) {
        const std::vector<double> spots =
            f.boiling ? std::vector<double>{0.28, 0.5, 0.72} : std::vector<double>{0.5};
        for (double s : spots)
            paintLabSteam(p, {R.left() + bw * s, R.top() - 2}, (f.boiling ? 0.16 : 0.11) * h,
                          f.phase, int(std::lround(10 * s)));
    }

    p->save();
    p->setClipRect(QRectF(QPointF(0, 0), size));
    const double L = burette.height / 300;
    const QPointF tap = labBuretteTapCenter(burette.base, burette.height);
    const QRectF column(QPointF(w / 2 - 5.5 * L, 0), QPointF(w / 2 + 5.5 * L, tap.y() - 4 * L));
    const bool solidLoaded = f.loaded && f.loaded->phase == QStringLiteral("хатуу");  // l10n: source only
    if (solidLoaded && column.height() > 0) {
        p->save();
        p->setClipRect(column, Qt::IntersectClip);
        if (f.loaded->kind == u"metal") {
            const double s = 0.95 * 11 * L;
            const QColor c = QColor::fromRgba(rl::rlColor(f.loaded->formula));
            int k = 0;
            for (double cy = column.bottom() - 0.55 * s; cy >= -s; cy -= 0.82 * s, ++k)
                paintMetalPiece(p, {w / 2 + (k % 2 == 0 ? -0.06 : 0.06) * 11 * L, cy}, s, c,
                                {.outline = 1.0, .seed = 3 * k + 1});
        } else {
            QColor c = *buretteColor;
            c.setAlphaF(0.95f);
            p->fillRect(column, c);
        }
        p->restore();
    }
    paintLabBurette(p, solidLoaded ? std::nullopt : buretteColor, f.tapMode > 0, burette.base,
                    QRectF(QPointF(0, 0), size), burette.height);
    p->restore();
}

}  // namespace zirvel::tl
