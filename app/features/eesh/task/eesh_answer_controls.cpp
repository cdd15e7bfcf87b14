#include "app/features/eesh/task/eesh_answer_controls.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/click_sound.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/task/eesh_pad_layout.h"
#include "platform/state/services.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/scroll_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel {

using namespace eesh_look;

namespace {

void paintIcon(QPainter* p, EeshKeyView::Icon icon, const QRectF& r, QColor color)
{
    if (icon == EeshKeyView::Icon::none)
        return;
    const double s = r.width();
    QPen pen(color, std::max(1.6, s * 0.14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    const QPointF o = r.topLeft();
    switch (icon) {
    case EeshKeyView::Icon::checkCircle:
        p->drawEllipse(r.adjusted(s * 0.06, s * 0.06, -s * 0.06, -s * 0.06));
        [[fallthrough]];
    case EeshKeyView::Icon::check: {
        const double k = icon == EeshKeyView::Icon::check ? 1.0 : 0.7;
        const QPointF c = r.center();
        QPainterPath path;
        path.moveTo(c + QPointF(-0.36 * s * k, 0.02 * s * k));
        path.lineTo(c + QPointF(-0.1 * s * k, 0.28 * s * k));
        path.lineTo(c + QPointF(0.38 * s * k, -0.26 * s * k));
        p->drawPath(path);
        break;
    }
    case EeshKeyView::Icon::cross:
    case EeshKeyView::Icon::strikeCross:
        p->drawLine(o + QPointF(0.22 * s, 0.22 * s), o + QPointF(0.78 * s, 0.78 * s));
        p->drawLine(o + QPointF(0.78 * s, 0.22 * s), o + QPointF(0.22 * s, 0.78 * s));
        break;
    case EeshKeyView::Icon::none:
        break;
    }
}

QFont keyFont(double size)
{
    return eeshHead(size).font();
}

}  // namespace

// ---- key -------------------------------------------------------------------------------------

EeshKeyView::EeshKeyView(QString key, QGraphicsItem* parent)
    : GestureArea(parent)
{
    setObjectName(key);
    // The gesture layer paints nothing of its own; a key does.
    setFlag(ItemHasNoContents, false);
}

void EeshKeyView::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void EeshKeyView::setLook(const Look& look)
{
    if (look == m_look)
        return;
    m_look = look;
    update();
}

void EeshKeyView::setSpokenLabel(QString label)
{
    if (label == m_spoken)
        return;
    m_spoken = std::move(label);
    announce();
}

void EeshKeyView::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    announce();
}

void EeshKeyView::announce()
{
    platform::ui::setSemantics(
        this, {.label = m_spoken.isEmpty() ? m_text : m_spoken,
               .role = m_action ? platform::ui::SemanticsRole::Button : platform::ui::SemanticsRole::None,
               .selected = m_selected ? std::optional<bool>(true) : std::nullopt,
               .excludeDescendants = true});
}

void EeshKeyView::setAction(std::function<void()> action, bool sound)
{
    const bool had = bool(m_action);
    m_action = std::move(action);
    m_sound = sound;
    if (had != bool(m_action))
        announce();
    if (m_action)
        setOnTap([this] {
            if (m_sound)
                platform::state::service(clickSoundProvider).play();
            if (m_action)
                m_action();
        });
    else
        setOnTap({});
}

void EeshKeyView::setLongPress(std::function<void()> action)
{
    m_longPress = std::move(action);
    if (m_longPress)
        setOnLongPress([this](QPointF) {
            if (m_longPress)
                m_longPress();
        });
    else
        setOnLongPress({});
}

double EeshKeyView::contentScale() const
{
    // The text at its full size and the icon shrink together, as one picture, to fit the key.
    const double textW =
        m_text.isEmpty() ? 0 : QFontMetricsF(keyFont(m_look.fontSize)).horizontalAdvance(m_text);
    const double iconW = m_look.icon == Icon::none ? 0 : m_look.iconSize;
    const double contentW = textW + (textW > 0 && iconW > 0 ? 3 : 0) + iconW;
    const double room = std::max(1.0, size().width() - m_look.border - 8 - m_look.textRight);
    return contentW > room ? room / contentW : 1.0;
}

double EeshKeyView::fittedFontSize() const
{
    return m_look.fontSize * contentScale();
}

void EeshKeyView::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = rect();
    if (r.isEmpty())
        return;
    p->setRenderHint(QPainter::Antialiasing);
    const double half = m_look.border / 2;
    const QRectF box = r.adjusted(half, half, -half, -half - m_look.shadow);
    if (m_look.shadow > 0) {
        p->setPen(Qt::NoPen);
        p->setBrush(QColor::fromRgba(m_look.ink));
        p->drawRoundedRect(box.translated(0, m_look.shadow), m_look.radius, m_look.radius);
    }
    p->setBrush(QColor::fromRgba(m_look.fill));
    if (m_look.border > 0)
        p->setPen(QPen(QColor::fromRgba(m_look.ink), m_look.border));
    else
        p->setPen(Qt::NoPen);
    p->drawRoundedRect(box, m_look.radius, m_look.radius);
    if (m_look.leftRule)
        p->fillRect(QRectF(r.left(), r.top(), 2, r.height()), QColor::fromRgba(m_look.ink));

