#include "app/data/eesh/eesh_image_cache.h"
#include "app/features/activities/content/quiz/quiz_image.h"

#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QImage>
#include <QPointer>
#include <gtest/gtest.h>
#include <stdexcept>

#include "platform/ui/scene/overlay_host.h"

namespace zirvel {
namespace {

QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Answers each load with the next scripted result: bytes, or a failure for an empty entry.
class ScriptedLoader final : public EeshImageLoader {
public:
    QCoro::Task<QByteArray> load(QString name) override
    {
        names << name;
        const std::optional<QByteArray> next =
            results.isEmpty() ? std::nullopt : results.takeFirst();
        if (!next)
            throw std::runtime_error("offline");
        co_return *next;
    }
    void prefetch(const QStringList&) override {}
    QList<std::optional<QByteArray>> results;
    QStringList names;
};

TEST(QuizImageDecode, NoWiderThanTheDevicePixelsOrThePicture)
{
    struct Row {
        double box;
        double dpr;
        int w;
        int expected;
    };
    for (const Row& r : {Row{300, 1.5, 2000, 450},
                         {300, 1.5, 320, 320},
                         {300, 1.5, 0, 450},
                         {-1, 1, 0, 1200},
                         {-1, 1, 900, 900},
                         {0.2, 1, 0, 0}})
        EXPECT_EQ(quizImageDecodeWidth(r.box, r.dpr, r.w), r.expected) << r.box << " " << r.w;
}

class QuizImagePaneTest : public test_support::ui::PointerSceneTest {
protected:
    QuizImagePaneTest()
    {
        scene.setSceneRect(0, 0, 800, 500);
        view.resize(800, 500);
        host = new platform::ui::OverlayHost;
        scene.addItem(host);
        host->setGeometry(QRectF(0, 0, 800, 500));
    }
    ~QuizImagePaneTest() override { delete host; }
    QuizImagePane* openPane(EeshImage image)
    {
        auto* pane = new QuizImagePane(std::move(image), [this] { return loader; });
        auto* holder = new QGraphicsWidget;
        pane->setParentItem(holder);
        host->setContent(holder);
        pane->setGeometry(QRectF(20, 20, 300, 300));
        settle();
        return pane;
    }
    void settle()
    {
        for (int i = 0; i < 10; ++i) {
            time.advanceMs(30);
            QCoreApplication::processEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QGraphicsObject* find(const QString& key) const
    {
        for (QGraphicsItem* i : scene.items())
            if (auto* o = i->toGraphicsObject(); o && o->objectName() == key && o->isVisible())
                return o;
        return nullptr;
    }
    void tapKey(const QString& key)
    {
        QGraphicsObject* o = find(key);
        ASSERT_TRUE(o) << key.toStdString();
        click(o->mapToScene(o->boundingRect().center()));
        settle();
    }

    test_support::TestEnv env;
    std::shared_ptr<ScriptedLoader> loader = std::make_shared<ScriptedLoader>();
    platform::ui::OverlayHost* host;
};

TEST_F(QuizImagePaneTest, ShowsThePictureAtTheShownWidthAndKeepsItForTheSameUrl)
{
    loader->results = {png(2000, 1000)};
    QuizImagePane* pane = openPane({"https://x.mn/a.png", 2000, 1000});
    ASSERT_EQ(pane->phase(), QuizImagePane::Phase::shown);
    EXPECT_EQ(pane->picture().width(), 300);  // the box at ratio 1, not the stored 2000
    EXPECT_TRUE(find("quiz-image"));
    pane->setImage({"https://x.mn/a.png", 2000, 1001});
    settle();
    EXPECT_EQ(pane->loads(), 1);
}

TEST_F(QuizImagePaneTest, AFailedLoadOffersARetryThatLoadsAgain)
{
    loader->results = {std::nullopt, png(40, 40), std::nullopt};
    QuizImagePane* pane = openPane({"https://x.mn/a.png", 0, 0});
    ASSERT_EQ(pane->phase(), QuizImagePane::Phase::failed);
    tapKey("quiz-image-retry");
    EXPECT_EQ(pane->phase(), QuizImagePane::Phase::shown);
    pane->retry();
    settle();
    EXPECT_EQ(pane->phase(), QuizImagePane::Phase::failed);
    EXPECT_EQ(loader->names.size(), 3);

    // Bytes that are no picture, an empty reply among them, fail too rather than load forever.
    for (const QByteArray& reply : {QByteArray("not a picture"), QByteArray()}) {
        loader->results = {reply};
        pane->retry();
        settle();
        EXPECT_EQ(pane->phase(), QuizImagePane::Phase::failed) << reply.size() << " bytes";
        EXPECT_TRUE(find("quiz-image-retry"));
    }
}

TEST_F(QuizImagePaneTest, TheViewerOpensEvenOnFailureAndOnlyItsCloseButtonClosesIt)
{
    loader->results = {std::nullopt, png(60, 40)};
    openPane({"https://x.mn/a.png", 0, 0});
    tapKey("quiz-image-zoom");
    ASSERT_TRUE(find("quiz-image-viewer"));
    click(QPointF(5, 5));  // the barrier, or the viewer's edge: neither closes it
    settle();
    EXPECT_TRUE(find("quiz-image-viewer"));
    key(Qt::Key_Escape);
    settle();
    EXPECT_TRUE(find("quiz-image-viewer"));
    tapKey("quiz-image-close");
    settle();
    EXPECT_FALSE(find("quiz-image-viewer"));
}

}  // namespace
}  // namespace zirvel
