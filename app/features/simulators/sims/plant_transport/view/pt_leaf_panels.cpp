// The leaf mode's three labs on the plant transport screen: the cobalt chloride papers, the four
// vaseline-coated leaves weighed every hour, and the stoma that opens and closes with light and
// soil water. Each lab gives the controls column its part, the stage card and the results card.
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_fill_bar.h"
#include "app/features/simulators/sims/plant_transport/model/pt_texts.h"
#include "app/features/simulators/sims/plant_transport/view/pt_drawings.h"
#include "app/features/simulators/sims/plant_transport/view/pt_leaf_drawings.h"
#include "app/features/simulators/sims/plant_transport/view/pt_screen.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/view/positioned_stack.h"

#include <QPainter>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace plant;

namespace {

constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kHighlight = 0xFFE6F2E2;
constexpr quint32 kPaleGreen = 0xFFE3F2EC;
constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kSky = 0xFF5AC2EE;
constexpr quint32 kPink = 0xFFF090B0;

QString say(const char* text)
{
    return bioText(QString::fromUtf8(text));
}

const char* coatKey(PtCoat coat)
{
    static const char* keys[] = {"both", "lower", "upper", "none"};
    return keys[int(coat)];
}

// A legend mark: a dot, or the water's forward arrow.
class PtKeyMarkPainter final : public ui::Painter {
public:
    PtKeyMarkPainter(QRgb colour, bool arrow)
        : m_colour(colour)
        , m_arrow(arrow)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF c(size.width() / 2, size.height() / 2);
        if (m_arrow) {
            QPainterPath path(c + QPointF(-6, 0));
            path.lineTo(c + QPointF(6, 0));
            path.moveTo(c + QPointF(2, -3.5));
            path.lineTo(c + QPointF(6, 0));
            path.lineTo(c + QPointF(2, 3.5));
            p.strokePath(path, ptStroke(m_colour, 1.8));
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(m_colour));
            p.drawEllipse(c, 4, 4);
        }
        p.restore();
    }
    bool shouldRepaint(const Painter&) const override { return false; }

private:
    QRgb m_colour;
    bool m_arrow;
};

}  // namespace

void BioPlantTransportSimulator::addLeafLayoutKey(QStringList& parts) const
{
    const PtController& c = *m_controller;
    const PtLeafLabState& s = c.leafLabs();
    QString cobalt = QString::number(s.cobaltRunning);
    for (const PtCobaltTrial& t : s.cobaltHistory)
        cobalt += u',' + QString::number(t.factor, 'g', 17);
    QString leaves = QString::number(c.hoursWeighed()) + u'|' + QString::number(s.weighing.has_value());
    for (const PtLeaf& leaf : s.leaves)
        leaves += u',' + QString::number(leaf.mass) + u'/' + QString::number(leaf.factor, 'g', 17);
    parts << cobalt << leaves << QString::number(c.leafQuestion())
          << QString::number(c.leafAnswer() ? int(*c.leafAnswer()) : -1)
          << QString::number(int(c.stomaState()));
}

// ---- Controls ----

