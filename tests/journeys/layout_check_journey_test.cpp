#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "app/core/widgets/fit_text.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/text_block.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QGraphicsView>
#include <QGraphicsWidget>
#include <QFontMetricsF>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace zirvel::journey {
namespace {

// The faults that quote the text and say what.
QStringList faultsOf(const QStringList& faults, const QString& text, const QString& what)
{
    QStringList out;
    for (const QString& fault : faults)
        if (fault.contains(QStringLiteral("«%1»").arg(text)) && fault.contains(what))
            out << fault;
    return out;
}

platform::ui::TextBlock* textAt(const QString& text, QRectF box, QGraphicsItem* parent)
{
    auto* block = new platform::ui::TextBlock(text, parent);
    block->setGeometry(box);
    return block;
}

// A text that sets its own box as the painter's clip, replacing what its card's clip had set:
// the lines past the card are drawn over whatever lies below it.
class ClipReplacingText : public platform::ui::TextBlock {
public:
    using TextBlock::TextBlock;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        painter->save();
        painter->setClipRect(rect());
        TextBlock::paint(painter, option, widget);
        painter->restore();
    }
};

// A button of the page: a filled box that takes clicks and has no text of its own.
class FilledButton : public QGraphicsWidget {
public:
    using QGraphicsWidget::QGraphicsWidget;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->fillRect(rect(), QColor(0xF0, 0x7A, 0x2A));
    }
};

// A ring drawn round what it marks: an outline, no fill.
class OutlineRing : public QGraphicsWidget {
public:
    using QGraphicsWidget::QGraphicsWidget;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setPen(QPen(QColor(0x2A, 0x7A, 0xF0), 2));
        painter->drawRoundedRect(rect().adjusted(1, 1, -1, -1), 6, 6);
    }
};

