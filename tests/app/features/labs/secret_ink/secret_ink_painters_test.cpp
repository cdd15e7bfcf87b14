#include "app/features/labs/secret_ink/view/secret_ink_painters.h"

#include "../lab_window_frames.h"
#include "../../simulators/sims/shipped_language.h"
#include "platform/ui/paint/colour.h"
#include "support/ui/image_difference.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel::labs::secret_ink;

namespace {

QImage paintLamp(int heat, const std::vector<SecretInkKind>& papers, QSizeF size)
{
    SecretInkStageLook look{.step = SecretInkStep::heat, .heat = heat, .glow = double(heat), .loop = 0.25};
    const bool scorched = heat >= 5;
    for (SecretInkKind kind : papers)
        look.cards.push_back({.kind = kind,
                              .word = QStringLiteral("ХИМИ"),
                              .fill = secretInkPaperColour(heat),
                              .border = scorched ? secretInkScorchedEdge() : QColor(0xFF2A1F1D),
                              .text = scorched ? secretInkScorchedText() : secretInkBrown(kind),
                              .scorch = scorched ? 1.0 : 0.0,
                              .level = double(secretInkDevLevel(kind, heat)),
                              .opacity = SecretInkLab::revealOpacity(kind, heat)});
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    SecretInkStagePainter(look, std::make_shared<SecretInkCardCache>()).paint(p, size);
    return image;
}

}  // namespace

// At the top heat the papers toast with a burnt rim and the rays turn red; a step lower they are
// warm paper with a clean edge and orange rays.
TEST(SecretInkPainters, TheTopHeatToastsThePapersWithABurntRimAndReddensTheRays)
{
    const QSizeF size(459, 343);
    const auto slot = secretInkPaperSlots(size, 1).front().card;
    const double s = std::min((size.width() - 16) / 480, 1.0);
    const QPoint ray = QPointF(size.width() / 2 - 80 * s, 62 * s).toPoint();
    // Water: no writing, so the paper itself shows at the card's middle.
    const QPoint middle = slot.center().toPoint();
    const QPoint nearEdge = QPointF(slot.left() + 6, slot.center().y()).toPoint();

    const QImage hot = paintLamp(5, {SecretInkKind::water}, size);
    EXPECT_EQ(QColor(hot.pixel(middle)), QColor(0xFFEBC995));
    const QColor rim = hot.pixel(nearEdge);
    EXPECT_LT(rim.red(), 0xEB - 20) << "the rim is darker than the toasted paper";
    const QColor red = hot.pixel(ray);
    EXPECT_GT(red.red(), 190);
    EXPECT_LT(red.green(), 140);

    const QImage warm = paintLamp(4, {SecretInkKind::water}, size);
    const QColor paper = warm.pixel(middle);
    EXPECT_NEAR(paper.red(), 0xFA, 2);
    EXPECT_EQ(QColor(warm.pixel(nearEdge)), paper) << "no rim below the top heat";
    EXPECT_GT(QColor(warm.pixel(ray)).green(), 140) << "the rays are orange below the top heat";
}

namespace {

SecretInkCardLook cardMidway(SecretInkKind kind, double k)
{
    // k: how far the heat's step from 4 to 5 has gone, as the page's glides move the look.
    const double tilt = kind == SecretInkKind::lemon ? -2 : kind == SecretInkKind::milk ? 1.5 : -1;
    return {.kind = kind,
            .word = kind == SecretInkKind::milk ? QStringLiteral("НУУЦ") : QStringLiteral("ХИМИ"),
            .fill = platform::ui::blendToward(secretInkPaperColour(4), secretInkPaperColour(5), k),
            .border = platform::ui::blendToward(QColor(0xFF2A1F1D), secretInkScorchedEdge(), k),
            .text = secretInkScorchedText(),
            .scorch = k,
            .level = 4 + k,
            .opacity = 0.85 + 0.15 * k,
            .tilt = tilt * (1 + 0.6 * k)};
}

}  // namespace

