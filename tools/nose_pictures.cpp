// nose_pictures: draws the diffusion lab's nose, and the nose that smells something (three wavy
// scent lines drifting towards it), as 128 × 128 pictures.
//   nose_pictures [folder]   (default: assets/images/icons/pics)
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

constexpr int kSide = 128;
const QColor kInk(0x2A, 0x1F, 0x1D);
const QColor kSkin(0xF6, 0xC8, 0x9F);
const QColor kShade(0xE0, 0xA4, 0x78);
const QColor kScent(0xE9, 0x5A, 0x8F);

QPen ink(double width)
{
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A nose seen from the side, pointing left, its bridge running down from the top right.
void nose(QPainter& p)
{
    QPainterPath shape;
    shape.moveTo(86, 14);
    shape.cubicTo(80, 40, 66, 62, 48, 80);
    shape.cubicTo(38, 90, 40, 104, 54, 106);
    shape.cubicTo(62, 107, 68, 104, 72, 100);
    shape.cubicTo(78, 108, 92, 110, 100, 102);
    shape.lineTo(104, 60);
    shape.cubicTo(104, 40, 98, 24, 86, 14);
    shape.closeSubpath();
    p.setPen(ink(5));
    p.setBrush(kSkin);
    p.drawPath(shape);
    // The nostril and the wing's curve.
    p.setPen(ink(4));
    p.setBrush(kShade);
    p.drawEllipse(QPointF(66, 98), 6, 3.5);
    p.setBrush(Qt::NoBrush);
    QPainterPath wing;
    wing.moveTo(72, 100);
    wing.cubicTo(70, 90, 78, 84, 86, 88);
    p.drawPath(wing);
}

// Three wavy lines drifting in from the left towards the nostril.
void scent(QPainter& p)
{
    QPen pen(kScent, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double y = 56 + 18 * i;
        QPainterPath wave;
        wave.moveTo(6, y);
        wave.cubicTo(12, y - 8, 18, y - 8, 22, y);
        wave.cubicTo(26, y + 8, 32, y + 8, 36, y);
        p.drawPath(wave);
    }
}

bool save(const QString& folder, const QString& name, bool smell)
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    nose(p);
    if (smell)
        scent(p);
    p.end();
    const QString path = QDir(folder).filePath(name);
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
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QStringLiteral("assets/images/icons/pics");
    QDir().mkpath(folder);
    const bool ok = save(folder, QStringLiteral("nose.png"), false) &&
                    save(folder, QStringLiteral("nose-smell.png"), true);
    return ok ? 0 : 1;
}
