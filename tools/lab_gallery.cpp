// Draws the lab drawing kit into PNGs to look at: every vessel empty and filled, beakers and
// cylinders at three widths, droppers, burettes, thermometers, flames and each effect at three
// phases, each cell with its frame box; and the cavity edge at 2x, as the glass draws it beside a
// plain clip:  lab_gallery [out-folder]
#include "app/features/simulators/sims/common/model/lab_dropper_burette.h"
#include "app/features/simulators/sims/common/model/lab_glass.h"
#include "app/features/simulators/sims/common/view/flame_paint.h"
#include "app/features/simulators/sims/common/view/lab_fx.h"
#include "app/features/simulators/sims/common/view/lab_glass_paint.h"
#include "app/features/simulators/sims/common/view/thermometer.h"
#include "platform/ui/fonts.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <functional>

using namespace zirvel;

namespace {

const QColor kPaper = QColor::fromRgba(0xFFFFF6EA);
const QColor kBlue = QColor::fromRgba(0xFF4FC3F7);
const QColor kCopper = QColor::fromRgba(0xFF3D84C6);

struct Cell {
    QString caption;
    std::function<void(QPainter*, const QRectF&)> draw;
};

void caption(QPainter* p, const QRectF& cell, const QString& text)
{
    QFont font(QStringLiteral("Nunito"));
    font.setPixelSize(12);
    p->setFont(font);
    p->setPen(QColor::fromRgba(0xFF4F3E38));
    p->drawText(QRectF(cell.left(), cell.bottom() - 18, cell.width(), 16), Qt::AlignCenter, text);
}

void frame(QPainter* p, const QRectF& r)
{
    p->save();
    p->setPen(QPen(QColor::fromRgba(0x66E05A24), 1, Qt::DashLine));
    p->setBrush(Qt::NoBrush);
    p->drawRect(r);
    p->restore();
}

void vessel(QPainter* p, LabVessel v, const QRectF& r, std::optional<QColor> liquid, double fill,
            double t = 0)
{
    const auto g = labGlass(v, r);
    paintGlassBack(p, *g, kLabLook);
    std::optional<double> top;
    if (liquid) {
        top = g->levelY(fill);
        paintGlassInside(p, *g, [&](QPainter* q) {
            paintGlassLiquid(q, *g, *liquid, *top);
            const QRectF box(g->interior().boundingRect().left(), *top,
                             g->interior().boundingRect().width(), g->levelY(0) - *top);
            paintLabBubbles(
                q, box, t, {.burst = true, .color = Qt::white, .origin = std::nullopt, .vigor = 2});
        });
        paintGlassSurface(p, *g, kLabLook, *liquid, *top);
    }
    paintGlassFront(p, *g, kLabLook, std::nullopt,
                    liquid ? std::optional<quint32>(liquid->rgba()) : std::nullopt, top);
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
    for (size_t i = 0; i < cells.size(); ++i) {
        const QRectF cell((i % columns) * cellW, (i / columns) * cellH, cellW, cellH);
        p.save();
        cells[i].draw(&p, cell.adjusted(14, 14, -14, -26));
        p.restore();
        caption(&p, cell, cells[i].caption);
    }
    p.end();
    const bool ok = image.save(file);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
    return ok;
}

QRectF fitted(const QRectF& cell, double w, double h)
{
    return QRectF(cell.center().x() - w / 2, cell.bottom() - h - 6, w, h);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::ui::registerFontsIn(QCoreApplication::applicationDirPath()
                                  + QStringLiteral("/../assets/fonts"));
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(dir);

    const std::vector<std::pair<LabVessel, QString>> vessels = {
        {LabVessel::beaker, "beaker"},      {LabVessel::flask, "flask"},
        {LabVessel::testTube, "test tube"}, {LabVessel::gasJar, "gas jar"},
        {LabVessel::cylinder, "cylinder"},  {LabVessel::trough, "trough"}};
    std::vector<Cell> glass;
    for (const auto& [kind, name] : vessels) {
        const LabVessel v = kind;
        const LabGlassForm& s = labGlassForm(v);
        glass.push_back({name + " empty", [v, s](QPainter* p, const QRectF& c) {
                             const QRectF r = fitted(c, s.width, s.height);
                             frame(p, r);
                             vessel(p, v, r, std::nullopt, 0);
                         }});
    }
    for (const auto& [kind, name] : vessels) {
        const LabVessel v = kind;
        const LabGlassForm& s = labGlassForm(v);
        glass.push_back({name + " filled", [v, s](QPainter* p, const QRectF& c) {
                             const QRectF r = fitted(c, s.width, s.height);
                             frame(p, r);
                             vessel(p, v, r, kBlue, 0.55, 0.3);
                         }});
    }
    for (double w : {59.0, 118.0, 236.0})
        glass.push_back(
            {QStringLiteral("beaker %1 wide").arg(w), [w](QPainter* p, const QRectF& c) {
                 const QRectF r = fitted(c, w, w * 140 / 118);
                 frame(p, r);
                 vessel(p, LabVessel::beaker, r, kCopper, 0.6, 0.6);
             }});
    for (double w : {17.0, 34.0, 60.0})
        glass.push_back(
            {QStringLiteral("cylinder %1 wide").arg(w), [w](QPainter* p, const QRectF& c) {
                 const QRectF r = fitted(c, w, w * 170 / 34);
                 frame(p, r);
                 vessel(p, LabVessel::cylinder, r, kBlue, 0.4);
             }});
    bool ok = sheet(dir + QStringLiteral("/lab_gallery_glass.png"), 6, 280, 360, glass);

    std::vector<Cell> tools;
    for (double size : {44.0, 88.0, 176.0})
        tools.push_back(
            {QStringLiteral("dropper %1").arg(size), [size](QPainter* p, const QRectF& c) {
                 const QPointF tip(c.center().x(), c.bottom() - 6);
                 frame(p, QRectF(tip.x() - size * 0.13, tip.y() - size, size * 0.26, size));
                 paintLabDropper(p, kLabLook, kCopper, tip, size);
             }});
    struct Burette {
        double height;
        std::optional<QColor> colour;
        bool open;
        QString name;
    };
    for (const Burette& b : {Burette{150, kCopper, false, "burette 150 shut"},
                             Burette{250, kCopper, true, "burette 250 open"},
                             Burette{300, std::nullopt, false, "burette 300 empty"},
                             Burette{300, kCopper, true, "burette 300 open"}})
        tools.push_back({b.name, [b](QPainter* p, const QRectF& c) {
                             const QPointF base(c.center().x() - 10, c.bottom() - 6);
                             frame(p, labBuretteTapBounds(base, b.height));
                             paintLabBurette(p, b.colour, b.open, base, c, b.height);
                         }});
    for (double f : {0.0, 0.5, 1.0})
        tools.push_back(
            {QStringLiteral("thermometer %1").arg(f), [f](QPainter* p, const QRectF& c) {
                 const QRectF r(c.center().x() - 23, c.bottom() - 206, 46, 200);
                 frame(p, r);
                 p->translate(r.topLeft());
                 ThermometerPainter(f, QColor::fromRgba(0xFFD94B3D)).paint(*p, r.size());
             }});
    struct Flame {
        QColor colour;
        bool luminous;
        double t;
        QString name;
    };
    for (const Flame& f : {Flame{QColor::fromRgba(0xFFF08A24), true, 0.0, "flame t 0"},
                           Flame{QColor::fromRgba(0xFFF08A24), true, 0.33, "flame t 0.33"},
                           Flame{QColor::fromRgba(0xFFF08A24), true, 0.66, "flame t 0.66"},
                           Flame{QColor::fromRgba(0xFF3355E8), false, 0.2, "blue non-luminous"},
                           Flame{QColor::fromRgba(0xFFD32F2F), true, 0.5, "lithium red"}})
        tools.push_back({f.name, [f](QPainter* p, const QRectF& c) {
                             const FlamePaints paints = buildFlamePaints(f.colour, f.luminous, 60);
                             const QPointF base(c.center().x(), c.bottom() - 10);
                             frame(p, QRectF(base.x() - 26, base.y() - 110, 52, 110));
                             paintFlame(p, base, paints, 26, 110, f.t);
                         }});
    ok = sheet(dir + QStringLiteral("/lab_gallery_tools.png"), 5, 220, 360, tools) && ok;

    std::vector<Cell> fx;
    for (double t : {0.1, 0.45, 0.8}) {
        fx.push_back(
            {QStringLiteral("bubbles t %1").arg(t), [t](QPainter* p, const QRectF& c) {
                 const QRectF box = c.adjusted(20, 30, -20, -10);
                 p->fillRect(box, QColor::fromRgba(0xFFBFE3F5));
                 frame(p, box);
                 paintLabBubbles(
                     p, box, t,
                     {.burst = true, .color = Qt::white, .origin = std::nullopt, .vigor = 4});
             }});
        fx.push_back(
            {QStringLiteral("from a point t %1").arg(t), [t](QPainter* p, const QRectF& c) {
                 const QRectF box = c.adjusted(20, 30, -20, -10);
                 p->fillRect(box, QColor::fromRgba(0xFFBFE3F5));
                 frame(p, box);
                 paintLabBubbles(p, box, t,
                                 {.burst = false,
                                  .color = Qt::white,
                                  .origin = QPointF(box.center().x(), box.bottom() - 10),
                                  .vigor = 2});
             }});
        fx.push_back({QStringLiteral("ripple t %1").arg(t), [t](QPainter* p, const QRectF& c) {
                          p->fillRect(c.adjusted(10, 40, -10, -40), QColor::fromRgba(0xFFBFE3F5));
                          paintLabRipple(p, c.center(), 120, t);
                      }});
        fx.push_back({QStringLiteral("glow, drop t %1").arg(t), [t](QPainter* p, const QRectF& c) {
                          paintLabGlow(p, c.center() - QPointF(40, 0), QColor::fromRgba(0xFFFFC93C),
                                       50, 0.6 + 0.4 * t);
                          paintLabDrop(p, kLabLook, c.center() + QPointF(50, -60 + 120 * t),
                                       kCopper, 5 + 5 * t);
                      }});
        fx.push_back(
            {QStringLiteral("pour width %1").arg(4 + 10 * t), [t](QPainter* p, const QRectF& c) {
                 const QPointF from = c.topLeft() + QPointF(20, 30);
                 const QPointF to = c.bottomRight() - QPointF(50, 20);
                 paintLabPour(p, from, to, kCopper, 4 + 10 * t);
             }});
    }
    ok = sheet(dir + QStringLiteral("/lab_gallery_fx.png"), 5, 240, 220, fx) && ok;

    // The cavity edge at 2x: the glass's inside beside a clip set with antialiasing off.
    QImage zoom(760, 420, QImage::Format_ARGB32_Premultiplied);
    zoom.fill(kPaper);
    {
        QPainter p(&zoom);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(2, 2);
        const auto g = labGlass(LabVessel::flask, QRectF(20, 30, 116, 150));
        auto fillIt = [&](QPainter* q) {
            paintGlassLiquid(q, *g, QColor::fromRgba(0xFF2E7D32), 40);
        };
        paintGlassInside(&p, *g, fillIt);
        p.translate(190, 0);
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setClipPath(g->interior());
        p.setRenderHint(QPainter::Antialiasing);
        fillIt(&p);
        p.restore();
    }
    const QString zoomFile = dir + QStringLiteral("/lab_gallery_cavity_2x.png");
    ok = zoom.save(zoomFile) && ok;
    std::printf("wrote %s\n", qPrintable(zoomFile));
    return ok ? 0 : 1;
}
