#include "../common/reading_fixture.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"

#include <QPointer>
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
    using BioLabScreen::heldWhileDragged;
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

// A slider given heldWhileDragged holds the screen from the press: a drag that moves the key
// renews in place, and the release lays out once only after the event that ends the drag, when
// the slider is no longer under it. The slider's own start and end calls still run.
TEST_F(BioLabScreenTest, AHeldSliderLaysOutOnceAfterItsRelease)
{
    auto* screen = new CountScreen;
    host->setContent(screen);
    host->resize(QSizeF(1280, 720));
    settle();
    const int builds = screen->buildCount();

    std::vector<double> calls;
    const BioSlider::Params params = screen->heldWhileDragged(
        {.onChangeStart = [&](double v) { calls.push_back(v); },
         .onChangeEnd = [&](double v) { calls.push_back(-v); }});
    params.onChangeStart(1);
    EXPECT_TRUE(screen->holding());
    screen->set(5);
    screen->set(9);
    params.onChangeEnd(9);
    EXPECT_EQ(screen->buildCount(), builds) << "laid out under the release";
    EXPECT_TRUE(screen->holding());
    QCoreApplication::sendPostedEvents(screen, QEvent::MetaCall);
    EXPECT_FALSE(screen->holding());
    EXPECT_EQ(screen->buildCount(), builds + 1);
    EXPECT_EQ(calls, (std::vector<double>{1, -9}));

    // Without calls of its own the slider holds the screen all the same.
    const BioSlider::Params bare = screen->heldWhileDragged({});
    bare.onChangeStart(0);
    screen->set(2);
    bare.onChangeEnd(0);
    QCoreApplication::sendPostedEvents(screen, QEvent::MetaCall);
    EXPECT_EQ(screen->buildCount(), builds + 2);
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
