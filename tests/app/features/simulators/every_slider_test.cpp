// Every slider of every built simulator, dragged by the pointer from its thumb past each end of
// its track as a learner would: the value that is left is the end's. A screen that rebuilds its
// panel on every report must not take the slider from under the pointer.
#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "platform/ui/input/slider.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

using namespace zirvel;
namespace ui = platform::ui;

namespace {

constexpr QSize kWindow(1280, 720);

Simulator record(const QString& kind)
{
    Simulator s;
    s.id = QStringLiteral("sim-") + kind;
    s.slug = kind;
    s.title = QStringLiteral("Сим");
    s.kind = kind;
    s.emoji = QString::fromUtf8("🧪");
    s.accentHex = QStringLiteral("#3D84C6");
    s.subjectId = QStringLiteral("chem");
    return s;
}

// Lets posted layouts and deferred deletions run until nothing more is queued.
void settle()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// A slider the model may refuse (a joint without that move) springs back to what the model
// allows: it has no end to reach. The slider or the control holding it says so.
bool refusable(QGraphicsItem* item)
{
    for (; item; item = item->parentItem())
        if (QGraphicsObject* object = item->toGraphicsObject(); object && object->property("refusable").toBool())
            return true;
    return false;
}

void collectSliders(QGraphicsItem* item, QStringList& keys)
{
    if (!item->isVisible())
        return;
    if (auto* slider = dynamic_cast<ui::Slider*>(item); slider && slider->isEnabled()
        && !slider->objectName().isEmpty() && !refusable(slider))
        keys << slider->objectName();
    for (QGraphicsItem* child : item->childItems())
        collectSliders(child, keys);
}

ui::Slider* findSlider(QGraphicsItem* item, const QString& key)
{
    if (!item->isVisible())
        return nullptr;
    if (auto* slider = dynamic_cast<ui::Slider*>(item); slider && slider->objectName() == key)
        return slider;
    for (QGraphicsItem* child : item->childItems())
        if (auto* found = findSlider(child, key))
            return found;
    return nullptr;
}

class EverySliderTest : public ::testing::Test {
protected:
    EverySliderTest()
    {
        registerSimulatorKits();
        scene.setSceneRect(QRectF(QPointF(0, 0), QSizeF(kWindow)));
        view.setScene(&scene);
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.resize(kWindow);
        view.show();
    }

    QPoint at(QPointF scenePos) const { return view.mapFromScene(scenePos); }

    // Presses the thumb, moves past one end of the track in steps and lets go there. An empty
    // text when the drag went through; otherwise what stood in its way.
    QString dragToEnd(QGraphicsItem* root, const QString& key, bool toMax)
    {
        ui::Slider* slider = findSlider(root, key);
        if (!slider || !slider->isEnabled())
            return {};  // an earlier drag put it away
        const QPointF thumb = slider->thumbCentre(0);
        if (!scene.sceneRect().contains(thumb))
            return {};  // scrolled out of the window: no pointer reaches it there
        // Along the track as the slider lies, so an upright one is dragged up and down.
        const QRectF track = slider->trackRect();
        const QPointF end = slider->mapToScene(
            QPointF(toMax ? track.right() + 40 : track.left() - 40, slider->mapFromScene(thumb).y()));
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at(thumb));
        // The press may already rebuild the panel: the slider in its place holds the pointer then.
        auto* grabber = dynamic_cast<ui::Slider*>(scene.mouseGrabberItem());
        if (!grabber || grabber->objectName() != key) {
            QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at(thumb));
            return QStringLiteral("the thumb does not take the press");
        }
        constexpr int kSteps = 24;
        for (int i = 1; i <= kSteps; ++i)
            QTest::mouseMove(view.viewport(), at(thumb + (end - thumb) * (double(i) / kSteps)));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at(end));
        settle();
        if (scene.mouseGrabberItem())
            return QStringLiteral("the pointer is still grabbed after the release");
        ui::Slider* after = findSlider(root, key);
        if (!after)
            return QStringLiteral("gone after the drag");
        const double want = toMax ? after->maximum() : after->minimum();
        if (std::abs(after->value() - want) > 1e-9 * std::max(1.0, std::abs(want)))
            return QStringLiteral("ends at %1 instead of %2").arg(after->value()).arg(want);
        return {};
    }

    test_support::TestEnv env;
    QGraphicsScene scene;
    QGraphicsView view;
};

}  // namespace

TEST_F(EverySliderTest, EverySliderFollowsTheDragToBothEnds)
{
    QStringList faults;
    int sliders = 0, screens = 0;
    for (const SimKindRow& row : kSimKindRows) {
        const QString kind = QString::fromLatin1(row.kind);
        if (!hasSimulatorView(QString::fromLatin1(row.view)))
            continue;
        QPointer<QGraphicsWidget> screen = simulatorWidgetFor(record(kind));
        scene.addItem(screen);
        screen->setGeometry(QRectF(QPointF(0, 0), QSizeF(kWindow)));
        settle();
        QStringList keys;
        collectSliders(screen, keys);
        keys.removeDuplicates();
        screens += !keys.isEmpty();
        for (const QString& key : keys) {
            ++sliders;
            for (const bool toMax : {true, false})
                if (const QString fault = dragToEnd(screen, key, toMax); !fault.isEmpty())
                    faults << kind + QLatin1Char('/') + key + (toMax ? " → max: " : " → min: ")
                                  + fault;
        }
        scene.removeItem(screen);
        delete screen.data();
        settle();
    }
    std::cout << "dragged " << sliders << " sliders on " << screens << " simulators\n";
    EXPECT_GE(sliders, 18);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
