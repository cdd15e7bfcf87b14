#pragma once
// The weekly contest: this week's contest with its rules and the user's place in it (start,
// continue or see the results), and the best of the previous week.
#include "app/data/models/eesh_catalog.h"
#include "platform/state/container.h"
#include "platform/ui/layout/layout_box.h"

#include <QPointer>
#include <memory>
#include <optional>

namespace platform::router {
class Router;
}
namespace platform::state {
class Consumer;
}

namespace zirvel {

// The first rule line: "9 даалгавар (22.5 оноо), 20 минут, нэг л удаа", without the points when
// the contest gives no maximum.
QString eeshContestTaskRule(const EeshContest& contest);

class EeshContestScreen : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    EeshContestScreen(platform::state::ProviderContainer& container, platform::router::Router* router,
                      QGraphicsItem* parent = nullptr);
    ~EeshContestScreen() override;

    bool busy() const { return m_busy; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void build(platform::state::Consumer& c);
    void rebuild();
    void start(const EeshContest& contest);
    void open(const std::optional<QString>& location);
    QGraphicsWidget* buildRules(const EeshContestCurrent& current, const QDateTime& now);
    QGraphicsWidget* buildPrevious(const EeshContestCurrent& current);

    platform::state::ContainerHandle m_container;
    QPointer<platform::router::Router> m_router;
    std::unique_ptr<platform::state::Consumer> m_consumer;
    std::optional<EeshContestCurrent> m_current;
    std::exception_ptr m_error;
    QDateTime m_now;
    bool m_busy = false;
    QPointer<QGraphicsWidget> m_content;
    QSizeF m_builtFor;
};

QGraphicsWidget* makeEeshContestScreen(platform::state::ProviderContainer& container,
                                       platform::router::Router* router);

}  // namespace zirvel
