#include "app/features/auth/account_sheets.h"

#include "app/core/l10n/app_locale.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/flag_badge.h"
#include "app/core/widgets/form_dialog.h"
#include "app/core/widgets/item_context.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/kit_panel.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/auth/auth_step_frame.h"
#include "app/state/auth_controller.h"
#include "platform/state/container.h"
#include "platform/ui/input/interactive.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/grid.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/scene/overlay_host.h"

#include <QGraphicsSceneMouseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>

namespace zirvel {

using namespace platform::ui;

const std::vector<std::pair<QString, QString>>& kLanguageNames()
{
    static const std::vector<std::pair<QString, QString>> table{
        {QStringLiteral("mn"), QStringLiteral("Монгол")},   // l10n: source only
        {QStringLiteral("ru"), QStringLiteral("Русский")},  // l10n: source only
        {QStringLiteral("kk"), QStringLiteral("Қазақша")},  // l10n: source only
        {QStringLiteral("uz"), QStringLiteral("Oʻzbekcha")},
        {QStringLiteral("ky"), QStringLiteral("Кыргызча")},  // l10n: source only
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("sv"), QStringLiteral("Svenska")},
    };
    return table;
}

QString languageNativeName(const QString& code)
{
    for (const auto& [c, name] : kLanguageNames())
        if (c == code)
            return name;
    return code;
}

const QStringList& languageSheetOrder()
{
    static const QStringList order{QStringLiteral("en"), QStringLiteral("mn"), QStringLiteral("ru"),
                                   QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
                                   QStringLiteral("pl"), QStringLiteral("sv"), QStringLiteral("kk"),
                                   QStringLiteral("uz"), QStringLiteral("ky")};
    return order;
}

QString cleanDisplayName(const QString& typed)
{
    return typed.simplified();
}

bool displayNameAcceptable(const QString& cleaned)
{
    const int length = TextFilter::graphemeCount(cleaned);
    if (length < 2 || length > 40)
        return false;
    for (const char32_t c : cleaned.toUcs4())
        if (QChar::isLetter(c))
            return true;
    return false;
}

// ---- change name ----

ChangeNameDialog::ChangeNameDialog(platform::state::ProviderContainer& container,
                                   QString currentName, QGraphicsItem* parent)
    : FormDialog(parent)
    , m_container(container)
    , m_current(std::move(currentName))
{
    setObjectName(QStringLiteral("change-name-dialog"));
    build();
}

namespace {
StickerButton* dialogButton(const QString& key, QGraphicsWidget* content, quint32 background,
                            std::function<void()> action)
{
    auto* button = new StickerButton(content, std::move(action));
    button->setObjectName(key);
    button->setBackground(background);
    button->setRadius(999);
    button->setBorderWidth(2.5);
    button->setDepth(4);
    button->setPadding(QMarginsF(14, 12, 14, 12));
    return button;
}

QGraphicsWidget* buttonLabel(const QString& text, quint32 color)
{
    auto* label =
        new FitText(text, AppText::body(14, {.color = color, .letterSpacing = 1.5, .weight = 900}));
    label->setTextAlign(Qt::AlignCenter);
    return label;
}
}  // namespace

void ChangeNameDialog::build()
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->add(kitText(QStringLiteral("Нэр солих"),
                        AppText::display(22, {.color = AppColors::ink, .weight = 900})));
    column->addSpacing(6);
    column->add(kitText(QStringLiteral("Нэрээ зөвхөн нэг удаа солих боломжтой. Зөв бичсэн "
                                       "эсэхээ шалгаарай."),
                        AppText::body(13, {.color = AppColors::muted, .height = 1.35}), 4));
    column->addSpacing(14);
    auto* field = new LineInput(QStringLiteral("change-name-field"));
    styleAuthField(field, QStringLiteral("Шинэ нэр"));
    field->setMaxLength(40);
    field->setText(m_current);
    watchField(field);
    m_field->setAutofocus(true);
    column->add(m_field.data());
    m_errorLine = kitText({}, AppText::body(13, {.color = AppColors::red, .weight = 700}), 3);
    m_errorLine->setObjectName(QStringLiteral("change-name-error"));
    m_errorLine->setPadding(QMarginsF(4, 8, 0, 0));
    column->add(m_errorLine.data());
    column->addSpacing(14);
    auto* slot = new Stack;
    m_buttonSlot = slot;
    column->add(slot);

    setBody(dialogCard(column));
    showState();
}

void ChangeNameDialog::showState()
{
    if (m_errorLine) {
        m_errorLine->setText(m_error.value_or(QString()));
        m_errorLine->setVisible(m_error.has_value());
        m_errorLine->setMaximumHeight(m_error ? QWIDGETSIZE_MAX : 0);
        m_errorLine->updateGeometry();
    }
    if (m_field) {
        m_field->setEnabled(!m_busy);
        QLineEdit* edit = m_field->lineEdit();
        edit->setProperty("error", m_error.has_value());
        edit->style()->unpolish(edit);
        edit->style()->polish(edit);
    }
    auto* slot = static_cast<Stack*>(m_buttonSlot.data());
    if (!slot)
        return;
    if (m_buttons) {
        m_buttons->hide();
        slot->remove(m_buttons);
        m_buttons->deleteLater();
    }
    auto* row = new Row;
    row->setSpacing(10);
    auto* cancelButton =
        dialogButton(QStringLiteral("change-name-cancel"),
                     buttonLabel(zirvel::tr(QStringLiteral("Болих")).toUpper(), AppColors::ink),
                     AppColors::white, [this] { this->cancel(); });
    QGraphicsWidget* saveContent =
        m_busy ? static_cast<QGraphicsWidget*>(
            new Align(Qt::AlignCenter, new Spinner(QColor::fromRgba(AppColors::white), 18)))
               : buttonLabel(QStringLiteral("ХАДГАЛАХ"), AppColors::white);
    auto* saveButton = dialogButton(QStringLiteral("change-name-save"), saveContent,
                                    AppColors::orange, [this] { this->save(); });
    saveButton->setForeground(AppColors::white);
    cancelButton->setEnabled(!m_busy);
    saveButton->setEnabled(!m_busy);
    row->addFlex(cancelButton);
    row->addFlex(saveButton);
    m_buttons = row;
    slot->add(row);
}

