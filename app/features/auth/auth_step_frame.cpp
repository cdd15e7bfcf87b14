#include "app/features/auth/auth_step_frame.h"

#include "app/core/decorations/atom_buddy.h"
#include "app/core/decorations/decorations.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/text_button_box.h"
#include "platform/time/curves.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/motion/animated_value.h"
#include "platform/ui/motion/keyed_switcher.h"
#include "platform/ui/scene/context.h"

#include <QAction>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zirvel {

using namespace platform::ui;

TextStyle authFieldStyle()
{
    return AppText::body(15, {.color = AppColors::ink, .weight = 600});
}

void styleAuthField(LineInput* field, const QString& placeholder)
{
    field->lineEdit()->setFont(authFieldStyle().font());
    field->setPlaceholder(zirvel::tr(placeholder));
}

namespace {

QIcon eyeIcon(bool crossed)
{
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor grey = QColor::fromRgba(AppColors::muted);
    p.setPen(QPen(grey, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath eye;
    eye.moveTo(6, 24);
    eye.quadTo(24, 4, 42, 24);
    eye.quadTo(24, 44, 6, 24);
    p.drawPath(eye);
    p.setBrush(grey);
    p.drawEllipse(QPointF(24, 24), 6, 6);
    if (crossed)
        p.drawLine(QPointF(8, 40), QPointF(40, 8));
    return QIcon(pixmap);
}

}  // namespace

void authObscureToggle(LineInput* field, bool obscured, std::function<void()> onToggle)
{
    QLineEdit* edit = field->lineEdit();
    edit->setEchoMode(obscured ? QLineEdit::Password : QLineEdit::Normal);
    QAction* action = edit->findChild<QAction*>(QStringLiteral("auth-obscure-toggle"));
    if (!action) {
        action = edit->addAction(eyeIcon(false), QLineEdit::TrailingPosition);
        action->setObjectName(QStringLiteral("auth-obscure-toggle"));
    }
    // The eye while the text is hidden, the crossed-out eye while it shows.
    action->setIcon(eyeIcon(!obscured));
    QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    QObject::connect(action, &QAction::triggered, edit, [onToggle] {
        if (onToggle)
            onToggle();
    });
}

void setAuthFieldEnabled(LineInput* field, bool enabled)
{
    static const char* const kRefocus = "authRefocusWhenEnabled";
    if (field->isEnabled() == enabled)
        return;
    if (!enabled)
        field->setProperty(kRefocus, field->isFocused());
    field->setEnabled(enabled);
    if (enabled && field->property(kRefocus).toBool()) {
        field->setProperty(kRefocus, false);
        // Only where nothing else took the keyboard meanwhile.
        QGraphicsScene* scene = field->scene();
        if (scene && !scene->focusItem())
            field->focus();
    }
}

namespace {
// Follows the compact flag of its scope: the compact layout drops the vertical margin so that
// the links fit next to the step counter.
class AuthLinkButton : public TextButtonBox {
public:
    using TextButtonBox::TextButtonBox;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override
    {
        if (change == ItemParentHasChanged || change == ItemSceneHasChanged) {
            AuthLayoutScope* scope = AuthLayoutScope::of(this);
            if (scope != m_scope) {
                if (m_scope)
                    QObject::disconnect(m_scope, nullptr, this, nullptr);
                m_scope = scope;
                if (scope)
                    QObject::connect(scope, &AuthLayoutScope::compactChanged, this,
                                     [this](bool compact) { applyStyle(compact); });
            }
            applyStyle(scope && scope->compact());
        }
        return TextButtonBox::itemChange(change, value);
    }

private:
    void applyStyle(bool compact)
    {
        setPadding(QMarginsF(8, compact ? 0 : 4, 8, compact ? 0 : 4));
        setMinHeight(26);
    }
    QPointer<AuthLayoutScope> m_scope;
};
}  // namespace

QGraphicsWidget* authLink(const QString& key, const QString& source, std::function<void()> action,
                          std::optional<quint32> color, bool enabled)
{
    auto* label = kitText(
        source, AppText::body(12.5, {.color = color.value_or(AppColors::muted), .weight = 700}));
    auto* button = new AuthLinkButton(key, label, std::move(action));
    button->setPadding(QMarginsF(8, 4, 8, 4));
    button->setMinHeight(26);
    button->setEnabled(enabled);
    if (!enabled)
        button->setOpacity(0.5);
    return button;
}

// ---- AuthLayoutScope ----

AuthLayoutScope::AuthLayoutScope(QGraphicsWidget* child, QGraphicsItem* parent)
    : LayoutBox(parent)
{
    setChild(child);
}

void AuthLayoutScope::setChild(QGraphicsWidget* child)
{
    m_child = child;
    if (child)
        adopt(child);
    updateGeometry();
}

void AuthLayoutScope::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    Q_EMIT compactChanged(compact);
}

AuthLayoutScope* AuthLayoutScope::of(const QGraphicsItem* item)
{
    return item ? findInContext<AuthLayoutScope>(item) : nullptr;
}

bool AuthLayoutScope::compactOf(const QGraphicsItem* item)
{
    const AuthLayoutScope* scope = of(item);
    return scope && scope->compact();
}

QSizeF AuthLayoutScope::measureContent(QSizeF constraint) const
{
    return m_child ? measure(m_child, constraint) : QSizeF(0, 0);
}

void AuthLayoutScope::arrange(const QRectF& content)
{
    if (m_child)
        place(m_child, content);
}

// ---- AuthSidePane ----

AuthSidePane::AuthSidePane(const QString& eyebrow, const QString& headline, quint32 accent,
                           const std::optional<QString>& body, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_eyebrow(eyebrow)
    , m_headline(headline)
    , m_accent(accent)
    , m_body(body)
{
    setObjectName(QStringLiteral("auth-side-pane"));
    m_scroll = new ScrollView;
    adopt(m_scroll);
    build();
}

void AuthSidePane::setContent(const QString& eyebrow, const QString& headline, quint32 accent,
                              const std::optional<QString>& body)
{
    if (eyebrow == m_eyebrow && headline == m_headline && accent == m_accent && body == m_body)
        return;
    m_eyebrow = eyebrow;
    m_headline = headline;
    m_accent = accent;
    m_body = body;
    build();
}

namespace {

// Centres its child vertically in at least `minHeight` and leaves it left-aligned.
class MinHeightColumn : public LayoutBox {
public:
    explicit MinHeightColumn(QGraphicsWidget* child)
        : m_child(child)
    {
        adopt(child);
    }
    void setMinHeight(double h)
    {
        if (h == m_minHeight)
            return;
        m_minHeight = h;
        updateGeometry();
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        QSizeF s = measure(m_child, constraint);
        s.setHeight(std::max(s.height(), m_minHeight));
        return s;
    }
    void arrange(const QRectF& content) override
    {
        const QSizeF s = measure(m_child, {content.width(), -1});
        place(m_child, QRectF(content.left(),
                              content.top() + std::max(0.0, (content.height() - s.height()) / 2),
                              content.width(), s.height()));
    }

private:
    QGraphicsWidget* m_child;
    double m_minHeight = 0;
};

}  // namespace

void AuthSidePane::build()
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Start);
    column->add(new AtomBuddy(AtomBuddySize::md));
    column->addSpacing(10);
    column->add(kitText(
        m_eyebrow, AppText::body(12, {.color = m_accent, .letterSpacing = 2.5, .weight = 900})));
    column->addSpacing(6);
    auto* headline = new FitText(
        m_headline,
        AppText::display(
            36, {.color = AppColors::ink, .height = 1.0, .letterSpacing = -1.5, .weight = 900}));
    headline->setObjectName(QStringLiteral("auth-side-headline"));
    headline->setMaxLines(2);
    headline->setMinFontSize(26);
    column->add(headline, CrossAlign::Stretch);
    column->addSpacing(8);
    column->add(new WavyUnderline(120, m_accent, 4));
    if (m_body) {
        column->addSpacing(14);
        column->add(
            kitText(*m_body, AppText::body(13, {.color = AppColors::muted, .height = 1.35}), 6),
            CrossAlign::Stretch);
    }
    auto* holder = new MinHeightColumn(column);
    holder->setPadding(QMarginsF(36, 12, 36, 12));
    m_column = holder;
    m_scroll->setContent(holder);
    updateGeometry();
    relayout();
}

