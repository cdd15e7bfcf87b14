#pragma once
// Plays an explainer untouched on fake time at a chosen frame rate and keeps what its stage shows
// half way into every step's entrance and in the middle of its wait: the step, the loop and entrance values, and where each
// drawn shape (or each item of a picture that is an item) lies. Two runs at different rates are
// then held to each other: the same steps, controller values within one 1/30 s frame per run started
// (each step's wait starts on a pulse, so step k may be k frames late), and every shape within
// the distance it moves in that time. Any kind built on the explainer frame gets
// this by adding one row to the table of `explainer_frame_rate_test.cpp`.
#include "app/features/activities/content/explainer/explainer_frame.h"
#include "platform/ui/paint/recording_device.h"

#include "support/test_env.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainter>
#include <boost/json/parse.hpp>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zirvel::explainer_test {

struct ExplainerCase {
    const char* name;  // a test name part
    const char* kind;
    const char* content = "{}";
    // How far an item picture's parts may lie apart between rates (a painter's shapes are held
    // to what they move in a frame instead): a scene picture grows in by 8 % over 420 ms, about
    // 3 px in a slow frame.
    double itemSlack = 3.0;
};

struct StageMark {
    int kind = 0;  // the record's kind; -1 for an item
    QPointF centre;
    double slack = 0;  // how far it moves in one 1/30 s frame of either controller
};

struct StageMoment {
    qint64 ms = 0;
    bool entering = false;  // half way into the entrance, else settled
    int step = 0;
    double motion = 0;
    double entrance = 0;
    double progress = 0;  // the bar
    std::vector<StageMark> marks;
};

struct ExplainerRun {
    std::vector<StageMoment> moments;
    std::chrono::milliseconds loopPeriod{0};
    std::chrono::milliseconds stepDuration{0};
    std::chrono::milliseconds autoDuration{0};
    int steps = 0;
};

// A frame at 30 Hz, and the microsecond the fake clock rounds its pulses to.
inline constexpr double kSlowFrameMs = 1000.0 / 30 + 0.001;

// What a painter draws at (t, e, step) in a box of `size`, as the centres of its shapes.
inline std::vector<std::pair<int, QPointF>> recordedCentres(const platform::ui::PainterPtr& painter,
                                                           QSizeF size)
{
    std::vector<std::pair<int, QPointF>> out;
    if (!painter)
        return out;
    platform::ui::RecordingDevice device(size.toSize().expandedTo(QSize(1, 1)));
    {
        QPainter p(&device);
        painter->paint(p, size);
    }
    for (const auto& r : device.records())
        out.emplace_back(int(r.kind), r.deviceBounds().center());
    return out;
}

inline double wrapped(double t)
{
    return t - std::floor(t);
}

// The stage as it is now, with each shape's slack worked out by painting the frame's painter a
// frame of the loop and `entranceFrames` frames of the entrance earlier and later.
inline std::vector<StageMark> stageMarks(ExplainerFrame& frame, double itemSlack,
                                         int entranceFrames)
{
    std::vector<StageMark> marks;
    if (auto* view = frame.pictureView()) {
        const QSizeF size = view->size();
        const auto& setup = frame.setup();
        const double t = frame.motion().value();
        const double e = frame.entrance().value();
        const int step = frame.step();
        for (const auto& [kind, centre] : recordedCentres(view->painter(), size))
            marks.push_back({kind, centre, 0});
        const double dt = kSlowFrameMs / double(setup.loopPeriod.count());
        const double de = entranceFrames * kSlowFrameMs / double(setup.stepDuration.count());
        for (double st : {-dt, 0.0, dt})
            for (double se : {-de, 0.0, de}) {
                const auto near = recordedCentres(
                    setup.painter(wrapped(t + st), std::clamp(e + se, 0.0, 1.0), step), size);
                // A neighbour that draws a different list (something just appearing) says
                // nothing about how far the others move.
                if (near.size() != marks.size())
                    continue;
                for (size_t i = 0; i < marks.size(); ++i)
                    marks[i].slack = std::max(marks[i].slack,
                                              QLineF(near[i].second, marks[i].centre).length());
            }
        return marks;
    }
    if (QGraphicsWidget* picture = frame.picture()) {
        QList<QGraphicsItem*> items{picture};
        for (int i = 0; i < items.size(); ++i)
            items += items[i]->childItems();
        for (QGraphicsItem* item : items)
            if (item->isVisible())
                marks.push_back({-1, item->mapToItem(&frame, item->boundingRect().center()),
                                 itemSlack});
    }
    return marks;
}

