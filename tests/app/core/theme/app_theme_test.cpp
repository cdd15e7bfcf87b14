#include "app/core/theme/app_theme.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/ui/layout/text_input.h"
#include "zirvel_source_dir.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRawFont>
#include <QSet>
#include <gtest/gtest.h>

using namespace zirvel;

TEST(AppTheme, ReadableTwinsAndTextStyles)
{
    EXPECT_EQ(AppColors::readable(AppColors::orange), 0xFFC2410Cu);
    EXPECT_EQ(AppColors::readable(0x80F0662B), 0x80F0662Bu);  // keyed by the full ARGB value
    EXPECT_EQ(AppColors::readable(AppColors::ink), AppColors::ink);
    EXPECT_EQ(AppText::body(25.9, {.color = AppColors::green}).color, 0xFF12755Au);
    EXPECT_EQ(AppText::body(26, {.color = AppColors::green}).color, 0xFF1A936Fu);
    EXPECT_EQ(AppText::display(20).color, AppColors::ink);
    EXPECT_EQ(AppText::display(30, {.color = AppColors::orange}).color, AppColors::orange);
    EXPECT_EQ(AppText::bodySm().color, 0xFF6B5D56u);
    const TextStyle label = AppText::label();
    EXPECT_EQ(label.size, 11);
    EXPECT_EQ(label.weight, 800);
    EXPECT_EQ(label.letterSpacing, 1.5);
    EXPECT_EQ(label.fallback, QStringList{"Nunito"});
    // Both faces are shipped and registered.
    EXPECT_TRUE(QFontInfo(AppText::display(20).font()).family().startsWith("Nunito"));
    EXPECT_TRUE(QFontInfo(AppText::body(20).font()).family().startsWith("Shantell Sans"));
}

TEST(AppTheme, ShadowsLayoutTestsAndColourParsing)
{
    const auto shadows = AppShadows::sticker();
    ASSERT_EQ(shadows.size(), 2u);
    EXPECT_EQ(shadows[0].color.rgba(), AppColors::ink);
    EXPECT_EQ(shadows[0].offset, QPointF(0, 6));
    EXPECT_EQ(shadows[0].blurRadius, 0);
    EXPECT_NEAR(shadows[1].color.alphaF(), 0.12, 0.003);
    EXPECT_EQ(shadows[1].color.rgb() & 0xFFFFFF, AppColors::ink & 0xFFFFFF);
    EXPECT_EQ(shadows[1].offset, QPointF(0, 16));
    EXPECT_EQ(shadows[1].blurRadius, 28);
    EXPECT_EQ(shadows[1].spreadRadius, -4);

    EXPECT_TRUE(isTabletSize({1024, 600}));
    EXPECT_FALSE(isTabletSize({1024, 599}));
    EXPECT_TRUE(isCompactLayout(false, 319.9));
    EXPECT_FALSE(isCompactLayout(false, 320));
    EXPECT_TRUE(isCompactLayout(true, 800));

    struct Case {
        const char* text;
        quint32 expected;
    };
    for (const Case& c :
         {Case{"#1A936F", 0xFF1A936F}, Case{" 80FFFFFF ", 0x80FFFFFF}, Case{"#FFF", 0xFF5B9FED},
          Case{"red", 0xFF5B9FED}, Case{"GGGGGG", 0xFF5B9FED}, Case{"0x1A936F", 0xFF5B9FED},
          Case{"+1A936F0", 0xFF5B9FED}})
        EXPECT_EQ(hexToColor(c.text), c.expected) << c.text;
    EXPECT_EQ(hexToColor("nope", 0xFF000000), 0xFF000000u);
}

TEST(AppTheme, InputFieldsFollowTheTheme)
{
    const AppTheme theme = buildAppTheme();
    EXPECT_EQ(theme.palette.color(QPalette::Window).rgba(), AppColors::paper);
    EXPECT_TRUE(theme.styleSheet.contains("border-radius: 18px"));
    EXPECT_TRUE(theme.styleSheet.contains("3.5px solid #f0662b"));
    EXPECT_TRUE(theme.styleSheet.contains("3px solid #d94b3d"));
}

