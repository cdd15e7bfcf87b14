#pragma once
// The app's local server (server/main.js) run by node on 127.0.0.1 with a data folder of its own,
// for journeys against the real thing: started on a free port, killed as a crash would, started
// again on the same port and folder. Its HTTP API is at the test's hand too.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <boost/json/value.hpp>
#include <memory>

namespace test_support {

class LocalServer {
public:
    LocalServer();
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Node and the server's packages (scripts/setup.sh installs them).
    static bool available();
    static QString serverDir();

    // An environment variable for the server's next start (the duel timings of
    // $ZIRVEL_DUEL_TIMINGS, say).
    void setEnv(const QString& name, const QString& value) { m_env.insert(name, value); }

    // Starts on `port` (0: a free one) and waits until it listens; errorText() says why not.
    bool start(quint16 port = 0);
    // Kills the process at once (SIGKILL), in the middle of whatever it was doing.
    void kill();
    // Starts again on the same port with the same data folder.
    bool restart();

    bool isRunning() const;
    QUrl url() const;
    QString errorText() const { return m_error; }

    struct Reply {
        int status = 0;  // 0: no answer
        boost::json::value json;
    };
    // One request to the API, waited for (at most 10 s); `body` is sent as JSON when not null.
    Reply request(const QByteArray& method, const QString& path, const boost::json::value& body = nullptr,
                  const QString& token = {}) const;
    // The token of a sign-in with e-mail and password; empty when refused.
    QString signIn(const QString& email, const QString& password) const;

    struct Learner {
        QString id;  // empty when the sign-up was refused
        QString token;
        QString name;
        QString email;
    };
    // A new learner account named `name`, with an e-mail address of its own and the questions of
    // a new account answered.
    Learner registerLearner(const QString& name) const;
    // Makes `a` and `b` friends: a request by b's friend code, accepted by b. False when either
    // step was refused.
    bool befriend(const Learner& a, const Learner& b) const;

private:
    QTemporaryDir m_data;
    QProcessEnvironment m_env = QProcessEnvironment::systemEnvironment();
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    QString m_error;
};

}  // namespace test_support
