// Draws the rest of the lab kit into PNGs to look at: every tool, the swatches of the reaction
// table's substances, the indicator bar in its three states, the radioactivity mark, the
// catalogue molecules in both styles, and the matter effects at three phases:
//   lab_kit_gallery [out-folder]
#include "app/features/simulators/sims/common/model/lab_glass.h"
#include "app/features/simulators/sims/common/model/mol_struct.h"
#include "app/features/simulators/sims/common/view/lab_fx_matter.h"
#include "app/features/simulators/sims/common/view/lab_glass_paint.h"
#include "app/features/simulators/sims/common/view/lab_stage.h"
#include "app/features/simulators/sims/common/view/lab_tools.h"
#include "app/features/simulators/sims/common/view/mol_struct_paint.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_tables.h"
#include "platform/ui/fonts.h"
#include "platform/ui/paint/render_image.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <functional>

using namespace zirvel;

namespace {

const QColor kPaper = QColor::fromRgba(0xFFFFF6EA);
const QColor kBlue = QColor::fromRgba(0xFF3D84C6);
const QColor kWater = QColor::fromRgba(0xFFBFE3F5);

struct Cell {
    QString caption;
    std::function<void(QPainter*, const QRectF&)> draw;
};

void frame(QPainter* p, const QRectF& r)
{
    p->save();
    p->setPen(QPen(QColor::fromRgba(0x66E05A24), 1, Qt::DashLine));
    p->setBrush(Qt::NoBrush);
    p->drawRect(r);
    p->restore();
}

bool sheet(const QString& file, int columns, double cellW, double cellH,
           const std::vector<Cell>& cells)
{
    const int rows = int((cells.size() + columns - 1) / columns);
    QImage image(int(cellW * columns), int(cellH * rows), QImage::Format_ARGB32_Premultiplied);
    image.fill(kPaper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Nunito"));
    font.setPixelSize(12);
    for (size_t i = 0; i < cells.size(); ++i) {
        const QRectF cell((i % columns) * cellW, (i / columns) * cellH, cellW, cellH);
        p.save();
        cells[i].draw(&p, cell.adjusted(12, 12, -12, -24));
        p.restore();
        p.setFont(font);
        p.setPen(QColor::fromRgba(0xFF4F3E38));
        p.drawText(QRectF(cell.left(), cell.bottom() - 20, cell.width(), 16), Qt::AlignCenter,
                   cells[i].caption);
    }
    p.end();
    const bool ok = image.save(file);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
    return ok;
}

// A beaker of water whose liquid the effect draws into.
void inBeaker(QPainter* p, const QRectF& c,
              const std::function<void(QPainter*, const LabGlass&, const QRectF&)>& draw)
{
    const QRectF r(c.center().x() - 70, c.bottom() - 166, 140, 166);
    const auto g = labGlass(LabVessel::beaker, r);
    paintGlassBack(p, *g, kLabLook);
    const double top = g->levelY(0.7);
    const QRectF box(g->interior().boundingRect().left(), top, g->interior().boundingRect().width(),
                     g->levelY(0) - top);
    paintGlassInside(p, *g, [&](QPainter* q) {
        paintGlassLiquid(q, *g, kWater, top);
        draw(q, *g, box);
    });
    paintGlassSurface(p, *g, kLabLook, kWater, top);
    paintGlassFront(p, *g, kLabLook, std::nullopt, kWater.rgba(), top);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ui::registerFontsIn(QCoreApplication::applicationDirPath()
                                  + QStringLiteral("/../assets/fonts"));
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(dir);

    std::vector<Cell> tools;
    for (double size : {44.0, 88.0, 176.0})
        tools.push_back(
            {QStringLiteral("spirit lamp %1").arg(size), [size](QPainter* p, const QRectF& c) {
                 const QPointF foot(c.center().x(), c.bottom() - 6);
                 frame(p, QRectF(foot.x() - size / 2, foot.y() - size * 67 / 88, size,
                                 size * 67 / 88));
                 paintLabSpiritLamp(p, foot, size);
             }});
    tools.push_back({"stand + clamp", [](QPainter* p, const QRectF& c) {
                         const QPointF base(c.center().x() + 30, c.bottom() - 6);
                         paintLabStand(p, kLabLook, base, 160, 170);
                         paintLabClamp(p, kLabLook, base + QPointF(0, -120), 52);
                     }});
    tools.push_back({"stand 96 x 66", [](QPainter* p, const QRectF& c) {
                         const QPointF base(c.center().x() + 20, c.bottom() - 6);
                         frame(p, QRectF(base.x() - 48, base.y() - 66, 96, 66));
                         paintLabStand(p, kLabLook, base, 96, 66);
                     }});
    tools.push_back({"spoon, crystals", [](QPainter* p, const QRectF& c) {
                         paintLabSpoon(p, kLabLook, c.center() + QPointF(-40, 40), 30,
                                       c.top() + 10);
                         paintLabCrystal(p, kLabLook, c.center() + QPointF(30, 0), kBlue, 22, 0);
                         paintLabCrystal(p, kLabLook, c.center() + QPointF(60, 40),
                                         QColor::fromRgba(0xFF4CAF50), 30, 0.7);
                     }});
    for (int seed : {0, 1, 2})
        tools.push_back(
            {QStringLiteral("heap seed %1").arg(seed), [seed](QPainter* p, const QRectF& c) {
                 const QPointF base(c.center().x(), c.bottom() - 20);
                 paintLabHeap(p, kLabLook, base, QColor::fromRgba(0xFFF2D24A), 120, seed);
             }});
    tools.push_back(
        {"rack with tubes", [](QPainter* p, const QRectF& c) {
             const QRectF r(c.left() + 10, c.bottom() - 90, c.width() - 20, 90);
             frame(p, r);
             paintLabRack(p, kLabLook, r, false);
             for (int i = 0; i < 3; ++i) {
                 const double x = r.left() + r.width() * (0.3 + 0.2 * i);
                 const auto g =
                     labGlass(LabVessel::testTube, QRectF(x - 10, r.top() - 60, 20, 140));
                 paintGlassBack(p, *g, kLabLook);
                 paintGlassFront(p, *g, kLabLook, std::nullopt, std::nullopt, std::nullopt);
             }
             paintLabRack(p, kLabLook, r, true);
         }});
    tools.push_back({"tripod 135 x 96", [](QPainter* p, const QRectF& c) {
                         const QPointF base(c.center().x(), c.bottom() - 6);
                         frame(p, QRectF(base.x() - 67.5, base.y() - 96, 135, 96));
                         paintLabTripod(p, kLabLook, base, 135, 96);
                     }});
    tools.push_back({"dish with crystals", [](QPainter* p, const QRectF& c) {
                         const QRectF r(c.center().x() - 90, c.bottom() - 60, 180, 52);
                         frame(p, r);
                         paintLabDish(p, kLabLook, r, false);
                         for (int i = 0; i < 4; ++i)
                             paintLabCrystal(p, kLabLook,
                                             QPointF(r.center().x() - 30 + 20 * i, r.top() + 14),
                                             kBlue, 14, 0.4 * i);
                         paintLabDish(p, kLabLook, r, true);
                     }});
    tools.push_back({"splint, rod", [](QPainter* p, const QRectF& c) {
                         paintLabSplint(p, kLabLook, c.topLeft() + QPointF(20, 40),
                                        c.topRight() + QPointF(-20, 20));
                         paintLabRod(p, c.bottomLeft() + QPointF(20, -30),
                                     c.topRight() + QPointF(-40, 80));
                         paintLabSplint(p, kLabLook, c.center() + QPointF(-10, 40),
                                        c.center() + QPointF(10, 40));
                     }});
    for (double f : {0.0, 0.5, 1.0})
        tools.push_back(
            {QStringLiteral("thermometer %1").arg(f), [f](QPainter* p, const QRectF& c) {
                 const QRectF r(c.center().x() - 9, c.bottom() - 200, 18, 196);
                 frame(p, r);
                 paintLabThermometer(p, r, f);
             }});
    bool ok = sheet(dir + "/lab_kit_tools.png", 5, 240, 260, tools);

    std::vector<Cell> swatches;
    for (const rl::RlSub& s : rl::substanceTable())
        swatches.push_back(
            {s.formula, [s](QPainter* p, const QRectF& c) {
                 SubstanceSwatch swatch(s, 40);
                 p->translate(c.center()
                              - QPointF(swatch.size().width() / 2, swatch.size().height() / 2));
                 platform::ui::paintItemTree(p, &swatch);
             }});
    swatches.push_back({"radioactive", [](QPainter* p, const QRectF& c) {
                            RadioactiveMark mark(40);
                            p->translate(c.center() - QPointF(20, 20));
                            platform::ui::paintItemTree(p, &mark);
                        }});
    swatches.push_back({"Na molten", [](QPainter* p, const QRectF& c) {
                            paintMetalPiece(p, c.center(), 46, QColor::fromRgba(0xFFC9CED3),
                                            {.molten = true});
                        }});
    std::printf("%zu substances\n", rl::substanceTable().size());
    ok = sheet(dir + "/lab_kit_swatches.png", 12, 90, 90, swatches) && ok;

    {
        QGraphicsScene scene;
        const std::optional<VlIndicator> litmus = *vlIndicator("lakmus");
        auto* a = new IndicatorBar(std::nullopt, {}, true, 0, true);
        auto* b = new IndicatorBar(litmus, {}, true, -1, true);
        auto* d = new IndicatorBar(litmus, {}, false, 1, true);
        double y = 10;
        for (IndicatorBar* bar : {a, b, d}) {
            scene.addItem(bar);
            bar->resize(520, bar->effectiveSizeHint(Qt::PreferredSize, {520, -1}).height());
            bar->setPos(10, y);
            y += bar->size().height() + 16;
        }
        scene.addRect(QRectF(0, 0, 540, y), Qt::NoPen, kPaper)->setZValue(-1);
        const QImage image = platform::ui::renderSceneArea(&scene, QRectF(0, 0, 540, y), 2);
        ok = image.save(dir + "/lab_kit_indicator_bar.png") && ok;
        std::printf("wrote %s\n", qPrintable(dir + "/lab_kit_indicator_bar.png"));
    }

    for (bool spaceFilling : {false, true}) {
        std::vector<Cell> mols;
        for (const MolDef& s : molDefs())
            mols.push_back({s.formula, [&s, spaceFilling](QPainter* p, const QRectF& c) {
                                MolStructPainter(&s, spaceFilling, true, true).paint(*p, c.size());
                                Q_UNUSED(p);
                            }});
        // The painter draws in its own box: shift each cell's origin.
        for (Cell& cell : mols) {
            auto inner = cell.draw;
            cell.draw = [inner](QPainter* p, const QRectF& c) {
                p->translate(c.topLeft());
                inner(p, c);
            };
        }
        ok =
            sheet(dir + (spaceFilling ? "/lab_kit_molecules_filled.png" : "/lab_kit_molecules.png"),
                  8, 200, 160, mols)
            && ok;
    }

    std::vector<Cell> fx;
    for (double phase : {0.15, 0.5, 0.85}) {
        fx.push_back(
            {QStringLiteral("streamers %1").arg(phase), [phase](QPainter* p, const QRectF& c) {
                 inBeaker(p, c, [&](QPainter* q, const LabGlass&, const QRectF& box) {
                     paintLabStreamers(q, box, QPointF(box.center().x(), box.top()),
                                       QColor::fromRgba(0xFF7B3FA0), phase, 2);
                 });
             }});
        fx.push_back(
            {QStringLiteral("smoke, steam t %1").arg(phase), [phase](QPainter* p, const QRectF& c) {
                 paintLabSmoke(p, QPointF(c.center().x() - 45, c.bottom() - 10), 150, phase);
                 p->fillRect(c.adjusted(c.width() / 2, 0, 0, 0), QColor::fromRgba(0xFF37474F));
                 paintLabSteam(p, QPointF(c.center().x() + 55, c.bottom() - 10), 150, phase);
             }});
        fx.push_back(
            {QStringLiteral("haze t %1").arg(phase), [phase](QPainter* p, const QRectF& c) {
                 frame(p, c);
                 paintLabHaze(p, c, QColor::fromRgba(0xFFB5C93A), phase, 1.5);
             }});
        fx.push_back({QStringLiteral("sediment %1").arg(int(phase * 30)),
                      [phase](QPainter* p, const QRectF& c) {
                          inBeaker(p, c, [&](QPainter* q, const LabGlass& g, const QRectF&) {
                              paintLabSediment(q, kLabLook, g, QColor::fromRgba(0xFFF5F1E8),
                                               phase * 30, 1);
                          });
                      }});
        fx.push_back(
            {QStringLiteral("flakes t %1").arg(phase), [phase](QPainter* p, const QRectF& c) {
                 inBeaker(p, c, [&](QPainter* q, const LabGlass& g, const QRectF& box) {
                     paintLabFlakes(q, box, QColor::fromRgba(0xFF2F80C2), phase, g.levelY(0));
                 });
             }});
        fx.push_back({QStringLiteral("cloud %1").arg(phase), [phase](QPainter* p, const QRectF& c) {
                          inBeaker(p, c, [&](QPainter* q, const LabGlass&, const QRectF& box) {
                              paintLabCloud(q, box.center(), QColor::fromRgba(0xFFF5F1E8), 3,
                                            30 + 40 * phase, 0.3 + 0.7 * phase);
                          });
                      }});
    }
    ok = sheet(dir + "/lab_kit_fx.png", 6, 220, 230, fx) && ok;
    return ok ? 0 : 1;
}
