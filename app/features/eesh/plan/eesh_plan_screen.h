#pragma once
// The plan page: the exam date with the time left, the target score stepped up and down (saved
// once a burst of steps is over) with the gap to it, and this week's plan items, each with its
// progress and a way to the activity that fulfils it.
#include "app/data/models/eesh_catalog.h"
#include "app/features/eesh/plan/eesh_plan_rules.h"
#include "app/features/eesh/common/eesh_screen.h"

#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

namespace zirvel {

struct Group;

// An item's title, the label of its go pill and where it leads; a kind the page does not know
// has no title and is not shown.
struct EeshPlanItemText {
    QString title;
    QString goLabel;
    // Empty for a mini paper, which is started rather than opened.
    QString location;
};
std::optional<EeshPlanItemText> eeshPlanItemText(const EeshPlanItem& item,
                                                 const std::vector<Group>& groups);

class EeshPlanScreen : public EeshScreen {
    Q_OBJECT
public:
    EeshPlanScreen(platform::state::ProviderContainer& container, platform::router::Router* router,
                   QGraphicsItem* parent = nullptr, int saveDelayMs = 600);
    // A step still waiting on its timer is sent at once; its reply refreshes the plan.
    ~EeshPlanScreen() override;

    void stepTarget(int direction);
    std::optional<int> shownTarget() const;
    bool busy() const { return m_busy; }

private:
    void build(platform::state::Consumer& c) override;
    QGraphicsWidget* buildContent(QSizeF size) override;
    void save(int value);
    void go(const EeshPlanItem& item);
    QGraphicsWidget* buildBody(double width);
    QGraphicsWidget* buildDateCard(const EeshPlan& plan);
    QGraphicsWidget* buildTargetCard(const EeshPlan& plan);
    QGraphicsWidget* buildWeekCard(const EeshPlan& plan);

    std::unique_ptr<EeshTargetSaver> m_saver;
    std::optional<EeshPlan> m_plan;
    std::exception_ptr m_error;
    std::vector<Group> m_groups;
    bool m_otherSubject = false;
    bool m_busy = false;
};

QGraphicsWidget* makeEeshPlanScreen(platform::state::ProviderContainer& container,
                                    platform::router::Router* router);

}  // namespace zirvel
