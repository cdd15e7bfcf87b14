#include "app/features/duel/duel_frame_views.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/subjects/subject.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/user_avatar.h"
#include "app/features/duel/countdown_number.h"
#include "app/features/duel/duel_clock.h"
#include "app/features/duel/duel_hud_motion.h"
#include "app/features/duel/duel_mcq_layout.h"
#include "app/features/duel/duel_mode_icon.h"
#include "app/features/duel/duel_view_parts.h"
#include "app/features/duel/duel_result_texts.h"
#include "app/features/duel/duel_waiting_face.h"
#include "app/state/duel/duel_mode_offer.h"
#include "platform/time/clock.h"
#include "platform/ui/layout/grid.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/item_motion.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/scene/messenger.h"
#include "platform/ui/text/unicode.h"

#include <QPainter>

namespace zirvel {

using namespace platform::ui;

namespace {

using namespace duel_parts;

StickerButton* pillButton(const QString& key, const QString& source, quint32 background,
                          quint32 foreground, std::function<void()> onTap, double side = 24,
                          bool capitals = false)
{
    const TextStyle style = AppText::body(15, {.color = foreground, .weight = 900});
    auto* label = capitals ? shown(platform::ui::toUpperText(zirvel::tr(source)), style)
                           : kitText(source, style);
    label->setTextAlign(Qt::AlignHCenter);
    auto* button = new StickerButton(label, std::move(onTap));
    button->setObjectName(key);
    button->setBackground(background);
    button->setForeground(foreground);
    button->setPadding(QMarginsF(side, 11, side, 11));
    if (!button->isEnabled())
        button->setDepth(0);
    return button;
}

QGraphicsWidget* modeChip(const DuelState& state, double iconSize, double textSize)
{
    if (!state.mode)
        return nullptr;
    auto* row = new Row;
    row->setSpacing(10);
    row->setCrossAlign(CrossAlign::Center);
    row->add(new DuelModeIcon(*state.mode, iconSize));
    QString text = zirvel::tr(state.mode->title());
    if (duelSubjectOf(state.subject) != QLatin1String("chem"))
        text += QStringLiteral(" · ") + zirvel::tr(subjectById(state.subject).title);
    row->add(shown(text, AppText::body(textSize, {.color = AppColors::ink, .weight = 900})));
    auto* chip = pill(row, AppColors::white, 16);
    chip->setObjectName(QStringLiteral("duel-mode-chip"));
    return chip;
}

// One side of the waiting or countdown row: a picture over a label.
QGraphicsWidget* side(QGraphicsWidget* picture, const QString& label, const QString& second,
                      double width, double labelSize)
{
    auto* column = new Column;
    column->setSpacing(6);
    column->setCrossAlign(CrossAlign::Center);
    column->add(picture);
    column->add(centred(shown(label, AppText::body(labelSize, {.color = AppColors::ink,
                                                               .weight = 800}))),
                CrossAlign::Stretch);
    if (!second.isNull())
        column->add(centred(shown(second, AppText::body(13, {.color = kDark, .weight = 800}))),
                    CrossAlign::Stretch);
    return new SizedBox(QSizeF(width, -1), column);
}

// The banner of a duel started from an activity: a won duel has counted for the activity, which
// the learner finishes on its page; any other end says what a win would do.
QGraphicsWidget* activityBanner(bool won, const DuelIntroLook& look)
{
    auto* row = new Row;
    row->setSpacing(10);
    row->setCrossAlign(CrossAlign::Center);
    const quint32 green = AppColors::readable(AppColors::green);
    if (won) {
        auto* tick = pill(centred(shown(QString::fromUtf8("✓"),
                                        AppText::body(15, {.color = AppColors::white,
                                                           .weight = 900}))),
                          AppColors::green, 13, 0, QMarginsF(0, 0, 0, 0));
        row->add(new SizedBox(QSizeF(26, 26), tick));
    }
    auto* text = new FitText(
        zirvel::tr(won ? QStringLiteral("Ялалт тоологдлоо — даалгавартаа буцаад ✓ дарна уу")
                       : QStringLiteral("Ялбал даалгавар биелнэ.")),
        AppText::body(15, {.color = won ? green : AppColors::ink, .weight = 800}));
    text->setMaxLines(2);
    text->setMinFontSize(10);
    text->setObjectName(QStringLiteral("duel-result-activity-banner-text"));
    row->addFlex(text);
    // White under the green at 16 %.
    const QColor tinted = overWhite(QColor::fromRgba(AppColors::green), 0.16);
    auto* banner = new DecoratedBox(row);
    BoxStyle style;
    style.fill = won ? tinted : QColor::fromRgba(AppColors::white);
    style.borderColor = QColor::fromRgba(won ? green : AppColors::ink);
    style.borderWidth = 2.5;
    style.radius = 999;
    banner->setBoxStyle(style);
    banner->setPadsBorder(true);
    banner->setPadding(QMarginsF(14, 8, 18, 8));
    if (won) {
        setFade(banner, look.popOpacity);
        setCentreScale(banner, look.popScale);
    }
    banner->setObjectName(QStringLiteral("duel-result-activity-banner"));
    return banner;
}

}  // namespace

void paintDuelPlaceholder(QPainter& p, double size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double r = size / 2 - 1.5;
    const QPointF c(size / 2, size / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(0xFFFFF6EA));
    p.drawEllipse(c, r, r);
    QPen pen(QColor::fromRgba(AppColors::ink), 3);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Qt counts angles counter-clockwise in sixteenths of a degree; the dashes run clockwise.
    for (const DuelDash& d : duelPlaceholderDashes())
        p.drawArc(box, int(-d.startDeg * 16), int(-d.spanDeg * 16));
    QFont font(AppText::displayFamily);
    font.setPixelSize(int(0.42 * size));
    font.setWeight(QFont::Black);
    p.setFont(font);
    p.setPen(QColor::fromRgba(AppColors::muted));
    p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("?"));
    p.restore();
}

