#include "app/features/labs/dry_ice/view/dry_ice_lab_screen.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/labs/kit/lab_stage_box.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "platform/media/haptics.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace zirvel::labs::dry_ice {

namespace ui = platform::ui;
namespace curves = platform::time::curves;
using namespace lab_kit;
using platform::media::Haptic;

namespace {

constexpr quint32 kMint = 0xFFD6F1E7;
constexpr quint32 kPaleBlue = 0xFFDCEFFA;
constexpr quint32 kPeach = 0xFFFDE2D6;

TextStyle leadStyle()
{
    return AppText::body(12, {.color = kBrown, .height = 1.3, .weight = 600});
}

// A temperature stays on one line: the space between a number and "°C" does not break.
QString degreesJoined(QString text)
{
    static const QRegularExpression gap(QStringLiteral("(\\d) °C"));
    return text.replace(gap, QStringLiteral("\\1\u00A0°C"));
}

struct WaterInfo {
    DryIceWater water;
    const char* key;
};
const WaterInfo kWaters[] = {
    {DryIceWater::cold, "cold"}, {DryIceWater::warm, "warm"}, {DryIceWater::hot, "hot"}};

// A gear toggle: its icon, 5 and the label on one line (two when it does not fit at 11).
QGraphicsWidget* gearToggle(DryIceGearIcon icon, const QString& key, const char* label, bool on,
                            std::function<void()> onTap)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->setMainAlign(ui::MainAlign::Center);
    auto* iconView = new ui::PainterView(std::make_shared<DryIceGearIconPainter>(icon));
    row->add(new ui::SizedBox(QSizeF(18, 18), iconView));
    row->addSpacing(5);
    // A long one-word name («Schutzbrille») shrinks as far as 9 to keep its word whole beside
    // the icon in the narrowest panel.
    row->addFlex(labFitText(QString::fromUtf8(label), AppText::body(12.5, {.color = kInk, .weight = 800}), 2, 9));
    auto* box = labBox(row, {.fill = on ? kMint : 0xFFFFFFFF,
                             .border = on ? kGreen : kInk,
                             .borderWidth = 2.5,
                             .radius = 14,
                             .padding = QMarginsF(8, 2, 8, 2),
                             .shadow = 3});
    auto* button = new StickerButton(box, std::move(onTap));
    button->setBackground(0x00000000);
    button->setBorderWidth(0);
    button->setDepth(0);
    button->setPadding(QMarginsF());
    button->setFullWidth(true);
    button->setObjectName(key);
    button->setData(0, on);
    ui::setSemantics(button, {.label = zirvel::tr(QString::fromUtf8(label)),
                              .role = ui::SemanticsRole::Button,
                              .selected = on});
    return new ui::SizedBox(QSizeF(-1, 44), button);
}

QGraphicsWidget* framedNote(const char* text, quint32 fill, double size, const QString& key = {})
{
    auto* box = labBox(labFitText(degreesJoined(zirvel::tr(QString::fromUtf8(text))),
                                  AppText::body(size, {.color = kInk, .height = 1.25, .weight = 600}), 6, 8),
                       {.fill = fill, .borderWidth = 2, .radius = 12, .padding = QMarginsF(10, 8, 10, 8)});
    if (!key.isEmpty())
        box->setObjectName(key);
    return box;
}

}  // namespace

double DryIceLabScreen::Glide::at(double now) const
{
    if (seconds <= 0)
        return to;
    const double k = std::clamp((now - start) / seconds, 0.0, 1.0);
    return from + (to - from) * curve(k);
}

void DryIceLabScreen::Glide::run(double now, double target, double secs, platform::time::Curve c)
{
    from = at(now);
    to = target;
    start = now;
    seconds = secs;
    curve = std::move(c);
}

