#include "app/features/home/home_screen.h"

#include "app/core/l10n/app_locale.h"
#include "app/data/catalogue/catalogue_records.h"
#include "app/data/models/user_progress.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/locations/id_locations.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/birth_year_sheet.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/flag_badge.h"
#include "app/core/widgets/item_context.h"
#include "app/core/widgets/search_pill.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/winter/new_year_fireworks.h"
#include "app/core/winter/winter_theme.h"
#include "app/data/models/tour_records.h"
#include "app/data/models/tournament.h"
#include "app/features/auth/account_gate.h"
#include "app/features/auth/account_sheets.h"
#include "app/features/home/home_header_layout.h"
#include "app/features/home/home_prompts.h"
#include "app/features/home/home_tile_view.h"
#include "app/features/simulators/sim_list_items.h"
#include "app/features/subjects/subject_download.h"
#include "app/features/subjects/subject_sheet.h"
#include "app/features/tournament/tour_ticker.h"
#include "app/state/auth_controller.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/catalogue/recent_topic.h"
#include "app/state/catalogue/subject_pick_gate.h"
#include "app/state/repository_providers.h"
#include "app/state/topic_providers.h"
#include "app/state/tournament/tournament_providers.h"
#include "platform/router/location.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/time/async.h"
#include "platform/time/clock.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/scene/messenger.h"

#include <QGraphicsSceneResizeEvent>
#include <algorithm>
#include <QPointer>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QUrl>

