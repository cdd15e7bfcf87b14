#include "app/features/simulators/sims/virtual_lab/view/vl_beaker_painter.h"

#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "app/features/simulators/sims/common/model/lab_look.h"
#include "app/features/simulators/sims/common/view/lab_fx.h"
#include "app/features/simulators/sims/common/view/lab_fx_matter.h"
#include "app/features/simulators/sims/common/view/lab_glass_paint.h"
#include "app/features/simulators/sims/common/view/lab_soft_dot.h"
#include "app/features/simulators/sims/common/view/lab_stage.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_beaker_layout.h"
#include "app/features/simulators/sims/virtual_lab/view/lab_reacting_metal.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::vl {

namespace {

struct Piece {
    QPointF at;
    double size;
    QColor color;
    int seed;
    bool floats;
};

std::vector<Piece> metalPieces(const VlBeakerLayout& l,
                               const std::vector<std::pair<rl::RlSub, double>>& metals)
{
    std::vector<Piece> pieces;
    const QRectF& R = l.beaker;
    for (std::size_t i = 0; i < metals.size(); ++i) {
        const auto& [sub, mol] = metals[i];
        const int s = labFormulaSeed(sub.formula);
        const bool floats = metalFloats(sub.formula) && l.wet();
        for (int j = 0; j < vlMetalPieceCount(mol); ++j) {
            const double p = (0.13 + 0.03 * labHash(j + s)) * R.width();
            const double x = R.left() + (0.24 + 0.52 * labHash(7.0 * i + j + 1)) * R.width();
            const double y =
                floats ? l.levelY - 0.05 * p : std::min(R.bottom() - 0.32 * p, l.floorY - 0.39 * p);
            pieces.push_back(
                {{x, y}, p, QColor::fromRgba(rl::rlColor(sub.formula)), (j + s) % 256, floats});
        }
    }
    return pieces;
}

void drawPieces(QPainter* p, const std::vector<Piece>& pieces, bool floating)
{
    for (const Piece& piece : pieces)
        if (piece.floats == floating)
            paintMetalPiece(p, piece.at, piece.size, piece.color, {.seed = piece.seed});
}

}  // namespace

