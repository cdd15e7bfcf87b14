#include "app/features/daily/daily_challenge_screen.h"

#include "app/core/decorations/decorations.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/subjects/subject_icon.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/load_failed.h"
#include "app/core/widgets/scroll_header_page.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/winter/snowfall.h"
#include "app/data/models/user_progress.h"
#include "app/features/daily/daily_teacher_exams.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/state/eesh_providers.h"
#include "app/state/repository_providers.h"
#include "platform/router/location.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/scene/scaled_host.h"
#include "platform/ui/text/fit_text.h"

#include <QDebug>
#include <QPainter>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr quint32 kApricot = 0xFFFFE9D6;
constexpr quint32 kCream = 0xFFFFF1DD;

FitText* text(const QString& source, const TextStyle& style, int lines = 1, double min = 8,
              Qt::Alignment align = Qt::AlignLeft)
{
    auto* t = new FitText(source, style);
    t->setMaxLines(lines);
    t->setMinFontSize(min);
    t->setTextAlign(align);
    return t;
}

TextStyle kicker()
{
    return AppText::body(12, {.color = AppColors::orange, .letterSpacing = 2.5, .weight = 900});
}

QGraphicsWidget* disc(QGraphicsWidget* inside, QColor fill, double size, bool shadow)
{
    auto* box = new DecoratedBox(new Align(Qt::AlignCenter, inside));
    BoxStyle style;
    style.fill = fill;
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 3;
    style.radius = size / 2;
    if (shadow)
        style.shadows = AppShadows::sticker(AppColors::ink, {0, 4});
    box->setBoxStyle(style);
    return new SizedBox(QSizeF(size, size), box);
}

QColor overWhite(quint32 argb, double amount)
{
    const QColor c = QColor::fromRgba(argb);
    const auto mix = [amount](int v) { return int(255 + (v - 255) * amount + 0.5); };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

QGraphicsWidget* pill(const QString& label, std::optional<QString> icon = std::nullopt)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(4);
    if (icon)
        row->add(text(*icon, AppText::body(13, {.color = AppColors::orange, .weight = 900})));
    row->add(text(
        label, AppText::body(11, {.color = AppColors::ink, .letterSpacing = 1.2, .weight = 900})));
    auto* box = new DecoratedBox(row);
    BoxStyle style;
    style.fill = Qt::white;
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 1.5;
    style.radius = 999;
    box->setBoxStyle(style);
    box->setPadding(QMarginsF(10, 4, 10, 4));
    return box;
}

PaperCard* card(QGraphicsWidget* child, quint32 color, double tilt, QMarginsF inset)
{
    auto* c = new PaperCard(child);
    c->setColor(color);
    c->setRadius(22);
    c->setTilt(tilt);
    c->setPadding(inset);
    return c;
}

// The hero's description: plain text while it fits its lines at full size; otherwise a readable
// text that shrinks to 12, cuts at a word and opens the whole text in the reading dialog.
class HeroDescription : public LayoutBox {
public:
    HeroDescription(const QString& description, const TextStyle& style, int maxLines)
        : m_text(description)
        , m_style(style)
        , m_maxLines(maxLines)
    {
        setObjectName(QStringLiteral("daily-desc"));
        m_probe = new TextBlock(description);
        m_probe->setFont(style.font());
        if (style.height > 0)
            m_probe->setLineHeight(style.height * style.size
                                   / QFontMetricsF(style.font()).lineSpacing());
        m_probe->setParentItem(this);
        m_probe->hide();
    }

protected:
    // Only the width it is laid out at picks the text: a measure measures the text it holds (see
    // the hero's card below).
    QSizeF measureContent(QSizeF constraint) const override
    {
        if (!m_shown)
            const_cast<HeroDescription*>(this)->show(constraint.width());
        return measure(m_shown, constraint);
    }
    void arrange(const QRectF& content) override
    {
        show(content.width());
        place(m_shown, content);
    }

private:
    void show(double width)
    {
        const bool bounded = width >= 0;
        const bool readable = bounded && m_probe->lineCountForWidth(width) > m_maxLines;
        if (m_shown && readable == m_readable && bounded == m_bounded)
            return;
        if (m_shown) {
            release(m_shown);
            delete m_shown;
        }
        m_readable = readable;
        m_bounded = bounded;
        if (readable) {
            SimReadableTextOptions options;
            options.maxLines = m_maxLines;
            options.minFontSize = 12;
            options.tapKey = QStringLiteral("daily-desc-open");
            m_shown = simReadableText(m_text, m_style, options);
        } else {
            m_shown = text(m_text, m_style, bounded ? m_maxLines : 0, m_style.size);
        }
        adopt(m_shown);
    }

