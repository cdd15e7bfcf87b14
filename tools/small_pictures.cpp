// small_pictures: draws the small pictures that this build ships as drawings rather than
// artwork (a pencil, a dye spot, a paper strip; the soda lab's bubbles, honey, ice cube, sugar
// cube and thermometer), 128 × 128 each, under the names the app asks for.
//   small_pictures [pictures folder] [content folder]
//   (defaults: assets/images/icons/pics, assets/images/icons/content)
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cstdio>
#include <functional>

namespace {

constexpr int kSize = 128;
const QColor kInk(0x2A, 0x1F, 0x1D);

QPen ink(double width)
{
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A yellow pencil lying from lower left to upper right, with its graphite tip and eraser.
void pencil(QPainter& p)
{
    p.translate(kSize / 2.0, kSize / 2.0);
    p.rotate(-45);
    const double half = 13, left = -54, tipStart = 30, tipEnd = 56;
    p.setPen(ink(5));
    p.setBrush(QColor(0xFF, 0x9F, 0xB0));
    p.drawRoundedRect(QRectF(left, -half, 16, 2 * half), 5, 5);
    p.setBrush(QColor(0xB8, 0xC2, 0xCC));
    p.drawRect(QRectF(left + 14, -half, 10, 2 * half));
    p.setBrush(QColor(0xFF, 0xD1, 0x66));
    p.drawRect(QRectF(left + 24, -half, tipStart - left - 24, 2 * half));
    p.setPen(QPen(QColor(0xE0, 0xA8, 0x30), 3));
    p.drawLine(QPointF(left + 26, -half / 3), QPointF(tipStart - 2, -half / 3));
    p.drawLine(QPointF(left + 26, half / 3), QPointF(tipStart - 2, half / 3));
    QPainterPath wood;
    wood.moveTo(tipStart, -half);
    wood.lineTo(tipEnd, 0);
    wood.lineTo(tipStart, half);
    wood.closeSubpath();
    p.setPen(ink(5));
    p.setBrush(QColor(0xF3, 0xD9, 0xB1));
    p.drawPath(wood);
    QPainterPath lead;
    lead.moveTo(tipEnd - 10, -half * 10 / 26.0);
    lead.lineTo(tipEnd, 0);
    lead.lineTo(tipEnd - 10, half * 10 / 26.0);
    lead.closeSubpath();
    p.setBrush(QColor(0x4F, 0x3E, 0x38));
    p.setPen(ink(3));
    p.drawPath(lead);
}

// A soft dye spot: a red core in a paler halo, as a spot on wet paper looks.
void chromaSpot(QPainter& p)
{
    const QPointF c(kSize / 2.0, kSize / 2.0);
    QRadialGradient halo(c, 56);
    halo.setColorAt(0, QColor(0xD9, 0x4B, 0x3D, 150));
    halo.setColorAt(0.6, QColor(0xD9, 0x4B, 0x3D, 70));
    halo.setColorAt(1, QColor(0xD9, 0x4B, 0x3D, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, 58, 46);
    QRadialGradient core(c - QPointF(8, 8), 40);
    core.setColorAt(0, QColor(0xF2, 0x7A, 0x6B));
    core.setColorAt(1, QColor(0xD9, 0x4B, 0x3D));
    p.setBrush(core);
    p.setPen(ink(4));
    p.drawEllipse(c, 34, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(c - QPointF(12, 9), 9, 6);
}

// A paper strip with a dashed pencil line near the foot, a blue wet band and three separated
// spots climbing above the line.
void chromatographyPaper(QPainter& p)
{
    const QRectF strip(34, 8, 60, 112);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(strip, 6, 6);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(strip, 6, 6);
    p.setClipPath(clip);
    p.setBrush(QColor(0xCD, 0xE8, 0xF6));
    p.drawRect(QRectF(strip.left(), 30, strip.width(), strip.bottom() - 30));
    p.setPen(QPen(QColor(0x3D, 0x84, 0xC6), 3, Qt::DashLine, Qt::RoundCap));
    p.drawLine(QPointF(strip.left() + 4, 30), QPointF(strip.right() - 4, 30));
    p.setPen(QPen(QColor(0x7A, 0x6B, 0x63), 3, Qt::DashLine, Qt::RoundCap));
    p.drawLine(QPointF(strip.left() + 4, 98), QPointF(strip.right() - 4, 98));
    p.setPen(ink(2.5));
    const struct {
        double y;
        QColor colour;
    } spots[] = {{84, QColor(0x3D, 0x84, 0xC6)}, {64, QColor(0xD9, 0x4B, 0x3D)},
                 {44, QColor(0xEA, 0xB3, 0x08)}};
    for (const auto& s : spots) {
        p.setBrush(s.colour);
        p.drawEllipse(QPointF(strip.center().x(), s.y), 11, 8);
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(ink(5));
    p.drawRoundedRect(strip, 6, 6);
}

// Three CO₂ bubbles rising, the largest labelled.
void co2Bubbles(QPainter& p)
{
    const struct {
        QPointF c;
        double r;
    } bubbles[] = {{{70, 78}, 34}, {{34, 40}, 17}, {{100, 28}, 13}};
    for (const auto& b : bubbles) {
        QRadialGradient g(b.c - QPointF(b.r * 0.4, b.r * 0.4), b.r * 1.4);
        g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        g.setColorAt(1, QColor(0xBF, 0xE3, 0xF7));
        p.setBrush(g);
        p.setPen(QPen(QColor(0x3D, 0x84, 0xC6), 4));
        p.drawEllipse(b.c, b.r, b.r);
    }
    QFont f = p.font();
    f.setPixelSize(22);
    f.setWeight(QFont::Black);
    p.setFont(f);
    p.setPen(QColor(0x2F, 0x6F, 0xA8));
    p.drawText(QRectF(36, 60, 68, 36), Qt::AlignCenter, QStringLiteral("CO₂"));
}

// A honey jar with a drip over its rim.
void honey(QPainter& p)
{
    const QRectF jar(22, 40, 84, 76);
    p.setBrush(QColor(0xF3, 0xB2, 0x2A));
    p.setPen(ink(5));
    p.drawRoundedRect(jar, 22, 22);
    p.setBrush(QColor(0xB0, 0x6A, 0x2C));
    p.drawRoundedRect(QRectF(30, 22, 68, 22), 8, 8);
    QPainterPath drip;
    drip.moveTo(44, 44);
    drip.cubicTo(44, 66, 58, 66, 58, 52);
    drip.cubicTo(64, 70, 76, 64, 76, 44);
    p.setBrush(QColor(0xFF, 0xD1, 0x66));
    p.setPen(ink(3));
    p.drawPath(drip);
    p.setPen(QPen(QColor(255, 255, 255, 170), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(36, 76), QPointF(36, 98));
}

// A pale blue ice cube seen from a corner.
void iceCube(QPainter& p)
{
    const QPolygonF top({QPointF(64, 14), QPointF(112, 38), QPointF(64, 62), QPointF(16, 38)});
    const QPolygonF left({QPointF(16, 38), QPointF(64, 62), QPointF(64, 116), QPointF(16, 92)});
    const QPolygonF right({QPointF(64, 62), QPointF(112, 38), QPointF(112, 92), QPointF(64, 116)});
    p.setPen(ink(4));
    p.setBrush(QColor(0xF2, 0xFA, 0xFF));
    p.drawPolygon(top);
    p.setBrush(QColor(0xBF, 0xE3, 0xF7));
    p.drawPolygon(left);
    p.setBrush(QColor(0x9F, 0xD1, 0xEE));
    p.drawPolygon(right);
    p.setPen(QPen(QColor(255, 255, 255, 200), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(28, 52), QPointF(28, 78));
}

// A white sugar cube with a few grains.
void sugarCube(QPainter& p)
{
    const QPolygonF top({QPointF(64, 18), QPointF(108, 40), QPointF(64, 62), QPointF(20, 40)});
    const QPolygonF left({QPointF(20, 40), QPointF(64, 62), QPointF(64, 112), QPointF(20, 90)});
    const QPolygonF right({QPointF(64, 62), QPointF(108, 40), QPointF(108, 90), QPointF(64, 112)});
    p.setPen(ink(4));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawPolygon(top);
    p.setBrush(QColor(0xF1, 0xEC, 0xE4));
    p.drawPolygon(left);
    p.setBrush(QColor(0xE2, 0xDA, 0xCE));
    p.drawPolygon(right);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC9, 0xBF, 0xB2));
    for (const QPointF c : {QPointF(40, 66), QPointF(50, 84), QPointF(84, 70), QPointF(92, 86),
                            QPointF(60, 38), QPointF(74, 44)})
        p.drawEllipse(c, 2.5, 2.5);
}

// An upright thermometer, half full of red.
void thermometer(QPainter& p)
{
    const QRectF tube(52, 12, 24, 80);
    p.setPen(ink(5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(tube, 12, 12);
    p.setBrush(QColor(0xE0, 0x50, 0x3F));
    p.drawEllipse(QPointF(64, 100), 20, 20);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(58, 50, 12, 48), 6, 6);
    p.setPen(ink(3));
    for (int y = 28; y <= 76; y += 16)
        p.drawLine(QPointF(78, y), QPointF(88, y));
}

bool save(const QString& folder, const QString& name, const std::function<void(QPainter&)>& draw)
{
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QStringLiteral("assets/images/icons/pics");
    QDir().mkpath(folder);
    bool ok = save(folder, QStringLiteral("pencil"), pencil);
    ok = save(folder, QStringLiteral("chroma-spot"), chromaSpot) && ok;
    ok = save(folder, QStringLiteral("chromatography-paper"), chromatographyPaper) && ok;
    ok = save(folder, QStringLiteral("co2-bubbles"), co2Bubbles) && ok;
    ok = save(folder, QStringLiteral("honey"), honey) && ok;
    ok = save(folder, QStringLiteral("ice-cube"), iceCube) && ok;
    ok = save(folder, QStringLiteral("sugar-cube"), sugarCube) && ok;
    const QString content = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                     : QStringLiteral("assets/images/icons/content");
    QDir().mkpath(content);
    ok = save(content, QStringLiteral("thermometer"), thermometer) && ok;
    return ok ? 0 : 1;
}
