#include "app/features/simulators/sims/nerve_reflex/model/nr_panel.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>

namespace zirvel::nerve_reflex {

namespace {

const auto say = bioSay;

QString keyed(const char* prefix, const char* member)
{
    return QString::fromLatin1(prefix) + QString::fromLatin1(member);
}

const char* lossKey(NrLoss loss)
{
    static const char* keys[] = {"movement", "feeling", "both", "none"};
    return keys[int(loss)];
}

const char* firstKey(NrFirst first)
{
    return first == NrFirst::movement ? "movement" : "feeling";
}

}  // namespace

unsigned nrPartColour(NrPart part)
{
    static const unsigned colours[] = {0xFFFAA7CA, 0xFF5FA8D3, 0xFF4E9A55,
                                       0xFFE8825E, 0xFFD9605A, 0xFFD9659C};
    return colours[int(part)];
}

const char* nrPartKey(NrPart part)
{
    static const char* keys[] = {"receptor", "sensory", "relay", "motor", "effector", "brain"};
    return keys[int(part)];
}

const char* nrStimulusKey(NrStimulus stim)
{
    static const char* keys[] = {"knee", "hot", "light"};
    return keys[int(stim)];
}

NrArcPanel nrArcPanel(const NrController& c, double cardMaxHeight)
{
    NrArcPanel panel;
    const bool tall = cardMaxHeight > 300;
    const bool compact = c.compact();
    panel.rowHeight = compact ? 21 : tall ? 23 : 20;
    panel.gap = !compact && tall ? 3 : 2;

    if (c.assembling()) {
        panel.bank = true;
        NrPanelSection bank{say("ХЭСГҮҮДИЙГ ДАРААЛЛААР ДАР"), {}, NrPanelFlow::column};
        for (NrPart part : {NrPart::motor, NrPart::receptor, NrPart::effector, NrPart::relay, NrPart::sensory}) {
            NrPanelItem item{keyed("nr-bank-", nrPartKey(part)), nrPartName(NrStimulus::knee, part),
                             NrPanelAction::bankPart, int(part)};
            item.good = c.inChain(part);
            item.swatch = nrPartColour(part);
            bank.items.push_back(item);
        }
        panel.sections.push_back(bank);
        const bool any = !c.chain().empty();
        const double size = compact ? 12 : 11.5;
        NrPanelItem undo{QStringLiteral("nr-undo"), say("Буцаах"), NrPanelAction::undo};
        NrPanelItem check{QStringLiteral("nr-check"), say("Шалгах"), NrPanelAction::check};
        for (NrPanelItem* b : {&undo, &check}) {
            b->enabled = any;
            b->textSize = size;
        }
        panel.buttons = {undo, check};
        return panel;
    }

    NrPanelSection stims{say("ЦОЧРОЛ"), {}, NrPanelFlow::column};
    static const unsigned swatches[] = {0xFF7D8590, 0xFFE9623B, 0xFFFFE08A};
    for (int s = 0; s < kNrStimuli; ++s) {
        const NrStimulus stim = NrStimulus(s);
        NrPanelItem item{keyed("nr-stim-", nrStimulusKey(stim)), nrStimulusName(stim), NrPanelAction::stim, s};
        item.selected = c.stim() == stim;
        item.textSize = compact ? 12 : 10.5;
        item.swatch = swatches[s];
        stims.items.push_back(item);
    }
    panel.sections.push_back(stims);

    // Two a row where both names stand whole in half of it, at 9 px at the small window.
    NrPanelSection cuts{say("ТАСЛАХ ХЭСЭГ"), {}, NrPanelFlow::packed};
    NrPanelItem intact{QStringLiteral("nr-cut-none"), say("Тасраагүй"), NrPanelAction::cut, -1};
    intact.selected = !c.cut();
    intact.textSize = 10;
    cuts.items.push_back(intact);
    for (NrPart part : nrCuttable(c.stim())) {
        const QString label = nrCutChip(c.stim(), part);
        NrPanelItem item{keyed("nr-cut-", nrPartKey(part)), label, NrPanelAction::cut, int(part)};
        item.selected = c.cut() == part;
        item.bar = nrPartColour(part);
        item.textSize = 10;
        item.maxLines = label.contains(QLatin1Char(' ')) ? 2 : 1;
        cuts.items.push_back(item);
    }
    panel.sections.push_back(cuts);

    if (c.cut()) {
        NrPanelSection loss{say("ТААМАГ: ЮУ АЛГА БОЛОХ ВЭ?"), {}, NrPanelFlow::grid};
        for (int l = 0; l < kNrLosses; ++l) {
            NrPanelItem item{keyed("nr-loss-", lossKey(NrLoss(l))), nrLossName(NrLoss(l)), NrPanelAction::loss, l};
            item.selected = c.lossGuess() == NrLoss(l);
            item.textSize = 10;
            loss.items.push_back(item);
        }
        panel.sections.push_back(loss);
    } else if (c.stim() != NrStimulus::light) {
        NrPanelSection first{say("ТААМАГ: АЛЬ НЬ ТҮРҮҮЛЭХ ВЭ?"), {},
                             compact ? NrPanelFlow::column : NrPanelFlow::row};
        for (NrFirst f : {NrFirst::movement, NrFirst::feeling}) {
            NrPanelItem item{keyed("nr-first-", firstKey(f)), nrFirstName(c.stim(), f), NrPanelAction::first,
                             int(f)};
            item.selected = c.firstGuess() == f;
            if (!compact) {
                item.textSize = 10;
                item.maxLines = 2;
            }
            first.items.push_back(item);
        }
        panel.sections.push_back(first);
    }

    NrPanelItem action{QStringLiteral("nr-action"), {}, NrPanelAction::stimulate};
    action.textSize = 12.5;
    if (c.arcRunning()) {
        action.label = say("Импульс явж байна");
        action.enabled = false;
    } else {
        action.label = c.arcRun() ? say("Дахин цочроох") : say("Цочроох");
    }
    panel.buttons = {action};
    return panel;
}

const char* nrSynStepKey(NrSynStep step)
{
    static const char* keys[] = {"arrive", "calcium", "release", "diffuse", "bind", "newImpulse", "clear"};
    return keys[int(step)];
}

const char* nrSubstanceKey(NrSubstance substance)
{
    static const char* keys[] = {"none", "curare", "organophosphate", "caBlock"};
    return keys[int(substance)];
}

const char* nrStrengthKey(NrStrength strength)
{
    static const char* keys[] = {"weak", "threshold", "strong"};
    return keys[int(strength)];
}

NrArcPanel nrSpeedPanel(const NrController& c, double cardMaxHeight)
{
    NrArcPanel panel;
    const bool compact = c.compact();
    const bool roomy = !compact && cardMaxHeight > 300;
    panel.rowHeight = roomy ? 23 : 21;
    panel.gap = roomy ? 3 : 2;
    const NrRace& race = c.race();
    for (int lane = 0; lane < 2; ++lane) {
        const NrAxon& axon = race.axons[size_t(lane)];
        const QString prefix = QStringLiteral("nr-l%1-").arg(lane);
        NrPanelSection section{bioSayArgs("{0}-Р АКСОН", {QString::number(lane + 1)}), {},
                               NrPanelFlow::grid};
        const auto item = [&](const char* suffix, const char* label, NrPanelAction action, int on, bool selected) {
            NrPanelItem it{prefix + QLatin1String(suffix), say(label), action, lane * 2 + on};
            it.selected = selected;
            it.textSize = 10;
            it.leastCompact = 9;
            section.items.push_back(it);
        };
        item("thin", "Нарийн", NrPanelAction::laneThick, 0, !axon.thick);
        item("thick", "Бүдүүн", NrPanelAction::laneThick, 1, axon.thick);
        item("bare", "Миелингүй", NrPanelAction::laneMyelin, 0, !axon.myelin);
        item("myelin", "Миелинтэй", NrPanelAction::laneMyelin, 1, axon.myelin);
        panel.sections.push_back(section);
    }
    // Compact, one row of set shares; otherwise two a row where both names stand whole in half
    // of it («Босогодон жогору» takes a row). The weak and strong stimulus have words of their own:
    // «Сул» and «Хүчтэй» are the acid's, which agree with another noun («Слабая», «Сильная»
    // кислота, not раздражитель).
    NrPanelSection strength{say("ЦОЧРОЛ"), {}, compact ? NrPanelFlow::row : NrPanelFlow::packed};
    static const char* labels[] = {"Сулхан", "Босгоос дээш", "Хүчтэйхэн"};
    for (int i = 0; i < 3; ++i) {
        const NrStrength st = NrStrength(i);
        NrPanelItem it{keyed("nr-str-", nrStrengthKey(st)), say(labels[i]), NrPanelAction::strength, i};
        it.selected = race.strength == st;
        it.textSize = 10;
        it.leastCompact = 8;
        it.maxLines = 2;
        strength.items.push_back(it);
    }
    if (compact) {
        // One row: each choice's share follows its longest word, so a long one («Табалдырықтан»)
        // gets the room to stand whole and the short ones keep theirs.
        for (const NrPanelItem& item : strength.items) {
            qsizetype longest = 0;
            for (const QString& word : item.label.split(u' ', Qt::SkipEmptyParts))
                longest = std::max(longest, word.size());
            strength.flex.push_back(double(longest + 4));
        }
        strength.rowHeight = 31;
    }
    panel.sections.push_back(strength);
    panel.note = true;
    NrPanelItem send{QStringLiteral("nr-race"), race.done ? say("Дахин илгээх") : say("Импульс илгээх"),
                     NrPanelAction::race};
    send.enabled = !race.running;
    send.accent = true;
    send.textSize = 12.5;
    panel.buttons = {send};
    return panel;
}

NrArcPanel nrSynapsePanel(const NrController& c, double cardMaxHeight)
{
    NrArcPanel panel;
    const bool compact = c.compact();
    const bool roomy = !compact && cardMaxHeight > 300;
    panel.rowHeight = roomy ? 23 : compact ? 21 : 20;
    panel.gap = roomy ? 3 : 2;
    const NrSynapse& syn = c.synapse();
    NrPanelSection steps{say("ДАРААГИЙН АЛХМЫГ ДАР"), {}, NrPanelFlow::column};
    for (NrSynStep step : {NrSynStep::bind, NrSynStep::calcium, NrSynStep::clear, NrSynStep::diffuse,
                           NrSynStep::arrive, NrSynStep::release, NrSynStep::newImpulse}) {
        const bool done = syn.has(step);
        NrPanelItem it{keyed("nr-syn-", nrSynStepKey(step)),
                       done ? QString::fromUtf8("✓ ") + nrSynStepName(step) : nrSynStepName(step),
                       NrPanelAction::synStep, int(step)};
        it.good = done;
        it.textSize = 10.5;
        steps.items.push_back(it);
    }
    panel.sections.push_back(steps);
    // Two a row where both names stand whole in half of it («Organophosphate» takes a row).
    NrPanelSection subs{say("БОДИС"), {}, NrPanelFlow::packed};
    for (int i = 0; i < kNrSubstances; ++i) {
        const NrSubstance sub = NrSubstance(i);
        NrPanelItem it{keyed("nr-sub-", nrSubstanceKey(sub)), nrSubstanceName(sub), NrPanelAction::substance, i};
        it.selected = syn.substance == sub;
        it.textSize = 10;
        subs.items.push_back(it);
    }
    panel.sections.push_back(subs);
    NrPanelItem back{QStringLiteral("nr-back"), say("Буцааж илгээх"), NrPanelAction::sendBack};
    NrPanelItem reset{QStringLiteral("nr-syn-reset"), say("Шинэ импульс"), NrPanelAction::synReset};
    reset.enabled = c.synResetEnabled();
    reset.accent = reset.enabled;
    // Half a card each: a long label takes two lines, broken between words.
    for (NrPanelItem* b : {&back, &reset}) {
        b->textSize = compact ? 12 : 11.5;
        b->maxLines = 2;
    }
    panel.buttons = {back, reset};
    panel.buttonGap = 5;
    return panel;
}

NrArcPanel nrModePanel(const NrController& c, double cardMaxHeight)
{
    switch (c.mode()) {
    case NrMode::speed:
        return nrSpeedPanel(c, cardMaxHeight);
    case NrMode::synapse:
        return nrSynapsePanel(c, cardMaxHeight);
    case NrMode::arc:
        break;
    }
    return nrArcPanel(c, cardMaxHeight);
}

std::vector<NrNoteRow> nrSpeedNote(const NrRace& race)
{
    std::vector<NrNoteRow> rows{
        {QStringLiteral("nr-note-0"), say("миелинтэй зузаан"), say("70–120\u00A0м/с")},
        {QStringLiteral("nr-note-1"), say("миелинтэй нарийн"), say("5–30\u00A0м/с")},
        {QStringLiteral("nr-note-2"), say("миелингүй нарийн"),
         bioSayArgs("{0}–{1}\u00A0м/с", {bioNum(0.5, 1), bioInt(2)})},
    };
    for (const NrAxon& axon : race.axons)
        if (axon.thick && !axon.myelin) {
            rows.push_back({QStringLiteral("nr-note-3"), say("* миелингүй зузаан"), say("3\u00A0м/с"), true});
            break;
        }
    return rows;
}

std::vector<int> nrPackRows(const std::vector<double>& labelWidths, double halfWidth)
{
    std::vector<int> rows;
    for (size_t i = 0; i < labelWidths.size();) {
        if (i + 1 < labelWidths.size() && labelWidths[i] <= halfWidth && labelWidths[i + 1] <= halfWidth) {
            rows.push_back(2);
            i += 2;
        } else {
            rows.push_back(1);
            i += 1;
        }
    }
    return rows;
}

double nrHalfWidth(double cardWidth, bool compact)
{
    return (cardWidth - 3) / 2 - 3.2 - 8 - (compact ? 2 : 4);
}

}  // namespace zirvel::nerve_reflex
