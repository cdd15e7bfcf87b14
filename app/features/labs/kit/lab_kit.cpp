#include "app/features/labs/kit/lab_kit.h"

#include "app/features/labs/kit/lab_progress.h"
#include "app/features/labs/kit/lab_stage_paint.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/media/haptics.h"
#include "platform/router/router.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/ticker_mode.h"
#include "platform/ui/motion/tween.h"
#include "platform/ui/scene/scaled_host.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QGraphicsSceneResizeEvent>
#include <QHash>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace lab_kit;

namespace {

ui::BoxStyle inkBox(quint32 fill, quint32 border, double width, double radius, double shadow = 0)
{
    ui::BoxStyle s;
    s.fill = QColor::fromRgba(fill);
    s.borderColor = QColor::fromRgba(border);
    s.borderWidth = width;
    s.radius = radius;
    if (shadow > 0)
        s.shadows = AppShadows::sticker(kInk, {0, shadow});
    return s;
}

DecoratedBox* boxed(QGraphicsWidget* child, const ui::BoxStyle& style, const QMarginsF& padding)
{
    auto* box = new DecoratedBox(child);
    box->setBoxStyle(style);
    box->setPadding(padding);
    return box;
}

// A value moving from one look to the next over a fixed time, read from the monotonic clock, so
// a successor can carry it on exactly where it was. `onFrame` runs on every frame of the move.
class LookTween {
public:
    LookTween(double value, platform::time::Micros duration, std::function<void()> onFrame)
        : m_from(value)
        , m_to(value)
        , m_duration(duration)
        , m_ticker([this](platform::time::Micros) {
            if (!running())
                m_ticker.stop();
            if (m_onFrame)
                m_onFrame();
        })
        , m_onFrame(std::move(onFrame))
    {
    }
    double target() const { return m_to; }
    double value() const
    {
        if (m_start < 0)
            return m_to;
        const double k = std::clamp(double(now() - m_start) / m_duration, 0.0, 1.0);
        return m_from + (m_to - m_from) * k;
    }
    bool running() const { return m_start >= 0 && now() - m_start < m_duration; }
    // Takes over `old`'s move: the same way on when it heads for this target, else from where it
    // stands now to this target.
    void carryFrom(const LookTween& old)
    {
        if (old.m_to == m_to) {
            if (!old.running())
                return;
            m_from = old.m_from;
            m_start = old.m_start;
        } else {
            m_from = old.value();
            m_start = now();
        }
        m_ticker.start();
        if (m_onFrame)
            m_onFrame();
    }

    // Moves on toward `to` from where it stands now.
    void retarget(double to)
    {
        if (to == m_to)
            return;
        m_from = value();
        m_to = to;
        m_start = now();
        m_ticker.start();
        if (m_onFrame)
            m_onFrame();
    }

private:
    static platform::time::Micros now() { return platform::time::source().monotonicUs(); }
    double m_from, m_to;
    platform::time::Micros m_duration;
    platform::time::Micros m_start = -1;
    platform::time::Ticker m_ticker;
    std::function<void()> m_onFrame;
};

QColor mixColour(quint32 a, quint32 b, double t)
{
    return ui::interpolate(QColor::fromRgba(a), QColor::fromRgba(b), t);
}

// A tile's tap area and face, its fill and border moving between the two looks in 150 ms.
class TileArea : public ui::GestureArea, public LabLookCarrier {
public:
    TileArea(DecoratedBox* face, bool selected)
        : m_face(face)
        , m_look(selected ? 1 : 0, 150'000, [this] { showLook(); })
    {
        showLook();
    }
    double look() const { return m_look.value(); }
    void carryFrom(const LabLookCarrier& old) override
    {
        if (auto* o = dynamic_cast<const TileArea*>(&old))
            m_look.carryFrom(o->m_look);
    }

private:
    void showLook()
    {
        const double t = m_look.value();
        ui::BoxStyle style = m_face->boxStyle();
        style.fill = mixColour(0xFFFFFFFF, 0xFFFDE2D6, t);
        style.borderColor = mixColour(kInk, kOrange, t);
        m_face->setBoxStyle(style);
    }
    DecoratedBox* m_face;
    LookTween m_look;
};

// A row that shows the arrow only when the button's inner width leaves room for it.
class NextButtonContent : public ui::LayoutBox {
public:
    NextButtonContent(QGraphicsWidget* label, QGraphicsWidget* arrow)
        : m_label(label)
        , m_arrow(arrow)
    {
        adopt(label);
        adopt(arrow);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double w = constraint.width() > 0 ? constraint.width() : 160;
        return {w, std::max(measure(m_label, {w, -1}).height(), 19.0)};
    }
    void arrange(const QRectF& content) override
    {
        const bool arrow = labNextShowsArrow(content.width());
        m_arrow->setVisible(arrow);
        const double labelW = arrow ? content.width() - 25 : content.width();
        const QSizeF l = measure(m_label, {labelW, content.height()});
        const double total = std::min(labelW, l.width()) + (arrow ? 25 : 0);
        const double x = content.left() + (content.width() - total) / 2;
        place(m_label, QRectF(x, content.top(), std::min(labelW, l.width()), content.height()));
        if (arrow)
            place(m_arrow, QRectF(x + total - 19, content.center().y() - 9.5, 19, 19));
    }

private:
    QGraphicsWidget* m_label;
    QGraphicsWidget* m_arrow;
};

class StarView : public ui::PainterView {
public:
    explicit StarView(bool filled) { setPainter(std::make_shared<LabStarPainter>(filled)); }
};

}  // namespace

FitText* labFitText(const QString& source, const TextStyle& style, int lines, double minSize,
                    Qt::Alignment align)
{
    auto* t = new FitText(source, style);
    t->setMaxLines(lines);
    t->setMinFontSize(minSize);
    t->setWholeWords(true);
    t->setTextAlign(align);
    return t;
}

double labScaleFor(double height)
{
    return std::clamp(height / 400.0, 1.0, 1.7);
}

LabScaffold::LabScaffold(SimShell shell, QString labId, QGraphicsItem* parent)
    : SimShellPage(shell, SimBlobs::blueTopLeftPinkBottomRight, parent)
    , m_labId(std::move(labId))
{
    setObjectName(QStringLiteral("lab-page-") + m_labId);
}

void LabScaffold::recordResult(const std::array<bool, 3>& stars)
{
    if (!shell().container)
        return;
    const int count = int(std::count(stars.begin(), stars.end(), true));
    auto progress = shell().container->notifier(labProgressProvider);
    ui::launch([progress, id = m_labId, count]() -> QCoro::Task<void> {
        co_await progress->record(id, count);
    });
}

LabScaled* LabScaffold::buildPage(std::function<QGraphicsWidget*(double)> build,
                                  std::function<bool()> backLeaves, std::function<void()> stepBack)
{
    auto* scaled = new LabScaled(std::move(build));
    setView(scaled);
    if (shell().router)
        shell().router->addBackHandler(
            [backLeaves = std::move(backLeaves), stepBack = std::move(stepBack)] {
                if (backLeaves())
                    return false;
                stepBack();
                return true;
            },
            this);
    return scaled;
}

LabScaled::LabScaled(Builder builder, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_builder(std::move(builder))
    , m_host(new ui::ScaledHost(this))
{
    m_host->setMode(ui::ScaledHost::Mode::Fill);
    m_host->setScaleRule([](QSizeF available) { return labScaleFor(available.height()); });
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QGraphicsWidget* LabScaled::content() const
{
    return m_host->child();
}

void LabScaled::rebuild()
{
    const QSizeF s = size();
    if (s.width() <= 0 || s.height() <= 0 || !m_builder)
        return;
    m_scale = labScaleFor(s.height());
    m_designWidth = s.width() / m_scale;
    QGraphicsWidget* next = m_builder(m_designWidth);
    labCarryLooks(m_host->child(), next);
    m_host->setChild(next);
    m_host->setGeometry(QRectF(QPointF(), s));
}

void LabScaled::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    const QSizeF s = event->newSize();
    if (s.width() / labScaleFor(s.height()) != m_designWidth || labScaleFor(s.height()) != m_scale)
        rebuild();
    else
        m_host->setGeometry(QRectF(QPointF(), s));
}

QSizeF LabScaled::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which == Qt::MinimumSize)
        return {0, 0};
    return QGraphicsWidget::sizeHint(which, constraint);
}

