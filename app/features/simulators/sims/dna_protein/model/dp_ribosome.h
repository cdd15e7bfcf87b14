#pragma once
// Translation at the ribosome: one run over one mRNA, codon by codon, answered by a tRNA's
// anticodon or by the amino acid, and ended by the stop button on a stop codon. The four answer
// options of a codon are built deterministically from a seed, so the list shown is the list judged.
#include "app/features/simulators/sims/dna_protein/model/dp_code.h"

#include <QSizeF>

namespace zirvel {

enum class DpPickMode { trna, amino };

class DpRibosomeRun {
public:
    explicit DpRibosomeRun(QString mrna = {});

    const QString& mrna() const { return m_mrna; }
    // Index of the first АУГ, or -1.
    int start() const { return m_start; }
    // Whole codons from the start, up to and including the first stop codon (or the last whole
    // codon when none follows); empty without a start codon.
    const QStringList& codons() const { return m_codons; }
    int step() const { return m_step; }
    const std::vector<DpAmino>& aminos() const { return m_aminos; }
    const QStringList& anticodons() const { return m_anticodons; }
    bool done() const { return m_done; }
    // The codon under the ribosome; empty when done or past the last codon.
    QString codon() const;

    DpPlace pickAnticodon(const QString& anticodon);
    DpPlace pickAmino(DpAmino amino);
    DpPlace pickStop();

private:
    void accept(const QString& codon);

    QString m_mrna;
    int m_start = -1;
    QStringList m_codons;
    int m_step = 0;
    std::vector<DpAmino> m_aminos;
    QStringList m_anticodons;
    bool m_done = false;
};

// The list turned left by k places (k taken modulo the length, never negative).
template <typename T>
std::vector<T> dpRotate(const std::vector<T>& list, int k)
{
    if (list.empty())
        return list;
    const int n = int(list.size());
    const int s = ((k % n) + n) % n;
    std::vector<T> out(list.begin() + s, list.end());
    out.insert(out.end(), list.begin(), list.begin() + s);
    return out;
}

// At most four anticodons, in display order; the right one is among them unless the codon is a
// stop codon (then every option is wrong).
QStringList dpAnticodonOptions(const QString& codon, int seed);
// At most four amino acids, in display order, built the same way.
std::vector<DpAmino> dpAminoOptions(const QString& codon, int seed);
// The seed of a codon's options: 3 × step + gene + 1.
inline int dpOptionSeed(int step, int gene)
{
    return 3 * step + gene + 1;
}

// Layout of the translation picture: one column per mRNA piece.
struct DpTranslationGeom {
    QSizeF size;
    int cols = 1;

    DpTranslationGeom(QSizeF size, int pieces);
    double colW() const { return size.width() / cols; }
    double colX(int i) const { return colW() * i; }
    double mrnaY() const { return 0.8 * size.height(); }
    // One codon column is 60 kit units wide.
    double mrnaUnit() const { return colW() / 60; }
    double bh() const { return std::min(0.1 * size.height(), 20.0); }
};

// Layout of the transcription picture: the strands across the nucleus, the pore at 0.86 w.
struct DpTranscriptionGeom {
    double w = 0;
    double h = 0;
    int n = 1;

    DpTranscriptionGeom(QSizeF size, int letters);
    double pore() const { return 0.86 * w; }
    double cell() const { return (0.86 * w - 36) / n; }
    double cx(int i) const { return cell() * (i + 0.5) + 18; }
    double bw() const { return std::min(0.8 * cell(), 24.0); }
    double bh() const { return std::min(0.12 * h, 24.0); }
    double codingY() const { return 0.13 * h + 18; }
    double templateY() const { return 0.46 * h; }
    double mrnaY() const { return 0.42 * h + 2 * bh() + 10; }
    double mrnaBackbone() const { return mrnaY() + 2; }
    double gapTop() const { return mrnaY() - bh() - 12; }
    double gapBottom() const { return mrnaY() + 12; }
    // Template and mRNA backbones stand 64 peg units apart.
    double unit() const { return (mrnaY() + 2 - 0.46 * h) / 64; }
    // The band between the tips of the coding strand's bases (a purine's peg reaches 36 peg
    // units, its outline a little more) and the top of the template backbone: nothing is drawn
    // there before the export.
    double codingReach() const { return codingY() + 37.5 * unit(); }
    double templateTop() const { return templateY() - 4.5 * unit(); }
};

}  // namespace zirvel
