#include "app/features/progress/progress_screen.h"

#include "app/features/progress/progress_badge_card.h"
#include "app/features/progress/progress_topic_cards.h"

#include "app/core/content/content_image.h"
#include "app/core/decorations/decorations.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/load_failed.h"
#include "app/core/widgets/scroll_header_page.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/winter/snowfall.h"
#include "app/data/catalogue/activity_playable.h"
#include "app/data/catalogue/catalogue_repositories.h"
#include "app/data/catalogue/rewards.h"
#include "app/data/models/eesh_catalog.h"
#include "app/data/models/user_progress.h"
#include "app/state/auth_controller.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/eesh_providers.h"
#include "app/state/repository_providers.h"
#include "platform/router/location.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/time/clock.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/find_item.h"

#include <QDebug>
#include <QPainter>
#include <QSet>

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr quint32 kTextInk = 0xFF4F3E38;

TextStyle head(double size, double height = 1.1)
{
    return AppText::body(size, {.color = AppColors::ink, .height = height, .weight = 800});
}

TextStyle bodyText(double size)
{
    return AppText::display(size,
                            {.color = kTextInk, .height = 1.25, .letterSpacing = 0, .weight = 800});
}

FitText* text(const QString& source, const TextStyle& style, int lines = 1, double min = 8)
{
    auto* t = new FitText(source, style);
    t->setMaxLines(lines);
    t->setMinFontSize(min);
    return t;
}

PaperCard* card(QGraphicsWidget* child, quint32 color, QMarginsF inset,
                std::function<void()> tap = {})
{
    auto* c = new PaperCard(child, std::move(tap));
    c->setColor(color);
    c->setRadius(18);
    c->setBorderWidth(2.5);
    c->setShadowOffset(QPointF(0, 5));
    c->setPadding(inset);
    return c;
}

QGraphicsWidget* statCard(const char* key, int value, const QString& label, const QString& icon,
                          const QString& fallback, quint32 color)
{
    auto* circle =
        new DecoratedBox(new Align(Qt::AlignCenter, new EntityIcon(icon, fallback, 34, 24)));
    BoxStyle style;
    style.fill = Qt::white;
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 2.5;
    style.radius = 26;
    circle->setBoxStyle(style);
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->add(new SizedBox(QSizeF(52, 52), circle));
    row->addSpacing(10);
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Start);
    auto* number = text(QString::number(value), head(30, 1.0), 1, 16);
    number->setObjectName(QString::fromLatin1(key) + QStringLiteral("-value"));
    column->add(number);
    column->addSpacing(2);
    column->add(text(label, bodyText(13), 2, 10), CrossAlign::Stretch);
    row->addFlex(column);
    auto* c = card(new SizedBox(QSizeF(-1, -1), row), color, QMarginsF(12, 10, 10, 10));
    c->setMinimumHeight(66);
    c->setObjectName(QString::fromLatin1(key));
    return c;
}

// Paper with dots behind the page.
class ProgressBackdrop : public QGraphicsWidget {
public:
    ProgressBackdrop()
    {
        setFlag(ItemStacksBehindParent);
        setAcceptedMouseButtons(Qt::NoButton);
        m_dots = new DotPaperBackground;
        m_dots->setParentItem(this);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->fillRect(rect(), QColor::fromRgba(AppColors::paper));
    }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        QGraphicsWidget::resizeEvent(event);
        m_dots->setGeometry(QRectF(QPointF(), size()));
    }

private:
    QGraphicsWidget* m_dots;
};

// Every catalogue activity of both subjects; kept after the page closes. A topic holds only the
// playable ones (`activityPlayable`), as its page counts them.
const platform::state::FutureProvider<std::vector<Activity>>
    allActivitiesProvider("progressAllActivities", [](platform::state::Ref& ref) {
        return [](std::shared_ptr<ActivityRepository> repo) -> QCoro::Task<std::vector<Activity>> {
            co_return co_await repo->listAll();
        }(ref.watch(activityRepoProvider));
    });

