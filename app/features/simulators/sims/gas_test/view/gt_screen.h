#pragma once
// The gas test lab's screen: the ten samples on the left, the bench in the middle, the
// observation and the log of tests on the right, and the six tests along the bottom; the quiz
// puts five unnamed samples on the same bench. A 2 s loop drives the flicker and a 2.6 s run
// each test; the controls are built again only on the learner's actions, at a run's
// observation point and when the screen turns compact, while the bench repaints on every tick.
#include "app/features/simulators/sims/gas_test/model/gt_lab.h"
#include "app/features/simulators/sims/gas_test/view/gt_stage_painter.h"
#include "platform/time/animation_controller.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/layout/retired_parts.h"

#include <memory>

namespace platform::ui {
class PainterView;
}

namespace zirvel {
class StickerButton;
}

namespace zirvel::gt {

class GasTestSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit GasTestSimulator(QGraphicsItem* parent = nullptr);
    ~GasTestSimulator() override;

    GtLab& lab() { return m_lab; }
    const platform::time::AnimationController& run() const { return m_run; }
    // The inputs the bench is painted with now.
    GtStageInputs stageInputs() const;
    int builds() const { return m_builds; }

    void tapSample(const QString& id);
    void runTest(GtTest test);
    void toggleQuiz();
    void next();
    void restartQuiz();

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild();
    void repaintStage();
    void onRunTick();
    QGraphicsWidget* buildHeader();
    QGraphicsWidget* buildSamples();
    QGraphicsWidget* buildStage();
    QGraphicsWidget* buildRight();
    QGraphicsWidget* buildTestBar();

    GtLab m_lab;
    platform::time::AnimationController m_loop{std::chrono::milliseconds(kGtLoopMs)};
    platform::time::AnimationController m_run{std::chrono::milliseconds(kGtRunMs)};
    std::shared_ptr<const GtFlameSet> m_flames;
    StickerButton* m_back = nullptr;
    QGraphicsWidget* m_header = nullptr;
    QGraphicsWidget* m_samples = nullptr;
    QGraphicsWidget* m_stage = nullptr;
    QGraphicsWidget* m_right = nullptr;
    QGraphicsWidget* m_bar = nullptr;
    platform::ui::PainterView* m_stageView = nullptr;
    bool m_compact = false;
    quint64 m_textGeneration = 0;
    double m_builtWidth = 0;
    bool m_rebuildQueued = false;
    platform::ui::RetiredParts m_retired;
    int m_builds = 0;
};

// The catalogue card's picture.
QGraphicsWidget* gasTestPreview();

}  // namespace zirvel::gt