namespace zirvel {

namespace {

using namespace platform::ui;

// How often a question waiting for home looks whether home is in view again.
constexpr std::chrono::milliseconds kHomeInViewPollMs{150};

enum class HeaderGlyph { play, login, dropDown };

class Glyph : public QGraphicsWidget {
public:
    Glyph(HeaderGlyph glyph, double size, quint32 color)
        : m_glyph(glyph)
        , m_color(color)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        setPreferredSize(size, size);
        setMinimumSize(size, size);
        setMaximumSize(size, size);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        const double s = r.width();
        const QColor c = QColor::fromRgba(m_color);
        QPainterPath path;
        switch (m_glyph) {
        case HeaderGlyph::play:
            path.moveTo(s * 0.28, s * 0.18);
            path.lineTo(s * 0.82, s * 0.5);
            path.lineTo(s * 0.28, s * 0.82);
            path.closeSubpath();
            painter->fillPath(path, c);
            return;
        case HeaderGlyph::dropDown:
            path.moveTo(s * 0.25, s * 0.38);
            path.lineTo(s * 0.75, s * 0.38);
            path.lineTo(s * 0.5, s * 0.66);
            path.closeSubpath();
            painter->fillPath(path, c);
            return;
        case HeaderGlyph::login: {
            QPen pen(c, s * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            painter->setPen(pen);
            painter->drawLine(QPointF(s * 0.12, s * 0.5), QPointF(s * 0.6, s * 0.5));
            painter->drawPolyline(QPolygonF({QPointF(s * 0.42, s * 0.3), QPointF(s * 0.62, s * 0.5),
                                             QPointF(s * 0.42, s * 0.7)}));
            painter->drawPolyline(
                QPolygonF({QPointF(s * 0.6, s * 0.14), QPointF(s * 0.86, s * 0.14),
                           QPointF(s * 0.86, s * 0.86), QPointF(s * 0.6, s * 0.86)}));
            return;
        }
        }
    }

private:
    HeaderGlyph m_glyph;
    quint32 m_color;
};

StickerButton* headerButton(const QString& key, HeaderGlyph glyph, const QString& source,
                            quint32 background, quint32 foreground, double scale, double maxWidth,
                            std::function<void()> onTap)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(6 * scale);
    row->add(new Glyph(glyph, 18 * scale, foreground));
    auto* label =
        new FitText(source, AppText::body(12 * scale, {.color = foreground,
                                                       .letterSpacing = headerLetterSpacing(source),
                                                       .weight = 900}));
    label->setMinFontSize(8);
    row->addFlex(label, 1, FlexFit::Loose);
    auto* button = new StickerButton(row, std::move(onTap));
    button->setObjectName(key);
    button->setBackground(background);
    button->setForeground(foreground);
    button->setDepth(4);
    button->setPadding(QMarginsF(14 * scale, 9 * scale, 16 * scale, 9 * scale));
    button->setMaximumWidth(maxWidth);
    return button;
}

// The header's left area: subject button, language button and search pill as its width allows.
class HeaderLeft : public LayoutBox {
public:
    HeaderLeft(const HomeHeaderInputs& in, double scale, std::function<void()> openSubjects,
               std::function<void(const QString&)> openSearch)
        : m_in(in)
        , m_scale(scale)
        , m_openSubjects(std::move(openSubjects))
        , m_openSearch(std::move(openSearch))
    {
        m_natural = in.multiSubject ? std::min(SubjectButton::naturalWidth(in.subject, scale),
                                               SubjectButton::kMaxWidth * scale)
                                    : 0;
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(0.0, constraint.width()), 50 * m_scale};
    }
    void arrange(const QRectF& c) override
    {
        const HomeHeaderLayout layout =
            homeHeaderLayout(c.width(), m_scale, m_in.multiSubject, m_natural);
        if (!m_built || !(layout == m_layout))
            build(layout);
        const double s = m_scale;
        double x = c.left();
        const auto put = [&](QGraphicsWidget* w, double width) {
            const double h = std::min(c.height(), measure(w, {width, -1}).height());
            place(w, QRectF(x, c.center().y() - h / 2, width, h));
            x += width + 10 * s;
        };
        if (m_subject)
            put(m_subject, m_layout.subjectIconOnly ? 62 * s + 6 : m_natural);
        if (m_lang) {
            const double natural = measure(m_lang, {-1, -1}).width();
            const double cap = m_layout.languageCompact ? 80 * s : 150 * s;
            put(m_lang, std::min({natural, cap, std::max(0.0, c.right() - x)}));
        }
        if (m_search)
            put(m_search, std::max(0.0, c.right() - x));
    }

private:
    void build(const HomeHeaderLayout& layout)
    {
        for (QGraphicsWidget* w : {m_subject, m_lang, m_search}) {
            if (!w)
                continue;
            w->hide();
            release(w);
            w->setParentItem(nullptr);
            w->deleteLater();
        }
        m_subject = m_lang = m_search = nullptr;
        m_layout = layout;
        m_built = true;
        const double s = m_scale;
        if (layout.subjectButton) {
            m_subject = new SubjectButton(m_in.subject, s, layout.subjectIconOnly, m_openSubjects);
            adopt(m_subject);
        }
        if (layout.languageButton) {
            const QString code = service(appLocaleProvider).current();
            auto* row = new Row;
            row->setCrossAlign(CrossAlign::Center);
            row->setSpacing(6 * s);
            row->add(new LangFlag(code, 20 * s));
            if (!layout.languageCompact) {
                // A language's own name is never translated.
                auto* name = new TextBlock(languageNativeName(code));
                name->setFont(AppText::body(13 * s, {.weight = 800}).font());
                name->setColor(QColor::fromRgba(AppColors::ink));
                name->setMaxLines(1);
                row->addFlex(name, 1, FlexFit::Loose);
            }
            row->add(new Glyph(HeaderGlyph::dropDown, 18 * s, AppColors::ink));
            auto* button = new StickerButton(row, [this] {
                QPointer<QGraphicsWidget> self(m_lang);
                launch([self]() -> QCoro::Task<void> {
                    if (self)
                        co_await showLanguageSheet(self);
                });
            });
            button->setObjectName(QStringLiteral("home-lang"));
            button->setDepth(4);
            button->setPadding(QMarginsF(10 * s, 9 * s, 8 * s, 9 * s));
            m_lang = button;
            adopt(m_lang);
        }
        if (layout.searchPill) {
            m_search = new SearchPill(std::nullopt, s, m_openSearch);
            adopt(m_search);
        }
    }