// Builds `kind` from `content` at 1280 × 720, sets the frame rate, and plays it untouched for
// `untilMs`, stopping half way into every step's entrance and in the middle of its wait
// (`lateMs` later, to show the harness notices a stage that runs behind).
inline ExplainerRun playUntouched(const ExplainerCase& c, int hz, qint64 untilMs = 30000,
                                  qint64 lateMs = 0)
{
    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();
    time->setFrameRate(hz);
    registerActivityKits();
    const ActivityContent content{QString::fromLatin1(c.kind),
                                  boost::json::parse(c.content).as_object()};
    auto* frame = qobject_cast<ExplainerFrame*>(buildActivityContent(
        {QStringLiteral("act-rate"), {false, false, {}}, content, [] { return new QGraphicsWidget; }}));
    ExplainerRun run;
    if (!frame) {
        ADD_FAILURE() << c.kind << " is not built on the explainer frame";
        return run;
    }
    QGraphicsScene scene;
    scene.addItem(frame);
    frame->setGeometry(QRectF(0, 0, 1280, 720));
    run.loopPeriod = frame->setup().loopPeriod;
    run.stepDuration = frame->setup().stepDuration;
    run.autoDuration = frame->setup().autoDuration;
    run.steps = int(frame->setup().steps.size());
    const qint64 wait = frame->setup().autoDuration.count();
    qint64 now = 0;
    std::vector<std::pair<qint64, bool>> stops;
    for (qint64 start = 0; start + wait / 2 < untilMs; start += wait) {
        stops.emplace_back(start + run.stepDuration.count() / 2, true);
        stops.emplace_back(start + wait / 2, false);
    }
    for (size_t n = 0; n < stops.size(); ++n) {
        const qint64 mid = stops[n].first;
        const qint64 at = mid + lateMs;
        while (now < at) {
            const qint64 by = std::min<qint64>(50, at - now);
            time.advanceMs(by);
            now += by;
            QCoreApplication::processEvents();
        }
        StageMoment m;
        m.ms = mid;
        m.entering = stops[n].second;
        m.step = frame->step();
        m.motion = frame->motion().value();
        m.entrance = frame->entrance().value();
        m.progress = frame->flow().autoProgress();
        m.marks = stageMarks(*frame, c.itemSlack, int(n / 2) + 1);
        run.moments.push_back(std::move(m));
    }
    delete frame;
    return run;
}

// The run at another rate shows what the reference shows, within one slow frame.
inline void expectSameStage(const ExplainerRun& reference, const ExplainerRun& other,
                            const std::string& what)
{
    ASSERT_EQ(reference.moments.size(), other.moments.size()) << what;
    const double dt = kSlowFrameMs / double(reference.loopPeriod.count());
    const double de = kSlowFrameMs / double(reference.stepDuration.count());
    for (size_t k = 0; k < reference.moments.size(); ++k) {
        const StageMoment& a = reference.moments[k];
        const StageMoment& b = other.moments[k];
        const std::string at = what + " at " + std::to_string(a.ms) + " ms"
                               + (a.entering ? " (entering)" : "");
        EXPECT_EQ(a.step, b.step) << at;
        const double loopGap = std::abs(a.motion - b.motion);
        EXPECT_LE(std::min(loopGap, 1 - loopGap), dt + 1e-9) << at;
        const int startedRuns = int(k / 2) + 1;
        EXPECT_LE(std::abs(a.entrance - b.entrance), startedRuns * de + 1e-9) << at;
        // Each wait starts on a pulse, so the bar may fall one more frame behind per step.
        EXPECT_NEAR(a.progress, b.progress,
                    startedRuns * kSlowFrameMs / double(reference.autoDuration.count()) + 1e-9)
            << at;
        ASSERT_EQ(a.marks.size(), b.marks.size()) << at << ": a different number of shapes";
        for (size_t i = 0; i < a.marks.size(); ++i) {
            EXPECT_EQ(a.marks[i].kind, b.marks[i].kind) << at << ", shape " << i;
            const double gap = QLineF(a.marks[i].centre, b.marks[i].centre).length();
            EXPECT_LE(gap, a.marks[i].slack + 0.01)
                << at << ", shape " << i << " at (" << a.marks[i].centre.x() << ", "
                << a.marks[i].centre.y() << ") and (" << b.marks[i].centre.x() << ", "
                << b.marks[i].centre.y() << ")";
        }
    }
}

}  // namespace zirvel::explainer_test