QGraphicsWidget* labStepper(const QStringList& steps, int current)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    for (int i = 0; i < steps.size(); ++i) {
        if (i > 0) {
            row->addSpacing(5);
            auto* bar = new DecoratedBox;
            bar->setBoxStyle(inkBox(kInk, kInk, 0, 2));
            row->add(new ui::SizedBox(QSizeF(14, 3), bar));
            row->addSpacing(5);
        }
        const bool done = i < current;
        const bool now = i == current;
        const quint32 fill = done ? kGreen : now ? kOrange : 0xFFFFFFFF;
        const quint32 text = done || now ? 0xFFFFFFFF : kInk;
        auto* inner = new ui::Row;
        inner->setCrossAlign(ui::CrossAlign::Center);
        const TextStyle style = AppText::display(13, {.color = text, .weight = 900});
        if (done)
            inner->add(new EmojiIcon(QStringLiteral("✓"), 15));
        else
            inner->add(new FitText(QString::number(i + 1), style));
        inner->addSpacing(5);
        auto* label = new FitText(steps[i], style);
        label->setMaxLines(1);
        inner->add(label);
        auto* pill = boxed(inner, inkBox(fill, kInk, 2.5, 16), QMarginsF(12, 0, 12, 0));
        pill->setObjectName(QStringLiteral("lab-step-") + QString::number(i));
        pill->setData(0, done ? QStringLiteral("done") : now ? QStringLiteral("current")
                                                             : QStringLiteral("later"));
        row->add(new ui::SizedBox(QSizeF(-1, 32), pill));
    }
    return row;
}

namespace {

// The title and the step pills beside it: the pills take the width they need (shrunk to fit no
// more than two thirds of the row), the title the rest, 12 between them.
class TitleAndSteps : public ui::LayoutBox {
public:
    TitleAndSteps(QGraphicsWidget* title, ui::ScaledHost* steps, QGraphicsWidget* pills)
        : m_title(title)
        , m_steps(steps)
        , m_pills(pills)
    {
        adopt(title);
        adopt(steps);
    }

protected:
    QSizeF measureContent(QSizeF c) const override { return c; }
    void arrange(const QRectF& r) override
    {
        const double room = std::max(0.0, r.width() - 12);
        const double need = measure(m_pills).width();
        const double stepsW = std::min(need, room * 2 / 3);
        const double titleW = room - stepsW;
        const double titleH = std::min(r.height(), measure(m_title, {titleW, -1}).height());
        place(m_title, QRectF(r.left(), r.top() + (r.height() - titleH) / 2, titleW, titleH));
        place(m_steps, QRectF(r.right() - stepsW, r.top(), stepsW, r.height()));
    }

private:
    QGraphicsWidget* m_title;
    ui::ScaledHost* m_steps;
    QGraphicsWidget* m_pills;
};

}  // namespace

QGraphicsWidget* labHeader(const LabHeaderDef& def)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    auto* back = makeStickerIconButton(def.closeIcon ? QStringLiteral("✕") : QStringLiteral("←"),
                                       def.onBack, 0xFFFFFFFF, kInk, 46);
    back->setObjectName(def.backKey);
    row->add(back);
    row->addSpacing(12);
    auto* title = labFitText(def.title, AppText::display(20, {.color = kInk, .weight = 900}), 2, 12);
    title->setObjectName(def.backKey + QStringLiteral("-title"));
    if (!def.showSteps) {
        row->addFlex(title);
        return row;
    }
    auto* pills = labStepper(def.steps, def.current);
    auto* steps = new ui::ScaledHost(ui::ScaledHost::Mode::FitDown, QSizeF(), pills);
    steps->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    steps->setObjectName(QStringLiteral("lab-stepper"));
    row->addFlex(new TitleAndSteps(title, steps, pills), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    return row;
}

