#include "app/features/simulators/sims/chromatography/view/chroma_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/common/view/sim_paint_text.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/shadow.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::chroma {

namespace ui = platform::ui;

namespace {

constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kFront = 0xFF3D84C6;
// A blur of σ 3, as the sprites take it (radius × 0.57735 + 0.5).
constexpr double kGlowRadius = (3 - 0.5) / 0.57735;

QColor argb(quint32 c, double alpha = 1)
{
    return ui::withAlpha(QColor::fromRgba(c), alpha);
}

QColor towardSolvent(double t)
{
    return ui::lerpColor(Qt::white, argb(chromaSolventColor()), t);
}

QPen stroke(const QColor& colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A dashed horizontal line in the pen already set.
void dashH(QPainter& p, double x0, double x1, double y, double dash, double gap)
{
    for (double x = x0; x < x1;) {
        const double end = std::min(x + dash, x1);
        p.drawLine(QLineF(x, y, end, y));
        x = end + gap;
    }
}

QRectF ellipseAt(QPointF c, double w, double h)
{
    return {c.x() - w / 2, c.y() - h / 2, w, h};
}

// A glow of a shape drawn from the cached sprite of its opaque colour, faded by `alpha`.
void glow(QPainter& p, const ui::ShadowShape& shape, quint32 colour, double alpha)
{
    p.save();
    p.setOpacity(p.opacity() * alpha);
    ui::paintGlow(&p, shape, argb(colour), kGlowRadius);
    p.restore();
}

void spot(QPainter& p, QPointF c, double a, quint32 colour, double haloAlpha, double coreAlpha)
{
    const double q = ChromaPainter::haloSize(a);
    glow(p, ui::ShadowShape::ellipse(ellipseAt(c, 2.9 * q, 2.2 * q)), colour, haloAlpha);
    p.setPen(Qt::NoPen);
    p.setBrush(argb(colour, coreAlpha));
    p.drawEllipse(ellipseAt(c, 2 * a, 1.5 * a));
}

enum class Anchor { left, centre, right };

void label(QPainter& p, const QString& source, QPointF at, quint32 colour, double size, Anchor anchor)
{
    const TextStyle style = AppText::body(size, {.color = colour, .height = 1, .weight = 800});
    const double width = QFontMetricsF(style.font()).horizontalAdvance(zirvel::tr(source));
    const double shift = anchor == Anchor::left ? width / 2 : anchor == Anchor::right ? -width / 2 : 0;
    simCentredText(p, source, QPointF(at.x() + shift, at.y()), style);
}

void measure(QPainter& p, const ChromaArrow& arrow, quint32 colour, const QString& letter)
{
    if (!arrow.drawn())
        return;
    const double x = arrow.x, y0 = arrow.from, y1 = arrow.to;
    p.setPen(stroke(argb(colour), 2));
    p.drawLine(QLineF(x, y0, x, y1));
    p.drawLine(QLineF(x, y1, x - 4, y1 + 5));
    p.drawLine(QLineF(x, y1, x + 4, y1 + 5));
    p.drawLine(QLineF(x, y0, x - 4, y0 - 5));
    p.drawLine(QLineF(x, y0, x + 4, y0 - 5));
    const QPointF bubble = arrow.bubble();
    p.setPen(stroke(argb(AppColors::ink), 1.6));
    p.setBrush(argb(colour));
    p.drawEllipse(bubble, 8, 8);
    simCentredText(p, letter, bubble,
                   AppText::body(10, {.color = AppColors::white, .height = 1, .weight = 800}));
}

}  // namespace

double ChromaPainter::haloSize(double spotSize)
{
    return std::round(spotSize * 4) / 4;
}

bool ChromaPainter::shouldRepaint(const ui::Painter& old) const
{
    const auto& o = static_cast<const ChromaPainter&>(old);
    const QString was = o.m_sample ? o.m_sample->id : QString();
    const QString now = m_sample ? m_sample->id : QString();
    return was != now || o.m_phase != m_phase || o.m_spotIndex != m_spotIndex
           || o.m_progress != m_progress;
}

void ChromaPainter::paint(QPainter& p, QSizeF size) const
{
    const auto geometry = chromaGeometry(size, m_phase, m_progress);
    if (!geometry)
        return;
    const ChromaGeometry& g = *geometry;
    const double w = size.width();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // Square at the rim, rounded by 16 at the bottom.
    QPainterPath jar;
    {
        const QRectF& r = g.jar;
        const double k = std::min({16.0, r.width() / 2, r.height() / 2});
        jar.moveTo(r.topLeft());
        jar.lineTo(r.topRight());
        jar.lineTo(r.right(), r.bottom() - k);
        jar.arcTo(QRectF(r.right() - 2 * k, r.bottom() - 2 * k, 2 * k, 2 * k), 0, -90);
        jar.lineTo(r.left() + k, r.bottom());
        jar.arcTo(QRectF(r.left(), r.bottom() - 2 * k, 2 * k, 2 * k), -90, -90);
        jar.closeSubpath();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(argb(AppColors::white, 0.45));
    p.drawPath(jar);

    p.save();
    p.setClipPath(jar);
    p.setBrush(argb(chromaSolventColor(), 0.8));
    p.drawRect(QRectF(QPointF(g.jar.left(), g.surface), g.jar.bottomRight()));
    p.setBrush(argb(chromaSolventColor()));
    p.drawEllipse(QRectF(QPointF(g.jar.left(), g.surface - 4), QPointF(g.jar.right(), g.surface + 4)));
    p.restore();

    p.setBrush(Qt::white);
    p.drawRoundedRect(g.paper, 4, 4);

    p.save();
    QPainterPath paper;
    paper.addRoundedRect(g.paper, 4, 4);
    p.setClipPath(paper);
    const double wet = std::min(g.front, g.surface);
    p.setPen(Qt::NoPen);
    p.setBrush(towardSolvent(0.55));
    p.drawRect(QRectF(QPointF(g.paper.left(), wet), g.paper.bottomRight()));
    p.save();
    ui::paintGlow(&p, ui::ShadowShape::roundedRect(QRectF(QPointF(g.paper.left(), wet - 2),
                                                          QPointF(g.paper.right(), wet + 5))),
                  towardSolvent(0.85), kGlowRadius);
    p.restore();
    p.setPen(stroke(argb(kMuted), 1.6));
    dashH(p, g.paper.left() + 3, g.paper.right() - 3, g.start, 5, 3.5);

    const bool spots = m_sample && m_phase != ChromaPhase::pick && !m_sample->spots.empty();
    if (spots) {
        for (const ChromaSpot& s : m_sample->spots)
            spot(p, QPointF(g.centreX, g.spotY(s.rf)), g.spotSize, s.color, 0.32, 0.92);
        if (g.fade > 0.02 && m_sample->spots.size() > 1)
            spot(p, QPointF(g.centreX, g.start), g.spotSize, m_sample->color, 0.3 * g.fade,
                 0.95 * g.fade);
        if (m_phase == ChromaPhase::done && m_spotIndex >= 0
            && m_spotIndex < int(m_sample->spots.size())) {
            p.setPen(stroke(argb(AppColors::ink), 1.8));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(ellipseAt(QPointF(g.centreX, g.spotY(m_sample->spots[size_t(m_spotIndex)].rf)),
                                    19, 15));
        }
    }
    if (g.p > 0.01) {
        p.setPen(stroke(argb(kFront), 2));
        dashH(p, g.paper.left() + 2, g.paper.right() - 2, g.front, 6, 3);
    }
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(stroke(argb(AppColors::ink), 2));
    p.drawRoundedRect(g.paper, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(argb(AppColors::white, 0.35));
    p.drawRoundedRect(QRectF(QPointF(g.jar.left() + 7, g.jar.top() + 12),
                             QPointF(g.jar.left() + 14, g.jar.bottom() - 22)),
                      6, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(stroke(argb(AppColors::ink), 2.5));
    p.drawPath(jar);

    const QRectF pencil(QPointF(std::max(g.jar.left() - 12, 3.0), g.pencil - 5),
                        QPointF(g.jar.right() + 10, g.pencil + 5));
    p.setPen(stroke(argb(AppColors::ink), 2));
    p.setBrush(argb(0xFFFFD166));
    p.drawRoundedRect(pencil, 3, 3);
    const QPointF tip[] = {{g.jar.right() + 10, g.pencil - 5},
                           {std::min(g.jar.right() + 24, w - 3), g.pencil},
                           {g.jar.right() + 10, g.pencil + 5}};
    p.setPen(stroke(argb(AppColors::ink), 1.8));
    p.setBrush(argb(0xFF4F3E38));
    p.drawPolygon(tip, 3);

    const double labelX = g.paper.left() - 5;
    label(p, QStringLiteral("эхлэл"), QPointF(labelX, g.start), kMuted, 11, Anchor::right);
    if (g.p > 0.108)
        label(p, QStringLiteral("фронт"), QPointF(labelX, g.front), kFront, 11, Anchor::right);
    label(p, QStringLiteral("уусгагч"), chromaSolventLabelCentre(g), kFront, 11, Anchor::centre);

    if (const auto m = chromaMeasure(g, size, m_phase, m_sample, m_spotIndex)) {
        p.setPen(stroke(argb(kMuted), 1.2));
        dashH(p, g.paper.right(), m->guideRight, g.start, 4, 3);
        dashH(p, g.paper.right(), m->guideRight, g.front, 4, 3);
        dashH(p, g.centreX, m->spotGuideRight, m->a.to, 4, 3);
        measure(p, m->a, m_sample->spots[size_t(m_spotIndex)].color, QStringLiteral("a"));
        measure(p, m->b, kFront, QStringLiteral("b"));
    }
    p.restore();
}

}  // namespace zirvel::chroma
