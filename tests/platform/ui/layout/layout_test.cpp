#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_block.h"
#include "support/ui/layout_scene_fixture.h"

using namespace platform::ui;

namespace {

struct BoxCase {
    const char* name;
    QSizeF boxSize;
    // Builds the box; the returned children are checked against `expected` in order.
    std::function<LayoutBox*(std::vector<QGraphicsWidget*>&)> build;
    std::vector<QRectF> expected;
};

std::vector<BoxCase> boxCases()
{
    return {
        {"flex shares ignore preferred and minimum sizes",
         {300, 40},
         [](auto& kids) {
             auto* row = new Row;
             kids = {row->addFlex(hinted({250, 10}, {200, 10}), 1),
                     row->addFlex(hinted({5, 10}), 2)};
             return row;
         },
         {{0, 0, 100, 10}, {100, 0, 200, 10}}},
        {"fixed child, spacing and fractional weights",
         {300, 40},
         [](auto& kids) {
             auto* row = new Row;
             row->setSpacing(10);
             kids = {row->add(hinted({50, 20})), row->addFlex(hinted({500, 20}), 1.5),
                     row->addFlex(hinted({0, 20}), 3.5)};
             return row;
         },
         // 300 - 50 - 2 * 10 = 230 shared 1.5 : 3.5
         {{0, 0, 50, 20}, {60, 0, 69, 20}, {139, 0, 161, 20}}},
        {"loose flex keeps a smaller natural size without giving its share away",
         {300, 40},
         [](auto& kids) {
             auto* row = new Row;
             kids = {row->addFlex(hinted({40, 20}), 1, FlexFit::Loose)};
             row->addStretch(1);
             kids.push_back(row->add(hinted({20, 20})));
             return row;
         },
         {{0, 0, 40, 20}, {180, 0, 20, 20}}},
        {"main alignment centre",
         {300, 40},
         [](auto& kids) {
             auto* row = new Row;
             row->setMainAlign(MainAlign::Center);
             kids = {row->add(hinted({50, 10})), row->add(hinted({50, 10}))};
             return row;
         },
         {{100, 0, 50, 10}, {150, 0, 50, 10}}},
        {"main alignment space between / evenly",
         {300, 40},
         [](auto& kids) {
             auto* row = new Row;
             row->setMainAlign(MainAlign::SpaceEvenly);
             kids = {row->add(hinted({60, 10})), row->add(hinted({60, 10}))};
             return row;
         },
         {{60, 0, 60, 10}, {180, 0, 60, 10}}},
        {"cross alignment per box and per child",
         {300, 100},
         [](auto& kids) {
             auto* row = new Row;
             row->setCrossAlign(CrossAlign::Center);
             kids = {row->add(hinted({10, 40})), row->add(hinted({10, 40}), CrossAlign::End),
                     row->add(hinted({10, 40}), CrossAlign::Stretch),
                     row->add(hinted({10, 40}), CrossAlign::Start)};
             return row;
         },
         {{0, 30, 10, 40}, {10, 60, 10, 40}, {20, 0, 10, 100}, {30, 0, 10, 40}}},
        {"padding insets a column; flex column shares the height",
         {200, 300},
         [](auto& kids) {
             auto* column = new Column;
             column->setPadding(QMarginsF(10, 20, 30, 40));
             column->setCrossAlign(CrossAlign::Stretch);
             kids = {column->add(hinted({10, 40})), column->addFlex(hinted({10, 1000}, {5, 900}))};
             return column;
         },
         {{10, 20, 160, 40}, {10, 60, 160, 200}}},
        {"column children wider than the box are capped to it",
         {100, 300},
         [](auto& kids) {
             auto* column = new Column;
             column->setCrossAlign(CrossAlign::End);
             kids = {column->add(hinted({150, 10})), column->add(hinted({40, 10}))};
             return column;
         },
         {{0, 0, 100, 10}, {60, 10, 40, 10}}},
        {"stack: fill, corner, centred band",
         {200, 100},
         [](auto& kids) {
             auto* stack = new Stack;
             kids = {stack->add(hinted({10, 10})),
                     stack->add(hinted({30, 20}), Qt::AlignRight | Qt::AlignBottom),
                     stack->add(hinted({30, 20}), Qt::AlignVCenter)};
             return stack;
         },
         {{0, 0, 200, 100}, {170, 80, 30, 20}, {0, 40, 200, 20}}},
        {"padding and align helpers",
         {200, 100},
         [](auto& kids) {
             auto* inner = hinted({40, 20});
             auto* align = new Align(Qt::AlignCenter, inner);
             kids = {inner, align};
             return new Padding(10, align);
         },
         {{80, 40, 40, 20}, {10, 10, 180, 80}}},
        {"sized box: maximum width, centred",
         {500, 100},
         [](auto& kids) {
             auto* box = new SizedBox;
             box->setMaxSize({320, -1});
             kids = {hinted({10, 10})};
             box->setChild(kids[0]);
             return box;
         },
         {{90, 0, 320, 100}}},
        {"aspect box: largest 2:1 rectangle, centred",
         {300, 300},
         [](auto& kids) {
             kids = {hinted({10, 10})};
             return new AspectBox(2, kids[0]);
         },
         {{0, 75, 300, 150}}},
    };
}

QRectF inBox(QGraphicsWidget* child, QGraphicsItem* box)
{
    return child->parentItem()->mapRectToItem(box, child->geometry());
}

} // namespace

