// materials_picture: draws the room of the materials scene, every material near its hot spot,
// at exactly 1075 × 716 (the scene places its dots by that aspect).
//   materials_picture [out.png]   (default: assets/images/materials_inside.png)
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

constexpr int kWidth = 1075;
constexpr int kHeight = 716;
const QColor kInk(0x2A, 0x1F, 0x1D);

QPointF at(double x, double y)
{
    return {x * kWidth, y * kHeight};
}

QPen ink(double width)
{
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void room(QPainter& p)
{
    QLinearGradient wall(0, 0, 0, kHeight * 0.58);
    wall.setColorAt(0, QColor(0xFF, 0xF4, 0xE2));
    wall.setColorAt(1, QColor(0xFB, 0xE6, 0xC8));
    p.fillRect(QRectF(0, 0, kWidth, kHeight * 0.58), wall);
    QLinearGradient floor(0, kHeight * 0.58, 0, kHeight);
    floor.setColorAt(0, QColor(0xD9, 0xB3, 0x8C));
    floor.setColorAt(1, QColor(0xC0, 0x95, 0x6C));
    p.fillRect(QRectF(0, kHeight * 0.58, kWidth, kHeight * 0.42), floor);
    p.setPen(ink(3));
    p.drawLine(QPointF(0, kHeight * 0.58), QPointF(kWidth, kHeight * 0.58));
    // Floor boards.
    p.setPen(QPen(QColor(0xA8, 0x7E, 0x58), 2));
    for (int i = 1; i < 6; ++i) {
        const double y = kHeight * 0.58 + i * kHeight * 0.07;
        p.drawLine(QPointF(0, y), QPointF(kWidth, y));
    }
    // A window with the sky; the air's swirls float in front of it.
    const QRectF window(at(0.38, 0.03), at(0.62, 0.3));
    QLinearGradient sky(window.topLeft(), window.bottomLeft());
    sky.setColorAt(0, QColor(0x9F, 0xD4, 0xF5));
    sky.setColorAt(1, QColor(0xD8, 0xEE, 0xFB));
    p.setBrush(sky);
    p.setPen(ink(4));
    p.drawRoundedRect(window, 10, 10);
    p.drawLine(QPointF(window.center().x(), window.top()), QPointF(window.center().x(), window.bottom()));
    p.drawLine(QPointF(window.left(), window.center().y()), QPointF(window.right(), window.center().y()));
    p.setPen(QPen(QColor(255, 255, 255, 220), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        QPainterPath swirl;
        const QPointF s = at(0.42 + i * 0.05, 0.09 + (i % 2) * 0.05);
        swirl.moveTo(s);
        swirl.cubicTo(s + QPointF(25, -20), s + QPointF(50, 20), s + QPointF(75, 0));
        p.drawPath(swirl);
    }
    // A table for the small things, a shelf for the bottle.
    p.setPen(ink(3));
    p.setBrush(QColor(0xB9, 0x7A, 0x4B));
    p.drawRoundedRect(QRectF(at(0.05, 0.66), at(0.72, 0.71)), 8, 8);
    p.drawRect(QRectF(at(0.08, 0.71), at(0.1, 0.95)));
    p.drawRect(QRectF(at(0.67, 0.71), at(0.69, 0.95)));
    p.drawRoundedRect(QRectF(at(0.7, 0.52), at(0.86, 0.55)), 6, 6);
}

void iceGlass(QPainter& p)
{
    const QPointF c = at(0.15, 0.6);
    QPainterPath glass;
    glass.moveTo(c + QPointF(-42, -70));
    glass.lineTo(c + QPointF(42, -70));
    glass.lineTo(c + QPointF(32, 40));
    glass.lineTo(c + QPointF(-32, 40));
    glass.closeSubpath();
    p.setBrush(QColor(0xDF, 0xF3, 0xFF, 200));
    p.setPen(ink(3));
    p.drawPath(glass);
    p.setBrush(QColor(0xF4, 0xFB, 0xFF));
    p.setPen(ink(2.5));
    p.drawRoundedRect(QRectF(c + QPointF(-28, -40), QSizeF(30, 30)), 6, 6);
    p.drawRoundedRect(QRectF(c + QPointF(2, -22), QSizeF(28, 28)), 6, 6);
    p.drawRoundedRect(QRectF(c + QPointF(-20, 2), QSizeF(28, 28)), 6, 6);
}

void chalk(QPainter& p)
{
    const QPointF c = at(0.35, 0.77);
    p.save();
    p.translate(c);
    p.rotate(-12);
    p.setBrush(QColor(0xFA, 0xFA, 0xF5));
    p.setPen(ink(3));
    p.drawRoundedRect(QRectF(-55, -14, 110, 28), 10, 10);
    p.restore();
}

void gold(QPainter& p)
{
    const QPointF c = at(0.48, 0.65);
    QPainterPath nugget;
    nugget.moveTo(c + QPointF(-30, 5));
    nugget.cubicTo(c + QPointF(-28, -25), c + QPointF(10, -30), c + QPointF(30, -8));
    nugget.cubicTo(c + QPointF(40, 10), c + QPointF(10, 22), c + QPointF(-10, 20));
    nugget.cubicTo(c + QPointF(-25, 20), c + QPointF(-32, 14), c + QPointF(-30, 5));
    QRadialGradient shine(c + QPointF(-8, -10), 40);
    shine.setColorAt(0, QColor(0xFF, 0xF1, 0xA8));
    shine.setColorAt(1, QColor(0xE8, 0xB0, 0x2E));
    p.setBrush(shine);
    p.setPen(ink(3));
    p.drawPath(nugget);
}

void silverRing(QPainter& p)
{
    const QPointF c = at(0.63, 0.74);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 12));
    p.drawEllipse(c, 34, 22);
    p.setPen(QPen(QColor(0xDD, 0xE2, 0xE7), 7));
    p.drawEllipse(c, 34, 22);
    p.setBrush(QColor(0xB3, 0xE5, 0xFC));
    p.setPen(ink(2.5));
    p.drawEllipse(c + QPointF(0, -24), 10, 10);
}

