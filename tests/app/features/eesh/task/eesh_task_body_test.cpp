#include "../../../core/widgets/overlay_fixture.h"

#include "app/data/eesh/eesh_image_cache.h"
#include "platform/time/async.h"
#include "app/features/eesh/task/eesh_scroll_image.h"
#include "app/features/eesh/task/eesh_task_text.h"
#include "platform/ui/layout/layout_box.h"
#include "support/ui/layout_spy.h"
#include "platform/ui/layout/scroll_view.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_styles.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPaintEvent>
#include <QTest>
#include <QPainter>
#include <QPointer>
#include <QRegion>

#include <QBuffer>
#include <QImage>
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {

EeshTask taskFrom(const char* json)
{
    return EeshTask::fromJson(boost::json::parse(json).as_object());
}

template <class T> void collect(QGraphicsItem* item, QList<T*>& out)
{
    if (auto* t = dynamic_cast<T*>(item))
        out << t;
    for (QGraphicsItem* child : item->childItems())
        collect(child, out);
}

// Pictures on request: `release()` hands out what was asked so far.
class SlowLoader : public EeshImageLoader {
public:
    QCoro::Task<QByteArray> load(QString) override
    {
        QImage picture(400, 800, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        co_await platform::time::sleepFor(std::chrono::milliseconds(500));
        co_return bytes;
    }
    void prefetch(const QStringList&) override {}
};

class EeshTaskBodyTest : public ::testing::Test {
protected:
    template <class W> W* place(W* item, QRectF r)
    {
        item->setParentItem(window.page);
        item->setGeometry(r);
        window.settle();
        return item;
    }
    kit_test::Window window{QSize(1000, 800)};
};

const char* kOpenTask = R"({"id":"bio-2023-A-31","no":"2.1","kind":"open","points":2,
  "slots":[{"keys":["a","b"]}],
  "text":{"title":"Тооцоо","blocks":[
    {"t":"p","s":"m = [[a.b]] г, **бүдүүн** H_{2}O"},
    {"t":"p","s":"Өөр мөр [[a]]"},
    {"t":"table","rows":[["x","y","z","w"],["1","2"]],"head":true}]}})";

TEST_F(EeshTaskBodyTest, MovingTheSlotCursorRecoloursBoxesWithoutALayout)
{
    auto* text = place(new EeshTaskText(taskFrom(kOpenTask), {.activeSlot = QString("b")}),
                       QRectF(0, 0, 600, 400));
    text->setGeometry(QRectF(QPointF(0, 0), platform::ui::LayoutBox::measure(text, {600, -1})));
    window.settle();
    window.settle();
    QList<EeshRichTextView*> views;
    collect(text, views);
    ASSERT_GE(views.size(), 3);
    QList<int> before;
    for (auto* v : views)
        before << v->layouts();
    text->setMarks({.activeSlot = QString("a")});
    window.settle();
    QList<EeshRichTextView*> after;
    collect(text, after);
    EXPECT_EQ(after, views);  // nothing was built again
    for (qsizetype i = 0; i < views.size(); ++i)
        EXPECT_EQ(views[i]->layouts(), before[i]) << views[i]->text().toStdString();
}

