#include "app/features/activities/content/explainer/explainer_frame.h"

#include "app/core/decorations/decorations.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/kit/activity_feedback.h"
#include "app/features/activities/content/explainer/explainer_kit.h"
#include "app/features/activities/content/kit/page_dots_bar.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/motion/item_motion.h"

#include <QPainter>
#include <cmath>

namespace zirvel {

using namespace platform::ui;
using platform::time::AnimationController;

namespace {

QColor overWhite(quint32 argb, double amount)
{
    const QColor c = QColor::fromRgba(argb);
    const auto mix = [amount](int v) { return int(std::lround(255 + (v - 255) * amount)); };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

// The step's caption on a tinted card: the label pill (or a wavy line) above the sentence.
class CaptionCard : public LayoutBox {
public:
    CaptionCard(const ExplainerStep& step, const QString& key)
        : m_color(step.color)
    {
        setObjectName(key + QStringLiteral("-caption"));
        setAcceptedMouseButtons(Qt::NoButton);
        if (step.label.isEmpty()) {
            m_head = new WavyUnderline(64, step.color, 4);
            m_head->setParentItem(this);
        } else {
            auto* text = new FitText(zirvel::tr(step.label),
                                     AppText::body(12, {.color = AppColors::white,
                                                        .letterSpacing = 0.5,
                                                        .weight = 900}));
            auto* pill = new DecoratedBox(text);
            BoxStyle style;
            style.fill = overWhite(step.color, 0.9);
            style.borderColor = QColor::fromRgba(AppColors::ink);
            style.borderWidth = 2;
            style.radius = 999;
            pill->setBoxStyle(style);
            pill->setPadding(QMarginsF(12, 4, 12, 4));
            m_head = pill;
            adopt(m_head);
        }
        auto* caption = new FitText(
            zirvel::tr(step.caption),
            AppText::display(step.label.isEmpty() ? 22 : 21,
                             {.color = AppColors::ink, .height = 1.3, .weight = 800}));
        caption->setMaxLines(1000);
        caption->setMinFontSize(step.label.isEmpty() ? 22 : 21);
        caption->setObjectName(key + QStringLiteral("-caption-text"));
        m_text = new ScrollView;
        m_text->setContent(caption);
        adopt(m_text);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF card = rect().adjusted(1.5, 1.5, -1.5, -7.5);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor::fromRgba(AppColors::ink));
        painter->drawRoundedRect(card.translated(0, 6), 24, 24);
        painter->setBrush(overWhite(m_color, 0.14));
        painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 3));
        painter->drawRoundedRect(card, 24, 24);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
    }
    void arrange(const QRectF& content) override
    {
        const double pad = 22;
        const double width = std::max(0.0, content.width() - 2 * pad);
        double top = content.top() + pad;
        if (auto* pill = qobject_cast<DecoratedBox*>(m_head)) {
            const QSizeF s = measure(pill, QSizeF(-1, -1));
            place(pill, QRectF(content.left() + pad, top, std::min(s.width(), width), s.height()));
            top += s.height() + 12;
        } else {
            m_head->setPos(content.left() + pad, top);
            top += 14 + 14;
        }
        place(m_text, QRectF(content.left() + pad, top, width,
                             std::max(0.0, content.bottom() - 6 - pad - top)));
    }

private:
    quint32 m_color;
    QGraphicsWidget* m_head;
    ScrollView* m_text;
};

}  // namespace

// The thin bar that fills while a step waits and stands full on the last.
class ExplainerFrame::Bar : public QGraphicsWidget {
public:
    explicit Bar(ExplainerFrame* frame)
        : m_frame(frame)
    {
        setAcceptedMouseButtons(Qt::NoButton);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::white);
        painter->drawRoundedRect(r, r.height() / 2, r.height() / 2);
        const double fill = std::clamp(m_frame->flow().autoProgress(), 0.0, 1.0);
        if (fill <= 0)
            return;
        painter->setBrush(QColor::fromRgba(m_frame->currentStep().color));
        painter->drawRoundedRect(QRectF(r.left(), r.top(), r.width() * fill, r.height()),
                                 r.height() / 2, r.height() / 2);
    }

private:
    ExplainerFrame* m_frame;
};

