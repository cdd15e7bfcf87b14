#pragma once
// Google sign-in on the desktop through the system browser: the authorization-code flow with
// PKCE and a loopback redirect to 127.0.0.1 on a port the system picks. The API server exchanges
// the code for the ID token; the app never talks to Google's token endpoint.
#include "platform/time/clock.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpSocket>
#include <QUrl>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

class QTcpServer;

namespace zirvel {

class DesktopGoogleAuthException : public std::exception {
public:
    explicit DesktopGoogleAuthException(QString message);
    const QString& message() const { return m_message; }
    // "DesktopGoogleAuthException(<message>)"
    QString toString() const;
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_message;
    std::string m_what;
};

struct DesktopGoogleAuthConfig {
    QString clientId;
    // Scheme and host of Google's authorization endpoint.
    QString authorizationOrigin = QStringLiteral("https://accounts.google.com");
    // Opens the address in the system browser; true when the browser was opened.
    std::function<bool(const QUrl&)> openUrl;
    // Trades the code for the Google ID token.
    std::function<QCoro::Task<QString>(QString code, QString codeVerifier, QString redirectUri)>
        exchange;
    // The HTML document the browser shows after the redirect.
    std::function<QString(bool ok)> page;
    std::chrono::milliseconds timeout{300000};
    // A connection that has not sent a whole request head by then is closed.
    std::chrono::milliseconds idleLimit{5000};
};

class DesktopGoogleAuth : public QObject {
    Q_OBJECT
public:
    explicit DesktopGoogleAuth(DesktopGoogleAuthConfig config, QObject* parent = nullptr);
    // A sign-in still running gives nothing.
    ~DesktopGoogleAuth() override;

    // The ID token; nothing when the user refused consent or the sign-in was cancelled.
    QCoro::Task<std::optional<QString>> signIn();
    bool active() const;
    // Opens the consent page of the running sign-in again; false when none runs.
    bool reopen();
    void cancel();

    // The port of the loopback listener while a sign-in runs, else 0 (tests).
    quint16 listeningPort() const;

    static QString challengeOf(const QString& verifier);
    // n characters drawn uniformly from the 66 unreserved URI characters.
    static QString random(int n);
    // The consent page's address; values form-encoded in this order.
    static QUrl authorizationUrl(const QString& origin, const QString& clientId,
                                 const QString& redirectUri, const QString& challenge,
                                 const QString& state);

    struct Wait;

private:
    void onConnection();
    void onReadable(QTcpSocket* socket);
    void handle(QTcpSocket* socket, const QByteArray& target);
    void respond(QTcpSocket* socket, bool ok);
    static QCoro::Task<void> runExchange(QPointer<DesktopGoogleAuth> self,
                                         QPointer<QTcpSocket> socket, std::shared_ptr<Wait> wait,
                                         QString code);
    static QByteArray okHead();
    void finishRun();

    DesktopGoogleAuthConfig m_config;
    QTcpServer* m_server = nullptr;
    QHash<QTcpSocket*, QByteArray> m_pending;  // open connections with what they sent so far
    std::unordered_map<QTcpSocket*, platform::time::Timer> m_idle;  // until the head is in
    bool m_exchanging = false;
    std::shared_ptr<Wait> m_wait;
    std::optional<QUrl> m_authUrl;
    QString m_verifier;
    QString m_state;
    QString m_redirectUri;
};

// The result page shown in the browser: a card with the brand, a check mark when ok, the heading
// and the message (its lines joined with <br>), all texts HTML-escaped.
QString desktopAuthPage(const QString& message, bool ok, const QString& title,
                        const QString& heading);

}  // namespace zirvel
