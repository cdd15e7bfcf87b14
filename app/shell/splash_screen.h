#pragma once
// The first screen of every root view: a short entry animation while the sign-in state settles,
// then, once, the language choice, the intro or home (with a held navigation target on top for
// a signed-in user).
#include "platform/state/container.h"
#include "platform/state/subscription.h"
#include "platform/time/clock.h"

#include <QGraphicsWidget>
#include <QPointer>
#include <memory>

namespace platform::router {
class Router;
}
namespace platform::state {
class ProviderContainer;
}
namespace platform::time {
class AnimationController;
}

namespace zirvel {

class SplashScreen : public QGraphicsWidget {
    Q_OBJECT
public:
    static constexpr int kMinimumMs = 2200;
    static constexpr int kFallbackMs = 9000;

    SplashScreen(platform::state::ProviderContainer& container, platform::router::Router& router,
                 QGraphicsItem* parent = nullptr);
    ~SplashScreen() override;

    bool navigated() const { return m_navigated; }
    // The two-subject tagline or the chemistry one (translated).
    static QString taglineFor(bool multiSubject);
    // Scale of loading dot i for the dots animation value d.
    static double dotScale(int index, double d);

    // The benchmark starts home without the minimum wait.
    static void setMinimumWaitForTest(std::optional<int> ms);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    void tryAdvance();
    void navigate();
    void applyEntry();
    void layoutScene();

    platform::state::ContainerHandle m_container;
    QPointer<platform::router::Router> m_router;
    std::unique_ptr<platform::time::AnimationController> m_entry;
    std::unique_ptr<platform::time::AnimationController> m_dots;
    platform::time::Timer m_minTimer;
    platform::time::Timer m_fallbackTimer;
    platform::state::Subscription m_authSub;
    bool m_minTimeDone = false;
    bool m_navigated = false;

    QGraphicsWidget* m_background = nullptr;
    QList<QGraphicsWidget*> m_decorations;
    QGraphicsWidget* m_centre = nullptr;  // scaled down as a whole when the window is small
    QGraphicsWidget* m_mascot = nullptr;
    QGraphicsWidget* m_title = nullptr;
    QGraphicsWidget* m_tagline = nullptr;
    QGraphicsWidget* m_dotsRow = nullptr;
    QList<QGraphicsWidget*> m_dotItems;
    QList<qreal> m_restY;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace zirvel
