#include "platform/ui/text/font_fallback.h"
#include "platform/ui/text/text_box.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

struct Ink {
    QRect bounds;           // of every pixel that is not white
    bool coloured = false;  // some pixel is not grey
};

Ink render(const QString& text, const QFont& font)
{
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        TextStyle style;
        style.font = font;
        style.size = 48;
        TextBox(text, style).paint(&p, QPointF(20, 20), Qt::black);
    }
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (c == qRgb(255, 255, 255))
                continue;
            ink.bounds |= QRect(x, y, 1, 1);
            const int spread =
                std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
            ink.coloured = ink.coloured || spread > 24;
        }
    }
    return ink;
}

// Each symbol of the app's texts is drawn, in the ink colour (never as a colour picture), and
// the macron of x̄ sits over the x within its width.
TEST(FontFallback, SymbolsStayMonochromeAndMarksCompose)
{
    QFont::removeSubstitutions(QStringLiteral("Nunito"));
    installFontFallbackChain({QStringLiteral("Nunito")});
    installFontFallbackChain({QStringLiteral("Nunito")});  // twice changes nothing
    // Qt keeps substitutes in lower case.
    EXPECT_EQ(QFont::substitutes(QStringLiteral("Nunito")).join(u','),
              symbolFallbackFamilies().join(u',').toLower());
    EXPECT_EQ(withFallbackChain(QFont(QStringLiteral("Nunito"))).families(),
              QStringList({QStringLiteral("Nunito"), QStringLiteral("DejaVu Sans"),
                           QStringLiteral("Noto Color Emoji")}));

    const QFont font(QStringLiteral("Nunito"));
    const QString symbols = QStringLiteral("✓✕↺↔┅▬−⌀☐☑⊣∝");
    for (const QChar symbol : symbols) {
        const Ink ink = render(QString(symbol), font);
        EXPECT_FALSE(ink.bounds.isEmpty())
            << "nothing drawn for U+" << std::hex << int(symbol.unicode());
        EXPECT_FALSE(ink.coloured) << "colour glyph for U+" << std::hex << int(symbol.unicode());
    }

    const Ink x = render(QStringLiteral("x"), font);
    const Ink xBar = render(QStringLiteral("x\u0304"), font);
    EXPECT_LT(xBar.bounds.top(), x.bounds.top() - 4);    // a mark above
    EXPECT_GE(xBar.bounds.left(), x.bounds.left() - 3);  // over the letter, not beside it
    EXPECT_LE(xBar.bounds.right(), x.bounds.right() + 3);
}

}  // namespace
