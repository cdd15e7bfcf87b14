#include "app/features/activities/content/kit/activity_feedback.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "platform/time/curves.h"

#include <algorithm>

namespace zirvel {

using namespace platform::ui;

struct ActivityFeedbackBanner::Pill {
    FeedbackState state;
    DecoratedBox* box = nullptr;
    FitText* text = nullptr;
    AnimatedValue<double> opacity{0, std::chrono::milliseconds(kFadeMs),
                                  platform::time::curves::easeOut};
    AnimatedValue<double> scale{0.85, std::chrono::milliseconds(kScaleMs),
                                platform::time::curves::easeOutBack};
};

namespace {

quint32 colourOf(FeedbackState state)
{
    switch (state) {
    case FeedbackState::correct:
        return AppColors::green;
    case FeedbackState::wrong:
        return AppColors::red;
    default:
        return AppColors::blue;
    }
}

int indexOf(FeedbackState state)
{
    return state == FeedbackState::correct ? 0 : state == FeedbackState::wrong ? 1 : 2;
}

}  // namespace

QString ActivityFeedbackBanner::defaultWrongText()
{
    return QStringLiteral("Буруу байна. Дахин үзээрэй.");
}

ActivityFeedbackBanner::ActivityFeedbackBanner(FeedbackState state, const QString& correctText,
                                               const QString& wrongText, const QString& infoText,
                                               QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("activity-feedback"));
    setAcceptedMouseButtons(Qt::NoButton);
    const FeedbackState states[] = {FeedbackState::correct, FeedbackState::wrong,
                                    FeedbackState::info};
    for (int i = 0; i < 3; ++i) {
        auto pill = std::make_unique<Pill>();
        pill->state = states[i];
        pill->text =
            new FitText({}, AppText::display(16, {.color = AppColors::white, .weight = 900}));
        pill->text->setMaxLines(6);
        pill->text->setMinFontSize(16);
        pill->text->setTextAlign(Qt::AlignCenter);
        pill->box = new DecoratedBox(pill->text);
        BoxStyle style;
        style.fill = QColor::fromRgba(colourOf(states[i]));
        style.borderColor = QColor::fromRgba(AppColors::ink);
        style.borderWidth = 2.5;
        style.radius = 999;
        style.shadows = AppShadows::sticker(AppColors::ink, {0, 4});
        pill->box->setBoxStyle(style);
        pill->box->setPadding(QMarginsF(18, 7, 18, 7));
        pill->box->setAcceptedMouseButtons(Qt::NoButton);
        static const char* const keys[] = {"feedback-correct", "feedback-wrong", "feedback-info"};
        pill->box->setObjectName(QString::fromLatin1(keys[i]));
        adopt(pill->box);
        Pill* raw = pill.get();
        pill->opacity.onChanged([this, raw] {
            raw->box->setOpacity(raw->opacity.value());
        });
        pill->scale.onChanged([raw] { raw->box->setScale(raw->scale.value()); });
        m_pills[i] = std::move(pill);
    }
    setTexts(correctText, wrongText, infoText);
    apply(false);
}

ActivityFeedbackBanner::~ActivityFeedbackBanner() = default;

void ActivityFeedbackBanner::setTexts(const QString& correctText, const QString& wrongText,
                                      const QString& infoText)
{
    m_pills[0]->text->setText(correctText);
    m_pills[1]->text->setText(wrongText);
    m_pills[2]->text->setText(infoText);
}

void ActivityFeedbackBanner::setWrongText(const QString& wrongText)
{
    m_pills[1]->text->setText(wrongText);
}

void ActivityFeedbackBanner::setInfoText(const QString& infoText)
{
    m_pills[2]->text->setText(infoText);
}

void ActivityFeedbackBanner::setState(FeedbackState state)
{
    if (state == m_state)
        return;
    m_state = state;
    apply(true);
}

QGraphicsWidget* ActivityFeedbackBanner::pill(FeedbackState state) const
{
    return state == FeedbackState::none ? nullptr : m_pills[indexOf(state)]->box;
}

QString ActivityFeedbackBanner::shownText() const
{
    return m_state == FeedbackState::none ? QString()
                                          : zirvel::tr(m_pills[indexOf(m_state)]->text->text());
}

void ActivityFeedbackBanner::apply(bool animate)
{
    for (auto& pill : m_pills) {
        const bool on = pill->state == m_state;
        if (animate) {
            pill->opacity.animateTo(on ? 1.0 : 0.0);
            pill->scale.animateTo(on ? 1.0 : 0.85);
        } else {
            pill->opacity.jumpTo(on ? 1.0 : 0.0);
            pill->scale.jumpTo(on ? 1.0 : 0.85);
            pill->box->setOpacity(pill->opacity.value());
            pill->box->setScale(pill->scale.value());
        }
        // A pill that is fading out keeps being drawn; a hidden one is skipped entirely.
        pill->box->setVisible(true);
    }
}

QSizeF ActivityFeedbackBanner::measureContent(QSizeF constraint) const
{
    const double width =
        constraint.width() >= 0 ? std::min(constraint.width(), kMaxWidth) : kMaxWidth;
    QSizeF largest;
    for (const auto& pill : m_pills) {
        const QSizeF s = measure(pill->box, QSizeF(width, -1));
        largest = largest.expandedTo(QSizeF(std::min(s.width(), width), s.height()));
    }
    return largest;
}

void ActivityFeedbackBanner::arrange(const QRectF& content)
{
    const double width = std::min(content.width(), kMaxWidth);
    for (const auto& pill : m_pills) {
        const QSizeF s = measure(pill->box, QSizeF(width, -1));
        const QSizeF size(std::min(s.width(), width), s.height());
        const QRectF r(content.center().x() - size.width() / 2,
                       content.center().y() - size.height() / 2, size.width(), size.height());
        place(pill->box, r);
        pill->box->setTransformOriginPoint(QPointF(size.width() / 2, size.height() / 2));
    }
}

namespace {

constexpr double kBandGap = 4;

QSizeF pillSize(ActivityFeedbackBanner* banner, const QRectF& content)
{
    return LayoutBox::measure(banner, QSizeF(std::max(0.0, content.width() - 160), -1));
}

}  // namespace

double feedbackBandHeight(ActivityFeedbackBanner* banner, const QRectF& content)
{
    return pillSize(banner, content).height() + 2 * kBandGap;
}

QRectF feedbackPillRect(QSizeF size, const QRectF& content, double headerBottom)
{
    return {content.left() + (content.width() - size.width()) / 2, headerBottom + kBandGap,
            size.width(), size.height()};
}

void placeFeedbackPill(ActivityFeedbackBanner* banner, const QRectF& content, double headerBottom)
{
    LayoutBox::place(banner, feedbackPillRect(pillSize(banner, content), content, headerBottom));
}

}  // namespace zirvel