// A page laid over home with one text of each fault: the check, as every journey reads a page,
// names each, with the place, and leaves the whole texts alone.
TEST(JourneyLayoutCheck, NamesEachFaultWithItsPlaceAndText)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    app.run(1500);
    EXPECT_EQ(textLayoutFaults(app), QStringList()) << "home";

    // 400 × 300 view pixels from (40, 40), in scene units.
    const double zoom = app.view()->viewportTransform().m11();
    auto panel = std::make_unique<QGraphicsWidget>();
    panel->setZValue(1e6);
    panel->setPos(app.view()->mapToScene(QPoint(40, 40)));
    panel->resize(400 / zoom, 300 / zoom);
    app.view()->scene()->addItem(panel.get());
    const auto at = [&](double x, double y, double w, double h) {
        return QRectF(x / zoom, y / zoom, w / zoom, h / zoom);
    };

    textAt(QStringLiteral("Whole"), at(0, 0, 120, 40), panel.get());
    auto* squeezed = new FitText(QStringLiteral("A label far too long for its chip"),
                                 AppText::body(16), panel.get());
    squeezed->setMinFontSize(16);
    squeezed->setGeometry(at(200, 0, 60, 30));
    textAt(QStringLiteral("First"), at(0, 60, 100, 40), panel.get());
    textAt(QStringLiteral("Second"), at(12, 64, 100, 40), panel.get());
    auto* clip = new QGraphicsWidget(panel.get());
    clip->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    clip->setGeometry(at(0, 120, 60, 40));
    textAt(QStringLiteral("Clipped words"), at(0, 0, 200, 40), clip);
    textAt(QStringLiteral("Beyond"), at(1200, 120, 200, 40), panel.get());
    auto* card = new QGraphicsWidget(panel.get());
    card->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    card->setGeometry(at(0, 180, 130, 30));
    auto* spilled = new ClipReplacingText(QStringLiteral("Spilled words run on below the card"), card);
    spilled->setGeometry(at(0, 0, 130, 110));
    textAt(QStringLiteral("Rule below"), at(0, 225, 300, 40), panel.get());
    // A description whose lines run out of its short box under the button laid after it, a
    // title a banner is laid over on purpose, and a text laid on a box drawn before it, as a chip
    // on a stage is.
    textAt(QStringLiteral("Runs under the button"), at(220, 60, 80, 14), panel.get());
    (new FilledButton(panel.get()))->setGeometry(at(220, 80, 170, 30));
    textAt(QStringLiteral("Title"), at(310, 200, 85, 30), panel.get());
    (new FilledButton(panel.get()))->setGeometry(at(305, 195, 95, 40));
    (new FilledButton(panel.get()))->setGeometry(at(220, 130, 170, 40));
    textAt(QStringLiteral("On its box"), at(230, 135, 150, 30), panel.get());
    // A badge laid over the end of a line, and a focus ring drawn round a text after it.
    textAt(QStringLiteral("Covered at its end"), at(0, 270, 170, 24), panel.get());
    (new FilledButton(panel.get()))->setGeometry(at(70, 266, 60, 30));
    textAt(QStringLiteral("Ringed"), at(300, 250, 90, 24), panel.get());
    (new OutlineRing(panel.get()))->setGeometry(at(296, 246, 98, 32));
    // A card held in a slot laid after the text, as a panel of a stage is: its lines run under
    // the slot's card, which the slot itself does not paint.
    textAt(QStringLiteral("Runs under a held card"), at(140, 118, 60, 14), panel.get());
    auto* slot = new QGraphicsWidget(panel.get());
    slot->setGeometry(at(136, 140, 74, 34));
    (new FilledButton(slot))->setGeometry(at(0, 0, 74, 34));

    const QStringList faults = textLayoutFaults(app);
    const QString place = layoutPlace(app);
    EXPECT_TRUE(place.startsWith(QStringLiteral("/ · mn · 1280×720 ×1.60"))) << place.toStdString();
    for (const QString& fault : faults)
        EXPECT_TRUE(fault.startsWith(place)) << fault.toStdString();
    EXPECT_EQ(faultsOf(faults, "Whole", ""), QStringList());
    EXPECT_EQ(faultsOf(faults, "A label far too long for its chip", "ellipsis").size(), 1);
    EXPECT_EQ(faultsOf(faults, "First", "overlaps «Second»").size()
                  + faultsOf(faults, "Second", "overlaps «First»").size(),
              1);
    EXPECT_EQ(faultsOf(faults, "Clipped words", "is cut by a clip").size(), 1);
    EXPECT_EQ(faultsOf(faults, "Clipped words", "reaches past its parent").size(), 1);
    EXPECT_EQ(faultsOf(faults, "Beyond", "lies outside the window").size(), 1);
    EXPECT_EQ(faultsOf(faults, "Runs under the button", "lies under").size(), 1)
        << faults.join('\n').toStdString();
    EXPECT_EQ(faultsOf(faults, "Title", ""), QStringList());
    EXPECT_EQ(faultsOf(faults, "On its box", ""), QStringList());
    EXPECT_EQ(faultsOf(faults, "Covered at its end", "lies under").size(), 1)
        << faults.join('\n').toStdString();
    EXPECT_EQ(faultsOf(faults, "Ringed", ""), QStringList());
    EXPECT_EQ(faultsOf(faults, "Runs under a held card", "lies under").size(), 1)
        << faults.join('\n').toStdString();
    // A text its clip holds is cut, never spilled; one that undoes the clip spills over the
    // text below.
    EXPECT_EQ(faultsOf(faults, "Clipped words", "draws past what clips it"), QStringList());
    EXPECT_EQ(faultsOf(faults, "Spilled words run on below the card", "draws past what clips it").size(), 1);
    EXPECT_EQ(faultsOf(faults, "Spilled words run on below the card", "overlaps «Rule below»").size()
                  + faultsOf(faults, "Rule below", "overlaps «Spilled words run on below the card»").size(),
              1);

    // A list whose last row lies past the length its content reports.
    for (QGraphicsItem* child : panel->childItems())
        delete child;
    auto* list = new platform::ui::ScrollView(Qt::Vertical, panel.get());
    list->setObjectName(QStringLiteral("fixture-list"));
    auto* content = new QGraphicsWidget;
    content->setPreferredSize(400 / zoom, 500 / zoom);
    textAt(QStringLiteral("Row one"), at(0, 0, 200, 40), content);
    textAt(QStringLiteral("Last row"), at(0, 700, 200, 40), content);
    list->setContent(content);
    list->setGeometry(at(0, 0, 400, 300));
    app.run(100);
    int scrolled = 0;
    const QStringList scrolling = scrollLayoutFaults(app, &scrolled);
    EXPECT_GE(scrolled, 1);
    bool named = false;
    for (const QString& fault : scrolling)
        named = named
                || fault.contains(QStringLiteral("fixture-list cannot be scrolled to its last child"));
    EXPECT_TRUE(named) << scrolling.join('\n').toStdString();
    EXPECT_EQ(faultsOf(scrolling, "Row one", ""), QStringList());
    panel.reset();
}