QGraphicsWidget* BioPlantTransportSimulator::leafControls()
{
    const PtController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(titleRow(say("ТУРШИЛТ")));
    col->addSpacing(4);
    const std::pair<PtLeafLab, std::pair<const char*, const char*>> labs[] = {
        {PtLeafLab::cobalt, {"pt-leaf-cobalt", "Кобальтын цаас"}},
        {PtLeafLab::vaseline, {"pt-leaf-vaseline", "Вазелинтай 4 навч"}},
        {PtLeafLab::stoma, {"pt-leaf-stoma", "Амсар ойроос"}}};
    // The three chips keep one height: the tallest that a long label needs.
    bool longLabel = false;
    for (const auto& lab : labs)
        longLabel = longLabel || say(lab.second.second).size() > 12;
    const double chipHeight = longLabel ? 44 : compact() ? 32 : 26;
    for (std::size_t i = 0; i < std::size(labs); ++i) {
        const PtLeafLab lab = labs[i].first;
        const auto& texts = labs[i].second;
        if (i > 0)
            col->addSpacing(3);
        const QString text = say(texts.second);
        col->add(bioSized(chip(QString::fromLatin1(texts.first), text,
                               [this, lab] { m_controller->setLeafLab(lab); }, c.leafLab() == lab),
                          -1, chipHeight));
    }
    col->addSpacing(8);
    switch (c.leafLab()) {
    case PtLeafLab::cobalt:
        col->add(note(say("Хуурай цэнхэр цаасыг навчны хоёр талд тавьж шилээр хавчсан."),
                      QStringLiteral("pt-cobalt-note"), 8, textSize(10.5)));
        break;
    case PtLeafLab::vaseline:
        col->add(label("Вазелин"));
        for (int k = 0; k < 4; ++k) {
            col->addSpacing(3);
            col->add(coatRow(PtCoat(k)));
        }
        break;
    case PtLeafLab::stoma: {
        const bool light = c.stomaLight(), water = c.stomaWater();
        const auto set = [this](std::optional<bool> l, std::optional<bool> w) {
            return [this, l, w] { m_controller->setStoma(l, w); };
        };
        // One chip a line: the chosen chip's heavier edge leaves a long word room only so.
        const auto choice = [&](const char* key, const char* text, std::function<void()> onTap,
                                bool selected) {
            col->addSpacing(3);
            col->add(bioSized(chip(QString::fromLatin1(key), say(text), std::move(onTap), selected), -1,
                              compact() ? 34 : 28));
        };
        col->add(label("Гэрэл"));
        choice("pt-s-light", "Гэрэл", set(true, {}), light);
        choice("pt-s-dark", "Харанхуй", set(false, {}), !light);
        col->addSpacing(8);
        col->add(label("Хөрсний ус"));
        choice("pt-s-water", "Хангалттай", set({}, true), water);
        choice("pt-s-dry", "Дутуу", set({}, false), !water);
        break;
    }
    }
    // On a short window the controls scroll rather than squeeze their chips.
    auto* scroll = m_leafScroll.wrap(col, QStringLiteral("pt-leaf-controls-scroll"));
    return scroll;
}

QGraphicsWidget* BioPlantTransportSimulator::coatRow(PtCoat coat)
{
    auto* r = new ui::Row;
    r->setCrossAlign(ui::CrossAlign::Stretch);
    r->add(bioSized(bioFitText(ptCoatLetter(coat), textSize(13), 900, AppColors::ink, 1, minSize(9),
                               Qt::AlignCenter),
                    18, -1));
    r->addSpacing(4);
    FitText* name = bioFitText(ptCoatName(coat), textSize(10.5), 800, AppColors::ink, 2, minSize(7),
                               Qt::AlignCenter);
    name->setWholeWords(true);
    const QColor fill = coat == PtCoat::none ? bioColour(AppColors::white) : bioColour(0xFFFFD84D, 0.55);
    r->addFlex(bioBoxed(name, fill, bioColour(AppColors::ink, 0.3), 1, 6, QMarginsF(4, 1, 4, 1)), 1);
    return bioKeyed(bioSized(r, -1, compact() ? 32 : 26),
                    QStringLiteral("pt-coat-%1").arg(QLatin1String(coatKey(coat))));
}

// ---- Stages ----

QGraphicsWidget* BioPlantTransportSimulator::leafStage()
{
    switch (m_controller->leafLab()) {
    case PtLeafLab::cobalt:
        return cobaltStage();
    case PtLeafLab::vaseline:
        return leavesStage();
    case PtLeafLab::stoma:
        break;
    }
    return stomaStage();
}

