#pragma once
// A fixed catalogue of small molecules and ionic compounds with flat ball-and-stick models, the
// colours of their elements, the lookup by atom counts, and the geometry a drawing of a model
// needs (ball sizes, dashes of an ionic bond, which atoms carry charge badges, the angle arc).
#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

struct MolAtom {
    QString symbol;
    double x = 0, y = 0;  // model units, y down
};

struct MolBond {
    int a = 0, b = 0;
    int order = 1;  // 0 an ionic attraction (dashed), else 1..3 parallel lines
};

// The bond data of a card: a covalent bond's length and energy, an ionic crystal's ion distance
// and lattice energy, or a hydroxide's ionic bond with its O–H length.
enum class MolBondKind { covalent, lattice, hydroxide };

struct MolBondFacts {
    MolBondKind kind = MolBondKind::covalent;
    QString pair;     // "C–H", "Na⁺–Cl⁻", the hydroxide's "Na⁺–OH⁻"
    double nm = 0;    // the bond length or the ion distance; the hydroxide's O–H
    int kjPerMol = 0;  // the bond or lattice energy; none for a hydroxide
};

// Texts are Mongolian source texts; callers show them translated.
struct MolDef {
    QString formula;  // with subscript digits, "H₂O"
    QString name;
    QString bondType;  // "дан", "давхар", "гурвалсан" or "ион"
    QString category;
    QString geometry;  // "—" when none
    QString angle;     // "104.5°", empty when none
    int angleAtom = -1;
    MolBondFacts bondFacts;
    QString phaseFacts;  // empty where the chemistry kit's melting and boiling table holds it
    QString fact;
    std::vector<std::pair<QString, int>> counts;  // element, atoms, in formula order
    std::vector<MolAtom> atoms;
    std::vector<MolBond> bonds;

    bool ionic() const;
};

// The bond data as a line, translated, its numbers in the reader's language.
QString molBondFactsText(const MolDef& def);

// The melting and boiling text, translated: from the chemistry kit's table where it holds the
// molecule, else the entry's own text.
QString molPhaseText(const MolDef& def);

// The 32 entries, in catalogue order.
const std::vector<MolDef>& molDefs();

// The first entry with exactly these atom counts (counts of 0 or less are ignored); none for
// an empty set.
const MolDef* molMatch(const std::vector<std::pair<QString, int>>& counts);

QColor molElementColor(const QString& symbol);
// Symbols drawn as positive ions in ionic compounds.
bool molPositiveIon(const QString& symbol);

// Ball radius in pixels at a scale (pixels per model unit).
double molAtomRadius(const QString& symbol, double scale, bool spaceFilling);
// An atom's place on the canvas.
QPointF molAtomPoint(const MolAtom& atom, QPointF center, double scale);
// Atom indices in drawing order: by y, then x, so lower balls cover higher ones.
std::vector<int> molDrawOrder(const MolDef& def);
// The dashes of an ionic bond from p to q.
std::vector<QLineF> molDashes(QPointF p, QPointF q, double scale);
// The atoms at either end of an ionic bond, once each, in bond order; none unless the entry
// illustrates an ionic bond.
std::vector<int> molBadgeAtoms(const MolDef& def);

// The arc marking the bond angle at the vertex atom, with where its text stands.
struct MolAngleArc {
    QPointF vertex;
    double radius = 0;
    double start = 0, sweep = 0;  // radians, clockwise from +x on a y-down canvas
    QPointF label;
};
std::optional<MolAngleArc> molAngleArc(const MolDef& def, QPointF center, double scale);

// A molecule whose shape is a solid around one central atom (a tetrahedron, a trigonal pyramid):
// the central atom, the outer atoms in bond order and the lone pairs on the centre. It is drawn
// as the molecule shapes screens draw that shape, not flat.
struct MolSolidShape {
    int centre = -1;
    std::vector<int> outer;
    int lonePairs = 0;
};
std::optional<MolSolidShape> molSolidShape(const MolDef& def);

// Relative luminance (WCAG) of a colour, 0..1.
double molLuminance(const QColor& color);

}  // namespace zirvel
