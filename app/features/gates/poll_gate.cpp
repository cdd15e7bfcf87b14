#include "app/features/gates/poll_gate.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/gates/exam_prompt_gate.h"
#include "platform/time/curves.h"
#include "platform/ui/input/interactive.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr quint32 kSendIdle = 0xFFEFE4D6;

// The cream band of the question, with an ink line on its right edge.
class QuestionBand : public LayoutBox {
public:
    QuestionBand(QGraphicsWidget* child, double width)
        : m_child(child)
        , m_width(width)
    {
        adopt(m_child);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->fillRect(rect(), AppColors::color(AppColors::cream));
        painter->fillRect(QRectF(rect().right() - 2.5, 0, 2.5, rect().height()),
                          AppColors::color(AppColors::ink));
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const QMarginsF p = padding();
        const double inner = m_width - p.left() - p.right();
        const QSizeF child = measure(m_child, {inner, constraint.height()});
        return {inner, child.height()};
    }
    void arrange(const QRectF& content) override { place(m_child, content); }

private:
    QGraphicsWidget* m_child;
    double m_width;
};

DecoratedBox* roundBox(QGraphicsWidget* child, quint32 fill, double border,
                       quint32 borderColour = AppColors::ink, double radius = 999)
{
    auto* box = new DecoratedBox(child);
    BoxStyle style;
    style.fill = AppColors::color(fill);
    style.borderColor = AppColors::color(borderColour);
    style.borderWidth = border;
    style.radius = radius;
    box->setBoxStyle(style);
    return box;
}

}  // namespace

// --- PollOptionRow ---

PollOptionRow::PollOptionRow(const QString& text, bool compact, std::function<void()> onTap,
                             QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_onTap(std::move(onTap))
    , m_minHeight(compact ? 44 : 48)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->add(new SizedBox(QSizeF(22, 22)));
    row->addSpacing(12);
    row->addFlex(kitText(
        text, AppText::body(15, {.color = AppColors::ink, .height = 1.2, .weight = 700}), 6));
    m_row = row;
    adopt(m_row);
    setPadding(QMarginsF(14 + 2.5, 8 + 2.5, 14 + 2.5, 8 + 2.5));
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(QCursor(Qt::PointingHandCursor));
    // A control the keyboard reaches: Enter or Space picks it as a tap does.
    platform::ui::markInteractive(this);
    m_lift.setDuration(std::chrono::milliseconds(120));
    m_lift.setCurve(platform::time::curves::easeOut);
    m_lift.onValue([this](const double&) {
        prepareGeometryChange();
        relayout();
        update();
    });
}

void PollOptionRow::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    m_lift.animateTo(selected ? 1.0 : 0.0);
    update();
}

void PollOptionRow::setTapEnabled(bool enabled)
{
    m_enabled = enabled;
}

QSizeF PollOptionRow::measureContent(QSizeF constraint) const
{
    QSizeF size = measure(m_row, constraint);
    const QMarginsF p = padding();
    size.setHeight(std::max(size.height(), m_minHeight - p.top() - p.bottom()));
    return size;
}

void PollOptionRow::arrange(const QRectF& content)
{
    const double h = measure(m_row, {content.width(), -1}).height();
    place(m_row,
          QRectF(content.left(), content.top() + (content.height() - h) / 2 - 2 * m_lift.value(),
                 content.width(), h));
}

QRectF PollOptionRow::boundingRect() const
{
    return rect().adjusted(-1, -3, 1, 5);
}

void PollOptionRow::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const double t = m_lift.value();
    const QRectF box = rect().translated(0, -2 * t);
    BoxStyle style;
    style.fill =
        interpolate(AppColors::color(AppColors::white), AppColors::color(AppColors::yellow), t);
    style.borderColor = AppColors::color(AppColors::ink);
    style.borderWidth = 2.5;
    style.radius = 16;
    if (t > 0)
        style.shadows = {BoxShadow{AppColors::color(AppColors::ink), QPointF(0, 4 * t), 0, 0}};
    paintBox(painter, box, style);

    // The radio circle, where the row keeps room for it.
    const QMarginsF p = padding();
    const QPointF centre(box.left() + p.left() + 11, box.center().y());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(AppColors::color(AppColors::ink), 2.5));
    painter->setBrush(Qt::white);
    painter->drawEllipse(centre, 11 - 1.25, 11 - 1.25);
    if (m_selected) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(AppColors::color(AppColors::ink));
        painter->drawEllipse(centre, 5, 5);
    }
    painter->restore();
}

void PollOptionRow::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_pressed = m_enabled;
    event->accept();
}

void PollOptionRow::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const bool tap = std::exchange(m_pressed, false) && m_enabled && rect().contains(event->pos());
    if (tap && m_onTap) {
        auto action = m_onTap;
        action();
    }
}

