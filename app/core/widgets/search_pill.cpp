#include "app/core/widgets/search_pill.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/router/location.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/linear_box.h"

namespace zirvel {

using namespace platform::ui;

QString searchLocation(const std::optional<QString>& scope)
{
    if (!scope)
        return QStringLiteral("/search");
    return QStringLiteral("/search?scope=") + platform::router::encodeQueryComponent(*scope);
}

SearchPill::SearchPill(std::optional<QString> scope, double scale,
                       std::function<void(const QString&)> open, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_scope(std::move(scope))
    , m_scale(scale)
    , m_open(std::move(open))
    , m_form(Form::full)
{
    show(Form::full);
}

SearchPill::Form SearchPill::formFor(double width, double scale)
{
    if (width < 0 || width >= 250 * scale)
        return Form::full;
    return width >= 96 * scale ? Form::short_ : Form::icon;
}

void SearchPill::press()
{
    if (m_open)
        m_open(searchLocation(m_scope));
}

QGraphicsWidget* SearchPill::makeButton(Form form) const
{
    const double k = m_scale;
    auto* self = const_cast<SearchPill*>(this);
    StickerButton* button;
    if (form == Form::icon) {
        button = kitIconButton(
            KitIcon::search, [self] { self->press(); }, AppColors::white, AppColors::ink, 44 * k);
        setSemantics(button, {.label = QStringLiteral("Хайх"),
                              .role = SemanticsRole::Button,
                              .excludeDescendants = true});
    } else {
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Center);
        row->setSpacing(8 * k);
        row->add(kitIcon(KitIcon::search, 20 * k, AppColors::muted));
        auto* hint = new FitText(form == Form::full ? QStringLiteral("Бүлэг, сэдэв, симулятор хайх")
                                                    : QStringLiteral("Хайх"),
                                 AppText::body(13 * k, {.color = AppColors::muted, .weight = 700}));
        hint->setMinFontSize(9);
        row->addFlex(hint, 1, FlexFit::Loose);
        button = new StickerButton(row, [self] { self->press(); });
        button->setDepth(4);
        button->setPadding(QMarginsF(12 * k, 9 * k, 12 * k, 9 * k));
        button->setFullWidth(true);
    }
    button->setObjectName(QStringLiteral("search-pill"));
    return button;
}

void SearchPill::show(Form form)
{
    if (m_button && form == m_form)
        return;
    if (m_button) {
        release(m_button);
        m_button->setParentItem(nullptr);
        m_button->deleteLater();
    }
    m_form = form;
    m_button = makeButton(form);
    adopt(m_button);
}

QSizeF SearchPill::measureContent(QSizeF constraint) const
{
    const Form form = formFor(constraint.width(), m_scale);
    if (form == Form::icon)
        return {44 * m_scale, 44 * m_scale};
    // Measured in its own form: the one shown may be another until the next layout.
    std::unique_ptr<QGraphicsWidget> probe(form == m_form ? nullptr : makeButton(form));
    QGraphicsWidget* button = probe ? probe.get() : m_button;
    const QSizeF natural = measure(button, QSizeF(constraint.width(), -1));
    return {constraint.width() >= 0 ? constraint.width() : natural.width(), natural.height()};
}

void SearchPill::arrange(const QRectF& content)
{
    show(formFor(content.width(), m_scale));
    if (m_form == Form::icon) {
        const double side = 44 * m_scale;
        place(m_button, QRectF(content.left(), content.center().y() - side / 2, side, side));
        return;
    }
    place(m_button, content);
}

HeaderSearch::HeaderSearch(std::optional<QString> scope, double headerWidth,
                           std::function<void(const QString&)> open, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_width(widthFor(headerWidth))
    , m_pill(new SearchPill(std::move(scope), 1.0, std::move(open)))
{
    adopt(m_pill);
}

double HeaderSearch::widthFor(double headerWidth)
{
    if (headerWidth >= 760)
        return 300;
    return headerWidth >= 600 ? 220 : 54;
}

void HeaderSearch::setHeaderWidth(double headerWidth)
{
    const double width = widthFor(headerWidth);
    if (width == m_width)
        return;
    m_width = width;
    relayout();
}

QSizeF HeaderSearch::measureContent(QSizeF) const
{
    return {m_width, measure(m_pill, QSizeF(m_width, -1)).height()};
}

void HeaderSearch::arrange(const QRectF& content)
{
    place(m_pill, content);
}

HeaderSearchFrame::HeaderSearchFrame(QGraphicsWidget* content, HeaderSearch* search,
                                     QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_content(content)
    , m_search(search)
{
    adopt(m_content);
}

QSizeF HeaderSearchFrame::measureContent(QSizeF constraint) const
{
    return measure(m_content, constraint);
}

void HeaderSearchFrame::arrange(const QRectF& content)
{
    // A new width changes the search box, which lays the header out once more.
    if (m_search)
        m_search->setHeaderWidth(content.width());
    place(m_content, content);
}

}  // namespace zirvel
