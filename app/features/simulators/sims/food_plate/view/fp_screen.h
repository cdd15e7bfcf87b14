#pragma once
// The food-plate screen: the biology frame with the mode pills and the task pill; the three meal
// boxes over the shelf of eighteen foods and the information bar; beside them the nutrient card
// with its eleven bars (the case picker above them in the what-is-missing mode). The controller
// holds every value; every change rebuilds the content, which nothing animates.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/food_plate/model/fp_controller.h"

#include <QPointer>
#include <array>
#include <memory>

namespace platform::ui {
class PainterView;
}

namespace zirvel {

class DecoratedBox;
class FitText;
class SimSlot;
struct BioTaskState;

class BioFoodPlateSimulator : public BioLabScreen {
    Q_OBJECT
public:
    explicit BioFoodPlateSimulator(Simulator record, FpController::SoundSink sounds = {},
                                   QGraphicsItem* parent = nullptr);
    ~BioFoodPlateSimulator() override;

    FpController& controller() { return *m_controller; }
    // Changes renewed in place (whole rebuilds are buildCount()).
    int inPlaceCount() const { return m_inPlace; }

    SimReadableContent barReadable(FpNutrient nutrient) const;
    SimReadableContent tableReadable() const;
    SimReadableContent taskReadable() const;

protected:
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    // What decides the frame's arrangement: a change of any of these lays it out afresh.
    QString layoutKey() const override;
    void refresh() override;

private:
    void restyleTiles();
    void refreshBars();
    double fs(double size) const;
    QGraphicsWidget* mealRow();
    QGraphicsWidget* mealBox(FpMeal meal);
    QGraphicsWidget* chip(FpFood food, const QString& key, std::function<void()> onTap);
    QGraphicsWidget* shelf();
    QGraphicsWidget* shelfHead();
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
    int m_inPlace = 0;
    // What each renewed part shows: a part whose words stay as they were is left alone.
    QString mealKey(FpMeal meal) const;
    QString shelfHeadKey() const;
    QString infoKey() const;

    // The parts a tap renews in place while the arrangement stays.
    std::array<QPointer<SimSlot>, 3> m_mealSlots;
    std::array<QString, 3> m_mealShown;
    QPointer<SimSlot> m_shelfHeadSlot;
    QString m_shelfHeadShown;
    QPointer<SimSlot> m_infoSlot;
    QString m_infoShown;
    std::array<QPointer<DecoratedBox>, kFpFoodCount> m_tileBoxes;
    std::array<int, kFpFoodCount> m_tileShown{};
    std::array<QPointer<platform::ui::PainterView>, kFpNutrientCount> m_barViews;
    std::array<QPointer<FitText>, kFpNutrientCount> m_statusTexts;
    std::array<QPointer<DecoratedBox>, kFpNutrientCount> m_rowBoxes;
    std::array<bool, kFpNutrientCount> m_rowShown{};
};

// The catalogue picture: a plate of five foods beside eleven unlabelled bars.
QGraphicsWidget* bioFoodPlatePreview();

}  // namespace zirvel
