#pragma once
// The equation-balancing molecules: a molecule is a drawing of overlapping atom balls, and its
// composition is read from that drawing, never from its label. Other simulators build their own
// molecules from these records and draw them with paintBceMolecule (view/bce_painters.h).
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace zirvel {

struct BceAtom {
    QString symbol;  // picks the ball colour and keys the counts
    double x = 0;    // centre in molecule units, y growing downwards
    double y = 0;
    double r = 0;
};

// Element symbol to count, in order of first appearance.
using BceCounts = std::vector<std::pair<QString, int>>;

struct BceMolecule {
    QString label;  // with subscript digits; may be empty for a molecule that is only drawn
    std::vector<BceAtom> atoms;  // a later ball is painted over the earlier ones

    BceCounts counts() const;
    int count(const QString& symbol) const;
};

struct BceReaction {
    QString name;  // a Mongolian source text
    std::vector<BceMolecule> reactants;
    std::vector<BceMolecule> products;
};

// The twenty reactions of the balancing simulator, in the order of its selector.
extern const std::vector<BceReaction> kBceReactions;

// The distinct symbols of the reaction: reactants first, each molecule's atoms in order.
QStringList bceElements(const BceReaction& reaction);
// Atoms of one element on one side for the given coefficients (one per molecule).
int bceSideCount(const std::vector<BceMolecule>& side, const std::vector<int>& coefs,
                 const QString& symbol);
// Every element matches and at least one atom stands on the left; common multiples count too.
bool bceBalanced(const BceReaction& reaction, const std::vector<int>& reactantCoefs,
                 const std::vector<int>& productCoefs);

// Ball colour of an element (0xAARRGGBB); grey for a symbol outside the table.
quint32 bceElementColor(const QString& symbol);

// --- layout maths of the balancing stage ---

// Outline width of the balls at a drawing scale.
double bceOutlineWidth(double scale);

struct BceGrid {
    int columns = 0;
    int rows = 0;
};
// Columns and rows for n molecules in a w × h box (none when n < 1 or the box is empty).
BceGrid bceGrid(int n, double w, double h);
// Centres of n molecules laid out in `box` and the scale they are drawn at.
struct BceGridPlacement {
    std::vector<QPointF> centres;
    double scale = 0;
};
BceGridPlacement bceGridPlacement(int n, QPointF topLeft, QSizeF box);

// Beam angle of a balance (radians): the heavier side hangs lower, at most for a difference of 4.
double bceTilt(int left, int right);
// Ball offsets of a pan from its beam end: at most six, in rows of three stacking upwards.
std::vector<QPointF> bcePanBalls(int count);

}  // namespace zirvel
