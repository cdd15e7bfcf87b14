#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/paint_steps.h"
#include "platform/ui/paint/raster_threads.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

// A frame counter the drawings below move with.
struct Clock {
    int frame = 0;
};

// What the drawings below draw as their still face.
enum class Look { Gauge, Clipped, Layered, Faded, OnLayer, Footed };

// A drawing whose leading steps stay while its last ones move with the clock.
struct Drawing : Painter {
    Look look = Look::Gauge;
    QColor colour = QColor(70, 140, 220);
    const Clock* clock = nullptr;

    void paint(QPainter& p, QSizeF size) const override
    {
        const double t = clock ? clock->frame * 0.21 : 0;
        const QRectF box = QRectF(QPointF(0, 0), size).adjusted(4, 4, -4, -4);
        const QPointF c = box.center();
        p.setRenderHint(QPainter::Antialiasing);
        switch (look) {
        case Look::Gauge:
            p.setPen(QPen(Qt::black, 2));
            p.setBrush(colour);
            p.drawEllipse(box);
            p.setPen(QPen(Qt::black, 1.5));
            for (int i = 0; i < 8; ++i) {
                const QPointF dir(std::cos(i * M_PI / 4), std::sin(i * M_PI / 4));
                p.drawLine(c + dir * (box.width() / 2 - 8), c + dir * (box.width() / 2 - 3));
            }
            p.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
            p.drawText(c + QPointF(-8, 16), QStringLiteral("km/h"));
            break;
        case Look::Clipped:
            // save/restore around a clip: the restore drops the clip again.
            p.save();
            p.setClipRect(box.adjusted(6, 6, -6, -6));
            p.fillRect(box, QColor(240, 200, 80));
            p.setPen(QPen(colour, 3));
            p.drawRect(box.adjusted(2, 2, -2, -2));
            p.restore();
            p.setPen(QPen(Qt::darkGreen, 1));
            p.drawPolyline(QPolygonF({box.topLeft(), c, box.topRight()}));
            break;
        case Look::Layered: {
            QLinearGradient g(box.topLeft(), box.bottomRight());
            g.setColorAt(0, colour);
            g.setColorAt(1, Qt::white);
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawRoundedRect(box, 9, 9);
            static const QImage stamp = [] {
                QImage img(12, 12, QImage::Format_ARGB32_Premultiplied);
                img.fill(QColor(200, 30, 30, 160));
                return img;
            }();
            p.drawImage(QPointF(8.5, 9), stamp);
            p.setBrush(QColor(0, 0, 0, 90));
            p.drawPolygon(QPolygonF({QPointF(10, 50), QPointF(30, 40), QPointF(20, 60)}));
            break;
        }
        case Look::OnLayer: {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawRoundedRect(box, 12, 12);
            // A label painted on a layer of its own pixels (a new image every frame, so never
            // in the face) and blitted: as sharp as drawn directly, at a device scale of 2 too.
            auto draw = [&](QPainter& q) {
                q.setPen(QPen(Qt::black, 1.2));
                q.setBrush(Qt::white);
                q.drawRoundedRect(QRectF(c - QPointF(22, 2), QSizeF(44, 24)), 5, 5);
                q.setPen(Qt::black);
                q.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
                q.drawText(c + QPointF(-12, 18), QStringLiteral("ПИС!"));
            };
            const QRectF reach(c - QPointF(24, 4), QSizeF(48, 28));
            if (!paintOnLayer(p, reach, [&](QPainter& q, const QRectF&) { draw(q); }))
                draw(p);
            break;
        }
        case Look::Footed:
            // An opaque block across the foot under translucent shapes: the block is copied,
            // the rest blended, and the two must meet as one image would.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 80, 40, 120));
            p.drawEllipse(box.adjusted(12, 0, -12, -box.height() / 2));
            p.setBrush(colour);
            p.drawRect(QRectF(box.left(), c.y(), box.width(), box.height() / 2));
            p.setBrush(QColor(20, 60, 30));
            p.drawEllipse(QRectF(box.left() - 3, c.y() + 10, 14, 14));
            break;
        case Look::Faded:
            p.setOpacity(0.6);
            p.setPen(QPen(colour, 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath([&] {
                QPainterPath path;
                path.moveTo(box.bottomLeft());
                path.lineTo(c);
                path.lineTo(box.bottomRight());
                return path;
            }());
            p.setOpacity(1);
            break;
        }
        // The moving parts: a sweeping arc and a turning needle.
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(box.adjusted(6, 6, -6, -6), 90 * 16, -int(360 * 16 * std::fmod(t * 0.3, 1.0)));
        p.setPen(QPen(QColor(217, 75, 61), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(std::cos(t), std::sin(t)) * (box.width() / 2 - 10));
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto& o = static_cast<const Drawing&>(old);
        return o.look != look || o.colour != colour;
    }
};

// One painter item in a scene of its own, drawn by the view into an image the way the window's
// view draws it (the view's transform, the item's position, the image's pixel ratio).
struct Stage {
    QGraphicsScene scene{0, 0, 240, 200};
    QGraphicsView view{&scene};
    PainterView* item = new PainterView;

    Stage(bool cached, std::shared_ptr<Drawing> drawing, QPointF at)
    {
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        view.resize(240, 200);
        item->setStillFaceCached(cached);
        item->setPainter(std::move(drawing));
        item->setGeometry(QRectF(at, QSizeF(90, 90)));
        scene.addItem(item);
    }

    QImage frame(double ratio) const
    {
        QImage image((QSizeF(240, 200) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(251, 246, 236));
        QPainter painter(&image);
        painter.setRenderHints(view.renderHints());
        const_cast<QGraphicsView&>(view).render(&painter, QRectF(0, 0, 240, 200),
                                                QRect(0, 0, 240, 200));
        return image;
    }
};

// The largest difference of any channel of any pixel, and how many pixels differ at all.
struct Difference {
    int largest = 0;
    int pixels = 0;
};

Difference compare(const QImage& a, const QImage& b)
{
    Difference d;
    if (a.size() != b.size()) {
        d.largest = 255;
        return d;
    }
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int most = std::max({std::abs(qRed(pa[x]) - qRed(pb[x])),
                                       std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                                       std::abs(qBlue(pa[x]) - qBlue(pb[x])),
                                       std::abs(qAlpha(pa[x]) - qAlpha(pb[x]))});
            d.largest = std::max(d.largest, most);
            d.pixels += most > 0;
        }
    }
    return d;
}

// Blending the face as one image rounds differently from blending its shapes one by one: one
// level at some anti-aliased edges (a second level of margin), nowhere a visible change.
constexpr int kRounding = 2;

struct Setting {
    const char* name;
    Look look;
    QTransform zoom;
    QPointF at;
    double ratio;
};

TEST(StillFace, CachedFramesMatchDirectDrawing)
{
    const Setting settings[] = {
        {"gauge", Look::Gauge, QTransform(), QPointF(20, 30), 1},
        {"gauge at part of a pixel", Look::Gauge, QTransform(), QPointF(20.4, 30.7), 1},
        {"gauge zoomed 1.25", Look::Gauge, QTransform::fromScale(1.25, 1.25), QPointF(11, 7), 1},
        {"gauge at device scale 2", Look::Gauge, QTransform(), QPointF(20, 30), 2},
        {"gauge at device scale 1.5", Look::Gauge, QTransform(), QPointF(20.5, 30), 1.5},
        {"gauge turned", Look::Gauge, QTransform().rotate(12), QPointF(60, 10), 1},
        {"clipped face", Look::Clipped, QTransform(), QPointF(20, 30), 1},
        {"clipped face zoomed", Look::Clipped, QTransform::fromScale(1.5, 1.5), QPointF(9, 9), 1},
        {"gradient, image and polygon", Look::Layered, QTransform(), QPointF(20, 30), 1},
        {"gradient, image and polygon at scale 2", Look::Layered, QTransform(), QPointF(3, 5), 2},
        {"translucent mitred stroke", Look::Faded, QTransform(), QPointF(20.25, 30), 1},
        {"painted on a layer", Look::OnLayer, QTransform(), QPointF(20.5, 30), 1},
        {"opaque foot", Look::Footed, QTransform(), QPointF(20, 30), 1},
        {"opaque foot at part of a pixel", Look::Footed, QTransform(), QPointF(20.4, 30.6), 1},
        {"opaque foot at device scale 2", Look::Footed, QTransform(), QPointF(20.5, 30), 2},
        {"painted on a layer at device scale 2", Look::OnLayer, QTransform(), QPointF(20.5, 30), 2},
    };
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.name);
        Clock clock;
        auto drawing = std::make_shared<Drawing>();
        drawing->look = s.look;
        drawing->clock = &clock;
        Stage cached(true, drawing, s.at);
        Stage direct(false, drawing, s.at);
        cached.view.setTransform(s.zoom);
        direct.view.setTransform(s.zoom);
        for (clock.frame = 0; clock.frame < 6; ++clock.frame) {
            const QImage a = cached.frame(s.ratio);
            const QImage b = direct.frame(s.ratio);
            const Difference d = compare(a, b);
            EXPECT_LE(d.largest, kRounding) << "frame " << clock.frame << ", " << d.pixels
                                            << " pixels differ";
        }
        EXPECT_TRUE(cached.item->stillFace().lastFromFace());
        EXPECT_EQ(cached.item->stillFace().faceRenders(), 1);
        EXPECT_FALSE(direct.item->stillFace().lastFromFace());
    }
}

