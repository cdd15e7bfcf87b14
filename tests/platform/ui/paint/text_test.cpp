#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/text/fit_text.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPicture>
#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

TextStyle nunito(double size, std::optional<double> lineHeight = std::nullopt)
{
    TextStyle style;
    style.font = QFont(QStringLiteral("Nunito"));
    style.font.setWeight(QFont::Black);
    style.size = size;
    style.lineHeight = lineHeight;
    return style;
}

double widestWord(const QString& text, const TextStyle& style)
{
    double widest = 0;
    for (const QString& word : text.split(u' '))
        widest = std::max(widest, TextBox(word, style).naturalWidth());
    return widest;
}

TEST(TextBox, FractionalPixelSizesAndLineHeights)
{
    EXPECT_EQ(QFontInfo(fontAtPixelSize(QFont(QStringLiteral("Nunito")), 20)).pixelSize(), 20);
    const double small =
        QFontMetricsF(fontAtPixelSize(QFont(), 12)).horizontalAdvance(QStringLiteral("MMMM"));
    const double larger =
        QFontMetricsF(fontAtPixelSize(QFont(), 12.5)).horizontalAdvance(QStringLiteral("MMMM"));
    EXPECT_GT(larger, small);

    // Line height 1.0: every line is exactly the font size tall.
    TextBoxOptions narrow;
    narrow.maxWidth = widestWord(QStringLiteral("alpha beta gamma"), nunito(18, 1.0)) + 2;
    const TextBox lines(QStringLiteral("alpha beta gamma"), nunito(18, 1.0), narrow);
    EXPECT_EQ(lines.lineCount(), 3);
    EXPECT_DOUBLE_EQ(lines.size().height(), 54);
    EXPECT_LE(lines.size().width(), narrow.maxWidth);
    EXPECT_FALSE(lines.didExceedMaxLines());
    // A forced break starts a new line.
    EXPECT_EQ(TextBox(QStringLiteral("a\nb"), nunito(18, 1.0)).lineCount(), 2);
}

TEST(TextBox, LineLimitSetsTheFlagAndEndsWithAnEllipsis)
{
    TextBoxOptions options;
    options.maxWidth = widestWord(QStringLiteral("alpha beta gamma delta"), nunito(18)) + 2;
    options.maxLines = 2;
    const TextBox box(QStringLiteral("alpha beta gamma delta"), nunito(18, 1.2), options);
    EXPECT_EQ(box.lineCount(), 2);
    EXPECT_TRUE(box.didExceedMaxLines());
    EXPECT_DOUBLE_EQ(box.size().height(), 2 * 18 * 1.2);

    RecordingDevice device;
    {
        QPainter p(&device);
        box.paint(&p, QPointF(0, 0), Qt::black);
    }
    const QString shown = device.texts().join(QString());
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("delta")));

    options.maxLines = 4;
    EXPECT_FALSE(
        TextBox(QStringLiteral("alpha beta gamma delta"), nunito(18), options).didExceedMaxLines());
}

TEST(TextBox, InlineIconsTakeTheirWidthAndAreNotDrawnAsText)
{
    TextBoxOptions options;
    options.iconSizes = {QSizeF(24, 16)};
    const TextBox with(QStringLiteral("Press {icon} now"), nunito(16, 1.0), options);
    const TextBox without(QStringLiteral("Press  now"), nunito(16, 1.0));
    const QList<QRectF> icons = with.iconRects();
    ASSERT_EQ(icons.size(), 1);
    EXPECT_NEAR(icons[0].width(), 24, 0.01);
    EXPECT_NEAR(with.naturalWidth() - without.naturalWidth(), 24, 1.0);
    // Centred in the line of height 16 at the place after "Press ".
    EXPECT_DOUBLE_EQ(icons[0].top(), 0);
    const double press = TextBox(QStringLiteral("Press "), nunito(16, 1.0)).naturalWidth();
    EXPECT_NEAR(icons[0].left(), press, 1.0);

    RecordingDevice device;
    {
        QPainter p(&device);
        with.paint(&p, QPointF(0, 0), Qt::black);
    }
    for (const auto* run : device.ofKind(PaintRecord::Kind::Text)) {
        if (run->text.contains(QChar(0x25A0))) {
            EXPECT_EQ(run->fillColor().alpha(), 0);
        }
    }

    // An icon on a second line is placed on that line.
    options.maxWidth = 60;
    const TextBox wrapped(QStringLiteral("alpha beta {icon}"), nunito(16, 1.0), options);
    ASSERT_EQ(wrapped.iconRects().size(), 1);
    EXPECT_GE(wrapped.iconRects()[0].top(), 16);
}

