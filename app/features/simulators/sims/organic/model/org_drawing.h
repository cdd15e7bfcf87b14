#pragma once
// The drawing of an organic molecule in a rectangle in expanded, condensed or skeletal style, with
// highlighted bonds, badges and curved mechanism arrows, worked out as a list of primitives that
// tests read without a painter; view/org_paint replays it.
#include "app/features/simulators/sims/organic/model/org_model.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSet>
#include <map>
#include <optional>
#include <vector>

namespace zirvel::org {

enum class OrgDrawMode { expanded, condensed, skeletal };

struct OrgArrow {
    int fromAtom = 0;
    int toAtom = 0;
    std::optional<int> bondPartner;
    double bend = 0.45;
    QString label;  // carried with the arrow, not drawn
};

struct OrgPaintOptions {
    OrgDrawMode mode = OrgDrawMode::skeletal;
    QSet<int> highlightBreak;
    QSet<int> highlightForm;
    std::vector<OrgArrow> arrows;
    std::map<int, QString> badges;
    double maxUnit = 76.0;
    double minUnit = 4.0;
};

// One primitive of a drawing, in canvas coordinates.
struct OrgDrawOp {
    enum class Kind { line, ringCircle, labelBox, text, badgeDisc, arrowCurve, arrowHead };
    Kind kind = Kind::line;
    QPointF a;        // line start, circle or disc centre, text/box top-left, curve start
    QPointF b;        // line end, curve end
    QPointF c;        // curve control point, third corner of the head
    double size = 0;  // radius, or font size for text
    QSizeF box;       // text or label box size
    QColor color;
    double width = 0;
    bool dashed = false;
    double dash = 0;
    double opacity = 1;
    QString text;
};

struct OrgDrawing {
    double unit = 0;
    double fontSize = 0;
    double lineWidth = 0;
    std::vector<OrgDrawOp> ops;
};

// The primitives of one drawing; empty for a molecule without atoms or an empty rectangle.
OrgDrawing orgDrawingOf(const QRectF& rect, const OrgMol& mol, const OrgPaintOptions& options = {});
QColor orgElementColor(const QString& symbol);
QColor orgLabelColor(const QString& symbol);
// The label font at a pixel size; one place so the app's shared text style can replace it.
QFont orgLabelFont(double pixelSize);
// Directions (radians) of the drawn hydrogens of atom i.
std::vector<double> orgHDirections(const OrgMol& mol, int i, int h);

}  // namespace zirvel::org
