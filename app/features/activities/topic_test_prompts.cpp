#include "app/features/activities/topic_test_prompts.h"

#include "platform/router/location.h"

namespace zirvel {

TopicTestPrompts::TopicTestPrompts(QString slug, Hooks hooks)
    : m_slug(std::move(slug))
    , m_hooks(std::move(hooks))
{
}

void TopicTestPrompts::open(const char* phase)
{
    m_hooks.push(QStringLiteral("/topic/") + platform::router::encodeSegment(m_slug)
                 + QStringLiteral("/test?phase=") + QLatin1String(phase));
}

void TopicTestPrompts::check(int total, int done, const std::optional<TopicTestResult>& result,
                             const QString& topicId)
{
    const QSet<QString> skips = m_hooks.skips();
    const QString postKey = QStringLiteral("post:") + m_slug;
    const bool onTop = m_hooks.onTop();
    const bool hasPre = result && result->pre;
    const bool hasPost = result && result->post;

    if (!m_prePrompted && !hasPre && done == 0 && !skips.contains(m_slug) && onTop) {
        m_prePrompted = true;
        m_lastDone = done;
        open("pre");
        return;
    }
    if (hasPost || skips.contains(postKey))
        m_postPending = false;

    const bool justCompleted = m_lastDone && *m_lastDone < total;
    if (done == total && (justCompleted || m_postPending) && !hasPost && !m_postPrompted
        && !skips.contains(postKey)) {
        if (onTop) {
            m_postPending = false;
            m_postPrompted = true;
            open("post");
        } else {
            m_postPending = true;
            schedulePostRetry(topicId);
        }
    }
    m_lastDone = done;
}

void TopicTestPrompts::schedulePostRetry(const QString& topicId)
{
    if (m_postRetries >= maxPostRetries)
        return;
    ++m_postRetries;
    m_retry = platform::time::after(retryDelay, [this, topicId] { retry(topicId); });
}

void TopicTestPrompts::retry(const QString& topicId)
{
    if (m_postPrompted)
        return;
    if (m_hooks.hasRoute() && !m_hooks.onTop()) {
        schedulePostRetry(topicId);
        return;
    }
    if (m_hooks.skips().contains(QStringLiteral("post:") + m_slug))
        return;
    if (m_hooks.hasPost(topicId))
        return;
    m_postPending = false;
    m_postPrompted = true;
    open("post");
}

}  // namespace zirvel
