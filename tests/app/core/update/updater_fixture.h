#pragma once
// An installed copy in a temporary folder (executable, uninstaller, app-support folder) and a
// loopback feed that serves latest.json and one installer.
#include "app/core/services/app_config.h"
#include "app/core/update/windows_updater.h"
#include "platform/app/hashing.h"
#include "platform/app/system.h"
#include "support/http/test_http_server.h"
#include "support/run_task.h"

#include <QDir>
#include <QFile>
#include <QHttpServerResponse>
#include <QTemporaryDir>
#include <boost/json/serialize.hpp>
#include <gtest/gtest.h>

namespace zirvel::test {

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct UpdaterFixture : ::testing::Test {
    QTemporaryDir dir;
    test_support::http::TestHttpServer server;
    QByteArray installer;
    QString installerName = QStringLiteral("Zirvel-Setup-2.2.0-101.exe");
    qint64 feedBuild = 101;
    QByteArray manifestOverride;  // served instead of the manifest when set
    QString servedSha;            // the digest the manifest announces
    int manifestHits = 0;
    int installerHits = 0;
    QString buildNumber = QStringLiteral("100");
    QString exePath;

    void SetUp() override
    {
        installer.resize(300 * 1024);
        for (int i = 0; i < installer.size(); ++i)
            installer[i] = char((qint64(i) * 7919) >> 3);
        servedSha = platform::app::sha256Hex(installer);
        exePath = dir.filePath("Program/Zirvel/zirvel.exe");
        writeFile(exePath, "exe");
        writeFile(dir.filePath("Program/Zirvel/unins000.exe"), "uninstaller");
        server.server().route("/download/windows/<arg>", [this](const QString& name) {
            if (name == "latest.json") {
                ++manifestHits;
                const QByteArray body = manifestOverride.isEmpty() ? manifest() : manifestOverride;
                return QHttpServerResponse("application/json", body);
            }
            if (name == installerName) {
                ++installerHits;
                return QHttpServerResponse("application/octet-stream", installer);
            }
            return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
        });
        AppConfig::setBackendBaseUrl(server.baseUrl());
    }
    void TearDown() override
    {
        AppConfig::reset();
        platform::app::setStartDetachedHandler({});
        WindowsUpdater::setExitHandler({});
    }

    QByteArray manifest() const
    {
        boost::json::object o;
        o["version"] = "2.2.0";
        o["build"] = feedBuild;
        o["file"] = installerName.toStdString();
        o["sha256"] = servedSha.toStdString();
        o["size"] = installer.size();
        return QByteArray::fromStdString(boost::json::serialize(o));
    }

    WindowsUpdater::Host host()
    {
        auto h = WindowsUpdater::defaultHost();
        h.executablePath = [this] { return exePath; };
        h.buildNumber = [this] { return buildNumber; };
        h.appSupportDir = [this] { return dir.filePath("support"); };
        return h;
    }

    QString updates() const { return dir.filePath("support/updates"); }
    QStringList updateFiles() const { return QDir(updates()).entryList(QDir::Files, QDir::Name); }

    std::unique_ptr<WindowsUpdater>
    enabledUpdater(WindowsUpdater::Operations ops = WindowsUpdater::defaultOperations())
    {
        auto updater = std::make_unique<WindowsUpdater>(std::move(ops), host());
        runTask(updater->init());
        EXPECT_TRUE(updater->enabled());
        return updater;
    }
};

}  // namespace zirvel::test
