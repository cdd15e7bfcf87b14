#pragma once
// A chain of enlargements, left to right: a human body, one of its cells, the cell's nucleus, a
// replicated chromosome, a stretch of its DNA and one gene of it, each joined to the part of the
// previous one it enlarges by dashed leaders. Design frame 1456 × 720.
#include "app/features/bio_figures/bio_fig_chromosome_parts.h"
#include "app/features/bio_figures/bio_fig_dna.h"

namespace zirvel {

class DnaZoomFigure final : public BioFigureBase {
public:
    QString id() const override { return QStringLiteral("bio-dna-zoom"); }
    double aspect() const override { return 1456.0 / 720.0; }
    QStringList variants() const override;

    static F1XChromosome chromosome();
    static DnaHelix dnaHelix();
    static DnaHelix geneHelix();
    // The heights on the DNA helix between which the gene lies.
    static std::pair<double, double> geneSpan();

    std::vector<DiagramRegion> regions(QSizeF size,
                                       const std::optional<QString>& variant) const override;
    void paint(QPainter& painter, QSizeF size,
               const std::optional<QString>& variant) const override;
};

}  // namespace zirvel
