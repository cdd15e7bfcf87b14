#include "app/features/labs/volcano/view/volcano_lab_screen.h"

#include "app/core/format/number_text.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/labs/kit/lab_stage_box.h"
#include "platform/media/haptics.h"
#include "platform/router/router.h"
#include "platform/time/curves.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/motion/press_listener.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace zirvel::labs::volcano {

namespace ui = platform::ui;
using namespace lab_kit;
using platform::media::Haptic;

namespace {

constexpr quint32 kMint = 0xFFD6F1E7;
constexpr quint32 kPaleBlue = 0xFFDCEFFA;

TextStyle noteStyle()
{
    return AppText::body(12, {.color = kBrown, .height = 1.3, .weight = 600});
}

QString fixed(double v, int decimals)
{
    return numTextMnPoint(v, decimals);
}

QString whole(double v)
{
    return QString::number(std::lround(v));
}

struct DyeInfo {
    VolcanoDye dye;
    const char* key;
    const char* label;
};
const DyeInfo kDyes[] = {{VolcanoDye::red, "red", "Улаан"},
                         {VolcanoDye::orange, "orange", "Улбар шар"},
                         {VolcanoDye::green, "green", "Ногоон"},
                         {VolcanoDye::blue, "blue", "Цэнхэр"}};

}  // namespace

VolcanoLabScreen::VolcanoLabScreen(SimShell shell, QGraphicsItem* parent)
    : LabScaffold(shell, QStringLiteral("volcano"), parent)
    , m_pour(m_lab, VolcanoEffects{[](LabSound s) { labPlay(s); },
                                   [](Haptic h) { labHaptic(h); },
                                   [this] { changed(); }})
    , m_tilt([this](bool tilted) { onTilt(tilted); })
    , m_clock(this, [this](double) { tick(); })
    , m_steps({{.step = VolcanoStep::soda, .next = VolcanoStep::extras},
               {.step = VolcanoStep::extras, .next = VolcanoStep::vinegar, .back = VolcanoStep::soda},
               {.step = VolcanoStep::vinegar,
                .next = VolcanoStep::result,
                .back = VolcanoStep::extras,
                .ready = [this] { return m_lab.vinegarMl > 0; },
                .notReady = "Эхлээд цуугаа асга!",
                .undo = [this] { m_pour.clearPour(); }},
               {.step = VolcanoStep::result}},
              stepMoves<VolcanoStep>(
                  m_warnTimer, [this](VolcanoStep step) { go(step); }, [this] { showWarn(); }))
{
    m_scaled = buildPage([this](double w) { return content(w); },
                         [this] { return m_steps.backLeaves(m_step); }, [this] { back(); });
    m_clock.start();
}

VolcanoLabScreen::~VolcanoLabScreen()
{
    m_tilt.stop();
    m_warnTimer.cancel();
    m_clock.stop();
}

void VolcanoLabScreen::onTilt(bool tilted)
{
    if (!scene())
        return;
    m_pour.onTilt(tilted);
}

void VolcanoLabScreen::rebuild()
{
    m_staleWhileHeld = false;
    m_scaled->rebuild();
}

// A continuous pour changes the lab every frame while the button is held down: the page keeps
// its items (the button under the pointer among them) and updates the stage, the CO₂ chip and the
// soda and vinegar meters in place; the rest follows when the hold ends.
void VolcanoLabScreen::changed()
{
    if (m_pour.holding() || m_pour.tilting()) {
        m_staleWhileHeld = true;
        if (m_co2Value)
            m_co2Value->setText(co2Value());
        if (m_co2Caption)
            m_co2Caption->setText(co2Caption());
        labMeterUpdate(m_sodaMeter, sodaShare(), sodaText());
        labMeterUpdate(m_vinegarMeter, m_lab.vinegarMl / VolcanoLab::kCylinderMl, vinegarText());
        showStage();
        return;
    }
    rebuild();
}

void VolcanoLabScreen::tick()
{
    if (m_staleWhileHeld && !m_pour.holding() && !m_pour.tilting())
        rebuild();
    showStage();
}

