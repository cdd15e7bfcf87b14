#include "app/features/subjects/min_age_guard.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/router/router.h"
#include "platform/state/providers.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"

#include <QGraphicsSceneResizeEvent>
#include <QPainter>

namespace zirvel {

MinAgeHiddenView::MinAgeHiddenView(platform::router::Router* router, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
{
    setObjectName(QStringLiteral("min-age-hidden"));
    QPointer<platform::router::Router> r(router);
    const auto leave = [r] {
        if (r)
            r->popOrGo(QStringLiteral("/"));
    };
    auto* column = new platform::ui::Column;
    column->setSpacing(18);
    column->setCrossAlign(platform::ui::CrossAlign::Center);
    column->add(kitText(QStringLiteral("Сэдэв олдсонгүй"), AppText::display(26, {.weight = 900})));
    auto* back = new StickerButton(
        kitText(QStringLiteral("БУЦАХ"), AppText::body(15, {.color = AppColors::ink, .weight = 900})),
        leave);
    back->setBackground(AppColors::yellow);
    back->setPadding(QMarginsF(20, 10, 20, 10));
    back->setObjectName(QStringLiteral("min-age-back"));
    column->add(back);
    auto* card = new DecoratedBox(column);
    card->setBoxStyle(sheetBoxStyle());
    card->setPadding(28);
    card->setObjectName(QStringLiteral("min-age-hidden-card"));
    m_body = new platform::ui::Align(Qt::AlignCenter, new platform::ui::Padding(24, card), this);
    // The same way back as every page's, where every page has it: the top-left corner.
    m_cornerBack = makeStickerIconButton(QString::fromUtf8("←"), leave, AppColors::white,
                                         AppColors::ink, 54, this);
    m_cornerBack->setObjectName(QStringLiteral("min-age-hidden-corner-back"));
    m_cornerBack->setZValue(1);
}

void MinAgeHiddenView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(rect(), AppColors::color(AppColors::paper));
}

void MinAgeHiddenView::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    m_body->setGeometry(QRectF(QPointF(0, 0), event->newSize()));
    m_cornerBack->setGeometry(
        QRectF(QPointF(28, 24), platform::ui::LayoutBox::measure(m_cornerBack)));
}

MinAgeAskView::MinAgeAskView(platform::state::ProviderContainer& container,
                             platform::router::Router* router, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
{
    setObjectName(QStringLiteral("min-age-ask"));
    auto* column = new platform::ui::Column;
    column->setSpacing(14);
    column->setCrossAlign(platform::ui::CrossAlign::Center);
    column->add(kitText(QStringLiteral("Та хэдэн настай вэ?"), AppText::display(26, {.weight = 900})));
    auto* line = kitText(QStringLiteral("Энэ хэсэг насны хязгаартай. Насаа сонгоход тохирох "
                                        "агуулга нээгдэнэ."),
                         AppText::body(15, {.color = AppColors::inkSoft, .height = 1.3}), 3);
    line->setTextAlign(Qt::AlignCenter);
    column->add(line);
    auto* bands = new platform::ui::Row;
    bands->setSpacing(12);
    bands->setCrossAlign(platform::ui::CrossAlign::Center);
    const platform::state::ContainerHandle handle = container.handle();
    const struct {
        AgeBand band;
        const char* text;
        const char* key;
    } choices[] = {
        {AgeBand::under13, "13-аас доош", "min-age-ask-under13"},
        {AgeBand::teen, "13–17", "min-age-ask-teen"},
        {AgeBand::adult, "18 ба түүнээс дээш", "min-age-ask-adult"},
    };
    for (const auto& choice : choices) {
        auto* button = new StickerButton(
            kitText(QString::fromUtf8(choice.text),
                    AppText::body(15, {.color = AppColors::ink, .weight = 900})),
            [handle, band = choice.band] {
                auto* c = handle.get();
                if (!c)
                    return;
                platform::ui::launch(
                    [controller = c->notifier(guestAgeProvider), band]() -> QCoro::Task<void> {
                        co_await controller->answer(band);
                    });
            });
        button->setBackground(AppColors::white);
        button->setPadding(QMarginsF(18, 10, 18, 10));
        button->setObjectName(QString::fromLatin1(choice.key));
        bands->add(button);
    }
    column->add(bands);
    QPointer<platform::router::Router> r(router);
    auto* back =
        new StickerButton(kitText(QStringLiteral("БУЦАХ"),
                                  AppText::body(15, {.color = AppColors::ink, .weight = 900})),
                          [r] {
                              if (r)
                                  r->popOrGo(QStringLiteral("/"));
                          });
    back->setBackground(AppColors::yellow);
    back->setPadding(QMarginsF(20, 10, 20, 10));
    back->setObjectName(QStringLiteral("min-age-ask-back"));
    column->add(back);
    m_body = new platform::ui::Align(Qt::AlignCenter, new platform::ui::Padding(24, column), this);
}

void MinAgeAskView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(rect(), AppColors::color(AppColors::paper));
}

