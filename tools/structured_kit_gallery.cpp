// Renders the structured game kit: the frame wide and compact with a keypad tray and with an
// overflowing chip tray, line and bar charts with a pick, and the blank leaf diagram with marks,
// badges and a path, in 1280×720 and 854×480 windows (and the frame at a 1280×720 canvas).
// Usage: structured_kit_gallery out_dir
#include "app/core/json/json_text.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_chips.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_entry.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_frame.h"
#include "app/features/activities/content/diagram/diagram_canvas.h"
#include "app/features/activities/content/chart/graph_chart_painter.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"
#include "shot_setup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>

using namespace zirvel;
using namespace zirvel::biokit;

namespace {

GraphChart chartOf(const char* json)
{
    return *GraphChart::tryParse(*jsonf::parse(QString::fromUtf8(json)));
}

// l10n: source only
const char* kLine = R"({"x":{"label":"Хугацаа","unit":"мин"},"y":{"label":"Бөмбөлөг"},
  "markers":true,"series":[{"label":"Гэрэлтэй","points":[[0,0],[2,6],[4,11],[6,15],[8,18]]},
  {"label":"Сүүдэрт","points":[[0,0],[2,2],[4,4],[6,5],[8,6]]}]})";
// l10n: source only
const char* kBar = R"({"type":"bar","x":{"categories":["Нар","Үүл","Бороо","Шөнө"]},
  "y":{"label":"Температур","unit":"°C"},
  "series":[{"label":"Өглөө","values":[12,8,5,-3]},{"label":"Орой","values":[18,11,7,-1]}]})";

Diagram leaf()
{
    QFile f(platform::app::assetPath(QStringLiteral("data/bio/diagrams.json")));
    f.open(QIODevice::ReadOnly);
    const auto v = jsonf::parse(QString::fromUtf8(f.readAll()));
    return *Diagram::lookup(v->get_object(), QStringLiteral("leaf_sample"), std::nullopt);
}

QGraphicsWidget* diagramCanvas(bool wide)
{
    DiagramCanvas::Inputs in;
    in.marks = {{"blade", RegionMarkStyle::found},
                {"stoma", RegionMarkStyle::selected},
                {"stalk", RegionMarkStyle::wrong}};
    in.badges = {{"vein", "1"}, {"stoma", "2"}, {"stalk", "3"}, {"blade", ""}};
    in.path = {"blade", "vein", "stoma", "stoma"};
    in.wrongSteps = {2, 3};
    in.wide = wide;
    return new DiagramCanvas(leaf(), std::move(in));
}

class ChartItem : public GraphChartView {
public:
    using GraphChartView::GraphChartView;
};

QStringList manyChips()
{
    // l10n: source only
    return {"Хлоропласт", "Митохондри",      "Эсийн хана",
            "Цөм",        "Вакуоль",         "Эсийн мембран",
            "Рибосом",    "Цитоплазм",       "Гольджийн аппарат",
            "Лизосом",    "Эндоплазмын тор", "Центриоль",
            "Хромосом",   "Амсар",           "Судал"};
}

