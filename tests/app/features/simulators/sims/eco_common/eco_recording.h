#pragma once
// Draws a painter value into a recording device and picks out what it drew by kind and colour,
// for the ecology puzzles' painter tests.
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <algorithm>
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
