// Renders every code-drawn biology figure, in each of its variants, through the figure view:
// once filling a 1280 × 720 window and once in a 48-px square, as a picture token shows it.
// Usage: bio_figure_gallery [out-dir]
#include "app/features/bio_figures/bio_fig_antibody_actions.h"
#include "app/features/bio_figures/bio_fig_atp.h"
#include "app/features/bio_figures/bio_fig_capillary_bed.h"
#include "app/features/bio_figures/bio_fig_cell_cycle.h"
#include "app/features/bio_figures/bio_fig_graticule.h"
#include "app/features/bio_figures/bio_fig_herd_immunity.h"
#include "app/features/bio_figures/bio_figure_view.h"
#include "shot_setup.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <memory>

using namespace zirvel;

namespace {

bool shoot(const BioFigureBase& figure, const QString& variant, QSizeF size, const QString& file)
{
    QGraphicsScene scene;
    scene.setSceneRect(QRectF(QPointF(), size));
    scene.addRect(QRectF(QPointF(), size), Qt::NoPen, QColor::fromRgba(0xFFFFF6EA));
    auto* view = new BioFigureView(&figure, variant);
    view->resize(size);
    scene.addItem(view);
    return tools::shootScene(&scene, QRectF(QPointF(), size), file);
}

}  // namespace

int main(int argc, char** argv)
{
    tools::preferOffscreen();
    QApplication app(argc, argv);
    tools::setUpAppLook();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    const std::vector<std::shared_ptr<const BioFigureBase>> figures = {
        std::make_shared<CellCycleFigure>(),
        std::make_shared<GraticuleFigure>(),
        std::make_shared<AtpFigure>(QStringLiteral("bio-atp")),
        std::make_shared<AtpHydrolysisFigure>(),
        std::make_shared<CapillaryBedFigure>(),
        std::make_shared<AbBlockFigure>(),
        std::make_shared<AbMarkFigure>(),
        std::make_shared<HerdImmunityFigure>(),
    };
    bool ok = true;
    for (const auto& figure : figures) {
        for (const QString& variant : figure->variants()) {
            const QString name = out + QLatin1Char('/') + figure->id() + QLatin1Char('@') + variant;
            ok &= shoot(*figure, variant, QSizeF(1280, 720), name + QStringLiteral(".png"));
            ok &= shoot(*figure, variant, QSizeF(48, 48), name + QStringLiteral("_48.png"));
        }
    }
    return ok ? 0 : 1;
}
