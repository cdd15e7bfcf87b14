#pragma once
// What the simulator screen tests share: the text an item shows, a tap on it, a screen in a
// shown view of its own on a fake clock, opened for a lesson and run in frames, a lab's
// controller on a fake clock, and a painter's kept parts set against the picture drawn in full.
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/time/fake_time.h"
#include "platform/ui/engine.h"
#include "platform/ui/paint/painter_view.h"
#include "support/test_env.h"
#include "support/ui/image_difference.h"
#include "support/ui/text_layout.h"

#include "zirvel_source_dir.h"
#include <QBackingStore>
#include <QCoreApplication>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <boost/json/parse.hpp>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace zirvel {

// The first fitted or readable text at or under `item` (a pill's label, a card's line), whole;
// empty without one.
inline QString firstTextIn(const QGraphicsItem* item)
{
    if (!item)
        return {};
    if (auto* t = dynamic_cast<const FitText*>(item))
        return t->text();
    if (auto* t = dynamic_cast<const SimFullText*>(item))
        return t->fullText();
    for (const QGraphicsItem* child : item->childItems())
        if (QString found = firstTextIn(child); !found.isEmpty())
            return found;
    return {};
}

// The first kit icon at or under `item` (a button's picture before its label); none without one.
inline std::optional<KitIcon> firstIconIn(const QGraphicsItem* item)
{
    if (!item)
        return std::nullopt;
    if (auto* icon = dynamic_cast<const KitIconView*>(item))
        return icon->icon();
    for (const QGraphicsItem* child : item->childItems())
        if (std::optional<KitIcon> found = firstIconIn(child))
            return found;
    return std::nullopt;
}

// Every fitted or readable text at or under `item` that is not empty, in the order its parts were
// added (a table row's cells from the left).
inline void appendTextsIn(const QGraphicsItem* item, QStringList& out)
{
    if (!item)
        return;
    if (auto* t = dynamic_cast<const FitText*>(item)) {
        if (!t->text().isEmpty())
            out << t->text();
        return;
    }
    if (auto* t = dynamic_cast<const SimFullText*>(item)) {
        if (!t->fullText().isEmpty())
            out << t->fullText();
        return;
    }
    for (const QGraphicsItem* child : item->childItems())
        appendTextsIn(child, out);
}