void VolcanoLabScreen::showStage()
{
    if (!m_stageView || m_stageSize.isEmpty())
        return;
    const double t = m_clock.value();
    VolcanoStageLook look;
    look.step = m_step;
    const double k = m_spoonsAt < 0 ? 1 : std::clamp((t - m_spoonsAt) / 0.38, 0.0, 1.0);
    look.spoons = m_spoonsFrom + (m_spoonsTo - m_spoonsFrom) * platform::time::curves::easeOutBack(k);
    look.soap = m_lab.soap;
    look.dye = QColor::fromRgba(volcanoDyeColor(m_lab.dye));
    look.foam = QColor::fromRgba(volcanoFoamColor(m_lab.dye));
    look.cylinderLevel = 1 - m_lab.vinegarMl / VolcanoLab::kCylinderMl;
    look.pouring = m_step == VolcanoStep::vinegar && m_pour.streaming();
    look.loop = std::fmod(t / 2.4, 1.0);
    look.tip = std::clamp((t - m_tipAt) / 0.52, 0.0, 1.0);
    look.foamLevel = m_pour.foam();
    look.flow = m_pour.flow();
    look.thin = m_pour.thin();
    look.clock = std::max(0.0, t - m_vinegarSince);
    const VolcanoStageGeo geo(m_stageSize);
    // On the vinegar step the floor and cone are the view's kept background and only the parts
    // that move are drawn each frame, straight onto the window (no still face to record).
    const bool backdrop = m_step == VolcanoStep::vinegar;
    if (backdrop)
        m_stageView->setBackgroundPainter(std::make_shared<VolcanoStageBackdropPainter>(geo));
    m_stagePainter = std::make_shared<VolcanoStagePainter>(geo, look, !backdrop);
    m_stageView->setPainter(m_stagePainter);
}

void VolcanoLabScreen::go(VolcanoStep step)
{
    m_warnTimer.cancel();
    m_pour.setStep(step);
    m_step = step;
    m_warn = false;
    if (step == VolcanoStep::result)
        labPlay(LabSound::ding);
    if (step == VolcanoStep::vinegar) {
        m_tilt.start();
        m_vinegarSince = m_clock.value();
    } else {
        m_tilt.stop();
    }
    rebuild();
}

void VolcanoLabScreen::next()
{
    m_steps.next(m_step);
}

void VolcanoLabScreen::back()
{
    m_steps.back(m_step);
}

void VolcanoLabScreen::restart(std::optional<int> spoons)
{
    m_pour.clearPour();
    m_lab.reset(spoons);
    m_spoonsFrom = m_spoonsTo = m_lab.spoons;
    m_spoonsAt = -1;
    go(VolcanoStep::soda);
}

void VolcanoLabScreen::showWarn()
{
    // Its end goes through `changed`: during a held pour the page keeps its items (the button
    // under the finger among them) and the pill follows when the hold ends.
    m_warnTimer.show(m_warn, this, [this] { changed(); });
    rebuild();
}

void VolcanoLabScreen::spoon(int delta)
{
    const int n = m_lab.spoons + delta;
    if (n < VolcanoLab::kMinSpoons || n > VolcanoLab::kMaxSpoons) {
        labHaptic(Haptic::HeavyImpact);
        return;
    }
    labPlay(LabSound::drip);
    labHaptic(Haptic::LightImpact);
    const double now = m_clock.value();
    const double shown = m_spoonsAt < 0 ? m_spoonsTo
                                        : m_spoonsFrom + (m_spoonsTo - m_spoonsFrom)
                                                             * platform::time::curves::easeOutBack(
                                                                 std::clamp((now - m_spoonsAt) / 0.38, 0.0, 1.0));
    if (delta < 0)
        m_lab.removeSpoon();
    else
        m_lab.addSpoon();
    m_spoonsFrom = shown;
    m_spoonsTo = m_lab.spoons;
    m_spoonsAt = now;
    m_tipAt = now;
    rebuild();
}

double VolcanoLabScreen::sodaShare() const
{
    return m_lab.sodaLeftGrams() / (m_lab.spoons * VolcanoLab::kSpoonGrams);
}

QString VolcanoLabScreen::sodaText() const
{
    return zirvel::trArgs(QStringLiteral("{0} г"), {fixed(m_lab.sodaLeftGrams(), 1)});
}

QString VolcanoLabScreen::vinegarText() const
{
    return zirvel::trArgs(QStringLiteral("{0} мл"), {whole(m_lab.vinegarMl)});
}

