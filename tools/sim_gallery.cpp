// Renders the simulator pages to PNGs for a look: the list with the catalogue's own simulators
// file and with a demonstration list, a simulator's page and a run page of a kind whose view is
// not built yet, each at 1280 × 720 and at the smallest window, 854 × 480.
// Usage: sim_gallery out-dir [simulator-id ...]; each id of the sample catalogue also gets its
// run page and its page with the preview drawn.
#include "app/core/services/remote_config.h"
#include "app/data/catalogue/static_data.h"
#include "app/features/simulators/sim_list_items.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "app/features/simulators/simulator_detail_screen.h"
#include "app/features/simulators/simulator_list_screen.h"
#include "app/features/simulators/simulator_run_screen.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/app/assets.h"
#include "platform/app/random.h"
#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "platform/state/container.h"
#include "platform/state/notifier.h"
#include "platform/storage/preferences.h"
#include "platform/time/fake_time.h"
#include "platform/ui/engine.h"
#include "platform/ui/fonts.h"
#include "platform/ui/paint/render_image.h"
#include "platform/ui/scene/screen_host.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <cstdio>

using namespace zirvel;

namespace {

QString g_out;

const char* const kDemo = R"([
 {"_id":"sim-build-an-atom","title":"Атом бүтээх","slug":"build-an-atom","kind":"build_an_atom","topic":"atomyn-hesguud","summary":"Протон, нейтрон, электроноор атом угсарч, элемент ба цэнэгийг нь тодорхойл.","description":"Цөмд протон, нейтрон нэмж, бүрхүүлд электрон байрлуулан атом бүтээ. Протоны тоо элементийг, протон ба электроны зөрүү цэнэгийг, протон ба нейтроны нийлбэр массын тоог заана. Тогтвортой ба тогтворгүй цөмийг ялгаж сур.","emoji":"⚛️","accent":"#3D84C6"},
 {"_id":"sim-isotopes","title":"Изотоп ба атомын масс","slug":"isotopes","kind":"isotopes","topic":"atomyn-hesguud","summary":"Нейтроны тоог өөрчилж изотопуудыг харьцуул.","description":"Нэг элементийн изотопууд нейтроны тоогоороо ялгаатай.","emoji":"🧪","accent":"#8E5CD4"},
 {"_id":"sim-states-of-matter","title":"Бодисын төлөв","slug":"states-of-matter","kind":"states_of_matter","topic":"bodisyn-tuluv","summary":"Халааж, хөргөж хатуу, шингэн, хийн төлөвийг ажигла.","description":"Бөөмсийн хөдөлгөөнийг температураар удирд.","emoji":"🧊","accent":"#0D9D88"},
 {"_id":"sim-acid-base","title":"Хүчил ба суурийн уусмал","slug":"acid-base","kind":"acid_base","topic":"","summary":"Хүчтэй ба сул хүчил, суурийн уусмалын pH-г хэмж.","description":"Уусмалын төрөл, концентрацийг өөрчилж pH хэрхэн өөрчлөгдөхийг ажигла.","emoji":"🧴","accent":"#E95A8F"},
 {"_id":"sim-reaction-lab","title":"Урвалын лаборатори","slug":"reaction-lab","kind":"reaction_lab","topic":"urvalyn-turluud","summary":"Бодисуудыг хольж урвал явуулан бүтээгдэхүүнийг ажигла.","description":"Урвалын төрлүүдийг туршиж үз.","emoji":"⚗️","accent":"#F0662B"},
 {"_id":"sim-balancing-equations","title":"Тэгшитгэл тэнцүүлэх","slug":"balancing-equations","kind":"balancing_equations","topic":"urvalyn-tegshitgel","summary":"Коэффициент сонгож химийн тэгшитгэлийг тэнцүүл.","description":"Атомын тоо хоёр талд тэнцэх хүртэл коэффициентыг өөрчил.","emoji":"⚖️","accent":"#1A936F"},
 {"_id":"sim-mystery-kind","title":"Шинэ симулятор","slug":"mystery","kind":"Mystery_Kind","topic":"","summary":"Удахгүй.","description":"Удахгүй нэмэгдэнэ.","emoji":"🔭","accent":"#EAB308"}
])";

struct Catalogue {
    QString simulators;
    platform::state::Notifier<int> revision{0};
    StaticData data{StaticData::Options{
        [this](QString path) -> QCoro::Task<QString> {
            if (path.endsWith(QStringLiteral("simulators.json")) && !simulators.isEmpty()) {
                const QString body = simulators;
                co_return body;
            }
            QFile file(platform::app::assetsDir() + QLatin1Char('/') + path.mid(7));
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("missing " + path.toStdString());
            co_return QString::fromUtf8(file.readAll());
        },
        [] { return QStringLiteral("mn"); },
        &revision,
    }};
};

