#pragma once
// The still layers of a vessel (its back, and its front with marks and numerals) kept as images
// at device resolution. A stage repaints them every frame although they change only when the
// vessel, its rectangle, the liquid level or the zoom does; one image costs a fraction of the
// twenty-odd smooth-edged shapes it replaces.
#include "app/features/simulators/sims/common/model/lab_glass.h"

#include <QByteArray>
#include <QPainter>
#include <functional>
#include <optional>

namespace zirvel {

struct LabGlassLayerKey {
    int layer;  // 0 back, 1 front
    LabVessel vessel;
    QRectF rect;
    quint32 ink;
    bool shadow;
    int marks;  // -1: the default
    std::optional<quint32> behindMarks;
    std::optional<int> marksUnder;  // how many marks the liquid covers, when they take its colour
    bool operator==(const LabGlassLayerKey&) const = default;
};

// What a layer of the glass may cover: its shapes, rim, shadow and strokes.
QRectF glassLayerBounds(const LabGlass& glass);

// Draws the layer from its image, rendering it by `draw` first when it is not kept yet. False
// (nothing drawn) where an image would not match: a recording device, or a turned or sheared
// transform; the caller then draws directly.
bool paintCachedGlassLayer(QPainter* painter, const LabGlassLayerKey& key, const QRectF& bounds,
                           const std::function<void(QPainter*)>& draw);

// The same for any small drawing redrawn unchanged frame after frame (a liquid's surface):
// `key` names everything it depends on besides the transform.
bool paintKeptDrawing(QPainter* painter, const QByteArray& key, const QRectF& bounds,
                      const std::function<void(QPainter*)>& draw);

// Off: every layer is drawn directly (for comparing the two).
void setLabGlassLayerCacheEnabled(bool enabled);
int labGlassLayerCacheSize();
void clearLabGlassLayerCache();

}  // namespace zirvel
