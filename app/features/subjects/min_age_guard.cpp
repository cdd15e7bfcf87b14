#include "app/features/subjects/min_age_guard.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/router/router.h"
#include "platform/state/providers.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/stack.h"

#include <QGraphicsSceneResizeEvent>
#include <QPainter>

namespace zirvel {

MinAgeHiddenView::MinAgeHiddenView(platform::router::Router* router, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
{
    setObjectName(QStringLiteral("min-age-hidden"));
    auto* column = new platform::ui::Column;
    column->setSpacing(18);
    column->setCrossAlign(platform::ui::CrossAlign::Center);
    column->add(kitText(QStringLiteral("Сэдэв олдсонгүй"), AppText::display(26, {.weight = 900})));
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
    back->setObjectName(QStringLiteral("min-age-back"));
    column->add(back);
    m_body = new platform::ui::Align(Qt::AlignCenter, column, this);
}

void MinAgeHiddenView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(rect(), AppColors::color(AppColors::paper));
}

void MinAgeHiddenView::resizeEvent(QGraphicsSceneResizeEvent* event)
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
    if (container && container->read(minAgeViewerProvider)) {
        const auto hidden = container->read(minAgeHiddenProvider);
        if (const MinAgeHidden* set = hidden.valueOrNull(); set && !hidden.hasError())
            hide = !set->isEmpty() && hides(*set, m_kind, m_contentId);
    }
    if (hide && !m_hidden) {
        m_hidden = new MinAgeHiddenView(m_router, this);
        m_hidden->setGeometry(QRectF(QPointF(0, 0), size()));
    } else if (!hide && m_hidden) {
        delete m_hidden.data();
    }
    if (m_child)
        m_child->setVisible(!hide);
}

void MinAgeGuard::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    const QRectF area(QPointF(0, 0), event->newSize());
    if (m_child)
        m_child->setGeometry(area);
    if (m_hidden)
        m_hidden->setGeometry(area);
}

}  // namespace zirvel
