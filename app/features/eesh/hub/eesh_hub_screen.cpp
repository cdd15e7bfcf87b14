#include "app/features/eesh/hub/eesh_hub_screen.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "app/features/eesh/eesh_start.h"
#include "app/features/eesh/hub/eesh_hub_texts.h"
#include "app/features/eesh/review/eesh_solution.h"
#include "app/state/eesh_providers.h"
#include "platform/router/location.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/state/providers.h"
#include "platform/time/clock.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/text/text_scale.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace zirvel {

using platform::ui::Column;
using platform::ui::CrossAlign;
using platform::ui::Row;
using platform::ui::SizedBox;
using namespace eesh_look;

namespace {

FitText* label(const QString& text, const TextStyle& style, int lines = 1, double minSize = 10)
{
    return eeshLabel(text, style, lines, Qt::AlignLeft, minSize);
}

// The mode cards' pictures, drawn in code like the look's other icons.
class HubGlyph : public QGraphicsWidget {
public:
    HubGlyph(EeshHubModeCard::Glyph glyph, double size, quint32 color)
        : m_glyph(glyph), m_size(size), m_color(color)
    {
        setMinimumSize(size, size);
        setMaximumSize(size, size);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const double s = m_size;
        p->setRenderHint(QPainter::Antialiasing);
        QPen pen(QColor::fromRgba(m_color), s * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        switch (m_glyph) {
        case EeshHubModeCard::Glyph::timer: {
            const QPointF c(s / 2, s * 0.56);
            p->drawEllipse(c, s * 0.36, s * 0.36);
            p->drawLine(QPointF(s * 0.4, s * 0.08), QPointF(s * 0.6, s * 0.08));
            p->drawLine(c, QPointF(c.x(), c.y() - s * 0.22));
            p->drawLine(c, QPointF(c.x() + s * 0.15, c.y()));
            break;
        }
        case EeshHubModeCard::Glyph::shuffle: {
            QPainterPath a, b;
            a.moveTo(s * 0.1, s * 0.28);
            a.cubicTo(s * 0.5, s * 0.28, s * 0.5, s * 0.72, s * 0.86, s * 0.72);
            b.moveTo(s * 0.1, s * 0.72);
            b.cubicTo(s * 0.5, s * 0.72, s * 0.5, s * 0.28, s * 0.86, s * 0.28);
            p->drawPath(a);
            p->drawPath(b);
            for (const double y : {0.28, 0.72}) {
                p->drawLine(QPointF(s * 0.86, s * y), QPointF(s * 0.74, s * (y - 0.1)));
                p->drawLine(QPointF(s * 0.86, s * y), QPointF(s * 0.74, s * (y + 0.1)));
            }
            break;
        }
        case EeshHubModeCard::Glyph::bolt: {
            QPolygonF bolt;
            bolt << QPointF(s * 0.58, s * 0.06) << QPointF(s * 0.22, s * 0.56)
                 << QPointF(s * 0.48, s * 0.56) << QPointF(s * 0.40, s * 0.94)
                 << QPointF(s * 0.78, s * 0.42) << QPointF(s * 0.52, s * 0.42);
            p->setBrush(QColor::fromRgba(m_color));
            p->drawPolygon(bolt);
            break;
        }
        case EeshHubModeCard::Glyph::science:
            EeshIconView::paintIcon(p, EeshIcon::flask, QRectF(0, 0, s, s), m_color);
            break;
        }
    }

private:
    EeshHubModeCard::Glyph m_glyph;
    double m_size;
    quint32 m_color;
};

// A yellow state card: kicker, main line (one line, down to 16) and detail line.
PaperCard* stateCard(const EeshHubCardText& text, const QString& key, std::function<void()> onTap,
                     QGraphicsWidget* extra = nullptr, bool playIcon = false)
{
    auto* col = new Column;
    col->setCrossAlign(CrossAlign::Stretch);
    if (!text.kicker.isEmpty())
        col->add(label(text.kicker, eeshText(13, kMuted, std::nullopt, 800)));
    auto* main = label(text.main, eeshHead(28), 1, 16);
    main->setObjectName(key + QStringLiteral("-main"));
    if (playIcon) {
        auto* line = new Row;
        line->setCrossAlign(CrossAlign::Center);
        line->add(new EeshIconView(EeshIcon::play, 24, kInk));
        line->addSpacing(6);
        line->addFlex(main);
        col->add(line);
    } else {
        col->add(main);
    }
    if (!text.detail.isEmpty())
        col->add(label(text.detail, eeshText(13, kMuted, std::nullopt, 800), 1, 10));
    if (extra) {
        col->addSpacing(6);
        col->add(extra);
    }
    auto* card = eeshCard(col, kYellow, std::move(onTap));
    card->setObjectName(key);
    return card;
}

// The readiness card: the percent, its bar and, when there is room, the weakest chapter.
class ReadinessCard : public platform::ui::LayoutBox {
public:
    ReadinessCard(const std::optional<EeshProgress>& progress, const std::vector<Group>& groups,
                  std::function<void()> onTap)
    {
        const std::optional<int> readiness = progress ? progress->readiness() : std::nullopt;
        auto* col = new Column;
        col->setCrossAlign(CrossAlign::Stretch);
        auto* head = new Row;
        head->setCrossAlign(CrossAlign::Center);
        head->addFlex(label(QStringLiteral("Бэлтгэл"), eeshHead(18)));
        auto* value = label(readiness ? QString::number(*readiness) + QLatin1Char('%') : QStringLiteral("—"),
                            eeshHead(24));
        value->setObjectName(QStringLiteral("eesh-readiness-value"));
        head->add(value);
        col->add(head);
        col->addSpacing(6);
        col->add(new EeshBar(readiness.value_or(0), 14,
                             readiness ? std::optional<quint32>(kGreen) : std::nullopt));
        col->addSpacing(8);
        const auto weakest = progress ? progress->weakest() : std::nullopt;
        m_note = label(weakest ? trArgs(QStringLiteral("Сул сэдэв: {0}"),
                                        {eeshChapterName(weakest->chapter, groups)})
                               : zirvel::tr(QStringLiteral(
                                     "Шалгалт өгмөгц сэдэв бүрийн бэлтгэл энд гарна.")),
                       eeshText(13, kMuted), 3, 10);
        m_note->setObjectName(QStringLiteral("eesh-readiness-note"));
        col->add(m_note);
        col->addStretch();
        m_card = eeshCard(col, kWhite, std::move(onTap));
        m_card->setObjectName(QStringLiteral("eesh-readiness"));
        adopt(m_card);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() > 0 ? constraint.width() : 200, 120};
    }
    void arrange(const QRectF& content) override
    {
        // The note needs a line of 13-point text below the bar.
        const double line = 1.4 * 13 * platform::ui::TextScale::at(this);
        const double used = 14 + 12 + 24 * 1.15 * platform::ui::TextScale::at(this) + 6 + 14 + 8;
        m_note->setVisible(content.height() - used >= line);
        place(m_card, content);
    }

private:
    PaperCard* m_card;
    FitText* m_note;
};

}  // namespace