// A click at the centre of `item` as `view` shows it, and the events it sends handled. A widget's
// centre is that of its box, not of what it paints around it (a card's shadow and snow cap).
inline void clickCentre(QGraphicsView& view, const QGraphicsItem* item)
{
    const auto* widget = item->isWidget() ? static_cast<const QGraphicsWidget*>(item) : nullptr;
    const QPointF centre = widget ? widget->rect().center() : item->boundingRect().center();
    const QPoint at = view.mapFromScene(item->mapToScene(centre));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

// The catalogue record a screen opened with its record is given: only its id, kind and accent.
inline Simulator simTestRecord(const QString& id, const QString& kind, const QString& accentHex)
{
    Simulator record;
    record.id = id;
    record.kind = kind;
    record.accentHex = accentHex;
    return record;
}

// Every visible fitted text of the screen that is cut (ends in an ellipsis) or lies outside it.
inline QStringList simTextFaults(const QGraphicsWidget* screen)
{
    QStringList out;
    const QRectF box = screen->sceneBoundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
    for (QGraphicsItem* item : screen->scene()->items()) {
        auto* text = dynamic_cast<FitText*>(item);
        if (!text || !text->isVisible() || text->shownText().isEmpty() || text->size().isEmpty())
            continue;
        const QString name = text->objectName().isEmpty() ? text->shownText() : text->objectName();
        if (text->paragraphExceeded())
            out << QStringLiteral("cut: ") + name;
        if (!box.contains(text->sceneBoundingRect()))
            out << QStringLiteral("outside: ") + name;
    }
    return out;
}

// The records of one kind in a pack's catalogue file (under assets/data), read as the catalogue
// reads them.
inline std::vector<Simulator> shippedSimulatorsIn(const char* file, const QString& pack, const char* kind)
{
    QFile in(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/") + QLatin1String(file));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file;
    const QByteArray bytes = in.readAll();
    const boost::json::value list =
        boost::json::parse(boost::json::string_view(bytes.constData(), size_t(bytes.size())));
    std::vector<Simulator> out;
    for (const boost::json::value& row : list.as_array()) {
        Simulator sim = Simulator::fromJson(row.as_object(), pack);
        if (sim.kind == QLatin1String(kind))
            out.push_back(std::move(sim));
    }
    return out;
}

// The records of one kind in the biology pack's catalogue.
inline std::vector<Simulator> shippedBioSimulators(const char* kind)
{
    return shippedSimulatorsIn("bio/simulators.json", QStringLiteral("bio"), kind);
}

// The largest difference of a colour channel between two images (with
// test_support::Alpha::compared, of alpha too).
using test_support::largestDifference;

// A screen in a shown view of its size.
struct SimScreenHost {
    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();
    QGraphicsScene scene;
    QGraphicsView view{&scene};

    // The scene keeps no item index, as the app's does: with Qt's default index a frame that
    // replaces its whole layout (a new title) leaves a deleted button in the index, and the next
    // paint after the deletion reads it.
    SimScreenHost() { scene.setItemIndexMethod(QGraphicsScene::NoIndex); }

    // Shows `screen` (the scene takes it) at `size`.
    template <class W>
    W* show(W* screen, QSizeF size)
    {
        scene.addItem(screen);
        resize(screen, size);
        view.setFrameShape(QFrame::NoFrame);
        view.show();
        QCoreApplication::processEvents();
        return screen;
    }
    void resize(QGraphicsWidget* screen, QSizeF size)
    {
        screen->resize(size);
        scene.setSceneRect(QRectF(QPointF(0, 0), size));
        view.resize(size.toSize());
    }
    // Shows the scene `factor` times larger in a window of `window` pixels, as the app's zoom
    // does: `screen` takes the window's size in scene units.
    void zoom(QGraphicsWidget* screen, QSize window, double factor)
    {
        const QSizeF size = QSizeF(window) / factor;
        screen->resize(size);
        scene.setSceneRect(QRectF(QPointF(0, 0), size));
        view.setTransform(QTransform::fromScale(factor, factor));
        view.resize(window);
        QCoreApplication::processEvents();
    }
    // Frames of 10 ms, as a display gives them.
    void run(int ms)
    {
        for (int t = 0; t < ms; t += 10)
            time.advanceMs(10);
    }
    template <class T = QGraphicsWidget>
    T* find(const QString& name) const
    {
        for (QGraphicsItem* item : scene.items())
            if (auto* w = dynamic_cast<T*>(item); w && w->objectName() == name && w->isVisible())
                return w;
        return nullptr;
    }
    bool shown(const QString& name) const { return find(name) != nullptr; }
    // Presses on the item keyed `from`, moves in steps to the centre of the item keyed `to` and
    // releases there.
    void drag(const QString& from, const QString& to)
    {
        QCoreApplication::processEvents();
        auto* a = find<QGraphicsWidget>(from);
        auto* b = find<QGraphicsWidget>(to);
        ASSERT_TRUE(a) << from.toStdString();
        ASSERT_TRUE(b) << to.toStdString();
        const QPoint p = view.mapFromScene(a->mapToScene(a->boundingRect().center()));
        const QPoint q = view.mapFromScene(b->mapToScene(b->boundingRect().center()));
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, p);
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(view.viewport(), p + (q - p) * i / 8);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, q);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    void tap(const QString& key)
    {
        QCoreApplication::processEvents();
        auto* area = find<QGraphicsWidget>(key);
        ASSERT_TRUE(area) << key.toStdString();
        clickCentre(view, area);
    }
    // The window's pixels as the frames so far left them (a frame repaints only what changed).
    QImage windowPixels()
    {
        QCoreApplication::processEvents();
        QBackingStore* store = view.backingStore();
        QPaintDevice* device = store ? store->paintDevice() : nullptr;
        if (!device || device->devType() != QInternal::Image)
            return {};
        return static_cast<QImage*>(device)->copy();
    }
    // How far, in colour levels, the window the frames left is from the window painted anew.
    int levelsFromRepaint()
    {
        const QImage left = windowPixels();
        if (left.isNull())
            return 256;
        view.viewport()->repaint();
        return largestDifference(left, windowPixels());
    }
    static int largestDifference(const QImage& a, const QImage& b) { return test_support::largestDifference(a, b); }
    // The part of the window (in its pixels) that the paints `step` led to covered.
    QRegion repaintedBy(const std::function<void()>& step)
    {
        QCoreApplication::processEvents();
        struct Watch : QObject {
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint)
                    painted += static_cast<QPaintEvent*>(event)->region();
                return false;
            }
            QRegion painted;
        } watch;
        view.viewport()->installEventFilter(&watch);
        step();
        QCoreApplication::processEvents();
        view.viewport()->removeEventFilter(&watch);
        return watch.painted;
    }
    // Where `item` shows in the window, in its pixels, `margin` pixels wider each way.
    QRect windowRectOf(const QGraphicsItem* item, int margin = 0) const
    {
        const QRect r = view.mapFromScene(item->sceneBoundingRect()).boundingRect();
        return r.adjusted(-margin, -margin, margin, margin);
    }
};