// A field is white inside its rounded border only: its corners show what lies under it, never a
// square of white standing out of the border (the survey's field, the chat composer).
TEST(AppTheme, AFieldsCornersShowWhatLiesUnderIt)
{
    applyAppTheme();
    QGraphicsScene scene(0, 0, 500, 100);
    const QColor under = QColor::fromRgba(AppColors::sky);
    scene.addRect(scene.sceneRect(), Qt::NoPen, under);
    auto* field = new platform::ui::LineInput(QStringLiteral("field"));
    scene.addItem(field);
    field->setGeometry(QRectF(20, 20, 460, 60));  // wider than the field's least width
    ASSERT_EQ(field->geometry(), QRectF(20, 20, 460, 60));
    QImage image(500, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        scene.render(&p, image.rect(), scene.sceneRect());
    }
    struct Case {
        const char* where;
        QPoint at;
        QColor expected;
    };
    const Case cases[] = {
        {"top left corner", {21, 21}, under},
        {"top right corner", {478, 21}, under},
        {"bottom left corner", {21, 78}, under},
        {"bottom right corner", {478, 78}, under},
        {"inside", {250, 50}, Qt::white},
    };
    for (const Case& c : cases)
        EXPECT_EQ(image.pixelColor(c.at).rgb(), c.expected.rgb()) << c.where;
    qApp->setStyleSheet(QString());
}

namespace {

// The letter drawn alone in the font, black on white.
QImage letterImage(const QFont& font, QChar letter)
{
    QImage image(64, 80, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 0, 64, 80), Qt::AlignCenter, QString(letter));
    return image;
}

// The share of the two letters' ink that they do not share: near 0 for letters that read alike.
double inkApart(const QImage& a, const QImage& b)
{
    double both = 0, either = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const double u = 1 - a.pixelColor(x, y).valueF(), v = 1 - b.pixelColor(x, y).valueF();
            both += std::min(u, v);
            either += std::max(u, v);
        }
    return either > 0 ? 1 - both / either : 0;
}

}  // namespace

// Every letter each language writes (of its own script, in its translation table) is drawn by the
// face its body text takes, not left to a fallback, and that face draws "ł" as a barred "l", not
// as a "t".
TEST(AppTheme, BodyTextDrawsEveryLanguagesLettersInItsOwnFace)
{
    for (const char* code : {"ru", "kk", "uz", "ky", "en", "de", "fr", "es", "pl", "sv"}) {
        SCOPED_TRACE(code);
        QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/l10n/ui_%1.json").arg(QLatin1String(code)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
        QSet<QChar> letters;
        for (auto it = table.begin(); it != table.end(); ++it)
            for (const QChar c : it.value().toString())
                // The alphabet's letters: not the small letters of an index (xₙ) or an ordinal (1ᵉʳ).
                if ((c.category() == QChar::Letter_Lowercase || c.category() == QChar::Letter_Uppercase)
                    && (c.script() == QChar::Script_Latin || c.script() == QChar::Script_Cyrillic))
                    letters.insert(c);
        L10n::current().setTable(QString::fromLatin1(code), {});
        for (const int weight : {500, 700, 900}) {
            QFont face = AppText::body(40, {.weight = weight}).font();
            face.setFamilies({face.families().value(0)});  // the face alone, no fallback
            const QRawFont raw = QRawFont::fromFont(face);
            ASSERT_TRUE(raw.isValid());
            for (const QChar c : letters)
                EXPECT_TRUE(raw.supportsCharacter(c)) << face.family().toStdString() << " lacks " << QString(c).toStdString();
            if (letters.contains(u'ł')) {
                // "ł" reads as an "l" with a bar, not as a "t": its ink lies clearly nearer the l's.
                const QImage slashed = letterImage(face, u'ł');
                const double nearerL = inkApart(slashed, letterImage(face, u't')) - inkApart(slashed, letterImage(face, u'l'));
                EXPECT_GT(nearerL, 0.08) << face.family().toStdString() << " " << weight << " draws ł like t";
            }
        }
    }
    L10n::current().setTable(QStringLiteral("mn"), {});
}
