#pragma once
// The frame the solubility-chart games share, laid out in one box: the title centred at the top,
// the chart's white card on the left five ninths of the play area and the game's panel on the
// right (at full height, or centred on its own height), the feedback banner under the title (over
// it when the chart starts right below), the back button at the top left and DONE at the bottom
// left.
#include <QString>

class QGraphicsWidget;
class QRectF;

namespace platform::ui {
class PainterView;
}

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

}  // namespace zirvel
