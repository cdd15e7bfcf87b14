#include "app/features/activities/content/fill/fill_slots_game.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_chips.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_entry.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_frame.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"
#include "app/features/activities/content/content_readers.h"
#include "app/features/activities/content/fill/fill_viewport.h"
#include "platform/app/random.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/keyboard.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/layout_builder.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/motion/drag_drop.h"
#include "platform/ui/view/layer.h"

#include <QRegularExpression>

namespace zirvel::biokit {

using namespace platform::ui;

namespace {

constexpr double kMinScale = 11.0 / 13;

struct FlowLook {
    TextStyle text;
    double valueSize;
    double slotHeight;
    double lineGap;
    double rowGap;
};

FlowLook flowLook(bool equation, bool wide, bool compact)
{
    if (equation) {
        return wide ? FlowLook{AppText::display(28, {.height = 1.2, .weight = 900}), 20, 54, 12, 18}
                    : FlowLook{AppText::display(22, {.height = 1.2, .weight = 900}), 17, 44, 8, 12};
    }
    if (wide)
        return {AppText::body(19, {.height = 1.35, .weight = 700}), 16, 46, 12, 18};
    return compact ? FlowLook{AppText::body(16, {.height = 1.35, .weight = 700}), 14, 34, 4, 6}
                   : FlowLook{AppText::body(16, {.height = 1.35, .weight = 700}), 14, 38, 8, 12};
}

FitText* textItem(const QString& text, const TextStyle& style, Qt::Alignment align, int maxLines)
{
    auto* t = new FitText(text, style);
    t->setTextAlign(align);
    t->setMaxLines(maxLines);
    t->setMinFontSize(13);
    t->setWholeWords(true);
    return t;
}

}  // namespace

FillSlotsGame::FillSlotsGame(QString title, QString instruction, QString successLabel,
                             FillSlotsDef def, bool decimalComma, ActivityGameInputs inputs,
                             QGraphicsWidget* backButton, QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_title(std::move(title))
    , m_instruction(std::move(instruction))
    , m_successLabel(std::move(successLabel))
    , m_def(std::move(def))
    , m_decimalComma(decimalComma)
    , m_frame(new BioActivityFrame(backButton))
    , m_flow({[this] { update(); }, [this] { m_wrong.clear(); }})
{
    setObjectName(QStringLiteral("fill-slots-game"));
    adopt(m_frame);
    for (int i = 0; i < int(m_def.bank.size()); ++i)
        m_trayOrder.push_back(i);
    platform::app::unseededRandom().shuffle(m_trayOrder);
    m_chipIn.resize(m_def.slots.size());
    m_entry.resize(m_def.slots.size());
    if (m_def.bank.isEmpty()) {
        for (const FillSlot& s : m_def.slots) {
            if (s.numeric()) {
                m_activeSlot = s.index;
                break;
            }
        }
    }
    update();
}

std::vector<std::optional<QString>> FillSlotsGame::values() const
{
    std::vector<std::optional<QString>> out;
    for (const FillSlot& s : m_def.slots) {
        if (s.numeric()) {
            const QString& e = m_entry[size_t(s.index)];
            out.push_back(e.isEmpty() ? std::nullopt : std::optional(e));
        } else {
            const auto chip = m_chipIn[size_t(s.index)];
            out.push_back(chip ? std::optional(m_def.bank[*chip]) : std::nullopt);
        }
    }
    return out;
}

bool FillSlotsGame::chipAvailable(int bank) const
{
    return m_def.reuse ||
           std::find(m_chipIn.begin(), m_chipIn.end(), std::optional(bank)) == m_chipIn.end();
}

void FillSlotsGame::edited()
{
    m_flow.clearWrong();
    m_wrong.clear();
    update();
}

void FillSlotsGame::tapChip(int bank)
{
    m_picked = m_picked == bank ? std::nullopt : std::optional(bank);
    m_activeSlot.reset();
    update();
}

void FillSlotsGame::placeChip(int bank, int slot)
{
    if (slot < 0 || slot >= int(m_def.slots.size()) || m_def.slots[size_t(slot)].numeric())
        return;
    if (!m_def.reuse) {
        for (auto& held : m_chipIn) {
            if (held == bank)
                held.reset();
        }
    }
    m_chipIn[size_t(slot)] = bank;
    m_picked.reset();
    m_hoverSlot.reset();
    edited();
}

void FillSlotsGame::tapSlot(int slot)
{
    if (slot < 0 || slot >= int(m_def.slots.size()))
        return;
    if (m_def.slots[size_t(slot)].numeric()) {
        const bool closes = m_activeSlot == slot && !m_def.bank.isEmpty();
        m_activeSlot = closes ? std::nullopt : std::optional(slot);
        m_picked.reset();
        update();
        return;
    }
    const bool wasNumeric = m_activeSlot.has_value();
    m_activeSlot.reset();
    if (m_picked) {
        placeChip(*m_picked, slot);
        return;
    }
    if (m_chipIn[size_t(slot)]) {
        m_chipIn[size_t(slot)].reset();
        edited();
        return;
    }
    if (wasNumeric)
        update();
}

void FillSlotsGame::key(const QString& key)
{
    if (!m_activeSlot)
        return;
    QString& entry = m_entry[size_t(*m_activeSlot)];
    entry = applyKeypadKey(entry, key);
    edited();
}

void FillSlotsGame::pressDone()
{
    if (m_flow.pressChecked(this, m_def.check(values()), m_wrong) == BioDoneFlow::Checked::wrong)
        update();
}

void FillSlotsGame::inputsChanged()
{
    update();
}

void FillSlotsGame::update()
{
    BioActivityFrame::Inputs in;
    in.title = m_title;
    in.instruction = m_instruction;
    in.stage = [this](const BioLayout& layout) { return card(layout.wide); };
    in.tray = [this](const BioLayout& layout) { return tray(layout); };
    in.reserveTray = true;
    if (!m_def.bank.isEmpty()) {
        for (int i : m_trayOrder)
            in.trayChips << m_def.bank[i];
        in.chipVisible = [this](int shown) { return chipAvailable(m_trayOrder[size_t(shown)]); };
    }
    in.feedback = m_flow.feedback();
    in.successLabel = zirvel::tr(m_successLabel);
    in.feedbackText = m_flow.feedbackText();
    in.alreadyDone = inputs().alreadyDone;
    in.completing = inputs().completing;
    in.onDoneTap = [this] { pressDone(); };
    // A table keeps its cells: only the slots whose look changed are built again.
    if (refreshTableSlots())
        m_frame->setInputsKeepingStage(std::move(in));
    else
        m_frame->setInputs(std::move(in));
}

bool FillSlotsGame::refreshTableSlots()
{
    if (!m_table)
        return false;
    for (int i = 0; i < int(m_tableSlots.size()); ++i) {
        const ShownSlot& shown = m_tableSlots[size_t(i)];
        if (!shown.view)
            continue;
        if (!shown.source || !shown.face)
            return false;
        if (SlotShows now = slotShows(i, shown.look); now != shown.shows)
            showInTable(i, now);
    }
    return true;
}

QGraphicsWidget* FillSlotsGame::tableSlotFace(int index, const SlotShows& shows)
{
    auto* face = new BioSlot(shows.in);
    auto* source = new DragSource;
    source->setContent(face);
    source->setDraggingOpacity(1);
    source->setOnTap([this, index] {
        QMetaObject::invokeMethod(this, [this, index] { tapSlot(index); }, Qt::QueuedConnection);
    });
    setSlotChipFeedback(
        source, [this, index] { return m_tableSlots[size_t(index)].shows.in.value; },
        shows.in.wide);
    // While its chip is away the slot looks empty; a drop that no slot takes brings it back.
    connect(source, &DragSource::draggingChanged, face, [this, index, face](bool away) {
        BioSlot::Inputs in = m_tableSlots[size_t(index)].shows.in;
        if (away) {
            in.value.clear();
            in.tone = SlotTone::normal;
        }
        face->setInputs(in);
    });
    m_tableSlots[size_t(index)].source = source;
    m_tableSlots[size_t(index)].face = face;
    return source;
}

void FillSlotsGame::showInTable(int index, const SlotShows& shows)
{
    ShownSlot& shown = m_tableSlots[size_t(index)];
    if (!(shown.shows.in == shows.in))
        shown.face->setInputs(shows.in);
    DragSource* source = shown.source;
    const bool drags = shows.dragChip.has_value();
    source->setDragEnabled(drags);
    source->setPayload(drags ? QVariant(*shows.dragChip) : QVariant());
    source->setObjectName(drags ? QStringLiteral("fill-slot-chip-%1").arg(index) : QString());
    shown.shows = shows;
}

QGraphicsWidget* FillSlotsGame::card(bool wide)
{
    const double side = wide ? 18 : 12;
    const double vertical = wide ? 14 : 10;
    const bool table = m_def.layout == u"table";
    const auto build = [this, wide, side, vertical, table](QSizeF space,
                                                           QGraphicsWidget* previous) {
        const double inner = std::max(40.0, space.height() - 2 * vertical - 5);
        if (table) {
            // The table's cells are built once per state and only laid out again at a new size.
            if (auto* viewport = qobject_cast<FillViewport*>(previous)) {
                if (auto* cells = qobject_cast<FillTableBox*>(viewport->box()->child()))
                    cells->setAreaHeight(inner);
                viewport->setTarget(inner, kMinScale);
                return previous;
            }
            auto* viewport = new FillViewport(tableContent(inner, wide), inner, kMinScale, side);
            viewport->setPadding(QMarginsF(0, vertical, 0, vertical));
            return static_cast<QGraphicsWidget*>(viewport);
        }
        auto* fill = new LayoutBuilder([this, wide, inner](QSizeF s, QGraphicsWidget*) {
            return content(QSizeF(s.width(), inner), wide);
        });
        fill->setUnboundedAxes(Qt::Vertical);
        auto* viewport = new FillViewport(fill, inner, kMinScale, side);
        viewport->setPadding(QMarginsF(0, vertical, 0, vertical));
        return static_cast<QGraphicsWidget*>(viewport);
    };
    auto* clip = new RoundedClip(18, new LayoutBuilder(build));
    clip->setObjectName(QStringLiteral("fill-card"));
    clip->setBackground(Qt::white);
    clip->setBorder(AppBorders::inkBorder().width, QColor::fromRgba(AppBorders::inkBorder().color));
    auto* card = new DecoratedBox(clip);
    BoxStyle shadow;
    shadow.radius = 18;
    shadow.shadows = AppShadows::sticker(AppColors::ink, {0, 4});
    card->setBoxStyle(shadow);
    card->setPadsBorder(false);
    return card;
}

QGraphicsWidget* FillSlotsGame::content(QSizeF space, bool wide)
{
    return flowContent(std::max(40.0, space.width()), space.height(), wide);
}

QGraphicsWidget* FillSlotsGame::flowContent(double width, double height, bool wide)
{
    const bool equation = m_def.layout == u"equation";
    const bool compact = !equation && !wide && m_def.rows.size() > 4;
    const FlowLook look = flowLook(equation, wide, compact);
    static const QRegularExpression pieces(QStringLiteral("\\S+\\s*|\\s+"));
    auto* column = new LinearBox(Qt::Vertical);
    column->setSpacing(look.rowGap);
    column->setMainAlign(MainAlign::Center);
    if (wide)
        column->setPadding(QMarginsF(0, 10, 0, 10));
    for (const auto& row : m_def.rows) {
        auto* line = new Flow;
        line->setRunSpacing(look.lineGap);
        line->setSpacing(equation ? 8 : 0);
        line->setCrossAlign(CrossAlign::Center);
        line->setRunAlign(equation ? MainAlign::Center : MainAlign::Start);
        for (const FillPart& part : row) {
            if (part.isSlot()) {
                QGraphicsWidget* slot = slotView(part.slot, {.inTable = false,
                                                             .wide = wide,
                                                             .fontSize = look.valueSize,
                                                             .height = look.slotHeight,
                                                             .emptyColor = Qt::white});
                if (!equation) {
                    auto* spaced = new SizedBox({-1, -1}, slot);
                    spaced->setPadding(QMarginsF(3, 0, 3, 0));
                    slot = spaced;
                }
                line->add(slot);
            } else if (equation) {
                line->add(textItem(part.text.trimmed(), look.text, Qt::AlignCenter, 0));
            } else {
                auto it = pieces.globalMatch(zirvel::tr(part.text));
                while (it.hasNext()) {
                    // Already translated: each piece is shown as it is.
                    auto* t = new TextBlock(it.next().captured(0));
                    t->setFont(look.text.toUi().resolvedFont());
                    t->setColor(QColor::fromRgba(AppColors::ink));
                    t->setLineHeight(look.text.height);
                    line->add(t);
                }
            }
        }
        column->add(line, CrossAlign::Stretch);
    }
    auto* box = new SizedBox({-1, -1}, column);
    box->setMinSize(QSizeF(width, wide ? -1 : height));
    return box;
}

FillTableBox* FillSlotsGame::tableContent(double height, bool wide)
{
    const double c = wide ? 15 : 13;
    m_tableSlots.assign(m_def.slots.size(), {});
    int cols = int(m_def.header.size());
    for (const auto& row : m_def.rows)
        cols = std::max(cols, int(row.size()));
    const bool split = cols >= 2;
    std::vector<QGraphicsWidget*> header;
    for (int k = 0; k < int(m_def.header.size()); ++k) {
        const QString& heading = m_def.header[k];
        if (heading.isEmpty()) {
            header.push_back(nullptr);
            continue;
        }
        auto* text = textItem(heading,
                              AppText::display(wide ? 18 : 15,
                                               {.color = 0xFFFFFFFF, .height = 1.05, .weight = 900}),
                              Qt::AlignCenter, 3);
        auto* pad = new SizedBox({-1, -1}, text);
        pad->setPadding(QMarginsF(6, 0, 6, 0));
        auto* bg = new RoundedClip(10, pad);
        bg->setBackground(fillHeaderColor(m_def, k));
        header.push_back(bg);
    }
    std::vector<std::vector<QGraphicsWidget*>> rows;
    std::vector<FitText*> labels;
    for (const auto& row : m_def.rows) {
        std::vector<QGraphicsWidget*> cells;
        for (int k = 0; k < int(row.size()); ++k) {
            const FillPart& part = row[size_t(k)];
            if (part.isSlot()) {
                // The table gives the slot its size, so its own height is never asked.
                cells.push_back(slotView(part.slot, {.inTable = true,
                                                     .wide = wide,
                                                     .fontSize = c,
                                                     .height = 0,
                                                     .emptyColor = QColor::fromRgba(0xFFFFF6EA)}));
            } else if (k == 0 && split) {
                auto* label = textItem(
                    part.text, AppText::display(wide ? 17 : 14, {.height = 1.15, .weight = 900}),
                    Qt::AlignLeft | Qt::AlignVCenter, 2);
                labels.push_back(label);
                cells.push_back(label);
            } else {
                cells.push_back(textItem(part.text, AppText::body(c, {.height = 1.15, .weight = 700}),
                                         Qt::AlignCenter, 3));
            }
        }
        rows.push_back(std::move(cells));
    }
    auto* box = new FillTableBox(m_def, wide, m_measure, height);
    box->setCells(std::move(header), std::move(rows));
    m_table = box;
    // How many lines a label may take depends on the width the table is laid out at.
    box->setOnArrange([labels](const FillTableMetrics& m) {
        for (FitText* label : labels) {
            if (label->maxLines() != m.labelLines)
                label->setMaxLines(m.labelLines);
        }
    });
    return box;
}

FillSlotsGame::SlotShows FillSlotsGame::slotShows(int index, const SlotLook& look) const
{
    const FillSlot& slot = m_def.slots[size_t(index)];
    BioSlot::Inputs in;
    if (slot.numeric()) {
        in.value = showEntry(m_entry[size_t(index)], m_decimalComma);
        in.placeholder = QStringLiteral("?");
        in.unit = slot.unit;
        in.minWidth = 64;
    } else {
        const auto held = m_chipIn[size_t(index)];
        in.value = held ? m_def.bank[*held] : QString();
        in.placeholder = QStringLiteral("энд тавь");
        in.minWidth = 96;
    }
    in.tone = m_wrong.contains(index)                          ? SlotTone::wrong
              : m_hoverSlot == index                           ? SlotTone::hover
              : slot.numeric() && m_activeSlot == index        ? SlotTone::active
              : !slot.numeric() && in.value.isEmpty() && m_picked ? SlotTone::ready
                                                               : SlotTone::normal;
    in.height = look.height;
    in.fill = look.inTable;
    in.wide = look.wide;
    in.emptyColor = look.emptyColor;
    in.fontSize = look.fontSize;
    in.minFontSize = 13;
    in.maxLines = 2;
    const auto chip = m_chipIn[size_t(index)];
    return {std::move(in), chip && !m_def.reuse ? chip : std::nullopt};
}

QGraphicsWidget* FillSlotsGame::slotView(int index, const SlotLook& look)
{
    const FillSlot& slot = m_def.slots[size_t(index)];
    const SlotShows shows = slotShows(index, look);
    const BioSlot::Inputs& in = shows.in;
    QGraphicsWidget* view = nullptr;
    if (look.inTable) {
        m_tableSlots[size_t(index)] = {nullptr, nullptr, nullptr, look, {}};
        view = tableSlotFace(index, shows);
    } else if (shows.dragChip) {
        auto* source = slotChipSource(in, in, *shows.dragChip, [this, index] {
            QMetaObject::invokeMethod(this, [this, index] { tapSlot(index); }, Qt::QueuedConnection);
        });
        source->setObjectName(QStringLiteral("fill-slot-chip-%1").arg(index));
        view = source;
    } else {
        view = new BioSlot(in);
    }

    QGraphicsWidget* tap =
        slotDropTarget(view, {.context = this,
                              .index = index,
                              .hover = &m_hoverSlot,
                              .place = [this, index](int bank) { placeChip(bank, index); },
                              .tap = [this, index] { tapSlot(index); },
                              .name = QStringLiteral("fill-slot-%1").arg(index),
                              .refusesChips = slot.numeric()});
    if (look.inTable) {
        m_tableSlots[size_t(index)].view = tap;
        m_tableSlots[size_t(index)].shows = {};
        showInTable(index, shows);
    }
    return tap;
}

QGraphicsWidget* FillSlotsGame::tray(const BioLayout& layout)
{
    if (!keypadOpen() && layout.plan) {
        BioChipTray::Inputs in;
        in.plan = *layout.plan;
        for (int i : m_trayOrder)
            in.chips << m_def.bank[i];
        in.chipVisible = [this](int shown) { return chipAvailable(m_trayOrder[size_t(shown)]); };
        in.chipBuilder = [this, wide = layout.wide](int shown, const BioChipPlan&) {
            return trayChip(m_trayOrder[size_t(shown)], wide);
        };
        in.chipRefresh = [this](int shown, QGraphicsWidget* chip) {
            auto* source = static_cast<DragSource*>(chip);
            if (auto* face = qobject_cast<BioChip*>(source->content()->toGraphicsObject())) {
                const bool picked = m_picked == m_trayOrder[size_t(shown)];
                if (face->isSelected() != picked)
                    face->setSelected(picked, false);  // as a chip built now shows it
            }
        };
        in.emptyText = QStringLiteral("Бүгдийг байрлууллаа — ✓ товчийг дарж шалгаарай!");
        in.repack = !m_def.reuse;
        // An edit changes which chips the tray shows, not the tray: the one shown is kept.
        if (auto* shown = qobject_cast<BioChipTray*>(m_frame->trayView())) {
            shown->setInputs(std::move(in));
            return shown;
        }
        return new BioChipTray(std::move(in));
    }
    QGraphicsWidget* close = nullptr;
    if (!m_def.bank.isEmpty()) {
        auto* arrow = new FitText(QStringLiteral("▼"), AppText::display(18, {.weight = 900}));  // l10n: source only
        arrow->setTextAlign(Qt::AlignCenter);
        auto* area = new GestureArea;
        area->setObjectName(QStringLiteral("fill-keypad-close"));
        area->setContent(new SizedBox(QSizeF(40, layout.wide ? 56 : 46), arrow));
        area->setOnTap([this] {
            QMetaObject::invokeMethod(this, [this] { m_activeSlot.reset(); update(); },
                                      Qt::QueuedConnection);
        });
        close = area;
    }
    auto* keypad = new BioKeypad(
        [this](const QString& k) {
            QMetaObject::invokeMethod(this, [this, k] { key(k); }, Qt::QueuedConnection);
        },
        m_decimalComma, close);
    return buildBioTray(new SizedBox(QSizeF(-1, layout.wide ? 56 : 46), keypad));
}

QGraphicsWidget* FillSlotsGame::trayChip(int bank, bool wide)
{
    auto* source = new DragSource;
    source->setObjectName(QStringLiteral("fill-chip-%1").arg(bank));
    source->setPayload(bank);
    source->setContent(new BioChip(m_def.bank[bank], m_picked == bank, wide));
    source->setDraggingOpacity(0.32);
    source->setOnTap([this, bank] {
        QMetaObject::invokeMethod(this, [this, bank] { tapChip(bank); }, Qt::QueuedConnection);
    });
    return source;
}

QSizeF FillSlotsGame::measureContent(QSizeF constraint) const
{
    return measure(m_frame, constraint);
}

void FillSlotsGame::arrange(const QRectF& content)
{
    place(m_frame, content);
}

bool FillSlotsGame::keyPressed(const platform::ui::KeyPress& press)
{
    if (press.isEnter()) {
        pressDone();
        return true;
    }
    const auto k = keypadKeyOf(press);
    if (!k || !keypadOpen())
        return false;
    key(*k);
    return true;
}

void registerFillSlotsKind()
{
    registerActivityKind(QStringLiteral("fill_slots"),
                         [](const ActivityBuildContext& c) -> ActivityGame* {
                             auto def = FillSlotsDef::tryParse(*c.data);
                             if (!def)
                                 return nullptr;
                             return new FillSlotsGame(
                                 c.title, content::str(*c.data, "instruction"), c.successLabel,
                                 std::move(*def), c.decimalComma, c.inputs,
                                 c.backButton ? c.backButton() : nullptr);
                         });
}

}  // namespace zirvel::biokit