BioActivityFrame* frame(QGraphicsScene& scene, QSizeF canvas, int variant)
{
    auto* f = new BioActivityFrame;
    BioActivityFrame::Inputs in;
    in.title = QStringLiteral("Навчны бүтэц");         // l10n: source only
    in.successLabel = QStringLiteral("Баяр хүргэе!");  // l10n: source only
    if (variant == 0) {
        in.instruction = QStringLiteral(
            "Гэрэлтэй үед 5 минутад хэдэн бөмбөлөг гарсан бэ?");  // l10n: source only
        in.stage = [](const BioLayout& l) {
            auto* chart = new ChartItem(chartOf(kLine), {.wide = l.wide, .decimalComma = true});
            chart->setPick(5.0, std::nullopt);
            return chart;
        };
        in.tray = [](const BioLayout& l) {
            auto* pad = new BioKeypad([](const QString&) {}, true);
            pad->setMinimumHeight(l.wide ? 56 : 46);
            return buildBioTray(pad);
        };
        in.feedback = FeedbackState::correct;
        in.feedbackText = QStringLiteral("Зөв!");
    } else {
        in.instruction =
            QStringLiteral("Хэсэг бүрийн нэрийг зөв байранд нь чир");  // l10n: source only
        in.trayChips = manyChips();
        in.stage = [](const BioLayout& l) { return diagramCanvas(l.wide); };
        const QStringList chips = manyChips();
        in.tray = [chips](const BioLayout& l) {
            BioChipTray::Inputs t;
            t.plan = *l.plan;
            t.chips = chips;
            t.chipBuilder = [chips](int i, const BioChipPlan& plan) {
                return new BioChip(chips[i], i == 2, plan.wide, plan);
            };
            return buildBioTray(new BioChipTray(std::move(t)));
        };
        in.feedback = FeedbackState::wrong;
    }
    f->setInputs(std::move(in));
    scene.addItem(f);
    f->setGeometry(QRectF(QPointF(), canvas));
    return f;
}

void settle(platform::time::FakeTime& time)
{
    for (int i = 0; i < 40; ++i) {
        time.advanceMs(20);
        QCoreApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    tools::preferOffscreen();
    QApplication app(argc, argv);
    tools::setUpAppLook();
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(dir);
    bool ok = true;
    const auto name = [&](const QString& what, QSizeF s) {
        return QDir(dir).filePath(
            QStringLiteral("%1_%2x%3.png").arg(what).arg(s.width()).arg(s.height()));
    };

    for (QSizeF window : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        for (int variant : {0, 1}) {
            QGraphicsScene scene;
            const QSizeF canvas = tools::windowLook(window).canvas;
            scene.setSceneRect(QRectF(QPointF(), canvas));
            scene.addRect(scene.sceneRect(), Qt::NoPen, QColor(0xFF, 0xF8, 0xEE));
            frame(scene, canvas, variant);
            settle(time);
            ok &= tools::shootWindow(
                &scene, window,
                name(variant == 0 ? "kit_frame_keypad" : "kit_frame_chips", window));
        }
        QGraphicsScene scene;
        const QSizeF canvas = tools::windowLook(window).canvas;
        scene.setSceneRect(QRectF(QPointF(), canvas));
        scene.addRect(scene.sceneRect(), Qt::NoPen, Qt::white);
        auto* line = new ChartItem(chartOf(kLine), {.wide = false});
        line->setPick(3.0, std::nullopt);
        line->setGeometry(QRectF(0, 0, canvas.width() / 2, canvas.height() / 2));
        scene.addItem(line);
        auto* bar = new ChartItem(chartOf(kBar), {.wide = false, .decimalComma = true});
        bar->setPick(std::nullopt, 2);
        bar->setGeometry(QRectF(canvas.width() / 2, 0, canvas.width() / 2, canvas.height() / 2));
        scene.addItem(bar);
        auto* canvasItem = diagramCanvas(false);
        scene.addItem(canvasItem);
        canvasItem->setGeometry(
            QRectF(0, canvas.height() / 2, canvas.width(), canvas.height() / 2));
        settle(time);
        ok &= tools::shootWindow(&scene, window, name("kit_chart_diagram", window));
    }
    // Logical 1280×720: the wide metrics.
    for (int variant : {0, 1}) {
        QGraphicsScene scene;
        const QSizeF canvas(1280, 720);
        scene.setSceneRect(QRectF(QPointF(), canvas));
        scene.addRect(scene.sceneRect(), Qt::NoPen, QColor(0xFF, 0xF8, 0xEE));
        frame(scene, canvas, variant);
        settle(time);
        ok &= tools::shootScene(&scene, scene.sceneRect(),
                                name(variant == 0 ? "kit_wide_keypad" : "kit_wide_chips", canvas));
    }
    return ok ? 0 : 1;
}
