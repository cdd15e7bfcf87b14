#include "app/features/eesh/attempt/eesh_attempt_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/data/eesh/eesh_image_cache.h"
#include "app/data/repositories/eesh_repository.h"
#include "app/features/eesh/attempt/eesh_attempt_rules.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "app/features/eesh/task/eesh_answer_controls.h"
#include "app/features/eesh/task/eesh_pad_layout.h"
#include "app/features/eesh/task/eesh_scroll_image.h"
#include "app/features/eesh/task/eesh_task_image.h"
#include "app/state/eesh_providers.h"
#include "platform/app/lifecycle.h"
#include "platform/router/router.h"
#include "platform/state/providers.h"
#include "platform/time/async.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/text/rich_text.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace zirvel {

using namespace std::chrono_literals;
using namespace eesh_look;
using platform::ui::Column;
using platform::ui::CrossAlign;
using platform::ui::MainAlign;
using platform::ui::Row;

// ---- the clock: a box whose digits keep their cells, repainted alone each second ----

class EeshClockView : public QGraphicsWidget {
public:
    explicit EeshClockView(QGraphicsItem* parent = nullptr)
        : QGraphicsWidget(parent)
    {
        setObjectName(QStringLiteral("eesh-timer"));
    }
    void show(std::chrono::milliseconds left)
    {
        const QString text = eeshClock(left);
        const bool urgent = eeshClockUrgent(left);
        if (text == m_text && urgent == m_urgent)
            return;
        const bool wider = text.size() != m_text.size();
        m_text = text;
        m_urgent = urgent;
        platform::ui::setSemantics(
            this, {.label = trArgs(QStringLiteral("Үлдсэн хугацаа {0}"), {text}),
                   .role = platform::ui::SemanticsRole::Text});
        if (wider)
            updateGeometry();
        update();
    }
    const QString& text() const { return m_text; }
    bool urgent() const { return m_urgent; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF box = rect().adjusted(1, 1, -1, -1);
        p->setPen(QPen(QColor::fromRgba(kInk), 2));
        p->setBrush(QColor::fromRgba(m_urgent ? 0xFFD94B3D : kYellow));
        p->drawRoundedRect(box, 12, 12);
        const QColor ink = QColor::fromRgba(m_urgent ? kWhite : kInk);
        // The timer: a ring with a hand and a button on top.
        const QPointF c(box.left() + 17, box.center().y() + 1);
        p->setPen(QPen(ink, 2));
        p->setBrush(Qt::NoBrush);
        p->drawEllipse(c, 7, 7);
        p->drawLine(c, c + QPointF(0, -4));
        p->drawLine(c + QPointF(-2, -10), c + QPointF(2, -10));
        platform::ui::drawFixedCellDigits(p, m_text, style().toUi(), QPointF(box.left() + 30, box.top() + 8),
                                          ink);
    }

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint) const override
    {
        if (which == Qt::MinimumSize || which == Qt::PreferredSize || which == Qt::MaximumSize)
            return {38 + platform::ui::fixedCellWidth(m_text.isEmpty() ? QStringLiteral("00:00") : m_text,
                                                      style().toUi()),
                    40};
        return QGraphicsWidget::sizeHint(which, constraint);
    }

private:
    static TextStyle style() { return eeshHead(17, kInk, 1.0); }
    QString m_text;
    bool m_urgent = false;
};

