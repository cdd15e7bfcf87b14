// explainer_frames: renders every step of the explainer kinds offscreen to PNG files, half way
// into the step's entrance and settled, then the hint after an early DONE and the success banner,
// at 1280×720 and at the smallest window, 854×480. Each kind is built from its first sample in the
// activity contents (empty content when it has none); kinds not built on the explainer frame are
// passed over.
//   explainer_frames [kind|all] [out-dir]
#include "app/features/activities/content/explainer/explainer_frame.h"
#include "platform/app/assets.h"
#include "platform/time/fake_time.h"
#include "platform/ui/paint/cache_registry.h"
#include "shot_setup.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsScene>
#include <boost/json/parse.hpp>
#include <optional>

using namespace zirvel;

namespace {

boost::json::object sampleOf(const boost::json::object& samples, const QString& kind)
{
    for (const auto& entry : samples)
        if (entry.value().is_object()) {
            const auto& sample = entry.value().as_object();
            const auto* k = sample.if_contains("kind");
            if (k && k->is_string() && QString::fromUtf8(k->as_string().c_str()) == kind)
                return sample;
        }
    return {};
}

void advance(platform::time::FakeTime& time, qint64 ms)
{
    for (qint64 done = 0; done < ms; done += 20) {
        time.advanceMs(std::min<qint64>(20, ms - done));
        QCoreApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    tools::preferOffscreen();
    QApplication application(argc, argv);
    const QString wanted = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("all");
    const QString dir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(".");
    tools::setUpAppLook();
    registerActivityKits();

    boost::json::object samples;
    QFile file(platform::app::assetPath(QStringLiteral("data/activity_content.json")));
    if (file.open(QIODevice::ReadOnly)) {
        boost::system::error_code error;
        auto value = boost::json::parse(file.readAll().toStdString(), error);
        if (!error && value.is_object())
            samples = value.as_object();
    }

    int failures = 0;
    int shown = 0;
    const QStringList unbuilt = unbuiltActivityKinds();
    for (const QString& kind : activityKinds()) {
        if (unbuilt.contains(kind) || (wanted != QLatin1String("all") && wanted != kind))
            continue;
        const boost::json::object data = sampleOf(samples, kind);
        for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
            platform::time::FakeTime time;
            const ActivityContent content{kind, data};
            ActivityGame* game = buildActivityContent(
                {QStringLiteral("act-frames"), {false, false, {}}, content,
                 [] { return new QGraphicsWidget; }});
            auto* frame = qobject_cast<ExplainerFrame*>(game);
            if (!frame) {
                delete game;
                break;
            }
            ++shown;
            QGraphicsScene scene;
            scene.setBackgroundBrush(QColor::fromRgba(AppColors::paper));
            const tools::WindowLook look = tools::windowLook(QSizeF(size));
            scene.setSceneRect(QRectF(QPointF(), look.canvas));
            scene.addItem(frame);
            frame->setGeometry(QRectF(QPointF(), look.canvas));
            const QString stem = dir + QLatin1Char('/') + kind + QLatin1Char('_');
            const QString suffix = QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
            const qint64 entrance = frame->setup().stepDuration.count();
            const int steps = int(frame->setup().steps.size());
            // A DONE in the first wait: the hint.
            advance(time, 200);
            frame->flow().pressDone();
            advance(time, 300);
            failures += !tools::shootWindow(&scene, QSizeF(size), stem + QStringLiteral("hint") + suffix);
            for (int step = 0; step < steps; ++step) {
                frame->flow().go(step);
                if (step == 0)
                    frame->entrance().forward(0.0);
                advance(time, entrance / 2);
                failures += !tools::shootWindow(
                    &scene, QSizeF(size), stem + QStringLiteral("%1_mid").arg(step) + suffix);
                advance(time, entrance / 2 + 900);
                failures += !tools::shootWindow(
                    &scene, QSizeF(size), stem + QStringLiteral("%1").arg(step) + suffix);
            }
            frame->flow().pressDone();
            advance(time, 600);
            failures += !tools::shootWindow(&scene, QSizeF(size), stem + QStringLiteral("done") + suffix);
            scene.removeItem(frame);
            delete frame;
        }
    }
    if (shown == 0) {
        std::fprintf(stderr, "no explainer kind called %s\n", qPrintable(wanted));
        failures += 1;
    }
    platform::ui::CacheRegistry::clearAll();
    return failures == 0 ? 0 : 1;
}
