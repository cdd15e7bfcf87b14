#pragma once
// The painter state that a recording paint engine follows. QPainter hands its engine only what
// changed (`QPaintEngine::updateState` with the dirty flags); an engine that records draw calls
// keeps the whole state here and takes each change into it, so every draw reads the pen, brush,
// transform and the rest it was made with. The step recorder of the frames (`paint_steps.h`) and
// the test recording device (`recording_device.h`) both follow the painter through it; the clip
// is each one's own (the steps replay each change, the device keeps the clip in effect).
#include <QBrush>
#include <QFont>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QTransform>

namespace platform::ui {

struct PainterState {
    QTransform transform;
    QPen pen;
    QBrush brush;
    QPointF brushOrigin;
    QFont font;
    QBrush background;
    Qt::BGMode backgroundMode = Qt::TransparentMode;
    double opacity = 1;
    QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
    QPainter::RenderHints hints;

    bool operator==(const PainterState& o) const
    {
        return opacity == o.opacity && composition == o.composition && hints == o.hints
               && backgroundMode == o.backgroundMode && brushOrigin == o.brushOrigin
               && transform == o.transform && pen == o.pen && brush == o.brush && font == o.font
               && background == o.background;
    }

    // The state a painter begins with. The font is left as it was: a recorder takes a text's
    // font from the text itself.
    void begin()
    {
        transform = QTransform();
        pen = QPen();
        brush = QBrush();
        brushOrigin = QPointF();
        background = QBrush();
        backgroundMode = Qt::TransparentMode;
        opacity = 1;
        composition = QPainter::CompositionMode_SourceOver;
        hints = {};
    }

    // Takes the parts `state` marks dirty; whether any part besides the clip changed. Called on
    // every change of every recorded frame, so kept inside the engine's own update.
    Q_ALWAYS_INLINE bool take(const QPaintEngineState& state)
    {
        const QPaintEngine::DirtyFlags flags = state.state();
        if (flags & QPaintEngine::DirtyTransform)
            transform = state.transform();
        if (flags & QPaintEngine::DirtyPen)
            pen = state.pen();
        if (flags & QPaintEngine::DirtyBrush)
            brush = state.brush();
        if (flags & QPaintEngine::DirtyBrushOrigin)
            brushOrigin = state.brushOrigin();
        if (flags & QPaintEngine::DirtyFont)
            font = state.font();
        if (flags & QPaintEngine::DirtyBackground)
            background = state.backgroundBrush();
        if (flags & QPaintEngine::DirtyBackgroundMode)
            backgroundMode = state.backgroundMode();
        if (flags & QPaintEngine::DirtyOpacity)
            opacity = state.opacity();
        if (flags & QPaintEngine::DirtyCompositionMode)
            composition = state.compositionMode();
        if (flags & QPaintEngine::DirtyHints)
            hints = state.renderHints();
        return static_cast<bool>(flags
                                 & ~(QPaintEngine::DirtyClipPath | QPaintEngine::DirtyClipRegion
                                     | QPaintEngine::DirtyClipEnabled));
    }
};

}  // namespace platform::ui
