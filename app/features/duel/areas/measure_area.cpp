#include "app/features/duel/areas/measure_area.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/duel/areas/duel_number_texts.h"
#include "app/features/duel/areas/measure_cylinder_painter.h"
#include "app/state/duel/duel_controller.h"
#include "app/state/duel/duel_mode_hooks.h"
#include "app/state/duel_ext/measure_ext.h"
#include "platform/time/clock.h"
#include "platform/time/ticker.h"
#include "platform/ui/input/pointer_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"

#include <QPainter>

namespace zirvel {

namespace {

namespace ui = platform::ui;

// The cylinder, repainted only when what it shows changes.
class CylinderItem : public QGraphicsWidget {
public:
    CylinderItem()
    {
        setObjectName(QStringLiteral("duel-measure-cylinder"));
        setAcceptedMouseButtons(Qt::NoButton);
    }
    void set(const CylinderInputs& in)
    {
        if (in == m_in)
            return;
        m_in = in;
        update();
    }
    const CylinderInputs& inputs() const { return m_in; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        m_frames.paint(p, size(), m_in);
    }
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF&) const override
    {
        // As wide as the tube and its scale need (2.3 tubes), any height.
        return which == Qt::MinimumSize ? QSizeF(239, 120) : QSizeF(239, 420);
    }

private:
    CylinderInputs m_in;
    CylinderFrames m_frames;
};

StickerButton* button(const QString& key, const QString& source, quint32 background,
                      std::function<void()> onTap)
{
    auto* label = kitText(source, AppText::body(16, {.color = AppColors::white, .weight = 900}));
    label->setTextAlign(Qt::AlignHCenter);
    auto* b = new StickerButton(label, std::move(onTap));
    b->setObjectName(key);
    b->setBackground(background);
    b->setForeground(AppColors::white);
    b->setPadding(QMarginsF(20, 12, 20, 12));
    return b;
}

// A small outlined tag in its colour over white: "+1 түрүүлсэн", "Асгарлаа".
QGraphicsWidget* tag(const QString& key, const QString& source, quint32 color)
{
    auto* text = kitText(source, AppText::body(11.5, {.color = color, .weight = 900}));
    auto* box = new DecoratedBox(text);
    ui::BoxStyle style;
    const QColor c = QColor::fromRgba(color);
    style.fill = ui::overWhite(c, 0.16);
    style.borderColor = c;
    style.borderWidth = 1.8;
    style.radius = 999;
    box->setBoxStyle(style);
    box->setPadsBorder(true);
    box->setPadding(QMarginsF(8, 2, 8, 2));
    box->setObjectName(key);
    return box;
}

// One side's line of a judged round: its dot, what it measured and scored, and its tags.
QGraphicsWidget* resultRow(const QString& key, quint32 color, const MeasureSide& side,
                           double division, bool mine)
{
    auto* column = new ui::Column;
    column->setObjectName(key);
    column->setSpacing(3);
    column->setCrossAlign(ui::CrossAlign::Stretch);
    auto* line = new ui::Row;
    line->setSpacing(6);
    line->setCrossAlign(ui::CrossAlign::Center);
    auto* dot = new DecoratedBox;
    ui::BoxStyle style;
    style.fill = QColor::fromRgba(color);
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 1.5;
    style.radius = 999;
    dot->setBoxStyle(style);
    line->add(new ui::SizedBox(QSizeF(11, 11), dot));
    const QString text =
        side.submitted && side.volume
            ? zirvel::trCount(mine ? QStringLiteral("Та: {0} мл · {1} оноо")  // l10n: count
                                   : QStringLiteral("Өрсөлдөгч: {0} мл · {1} оноо"),  // l10n: count
                              side.points,
                              {measureReading(*side.volume, division), QString::number(side.points)})
            : zirvel::trArgs(mine ? QStringLiteral("Та: {0}") : QStringLiteral("Өрсөлдөгч: {0}"),
                             {zirvel::tr(QStringLiteral("Илгээгээгүй"))});
    auto* label = new FitText(text, AppText::body(13, {.color = AppColors::ink, .weight = 800}));
    label->setObjectName(key + QStringLiteral("-text"));
    line->addFlex(label);
    column->add(line);
    if (side.bonus > 0 || side.spilled) {
        auto* tags = new ui::Row;
        tags->setSpacing(6);
        if (side.bonus > 0)
            tags->add(tag(key + QStringLiteral("-bonus"), QStringLiteral("+1 түрүүлсэн"),
                          AppColors::green));
        if (side.spilled)
            tags->add(tag(key + QStringLiteral("-spilled"), QStringLiteral("Асгарлаа"),
                          AppColors::red));
        tags->addStretch();
        column->add(tags);
    }
    return column;
}

// The task card: the round and its seconds over the target, the cylinder's size, then what the
// round is waiting for or, once judged, both sides' readings.
class TaskCard : public DecoratedBox {
public:
    explicit TaskCard(const TextStyle& taskStyle)
    {
        setObjectName(QStringLiteral("duel-measure-card"));
        setBoxStyle(sheetBoxStyle(2.5, 18, 5));
        setPadsBorder(true);
        setClipInner(true);
        auto* column = new ui::Column;
        column->setCrossAlign(ui::CrossAlign::Stretch);
        auto* head = new ui::Row;
        head->setSpacing(8);
        const TextStyle headStyle = AppText::body(12.5, {.color = AppColors::white, .weight = 900});
        m_round = new FitText(QString(), headStyle);
        m_round->setObjectName(QStringLiteral("duel-measure-round"));
        m_secs = new FitText(QString(), headStyle);
        m_secs->setObjectName(QStringLiteral("duel-measure-secs"));
        head->addFlex(m_round);
        head->add(m_secs);
        auto* band = new DecoratedBox(head);
        ui::BoxStyle bandStyle;
        bandStyle.fill = QColor::fromRgba(AppColors::teal);
        band->setBoxStyle(bandStyle);
        band->setPadding(QMarginsF(12, 6, 12, 6));
        column->add(band);
        auto* body = new ui::Column;
        body->setSpacing(8);
        body->setCrossAlign(ui::CrossAlign::Stretch);
        m_target = new FitText(QString(), taskStyle);
        m_target->setObjectName(QStringLiteral("duel-measure-target"));
        m_target->setMaxLines(2);
        m_size = new FitText(QString(), AppText::body(12.5, {.color = AppColors::ink, .weight = 700}));
        m_size->setMaxLines(2);
        m_size->setObjectName(QStringLiteral("duel-measure-size"));
        m_rows = new ui::Slot;
        body->add(m_target);
        body->add(m_size);
        body->add(m_rows);
        auto* padded = new DecoratedBox(body);
        padded->setPadding(QMarginsF(12, 10, 12, 12));
        column->add(padded);
        setChild(column);
    }