namespace {

class PageColumn : public ui::LayoutBox {
public:
    PageColumn(QGraphicsWidget* header, QGraphicsWidget* body, double gap)
        : m_header(header)
        , m_body(body)
        , m_gap(gap)
    {
        adopt(header);
        adopt(body);
    }

protected:
    QSizeF measureContent(QSizeF c) const override { return c; }
    void arrange(const QRectF& r) override
    {
        const QRectF in = r.adjusted(16, 10, -16, -12);
        place(m_header, QRectF(in.left(), in.top(), in.width(), 48));
        place(m_body, QRectF(in.left(), in.top() + 48 + m_gap, in.width(),
                             std::max(0.0, in.height() - 48 - m_gap)));
    }

private:
    QGraphicsWidget* m_header;
    QGraphicsWidget* m_body;
    double m_gap;
};

// Two children side by side, 12 apart: the one on the `fixedLeft` side `fixedW` wide, the other
// in the rest.
class TwoColumns : public ui::LayoutBox {
public:
    TwoColumns(QGraphicsWidget* left, QGraphicsWidget* right, double fixedW, bool fixedLeft)
        : m_left(left)
        , m_right(right)
        , m_fixedW(fixedW)
        , m_fixedLeft(fixedLeft)
    {
        adopt(left);
        adopt(right);
    }

protected:
    QSizeF measureContent(QSizeF c) const override { return c; }
    void arrange(const QRectF& r) override
    {
        const double rest = std::max(0.0, r.width() - 12 - m_fixedW);
        const double leftW = m_fixedLeft ? m_fixedW : rest;
        place(m_left, QRectF(r.left(), r.top(), leftW, r.height()));
        place(m_right, QRectF(r.left() + leftW + 12, r.top(), m_fixedLeft ? rest : m_fixedW, r.height()));
    }

private:
    QGraphicsWidget* m_left;
    QGraphicsWidget* m_right;
    double m_fixedW;
    bool m_fixedLeft;
};

}  // namespace

QGraphicsWidget* labPageColumn(QGraphicsWidget* header, QGraphicsWidget* body, double gap)
{
    return new PageColumn(header, body, gap);
}

QGraphicsWidget* labStageRow(QGraphicsWidget* stage, QGraphicsWidget* panel, double panelW)
{
    return new TwoColumns(stage, panel, panelW, false);
}

QGraphicsWidget* labStepsContent(double w, const LabStepsContentDef& def)
{
    auto* header = labHeader({.backKey = def.backKey,
                              .title = def.title,
                              .steps = def.steps,
                              .current = std::min(def.step, int(def.steps.size()) - 1),
                              .onBack = def.onBack,
                              .showSteps = !def.result,
                              .closeIcon = def.result});
    QGraphicsWidget* body = nullptr;
    if (def.result) {
        body = def.resultBody(w - 32);
    } else {
        const double panelW = std::clamp(0.32 * (w - 32), 250.0, 330.0);
        QGraphicsWidget* stage = def.stage();
        body = labStageRow(stage, def.panel(), panelW);
    }
    return labPageColumn(header, body, 8);
}

void labStageViewSetUp(ui::PainterView* view)
{
    view->setPaintOnFillThread(true);
    // Bubbles, drops and steam rise past the stage's top; a rectangle keeps the raster engine's
    // fast paths that a clip with curves would turn off.
    view->setClipToBounds(true);
}

ui::BoxStyle labCardDeco()
{
    return inkBox(0xFFFFFFFF, kInk, 3, 22, 5);
}