    HomeHeaderInputs m_in;
    double m_scale;
    double m_natural = 0;
    std::function<void()> m_openSubjects;
    std::function<void(const QString&)> m_openSearch;
    HomeHeaderLayout m_layout;
    bool m_built = false;
    QGraphicsWidget* m_subject = nullptr;
    QGraphicsWidget* m_lang = nullptr;
    QGraphicsWidget* m_search = nullptr;
};

// The column of the page: at most 1180 wide and centred.
class HomeColumn : public LayoutBox {
public:
    HomeColumn(QGraphicsWidget* header, QGraphicsWidget* strip, QGraphicsWidget* grid)
        : m_header(header)
        , m_strip(strip)
        , m_grid(grid)
    {
        adopt(header);
        adopt(strip);
        adopt(grid);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
    }
    void arrange(const QRectF& c) override
    {
        const double w = std::min(1180.0, c.width());
        const double x = c.left() + (c.width() - w) / 2;
        double y = c.top();
        const double hh = measure(m_header, {w, -1}).height();
        place(m_header, QRectF(x, y, w, hh));
        y += hh;
        const double sh = measure(m_strip, {w, -1}).height();
        place(m_strip, QRectF(x, y + (sh > 0 ? 10 : 0), w, sh));
        y += sh > 0 ? sh + 10 : 0;
        y += 14;
        place(m_grid, QRectF(x, y, w, std::max(0.0, c.bottom() - y)));
    }

private:
    QGraphicsWidget* m_header;
    QGraphicsWidget* m_strip;
    QGraphicsWidget* m_grid;
};

}  // namespace

HomeTournamentStrip::HomeTournamentStrip(MyTournament tournament,
                                         std::function<void(const QString&)> push,
                                         QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_tour(std::move(tournament))
    , m_push(std::move(push))
{
    setObjectName(QStringLiteral("home-tournament-ready"));
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(12);
    // The countdown rides on the shared one-second tick, and only while the strip is on screen.
    auto* text = new TourTicker([this] {
        const std::optional<QString> line = currentLine();
        if (!line && m_shows)  // collapse after the tick, not while the ticker is being rebuilt
            platform::time::defer([self = QPointer<HomeTournamentStrip>(this)] {
                if (self)
                    self->refresh();
            });
        auto* block = new TextBlock(line.value_or(QString()));
        block->setFont(AppText::body(14, {.weight = 800}).font());
        block->setColor(QColor::fromRgba(AppColors::ink));
        block->setMaxLines(2);
        return block;
    });
    row->addFlex(text);
    auto* play = new StickerButton(
        kitText(
            QStringLiteral("ТОГЛОХ"),
            AppText::body(13, {.color = AppColors::white, .letterSpacing = 1.2, .weight = 900})),
        [this] { m_push(target()); });
    play->setObjectName(QStringLiteral("home-tournament-play"));
    play->setBackground(AppColors::orange);
    play->setForeground(AppColors::white);
    play->setDepth(4);
    play->setPadding(QMarginsF(16, 8, 16, 8));
    row->add(play);
    m_row = row;
    m_text = text;
    adopt(row);
    setPadding(QMarginsF(16, 8, 10, 8));
    refresh();
}

QString HomeTournamentStrip::text() const
{
    auto* block = static_cast<TextBlock*>(m_text->child());
    return block ? block->text() : QString();
}

std::optional<QString> HomeTournamentStrip::currentLine() const
{
    if (!m_tour.match || !m_tour.match->actionable())
        return std::nullopt;
    const bool live = m_tour.match->status == TourMatchStatus::live;
    const QString when =
        live ? zirvel::tr(QStringLiteral("явагдаж байна"))
             : zirvel::trArgs(QStringLiteral("{0} дотор ороорой"),
                              {tourClockText(TourClock::until(m_tour.match->deadline))});
    // The tournament's name is the organiser's: only the template is translated.
    return zirvel::trArgs(QStringLiteral("Таны тэмцээний тоглолт бэлэн: {0} · {1} · {2}"),
                          {m_tour.name, zirvel::tr(m_tour.match->label), when});
}

QString HomeTournamentStrip::target() const
{
    if (m_tour.match && m_tour.match->status == TourMatchStatus::live)
        return tournamentLocation(m_tour.id);
    return tournamentMatchLocation(m_tour.id, m_tour.match ? m_tour.match->idx : 0);
}

void HomeTournamentStrip::refresh()
{
    const bool shows = m_tour.match && m_tour.match->actionable();
    if (shows != m_shows) {
        m_shows = shows;
        m_row->setVisible(shows);
        setPadding(shows ? QMarginsF(16, 8, 10, 8) : QMarginsF());
        updateGeometry();
        update();
    }
}

void HomeTournamentStrip::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!m_shows)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 2.5));
    painter->setBrush(QColor::fromRgba(AppColors::yellow));
    painter->drawRoundedRect(rect().adjusted(1.25, 1.25, -1.25, -1.25), 18, 18);
}

