#include "app/features/activities/activity_detail_screen.h"

#include "app/core/decorations/decorations.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/json/json_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/core/services/presence.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/confirm_dialog.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/guest_save_sheet.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/winter/snowfall.h"
#include "app/data/repositories/exam_repository.h"
#include "app/features/activities/activity_completion.h"
#include "app/features/activities/content/builtin_activities.h"
#include "app/state/auth_controller.h"
#include "app/state/repository_providers.h"
#include "platform/http/http_error.h"
#include "platform/router/location.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/ui/input/keyboard.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/press_listener.h"
#include "platform/ui/motion/ticking_box.h"
#include "platform/ui/scene/messenger.h"

#include <QScopeGuard>
#include <boost/json/serialize.hpp>

namespace zirvel {

using namespace platform::ui;

// The content area: one view that fills it.
class ActivitySlot : public LayoutBox {
public:
    ActivitySlot() { setObjectName(QStringLiteral("activity-area")); }
    void set(QGraphicsWidget* view)
    {
        if (m_view == view)
            return;
        if (m_view) {
            release(m_view);
            m_view->setParentItem(nullptr);
            m_view->setVisible(false);
            m_view->deleteLater();
        }
        m_view = view;
        if (m_view)
            adopt(m_view);
        relayout();
    }
    QGraphicsWidget* view() const { return m_view; }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
    }
    void arrange(const QRectF& content) override
    {
        if (m_view)
            place(m_view, content);
    }

private:
    QGraphicsWidget* m_view = nullptr;
};

namespace {

QGraphicsWidget* centred(QGraphicsWidget* child)
{
    return new Align(Qt::AlignCenter, child);
}

QGraphicsWidget* greyMessage(const QString& text)
{
    auto* t = new FitText(text, AppText::body(15, {.color = AppColors::muted, .weight = 700}));
    t->setMaxLines(4);
    t->setMinFontSize(15);
    t->setTextAlign(Qt::AlignCenter);
    t->setObjectName(QStringLiteral("activity-message"));
    return centred(new Padding(24, t));
}

void snack(const QGraphicsItem* context, const QString& text, quint32 background, int ms,
           int pixelSize, QFont::Weight weight, const QString& key = {})
{
    if (auto* messenger = Messenger::of(context)) {
        SnackBarOptions options;
        options.text = text;
        options.background = QColor::fromRgba(background);
        options.textPixelSize = pixelSize;
        options.textWeight = weight;
        options.durationMs = ms;
        options.key = key;
        messenger->showSnackBar(options);
    }
}

struct TypeLook {
    QString emoji;
    quint32 color;
};
TypeLook lookOf(ActivityType type)
{
    switch (type) {
    case ActivityType::game:
        return {QString::fromUtf8("🎮"), 0xFFE95A8F};
    case ActivityType::practice:
        return {QString::fromUtf8("✏️"), 0xFF0D9D88};
    case ActivityType::quiz:
        return {QString::fromUtf8("❓"), 0xFF8E5CD4};
    case ActivityType::onol:
        break;
    }
    return {QString::fromUtf8("📖"), 0xFF4F9E53};
}

// A white card in the column under the back control (the exam badge, the quiz clock).
QGraphicsWidget* sideCard(QGraphicsWidget* content)
{
    auto* card = new DecoratedBox(content);
    card->setBoxStyle(sheetBoxStyle(2, 14, 3));
    card->setPadding(QMarginsF(4, 6, 4, 6));
    card->setAcceptedMouseButtons(Qt::NoButton);
    return card;
}

// The exam part's badge: "ШАЛГАЛТ" and the part's place among the exam's parts.
QGraphicsWidget* examBadge(const QString& partLabel)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Center);
    auto* word = new FitText(
        zirvel::tr(QStringLiteral("Шалгалт")).toUpper(),
        AppText::body(9, {.color = AppColors::purple, .letterSpacing = 0.5, .weight = 900}));
    word->setMinFontSize(8);
    column->add(word);
    if (!partLabel.isEmpty()) {
        auto* part =
            new FitText(partLabel, AppText::display(16, {.color = AppColors::ink, .weight = 900}));
        part->setMinFontSize(9);
        column->add(part);
    }
    auto* card = sideCard(column);
    card->setObjectName(QStringLiteral("exam-part-badge"));
    return card;
}

