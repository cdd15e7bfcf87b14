#include "app/features/activities/content/diagram/diagram_label_game.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_chips.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_frame.h"
#include "app/features/activities/content/content_readers.h"
#include "app/features/activities/content/diagram/diagram_canvas.h"
#include "platform/app/random.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/layout_builder.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/motion/drag_drop.h"
#include "platform/ui/view/positioned_stack.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::biokit {

using namespace platform::ui;

namespace {

// Leader lines from the slots to their pins, with the pins on top; taps pass through.
class LeaderPainter : public QGraphicsWidget {
public:
    explicit LeaderPainter(std::vector<std::pair<QPointF, QPointF>> pairs)
        : m_pairs(std::move(pairs))
    {
        setAcceptedMouseButtons(Qt::NoButton);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QColor ink = QColor::fromRgba(AppColors::ink);
        for (const auto& [from, to] : m_pairs) {
            p->setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
            p->drawLine(from, to);
            p->setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
            p->drawLine(from, to);
        }
        p->setPen(Qt::NoPen);
        for (const auto& pair : m_pairs) {
            p->setBrush(Qt::white);
            p->drawEllipse(pair.second, 7, 7);
            p->setBrush(ink);
            p->drawEllipse(pair.second, 5, 5);
        }
    }

private:
    std::vector<std::pair<QPointF, QPointF>> m_pairs;
};

class NumberDisc : public LayoutBox {
public:
    NumberDisc(int number, bool wide)
        : m_size(wide ? 32 : 26)
    {
        auto* text = new FitText(QString::number(number),  // l10n: source only
                                 AppText::display(wide ? 16 : 14, {.color = 0xFFFFFFFF, .weight = 900}));
        text->setTextAlign(Qt::AlignCenter);
        m_text = text;
        adopt(text);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor::fromRgba(AppColors::ink));
        p->drawEllipse(QRectF(QPointF(), size()));
    }

protected:
    QSizeF measureContent(QSizeF) const override { return {m_size, m_size}; }
    void arrange(const QRectF& r) override { place(m_text, r); }

private:
    double m_size;
    QGraphicsWidget* m_text;
};

}  // namespace

LabelPinsLayout labelPinsLayout(const DiagramLabelDef& def, const Diagram& diagram, QSizeF size,
                                bool wide)
{
    LabelPinsLayout out;
    const double W = size.width();
    const double H = size.height();
    const int n = int(def.targets.size());
    out.gap = wide ? 10 : 6;
    out.capacity = std::max(1, int(std::floor((H + out.gap) / ((wide ? 44 : 30) + out.gap))));
    std::vector<QPointF> pin(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const DiagramRegion* r = diagram.region(def.targets[size_t(i)].region);
        pin[size_t(i)] = r ? r->pin : QPointF(0.5, 0.5);
    }
    const auto byX = [&](int a, int b) { return pin[size_t(a)].x() < pin[size_t(b)].x(); };
    const auto byY = [&](int a, int b) { return pin[size_t(a)].y() < pin[size_t(b)].y(); };
    std::vector<int> free;
    for (int i = 0; i < n; ++i) {
        const QString& side = def.targets[size_t(i)].side;
        if (side == u"left")
            out.left.push_back(i);
        else if (side == u"right")
            out.right.push_back(i);
        else
            free.push_back(i);
    }
    std::stable_sort(free.begin(), free.end(), byX);
    const int d = std::max(0, std::min(int(free.size()), (n + 1) / 2 - int(out.left.size())));
    for (int k = 0; k < int(free.size()); ++k)
        (k < d ? out.left : out.right).push_back(free[size_t(k)]);
    while (int(out.left.size()) > out.capacity && int(out.right.size()) < out.capacity) {
        std::stable_sort(out.left.begin(), out.left.end(), byX);
        out.right.push_back(out.left.back());
        out.left.pop_back();
    }
    while (int(out.right.size()) > out.capacity && int(out.left.size()) < out.capacity) {
        std::stable_sort(out.right.begin(), out.right.end(), byX);
        out.left.push_back(out.right.front());
        out.right.erase(out.right.begin());
    }
    std::stable_sort(out.left.begin(), out.left.end(), byY);
    std::stable_sort(out.right.begin(), out.right.end(), byY);

    const int rows = int(std::max(out.left.size(), out.right.size()));
    const double h =
        std::clamp((H - out.gap * (rows - 1)) / std::max(rows, 1), 24.0, wide ? 54.0 : 40.0);
    const double w = std::clamp(0.21 * W, 104.0, wide ? 250.0 : 180.0);
    const double x0 = out.left.empty() ? 0 : w + 22;
    const double x1 = out.right.empty() ? W : W - (w + 22);
    out.pictureBox = QRectF(x0, 0, std::max(0.0, x1 - x0), H);
    out.imageRect = diagramImageRectIn(out.pictureBox.size(), diagram.aspect)
                        .translated(out.pictureBox.left(), 0);
    out.pins.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        out.pins[size_t(i)] = out.imageRect.topLeft() +
                              QPointF(pin[size_t(i)].x() * out.imageRect.width(),
                                      pin[size_t(i)].y() * out.imageRect.height());
    }
    out.slots.resize(size_t(n));
    const auto column = [&](const std::vector<int>& ids, double x) {
        std::vector<double> y;
        for (int i : ids)
            y.push_back(out.pins[size_t(i)].y() - h / 2);
        for (size_t k = 0; k < y.size(); ++k)
            y[k] = k == 0 ? std::max(y[k], 0.0) : std::max(y[k], y[k - 1] + h + out.gap);
        for (size_t k = y.size(); k-- > 0;)
            y[k] = k + 1 == y.size() ? std::min(y[k], H - h) : std::min(y[k], y[k + 1] - h - out.gap);
        for (size_t k = 0; k < y.size(); ++k)
            out.slots[size_t(ids[k])] = QRectF(x, std::max(y[k], 0.0), w, h);
    };
    column(out.left, 0);
    column(out.right, W - w);
    return out;
}

