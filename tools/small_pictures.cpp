// small_pictures: draws the small pictures of the content table that this build ships as
// drawings rather than artwork (a pencil, a dye spot, a paper strip), 128 × 128 each, into the
// pictures folder under the names the table gives.
//   small_pictures [folder]   (default: assets/images/icons/pics)
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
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
    return ok ? 0 : 1;
}
