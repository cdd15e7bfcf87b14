#include "app/features/activities/content/explainer/build_kit.h"

#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/explainer/explainer_kit.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::explainer {

namespace {

class FunctionPicture : public StepPicture {
public:
    FunctionPicture(PaintFn paint, double t, double e, int step, double reach, PaintFn far)
        : StepPicture(t, e, step)
        , m_paint(paint)
        , m_far(far)
        , m_reach(reach)
    {
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto& o = static_cast<const FunctionPicture&>(old);
        return o.m_paint != m_paint || o.m_far != m_far || StepPicture::shouldRepaint(old);
    }
    void paint(QPainter& painter, QSizeF size) const override
    {
        const auto drawWith = [&](PaintFn fn) {
            return [&, fn](QPainter& p) {
                p.save();
                p.setRenderHint(QPainter::Antialiasing);
                fn(p, size, m_t, m_e, m_step);
                p.restore();
            };
        };
        if (m_reach < 0) {
            drawWith(m_paint)(painter);
        } else {
            const double grow = m_reach * std::min(size.width(), size.height());
            paintPictureLayer(painter, QRectF(QPointF(), size).adjusted(-grow, -grow, grow, grow),
                              drawWith(m_paint));
        }
        if (m_far)
            drawWith(m_far)(painter);
    }

private:
    PaintFn m_paint;
    PaintFn m_far;
    double m_reach;
};

}  // namespace

platform::ui::PainterPtr pictureOf(PaintFn paint, double t, double e, int step, double reach,
                                   PaintFn far)
{
    return std::make_shared<FunctionPicture>(paint, t, e, step, reach, far);
}

double easedLevel(double (*level)(int), int step, double e)
{
    if (step <= 1)
        return 0;
    const double from = level(step - 1);
    return from + (level(step) - from) * ease(e);
}

double fixedRandom(double n)
{
    const double v = std::sin(127.1 * n + 311.7) * 43758.5453;
    return v - std::floor(v);
}

QColor withOpacity(quint32 argb, double opacity)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(std::clamp(opacity, 0.0, 1.0) * c.alphaF());
    return c;
}

void ball(QPainter& painter, QPointF centre, double radius, quint32 colour, double opacity,
          const BallLook& look)
{
    if (opacity <= 0.01)
        return;
    painter.setPen(QPen(withOpacity(AppColors::ink, opacity), look.outline));
    painter.setBrush(withOpacity(colour, opacity));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(0xFFFFFFFF, look.highlight * opacity));
    const double hr = look.highlightRadius * radius;
    painter.drawEllipse(centre + look.highlightAt * radius, hr, hr);
}

void centredText(QPainter& painter, QPointF centre, double size, const QString& text,
                 const QColor& colour, int weight)
{
    if (colour.alphaF() <= 0.01)
        return;
    QFont font = AppText::display(size, {.weight = weight}).font();
    font.setPixelSize(std::max(1, int(std::lround(size))));
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRectF(centre - QPointF(3 * size, size), QSizeF(6 * size, 2 * size)),
                     Qt::AlignCenter, text);
}

void starRing(QPainter& painter, const StarRing& ring)
{
    for (int j = 0; j < ring.count; ++j) {
        const double twinkle = std::sin(1.7 * j + 3 * ring.theta);
        const double d = ring.distance * (ring.base + ring.swing * std::sin(2 * ring.theta + j));
        const double angle = 2 * j * M_PI / ring.count + 0.5 * ring.theta;
        star(painter,
             ring.centre + QPointF(d * std::cos(angle), ring.squash * d * std::sin(angle)),
             withOpacity(ring.colours[size_t(j % 3)], 0.5 + 0.5 * twinkle),
             ring.size * (1.2 + 0.5 * twinkle));
    }
}

void registerBuildKind(const BuildKind& kind)
{
    registerActivityKind(
        QString::fromLatin1(kind.kind),
        [kind](const ActivityBuildContext& context) -> ActivityGame* {
            ExplainerSetup setup;
            setup.key = QString::fromLatin1(kind.key);
            setup.title = context.title;
            setup.successLabel = context.successLabel;
            setup.hint = kind.hint;
            setup.loopPeriod = std::chrono::milliseconds(kind.loopMs);
            setup.stepDuration = std::chrono::milliseconds(kind.stepMs);
            setup.autoDuration = std::chrono::milliseconds(5200);
            setup.steps = kind.steps();
            setup.painter = kind.painter;
            setup.pictureOverflow = kind.overflow;
            return new ExplainerFrame(std::move(setup), context);
        });
}

}  // namespace zirvel::explainer
