#include "app/features/simulators/sims/dna_protein/model/dp_meselson.h"

// Bodies follow; these placeholders keep the interface buildable.
namespace zirvel {

double dpBandKindDensity(DpBandKind) { return 0; }
QString dpBandKindName(DpBandKind) { return {}; }
DpBandKindSet::DpBandKindSet(std::initializer_list<DpBandKind> kinds)
    : m_kinds(kinds)
{
}
bool DpBandKindSet::contains(DpBandKind) const { return false; }
void DpBandKindSet::toggle(DpBandKind) {}
bool DpBandKindSet::operator==(const DpBandKindSet& other) const { return m_kinds == other.m_kinds; }
QString dpHypothesisName(DpHypothesis) { return {}; }
std::vector<DpBand> dpBands(DpHypothesis, int) { return {}; }
std::vector<DpBand> dpObservedBands(int) { return {}; }
DpBandKindSet dpBandKinds(const std::vector<DpBand>&) { return {}; }
bool dpHypothesisFits(DpHypothesis, int) { return false; }
QString dpMeselsonResult(int) { return {}; }
QRgb dpBandColor(double) { return 0; }
std::vector<std::pair<bool, bool>> dpMolecules(int) { return {}; }

}  // namespace zirvel
