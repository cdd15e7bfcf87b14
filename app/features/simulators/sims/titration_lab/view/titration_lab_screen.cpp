#include "app/features/simulators/sims/titration_lab/view/titration_lab_screen.h"

#include "app/core/format/number_text.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/labs/lab_new_badge.h"
#include "app/features/simulators/sim_shell.h"
#include "app/features/simulators/sims/common/view/lab_panel_kit.h"
#include "app/features/simulators/sims/common/view/lab_space_builder.h"
#include "app/features/simulators/sims/common/view/lab_stage.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/titration_lab/model/titration_stage_layout.h"
#include "app/features/simulators/sims/titration_lab/view/titration_stage_painter.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_reagent.h"
#include "app/features/simulators/sims/virtual_lab/view/lab_ui_view.h"
#include "platform/time/ticker.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/held_control.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/grid.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/view/local_cover.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QGraphicsScene>
#include <algorithm>
#include <cmath>

namespace zirvel::tl {

namespace ui = platform::ui;

namespace {

constexpr quint32 kInk = AppColors::ink;
constexpr quint32 kMuted = AppColors::muted;
constexpr quint32 kOrange = AppColors::orange;
constexpr quint32 kBlue = 0xFF3D84C6;
constexpr quint32 kWhite = 0xFFFFFFFF;
constexpr double kLeftWidth = 150;

QColor argb(quint32 v)
{
    return QColor::fromRgba(v);
}

using lab_panel::box;
using lab_panel::card;
using lab_panel::label;
using lab_panel::tappable;

// A short name in at most `maxLines` lines, made smaller rather than broken inside a word.
FitText* fittedLabel(const QString& text, double size, int weight, quint32 color,
                     Qt::Alignment align, int maxLines = 2)
{
    auto* fit = new FitText(text, AppText::body(size, {.color = color, .weight = weight}));
    fit->setMaxLines(maxLines);
    fit->setMinFontSize(7);
    fit->setWholeWords(true);
    fit->setTextAlign(align);
    return fit;
}

QString oneDecimal(double v)
{
    return numText(v, 1);
}

QString twoDecimals(double v)
{
    return numText(v, 2);
}

// Millimoles to three significant figures (1.00, 25.0, 0.0409), as a lab notebook writes them.
QString millimoles(double mol)
{
    const double mmol = mol * 1000;
    if (!(mmol > 0))
        return QStringLiteral("0");
    const int decimals = std::clamp(2 - int(std::floor(std::log10(mmol))), 0, 5);
    return numText(mmol, decimals);
}

bool solidPhase(const rl::RlSub& sub)
{
    return sub.phase == u"хатуу";  // l10n: source only
}

quint32 groupColor(const QString& group)
{
    for (const TlGroup& g : titrationGroups())
        if (g.name == group)
            return g.color;
    return AppColors::inkSoft;
}

}  // namespace

const std::vector<TlGroup>& titrationGroups()
{
    static const std::vector<TlGroup> groups{
        {QStringLiteral("Ус"), 0xFF3D84C6},          {QStringLiteral("Хүчил"), 0xFFE05A24},
        {QStringLiteral("Суурь"), 0xFF8E5CD4},       {QStringLiteral("Давс"), 0xFF0D9D88},
        {QStringLiteral("Металл"), 0xFF4F3E38},      {QStringLiteral("Металл бус"), 0xFFE97A2B},
        {QStringLiteral("Индикатор"), 0xFFE95A8F},   {QStringLiteral("Органик"), 0xFF4F9E53},
    };
    return groups;
}

std::vector<rl::RlSub> titrationGroupSubs(const QString& group)
{
    std::vector<rl::RlSub> subs;
    for (const rl::RlSub& s : vl::vlSubs())
        if (vl::vlGroupOf(s) == group)
            subs.push_back(s);
    if (group != u"Металл")  // l10n: source only
        std::stable_sort(subs.begin(), subs.end(),
                         [](const rl::RlSub& a, const rl::RlSub& b) { return a.name < b.name; });
    return subs;
}

TitrationLabSimulator::TitrationLabSimulator(QGraphicsItem* parent)
    : LayoutBox(parent)
{
    setObjectName(QStringLiteral("titration-lab"));
    m_stageView = new ui::PainterView;
    m_stageView->setPreferredPainterSize({120, 120});
    m_stage = new ui::GestureArea;
    m_kept.keep(m_stage);
    m_stage->setObjectName(QStringLiteral("tl-stage"));
    m_stage->setContent(m_stageView);
    m_stage->setOnTapUp([this](QPointF local) { tapStage(local); });
    m_stage->setOnTap([] {});  // taps anywhere are caught; only the tap's area acts
    m_stage->setParentItem(this);
    m_back = simLabBackButton(this);
    m_ticker = platform::time::stepTicker([this](double dt) { tick(dt); });
    refresh();
}

TitrationLabSimulator::~TitrationLabSimulator()
{
    // The ticker and the replaced pages go first; the kept stage goes after them.
    m_ticker.reset();
    m_retired.clear();
}

void TitrationLabSimulator::tick(double dt)
{
    // Lab time comes from the ticker's elapsed time: a stall longer than 0.9 s is dropped.
    m_lab.advance(dt);
    refresh();
    repaintStage();
}

void TitrationLabSimulator::act(const std::function<void()>& change)
{
    change();
    refresh();
    repaintStage();
}

void TitrationLabSimulator::tapStage(QPointF local)
{
    if (titrationTapHitRect(m_stage->size()).contains(local))
        act([this] { m_lab.cycleTap(); });
}

const FlamePaints& TitrationLabSimulator::flamePaintsFor(const QColor& color)
{
    auto it = m_flames.find(color.rgba());
    if (it == m_flames.end())
        it = m_flames.insert(color.rgba(), buildFlamePaints(color));
    return *it;
}

void TitrationLabSimulator::repaintStage()
{
    m_stageView->setPainter(std::make_shared<TitrationStagePainter>(
        titrationStageFrame(m_lab, std::fmod(m_lab.clock, 1.0)),
        [this](const QColor& c) -> const FlamePaints& { return flamePaintsFor(c); }));
}

QString TitrationLabSimulator::signature(bool compact) const
{
    QStringList parts;
    const TitrationLabState& l = m_lab;
    parts << QString::number(compact) << (l.loaded ? l.loaded->formula : QString())
          << (l.indicator ? l.indicator->id : QString()) << QString::number(l.tapMode)
          << oneDecimal(l.dropSize) << l.pickerGroup.value_or(QStringLiteral("-"))
          << QString::number(l.tab) << oneDecimal(l.volumeMl()) << twoDecimals(l.deliveredMl)
          << QString::number(l.beaker.tempC) << QString::number(l.beaker.log.size())
          << QString::number(l.showsHint()) << QString::number(l.phClass());
    for (const vl::LabPortion& p : l.beaker.portions)
        parts << p.sub.formula << millimoles(p.mol) << millimoles(l.beaker.dissolvedMol(p))
              << QString::number(l.fresh.contains(p.sub.formula));
    for (const vl::LabSign& s : l.signs())
        parts << s.text;
    return parts.join(u'|');
}

void TitrationLabSimulator::refresh()
{
    const bool compact = simCompactWidth(this);
    const QString now = signature(compact);
    if (now == m_signature && m_content)
        return;
    m_signature = now;
    ++m_builds;
    m_kept.detach();
    QGraphicsWidget* const oldContent = m_content;
    QGraphicsWidget* const oldPicker = m_picker;
    m_content = buildContent(compact);
    m_content->setParentItem(this);
    m_picker = m_lab.pickerGroup ? buildPicker(compact) : nullptr;
    if (m_picker)
        m_picker->setParentItem(this);
    m_back->setZValue(2);
    relayout();
    // Placed first, so a control held in the old parts goes on in the new ones.
    if (oldContent)
        platform::ui::carryHold(oldContent, m_content);
    if (oldPicker && m_picker)
        platform::ui::carryHold(oldPicker, m_picker);
    m_retired.retire(oldContent);
    m_retired.retire(oldPicker);
}

QSizeF TitrationLabSimulator::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void TitrationLabSimulator::arrange(const QRectF& content)
{
    if (m_content)
        place(m_content, content.adjusted(12, 12, -12, -10));
    if (m_picker) {
        m_picker->setZValue(1);
        place(m_picker, content);
    }
    place(m_back, QRectF(content.topLeft() + QPointF(12, 12), measure(m_back)));
}

QGraphicsWidget* TitrationLabSimulator::buildContent(bool compact)
{
    auto* column = new ui::Column;
    column->setSpacing(8);
    column->setCrossAlign(ui::CrossAlign::Stretch);

    auto* header = new ui::Row;
    header->setCrossAlign(ui::CrossAlign::Center);
    header->addSpacing(58);
    auto* titles = new ui::Column;
    auto* title = new FitText(QStringLiteral("Дусаах лаборатори"),
                              AppText::display(compact ? 18 : 22, {.color = kInk, .weight = 900}));
    title->setMaxLines(1);
    titles->add(title);
    titles->add(simReadableText(zirvel::tr(QStringLiteral("Цоргыг эргүүлж дуслаар эсвэл урсгалаар юүл")),
                                AppText::body(compact ? 10 : 11, {.color = kMuted, .weight = 700}),
                                {.maxLines = 2}));
    header->addFlex(titles);
    column->add(header);

    auto* row = new ui::Row;
    row->setSpacing(10);
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->add(buildLeftColumn());
    row->addFlex(buildStageColumn(compact), 5);
    row->addFlex(buildInfoPanel(compact), 4);
    auto* capped = new ui::SizedBox({-1, -1}, row);
    capped->setMaxSize({-1, 680});
    capped->setAlignment(Qt::AlignVCenter);
    column->addFlex(capped);
    column->add(buildBottomBar(compact));
    return column;
}

QGraphicsWidget* TitrationLabSimulator::buildLeftColumn()
{
    auto* column = new ui::Column;
    column->setSpacing(6);
    column->setCrossAlign(ui::CrossAlign::Stretch);

    const bool solid = m_lab.loadedSolid();
    auto* valve = new ui::Column;
    valve->setSpacing(4);
    valve->setCrossAlign(ui::CrossAlign::Stretch);
    valve->add(label(zirvel::tr(QStringLiteral("Цорго")), 11, 900, kInk));
    struct Setting {
        QString label;
        QString token;
    };
    const Setting settings[] = {
        {QStringLiteral("Хаалттай"), QStringLiteral("pic:stop-sign")},
        {solid ? QStringLiteral("Ширхгээр") : QStringLiteral("Дуслаар"),
         QStringLiteral("pic:water-droplet")},
        {QStringLiteral("Урсгалаар"), QStringLiteral("pic:decant")},
    };
    for (int k = 0; k < 3; ++k) {
        const bool on = m_lab.tapMode == k;
        auto* face = new ui::Row;
        face->setSpacing(6);
        face->setCrossAlign(ui::CrossAlign::Center);
        face->add(new EmojiIcon(settings[k].token, 18));
        face->addFlex(label(zirvel::tr(settings[k].label), 11, 800, on ? kWhite : kInk, 1));
        valve->add(tappable(card(face, box(on ? kOrange : kWhite, kInk, 1.5, 12), {8, 4, 8, 4}),
                            QStringLiteral("tl-valve-%1").arg(k), zirvel::tr(settings[k].label),
                            [this, k] { act([this, k] { m_lab.setTap(k); }); }, on));
    }
    column->add(card(valve, box(kWhite, kInk, 2, 16), {8, 8, 8, 8}));
    column->addStretch();

    // A stepper without a step shows its value only.
    auto stepper = [this](const QString& key, const QString& icon, quint32 iconColor,
                          const QString& name, const QString& value, std::function<void(int)> step) {
        auto* row = new ui::Row;
        row->setSpacing(4);
        row->setCrossAlign(ui::CrossAlign::Center);
        auto button = [&](const QString& sign, int direction, const QString& suffix) {
            return tappable(card(label(sign, 14, 900, kInk), box(kWhite, kInk, 1.5, 999),
                                 {8, 0, 8, 0}),
                            key + suffix, sign, [this, step, direction] {
                                act([step, direction] { step(direction); });
                            });
        };
        if (step)
            row->add(button(QString::fromUtf8("−"), -1, QStringLiteral("-minus")));
        auto* middle = new ui::Column;
        middle->setCrossAlign(ui::CrossAlign::Center);
        auto* top = new ui::Row;
        top->setSpacing(3);
        top->add(label(icon, 11, 900, iconColor));
        // A long name («Delivered from the burette», «Температура») takes two lines or a
        // smaller size inside the card instead of running past its edge; words stay whole.
        top->addFlex(fittedLabel(name, 9, 800, kMuted, Qt::AlignHCenter));
        middle->add(top);
        middle->add(label(value, 12, 900, kInk, 1));
        row->addFlex(middle);
        if (step)
            row->add(button(QStringLiteral("+"), 1, QStringLiteral("-plus")));
        return card(row, box(kWhite, kInk, 2, 14), {4, 4, 4, 4});
    };
    if (solid)
        column->add(stepper(QStringLiteral("tl-drop"), QString::fromUtf8("💧"), kBlue,
                            zirvel::tr(QStringLiteral("Нэг ширхэг")),
                            oneDecimal(m_lab.dropSize) + u' ' + zirvel::tr(QStringLiteral("г")),
                            [this](int d) { m_lab.stepDropSize(d); }));
    else
        column->add(stepper(
            QStringLiteral("tl-drop"), QString::fromUtf8("💧"), kBlue,
            zirvel::tr(QStringLiteral("Нэг дусал")),
            trArgs(QStringLiteral("{0} мл"), {twoDecimals(TitrationLabState::kDropMl)}), {}));
    if (m_lab.loaded && !solid)
        column->add(stepper(QStringLiteral("tl-delivered"), QString::fromUtf8("⚗"), kBlue,
                            zirvel::tr(QStringLiteral("Бюреттээс гарсан")),
                            trArgs(QStringLiteral("{0} мл"), {twoDecimals(m_lab.deliveredMl)}),
                            {}));
    const double t = m_lab.beaker.tempC;
    const quint32 tempColor = t >= 100 ? 0xFFD94B3D : t > 0 ? AppColors::inkSoft : kBlue;
    column->add(stepper(QStringLiteral("tl-temp"), QString::fromUtf8("🌡"), tempColor,
                        zirvel::tr(QStringLiteral("Температур")),
                        QString::number(std::lround(t)) + QStringLiteral(" °C"),
                        [this](int d) { m_lab.stepTemperature(d); }));
    auto* fixed = new ui::SizedBox({kLeftWidth, -1}, column);
    fixed->setObjectName(QStringLiteral("tl-left"));
    return fixed;
}

QGraphicsWidget* TitrationLabSimulator::buildStageColumn(bool compact)
{
    auto* column = new ui::Column;
    column->setSpacing(4);
    column->setCrossAlign(ui::CrossAlign::Stretch);
    QGraphicsWidget* chip;
    if (!m_lab.loaded) {
        chip = simReadableText(
            zirvel::tr(QStringLiteral("Бюретт хоосон — доод табаас бодис сонгоорой")),
            AppText::body(compact ? 10 : 11, {.color = kMuted, .weight = 800}),
            {.maxLines = 2, .align = Qt::AlignHCenter});
    } else {
        const rl::RlSub& s = *m_lab.loaded;
        auto* row = new ui::Row;
        row->setSpacing(5);
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(label(zirvel::tr(QStringLiteral("Бюреттэд:")), 10, 800, kMuted));
        row->add(new SubstancePhoto(s, 20));
        // The substance on one line and the form it is poured in under it, each wrapping
        // rather than cut short when the stage is narrow or the language long.
        const QString name = rl::rlSub(s.formula) + QStringLiteral(" · ") + zirvel::tr(s.name);
        QString form;
        if (solidPhase(s))
            form = zirvel::tr(QStringLiteral("хатуу ширхэг"));
        else if (const std::optional<double> c = vl::benchMolarity(s.formula);
                 c && vl::reagentFormOf(s) == vl::ReagentForm::solution)
            form = trArgs(QStringLiteral("{0} моль/л"), {numText(*c, *c < 0.1 ? 3 : 2)});
        else if (vl::reagentFormOf(s) == vl::ReagentForm::gas)
            form = trArgs(QStringLiteral("хий, 25 °C ба {0} кПа"),
                          {numText(vl::kLabPressurePa / 1000, 1)});
        else if (vl::reagentFormOf(s) == vl::ReagentForm::liquid)
            form = trArgs(QStringLiteral("цэвэр шингэн, {0} г/мл"),
                          {twoDecimals(vl::liquidDensity(s.formula))});
        auto* lines = new ui::Column;
        lines->setCrossAlign(ui::CrossAlign::Start);
        lines->add(label(name, 11, 900, kInk));
        if (!form.isEmpty())
            lines->add(label(form, 10, 800, kMuted));
        row->addFlex(lines);
        chip = card(row, box(kWhite, kInk, 1.5, 14), {8, 3, 10, 3});
    }
    chip->setObjectName(QStringLiteral("tl-burette"));
    auto* strip = new ui::Align(Qt::AlignHCenter, chip);
    column->add(strip);
    column->addFlex(m_kept.slot());
    return column;
}

QGraphicsWidget* TitrationLabSimulator::buildInfoPanel(bool compact)
{
    auto* column = new ui::Column;
    column->setSpacing(6);
    column->setCrossAlign(ui::CrossAlign::Stretch);
    const vl::LabBeaker& beaker = m_lab.beaker;
    const double t = beaker.tempC;
    const QString kelvin = QString::number(std::lround(t + 273.15)) + QStringLiteral(" K");
    const QString celsius = QString::number(std::lround(t)) + QStringLiteral(" °C");

    auto tab = [this](int index, const QString& name) {
        const bool on = m_lab.tab == index;
        return tappable(card(label(zirvel::tr(name), 10, 900, on ? kWhite : kInk, 1),
                             box(on ? kBlue : kWhite, kInk, 1.5, 10), {8, 3, 8, 3}),
                        QStringLiteral("tl-tab-%1").arg(index), zirvel::tr(name),
                        [this, index] { act([this, index] { m_lab.tab = index; }); }, on);
    };
    auto* tabBar = column->add(new LabSpaceBuilder([=](QSizeF space) -> QGraphicsWidget* {
        const double w = space.width();
        const QFontMetricsF fm(AppText::body(10, {.weight = 900}).font());
        // A tab's room for its word at full size: the word, its padding and outline.
        auto need = [&](const QString& name) {
            return fm.horizontalAdvance(zirvel::tr(name)) + 19;
        };
        auto wideRow = [&] {
            auto* tabs = new ui::Row;
            tabs->setSpacing(4);
            tabs->setCrossAlign(ui::CrossAlign::Center);
            // The tabs share the row by the length of their words, so a long word in a language
            // («REAKTIONEN») is not cut in a share sized for the source's.
            tabs->addFlex(tab(0, QStringLiteral("АГУУЛГА")), need(QStringLiteral("АГУУЛГА")));
            tabs->addFlex(tab(1, QStringLiteral("УРВАЛ")), need(QStringLiteral("УРВАЛ")));
            auto* temps = new ui::Column;
            temps->setCrossAlign(ui::CrossAlign::End);
            temps->add(label(kelvin, 9, 800, kMuted));
            temps->add(label(celsius, 9, 800, kMuted));
            tabs->add(temps);
            return tabs;
        };
        const QFontMetricsF small(AppText::body(9, {.weight = 800}).font());
        const double tempsWidth = std::max(small.horizontalAdvance(kelvin), small.horizontalAdvance(celsius));
        const bool wideFits = w < 0 || need(QStringLiteral("АГУУЛГА")) + need(QStringLiteral("УРВАЛ")) + tempsWidth + 12 <= w;
        if (w < 0 || (w >= 160 && wideFits))
            return wideRow();
        if (!compact && w < 160) {
            // Laid out 170 wide and scaled down into the narrow panel.
            auto* fitted = new ui::FitBox(ui::FitBox::Fit::ScaleDown,
                                          new ui::SizedBox({170, -1}, wideRow()));
            fitted->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return fitted;
        }
        const double c = w - 4;
        const bool oneRow = need(QStringLiteral("АГУУЛГА")) + need(QStringLiteral("УРВАЛ")) <= c;
        auto* narrow = new ui::Column;
        narrow->setSpacing(3);
        narrow->setCrossAlign(ui::CrossAlign::Stretch);
        if (oneRow) {
            auto* tabs = new ui::Row;
            tabs->setSpacing(4);
            tabs->addFlex(tab(0, QStringLiteral("АГУУЛГА")), need(QStringLiteral("АГУУЛГА")));
            tabs->addFlex(tab(1, QStringLiteral("УРВАЛ")), need(QStringLiteral("УРВАЛ")));
            narrow->add(tabs);
        } else {
            narrow->add(tab(0, QStringLiteral("АГУУЛГА")));
            narrow->add(tab(1, QStringLiteral("УРВАЛ")));
        }
        narrow->add(label(kelvin + QStringLiteral(" · ") + celsius, 9, 800, kMuted),
                    ui::CrossAlign::End);
        return narrow;
    }));
    tabBar->setWidthOnly(true);
    column->add(new vl::LabSignsWrap(m_lab.signs(), compact));

    QGraphicsWidget* body;
    auto centred = [](const QString& text) {
        auto* t = label(text, 11, 800, kMuted);
        t->setAlignment(Qt::AlignCenter);
        return new ui::Align(Qt::AlignCenter, t);
    };
    if (m_lab.tab == 1) {
        if (beaker.log.empty()) {
            body = centred(beaker.portions.size() >= 2
                               ? zirvel::tr(QStringLiteral("Одоогоор урвал явагдаагүй байна — өөр бодис "
                                                   "юүлж үзээрэй."))
                               : zirvel::tr(QStringLiteral("Хоёр ба түүнээс дээш бодис юүлбэл урвал "
                                                   "эндээс харагдана.")));
        } else {
            auto* list = new ui::Column;
            list->setSpacing(6);
            list->setCrossAlign(ui::CrossAlign::Stretch);
            for (const rl::RlOutcome& o : beaker.log) {
                auto* c = new ui::Column;
                c->setSpacing(2);
                c->add(label(zirvel::tr(o.kind), 10, 900, 0xFF0D9D88, 1));
                c->add(label(zirvel::tr(o.wordEquation()), 10, 700, kInk, 2));
                c->add(label(zirvel::tr(o.balancedEquation()), 11, 900, kInk, 2));
                if (!o.note.isEmpty())
                    c->add(label(zirvel::tr(o.note), 9, 700, kMuted, 3));
                list->add(card(c, box(kWhite, kInk, 1.5, 10), {8, 5, 8, 5}));
            }
            auto* scroll = new ui::ScrollView;
            scroll->setContent(list);
            body = scroll;
        }
    } else if (beaker.portions.empty()) {
        body = centred(zirvel::tr(QStringLiteral("Аяга хоосон байна.\nБодис ачаалаад цоргыг онгойлгоорой.")));
    } else {
        auto cells = [](QGraphicsWidget* a, QGraphicsWidget* b, QGraphicsWidget* c) {
            auto* r = new ui::Row;
            r->setSpacing(4);
            r->setCrossAlign(ui::CrossAlign::Center);
            r->addFlex(a, 30);
            r->addFlex(b, 24);
            r->addFlex(c, 46);
            return r;
        };
        auto* table = new ui::Column;
        table->setCrossAlign(ui::CrossAlign::Stretch);
        table->add(
            cells(label(zirvel::tr(QStringLiteral("Бодис")), 9, 900, kMuted, 1),
                  label(zirvel::tr(QStringLiteral("ммоль")), 9, 900, kMuted, 1),
                  label(zirvel::tr(QStringLiteral("ууссан (ммоль · %)")), 9, 900, kMuted, 1)));
        auto* rows = new ui::Column;
        rows->setSpacing(3);
        rows->setCrossAlign(ui::CrossAlign::Stretch);
        for (const vl::LabPortion& p : beaker.portions) {
            auto* first = new ui::Row;
            first->setSpacing(0);
            first->setCrossAlign(ui::CrossAlign::Center);
            first->add(label(rl::rlSub(p.sub.formula), 11, 900, kInk, 1));
            if (m_lab.fresh.contains(p.sub.formula))
                first->add(new LabNewBadge);
            QString dissolved;
            const double d = beaker.dissolvedMol(p);
            if (p.sub.kind == u"water") {
                dissolved = QString::fromUtf8("—");
            } else if (vl::reagentFormOf(p.sub) == vl::ReagentForm::gas) {
                dissolved = zirvel::tr(QStringLiteral("хий"));
            } else if (solidPhase(p.sub) || d < p.mol * 0.9995) {
                const long percent = p.mol > 0 ? std::lround(100 * d / p.mol) : 0;
                dissolved = trArgs(QStringLiteral("{0} ммоль · {1}%"),
                                   {millimoles(d), QString::number(percent)});
            } else {
                dissolved = zirvel::tr(QStringLiteral("бүрэн ууссан"));
            }
            auto* r = cells(first, label(millimoles(p.mol), 10, 800, kInk, 1),
                            label(dissolved, 10, 700, kInk, 2));
            r->setObjectName(QStringLiteral("tl-content-") + p.sub.formula);
            rows->add(r);
        }
        if (m_lab.showsHint())
            rows->add(simReadableText(
                zirvel::tr(QStringLiteral("Өнгө эхлээд дусал, ширхэг унасан газарт өөрчлөгдөж, дараа нь "
                                  "бүх уусмалд тархана.")),
                AppText::body(9, {.color = kMuted, .weight = 700}), {.maxLines = 3}));
        auto* scroll = new ui::ScrollView;
        scroll->setContent(rows);
        table->addFlex(scroll);
        body = table;
    }
    column->addFlex(body);

    // A medium is a solution's: a beaker holding only a gas or a dry solid has no pH to name.
    const QString medium = beaker.portions.empty() || m_lab.volumeMl() <= 0
                               ? QString()
                               : trArgs(QStringLiteral(" · Орчин: {0}"), {m_lab.phLabel()});
    const QString indicator =
        m_lab.indicator ? QStringLiteral(" · ") + zirvel::tr(m_lab.indicator->name) : QString();
    auto* footer = label(trArgs(QStringLiteral("Эзлэхүүн: {0} мл{1}{2}"),
                                {oneDecimal(m_lab.volumeMl()), medium, indicator}),
                         10, 800, kInk, 2);
    footer->setObjectName(QStringLiteral("tl-footer"));
    column->add(footer);
    return card(column, box(0xFFFFFBF4, kInk, 2, 16), {8, 8, 8, 8});
}

QGraphicsWidget* TitrationLabSimulator::buildBottomBar(bool compact)
{
    std::vector<QGraphicsWidget*> chips;
    // Each chip takes a share of the bar by the width of its name, so "Non-metal" is not cut to
    // fit the width "Acid" needs.
    std::vector<int> shares;
    const QFontMetricsF chipMetrics(AppText::body(compact ? 9 : 10, {.weight = 900}).font());
    for (const TlGroup& g : titrationGroups()) {
        const bool open = m_lab.pickerGroup == g.name;
        const bool isIndicator = g.name == u"Индикатор";  // l10n: source only
        QString text = zirvel::tr(g.name);
        if (isIndicator && m_lab.indicator)
            text += QStringLiteral(": ") + zirvel::tr(m_lab.indicator->name);
        auto* face = new ui::Row;
        face->setSpacing(4);
        face->setCrossAlign(ui::CrossAlign::Center);
        auto* dot = new ui::SizedBox({8, 8}, card(new ui::SizedBox({0, 0}),
                                                  box(open ? kWhite : g.color, g.color, 0, 4), {}));
        face->add(dot);
        face->addFlex(label(text, compact ? 9 : 10, 900, open ? kWhite : kInk, 1));
        shares.push_back(int(std::ceil(chipMetrics.horizontalAdvance(text))) + 27);
        const quint32 border = isIndicator && m_lab.indicator ? g.color : kInk;
        const QString name = g.name;
        chips.push_back(tappable(
            card(face, box(open ? g.color : kWhite, border, isIndicator && m_lab.indicator ? 2 : 1.5,
                           999),
                 {7, 3, 8, 3}),
            QStringLiteral("tl-group-") + g.name, text,
            [this, name] { act([this, name] { m_lab.pickerGroup = name; }); }, open));
    }
    auto* wash = tappable(card(label(zirvel::tr(QStringLiteral("🧽 Угаах")), compact ? 9 : 10, 900, kInk, 1),
                               box(0xFFFFE8A3, kInk, 1.5, 999), {8, 3, 8, 3}),
                          QStringLiteral("tl-wash"), zirvel::tr(QStringLiteral("🧽 Угаах")),
                          [this] { act([this] { m_lab.wash(); }); });
    auto* bar = new ui::Row;
    bar->setSpacing(6);
    bar->setCrossAlign(ui::CrossAlign::Center);
    auto line = [&shares](const std::vector<QGraphicsWidget*>& items, std::size_t from,
                          std::size_t to) {
        auto* r = new ui::Row;
        r->setSpacing(4);
        r->setCrossAlign(ui::CrossAlign::Stretch);
        for (std::size_t i = from; i < to; ++i)
            r->addFlex(items[i], shares[i], ui::FlexFit::Tight);
        return r;
    };
    if (compact) {
        auto* two = new ui::Column;
        two->setSpacing(3);
        two->setCrossAlign(ui::CrossAlign::Stretch);
        two->add(line(chips, 0, 4));
        two->add(line(chips, 4, 8));
        bar->addFlex(two);
    } else {
        bar->addFlex(line(chips, 0, chips.size()));
    }
    bar->add(wash);
    bar->setObjectName(QStringLiteral("tl-bottom"));
    return bar;
}

QGraphicsWidget* TitrationLabSimulator::buildPicker(bool compact)
{
    const QString group = *m_lab.pickerGroup;
    const quint32 color = groupColor(group);
    // The cover takes every press around the card, so the bar under it opens nothing.
    auto* stack = new ui::LocalCover(argb(0x662A1F1D));
    stack->setObjectName(QStringLiteral("tl-backdrop"));
    stack->setOnBarrierTap([this] { act([this] { m_lab.pickerGroup.reset(); }); });

    auto* body = new ui::Column;
    body->setSpacing(8);
    body->setCrossAlign(ui::CrossAlign::Stretch);
    auto* header = new ui::Row;
    header->setCrossAlign(ui::CrossAlign::Center);
    header->add(card(label(zirvel::tr(group), 12, 900, kWhite, 1), box(color, kInk, 1.5, 999), {10, 3, 10, 3}));
    header->addStretch();
    auto* close = makeStickerIconButton(QString::fromUtf8("✕"),
                                        [this] { act([this] { m_lab.pickerGroup.reset(); }); },
                                        AppColors::white, kInk, 34);
    close->setObjectName(QStringLiteral("tl-close"));
    header->add(close);
    body->add(header);

    auto* grid = new ui::Column;
    grid->setSpacing(6);
    grid->setCrossAlign(ui::CrossAlign::Stretch);
    auto pair = [](QGraphicsWidget* a, QGraphicsWidget* b) {
        auto* r = new ui::Row;
        r->setSpacing(6);
        r->setCrossAlign(ui::CrossAlign::Stretch);
        r->addFlex(a);
        r->addFlex(b ? b : new ui::SizedBox({0, 0}));
        return r;
    };
    auto number = [](int n) { return label(QString::number(n), 10, 900, kMuted); };
    std::vector<QGraphicsWidget*> tiles;
    auto flush = [&] {
        for (std::size_t i = 0; i < tiles.size(); i += 2)
            grid->add(pair(tiles[i], i + 1 < tiles.size() ? tiles[i + 1] : nullptr));
        tiles.clear();
    };
    auto subTile = [&](const rl::RlSub& s, int n) {
        const bool loaded = m_lab.loaded && m_lab.loaded->formula == s.formula;
        auto* face = new ui::Row;
        face->setSpacing(6);
        face->setCrossAlign(ui::CrossAlign::Center);
        face->add(number(n));
        face->add(new SubstancePhoto(s, compact ? 24 : 30));
        auto* text = new ui::Column;
        const QColor tint = ui::lerpColor(Qt::white, argb(s.color()), 0.55);
        text->add(card(label(rl::rlSub(s.formula), 12, 900, kInk, 1),
                       box(tint.rgba(), 0x00000000, 0, 6), {4, 0, 4, 0}),
                  ui::CrossAlign::Start);
        // One line, smaller where the name is long: the tile keeps its height.
        text->add(fittedLabel(zirvel::tr(s.name), 9, 700, kInk, Qt::AlignLeft, 1));
        face->addFlex(text);
        if (s.radioactive())
            face->add(new RadioactiveMark(14));
        return tappable(card(face, box(kWhite, kInk, loaded ? 3 : 1.5, 12), {6, 4, 6, 4}),
                        QStringLiteral("tl-sub-") + s.formula, zirvel::tr(s.name),
                        [this, s] { act([this, s] { m_lab.load(s); }); }, loaded);
    };
    if (group == u"Индикатор") {  // l10n: source only
        int n = 0;
        for (const VlIndicator& ind : vlIndicators()) {
            const bool on = m_lab.indicator && m_lab.indicator->id == ind.id;
            auto* face = new ui::Row;
            face->setSpacing(6);
            face->setCrossAlign(ui::CrossAlign::Center);
            face->add(number(++n));
            for (quint32 c : {ind.acid, ind.neutral, ind.base})
                face->add(new ui::SizedBox({10, 10}, card(new ui::SizedBox({0, 0}),
                                                          box(c, kInk, 1, 5), {})));
            face->addFlex(label(zirvel::tr(ind.name), 11, 900, kInk, 2));
            tiles.push_back(tappable(
                card(face, box(on ? AppColors::yellow : kWhite, kInk, 1.5, 12), {6, 6, 6, 6}),
                QStringLiteral("tl-ind-") + ind.id, zirvel::tr(ind.name),
                [this, ind, on] {
                    act([this, ind, on] {
                        m_lab.pickIndicator(on ? std::nullopt : std::optional<VlIndicator>(ind));
                    });
                },
                on));
        }
        flush();
    } else if (group == u"Металл") {  // l10n: source only
        const std::vector<rl::RlSub> metals = titrationGroupSubs(group);
        for (const vl::LabMetalSection& section : vl::labMetalSections(metals)) {
            grid->add(new vl::LabSectionLabel(section.title, {2, 4, 2, 0}));
            for (const rl::RlSub& s : section.subs) {
                const auto at = std::find(metals.begin(), metals.end(), s);
                tiles.push_back(subTile(s, int(at - metals.begin()) + 1));
            }
            flush();
        }
    } else {
        int n = 0;
        for (const rl::RlSub& s : titrationGroupSubs(group))
            tiles.push_back(subTile(s, ++n));
        flush();
    }
    auto* scroll = new ui::ScrollView;
    scroll->setContent(grid);
    body->addFlex(scroll);
    auto* sheet = card(body, box(0xFFFFF6EA, kInk, 2.5, 22), {14, 12, 14, 12});
    auto* keep = tappable(sheet, QStringLiteral("tl-picker"), zirvel::tr(group), [] {});
    auto* sized = new ui::SizedBox({-1, -1}, keep);
    sized->setMaxSize({560, 520});
    auto* centred = new ui::Padding(QMarginsF(16, 40, 16, 16), sized);
    stack->add(centred, Qt::AlignCenter);
    return stack;
}

}  // namespace zirvel::tl
