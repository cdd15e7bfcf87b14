#include "app/features/simulators/sims/common/view/atom_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/common/model/shell_model.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/recording_device.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <deque>

namespace zirvel {

namespace ui = platform::ui;

namespace {

void drawSphere(QPainter& painter, QPointF centre, const QColor& colour, double radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(simSphereGradient(centre, radius, colour));
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ui::withAlpha(QColor::fromRgba(AppColors::ink), 0.6), simSphereRim(radius)));
    painter.drawEllipse(centre, radius, radius);
}

// A ball's picture at device resolution, drawn once per colour and size: an atom repaints
// dozens of gradient balls every frame, and blitting them costs a fraction of filling them.
constexpr int kSphereLimit = 64;

struct SphereKey {
    quint32 colour;
    int quarterPixels;  // the radius on the device, in quarter pixels
    bool operator==(const SphereKey&) const = default;
};

size_t qHash(const SphereKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.colour, key.quarterPixels);
}

struct Spheres {
    QHash<SphereKey, QImage> images;
    std::deque<SphereKey> order;
};

Spheres& spheres()
{
    static Spheres* s = [] {
        ui::CacheRegistry::add([] {
            spheres().images.clear();
            spheres().order.clear();
        });
        return new Spheres;
    }();
    return *s;
}

const QImage& sphereImage(const QColor& colour, int quarterPixels)
{
    const SphereKey key{colour.rgba(), quarterPixels};
    Spheres& s = spheres();
    if (auto it = s.images.constFind(key); it != s.images.constEnd())
        return *it;
    if (s.images.size() >= kSphereLimit) {
        s.images.remove(s.order.front());
        s.order.pop_front();
    }
    const double r = quarterPixels / 4.0;
    const int side = int(std::ceil(2 * (r + 2))) + 2;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawSphere(p, QPointF(side / 2.0, side / 2.0), colour, r);
    }
    s.order.push_back(key);
    return *s.images.insert(key, image);
}

}  // namespace

void paintSimSphere(QPainter& painter, QPointF centre, const QColor& colour, double radius)
{
    if (!(radius > 0))
        return;
    const QTransform& t = painter.worldTransform();
    const double scale = std::sqrt(std::abs(t.determinant())) * painter.device()->devicePixelRatioF();
    if (ui::isRecording(&painter) || t.isRotating() || !(scale > 0)) {
        // Tests read the ball as the shapes it is made of.
        drawSphere(painter, centre, colour, radius);
        return;
    }
    const int quarterPixels = std::max(1, int(std::lround(radius * scale * 4)));
    const QImage& image = sphereImage(colour, quarterPixels);
    const double side = image.width() / scale;
    painter.drawImage(QRectF(centre - QPointF(side / 2, side / 2), QSizeF(side, side)), image);
}

void AtomPainter::paint(QPainter& painter, QSizeF size) const
{
    const AtomLayout atom = atomLayout(m_protons, m_neutrons, m_electrons, m_spin, size);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QColor blue = QColor::fromRgba(kElectronColor);
    const QColor amber = QColor::fromRgba(kValenceColor);

    // 24 dashes of 7.5° with equal gaps, the first from angle 0 turning clockwise on screen
    // (Qt's angles turn the other way); one stroke per shell.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ui::withAlpha(blue, 0.55), 1.8, Qt::SolidLine, Qt::FlatCap));
    for (const double rho : atom.shellRadii) {
        const QRectF box(atom.centre - QPointF(rho, rho), QSizeF(2 * rho, 2 * rho));
        QPainterPath dashes;
        for (int k = 0; k < 24; ++k) {
            dashes.arcMoveTo(box, -k * 15.0);
            dashes.arcTo(box, -k * 15.0, -7.5);
        }
        painter.drawPath(dashes);
    }

    for (const AtomBall& ball : atom.nucleons)
        paintSimSphere(painter, ball.centre,
                       QColor::fromRgba(ball.proton ? kProtonColor : kNeutronColor), ball.radius);
    if (!atom.cross.empty()) {
        painter.setPen(QPen(QColor::fromRgba(kProtonColor), atom.crossWidth, Qt::SolidLine,
                            Qt::RoundCap));
        for (const QLineF& line : atom.cross)
            painter.drawLine(line);
    }

    for (const AtomElectron& e : atom.electrons) {
        if (e.valence) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(ui::withAlpha(amber, 0.85), 0.45 * e.radius));
            painter.drawEllipse(e.centre, 1.7 * e.radius, 1.7 * e.radius);
        }
        paintSimSphere(painter, e.centre, e.valence ? amber : blue, e.radius);
    }
    painter.restore();
}

}  // namespace zirvel
