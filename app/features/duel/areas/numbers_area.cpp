#include "app/features/duel/areas/numbers_area.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/duel/areas/numbers_keypad.h"
#include "app/features/duel/areas/numbers_question_parts.h"
#include "app/state/duel/duel_controller.h"
#include "app/state/duel/duel_mode_hooks.h"
#include "app/state/duel_ext/numbers_ext.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/input/keyboard.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/time/clock.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/duel/areas/duel_area_rules.h"
#include "app/data/elements/periodic_quiz.h"
#include <QPointer>
#include <QPainter>
#include <QPainterPath>
#include "app/features/periodic/periodic_paint.h"
#include "platform/ui/motion/animated_value.h"
#include "platform/ui/motion/guarded_task.h"

#include <QFontMetricsF>

#include <cmath>
#include <map>
#include <memory>

namespace zirvel {

namespace {

namespace ui = platform::ui;

QString keyFace(const QString& key)
{
    if (key == QLatin1String("back"))
        return QStringLiteral("⌫");
    if (key == QLatin1String("submit"))
        return QStringLiteral("✓");
    return key;
}

// The number over the keypad in one of its looks, the unit after it in grey, and on the right a
// check or a cross in a circle once the number is judged.
class NumberDisplay : public QGraphicsWidget {
public:
    NumberDisplay()
    {
        setObjectName(QStringLiteral("num-display"));
        for (ui::AnimatedValue<QColor>* c : {&m_tone, &m_text, &m_fill})
            c->onChanged([this] { update(); });
    }
    void set(NumberFace face, QString unit)
    {
        if (face == m_face && unit == m_unit)
            return;
        const bool first = !m_shown;
        m_face = std::move(face);
        m_unit = std::move(unit);
        m_shown = true;
        // The outline, the number and the fill pass to the new look's colours over 160 ms; the
        // first look is shown as it is.
        const Colours c = colours(m_face.look);
        if (first) {
            m_tone.jumpTo(c.tone);
            m_text.jumpTo(c.text);
            m_fill.jumpTo(c.fill);
        } else {
            m_tone.animateTo(c.tone);
            m_text.animateTo(c.text);
            m_fill.animateTo(c.fill);
        }
        update();
    }
    const NumberFace& face() const { return m_face; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        using Look = NumberFace::Look;
        const bool judged = m_face.look == Look::answer || m_face.look == Look::right;
        const bool wrong = m_face.look == Look::wrong;
        const QColor tone = m_tone.value();
        const QColor text = m_text.value();
        const QColor fill = m_fill.value();
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect().adjusted(1.5, 1.5, -1.5, -1.5);
        const double h = r.height();
        p->setPen(QPen(tone, 2.5));
        p->setBrush(fill);
        p->drawRoundedRect(r, 14, 14);

        const bool mark = judged || wrong;
        const double markSide = mark ? 0.5 * h : 0;
        const QRectF room = r.adjusted(10, 0, -(10 + (mark ? markSide + 6 : 0)), 0);
        QFont number = AppText::display(0.62 * h, {.weight = 900}).font();
        QFont unit = AppText::body(0.28 * h, {.weight = 800}).font();
        const QFontMetricsF nm(number), um(unit);
        const double unitW = m_unit.isEmpty() ? 0 : um.horizontalAdvance(m_unit) + 0.12 * h;
        const double numberW = nm.horizontalAdvance(m_face.text);
        const double total = numberW + unitW;
        const double k = total > room.width() && total > 0 ? room.width() / total : 1.0;
        p->save();
        p->translate(room.center());
        p->scale(k, k);
        double x = -total / 2;
        const QRectF numberBox(x, -h / (2 * k), numberW, h / k);
        number.setStrikeOut(wrong);
        p->setFont(number);
        p->setPen(text);
        p->drawText(numberBox, Qt::AlignCenter, m_face.text);
        if (wrong) {
            // The strike in red over the red number, thick enough to read at a glance.
            const double y = numberBox.center().y() + 0.02 * h;
            p->setPen(QPen(QColor::fromRgba(AppColors::red), std::max(2.0, 0.05 * h)));
            p->drawLine(QPointF(x - 2, y), QPointF(x + numberW + 2, y));
        }
        if (!m_unit.isEmpty()) {
            p->setFont(unit);
            p->setPen(QColor::fromRgba(AppColors::muted));
            p->drawText(QRectF(x + numberW + 0.12 * h, -h / (2 * k), unitW, h / k),
                        Qt::AlignLeft | Qt::AlignVCenter, m_unit);
        }
        p->restore();
        if (mark) {
            const QRectF circle(r.right() - 8 - markSide, r.center().y() - markSide / 2, markSide, markSide);
            p->setPen(Qt::NoPen);
            p->setBrush(tone);
            p->drawEllipse(circle);
            p->setPen(QPen(Qt::white, std::max(2.0, 0.11 * markSide), Qt::SolidLine, Qt::RoundCap,
                           Qt::RoundJoin));
            const QPointF c = circle.center();
            const double a = 0.22 * markSide;
            if (judged) {
                p->drawPolyline(QPolygonF{c + QPointF(-a, 0), c + QPointF(-0.3 * a, 0.7 * a),
                                          c + QPointF(a, -0.6 * a)});
            } else {
                p->drawLine(c + QPointF(-a, -a), c + QPointF(a, a));
                p->drawLine(c + QPointF(-a, a), c + QPointF(a, -a));
            }
        }
    }

private:
    struct Colours {
        QColor tone, text, fill;
    };
    static Colours colours(NumberFace::Look look)
    {
        using Look = NumberFace::Look;
        const bool judged = look == Look::answer || look == Look::right;
        const bool wrong = look == Look::wrong;
        const QColor tone = QColor::fromRgba(judged ? AppColors::green : wrong ? AppColors::red : AppColors::ink);
        QColor text = tone;
        if (look == Look::empty) {
            text = QColor::fromRgba(AppColors::muted);
            text.setAlphaF(0.6);
        }
        const QColor fill = judged ? periodic::tintOverWhite(AppColors::green, 0.16)
                            : wrong ? periodic::tintOverWhite(AppColors::red, 0.12)
                                    : QColor(Qt::white);
        return {tone, text, fill};
    }