// A stroke replayed again at the same place within a pixel comes from a kept image of its
// pixels; that image must give exactly the pixels of stroking it there, wherever the drawing
// lands (parts of a pixel, a zoom, a clip of whole pixels, a translucent pen), and a stroke that
// does not qualify (a clip that is not a rectangle) must still be drawn as it was.
// A stroke with a sharp corner and a curve, for the stroke images.
QPainterPath zigzag()
{
    QPainterPath path;
    path.moveTo(8, 70);
    path.lineTo(30, 50);
    path.cubicTo(40, 40, 55, 80, 75, 60);
    return path;
}

TEST(PaintSteps, StrokesReplayedFromKeptImagesMatchStrokingThemExactly)
{
    struct Case {
        const char* name;
        QTransform place;
        QRectF clip;          // empty: none
        bool roundClip;       // clipped by an ellipse instead
        bool fromImages;      // the replays after the second come from images
    };
    const Case cases[] = {
        {"whole pixels", QTransform::fromTranslate(17, 9), {}, false, true},
        {"parts of a pixel", QTransform::fromTranslate(17.37, 9.81), {}, false, true},
        {"zoomed", QTransform::fromScale(1.25, 1.25) * QTransform::fromTranslate(3.5, 2.25), {},
         false, true},
        {"clipped to whole pixels", QTransform::fromTranslate(20.6, 11.2), QRectF(0, 0, 60, 50),
         false, true},
        {"clipped by an ellipse", QTransform::fromTranslate(20.6, 11.2), QRectF(10, 5, 70, 60),
         true, false},
    };
    const auto draw = [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(10, 10, 52, 52), 90 * 16, -250 * 16);
        p.setPen(QPen(QColor(40, 90, 200, 140), 3.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPath(zigzag());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto background = [] {
            QImage image(120, 110, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(251, 246, 236));
            QPainter p(&image);
            p.fillRect(QRectF(0, 0, 60, 110), QColor(30, 120, 80));
            return image;
        };
        const auto prepare = [&](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            if (c.roundClip) {
                QPainterPath oval;
                oval.addEllipse(c.clip);
                p.setClipPath(oval);
            } else if (!c.clip.isEmpty()) {
                p.setClipRect(c.clip);
            }
        };
        QImage want = background();
        {
            QPainter p(&want);
            prepare(p);
            p.setWorldTransform(c.place);
            draw(p);
        }
        PaintSteps steps;
        {
            QImage like(120, 110, QImage::Format_ARGB32_Premultiplied);
            QPainter p(&like);
            steps.record(draw, p, c.place);
        }
        const int before = PaintSteps::strokesFromImages();
        for (int round = 0; round < 4; ++round) {
            QImage got = background();
            QPainter p(&got);
            prepare(p);
            steps.replay(p, 0, steps.size(), QTransform());
            p.end();
            const Difference d = compare(got, want);
            EXPECT_EQ(d.largest, 0) << "replay " << round << ", " << d.pixels << " pixels differ";
        }
        // Two strokes each: the first replay draws them, the next three blit them.
        EXPECT_EQ(PaintSteps::strokesFromImages() - before, c.fromImages ? 6 : 0);
    }
}

// A clip the drawing sets itself: under a rectangle the stroke still comes from its image, under
// a curved clip it is stroked, and once the drawing drops its clip the next stroke is blitted
// again. The pixels are the directly drawn ones in every replay.
TEST(PaintSteps, StrokesUnderTheDrawingsOwnClipsComeFromImagesOnlyUnderRectangles)
{
    struct Case {
        const char* name;
        bool curved;
        int fromImages;  // over the three replays after the first
    };
    const Case cases[] = {{"a clip rectangle", false, 6}, {"a clip ellipse", true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto draw = [&](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(Qt::NoBrush);
            p.save();
            if (c.curved) {
                QPainterPath oval;
                oval.addEllipse(QRectF(6, 4, 70, 60));
                p.setClipPath(oval, Qt::IntersectClip);
            } else {
                p.setClipRect(QRectF(6, 4, 70, 60), Qt::IntersectClip);
            }
            p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
            p.drawArc(QRectF(10, 10, 52, 52), 90 * 16, -250 * 16);
            p.restore();
            p.setPen(QPen(QColor(40, 90, 200, 140), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(zigzag());
        };
        // Whole pixels, so that the clip rectangle lands on them.
        const QTransform place = QTransform::fromTranslate(17, 9);
        const auto background = [] {
            QImage image(120, 110, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(30, 120, 80));
            return image;
        };
        QImage want = background();
        {
            QPainter p(&want);
            p.setWorldTransform(place);
            draw(p);
        }
        PaintSteps steps;
        {
            QImage like(120, 110, QImage::Format_ARGB32_Premultiplied);
            QPainter p(&like);
            steps.record(draw, p, place);
        }
        ASSERT_TRUE(steps.replayable());
        int before = 0;
        for (int round = 0; round < 4; ++round) {
            if (round == 1)
                before = PaintSteps::strokesFromImages();
            QImage got = background();
            QPainter p(&got);
            steps.replay(p, 0, steps.size(), QTransform());
            p.end();
            const Difference d = compare(got, want);
            EXPECT_EQ(d.largest, 0) << "replay " << round << ", " << d.pixels << " pixels differ";
        }
        EXPECT_EQ(PaintSteps::strokesFromImages() - before, c.fromImages);
    }
}

TEST(StillFace, KeptWhileTheStillStepsRepeatAndMadeAgainWhenTheyChange)
{
    Clock clock;
    auto drawing = std::make_shared<Drawing>();
    drawing->clock = &clock;
    Stage cached(true, drawing, QPointF(20, 30));
    Stage direct(false, drawing, QPointF(20, 30));
    const StillFace& face = cached.item->stillFace();
    auto frame = [&] {
        ++clock.frame;
        const Difference d = compare(cached.frame(1), direct.frame(1));
        EXPECT_LE(d.largest, kRounding) << d.pixels << " pixels differ";
    };

    // The first frame has nothing to compare with; from the second the face is kept.
    frame();
    EXPECT_FALSE(face.lastFromFace());
    frame();
    EXPECT_TRUE(face.lastFromFace());
    const int steps = face.faceSteps();
    EXPECT_EQ(steps, 10) << "disc, eight ticks, label";
    for (int i = 0; i < 20; ++i)
        frame();
    EXPECT_TRUE(face.lastFromFace());
    EXPECT_EQ(face.faceRenders(), 1);

    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"a new colour",
         [&] {
             auto next = std::make_shared<Drawing>(*drawing);
             next->colour = Qt::darkMagenta;
             cached.item->setPainter(next);
             direct.item->setPainter(next);
         }},
        {"a zoom", [&] {
             cached.view.setTransform(QTransform::fromScale(1.25, 1.25));
             direct.view.setTransform(QTransform::fromScale(1.25, 1.25));
         }},
        {"a resize", [&] {
             cached.item->resize(80, 80);
             direct.item->resize(80, 80);
         }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        const int renders = face.faceRenders();
        c.apply();
        frame();  // the changed face draws directly and is compared with the next frame
        EXPECT_FALSE(face.lastFromFace());
        frame();
        EXPECT_TRUE(face.lastFromFace());
        EXPECT_EQ(face.faceRenders(), renders + 1);
        EXPECT_EQ(face.faceSteps(), steps);
    }

    // A move by whole device pixels (at the zoom of 1.25 above) keeps the face; a move by part
    // of a pixel makes it again.
    const int renders = face.faceRenders();
    cached.item->setPos(cached.item->pos() + QPointF(8, -4));
    direct.item->setPos(direct.item->pos() + QPointF(8, -4));
    frame();
    EXPECT_TRUE(face.lastFromFace());
    EXPECT_EQ(face.faceRenders(), renders);
    cached.item->setPos(cached.item->pos() + QPointF(0.5, 0));
    direct.item->setPos(direct.item->pos() + QPointF(0.5, 0));
    frame();
    frame();
    EXPECT_TRUE(face.lastFromFace());
    EXPECT_EQ(face.faceRenders(), renders + 1);
}

// A screen's first paint is often repainted before anything moves, so the first face holds the
// moving parts too. Their first move makes the face again of the steps that really stay, at
// once: the frames after it come from the face instead of being drawn direct for a while.
TEST(StillFace, AFaceMadeFromARepeatedFirstFrameShrinksToWhatStaysAtOnce)
{
    Clock clock;
    auto drawing = std::make_shared<Drawing>();
    drawing->clock = &clock;
    Stage cached(true, drawing, QPointF(20, 30));
    Stage direct(false, drawing, QPointF(20, 30));
    const StillFace& face = cached.item->stillFace();
    auto same = [&](int frame) {
        const Difference d = compare(cached.frame(1), direct.frame(1));
        EXPECT_LE(d.largest, kRounding) << "frame " << frame << ": " << d.pixels << " pixels differ";
    };

    same(0);
    same(0);  // drawn twice alike: everything looks still
    EXPECT_TRUE(face.lastFromFace());
    EXPECT_EQ(face.faceSteps(), 11) << "disc, eight ticks, label, needle (the arc is empty yet)";
    for (int i = 1; i <= 12; ++i) {
        ++clock.frame;
        same(i);
        EXPECT_FALSE(face.lastDirect()) << "frame " << i;
        EXPECT_TRUE(face.lastFromFace()) << "frame " << i;
    }
    EXPECT_EQ(face.faceSteps(), 10) << "disc, eight ticks, label";
    EXPECT_EQ(face.faceRenders(), 2);

    // A face that keeps changing before it settles still sends the drawing direct.
    auto changing = std::make_shared<Drawing>(*drawing);
    cached.item->setPainter(changing);
    direct.item->setPainter(changing);
    int directFrames = 0;
    for (int i = 0; i < 12; ++i) {
        auto next = std::make_shared<Drawing>(*changing);
        next->colour = QColor(70 + 10 * i, 140, 220);
        changing = next;
        cached.item->setPainter(next);
        direct.item->setPainter(next);
        ++clock.frame;
        same(100 + i);
        directFrames += face.lastDirect();
    }
    EXPECT_GE(directFrames, 4);
}

// A moving part blitted in bands (as blurred flames are) starts with a clip to its first band,
// which moves with it: the face before it is kept all the same, frame after frame.
TEST(StillFace, KeptWhileTheBandsOfAMovingPartMove)
{
    struct Drifter : Painter {
        const Clock* clock = nullptr;
        void paint(QPainter& p, QSizeF size) const override
        {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 90, 160));
            p.drawEllipse(QRectF(QPointF(0, 0), size).adjusted(4, 4, -4, -4));
            // An image drawn scaled up, new every frame; its bands' clip stays for a while and
            // moves a pixel every tenth frame.
            QImage soft(15, int(size.height() - 12) / 2, QImage::Format_ARGB32_Premultiplied);
            soft.fill(QColor(250, 180, 60, 140 + 10 * (clock->frame % 7)));
            soft.setDevicePixelRatio(0.5);
            drawImageInBands(p, QPointF(20 + clock->frame / 10, 6.5), soft);
        }
        bool shouldRepaint(const Painter&) const override { return false; }
    };
    Clock clock;
    auto drifter = std::make_shared<Drifter>();
    drifter->clock = &clock;
    Stage cached(true, nullptr, QPointF(10, 4));
    Stage direct(false, nullptr, QPointF(10, 4));
    for (Stage* s : {&cached, &direct}) {
        s->item->setPainter(drifter);
        s->item->resize(110, 190);
    }
    const StillFace& face = cached.item->stillFace();
    for (int i = 0; i < 40; ++i) {
        ++clock.frame;
        const Difference d = compare(cached.frame(1), direct.frame(1));
        EXPECT_LE(d.largest, kRounding) << "frame " << i << ": " << d.pixels << " pixels differ";
        if (i > 0)
            EXPECT_TRUE(face.lastFromFace()) << "frame " << i;
    }
    EXPECT_EQ(face.faceRenders(), 1);
    EXPECT_EQ(face.faceSteps(), 1) << "the disc";
}

// A drawing whose first step moves has no still face: after one comparison it is drawn as it is,
// without recording, for a while.
TEST(StillFace, DrawingWithNothingStillGoesDirect)
{
    struct Spinner : Painter {
        const Clock* clock = nullptr;
        void paint(QPainter& p, QSizeF) const override
        {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::black, 3));
            p.drawLine(QPointF(45, 45), QPointF(45 + 30 * std::cos(clock->frame * 0.3),
                                                45 + 30 * std::sin(clock->frame * 0.3)));
            p.drawEllipse(QRectF(10, 10, 70, 70));
        }
        bool shouldRepaint(const Painter&) const override { return false; }
    };
    Clock clock;
    auto spinner = std::make_shared<Spinner>();
    spinner->clock = &clock;
    Stage stage(true, nullptr, QPointF(10, 10));
    stage.item->setPainter(spinner);
    stage.frame(1);
    ++clock.frame;
    stage.frame(1);
    EXPECT_FALSE(stage.item->stillFace().lastFromFace());
    EXPECT_EQ(stage.item->stillFace().faceRenders(), 0);
    int direct = 0;
    for (int i = 0; i < 10; ++i) {
        ++clock.frame;
        stage.frame(1);
        direct += stage.item->stillFace().lastDirect();
    }
    EXPECT_GE(direct, 4);
    EXPECT_EQ(stage.item->stillFace().faceRenders(), 0);
}

}  // namespace

