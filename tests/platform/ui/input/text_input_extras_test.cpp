#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/text_input.h"
#include "scene_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>

using namespace platform::ui;

namespace {

class TextInputTest : public input_test::SceneTest {
protected:
    TextInputTest()
    {
        view.setFocus();
        QApplication::setActiveWindow(&view);
    }
};

} // namespace

TEST_F(TextInputTest, GrowsFromOneToThreeLinesAndEnterSubmits)
{
    auto* area = new TextArea(QStringLiteral("message"));
    scene.addItem(area);
    area->setGeometry(QRectF(10, 10, 200, 100));
    area->setGrowingLines(1, 3);
    const double one = area->size().height();
    EXPECT_EQ(area->lineCount(), 1);
    EXPECT_LT(one, 40);

    QStringList sent;
    QObject::connect(area, &TextArea::submitted, [&](const QString& t) { sent << t; });
    area->setSubmitOnEnter(true);
    area->focus();
    QTest::keyClicks(&view, QStringLiteral("hi"));
    QTest::keyClick(&view, Qt::Key_Return, Qt::ShiftModifier); // a new line, not a send
    QTest::keyClicks(&view, QStringLiteral("there"));
    EXPECT_EQ(area->lineCount(), 2);
    const double two = area->size().height();
    EXPECT_GT(two, one);
    QTest::keyClick(&view, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(sent, QStringList{"hi\nthere"});
    EXPECT_EQ(area->text(), "hi\nthere"); // the owner clears it when the send succeeds

    area->setText(QStringLiteral("1\n2\n3\n4\n5"));
    const double most = area->size().height();
    EXPECT_GT(most, two);
    area->setText(QStringLiteral("1\n2\n3"));
    EXPECT_EQ(area->size().height(), most); // capped at three lines
    // A long line wraps: that counts too.
    area->setText(QString(80, QLatin1Char('w')) + " " + QString(80, QLatin1Char('w')));
    EXPECT_GT(area->lineCount(), 1);
    area->setText({});
    EXPECT_EQ(area->size().height(), one);
}

// An autofocus field takes the focus as soon as it is shown (keys already waiting land in it) and
// keeps it once the page has finished building.
TEST_F(TextInputTest, ChangesAreTextOnlyAndAutofocusTakesTheFocusAsItIsShown)
{
    auto* area = new TextArea;
    area->setAutofocus(true);
    scene.addItem(area);
    area->setGeometry(QRectF(10, 10, 200, 60));
    QCoreApplication::processEvents();
    EXPECT_TRUE(area->isFocused());

    int changes = 0;
    QObject::connect(area, &TextArea::textChanged, [&] { ++changes; });
    QTest::keyClicks(&view, QStringLiteral("ab"));
    EXPECT_EQ(changes, 2);
    QTest::keyClick(&view, Qt::Key_Left);
    QTest::keyClick(&view, Qt::Key_Home);
    QTest::keyClick(&view, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(changes, 2);

    auto* line = new LineInput;
    line->setAutofocus(true);
    scene.addItem(line);
    line->setGeometry(QRectF(10, 100, 200, 30));
    QCoreApplication::processEvents();
    EXPECT_TRUE(line->isFocused());
    EXPECT_FALSE(area->isFocused());
}

TEST_F(TextInputTest, ClearButtonEmptiesTheFieldAndKeepsTheFocus)
{
    auto* input = new LineInput(QStringLiteral("search"));
    scene.addItem(input);
    input->setGeometry(QRectF(10, 10, 240, 30));
    input->setClearButton(true);
    input->focus();
    QTest::keyClicks(&view, QStringLiteral("dna"));
    ASSERT_EQ(input->text(), "dna");

    QToolButton* clear = nullptr;
    for (auto* b : input->lineEdit()->findChildren<QToolButton*>()) {
        if (b->isVisible())
            clear = b;
    }
    ASSERT_NE(clear, nullptr);
    const QPointF centre = input->mapToScene(QRectF(clear->geometry()).center());
    click(centre);
    EXPECT_EQ(input->text(), "");
    EXPECT_TRUE(input->isFocused());
    QTest::keyClicks(&view, QStringLiteral("rna"));
    EXPECT_EQ(input->text(), "rna");

    input->clear();
    EXPECT_EQ(input->text(), "");
    EXPECT_TRUE(input->isFocused());
}

TEST_F(TextInputTest, DraggingAListEndsTyping)
{
    auto* scroll = new ScrollView;
    auto* content = new SizedBox({400, 1000});
    scroll->setContent(content);
    auto* input = new LineInput;
    input->setParentItem(content);
    input->setGeometry(QRectF(10, 10, 200, 30));
    scene.addItem(scroll);
    scroll->setGeometry(0, 0, 400, 300);
    unfocusTextOnDrag(scroll);
    scene.setStickyFocus(true); // so only the drag can take the focus away

    input->focus();
    click({300, 200}); // a tap on the list is no drag
    EXPECT_TRUE(input->isFocused());
    press({300, 250});
    moveTo({300, 250}, {300, 150});
    release({300, 150});
    EXPECT_GT(scroll->offset(), 0);
    EXPECT_FALSE(input->isFocused());
}

TEST_F(TextInputTest, ReadOnlyTextCanBeSelectedAndCopied)
{
    auto* text =
        new SelectableText(QStringLiteral("Митохондри эсийн энерги"), QStringLiteral("def"));
    scene.addItem(text);
    text->setPos(20, 20);
    text->setTextWidth(300);
    EXPECT_EQ(text->objectName(), "def");

    // Double-click a word, then copy it.
    const QPointF word = text->mapToScene(QPointF(20, text->boundingRect().height() / 2));
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at(word));
    EXPECT_EQ(text->selectedText(), QStringLiteral("Митохондри"));
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Митохондри"));
    // Typing changes nothing.
    QTest::keyClicks(&view, QStringLiteral("x"));
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Митохондри эсийн энерги"));
    text->clearSelection();
    EXPECT_EQ(text->selectedText(), "");
}
