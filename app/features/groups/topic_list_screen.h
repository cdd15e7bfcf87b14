#pragma once
// The page at "/group/<slug>": the group's topics, one row each, with the topic's number in the
// group, its grades, whether it is done and how many activities it has. A row opens the topic.
#include "app/features/groups/catalogue_list.h"

namespace zirvel {

class TopicListScreen : public CataloguePage {
    Q_OBJECT
public:
    TopicListScreen(platform::state::ProviderContainer& container, platform::router::Router* router,
                    QString groupSlug, QGraphicsItem* parent = nullptr);

private:
    void build(platform::state::Consumer& consumer);

    QString m_slug;
};

QGraphicsWidget* makeTopicListScreen(platform::state::ProviderContainer& container,
                                     platform::router::Router* router, const QString& groupSlug);

}  // namespace zirvel