QString VolcanoLabScreen::co2Value() const
{
    return zirvel::trArgs(QStringLiteral("CO₂ {0} л"), {fixed(m_lab.co2Liters(), 1)});
}

QString VolcanoLabScreen::co2Caption() const
{
    return zirvel::trArgs(QStringLiteral("{0} моль хий"), {fixed(m_lab.reactedMol(), 2)});
}

QString VolcanoLabScreen::excessText() const
{
    switch (m_lab.status()) {
    case VolcanoStatus::sodaLeft:
        return zirvel::trArgs(QStringLiteral("{0} г сода"), {fixed(m_lab.sodaLeftGrams(), 1)});
    case VolcanoStatus::vinegarExcess:
        return zirvel::trArgs(QStringLiteral("{0} мл цуу"), {whole(m_lab.vinegarExcessMl())});
    case VolcanoStatus::balanced:
    case VolcanoStatus::empty:
        break;
    }
    return zirvel::tr(QStringLiteral("Байхгүй"));
}

QGraphicsWidget* VolcanoLabScreen::content(double w)
{
    m_stageView = nullptr;
    m_co2Value = nullptr;
    m_co2Caption = nullptr;
    m_sodaMeter = m_vinegarMeter = nullptr;
    m_stageSize = {};
    const bool result = m_step == VolcanoStep::result;
    auto* header = labHeader({.backKey = QStringLiteral("volcano-back"),
                              .title = zirvel::tr(QStringLiteral("Хөөстэй галт уул")),
                              .steps = {labUpperFirst(zirvel::tr(QStringLiteral("сода"))),
                                        zirvel::tr(QStringLiteral("Нэмэлт")), zirvel::tr(QStringLiteral("Цуу"))},
                              .current = int(m_step),
                              .onBack = [this] { back(); },
                              .showSteps = !result,
                              .closeIcon = result});
    QGraphicsWidget* body = nullptr;
    if (result) {
        body = this->result(w - 32);
    } else {
        const double panelW = std::clamp(0.32 * (w - 32), 250.0, 330.0);
        body = labStageRow(stage(), panel(panelW), panelW);
    }
    return labPageColumn(header, body, 8);
}

QGraphicsWidget* VolcanoLabScreen::panel(double panelW)
{
    QString title;
    QGraphicsWidget* body = nullptr;
    QGraphicsWidget* bottom = nullptr;
    const auto nextButton = [this](const char* label) {
        return labNextButton(QStringLiteral("volcano-next"), QString::fromUtf8(label), [this] { next(); });
    };
    switch (m_step) {
    case VolcanoStep::soda:
        title = QStringLiteral("1. Сода хийх");
        body = sodaBody();
        bottom = nextButton("ДАРААХ");
        break;
    case VolcanoStep::extras:
        title = QStringLiteral("2. Аяга угаагч ба будаг");
        body = extrasBody(panelW - 28);
        bottom = nextButton("ДАРААХ");
        break;
    case VolcanoStep::vinegar:
    case VolcanoStep::result:
        title = QStringLiteral("3. Цуу асга!");
        body = vinegarBody();
        bottom = labAgainRow(panelW - 28, QStringLiteral("volcano-again"), [this] { m_pour.again(); },
                             nextButton("ДҮН ХАРАХ"), QStringLiteral("ДҮН ХАРАХ"));
        break;
    }
    return labStepPanel(title, QStringLiteral("volcano-panel-title"), body, bottom);
}

