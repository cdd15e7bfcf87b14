#pragma once
// The indicator lab screen: the shelf of substances, the bench with its beaker and result, and
// the rack of papers and liquid indicators.
#include "app/features/activities/content/colour/colour_lab_frame.h"
#include "app/features/activities/content/colour/indicator_lab_model.h"
#include "platform/ui/motion/animated_value.h"

namespace zirvel {

class IndicatorStage;
class LabChoiceCard;

class IndicatorLab : public ColourLabOf<IndicatorLabModel> {
    Q_OBJECT
public:
    // What was tried is lost by leaving; a lab only looked at loses nothing.
    bool holdsAnswers() const override
    {
        return !answeringEnded()
               && (!m_model.triedSubstances().isEmpty() || !m_model.triedIndicators().isEmpty());
    }
    explicit IndicatorLab(ColourLabOpening opening, QGraphicsItem* parent = nullptr);

    void tapSubstance(int i);
    void tapIndicator(int i);
    void pressDone() override;

    double runTime() const { return m_run.value(); }
    IndicatorStage* stage() const { return m_stage; }
    QString resultShown() const;
    QString progressShown() const;

protected:
    void arrange(const QRectF& content) override;

private:
    void refresh();
    void tick();

    platform::ui::AnimatedValue<double> m_run;
    FitText* m_shelfHeader;
    FitText* m_paperHeader;
    FitText* m_liquidHeader;
    QList<LabChoiceCard*> m_substanceCards;
    QList<LabChoiceCard*> m_indicatorTiles;
    class BenchLabel* m_benchLabel;
    IndicatorStage* m_stage;
    class ResultBubble* m_bubble;
    FitText* m_progress;
};

// The bench's drawing at its design size 190 × 225, shown scaled.
class IndicatorStage : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit IndicatorStage(const IndicatorLabModel* model, QGraphicsItem* parent = nullptr);
    void setTime(double t);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    const IndicatorLabModel* m_model;
    double m_t = 1;
};

void registerIndicatorLabKind();

}  // namespace zirvel