QSizeF HomeTournamentStrip::measureContent(QSizeF constraint) const
{
    return m_shows ? measure(m_row, constraint) : QSizeF(0, 0);
}

void HomeTournamentStrip::arrange(const QRectF& content)
{
    place(m_row, m_shows ? content : QRectF());
}

std::optional<QString> homeContinueSlug(const std::optional<QString>& recentSlug,
                                        const UserProgress* progress,
                                        const std::vector<Topic>* topics,
                                        const QString& subjectId)
{
    if (recentSlug && !recentSlug->isEmpty())
        return recentSlug;
    if (!progress || !topics)
        return std::nullopt;
    const CompletedActivity* last = nullptr;
    const Topic* lastTopic = nullptr;
    for (const CompletedActivity& done : progress->completedActivities) {
        if (!done.topicId || (last && done.completedAt <= last->completedAt))
            continue;
        const auto topic = std::find_if(topics->begin(), topics->end(), [&](const Topic& t) {
            return t.id == *done.topicId && t.subjectId == subjectId;
        });
        if (topic == topics->end() || topic->slug.isEmpty())
            continue;
        last = &done;
        lastTopic = &*topic;
    }
    return lastTopic ? std::optional<QString>(lastTopic->slug) : std::nullopt;
}

QString homeStartLocation(const std::optional<QString>& recentSlug,
                          const std::optional<QString>& startSlug)
{
    if (recentSlug && !recentSlug->isEmpty())
        return QStringLiteral("/topic/") + platform::router::encodeSegment(*recentSlug);
    if (startSlug && !startSlug->isEmpty())
        return QStringLiteral("/topic/") + platform::router::encodeSegment(*startSlug);
    return QStringLiteral("/groups");
}

HomeScreen::HomeScreen(SimShell shell, bool runPrompts, QGraphicsItem* parent)
    : SimShellPage(shell, SimBlobs::blueTopLeftPinkBottomRight, parent)
{
    setObjectName(QStringLiteral("home"));
    m_fireworks = new NewYearFireworks(this);
    m_fireworks->setZValue(10);
    m_headerSlot = new SimSlot;
    // The header's pill buttons stay bare while new-year effects are on.
    NoSnowCap::mark(m_headerSlot);
    m_stripSlot = new SimSlot;
    // A tile that needs an account tells a guest so where it was tapped.
    m_grid = new HomeTileGrid(*shell.container, [this, container = shell.container](
                                                    const QString& route) {
        openThroughAccountGate(this, *container, [this](const QString& to) { push(to); }, route);
    });
    setContent(new HomeColumn(m_headerSlot, m_stripSlot, m_grid));
    setContentMargins(QMarginsF(24, 18, 24, 22));
    m_fireworks->setRouteCurrent(routeCurrent());
    if (shell.router)
        connect(shell.router, &platform::router::Router::routeChanged, this,
                [this] { m_fireworks->setRouteCurrent(routeCurrent()); });
    startConsumer([this](platform::state::Consumer& consumer) { build(consumer); });
    if (runPrompts)
        startPrompts();
}

