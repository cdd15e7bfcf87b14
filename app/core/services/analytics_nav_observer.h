#pragma once
// Logs a screen view for every page the router shows: the pushed page, or the one a pop
// reveals. Ids in the path are replaced by placeholders so views of one screen group together.
#include <QString>

namespace zirvel {

class AnalyticsNavObserver {
public:
    void didPush(const QString& routeName);
    // `revealedRouteName`: the page that is visible again after the pop.
    void didPop(const QString& revealedRouteName);

    static QString normalise(const QString& path);
};

} // namespace zirvel