void MinAgeAskView::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    m_body->setGeometry(QRectF(QPointF(0, 0), event->newSize()));
}

MinAgeGuard::MinAgeGuard(PackContentKind kind, QString contentId, QGraphicsWidget* child,
                         platform::state::ProviderContainer& container,
                         platform::router::Router* router, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_kind(kind)
    , m_contentId(std::move(contentId))
    , m_child(child)
    , m_container(container.handle())
    , m_router(router)
{
    setObjectName(QStringLiteral("min-age-guard"));
    if (child)
        child->setParentItem(this);
    m_viewerSub = container.listen(minAgeViewerProvider, [this](const auto&) { update(); });
    m_hiddenSub = container.listen(minAgeHiddenProvider, [this](const auto&) { update(); });
    m_guestSub = container.listen(catalogueUserProvider, [this](const auto&) { update(); });
    m_limitedSub = container.listen(minAgeLimitedProvider, [this](const auto&) { update(); });
    update();
}

bool MinAgeGuard::hides(const MinAgeHidden& hidden, PackContentKind kind, const QString& id)
{
    switch (kind) {
    case PackContentKind::group:
        return hidden.groupSlugs.contains(id) || hidden.groupIds.contains(id);
    case PackContentKind::topic:
        return hidden.topicSlugs.contains(id) || hidden.topicIds.contains(id);
    case PackContentKind::activity:
        return hidden.activityIds.contains(id);
    case PackContentKind::simulator:
        return false;
    }
    return false;
}

void MinAgeGuard::update()
{
    auto* container = m_container.get();
    bool hide = false;
    bool ask = false;
    if (container && container->read(minAgeViewerProvider)) {
        const auto hidden = container->read(minAgeHiddenProvider);
        if (const MinAgeHidden* set = hidden.valueOrNull(); set && !hidden.hasError())
            hide = !set->isEmpty() && hides(*set, m_kind, m_contentId);
    } else if (container && !container->read(catalogueUserProvider)) {
        // A guest whose age is not known yet is asked before limited content opens.
        const auto limited = container->read(minAgeLimitedProvider);
        if (const MinAgeHidden* set = limited.valueOrNull(); set && !limited.hasError())
            ask = !set->isEmpty() && hides(*set, m_kind, m_contentId);
    }
    const QRectF area(QPointF(0, 0), size());
    if (hide && !m_hidden) {
        m_hidden = new MinAgeHiddenView(m_router, this);
        m_hidden->setGeometry(area);
    } else if (!hide && m_hidden) {
        delete m_hidden.data();
    }
    if (ask && !m_ask) {
        m_ask = new MinAgeAskView(*container, m_router, this);
        m_ask->setGeometry(area);
    } else if (!ask && m_ask) {
        // Not deleted under the press that answered: it goes once the event is over.
        m_ask->setVisible(false);
        m_ask->deleteLater();
        m_ask = nullptr;
    }
    if (m_child)
        m_child->setVisible(!hide && !ask);
}

void MinAgeGuard::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    const QRectF area(QPointF(0, 0), event->newSize());
    if (m_child)
        m_child->setGeometry(area);
    if (m_hidden)
        m_hidden->setGeometry(area);
    if (m_ask)
        m_ask->setGeometry(area);
}

}  // namespace zirvel