// Holds the view made for the width it is laid out at: below 640 the compact one.
class CompactSwitch : public LayoutBox {
public:
    explicit CompactSwitch(std::function<QGraphicsWidget*(bool compact)> make)
        : m_make(std::move(make))
    {
    }

protected:
    // Only the width it is laid out at picks the view: a measure measures the view it holds. A
    // parent measures at other widths than it lays out at (none, for its minimum size; a scroll
    // view's width with and without its bar's lane), and a view picked for each would be made
    // again at every pass, each asking for a layout again: a loop that keeps a core busy for as
    // long as the page lives.
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double width = std::max<qreal>(0, constraint.width());
        if (!m_child)
            const_cast<CompactSwitch*>(this)->show(constraint.width() >= 0 && width < 640);
        return {width, measure(m_child, QSizeF(width, -1)).height()};
    }
    void arrange(const QRectF& content) override
    {
        show(content.width() < 640);
        place(m_child, content);
    }

private:
    void show(bool compact)
    {
        if (m_child && compact == m_compact)
            return;
        if (m_child) {
            release(m_child);
            delete m_child;
        }
        m_compact = compact;
        m_child = m_make(compact);
        adopt(m_child);
    }

    std::function<QGraphicsWidget*(bool)> m_make;
    QGraphicsWidget* m_child = nullptr;
    bool m_compact = false;
};

// The rewards of `defs` whose subject (chemistry when none is named) is one of `open`.
template <class Def>
std::vector<Def> ofOpenSubjects(const std::vector<Def>& defs, const QStringList& open)
{
    std::vector<Def> out;
    for (const Def& d : defs)
        if (open.contains(subjectById(d.subject.value_or(QStringLiteral("chem"))).id))
            out.push_back(d);
    return out;
}

}  // namespace

std::optional<int> earnedBadgeCount(const std::vector<BadgeDef>* defs, const UserProgress* progress)
{
    if (!defs || !progress)
        return std::nullopt;
    return int(std::count_if(defs->begin(), defs->end(), [&](const BadgeDef& d) {
        return progress->unlockedBadges.contains(d.slug);
    }));
}

int startedTopicCount(const std::vector<Topic>& topics, const std::vector<CompletedActivity>& done)
{
    QSet<QString> touched;
    for (const CompletedActivity& a : done)
        if (a.topicId)
            touched.insert(*a.topicId);
    return int(std::count_if(topics.begin(), topics.end(),
                             [&](const Topic& t) { return touched.contains(t.id); }));
}

ProgressStatsRow::ProgressStatsRow(int stars, int streak, int activities, int topics,
                                   QGraphicsItem* parent)
    : LayoutBox(parent)
{
    // Each label takes its number's form ("1 star collected", «2 звезды собраны»).
    m_cards[0] = statCard("progress-stat-stars", stars, trCount(QStringLiteral("од цуглуулсан"), stars),
                          QStringLiteral("assets/images/icons/content/star.png"),
                          QString::fromUtf8("⭐"), 0xFFFFE8A3);
    m_cards[1] = statCard("progress-stat-streak", streak, trCount(QStringLiteral("өдөр дараалан"), streak),
                          QStringLiteral("assets/images/icons/content/fire.png"),
                          QString::fromUtf8("🔥"), 0xFFFBD9BC);
    m_cards[2] =
        statCard("progress-stat-activities", activities,
                 trCount(QStringLiteral("даалгавар дуусгасан"), activities),
                 QStringLiteral("assets/images/icons/content/test-tube.png"),
                 QString::fromUtf8("🧪"), 0xFFD5F0E8);
    m_cards[3] = statCard("progress-stat-topics", topics, trCount(QStringLiteral("сэдэв эхэлсэн"), topics),
                          QStringLiteral("assets/images/icons/content/flask.png"),
                          QString::fromUtf8("📚"), 0xFFF9D8E4);
    for (QGraphicsWidget* c : m_cards)
        adopt(c);
}

