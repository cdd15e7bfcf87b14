#include "app/features/activities/content/quiz/paged_cards_game.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/kit/page_dots_bar.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/pager.h"

namespace zirvel {

using namespace platform::ui;

PagedCardsGame::PagedCardsGame(const QString& key, const QString& title,
                               const QString& successLabel, const QString& hint, int count,
                               Stage stage, ActivityGameInputs inputs, QGraphicsWidget* backButton)
    : ActivityGame(std::move(inputs))
    , m_count(std::max(1, count))
    , m_stage(stage)
    , m_back(backButton)
{
    setObjectName(key);

    auto* header = new Column;
    header->setCrossAlign(CrossAlign::Center);
    auto* titleText =
        new FitText(zirvel::tr(title), AppText::display(stage.titleTop < 19 ? 21 : 22,
                                                        {.color = AppColors::ink, .weight = 900}));
    titleText->setMinFontSize(12);
    titleText->setTextAlign(Qt::AlignCenter);
    titleText->setObjectName(key + QStringLiteral("-title"));
    header->add(titleText);
    m_header = header;
    adopt(m_header);

    m_pager = new Pager;
    m_pager->setObjectName(key + QStringLiteral("-pager"));
    m_pager->setSettleDuration(stage.turnMs);
    adopt(m_pager);
    connect(m_pager, &Pager::currentPageChanged, this, [this](int index) { pageChanged(index); });

    m_dots =
        new PageDotsBar(key, m_count,
                        {[this] { return m_current; },
                         [this](int i) { return i == m_current ? cardColor(i) : AppColors::white; },
                         [this](int i) { goTo(i); }});
    adopt(m_dots);

    m_banner = new ActivityFeedbackBanner(FeedbackState::none, successLabel,
                                          ActivityFeedbackBanner::defaultWrongText(), hint);
    m_banner->setAcceptedMouseButtons(Qt::NoButton);
    m_banner->setZValue(5);
    adopt(m_banner);

    m_done = new ActivityDoneSticker(this->inputs().alreadyDone, this->inputs().completing,
                                     [this] { pressDone(); });
    m_done->setObjectName(key + QStringLiteral("-done"));
    m_done->setZValue(6);
    adopt(m_done);
    if (m_back) {
        m_back->setZValue(6);
        adopt(m_back);
    }
}

PagedCardsGame::~PagedCardsGame()
{
    // Leaving during the success pause still finishes the activity.
    if (m_successPending) {
        m_timer.cancel();
        finish();
    }
}

void PagedCardsGame::setSubtitle(QGraphicsWidget* subtitle)
{
    static_cast<Column*>(m_header)->add(subtitle);
    relayout();
}

FeedbackState PagedCardsGame::feedback() const
{
    return m_banner->state();
}

void PagedCardsGame::setFeedback(FeedbackState state)
{
    m_banner->setState(state);
}

void PagedCardsGame::inputsChanged()
{
    m_done->setDone(inputs().alreadyDone);
    m_done->setBusy(inputs().completing);
}

void PagedCardsGame::goTo(int index)
{
    index = std::clamp(index, 0, m_count - 1);
    m_pager->animateToPage(index, m_stage.turnMs, platform::time::curves::easeOut);
}

void PagedCardsGame::pageChanged(int index)
{
    m_current = index;
    m_highest = std::max(m_highest, index);
    m_dots->refresh();
}

void PagedCardsGame::pressDone()
{
    if (ExamAttempt::isActive(this)) {
        if (m_current < m_count - 1)
            goTo(m_current + 1);
        else
            ExamAttempt::report(this, m_highest + 1, m_count);
        return;
    }
    if (feedback() == FeedbackState::correct)
        return;
    m_timer.cancel();
    if (m_highest >= m_count - 1) {
        setFeedback(FeedbackState::correct);
        m_successPending = true;
        finishAhead();
        m_timer = platform::time::after(std::chrono::milliseconds(kSuccessMs), [this] {
            m_successPending = false;
            setFeedback(FeedbackState::none);
            finish();
        });
        return;
    }
    setFeedback(FeedbackState::info);
    m_timer = platform::time::after(std::chrono::milliseconds(kHintMs),
                                    [this] { setFeedback(FeedbackState::none); });
    goTo(m_current + 1);
}

void PagedCardsGame::arrange(const QRectF& content)
{
    const double h = std::max(0.0, content.height() - m_stage.reserved);
    const bool tall = h > m_stage.tallAbove;
    const double v = tall ? (h - m_stage.tallAbove) / 2 : 0;
    if (!m_pagesBuilt) {
        m_pagesBuilt = true;
        m_tall = tall;
        for (int i = 0; i < m_count; ++i)
            m_pager->addPage(makePage(i));
    } else if (tall != m_tall) {
        m_tall = tall;
        tallChanged();
    }
    const double headerWidth = std::max(0.0, content.width() - 160);
    const QSizeF header = measure(m_header, QSizeF(headerWidth, -1));
    place(m_header, QRectF(content.center().x() - headerWidth / 2, content.top() + m_stage.titleTop,
                           headerWidth, header.height()));
    // The cards start under the pill's band.
    const double headerBottom = content.top() + m_stage.titleTop + header.height();
    const double top = std::max(content.top() + m_stage.pagerTop + v,
                                headerBottom + feedbackBandHeight(m_banner, content));
    const double bottom = content.bottom() - m_stage.pagerBottom - v;
    place(m_pager, QRectF(content.left() + m_stage.pagerLeft, top,
                          std::max(0.0, content.width() - m_stage.pagerLeft - m_stage.pagerRight),
                          std::max(0.0, bottom - top)));
    place(m_dots, QRectF(content.left() + 70, content.bottom() - m_stage.dotsBottom - v - 38,
                         std::max(0.0, content.width() - 94), 38));
    placeFeedbackPill(m_banner, content, headerBottom);
    place(m_done, QRectF(content.left() + 20, content.bottom() - 14 - 54, 54, 54));
    if (m_back)
        place(m_back, QRectF(content.left() + 16, content.top() + 16, 54, 54));
}

}  // namespace zirvel