QSizeF AuthSidePane::measureContent(QSizeF constraint) const
{
    return {constraint.width() >= 0 ? constraint.width() : 400,
            constraint.height() >= 0 ? constraint.height() : 400};
}

void AuthSidePane::arrange(const QRectF& content)
{
    static_cast<MinHeightColumn*>(m_column)->setMinHeight(std::max(0.0, content.height() - 24));
    place(m_scroll, content);
}

// ---- AuthStepDots ----

namespace {
// Without a count (the steps ahead are not known yet) only the step's own number.
QString counterText(int step, int count)
{
    if (count <= 0)
        return zirvel::trArgs(QStringLiteral("АЛХАМ {0}"), {QString::number(step)});
    return zirvel::trArgs(QStringLiteral("АЛХАМ {0}/{1}"), {QString::number(step), QString::number(count)});
}
}  // namespace

AuthStepDots::AuthStepDots(int step, int count, quint32 accent, QGraphicsWidget* trailing,
                           QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_step(step)
    , m_count(count)
    , m_accent(accent)
    , m_trailing(trailing)
    , m_progress(std::make_unique<AnimatedValue<double>>(1.0, std::chrono::milliseconds(220),
                                                         platform::time::curves::easeOut))
{
    setObjectName(QStringLiteral("auth-step-dots"));
    m_counter = kitText(counterText(step, count),
                        AppText::body(11, {.color = accent, .letterSpacing = 2, .weight = 900}));
    m_counter->setObjectName(QStringLiteral("auth-step-counter"));
    adopt(m_counter);
    if (m_trailing)
        adopt(m_trailing);
    m_progress->onChanged([this] { update(); });
}

AuthStepDots::~AuthStepDots() = default;

void AuthStepDots::setStep(int step, int count, quint32 accent)
{
    if (step == m_step && count == m_count && accent == m_accent)
        return;
    m_from = count == m_count ? currentLooks() : std::vector<Look>{};
    m_step = step;
    m_count = count;
    m_accent = accent;
    m_counter->setText(counterText(step, count));
    m_counter->setStyle(AppText::body(11, {.color = accent, .letterSpacing = 2, .weight = 900}));
    if (m_from.empty())
        m_progress->jumpTo(1.0);
    else
        m_progress->animateIn(0.0, 1.0);
    updateGeometry();
    relayout();
}

void AuthStepDots::setTrailing(QGraphicsWidget* trailing)
{
    if (trailing == m_trailing)
        return;
    if (m_trailing) {
        release(m_trailing);
        m_trailing->hide();
        m_trailing->setParentItem(nullptr);
        m_trailing->deleteLater();
    }
    m_trailing = trailing;
    if (m_trailing)
        adopt(m_trailing);
    updateGeometry();
    relayout();
}

bool AuthStepDots::isAnimating() const
{
    return m_progress->isAnimating();
}

std::vector<AuthStepDots::Look> AuthStepDots::targetLooks() const
{
    const QColor accent = QColor::fromRgba(m_accent);
    const QColor ink = QColor::fromRgba(AppColors::ink);
    std::vector<Look> out;
    for (int i = 1; i <= m_count; ++i) {
        if (i == m_step)
            out.push_back(dense() ? Look{18, 10, 2.5, QColor::fromRgba(AppColors::white), accent}
                                  : Look{26, 12, 3, QColor::fromRgba(AppColors::white), accent});
        else
            out.push_back(Look{dense() ? 8.0 : 14.0, dense() ? 8.0 : 10.0, 1.5,
                               i < m_step ? accent : QColor::fromRgba(AppColors::cream), ink});
    }
    return out;
}

std::vector<AuthStepDots::Look> AuthStepDots::currentLooks() const
{
    std::vector<Look> to = targetLooks();
    if (m_from.size() != to.size() || !m_progress->isAnimating())
        return to;
    const double t = m_progress->value();
    for (size_t i = 0; i < to.size(); ++i) {
        const Look& a = m_from[i];
        to[i] = Look{interpolate(a.width, to[i].width, t), interpolate(a.height, to[i].height, t),
                     interpolate(a.border, to[i].border, t), interpolate(a.fill, to[i].fill, t),
                     interpolate(a.edge, to[i].edge, t)};
    }
    return to;
}

double AuthStepDots::dotsWidth() const
{
    double w = 0;
    for (const Look& look : targetLooks())
        w += look.width;
    return w + gap() * std::max(0, m_count - 1);
}

QSizeF AuthStepDots::measureContent(QSizeF constraint) const
{
    const QSizeF counter = measure(m_counter);
    double h = std::max(counter.height(), 12.0);
    double w = counter.width() + dotsWidth() + 10;
    if (m_trailing) {
        const QSizeF t = measure(m_trailing);
        h = std::max(h, t.height());
        w += t.width() + 20;
    }
    return {constraint.width() >= 0 ? constraint.width() : w, h};
}

void AuthStepDots::arrange(const QRectF& content)
{
    const QSizeF counter = measure(m_counter);
    place(m_counter, QRectF(content.left(), content.center().y() - counter.height() / 2,
                            std::min(counter.width(), content.width()), counter.height()));
    const double dots = dotsWidth();
    m_dotsArea = QRectF(content.right() - dots, content.top(), dots, content.height());
    if (m_trailing) {
        const double left = content.left() + counter.width() + 10;
        const double free = std::max(0.0, m_dotsArea.left() - 10 - left);
        const QSizeF t = measure(m_trailing, {free, -1});
        const double w = std::min(t.width(), free);
        place(m_trailing,
              QRectF(left + free - w, content.center().y() - t.height() / 2, w, t.height()));
    }
    update();
}

std::vector<QRectF> AuthStepDots::dotRects() const
{
    const std::vector<Look> looks = currentLooks();
    double total = gap() * std::max(0, m_count - 1);
    for (const Look& look : looks)
        total += look.width;
    // Right-aligned, so a row whose width changes on the way grows to the left.
    double x = m_dotsArea.right() - total;
    std::vector<QRectF> out;
    for (const Look& look : looks) {
        out.emplace_back(x, m_dotsArea.center().y() - look.height / 2, look.width, look.height);
        x += look.width + gap();
    }
    return out;
}

void AuthStepDots::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const std::vector<Look> looks = currentLooks();
    const std::vector<QRectF> rects = dotRects();
    for (size_t i = 0; i < looks.size(); ++i) {
        const Look& look = looks[i];
        const QRectF inner =
            rects[i].adjusted(look.border / 2, look.border / 2, -look.border / 2, -look.border / 2);
        painter->setPen(QPen(look.edge, look.border));
        painter->setBrush(look.fill);
        painter->drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
    }
}

