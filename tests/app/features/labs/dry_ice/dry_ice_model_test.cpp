#include "app/core/l10n/l10n_string.h"
#include "app/features/labs/dry_ice/model/dry_ice_model.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "zirvel_source_dir.h"

using namespace zirvel::labs::dry_ice;

// The first grab after a reset decides the safety star for good; later grabs only open the step.
TEST(DryIceModel, FirstGrabDecidesTheSafetyStar)
{
    DryIceLab careless;
    careless.toggleGoggles();
    EXPECT_EQ(careless.grab(), DryIceGrab::noGloves);
    EXPECT_EQ(careless.firstGrabSafe, std::optional<bool>(false));
    careless.toggleGloves();
    EXPECT_EQ(careless.lastGrab, DryIceGrab::idle);  // a gear change clears the last grab
    EXPECT_EQ(careless.grab(), DryIceGrab::ok);
    EXPECT_FALSE(careless.stars()[0]);
    careless.reset();
    EXPECT_FALSE(careless.firstGrabSafe.has_value());

    DryIceLab careful;
    careful.toggleGloves();
    EXPECT_EQ(careful.grab(), DryIceGrab::noGoggles);  // goggles are the second check
    careful.reset();
    careful.toggleGloves();
    careful.toggleGoggles();
    EXPECT_EQ(careful.grab(), DryIceGrab::ok);
    careful.toggleGoggles();
    EXPECT_EQ(careful.lastGrab, DryIceGrab::idle);
    EXPECT_EQ(careful.grab(), DryIceGrab::noGoggles);
    EXPECT_EQ(careful.stars(), (std::array<bool, 3>{true, false, false}));
}

TEST(DryIceModel, FogByWaterAndPieces)
{
    const struct Row {
        DryIceWater water;
        double levels[4];
        DryIceFogAmount amounts[4];
        DryIceFogStatus statuses[4];
    } rows[] = {
        {DryIceWater::cold,
         {0.0833, 0.1667, 0.25, 0.3333},
         {DryIceFogAmount::little, DryIceFogAmount::little, DryIceFogAmount::little,
          DryIceFogAmount::medium},
         {DryIceFogStatus::cold, DryIceFogStatus::cold, DryIceFogStatus::cold,
          DryIceFogStatus::cold}},
        {DryIceWater::warm,
         {0.1667, 0.3333, 0.5, 0.6667},
         {DryIceFogAmount::little, DryIceFogAmount::medium, DryIceFogAmount::medium,
          DryIceFogAmount::medium},
         {DryIceFogStatus::some, DryIceFogStatus::some, DryIceFogStatus::some,
          DryIceFogStatus::some}},
        {DryIceWater::hot,
         {0.3333, 0.6667, 1.0, 1.0},
         {DryIceFogAmount::medium, DryIceFogAmount::medium, DryIceFogAmount::lots,
          DryIceFogAmount::lots},
         {DryIceFogStatus::some, DryIceFogStatus::some, DryIceFogStatus::lots,
          DryIceFogStatus::lots}},
    };
    for (const Row& r : rows) {
        DryIceLab lab;
        lab.setWater(r.water);
        EXPECT_EQ(lab.fogStatus(), DryIceFogStatus::empty);
        EXPECT_EQ(lab.fogAmount(), DryIceFogAmount::none);
        EXPECT_EQ(lab.fogOpacity(), 0);
        for (int p = 1; p <= 4; ++p) {
            SCOPED_TRACE(testing::Message() << int(r.water) << " with " << p);
            ASSERT_TRUE(lab.dropPiece());
            EXPECT_NEAR(lab.fogLevel(), r.levels[p - 1], 5e-5);
            EXPECT_NEAR(lab.fogOpacity(), 0.15 + 0.85 * r.levels[p - 1], 5e-5);
            EXPECT_EQ(lab.fogAmount(), r.amounts[p - 1]);
            EXPECT_EQ(lab.fogStatus(), r.statuses[p - 1]);
            // Only a level of 0.7 or more earns the fog star.
            EXPECT_EQ(lab.stars()[1], r.levels[p - 1] >= 0.7);
        }
        // A fifth piece changes nothing.
        EXPECT_FALSE(lab.dropPiece());
        EXPECT_EQ(lab.pieces, 4);
    }
}

