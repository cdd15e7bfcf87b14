#include "../common/reading_fixture.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/text_block.h"
#include "support/ui/layout_spy.h"

#include <QImage>
#include <QPainter>

using namespace zirvel;
using reading_test::ReadingScene;

namespace {

class BioFrameTest : public ReadingScene {
protected:
    BioSimFrame* frame(QSizeF size, QGraphicsWidget* header, QGraphicsWidget* body)
    {
        auto* f = new BioSimFrame(QString::fromUtf8("Фотосинтез\nба гэрэл"), header, body);
        f->setOnBack([this] { ++backs; });
        host->setContent(f);
        host->resize(size);
        f->setGeometry(QRectF(QPointF(0, 0), size));
        settle();
        return f;
    }
    static QGraphicsWidget* fixed(QSizeF size)
    {
        auto* w = new QGraphicsWidget;
        w->setPreferredSize(size);
        w->setMinimumSize(0, 0);
        return w;
    }
    int backs = 0;
};

}  // namespace

TEST_F(BioFrameTest, BackButtonAndScalesAtEverySize)
{
    struct Case {
        QSizeF inner;
        double scale;
        double floor;
        bool headerOwnLine;
    } cases[] = {
        {{588, 342}, 1, 0, false},
        {{500, 300}, 0.8503, 10.70, false},
        {{400, 330}, 0.6803, 12.2, true},
        {{1600, 900}, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inner.width() << "x" << c.inner.height());
        auto* header = fixed({180, 30});
        auto* body = new BioChip(QString::fromUtf8("Хлорофилл"));
        BioSimFrame* f = frame(c.inner + QSizeF(152, 18), header, body);
        EXPECT_EQ(f->backButton()->mapToScene(QPointF(0, 0)), QPointF(12, 12));
        EXPECT_EQ(f->backButton()->size(), QSizeF(50, 50));
        EXPECT_NEAR(f->compact()->scale(), c.scale, 5e-5);
        EXPECT_NEAR(BioCompact::floorOf(body), c.floor, 0.005);
        EXPECT_NEAR(body->floor(), c.floor, 0.005) << "the control learnt the scale";
        // Header on its own line: below the title row, else on the title row's right.
        const QRectF h = header->sceneBoundingRect();
        const QRectF content = f->compact()->sceneBoundingRect();
        if (c.headerOwnLine)
            EXPECT_LT(h.left() - content.left(), 2);
        else
            EXPECT_LT(content.right() - h.right(), 2);
        const QRectF b = body->sceneBoundingRect();
        EXPECT_EQ(c.headerOwnLine, h.bottom() <= b.top() && h.left() - content.left() < 2);
        // The content fills the space inside the insets.
        EXPECT_NEAR(content.width(), c.inner.width(), 0.01);
        EXPECT_NEAR(content.height(), c.inner.height(), 0.01);
    }
    tapItem("bio-back");
    EXPECT_EQ(backs, 1);
}

// Beside a header that leaves the two-line title too little room to be read, the title takes
// the whole row on one line and the header the row under it; a short header keeps it beside.
// The title keeps its two lines only where its one line would read below 10 px beside the
// header.
TEST_F(BioFrameTest, ALongHeaderLeavesTheTitleReadable)
{
    struct Case {
        QSizeF inner;
        double headerWidth;
        bool headerOwnLine;
        bool titleTwoLines;
    } cases[] = {
        {{588, 342}, 180, false, false},
        {{588, 342}, 420, false, false},
        {{588, 342}, 540, true, false},
        {{500, 300}, 540, true, false},
        {{1600, 900}, 540, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inner.width() << "x" << c.inner.height() << " beside "
                                        << c.headerWidth);
        auto* header = fixed({c.headerWidth, 30});
        auto* body = new BioChip(QString::fromUtf8("Хлорофилл"));
        BioSimFrame* f = frame(c.inner + QSizeF(152, 18), header, body);
        platform::ui::TextBlock* title = nullptr;
        for (QGraphicsItem* item : scene.items()) {
            auto* block = dynamic_cast<platform::ui::TextBlock*>(item);
            if (block && block->text().startsWith(QString::fromUtf8("Фотосинтез")))
                title = block;
        }
        ASSERT_TRUE(title);
        const QTransform t = title->sceneTransform();
        EXPECT_GE(title->paragraphFontPx() * std::hypot(t.m21(), t.m22()), 8.0);
        const QRectF h = header->sceneBoundingRect();
        const QRectF titleBox = title->sceneBoundingRect();
        const QRectF content = f->compact()->sceneBoundingRect();
        EXPECT_EQ(c.headerOwnLine, h.top() >= titleBox.bottom() - 0.5);
        EXPECT_EQ(c.titleTwoLines, title->text().contains(u'\n'));
        if (!c.headerOwnLine)
            EXPECT_LE(titleBox.right(), h.left() + 0.5) << "the title stays beside the header";
        EXPECT_FALSE(h.intersects(titleBox.adjusted(0.5, 0.5, -0.5, -0.5)));
        EXPECT_LE(h.right(), content.right() + 0.5) << "the header stays inside the frame";
        EXPECT_LE(h.bottom(), body->sceneBoundingRect().top() + 0.5);
    }
}