ExplainerFrame::ExplainerFrame(ExplainerSetup setup, const ActivityBuildContext& context)
    : ActivityGame(context.inputs)
    , m_setup(std::move(setup))
    , m_back(context.backButton ? context.backButton() : nullptr)
{
    if (m_setup.steps.empty())
        m_setup.steps.push_back({m_setup.title, {}, 0xFF8E5CD4});
    setObjectName(m_setup.key);

    m_motion = std::make_unique<AnimationController>(m_setup.loopPeriod);
    m_entrance = std::make_unique<AnimationController>(m_setup.stepDuration);
    m_flow = std::make_unique<ExplainerFlow>(
        int(m_setup.steps.size()), m_setup.autoDuration,
        ExplainerFlow::Hooks{
            .inExam = [this] { return ExamAttempt::isActive(this); },
            .report = [this](int c, int t) { ExamAttempt::report(this, c, t); },
            .completing = [this] { return inputs().completing; },
            .onDone = [this] { finish(); },
            .onFinishAhead = [this] { finishAhead(); },
            .stepChanged = [this] { stepChanged(); },
            .feedbackChanged = [this] { m_banner->setState(m_flow->feedback()); }});

    m_title = new FitText(zirvel::tr(m_setup.title),
                          AppText::display(22, {.color = AppColors::ink, .weight = 900}));
    m_title->setMinFontSize(14);
    m_title->setTextAlign(Qt::AlignCenter);
    m_title->setObjectName(m_setup.key + QStringLiteral("-title"));
    adopt(m_title);

    m_bar = new Bar(this);
    m_bar->setObjectName(m_setup.key + QStringLiteral("-bar"));
    m_bar->setParentItem(this);
    m_flow->autoController().addListener([this] { m_bar->update(); });

    m_stage = new GestureArea;
    m_stage->setObjectName(m_setup.key + QStringLiteral("-stage"));
    m_stage->setOnTap([this] { m_flow->next(); });
    m_stage->setParentItem(this);

    m_dots = new PageDotsBar(m_setup.key, int(m_setup.steps.size()),
                             {[this] { return step(); },
                              [this](int i) {
                                  return i == step() ? currentStep().color : AppColors::white;
                              },
                              [this](int i) { m_flow->go(i); }},
                             // Only the chevrons turn the steps.
                             PageDotsBar::Look{.dotsTakeTaps = false});
    adopt(m_dots);

    m_banner = new ActivityFeedbackBanner(FeedbackState::none, m_setup.successLabel,
                                          ActivityFeedbackBanner::defaultWrongText(),
                                          m_setup.hint);
    m_banner->setAcceptedMouseButtons(Qt::NoButton);
    m_banner->setZValue(5);
    adopt(m_banner);

    m_done = new ActivityDoneSticker(inputs().alreadyDone, inputs().completing,
                                     [this] { m_flow->pressDone(); }, 54);
    m_done->setObjectName(m_setup.key + QStringLiteral("-done"));
    m_done->setZValue(6);
    adopt(m_done);
    if (m_back) {
        m_back->setZValue(6);
        adopt(m_back);
    }

    if (m_setup.painter) {
        m_pictureView = new PainterView;
        m_pictureView->setObjectName(m_setup.key + QStringLiteral("-picture"));
        m_pictureView->setAcceptedMouseButtons(Qt::NoButton);
        m_pictureView->setStillFaceCached(false);
        adopt(m_pictureView);
        m_picture = m_pictureView;
        m_motion->addListener([this] { repaintPicture(); });
        m_entrance->addListener([this] { repaintPicture(); });
    }
    if (m_setup.pictureMotion)
        m_motion->addListener([this] {
            if (m_picture)
                m_setup.pictureMotion(m_picture, m_motion->value());
        });
    rebuildStage();
    m_motion->repeat();
    m_entrance->forward(0.0);
}

ExplainerFrame::~ExplainerFrame()
{
    // Leaving during the success pause finishes the activity rather than dropping it.
    if (m_flow)
        m_flow->handOver();
    // The flow's timer and the controllers go before the items that their listeners touch.
    m_flow.reset();
    m_motion.reset();
    m_entrance.reset();
}

