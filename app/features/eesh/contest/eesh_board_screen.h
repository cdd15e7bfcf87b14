#pragma once
// One weekly contest's leaderboard in three scopes (everyone, the class, friends), beside the
// user's overall rank and the way to the review once the contest is over.
#include "app/core/subjects/subject.h"
#include "app/data/models/eesh_catalog.h"
#include "app/features/eesh/common/eesh_screen.h"
#include "app/features/eesh/contest/eesh_contest_rules.h"

#include <optional>

namespace zirvel {

class EeshBoardScreen : public EeshScreen {
    Q_OBJECT
public:
    EeshBoardScreen(QString contestId, platform::state::ProviderContainer& container,
                    platform::router::Router* router, QGraphicsItem* parent = nullptr);

    const QString& scope() const { return m_scope; }
    // "all", "class" or "friends"; the class scope only once a board offered it.
    void selectScope(const QString& scope);
    bool classTabShown() const { return m_classTab.shown; }

private:
    void build(platform::state::Consumer& c) override;
    QGraphicsWidget* buildContent(QSizeF size) override;
    QGraphicsWidget* buildRankCard();
    QGraphicsWidget* buildAnswersCard();
    QGraphicsWidget* buildList();

    QString m_id;
    QString m_scope = QStringLiteral("all");
    EeshClassTab m_classTab;
    std::optional<EeshBoard> m_board;
    std::exception_ptr m_boardError;
    std::optional<EeshBoard> m_all;
    std::optional<EeshContest> m_contest;
    std::optional<QString> m_attemptId;
    bool m_closed = false;
    Subject m_subject;
};

QGraphicsWidget* makeEeshBoardScreen(QString contestId, platform::state::ProviderContainer& container,
                                     platform::router::Router* router);

}  // namespace zirvel
