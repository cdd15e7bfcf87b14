#include "app/features/simulators/sims/acid_base/view/molecule_glyph.h"

#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/recording_device.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <deque>

namespace zirvel::ab {

namespace ui = platform::ui;

namespace {

constexpr quint32 kInk = 0xFF2A1F1D;
constexpr int kSpriteLimit = 96;

void drawBalls(QPainter& painter, QPointF centre, Species species, double scale)
{
    const double rim = std::clamp(0.05 * scale, 0.6, 2.0);
    const QColor shadow = QColor(0, 0, 0, int(std::lround(0.1 * 255)));
    const QColor outline = ui::withAlpha(QColor::fromRgba(kInk), 0.45);
    const QColor highlight = ui::withAlpha(Qt::white, 0.55);
    for (const AtomPlace& atom : speciesAtoms(species)) {
        const QPointF c = centre + QPointF(atom.dx * scale, atom.dy * scale);
        const double d = atom.r * scale * 0.92;
        if (d <= 0.2)
            continue;
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawEllipse(c + QPointF(0, 0.16 * d), d, d);
        painter.setBrush(QColor::fromRgba(atom.color));
        painter.drawEllipse(c, d, d);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(outline, rim));
        painter.drawEllipse(c, d, d);
        painter.setPen(Qt::NoPen);
        painter.setBrush(highlight);
        painter.drawEllipse(c + QPointF(-0.34 * d, -0.36 * d), 0.3 * d, 0.3 * d);
    }
}

// What the picture of a species covers around its centre, in picture units.
QRectF unitBounds(Species species)
{
    QRectF bounds;
    for (const AtomPlace& atom : speciesAtoms(species)) {
        const double d = atom.r * 0.92;
        bounds |= QRectF(atom.dx - d, atom.dy - d, 2 * d, 2.16 * d);
    }
    return bounds;
}

struct SpriteKey {
    int species;
    int quarterPixels;  // one picture unit on the device, in quarter pixels
    bool operator==(const SpriteKey&) const = default;
};

size_t qHash(const SpriteKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.species, key.quarterPixels);
}

struct Sprite {
    QImage image;
    QPointF centre;  // the molecule's centre in the image, in device pixels
};

struct Sprites {
    QHash<SpriteKey, Sprite> images;
    std::deque<SpriteKey> order;
    int renders = 0;
};

Sprites& sprites()
{
    static Sprites* s = [] {
        ui::CacheRegistry::add([] {
            sprites().images.clear();
            sprites().order.clear();
        });
        return new Sprites;
    }();
    return *s;
}

const Sprite& spriteOf(Species species, int quarterPixels)
{
    const SpriteKey key{int(species), quarterPixels};
    Sprites& s = sprites();
    if (auto it = s.images.constFind(key); it != s.images.constEnd())
        return *it;
    if (s.images.size() >= kSpriteLimit) {
        s.images.remove(s.order.front());
        s.order.pop_front();
    }
    const double scale = quarterPixels / 4.0;
    const double pad = 2 + std::clamp(0.05 * scale, 0.6, 2.0);
    const QRectF bounds = unitBounds(species);
    const QRectF device(bounds.left() * scale - pad, bounds.top() * scale - pad,
                        bounds.width() * scale + 2 * pad, bounds.height() * scale + 2 * pad);
    const QPoint origin(int(std::floor(device.left())), int(std::floor(device.top())));
    const QSize side(int(std::ceil(device.right())) - origin.x(),
                     int(std::ceil(device.bottom())) - origin.y());
    QImage image(side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QPointF centre(-origin.x(), -origin.y());
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawBalls(p, centre, species, scale);
    }
    ++s.renders;
    s.order.push_back(key);
    return *s.images.insert(key, Sprite{image, centre});
}

}  // namespace

void paintMolecule(QPainter& painter, QPointF centre, Species species, double scale)
{
    if (!(scale > 0))
        return;
    const QTransform& t = painter.worldTransform();
    const double device = std::sqrt(std::abs(t.determinant())) * painter.device()->devicePixelRatioF();
    if (ui::isRecording(&painter) || t.isRotating() || !(device > 0)) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        drawBalls(painter, centre, species, scale);
        painter.restore();
        return;
    }
    const int quarterPixels = std::max(1, int(std::lround(scale * device * 4)));
    const Sprite& sprite = spriteOf(species, quarterPixels);
    const double k = 1 / device;
    painter.drawImage(QRectF(centre - sprite.centre * k,
                             QSizeF(sprite.image.width() * k, sprite.image.height() * k)),
                      sprite.image);
}

void MoleculeGlyphPainter::paint(QPainter& painter, QSizeF size) const
{
    paintMolecule(painter, QPointF(size.width() / 2, size.height() / 2), m_species,
                  0.3 * size.width());
}

bool MoleculeGlyphPainter::shouldRepaint(const ui::Painter& old) const
{
    const auto* before = dynamic_cast<const MoleculeGlyphPainter*>(&old);
    return !before || before->m_species != m_species;
}

ui::PainterView* moleculeGlyph(Species species, double size)
{
    auto* view = new ui::PainterView(std::make_shared<MoleculeGlyphPainter>(species));
    view->setPreferredPainterSize(QSizeF(size, size));
    view->setMinimumSize(size, size);
    view->setMaximumSize(size, size);
    view->setObjectName(QStringLiteral("ab-glyph"));
    return view;
}

int moleculeSpriteRenders()
{
    return sprites().renders;
}

}  // namespace zirvel::ab