void ChangeNameDialog::cancel()
{
    if (m_busy)
        return;
    Q_EMIT finished(false);
    closeOverlay(false);
}

QCoro::Task<void> ChangeNameDialog::save()
{
    if (m_busy)
        co_return;
    const QString name = cleanDisplayName(m_field ? m_field->text() : QString());
    if (!displayNameAcceptable(name)) {
        fail(zirvel::tr(QStringLiteral("Нэр 2–40 тэмдэгттэй, дор хаяж нэг үсэгтэй байх ёстой.")));
        co_return;
    }
    if (name == m_current.trimmed()) {
        fail(zirvel::tr(QStringLiteral("Энэ нэр одоогийн нэртэй ижил байна.")));
        co_return;
    }
    auto controller = m_container.notifier(authControllerProvider);
    // Built outside the co_await: g++ 12 destroys temporaries there twice.
    QCoro::Task<bool> saving = submit([controller, name] { return controller->changeName(name); });
    const bool saved = co_await std::move(saving);
    if (!saved)
        co_return;
    Q_EMIT finished(true);
    closeOverlay(true);
}

QCoro::Task<bool> showChangeNameDialog(QGraphicsItem* context,
                                       platform::state::ProviderContainer& container,
                                       QString currentName)
{
    return showFormDialog(context, [&container, name = std::move(currentName)] {
        return new ChangeNameDialog(container, name);
    });
}

// ---- language sheet ----

namespace {

class LanguageCell : public LayoutBox {
public:
    LanguageCell(const QString& code, bool current, std::function<void()> onTap)
        : m_current(current)
        , m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("lang-") + code);
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Center);
        row->setSpacing(10);
        row->add(new LangFlag(code, 28));
        // A native name is never translated: the text is shown as it stands.
        auto* name = new TextBlock(languageNativeName(code));
        name->setFont(AppText::body(14, {.weight = 800}).font());
        name->setColor(AppColors::color(AppColors::ink));
        name->setMaxLines(1);
        name->setOverflowFade(24);
        row->addFlex(name);
        if (current)
            row->add(kitIcon(KitIcon::check, 18, AppColors::green));
        m_row = row;
        adopt(row);
        setPadding(QMarginsF(10, 0, 10, 0));
        setAcceptedMouseButtons(Qt::LeftButton);
        setCursor(QCursor(Qt::PointingHandCursor));
        // The keyboard reaches it too: Enter or Space picks the language as a tap does.
        platform::ui::markInteractive(this);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        QColor fill = QColor::fromRgba(m_current ? 0xFFFFF3C4 : AppColors::white);
        if (m_pressed)
            fill = fill.darker(106);
        painter->setPen(
            QPen(QColor::fromRgba(m_current ? AppColors::ink : 0x332A1F1D), m_current ? 2 : 1.5));
        painter->setBrush(fill);
        painter->drawRoundedRect(rect().adjusted(1, 1, -1, -1), 14, 14);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() >= 0 ? constraint.width() : 160, 46};
    }
    void arrange(const QRectF& content) override { place(m_row, content); }
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        m_pressed = true;
        update();
        event->accept();
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        const bool tap = m_pressed && rect().contains(event->pos());
        m_pressed = false;
        update();
        if (tap && m_onTap)
            m_onTap();
    }

private:
    QGraphicsWidget* m_row;
    bool m_current;
    bool m_pressed = false;
    std::function<void()> m_onTap;
};

}  // namespace

LanguageSheet::LanguageSheet(QString current, int columns, QGraphicsItem* parent)
    : KitPanel(parent)
    , m_columns(columns)
{
    setObjectName(QStringLiteral("language-sheet"));
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->add(kitText(QStringLiteral("Хэл сонгох"),
                        AppText::display(20, {.color = AppColors::ink, .weight = 900})));
    column->addSpacing(12);
    auto* grid = new Grid(columns);
    grid->setObjectName(QStringLiteral("language-grid"));
    grid->setSpacing(10, 10);
    for (const QString& code : languageSheetOrder())
        grid->add(new LanguageCell(code, code == current, [this, code] { Q_EMIT picked(code); }));
    column->add(grid);
    column->setPadding(QMarginsF(20, 4, 20, 20));
    auto* scroll = new ScrollView;
    scroll->setContent(column);
    setBody(scroll);
}

QCoro::Task<void> showLanguageSheet(QGraphicsItem* context)
{
    auto* host = OverlayHost::of(context);
    if (!host)
        co_return;
    const QString current = service(appLocaleProvider).current();
    const int columns = windowSizeOf(context).width() >= 640 ? 3 : 2;
    auto* sheet = new LanguageSheet(current, columns);
    SheetOptions options;
    options.maxHeightFraction = 0.88;
    options.opener = context;
    Overlay* overlay = host->openSheet(sheet, options);
    QPointer<Overlay> guard(overlay);
    QObject::connect(sheet, &LanguageSheet::picked, overlay, [guard](const QString& code) {
        if (guard)
            guard->close(code);
    });
    const OverlayValue value = co_await overlay->result();
    if (!value || !value->isValid())
        co_return;
    const QString picked = value->toString();
    if (picked != current)
        co_await service(appLocaleProvider).set(picked);
}

}  // namespace zirvel
