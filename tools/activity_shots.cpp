// activity_shots: renders the activity page offscreen to PNG files at 1280×720 and at the
// smallest window, 854×480: a sample quiz (compact; roomy on a tall canvas; its review), a quiz
// question with a picture, content that cannot be played, an activity without content, an exam
// part and the duel against the bot (switched on, seen by a guest), on fake time from the sample
// catalogue.
//   activity_shots [out-dir]
#include "app/core/services/remote_config.h"
#include "app/data/eesh/eesh_image_cache.h"
#include "app/data/models/user_progress.h"
#include "app/features/activities/activity_detail_screen.h"
#include "app/features/activities/content/quiz/quiz_game.h"
#include "app/state/auth_controller.h"
#include "app/state/repository_providers.h"
#include "platform/router/router.h"
#include "platform/state/providers.h"
#include "platform/time/fake_time.h"
#include "platform/ui/engine.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/scene/overlay_host.h"
#include "shot_setup.h"

#include <QApplication>
#include <QBuffer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <boost/json/parse.hpp>

using namespace zirvel;
namespace state = platform::state;

namespace {

// A drawn stand-in for an exam picture: a beaker on squared paper.
class PictureLoader final : public EeshImageLoader {
public:
    QCoro::Task<QByteArray> load(QString) override
    {
        QImage image(640, 480, QImage::Format_ARGB32);
        image.fill(QColor(0xFFF7F1E3));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0xFFD8CFC0), 1));
        for (int x = 0; x < 640; x += 32)
            p.drawLine(x, 0, x, 480);
        for (int y = 0; y < 480; y += 32)
            p.drawLine(0, y, 640, y);
        p.setPen(QPen(QColor(0xFF2A1F1D), 6));
        p.setBrush(QColor(0x663D84C6));
        p.drawRect(220, 140, 200, 260);
        p.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        co_return bytes;
    }
    void prefetch(const QStringList&) override {}
};

QuizGame* findQuiz(QGraphicsScene* scene)
{
    for (QGraphicsItem* item : scene->items())
        if (auto* quiz = qobject_cast<QuizGame*>(item->toGraphicsObject()))
            return quiz;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    tools::preferOffscreen();
    QApplication application(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    tools::setUpAppLook();
    registerActivityKits();

    const auto exam = TeacherExam::fromJson(boost::json::parse(R"({"_id":"ex1","title":"Сорил",
        "items":[{"_id":"it1","kind":"activity","status":"done"},{"_id":"it2","kind":"activity"},
                 {"_id":"it3","kind":"quiz"}]})")
                                                .as_object());

    int failures = 0;
    const QSize sizes[] = {{1280, 720}, {854, 480}};
    for (const QSize size : sizes) {
        const QString suffix = QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
        for (const QString& page :
             {QStringLiteral("quiz"), QStringLiteral("quiz_roomy"), QStringLiteral("quiz_review"),
              QStringLiteral("quiz_image"), QStringLiteral("broken"), QStringLiteral("body"),
              QStringLiteral("exam_part"), QStringLiteral("duel")}) {
            platform::time::FakeTime time;
            std::vector<state::Override> overrides = {
                authControllerProvider.overrideWith([](state::Ref& ref) {
                    return std::make_shared<AuthController>(ref.container(), nullptr, nullptr);
                }),
                userProgressProvider.overrideWithValue(UserProgress{}),
                examByIdProvider.overrideWith([exam](state::Ref&, const QString&)
                                                  -> QCoro::Task<TeacherExam> { co_return exam; }),
            };
            state::ProviderContainer container(overrides);
            platform::ui::Engine engine;
            engine.view()->resize(size);
            platform::router::Router router({});
            auto* host = new platform::ui::OverlayHost;
            QGraphicsWidget* screen = nullptr;
            if (page == QLatin1String("quiz_image")) {
                QuizQuestion q;
                q.prompt = QStringLiteral("Зурагт үзүүлсэн савны эзэлхүүн хэд вэ?");
                q.options = {"50 мл", "100 мл", "150 мл", "200 мл"};
                q.correct = -1;
                q.image = EeshImage{QStringLiteral("https://example.mn/beaker.png"), 640, 480};
                screen = new QuizGame(
                    QStringLiteral("Шалгалт"), QString(), {q, q}, {}, nullptr, {},
                    [](QList<int>) {}, [] { return std::make_shared<PictureLoader>(); });
            } else {
                const QString id =
                    page == QLatin1String("broken") ? QStringLiteral("act-mixtures-lab")
                    : page == QLatin1String("body") ? QStringLiteral("act-states-notes")
                    : page == QLatin1String("duel") ? QStringLiteral("act-particles-duel")
                                                    : QStringLiteral("act-states-quiz");
                service(remoteConfigProvider)
                    .duelActivities.setValue(page == QLatin1String("duel"));
                if (page == QLatin1String("exam_part"))
                    screen = makeActivityDetailScreen(container, &router, id, QStringLiteral("ex1"),
                                                      QStringLiteral("it2"));
                else
                    screen = makeActivityDetailScreen(container, &router, id);
            }
            host->setContent(screen);
            engine.setRoot(host);
            // The roomy layout needs a tall canvas: a large window shows 1100 × 700 at zoom 1.
            const bool roomy = page == QLatin1String("quiz_roomy");
            const QSizeF canvas =
                roomy ? QSizeF(1100, 700) : tools::windowLook(QSizeF(size)).canvas;
            host->setGeometry(QRectF(QPointF(), canvas));
            for (int i = 0; i < 40; ++i) {
                time.advanceMs(25);
                QCoreApplication::processEvents();
            }
            if (page == QLatin1String("quiz_review") || page == QLatin1String("quiz")) {
                if (QuizGame* quiz = findQuiz(engine.scene())) {
                    const int n = int(quiz->questions().size());
                    for (int i = 0; i < n; ++i)
                        quiz->select(i, page == QLatin1String("quiz") && i == 0
                                            ? (quiz->questions()[i].correct + 1) % 3
                                            : quiz->questions()[i].correct);
                    if (page == QLatin1String("quiz_review"))
                        quiz->pressDone();
                }
                for (int i = 0; i < 20; ++i) {
                    time.advanceMs(25);
                    QCoreApplication::processEvents();
                }
            }
            const QString file = dir + QLatin1Char('/') + page + suffix;
            if (roomy) {
                failures += !tools::shootScene(engine.scene(), QRectF(QPointF(), canvas), file);
            } else {
                failures += !tools::shootWindow(engine.scene(), QSizeF(size), file);
            }
        }
    }
    platform::ui::CacheRegistry::clearAll();
    return failures == 0 ? 0 : 1;
}