    const QColor color = QColor::fromRgba(m_look.textColor);
    const QFont font = keyFont(m_look.fontSize);
    const QFontMetricsF fm(font);
    const double textW = m_text.isEmpty() ? 0 : fm.horizontalAdvance(m_text);
    const double iconW = m_look.icon == Icon::none ? 0 : m_look.iconSize;
    const double gap = textW > 0 && iconW > 0 ? 3 : 0;
    const double contentW = textW + gap + iconW;
    const double centreX = box.left() + (box.width() - m_look.textRight) / 2;
    const double cy = box.center().y();
    // Drawn at full size and scaled down as a whole when the key is too narrow, so a long review
    // text such as "e = 7 → 5" never runs past the key's edges.
    const double scale = contentScale();
    p->save();
    p->translate(centreX, cy);
    p->scale(scale, scale);
    p->translate(-centreX, -cy);
    double x = centreX - contentW / 2;
    if (textW > 0) {
        p->setFont(font);
        p->setPen(color);
        const double baseline = cy + (fm.ascent() - fm.descent()) / 2;
        p->drawText(QPointF(x, baseline), m_text);
        if (m_look.strike) {
            p->setPen(QPen(color, 2.5, Qt::SolidLine, Qt::FlatCap));
            p->drawLine(QPointF(x - 1, cy), QPointF(x + textW + 1, cy));
        }
        x += textW + gap;
    }
    if (iconW > 0)
        paintIcon(p, m_look.icon, QRectF(x, cy - iconW / 2, iconW, iconW), color);
    p->restore();
}

// ---- group tile ------------------------------------------------------------------------------

namespace {

// A group tile's review check or cross.
class GroupMark : public QGraphicsWidget {
public:
    explicit GroupMark(const std::optional<bool>* review)
        : m_review(review)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        setZValue(1);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (!*m_review)
            return;
        p->setRenderHint(QPainter::Antialiasing);
        paintIcon(p, **m_review ? EeshKeyView::Icon::check : EeshKeyView::Icon::cross, rect(),
                  QColor::fromRgba(kInk));
    }

private:
    const std::optional<bool>* m_review;
};

constexpr double kGroupBorder = 2.5;
constexpr double kGroupRadius = 12;

// A group tile's outline, drawn over the cells so that their square corners end at its curve.
class GroupFrame : public QGraphicsWidget {
public:
    GroupFrame()
    {
        setAcceptedMouseButtons(Qt::NoButton);
        setZValue(0.5);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(QColor::fromRgba(kInk), kGroupBorder));
        const double half = kGroupBorder / 2;
        p->drawRoundedRect(rect().adjusted(half, half, -half, -half), kGroupRadius, kGroupRadius);
    }
};

}  // namespace

