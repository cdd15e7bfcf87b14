#include "app/features/activities/content/colour/colour_lab_frame.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/kit/activity_feedback.h"
#include "app/features/activities/content/kit/zoom_stage.h"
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
    // The body starts under the pill's band.
    const double band = banner ? feedbackBandHeight(banner, content) : 0.0;
    const double top = std::max(content.top() + 52, headerBottom() + band);
    return {content.left() + 90, top, std::max(0.0, w - 110),
            std::max(0.0, content.bottom() - 16 - top)};
}

double ColourLabFrame::headerBottom() const
{
    const double below = title->geometry().bottom();
    return corner ? std::max(below, corner->geometry().bottom()) : below;
}

void ColourLabFrame::placeBanner(const QRectF& content) const
{
    placeFeedbackPill(banner, content, headerBottom());
}

ColourLabGame::ColourLabGame(const QString& name, ColourLabOpening opening, QGraphicsItem* parent,
                             std::function<void()> feedbackChanged)
    : ActivityGame(std::move(opening.inputs), parent)
    , m_successLabel(std::move(opening.successLabel))
    , m_back(opening.backButton)
    , m_cycle(this, nullptr, std::move(feedbackChanged))
{
    setObjectName(name);
    m_title =
        new FitText(opening.title, AppText::display(21, {.color = AppColors::ink, .weight = 900}));
    m_title->setTextAlign(Qt::AlignCenter);
    adopt(m_title);
}

void ColourLabGame::adoptBanner(ActivityFeedbackBanner* banner, const QString& doneName,
                                bool cycleOwnsBanner)
{
    m_banner = banner;
    m_done = adoptFrameParts(m_banner, m_back, doneName, [this] { pressDone(); });
    if (cycleOwnsBanner)
        m_cycle.setBanner(m_banner);
}

void ColourLabGame::arrangeZoomed(const QRectF& content, ZoomStage* zoom, QSizeF design)
{
    const ColourLabFrame parts = frame();
    const QRectF area = parts.arrange(content);
    place(zoom, area);
    parts.placeBanner(content);
}

}  // namespace zirvel
