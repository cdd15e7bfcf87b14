#include "support/server/local_server.h"
#include "zirvel_source_dir.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace test_support {

LocalServer::LocalServer() = default;

LocalServer::~LocalServer()
{
    kill();
}

QString LocalServer::serverDir()
{
    return QStringLiteral(ZIRVEL_SOURCE_DIR "/server");
}

bool LocalServer::available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()
           && QFileInfo::exists(serverDir() + QStringLiteral("/node_modules/better-sqlite3"))
           && QFileInfo::exists(serverDir() + QStringLiteral("/node_modules/socket.io"));
}

bool LocalServer::start(quint16 port)
{
    kill();
    m_error.clear();
    if (!m_data.isValid()) {
        m_error = QStringLiteral("no temporary data folder");
        return false;
    }
    m_process = std::make_unique<QProcess>();
    m_process->setWorkingDirectory(serverDir());
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->setProcessEnvironment(m_env);
    m_process->start(QStringLiteral("node"),
                     {QStringLiteral("main.js"), QStringLiteral("--port"), QString::number(port),
                      QStringLiteral("--data"), m_data.path(), QStringLiteral("--exit-with-stdin")});
    if (!m_process->waitForStarted(5000)) {
        m_error = QStringLiteral("node did not start: ") + m_process->errorString();
        return false;
    }
    // "zirvel server listening on http://127.0.0.1:<port> ..." once it takes requests.
    static const QRegularExpression listening(QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)"));
    QByteArray out;
    QDeadlineTimer deadline(15000);
    for (;;) {
        const QRegularExpressionMatch m = listening.match(QString::fromUtf8(out));
        if (m.hasMatch()) {
            m_port = quint16(m.captured(1).toUInt());
            return m_port != 0;
        }
        if (deadline.hasExpired() || m_process->state() != QProcess::Running) {
            m_error = QStringLiteral("server did not come up: ") + QString::fromUtf8(out)
                      + QString::fromUtf8(m_process->readAllStandardError());
            kill();
            return false;
        }
        m_process->waitForReadyRead(100);
        out += m_process->readAllStandardOutput();
    }
}

void LocalServer::kill()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    m_process.reset();
}

bool LocalServer::restart()
{
    const quint16 port = m_port;
    kill();
    return start(port);
}

bool LocalServer::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

QUrl LocalServer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

LocalServer::Reply LocalServer::request(const QByteArray& method, const QString& path,
                                        const boost::json::value& body, const QString& token) const
{
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(url().toString() + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    const QByteArray bytes =
        body.is_null() ? QByteArray() : QByteArray::fromStdString(boost::json::serialize(body));
    QNetworkReply* reply = manager.sendCustomRequest(request, method, bytes);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    Reply out;
    if (reply->isFinished()) {
        out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray raw = reply->readAll();
        boost::json::error_code ec;
        out.json = boost::json::parse(std::string_view(raw.constData(), std::size_t(raw.size())), ec);
        if (ec)
            out.json = nullptr;
    }
    reply->deleteLater();
    return out;
}

QString LocalServer::signIn(const QString& email, const QString& password) const
{
    const Reply reply = request("POST", QStringLiteral("/api/auth/login"),
                                boost::json::object{{"email", email.toStdString()},
                                                    {"password", password.toStdString()}});
    if (reply.status != 200 || !reply.json.is_object())
        return {};
    const auto* token = reply.json.as_object().if_contains("token");
    return token && token->is_string() ? QString::fromUtf8(token->as_string().c_str()) : QString();
}

}  // namespace test_support

namespace test_support {

namespace {
QString stringAt(const boost::json::value& v, std::initializer_list<const char*> path)
{
    const boost::json::value* at = &v;
    for (const char* key : path) {
        if (!at->is_object() || !at->as_object().contains(key))
            return {};
        at = &at->as_object().at(key);
    }
    return at->is_string() ? QString::fromUtf8(at->as_string().c_str()) : QString();
}
}  // namespace

LocalServer::Learner LocalServer::registerLearner(const QString& name) const
{
    static int registered = 0;
    Learner out;
    out.name = name;
    out.email = QStringLiteral("learner%1-%2@example.test").arg(++registered).arg(m_port);
    const Reply reply = request("POST", QStringLiteral("/api/auth/register"),
                                boost::json::object{{"email", out.email.toStdString()},
                                                    {"password", "secret1"},
                                                    {"name", name.toStdString()},
                                                    {"role", "student"},
                                                    {"birthYear", 2012}});
    if (reply.status != 201)
        return out;
    out.token = stringAt(reply.json, {"token"});
    request("POST", QStringLiteral("/api/me/heard-from"), boost::json::object{{"heardFrom", "friend"}},
            out.token);
    out.id = stringAt(reply.json, {"user", "_id"});
    return out;
}

bool LocalServer::befriend(const Learner& a, const Learner& b) const
{
    const QString code = stringAt(request("GET", QStringLiteral("/api/me/friends"), nullptr, b.token).json,
                                  {"friendCode"});
    const Reply sent = request("POST", QStringLiteral("/api/me/friends/request"),
                               boost::json::object{{"code", code.toStdString()}}, a.token);
    const QString requestId = stringAt(sent.json, {"requestId"});
    if (code.isEmpty() || requestId.isEmpty())
        return false;
    return request("POST", QStringLiteral("/api/me/friends/request/") + requestId + QStringLiteral("/respond"),
                   boost::json::object{{"accept", true}}, b.token)
               .status
           == 200;
}

}  // namespace test_support
