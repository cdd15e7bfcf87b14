#include "platform/ui/layout/text_input.h"
#include "support/ui/layout_scene_fixture.h"

#include <QLineEdit>
#include <QTextEdit>

using namespace platform::ui;

namespace {
const QString kThumb = QString::fromUtf8("\U0001F44D\U0001F3FD"); // thumbs up, skin tone
const QString kFamily = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");
const QString kAccented = QString::fromUtf8("e\u0301"); // e + combining acute

// Typed text as one key event, the way an input method delivers a composed character.
void type(QWidget* target, const QString& text)
{
    QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, text, Qt::NoModifier);
}
} // namespace

TEST(TextFilter, CountsAndCutsGraphemeClusters)
{
    EXPECT_EQ(TextFilter::graphemeCount(kThumb), 1);
    EXPECT_EQ(TextFilter::graphemeCount(kFamily), 1);
    EXPECT_EQ(TextFilter::graphemeCount(kAccented + "a" + kThumb), 3);
    EXPECT_EQ(TextFilter::leftGraphemes(kThumb + kAccented + "x", 2), kThumb + kAccented);

    const TextFilter digits4{true, 4};
    const TextFilter max2{false, 2};
    struct Case {
        const TextFilter& filter;
        QString before, after, kept;
    };
    const std::vector<Case> cases = {
        {digits4, "12", "12a3", "123"},
        {digits4, "123", "12345", "1234"},  // a paste into a shorter text is cut
        {digits4, "1234", "12354", "1234"}, // a full field keeps its text
        {max2, kThumb, kThumb + kThumb, kThumb + kThumb},
        {max2, kThumb + "a", kThumb + "a" + kFamily, kThumb + "a"},
        {max2, "", kAccented + kFamily + "z", kAccented + kFamily},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after.toStdString());
        EXPECT_EQ(c.filter.apply(c.before, c.after), c.kept);
    }
}

TEST_F(SceneTest, LineInputTakesTypedDigitsUpToTheLimit)
{
    auto* input = new LineInput(QStringLiteral("year"));
    input->setDigitsOnly(true);
    input->setMaxLength(4);
    input->setPlaceholder(QStringLiteral("YYYY"));
    scene.addItem(input);
    input->setGeometry(QRectF(10, 10, 200, 30));
    QStringList changes;
    QObject::connect(input, &LineInput::textChanged, [&](const QString& t) { changes << t; });

    EXPECT_EQ(input->lineEdit()->objectName(), QStringLiteral("year"));
    EXPECT_EQ(input->lineEdit()->placeholderText(), QStringLiteral("YYYY"));
    input->focus();
    EXPECT_TRUE(input->isFocused());
    QTest::keyClicks(&view, QStringLiteral("19a8x45"));
    EXPECT_EQ(input->text(), QStringLiteral("1984"));
    EXPECT_EQ(changes, (QStringList{"1", "19", "198", "1984"}));

    // With the cursor in the middle, a fifth digit is refused and the cursor stays.
    QTest::keyClick(&view, Qt::Key_Left);
    QTest::keyClick(&view, Qt::Key_7);
    EXPECT_EQ(input->text(), QStringLiteral("1984"));
    EXPECT_EQ(input->lineEdit()->cursorPosition(), 3);
    QTest::keyClick(&view, Qt::Key_Backspace);
    QTest::keyClick(&view, Qt::Key_7);
    EXPECT_EQ(input->text(), QStringLiteral("1974"));

    input->setText(QStringLiteral("2x02612"));
    EXPECT_EQ(input->text(), QStringLiteral("2026"));

    input->unfocus();
    EXPECT_FALSE(input->isFocused());
    QTest::keyClicks(&view, QStringLiteral("1"));
    EXPECT_EQ(input->text(), QStringLiteral("2026"));
}

TEST_F(SceneTest, LengthLimitCountsWhatTheReaderSees)
{
    auto* line = new LineInput(QStringLiteral("nick"));
    line->setMaxLength(3);
    auto* area = new TextArea(QStringLiteral("note"));
    area->setMaxLength(3);
    scene.addItem(line);
    scene.addItem(area);
    line->setGeometry(QRectF(0, 0, 200, 30));
    area->setGeometry(QRectF(0, 50, 200, 100));

    for (QGraphicsProxyWidget* input :
         {static_cast<QGraphicsProxyWidget*>(line), static_cast<QGraphicsProxyWidget*>(area)}) {
        SCOPED_TRACE(input->objectName().toStdString());
        input->setFocus();
        for (const QString& t : {kThumb, kAccented, kFamily, QStringLiteral("x"), kThumb})
            type(&view, t);
        const QString expected = kThumb + kAccented + kFamily;
        const QString got = input == line ? line->text() : area->text();
        EXPECT_EQ(got, expected);
        EXPECT_EQ(got.size(), 14); // three clusters, fourteen UTF-16 units
    }
    EXPECT_EQ(area->textEdit()->toPlainText(), kThumb + kAccented + kFamily);

    // Digits only also holds for pasted text in the multi-line field.
    area->setDigitsOnly(true);
    area->setText(QString());
    area->textEdit()->insertPlainText(QStringLiteral("a1\nb2c34"));
    EXPECT_EQ(area->text(), QStringLiteral("123"));
}