namespace {

// The dashed placeholder avatar of a side still unknown.
class DashedCircle : public LayoutBox {
public:
    explicit DashedCircle(double size)
        : m_size(size)
    {
        setObjectName(QStringLiteral("duel-dashed-circle"));
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        paintDuelPlaceholder(*p, m_size);
    }

protected:
    QSizeF measureContent(QSizeF) const override { return {m_size, m_size}; }
    void arrange(const QRectF&) override {}

private:
    double m_size;
};

QGraphicsWidget* scaledDown(QGraphicsWidget* child)
{
    return new FitBox(FitBox::Fit::ScaleDown, child);
}

}  // namespace

QGraphicsWidget* makeDuelWaitingView(const DuelState& state, const DuelMe& me,
                                     std::chrono::milliseconds elapsed,
                                     const DuelWaitingActions& actions)
{
    const DuelWaitingFace face = duelWaitingFace(state, elapsed);
    auto* column = new Column;
    column->setSpacing(16);
    column->setCrossAlign(CrossAlign::Center);
    if (auto* chip = modeChip(state, 32, 16))
        column->add(chip);

    auto* people = new Row;
    people->setCrossAlign(CrossAlign::Center);
    people->add(side(new UserAvatar(me.avatarUrl, me.name, 72, 3), zirvel::tr(QStringLiteral("Та")),
                     QString(), 130, 14));
    people->add(shown(QStringLiteral("vs"), AppText::display(26, {.color = AppColors::muted,
                                                                  .weight = 900})));
    if (face.other == DuelWaitingOther::invitee)
        people->add(side(new UserAvatar(std::nullopt, *state.inviteeName, 72, 3),
                         *state.inviteeName, QString(), 130, 14));
    else
        people->add(side(new DashedCircle(72),
                         face.other == DuelWaitingOther::searching
                             ? zirvel::tr(QStringLiteral("Хайж байна"))
                             : QStringLiteral("?"),
                         QString(), 130, 14));
    column->add(people);

    auto* title = centred(shown(face.title, AppText::display(22, {.height = 1.15, .weight = 900}), 2));
    title->setObjectName(QStringLiteral("duel-wait-title"));
    column->add(title, CrossAlign::Stretch);
    if (face.hint) {
        auto* hint = centred(
            shown(*face.hint, AppText::body(14, {.color = kDark, .height = 1.3, .weight = 700}), 3));
        hint->setObjectName(QStringLiteral("duel-wait-hint"));
        column->add(new SizedBox(QSizeF(560, -1), hint));
    }

    auto* buttons = new Row;
    buttons->setSpacing(12);
    if (face.botButton)
        buttons->add(pillButton(QStringLiteral("duel-wait-bot"), QStringLiteral("Боттой тоглох"),
                                AppColors::readable(AppColors::green), AppColors::white,
                                actions.onPlayBot));
    if (face.waitMoreButton)
        buttons->add(pillButton(QStringLiteral("duel-wait-more"), QStringLiteral("Дахин хүлээх"),
                                AppColors::orange, AppColors::white, actions.onWaitMore));
    buttons->add(pillButton(QStringLiteral("duel-wait-cancel"), QStringLiteral("Цуцлах"),
                            AppColors::white, AppColors::ink, actions.onCancel,
                            face.wideCancel ? 30 : 24));
    column->add(buttons);
    auto* view = scaledDown(column);
    view->setObjectName(QStringLiteral("duel-waiting"));
    return view;
}

