#pragma once
// The frame the solubility-chart games share, laid out in one box: the title centred at the top,
// the chart's white card on the left five ninths of the play area and the game's panel on the
// right (at full height, or centred on its own height), the feedback banner in its band between
// the title and them, the back button at the top left and DONE at the bottom
// left. `ChartGame` owns the frame with the banner, the back button and the done cycle.
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/kit/chem_done_cycle.h"

#include <QString>
#include <functional>

class QGraphicsWidget;
class QRectF;

namespace platform::ui {
class PainterView;
class ScaledHost;
}  // namespace platform::ui

namespace zirvel {

class ActivityDoneSticker;
class ActivityFeedbackBanner;
class ArrangeBox;
class FitText;

struct ChartGameFrame {
    // Makes the box with the title and the chart's card; the game adopts its panel into `box`
    // and sets the parts below before the first layout.
    ChartGameFrame(const QString& title, const QString& chartName);
    ChartGameFrame(const ChartGameFrame&) = delete;
    ChartGameFrame& operator=(const ChartGameFrame&) = delete;

    ArrangeBox* box;
    FitText* title;
    platform::ui::PainterView* chart;
    QGraphicsWidget* chartCard;
    QGraphicsWidget* panel = nullptr;
    ActivityFeedbackBanner* banner = nullptr;
    QGraphicsWidget* back = nullptr;
    ActivityDoneSticker* done = nullptr;
    bool centrePanel = false;

private:
    void layout(const QRectF& r) const;
};

class ChartGame : public ActivityGame {
    Q_OBJECT
public:
    virtual void pressDone() = 0;
    FeedbackState feedback() const { return m_cycle.feedback(); }

protected:
    // `feedbackChanged` runs whenever the done cycle's feedback changes.
    ChartGame(const QString& name, const QString& title, const QString& chartName,
              ActivityGameInputs inputs, QGraphicsWidget* backButton, QGraphicsItem* parent,
              std::function<void()> feedbackChanged = {});

    // The constructor's last step before its first refresh: adopts the game's panel, the banner
    // and DONE (named `doneName`) into the frame, and the frame into a host
    // that keeps it at 592 × 360 or more.
    void finishFrame(QGraphicsWidget* panel, ActivityFeedbackBanner* banner,
                     const QString& doneName);
    void arrange(const QRectF& content) override;

    QGraphicsWidget* m_back;
    ChartGameFrame m_frame;
    platform::ui::ScaledHost* m_host = nullptr;
    ActivityFeedbackBanner* m_banner = nullptr;
    ChemDoneCycle m_cycle;
};

}  // namespace zirvel