    FitText* target() const { return m_target; }

    void show(const MeasureExt& m, qint64 nowMs)
    {
        const bool judged = m.result && m.result->round == m.round;
        m_round->setText(zirvel::trArgs(QStringLiteral("Раунд {0}/{1}"),
                                        {QString::number(m.round + 1), QString::number(m.roundCount)}));
        QString secs;
        if (!judged) {
            const qint64 left = m.roundEndsLocal ? *m.roundEndsLocal - nowMs : 0;
            secs = QString::fromUtf8("⏱ ")
                   + QString::number(std::clamp<qint64>((left + 999) / 1000, 0, 99));
        }
        m_secs->setText(secs);
        m_size->setText(zirvel::trArgs(QStringLiteral("Хэмжээст цилиндр: {0} мл · хуваарь {1} мл"),
                                       {measureFmt(m.capacity), measureFmt(m.division)}));
        // The rows under them change only with the round's stage, not with every tick.
        const auto side = [](const MeasureSide& x) {
            return QStringLiteral("%1/%2/%3/%4/%5")
                .arg(x.submitted)
                .arg(x.volume ? *x.volume : -1)
                .arg(x.points)
                .arg(x.bonus)
                .arg(x.spilled);
        };
        const QString stage =
            judged ? QStringLiteral("r%1:%2:%3").arg(m.round).arg(side(m.result->you), side(m.result->opp))
                   : QStringLiteral("w%1%2").arg(m.submitted || m.awaiting).arg(m.oppSubmitted);
        if (stage == m_stage)
            return;
        m_stage = stage;
        auto* rows = new ui::Column;
        rows->setSpacing(6);
        rows->setCrossAlign(ui::CrossAlign::Stretch);
        if (judged) {
            rows->add(resultRow(QStringLiteral("duel-measure-you"), AppColors::orange,
                                m.result->you, m.division, true));
            rows->add(resultRow(QStringLiteral("duel-measure-opp"), AppColors::blue,
                                m.result->opp, m.division, false));
        } else {
            if (m.submitted || m.awaiting) {
                auto* sent = new FitText(
                    QString::fromUtf8("⏳ ")
                        + zirvel::tr(QStringLiteral("Илгээлээ — өрсөлдөгчийг хүлээж байна…")),
                    AppText::body(12.5, {.color = AppColors::readable(AppColors::green),
                                         .weight = 800}));
                sent->setMaxLines(2);
                sent->setObjectName(QStringLiteral("duel-measure-sent"));
                rows->add(sent);
            }
            if (m.oppSubmitted)
                rows->add(tag(QStringLiteral("duel-measure-opp-ready"),
                              QStringLiteral("Өрсөлдөгч бэлэн боллоо"), AppColors::blue),
                          ui::CrossAlign::Start);
        }
        m_rows->setChild(rows);
    }

private:
    FitText* m_round = nullptr;
    FitText* m_secs = nullptr;
    FitText* m_target = nullptr;
    FitText* m_size = nullptr;
    ui::Slot* m_rows = nullptr;
    QString m_stage;
};

class MeasureBody : public DuelLiveView {
public:
    MeasureBody(const DuelState& state, MeasureActions actions)
        : m_actions(std::move(actions))
        , m_ticker([this](platform::time::Micros) { showVolume(); })
    {
        setObjectName(QStringLiteral("duel-measure-area"));
        auto* row = new ui::Row;
        row->setSpacing(20);
        row->setMainAlign(ui::MainAlign::Center);
        row->setCrossAlign(ui::CrossAlign::Center);
        m_cylinder = new CylinderItem;
        auto* side = new ui::Column;
        side->setSpacing(12);
        m_card = new TaskCard(m_taskStyle);
        m_target = m_card->target();
        m_spill = kitText(QStringLiteral("Асгарлаа!"),
                          AppText::display(20, {.color = AppColors::red, .weight = 900}));
        m_spill->setObjectName(QStringLiteral("duel-measure-spilled"));
        m_pour = new ui::PointerArea;
        m_pour->setObjectName(QStringLiteral("duel-measure-pour"));
        m_pour->setContent(button(QStringLiteral("duel-measure-pour-face"),
                                  QStringLiteral("Дарж цутгах"), AppColors::blue, {}));
        m_pour->setOnHoldStart([this] {
            if (m_canAct && m_actions.pourStart)
                m_actions.pourStart();
        });
        m_pour->setOnHoldEnd([this](bool) {
            if (m_actions.pourStop)
                m_actions.pourStop();
        });
        m_drop = button(QStringLiteral("duel-measure-drop"), QStringLiteral("Дусал нэм"),
                        AppColors::teal, [this] {
                            if (m_canAct && m_actions.drop)
                                m_actions.drop();
                        });
        m_done = button(QStringLiteral("duel-measure-done"), QStringLiteral("БОЛЛОО"),
                        AppColors::green, [this] {
                            if (m_canAct && m_actions.submit)
                                m_actions.submit();
                        });
        m_preparing = kitText(QStringLiteral("Цилиндр бэлдэж байна…"),
                              AppText::display(20, {.color = AppColors::ink, .weight = 900}));
        m_preparing->setObjectName(QStringLiteral("duel-measure-preparing"));
        auto* hint = kitText(QStringLiteral("Дарж байгаад цутга, ойртохоор дусаа · Менискийн доод хэсгээр унш"),
                             AppText::body(11.5, {.color = AppColors::muted, .weight = 700}), 2);
        hint->setTextAlign(Qt::AlignHCenter);
        hint->setObjectName(QStringLiteral("duel-measure-hint"));
        side->add(m_spill);
        side->add(m_pour);
        side->add(m_drop);
        side->add(m_done);
        side->add(hint);
        // The card and the controls share what the cylinder leaves, each at most 340 wide.
        const auto atMost340 = [](QGraphicsWidget* child) {
            auto* box = new ui::SizedBox(QSizeF(-1, -1), child);
            box->setMaxSize(QSizeF(340, -1));
            return box;
        };
        row->addFlex(atMost340(m_card));
        row->add(m_cylinder, ui::CrossAlign::Stretch);
        row->addFlex(atMost340(side));
        m_row = row;
        auto* stack = new ui::Stack;
        stack->add(row);
        stack->add(m_preparing, Qt::AlignCenter);
        setChild(stack);
        setState(state);
    }