QGraphicsWidget* VolcanoLabScreen::sodaBody()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(QStringLiteral("Хүнсний сода (NaHCO₃) хөөсний гол бодис. Галт уул руугаа хэдэн "
                                          "халбага хийх вэ?"),
                           AppText::body(13, {.color = kBrown, .height = 1.35, .weight = 600}), 5, 10));
    column->addSpacing(10);
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(labSquareButton(QStringLiteral("➖"), QStringLiteral("volcano-spoon-minus"),
                          QStringLiteral("Нэг халбага хасах"), [this] { spoon(-1); }));
    row->addSpacing(8);
    auto* count = new ui::Column;
    count->setCrossAlign(ui::CrossAlign::Center);
    count->setMainAlign(ui::MainAlign::Center);
    count->add(labFitText(zirvel::trCount(QStringLiteral("{0} халбага"), m_lab.spoons),
                          AppText::display(15, {.color = kInk, .weight = 900}), 1, 9, Qt::AlignCenter));
    count->add(labFitText(zirvel::trArgs(QStringLiteral("{0} г"), {whole(m_lab.spoons * VolcanoLab::kSpoonGrams)}),
                          AppText::body(11, {.color = kBrown, .weight = 700}), 1, 8, Qt::AlignCenter));
    auto* countBox = labBox(count, {.radius = 14, .padding = QMarginsF(6, 2, 6, 2)});
    countBox->setObjectName(QStringLiteral("volcano-spoons"));
    row->addFlex(new ui::SizedBox(QSizeF(-1, 46), countBox));
    row->addSpacing(8);
    row->add(labSquareButton(QStringLiteral("➕"), QStringLiteral("volcano-spoon-plus"),
                          QStringLiteral("Нэг халбага нэмэх"), [this] { spoon(+1); }));
    column->add(row);
    column->addSpacing(10);
    auto* tip = new ui::Column;
    tip->setCrossAlign(ui::CrossAlign::Stretch);
    tip->add(labFitText(QStringLiteral("1 халбага ≈ 5 г сода"), AppText::display(12.5, {.color = kInk, .weight = 900}),
                        1, 9));
    tip->add(labFitText(QStringLiteral("Сода их байх тусам CO₂ их гарна — гэхдээ цуу ч их хэрэгтэй."), noteStyle(),
                        4, 9));
    column->add(labBox(tip, {.fill = kCream, .borderWidth = 2, .radius = 12, .padding = QMarginsF(10, 8, 10, 8)}));
    return column;
}

QGraphicsWidget* VolcanoLabScreen::extrasBody(double innerW)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    const bool on = m_lab.soap;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    auto* check = labBox(new EmojiIcon(on ? QStringLiteral("✓") : QString(), 13),
                         {.fill = on ? kGreen : 0xFFFFFFFF, .borderWidth = 2, .radius = 5});
    row->add(new ui::SizedBox(QSizeF(22, 22), check));
    row->addSpacing(8);
    row->addFlex(labFitText(QStringLiteral("Аяга угаагч шингэн"), AppText::body(13, {.color = kInk, .weight = 800}),
                            2, 9));
    row->addSpacing(6);
    row->add(labFitText(on ? QStringLiteral("Нэмсэн") : QStringLiteral("Нэмэх"),
                        AppText::display(12, {.color = on ? kGreen : kGreyBrown, .weight = 900}), 1, 8));
    auto* soap = labTile(row, QStringLiteral("volcano-soap"),
                         [this] {
                             labPlay(LabSound::bubble);
                             m_lab.soap = !m_lab.soap;
                             rebuild();
                         },
                         on, 42);
    column->add(soap);
    column->addSpacing(8);
    column->add(labFitText(QStringLiteral("Аяга угаагч CO₂-ийг жижиг бөмбөлөгт барьдаг тул хөөс өтгөн, удаан тогтоно."),
                           noteStyle(), 4, 9));
    column->addSpacing(10);
    column->add(labFitText(QStringLiteral("Лаавын өнгө"), AppText::display(14, {.color = kInk, .weight = 900}), 1, 9));
    column->addSpacing(6);
    auto* swatches = new ui::Row;
    swatches->setMainAlign(ui::MainAlign::SpaceEvenly);
    const double side = std::min((innerW - 12 - 30) / 4, 44.0);
    for (const DyeInfo& d : kDyes) {
        const bool chosen = m_lab.dye == d.dye;
        ui::BoxStyle s;
        s.fill = QColor::fromRgba(volcanoDyeColor(d.dye));
        s.borderColor = QColor::fromRgba(kInk);
        s.borderWidth = 3;
        s.radius = 14;
        // The colour fills the swatch inside its ring (3 out, 3 of ring, 3 of ink outline): an
        // empty box measures nothing, so its inside is given its size.
        const double inside = std::max(0.0, side - 18);
        auto* sw = new DecoratedBox(new ui::SizedBox(QSizeF(inside, inside)));
        sw->setBoxStyle(s);
        auto* ring = labBox(sw, {.fill = chosen ? 0xFFFFFFFF : 0x00000000,
                                 .border = chosen ? kOrange : 0x00000000,
                                 .borderWidth = 3,
                                 .radius = 17,
                                 .padding = QMarginsF(3, 3, 3, 3)});
        auto* button = new StickerButton(ring, [this, dye = d.dye] {
            labPlay(LabSound::drip);
            m_lab.dye = dye;
            rebuild();
        });
        button->setBackground(0x00000000);
        button->setBorderWidth(0);
        button->setDepth(0);
        button->setPadding(QMarginsF());
        button->setObjectName(QStringLiteral("volcano-dye-") + QString::fromLatin1(d.key));
        button->setData(0, chosen);
        ui::setSemantics(button, {.label = zirvel::tr(QString::fromUtf8(d.label)),
                                  .role = ui::SemanticsRole::Button,
                                  .selected = chosen});
        swatches->add(new ui::SizedBox(QSizeF(side, side), button));
    }
    column->add(swatches);
    column->addSpacing(8);
    column->add(labFitText(QStringLiteral("Хүнсний будаг зөвхөн өнгө өгнө, урвалд орохгүй."), noteStyle(), 3, 9));
    return column;
}

