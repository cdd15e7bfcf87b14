#pragma once
// The Meselson–Stahl experiment: bacteria grown on heavy ¹⁵N are moved to light ¹⁴N; after g
// rounds of replication the DNA is spun in a density gradient. The bands each replication
// hypothesis predicts, the observed ones (semi-conservative), the learner's guessable places,
// the band colours and the molecules of a generation.
#include <QRgb>
#include <QString>
#include <array>
#include <utility>
#include <vector>

namespace zirvel {

// One band in the tube: density 1 heavy (¹⁵N/¹⁵N), 0.5 hybrid, 0 light (¹⁴N/¹⁴N), other values
// for partly heavy DNA; fraction is the share of all molecules in the band (0..1).
struct DpBand {
    double density = 0;
    double fraction = 0;
    bool operator==(const DpBand&) const = default;
};

// The places the learner can guess, in this order.
enum class DpBandKind { heavy, mid, light };
inline constexpr std::array<DpBandKind, 3> kDpBandKinds = {DpBandKind::heavy, DpBandKind::mid,
                                                           DpBandKind::light};
// 1, 0.5, 0.
double dpBandKindDensity(DpBandKind kind);
// "heavy", "mid", "light" (for keys).
QString dpBandKindName(DpBandKind kind);

// A set of guessed places that keeps the order they were added in (the tube draws them in it).
class DpBandKindSet {
public:
    DpBandKindSet() = default;
    DpBandKindSet(std::initializer_list<DpBandKind> kinds);
    bool contains(DpBandKind kind) const;
    // Adds the kind when absent, else removes it.
    void toggle(DpBandKind kind);
    void clear() { m_kinds.clear(); }
    bool empty() const { return m_kinds.empty(); }
    int size() const { return int(m_kinds.size()); }
    const std::vector<DpBandKind>& items() const { return m_kinds; }
    // Same members, in any order.
    bool operator==(const DpBandKindSet& other) const;

private:
    std::vector<DpBandKind> m_kinds;
};

enum class DpHypothesis { semi, conservative, dispersive };
inline constexpr std::array<DpHypothesis, 3> kDpHypotheses = {
    DpHypothesis::semi, DpHypothesis::conservative, DpHypothesis::dispersive};
// "semi", "conservative", "dispersive" (for keys).
QString dpHypothesisName(DpHypothesis hypothesis);

// The bands after g rounds in light medium (g below 0 counts as 0). With k = 2^g molecules:
// g = 0 one band (1, 1); semi (0.5, 2/k) and, when k > 2, (0, (k − 2)/k); conservative (1, 1/k)
// and (0, (k − 1)/k); dispersive (1/k, 1).
std::vector<DpBand> dpBands(DpHypothesis hypothesis, int generation);
// What the experiment shows: the semi-conservative bands.
std::vector<DpBand> dpObservedBands(int generation);
// The guessable places of the bands whose density is exactly 1, 0.5 or 0.
DpBandKindSet dpBandKinds(const std::vector<DpBand>& bands);
// Same number of bands as observed and, band by band, density and fraction within 1e-9.
bool dpHypothesisFits(DpHypothesis hypothesis, int generation);
// The result sentence of generation g (3 and more share one), translated.
QString dpMeselsonResult(int generation);

// The colour of a band of density x: orange at 0, purple at 0.5, blue at 1, linear between.
QRgb dpBandColor(double density);
// Where a band lies, as a fraction of the tube length from its top: light 0.3, hybrid 0.5,
// heavy 0.7.
inline double dpBandDepth(double density)
{
    return 0.4 * density + 0.3;
}
// Half the thickness of a band, in tube units before the thickness factor: 2.5 × fraction + 1.1.
inline double dpBandHalfThickness(double fraction)
{
    return 2.5 * fraction + 1.1;
}

// The molecules after g rounds of semi-conservative copying of one heavy molecule, as (first
// strand old, second strand old): g = 0 one (true, true); otherwise 2^g, the first two
// (true, false) and the rest (false, false). g is taken within 0..10.
std::vector<std::pair<bool, bool>> dpMolecules(int generation);

}  // namespace zirvel