// --- mode card ---------------------------------------------------------------------------------

EeshHubModeCard::EeshHubModeCard(Params params, QGraphicsItem* parent) : LayoutBox(parent)
{
    setObjectName(params.key);
    // Full form: the icon tile, the title over the subtitle.
    auto* tile = new PaperCard(new HubGlyph(params.glyph, 28, AppColors::readable(params.accent)));
    tile->setColor(params.tile);
    tile->setRadius(14);
    tile->setBorderWidth(2);
    tile->setShadowOffset(QPointF(0, 0));
    tile->setPadding(QMarginsF(12, 12, 12, 12));
    auto* texts = new Column;
    texts->setCrossAlign(CrossAlign::Stretch);
    texts->add(label(params.title, eeshHead(18), 1, 13));
    texts->addSpacing(2);
    texts->add(label(params.subtitle, eeshText(13, kMuted), 3, 11));
    texts->addStretch();
    // The tile beside the texts keeps the card short enough for a low window and large text.
    auto* full = new Row;
    full->setCrossAlign(CrossAlign::Start);
    full->add(new SizedBox(QSizeF(52, 52), tile));
    full->addSpacing(12);
    full->addFlex(texts);
    m_full = eeshCard(full, kWhite, params.onTap);
    m_full->setObjectName(params.key + QStringLiteral("-full"));
    // Compact form: the title (two lines when it has a space) over the short subtitle.
    auto* shortCol = new Column;
    shortCol->setCrossAlign(CrossAlign::Stretch);
    shortCol->add(label(params.title, eeshHead(16), params.title.contains(QLatin1Char(' ')) ? 2 : 1, 10));
    shortCol->addSpacing(2);
    shortCol->add(label(params.compactSubtitle, eeshText(12, kMuted), 3, 10));
    shortCol->addStretch();
    m_short = eeshCard(shortCol, params.tile, params.onTap, 5, QMarginsF(10, 10, 10, 10));
    m_short->setObjectName(params.key + QStringLiteral("-compact"));
    adopt(m_full);
    adopt(m_short);
    m_short->setVisible(false);
    platform::ui::setSemantics(this, {.label = params.title + QStringLiteral(". ") + params.subtitle,
                                      .role = platform::ui::SemanticsRole::Button});
    setEnabled(bool(params.onTap));
}