// A card's paper, border, burnt rim and word written straight into the pixels look as Qt draws
// the card's shapes and its word's image: inside the card the paper and the rim agree to a level
// and the word's edges to a few (each reads the word's pixels between its own way); only the
// pixels on an edge (the outline, the border's inner edge, the rounded corners) differ more, by
// how each finds the share of a pixel a turned edge covers.
TEST(SecretInkPainters, APaperWrittenIntoPixelsLooksAsItsShapesDraw)
{
    struct Case {
        const char* name;
        SecretInkCardLook look;
        double scale;
    };
    SecretInkCardLook upright = cardMidway(SecretInkKind::water, 0);
    upright.tilt = 0;
    SecretInkCardLook result = cardMidway(SecretInkKind::lemon, 1);
    result.fontSize = 46;
    const Case cases[] = {
        {"lemon, scorch setting in, turned left", cardMidway(SecretInkKind::lemon, 0.35), 1.7},
        {"milk, fully scorched, turned right", cardMidway(SecretInkKind::milk, 1), 1.7},
        {"water, upright and cool", upright, 1.0},
        {"the result's card at the top heat", result, 2.0},
    };
    const QRectF box(20, 24, 150, 195);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto paint = [&](bool pixels) {
            QImage image((QSizeF(190, 243) * c.scale).toSize(), QImage::Format_RGB32);
            image.fill(QColor(0xFFF4E3C1));
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(c.scale, c.scale);
            SecretInkCardCache cache;
            if (pixels)
                paintSecretInkCard(p, box, c.look, cache);
            else
                paintSecretInkCardShapes(p, box, c.look, cache);
            return image;
        };
        const QImage shapes = paint(false), fast = paint(true);
        // The card is there, in its paper's colour below the word.
        const QPoint paper = (QPointF(box.center().x(), box.bottom() - 40) * c.scale).toPoint();
        EXPECT_EQ(QColor(fast.pixel(paper)).rgb(), QColor(shapes.pixel(paper)).rgb());
        EXPECT_NE(QColor(fast.pixel(paper)).rgb(), QColor(0xFFF4E3C1).rgb());
        // Along the card's edges, two or three pixels deep on each side of them.
        const double perimeter = 2 * (box.width() + box.height()) * c.scale;
        const auto near4 = test_support::imageDifference(shapes, fast, 4);
        const auto near32 = test_support::imageDifference(shapes, fast, 32);
        EXPECT_LE(near4.over, int(3 * perimeter)) << "worst " << near4.worst;
        EXPECT_LE(near32.over, int(0.2 * perimeter)) << "worst " << near32.worst;
        // Well inside the border (the paper, the rim's brown and the word) they agree.
        const QRectF inside = QRectF(box.topLeft() * c.scale, box.size() * c.scale).adjusted(
            10 * c.scale, 10 * c.scale, -10 * c.scale, -10 * c.scale);
        int worstInside = 0;
        for (int y = int(inside.top()); y < int(inside.bottom()); ++y)
            for (int x = int(inside.left()); x < int(inside.right()); ++x) {
                const QRgb a = shapes.pixel(x, y), b = fast.pixel(x, y);
                worstInside = std::max({worstInside, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b))});
            }
        EXPECT_LE(worstInside, 8);
    }
}

// The lamp in a window frame after frame, repainting only what each frame says changed: what the
// window shows after the last frame (its still face, the papers written into its pixels and the
// words over them) is the scene drawn whole. While the papers scorch, tilt and develop under
// smoke; while the glow still fades; and at heat 4, where the papers settle and only the rays and
// haze move on.
TEST(SecretInkPainters, TheWindowShowsWhatChangedAsTheSceneDrawnWhole)
{
    struct Case {
        const char* name;
        int heat;
        std::function<double(int)> glow;
    };
    const Case cases[] = {
        {"scorching under smoke", 5, [](int) { return 5.0; }},
        {"the glow fading in", 5, [](int i) { return std::min(5.0, 3 + 0.3 * i); }},
        {"heat 4, the papers settling", 4, [](int) { return 4.0; }},
    };
    const QSize size(459, 343);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto cache = std::make_shared<SecretInkCardCache>();
        const int worst = lab_kit_test::windowAgainstWhole(
            [&](int i) {
                const double k = std::min(1.0, 0.09 * i);
                SecretInkStageLook look{.step = SecretInkStep::heat, .heat = c.heat, .glow = c.glow(i), .loop = 0.013 * i};
                for (SecretInkKind kind : kSecretInks) {
                    SecretInkCardLook card = cardMidway(kind, c.heat >= 5 ? k : 0);
                    if (c.heat < 5)
                        card.level = std::min(4.0, 3 + 0.2 * i);
                    look.cards.push_back(card);
                }
                return std::make_shared<SecretInkStagePainter>(look, cache);
            },
            size, 16);
        EXPECT_LE(worst, 1);
    }
}

// Every word in every language is drawn whole into the image the paper shows it from: no ink on
// the image's outer pixels, where the edge would cut a letter off (a handwritten capital reaches
// past its advance, a mark above it past the ascent).
TEST(SecretInkPainters, EveryLanguagesWordsKeepTheirInkInsideTheirImage)
{
    for (const char* code : zirvel::kShippedLanguageCodes) {
        const zirvel::ShippedLanguage language(code);
        for (const char* source : kSecretInkWords) {
            const QString word = zirvel::tr(QString::fromUtf8(source));
            for (const auto& [fontSize, box] : {std::pair{30.0, QSizeF(400, 120)}, {22.0, QSizeF(60, 40)}}) {
                SecretInkCardCache cache;
                const SecretInkCardLook look{.word = word, .fontSize = fontSize, .text = Qt::black};
                const QImage& image = cache.word(look, box, 2).image;
                const int w = image.width(), h = image.height();
                int edgeInk = 0;
                for (int x = 0; x < w; ++x)
                    edgeInk += (qAlpha(image.pixel(x, 0)) > 0) + (qAlpha(image.pixel(x, h - 1)) > 0);
                for (int y = 0; y < h; ++y)
                    edgeInk += (qAlpha(image.pixel(0, y)) > 0) + (qAlpha(image.pixel(w - 1, y)) > 0);
                EXPECT_EQ(edgeInk, 0) << code << " " << word.toStdString() << " at " << fontSize;
            }
        }
    }
}
