#include "app/features/simulators/sims/balloons/view/balloons_screen.h"

#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/balloons/view/balloons_painter.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "platform/time/ticker.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/scene/scaled_host.h"

namespace zirvel::bal {

namespace ui = platform::ui;

namespace {

constexpr QSizeF kMinSize{592, 360};
constexpr quint32 kSubjectOrange = 0xFFF0662B;

StickerButton* pillButton(const QString& source, quint32 fill, quint32 text, const QString& key,
                          std::function<void()> onPress)
{
    auto* label = simText(source, AppText::body(12.5, {.color = text, .weight = 900}));
    auto* button = new StickerButton(label, std::move(onPress));
    button->setObjectName(key);
    button->setBackground(fill);
    button->setRadius(999);
    button->setPadding(QMarginsF(14, 8, 14, 8));
    return button;
}

}  // namespace

BalloonsSimulator::BalloonsSimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("balloons"));
    m_view = new ui::PainterView;
    m_view->setObjectName(QStringLiteral("bal-view"));
    m_stage = new ui::GestureArea;
    m_stage->setObjectName(QStringLiteral("bal-stage"));
    m_stage->setContent(m_view);
    m_stage->setOnPanStart([this](QPointF local) { m_state.startDrag(local); });
    m_stage->setOnPanUpdate([this](const ui::PanUpdate& pan) {
        m_state.dragBy(pan.delta);
        repaint();
    });
    // A cancelled pan lets go of the balloon as a release does, so it can drift again.
    m_stage->setOnPanEnd([this](const ui::PanEnd&) { m_state.endDrag(); });
    // Only a stage on screen has its real size; the balloon is placed at the first of those.
    connect(m_stage, &QGraphicsWidget::geometryChanged, this, [this] {
        if (!scene())
            return;
        m_state.layout(m_stage->size());
        repaint();
    });
    m_controls = new platform::ui::Slot;

    auto* column = new ui::Column;
    column->setPadding(QMarginsF(18, 12, 18, 12));
    column->add(new SimHeader(m_record, [this] { resetAll(); }, {.subjectColor = kSubjectOrange}),
                ui::CrossAlign::Stretch);
    column->addSpacing(8);
    column->addFlex(m_stage, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->addSpacing(8);
    column->add(m_controls, ui::CrossAlign::Stretch);
    m_host = minLayoutSize(column, kMinSize.width(), kMinSize.height());
    adopt(m_host);
    rebuild();
    m_ticker = std::make_unique<platform::time::Ticker>(
        [this](platform::time::Micros elapsed) { tick(elapsed); });
    m_ticker->setMuteQuery([this] { return !isVisible() || !scene(); });
    m_ticker->start();
}

BalloonsSimulator::~BalloonsSimulator() = default;

QSizeF BalloonsSimulator::measureContent(QSizeF constraint) const
{
    return {constraint.width() < 0 ? kMinSize.width() : constraint.width(),
            constraint.height() < 0 ? kMinSize.height() : constraint.height()};
}

void BalloonsSimulator::arrange(const QRectF& content)
{
    place(m_host, content);
}

void BalloonsSimulator::tick(platform::time::Micros elapsed)
{
    if (!m_state.placed())
        m_state.layout(m_stage->size());
    m_state.tick(elapsed);
    repaint();
}

void BalloonsSimulator::resetAll()
{
    m_state.resetAll();
    rebuild();
}

void BalloonsSimulator::resetBalloon()
{
    m_state.resetBalloon();
    rebuild();
}

void BalloonsSimulator::repaint()
{
    BalloonsFrame frame;
    frame.sweaterRect = m_state.sweaterRect();
    frame.wallRect = m_state.wallRect();
    frame.wallOn = m_state.wallOn();
    frame.balloon = m_state.balloon();
    frame.balloonRadius = m_state.radius();
    frame.sweater = &m_state.sweater();
    frame.balloonNeutral = &m_state.balloonNeutral();
    frame.balloonGained = &m_state.balloonGained();
    frame.wallSites = &m_state.wallSites();
    frame.view = m_state.view();
    // Nothing is drawn before the stage has a size to lay the sweater and the wall out in.
    m_view->setPainter(m_state.placed() ? std::make_shared<BalloonsPainter>(frame) : nullptr);
}

void BalloonsSimulator::rebuild()
{
    m_controls->setChild(controlBar());
    repaint();
}

QGraphicsWidget* BalloonsSimulator::controlBar()
{
    const QColor accent = SimHeader::accent(m_record);
    auto* views = new SimSegmented(
        {QStringLiteral("Бүх цэнэг"), QStringLiteral("Цэнэггүй"), QStringLiteral("Зөрүү")},
        int(m_state.view()), accent,
        [this](int i) {
            m_state.setView(ChargeView(i));
            repaint();
        });
    views->setObjectName(QStringLiteral("bal-views"));
    auto* row = new ui::Row;
    row->setSpacing(10);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(views);
    row->add(pillButton(QStringLiteral("Бөмбөлөг шинэчлэх"), AppColors::white, AppColors::ink,
                        QStringLiteral("bal-reset-balloon"), [this] { resetBalloon(); }));
    row->add(pillButton(m_state.wallOn() ? QStringLiteral("Хана авах") : QStringLiteral("Хана нэмэх"),
                        accent.rgba(), AppColors::white, QStringLiteral("bal-wall"), [this] {
                            m_state.setWallOn(!m_state.wallOn());
                            rebuild();
                        }));
    auto* host = new ui::ScaledHost(ui::ScaledHost::Mode::FitDown, QSizeF(), row);
    host->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return host;
}

QGraphicsWidget* balloonsPreview()
{
    auto* view = new ui::PainterView(std::make_shared<BalloonsPreviewPainter>());
    view->setObjectName(QStringLiteral("balloons-preview"));
    return view;
}

}  // namespace zirvel::bal