QGraphicsWidget* VolcanoLabScreen::vinegarBody()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(QStringLiteral("Товчийг дарж байгаад 9%-ийн цуугаа асга."),
                           AppText::body(13, {.color = kBrown, .height = 1.35, .weight = 600}), 3, 10));
    column->addSpacing(10);
    auto* listener = new ui::PressListener;
    listener->setContent(labBigButton(kOrange, 0xFFFFFFFF, QStringLiteral("💧"), QStringLiteral("volcano-pour"),
                                      QStringLiteral("ЦУУ АСГАХ +20 мл"), [this] { m_pour.pourTap(); }));
    listener->setOnDown([this](QPointF) { m_pour.pourDown(); });
    listener->setOnUp([this](QPointF) { m_pour.pourUp(); });
    listener->setOnCancel([this] { m_pour.pourUp(); });
    column->add(new ui::SizedBox(QSizeF(-1, 46), listener));
    column->addSpacing(12);
    const QString sodaLabel = labUpperFirst(zirvel::tr(QStringLiteral("сода")));
    const QString vinegarLabel = zirvel::tr(QStringLiteral("Цуу"));
    const QFontMetricsF fm(AppText::body(12, {.height = 1.1, .weight = 700}).font());
    const double labelW =
        std::ceil(std::clamp(std::max(fm.horizontalAdvance(sodaLabel), fm.horizontalAdvance(vinegarLabel)), 40.0, 84.0));
    m_sodaMeter = labMeter({.label = sodaLabel,
                            .colour = 0xFFC9BBA9,
                            .fraction = sodaShare(),
                            .labelW = labelW,
                            .trailing = sodaText(),
                            .trailingW = 50,
                            .key = QStringLiteral("volcano-soda-meter")});
    column->add(m_sodaMeter);
    column->addSpacing(8);
    m_vinegarMeter = labMeter({.label = vinegarLabel,
                               .colour = volcanoVinegarLine().rgba(),
                               .fraction = m_lab.vinegarMl / VolcanoLab::kCylinderMl,
                               .labelW = labelW,
                               .trailing = vinegarText(),
                               .trailingW = 50,
                               .key = QStringLiteral("volcano-vinegar-meter")});
    column->add(m_vinegarMeter);
    column->addSpacing(10);
    column->add(labBox(labFitText(QStringLiteral("NaHCO₃ + CH₃COOH → CH₃COONa + H₂O + CO₂↑"),
                               AppText::body(12, {.color = kInk, .height = 1.25, .weight = 800}), 2, 8, Qt::AlignCenter),
                       {.fill = kPaleBlue, .borderWidth = 2, .radius = 12, .padding = QMarginsF(10, 8, 10, 8)}));
    return column;
}

