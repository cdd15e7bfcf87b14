#include "platform/ui/layout/text_input.h"

#include "platform/ui/text/text_scale.h"

#include "platform/time/clock.h"
#include "platform/ui/layout/scrollable.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QValidator>
#include <algorithm>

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
// Focus once the page that adds the field has finished building (and its own focus requests).
// A field that takes the focus as it is shown takes it at once when it can, so that keys pressed
// while its page opens (already waiting in the queue) land in it; once more after the current
// event, for a field that is shown only then.
template <typename Input> void focusSoon(Input* input)
{
    if (input->scene() && input->isVisible())
        input->focus();
    QPointer<Input> guard(input);
    time::defer([guard] {
        if (guard && guard->scene() && guard->isVisible() && !guard->hasFocus())
            guard->focus();
    });
}

int keptCursor(const TextFilter& filter, const QString& edited, int cursor, const QString& kept)
{
    const QString head = filter.apply({}, edited.left(cursor));
    return int(std::min(head.size(), kept.size()));
}

// A layout pass may give the field no width or height for a moment. Qt unmaps a proxied widget
// that is made empty and never maps it again when it grows (it is not shown on screen), and an
// unmapped widget drops its own repaints: typing and the focus ring would only show when
// something else happened to repaint the field's area. Map it again as showing it would.
void remapWhenSized(QWidget* widget, QEvent* event)
{
    if (event->type() != QEvent::Resize || static_cast<QResizeEvent*>(event)->size().isEmpty())
        return;
    if (widget->isVisible() && widget->testAttribute(Qt::WA_DontShowOnScreen)
        && !widget->testAttribute(Qt::WA_Mapped)) {
        widget->setAttribute(Qt::WA_Mapped);
        widget->update();
    }
}

// The proxy passes its focus on to the widget only for Tab and Backtab; focus from a click or
// from code would leave the widget unfocused: keys still arrive, but with no caret or focus ring.
void focusWidgetToo(QWidget* widget, QFocusEvent* event)
{
    if (!widget->hasFocus())
        widget->setFocus(event->reason());
}
}  // namespace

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
    // The field paints its own (rounded) face; as the proxy's window it would otherwise be filled
    // as a square first, whose corners stand out of a rounded border.
    m_edit->setAttribute(Qt::WA_TranslucentBackground);
    setWidget(m_edit);
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_accepted = text;
        Q_EMIT textChanged(text);
    });
    connect(m_edit, &QLineEdit::returnPressed, this, [this] { Q_EMIT submitted(text()); });
    m_baseFont = m_edit->font();
    connect(&TextScale::instance(), &TextScale::changed, this, [this] { rescale(); });
}

bool LineInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit)
        remapWhenSized(m_edit, event);
    // A font set from outside is the base the text scale enlarges.
    if (watched == m_edit && event->type() == QEvent::FontChange && !m_scaling) {
        m_baseFont = m_edit->font();
        m_scale = 1.0;
        rescale();
    }
    return QGraphicsProxyWidget::eventFilter(watched, event);
}

void LineInput::rescale()
{
    const double scale = TextScale::at(this);
    if (scale == m_scale)
        return;
    m_scale = scale;
    m_scaling = true;
    m_edit->setFont(scaledFont(m_baseFont, scale));
    m_scaling = false;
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

void LineInput::setClearButton(bool on)
{
    m_edit->setClearButtonEnabled(on);
}

void LineInput::clear()
{
    m_edit->clear();
}

QVariant LineInput::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemParentHasChanged || change == ItemSceneHasChanged)
        rescale();
    if (change == ItemSceneHasChanged && m_autofocus && scene()) {
        m_autofocus = false;
        focusSoon(this);
    }
    return QGraphicsProxyWidget::itemChange(change, value);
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
    focusWidgetToo(m_edit, event);
    if (!m_handing)
        Q_EMIT focusChanged(true);
}

void LineInput::focusOutEvent(QFocusEvent* event)
{
    QGraphicsProxyWidget::focusOutEvent(event);
    if (!m_handing)
        Q_EMIT focusChanged(false);
}

void LineInput::takeHoldFrom(QGraphicsItem* from)
{
    auto* old = dynamic_cast<LineInput*>(from);
    if (!old || old == this || !old->hasFocus())
        return;
    // The text is the rebuilt field's; the caret and a selection stay where the learner had them.
    const int cursor = old->m_edit->cursorPosition();
    const int selStart = old->m_edit->selectionStart();
    const int selLength = old->m_edit->selectionLength();
    const bool sameText = old->text() == text();
    // Neither field tells its owner: to the page the field never lost the focus.
    old->m_handing = m_handing = true;
    setFocus(Qt::OtherFocusReason);
    old->m_handing = m_handing = false;
    if (sameText && selStart >= 0 && selLength > 0)
        m_edit->setSelection(selStart, selLength);
    else
        m_edit->setCursorPosition(std::min(cursor, int(text().size())));
}

