#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "app/core/widgets/fit_text.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/text_block.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGraphicsWidget>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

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

// A page laid over home with one text of each fault: the check names each, with the place,
// and leaves the whole texts alone.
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
// font scaled into a small one; a small font drawn large passes.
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

}  // namespace
}  // namespace zirvel::journey
