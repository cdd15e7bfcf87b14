#pragma once
// Simulator texts that stay readable in small boxes and reduced screens: fitted texts that end
// in an enlarge icon and open the reading card on a tap, bar texts cut at words, and the reading
// card itself, which asks its builder for its content on every refresh so it follows the
// simulator while it is open.
#include "app/core/theme/app_theme.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/press_listener.h"
#include "platform/ui/text/paragraph.h"

#include <QCoroTask>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace platform::ui {
class Overlay;
class TextBox;
}

namespace zirvel {

struct SimReadableContent {
    std::optional<QString> badge;
    std::optional<QString> heading;
    QStringList paragraphs;
    std::optional<QString> hint;
    // Built anew with the content; the card owns it.
    QGraphicsWidget* extra = nullptr;
    std::function<void()> action;
    std::optional<QString> actionLabel;
};
using SimReadableBuilder = std::function<SimReadableContent()>;
// A content of paragraphs only.
SimReadableContent simReadablePage(const QStringList& paragraphs);

using SimReadableButtonBuilder = std::function<QGraphicsWidget*(
    const QString& key, const QString& label, std::function<void()> onTap, bool primary)>;

struct SimReadableStyle {
    QString keyPrefix = QStringLiteral("sim-readable");
    std::optional<QString> okLabel;
    std::optional<QString> nextLabel;
    std::optional<QString> enlargeLabel;
    std::optional<QString> closeLabel;
    SimReadableButtonBuilder buttonBuilder;
    bool alwaysHeader = false;
};

// Opens the card over the overlay host of `context` and finishes when it has closed. The card
// closes when `context` is destroyed, and then never calls the builder or an action again.
QCoro::Task<void> showSimReadable(QGraphicsItem* context, SimReadableBuilder builder,
                                  SimReadableStyle style = {});
// The same, returning the overlay at once (nullptr without an overlay host).
platform::ui::Overlay* openSimReadable(QGraphicsItem* context, SimReadableBuilder builder,
                                       SimReadableStyle style = {});
// A simulator calls it on each rebuild: open cards refresh once after the current frame.
void simReadableSimRebuilt();
int simReadableOpenCount();
// How many refreshes the open cards have been given since the process started.
int simReadableRefreshCount();

// The reading card: the overlay's panel.
class SimReadableCard : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    SimReadableCard(QGraphicsItem* context, SimReadableBuilder builder, SimReadableStyle style);
    ~SimReadableCard() override;
    // Asks the builder again and shows what it gives.
    void rebuild();
    // Asks the builder again and shows it only when it differs from what the card shows.
    void follow();
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* button(const QString& key, const QString& label, std::function<void()> onTap,
                            bool primary);
    void runAction();
    void close();
    void present(SimReadableContent content);

    // The words the card shows, to tell whether a refresh brings anything new.
    struct Shown {
        std::optional<QString> badge;
        std::optional<QString> heading;
        QStringList paragraphs;
        std::optional<QString> hint;
        std::optional<QString> actionLabel;
        bool hasAction = false;
        bool hadExtra = false;
        bool matches(const SimReadableContent& content) const;
    };
    std::optional<Shown> m_shown;
    double bodyWidth(double width) const;

    QPointer<QGraphicsObject> m_context;
    SimReadableBuilder m_builder;
    SimReadableStyle m_style;
    std::function<void()> m_action;
    QGraphicsWidget* m_header = nullptr;
    QGraphicsWidget* m_scroll = nullptr;
    QGraphicsWidget* m_body = nullptr;
    QGraphicsWidget* m_bottom = nullptr;
    QGraphicsWidget* m_close = nullptr;
};

// The round enlarge icon: a white disc, an ink ring and two outward arrows.
class SimReadableIcon : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit SimReadableIcon(double size, QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

private:
    double m_size;
};

// Marks the whole text behind a fitted one, so a tap over the shown part can open all of it.
// Wraps a text item, or is the text item itself (the readable and bar texts).
class SimFullText : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit SimFullText(QGraphicsItem* parent = nullptr);
    SimFullText(const QString& fullText, bool cut, QGraphicsWidget* child,
                std::optional<QString> shownText = std::nullopt, QGraphicsItem* parent = nullptr);
    virtual QString fullText() const { return m_fullText; }
    virtual bool isCut() const { return m_cut; }
    // The shown string, or none when the child's own string is the shown one.
    virtual std::optional<QString> shownText() const { return m_shown; }
    QGraphicsWidget* child() const { return m_child; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QString m_fullText;
    bool m_cut = false;
    std::optional<QString> m_shown;
    QGraphicsWidget* m_child = nullptr;
};