DryIceLabScreen::DryIceLabScreen(SimShell shell, QGraphicsItem* parent)
    : LabScaffold(shell, QStringLiteral("dry-ice"), parent)
    , m_clock(this, [this](double) { tick(); })
    , m_steps({{.step = DryIceStep::safety,
                .next = DryIceStep::fog,
                .ready = [this] { return m_lab.lastGrab == DryIceGrab::ok; }},
               {.step = DryIceStep::fog, .next = DryIceStep::balloon, .back = DryIceStep::safety},
               {.step = DryIceStep::balloon, .next = DryIceStep::result, .back = DryIceStep::fog},
               {.step = DryIceStep::result}},
              // A next before a safe grab gives a heavy haptic only; the pill already says why.
              stepMoves<DryIceStep>(
                  m_warnTimer, [this](DryIceStep step) { go(step); },
                  [] { labHaptic(Haptic::HeavyImpact); }))
{
    m_drop.jump(1);
    m_splash.jump(1);
    m_scaled = buildPage([this](double w) { return content(w); },
                         [this] { return m_steps.backLeaves(m_step); },
                         [this] { m_steps.back(m_step); });
    m_clock.start();
}

DryIceLabScreen::~DryIceLabScreen()
{
    m_warnTimer.cancel();
    m_clock.stop();
}

void DryIceLabScreen::tick()
{
    if (m_gasTitle) {
        const QString gas = gasText();
        if (m_gasTitle->text() != gas)
            m_gasTitle->setText(gas);
    }
    showStage();
}

void DryIceLabScreen::showStage()
{
    if (!m_stageView || m_stageSize.isEmpty())
        return;
    const double t = m_clock.value();
    DryIceStageLook look;
    look.step = m_step;
    look.gloves = m_lab.gloves;
    look.grab = m_lab.lastGrab;
    look.water = m_lab.water;
    look.pieces = m_lab.pieces;
    look.grams = m_lab.grams;
    look.inflated = m_lab.inflated;
    look.liters = m_balloonLiters;
    look.time = t;
    look.reach = m_reach.at(t);
    look.drop = m_drop.at(t);
    look.splash = m_splash.at(t);
    look.fog = m_fog.at(t);
    look.balloon = m_balloon.at(t);
    // The balloon overshoots as it fills and eases out as it goes down.
    look.balloonSize = m_balloonForward ? platform::time::CubicBezier(0.3, 1.35, 0.5, 1.0)(look.balloon)
                                        : curves::easeOut(look.balloon);
    m_stagePainter = std::make_shared<DryIceStagePainter>(DryIceGeo(m_stageSize), look);
    m_stageView->setPainter(m_stagePainter);
}

void DryIceLabScreen::go(DryIceStep step)
{
    m_step = step;
    if (step == DryIceStep::result)
        labPlay(LabSound::ding);
    rebuild();
}

void DryIceLabScreen::restart()
{
    m_lab.reset();
    m_reach.jump(0);
    m_drop.jump(1);
    m_splash.jump(1);
    m_fog.jump(0);
    m_gas.jump(0);
    m_balloon.jump(0);
    m_balloonLiters = 0;
    m_step = DryIceStep::safety;
    rebuild();
}

void DryIceLabScreen::grab()
{
    const DryIceGrab result = m_lab.grab();
    m_reach.jump(0);
    m_reach.run(m_clock.value(), 1, 0.65, curves::linear);
    switch (result) {
    case DryIceGrab::ok:
        labPlay(LabSound::pop);
        labHaptic(Haptic::LightImpact);
        break;
    case DryIceGrab::noGoggles:
        labHaptic(Haptic::MediumImpact);
        break;
    case DryIceGrab::noGloves:
        labHaptic(Haptic::HeavyImpact);
        break;
    case DryIceGrab::idle:
        break;
    }
    rebuild();
}

void DryIceLabScreen::pickWater(DryIceWater water)
{
    labPlay(LabSound::drip);
    m_lab.setWater(water);
    syncFog();
    rebuild();
}

void DryIceLabScreen::dropPiece()
{
    if (!m_lab.dropPiece()) {
        labHaptic(Haptic::HeavyImpact);
        return;
    }
    labPlay(LabSound::bubble);
    labHaptic(Haptic::LightImpact);
    const double now = m_clock.value();
    m_drop.jump(0);
    m_drop.run(now, 1, 0.52, curves::linear);
    m_splash.jump(0);
    m_splash.run(now, 1, 1.03, curves::linear);
    syncFog();
    rebuild();
}