TEST(DryIceModel, BestFogOutlivesColderWaterAndAnEmptyTubButNotAReset)
{
    DryIceLab lab;
    lab.setWater(DryIceWater::cold);
    for (int i = 0; i < 3; ++i)
        lab.dropPiece();
    EXPECT_DOUBLE_EQ(lab.bestFog, 0.25);
    lab.setWater(DryIceWater::hot);  // the same pieces in hot water reach the top at once
    EXPECT_DOUBLE_EQ(lab.bestFog, 1.0);
    EXPECT_TRUE(lab.stars()[1]);
    lab.setWater(DryIceWater::cold);
    lab.clearPieces();
    EXPECT_EQ(lab.pieces, 0);
    EXPECT_EQ(lab.fogLevel(), 0);
    EXPECT_DOUBLE_EQ(lab.bestFog, 1.0);
    EXPECT_TRUE(lab.stars()[1]);
    lab.reset();
    EXPECT_EQ(lab.bestFog, 0);
    EXPECT_EQ(lab.water, DryIceWater::hot);
    EXPECT_EQ(lab.grams, 10);

    DryIceLab warm;
    warm.setWater(DryIceWater::warm);
    for (int i = 0; i < 4; ++i)
        warm.dropPiece();
    EXPECT_EQ(warm.starCount(), 0);
}

TEST(DryIceModel, BalloonLitresAndRadius)
{
    const struct {
        int grams;
        double liters;
        const char* shown;
        double radius;
    } rows[] = {{5, 2.7273, "2.7", 37.47}, {10, 5.4545, "5.5", 47.21}, {20, 10.9091, "10.9", 59.48}};
    QHash<QString, QString> english;
    {
        QFile f(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/l10n/ui_en.json"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QJsonObject table = QJsonDocument::fromJson(f.readAll()).object();
        for (auto it = table.begin(); it != table.end(); ++it)
            english.insert(it.key(), it.value().toString());
    }
    for (const auto& r : rows) {
        SCOPED_TRACE(r.grams);
        DryIceLab lab;
        lab.pickGrams(r.grams);
        EXPECT_NEAR(lab.liters(), r.liters, 5e-5);
        EXPECT_NEAR(DryIceLab::balloonRadius(lab.liters()), r.radius, 0.005);
        lab.inflate();
        const DryIcePill pill = dryIcePill(DryIceStep::balloon, lab);
        for (const char* language : {"mn", "en"}) {
            SCOPED_TRACE(language);
            zirvel::L10n::current().setTable(QString::fromLatin1(language),
                                              QString::fromLatin1(language) == u"en"
                                                  ? english
                                                  : QHash<QString, QString>{});
            const QString text = zirvel::trArgs(QString::fromUtf8(pill.text),
                                                {dryIceOneDecimal(lab.liters())});
            EXPECT_TRUE(text.contains(QString::fromLatin1(r.shown) + u' '))
                << text.toStdString();
            EXPECT_FALSE(text.contains(u',')) << text.toStdString();
        }
    }
    zirvel::L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_EQ(DryIceLab::balloonRadius(-1), 0);
    EXPECT_EQ(DryIceLab::kExpansionRounded, 850);
}

TEST(DryIceModel, NewGramsTakeTheBalloonOffButKeepItsStar)
{
    DryIceLab lab;
    EXPECT_STREQ(dryIcePill(DryIceStep::balloon, lab).text, "Бөмбөлгөө тавь!");
    lab.pickGrams(20);
    lab.inflate();
    EXPECT_TRUE(lab.inflated);
    lab.pickGrams(5);
    EXPECT_FALSE(lab.inflated);
    EXPECT_EQ(lab.stars(), (std::array<bool, 3>{false, false, true}));
    EXPECT_STREQ(dryIcePill(DryIceStep::balloon, lab).text, "Бөмбөлгөө тавь!");
    lab.pickGrams(5);  // the same grams again also take it off
    EXPECT_FALSE(lab.inflated);
}

TEST(DryIceModel, SafetyPillFollowsTheLastGrab)
{
    DryIceLab lab;
    lab.toggleGoggles();
    lab.grab();
    const DryIcePill red = dryIcePill(DryIceStep::safety, lab);
    EXPECT_STREQ(red.text, "Зогс! Нүцгэн гарыг {0} хөлдөөнө");
    EXPECT_EQ(red.fill, 0xFFD94B3Du);
    EXPECT_EQ(red.ink, 0xFFFFFFFFu);
    lab.toggleGloves();
    EXPECT_STREQ(dryIcePill(DryIceStep::safety, lab).text, "Бээлий, нүдний шилээ өмс");
    lab.toggleGoggles();
    lab.grab();
    EXPECT_EQ(dryIcePill(DryIceStep::safety, lab).fill, 0xFFFFD166u);
}
