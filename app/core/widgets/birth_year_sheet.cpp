#include "app/core/widgets/birth_year_sheet.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/item_context.h"
#include "app/core/widgets/kit_panel.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/text_button_box.h"
#include "platform/time/clock.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/scene/overlay_host.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>

namespace zirvel {

using namespace platform::ui;

std::optional<int> parseBirthYear(const QString& text)
{
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    const QString trimmed = text.trimmed();
    if (!fourDigits.match(trimmed).hasMatch())
        return std::nullopt;
    const int year = trimmed.toInt();
    const int current = platform::time::now().toLocalTime().date().year();
    if (year < 1900 || year > current - 3)
        return std::nullopt;
    return year;
}

BirthYearSheet::BirthYearSheet(QGraphicsItem* parent)
    : KitPanel(parent)
{
    setObjectName(QStringLiteral("birth-year-sheet"));
    build(false);
}

bool BirthYearSheet::compactForWindow() const
{
    const QSizeF window = windowSizeOf(this);
    return window.isValid() && isCompactLayout(false, window.height());
}

QVariant BirthYearSheet::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneHasChanged && scene() && compactForWindow() != m_compact)
        build(!m_compact);
    return KitPanel::itemChange(change, value);
}

QGraphicsWidget* BirthYearSheet::later(bool compact)
{
    auto* label = kitText(QString::fromUtf8("Дараа"),
                          AppText::body(14, {.color = AppColors::muted, .weight = 800}));
    auto* button = new TextButtonBox(QStringLiteral("birth-year-later"), label,
                                     [this] { finish(std::nullopt); });
    if (compact) {
        button->setPadding(QMarginsF(8, 0, 8, 0));
        button->setMinHeight(30);
    }
    return button;
}

void BirthYearSheet::build(bool compact)
{
    const QString typed = m_field ? m_field->text() : QString();
    m_compact = compact;

    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    auto* titleRow = new Row;
    titleRow->setCrossAlign(CrossAlign::Center);
    titleRow->addFlex(
        kitText(QString::fromUtf8("🎂 Хэдэн онд төрсөн бэ?"),
                AppText::display(compact ? 18 : 20, {.color = AppColors::ink, .weight = 900}), 2));
    if (compact)
        titleRow->add(later(true));
    column->add(titleRow);
    column->addSpacing(compact ? 2 : 6);
    column->add(kitText(
        compact
            ? QString::fromUtf8("Насанд тохирсон горим тохируулна. Бусдад харагдахгүй.")
            : QString::fromUtf8("Насанд тохирсон горим тохируулахад хэрэгтэй. Бусдад харагдахгүй."),
        AppText::body(13, {.color = AppColors::inkSoft, .height = 1.35}), 6));
    column->addSpacing(compact ? 8 : 12);

    auto* inputRow = new Row;
    inputRow->setObjectName(QStringLiteral("birth-year-input-row"));
    inputRow->setCrossAlign(CrossAlign::Start);
    auto* fieldColumn = new Column;
    fieldColumn->setCrossAlign(CrossAlign::Stretch);
    m_field = new LineInput(QStringLiteral("birth-year-field"));
    m_field->setFilter({.digitsOnly = true, .maxLength = 4});
    m_field->lineEdit()->setFont(
        AppText::body(18, {.color = AppColors::ink, .weight = 800}).font());
    m_field->setText(typed);
    m_field->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    m_field->setAutofocus(true);
    connect(m_field, &LineInput::textChanged, this, [this] {
        if (!m_error)
            return;
        m_error.reset();
        showError();
    });
    connect(m_field, &LineInput::submitted, this, [this] { save(); });
    fieldColumn->add(m_field.data());
    m_errorLine = kitText({}, AppText::body(12, {.color = AppColors::red, .weight = 600}), 2);
    m_errorLine->setPadding(QMarginsF(12, 6, 0, 0));
    fieldColumn->add(m_errorLine.data());
    inputRow->addFlex(fieldColumn);
    inputRow->addSpacing(12);
    auto* saveButton = new StickerButton(
        kitText(QString::fromUtf8("ХАДГАЛАХ"),
                AppText::body(17, {.color = AppColors::white, .height = 1.1, .weight = 800})),
        [this] { save(); });
    saveButton->setObjectName(QStringLiteral("birth-year-save"));
    saveButton->setBackground(AppColors::orange);
    saveButton->setForeground(AppColors::white);
    saveButton->setPadding(QMarginsF(20, 12, 20, 12));
    saveButton->setRadius(999);
    saveButton->setBorderWidth(3);
    saveButton->setDepth(6);
    inputRow->add(new Padding(QMarginsF(0, 4, 0, 0), saveButton));
    column->add(inputRow);
    if (!compact)
        column->add(later(false), CrossAlign::End);

    auto* scroll = new ScrollView;
    scroll->setContent(column);
    auto* box = new DecoratedBox(scroll);
    box->setBoxStyle(sheetBoxStyle());
    box->setPadsBorder(false);
    box->setPadding(compact ? QMarginsF(20, 8, 12, 12) : QMarginsF(22, 18, 22, 10));
    setBody(new BoundedPanel(compact ? 600 : 520, box));
    showError();
}

void BirthYearSheet::showError()
{
    if (m_errorLine) {
        m_errorLine->setText(m_error.value_or(QString()));
        m_errorLine->setVisible(m_error.has_value());
        m_errorLine->setMaximumHeight(m_error ? QWIDGETSIZE_MAX : 0);
        m_errorLine->updateGeometry();
    }
    if (m_field) {
        QLineEdit* edit = m_field->lineEdit();
        edit->setProperty("error", m_error.has_value());
        edit->style()->unpolish(edit);
        edit->style()->polish(edit);
    }
}

void BirthYearSheet::save()
{
    if (const auto year = parseBirthYear(m_field ? m_field->text() : QString())) {
        finish(year);
        return;
    }
    m_error = zirvel::tr(QString::fromUtf8("Төрсөн оноо зөв оруулна уу (ж: 2012)"));
    showError();
}

void BirthYearSheet::finish(std::optional<int> year)
{
    Q_EMIT finished(year);
    closeOverlay(year ? QVariant(*year) : QVariant());
}

QCoro::Task<std::optional<int>> showBirthYearSheet(QGraphicsItem* context)
{
    auto* host = OverlayHost::of(context);
    if (!host)
        co_return std::nullopt;
    auto* sheet = new BirthYearSheet;
    DialogOptions options;
    options.dismissible = false;
    options.insets = QMarginsF(16, 16, 16, 16);
    options.opener = context;
    const OverlayValue value = co_await host->showDialog(sheet, options);
    if (!value || !value->isValid())
        co_return std::nullopt;
    const int year = value->toInt();
    co_return year;
}

}  // namespace zirvel
