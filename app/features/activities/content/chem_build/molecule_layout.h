#pragma once
// Where the balls, bonds and ghost dots of a small molecule picture go, worked out without
// painting so that the drawing and its tests share one geometry.
#include <QColor>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

// One kind of atom of a molecule: how many there are and the colour of their balls.
struct MoleculeAtom {
    QString symbol;
    int count = 1;
    QColor color;
};

// One ball of a picture: its centre in the painted area and its radius.
struct AtomPlacement {
    QPointF position;
    QString symbol;
    QColor color;
    double radius = 0;
};

// Two indices into the placement list.
struct Bond {
    int first = 0;
    int second = 0;
    bool isDouble = false;
};

// Where a bond's tube runs: from 0.6 of each ball's radius inside it, along the line of centres.
// None for balls on the same spot.
std::optional<std::pair<QPointF, QPointF>> bondSegment(const AtomPlacement& a,
                                                       const AtomPlacement& b);

// The ten style names; any other name draws the default single ball.
const QStringList& moleculeStyles();

// Each kind repeated count times, kinds in list order.
std::vector<MoleculeAtom> expandedAtoms(const std::vector<MoleculeAtom>& atoms);

std::vector<AtomPlacement> moleculeLayout(const QString& style,
                                          const std::vector<MoleculeAtom>& atoms, double width,
                                          double height);
std::vector<Bond> moleculeBonds(const QString& style, int placements);
// Dots that let a chain seem to go on past both ends; only the polymer chain has them.
std::vector<QPointF> moleculeGhostDots(const QString& style,
                                       const std::vector<AtomPlacement>& placements);
// A repeating unit of at most eight atoms in proportion to the counts.
QStringList polymerSequence(const std::vector<MoleculeAtom>& atoms);

// WCAG 2.0 relative luminance of an sRGB colour.
double relativeLuminance(const QColor& color);
// WCAG 2.0 contrast ratio of two relative luminances, 1 to 21.
double contrastRatio(double luminanceA, double luminanceB);
// The symbol colour on a ball: of ink and white, the one with the higher contrast, so the pale
// pink, lilac and grey balls (O, Cl, C) get ink letters.
QColor atomTextOn(const QColor& ball);

// A labelled slice of the air pie: the share as "78%", its size and colour, and the centre of
// its label box. Slices under 5 % carry no label.
struct PieLabel {
    QString text;
    double fontSize = 18;
    QColor color;
    QPointF center;
};
struct PieSlice {
    QColor color;
    double startDegrees = 0;  // clockwise from the top
    double spanDegrees = 0;
};
struct PieLayout {
    QPointF center;
    double radius = 0;
    std::vector<PieSlice> slices;
    std::vector<PieLabel> labels;
};
// Empty (no slices) when the counts add up to nothing.
PieLayout airPieLayout(const std::vector<MoleculeAtom>& atoms, double width, double height);

}  // namespace zirvel
