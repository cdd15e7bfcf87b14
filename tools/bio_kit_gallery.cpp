// Draws every figure of the biology figure kit with its frame box (dashed), at full size and
// small, and the kit's scene calls (bench, tubes, liquid, soft shapes, numerals), into one PNG:
//   bio_kit_gallery [out.png]
// A new figure file adds its figures to the list below.
#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "platform/ui/fonts.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

using namespace zirvel::bio;

namespace {

struct GalleryFigure {
    const char* name;
    BioKitFigure paint;
    QRectF frame;
};

void beakerWithLiquid(QPainter& p, const BioKitLook& look)
{
    paintBkBack(p, look);
    p.save();
    p.setClipPath(bkClip(), Qt::IntersectClip);
    bkLiquid(p, look, 0xFF5FA8D3, -70, 70, -80, 10, 0.75, 2.6, false);
    p.restore();
    bkLiquidSurface(p, look, 0xFF5FA8D3, 0, -80, 55, 7.2);
    paintBkFront(p, look);
    paintBkTicks(p, look);
}

const std::vector<GalleryFigure>& figures()
{
    static const std::vector<GalleryFigure> list = {
        {"paintBkBack", paintBkBack, QRectF(QPointF(-68, -148), QPointF(59, 0))},
        {"paintBkFront", paintBkFront, QRectF(QPointF(-68, -148), QPointF(59, 0))},
        {"paintBkTicks", paintBkTicks, QRectF(QPointF(-68, -148), QPointF(59, 0))},
        {"beaker with liquid", beakerWithLiquid, QRectF(QPointF(-68, -148), QPointF(59, 0))},
        {"paintHpPlate", paintHpPlate, QRectF(QPointF(-72, -34), QPointF(72, 1))},
    };
    return list;
}

QRectF box(double l, double t, double r, double b)
{
    return QRectF(QPointF(l, t), QPointF(r, b));
}

// Figures drawn once each, fitted to their cell.
const std::vector<GalleryFigure>& fittedFigures()
{
    using L = const BioKitLook&;
    static const std::vector<GalleryFigure> list = {
        {"paintBcNucleus", paintBcNucleus, box(-90, -92, 90, 92)},
        {"paintBcEnzyme + substrate",
         [](QPainter& p, L l) {
             paintBcEnzyme(p, l);
             paintBcSubstrate(p, l, 0xFF98A3A9);
         },
         box(-69, -31, 67, 97)},
        {"paintBcEnzymeDenat", paintBcEnzymeDenat, box(-71, -1, 71, 96)},
        {"products apart",
         [](QPainter& p, L l) {
             p.save();
             p.translate(-10, 0);
             paintBcProductA(p, l);
             p.translate(20, 0);
             paintBcProductB(p, l);
             p.restore();
         },
         box(-34, -31, 34, 21)},
        {"paintBcVillus", paintBcVillus, box(-55, -229, 55, 8)},
        {"paintBcDnaHelix", [](QPainter& p, L l) { paintBcDnaHelix(p, l, 0xFF5B7DB1, 0xFFF4A261); },
         box(0, -30, 100, 30)},
        {"codons, tRNA at +30, ribosome",
         [](QPainter& p, L l) {
             paintBcRiboLarge(p, l);
             paintBcRiboSmall(p, l);
             for (int i = -1; i <= 1; ++i) {
                 p.save();
                 p.translate(i * 60 - 30, 0);
                 paintBcMrna(p, l, kBcBaseA, kBcBaseU, kBcBaseG);
                 p.restore();
             }
             p.save();
             p.translate(0, 0);
             paintBcTrna(p, l);
             p.translate(0, -176);
             paintBcAmino(p, l, 0xFF7FB3D5);
             p.restore();
         },
         box(-102, -189, 103, 48)},
        {"bases, cells, tokens",
         [](QPainter& p, L l) {
             paintBcBaseShort(p, l, kBcBaseC);
             p.translate(30, 0);
             paintBcBaseLong(p, l, kBcBaseG);
             p.translate(35, 10);
             paintBcRbc(p, l);
             p.translate(40, 0);
             paintBcRbcSide(p, l);
             p.translate(30, 0);
             paintBcTokGlucose(p, l);
             p.translate(-135, 30);
         },
         box(-10, -10, 130, 40)},
        {"paintBcBacillus ×2, chloroplast",
         [](QPainter& p, L l) {
             paintBcBacillus(p, l);
             p.translate(0, 25);
             paintBcBacillus(p, l, 0xFFD94B3D);
             p.translate(45, -12);
             paintBcChloroplast(p, l);
             p.translate(-45, -13);
         },
         box(-26, -9, 56, 34)},
        {"paintBcEuglena", [](QPainter& p, L l) { paintBcEuglena(p, l, 0xFFDCE8D2); },
         box(-160, -22.1, 82, 22)},
        {"paintBcParamecium", [](QPainter& p, L l) { paintBcParamecium(p, l, 0xFFEFA9A4); },
         box(-105.5, -39.6, 108.2, 35.8)},
        {"paintBcStomaOpen", paintBcStomaOpen, box(-38, -42.1, 38, 42.1)},
        {"two spirogyra cells 80 apart",
         [](QPainter& p, L l) {
             paintBcSpirogyraCell(p, l);
             p.translate(80, 0);
             paintBcSpirogyraCell(p, l);
             p.translate(-80, 0);
         },
         box(-40, -17, 120, 17)},
        {"bubble, vesicle, transmitter, cation",
         [](QPainter& p, L l) {
             paintBcAirBubble(p, l);
             p.translate(40, 0);
             paintBcVesicle(p, l);
             p.translate(25, 0);
             paintBcTransmitter(p, l);
             p.translate(20, 0);
             paintBcTokCation(p, l);
             p.translate(-85, 0);
         },
         box(-20, -20, 92, 20)},
        {"synapse: bulb, post 26 lower",
         [](QPainter& p, L l) {
             paintBcSynBulb(p, l);
             p.translate(0, 26);
             paintBcSynPost(p, l);
             p.translate(0, -26);
         },
         box(-120, -178, 120, 96)},
        {"paintBcAxonEnd", [](QPainter& p, L l) { paintBcAxonEnd(p, l, 0xFFFFD166); },
         box(0, -35, 61.5, 37)},
        {"paintBcEpidermis", paintBcEpidermis, box(-118, -118, 118, 118)},
        {"paintBpLarch", paintBpLarch, box(-54, -257, 55, 10)},
        {"paintBpMushroom", paintBpMushroom, box(-34, -74, 34, 6)},
        {"paintBpLitter", paintBpLitter, box(-74, -23, 74, 5)},
        {"paintBpStipa", paintBpStipa, box(-86, -186, 84, 6)},
        {"paintBpArtemisia", paintBpArtemisia, box(-56, -98, 63, 7)},
        {"paintBpArtemisiaGrazed", paintBpArtemisiaGrazed, box(-45, -32, 45, 6)},
        {"paintBpWheatgrass", paintBpWheatgrass, box(-47, -179, 53, 6)},
        {"paintBpSedge", paintBpSedge, box(-49, -138, 48, 6)},
        {"paintBsSun", paintBsSun, box(-86, -86, 86, 86)},
        {"paintBsCloud", paintBsCloud, box(-72, -43, 66, 26)},
        {"paintBpMirabilis", [](QPainter& p, L l) { paintBpMirabilis(p, l, 0xFFE0457B); },
         box(-102.5, -181, 92.6, 0)},
        {"paintBsRoots", paintBsRoots, box(-41.2, 0, 49.5, 96.9)},
        {"paintBpWeed", paintBpWeed, box(-30.5, -138.6, 29.1, 0)},
        {"paintBpStipaGrazed", paintBpStipaGrazed, box(-29.4, -30, 30.9, 0)},
        {"paintBpElodea", paintBpElodea, box(-12.8, -137, 14.5, 1.2)},
        {"paintBpShoot", paintBpShoot, box(-56.1, -164, 56.1, 1.6)},
        {"paintBpLeaf", [](QPainter& p, L l) { paintBpLeaf(p, l); }, box(-34.9, -140, 34.9, 0)},
        {"paintBpPine", paintBpPine, box(-72, -228, 64.5, 3)},
        {"paintBpBuckthorn", paintBpBuckthorn, box(-132, -118, 136, 92.4)},
        {"paintBpBirch", paintBpBirch, box(-64.3, -239.3, 55.8, 4.5)},
        {"paintBpPollen", paintBpPollen, box(-20.3, -20.6, 20.3, 20.6)},
        {"paintBpFlowerSection + pollen tube",
         [](QPainter& p, L l) {
             paintBpFlowerSection(p, l);
             bkStroke(p, l, bpPollenTube(), 0xFF3D84C6, 1.2, bk_style::roundCap);
         },
         box(-104, -102.9, 104, 112)},
    };
    return list;
}

// Strips, each as two copies side by side.
const std::vector<std::pair<const char*, BioKitFigure>>& strips()
{
    static const std::vector<std::pair<const char*, BioKitFigure>> list = {
        {"paintBsSoil", paintBsSoil},
        {"paintBsSteppe", paintBsSteppe},
        {"paintBsSteppeWinter", paintBsSteppeWinter},
        {"paintBsStrata", paintBsStrata},
        {"paintBsStrataCoal", paintBsStrataCoal},
        {"paintBsSteppeGrazed", paintBsSteppeGrazed},
    };
    return list;
}

void caption(QPainter& p, const QRectF& cell, const QString& text)
{
    QFont font(QStringLiteral("Nunito"));
    font.setPixelSize(13);
    font.setWeight(QFont::DemiBold);
    p.setFont(font);
    p.setPen(QColor::fromRgba(0xFF4F3E38));
    p.drawText(cell.adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop, text);
}

void frameBox(QPainter& p, const QRectF& frame)
{
    QPen pen(QColor(0xE0, 0x30, 0x30), 0, Qt::DashLine);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    p.drawLine(QPointF(-4, 0), QPointF(4, 0));
    p.drawLine(QPointF(0, -4), QPointF(0, 4));
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::ui::registerFontsIn(QCoreApplication::applicationDirPath()
                                  + QStringLiteral("/../assets/fonts"));
    const QString out =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("bio_kit_gallery.png");
    const double cellW = 300, cellH = 280;
    const int columns = 4;
    const int figureCells =
        int(figures().size()) * 2 + int(fittedFigures().size()) + 2 * int(strips().size()) + 1;
    const int rows = (figureCells + 4 + columns - 1) / columns;
    QImage image(int(cellW * columns), int(cellH * rows), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(0xFFFFF6EA));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const BioKitLook& look = BioKitLook::standard();

    int index = 0;
    auto nextCell = [&] {
        const QRectF cell((index % columns) * cellW, (index / columns) * cellH, cellW, cellH);
        ++index;
        p.setPen(QColor::fromRgba(0xFFE0D5C5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
        return cell;
    };

    // Each figure at 1.5 and at 0.4 units per pixel, where the outlines are held legible.
    for (const GalleryFigure& f : figures()) {
        for (double scale : {1.5, 0.4}) {
            const QRectF cell = nextCell();
            caption(p, cell, QStringLiteral("%1 ×%2").arg(QString::fromUtf8(f.name)).arg(scale));
            const QPointF anchor(cell.center().x() - f.frame.center().x() * scale,
                                 cell.bottom() - 40);
            bioKitPlace(p, look, anchor, f.paint, scale);
            p.save();
            p.translate(anchor);
            p.scale(scale, scale);
            frameBox(p, f.frame);
            p.restore();
        }
    }

    // The figure files' figures, each fitted to its cell with its frame box.
    for (const GalleryFigure& f : fittedFigures()) {
        const QRectF cell = nextCell();
        caption(p, cell, QString::fromUtf8(f.name));
        const QRectF room = cell.adjusted(20, 30, -20, -20);
        const double scale =
            std::min(room.width() / f.frame.width(), room.height() / f.frame.height());
        const QPointF anchor = room.center() - f.frame.center() * scale;
        bioKitPlace(p, look, anchor, f.paint, scale);
        p.save();
        p.translate(anchor);
        p.scale(scale, scale);
        frameBox(p, f.frame);
        p.restore();
    }
    // Strips two cells wide: two copies 600 apart, each period framed.
    if (index % columns % 2 == 1)
        nextCell();
    for (const auto& [name, strip] : strips()) {
        const QRectF left = nextCell();
        const QRectF right = nextCell();
        const QRectF cell = left.united(right);
        caption(p, cell, QStringLiteral("%1, two copies").arg(QString::fromUtf8(name)));
        const double scale = (cell.width() - 40) / 1200;
        const QPointF anchor(cell.left() + 20, cell.bottom() - 40);
        for (int copy = 0; copy < 2; ++copy) {
            bioKitPlace(p, look, anchor + QPointF(copy * 600 * scale, 0), strip, scale);
            p.save();
            p.translate(anchor + QPointF(copy * 600 * scale, 0));
            p.scale(scale, scale);
            frameBox(p, QRectF(0, -200, 600, 200));
            p.restore();
        }
    }

    // The scene calls.
    {
        const QRectF cell = nextCell();
        caption(p, cell, QStringLiteral("bkBench, hot plate and beaker"));
        p.save();
        p.translate(cell.center().x(), cell.bottom() - 60);
        bkBench(p, look, QRectF(-140, 0, 280, 40), 8);
        bioKitPlace(p, look, {0, 0}, paintHpPlate, 1.2);
        bioKitPlace(p, look, {0, -34 * 1.2}, beakerWithLiquid, 0.9);
        p.restore();
    }
    {
        const QRectF cell = nextCell();
        caption(p, cell, QStringLiteral("bkTube (ink scale 1, 2, no shade)"));
        for (int i = 0; i < 3; ++i) {
            QPainterPath path;
            const double y = cell.top() + 70 + i * 70;
            path.moveTo(cell.left() + 30, y);
            path.cubicTo(cell.left() + 110, y - 50, cell.left() + 190, y + 50, cell.right() - 30,
                         y);
            const BioKitLook l = i == 1 ? look.withInkScale(2) : look;
            bkTube(p, l, path, 0xFFD9534F, 14, std::nullopt, i != 2, i != 2);
        }
    }
    {
        const QRectF cell = nextCell();
        caption(p, cell, QStringLiteral("bkSoftOval, bkSoftFill, bkSoftStroke"));
        p.save();
        p.translate(cell.topLeft());
        bkSoftOval(p, look, QRectF(30, 60, 100, 40), 0x992A1F1D, 8);
        bkSoftOval(p, look, QRectF(170, 50, 80, 80), 0xCCF0A830, 14);
        static QPainterPath blob = [] {
            QPainterPath b;
            b.addRoundedRect(QRectF(40, 160, 90, 70), 20, 20);
            return b;
        }();
        bkMarkLasting(blob);
        bkSoftFill(p, look, blob, 0xFF6AAF50, 6);
        QPainterPath wave;
        wave.moveTo(160, 200);
        wave.quadTo(200, 140, 270, 200);
        bkSoftStroke(p, look, wave, 0xFF3A6EA5, 4, 3);
        p.restore();
    }
    {
        const QRectF cell = nextCell();
        caption(p, cell, QStringLiteral("bkNumeral under ticks at ×1, ×1.2, ×2"));
        int row = 0;
        for (double scale : {1.0, 1.2, 2.0}) {
            p.save();
            p.translate(cell.left() + 20, cell.top() + 50 + row * 75);
            p.scale(scale, scale);
            for (int i = 0; i <= 4; ++i) {
                QPainterPath tick;
                tick.moveTo(i * 25, 0);
                tick.lineTo(i * 25, 12);
                bkInk(p, look, tick, 1.4);
                bkNumeral(p, look, QString::number(i), kBkInk, i * 25);
            }
            p.restore();
            ++row;
        }
    }
    p.end();
    if (!image.save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}