QGraphicsWidget* VolcanoLabScreen::statusPill()
{
    QString text;
    quint32 fill = 0xFFFFFFFF;
    quint32 ink = kInk;
    if (m_warn) {
        text = zirvel::tr(QString::fromUtf8(m_steps.rule(m_step).notReady));
        fill = kRed;
        ink = 0xFFFFFFFF;
    } else {
        switch (m_lab.status()) {
        case VolcanoStatus::empty:
            text = zirvel::tr(QStringLiteral("Цуугаа асгаад үз!"));
            break;
        case VolcanoStatus::sodaLeft:
            text = zirvel::trArgs(QStringLiteral("Сода {0} г үлдсэн — цуу нэм!"), {fixed(m_lab.sodaLeftGrams(), 1)});
            fill = 0xFFFDE2D6;
            break;
        case VolcanoStatus::balanced:
            text = zirvel::tr(QStringLiteral("Яг таарлаа! Сода ч, цуу ч үлдсэнгүй"));
            fill = kMint;
            break;
        case VolcanoStatus::vinegarExcess:
            text = zirvel::trArgs(QStringLiteral("Сода дууслаа! {0} мл цуу илүүдлээ"), {whole(m_lab.vinegarExcessMl())});
            fill = kYellow;
            break;
        }
    }
    return labPill(text, fill, ink, 12.5, QStringLiteral("volcano-status"));
}

QGraphicsWidget* VolcanoLabScreen::stage()
{
    m_stageView = new ui::PainterView;
    labStageViewSetUp(m_stageView);
    if (m_step == VolcanoStep::vinegar)
        m_stageView->setStillFaceCached(false);
    m_stageView->setObjectName(QStringLiteral("volcano-stage-drawing"));
    LabStageBoxDef def{.view = m_stageView,
                       .onSize =
                           [this](QSizeF size) {
                               m_stageSize = size;
                               showStage();
                           },
                       // The cold badge stands beside the chip when it has 120 there, else under it.
                       .sideMaxW = [](QSizeF size) { return std::max(size.width() - 178, 150.0); },
                       .sideBesideChip = 120,
                       .floorH = [](QSizeF size) { return VolcanoStageGeo(size).floorH; },
                       .pillMaxW = [](QSizeF size) { return std::max(VolcanoStageGeo(size).cylinderLeft() - 20, 120.0); }};
    double chipShare = 0.42;
    if (m_step == VolcanoStep::soda) {
        def.chip = labInfoChip(zirvel::trArgs(QStringLiteral("{0} г сода"), {whole(m_lab.spoons * VolcanoLab::kSpoonGrams)}),
                              zirvel::trArgs(QStringLiteral("{0} моль NaHCO₃"), {fixed(m_lab.sodaMol(), 2)}),
                              QStringLiteral("volcano-soda-chip"), 17, 1e6);
        chipShare = 0.42;
    } else if (m_step == VolcanoStep::vinegar) {
        def.chip = labInfoChip(co2Value(), co2Caption(), QStringLiteral("volcano-co2"), 19, 1e6);
        chipShare = 0.4;
        m_co2Value = labKeyedText(def.chip, QStringLiteral("volcano-co2-title"));
        m_co2Caption = labKeyedText(def.chip, QStringLiteral("volcano-co2-caption"));
        if (m_lab.erupted()) {
            auto* row = new ui::Row;
            row->setCrossAlign(ui::CrossAlign::Center);
            row->add(new EmojiIcon(QStringLiteral("❄"), 16));
            row->addSpacing(6);
            row->addFlex(labFitText(QStringLiteral("Сав хүйтэрлээ — урвал дулаан шингээдэг"),
                                    AppText::body(11.5, {.color = kInk, .height = 1.2, .weight = 800}), 3, 8));
            auto* badge = labBox(row, {.fill = kPaleBlue, .border = kBlue, .radius = 999, .padding = QMarginsF(12, 6, 12, 6)});
            badge->setObjectName(QStringLiteral("volcano-cold"));
            def.side = {badge};
        }
        def.pill = statusPill();
    }
    def.chipMaxW = [chipShare](QSizeF size) { return std::max(chipShare * size.width(), 110.0); };
    return labStageCard(new LabStageBox(std::move(def)), QStringLiteral("volcano-stage-card"));
}

QGraphicsWidget* VolcanoLabScreen::result(double w)
{
    return labSplitRow(resultCard(), resultInfo(), std::clamp(0.36 * w, 230.0, 340.0));
}