void DryIceLabScreen::clearPieces()
{
    labPlay(LabSound::whoosh);
    m_lab.clearPieces();
    m_drop.jump(1);
    m_splash.jump(1);
    syncFog();
    rebuild();
}

void DryIceLabScreen::syncFog()
{
    m_fog.run(m_clock.value(), m_lab.fogOpacity(), 0.7, curves::easeOut);
}

void DryIceLabScreen::pickGrams(int grams)
{
    labPlay(LabSound::drip);
    m_lab.pickGrams(grams);
    const double now = m_clock.value();
    m_gas.run(now, 0, 0.28, curves::easeIn);
    m_balloonForward = false;
    m_balloon.run(now, 0, 0.28 * m_balloon.at(now), curves::linear);
    rebuild();
}

void DryIceLabScreen::inflate()
{
    labPlay(LabSound::hiss);
    labHaptic(Haptic::MediumImpact);
    m_lab.inflate();
    m_balloonLiters = m_lab.liters();
    const double now = m_clock.value();
    m_gas.run(now, m_lab.liters(), 1.4, curves::easeOutCubic);
    m_balloonForward = true;
    m_balloon.jump(0);
    m_balloon.run(now, 1, 1.5, curves::linear);
    rebuild();
}

QString DryIceLabScreen::gasText() const
{
    const double gas = m_gas.at(m_clock.value());
    return zirvel::trArgs(QStringLiteral("CO₂ {0} л"),
                          {gas <= 0.001 ? QStringLiteral("0") : dryIceOneDecimal(gas)});
}

QGraphicsWidget* DryIceLabScreen::content(double w)
{
    m_stageView = nullptr;
    m_gasTitle = nullptr;
    m_stageSize = {};
    const bool result = m_step == DryIceStep::result;
    auto* header = labHeader({.backKey = QStringLiteral("dryice-back"),
                              .title = zirvel::tr(QStringLiteral("Хуурай мөсний манан")),
                              .steps = {zirvel::tr(QStringLiteral("Бэлтгэл")), zirvel::tr(QStringLiteral("Манан")),
                                        zirvel::tr(QStringLiteral("Бөмбөлөг"))},
                              .current = int(m_step),
                              .onBack = [this] { m_steps.back(m_step); },
                              .showSteps = !result,
                              .closeIcon = result});
    const double panelW = std::clamp((w - 32) * 0.34, 250.0, 330.0);
    QGraphicsWidget* body = result ? this->result(w - 32) : labStageRow(stage(), panel(panelW), panelW);
    return labPageColumn(header, body, 8);
}

QGraphicsWidget* DryIceLabScreen::nextButton(const char* label, bool active)
{
    if (active)
        return labNextButton(QStringLiteral("dryice-next"), QString::fromUtf8(label), [this] { m_steps.next(m_step); });
    // Muted until the step is ready; a press still asks, and is refused with a haptic.
    auto* row = new ui::Row;
    row->setMainAlign(ui::MainAlign::Center);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->addFlex(labFitText(zirvel::tr(QString::fromUtf8(label)),
                            AppText::display(15, {.color = kGreyBrown, .weight = 900}), 1, 9, Qt::AlignCenter));
    auto* button = new StickerButton(row, [this] { m_steps.next(m_step); });
    button->setFullWidth(true);
    button->setBackground(kCream);
    button->setForeground(kGreyBrown);
    button->setRadius(22);
    button->setBorderWidth(2.5);
    button->setDepth(0);
    // The label keeps its size in the 44 high button: the sticker's usual 18 above and below
    // left it 8 and shrank it to the smallest letters.
    button->setPadding(QMarginsF(12, 4, 12, 4));
    button->setObjectName(QStringLiteral("dryice-next"));
    button->setData(0, false);
    ui::setSemantics(button, {.label = zirvel::tr(QString::fromUtf8(label)), .role = ui::SemanticsRole::Button});
    return new ui::SizedBox(QSizeF(-1, 44), button);
}

