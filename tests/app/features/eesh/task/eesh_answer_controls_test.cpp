#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/task/eesh_answer_controls.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/motion/find_item.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QImage>
#include <QPainter>

using namespace zirvel;
using namespace zirvel::eesh_look;
using platform::ui::findByKey;

namespace {

class EeshAnswerControlsTest : public test_support::ui::PointerSceneTest {
protected:
    template <class W> W* show(W* item, QRectF r)
    {
        scene.addItem(item);
        item->setGeometry(r);
        QCoreApplication::processEvents();
        return item;
    }
    EeshKeyView* key(const QString& k) { return findByKey<EeshKeyView>(&scene, k); }
    void tapKey(const QString& k)
    {
        EeshKeyView* item = key(k);
        ASSERT_TRUE(item) << k.toStdString();
        click(item->mapToScene(item->rect().center()));
    }
};

TEST_F(EeshAnswerControlsTest, PadTapsReachTheCallerAndInertPadsAreCream)
{
    QStringList slotTaps;
    QList<int> digits;
    EeshPadParams params;
    params.slots = {"a", "b"};
    params.values = {{"a", 7}};
    params.activeSlot = "b";
    params.onSlot = [&](const QString& s) { slotTaps << s; };
    params.onDigit = [&](int d) { digits << d; };
    auto* pad = show(new EeshOpenPad(params), QRectF(0, 0, 300, 290));
    EXPECT_EQ(pad->digitColumns(), 5);
    EXPECT_DOUBLE_EQ(pad->keyHeight(), 50);  // (290 − 12 − 6) / 3 is over 50
    EXPECT_EQ(key("eesh-slot-a")->text(), "a = 7");
    EXPECT_EQ(key("eesh-slot-a")->look().fill, kLightGreen);
    EXPECT_EQ(key("eesh-slot-b")->look().fill, kYellow);
    EXPECT_EQ(key("eesh-slot-b")->text(), "b = –");
    tapKey("eesh-digit-4");
    tapKey("eesh-digit-0");
    tapKey("eesh-slot-a");
    EXPECT_EQ(digits, (QList<int>{4, 0}));
    EXPECT_EQ(slotTaps, QStringList{"a"});

    // Locked: the same keys, inert and cream instead of white.
    params.onSlot = {};
    params.onDigit = {};
    params.values.clear();
    params.activeSlot.reset();
    pad->setParams(params);
    EXPECT_EQ(key("eesh-digit-4")->look().fill, kCream);
    EXPECT_EQ(key("eesh-slot-a")->look().fill, kCream);
    EXPECT_FALSE(key("eesh-digit-4")->isActive());
    tapKey("eesh-digit-4");
    EXPECT_EQ(digits.size(), 2);
}

TEST_F(EeshAnswerControlsTest, GroupsFlowIntoRowsAndReviewShowsTheRightDigit)
{
    EeshPadParams params;
    params.slots = {"a", "b", "c", "d", "e", "f", "g"};
    params.groups = std::vector<QStringList>{{"a", "b"}, {"c", "d"}, {"e", "f", "g"}};
    params.notation = {{"a", "a,b"}};
    auto* pad = show(new EeshOpenPad(params), QRectF(0, 0, 300, 320));
    auto* first = findByKey<EeshGroupTile>(&scene, "eesh-slot-group-ab");
    auto* second = findByKey<EeshGroupTile>(&scene, "eesh-slot-group-cd");
    auto* third = findByKey<EeshGroupTile>(&scene, "eesh-slot-group-efg");
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->separators(), QStringList{","});
    EXPECT_EQ(second->separators(), QStringList{""});
    EXPECT_DOUBLE_EQ(first->geometry().top(), second->geometry().top());
    EXPECT_GT(third->geometry().top(), first->geometry().top());  // 2 + 2, then 3
    EXPECT_DOUBLE_EQ(third->geometry().width(), 70.5 * 3 + 12);

    // Review: a = 3 right, b = 4 where 5 was right.
    params.values = {{"a", 3}, {"b", 4}};
    params.correct = QHash<QString, int>{{"a", 3}, {"b", 5}};
    pad->setParams(params);
    first = findByKey<EeshGroupTile>(&scene, "eesh-slot-group-ab");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->review(), false);
    EXPECT_EQ(key("eesh-slot-a")->text(), "a = 3");
    EXPECT_EQ(key("eesh-slot-b")->text(), "b = 4 → 5");
    EXPECT_EQ(key("eesh-slot-a")->look().fill, kLightRed);  // the whole tile is red
    EXPECT_EQ(key("eesh-slot-b")->look().fill, kLightRed);
    EXPECT_FALSE(key("eesh-digit-1"));
    EXPECT_EQ(EeshOpenPad::slotText("c", std::nullopt, std::nullopt, true), "c = – → ?");
}

