#pragma once
// An offscreen layer inside a paint() call, for painters that group drawing: what is drawn on
// the layer's painter is put onto the target as one image when the layer closes, at an overall
// opacity and by a composition mode (e.g. a second layer combined destination-in to keep a
// word only under some spots, or a cloud of overlapping puffs faded as a whole). The layer has
// the target's transform and resolution, so it draws as sharp as the target.
#include <QImage>
#include <QPainter>
#include <optional>

namespace platform::ui {

class PaintLayer {
public:
    // `bounds` in the target's current (item) coordinates; drawing outside them is lost.
    PaintLayer(QPainter* target, const QRectF& bounds, qreal opacity = 1,
               QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver);
    ~PaintLayer();
    PaintLayer(const PaintLayer&) = delete;
    PaintLayer& operator=(const PaintLayer&) = delete;

    // Null when the layer covers nothing (then drawing is skipped by the caller).
    QPainter* painter() { return m_painter ? &*m_painter : nullptr; }
    // Composites now; later calls do nothing.
    void close();

private:
    QPainter* m_target;
    QRect m_deviceRect; // in the target's device-independent pixels
    QImage m_image;
    std::optional<QPainter> m_painter;
    qreal m_opacity;
    QPainter::CompositionMode m_mode;
};

} // namespace platform::ui
