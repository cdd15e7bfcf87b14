#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/common/model/sim_readable_text.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "reading_fixture.h"

#include <QGraphicsWidget>
#include <QImage>
#include <QPainter>

using namespace zirvel;
using reading_test::ReadingScene;

namespace {

class ReadingCard : public ReadingScene {
protected:
    QGraphicsWidget* opener()
    {
        auto* w = new QGraphicsWidget;
        host->setContent(w);
        return w;
    }
};

SimReadableContent page(QStringList paragraphs)
{
    return simReadablePage(paragraphs);
}

}  // namespace

TEST_F(ReadingCard, RowsFollowTheStyleAndTheContent)
{
    struct Case {
        const char* name;
        bool bio;
        bool action;
        bool badge;
        bool header;
        QString next;  // "" when there is no next button
        bool ok;
    } cases[] = {
        {"paragraphs only", false, false, false, false, "", false},
        {"default style with an action has no next label", false, true, false, false, "", false},
        {"badge brings the header", false, false, true, true, "", false},
        {"biology: header and ok always", true, false, false, true, "", true},
        {"biology: next with the style's label", true, true, true, true,
         QString::fromUtf8("Дараах ›"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QGraphicsWidget* from = opener();
        const bool withAction = c.action, withBadge = c.badge;
        const SimReadableStyle style = c.bio ? bioReadableStyle() : SimReadableStyle{};
        openSimReadable(
            from,
            [withAction, withBadge] {
                SimReadableContent content = page({"Эхний догол мөр.", "Хоёр дахь."});
                if (withAction)
                    content.action = [] {};
                if (withBadge)
                    content.badge = QString::fromUtf8("Даалгавар 1/5");
                return content;
            },
            style);
        settle();
        const QString k = style.keyPrefix;
        ASSERT_NE(item(k), nullptr);
        EXPECT_EQ(textOf(k + "-text-0"), QString::fromUtf8("Эхний догол мөр."));
        EXPECT_EQ(textOf(k + "-text-1"), QString::fromUtf8("Хоёр дахь."));
        EXPECT_EQ(item(k + "-next") != nullptr, !c.next.isEmpty());
        EXPECT_EQ(item(k + "-ok") != nullptr, c.ok);
        EXPECT_EQ(item(k + "-badge") != nullptr, c.badge);
        auto* card = item(k);
        auto* close = item(k + "-close");
        ASSERT_NE(close, nullptr);
        const QRectF cardBox = card->sceneBoundingRect();
        const QRectF closeBox = close->sceneBoundingRect();
        // The close button sits at the top right either way.
        EXPECT_LT(cardBox.right() - closeBox.right(), 30);
        EXPECT_LT(closeBox.top() - cardBox.top(), 30);
        if (c.ok) {
            // Ok on the right of the bottom row.
            const QRectF okBox = item(k + "-ok")->sceneBoundingRect();
            EXPECT_GT(okBox.center().x(), cardBox.center().x());
            EXPECT_GT(okBox.top(), item(k + "-text-1")->sceneBoundingRect().bottom());
        }
        if (!c.header) {
            // Without a header the close button is beside the first paragraph.
            EXPECT_LT(std::abs(closeBox.top() - item(k + "-text-0")->sceneBoundingRect().top()),
                      12);
        }
        EXPECT_LE(cardBox.width(), 560);
        tapItem(k + "-close");
        settle();
        EXPECT_EQ(openOverlays(), 0);
        EXPECT_EQ(simReadableOpenCount(), 0);
    }
}

TEST_F(ReadingCard, NextRunsTheActionAndShowsTheNewContentWithoutClosing)
{
    QGraphicsWidget* from = opener();
    int task = 1;
    openSimReadable(
        from,
        [&task] {
            SimReadableContent content = page({QString::fromUtf8("Даалгавар %1").arg(task)});
            content.action = [&task] { ++task; };
            content.hint = QString::fromUtf8("Зөв!");
            return content;
        },
        bioReadableStyle());
    settle();
    EXPECT_EQ(textOf("bio-readable-hint"), QString::fromUtf8("Зөв!"));
    tapItem("bio-readable-next");
    settle();
    EXPECT_EQ(task, 2);
    EXPECT_EQ(openOverlays(), 1);
    EXPECT_EQ(textOf("bio-readable-text-0"), QString::fromUtf8("Даалгавар 2"));
    tapItem("bio-readable-ok");
    settle();
    EXPECT_EQ(openOverlays(), 0);
}

TEST_F(ReadingCard, RebuildsInOneFrameRefreshOnceAndOnlyWithACardOpen)
{
    const int before = simReadableRefreshCount();
    for (int i = 0; i < 10; ++i)
        simReadableSimRebuilt();
    settle();
    EXPECT_EQ(simReadableRefreshCount(), before) << "no card open: nothing scheduled";

    QGraphicsWidget* from = opener();
    int builds = 0, otherBuilds = 0;
    openSimReadable(from, [&builds] {
        ++builds;
        return page({"a"});
    });
    openSimReadable(from, [&otherBuilds] {
        ++otherBuilds;
        return page({"b"});
    });
    settle();
    EXPECT_EQ(simReadableOpenCount(), 2);
    const int b0 = builds, o0 = otherBuilds;
    for (int i = 0; i < 60; ++i)
        simReadableSimRebuilt();
    time.advanceMs(17);
    EXPECT_EQ(simReadableRefreshCount(), before + 1);
    EXPECT_EQ(builds, b0 + 1);
    EXPECT_EQ(otherBuilds, o0 + 1);

    host->topOverlay()->close();
    settle();
    EXPECT_EQ(simReadableOpenCount(), 1);
    simReadableSimRebuilt();
    time.advanceMs(17);
    EXPECT_EQ(builds, b0 + 2) << "refreshes go on for the card left open";
    host->topOverlay()->close();
    settle();
}

TEST_F(ReadingCard, ACardWhoseOpenerIsDestroyedClosesAndNeverCallsBack)
{
    QGraphicsWidget* from = opener();
    auto* alive = new bool(true);
    int builds = 0;
    bool ranOnDeadView = false;
    openSimReadable(
        from,
        [&, alive] {
            ++builds;
            SimReadableContent content = page({"a"});
            content.action = [&, alive] { ranOnDeadView = ranOnDeadView || !*alive; };
            return content;
        },
        bioReadableStyle());
    settle();
    const int b0 = builds;
    *alive = false;
    host->setContent(new QGraphicsWidget);  // deletes the opener
    simReadableSimRebuilt();
    time.advanceMs(17);
    EXPECT_EQ(builds, b0);
    EXPECT_FALSE(ranOnDeadView);
    settle();
    EXPECT_EQ(openOverlays(), 0);
    EXPECT_EQ(simReadableOpenCount(), 0);
    delete alive;
}

TEST_F(ReadingCard, AReadableTextOpensItsWholeTextWhenTapped)
{
    const QString text = QString::fromUtf8(
        "Навчны амсарт нүүрсхүчлийн хий орж, ус ууршин гардаг тул гэрэл ихсэх тусам ургамал "
        "хурдан ургана.");
    struct Case {
        const char* name;
        int maxLines;
        bool cut;
    } cases[] = {
        {"never shrinks or cuts", 0, false},
        {"cut at words at the preferred size", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimReadableTextOptions options;
        options.maxLines = c.maxLines;
        options.tapKey = QStringLiteral("note-open");
        QGraphicsWidget* view = simReadableText(text, AppText::body(16), options);
        host->setContent(view);
        view->setGeometry(QRectF(0, 0, 260, 200));
        auto* fitted =
            platform::ui::findByKey(view, "note-open")
                ? dynamic_cast<SimFittedText*>(view->childItems().value(0)->toGraphicsObject())
                : nullptr;
        ASSERT_NE(fitted, nullptr);
        EXPECT_EQ(fitted->isCut(), c.cut);
        EXPECT_EQ(fitted->shownSize(), 16);
        tapItem("note-open");
        settle();
        EXPECT_EQ(textOf("sim-readable-text-0"), text);
        host->topOverlay()->close();
        settle();
    }
}

TEST_F(ReadingCard, CompactWidthIsTheWindowsLogicalWidth)
{
    QGraphicsWidget* from = opener();
    host->resize(699, 500);
    EXPECT_TRUE(simCompactWidth(from));
    host->resize(700, 500);
    EXPECT_FALSE(simCompactWidth(from));
}

// Bar texts renewed in place share the fit of a text already shown at the same box and style,
// and never take one made for another width or another look.
TEST_F(ReadingCard, BarTextsKeepTheirFitPerTextBoxAndStyle)
{
    const QString text = QString::fromUtf8(
        "Өглөө, өдөр, оройн хоолоо тавцанд тавиад мөр бүр хангалттай болсныг шалга.");
    struct Case {
        const char* name;
        double width;
        int weight;
    } cases[] = {
        {"wide", 420, 800},
        {"narrow: smaller or cut", 150, 800},
        {"wide again", 420, 800},
        {"another weight at the same box", 420, 400},
        {"narrow, the other weight", 150, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextStyle style = AppText::body(13, {.weight = c.weight});
        SimFittedText* bar = simBarText(text, style, 2, 8.5, 1, QStringLiteral("bar"));
        host->setContent(bar);
        bar->setGeometry(QRectF(0, 0, c.width, 34));
        const SimTextFit want = fitBarText(text, style.toUi(), 2, 8.5, 1, {c.width, 34, 1});
        EXPECT_EQ(bar->shownText(), want.shown);
        EXPECT_EQ(bar->shownSize(), want.size);
        EXPECT_EQ(bar->isCut(), want.cut);
        QImage image(int(c.width), 34, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        bar->paint(&painter, nullptr, nullptr);
        painter.end();
        bool inked = false;
        for (int y = 0; y < image.height() && !inked; ++y)
            for (int x = 0; x < image.width() && !inked; ++x)
                inked = image.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_EQ(inked, !want.shown.isEmpty()) << "the shown words are painted";
    }
}

// A simulator renews its screen on every frame: an open card whose words stay the same keeps its
// parts (and so where the reader scrolled it), and takes new words as soon as they come.
TEST_F(ReadingCard, ARefreshRebuildsTheCardOnlyWhenItsWordsChange)
{
    QString words = QString::fromUtf8("Эхний догол мөр.");
    openSimReadable(opener(), [&words] { return page({words}); });
    settle();
    QGraphicsItem* shown = item(QStringLiteral("sim-readable-text-0"));
    ASSERT_NE(shown, nullptr);
    shown->setData(0, QStringLiteral("kept"));
    for (int i = 0; i < 3; ++i) {
        simReadableSimRebuilt();
        settle();
    }
    ASSERT_NE(item(QStringLiteral("sim-readable-text-0")), nullptr);
    EXPECT_EQ(item(QStringLiteral("sim-readable-text-0"))->data(0).toString(), QStringLiteral("kept"));
    words = QString::fromUtf8("Хоёр дахь.");
    simReadableSimRebuilt();
    settle();
    EXPECT_EQ(textOf(QStringLiteral("sim-readable-text-0")), words);
}
