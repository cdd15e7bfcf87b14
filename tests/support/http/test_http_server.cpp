#include "support/http/test_http_server.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QTcpSocket>
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>

namespace test_support::http {

namespace {
boost::json::string_view view(const QByteArray& bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    default:
        return "OTHER";
    }
}
} // namespace

TestHttpServer::TestHttpServer()
{
    m_server.route("/echo", [this](const QHttpServerRequest& request) {
        ++m_hits;
        boost::json::object echo;
        echo["method"] = view(methodName(request.method()));
        echo["path"] = view(request.url().path().toUtf8());
        echo["query"] = view(request.url().query(QUrl::FullyEncoded).toUtf8());
        boost::json::array headers;
        for (const auto& [name, value] : request.headers())
            headers.push_back(boost::json::array{view(name), view(value)});
        echo["headers"] = std::move(headers);
        echo["body"] = view(request.body());
        const std::string text = boost::json::serialize(echo);
        return QHttpServerResponse("application/json", QByteArray::fromStdString(text));
    });
    m_server.route("/raw", [this](const QHttpServerRequest& request) {
        ++m_hits;
        return QHttpServerResponse("application/json", request.body());
    });
    m_port = m_server.listen(QHostAddress::LocalHost, 0);
}

void TestHttpServer::dropConnection(QHttpServerResponder& responder)
{
    if (QTcpSocket* socket = responder.socket())
        socket->abort();
}

QString TestHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

} // namespace test_support::http
