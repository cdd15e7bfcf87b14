#pragma once
// The food plate's drawings: the eighteen foods in the figure kit's flat, ink-outlined style, each
// standing on y = 0 inside its design box (fpDesignBox), the dinner plate of the catalogue
// picture, and the nutrient colours of the bars. Foods are fitted into a rectangle by
// fpPlaceFood; small tiles get thinner ink and bigger berries.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/food_plate/model/fp_model.h"
#include "platform/ui/paint/painter_view.h"

#include <QRectF>
#include <vector>

class QPainter;

namespace zirvel {

namespace bio {
class BkShapes;
}

// One food in its design units at the painter's transform; `berry` grows the sea-buckthorn
// berries about their centres (other foods ignore it).
void fpPaintFoodFigure(QPainter& p, const bio::BioKitLook& look, FpFood food, double berry = 1);
// The food fitted into the rectangle; nothing when it is 2 px or less either way.
void fpPaintFood(QPainter& p, FpFood food, const QRectF& rect);
// The dinner plate of the catalogue picture, in its scene units (0…530 × 110…560).
void fpPaintPlateDish(QPainter& p, const bio::BioKitLook& look);
QRgb fpNutrientColor(FpNutrient nutrient);

// Every shape list of the drawings, for the parse test.
std::vector<const bio::BkShapes*> fpShapeLists();

// A shelf tile's drawing; repaints only when its food changes.
class FpFoodGlyphPainter : public platform::ui::Painter {
public:
    explicit FpFoodGlyphPainter(FpFood food)
        : m_food(food)
    {
    }
    FpFood food() const { return m_food; }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    FpFood m_food;
};

// The catalogue picture's plate: cloth, dish and five foods; it never changes.
class FpPlatePreviewPainter : public platform::ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return false; }
};

// The five foods of the catalogue picture, in drawing order, with where each stands and its
// scale in the picture's scene units.
struct FpPreviewFood {
    FpFood food;
    QPointF at;
    double scale;
};
const std::array<FpPreviewFood, 5>& fpPreviewFoods();

}  // namespace zirvel