QGraphicsWidget* DryIceLabScreen::panel(double panelW)
{
    QString title;
    QGraphicsWidget* body = nullptr;
    QGraphicsWidget* bottom = nullptr;
    switch (m_step) {
    case DryIceStep::safety:
        title = QStringLiteral("1. Хамгаалалт");
        body = safetyBody();
        bottom = nextButton("ДАРААХ", m_lab.lastGrab == DryIceGrab::ok);
        break;
    case DryIceStep::fog:
        title = QStringLiteral("2. Ус руу хий");
        body = fogBody();
        bottom = fogButtons(panelW - 28);
        break;
    case DryIceStep::balloon:
    case DryIceStep::result:
        title = QStringLiteral("3. Бөмбөлөг хийлэх");
        body = balloonBody();
        bottom = nextButton("ДҮН ХАРАХ", true);
        break;
    }
    return labStepPanel(title, QStringLiteral("dryice-panel-title"), body, bottom);
}

QGraphicsWidget* DryIceLabScreen::safetyBody()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(QStringLiteral("Хуурай мөс маш хүйтэн. Хүрэхээсээ өмнө өмс:"), leadStyle(), 3, 9));
    column->addSpacing(10);
    auto* gear = new ui::Row;
    gear->setSpacing(8);
    gear->addFlex(gearToggle(DryIceGearIcon::glove, QStringLiteral("dryice-gloves"), "Бээлий", m_lab.gloves, [this] {
        labPlay(LabSound::pop);
        m_lab.toggleGloves();
        rebuild();
    }));
    gear->addFlex(gearToggle(DryIceGearIcon::goggles, QStringLiteral("dryice-goggles"), "Нүдний шил", m_lab.goggles,
                             [this] {
                                 labPlay(LabSound::pop);
                                 m_lab.toggleGoggles();
                                 rebuild();
                             }));
    column->add(gear);
    column->addSpacing(10);
    column->add(labBigButton(kOrange, 0xFFFFFFFF, QStringLiteral("✋"), QStringLiteral("dryice-grab"),
                             QStringLiteral("ХУУРАЙ МӨС АВАХ"), [this] { grab(); }));
    column->addSpacing(10);
    auto* warning = labBox(labFitText(zirvel::tr(QStringLiteral("Тагтай саванд БҮҮ хий — хий тэлж дэлбэрнэ."))
                                          + u' ' + zirvel::tr(QStringLiteral("Өрөөгөө агааржуул. Томчуудтай хамт.")),
                                      AppText::body(11, {.color = kInk, .height = 1.25, .weight = 700}), 6, 8),
                           {.fill = kPeach, .borderWidth = 2, .radius = 12, .padding = QMarginsF(10, 8, 10, 8)});
    warning->setObjectName(QStringLiteral("dryice-safety"));
    column->add(warning);
    return column;
}

QGraphicsWidget* DryIceLabScreen::fogBody()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(QStringLiteral("Ямар устай аяганд хамгийн их манан гарах вэ?"), leadStyle(), 3, 9));
    column->addSpacing(10);
    auto* tiles = new ui::Row;
    tiles->setSpacing(6);
    for (const WaterInfo& w : kWaters) {
        auto* inside = new ui::Column;
        inside->setCrossAlign(ui::CrossAlign::Center);
        inside->setMainAlign(ui::MainAlign::Center);
        inside->add(labFitText(QString::fromUtf8(dryIceWaterLabel(w.water)),
                               AppText::body(12, {.color = kInk, .weight = 800}), 1, 8, Qt::AlignCenter));
        inside->add(labFitText(QString::number(dryIceWaterC(w.water)) + QStringLiteral("\u00A0°C"),
                               AppText::body(11, {.color = kBrown, .weight = 700}), 1, 8, Qt::AlignCenter));
        tiles->addFlex(labTile(inside, QStringLiteral("dryice-temp-") + QString::fromLatin1(w.key),
                               [this, water = w.water] { pickWater(water); }, m_lab.water == w.water, 48, 4));
    }
    column->add(tiles);
    column->addSpacing(10);
    column->add(labBigButton(kOrange, 0xFFFFFFFF, QStringLiteral("📥"), QStringLiteral("dryice-drop"),
                             QStringLiteral("ХУУРАЙ МӨС ХИЙХ"), [this] { dropPiece(); }));
    column->addSpacing(10);
    column->add(labFitText(QStringLiteral("CO₂ агаараас хүнд тул манан ширээн дээгүүр доошоо урсана."),
                           AppText::body(11.5, {.color = kBrown, .height = 1.25, .weight = 600}), 4, 8));
    return column;
}

