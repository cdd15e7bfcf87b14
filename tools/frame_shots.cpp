// frame_shots: renders the splash screen (mid-way and after its entry animation) and the subject
// sheet (two subjects as rows, four as a grid, the grid in a low window), realtime banners with
// long texts, the download page before a switch and the unavailable one offscreen to PNG files, on
// fake time.
//   frame_shots [out-dir]
#include "app/core/content/content_manifest.h"
#include "app/core/content/content_store.h"
#include "app/core/content/subject_pack_service.h"
#include "app/core/l10n/app_locale.h"
#include "app/core/subjects/subject.h"
#include "app/core/theme/app_theme.h"
#include "app/features/subjects/subject_download.h"
#include "app/features/subjects/subject_sheet.h"
#include "app/shell/frame_pages.h"
#include "app/shell/realtime_banner.h"
#include "app/shell/splash_screen.h"
#include "app/state/auth_controller.h"
#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "platform/state/providers.h"
#include "platform/time/async.h"
#include "platform/time/fake_time.h"
#include "platform/ui/engine.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/render_image.h"
#include "platform/ui/scene/messenger.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/scene/screen_host.h"
#include "shot_setup.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <cstdio>

using namespace zirvel;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Pages are laid out on the canvas a window of this size gets and shot as that window shows them.
QRectF canvas(double height = kHeight)
{
    return QRectF(QPointF(), tools::windowLook(QSizeF(kWidth, height)).canvas);
}

bool shoot(platform::ui::Engine& engine, const QString& file, double height = kHeight)
{
    return tools::shootWindow(engine.scene(), QSizeF(kWidth, height), file);
}