// The quiz clock: the time left of the quiz's duration, "m:ss", red once it is up. The time is a
// guide: nothing the learner chose is taken away when it runs out. It stands still from `stopped`
// on, once that is set (the quiz is answered and its review shows).
QGraphicsWidget* quizClock(QDateTime startedAt, int durationSeconds,
                           std::shared_ptr<const std::optional<QDateTime>> stopped)
{
    auto* box = new TickingBox([startedAt, durationSeconds, stopped] {
        const QDateTime until = stopped->value_or(platform::time::now());
        const qint64 left =
            std::max<qint64>(0, durationSeconds - startedAt.msecsTo(until) / 1000);
        auto* column = new Column;
        column->setCrossAlign(CrossAlign::Center);
        column->add(new EmojiIcon(QString::fromUtf8("⏱️"), 16));
        auto* shown = new FitText(
            QStringLiteral("%1:%2").arg(left / 60).arg(left % 60, 2, 10, QLatin1Char('0')),
            AppText::display(15, {.color = left > 0 ? AppColors::ink : AppColors::red,
                                  .weight = 900}));
        shown->setMinFontSize(9);
        shown->setObjectName(QStringLiteral("activity-timer-text"));
        column->add(shown);
        return sideCard(column);
    });
    box->setObjectName(QStringLiteral("activity-timer"));
    return box;
}

}  // namespace

// ---- placeholder body ----

ActivityPlaceholder::ActivityPlaceholder(const Activity& activity, ActivityGameInputs inputs,
                                         QGraphicsWidget* backButton,
                                         std::function<void()> onRetry, QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_type(activity.type)
    , m_back(backButton)
{
    setObjectName(QStringLiteral("activity-body"));
    const TypeLook look = lookOf(activity.type);
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Center);
    auto* badge = new DecoratedBox(new EmojiIcon(look.emoji, 44));
    BoxStyle disc;
    const QColor c = QColor::fromRgba(look.color);
    disc.fill = QColor::fromRgbF(1 - (1 - c.redF()) * 0.25, 1 - (1 - c.greenF()) * 0.25,
                                 1 - (1 - c.blueF()) * 0.25);
    disc.borderColor = QColor::fromRgba(AppColors::ink);
    disc.borderWidth = 2.5;
    disc.radius = 46;
    badge->setBoxStyle(disc);
    badge->setPadding(21);
    column->add(badge);
    column->addSpacing(16);
    auto* title =
        new FitText(activity.title, AppText::display(28, {.color = AppColors::ink, .weight = 900}));
    title->setMaxLines(3);
    title->setMinFontSize(18);
    title->setTextAlign(Qt::AlignCenter);
    column->add(title);
    column->addSpacing(10);
    const bool described = activity.description && !activity.description->isEmpty();
    // Nothing to play, so nothing to finish: the learner is told the content is on its way and
    // that no star comes for it yet, or that it could not be read.
    const bool unloaded = bool(onRetry);
    auto* text = new FitText(
        unloaded    ? zirvel::tr(QStringLiteral("Энэ даалгаврын агуулгыг ачаалж чадсангүй."))
        : described ? *activity.description
                    : QStringLiteral("Энэ даалгаврын агуулга удахгүй нэмэгдэнэ. Бэлэн болмогц "
                                     "хийж, од аваарай."),
        unloaded ? AppText::body(17, {.color = AppColors::red, .weight = 800, .height = 1.4})
                 : AppText::body(15, {.color = AppColors::inkSoft, .height = 1.4}));
    text->setMaxLines(30);
    text->setMinFontSize(15);
    text->setTextAlign(Qt::AlignCenter);
    if (unloaded)
        text->setObjectName(QStringLiteral("activity-unloaded"));
    column->add(text);
    column->addSpacing(20);
    if (unloaded) {
        auto* label = new FitText(zirvel::tr(QStringLiteral("Дахин оролдох")),
                                  AppText::body(17, {.color = AppColors::ink, .weight = 800}));
        label->setMinFontSize(13);
        auto* retry = new StickerButton(new Padding(QMarginsF(22, 12, 22, 12), label),
                                        std::move(onRetry));
        retry->setBackground(AppColors::yellow);
        retry->setObjectName(QStringLiteral("activity-retry"));
        column->add(retry);
        column->addSpacing(14);
    }
    m_action = new UnplayableAction(this, 64, [this] {
        // Only a reading activity counts as done without content in an exam.
        if (m_type == ActivityType::onol)
            finish();
        else
            pressUnplayableDone(this, QStringLiteral("an activity without content"));
    });
    column->add(m_action);
    auto* card = new PaperCard(new Padding(QMarginsF(28, 26, 28, 26), column));
    card->setTilt(-0.4);
    auto* bounded = new BoundedPanel(700, card);
    auto* scroll = new ScrollView(Qt::Vertical);
    scroll->setContent(new Padding(QMarginsF(84, 40, 24, 40),
                                   new Align(Qt::AlignHCenter | Qt::AlignTop, bounded)));
    m_scroll = scroll;
    adopt(m_scroll);
    if (m_back) {
        m_back->setParentItem(this);
        m_back->setZValue(5);
    }
}