QSizeF ProgressStatsRow::measureContent(QSizeF constraint) const
{
    const double width = std::max<qreal>(0, constraint.width());
    const bool one = oneRow(width);
    const double cardWidth = one ? (width - 36) / 4 : (width - 12) / 2;
    double first = 0, second = 0;
    for (int i = 0; i < 4; ++i) {
        const double h = measure(m_cards[i], QSizeF(cardWidth, -1)).height();
        (one || i < 2 ? first : second) = std::max(one || i < 2 ? first : second, h);
    }
    return {width, one ? first : first + 12 + second};
}

void ProgressStatsRow::arrange(const QRectF& content)
{
    const bool one = oneRow(content.width());
    const double cardWidth = one ? (content.width() - 36) / 4 : (content.width() - 12) / 2;
    const int perRow = one ? 4 : 2;
    double rowHeight = 0;
    for (int i = 0; i < perRow; ++i)
        rowHeight = std::max(rowHeight, measure(m_cards[i], QSizeF(cardWidth, -1)).height());
    for (int i = 0; i < 4; ++i) {
        const int line = i / perRow;
        const int col = i % perRow;
        place(m_cards[i], QRectF(content.left() + col * (cardWidth + 12),
                                 content.top() + line * (rowHeight + 12), cardWidth, rowHeight));
    }
}

