#pragma once
// The page at "/groups": the current subject's groups (its chapters), one row each, with the
// chapter number, grades, topic count and whether every topic is done. A row opens the group's
// topic list.
#include "app/features/groups/catalogue_list.h"

namespace zirvel {

class GroupListScreen : public CataloguePage {
    Q_OBJECT
public:
    GroupListScreen(platform::state::ProviderContainer& container, platform::router::Router* router,
                    QGraphicsItem* parent = nullptr);

private:
    void build(platform::state::Consumer& consumer);
};

QGraphicsWidget* makeGroupListScreen(platform::state::ProviderContainer& container,
                                     platform::router::Router* router);

}  // namespace zirvel