namespace {

// Right-to-left text cannot be drawn again from its steps exactly; such a drawing is drawn as
// it is, and looks the same.
TEST(StillFace, RightToLeftTextIsDrawnAsItIs)
{
    struct Sign : Painter {
        const Clock* clock = nullptr;
        void paint(QPainter& p, QSizeF) const override
        {
            p.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
            p.drawText(QPointF(10, 30), QStringLiteral("שלום עולם"));
            p.drawLine(QPointF(10, 40), QPointF(10 + clock->frame, 60));
        }
        bool shouldRepaint(const Painter&) const override { return false; }
    };
    Clock clock;
    auto sign = std::make_shared<Sign>();
    sign->clock = &clock;
    Stage cached(true, nullptr, QPointF(10, 10));
    Stage direct(false, nullptr, QPointF(10, 10));
    cached.item->setPainter(sign);
    direct.item->setPainter(sign);
    for (clock.frame = 0; clock.frame < 4; ++clock.frame) {
        const Difference d = compare(cached.frame(1), direct.frame(1));
        EXPECT_EQ(d.largest, 0) << "frame " << clock.frame;
        EXPECT_TRUE(cached.item->stillFace().lastDirect()) << "frame " << clock.frame;
    }
    EXPECT_EQ(cached.item->stillFace().faceRenders(), 0);
}

}  // namespace
