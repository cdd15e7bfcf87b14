#pragma once
// What the population scene shows: its background, how green the steppe is, the pond, and the
// flocks of figures per mode; and the scatter maths the scene painter places them by.
#include "app/features/simulators/sims/population/model/pop_models.h"

#include <QPointF>
#include <QRectF>
#include <vector>

namespace zirvel::population {

class PopController;

enum class PopSceneKind { steppe, lake, jarOne, jarTwo };

struct PopFlock {
    PopFigure figure = PopFigure::pika;
    double count = 0;  // a fractional rest above 0.02 is one more, partial figure
    QRectF area;       // fractions of the scene
    double size = 0.1; // of the scene's design width
    int seed = 0;
};

struct PopScene {
    PopSceneKind kind = PopSceneKind::steppe;
    double grass = 1;  // 0..1
    double pond = 0;   // 0: none
    std::vector<PopFlock> flocks;
};

// The scene of the run on view.
PopScene popSceneFor(const PopController& c);
// The catalogue card's scene: the default growth run at year 12.
PopScene popPreviewScene();
// The default growth run's 21 years, computed once.
const std::vector<PopYear>& popPreviewYears();

// A scatter number in 0..1 for index i of a seeded set.
double popHash(int i, int seed);

// How many figures a count draws, and the opacity of the last one (1 when whole).
struct PopFigureCount {
    int figures = 0;
    double lastOpacity = 1;
};
PopFigureCount popFigureCount(double count);

// The grass tufts of a steppe W × H: feet and scales, none inside the pond's keep-out ellipse.
struct PopTuft {
    QPointF foot;
    double scale = 1;
};
std::vector<PopTuft> popTufts(double grass, double pond, double width, double height);

}  // namespace zirvel::population

namespace zirvel::population {

// How each figure stands in its box: the kit figure's scale per unit of box side, how far its
// origin sits below the box centre, the kit units it covers around its origin, whether a flock
// is drawn from the top down, and whether it is a cell (thinner outlines when small, every third
// mirrored).
struct PopFigureKit {
    double scale;
    double drop;
    QRectF bounds;
    bool depthSort;
    bool isCell;
};
const PopFigureKit& popFigureKit(PopFigure figure);

// One figure as the scene draws it, in scene units.
struct PopPlacedFigure {
    PopFigure figure = PopFigure::pika;
    QRectF box;
    bool mirror = false;
    double opacity = 1;
};
// The figures of the flocks in a scene W × H, in drawing order; with `inside`, their centres are
// kept far enough inside it that no figure crosses its edges.
std::vector<PopPlacedFigure> popPlaceFigures(const std::vector<PopFlock>& flocks, double width, double height,
                                             const std::optional<QRectF>& inside = std::nullopt);

}  // namespace zirvel::population