ProgressScreen::ProgressScreen(platform::state::ProviderContainer& container,
                               platform::router::Router* router, ProgressSection section,
                               QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_container(&container)
    , m_router(router)
    , m_section(section)
{
    setObjectName(QStringLiteral("progress-screen"));
    m_backdrop = new ProgressBackdrop;
    m_backdrop->setParentItem(this);
    m_backdrop->setZValue(-10);
    Snowfall::markBackdrop(m_backdrop);
    m_header = new Slot;
    m_body = new Slot;
    ScrollHeaderPageOptions options;
    options.onBack = [this] {
        if (m_router)
            m_router->popOrGo(QStringLiteral("/"));
    };
    options.header = m_header;
    options.slivers = {m_body};
    options.maxWidth = 1100;
    options.topGap = 20;
    m_page = new ScrollHeaderPage(options);
    adopt(m_page);
    setFlag(ItemClipsChildrenToShape);
    m_consumer = std::make_unique<platform::state::Consumer>(
        container, [this](platform::state::Consumer& c) { build(c); });
    m_consumer->rebuild();
}

ProgressScreen::~ProgressScreen()
{
    m_consumer.reset();
}

void ProgressScreen::build(platform::state::Consumer& c)
{
    const auto topics = c.watch(allTopicsProvider);
    const auto progress = c.watch(userProgressProvider);
    const auto badges = c.watch(badgeDefsProvider);
    const QStringList visibleCodes = c.watch(catalogVisibleProvider);
    // The page lists the rewards of the subjects the learner is offered: biology's stay away
    // while the subject is not open on this device.
    std::optional<std::vector<BadgeDef>> openDefs;
    if (badges.valueOrNull())
        openDefs = ofOpenSubjects(badges.valueOrNull()->items, visibleCodes);
    const std::vector<BadgeDef>* defs = openDefs ? &*openDefs : nullptr;

    // ---- header ----
    const std::optional<int> earned = earnedBadgeCount(defs, progress.valueOrNull());
    auto* header = new Row;
    header->setCrossAlign(CrossAlign::Center);
    header->addSpacing(54 + 16);
    auto* titles = new Column;
    titles->setCrossAlign(CrossAlign::Stretch);
    titles->add(
        text(QStringLiteral("АХИЦ, ШАГНАЛ"),
             AppText::body(12, {.color = AppColors::orange, .letterSpacing = 1.5, .weight = 900})));
    auto* title = text(QStringLiteral("Миний ахиц"), head(28, 1.05), 1, 18);
    title->setObjectName(QStringLiteral("progress-title"));
    titles->add(title);
    header->addFlex(titles);
    if (earned && defs) {
        header->addSpacing(12);
        auto* pillRow = new Row;
        pillRow->setCrossAlign(CrossAlign::Center);
        // The medal emoji stands in while the picture's pack is not on the device.
        pillRow->add(new EntityIcon(QStringLiteral("assets/images/icons/content/gold-medal.png"),
                                    QString::fromUtf8("🏅"), 22, 18));
        pillRow->addSpacing(6);
        auto* count =
            text(zirvel::trCount(QStringLiteral("{0} / {1} тэмдэг"), qint64(defs->size()),
                                 {QString::number(*earned), QString::number(defs->size())}),
                 head(15, 1.0));
        count->setObjectName(QStringLiteral("progress-badge-count-text"));
        pillRow->add(count);
        auto* pill = new DecoratedBox(pillRow);
        BoxStyle style;
        style.fill = QColor::fromRgba(0xFFFFD166);
        style.borderColor = QColor::fromRgba(AppColors::ink);
        style.borderWidth = 2.5;
        style.radius = 20;
        pill->setBoxStyle(style);
        pill->setPadding(QMarginsF(14, 0, 14, 0));
        pill->setObjectName(QStringLiteral("progress-badge-count"));
        header->add(new SizedBox(QSizeF(-1, 40), pill));
    }
    m_header->setChild(new Padding(QMarginsF(28, 18, 28, 10), header));

    // ---- body ----
    if (!topics.valueOrNull() || !progress.valueOrNull()) {
        const platform::state::AsyncError* error =
            progress.error() ? progress.error() : topics.error();
        QGraphicsWidget* state;
        if (error) {
            // What failed goes to the log; the page offers to load again.
            qWarning() << "progress page:" << error->message;
            state = loadFailedNotice(QStringLiteral("progress-error"), [container = m_container] {
                container->invalidate(userProgressProvider);
                container->invalidate(allTopicsProvider);
            });
        } else {
            state =
                new Align(Qt::AlignCenter, new Spinner(QColor::fromRgba(AppColors::orange), 28));
        }
        m_body->setChild(new Padding(QMarginsF(28, 60, 28, 60), state));
        return;
    }
    const UserProgress& p = *progress.valueOrNull();
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(14);
    // A guest whose session did not outlast a restart sees zeros: the progress itself is safe
    // on the account, and signing in brings it back.
    const auto kept = c.watch(accountProgressKeptProvider);
    if (kept.valueOrNull() && *kept.valueOrNull())
        column->add(signInNote());
    column->add(
        new ProgressStatsRow(p.starsTotal, p.streakDays, p.activitiesCompleted,
                             startedTopicCount(*topics.valueOrNull(), p.completedActivities)));
    const auto allActivities = c.watch(allActivitiesProvider);
    if (defs) {
        const auto& activities = allActivities;
        RewardTally tally = RewardTally::of(p, activities.valueOrNull() ? *activities.valueOrNull()
                                                                        : std::vector<Activity>{});
        tally.openSubjects = visibleCodes;
        QSet<QString> unlocked;
        for (const BadgeDef& d : *defs)
            if (p.unlockedBadges.contains(d.slug))
                unlocked.insert(d.slug);
        std::vector<BadgeState> states = badgeStates(*defs, unlocked, tally);
        column->add(new CompactSwitch(
            [states](bool compact) { return makeProgressBadgeCard(states, compact); }));
    }
    std::optional<std::vector<Activity>> playable;
    QSet<QString> unplayableIds;
    if (const std::vector<Activity>* all = allActivities.valueOrNull()) {
        playable = playableActivities(*all);
        for (const Activity& a : *all)
            if (!activityPlayable(a))
                unplayableIds.insert(a.id);
    }
    const std::vector<Activity>* activityList = playable ? &*playable : nullptr;
    std::vector<Topic> visibleTopics;
    for (const Topic& t : *topics.valueOrNull())
        if (visibleCodes.contains(t.subjectId))
            visibleTopics.push_back(t);

    const auto stickers = c.watch(stickerDefsProvider);
    std::optional<std::vector<StickerDef>> stickerDefs;
    if (stickers.valueOrNull())
        stickerDefs = ofOpenSubjects(stickers.valueOrNull()->items, visibleCodes);
    QSet<QString> stickersHeld;
    if (stickerDefs)
        for (const StickerDef& d : *stickerDefs)
            if (p.unlockedStickers.contains(d.slug))
                stickersHeld.insert(d.slug);
    column->add(new CompactSwitch([visibleTopics, p, stickerDefs, stickersHeld](bool compact) {
        QGraphicsWidget* gains = makeTestGainCard(visibleTopics, p);
        if (!stickerDefs)
            return gains;
        QGraphicsWidget* stickerCard = makeProgressStickerCard(*stickerDefs, stickersHeld);
        if (compact) {
            auto* stacked = new Column;
            stacked->setCrossAlign(CrossAlign::Stretch);
            stacked->setSpacing(14);
            stacked->add(gains);
            stacked->add(stickerCard);
            return static_cast<QGraphicsWidget*>(stacked);
        }
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Start);
        row->addFlex(gains, 7);
        row->addSpacing(14);
        row->addFlex(stickerCard, 5);
        return static_cast<QGraphicsWidget*>(row);
    }));

    TopicsCardInput topicsInput;
    topicsInput.visibleTopics = visibleTopics;
    std::vector<std::pair<QString, QString>> pairs;
    if (activityList) {
        QHash<QString, int> counts;
        for (const Activity& a : *activityList) {
            ++counts[a.topicId];
            pairs.push_back({a.id, a.topicId});
        }
        topicsInput.activityCount = counts;
    }
    // A finish of a row its topic does not hold (kept from before the row was marked) is not one
    // of the topic's.
    for (const CompletedActivity& a : p.completedActivities)
        if (a.topicId && !unplayableIds.contains(a.activityId))
            topicsInput.completedByTopic[*a.topicId].push_back(a);
    QSet<QString> doneIds;
    for (const CompletedActivity& a : p.completedActivities)
        doneIds.insert(a.activityId);
    topicsInput.startedTopics = startedTopicCount(*topics.valueOrNull(), p.completedActivities);
    topicsInput.completedTopics = activityList ? countCompletedTopics(pairs, doneIds) : 0;
    if (c.watch(multiSubjectProvider)) {
        std::vector<std::pair<QString, QString>> titles;
        for (const Subject& subject : c.watch(visibleSubjectsProvider))
            titles.push_back({subject.id, zirvel::tr(subject.title)});
        topicsInput.subjectTitles = titles;
    }
    topicsInput.open = [this](const QString& slug) {
        if (m_router)
            (void)m_router->push(QStringLiteral("/topic/") + platform::router::encodeSegment(slug));
    };
    column->add(new CompactSwitch(
        [topicsInput](bool compact) { return makeTopicsCard(topicsInput, compact); }));
    const bool signedIn = c.watch(authControllerProvider).user.has_value();
    if (signedIn && c.watch(eeshVisibleProvider))
        column->add(eeshLink(c));
    m_body->setChild(new Padding(QMarginsF(28, 6, 28, 28), column));
    if (m_section == ProgressSection::badges && !m_scrolled)
        platform::time::afterNextFrame([this, alive = std::weak_ptr<bool>(m_alive)] {
            if (!alive.expired())
                scrollToBadges();
        });
}