void render(platform::time::FakeTime& time, const QString& simulators, const QString& location,
            QSize size, const QString& name)
{
    // Each picture draws from the same seed, so two runs of the gallery can be compared pixel
    // for pixel even where a screen scatters its particles at random.
    platform::app::setUnseededRandom(std::make_shared<platform::app::SeededRandom>(1));
    Catalogue catalogue;
    catalogue.simulators = simulators;
    using namespace platform::state;
    ProviderContainer container(std::vector<Override>{
        staticDataProvider.overrideWithValue(&catalogue.data),
        contentRevisionProvider.overrideWith(
            [&catalogue](Ref& ref) { return ref.watchNotifier(catalogue.revision); }),
        subjectReadyProvider.overrideWith([](Ref&) -> std::function<bool(const Subject&)> {
            return [](const Subject&) { return true; };
        }),
    });
    platform::router::Router* routerPtr = nullptr;
    const auto shell = [&] { return SimShell{&container, routerPtr}; };
    platform::router::RouterConfig config;
    config.routes = {
        {QStringLiteral("simulators"),
         QStringLiteral("/simulators"),
         [&](const auto&) { return makeSimulatorListScreen(shell()); },
         {},
         {}},
        {QStringLiteral("simulatorRun"),
         QStringLiteral("/simulator/:id/run"),
         [&](const auto& m) { return makeSimulatorRunScreen(shell(), *m.param("id")); },
         {},
         {}},
        {QStringLiteral("simulator"),
         QStringLiteral("/simulator/:id"),
         [&](const auto& m) { return makeSimulatorDetailScreen(shell(), *m.param("id")); },
         {},
         {}},
    };
    config.initialLocation = location;
    platform::ui::Engine engine;
    auto* screens = new platform::ui::ScreenHost;
    engine.setRoot(screens);
    engine.view()->resize(size);
    engine.view()->show();
    platform::router::Router router(config);
    routerPtr = &router;
    platform::router::RouterView view(&router, screens);
    router.start();
    for (int i = 0; i < 40; ++i) {
        QCoreApplication::processEvents();
        time.advanceMs(50);
    }
    screens->finishTransition();
    QCoreApplication::processEvents();
    const QString path = g_out + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!platform::ui::saveScenePng(engine.scene(), QRectF(QPointF(), QSizeF(size)), path, 1))
        std::fprintf(stderr, "sim_gallery: cannot write %s\n", qPrintable(path));
}

// The chip row alone at narrow widths: biology rows fit their chips, chemistry rows scroll.
void chipRows()
{
    QGraphicsScene scene;
    double y = 0;
    for (const bool bio : {true, false}) {
        for (const double width : {900.0, 560.0, 420.0}) {
            std::vector<SimChipEntry> entries{{std::nullopt, QStringLiteral("Бүгд"), 36}};
            const auto categories =
                bio ? std::vector<SimCategory>{SimCategory::bioCell, SimCategory::bioPlant,
                                               SimCategory::bioHuman, SimCategory::bioLife}
                    : std::vector<SimCategory>{SimCategory::atom, SimCategory::matter,
                                               SimCategory::solution, SimCategory::reaction};
            for (SimCategory c : categories)
                entries.push_back({c, simCategoryTitle(c), 9});
            auto* row = new SimChipRow(entries, categories[1], nullptr);
            scene.addItem(row);
            row->setGeometry(QRectF(0, y, width, 60));
            y += 70;
        }
    }
    QCoreApplication::processEvents();
    platform::ui::saveScenePng(&scene, QRectF(0, 0, 900, y), g_out + QStringLiteral("/chips.png"),
                               1);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ui::registerFontsIn(platform::app::assetPath(QStringLiteral("fonts")));
    g_out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(g_out);
    platform::time::FakeTime time;
    platform::storage::setPreferences(std::make_shared<platform::storage::MemoryPreferences>());
    service(remoteConfigProvider).subjects.setValue({QStringLiteral("chem")});
    for (const QString& name : registerSimulatorKits())
        std::fprintf(stderr, "sim_gallery: the kind table has no %s\n", qPrintable(name));

    const QString demo = QString::fromUtf8(kDemo);
    for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
        const QString tag = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
        render(time, {}, QStringLiteral("/simulators"), size, QStringLiteral("list-sample") + tag);
        render(time, demo, QStringLiteral("/simulators"), size, QStringLiteral("list-demo") + tag);
        render(time, demo, QStringLiteral("/simulator/sim-build-an-atom"), size,
               QStringLiteral("detail") + tag);
        render(time, demo, QStringLiteral("/simulator/sim-acid-base"), size,
               QStringLiteral("detail-no-lesson") + tag);
        render(time, demo, QStringLiteral("/simulator/sim-mystery-kind/run"), size,
               QStringLiteral("run-coming-soon") + tag);
        for (int i = 2; i < argc; ++i) {
            const QString id = QString::fromLocal8Bit(argv[i]);
            render(time, {}, QStringLiteral("/simulator/") + id + QStringLiteral("/run"), size,
                   QStringLiteral("run-") + id + tag);
            render(time, {}, QStringLiteral("/simulator/") + id, size,
                   QStringLiteral("detail-") + id + tag);
        }
    }
    chipRows();
    return 0;
}
