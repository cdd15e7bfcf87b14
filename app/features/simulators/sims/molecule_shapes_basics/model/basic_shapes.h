#pragma once
// The first step of VSEPR: two to four bonds and up to two lone pairs, at most four domains,
// five example molecules; every change of counts eases the shown angles to their new places.
#include <QString>
#include <vector>

namespace zirvel::msb {

// The shape name (a Mongolian source text) and its bond angle text.
struct MsbShape {
    QString name;
    QString angle;
    friend bool operator==(const MsbShape&, const MsbShape&) = default;
};

struct MsbPreset {
    QString label;  // formula with subscript digits
    int bonds = 0;
    int lonePairs = 0;
};

inline constexpr int kMsbMaxDomains = 4;
inline constexpr int kMsbEaseMillis = 440;

MsbShape shapeFor(int bonds, int lonePairs);
MsbShape msbByDomains(int domains);
std::vector<QString> msbShapeKeys();
const std::vector<MsbPreset>& msbPresets();

// Counts and the angles an animation runs between; `progress` is the animation's value from 0
// to 1, eased out cubically when the angles are read.
class BasicShapesState {
public:
    BasicShapesState();

    int bonds() const { return m_bonds; }
    int lones() const { return m_lones; }
    MsbShape shape() const { return shapeFor(m_bonds, m_lones); }
    const std::vector<double>& target() const { return m_target; }

    // The angles shown at this progress: every domain from its start the shorter way.
    std::vector<double> display(double progress) const;
    // The depths shown at this progress (see `ms::domainDepths`), on the same curve.
    std::vector<double> displayDepths(double progress) const;

    bool canRemoveBond() const { return m_bonds > 2; }
    bool canAddBond() const
    {
        return m_bonds < kMsbMaxDomains && m_bonds + m_lones < kMsbMaxDomains;
    }
    bool canRemoveLone() const { return m_lones > 0; }
    bool canAddLone() const { return m_lones < 2 && m_bonds + m_lones < kMsbMaxDomains; }

    // Each returns whether an animation must run from 0; the start is what `progress` shows now,
    // so a running animation is taken over without a jump.
    bool setBonds(int delta, double progress);
    bool setLones(int delta, double progress);
    bool applyPreset(const MsbPreset& preset, double progress);
    bool reset(double progress);  // always animates, also from (4, 0)

private:
    bool animateTo(int bonds, int lones, double progress);

    int m_bonds = 4;
    int m_lones = 0;
    std::vector<double> m_start;
    std::vector<double> m_target;
    std::vector<double> m_startDepths;
    std::vector<double> m_targetDepths;
};

// Whether two lists of angles draw the same picture (equal length, each within 0.01°).
bool sameAngles(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace zirvel::msb