TEST_F(EeshTaskBodyTest, TheBoxesShowWhatWasTypedWithoutALayout)
{
    auto* text = place(new EeshTaskText(taskFrom(kOpenTask), {.activeSlot = QString("b")}),
                       QRectF(0, 0, 600, 400));
    text->setGeometry(QRectF(QPointF(0, 0), platform::ui::LayoutBox::measure(text, {600, -1})));
    window.settle();
    window.settle();
    QList<EeshRichTextView*> views;
    collect(text, views);
    const auto boxed = std::find_if(views.begin(), views.end(), [](auto* v) { return v->text() == "Өөр мөр [[a]]"; });
    ASSERT_NE(boxed, views.end());
    const auto picture = [&] {
        QImage image((*boxed)->size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        (*boxed)->paint(&p, nullptr, nullptr);
        return image;
    };
    const QImage empty = picture();
    const int layouts = (*boxed)->layouts();
    text->setMarks({.activeSlot = QString("b"), .typed = {{"a", 3}}});
    window.settle();
    const QImage typed = picture();
    EXPECT_NE(typed, empty) << "the box reads 3, no longer a";
    EXPECT_EQ((*boxed)->layouts(), layouts);

    // The same digit typed in a text built afresh shows the same.
    auto* fresh = place(new EeshTaskText(taskFrom(kOpenTask), {.activeSlot = QString("b"), .typed = {{"a", 3}}}),
                        QRectF(0, 420, 600, 400));
    fresh->setGeometry(QRectF(QPointF(0, 420), platform::ui::LayoutBox::measure(fresh, {600, -1})));
    window.settle();
    QList<EeshRichTextView*> again;
    collect(fresh, again);
    const auto same = std::find_if(again.begin(), again.end(), [](auto* v) { return v->text() == "Өөр мөр [[a]]"; });
    ASSERT_NE(same, again.end());
    QImage image((*same)->size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    (*same)->paint(&p, nullptr, nullptr);
    p.end();
    EXPECT_EQ(image, typed);
    if (const QString dir = qEnvironmentVariable("ZIRVEL_EESH_SHOTS"); !dir.isEmpty()) {
        empty.save(dir + QStringLiteral("/box-empty.png"));
        typed.save(dir + QStringLiteral("/box-typed.png"));
    }
}

struct RegionSpy : QObject {
    QList<QRect> rects;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                rects << r;
        return false;
    }
};

TEST(EeshRichTextRepaint, AMovedCursorRepaintsOnlyTheBoxesThatChangeColour)
{
    struct Case {
        const char* name;
        std::optional<QString> from, to;
        int repainted;
    };
    for (const Case& c : {Case{"to the next box", QString("a"), QString("b"), 2},
                          Case{"off every box", QString("a"), std::nullopt, 1},
                          Case{"onto a box", std::nullopt, QString("c"), 1},
                          Case{"to a slot in no box", QString("x"), QString("y"), 0}}) {
        SCOPED_TRACE(c.name);
        QGraphicsScene scene(0, 0, 420, 120);
        // What the screen repaints: the regions of the view's paint events.
        QGraphicsView screen(&scene);
        screen.setFrameShape(QFrame::NoFrame);
        screen.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        screen.resize(420, 120);
        RegionSpy spy;
        screen.viewport()->installEventFilter(&spy);
        screen.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
        auto* view = new EeshRichTextView("Хариу [[a]] ба [[b]], дараа нь [[c]].",
                                          eeshText(15, eesh_look::kInk), c.from);
        scene.addItem(view);
        view->setGeometry(QRectF(10, 10, 400, platform::ui::LayoutBox::measure(view, {400, -1}).height()));
        QCoreApplication::processEvents();
        const auto render = [&] {
            QImage image(420, 120, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            scene.render(&p, QRectF(0, 0, 420, 120), QRectF(0, 0, 420, 120));
            return image;
        };
        const QImage before = render();
        const int layouts = view->layouts();
        QCoreApplication::processEvents();
        spy.rects.clear();
        view->setMark(c.to);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QImage after = render();
        // Each repainted rectangle is one box, not the line or the block.
        QRegion region;
        for (const QRect& r : spy.rects)
            region += r;
        // The boxes that change colour, not the line (the view may join near boxes into one).
        double area = 0;
        for (const QRect& r : region)
            area += r.width() * r.height();
        const double block = view->size().width() * view->size().height();
        EXPECT_LT(area, 0.2 * block * std::max(1, c.repainted)) << area;
        EXPECT_EQ(region.isEmpty(), c.repainted == 0);
        // What changed on screen lies inside what was repainted, and something did change there.
        int changedInside = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 420; ++x)
                if (before.pixel(x, y) != after.pixel(x, y)) {
                    ASSERT_TRUE(region.contains(QPoint(x, y))) << x << "," << y;
                    ++changedInside;
                }
        EXPECT_EQ(changedInside > 0, c.repainted > 0);
        EXPECT_EQ(view->layouts(), layouts);
    }
}

using test_support::LayoutSpy;

TEST(EeshTaskBodyIdle, ASettledTaskBodyAsksForNoMoreLayouts)
{
    // Measuring the text at a width other than the shown one builds a tree of its own; that
    // must not ask for a layout again, or the body lays itself out on every event-loop pass.
    const EeshTask task = taskFrom(R"({"id":"bio-2023-B-31","no":"2.1","kind":"open","points":3,
      "slots":[{"keys":["a","b","c"]},{"keys":["d","e"]}],
      "text":{"title":"Тооцоолол","blocks":[
        {"t":"p","s":"Ургамал **CO_{2}** ба H_{2}O-оос глюкоз үүсгэнэ."},
        {"t":"p","s":"180 г глюкоз үүсэхэд [[a.bc]] моль, [[d,e]] л ус зарцуулагдана."},
        {"t":"table","head":true,"rows":[["Бодис","M"],["ус","18"],["глюкоз","180"]]},
        {"t":"choices","cols":3,"items":[{"n":"1","s":"хлоропласт"},{"n":"2","s":"митохондри"},{"n":"3","s":"рибосом"}]}]}})");
    for (const QSizeF size : {QSizeF(900, 696), QSizeF(420, 300)}) {
        SCOPED_TRACE(size.width());
        QGraphicsScene scene(0, 0, 1280, 720);
        auto* body = new EeshScrollImage({.task = task, .marks = {.activeSlot = QString("a")}});
        scene.addItem(body);
        body->setGeometry(QRectF(QPointF(12, 12), size));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        LayoutSpy spy;
        body->installEventFilter(&spy);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(spy.requests, 0);
        // Typing moves the cursor; that does not lay anything out either.
        body->setMarks({.activeSlot = QString("d")});
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(spy.requests, 0);
        body->removeEventFilter(&spy);
    }
}

