#pragma once
// When the topic page opens a topic test by itself: the first test when a signed-in learner
// enters a topic with nothing done, the final test when the topic's last activity is finished
// while the page exists. Each happens at most once per page; a final test owed while another
// page covers the topic page is retried a few times, then waits for the next check.
#include "app/data/models/user_progress.h"
#include "platform/time/clock.h"

#include <QSet>
#include <QString>
#include <functional>
#include <optional>

namespace zirvel {

class TopicTestPrompts {
public:
    struct Hooks {
        // Whether the page is the current route (a page without a route counts as on top).
        std::function<bool()> onTop;
        // Whether the page has a route at all (a page without one never retries).
        std::function<bool()> hasRoute;
        std::function<QSet<QString>()> skips;
        // Whether the latest progress holds a final attempt for the topic id.
        std::function<bool(const QString& topicId)> hasPost;
        std::function<void(const QString& location)> push;
    };

    static constexpr int maxPostRetries = 8;
    static constexpr std::chrono::milliseconds retryDelay{350};

    TopicTestPrompts(QString slug, Hooks hooks);

    void check(int total, int done, const std::optional<TopicTestResult>& result,
               const QString& topicId);

    bool prePrompted() const { return m_prePrompted; }
    bool postPrompted() const { return m_postPrompted; }
    bool postPending() const { return m_postPending; }

private:
    void schedulePostRetry(const QString& topicId);
    void retry(const QString& topicId);
    void open(const char* phase);

    QString m_slug;
    Hooks m_hooks;
    bool m_prePrompted = false;
    bool m_postPrompted = false;
    std::optional<int> m_lastDone;
    int m_postRetries = 0;
    bool m_postPending = false;
    platform::time::Timer m_retry;
};

}  // namespace zirvel
