#pragma once
// The frame the colour and precipitate explorations share: the title along the top between the
// back button and the right-hand corner, the banner just under it, the back button top left and
// the DONE sticker bottom left. The body takes the area left beside and below them.
#include <QRectF>

class QGraphicsWidget;

namespace zirvel {

class ActivityDoneSticker;
class ActivityFeedbackBanner;
class FitText;

struct ColourLabFrame {
    FitText* title = nullptr;
    ActivityFeedbackBanner* banner = nullptr;
    QGraphicsWidget* back = nullptr;  // a host may give none
    ActivityDoneSticker* done = nullptr;

    // Places the parts in `content` and returns the area for the body.
    QRectF arrange(const QRectF& content) const;
};

}  // namespace zirvel
