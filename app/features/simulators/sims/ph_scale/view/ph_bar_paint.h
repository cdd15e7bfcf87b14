#pragma once
// The vertical 0–14 pH bar both pH screens draw: a rounded gradient bar with ticks and numbers
// every 2, and the pointer with the value beside it. pH 0 is at the bottom.
#include <QColor>
#include <QRectF>
#include <vector>

class QPainter;

namespace zirvel::ph {

struct PhBarLook {
    std::vector<QColor> stops;  // top to bottom, evenly spaced
    double radius = 8;
    double outline = 2.6;
    double tickLength = 8;
    double tickWidth = 2;
    double numberOffset = 22;  // from the bar's left edge to the numbers' centres
    double numberSize = 11;
    double pointerBase = 16;   // the pointer's base, right of its tip
    double pointerHalf = 10;
    double pointerGap = 0;     // the tip, right of the bar
    double valueOffset = 42;   // the value's centre, right of the bar
    double valueSize = 13;
    bool markerLine = false;   // a white line across the bar at the value
    bool texts = true;         // the numbers beside the ticks and the value beside the pointer
};

// The bar, its ticks and numbers.
void paintPhBar(QPainter& painter, const QRectF& bar, const PhBarLook& look);
// The pointer and the value with one decimal.
void paintPhPointer(QPainter& painter, const QRectF& bar, double ph, const PhBarLook& look);

}  // namespace zirvel::ph
