#include "app/features/subjects/subject_download.h"

#include "app/core/content/content_image.h"
#include "app/core/content/content_store.h"
#include "app/core/decorations/decorations.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/subjects/subject_sheet.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/catalogue/subject_pick_gate.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/router/router.h"
#include "platform/state/providers.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/scene/overlay_host.h"

#include <QGraphicsSceneResizeEvent>
#include <QPainter>
#include <cmath>

namespace zirvel {

using namespace std::chrono_literals;

namespace {

constexpr qint64 kMiB = 1048576;

// A rounded track whose fill shows the percent: grey after a failure, green otherwise.
class DownloadBar : public QGraphicsWidget {
public:
    // The fill exists before the size hints are set: setting them may resize the bar at once.
    DownloadBar(int percent, bool failed)
        : m_fill(new QGraphicsWidget(this))
        , m_percent(percent)
        , m_failed(failed)
    {
        m_fill->setObjectName(QStringLiteral("subject-download-bar"));
        m_fill->setProperty("percent", percent);
        setMinimumHeight(14);
        setPreferredSize(200, 14);
        setMaximumHeight(14);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF track = rect().adjusted(1, 1, -1, -1);
        painter->setPen(QPen(AppColors::color(AppColors::ink), 2));
        painter->setBrush(AppColors::color(AppColors::cream));
        painter->drawRoundedRect(track, track.height() / 2, track.height() / 2);
        if (m_percent <= 0)
            return;
        QRectF fill = track.adjusted(2, 2, -2, -2);
        fill.setWidth(fill.width() * m_percent / 100.0);
        painter->setPen(Qt::NoPen);
        painter->setBrush(AppColors::color(m_failed ? 0xFFB8AFA8 : AppColors::green));
        painter->drawRoundedRect(fill, fill.height() / 2, fill.height() / 2);
    }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        QGraphicsWidget::resizeEvent(event);
        const QSizeF s = event->newSize();
        m_fill->setGeometry(QRectF(0, 0, s.width() * m_percent / 100.0, s.height()));
    }

private:
    QGraphicsWidget* m_fill;
    int m_percent = 0;
    bool m_failed = false;
};

class DoneCheck : public QGraphicsWidget {
public:
    DoneCheck()
    {
        setObjectName(QStringLiteral("subject-download-done"));
        setMinimumSize(26, 26);
        setPreferredSize(26, 26);
        setMaximumSize(26, 26);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(AppColors::color(AppColors::green));
        painter->drawEllipse(rect());
        painter->setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath p;
        p.moveTo(7, 13.5);
        p.lineTo(11.5, 18);
        p.lineTo(19.5, 9);
        painter->drawPath(p);
    }
};

// The page's card, centred across the width and down the page, with the page's margins above
// and below it; a page too low for it scrolls.
class CardSlot : public platform::ui::LayoutBox {
public:
    CardSlot(QGraphicsWidget* card, double width, double margin)
        : m_card(card)
        , m_width(width)
        , m_margin(margin)
    {
        adopt(card);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double height = measure(m_card, QSizeF(m_width, -1)).height();
        return {constraint.width() < 0 ? m_width : constraint.width(), height + 2 * m_margin};
    }
    void arrange(const QRectF& area) override
    {
        const double height = measure(m_card, QSizeF(m_width, -1)).height();
        place(m_card, QRectF(area.center().x() - m_width / 2,
                             area.top() + std::max(m_margin, (area.height() - height) / 2), m_width,
                             height));
    }

private:
    QGraphicsWidget* m_card;
    double m_width;
    double m_margin;
};

ContentStore* storeOf(platform::state::ProviderContainer& container)
{
    return container.read(contentStoreProvider);
}

}  // namespace

ShownAmounts shownAmounts(const PackProgress& last, std::optional<qint64> baseTotal)
{
    if (!baseTotal || *baseTotal < last.total)
        return {last.received, last.total};
    return {*baseTotal - last.total + last.received, *baseTotal};
}

int shownPercent(bool finished, ShownAmounts amounts)
{
    if (finished)
        return 100;
    if (amounts.total <= 0)
        return 0;
    const qint64 percent = amounts.received * 100 / amounts.total;
    return int(std::clamp<qint64>(percent, 0, 99));
}

