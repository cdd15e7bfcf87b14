// bio_puzzle_pictures: draws the twelve pictures of the biology picture-puzzle duel once, 600 × 600
// JPEG each (bio-puzzle-01 … bio-puzzle-12): a living thing from the Noto Color Emoji font on a
// ground of its habitat's colours, with a large and a small companion, so that each of the nine
// tiles holds something to tell it by.
//   bio_puzzle_pictures [folder]   (default: assets/images/bio/puzzles)
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cstdio>

namespace {

constexpr int kSize = 600;

struct Picture {
    const char* main;
    const char* companion;
    const char* small;
    QRgb top;
    QRgb bottom;
};

// Habitats: sky over meadow, forest, pond, sea, desert, flower bed, cell-like pastel.
const Picture kPictures[] = {
    {"🦋", "🌸", "🐝", 0xFFBFE3FF, 0xFF9ED67A},  // butterfly over a meadow
    {"🐢", "🌿", "🐚", 0xFF8FD3F4, 0xFFF2D49B},  // turtle on a shore
    {"🦉", "🌲", "🍂", 0xFF2D3E6B, 0xFF4F7A4A},  // owl in a night forest
    {"🐙", "🐠", "🫧", 0xFF3FA7D6, 0xFF15507A},  // octopus in the sea
    {"🌻", "🐞", "🌱", 0xFFFFE8A3, 0xFF7CB860},  // sunflower with a ladybird
    {"🦒", "🌳", "☀️", 0xFFFFD59A, 0xFFD9A84E},  // giraffe on a savanna
    {"🍄", "🐌", "🍃", 0xFFCDE8C5, 0xFF6B8E4E},  // mushroom on a forest floor
    {"🐸", "🪷", "🦟", 0xFFB8E6D8, 0xFF3F8F7A},  // frog in a pond
    {"🐧", "🧊", "🐟", 0xFFDDF1FF, 0xFF8BB7D9},  // penguin on the ice
    {"🌵", "🦎", "☀️", 0xFFFFE0B2, 0xFFE3A35B},  // cactus in a desert
    {"🐝", "🌼", "🍯", 0xFFFFF3C4, 0xFFF2B544},  // bee at its flowers
    {"🦠", "🧫", "🔬", 0xFFEDE3FF, 0xFFB9A3E3},  // a microbe under the microscope
};

// The colour emoji font holds its pictures at one size (109 px): each is drawn at that size and
// scaled smoothly to `px`.
void emoji(QPainter& p, const QString& family, const char* glyph, QPointF centre, int px)
{
    QImage cell(160, 160, QImage::Format_ARGB32_Premultiplied);
    cell.fill(Qt::transparent);
    {
        QPainter c(&cell);
        c.setRenderHint(QPainter::TextAntialiasing);
        QFont font(family);
        font.setPixelSize(109);
        c.setFont(font);
        c.drawText(cell.rect(), Qt::AlignCenter, QString::fromUtf8(glyph));
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(centre.x() - px / 2.0, centre.y() - px / 2.0, px, px), cell);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets/images/bio/puzzles");
    QDir().mkpath(folder);
    QString family = QStringLiteral("Noto Color Emoji");
    if (!QFontDatabase::families().contains(family)) {
        std::fprintf(stderr, "bio_puzzle_pictures: the Noto Color Emoji font is not installed\n");
        return 1;
    }
    int n = 0;
    for (const Picture& picture : kPictures) {
        ++n;
        QImage image(kSize, kSize, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        QLinearGradient ground(0, 0, 0, kSize);
        ground.setColorAt(0, QColor::fromRgba(picture.top));
        ground.setColorAt(1, QColor::fromRgba(picture.bottom));
        p.fillRect(image.rect(), ground);
        // A soft light behind the main figure.
        QRadialGradient glow(QPointF(kSize * 0.5, kSize * 0.48), kSize * 0.42);
        glow.setColorAt(0, QColor(255, 255, 255, 120));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(image.rect(), glow);
        emoji(p, family, picture.companion, QPointF(kSize * 0.20, kSize * 0.78), 230);
        emoji(p, family, picture.companion, QPointF(kSize * 0.16, kSize * 0.18), 120);
        emoji(p, family, picture.small, QPointF(kSize * 0.83, kSize * 0.17), 150);
        emoji(p, family, picture.small, QPointF(kSize * 0.84, kSize * 0.84), 110);
        emoji(p, family, picture.main, QPointF(kSize * 0.55, kSize * 0.50), 360);
        p.end();
        const QString path =
            QStringLiteral("%1/bio-puzzle-%2.jpg").arg(folder).arg(n, 2, 10, QLatin1Char('0'));
        if (!image.save(path, "JPG", 88)) {
            std::fprintf(stderr, "bio_puzzle_pictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