// A picture that paints its own word, as a legend or a stage label does.
class PaintedWord : public QGraphicsWidget {
public:
    PaintedWord(QString word, double pixels, QGraphicsItem* parent)
        : QGraphicsWidget(parent)
        , m_word(std::move(word))
        , m_pixels(pixels)
    {
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        QFont font = painter->font();
        font.setPixelSize(int(m_pixels));
        painter->setFont(font);
        painter->drawText(rect(), Qt::AlignLeft | Qt::AlignTop, m_word);
    }

private:
    QString m_word;
    double m_pixels;
};

// Words drawn below the readable size are named whoever draws them, with the scale on the
// way to the screen counted: a text item scaled down, a picture's own small word, and a large
// font scaled into a small one; a small font drawn large passes. Every journey holds the size.
TEST(JourneyLayoutCheck, NamesTextsDrawnTooSmallToRead)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    const double zoom = app.view()->viewportTransform().m11();
    auto panel = std::make_unique<QGraphicsWidget>();
    panel->setZValue(1e6);
    panel->setPos(app.view()->mapToScene(QPoint(40, 40)));
    panel->resize(600 / zoom, 400 / zoom);
    app.view()->scene()->addItem(panel.get());

    struct Case {
        const char* word;
        double pixels;  // the font, in the item's own units
        double scale;   // the item's own scale, under the view's zoom
        bool textItem;
        bool tooSmall;
    };
    const Case cases[] = {
        {"Readable", 14, 1.0, false, false},
        {"Legend", 11, 0.4, false, true},
        {"Shrunk", 40, 0.1, false, true},
        {"Enlarged", 4, 3.0, false, false},
        {"Scaled item", 16, 0.25, true, true},
        // Just under the smallest size and at it.
        {"Eight and a half", 17, 0.5, false, true},
        {"Nine pixels", 18, 0.5, false, false},
        {"Scaled to eight and a half", 17, 0.5, true, true},
    };
    double y = 0;
    for (const Case& c : cases) {
        QGraphicsWidget* item = nullptr;
        if (c.textItem) {
            auto* block = new platform::ui::TextBlock(QString::fromLatin1(c.word), panel.get());
            QFont font = block->font();
            font.setPixelSize(int(c.pixels));
            block->setFont(font);
            item = block;
        } else {
            item = new PaintedWord(QString::fromLatin1(c.word), c.pixels, panel.get());
        }
        item->setGeometry(QRectF(0, 0, 300, 60));
        item->setScale(c.scale / zoom);
        item->setPos(0, y / zoom);
        y += 70;
    }
    app.run(50);
    const QStringList faults = textLayoutFaults(app);
    for (const Case& c : cases)
        EXPECT_EQ(faultsOf(faults, QString::fromLatin1(c.word), "too small to read").size(),
                  c.tooSmall ? 1 : 0)
            << c.word << "\n" << faults.join('\n').toStdString();
    panel.reset();
}