QGraphicsWidget* BioPlantTransportSimulator::cobaltStage()
{
    const PtController& c = *m_controller;
    const bool running = c.leafLabs().cobaltRunning;
    auto* dry = bioKeyed(new BioChip(say("Хуурай — цэнхэр"), true, AppColors::ink, kSky),
                         QStringLiteral("pt-cobalt-dry"));
    auto* wet = bioKeyed(new BioChip(say("Чийгтэй — ягаан"), true, AppColors::ink, kPink),
                         QStringLiteral("pt-cobalt-wet"));
    auto* view = picture(
        [this]() -> ui::PainterPtr {
            const PtController& cc = *m_controller;
            const PtLeafLabState& s = cc.leafLabs();
            return std::make_shared<PtCobaltPainter>(s.cobalt, s.cobaltMin, cc.time(),
                                                     compact() ? 16 : 10);
        },
        QStringLiteral("pt-cobalt-stage"));
    m_stage = view;
    const auto idle = [running](std::function<void()> f) {
        return running ? std::function<void()>() : std::move(f);
    };
    QGraphicsWidget* fresh = button(QStringLiteral("pt-cobalt-new"), say("Шинэ навч"),
                                    idle([this] { m_controller->newCobaltLeaf(); }), false, 2);
    QGraphicsWidget* run = button(QStringLiteral("pt-cobalt-run"),
                                  running ? say("Хүлээж байна…") : say("40 минут ажигла"),
                                  idle([this] { m_controller->startCobalt(); }), true, 2);
    QGraphicsWidget* actions = actionRow(
        {fresh, run},
        [this] {
            const PtLeafLabState& s = m_controller->leafLabs();
            return ptCobaltStatus(s.cobalt, s.cobaltMin);
        },
        [this] {
            return bioSayArgs("{0} мин",
                              {QString::number(int(std::floor(m_controller->leafLabs().cobaltMin)))});
        },
        [this] {
            return bioSayArgs("Навч: {0}/3",
                              {QString::number(m_controller->leafLabs().cobaltHistory.size())});
        },
        60);
    return stageCard({dry, wet}, {1, 1}, view, actions);
}

QGraphicsWidget* BioPlantTransportSimulator::leavesStage()
{
    const PtController& c = *m_controller;
    const PtLeafLabState& s = c.leafLabs();
    auto* place = bioKeyed(new BioChip(say("Дулаан, гэрэлтэй газар"), false),
                           QStringLiteral("pt-leaves-chip"));
    auto* view = picture(
        [this]() -> ui::PainterPtr {
            const PtController& cc = *m_controller;
            const PtLeafLabState& ls = cc.leafLabs();
            return std::make_shared<PtLeavesPainter>(ls.leaves,
                                                     cc.hoursWeighed() + ls.weighing.value_or(0),
                                                     compact() ? 16 : 12);
        },
        QStringLiteral("pt-leaves-stage"));
    m_stage = view;
    std::vector<QGraphicsWidget*> buttons;
    if (c.leafQuestion()) {
        buttons = {button(QStringLiteral("pt-answer-upper"), say("Дээд тал"),
                          [this] { m_controller->answerLeaves(false); }, false, 2),
                   button(QStringLiteral("pt-answer-lower"), say("Доод тал"),
                          [this] { m_controller->answerLeaves(true); }, true, 2)};
    } else {
        const bool weighing = s.weighing.has_value();
        const bool full = c.hoursWeighed() >= kPtMostHours;
        const QString weighText = weighing ? say("Хүлээж байна…")
                                  : full   ? say("5 цаг болсон")
                                           : say("1 цаг хүлээж жигнэх");
        buttons = {button(QStringLiteral("pt-leaves-new"), say("Шинэ навч"),
                          weighing ? std::function<void()>()
                                   : std::function<void()>([this] { m_controller->newLeaves(); }),
                          false, 2),
                   button(QStringLiteral("pt-weigh"), weighText,
                          weighing || full ? std::function<void()>()
                                           : std::function<void()>([this] { m_controller->weigh(); }),
                          true, 2)};
    }
    QGraphicsWidget* actions = actionRow(
        buttons,
        [this] {
            return ptLeavesStatus(m_controller->leafLabs().leaves, m_controller->hoursWeighed());
        },
        [this] { return bioSayArgs("{0} цаг", {QString::number(m_controller->hoursWeighed())}); },
        {}, 60);
    return stageCard({place}, {1}, view, actions);
}

