#include "app/core/icons/emoji_icon.h"
#include "app/core/icons/equipment_picture.h"
#include "app/core/icons/hazard_pictogram.h"
#include "app/core/icons/icon_assets.h"
#include "app/core/icons/icon_tables.h"
#include "support/test_env.h"
#include "support/ui/image_difference.h"

#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

using namespace zirvel;

namespace {
class IconTokenTest : public ::testing::Test {
protected:
    void SetUp() override { IconAssets::setAvailableForTest({}); }
    void TearDown() override { setBioFigureHooks({}); }
    test_support::TestEnv env;
};
}  // namespace

TEST(IconTables, HoldEveryRowWithUniqueKeys)
{
    EXPECT_EQ(iconTable(IconTable::hazard).size(), 10);
    EXPECT_EQ(iconTable(IconTable::equipment).size(), 17);
    EXPECT_EQ(iconTable(IconTable::content).size(), 684);
    EXPECT_EQ(iconTable(IconTable::bio).size(), 653);
    EXPECT_EQ(iconTable(IconTable::emoji).size(), 251);
    for (auto it = iconTable(IconTable::content).begin(); it != iconTable(IconTable::content).end();
         ++it)
        EXPECT_FALSE(it.key().startsWith(QStringLiteral("pic:bio-"))) << it.key().toStdString();
    EXPECT_EQ(iconTable(IconTable::bio).value(QStringLiteral("pic:bio-aquaporin")),
              QStringLiteral("assets/images/bio/pics/bio-channel-protein.webp"));
    EXPECT_EQ(iconTable(IconTable::emoji).value(QString::fromUtf8("\U0001F9D1\u200D\U0001F52C")),
              QStringLiteral("assets/images/icons/content/scientist.png"));
}

TEST(IconTokens, PrefixTests)
{
    for (const char* token : {"ghs:toxic", "equip:beaker", "pic:melt", "particle:p"})
        EXPECT_TRUE(isImageToken(QString::fromUtf8(token))) << token;
    for (const char* token : {" ghs:toxic", "🔬", "Ус", "pic"})
        EXPECT_FALSE(isImageToken(QString::fromUtf8(token))) << token;
    EXPECT_TRUE(isHazardToken(QStringLiteral("ghs:x")));
    EXPECT_FALSE(isHazardToken(QStringLiteral("equip:x")));
}

TEST_F(IconTokenTest, ResolutionOrder)
{
    using K = IconResolution;
    struct Case {
        const char* token;
        K::Kind kind;
        const char* path;
    };
    for (const Case& c : {
             Case{"  ghs:toxic  ", K::tablePicture, "assets/images/hazard/ghs-toxic.png"},
             Case{"equip:bunsen", K::tablePicture, "assets/images/icons/equipment/bunsen.png"},
             Case{"pic:melt", K::tablePicture, "assets/images/icons/pics/melt.png"},
             Case{"pic:bio-amoeba", K::tablePicture, "assets/images/bio/pics/bio-amoeba.webp"},
             Case{"pic:bio-brain", K::tablePicture,
                  "assets/images/bio/icons/groups/bio-medrel-medrehui.png"},
             Case{"pic:x", K::pending, ""},
             Case{"pic:bio-nothing", K::pending, ""},
             Case{"ghs:unknown", K::pending, ""},
             Case{"🔎", K::text, ""},  // no picture installed
             Case{"Ус", K::text, ""},
         }) {
        const auto r = resolveIconToken(QString::fromUtf8(c.token));
        EXPECT_EQ(r.kind, c.kind) << c.token;
        EXPECT_EQ(r.path, QString::fromUtf8(c.path)) << c.token;
    }
}

TEST_F(IconTokenTest, ParticlesAndEmojiVariants)
{
    const auto proton = resolveIconToken(QStringLiteral("particle: p "));
    EXPECT_EQ(proton.kind, IconResolution::particle);
    EXPECT_EQ(proton.colour, 0xFFE85D4Au);
    EXPECT_EQ(proton.label, QString::fromUtf8("p⁺"));
    const auto other = resolveIconToken(QStringLiteral("particle:q"));
    EXPECT_EQ(other.colour, 0xFF9AA0A6u);
    EXPECT_EQ(other.label, QStringLiteral("?"));

    IconAssets::setAvailableForTest({QStringLiteral("assets/images/icons/content/eyes.png")});
    const auto plain = resolveIconToken(QString::fromUtf8("\U0001F441"));
    const auto selector = resolveIconToken(QString::fromUtf8("\U0001F441\uFE0F"));
    EXPECT_EQ(plain.kind, IconResolution::emojiPicture);
    EXPECT_EQ(selector.kind, IconResolution::emojiPicture);
    EXPECT_EQ(plain.path, selector.path);
}

