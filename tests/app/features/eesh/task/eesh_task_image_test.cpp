#include "../../../core/widgets/overlay_fixture.h"

#include "app/core/widgets/fit_text.h"
#include "app/data/eesh/eesh_image_cache.h"
#include "app/features/eesh/task/eesh_task_image.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/view/pan_zoom_view.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {

QByteArray encoded(QSize size, const char* format)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// Serves pictures by name; a name it does not hold fails.
class FakeLoader : public EeshImageLoader {
public:
    QHash<QString, QByteArray> bytes;
    int calls = 0;
    QCoro::Task<QByteArray> load(QString name) override
    {
        ++calls;
        if (!bytes.contains(name))
            throw std::runtime_error("offline");
        co_return bytes.value(name);
    }
    void prefetch(const QStringList&) override {}
};

void collectPans(QGraphicsItem* item, QList<platform::ui::PanZoomView*>& out)
{
    if (auto* pan = dynamic_cast<platform::ui::PanZoomView*>(item))
        out << pan;
    for (QGraphicsItem* child : item->childItems())
        collectPans(child, out);
}

EeshImage image(const char* url, int w, int h)
{
    EeshImage i;
    i.url = url;
    i.w = w;
    i.h = h;
    return i;
}

class EeshTaskImageTest : public ::testing::Test {
protected:
    EeshImageSource source()
    {
        return [loader = loader] { return std::static_pointer_cast<EeshImageLoader>(loader); };
    }
    template <class W> W* place(W* item, double width)
    {
        item->setParentItem(window.page);
        const QSizeF size = platform::ui::LayoutBox::measure(item, QSizeF(width, -1));
        item->setGeometry(QRectF(QPointF(0, 0), size));
        window.settle();
        return item;
    }
    kit_test::Window window{QSize(900, 700)};
    std::shared_ptr<FakeLoader> loader = std::make_shared<FakeLoader>();
};

TEST_F(EeshTaskImageTest, SizesDecodeWidthAndTheWebpFixture)
{
    loader->bytes["/wide.webp"] = encoded({800, 400}, "WEBP");
    auto* wide = place(new EeshTaskImage(image("/wide.webp", 800, 400), {}, source()), 300);
    EXPECT_EQ(wide->size(), QSizeF(300, 150));
    EXPECT_EQ(wide->phase(), EeshTaskImage::Phase::shown);
    EXPECT_EQ(wide->decodedWidth(), 300);  // device pixel ratio 1 offscreen

    auto* unknown = place(new EeshTaskImage(image("/wide.webp", 0, 400), {}, source()), 300);
    EXPECT_EQ(unknown->size(), QSizeF(300, 160));
}

TEST_F(EeshTaskImageTest, FailuresShowRetryUntilALoadSucceeds)
{
    loader->bytes["/junk.png"] = "not a picture";
    auto* junk = place(new EeshTaskImage(image("/junk.png", 10, 10), {}, source()), 200);
    EXPECT_EQ(junk->phase(), EeshTaskImage::Phase::failed);
    // An empty reply is no picture either: it fails rather than shows the loading view forever.
    loader->bytes["/empty.png"] = QByteArray();
    auto* empty = place(new EeshTaskImage(image("/empty.png", 10, 10), {}, source()), 200);
    EXPECT_EQ(empty->phase(), EeshTaskImage::Phase::failed);
    delete empty;

    auto* missing = place(new EeshTaskImage(image("/later.png", 0, 0), {}, source()), 200);
    EXPECT_EQ(missing->phase(), EeshTaskImage::Phase::failed);
    ASSERT_TRUE(window.find("eesh-image-retry"));
    loader->bytes["/later.png"] = encoded({40, 40}, "PNG");
    delete junk;
    window.settle();
    window.tap("eesh-image-retry");
    window.settle();
    EXPECT_EQ(missing->phase(), EeshTaskImage::Phase::shown);
    EXPECT_EQ(missing->loads(), 2);
}

TEST_F(EeshTaskImageTest, ImagesStackOrSayThereAreNone)
{
    auto* none = place(eeshTaskImages({}, {}, source()), 300);
    auto* note = qobject_cast<FitText*>(none);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text(), "Даалгаврын зураг алга");
    delete none;

    loader->bytes["/a.png"] = encoded({100, 50}, "PNG");
    loader->bytes["/b.png"] = encoded({100, 100}, "PNG");
    int taps = 0;
    auto* two = place(eeshTaskImages({image("/a.png", 100, 50), image("/b.png", 100, 100)},
                                     [&] { ++taps; }, source()),
                      200);
    EXPECT_DOUBLE_EQ(two->size().height(), 100 + 6 + 200);
    window.tap("eesh-img-/b.png");
    EXPECT_EQ(taps, 1);
}

TEST_F(EeshTaskImageTest, ViewerStartsAtTheClampedPageAndLimitsTheZoom)
{
    for (const char* name : {"/1.png", "/2.png", "/3.png"})
        loader->bytes[name] = encoded({100, 200}, "PNG");
    bool closed = false;
    auto* viewer = eeshImageViewerPanel(
        {image("/1.png", 100, 200), image("/2.png", 100, 200), image("/3.png", 100, 200)},
        "12-р даалгавар", 7, source(), [&] { closed = true; });
    viewer->setParentItem(window.page);
    viewer->setGeometry(QRectF(0, 0, 624, 600));
    window.settle();
    auto* counter = qobject_cast<FitText*>(window.find("eesh-viewer-counter"));
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->text(), "3 / 3");
    QList<platform::ui::PanZoomView*> pans;
    collectPans(viewer, pans);
    ASSERT_FALSE(pans.isEmpty());
    for (auto* pan : pans) {
        EXPECT_DOUBLE_EQ(pan->maxScale(), 5);
        // Aspect 2 in a 624 × (600 − 20 − 56 − 28) page: (536 − 12) / (2 × 600).
        EXPECT_NEAR(pan->minScale(), (pan->size().height() - 12) / (2 * (pan->size().width() - 24)), 1e-9);
        EXPECT_LT(pan->minScale(), 1);
    }
    window.tap("eesh-viewer-close");
    EXPECT_TRUE(closed);
    delete viewer;

    auto* single = eeshImageViewerPanel({image("/1.png", 100, 200)}, "x", 0, source(), [] {});
    single->setParentItem(window.page);
    single->setGeometry(QRectF(0, 0, 624, 600));
    window.settle();
    EXPECT_FALSE(window.find("eesh-viewer-counter"));
}

}  // namespace
