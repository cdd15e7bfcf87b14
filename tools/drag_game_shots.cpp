// drag_game_shots: renders the matching, sorting, ordering and labelling games offscreen to PNG
// files at 1280×720 and at the smallest window, 854×480 (the sample match and sort and the
// built-in composition and sorting sets through the activity page, mid-drag too; the molecule
// builder with a tray atom over an atom and with a cluster pulled out of its zone; the chalk build
// with a chip over a slot), and the ten molecule styles on one sheet; in Mongolian, or in the
// language given.
//   drag_game_shots [out-dir] [language code]
#include "app/core/l10n/l10n_string.h"
#include "app/data/models/user_progress.h"
#include "app/features/activities/activity_detail_screen.h"
#include "app/features/activities/content/chem_build/carbonate_builder.h"
#include "app/features/activities/content/lab/lab_game.h"
#include "app/features/activities/content/drag/label_game.h"
#include "app/features/activities/content/chem_build/molecule_builder.h"
#include "app/features/activities/content/chem_build/molecule_view.h"
#include "app/features/activities/content/quiz/order_game.h"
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
#include <QHash>
#include <QMouseEvent>

using namespace zirvel;
namespace state = platform::state;

namespace {

QGraphicsObject* keyed(QGraphicsScene* scene, const QString& key)
{
    for (QGraphicsItem* item : scene->items())
        if (auto* o = item->toGraphicsObject(); o && o->objectName() == key && o->isVisible())
            return o;
    return nullptr;
}

// A mouse event on the view's viewport, as a hand would send it.
void mouse(QGraphicsView* view, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
    QApplication::sendEvent(view->viewport(), &event);
}

void run(platform::time::FakeTime& time, int ms)
{
    for (int i = 0; i < ms / 25; ++i) {
        time.advanceMs(25);
        QCoreApplication::processEvents();
    }
}

// Presses on one keyed item and moves most of the way to another, leaving the drag open.
void dragPartWay(platform::ui::Engine& engine, platform::time::FakeTime& time,
                 const QString& fromKey, const QString& toKey, double share)
{
    QGraphicsObject* from = keyed(engine.scene(), fromKey);
    QGraphicsObject* to = keyed(engine.scene(), toKey);
    if (!from || !to)
        return;
    QGraphicsView* view = engine.view();
    const QPoint a = view->mapFromScene(from->mapToScene(from->boundingRect().center()));
    const QPoint b = view->mapFromScene(to->mapToScene(to->boundingRect().center()));
    mouse(view, QEvent::MouseButtonPress, a);
    for (int i = 1; i <= 10; ++i)
        mouse(view, QEvent::MouseMove, a + (b - a) * (share * i / 10));
    run(time, 100);
}

// The ten styles, each in the 280 × 180 drawer size, with its name.
QGraphicsWidget* moleculeSheet()
{
    auto* sheet = new QGraphicsWidget;
    const QColor c(0xFF4A4A4A), o(0xFFE53935), h(0xFFF5F5F5), n(0xFF3D84C6), ca(0xFFB0BEC5),
        na(0xFF8E5CD4), cl(0xFF43A047), fe(0xFFB7410E);
    const std::vector<std::pair<QString, std::vector<MoleculeAtom>>> styles = {
        {"single", {{"Fe", 1, fe}}},
        {"pair", {{"Cl", 2, cl}}},
        {"linear", {{"C", 1, c}, {"O", 2, o}}},
        {"bent", {{"H", 2, h}, {"O", 1, o}}},
        {"network", {{"Si", 1, ca}, {"O", 2, o}}},
        {"cluster", {{"Fe", 20, fe}}},
        {"pair_mix", {{"Na", 2, na}, {"Cl", 2, cl}}},
        {"carbonate", {{"Ca", 1, ca}, {"C", 1, c}, {"O", 3, o}}},
        {"polymer_chain", {{"C", 2, c}, {"H", 4, h}}},
        {"air_pie", {{"N", 78, n}, {"O", 21, o}, {"Ar", 1, ca}}},
    };
    for (int i = 0; i < int(styles.size()); ++i) {
        auto* view = new MoleculeView(styles[i].first, styles[i].second, 280, 180, sheet);
        view->setPos(20 + (i % 5) * 300, 20 + (i / 5) * 200);
    }
    sheet->resize(1520, 420);
    return sheet;
}

}  // namespace