QPen labStroke(double width, quint32 colour)
{
    QPen pen(QColor::fromRgba(colour), width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

namespace {

// The big buttons' sticker: 46 high, filling its width, rounded 16 under a 3-wide border.
QGraphicsWidget* bigSticker(QGraphicsWidget* inside, quint32 fill, quint32 content, const QString& key,
                            const QMarginsF& padding, std::function<void()> onTap)
{
    auto* button = new StickerButton(inside, std::move(onTap));
    button->setBackground(fill);
    button->setForeground(content);
    button->setRadius(16);
    button->setBorderWidth(3);
    button->setDepth(4);
    button->setFullWidth(true);
    button->setPadding(padding);
    button->setObjectName(key);
    return new ui::SizedBox(QSizeF(-1, 46), button);
}

}  // namespace

QGraphicsWidget* labBigButton(quint32 fill, quint32 content, const QString& icon,
                              const QString& key, const QString& label, std::function<void()> onTap)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->setMainAlign(ui::MainAlign::Center);
    row->add(new EmojiIcon(icon, 20));
    row->addSpacing(8);
    row->addFlex(labFitText(label, AppText::display(15, {.color = content, .letterSpacing = 0.6,
                                                     .weight = 900}),
                        1, 10, Qt::AlignCenter),
                 1, ui::FlexFit::Loose);
    return bigSticker(row, fill, content, key, QMarginsF(10, 0, 10, 0), std::move(onTap));
}

QGraphicsWidget* labHalfButton(double width, quint32 fill, quint32 content, const QString& icon,
                               const QString& key, const QString& label, std::function<void()> onTap)
{
    if (width >= 128)
        return labBigButton(fill, content, icon, key, label, std::move(onTap));
    auto* text = labFitText(label, AppText::display(15, {.color = content, .letterSpacing = 0.4, .weight = 900}),
                            1, 9, Qt::AlignCenter);
    return bigSticker(text, fill, content, key, QMarginsF(6, 0, 6, 0), std::move(onTap));
}

bool labNextShowsArrow(double innerWidth)
{
    return innerWidth >= 120;
}

QGraphicsWidget* labSquareButton(const QString& icon, const QString& key, const QString& label,
                                 std::function<void()> onTap)
{
    auto* centred = new ui::Row;
    centred->setMainAlign(ui::MainAlign::Center);
    centred->setCrossAlign(ui::CrossAlign::Center);
    centred->add(new EmojiIcon(icon, 22));
    auto* button = new StickerButton(centred, std::move(onTap));
    button->setFullWidth(true);
    button->setPadding(QMarginsF());
    button->setBackground(0xFFFFFFFF);
    button->setForeground(kInk);
    button->setRadius(14);
    button->setBorderWidth(3);
    button->setDepth(4);
    button->setObjectName(key);
    ui::setSemantics(button, {.label = zirvel::tr(label), .role = ui::SemanticsRole::Button});
    return new ui::SizedBox(QSizeF(46, 46), button);
}

QGraphicsWidget* labNextButton(const QString& key, const QString& label, std::function<void()> onTap)
{
    auto* text = labFitText(label, AppText::display(15, {.color = 0xFFFFFFFF, .letterSpacing = 0.8,
                                                     .weight = 900}),
                        1, 9, Qt::AlignCenter);
    auto* arrow = new EmojiIcon(QStringLiteral("→"), 19);
    auto* button = new StickerButton(new NextButtonContent(text, arrow), std::move(onTap));
    button->setBackground(kOrange);
    button->setForeground(0xFFFFFFFF);
    button->setRadius(999);
    button->setBorderWidth(3);
    button->setDepth(4);
    button->setFullWidth(true);
    button->setPadding(QMarginsF(8, 0, 8, 0));
    button->setObjectName(key);
    return new ui::SizedBox(QSizeF(-1, 44), button);
}

QGraphicsWidget* labFlexButton(const QString& key, const QString& label, std::function<void()> onTap,
                               LabFlexOptions o)
{
    auto* text = o.strong
        ? labFitText(label, AppText::display(13, {.color = o.fg, .height = 1.05, .letterSpacing = 0.4,
                                              .weight = 900}),
                 2, 10, Qt::AlignCenter)
        : labFitText(label, AppText::body(12.5, {.color = o.fg, .height = 1.1, .weight = 800}), 3, 10,
                 Qt::AlignCenter);
    auto* button = new StickerButton(text, std::move(onTap));
    button->setBackground(o.bg);
    button->setForeground(o.fg);
    button->setRadius(999);
    button->setBorderWidth(3);
    button->setDepth(4);
    button->setFullWidth(true);
    button->setPadding(QMarginsF(6, 0, 6, 0));
    button->setObjectName(key);
    return new ui::SizedBox(QSizeF(-1, 46), button);
}

QGraphicsWidget* labTile(QGraphicsWidget* content, const QString& key, std::function<void()> onTap,
                         bool selected, double height, double sidePadding)
{
    auto* face = boxed(content, inkBox(selected ? 0xFFFDE2D6 : 0xFFFFFFFF, selected ? kOrange : kInk,
                                       3, 14),
                       QMarginsF(sidePadding, 0, sidePadding, 0));
    auto* area = new TileArea(face, selected);
    area->setObjectName(key);
    area->setContent(new ui::SizedBox(QSizeF(-1, height), face));
    area->setData(0, selected);
    ui::setSemantics(area, {.role = ui::SemanticsRole::Button, .selected = selected,
                            .mergeDescendants = true});
    if (onTap)
        area->setOnTap(std::move(onTap));
    return area;
}

QGraphicsWidget* labPill(const QString& text, quint32 fill, quint32 textColour, double size,
                         const QString& key)
{
    auto* label = new FitText(text, AppText::display(size, {.color = textColour, .weight = 900}));
    label->setMaxLines(1);
    label->setMinFontSize(std::min(size, 9.0));
    auto* pill = boxed(label, inkBox(fill, kInk, 2.5, 999), QMarginsF(12, 5, 12, 5));
    if (!key.isEmpty())
        pill->setObjectName(key);
    return pill;
}

double labTileLook(const QGraphicsItem* tile)
{
    auto* t = dynamic_cast<const TileArea*>(tile);
    return t ? t->look() : -1;
}

double labMeterFill(double fraction)
{
    return std::clamp(fraction, 0.0, 1.0);
}

namespace {

class MeterBar : public ui::PainterView, public LabLookCarrier {
public:
    class BarPainter : public ui::Painter {
    public:
        BarPainter(double f, quint32 c) : m_f(f), m_c(c) {}
        void paint(QPainter& p, QSizeF size) const override
        {
            p.setRenderHint(QPainter::Antialiasing);
            const QRectF r(1.25, 1.25, size.width() - 2.5, size.height() - 2.5);
            const double radius = r.height() / 2;
            QPainterPath track;
            track.addRoundedRect(r, radius, radius);
            p.fillPath(track, QColor::fromRgba(kCream));
            p.save();
            p.setClipPath(track);
            p.fillRect(QRectF(r.left(), r.top(), r.width() * m_f, r.height()), QColor::fromRgba(m_c));
            p.restore();
            p.setPen(labStroke(2.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(track);
        }
        bool shouldRepaint(const Painter& old) const override
        {
            const auto& o = static_cast<const BarPainter&>(old);
            return o.m_f != m_f || o.m_c != m_c;
        }
        double m_f;
        quint32 m_c;
    };
    MeterBar(double f, quint32 c)
        : m_colour(c)
        , m_fill(f, 260'000, [this] { showFill(); })
    {
        setPreferredPainterSize(QSizeF(60, 13));
        showFill();
    }
    double shown() const { return m_fill.value(); }
    void setFill(double f) { m_fill.retarget(f); }
    void carryFrom(const LabLookCarrier& old) override
    {
        if (auto* o = dynamic_cast<const MeterBar*>(&old))
            m_fill.carryFrom(o->m_fill);
    }

private:
    void showFill() { setPainter(std::make_shared<BarPainter>(m_fill.value(), m_colour)); }
    quint32 m_colour;
    LookTween m_fill;
};

}  // namespace

void labPlay(LabSound sound)
{
    platform::state::service(labSfxProvider).play(sound);
}

void labHaptic(platform::media::Haptic haptic)
{
    platform::media::haptics::perform(haptic);
}

void labMeterUpdate(QGraphicsWidget* meter, double fraction, const QString& trailing)
{
    if (!meter)
        return;
    for (QGraphicsItem* item : meter->childItems()) {
        QGraphicsItem* inner = item->childItems().isEmpty() ? item : item->childItems().front();
        if (auto* bar = dynamic_cast<MeterBar*>(inner))
            bar->setFill(labMeterFill(fraction));
        else if (auto* text = dynamic_cast<FitText*>(inner);
                 text && text->objectName() == QLatin1String("lab-meter-trailing"))
            text->setText(trailing);
    }
}

double labMeterShown(const QGraphicsItem* bar)
{
    auto* b = dynamic_cast<const MeterBar*>(bar);
    return b ? b->shown() : -1;
}

void labCarryLooks(QGraphicsItem* from, QGraphicsItem* to)
{
    if (!from || !to)
        return;
    QHash<QString, LabLookCarrier*> old;
    std::function<void(QGraphicsItem*, bool)> walk = [&](QGraphicsItem* item, bool collect) {
        auto* object = item->toGraphicsObject();
        if (auto* carrier = dynamic_cast<LabLookCarrier*>(item); carrier && object
            && !object->objectName().isEmpty()) {
            if (collect)
                old.insert(object->objectName(), carrier);
            else if (LabLookCarrier* before = old.value(object->objectName()))
                carrier->carryFrom(*before);
        }
        for (QGraphicsItem* child : item->childItems())
            walk(child, collect);
    };
    walk(from, true);
    if (!old.isEmpty())
        walk(to, false);
}

namespace {

// A meter's row when its label shares the width with the bar (label 1 : bar 1.5): the label
// takes more when a word of it would not fit its share, so a long word ("Растворимый") is never
// broken, while the bar keeps at least a third of the row.
class LabMeterRow : public ui::LayoutBox {
public:
    LabMeterRow(FitText* label, QGraphicsWidget* bar, QGraphicsWidget* trailing)
        : m_label(label)
        , m_bar(bar)
        , m_trailing(trailing)
    {
        adopt(label);
        adopt(bar);
        if (trailing)
            adopt(trailing);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const Widths w = widths(constraint.width());
        double h = std::max(13.0, measure(m_label, QSizeF(w.label, -1)).height());
        if (m_trailing)
            h = std::max(h, measure(m_trailing, QSizeF(w.trailing, -1)).height());
        return {constraint.width() >= 0 ? constraint.width() : w.label + w.bar + w.trailing + 16, h};
    }
    void arrange(const QRectF& content) override
    {
        const Widths w = widths(content.width());
        const auto centred = [&](QGraphicsWidget* item, double x, double width, double height) {
            place(item, QRectF(x, content.top() + (content.height() - height) / 2, width, height));
        };
        const double labelH = std::min(content.height(), measure(m_label, QSizeF(w.label, -1)).height());
        centred(m_label, content.left(), w.label, labelH);
        centred(m_bar, content.left() + w.label + 8, w.bar, 13);
        if (m_trailing) {
            const double th = std::min(content.height(), measure(m_trailing, QSizeF(w.trailing, -1)).height());
            centred(m_trailing, content.right() - w.trailing, w.trailing, th);
        }
    }

private:
    struct Widths {
        double label = 0, bar = 0, trailing = 0;
    };
    Widths widths(double total) const
    {
        Widths w;
        if (m_trailing)
            w.trailing = measure(m_trailing, QSizeF(-1, -1)).width();
        const double free = std::max(0.0, (total < 0 ? 240 : total) - 8 - (m_trailing ? 8 + w.trailing : 0));
        w.label = free / 2.5;
        const double most = free * 2 / 3;
        while (w.label < most && m_label->breaksAWordAt(QSizeF(w.label, 1000)))
            w.label = std::min(most, w.label + 4);
        w.bar = free - w.label;
        return w;
    }

    FitText* m_label;
    QGraphicsWidget* m_bar;
    QGraphicsWidget* m_trailing;
};

}  // namespace

QGraphicsWidget* labMeter(const LabMeterDef& def)
{
    if (def.labelW <= 0 && def.trailingW <= 0) {
        auto* label = labFitText(def.label, AppText::body(12, {.color = kInk, .height = 1.1, .weight = 700}),
                                 2, 10);
        auto* bar = new MeterBar(labMeterFill(def.fraction), def.colour);
        if (!def.key.isEmpty())
            bar->setObjectName(def.key + QStringLiteral("-bar"));
        bar->setData(0, labMeterFill(def.fraction));
        FitText* trailing = nullptr;
        if (def.trailing) {
            trailing = new FitText(*def.trailing, AppText::display(13, {.color = kInk, .weight = 900}));
            trailing->setObjectName(QStringLiteral("lab-meter-trailing"));
            trailing->setMaxLines(1);
        }
        auto* row = new LabMeterRow(label, bar, trailing);
        if (!def.key.isEmpty())
            row->setObjectName(def.key);
        return row;
    }
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    auto* label = labFitText(def.label, AppText::body(12, {.color = kInk, .height = 1.1, .weight = 700}),
                         2, 10);
    if (def.labelW > 0)
        row->add(new ui::SizedBox(QSizeF(def.labelW, -1), label));
    else
        row->addFlex(label, 1);
    row->addSpacing(8);
    auto* bar = new MeterBar(labMeterFill(def.fraction), def.colour);
    if (!def.key.isEmpty())
        bar->setObjectName(def.key + QStringLiteral("-bar"));
    bar->setData(0, labMeterFill(def.fraction));
    row->addFlex(new ui::SizedBox(QSizeF(-1, 13), bar), def.labelW > 0 ? 1 : 1.5);
    if (def.trailing) {
        row->addSpacing(8);
        auto* t = new FitText(*def.trailing, AppText::display(13, {.color = kInk, .weight = 900}));
        t->setObjectName(QStringLiteral("lab-meter-trailing"));
        t->setMaxLines(1);
        if (def.trailingW > 0) {
            t->setMinFontSize(9);
            t->setTextAlign(Qt::AlignRight | Qt::AlignVCenter);
            row->add(new ui::SizedBox(QSizeF(def.trailingW, -1), t));
        } else {
            row->add(t);
        }
    }
    if (!def.key.isEmpty())
        row->setObjectName(def.key);
    return row;
}

QGraphicsWidget* labStat(const QString& value, const QString& caption, quint32 fill,
                         const QString& key)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    auto* v = labFitText(value, AppText::display(16, {.color = kInk, .height = 1.1, .weight = 900}), 1, 9,
                     Qt::AlignCenter);
    if (!key.isEmpty())
        v->setObjectName(key);
    column->add(v);
    column->add(labFitText(caption, AppText::body(11, {.color = kInk, .height = 1.2, .weight = 700}), 1,
                       8, Qt::AlignCenter));
    return boxed(column, inkBox(fill, kInk, 2.5, 12), QMarginsF(6, 4, 6, 4));
}

QGraphicsWidget* labCritChip(const QString& text, bool met, const QString& key)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new EmojiIcon(met ? QStringLiteral("✓") : QStringLiteral("–"), 15));
    row->addSpacing(5);
    auto* t = new FitText(text, AppText::body(12, {.color = kInk, .height = 1.2, .weight = 700}));
    t->setMaxLines(2);
    t->setWholeWords(true);
    row->addFlex(t, 1, ui::FlexFit::Loose);
    auto* chip = boxed(row, inkBox(met ? 0xFFD6F1E7 : kCream, met ? kGreen : kGreyBrown, 2.5, 999),
                       QMarginsF(10, 4, 10, 4));
    chip->setData(0, met);
    if (!key.isEmpty())
        chip->setObjectName(key);
    return chip;
}

QGraphicsWidget* labStars(const std::vector<bool>& stars, const QString& keyPrefix)
{
    auto* row = new ui::Row;
    row->setMainAlign(ui::MainAlign::Center);
    row->setCrossAlign(ui::CrossAlign::End);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const double side = (stars.size() == 3 && i == 1) ? 44 : 36;
        auto* star = new StarView(stars[i]);
        star->setObjectName(QStringLiteral("%1-star-%2-%3")
                                .arg(keyPrefix)
                                .arg(i)
                                .arg(stars[i] ? QStringLiteral("true") : QStringLiteral("false")));
        row->addSpacing(2);
        row->add(new ui::SizedBox(QSizeF(side, side), star));
        row->addSpacing(2);
    }
    return new ui::SizedBox(QSizeF(-1, 44), row);
}