TEST_F(IconTokenTest, ViewsShowPlaceholdersWarningsAndText)
{
    EmojiIcon missing(QStringLiteral("pic:x"), 40);
    ASSERT_EQ(missing.childItems().size(), 1);
    EXPECT_EQ(static_cast<QGraphicsWidget*>(missing.childItems().first())->objectName(),
              QStringLiteral("pending-pic"));

    // A table picture whose file is listed but cannot be read shows the warning sign.
    IconAssets::setAvailableForTest({QStringLiteral("assets/images/icons/pics/melt.png")});
    EmojiIcon broken(QStringLiteral("pic:melt"), 40);
    EXPECT_EQ(broken.shownText(), QString::fromUtf8("\u26A0\uFE0F"));
    // Without its file, a content picture shows the warning too, but equipment is drawn.
    EXPECT_EQ(EmojiIcon(QStringLiteral("pic:boil"), 40).shownText(),
              QString::fromUtf8("\u26A0\uFE0F"));
    EmojiIcon beaker(QStringLiteral("equip:beaker"), 40);
    ASSERT_EQ(beaker.childItems().size(), 1);
    EXPECT_NE(dynamic_cast<EquipmentPicture*>(beaker.childItems().first()), nullptr);

    // Without its picture file, a hazard pictogram is drawn.
    EmojiIcon toxic(QStringLiteral(" ghs:toxic "), 40);
    ASSERT_EQ(toxic.childItems().size(), 1);
    EXPECT_NE(dynamic_cast<HazardPictogram*>(toxic.childItems().first()), nullptr);

    EmojiIcon emoji(QString::fromUtf8("🔎"), 40);
    EXPECT_EQ(emoji.shownText(), QString::fromUtf8("🔎"));

    // An emoji fallback of an entity stays text; an image token becomes an icon.
    EntityIcon entity(std::nullopt, QString::fromUtf8("🔬"), 40, 20);
    EXPECT_FALSE(entity.showsPicture());
    EXPECT_EQ(dynamic_cast<EmojiIcon*>(entity.fallbackView()), nullptr);
    EntityIcon tokenFallback(QStringLiteral("assets/none.png"), QStringLiteral(" pic:melt "), 40,
                             20);
    EXPECT_NE(dynamic_cast<EmojiIcon*>(tokenFallback.fallbackView()), nullptr);
}

// The tap's three settings name pictures this build does not have: an emoji stands in, never the
// pending-picture frame.
TEST_F(IconTokenTest, PicturelessTokensShowTheirEmoji)
{
    struct Case {
        const char* token;
        const char* glyph;
    };
    for (const Case& c : {Case{"pic:stop-sign", "\U0001F6D1"}, Case{" pic:water-droplet", "\U0001F4A7"},
                          Case{"pic:decant", "\U0001FAD7"}}) {
        EXPECT_EQ(resolveIconToken(QString::fromUtf8(c.token)).kind, IconResolution::text) << c.token;
        EmojiIcon icon(QString::fromUtf8(c.token), 40);
        EXPECT_EQ(icon.shownText(), QString::fromUtf8(c.glyph)) << c.token;
    }
    IconAssets::setAvailableForTest({QStringLiteral("assets/images/icons/content/pour.png")});
    EXPECT_EQ(resolveIconToken(QStringLiteral("pic:decant")).kind, IconResolution::emojiPicture);
}

// The emoji drawn as a 64 px icon, by the picture given or, without one, by the font.
QImage emojiIcon(const QString& emoji, const QSet<QString>& pictures)
{
    IconAssets::setAvailableForTest(pictures);
    QGraphicsScene scene;
    scene.addItem(new EmojiIcon(emoji, 64));
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    scene.render(&p, QRectF(0, 0, 64, 64), QRectF(0, 0, 64, 64));
    p.end();
    return image;
}

// A shipped picture that stands for an emoji looks like that emoji: the flask picture drawn as a
// test tube made every alembic a test tube.
TEST_F(IconTokenTest, ShippedEmojiPicturesLookLikeTheirEmoji)
{
    int checked = 0;
    for (const auto& row : icon_tables::emoji()) {
        // The table's keys drop the variation selector; the font needs it for the colour form.
        const QString emoji =
            QString::fromUtf8(reinterpret_cast<const char*>(row.token)) + QChar(0xFE0F);
        const QString path = QString::fromUtf8(reinterpret_cast<const char*>(row.path));
        // The calendar is drawn from 🗓️ on purpose (📅 carries an English month).
        if (!QFile::exists(QStringLiteral(ZIRVEL_SOURCE_DIR "/") + path)
            || path.endsWith(QLatin1String("/calendar.png")))
            continue;
        SCOPED_TRACE(path.toStdString());
        EXPECT_LT(test_support::glanceDistance(emojiIcon(emoji, {path}), emojiIcon(emoji, {})), 60)
            << emoji.toStdString();
        ++checked;
    }
    EXPECT_GE(checked, 5);
}

TEST_F(IconTokenTest, BioFiguresComeFirstWhenTheRegistryKnowsThem)
{
    setBioFigureHooks(
        {[](const QString& token) { return token == QLatin1String("pic:bio-amoeba@open"); },
         [](const QString&) { return new QGraphicsWidget; }});
    EXPECT_EQ(resolveIconToken(QStringLiteral("pic:bio-amoeba@open")).kind,
              IconResolution::bioFigure);
    EXPECT_EQ(resolveIconToken(QStringLiteral("pic:bio-amoeba")).kind,
              IconResolution::tablePicture);
}

TEST(IconPainting, ParticleBallAndPendingGlyph)
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        EmojiIcon ball(QStringLiteral("particle:e"), 40);
        ball.paint(&painter, nullptr, nullptr);
    }
    // Outer ring dark, the body blue.
    EXPECT_GT(image.pixelColor(30, 30).blue(), image.pixelColor(30, 30).red());
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);

    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        PendingPicIcon pending(40);
        pending.paint(&painter, nullptr, nullptr);
    }
    EXPECT_EQ(qAlpha(image.pixel(20, 20)), 255);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
}