void VlBeakerPainter::paint(QPainter& painter, QSizeF size) const
{
    QPainter* p = &painter;
    p->setRenderHint(QPainter::Antialiasing);
    const VlFrame& f = m_frame;
    const VlBeakerLayout l = vlBeakerLayout(size, f.volumeMl);
    const QRectF& R = l.beaker;
    const double w = R.width();
    const double h = R.height();
    const LabGlass& glass = *l.glass;
    const double progress = f.eventProgress;
    const VlEvent* event = f.event ? &*f.event : nullptr;
    const rl::RlOutcome* outcome = event ? &event->outcome : nullptr;

    // Where the reacting metal is, if one reacts.
    std::optional<QPointF> metalAt;
    if (event && event->metal) {
        const double o = l.pieceSize;
        if (event->floats && l.wet()) {
            const double swing = std::sin(2 * std::numbers::pi * 0.9 * progress + event->serial);
            const double fx = std::clamp((event->x - 0.5) * 0.4 + 0.5 + 0.3 * swing, 0.16, 0.84);
            metalAt =
                QPointF(R.left() + w * fx,
                        l.levelY - 0.08 * o + 1.5 * std::sin(2 * std::numbers::pi * 3 * m_phase));
        } else {
            const double k = platform::time::curves::easeIn(std::clamp(progress / 0.12, 0.0, 1.0));
            const double from = l.wet() ? l.levelY + 0.2 * o : R.top() + 0.3 * h;
            const double to = std::min(R.bottom() - 0.34 * o, l.floorY - 0.39 * o);
            metalAt = QPointF(R.left() + w * event->x, from + (to - from) * k);
        }
    }
    const bool floatingReaction = metalAt && event->floats && l.wet();
    const QColor gasColor = outcome && outcome->gas
                                ? QColor::fromRgba(chemColor(*outcome->gas, 0xFFFFFFFF))
                                : QColor(Qt::white);
    auto drawReactingMetal = [&] {
        const FlamePaints* paints =
            outcome->flame ? &m_flamePaintsFor(QColor::fromRgba(*outcome->flame)) : nullptr;
        paintReactingMetal(p, *metalAt, paints,
                           {.metal = *event->metal,
                            .molten = event->molten,
                            .seed = event->serial,
                            .flameHeight = 0.34 * h,
                            .progress = progress,
                            .size = l.pieceSize,
                            .time = m_phase});
    };

    const bool grows = outcome && outcome->precip && !event->precipBefore;
    const double sediment = vlSedimentHeight(h, progress, grows);
    const std::vector<Piece> pieces = metalPieces(l, f.metals);
    const QRectF& B = l.liquid;

    paintGlassBack(p, glass, kLabLook);
    paintGlassInside(p, glass, [&](QPainter* in) {
        if (l.wet()) {
            paintGlassLiquid(in, glass, f.liquid, l.surfaceY, 0.8);
            for (const LabColorBlob& b : f.blobs) {
                const double a = m_now - b.start;
                if (a < 0 || a > b.life)
                    continue;
                paintLabStreamers(in, B, {B.left() + b.x * B.width(), B.top() + b.y * B.height()},
                                  b.color, b.progress(m_now), int(std::lround(b.start * 1000)));
            }
        }
        if (f.precipColor)
            paintLabSediment(in, kLabLook, glass, QColor::fromRgba(*f.precipColor), sediment, 3);
        drawPieces(in, pieces, false);
        if (event && l.wet()) {
            if (!event->metal) {
                if (progress < 0.9 && outcome->gas)
                    paintLabBubbles(in, B, m_phase,
                                    {.color = gasColor, .vigor = std::max(outcome->vigor, 1)});
                if (outcome->precip) {
                    const QColor c = QColor::fromRgba(
                        outcome->precipColor.value_or(chemColor(*outcome->precip, 0xFFF4F4F0)));
                    if (progress < 0.45)
                        paintLabCloud(in, {R.center().x(), B.top() + 0.2 * B.height()}, c,
                                      event->serial, 0.45 * B.width(),
                                      std::sin(std::numbers::pi * progress / 0.45));
                    if (progress < 0.8)
                        paintLabFlakes(in, B, c, std::fmod(1.6 * progress, 1.0),
                                       l.floorY - 0.5 * sediment, 14);
                }
            } else if (progress < 0.96) {
                paintLabBubbles(in, B, m_phase,
                                {.color = gasColor,
                                 .origin = *metalAt,
                                 .vigor = std::clamp(outcome->vigor, 1, 4)});
            }
        }
        if (metalAt && !floatingReaction)
            drawReactingMetal();
    });
    if (l.wet()) {
        paintGlassSurface(p, glass, kLabLook, f.liquid, l.surfaceY);
        const double u = glass.halfWidthAt(l.surfaceY);
        const QRectF I = glass.interior().boundingRect();
        for (const LabColorBlob& b : f.blobs) {
            const double a = m_now - b.start;
            if (b.y != 0 || a < 0 || a > b.life)
                continue;
            const QPointF at(I.left() + b.x * I.width(), l.surfaceY);
            paintSoftDot(p, at, b.color, 0.3 * u, 0.07 * u, 0.8 * (1 - a / b.life));
            if (a < 0.9) {
                QColor ring(Qt::white);
                ring.setAlphaF(float(1 - a / 0.9));
                paintLabRipple(p, at, 0.6 * u, 0.1 + 0.8 * a / 0.9, ring);
            }
        }
    }
    drawPieces(p, pieces, true);
    if (metalAt && l.wet()) {
        const QPointF centre(metalAt->x(), l.levelY);
        if (floatingReaction)
            paintLabRipple(p, centre, 2.4 * l.pieceSize, std::fmod(3 * m_phase, 1.0));
        QColor splash = platform::ui::lerpColor(f.liquid, Qt::white, 0.35);
        splash.setAlphaF(0.9f);
        for (const VlSplashDrop& d : vlSplashDrops(outcome->vigor, m_phase, 0.16 * h))
            paintLabDrop(p, kLabLook, centre + d.offset, splash, d.size);
    }
    if (floatingReaction)
        drawReactingMetal();
    paintGlassFront(p, glass, kLabLook, LabMarks::none);
    const VlMarks marks =
        vlMarks(glass.rect(), l.wet() ? std::optional<quint32>(f.liquid.rgba()) : std::nullopt,
                l.wet() ? std::optional<double>(l.surfaceY) : std::nullopt);
    for (const VlMark& m : marks.marks) {
        QPen pen(QColor::fromRgba(m.color), marks.stroke);
        pen.setCapStyle(Qt::RoundCap);
        QColor c = pen.color();
        c.setAlphaF(0.6f);
        pen.setColor(c);
        p->setPen(pen);
        p->drawLine(QPointF(m.x0, m.y), QPointF(m.x1, m.y));
        if (marks.numerals && !m.numeral.isEmpty()) {
            const int ml = int(std::lround((R.bottom() - m.y) / R.height() * 350));
            paintLabNumeral(p, QString::number(ml), m.color, marks.numeralSize,
                            m.numeral.topLeft());
        }
    }
    if (f.steams)
        for (int seed : {1, 2}) {
            const double dx = seed == 1 ? -20 : 20;
            paintLabSteam(p, {glass.centerX() + dx * w / 118, R.top() - 4 * w / 118}, 0.3 * h,
                          std::fmod(0.37 * seed + m_phase, 1.0), seed);
        }
    if (f.dropProgress) {
        const double W = size.width();
        const double y0 = R.top() - 0.1 * size.height();
        const double y = y0 + (l.levelY - y0) * platform::time::curves::easeIn(*f.dropProgress);
        paintLabDrop(p, kLabLook, {R.center().x(), y}, f.dropColor, std::max(0.025 * W, 3.5));
    }
}

}  // namespace zirvel::vl
