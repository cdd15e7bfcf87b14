#include "app/features/simulators/sims/build_a_molecule/view/build_a_molecule_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/build_a_molecule/model/bam_text.h"
#include "app/features/simulators/sims/common/view/mol_struct_paint.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_scroll_area.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/motion/drag_drop.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

namespace zirvel::bam {

namespace ui = platform::ui;

namespace {

constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kBrown = 0xFF4F3E38;
constexpr quint32 kCream = 0xFFFFF1DD;

TextStyle body(double size, int weight, quint32 colour, double spacing = 0)
{
    return AppText::body(size, {.color = colour, .letterSpacing = spacing, .weight = weight});
}

// An element's ball: shaded from its colour lightened toward the upper left, with its symbol
// in ink on light colours and in white on dark ones.
class AtomBallPainter final : public ui::Painter {
public:
    explicit AtomBallPainter(QString symbol) : m_symbol(std::move(symbol)) {}
    void paint(QPainter& painter, QSizeF size) const override
    {
        const double d = std::min(size.width(), size.height()) - 2;
        if (d <= 0)
            return;
        const QPointF c(size.width() / 2, size.height() / 2);
        const QRectF box(c - QPointF(d / 2, d / 2), QSizeF(d, d));
        const QColor colour = molElementColor(m_symbol);
        QRadialGradient gradient(box.left() + box.width() * 0.35, box.top() + box.height() * 0.3,
                                 d / 2 * 1.2);
        gradient.setColorAt(0, ui::overWhite(colour, 0.45));
        gradient.setColorAt(1, colour);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink(), 1.8));
        painter.setBrush(gradient);
        painter.drawEllipse(box);
        QFont font = AppText::display(0.42 * d, {.weight = 900}).font();
        const QString label = zirvel::tr(m_symbol);
        const double width = QFontMetricsF(font).horizontalAdvance(label);
        if (width > d * 0.8)
            font.setPointSizeF(std::max(1.0, font.pointSizeF() * d * 0.8 / width));
        painter.setFont(font);
        painter.setPen(molLuminance(colour) > 0.55 ? ink() : QColor(Qt::white));
        painter.drawText(box, Qt::AlignCenter, label);
        painter.restore();
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        return static_cast<const AtomBallPainter&>(old).m_symbol != m_symbol;
    }

private:
    QString m_symbol;
};

ui::PainterView* atomBall(const QString& symbol)
{
    return new ui::PainterView(std::make_shared<AtomBallPainter>(symbol));
}

// The collection's mark: a green tick disc when found, a faint ring otherwise.
class FoundMark final : public ui::Painter {
public:
    explicit FoundMark(bool found) : m_found(found) {}
    void paint(QPainter& painter, QSizeF size) const override
    {
        const double r = std::min(size.width(), size.height()) / 2 - 1.5;
        const QPointF c(size.width() / 2, size.height() / 2);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_found) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgba(kGreen));
            painter.drawEllipse(c, r, r);
            painter.setPen(QPen(Qt::white, std::max(1.5, r * 0.25), Qt::SolidLine, Qt::RoundCap,
                                Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(QPolygonF({c + QPointF(-0.45 * r, 0.02 * r),
                                            c + QPointF(-0.1 * r, 0.38 * r),
                                            c + QPointF(0.5 * r, -0.35 * r)}));
        } else {
            painter.setPen(QPen(ink(0.25), 1.6));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(c, r, r);
        }
        painter.restore();
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        return static_cast<const FoundMark&>(old).m_found != m_found;
    }

private:
    bool m_found;
};

// The bench's balls in centred rows, 38 across and 10 apart, scaled down as one when they do
// not fit.
class BenchBalls final : public ui::LayoutBox {
public:
    void add(QGraphicsWidget* ball)
    {
        adopt(ball);
        m_balls.push_back(ball);
    }
    double ballSize() const { return m_size; }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
    }
    void arrange(const QRectF& content) override
    {
        const int n = int(m_balls.size());
        m_size = benchBallSize(n, content.size());
        const double gap = benchBallGap(m_size);
        const int perRow =
            std::max(1, int(std::floor((content.width() + gap) / (m_size + gap))));
        const int rows = (n + perRow - 1) / perRow;
        const double height = rows * m_size + std::max(0, rows - 1) * gap;
        double y = content.top() + std::max(0.0, (content.height() - height) / 2);
        for (int row = 0; row < rows; ++row) {
            const int inRow = std::min(perRow, n - row * perRow);
            const double width = inRow * m_size + (inRow - 1) * gap;
            double x = content.left() + (content.width() - width) / 2;
            for (int k = 0; k < inRow; ++k) {
                place(m_balls[size_t(row * perRow + k)], QRectF(x, y, m_size, m_size));
                x += m_size + gap;
            }
            y += m_size + gap;
        }
    }

private:
    std::vector<QGraphicsWidget*> m_balls;
    double m_size = 38;
};

}  // namespace