QGraphicsWidget* BioPlantTransportSimulator::stomaStage()
{
    const int flow = m_controller->poreFlow();
    // The pore and turgor chips turn where they stand as the pore passes half open.
    const auto looksOpen = [this] { return ptPoreLooksOpen(m_controller->leafLabs().stomaOpen); };
    const auto turning = [this, looksOpen](const char* key, const char* open, const char* shut) {
        const bool now = looksOpen();
        auto* chip = bioKeyed(new BioChip(now ? say(open) : say(shut), true, AppColors::white,
                                          now ? kGreen : AppColors::ink),
                              QString::fromLatin1(key));
        keepRenewed(chip, [chip, looksOpen, open, shut, shown = now]() mutable {
            const bool o = looksOpen();
            if (o == shown)
                return;
            shown = o;
            chip->setLabel(o ? say(open) : say(shut));
            chip->setColours(AppColors::white, o ? kGreen : AppColors::ink);
        });
        return chip;
    };
    std::vector<QGraphicsWidget*> chips{turning("pt-pore", "Сүв нээлттэй", "Сүв хаалттай"),
                                        turning("pt-turgor", "Тургор их", "Тургор бага")};
    // The water chip shows only while the pore moves; it keeps its place, so its coming and
    // going lays nothing out.
    const auto flowText = [](int f) { return f > 0 ? say("Ус орж байна") : say("Ус гарч байна"); };
    auto* water = bioKeyed(new BioChip(flowText(flow), false), QStringLiteral("pt-flow"));
    water->setVisible(flow != 0);
    keepRenewed(water, [this, water, flowText, shown = flow]() mutable {
        const int f = m_controller->poreFlow();
        if (f == shown)
            return;
        shown = f;
        if (f != 0)
            water->setLabel(flowText(f));
        water->setVisible(f != 0);
    });
    chips.push_back(water);
    auto* view = picture(
        [this]() -> ui::PainterPtr {
            const PtController& cc = *m_controller;
            return std::make_shared<PtStomaPainter>(cc.leafLabs().stomaOpen, cc.poreFlow(), cc.time());
        },
        QStringLiteral("pt-stoma-stage"));
    m_stage = view;
    auto* bar = new ui::Row;
    bar->setCrossAlign(ui::CrossAlign::Center);
    FitText* name = bioFitText(say("Сүвний өргөн"), textSize(12), 900, AppColors::ink, 2, minSize(7));
    name->setWholeWords(true);
    bar->addFlex(name, 2);
    bar->addSpacing(6);
    auto* gauge = picture(
        [this, looksOpen]() -> ui::PainterPtr {
            const double o = std::clamp(m_controller->leafLabs().stomaOpen, 0.02, 1.0);
            return std::make_shared<BioFillBarPainter>(o, looksOpen() ? kGreen : kMuted);
        },
        QStringLiteral("pt-pore-bar"));
    bar->addFlex(bioSized(gauge, -1, 14), 3);
    bar->addSpacing(4);
    auto* box = bioSized(bioBoxed(bar, bioColour(AppColors::white), bioColour(AppColors::ink), 1.6, 10,
                                  QMarginsF(8, 2, 8, 2)),
                         -1, 40);
    return stageCard(chips, {1, 1, 1}, view, box);
}

// ---- Results ----

QGraphicsWidget* BioPlantTransportSimulator::leafResults()
{
    switch (m_controller->leafLab()) {
    case PtLeafLab::cobalt:
        return cobaltResults();
    case PtLeafLab::vaseline:
        return leavesResults();
    case PtLeafLab::stoma:
        break;
    }
    return stomaResults();
}

namespace {

QGraphicsWidget* weightedRow(const std::vector<QGraphicsWidget*>& cells, const std::vector<double>& flex)
{
    auto* r = new ui::Row;
    r->setCrossAlign(ui::CrossAlign::Stretch);
    for (std::size_t i = 0; i < cells.size(); ++i)
        r->addFlex(cells[i], int(std::lround(flex[std::min(i, flex.size() - 1)] * 100)));
    return r;
}

QGraphicsWidget* highlighted(QGraphicsWidget* cell)
{
    return bioBoxed(cell, bioColour(kHighlight), bioColour(kHighlight), 0, 4, QMarginsF(0, 0, 0, 0));
}

}  // namespace

