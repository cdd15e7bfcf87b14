#include "../common/reading_fixture.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"

#include <QPointer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace zirvel;
using reading_test::ReadingScene;

namespace {

// A screen whose layout key is one number and whose title breaks below 900 wide.
class CountScreen : public BioLabScreen {
public:
    CountScreen()
    {
        startFrame();
    }
    void set(int value)
    {
        m_value = value;
        changed();
    }
    void hold(bool on) { setHolding(on); }
    using BioLabScreen::holding;
    int refreshed = 0;
    QPointer<QGraphicsWidget> lastBody;

protected:
    QString titleFor(double width) const override
    {
        return width >= 900 ? QString::fromUtf8("Тал хээрийн сүлжээ")
                            : QString::fromUtf8("Тал хээрийн\nсүлжээ");
    }
    bool compactFor(double width, double) const override { return bioCompactWidth(width); }
    QGraphicsWidget* header() override { return sized(); }
    QGraphicsWidget* body() override { return lastBody = sized(); }
    QString layoutKey() const override { return QString::number(m_value); }
    void refresh() override { ++refreshed; }

private:
    static QGraphicsWidget* sized()
    {
        auto* w = new QGraphicsWidget;
        w->setPreferredSize(100, 30);
        return w;
    }
    int m_value = 0;
};

// A controller as the labs have one: a signal when what it shows changes, one on each frame.
class Ticker : public QObject {
    Q_OBJECT
public:
    int value = 0;
    int reads = 0;
Q_SIGNALS:
    void rebuilt();
    void repainted();
};

// A controller that takes its layout signal from a base class and adds a frame signal of its own.
class SteppingTicker : public Ticker {
    Q_OBJECT
Q_SIGNALS:
    void stepped();
};

// A screen with one live picture and one live text, both reading the ticker, following it.
class LiveScreen : public BioLabScreen {
public:
    LiveScreen(Ticker* ticker, EachFrame each)
        : BioLabScreen("Зүрх ба цусны эргэлт", {.compact = 12.5, .leastCompact = 12.1, .leastRegular = 7.5})
        , m_ticker(ticker)
    {
        startFrame();
        follow(ticker, &Ticker::rebuilt, &Ticker::repainted, each);
    }
    // Follows the base class's layout signal and the derived class's frame signal.
    explicit LiveScreen(SteppingTicker* ticker)
        : BioLabScreen("Зүрх ба цусны эргэлт", {})
        , m_ticker(ticker)
    {
        startFrame();
        follow(ticker, &Ticker::rebuilt, &SteppingTicker::stepped, EachFrame::allLive);
    }
    // A lab that says its own title and whose texts follow `sizes`.
    LiveScreen(Ticker* ticker, TextSizes sizes)
        : BioLabScreen(sizes)
        , m_ticker(ticker)
    {
        startFrame();
        follow(ticker, &Ticker::rebuilt);
    }
    int painted = 0;
    FitText* text = nullptr;
    using BioLabScreen::EachFrame;
    using BioLabScreen::minSize;
    using BioLabScreen::renewLive;
    using BioLabScreen::textSize;
    using BioLabScreen::titleFor;

protected:
    QGraphicsWidget* header() override { return new QGraphicsWidget; }
    QGraphicsWidget* body() override
    {
        clearLive();
        auto* column = new QGraphicsWidget;
        picture(
            [this]() -> platform::ui::PainterPtr {
                ++m_ticker->reads;
                ++painted;
                return {};
            },
            QStringLiteral("live-picture"))
            ->setParentItem(column);
        text = live(new FitText(QString::number(m_ticker->value)), [this] {
            ++m_ticker->reads;
            return QString::number(m_ticker->value);
        });
        text->setParentItem(column);
        return column;
    }
    QString layoutKey() const override { return QString::number(m_ticker->value / 10); }
    void refresh() override { renewParts(); }

private:
    Ticker* m_ticker;
};

// A screen whose layout key is a count that a slider (set to its value) and a pan area below it
// (one more on each step) change while they are dragged; neither holds the screen itself.
class DragScreen : public BioLabScreen {
public:
    DragScreen() { startFrame(); }
    int value() const { return m_value; }

protected:
    QGraphicsWidget* header() override
    {
        auto* w = new QGraphicsWidget;
        w->setPreferredSize(100, 30);
        return w;
    }
    QGraphicsWidget* body() override
    {
        auto* column = new platform::ui::Column;
        column->add(new BioSlider({.label = QStringLiteral("n"),
                                   .value = double(std::clamp(m_value, 0, 10)),
                                   .min = 0,
                                   .max = 10,
                                   .divisions = 10,
                                   .onChanged = [this](double v) {
                                       m_value = int(v);
                                       changed();
                                   },
                                   .keyText = QStringLiteral("test-slider")}),
                    platform::ui::CrossAlign::Stretch);
        auto* area = new platform::ui::GestureArea;
        area->setObjectName(QStringLiteral("test-pan"));
        area->setPanSlop(4);
        area->setOnPanUpdate([this](const platform::ui::PanUpdate&) {
            ++m_value;
            changed();
        });
        column->add(new platform::ui::SizedBox(QSizeF(400, 120), area));
        column->addStretch();
        return column;
    }
    QString layoutKey() const override { return QString::number(m_value); }

private:
    int m_value = 0;
};

class BioLabScreenTest : public ReadingScene {};

}  // namespace