LabelNumberedLayout labelNumberedLayout(int targets, double height, bool wide)
{
    LabelNumberedLayout out;
    const double gap = wide ? 10 : 6;
    out.capacity = int(std::floor((height + gap) / ((wide ? 44 : 32) + gap)));
    out.columns = std::max(out.capacity, 1) < targets ? 2 : 1;
    out.rows = (targets + out.columns - 1) / out.columns;
    out.slotHeight = std::clamp((height - (out.rows - 1) * gap) / std::max(out.rows, 1), 26.0,
                                wide ? 58.0 : 42.0);
    return out;
}

DiagramLabelGame::DiagramLabelGame(QString title, QString instruction, QString successLabel,
                                   Diagram diagram, DiagramLabelDef def,
                                   ActivityGameInputs inputs, QGraphicsWidget* backButton,
                                   QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_title(std::move(title))
    , m_instruction(std::move(instruction))
    , m_successLabel(std::move(successLabel))
    , m_diagram(std::move(diagram))
    , m_def(std::move(def))
    , m_frame(new BioActivityFrame(backButton))
    , m_flow({[this] { update(); }, [this] { m_wrong.clear(); }})
{
    setObjectName(QStringLiteral("diagram-label-game"));
    adopt(m_frame);
    for (const auto& t : m_def.targets)
        m_chips << t.label;
    m_chips << m_def.distractors;
    for (int i = 0; i < m_chips.size(); ++i)
        m_trayOrder.push_back(i);
    platform::app::unseededRandom().shuffle(m_trayOrder);
    m_slot.resize(m_def.targets.size());
    update();
}

void DiagramLabelGame::edited()
{
    m_flow.clearWrong();
    m_wrong.clear();
    update();
}

void DiagramLabelGame::tapChip(int chip)
{
    m_picked = m_picked == chip ? std::nullopt : std::optional(chip);
    update();
}

void DiagramLabelGame::placeChip(int chip, int target)
{
    if (target < 0 || target >= int(m_slot.size()))
        return;
    for (auto& held : m_slot) {
        if (held == chip)
            held.reset();
    }
    m_slot[size_t(target)] = chip;
    m_picked.reset();
    m_hover.reset();
    edited();
}

void DiagramLabelGame::tapSlot(int target)
{
    if (target < 0 || target >= int(m_slot.size()))
        return;
    if (m_picked) {
        placeChip(*m_picked, target);
    } else if (m_slot[size_t(target)]) {
        m_slot[size_t(target)].reset();
        edited();
    }
}

void DiagramLabelGame::tapRegion(const QString& region)
{
    for (int i = 0; i < int(m_def.targets.size()); ++i) {
        if (m_def.targets[size_t(i)].region == region && m_picked) {
            placeChip(*m_picked, i);
            return;
        }
    }
}

void DiagramLabelGame::pressDone()
{
    std::vector<std::optional<QString>> placed;
    for (const auto& chip : m_slot)
        placed.push_back(chip ? std::optional(m_chips[*chip]) : std::nullopt);
    const auto checked = m_flow.pressChecked(this, m_def.check(placed), m_wrong);
    if (checked == BioDoneFlow::Checked::finishing || checked == BioDoneFlow::Checked::wrong)
        update();
}

void DiagramLabelGame::inputsChanged()
{
    update();
}

void DiagramLabelGame::update()
{
    BioActivityFrame::Inputs in;
    in.title = m_title;
    in.instruction = m_instruction;
    in.stage = [this](const BioLayout& layout) {
        return m_def.mode == u"numbered" ? numberedStage(layout.wide) : pinsStage(layout.wide);
    };
    in.tray = [this](const BioLayout& layout) -> QGraphicsWidget* {
        if (!layout.plan)
            return nullptr;
        BioChipTray::Inputs tray;
        tray.plan = *layout.plan;
        for (int i : m_trayOrder)
            tray.chips << m_chips[i];
        tray.chipVisible = [this](int shown) {
            const int chip = m_trayOrder[size_t(shown)];
            return std::find(m_slot.begin(), m_slot.end(), std::optional(chip)) == m_slot.end();
        };
        tray.chipBuilder = [this, wide = layout.wide](int shown, const BioChipPlan&) {
            return trayChip(m_trayOrder[size_t(shown)], wide);
        };
        tray.emptyText = QStringLiteral("Бүгдийг байрлууллаа — ✓ товчийг дарж шалгаарай!");
        tray.repack = true;
        return new BioChipTray(std::move(tray));
    };
    for (int i : m_trayOrder)
        in.trayChips << m_chips[i];
    in.chipVisible = [this](int shown) {
        const int chip = m_trayOrder[size_t(shown)];
        return std::find(m_slot.begin(), m_slot.end(), std::optional(chip)) == m_slot.end();
    };
    in.feedback = m_flow.feedback();
    in.successLabel = zirvel::tr(m_successLabel);
    in.alreadyDone = inputs().alreadyDone;
    in.completing = inputs().completing;
    in.onDoneTap = [this] { pressDone(); };
    m_frame->setInputs(std::move(in));
}

QGraphicsWidget* DiagramLabelGame::slotTarget(int target, bool wide, double height)
{
    BioSlot::Inputs in;
    const auto chip = m_slot[size_t(target)];
    in.value = chip ? m_chips[*chip] : QString();
    in.placeholder = QStringLiteral("Шошгоо энд тавь");
    in.tone = m_wrong.contains(target)      ? SlotTone::wrong
              : m_hover == target           ? SlotTone::hover
              : !m_picked || chip.has_value() ? SlotTone::normal
                                            : SlotTone::ready;
    in.height = height;
    in.fill = true;
    in.wide = wide;
    in.fontSize = wide ? 15 : 14;
    in.minFontSize = 8;
    in.maxLines = 3;
    in.minWidth = 0;
    QGraphicsWidget* slot = nullptr;
    if (chip) {
        BioSlot::Inputs away = in;
        away.fontSize = 14;
        away.maxLines = 2;
        auto* source = slotChipSource(in, away, *chip, [this, target] {
            QMetaObject::invokeMethod(this, [this, target] { tapSlot(target); },
                                      Qt::QueuedConnection);
        });
        source->setObjectName(QStringLiteral("label-slot-chip-%1").arg(target));
        slot = source;
    } else {
        slot = new BioSlot(in);
    }
    return slotDropTarget(slot, {.context = this,
                                 .index = target,
                                 .hover = &m_hover,
                                 .place = [this, target](int chip) { placeChip(chip, target); },
                                 .tap = [this, target] { tapSlot(target); },
                                 .name = QStringLiteral("label-slot-%1").arg(target)});
}

QGraphicsWidget* DiagramLabelGame::trayChip(int chip, bool wide)
{
    auto* source = new DragSource;
    source->setObjectName(QStringLiteral("label-chip-%1").arg(chip));
    source->setPayload(chip);
    source->setContent(new BioChip(m_chips[chip], m_picked == chip, wide));
    source->setDraggingOpacity(0.32);
    source->setOnTap([this, chip] {
        QMetaObject::invokeMethod(this, [this, chip] { tapChip(chip); }, Qt::QueuedConnection);
    });
    return source;
}

QGraphicsWidget* DiagramLabelGame::pinsStage(bool wide)
{
    return new LayoutBuilder([this, wide](QSizeF space, QGraphicsWidget*) {
        const auto layout = labelPinsLayout(m_def, m_diagram, space, wide);
        auto* stack = new PositionedStack;
        DiagramCanvas::Inputs canvas;
        for (const auto& t : m_def.targets)
            canvas.tappable << t.region;
        canvas.onTapRegion = [this](const QString& id) {
            QMetaObject::invokeMethod(this, [this, id] { tapRegion(id); }, Qt::QueuedConnection);
        };
        canvas.wide = wide;
        auto* picture = new DiagramCanvas(m_diagram, std::move(canvas));
        stack->addPlaced(picture, [box = layout.pictureBox](QSizeF) { return box; });
        std::vector<std::pair<QPointF, QPointF>> leaders;
        for (int i : layout.left) {
            const QRectF& r = layout.slots[size_t(i)];
            leaders.push_back({QPointF(r.right(), r.center().y()), layout.pins[size_t(i)]});
        }
        for (int i : layout.right) {
            const QRectF& r = layout.slots[size_t(i)];
            leaders.push_back({QPointF(r.left(), r.center().y()), layout.pins[size_t(i)]});
        }
        auto* leaderPainter = new LeaderPainter(std::move(leaders));
        leaderPainter->setObjectName(QStringLiteral("label-leaders"));
        stack->addPlaced(leaderPainter,
                         [](QSizeF s) { return QRectF(QPointF(), s); });
        for (const auto* column : {&layout.left, &layout.right}) {
            for (int i : *column) {
                const QRectF r = layout.slots[size_t(i)];
                stack->addPlaced(slotTarget(i, wide, r.height()), [r](QSizeF) { return r; });
            }
        }
        return stack;
    });
}

QGraphicsWidget* DiagramLabelGame::numberedStage(bool wide)
{
    return new LayoutBuilder([this, wide](QSizeF space, QGraphicsWidget*) {
        const int n = int(m_def.targets.size());
        const auto layout = labelNumberedLayout(n, space.height(), wide);
        const double gap = wide ? 10 : 6;
        DiagramCanvas::Inputs canvas;
        for (int i = 0; i < n; ++i) {
            canvas.badges.push_back({m_def.targets[size_t(i)].region, QString::number(i + 1)});
            canvas.tappable << m_def.targets[size_t(i)].region;
        }
        canvas.onTapRegion = [this](const QString& id) {
            QMetaObject::invokeMethod(this, [this, id] { tapRegion(id); }, Qt::QueuedConnection);
        };
        canvas.wide = wide;
        auto* row = new LinearBox(Qt::Horizontal);
        row->addFlex(new DiagramCanvas(m_diagram, std::move(canvas)), layout.columns == 1 ? 125 : 110,
                     FlexFit::Tight, CrossAlign::Stretch);
        row->addSpacing(12);
        auto* lists = new LinearBox(Qt::Horizontal);
        lists->setSpacing(gap + 2);
        for (int c = 0; c < layout.columns; ++c) {
            auto* column = new LinearBox(Qt::Vertical);
            column->setSpacing(gap);
            for (int i = c * layout.rows; i < std::min(n, (c + 1) * layout.rows); ++i) {
                auto* line = new LinearBox(Qt::Horizontal);
                line->add(new NumberDisc(i + 1, wide), CrossAlign::Center);
                line->addSpacing(8);
                line->addFlex(new SizedBox(QSizeF(-1, layout.slotHeight),
                                           slotTarget(i, wide, layout.slotHeight)),
                              1, FlexFit::Tight, CrossAlign::Center);
                column->add(line, CrossAlign::Stretch);
            }
            lists->addFlex(column, 1, FlexFit::Tight, CrossAlign::Start);
        }
        row->addFlex(lists, layout.columns == 1 ? 100 : 130, FlexFit::Tight, CrossAlign::Center);
        return row;
    });
}

QSizeF DiagramLabelGame::measureContent(QSizeF constraint) const
{
    return measure(m_frame, constraint);
}

void DiagramLabelGame::arrange(const QRectF& content)
{
    place(m_frame, content);
}

void registerDiagramLabelKind()
{
    registerActivityKind(
        QStringLiteral("diagram_label"), [](const ActivityBuildContext& c) -> ActivityGame* {
            const auto* diagram = c.data->if_contains("diagram");
            if (!diagram)
                return nullptr;
            const boost::json::object content = *c.data;
            auto builder = [content, c](const Diagram& d) -> ActivityGame* {
                auto def = DiagramLabelDef::tryParse(content, d);
                if (!def)
                    return new BrokenActivity(c.inputs, c.backButton ? c.backButton() : nullptr);
                return new DiagramLabelGame(c.title, content::str(content, "instruction"),
                                            c.successLabel, d, std::move(*def), c.inputs,
                                            c.backButton ? c.backButton() : nullptr);
            };
            auto broken = [c]() -> ActivityGame* {
                return new BrokenActivity(c.inputs, c.backButton ? c.backButton() : nullptr);
            };
            return new DiagramResolver(*diagram, c.activityId, std::move(builder),
                                       std::move(broken), c.inputs,
                                       c.backButton ? c.backButton() : nullptr);
        });
}

}  // namespace zirvel::biokit