TextArea::TextArea(const QString& key, QGraphicsItem* parent)
    : QGraphicsProxyWidget(parent)
    , m_edit(new QTextEdit)
{
    setObjectName(key);
    m_edit->setObjectName(key);
    m_edit->setAcceptRichText(false);
    m_edit->setAttribute(Qt::WA_TranslucentBackground);  // as a line field's
    setWidget(m_edit);
    connect(m_edit, &QTextEdit::textChanged, this, &TextArea::onEdited);
    m_edit->installEventFilter(this);
}

QVariant TextArea::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneHasChanged && m_autofocus && scene()) {
        m_autofocus = false;
        focusSoon(this);
    }
    return QGraphicsProxyWidget::itemChange(change, value);
}

bool TextArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit)
        remapWhenSized(m_edit, event);
    if (watched == m_edit && event->type() == QEvent::KeyPress && m_submitOnEnter) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & Qt::ShiftModifier)) {
            if (!key->isAutoRepeat())
                Q_EMIT submitted(text());
            return true;
        }
    }
    return QGraphicsProxyWidget::eventFilter(watched, event);
}

void TextArea::setGrowingLines(int minLines, int maxLines)
{
    m_minLines = std::max(0, minLines);
    m_maxLines = std::max(m_minLines, maxLines);
    if (m_maxLines > 0)
        m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fitHeight();
}

int TextArea::lineCount() const
{
    QTextDocument* doc = m_edit->document();
    doc->documentLayout()->documentSize();  // lays the text out at the current width
    int lines = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        lines += block.layout() ? std::max(1, block.layout()->lineCount()) : 1;
    return std::max(1, lines);
}

void TextArea::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsProxyWidget::resizeEvent(event);
    // A new width re-wraps the text.
    fitHeight();
}

void TextArea::fitHeight()
{
    if (m_maxLines <= 0 || m_fitting)
        return;
    m_fitting = true;
    const int lines = lineCount();
    const int shown = std::clamp(lines, std::max(1, m_minLines), m_maxLines);
    QTextDocument* doc = m_edit->document();
    const QFontMetricsF metrics(doc->defaultFont());
    const double margins = 2 * doc->documentMargin() + 2 * m_edit->frameWidth();
    const double height = std::ceil(shown * metrics.lineSpacing() + margins);
    m_edit->setVerticalScrollBarPolicy(lines > m_maxLines ? Qt::ScrollBarAsNeeded
                                                          : Qt::ScrollBarAlwaysOff);
    setMinimumHeight(height);
    setPreferredHeight(height);
    setMaximumHeight(height);
    if (size().height() != height)
        resize(size().width(), height);
    m_fitting = false;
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
    fitHeight();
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
    fitHeight();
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
    focusWidgetToo(m_edit, event);
    if (!m_handing)
        Q_EMIT focusChanged(true);
}

void TextArea::focusOutEvent(QFocusEvent* event)
{
    QGraphicsProxyWidget::focusOutEvent(event);
    if (!m_handing)
        Q_EMIT focusChanged(false);
}

void TextArea::takeHoldFrom(QGraphicsItem* from)
{
    auto* old = dynamic_cast<TextArea*>(from);
    if (!old || old == this || !old->hasFocus())
        return;
    const QTextCursor was = old->m_edit->textCursor();
    const bool sameText = old->text() == text();
    old->m_handing = m_handing = true;
    setFocus(Qt::OtherFocusReason);
    old->m_handing = m_handing = false;
    QTextCursor cursor = m_edit->textCursor();
    const int end = int(text().size());
    if (sameText) {
        cursor.setPosition(std::min(was.anchor(), end));
        cursor.setPosition(std::min(was.position(), end), QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(std::min(was.position(), end));
    }
    m_edit->setTextCursor(cursor);
}

SelectableText::SelectableText(const QString& text, const QString& key, QGraphicsItem* parent)
    : QGraphicsTextItem(text, parent)
{
    setObjectName(key);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

QString SelectableText::selectedText() const
{
    return textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

void SelectableText::clearSelection()
{
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
}

void unfocusTextOnDrag(Scrollable* list)
{
    QObject::connect(list, &Scrollable::dragStarted, list, [list] {
        QGraphicsScene* scene = list->scene();
        QGraphicsItem* focused = scene ? scene->focusItem() : nullptr;
        if (auto* line = dynamic_cast<LineInput*>(focused))
            line->unfocus();
        else if (auto* area = dynamic_cast<TextArea*>(focused))
            area->unfocus();
        else if (auto* text = dynamic_cast<SelectableText*>(focused))
            text->clearFocus();
    });
}

}  // namespace platform::ui