QSizeF EeshHubModeCard::measureContent(QSizeF constraint) const
{
    return {constraint.width() > 0 ? constraint.width() : 220, 120};
}

void EeshHubModeCard::arrange(const QRectF& content)
{
    m_compact = content.width() < 200;
    m_full->setVisible(!m_compact);
    m_short->setVisible(m_compact);
    place(m_compact ? m_short : m_full, content);
}

// --- mini year dialog --------------------------------------------------------------------------

QGraphicsWidget* eeshMiniYearPanel(const std::vector<int>& years,
                                   std::function<void(std::optional<int>)> done,
                                   const EeshCatalog* catalog)
{
    const auto counted = [](const QString& name, std::optional<int> count) {
        return count ? trCount(QStringLiteral("{0} · {1} даалгавар"), *count, {name, QString::number(*count)})
                     : name;
    };
    const auto countOf = [catalog](int year) -> std::optional<int> {
        if (catalog)
            for (const EeshYearInfo& y : catalog->years)
                if (y.year == year)
                    return y.miniTaskCount;
        return std::nullopt;
    };
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    auto* head = new Row;
    head->setCrossAlign(CrossAlign::Center);
    head->addFlex(label(QStringLiteral("Мини шалгалт · 20 мин"), eeshHead(20), 2));
    head->addSpacing(8);
    auto* close = eeshPill({.icon = EeshIcon::close, .onTap = [done] { done(std::nullopt); },
                            .height = 40, .key = QStringLiteral("eesh-mini-close")});
    platform::ui::setSemantics(close, {.label = zirvel::tr(QStringLiteral("Хаах")),
                                       .role = platform::ui::SemanticsRole::Button});
    head->add(close);
    column->add(head);
    column->addSpacing(8);
    column->add(label(QStringLiteral("Аль оны даалгавраас бодох вэ?"), eeshText(15, kMuted), 3));
    column->addSpacing(12);
    auto* pills = new platform::ui::Flow;
    pills->setSpacing(8);
    pills->setRunSpacing(10);
    StickerButton* all = eeshPill({.label = counted(zirvel::tr(QStringLiteral("Бүх оноос")),
                                                    catalog ? catalog->miniTaskCount : std::nullopt),
                                   .onTap = [done] { done(0); },
                                   .color = kYellow, .height = 44, .key = QStringLiteral("eesh-mini-all")});
    double shadow = all->depth();
    pills->add(all);
    for (const int year : years) {
        StickerButton* pill = eeshPill({.label = counted(QString::number(year), countOf(year)),
                                        .onTap = [done, year] { done(year); },
                                        .height = 44, .key = QStringLiteral("eesh-mini-") + QString::number(year)});
        shadow = std::max(shadow, pill->depth());
        pills->add(pill);
    }
    column->add(pills);
    // Room for the last row's shadows, which the scrolled area would cut flat (its edge anti-aliased
    // half a pixel further).
    column->addSpacing(std::ceil(shadow + 0.5));
    auto* scroll = new platform::ui::ScrollView(Qt::Vertical);
    scroll->setContent(column);
    auto* card = new PaperCard(scroll);
    card->setObjectName(QStringLiteral("eesh-mini-dialog"));
    card->setColor(kWhite);
    card->setRadius(18);
    card->setBorderWidth(3);
    card->setShadowOffset(QPointF(0, 6));
    card->setPadding(QMarginsF(18, 16, 18, 16));
    auto* box = new SizedBox(QSizeF(-1, -1), card);
    box->setMaxSize(QSizeF(560, -1));
    return box;
}

