#pragma once
// A shipped translation table (assets/l10n/ui_<code>.json) made current for a test's life; the
// source language (mn) has no table.
#include "app/core/l10n/l10n_string.h"
#include "zirvel_source_dir.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace zirvel {

struct ShippedLanguage {
    explicit ShippedLanguage(const char* code)
    {
        QHash<QString, QString> table;
        if (QLatin1String(code) != QLatin1String("mn")) {
            QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/l10n/ui_%1.json").arg(QLatin1String(code)));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << code;
            const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
            for (auto it = o.begin(); it != o.end(); ++it)
                table.insert(it.key(), it.value().toString());
        }
        L10n::current().setTable(QString::fromLatin1(code), std::move(table));
    }
    ~ShippedLanguage() { L10n::current().setTable(QStringLiteral("mn"), {}); }
    ShippedLanguage(const ShippedLanguage&) = delete;
    ShippedLanguage& operator=(const ShippedLanguage&) = delete;
};

}  // namespace zirvel
