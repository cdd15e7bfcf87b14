#include "../lab_kit_fixture.h"

#include "app/features/labs/kit/lab_kit.h"
#include "app/features/labs/secret_ink/view/secret_ink_lab_screen.h"
#include "app/features/labs/secret_ink/view/secret_ink_painters.h"

#include <QPainter>

using namespace zirvel;
using namespace zirvel::labs::secret_ink;
using platform::media::Haptic;

namespace {

class SecretInkScreenTest : public lab_kit_test::LabScreenTest<SecretInkLabScreen> {
protected:
    SecretInkScreenTest()
        : LabScreenTest("/labs/secret-ink", makeSecretInkLabScreen)
    {
    }
    SecretInkLabScreen* lab() const { return page(); }
    QString pill() const { return text("ink-status"); }
    bool pillRed() const { return find(QStringLiteral("ink-status")) && find(QStringLiteral("ink-status"))->data(0).toBool(); }
    // The next button is strong when it is not the pale one (which carries false).
    bool nextStrong() const
    {
        auto* next = find(QStringLiteral("ink-next"));
        return next && !next->data(0).isValid();
    }
    void writeAndDry(const char* ink)
    {
        tap(QStringLiteral("ink-ink-") + QString::fromLatin1(ink));
        tap("ink-write", 1000);
        tap("ink-dry", 1800);
    }
    void tap(const QString& key, qint64 ms = 300) { LabPageTest::tap(key, ms); }
    void tap(const char* key, qint64 ms = 300) { LabPageTest::tap(QString::fromLatin1(key), ms); }
    void heat(int times)
    {
        for (int i = 0; i < times; ++i)
            tap("ink-heat");
    }
};

}  // namespace

TEST_F(SecretInkScreenTest, EachRefusalFlashesThePillRedFor1400MsAndChangesNothing)
{
    openLab();
    ASSERT_TRUE(lab());
    EXPECT_EQ(pill(), QString::fromUtf8("Бэхээ сонгоод бич"));
    EXPECT_FALSE(nextStrong());
    // Next before anything has dried, and drying a blank sheet.
    for (const char* key : {"ink-next", "ink-dry"}) {
        clearLogs();
        tap(key, 1300);
        EXPECT_EQ(lab()->step(), SecretInkStep::write) << key;
        EXPECT_TRUE(pillRed()) << key;
        EXPECT_EQ(pill(), QString::fromUtf8("Бэхээ сонгоод бич"));
        EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::MediumImpact}) << key;
        EXPECT_TRUE(labSounds().isEmpty()) << key;
        settle(150);
        EXPECT_FALSE(pillRed()) << key;
    }
    EXPECT_EQ(lab()->lab().phase, SecretInkPhase::blank);
    // At the lamp, the result before any heat.
    writeAndDry("lemon");
    tap("ink-next");
    ASSERT_EQ(lab()->step(), SecretInkStep::heat);
    clearLogs();
    tap("ink-next");
    EXPECT_EQ(lab()->step(), SecretInkStep::heat);
    EXPECT_TRUE(pillRed());
    EXPECT_EQ(pill(), QString::fromUtf8("Халааж эхэл!"));
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::MediumImpact});
    // Heating ends the flash at once.
    tap("ink-heat");
    EXPECT_FALSE(pillRed());
}

TEST_F(SecretInkScreenTest, WritingShowsTheWordWhileWetAndDryingMakesItVanishIntoAPaper)
{
    openLab();
    tap("ink-word-1");
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::SelectionClick});
    clearLogs();
    tap("ink-write", 0);
    EXPECT_EQ(labSounds(), QStringList{"drip"});
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::LightImpact});
    EXPECT_EQ(lab()->writes(), 1);
    settle(450);
    const auto& mid = lab()->stagePainter()->look();
    EXPECT_GT(mid.stroke, 0.4);
    EXPECT_LT(mid.stroke, 0.6);
    EXPECT_EQ(pill(), QString::fromUtf8("Нойтон байхад бага зэрэг харагдана — хатаа"));
    // Drying ends the stroke at once: the swab is back at rest.
    clearLogs();
    tap("ink-dry", 100);
    EXPECT_EQ(labSounds(), QStringList{"whoosh"});
    EXPECT_TRUE(haptics().empty());
    EXPECT_DOUBLE_EQ(lab()->stagePainter()->look().stroke, 1);
    EXPECT_GT(lab()->stagePainter()->look().drying, 0);
    EXPECT_TRUE(shown("ink-dried-lemon"));
    EXPECT_TRUE(nextStrong());
    EXPECT_EQ(pill(), QString::fromUtf8("Алга боллоо! Одоо халааж илрүүлнэ"));
    settle(1700);
    EXPECT_DOUBLE_EQ(lab()->stagePainter()->look().drying, 1);
    EXPECT_NEAR(lab()->stagePainter()->look().wordOpacity, 0.06, 1e-9);
    // Drying again gives only a click; the same ink again too.
    clearLogs();
    tap("ink-dry");
    tap("ink-ink-lemon");
    EXPECT_EQ(haptics(), (std::vector<Haptic>{Haptic::SelectionClick, Haptic::SelectionClick}));
    EXPECT_TRUE(labSounds().isEmpty());
    // Another word leaves the lemon paper with the word it dried with.
    tap("ink-word-2");
    EXPECT_EQ(lab()->lab().wordOf(SecretInkKind::lemon), 1);
    EXPECT_EQ(lab()->lab().phase, SecretInkPhase::blank);
    tap("ink-next");
    ASSERT_EQ(lab()->step(), SecretInkStep::heat);
    EXPECT_EQ(text("ink-prompt"), QString::fromUtf8("Цаасаа чийдэнгийн доор зөөлөн халаа. Бичиг нь гарч ирэх үү?"));
    ASSERT_EQ(lab()->stagePainter()->look().cards.size(), 1u);
    EXPECT_EQ(lab()->stagePainter()->look().cards[0].word, QString::fromUtf8("НУУЦ"));
}

