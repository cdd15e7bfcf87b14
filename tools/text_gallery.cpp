// text_gallery: draws the text features of the platform into one PNG to look at: sub- and
// superscripts, strike and underline lines in their own colour, outlined text, clock digits in
// fixed cells, letter spacing, the symbol fallback chain, a composed x̄ and colour emoji.
//   text_gallery out.png [scale]
#include "platform/app/assets.h"
#include "platform/ui/fonts.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/text/font_fallback.h"
#include "platform/ui/text/rich_text.h"
#include "platform/ui/text/unicode.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

using namespace platform::ui;

namespace {

const QColor kInk = QColor::fromRgba(0xFF2A1F1D);
const QColor kMuted = QColor::fromRgba(0xFF7A6B63);

TextStyle style(const QString& family, double size, int weight = 700)
{
    TextStyle s;
    s.font = QFont(family);
    s.font.setWeight(QFont::Weight(weight));
    s.size = size;
    return s;
}

void caption(QPainter& p, double y, const QString& text)
{
    TextBox(text, style(QStringLiteral("Nunito"), 13, 800)).paint(&p, QPointF(24, y), kMuted);
}

void rich(QPainter& p, QPointF at, const QString& markup, double size)
{
    RichText(parseSubSup(markup), style(QStringLiteral("Nunito"), size)).paint(&p, at, kInk);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: text_gallery out.png [scale]\n");
        return 2;
    }
    const double scale = argc > 2 ? std::max(0.5, QString::fromUtf8(argv[2]).toDouble()) : 1.0;
    registerFontsIn(platform::app::assetPath(QStringLiteral("fonts")));
    installFontFallbackChain({QStringLiteral("Nunito"), QStringLiteral("Shantell Sans")});

    const QSize size(760, 740);
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(QColor::fromRgba(0xFFFBF6EC));
    {
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        double y = 20;

        caption(p, y, QStringLiteral("Sub- and superscripts"));
        rich(p, QPointF(24, y + 20),
             QStringLiteral("H<sub>2</sub>SO<sub>4</sub> + 2 NaOH → "
                            "Na<sub>2</sub>SO<sub>4</sub> + 2 H<sub>2</sub>O"),
             26);
        rich(p, QPointF(24, y + 58),
             QStringLiteral("E = mc<sup>2</sup>   Fe<sup>3+</sup>   "
                            "10<sup>−6</sup> m   ¹⁴C"),
             26);
        {
            // Scripts by exact offsets and an answer box centred on the line.
            constexpr double S = 22;
            std::vector<TextSpan> task{
                {.text = QStringLiteral("v")},
                {.text = QStringLiteral("0"), .sizeFactor = 0.68, .baselineShift = 0.28 * S},
                {.text = QStringLiteral(" = 4 m/s, a = 2 m/s")},
                {.text = QStringLiteral("2"), .sizeFactor = 0.68, .baselineShift = -0.38 * S},
                {.text = QStringLiteral(", s = ")},
                {.inlineBox = QSizeF(56, 30),
                 .paintBox =
                     [](QPainter& q, const QRectF& r) {
                         q.setRenderHint(QPainter::Antialiasing);
                         q.setPen(QPen(kInk, 2));
                         q.setBrush(QColor::fromRgba(0xFFFFD166));
                         q.drawRoundedRect(r.adjusted(3, 1, -3, -1), 6, 6);
                         q.setFont(fontAtPixelSize(QFont(QStringLiteral("Nunito"), -1, 900), S));
                         q.drawText(r, Qt::AlignCenter, QStringLiteral("a.b"));
                     }},
                {.text = QStringLiteral(" m")},
            };
            RichText(task, style(QStringLiteral("Nunito"), S)).paint(&p, QPointF(24, y + 96), kInk);
        }
        y += 150;

        caption(p, y, QStringLiteral("Strike line (0xFFD94B3D, 2 px), underline, letter spacing"));
        std::vector<TextSpan> spans{
            {.text = QStringLiteral("mitochondrion ")},
            {.text = QStringLiteral("chloroplast"),
             .strike = true,
             .lineColor = QColor::fromRgba(0xFFD94B3D),
             .lineWidth = 2},
            {.text = QStringLiteral("  "), .weight = 800},
            {.text = QStringLiteral("Show answer"),
             .color = QColor::fromRgba(0xFF2B6CA8),
             .weight = 900,
             .underline = true,
             .lineWidth = 2},
        };
        RichText(spans, style(QStringLiteral("Nunito"), 24)).paint(&p, QPointF(24, y + 20), kInk);
        TextStyle spaced = style(QStringLiteral("Nunito"), 14, 900);
        spaced.letterSpacing = 3;
        TextBox(QStringLiteral("LETTER SPACING 3 PX"), spaced).paint(&p, QPointF(24, y + 58), kInk);
        y += 95;

        caption(p, y, QStringLiteral("Outlined text"));
        drawOutlinedText(&p, QStringLiteral("Level up!"), style(QStringLiteral("Nunito"), 48, 900),
                         QPointF(24, y + 18), QColor::fromRgba(0xFFFFD166), kInk, 6);
        y += 90;

        caption(p, y, QStringLiteral("Clock digits in fixed cells (top) and plain (bottom)"));
        const TextStyle clock = style(QStringLiteral("Shantell Sans"), 34, 800);
        double x = 24;
        for (const QString& t :
             {QStringLiteral("11:11"), QStringLiteral("08:48"), QStringLiteral("10:07")}) {
            drawFixedCellDigits(&p, t, clock, QPointF(x, y + 18), kInk);
            TextBox(t, clock).paint(&p, QPointF(x, y + 60), kMuted);
            x += fixedCellWidth(t, clock) + 40;
        }
        y += 112;

        caption(p, y,
                QStringLiteral("Symbols through the fallback chain (monochrome), composed x̄"));
        const QString symbols = QStringLiteral("✓ ✕ ↺ ↔ ┅ ▬ − ⌀ ☐ ☑ ⊣ ∝");
        TextBox(symbols, style(QStringLiteral("Nunito"), 30)).paint(&p, QPointF(24, y + 20), kInk);
        TextBox(symbols, style(QStringLiteral("Shantell Sans"), 30))
            .paint(&p, QPointF(24, y + 62), QColor::fromRgba(0xFF12755A));
        TextBox(QStringLiteral("x̄ = 4.2   ȳ   p̄   Σx̄ᵢ"), style(QStringLiteral("Nunito"), 30))
            .paint(&p, QPointF(24, y + 104), kInk);
        y += 150;

        caption(p, y, QStringLiteral("Colour emoji with U+FE0F inside text"));
        RichText(
            emojiSpans(QStringLiteral("Streak ❤️ 3   Top ⭐️   Win 🎉   ✓ stays ink")),
            style(QStringLiteral("Nunito"), 26))
            .paint(&p, QPointF(24, y + 20), kInk);
    }
    const bool saved = image.save(QString::fromLocal8Bit(argv[1]));
    CacheRegistry::clearAll();
    if (!saved) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
