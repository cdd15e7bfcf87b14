#include "app/features/bio_figures/bio_figures.h"

#include "app/core/icons/emoji_icon.h"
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
#include "app/features/bio_figures/bio_figure_view.h"

namespace zirvel {

namespace {

using Entry = std::pair<QString, std::shared_ptr<const BioFigureBase>>;

Entry entry(std::shared_ptr<const BioFigureBase> figure)
{
    QString token = figure->id();
    return {std::move(token), std::move(figure)};
}

Entry stage(const char* id, ClProcess process, ClStage which)
{
    return entry(std::make_shared<StageFigure>(QString::fromLatin1(id), process, which));
}

}  // namespace

const std::vector<Entry>& bioFigureTable()
{
    static const std::vector<Entry> table = {
        entry(std::make_shared<DnaZoomFigure>()),
        entry(std::make_shared<DoubleHelixFigure>(QStringLiteral("bio-double-helix"), false)),
        entry(std::make_shared<DoubleHelixFigure>(QStringLiteral("bio-gene"), true)),
        entry(std::make_shared<StickyEndsFigure>()),
        entry(std::make_shared<ChromosomePartsFigure>()),
        entry(std::make_shared<KaryotypeFigure>()),
        entry(std::make_shared<CellCycleFigure>()),
        entry(StageGridFigure::mitosis()),
        entry(StageGridFigure::meiosis()),
        entry(std::make_shared<BivalentFigure>()),
        stage("bio-interphase", ClProcess::mitosis, ClStage::g1),
        stage("bio-prophase", ClProcess::mitosis, ClStage::prophase),
        stage("bio-metaphase", ClProcess::mitosis, ClStage::metaphase),
        stage("bio-anaphase", ClProcess::mitosis, ClStage::anaphase),
        stage("bio-telophase", ClProcess::mitosis, ClStage::telophase),
        stage("bio-cytokinesis", ClProcess::mitosis, ClStage::cytokinesis),
        stage("bio-metaphase-1", ClProcess::meiosis, ClStage::metaphase1),
        stage("bio-anaphase-1", ClProcess::meiosis, ClStage::anaphase1),
        stage("bio-anaphase-2", ClProcess::meiosis, ClStage::anaphase2),
        stage("bio-gametes-four", ClProcess::meiosis, ClStage::telophase2),
        entry(std::make_shared<CapillaryBedFigure>()),
        entry(std::make_shared<AtpFigure>(QStringLiteral("bio-atp"))),
        entry(std::make_shared<AtpFigure>(QStringLiteral("bio-atp-molecule"))),
        entry(std::make_shared<AtpHydrolysisFigure>()),
        entry(std::make_shared<HerdImmunityFigure>()),
        entry(std::make_shared<AbBlockFigure>()),
        entry(std::make_shared<AbMarkFigure>()),
        entry(std::make_shared<GraticuleFigure>()),
    };
    return table;
}

std::optional<BioFigureMatch> bioFigureForToken(const QString& token)
{
    QString text = token.trimmed();
    if (text.startsWith(QLatin1String("pic:")))
        text = text.mid(4);
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    const QString name = at < 0 ? text : text.left(at);
    std::optional<QString> variant;
    if (at >= 0)
        variant = text.mid(at + 1);
    for (const auto& [key, figure] : bioFigureTable()) {
        if (key != name)
            continue;
        if (variant && !figure->variants().contains(*variant))
            return std::nullopt;
        return BioFigureMatch{figure.get(), variant};
    }
    return std::nullopt;
}

void installBioFigureRegistry()
{
    setBioFigureHooks({
        [](const QString& token) { return bioFigureForToken(token).has_value(); },
        [](const QString& token) -> QGraphicsWidget* {
            const auto match = bioFigureForToken(token);
            if (!match)
                return nullptr;
            return new BioFigureView(match->figure, match->variant);
        },
    });
    setBioFigureResolver([](const QString& token) -> const BioFigure* {
        const auto match = bioFigureForToken(token);
        return match ? match->figure : nullptr;
    });
}

}  // namespace zirvel
