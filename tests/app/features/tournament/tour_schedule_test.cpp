#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/tournament/tour_registration.h"
#include "app/features/tournament/tour_schedule.h"
#include "platform/time/clock.h"
#include "platform/ui/layout/sized_box.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;

template <class T> T* first(QGraphicsItem* root)
{
    if (auto* o = root->toGraphicsObject())
        if (auto* t = qobject_cast<T*>(o))
            return t;
    for (QGraphicsItem* child : root->childItems())
        if (T* t = first<T>(child))
            return t;
    return nullptr;
}

QGraphicsObject* keyed(QGraphicsItem* root, const QString& key)
{
    if (auto* o = root->toGraphicsObject(); o && o->objectName() == key)
        return o;
    for (QGraphicsItem* child : root->childItems())
        if (QGraphicsObject* found = keyed(child, key))
            return found;
    return nullptr;
}

QStringList texts(QGraphicsItem* root)
{
    QStringList out;
    if (auto* fit = qobject_cast<FitText*>(root->toGraphicsObject()))
        out << fit->shownText();
    for (QGraphicsItem* child : root->childItems())
        out << texts(child);
    return out;
}

TEST(TourSchedule, GameTextsTilesAndSwatchesFollowTheMode)
{
    struct Case {
        std::optional<QString> wire;
        const char* game;   // with the duration
        const char* plain;  // without
        quint32 fill;
        const char* glyph;
    };
    const Case cases[] = {
        {QStringLiteral("quiz_blitz"), "Хурдан квиз · 60 с", "Хурдан квиз", 0xFFE97A2B, "⚡"},
        {QStringLiteral("memory"), "Хос олох · 2.5 мин", "Хос олох", 0xFFEAB308, "❐"},
        {QStringLiteral("laser"), "laser", "laser", 0xFF7A6B63,
         "◉"},  // a game this build does not know
        {std::nullopt, "Дуэль", "Дуэль", 0xFF7A6B63, "◉"},
    };
    for (const Case& c : cases) {
        const TourStage stage{QStringLiteral("Финал"), c.wire};
        EXPECT_EQ(tourStageGameText(stage, true), QString::fromUtf8(c.game));
        EXPECT_EQ(tourStageGameText(stage, false), QString::fromUtf8(c.plain));
        const auto mode = c.wire ? DuelMode::fromWire(*c.wire) : std::nullopt;
        std::unique_ptr<QGraphicsWidget> tile(makeTourModeTile(mode, 40));
        tile->resize(40, 40);
        auto* box = first<DecoratedBox>(tile.get());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->boxStyle().fill.rgba(), c.fill) << c.game;
        EXPECT_DOUBLE_EQ(box->boxStyle().radius, 12);
        EXPECT_DOUBLE_EQ(box->boxStyle().borderWidth, 2.5);
        EXPECT_EQ(texts(tile.get()), QStringList{QString::fromUtf8(c.glyph)});
        std::unique_ptr<QGraphicsWidget> swatch(makeTourModeSwatch(mode, 12));
        EXPECT_TRUE(texts(swatch.get()).isEmpty());
        EXPECT_DOUBLE_EQ(first<DecoratedBox>(swatch.get())->boxStyle().borderWidth, 1.5);
    }
    std::unique_ptr<QGraphicsWidget> small(makeTourModeTile(DuelMode::quizBlitz, 32));
    EXPECT_DOUBLE_EQ(first<DecoratedBox>(small.get())->boxStyle().borderWidth, 2);
}

TEST(TourSchedule, RowsCarryATileLabelAndGamePerStage)
{
    const std::vector<TourStage> stages{
        {QStringLiteral("Эхний шатууд"), QStringLiteral("quiz_blitz")},
        {QStringLiteral("Финал"), QStringLiteral("memory")}};
    for (const bool compact : {false, true}) {
        std::unique_ptr<QGraphicsWidget> rows(makeTourScheduleRows(stages, compact));
        rows->resize(320, rows->effectiveSizeHint(Qt::PreferredSize, QSizeF(320, -1)).height());
        for (int i = 0; i < 2; ++i) {
            auto* row = keyed(rows.get(), QStringLiteral("tour-stage-%1").arg(i));
            ASSERT_TRUE(row) << compact;
            auto* tile = keyed(row, QStringLiteral("tour-mode-tile"));
            ASSERT_TRUE(tile);
            EXPECT_EQ(tile->property("mode").toString(), *stages[std::size_t(i)].mode);
            EXPECT_DOUBLE_EQ(static_cast<QGraphicsWidget*>(tile)->size().width(),
                             compact ? 24 : 32);
            const QStringList shown = texts(row);
            EXPECT_TRUE(shown.contains(tourStageGameText(stages[std::size_t(i)], true)))
                << shown.join('|').toStdString();
        }
    }
    std::unique_ptr<QGraphicsWidget> list(makeTourScheduleCompact(stages));
    const QStringList shown = texts(list.get());
    EXPECT_TRUE(shown.contains(QString::fromUtf8("Хос олох")));  // no duration in the compact list
    EXPECT_FALSE(shown.contains(QString::fromUtf8("Хос олох · 2.5 мин")));
}

TEST(TourRulesCard, ScalesDownAsAWholeToFitItsHeightAndNeverUp)
{
    test_support::TestEnv env;
    (void)env.fakeTime();
    Tournament t;
    t.id = QStringLiteral("t");
    t.kind = TourKind::duel;
    t.status = TourStatus::registration;
    t.startAt = platform::time::now().addSecs(3600);
    t.description = QString::fromUtf8(
        "Сургуулийн өвлийн аварга шалгаруулах тэмцээн. Бүх ангийн сурагчид оролцож болно.");
    t.windowMs = 7 * 60000;
    std::unique_ptr<QGraphicsWidget> card(makeTourRulesCard(t, true));
    auto* fit =
        qobject_cast<platform::ui::FitBox*>(keyed(card.get(), QStringLiteral("tour-rules-fit")));
    ASSERT_TRUE(fit);
    const double tall = card->effectiveSizeHint(Qt::PreferredSize, QSizeF(300, -1)).height();
    card->resize(300, tall + 200);
    EXPECT_DOUBLE_EQ(fit->childScale(), 1.0);
    card->resize(300, tall / 2);
    EXPECT_LT(fit->childScale(), 0.75);
    EXPECT_GT(fit->childScale(), 0.3);  // laid out at the card's width, so the text wraps there
    // Everything drawn stays inside the card.
    for (const char* key : {"tour-start-at", "tour-rule-0", "tour-rule-1"}) {
        auto* item = static_cast<QGraphicsWidget*>(keyed(card.get(), QString::fromUtf8(key)));
        ASSERT_TRUE(item) << key;
        const QRectF r = item->mapRectToItem(card.get(), item->rect());
        EXPECT_LE(r.bottom(), card->size().height() + 0.5) << key;
        EXPECT_LE(r.right(), card->size().width() + 0.5) << key;
    }
}

}  // namespace