qint64 sizeInMegabytes(qint64 bytes)
{
    return bytes <= 0 ? 0 : (bytes + kMiB - 1) / kMiB;
}

DownloadTexts downloadTexts(const Subject& subject, PackTier tier, bool packInstalled,
                            const PackProgress& last, ShownAmounts amounts, bool finished)
{
    const QString sizeLine =
        amounts.total < 1
            ? zirvel::tr(QStringLiteral("Нэг л удаа татна."))
            : zirvel::trArgs(
                QStringLiteral("{0} МБ. Нэг л удаа татна."),
                {QString::number(std::max<qint64>(1, sizeInMegabytes(amounts.total)))});
    DownloadTexts out;
    out.leave = zirvel::tr(QStringLiteral("Болих")).toUpper();
    if (last.failure) {
        switch (*last.failure) {
        case PackFailure::offline:
            out.title = zirvel::tr(QStringLiteral("Холбогдож чадсангүй"));
            out.sub = zirvel::tr(QStringLiteral("Интернэт холболтоо шалгаад дахин оролдоно уу."));
            out.retry = true;
            break;
        case PackFailure::storage: {
            const qint64 missing =
                std::max<qint64>(1, sizeInMegabytes(amounts.total - amounts.received));
            out.title = zirvel::tr(QStringLiteral("Санах ой хүрэлцэхгүй байна"));
            out.sub = zirvel::trArgs(QStringLiteral("{0} МБ сул зай гаргаад дахин оролдоно уу."),
                                     {QString::number(missing)});
            out.retry = true;
            break;
        }
        case PackFailure::unavailable:
            out.title = zirvel::trArgs(QStringLiteral("{0} одоогоор нээгдээгүй байна"),
                                       {tr(subject.title)});
            out.sub = zirvel::tr(QStringLiteral("Дараа дахин оролдоно уу."));
            out.bar = false;
            out.leave = zirvel::tr(QStringLiteral("БУЦАХ"));
            break;
        case PackFailure::failed:
            out.title = zirvel::tr(QStringLiteral("Татаж чадсангүй"));
            out.sub = zirvel::tr(QStringLiteral("Дахин оролдоно уу."));
            out.retry = true;
            break;
        }
        return out;
    }
    out.sub = sizeLine;
    if (finished) {
        out.title = zirvel::tr(QStringLiteral("Бэлэн боллоо"));
        out.leave.reset();
    } else if (tier == PackTier::full && packInstalled) {
        out.title = zirvel::tr(QStringLiteral("Бусад бүлгийн зураг татаж байна…"));
    } else {
        out.title = zirvel::tr(QStringLiteral("Зураг татаж байна…"));
    }
    return out;
}

// --- The page ---

