#include "app/features/activities/content/genetics/genetics_cross_game.h"

#include <algorithm>

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_entry.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_frame.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"
#include "app/features/activities/content/content_readers.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/keyboard.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/motion/drag_drop.h"

namespace zirvel::biokit {

using namespace platform::ui;

namespace {

QString superscript(int n)
{
    static const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString out;
    for (const QChar c : QString::number(n))
        out += digits[c.digitValue()];
    return out;
}

}  // namespace

// A chip only picked up loses nothing; a slot filled, a number typed, a gamete set chosen or a
// step passed does.
bool GeneticsCrossGame::holdsAnswers() const
{
    if (m_flow.solved())
        return false;
    const auto filled = [](const GxSlots& slots) {
        return std::any_of(slots.begin(), slots.end(), [](const auto& s) { return s.has_value(); });
    };
    const auto typed = [](const std::vector<QString>& texts) {
        return std::any_of(texts.begin(), texts.end(),
                           [](const QString& t) { return !t.isEmpty(); });
    };
    return m_stepIndex > 0 || m_option || !m_chosen.empty() || !m_built.empty() || typed(m_counts)
           || std::any_of(m_data.begin(), m_data.end(), [&](const CrossData& d) {
                  return filled(d.parentSlots) || filled(d.gameteSlots) || filled(d.gridCells)
                         || typed(d.ratioEntries);
              });
}

GeneticsCrossGame::GeneticsCrossGame(QString title, QString instruction, QString successLabel,
                                     GxDef def, bool decimalComma, ActivityGameInputs inputs,
                                     QGraphicsWidget* backButton, QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_title(std::move(title))
    , m_instruction(std::move(instruction))
    , m_successLabel(std::move(successLabel))
    , m_def(std::move(def))
    , m_decimalComma(decimalComma)
    , m_frame(new BioActivityFrame(backButton))
    , m_flow({[this] { update(); }, [this] { m_wrong.clear(); }})
{
    setObjectName(QStringLiteral("genetics-cross-game"));
    adopt(m_frame);
    m_steps = m_def.steps();
    for (int i = 0; i < int(m_def.crosses.size()); ++i) {
        CrossData d;
        int slots = 0;
        for (const GxRatioRow& row : m_def.ratioRows(i))
            slots += row.slots();
        d.ratioEntries.resize(size_t(slots));
        m_data.push_back(std::move(d));
    }
    m_counts.resize(m_def.then.size());
    enterStep();
    update();
}

const GeneticsCrossGame::CrossData* GeneticsCrossGame::crossData(int i) const
{
    return i >= 0 && i < int(m_data.size()) ? &m_data[size_t(i)] : nullptr;
}

bool GeneticsCrossGame::inExam() const
{
    return ExamAttempt::isActive(this);
}

int GeneticsCrossGame::crossIndex() const
{
    if (step().kind == GxStepKind::choice)
        return std::max(0, int(m_def.crosses.size()) - 1);
    return step().crossIndex;
}

const GxCrossDef* GeneticsCrossGame::cross() const
{
    const int i = crossIndex();
    return i < int(m_def.crosses.size()) ? &m_def.crosses[size_t(i)] : nullptr;
}

GeneticsCrossGame::CrossData* GeneticsCrossGame::data()
{
    const int i = crossIndex();
    return i < int(m_data.size()) ? &m_data[size_t(i)] : nullptr;
}

bool GeneticsCrossGame::sexOnly() const
{
    const GxCrossDef* c = cross();
    return c && c->gene.sexOnly();
}

bool GeneticsCrossGame::xLinked() const
{
    const GxCrossDef* c = cross();
    return c && c->gene.gene.xLinked();
}

QStringList GeneticsCrossGame::chips() const
{
    const GxCrossDef* c = cross();
    switch (step().kind) {
    case GxStepKind::parents:
        return c ? c->parentChips() : QStringList();
    case GxStepKind::gametes:
        return c ? c->gameteChips() : QStringList();
    case GxStepKind::grid:
        return c ? c->gridChips() : QStringList();
    case GxStepKind::choice:
        return m_def.choice ? m_def.choice->options : QStringList();
    default:
        return {};
    }
}

GxSlots* GeneticsCrossGame::chipTarget()
{
    CrossData* d = data();
    if (!d)
        return nullptr;
    switch (step().kind) {
    case GxStepKind::parents:
        return &d->parentSlots;
    case GxStepKind::gametes:
        return &d->gameteSlots;
    case GxStepKind::grid:
        return &d->gridCells;
    default:
        return nullptr;
    }
}

QStringList GeneticsCrossGame::edge(int i) const
{
    const CrossData* d = crossData(i);
    if (!d)
        return {};
    if (m_def.askGametes) {
        QStringList out;
        for (const auto& slot : d->gameteSlots)
            out << slot.value_or(QString());
        return out;
    }
    const GxCrossDef& c = m_def.crosses[size_t(i)];
    return c.eggLabels() + c.spermLabels();
}

GxSlots GeneticsCrossGame::values() const
{
    const CrossData* d = crossData(crossIndex());
    const auto numbers = [](const std::vector<QString>& entries) {
        GxSlots out;
        for (const QString& e : entries)
            out.push_back(gxParseNum(e) ? std::optional(e) : std::nullopt);
        return out;
    };
    switch (step().kind) {
    case GxStepKind::parents:
        return d ? d->parentSlots : GxSlots();
    case GxStepKind::gametes:
        return d ? d->gameteSlots : GxSlots();
    case GxStepKind::grid:
        return d ? d->gridCells : GxSlots();
    case GxStepKind::ratios:
        return d ? numbers(d->ratioEntries) : GxSlots();
    case GxStepKind::count:
        return numbers(m_counts);
    case GxStepKind::choice:
        return {m_option ? std::optional(QString::number(*m_option)) : std::nullopt};
    case GxStepKind::build:
        return {};
    }
    return {};
}

GxStepResult GeneticsCrossGame::check() const
{
    const GxCrossDef* c = cross();
    const CrossData* d = crossData(crossIndex());
    switch (step().kind) {
    case GxStepKind::parents:
        return gxCheckParents(*c, d->parentSlots);
    case GxStepKind::gametes:
        return gxCheckGametes(*c, d->gameteSlots);
    case GxStepKind::grid: {
        const QStringList e = edge(crossIndex());
        return gxCheckGrid(c->gene.gene, e.mid(0, 2), e.mid(2, 2), d->gridCells);
    }
    case GxStepKind::ratios:
        return gxCheckRatios(*c, m_def.ratioRows(crossIndex()), values());
    case GxStepKind::count:
        return gxCheckCount(m_def.then, values());
    case GxStepKind::choice: {
        const bool complete = m_option.has_value();
        return {complete, complete && m_def.choice && *m_option == m_def.choice->answer, {}};
    }
    case GxStepKind::build: {
        std::vector<std::vector<GxChrom>> gametes;
        for (const auto& g : m_built)
            gametes.emplace_back(g.begin(), g.end());
        const GxBuildCheck b = gxCheckBuild(gametes, m_def.pairs);
        return {!m_built.empty(), b.ok, b.wrong};
    }
    }
    return {};
}

void GeneticsCrossGame::enterStep()
{
    m_picked.reset();
    m_option.reset();
    m_hover.reset();
    m_wrong.clear();
    m_showHint = false;
    const GxStepKind kind = step().kind;
    m_activeNum = kind == GxStepKind::ratios || kind == GxStepKind::count ? std::optional(0)
                                                                          : std::nullopt;
}

void GeneticsCrossGame::nextStep()
{
    ++m_stepIndex;
    enterStep();
}

void GeneticsCrossGame::edited()
{
    m_flow.clearWrong();
    m_wrong.clear();
    update();
}

void GeneticsCrossGame::tapChip(const QString& label)
{
    if (step().kind == GxStepKind::choice) {
        pickOption(int(chips().indexOf(label)));
        return;
    }
    m_picked = m_picked == label ? std::nullopt : std::optional(label);
    update();
}

void GeneticsCrossGame::place(int slot, const QString& label)
{
    GxSlots* target = chipTarget();
    if (!target || slot < 0 || slot >= int(target->size()))
        return;
    (*target)[size_t(slot)] = label;
    m_hover.reset();
    edited();
}

void GeneticsCrossGame::tapSlot(int slot)
{
    GxSlots* target = chipTarget();
    if (!target || slot < 0 || slot >= int(target->size()))
        return;
    if (m_picked) {
        place(slot, *m_picked);
        return;
    }
    if ((*target)[size_t(slot)]) {
        (*target)[size_t(slot)].reset();
        edited();
    }
}

void GeneticsCrossGame::pickOption(int index)
{
    if (step().kind != GxStepKind::choice || index < 0)
        return;
    m_option = m_option == index ? std::nullopt : std::optional(index);
    edited();
}

void GeneticsCrossGame::tapNumber(int slot)
{
    m_activeNum = slot;
    update();
}

void GeneticsCrossGame::key(const QString& k)
{
    if (!m_activeNum)
        return;
    std::vector<QString>* entries = nullptr;
    if (step().kind == GxStepKind::ratios && data())
        entries = &data()->ratioEntries;
    else if (step().kind == GxStepKind::count)
        entries = &m_counts;
    if (!entries || *m_activeNum < 0 || *m_activeNum >= int(entries->size()))
        return;
    QString& entry = (*entries)[size_t(*m_activeNum)];
    entry = applyKeypadKey(entry, k);
    edited();
}

void GeneticsCrossGame::toggleChrom(const GxChrom& chrom)
{
    if (step().kind != GxStepKind::build)
        return;
    if (!m_chosen.erase(chrom))
        m_chosen.insert(chrom);
    edited();
}

bool GeneticsCrossGame::canAdd() const
{
    return step().kind == GxStepKind::build && !m_chosen.empty() &&
           int(m_built.size()) < (1 << m_def.pairs) + 2;
}

void GeneticsCrossGame::addGamete()
{
    if (!canAdd())
        return;
    m_built.push_back(m_chosen);
    m_chosen.clear();
    edited();
}

void GeneticsCrossGame::removeGamete(int index)
{
    if (step().kind != GxStepKind::build || index < 0 || index >= int(m_built.size()))
        return;
    m_built.erase(m_built.begin() + index);
    edited();
}

void GeneticsCrossGame::pressDone()
{
    const bool last = m_stepIndex + 1 >= int(m_steps.size());
    if (inExam()) {
        const GxStepResult r = check();
        if (r.complete) {
            m_examResults.push_back(r.correct);
            if (!last) {
                nextStep();
                update();
                return;
            }
        }
        const int right = int(std::count(m_examResults.begin(), m_examResults.end(), true));
        ExamAttempt::report(this, right, int(m_steps.size()));
        return;
    }
    if (m_flow.solved())
        return;
    const GxStepResult r = check();
    if (r.correct && !last) {
        nextStep();
        m_flow.flashCorrect(bioStepCorrect());
        update();
        return;
    }
    if (r.correct) {
        if (!m_def.explain.isEmpty())
            m_flow.finishWithReview();
        else
            m_flow.finishCorrect(this);
        update();
        return;
    }
    if (r.complete) {
        m_wrong = r.wrong;
        m_showHint = true;
    } else {
        m_wrong.clear();
        const GxSlots v = values();
        for (int i = 0; i < int(v.size()); ++i) {
            if (!v[size_t(i)])
                m_wrong.insert(i);
        }
    }
    m_flow.showWrong();
    update();
}

QString GeneticsCrossGame::hintText() const
{
    const GxStepKind kind = step().kind;
    if (const auto it = m_def.hints.find(kind); it != m_def.hints.end())
        return it->second;
    const GxCrossDef* c = cross();
    const int hybrids = c ? int(c->mother.heterozygous()) + int(c->father.heterozygous()) : 0;
    return gxStepHint(kind, xLinked(), sexOnly(), hybrids, c ? &c->gene.gene : nullptr);
}

std::vector<BioReviewItem> GeneticsCrossGame::reviewItems() const
{
    std::vector<BioReviewItem> items;
    if (m_def.mode == GxMode::gametes) {
        items.push_back({trCount(QStringLiteral("{0} хос хромосом"), m_def.pairs),
                         trCount(QStringLiteral("2{0} = {1} янзын бэлгийн эс"), 1 << m_def.pairs,
                                 {superscript(m_def.pairs), QString::number(1 << m_def.pairs)}),
                         m_def.explain});
        return items;
    }
    for (size_t i = 0; i < m_def.crosses.size(); ++i) {
        const GxCrossDef& c = m_def.crosses[i];
        const QString phenotypeWord =
            c.gene.sexOnly() ? zirvel::tr(QStringLiteral("Хүйс")) : zirvel::tr(QStringLiteral("Фенотип"));
        items.push_back({c.pLine(),
                         trArgs(QStringLiteral("Генотип: {0} · {1}: {2}"),
                                {gxRatioText(c.genotypeClasses()), phenotypeWord,
                                 gxRatioText(c.phenotypeClasses())}),
                         i + 1 == m_def.crosses.size() ? m_def.explain : QString()});
    }
    return items;
}

SlotTone GeneticsCrossGame::tone(int slot, bool active, bool filled) const
{
    if (!active)
        return SlotTone::normal;
    if (m_wrong.contains(slot))
        return SlotTone::wrong;
    if (m_hover == slot)
        return SlotTone::hover;
    if (m_picked && !filled)
        return SlotTone::ready;
    return SlotTone::normal;
}

void GeneticsCrossGame::inputsChanged()
{
    update();
}

void GeneticsCrossGame::update()
{
    BioActivityFrame::Inputs in;
    in.title = m_title;
    in.instruction = m_instruction;
    in.stage = [this](const BioLayout& layout) {
        return m_def.mode == GxMode::gametes ? gametesMain(layout.wide) : punnettMain(layout.wide);
    };
    in.tray = [this](const BioLayout& layout) { return tray(layout); };
    in.reserveTray = true;
    in.trayChips = chips();
    in.feedback = m_flow.feedback();
    in.successLabel = zirvel::tr(m_successLabel);
    in.feedbackText = m_flow.feedbackText();
    in.alreadyDone = inputs().alreadyDone;
    in.completing = inputs().completing;
    in.onDoneTap = [this] { pressDone(); };
    if (m_flow.reviewing() && !inExam()) {
        in.review = BioReview{zirvel::tr(m_successLabel), reviewItems(), inputs().completing, [this] {
                                  if (!inputs().completing)
                                      finish();
                              }};
    }
    m_frame->setInputs(std::move(in));
}

QGraphicsWidget* GeneticsCrossGame::tray(const BioLayout& layout)
{
    const GxStepKind kind = step().kind;
    if (m_def.mode == GxMode::gametes && kind == GxStepKind::build)
        return addTray(layout.wide);
    if (kind == GxStepKind::ratios || kind == GxStepKind::count) {
        auto* keypad = new BioKeypad(
            [this](const QString& k) {
                QMetaObject::invokeMethod(this, [this, k] { key(k); }, Qt::QueuedConnection);
            },
            m_decimalComma);
        return buildBioTray(new SizedBox(QSizeF(-1, layout.wide ? 56 : 46), keypad));
    }
    const QStringList labels = chips();
    if (labels.isEmpty() || !layout.plan)
        return buildBioTray();
    BioChipTray::Inputs in;
    in.plan = *layout.plan;
    in.chips = labels;
    in.chipBuilder = [this, labels, wide = layout.wide](int index, const BioChipPlan&) {
        return trayChip(labels[index], index, wide);
    };
    return new BioChipTray(std::move(in));
}

QGraphicsWidget* GeneticsCrossGame::trayChip(const QString& label, int index, bool wide)
{
    if (step().kind == GxStepKind::choice) {
        auto* chip = new BioChip(label, m_option == index, wide);
        auto* tap = new GestureArea;
        tap->setObjectName(QStringLiteral("gx-opt-%1").arg(index));
        tap->setContent(chip);
        tap->setOnTap([this, index] {
            QMetaObject::invokeMethod(this, [this, index] { pickOption(index); },
                                      Qt::QueuedConnection);
        });
        return tap;
    }
    auto* source = new DragSource;
    source->setObjectName(QStringLiteral("gx-chip-") + label);
    source->setPayload(label);
    source->setContent(new BioChip(label, m_picked == label, wide));
    source->setDraggingOpacity(0.32);
    source->setOnTap([this, label] {
        QMetaObject::invokeMethod(this, [this, label] { tapChip(label); }, Qt::QueuedConnection);
    });
    // A drag replaces the picked chip; the tray is not rebuilt under the dragged chip.
    connect(source, &DragSource::dragStarted, this, [this] { m_picked.reset(); });
    return source;
}

QSizeF GeneticsCrossGame::measureContent(QSizeF constraint) const
{
    return measure(m_frame, constraint);
}

void GeneticsCrossGame::arrange(const QRectF& content)
{
    LayoutBox::place(m_frame, content);
}

bool GeneticsCrossGame::keyPressed(const platform::ui::KeyPress& press)
{
    if (press.isEnter()) {
        pressDone();
        return true;
    }
    const auto k = keypadKeyOf(press);
    const GxStepKind kind = step().kind;
    if (!k || !m_activeNum || (kind != GxStepKind::ratios && kind != GxStepKind::count))
        return false;
    key(*k);
    return true;
}

void registerGeneticsCrossKind()
{
    registerActivityKind(QStringLiteral("genetics_cross"),
                         [](const ActivityBuildContext& c) -> ActivityGame* {
                             auto def = GxDef::tryParse(*c.data);
                             if (!def)
                                 return nullptr;
                             return new GeneticsCrossGame(
                                 c.title, content::str(*c.data, "instruction"), c.successLabel,
                                 std::move(*def), c.decimalComma, c.inputs,
                                 c.backButton ? c.backButton() : nullptr);
                         });
}

}  // namespace zirvel::biokit