// ---- AuthStepCard ----

namespace {
template <typename T> T* ancestorOf(const QGraphicsItem* item)
{
    for (QGraphicsItem* up = item->parentItem(); up; up = up->parentItem())
        if (auto* found = qobject_cast<T*>(up->toGraphicsObject()))
            return found;
    return nullptr;
}

TextStyle errorStyle()
{
    return AppText::body(13, {.color = AppColors::red, .weight = 700});
}

// The room of the error line under the field: one line tall while no error shows, so that an
// error of a line comes and goes without moving anything; a longer one grows it.
class ErrorLine : public LayoutBox {
public:
    explicit ErrorLine(FitText* text)
        : m_text(text)
        , m_probe(kitText(QStringLiteral("Ag"), errorStyle(), 1))
    {
        adopt(text);
        // Measured only, for the height of one line.
        adopt(m_probe);
        m_probe->hide();
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double line = measure(m_probe, constraint).height();
        const double width = constraint.width() >= 0 ? constraint.width() : 0;
        if (!m_text->isVisible())
            return {width, line};
        const QSizeF text = measure(m_text, constraint);
        // An error of one line keeps to the room of one line, though its letters may stand a
        // pixel taller than the probe's: the card keeps its height and nothing moves.
        const double height = text.height() < 1.5 * line ? line : text.height();
        return {std::max(width, text.width()), height};
    }
    void arrange(const QRectF& content) override
    {
        const QSizeF text = measure(m_text, {content.width(), -1});
        place(m_text, QRectF(content.topLeft(), QSizeF(content.width(), text.height())));
    }

private:
    FitText* m_text;
    FitText* m_probe;
};
}  // namespace

