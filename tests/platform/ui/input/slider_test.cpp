#include "platform/ui/input/slider.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "scene_fixture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

using namespace platform::ui;
using input_test::SceneTest;

namespace {

// Sliders 224 wide at (20, 50): with the 12 halo radius the track runs from x = 32 to 232, so
// every 2 px of travel is 1 % of it.
class SliderTest : public SceneTest {
protected:
    template <typename S> S* place(S* slider, double y = 50)
    {
        scene.addItem(slider);
        slider->setGeometry(20, y, 224, 24);
        view.setFocus();
        QApplication::setActiveWindow(&view);
        return slider;
    }
    // Values to a millionth: track fractions are binary fractions of pixels.
    static double tidy(double v) { return std::round(v * 1e6) / 1e6; }
    static QPointF onTrack(double fraction, double y = 62) { return {32 + 200 * fraction, y}; }

    QImage render(QGraphicsWidget* item)
    {
        QImage image(item->size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        item->paint(&painter, &option, nullptr);
        return image;
    }
};

} // namespace

TEST_F(SliderTest, DragReportsRawValuesAndKeepsTheThumbWhereItWent)
{
    auto* slider = place(new Slider);
    slider->setRange(2, 4);
    std::vector<double> seen;
    QStringList phases;
    slider->setOnChangeStart([&](double v) { phases << QString("start %1").arg(v); });
    slider->setOnChanged([&](double v) { seen.push_back(v); });
    slider->setOnChangeEnd([&](double v) { phases << QString("end %1").arg(v); });

    press(onTrack(0.25)); // a press on the track jumps the thumb there
    EXPECT_TRUE(slider->isDragging());
    move(onTrack(0.33));
    move(onTrack(2.0)); // past the end: held at the maximum
    release(onTrack(2.0));
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_DOUBLE_EQ(seen[0], 2.5);
    EXPECT_DOUBLE_EQ(seen[1], 2.66); // unsnapped: callers snap
    EXPECT_DOUBLE_EQ(seen[2], 4);
    EXPECT_EQ(phases, (QStringList{"start 2", "end 4"}));
    EXPECT_DOUBLE_EQ(slider->value(), 4);

    // The owner may put the thumb elsewhere; values outside the range show at the nearer end.
    slider->setValue(9);
    EXPECT_DOUBLE_EQ(slider->value(), 4);
    EXPECT_NEAR(slider->thumbCentre(0).x(), 232, 1e-9);
    slider->setValue(-1);
    EXPECT_DOUBLE_EQ(slider->value(), 2);
}

TEST_F(SliderTest, DividedAndListedValues)
{
    struct Case {
        const char* name;
        std::function<void(Slider*)> setUp;
        double fraction;
        double expected;
    };
    const std::vector<double> distances{10, 20, 50, 100, 200};
    const Case cases[] = {
        {"4 divisions of 0..100", [](Slider* s) { s->setRange(0, 100), s->setDivisions(4); }, 0.4,
         50},
        {"4 divisions, near the first step",
         [](Slider* s) { s->setRange(0, 100), s->setDivisions(4); }, 0.14, 25},
        {"uneven list, middle", [&](Slider* s) { s->setValueList(distances); }, 0.55, 50},
        {"uneven list, next entry", [&](Slider* s) { s->setValueList(distances); }, 0.7, 100},
        {"uneven list, end", [&](Slider* s) { s->setValueList(distances); }, 0.95, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* slider = place(new Slider);
        c.setUp(slider);
        std::optional<double> got;
        slider->setOnChanged([&](double v) { got = v; });
        click(onTrack(c.fraction));
        ASSERT_TRUE(got.has_value());
        EXPECT_DOUBLE_EQ(*got, c.expected);
        delete slider;
    }

    // A value set from outside lands on the nearest entry.
    auto* listed = place(new Slider);
    listed->setValueList(distances);
    listed->setValue(70);
    EXPECT_EQ(listed->value(), 50);
}

TEST_F(SliderTest, ArrowKeysStepTheFocusedSlider)
{
    auto* slider = place(new Slider);
    slider->setRange(0, 10);
    slider->setValue(5);
    std::vector<double> seen;
    slider->setOnChanged([&](double v) { seen.push_back(tidy(v)); });
    slider->setFocus();
    key(Qt::Key_Right);
    key(Qt::Key_Up);
    key(Qt::Key_Left);
    key(Qt::Key_End);
    key(Qt::Key_End); // already there: nothing reported
    EXPECT_EQ(seen, (std::vector<double>{5.5, 6, 5.5, 10}));

    slider->setValueList({1, 2, 5, 10, 20});
    slider->setValue(5);
    seen.clear();
    key(Qt::Key_Right);
    key(Qt::Key_Home);
    key(Qt::Key_Left);
    EXPECT_EQ(seen, (std::vector<double>{10, 1}));
}

TEST_F(SliderTest, RangeSliderByDragAndByKeyboard)
{
    auto* range = place(new RangeSlider);
    range->setRange(0, 100);
    range->setValues(20, 60);
    std::vector<RangeSlider::Values> seen;
    range->setOnChanged([&](RangeSlider::Values v) {
        seen.push_back({tidy(v.first), tidy(v.second)});
    });

    // The nearer thumb follows the drag and stops at the other one.
    press(onTrack(0.58));
    move(onTrack(0.7));
    move(onTrack(0.1));
    release(onTrack(0.1));
    EXPECT_EQ(seen.front(), (RangeSlider::Values{20, 58}));
    EXPECT_EQ(seen.back(), (RangeSlider::Values{20, 20}));
    EXPECT_EQ(range->activeThumb(), 1);
    // Two thumbs on one spot: the side of the press picks the one that can move there.
    click(onTrack(0.05));
    EXPECT_EQ(seen.back(), (RangeSlider::Values{5, 20}));
    click(onTrack(0.9));
    EXPECT_EQ(seen.back(), (RangeSlider::Values{5, 90}));

    // Keys move the active thumb; Tab goes from the start thumb to the end one.
    range->setValues(30, 40);
    range->setFocus();
    range->setKeyStep(0.1);
    seen.clear();
    key(Qt::Key_Backtab);
    EXPECT_EQ(range->activeThumb(), 0);
    key(Qt::Key_Left);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_Tab);
    EXPECT_EQ(range->activeThumb(), 1);
    key(Qt::Key_Left); // blocked by the start thumb at 40
    key(Qt::Key_End);
    EXPECT_EQ(seen, (std::vector<RangeSlider::Values>{{20, 40}, {30, 40}, {40, 40}, {40, 100}}));
}

TEST_F(SliderTest, DisabledSliderIgnoresInputAndLooksGrey)
{
    auto* slider = place(new Slider);
    slider->setValue(0.5);
    int changes = 0;
    slider->setOnChanged([&](double) { ++changes; });
    const QColor thumb = render(slider).pixelColor(112, 12);
    EXPECT_EQ(thumb, slider->theme().thumb);
    slider->setEnabled(false);
    click(onTrack(0.9));
    slider->setFocus();
    key(Qt::Key_Right);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(render(slider).pixelColor(112, 12), slider->theme().disabledThumb);
}

TEST_F(SliderTest, ThemedAndGradientTracks)
{
    auto* slider = place(new Slider);
    SliderTheme theme;
    theme.thumbRadius = 4;
    theme.haloRadius = 12;
    theme.paintTrack = SliderTheme::gradientTrack(
        {{0, QColor::fromRgba(0xFF0000FF)}, {1, QColor::fromRgba(0xFFFF0000)}});
    slider->setTheme(theme);
    slider->setValue(0.5);
    const QImage image = render(slider);
    const QColor left = image.pixelColor(14, 12);
    const QColor right = image.pixelColor(210, 12);
    EXPECT_GT(left.blue(), 200);
    EXPECT_LT(left.red(), 40);
    EXPECT_GT(right.red(), 200);
    EXPECT_LT(right.blue(), 40);

    // The halo shows round a pressed thumb.
    theme.paintTrack = {};
    slider->setTheme(theme);
    EXPECT_EQ(render(slider).pixelColor(112, 2).alpha(), 0);
    press(onTrack(0.5));
    EXPECT_GT(render(slider).pixelColor(112, 2).alpha(), 0);
    release(onTrack(0.5));
}

TEST_F(SliderTest, DraggingASliderInsideAListDoesNotScrollIt)
{
    auto* scroll = new ScrollView;
    auto* content = new SizedBox({400, 1000});
    scroll->setContent(content);
    auto* slider = new Slider(content);
    slider->setGeometry(20, 50, 224, 24);
    scene.addItem(scroll);
    scroll->setGeometry(0, 0, 400, 300);
    std::optional<double> last;
    slider->setOnChanged([&](double v) { last = v; });
    press(onTrack(0.2));
    moveTo(onTrack(0.2), onTrack(0.6, 150));
    release(onTrack(0.6, 150));
    EXPECT_EQ(scroll->offset(), 0);
    ASSERT_TRUE(last.has_value());
    EXPECT_NEAR(*last, 0.6, 1e-9);
}