QGraphicsWidget* DryIceLabScreen::balloonBody()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(QStringLiteral("Лонхонд хэдэн грамм хуурай мөс хийх вэ? Амсар дээр нь бөмбөлөг тавина."),
                           leadStyle(), 4, 9));
    column->addSpacing(10);
    auto* tiles = new ui::Row;
    tiles->setSpacing(6);
    for (int grams : {5, 10, 20})
        tiles->addFlex(labTile(labFitText(zirvel::trArgs(QStringLiteral("{0} г"), {QString::number(grams)}),
                                          AppText::display(14, {.color = kInk, .weight = 900}), 1, 9, Qt::AlignCenter),
                               QStringLiteral("dryice-grams-") + QString::number(grams),
                               [this, grams] { pickGrams(grams); }, m_lab.grams == grams));
    column->add(tiles);
    column->addSpacing(10);
    column->add(labBigButton(kOrange, 0xFFFFFFFF, QStringLiteral("🎈"), QStringLiteral("dryice-balloon"),
                             QStringLiteral("БӨМБӨЛӨГ ТАВИХ"), [this] { inflate(); }));
    column->addSpacing(10);
    column->add(framedNote("1 моль CO₂ = 44 г → 20 °C-д 24 л хий. Хатуу тагтай лонх БҮҮ — зөвхөн бөмбөлөг.", kCream,
                           11));
    return column;
}

QGraphicsWidget* DryIceLabScreen::fogButtons(double rowW)
{
    // The reset is a labelled pill while it and the next button both fit, else a round button.
    const auto width = [](const QString& text, double size, double spacing) {
        QFont font = AppText::display(size, {.weight = 900}).font();
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        return QFontMetricsF(font).horizontalAdvance(text);
    };
    const QString again = zirvel::tr(QStringLiteral("ДАХИН"));
    const double a = width(again, 13, 0.4) + 28;
    const double pillW = std::min(a, 0.42 * rowW);
    const double nextW = width(zirvel::tr(QStringLiteral("ДАРААХ")), 15, 0.8) + 47;
    const bool round = a > 0.42 * rowW || rowW - 8 - pillW < 0.7 * nextW;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    QGraphicsWidget* reset = nullptr;
    if (round) {
        auto* button = new StickerButton(new EmojiIcon(QStringLiteral("🔄"), 20), [this] { clearPieces(); });
        button->setPadding(QMarginsF());
        button->setBackground(0xFFFFFFFF);
        button->setRadius(23);
        button->setBorderWidth(3);
        button->setObjectName(QStringLiteral("dryice-reset"));
        ui::setSemantics(button, {.label = again, .role = ui::SemanticsRole::Button});
        reset = new ui::SizedBox(QSizeF(46, 46), button);
    } else {
        reset = new ui::SizedBox(QSizeF(pillW, -1), labFlexButton(QStringLiteral("dryice-reset"),
                                                                  QStringLiteral("ДАХИН"), [this] { clearPieces(); },
                                                                  {.strong = true}));
    }
    row->add(reset);
    row->addSpacing(8);
    row->addFlex(nextButton("ДАРААХ", true));
    return row;
}