    void setState(const DuelState& s) override
    {
        const auto* m = extAs<MeasureExt>(s);
        m_ext = m ? std::make_shared<MeasureExt>(*m) : nullptr;
        m_canAct = m && m->canAct();
        const bool preparing = !m || m->round < 0;
        m_preparing->setVisible(preparing);
        m_row->setVisible(!preparing);
        if (m && m->round >= 0) {
            m_card->show(*m, platform::time::nowMs());
            // The task while the round runs; once it is judged, the target beside the result marks.
            const bool judged = m->result && m->result->round == m->round;
            m_target->setStyle(judged ? m_judgedStyle : m_taskStyle);
            m_target->setMaxLines(judged ? 1 : 2);
            m_target->setText(judged
                                  ? zirvel::trArgs(QStringLiteral("Зорилт: {0} мл"), {measureFmt(m->result->target)})
                                  : zirvel::trArgs(QStringLiteral("{0} мл хэмжиж ав"), {measureFmt(m->target)}));
        }
        for (QGraphicsWidget* b : {static_cast<QGraphicsWidget*>(m_pour), static_cast<QGraphicsWidget*>(m_drop),
                                   static_cast<QGraphicsWidget*>(m_done)})
            b->setEnabled(m_canAct);
        if (m && m->pouring())
            m_ticker.start();
        else
            m_ticker.stop();
        showVolume();
    }

private:
    void showVolume()
    {
        CylinderInputs in;
        in.tubeWidth = 104;
        if (m_ext) {
            in.capacity = m_ext->capacity;
            in.division = m_ext->division;
            in.volume = m_ext->volumeAt(platform::time::nowMs());
            in.capacityLabel = zirvel::trArgs(QStringLiteral("{0} мл"), {measureFmt(m_ext->capacity)});
            if (m_ext->result && m_ext->result->round == m_ext->round) {
                in.target = m_ext->result->target;
                in.mine = m_ext->result->you.volume;
                in.opponent = m_ext->result->opp.volume;
            }
        }
        m_cylinder->set(in);
        m_spill->setVisible(cylinderOverflows(in));
    }

