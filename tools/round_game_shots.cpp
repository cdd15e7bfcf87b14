// round_game_shots: renders the five round games of the sample catalogue offscreen to PNG files
// at 1280×720 and at the smallest window, 854×480: as they open, after a wrong answer, solved
// (the passport revealed), and as a part of a teacher exam with the progress row's arrows.
//   round_game_shots [out-dir]
#include "app/data/models/user_progress.h"
#include "app/features/activities/activity_detail_screen.h"
#include "app/features/activities/content/round/element_passport.h"
#include "app/features/activities/content/chem_build/formula_build_game.h"
#include "app/features/activities/content/chem_build/formula_compose_game.h"
#include "app/features/activities/content/round/ion_lewis_game.h"
#include "app/features/activities/content/round/lewis_build_game.h"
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
#include <QGraphicsScene>
#include <QGraphicsView>
#include <boost/json/parse.hpp>

using namespace zirvel;
namespace state = platform::state;

namespace {

template <typename Game> Game* findGame(QGraphicsScene* scene)
{
    for (QGraphicsItem* item : scene->items())
        if (auto* game = qobject_cast<Game*>(item->toGraphicsObject()))
            return game;
    return nullptr;
}

// Brings the game on screen into the state the shot shows.
void play(QGraphicsScene* scene, const QString& id, const QString& state)
{
    const bool wrong = state == QLatin1String("wrong");
    const bool exam = state == QLatin1String("exam");
    if (state == QLatin1String("open"))
        return;
    using Field = PassportRound::Field;
    if (auto* g = findGame<ElementPassportGame>(scene); g && id.endsWith(QLatin1String("passport"))) {
        g->pick(Field::z, "11");
        g->pick(Field::period, "3");
        g->pick(Field::group, wrong ? "IIA" : "IA");
        if (!exam)
            g->pick(Field::valence, "1");
    }
    if (auto* g = findGame<LewisBuildGame>(scene)) {
        if (exam) {
            g->tapZone(0);
            g->examGoTo(2);
            g->tapZone(1);
        } else {
            g->tapZone(0);
        }
    }
    if (auto* g = findGame<IonLewisGame>(scene)) {
        if (exam)
            g->examGoTo(3);
        g->adjust(exam ? +1 : -1);
    }
    auto ion = [](const char* key) { return fbIonByKey(QString::fromUtf8(key)); };
    if (auto* g = findGame<FormulaBuildGame>(scene)) {
        g->pickCation(ion(wrong ? "Ca:2" : "Na:1"));
        g->pickAnion(ion("Cl:-1"));
        if (exam)
            g->examGoTo(2);
    }
    if (auto* g = findGame<FormulaComposeGame>(scene)) {
        g->pickCation(ion("Ca:2"));
        g->pickAnion(ion("O:-2"));
        if (wrong || exam)
            g->bump(1, 1);
        if (!exam)
            g->check();
    }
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
        "items":[{"_id":"it1","kind":"activity"},{"_id":"it2","kind":"activity"}]})")
                                                .as_object());
    int failures = 0;
    const QSize sizes[] = {{1280, 720}, {854, 480}};
    for (const QSize size : sizes)
        for (const char* game : {"passport", "lewis", "ion", "formula", "compose"})
            for (const QString state : {"open", "wrong", "solved", "exam"}) {
                const QString id = QStringLiteral("act-shells-") + game;
                platform::time::FakeTime time;
                std::vector<state::Override> overrides = {
                    authControllerProvider.overrideWith([](state::Ref& ref) {
                        return std::make_shared<AuthController>(ref.container(), nullptr, nullptr);
                    }),
                    userProgressProvider.overrideWithValue(UserProgress{}),
                    examByIdProvider.overrideWith(
                        [exam](state::Ref&, const QString&) -> QCoro::Task<TeacherExam> {
                            co_return exam;
                        }),
                };
                state::ProviderContainer container(overrides);
                platform::ui::Engine engine;
                engine.view()->resize(size);
                platform::router::Router router({});
                auto* host = new platform::ui::OverlayHost;
                QGraphicsWidget* screen =
                    state == QLatin1String("exam")
                        ? makeActivityDetailScreen(container, &router, id, QStringLiteral("ex1"),
                                                   QStringLiteral("it2"))
                        : makeActivityDetailScreen(container, &router, id);
                host->setContent(screen);
                engine.setRoot(host);
                host->setGeometry(QRectF(QPointF(), tools::windowLook(QSizeF(size)).canvas));
                auto settle = [&](int ms) {
                    for (int i = 0; i < ms / 25; ++i) {
                        time.advanceMs(25);
                        QCoreApplication::processEvents();
                    }
                };
                settle(1000);
                play(engine.scene(), id, state);
                settle(400);
                const QString file = dir + QStringLiteral("/%1_%2_%3x%4.png")
                                               .arg(game, state)
                                               .arg(size.width())
                                               .arg(size.height());
                failures += !tools::shootWindow(engine.scene(), QSizeF(size), file);
            }
    platform::ui::CacheRegistry::clearAll();
    return failures == 0 ? 0 : 1;
}