int main(int argc, char** argv)
{
    tools::preferOffscreen();
    QApplication application(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    tools::setUpAppLook();
    registerActivityKits();
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("mn");
    QCoro::waitFor(L10n::current().load(language));

    int failures = 0;
    const QSize sizes[] = {{1280, 720}, {854, 480}};
    for (const QSize size : sizes) {
        const QString suffix = QStringLiteral("_%1x%2%3.png")
                                   .arg(size.width())
                                   .arg(size.height())
                                   .arg(language == u"mn" ? QString() : u'_' + language);
        for (const QString& page :
             {QStringLiteral("match"), QStringLiteral("match_drag"), QStringLiteral("sort"),
              QStringLiteral("sort_drag"), QStringLiteral("order"), QStringLiteral("label"),
              QStringLiteral("lab_intro"), QStringLiteral("lab_quiz"), QStringLiteral("air"),
              QStringLiteral("states"), QStringLiteral("magnet"), QStringLiteral("substance"),
              QStringLiteral("substance_drag"), QStringLiteral("molecule_drag"),
              QStringLiteral("molecule_remove"), QStringLiteral("chalk_drag")}) {
            platform::time::FakeTime time;
            std::vector<state::Override> overrides = {
                authControllerProvider.overrideWith([](state::Ref& ref) {
                    return std::make_shared<AuthController>(ref.container(), nullptr, nullptr);
                }),
                userProgressProvider.overrideWithValue(UserProgress{}),
            };
            state::ProviderContainer container(overrides);
            platform::ui::Engine engine;
            engine.view()->resize(size);
            platform::router::Router router({});
            auto* host = new platform::ui::OverlayHost;
            QGraphicsWidget* screen = nullptr;
            // l10n: source only
            if (page == QLatin1String("order")) {
                screen = new OrderGame(QStringLiteral("Усны эргэлт"),
                                       QStringLiteral("Үе шатуудыг дарааллаар нь тавь"), QString(),
                                       {{"a", "Ус ууршина", "☀️"},
                                        {"b", "Уур хөрж үүл болно", "☁️"},
                                        {"c", "Бороо орно", "🌧️"},
                                        {"d", "Ус гол руу урсана", "🏞️"}},
                                       {}, nullptr);
            } else if (page.startsWith(QLatin1String("lab_"))) {
                // l10n: source only
                LabContent lab;
                lab.intro = QStringLiteral("Нимбэгний шүүс ба сод холиход юу болох вэ?");
                lab.steps = {{"🍋", "Аяганд нимбэгний шүүс хий"}, {"🥄", "Нэг халбага сод нэм"}};
                lab.question = {QStringLiteral("Ямар хий ялгарав?"),
                                {"Нүүрсхүчлийн хий", "Хүчилтөрөгч", "Устөрөгч"},
                                0};
                lab.materials = {"Нимбэг", "Сод", "Аяга"};
                lab.safety = QStringLiteral("Нүдэндээ хүргэхгүй байгаарай");
                lab.homeSafe = true;
                auto* game =
                    new LabGame(QStringLiteral("Гэрийн туршилт"), QString(), lab, {}, nullptr);
                if (page == QLatin1String("lab_quiz")) {
                    for (int i = 0; i < 3; ++i)
                        game->nextStep();
                    game->pick(0);
                }
                screen = game;
            } else if (page.startsWith(QLatin1String("molecule"))) {
                // l10n: source only
                screen = new MoleculeBuilder(
                    QStringLiteral("Усны молекул бүтээцгээе"), QStringLiteral("Баяр хүргэе! ✨"),
                    {{"H", "O", "Na", "Cl", "Al", "C"}, {{"O", 1}, {"H", 2}}, {{"O", 2}, {"H", 1}}},
                    {}, nullptr);
            } else if (page == QLatin1String("chalk_drag")) {
                screen = new CarbonateBuilder({}, nullptr);
            } else if (page == QLatin1String("label")) {
                // l10n: source only
                screen = new LabelGame(QStringLiteral("Эрхтнийг нэрлэ"), QString(),
                                       {{"heart", "🫀", "Зүрх"},
                                        {"lungs", "🫁", "Уушги"},
                                        {"brain", "🧠", "Тархи"}},
                                       {}, nullptr);
            } else {
                // The sample sets, and the built-in composition and sorting sets by their ids.
                const QHash<QString, QString> ids{
                    {"match", "act-particles-match"},
                    {"match_drag", "act-particles-match"},
                    {"sort", "act-states-sort"},
                    {"sort_drag", "act-states-sort"},
                    {"air", "8169ccfa-e041-428a-9704-7f0189c87557"},
                    {"states", "6907c311-f80d-4762-8361-584d624bd74b"},
                    {"magnet", "4af06aa4-37d6-4f7c-b2a6-c7e7adb40f0b"},
                    {"substance", "106cbd10-91a5-4cf5-8e76-715dffe13ecd"},
                    {"substance_drag", "106cbd10-91a5-4cf5-8e76-715dffe13ecd"},
                };
                screen = makeActivityDetailScreen(container, &router, ids.value(page));
            }
            host->setContent(screen);
            engine.setRoot(host);
            host->setGeometry(QRectF(QPointF(), tools::windowLook(QSizeF(size)).canvas));
            run(time, 1000);
            if (page == QLatin1String("match_drag"))
                dragPartWay(engine, time, "match-left/fe", "match-right/fe", 0.85);
            if (auto* builder = dynamic_cast<MoleculeBuilder*>(screen)) {
                const QSizeF zone = builder->zone()->size();
                builder->dropAtom(QStringLiteral("O"), {zone.width() * 0.4, zone.height() * 0.45});
                builder->dropAtom(QStringLiteral("H"), {zone.width() * 0.4, zone.height() * 0.45});
                builder->dropAtom(QStringLiteral("Na"), {zone.width() * 0.75, zone.height() * 0.3});
                run(time, 300);
                if (page == QLatin1String("molecule_drag")) {
                    dragPartWay(engine, time, "element-chip/H", "placed-atom/a0", 1.0);
                } else if (QGraphicsObject* na = keyed(engine.scene(), "placed-atom/a2")) {
                    // The lone Na pulled past the zone's top edge: it glows red.
                    QGraphicsView* view = engine.view();
                    const QPoint a = view->mapFromScene(na->mapToScene(na->boundingRect().center()));
                    const QPoint top = view->mapFromScene(builder->zone()->mapToScene(
                        QPointF(zone.width() * 0.75, -20)));
                    mouse(view, QEvent::MouseButtonPress, a);
                    for (int i = 1; i <= 10; ++i)
                        mouse(view, QEvent::MouseMove, a + (top - a) * i / 10);
                    run(time, 300);
                }
            }
            if (page == QLatin1String("chalk_drag")) {
                auto* chalk = static_cast<CarbonateBuilder*>(screen);
                const QSizeF zone = chalk->zone()->size();
                chalk->dropChip(QStringLiteral("Ca"), CarbonateBoard::slotCenter(0, zone));
                chalk->dropChip(QStringLiteral("O"), CarbonateBoard::slotCenter(1, zone));
                run(time, 200);
                dragPartWay(engine, time, "element-chip/C", "carbonate-slot/3", 1.0);
            }
            if (page == QLatin1String("sort_drag")) {
                dragPartWay(engine, time, "sort-card/ice", "sort-bin/solid", 1.0);
                if (QGraphicsObject* bin = keyed(engine.scene(), "sort-bin/solid"))
                    mouse(engine.view(), QEvent::MouseButtonRelease,
                          engine.view()->mapFromScene(bin->sceneBoundingRect().center()));
                run(time, 300);
                dragPartWay(engine, time, "sort-card/steam", "sort-bin/gas", 0.9);
            }
            if (page == QLatin1String("substance_drag"))
                dragPartWay(engine, time, "sort-card/fog", "sort-bin/bodis", 0.8);
            failures += !tools::shootWindow(engine.scene(), QSizeF(size),
                                            dir + QLatin1Char('/') + page + suffix);
        }
    }
    {
        platform::ui::Engine engine;
        QGraphicsWidget* sheet = moleculeSheet();
        engine.setRoot(sheet);
        failures += !tools::shootScene(engine.scene(), QRectF(0, 0, 1520, 420),
                                       dir + QStringLiteral("/molecule_styles.png"));
    }
    platform::ui::CacheRegistry::clearAll();
    return failures == 0 ? 0 : 1;
}