QGraphicsWidget* VolcanoLabScreen::resultCard()
{
    recordResult(m_lab.stars());
    auto* mini = new ui::PainterView(std::make_shared<VolcanoMiniPainter>(
        QColor::fromRgba(volcanoFoamColor(m_lab.dye)), m_lab.foamLevel(), volcanoFlowFor(m_lab.co2Liters())));
    mini->setObjectName(QStringLiteral("volcano-mini"));
    return labResultCard(
        {.stars = m_lab.stars(),
         .keyPrefix = QStringLiteral("volcano"),
         .picture = mini,
         .name = QStringLiteral("Чиний галт уул"),
         .stats = {labStat(zirvel::trArgs(QStringLiteral("{0} л"), {fixed(m_lab.co2Liters(), 1)}),
                           QStringLiteral("CO₂ хий"), 0xFFE4F2FB, QStringLiteral("volcano-stat-gas")),
                   labStat(zirvel::trArgs(QStringLiteral("{0} г"), {whole(m_lab.spoons * VolcanoLab::kSpoonGrams)}),
                           labUpperFirst(zirvel::tr(QStringLiteral("сода"))), 0xFFFFF4D6,
                           QStringLiteral("volcano-stat-soda")),
                   labStat(zirvel::trArgs(QStringLiteral("{0} мл"), {whole(m_lab.vinegarMl)}),
                           QStringLiteral("Цуу 9%"), 0xFFFFF4D6, QStringLiteral("volcano-stat-vinegar")),
                   labStat(excessText(), QStringLiteral("Илүүдэл"), kMint, QStringLiteral("volcano-stat-excess"))}});
}

QGraphicsWidget* VolcanoLabScreen::resultInfo()
{
    QGraphicsWidget* chips = nullptr;
    if (m_lab.starCount() > 0) {
        auto* flow = new ui::Flow;
        flow->setSpacing(6);
        flow->setRunSpacing(6);
        const auto stars = m_lab.stars();
        const char* names[] = {"Галт уул оргилсон", "Өтгөн хөөс", "Харьцаа яг таарсан"};
        for (int i = 0; i < 3; ++i)
            if (stars[i])
                flow->add(labCritChip(zirvel::tr(QString::fromUtf8(names[i])), true,
                                      QStringLiteral("volcano-crit-") + QString::number(i)));
        chips = flow;
    }
    auto* safety = new ui::Row;
    safety->setCrossAlign(ui::CrossAlign::Center);
    safety->add(new EmojiIcon(QStringLiteral("🏠"), 16));
    safety->addSpacing(8);
    safety->addFlex(labFitText(QStringLiteral("Гэртээ: хүнсний сода + 6–9%-ийн хүнсний цуу, томчуудтай хамт. "
                                              "Нүдэнд хүргэхгүй."),
                               AppText::body(11.5, {.color = kInk, .height = 1.25, .weight = 700}), 3, 8));
    auto* safetyBox = labBox(safety, {.fill = kYellow, .borderWidth = 2, .radius = 12, .padding = QMarginsF(10, 6, 10, 6)});
    safetyBox->setObjectName(QStringLiteral("volcano-safety"));
    const bool more = m_lab.spoons < VolcanoLab::kMaxSpoons;
    const int spoons = m_lab.spoons;
    return labResultInfo(
        {.keyPrefix = QStringLiteral("volcano"),
         .starCount = m_lab.starCount(),
         .chips = chips,
         .learned = {QStringLiteral("Сода цуутай урвалд орж CO₂ хий гаргадаг — хий нь хөөсийг хөөргөнө."),
                     QStringLiteral("Аль нэг нь дуусмагц урвал зогсоно: 5 г содод 40 мл цуу яг таарна."),
                     QStringLiteral("Аяга угаагч CO₂-ийг бөмбөлөгт барьж, хөөсийг өтгөн болгоно.")},
         .footer = safetyBox,
         .restart = {QStringLiteral("volcano-restart"), QStringLiteral("ДАХИН ХИЙХ"), [this] { restart(std::nullopt); }},
         .variation = {QStringLiteral("volcano-more-soda"),
                       more ? QStringLiteral("Илүү сода хийгээд үз") : QStringLiteral("Бага сода хийгээд үз"),
                       [this, more, spoons] { restart(more ? spoons + 1 : 1); }},
         .otherLabs = {QStringLiteral("volcano-other-labs"), QStringLiteral("БУСАД ЛАБ"), [this] { leaveLab(); }}});
}

QGraphicsWidget* makeVolcanoLabScreen(SimShell shell)
{
    return new VolcanoLabScreen(shell);
}

}  // namespace zirvel::labs::volcano