// --- hub ---------------------------------------------------------------------------------------

EeshHubScreen::EeshHubScreen(platform::state::ProviderContainer& container,
                             platform::router::Router* router, std::optional<QString> assignment,
                             QGraphicsItem* parent)
    : EeshScreen(container, router, parent),
      m_assignment(std::move(assignment)), m_starter(&startEeshAttempt)
{
    setObjectName(QStringLiteral("eesh-hub-screen"));
    watchProviders();
}

void EeshHubScreen::build(platform::state::Consumer& c)
{
    m_subject = c.watch(eeshSubjectProvider);
    const auto clock = c.watch(eeshClockProvider);
    m_now = clock ? clock() : platform::time::now().toUTC();
    const auto catalog = c.watch(eeshCatalogProvider);
    m_catalog = catalog.valueOrNull() ? std::optional(*catalog.valueOrNull()) : std::nullopt;
    m_catalogError = !m_catalog && catalog.error() ? catalog.error()->exception : nullptr;
    const auto progress = c.watch(eeshProgressProvider);
    m_progress = progress.valueOrNull() ? std::optional(*progress.valueOrNull()) : std::nullopt;
    const auto today = c.watch(eeshMistakesProvider(QStringLiteral("today")));
    m_dueToday = today.valueOrNull() ? std::optional(today.valueOrNull()->today) : std::nullopt;
    const auto plan = c.watch(eeshPlanProvider);
    m_plan = plan.valueOrNull() ? std::optional(*plan.valueOrNull()) : std::nullopt;
    const auto contest = c.watch(eeshContestProvider);
    m_contest = contest.valueOrNull() ? std::optional(*contest.valueOrNull()) : std::nullopt;
    m_contestFailed = !m_contest && contest.error();
    const auto assignments = c.watch(eeshAssignmentsProvider);
    m_assignmentsSettled = assignments.hasValue() || assignments.hasError();
    m_assignments = assignments.valueOrNull() ? assignments.valueOrNull()->items
                                              : std::vector<EeshAssignment>{};
    const auto groups = c.watch(eeshGroupsProvider);
    m_groups = groups.valueOrNull() ? *groups.valueOrNull() : std::vector<Group>{};
    maybeAutoStart();
    rebuild();
}

void EeshHubScreen::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    rebuild();
}

void EeshHubScreen::maybeAutoStart()
{
    if (!m_assignment || m_autoStarted || !m_assignmentsSettled)
        return;
    m_autoStarted = true;
    const auto it = std::find_if(m_assignments.begin(), m_assignments.end(),
                                 [&](const EeshAssignment& a) { return a.id == *m_assignment; });
    if (it == m_assignments.end() || it->done() || !it->open(m_now))
        return;
    // After the frame that shows the hub.
    QTimer::singleShot(0, this, [this, assignment = *it] {
        if (!m_busy)
            startAssignment(assignment);
    });
}

void EeshHubScreen::startAssignment(const EeshAssignment& assignment)
{
    if (assignment.inProgress() && !assignment.myAttempt->id.isEmpty()) {
        if (!m_router)
            return;
        const QPointer<EeshHubScreen> self(this);
        const platform::state::ContainerHandle handle = m_container;
        const QPointer<platform::router::Router> nav(m_router);
        const QString id = assignment.myAttempt->id;
        platform::ui::launch([self, handle, nav, id]() -> QCoro::Task<void> {
            co_await nav->push(QStringLiteral("/eesh/attempt/") + platform::router::encodeSegment(id));
            if (auto* c = handle.get(); c && self)
                invalidateEesh(*c);
        });
        return;
    }
    start({.mode = EeshMode::assignment, .assignmentId = assignment.id});
}

void EeshHubScreen::start(EeshStartRequest request)
{
    auto* c = m_container.get();
    if (!c || !m_starter)
        return;
    const QPointer<EeshHubScreen> self(this);
    m_starter(this, *c, m_router, std::move(request), [self](bool busy) {
        if (self)
            self->setBusy(busy);
    });
}

