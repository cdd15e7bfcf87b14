#include "app/core/services/analytics_nav_observer.h"

#include "app/core/services/analytics.h"

#include <QRegularExpression>

namespace zirvel {

namespace {
void logScreen(const QString& name)
{
    if (!name.isEmpty())
        service(analyticsProvider).screen(AnalyticsNavObserver::normalise(name));
}
} // namespace

void AnalyticsNavObserver::didPush(const QString& routeName)
{
    logScreen(routeName);
}

void AnalyticsNavObserver::didPop(const QString& revealedRouteName)
{
    logScreen(revealedRouteName);
}

QString AnalyticsNavObserver::normalise(const QString& path)
{
    struct Rule {
        QRegularExpression pattern;
        QString replacement;
    };
    static const std::vector<Rule> rules = [] {
        const std::pair<const char*, const char*> table[] = {
            {"^/simulator/[^/]+", "/simulator/:id"},
            {"^/activity/[^/]+", "/activity/:id"},
            {"^/group/[^/]+", "/group/:slug"},
            {"^/topic/[^/]+", "/topic/:slug"},
            {"^/user/[^/]+", "/user/:id"},
            {"^/exam/[^/]+/quiz/[^/]+", "/exam/:id/quiz/:itemId"},
            {"^/exam/[^/]+/item/[^/]+/activity/[^/]+", "/exam/:id/item/:itemId/activity/:id"},
            {"^/exam/[^/]+", "/exam/:id"},
            {"^/eesh/(attempt|result|review|task)/[^/]+", "/eesh/\\1/:id"},
            {"^/eesh/contest/[^/]+/board", "/eesh/contest/:id/board"},
            {"^/tournament/[^/]+/(match|live)/[^/]+", "/tournament/:id/\\1/:idx"},
            {"^/tournament/[^/]+$", "/tournament/:id"},
        };
        std::vector<Rule> out;
        for (const auto& [pattern, replacement] : table)
            out.push_back({QRegularExpression(QString::fromLatin1(pattern)),
                           QString::fromLatin1(replacement)});
        return out;
    }();
    QString name = path.section(u'?', 0, 0);
    for (const Rule& rule : rules) {
        // Anchored, so at most one match: the first.
        name.replace(rule.pattern, rule.replacement);
    }
    return name;
}

} // namespace zirvel
