#pragma once
// The painters of the expression stages: transcription in the nucleus (the growing mRNA and its
// way out through a pore) and translation at the ribosome (codons, the arriving tRNA, the chain
// of amino acids and its release). Each is an immutable value a PainterView shows.
#include "app/features/simulators/sims/dna_protein/model/dp_ribosome.h"
#include "app/features/simulators/sims/dna_protein/view/dp_draw.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::dp {

class DpTranscriptionPainter : public platform::ui::Painter {
public:
    DpTranscriptionPainter(DpGene gene, QStringList mrna, double exportT, bool inCytoplasm,
                           bool compact);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }
    // 1 once in the cytoplasm, the export progress while a complete mRNA leaves, else 0.
    double phase() const;

private:
    DpGene m_gene;
    QStringList m_mrna;
    double m_exportT;
    bool m_cytoplasm;
    bool m_compact;
};

// The nucleus and the cytoplasm with the envelope and its pore, recorded once per rounded
// doubled size.
void dpNucleusBackdrop(QPainter& p, QSizeF size, const DpTranscriptionGeom& g);
QString dpNucleusKey(QSizeF size);

class DpTranslationPainter : public platform::ui::Painter {
public:
    DpTranslationPainter(DpRibosomeRun run, double stepT, double releaseT, bool compact);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

    // The tRNA scale: (f − 1.6 d − 4) / 130 held within 0.3 … μ; when μ is below 0.3 the range is
    // empty and the lower end wins.
    static double trnaScale(double raw, double unit);

private:
    void trna(QPainter& p, const QString& anticodon, double x, double bodyY, double pegY,
              double scale, double unit, double pegSpacing, double letterSize) const;

    DpRibosomeRun m_run;
    double m_stepT;
    double m_releaseT;
    bool m_compact;
};

// The full-width mRNA backbone at y, in kit units scaled by `unit`.
void dpMrnaStub(QPainter& p, double width, double y, double unit);
// One anticodon peg hanging from its root at the origin: 12 wide, 16 straight, a round tip.
const QPainterPath& dpAnticodonPin();

}  // namespace zirvel::dp