// --- PollView ---

PollView::PollView(const PendingPoll& poll, std::function<void()> onLater,
                   std::function<QCoro::Task<bool>(int)> onAnswer, std::function<void()> onDone,
                   QGraphicsItem* parent)
    : GateCover(AppColors::ink, 0.55, parent)
    , m_poll(poll)
    , m_onLater(std::move(onLater))
    , m_onAnswer(std::move(onAnswer))
    , m_onDone(std::move(onDone))
{
    setObjectName(QStringLiteral("poll-") + poll.id);
    m_slot = new Slot;
    setCard(m_slot);
}

double PollView::cardWidthFor(QSizeF window, bool thanks)
{
    const double c = std::max(0.0, std::min(window.width() - 32, 760.0));
    return thanks ? std::min(c, 460.0) : c;
}

double PollView::leftColumnFor(double cardWidth)
{
    return std::clamp(cardWidth * 0.38, 190.0, 290.0);
}

QRectF PollView::cardRect(QSizeF window) const
{
    const bool compact = window.height() < 340;
    const double margin = compact ? 8 : 12;
    return centredCard(m_slot, window, cardWidthFor(window, m_thanked),
                       std::max(0.0, window.height() - 2 * margin));
}

void PollView::arrange(const QRectF& content)
{
    const bool compact = content.height() < 340;
    const double left = leftColumnFor(cardWidthFor(content.size(), false));
    if (!m_built || compact != m_compact || (!m_thanked && left != m_leftWidth)) {
        m_compact = compact;
        m_leftWidth = left;
        build();
    }
    GateCover::arrange(content);
}