QPainterPath labStarPath(QSizeF size)
{
    const QPointF c(size.width() / 2, 0.54 * size.height());
    const double outer = 0.47 * size.width();
    QPainterPath path;
    for (int k = 0; k < 10; ++k) {
        const double a = qDegreesToRadians(k * 36.0 - 90.0);
        const double r = k % 2 == 0 ? outer : 0.48 * outer;
        const QPointF p(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (k == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

void LabStarPainter::paint(QPainter& painter, QSizeF size) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = labStarPath(size);
    painter.fillPath(path, QColor::fromRgba(m_filled ? kYellow : kCream));
    painter.setPen(labStroke(2.5, m_filled ? kInk : kGreyBrown));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

bool LabStarPainter::shouldRepaint(const Painter& old) const
{
    return static_cast<const LabStarPainter&>(old).m_filled != m_filled;
}

QGraphicsWidget* labLearnedBox(const QStringList& sources)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(QStringLiteral("Юу сурав?"), AppText::display(15, {.color = kInk, .weight = 900}),
                       1, 11));
    for (int i = 0; i < sources.size(); ++i) {
        column->addSpacing(4);
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Start);
        auto* n = new FitText(QString::number(i + 1),
                              AppText::display(13, {.color = kOrange, .weight = 900}));
        n->setObjectName(QStringLiteral("lab-learned-") + QString::number(i + 1));
        row->add(new ui::SizedBox(QSizeF(16, -1), n));
        auto* t = new FitText(sources[i], AppText::body(12.5, {.color = kBrown, .height = 1.35,
                                                                .weight = 600}));
        t->setMaxLines(6);
        t->setMinFontSize(9);
        t->setWholeWords(true);
        row->addFlex(t);
        column->add(row);
    }
    return boxed(column, inkBox(kCream, kInk, 2.5, 16), QMarginsF(12, 9, 12, 10));
}

QGraphicsWidget* labAgainRow(double rowW, const QString& againKey, std::function<void()> onAgain,
                             QGraphicsWidget* main, const QString& mainLabel)
{
    const auto width = [](const QString& text, const TextStyle& style) {
        return QFontMetricsF(style.font()).horizontalAdvance(text);
    };
    const QString again = zirvel::tr(QStringLiteral("ДАХИН"));
    const double a = width(again, AppText::display(13, {.letterSpacing = 0.4, .weight = 900})) + 24;
    const double b = 0.42 * rowW;
    const double c = std::min(a, b);
    const double d =
        0.7 * width(zirvel::tr(mainLabel), AppText::display(15, {.letterSpacing = 0.8, .weight = 900})) + 47;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    if (a <= b && d <= rowW - 8 - c) {
        row->add(new ui::SizedBox(QSizeF(c, -1), labFlexButton(againKey, QStringLiteral("ДАХИН"),
                                                                std::move(onAgain), {.strong = true})));
    } else {
        // The icon centred in the round button: the button's text padding would push it out.
        auto* button = new StickerButton(
            new ui::Align(Qt::AlignCenter, new EmojiIcon(QStringLiteral("🔄"), 20)), std::move(onAgain));
        button->setPadding(0);
        button->setBackground(0xFFFFFFFF);
        button->setRadius(23);
        button->setBorderWidth(2.5);
        button->setDepth(3);
        button->setObjectName(againKey);
        ui::setSemantics(button, {.label = again, .role = ui::SemanticsRole::Button});
        row->add(new ui::SizedBox(QSizeF(46, 46), button));
    }
    row->addSpacing(8);
    row->addFlex(main);
    return row;
}

FitText* labKeyedText(QGraphicsItem* root, const QString& key)
{
    if (auto* t = dynamic_cast<FitText*>(root); t && t->objectName() == key)
        return t;
    for (auto* child : root->childItems())
        if (auto* t = labKeyedText(child, key))
            return t;
    return nullptr;
}

QGraphicsWidget* labClockChip(const LabClockChipDef& def, ui::PainterView*& face)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    face = new ui::PainterView(std::make_shared<LabClockFacePainter>(def.turn));
    if (!def.faceKey.isEmpty())
        face->setObjectName(def.faceKey);
    row->add(new ui::SizedBox(QSizeF(26, 26), face));
    row->addSpacing(6);
    auto* texts = new ui::Column;
    texts->setCrossAlign(ui::CrossAlign::Stretch);
    auto* value = labFitText(def.value, AppText::display(14, {.color = lab_kit::kInk, .weight = 900}), 1, 8);
    value->setObjectName(def.valueKey);
    texts->add(value);
    texts->add(labFitText(def.scale, AppText::body(10.5, {.color = lab_kit::kBrown, .weight = 700}), 1, 7));
    row->addFlex(texts, 1, ui::FlexFit::Loose);
    auto* chip = labBox(row, {.fill = lab_kit::kYellow, .borderWidth = 2.5, .radius = 12, .padding = QMarginsF(8, 5, 8, 5), .shadow = 3});
    chip->setObjectName(def.chipKey);
    return chip;
}

