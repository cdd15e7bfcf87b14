#include "app/features/activities/content/bio_kit/bio_activity_kit_frame.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/stack.h"

#include <cmath>

namespace zirvel::biokit {

using namespace platform::ui;

namespace {

FitText* reviewLine(const QString& text, double size, int weight, quint32 colour)
{
    auto* line = new FitText(text, AppText::body(size, {.color = colour, .weight = weight}));
    line->setMaxLines(12);
    line->setMinFontSize(size);
    return line;
}

}  // namespace

QGraphicsWidget* buildBioReviewPanel(const BioReview& review)
{
    auto* list = new Column;
    list->setCrossAlign(CrossAlign::Stretch);
    list->setSpacing(9);
    for (int i = 0; i < int(review.items.size()); ++i) {
        const BioReviewItem& item = review.items[i];
        // The number counts every item, also one without a heading.
        const QString h = item.heading.trimmed();
        const QString a = item.answer.trimmed();
        const QString e = item.explanation.trimmed();
        FitText* heading = h.isEmpty() ? nullptr
                                       : reviewLine(QString::number(i + 1) + QStringLiteral(". ")
                                                        + tr(h),
                                                    13.5, 900, AppColors::ink);
        FitText* note = e.isEmpty() ? nullptr
                                    : reviewLine(QStringLiteral("💡 ") + tr(e), 13, 600,
                                                 AppColors::ink);
        if (heading && note && a.isEmpty()) {
            // A step and its note share a line, so a recap of every step of a sequence fits a
            // small window without scrolling.
            heading->setMaxLines(1);
            auto* line = new Row;
            line->setCrossAlign(CrossAlign::Start);
            line->add(heading);
            line->addSpacing(10);
            line->addFlex(note, 1);
            list->add(line);
            continue;
        }
        auto* entry = new Column;
        entry->setCrossAlign(CrossAlign::Stretch);
        entry->setSpacing(2);
        if (heading)
            entry->add(heading);
        if (!a.isEmpty())
            entry->add(reviewLine(QStringLiteral("✅ ") + tr(a), 13, 800, AppColors::green));
        if (note)
            entry->add(note);
        list->add(entry);
    }
    auto* scroll = new ScrollView(Qt::Vertical);
    scroll->setContent(new Padding(QMarginsF(16, 12, 16, 12), list));

    auto* titleText =
        new FitText(review.title, AppText::display(17, {.color = AppColors::white, .weight = 900}));
    titleText->setMinFontSize(11);
    titleText->setTextAlign(Qt::AlignCenter);
    auto* strip = new DecoratedBox(titleText);
    BoxStyle s;
    s.fill = QColor::fromRgba(AppColors::green);
    strip->setBoxStyle(s);
    strip->setPadding(QMarginsF(16, 10, 16, 10));

    auto* button = new StickerButton(
        new FitText(QStringLiteral("ЦААШ"),
                    AppText::body(15, {.color = AppColors::white, .weight = 900})),
        review.completing ? std::function<void()>() : review.onContinue);
    button->setBackground(AppColors::orange);
    button->setForeground(AppColors::white);
    button->setPadding(QMarginsF(22, 10, 22, 10));
    button->setObjectName(QStringLiteral("bio-review-continue"));

    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->add(strip);
    column->addFlex(scroll, 1, FlexFit::Tight);
    column->add(new Padding(QMarginsF(12, 8, 12, 12), new Align(Qt::AlignRight, button)));
    auto* card = new DecoratedBox(column);
    BoxStyle style;
    style.fill = Qt::white;
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 3;
    style.radius = 22;
    style.shadows = AppShadows::sticker(AppColors::ink, {0, 6});
    card->setBoxStyle(style);
    card->setClipInner(true);
    auto* bounded = new BoundedPanel(720, card);
    bounded->setObjectName(QStringLiteral("bio-review"));
    return bounded;
}

BioActivityFrame::BioActivityFrame(QGraphicsWidget* backButton, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_back(backButton)
{
    setObjectName(QStringLiteral("bio-frame"));
    m_title =
        new FitText(QString(), AppText::display(24, {.color = AppColors::ink, .weight = 900}));
    m_title->setTextAlign(Qt::AlignCenter);
    adopt(m_title);
    m_instruction = new FitText(QString(), AppText::body(15, {.color = 0xFF4F3E38, .weight = 600}));
    m_instruction->setTextAlign(Qt::AlignCenter);
    m_instruction->setObjectName(QStringLiteral("bio-instruction"));
    adopt(m_instruction);
    m_banner = new ActivityFeedbackBanner(FeedbackState::none, QString());
    m_banner->setAcceptedMouseButtons(Qt::NoButton);
    m_banner->setAcceptHoverEvents(false);
    m_banner->setZValue(4);
    adopt(m_banner);
    m_done = new ActivityDoneSticker(false, false, [this] {
        if (m_inputs.onDoneTap)
            m_inputs.onDoneTap();
    });
    m_done->setObjectName(QStringLiteral("bio-done"));
    m_done->setZValue(6);
    adopt(m_done);
    if (m_back) {
        m_back->setParentItem(this);
        m_back->setZValue(5);
    }
}

void BioActivityFrame::setInputs(Inputs inputs)
{
    m_contentDirty = true;
    setInputsKeepingStage(std::move(inputs));
}

void BioActivityFrame::setInputsKeepingStage(Inputs inputs)
{
    m_inputs = std::move(inputs);
    m_trayDirty = true;
    m_banner->setTexts(m_inputs.feedbackText.value_or(m_inputs.successLabel),
                       ActivityFeedbackBanner::defaultWrongText(), QString());
    m_banner->setState(m_inputs.feedback);
    m_done->setDone(m_inputs.alreadyDone);
    m_done->setBusy(m_inputs.completing);
    relayout();
}

void BioActivityFrame::replace(QGraphicsWidget*& slot, QGraphicsWidget* next)
{
    if (slot == next)
        return;
    if (slot) {
        release(slot);
        slot->deleteLater();
        slot->setParentItem(nullptr);
        slot->hide();
    }
    slot = next;
    if (slot)
        adopt(slot);
}

QSizeF BioActivityFrame::measureContent(QSizeF constraint) const
{
    return {constraint.width() >= 0 ? constraint.width() : 1280,
            constraint.height() >= 0 ? constraint.height() : 720};
}

void BioActivityFrame::arrange(const QRectF& content)
{
    const bool trayShown = bool(m_inputs.tray) || m_inputs.reserveTray;
    m_geometry = layoutBioFrame({.size = content.size(),
                                 .instruction = m_inputs.instruction,
                                 .trayShown = trayShown,
                                 .trayChips = m_inputs.trayChips,
                                 .chipVisible = m_inputs.chipVisible,
                                 .measure = m_inputs.measure,
                                 .pillBand = feedbackBandHeight(m_banner, content)});
    const BioFrameGeometry& g = m_geometry;
    const bool wide = g.wide;

    // Header: the title alone may take two lines; with an instruction each has its own line.
    const QString instruction = m_inputs.instruction.trimmed();
    m_title->setText(m_inputs.title);
    if (instruction.isEmpty()) {
        m_title->setStyle(AppText::display(
            wide ? 25 : 21, {.color = AppColors::ink, .height = 1.1, .weight = 900}));
        m_title->setMaxLines(2);
        m_title->setMinFontSize(12);
        place(m_title, g.header);
        m_instruction->hide();
    } else {
        m_title->setStyle(AppText::display(
            wide ? 24 : 19, {.color = AppColors::ink, .height = 1.1, .weight = 900}));
        m_title->setMaxLines(1);
        m_title->setMinFontSize(12);
        m_instruction->setText(instruction);
        m_instruction->setStyle(
            AppText::body(wide ? 15 : 12.5, {.color = 0xFF4F3E38, .height = 1.2, .weight = 600}));
        m_instruction->setMaxLines(2);
        m_instruction->setMinFontSize(10);
        m_instruction->show();
        place(m_title, g.title);
        place(m_instruction, g.instruction);
    }

    // The builders run again only when the inputs or the layout they were given changed.
    const std::tuple<bool, ChipRows, long> builtFor{
        wide, g.plan ? g.plan->rows : ChipRows{},
        m_inputs.stageFollowsWidth ? std::lround(g.stage.width()) : 0L};
    const bool stageDue = m_contentDirty || m_builtFor != builtFor;
    if (stageDue || m_trayDirty) {
        const BioLayout layout{wide, g.plan, g.stage.width()};
        if (stageDue) {
            replace(m_stage, m_inputs.stage ? m_inputs.stage(layout) : nullptr);
            ++m_stageBuilds;
            m_builtFor = builtFor;
            m_contentDirty = false;
        }
        const bool trayBuilt = m_inputs.tray && !m_inputs.review;
        replace(m_tray, trayBuilt ? m_inputs.tray(layout) : nullptr);
        replace(m_review, m_inputs.review ? buildBioReviewPanel(*m_inputs.review) : nullptr);
        m_trayDirty = false;
    }
    if (m_stage)
        place(m_stage, g.stage);
    if (m_tray) {
        m_tray->setZValue(1);
        place(m_tray, g.tray);
    }
    if (m_review) {
        m_review->setZValue(2);
        place(m_review, g.review);
    }

    placeFeedbackPill(m_banner, QRectF(QPointF(), content.size()),
                      g.instruction.isEmpty() ? g.header.bottom() : g.instruction.bottom());
    if (m_back) {
        const QSizeF b = measure(m_back);
        if (m_back->geometry().size() != b)
            place(m_back, QRectF(m_back->pos(), b));
    }
    const QSizeF doneSize = measure(m_done);
    place(m_done, QRectF(g.doneLeft, content.height() - g.doneBottom - doneSize.height(),
                         doneSize.width(), doneSize.height()));
}

}  // namespace zirvel::biokit