QGraphicsWidget* DryIceLabScreen::stage()
{
    m_stageView = new ui::PainterView;
    labStageViewSetUp(m_stageView);
    m_stageView->setObjectName(QStringLiteral("dryice-stage-drawing"));
    LabStageBoxDef def{.view = m_stageView,
                       .onSize =
                           [this](QSizeF size) {
                               m_stageSize = size;
                               showStage();
                           },
                       // The ratio badge at its natural width.
                       .sideMaxW = [](QSizeF) { return 1e6; },
                       .floorH = [](QSizeF size) { return DryIceGeo(size).floorH; }};
    double chipShare = 0.5;
    switch (m_step) {
    case DryIceStep::safety:
        def.chip = labInfoChip(zirvel::tr(QStringLiteral("Хатуу CO₂")),
                               zirvel::trArgs(QStringLiteral("{0}-д шууд хий болно"), {dryIceSublimationText()}),
                              QStringLiteral("dryice-info"), 18, 1e6);
        chipShare = 0.5;
        break;
    case DryIceStep::fog: {
        def.chip = labInfoChip(zirvel::trArgs(QStringLiteral("Манан: {0}"),
                                             {zirvel::tr(QString::fromUtf8(dryIceFogWord(m_lab.fogAmount())))}),
                              degreesJoined(zirvel::trArgs(QStringLiteral("{0} хэсэг хуурай мөс · ус {1} °C"),
                                                           {QString::number(m_lab.pieces), QString::number(m_lab.waterC())})),
                              QStringLiteral("dryice-fog-chip"), 18, 1e6);
        auto* explain = labBox(labFitText(QStringLiteral("Цагаан манан нь CO₂ биш — хүйтэнд агаарын усны уур жижиг "
                                                         "дусал болсон нь."),
                                          AppText::body(11, {.color = kInk, .height = 1.2, .weight = 700}), 6, 8),
                               {.fill = kPaleBlue, .borderWidth = 2.5, .radius = 14, .padding = QMarginsF(10, 6, 10, 6)});
        explain->setObjectName(QStringLiteral("dryice-explain"));
        // The explanation is exactly min(0.4 W, 150) wide, and the chip keeps clear of it.
        def.side = {explain};
        def.sideMaxW = {};
        def.sideFit = LabSideFit::exact;
        def.chipMaxW = [](QSizeF size) {
            return std::max(size.width() - std::min(0.4 * size.width(), 150.0) - 36, 110.0);
        };
        break;
    }
    case DryIceStep::balloon: {
        def.chip = labInfoChip(gasText(), zirvel::trArgs(QStringLiteral("{0} г хуурай мөснөөс"), {QString::number(m_lab.grams)}),
                              QStringLiteral("dryice-co2"), 19, 1e6);
        chipShare = 0.42;
        m_gasTitle = labKeyedText(def.chip, QStringLiteral("dryice-co2-title"));
        if (m_lab.inflated) {
            auto* column = new ui::Column;
            column->setCrossAlign(ui::CrossAlign::Center);
            column->add(labFitText(QStringLiteral("≈ ") + QString::number(DryIceLab::kExpansionRounded) + u"×",
                                   AppText::display(18, {.color = kInk, .weight = 900}), 1, 9, Qt::AlignCenter));
            column->add(labFitText(QStringLiteral("томорсон"), AppText::body(10.5, {.color = kInk, .weight = 700}), 1,
                                   8, Qt::AlignCenter));
            auto* badge = labBox(column, {.fill = kPaleBlue, .borderWidth = 2.5, .radius = 14,
                                          .padding = QMarginsF(10, 4, 10, 4)});
            badge->setObjectName(QStringLiteral("dryice-ratio"));
            def.side = {badge};
        }
        break;
    }
    case DryIceStep::result:
        break;
    }
    const DryIcePill pill = dryIcePill(m_step, m_lab);
    // A pill's {0}: the balloon's litres, or the temperature a bare hand is warned of.
    const QString pillText = degreesJoined(zirvel::trArgs(
        QString::fromUtf8(pill.text), {m_step == DryIceStep::balloon ? dryIceOneDecimal(m_lab.liters())
                                                                     : dryIceSublimationText()}));
    def.pill = labPill(pillText, pill.fill, pill.ink, 12, QStringLiteral("dryice-status"));
    if (!def.chipMaxW)
        def.chipMaxW = [chipShare](QSizeF size) { return std::max(chipShare * size.width(), 110.0); };
    return labStageCard(new LabStageBox(std::move(def)), QStringLiteral("dryice-stage-card"));
}