void ProgressScreen::scrollToBadges()
{
    if (m_scrolled || !isVisible())
        return;
    QGraphicsItem* card = platform::ui::findByKey(static_cast<QGraphicsItem*>(this),
                                                  QStringLiteral("progress-badges"));
    if (!card)
        return;
    m_scrolled = true;
    platform::ui::bringIntoView(card, {.alignment = 0.0});
    // Some of what lies above the card stays in sight.
    platform::ui::ScrollView* scroller = m_page->scrollView();
    scroller->jumpTo(std::max<qreal>(0, scroller->offset() - 72));
}

QGraphicsWidget* ProgressScreen::signInNote()
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->add(new EmojiIcon(QString::fromUtf8("🔒"), 32));
    row->addSpacing(12);
    auto* texts = new Column;
    texts->setCrossAlign(CrossAlign::Stretch);
    texts->add(text(QStringLiteral("Таны ахиц бүртгэлд тань хадгалагдсан"), head(16), 2, 11));
    texts->add(text(QStringLiteral("Нэвтэрвэл одод, дараалсан өдрүүд, даалгаврууд, тэмдгүүд тань энд дахин харагдана."),
                    bodyText(13), 3, 10));
    row->addFlex(texts);
    row->addSpacing(12);
    auto* label = new FitText(QStringLiteral("НЭВТРЭХ"),
                              AppText::body(15, {.color = AppColors::ink, .weight = 900}));
    auto* button = new StickerButton(label, [this] {
        if (m_router)
            (void)m_router->push(QStringLiteral("/login"));
    });
    button->setBackground(AppColors::yellow);
    button->setForeground(AppColors::ink);
    button->setPadding(QMarginsF(18, 9, 18, 9));
    button->setObjectName(QStringLiteral("progress-sign-in"));
    row->add(button);
    auto* note = card(row, 0xFFFFF1C9, QMarginsF(16, 12, 16, 12));
    note->setObjectName(QStringLiteral("progress-account-note"));
    return note;
}