TEST_F(BioFrameTest, ACardOpenedFromACompactFrameIsNotCompact)
{
    auto* body = new BioChip(QString::fromUtf8("Хлорофилл"));
    BioSimFrame* f = frame(QSizeF(400, 330) + QSizeF(152, 18), nullptr, body);
    ASSERT_TRUE(BioCompact::of(body));
    openSimReadable(
        body, [] { return simReadablePage({"a"}); }, bioReadableStyle());
    settle();
    auto* ok = item("bio-readable-ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(BioCompact::scaleOf(ok), 1);
    auto* button = dynamic_cast<BioButton*>(ok->toGraphicsObject());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->textSize(), 15);
    EXPECT_EQ(button->labelMaxLines(), 1);
    (void)f;
}

TEST_F(BioFrameTest, ControlsRaiseTheirTextsWhenCompact)
{
    auto* column = new platform::ui::Column;
    int taps = 0;
    BioButton::Params p;
    p.label = QString::fromUtf8("Эхлүүлэх");
    p.fontSize = 11;
    p.maxLines = 1;
    p.onTap = [&] { ++taps; };
    auto* button = column->add(new BioButton(p));
    p.onTap = {};
    p.key = "off";
    auto* disabled = column->add(new BioButton(p));
    auto* badge1 = column->add(new BioBadge("a", AppColors::green, 12, 1));
    auto* badge2 = column->add(new BioBadge("b", AppColors::green, 12, 2));
    auto* badge3 = column->add(new BioBadge("c", AppColors::green, 12, 3));
    frame(QSizeF(588 * 0.7 + 152, 342 * 0.7 + 18), nullptr, column);
    EXPECT_NEAR(button->floor(), 12.2, 1e-9);
    EXPECT_NEAR(button->textSize(), 12.2, 1e-9);
    EXPECT_EQ(button->labelMaxLines(), 2);
    EXPECT_EQ(badge1->shownMaxLines(), 2);
    EXPECT_EQ(badge2->shownMaxLines(), 3);
    EXPECT_EQ(badge3->shownMaxLines(), 5);
    tapItem("off");
    EXPECT_EQ(taps, 0) << "a button without an action ignores taps";
    click(button->sceneBoundingRect().center());
    EXPECT_EQ(taps, 1);
    (void)disabled;
}

TEST(BioControls, OutsideAFrameEverythingIsNormal)
{
    BioButton::Params p;
    p.label = "x";
    p.fontSize = 11;
    BioButton button(p);
    EXPECT_EQ(BioCompact::scaleOf(&button), 1);
    EXPECT_EQ(button.textSize(), 11);
    EXPECT_EQ(button.labelMaxLines(), 1);
    BioBadge badge("a", AppColors::green, 12, 3);
    EXPECT_EQ(badge.shownMaxLines(), 3);
}