void labClockChipSet(QGraphicsItem* root, ui::PainterView* face, double turn, const QString& valueKey, const QString& value)
{
    if (!face)
        return;
    face->setPainter(std::make_shared<LabClockFacePainter>(turn));
    if (FitText* t = labKeyedText(root, valueKey))
        t->setText(value);
}

QGraphicsWidget* labInfoChip(const QString& value, const QString& caption, const QString& key,
                             double valueSize, double maxW)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    auto* head = new FitText(value, AppText::display(valueSize, {.color = lab_kit::kInk, .weight = 900}));
    head->setMaxLines(1);
    head->setMinFontSize(11);
    head->setObjectName(key + QStringLiteral("-title"));
    column->add(head);
    auto* sub = new FitText(caption, AppText::body(11, {.color = lab_kit::kBrown, .height = 1.2, .weight = 700}));
    sub->setMaxLines(2);
    sub->setMinFontSize(9);
    // Lines break between words, and a hyphen keeps a short ending with its word
    // («to‘g‘ridan-to‘g‘ri»).
    sub->setWholeWords(true);
    sub->setObjectName(key + QStringLiteral("-caption"));
    column->add(sub);
    auto* chip = boxed(column, inkBox(0xFFFFFFFF, lab_kit::kInk, 2.5, 14), QMarginsF(12, 6, 12, 6));
    chip->setObjectName(key);
    auto* sized = new ui::SizedBox(QSizeF(-1, -1), chip);
    sized->setMaxSize(QSizeF(std::max(maxW, 110.0), 1e6));
    return sized;
}

