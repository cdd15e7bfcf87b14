#include "app/features/simulators/sims/dna_protein/model/dp_replication.h"

// Bodies follow; these placeholders keep the interface buildable.
namespace zirvel {

const std::array<QString, 3>& dpSampleStrands()
{
    static const std::array<QString, 3> strands;
    return strands;
}

DpReplication::DpReplication(QString strand)
    : m_strand(std::move(strand))
    , m_partner(dpComplement(m_strand))
    , m_newOne(size_t(m_strand.size()))
    , m_newTwo(size_t(m_strand.size()))
{
}
QString DpReplication::strandBase(int i) const { return m_strand.mid(i, 1); }
QString DpReplication::partnerBase(int i) const { return m_partner.mid(i, 1); }
int DpReplication::activeStrand() const { return 0; }
int DpReplication::nextIndex() const { return -1; }
QString DpReplication::nextOldBase() const { return {}; }
QString DpReplication::wantedBase() const { return {}; }
bool DpReplication::complete() const { return false; }
int DpReplication::filledOne() const { return 0; }
int DpReplication::filledTwo() const { return 0; }
DpPlace DpReplication::place(const QString&) { return DpPlace::accepted(); }

}  // namespace zirvel
