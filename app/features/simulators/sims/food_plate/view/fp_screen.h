#pragma once
// The food-plate screen: the biology frame with the mode pills and the task pill; the three meal
// boxes over the shelf of eighteen foods and the information bar; beside them the nutrient card
// with its eleven bars (the case picker above them in the what-is-missing mode). The controller
// holds every value; every change rebuilds the content, which nothing animates.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/food_plate/model/fp_controller.h"
#include "platform/ui/layout/layout_box.h"

#include <memory>

namespace zirvel {

class BioSimFrame;
class FitText;
struct BioTaskState;

class BioFoodPlateSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit BioFoodPlateSimulator(Simulator record, FpController::SoundSink sounds = {},
                                   QGraphicsItem* parent = nullptr);
    ~BioFoodPlateSimulator() override;

    FpController& controller() { return *m_controller; }
    BioSimFrame* frame() const { return m_frame; }
    bool compact() const { return m_compact; }
    int buildCount() const { return m_builds; }

    SimReadableContent barReadable(FpNutrient nutrient) const;
    SimReadableContent tableReadable() const;
    SimReadableContent taskReadable() const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void build();
    double fs(double size) const;
    QGraphicsWidget* header();
    QGraphicsWidget* body();
    QGraphicsWidget* mealRow();
    QGraphicsWidget* mealBox(FpMeal meal);
    QGraphicsWidget* chip(FpFood food, const QString& key, std::function<void()> onTap);
    QGraphicsWidget* shelf();
    QGraphicsWidget* shelfRow(const std::array<FpFood, 6>& foods);
    QGraphicsWidget* tile(FpFood food, FitText** name = nullptr);
    QGraphicsWidget* panelTitle(const QString& text);
    QGraphicsWidget* bars();
    QGraphicsWidget* caseRow();
    QGraphicsWidget* barRow(FpNutrient nutrient, const FpCoverage& coverage, double labelWidth);
    QGraphicsWidget* info();
    BioTaskState taskState() const;

    Simulator m_record;
    std::unique_ptr<FpController> m_controller;
    BioSimFrame* m_frame = nullptr;
    bool m_compact = false;
    int m_builds = 0;
};

// The catalogue picture: a plate of five foods beside eleven unlabelled bars.
QGraphicsWidget* bioFoodPlatePreview();

}  // namespace zirvel