AuthStepCard::AuthStepCard(const QString& key, QGraphicsItem* parent)
    : LayoutBox(parent)
{
    setObjectName(key);
}

void AuthStepCard::setParts(AuthStepCardParts parts)
{
    if (m_input && m_input != parts.input)
        m_input->deleteLater();
    m_input = parts.input;
    m_parts = std::move(parts);
    build();
}

void AuthStepCard::setError(std::optional<QString> error)
{
    if (error == m_parts.error)
        return;
    m_parts.error = std::move(error);
    if (!m_errorText) {
        build();
        return;
    }
    QGraphicsWidget* line = m_errorText->parentWidget();
    const auto lineHeight = [&] {
        return line ? measure(line, {line->size().width(), -1}).height() : 0.0;
    };
    const double before = lineHeight();
    m_errorText->setText(m_parts.error.value_or(QString()));
    m_errorText->setVisible(m_parts.error.has_value());
    // Its line measures it again (shown or not, and how many lines).
    m_errorText->updateGeometry();
    // An error of more lines than the room kept for it (or one that gives such room back) changes
    // the card's height, which the switcher sets: told nothing, it would keep the old height and
    // the buttons under a two-line error would stand out through the card's bottom.
    if (lineHeight() != before)
        if (auto* switcher = ancestorOf<AuthStepSwitcher>(this))
            switcher->contentChanged();
}

