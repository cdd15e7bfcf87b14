#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/field_sampling/model/fs_format.h"
#include "app/features/simulators/sims/field_sampling/model/fs_geometry.h"
#include "app/features/simulators/sims/field_sampling/view/fs_screen.h"

#include <QBackingStore>

using namespace zirvel;
using namespace zirvel::fieldsampling;

namespace {

struct FsScreen : SimScreenOf<BioFieldSamplingSimulator> {
    FsController& c() { return screen->controller(); }
    // The texts shown that do not stand whole (shrunk past their least size, or ending in an
    // ellipsis).
    QStringList cutTexts() const
    {
        QCoreApplication::processEvents();
        QStringList cut;
        for (QGraphicsItem* item : scene.items()) {
            auto* text = dynamic_cast<FitText*>(item);
            if (!text || !text->isVisible() || text->text().isEmpty())
                continue;
            if (text->paragraphExceeded() || text->shownText().contains(QChar(0x2026)))
                cut << text->text();
        }
        return cut;
    }
};

// Each mode and its main views at both window sizes, and in the large-text layout of a zoomed
// small window: the stage's parts are there and no text is cut.
TEST(FsScreenTest, EveryViewStandsWholeAtBothSizes)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480), QSizeF(620, 400)}) {
        SCOPED_TRACE(int(size.width()));
        FsScreen x;
        x.openSlug("", size);
        EXPECT_EQ(x.screen->compact(), size.width() < 700);
        EXPECT_TRUE(x.shown(QStringLiteral("fs-field")));
        EXPECT_TRUE(x.cutTexts().isEmpty()) << qPrintable(x.cutTexts().join(" | "));
        x.tap(QStringLiteral("fs-main"));  // a random quadrat opens the close-up
        ASSERT_TRUE(x.c().pending());
        EXPECT_TRUE(x.shown(QStringLiteral("fs-zoom")));
        EXPECT_TRUE(x.cutTexts().isEmpty()) << qPrintable(x.cutTexts().join(" | "));
        x.tap(QStringLiteral("fs-zoom-cover"));
        EXPECT_TRUE(x.cutTexts().isEmpty()) << qPrintable(x.cutTexts().join(" | "));
        x.tap(QStringLiteral("fs-count-all"));
        x.tap(QStringLiteral("fs-zoom-count"));
        x.tap(QStringLiteral("fs-count-all"));
        x.tap(QStringLiteral("fs-record"));
        EXPECT_FALSE(x.c().pending());
        EXPECT_TRUE(x.shown(QStringLiteral("fs-row-0")));
        x.tap(QStringLiteral("fs-reveal"));
        EXPECT_TRUE(x.shown(QStringLiteral("fs-truth")));
        EXPECT_TRUE(x.cutTexts().isEmpty()) << qPrintable(x.cutTexts().join(" | "));

        x.tap(QStringLiteral("fs-mode-1"));
        EXPECT_TRUE(x.shown(QStringLiteral("fs-kite")));
        x.tap(QStringLiteral("fs-all"));
        EXPECT_TRUE(x.c().transect().complete());
        EXPECT_TRUE(x.cutTexts().isEmpty()) << qPrintable(x.cutTexts().join(" | "));

        x.tap(QStringLiteral("fs-mode-2"));
        EXPECT_TRUE(x.shown(QStringLiteral("fs-area")));
        for (int i = 0; i < 3; ++i)
            x.tap(QStringLiteral("fs-main"));
        x.frames(2000);
        x.tap(QStringLiteral("fs-main"));
        EXPECT_EQ(x.c().mr().step(), FsMrStep::caught2);
        EXPECT_TRUE(x.shown(QStringLiteral("fs-mr-chapman")));
        EXPECT_TRUE(x.cutTexts().isEmpty()) << qPrintable(x.cutTexts().join(" | "));

        x.tap(QStringLiteral("fs-task"));
        EXPECT_TRUE(x.shown(QStringLiteral("fs-task-text")));
        EXPECT_TRUE(x.cutTexts().isEmpty()) << qPrintable(x.cutTexts().join(" | "));
    }
}

// In the large-text layout of a zoomed small window every language keeps its words whole
// through a counted quadrat: the close-up's buttons, the table's heads and the panel's controls.
TEST(FsScreenTest, ACountedQuadratReadsWholeInEveryLanguageWhenZoomed)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        FsScreen x;
        x.openSlug("", {620, 400});
        ASSERT_TRUE(x.screen->compact());
        QStringList cut;
        const auto step = [&](const char* key) {
            x.tap(QString::fromLatin1(key));
            for (const QString& text : x.cutTexts())
                cut << QStringLiteral("%1: %2").arg(QLatin1String(key), text);
        };
        for (const char* key : {"fs-main", "fs-count-all", "fs-zoom-count", "fs-count-all", "fs-record"})
            step(key);
        EXPECT_FALSE(x.c().pending()) << code;
        EXPECT_TRUE(x.shown(QStringLiteral("fs-row-0"))) << code;
        cut.removeDuplicates();
        EXPECT_EQ(cut.join(QStringLiteral(" | ")).toStdString(), "") << code;
    }
}