TEST(Layout, GeometryTable)
{
    for (const BoxCase& c : boxCases()) {
        SCOPED_TRACE(c.name);
        std::vector<QGraphicsWidget*> kids;
        std::unique_ptr<LayoutBox> box(c.build(kids));
        box->setGeometry(QRectF(QPointF(0, 0), c.boxSize));
        ASSERT_EQ(kids.size(), c.expected.size());
        for (size_t i = 0; i < kids.size(); ++i) {
            const QRectF got = inBox(kids[i], box.get());
            EXPECT_NEAR(got.x(), c.expected[i].x(), 1e-6) << "child " << i;
            EXPECT_NEAR(got.y(), c.expected[i].y(), 1e-6) << "child " << i;
            EXPECT_NEAR(got.width(), c.expected[i].width(), 1e-6) << "child " << i;
            EXPECT_NEAR(got.height(), c.expected[i].height(), 1e-6) << "child " << i;
        }
    }
}

TEST(Layout, EqualHeightRowAndPreferredSizes)
{
    Row row;
    row.setSpacing(4);
    row.setCrossAlign(CrossAlign::Stretch);
    auto* a = row.add(hinted({20, 20}));
    auto* b = row.add(hinted({30, 55}));
    auto* c = row.add(hinted({40, 35}));
    row.adjustSize();
    EXPECT_EQ(row.size(), QSizeF(98, 55));
    for (auto* w : {a, b, c})
        EXPECT_EQ(w->size().height(), 55);
}

TEST(Layout, TextWrapsAtTheGivenWidthAndColumnsFollow)
{
    auto* text = new TextBlock(QStringLiteral("one two three four five six seven eight nine"));
    const qreal line = QFontMetricsF(text->font()).lineSpacing();
    const qreal natural = text->naturalWidth();
    EXPECT_NEAR(text->heightForWidth(-1), line, 1e-6);
    EXPECT_GE(text->lineCountForWidth(natural / 2.5), 3);

    Column column;
    column.setCrossAlign(CrossAlign::Stretch);
    column.add(hinted({10, 10}));
    column.add(text);
    column.setGeometry(0, 0, natural / 2.5, 500);
    EXPECT_NEAR(text->size().height(), text->heightForWidth(natural / 2.5), 1e-6);
    EXPECT_NEAR(column.preferredSizeFor({natural / 2.5, -1}).height(),
                10 + text->heightForWidth(natural / 2.5), 1e-6);

    // A text change re-lays out the top box on the next turn of the event loop.
    text->setText(QStringLiteral("one"));
    QCoreApplication::processEvents();
    EXPECT_NEAR(text->size().height(), line, 1e-6);

    // A word longer than the width breaks inside the word.
    TextBlock word(QStringLiteral("Supercalifragilistic"));
    EXPECT_GE(word.lineCountForWidth(word.naturalWidth() / 3), 3);
}

TEST(Layout, FlowWrapsIntoRuns)
{
    Flow flow;
    flow.setSpacing(5);
    flow.setRunSpacing(4);
    auto* a = flow.add(hinted({30, 10}));
    auto* b = flow.add(hinted({40, 20}));
    auto* c = flow.add(hinted({50, 10}));
    auto* d = flow.add(hinted({45, 10}));
    auto* wide = flow.add(hinted({300, 10}));
    EXPECT_EQ(flow.preferredSizeFor({100, -1}), QSizeF(100, 20 + 4 + 10 + 4 + 10));
    flow.setGeometry(0, 0, 100, 100);
    EXPECT_EQ(flow.runCount(), 3);
    EXPECT_EQ(a->pos(), QPointF(0, 0));
    EXPECT_EQ(b->pos(), QPointF(35, 0));
    EXPECT_EQ(c->pos(), QPointF(0, 24));
    EXPECT_EQ(d->pos(), QPointF(55, 24)); // 50 + 5 + 45 = 100 still fits
    EXPECT_EQ(wide->geometry(), QRectF(0, 38, 100, 10));

    flow.setRunAlign(MainAlign::Center);
    flow.setCrossAlign(CrossAlign::End);
    EXPECT_EQ(a->pos(), QPointF(12.5, 10));
    EXPECT_EQ(b->pos(), QPointF(47.5, 0));
}

