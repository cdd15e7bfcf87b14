#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "platform/ui/text/fit_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

using namespace zirvel;

namespace {
double fitted(FitText& text, QSizeF box)
{
    text.setGeometry(QRectF(QPointF(0, 0), box));
    return text.fittedSize();
}
}  // namespace

TEST(FitText, ShrinksToFitWithinNineMeasurements)
{
    platform::ui::clearFitCache();
    FitText text(QStringLiteral("A rather long label for a small chip"), AppText::body(16));
    text.setMinFontSize(8);
    const int before = platform::ui::fitMeasurementCount();
    const double size = fitted(text, {120, 24});
    EXPECT_LE(platform::ui::fitMeasurementCount() - before, 9);
    EXPECT_LT(size, 16);
    EXPECT_GE(size, 8);
    // Measured once; a repaint or relayout at the same box does not measure again.
    const int after = platform::ui::fitMeasurementCount();
    fitted(text, {120, 24});
    EXPECT_EQ(platform::ui::fitMeasurementCount(), after);

    FitText fits(QStringLiteral("Ok"), AppText::body(16));
    EXPECT_EQ(fitted(fits, {200, 40}), 16);
}

TEST(FitText, WholeWordsAndTolerance)
{
    platform::ui::clearFitCache();
    FitText word(QStringLiteral("Supercalifragilistic"), AppText::body(20));
    word.setMaxLines(3);
    word.setMinFontSize(6);
    const double broken = fitted(word, {80, 200});
    word.setWholeWords(true);
    const double whole = fitted(word, {80, 200});
    EXPECT_LT(whole, broken);  // without whole words the word may break inside at a larger size

    // The 0.5 height tolerance: a box of height h + 0.4 still accepts a text of height h.
    FitText line(QStringLiteral("Line"), AppText::body(20, {.height = 1.0}));
    const QSizeF natural = line.preferredSizeFor({-1, -1});
    EXPECT_EQ(fitted(line, {200, natural.height() - 0.4}), 20);
    EXPECT_LT(fitted(line, {200, natural.height() - 0.6}), 20);
}

TEST(FitText, UnboundedWidthNeverShrinksAndTranslates)
{
    FitText text(QString::fromUtf8("ус"), AppText::body(18));
    EXPECT_EQ(text.preferredSizeFor({-1, -1}).height() > 0, true);
    L10n::current().setTable("en", {{QString::fromUtf8("ус"), "water"}});
    EXPECT_EQ(text.shownText(), "water");
    L10n::current().setTable("mn", {});
    EXPECT_EQ(text.shownText(), QString::fromUtf8("ус"));
}

TEST(FitText, ItsOwnNaturalWidthNeedsNoShrinking)
{
    for (const char* text : {"Эхлэх", "Дараах", "Химийн урвал"}) {
        FitText label(QString::fromUtf8(text), AppText::body(17, {.height = 1.1, .weight = 800}));
        const QSizeF natural = label.preferredSizeFor({-1, -1});
        EXPECT_EQ(fitted(label, natural), 17) << text;
    }
}

// A layout's sums (a chip's width less its padding, a scene scaled and back) can hand a text its
// natural width less a rounding error. The text is still shown whole there, at its size, and
// not cut to an ellipsis: the diffusion lab's substance chip in Spanish, Swedish and Uzbek.
TEST(FitText, ItsNaturalWidthShowsItWholeThoughALayoutLeavesAHairLess)
{
    struct Row {
        const char* text;
        TextStyle style;
        int maxLines;
    };
    const Row rows[] = {
        {"Tinta", AppText::body(10.5, {.weight = 900}), 1},
        {"Bläck", AppText::body(10.5, {.weight = 900}), 1},
        {"Siyoh", AppText::body(21, {.weight = 900}), 1},
        {"Tinta · C₁₆H₁₈N₃SCl", AppText::body(10.5, {.weight = 700}), 1},
        {"Бэх", AppText::display(13, {.weight = 900}), 1},
        {"ЯВЦ · 3 МИН", AppText::body(10, {.letterSpacing = 0.8, .weight = 900}), 1},
        {"Химийн урвал", AppText::body(17, {.height = 1.1, .weight = 800}), 2},
    };
    for (const Row& row : rows) {
        for (const bool wholeWords : {false, true}) {
            SCOPED_TRACE(std::string(row.text) + (wholeWords ? ", whole words" : ""));
            FitText label(QString::fromUtf8(row.text), row.style);
            label.setMaxLines(row.maxLines);
            label.setMinFontSize(row.style.size);  // a chip's text that never shrinks
            label.setWholeWords(wholeWords);
            const QSizeF natural = label.preferredSizeFor({-1, -1});
            const QSizeF box(std::nextafter(natural.width(), 0.0), natural.height());
            label.setGeometry(QRectF(QPointF(0, 0), box));
            EXPECT_FALSE(label.exceedsAt(box));
            EXPECT_FALSE(label.paragraphExceeded());
            EXPECT_EQ(label.preferredSizeFor({box.width(), -1}).height(), natural.height());
            EXPECT_EQ(label.fittedSize(), row.style.size);
        }
    }
}

