#pragma once
// The frame the colour and precipitate explorations share: the title along the top between the
// back button and the right-hand corner, the banner just under it (over it when the body starts
// too high), the back button top left and the DONE sticker bottom left. The body takes the area
// left beside and below them.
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

    // Places the parts but the banner in `content` and returns the area for the body.
    QRectF arrange(const QRectF& content) const;
    // Places the banner once the lab knows where its body starts (`bodyTop`, the top of the
    // tubes, cells or cards it judges): its pill just under the title where it ends clear of
    // that top, else higher, over the title, which fades while it shows.
    void placeBanner(const QRectF& content, double bodyTop) const;
};

}  // namespace zirvel
