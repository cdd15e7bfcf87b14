#include "app/features/simulators/sims/balloons/view/balloons_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/core/theme/ink.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::bal {

namespace ui = platform::ui;

namespace {

constexpr quint32 kPositive = 0xFFDC4030;
constexpr quint32 kElectron = 0xFF2E6FE0;
constexpr quint32 kRubber = 0xFFF1E020;

void drawCharge(QPainter& painter, QPointF c, double q, bool positive)
{
    painter.setPen(QPen(ink(0.55), 1.1));
    painter.setBrush(QColor::fromRgba(positive ? kPositive : kElectron));
    painter.drawEllipse(c, q, q);
    painter.setPen(QPen(Qt::white, 0.4 * q, Qt::SolidLine, Qt::RoundCap));
    const double half = q / 2;
    painter.drawLine(QPointF(c.x() - half, c.y()), QPointF(c.x() + half, c.y()));
    if (positive)
        painter.drawLine(QPointF(c.x(), c.y() - half), QPointF(c.x(), c.y() + half));
}

// One charge's picture at device resolution: a stage shows some 230 of them every frame, and
// blitting a picture costs a fraction of filling, stroking and signing a disc.
struct ChargeSprites {
    int quarterPixels = 0;
    QImage positive, electron;
};

ChargeSprites& chargeSprites()
{
    static ChargeSprites* sprites = [] {
        ui::CacheRegistry::add([] { chargeSprites() = {}; });
        return new ChargeSprites;
    }();
    return *sprites;
}

QImage chargeImage(double deviceQ, bool positive)
{
    const int side = int(std::ceil(2 * deviceQ + 4));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawCharge(p, QPointF(side / 2.0, side / 2.0), deviceQ, positive);
    return image;
}

// Draws the frame's charges, from the sprites where the painter is a plain raster one.
class ChargeBrush {
public:
    ChargeBrush(QPainter& painter, double q)
        : m_q(q)
    {
        const QTransform& t = painter.worldTransform();
        m_scale = std::sqrt(std::abs(t.determinant())) * painter.device()->devicePixelRatioF();
        if (ui::isRecording(&painter) || t.isRotating() || !(m_scale > 0))
            return;
        ChargeSprites& sprites = chargeSprites();
        const int quarterPixels = std::max(1, int(std::lround(q * m_scale * 4)));
        if (sprites.quarterPixels != quarterPixels || sprites.positive.isNull()) {
            sprites.quarterPixels = quarterPixels;
            sprites.positive = chargeImage(quarterPixels / 4.0, true);
            sprites.electron = chargeImage(quarterPixels / 4.0, false);
        }
        m_positive = &sprites.positive;
        m_electron = &sprites.electron;
        m_side = sprites.positive.width() / m_scale;
    }
    void charge(QPainter& painter, QPointF c, bool positive) const
    {
        if (!m_positive) {
            drawCharge(painter, c, m_q, positive);
            return;
        }
        painter.drawImage(QRectF(c.x() - m_side / 2, c.y() - m_side / 2, m_side, m_side),
                          positive ? *m_positive : *m_electron);
    }
    void pair(QPainter& painter, QPointF p) const
    {
        charge(painter, p + QPointF(0, -0.72 * m_q), true);
        charge(painter, p + QPointF(0, 0.72 * m_q), false);
    }
    double q() const { return m_q; }

private:
    double m_q;
    double m_scale = 1;
    double m_side = 0;
    const QImage* m_positive = nullptr;
    const QImage* m_electron = nullptr;
};

QPointF inBox(const QRectF& box, double fx, double fy)
{
    return {box.left() + fx * box.width(), box.top() + fy * box.height()};
}

void drawSweater(QPainter& painter, const QRectF& box)
{
    const auto P = [&box](double fx, double fy) { return inBox(box, fx, fy); };
    QPainterPath path(P(0.40, 0.10));
    for (const QPointF& f : {QPointF(0.28, 0.14), QPointF(0.06, 0.30), QPointF(0.02, 0.47),
                             QPointF(0.17, 0.52), QPointF(0.24, 0.36), QPointF(0.21, 0.93)})
        path.lineTo(P(f.x(), f.y()));
    path.quadTo(P(0.50, 0.99), P(0.79, 0.93));
    for (const QPointF& f : {QPointF(0.76, 0.36), QPointF(0.83, 0.52), QPointF(0.98, 0.47),
                             QPointF(0.94, 0.30), QPointF(0.72, 0.14), QPointF(0.60, 0.10)})
        path.lineTo(P(f.x(), f.y()));
    path.quadTo(P(0.50, 0.18), P(0.40, 0.10));
    path.closeSubpath();
    painter.setBrush(QColor::fromRgba(0xFFCAC5B9));
    painter.setPen(QPen(ink(), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setBrush(QColor::fromRgba(0xFFB7B2A6));
    painter.setPen(QPen(ink(), 4));
    painter.drawEllipse(P(0.5, 0.12), 0.1 * box.width(), 0.045 * box.height());
    painter.setPen(QPen(QColor::fromRgba(0xFFAEA99C), 3, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 14; ++k) {
        const double x = box.left() + (0.23 + 0.04 * k) * box.width();
        painter.drawLine(QPointF(x, box.top() + 0.88 * box.height()),
                         QPointF(x, box.top() + 0.95 * box.height()));
    }
}

void drawBalloon(QPainter& painter, QPointF c, double r, double canvasHeight)
{
    const double bottom = c.y() + 1.05 * r;
    QPainterPath string(QPointF(c.x(), bottom));
    string.quadTo(QPointF(c.x() + 0.5 * r, bottom + 1.2 * r), QPointF(c.x() - 0.2 * r, canvasHeight));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink(0.7), 1.6));
    painter.drawPath(string);

    const QColor yellow = QColor::fromRgba(kRubber);
    QRadialGradient body(QPointF(c.x() - 0.255 * r, c.y() - 0.4725 * r), 1.7 * r);
    body.setColorAt(0, ui::lerpColor(yellow, Qt::white, 0.55));
    body.setColorAt(0.5, yellow);
    body.setColorAt(1, ui::lerpColor(yellow, Qt::black, 0.18));
    painter.setBrush(body);
    painter.setPen(QPen(ink(), 2.6));
    painter.drawEllipse(c, 0.85 * r, 1.05 * r);

    const QPointF knot[] = {{c.x() - 0.12 * r, bottom - 1}, {c.x() + 0.12 * r, bottom - 1},
                            {c.x(), bottom + 0.14 * r}};
    painter.setBrush(yellow);
    painter.setPen(QPen(ink(), 2));
    painter.drawPolygon(knot, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::withAlpha(Qt::white, 0.45));
    painter.drawEllipse(QPointF(c.x() - 0.4 * r, c.y() - 0.7 * r), 0.25 * r, 0.4 * r);
}

}  // namespace

void BalloonsPainter::paint(QPainter& painter, QSizeF size) const
{
    const BalloonsFrame& f = m_frame;
    const ChargeBrush charges(painter, chargeRadius(size));
    const double q = charges.q();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    drawSweater(painter, f.sweaterRect);
    if (f.view != ChargeView::none && f.sweater) {
        for (const ChargeSite& s : *f.sweater) {
            const QPointF p = inBox(f.sweaterRect, s.x, s.y);
            if (f.view == ChargeView::all) {
                charges.charge(painter, p + QPointF(0, -0.72 * q), true);
                if (s.hasElectron)
                    charges.charge(painter, p + QPointF(0, 0.72 * q), false);
            } else if (!s.hasElectron) {
                charges.charge(painter, p, true);
            }
        }
    }

    if (f.wallOn) {
        painter.setBrush(QColor::fromRgba(0xFFF3F4F2));
        painter.setPen(QPen(ink(0.5), 2.4));
        painter.drawRoundedRect(f.wallRect, 6, 6);
        if (f.view != ChargeView::none && f.wallSites) {
            const int gained = f.balloonGained ? int(f.balloonGained->size()) : 0;
            for (const RelPos& s : *f.wallSites) {
                const QPointF p = inBox(f.wallRect, s.x, s.y);
                const double shift = wallShift(p, f.wallRect, f.balloon, f.balloonRadius, gained, q);
                if (f.view == ChargeView::all || shift > 0.25 * q) {
                    charges.charge(painter, QPointF(p.x() - (0.55 * q + shift), p.y()), true);
                    charges.charge(painter, QPointF(p.x() + 0.55 * q + shift, p.y()), false);
                }
            }
        }
    }

    drawBalloon(painter, f.balloon, f.balloonRadius, size.height());
    if (f.view != ChargeView::none) {
        const auto at = [&f](const RelPos& p) {
            return QPointF(f.balloon.x() + p.x * f.balloonRadius, f.balloon.y() + p.y * f.balloonRadius);
        };
        if (f.view == ChargeView::all && f.balloonNeutral) {
            for (const RelPos& p : *f.balloonNeutral)
                charges.pair(painter, at(p));
        }
        if (f.balloonGained) {
            for (const RelPos& p : *f.balloonGained)
                charges.charge(painter, at(p), false);
        }
    }
    painter.restore();
}

BalloonsPreviewPainter::BalloonsPreviewPainter()
    : m_layout(previewChargeLayout(&m_gained))
{
}

void BalloonsPreviewPainter::paint(QPainter& painter, QSizeF size) const
{
    const double w = size.width(), h = size.height();
    if (!(w > 0) || !(h > 0))
        return;
    BalloonsFrame frame;
    frame.sweaterRect = QRectF(0.03 * w, 0.05 * h, 0.40 * w, 0.88 * h);
    frame.wallRect = QRectF(0.91 * w, 0, 0.09 * w, h);
    frame.balloon = QPointF(0.6 * w, 0.46 * h);
    frame.balloonRadius = 0.2 * h;
    frame.sweater = &m_layout.sweater;
    frame.balloonNeutral = &m_layout.balloonNeutral;
    frame.balloonGained = &m_gained;
    frame.wallSites = &m_layout.wallSites;
    BalloonsPainter(frame).paint(painter, size);
}

}  // namespace zirvel::bal