    NumberFace m_face;
    QString m_unit;
    bool m_shown = false;
    ui::AnimatedValue<QColor> m_tone{QColor(), std::chrono::milliseconds(160)};
    ui::AnimatedValue<QColor> m_text{QColor(), std::chrono::milliseconds(160)};
    ui::AnimatedValue<QColor> m_fill{QColor(), std::chrono::milliseconds(160)};
};

// The display over the twelve keys, placed by the keypad's layout for the box it gets.
class KeypadBox : public ui::LayoutBox {
public:
    KeypadBox(QGraphicsWidget* display, std::vector<QGraphicsWidget*> keys, QGraphicsWidget* question)
        : m_display(display)
        , m_keys(std::move(keys))
        , m_question(question)
    {
        adopt(m_question);
        adopt(m_display);
        for (QGraphicsWidget* k : m_keys)
            adopt(k);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const NumbersLayout l = numbersLayout(constraint);
        return {l.width, l.display + 4 * (l.keyHeight + l.gap)};
    }
    void arrange(const QRectF& content) override
    {
        const NumbersLayout l = numbersLayout(content.size());
        // The question column on the left, the keypad on the right, the pair centred.
        const double pair = std::min(content.width(), l.width);
        const double start = content.left() + std::max(0.0, (content.width() - pair) / 2);
        const double left = start + std::max(0.0, pair - l.keypadWidth());
        const double padHeight = l.display + 4 * (l.keyHeight + l.gap);
        place(m_question, QRectF(start, content.top(), std::max(0.0, left - l.columnGap - start), padHeight));
        m_display->setGeometry(QRectF(left, content.top(), l.keypadWidth(), l.display));
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                m_keys[std::size_t(r * 3 + c)]->setGeometry(
                    QRectF(left + c * (l.keyWidth + l.gap),
                           content.top() + l.display + l.gap + r * (l.keyHeight + l.gap),
                           l.keyWidth, l.keyHeight));
    }

private:
    QGraphicsWidget* m_display;
    std::vector<QGraphicsWidget*> m_keys;
    QGraphicsWidget* m_question;
};

// The question card: white with an ink outline and the mode's orange band behind its first row.
class QuestionCard : public ui::LayoutBox {
public:
    QuestionCard(QGraphicsWidget* band, QGraphicsWidget* body) : m_band(band), m_body(body)
    {
        setObjectName(QStringLiteral("num-question-card"));
        adopt(band);
        adopt(body);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect().adjusted(1.5, 1.5, -1.5, -4.5);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor::fromRgba(AppColors::ink));
        p->drawRoundedRect(r.translated(0, 3), 18, 18);
        p->setBrush(Qt::white);
        p->drawRoundedRect(r, 18, 18);
        QPainterPath band;
        band.addRoundedRect(r, 18, 18);
        QPainterPath top;
        top.addRect(QRectF(r.left(), r.top(), r.width(), kBand));
        p->setBrush(periodic::tintOverWhite(0xFFE97A2B, 0.9));
        p->drawPath(band.intersected(top));
        p->setPen(QPen(QColor::fromRgba(AppColors::ink), 3));
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(r, 18, 18);
    }

protected:
    QSizeF measureContent(QSizeF c) const override { return QSizeF(c.width() < 0 ? 300 : c.width(), 200); }
    void arrange(const QRectF& r) override
    {
        place(m_band, QRectF(r.left() + 18, r.top() + 4, r.width() - 36, kBand - 8));
        place(m_body, QRectF(r.left() + 18, r.top() + kBand + 10, r.width() - 36, r.height() - kBand - 22));
    }

private:
    static constexpr double kBand = 44;
    QGraphicsWidget* m_band;
    QGraphicsWidget* m_body;
};

// The equation of a "coef" question on one line, scaled down to fit, with the coefficient box
// before the formula asked about.
class EquationLine : public ui::LayoutBox {
public:
    EquationLine() { setObjectName(QStringLiteral("num-equation")); }
    void set(QList<EquationToken> items)
    {
        if (items == m_items)
            return;
        const bool shown = !m_items.isEmpty();
        m_items = std::move(items);
        if (shown != !m_items.isEmpty())
            updateGeometry();
        update();
    }
    // 40 % of the card's body, held between 34 and 100; no height without an equation.
    void setBodyHeight(double h)
    {
        if (h == m_bodyHeight)
            return;
        m_bodyHeight = h;
        if (!m_items.isEmpty())
            updateGeometry();
    }
    const QList<EquationToken>& items() const { return m_items; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (m_items.isEmpty() || rect().height() < 1)
            return;
        constexpr quint32 highlight = 0xFFE05A24, green = 0xFF1A936F;
        const double size = 0.52 * rect().height();
        const auto style = [&](bool heavy, quint32 colour) {
            TextStyle t = AppText::display(size, {.weight = heavy ? 900 : 800});
            t.color = colour;
            return t;
        };
        // Widths at the full size first; the whole line shrinks when it does not fit.
        const double boxSide = 1.15 * size, boxGap = 0.2 * size;
        double total = 0;
        std::vector<double> widths;
        for (const EquationToken& token : m_items) {
            const double w = token.kind == EquationToken::Kind::box
                                 ? std::max(boxSide, QFontMetricsF(style(true, 0).font()).horizontalAdvance(token.text) + 0.5 * size) + boxGap
                                 : QFontMetricsF(style(token.asked, 0).font()).horizontalAdvance(token.text);
            widths.push_back(w);
            total += w;
        }
        const double k = total > rect().width() ? rect().width() / total : 1.0;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->translate(rect().center());
        p->scale(k, k);
        double x = -total / 2;
        const double h = rect().height() / k;
        for (std::size_t i = 0; i < std::size_t(m_items.size()); ++i) {
            const EquationToken& token = m_items[qsizetype(i)];
            if (token.kind == EquationToken::Kind::box) {
                const QRectF box(x, -boxSide / 2, widths[i] - boxGap, boxSide);
                const quint32 c = token.asked ? green : highlight;
                p->setPen(QPen(QColor::fromRgba(c), std::max(2.0, 0.08 * size)));
                p->setBrush(token.asked ? periodic::tintOverWhite(green, 0.22) : QColor(Qt::white));
                p->drawRoundedRect(box, 0.18 * size, 0.18 * size);
                const TextStyle t = style(true, c);
                p->setFont(t.font());
                p->setPen(QColor::fromRgba(c));
                p->drawText(box, Qt::AlignCenter, token.text);
            } else {
                const bool asked = token.asked;
                const TextStyle t = style(asked, asked ? highlight : AppColors::ink);
                p->setFont(t.font());
                p->setPen(QColor::fromRgba(asked ? highlight : AppColors::ink));
                p->drawText(QRectF(x, -h / 2, widths[i] + 1, h), Qt::AlignVCenter | Qt::AlignLeft, token.text);
            }
            x += widths[i];
        }
        p->restore();
    }

protected:
    QSizeF measureContent(QSizeF c) const override
    {
        const double h = m_items.isEmpty() ? 0 : std::clamp(0.4 * m_bodyHeight, 34.0, 100.0);
        return QSizeF(c.width() < 0 ? 300 : c.width(), h);
    }
    void arrange(const QRectF&) override { update(); }

private:
    QList<EquationToken> m_items;
    double m_bodyHeight = 120;
};

// The status items on one line, a grey "·" between them, scaled down to fit.
class StatusLine : public ui::LayoutBox {
public:
    StatusLine() { setObjectName(QStringLiteral("num-status")); }
    void set(QList<StatusSegment> items, double size)
    {
        if (items == m_items && size == m_size)
            return;
        m_items = std::move(items);
        m_size = size;
        update();
    }
    const QList<StatusSegment>& items() const { return m_items; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (m_items.isEmpty())
            return;
        TextStyle t = AppText::body(m_size, {.weight = 800});
        const QFont font = t.font();
        const QFontMetricsF fm(font);
        const QString dot = QStringLiteral("·");
        const double sep = fm.horizontalAdvance(dot) + 16;
        double total = sep * double(m_items.size() - 1);
        for (const StatusSegment& segment : m_items)
            total += fm.horizontalAdvance(segment.text);
        const double k = total > rect().width() ? rect().width() / total : 1.0;
        p->save();
        p->setRenderHint(QPainter::TextAntialiasing);
        p->translate(rect().center());
        p->scale(k, k);
        p->setFont(font);
        const double h = rect().height() / k;
        double x = -total / 2;
        for (qsizetype i = 0; i < m_items.size(); ++i) {
            if (i > 0) {
                p->setPen(QColor::fromRgba(0xFF7A6B63));
                p->drawText(QRectF(x, -h / 2, sep, h), Qt::AlignCenter, dot);
                x += sep;
            }
            const double w = fm.horizontalAdvance(m_items[i].text);
            p->setPen(QColor::fromRgba(m_items[i].colour));
            p->drawText(QRectF(x, -h / 2, w + 1, h), Qt::AlignVCenter | Qt::AlignLeft, m_items[i].text);
            x += w;
        }
        p->restore();
    }

protected:
    QSizeF measureContent(QSizeF c) const override { return QSizeF(c.width() < 0 ? 300 : c.width(), 22); }
    void arrange(const QRectF&) override { update(); }

private:
    QList<StatusSegment> m_items;
    double m_size = 16;
};

// The question column: the card over the status line.
class QuestionColumn : public ui::LayoutBox {
public:
    QuestionColumn(QGraphicsWidget* card, EquationLine* equation, StatusLine* status)
        : m_card(card), m_equation(equation), m_status(status)
    {
        adopt(card);
        adopt(status);
    }
    bool roomy() const { return m_roomy; }

protected:
    QSizeF measureContent(QSizeF c) const override { return QSizeF(c.width() < 0 ? 300 : c.width(), 240); }
    void arrange(const QRectF& r) override
    {
        const NumbersLayout l = numbersLayout(size());
        m_roomy = l.roomy;
        const double status = l.roomy ? 30 : 22;
        // The card's body is what is left under its band (44) and margins (32).
        m_equation->setBodyHeight(std::max(0.0, r.height() - status - 6 - 44 - 32));
        place(m_card, QRectF(r.left(), r.top(), r.width(), std::max(0.0, r.height() - status - 6)));
        place(m_status, QRectF(r.left(), r.bottom() - status, r.width(), status));
    }

private:
    QGraphicsWidget* m_card;
    EquationLine* m_equation;
    StatusLine* m_status;
    bool m_roomy = true;
};

class NumbersBody : public DuelLiveView {
public:
    NumbersBody(const DuelState& state, NumbersActions actions)
        : m_actions(std::move(actions))
    {
        setObjectName(QStringLiteral("duel-numbers-area"));
        m_display = new NumberDisplay;
        std::vector<QGraphicsWidget*> keys;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                keys.push_back(makeKey(numbersKeyAt(r, c)));
        m_focus = new ui::KeyFocusArea;
        m_focus->setObjectName(QStringLiteral("numbers-keys"));
        m_focus->setAutofocus(true);
        m_focus->setOnKey([this](const ui::KeyPress& k) { return onKey(k); });
        auto* body = new ui::Column;
        body->setSpacing(8);
        auto* band = new ui::Row;
        band->setSpacing(8);
        band->setCrossAlign(ui::CrossAlign::Center);
        m_round = kitText(QString(), AppText::body(18, {.color = AppColors::white, .weight = 900}));
        m_seconds = kitText(QString(), AppText::body(18, {.color = AppColors::white, .weight = 900}));
        m_seconds->setTextAlign(Qt::AlignRight);
        band->addFlex(m_round);
        band->add(m_seconds);
        m_sentence = kitText(QString(), AppText::display(28, {.color = AppColors::ink, .weight = 900}), 4);
        m_sentence->setObjectName(QStringLiteral("num-question"));
        m_sentence->setMinFontSize(10);
        m_hint = kitText(QString(), AppText::body(15, {.color = AppColors::muted, .weight = 800}));
        m_hint->setObjectName(QStringLiteral("num-hint"));
        m_sentence->setTextAlign(Qt::AlignCenter);
        m_hint->setTextAlign(Qt::AlignHCenter);
        m_equation = new EquationLine;
        body->addFlex(m_sentence, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
        body->add(m_hint, ui::CrossAlign::Stretch);
        body->add(m_equation, ui::CrossAlign::Stretch);
        auto* card = new QuestionCard(band, body);
        m_status = new StatusLine;
        m_column = new QuestionColumn(card, m_equation, m_status);
        m_focus->setContent(new KeypadBox(m_display, std::move(keys), m_column));
        setChild(m_focus);
        setState(state);
    }

    void setState(const DuelState& s) override
    {
        const auto* n = extAs<NumbersExt>(s);
        // The lock after a wrong answer holds back the submit only: digits can be typed.
        // With the duel's time up the whole keypad stops, though the round has no result yet.
        m_canType = n && n->canType() && s.remaining > std::chrono::milliseconds(0);
        m_locked = n && n->locked();
        const QString input = n ? n->input : QString();
        m_display->set(n ? numbersDisplayFace(*n) : NumberFace{},
                       n && n->q ? zirvel::tr(numbersUnit(*n->q)) : QString());
        showKeys(n, input);
        m_state = n ? std::make_shared<NumbersExt>(*n) : nullptr;
        showQuestion();
    }
    void setNames(QHash<QString, QString> names)
    {
        m_names = std::move(names);
        showQuestion();
    }

private:
    QGraphicsWidget* makeKey(const QString& key)
    {
        auto* label = kitText(keyFace(key), AppText::display(28, {.color = AppColors::ink, .weight = 900}));
        label->setTextAlign(Qt::AlignHCenter);
        auto* face = new StickerButton(label, {});
        face->setBackground(key == QLatin1String("submit") ? AppColors::green
                            : key == QLatin1String("back") ? AppColors::cream
                                                           : AppColors::white);
        face->setAcceptedMouseButtons(Qt::NoButton);
        if (key == QLatin1String("submit"))
            m_submitFace = face;
        auto* area = new ui::GestureArea;
        area->setObjectName(numbersKeyId(key));
        area->setContent(face);
        area->setOnTap([this, key] { press(key); });
        if (key == QLatin1String("back"))
            area->setOnLongPress([this](QPointF) { press(QStringLiteral("clear")); });
        m_keys[key].area = area;
        return area;
    }
    // A key that would do nothing now is drawn faded; the submit key shows a spinner while the
    // answer is on its way and an hourglass while the lock after a wrong try runs.
    void showKeys(const NumbersExt* n, const QString& input)
    {
        const bool submit = m_canType && !m_locked && !input.isEmpty();
        for (auto& [name, key] : m_keys) {
            const bool on = name == u"submit" ? submit
                            : name == u"back" ? m_canType && !input.isEmpty()
                                              : m_canType;
            // The first look is shown as it is; a key that turns on or off fades over 150 ms.
            if (!key.fade) {
                key.fade = std::make_unique<ui::AnimatedValue<double>>(on ? 1.0 : 0.42, std::chrono::milliseconds(150));
                key.fade->onChanged([area = key.area, f = key.fade.get()] { area->setOpacity(f->value()); });
                key.area->setOpacity(key.fade->value());
            } else {
                key.fade->animateTo(on ? 1.0 : 0.42);
            }
        }
        const SubmitFace face = n && n->awaiting ? SubmitFace::sending
                                : m_locked && n->triesLeft() > 0 ? SubmitFace::locked
                                                                 : SubmitFace::check;
        if (!m_submitFace || face == m_submitShown)
            return;
        m_submitShown = face;
        if (face == SubmitFace::sending) {
            auto* spinner = new ui::Spinner(QColor(Qt::white), 30);
            spinner->setObjectName(QStringLiteral("num-key-submit-spinner"));
            m_submitFace->setChild(new ui::Align(Qt::AlignCenter, spinner));
            return;
        }
        auto* label = kitText(face == SubmitFace::locked ? QStringLiteral("⌛") : keyFace(QStringLiteral("submit")),
                              AppText::display(28, {.color = AppColors::ink, .weight = 900}));
        label->setTextAlign(Qt::AlignHCenter);
        m_submitFace->setChild(label);
    }
    void press(const QString& key)
    {
        if (!m_canType)
            return;
        if (key == QLatin1String("submit")) {
            if (m_locked)
                return;
            if (m_actions.submit)
                m_actions.submit();
        } else if (m_actions.key) {
            m_actions.key(key);
        }
    }
    bool onKey(const ui::KeyPress& k)
    {
        const NumbersKeyAction a = numbersKeyAction(k.key, k.text, k.repeat);
        switch (a.kind) {
        case NumbersKeyAction::Kind::None:
            return false;
        case NumbersKeyAction::Kind::Consumed:
            return true;
        case NumbersKeyAction::Kind::Submit:
            press(QStringLiteral("submit"));
            return true;
        case NumbersKeyAction::Kind::Key:
            press(a.key);
            return true;
        }
        return false;
    }

    void showQuestion()
    {
        const NumbersExt* n = m_state.get();
        if (!n || !n->q) {
            m_round->setText(QString());
            m_seconds->setText(QString());
            m_sentence->setText(n ? QStringLiteral("Түр хүлээгээрэй…") : QString());
            m_hint->setText(QString());
            m_equation->set({});
            m_status->set({}, 16);
            return;
        }
        const NumQuestion& q = *n->q;
        m_round->setText(trArgs(QStringLiteral("{0}-р асуулт"), {QString::number(qint64(q.round) + 1)}));
        const bool decided = n->resolved();
        m_seconds->setText(decided ? QString()
                                   : QStringLiteral("⏱ ")
                                         + QString::number(duelSecondsLeft(n->roundEndsLocal, platform::time::nowMs())));
        m_sentence->setText(numbersQuestionText(q, m_names));
        m_hint->setText(numbersHint(q));
        const bool coef = q.kind == u"coef";
        m_sentence->setMaxLines(coef ? 3 : 4);
        m_equation->set(coef ? numbersEquationTokens(q, decided ? std::optional<int>(n->result->answer) : std::nullopt)
                             : QList<EquationToken>());
        m_status->set(numbersStatus(*n, m_locked), m_column->roomy() ? 16 : 13.5);
    }

    NumbersActions m_actions;
    std::shared_ptr<const NumbersExt> m_state;
    QHash<QString, QString> m_names;
    FitText* m_round = nullptr;
    FitText* m_seconds = nullptr;
    FitText* m_sentence = nullptr;
    FitText* m_hint = nullptr;
    enum class SubmitFace { check, locked, sending };
    struct Key {
        QGraphicsWidget* area = nullptr;
        std::unique_ptr<ui::AnimatedValue<double>> fade;  // made at the first look
    };
    std::map<QString, Key> m_keys;
    StickerButton* m_submitFace = nullptr;
    SubmitFace m_submitShown = SubmitFace::check;
    bool m_canType = false;
    bool m_locked = false;
    EquationLine* m_equation = nullptr;
    StatusLine* m_status = nullptr;
    QuestionColumn* m_column = nullptr;
    NumberDisplay* m_display = nullptr;
    ui::KeyFocusArea* m_focus = nullptr;
};

}  // namespace

DuelLiveView* makeNumbersArea(const DuelState& state, NumbersActions actions)
{
    return new NumbersBody(state, std::move(actions));
}

QGraphicsWidget* makeNumbersArea(const DuelState& state,
                                 const std::shared_ptr<DuelController>& controller)
{
    const std::weak_ptr<DuelController> weak = controller;
    NumbersActions actions;
    actions.key = [weak](const QString& key) {
        if (auto c = weak.lock())
            numbersKeyImpl(*c, key);
    };
    actions.submit = [weak] {
        platform::ui::launch([weak]() -> QCoro::Task<void> {
            if (auto c = weak.lock())
                return numbersSubmitImpl(*c);
            return []() -> QCoro::Task<void> { co_return; }();
        });
    };
    auto* area = static_cast<NumbersBody*>(makeNumbersArea(state, std::move(actions)));
    // Names come when the element list arrives; the sentence shows the symbols until then.
    QPointer<NumbersBody> self(area);
    const platform::state::SharedFuture<QuizElements> future = loadQuizElements();
    future.then([self, future] {
        if (!self || !future.hasValue())
            return;
        QHash<QString, QString> names;
        for (const QuizElement& e : future.value())
            names.insert(e.symbol, e.name);
        self->setNames(std::move(names));
    });
    return area;
}

}  // namespace zirvel