TEST_F(EeshTaskBodyTest, OptionsFollowTheWidthAndTapsChoose)
{
    const EeshTask task = taskFrom(R"({"id":"2023-A-1","no":"1","text":{"blocks":[{"t":"p","s":"?"}],
        "optCols":5,"options":[{"k":"A","s":"1"},{"k":"B","s":"2"},{"k":"C","s":"3"},
        {"k":"D","s":"4"},{"k":"E","s":"5"}]}})");
    QStringList chosen;
    auto* text = new EeshTaskText(task, {.onChoose = [&](const QString& l) { chosen << l; }});
    for (const auto& [width, cols] : {std::pair{700.0, 3}, {500.0, 2}, {419.0, 1}}) {
        place(text, QRectF(0, 0, width, 400));
        EXPECT_EQ(text->optionColumns(), cols) << width;
    }
    place(text, QRectF(0, 0, 700, 400));
    window.tap("eesh-opt-D");
    EXPECT_EQ(chosen, QStringList{"D"});
}

// The attempt screen answers a choice with new marks at once, so the text is built again from
// the option's own tap: the tapped option outlives its tap, out of the scene, and the new text
// shows the choice.
TEST_F(EeshTaskBodyTest, AChoiceThatRebuildsTheTextRetiresTheTappedOptionAfterItsTap)
{
    const EeshTask task = taskFrom(R"({"id":"2023-A-1","no":"1","text":{"blocks":[{"t":"p","s":"?"}],
        "options":[{"k":"A","s":"1"},{"k":"B","s":"2"},{"k":"C","s":"3"}]}})");
    EeshTaskText* text = nullptr;
    std::function<void(const QString&)> choose = [&](const QString& l) {
        text->setMarks({.chosen = l, .onChoose = choose});
    };
    text = place(new EeshTaskText(task, {.onChoose = choose}), QRectF(0, 0, 700, 400));
    for (const char* key : {"eesh-opt-B", "eesh-opt-C"}) {
        SCOPED_TRACE(key);
        QPointer<QGraphicsWidget> old = window.find(QString::fromLatin1(key));
        ASSERT_TRUE(old);
        window.click(old->mapToScene(old->rect().center()));
        ASSERT_TRUE(old) << "deleted inside its own tap";
        EXPECT_FALSE(old->scene());
        window.flushDeletes();
        EXPECT_FALSE(old);
        window.settle();
        EXPECT_TRUE(window.find(QString::fromLatin1(key)));
    }
}

