#include "platform/ui/layout/grid.h"
#include "platform/ui/layout/layout_builder.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_into_view.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_block.h"
#include "support/ui/layout_scene_fixture.h"

#include <QPainter>

using namespace platform::ui;

namespace {

// Opaque white cell of a given natural size.
class Cell : public TapProbe {
public:
    using TapProbe::TapProbe;
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->fillRect(rect(), Qt::white);
    }
};

QImage renderScene(QGraphicsScene& scene, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    scene.render(&p, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    return image;
}

} // namespace

TEST_F(SceneTest, LayoutBuilderBuildsAgainForEachNewSize)
{
    std::vector<QSizeF> spaces;
    auto* builder = new LayoutBuilder([&](QSizeF space, QGraphicsWidget* previous) {
        spaces.push_back(space);
        const bool wide = space.width() >= 300;
        // Keep the old content when the arrangement stays.
        if (previous && previous->property("wide").toBool() == wide)
            return previous;
        LinearBox* box = wide ? static_cast<LinearBox*>(new Row) : new Column;
        box->setProperty("wide", wide);
        box->add(hinted({100, 40}));
        box->add(hinted({100, 40}));
        return static_cast<QGraphicsWidget*>(box);
    });
    scene.addItem(builder);
    builder->setGeometry(0, 0, 400, 200);
    auto* row = qobject_cast<Row*>(builder->content());
    ASSERT_TRUE(row);
    EXPECT_EQ(spaces.back(), QSizeF(400, 200));

    const int builds = builder->buildCount();
    builder->setGeometry(10, 10, 400, 200); // moved, same size: no build
    EXPECT_EQ(builder->buildCount(), builds);
    builder->setGeometry(0, 0, 350, 200); // new size, same arrangement: kept
    EXPECT_EQ(builder->content(), row);
    builder->setGeometry(0, 0, 200, 200);
    ASSERT_TRUE(qobject_cast<Column*>(builder->content()));
    EXPECT_EQ(builder->content()->geometry(), QRectF(0, 0, 200, 200));
    EXPECT_EQ(spaces.back(), QSizeF(200, 200));

    // As a scroll view's content the scrolling axis is unbounded (and so is the width when the
    // view measures it before laying it out).
    spaces.clear();
    auto* scroller = new ScrollView;
    auto* inner = new LayoutBuilder([&](QSizeF space, QGraphicsWidget* previous) {
        spaces.push_back(space);
        return previous ? previous : hinted({50, 500});
    });
    scroller->setContent(inner);
    scene.addItem(scroller);
    scroller->setGeometry(0, 0, 300, 100);
    ASSERT_FALSE(spaces.empty());
    for (QSizeF s : spaces)
        EXPECT_EQ(s.height(), -1);
    EXPECT_EQ(spaces.back(), QSizeF(300, -1));
    EXPECT_EQ(scroller->maxOffset(), 400);
}

TEST_F(SceneTest, GridsShareWidthExactlyOrSizeColumnsToTheirCells)
{
    // Equal cells ignore the cells' own widths; rows take their tallest cell.
    auto* grid = new Grid(3);
    grid->setSpacing(1);
    grid->setGapColor(QColor::fromRgba(0xFF2A1F1D));
    std::vector<Cell*> cells;
    for (int i = 0; i < 6; ++i)
        cells.push_back(grid->add(new Cell({i * 40.0, i == 1 ? 30.0 : 20.0})));
    scene.addItem(grid);
    grid->setGeometry(0, 0, 302, 100);
    EXPECT_EQ(grid->cellRect(0), QRectF(0, 0, 100, 30));
    EXPECT_EQ(grid->cellRect(2), QRectF(202, 0, 100, 30));
    EXPECT_EQ(grid->cellRect(4), QRectF(101, 31, 100, 20));
    EXPECT_EQ(grid->preferredSizeFor({302, -1}), QSizeF(302, 51));
    // The 1-px gaps show the ink; the cells cover the rest.
    const QImage image = renderScene(scene, {302, 60});
    EXPECT_EQ(image.pixel(100, 10), 0xFF2A1F1D);
    EXPECT_EQ(image.pixel(50, 30), 0xFF2A1F1D);
    EXPECT_EQ(image.pixel(50, 10), 0xFFFFFFFF);
    EXPECT_EQ(image.pixel(101, 31), 0xFFFFFFFF);
    EXPECT_EQ(qAlpha(image.pixel(50, 55)), 0); // nothing around the grid
    grid->setEqualRowHeights(true);
    grid->setGeometry(0, 0, 302, 100);
    EXPECT_EQ(grid->cellRect(4).height(), 30);
}

