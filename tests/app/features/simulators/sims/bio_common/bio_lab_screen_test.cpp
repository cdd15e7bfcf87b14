#include "../common/reading_fixture.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <limits>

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

class BioLabScreenTest : public ReadingScene {};

}  // namespace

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