void EeshHubScreen::random()
{
    const QPointer<EeshHubScreen> self(this);
    platform::ui::launch([self]() -> QCoro::Task<void> {
        if (!self)
            co_return;
        const std::optional<int> limit =
            self->m_catalog ? self->m_catalog->commonTimeLimitSec() : std::nullopt;
        const QString body = eeshHubModeTexts(self->m_subject, limit).randomConfirm;
        const bool yes = co_await eeshConfirm(self.data(), zirvel::tr(QStringLiteral("Санамсаргүй шалгалт")),
                                              body, zirvel::tr(QStringLiteral("Эхлэх")));
        if (yes && self)
            self->start({.mode = EeshMode::random});
    });
}

void EeshHubScreen::mini()
{
    std::vector<int> years;
    if (m_catalog)
        for (const EeshYearInfo& y : m_catalog->years)
            years.push_back(y.year);
    else
        for (int y = 2025; y >= 2015; --y)
            years.push_back(y);
    auto* host = platform::ui::OverlayHost::of(this);
    if (!host)
        return;
    auto overlay = std::make_shared<QPointer<platform::ui::Overlay>>();
    auto* panel = eeshMiniYearPanel(
        years,
        [overlay](std::optional<int> year) {
            if (*overlay)
                (*overlay)->close(year ? QVariant(*year) : QVariant());
        },
        m_catalog ? &*m_catalog : nullptr);
    platform::ui::DialogOptions options;
    options.insets = QMarginsF(24, 16, 24, 16);
    options.opener = this;
    platform::ui::Overlay* open = host->openDialog(panel, options);
    *overlay = open;
    const QPointer<EeshHubScreen> self(this);
    platform::ui::launch([self, open = QPointer<platform::ui::Overlay>(open)]() -> QCoro::Task<void> {
        if (!open)
            co_return;
        const platform::ui::OverlayValue value = co_await open->result();
        if (!self)
            co_return;
        if (value && value->isValid())
            self->miniChosen(value->toInt());
        else
            self->miniChosen(std::nullopt);
    });
}

void EeshHubScreen::miniChosen(std::optional<int> year)
{
    if (!year)
        return;
    EeshStartRequest request{.mode = EeshMode::mini};
    if (*year != 0)
        request.year = *year;
    start(std::move(request));
}

QGraphicsWidget* EeshHubScreen::buildContent(QSizeF size)
{
    return new EeshPage(buildBody(QSizeF(std::max(0.0, size.width() - 28), std::max(0.0, size.height() - 18))));
}

QGraphicsWidget* EeshHubScreen::buildBody(QSizeF size)
{
    if (!m_catalog && m_catalogError) {
        auto* col = new Column;
        col->setCrossAlign(CrossAlign::Stretch);
        col->add(eeshBackRow(eeshBack({}, QStringLiteral("/"), m_router)));
        col->addFlex(eeshErrorMessage(m_catalogError, reloading(eeshCatalogProvider)));
        return col;
    }
    const double width = std::min(size.width(), 1100.0);
    const double side = std::clamp(width * 0.3, 200.0, 300.0);
    const double height = std::clamp(size.height(), 300.0, 640.0);
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Stretch);
    row->add(new SizedBox(QSizeF(side, -1), buildLeft()));
    row->addSpacing(14);
    row->addFlex(buildRight());
    auto* fixed = new SizedBox(QSizeF(width, height), row);
    QGraphicsWidget* body = fixed;
    if (size.height() < 300) {
        auto* scroll = new platform::ui::ScrollView(Qt::Vertical);
        scroll->setObjectName(QStringLiteral("eesh-hub-scroll"));
        scroll->setContent(fixed);
        body = scroll;
    }
    auto* box = new SizedBox;
    box->setMaxSize(QSizeF(1100, -1));
    box->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    box->setChild(body);
    return box;
}

