#pragma once
// Hides group, topic and activity pages whose content the minimum-age rules hide from the viewer.
#include "app/core/content/subject_pack_service.h"
#include "app/data/catalogue/catalogue_visibility.h"
#include "platform/state/container.h"
#include "platform/state/subscription.h"

#include <QGraphicsWidget>
#include <QPointer>

namespace platform::router {
class Router;
}

namespace zirvel {

// "Сэдэв олдсонгүй" on a card with a back button, and the page's back arrow in its corner.
class MinAgeHiddenView : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit MinAgeHiddenView(platform::router::Router* router, QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    QGraphicsWidget* m_body;
    QGraphicsWidget* m_cornerBack;
};

// Asked of a guest before content with a minimum age opens: three age bands and a way back.
// The answer stays on the device.
class MinAgeAskView : public QGraphicsWidget {
    Q_OBJECT
public:
    MinAgeAskView(platform::state::ProviderContainer& container, platform::router::Router* router,
                  QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    QGraphicsWidget* m_body;
};

class MinAgeGuard : public QGraphicsWidget {
    Q_OBJECT
public:
    MinAgeGuard(PackContentKind kind, QString contentId, QGraphicsWidget* child,
                platform::state::ProviderContainer& container, platform::router::Router* router,
                QGraphicsItem* parent = nullptr);
    static bool hides(const MinAgeHidden& hidden, PackContentKind kind, const QString& id);
    bool hiding() const { return m_hidden != nullptr; }
    bool asking() const { return m_ask != nullptr; }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    void update();

    PackContentKind m_kind;
    QString m_contentId;
    QPointer<QGraphicsWidget> m_child;
    platform::state::ContainerHandle m_container;
    QPointer<platform::router::Router> m_router;
    QPointer<QGraphicsWidget> m_hidden;
    QPointer<QGraphicsWidget> m_ask;
    platform::state::Subscription m_viewerSub, m_hiddenSub, m_guestSub, m_limitedSub;
};

}  // namespace zirvel
