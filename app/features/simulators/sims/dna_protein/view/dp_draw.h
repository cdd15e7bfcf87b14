#pragma once
// The drawing pieces every DNA-to-protein stage shares: centred labels, base pegs hanging from a
// backbone, hydrogen-bond dashes, strand tubes, empty slots, dashed rounded outlines (cached by
// their rounded size) and enzyme blobs. Lengths of pegs, slots and bond spacing are in units;
// each stage works out its own unit (pixels per unit) from its size. UI thread only: the dashed
// outlines and the two blobs are shared by every stage.
#include "app/features/simulators/sims/dna_protein/model/dp_code.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSizeF>
#include <QString>

class QPainter;

namespace zirvel::dp {

// An enzyme outline, parsed once: the filled body, a white highlight stroke and an ink shade
// stroke; `centre` is the point of the source drawing placed at the requested centre, `size` the
// body's natural size.
struct DpBlob {
    QPainterPath body;
    QPainterPath highlight;
    QPainterPath shade;
    QPointF centre;
    QSizeF size;
};
const DpBlob& dpBlobDnaPol();  // DNA polymerase and helicase
const DpBlob& dpBlobRnaPol();  // RNA polymerase

// Translates the text and draws it on one line with its box centred on `centre`.
void dpText(QPainter& p, const QString& text, QPointF centre, double fontSize, QRgb colour = kDpInk,
            int weight = 900);
// One base peg rooted at `anchor` on the backbone, hanging down (or pointing up) with its letter.
void dpBase(QPainter& p, QPointF anchor, const QString& base, double unit, double fontSize,
            bool up = false);
// The bonds of one pair as vertical dashes between the peg tips yFrom (above) and yTo (below),
// 5 units apart about x; nothing for a gap of 2 px or less.
void dpHBonds(QPainter& p, int count, double x, double yFrom, double yTo, double unit);
// A sugar-phosphate backbone along the path.
void dpStrand(QPainter& p, const QPainterPath& path, QRgb colour, double unit);
QPainterPath dpHLine(double y, double x0, double x1);
// The vertical segment from (x, y0) down to (x, max(y0, y1)).
QPainterPath dpHLineV(double x, double y0, double y1);
// The place a missing base goes: 18 units wide, `length` units long, its top edge on the anchor
// (its bottom edge when `up`); the next place to fill is `active`.
void dpSlot(QPainter& p, QPointF anchor, bool active, double length, double unit, bool up = false);
void dpDashedRRect(QPainter& p, const QRectF& rect, QRgb colour, double radius, double strokeWidth,
                   double dash);
// The dashed outline of a rounded rectangle at the origin, from a cache of the 64 most recently
// used sizes (keyed by tenths).
QPainterPath dpDashedRRectPath(QSizeF size, double radius, double dash);

struct DpEnzymeLook {
    double fillA = 0.92;
    double inkA = 1.0;
    double shadeA = 0.35;
    bool tall = false;  // turned a quarter turn: the blob's long axis vertical
};
// The blob stretched to `size` and centred on `centre`; nothing for a size without area.
void dpEnzyme(QPainter& p, const DpBlob& blob, QPointF centre, QSizeF size, QRgb colour,
              const DpEnzymeLook& look = {});

// For tests: the dashed outline cache.
std::size_t dpDashCacheSize();
bool dpDashCached(QSizeF size, double radius, double dash);
void dpDashCacheClear();

}  // namespace zirvel::dp
