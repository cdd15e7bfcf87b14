#pragma once
// VSEPR shapes around a central atom A: the table of bonding domains and lone pairs, the flat
// drawing's domain directions, and the glide of the shown directions towards new targets.
#include <QString>
#include <vector>

namespace zirvel::ms {

// Three Mongolian source texts, translated where they are shown.
struct VseprShape {
    QString electronGeometry;
    QString molecularShape;
    QString bondAngle;  // display text, or an em dash
    friend bool operator==(const VseprShape&, const VseprShape&) = default;
};

inline constexpr int kMaxDomains = 6;

// The table row of (bonds, lone pairs); with no bonds, the electron geometry of the domain
// count and dashes for shape and angle.
VseprShape vsepr(int bonds, int lonePairs);
// The shape of n electron domains (both names the same); dashes below two.
VseprShape vseprByDomains(int domains);
// The table's keys, "bonds,lone pairs", in table order.
std::vector<QString> vseprKeys();

// A unit direction in the drawing's frame: x right, y down, z towards the viewer.
struct Dir3 {
    double x = 0, y = 0, z = 0;
};

// Target direction of each domain, bonds first, then lone pairs. Up to three domains lie flat
// in the picture (lone pairs centred on straight up and the bonds fanned below, or without lone
// pairs the bonds centred on straight up). Four, five and six domains point to the corners of a
// tetrahedron, a trigonal bipyramid and an octahedron seen slightly turned and from above; the
// first two bonds lie close to the picture plane, so the arc between them is drawn near the
// angle it is labelled with.
std::vector<Dir3> domainDirections(int bonds, int lones);
// Screen angle of each target direction's projection in degrees (x right, y down, -90 up).
std::vector<double> domainAngles(int bonds, int lones);
// Depth of each target direction: above 0 towards the viewer, below 0 behind the centre.
std::vector<double> domainDepths(int bonds, int lones);

// The signed shortest turn from one angle to another in degrees, in (-180, 180].
double shortestTurn(double from, double to);

// The counts, bond order and shown angles of the molecule shapes stage.
class MoleculeShapesState {
public:
    static constexpr double kEaseRate = 9;  // of the remaining difference per second
    static constexpr double kMaxFrameSeconds = 0.05;
    static constexpr double kSettled = 0.05;  // degrees; closer counts as in place
    static constexpr double kDepthSettled = 0.001;

    MoleculeShapesState();

    int bonds() const { return m_bonds; }
    int lones() const { return m_lones; }
    int bondOrder() const { return m_bondOrder; }
    bool showAngle() const { return m_showAngle; }
    const std::vector<double>& angles() const { return m_angles; }
    std::vector<double> bondAngles() const;
    std::vector<double> lonePairAngles() const;
    const std::vector<double>& depths() const { return m_depths; }
    std::vector<double> bondDepths() const;
    std::vector<double> lonePairDepths() const;
    VseprShape shape() const { return vsepr(m_bonds, m_lones); }

    bool canRemoveBond() const { return m_bonds > 0; }
    bool canRemoveLone() const { return m_lones > 0; }
    bool canAdd() const { return m_bonds + m_lones < kMaxDomains; }

    // Each returns whether the counts changed; a new domain is placed at its target at once,
    // the others keep their shown angle and glide.
    bool setBonds(int delta);
    bool setLones(int delta);
    void setBondOrder(int order);
    void setShowAngle(bool on) { m_showAngle = on; }
    // Back to four single bonds, placed at once.
    void reset();

    // One frame of dt seconds (capped); returns whether some domain was still off its target,
    // that is whether the drawing must be repainted.
    bool tick(double dt);

private:
    void sync();

    int m_bonds = 4;
    int m_lones = 0;
    int m_bondOrder = 1;
    bool m_showAngle = false;
    std::vector<double> m_angles;
    std::vector<double> m_depths;
};

}  // namespace zirvel::ms
