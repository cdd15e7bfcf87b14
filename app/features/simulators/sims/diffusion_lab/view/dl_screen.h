#pragma once
// The diffusion lab's screen around its stage: the title and the mode switch, the medium, hot
// or cold and substance on the left, the stage with the start button, the evenness and time and
// the reset button in the middle, and on the right the recent results (basic mode) or the
// temperature, volume and pressure with the predicted time (rate mode), over the explanation.
// Every control acts through the run; the screen is built again when the run asks, and only
// the stage and the progress follow each frame.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/diffusion_lab/model/dl_run.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/painter_view.h"

#include <memory>

namespace platform::time {
class Ticker;
}

namespace platform::ui {
class Slot;
}

namespace zirvel {
class FitText;
}

namespace zirvel::dl {

class DiffusionLabSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    // The rate mode for a "diffusion_lab_rate" record, the basic mode for any other.
    explicit DiffusionLabSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~DiffusionLabSimulator() override;

    DlRun& run() { return m_run; }
    // The progress texts as shown: "Жигдрэлт {0}%" and "Хугацаа {0}", translated.
    QString evennessText() const;
    QString timeText() const;
    // The gauge card's two values in the rate mode ("×1.0", "≈ 28.5 с"), empty otherwise.
    QString rateText() const;
    QString predictedText() const;
    int rebuilds() const { return m_rebuilds; }
    // One frame of the run at this ticker time, then the stage and progress repaint.
    void tick(platform::time::Micros elapsed);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    class Frame;
    class MainRow;
    class StageBox;
    void rebuild();
    void showProgress();
    QGraphicsWidget* buildHeaderPills();
    QGraphicsWidget* buildLeft(bool compact);
    QGraphicsWidget* buildRight();
    QGraphicsWidget* buildBar(bool compact);
    QGraphicsWidget* buildOverlays();
    QGraphicsWidget* explanationCard();

    Simulator m_record;
    DlRun m_run;
    platform::ui::RepaintNotifier m_frame;
    QGraphicsWidget* m_host = nullptr;
    Frame* m_body = nullptr;
    MainRow* m_main = nullptr;
    platform::ui::PainterView* m_stage = nullptr;
    platform::ui::Slot* m_pills = nullptr;
    platform::ui::Slot* m_left = nullptr;
    platform::ui::Slot* m_right = nullptr;
    platform::ui::Slot* m_bar = nullptr;
    platform::ui::Slot* m_overlays = nullptr;
    FitText* m_even = nullptr;
    FitText* m_time = nullptr;
    platform::ui::PainterView* m_progressBar = nullptr;
    FitText* m_rate = nullptr;
    FitText* m_predicted = nullptr;
    bool m_compact = false;
    int m_rebuilds = 0;
    std::unique_ptr<platform::time::Ticker> m_ticker;
};

}  // namespace zirvel::dl