#include "app/core/theme/tablet_text_scale.h"

TEST(FitText, TabletWindowsEnlargeTheTextBelow)
{
    TabletTextScale scope;
    auto* label = new FitText(QStringLiteral("Hi"), AppText::body(20));
    label->setParentItem(&scope);
    const double phone = label->preferredSizeFor({-1, -1}).height();
    scope.setWindowSize({1024, 599});
    EXPECT_EQ(label->effectiveTextScale(), 1.0);
    scope.setWindowSize({1024, 600});
    EXPECT_DOUBLE_EQ(label->effectiveTextScale(), 1.15);
    EXPECT_GT(label->preferredSizeFor({-1, -1}).height(), phone * 1.1);
    scope.setWindowSize({800, 500});
    EXPECT_EQ(label->effectiveTextScale(), 1.0);
}

#include "platform/ui/layout/linear_box.h"

#include <QCoreApplication>
#include <QGraphicsScene>

namespace {

// A row that counts its layouts.
class CountingRow : public platform::ui::Row {
public:
    int arranged = 0;

protected:
    void arrange(const QRectF& content) override
    {
        ++arranged;
        Row::arrange(content);
    }
};

}  // namespace

// A reading that changes every frame (a meter's millilitres) lays the page out again only when
// the new text measures differently; otherwise only the text is painted anew, and what stands
// beside it stays where it is.
TEST(FitText, ANewTextLaysThePageOutAgainOnlyWhenItMeasuresDifferently)
{
    // What a layout posts while it runs is delivered on the next pass.
    const auto settle = [] {
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents();
    };
    const TextStyle style = AppText::body(14);
    const auto natural = [&](const char* text) { return FitText(QString::fromUtf8(text), style).preferredSizeFor({-1, -1}); };
    // "30 мл" and "90 мл" are as wide as each other in this face; the others are not.
    ASSERT_EQ(natural("30 мл").width(), natural("90 мл").width());
    const struct {
        const char* from;
        const char* to;
        bool laidOut;
    } cases[] = {{"30 мл", "90 мл", false}, {"30 мл", "100 мл", true}, {"30 мл", "3 мл", true},
                 {"Цуу", "Цуу нэмж асга, хөөс нь ургана", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        QGraphicsScene scene;
        auto* row = new CountingRow;
        auto* text = row->add(new FitText(QString::fromUtf8(c.from), style));
        auto* after = row->add(new FitText(QStringLiteral("|"), style));
        scene.addItem(row);
        row->setGeometry(QRectF(0, 0, 400, 40));
        settle();
        const int before = row->arranged;
        const double afterX = after->pos().x();
        text->setText(QString::fromUtf8(c.to));
        settle();
        EXPECT_EQ(row->arranged > before, c.laidOut);
        EXPECT_EQ(text->shownText(), QString::fromUtf8(c.to));
        EXPECT_EQ(after->pos().x() != afterX, c.laidOut);
        EXPECT_DOUBLE_EQ(text->size().width(), natural(c.to).width());
    }
}

// A live count in a room its parent keeps for it renews without laying anything out while the
// new text shows in that room at the size the last one did, even when it measures differently;
// one that would have to shrink there is laid out again.
TEST(FitText, ATextInAKeptRoomIsLaidOutAgainOnlyWhenItNoLongerFitsThere)
{
    const auto settle = [] {
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents();
    };
    const struct {
        const char* to;
        bool laidOut;
    } cases[] = {{"100 мл", false}, {"3 мл", false}, {"1 200 000 мл", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        QGraphicsScene scene;
        auto* row = new CountingRow;
        auto* text = new FitText(QStringLiteral("30 мл"), AppText::body(14));
        text->setMinFontSize(6);
        text->setRoomKept(true);
        row->addFlex(text, 1);
        scene.addItem(row);
        row->setGeometry(QRectF(0, 0, 70, 30));
        settle();
        QImage image(QSize(70, 30), QImage::Format_ARGB32_Premultiplied);
        const auto paint = [&] {
            image.fill(Qt::transparent);
            QPainter painter(&image);
            text->paint(&painter, nullptr, nullptr);
        };
        paint();
        ASSERT_DOUBLE_EQ(text->fittedSize(), 14);
        const int before = row->arranged;
        text->setText(QString::fromUtf8(c.to));
        settle();
        paint();
        EXPECT_EQ(row->arranged > before, c.laidOut);
        EXPECT_EQ(text->shownText(), QString::fromUtf8(c.to));
        EXPECT_EQ(text->fittedSize() < 14, c.laidOut);
        EXPECT_FALSE(text->exceedsAt(text->size()));
    }
}

// A clock in a kept room too low for its style's size shrinks each new reading to fit. Its next
// reading fitted ahead leaves the present one as it is, and showing it later needs no new fit
// and looks as a text made with it.
TEST(FitText, AReadingFittedAheadIsShownWithoutMeasuringAndAsIfMadeWithIt)
{
    platform::ui::clearFitCache();
    const auto make = [](const char* source, QGraphicsScene& scene) {
        auto* row = new CountingRow;
        auto* text = new FitText(QString::fromUtf8(source), AppText::body(14));
        text->setMinFontSize(6);
        text->setRoomKept(true);
        row->addFlex(text, 1);
        scene.addItem(row);
        row->setGeometry(QRectF(0, 0, 90, 12));
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents();
        return text;
    };
    const auto painted = [](FitText* text) {
        QImage image(QSize(90, 12), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        text->paint(&painter, nullptr, nullptr);
        return image;
    };
    QGraphicsScene scene;
    FitText* clock = make("1 долоо хоног", scene);
    const QImage first = painted(clock);
    ASSERT_LT(clock->fittedSize(), 14);

    clock->fitAhead(QString::fromUtf8("2 долоо хоног"));
    EXPECT_EQ(clock->shownText(), QString::fromUtf8("1 долоо хоног"));
    EXPECT_EQ(painted(clock), first);

    const int before = platform::ui::fitMeasurementCount();
    clock->setText(QString::fromUtf8("2 долоо хоног"));
    const QImage second = painted(clock);
    // At most the kept room's one check that the new reading still fits there.
    EXPECT_LE(platform::ui::fitMeasurementCount() - before, 1);
    EXPECT_NE(second, first);
    QGraphicsScene fresh;
    EXPECT_EQ(second, painted(make("2 долоо хоног", fresh)));
}

TEST(FitText, ATextTallerThanItsBoxForAMomentPaintsNothingOutsideIt)
{
    // Between a change of text or zoom and the next layout a text may need more lines than its
    // box holds; what it painted outside the box would stay on screen, never repainted.
    platform::ui::clearFitCache();
    for (const Qt::Alignment align : {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom}) {
        SCOPED_TRACE(int(align));
        FitText text(QStringLiteral("WELCHES GLAS WIRD WÄRMER IN DER SONNE"), AppText::body(14));
        text.setMaxLines(3);
        text.setMinFontSize(14);
        text.setTextAlign(Qt::AlignLeft | align);
        text.setGeometry(QRectF(0, 0, 90, 16));
        QImage image(QSize(90, 120), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(0, 50);
        text.paint(&painter, nullptr, nullptr);
        painter.end();
        int outside = 0, inside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0)
                    ++((y >= 50 && y < 66) ? inside : outside);
        EXPECT_GT(inside, 0);
        EXPECT_EQ(outside, 0);
    }
}

// A text that keeps its words whole breaks only between them: "мм-т" moves to the next line
// whole rather than leaving "мм-" at the end of the first (a compound of two long words may
// still break at its hyphen).
TEST(FitText, WholeWordsDoNotBreakAfterAHyphen)
{
    platform::ui::clearFitCache();
    const TextStyle style = AppText::body(14);
    const auto width = [&](const char* text) {
        FitText t(QString::fromUtf8(text), style);
        return t.preferredSizeFor({-1, -1}).width();
    };
    // Room for "Бөмбөлөг 0 мм-" but not for the whole of it.
    const double box = (width("Бөмбөлөг 0 мм-") + width("Бөмбөлөг 0 мм-т")) / 2;
    for (const bool hyphens : {false, true}) {
        FitText text(QString::fromUtf8("Бөмбөлөг 0 мм-т"), style);
        text.setMaxLines(2);
        text.setMinFontSize(14);
        text.setWholeWords(true);
        text.setBreakAfterHyphen(hyphens);
        const QSizeF size = text.preferredSizeFor({box, -1});
        if (hyphens)
            EXPECT_GT(size.width(), width("Бөмбөлөг 0") + 1) << "the hyphen may end the first line";
        else
            EXPECT_LE(size.width(), std::max(width("Бөмбөлөг 0"), width("мм-т")) + 0.5);
    }
    FitText compound(QString::fromUtf8("окислительно-восстановительных"), style);
    compound.setMaxLines(2);
    compound.setMinFontSize(14);
    compound.setWholeWords(true);
    const double half = width("окислительно-") + 2;
    EXPECT_LE(compound.preferredSizeFor({std::max(half, width("восстановительных") + 2), -1}).width(),
              std::max(half, width("восстановительных") + 2));
}

// A title given one line or two shrinks on its line while it stands whole there at its least
// size, and only then takes the second line, at a size above that least.
TEST(FitText, OneOrTwoShrinksOnOneLineBeforeItTakesTheSecond)
{
    platform::ui::clearFitCache();
    const QString source = QStringLiteral("Mass extinctions in millions of years");
    const auto make = [&] {
        auto* text = new FitText(source, AppText::body(16, {.height = 1.0}));
        text->setMinFontSize(8);
        text->setWholeWords(true);
        return text;
    };
    FitText* one = make();
    FitText* two = make();
    FitTextOneOrTwo title(one, two);
    const double natural = one->preferredSizeFor({-1, -1}).width();
    const struct {
        double share;  // of the width the text takes on one line at its full size
        bool twoLines;
        bool shrunk;  // on one line
    } cases[] = {{1.0, false, false}, {0.8, false, true}, {0.4, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        const double width = natural * c.share;
        const QSizeF size = title.preferredSizeFor({width, -1});
        title.setGeometry(QRectF(QPointF(0, 0), size));
        FitText* shown = c.twoLines ? two : one;
        EXPECT_EQ(title.shownAt(width), shown);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_FALSE((c.twoLines ? one : two)->isVisible());
        EXPECT_FALSE(shown->paragraphExceeded());
        if (!c.twoLines)
            EXPECT_EQ(shown->fittedSize() < 16, c.shrunk);
        EXPECT_GT(shown->fittedSize(), 8);
    }
}

// In a box too low for the two lines (a row of fixed height) the fallback's one line is shown,
// smaller, rather than two lines of which the box would hide one.
TEST(FitText, OneOrTwoShowsItsFallbackInABoxTooLowForTwoLines)
{
    platform::ui::clearFitCache();
    const QString source = QStringLiteral("Mass extinctions in millions of years");
    const auto make = [&](double least) {
        auto* text = new FitText(source, AppText::body(16, {.height = 1.0}));
        text->setMinFontSize(least);
        return text;
    };
    FitText* one = make(8);
    FitText* two = make(8);
    FitText* low = make(4);
    FitTextOneOrTwo title(one, two);
    title.setLowBoxFallback(low);
    const double width = one->preferredSizeFor({-1, -1}).width() * 0.4;
    const double twoHigh = title.preferredSizeFor({width, -1}).height();
    for (const bool tall : {true, false}) {
        SCOPED_TRACE(tall);
        title.setGeometry(QRectF(0, 0, width, tall ? twoHigh : twoHigh / 2));
        EXPECT_EQ(two->isVisible(), tall);
        EXPECT_EQ(low->isVisible(), !tall);
        EXPECT_FALSE(one->isVisible());
    }
}