QGraphicsWidget* EeshHubScreen::buildLeft()
{
    auto* left = new Column;
    left->setCrossAlign(CrossAlign::Stretch);
    const bool base = !m_subject.idPrefix;
    auto* title = base ? label(QStringLiteral("ЭЕШ"), eeshHead(30))
                       : label(eeshSubjectHubTitle(m_subject), eeshHead(30), 1, 16);
    title->setObjectName(QStringLiteral("eesh-hub-title"));
    left->add(eeshHeader(eeshBack({}, QStringLiteral("/"), m_router), title));
    left->addSpacing(10);

    const QPointer<platform::router::Router> nav(m_router);
    auto push = [nav](QString location) {
        return [nav, location] {
            if (nav)
                platform::ui::launch([nav, location]() -> QCoro::Task<void> {
                    if (nav)
                        co_await nav->push(location);
                });
        };
    };
    if (m_catalog && m_catalog->activeAttemptId) {
        const QString id = *m_catalog->activeAttemptId;
        left->add(stateCard({zirvel::tr(QStringLiteral("Дуусаагүй шалгалт байна")),
                             zirvel::tr(QStringLiteral("Үргэлжлүүлэх")),
                             zirvel::tr(QStringLiteral("Хугацаа зогсохгүй явж байгаа."))},
                            QStringLiteral("eesh-continue"),
                            push(QStringLiteral("/eesh/attempt/") + platform::router::encodeSegment(id)),
                            nullptr, true));
    } else if (m_plan) {
        QGraphicsWidget* extra = nullptr;
        if (!m_plan->items.empty()) {
            const int done = m_plan->doneCount();
            const int all = int(m_plan->items.size());
            auto* bar = new Row;
            bar->setCrossAlign(CrossAlign::Center);
            bar->addFlex(new EeshBar(int(std::lround(done * 100.0 / all)), 12, kGreen));
            bar->addSpacing(8);
            bar->add(label(trArgs(QStringLiteral("7 хоног {0}/{1}"),
                                  {QString::number(done), QString::number(all)}),
                           eeshText(12, kInk, std::nullopt, 800)));
            extra = bar;
        }
        left->add(stateCard(eeshHubPlanText(*m_plan), QStringLiteral("eesh-plan-card"),
                            push(QStringLiteral("/eesh/plan")), extra));
    } else {
        left->add(stateCard(eeshHubStatusText(m_catalog ? &*m_catalog : nullptr),
                            QStringLiteral("eesh-status"), {}));
    }
    left->addSpacing(10);
    left->addFlex(new ReadinessCard(m_progress, m_groups, push(QStringLiteral("/eesh/progress"))));
    return left;
}

