#pragma once
// The reaction-time screen: the biology frame with the two mode pills; the stage card (the ruler
// drop, the trial and condition chips, the reading at the catching fingers, the last try's badge,
// the prompt box or the stage button) beside the work column. The controller holds every value:
// a frame of a fall repaints the stage and renews the distractor's sum in place, and the screen is
// laid out again only when a try's state, the mode or the tries change.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/reaction_time/model/rt_controller.h"

#include <QPointer>
#include <memory>

namespace zirvel {

class BioReactionTimeSimulator : public BioLabScreen {
    Q_OBJECT
public:
    // An env without a frame-drawn hook takes the engine's next drawn frame when an engine runs.
    explicit BioReactionTimeSimulator(Simulator record, reaction_time::RtEnv env = {},
                                      QGraphicsItem* parent = nullptr);
    ~BioReactionTimeSimulator() override;

    reaction_time::RtController& controller() { return *m_controller; }
    platform::ui::PainterView* stageView() const { return m_stage; }

protected:
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    void refresh() override;
    void arrange(const QRectF& content) override;
    void built() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QGraphicsWidget* mainBody();
    QGraphicsWidget* stageCard();
    QGraphicsWidget* stage();
    QGraphicsWidget* underStage();
    QGraphicsWidget* workColumn();
    QGraphicsWidget* helpCard();
    QGraphicsWidget* sideCard();

    // The fair test's set-up and the analysis cards.
    QGraphicsWidget* setupCard();
    QGraphicsWidget* factorPicker();
    QGraphicsWidget* variablesStep();
    QGraphicsWidget* quickAnalysisCard();
    QGraphicsWidget* fairAnalysisCard();
    // The mean stepper of the quick set or of a condition, under its label when given.
    QGraphicsWidget* stepper(reaction_time::RtMeanOf of, const QString& label = {}, quint32 colour = 0);
    QGraphicsWidget* checkButton(std::function<void()> onTap);
    QGraphicsWidget* resultBadge(const QString& text, quint32 colour, int lines, reaction_time::RtMeanOf of);
    // A bottom button's text size: at least 12.5 in the compact layout.
    double buttonText(double size) const;
    // A card text's lines: more in the compact layout, where the card scrolls.
    int lines(int regular) const;
    // The card's content, in a scroll that keeps its place in the compact layout; `card` says
    // which card it is (the place is kept only for the same card).
    QGraphicsWidget* scrolled(QGraphicsWidget* content, int card);

    Simulator m_record;
    std::unique_ptr<reaction_time::RtController> m_controller;
    QPointer<platform::ui::PainterView> m_stage;
    double m_width = 0;
    BioKeptScroll m_cardScroll;
    int m_scrolledCard = -1;
};

}  // namespace zirvel