    MeasureActions m_actions;
    platform::time::Ticker m_ticker;
    std::shared_ptr<const MeasureExt> m_ext;
    bool m_canAct = false;
    CylinderItem* m_cylinder = nullptr;
    const TextStyle m_taskStyle = AppText::display(30, {.color = AppColors::ink, .weight = 900});
    const TextStyle m_judgedStyle = AppText::display(24, {.color = AppColors::green, .weight = 900});
    QGraphicsWidget* m_row = nullptr;
    TaskCard* m_card = nullptr;
    FitText* m_preparing = nullptr;
    FitText* m_target = nullptr;
    FitText* m_spill = nullptr;
    ui::PointerArea* m_pour = nullptr;
    StickerButton* m_drop = nullptr;
    StickerButton* m_done = nullptr;
};

}  // namespace

DuelLiveView* makeMeasureArea(const DuelState& state, MeasureActions actions)
{
    return new MeasureBody(state, std::move(actions));
}

QGraphicsWidget* makeMeasureArea(const DuelState& state,
                                 const std::shared_ptr<DuelController>& controller)
{
    const std::weak_ptr<DuelController> weak = controller;
    MeasureActions actions;
    actions.pourStart = [weak] {
        if (auto c = weak.lock())
            measurePourStartImpl(*c);
    };
    actions.pourStop = [weak] {
        if (auto c = weak.lock())
            measurePourStopImpl(*c);
    };
    actions.drop = [weak] {
        if (auto c = weak.lock())
            measureDropImpl(*c);
    };
    actions.submit = [weak] {
        platform::ui::launch([weak]() -> QCoro::Task<void> {
            if (auto c = weak.lock())
                return measureSubmitImpl(*c);
            return []() -> QCoro::Task<void> { co_return; }();
        });
    };
    return makeMeasureArea(state, std::move(actions));
}

}  // namespace zirvel