void PollView::build()
{
    m_built = true;
    const bool compact = m_compact;
    m_rows.clear();
    m_footer = nullptr;
    BoxStyle cardStyle;
    cardStyle.fill = AppColors::color(AppColors::white);
    cardStyle.borderColor = AppColors::color(AppColors::ink);
    cardStyle.borderWidth = 2.5;
    cardStyle.radius = 32;
    cardStyle.shadows = AppShadows::sticker();

    if (m_thanked) {
        auto* column = new Column;
        column->setCrossAlign(CrossAlign::Center);
        const double circle = compact ? 48 : 58;
        auto* tick = roundBox(new Align(Qt::AlignCenter, kitIcon(KitIcon::check, compact ? 28 : 34,
                                                                 AppColors::white)),
                              AppColors::green, 2.5);
        column->add(new SizedBox(QSizeF(circle, circle), tick));
        column->addSpacing(compact ? 8 : 10);
        auto* thanks =
            kitText(QString::fromUtf8("Баярлалаа!"),
                    AppText::display(compact ? 22 : 26, {.color = AppColors::ink, .weight = 900}));
        thanks->setTextAlign(Qt::AlignHCenter);
        thanks->setObjectName(QStringLiteral("poll-thanks"));
        column->add(thanks);
        column->addSpacing(6);
        auto* line = kitText(QString::fromUtf8("Таны санал Zirvel-ийг сайжруулахад тусална."),
                             AppText::body(15, {.color = AppColors::inkSoft, .weight = 600}), 4);
        line->setTextAlign(Qt::AlignHCenter);
        column->add(line, CrossAlign::Stretch);
        if (m_selected && *m_selected >= 0 && *m_selected < m_poll.options.size()) {
            column->addSpacing(compact ? 8 : 12);
            auto* choice = new Row;
            choice->setCrossAlign(CrossAlign::Center);
            choice->add(kitText(zirvel::tr(QString::fromUtf8("Таны сонголт:")) + u' ',
                                AppText::body(12, {.color = AppColors::muted, .weight = 700})));
            choice->addFlex(kitText(m_poll.options.at(*m_selected),
                                    AppText::body(13, {.color = AppColors::ink, .weight = 800})),
                            1, FlexFit::Loose);
            auto* box = roundBox(choice, AppColors::cream, 1.5, AppColors::muted, 14);
            box->setPadding(QMarginsF(14, 8, 14, 8));
            column->add(box);
        }
        column->addSpacing(compact ? 10 : 14);
        auto* close = new StickerButton(
            kitText(
                QString::fromUtf8("ХААХ"),
                AppText::body(14, {.color = AppColors::paper, .letterSpacing = 2, .weight = 900})),
            [this] { done(); });
        close->setObjectName(QStringLiteral("poll-close"));
        close->setBackground(AppColors::ink);
        close->setForeground(AppColors::paper);
        close->setPadding(compact ? QMarginsF(30, 10, 30, 10) : QMarginsF(30, 12, 30, 12));
        close->setRadius(999);
        close->setBorderWidth(2.5);
        close->setDepth(4);
        column->add(close);
        column->setPadding(compact ? QMarginsF(26, 16, 26, 14) : QMarginsF(26, 24, 26, 20));
        auto* scroll = new ScrollView;
        scroll->setContent(column);
        auto* card = new DecoratedBox(scroll);
        card->setObjectName(QStringLiteral("poll-card"));
        card->setBoxStyle(cardStyle);
        card->setClipInner(true);
        m_slot->setBody(card);
        return;
    }

    // Left: the kicker, the question and the hint on the cream band.
    auto* left = new Column;
    left->setCrossAlign(CrossAlign::Start);
    auto* kickerRow = new Row;
    kickerRow->setCrossAlign(CrossAlign::Center);
    kickerRow->add(kitIcon(KitIcon::ballot, 17, AppColors::ink));
    kickerRow->addSpacing(6);
    kickerRow->add(
        kitText(QString::fromUtf8("САНАЛ АСУУЛГА"),
                AppText::body(11, {.color = AppColors::ink, .letterSpacing = 1, .weight = 800})));
    auto* kicker = roundBox(kickerRow, AppColors::yellow, 2.5);
    kicker->setPadding(QMarginsF(8, 5, 12, 5));
    left->add(kicker);
    const double gap = compact ? 8 : 12;
    left->addSpacing(gap);
    auto* question =
        kitText(m_poll.question,
                AppText::display(
                    compact ? 19 : 23,
                    {.color = AppColors::ink, .height = 1.2, .letterSpacing = -0.4, .weight = 900}),
                12);
    question->setObjectName(QStringLiteral("poll-question"));
    auto* questionScroll = new ScrollView;
    questionScroll->setContent(question);
    left->addFlex(questionScroll, 1, FlexFit::Loose, CrossAlign::Stretch);
    left->addSpacing(gap);
    left->add(kitText(QString::fromUtf8("Нэгийг сонгоно. Хариуг зөвхөн Zirvel-ийн баг харна."),
                      AppText::body(12, {.color = AppColors::muted, .height = 1.35, .weight = 600}),
                      6),
              CrossAlign::Stretch);
    auto* band = new QuestionBand(left, m_leftWidth);
    band->setPadding(compact ? QMarginsF(20, 14, 20, 14) : QMarginsF(20, 20, 20, 20));

    // Right: the options, the error line and the buttons.
    auto* options = new Column;
    options->setCrossAlign(CrossAlign::Stretch);
    options->setSpacing(compact ? 7 : 9);
    options->setPadding(QMarginsF(0, 2, 0, 6));
    for (int i = 0; i < m_poll.options.size(); ++i) {
        auto* row = new PollOptionRow(m_poll.options.at(i), compact, [this, i] { select(i); });
        row->setObjectName(QStringLiteral("poll-option-%1").arg(i));
        if (m_selected == i)
            row->setSelected(true);
        options->add(row);
        m_rows.emplace_back(row);
    }
    auto* optionScroll = new ScrollView;
    optionScroll->setContent(options);
    auto* right = new Column;
    right->setCrossAlign(CrossAlign::Stretch);
    right->setPadding(compact ? QMarginsF(18, 12, 18, 12) : QMarginsF(18, 18, 18, 16));
    right->addFlex(optionScroll, 1, FlexFit::Loose);
    m_footer = new Slot;
    right->add(m_footer);

    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Stretch);
    row->add(band);
    row->addFlex(right);
    auto* card = new DecoratedBox(row);
    card->setObjectName(QStringLiteral("poll-card"));
    card->setBoxStyle(cardStyle);
    card->setClipInner(true);
    m_slot->setBody(card);
    buildFooter();
}