namespace {

// The save state: a cloud with a check, an arrow or a stroke through it.
class SaveIcon : public QGraphicsWidget {
public:
    explicit SaveIcon(EeshSaveState state)
        : m_state(state)
    {
        setObjectName(QStringLiteral("eesh-save-") + toString(state));
        const char* label = state == EeshSaveState::saved    ? "Хадгалсан"
                            : state == EeshSaveState::saving ? "Хадгалж байна"
                                                             : "Сүлжээгүй — утсанд хадгалсан";
        platform::ui::setSemantics(this, {.label = zirvel::tr(QString::fromUtf8(label)),
                                          .role = platform::ui::SemanticsRole::Image});
        setPreferredSize(28, 28);
        setMinimumSize(28, 28);
        setMaximumSize(28, 28);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QColor c = QColor::fromRgba(m_state == EeshSaveState::saved    ? 0xFF1A936F
                                          : m_state == EeshSaveState::saving ? kMuted
                                                                             : 0xFFD94B3D);
        QPainterPath cloud;
        cloud.addEllipse(QRectF(3, 10, 10, 10));
        cloud.addEllipse(QRectF(8, 5, 12, 12));
        cloud.addEllipse(QRectF(15, 10, 10, 10));
        cloud.addRect(QRectF(8, 14, 12, 6));
        p->setPen(QPen(c, 2));
        p->setBrush(Qt::NoBrush);
        p->drawPath(cloud.simplified());
        switch (m_state) {
        case EeshSaveState::saved:
            p->drawPolyline(QPolygonF({QPointF(10, 14), QPointF(13, 17), QPointF(18, 11)}));
            break;
        case EeshSaveState::saving:
            p->drawLine(QPointF(14, 18), QPointF(14, 10));
            p->drawPolyline(QPolygonF({QPointF(11, 13), QPointF(14, 10), QPointF(17, 13)}));
            break;
        case EeshSaveState::offline:
            p->drawLine(QPointF(4, 4), QPointF(24, 24));
            break;
        }
    }

private:
    EeshSaveState m_state;
};

// The flag: filled on yellow when set, outlined otherwise.
class FlagIcon : public QGraphicsWidget {
public:
    FlagIcon(bool filled, quint32 color, double size = 20)
        : m_filled(filled)
        , m_color(color)
    {
        setPreferredSize(size, size);
        setMinimumSize(size, size);
        setMaximumSize(size, size);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const double s = size().width() / 20;
        const QColor c = QColor::fromRgba(m_color);
        p->setPen(QPen(c, 2 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p->drawLine(QPointF(5 * s, 3 * s), QPointF(5 * s, 18 * s));
        QPolygonF cloth({QPointF(5 * s, 3 * s), QPointF(16 * s, 6 * s), QPointF(5 * s, 10 * s)});
        p->setBrush(m_filled ? QBrush(c) : Qt::NoBrush);
        p->drawPolygon(cloth);
    }

private:
    bool m_filled;
    quint32 m_color;
};

// Dims the page with the ink colour and keeps taps from reaching it.
class Dimmer : public platform::ui::Stack {
public:
    Dimmer()
    {
        setAcceptedMouseButtons(Qt::AllButtons);
    }
    void setChild(QGraphicsWidget* child) { add(child); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        QColor c = QColor::fromRgba(kInk);
        c.setAlphaF(0.45);
        p->fillRect(rect(), c);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override { event->accept(); }
};

// A legend swatch of the navigator: the fill of a cell with the badge it carries.
class LegendSwatch : public QGraphicsWidget {
public:
    LegendSwatch(quint32 fill, bool flag)
        : m_fill(fill)
        , m_flag(flag)
    {
        setObjectName(flag ? QStringLiteral("eesh-nav-legend-flagged") : QStringLiteral("eesh-nav-legend-answered"));
        setPreferredSize(20, 20);
        setMinimumSize(20, 20);
        setMaximumSize(20, 20);
    }
    quint32 fill() const { return m_fill; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(QColor::fromRgba(kInk), 1.5));
        p->setBrush(QColor::fromRgba(m_fill));
        p->drawRoundedRect(rect().adjusted(1, 1, -1, -1), 5, 5);
        if (m_flag) {
            p->setPen(QPen(QColor::fromRgba(kInk), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p->drawLine(QPointF(7, 5), QPointF(7, 15.5));
            p->setBrush(QColor::fromRgba(kInk));
            p->drawPolygon(QPolygonF({QPointF(7, 5), QPointF(14.5, 7.2), QPointF(7, 10)}));
        } else {
            p->setPen(QPen(QColor::fromRgba(kWhite), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p->setBrush(Qt::NoBrush);
            p->drawPolyline(QPolygonF({QPointF(5.5, 10.5), QPointF(8.5, 13.5), QPointF(14.5, 6.5)}));
        }
    }

private:
    quint32 m_fill;
    bool m_flag;
};

// One cell of the navigator.
QGraphicsWidget* navCell(const QString& number, bool answered, bool flagged, bool current,
                         std::function<void()> onTap, int index)
{
    const quint32 fill = flagged ? kYellow : answered ? kGreen : kWhite;
    const quint32 ink = !flagged && answered ? kWhite : kInk;
    auto* stack = new platform::ui::Stack;
    auto* label = new FitText(number, eeshHead(16, ink, 1.0));
    label->setMinFontSize(9);
    label->setTextAlign(Qt::AlignCenter);
    stack->add(new platform::ui::SizedBox(QSizeF(48, 44), label), Qt::AlignCenter);
    if (flagged)
        stack->add(new FlagIcon(true, kInk, 12), Qt::AlignTop | Qt::AlignRight);
    else if (answered)
        stack->add(kitText(QStringLiteral("✓"), eeshHead(11, kWhite, 1.0)),
                   Qt::AlignTop | Qt::AlignRight);
    auto* button = new StickerButton(stack, std::move(onTap));
    button->setObjectName(QStringLiteral("eesh-nav-cell-") + QString::number(index));
    button->setBackground(fill);
    button->setRadius(12);
    button->setBorderWidth(current ? 4 : 2.5);
    button->setDepth(2);
    button->setPadding(QMarginsF(2, 2, 2, 2));
    platform::ui::setSemantics(button, {.label = eeshNavCellLabel(number, answered, flagged),
                                        .role = platform::ui::SemanticsRole::Button,
                                        .excludeDescendants = true});
    return button;
}

// The navigator panel: built from the controller's state as it is now, it does not follow.
QGraphicsWidget* navigatorPanel(const EeshExamController& c, std::function<void(QVariant)> close)
{
    auto* column = new Column;
    column->setSpacing(12);
    auto* header = new Row;
    header->setSpacing(10);
    header->setCrossAlign(CrossAlign::Center);
    header->addFlex(kitText(QStringLiteral("Даалгаврууд"), eeshHead(20)), 1,
                    platform::ui::FlexFit::Loose);
    auto* answeredLegend = new Row;
    answeredLegend->setSpacing(4);
    answeredLegend->setCrossAlign(CrossAlign::Center);
    answeredLegend->add(new LegendSwatch(kGreen, false));
    answeredLegend->add(kitText(QStringLiteral("Хариулсан"), eeshText(13)));
    header->add(answeredLegend);
    auto* flaggedLegend = new Row;
    flaggedLegend->setSpacing(4);
    flaggedLegend->setCrossAlign(CrossAlign::Center);
    flaggedLegend->add(new LegendSwatch(kYellow, true));
    flaggedLegend->add(kitText(QStringLiteral("Тэмдэглэсэн"), eeshText(13)));
    header->add(flaggedLegend);
    auto* closePill = eeshPill({.icon = EeshIcon::close,
                                .onTap = [close] { close(QVariant()); },
                                .height = 40,
                                .key = QStringLiteral("eesh-nav-close")});
    platform::ui::setSemantics(closePill, {.label = zirvel::tr(QStringLiteral("Хаах")),
                                           .role = platform::ui::SemanticsRole::Button});
    header->add(closePill);
    column->add(header, CrossAlign::Stretch);

    const auto& tasks = c.attempt()->tasks;
    const int perRow = 10;
    for (int start = 0; start < int(tasks.size()); start += perRow) {
        auto* row = new Row;
        row->setSpacing(8);
        for (int i = start; i < std::min<int>(start + perRow, int(tasks.size())); ++i) {
            const EeshTask& t = tasks[size_t(i)];
            const auto a = c.answers().find(t.id);
            row->add(navCell(t.no.isEmpty() ? QString::number(i + 1) : t.no,
                             a != c.answers().end() && !a->second.isEmpty(),
                             c.flagged().contains(t.id), i == c.index(),
                             [close, i] { close(QVariant(i)); }, i));
        }
        column->add(row);
    }
    auto* footer = new Row;
    footer->setSpacing(10);
    footer->setCrossAlign(CrossAlign::Center);
    footer->addFlex(kitText(trArgs(QStringLiteral("Хариулаагүй: {0}"), {QString::number(c.unanswered())}),
                            eeshText(15)),
                    1, platform::ui::FlexFit::Loose);
    std::function<void()> finish;
    if (!c.locked())
        finish = [close] { close(QVariant(QStringLiteral("finish"))); };
    footer->add(eeshPill({.label = QStringLiteral("Шалгалт дуусгах"),
                          .onTap = finish,
                          .primary = true,
                          .key = QStringLiteral("eesh-nav-finish")}));
    column->add(footer, CrossAlign::Stretch);
    return eeshCard(column);
}

}  // namespace

// ---- the screen ----

EeshAttemptScreen::EeshAttemptScreen(QString attemptId,
                                     platform::state::ProviderContainer& container,
                                     platform::router::Router* router,
                                     std::shared_ptr<EeshExamController> controller,
                                     QGraphicsItem* parent)
    : EeshScreen(container, router, parent)
    , m_attemptId(std::move(attemptId))
    , m_controller(std::move(controller))
{
    setObjectName(QStringLiteral("eesh-attempt-screen"));
    if (!m_controller) {
        auto clock = container.read(eeshClockProvider);
        m_controller = EeshExamController::create(
            m_attemptId, eeshAttemptServer(container.read(eeshRepoProvider)),
            container.read(eeshLocalStoreProvider), clock);
    }
    m_sub = m_controller->listen([this] { changed(); });
    m_controller->load();
    m_ticker = platform::time::every(1s, [this] { tick(); });
    auto& life = platform::app::Lifecycle::instance();
    m_lifecycle = QObject::connect(&life, &platform::app::Lifecycle::stateChanged, this,
                                   [this](platform::app::LifecycleState state) {
                                       if (state == platform::app::LifecycleState::Resumed) {
                                           m_controller->resumeTiming();
                                           m_controller->checkTime();
                                       } else {
                                           m_controller->pauseTiming();
                                           m_controller->flush();
                                       }
                                   });
    if (m_router) {
        m_router->addBackHandler(
            [self = QPointer<EeshAttemptScreen>(this)] {
                if (!self)
                    return false;
                const auto& c = self->controller();
                if (!c.attempt() || c.result() || self->m_done)
                    return false;
                self->leave();
                return true;
            },
            this);
    }
    rebuild();
}

EeshAttemptScreen::~EeshAttemptScreen()
{
    if (m_card && !m_card->parentItem())
        delete m_card.data();
    QObject::disconnect(m_lifecycle);
    m_ticker.cancel();
    m_sub.close();
    // One last save; the controller goes when it has answered, either way.
    auto controller = m_controller;
    controller->pauseTiming();
    controller->flush().then([controller] { controller->dispose(); });
}

void EeshAttemptScreen::tick()
{
    m_controller->checkTime();
    maybeShowResult();
    if (m_clock) {
        if (const auto left = m_controller->remaining())
            m_clock->show(*left);
    }
}

void EeshAttemptScreen::changed()
{
    if (!m_prefetched && m_controller->attempt()) {
        m_prefetched = true;
        if (auto* c = m_container.get()) {
            QStringList names;
            for (const EeshTask& t : m_controller->attempt()->tasks) {
                const std::vector<EeshImage> figures =
                    t.text ? t.text->figures() : std::vector<EeshImage>{};
                for (const EeshImage& image : figures.empty() ? t.imgs : figures)
                    names << image.url;
            }
            for (const EeshImage& sheet : m_controller->attempt()->sheets)
                names << sheet.url;
            if (auto loader = c->read(eeshImageLoaderProvider); loader && !names.isEmpty())
                loader->prefetch(names);
        }
    }
    maybeShowResult();
    // An answer typed or chosen on the same page changes its controls in place.
    if (!m_buildQueued && m_shape == shapeNow() && refreshInPlace())
        return;
    // Several changes in one step build once.
    if (m_buildQueued)
        return;
    m_buildQueued = true;
    platform::time::defer([self = QPointer<EeshAttemptScreen>(this)] {
        if (!self)
            return;
        self->m_buildQueued = false;
        self->rebuild();
    });
}

void EeshAttemptScreen::maybeShowResult()
{
    if (m_done || !m_controller->result() || !m_router)
        return;
    if (dialogOpen() || !m_router->holdsOnTop(this))
        return;  // a later tick tries again
    m_done = true;
    if (auto* c = m_container.get())
        invalidateEesh(*c);
    m_router->replace(
        eeshHandOverLocation(m_attemptId, *m_controller->result(), m_controller->attempt()));
}

QString EeshAttemptScreen::shapeNow() const
{
    const auto& c = *m_controller;
    if (c.loadError() || !c.attempt() || c.result() || !c.task())
        return QStringLiteral("none");
    const EeshTask& t = *c.task();
    return QStringLiteral("%1|%2|%3|%4|%5%8%9|%6|%7")
        .arg(t.id)
        .arg(int(c.saveState()))
        .arg(c.flagged().contains(t.id))
        .arg(c.locked())
        .arg(c.timeUp())
        .arg(c.remaining().has_value())
        .arg(c.unanswered() == 0)
        .arg(c.finishing())
        .arg(c.finishPending());
}

bool EeshAttemptScreen::refreshInPlace()
{
    const auto& c = *m_controller;
    const EeshTask* t = c.task();
    if (!t || !m_body)
        return false;
    EeshTaskMarks marks;
    if (const auto a = c.answers().find(t->id); a != c.answers().end())
        marks.chosen = a->second.choice();
    if (const auto st = c.struck().find(t->id); st != c.struck().end())
        marks.struck.insert(st->second.begin(), st->second.end());
    auto ctl = m_controller;
    if (!c.locked())
        marks.onChoose = [ctl](const QString& l) { ctl->choose(l); };
    if (t->isOpen()) {
        if (!m_pad)
            return false;
        marks.activeSlot = c.slotFor(*t);
        EeshPadParams params = m_pad->params();
        params.values.clear();
        if (const auto a = c.answers().find(t->id); a != c.answers().end() && !a->second.choice())
            for (const auto& [k, v] : a->second.slots()) {
                params.values.insert(k, v);
                marks.typed.insert(k, v);
            }
        params.activeSlot = c.slotFor(*t);
        m_pad->setParams(std::move(params));
    } else {
        if (!m_choices)
            return false;
        EeshChoiceParams params = m_choices->params();
        params.chosen = marks.chosen;
        params.struck = marks.struck;
        m_choices->setParams(std::move(params));
    }
    m_body->setMarks(std::move(marks));
    return true;
}

void EeshAttemptScreen::keepFromPage()
{
    if (m_card)
        m_card->setParentItem(nullptr);  // kept for the same task (see buildCard)
}

QGraphicsWidget* EeshAttemptScreen::buildContent(QSizeF size)
{
    ++m_builds;
    m_shape = shapeNow();
    m_clock.clear();
    const auto& c = *m_controller;
    QGraphicsWidget* body = nullptr;
    if (c.loadError()) {
        auto* column = new Column;
        column->setSpacing(8);
        column->add(eeshPill({.icon = EeshIcon::back,
                              .onTap = [r = m_router] {
                                  if (r)
                                      r->popOrGo(QStringLiteral("/eesh"));
                              },
                              .key = QStringLiteral("eesh-back")}));
        column->addFlex(eeshErrorMessage(c.loadError(), [self = QPointer<EeshAttemptScreen>(this)] {
            if (!self)
                return;
            self->m_controller->clearLoadError();
            self->m_controller->load();
            self->rebuild();
        }));
        body = column;
    } else if (!c.attempt() || c.result() || !c.task()) {
        body = new EeshLoading;
    } else {
        const QSizeF inner(std::max(0.0, size.width() - 24), std::max(0.0, size.height() - 14));
        body = buildExam(*c.attempt(), *c.task(), inner);
    }
    auto* page = new EeshPage(body, QMarginsF(12, 8, 12, 6));
    auto* stack = new platform::ui::Stack(this);
    stack->add(page);
    if (c.attempt() && !c.result() && (c.timeUp() || c.finishing() || c.finishPending()))
        stack->add(buildOverlay());
    if (m_card && !m_card->parentItem())
        delete m_card.data();  // no card on this page
    return stack;
}

QGraphicsWidget* EeshAttemptScreen::buildExam(const EeshAttempt& attempt, const EeshTask& task,
                                              QSizeF size)
{
    const double width = std::min(1240.0, size.width());
    const bool compact = eeshAttemptCompact(size.width());
    const double side = eeshAttemptSideWidth(size.width());
    auto* column = new Column;
    column->setSpacing(8);
    column->add(buildTopBar(attempt, compact), CrossAlign::Stretch);

    const double bodyHeight = std::max(0.0, size.height() - 56);
    if (!task.isOpen()) {
        auto* cardBox =
            new platform::ui::SizedBox(QSizeF(std::min(912.0, width), -1), buildCard(task));
        column->addFlex(new platform::ui::Align(Qt::AlignHCenter, cardBox));
        column->add(buildBottomBar(task, compact, false, width), CrossAlign::Stretch);
    } else {
        const auto groups = eeshPadGroups(task);
        const eesh_pad::Fit fit =
            eesh_pad::fit(groups, task.slotKeys(), bodyHeight - 8 - 50, bodyHeight, side);
        QHash<QString, int> values;
        if (const auto a = m_controller->answers().find(task.id);
            a != m_controller->answers().end() && !a->second.choice())
            for (const auto& [k, v] : a->second.slots())
                values.insert(k, v);
        const bool locked = m_controller->locked();
        auto ctl = m_controller;
        auto* pad = new EeshOpenPad({.slots = task.slotKeys(),
                                     .values = values,
                                     .activeSlot = m_controller->slotFor(task),
                                     .onSlot = locked ? std::function<void(const QString&)>()
                                                      : [ctl](const QString& k) { ctl->selectSlot(k); },
                                     .onDigit = locked ? std::function<void(int)>()
                                                       : [ctl](int d) { ctl->digit(d); },
                                     .groups = groups,
                                     .notation = eeshSlotNotation(task)});
        pad->setObjectName(QStringLiteral("eesh-open-pad"));
        m_pad = pad;
        auto* row = new Row;
        row->setSpacing(10);
        row->setCrossAlign(CrossAlign::Stretch);
        if (!fit.tall) {
            row->add(new platform::ui::SizedBox(QSizeF(std::max(0.0, width - side - 10), -1),
                                                buildCard(task)));
            row->add(new platform::ui::SizedBox(QSizeF(side, -1), pad));
            column->addFlex(row);
            column->add(buildBottomBar(task, compact, false, width), CrossAlign::Stretch);
        } else {
            auto* left = new Column;
            left->setSpacing(8);
            left->addFlex(buildCard(task));
            left->add(buildBottomBar(task, compact, true, width), CrossAlign::Stretch);
            row->add(new platform::ui::SizedBox(QSizeF(std::max(0.0, width - fit.width - 10), -1), left));
            row->add(new platform::ui::SizedBox(QSizeF(fit.width, -1), pad));
            column->addFlex(row);
        }
    }
    auto* box = new platform::ui::SizedBox(QSizeF(width, -1), column);
    return new platform::ui::Align(Qt::AlignHCenter, box);
}

QGraphicsWidget* EeshAttemptScreen::buildTopBar(const EeshAttempt& attempt, bool compact)
{
    const auto& c = *m_controller;
    auto* row = new Row;
    row->setSpacing(8);
    row->setCrossAlign(CrossAlign::Center);
    auto* back = eeshPill({.icon = EeshIcon::back,
                           .onTap = [self = QPointer<EeshAttemptScreen>(this)] {
                               if (self)
                                   self->leave();
                           },
                           .key = QStringLiteral("eesh-back")});
    row->add(back);
    auto* title = new FitText(eeshPaperTitle(attempt), eeshHead(18));
    title->setMinFontSize(11);
    row->addFlex(title, 1, platform::ui::FlexFit::Tight);
    row->add(new SaveIcon(c.saveState()));
    if (c.saveState() == EeshSaveState::offline && !compact) {
        auto* word = kitText(QStringLiteral("Сүлжээгүй"), eeshText(13, 0xFFD94B3D));
        word->setMinFontSize(10);
        row->add(word);
    }
    auto* counter = eeshPill(
        {.label = QString::number(c.index() + 1) + QStringLiteral(" / ")
                  + QString::number(attempt.tasks.size()),
         .onTap = [self = QPointer<EeshAttemptScreen>(this)] {
             if (self)
                 self->openNavigator();
         },
         .height = 40,
         .key = QStringLiteral("eesh-nav")});
    platform::ui::setSemantics(counter, {.label = zirvel::tr(QStringLiteral("Даалгаврын жагсаалт")),
                                         .role = platform::ui::SemanticsRole::Button});
    row->add(counter);
    const bool sheets = !attempt.sheets.empty();
    if (sheets || attempt.subjectId() == u"chem") {
        const QString label = sheets ? QStringLiteral("Томьёо, хүснэгт") : QStringLiteral("Үелэх хүснэгт");
        auto* pill = eeshPill(
            {.label = compact ? std::nullopt : std::optional<QString>(label),
             .icon = sheets ? EeshIcon::book : EeshIcon::grid,
             .onTap = [self = QPointer<EeshAttemptScreen>(this), r = m_router, sheets] {
                 if (sheets && self)
                     self->openSheets();
                 else if (r)
                     (void)r->push(QStringLiteral("/periodic"));
             },
             .height = 40,
             .key = QStringLiteral("eesh-sheets")});
        platform::ui::setSemantics(
            pill, {.label = zirvel::tr(sheets ? QStringLiteral("Томьёо, үелэх хүснэгт") : label),
                   .role = platform::ui::SemanticsRole::Button});
        row->add(pill);
    }
    if (const auto left = c.remaining()) {
        auto* clock = new EeshClockView;
        clock->show(*left);
        m_clock = clock;
        row->add(clock);
    }
    return row;
}

QGraphicsWidget* EeshAttemptScreen::buildCard(const EeshTask& task)
{
    const auto& c = *m_controller;
    EeshTaskMarks marks;
    if (const auto a = c.answers().find(task.id); a != c.answers().end())
        marks.chosen = a->second.choice();
    if (const auto st = c.struck().find(task.id); st != c.struck().end())
        marks.struck.insert(st->second.begin(), st->second.end());
    auto ctl = m_controller;
    if (!c.locked())
        marks.onChoose = [ctl](const QString& l) { ctl->choose(l); };
    if (task.isOpen()) {
        marks.activeSlot = c.slotFor(task);
        if (const auto a = c.answers().find(task.id); a != c.answers().end() && !a->second.choice())
            for (const auto& [k, v] : a->second.slots())
                marks.typed.insert(k, v);
    }
    // The same task keeps its card, and so its scroll position; only the marks change.
    if (m_card && m_cardTask == task.id && m_body) {
        m_body->setMarks(std::move(marks));
        m_card->setParentItem(nullptr);
        return m_card;
    }
    if (m_card)
        delete m_card.data();
    EeshImageSource source = [h = m_container]() -> std::shared_ptr<EeshImageLoader> {
        auto* container = h.get();
        return container ? container->read(eeshImageLoaderProvider) : nullptr;
    };
    const QPointer<EeshAttemptScreen> self(this);
    auto* body = new EeshScrollImage({.task = task,
                                      .onZoom =
                                          [self, task, source] {
                                              if (!self || task.imgs.empty())
                                                  return;
                                              platform::ui::launch([self, task, source] {
                                                  return showEeshImageViewer(
                                                      self.data(), task.imgs,
                                                      eeshTaskLabel(task, false), 0, source);
                                              });
                                          },
                                      .marks = std::move(marks),
                                      .images = source});
    auto* card = eeshCard(body);
    card->setObjectName(QStringLiteral("eesh-task-") + task.id);
    m_card = card;
    m_body = body;
    m_cardTask = task.id;
    return card;
}

QGraphicsWidget* EeshAttemptScreen::buildBottomBar(const EeshTask& task, bool compact, bool padTall,
                                                   double width)
{
    const auto& c = *m_controller;
    auto ctl = m_controller;
    auto* row = new Row;
    row->setSpacing(8);
    row->setCrossAlign(CrossAlign::Center);
    auto* prev = eeshPill({.label = compact ? std::nullopt : std::optional<QString>(QStringLiteral("Өмнөх")),
                           .icon = EeshIcon::back,
                           .onTap = c.index() >= 1 ? std::function<void()>([ctl] { ctl->prev(); })
                                                   : std::function<void()>(),
                           .height = 50,
                           .key = QStringLiteral("eesh-prev")});
    platform::ui::setSemantics(prev, {.label = zirvel::tr(QStringLiteral("Өмнөх")),
                                      .role = platform::ui::SemanticsRole::Button});
    row->add(prev);

    const bool flagged = c.flagged().contains(task.id);
    const QString flagText = flagged ? QStringLiteral("Тэмдэглэсэн") : QStringLiteral("Дараа шалгах");
    auto* flagRow = new Row;
    flagRow->setSpacing(6);
    flagRow->setCrossAlign(CrossAlign::Center);
    flagRow->add(new FlagIcon(flagged, kInk));
    if (task.isOpen() && !compact)
        flagRow->add(kitText(flagText, eeshText(14)));
    auto* flag = new StickerButton(new platform::ui::SizedBox(QSizeF(-1, 50), flagRow),
                                   c.locked() ? std::function<void()>()
                                              : std::function<void()>([ctl] { ctl->toggleFlag(); }));
    flag->setObjectName(QStringLiteral("eesh-flag"));
    flag->setRadius(999);
    flag->setBackground(flagged ? kYellow : kWhite);
    flag->setPadding(QMarginsF(14, 0, 14, 0));
    flag->setEnabled(!c.locked());
    platform::ui::setSemantics(flag, {.label = zirvel::tr(flagText), .role = platform::ui::SemanticsRole::Button});
    row->add(flag);

    if (padTall) {
        row->addStretch();
    } else if (task.isOpen()) {
        row->addStretch();
    } else {
        std::set<QString> struck;
        if (const auto s = c.struck().find(task.id); s != c.struck().end())
            struck.insert(s->second.begin(), s->second.end());
        std::optional<QString> chosen;
        if (const auto a = c.answers().find(task.id); a != c.answers().end())
            chosen = a->second.choice();
        const bool locked = c.locked();
        auto* choices = new EeshChoiceRow(
            {.chosen = chosen,
             .struck = struck,
             .onChoose = locked ? std::function<void(const QString&)>()
                                : [ctl](const QString& l) { ctl->choose(l); },
             .onStrike = locked ? std::function<void(const QString&)>()
                                : [ctl](const QString& l) { ctl->toggleStrike(l); },
             .height = 48});
        m_choices = choices;
        // Between the pills: what is left of the row once they have their room, at most 560.
        const double pills = compact ? 64 + 64 + 64 + 24 : 130 + 64 + 190 + 24;
        auto* box = new platform::ui::SizedBox(
            QSizeF(std::clamp(width - pills, 0.0, 560.0), 48), choices);
        row->addFlex(new platform::ui::Align(Qt::AlignCenter, box));
    }
    if (c.isLast()) {
        row->add(eeshPill({.label = compact ? QStringLiteral("Дуусгах") : QStringLiteral("Шалгалт дуусгах"),
                           .onTap = c.locked() ? std::function<void()>()
                                               : [self = QPointer<EeshAttemptScreen>(this)] {
                                                     if (self)
                                                         self->confirmFinish();
                                                 },
                           .height = 50,
                           .primary = true,
                           .key = QStringLiteral("eesh-finish")}));
    } else {
        auto* next = eeshPill({.label = compact ? std::nullopt : std::optional<QString>(QStringLiteral("Дараах")),
                               .icon = compact ? EeshIcon::chevronRight : EeshIcon::none,
                               .onTap = [ctl] { ctl->next(); },
                               .height = 50,
                               .primary = true,
                               .key = QStringLiteral("eesh-next")});
        platform::ui::setSemantics(next, {.label = zirvel::tr(QStringLiteral("Дараах")),
                                          .role = platform::ui::SemanticsRole::Button});
        row->add(next);
    }
    return row;
}

QGraphicsWidget* EeshAttemptScreen::buildOverlay()
{
    const auto& c = *m_controller;
    const EeshFinishOverlayForm form =
        eeshFinishOverlayForm(c.timeUp(), c.finishPending() && !c.finishing());
    auto* column = new Column;
    column->setSpacing(12);
    column->setCrossAlign(CrossAlign::Center);
    const char* title = form == EeshFinishOverlayForm::offline  ? "Сүлжээ алга"
                        : form == EeshFinishOverlayForm::timeUp ? "Хугацаа дууслаа"
                                                                : "Дуусгаж байна…";
    column->add(kitText(QString::fromUtf8(title), eeshHead(22)));
    auto* body = kitText(form == EeshFinishOverlayForm::offline
                             ? QStringLiteral("Хариу утсанд хадгалагдсан. Сүлжээ орж ирмэгц илгээж дүнг гаргана.")
                             : QStringLiteral("Хариуг илгээж, дүнг гаргаж байна."),
                         eeshText(15), 4);
    body->setTextAlign(Qt::AlignCenter);
    column->add(body, CrossAlign::Stretch);
    if (form == EeshFinishOverlayForm::offline) {
        auto ctl = m_controller;
        column->add(eeshPill({.label = QStringLiteral("Дахин оролдох"),
                              .onTap = [ctl] { ctl->finish(); },
                              .primary = true,
                              .key = QStringLiteral("eesh-finish-retry")}));
    } else {
        column->add(new EeshLoading);
    }
    auto* card = eeshCard(new platform::ui::SizedBox(QSizeF(360, -1), column));
    card->setObjectName(QStringLiteral("eesh-finish-overlay"));
    auto* dim = new Dimmer;
    dim->setChild(new platform::ui::Align(Qt::AlignCenter, card));
    return dim;
}

void EeshAttemptScreen::leave()
{
    platform::ui::launch([self = QPointer<EeshAttemptScreen>(this)]() -> QCoro::Task<void> {
        if (!self)
            co_return;
        ++self->m_dialogs;
        const bool yes = co_await eeshConfirm(
            self.data(), zirvel::tr(QStringLiteral("Шалгалтаас гарах уу?")),
            zirvel::tr(QStringLiteral("Хариу хадгалагдсан. Хугацаа зогсохгүй — ЭЕШ хэсгээс «Үргэлжлүүлэх»-ээр буцаж орно.")),
            zirvel::tr(QStringLiteral("Гарах")), zirvel::tr(QStringLiteral("Үлдэх")));
        if (!self)
            co_return;
        --self->m_dialogs;
        if (!yes)
            co_return;
        auto controller = self->m_controller;
        co_await platform::time::waitWithLimit(controller->flush().wait(), 3s);
        if (!self)
            co_return;
        self->m_done = true;
        if (auto* c = self->m_container.get())
            invalidateEesh(*c);
        if (self->m_router)
            self->m_router->popOrGo(QStringLiteral("/eesh"));
    });
}

void EeshAttemptScreen::confirmFinish()
{
    platform::ui::launch([self = QPointer<EeshAttemptScreen>(this)]() -> QCoro::Task<void> {
        if (!self)
            co_return;
        const auto& c = self->controller();
        const bool contest = c.attempt() && c.attempt()->mode == EeshMode::contest;
        ++self->m_dialogs;
        const bool yes = co_await eeshConfirm(
            self.data(), zirvel::tr(QStringLiteral("Шалгалт дуусгах уу?")),
            eeshFinishBody(c.unanswered(), int(c.flagged().size()), contest),
            zirvel::tr(QStringLiteral("Дуусгах")), zirvel::tr(QStringLiteral("Үргэлжлүүлэх")));
        if (!self)
            co_return;
        --self->m_dialogs;
        if (yes)
            co_await self->m_controller->finish().wait();
        if (self)
            self->maybeShowResult();
    });
}

void EeshAttemptScreen::openSheets()
{
    if (!m_controller->attempt() || m_controller->attempt()->sheets.empty())
        return;
    EeshImageSource source = [h = m_container]() -> std::shared_ptr<EeshImageLoader> {
        auto* container = h.get();
        return container ? container->read(eeshImageLoaderProvider) : nullptr;
    };
    platform::ui::launch([self = QPointer<EeshAttemptScreen>(this), sheets = m_controller->attempt()->sheets,
                          source] {
        return showEeshImageViewer(self.data(), sheets, zirvel::tr(QStringLiteral("Томьёо, үелэх хүснэгт")),
                                   0, source);
    });
}

void EeshAttemptScreen::openNavigator()
{
    auto* host = platform::ui::OverlayHost::of(this);
    if (!host || !m_controller->attempt())
        return;
    auto overlay = std::make_shared<QPointer<platform::ui::Overlay>>();
    auto* panel = navigatorPanel(*m_controller, [overlay](QVariant v) {
        if (*overlay)
            (*overlay)->close(v);
    });
    platform::ui::DialogOptions options;
    options.barrierValue = QVariant();
    options.insets = QMarginsF(24, 16, 24, 16);
    options.opener = this;
    ++m_dialogs;
    platform::ui::Overlay* open = host->openDialog(panel, options);
    *overlay = open;
    open->onClosed([self = QPointer<EeshAttemptScreen>(this)](const platform::ui::OverlayValue& v) {
        if (!self)
            return;
        --self->m_dialogs;
        if (v && v->typeId() == QMetaType::QString && v->toString() == u"finish")
            self->confirmFinish();
        else if (v && v->typeId() == QMetaType::Int)
            self->m_controller->goTo(v->toInt());
        self->maybeShowResult();
    });
}

QGraphicsWidget* makeEeshAttemptScreen(const QString& attemptId,
                                       platform::state::ProviderContainer& container,
                                       platform::router::Router* router)
{
    return new EeshAttemptScreen(attemptId, container, router);
}

}  // namespace zirvel
