#pragma once
// The volume reading game without its scene: the cylinders the content gives and the geometry
// of one drawn cylinder (tube, water surface, graduation), and the letters and colours of the
// answer tiles.
#include "app/features/activities/content/content_readers.h"

#include <QColor>
#include <QRectF>
#include <optional>

namespace zirvel::volume {

// The valid items of "items", in order; invalid ones are dropped.
std::vector<content::VolumeItem> readItems(const boost::json::object& data);

struct Tick {
    double y = 0;
    double length = 0;
    double width = 0;
    std::optional<int> label;  // every multiple of 10 above 0
};

struct Cylinder {
    QRectF tube;          // the glass, 0.52 of the width within 46..120, centred
    double fullMark = 0;  // y of the full-scale mark, 14 below the tube's top
    double surface = 0;   // y of the water surface (below the tube when empty)
    std::vector<Tick> ticks;
};
// Ticks `step` apart; labels on every multiple of 10 above 0, longer marks on multiples of 5.
Cylinder cylinder(QSizeF canvas, int volume, int max, int step = 5);
// The widest graduation (10, 5, 2 or 1) on which the level and every option of the item fall,
// so the answer can be read off the scale rather than guessed; never finer than 50 steps to
// the full scale.
int tickStep(const content::VolumeItem& item);

QString optionLetter(int index);  // "A", "B", ...
QColor optionColor(int index);    // pink, blue, orange, teal, again

}  // namespace zirvel::volume