void AuthStepCard::syncCompact()
{
    const bool compact = AuthLayoutScope::compactOf(this);
    if (compact != m_compact && m_card)
        build();
}

QVariant AuthStepCard::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemParentHasChanged || change == ItemSceneHasChanged) {
        AuthLayoutScope* scope = AuthLayoutScope::of(this);
        if (scope != m_scope) {
            if (m_scope)
                disconnect(m_scope, nullptr, this, nullptr);
            m_scope = scope;
            if (scope)
                connect(scope, &AuthLayoutScope::compactChanged, this, [this] { syncCompact(); });
        }
        syncCompact();
    }
    return LayoutBox::itemChange(change, value);
}

QGraphicsWidget* AuthStepCard::backButton()
{
    auto* back = makeStickerIconButton(QString::fromUtf8("←"), m_parts.onBack);
    back->setObjectName(QStringLiteral("auth-back"));
    back->setEnabled(!m_parts.busy);
    return back;
}

QGraphicsWidget* AuthStepCard::actionButton()
{
    auto* label = new FitText(
        m_parts.actionLabel,
        AppText::body(14, {.color = m_parts.actionTextColor, .letterSpacing = 2, .weight = 900}));
    label->setTextAlign(Qt::AlignCenter);
    label->setObjectName(QStringLiteral("auth-action-label"));
    QGraphicsWidget* content = label;
    if (m_parts.busy) {
        auto* spinner = new Spinner(QColor::fromRgba(m_parts.actionTextColor), 20);
        spinner->setStrokeWidth(2.5);
        spinner->setObjectName(QStringLiteral("auth-action-spinner"));
        // The label keeps the button's size under the spinner, so the card keeps its size and
        // its field its place while a request runs.
        label->setOpacity(0);
        auto* stack = new Stack;
        stack->add(label, m_compact ? Qt::AlignVCenter : Qt::Alignment{});
        stack->add(spinner, Qt::AlignCenter);
        content = stack;
    }
    const bool enabled = !m_parts.busy && m_parts.onAction;
    auto* button = new StickerButton(content, enabled ? m_parts.onAction : std::function<void()>{});
    button->setObjectName(QStringLiteral("auth-action"));
    button->setBackground(m_parts.actionColor);
    button->setForeground(m_parts.actionTextColor);
    button->setRadius(999);
    button->setBorderWidth(2.5);
    button->setDepth(4);
    button->setPadding(QMarginsF(m_compact ? 22 : 32, 13, m_compact ? 22 : 32, 13));
    button->setEnabled(enabled);
    if (!enabled && !m_parts.busy)
        button->setOpacity(0.55);
    if (!m_compact)
        button->setFullWidth(true);
    return button;
}