QGraphicsWidget* labResultButtons(const LabResultAction& restart, const LabResultAction& variation,
                                  const LabResultAction& otherLabs)
{
    return labResultButtons({{restart, {.strong = true}, 2},
                             {variation, {.bg = kYellow}, 3},
                             {otherLabs, {.bg = kOrange, .fg = 0xFFFFFFFF, .strong = true}, 2}});
}

QGraphicsWidget* labResultButtons(const std::vector<LabResultButton>& buttons)
{
    auto* row = new ui::Row;
    row->setSpacing(8);
    for (const LabResultButton& b : buttons)
        row->addFlex(labFlexButton(b.action.key, b.action.label, b.action.onTap, b.look), b.weight);
    return row;
}

QString labUpperFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QGraphicsWidget* labBox(QGraphicsWidget* child, const LabBoxLook& look)
{
    return boxed(child, inkBox(look.fill, look.border, look.borderWidth, look.radius, look.shadow),
                 look.padding);
}

// A card takes no clicks itself: its soft shadow reaches well past its side, over what stands
// beside it, and a click there belongs to what is under the shadow.
QGraphicsWidget* labPanelCard(QGraphicsWidget* child, const QMarginsF& padding)
{
    auto* card = boxed(child, labCardDeco(), padding);
    card->setAcceptedMouseButtons(Qt::NoButton);
    // Its soft shadow reaches over the stage beside it, so every frame of the stage repaints
    // a strip of it: kept as an image, that is a blit instead of the whole card rasterised.
    card->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    return card;
}

QGraphicsWidget* labStageCard(QGraphicsWidget* inside, const QString& key)
{
    auto* card = new DecoratedBox(inside);
    card->setBoxStyle(labCardDeco());
    // The stage repaints its whole inside on every frame of an animation, and with it the card
    // under it: a box this large is a full outline, fill and shadow rasterised anew each time.
    // Kept as an image, the card is a blit (its own paint only; the stage is not kept).
    card->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    card->setObjectName(key);
    card->setAcceptedMouseButtons(Qt::NoButton);
    return card;
}

namespace {

constexpr double kStepBarW = 5;    // the bar beside the body, in the card's margin
constexpr double kStepBarGap = 3;  // from the body's right edge
constexpr double kStepFadeH = 18;  // the fade over an edge with more beyond it

// The bar of a step body that scrolls: a faint track the viewport's height and the thumb showing
// which part of the body is in view. The thumb can be dragged; a press on the track pages.
class StepBar final : public QGraphicsWidget {
public:
    StepBar(ui::ScrollView* scroll, const QString& prefix, QGraphicsItem* parent)
        : QGraphicsWidget(parent)
        , m_scroll(scroll)
    {
        setObjectName(prefix + QStringLiteral("-bar"));
        setAcceptedMouseButtons(Qt::LeftButton);
    }

    QRectF thumb() const
    {
        const double track = size().height();
        const double content = std::max<qreal>(1, m_scroll->contentExtent());
        const double length = std::clamp(track * m_scroll->viewportExtent() / content, std::min(24.0, track), track);
        const double max = m_scroll->maxOffset();
        const double at = max > 0 ? (track - length) * std::clamp<qreal>(m_scroll->offset() / max, 0, 1) : 0;
        return QRectF(0, at, size().width(), length);
    }

    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        const double r = size().width() / 2;
        p->setBrush(QColor::fromRgba((kInk & 0x00FFFFFF) | 0x24000000));
        p->drawRoundedRect(rect(), r, r);
        p->setBrush(QColor::fromRgba((kInk & 0x00FFFFFF) | 0x99000000));
        p->drawRoundedRect(thumb(), r, r);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        const QRectF t = thumb();
        m_dragging = t.contains(event->pos());
        if (m_dragging) {
            m_grab = event->pos().y();
            m_grabOffset = m_scroll->offset();
            return;
        }
        const double page = std::max<qreal>(40, m_scroll->viewportExtent() - 24);
        m_scroll->setOffset(m_scroll->offset() + (event->pos().y() < t.top() ? -page : page));
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override
    {
        const double free = size().height() - thumb().height();
        if (m_dragging && free > 0)
            m_scroll->setOffset(m_grabOffset + (event->pos().y() - m_grab) * m_scroll->maxOffset() / free);
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent*) override { m_dragging = false; }

private:
    ui::ScrollView* m_scroll;
    bool m_dragging = false;
    double m_grab = 0;
    double m_grabOffset = 0;
};

// A soft fade of the card's white over the body's top or bottom edge: more lies beyond it.
class StepFade final : public QGraphicsWidget {
public:
    StepFade(bool atEnd, const QString& prefix, QGraphicsItem* parent)
        : QGraphicsWidget(parent)
        , m_atEnd(atEnd)
    {
        setObjectName(prefix + (atEnd ? QStringLiteral("-fade-end") : QStringLiteral("-fade-start")));
        setAcceptedMouseButtons(Qt::NoButton);
        setAcceptHoverEvents(false);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        QLinearGradient g(0, 0, 0, size().height());
        const QColor solid = Qt::white;
        const QColor clear(255, 255, 255, 0);
        g.setColorAt(0, m_atEnd ? clear : solid);
        g.setColorAt(1, m_atEnd ? solid : clear);
        p->fillRect(rect(), g);
    }

private:
    bool m_atEnd;
};

// The body of a step panel. Notes and controls taller than the room scroll, and the panel then
// says so: a bar in the card's margin beside them, a fade over each edge with more beyond it,
// and the body takes the keyboard (Tab reaches it; the arrows, Page Up and Down, Space, Home and
// End move it) besides the wheel and a drag. A body that fits shows none of it. The result's
// information scrolls the same way. Its parts are keyed `prefix` and "-scroll", "-bar",
// "-fade-start" and "-fade-end".
class StepBody final : public ui::LayoutBox {
public:
    explicit StepBody(QGraphicsWidget* body, const QString& prefix = QStringLiteral("lab-step"))
    {
        m_scroll = adopted(new ui::ScrollView(Qt::Vertical));
        m_scroll->setObjectName(prefix + QStringLiteral("-scroll"));
        m_scroll->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOff);
        m_scroll->setKeyboardScroll(true);
        m_scroll->setContent(body);
        m_start = new StepFade(false, prefix, this);
        m_end = new StepFade(true, prefix, this);
        m_bar = new StepBar(m_scroll, prefix, this);
        m_scroll->addCue(m_bar);
        for (QGraphicsWidget* cue : {static_cast<QGraphicsWidget*>(m_start), static_cast<QGraphicsWidget*>(m_end),
                                     static_cast<QGraphicsWidget*>(m_bar)}) {
            cue->setZValue(1);
            cue->setVisible(false);
        }
        QObject::connect(m_scroll, &ui::Scrollable::offsetChanged, this, [this] { sync(); });
        QObject::connect(m_scroll, &ui::Scrollable::metricsChanged, this, [this] { sync(); });
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override { return measure(m_scroll, constraint); }
    void arrange(const QRectF& r) override
    {
        place(m_scroll, r);
        m_bar->setGeometry(QRectF(r.right() + kStepBarGap, r.top(), kStepBarW, r.height()));
        const double fade = std::min(kStepFadeH, 0.3 * r.height());
        m_start->setGeometry(QRectF(r.left(), r.top(), r.width(), fade));
        m_end->setGeometry(QRectF(r.left(), r.bottom() - fade, r.width(), fade));
        sync();
    }

private:
    void sync()
    {
        const double max = m_scroll->maxOffset();
        const double at = m_scroll->offset();
        m_bar->setVisible(max > 0.5);
        m_start->setVisible(max > 0.5 && at > 0.5);
        m_end->setVisible(max > 0.5 && at < max - 0.5);
        m_bar->update();
    }