HomeScreen::~HomeScreen()
{
    *m_alive = false;
}

bool HomeScreen::routeCurrent() const
{
    // A page shown without a router, or before the router has any page, counts as current.
    const platform::router::Router* router = shell().router;
    const platform::router::Page* top = router ? router->top() : nullptr;
    if (!top)
        return true;
    return !top->dialog && top->item && (top->item == this || top->item->isAncestorOf(this));
}

void HomeScreen::build(platform::state::Consumer& consumer)
{
    HomeHeaderInputs in;
    const AuthState auth = consumer.watch(authControllerProvider);
    in.signedIn = auth.user.has_value();
    in.multiSubject = consumer.watch(multiSubjectProvider);
    in.subject = consumer.watch(currentSubjectProvider);
    in.subjects = consumer.watch(visibleSubjectsProvider);
    const std::optional<RecentTopic> recent =
        consumer.watch(visibleRecentTopicProvider(in.subject.id));
    std::optional<QString> continued = recent ? std::optional<QString>(recent->topicSlug)
                                              : std::nullopt;
    if (!continued) {
        const auto progress = consumer.watch(userProgressProvider);
        const auto topics = consumer.watch(allTopicsProvider);
        continued = homeContinueSlug(std::nullopt, progress.valueOrNull(), topics.valueOrNull(),
                                     in.subject.id);
    }
    in.hasRecentTopic = continued.has_value();
    std::optional<QString> start;
    consumer.watch(startTopicSlugProvider)
        .when([&](const std::optional<QString>& slug) { start = slug; },
              [](const platform::state::AsyncError&) {}, [] {});
    in.startLocation = homeStartLocation(continued, start);
    m_header = in;

    buildHeader();

    std::optional<MyTournament> ready;
    if (consumer.watch(tournamentVisibleProvider) && in.signedIn)
        ready = consumer.watch(myReadyTournamentProvider);
    if (ready && ready->match)
        m_stripSlot->setChild(
            new HomeTournamentStrip(*ready, [this](const QString& l) { push(l); }));
    else
        m_stripSlot->setChild(nullptr);
}

void HomeScreen::buildHeader()
{
    const HomeHeaderInputs& in = m_header;
    const QSizeF window = windowSizeOf(this);
    const double scale = frameLayoutScale(window);
    const double maxWidth = headerButtonMaxWidth(window.width());
    // The buttons' widest follows the window's width: a new width sets it on the buttons there
    // instead of building the header again (with every text, glyph and snow cap in it).
    QString key = QStringLiteral("%1|%2|%3|%4|%5|%6")
                      .arg(in.signedIn)
                      .arg(in.multiSubject)
                      .arg(in.subject.id)
                      .arg(in.hasRecentTopic)
                      .arg(in.startLocation)
                      .arg(scale);
    for (const Subject& s : in.subjects)
        key += QLatin1Char(',') + s.id;
    if (key == m_headerKey) {
        for (const QPointer<StickerButton>& button : m_headerButtons)
            if (button && button->maximumWidth() != maxWidth)
                button->setMaximumWidth(maxWidth);
        return;
    }
    {
        m_headerKey = key;
        m_headerButtons.clear();
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Center);
        const QPointer<HomeScreen> self(this);
        row->addFlex(new HeaderLeft(
            in, scale,
            [self] {
                if (self)
                    launch([self]() -> QCoro::Task<void> {
                        if (self)
                            co_await self->openSubjects();
                    });
            },
            [this](const QString& location) { push(location); }));
        row->addSpacing(12 * scale);
        const QString startLabel =
            in.hasRecentTopic ? QStringLiteral("ҮРГЭЛЖЛҮҮЛЭХ") : QStringLiteral("ЭХЛЭХ");
        const QString target = in.startLocation;
        auto* start = headerButton(QStringLiteral("home-start"), HeaderGlyph::play, startLabel,
                                   AppColors::orange, AppColors::white, scale, maxWidth,
                                   [this, target] { push(target); });
        row->add(start);
        m_headerButtons.emplace_back(start);
        if (!in.signedIn) {
            row->addSpacing(10 * scale);
            auto* login = headerButton(QStringLiteral("home-login"), HeaderGlyph::login,
                                       QStringLiteral("НЭВТРЭХ"), AppColors::yellow, AppColors::ink,
                                       scale, maxWidth, [this] { push(QStringLiteral("/login")); });
            row->add(login);
            m_headerButtons.emplace_back(login);
        }
        m_headerSlot->setChild(row);
    }
}

