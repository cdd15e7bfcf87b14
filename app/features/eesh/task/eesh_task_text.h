#pragma once
// The structured text of an exam task: title, paragraphs, formula lines, notes, rows, figures,
// labelled choices and tables, with inline bold, underline, sub- and superscripts and answer
// boxes, and the answer options in rows or as a table, each in the look of the answer state.
// A new answer state repaints what changed: a moved slot cursor recolours the boxes of the
// paragraphs that hold them without laying anything out again.
#include "app/core/theme/app_theme.h"
#include "app/data/models/eesh_task.h"
#include "app/features/eesh/task/eesh_task_image.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/layout/retired_parts.h"
#include "platform/ui/text/rich_text.h"

#include <functional>
#include <optional>
#include <set>

namespace zirvel {

class EeshKeyView;

// One marked-up string laid out at the width it is given.
class EeshRichTextView : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    EeshRichTextView(QString text, TextStyle style, std::optional<QString> mark,
                     Qt::Alignment align = Qt::AlignLeft, bool strike = false,
                     QGraphicsItem* parent = nullptr);
    // A new slot cursor: boxes change colour only, so the view repaints without a new layout.
    void setMark(const std::optional<QString>& mark);
    // The digits typed so far, by slot key: the boxes show them in place of their keys (each box
    // is laid out wide enough for a digit in every key, so this repaints only).
    void setTyped(const QHash<QString, int>& typed);
    // Shown as it is, without markup (titles).
    void setPlain(bool plain);
    const QString& text() const { return m_text; }
    // How many times the text was laid out (tests: a mark change must not lay out again).
    int layouts() const { return m_layouts; }
    bool hasBoxes() const { return m_hasBoxes; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF&) override {}

private:
    const platform::ui::RichText& laidOut(double width) const;
    std::vector<platform::ui::TextSpan> spans() const;

    QString m_text;
    TextStyle m_style;
    std::optional<QString> m_mark;
    // The mark the answer boxes of the laid-out blocks read when they paint.
    std::shared_ptr<std::optional<QString>> m_markNow;
    std::shared_ptr<QHash<QString, int>> m_typedNow;
    Qt::Alignment m_align;
    bool m_strike;
    bool m_plain = false;
    bool m_hasBoxes = false;
    // The last few widths asked for: layouts measure at several.
    mutable std::vector<std::pair<double, std::shared_ptr<platform::ui::RichText>>> m_rich;
    mutable int m_layouts = 0;
};

struct EeshTaskMarks {
    std::optional<QString> chosen;
    std::set<QString> struck;
    std::function<void(const QString&)> onChoose;
    std::optional<QString> correct;
    std::optional<QString> given;
    std::optional<QString> activeSlot;
    // The digits typed into the open answer's slots, shown in the text's answer boxes.
    QHash<QString, int> typed;
};

class EeshTaskText : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    EeshTaskText(EeshTask task, EeshTaskMarks marks, EeshImageSource images = {},
                 QGraphicsItem* parent = nullptr);
    // New answer state: the options are restyled and the boxes recoloured in place.
    void setMarks(EeshTaskMarks marks);
    const EeshTask& task() const { return m_task; }
    bool sideFigure() const { return m_side; }
    int optionColumns() const { return m_optionColumns; }
    // Opens the viewer at the figure with this address (the first one when none has it).
    void zoom(const QString& url);
    // A part inside changed size: the measured sizes go.
    void updateGeometry() override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void build(double width);
    QGraphicsWidget* block(const EeshBlockPtr& block, double width);
    QGraphicsWidget* figure(const EeshImage& image, const std::optional<QString>& alt, double width,
                            Qt::Alignment align);
    QGraphicsWidget* options(double width);
    void restyleOptions();

    EeshTask m_task;
    EeshTaskMarks m_marks;
    EeshImageSource m_images;
    std::vector<EeshImage> m_figures;
    QGraphicsWidget* m_root = nullptr;
    platform::ui::RetiredParts m_retired;
    double m_builtWidth = -2;
    bool m_measuring = false;  // a tree of another width is being measured
    mutable std::vector<std::pair<double, QSizeF>> m_sizes;  // measured, by width
    bool m_side = false;
    int m_optionColumns = 1;
    std::vector<EeshRichTextView*> m_marked;  // texts whose boxes follow the slot cursor
    struct OptionItem;
    std::vector<std::shared_ptr<OptionItem>> m_options;
};

}  // namespace zirvel
