#include "app/features/activities/content/chart/chart_game_frame.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/kit/activity_feedback.h"
#include "app/features/activities/content/kit/answer_game_parts.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "platform/ui/paint/painter_view.h"

#include <algorithm>

namespace zirvel {

using namespace platform::ui;

ChartGameFrame::ChartGameFrame(const QString& titleText, const QString& chartName)
    : box(new ArrangeBox([this](const QRectF& r) { layout(r); }))
    , title(new FitText(titleText, AppText::display(22, {.color = AppColors::ink, .weight = 900})))
    , chart(new PainterView)
    , chartCard(nullptr)
{
    title->setTextAlign(Qt::AlignCenter);
    title->setMaxLines(2);
    box->adopt(title);
    chart->setObjectName(chartName);
    chartCard = whiteCard(chart, 10);
    box->adopt(chartCard);
}

void ChartGameFrame::layout(const QRectF& r) const
{
    const double w = r.width();
    const double titleWidth = std::max(0.0, w - 180);
    const double titleHeight = ArrangeBox::measure(title, QSizeF(titleWidth, -1)).height();
    ArrangeBox::place(title, QRectF(r.left() + 90, r.top() + 18, titleWidth, titleHeight));

    // The chart and the panel start under the pill's band.
    const double headerBottom = r.top() + 18 + titleHeight;
    const double top =
        std::max(66.0, headerBottom - r.top() + (banner ? feedbackBandHeight(banner, r) : 0.0));
    const QRectF free(r.left() + 84, r.top() + top, std::max(0.0, w - 84 - 24),
                      std::max(0.0, r.height() - top - 16));
    const QSizeF areaSize(std::min(1100.0, free.width()), std::min(620.0, free.height()));
    const QRectF area(free.center() - QPointF(areaSize.width(), areaSize.height()) / 2, areaSize);
    const double part = std::max(0.0, area.width() - 14) / 9;
    ArrangeBox::place(chartCard, QRectF(area.left(), area.top(), 5 * part, area.height()));
    if (panel) {
        const QRectF space(area.left() + 5 * part + 14, area.top(), 4 * part, area.height());
        if (centrePanel) {
            const double height = std::min(
                space.height(), ArrangeBox::measure(panel, QSizeF(space.width(), -1)).height());
            ArrangeBox::place(panel,
                              QRectF(space.left(), space.top() + (space.height() - height) / 2,
                                     space.width(), height));
        } else {
            ArrangeBox::place(panel, space);
        }
    }

    if (banner)
        placeFeedbackPill(banner, r, headerBottom);
    if (back) {
        const QSizeF size = ArrangeBox::measure(back);
        ArrangeBox::place(back, QRectF(r.left() + 16, r.top() + 16, size.width(), size.height()));
    }
    if (done) {
        const QSizeF size = ArrangeBox::measure(done);
        ArrangeBox::place(done, QRectF(r.left() + 20, r.bottom() - 14 - size.height(), size.width(),
                                       size.height()));
    }
}

ChartGame::ChartGame(const QString& name, const QString& title, const QString& chartName,
                     ActivityGameInputs inputs, QGraphicsWidget* backButton, QGraphicsItem* parent,
                     std::function<void()> feedbackChanged)
    : ActivityGame(std::move(inputs), parent)
    , m_back(backButton)
    , m_frame(title, chartName)
    , m_cycle(this, nullptr, std::move(feedbackChanged))
{
    setObjectName(name);
}

void ChartGame::finishFrame(QGraphicsWidget* panel, ActivityFeedbackBanner* banner,
                            const QString& doneName)
{
    m_frame.panel = panel;
    m_frame.box->adopt(panel);
    m_banner = banner;
    m_frame.banner = m_banner;
    m_frame.back = m_back;
    m_frame.done = adoptFrameParts(
        m_banner, m_back, doneName, [this] { pressDone(); }, m_frame.box);
    m_cycle.setBanner(m_banner);
    // Laid out from here on: every part exists.
    m_host = minLayoutSize(m_frame.box, 592, 360);
    adopt(m_host);
}

void ChartGame::arrange(const QRectF& content)
{
    place(m_host, content);
}

}  // namespace zirvel
