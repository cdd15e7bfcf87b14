#include "platform/ui/text/text_scale.h"

#include <QGraphicsRectItem>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

TextStyle style()
{
    TextStyle s;
    s.font = QFont(QStringLiteral("Nunito"));
    s.size = 16;
    return s;
}

struct AppScale {
    explicit AppScale(double f) { TextScale::setApp(f); }
    ~AppScale() { TextScale::setApp(1); }
};

TEST(TextScale, SubtreeFactorsMultiplyWithTheAppFactor)
{
    AppScale app(1.25);
    QGraphicsRectItem page, row, label;
    row.setParentItem(&page);
    label.setParentItem(&row);
    QSignalSpy changed(&TextScale::instance(), &TextScale::changed);
    TextScale::setSubtree(&page, 1.2);
    TextScale::setSubtree(&row, 1.5);
    EXPECT_DOUBLE_EQ(TextScale::at(&label), 1.25 * 1.2 * 1.5);
    EXPECT_DOUBLE_EQ(TextScale::at(nullptr), 1.25);
    TextScale::setSubtree(&row, 1.5);  // no change, no signal
    TextScale::setSubtree(&row, 1);
    EXPECT_DOUBLE_EQ(TextScale::at(&label), 1.25 * 1.2);
    EXPECT_EQ(changed.count(), 3);
    TextScale::setApp(-2);  // not positive: back to 1
    EXPECT_DOUBLE_EQ(TextScale::app(), 1);
    EXPECT_DOUBLE_EQ(clampTextScale(1.5, 1.2), 1.2);
}

TEST(TextScale, MeasuringAppliesTheFactorAndCanGoWithout)
{
    const QString word = QStringLiteral("Photosynthesis");
    const double plain = singleLineWidth(word, style(), kWithoutTextScale);
    const double scaled = singleLineWidth(word, style(), 1.5);
    EXPECT_NEAR(scaled / plain, 1.5, 0.05);
    EXPECT_EQ(singleLineWidth(word, style(), 0), plain);  // nonsense factor: unscaled

    const QString text = QStringLiteral("Light energy becomes chemical energy in the leaf");
    const double width = plain * 1.6;
    const int lines = lineCount(text, style(), width, 1);
    EXPECT_GT(lineCount(text, style(), width, 1.5), lines);
    EXPECT_TRUE(fitsInLines(text, style(), 16, width, lines, 1));
    EXPECT_FALSE(fitsInLines(text, style(), 16, width, lines, 1.5));
    EXPECT_FALSE(fitsInLines(text, style(), 16, width, lines - 1, 1));
    EXPECT_TRUE(fitsInLines(text, style(), 10, width, lines, 1.5));
}

}  // namespace

#include "platform/ui/layout/text_block.h"
#include "platform/ui/layout/text_input.h"

#include <QGraphicsScene>
#include <QGraphicsWidget>
#include <QLineEdit>

namespace {

using namespace platform::ui;

// Wrapped text and text fields below an enlarged subtree draw and measure at the enlarged size,
// whether they were placed before or after the factor was set.
TEST(TextScaleSubtree, TextBlocksAndFieldsFollowIt)
{
    QGraphicsScene scene;
    auto* page = new QGraphicsWidget;
    scene.addItem(page);
    QFont font(QStringLiteral("Nunito"));
    font.setPixelSize(20);

    auto* before = new TextBlock(QStringLiteral("Сайн байна уу"), page);
    before->setFont(font);
    auto* field = new LineInput(QStringLiteral("field"));
    field->lineEdit()->setFont(font);
    field->setParentItem(page);
    const double plainHeight = before->heightForWidth(-1);

    TextScale::setSubtree(page, 1.15);
    auto* after = new TextBlock(QStringLiteral("Сайн байна уу"));
    after->setFont(font);
    after->setParentItem(page);
    for (TextBlock* block : {before, after}) {
        EXPECT_EQ(block->shownFont().pixelSize(), 23);
        EXPECT_GT(block->heightForWidth(-1), plainHeight);
    }
    EXPECT_EQ(field->lineEdit()->font().pixelSize(), 23);

    // A font set later is enlarged too; the scale going away gives the set size back.
    QFont bigger = font;
    bigger.setPixelSize(40);
    field->lineEdit()->setFont(bigger);
    EXPECT_EQ(field->lineEdit()->font().pixelSize(), 46);
    TextScale::setSubtree(page, 1.0);
    EXPECT_EQ(field->lineEdit()->font().pixelSize(), 40);
    EXPECT_EQ(before->shownFont().pixelSize(), 20);
    EXPECT_EQ(before->font().pixelSize(), 20);
}

}  // namespace