TEST(BioControls, SliderOrdersAReversedRangeAndClampsTheValue)
{
    BioSlider::Params p;
    p.label = "T";
    p.valueText = "40";
    p.min = 50;
    p.max = 10;
    p.value = 80;
    p.keyText = "sl";
    BioSlider slider(p);
    EXPECT_EQ(slider.range(), std::make_pair(10.0, 50.0));
    auto* inner = platform::ui::findByKey<platform::ui::Slider>(&slider, "sl");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->minimum(), 10);
    EXPECT_EQ(inner->maximum(), 50);
    EXPECT_EQ(inner->value(), 50);
}

// A slider told the texts its value may show keeps the value's box as wide as the widest of
// them: a new value (a book moved along the arm every frame) repaints the value alone, and the
// page holding the slider is not laid out again. A value wider than all of them still gets room.
TEST_F(BioFrameTest, ANewValueTextDoesNotLayThePageOutAgain)
{
    const auto cm = [](int n) -> QString { return QString::number(n) + QString::fromUtf8(" см"); };
    for (const bool steady : {true, false}) {
        SCOPED_TRACE(steady ? "with its value texts" : "without them");
        BioSlider::Params p;
        p.label = "L";
        p.valueText = cm(30);
        p.min = 5;
        p.max = 30;
        p.value = 30;
        p.keyText = "sl";
        if (steady)
            for (int n = 5; n <= 30; n += 5)
                p.valueTexts << cm(n);
        auto* slider = new BioSlider(p);
        auto* page = new platform::ui::Column;
        page->setCrossAlign(platform::ui::CrossAlign::Stretch);
        page->add(slider);
        host->setContent(page);
        page->setGeometry(QRectF(0, 0, 300, 200));
        settle();
        QCoreApplication::sendPostedEvents();

        const auto findValue = [&] {
            QList<QGraphicsItem*> stack = slider->childItems();
            while (!stack.isEmpty()) {
                auto* item = stack.takeLast();
                if (auto* text = dynamic_cast<platform::ui::TextBlock*>(item); text && text->text().endsWith("см"))
                    return text;
                stack << item->childItems();
            }
            return static_cast<platform::ui::TextBlock*>(nullptr);
        };
        platform::ui::TextBlock* value = findValue();
        ASSERT_NE(value, nullptr);
        const QRectF sliderPlace = slider->geometry();
        const double rightEdge = value->mapRectToScene(value->boundingRect()).right();

        test_support::LayoutSpy spy;
        page->installEventFilter(&spy);
        for (const int n : {25, 10, 5, 20, 15}) {
            slider->setValue(n, cm(n));
            QCoreApplication::sendPostedEvents();
            EXPECT_EQ(value->text(), cm(n));
            if (steady) {
                // Right-aligned in its steady box, the value ends where it did.
                EXPECT_NEAR(value->mapRectToScene(value->boundingRect()).right(), rightEdge, 0.5) << n;
                EXPECT_GE(value->size().width() + 0.5, value->naturalWidth()) << n;
            }
        }
        EXPECT_EQ(slider->geometry(), sliderPlace);
        if (steady)
            EXPECT_EQ(spy.requests, 0);
        else
            EXPECT_GT(spy.requests, 0) << "the check sees the layouts a plain value text makes";

        // A text wider than all the listed ones lays the line out and stands whole.
        const QString wide = QString::fromUtf8("100000 см");
        slider->setValue(30, wide);
        QCoreApplication::sendPostedEvents();
        settle();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(value->text(), wide);
        EXPECT_GE(value->size().width() + 0.5, value->naturalWidth());
        page->removeEventFilter(&spy);
    }
}

TEST(BioControls, ModePillsCarryTheirKeys)
{
    std::vector<int> changes;
    BioModePills pills(
        {"A", "B", "C"}, 7, [&](int i) { changes.push_back(i); }, "cc-mode");
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(platform::ui::findByKey(&pills, QStringLiteral("cc-mode-%1").arg(i)), nullptr);
}