namespace {

int countdownOf(const DuelState& s, qint64 nowLocal)
{
    return duelCountdownNumber(s.startAtLocal ? std::optional<qint64>(*s.startAtLocal - nowLocal)
                                              : std::nullopt);
}

// The countdown kept while it runs: each new number replaces the old one by a 250 ms switch in
// which it fades in while shrinking from 1.6 times its size.
class CountdownView : public DuelLiveView {
public:
    CountdownView(const DuelState& state, const DuelMe& me, std::optional<int> myWins,
                  qint64 nowLocal)
    {
        setObjectName(QStringLiteral("duel-countdown"));
        auto* column = new Column;
        column->setSpacing(18);
        column->setCrossAlign(CrossAlign::Center);
        if (auto* chip = modeChip(state, 34, 17))
            column->add(chip);
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Center);
        row->add(side(new UserAvatar(me.avatarUrl, me.name, 96, 3),
                      zirvel::tr(QStringLiteral("Та")),
                      myWins ? zirvel::trCount(QStringLiteral("{0} ялалт"), *myWins)
                             : QStringLiteral(""),
                      220, 20));
        m_number = row->add(new CountdownNumber(countdownOf(state, nowLocal),
                                                CountdownNumber::duelLook()));
        const QString oppName = state.opponent ? state.opponent->name : QStringLiteral("?");
        row->add(side(new UserAvatar(state.opponent ? state.opponent->avatarUrl : std::nullopt,
                                     oppName, 96, 3),
                      state.opponent ? state.opponent->name
                                     : zirvel::tr(QStringLiteral("Өрсөлдөгч")),
                      state.opponent && state.opponent->isBot ? zirvel::tr(QStringLiteral("бот"))
                                                              : QStringLiteral(""),
                      220, 20));
        column->add(scaledDown(row));
        if (state.mode) {
            auto* rule = centred(shown(duelCountdownRuleLine(*state.mode, state.subject),
                                       AppText::body(15, {.color = AppColors::ink, .height = 1.3,
                                                          .weight = 800}),
                                       3));
            rule->setObjectName(QStringLiteral("duel-count-rule"));
            column->add(new SizedBox(QSizeF(720, -1), rule));
        }
        setChild(scaledDown(column));
    }
    void setState(const DuelState& s) override
    {
        m_number->setNumber(countdownOf(s, platform::time::nowMs()));
    }

private:
    CountdownNumber* m_number = nullptr;
};

}  // namespace

DuelLiveView* makeDuelCountdownView(const DuelState& state, const DuelMe& me,
                                    std::optional<int> myWins, qint64 nowLocal)
{
    return new CountdownView(state, me, myWins, nowLocal);
}