// A frame repaints the pictures alone, or the pictures and the texts; a change of the same key
// renews the texts in place and a new key lays out again; once the controller is gone nothing
// reads it. A controller may take a signal from its base class.
TEST_F(BioLabScreenTest, AFollowedControllerRenewsWhatEachSignalAsksAndIsNotReadOnceGone)
{
    const struct {
        const char* name;
        LiveScreen::EachFrame each;
        bool stepping;
    } cases[] = {{"pictures", LiveScreen::EachFrame::pictures, false},
                 {"all live", LiveScreen::EachFrame::allLive, false},
                 {"a base class's signal", LiveScreen::EachFrame::allLive, true}};
    for (const auto& c : cases) {
        const bool all = c.each == LiveScreen::EachFrame::allLive;
        SCOPED_TRACE(c.name);
        auto* stepping = c.stepping ? new SteppingTicker : nullptr;
        Ticker* ticker = stepping ? stepping : new Ticker;
        auto* screen = stepping ? new LiveScreen(stepping) : new LiveScreen(ticker, c.each);
        host->setContent(screen);
        host->resize(QSizeF(1280, 720));
        settle();
        const int builds = screen->buildCount();
        const int painted = screen->painted;

        ticker->value = 1;
        if (stepping)
            Q_EMIT stepping->stepped();
        else
            Q_EMIT ticker->repainted();
        EXPECT_EQ(screen->painted, painted + 1);
        EXPECT_EQ(screen->text->text(), all ? QStringLiteral("1") : QStringLiteral("0"));

        ticker->value = 2;
        Q_EMIT ticker->rebuilt();
        EXPECT_EQ(screen->buildCount(), builds);
        EXPECT_EQ(screen->painted, painted + 1);
        EXPECT_EQ(screen->text->text(), QStringLiteral("2"));

        ticker->value = 12;
        Q_EMIT ticker->rebuilt();
        EXPECT_EQ(screen->buildCount(), builds + 1);
        EXPECT_EQ(screen->text->text(), QStringLiteral("12"));

        delete ticker;
        // What the screen would renew next must not call into the controller that is gone (the
        // sanitizer reports a read of it).
        screen->renewLive();
        host->setContent(nullptr);
    }
}

// The text sizes follow each lab's numbers: in the compact layout the compact size (or the
// larger of it and the regular size) and the compact least size, else the regular size and the
// larger of the regular and the full window's least size.
TEST_F(BioLabScreenTest, TextSizesFollowTheLabsNumbersInEitherLayout)
{
    auto* ticker = new Ticker;
    struct Row {
        double width;
        double regular;
        double size;
        double least;
    };
    struct Lab {
        const char* name;
        std::function<LiveScreen*()> make;
        std::vector<Row> rows;
        const char* title;  // the default title at any width
    };
    const Lab labs[] = {
        {"one title", [&] { return new LiveScreen(ticker, LiveScreen::EachFrame::pictures); },
         {{1280, 10.5, 10.5, 10.5}, {1280, 6, 6, 7.5}, {700, 10.5, 12.5, 12.1}, {700, 14, 12.5, 12.1}},
         "Зүрх ба цусны эргэлт"},
        // A lab with a title of its own: the compact size only raises a text, and the full
        // window's least size is the lab's.
        {"own title", [&] { return new LiveScreen(ticker, {.atLeast = true, .leastRegular = 7}); },
         {{1280, 10.5, 10.5, 10.5}, {1280, 6, 6, 7}, {700, 10.5, 12.5, 12.2}, {700, 14, 14, 12.2}},
         ""},
    };
    for (const Lab& lab : labs) {
        SCOPED_TRACE(lab.name);
        LiveScreen* screen = lab.make();
        host->setContent(screen);
        for (const Row& r : lab.rows) {
            SCOPED_TRACE(r.width);
            SCOPED_TRACE(r.regular);
            host->resize(QSizeF(r.width, 480));
            settle();
            EXPECT_EQ(screen->compact(), r.width < 792);
            EXPECT_DOUBLE_EQ(screen->textSize(r.regular), r.size);
            EXPECT_DOUBLE_EQ(screen->minSize(r.regular), r.least);
        }
        EXPECT_EQ(screen->titleFor(700), QString::fromUtf8(lab.title));
    }
    host->setContent(nullptr);
    delete ticker;
}