void PollView::buildFooter()
{
    if (!m_footer)
        return;
    const bool compact = m_compact;
    const bool chosen = m_selected.has_value();
    for (auto& row : m_rows) {
        if (row) {
            row->setSelected(m_selected
                             && row->objectName()
                                    == QStringLiteral("poll-option-%1").arg(*m_selected));
            row->setTapEnabled(!m_sending);
        }
    }
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    if (m_failed) {
        column->addSpacing(6);
        auto* error = kitText(QString::fromUtf8("Илгээж чадсангүй. Дахин оролдоно уу."),
                              AppText::body(13, {.color = AppColors::red, .weight = 700}), 3);
        error->setObjectName(QStringLiteral("poll-error"));
        column->add(error);
    }
    column->addSpacing(compact ? 8 : 12);

    auto* later = new StickerButton(
        kitText(QString::fromUtf8("ДАРАА"),
                AppText::body(14, {.color = AppColors::ink, .letterSpacing = 1.5, .weight = 800})),
        m_sending ? std::function<void()>() : [this] { dismiss(); });
    later->setObjectName(QStringLiteral("poll-later"));
    later->setBackground(AppColors::white);
    later->setForeground(AppColors::ink);
    later->setPadding(compact ? QMarginsF(22, 10, 22, 10) : QMarginsF(22, 12, 22, 12));
    later->setRadius(999);
    later->setBorderWidth(2.5);
    later->setDepth(4);

    QGraphicsWidget* sendContent = nullptr;
    if (m_sending) {
        auto* ring = new Spinner(AppColors::color(AppColors::paper), 18);
        ring->setStrokeWidth(2.5);
        ring->setObjectName(QStringLiteral("poll-sending"));
        sendContent = new SizedBox(QSizeF(18, 18), ring);
    } else {
        sendContent =
            kitText(QString::fromUtf8("ИЛГЭЭХ"),
                    AppText::body(14, {.color = chosen ? AppColors::paper : AppColors::muted,
                                       .letterSpacing = 2,
                                       .weight = 900}));
    }
    auto* send = new StickerButton(sendContent, chosen && !m_sending
                                                    ? std::function<void()>([this] { submit(); })
                                                    : std::function<void()>());
    send->setObjectName(QStringLiteral("poll-send"));
    send->setBackground(chosen ? AppColors::ink : kSendIdle);
    send->setForeground(chosen ? AppColors::paper : AppColors::muted);
    send->setPadding(compact ? QMarginsF(28, 10, 28, 10) : QMarginsF(28, 12, 28, 12));
    send->setRadius(999);
    send->setBorderWidth(2.5);
    send->setDepth(chosen ? 4 : 0);

    auto* buttons = new Flow;
    buttons->setSpacing(12);
    buttons->setRunSpacing(10);
    buttons->setRunAlign(MainAlign::End);
    buttons->add(later);
    buttons->add(send);
    column->add(buttons);
    m_footer->setBody(column);
}

void PollView::select(int index)
{
    if (m_sending || m_thanked)
        return;
    m_selected = index;
    m_failed = false;
    buildFooter();
}

void PollView::submit()
{
    if (!m_selected || m_sending || m_thanked)
        return;
    m_sending = true;
    m_failed = false;
    buildFooter();
    send(QPointer<PollView>(this), m_onAnswer, *m_selected);
}

QCoro::Task<void> PollView::send(QPointer<PollView> view,
                                 std::function<QCoro::Task<bool>(int)> onAnswer, int index)
{
    bool accepted = false;
    if (onAnswer) {
        auto task = onAnswer(index);
        accepted = co_await std::move(task);
    }
    // A view the gate has already taken away (hidden, deleted later) takes no answer.
    if (view && view->isVisible())
        view->answered(accepted);
}

void PollView::answered(bool accepted)
{
    m_sending = false;
    m_thanked = accepted;
    m_failed = !accepted;
    if (!accepted) {
        buildFooter();
        return;
    }
    build();
    refit();
    m_closeTimer = platform::time::after(std::chrono::milliseconds(3000), [this] { done(); });
}

void PollView::dismiss()
{
    if (m_thanked) {
        done();
        return;
    }
    if (m_sending || !m_onLater)
        return;
    auto action = m_onLater;
    action();
}

void PollView::done()
{
    m_closeTimer.cancel();
    if (!isVisible())
        return;
    if (m_onDone) {
        auto action = m_onDone;
        action();
    }
}

// --- PollGate ---

PollGate::PollGate(QGraphicsWidget* child, platform::state::Notifier<QString>& location,
                   PollSource& polls, ExamPromptSource& prompts, QGraphicsItem* parent)
    : OverlayGate(child, parent)
    , m_location(location)
    , m_polls(polls)
    , m_prompts(prompts)
{
    setObjectName(QStringLiteral("poll-gate"));
    m_pollWatch = m_polls.pending().listen([this](const auto&) { update(); });
    m_promptWatch = m_prompts.pending().listen([this](const auto&) { update(); });
    m_locationWatch = m_location.listen([this](const QString&) { update(); });
    update();
}

PollView* PollGate::view() const
{
    return qobject_cast<PollView*>(cover());
}

void PollGate::update()
{
    const auto& poll = m_polls.pending().value();
    if (!poll || m_prompts.pending().value() || !ExamPromptGate::shownOn(m_location.value())) {
        setCover(nullptr);
        return;
    }
    if (auto* shown = view(); shown && shown->poll().id == poll->id)
        return;
    PollSource* polls = &m_polls;
    setCover(new PollView(
        *poll, [polls] { polls->later(); }, [polls](int index) { return polls->answer(index); },
        [polls] { polls->dismiss(); }));
}

}  // namespace zirvel