namespace {

void setIfChanged(FitText* text, const QString& value)
{
    if (text->text() != value)
        text->setText(value);
}

// What the multiple-choice area's items are made of: while it stays, a new state only changes
// texts, colours and the lock in place.
QString mcqShape(const DuelState& s)
{
    const bool question = duelMcqView(s) == DuelMcqView::question;
    const DuelRound* round = question ? &s.rounds[s.index] : nullptr;
    return QStringLiteral("%1|%2|%3|%4")
        .arg(int(duelMcqView(s)))
        .arg(round ? round->options.size() : 0)
        .arg(round && round->unit ? 1 : 0)
        .arg(s.mode ? s.mode->wire() : QString());
}

template <typename T> T* childNamed(QGraphicsItem* root, const QString& name);

DecoratedBox* pillOf(QGraphicsItem* root)
{
    return childNamed<DecoratedBox>(root, QStringLiteral("duel-mcq-pill"));
}

template <typename T> T* childNamed(QGraphicsItem* root, const QString& name)
{
    if (auto* o = root->toGraphicsObject(); o && o->objectName() == name)
        if (auto* t = qobject_cast<T*>(o))
            return t;
    for (QGraphicsItem* child : root->childItems())
        if (T* found = childNamed<T>(child, name))
            return found;
    return nullptr;
}

class McqView : public DuelLiveView {
public:
    McqView(const DuelState& state, std::function<void(int)> onAnswer)
        : m_onAnswer(std::move(onAnswer))
    {
        setState(state);
    }
    void setState(const DuelState& s) override
    {
        const QString shape = mcqShape(s);
        if (shape != m_shape || !child()) {
            m_shape = shape;
            setChild(makeDuelMcqBody(s, m_onAnswer));
            return;
        }
        if (duelMcqView(s) != DuelMcqView::question)
            return;
        const DuelRound& round = s.rounds[s.index];
        QGraphicsItem* root = child();
        if (auto* number = childNamed<FitText>(root, QStringLiteral("duel-mcq-number")))
            setIfChanged(number, zirvel::trArgs(QStringLiteral("{0}-р асуулт"),
                                                {QString::number(s.index + 1)}));
        if (auto* question = childNamed<FitText>(root, QStringLiteral("duel-mcq-question")))
            setIfChanged(question, round.q);
        const auto answer = duelMcqPill(s);
        if (auto* box = pillOf(root))
            box->setVisible(answer.has_value());
        if (answer) {
            if (auto* box = pillOf(root)) {
                BoxStyle style = box->boxStyle();
                if (style.fill != QColor::fromRgba(answer->color)) {
                    style.fill = QColor::fromRgba(answer->color);
                    box->setBoxStyle(style);
                }
            }
            if (auto* text = childNamed<FitText>(root, QStringLiteral("duel-mcq-pill-text")))
                setIfChanged(text, answer->text);
        }
        for (int i = 0; i < std::min<int>(4, round.options.size()); ++i) {
            auto* tile = childNamed<QGraphicsWidget>(root, QStringLiteral("duel-mcq-option-%1").arg(i));
            if (!tile)
                continue;
            if (auto* text = childNamed<FitText>(tile, QStringLiteral("duel-option-text")))
                setIfChanged(text, round.options[i]);
            if (tile->isEnabled() == s.awaitingAck) {
                tile->setEnabled(!s.awaitingAck);
                tile->setOpacity(s.awaitingAck ? 0.6 : 1.0);
            }
        }
    }

private:
    std::function<void(int)> m_onAnswer;
    QString m_shape;
};

}  // namespace

void DuelLiveView::setChild(QGraphicsWidget* child)
{
    delete m_child;
    m_child = child;
    if (child)
        adopt(child);
    updateGeometry();
    if (child)
        place(child, rect().marginsRemoved(padding()));
}

QSizeF DuelLiveView::measureContent(QSizeF constraint) const
{
    return m_child ? measure(m_child, constraint) : QSizeF(0, 0);
}

void DuelLiveView::arrange(const QRectF& content)
{
    if (m_child)
        place(m_child, content);
}

DuelLiveView* makeDuelMcqView(const DuelState& state, std::function<void(int)> onAnswer)
{
    return new McqView(state, std::move(onAnswer));
}

QGraphicsWidget* makeDuelOptionTile(const QString& text, const QString& letter, quint32 color,
                                    bool locked, std::function<void()> onTap)
{
    auto* row = new Row;
    row->setSpacing(10);
    row->setCrossAlign(CrossAlign::Center);
    auto* disc = pill(new Align(Qt::AlignCenter,
                                centred(shown(letter, AppText::display(15, {.color = AppColors::white,
                                                                            .weight = 900})))),
                      color, 15, 2, QMarginsF(0, 0, 0, 0));
    row->add(new SizedBox(QSizeF(30, 30), disc));
    auto* label = kitText(text, AppText::body(14, {.color = AppColors::ink, .weight = 800}), 3);
    label->setObjectName(QStringLiteral("duel-option-text"));
    row->addFlex(label);
    // A locked tile is disabled, so it takes no taps; unlocking it in place needs no new action.
    auto* tile = new StickerButton(row, std::move(onTap));
    const QColor c = QColor::fromRgba(color);
    const auto tint = [](int v) { return int(255 - (255 - v) * 0.18); };
    tile->setBackground(qRgba(tint(c.red()), tint(c.green()), tint(c.blue()), 255));
    tile->setRadius(18);
    tile->setBorderWidth(2.5);
    tile->setDepth(3);
    tile->setPadding(QMarginsF(10, 8, 10, 8));
    tile->setFullWidth(true);
    if (locked) {
        tile->setOpacity(0.6);
        tile->setEnabled(false);
    }
    return tile;
}

