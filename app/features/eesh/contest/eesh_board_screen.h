#pragma once
// One weekly contest's leaderboard in three scopes (everyone, the class, friends), beside the
// user's overall rank and the way to the review once the contest is over.
#include "app/data/models/eesh_catalog.h"
#include "app/features/eesh/contest/eesh_contest_rules.h"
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

class EeshBoardScreen : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    EeshBoardScreen(QString contestId, platform::state::ProviderContainer& container,
                    platform::router::Router* router, QGraphicsItem* parent = nullptr);
    ~EeshBoardScreen() override;

    const QString& scope() const { return m_scope; }
    // "all", "class" or "friends"; the class scope only once a board offered it.
    void selectScope(const QString& scope);
    bool classTabShown() const { return m_classTab.shown; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void build(platform::state::Consumer& c);
    void rebuild();
    QGraphicsWidget* buildRankCard();
    QGraphicsWidget* buildAnswersCard();
    QGraphicsWidget* buildList();

    QString m_id;
    platform::state::ContainerHandle m_container;
    QPointer<platform::router::Router> m_router;
    std::unique_ptr<platform::state::Consumer> m_consumer;
    QString m_scope = QStringLiteral("all");
    EeshClassTab m_classTab;
    std::optional<EeshBoard> m_board;
    std::exception_ptr m_boardError;
    std::optional<EeshBoard> m_all;
    std::optional<EeshContest> m_contest;
    std::optional<QString> m_attemptId;
    bool m_closed = false;
    QPointer<QGraphicsWidget> m_content;
    QSizeF m_builtFor;
};

QGraphicsWidget* makeEeshBoardScreen(QString contestId, platform::state::ProviderContainer& container,
                                     platform::router::Router* router);

}  // namespace zirvel
