#pragma once
// The weekly contest: this week's contest with its rules and the user's place in it (start,
// continue or see the results), and the best of the previous week.
#include "app/core/subjects/subject.h"
#include "app/data/models/eesh_catalog.h"
#include "app/features/eesh/common/eesh_screen.h"

#include <QPointer>
#include <memory>
#include <optional>

namespace zirvel {

// The first rule line: "9 даалгавар (22.5 оноо), 20 минут, нэг л удаа", without the points when
// the contest gives no maximum.
QString eeshContestTaskRule(const EeshContest& contest);

class EeshContestScreen : public EeshScreen {
    Q_OBJECT
public:
    EeshContestScreen(platform::state::ProviderContainer& container, platform::router::Router* router,
                      QGraphicsItem* parent = nullptr);

    bool busy() const { return m_busy; }

private:
    void build(platform::state::Consumer& c) override;
    QGraphicsWidget* buildContent(QSizeF size) override;
    void start(const EeshContest& contest);
    void open(const std::optional<QString>& location);
    QGraphicsWidget* buildRules(const EeshContestCurrent& current, const QDateTime& now);
    QGraphicsWidget* buildPrevious(const EeshContestCurrent& current);

    std::optional<EeshContestCurrent> m_current;
    Subject m_subject;
    std::exception_ptr m_error;
    QDateTime m_now;
    bool m_busy = false;
};

QGraphicsWidget* makeEeshContestScreen(platform::state::ProviderContainer& container,
                                       platform::router::Router* router);

}  // namespace zirvel