// A key's text (and its icon) never runs past the key: once the type is at its smallest the
// whole content shrinks further, as a review key on a narrow pad needs.
TEST_F(EeshAnswerControlsTest, KeyTextStaysInsideTheKeyEvenPastTheSmallestType)
{
    struct Case {
        double width;
        const char* text;
        EeshKeyView::Icon icon;
    };
    for (const Case& c : {Case{57, "e = 7 → 5", EeshKeyView::Icon::cross},
                          Case{57, "e = 7", EeshKeyView::Icon::check},
                          Case{37, "a = 3", EeshKeyView::Icon::none},
                          Case{120, "b = 4 → 5", EeshKeyView::Icon::cross}}) {
        SCOPED_TRACE(c.text);
        EeshKeyView key(QStringLiteral("k"));
        key.setText(QString::fromUtf8(c.text));
        EeshKeyView::Look look;
        look.textColor = 0xFFFF0000;  // told apart from the ink border and the white fill
        look.icon = c.icon;
        key.setLook(look);
        key.resize(c.width, 40);
        // The key drawn 20 px in from the left of a wider picture.
        QImage image(int(c.width) + 40, 40, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(20, 0);
        key.paint(&painter, nullptr, nullptr);
        painter.end();
        int left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor px = image.pixelColor(x, y);
                if (px.alpha() > 128 && px.red() > 160 && px.green() < 110 && px.blue() < 110) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        ASSERT_GE(right, 0) << "no text drawn";
        EXPECT_GE(left, 20 + 2);
        EXPECT_LE(right, 20 + int(c.width) - 3);
        if (c.width >= 120)
            EXPECT_EQ(key.fittedFontSize(), 15);  // room enough: full size
    }
}

// In review a group tile's check or cross is drawn at its top right corner over its cells, not
// hidden under the last cell's fill.
TEST_F(EeshAnswerControlsTest, AReviewedGroupShowsItsMarkOverItsCells)
{
    EeshPadParams params;
    params.slots = {"a", "b"};
    params.groups = std::vector<QStringList>{{"a", "b"}};
    params.values = {{"a", 3}, {"b", 4}};
    params.correct = QHash<QString, int>{{"a", 3}, {"b", 5}};
    show(new EeshOpenPad(params), QRectF(0, 0, 300, 200));
    auto* tile = findByKey<EeshGroupTile>(&scene, "eesh-slot-group-ab");
    ASSERT_TRUE(tile);
    ASSERT_EQ(tile->review(), false);
    // The middle of the 15 px cross, 2 px from the top and 4 px from the right.
    const QRectF box = tile->mapRectToScene(tile->rect());
    const QPointF centre(box.right() - 4 - 7.5, box.top() + 2 + 7.5);
    QImage image(9, 9, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 9, 9), QRectF(centre - QPointF(4.5, 4.5), QSizeF(9, 9)));
    painter.end();
    int dark = 0;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GE(dark, 5) << "no cross drawn at the corner";
}

// The cells of a group tile end at its rounded outline: their square corners neither cover the
// curve nor poke out past it, in any of the four corners.
TEST_F(EeshAnswerControlsTest, AGroupTilesCellsEndAtItsRoundedCorners)
{
    EeshPadParams params;
    params.slots = {"a", "b"};
    params.groups = std::vector<QStringList>{{"a", "b"}};
    params.values = {{"a", 3}, {"b", 4}};
    params.correct = QHash<QString, int>{{"a", 3}, {"b", 5}};
    show(new EeshOpenPad(params), QRectF(0, 0, 300, 200));
    auto* tile = findByKey<EeshGroupTile>(&scene, "eesh-slot-group-ab");
    ASSERT_TRUE(tile);
    ASSERT_EQ(key("eesh-slot-a")->look().fill, kLightRed);
    const QRectF box = tile->mapRectToScene(tile->rect());
    QImage image(box.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(QPointF(), box.size()), box);
    painter.end();
    const int w = image.width();
    const int h = image.height();
    // Each point lies 3 px in from two sides: inside the cell's square, outside the curve.
    for (const QPoint corner :
         {QPoint(3, 3), QPoint(w - 4, 3), QPoint(3, h - 4), QPoint(w - 4, h - 4)}) {
        SCOPED_TRACE(testing::Message() << corner.x() << "," << corner.y());
        EXPECT_GT(qGreen(image.pixel(corner)), 0xEB) << "the red cell shows past the corner";
    }
    // The middle of the first cell's left edge is still the red fill.
    EXPECT_EQ(image.pixel(8, h / 2), kLightRed);
}

