#include "app/features/simulators/sims/nerve_reflex/model/nr_panel.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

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

    NrPanelSection cuts{say("ТАСЛАХ ХЭСЭГ"), {}, compact ? NrPanelFlow::packed : NrPanelFlow::grid};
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
