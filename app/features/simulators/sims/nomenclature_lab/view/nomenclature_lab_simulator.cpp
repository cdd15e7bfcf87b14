#include "app/features/simulators/sims/nomenclature_lab/view/nomenclature_lab_simulator.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/nomenclature_lab/view/nomen_quiz_view.h"
#include "app/features/simulators/sims/nomenclature_lab/view/nomen_study_view.h"
#include "platform/time/clock.h"
#include "platform/time/curves.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_into_view.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/scene/scaled_host.h"

#include <QTimer>

namespace zirvel::nomen {

namespace ui = platform::ui;

namespace {

constexpr const char* kTabKeys[] = {"oxide", "acid", "base", "salt"};

QString tabKey(const std::optional<QString>& tab)
{
    const qsizetype at = tab ? nomenGroups().indexOf(*tab) : -1;
    return QStringLiteral("nomen-tab-") + QLatin1String(at < 0 ? "all" : kTabKeys[at]);
}

QColor ink(double alpha = 1)
{
    return ui::withAlpha(QColor::fromRgba(kNomenInk), alpha);
}

}  // namespace

QString nomenTabLabel(const std::optional<QString>& group)
{
    if (!group)
        return trArgs(QStringLiteral("Бүгд {0}"), {QString::number(nomenCompoundCount())});
    QString text = tr(*group);
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text + QLatin1Char(' ') + QString::number(nomenGroupSize(*group));
}

NomenclatureLabSimulator::NomenclatureLabSimulator(
    Simulator record, std::unique_ptr<platform::app::RandomSource> random, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
    , m_random(random ? std::move(random)
                      : std::make_unique<platform::app::SeededRandom>(
                            platform::app::unseededRandom().nextU64()))
{
    setObjectName(QStringLiteral("nomenclature-lab"));
    m_lab = std::make_unique<NomenLab>(m_record.slug, *m_random, [this] { changed(); });
    m_content = new ui::Slot;
    m_host = minLayoutSize(m_content, 540, 340);
    adopt(m_host);
    rebuild();
}

NomenclatureLabSimulator::~NomenclatureLabSimulator()
{
    // The pending switch to the next question goes with the screen.
    m_lab.reset();
}

QColor NomenclatureLabSimulator::accent() const
{
    return SimHeader::accent(m_record);
}

QSizeF NomenclatureLabSimulator::measureContent(QSizeF constraint) const
{
    return constraint.expandedTo({0, 0});
}

void NomenclatureLabSimulator::arrange(const QRectF& content)
{
    place(m_host, content);
    if (simCompactWidth(this) != m_compact && !m_rebuildQueued) {
        m_rebuildQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_rebuildQueued = false;
            if (simCompactWidth(this) != m_compact)
                rebuild();
        });
    }
}

void NomenclatureLabSimulator::changed()
{
    const NomenLab& lab = *m_lab;
    if (lab.revealed() && !m_wasRevealed)
        m_answeredAtUs = platform::time::monotonicUs();
    m_wasRevealed = lab.revealed();
    if (lab.tab() != m_builtTab || lab.quizMode() != m_builtQuiz) {
        rebuild();
        revealTab();
        return;
    }
    if (!lab.quizMode() && m_study) {
        m_study->select(lab.selected());
        return;
    }
    rebuildBody();
}

void NomenclatureLabSimulator::rebuild()
{
    m_compact = simCompactWidth(this);
    m_builtTab = m_lab->tab();
    m_builtQuiz = m_lab->quizMode();
    auto* column = new ui::Column;
    column->setPadding(QMarginsF(18, 12, 18, 12));
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(header());
    column->addSpacing(8);
    column->add(new ui::SizedBox(QSizeF(-1, 34), tabRow()));
    column->addSpacing(8);
    m_body = new ui::Slot;
    column->addFlex(m_body, 1);
    rebuildBody();
    m_content->setChild(column);
}

void NomenclatureLabSimulator::rebuildBody()
{
    const NomenLab& lab = *m_lab;
    m_study = nullptr;
    if (!lab.quizMode()) {
        m_study = new NomenStudyView({.pool = lab.pool(),
                                      .selected = lab.selected(),
                                      .accent = accent(),
                                      .onSelect = [this](int c) { m_lab->select(c); }});
        m_body->setChild(m_study);
        return;
    }
    const auto tint = lab.tabColor();
    m_body->setChild(nomenQuizView({.question = lab.question(),
                                    .score = lab.score(),
                                    .total = lab.total(),
                                    .streak = lab.streak(),
                                    .picked = lab.picked(),
                                    .revealed = lab.revealed(),
                                    .tabColour = tint ? QColor::fromRgba(*tint) : accent(),
                                    .answeredAtUs = m_answeredAtUs,
                                    .onPick = [this](int i) { m_lab->pickOption(i); }}));
}