TEST_F(EeshAnswerControlsTest, APadTallerThanItsBoxScrollsItsOwnKeys)
{
    struct Case {
        const char* name;
        int slots;
        double height;
        bool scrolls;
    };
    // Twelve slots make three slot rows over two digit rows: at 200 px the keys stop at their
    // smallest height (38) and the column is 220 tall.
    for (const Case& c : {Case{"fits", 2, 290, false}, Case{"too tall", 12, 200, true},
                          Case{"just fits", 12, 220, false}}) {
        SCOPED_TRACE(c.name);
        QList<int> digits;
        EeshPadParams params;
        for (int i = 0; i < c.slots; ++i)
            params.slots << QString(QChar('a' + i));
        params.onSlot = [](const QString&) {};
        params.onDigit = [&](int d) { digits << d; };
        auto* pad = show(new EeshOpenPad(params), QRectF(20, 20, 300, c.height));
        auto* scroll = pad->scrollView();
        ASSERT_TRUE(scroll);
        EXPECT_EQ(scroll->maxOffset() > 0.5, c.scrolls) << scroll->maxOffset();
        const QRectF box = pad->mapRectToScene(pad->rect());
        EeshKeyView* zero = key("eesh-digit-0");
        ASSERT_TRUE(zero);
        if (c.scrolls) {
            EXPECT_NEAR(scroll->maxOffset(), 20, 0.5);
            EXPECT_GT(zero->mapRectToScene(zero->rect()).bottom(), box.bottom() + 1);
            // Dragging the keys up brings the last row inside the box, and it still types.
            drag(QPointF(170, box.bottom() - 10), QPointF(170, box.top() + 10));
            QCoreApplication::processEvents();
            EXPECT_NEAR(scroll->offset(), scroll->maxOffset(), 0.5);
        }
        EXPECT_LE(zero->mapRectToScene(zero->rect()).bottom(), box.bottom() + 0.5);
        digits.clear();
        tapKey("eesh-digit-0");
        EXPECT_EQ(digits, QList<int>{0});
        delete pad;
    }
}

TEST_F(EeshAnswerControlsTest, ChoiceRowChoosesStrikesAndShowsTheReview)
{
    QStringList chosen, struck;
    EeshChoiceParams params;
    params.onChoose = [&](const QString& l) { chosen << l; };
    params.onStrike = [&](const QString& l) { struck << l; };
    // Wide buttons: (400 − 32) / 5 = 73.6, a 32 px strike zone.
    auto* row = show(new EeshChoiceRow(params), QRectF(0, 0, 400, 48));
    EXPECT_TRUE(key("eesh-strike-C")->isVisible());
    EXPECT_DOUBLE_EQ(key("eesh-strike-C")->size().width(), 32);
    tapKey("eesh-choice-B");
    tapKey("eesh-strike-C");
    const auto spoken = platform::ui::semanticsOf(key("eesh-strike-C"));
    ASSERT_TRUE(spoken);
    EXPECT_EQ(spoken->label, "C-г хасах");
    EXPECT_EQ(spoken->role, platform::ui::SemanticsRole::Button);
    EXPECT_EQ(chosen, QStringList{"B"});
    EXPECT_EQ(struck, QStringList{"C"});

    // Narrow buttons (60 px): no zone, but a long press still strikes.
    row->setGeometry(QRectF(0, 0, 332, 48));
    QCoreApplication::processEvents();
    EXPECT_FALSE(key("eesh-strike-D")->isVisible());
    EeshKeyView* d = key("eesh-choice-D");
    const QPointF at = d->mapToScene(d->rect().center());
    press(at);
    time.advanceMs(1500);
    release(at);
    EXPECT_EQ(struck, (QStringList{"C", "D"}));
    EXPECT_EQ(chosen, QStringList{"B"});  // a long press is no tap

    params.chosen = "B";
    params.struck = {"B", "C", "A"};
    params.correct = "A";
    row->setParams(params);
    EXPECT_EQ(key("eesh-choice-A")->look().fill, kGreen);
    EXPECT_FALSE(key("eesh-choice-A")->look().strike);
    EXPECT_EQ(key("eesh-choice-B")->look().fill, kRed);
    EXPECT_TRUE(key("eesh-choice-B")->look().strike);
    EXPECT_EQ(key("eesh-choice-C")->look().fill, kCream);
    EXPECT_EQ(platform::ui::semanticsOf(key("eesh-choice-B"))->selected, true);
    EXPECT_EQ(key("eesh-choice-E")->look().fill, kWhite);
    // No striking in review.
    press(at);
    time.advanceMs(1500);
    release(at);
    EXPECT_EQ(struck.size(), 2);
}

}  // namespace