void AuthStepCard::build()
{
    m_compact = AuthLayoutScope::compactOf(this);
    // A rebuild while the user types (a reply, the eye of a password) keeps the focus on the
    // field that has it, one of several in the input too, or the rest of what is typed is lost.
    QGraphicsItem* focused = scene() ? scene()->focusItem() : nullptr;
    if (!(m_input && focused && (focused == m_input || m_input->isAncestorOf(focused))))
        focused = nullptr;
    // Its cursor and selection too (a refused code stays selected, so the next one replaces
    // it): the field loses the focus for a moment, and a line edit drops its selection then.
    LineInput* field = nullptr;
    for (QGraphicsItem* up = focused; up && !field; up = up->parentItem())
        field = qobject_cast<LineInput*>(up->toGraphicsObject());
    const int cursor = field ? field->lineEdit()->cursorPosition() : 0;
    const int selectionStart = field ? field->lineEdit()->selectionStart() : -1;
    const int selectionLength = field ? field->lineEdit()->selectionLength() : 0;
    if (m_card) {
        // The input outlives the rest of the card.
        if (m_input) {
            m_input->setParentItem(this);
            m_input->hide();
        }
        if (m_dots) {
            m_dots->setParentItem(this);
            m_dots->hide();
        }
        m_card->hide();
        release(m_card);
        m_card->setParentItem(nullptr);
        m_card->deleteLater();
        m_card = nullptr;
    }

    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    QGraphicsWidget* trailing = m_compact && m_parts.afterInput ? m_parts.afterInput() : nullptr;
    if (m_dots) {
        m_dots->setTrailing(trailing);
        m_dots->setStep(m_parts.step, m_parts.count, m_parts.accent);
        m_dots->show();
    } else {
        // A new card takes over from the dots of the step before, so the change animates.
        auto* switcher = ancestorOf<AuthStepSwitcher>(this);
        const auto last = switcher ? switcher->lastDotsStep() : std::nullopt;
        const int from = last && last->second == m_parts.count ? last->first : m_parts.step;
        m_dots = new AuthStepDots(from, m_parts.count, m_parts.accent, trailing);
        m_dots->setStep(m_parts.step, m_parts.count, m_parts.accent);
    }
    if (auto* switcher = ancestorOf<AuthStepSwitcher>(this))
        switcher->noteDotsStep(m_parts.step, m_parts.count);
    column->add(m_dots.data());
    column->addSpacing(m_compact ? 8 : 12);
    if (!m_compact && m_parts.header) {
        column->add(m_parts.header());
        column->addSpacing(10);
    }
    auto* title = kitText(
        m_parts.title,
        AppText::display(
            22, {.color = AppColors::ink, .height = 1.1, .letterSpacing = -0.5, .weight = 900}),
        3);
    title->setObjectName(QStringLiteral("auth-step-title"));
    column->add(title);
    if (m_parts.subtitle) {
        column->addSpacing(6);
        auto* subtitle = kitText(*m_parts.subtitle,
                                 AppText::body(12, {.color = AppColors::muted, .height = 1.35}), 4);
        subtitle->setObjectName(QStringLiteral("auth-step-subtitle"));
        column->add(subtitle);
    }
    column->addSpacing(m_compact ? 10 : 14);

    auto* inputRow = new Row;
    inputRow->setObjectName(QStringLiteral("auth-step-input-row"));
    inputRow->setCrossAlign(CrossAlign::Center);
    inputRow->setSpacing(10);
    if (m_compact && m_parts.onBack)
        inputRow->add(backButton());
    if (m_input) {
        m_input->show();
        auto* holder = new Padding(0, m_input);
        holder->setObjectName(QStringLiteral("auth-step-input"));
        inputRow->addFlex(holder);
    } else {
        inputRow->addStretch();
    }
    const bool hasAction = !m_parts.actionLabel.isEmpty();
    if (m_compact && hasAction)
        inputRow->add(actionButton());
    column->add(inputRow);
    if (!m_compact && m_parts.afterInput)
        column->add(m_parts.afterInput());
    column->addSpacing(m_compact ? 6 : 10);
    auto* error = kitText(m_parts.error.value_or(QString()), errorStyle(), 4);
    error->setObjectName(QStringLiteral("auth-step-error"));
    error->setVisible(m_parts.error.has_value());
    m_errorText = error;
    column->add(new ErrorLine(error));
    if (!m_compact) {
        column->addSpacing(14);
        auto* actions = new Row;
        actions->setCrossAlign(CrossAlign::Center);
        actions->setSpacing(10);
        if (m_parts.onBack)
            actions->add(backButton());
        if (hasAction)
            actions->addFlex(actionButton());
        else
            actions->addStretch();
        column->add(actions);
        if (m_parts.footer)
            column->add(m_parts.footer());
    }

    auto* card = new PaperCard(column);
    card->setRadius(32);
    card->setTilt(m_parts.tilt);
    card->setBorderWidth(2.5);
    card->setShadowOffset(QPointF(0, 6));
    card->setColor(AppColors::white);
    card->setPadding(m_compact ? QMarginsF(20, 12, 20, 12) : QMarginsF(24, 16, 24, 16));
    m_card = card;
    adopt(card);
    updateGeometry();
    relayout();
    if (focused && !focused->hasFocus() && focused->isVisible() && focused->isEnabled())
        focused->setFocus(Qt::OtherFocusReason);
    if (field) {
        QLineEdit* edit = field->lineEdit();
        if (selectionStart >= 0 && selectionLength > 0)
            edit->setSelection(selectionStart, selectionLength);
        else
            edit->setCursorPosition(cursor);
    }
}