// A text squeezed into a box narrower than one of its words breaks the word where the line
// runs out («methylcyclopent/ane»), or after a hyphen that ties a short locant or ending to its
// word («2-methylpropan-/2-ol»), or parts a number from its unit («25/°C»); breaks at a space, a
// soft hyphen or a hyphen between two longer parts are the text's own. The journeys read both, and the lines a fitted text's box hides,
// without being asked.
TEST(JourneyLayoutCheck, NamesAWordBrokenAcrossTwoLinesAndLinesABoxHides)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    const double zoom = app.view()->viewportTransform().m11();
    auto panel = std::make_unique<QGraphicsWidget>();
    panel->setZValue(1e6);
    panel->setPos(app.view()->mapToScene(QPoint(40, 40)));
    panel->resize(900 / zoom, 500 / zoom);
    app.view()->scene()->addItem(panel.get());

    struct Case {
        const char* text;
        const char* room;    // the box is as wide as this text and a little more
        const char* broken;  // how the fault quotes the word, up to its break, or "" for none
    };
    const Case cases[] = {
        {"methylcyclopentane", "methylcyclo", "methylcyclo"},
        {"a word that wraps at spaces", "a word that", ""},
        {"2-methylpropan-2-ol", "2-methylpropan-", "2-"},
        {"3-methylbutan-2-ol", "3-methylbutan-2-", "3-methylbutan-2-"},
        {"oxidation-reduction", "oxidation-", ""},
        {"methyl\u00ADcyclo\u00ADpentane", "methylcyclo-", ""},
        // A word joiner ties an ending to its hyphen; a line that ends there still breaks a word.
        {"S-\u2060\u0438\u0439\u043D", "S-", "S-"},
        {"\u0441\u043C-\u2060\u044D\u044D\u0441 \u0443\u0440\u0442", "\u0441\u043C-\u2060\u044D\u044D\u0441", ""},
        {"Fits on one line", "Fits on one line", ""},
        // A number takes the word after it down with it.
        {"Stage 2 begins now", "Stage 2 begi", ""},
    };
    // A number parted from its unit or from the word it counts, «pH» from its value, a unit
    // broken at its slash: the app's text boxes keep them together, so these are drawn as a
    // plain Qt text item would draw them. A slash between two words is a place to break.
    const Case unitCases[] = {
        {"Water temperature 25 \u00B0C", "Water temperature 25", "25"},
        {"Phosphoric acid 1 mol/L", "Phosphoric acid 1", "1"},
        {"\u0417\u0430\u0439 20 \u0441\u043C", "\u0417\u0430\u0439 20", "20"},
        {"Liczba: 0 pęcherzyków", "Liczba: 0", "0"},
        {"Add 2 cups of hot water", "Add 2", "2"},
        {"Vers pH 3,5, le lait prend", "Vers pH", "pH"},
        {"Soda 2.8 g/L", "Soda 2.8 g/", "g/"},
        {"ҮР ДҮН · БӨМБӨЛӨГ/МИН", "ҮР ДҮН · БӨМБӨЛӨГ/", "БӨМБӨЛӨГ/"},
        {"red and/or green", "red and/", ""},
    };
    double y = 0;
    for (const Case& c : cases) {
        auto* block = new platform::ui::TextBlock(QString::fromUtf8(c.text), panel.get());
        QFont font = block->font();
        font.setPixelSize(16);
        block->setFont(font);
        const double width = QFontMetricsF(block->font()).horizontalAdvance(QString::fromUtf8(c.room)) + 6;
        block->setScale(1 / zoom);
        block->setGeometry(QRectF(0, y / zoom, width, 90));
        y += 95;
    }
    double unitY = 0;  // a column of their own, inside the window
    for (const Case& c : unitCases) {
        auto* item = new QGraphicsTextItem(QString::fromUtf8(c.text), panel.get());
        QFont font = item->font();
        font.setPixelSize(16);
        item->setFont(font);
        item->document()->setDocumentMargin(0);
        item->setTextWidth(QFontMetricsF(font).horizontalAdvance(QString::fromUtf8(c.room)) + 6);
        item->setScale(1 / zoom);
        item->setPos(250 / zoom, unitY / zoom);
        unitY += 60;
    }
    auto* fit = new FitText(QStringLiteral("A fitted text of three lines in a box of one"),
                            AppText::body(16), panel.get());
    fit->setMinFontSize(16);
    fit->setMaxLines(3);
    fit->setGeometry(QRectF(500 / zoom, 0, 120 / zoom, 20 / zoom));
    app.run(50);
    const QStringList faults = textLayoutFaults(app);
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.insert(all.end(), std::begin(unitCases), std::end(unitCases));
    for (const Case& c : all) {
        const QStringList named =
            faultsOf(faults, QString::fromUtf8(c.text).simplified(), "breaks a word");
        if (*c.broken) {
            ASSERT_EQ(named.size(), 1) << c.text << "\n" << faults.join('\n').toStdString();
            EXPECT_TRUE(named[0].contains(
                QStringLiteral("across two lines («%1/").arg(QString::fromUtf8(c.broken))))
                << named[0].toStdString();
        } else {
            EXPECT_EQ(named, QStringList()) << c.text;
        }
    }
    EXPECT_EQ(faultsOf(faults, "A fitted text of three lines in a box of one",
                       "has more lines than its box shows")
                  .size(),
              1)
        << faults.join('\n').toStdString();
    panel.reset();
}

