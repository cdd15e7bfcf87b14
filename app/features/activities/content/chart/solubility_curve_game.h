#pragma once
// The solubility exploration: pick a salt, move the temperature and read how much dissolves.
// Done once two salts and three temperatures have been tried.
#include "app/features/activities/content/chart/chart_game_frame.h"
#include "app/features/activities/content/chart/solubility_table.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/kit/chem_done_cycle.h"

#include <vector>

namespace platform::ui {
class PainterView;
class ScaledHost;
class Slider;
}  // namespace platform::ui

namespace zirvel {

class ActivityDoneSticker;
class ArrangeBox;
class ChoicePill;
class DecoratedBox;
class FitText;

class SolubilityCurveGame : public ChartGame {
    Q_OBJECT
public:
    SolubilityCurveGame(const QString& title, const QString& successLabel,
                        ActivityGameInputs inputs, QGraphicsWidget* backButton,
                        QGraphicsItem* parent = nullptr);

    void pickSubstance(int index);
    void setTemperature(double celsius);
    void pressDone() override;
    // A salt or a temperature tried besides the ones it opens with.
    bool holdsAnswers() const override
    {
        return !answeringEnded()
               && (m_exploration.substancesTried().size() > 1
                   || m_exploration.temperaturesTried().size() > 1);
    }

    const solubility::Exploration& exploration() const { return m_exploration; }
    platform::ui::Slider* slider() const { return m_slider; }
    // The card's three lines and the hint, as shown.
    QStringList cardLines() const;
    QString hint() const;

private:
    void refresh();

    solubility::Exploration m_exploration;
    std::vector<ChoicePill*> m_chips;
    platform::ui::Slider* m_slider;
    FitText* m_degrees;
    DecoratedBox* m_card;
    FitText* m_cardTop;
    FitText* m_cardAmount;
    FitText* m_cardNote;
    FitText* m_hint;
};

void registerSolubilityCurveKind();

}  // namespace zirvel