TEST(Layout, FitBoxScalesItsChildAndChildrenMayOverflow)
{
    auto* child = hinted({200, 100});
    FitBox fit(FitBox::Fit::Contain, child);
    fit.setGeometry(0, 0, 100, 100);
    EXPECT_DOUBLE_EQ(fit.childScale(), 0.5);
    EXPECT_EQ(child->mapRectToItem(&fit, child->rect()), QRectF(0, 25, 100, 50));

    FitBox down(FitBox::Fit::ScaleDown, hinted({50, 20}));
    down.setGeometry(0, 0, 100, 100);
    EXPECT_DOUBLE_EQ(down.childScale(), 1.0);

    // Nothing clips by default: a child placed outside its box still draws there.
    Stack stack;
    auto* badge = hinted({20, 20});
    stack.add(hinted({50, 50}));
    badge->setParentItem(&stack);
    badge->setGeometry(40, -10, 20, 20);
    stack.setGeometry(0, 0, 50, 50);
    EXPECT_FALSE(stack.flags() & QGraphicsItem::ItemClipsChildrenToShape);
    EXPECT_EQ(badge->geometry(), QRectF(40, -10, 20, 20));
}

TEST(Layout, FitBoxAtWidthWrapsItsChildThereAndScalesOnlyForTheHeight)
{
    // Ten 40 × 20 blocks that wrap: at a width of 100 they run two a row, five rows high.
    const auto blocks = [] {
        auto* flow = new Flow;
        flow->setSpacing(0);
        flow->setRunSpacing(0);
        for (int i = 0; i < 10; ++i)
            flow->add(hinted({40, 20}));
        return flow;
    };
    FitBox natural(FitBox::Fit::ScaleDown, blocks());
    natural.setGeometry(0, 0, 100, 50);
    EXPECT_DOUBLE_EQ(natural.childScale(), 0.25);  // one long run of 400, scaled to the width

    FitBox atWidth(FitBox::Fit::ScaleDown, blocks());
    atWidth.setLayoutAtWidth(true);
    atWidth.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    atWidth.setGeometry(0, 0, 100, 50);
    EXPECT_DOUBLE_EQ(atWidth.childScale(), 0.5);  // 100 high at the width, halved to fit
    EXPECT_EQ(atWidth.effectiveSizeHint(Qt::PreferredSize, QSizeF(100, -1)), QSizeF(100, 100));
    atWidth.setGeometry(0, 0, 100, 300);
    EXPECT_DOUBLE_EQ(atWidth.childScale(), 1.0);  // never scaled up
}

TEST(Layout, ForeignChildHintChangesRelayoutTheTopBox)
{
    Column column;
    auto* first = column.add(hinted({100, 20}));
    auto* second = column.add(hinted({100, 20}));
    column.setGeometry(0, 0, 100, 300);
    EXPECT_EQ(second->pos().y(), 20);
    first->setPreferredSize(100, 50);
    QCoreApplication::processEvents();
    EXPECT_EQ(second->pos().y(), 50);
}

TEST(Layout, TextPaintsItsLinesInsideTheBoxAndAligned)
{
    // Ink bounds of the text block painted into a white image.
    auto inkOf = [](TextBlock& text) {
        QImage image(text.size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        text.paint(&painter, nullptr);
        painter.end();
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        return ink;
    };
    TextBlock text(QStringLiteral("aaaa bbbb cccc"));
    const qreal word = QFontMetricsF(text.font()).horizontalAdvance(QStringLiteral("aaaa"));
    const qreal width = word * 1.5;
    text.resize(width, text.heightForWidth(width));
    ASSERT_EQ(text.lineCountForWidth(width), 3);
    const QRect left = inkOf(text);
    EXPECT_GE(left.top(), 0);
    EXPECT_GT(left.height(), 2 * QFontMetricsF(text.font()).lineSpacing());
    EXPECT_LE(left.left(), 2);

    text.setAlignment(Qt::AlignRight);
    const QRect right = inkOf(text);
    EXPECT_GE(right.right(), int(width) - 3);
    EXPECT_GT(right.left(), left.left() + word / 4);

    text.setMaxLines(2);
    text.resize(width, text.heightForWidth(width));
    EXPECT_EQ(text.lineCountForWidth(width), 2);
    EXPECT_LE(inkOf(text).bottom(), text.size().height());
}