// A painter's picture on white, 2 px larger than `size` each way, drawn moved by `offset` (off
// whole pixels, as a view places it) with the app's view hints (antialiased, smooth images: a
// painter that keeps its parts only where the window is antialiased is tested on that path) and
// the painter's keeping switch `keep` set to `kept` and turned back on afterwards.
inline QImage paintedWithKeeping(const platform::ui::Painter& painter, QSizeF size, QPointF offset,
                                 void (*keep)(bool), bool kept)
{
    keep(kept);
    QImage image((size + QSizeF(2, 2)).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHints(platform::ui::kViewRenderHints);
    p.translate(offset);
    painter.paint(p, size);
    p.end();
    keep(true);
    return image;
}

// How far a painter's picture with its parts kept as images is from the picture drawn in full:
// the largest difference in levels over `keptFrames` pictures in a row with keeping on (the first
// makes the kept images, the next show them again).
inline int keptPartsDifference(const platform::ui::Painter& painter, QSizeF size, QPointF offset,
                               void (*keep)(bool), int keptFrames = 1)
{
    const QImage drawn = paintedWithKeeping(painter, size, offset, keep, false);
    int most = 0;
    for (int i = 0; i < keptFrames; ++i)
        most = std::max(
            most, largestDifference(paintedWithKeeping(painter, size, offset, keep, true), drawn));
    return most;
}

// A host that makes its one screen (a default-built `Screen`, or what `make` returns) and keeps it.
template <class Screen>
struct SimScreenOf : SimScreenHost {
    Screen* screen = nullptr;

    void open(QSizeF size, const std::function<Screen*()>& make = [] { return new Screen; })
    {
        screen = make();
        show(screen, size);
    }
    // Builds the screen from a catalogue record through the dispatcher, as the list's card does.
    void openRecord(const Simulator& record, QSizeF size = {1280, 720})
    {
        open(size, [&] {
            auto* view = dynamic_cast<Screen*>(simulatorWidgetFor(record));
            EXPECT_TRUE(view) << record.id.toStdString();
            return view;
        });
    }
    QString textOf(const QString& name) const { return firstTextIn(find(name)); }
    QStringList textsIn(const QString& name) const
    {
        QStringList out;
        appendTextsIn(find(name), out);
        return out;
    }
    // The layout check's faults of what the window shows now (texts cut, lines a box hides,
    // overlapping, outside the window or too small; with `scroll`, also every scroll area moved to its end, run in
    // frames, and whether it reaches its last child).
    // With `wordsCut`, also the texts that show only their first words (see LayoutView).
    QStringList layoutFaults(bool scroll = true, bool wordsCut = false)
    {
        return faultsUnder({.scroll = scroll, .wordsCut = wordsCut});
    }
    // The same under every rule the entry sweep holds each entry to: texts of 9 px and more,
    // no word broken where it has no place to break, none partly covered, every scroll area
    // showing that it scrolls. Open a screen at 854×480 and zoom() it to 1334×750 ×2 to see what
    // the sweep sees.
    QStringList entryFaults(bool scroll = true)
    {
        return faultsUnder({.scroll = scroll, .strict = true});
    }
    struct FaultRules {
        bool scroll = true;
        bool wordsCut = false;
        bool strict = false;
    };
    QStringList faultsUnder(FaultRules rules)
    {
        const bool wordsCut = rules.wordsCut;
        const QSize window = view.viewport()->size();
        const double factor = view.transform().m22();
        ::test_support::LayoutView host{
            &view,
            [window, factor] {
                return QStringLiteral("%1 · %2×%3 ×%4")
                    .arg(L10n::current().languageCode())
                    .arg(window.width())
                    .arg(window.height())
                    .arg(factor, 0, 'f', 2);
            },
            [this](int ms) { frames(ms); },
            true,
            wordsCut || qEnvironmentVariableIsSet("ZIRVEL_LAYOUT_WORDS_CUT")};
        // Texts of 8 to 9 px, words broken across lines and texts partly covered are still open
        // in many screens' own tests; the entry sweep holds every simulator to those rules and
        // lists what is open.
        host.minTextPx = rules.strict ? 9.0 : 8.0;
        host.brokenWords = rules.strict;
        host.partlyCovered = rules.strict;
        host.scrollCue = rules.strict;
        QStringList faults = ::test_support::textLayoutFaults(host);
        if (rules.scroll)
            faults << ::test_support::scrollLayoutFaults(host);
        faults.removeDuplicates();
        return faults;
    }
    // The sounds a screen opened by openSlug played, in order.
    std::vector<LabSound> sounds;
    // The length of one of frames()' frames.
    int frameMs = 50;

    // Opens the screen for a lesson's slug, as a record with that slug alone, at `size`: a lab
    // that plays sounds plays them into `sounds`.
    void openSlug(const char* slug, QSizeF size = {1280, 720})
    {
        open(size, [this, slug] {
            Simulator record;
            record.slug = QString::fromUtf8(slug);
            const auto heard = [this](LabSound s) { sounds.push_back(s); };
            if constexpr (std::is_constructible_v<Screen, Simulator, decltype(heard)>)
                return new Screen(record, heard);
            else if constexpr (std::is_constructible_v<Screen, Simulator, std::nullptr_t, decltype(heard)>)
                return new Screen(record, nullptr, heard);
            else
                return new Screen(record);
        });
    }
    // Frames of `frameMs` with the events they post handled, for `ms` in all.
    void frames(int ms)
    {
        for (int t = 0; t < ms; t += frameMs) {
            run(frameMs);
            QCoreApplication::processEvents();
        }
    }
    // The shown items of the scene that are not part of the screen (a part let go but left in
    // the scene stands at its origin), or that stand outside the screen's box; each by its key
    // or, without one, its class.
    QStringList strayItems() const
    {
        QStringList stray;
        const QRectF box = screen->sceneBoundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
        for (QGraphicsItem* item : scene.items()) {
            if (!item->isVisible() || item->boundingRect().isEmpty())
                continue;
            const bool ours = item->topLevelItem() == screen;
            if (ours && box.contains(item->sceneBoundingRect()))
                continue;
            // What a scroll area (or another clip) inside the screen holds out of view is kept
            // there by design.
            bool clipped = false;
            for (const QGraphicsItem* up = item->parentItem(); ours && up && !clipped; up = up->parentItem())
                clipped = (up->flags() & QGraphicsItem::ItemClipsChildrenToShape)
                          && box.contains(up->sceneBoundingRect());
            if (clipped)
                continue;
            const QGraphicsObject* object = item->toGraphicsObject();
            const QString name = object && !object->objectName().isEmpty() ? object->objectName()
                                 : object ? QString::fromLatin1(object->metaObject()->className())
                                          : QStringLiteral("item");
            stray << (ours ? QStringLiteral("outside: ") : QStringLiteral("loose: ")) + name;
        }
        return stray;
    }
    // The texts shown shrunk past their least size or cut to fewer lines than they need, each
    // with its key; with `brokenWords`, also those asked to keep their words whole that break one.
    QStringList cutTexts(bool brokenWords = false) const
    {
        QStringList cut;
        for (QGraphicsItem* item : scene.items())
            if (auto* text = dynamic_cast<FitText*>(item); text && text->isVisible()) {
                if (text->paragraphExceeded())
                    cut << text->objectName() + QStringLiteral(": ") + text->text();
                else if (brokenWords && text->wordBroken())
                    cut << text->objectName() + QStringLiteral(" (a word broken): ") + text->text();
            }
        return cut;
    }
    // The visible texts drawn smaller than `least` scene units, each with its key and size. The
    // smallest window shows a scene unit as 480/450 device pixels, so 7.5 units is the 8 px a
    // learner reads without a squint there.
    QStringList smallTexts(double least = 7.5) const
    {
        QStringList small;
        for (QGraphicsItem* item : scene.items())
            if (auto* text = dynamic_cast<FitText*>(item); text && text->isVisible() && !text->text().trimmed().isEmpty()
                                                          && !text->size().isEmpty()) {
                const double size = text->paragraphFontPx() * std::hypot(text->sceneTransform().m21(),
                                                                         text->sceneTransform().m22());
                if (size + 0.01 < least)
                    small << QStringLiteral("%1 (%2): %3").arg(text->objectName()).arg(size, 0, 'f', 1).arg(text->text());
            }
        return small;
    }
    // The visible texts that keep their words whole but had to break one across their lines,
    // each with its key.
    QStringList brokenWords() const
    {
        QStringList broken;
        for (QGraphicsItem* item : scene.items())
            if (auto* text = dynamic_cast<FitText*>(item); text && text->isVisible() && text->maxLines() > 1
                                                          && !text->size().isEmpty() && text->wordBroken())
                broken << text->objectName() + QStringLiteral(": ") + text->text();
        return broken;
    }
};

// A lab's controller as its screen holds it, on a fake clock with frames at `hz` and the source
// language: built for a lesson's slug, with the sounds it played and the layouts it asked for
// (its `rebuilt` signal or its `onRebuild` hook) counted.
template <class Controller> struct SimControllerOf {
    platform::time::FakeTime time;
    std::vector<LabSound> sounds;
    int rebuilds = 0;
    std::unique_ptr<Controller> c;

    // `ticking` false: a controller that takes it does not start its own frame loop.
    explicit SimControllerOf(const char* slug = "", int hz = 60, bool ticking = true)
    {
        L10n::current().setTable(QStringLiteral("mn"), {});
        time->setFrameRate(hz);
        auto sink = [this](LabSound s) { sounds.push_back(s); };
        if constexpr (std::is_constructible_v<Controller, QString, decltype(sink), bool>)
            c = std::make_unique<Controller>(QString::fromLatin1(slug), sink, ticking);
        else
            c = std::make_unique<Controller>(QString::fromLatin1(slug), sink);
        if constexpr (requires { &Controller::rebuilt; })
            QObject::connect(c.get(), &Controller::rebuilt, [this] { ++rebuilds; });
        else if constexpr (requires(Controller & k) { k.onRebuild = [] {}; })
            c->onRebuild = [this] { ++rebuilds; };
    }
    int count(LabSound s) const { return int(std::count(sounds.begin(), sounds.end(), s)); }
    // Real time on the frame pulse.
    void run(qint64 ms) { time.advanceMs(ms); }
    // One frame at the clock's rate: time moves to the next frame boundary, so `hz` frames
    // make exactly one second.
    void frame()
    {
        const std::int64_t hz = time->frameRate();
        const std::int64_t now = time->monotonicUs();
        std::int64_t k = now * hz / 1000000;
        while (k * 1000000 / hz <= now)
            ++k;
        time->advance(std::chrono::microseconds(k * 1000000 / hz - now));
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            frame();
    }
    // Frames until `done` holds (at most a minute at 144 Hz); how many it took.
    template <class F> int until(F done)
    {
        int frames = 0;
        for (; frames < 60 * 144 && !done(); ++frames)
            frame();
        return frames;
    }
    // For a lab on the task cycle: opens the tasks and steps (next, or restart after the last)
    // until `task` is the open one.
    template <class Task> void toTask(Task task)
    {
        if (!c->tasks().tasksOn())
            c->tasks().toggleTasks();
        for (int i = 0; i < 12 && c->tasks().current() != int(task); ++i) {
            if (c->tasks().current())
                c->tasks().nextTask();
            else
                c->tasks().restartTasks();
        }
        ASSERT_EQ(c->tasks().current(), int(task));
    }
};

}  // namespace zirvel
