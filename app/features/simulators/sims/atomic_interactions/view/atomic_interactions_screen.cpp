#include "app/features/simulators/sims/atomic_interactions/view/atomic_interactions_screen.h"

#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/atomic_interactions/view/lj_painters.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "platform/time/ticker.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace zirvel::ai {

namespace ui = platform::ui;

namespace {

constexpr QSizeF kMinSize{592, 360};
// The room a list's scroll bar takes beside its rows: the bar's thickness and its margin on
// either side.
constexpr double kBarLane = 8;
constexpr quint32 kYellow = 0xFFFFD166;
constexpr quint32 kBrown = 0xFF4F3E38;

TextStyle bodyStyle(double size, int weight, quint32 colour = AppColors::ink)
{
    return AppText::body(size, {.color = colour, .weight = weight});
}

// The energy axis's title, turned to read upward and shrunk to the height it gets.
class UpwardTitlePainter final : public ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override
    {
        const QString text = zirvel::tr(QStringLiteral("Потенциал энерги"));
        QFont font = AppText::display(13, {.weight = 800}).font();
        const QFontMetricsF fm(font);
        const double width = fm.horizontalAdvance(text);
        const double fit = std::min(1.0, 0.95 * size.height() / std::max(width, 1.0));
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(size.width() / 2, size.height() / 2);
        painter.rotate(-90);
        painter.scale(fit, fit);
        painter.setFont(font);
        painter.setPen(ink());
        painter.drawText(QPointF(-width / 2, (fm.ascent() - fm.descent()) / 2), text);
        painter.restore();
    }
    bool shouldRepaint(const ui::Painter&) const override { return false; }
};

// A small ball in the colour of an atom kind, lit from the upper left.
class MiniAtomPainter final : public ui::Painter {
public:
    explicit MiniAtomPainter(quint32 colour)
        : m_colour(colour)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override
    {
        const QColor c = QColor::fromRgba(m_colour);
        const double r = std::min(size.width(), size.height()) / 2 - 1;
        const QRectF box(QPointF(size.width() / 2 - r, size.height() / 2 - r),
                         QSizeF(2 * r, 2 * r));
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(ui::radialGradientIn(
            box, QPointF(-0.35, -0.4), 0.9, {{0.0, ui::lerpColor(c, Qt::white, 0.55)}, {1.0, c}}));
        painter.setPen(QPen(ink(), 1.4));
        painter.drawEllipse(box);
        painter.restore();
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        return static_cast<const MiniAtomPainter&>(old).m_colour != m_colour;
    }

private:
    quint32 m_colour;
};

QGraphicsWidget* miniAtom(quint32 colour)
{
    return new ui::SizedBox(QSizeF(16, 16),
                            new ui::PainterView(std::make_shared<MiniAtomPainter>(colour)));
}

// A whole row that takes a tap.
QGraphicsWidget* tappable(QGraphicsWidget* face, const QString& key, std::function<void()> onTap)
{
    auto* area = new ui::GestureArea;
    area->setObjectName(key);
    area->setContent(face);
    area->setOnTap(std::move(onTap));
    return area;
}

QGraphicsWidget* card(QGraphicsWidget* child, const QMarginsF& padding = {3, 3, 3, 3})
{
    return simCard(child, simBox(Qt::white, ink(), 2.5, 18, 4), padding);
}

}  // namespace

