#include "app/features/simulators/sims/ionic_bond/view/ionic_bond_screen.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/ionic_bond/view/ion_bond_painter.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <algorithm>

namespace zirvel::ib {

namespace ui = platform::ui;
using namespace std::chrono_literals;

namespace {

constexpr quint32 kSuccess = 0xFF1A936F;
constexpr quint32 kBodyInk = 0xFF4F3E38;

TextStyle bodyText(double size, int weight, quint32 colour, double spacing = 0)
{
    return AppText::body(size, {.color = colour, .letterSpacing = spacing, .weight = weight});
}

// A compound's name inside a sentence: lower-cased after translation, except in German, whose
// nouns keep their capital.
QString nameInSentence(const QString& source)
{
    const QString name = zirvel::tr(source);
    return L10n::current().languageCode() == QStringLiteral("de") ? name : name.toLower();
}

}  // namespace

QString ionTerm(const QString& symbol, int count)
{
    return (count >= 2 ? QString::number(count) : QString()) + zirvel::tr(symbol);
}

QString ionRowTitle(const QString& symbol, int charge, bool positive, int count)
{
    return zirvel::tr(symbol + ionChargeText(charge, positive)
                      + (count >= 2 ? QStringLiteral("  ×") + QString::number(count) : QString()));
}

QString ionRowLine(int electrons, bool positive, int count)
{
    const QString n = QString::number(electrons);
    if (positive)
        return trCount(count >= 2 ? QStringLiteral("атом бүр {0} электрон алдав")  // l10n: count
                                  : QStringLiteral("{0} электрон алдав"),  // l10n: count
                       electrons, {n});
    return trCount(count >= 2 ? QStringLiteral("атом бүр {0} электрон авав")  // l10n: count
                              : QStringLiteral("{0} электрон авав"),  // l10n: count
                   electrons, {n});
}

IonicBondSimulator::IonicBondSimulator(Simulator record, QGraphicsItem* parent)
    : SimBareScreen(parent)
    , m_record(std::move(record))
    , m_ctrl(2400ms)
    , m_fade(0.15)
{
    setObjectName(QStringLiteral("ionic-bond"));
    m_fade.setDuration(350ms);
    m_fade.onValue([this](const double& v) {
        if (m_summaryBody)
            m_summaryBody->setOpacity(v);
    });
    m_ctrl.setMuteQuery([this] { return !isVisible() || !scene(); });
    m_ctrl.addListener([this] {
        m_stage->setPainter(
            std::make_shared<IonBondPainter>(ionPairs()[size_t(m_selected)], m_ctrl.value()));
    });
    // The controller lives and dies with the screen, so a completion never outlives it.
    m_ctrl.addStatusListener([this](platform::time::AnimationStatus status) {
        if (status == platform::time::AnimationStatus::Completed && m_playing) {
            m_done = true;
            rebuild();
        }
    });

    const auto& pairs = ionPairs();
    SimPickerDef def{
        .title = trArgs(QStringLiteral("НЭГДЭЛ СОНГО  ({0})"), {QString::number(pairs.size())}),
        .titleKey = QStringLiteral("ib-picker-title"),
        .accent = SimHeader::accent(m_record)};
    for (int i = 0; i < int(pairs.size()); ++i) {
        auto* lines = new ui::Column;
        lines->add(simText(pairs[size_t(i)].formula,
                           AppText::display(14.5, {.color = AppColors::ink, .weight = 900}), 1,
                           9.0),
                   ui::CrossAlign::Stretch);
        // A long name in a narrow tile (a large zoom) takes a second line rather than an ellipsis.
        lines->add(simText(pairs[size_t(i)].name, bodyText(9, 700, AppColors::muted), 2, 7.0),
                   ui::CrossAlign::Stretch);
        def.items.push_back({lines, QStringLiteral("ib-pair-%1").arg(i), [this, i] { select(i); }});
    }
    m_picker = simPicker(def);

    m_stage = new ui::PainterView;
    m_stage->setObjectName(QStringLiteral("ib-stage"));
    ionStageViewSetUp(m_stage);
    m_status = new ui::Slot;
    m_button = new ui::Slot;
    auto* stageColumn = new ui::Column;
    stageColumn->add(new ui::SizedBox({-1, 30}, m_status), ui::CrossAlign::Stretch);
    stageColumn->addSpacing(4);
    stageColumn->addFlex(m_stage, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    stageColumn->addSpacing(8);
    stageColumn->add(m_button, ui::CrossAlign::Center);
    auto* stage = simCard(stageColumn, simBox(ui::withAlpha(Qt::white, 0.55), ink(), 2.5, 24),
                          QMarginsF(12, 12, 12, 12));

    m_summary = new ui::Slot;
    auto* summaryColumn = new ui::Column;
    auto* heading =
        simText(QStringLiteral("ИОНЫ ХОЛБОО"), bodyText(10, 900, AppColors::muted, 1.5), 2, 8.0);
    heading->setTextAlign(Qt::AlignCenter);
    heading->setObjectName(QStringLiteral("ib-summary-title"));
    summaryColumn->add(heading, ui::CrossAlign::Stretch);
    summaryColumn->addSpacing(8);
    auto* scroll = new ui::ScrollView(Qt::Vertical);
    scroll->setContent(m_summary);
    summaryColumn->addFlex(scroll, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    auto* summary =
        simCard(summaryColumn, simBox(Qt::white, ink(), 2.5, 24, 4), QMarginsF(12, 12, 12, 12));

    auto* row = new ui::Row;
    row->setSpacing(12);
    row->addFlex(m_picker.panel, 3, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    row->addFlex(stage, 7, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    row->addFlex(summary, 4, ui::FlexFit::Tight, ui::CrossAlign::Stretch);

    setHeaderBody(new SimHeader(m_record, [this] { reset(); },
                                {.subject = SimHeaderOptions::Subject::none,
                                 .fixedTitle = QStringLiteral("Ионы холбооны симулятор"),
                                 .endSpace = 84}),
                  row, nullptr);
    select(0);
}

IonicBondSimulator::~IonicBondSimulator() = default;

void IonicBondSimulator::select(int index)
{
    m_selected = std::clamp(index, 0, int(ionPairs().size()) - 1);
    m_playing = false;
    m_done = false;
    m_ctrl.reset();
    m_picker.choose(m_selected, SimHeader::accent(m_record));
    rebuild();
}

void IonicBondSimulator::play()
{
    if (m_playing) {
        m_playing = false;
        m_done = false;
        m_ctrl.stop();
        m_ctrl.reset();
        rebuild();
        return;
    }
    m_playing = true;
    m_done = false;
    rebuild();
    m_ctrl.forward(0.0);
}

void IonicBondSimulator::rebuild()
{
    const IonPair& pair = ionPairs()[size_t(m_selected)];
    QString status;
    if (m_done)
        status = trArgs(QStringLiteral("Эсрэг цэнэгүүд татагдаж {0} {1} үүслээ!"),
                        {zirvel::tr(pair.formula), nameInSentence(pair.name)});
    else if (m_playing)
        status = QStringLiteral("Электронууд шилжиж, ионууд үүсэж байна…");
    else
        status = trArgs(
            QStringLiteral("{0} + {1} — «Холбоо үүсгэх» товчийг дар"),
            {ionTerm(pair.metal, pair.metalCount), ionTerm(pair.nonMetal, pair.nonMetalCount)});
    auto* line = simText(status, bodyText(11.5, 800, m_done ? kSuccess : kBodyInk), 2, 9.0);
    line->setTextAlign(Qt::AlignCenter);
    line->setObjectName(QStringLiteral("ib-status"));
    m_status->setChild(line);

    auto* label = new ui::Row;
    label->setCrossAlign(ui::CrossAlign::Center);
    if (m_playing)
        label->add(kitIcon(KitIcon::refresh, 18, AppColors::ink));
    else
        label->add(new EmojiIcon(QStringLiteral("⚡"), 18));
    label->addSpacing(6);
    label->add(simText(m_playing ? QStringLiteral("Дахин эхлэх") : QStringLiteral("Холбоо үүсгэх"),
                       bodyText(13, 900, AppColors::ink)));
    auto* button = new StickerButton(label, [this] { play(); });
    button->setBackground(0xFFFFD166);
    button->setRadius(999);
    button->setPadding(QMarginsF(18, 10, 18, 10));
    button->setBorderWidth(3);
    button->setDepth(6);
    button->setObjectName(QStringLiteral("ib-play"));
    m_button->setChild(button);

    m_summary->setChild(summaryBody());
    m_stage->setPainter(std::make_shared<IonBondPainter>(pair, m_ctrl.value()));
}

QGraphicsWidget* IonicBondSimulator::summaryBody()
{
    const IonPair& pair = ionPairs()[size_t(m_selected)];
    const auto ionRow = [&](bool positive) {
        const quint32 kind = positive ? kCationViolet : kAnionGreen;
        const int charge = positive ? pair.lost : pair.anionCharge();
        const int count = positive ? pair.metalCount : pair.nonMetalCount;
        const QString& symbol = positive ? pair.metal : pair.nonMetal;
        auto* column = new ui::Column;
        column->setSpacing(2);
        auto* top = simText(ionRowTitle(symbol, charge, positive, count),
                            AppText::display(16, {.color = AppColors::ink, .weight = 900}), 1, 9.0);
        top->setObjectName(positive ? QStringLiteral("ib-cation") : QStringLiteral("ib-anion"));
        column->add(top, ui::CrossAlign::Stretch);
        auto* line =
            simText(ionRowLine(charge, positive, count), bodyText(10.5, 700, kBodyInk), 1, 8.0);
        line->setObjectName(positive ? QStringLiteral("ib-cation-line")
                                     : QStringLiteral("ib-anion-line"));
        column->add(line, ui::CrossAlign::Stretch);
        const QColor colour = QColor::fromRgba(kind);
        return simCard(column, simBox(ui::overWhite(colour, 0.16), colour, 1.8, 12),
                       QMarginsF(10, 10, 10, 10));
    };
    auto* compound = new ui::Column;
    compound->setSpacing(2);
    compound->add(simText(pair.formula,
                          AppText::display(20, {.color = AppColors::ink, .weight = 900}), 1, 9.0),
                  ui::CrossAlign::Stretch);
    compound->add(simText(pair.name, bodyText(11, 700, kBodyInk), 2, 8.0), ui::CrossAlign::Stretch);
    compound->add(simReadableText(
                      zirvel::tr(QStringLiteral("Нийт цэнэг: 0 — нэгдэл цахилгаан саармаг")),
                      bodyText(10.5, 800, kSuccess),
                      {.maxLines = 2, .minFontSize = 8.0, .tapKey = QStringLiteral("ib-neutral")}),
                  ui::CrossAlign::Stretch);
    const QColor accent = SimHeader::accent(m_record);

    auto* column = new ui::Column;
    column->add(ionRow(true), ui::CrossAlign::Stretch);
    column->addSpacing(8);
    column->add(ionRow(false), ui::CrossAlign::Stretch);
    column->addSpacing(10);
    column->add(simCard(compound, simBox(ui::overWhite(accent, 0.16), ink(0.3), 1.4, 12),
                        QMarginsF(10, 10, 10, 10)),
                ui::CrossAlign::Stretch);
    column->setObjectName(QStringLiteral("ib-summary"));
    m_summaryBody = column;
    const double target = m_done ? 1.0 : 0.15;
    column->setOpacity(m_fade.value());
    if (m_fade.target() != target || m_fade.value() != target)
        m_fade.animateTo(target);
    return column;
}

}  // namespace zirvel::ib