// The mixing animation never lays the screen out: the beetles repaint every frame, the status
// counts the hours in place, and the window it leaves is the window painted anew.
TEST(FsScreenTest, MixingRenewsInPlaceAndLooksAsTheWindowPaintedAnew)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(int(size.width()));
        FsScreen x;
        x.openSlug("temdeglej-barih", size);
        x.tap(QStringLiteral("fs-main"));
        x.tap(QStringLiteral("fs-main"));
        x.tap(QStringLiteral("fs-main"));
        ASSERT_TRUE(x.c().mixing());
        x.frames(100);
        const int builds = x.screen->buildCount();
        const QString before = x.textOf(QStringLiteral("fs-mr-status"));
        x.frames(800);
        ASSERT_TRUE(x.c().mixing());
        EXPECT_EQ(x.screen->buildCount(), builds) << "laid out again while mixing";
        EXPECT_NE(x.textOf(QStringLiteral("fs-mr-status")), before);
        auto* main = x.find<BioButton>(QStringLiteral("fs-main"));
        ASSERT_TRUE(main);
        EXPECT_FALSE(main->isEnabled());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QImage during = x.windowPixels();
        ASSERT_FALSE(during.isNull());
        x.view.viewport()->repaint();
        EXPECT_LE(SimScreenHost::largestDifference(during, x.windowPixels()), size.width() >= 1280 ? 1 : 16);
        x.frames(1200);
        EXPECT_FALSE(x.c().mixing());
        EXPECT_EQ(x.textOf(QStringLiteral("fs-mr-status")).left(2), fsInt(x.c().mr().hours()).left(2));
    }
}

// The field and the close-up take taps where their painters draw: a chosen spot on the field
// opens that quadrat, a tap on a bush in the close-up ticks it.
TEST(FsScreenTest, TapsOnTheFieldAndTheCloseUpReachTheModel)
{
    FsScreen x;
    x.openSlug("");
    x.tap(QStringLiteral("fs-place-1"));
    ASSERT_FALSE(x.c().quad().random());
    auto* field = x.find(QStringLiteral("fs-field"));
    ASSERT_TRUE(field);
    const QRectF rect = fsFieldRect(field->size(), false);
    const QPoint at = x.view.mapFromScene(field->mapToScene(fsFieldToPx(rect, 10, 10)));
    QTest::mouseClick(x.view.viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    ASSERT_TRUE(x.c().pending());
    EXPECT_NEAR(x.c().pending()->x, 9.5, 0.51);
    EXPECT_NEAR(x.c().pending()->y, 9.5, 0.51);
}

// Compact, the hint is cut at three lines of large text, so its box opens the hint whole in
// every mode; at the wide window the hint stands whole and the box opens nothing.
TEST(FsScreenTest, TheCompactHintBoxOpensTheHintWhole)
{
    struct Case {
        QSizeF size;
        const char* slug;
        bool opens;
    };
    const Case cases[] = {
        {{620, 400}, "", true},
        {{620, 400}, "transekt", true},
        {{620, 400}, "temdeglej-barih", true},
        {{1280, 720}, "", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.slug);
        FsScreen x;
        x.openSlug(k.slug, k.size);
        ASSERT_EQ(x.screen->compact(), k.size.width() < 700);
        auto* tap = x.find<SimReadableTap>(QStringLiteral("fs-hint-open"));
        ASSERT_EQ(tap != nullptr, k.opens);
        if (!tap)
            continue;
        const QStringList paragraphs = tap->content().paragraphs;
        ASSERT_EQ(paragraphs.size(), 1);
        // The page keeps the bar's no-break spaces inside numbers and units.
        const auto spaced = [](QString text) { return text.replace(QChar(0x00A0), QLatin1Char(' ')); };
        EXPECT_EQ(spaced(paragraphs.first()), spaced(x.c().modeHint()));
    }
}

}  // namespace

namespace {

// Two catalogue cards built in one run show the same field and the same eight quadrats.
TEST(FsPreviewTest, TwoCardsShowOnePicture)
{
    test_support::TestEnv env;
    const auto render = [] {
        QGraphicsScene scene;
        QGraphicsWidget* card = bioFieldSamplingPreview();
        scene.addItem(card);
        card->resize(240, 180);
        QImage image(240, 180, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        scene.render(&p, QRectF(0, 0, 240, 180), QRectF(0, 0, 240, 180));
        return image;
    };
    const QImage a = render();
    const QImage b = render();
    EXPECT_EQ(a, b);
    int coloured = 0;
    for (int y = 0; y < a.height(); y += 4)
        for (int x = 0; x < a.width(); x += 4)
            coloured += a.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    EXPECT_GT(coloured, 500) << "the field is drawn";
}

}  // namespace

// Every lesson at the small window and zoomed in twice, in English, Russian and Kyrgyz: the
// mean chart's numbers are drawn at 9 px or more, and the reveal button is as tall as the two
// lines «Показать настоящее число» takes when the frame shrinks.
TEST(FsScreenTest, EveryLessonReadsWholeAtTheSmallWindows)
{
    const QStringList faults = entryFaultsOfKind<BioFieldSamplingSimulator>("bio_field_sampling");
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