EeshGroupTile::EeshGroupTile(QStringList keys, QStringList separators, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_keys(std::move(keys))
    , m_separators(std::move(separators))
{
    setObjectName(QStringLiteral("eesh-slot-group-") + m_keys.join(QString()));
    for (const QString& key : m_keys) {
        auto* cell = new EeshKeyView(QStringLiteral("eesh-slot-") + key);
        adopt(cell);
        m_cells.push_back(cell);
    }
    // The cells are cut to the tile's rounded outline; the frame and the mark lie over them.
    setFlag(ItemClipsChildrenToShape);
    m_frame = new GroupFrame;
    m_frame->setParentItem(this);
    m_mark = new GroupMark(&m_review);
    m_mark->setParentItem(this);
    m_mark->setVisible(false);
}

QPainterPath EeshGroupTile::shape() const
{
    QPainterPath path;
    const double outer = kGroupRadius + kGroupBorder / 2;
    path.addRoundedRect(rect(), outer, outer);
    return path;
}

void EeshGroupTile::setReview(std::optional<bool> allRight)
{
    if (allRight == m_review)
        return;
    m_review = allRight;
    m_mark->setVisible(m_review.has_value());
    m_mark->update();
    update();
}

QSizeF EeshGroupTile::measureContent(QSizeF constraint) const
{
    return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
}

void EeshGroupTile::arrange(const QRectF& content)
{
    const QRectF inner = content.adjusted(kGroupBorder, kGroupBorder, -kGroupBorder, -kGroupBorder);
    double sepTotal = 0;
    for (const QString& s : m_separators)
        sepTotal += s.isEmpty() ? 2 : 14;
    const double cellW = std::max(0.0, (inner.width() - sepTotal) / std::max<qsizetype>(1, m_keys.size()));
    m_separatorRects.clear();
    double x = inner.left();
    for (size_t i = 0; i < m_cells.size(); ++i) {
        if (i > 0) {
            const double w = m_separators[qsizetype(i) - 1].isEmpty() ? 2 : 14;
            m_separatorRects.emplace_back(x, inner.top(), w, inner.height());
            x += w;
        }
        place(m_cells[i], QRectF(x, inner.top(), cellW, inner.height()));
        x += cellW;
    }
    m_frame->setGeometry(rect());
    m_mark->setGeometry(QRectF(content.right() - 4 - 15, content.top() + 2, 15, 15));
    update();
}

void EeshGroupTile::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->setRenderHint(QPainter::Antialiasing);
    const QColor ink = QColor::fromRgba(kInk);
    for (size_t i = 0; i < m_separatorRects.size(); ++i) {
        const QRectF r = m_separatorRects[i];
        const QString& text = m_separators[qsizetype(i)];
        if (text.isEmpty()) {
            p->fillRect(r, ink);
            continue;
        }
        p->fillRect(r, QColor::fromRgba(kWhite));
        p->fillRect(QRectF(r.left(), r.top(), 1, r.height()), ink);
        p->fillRect(QRectF(r.right() - 1, r.top(), 1, r.height()), ink);
        p->setPen(ink);
        p->setFont(AppText::body(20, {.color = kInk, .height = 1.0, .weight = 800}).font());
        p->drawText(r, Qt::AlignCenter, text);
    }
}

// ---- pad -------------------------------------------------------------------------------------

namespace {

// The scrolled column of the pad's keys; the pad decides where they go.
class PadBody : public platform::ui::LayoutBox {
public:
    std::function<double(double)> heightFor;
    std::function<void(double)> arrangeAt;
    using LayoutBox::adopt;

protected:
    QSizeF measureContent(QSizeF c) const override
    {
        const double w = c.width() >= 0 ? c.width() : 300;
        return {w, heightFor ? heightFor(w) : 0};
    }
    void arrange(const QRectF& content) override
    {
        if (arrangeAt)
            arrangeAt(content.width());
    }
};

}  // namespace

