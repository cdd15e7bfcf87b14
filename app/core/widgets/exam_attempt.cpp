#include "app/core/widgets/exam_attempt.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/item_context.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/scene/context.h"

#include <algorithm>

namespace zirvel {

using namespace platform::ui;

ExamAttempt::ExamAttempt(QGraphicsWidget* child, Submit onSubmit,
                         std::function<void()> onDonePointerDown, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_child(child)
    , m_onSubmit(std::move(onSubmit))
    , m_onDonePointerDown(std::move(onDonePointerDown))
{
    setObjectName(QStringLiteral("exam-attempt"));
    if (m_child)
        adopt(m_child);
}

ExamAttempt* ExamAttempt::maybeOf(const QGraphicsItem* item)
{
    return item ? findInContext<ExamAttempt>(item) : nullptr;
}

bool ExamAttempt::isActive(const QGraphicsItem* item)
{
    return maybeOf(item) != nullptr;
}

bool ExamAttempt::report(const QGraphicsItem* item, int correct, int total)
{
    auto* attempt = maybeOf(item);
    if (!attempt)
        return false;
    const int shownTotal = total > 0 ? total : 1;
    const int shownCorrect = std::clamp(correct, 0, shownTotal);
    if (attempt->m_onSubmit) {
        // Not awaited: the screen finishes the submission on its own.
        auto submit = attempt->m_onSubmit;
        (void)submit(shownCorrect, shownTotal);
    }
    return true;
}

QSizeF ExamAttempt::measureContent(QSizeF constraint) const
{
    return m_child ? measure(m_child, constraint) : QSizeF(0, 0);
}

void ExamAttempt::arrange(const QRectF& content)
{
    if (m_child)
        place(m_child, content);
}

double activityPanelLeft(double windowWidth)
{
    return windowWidth >= 1000 ? 20 : 84;
}

double activityPanelLeft(const QGraphicsItem* item)
{
    return activityPanelLeft(windowSizeOf(item).width());
}

QString deltaLabel(int delta)
{
    if (delta > 0)
        return QStringLiteral("+%1%").arg(delta);
    if (delta < 0)
        return QChar(0x2212) + QString::number(-qint64(delta)) + u'%';
    return QStringLiteral("0%");
}

// --- ActivityDoneSticker ---

ActivityDoneSticker::ActivityDoneSticker(bool done, bool busy, std::function<void()> onPressed,
                                         double size, QGraphicsItem* parent)
    : PressListener(parent)
    , m_done(done)
    , m_busy(busy)
    , m_onPressed(std::move(onPressed))
    , m_size(size)
{
    setObjectName(QStringLiteral("activity-done"));
    m_slot = new Stack;
    setContent(m_slot);
    // Heard before the listener the screen puts around the whole game, which then skips it.
    setOnDown([this](QPointF) {
        auto* attempt = ExamAttempt::maybeOf(this);
        if (attempt && attempt->onDonePointerDown()) {
            auto report = attempt->onDonePointerDown();
            report();
        }
    });
    rebuild();
}

void ActivityDoneSticker::setDone(bool done)
{
    if (std::exchange(m_done, done) != done)
        rebuild();
}

void ActivityDoneSticker::setBusy(bool busy)
{
    if (std::exchange(m_busy, busy) != busy)
        rebuild();
}

void ActivityDoneSticker::setOnPressed(std::function<void()> onPressed)
{
    m_onPressed = std::move(onPressed);
    rebuild();
}

void ActivityDoneSticker::rebuild()
{
    QGraphicsWidget* button = nullptr;
    if (m_done || !m_busy) {
        button =
            kitIconButton(KitIcon::check, m_onPressed, m_done ? AppColors::green : AppColors::ink,
                          AppColors::white, m_size);
        button->setObjectName(m_done ? QStringLiteral("activity-done-check")
                                     : QStringLiteral("activity-done-button"));
    } else {
        auto* ring = new Spinner(AppColors::color(AppColors::white), 22);
        ring->setStrokeWidth(2.5);
        ring->setObjectName(QStringLiteral("activity-done-ring"));
        auto* sticker = new StickerButton(new SizedBox(QSizeF(22, 22), ring));
        sticker->setBackground(AppColors::ink);
        sticker->setForeground(AppColors::white);
        sticker->setPadding(12);
        sticker->setRadius(999);
        sticker->setBorderWidth(3);
        sticker->setDepth(6);
        sticker->setObjectName(QStringLiteral("activity-done-busy"));
        button = new SizedBox(QSizeF(m_size, m_size), sticker);
    }
    // The old control may be running the action that changed the state: it goes later.
    if (m_current) {
        m_slot->remove(m_current);
        m_current->hide();
        m_current->setParentItem(nullptr);
        m_current->deleteLater();
    }
    m_current = button;
    m_slot->add(button);
    updateGeometry();
}

QSizeF ActivityDoneSticker::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which == Qt::MaximumSize)
        return PressListener::sizeHint(which, constraint);
    return {m_size, m_size};
}

// --- DoneChip ---

DoneChip::DoneChip(QGraphicsItem* parent)
    : DecoratedBox(
        kitText(
            QString::fromUtf8("ДУУССАН"),
            AppText::body(10, {.color = AppColors::white, .letterSpacing = 1.2, .weight = 900})),
        parent)
{
    setObjectName(QStringLiteral("done-chip"));
    BoxStyle style;
    style.fill = AppColors::color(AppColors::green);
    style.borderColor = AppColors::color(AppColors::ink);
    style.borderWidth = 1.5;
    style.radius = 999;
    setBoxStyle(style);
    setPadding(QMarginsF(6, 1, 6, 1));
}

// --- TopicTestDeltaChip ---

quint32 TopicTestDeltaChip::toneOf(int delta)
{
    return delta > 0 ? AppColors::green : delta < 0 ? AppColors::red : AppColors::muted;
}

namespace {
// The colour at `alpha` laid over white, as one opaque colour.
QColor tintOverWhite(quint32 argb, double alpha)
{
    const QColor c = AppColors::color(argb);
    auto mix = [alpha](int channel) {
        return int(std::lround(channel * alpha + 255 * (1 - alpha)));
    };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}
}  // namespace

TopicTestDeltaChip::TopicTestDeltaChip(int delta, double fontSize, QGraphicsItem* parent)
    : DecoratedBox(nullptr, parent)
{
    setObjectName(QStringLiteral("topic-test-delta"));
    const quint32 tone = toneOf(delta);
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    const KitIcon icon = delta > 0   ? KitIcon::trendingUp
                         : delta < 0 ? KitIcon::trendingDown
                                     : KitIcon::trendingFlat;
    row->add(kitIcon(icon, fontSize + 3, tone));
    row->addSpacing(4);
    row->add(kitText(deltaLabel(delta), AppText::body(fontSize, {.color = tone, .weight = 900})));
    setChild(row);
    BoxStyle style;
    style.fill = tintOverWhite(tone, 0.16);
    style.borderColor = AppColors::color(AppColors::ink);
    style.borderWidth = 2;
    style.radius = 999;
    setBoxStyle(style);
    setPadding(QMarginsF(0.62 * fontSize, 2, 0.62 * fontSize, 2));
}

}  // namespace zirvel
