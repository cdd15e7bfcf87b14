#pragma once
// The drawing steps of one run of a painter, recorded cheaply enough to do on every frame: each
// draw call with the painter state it was made in. Two runs can be compared step by step (the
// leading steps that repeat unchanged are a still face), and any range of steps can be drawn
// again onto a real painter with the same result as the original calls.
#include "platform/ui/paint/painter_state.h"
#include "platform/ui/paint/raster_threads.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <QRegion>
#include <QTransform>
#include <functional>
#include <memory>
#include <vector>

namespace platform::ui {

class StepEngine;

// What a step was drawn with.
using StepState = PainterState;

struct PaintStep {
    enum class Kind : quint8 {
        Path,
        Rect,
        Ellipse,
        Line,
        Polygon,
        Points,
        Image,
        Pixmap,
        TiledPixmap,
        Text,
        Clip,   // a change of the clip; `mode` is the Qt::ClipOperation
        Pixels, // pixels written straight into the target (writePixels); `rect` is their reach
    };
    Kind kind = Kind::Path;
    quint8 mode = 0;  // Polygon: QPaintEngine::PolygonDrawMode
    int state = 0;    // index into PaintSteps::states()
    int payload = -1; // index into the list of its kind's payloads, where it has one
    QRectF rect;      // Rect, Ellipse, Image, Pixmap, TiledPixmap (target)
    QRectF source;    // Image, Pixmap; TiledPixmap: the offset in its top left
    QLineF line;      // Line; Text: the baseline start in p1
};

class PaintSteps : public QPaintDevice {
public:
    PaintSteps();
    ~PaintSteps() override;
    PaintSteps(const PaintSteps&) = delete;
    PaintSteps& operator=(const PaintSteps&) = delete;

    // Records what `draw` draws. The painter it gets starts in the state of `like` (pen, brush,
    // font, hints, opacity, background) with `transform` as its world transform, on a device of
    // `like`'s size and resolution, so a drawing that reads its painter sees what it would see
    // on `like`. The device's pixel ratio is 1: steps hold transforms in logical pixels, which
    // replay onto any device exactly. Replaces any earlier recording.
    void record(const std::function<void(QPainter&)>& draw, const QPainter& like,
                const QTransform& transform);

    // Records a write of pixels, within `reach` in the coordinates of `painter` (which records
    // onto these steps), made when the steps are drawn: straight into the image they are drawn
    // on where it allows, else through a layer. Never part of a still face: it compares unequal
    // to every step.
    void recordPixels(const QPainter& painter, const QRectF& reach, PixelWrite write);

    // Forgets the recording; the lists keep their room for the next one.
    void clear();
    // Brings the steps and their states into the cache ahead of a comparison with them.
    void prefetch() const;

    int size() const { return int(m_steps.size()); }
    const std::vector<PaintStep>& steps() const { return m_steps; }
    const std::vector<StepState>& states() const { return m_states; }
    // Whether every step can be drawn again exactly (false after right-to-left text).
    bool replayable() const { return m_replayable; }

    // How many leading steps both recordings have in common.
    int commonPrefix(const PaintSteps& other) const;
    // How many of steps [0, count) draw only in source-over, so an image of them blended over
    // the target looks the same as drawing them there. (Clips may change among them: a clip the
    // steps drop or replace is the painter's own, which clips the image as well.)
    int blendablePrefix(int count) const;

    // Draws steps [from, to) onto `painter` with each step's transform followed by `shift`.
    // Clip changes among the steps before `from` are made first, so the range draws clipped as
    // it was recorded; a step that drops or replaces the clip goes back to the painter's own
    // clip first. The painter's state is changed; the caller saves and restores it.
    void replay(QPainter& painter, int from, int to, const QTransform& shift) const;
    // Where steps [0, count) may touch, mapped through each step's transform and `shift`;
    // generous (pen joins, anti-aliasing). Empty when they draw nothing.
    QRectF bounds(int count, const QTransform& shift) const;

    QPaintEngine* paintEngine() const override;

    // For tests: how many stroke steps replay drew from kept images of their pixels so far.
    static int strokesFromImages();

    // The pixel ratio of the device `painter`'s drawing lands on: its own device's, or for a
    // painter recording steps, that of the device the recording is made for (the steps are in
    // logical pixels at a ratio of 1). An image a drawing makes of its own pixels (a layer) is
    // made at this ratio, so it stays sharp when the steps are drawn on a high-density screen.
    static qreal targetPixelRatio(const QPainter& painter);
    // Whether `painter` records steps for a target at a pixel ratio of 1: there transforms are in
    // the target's device pixels, less a move by whole pixels that replay adds back, so an image
    // of device pixels recorded as a step lands on the target exactly as if drawn there.
    static bool recordsDevicePixels(const QPainter& painter);

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    friend class StepEngine;
    bool stepEquals(const PaintSteps& other, int i) const;

    std::unique_ptr<StepEngine> m_engine;
    QSize m_size{1, 1};
    int m_dpiX = 96, m_dpiY = 96;
    qreal m_targetRatio = 1;
    bool m_replayable = true;
    bool m_resetsClip = false;  // a step drops or replaces the clip
    // The last pair of states compared by commonPrefix, and whether they were equal.
    mutable int m_comparedState = -1, m_comparedOther = -1;
    mutable bool m_comparedEqual = false;
    std::vector<PaintStep> m_steps;
    std::vector<StepState> m_states;
    std::vector<QPainterPath> m_paths;
    std::vector<QPolygonF> m_polygons;
    std::vector<QImage> m_images;
    std::vector<QPixmap> m_pixmaps;
    std::vector<QString> m_texts;
    std::vector<QRegion> m_regions;
    std::vector<PixelWrite> m_writes;
};

}  // namespace platform::ui
