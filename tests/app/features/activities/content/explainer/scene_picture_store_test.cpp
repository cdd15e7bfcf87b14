#include "app/core/content/content_image.h"
#include "app/features/activities/content/explainer/scene_slideshow.h"
#include "platform/ui/motion/item_motion.h"

#include "../../../../core/content/content_fixture.h"

#include <QBuffer>
#include <cmath>

namespace zirvel {
namespace {

// A slideshow picture read through a content store of its own: one picture generated as a PNG
// into the built-in assets, and a pack picture that was never downloaded.
class ScenePictureStoreTest : public content_test::ContentFixture {
protected:
    void SetUp() override
    {
        QImage wide(300, 100, QImage::Format_ARGB32);
        wide.fill(QColor(0xFF3D84C6));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        wide.save(&buffer, "PNG");
        writeBaseline("2026-01-01T00:00:00Z", {{"assets/images/wide.png", png}});
        store = start();
    }
    std::unique_ptr<ContentStore> store;
};

TEST_F(ScenePictureStoreTest, AStoredPictureIsFittedAndFloatsWithTheLoop)
{
    ScenePicture picture({QStringLiteral("assets/images/wide.png"), QStringLiteral("x")},
                         sceneColor(0), store.get());
    picture.resize(400, 400);
    ASSERT_EQ(picture.image()->image().size(), QSize(300, 100));
    EXPECT_EQ(picture.image()->errorItem(), nullptr);
    EXPECT_TRUE(picture.error().isEmpty());
    EXPECT_EQ(picture.image()->geometry(), QRectF(0, 400.0 / 3, 400, 400.0 / 3));
    struct Row {
        double loop, down, radians;
    };
    for (const Row& row : {Row{0, 0, 0}, Row{0.25, 7, 0.02}, Row{0.75, -7, -0.02}}) {
        picture.floatLoop().setValue(row.loop);
        const platform::ui::Motion m = platform::ui::motionOf(picture.image());
        EXPECT_NEAR(m.offset.y(), row.down, 1e-9) << row.loop;
        EXPECT_NEAR(m.tilt * M_PI / 180, row.radians, 1e-9) << row.loop;
    }
}

TEST_F(ScenePictureStoreTest, APictureMissingFromTheStoreShowsTheHalfFadedFlask)
{
    const QString path = QStringLiteral("assets/images/bio/cell.png");
    ScenePicture picture({path, QStringLiteral("x")}, sceneColor(2), store.get());
    picture.resize(400, 400);
    EXPECT_EQ(picture.error(), QStringLiteral("missing ") + path);
    EXPECT_TRUE(picture.image()->image().isNull());
    QGraphicsItem* flask = picture.image()->errorItem();
    ASSERT_NE(flask, nullptr);
    EXPECT_EQ(flask->boundingRect().size(), QSizeF(90, 90));
    EXPECT_NEAR(flask->opacity(), 0.5, 1e-9);
    // Centred in the box.
    EXPECT_EQ(picture.image()->geometry(), QRectF(155, 155, 90, 90));
}

}  // namespace
}  // namespace zirvel
