#include "zirvel_source_dir.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <gtest/gtest.h>

// The app's texts stand on their own: none sends the learner to a numbered figure, a page or a
// book section, none of which the app has.
TEST(TextReferences, NoTextPointsAtAFigureAPageOrASection)
{
    QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/l10n/keys.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray keys = QJsonDocument::fromJson(file.readAll()).array();
    ASSERT_GT(keys.size(), 1000);
    const QRegularExpression patterns[] = {
        QRegularExpression(QStringLiteral("Зураг\\s*\\d+(\\.\\d+)+")),  // "Зураг 3.3.6"
        QRegularExpression(QStringLiteral("\\(\\d{1,2}\\.\\d\\)\\.$")),   // a closing "(16.8)."
        QRegularExpression(QStringLiteral("(^|\\s)х\\.\\s?\\d{2,3}\\b")),  // "х. 389"
        QRegularExpression(QStringLiteral("\\d+-р\\s+хуудас")),
    };
    for (const auto& value : keys) {
        const QString text = value.toString();
        for (const QRegularExpression& re : patterns)
            EXPECT_FALSE(re.match(text).hasMatch()) << re.pattern().toStdString() << ": "
                                                    << text.toStdString();
    }
}
