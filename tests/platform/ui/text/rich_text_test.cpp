#include "platform/ui/paint/recording_device.h"
#include "platform/ui/text/rich_text.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

using namespace platform::ui;
using Shift = TextSpan::Shift;

TextStyle style(double size = 20)
{
    TextStyle s;
    s.font = QFont(QStringLiteral("Nunito"));
    s.size = size;
    return s;
}

TEST(RichText, ParsesSubAndSuperscripts)
{
    struct Case {
        QString text;
        std::vector<std::pair<QString, Shift>> spans;
    };
    const Case cases[] = {
        {QStringLiteral("H<sub>2</sub>O"),
         {{"H", Shift::None}, {"2", Shift::Sub}, {"O", Shift::None}}},
        {QStringLiteral("x<sup>2</sup>+y<sub>i</sub>"),
         {{"x", Shift::None}, {"2", Shift::Super}, {"+y", Shift::None}, {"i", Shift::Sub}}},
        {QStringLiteral("a <sub>b"), {{"a <sub>b", Shift::None}}},
        {QStringLiteral(""), {}},
    };
    for (const Case& c : cases) {
        const auto spans = parseSubSup(c.text);
        ASSERT_EQ(spans.size(), c.spans.size()) << c.text.toStdString();
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, c.spans[i].first) << c.text.toStdString();
            EXPECT_EQ(spans[i].shift, c.spans[i].second) << c.text.toStdString();
        }
    }
}

TEST(RichText, ShiftsScriptsAndDrawsItsOwnStrikeLine)
{
    auto spans = parseSubSup(QStringLiteral("CO<sub>2</sub> x<sup>3</sup> "));
    spans.push_back(TextSpan{.text = QStringLiteral("wrong"),
                             .strike = true,
                             .lineColor = QColor::fromRgba(0xFFD94B3D),
                             .lineWidth = 2});
    const RichText text(spans, style());
    RecordingDevice device;
    {
        QPainter p(&device);
        text.paint(&p, QPointF(10, 10), Qt::black);
    }
    double baseY = 0, subY = 0, supY = 0;
    double baseSize = 0, subSize = 0;
    for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Text)) {
        if (r->text.startsWith(u'C')) {
            baseY = r->position.y();
            baseSize = r->font.pointSizeF();
        } else if (r->text == u"2") {
            subY = r->position.y();
            subSize = r->font.pointSizeF();
        } else if (r->text == u"3") {
            supY = r->position.y();
        }
    }
    ASSERT_GT(baseY, 0) << device.dump().toStdString();
    EXPECT_GT(subY, baseY + 1);
    EXPECT_LT(supY, baseY - 3);
    EXPECT_LT(subSize, baseSize);

    const auto lines = device.ofKind(PaintRecord::Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->pen.color().rgba(), 0xFFD94B3Du);
    EXPECT_DOUBLE_EQ(lines[0]->pen.widthF(), 2);
    EXPECT_NEAR(lines[0]->line.x2(), 10 + text.size().width(), 1);  // to the end of "wrong"
    EXPECT_GT(lines[0]->line.y1(), 10);
    EXPECT_LT(lines[0]->line.y1(), baseY);  // through the letters, above the baseline
}

TEST(RichText, FittingShrinksEverySpanTogether)
{
    std::vector<TextSpan> spans{{.text = QStringLiteral("Mitochondria ")},
                                {.text = QStringLiteral("make ATP"), .weight = 900}};
    TextBoxOptions options;
    options.maxWidth = 120;
    options.maxLines = 1;
    EXPECT_TRUE(RichText(spans, style(), options).didExceedMaxLines());
    const RichText fitted = RichText::fitted(spans, style(), options);
    EXPECT_FALSE(fitted.didExceedMaxLines());
    EXPECT_LT(fitted.baseSize(), 20);
    EXPECT_GT(fitted.baseSize(), 8);
    EXPECT_LE(fitted.size().width(), 120);
}

TEST(TextStyling, ClockDigitsKeepTheirCellsAndOutlinesGoBehindTheFill)
{
    const TextStyle s = style(32);
    EXPECT_DOUBLE_EQ(fixedCellWidth(QStringLiteral("11:11"), s),
                     fixedCellWidth(QStringLiteral("08:48"), s));
    RecordingDevice device;
    {
        QPainter p(&device);
        drawFixedCellDigits(&p, QStringLiteral("1:0"), s, QPointF(0, 0), Qt::black);
        drawOutlinedText(&p, QStringLiteral("Go"), s, QPointF(0, 50), Qt::white, Qt::black, 4);
    }
    const auto texts = device.ofKind(PaintRecord::Kind::Text);
    ASSERT_EQ(texts.size(), 3u);
    // "0" starts after one digit cell and the colon's own width.
    EXPECT_NEAR(texts[2]->position.x(), fixedCellWidth(QStringLiteral("1:"), s), 0.01);
    EXPECT_GT(fixedCellWidth(QStringLiteral("1:"), s), fixedCellWidth(QStringLiteral(":"), s));
    const auto paths = device.ofKind(PaintRecord::Kind::Path);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_TRUE(paths[0]->stroked());
    EXPECT_EQ(paths[0]->strokeColor(), QColor(Qt::black));
    EXPECT_TRUE(paths[1]->filled());
    EXPECT_EQ(paths[1]->fillColor(), QColor(Qt::white));
    EXPECT_GT(paths[1]->path.boundingRect().top(), 50);
}

}  // namespace

namespace {

TEST(RichText, InlineBoxesAndExactShiftsKeepTheLine)
{
    const TextStyle s = style(20);
    std::vector<TextSpan> spans{
        {.text = QStringLiteral("x = ")},
        {.inlineBox = QSizeF(40, 30),
         .paintBox = [](QPainter& p, const QRectF& r) { p.fillRect(r, QColor(0xFFFFD166)); }},
        {.text = QStringLiteral(" cm")},
        {.text = QStringLiteral("2"), .sizeFactor = 0.68, .baselineShift = -0.38 * 20},
    };
    const RichText text(spans, s);
    const RichText plain({spans[0], spans[2]}, s);
    EXPECT_EQ(text.lineCount(), 1);
    EXPECT_DOUBLE_EQ(text.size().height(), plain.size().height());  // the box overhangs the line

    const auto boxes = text.inlineBoxRects();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].size(), QSizeF(40, 30));
    EXPECT_NEAR(boxes[0].center().y(), text.size().height() / 2, 0.01);

    RecordingDevice device;
    {
        QPainter p(&device);
        text.paint(&p, QPointF(10, 100), Qt::black);
    }
    const auto rects = device.ofKind(PaintRecord::Kind::Rect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0]->rect, boxes[0].translated(10, 100));
    double cmX = 0, cmY = 0, twoY = 0;
    for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Text)) {
        if (r->text.contains(u"cm") && r->pen.color().alpha() > 0) {
            cmX = r->position.x();
            cmY = r->position.y();
        }
        if (r->text == u"2" && r->pen.color().alpha() > 0)
            twoY = r->position.y();
    }
    EXPECT_GE(cmX, boxes[0].right() + 10 - 0.5);  // text goes on after the box
    EXPECT_NEAR(twoY, cmY - 0.38 * 20, 0.01) << device.dump().toStdString();
}

}  // namespace