EeshOpenPad::EeshOpenPad(EeshPadParams params, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_params(std::move(params))
    , m_scroll(new platform::ui::ScrollView(Qt::Vertical))
{
    setObjectName(QStringLiteral("eesh-pad"));
    auto* body = new PadBody;
    body->heightFor = [this](double w) {
        const int cols = m_cols;
        const double kh = m_keyHeight;
        const double h = layoutFor(w, m_boxHeight, false);
        m_cols = cols;
        m_keyHeight = kh;
        return h;
    };
    body->arrangeAt = [this](double w) { layoutFor(w, m_boxHeight, true); };
    m_body = body;
    m_scroll->setObjectName(QStringLiteral("eesh-pad-scroll"));
    m_scroll->setContent(body);
    adopt(m_scroll);
    rebuild();
}

void EeshOpenPad::setParams(EeshPadParams params)
{
    const bool sameShape = params.slots == m_params.slots && params.groups == m_params.groups
                           && params.correct.has_value() == m_params.correct.has_value()
                           && params.notation == m_params.notation;
    m_params = std::move(params);
    if (sameShape) {
        refresh();
        return;
    }
    rebuild();
}

QString EeshOpenPad::slotText(const QString& key, std::optional<int> value,
                              std::optional<int> correct, bool review)
{
    const QString shown = key + QStringLiteral(" = ")
                          + (value ? QString::number(*value) : QStringLiteral("–"));
    if (!review || (value && correct && *value == *correct))
        return shown;
    return shown + QStringLiteral(" → ") + (correct ? QString::number(*correct) : QStringLiteral("?"));
}

void EeshOpenPad::rebuild()
{
    for (QGraphicsWidget* item : m_slotItems)
        delete item;
    for (EeshKeyView* key : m_digits)
        delete key;
    m_slotItems.clear();
    m_digits.clear();
    if (m_params.groups) {
        for (const QStringList& group : *m_params.groups) {
            if (group.size() < 2) {
                for (const QString& k : group) {
                    auto* key = new EeshKeyView(QStringLiteral("eesh-slot-") + k);
                    static_cast<PadBody*>(m_body)->adopt(key);
                    m_slotItems.push_back(key);
                }
                continue;
            }
            const auto token = m_params.notation.contains(group.front())
                                   ? std::optional<QString>(m_params.notation.value(group.front()))
                                   : std::nullopt;
            auto* tile = new EeshGroupTile(group, eeshNotationSeparators(token, group));
            static_cast<PadBody*>(m_body)->adopt(tile);
            m_slotItems.push_back(tile);
        }
    } else {
        for (const QString& k : m_params.slots) {
            auto* key = new EeshKeyView(QStringLiteral("eesh-slot-") + k);
            static_cast<PadBody*>(m_body)->adopt(key);
            m_slotItems.push_back(key);
        }
    }
    if (!review())
        for (int i = 0; i < 10; ++i) {
            const int d = (i + 1) % 10;
            auto* key = new EeshKeyView(QStringLiteral("eesh-digit-") + QString::number(d));
            static_cast<PadBody*>(m_body)->adopt(key);
            m_digits.push_back(key);
        }
    refresh();
    m_body->updateGeometry();
    updateGeometry();
}

void EeshOpenPad::styleSlot(EeshKeyView* key, const QString& slot, bool inTile) const
{
    const auto value = m_params.values.contains(slot) ? std::optional<int>(m_params.values.value(slot))
                                                      : std::nullopt;
    EeshKeyView::Look look;
    look.fontSize = 15;
    look.border = inTile ? 0 : 2.5;
    look.radius = inTile ? 0 : 12;
    if (review()) {
        const auto correct = m_params.correct->contains(slot)
                                 ? std::optional<int>(m_params.correct->value(slot))
                                 : std::nullopt;
        const bool right = value && correct && *value == *correct;
        look.fill = right ? kLightGreen : kLightRed;
        if (!inTile) {
            look.icon = right ? EeshKeyView::Icon::check : EeshKeyView::Icon::cross;
            look.iconSize = 15;
        }
        key->setText(slotText(slot, value, correct, true));
        key->setAction({});
        key->setSpokenLabel({});
    } else {
        const bool active = m_params.activeSlot == slot;
        const bool inert = !m_params.onSlot;
        look.fill = active ? kYellow : !value ? (inert ? kCream : kWhite) : kLightGreen;
        if (active)
            look.border = inTile ? 1.5 : 3.5;
        key->setText(slotText(slot, value, std::nullopt, false));
        key->setSpokenLabel(trArgs("{0} нүд", {slot}));
        if (m_params.onSlot)
            key->setAction([on = m_params.onSlot, slot] { on(slot); });
        else
            key->setAction({});
    }
    key->setLook(look);
}

void EeshOpenPad::refresh()
{
    for (QGraphicsWidget* item : m_slotItems) {
        if (auto* key = qobject_cast<EeshKeyView*>(item)) {
            styleSlot(key, key->objectName().mid(10), false);
            continue;
        }
        auto* tile = static_cast<EeshGroupTile*>(item);
        bool allRight = true;
        for (EeshKeyView* cell : tile->cells()) {
            const QString slot = cell->objectName().mid(10);
            styleSlot(cell, slot, true);
            if (review()) {
                const bool right = m_params.values.contains(slot) && m_params.correct->contains(slot)
                                   && m_params.values.value(slot) == m_params.correct->value(slot);
                allRight = allRight && right;
            }
        }
        if (review()) {
            for (EeshKeyView* cell : tile->cells()) {
                auto look = cell->look();
                look.fill = allRight ? kLightGreen : kLightRed;
                cell->setLook(look);
            }
            tile->setReview(allRight);
        } else {
            tile->setReview(std::nullopt);
        }
    }
    for (EeshKeyView* key : m_digits) {
        const int d = key->objectName().mid(11).toInt();
        EeshKeyView::Look look;
        look.fontSize = 18;
        look.fill = m_params.onDigit ? kWhite : kCream;
        key->setLook(look);
        key->setText(QString::number(d));
        if (m_params.onDigit)
            key->setAction([on = m_params.onDigit, d] { on(d); });
        else
            key->setAction({});
    }
}

double EeshOpenPad::layoutFor(double width, double height, bool place)
{
    const int slotRows = eesh_pad::slotRowsOf(m_params.slots, m_params.groups);
    m_cols = eesh_pad::digitColsFor(slotRows, width, height);
    const int digitRows = eesh_pad::digitRowsFor(m_cols, review());
    m_keyHeight = eesh_pad::keyHeight(slotRows, digitRows, height);
    const double gap = eesh_pad::kGap;
    const double h = m_keyHeight;
    double x = 0;
    double y = 0;
    int used = 0;
    int rows = 0;
    for (QGraphicsWidget* item : m_slotItems) {
        int cells = 1;
        if (auto* tile = qobject_cast<EeshGroupTile*>(item))
            cells = std::clamp(int(tile->cells().size()), 1, 4);
        if (rows == 0 || used + cells > 4) {
            if (rows > 0)
                y += h + gap;
            ++rows;
            used = 0;
            x = 0;
        }
        const double w = cells == 1 ? eesh_pad::slotWidth(width)
                                    : eesh_pad::groupWidth(width, cells);
        if (place)
            LayoutBox::place(item, QRectF(x, y, w, h));
        x += w + gap;
        used += cells;
    }
    double bottom = rows > 0 ? y + h : 0;
    if (!m_digits.empty()) {
        double top = rows > 0 ? bottom + eesh_pad::kDigitsGap : 0;
        const double dw = eesh_pad::digitWidth(width, m_cols);
        for (size_t i = 0; i < m_digits.size(); ++i) {
            const int row = int(i) / m_cols;
            const int col = int(i) % m_cols;
            if (place)
                LayoutBox::place(m_digits[i], QRectF(col * (dw + gap), top + row * (h + gap), dw, h));
        }
        const int digitRows2 = (int(m_digits.size()) + m_cols - 1) / m_cols;
        bottom = top + digitRows2 * h + (digitRows2 - 1) * gap;
    }
    return bottom;
}

QSizeF EeshOpenPad::measureContent(QSizeF constraint) const
{
    const double width = constraint.width() >= 0 ? constraint.width() : 300;
    auto* self = const_cast<EeshOpenPad*>(this);
    const int cols = m_cols;
    const double kh = m_keyHeight;
    const double height = self->layoutFor(width, constraint.height(), false);
    self->m_cols = cols;
    self->m_keyHeight = kh;
    return {width, constraint.height() >= 0 ? constraint.height() : height};
}

void EeshOpenPad::arrange(const QRectF& content)
{
    // The key height follows the pad's own height; the column is as tall as its keys.
    m_boxHeight = content.height();
    place(m_scroll, content);
    layoutFor(content.width(), m_boxHeight, true);
}

// ---- choice row ------------------------------------------------------------------------------

EeshChoiceRow::EeshChoiceRow(EeshChoiceParams params, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_params(std::move(params))
{
    setObjectName(QStringLiteral("eesh-choice-row"));
    for (const QString& letter : kLetters) {
        auto* button = new EeshKeyView(QStringLiteral("eesh-choice-") + letter);
        adopt(button);
        m_buttons.push_back(button);
        auto* strike = new EeshKeyView(QStringLiteral("eesh-strike-") + letter, button);
        m_strikes.push_back(strike);
    }
    refresh();
}

void EeshChoiceRow::setParams(EeshChoiceParams params)
{
    m_params = std::move(params);
    refresh();
    relayout();
}

void EeshChoiceRow::refresh()
{
    for (int i = 0; i < 5; ++i) {
        const QString& letter = kLetters[i];
        const bool chosen = m_params.chosen == letter;
        const bool struck = m_params.struck.contains(letter);
        const bool correct = m_params.correct == letter;
        const bool wrong = m_params.correct && chosen && !correct;
        const ChoiceLook look = choiceLook(chosen, struck, correct, wrong);
        EeshKeyView::Look key;
        key.fill = look.fill;
        key.textColor = look.letter;
        key.border = look.border;
        key.shadow = 3;
        key.fontSize = 20;
        key.iconSize = 17;
        key.strike = look.strikeLine;
        switch (look.icon) {
        case ChoiceLook::Icon::none:
            key.icon = EeshKeyView::Icon::none;
            break;
        case ChoiceLook::Icon::check:
            key.icon = EeshKeyView::Icon::check;
            break;
        case ChoiceLook::Icon::cross:
            key.icon = EeshKeyView::Icon::cross;
            break;
        case ChoiceLook::Icon::checkCircle:
            key.icon = EeshKeyView::Icon::checkCircle;
            break;
        }
        EeshKeyView* button = m_buttons[size_t(i)];
        button->setLook(key);
        button->setText(letter);
        button->setSpokenLabel(trArgs("{0} хариулт", {letter}));
        button->setSelected(chosen);
        if (m_params.onChoose)
            button->setAction([on = m_params.onChoose, letter] { on(letter); });
        else
            button->setAction({});
        const bool canStrike = m_params.onStrike && !m_params.correct;
        if (canStrike)
            button->setLongPress([on = m_params.onStrike, letter] { on(letter); });
        else
            button->setLongPress({});

        EeshKeyView* zone = m_strikes[size_t(i)];
        EeshKeyView::Look z;
        z.fill = struck ? kInk : 0x00000000;
        z.textColor = struck ? kWhite : kMuted;
        z.border = 0;
        z.radius = 0;
        z.icon = EeshKeyView::Icon::strikeCross;
        z.leftRule = true;
        z.iconSize = 17;
        zone->setLook(z);
        zone->setSpokenLabel(trArgs("{0}-г хасах", {letter}));
        if (canStrike)
            zone->setAction([on = m_params.onStrike, letter] { on(letter); }, false);
        else
            zone->setAction({});
    }
}

QSizeF EeshChoiceRow::measureContent(QSizeF constraint) const
{
    return {constraint.width() >= 0 ? constraint.width() : 5 * 72 + 4 * 8, m_params.height};
}

void EeshChoiceRow::arrange(const QRectF& content)
{
    const double gap = 8;
    const double w = (content.width() - 4 * gap) / 5;
    const bool canStrike = m_params.onStrike && !m_params.correct;
    const double zone = strikeZoneWidth(w, canStrike);
    for (int i = 0; i < 5; ++i) {
        EeshKeyView* button = m_buttons[size_t(i)];
        place(button, QRectF(content.left() + i * (w + gap), content.top(), w, m_params.height));
        EeshKeyView* strike = m_strikes[size_t(i)];
        strike->setVisible(zone > 0);
        auto look = button->look();
        look.textRight = zone;
        button->setLook(look);
        if (zone > 0)
            place(strike, QRectF(w - zone - 1.75, 1.75, zone, m_params.height - 3 - 3.5));
    }
}

}  // namespace zirvel
