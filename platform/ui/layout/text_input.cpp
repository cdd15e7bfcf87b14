#include "platform/ui/layout/text_input.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextEdit>
#include <QValidator>

namespace platform::ui {

int TextFilter::graphemeCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString TextFilter::leftGraphemes(const QString& text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next == -1)
            break;
        end = next;
    }
    return text.left(end);
}

QString TextFilter::apply(const QString& before, const QString& after) const
{
    QString text = after;
    if (digitsOnly)
        text.removeIf([](QChar c) { return c < QLatin1Char('0') || c > QLatin1Char('9'); });
    if (maxLength > 0 && graphemeCount(text) > maxLength) {
        // Typing into a full field changes nothing; a paste into a shorter one is cut.
        if (graphemeCount(before) >= maxLength)
            return before;
        text = leftGraphemes(text, maxLength);
    }
    return text;
}

namespace {
// Where the cursor goes when `edited` becomes `kept`: after what survives of the text before it.
int keptCursor(const TextFilter& filter, const QString& edited, int cursor, const QString& kept)
{
    const QString head = filter.apply({}, edited.left(cursor));
    return int(std::min(head.size(), kept.size()));
}
} // namespace

// Runs the filter inside QLineEdit's own edit cycle: an Invalid answer makes the line edit undo
// the keystroke (cursor included), a changed text replaces the edit.
class FilterValidator final : public QValidator {
public:
    explicit FilterValidator(LineInput* input)
        : QValidator(input)
        , m_input(input)
    {
    }

    State validate(QString& text, int& pos) const override
    {
        const QString kept = m_input->m_filter.apply(m_input->m_accepted, text);
        if (kept == text)
            return Acceptable;
        if (kept == m_input->m_accepted && !kept.isEmpty())
            return Invalid;
        pos = keptCursor(m_input->m_filter, text, pos, kept);
        text = kept;
        return Acceptable;
    }

private:
    LineInput* m_input;
};

LineInput::LineInput(const QString& key, QGraphicsItem* parent)
    : QGraphicsProxyWidget(parent)
    , m_edit(new QLineEdit)
{
    setObjectName(key);
    m_edit->setObjectName(key);
    m_edit->setValidator(new FilterValidator(this));
    setWidget(m_edit);
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_accepted = text;
        Q_EMIT textChanged(text);
    });
    connect(m_edit, &QLineEdit::returnPressed, this, [this] { Q_EMIT submitted(text()); });
}

QString LineInput::text() const
{
    return m_edit->text();
}

void LineInput::setText(const QString& text)
{
    m_edit->setText(m_filter.apply({}, text));
}

void LineInput::setPlaceholder(const QString& text)
{
    m_edit->setPlaceholderText(text);
}

void LineInput::setFilter(const TextFilter& filter)
{
    m_filter = filter;
    setText(text());
}

void LineInput::setDigitsOnly(bool on)
{
    m_filter.digitsOnly = on;
    setFilter(m_filter);
}

void LineInput::setMaxLength(int graphemes)
{
    m_filter.maxLength = std::max(0, graphemes);
    setFilter(m_filter);
}

void LineInput::focus()
{
    setFocus(Qt::OtherFocusReason);
}

void LineInput::unfocus()
{
    clearFocus();
}

bool LineInput::isFocused() const
{
    return hasFocus();
}

void LineInput::focusInEvent(QFocusEvent* event)
{
    QGraphicsProxyWidget::focusInEvent(event);
    Q_EMIT focusChanged(true);
}

void LineInput::focusOutEvent(QFocusEvent* event)
{
    QGraphicsProxyWidget::focusOutEvent(event);
    Q_EMIT focusChanged(false);
}

TextArea::TextArea(const QString& key, QGraphicsItem* parent)
    : QGraphicsProxyWidget(parent)
    , m_edit(new QTextEdit)
{
    setObjectName(key);
    m_edit->setObjectName(key);
    m_edit->setAcceptRichText(false);
    setWidget(m_edit);
    connect(m_edit, &QTextEdit::textChanged, this, &TextArea::onEdited);
}

void TextArea::onEdited()
{
    if (m_applying)
        return;
    const QString edited = m_edit->toPlainText();
    const QString kept = m_filter.apply(m_accepted, edited);
    if (kept != edited) {
        // QTextEdit has no validator: put the filtered text back as one edit.
        const int cursor = keptCursor(m_filter, edited, m_edit->textCursor().position(), kept);
        m_applying = true;
        QTextCursor all(m_edit->document());
        all.select(QTextCursor::Document);
        all.insertText(kept);
        QTextCursor at(m_edit->document());
        at.setPosition(std::min<int>(cursor, int(kept.size())));
        m_edit->setTextCursor(at);
        m_applying = false;
    }
    if (kept == m_accepted)
        return;
    m_accepted = kept;
    Q_EMIT textChanged(kept);
}

QString TextArea::text() const
{
    return m_accepted;
}

void TextArea::setText(const QString& text)
{
    const QString kept = m_filter.apply({}, text);
    m_accepted = kept;
    m_applying = true;
    m_edit->setPlainText(kept);
    m_applying = false;
    Q_EMIT textChanged(kept);
}

void TextArea::setPlaceholder(const QString& text)
{
    m_edit->setPlaceholderText(text);
}

void TextArea::setFilter(const TextFilter& filter)
{
    m_filter = filter;
    const QString kept = m_filter.apply({}, m_accepted);
    if (kept != m_accepted)
        setText(kept);
}

void TextArea::setDigitsOnly(bool on)
{
    m_filter.digitsOnly = on;
    setFilter(m_filter);
}

void TextArea::setMaxLength(int graphemes)
{
    m_filter.maxLength = std::max(0, graphemes);
    setFilter(m_filter);
}

void TextArea::focus()
{
    setFocus(Qt::OtherFocusReason);
}

void TextArea::unfocus()
{
    clearFocus();
}

bool TextArea::isFocused() const
{
    return hasFocus();
}

void TextArea::focusInEvent(QFocusEvent* event)
{
    QGraphicsProxyWidget::focusInEvent(event);
    Q_EMIT focusChanged(true);
}

void TextArea::focusOutEvent(QFocusEvent* event)
{
    QGraphicsProxyWidget::focusOutEvent(event);
    Q_EMIT focusChanged(false);
}

} // namespace platform::ui