QGraphicsWidget* makeDuelMcqBody(const DuelState& state, std::function<void(int)> onAnswer)
{
    auto* column = new Column;
    column->setObjectName(QStringLiteral("duel-mcq"));
    column->setCrossAlign(CrossAlign::Stretch);
    switch (duelMcqView(state)) {
    case DuelMcqView::nothing:
        return column;
    case DuelMcqView::finished: {
        column->setCrossAlign(CrossAlign::Center);
        column->setSpacing(8);
        column->add(shown(QString::fromUtf8("🎆"), AppText::body(40)));
        column->add(kitText(QStringLiteral("Бүгдийг дуусгалаа!"), AppText::display(22, {.weight = 900})));
        column->add(kitText(QStringLiteral("Хугацаа дуусахыг хүлээж байна…"),
                            AppText::body(14, {.color = AppColors::muted, .weight = 700})));
        return column;
    }
    case DuelMcqView::question:
        break;
    }
    const DuelRound& round = state.rounds[state.index];
    const quint32 accent =
        state.mode ? state.mode->color().rgba() : 0xFF8E5CD4;
    column->setSpacing(12);

    auto* header = new Row;
    header->setCrossAlign(CrossAlign::Center);
    auto* number = shown(zirvel::trArgs(QStringLiteral("{0}-р асуулт"), {QString::number(state.index + 1)}),
                         AppText::body(14, {.color = AppColors::white, .weight = 900}));
    number->setObjectName(QStringLiteral("duel-mcq-number"));
    header->addFlex(number);
    {
        // The pill is always there and hidden before the first answer, so the first answer
        // changes it in place.
        const auto answer = duelMcqPill(state);
        auto* pillText = shown(answer ? answer->text : zirvel::tr(QStringLiteral("Зөв! ✓")),
                               AppText::body(12, {.color = AppColors::white, .weight = 900}));
        pillText->setObjectName(QStringLiteral("duel-mcq-pill-text"));
        auto* p = pill(pillText, answer ? answer->color : kDuelRight, 12, 0,
                       QMarginsF(10, 2, 10, 2));
        p->setObjectName(QStringLiteral("duel-mcq-pill"));
        p->setVisible(answer.has_value());
        header->add(p);
    }
    auto* strip = pill(header, accent, 14, 0, QMarginsF(14, 8, 14, 8));

    auto* question = new Column;
    question->setSpacing(6);
    question->setCrossAlign(CrossAlign::Stretch);
    if (round.unit) {
        question->add(centred(shown(round.q, AppText::display(21, {.weight = 900}), 4)));
        question->add(centred(shown(zirvel::tr(QStringLiteral("Нэгж: ")) + *round.unit,
                                    AppText::body(12, {.color = AppColors::muted, .weight = 800}))));
    } else {
        const double size = state.mode && *state.mode == DuelMode::riddle ? 17 : 21;
        auto* q = centred(kitText(round.q, AppText::display(size, {.weight = 900}), 5));
        q->setObjectName(QStringLiteral("duel-mcq-question"));
        question->add(q);
    }
    auto* card = new Column;
    card->setCrossAlign(CrossAlign::Stretch);
    card->add(strip);
    card->addFlex(new Align(Qt::AlignCenter, new Padding(QMarginsF(16, 10, 16, 10), question)));
    auto* cardBox = pill(card, AppColors::white, 16, 2.5, QMarginsF(0, 0, 0, 0));
    column->addFlex(cardBox);

    const DuelMcqSlots slots = duelMcqSlots(int(round.options.size()));
    const auto tile = [&](int i) -> QGraphicsWidget* {
        auto* t = makeDuelOptionTile(round.options[i], duelOptionLetter(i), duelOptionColor(i),
                                     state.awaitingAck, [onAnswer, i] { onAnswer(i); });
        t->setObjectName(QStringLiteral("duel-mcq-option-%1").arg(i));
        return t;
    };
    auto* options = new Column;
    options->setSpacing(10);
    options->setCrossAlign(CrossAlign::Stretch);
    for (int r = 0; r < (slots.oneRow ? 1 : 2); ++r) {
        auto* line = new Row;
        line->setSpacing(12);
        line->setCrossAlign(CrossAlign::Stretch);
        for (int c = 0; c < 2; ++c) {
            const auto slot = slots.slots[r * 2 + c];
            if (slot)
                line->addFlex(tile(*slot));
            else
                line->addFlex(new SizedBox(QSizeF(-1, -1)));
        }
        options->add(line);
    }
    column->add(options);
    return column;
}