// A tap area around a child that opens the card for a builder.
class SimReadableTap : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    SimReadableTap(SimReadableBuilder builder, QGraphicsWidget* child,
                   std::optional<QString> tapKey = std::nullopt, SimReadableStyle style = {},
                   QGraphicsItem* parent = nullptr);
    const SimReadableStyle& style() const { return m_style; }
    // What a tap opens now.
    SimReadableContent content() const { return m_builder(); }
    // The card a tap opens stays open while `owner` lives (by default, while the tap does): a
    // page that follows a run lives with the screen, across the layouts that replace the tap.
    void setCardOwner(QGraphicsObject* owner) { m_owner = owner; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    SimReadableBuilder m_builder;
    SimReadableStyle m_style;
    QGraphicsWidget* m_child;
    QPointer<QGraphicsObject> m_owner;
};

// Fitted text shown by itself: the readable text (with icon) and the bar text (without). The
// fit is worked out for the width and height it is given.
class SimFittedText : public SimFullText, public platform::ui::Paragraph {
    Q_OBJECT
public:
    enum class Kind { Readable, Bar };
    struct Params {
        Kind kind = Kind::Readable;
        QString text;
        TextStyle style;
        int maxLines = 0;  // 0: none
        std::optional<double> minFontSize;
        Qt::Alignment align = Qt::AlignLeft;
        int minWords = 1;
    };
    explicit SimFittedText(Params params, QGraphicsItem* parent = nullptr);

    QString fullText() const override { return m_params.text; }
    // A new text (a running count's sentence): when it measures as the old one did for every box
    // the layout asked about since the text last changed, only the text is painted anew; otherwise
    // the page is laid out again.
    void setText(const QString& text);
    // Writes a new text, fitted to the box the text has now, without laying the page out again:
    // for a bar whose height does not follow its text (a hint whose numbers run on).
    void setTextInPlace(const QString& text);
    bool isCut() const override;
    std::optional<QString> shownText() const override;
    // The size shown, before the text scale.
    double shownSize() const;

    QString paragraphText() const override;
    double paragraphFontPx() const override;
    bool paragraphExceeded() const override;
    bool paragraphShortened() const override { return isCut(); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    struct Fit;
    Fit fitFor(QSizeF box) const;
    Fit computeFit(QSizeF box) const;
    QSizeF measured(QSizeF box) const;
    std::shared_ptr<const platform::ui::TextBox> laidOut(QSizeF box) const;
    double textScale() const;

    Params m_params;
    QRectF m_content;
    // The last fit, reused while the box and the text scale stay the same (a stage that
    // repaints every frame must not lay the text out again each time).
    struct Cached;
    mutable std::shared_ptr<Cached> m_cached;
    // The boxes the layout measured the text for since it last changed, with their answers
    // (at most kAskedMax; beyond that a new text always lays the page out again).
    static constexpr std::size_t kAskedMax = 8;
    mutable std::vector<std::pair<QSizeF, QSizeF>> m_asked;
    mutable bool m_askedMore = false;
};

// Compact simulator layouts: the window the item is shown in is below 700 logical pixels wide
// (the canvas after desktop zoom).
bool simCompactWidth(const QGraphicsItem* item);

// A readable text: fitted with the enlarge icon after it and, unless `tappable` is false,
// inside a tap area that opens the card with `paragraphs` (or the text).
struct SimReadableTextOptions {
    int maxLines = 0;
    std::optional<double> minFontSize = std::nullopt;
    Qt::Alignment align = Qt::AlignLeft;
    std::optional<QStringList> paragraphs = std::nullopt;
    std::optional<QString> tapKey = std::nullopt;
    bool tappable = true;
};
QGraphicsWidget* simReadableText(const QString& text, const TextStyle& style,
                                 const SimReadableTextOptions& options = {});
// A bar text: cut at words, with no icon and no tap area; a reading scope opens it.
SimFittedText* simBarText(const QString& text, const TextStyle& style, int maxLines,
                          double minFontSize, int minWords, const QString& key = {});
// A sentence becomes a readable text, anything else a plain fitted text.
QGraphicsWidget* simReadableOrText(const QString& text, const TextStyle& style, int maxLines = 0);
QGraphicsWidget* simReadableFit(const QString& text, int maxLines, const TextStyle& style,
                                double minFontSize, Qt::Alignment align = Qt::AlignHCenter,
                                bool wholeWords = false);

}  // namespace zirvel
