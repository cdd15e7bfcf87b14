#pragma once
// The layers of a vessel, painted in this order within one paint pass: back, inside (the
// caller's liquid and contents, clipped to the cavity), the liquid surface, front. Callers that
// show a level compute it with LabGlass::levelY and pass the same height as `liquidTop` and the
// liquid's colour as `behindMarks`.
#include "app/features/simulators/sims/common/model/lab_glass.h"

#include <QColor>
#include <QPainterPath>
#include <functional>
#include <optional>

class QPainter;

namespace zirvel {

// The ground shadow, the tinted glass body, the mouth and the back half of the rim.
void paintGlassBack(QPainter* painter, const LabGlass& glass, const LabLook& look,
                    bool shadow = true);
// Runs `draw` (handed the painter) with the painter clipped to the cavity, edges smoothed. Not
// called for an empty rectangle.
void paintGlassInside(QPainter* painter, const LabGlass& glass,
                      const std::function<void(QPainter*)>& draw);
// Fills the cavity from the height `top` down; meant for inside paintGlassInside.
void paintGlassLiquid(QPainter* painter, const LabGlass& glass, const QColor& color, double top,
                      double opacity = 0.85);
// The liquid surface ellipse at height y.
void paintGlassSurface(QPainter* painter, const LabGlass& glass, const LabLook& look,
                       const QColor& color, double y);
// The front: shading, highlights, scale marks and numerals, outline, rim and extras. Marks
// default to labDefaultMarks; ticks under `liquidTop` take the marks colour over `behindMarks`.
void paintGlassFront(QPainter* painter, const LabGlass& glass, const LabLook& look,
                     std::optional<LabMarks> marks = std::nullopt,
                     std::optional<quint32> behindMarks = std::nullopt,
                     std::optional<double> liquidTop = std::nullopt);

// A flat beaker's outline in `box`: the left wall from the height `top` down, the bottom with its
// corners rounded over `corner` of the width, the right wall back up to `top`; `closed` shuts it
// along `top`, for the liquid standing that high.
QPainterPath labBeakerPath(const QRectF& box, double top, bool closed, double corner = 0.05);

// The dropper with its tip at `tip`, `size` pixels from the tip to the top of the bulb.
void paintLabDropper(QPainter* painter, const LabLook& look, const QColor& color, QPointF tip,
                     double size);
// The burette standing on `base` (the end of its tip), `height` pixels tall, drawn full in
// `color` (none: empty). Numerals appear only inside `visible`.
void paintLabBurette(QPainter* painter, std::optional<QColor> color, bool open, QPointF base,
                     const QRectF& visible, double height);

// Shared routines of the glass painters.
void labGlassFill(QPainter* painter, const QPainterPath& path, const QColor& color);
void labGlassLine(QPainter* painter, const QPainterPath& path, const QColor& color, double width);
void labLiquidSurface(QPainter* painter, const LabLook& look, const QColor& color, QPointF center,
                      double a, double inkWidth);
void paintLabNumeral(QPainter* painter, const QString& text, quint32 argb, double size,
                     QPointF topLeft);

}  // namespace zirvel