AtomicInteractionsSimulator::AtomicInteractionsSimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("atomic-interactions"));
    m_graph = new ui::PainterView;
    m_graph->setObjectName(QStringLiteral("ai-graph"));
    m_scene = new ui::PainterView;
    m_scene->setObjectName(QStringLiteral("ai-scene"));
    m_scene->setClipToBounds(true);
    m_controls = new platform::ui::Slot;
    m_panel = new platform::ui::Slot;
    m_force = new platform::ui::Slot;

    auto* left = new ui::Column;
    left->setSpacing(8);
    left->addFlex(graphCard(), 5, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    left->addFlex(sceneCard(), 4, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    left->add(m_controls, ui::CrossAlign::Stretch);
    auto* body = new ui::Row;
    body->setSpacing(12);
    body->addFlex(left, 6, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    // The force switch stays under the list, in view when a small window scrolls the list.
    // The list's bar runs in a lane of its own beside the rows, taken from the card's padding on
    // the right: the rows keep the width they have without it, so no name gets smaller.
    auto* list = new FillOrScroll(m_panel);
    list->setObjectName(QStringLiteral("ai-list"));
    list->setBarBesideContent(true);
    list->setPadding(QMarginsF(0, 0, kBarLane, 0));
    auto* side = new ui::Column;
    side->addFlex(list, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    side->add(new ui::Padding(QMarginsF(0, 0, kBarLane, 0), m_force), ui::CrossAlign::Stretch);
    body->addFlex(card(side, {12, 10, 12 - kBarLane, 10}), 4, ui::FlexFit::Tight,
                  ui::CrossAlign::Stretch);

    auto* column = new ui::Column;
    column->setPadding(QMarginsF(18, 12, 18, 12));
    column->setSpacing(10);
    column->add(new SimHeader(m_record, [this] { reset(); }), ui::CrossAlign::Stretch);
    column->addFlex(body, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    m_host = minLayoutSize(column, kMinSize.width(), kMinSize.height());
    adopt(m_host);
    rebuild();
    m_ticker = std::make_unique<platform::time::Ticker>(
        [this](platform::time::Micros elapsed) { tick(elapsed); });
    m_ticker->setMuteQuery([this] { return !isVisible() || !scene(); });
    m_ticker->start();
}

AtomicInteractionsSimulator::~AtomicInteractionsSimulator() = default;

QSizeF AtomicInteractionsSimulator::measureContent(QSizeF constraint) const
{
    return {constraint.width() < 0 ? kMinSize.width() : constraint.width(),
            constraint.height() < 0 ? kMinSize.height() : constraint.height()};
}

void AtomicInteractionsSimulator::arrange(const QRectF& content)
{
    place(m_host, content);
}

void AtomicInteractionsSimulator::selectPair(int index)
{
    if (index < 0 || index > kCustomPair)
        return;
    m_pairIndex = index;
    m_motion.setPair(ljPairAt(m_pairIndex, m_customEpsilon));
    rebuild();
}

void AtomicInteractionsSimulator::setCustomEpsilon(double epsilon)
{
    m_customEpsilon = std::clamp(epsilon, 0.12, 1.0);
    if (m_pairIndex == kCustomPair)
        m_motion.setPair(ljPairAt(m_pairIndex, m_customEpsilon));
    repaint();
}

void AtomicInteractionsSimulator::reset()
{
    m_pairIndex = 0;
    m_customEpsilon = 0.55;
    m_zoom = 1;
    m_showForce = false;
    m_motion.setSlow(false);
    m_motion.setRunning(true);
    m_motion.setPair(ljPairAt(0, m_customEpsilon));
    rebuild();
}

void AtomicInteractionsSimulator::tick(platform::time::Micros elapsed)
{
    m_motion.tick(elapsed);
    repaint();
}

void AtomicInteractionsSimulator::repaint()
{
    m_graph->setPainter(
        std::make_shared<LjGraphPainter>(m_motion.pair(), m_motion.distance(), m_zoom));
    m_scene->setPainter(
        std::make_shared<LjScenePainter>(m_motion.pair(), m_motion.distance(), m_showForce));
}

void AtomicInteractionsSimulator::rebuild()
{
    m_controls->setChild(controlBar());
    m_panel->setChild(atomsPanel());
    m_force->setChild(forceRow());
    repaint();
}

QGraphicsWidget* AtomicInteractionsSimulator::graphCard()
{
    const auto zoomButton = [this](const char* glyph, const char* key, bool in) {
        auto* button = makeStickerIconButton(
            QString::fromUtf8(glyph),
            [this, in] {
                m_zoom = in ? ljZoomIn(m_zoom) : ljZoomOut(m_zoom);
                repaint();
            },
            kYellow, AppColors::ink, 28);
        button->setObjectName(QString::fromUtf8(key));
        return button;
    };
    auto* zooms = new ui::Column;
    zooms->setSpacing(6);
    zooms->add(zoomButton("+", "ai-zoom-in", true));
    zooms->add(zoomButton("−", "ai-zoom-out", false));
    auto* plot = new ui::Stack;
    plot->add(m_graph);
    plot->add(new ui::Padding(QMarginsF(6, 6, 0, 0), zooms), Qt::AlignLeft | Qt::AlignTop);
    auto* row = new ui::Row;
    row->add(new ui::SizedBox(QSizeF(22, -1),
                              new ui::PainterView(std::make_shared<UpwardTitlePainter>())),
             ui::CrossAlign::Stretch);
    row->addFlex(plot, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    return card(row, {6, 4, 4, 4});
}

QGraphicsWidget* AtomicInteractionsSimulator::sceneCard()
{
    auto* area = new ui::GestureArea;
    area->setObjectName(QStringLiteral("ai-stage"));
    area->setContent(m_scene);
    area->setOnPanStart([this](QPointF) { m_motion.startDrag(); });
    area->setOnPanUpdate([this](const ui::PanUpdate& pan) {
        const LjSceneGeometry g = ljSceneGeometry(m_motion.pair(), m_scene->size());
        m_motion.dragBy(pan.delta.x() / g.scale);
        repaint();
    });
    // A pan the system cancels ends the hold too, so the atom never stays frozen.
    area->setOnPanEnd([this](const ui::PanEnd&) { m_motion.endDrag(); });
    return card(area);
}

QGraphicsWidget* AtomicInteractionsSimulator::controlBar()
{
    const quint32 accent = SimHeader::accent(m_record).rgba();
    auto* play = makeStickerIconButton(
        m_motion.running() ? QStringLiteral("❚❚") : QStringLiteral("▶"),
        [this] {
            m_motion.setRunning(!m_motion.running());
            rebuild();
        },
        accent, AppColors::white, 40);
    play->setObjectName(QStringLiteral("ai-play"));
    auto* speed = new SimSegmented({QStringLiteral("Хэвийн"), QStringLiteral("Удаан")},
                                   m_motion.slow() ? 1 : 0, QColor::fromRgba(accent),
                                   [this](int i) { m_motion.setSlow(i == 1); });
    speed->setObjectName(QStringLiteral("ai-speed"));
    auto* row = new ui::Row;
    row->setSpacing(12);
    row->setMainAlign(ui::MainAlign::Center);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(play);
    row->add(speed);
    return row;
}

QGraphicsWidget* AtomicInteractionsSimulator::atomsPanel()
{
    const QColor accent = SimHeader::accent(m_record);
    auto* column = new ui::Column;
    column->setSpacing(6);
    auto* heading =
        simText(QStringLiteral("АТОМУУД"),
                AppText::body(12, {.color = kBrown, .letterSpacing = 1.5, .weight = 900}));
    column->add(heading, ui::CrossAlign::Stretch);
    column->add(
        simText(QStringLiteral("Бэхэлсэн · Хөдөлгөөнт"), bodyStyle(11, 700, kBrown), 1, 8.0),
        ui::CrossAlign::Stretch);

    const auto radio = [&](bool on) {
        auto* dot = new ui::SizedBox(
            QSizeF(8, 8), on ? simCard(nullptr, simBox(accent, accent, 0, 4), {}) : nullptr);
        return new ui::SizedBox(QSizeF(18, 18),
                                simCard(new ui::Align(Qt::AlignCenter, dot),
                                        simBox(Qt::white, on ? accent : ink(0.4), 2, 9), {}));
    };
    for (int i = 0; i <= kCustomPair; ++i) {
        const bool on = i == m_pairIndex;
        auto* row = new ui::Row;
        row->setSpacing(6);
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(radio(on));
        QString label;
        if (i < kCustomPair) {
            const LjPair& pair = kLjPairs[size_t(i)];
            row->add(miniAtom(pair.fixed.color));
            row->add(miniAtom(pair.moving.color));
            label = QString::fromUtf8(pair.fixed.symbol) + QStringLiteral(" – ")
                    + QString::fromUtf8(pair.moving.symbol);
        } else {
            // As wide as the two atoms beside the other pairs' names; as high as its line (the
            // gear's font spaces its lines wider than the atoms are tall).
            row->add(
                new ui::SizedBox(QSizeF(34, -1), simText(QStringLiteral("⚙"), bodyStyle(13, 900))));
            label = QStringLiteral("Тохируулах");
        }
        row->addFlex(simText(label, bodyStyle(13, 900), 1, 9.0), 1);
        auto* face = simCard(row,
                             on ? simBox(ui::overWhite(accent, 0.15), accent, 2, 12)
                                : simBox(Qt::transparent, ink(0.15), 1.5, 12),
                             QMarginsF(8, 5, 8, 5));
        column->add(
            tappable(face, QStringLiteral("ai-pair-%1").arg(i), [this, i] { selectPair(i); }),
            ui::CrossAlign::Stretch);
    }
    column->add(simText(QStringLiteral("Ne Неон · Ar Аргон · O Хүчилтөрөгч"),
                        bodyStyle(10, 700, kBrown), 2, 8.0),
                ui::CrossAlign::Stretch);
    if (m_pairIndex == kCustomPair) {
        auto* valueRow = new ui::Row;
        valueRow->addFlex(simText(QStringLiteral("Таталтын хүч"), bodyStyle(12, 800), 1, 9.0), 1);
        auto* value = simText(numText(m_customEpsilon, 2), bodyStyle(12, 900));
        value->setObjectName(QStringLiteral("ai-strength"));
        valueRow->add(value);
        column->add(valueRow, ui::CrossAlign::Stretch);
        auto* slider = new ui::Slider;
        slider->setObjectName(QStringLiteral("ai-strength-slider"));
        slider->setRange(0.12, 1.0);
        ui::SliderTheme theme;
        theme.activeTrack = accent;
        theme.thumb = accent;
        slider->setTheme(theme);
        slider->setValue(m_customEpsilon);
        slider->setOnChanged([this, value](double v) {
            setCustomEpsilon(v);
            value->setText(numText(m_customEpsilon, 2));
        });
        column->add(slider, ui::CrossAlign::Stretch);
    }
    return column;
}

QGraphicsWidget* AtomicInteractionsSimulator::forceRow()
{
    const QColor accent = SimHeader::accent(m_record);
    auto* column = new ui::Column;
    column->setSpacing(6);
    column->setPadding(QMarginsF(0, 6, 0, 0));
    column->add(
        new ui::SizedBox(QSizeF(-1, 1.5), simCard(nullptr, simBox(ink(0.15), ink(0.15), 0, 0), {})),
        ui::CrossAlign::Stretch);
    auto* box = new ui::SizedBox(
        QSizeF(20, 20), simCard(m_showForce ? new ui::Align(
                                    Qt::AlignCenter, simText(QStringLiteral("✓"),
                                                             bodyStyle(13, 900, AppColors::white)))
                                            : nullptr,
                                simBox(m_showForce ? accent : QColor(Qt::white), ink(), 2, 5), {}));
    auto* forceRow = new ui::Row;
    forceRow->setSpacing(8);
    forceRow->setCrossAlign(ui::CrossAlign::Center);
    forceRow->add(box);
    forceRow->addFlex(simText(QStringLiteral("Хүч харуулах"), bodyStyle(13, 900), 1, 9.0), 1);
    column->add(tappable(new ui::Padding(QMarginsF(2, 4, 2, 4), forceRow),
                         QStringLiteral("ai-force"),
                         [this] {
                             m_showForce = !m_showForce;
                             rebuild();
                         }),
                ui::CrossAlign::Stretch);
    return column;
}

QGraphicsWidget* atomicInteractionsPreview()
{
    auto* view = new ui::PainterView(std::make_shared<LjPreviewPainter>());
    view->setObjectName(QStringLiteral("atomic-interactions-preview"));
    return view;
}

}  // namespace zirvel::ai
