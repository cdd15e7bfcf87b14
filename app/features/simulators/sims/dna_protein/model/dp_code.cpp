#include "app/features/simulators/sims/dna_protein/model/dp_code.h"

// Bodies follow; these placeholders keep the interface buildable.
namespace zirvel {

const std::array<QString, 4>& dpDnaBases()
{
    static const std::array<QString, 4> bases;
    return bases;
}
const std::array<QString, 5>& dpPaletteBases()
{
    static const std::array<QString, 5> bases;
    return bases;
}
QString dpDnaPartner(const QString& base) { return base; }
QString dpRnaPartnerOfDna(const QString& base) { return base; }
QString dpComplement(const QString& strand) { return strand; }
QString dpRnaPartner(const QString& base) { return base; }
QString dpAnticodon(const QString& codon) { return codon; }
QString dpBaseKey(const QString&) { return {}; }
QString dpMrnaFromCoding(const QString& coding) { return coding; }
bool dpIsPurine(const QString&) { return false; }
QRgb dpBaseColor(const QString&) { return kDpGrey; }
QRgb dpBaseInk(const QString&) { return kDpInk; }
int dpBaseLen(const QString&) { return 24; }
int dpBondsOf(const QString&) { return 2; }
const std::array<DpAmino, kDpAminoCount>& dpAminos()
{
    static const std::array<DpAmino, kDpAminoCount> all{};
    return all;
}
int dpAminoIndex(DpAmino amino) { return int(amino); }
QString dpAminoAbbr(DpAmino) { return {}; }
QString dpAminoFullName(DpAmino) { return {}; }
QRgb dpAminoColor(DpAmino) { return kDpGrey; }
QString dpAminoKey(DpAmino) { return {}; }
const std::vector<DpCodonEntry>& dpCodonTable()
{
    static const std::vector<DpCodonEntry> table;
    return table;
}
std::optional<DpAmino> dpAminoOf(const QString&) { return std::nullopt; }
bool dpIsStop(const QString&) { return false; }
QStringList dpCodons(const QString&, int) { return {}; }
DpTranslation dpTranslate(const QString&) { return {}; }
QString dpChainText(const std::vector<DpAmino>&) { return {}; }
DpTranslation DpGene::protein() const { return dpTranslate(mrna()); }
QString DpGene::templateStrand() const { return dpComplement(coding); }
const std::array<DpGene, 3>& dpGenes()
{
    static const std::array<DpGene, 3> genes;
    return genes;
}
QString dpCodonName(const DpGene&, int) { return {}; }
const DpPlace& DpPlace::accepted()
{
    static const DpPlace ok;
    return ok;
}

}  // namespace zirvel
