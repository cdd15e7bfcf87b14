#pragma once
// Every figure of the folder with each of its variants, for checks that hold for all of them.
#include "app/features/bio_figures/bio_fig_antibody_actions.h"
#include "app/features/bio_figures/bio_fig_atp.h"
#include "app/features/bio_figures/bio_fig_capillary_bed.h"
#include "app/features/bio_figures/bio_fig_cell_cycle.h"
#include "app/features/bio_figures/bio_fig_cell_division.h"
#include "app/features/bio_figures/bio_fig_chromosome_parts.h"
#include "app/features/bio_figures/bio_fig_dna.h"
#include "app/features/bio_figures/bio_fig_dna_zoom.h"
#include "app/features/bio_figures/bio_fig_graticule.h"
#include "app/features/bio_figures/bio_fig_herd_immunity.h"
#include "app/features/bio_figures/bio_fig_karyotype.h"
#include "app/features/bio_figures/bio_fig_sticky_ends.h"

#include <memory>

namespace bio_figures_test {

struct FigureCase {
    std::shared_ptr<const zirvel::BioFigureBase> figure;
    QString variant;
    QString name() const { return figure->id() + QLatin1Char('@') + variant; }
};

inline std::vector<FigureCase> allFigureCases()
{
    using namespace zirvel;
    const std::vector<std::shared_ptr<const BioFigureBase>> figures = {
        std::make_shared<ChromosomePartsFigure>(),
        std::make_shared<CellCycleFigure>(),
        std::make_shared<GraticuleFigure>(),
        std::make_shared<AtpFigure>(QStringLiteral("bio-atp")),
        std::make_shared<AtpHydrolysisFigure>(),
        std::make_shared<CapillaryBedFigure>(),
        std::make_shared<AbBlockFigure>(),
        std::make_shared<AbMarkFigure>(),
        std::make_shared<HerdImmunityFigure>(),
        std::make_shared<DoubleHelixFigure>(QStringLiteral("bio-gene"), true),
        std::make_shared<KaryotypeFigure>(),
        std::make_shared<DnaZoomFigure>(),
        std::make_shared<StickyEndsFigure>(),
        StageGridFigure::mitosis(),
        StageGridFigure::meiosis(),
        std::make_shared<BivalentFigure>(),
        std::make_shared<StageFigure>(QStringLiteral("bio-gametes-four"), ClProcess::meiosis,
                                      ClStage::telophase2),
    };
    std::vector<FigureCase> out;
    for (const auto& f : figures)
        for (const QString& v : f->variants())
            out.push_back({f, v});
    return out;
}

}  // namespace bio_figures_test