    QString m_text;
    TextStyle m_style;
    int m_maxLines;
    TextBlock* m_probe;
    QGraphicsWidget* m_shown = nullptr;
    bool m_readable = false;
    bool m_bounded = true;
};

// The hero card in its wide or compact measures, chosen by the width it is laid out at.
class HeroCard : public LayoutBox {
public:
    HeroCard(DailyChallenge challenge, bool done, std::function<void()> open)
        : m_challenge(std::move(challenge))
        , m_done(done)
        , m_open(std::move(open))
    {
    }
    bool compact() const { return m_compact; }

protected:
    // Only the width it is laid out at picks the card: a measure measures the card it holds. A
    // parent measures at other widths than it lays out at (none, for its minimum size; a scroll
    // view's width with and without its bar's lane), and a card made for each would be made again
    // at every pass, each asking for a layout again: a loop that keeps a core busy for as long as
    // the page lives.
    QSizeF measureContent(QSizeF constraint) const override
    {
        if (!m_card)
            const_cast<HeroCard*>(this)->show(dailyHeroCompact(constraint.width()));
        const QSizeF s = measure(m_card, QSizeF(constraint.width(), -1));
        return {constraint.width() >= 0 ? constraint.width() : s.width(), s.height() + 14};
    }
    void arrange(const QRectF& content) override
    {
        show(dailyHeroCompact(content.width()));
        place(m_card, content.adjusted(0, 14, 0, 0));
        m_tape->setPos(content.left() + 40, content.top() + 2);
    }

private:
    void show(bool compact)
    {
        if (m_card && compact == m_compact)
            return;
        if (m_card) {
            release(m_card);
            delete m_card;
            delete m_tape;
        }
        m_compact = compact;
        m_card = make(compact);
        adopt(m_card);
        m_tape = new PaperTape(110, 26, dailyAccent(m_challenge), -4, QStringLiteral("СОНГОГДСОН"),
                               this);
        m_tape->setZValue(2);
    }

    QGraphicsWidget* make(bool compact)
    {
        const double discSize = compact ? 70 : 96;
        const Subject subject = m_challenge.activity ? subjectById(m_challenge.activity->subjectId)
                                                     : subjectById(QStringLiteral("chem"));
        QGraphicsWidget* icon = subjectIcon(subject, compact ? 42 : 58, compact ? 38 : 52);
        QGraphicsWidget* subjectDisc = disc(icon, Qt::white, discSize, true);
        subjectDisc->setObjectName(QStringLiteral("daily-subject-icon"));

        auto* middle = new Column;
        middle->setCrossAlign(CrossAlign::Stretch);
        auto* top = new Row;
        top->setCrossAlign(CrossAlign::Center);
        top->setSpacing(6);
        top->add(text(QString::fromUtf8("🔥"), AppText::body(14)));
        top->add(text(QStringLiteral("СОРИЛТ"), kicker()));
        top->addStretch();
        middle->add(top);
        const QString title = m_challenge.activity
                                  ? zirvel::tr(m_challenge.activity->title)
                                  : zirvel::tr(QStringLiteral("Өнөөдрийн даалгавар"));
        auto* titleText = new DailyHeroTitle(
            title,
            AppText::display(compact ? 26 : 34, {.color = AppColors::ink,
                                                 .height = 1.0,
                                                 .letterSpacing = compact ? -1.0 : -1.5,
                                                 .weight = 900}),
            compact ? 20 : 22);
        titleText->setObjectName(QStringLiteral("daily-title"));
        middle->add(titleText);
        QString description;
        if (m_challenge.activity && m_challenge.activity->description)
            description = *m_challenge.activity->description;
        else if (m_challenge.topicTitle)
            description = *m_challenge.topicTitle;
        middle->add(new HeroDescription(
            description.isEmpty() ? QString() : zirvel::tr(description),
            AppText::body(
                14, {.color = AppColors::inkSoft, .height = compact ? 1.3 : 1.35, .weight = 700}),
            compact ? 3 : 2));
        middle->addSpacing(compact ? 10 : 12);
        auto* pills = new Row;
        pills->setSpacing(8);
        pills->add(pill(
            zirvel::trCount(QStringLiteral("+{0} ОД"), m_challenge.rewardStars),
            QString::fromUtf8("★")));
        pills->add(pill(zirvel::trArgs(QStringLiteral("{0} • {1} МИН"),
                                       {dailyDifficultyLabel(m_challenge.difficulty),
                                        QString::number(m_challenge.durationMinutes)})));
        if (m_done)
            pills->add(pill(QStringLiteral("ДУУСГАСАН"), QString::fromUtf8("✓")));
        pills->addStretch();
        middle->add(pills);

        const double play = compact ? 64 : 78;
        auto* playIcon =
            kitIcon(m_done ? KitIcon::check : KitIcon::play, compact ? 40 : 48, 0xFFFFD166);
        QGraphicsWidget* playDisc = disc(playIcon, QColor::fromRgba(AppColors::ink), play, false);
        playDisc->setObjectName(QStringLiteral("daily-play"));

        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Center);
        row->add(subjectDisc);
        row->addSpacing(compact ? 14 : 24);
        row->addFlex(middle);
        row->addSpacing(compact ? 10 : 12);
        row->add(playDisc);
        auto* c = card(row, kApricot, -0.4,
                       compact ? QMarginsF(16, 26, 16, 18) : QMarginsF(26, 30, 26, 26));
        c->setObjectName(QStringLiteral("daily-hero"));
        const auto open = m_open;
        c->setOnPressed([open] {
            if (open)
                open();
        });
        return c;
    }

    DailyChallenge m_challenge;
    bool m_done;
    std::function<void()> m_open;
    bool m_compact = false;
    QGraphicsWidget* m_card = nullptr;
    QGraphicsWidget* m_tape = nullptr;
};

