#include "app/features/activities/activity_list_screen.h"

#include "app/core/decorations/decorations.h"
#include "app/core/format/formatting.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/subjects/subject.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/activities/topic_test_card.h"
#include "app/features/auth/account_gate.h"
#include "app/features/eesh/eesh_topic_card.h"
#include "app/state/auth_controller.h"
#include "app/state/catalogue/recent_topic.h"
#include "app/features/activities/content/intro_video.h"
#include "app/state/repository_providers.h"
#include "app/state/topic_providers.h"
#include "platform/router/location.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/time/clock.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/motion/item_motion.h"

#include <QPainter>
#include <utility>

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr quint32 kFallbackAccent = 0xFF8E5CD4;
constexpr quint32 kDoneFill = 0xFFDCF3E6;

struct TypeStyle {
    quint32 color;
    const char* emoji;
    QString label;
};

TypeStyle typeStyle(ActivityType type)
{
    switch (type) {
    case ActivityType::game:
        return {0xFFE95A8F, "🎮", zirvel::tr(QStringLiteral("ТОГЛООМ"))};
    case ActivityType::practice:
        return {0xFFEAB308, "✏️", zirvel::tr(QStringLiteral("ДАДЛАГА"))};
    case ActivityType::quiz:
        return {0xFF8E5CD4, "❓", zirvel::tr(QStringLiteral("ШАЛГАЛТ"))};
    case ActivityType::onol:
        break;
    }
    return {0xFF4F9E53, "📖", zirvel::tr(QStringLiteral("ОНОЛ"))};
}

QColor tintOverWhite(quint32 argb, double amount)
{
    const QColor c = QColor::fromRgba(argb);
    const auto mix = [amount](int v) { return int(std::lround(255 + (v - 255) * amount)); };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

FitText* label(const QString& text, const TextStyle& style, int lines = 1, double minSize = 8)
{
    auto* t = new FitText(text, style);
    t->setMaxLines(lines);
    t->setMinFontSize(minSize);
    return t;
}

// A bar 10 high filled to a fraction.
class ProgressStrip : public QGraphicsWidget {
public:
    ProgressStrip(double fraction, quint32 color)
        : m_fraction(std::clamp(fraction, 0.0, 1.0))
        , m_color(color)
    {
        setObjectName(QStringLiteral("topic-progress-bar"));
        setMinimumHeight(10);
        setMaximumHeight(10);
        setPreferredHeight(10);
    }
    double fraction() const { return m_fraction; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        p->setPen(QPen(QColor::fromRgba(AppColors::ink), 1.5));
        p->setBrush(QColor::fromRgba(AppColors::cream));
        p->drawRoundedRect(r.adjusted(0.75, 0.75, -0.75, -0.75), 5, 5);
        if (m_fraction > 0) {
            p->setBrush(QColor::fromRgba(m_color));
            p->drawRoundedRect(QRectF(r.left() + 0.75, r.top() + 0.75,
                                      (r.width() - 1.5) * m_fraction, r.height() - 1.5),
                               5, 5);
        }
    }

private:
    double m_fraction;
    quint32 m_color;
};

QGraphicsWidget* progressCard(int done, int total, quint32 accent)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->add(label(
        zirvel::tr(QStringLiteral("ДУУСГАСАН")),
        AppText::body(10.5, {.color = AppColors::muted, .letterSpacing = 1.2, .weight = 900})));
    column->addSpacing(4);
    auto* count = label(QString::number(done) + QStringLiteral(" / ") + QString::number(total),
                        AppText::display(26, {.color = AppColors::ink, .weight = 900}));
    count->setObjectName(QStringLiteral("topic-progress-count"));
    column->add(count);
    column->addSpacing(8);
    column->add(new ProgressStrip(total > 0 ? double(done) / total : 0.0, accent));
    auto* card = new PaperCard(column);
    card->setPadding(QMarginsF(14, 12, 14, 14));
    card->setRadius(16);
    card->setAcceptedMouseButtons(Qt::NoButton);

    const bool complete = total > 0 && done == total;
    auto* tape = new PaperTape(96, 24, complete ? AppColors::green : accent, 6,
                               complete ? zirvel::tr(QStringLiteral("ДУУСГАСАН!"))
                                        : zirvel::tr(QStringLiteral("ЭХЛЭХ!")));
    tape->setObjectName(complete ? QStringLiteral("topic-tape-done")
                                 : QStringLiteral("topic-tape-start"));
    auto* holder = new Stack;
    holder->add(new Padding(QMarginsF(0, 10, 0, 0), card));
    holder->add(tape, Qt::AlignTop | Qt::AlignRight);
    holder->setObjectName(QStringLiteral("topic-progress"));
    return holder;
}