void ActivityPlaceholder::inputsChanged()
{
    m_action->doneSticker()->setDone(inputs().alreadyDone);
    m_action->doneSticker()->setBusy(inputs().completing);
}

QSizeF ActivityPlaceholder::measureContent(QSizeF constraint) const
{
    return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
}

void ActivityPlaceholder::arrange(const QRectF& content)
{
    place(m_scroll, content);
    if (m_back)
        place(m_back, QRectF(content.left() + 16, content.top() + 16, 54, 54));
}

// ---- the page ----

ActivityDetailScreen::ActivityDetailScreen(platform::state::ProviderContainer& container,
                                           platform::router::Router* router, QString activityId,
                                           std::optional<QString> examId,
                                           std::optional<QString> itemId, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_container(&container)
    , m_router(router)
    , m_activityId(std::move(activityId))
    , m_examId(std::move(examId))
    , m_itemId(std::move(itemId))
    , m_startedAt(platform::time::now())
{
    setObjectName(QStringLiteral("activity-screen"));
    setFlag(ItemClipsChildrenToShape);
    // A pink blob out of the top-left corner and a purple one out of the bottom-right corner.
    m_backdrop =
        new CornerBlobsBackdrop(CornerBlobsBackdrop::BlobLook{AppColors::pink, 0.31, 280},
                                CornerBlobsBackdrop::BlobLook{AppColors::purple, 0.73, 300});
    m_backdrop->setParentItem(this);
    m_backdrop->setZValue(-10);
    Snowfall::markBackdrop(m_backdrop);
    m_slot = new ActivitySlot;
    // The keyboard goes to the game (a keypad's keys, Enter for DONE) from the moment the page
    // shows and after every press inside it.
    m_keys = new KeyFocusArea;
    m_keys->setContent(m_slot);
    m_keys->setAutofocus(true);
    m_keys->setOnKey([this](const KeyPress& press) {
        if (!m_game || !m_game->keyPressed(press))
            return false;
        m_played = true;
        return true;
    });
    m_keys->setOnDown([this](QPointF scenePos) {
        // A press on the page's own ← is a way out, not a move in the game.
        if (m_backButton && m_backButton->isVisible()
            && m_backButton->sceneBoundingRect().contains(scenePos))
            return;
        m_played = true;
        if (m_skipNextTouch)
            m_skipNextTouch = false;
        else
            m_touched = true;
    });
    if (inExam()) {
        m_area = new ExamAttempt(
            m_keys,
            [this, guard = m_alive.guard()](int correct, int total) -> QCoro::Task<void> {
                if (guard)
                    launch([this, guard, correct, total]() -> QCoro::Task<void> {
                        if (guard)
                            co_await submitExam(correct, total);
                    });
                co_return;
            },
            [this] { m_skipNextTouch = true; });
    } else {
        m_area = m_keys;
    }
    adopt(m_area);
    if (m_router)
        m_router->addBackHandler(
            [self = QPointer<ActivityDetailScreen>(this)] {
                return self && self->backRequested();
            },
            this);

    service(analyticsProvider).activityStart(m_activityId);
    Presence::set(m_activityId, QStringLiteral("activity"));
    m_consumer = std::make_unique<platform::state::Consumer>(
        container, [this](platform::state::Consumer& c) { build(c); });
    m_consumer->listen(
        activityByIdProvider(m_activityId),
        [id = m_activityId](const auto&, const auto& next) {
            if (const auto* value = next.valueOrNull();
                value && *value && !(*value)->title.isEmpty())
                Presence::set(id, QStringLiteral("activity"), (*value)->title);
        },
        true);
    m_consumer->rebuild();
}

ActivityDetailScreen::~ActivityDetailScreen()
{
    m_consumer.reset();
    // Friends no longer read that the learner is in this activity.
    Presence::leave(m_activityId, QStringLiteral("activity"));
}

bool ActivityDetailScreen::onTop() const
{
    return m_router && m_router->holdsOnTop(this);
}

void ActivityDetailScreen::close()
{
    // A finish that lands after the learner left (the back control during a success pause) must
    // not close the page that is now on top.
    if (onTop())
        m_router->popOrGo(QStringLiteral("/"));
}

bool ActivityDetailScreen::backRequested()
{
    if (m_asking)
        return true;
    // Nothing to lose: the router pops the page as for any other.
    if (!m_game || !m_played || m_completing || !m_game->holdsAnswers())
        return false;
    launch([this, guard = m_alive.guard()]() -> QCoro::Task<void> {
        if (guard)
            co_await confirmLeaving();
    });
    return true;
}

QCoro::Task<void> ActivityDetailScreen::confirmLeaving()
{
    m_asking = true;
    auto guard = m_alive.guard();
    const bool leave = co_await askToConfirm(
        this, {QStringLiteral("activity-leave-confirm"),
               zirvel::tr(QStringLiteral("Даалгавраас гарах уу?")),
               QStringLiteral("Таны тавьсан хариултууд хадгалагдахгүй."),
               QStringLiteral("Гарах"), QStringLiteral("Үргэлжлүүлэх")});
    if (!guard)
        co_return;
    m_asking = false;
    if (leave)
        close();
}

QGraphicsWidget* ActivityDetailScreen::makeBackButton()
{
    // The same way out as Escape: it asks first when answers on the board would be lost.
    auto* back = makeStickerIconButton(
        QString::fromUtf8("←"),
        [this] {
            if (!backRequested())
                close();
        },
        AppColors::white, AppColors::ink, 54);
    back->setObjectName(QStringLiteral("activity-back"));
    m_backButton = back;
    return back;
}

std::function<void()> ActivityDetailScreen::doneCallback()
{
    // The page may be gone when a game hands over its pending finish; the finish is then
    // recorded without the page.
    return [self = QPointer<ActivityDetailScreen>(this), guard = m_alive.guard(),
            handle = m_container->handle(), activity = m_activity, done = m_alreadyDone,
            exam = inExam(), ahead = m_finishAhead] {
        if (guard && self && self->m_activity) {
            self->onDone(*self->m_activity, self->m_alreadyDone);
            return;
        }
        if (exam || done || !activity)
            return;
        launch([handle, activity, ahead]() -> QCoro::Task<void> {
            const auto released = qScopeGuard([&ahead] { ahead.release(); });
            co_await completeActivityStep(handle, *activity);
        });
    };
}

ActivityGameInputs ActivityDetailScreen::gameInputs()
{
    return ActivityGameInputs{
        m_alreadyDone, m_completing, doneCallback(),
        [self = QPointer<ActivityDetailScreen>(this)] {
            if (self)
                self->close();
        },
        // What the finish will record is on the disk from the press on; an exam part or an
        // activity done before records nothing.
        [self = QPointer<ActivityDetailScreen>(this), guard = m_alive.guard()] {
            if (guard && self && self->m_activity && !self->inExam() && !self->m_alreadyDone
                && !self->m_completing)
                self->m_finishAhead.hold(self->m_container->handle(), *self->m_activity);
        }};
}

void ActivityDetailScreen::showState(QGraphicsWidget* view)
{
    m_game = nullptr;
    m_gameKey.clear();
    m_slot->set(view);
}

void ActivityDetailScreen::showGame(const QString& key, const std::function<ActivityGame*()>& make)
{
    if (m_game && key == m_gameKey) {
        m_game->setInputs(gameInputs());
        return;
    }
    m_gameKey = key;
    m_game = make();
    m_slot->set(m_game);
    if (m_game)
        connect(m_game, &ActivityGame::answeringEndedChanged, this, [this] {
            if (!*m_clockStopped)
                *m_clockStopped = platform::time::now();
        });
}

void ActivityDetailScreen::build(platform::state::Consumer& consumer)
{
    const auto record = consumer.watch(activityByIdProvider(m_activityId));
    if (record.isLoading() && !record.hasValue()) {
        showState(centred(new Spinner(QColor::fromRgba(AppColors::orange), 28)));
        return;
    }
    if (record.hasError() && !record.hasValue()) {
        showState(greyMessage(zirvel::tr(record.error()->message)));
        return;
    }
    const std::optional<Activity>& activity = *record.valueOrNull();
    if (!activity) {
        showState(greyMessage(zirvel::tr(QStringLiteral("Activity not found"))));
        return;
    }
    m_activity = activity;
    m_alreadyDone = false;
    const bool timed = !inExam() && activity->type == ActivityType::quiz
                       && activity->durationSeconds && *activity->durationSeconds > 0;
    if (timed && !m_clock) {
        m_clock = quizClock(m_startedAt, *activity->durationSeconds, m_clockStopped);
        m_clock->setParentItem(this);
        m_clock->setZValue(20);
        relayout();
    }
    if (!inExam()) {
        const auto progress = consumer.watch(userProgressProvider);
        if (const UserProgress* p = progress.valueOrNull(); p && !progress.hasError())
            m_alreadyDone = p->isActivityDone(m_activityId);
    }
    const auto content = consumer.watch(activityContentProvider(m_activityId));
    if (auto builtIn = builtInContentFor(m_activityId)) {
        // A built-in game wins over any content entry of the same id.
        showGame(QStringLiteral("builtin"), [this, factory = *builtIn] {
            return factory(gameInputs(), [this] { return makeBackButton(); });
        });
    } else if (content.isLoading() && !content.hasValue() && !content.hasError()) {
        if (!m_game)
            showState(centred(new Spinner(QColor::fromRgba(AppColors::orange), 28)));
    } else if (content.hasError() && !content.hasValue()) {
        // Content that could not be read says so and can be asked for again.
        showGame(QStringLiteral("unloaded"), [this] {
            return new ActivityPlaceholder(
                *m_activity, gameInputs(), makeBackButton(),
                [container = m_container, id = m_activityId] {
                    container->invalidate(activityContentProvider(id));
                });
        });
    } else if (!content.valueOrNull() || !*content.valueOrNull()) {
        showGame(QStringLiteral("body"), [this] {
            return new ActivityPlaceholder(*m_activity, gameInputs(), makeBackButton());
        });
    } else {
        const ActivityContent entry = **content.valueOrNull();
        const QString key = QStringLiteral("content:") + entry.kind + QLatin1Char(':')
                            + QString::fromStdString(boost::json::serialize(entry.data));
        showGame(key, [this, entry] {
            return buildActivityContent({m_activityId, gameInputs(), entry,
                                         [this] { return makeBackButton(); }, m_container,
                                         m_router});
        });
    }

    if (inExam()) {
        QString kind;
        if (const auto* c = content.valueOrNull(); c && *c)
            kind = (*c)->kind;
        const auto exam = consumer.watch(examByIdProvider(*m_examId));
        QString part;
        if (const TeacherExam* e = exam.valueOrNull(); e && !e->items.empty()) {
            for (int i = 0; i < int(e->items.size()); ++i)
                if (e->items[i].id == *m_itemId)
                    part = QString::number(i + 1) + QLatin1Char('/')
                           + QString::number(e->items.size());
        }
        m_badgeKind = kind;
        const bool hidden = kind == QLatin1String("simulator");
        if (m_badge) {
            m_badge->setParentItem(nullptr);
            m_badge->setVisible(false);
            m_badge->deleteLater();
            m_badge = nullptr;
        }
        if (!hidden) {
            m_badge = examBadge(part);
            m_badge->setParentItem(this);
            m_badge->setZValue(20);
            relayout();
        }
    }
}

bool ActivityDetailScreen::examViewOnly() const
{
    if (m_activity && m_activity->type == ActivityType::onol)
        return true;
    const auto content = m_container->read(activityContentProvider(m_activityId));
    if (const auto* c = content.valueOrNull(); c && *c) {
        const QString& kind = (*c)->kind;
        return kind == QLatin1String("lesson") || kind == QLatin1String("flashcard")
               || kind == QLatin1String("concept_intro");
    }
    return false;
}

void ActivityDetailScreen::setCompleting(bool completing)
{
    if (m_completing == completing)
        return;
    m_completing = completing;
    if (m_game)
        m_game->setInputs(gameInputs());
}

void ActivityDetailScreen::onDone(const Activity& activity, bool alreadyDone)
{
    if (inExam()) {
        launch([this, guard = m_alive.guard()]() -> QCoro::Task<void> {
            if (guard)
                co_await submitExam(1, 1);
        });
        return;
    }
    if (alreadyDone) {
        close();
        return;
    }
    launch([this, guard = m_alive.guard(), activity]() -> QCoro::Task<void> {
        if (guard)
            co_await markDone(activity);
    });
}

QCoro::Task<void> ActivityDetailScreen::markDone(Activity activity)
{
    if (m_completing)
        co_return;
    setCompleting(true);
    auto guard = m_alive.guard();
    const QPointer<ActivityDetailScreen> self(this);
    try {
        CompletionResult result;
        {
            const auto released = qScopeGuard([ahead = m_finishAhead] { ahead.release(); });
            result = co_await completeActivityStep(m_container->handle(), activity);
        }
        if (!guard)
            co_return;
        if (result.unsaved)
            // The star must not look kept when the device could not keep it.
            snack(this, unsavedCompletionText(), AppColors::red, 8000, 14, QFont::Black,
                  QStringLiteral("activity-unsaved-snack"));
        else
            snack(this, completionSnackText(result.rewards.count()), AppColors::ink, 2000, 14,
                  QFont::Black, QStringLiteral("activity-done-snack"));
        if (result.guest && co_await guestSavePromptDue()) {
            if (!guard)
                co_return;
            // The sheet rises where the notice lies: the notice gives way to it, so neither the
            // star nor the red "not saved" covers the card's text.
            if (auto* messenger = Messenger::of(this))
                if (const SnackBar* bar = messenger->current();
                    bar && (bar->objectName() == QLatin1String("activity-done-snack")
                            || bar->objectName() == QLatin1String("activity-unsaved-snack")))
                    messenger->hideCurrent();
            const auto answer = co_await showGuestSaveSheet(this);
            if (!guard)
                co_return;
            if (answer.value_or(false)) {
                setCompleting(false);
                if (onTop())
                    m_router->go(QStringLiteral("/register"));
                co_return;
            }
            // Put off: the learner still learns that this finish was not kept.
            if (result.unsaved)
                snack(this, unsavedCompletionText(), AppColors::red, 8000, 14, QFont::Black,
                      QStringLiteral("activity-unsaved-snack"));
        }
        if (!guard)
            co_return;
        setCompleting(false);
        close();
    } catch (const platform::ui::OwnerGone&) {
        co_return;
    } catch (const std::exception&) {
        if (!guard)
            co_return;
        // In the learner's words: a refusal the app knows, the server's own text, or that it
        // could not be saved; never the request's technical description.
        const QString fallback = zirvel::tr(QStringLiteral("Хадгалж чадсангүй. Дахин оролдоно уу."));
        QString text = fallback;
        try {
            throw;
        } catch (const platform::http::HttpError& e) {
            text = authErrorMessage(e, fallback);
        } catch (...) {
        }
        snack(this, text, AppColors::red, 4000, 13, QFont::Normal,
              QStringLiteral("activity-error-snack"));
        setCompleting(false);
    }
}

QCoro::Task<void> ActivityDetailScreen::submitExam(int correct, int total)
{
    if (m_completing || m_submitted)
        co_return;
    if (!m_touched && !examViewOnly()) {
        if (auto* messenger = Messenger::of(this))
            messenger->hideCurrent();
        snack(this, zirvel::tr(QStringLiteral("Эхлээд даалгавраа хийгээрэй")), AppColors::ink, 2000,
              14, QFont::Black, QStringLiteral("exam-untouched-hint"));
        co_return;
    }
    setCompleting(true);
    auto guard = m_alive.guard();
    const QString examId = *m_examId;
    const QString itemId = *m_itemId;
    const qint64 seconds = std::clamp<qint64>(m_startedAt.secsTo(platform::time::now()), 0, 86400);
    auto handle = m_container->handle();
    const auto repo = m_container->read(examRepoProvider);
    enum class Outcome { sent, closed, failed };
    Outcome outcome = Outcome::sent;
    QString message;
    bool longMessage = false;
    try {
        co_await repo->submitActivity(examId, itemId, correct, total, int(seconds));
        if (guard)
            m_submitted = true;
        std::optional<TeacherExam> exam;
        if (auto* c = handle.get()) {
            const auto loaded = c->read(examByIdProvider(examId));
            if (const TeacherExam* e = loaded.valueOrNull())
                exam = *e;
        }
        if (const auto notice = examSubmittedNotice(exam, itemId)) {
            message = notice->text;
            longMessage = notice->more;
        }
    } catch (const ExamAlreadyAnsweredException& e) {
        // The part is in: the page closes as after a send.
        message = zirvel::tr(e.error());
    } catch (const ExamClosedException& e) {
        // Nothing was recorded: the page closes, but the part must not show as sent.
        message = zirvel::tr(e.error());
        outcome = Outcome::closed;
    } catch (const std::exception& e) {
        message = trArgs(QStringLiteral("Алдаа гарлаа: {0}"), {QString::fromStdString(e.what())});
        outcome = Outcome::failed;
    }
    if (auto* c = handle.get()) {
        c->invalidate(examByIdProvider(examId));
        c->invalidate(myExamsProvider);
    }
    if (!guard)
        co_return;
    setCompleting(false);
    if (!message.isEmpty())
        snack(this, message, outcome == Outcome::failed ? AppColors::red : AppColors::ink,
              longMessage ? 4000 : 2000, 14, QFont::Black, QStringLiteral("exam-sent-snack"));
    if (outcome == Outcome::failed || !onTop())
        co_return;
    const QString fallback = QStringLiteral("/exam/") + platform::router::encodeSegment(examId);
    if (outcome == Outcome::sent)
        m_router->popOrGo(fallback, QVariant(true));
    else
        m_router->popOrGo(fallback);
    co_return;
}

QSizeF ActivityDetailScreen::measureContent(QSizeF constraint) const
{
    return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
}

void ActivityDetailScreen::arrange(const QRectF& content)
{
    m_backdrop->setGeometry(content);
    place(m_area, content);
    if (m_clock) {
        const QSizeF s = measure(m_clock, QSizeF(52, -1));
        place(m_clock, QRectF(content.left() + 17, content.top() + 78, 54, s.height()));
    }
    if (m_badge) {
        // A label game needs the whole width of a narrow page.
        m_badge->setVisible(!(content.width() < 760 && m_badgeKind == QLatin1String("label")));
        // Wide enough for the word in every language at a readable size.
        const QSizeF s = measure(m_badge, QSizeF(58, -1));
        place(m_badge, QRectF(content.left() + 15, content.top() + 78, 58, s.height()));
    }
}

QGraphicsWidget* makeActivityDetailScreen(platform::state::ProviderContainer& container,
                                          platform::router::Router* router,
                                          const QString& activityId,
                                          const std::optional<QString>& examId,
                                          const std::optional<QString>& itemId)
{
    return new ActivityDetailScreen(container, router, activityId, examId, itemId);
}

}  // namespace zirvel