TEST_F(SceneTest, IntrinsicTableScrollsSidewaysAndEachCellTakesItsTaps)
{
    auto* table = new Grid(3);
    table->setColumnSizing(Grid::Columns::Intrinsic);
    std::vector<Cell*> cells;
    const qreal widths[] = {80, 200, 60, 120, 50, 90};
    for (qreal w : widths)
        cells.push_back(table->add(new Cell({w, 30})));
    auto* scroller = new ScrollView(Qt::Horizontal);
    scroller->setContent(table);
    scene.addItem(scroller);
    scroller->setGeometry(0, 0, 250, 60);
    // Columns: max(80, 120), max(200, 50), max(60, 90).
    EXPECT_EQ(table->cellRect(1), QRectF(120, 0, 200, 30));
    EXPECT_EQ(table->cellRect(5), QRectF(320, 30, 90, 30));
    EXPECT_EQ(scroller->maxOffset(), 410 - 250);

    wheel(at(scroller, {100, 20}), 2, Qt::Horizontal);
    EXPECT_EQ(scroller->offset(), 120);
    const QPoint onFifth = at(cells[5], {10, 10});
    press(onFifth);
    release(onFifth);
    EXPECT_EQ(cells[5]->taps, 1);
    EXPECT_EQ(cells[4]->taps, 0);
}

TEST(Layout, RowsAlignTextBaselinesAndShareByTextLength)
{
    Row row;
    row.setCrossAlign(CrossAlign::Baseline);
    auto* small = row.add(new TextBlock(QStringLiteral("ab")));
    auto* big = row.add(new TextBlock(QStringLiteral("ab")));
    QFont font = big->font();
    font.setPixelSize(40);
    big->setFont(font);
    auto* padded = row.add(new Padding(QMarginsF(0, 7, 0, 0), new TextBlock(QStringLiteral("x"))));
    auto* box = row.add(hinted({10, 12})); // no text: stands on the line
    row.adjustSize();
    const qreal line = big->y() + big->baseline(big->size().width());
    EXPECT_EQ(big->y(), 0);
    EXPECT_NEAR(small->y() + small->baseline(0), line, 1e-9);
    EXPECT_NEAR(padded->y() + padded->baseline(padded->size().width()), line, 1e-9);
    EXPECT_NEAR(box->y() + 12, line, 1e-9);
    EXPECT_GE(row.size().height(), big->size().height());

    // Weights from the lengths of the texts share the width exactly.
    Row shares;
    const QStringList texts = {QStringLiteral("ab"), QStringLiteral("abcdef")};
    std::vector<QGraphicsWidget*> parts;
    for (const QString& t : texts)
        parts.push_back(shares.addFlex(new TextBlock(t), double(t.size())));
    shares.setGeometry(0, 0, 400, 30);
    EXPECT_EQ(parts[0]->size().width(), 100);
    EXPECT_EQ(parts[1]->geometry(), QRectF(100, 0, 300, parts[1]->size().height()));
}