QGraphicsWidget* NomenclatureLabSimulator::modeChip(const QString& key, const QString& label,
                                                    bool active, bool quiz)
{
    const quint32 fore = active ? 0xFFFFFFFF : kNomenInk;
    auto* text = simText(label, AppText::body(13, {.color = fore, .height = 1.1, .weight = 900}));
    auto* button = new StickerButton(text, [this, quiz] { m_lab->setMode(quiz); });
    button->setBackground(active ? accent().rgba() : 0xFFFFFFFF);
    button->setForeground(fore);
    button->setRadius(999);
    button->setBorderWidth(3);
    button->setDepth(4);
    button->setFullWidth(false);
    button->setPadding(QMarginsF(14, 10, 14, 10));
    button->setObjectName(key);
    return button;
}

QGraphicsWidget* NomenclatureLabSimulator::header()
{
    auto* modes = new ui::Row;
    modes->setCrossAlign(ui::CrossAlign::Center);
    modes->addSpacing(10);
    modes->add(modeChip(QStringLiteral("nomen-mode-study"), QStringLiteral("Судлах"),
                        !m_lab->quizMode(), false));
    modes->addSpacing(8);
    modes->add(modeChip(QStringLiteral("nomen-mode-quiz"), QStringLiteral("Сорил"),
                        m_lab->quizMode(), true));
    SimHeaderOptions options;
    options.subject = SimHeaderOptions::Subject::chemistryWhenEmpty;
    // The title shrinks to fit beside the mode chips rather than ending in an ellipsis, on a
    // compact screen down to size 12 and on a wider one down to 14.
    if (!m_record.title.isEmpty()) {
        options.fixedTitle = m_record.title;
        options.titleMinSize = m_compact ? 12 : 14;
    }
    options.gapBeforeReset = 8;
    options.beforeReset = {modes};
    auto* head = new SimHeader(m_record, [this] { m_lab->reset(); }, options);
    if (auto* r = head->resetButton())
        r->setObjectName(QStringLiteral("nomen-reset"));
    return head;
}

QGraphicsWidget* NomenclatureLabSimulator::tabRow()
{
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->setCrossAlign(ui::CrossAlign::Center);
    auto chip = [&](const std::optional<QString>& group) {
        const bool on = m_lab->tab() == group;
        const QColor colour = group ? nomenGroupColour(*group, accent()) : accent();
        auto* text = simText(nomenTabLabel(group),
                             AppText::body(12.5, {.color = on ? kNomenInk : kNomenBody,
                                                  .height = 1.2,
                                                  .weight = 800}));
        text->setTextAlign(Qt::AlignCenter);
        const ui::BoxStyle style =
            on ? simBox(ui::overWhite(colour, 0.22), ink(), 2.4, 999)
               : simBox(ui::withAlpha(Qt::white, 0.45), ink(0.35), 1.5, 999);
        auto* pill = simCard(text, style, QMarginsF(14, 6, 14, 6));
        auto* area = new ui::GestureArea;
        area->setContent(pill);
        area->setOnTap([this, group] { m_lab->pickTab(group); });
        area->setObjectName(tabKey(group));
        return area;
    };
    row->add(chip(std::nullopt));
    for (const QString& group : nomenGroups())
        row->add(chip(group));
    m_tabScroll = new ui::ScrollView(Qt::Horizontal);
    m_tabScroll->setContent(row);
    m_tabScroll->setObjectName(QStringLiteral("nomen-tabs"));
    return m_tabScroll;
}

void NomenclatureLabSimulator::revealTab()
{
    if (!m_tabScroll)
        return;
    ui::scrollKeyedIntoView(m_tabScroll, tabKey(m_lab->tab()),
                            {.alignment = 0.5,
                             .durationMs = 220,
                             .curve = platform::time::curves::easeOutCubic,
                             .retries = 3});
}

QGraphicsWidget* nomenclatureLabPreview()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Center);
    column->setMainAlign(ui::MainAlign::Center);
    column->add(simText(QStringLiteral("H₂SO₄"),
                        AppText::display(34, {.color = kNomenInk, .weight = 900})));
    column->addSpacing(4);
    column->add(simCard(simText(QStringLiteral("Хүхрийн хүчил"),
                                AppText::body(11, {.color = kNomenBody, .weight = 800})),
                        simBox(ui::withAlpha(Qt::white, 0.6), ink(0.35), 1.4, 999),
                        QMarginsF(10, 3, 10, 3)));
    auto* fit = new ui::FitBox(ui::FitBox::Fit::ScaleDown, column);
    fit->setObjectName(QStringLiteral("nomen-preview"));
    return fit;
}

}  // namespace zirvel::nomen
