#pragma once
// The mimosa lab's drawings: the potted plant drawn live from the lab at one clock value (with
// the hint ring and the ring of a long press), the fast-forward's clock face, and the same plant
// at rest on the result card.
#include "app/features/labs/bio_mimosa/model/mimosa_geo.h"
#include "platform/ui/paint/painter_view.h"

#include <optional>

class QImage;

namespace zirvel::labs::bio_mimosa {

struct MimosaStageLook {
    MimosaLab lab;
    double now = 0;
    std::optional<QPointF> hint;
    std::optional<QPointF> pressAt;
    double pressStart = 0;
    bool floor = true;
    // Whether the floor, stem and flower stalk are drawn too; a stage keeps them in its view's
    // background image instead (`MimosaBackdropPainter`).
    bool backdrop = true;
};

// The share of the press ring that is filled `held` seconds into a press (full at the hold).
double mimosaPressShare(double held);

// How many plants have had their leaves written straight into the pixels their painter fills
// (the window's image, where the repaint and the stage's clip hold the leaves), not on a layer.
int mimosaLeavesWrittenInPlace();

// One leaflet of the pair `pair` (0 to 9) at the fold `fold` (in eighths) pointing at `degrees`
// (counterclockwise from the right, in steps of 2.5°), on a clear image of `size` with its base
// at the pixel corner `base`, at the device scale `scale` and the plant's unit `u`: as the stage
// lays it from its kept images (`kept`), or as its oval is drawn.
QImage mimosaLeafletPicture(bool kept, QSize size, QPoint base, double scale, double u, int pair, double fold,
                            double degrees);

// The plant over its whole box: the floor (when on), stem and flower stalk, the leaves in the
// order 2, 0, 3, 1, the flower, the pot and its soil, then the hint ring and the press ring.
class MimosaPainter : public platform::ui::Painter {
public:
    explicit MimosaPainter(MimosaStageLook look) : m_look(std::move(look)) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }
    // Where the leaves and the rings were and are: the pot, the flower and the floor around the
    // leaves stay as they were.
    std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF size) const override;
    const MimosaStageLook& look() const { return m_look; }

private:
    void paintLeaf(QPainter& p, const MimosaGeo& geo, int leaf, QImage* layer) const;
    // Every pixel the leaves can touch, in the box of `size`; kept for the last size asked.
    QRectF leavesReach(QSizeF size) const;
    // The boxes of the hint ring and the press ring, where shown.
    std::vector<QRectF> ringBoxes(QSizeF size) const;
    MimosaStageLook m_look;
    mutable QSizeF m_reachSize;
    mutable QRectF m_reach;
};

// What of the plant never moves, under the leaves: the floor (when on), the stem and the flower
// stalk. A stage's view keeps it as its background image, so each frame draws only the rest.
class MimosaBackdropPainter : public platform::ui::Painter {
public:
    explicit MimosaBackdropPainter(bool floor) : m_floor(floor) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    bool m_floor;
};

// The stage's drawing as the lab page shows it: set up as the kit's stages are, with the floor
// and the stem kept as its background image (`MimosaBackdropPainter`) under a `MimosaPainter`
// drawn anew each frame (no still face: the leaves move everywhere on the plant).
platform::ui::PainterView* mimosaStageView();

// The hand's angle in degrees (clockwise from three o'clock, as Qt draws) at a progress 0 … 1:
// three turns from twelve o'clock.
double mimosaClockHandDegrees(double progress);

class MimosaClockPainter : public platform::ui::Painter {
public:
    explicit MimosaClockPainter(double progress) : m_progress(progress) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    double m_progress;
};

}  // namespace zirvel::labs::bio_mimosa