SubjectDownloadView::SubjectDownloadView(platform::state::ProviderContainer& container,
                                         Subject subject, PackTier tier,
                                         std::function<void()> onDone,
                                         std::function<void()> onCancel, bool startsUnavailable,
                                         QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_container(container.handle())
    , m_subject(std::move(subject))
    , m_tier(tier)
    , m_onDone(std::move(onDone))
    , m_onCancel(std::move(onCancel))
{
    setObjectName(QStringLiteral("subject-download-page"));
    setFlag(ItemClipsChildrenToShape);
    m_background = new DotPaperBackground(AppColors::ink, 28, 1.4, this);
    m_blobs << new Blob(240, AppColors::yellow, 5, 0.5, this)
            << new Blob(200, AppColors::sky, 6, 0.3, this);
    m_scroll = new platform::ui::ScrollView(Qt::Vertical, this);
    m_scroll->setFillViewport(true);
    if (startsUnavailable) {
        m_last.failure = PackFailure::unavailable;
        rebuild();
    } else {
        start();
    }
}

SubjectDownloadView::~SubjectDownloadView()
{
    *m_alive = false;
}

void SubjectDownloadView::start()
{
    m_jobSub.close();
    auto* container = m_container.get();
    if (!container)
        return;
    auto* service = container->read(subjectPackServiceProvider);
    m_job = service->ensure(m_subject, m_tier);
    std::shared_ptr<SubjectPackJob> job = m_job;
    m_jobSub = job->progress().listen([this](const PackProgress& p) { onProgress(p); });
    onProgress(job->progress().value());
    job->completion().then([this, alive = std::weak_ptr<bool>(m_alive), job] {
        if (alive.expired() || m_job != job)
            return;
        onProgress(job->progress().value());
        if (job->progress().value().done) {
            m_finished = true;
            rebuild();
            m_closeTimer = platform::time::after(500ms, [this] {
                if (m_onDone)
                    m_onDone();
            });
        }
    });
}

void SubjectDownloadView::cancel()
{
    if (m_job && m_job->running() && !m_job->background())
        m_job->cancel();
    if (m_onCancel)
        m_onCancel();
}

void SubjectDownloadView::onProgress(const PackProgress& progress)
{
    if (!m_baseTotal && progress.total > 0)
        m_baseTotal = progress.total;
    m_last = progress;
    rebuild();
}

void SubjectDownloadView::rebuild()
{
    auto* container = m_container.get();
    const bool installed = container && storeOf(*container)->packOf(m_subject.id) != nullptr;
    const ShownAmounts shown = amounts();
    const DownloadTexts texts =
        downloadTexts(m_subject, m_tier, installed, m_last, shown, m_finished);
    const double scale = frameLayoutScale(size().isEmpty() ? QSizeF(1280, 720) : size());
    const double width = size().width() > 0 ? size().width() : 1280;
    const double margin = std::min(0.05 * width, 44.0);
    const double cardWidth = std::min(620 * scale, width - 2 * margin);
    const double side = std::clamp(0.21 * cardWidth, 64.0, 132 * scale);

    auto* left = new platform::ui::Column;
    left->setSpacing(8);
    left->setCrossAlign(platform::ui::CrossAlign::Center);
    auto* iconBox = new DecoratedBox(
        new platform::ui::Align(Qt::AlignCenter, subjectIcon(m_subject, side * 0.76)));
    platform::ui::BoxStyle iconStyle;
    iconStyle.fill = subjectTint(m_subject);
    iconStyle.radius = 18;
    iconStyle.borderColor = AppColors::color(AppColors::ink);
    iconStyle.borderWidth = 2;
    iconBox->setBoxStyle(iconStyle);
    iconBox->setPreferredSize(side, side);
    iconBox->setMaximumSize(side, side);
    left->add(iconBox);
    auto* subjectTitle = kitText(m_subject.title, AppText::display(16, {.weight = 900}));
    subjectTitle->setMinFontSize(10);
    subjectTitle->setMaximumWidth(side);
    left->add(subjectTitle);

    auto* right = new platform::ui::Column;
    right->setSpacing(10);
    auto* titleRow = new platform::ui::Row;
    titleRow->setSpacing(8);
    titleRow->setCrossAlign(platform::ui::CrossAlign::Center);
    if (m_finished)
        titleRow->add(new DoneCheck);
    auto* title = new FitText(QString(), AppText::display(22 * scale, {.weight = 900}));
    title->setText(texts.title);
    title->setMaxLines(2);
    title->setObjectName(QStringLiteral("subject-download-title"));
    titleRow->addFlex(title);
    right->add(titleRow, platform::ui::CrossAlign::Stretch);
    auto* sub = kitText(texts.sub, AppText::body(14 * scale, {.color = AppColors::inkSoft}), 2);
    sub->setObjectName(QStringLiteral("subject-download-sub"));
    right->add(sub, platform::ui::CrossAlign::Stretch);
    if (texts.bar) {
        const int percent = shownPercent(m_finished, shown);
        auto* barRow = new platform::ui::Row;
        barRow->setSpacing(10);
        barRow->setCrossAlign(platform::ui::CrossAlign::Center);
        barRow->addFlex(new DownloadBar(percent, m_last.failure.has_value()));
        auto* label = kitText(QString::number(percent) + QLatin1Char('%'),
                              AppText::display(16 * scale, {.weight = 900}));
        label->setObjectName(QStringLiteral("subject-download-percent"));
        barRow->add(label);
        right->add(barRow, platform::ui::CrossAlign::Stretch);
    }
    if (texts.leave || texts.retry) {
        auto* buttons = new platform::ui::Row;
        buttons->setSpacing(10);
        buttons->setMainAlign(platform::ui::MainAlign::End);
        const auto button = [scale](const QString& label, quint32 bg, std::function<void()> tap) {
            auto* b = new StickerButton(
                kitText(label, AppText::body(14 * scale, {.color = AppColors::ink, .weight = 900})),
                std::move(tap));
            b->setBackground(bg);
            b->setPadding(QMarginsF(18, 10, 18, 10));
            b->setDepth(4);
            return b;
        };
        if (texts.leave) {
            auto* leave = button(*texts.leave, AppColors::white, [this] { cancel(); });
            leave->setObjectName(QStringLiteral("subject-download-cancel"));
            buttons->add(leave);
        }
        if (texts.retry) {
            auto* retry =
                button(zirvel::tr(QStringLiteral("ДАХИН ОРОЛДОХ")), AppColors::yellow, [this] {
                    platform::time::defer([self = QPointer(this)] {
                        if (self)
                            self->start();
                    });
                });
            retry->setObjectName(QStringLiteral("subject-download-retry"));
            buttons->add(retry);
        }
        right->add(buttons, platform::ui::CrossAlign::Stretch);
    }

    auto* row = new platform::ui::Row;
    row->setSpacing(20 * scale);
    row->setCrossAlign(platform::ui::CrossAlign::Center);
    row->add(left);
    row->addFlex(right);
    auto* card = new DecoratedBox(row);
    platform::ui::BoxStyle style = sheetBoxStyle();
    card->setBoxStyle(style);
    card->setPadding(22 * scale);
    card->setObjectName(QStringLiteral("subject-download"));
    const double height = size().height() > 0 ? size().height() : 720;
    // Replacing the content keeps the scroll position, so a rebuild on progress does not jump.
    m_scroll->setContent(
        new CardSlot(card, std::max(0.0, cardWidth), std::min(0.05 * height, 24.0)));
    layoutPage();
}

void SubjectDownloadView::layoutPage()
{
    const QSizeF area = size();
    m_background->setGeometry(QRectF(QPointF(0, 0), area));
    if (m_blobs.size() == 2) {
        m_blobs[0]->setPos(-80, -70);
        m_blobs[1]->setPos(area.width() - 160, area.height() - 150);
    }
    m_scroll->setGeometry(QRectF(QPointF(0, 0), area));
}

void SubjectDownloadView::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    rebuild();
}