void ExplainerFrame::setAutoDuration(std::chrono::milliseconds duration)
{
    m_flow->setAutoDuration(duration);
}

void ExplainerFrame::repaintPicture()
{
    if (m_pictureView && m_setup.painter)
        m_pictureView->setPainter(m_setup.painter(m_motion->value(), m_entrance->value(), step()));
}

void ExplainerFrame::stepChanged()
{
    m_dots->refresh();
    m_bar->update();
    rebuildStage();
    m_entrance->forward(0.0);
}

void ExplainerFrame::rebuildStage()
{
    if (m_caption) {
        release(m_caption);
        delete m_caption;
    }
    m_caption = new CaptionCard(currentStep(), m_setup.key);
    adopt(m_caption);
    // The card slides in from the right as it fades in.
    setMotionOffset(m_caption, QPointF(22, 0));
    setFade(m_caption, 0);
    MotionAnimator::of(m_caption)->offsetTo(QPointF(0, 0), std::chrono::milliseconds(360));
    MotionAnimator::of(m_caption)->fadeTo(1, std::chrono::milliseconds(360));

    if (m_setup.painter)
        repaintPicture();
    else
        rebuildPicture();
    relayout();
}

void ExplainerFrame::rebuildPicture()
{
    if (!m_setup.picture)
        return;
    if (m_picture) {
        release(m_picture);
        delete m_picture;
    }
    m_picture = m_setup.picture(*this, step());
    if (m_picture) {
        m_picture->setAcceptedMouseButtons(Qt::NoButton);
        adopt(m_picture);
        if (m_setup.pictureMotion)
            m_setup.pictureMotion(m_picture, m_motion->value());
    }
    relayout();
}

void ExplainerFrame::inputsChanged()
{
    m_done->setDone(inputs().alreadyDone);
    m_done->setBusy(inputs().completing);
}

QSizeF ExplainerFrame::measureContent(QSizeF constraint) const
{
    return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
}

void ExplainerFrame::arrange(const QRectF& content)
{
    const QPointF inset = explainer::stageInset(content.width(), content.height());
    const double dx = inset.x();
    const double dy = inset.y();
    const double titleWidth = std::max(0.0, content.width() - 94);
    place(m_title, QRectF(content.left() + 70, content.top() + 18, titleWidth,
                          measure(m_title, QSizeF(titleWidth, -1)).height()));
    m_bar->setGeometry(QRectF(content.left() + 90, content.top() + 52,
                              std::max(0.0, content.width() - 134), 6));
    // The stage starts under the pill's band: the pill covers neither the picture nor the card.
    const double headerBottom = std::max(content.top() + 58, m_title->geometry().bottom());
    const double top = std::max(content.top() + 66 + dy,
                                headerBottom + feedbackBandHeight(m_banner, content));
    const double bottom = content.bottom() - 86 - dy;
    m_stageRect = QRectF(content.left() + 70 + dx, top,
                         std::max(0.0, content.width() - 94 - 2 * dx), std::max(0.0, bottom - top));
    m_stage->setGeometry(m_stageRect);
    const double pictureWidth = std::max(0.0, (m_stageRect.width() - 18) * 5 / 11);
    const QRectF pictureRect(m_stageRect.left(), m_stageRect.top(), pictureWidth,
                             m_stageRect.height());
    if (m_picture)
        place(m_picture, pictureRect);
    if (m_pictureView)
        m_pictureView->setOverflow(m_setup.pictureOverflow
                                   * std::min(pictureRect.width(), pictureRect.height()));
    place(m_caption, QRectF(pictureRect.right() + 18, m_stageRect.top(),
                            std::max(0.0, m_stageRect.right() - pictureRect.right() - 18),
                            m_stageRect.height()));
    place(m_dots, QRectF(content.left() + 70 + dx, content.bottom() - 50 - dy - 38,
                         std::max(0.0, content.width() - 94 - 2 * dx), 38));
    placeFeedbackPill(m_banner, content, headerBottom);
    place(m_done, QRectF(content.left() + 20, content.bottom() - 14 - 54, 54, 54));
    if (m_back)
        place(m_back, QRectF(content.left() + 16, content.top() + 16, 54, 54));
}

}  // namespace zirvel
