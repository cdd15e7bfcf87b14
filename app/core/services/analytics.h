#pragma once
// The app's own event analytics: named events with a few properties, stamped with the
// installation's anonymous id, the usage session, language, platform and versions, queued (at
// most 500, kept in the preferences) and sent to the API server in batches of up to 50.
// Usage sessions end after 30 minutes in the background. Nothing here ever fails its caller.
#include "platform/state/services.h"
#include "platform/time/clock.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <boost/json/object.hpp>
#include <deque>
#include <optional>

namespace zirvel {

class Analytics : public QObject {
    Q_OBJECT
public:
    Analytics() = default;
    ~Analytics() override;

    // Restores the id and the queue, starts a session and the 30 s sender. Events logged before
    // this has run are dropped.
    QCoro::Task<void> init(QString appVersion);
    void log(const QString& event, const boost::json::object& props = {},
             const std::optional<QString>& screen = std::nullopt);
    // Sends at most one batch; a batch already on its way makes this return at once.
    QCoro::Task<void> flush();
    // After sign-in or registration: counts as activity.
    void setUser();
    // Before the token is cleared at sign-out: sends what it can within 3 s and marks the rest
    // to go without a token.
    QCoro::Task<void> onLogout();
    // Writes the queue to the preferences (after each send attempt, at sign-out, at quit).
    QCoro::Task<void> persist();

    // The current subject's code while more than one subject is visible.
    void setSubject(std::optional<QString> subject) { m_subject = std::move(subject); }
    const std::optional<QString>& subject() const { return m_subject; }
    // The subject first, then the caller's properties (a caller's own "subject" wins).
    static boost::json::object propsWithSubject(const boost::json::object& props,
                                                const std::optional<QString>& subject);

    void screen(const QString& name);
    void activityStart(const QString& activityId);
    void activityDone(const QString& activityId, const QString& topicId);
    void topicTestStart(const QString& topicId, const QString& type);
    void topicTestDone(const QString& topicId, const QString& type, int correct, int wrong,
                       int seconds);
    void examOpen(const QString& examId);
    void examQuizDone(const QString& examId, int correct, int wrong, int seconds);
    void examPromptView(const QString& examId, const QString& kind);
    void examPromptStart(const QString& examId, const QString& kind);
    void examPromptSkip(const QString& examId, const QString& kind, int skips);
    void subjectPick(const QString& subject);
    void subjectSwitch(const QString& subject, const QString& place);
    void subjectDownload(const QString& subject, const QString& tier, const QString& result,
                         const std::optional<QString>& reason, int mb);
    void simulatorOpen(const QString& kind);

    bool started() const { return m_started; }
    const QString& anonId() const { return m_anonId; }
    const std::optional<QString>& sessionId() const { return m_sessionId; }
    int queued() const { return int(m_queue.size()); }
    // The queued records as they would be sent, oldest first (tests).
    std::vector<boost::json::object> queuedRecords() const;

    static constexpr int kMaxQueue = 500;
    static constexpr int kBatch = 50;
    static constexpr int kFlushAt = 15;

private:
    struct Record {
        quint64 seq;
        boost::json::object json;
        bool anon; // queued before a sign-out: sent without a token
    };
    void push(boost::json::object json, bool anon);
    void startSession();
    void endSession();
    void onResumed();
    void onPaused();

    bool m_started = false;
    bool m_flushing = false;
    QString m_anonId;
    std::optional<QString> m_sessionId;
    qint64 m_sessionStartMs = 0;
    qint64 m_lastActivityMs = 0;
    std::optional<QString> m_appVersion;
    // Strings only, in the stored order.
    std::optional<boost::json::object> m_attribution;
    std::optional<QString> m_subject;
    std::deque<Record> m_queue;
    quint64 m_nextSeq = 0;
    platform::time::Timer m_sender;
};

extern const platform::state::ServiceProvider<Analytics> analyticsProvider;

} // namespace zirvel