void SubjectDownloadView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(rect(), AppColors::color(AppColors::paper));
}

// --- Helpers ---

bool subjectNeedsDownload(platform::state::ProviderContainer& container, const Subject& subject)
{
    if (!subject.downloadable)
        return false;
    return !storeOf(container)->isReady(subject, PackTier::free);
}

QCoro::Task<bool> ensureSubjectReady(platform::router::Router* router,
                                     platform::state::ProviderContainer& container, Subject subject,
                                     PackTier tier)
{
    if (!subject.downloadable || storeOf(container)->isReady(subject, tier))
        co_return true;
    platform::ui::OverlayHost* host = nullptr;
    if (router) {
        const QList<QGraphicsWidget*> items = router->pageItems();
        for (auto it = items.rbegin(); it != items.rend() && !host; ++it)
            host = platform::ui::OverlayHost::of(*it);
    }
    if (!host)
        co_return false;
    // The router keeps an entry without an item, so that whatever clears its stack closes the
    // page too; the page itself fills the window from the overlay layer, which the router's own
    // dialogs, kept clear of the window's edges, cannot.
    QCoro::Task<QVariant> closing =
        router->showDialog({}, false, {platform::router::TransitionKind::Fade, 150});
    QPointer<platform::router::Router> r(router);
    const quint64 key = router->top() ? router->top()->key : 0;
    const auto leave = [r, key](bool ready) {
        if (r && r->top() && r->top()->key == key)
            r->pop(ready);
    };
    auto* page = new SubjectDownloadView(
        container, subject, tier, [leave] { leave(true); }, [leave] { leave(false); });
    page->setProperty("pageName", QStringLiteral("/subject-download"));
    page->setPreferredSize(QSizeF(1e6, 1e6));
    platform::ui::DialogOptions options;
    options.barrierOpacity = 0;
    options.insets = QMarginsF();
    options.transitionMs = 150;
    // No barrier shows around the page, so only Escape reaches it; it leaves like Back does.
    options.dismissible = true;
    QPointer<platform::ui::Overlay> overlay = host->openDialog(page, options);
    QPointer<SubjectDownloadView> view(page);
    auto settled = std::make_shared<bool>(false);
    overlay->onClosed([settled, view](const platform::ui::OverlayValue&) {
        if (!*settled && view)
            view->cancel();
    });
    const int back = router->addBackHandler([r, key, view] {
        if (!r || !r->top() || r->top()->key != key)
            return false;
        if (view)
            view->cancel();
        return true;
    });
    const QVariant result = co_await closing;
    *settled = true;
    if (r)
        r->removeBackHandler(back);
    if (overlay)
        overlay->close();
    co_return result.toBool();
}