TEST_F(BioLabScreenTest, AChangedKeyLaysOutAgainAndTheSameKeyRenewsInPlace)
{
    auto* screen = new CountScreen;
    host->setContent(screen);
    host->resize(QSizeF(1280, 720));
    settle();
    const int builds = screen->buildCount();
    BioSimFrame* first = screen->frame();

    screen->set(0);
    EXPECT_EQ(screen->buildCount(), builds);
    EXPECT_EQ(screen->refreshed, 1);
    screen->set(1);
    EXPECT_EQ(screen->buildCount(), builds + 1);
    EXPECT_EQ(screen->frame(), first);

    // A held thumb renews in place; letting go lays out once for the new key.
    screen->hold(true);
    screen->set(2);
    screen->set(3);
    EXPECT_EQ(screen->buildCount(), builds + 1);
    screen->hold(false);
    EXPECT_EQ(screen->buildCount(), builds + 2);

    // A narrower window: a new title needs a new frame, and below 792 the screen is compact.
    host->resize(QSizeF(854, 480));
    settle();
    EXPECT_NE(screen->frame(), first);
    EXPECT_FALSE(screen->compact());
    host->resize(QSizeF(700, 480));
    settle();
    EXPECT_TRUE(screen->compact());
}

// A control dragged inside the screen holds its layout with no hold of the screen's own: while
// the drag moves the key the screen renews in place and the dragged control stays under the
// pointer; the release lays the screen out once, after the event that ends the drag. The key
// moves only during the drag (nothing changes after it), as a timeline dragged to a new era does.
TEST_F(BioLabScreenTest, ADraggedControlHoldsTheLayoutUntilItsRelease)
{
    auto* screen = new DragScreen;
    host->setContent(screen);
    host->resize(QSizeF(1280, 720));
    settle();
    std::function<platform::ui::SliderBase*(QGraphicsItem*)> track = [&](QGraphicsItem* item) {
        if (auto* s = qobject_cast<platform::ui::SliderBase*>(item->toGraphicsObject()))
            return s;
        for (QGraphicsItem* child : item->childItems())
            if (auto* s = track(child))
                return s;
        return static_cast<platform::ui::SliderBase*>(nullptr);
    };
    const struct {
        const char* name;
        bool slider;
        double fromX;  // share of the control's width
        double toX;
    } cases[] = {
        {"slider thumb", true, 0.02, 1.2},
        {"pan", false, 0.9, 0.1},
        {"slider thumb back", true, 0.98, 0.0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        QGraphicsObject* control = k.slider ? static_cast<QGraphicsObject*>(track(screen))
                                            : static_cast<QGraphicsObject*>(platform::ui::findByKey(&scene, QStringLiteral("test-pan"))->toGraphicsObject());
        ASSERT_NE(control, nullptr);
        QPointer<QGraphicsObject> dragged = control;
        const QRectF r = control->sceneBoundingRect();
        const QPointF from(r.left() + r.width() * k.fromX, r.center().y());
        const QPointF to(r.left() + r.width() * k.toX, r.center().y());
        const int builds = screen->buildCount();
        const int value = screen->value();

        press(from);
        moveTo(from, to, 8);
        EXPECT_NE(screen->value(), value);
        EXPECT_EQ(screen->buildCount(), builds) << "laid out under the drag";
        ASSERT_TRUE(dragged && dragged->scene()) << "the dragged control taken away";
        EXPECT_GT(screen->refreshCount(), 0);
        release(to);
        EXPECT_EQ(screen->buildCount(), builds) << "laid out under the release";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        EXPECT_EQ(screen->buildCount(), builds + 1) << "the drag's changes never laid out";
        settle();
    }
    EXPECT_EQ(screen->value(), 0);
}

TEST(BioLabScreenHelpersTest, CompactBelow792AndOnlyForAFiniteWidth)
{
    struct Row {
        double width;
        bool compact;
    };
    const Row rows[] = {{791.9, true},
                        {792, false},
                        {1280, false},
                        {std::numeric_limits<double>::infinity(), false},
                        {std::numeric_limits<double>::quiet_NaN(), false}};
    for (const Row& r : rows)
        EXPECT_EQ(bioCompactWidth(r.width), r.compact) << r.width;
    EXPECT_EQ(bioColour(0xFF2E8C8A, 0.35).alpha(), 89);
}

// A colour that carries its own alpha keeps it, scaled by the one asked for: a half-clear ink at
// 0.5 is a quarter, never the opaque half the alpha alone would give.
TEST(BioLabScreenHelpersTest, AColoursOwnAlphaIsScaledNotReplaced)
{
    struct Row {
        const char* name;
        quint32 argb;
        double alpha;
        int expected;
    };
    const Row rows[] = {{"opaque, full", 0xFF2A1F1D, 1, 255},
                        {"opaque, half", 0xFF2A1F1D, 0.5, 128},
                        {"half-clear, full", 0x802A1F1D, 1, 128},
                        {"half-clear, half", 0x802A1F1D, 0.5, 64},
                        {"clear stays clear", 0x002A1F1D, 1, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const QColor c = bioColour(r.argb, r.alpha);
        EXPECT_EQ(c.alpha(), r.expected);
        EXPECT_EQ(c.rgb() & 0xFFFFFF, r.argb & 0xFFFFFF);
    }
}

#include "bio_lab_screen_test.moc"
