#pragma once
// The views of the exam-prep look, thin layers over the kit's sticker buttons and paper cards:
// pills, cards, bars, rank badges, the segmented switch, the message and loading views, the
// page frame and the confirmation dialog. None keeps state of its own.
#include "platform/ui/layout/layout_box.h"

#include <QCoroTask>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>

namespace platform::router {
class Router;
}

namespace zirvel {

class StickerButton;
class PaperCard;
class FitText;
class EeshKeyView;
struct TextStyle;

// Icons of the look, drawn in code.
enum class EeshIcon { none, back, close, wifiOff, errorOutline, info, trophy, timerOff, zoomIn,
                      arrowDown, starOutline, chevronRight, noImage,
                      // the review's chips, pager, notebook pill and link tiles
                      check, cross, minus, chevronLeft, book, notes, play, flask, checkCircle,
                      cancel,
                      // the plan's target steps
                      plus,
                      // the attempt's periodic-table pill
                      grid };

class EeshIconView : public QGraphicsWidget {
    Q_OBJECT
public:
    EeshIconView(EeshIcon icon, double size, quint32 color, QGraphicsItem* parent = nullptr);
    EeshIcon icon() const { return m_icon; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
    static void paintIcon(QPainter* painter, EeshIcon icon, const QRectF& box, quint32 color);

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

private:
    EeshIcon m_icon;
    double m_size;
    quint32 m_color;
};

struct EeshPillParams {
    std::optional<QString> label;
    EeshIcon icon = EeshIcon::none;
    std::function<void()> onTap;  // none: disabled
    quint32 color = 0xFFFFFFFF;
    quint32 textColor = 0xFF2A1F1D;
    double height = 48;
    bool primary = false;
    int maxLines = 1;
    QString key;
};
StickerButton* eeshPill(const EeshPillParams& params);
// A text of the pages (a source text) on up to `lines` lines, shrinking to `minSize` before it
// cuts.
FitText* eeshLabel(const QString& text, const TextStyle& style, int lines = 1,
                   Qt::Alignment align = Qt::AlignLeft, double minSize = 10);
// The back button (44 px, white, "eesh-back"): `onTap` when given, else one page back, else
// the fallback location.
StickerButton* eeshBack(std::function<void()> onTap, QString fallback,
                        platform::router::Router* router);
void eeshGoBack(const std::function<void()>& onTap, const QString& fallback,
                platform::router::Router* router);

// A tab: a plain pill 40 high, yellow when selected.
StickerButton* eeshTab(const QString& label, bool selected, std::function<void()> onTap,
                       const QString& key = {});

// A white (or coloured) card with an ink border 2.5 and a hard shadow `lift` deep.
PaperCard* eeshCard(QGraphicsWidget* body, std::optional<quint32> color = std::nullopt,
                    std::function<void()> onTap = {}, double lift = 5,
                    QMarginsF inset = {14, 12, 14, 12});

class EeshBar : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    EeshBar(int percent, double height = 12, std::optional<quint32> color = std::nullopt,
            QGraphicsItem* parent = nullptr);
    void setPercent(int percent);
    quint32 fillColor() const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF&) override {}

private:
    int m_percent;
    double m_height;
    std::optional<quint32> m_color;
};

class EeshRankBadge : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    EeshRankBadge(int rank, double size, QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF&) override {}

private:
    int m_rank;
    double m_size;
};

struct EeshSegmentedParams {
    QStringList labels;
    QStringList semanticLabels;
    QStringList keys;
    std::optional<QList<bool>> enabled;
    int selected = 0;
    std::function<void(int)> onChanged;
    double height = 40;
    double fontSize = 14;
    double segmentInset = 12;
};

class EeshSegmented : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit EeshSegmented(EeshSegmentedParams params, QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    EeshSegmentedParams m_params;
    std::vector<EeshKeyView*> m_segments;
    std::vector<FitText*> m_labels;
};

// A label chip (at least 34 high, radius 17, ink border), an optional icon before it.
QGraphicsWidget* eeshChip(const QString& label, quint32 color, EeshIcon icon = EeshIcon::none);
// The lilac forecast pill, 24 high, with an optional star.
QGraphicsWidget* eeshForecastPill(const QString& label, bool star);

// A card row: icon (from 190 px of inner width on), title and subtitle shrunk to one line each,
// and a chevron; one button labelled "title. subtitle".
class EeshRowCard : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    EeshRowCard(EeshIcon icon, quint32 iconColor, quint32 color, QString title, QString subtitle,
                std::function<void()> onTap, QGraphicsItem* parent = nullptr);
    bool iconShown() const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    PaperCard* m_card;
    QGraphicsWidget* m_icon;
    QGraphicsWidget* m_row;
};

// The empty and error view: an icon, the text and, with a retry action, the retry pill.
QGraphicsWidget* eeshMessage(const QString& text, EeshIcon icon,
                             std::function<void()> onRetry = {});
// The message of a failed load: the network text without a response, else the general one.
QGraphicsWidget* eeshErrorMessage(const std::exception_ptr& error, std::function<void()> onRetry);

// What stands in a screen's content while it loads: the orange spinner, 28 px, centred.
class EeshLoading : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit EeshLoading(QGraphicsItem* parent = nullptr);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_spinner;
};

// A full page on the page colour over dotted paper, the body inset.
class EeshPage : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit EeshPage(QGraphicsWidget* body, QMarginsF inset = {14, 10, 14, 8},
                      QGraphicsItem* parent = nullptr);
    QGraphicsWidget* body() const { return m_body; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_dots;
    QGraphicsWidget* m_body;
};

// Asks and completes with true only when the confirm pill was pressed; a tap outside, Escape
// or the cancel pill give false.
QCoro::Task<bool> eeshConfirm(QGraphicsItem* context, QString title, QString body,
                              QString confirmLabel, std::optional<QString> cancel = std::nullopt);
// The dialog's panel, for tests and the gallery.
QGraphicsWidget* eeshConfirmPanel(const QString& title, const QString& body,
                                  const QString& confirmLabel, const QString& cancelLabel,
                                  std::function<void(bool)> done);

}  // namespace zirvel
