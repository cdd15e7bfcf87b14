#pragma once
// The crystal-lattice simulator's model: eleven crystal structures of four families, and the
// flat drawing of each as data (balls and lines in drawing order) at a moment t of the stage's
// 4 s loop (t = 2π × the loop's value, so every term comes back to itself when the loop wraps).
// Pure functions over constant data; QtCore only.
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace zirvel::lat {

enum class LatticeMode {
    dryIce,
    ice,
    iodine,
    diamond,
    graphite,
    fullerene,
    nacl,
    copper,
    hexPack,
    bodyCubic,
    faceCubic,
};

// One structure: its family (the picker's group caption), name, formula, a short fact opening
// with an emoji and a line on its properties, all source texts; its drawing and the colour of
// its family.
struct Lattice {
    QString family;
    QString name;
    QString formula;
    QString fact;
    QString note;
    LatticeMode mode = LatticeMode::dryIce;
    quint32 colour = 0;
};

// The eleven in picker order, grouped by family: molecular, atomic, ionic, metallic.
const std::vector<Lattice>& lattices();

// The metallic kinds draw the free electrons and the sea's tint.
bool latticeIsMetallic(LatticeMode mode);
// The drawing's unit: the shorter side, but no more than 0.55 of the width.
double latticeUnit(QSizeF size);
// The wobble of atom k: a × (sin(3t + 1.7k), cos(4t + 2.3k)).
QPointF latticeJitter(int k, double t, double a);

inline constexpr quint32 kLatticeInk = 0xFF2A1F1D;

// One mark of a drawing. A ball is a disc of `radius` at `a` filled `colour`, outlined in ink
// `width` wide, with `label` (a source text, may be empty) at `labelSize` in `labelColour`. A
// line runs from `a` to `b` in `colour` at `alpha`, `width` wide; a dashed one is the weak link
// between molecules.
struct LatticeMark {
    enum class Kind { ball, line, dashed };
    Kind kind = Kind::ball;
    QPointF a;
    QPointF b;
    double radius = 0;
    quint32 colour = kLatticeInk;
    double alpha = 1;
    double width = 2;
    QString label;
    quint32 labelColour = kLatticeInk;
    double labelSize = 0;
};

// The drawing of `mode` on a stage of `size` at t, in drawing order (the electrons aside).
std::vector<LatticeMark> latticeMarks(LatticeMode mode, QSizeF size, double t);

// The dashes of a weak link: 5 px dashes 4 px apart from `a`, the last cut at `b`; none when the
// ends are within 0.01 px.
std::vector<std::pair<QPointF, QPointF>> latticeDashes(QPointF a, QPointF b);

}  // namespace zirvel::lat