QGraphicsWidget* DryIceLabScreen::result(double w)
{
    recordResult(m_lab.stars());
    const auto stars = m_lab.stars();
    const int count = m_lab.starCount();
    // The card: stars, title, what happened, three figures and the fog's explanation.
    auto* card = new ui::Column;
    card->setCrossAlign(ui::CrossAlign::Stretch);
    card->add(labStars(std::vector<bool>(stars.begin(), stars.end()), QStringLiteral("dryice")));
    card->addSpacing(6);
    auto* title = labFitText(count == 3 ? zirvel::tr(QStringLiteral("Гурван од!"))
                                        : zirvel::trCount(QStringLiteral("{0} од"), count),
                             AppText::display(24, {.color = kInk, .weight = 900}), 1, 12, Qt::AlignCenter);
    title->setObjectName(QStringLiteral("dryice-stars-title"));
    card->add(title);
    card->add(labFitText(QStringLiteral("Хатуу CO₂ шингэн болохгүйгээр шууд хий боллоо"),
                         AppText::body(12.5, {.color = kBrown, .weight = 700}), 2, 9, Qt::AlignCenter));
    card->addFlex(new ui::SizedBox(QSizeF(-1, 8)));
    auto* stats = new ui::Row;
    stats->setSpacing(8);
    stats->addFlex(new ui::SizedBox(QSizeF(-1, 64), labStat(dryIceSublimationText(), QStringLiteral("хий болох температур"),
                                                            kPaleBlue, QStringLiteral("dryice-stat-temp"))));
    stats->addFlex(new ui::SizedBox(
        QSizeF(-1, 64), labStat(zirvel::trArgs(QStringLiteral("{0} г → {1} л"),
                                               {QString::number(m_lab.grams), dryIceOneDecimal(m_lab.liters())}),
                                QStringLiteral("CO₂ хий"), kPaleBlue, QStringLiteral("dryice-stat-gas"))));
    stats->addFlex(new ui::SizedBox(
        QSizeF(-1, 64), labStat(QStringLiteral("≈ ") + QString::number(DryIceLab::kExpansionRounded) + u"×",
                                QStringLiteral("эзлэхүүн томорно"), kPaleBlue, QStringLiteral("dryice-stat-ratio"))));
    card->add(stats);
    card->addSpacing(10);
    card->add(framedNote("Манан = агаарын усны жижиг дусал · CO₂ өөрөө харагддаггүй", kCream, 12));

    // The panel: what each star was for, the safety note and the two buttons.
    auto* info = new ui::Column;
    info->setCrossAlign(ui::CrossAlign::Stretch);
    info->add(labFitText(QStringLiteral("Од бүр юуных вэ?"), AppText::display(17, {.color = kInk, .weight = 900}), 1, 10));
    info->addSpacing(8);
    const char* goals[] = {"Бээлий, нүдний шилтэй ажилласан", "Халуун усаар их манан гаргасан",
                           "Бөмбөлгийг CO₂-оор хийлсэн"};
    for (int i = 0; i < 3; ++i) {
        info->add(labCritChip(zirvel::tr(QString::fromUtf8(goals[i])), stars[size_t(i)],
                              QStringLiteral("dryice-goal-%1-%2").arg(i).arg(stars[size_t(i)] ? "true" : "false")));
        info->addSpacing(5);
    }
    info->addFlex(new ui::SizedBox(QSizeF(-1, 6)));
    auto* safety = labFitText(QStringLiteral("Хуурай мөсийг томчууд авч ирнэ. Хэзээ ч бүү ид, амандаа бүү хий."),
                              AppText::body(11, {.color = kBrown, .height = 1.25, .weight = 600}), 4, 8);
    safety->setObjectName(QStringLiteral("dryice-result-safety"));
    info->add(safety);
    info->addSpacing(10);
    auto* buttons = new ui::Row;
    buttons->setSpacing(8);
    buttons->addFlex(labFlexButton(QStringLiteral("dryice-restart"), QStringLiteral("ДАХИН"), [this] { restart(); },
                                   {.strong = true}),
                     2);
    buttons->addFlex(labFlexButton(QStringLiteral("dryice-other-labs"), QStringLiteral("БУСАД ЛАБ"),
                                   [this] { leaveLab(); }, {.bg = kOrange, .fg = 0xFFFFFFFF, .strong = true}),
                     3);
    info->add(buttons);
    return labSplitRow(labPanelCard(card), labPanelCard(info), std::max(w - std::clamp(0.34 * w, 250.0, 330.0) - 12, 200.0));
}

QGraphicsWidget* makeDryIceLabScreen(SimShell shell)
{
    return new DryIceLabScreen(shell);
}

}  // namespace zirvel::labs::dry_ice
