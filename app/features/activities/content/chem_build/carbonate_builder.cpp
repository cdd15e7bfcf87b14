#include "app/features/activities/content/chem_build/carbonate_builder.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/chem_build/bonds_painter.h"
#include "app/features/activities/content/builtin_activities.h"
#include "app/features/activities/content/chem_build/element_tray.h"
#include "app/features/activities/content/chem_build/molecule_view.h"
#include "platform/time/curves.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/motion/animated_value.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/shadow.h"

#include <QPainter>

namespace zirvel {

using namespace platform::ui;

namespace {

const QColor kBlue = QColor::fromRgba(0xFF3D84C6);
const QString kChalkId = QStringLiteral("ea2d3137-2442-4590-8bea-98331b132c43");

QColor withAlpha(QColor c, double alpha)
{
    c.setAlphaF(alpha);
    return c;
}

}  // namespace

class CarbonateZone : public DropTarget {
public:
    explicit CarbonateZone(CarbonateBuilder* game)
        : m_game(game)
    {
        setObjectName(QStringLiteral("carbonate-zone"));
        setFlag(ItemHasNoContents, false);
        setWillAccept([this](const DragInfo& info) {
            m_game->hover(mapFromScene(info.pointer));
            return true;
        });
        setOnMove([this](const DragInfo& info) { m_game->hover(mapFromScene(info.pointer)); });
        setOnLeave([this](const DragInfo&) { m_game->hover(std::nullopt); });
        setOnAccept([this](const DragInfo& info) {
            m_game->hover(std::nullopt);
            m_game->dropChip(info.payload.toString(), mapFromScene(info.pointer));
        });
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(withAlpha(Qt::white, 0.45));
        painter->drawRoundedRect(rect(), 28, 28);
    }

private:
    CarbonateBuilder* m_game;
};

// One slot of the structure: an empty ring or the ball it holds; a tap empties it.
class CarbonateSlotView : public GestureArea {
public:
    CarbonateSlotView(CarbonateBuilder* game, int index)
    {
        setObjectName(QStringLiteral("carbonate-slot/%1").arg(index));
        setFlag(ItemHasNoContents, false);
        resize(52, 52);
        setTransformOriginPoint(26, 26);
        m_scale.onChanged([this] { setScale(m_scale.value()); });
        setOnTap([game, index] { game->tapSlot(index); });
    }
    // Its larger bounds leave the scene's index while it is still itself.
    ~CarbonateSlotView() override { prepareGeometryChange(); }
    void setLook(const QString& symbol, bool hovered)
    {
        if (symbol == m_symbol && hovered == m_hovered)
            return;
        if (hovered != m_hovered)
            m_scale.animateTo(hovered ? 1.15 : 1.0);
        m_symbol = symbol;
        m_hovered = hovered;
        update();
    }
    QRectF boundingRect() const override { return glowingAtomSphereArea(rect()); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        if (m_symbol.isEmpty()) {
            const double width = m_hovered ? 3.5 : 2;
            painter->setPen(QPen(m_hovered ? kBlue : withAlpha(QColor::fromRgba(AppColors::ink), 0.4),
                                 width));
            painter->setBrush(withAlpha(Qt::white, 0.6));
            painter->drawEllipse(r.adjusted(width / 2, width / 2, -width / 2, -width / 2));
            return;
        }
        if (m_hovered)
            paintShadow(painter, ShadowShape::ellipse(r), atomGlow(kBlue));
        paintAtomSphere(*painter, r, m_symbol, CarbonateBoard::chipColor(m_symbol));
    }

private:
    QString m_symbol;
    bool m_hovered = false;
    AnimatedValue<double> m_scale{1.0, std::chrono::milliseconds(140),
                                  platform::time::curves::easeOutBack};
};

CarbonateBuilder::CarbonateBuilder(ActivityGameInputs inputs, QGraphicsWidget* backButton,
                                   QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_back(backButton)
    , m_cycle(this)
{
    setObjectName(QStringLiteral("carbonate-builder"));
    m_title = new FitText(QStringLiteral("Шохой (CaCO₃) бүтээцгээе"),
                          AppText::display(22, {.color = AppColors::ink, .weight = 900}));
    m_title->setTextAlign(Qt::AlignCenter);
    m_title->setMaxLines(2);
    adopt(m_title);

    m_zone = new CarbonateZone(this);
    m_zone->setParentItem(this);
    m_bonds = new PainterView({}, m_zone);
    m_bonds->setAcceptedMouseButtons(Qt::NoButton);
    for (int i = 0; i < CarbonateBoard::kSlots; ++i) {
        m_slots[size_t(i)] = new CarbonateSlotView(this, i);
        m_slots[size_t(i)]->setParentItem(m_zone);
    }

    m_tray = new ElementTray(withAlpha(Qt::white, 0.6));
    std::vector<ElementChip*> chips;
    for (const QString& symbol : m_board.trayOrder()) {
        auto* chip = new ElementChip(symbol, CarbonateBoard::chipColor(symbol), 52);
        chip->setLook(36, 10);
        chips.push_back(chip);
    }
    m_tray->setChips(std::move(chips));
    adopt(m_tray);

    m_banner = new ActivityFeedbackBanner(FeedbackState::none,
                                          QStringLiteral("Баяр хүргэе! Шохой (CaCO₃) ✨"));
    m_done = adoptFrameParts(m_banner, m_back, QStringLiteral("carbonate-done"),
                             [this] { pressDone(); });
    m_cycle.setBanner(m_banner);
}

QGraphicsWidget* CarbonateBuilder::zone() const
{
    return m_zone;
}

void CarbonateBuilder::arrange(const QRectF& content)
{
    const double w = content.width();
    const double h = content.height();
    const double titleHeight = measure(m_title, QSizeF(w - 180, -1)).height();
    place(m_title, QRectF(content.left() + 90, content.top() + 24, std::max(0.0, w - 180),
                          titleHeight));
    // The structure starts under the pill's band.
    const double headerBottom = content.top() + 24 + titleHeight;
    const double top =
        std::max(72.0, headerBottom - content.top() + feedbackBandHeight(m_banner, content));
    m_zone->setGeometry(QRectF(content.left() + 24, content.top() + top, std::max(0.0, w - 48),
                               std::max(0.0, h - top - 110)));
    m_bonds->setGeometry(QRectF(QPointF(), m_zone->size()));
    m_laidOut = true;

    const double trayWidth = std::max(0.0, w - 96 - 24);
    const double trayHeight = measure(m_tray, QSizeF(trayWidth, -1)).height();
    place(m_tray, QRectF(content.left() + 96, content.bottom() - 18 - trayHeight, trayWidth,
                         trayHeight));
    placeFeedbackPill(m_banner, content, headerBottom);
    if (m_back) {
        const QSizeF back = measure(m_back);
        place(m_back, QRectF(content.left() + 16, content.top() + 16, back.width(), back.height()));
    }
    const QSizeF done = measure(m_done);
    place(m_done, QRectF(content.left() + 20, content.bottom() - 18 - done.height(), done.width(),
                         done.height()));
    refresh();
}

void CarbonateBuilder::hover(std::optional<QPointF> zonePoint)
{
    const std::optional<int> slot =
        zonePoint && m_laidOut ? CarbonateBoard::hitSlot(*zonePoint, m_zone->size()) : std::nullopt;
    if (slot == m_hoverSlot)
        return;
    m_hoverSlot = slot;
    refresh();
}

void CarbonateBuilder::dropChip(const QString& symbol, QPointF zonePoint)
{
    if (!m_laidOut || !m_board.drop(symbol, zonePoint, m_zone->size()))
        return;
    m_hoverSlot.reset();
    m_cycle.clearWrong();
    refresh();
}

void CarbonateBuilder::tapSlot(int slot)
{
    if (!m_board.clear(slot))
        return;
    m_cycle.clearWrong();
    refresh();
}

void CarbonateBuilder::pressDone()
{
    m_cycle.pressStandard(m_board.correctCount(), CarbonateBoard::kSlots, m_board.allCorrect());
}

void CarbonateBuilder::refresh()
{
    const QSizeF zone = m_zone->size();
    for (int i = 0; i < CarbonateBoard::kSlots; ++i) {
        m_slots[size_t(i)]->setPos(CarbonateBoard::slotCenter(i, zone) - QPointF(26, 26));
        m_slots[size_t(i)]->setLook(m_board.slot(i), m_hoverSlot == i);
    }
    m_bonds->setPainter(std::make_shared<BondsPainter>(
        std::make_shared<const std::vector<AtomPlacement>>(m_board.placements(zone)),
        std::make_shared<const std::vector<Bond>>(CarbonateBoard::structureBonds())));
}

void registerCarbonateBuiltIn()
{
    registerBuiltInActivity(
        kChalkId,
        [](ActivityGameInputs inputs, std::function<QGraphicsWidget*()> back) -> ActivityGame* {
            return new CarbonateBuilder(std::move(inputs), back ? back() : nullptr);
        });
}

}  // namespace zirvel