QGraphicsWidget* makeDuelResultView(const DuelState& state, const DuelMe& me,
                                    const DuelResultActions& actions, double intro)
{
    const DuelIntroLook look = duelIntroLook(intro, state.result == QStringLiteral("win"));
    auto* column = new Column;
    column->setSpacing(12);
    column->setCrossAlign(CrossAlign::Center);
    const DuelResultLine title = duelOutcomeTitle(state);
    auto* t = centred(shown(title.text, AppText::display(34, {.color = title.color, .weight = 900})));
    t->setObjectName(QStringLiteral("duel-result-title"));
    setFade(t, look.titleOpacity);
    setCentreScale(t, look.titleScale);
    column->add(t);
    if (const auto reason = duelEndReasonLine(state))
        column->add(shown(*reason, AppText::body(13, {.color = AppColors::muted, .weight = 700})));

    auto* score = new Row;
    score->setCrossAlign(CrossAlign::Center);
    auto* myAvatar = new UserAvatar(me.avatarUrl, me.name, 64, 3);
    myAvatar->setObjectName(QStringLiteral("duel-result-me"));
    setMotionOffset(myAvatar, QPointF(0, -look.hop));
    score->add(side(myAvatar, zirvel::tr(QStringLiteral("Та")), QString(), 150, 14));
    auto* numbers = shown(QStringLiteral("%1 : %2")
                              .arg(duelIntroCount(state.myScore, look.countShare))
                              .arg(duelIntroCount(state.oppScore, look.countShare)),
                          AppText::display(54, {.weight = 900}));
    numbers->setObjectName(QStringLiteral("duel-result-score"));
    score->add(numbers);
    const QString opp = duelOpponentName(state);
    score->add(side(new UserAvatar(state.opponent ? state.opponent->avatarUrl : std::nullopt, opp,
                                   64, 3),
                    state.opponent && state.opponent->isBot
                        ? zirvel::trArgs(QStringLiteral("{0} ({1})"),
                                         {opp, zirvel::tr(QStringLiteral("бот"))})
                        : opp,
                    QString(), 150, 14));
    column->add(score);

    auto* chips = new Row;
    chips->setSpacing(8);
    if (const auto subject = duelSubjectLabel(state.subject)) {
        auto* chip = pill(shown(zirvel::tr(*subject),
                                AppText::body(14, {.color = AppColors::ink, .weight = 800})),
                          AppColors::white, 14);
        chip->setObjectName(QStringLiteral("duel-result-subject"));
        chips->add(chip);
    }
    auto* xp = pill(shown(duelXpText(state), AppText::body(14, {.color = AppColors::ink, .weight = 800})),
                    AppColors::white, 14);
    xp->setObjectName(QStringLiteral("duel-result-xp"));
    if (duelResultXp(state) >= 1) {
        setFade(xp, look.popOpacity);
        setCentreScale(xp, look.popScale);
    }
    chips->add(xp);
    if (state.stats) {
        auto* total = pill(shown(zirvel::trCount(QStringLiteral("Нийт {0} ялалт"), state.stats->wins),
                                 AppText::body(14, {.color = AppColors::ink, .weight = 800})),
                           AppColors::white, 14);
        total->setObjectName(QStringLiteral("duel-result-total"));
        chips->add(total);
    }
    column->add(chips);

    const bool tournament = bool(actions.onTournament);
    const bool activity = !tournament && state.activityId && actions.onBackToActivity
                          && actions.onReplayActivity;
    const bool won = state.result == QStringLiteral("win");
    QString lineText;
    quint32 lineColor = kDark;
    if (tournament) {
        lineText = duelTournamentLine(state, bool(actions.onTournamentReplay));
    } else if (const auto rematch = duelRematchLine(state)) {
        lineText = rematch->text;
        lineColor = rematch->color;
    }
    auto* line = centred(shown(lineText, AppText::body(14, {.color = lineColor, .weight = 800})));
    line->setObjectName(tournament ? QStringLiteral("duel-result-tournament-line")
                                   : QStringLiteral("duel-result-rematch-line"));
    if (activity)
        column->add(activityBanner(won, look));
    else
        column->add(new SizedBox(QSizeF(-1, 22), line), CrossAlign::Stretch);

    auto* buttons = new Row;
    buttons->setSpacing(10);
    if (activity) {
        // The way on comes first and in orange: to the activity after a win, else another try.
        auto* back = pillButton(QStringLiteral("duel-result-activity"),
                                won ? QStringLiteral("Даалгавар руу")
                                    : QStringLiteral("Даалгавар руу буцах"),
                                won ? AppColors::orange : AppColors::white,
                                won ? AppColors::white : AppColors::ink, actions.onBackToActivity,
                                24, won);
        auto* replay = pillButton(QStringLiteral("duel-result-activity-replay"),
                                  QStringLiteral("Дахин тоглох"),
                                  won ? AppColors::white : AppColors::orange,
                                  won ? AppColors::ink : AppColors::white, actions.onReplayActivity,
                                  24, !won);
        buttons->add(won ? back : replay);
        buttons->add(won ? replay : back);
    } else if (tournament) {
        buttons->add(pillButton(QStringLiteral("duel-result-tournament"),
                                QStringLiteral("ТЭМЦЭЭН РҮҮ"), AppColors::orange,
                                AppColors::white, actions.onTournament));
        if (actions.onTournamentReplay)
            buttons->add(pillButton(QStringLiteral("duel-result-replay"),
                                    QStringLiteral("ДАХИН ТОГЛОХ"), AppColors::green,
                                    AppColors::white, actions.onTournamentReplay));
    } else {
        buttons->add(pillButton(QStringLiteral("duel-result-exit"), QStringLiteral("Гарах"),
                                AppColors::white, AppColors::ink, actions.onExit));
        buttons->add(pillButton(QStringLiteral("duel-result-other"), QStringLiteral("Өөр тоглоом"),
                                AppColors::white, AppColors::ink, actions.onOther));
        const bool locked = duelRematchLocked(state);
        auto* rematch = pillButton(QStringLiteral("duel-result-rematch"),
                                   QStringLiteral("Дахин тоглох"),
                                   locked ? 0xFFFFF1DD : AppColors::green,
                                   locked ? AppColors::muted : AppColors::white,
                                   locked ? std::function<void()>() : actions.onRematch);
        if (locked)
            rematch->setDepth(0);
        buttons->add(rematch);
    }
    column->add(buttons);
    // A notice over the result (a sign-in's) leaves all of it in sight, the experience row too.
    keepInSightOfBars(column);
    auto* view = scaledDown(column);
    view->setObjectName(QStringLiteral("duel-result"));
    return view;
}

namespace {

class StampVeil : public LayoutBox {
public:
    explicit StampVeil(double opacity)
        : m_opacity(opacity)
    {
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        QColor c = QColor::fromRgba(0xFFFFF6EA);
        c.setAlphaF(m_opacity);
        p->fillRect(rect(), c);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override { return constraint; }
    void arrange(const QRectF&) override {}

private:
    double m_opacity;
};

}  // namespace

QGraphicsWidget* makeDuelTimeUpStamp(double t, bool reduceMotion)
{
    const DuelStampLook look = duelStampLook(t, reduceMotion);
    auto* stack = new Stack;
    stack->add(new StampVeil(look.veilOpacity));
    auto* stamp = pill(kitText(QStringLiteral("Хугацаа дууслаа"),
                               AppText::display(34, {.color = 0xFFBE3527, .weight = 900})),
                       AppColors::white, 20, 3, QMarginsF(26, 14, 26, 14));
    stamp->setObjectName(QStringLiteral("duel-time-up"));
    stamp->setOpacity(look.stampOpacity);
    stamp->setScale(look.scale);
    stamp->setRotation(-4);
    stack->add(new Align(Qt::AlignCenter, stamp));
    return stack;
}

}  // namespace zirvel