QGraphicsWidget* EeshHubScreen::buildRight()
{
    auto* right = new Column;
    right->setCrossAlign(CrossAlign::Stretch);
    const QPointer<platform::router::Router> nav(m_router);
    auto push = [nav](QString location) -> std::function<void()> {
        return [nav, location] {
            if (nav)
                platform::ui::launch([nav, location]() -> QCoro::Task<void> {
                    if (nav)
                        co_await nav->push(location);
                });
        };
    };

    if (const auto assignment = pickEeshAssignment(m_assignments, m_now)) {
        const EeshHubBannerText text = eeshHubBannerText(*assignment, m_now);
        std::function<void()> go;
        if (text.open && !m_busy)
            go = [this, a = *assignment] { startAssignment(a); };
        auto* texts = new Column;
        texts->setCrossAlign(CrossAlign::Stretch);
        texts->add(label(text.headline, eeshHead(16), 1, 11));
        if (!text.detail.isEmpty())
            texts->add(label(text.detail, eeshText(12, kMuted), 1, 10));
        auto* line = new Row;
        line->setCrossAlign(CrossAlign::Center);
        line->addFlex(texts);
        if (text.open) {
            line->addSpacing(8);
            line->add(eeshPill({.label = text.action, .onTap = go, .color = 0xFF3D84C6,
                                .textColor = kWhite, .height = 40,
                                .key = QStringLiteral("eesh-assignment-go")}));
        }
        auto* card = eeshCard(line, 0xFFDCEBFA, go, 5, QMarginsF(12, 4, 12, 4));
        card->setObjectName(QStringLiteral("eesh-assignment"));
        right->add(new SizedBox(QSizeF(-1, 58), card));
        right->addSpacing(10);
    }

    const std::optional<int> limit = m_catalog ? m_catalog->commonTimeLimitSec() : std::nullopt;
    const EeshHubModeTexts texts =
        eeshHubModeTexts(m_subject, limit, m_catalog ? m_catalog->taskCountRange() : std::nullopt);
    const EeshLinkKind orange = eeshLinkKind(QStringLiteral("topic"));
    const EeshLinkKind blue = eeshLinkKind(QStringLiteral("intro"));
    const EeshLinkKind green = eeshLinkKind(QStringLiteral("sim"));
    const EeshLinkKind yellow = eeshLinkKind(QString());
    std::function<void()> onRandom, onMini;
    if (!m_busy) {
        onRandom = [this] { random(); };
        onMini = [this] { mini(); };
    }
    auto mode = [](EeshHubModeCard::Params p) { return new EeshHubModeCard(std::move(p)); };
    auto* grid = new Column;
    grid->setCrossAlign(CrossAlign::Stretch);
    auto* first = new Row;
    first->setCrossAlign(CrossAlign::Stretch);
    first->addFlex(mode({QStringLiteral("eesh-mode-full"), zirvel::tr(QStringLiteral("Бүтэн шалгалт")),
                         texts.fullBody, texts.fullShort, EeshHubModeCard::Glyph::timer, orange.tile,
                         orange.accent, push(QStringLiteral("/eesh/pick"))}));
    first->addSpacing(10);
    first->addFlex(mode({QStringLiteral("eesh-mode-random"), zirvel::tr(QStringLiteral("Санамсаргүй")),
                         texts.randomBody, texts.randomShort, EeshHubModeCard::Glyph::shuffle,
                         blue.tile, blue.accent, onRandom}));
    auto* second = new Row;
    second->setCrossAlign(CrossAlign::Stretch);
    const EeshHubMiniTexts miniTexts = eeshHubMiniTexts(m_catalog ? &*m_catalog : nullptr);
    second->addFlex(mode({QStringLiteral("eesh-mode-mini"), zirvel::tr(QStringLiteral("Мини 20%")),
                          miniTexts.body, miniTexts.compact, EeshHubModeCard::Glyph::bolt,
                          yellow.tile, yellow.accent, onMini}));
    second->addSpacing(10);
    second->addFlex(mode({QStringLiteral("eesh-mode-playground"),
                          zirvel::tr(QStringLiteral("Дасгалын талбай")),
                          zirvel::tr(QStringLiteral("Дармагц хариу, бодолт, холбогдох хичээл гарна")),
                          zirvel::tr(QStringLiteral("Шууд хариу, бодолт")), EeshHubModeCard::Glyph::science,
                          green.tile, green.accent, push(QStringLiteral("/eesh/playground"))}));
    grid->addFlex(first);
    grid->addSpacing(10);
    grid->addFlex(second);
    right->addFlex(grid);
    right->addSpacing(10);

    auto* rows = new Row;
    rows->setCrossAlign(CrossAlign::Stretch);
    auto* mistakes = new EeshRowCard(EeshIcon::book, kRed, kCream,
                                     zirvel::tr(QStringLiteral("Алдааны дэвтэр")),
                                     eeshHubMistakesText(m_dueToday), push(QStringLiteral("/eesh/mistakes")));
    mistakes->setObjectName(QStringLiteral("eesh-mistakes-row"));
    rows->addFlex(mistakes);
    if (!m_contestFailed) {
        rows->addSpacing(10);
        auto* contest = new EeshRowCard(EeshIcon::trophy, kViolet, kLilac,
                                        zirvel::tr(QStringLiteral("7 хоногийн сорил")),
                                        eeshHubContestText(m_contest ? &*m_contest : nullptr, m_now,
                                                           m_catalog ? &*m_catalog : nullptr),
                                        push(QStringLiteral("/eesh/contest")));
        contest->setObjectName(QStringLiteral("eesh-contest-row"));
        rows->addFlex(contest);
    }
    right->add(new SizedBox(QSizeF(-1, 58), rows));
    return right;
}

QGraphicsWidget* makeEeshHubScreen(platform::state::ProviderContainer& container,
                                   platform::router::Router* router, std::optional<QString> assignment)
{
    return new EeshHubScreen(container, router, std::move(assignment));
}

}  // namespace zirvel
