#include "app/features/simulators/sims/organic_mechanism/view/om_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/error_reporter.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/organic/view/org_paint.h"
#include "app/features/simulators/sims/organic_mechanism/data/om_reactions.h"
#include "app/features/simulators/sims/organic_mechanism/view/om_quiz_view.h"
#include "app/features/simulators/sims/organic_mechanism/view/om_scene_painter.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/scene/scaled_host.h"

#include <QMetaObject>
#include <algorithm>
#include <chrono>

namespace zirvel::om {

namespace ui = platform::ui;
using namespace std::chrono_literals;

namespace {

constexpr quint32 kInk = AppColors::ink;
constexpr quint32 kBody = AppColors::inkSoft;
constexpr quint32 kMuted = AppColors::muted;
constexpr quint32 kOrange = AppColors::orangeDeep;
constexpr quint32 kArrow = AppColors::orange;
constexpr quint32 kYellow = AppColors::yellow;
constexpr double kNarrow = 700;
constexpr double kTall = 600;
constexpr auto kFrameStep = 900ms;

QString typeKey(const std::optional<QString>& type)
{
    return QStringLiteral("om-type-") + type.value_or(QStringLiteral("all"));
}

QString drawModeLabel(org::OrgDrawMode mode)
{
    switch (mode) {
    case org::OrgDrawMode::expanded:
        return QStringLiteral("Дэлгэмэл");
    case org::OrgDrawMode::condensed:
        return QStringLiteral("Хураангуй");
    case org::OrgDrawMode::skeletal:
        return QStringLiteral("Холбоосон");
    }
    return {};
}

ui::BoxStyle panelBox(double fillAlpha = 0.45)
{
    return simBox(ui::withAlpha(Qt::white, fillAlpha), QColor::fromRgba(kInk), 2, 18);
}

// A pill of one line: the colour at 22 % over white, rimmed in it, with ink text.
QGraphicsWidget* tintPill(const QString& shown, const QColor& colour, const QString& key = {})
{
    auto* pill = simCard(simText(shown, AppText::body(9, {.color = kInk, .weight = 900}), 2, 7.5),
                         simBox(ui::overWhite(colour, 0.22), colour, 1.4, 999), QMarginsF(8, 1, 8, 1));
    if (!key.isEmpty())
        pill->setObjectName(key);
    return pill;
}

QGraphicsWidget* heading(const QString& source, const QColor& colour)
{
    return simText(source, AppText::body(8.5, {.color = colour.rgba(), .letterSpacing = 1.6, .weight = 900}), 2);
}

StickerButton* controlButton(const QString& glyph, const QString& key, bool enabled,
                             std::function<void()> action, quint32 fill = AppColors::white,
                             quint32 ink = kInk)
{
    auto* button = makeStickerIconButton(glyph, enabled ? std::move(action) : std::function<void()>{},
                                         fill, ink, 32);
    button->setObjectName(key);
    button->setEnabled(enabled);
    if (!enabled)
        button->setOpacity(0.4);
    return button;
}

// The one frame shown for a reaction the kit cannot draw.
std::shared_ptr<const OmFrame> brokenFrame(const QString& message)
{
    auto frame = std::make_shared<OmFrame>();
    frame->title = zirvel::tr(QStringLiteral("Эхлэл"));
    frame->text = message;
    return frame;
}

}  // namespace

std::vector<std::shared_ptr<const OmFrame>> omScreenFrames(const OmReaction& reaction)
{
    std::vector<std::shared_ptr<const OmFrame>> out;
    try {
        for (OmFrame& f : omFrames(reaction))
            out.push_back(std::make_shared<const OmFrame>(std::move(f)));
    } catch (const org::OrgParseException& error) {
        ErrorReporter::report(error, QString(), QStringLiteral("organic-mechanism-frames"));
        out = {brokenFrame(QString::fromUtf8(error.what()))};
    }
    return out;
}

OrganicMechanismSimulator::OrganicMechanismSimulator(Simulator record,
                                                     std::unique_ptr<platform::app::RandomSource> random,
                                                     std::span<const OmReaction> catalogue,
                                                     QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
    , m_random(std::move(random))
    , m_catalogue(catalogue.empty() ? std::span<const OmReaction>(omReactions()) : catalogue)
{
    setObjectName(QStringLiteral("organic-mechanism"));
    m_pool = omReactionsForSlug(m_record.slug, m_catalogue);
    std::vector<OmReaction> copies;
    for (const OmReaction* r : m_pool)
        copies.push_back(*r);
    m_types = omTypesIn(copies);
    if (!m_pool.empty())
        showReaction(m_pool.front());
    m_content = new ui::Slot;
    m_host = minLayoutSize(m_content, 592, 360);
    adopt(m_host);
    rebuild();
}

OrganicMechanismSimulator::~OrganicMechanismSimulator()
{
    m_advance.cancel();
    m_auto.cancel();
}

QSizeF OrganicMechanismSimulator::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void OrganicMechanismSimulator::arrange(const QRectF& content)
{
    // The body depends on the room: narrow rows below 700 wide, the drawn question from 600 high.
    const auto shape = [](double w, double h) { return std::pair(w < kNarrow, h >= kTall); };
    const bool changed = m_laidWidth <= 0 || shape(m_laidWidth, m_laidHeight) != shape(content.width(), content.height());
    m_laidWidth = content.width();
    m_laidHeight = content.height();
    place(m_host, content);
    if (changed) {
        QMetaObject::invokeMethod(this, [this, alive = m_alive.guard()] {
            if (alive)
                rebuild();
        }, Qt::QueuedConnection);
    }
}

std::vector<const OmReaction*> OrganicMechanismSimulator::filtered() const
{
    if (!m_typeFilter)
        return m_pool;
    std::vector<const OmReaction*> out;
    for (const OmReaction* r : m_pool) {
        if (r->type == *m_typeFilter)
            out.push_back(r);
    }
    return out;
}

void OrganicMechanismSimulator::showReaction(const OmReaction* reaction)
{
    m_reaction = reaction;
    m_frames = omScreenFrames(*reaction);
    m_frameIndex = 0;
}

void OrganicMechanismSimulator::stopAuto()
{
    m_auto.cancel();
    m_playing = false;
}

void OrganicMechanismSimulator::scheduleAuto()
{
    m_auto.cancel();
    // The next frame comes only once this one's time is up; the last one ends the play.
    m_auto = platform::time::after(kFrameStep, [this, alive = m_alive.guard()] {
        if (!alive)
            return;
        if (m_frameIndex < int(m_frames.size()) - 1) {
            ++m_frameIndex;
            scheduleAuto();
        } else {
            m_playing = false;
        }
        rebuild();
    });
}

void OrganicMechanismSimulator::startQuiz()
{
    m_advance.cancel();
    std::vector<const OmReaction*> pool = filtered();
    if (pool.empty())
        pool = m_pool;
    platform::app::RandomSource& rng = m_random ? *m_random : platform::app::unseededRandom();
    platform::app::SeededRandom seeded(std::uint64_t(rng.nextInt(1 << 30)));
    m_questions = omBuildQuiz(pool, m_catalogue, seeded);
    m_qIndex = 0;
    m_score = 0;
    m_picked.reset();
    m_answered = false;
}

void OrganicMechanismSimulator::setMode(bool quiz)
{
    if (quiz == m_quizMode)
        return;
    stopAuto();
    m_advance.cancel();
    m_quizMode = quiz;
    if (quiz)
        startQuiz();
    rebuild();
}

void OrganicMechanismSimulator::reset()
{
    m_advance.cancel();
    stopAuto();
    m_frameIndex = 0;
    if (m_quizMode)
        startQuiz();
    rebuild();
}

void OrganicMechanismSimulator::pickType(const std::optional<QString>& type)
{
    m_typeFilter = type;
    const std::vector<const OmReaction*> now = filtered();
    if (!now.empty() && std::ranges::find(now, m_reaction) == now.end()) {
        stopAuto();
        showReaction(now.front());
    }
    rebuild();
}

void OrganicMechanismSimulator::select(const OmReaction* reaction)
{
    if (!reaction)
        return;
    stopAuto();
    showReaction(reaction);
    rebuild();
}

void OrganicMechanismSimulator::stepBy(int delta)
{
    stopAuto();
    m_frameIndex = std::clamp(m_frameIndex + delta, 0, std::max(0, int(m_frames.size()) - 1));
    rebuild();
}

void OrganicMechanismSimulator::togglePlay()
{
    if (m_playing) {
        stopAuto();
    } else {
        if (m_frameIndex >= int(m_frames.size()) - 1)
            m_frameIndex = 0;
        m_playing = true;
        scheduleAuto();
    }
    rebuild();
}

void OrganicMechanismSimulator::cycleDrawMode()
{
    switch (m_drawMode) {
    case org::OrgDrawMode::expanded:
        m_drawMode = org::OrgDrawMode::condensed;
        break;
    case org::OrgDrawMode::condensed:
        m_drawMode = org::OrgDrawMode::skeletal;
        break;
    case org::OrgDrawMode::skeletal:
        m_drawMode = org::OrgDrawMode::expanded;
        break;
    }
    rebuild();
}

void OrganicMechanismSimulator::answer(int index)
{
    if (m_answered || m_qIndex >= int(m_questions.size()))
        return;
    const bool correct = m_questions[size_t(m_qIndex)].correct == index;
    m_picked = index;
    m_answered = true;
    if (correct)
        ++m_score;
    rebuild();
    m_advance.cancel();
    m_advance = platform::time::after(correct ? 800ms : 1500ms, [this, alive = m_alive.guard()] {
        if (!alive)
            return;
        m_picked.reset();
        m_answered = false;
        if (m_qIndex < int(m_questions.size()))
            ++m_qIndex;
        rebuild();
    });
}

QGraphicsWidget* OrganicMechanismSimulator::header()
{
    const QColor accent = SimHeader::accent(m_record);
    QGraphicsWidget* modes = simHeaderModes(
        accent,
        {{QStringLiteral("om-mode-study"), "Судлах", !m_quizMode, [this] { setMode(false); }},
         {QStringLiteral("om-mode-quiz"), "Сорил", m_quizMode, [this] { setMode(true); }}});
    SimHeaderOptions options;
    options.subject = SimHeaderOptions::Subject::chemistryWhenEmpty;
    options.fixedTitle =
        m_record.title.isEmpty() ? QStringLiteral("Органик урвалын механизм") : m_record.title;
    options.titleSize = 20;
    options.titleMinSize = 8;
    options.beforeReset = {modes};
    auto* head = new SimHeader(m_record, [this] { reset(); }, options);
    if (auto* r = head->resetButton())
        r->setObjectName(QStringLiteral("om-reset"));
    return head;
}

QGraphicsWidget* OrganicMechanismSimulator::listPanel(bool narrow)
{
    const QColor accent = SimHeader::accent(m_record);
    auto* chips = new ui::Row;
    chips->setSpacing(4);
    chips->setCrossAlign(ui::CrossAlign::Center);
    auto chip = [&](const std::optional<QString>& type) {
        const bool chosen = m_typeFilter == type;
        const QColor colour = type ? omTypeColor(*type, accent) : accent;
        const QString label = type ? omShownText(omTypeLabel(*type))
                                   : trArgs(QStringLiteral("Бүгд {0}"), {QString::number(m_pool.size())});
        auto* text = simText(label, AppText::body(9.5, {.color = chosen ? kInk : kBody, .weight = 900}));
        const ui::BoxStyle style =
            chosen ? simBox(ui::overWhite(colour, 0.3), QColor::fromRgba(kInk), 2.2, 999)
                   : simBox(ui::withAlpha(Qt::white, 0.55), ui::withAlpha(QColor::fromRgba(kInk), 0.3), 1.4, 999);
        auto* area = new ui::GestureArea;
        area->setContent(simCard(text, style, QMarginsF(8, 2, 8, 2)));
        area->setOnTap([this, type] { pickType(type); });
        area->setObjectName(typeKey(type));
        return area;
    };
    chips->add(chip(std::nullopt));
    for (const QString& type : m_types)
        chips->add(chip(type));
    auto* chipStrip = simChipStrip(chips);
    chipStrip->setObjectName(QStringLiteral("om-types"));

    auto* rows = new ui::Column;
    rows->setSpacing(5);
    rows->setCrossAlign(ui::CrossAlign::Stretch);
    for (const OmReaction* r : filtered()) {
        const QColor colour = omTypeColor(r->type, accent);
        const bool shown = r == m_reaction;
        auto* column = new ui::Column;
        column->setSpacing(3);
        column->setCrossAlign(ui::CrossAlign::Start);
        FitText* title = simText(r->title, AppText::body(11, {.color = kInk, .weight = 800}), narrow ? 4 : 2,
                                 narrow ? 10.0 : 8.0);
        title->setWholeWords(true);
        column->add(title, ui::CrossAlign::Stretch);
        // The type's name takes a second line in a narrow list rather than an ellipsis.
        FitText* type = simText(omShownText(omTypeLabel(r->type)),
                                AppText::body(9, {.color = AppColors::white, .weight = 900}), 2);
        type->setWholeWords(true);
        auto* pill = simCard(type, simBox(colour, colour, 0, 999), QMarginsF(6, 1, 6, 1));
        column->add(pill, ui::CrossAlign::Start);
        const ui::BoxStyle style =
            shown ? simBox(ui::overWhite(colour, 0.2), QColor::fromRgba(kInk), 2.4, 11)
                  : simBox(Qt::white, ui::withAlpha(QColor::fromRgba(kInk), 0.35), 1.4, 11);
        auto* area = new ui::GestureArea;
        area->setContent(simCard(column, style, QMarginsF(8, 5, 8, 5)));
        area->setOnTap([this, r] { select(r); });
        area->setObjectName(QStringLiteral("om-rx-") + r->id);
        rows->add(area);
    }
    auto* list = new ui::ScrollView(Qt::Vertical);
    list->setContent(rows);
    list->setObjectName(QStringLiteral("om-list"));
    list->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);

    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    // The strip carries its scroll bar under the 23-high chips.
    column->add(new ui::SizedBox(QSizeF(-1, 29), chipStrip));
    column->addSpacing(6);
    column->addFlex(list, 1);
    return simCard(column, panelBox(), QMarginsF(7, 7, 7, 7));
}

QGraphicsWidget* OrganicMechanismSimulator::stagePanel()
{
    const QColor accent = SimHeader::accent(m_record);
    const OmReaction& r = *m_reaction;
    const QColor colour = omTypeColor(r.type, accent);
    const std::shared_ptr<const OmFrame>& frame = m_frames[size_t(m_frameIndex)];
    const int count = int(m_frames.size());

    auto* titleRow = new ui::Row;
    titleRow->setSpacing(5);
    titleRow->setCrossAlign(ui::CrossAlign::Center);
    titleRow->add(tintPill(frame->title + QStringLiteral("  %1/%2").arg(m_frameIndex + 1).arg(count), colour,
                           QStringLiteral("om-frame-title")));
    if (!frame->caption.isEmpty())
        titleRow->add(tintPill(frame->caption, QColor::fromRgba(kOrange), QStringLiteral("om-caption")));
    titleRow->addFlex(new ui::SizedBox(QSizeF(0, 0)), 1);
    auto* repr = new ui::GestureArea;
    repr->setContent(simCard(simText(drawModeLabel(m_drawMode), AppText::body(9, {.color = kInk, .weight = 900})),
                             simBox(m_drawMode == org::OrgDrawMode::expanded ? ui::withAlpha(Qt::white, 0.8)
                                                                              : QColor::fromRgba(kYellow),
                                    QColor::fromRgba(kInk), 1.4, 999),
                             QMarginsF(8, 1, 8, 1)));
    repr->setOnTap([this] { cycleDrawMode(); });
    repr->setObjectName(QStringLiteral("om-repr"));
    titleRow->add(repr);

    auto* scene = new ui::PainterView(std::make_shared<OmScenePainter>(frame, m_drawMode));
    scene->setObjectName(QStringLiteral("om-stage"));
    auto* stageColumn = new ui::Column;
    stageColumn->setCrossAlign(ui::CrossAlign::Stretch);
    stageColumn->add(new ui::SizedBox(QSizeF(-1, 18), new ui::FitBox(ui::FitBox::Fit::ScaleDown, titleRow)));
    stageColumn->addSpacing(3);
    stageColumn->addFlex(scene, 1);
    auto* stage = simCard(stageColumn, panelBox(), QMarginsF(8, 6, 8, 6));

    auto* strip = new ui::Column;
    strip->setCrossAlign(ui::CrossAlign::Stretch);
    if (!r.conditions.isEmpty()) {
        auto* c = simText(omShownText(r.conditions), AppText::body(9.5, {.color = kOrange, .weight = 900}), 2, 7.5);
        c->setTextAlign(Qt::AlignCenter);
        strip->add(c);
    }
    auto* eq = simText(omShownText(omLeftSide(r)) + (r.reversible ? QStringLiteral("  ↔  ") : QStringLiteral("  →  "))
                           + omShownText(omRightSide(r)),
                       AppText::display(13, {.color = kInk, .weight = 900}), 2, 7);
    eq->setTextAlign(Qt::AlignCenter);
    eq->setObjectName(QStringLiteral("om-equation"));
    strip->add(eq);
    auto* equation = simCard(strip, panelBox(0.6), QMarginsF(8, 4, 8, 4));

    const quint32 accentArgb = accent.rgba();
    auto* controls = new ui::Row;
    controls->setSpacing(8);
    controls->setCrossAlign(ui::CrossAlign::Center);
    controls->setMainAlign(ui::MainAlign::Center);
    controls->add(controlButton(QStringLiteral("‹"), QStringLiteral("om-prev"), m_frameIndex > 0, [this] { stepBy(-1); }));
    auto* counter = simCard(
        simText(trArgs(QStringLiteral("Алхам {0} / {1}"), {QString::number(m_frameIndex + 1), QString::number(count)}),
                AppText::body(10.5, {.color = kInk, .weight = 900})),
        simBox(ui::withAlpha(Qt::white, 0.6), ui::withAlpha(QColor::fromRgba(kInk), 0.35), 1.4, 999),
        QMarginsF(10, 3, 10, 3));
    counter->setObjectName(QStringLiteral("om-counter"));
    controls->add(new ui::SizedBox(QSizeF(-1, -1), counter));
    controls->add(controlButton(QStringLiteral("›"), QStringLiteral("om-next"), m_frameIndex < count - 1,
                                [this] { stepBy(1); }));
    controls->add(m_playing ? controlButton(QStringLiteral("❚❚"), QStringLiteral("om-play"), true,
                                            [this] { togglePlay(); }, accentArgb, AppColors::white)
                            : controlButton(QStringLiteral("⏩"), QStringLiteral("om-play"), true,
                                            [this] { togglePlay(); }));
    controls->add(controlButton(QStringLiteral("↺"), QStringLiteral("om-again"), true,
                                [this, count] { stepBy(-count); }));

    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->setSpacing(6);
    column->addFlex(stage, 1);
    column->add(equation);
    column->add(new ui::SizedBox(QSizeF(-1, 38), new ui::FitBox(ui::FitBox::Fit::ScaleDown, controls)));
    if (r.markovnikov) {
        auto* callout = simCard(
            simText(QStringLiteral("⭐ ") + zirvel::tr(QStringLiteral("Марковниковын дүрэм: устөрөгч нь устөрөгч ОЛОНТОЙ нүүрстөрөгчид нэгдэнэ.")),
                    AppText::body(10, {.color = kInk, .weight = 800}), 2, 7),
            simBox(ui::overWhite(QColor::fromRgba(kYellow), 0.35), QColor::fromRgba(kInk), 2, 12),
            QMarginsF(8, 3, 8, 3));
        callout->setObjectName(QStringLiteral("om-markovnikov"));
        column->add(callout);
    }
    return column;
}

QGraphicsWidget* OrganicMechanismSimulator::infoPanel(bool narrow)
{
    const QColor accent = SimHeader::accent(m_record);
    const OmReaction& r = *m_reaction;
    const QColor colour = omTypeColor(r.type, accent);
    const std::shared_ptr<const OmFrame>& frame = m_frames[size_t(m_frameIndex)];

    FitText* type = simText(omShownText(omTypeLabel(r.type)),
                            AppText::body(9.5, {.color = AppColors::white, .weight = 900}), 2, 8.5);
    type->setWholeWords(true);
    auto* typePill = simCard(type, simBox(colour, QColor::fromRgba(kInk), 1.8, 999), QMarginsF(8, 1, 8, 1));
    // Beside the pill the label («замещение функциональной группы») takes a third line rather
    // than shrinking past what a learner reads.
    FitText* label = simText(omShownText(r.label), AppText::body(9, {.color = kMuted, .weight = 700}), 3, 8.5);
    label->setWholeWords(true);
    QGraphicsWidget* top = nullptr;
    if (narrow) {
        auto* c = new ui::Column;
        c->setSpacing(3);
        c->setCrossAlign(ui::CrossAlign::Start);
        c->add(typePill);
        c->add(label, ui::CrossAlign::Stretch);
        top = c;
    } else {
        auto* row = new ui::Row;
        row->setSpacing(6);
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(typePill);
        row->addFlex(label, 1);
        top = row;
    }

    auto* eqColumn = new ui::Column;
    eqColumn->setCrossAlign(ui::CrossAlign::Stretch);
    eqColumn->setSpacing(2);
    eqColumn->add(simText(omShownText(omLeftSide(r)), AppText::display(12, {.color = kInk, .weight = 900}), 2, 7));
    QStringList over;
    if (!r.reagentText.isEmpty())
        over << omShownText(r.reagentText);
    if (!r.conditions.isEmpty())
        over << omShownText(r.conditions);
    if (!over.isEmpty())
        eqColumn->add(simText(over.join(QStringLiteral(" · ")), AppText::body(9, {.color = kOrange, .weight = 900}), 2, 7.5));
    auto* arrow = simText(r.reversible ? QStringLiteral("⇅") : QStringLiteral("↓"),
                          AppText::display(15, {.color = kArrow, .weight = 900}));
    eqColumn->add(arrow, ui::CrossAlign::Start);
    eqColumn->add(simText(omShownText(omRightSide(r)), AppText::display(12, {.color = kInk, .weight = 900}), 2, 7));
    auto* eqBlock = simCard(eqColumn, simBox(ui::withAlpha(Qt::white, 0.75), ui::withAlpha(QColor::fromRgba(kInk), 0.3), 1.4, 12),
                            QMarginsF(8, 4, 8, 4));

    auto* stepText = simReadableText(frame->text, AppText::body(10.5, {.color = kBody, .weight = 700}),
                                     {.maxLines = 8, .minFontSize = 8, .tapKey = QStringLiteral("om-step-text")});
    auto* stepCard = simCard(stepText, simBox(QColor::fromRgba(0xFFFFF1DD), ui::withAlpha(QColor::fromRgba(kInk), 0.28), 1.4, 12),
                             QMarginsF(8, 5, 8, 5));
    auto* note = simReadableText(QStringLiteral("💡 ") + omShownText(r.note),
                                 AppText::body(10, {.color = kBody, .weight = 700}),
                                 {.maxLines = 8, .minFontSize = 8, .tapKey = QStringLiteral("om-note")});

    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->setSpacing(4);
    column->add(top);
    column->add(heading(QStringLiteral("ТЭГШИТГЭЛ"), colour));
    column->add(eqBlock);
    column->add(heading(QStringLiteral("АЛХМЫН ТАЙЛБАР"), colour));
    column->addFlex(stepCard, 5);
    column->add(heading(QStringLiteral("ЯАГААД?"), colour));
    column->addFlex(note, 4);
    return simCard(column, panelBox(), QMarginsF(9, 8, 9, 8));
}

void OrganicMechanismSimulator::rebuild()
{
    auto* column = new ui::Column;
    column->setPadding(QMarginsF(16, 10, 16, 8));
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(new ui::SizedBox(QSizeF(-1, 48), header()));
    column->addSpacing(8);
    if (m_quizMode) {
        column->addFlex(omQuizView({.questions = &m_questions,
                                    .index = m_qIndex,
                                    .score = m_score,
                                    .picked = m_picked,
                                    .answered = m_answered,
                                    .accent = SimHeader::accent(m_record),
                                    .tall = m_laidHeight <= 0 || m_laidHeight >= kTall,
                                    .onAnswer = [this](int i) { answer(i); },
                                    .onRestart = [this] { reset(); }}),
                        1);
    } else if (m_reaction) {
        const bool narrow = m_laidWidth > 0 && m_laidWidth < kNarrow;
        auto* body = new ui::Row;
        body->setSpacing(8);
        body->setCrossAlign(ui::CrossAlign::Stretch);
        body->addFlex(listPanel(narrow), 4);
        body->addFlex(stagePanel(), 6);
        body->addFlex(infoPanel(narrow), 4);
        column->addFlex(body, 1);
    }
    m_content->setChild(column);
}

QGraphicsWidget* organicMechanismPreview()
{
    static const std::shared_ptr<const OmFrame> product = [] {
        auto frame = std::make_shared<OmFrame>();
        try {
            frame->mol = org::orgParse(QStringLiteral("CC(Br)C"));
        } catch (const org::OrgParseException&) {
        }
        return frame;
    }();
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Center);
    column->setMainAlign(ui::MainAlign::Center);
    column->add(simText(QStringLiteral("CH₃CH=CH₂  +  HBr"), AppText::display(22, {.color = kInk, .weight = 900})));
    column->add(simText(QStringLiteral("→"), AppText::display(20, {.color = kArrow, .weight = 900})));
    column->add(new ui::SizedBox(QSizeF(150, 62),
                                 new ui::PainterView(std::make_shared<OmScenePainter>(product, org::OrgDrawMode::condensed))));
    column->add(simCard(simText(QStringLiteral("Марковниковын дүрэм"), AppText::body(10, {.color = kInk, .weight = 900})),
                        simBox(ui::withAlpha(Qt::white, 0.6), ui::withAlpha(QColor::fromRgba(kInk), 0.35), 1.4, 999),
                        QMarginsF(10, 3, 10, 3)));
    auto* fit = new ui::FitBox(ui::FitBox::Fit::ScaleDown, column);
    fit->setObjectName(QStringLiteral("om-preview"));
    return fit;
}

}  // namespace zirvel::om
