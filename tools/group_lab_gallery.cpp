// Draws the group lab's observation panel and small views from hand-built views into PNGs to
// look at: the panel for each experiment of the four groups along a run, the property charts,
// the cylinders, chips, shell diagrams and the radioactive badge, and the four catalogue cards'
// pictures at two shapes:
//   group_lab_gallery [out-folder] [language]
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/group_lab/view/group_lab_panel.h"
#include "app/features/simulators/sims/group_lab/view/group_lab_preview.h"
#include "app/features/simulators/sims/group_lab/view/group_lab_views.h"
#include "platform/ui/fonts.h"
#include "platform/ui/paint/render_image.h"

#include <QApplication>
#include <QCoroTask>
#include <QDir>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <cstdio>

using namespace zirvel;
using namespace zirvel::gl;

namespace {

const QColor kPaper = QColor::fromRgba(0xFFFFF6EA);

GlView view(GlGroup g, GlExp e, const char* sym, double progress, bool running = true)
{
    GlView v;
    v.group = g;
    v.exp = e;
    v.sym = QString::fromUtf8(sym);
    v.running = running;
    v.progress = progress;
    v.indicator = *vlIndicator("fenol");
    v.metric = glMetrics(g).front();
    return v;
}

// Panels side by side, 300 × 520 each.
bool panels(const QString& file, const std::vector<GlView>& views)
{
    QGraphicsScene scene;
    const double w = 300, h = 520, gap = 16;
    const double width = gap + double(views.size()) * (w + gap);
    scene.addRect(QRectF(0, 0, width, h + 2 * gap), Qt::NoPen, kPaper)->setZValue(-1);
    for (size_t i = 0; i < views.size(); ++i) {
        auto* panel = new GlPanelView(views[i]);
        scene.addItem(panel);
        panel->resize(w, h);
        panel->setPos(gap + double(i) * (w + gap), gap);
    }
    QCoreApplication::processEvents();
    const QImage image = platform::ui::renderSceneArea(&scene, QRectF(0, 0, width, h + 2 * gap), 1.5);
    std::printf("wrote %s\n", qPrintable(file));
    return image.save(file);
}

bool smallViews(const QString& file)
{
    QGraphicsScene scene;
    const double width = 700;
    double y = 16;
    auto place = [&](QGraphicsWidget* w, double h) {
        scene.addItem(w);
        w->resize(width - 32, h);
        w->setPos(16, y);
        y += h + 20;
    };
    place(glBarChart({.bars = glBars(GlGroup::g1a, GlMetric::density, "Na"), .refValue = 1.0, .fontSize = 8.5}), 60);
    place(glBarChart({.bars = glBars(GlGroup::g7a, GlMetric::mp, "Br"),
                      .refLabel = tr(QStringLiteral("Хайлах цэг")),
                      .shift = 273,
                      .fontSize = 10,
                      .showValues = true}),
          120);
    place(glBarChart({.bars = glBars(GlGroup::g7a, GlMetric::color, "I"), .fontSize = 10, .showValues = true}), 100);
    place(glBarChart({.bars = glBars(GlGroup::g8a, GlMetric::density, "Ne"),
                      .refValue = kAirDensity,
                      .refLabel = QStringLiteral("1.29"),
                      .fontSize = 10,
                      .showValues = true}),
          120);
    place(glCylinders(QStringLiteral("Ar"), {}), 160);
    auto* shells = new QGraphicsWidget;
    double x = 0;
    for (const char* s : {"He", "Ne", "Ar", "Kr", "Xe", "Rn"}) {
        auto* v = new platform::ui::PainterView(std::make_shared<GlShellPainter>(glElement(GlGroup::g8a, s).shells),
                                                shells);
        v->resize(80, 80);
        v->setPos(x, 0);
        x += 100;
    }
    place(shells, 80);
    auto* badge = glRadioactiveBadge(tr(QStringLiteral("Цацраг идэвхт — сургуулийн лабораторид ашигладаггүй.")));
    place(badge, 26);
    scene.addRect(QRectF(0, 0, width, y), Qt::NoPen, kPaper)->setZValue(-1);
    QCoreApplication::processEvents();
    const QImage image = platform::ui::renderSceneArea(&scene, QRectF(0, 0, width, y), 1.5);
    std::printf("wrote %s\n", qPrintable(file));
    return image.save(file);
}

// The four cards' pictures in a row, at a card's 200 × 140 and on a wide card.
bool previews(const QString& file)
{
    QGraphicsScene scene;
    const double gap = 16, width = gap + 4 * (300 + gap), height = 2 * 140 + 3 * gap;
    scene.addRect(QRectF(0, 0, width, height), Qt::NoPen, kPaper)->setZValue(-1);
    const GlGroup groups[] = {GlGroup::g1a, GlGroup::g2a, GlGroup::g7a, GlGroup::g8a};
    for (int i = 0; i < 4; ++i)
        for (int row = 0; row < 2; ++row) {
            auto* card = new GroupLabPreview(groups[i]);
            scene.addItem(card);
            card->resize(row == 0 ? 200 : 300, 140);
            card->setPos(gap + i * (300 + gap), gap + row * (140 + gap));
            scene.addRect(QRectF(card->pos(), card->size()), QPen(QColor(0, 0, 0, 40)), Qt::NoBrush);
        }
    QCoreApplication::processEvents();
    const QImage image = platform::ui::renderSceneArea(&scene, QRectF(0, 0, width, height), 1.5);
    std::printf("wrote %s\n", qPrintable(file));
    return image.save(file);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ui::registerFontsIn(QCoreApplication::applicationDirPath() + QStringLiteral("/../assets/fonts"));
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    if (argc > 2) {
        auto load = L10n::current().load(QString::fromLocal8Bit(argv[2]));
        Q_UNUSED(load);
    }
    QDir().mkpath(dir);
    bool ok = true;

    GlView salts = view(GlGroup::g7a, GlExp::salts, "Cl", 0.6);
    salts.halogenWater = QStringLiteral("Cl2");
    salts.addedWaters = {QStringLiteral("I2"), QStringLiteral("Cl2")};
    GlView hot = view(GlGroup::g2a, GlExp::water, "Mg", 1);
    hot.hotWater = true;
    GlView glow = view(GlGroup::g8a, GlExp::glow, "Ne", 1);
    glow.glowOn = glow.glowSeen = true;
    GlView react = view(GlGroup::g8a, GlExp::react, "Kr", 1);
    react.tried = {QStringLiteral("O2"), QStringLiteral("flame")};
    ok = panels(dir + "/group_lab_panels_metals.png",
                {view(GlGroup::g1a, GlExp::water, "K", 0.55), view(GlGroup::g1a, GlExp::look, "Fr", 1), hot,
                 view(GlGroup::g2a, GlExp::burn, "Sr", 1), view(GlGroup::g1a, GlExp::compare, "Fr", 1, false)})
         && ok;
    ok = panels(dir + "/group_lab_panels_gases.png",
                {salts, view(GlGroup::g7a, GlExp::metals, "F", 1), view(GlGroup::g7a, GlExp::look, "I", 1), glow, react,
                 view(GlGroup::g8a, GlExp::balloon, "Rn", 1)})
         && ok;
    ok = smallViews(dir + "/group_lab_small_views.png") && ok;
    ok = previews(dir + "/group_lab_previews.png") && ok;
    return ok ? 0 : 1;
}