TEST_F(SecretInkScreenTest, HeatBrownsLemonFirstAndTheFifthStepScorches)
{
    openLab();
    writeAndDry("lemon");
    tap("ink-next");
    clearLogs();
    tap("ink-heat");
    EXPECT_EQ(labSounds(), QStringList{"hiss"});
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::LightImpact});
    EXPECT_EQ(pill(), QString::fromUtf8("Нимбэгний бичиг гарч ирж байна…"));
    EXPECT_TRUE(shown("ink-heat-cell-1-true"));
    EXPECT_TRUE(shown("ink-heat-cell-2-false"));
    heat(2);
    EXPECT_EQ(pill(), QString::fromUtf8("Бичиг гарлаа!"));
    settle(800);
    const SecretInkCardLook card = lab()->stagePainter()->look().cards.at(0);
    EXPECT_DOUBLE_EQ(card.level, 3);
    EXPECT_DOUBLE_EQ(card.opacity, 0.85);
    EXPECT_EQ(card.fill, QColor::fromRgba(0xFFFFFDF7));
    clearLogs();
    heat(2);
    EXPECT_EQ(haptics(), (std::vector<Haptic>{Haptic::LightImpact, Haptic::HeavyImpact}));
    EXPECT_EQ(pill(), QString::fromUtf8("Хэт халлаа! Цаас түлэгдэж байна"));
    settle(600);
    const SecretInkCardLook burnt = lab()->stagePainter()->look().cards.at(0);
    EXPECT_EQ(burnt.fill, QColor::fromRgba(0xFFEBC995));
    EXPECT_DOUBLE_EQ(burnt.scorch, 1);
    EXPECT_NEAR(burnt.tilt, -2 * 1.6, 1e-9);
    EXPECT_EQ(burnt.text, secretInkScorchedText());
    // A further heat changes nothing and plays nothing.
    clearLogs();
    tap("ink-heat");
    EXPECT_EQ(lab()->lab().heat, 5);
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::HeavyImpact});
    EXPECT_TRUE(labSounds().isEmpty());
    // "ДАХИН" cools it: the scorch fades back over 600 ms.
    clearLogs();
    tap("ink-reset");
    EXPECT_EQ(labSounds(), QStringList{"whoosh"});
    EXPECT_EQ(lab()->lab().heat, 0);
    const double fading = lab()->stagePainter()->look().cards.at(0).scorch;
    EXPECT_GT(fading, 0);
    EXPECT_LT(fading, 1);
    settle(400);
    EXPECT_DOUBLE_EQ(lab()->stagePainter()->look().cards.at(0).scorch, 0);
}