QGraphicsWidget* activityTile(const Activity& activity, quint32 accent, int index, bool done,
                              bool enter, std::function<void()> onOpen)
{
    const TypeStyle style = typeStyle(activity.type);
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);

    auto* iconBox = new DecoratedBox(
        new Align(Qt::AlignCenter, new EmojiIcon(QString::fromUtf8(style.emoji), 30)));
    BoxStyle iconStyle;
    iconStyle.fill = tintOverWhite(style.color, 0.22);
    iconStyle.borderColor = QColor::fromRgba(AppColors::ink);
    iconStyle.borderWidth = 2;
    iconStyle.radius = 14;
    iconBox->setBoxStyle(iconStyle);
    row->add(new SizedBox(QSizeF(58, 58), iconBox));
    row->addSpacing(12);

    auto* middle = new Column;
    middle->setCrossAlign(CrossAlign::Stretch);
    auto* top = new Row;
    top->setCrossAlign(CrossAlign::Center);
    top->add(
        label(style.label,
              AppText::body(10.5, {.color = style.color, .letterSpacing = 1.2, .weight = 900})));
    if (done) {
        top->addSpacing(6);
        top->add(new DoneChip);
    }
    top->addFlex(new SizedBox(QSizeF(0, 0)));
    middle->add(top);
    middle->addSpacing(2);
    auto* title = label(zirvel::tr(activity.title),
                        AppText::display(17, {.color = AppColors::ink, .weight = 900}), 2, 13);
    title->setObjectName(QStringLiteral("activity-tile-title"));
    middle->add(title);
    if (activity.description && !activity.description->isEmpty()) {
        middle->addSpacing(2);
        middle->add(label(zirvel::tr(*activity.description),
                          AppText::body(12, {.color = AppColors::muted, .height = 1.25}), 3, 10.5));
    }
    row->addFlex(middle);
    row->addSpacing(10);

    auto* button = new DecoratedBox(new Align(
        Qt::AlignCenter, label(done ? QString::fromUtf8("✓") : QString::fromUtf8("▶"),
                               AppText::display(17, {.color = AppColors::white, .weight = 900}))));
    BoxStyle buttonStyle;
    buttonStyle.fill = QColor::fromRgba(done ? AppColors::green : accent);
    buttonStyle.borderColor = QColor::fromRgba(AppColors::ink);
    buttonStyle.borderWidth = 2;
    buttonStyle.radius = 21;
    button->setBoxStyle(buttonStyle);
    button->setAcceptedMouseButtons(Qt::NoButton);
    row->add(new SizedBox(QSizeF(42, 42), button));

    auto* card = new PaperCard(row, std::move(onOpen));
    card->setPadding(QMarginsF(12, 12, 14, 12));
    card->setColor(done ? kDoneFill : AppColors::white);
    card->setRadius(18);
    card->setTilt(index % 2 == 0 ? 0.2 : -0.2);
    card->setObjectName(QStringLiteral("activity-tile:") + activity.id);

    // Each tile comes in from the right a little later than the one above, once per visit: the
    // journal built again (a finished activity, new progress) shows its tiles where they are.
    if (!enter)
        return card;
    setFade(card, 0);
    setMotionOffset(card, QPointF(18, 0));
    const std::chrono::milliseconds duration(300 + 50 * index);
    MotionAnimator::of(card)->fadeTo(1, duration);
    MotionAnimator::of(card)->offsetTo(QPointF(0, 0), duration);
    return card;
}

QGraphicsWidget* centredText(const QString& text, const QString& key)
{
    auto* t = label(text, AppText::body(15, {.color = AppColors::muted, .weight = 700}), 4, 12);
    t->setTextAlign(Qt::AlignCenter);
    t->setObjectName(key);
    return new Padding(QMarginsF(16, 60, 16, 60), t);
}

// The backdrop's two blobs in the topic's accent.
CornerBlobsBackdrop::BlobLook topBlob(quint32 accent)
{
    return {accent, 0.21, 260, 0.16};
}

CornerBlobsBackdrop::BlobLook bottomBlob(quint32 accent)
{
    return {accent, 0.64, 240, 0.16};
}

}  // namespace