TEST(BioControls, ModePillsStandInsideTheirRowsOutline)
{
    // A wide row with round ends: the outline is a stadium, so each end pill's round end lies
    // inside it (an ellipse would leave the first and last pill poking out of the row).
    BioModePills pills({"Replication", "Transcription", "Translation", "Mutation"}, 3, {},
                       "cc-mode");
    pills.resize(pills.effectiveSizeHint(Qt::PreferredSize));
    ASSERT_GT(pills.size().width(), 4 * pills.size().height());
    QImage image(pills.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        pills.paint(&p, nullptr, nullptr);
    }
    for (int i : {0, 3}) {
        SCOPED_TRACE(i);
        auto* pill = platform::ui::findByKey(&pills, QStringLiteral("cc-mode-%1").arg(i));
        ASSERT_NE(pill, nullptr);
        const QRectF r = pill->mapRectToItem(&pills, pill->boundingRect());
        const double x = i == 0 ? r.left() + r.height() / 2 : r.right() - r.height() / 2;
        // The top of the pill's round end, just inside it.
        EXPECT_GT(qAlpha(image.pixel(int(x), int(r.top() + 1))), 200);
    }
}

TEST_F(BioFrameTest, ResizingTheWindowTellsTheControls)
{
    auto* chip = new BioChip(QString::fromUtf8("Хлорофилл"));
    BioSimFrame* f = frame(QSizeF(588 + 152, 342 + 18), nullptr, chip);
    EXPECT_EQ(chip->floor(), 0);
    host->resize(400 + 152, 330 + 18);
    f->setGeometry(QRectF(0, 0, 400 + 152, 330 + 18));
    settle();
    EXPECT_NEAR(chip->floor(), 12.2, 1e-9);
    host->resize(588 + 152, 342 + 18);
    f->setGeometry(QRectF(0, 0, 588 + 152, 342 + 18));
    settle();
    EXPECT_EQ(chip->floor(), 0);
}

TEST_F(BioFrameTest, ATapOnASmallSentenceInAShrunkFrameOpensTheBiologyCard)
{
    const QString sentence = QString::fromUtf8("Гэрэл ихсэх тусам ургамал хурдан ургана.");
    auto* column = new platform::ui::Column;
    auto* note = column->add(text(sentence, 13));
    BioButton::Params p;
    p.label = sentence;
    p.onTap = [] {};
    p.fontSize = 9;
    p.key = "bio-test-button";
    column->add(new BioButton(p));
    // Shrunk to 0.68: 13 px shows at about 8.8 px.
    frame(QSizeF(400 + 152, 330 + 18), nullptr, column);
    click(note->mapToScene(QPointF(10, 6)));
    settle();
    EXPECT_EQ(textOf("bio-readable-text-0"), sentence);
    ASSERT_NE(item("bio-readable-ok"), nullptr);
    for (auto* o : host->overlays())
        o->close();
    settle();
    // The same words inside a button are the button's.
    tapItem("bio-test-button");
    settle();
    EXPECT_EQ(openOverlays(), 0);
}

TEST_F(BioFrameTest, ADashedChipBreaksItsOutlineAlongTheStraightEdges)
{
    // Along the top edge between the rounded ends, a plain outline is one run of dark pixels;
    // a dashed one is broken into dashes with light gaps between them.
    const auto runsAlongTheTop = [](bool dashed) {
        BioChip chip(QString::fromUtf8("тоо — загварын жишээ"));
        chip.setDashed(dashed);
        chip.setGeometry(QRectF(0, 0, 160, 22));
        QImage image(160, 22, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            chip.paint(&p, nullptr, nullptr);
        }
        int runs = 0;
        int gaps = 0;
        bool inDash = false;
        for (int x = 14; x < 146; ++x) {
            const bool dark = qGray(image.pixel(x, 0)) < 215;
            if (dark && !inDash)
                ++runs;
            if (!dark && inDash)
                ++gaps;
            inDash = dark;
        }
        return std::pair{runs, gaps};
    };
    const auto [plainRuns, plainGaps] = runsAlongTheTop(false);
    EXPECT_EQ(plainRuns, 1);
    EXPECT_EQ(plainGaps, 0);
    const auto [dashRuns, dashGaps] = runsAlongTheTop(true);
    // 132 px of edge at a dash every 7 px.
    EXPECT_GE(dashRuns, 15);
    EXPECT_GE(dashGaps, 14);
}