QGraphicsWidget* streakCard(int days)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    auto* top = new Row;
    top->setCrossAlign(CrossAlign::Center);
    top->setSpacing(6);
    top->add(text(QString::fromUtf8("🔥"), AppText::body(14)));
    top->add(text(QStringLiteral("СТРИЙК"), kicker()));
    top->addStretch();
    column->add(top);
    auto* number = text(QString::number(days),
                        AppText::display(44, {.color = AppColors::orange, .weight = 900}), 1, 20,
                        Qt::AlignHCenter);
    number->setObjectName(QStringLiteral("daily-streak-days"));
    column->add(number);
    column->add(text(trCount(QStringLiteral("өдөр дараалан!"), days),
                     AppText::body(14, {.color = AppColors::ink, .weight = 800}), 1, 10,
                     Qt::AlignHCenter));
    column->addSpacing(8);
    auto* dots = new Row;
    dots->setSpacing(6);
    const int filled = std::clamp(days, 0, 7);
    for (int i = 0; i < 7; ++i) {
        const bool on = i < filled;
        QGraphicsWidget* dot =
            disc(on ? static_cast<QGraphicsWidget*>(new EmojiIcon(QString::fromUtf8("🔥"), 16, 13))
                    : new SizedBox(QSizeF(0, 0)),
                 QColor::fromRgba(on ? 0xFFE97A2B : kCream), 26, false);
        dot->setObjectName(on ? QStringLiteral("daily-streak-dot-on")
                              : QStringLiteral("daily-streak-dot"));
        dots->add(dot);
    }
    auto* scaled = new ScaledHost(ScaledHost::Mode::FitDown, QSizeF(7 * 26 + 6 * 6, 26), dots);
    column->add(new SizedBox(QSizeF(-1, 26), scaled));
    return card(column, AppColors::white, 0.6, QMarginsF(18, 16, 18, 18));
}

QGraphicsWidget* rewardCard(const DailyChallenge& challenge, bool done)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->add(text(QStringLiteral("Өнөөдрийн шагнал"), kicker()));
    column->addSpacing(8);
    const QString emoji = challenge.rewardBadgeEmoji.value_or(QString::fromUtf8("🏆"));
    column->add(new Align(
        Qt::AlignHCenter,
        disc(new EmojiIcon(emoji, 48, 44),
             done ? overWhite(AppColors::green, 0.35) : QColor::fromRgba(0xFFFFD166), 84, true)));
    column->addSpacing(8);
    const QString title =
        challenge.rewardBadgeTitle
            ? zirvel::tr(*challenge.rewardBadgeTitle)
            : zirvel::trCount(QStringLiteral("+{0} од"), challenge.rewardStars);
    column->add(text(title, AppText::display(18, {.color = AppColors::ink, .weight = 900}), 2, 12,
                     Qt::AlignHCenter));
    column->addSpacing(6);
    auto* state = new DecoratedBox(
        text(done ? QStringLiteral("НЭЭГДСЭН") : QStringLiteral("ДУУСГАХАД НЭЭГДЭНЭ"),
             AppText::body(11, {.color = AppColors::ink, .letterSpacing = 1.2, .weight = 900})));
    BoxStyle style;
    style.fill = overWhite(done ? AppColors::green : 0xFFFFD166, 0.22);
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 1.5;
    style.radius = 999;
    state->setBoxStyle(style);
    state->setPadding(QMarginsF(10, 4, 10, 4));
    state->setObjectName(QStringLiteral("daily-reward-state"));
    column->add(new Align(Qt::AlignHCenter, state));
    return card(column, AppColors::white, -0.5, QMarginsF(18, 16, 18, 18));
}