    ui::ScrollView* m_scroll;
    StepFade* m_start;
    StepFade* m_end;
    StepBar* m_bar;
};

}  // namespace

QGraphicsWidget* labScrollBody(QGraphicsWidget* body, const QString& prefix)
{
    return new StepBody(body, prefix);
}

QGraphicsWidget* labStepPanel(const QString& title, const QString& titleKey, QGraphicsWidget* body,
                              QGraphicsWidget* bottom, QGraphicsWidget* trailing)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    auto* t = labFitText(title, AppText::display(17, {.color = kInk, .weight = 900}), 1, 11);
    t->setObjectName(titleKey);
    if (trailing) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->addFlex(t);
        row->addSpacing(6);
        row->add(trailing);
        column->add(row);
    } else {
        column->add(t);
    }
    column->addSpacing(8);
    column->addFlex(new StepBody(body));
    column->addSpacing(8);
    column->add(bottom);
    return labPanelCard(column);
}


QGraphicsWidget* labSplitRow(QGraphicsWidget* left, QGraphicsWidget* right, double leftW)
{
    return new TwoColumns(left, right, leftW, true);
}

QGraphicsWidget* labResultCard(const LabResultCardDef& def)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labStars({def.stars[0], def.stars[1], def.stars[2]}, def.keyPrefix));
    column->addSpacing(6);
    column->addFlex(def.picture);
    column->addSpacing(6);
    auto* name = labFitText(def.name, AppText::display(18, {.color = kInk, .weight = 900}), 1, 10,
                            Qt::AlignCenter);
    if (!def.nameKey.isEmpty())
        name->setObjectName(def.nameKey);
    column->add(name);
    for (size_t i = 0; i < def.stats.size(); i += 2) {
        column->addSpacing(8);
        auto* row = new ui::Row;
        row->setSpacing(8);
        row->addFlex(def.stats[i]);
        if (i + 1 < def.stats.size())
            row->addFlex(def.stats[i + 1]);
        column->add(row);
    }
    for (QGraphicsWidget* button : def.buttons) {
        column->addSpacing(8);
        column->add(button);
    }
    return labPanelCard(column);
}

QGraphicsWidget* labResultInfo(const LabResultInfoDef& def)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    auto* title = labFitText(zirvel::trCount(QStringLiteral("{0} од авлаа!"), def.starCount),
                             AppText::display(22, {.color = kInk, .weight = 900}), 1, 12);
    title->setObjectName(def.keyPrefix + QStringLiteral("-stars-title"));
    column->add(title);
    column->addSpacing(8);
    auto* inner = new ui::Column;
    inner->setCrossAlign(ui::CrossAlign::Stretch);
    if (def.chips)
        inner->add(def.chips);
    if (!def.learned.isEmpty()) {
        if (def.chips)
            inner->addSpacing(10);
        inner->add(labLearnedBox(def.learned));
    }
    // Chips and lessons taller than their room scroll and show it, as a step's body does.
    column->addFlex(labScrollBody(inner, QStringLiteral("lab-result")));
    if (def.footer) {
        column->addSpacing(8);
        column->add(def.footer);
    }
    column->addSpacing(10);
    column->add(def.buttons.empty() ? labResultButtons(def.restart, def.variation, def.otherLabs)
                                    : labResultButtons(def.buttons));
    return labPanelCard(column);
}

double labFloorPillHeight(double floorH)
{
    return std::clamp(floorH - 6, 22.0, 28.0);
}

QRectF labFloorPillRect(const QRectF& stage, double floorH, double width)
{
    const double h = labFloorPillHeight(floorH);
    const double below = std::clamp((floorH - h) / 2, 3.0, 9.0);
    return QRectF(stage.left() + 12, stage.bottom() - below - h, width, h);
}

LabStageClock::LabStageClock(const QGraphicsItem* owner, std::function<void(double)> onTick)
    : m_ticker([this](platform::time::Micros elapsed) {
        if (m_last >= 0)
            m_value += std::min((elapsed - m_last) / 1e6, 0.1);
        m_last = elapsed;
        if (m_onTick)
            m_onTick(m_value);
    })
    , m_onTick(std::move(onTick))
{
    m_ticker.setMuteQuery(ui::mutedWhileHidden(owner));
}

void LabWarnTimer::restart(std::function<void()> expired)
{
    m_timer.cancel();
    m_timer = platform::time::source().after(std::chrono::milliseconds(m_ms), std::move(expired));
}

void LabWarnTimer::show(bool& shown, const QGraphicsItem* owner, std::function<void()> changed)
{
    m_timer.cancel();
    platform::media::haptics::perform(platform::media::Haptic::MediumImpact);
    shown = true;
    restart([&shown, owner, changed = std::move(changed)] {
        if (!owner->scene())
            return;
        shown = false;
        changed();
    });
}

}  // namespace zirvel