QCoro::Task<bool> resumeSavedSubject(platform::router::Router* router,
                                     platform::state::ProviderContainer& container)
{
    const std::optional<QString> id = SubjectPickGate::rememberedSubjectId();
    if (!id)
        co_return false;
    const std::vector<Subject> visible = container.read(visibleSubjectsProvider);
    const auto it =
        std::find_if(visible.begin(), visible.end(), [&](const Subject& s) { return s.id == *id; });
    if (it == visible.end() || !it->downloadable)
        co_return false;
    if (storeOf(container)->isReady(*it, PackTier::free))
        co_return false;
    auto handle = container.handle();
    const Subject wanted = *it;
    const bool ready = co_await ensureSubjectReady(router, container, wanted, PackTier::free);
    auto* c = handle.get();
    if (!c)
        co_return true;
    const Subject chosen = ready ? wanted : subjectById(QString());
    auto controller = c->notifier(currentSubjectProvider);
    co_await controller->set(chosen);
    co_return true;
}

// --- The guard ---

SubjectFilesGuard::SubjectFilesGuard(PackContentKind kind, QString contentId,
                                     QGraphicsWidget* child, bool inExam,
                                     platform::state::ProviderContainer& container,
                                     platform::router::Router* router, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_kind(kind)
    , m_contentId(std::move(contentId))
    , m_child(child)
    , m_inExam(inExam)
    , m_container(container.handle())
    , m_router(router)
{
    setObjectName(QStringLiteral("subject-files-guard"));
    if (child)
        child->setParentItem(this);
    // A pack that activates may complete the content.
    m_revision = container.listen(contentRevisionProvider, [this](int) { update(); });
    update();
}

SubjectFilesGuard::~SubjectFilesGuard() = default;

SubjectDownloadView* SubjectFilesGuard::downloadView() const
{
    return qobject_cast<SubjectDownloadView*>(m_page.data());
}

void SubjectFilesGuard::update()
{
    auto* container = m_container.get();
    if (!container)
        return;
    const Subject subject = subjectOfId(m_contentId);
    const bool ready =
        !subject.downloadable || storeOf(*container)->isReady(subject, PackTier::full);
    if (ready) {
        delete m_page.data();
        m_pageKey.clear();
        if (m_child)
            m_child->setVisible(true);
        return;
    }
    if (m_child)
        m_child->setVisible(false);
    const std::vector<Subject> visible = container->read(visibleSubjectsProvider);
    const bool isVisible = std::any_of(visible.begin(), visible.end(),
                                       [&](const Subject& s) { return s.id == subject.id; });
    const bool unavailable =
        !m_inExam && !isVisible && storeOf(*container)->packOf(subject.id) == nullptr;
    const QString key = QStringLiteral("guard-") + subject.id + QLatin1Char('-')
                        + QLatin1String(packTierName(PackTier::full))
                        + (unavailable ? QStringLiteral("-unavailable") : QString());
    if (m_page && key == m_pageKey)
        return;
    delete m_page.data();
    m_pageKey = key;
    QPointer<platform::router::Router> router = m_router;
    auto leave = [router] {
        if (router)
            router->popOrGo(QStringLiteral("/"));
    };
    m_page = new SubjectDownloadView(
        *container, subject, PackTier::full, [] {}, leave, unavailable, this);
    m_page->setGeometry(QRectF(QPointF(0, 0), size()));
    if (router)
        router->addBackHandler(
            [page = QPointer<SubjectDownloadView>(downloadView())] {
                if (page)
                    page->cancel();
                return true;
            },
            m_page);
}

void SubjectFilesGuard::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    const QRectF area(QPointF(0, 0), event->newSize());
    if (m_child)
        m_child->setGeometry(area);
    if (m_page)
        m_page->setGeometry(area);
}

}  // namespace zirvel
