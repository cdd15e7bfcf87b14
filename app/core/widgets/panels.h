#pragma once
// Small building blocks of the kit's cards and sheets: a decorated box, a width-bounded panel,
// a text button and stand-in line icons.
#include "app/core/theme/app_theme.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/box_painter.h"

#include <QCoroTask>
#include <QPointer>
#include <functional>
#include <optional>

namespace platform::ui {
class LineInput;
}

namespace zirvel {

class FitText;

// The size of the window area the item is shown in (its overlay host, else its scene).
QSizeF windowSizeOf(const QGraphicsItem* item);

// The white sheet box of the kit's sheets: 2.5 ink border, corner radius 22, a hard ink shadow
// 6 straight down.
platform::ui::BoxStyle sheetBoxStyle();

// A translated text in a style, wrapping over at most `maxLines` lines.
FitText* kitText(const QString& source, const TextStyle& style, int maxLines = 1);

// One child over a painted box (shadows, fill, border). With `clipInner` the child is clipped to
// the box inside its border.
class DecoratedBox : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit DecoratedBox(QGraphicsWidget* child = nullptr, QGraphicsItem* parent = nullptr);

    void setChild(QGraphicsWidget* child);
    QGraphicsWidget* child() const { return m_child; }
    void setBoxStyle(const platform::ui::BoxStyle& style);
    const platform::ui::BoxStyle& boxStyle() const { return m_style; }
    void setClipInner(bool clip);
    // The child also gets the border's width as padding (on top of the padding set).
    void setPadsBorder(bool on);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QMarginsF borderInsets() const;
    QGraphicsWidget* m_child = nullptr;
    platform::ui::BoxStyle m_style;
    bool m_clip = false;
    bool m_padsBorder = true;
};

// A panel that takes the width it is offered up to `maxWidth` (all of it, not its child's
// natural width), and the child's height at that width.
class BoundedPanel : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    BoundedPanel(double maxWidth, QGraphicsWidget* child, QGraphicsItem* parent = nullptr);
    void setChild(QGraphicsWidget* child);
    QGraphicsWidget* child() const { return m_child; }
    void setMaxWidth(double width);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_child = nullptr;
    double m_maxWidth;
};

// The root of a dialog or sheet built by the kit: one body that it may rebuild, and a close
// that reaches the overlay holding it.
class KitPanel : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit KitPanel(QGraphicsItem* parent = nullptr);
    // An overlay links its panel as its layout child; the link must go before the widget is
    // unparented in its destruction, or the hint change it causes reaches the dying overlay.
    ~KitPanel() override;

protected:
    // Replaces the body (the old one is deleted later: it may be running the caller).
    void setBody(QGraphicsWidget* body);
    QGraphicsWidget* body() const { return m_body; }
    // Closes the overlay holding the panel with the value.
    void closeOverlay(const QVariant& value);
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_body = nullptr;
};

// A kit dialog around one text field whose value is saved through a request: typing clears the
// shown error, a submit saves, and the dialog is busy while the request runs.
class FormDialog : public KitPanel {
    Q_OBJECT
public:
    using KitPanel::KitPanel;

    platform::ui::LineInput* field() const;
    std::optional<QString> errorText() const { return m_error; }
    bool busy() const { return m_busy; }
    virtual QCoro::Task<void> save() = 0;

protected:
    virtual void showState() = 0;
    // Takes `field` as the dialog's field and connects its edits and its submit.
    void watchField(platform::ui::LineInput* field);
    // Shows the error until the next edit.
    void fail(const QString& error);
    // Runs the request `start` makes while busy; true when it gave no error and the dialog is
    // still there, else its error is shown.
    QCoro::Task<bool> submit(std::function<QCoro::Task<std::optional<QString>>()> start);

    QPointer<platform::ui::LineInput> m_field;
    std::optional<QString> m_error;
    bool m_busy = false;
};

// The white paper card of the kit's form dialogs, at most 420 wide.
QGraphicsWidget* dialogCard(QGraphicsWidget* content);

// Shows the panel `make` builds as a dialog over the context's overlay host (a tap outside
// closes it with false); true when it closed with true. Without a host nothing is built.
QCoro::Task<bool> showFormDialog(QGraphicsItem* context, std::function<KitPanel*()> make);

// A short note in the ink snack bar of the context's messenger, if it has one.
void showSnack(const QGraphicsItem* context, const QString& text);

// A flat text button: the label, padded, and a tap action (no click sound, no surface).
class TextButtonBox : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    TextButtonBox(const QString& key, QGraphicsWidget* label, std::function<void()> onPressed,
                  QGraphicsItem* parent = nullptr);
    void setMinHeight(double height);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QGraphicsWidget* m_label;
    std::function<void()> m_action;
    double m_minHeight = 0;
    bool m_pressed = false;
};

// Line icons drawn in code. They stand in for the icon set of the kit until its tokens land.
enum class KitIcon {
    close,
    check,
    arrowForward,
    trendingUp,
    trendingFlat,
    trendingDown,
    blocked,
    exclamation,
    ballot,
    assignmentDone,
    // Two arrows pointing out of the corners: show larger.
    openInFull,
    // An "i" in a ring.
    infoOutline,
    // An arrow pointing left.
    arrowBack,
};

class KitIconView : public QGraphicsWidget {
    Q_OBJECT
public:
    KitIconView(KitIcon icon, double size, quint32 color, QGraphicsItem* parent = nullptr);
    KitIcon icon() const { return m_icon; }
    void setColor(quint32 color);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

private:
    KitIcon m_icon;
    double m_size;
    quint32 m_color;
};

// The one place that picks the picture of an icon, so the kit's icon tokens can replace it.
QGraphicsWidget* kitIcon(KitIcon icon, double size, quint32 color);

class StickerButton;
// A round sticker icon button (as makeStickerIconButton) holding a drawn icon.
StickerButton* kitIconButton(KitIcon icon, std::function<void()> onPressed, quint32 background,
                             quint32 foreground, double size);

}  // namespace zirvel