void HomeScreen::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    SimShellPage::resizeEvent(event);
    m_fireworks->setGeometry(QRectF(QPointF(0, 0), event->newSize()));
    // The header's sizes follow the window (tablet scale, button caps).
    buildHeader();
}

QCoro::Task<void> HomeScreen::openSubjects()
{
    const QPointer<HomeScreen> self(this);
    const Subject current = m_header.subject;
    const std::vector<Subject> subjects = m_header.subjects;
    const std::optional<Subject> chosen = co_await showSubjectSheet(this, current, subjects);
    if (!self || !chosen || chosen->id == current.id)
        co_return;
    platform::state::ProviderContainer* container = shell().container;
    const bool ready = co_await ensureSubjectReady(shell().router, *container, *chosen);
    if (!self || !ready)
        co_return;
    co_await container->notifier(currentSubjectProvider)->set(*chosen, QStringLiteral("header"));
}

void HomeScreen::startPrompts()
{
    HomePromptSteps steps;
    const std::shared_ptr<bool> alive = m_alive;
    platform::state::ProviderContainer* container = shell().container;
    platform::router::Router* router = shell().router;
    const QPointer<HomeScreen> self(this);
    steps.alive = [alive, self] { return *alive && self; };
    steps.resumeSavedSubject = [router, container]() {
        return resumeSavedSubject(router, *container);
    };
    steps.multiSubject = [container] { return container->read(multiSubjectProvider); };
    steps.shouldAskSubject = [container]() { return SubjectPickGate::shouldAsk(*container); };
    steps.user = [container] { return container->read(authControllerProvider).user; };
    steps.push = [self](const QString& location) {
        if (self)
            self->push(location);
    };
    // Looks again every so often rather than waiting for the router's next page change: a
    // learner who closes the app away from home brings no page change, and a sleep, unlike a
    // signal, is ended when the app shuts down.
    steps.untilInView = [self, alive]() -> QCoro::Task<void> {
        while (*alive && self && !self->routeCurrent())
            co_await platform::time::sleepFor(kHomeInViewPollMs);
    };
    steps.askBirthYear = [self]() -> QCoro::Task<std::optional<int>> {
        if (!self)
            co_return std::nullopt;
        const std::optional<int> year = co_await showBirthYearSheet(self);
        co_return year;
    };
    steps.saveBirthYear = [container](int year) {
        return container->notifier(authControllerProvider)->setBirthYear(year);
    };
    steps.snack = [self](const QString& text) {
        Messenger* messenger = self ? Messenger::of(self) : nullptr;
        if (!messenger)
            return;
        SnackBarOptions options;
        options.text = text;
        options.background = QColor::fromRgba(AppColors::ink);
        messenger->showSnackBar(std::move(options));
    };
    launch([steps]() { return runHomePrompts(steps); });
}

QGraphicsWidget* makeHomeScreen(SimShell shell)
{
    return new HomeScreen(shell);
}

}  // namespace zirvel