QGraphicsWidget* ProgressScreen::eeshLink(platform::state::Consumer& c)
{
    const auto progress = c.watch(eeshProgressProvider);
    const auto mistakes = c.watch(eeshMistakesProvider(QStringLiteral("today")));
    QStringList parts;
    if (const EeshProgress* p = progress.valueOrNull(); p && !p->series.empty())
        parts << zirvel::trArgs(QStringLiteral("Бүтэн шалгалт {0}%"),
                                {QString::number(p->series.back().percent)});
    if (const EeshMistakes* m = mistakes.valueOrNull(); m && m->today + m->soon > 0)
        parts << zirvel::trCount(QStringLiteral("Алдааны дэвтэрт {0} даалгавар"), m->today + m->soon);
    // Its parts are translated already; FitText leaves an unknown text as it is.
    const QString line = parts.isEmpty()
                             ? zirvel::tr(QStringLiteral("Шалгалт, бэлтгэл, алдааны дэвтэр"))
                             : parts.join(QStringLiteral(" · "));
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->add(new EntityIcon(QStringLiteral("assets/images/icons/content/writing-hand.png"),
                            QString::fromUtf8("✍️"), 36, 28));
    row->addSpacing(12);
    auto* texts = new Column;
    texts->setCrossAlign(CrossAlign::Stretch);
    texts->add(text(QStringLiteral("ЭЕШ-ийн ахиц"), head(16)));
    auto* summary = text(line, bodyText(13), 2, 10);
    summary->setObjectName(QStringLiteral("progress-eesh-line"));
    texts->add(summary);
    row->addFlex(texts);
    row->add(kitIcon(KitIcon::arrowForward, 26, AppColors::ink));
    auto* link = card(row, 0xFFFBE0EA, QMarginsF(16, 10, 16, 10), [this] {
        if (m_router)
            (void)m_router->push(QStringLiteral("/eesh/progress"));
    });
    link->setObjectName(QStringLiteral("progress-eesh-link"));
    return link;
}

QSizeF ProgressScreen::measureContent(QSizeF constraint) const
{
    return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
}

void ProgressScreen::arrange(const QRectF& content)
{
    m_backdrop->setGeometry(content);
    place(m_page, content);
}

QGraphicsWidget* makeProgressScreen(platform::state::ProviderContainer& container,
                                    platform::router::Router* router, ProgressSection section)
{
    return new ProgressScreen(container, router, section);
}

}  // namespace zirvel
