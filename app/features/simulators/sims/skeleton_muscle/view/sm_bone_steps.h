#pragma once
// The steps the skeleton lab's bone drawings share (the joint model, and the arm and bone
// stations that build on it): a bone filled and outlined with a darker band inside its lower
// right rim, cartilage and highlight strokes, ovals and unions of outlines, and one store of the
// outlines that change with the picture, emptied when it grows past 160.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"

#include <QPainterPath>
#include <QString>
#include <functional>

class QPainter;

namespace zirvel::sm::bone {

inline constexpr QRgb kBoneFill = 0xFFF2EBCE;
inline constexpr QRgb kRim = 0xFFE2D6AE;
inline constexpr QRgb kCartilage = 0xFFB4CFDA;
inline constexpr QRgb kShine = 0xCCFFFFFF;
inline constexpr QRgb kStripe = 0xFF4A4038;

// Fills `path` in bone colour, shades its rim (none for shade 0), draws `detail` and inks the
// outline `ink` wide. With a key the rim's band and the inked outline's shape are kept with the
// outlines (a bone turned every frame then fills its ink instead of stroking it anew).
void bonePart(QPainter& p, const bio::BioKitLook& look, const QPainterPath& path,
              const std::function<void()>& detail = {}, double ink = 2.4, double shade = 5,
              const QString& key = {});
// The darker band inside the lower right rim: the outline less itself moved 2·s up and left.
void rimShade(QPainter& p, const bio::BioKitLook& look, const QPainterPath& path, double s,
              const QString& key = {});
void cartilage(QPainter& p, const bio::BioKitLook& look, const QPainterPath& path, double width);
void shine(QPainter& p, const bio::BioKitLook& look, const QPainterPath& path);
QPainterPath oval(double cy, double rx, double ry);
QPainterPath unite(const QPainterPath& a, const QPainterPath& b);
// Two decimals, for keys built from computed numbers.
QString n2(double x);

// The outline kept under `key`, built once (a copy: the store may be emptied at any call); the
// store is emptied before it would pass 160.
QPainterPath cachedPath(const QString& key, const std::function<QPainterPath()>& build);
int cachedPathCount();

}  // namespace zirvel::sm::bone
