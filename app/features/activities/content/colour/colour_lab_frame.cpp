#include "app/features/activities/content/colour/colour_lab_frame.h"

#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/kit/activity_feedback.h"
#include "platform/ui/layout/layout_box.h"

#include <algorithm>

namespace zirvel {

using platform::ui::LayoutBox;

QRectF ColourLabFrame::arrange(const QRectF& content) const
{
    const double w = content.width();
    const double h = content.height();
    const double titleHeight = LayoutBox::measure(title, QSizeF(w - 180, -1)).height();
    LayoutBox::place(title, QRectF(content.left() + 90, content.top() + 14, std::max(0.0, w - 180),
                                   titleHeight));
    if (back) {
        const QSizeF size = LayoutBox::measure(back);
        LayoutBox::place(
            back, QRectF(content.left() + 16, content.top() + 16, size.width(), size.height()));
    }
    const QSizeF doneSize = LayoutBox::measure(done);
    LayoutBox::place(done, QRectF(content.left() + 20, content.bottom() - 14 - doneSize.height(),
                                  doneSize.width(), doneSize.height()));
    return {content.left() + 90, content.top() + 52, std::max(0.0, w - 110), std::max(0.0, h - 68)};
}

void ColourLabFrame::placeBanner(const QRectF& content, double bodyTop) const
{
    placeFeedbackPill(banner, content, content.top() + 54, bodyTop);
}

}  // namespace zirvel
