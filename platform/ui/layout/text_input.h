#pragma once
// Text inputs in the scene: a QLineEdit or QTextEdit shown through a proxy item, with input
// filters, a change signal and focus control. The item's objectName is the control's key (the
// inner widget gets the same name).
#include <QGraphicsProxyWidget>

class QLineEdit;
class QTextEdit;

namespace platform::ui {

// Rules an edit must pass. A length is counted in grapheme clusters (what the reader sees as
// one character: an emoji with its modifiers, a letter with its accents).
struct TextFilter {
    bool digitsOnly = false; // ASCII 0-9
    int maxLength = 0;       // 0 = no limit

    static int graphemeCount(const QString& text);
    // The first `count` grapheme clusters of `text`.
    static QString leftGraphemes(const QString& text, int count);
    // What an edit from `before` to `after` leaves: characters outside the filter are dropped;
    // past the limit the text is cut, unless `before` was already full, which keeps `before`.
    QString apply(const QString& before, const QString& after) const;
};

class LineInput : public QGraphicsProxyWidget {
    Q_OBJECT
public:
    explicit LineInput(const QString& key = {}, QGraphicsItem* parent = nullptr);

    QLineEdit* lineEdit() const { return m_edit; }
    QString text() const;
    void setText(const QString& text);
    void setPlaceholder(const QString& text);
    void setFilter(const TextFilter& filter);
    TextFilter filter() const { return m_filter; }
    void setDigitsOnly(bool on);
    void setMaxLength(int graphemes);

    void focus();
    void unfocus();
    bool isFocused() const;

Q_SIGNALS:
    // Only when the text itself changes (typing, pasting or setText), never for cursor moves.
    void textChanged(const QString& text);
    void submitted(const QString& text);
    void focusChanged(bool focused);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class FilterValidator;
    QLineEdit* m_edit;
    TextFilter m_filter;
    QString m_accepted;
};

class TextArea : public QGraphicsProxyWidget {
    Q_OBJECT
public:
    explicit TextArea(const QString& key = {}, QGraphicsItem* parent = nullptr);

    QTextEdit* textEdit() const { return m_edit; }
    QString text() const;
    void setText(const QString& text);
    void setPlaceholder(const QString& text);
    void setFilter(const TextFilter& filter);
    TextFilter filter() const { return m_filter; }
    void setDigitsOnly(bool on);
    void setMaxLength(int graphemes);

    void focus();
    void unfocus();
    bool isFocused() const;

Q_SIGNALS:
    void textChanged(const QString& text);
    void focusChanged(bool focused);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void onEdited();
    QTextEdit* m_edit;
    TextFilter m_filter;
    QString m_accepted;
    bool m_applying = false;
};

} // namespace platform::ui