QGraphicsWidget* BioPlantTransportSimulator::cobaltResults()
{
    const PtLeafLabState& s = m_controller->leafLabs();
    const std::vector<double> flex =
        std::vector<double>{0.6, 1.3, 1.3, 1.2};
    const double rowHeight = compact() ? 22 : 19;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(titleRow(say("ЯГААН БОЛСОН ХУГАЦАА")));
    col->addSpacing(3);
    // The headings may take two lines ("Нижняя сторона"); the numbered leaves' column is narrow,
    // so that one-word headings of long languages ("Undersidan", "Kontrolle") stay readable.
    col->add(bioSized(weightedRow({cell(QStringLiteral("№"), true), cell(say("Доод тал"), true, Qt::AlignCenter, 2),
                                   cell(say("Дээд тал"), true, Qt::AlignCenter, 2),
                                   cell(say("Хяналт"), true, Qt::AlignCenter, 2)},
                                  flex),
                      -1, compact() ? 30 : 26));
    for (int i = 0; i < kPtCobaltKept; ++i) {
        const bool has = i < int(s.cobaltHistory.size());
        const auto minutes = [&](PtPaper paper) {
            return has ? ptCobaltRecord(s.cobaltHistory[std::size_t(i)], paper) : QString();
        };
        QGraphicsWidget* row = weightedRow(
            {cell(QString::number(i + 1), false), highlighted(cell(minutes(PtPaper::lower), false)),
             highlighted(cell(minutes(PtPaper::upper), false)),
             cell(has ? QStringLiteral("—") : QString(), false)},
            flex);
        col->addSpacing(2);
        col->add(bioKeyed(bioSized(row, -1, rowHeight), QStringLiteral("pt-cobalt-row-%1").arg(i)));
    }
    col->addSpacing(3);
    col->add(note(say("«—» — 40 минутад ягаараагүй."), QStringLiteral("pt-cobalt-dash"), 2,
                  textSize(compact() ? 11 : 10)));
    if (!s.cobaltHistory.empty()) {
        col->addSpacing(4);
        col->add(infoBox(say("Доод тал хурдан ягаарлаа — тэндээс ус их ууршина."), true,
                         QStringLiteral("pt-cobalt-result")));
    }
    col->addSpacing(6);
    col->add(titleRow(say("АМСАР 1 ММ²-Д")));
    col->addSpacing(2);
    const std::pair<const char*, int> densities[] = {{"Доод тал", kPtStomataLower},
                                                      {"Дээд тал", kPtStomataUpper}};
    for (const auto& [side, n] : densities) {
        col->addSpacing(2);
        col->add(bioSized(weightedRow({cell(say(side), false, Qt::AlignLeft),
                                       highlighted(cell(QStringLiteral("≈ %1").arg(n), false))},
                                      {1.2, 1}),
                          -1, rowHeight));
    }
    col->addFlex(new QGraphicsWidget, 1);
    col->add(note(say("Кобальтын хлорид хортой: цаасыг хямсаагаар барина."),
                  QStringLiteral("pt-cobalt-safety"), 2, textSize(compact() ? 11 : 10)));
    return col;
}

QGraphicsWidget* BioPlantTransportSimulator::leavesResults()
{
    const PtController& c = *m_controller;
    const PtLeafLabState& s = c.leafLabs();
    const int hours = c.hoursWeighed();
    const std::vector<int> columns = ptHourColumns(hours);
    const double leafFlex = 0.6, hourFlex = compact() ? 0.95 : 1.0,
                 lossFlex = compact() ? 1.3 : 1.1;
    std::vector<double> flex{leafFlex};
    for (std::size_t i = 0; i < columns.size(); ++i)
        flex.push_back(hourFlex);
    flex.push_back(lossFlex);
    const double rowHeight = compact() ? 22 : 19;

    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(titleRow(say("ЖИН, Г · ЗАГВАРЫН ЖИШЭЭ")));
    col->addSpacing(3);
    std::vector<QGraphicsWidget*> head{cell(QStringLiteral("№"), true)};
    for (const int h : columns) {
        // The narrow table keeps the bare hour once there is more than one column.
        if (compact() && (h > 0 || hours > 0))
            head.push_back(cell(QString::number(h), true));
        else
            head.push_back(cell(h == 0 ? say("0 цаг") : bioSayArgs("{0} цаг", {QString::number(h)}), true,
                                Qt::AlignCenter, 2));
    }
    head.push_back(cell(say("Алдагдал"), true, Qt::AlignCenter, 2));
    col->add(bioSized(weightedRow(head, flex), -1, compact() ? 30 : 26));
    for (const PtLeaf& leaf : s.leaves) {
        std::vector<QGraphicsWidget*> cells{cell(ptCoatLetter(leaf.coat), false)};
        for (const int h : columns)
            cells.push_back(cell(ptNum(2, leaf.weighed(h)), false));
        cells.push_back(bioKeyed(highlighted(cell(QStringLiteral("%1%").arg(leaf.lossPercent(hours)), false)),
                                 QStringLiteral("pt-loss-%1").arg(QLatin1String(coatKey(leaf.coat)))));
        col->addSpacing(2);
        col->add(bioKeyed(bioSized(weightedRow(cells, flex), -1, rowHeight),
                          QStringLiteral("pt-leaf-row-%1").arg(QLatin1String(coatKey(leaf.coat)))));
    }
    col->addSpacing(5);
    auto* graph = picture(
        [this]() -> ui::PainterPtr {
            const PtController& cc = *m_controller;
            return std::make_shared<PtLossGraphPainter>(cc.leafLabs().leaves, cc.hoursWeighed(),
                                                        compact() ? 24.0 / 17 : 1);
        },
        QStringLiteral("pt-loss-graph"));
    auto* stack = new ui::PositionedStack;
    stack->addPlaced(graph, [](QSizeF size) { return QRectF(QPointF(0, 0), size); });
    FitText* caption = bioFitText(say("Алдсан %, цаг"), textSize(9.5), 800, kMuted, 1, minSize(7));
    // Right of the per-cent axis, clear of its top number; the lines rise to the right, so the
    // corner above their start is free.
    const double captionLeft = 22 * (compact() ? 24.0 / 17 : 1) + 6;
    stack->addPlaced(bioPassThrough(caption), [caption, captionLeft](QSizeF size) {
        const double w = std::min(size.width() - captionLeft,
                                  ui::LayoutBox::measure(caption, {-1, -1}).width());
        return QRectF(captionLeft, 1, std::max(0.0, w), ui::LayoutBox::measure(caption, {w, -1}).height());
    });
    col->addFlex(bioBoxed(stack, bioColour(AppColors::white), bioColour(AppColors::ink), 1.5, 10,
                          QMarginsF(2, 2, 2, 2)),
                 1);
    return col;
}