TEST(Layout, CutTextFadesOutInsteadOfAnEllipsis)
{
    TextBlock text(QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"));
    text.setMaxLines(1);
    text.setOverflowFade(30);
    text.resize(120, text.heightForWidth(120));
    QImage image(text.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        text.paint(&p, nullptr);
    }
    // Darkest ink in a few columns: full at the start, fading over the last 30 px.
    const auto ink = [&](int x0) {
        int darkest = 255;
        for (int x = x0; x < x0 + 6; ++x)
            for (int y = 0; y < image.height(); ++y)
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
        return 255 - darkest;
    };
    EXPECT_GT(ink(10), 200);
    EXPECT_GT(ink(95), ink(105));
    EXPECT_LT(ink(114), ink(10) / 3);
}

TEST_F(SceneTest, ScrollIntoViewReachesItemsInNestedScrollersAndRetriesUntilLaidOut)
{
    // A horizontal strip of vertical columns.
    auto* outer = new ScrollView(Qt::Horizontal);
    auto* strip = new Row;
    std::vector<ScrollView*> columns;
    std::vector<std::vector<TapProbe*>> rows(3);
    for (int c = 0; c < 3; ++c) {
        auto* inner = new ScrollView;
        auto* column = new Column;
        for (int r = 0; r < 10; ++r)
            rows[size_t(c)].push_back(column->add(new TapProbe({150, 50})));
        inner->setContent(column);
        strip->add(new SizedBox({150, 100}, inner));
        columns.push_back(inner);
    }
    outer->setContent(strip);
    scene.addItem(outer);
    outer->setGeometry(0, 0, 200, 100);

    EXPECT_TRUE(scrollIntoView(rows[1][6], {.alignment = 0}));
    EXPECT_EQ(columns[1]->offset(), 300);
    EXPECT_EQ(outer->offset(), 150);
    EXPECT_EQ(rows[1][6]->mapToScene(0, 0), QPointF(0, 0));

    // Only as far as needed: row 7 shows whole already, row 8 comes up to the bottom edge.
    scrollIntoView(rows[1][7]);
    EXPECT_EQ(columns[1]->offset(), 300);
    scrollIntoView(rows[1][8]);
    EXPECT_EQ(columns[1]->offset(), 350);

    // Animated, on the ticker.
    scrollIntoView(rows[1][0], {.alignment = 0, .durationMs = 200});
    EXPECT_EQ(columns[1]->offset(), 350);
    time.advanceMs(250);
    EXPECT_EQ(columns[1]->offset(), 0);

    // An item added now is laid out only later: the scroll lands after the next frames.
    auto* late = new TapProbe({150, 50});
    static_cast<Column*>(columns[0]->content())->add(late);
    EXPECT_FALSE(scrollIntoView(late, {.alignment = 1}));
    QCoreApplication::processEvents();
    time.advanceMs(40);
    EXPECT_EQ(columns[0]->offset(), 550 - 100);
    EXPECT_EQ(outer->offset(), 0);

    // By key: the first item of that name under the root, however deep; a missing key moves
    // nothing.
    rows[1][3]->setObjectName(QStringLiteral("chosen"));
    EXPECT_TRUE(scrollKeyedIntoView(outer, QStringLiteral("chosen"), {.alignment = 0}));
    EXPECT_EQ(columns[1]->offset(), 150);
    EXPECT_EQ(outer->offset(), 150);
    EXPECT_FALSE(scrollKeyedIntoView(outer, QStringLiteral("none"), {.alignment = 0}));
    EXPECT_EQ(outer->offset(), 150);
}

TEST_F(SceneTest, ScrollResetKeyAndMetricsListeners)
{
    auto* view = new ScrollView;
    auto* column = new Column;
    auto* first = column->add(hinted({100, 300}));
    view->setContent(column);
    std::vector<std::pair<qreal, qreal>> metrics;
    QObject::connect(view, &Scrollable::metricsChanged, [&](qreal viewport, qreal content) {
        metrics.emplace_back(viewport, content);
    });
    scene.addItem(view);
    view->setGeometry(0, 0, 100, 100);
    ASSERT_FALSE(metrics.empty());
    EXPECT_EQ(metrics.back(), std::make_pair(qreal(100), qreal(300)));

    view->setResetKey(QStringLiteral("page-1"));
    view->setOffset(150);
    view->setResetKey(QStringLiteral("page-1"));
    EXPECT_EQ(view->offset(), 150);
    view->setResetKey(QStringLiteral("page-2"));
    EXPECT_EQ(view->offset(), 0);

    const size_t before = metrics.size();
    first->setPreferredSize(100, 500);
    QCoreApplication::processEvents();
    ASSERT_EQ(metrics.size(), before + 1);
    EXPECT_EQ(metrics.back(), std::make_pair(qreal(100), qreal(500)));
}