QSizeF AuthStepCard::measureContent(QSizeF constraint) const
{
    return m_card ? measure(m_card, constraint) : QSizeF(0, 0);
}

void AuthStepCard::arrange(const QRectF& content)
{
    if (m_card)
        place(m_card, content);
}

// ---- AuthStepSwitcher ----

AuthStepSwitcher::AuthStepSwitcher(QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_switcher(new KeyedSwitcher(this))
{
    m_switcher->setDuration(std::chrono::milliseconds(280));
    m_switcher->setCurves(platform::time::curves::easeOutCubic,
                          platform::time::curves::easeInCubic);
    m_switcher->setFillChildren(false);
    m_switcher->setTransition(transitions::slide(QPointF(0.18, 0)));
}

QGraphicsWidget* AuthStepSwitcher::show(const QString& key, bool forward,
                                        const std::function<QGraphicsWidget*()>& make)
{
    if (key != m_switcher->key()) {
        m_forward = forward;
        m_switcher->setTransition(transitions::slide(QPointF(forward ? 0.18 : -0.18, 0)));
    }
    QGraphicsItem* shown = m_switcher->show(key, [&]() -> QGraphicsItem* { return make(); });
    contentChanged();
    return shown && shown->isWidget() ? static_cast<QGraphicsWidget*>(shown) : nullptr;
}

QString AuthStepSwitcher::key() const
{
    return m_switcher->key();
}

QGraphicsWidget* AuthStepSwitcher::current() const
{
    QGraphicsItem* item = m_switcher->current();
    return item && item->isWidget() ? static_cast<QGraphicsWidget*>(item) : nullptr;
}

void AuthStepSwitcher::contentChanged()
{
    updateGeometry();
    relayout();
}

QSizeF AuthStepSwitcher::measureContent(QSizeF constraint) const
{
    QGraphicsWidget* child = current();
    if (!child)
        return {0, 0};
    return measure(child, {constraint.width(), -1});
}

void AuthStepSwitcher::arrange(const QRectF& content)
{
    for (QGraphicsItem* item : m_switcher->children()) {
        if (!item->isWidget())
            continue;
        auto* w = static_cast<QGraphicsWidget*>(item);
        const QSizeF s = measure(w, {content.width(), -1});
        w->resize(content.width(), s.height());
    }
    m_switcher->setGeometry(content);
}

// ---- AuthStepScaffold ----

namespace {

// The main pane's content: centred, at most `maxWidth` wide, at least as tall as the viewport.
class MainPaneBody : public LayoutBox {
public:
    explicit MainPaneBody(QGraphicsWidget* child)
        : m_child(child)
    {
        adopt(child);
    }
    void setLimits(double maxWidth, double minHeight)
    {
        if (maxWidth == m_maxWidth && minHeight == m_minHeight)
            return;
        m_maxWidth = maxWidth;
        m_minHeight = minHeight;
        updateGeometry();
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double w = constraint.width() >= 0 ? std::min(constraint.width(), m_maxWidth) : -1;
        QSizeF s = measure(m_child, {w, -1});
        s.setHeight(std::max(s.height(), m_minHeight - padding().top() - padding().bottom()));
        if (constraint.width() >= 0)
            s.setWidth(constraint.width());
        return s;
    }
    void arrange(const QRectF& content) override
    {
        const double w = std::min(content.width(), m_maxWidth);
        const QSizeF s = measure(m_child, {w, -1});
        place(m_child, QRectF(content.left() + (content.width() - w) / 2,
                              content.top() + std::max(0.0, (content.height() - s.height()) / 2), w,
                              s.height()));
    }

private:
    QGraphicsWidget* m_child;
    double m_maxWidth = 1e9;
    double m_minHeight = 0;
};

}  // namespace

AuthStepScaffold::AuthStepScaffold(AuthSidePane* side, std::vector<AuthDecoration> decorations,
                                   AuthStepSwitcher* body, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_decorations(std::move(decorations))
    , m_side(side)
    , m_body(body)
{
    m_background = new DotPaperBackground;
    m_background->setParentItem(this);
    for (const auto& d : m_decorations)
        d.view->setParentItem(this);
    adopt(m_side);
    m_scope = new AuthLayoutScope(body);
    m_mainBody = new MainPaneBody(m_scope);
    auto* scroll = new ScrollView;
    scroll->setObjectName(QStringLiteral("auth-main-pane"));
    scroll->setContent(m_mainBody);
    m_main = scroll;
    adopt(m_main);
    connect(m_scope, &AuthLayoutScope::compactChanged, this, &AuthStepScaffold::compactChanged);
}

bool AuthStepScaffold::compact() const
{
    return m_scope->compact();
}

void AuthStepScaffold::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(rect(), QColor::fromRgba(AppColors::paper));
}

QSizeF AuthStepScaffold::measureContent(QSizeF constraint) const
{
    return {constraint.width() >= 0 ? constraint.width() : 1280,
            constraint.height() >= 0 ? constraint.height() : 720};
}

void AuthStepScaffold::arrange(const QRectF& content)
{
    m_background->setGeometry(content);
    for (const auto& d : m_decorations) {
        const QSizeF s = d.view->effectiveSizeHint(Qt::PreferredSize);
        double x = d.corner & Qt::AlignRight ? content.right() - s.width() : content.left();
        double y = d.corner & Qt::AlignBottom ? content.bottom() - s.height() : content.top();
        d.view->setGeometry(QRectF(QPointF(x, y) + d.offset, s));
    }
    const bool compact = isCompactLayout(false, content.height());
    m_scope->setCompact(compact);
    const double rowWidth = std::min(1040.0, content.width());
    const double left = content.left() + (content.width() - rowWidth) / 2;
    QRectF mainRect(left, content.top(), rowWidth, content.height());
    m_side->setVisible(!compact);
    if (!compact) {
        const double half = rowWidth / 2;
        place(m_side, QRectF(left, content.top(), half, content.height()));
        mainRect = QRectF(left + half, content.top(), rowWidth - half, content.height());
    }
    auto* body = static_cast<MainPaneBody*>(m_mainBody);
    body->setPadding(compact ? QMarginsF(24, 4, 24, 4) : QMarginsF(36, 8, 36, 8));
    body->setLimits(compact ? 600 : 1e9, mainRect.height());
    place(m_main, mainRect);
}

}  // namespace zirvel