QGraphicsWidget* recentCard(platform::state::Consumer& c, const UserProgress& progress)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->add(text(QStringLiteral("Сүүлийн даалгаврууд"),
                     AppText::display(20, {.color = AppColors::ink, .weight = 900})));
    column->addSpacing(10);
    std::vector<CompletedActivity> done = progress.completedActivities;
    std::stable_sort(done.begin(), done.end(),
                     [](const CompletedActivity& a, const CompletedActivity& b) {
                         return a.completedAt > b.completedAt;
                     });
    if (done.size() > 3)
        done.resize(3);
    const auto creamBox = [](QGraphicsWidget* child) {
        auto* box = new DecoratedBox(child);
        BoxStyle style;
        style.fill = QColor::fromRgba(kCream);
        style.borderColor = QColor::fromRgba(AppColors::ink);
        style.borderWidth = 2;
        style.radius = 16;
        box->setBoxStyle(style);
        box->setPadding(QMarginsF(10, 12, 10, 12));
        return box;
    };
    if (done.empty()) {
        column->add(creamBox(text(QStringLiteral("Эхний даалгавраа дуусгахад энд харагдана."),
                                  AppText::body(14, {.color = AppColors::inkSoft, .weight = 700}),
                                  3, 10, Qt::AlignHCenter)));
    } else {
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Stretch);
        row->setSpacing(14);
        for (const CompletedActivity& a : done) {
            const auto activity = c.watch(activityByIdProvider(a.activityId));
            QString title = zirvel::tr(QStringLiteral("Даалгавар"));
            if (const auto* value = activity.valueOrNull(); value && *value)
                title = zirvel::tr((*value)->title);
            auto* tile = new Column;
            tile->setCrossAlign(CrossAlign::Stretch);
            tile->add(text(QString::fromUtf8("✅"), AppText::body(22), 1, 8, Qt::AlignHCenter));
            tile->add(text(title, AppText::body(13, {.color = AppColors::ink, .weight = 800}), 2,
                           10, Qt::AlignHCenter));
            // The stars this finish earned: an activity gives one, so a row of three empty
            // places would read as a poor try however well it went.
            if (a.stars > 0)
                tile->add(text(zirvel::trCount(QStringLiteral("+{0} од"), a.stars),
                               AppText::body(15, {.color = 0xFFFFB400, .weight = 900}), 1, 10,
                               Qt::AlignHCenter));
            QGraphicsWidget* box = creamBox(tile);
            box->setObjectName(QStringLiteral("daily-recent:") + a.activityId);
            row->addFlex(box);
        }
        column->add(row);
    }
    return card(column, AppColors::white, 0.3, QMarginsF(18, 16, 18, 18));
}

class DailyBackdrop : public QGraphicsWidget {
public:
    DailyBackdrop()
    {
        setFlag(ItemStacksBehindParent);
        setAcceptedMouseButtons(Qt::NoButton);
        m_dots = new DotPaperBackground;
        m_dots->setParentItem(this);
        m_top = new Blob(300, AppColors::yellow, 0.27, 0.18, this);
        m_bottom = new Blob(260, AppColors::orange, 0.58, 0.14, this);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->fillRect(rect(), QColor::fromRgba(AppColors::paper));
    }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        QGraphicsWidget::resizeEvent(event);
        const QSizeF s = size();
        m_dots->setGeometry(QRectF(QPointF(), s));
        m_top->setPos(-60, -80);
        m_bottom->setPos(s.width() - m_bottom->size().width() + 70,
                         s.height() - m_bottom->size().height() + 100);
    }

private:
    QGraphicsWidget* m_dots;
    QGraphicsWidget* m_top;
    QGraphicsWidget* m_bottom;
};