TEST(FitText, PicksTheLargestFittingSizeWithinItsBounds)
{
    CacheRegistry::clearAll();
    FitRequest request;
    request.text = QStringLiteral("Химийн урвалын тэгшитгэл");
    request.style = nunito(16, 1.15);
    request.maxLines = 1;
    request.minFontSize = 8;

    // Wide enough: the style's size, exactly.
    request.maxWidth = 1000;
    EXPECT_EQ(fitFontSize(request), 16);
    // Unbounded width: never shrunk.
    request.maxWidth = kUnbounded;
    EXPECT_EQ(fitFontSize(request), 16);
    // Nothing fits: the minimum.
    request.maxWidth = 10;
    EXPECT_EQ(fitFontSize(request), 8);

    // Narrower boxes never give larger sizes; every result is a bisection midpoint that fits
    // while the next larger tried size would not.
    double previous = 0;
    for (double width = 60; width <= 260; width += 20) {
        request.maxWidth = width;
        const double size = fitFontSize(request);
        EXPECT_GE(size, previous) << width;
        EXPECT_GE(size, 8);
        EXPECT_LE(size, 16);
        const double steps = (size - 8) * 32; // 8 halvings of the range 8..16
        EXPECT_DOUBLE_EQ(steps, std::round(steps)) << size;
        if (size > 8) {
            EXPECT_TRUE(textFits(request, size)) << width;
        }
        if (size < 16) {
            EXPECT_FALSE(textFits(request, size + 8.0 / 256)) << width;
        }
        previous = size;
    }
}

TEST(FitText, LinesHeightWholeWordsAndCache)
{
    CacheRegistry::clearAll();
    FitRequest request;
    request.text = QStringLiteral("Фотосинтез");
    request.style = nunito(20, 1.0);
    request.maxWidth = 80;
    request.maxLines = 2;
    request.minFontSize = 6;

    // Without whole words the long word may break across the two lines at a larger size.
    const double broken = fitFontSize(request);
    request.wholeWords = true;
    const double whole = fitFontSize(request);
    EXPECT_LT(whole, broken);
    EXPECT_LE(TextBox(request.text, request.style.withSize(whole)).naturalWidth(), 80);

    // The height limit: two lines of line height 1.0 need twice the size (+0.5).
    FitRequest tall;
    tall.text = QStringLiteral("один два три четыре");
    tall.style = nunito(20, 1.0);
    tall.maxWidth = 120;
    tall.maxLines = 3;
    tall.minFontSize = 6;
    const double free = fitFontSize(tall);
    tall.maxHeight = 20.5;
    const double oneLine = fitFontSize(tall);
    EXPECT_LT(oneLine, free);
    TextBoxOptions options;
    options.maxWidth = 120;
    EXPECT_EQ(TextBox(tall.text, tall.style.withSize(oneLine), options).lineCount(), 1);

    // A text scale shrinks the found size in proportion.
    request.textScale = 1.15;
    EXPECT_LT(fitFontSize(request), whole);

    const int entries = fitCacheSize();
    EXPECT_EQ(entries, 5);
    fitFontSize(tall);
    EXPECT_EQ(fitCacheSize(), entries);
    CacheRegistry::clearAll();
    EXPECT_EQ(fitCacheSize(), 0);
}

// A compound wraps after its hyphen, and a formula after the dash of a bond («CH₃–» over «OH»),
// instead of shrinking as one long word.
TEST(FitText, HyphenBreaksLetACompoundWrapAtItsHyphen)
{
    const struct {
        const char* text;
        const char* widest;  // the widest piece between breaks
    } cases[] = {{"шим-тэжээл", "тэжээл"}, {"CH₃CH₂–OH", "CH₃CH₂–"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FitRequest request;
        request.text = QString::fromUtf8(c.text);
        request.style = nunito(16, 1.0);
        request.maxLines = 2;
        request.minFontSize = 6;
        request.wholeWords = true;
        request.maxWidth = TextBox(QString::fromUtf8(c.widest), request.style).naturalWidth() + 2;
        const double joined = fitFontSize(request);
        request.breakAfterHyphen = true;
        EXPECT_EQ(fitFontSize(request), 16);
        EXPECT_LT(joined, 16);
    }
}

TEST(RotatedText, IsDrawnTurnedClockwiseAboutItsAnchor)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        drawRotatedText(&p, QStringLiteral("pH"), nunito(14), Qt::black, QPointF(50, 50), 90);
    }
    const auto runs = device.ofKind(PaintRecord::Kind::Text);
    ASSERT_EQ(runs.size(), 1u);
    const QTransform& t = runs[0]->transform;
    // x axis turned onto the screen's downward y axis.
    EXPECT_NEAR(t.m11(), 0, 1e-9);
    EXPECT_NEAR(t.m12(), 1, 1e-9);
    // The text's box is centred on the anchor.
    EXPECT_NEAR(runs[0]->deviceBounds().center().x(), 50, 1.0);
    EXPECT_NEAR(runs[0]->deviceBounds().center().y(), 50, 1.0);
}

} // namespace