BuildAMoleculeSimulator::BuildAMoleculeSimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
    , m_state(m_record.slug)
{
    setObjectName(QStringLiteral("build-a-molecule"));
    m_bench = new platform::ui::Slot;
    m_collection = new platform::ui::Slot;
    auto* row = new ui::Row;
    row->setSpacing(12);
    // An atom dragged from the bar and let go over the bench is added as a tap would add it.
    auto* benchDrop = new ui::DropTarget;
    benchDrop->setObjectName(QStringLiteral("bam-bench-drop"));
    benchDrop->setWillAccept([](const ui::DragInfo& info) { return info.payload.canConvert<QString>(); });
    benchDrop->setOnAccept([this](const ui::DragInfo& info) { addAtom(info.payload.toString()); });
    benchDrop->setContent(m_bench);
    row->addFlex(benchDrop, 6, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    row->addFlex(m_collection, 4, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    auto* column = new ui::Column;
    column->setPadding(QMarginsF(18, 12, 18, 12));
    column->add(new SimHeader(m_record, [this] { reset(); }), ui::CrossAlign::Stretch);
    column->addSpacing(8);
    column->addFlex(row, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->addSpacing(8);
    column->add(atomBar(), ui::CrossAlign::Stretch);
    m_host = column;
    adopt(m_host);
    rebuild();
}

QSizeF BuildAMoleculeSimulator::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void BuildAMoleculeSimulator::arrange(const QRectF& content)
{
    place(m_host, content);
}

void BuildAMoleculeSimulator::addAtom(const QString& symbol)
{
    m_state.add(symbol);
    rebuild();
}

void BuildAMoleculeSimulator::removeAtom(const QString& symbol)
{
    m_state.remove(symbol);
    rebuild();
}

void BuildAMoleculeSimulator::clear()
{
    m_state.clear();
    rebuild();
}

void BuildAMoleculeSimulator::reset()
{
    m_state.reset();
    rebuild();
}

void BuildAMoleculeSimulator::pickTab(int index)
{
    const QStringList tabs = m_state.tabs();
    if (index < 0 || index >= tabs.size())
        return;
    m_state.setFilter(tabs[index]);
    rebuild();
}

void BuildAMoleculeSimulator::rebuild()
{
    m_bench->setChild(workbench());
    m_collection->setChild(collection());
}

QGraphicsWidget* BuildAMoleculeSimulator::workbench()
{
    auto* column = new ui::Column;
    const MolDef* match = m_state.match();
    if (match) {
        auto* drawing = new ui::PainterView(
            std::make_shared<MolStructPainter>(match, false, true, true));
        drawing->setObjectName(QStringLiteral("bam-molecule"));
        column->addFlex(drawing, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
        auto* lines = new ui::Column;
        lines->setSpacing(2);
        // The headline names the shape and its angle: it takes a second line rather than
        // losing its end.
        auto* headline = simText(matchHeadline(*match), body(13.5, 900, kGreen), 2, 10.0);
        headline->setObjectName(QStringLiteral("bam-match"));
        lines->add(headline, ui::CrossAlign::Stretch);
        lines->add(simText(matchFacts(*match), body(11, 700, kBrown)), ui::CrossAlign::Stretch);
        const QColor green = QColor::fromRgba(kGreen);
        column->add(simCard(lines, simBox(ui::overWhite(green, 0.14), green, 2, 14),
                            QMarginsF(12, 8, 12, 8)),
                    ui::CrossAlign::Stretch);
    } else if (m_state.atoms() == 0) {
        auto* hint = simText(QStringLiteral("Доороос атом нэмж\nмолекул угсараарай"),
                             body(16, 700, kMuted), 3, 10.0);
        hint->setTextAlign(Qt::AlignCenter);
        hint->setObjectName(QStringLiteral("bam-empty"));
        column->addStretch();
        column->add(hint, ui::CrossAlign::Stretch);
        column->addStretch();
    } else {
        auto* balls = new BenchBalls;
        balls->setObjectName(QStringLiteral("bam-bench"));
        int k = 0;
        for (const auto& [symbol, count] : m_state.counts()) {
            for (int i = 0; i < count; ++i) {
                auto* tap = new ui::GestureArea;
                tap->setContent(atomBall(symbol));
                const QString s = symbol;
                tap->setOnTap([this, s] { removeAtom(s); });
                tap->setObjectName(QStringLiteral("bam-ball-%1").arg(k++));
                balls->add(tap);
            }
        }
        column->addFlex(balls, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
        auto* hint = simText(QStringLiteral("Молекул болоогүй байна — атом нэм/хас (дарж хас)"),
                             body(12, 400, kMuted));
        hint->setTextAlign(Qt::AlignCenter);
        hint->setObjectName(QStringLiteral("bam-hint"));
        column->add(hint, ui::CrossAlign::Stretch);
    }
    return simCard(column, simBox(ui::withAlpha(Qt::white, 0.55), ink(), 2.5, 24),
                   QMarginsF(12, 12, 12, 12));
}

QGraphicsWidget* BuildAMoleculeSimulator::collection()
{
    auto* column = new ui::Column;
    auto* title =
        simText(trArgs(QStringLiteral("МОЛЕКУЛУУД  ({0}/{1})"),
                       {QString::number(m_state.foundCount()), QString::number(molDefs().size())}),
                body(10, 900, kMuted, 1.5));
    title->setObjectName(QStringLiteral("bam-count"));
    column->add(title, ui::CrossAlign::Stretch);
    column->addSpacing(6);

    QStringList labels = m_state.tabs();
    const int chosen = std::max(0, int(labels.indexOf(m_state.filter())));
    labels.replaceInStrings(QStringLiteral("энгийн бодис"), QStringLiteral("энгийн"));
    auto* tabs = new SimSegmented(labels, chosen, SimHeader::accent(m_record),
                                  [this](int i) { pickTab(i); }, true);
    tabs->setObjectName(QStringLiteral("bam-tabs"));
    column->add(tabs, ui::CrossAlign::Stretch);
    column->addSpacing(6);

    auto* list = new ui::Column;
    list->setObjectName(QStringLiteral("bam-list"));
    const QColor green = QColor::fromRgba(kGreen);
    for (const MolDef* def : m_state.listed()) {
        const bool found = m_state.found(*def);
        auto* row = new ui::Row;
        row->setSpacing(8);
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(new ui::SizedBox(
            QSizeF(42, 32),
            new ui::PainterView(std::make_shared<MolStructPainter>(def, false, false, false))));
        auto* texts = new ui::Column;
        texts->add(
            simText(def->formula, AppText::display(14, {.color = AppColors::ink, .weight = 900})),
            ui::CrossAlign::Stretch);
        texts->add(simText(found ? zirvel::tr(def->name)
                                 : zirvel::tr(def->name) + QStringLiteral(" · ")
                                       + zirvel::tr(def->bondType),
                           body(10.5, 400, kMuted), 2),
                   ui::CrossAlign::Stretch);
        row->addFlex(texts, 1);
        row->add(new ui::SizedBox(QSizeF(20, 20),
                                  new ui::PainterView(std::make_shared<FoundMark>(found))));
        auto* card = simCard(row,
                             found ? simBox(ui::overWhite(green, 0.12), green, 1.6, 10)
                                   : simBox(QColor::fromRgba(kCream), ink(0.12), 1.6, 10),
                             QMarginsF(8, 5, 8, 5));
        card->setObjectName(QStringLiteral("bam-row-") + def->formula);
        list->addSpacing(3);
        list->add(card, ui::CrossAlign::Stretch);
        list->addSpacing(3);
    }
    auto* scroll = simScrollArea(list);
    column->addFlex(scroll, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    return simCard(column, simBox(Qt::white, ink(), 2.5, 24, 4), QMarginsF(10, 10, 10, 10));
}

QGraphicsWidget* BuildAMoleculeSimulator::atomBar()
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    for (const char* symbol : kPalette) {
        const QString s = QString::fromLatin1(symbol);
        auto* pill = simCard(new ui::SizedBox(QSizeF(26, 26), atomBall(s)),
                             simBox(Qt::white, ink(), 2, 999, 3), QMarginsF(0, 7, 0, 7));
        // Tapped, or dragged onto the bench.
        auto* tap = new ui::DragSource;
        tap->setContent(pill);
        tap->setPayload(s);
        tap->setDraggingOpacity(1);
        tap->setOnTap([this, s] { addAtom(s); });
        tap->setObjectName(QStringLiteral("bam-atom-") + s);
        row->addFlex(tap, 1, ui::FlexFit::Tight);
        row->addSpacing(6);
    }
    auto* clearButton = new StickerButton(
        simText(QStringLiteral("Цэвэрлэх"), body(12, 900, AppColors::ink)), [this] { clear(); });
    clearButton->setPadding(QMarginsF(14, 10, 14, 10));
    clearButton->setBorderWidth(3);
    clearButton->setDepth(3);
    clearButton->setObjectName(QStringLiteral("bam-clear"));
    row->add(clearButton);
    return row;
}

namespace {

class PreviewPainter final : public ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override
    {
        const double s = 0.16 * std::min(size.width(), size.height());
        const auto draw = [&](const char* formula, double fx, double fy, double scale) {
            for (const MolDef& def : molDefs())
                if (def.formula == QString::fromUtf8(formula))
                    paintMolStruct(&painter, QPointF(fx * size.width(), fy * size.height()), def,
                                   scale);
        };
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        draw("H₂O", 0.32, 0.38, 0.9 * s);
        draw("CO₂", 0.70, 0.38, 0.8 * s);
        draw("NH₃", 0.50, 0.74, 0.8 * s);
        painter.restore();
    }
    bool shouldRepaint(const ui::Painter&) const override { return false; }
};

}  // namespace

QGraphicsWidget* buildAMoleculePreview()
{
    auto* view = new ui::PainterView(std::make_shared<PreviewPainter>());
    view->setObjectName(QStringLiteral("build-a-molecule-preview"));
    return view;
}

}  // namespace zirvel::bam
