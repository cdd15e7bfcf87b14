#include "platform/ui/paint/oval_marks.h"
#include "support/ui/image_difference.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace platform::ui;

namespace {

// The ovals as QPainter draws them: a flat pen and no brush for an outline, no pen for a fill.
void drawWithQt(QImage& image, const std::vector<OvalMark>& marks)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const OvalMark& m : marks) {
        p.setPen(m.width > 0 ? QPen(m.color, m.width) : QPen(Qt::NoPen));
        p.setBrush(m.width > 0 ? QBrush(Qt::NoBrush) : QBrush(m.color));
        p.drawEllipse(m.centre, m.rx, m.ry);
    }
}

}  // namespace

// Filled and outlined ovals, round and stretched, alone and as a cloud of translucent outlines
// under translucent fills, land as Qt's anti-aliased ellipses do, on a premultiplied layer and on
// an opaque window image, wherever the centre falls within a pixel.
TEST(PaintOvals, MatchQtsAntialiasedEllipses)
{
    const QColor edge(201, 215, 226, 230), white(255, 255, 255, 242), ink(42, 31, 29);
    struct Case {
        const char* name;
        std::vector<OvalMark> marks;
        int worst;  // levels
    };
    // `worst`, in levels on an opaque image such as the window's: Qt flattens small ovals coarsely
    // and offsets an outline's curves within about a quarter of a pixel, and an outline is taken
    // here as the band between the ovals half its width larger and smaller, a little thinner than
    // Qt's where an oval is flat (up to 0.4 of a pixel for a puff twice as wide as high). A few
    // edge pixels of dark ink on white then differ by up to a fifth of its contrast; the pale
    // puffs of a cloud by a few levels. Anything misplaced, doubled, missing or wrongly blended
    // differs by far more and over many pixels (rms).
    const Case cases[] = {
        {"filled", {{{60, 40}, 41.3, 27.6, ink}}, 14},
        {"small filled", {{{60, 40}, 4.2, 3.1, ink}}, 24},
        {"outlined", {{{60, 40}, 38, 30, ink, 9.2}}, 48},
        {"a puff twice as wide, outlined, half faded", {{{60, 40}, 45, 24.5, QColor(201, 215, 226, 128), 9.2}}, 12},
        {"a cloud: outlines, then fills over them",
         {{{44, 38}, 30, 22, edge, 9},
          {{78, 44}, 34, 18, edge, 9},
          {{60, 30}, 18, 18, edge.lighter(), 9},
          {{44, 38}, 30, 22, white},
          {{78, 44}, 34, 18, white},
          {{60, 30}, 18, 18, QColor(255, 255, 255, 90)}},
         12},
    };
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32})
        for (const Case& c : cases)
            for (const QPointF shift : {QPointF(0, 0), QPointF(0.37, -0.61)}) {
                std::vector<OvalMark> marks = c.marks;
                for (OvalMark& m : marks)
                    m.centre += shift;
                QImage want(120, 80, format);
                want.fill(format == QImage::Format_RGB32 ? QColor(244, 250, 253) : QColor(Qt::transparent));
                QImage got = want;
                drawWithQt(want, marks);
                paintOvals(got, marks);
                const test_support::ImageDifference d = test_support::imageDifference(want, got, 8);
                // Of 9,600 pixels, those along the edges (a few hundred) may differ by more than 8.
                // Of its 9,600 pixels, some of those along the edges differ by more than 8 levels.
                EXPECT_LE(d.over, 300) << c.name << " shifted by " << shift.x();
                // On a clear layer the alpha itself differs, by as much as the colour on the
                // window the layer is laid over.
                EXPECT_LE(d.worst, format == QImage::Format_RGB32 ? c.worst : 64) << c.name << " shifted by " << shift.x();
            }
}

// Nothing is written for an oval of no colour, under a pixel or not a number, nor into an image
// of another format.
TEST(PaintOvals, DrawNothingForOvalsThatShowNothing)
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const std::vector<OvalMark> none = {{{20, 20}, 10, 8, Qt::transparent},
                                        {{20, 20}, 0.3, 8, Qt::black},
                                        {{qQNaN(), 20}, 10, 8, Qt::black},
                                        {{20, 20}, 10, 8, Qt::black, -2}};
    paintOvals(image, none);
    QImage clear(40, 40, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    EXPECT_EQ(image, clear);
    QImage other(40, 40, QImage::Format_ARGB32);
    other.fill(Qt::transparent);
    const QImage before = other;
    const std::vector<OvalMark> one = {{{20, 20}, 10, 8, Qt::black}};
    paintOvals(other, one);
    EXPECT_EQ(other, before);
}
