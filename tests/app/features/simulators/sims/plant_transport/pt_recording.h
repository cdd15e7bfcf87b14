#pragma once
// What a plant transport painter draws, recorded: the painter run once on a RecordingDevice of
// the given size, and the records of one colour in it.
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainter>
#include <memory>
#include <vector>

namespace zirvel::plant {

inline std::unique_ptr<platform::ui::RecordingDevice> ptRecord(const platform::ui::Painter& painter, QSize size)
{
    auto device = std::make_unique<platform::ui::RecordingDevice>(size);
    QPainter p(device.get());
    painter.paint(p, QSizeF(size));
    p.end();
    return device;
}

// The shapes (not texts) filled with this colour, its alpha aside.
inline std::vector<const platform::ui::PaintRecord*> ptFillsOf(const platform::ui::RecordingDevice& d, QRgb rgb)
{
    std::vector<const platform::ui::PaintRecord*> out;
    for (const platform::ui::PaintRecord& r : d.records())
        if (r.filled() && r.kind != platform::ui::PaintRecord::Kind::Text
            && (r.fillColor().rgb() & 0xFFFFFF) == (rgb & 0xFFFFFF))
            out.push_back(&r);
    return out;
}

inline int ptFillCount(const platform::ui::RecordingDevice& d, QRgb rgb)
{
    return int(ptFillsOf(d, rgb).size());
}

// The shapes and lines outlined in this colour, its alpha aside.
inline std::vector<const platform::ui::PaintRecord*> ptStrokesOf(const platform::ui::RecordingDevice& d, QRgb rgb)
{
    std::vector<const platform::ui::PaintRecord*> out;
    for (const platform::ui::PaintRecord& r : d.records())
        if (r.stroked() && (r.strokeColor().rgb() & 0xFFFFFF) == (rgb & 0xFFFFFF))
            out.push_back(&r);
    return out;
}

}  // namespace zirvel::plant