void bottle(QPainter& p)
{
    const QPointF c = at(0.77, 0.45);
    QPainterPath body;
    body.addRoundedRect(QRectF(c + QPointF(-30, -40), QSizeF(60, 95)), 16, 16);
    p.setBrush(QColor(0x9C, 0xD8, 0xC9));
    p.setPen(ink(3));
    p.drawPath(body);
    p.drawRect(QRectF(c + QPointF(-12, -62), QSizeF(24, 22)));
    p.setBrush(QColor(0xF0, 0x66, 0x2B));
    p.drawRoundedRect(QRectF(c + QPointF(-14, -76), QSizeF(28, 16)), 4, 4);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(c + QPointF(-22, -5), QSizeF(44, 30)), 6, 6);
}

void plank(QPainter& p)
{
    const QPointF c = at(0.92, 0.63);
    p.save();
    p.translate(c);
    p.rotate(-70);
    p.setBrush(QColor(0xC8, 0x8A, 0x4E));
    p.setPen(ink(3));
    p.drawRoundedRect(QRectF(-150, -26, 300, 52), 6, 6);
    p.setPen(QPen(QColor(0x8B, 0x5A, 0x2B), 2.5));
    for (int i = -1; i <= 1; ++i)
        p.drawLine(QPointF(-130, i * 12.0), QPointF(130, i * 12.0 + 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(40, 2), 14, 8);
    p.restore();
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString out =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets/images/materials_inside.png");
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    room(p);
    iceGlass(p);
    chalk(p);
    gold(p);
    silverRing(p);
    bottle(p);
    plank(p);
    p.end();
    if (!image.save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