ActivityListScreen::ActivityListScreen(platform::state::ProviderContainer& container,
                                       platform::router::Router* router, QString topicSlug,
                                       QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_container(&container)
    , m_router(router)
    , m_slug(std::move(topicSlug))
{
    setObjectName(QStringLiteral("topic-screen"));
    m_backdrop =
        new CornerBlobsBackdrop(topBlob(kFallbackAccent), bottomBlob(kFallbackAccent), 0.35);
    m_backdrop->setParentItem(this);
    m_side = new ScrollView;
    m_side->setScrollBarPolicy(ScrollBarPolicy::AlwaysOn);
    m_side->setObjectName(QStringLiteral("topic-sidebar"));
    m_journal = new ScrollView;
    m_journal->setScrollBarPolicy(ScrollBarPolicy::AlwaysOn);
    m_journal->setObjectName(QStringLiteral("topic-journal"));
    adopt(m_side);
    adopt(m_journal);

    TopicTestPrompts::Hooks hooks;
    hooks.onTop = [this] { return onTop(); };
    hooks.hasRoute = [this] { return hasRoute(); };
    hooks.skips = [this] { return m_container->read(topicTestSkipsProvider); };
    hooks.hasPost = [this](const QString& topicId) {
        const auto progress = m_container->read(userProgressProvider);
        const UserProgress* p = progress.valueOrNull();
        const TopicTestResult* r = p ? p->topicTestFor(topicId) : nullptr;
        return r && r->post.has_value();
    };
    hooks.push = [this](const QString& location) { open(location); };
    m_prompts = std::make_unique<TopicTestPrompts>(m_slug, std::move(hooks));

    m_consumer = std::make_unique<platform::state::Consumer>(
        container, [this](platform::state::Consumer& c) { build(c); });
    m_consumer->rebuild();

    // The recent topic is saved once the page has been shown.
    platform::time::afterNextFrame([alive = std::weak_ptr<bool>(m_alive), this] {
        if (alive.expired())
            return;
        const QString subject = subjectOfId(m_slug).id;
        auto controller = m_container->notifier(recentTopicProvider(subject));
        launch([controller, slug = m_slug]() -> QCoro::Task<void> {
            co_await controller->save(slug);
        });
    });
}

ActivityListScreen::~ActivityListScreen()
{
    m_consumer.reset();
    m_prompts.reset();
}

double ActivityListScreen::sidebarWidth(double pageWidth)
{
    return std::clamp(pageWidth * 0.38, 216.0, 300.0);
}

bool ActivityListScreen::hasRoute() const
{
    return m_router && m_router->pageHolding(this);
}

bool ActivityListScreen::onTop() const
{
    return !hasRoute() || m_router->holdsOnTop(this);
}

void ActivityListScreen::open(const QString& location)
{
    if (m_router)
        (void)m_router->push(location);
}

void ActivityListScreen::back()
{
    if (m_router)
        m_router->popOrGo(QStringLiteral("/"));
}

void ActivityListScreen::build(platform::state::Consumer& consumer)
{
    const auto topics = consumer.watch(allTopicsProvider);
    const auto groups = consumer.watch(allGroupsProvider);
    const auto activities = consumer.watch(activitiesByTopicProvider(m_slug));
    const auto progressValue = consumer.watch(userProgressProvider);
    const auto questions = consumer.watch(topicTestQuestionsProvider(m_slug));
    const bool signedIn = consumer.watch(authControllerProvider).user.has_value();
    const auto introVideos = consumer.watch(introVideosProvider);
    const auto playable = consumer.watch(playableActivityIdsProvider);

    std::optional<Topic> topic;
    if (const auto* list = topics.valueOrNull())
        for (const Topic& t : *list)
            if (t.slug == m_slug) {
                topic = t;
                break;
            }
    quint32 accent = kFallbackAccent;
    if (topic)
        if (const auto* list = groups.valueOrNull())
            for (const Group& g : *list)
                if (g.id == topic->groupId) {
                    accent = parseAccentHex(g.accentHex, kFallbackAccent);
                    break;
                }
    const UserProgress progress =
        progressValue.valueOrNull() ? *progressValue.valueOrNull() : UserProgress{};
    std::optional<TopicTestResult> result;
    if (topic)
        if (const TopicTestResult* r = progress.topicTestFor(topic->id))
            result = *r;
    std::optional<int> questionCount;
    if (questions.hasValue() && !questions.isLoading() && !questions.hasError())
        questionCount = int(questions.valueOrNull()->size());

    std::vector<Activity> list =
        activities.valueOrNull() ? *activities.valueOrNull() : std::vector<Activity>{};
    // An activity that cannot be played to its end is not listed: its tile would lead to a page
    // with nothing to do, and the topic could never be done. Until that is known the list waits.
    const QSet<QString>* playableIds = playable.valueOrNull();
    const bool playableKnown = playableIds || !playable.isLoading();
    if (playableIds)
        std::erase_if(list, [&](const Activity& a) { return !playableIds->contains(a.id); });
    int done = 0;
    const int total = int(list.size());
    QString doneIds;
    for (const Activity& a : list) {
        const bool finished = progress.isActivityDone(a.id);
        if (finished)
            doneIds += a.id + QLatin1Char(',');
        done += finished;
    }
    // Fetched ahead of the concept intros that play them; loads already running are left alone.
    if (const IntroVideoMap* videos = introVideos.valueOrNull(); videos && activities.valueOrNull())
        for (const Activity& a : list)
            IntroVideoCache::prefetch(videos->value(a.id));
    const bool allDone = total > 0 && done == total;

    m_backdrop->setTopLeft(topBlob(accent));
    m_backdrop->setBottomRight(bottomBlob(accent));

    // ---- sidebar ----
    const TopicTestCardLook look =
        topicTestCardLook(questionCount.value_or(0), result, done, allDone);
    const QString sideKey =
        QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
            .arg(topic ? topic->title + topic->description.value_or(QString()) : QString())
            .arg(accent)
            .arg(done)
            .arg(total)
            .arg(int(look.state))
            .arg(look.title + look.line)
            .arg(topic ? topic->order : -1);
    if (sideKey != m_sideKey) {
        m_sideKey = sideKey;
        auto* column = new Column;
        column->setCrossAlign(CrossAlign::Stretch);
        auto* backButton = makeStickerIconButton(
            QString::fromUtf8("←"), [this] { back(); }, AppColors::white, AppColors::ink, 54);
        backButton->setObjectName(QStringLiteral("topic-back"));
        column->add(new Align(Qt::AlignLeft, backButton));
        column->addSpacing(16);

        auto* numberRow = new Row;
        numberRow->setCrossAlign(CrossAlign::Center);
        const QString number =
            topic ? trArgs(QStringLiteral("СЭДЭВ {0}"),
                           {QString::number(topic->order).rightJustified(2, QLatin1Char('0'))})
                  : zirvel::tr(QStringLiteral("СЭДЭВ"));
        auto* numberText = label(
            number, AppText::body(12, {.color = accent, .letterSpacing = 1.5, .weight = 900}));
        numberText->setObjectName(QStringLiteral("topic-number"));
        numberRow->add(numberText);
        if (topic)
            if (const auto grade = topicGradeLabel(topic->grades)) {
                numberRow->addSpacing(8);
                numberRow->add(new GradeChip(*grade));
            }
        numberRow->addFlex(new SizedBox(QSizeF(0, 0)));
        column->add(numberRow);
        column->addSpacing(6);
        auto* title = label(
            topic ? zirvel::tr(topic->title) : QString(),
            AppText::display(
                28,
                {.color = AppColors::ink, .height = 1.05, .letterSpacing = -0.5, .weight = 900}),
            4, 16);
        title->setObjectName(QStringLiteral("topic-title"));
        // A long compound («Aggregatzustände») shrinks in the narrow column instead of breaking.
        title->setWholeWords(true);
        title->setBreakAfterHyphen(true);
        column->add(title);
        column->addSpacing(6);
        column->add(new Align(Qt::AlignLeft, new WavyUnderline(90, accent, 3)));
        if (topic && topic->description && !topic->description->isEmpty()) {
            column->addSpacing(8);
            column->add(label(zirvel::tr(*topic->description),
                              AppText::body(13, {.color = AppColors::inkSoft, .height = 1.3}), 6,
                              10));
        }
        column->addSpacing(16);
        column->add(progressCard(done, total, accent));
        if (look.state != TopicTestCardLook::State::hidden) {
            column->addSpacing(14);
            column->add(makeTopicTestCard(look, accent, [this](const QString& phase) {
                // The tests keep their results with the account: a guest is told so here.
                openThroughAccountGate(
                    this, *m_container, [this](const QString& to) { open(to); },
                    QStringLiteral("/topic/") + platform::router::encodeSegment(m_slug)
                        + QStringLiteral("/test?phase=") + phase);
            }));
        }
        column->add(new EeshTopicCard(m_slug, m_container, m_router));
        column->addSpacing(20);
        m_side->setContent(new Padding(QMarginsF(2, 4, 10, 4), column));
    }

    // ---- journal ----
    QString journalKey;
    QGraphicsWidget* journal = nullptr;
    if ((activities.isLoading() && !activities.hasValue() && !activities.hasError())
        || !playableKnown) {
        journalKey = QStringLiteral("loading");
        if (journalKey != m_journalKey)
            journal = new Padding(
                QMarginsF(0, 80, 0, 80),
                new Align(Qt::AlignCenter, new Spinner(QColor::fromRgba(AppColors::orange), 28)));
    } else if (activities.hasError() && !activities.hasValue()) {
        const QString message = activities.error()->message;
        journalKey = QStringLiteral("error:") + message;
        if (journalKey != m_journalKey)
            journal = centredText(trArgs(QStringLiteral("Алдаа: {0}"), {message}),
                                  QStringLiteral("topic-journal-error"));
    } else if (list.empty()) {
        journalKey = QStringLiteral("empty");
        if (journalKey != m_journalKey)
            journal = centredText(zirvel::tr(QStringLiteral("Даалгавар байхгүй байна")),
                                  QStringLiteral("topic-journal-empty"));
    } else {
        journalKey = QStringLiteral("list:%1|%2|%3|").arg(accent).arg(doneIds).arg(total);
        for (const Activity& a : list)
            journalKey += a.id + QLatin1Char('/') + a.title + QLatin1Char('/')
                          + a.description.value_or(QString()) + QLatin1Char(',');
        if (journalKey != m_journalKey) {
            auto* column = new Column;
            column->setCrossAlign(CrossAlign::Stretch);
            column->setSpacing(12);
            auto* header = new Row;
            header->setCrossAlign(CrossAlign::Center);
            header->add(label(
                zirvel::tr(QStringLiteral("ДААЛГАВРУУД")),
                AppText::body(12, {.color = AppColors::ink, .letterSpacing = 1.5, .weight = 900})));
            header->addSpacing(10);
            auto* rule = new DecoratedBox;
            BoxStyle ruleStyle;
            ruleStyle.fill = QColor::fromRgba(0x33000000 | (AppColors::ink & 0xFFFFFF));
            rule->setBoxStyle(ruleStyle);
            header->addFlex(new SizedBox(QSizeF(-1, 2), rule));
            header->addSpacing(10);
            // The same total as the progress card.
            auto* count = label(trArgs(QStringLiteral("{0} нийт"), {QString::number(total)}),
                                AppText::body(12, {.color = AppColors::muted, .weight = 800}));
            count->setObjectName(QStringLiteral("topic-activity-count"));
            header->add(count);
            column->add(header);
            const bool enter = !std::exchange(m_tilesEntered, true);
            for (int i = 0; i < int(list.size()); ++i) {
                const Activity& a = list[std::size_t(i)];
                column->add(activityTile(a, accent, i, progress.isActivityDone(a.id), enter,
                                         [this, id = a.id] {
                                             open(QStringLiteral("/activity/")
                                                  + platform::router::encodeSegment(id));
                                         }));
            }
            journal = new Padding(QMarginsF(10, 4, 10, 24), column);
        }
    }
    if (journal) {
        m_journalKey = journalKey;
        m_journal->setContent(journal);
    }

    // ---- automatic prompts ----
    const bool fresh = activities.hasValue() && !activities.isLoading() && !activities.hasError()
                       && progressValue.hasValue() && !progressValue.isLoading()
                       && !progressValue.hasError() && questionCount.has_value() && playableKnown;
    if (topic && fresh && *questionCount > 0 && signedIn) {
        platform::time::afterNextFrame(
            [alive = std::weak_ptr<bool>(m_alive), this, total, done, result, topicId = topic->id] {
                if (alive.expired())
                    return;
                m_prompts->check(total, done, result, topicId);
            });
    }
}

QSizeF ActivityListScreen::measureContent(QSizeF constraint) const
{
    return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
}

void ActivityListScreen::arrange(const QRectF& content)
{
    m_backdrop->setGeometry(content);
    const double rowWidth = std::min(1040.0, content.width());
    const double left = content.left() + (content.width() - rowWidth) / 2;
    const double side = sidebarWidth(content.width());
    const double pad = 16;
    const double gap = 14;
    const QRectF area(left + pad, content.top() + pad, rowWidth - 2 * pad, content.height() - pad);
    place(m_side, QRectF(area.left(), area.top(), side, area.height()));
    place(m_journal, QRectF(area.left() + side + gap, area.top(),
                            std::max(0.0, area.width() - side - gap), area.height()));
}

QGraphicsWidget* makeActivityListScreen(platform::state::ProviderContainer& container,
                                        platform::router::Router* router, const QString& topicSlug)
{
    return new ActivityListScreen(container, router, topicSlug);
}

}  // namespace zirvel
