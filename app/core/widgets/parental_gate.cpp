#include "app/core/widgets/parental_gate.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/item_context.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/kit_panel.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/app/random.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/scene/overlay_host.h"

#include <QLineEdit>

namespace zirvel {

using namespace platform::ui;

ParentalGateDialog::ParentalGateDialog(QGraphicsItem* parent)
    : KitPanel(parent)
{
    setObjectName(QStringLiteral("parental-gate"));
    build(false);
    newQuestion();
}

QVariant ParentalGateDialog::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneHasChanged && scene()) {
        const QSizeF window = windowSizeOf(this);
        const bool compact = window.isValid() && isCompactLayout(false, window.height());
        if (compact != m_compact)
            build(compact);
    }
    return KitPanel::itemChange(change, value);
}

void ParentalGateDialog::newQuestion()
{
    auto& random = platform::app::unseededRandom();
    m_a = 4 + int(random.nextInt(6));
    m_b = 4 + int(random.nextInt(6));
    if (m_field)
        m_field->clear();
    refresh();
}

QString ParentalGateDialog::message(bool compact) const
{
    if (m_wrong)
        return zirvel::trCount(
            QString::fromUtf8("Буруу байна. Дахин оролдоно уу. ({0} оролдлого үлдлээ)"), 3 - m_misses);
    if (compact)
        return zirvel::tr(QString::fromUtf8("Насанд хүрэгчдийн хэсэг — бодлогыг бодоорой."));
    return zirvel::tr(QString::fromUtf8(
        "Энэ хэсэг насанд хүрэгчдэд зориулагдсан. Үргэлжлүүлэхийн тулд бодлогыг бодно уу."));
}

void ParentalGateDialog::check()
{
    if (m_done)
        return;
    bool ok = false;
    const int answer = (m_field ? m_field->text() : QString()).trimmed().toInt(&ok, 10);
    if (ok && answer == m_a * m_b) {
        finish(true);
        return;
    }
    ++m_misses;
    if (m_misses >= 3) {
        finish(false);
        return;
    }
    m_wrong = true;
    newQuestion();
    if (m_field)
        m_field->focus();
}

void ParentalGateDialog::finish(bool passed)
{
    if (m_done)
        return;
    m_done = true;
    Q_EMIT finished(passed);
    closeOverlay(passed);
}

void ParentalGateDialog::refresh()
{
    if (m_message) {
        // The message is already translated: it goes through FitText's lookup unchanged.
        m_message->setText(message(m_compact));
        m_message->setStyle(m_wrong ? AppText::body(13, {.color = AppColors::red, .weight = 700})
                                    : AppText::body(13, {.color = AppColors::muted}));
    }
    if (m_question)
        m_question->setText(QStringLiteral("%1 × %2 = ?").arg(m_a).arg(m_b));
}

void ParentalGateDialog::build(bool compact)
{
    const QString typed = m_field ? m_field->text() : QString();
    m_compact = compact;

    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    auto* titleRow = new Row;
    titleRow->setCrossAlign(CrossAlign::Center);
    titleRow->addFlex(kitText(
        QString::fromUtf8("Эцэг эхийн баталгаажуулалт"),
        AppText::display(22, {.color = AppColors::ink, .letterSpacing = -0.5, .weight = 900}), 2));
    titleRow->addSpacing(12);
    auto* close = kitIconButton(
        KitIcon::close, [this] { finish(false); }, AppColors::white, AppColors::ink, 38);
    close->setObjectName(QStringLiteral("parental-gate-close"));
    titleRow->add(close);
    column->add(titleRow);
    column->addSpacing(compact ? 2 : 6);
    m_message = kitText({}, AppText::body(13, {.color = AppColors::muted}), 4);
    column->add(m_message.data());
    column->addSpacing(compact ? 8 : 16);

    auto* answerRow = new Row;
    answerRow->setCrossAlign(CrossAlign::Center);
    m_question = kitText({}, AppText::display(26, {.color = AppColors::ink, .weight = 900}));
    m_question->setObjectName(QStringLiteral("parental-gate-question"));
    auto* questionBox = new DecoratedBox(m_question.data());
    platform::ui::BoxStyle questionStyle;
    questionStyle.fill = AppColors::color(AppColors::cream);
    questionStyle.borderColor = AppColors::color(AppColors::ink);
    questionStyle.borderWidth = 2.5;
    questionStyle.radius = 18;
    questionBox->setBoxStyle(questionStyle);
    questionBox->setPadding(QMarginsF(14, 12, 14, 12));
    answerRow->add(questionBox);
    answerRow->addSpacing(12);
    m_field = new LineInput(QStringLiteral("parental-gate-answer"));
    m_field->setDigitsOnly(true);
    m_field->setPlaceholder(zirvel::tr(QString::fromUtf8("Хариулт")));
    m_field->lineEdit()->setFont(
        AppText::body(15, {.color = AppColors::ink, .weight = 600}).font());
    m_field->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    m_field->setText(typed);
    m_field->setAutofocus(true);
    connect(m_field, &LineInput::submitted, this, [this] { check(); });
    answerRow->addFlex(m_field.data());
    answerRow->addSpacing(10);
    auto* checkButton = new StickerButton(
        kitText(QString::fromUtf8("Шалгах"),
                AppText::body(14, {.color = AppColors::paper, .letterSpacing = 2, .weight = 900})),
        [this] { check(); });
    checkButton->setObjectName(QStringLiteral("parental-gate-check"));
    checkButton->setBackground(AppColors::ink);
    checkButton->setForeground(AppColors::paper);
    checkButton->setPadding(QMarginsF(20, 13, 20, 13));
    checkButton->setRadius(999);
    checkButton->setBorderWidth(3);
    checkButton->setDepth(6);
    answerRow->add(checkButton);
    column->add(answerRow);

    auto* card = new PaperCard(column);
    card->setRadius(32);
    card->setTilt(-0.5);
    card->setBorderWidth(2.5);
    card->setShadowOffset(QPointF(0, 6));
    card->setPadding(compact ? QMarginsF(20, 12, 20, 12) : QMarginsF(24, 22, 24, 22));
    auto* scroll = new ScrollView;
    // Room for the tilt and the shadow inside the scrolled area.
    scroll->setContent(new Padding(QMarginsF(4, 4, 4, 10), card));
    setBody(new BoundedPanel(480, scroll));
    refresh();
}

QCoro::Task<bool> showParentalGate(QGraphicsItem* context)
{
    auto* host = OverlayHost::of(context);
    if (!host)
        co_return false;
    DialogOptions options;
    options.barrierColor = AppColors::color(AppColors::ink);
    options.barrierOpacity = 0.45;
    options.dismissible = true;
    options.barrierValue = false;
    options.insets = QMarginsF(28, 10, 28, 10);
    options.opener = context;
    const OverlayValue value = co_await host->showDialog(new ParentalGateDialog, options);
    const bool passed = value && value->isValid() && value->toBool();
    co_return passed;
}

}  // namespace zirvel
