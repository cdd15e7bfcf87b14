#pragma once
// Draws a painter value into a recording device and picks out what it drew by kind and colour,
// for the ecology puzzles' painter tests.
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/recording_device.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <functional>
#include <memory>

namespace eco_test {

using platform::ui::PaintRecord;

struct Picture {
    std::unique_ptr<platform::ui::RecordingDevice> device;

    const std::vector<PaintRecord>& records() const { return device->records(); }
    // Records of a kind whose fill (or, with `stroke`, pen) has this colour, ignoring alpha.
    std::vector<const PaintRecord*> of(PaintRecord::Kind kind, quint32 rgb, bool stroke = false) const
    {
        std::vector<const PaintRecord*> out;
        for (const PaintRecord* r : device->ofKind(kind)) {
            const QColor c = stroke ? (r->stroked() ? r->strokeColor() : QColor())
                                    : (r->filled() ? r->fillColor() : QColor());
            if (c.isValid() && (c.rgb() & 0xFFFFFF) == (rgb & 0xFFFFFF))
                out.push_back(r);
        }
        return out;
    }
    size_t count(PaintRecord::Kind kind, quint32 rgb, bool stroke = false) const
    {
        return of(kind, rgb, stroke).size();
    }
    // The shapes shown: a shape a painter draws again in the same place (over what moves
    // behind it, within a clip) counts once.
    size_t distinct(PaintRecord::Kind kind, quint32 rgb, bool stroke = false) const
    {
        std::vector<std::pair<QRectF, QTransform>> seen;
        for (const PaintRecord* r : of(kind, rgb, stroke)) {
            const std::pair<QRectF, QTransform> key{r->rect, r->transform};
            if (std::find(seen.begin(), seen.end(), key) == seen.end())
                seen.push_back(key);
        }
        return seen.size();
    }
};

// A painter drawn frame after frame through a painter view as a screen shows it, the clock
// moving, against the last frame drawn in full: how many steps the kept still face holds, and
// the largest difference of a colour channel between the two frames.
struct KeptFrame {
    bool fromFace = false;
    int faceSteps = 0;
    int worst = 0;
};
inline KeptFrame keptAgainstFull(const std::function<platform::ui::PainterPtr(int frame)>& make,
                                 QSize size, int frames = 12)
{
    QGraphicsScene scene(0, 0, size.width(), size.height());
    auto* view = new platform::ui::PainterView;
    view->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
    scene.addItem(view);
    QImage kept(size, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i <= frames; ++i) {
        view->setPainter(make(i));
        kept.fill(Qt::white);
        QPainter p(&kept);
        scene.render(&p, QRectF(kept.rect()), QRectF(kept.rect()));
    }
    QImage full(size, QImage::Format_ARGB32_Premultiplied);
    full.fill(Qt::white);
    QPainter p(&full);
    p.setRenderHint(QPainter::Antialiasing, true);
    make(frames)->paint(p, QSizeF(size));
    p.end();
    KeptFrame out{view->stillFace().lastFromFace(), view->stillFace().faceSteps(), 0};
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb a = kept.pixel(x, y), b = full.pixel(x, y);
            out.worst = std::max({out.worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    return out;
}

inline Picture draw(const platform::ui::Painter& painter, QSizeF size)
{
    Picture pic{std::make_unique<platform::ui::RecordingDevice>(
        QSize(int(std::max(1.0, size.width())) + 2, int(std::max(1.0, size.height())) + 2))};
    QPainter p(pic.device.get());
    painter.paint(p, size);
    p.end();
    return pic;
}

}  // namespace eco_test