QGraphicsWidget* BioPlantTransportSimulator::stomaResults()
{
    const PtStomaState state = m_controller->stomaState();
    const bool opening = state == PtStomaState::open;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(titleRow(opening ? say("АМСАР НЭЭГДЭХ ГИНЖ") : say("АМСАР ХААГДАХ ГИНЖ")));
    col->addSpacing(3);
    const QStringList steps = ptStomaChainTexts(state);
    for (int i = 0; i < steps.size(); ++i) {
        FitText* t = bioFitText(QStringLiteral("%1. %2").arg(i + 1).arg(steps[i]), textSize(10.5), 800,
                                AppColors::ink, 2, minSize(7));
        t->setWholeWords(true);
        col->addSpacing(i > 0 ? 3 : 0);
        col->add(bioKeyed(bioSized(bioBoxed(t, bioColour(opening ? kPaleGreen : kCream),
                                            bioColour(opening ? kGreen : kMuted), 1.4, 6,
                                            QMarginsF(5, 1, 5, 1)),
                                   -1, compact() ? 34 : 30),
                          QStringLiteral("pt-chain-%1").arg(i)));
    }
    col->addSpacing(5);
    col->add(note(opening ? say("Нээлттэй үед CO₂ орж ирнэ, ус уур болж гарна.")
                          : say("Хаалттай үед ус хэмнэгдэнэ, CO₂ орохгүй — фотосинтез удааширна."),
                  QStringLiteral("pt-stoma-note"), 3, textSize(compact() ? 11 : 10.5)));
    col->addFlex(new QGraphicsWidget, 1);
    const std::tuple<QRgb, bool, const char*> keys[] = {
        {0xFF8E5CD4, false, "K⁺ ион"}, {0xFF2F6E34, false, "Хлоропласт"}, {0xFF3D84C6, true, "Ус (осмос)"}};
    for (const auto& [colour, arrow, text] : keys) {
        auto* r = new ui::Row;
        r->setCrossAlign(ui::CrossAlign::Center);
        r->add(bioSized(bioPainterView(std::make_shared<PtKeyMarkPainter>(colour, arrow), QString(),
                                       {16, 14}),
                        16, 14));
        r->addSpacing(4);
        r->addFlex(bioFitText(say(text), textSize(10.5), 800, AppColors::ink, 1, minSize(7)), 1);
        col->add(bioSized(r, -1, compact() ? 20 : 18));
    }
    return col;
}

}  // namespace zirvel
