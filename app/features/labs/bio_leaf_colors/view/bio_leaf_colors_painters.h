#pragma once
// The leaf-colours lab's drawings: the stage of the three steps (the leaf rubbed over a strip on
// the table; the jars with their strips, the climbing solvent and the bands; the standing leaf
// that turns yellow), the dashed leaders to the pigment labels, the small season leaf of the tags
// and both finished strips on the result card.
#include "app/features/labs/bio_leaf_colors/model/bio_leaf_colors_geo.h"
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QLineF>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace zirvel::labs::leaf {

struct LeafSeasonColours {
    QColor fill, edge, spot;
};
LeafSeasonColours leafSeasonColours(LeafSeason season);

// One leaf of half-length `a` and half-width `b` around `centre`, stem end at −a, turned by
// `angle` radians.
void paintLeaf(QPainter& p, QPointF centre, const QColor& edge, const QColor& fill, double a, double b, double angle,
               double opacity = 1, double strokeW = 2.5);
// A dashed straight line: 5-pixel dashes every 9 pixels, rounded ends.
void paintLeafDash(QPainter& p, QPointF from, QPointF to, const QColor& colour, double width);
// Jar i with its solvent and strip: `front` 0 … 1, `lower` eased 0 (hanging) … 1 (standing),
// `strength` the spot's, `appear` fades the whole jar in.
void paintStripInJar(QPainter& p, const LeafGeo& geo, int i, LeafSeason season, double front, double lower,
                     double strength, double appear = 1);

// Which part of the stage a painter draws: all of it, or the part that stands still during a
// step (the floor, the standing leaf before the dip, the finished first strip while the second
// runs; the whole rub scene, which changes only when rubbed) and the part that moves with the
// clock. The still part is kept as an image and only the moving part is drawn every frame.
enum class LeafStageLayer { all, still, moving };

// What the stage draws on one frame: the lab at that moment and the clock's value.
class LeafStagePainter : public platform::ui::Painter {
public:
    // `origin`: the stage point at the top left of the box painted (a part of the stage).
    LeafStagePainter(LeafGeo geo, LeafColorsLab lab, double now, std::optional<QPointF> hint,
                     LeafStageLayer layer = LeafStageLayer::all, QPointF origin = {})
        : m_geo(geo)
        , m_lab(std::move(lab))
        , m_now(now)
        , m_hint(hint)
        , m_layer(layer)
        , m_origin(origin)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    // The moving part repaints every frame; the still part when what it shows has changed.
    bool shouldRepaint(const Painter& old) const override;
    // The moving part from frame to frame: only what the clock moved (the climbing front
    // and its bands inside the strip, the links, the lowering jar, the fading leaf).
    // Where this value draws differently from `old`: none, anywhere; an empty one, nowhere.
    std::optional<QRectF> changedArea(const Painter& old, QSizeF size) const;
    std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF size) const override
    {
        return platform::ui::changedAreasOf(changedArea(old, size));
    }
    double now() const { return m_now; }
    const LeafColorsLab& lab() const { return m_lab; }

private:
    void paintRub(QPainter& p) const;
    void paintFloor(QPainter& p) const;
    void paintSideLeaf(QPainter& p, LeafSeason season, double turn, double opacity) const;
    void paintFirst(QPainter& p) const;
    void paintOther(QPainter& p) const;
    void paintHint(QPainter& p) const;
    bool draws(LeafStageLayer part) const { return m_layer == LeafStageLayer::all || m_layer == part; }
    // What moves with the clock in the moving part, as drawn at `m_now`.
    struct Motion {
        int strip = -1;  // the strip that runs (none before the second is started)
        double front = 0, lower = 0, strength = 0, appear = 0;
        double leafTurn = 0, leafOpacity = 0;  // the side leaf, while it is drawn there
        double links = 0;                      // the links' alpha (none at 0)
        QLineF carotene, xanthophyll;          // the links
        bool operator==(const Motion&) const = default;
    };
    Motion motion() const;
    // What jar i may touch while it is lowered or fades in, and the side leaf's reach.
    QRectF jarReach(int i) const;
    QRectF sideLeafReach() const;

    LeafGeo m_geo;
    LeafColorsLab m_lab;
    double m_now;
    std::optional<QPointF> m_hint;
    LeafStageLayer m_layer;
    QPointF m_origin;
};

// The dashed leaders from each band (anchor) to its label.
class LeafLeaderPainter : public platform::ui::Painter {
public:
    // The pairs in stage pixels; `origin` as for the stage painter.
    explicit LeafLeaderPainter(std::vector<std::pair<QPointF, QPointF>> pairs, QPointF origin = {})
        : m_pairs(std::move(pairs))
        , m_origin(origin)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;
    // The old leaders' place and the new ones'.
    // Where this value draws differently from `old`: none, anywhere; an empty one, nowhere.
    std::optional<QRectF> changedArea(const Painter& old, QSizeF size) const;
    std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF size) const override
    {
        return platform::ui::changedAreasOf(changedArea(old, size));
    }

private:
    std::vector<std::pair<QPointF, QPointF>> m_pairs;
    QPointF m_origin;
};

class LeafGlyphPainter : public platform::ui::Painter {
public:
    explicit LeafGlyphPainter(LeafSeason season) : m_season(season) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    LeafSeason m_season;
};

// Both finished strips side by side, each under a leaf of its season, the shared bands linked.
class LeafResultPainter : public platform::ui::Painter {
public:
    explicit LeafResultPainter(LeafColorsLab lab) : m_lab(std::move(lab)) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

private:
    LeafColorsLab m_lab;
};

}  // namespace zirvel::labs::leaf