namespace {

TEST(TextBox, TextThatKeepsTurningIsDrawnFromAPictureOfItself)
{
    const TextBox box(QStringLiteral("Урвал"), nunito(16));
    // Painted into a picture (a recording device would get glyphs, for inspection), then
    // replayed into a recording device to see what was drawn.
    QPicture picture;
    {
        QPainter p(&picture);
        box.paint(&p, QPointF(0, 0), Qt::black); // upright
        p.rotate(3);
        box.paint(&p, QPointF(0, 0), Qt::black); // turned once: still glyphs
        p.rotate(1);
        box.paint(&p, QPointF(0, 0), Qt::black); // turning: the picture
        p.rotate(1);
        box.paint(&p, QPointF(0, 0), Qt::black);
    }
    RecordingDevice device;
    {
        QPainter p(&device);
        drawPicture(&p, picture);
        p.rotate(10);
        box.paint(&p, QPointF(0, 0), Qt::black); // recorded directly: glyphs again
    }
    EXPECT_EQ(device.texts().size(), 3);
    const auto images = device.ofKind(PaintRecord::Kind::Image);
    ASSERT_EQ(images.size(), 2u) << device.dump().toStdString();
    EXPECT_EQ(images[0]->image.size(), images[1]->image.size());
    EXPECT_TRUE(images[0]->hints & QPainter::SmoothPixmapTransform);
}

} // namespace

namespace {

// A cached box is laid out once per text, style and options; its copies paint the same lines
// and keep their own paint state.
TEST(TextBox, CachedBoxesShareTheirLayoutAndPaintAlike)
{
    CacheRegistry::clearAll();
    TextBoxOptions options;
    options.maxWidth = 60;
    options.maxLines = 1;
    const TextStyle style = nunito(16);
    const QString text = QStringLiteral("савыг бүхэлд нь дүүргэнэ");
    const TextBox direct(text, style, options);
    const TextBox first = cachedTextBox(text, style, options);
    const TextBox second = cachedTextBox(text, style, options);
    EXPECT_EQ(textLayoutCacheSize(), 1);
    EXPECT_EQ(first.size(), direct.size());
    EXPECT_EQ(textBoxSize(text, style, options), direct.size());
    EXPECT_TRUE(second.didExceedMaxLines());
    // Anything the layout depends on gets its own entry.
    options.maxLines = 2;
    EXPECT_NE(cachedTextBox(text, style, options).lineCount(), first.lineCount());
    EXPECT_EQ(textBoxSize(text, style.withSize(12), options), TextBox(text, style.withSize(12), options).size());
    EXPECT_EQ(textLayoutCacheSize(), 3);

    const auto render = [&](const TextBox& box) {
        QImage image(120, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        box.paint(&p, QPointF(4, 4), Qt::black);
        return image;
    };
    EXPECT_EQ(render(first), render(direct));
    // One copy seen turning does not make the other draw from a picture.
    QPicture picture;
    {
        QPainter p(&picture);
        p.rotate(3);
        first.paint(&p, QPointF(0, 0), Qt::black);
        p.rotate(1);
        first.paint(&p, QPointF(0, 0), Qt::black);
        second.paint(&p, QPointF(0, 0), Qt::black);
    }
    RecordingDevice device;
    {
        QPainter p(&device);
        drawPicture(&p, picture);
    }
    // The first copy's second turned paint is its picture; the second copy's first is glyphs.
    EXPECT_EQ(device.ofKind(PaintRecord::Kind::Image).size(), 1u) << device.dump().toStdString();
    EXPECT_EQ(device.texts().size(), 2);
}

}  // namespace
