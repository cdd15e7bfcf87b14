#pragma once
// The genetic code of the DNA-to-protein simulator. Bases are one-letter Cyrillic capitals held as
// one-character strings ("А" adenine, "Т" thymine, "Г" guanine, "Ц" cytosine, "У" uracil) and
// sequences are plain strings of them, read left to right. Pairing, the base colours and peg
// sizes, the twenty amino acids, the standard codon table, translation from the first start
// codon, the three built-in genes and the verdict of a placing step. Everything is pure.
//
// Texts returned here are Mongolian source texts unless a function says "translated"; the screen
// passes them through tr() when it shows them.
#include <QRgb>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace zirvel {

// ---- Bases -------------------------------------------------------------------------------------

// The four DNA letters in the order А, Т, Г, Ц, and the five letters of the base palette
// (А, Т, Г, Ц, У).
const std::array<QString, 4>& dpDnaBases();
const std::array<QString, 5>& dpPaletteBases();

// The DNA partner: А ↔ Т, Г ↔ Ц. Anything else throws std::invalid_argument with the message
// "not a DNA base: " and the text.
QString dpDnaPartner(const QString& base);
// The RNA base opposite a DNA template base: А → У, Т → А, Г → Ц, Ц → Г. Anything else throws
// like dpDnaPartner.
QString dpRnaPartnerOfDna(const QString& base);
// Every letter replaced by its DNA partner, same order (no reversal); throws like dpDnaPartner
// on a letter that is no DNA base.
QString dpComplement(const QString& strand);
// The RNA partner, for codon and anticodon: А ↔ У, Г ↔ Ц. Anything else throws
// std::invalid_argument "not an RNA base: " and the text.
QString dpRnaPartner(const QString& base);
// The anticodon: each letter by its RNA partner, same order (АУГ gives УАЦ).
QString dpAnticodon(const QString& codon);
// The Latin key of a base inside control keys: "a", "t", "g", "c", "u". Anything else throws
// std::invalid_argument "not a base: " and the text.
QString dpBaseKey(const QString& base);
// The mRNA of a coding strand: every Т replaced by У, nothing else changed.
QString dpMrnaFromCoding(const QString& coding);

// Colour and size rules. They never fail: any other text is grey with an ink label and counts as
// a pyrimidine with two hydrogen bonds.
inline constexpr QRgb kDpInk = 0xFF2A1F1D;
inline constexpr QRgb kDpGrey = 0xFFB7AAA2;
inline constexpr QRgb kDpOldBlue = 0xFF5B7DB1;       // old strands, heavy ¹⁵N DNA
inline constexpr QRgb kDpNewOrange = 0xFFF4A261;     // new strands, light ¹⁴N DNA
inline constexpr QRgb kDpHybridPurple = 0xFF9B6BC4;  // hybrid DNA
inline constexpr QRgb kDpMrnaPink = 0xFFD9467A;      // mRNA backbones
bool dpIsPurine(const QString& base);
QRgb dpBaseColor(const QString& base);
// The colour of the letter drawn on a base: white on Ц and У, ink on every other.
QRgb dpBaseInk(const QString& base);
// Peg length in units: 36 for a purine, 24 otherwise (a correct pair always spans 60).
int dpBaseLen(const QString& base);
// Hydrogen bonds of the pair the base stands in: 3 for Г and Ц, 2 otherwise.
int dpBondsOf(const QString& base);

// ---- Amino acids -------------------------------------------------------------------------------

// The twenty amino acids in the order of their Cyrillic abbreviations; the value is the index.
enum class DpAmino {
    ala,
    arg,
    asn,
    asp,
    val,
    his,
    gly,
    gln,
    glu,
    ile,
    leu,
    lys,
    met,
    pro,
    ser,
    tyr,
    thr,
    trp,
    phe,
    cys
};
inline constexpr int kDpAminoCount = 20;
const std::array<DpAmino, kDpAminoCount>& dpAminos();
int dpAminoIndex(DpAmino amino);
// "Мет" (source text).
QString dpAminoAbbr(DpAmino amino);
// "метионин" (source text).
QString dpAminoFullName(DpAmino amino);
// The bead colour: entry (index mod 10) of the ten pastel colours.
QRgb dpAminoColor(DpAmino amino);
// "met": the member's name, for keys.
QString dpAminoKey(DpAmino amino);

// ---- Codons and translation --------------------------------------------------------------------

// The standard genetic code over the 64 mRNA codons: a stop codon maps to nothing. Built once.
struct DpCodonEntry {
    QString codon;
    std::optional<DpAmino> amino;
};
// The 64 codons in the order of the code table: first base У, Ц, А, Г, then second × third base
// in the same order.
const std::vector<DpCodonEntry>& dpCodonTable();
// The table entry; nothing for a stop codon and for any text that is not one of the 64 codons.
std::optional<DpAmino> dpAminoOf(const QString& codon);
// True exactly for УАА, УАГ and УГА.
bool dpIsStop(const QString& codon);
// The sequence cut into triplets from `start`; the last one holds the one or two letters
// left over; a start at or past the end gives nothing.
QStringList dpCodons(const QString& sequence, int start = 0);

struct DpTranslation {
    std::vector<DpAmino> aminos;
    // Codons read from the start codon on, the stop codon included when one was reached.
    int codonsRead = 0;
    // Reading ended on a codon without an amino acid.
    bool stopped = false;
    bool operator==(const DpTranslation&) const = default;
};
// Reads from the first АУГ anywhere (in any frame) in whole codons until a codon without an amino
// acid (counted, stopped) or until fewer than three letters remain (not stopped). No АУГ gives the
// empty translation. Never fails.
DpTranslation dpTranslate(const QString& mrna);
// "Мет–Ала–Глу" with the abbreviations translated, joined by an en dash.
QString dpChainText(const std::vector<DpAmino>& aminos);

// ---- Genes -------------------------------------------------------------------------------------

struct DpGene {
    QString id;          // "example", "hemoglobin", "three"
    QString name;        // display name (source text)
    QString coding;      // coding strand, from the start codon on
    QStringList labels;  // one label per codon, or empty (only the hemoglobin excerpt has them)
    QString refs;        // lesson items the gene belongs to; not shown

    DpTranslation protein() const;
    // The template strand: dpComplement of the coding strand.
    QString templateStrand() const;
    QString mrna() const { return dpMrnaFromCoding(coding); }
};
// The three genes in the order the screens index them: example, hemoglobin, three.
const std::array<DpGene, 3>& dpGenes();
inline constexpr int kDpGeneExample = 0;
inline constexpr int kDpGeneHemoglobin = 1;
inline constexpr int kDpGeneThree = 2;

// The display name of codon i (from 0) of a gene, translated: "6 дахь кодон" when the gene labels
// it with a whole number, else "эхлэх кодон" for codon 0 and "{i + 1}-р кодон" otherwise.
QString dpCodonName(const DpGene& gene, int codonIndex);

// ---- Placing steps -----------------------------------------------------------------------------

// The verdict of one step of placing a base or picking a partner: accepted, or refused with the
// reason (translated) that the screen shows as a notice in the bad tone.
struct DpPlace {
    bool ok = true;
    QString message;

    static const DpPlace& accepted();
    static DpPlace refused(QString message) { return {false, std::move(message)}; }
};

}  // namespace zirvel