TEST_F(SecretInkScreenTest, BackFromTheResultKeepsTheHeatAndFromTheLampResetsIt)
{
    openLab();
    writeAndDry("lemon");
    writeAndDry("milk");
    writeAndDry("water");
    tap("ink-next");
    EXPECT_EQ(text("ink-prompt"),
              QString::fromUtf8("Гурван цаасаа чийдэнгийн доор зөөлөн халаа. Аль бичиг нь гарч ирэх вэ?"));
    heat(3);
    EXPECT_EQ(pill(), QString::fromUtf8("Нимбэг, сүү гарлаа — ус юу ч үгүй!"));
    clearLogs();
    tap("ink-next");
    ASSERT_EQ(lab()->step(), SecretInkStep::result);
    EXPECT_EQ(labSounds(), QStringList{"ding"});
    EXPECT_EQ(text("ink-headline"), QString::fromUtf8("Гурван од!"));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(shown(QStringLiteral("ink-goal-%1-true").arg(i))) << i;
    EXPECT_TRUE(shown("ink-star-2-true"));
    EXPECT_TRUE(shown("ink-result-paper"));
    EXPECT_FALSE(shown("lab-step-0")) << "the result shows no step pill over it";
    // The header's arrow steps back inside the lab: the heat stays on the way to the lamp.
    tap("ink-back");
    EXPECT_EQ(lab()->step(), SecretInkStep::heat);
    EXPECT_EQ(lab()->lab().heat, 3);
    heat(2);
    tap("ink-next");
    EXPECT_EQ(text("ink-headline"), QString::fromUtf8("2 од"));
    EXPECT_TRUE(shown("ink-goal-1-false"));
    tap("ink-back");
    // On the lamp the system back steps back too, and the lamp cools.
    ASSERT_TRUE(back());
    EXPECT_EQ(lab()->step(), SecretInkStep::write);
    EXPECT_EQ(lab()->lab().heat, 0);
    tap("ink-next");
    EXPECT_EQ(lab()->lab().heat, 0) << "every visit to the lamp starts cold";
    tap("ink-back");
    // On the writing step the system back leaves the page.
    ASSERT_TRUE(back());
    EXPECT_EQ(path(), QStringLiteral("/"));
}

// Escape on the result page leaves the lab, as on every lab's result.
TEST_F(SecretInkScreenTest, TheSystemBackOnTheResultLeavesTheLab)
{
    openLab();
    writeAndDry("lemon");
    tap("ink-next");
    heat(3);
    tap("ink-next");
    ASSERT_EQ(lab()->step(), SecretInkStep::result);
    ASSERT_TRUE(back());
    EXPECT_EQ(path(), QStringLiteral("/"));
}

TEST_F(SecretInkScreenTest, TheSummaryTellsWhatEachPaperShowedAndTheRestartClearsAll)
{
    openLab();
    writeAndDry("milk");
    tap("ink-next");
    struct Row {
        int heat;
        const char* summary;  // empty: the name with a check
    } rows[] = {{1, "Сүү — юу ч гараагүй"}, {2, "Сүү — бүдэг гарсан"}, {3, ""}};
    for (const Row& row : rows) {
        while (lab()->lab().heat < row.heat)
            tap("ink-heat");
        tap("ink-next");
        ASSERT_EQ(lab()->step(), SecretInkStep::result);
        auto* summary = find(QStringLiteral("ink-summary"));
        ASSERT_TRUE(summary);
        const QString shownText = lab_kit_test::textIn(summary);
        EXPECT_EQ(shownText, *row.summary ? QString::fromUtf8(row.summary) : QString::fromUtf8("Сүү")) << row.heat;
        tap("ink-back");
    }
    tap("ink-next");
    tap("ink-restart");
    EXPECT_EQ(lab()->step(), SecretInkStep::write);
    EXPECT_TRUE(lab()->lab().papers().empty());
    EXPECT_FALSE(shown("ink-dried-milk"));
    EXPECT_FALSE(nextStrong());
}

// A long word keeps clear of its paper's edges, drawn either way: fully developed its first and
// last letters stand a tenth of the card's width inside them, where they do not look cut off by
// the edge while they are still developing.
TEST(SecretInkCard, ALongWordKeepsClearOfThePapersEdges)
{
    const QRectF box(0, 0, 200, 260);
    SecretInkCardLook look;
    look.word = QStringLiteral("CHEMISTRY");
    look.fontSize = 46;
    look.fill = Qt::white;
    look.border = QColor::fromRgba(lab_kit::kInk);
    look.text = QColor(0x80, 0x40, 0x10);
    look.level = 5;
    look.opacity = 1;
    for (const bool shapes : {false, true}) {
        SCOPED_TRACE(shapes ? "shapes" : "pixels");
        QImage image(box.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        SecretInkCardCache cache;
        {
            QPainter p(&image);
            if (shapes)
                paintSecretInkCardShapes(p, box, look, cache);
            else
                paintSecretInkCard(p, box, look, cache);
        }
        int left = image.width(), right = -1;
        for (int y = 20; y < image.height() - 20; ++y)
            for (int x = 12; x < image.width() - 12; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() - c.blue() > 60) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        ASSERT_GT(right, left) << "no word drawn";
        EXPECT_GE(left, 0.1 * box.width());
        EXPECT_LE(right, 0.9 * box.width());
        EXPECT_GT(right - left, 0.6 * box.width()) << "the word is drawn too small";
    }
}