// A last row that is not full (options in rows, the labelled choices grid) is filled with empty
// cells that take no height: the text is as tall as with every cell of that row in use.
TEST_F(EeshTaskBodyTest, EmptyCellsOfALastRowTakeNoHeight)
{
    const auto heightOf = [&](const std::string& json) {
        auto* text = new EeshTaskText(taskFrom(json.c_str()), {});
        place(text, QRectF(0, 0, 700, 600));
        const double h = text->effectiveSizeHint(Qt::PreferredSize, QSizeF(700, -1)).height();
        delete text;
        return h;
    };
    const auto options = [](int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += std::string(i ? "," : "") + "{\"k\":\"" + char('A' + i) + "\",\"s\":\"x\"}";
        return "{\"id\":\"2023-A-1\",\"no\":\"1\",\"text\":{\"blocks\":[{\"t\":\"p\",\"s\":\"?\"}],"
               "\"optCols\":3,\"options\":[" + out + "]}}";
    };
    const auto grid = [](int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += std::string(i ? "," : "") + "{\"n\":\"" + std::to_string(i + 1) + "\",\"s\":\"x\"}";
        return "{\"id\":\"2023-A-2\",\"no\":\"2\",\"text\":{\"blocks\":[{\"t\":\"choices\",\"cols\":3,"
               "\"items\":[" + out + "]}]}}";
    };
    EXPECT_DOUBLE_EQ(heightOf(options(4)), heightOf(options(6)));
    EXPECT_DOUBLE_EQ(heightOf(grid(4)), heightOf(grid(6)));
}

TEST_F(EeshTaskBodyTest, TheMoreButtonShowsWhileOver24PixelsAreHidden)
{
    std::string blocks;
    for (int i = 0; i < 30; ++i)
        blocks += std::string(i ? "," : "") + R"({"t":"p","s":"Мөр )" + std::to_string(i) + R"("})";
    const EeshTask tall = taskFrom(("{\"id\":\"2023-A-2\",\"no\":\"2\",\"text\":{\"blocks\":[" + blocks + "]}}").c_str());
    auto* body = place(new EeshScrollImage({.task = tall}), QRectF(0, 0, 500, 300));
    window.settle();
    EXPECT_TRUE(body->moreShown());
    ASSERT_TRUE(window.find("eesh-scroll-more"));
    body->scroll()->jumpTo(body->scroll()->maxOffset() - 20);
    window.settle();
    EXPECT_FALSE(body->moreShown());

    const EeshTask small = taskFrom(R"({"id":"2023-A-3","no":"3","text":{"blocks":[{"t":"p","s":"x"}]}})");
    auto* fits = place(new EeshScrollImage({.task = small}), QRectF(510, 0, 400, 300));
    EXPECT_FALSE(fits->moreShown());
    delete body;
    delete fits;

    // An image without a size waits 160 high; when it arrives (400 × 800 in 380) the body
    // grows and the button appears after that frame.
    auto loader = std::make_shared<SlowLoader>();
    EeshTask pictured = taskFrom(R"({"id":"2023-A-4","no":"4","imgs":[{"url":"/p.png"}]})");
    auto* waiting = place(new EeshScrollImage({.task = pictured,
                                               .images = [loader] { return std::static_pointer_cast<EeshImageLoader>(loader); }}),
                          QRectF(0, 0, 400, 300));
    EXPECT_FALSE(waiting->moreShown());
    window.settle(600);
    QList<EeshTaskImage*> images;
    collect(waiting, images);
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images[0]->phase(), EeshTaskImage::Phase::shown);
    EXPECT_FALSE(waiting->moreShown());
    // The record learns its size (a rebuild with the full record): the box grows to 760.
    EeshImage sized = pictured.imgs[0];
    sized.w = 400;
    sized.h = 800;
    images[0]->setImage(sized);
    window.settle();
    window.settle();
    EXPECT_TRUE(waiting->moreShown());
}

}  // namespace