// A list longer than its box says that it scrolls by its bar or by a faded edge; a bar shown only
// while it moves says nothing to a learner who has not scrolled yet. The journeys ask it of every
// list they scroll.
TEST(JourneyLayoutCheck, NamesAScrollAreaThatHidesContentWithNoSignOfIt)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    const double zoom = app.view()->viewportTransform().m11();
    auto panel = std::make_unique<QGraphicsWidget>();
    panel->setZValue(1e6);
    panel->setPos(app.view()->mapToScene(QPoint(40, 40)));
    panel->resize(960 / zoom, 400 / zoom);
    app.view()->scene()->addItem(panel.get());
    struct Case {
        const char* name;
        platform::ui::ScrollBarPolicy bar;
        double length;  // of the content, view pixels, in a box of 200
        bool ownSign;   // its owner draws a bar of its own beside it
        bool uncued;
    };
    const Case cases[] = {
        {"bar-while-scrolling", platform::ui::ScrollBarPolicy::WhileScrolling, 400, false, true},
        {"bar-always", platform::ui::ScrollBarPolicy::AlwaysOn, 400, false, false},
        {"own-sign", platform::ui::ScrollBarPolicy::AlwaysOff, 400, true, false},
        {"short-content", platform::ui::ScrollBarPolicy::WhileScrolling, 190, false, false},
    };
    double x = 0;
    for (const Case& c : cases) {
        auto* list = new platform::ui::ScrollView(Qt::Vertical, panel.get());
        list->setObjectName(QString::fromLatin1(c.name));
        list->setScrollBarPolicy(c.bar);
        auto* content = new QGraphicsWidget;
        content->setPreferredSize(200 / zoom, c.length / zoom);
        content->setMinimumSize(200 / zoom, c.length / zoom);
        textAt(QStringLiteral("First row"), QRectF(0, 0, 180 / zoom, 30 / zoom), content);
        list->setContent(content);
        list->setGeometry(QRectF(x / zoom, 0, 200 / zoom, 200 / zoom));
        if (c.ownSign) {
            auto* sign = new FilledButton(panel.get());
            sign->setGeometry(QRectF((x + 204) / zoom, 0, 6 / zoom, 200 / zoom));
            list->addCue(sign);
        }
        x += 225;
    }
    app.run(100);
    const QStringList cued = scrollLayoutFaults(app, nullptr, {.scrollCue = false});
    const QStringList faults = scrollLayoutFaults(app);
    for (const Case& c : cases) {
        int named = 0;
        for (const QString& fault : faults)
            named += fault.contains(QStringLiteral("%1 hides").arg(QString::fromLatin1(c.name))) ? 1 : 0;
        EXPECT_EQ(named, c.uncued ? 1 : 0) << c.name << "\n" << faults.join('\n').toStdString();
    }
    for (const QString& fault : cued)
        EXPECT_FALSE(fault.contains(QStringLiteral("no sign that it scrolls"))) << fault.toStdString();
    panel.reset();
}

}  // namespace
}  // namespace zirvel::journey
