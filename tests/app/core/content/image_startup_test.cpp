#include "app/core/content/content_image.h"
#include "app/core/content/content_startup.h"
#include "content_fixture.h"

#include <QBuffer>
#include <QGraphicsRectItem>
#include <QPainter>
#include <algorithm>

using namespace zirvel;
using namespace content_test;

namespace {
class ContentImageTest : public ContentFixture {
protected:
    void SetUp() override
    {
        writeBaseline("2026-01-01T00:00:00Z",
                      {{"assets/images/red.png", solidPng(QSize(4, 2), Qt::red)}});
        store = start();
    }
    std::unique_ptr<ContentStore> store;
};
}  // namespace

TEST_F(ContentImageTest, MissingPackPictureAsksTheErrorBuilder)
{
    QString error;
    ContentImage withBuilder(
        "assets/images/bio/cell.png", 30, 20, ImageFit::contain,
        [&](const QString& e) -> QGraphicsItem* {
            error = e;
            return new QGraphicsRectItem(0, 0, 5, 5);
        },
        store.get());
    EXPECT_EQ(error, "missing assets/images/bio/cell.png");
    ASSERT_NE(withBuilder.errorItem(), nullptr);
    EXPECT_EQ(withBuilder.errorItem()->parentItem(), &withBuilder);

    // Without a builder (or when it gives nothing): an empty box of the given size.
    ContentImage empty(
        "assets/images/bio/cell.png", 30, 20, ImageFit::contain,
        [](const QString&) -> QGraphicsItem* { return nullptr; }, store.get());
    EXPECT_EQ(empty.size(), QSizeF(30, 20));
    EXPECT_TRUE(empty.image().isNull());
}

TEST_F(ContentImageTest, BuiltInPictureKeepsItsAspect)
{
    ContentImage image("assets/images/red.png", 40, {}, ImageFit::contain, {}, store.get());
    ASSERT_FALSE(image.image().isNull());
    EXPECT_EQ(image.size(), QSizeF(40, 20));
    QString error;
    ContentImage broken(
        "assets/images/none.png", 10, 10, ImageFit::contain,
        [&](const QString& e) -> QGraphicsItem* {
            error = e;
            return nullptr;
        },
        store.get());
    EXPECT_EQ(error, "cannot load assets/images/none.png");
}

TEST_F(ContentImageTest, LaunchOpensAndSealsThenMaintenanceConfirms)
{
    ContentStore launched(options());
    test_support::runTask(openContentStore(&launched));
    EXPECT_TRUE(launched.isOpen());
    EXPECT_TRUE(launched.isSealed());

    ContentStoreOptions broken = options();
    broken.baselinePath = root() + "/none.json";
    ContentStore closed(broken);
    test_support::runTask(openContentStore(&closed));
    EXPECT_FALSE(closed.isOpen());
    EXPECT_TRUE(closed.isSealed());

    // Confirmation happens even when the updater cannot reach the server.
    ContentServer server;
    server.manifestStatus = 500;
    writeState({{"boot", {{"publishedAt", "x"}, {"count", 1}}}});
    auto store2 = start();
    test_support::runTask(maintainContent(kSubjects, "mn", store2.get()));
    EXPECT_FALSE(stateDoc().contains("boot"));
    EXPECT_EQ(server.queries.size(), 1);
}

namespace {
QByteArray gradientPng(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba(x * 255 / size.width(), y * 255 / size.height(), 120,
                                       120 + (x + y) * 135 / (size.width() + size.height())));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}
}  // namespace

// A picture is scaled once to the device pixels it is shown at and blitted from then on; it looks
// as the picture drawn smoothly there, upright at any zoom and turned (drawn directly).
TEST_F(ContentFixture, APictureShownAtItsDevicePixelsLooksAsItDrawnSmoothly)
{
    writeBaseline("2026-01-01T00:00:00Z",
                  {{"assets/images/ramp.png", gradientPng(QSize(256, 256))}});
    const auto store = start();
    struct Case {
        const char* name;
        double zoom, turn;
        QPointF at;
    };
    const Case cases[] = {
        {"one to one", 1.0, 0, QPointF(10, 12)},
        {"home's zoom at a fractional place", 1.6, 0, QPointF(10.3, 12.7)},
        {"a pixel narrower window", 1.59778, 0, QPointF(10.3, 12.7)},
        {"turned", 1.0, 20, QPointF(60, 20)},
    };
    for (const Case& c : cases) {
        ContentImage image("assets/images/ramp.png", 80, 80, ImageFit::contain, {}, store.get());
        ASSERT_FALSE(image.image().isNull());
        const auto draw = [&](bool direct) {
            QImage canvas(QSize(200, 200) * c.zoom, QImage::Format_ARGB32_Premultiplied);
            canvas.fill(Qt::white);
            QPainter p(&canvas);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.scale(c.zoom, c.zoom);
            p.translate(c.at);
            p.rotate(c.turn);
            if (direct) {
                p.drawImage(QRectF(0, 0, 80, 80), image.image());
                return canvas;
            }
            // The second paint blits the picture kept by the first.
            QImage first = canvas.copy();
            QPainter q(&first);
            q.setTransform(p.transform());
            image.paint(&q, nullptr, nullptr);
            image.paint(&p, nullptr, nullptr);
            return canvas;
        };
        const QImage shown = draw(false), reference = draw(true);
        long total = 0;
        int worst = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = reference.pixel(x, y);
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b))});
                worst = std::max(worst, d);
                total += d;
            }
        // Within a few levels inside; the edge rows may differ by where a half pixel falls.
        EXPECT_LE(double(total) / (shown.width() * shown.height()), 1.5) << c.name;
        EXPECT_LE(worst, 160) << c.name;
        const QPointF middle = (c.at + QPointF(40, 40)) * c.zoom;
        if (c.turn == 0) {
            const QRgb a = shown.pixel(middle.toPoint()), b = reference.pixel(middle.toPoint());
            EXPECT_NEAR(qRed(a), qRed(b), 4) << c.name;
            EXPECT_NEAR(qGreen(a), qGreen(b), 4) << c.name;
        }
    }
}
