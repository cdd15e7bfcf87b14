// duel_pictures: draws the rock-paper-scissors pictures of the duel frame, 256 × 256 each, on a
// transparent ground: the scissors (the mode's icon) and the cloth.
//   duel_pictures [folder]   (default: assets/images/duel)
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

constexpr int kSize = 256;
const QColor kInk(0x2A, 0x1F, 0x1D);

QPen ink(double width)
{
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QImage canvas()
{
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// One blade from the pivot toward the upper corner, and its ring handle toward the lower one.
void blade(QPainter& p, double turn, const QColor& handle)
{
    p.save();
    p.translate(128, 132);
    p.rotate(turn);
    QPainterPath steel;
    steel.moveTo(-9, 8);
    steel.cubicTo(-12, -30, -6, -80, 2, -112);
    steel.cubicTo(9, -80, 14, -30, 11, 8);
    steel.closeSubpath();
    QLinearGradient shine(-10, 0, 12, 0);
    shine.setColorAt(0, QColor(0xE8, 0xEE, 0xF3));
    shine.setColorAt(0.5, QColor(0xFF, 0xFF, 0xFF));
    shine.setColorAt(1, QColor(0xB9, 0xC4, 0xCE));
    p.setBrush(shine);
    p.setPen(ink(5));
    p.drawPath(steel);
    // The neck and the ring.
    p.setBrush(handle);
    QPainterPath neck;
    neck.moveTo(-8, 4);
    neck.lineTo(-12, 46);
    neck.lineTo(10, 46);
    neck.lineTo(9, 4);
    neck.closeSubpath();
    p.drawPath(neck);
    QPainterPath ring;
    ring.addEllipse(QPointF(-1, 78), 30, 34);
    ring.addEllipse(QPointF(-1, 78), 15, 19);
    ring.setFillRule(Qt::OddEvenFill);
    p.drawPath(ring);
    p.restore();
}

QImage scissors()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    blade(p, -24, QColor(0xF0, 0x66, 0x2B));
    blade(p, 24, QColor(0x3D, 0x84, 0xC6));
    p.setBrush(QColor(0xFF, 0xD1, 0x66));
    p.setPen(ink(4));
    p.drawEllipse(QPointF(128, 134), 10, 10);
    return image;
}

QImage cloth()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath sheet;
    sheet.moveTo(48, 50);
    sheet.cubicTo(100, 34, 150, 66, 208, 46);
    sheet.cubicTo(200, 100, 222, 150, 206, 208);
    sheet.cubicTo(150, 224, 104, 194, 50, 212);
    sheet.cubicTo(60, 160, 36, 104, 48, 50);
    sheet.closeSubpath();
    QLinearGradient shade(48, 50, 208, 210);
    shade.setColorAt(0, QColor(0xFF, 0xF6, 0xEA));
    shade.setColorAt(1, QColor(0xF3, 0xDE, 0xC2));
    p.setBrush(shade);
    p.setPen(ink(5));
    p.drawPath(sheet);
    // Folds.
    p.setPen(QPen(QColor(0xC9, 0xA8, 0x82), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        QPainterPath fold;
        const double x = 92 + i * 36;
        fold.moveTo(x, 70 + (i % 2) * 8);
        fold.cubicTo(x + 12, 110, x - 10, 150, x + 4, 190);
        p.drawPath(fold);
    }
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets/images/duel");
    QDir().mkpath(folder);
    const bool ok = scissors().save(folder + QStringLiteral("/rps-scissors.png"))
                    && cloth().save(folder + QStringLiteral("/rps-cloth.png"));
    std::printf("%s\n", ok ? "written" : "failed");
    return ok ? 0 : 1;
}