std::vector<Subject> fourSubjects()
{
    std::vector<Subject> out = kSubjects;
    Subject third = kSubjects.front();
    third.id = QStringLiteral("phys");
    third.title = QStringLiteral("Физик");
    third.color = AppColors::purple;
    Subject fourth = kSubjects.back();
    fourth.id = QStringLiteral("geo");
    fourth.title = QStringLiteral("Газарзүй");
    fourth.color = AppColors::orange;
    out.push_back(third);
    out.push_back(fourth);
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    tools::preferOffscreen();
    QApplication application(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    tools::setUpAppLook();

    int failures = 0;
    {
        platform::time::FakeTime time;
        platform::ui::Engine engine;
        engine.view()->resize(kWidth, kHeight);
        // A sign-in state that stays loading, so the splash never leaves while it is shot.
        platform::state::ProviderContainer container(
            {authControllerProvider.overrideWith([](platform::state::Ref& ref) {
                return std::make_shared<AuthController>(ref.container(), ref.read(authRepoProvider),
                                                        ref.read(progressRepoProvider));
            })});
        platform::router::Router router({});
        engine.setRoot(new SplashScreen(container, router));
        engine.root()->setGeometry(canvas());
        time.advanceMs(700);
        failures += !shoot(engine, dir + QStringLiteral("/splash_entry.png"));
        time.advanceMs(1300);
        failures += !shoot(engine, dir + QStringLiteral("/splash.png"));

        const auto sheet = [&](std::vector<Subject> subjects, const QString& name,
                               double height = kHeight) {
            auto* host = new platform::ui::OverlayHost;
            host->setContent(new PaperPage);
            engine.setRoot(host);
            host->setGeometry(canvas(height));
            platform::ui::launch([host, subjects]() -> QCoro::Task<void> {
                const std::optional<Subject> chosen =
                    co_await showSubjectSheet(host->content(), subjects.back(), subjects);
                (void)chosen;
            });
            time.advanceMs(400);
            failures += !shoot(engine, dir + name, height);
        };
        sheet(kSubjects, QStringLiteral("/subject_sheet.png"));
        sheet(fourSubjects(), QStringLiteral("/subject_sheet_grid.png"));
        // A window too low for the grid: the cards scroll inside the card.
        sheet(fourSubjects(), QStringLiteral("/subject_sheet_low.png"), 220);

        // Realtime banners: long texts are cut with an ellipsis; narrow and wide windows.
        const auto banner = [&](platform::ui::SnackBarOptions options, double width,
                                const QString& name) {
            auto* host = new platform::ui::OverlayHost;
            host->setContent(new PaperPage);
            engine.setRoot(host);
            host->setGeometry(QRectF(0, 0, width, 200));
            host->messenger()->showBanner(std::move(options));
            time.advanceMs(400);
            failures += !tools::shootScene(engine.scene(), QRectF(0, 0, width, 200), dir + name);
        };
        const QString longLine = QStringLiteral(
            "Маргааш хичээлийн өмнө лабораторийн ажлаа дахин шалгаад, тайлангаа багшид илгээхээ "
            "бүү мартаарай, бас шалгалтын асуултуудыг давтаарай");
        banner(realtimeBanner(QStringLiteral("💬"), QStringLiteral("Болд"), longLine,
                              QStringLiteral("Нээх"), [] {}),
               kWidth, QStringLiteral("/banner_chat.png"));
        banner(realtimeBanner(QStringLiteral("🏫"),
                              QStringLiteral("10А анги, байгалийн ухааны бүлэг · Сарангэрэл"),
                              QStringLiteral("📝 ") + longLine, QStringLiteral("Нээх"), [] {}),
               420, QStringLiteral("/banner_room_narrow.png"));
        banner(realtimeBanner(
                   QString(),
                   QStringLiteral("Тэнцлээ — дахин тоглоно: Өвлийн их аварга шалгаруулах "
                                  "тэмцээн, ахлах ангийн төрөл · Хагас шигшээ 1/2"),
                   QString(), QStringLiteral("ТОГЛОХ"), [] {}, 2, 8000),
               420, QStringLiteral("/banner_match_narrow.png"));

        // The download page before a switch, after a failed start: the whole window, and a
        // window too low for its card.
        {
            ContentStore packStore{ContentStoreOptions{}};
            SubjectPackService packs(&packStore);
            packs.fetchManifest = [](const Subject&, const QString&,
                                     std::optional<QString>) -> QCoro::Task<ManifestResponse> {
                co_await platform::time::sleepFor(std::chrono::milliseconds(10));
                throw std::runtime_error("no network");
            };
            platform::state::ProviderContainer downloads(
                {contentStoreProvider.overrideWithValue(&packStore),
                 subjectPackServiceProvider.overrideWithValue(&packs)});
            for (const double height : {double(kHeight), 180.0}) {
                platform::router::RouteDef home;
                home.pattern = QStringLiteral("/");
                home.builder = [](const platform::router::RouteMatch&) -> QGraphicsWidget* {
                    return new PaperPage;
                };
                platform::router::RouterConfig config;
                config.routes = {home};
                platform::router::Router router(config);
                router.start();
                auto* host = new platform::ui::OverlayHost;
                auto* screens = new platform::ui::ScreenHost;
                host->setContent(screens);
                engine.setRoot(host);
                host->setGeometry(canvas(height));
                platform::router::RouterView view(&router, screens, host);
                platform::ui::launch([r = &router, c = &downloads]() -> QCoro::Task<void> {
                    const bool ready = co_await ensureSubjectReady(r, *c, subjectById("bio"));
                    (void)ready;
                });
                time.advanceMs(400);
                failures +=
                    !shoot(engine,
                           dir
                               + (height < kHeight ? QStringLiteral("/subject_download_low.png")
                                                   : QStringLiteral("/subject_download.png")),
                           height);
                router.requestBack();
                time.advanceMs(400);
                engine.setRoot(nullptr);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }

        // The download page of a subject that is neither visible nor installed.
        ContentStore store{ContentStoreOptions{}};
        platform::state::ProviderContainer guarded(
            {contentStoreProvider.overrideWithValue(&store)});
        auto* guard = new SubjectFilesGuard(PackContentKind::simulator, QStringLiteral("bio-sim-x"),
                                            new QGraphicsWidget, false, guarded, nullptr);
        engine.setRoot(guard);
        guard->setGeometry(canvas());
        time.advanceMs(100);
        failures += !shoot(engine, dir + QStringLiteral("/subject_unavailable.png"));
        engine.setRoot(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    platform::ui::CacheRegistry::clearAll();
    return failures == 0 ? 0 : 1;
}
