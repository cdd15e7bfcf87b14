#include "app/features/simulators/sims/organic_nomenclature/view/on_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/organic/view/org_paint.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_catalogue.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_classes.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_labels.h"
#include "app/features/simulators/sims/organic_nomenclature/view/on_build_view.h"
#include "app/features/simulators/sims/organic_nomenclature/view/on_quiz_view.h"
#include "app/features/simulators/sims/organic_nomenclature/view/on_study_view.h"
#include "app/features/simulators/sims/organic_nomenclature/view/on_view_kit.h"
#include "platform/time/curves.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_into_view.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/scene/scaled_host.h"
#include "platform/ui/view/layer.h"

#include <chrono>

namespace zirvel::on {

namespace ui = platform::ui;
using org::OrgCompound;
using namespace std::chrono_literals;

namespace {

const char* modeName(OnMode m)
{
    switch (m) {
    case OnMode::study:
        return "study";
    case OnMode::build:
        return "build";
    case OnMode::quiz:
        return "quiz";
    }
    return "";
}

int classCount(const QString& classKey)
{
    return int(onCompoundsOfClass(classKey).size());
}

QString tabKey(const std::optional<QString>& tab)
{
    return QStringLiteral("on-tab-") + tab.value_or(QStringLiteral("all"));
}

}  // namespace

OrganicNomenclatureSimulator::OrganicNomenclatureSimulator(
    Simulator record, std::unique_ptr<platform::app::RandomSource> random, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
    , m_random(std::move(random))
{
    setObjectName(QStringLiteral("organic-nomenclature"));
    m_scope = onClassesForSlug(m_record.slug);
    m_recipe = onStartRecipe(m_scope);
    for (const QString& key : kOnClassOrder())
        if (m_scope.contains(key))
            m_tabs << key;
    if (m_tabs.size() == 1)
        m_tab = m_tabs.front();
    const auto first = pool();
    m_selected = first.empty() ? nullptr : first.front();
    m_content = new ui::Slot;
    m_host = minLayoutSize(m_content, 592, 360);
    adopt(m_host);
    rebuild();
    revealTab();
}

OrganicNomenclatureSimulator::~OrganicNomenclatureSimulator()
{
    m_advance.cancel();
    m_reveal.cancel();
    m_mols.clear();
}

QSizeF OrganicNomenclatureSimulator::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void OrganicNomenclatureSimulator::arrange(const QRectF& content)
{
    place(m_host, content);
}

std::vector<const OrgCompound*> OrganicNomenclatureSimulator::pool() const
{
    std::vector<const OrgCompound*> out;
    for (const OrgCompound& c : onCompounds())
        if (m_scope.contains(c.series) && (!m_tab || c.series == *m_tab))
            out.push_back(&c);
    return out;
}

std::vector<const OrgCompound*> OrganicNomenclatureSimulator::scopePool() const
{
    std::vector<const OrgCompound*> out;
    for (const OrgCompound& c : onCompounds())
        if (m_scope.contains(c.series))
            out.push_back(&c);
    return out;
}

std::shared_ptr<const org::OrgMol> OrganicNomenclatureSimulator::molOf(const QString& structure)
{
    if (auto it = m_mols.find(structure); it != m_mols.end())
        return it->second;
    std::shared_ptr<const org::OrgMol> mol;
    try {
        mol = std::make_shared<const org::OrgMol>(org::orgParse(structure));
    } catch (const std::exception&) {
        mol = nullptr;
    }
    m_mols.emplace(structure, mol);
    return mol;
}

void OrganicNomenclatureSimulator::setMode(OnMode mode)
{
    if (mode == m_mode)
        return;
    m_advance.cancel();
    if (m_answered)
        finishAnswer();
    m_mode = mode;
    if (m_mode == OnMode::quiz && m_questions.empty())
        startRound();
    rebuild();
    revealTab();
}

void OrganicNomenclatureSimulator::pickTab(const std::optional<QString>& tab)
{
    m_advance.cancel();
    m_tab = tab;
    const auto now = pool();
    const bool kept = m_selected && std::any_of(now.begin(), now.end(), [&](const OrgCompound* c) {
                          return c->id == m_selected->id;
                      });
    if (!kept)
        m_selected = now.empty() ? nullptr : now.front();
    m_questions.clear();
    if (m_mode == OnMode::quiz)
        startRound();
    rebuild();
    revealTab();
}

void OrganicNomenclatureSimulator::select(const OrgCompound* compound)
{
    m_selected = compound;
    const auto now = pool();
    const bool inTab = compound && std::any_of(now.begin(), now.end(), [&](const OrgCompound* c) {
                           return c->id == compound->id;
                       });
    if (!inTab) {
        m_tab.reset();
        m_questions.clear();
    } else if (m_mode == OnMode::study && m_study && onStudySelect(m_study, compound)) {
        return;  // the same list: only the card changes
    }
    rebuild();
    revealTab();
}

void OrganicNomenclatureSimulator::startRound()
{
    m_advance.cancel();
    platform::app::RandomSource& rng = m_random ? *m_random : platform::app::unseededRandom();
    m_questions = onGenerateRound(pool(), std::uint64_t(rng.nextInt(1073741824)));
    m_qIndex = 0;
    m_score = 0;
    m_streak = 0;
    m_picked.reset();
    m_answered = false;
    m_done = m_questions.empty();
}

void OrganicNomenclatureSimulator::finishAnswer()
{
    m_picked.reset();
    m_answered = false;
    if (m_qIndex + 1 < int(m_questions.size()))
        ++m_qIndex;
    else
        m_done = true;
}

void OrganicNomenclatureSimulator::answer(int index)
{
    if (m_answered || m_done || m_qIndex >= int(m_questions.size()) || index < 0 || index > 3)
        return;
    const bool correct = index == m_questions[size_t(m_qIndex)].correctIndex;
    m_picked = index;
    m_answered = true;
    if (correct) {
        ++m_score;
        ++m_streak;
    } else {
        m_streak = 0;
    }
    rebuild();
    m_advance.cancel();
    m_advance = platform::time::after(correct ? 900ms : 1500ms, [this, alive = m_alive.guard()] {
        if (!alive || !isVisible())
            return;
        finishAnswer();
        rebuild();
    });
}

void OrganicNomenclatureSimulator::reset()
{
    m_advance.cancel();
    switch (m_mode) {
    case OnMode::quiz:
        startRound();
        break;
    case OnMode::build:
        m_recipe = onStartRecipe(m_scope);
        break;
    case OnMode::study: {
        const auto now = pool();
        m_selected = now.empty() ? nullptr : now.front();
        m_drawMode = org::OrgDrawMode::condensed;
        break;
    }
    }
    rebuild();
}

void OrganicNomenclatureSimulator::revealTab()
{
    if (!m_tabScroll)
        return;
    // The chip is found by its key; the scroller retries over the next frames until the row is
    // laid out.
    ui::scrollKeyedIntoView(m_tabScroll, tabKey(m_tab),
                            {.alignment = 0.5,
                             .durationMs = 220,
                             .curve = platform::time::curves::easeOutCubic,
                             .retries = 3});
}

QGraphicsWidget* OrganicNomenclatureSimulator::header()
{
    const QColor accent = SimHeader::accent(m_record);
    static const std::pair<OnMode, const char*> kModes[] = {
        {OnMode::study, "Судлах"}, {OnMode::build, "Бүтээх"}, {OnMode::quiz, "Сорил"}};
    std::vector<SimModeChip> modeChips;
    for (const auto& [mode, label] : kModes) {
        const OnMode m = mode;
        modeChips.push_back({QStringLiteral("on-mode-") + QLatin1String(modeName(m)), label,
                             m_mode == m, [this, m] { setMode(m); }});
    }
    SimHeaderOptions options;
    options.subject = SimHeaderOptions::Subject::chemistryWhenEmpty;
    // The mode chips share the header row, so the title shrinks rather than being cut.
    options.fixedTitle =
        m_record.title.isEmpty() ? QStringLiteral("Органик нэршлийн лаборатори") : m_record.title;
    options.titleSize = 21;
    options.titleMinSize = 8;
    options.beforeReset = {simHeaderModes(accent, modeChips)};
    auto* head = new SimHeader(
        m_record, [this] { reset(); }, options);
    if (auto* r = head->resetButton())
        r->setObjectName(QStringLiteral("on-reset"));
    return head;
}

QGraphicsWidget* OrganicNomenclatureSimulator::tabRow()
{
    const QColor accent = SimHeader::accent(m_record);
    auto* row = new ui::Row;
    row->setSpacing(7);
    row->setCrossAlign(ui::CrossAlign::Center);
    auto chip = [&](const std::optional<QString>& cls) {
        const bool chosen = m_tab == cls;
        const QString label =
            cls ? zirvel::tr(onClassLabel(*cls)) + QLatin1Char(' ')
                      + QString::number(classCount(*cls))
                : trArgs(QStringLiteral("Бүгд {0}"), {QString::number(scopePool().size())});
        const QColor tint = cls ? QColor::fromRgba(onTint(*cls, accent.rgba())) : accent;
        auto* text = simText(
            label, AppText::body(
                       11.5, {.color = chosen ? kOnInk : kOnBody, .height = 1.1, .weight = 800}));
        text->setTextAlign(Qt::AlignCenter);
        const ui::BoxStyle style =
            chosen ? simBox(ui::overWhite(tint, 0.22), QColor::fromRgba(kOnInk), 2.4, 999)
                   : simBox(ui::withAlpha(Qt::white, 0.45),
                            ui::withAlpha(QColor::fromRgba(kOnInk), 0.32), 1.5, 999);
        auto* pill = simCard(text, style, QMarginsF(12, 5, 12, 5));
        auto* area = new ui::GestureArea;
        area->setContent(pill);
        area->setOnTap([this, cls] { pickTab(cls); });
        area->setObjectName(tabKey(cls));
        return area;
    };
    row->add(chip(std::nullopt));
    for (const QString& cls : m_tabs)
        row->add(chip(cls));
    m_tabScroll = new ui::ScrollView(Qt::Horizontal);
    m_tabScroll->setContent(row);
    m_tabScroll->setObjectName(QStringLiteral("on-tabs"));
    return onEdgeFade(m_tabScroll, 22);
}

QGraphicsWidget* OrganicNomenclatureSimulator::body()
{
    const QColor accent = SimHeader::accent(m_record);
    switch (m_mode) {
    case OnMode::study:
        m_study = onStudyView({.pool = pool(),
                            .scopePool = scopePool(),
                            .selected = m_selected,
                            .drawMode = m_drawMode,
                            .accent = accent,
                            .onSelect = [this](const OrgCompound* c) { select(c); },
                            .onDrawMode =
                                [this](org::OrgDrawMode m) {
                                    m_drawMode = m;
                                    rebuild();
                                },
                            .molOf = [this](const QString& s) { return molOf(s); }});
        return m_study;
    case OnMode::build:
        return onBuildView(m_recipe, accent, [this](const OnBuildRecipe& s) {
            m_recipe = s.clamped();
            rebuild();
        });
    case OnMode::quiz:
        return onQuizView({.questions = m_questions,
                           .index = m_qIndex,
                           .score = m_score,
                           .streak = m_streak,
                           .picked = m_picked,
                           .answered = m_answered,
                           .done = m_done,
                           .accent = accent,
                           .onAnswer = [this](int i) { answer(i); },
                           .onRestart =
                               [this] {
                                   startRound();
                                   rebuild();
                               }});
    }
    return nullptr;
}

void OrganicNomenclatureSimulator::rebuild()
{
    m_study = nullptr;
    auto* column = new ui::Column;
    column->setPadding(QMarginsF(12, 12, 12, 12));
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(new ui::SizedBox(QSizeF(-1, 48), header()));
    column->addSpacing(6);
    m_tabScroll = nullptr;
    if (m_mode != OnMode::build && m_tabs.size() > 1) {
        column->add(new ui::SizedBox(QSizeF(-1, 30), tabRow()));
        column->addSpacing(6);
    }
    column->addFlex(body(), 1);
    // The old body may be the one whose tap brought us here: it goes once the event is done.
    m_content->setChild(column);
}

QGraphicsWidget* organicNomenclaturePreview()
{
    static const std::shared_ptr<const org::OrgMol> mol = [] {
        try {
            return std::make_shared<const org::OrgMol>(org::orgParse(QStringLiteral("CC(O)C")));
        } catch (const std::exception&) {
            return std::shared_ptr<const org::OrgMol>();
        }
    }();
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Center);
    column->setMainAlign(ui::MainAlign::Center);
    if (mol)
        column->add(new ui::SizedBox(
            QSizeF(150, 62),
            new ui::PainterView(std::make_shared<OnMolPainter>(mol, org::OrgDrawMode::condensed))));
    column->addSpacing(4);
    column->add(simCard(simText(QStringLiteral("пропан-2-ол"),
                                AppText::body(11, {.color = kOnBody, .weight = 800})),
                        simBox(ui::withAlpha(Qt::white, 0.6),
                               ui::withAlpha(QColor::fromRgba(kOnInk), 0.35), 1.4, 999),
                        QMarginsF(10, 3, 10, 3)));
    column->setObjectName(QStringLiteral("on-preview"));
    return column;
}

}  // namespace zirvel::on