// Two cards side by side, of one width and the height of the taller.
class EqualPair : public LayoutBox {
public:
    EqualPair(QGraphicsWidget* left, QGraphicsWidget* right)
        : m_left(left)
        , m_right(right)
    {
        adopt(m_left);
        adopt(m_right);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double width = std::max<qreal>(0, constraint.width());
        const double half = (width - 16) / 2;
        return {width, std::max(measure(m_left, QSizeF(half, -1)).height(),
                                measure(m_right, QSizeF(half, -1)).height())};
    }
    void arrange(const QRectF& content) override
    {
        const double half = (content.width() - 16) / 2;
        place(m_left, QRectF(content.left(), content.top(), half, content.height()));
        place(m_right, QRectF(content.left() + half + 16, content.top(), half, content.height()));
    }

private:
    QGraphicsWidget* m_left;
    QGraphicsWidget* m_right;
};

}  // namespace

DailyHeroTitle::DailyHeroTitle(const QString& title, const TextStyle& style, double minSize,
                               QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_text(new FitText(title, style))
    , m_style(style)
    , m_minSize(minSize)
{
    m_text->setMaxLines(2);
    m_text->setMinFontSize(minSize);
    adopt(m_text);
}

void DailyHeroTitle::fitTo(double width) const
{
    if (width < 0)
        return;  // FitText shows an unbounded title whole at its style's size
    platform::ui::FitRequest request;
    request.text = m_text->shownText();
    request.style = m_style.toUi(Qt::AlignLeft);
    request.maxWidth = width;
    request.maxLines = 2;
    request.minFontSize = m_minSize;
    request.textScale = m_text->effectiveTextScale();
    // Cutting a title would hide what the challenge is; more lines at the minimum size do not.
    const bool whole = !platform::ui::textFits(request, m_minSize);
    if (whole != m_whole) {
        m_whole = whole;
        TextStyle style = m_style;
        if (whole)
            style.size = m_minSize;
        m_text->setStyle(style);
        m_text->setMaxLines(whole ? 1000 : 2);
    }
}

double DailyHeroTitle::accentRoom(double width) const
{
    TextStyle style = m_text->style();
    const double box = width < 0 ? 100000 : width;
    style.size = m_text->fittedSizeAt(QSizeF(box, 100000)) * m_text->effectiveTextScale();
    const QFontMetricsF metrics(style.font());
    const double capital = metrics.tightBoundingRect(QStringLiteral("H")).top();
    const double ink = metrics.tightBoundingRect(m_text->shownText()).top();
    return std::max(0.0, std::ceil(capital - ink));
}

QSizeF DailyHeroTitle::measureContent(QSizeF constraint) const
{
    fitTo(constraint.width());
    const QSizeF text = measure(m_text, QSizeF(constraint.width(), -1));
    return {text.width(), text.height() + accentRoom(constraint.width())};
}

void DailyHeroTitle::arrange(const QRectF& content)
{
    fitTo(content.width());
    place(m_text, content.adjusted(0, accentRoom(content.width()), 0, 0));
}

QString dailyDifficultyLabel(const QString& difficulty)
{
    const QString key = difficulty.toLower();
    if (key == QLatin1String("easy"))
        return zirvel::tr(QStringLiteral("ХЯЛБАР"));
    if (key == QLatin1String("medium"))
        return zirvel::tr(QStringLiteral("ДУНД"));
    if (key == QLatin1String("hard"))
        return zirvel::tr(QStringLiteral("ХЭЦҮҮ"));
    return difficulty.toUpper();
}

quint32 dailyAccent(const DailyChallenge& challenge)
{
    return challenge.worldColor ? hexToColor(*challenge.worldColor) : 0xFFE95A8F;
}

DailyChallengeScreen::DailyChallengeScreen(platform::state::ProviderContainer& container,
                                           platform::router::Router* router, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_container(&container)
    , m_router(router)
{
    setObjectName(QStringLiteral("daily-screen"));
    m_backdrop = new DailyBackdrop;
    m_backdrop->setParentItem(this);
    m_backdrop->setZValue(-10);
    Snowfall::markBackdrop(m_backdrop);
    auto* header = new Row;
    header->setCrossAlign(CrossAlign::Center);
    header->addSpacing(72);
    auto* titles = new Column;
    titles->setCrossAlign(CrossAlign::Stretch);
    titles->add(text(QStringLiteral("ӨНӨӨДРИЙН"), kicker()));
    titles->add(text(QStringLiteral("Сорилт"),
                     AppText::display(32, {.color = AppColors::ink, .weight = 900}), 1, 18));
    header->addFlex(titles);
    m_body = new Slot;
    ScrollHeaderPageOptions options;
    options.onBack = [this] {
        if (m_router)
            m_router->popOrGo(QStringLiteral("/"));
    };
    options.header = new Padding(QMarginsF(28, 18, 28, 10), header);
    options.slivers = {m_body};
    options.maxWidth = 1100;
    options.topGap = 24;
    m_page = new ScrollHeaderPage(options);
    adopt(m_page);
    setFlag(ItemClipsChildrenToShape);
    m_consumer = std::make_unique<platform::state::Consumer>(
        container, [this](platform::state::Consumer& c) { build(c); });
    m_consumer->rebuild();
}

DailyChallengeScreen::~DailyChallengeScreen()
{
    m_consumer.reset();
}

void DailyChallengeScreen::build(platform::state::Consumer& c)
{
    const auto daily = c.watch(dailyWithStatusProvider);
    const auto progress = c.watch(userProgressProvider);
    const auto centred = [](QGraphicsWidget* w) {
        return new Padding(QMarginsF(28, 60, 28, 60), w);
    };
    const platform::state::AsyncError* error =
        daily.error() && !daily.hasValue()                               ? daily.error()
        : (daily.hasValue() && progress.error() && !progress.hasValue()) ? progress.error()
                                                                         : nullptr;
    if (error) {
        // What failed goes to the log; the page offers to load again.
        qWarning() << "daily page:" << error->message;
        m_body->setChild(
            centred(loadFailedNotice(QStringLiteral("daily-error"), [container = m_container] {
                container->invalidate(dailyWithStatusProvider);
                container->invalidate(userProgressProvider);
            })));
        return;
    }
    if (!daily.valueOrNull() || !progress.valueOrNull()) {
        m_body->setChild(centred(
            new Align(Qt::AlignCenter, new Spinner(QColor::fromRgba(AppColors::orange), 28))));
        return;
    }
    const DailyWithStatus& status = *daily.valueOrNull();
    if (!status.challenge) {
        auto* t =
            text(zirvel::tr(QStringLiteral("ӨНӨӨДРИЙН сорилт одоогоор тогтоогдоогүй байна."))
                     + QLatin1Char('\n') + zirvel::tr(QStringLiteral("Дараа дахин шалгана уу!")),
                 AppText::body(16, {.color = AppColors::inkSoft, .weight = 800}), 4, 10,
                 Qt::AlignHCenter);
        t->setObjectName(QStringLiteral("daily-none"));
        m_body->setChild(centred(t));
        return;
    }
    const DailyChallenge& challenge = *status.challenge;
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    std::function<void()> open;
    if (challenge.activity) {
        const QString id = challenge.activity->id;
        open = [this, id] {
            if (m_router)
                (void)m_router->push(QStringLiteral("/activity/")
                                     + platform::router::encodeSegment(id));
        };
    }
    column->add(new HeroCard(challenge, status.done, open));
    // A list that is loading or failed counts as empty; the section grows as each arrives.
    const auto exams = c.watch(myExamsProvider);
    const auto assignments = c.watch(classEeshAssignmentsProvider);
    const QString eeshSubject = c.watch(eeshSubjectProvider).id;
    static const std::vector<TeacherExam> noExams;
    static const std::vector<SubjectEeshAssignment> noAssignments;
    if (QGraphicsWidget* teacher = dailyTeacherExamsSection(
            exams.valueOrNull() ? exams.valueOrNull()->exams : noExams,
            assignments.valueOrNull() ? assignments.valueOrNull()->items : noAssignments,
            c.read(eeshClockProvider)(), eeshSubject, m_router))
        column->add(teacher);
    column->addSpacing(16);
    column->add(new EqualPair(streakCard(progress.valueOrNull()->streakDays),
                              rewardCard(challenge, status.done)));
    column->addSpacing(16);
    column->add(recentCard(c, *progress.valueOrNull()));
    m_body->setChild(new Padding(QMarginsF(28, 6, 28, 28), column));
}

QSizeF DailyChallengeScreen::measureContent(QSizeF constraint) const
{
    return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
}

void DailyChallengeScreen::arrange(const QRectF& content)
{
    m_backdrop->setGeometry(content);
    place(m_page, content);
}

QGraphicsWidget* makeDailyChallengeScreen(platform::state::ProviderContainer& container,
                                          platform::router::Router* router)
{
    return new DailyChallengeScreen(container, router);
}

}  // namespace zirvel
