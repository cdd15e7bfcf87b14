#pragma once
// A learner who once went online and has the biology pack installed, and the first run that
// picks biology as the subject to start with; shared by the journeys through biology pages.
#include "journeys/journey_app.h"

#include "app/core/content/subject_pack.h"
#include "platform/storage/app_files.h"
#include "platform/storage/preferences.h"
#include "support/run_task.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::journey {

inline void writeSeedFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A learner who once went online: the server's subject list named biology and its pack came
// down. The pack's lists are the shipped ones, so nothing but its manifest is on disk.
inline void seedInstalledBiology()
{
    auto& prefs = platform::storage::preferences();
    zirvel::test::runTask(
        prefs.setString(QStringLiteral("remote_subjects"), QStringLiteral(R"(["chem","bio"])")));

    QJsonObject files;
    const QDir lists(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/bio"));
    for (const QString& name : lists.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(lists.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QString hash = QString::fromLatin1(
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
        files.insert(QStringLiteral("assets/data/bio/") + name,
                     QJsonArray{hash, bytes.size(), name});
    }
    const QString publishedAt = QStringLiteral("2026-03-01T00:00:00Z");
    const QByteArray manifest = QJsonDocument(QJsonObject{{"subject", "bio"},
                                                          {"schema", 1},
                                                          {"publishedAt", publishedAt},
                                                          {"base", publishedAt},
                                                          {"files", files}})
                                    .toJson(QJsonDocument::Compact);
    const QString id = packIdOf(manifest);
    const QString content = platform::storage::appFiles().path(QStringLiteral("content"));
    writeSeedFile(content + QStringLiteral("/packs/") + id + QStringLiteral(".json"), manifest);
    const QJsonObject active{{"publishedAt", publishedAt}, {"m", id}};
    writeSeedFile(content + QStringLiteral("/state.json"),
              QJsonDocument(
                  QJsonObject{{"subjects", QJsonObject{{"bio", QJsonObject{{"active", active}}}}}})
                  .toJson(QJsonDocument::Compact));
}

// The first run in a language with biology picked as the subject to start with.
inline bool firstRunIntoBiology(JourneyApp& app, const QString& language = QStringLiteral("mn"))
{
    if (!app.waitFor(QStringLiteral("pick-lang-") + language))
        return false;
    app.click(QStringLiteral("pick-lang-") + language);
    for (int i = 0; i < 12 && !app.reachable(QStringLiteral("home")); ++i) {
        if (!app.runUntil([&] {
                return app.reachable(QStringLiteral("onboarding-next"))
                       || app.reachable(QStringLiteral("home"))
                       || app.reachable(QStringLiteral("subject-pick-bio"));
            }))
            return false;
        if (app.reachable(QStringLiteral("subject-pick-bio"))) {
            app.waitFor(QStringLiteral("subject-pick-bio"));
            app.click(QStringLiteral("subject-pick-bio"));
        } else if (app.reachable(QStringLiteral("onboarding-next"))) {
            app.waitFor(QStringLiteral("onboarding-next"));
            app.click(QStringLiteral("onboarding-next"));
        }
        app.run(100);
    }
    return app.waitFor(QStringLiteral("home"));
}

// The options of a journey whose learner has the biology pack installed.
inline JourneyOptions withBiology(JourneyOptions options = {})
{
    options.seed = seedInstalledBiology;
    return options;
}

}  // namespace zirvel::journey
