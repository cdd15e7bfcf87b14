// The practice-exam attempt page on a 44-task paper at 1280×720. "tick": the one-second step,
// which moves the clock and nothing else ("builds" counts the page's builds during the timed
// frames and stays 0). "digit": a digit typed on the open task, with the device copy written
// and the changed parts of the frame painted again.
#include "app/core/services/click_sound.h"
#include "app/features/eesh/attempt/eesh_attempt_screen.h"
#include "app_setup.h"
#include "frame_times.h"
#include "platform/app/assets.h"
#include "platform/state/services.h"
#include "platform/storage/preferences.h"
#include "platform/ui/fonts.h"
#include "platform/ui/paint/cache_registry.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>

namespace {

using namespace zirvel;

// Answers at once: the attempt, and every save.
class QuickServer final : public EeshAttemptServer {
public:
    explicit QuickServer(EeshAttempt attempt)
        : m_attempt(std::move(attempt))
    {
    }
    QCoro::Task<EeshAttempt> attempt(QString) override { co_return m_attempt; }
    QCoro::Task<void> saveAnswers(QString, std::map<QString, EeshAnswer>, QStringList,
                                  std::map<QString, int>) override
    {
        co_return;
    }
    QCoro::Task<EeshAttempt> finish(QString) override { co_return m_attempt; }

private:
    EeshAttempt m_attempt;
};

EeshAttempt paper()
{
    std::string tasks;
    for (int i = 1; i <= 44; ++i) {
        if (i > 1)
            tasks += ",";
        tasks += R"({"id":"chem-2021-A-)" + std::to_string(i) + R"(","no":")" + std::to_string(i)
                 + (i < 44 ? R"(","kind":"mc","text":{"blocks":[{"t":"p","s":"Дараах бодисуудаас аль нь **давс** вэ? NaCl, H_{2}SO_{4}, NaOH"}]}})"
                           : R"(.1","kind":"open","slots":[{"keys":["a","b","c"]}],"text":{"blocks":[{"t":"p","s":"0.5 моль NaCl-ийн масс [[a,bc]] г."}]}})");
    }
    const std::string text = R"({"id":"at1","status":"active","mode":"full","year":2021,"variant":"A",)"
                             R"("startedAt":")" + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString()
                             + R"(","tasks":[)" + tasks + "]}";
    return EeshAttempt::fromJson(boost::json::parse(text).as_object());
}

struct Page {
    Page()
    {
        service(clickSoundProvider).init();
        platform::storage::setPreferences(prefs);
        auto controller = EeshExamController::create("at1", std::make_shared<QuickServer>(paper()),
                                                     std::make_shared<EeshLocalStore>());
        screen = new EeshAttemptScreen("at1", container, nullptr, controller);
        scene.addItem(screen);
        screen->setGeometry(QRectF(0, 0, 1280, 720));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QObject::connect(&scene, &QGraphicsScene::changed,
                         [this](const QList<QRectF>& rects) { dirty += rects; });
        frame.fill(Qt::white);
        QPainter painter(&frame);
        scene.render(&painter);
    }
    ~Page() { platform::storage::setPreferences(nullptr); }
    void paintChanged()
    {
        QCoreApplication::processEvents();
        QPainter painter(&frame);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        for (const QRectF& r : dirty) {
            painter.save();
            painter.setClipRect(r);
            painter.fillRect(r, Qt::white);
            scene.render(&painter, r, r);
            painter.restore();
        }
        dirty.clear();
    }

    platform::state::ServiceScope services;
    std::shared_ptr<platform::storage::MemoryPreferences> prefs =
        std::make_shared<platform::storage::MemoryPreferences>();
    platform::state::ProviderContainer container;
    QGraphicsScene scene{0, 0, 1280, 720};
    EeshAttemptScreen* screen = nullptr;
    QImage frame{1280, 720, QImage::Format_ARGB32_Premultiplied};
    QList<QRectF> dirty;
};

void BM_EeshAttemptTick(benchmark::State& state)
{
    Page page;
    page.paintChanged();
    const int before = page.screen->builds();
    bench::FrameTimes frames;
    for (auto _ : state)
        frames.time([&] {
            page.screen->tick();
            page.paintChanged();
        });
    frames.report(state);
    state.counters["builds"] = double(page.screen->builds() - before);
}
BENCHMARK(BM_EeshAttemptTick)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_EeshAttemptDigit(benchmark::State& state)
{
    Page page;
    page.screen->controller().goTo(43);
    page.paintChanged();
    int step = 0;
    bench::FrameTimes frames;
    for (auto _ : state)
        frames.time([&] {
            page.screen->controller().digit(step++ % 10);
            page.paintChanged();
        });
    frames.report(state);
}
BENCHMARK(BM_EeshAttemptDigit)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bench::paintAsTheApp();
    platform::ui::registerFontsIn(platform::app::assetPath(QStringLiteral("fonts")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::ui::CacheRegistry::clearAll();
    return 0;
}
