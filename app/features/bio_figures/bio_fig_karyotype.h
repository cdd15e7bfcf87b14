#pragma once
// A human karyotype: 22 pairs of autosomes and the sex chromosomes as pinched tubes in four rows,
// sized by their real lengths and lined up on their centromeres row by row; male or female, with
// two or three copies of chromosome 21. Design frame 1264 × 848.
#include "app/features/bio_figures/bio_fig_chromosome_parts.h"

namespace zirvel {

struct KaryoChromosome {
    const char* name;
    double lengthMb;
    double centromereMb;  // from the end of the short arm
};
const std::vector<KaryoChromosome>& karyoChromosomes();

struct KaryoGroup {
    QString name;  // "pair13", or "sex"
    QStringList ids;
};

struct KaryoPlaced {
    QString groupName;
    KaryoChromosome chromosome;
    F1Tube tube;
};

class KaryotypeFigure final : public BioFigureBase {
public:
    bool keepsItsParts() const override { return true; }
    QString id() const override { return QStringLiteral("bio-karyotype"); }
    double aspect() const override { return 1264.0 / 848.0; }
    QStringList variants() const override;

    static std::vector<std::vector<KaryoGroup>> rows(const QString& variant);
    // Design units per megabase, the same for every variant.
    static double scale();
    // Row by row, group by group, copy by copy; for a variant the figure lists.
    static std::vector<KaryoPlaced> layout(const QString& variant);

    std::vector<DiagramRegion> regions(QSizeF size,
                                       const std::optional<QString>& variant) const override;
    void paint(QPainter& painter, QSizeF size,
               const std::optional<QString>& variant) const override;
};

}  // namespace zirvel
