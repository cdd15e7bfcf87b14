#include "app/features/labs/bio_yogurt/view/bio_yogurt_lab_screen.h"

#include "app/features/labs/kit/lab_stage_box.h"
#include "app/features/labs/kit/lab_stage_paint.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "platform/media/haptics.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/press_listener.h"

#include <algorithm>
#include <cmath>

namespace zirvel::labs::bio_yogurt {

namespace ui = platform::ui;
using namespace lab_kit;
using platform::media::Haptic;

namespace {

constexpr quint32 kAmber = 0xFFE9A23B;
constexpr quint32 kPaleBlue = 0xFFDCEFFA;
constexpr double kLoopS = 2.6;
constexpr double kLapseS = 15;
constexpr double kDropS = 0.6;

TextStyle noteStyle()
{
    return AppText::body(12, {.color = kBrown, .height = 1.3, .weight = 600});
}

struct MilkInfo {
    BioYogurtTemp temp;
    const char* key;
    const char* label;
    const char* degrees;
    quint32 dot;
};
const MilkInfo kMilks[] = {{BioYogurtTemp::hot, "hot", "Халуун сүү", "80 °C", kRed},
                           {BioYogurtTemp::warm, "warm", "Бүлээн сүү", "40–45 °C", kAmber},
                           {BioYogurtTemp::cold, "cold", "Хөргөгчний сүү", "4 °C", kBlue}};

const MilkInfo& milkInfo(BioYogurtTemp t)
{
    return kMilks[int(t)];
}

QGraphicsWidget* dot(quint32 colour, double side)
{
    auto* box = labBox(new ui::SizedBox(QSizeF(side - 4, side - 4)), {.fill = colour, .borderWidth = 2, .radius = side / 2});
    return new ui::SizedBox(QSizeF(side, side), box);
}

}  // namespace

BioYogurtLabScreen::BioYogurtLabScreen(SimShell shell, QGraphicsItem* parent)
    : LabScaffold(shell, QStringLiteral("bio-yogurt"), parent)
    , m_clock(this, [this](double t) { onClock(t); })
    , m_steps({{.step = BioYogurtStep::milk,
                .next = BioYogurtStep::starter,
                .ready = [this] { return m_lab.temp.has_value(); },
                .notReady = "Эхлээд сүүгээ сонго!"},
               {.step = BioYogurtStep::starter,
                .next = BioYogurtStep::wait,
                .back = BioYogurtStep::milk,
                .ready = [this] { return m_lab.starter; },
                .notReady = "Эхлээд тарагны хөрөнгө хий!"},
               {.step = BioYogurtStep::wait,
                .next = BioYogurtStep::tilt,
                .back = BioYogurtStep::starter,
                .ready = [this] { return m_lab.waited(); },
                .notReady = "8 цаг болтол хүлээгээрэй!",
                .undo = [this] { stopWait(); }},
               {.step = BioYogurtStep::tilt,
                .next = BioYogurtStep::result,
                .back = BioYogurtStep::wait,
                .ready = [this] { return m_lab.tilted; },
                .notReady = "Эхлээд савыг хазайлга!",
                .undo = [this] { stopWait(); }},
               {.step = BioYogurtStep::result}},
              stepMoves<BioYogurtStep>(
                  m_warnTimer, [this](BioYogurtStep step) { go(step); }, [this] { showWarn(); }))
    , m_detector([this](bool tilted) { onTilt(tilted); })
{
    m_scaled = buildPage([this](double w) { return content(w); },
                         [this] { return m_steps.backLeaves(m_step); }, [this] { back(); });
    m_clock.start();
}

BioYogurtLabScreen::~BioYogurtLabScreen()
{
    m_detector.stop();
    m_warnTimer.cancel();
    m_holdTimer.cancel();
    m_clock.stop();
}

void BioYogurtLabScreen::rebuild()
{
    if (m_held) {
        m_rebuildOnRelease = true;
        return;
    }
    m_rebuildOnRelease = false;
    m_clockFace = nullptr;
    m_stageView = nullptr;
    m_scaled->rebuild();
}

void BioYogurtLabScreen::onClock(double t)
{
    if (m_lapseAt >= 0) {
        const double v = std::clamp((t - m_lapseAt) / kLapseS, 0.0, 1.0);
        m_lab.advance(kBioYogurtHours * v - m_lab.hours);
        if (!m_setAnnounced && m_lab.isSet()) {
            m_setAnnounced = true;
            labPlay(LabSound::pop);
            labHaptic(Haptic::MediumImpact);
        }
        if (v >= 1) {
            m_lapseAt = -1;
            m_lab.advance(kBioYogurtHours);
            labHaptic(Haptic::MediumImpact);
            rebuild();
        } else {
            updateClockChip();
        }
    }
    if (m_step == BioYogurtStep::tilt) {
        const double dt = m_lastTick < 0 ? 0 : t - m_lastTick;
        m_lastTick = t;
        const BioYogurtTilt::Step s = m_tilt.step(m_lab, dt, tiltWanted());
        if (s.firstTilt) {
            labHaptic(Haptic::HeavyImpact);
            labPlay(m_lab.isSet() ? LabSound::pop : LabSound::drip);
            rebuild();
        }
        if (s.drip)
            labPlay(LabSound::drip);
    }
    showStage();
}

void BioYogurtLabScreen::showStage()
{
    if (!m_stageView || m_stageSize.isEmpty())
        return;
    const double t = m_clock.value();
    const double drop = m_dropAt < 0 ? 1 : std::clamp((t - m_dropAt) / kDropS, 0.0, 1.0);
    m_stagePainter = std::make_shared<BioYogurtStagePainter>(BioYogurtGeo(m_stageSize.width(), m_stageSize.height(), m_step),
                                                             BioYogurtScene::of(m_lab, m_step, m_tilt, drop),
                                                             std::fmod(t / kLoopS, 1.0));
    m_stageView->setPainter(m_stagePainter);
}

void BioYogurtLabScreen::go(BioYogurtStep step)
{
    m_warnTimer.cancel();
    if (step != BioYogurtStep::tilt)
        clearTilt();
    m_step = step;
    m_warn.clear();
    if (step == BioYogurtStep::result)
        labPlay(LabSound::ding);
    syncTilt();
    rebuild();
}

void BioYogurtLabScreen::next()
{
    m_steps.next(m_step);
}

void BioYogurtLabScreen::back()
{
    m_steps.back(m_step);
}

void BioYogurtLabScreen::restart(std::optional<BioYogurtTemp> temp)
{
    stopWait();
    clearTilt();
    m_lab.reset(temp);
    m_dropAt = -1;
    go(BioYogurtStep::milk);
}

QString BioYogurtLabScreen::nextWarning() const
{
    // The clock's first frame may not have moved it yet; a running clock is not asked for again.
    if (m_step == BioYogurtStep::wait && m_lab.hours <= 0 && !lapseRunning())
        return QStringLiteral("Эхлээд цагаа урагшлуул!");
    return QString::fromUtf8(m_steps.rule(m_step).notReady);
}

void BioYogurtLabScreen::showWarn()
{
    labHaptic(Haptic::HeavyImpact);
    m_warn = nextWarning();
    m_warnTimer.restart([this] {
        if (!scene())
            return;
        m_warn.clear();
        rebuild();
    });
    rebuild();
}

void BioYogurtLabScreen::stopWait()
{
    m_lapseAt = -1;
    m_setAnnounced = false;
    m_lab.resetWait();
}

void BioYogurtLabScreen::clearTilt()
{
    m_holdTimer.cancel();
    m_deviceTilted = m_held = m_holdActive = m_pressSeen = false;
    m_tilt = {};
}

void BioYogurtLabScreen::syncTilt()
{
    if (m_step == BioYogurtStep::tilt) {
        m_detector.start();
        m_lastTick = -1;
    } else {
        m_detector.stop();
    }
}

void BioYogurtLabScreen::onTilt(bool tilted)
{
    if (scene() && m_step == BioYogurtStep::tilt)
        m_deviceTilted = tilted;
}

void BioYogurtLabScreen::holdAtLeast(int ms)
{
    m_holdTimer.cancel();
    m_holdActive = true;
    m_holdTimer = platform::time::source().after(std::chrono::milliseconds(ms), [this] { m_holdActive = false; });
}

void BioYogurtLabScreen::tiltDown()
{
    if (m_step != BioYogurtStep::tilt)
        return;
    m_pressSeen = true;
    m_held = true;
    m_upSeen = false;
    holdAtLeast(1100);
}

void BioYogurtLabScreen::tiltUp()
{
    m_upSeen = true;
    endHold();
}

void BioYogurtLabScreen::endHold()
{
    if (!m_held)
        return;
    m_held = false;
    if (m_rebuildOnRelease)
        rebuild();
}

void BioYogurtLabScreen::tiltTap()
{
    // The button reports its tap once its press has ended. A pointer's release passes the
    // listener first; a keyboard's activation presses and releases the button itself, and its
    // release never does, so the press it started ends here.
    const bool pointer = m_pressSeen && m_upSeen;
    m_pressSeen = false;
    endHold();
    if (!pointer && m_step == BioYogurtStep::tilt)
        holdAtLeast(1500);
}

void BioYogurtLabScreen::pickTemp(BioYogurtTemp temp)
{
    labPlay(LabSound::drip);
    labHaptic(Haptic::LightImpact);
    m_lab.temp = temp;
    rebuild();
}

void BioYogurtLabScreen::toggleStarter()
{
    labPlay(LabSound::pop);
    labHaptic(Haptic::LightImpact);
    if (m_lab.toggleStarter())
        m_dropAt = m_clock.value();
    rebuild();
}

void BioYogurtLabScreen::toggleWrap()
{
    labPlay(LabSound::whoosh);
    labHaptic(Haptic::LightImpact);
    m_lab.toggleWrap();
    rebuild();
}

void BioYogurtLabScreen::startWait()
{
    if (m_lab.hours > 0 || lapseRunning()) {
        labHaptic(Haptic::LightImpact);
        return;
    }
    labPlay(LabSound::bubble);
    labHaptic(Haptic::MediumImpact);
    m_setAnnounced = false;
    m_lapseAt = m_clock.value();
    rebuild();
}

QGraphicsWidget* BioYogurtLabScreen::content(double w)
{
    QStringList steps;
    for (const char* s : {"Сүү", "Хөрөнгө", "Хүлээх", "Шалгах"})
        steps << zirvel::tr(QString::fromUtf8(s));
    return labStepsContent(w, {.backKey = QStringLiteral("bio-yogurt-back"),
                               .title = zirvel::tr(QStringLiteral("Тараг бүрэх")),
                               .steps = steps,
                               .step = int(m_step),
                               .result = m_step == BioYogurtStep::result,
                               .onBack = [this] { back(); },
                               .stage = [this] { return stage(); },
                               .panel = [this] { return panel(); },
                               .resultBody = [this](double width) { return result(width); }});
}

QGraphicsWidget* BioYogurtLabScreen::panel()
{
    const auto nextButton = [this](const char* label) {
        return labNextButton(QStringLiteral("bio-yogurt-next"), QString::fromUtf8(label), [this] { next(); });
    };
    const QString key = QStringLiteral("bio-yogurt-panel-title");
    switch (m_step) {
    case BioYogurtStep::milk:
        return labStepPanel(QStringLiteral("1. Сүүний дулаан"), key, milkBody(), nextButton("ДАРААХ"));
    case BioYogurtStep::starter:
        return labStepPanel(QStringLiteral("2. Хөрөнгө, хөнжил"), key, starterBody(), nextButton("ДАРААХ"));
    case BioYogurtStep::wait:
        return labStepPanel(QStringLiteral("3. Хүлээх"), key, waitBody(), nextButton("ДАРААХ"));
    case BioYogurtStep::tilt:
    case BioYogurtStep::result:
        break;
    }
    return labStepPanel(QStringLiteral("4. Хазайлгаж шалга"), key, tiltBody(), nextButton("ДҮН ХАРАХ"));
}

QGraphicsWidget* BioYogurtLabScreen::milkBody()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(QStringLiteral("Ямар сүүнд хөрөнгө хийх вэ?"), noteStyle(), 3, 9));
    column->addSpacing(8);
    for (const MilkInfo& m : kMilks) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(dot(m.dot, 14));
        row->addSpacing(8);
        row->addFlex(labFitText(QString::fromUtf8(m.label), AppText::body(13, {.color = kInk, .weight = 800}), 1, 8));
        row->addSpacing(6);
        row->add(labFitText(QString::fromUtf8(m.degrees), AppText::body(12, {.color = kGreyBrown, .weight = 800}), 1, 8,
                            Qt::AlignRight | Qt::AlignVCenter));
        const bool chosen = m_lab.temp == m.temp;
        auto* tile = labTile(row, QStringLiteral("bio-yogurt-temp-") + QString::fromLatin1(m.key),
                             [this, temp = m.temp] { pickTemp(temp); }, chosen, 44);
        ui::setSemantics(tile, {.label = zirvel::tr(QString::fromUtf8(m.label)),
                                .role = ui::SemanticsRole::Button,
                                .selected = chosen});
        column->add(tile);
        column->addSpacing(5);
    }
    return column;
}

QGraphicsWidget* BioYogurtLabScreen::starterBody()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(QStringLiteral("Хөрөнгө хийж, савыг ороох уу?"), noteStyle(), 3, 9));
    column->addSpacing(8);
    const auto tile = [](const QString& key, const char* label, bool on, std::function<void()> onTap) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        auto* mark = labBox(new ui::Align(Qt::AlignCenter, new EmojiIcon(on ? QStringLiteral("✓") : QStringLiteral("➕"), 11)),
                            {.fill = on ? kGreen : 0xFFFFFFFF, .borderWidth = 2, .radius = 11});
        row->add(new ui::SizedBox(QSizeF(22, 22), mark));
        row->addSpacing(6);
        row->addFlex(labFitText(QString::fromUtf8(label), AppText::body(12, {.color = kInk, .height = 1.1, .weight = 800}), 2, 8));
        auto* t = labTile(row, key, std::move(onTap), on, 52, 6);
        ui::setSemantics(t, {.label = zirvel::tr(QString::fromUtf8(label)), .role = ui::SemanticsRole::Button, .selected = on});
        return t;
    };
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->addFlex(tile(QStringLiteral("bio-yogurt-starter"), "Тарагны хөрөнгө", m_lab.starter, [this] { toggleStarter(); }));
    row->addFlex(tile(QStringLiteral("bio-yogurt-wrap"), "Хөнжлөөр ороох", m_lab.wrapped, [this] { toggleWrap(); }));
    column->add(row);
    column->addSpacing(10);
    auto* note = labBox(labFitText(QStringLiteral("Тарагны хөрөнгө бол өмнөх тараг — хөрөнгө мөөг биш. Түүнд сүүний хүчлийн "
                                                  "бактери бий."),
                                   AppText::body(11.5, {.color = kInk, .height = 1.25, .weight = 700}), 5, 8),
                        {.fill = kCream, .borderWidth = 2, .radius = 12, .padding = QMarginsF(10, 8, 10, 8)});
    note->setObjectName(QStringLiteral("bio-yogurt-starter-note"));
    column->add(note);
    return column;
}

QGraphicsWidget* BioYogurtLabScreen::waitBody()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    if (m_lab.waited()) {
        auto* done = labFitText(QStringLiteral("8 цаг боллоо. Одоо тагийг нь аваад савыг хазайлгаж шалгаарай."), noteStyle(), 5, 9);
        done->setObjectName(QStringLiteral("bio-yogurt-wait-done"));
        column->add(done);
        return column;
    }
    column->add(labFitText(QStringLiteral("8 цаг хүлээнэ — энд 15 секунд. Томруулсан дугуйд бактерийг ажиглаарай."), noteStyle(),
                           5, 9));
    column->addSpacing(10);
    if (m_lab.hours > 0 || lapseRunning())
        column->add(labBigButton(0xFFFFFFFF, kInk, QStringLiteral("⏳"), QStringLiteral("bio-yogurt-wait"),
                                 QStringLiteral("ХҮЛЭЭЖ БАЙНА"), [this] { startWait(); }));
    else
        column->add(labBigButton(kOrange, 0xFFFFFFFF, QStringLiteral("⏩"), QStringLiteral("bio-yogurt-wait"),
                                 QStringLiteral("ЦАГ УРАГШЛУУЛАХ"), [this] { startWait(); }));
    return column;
}

QGraphicsWidget* BioYogurtLabScreen::tiltBody()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    if (!m_lab.tilted) {
        column->add(labFitText(QStringLiteral("ХАЗАЙЛГАХ товчийг дарж бариарай. Сүү өтгөрсөн үү?"), noteStyle(), 4, 9));
        column->addSpacing(10);
    }
    auto* listener = new ui::PressListener;
    listener->setContent(labBigButton(kOrange, 0xFFFFFFFF, QStringLiteral("🔄"), QStringLiteral("bio-yogurt-tilt"),
                                      QStringLiteral("ХАЗАЙЛГАХ"), [this] { tiltTap(); }));
    listener->setOnDown([this](QPointF) { tiltDown(); });
    listener->setOnUp([this](QPointF) { tiltUp(); });
    listener->setOnCancel([this] { tiltUp(); });
    column->add(new ui::SizedBox(QSizeF(-1, 46), listener));
    if (m_lab.tilted) {
        const char* why = "Бактери сүүний хүчил гаргаж, хүчилд сүүний уураг бүлэгнэлээ — сүү тараг боллоо.";
        switch (m_lab.outcome()) {
        case BioYogurtCase::set:
            break;
        case BioYogurtCase::hotKilled:
            why = "80 °C-ийн халуун сүүнд бактери үхсэн — сүүний хүчил үүссэнгүй.";
            break;
        case BioYogurtCase::cold:
            why = "Хүйтэнд бактери үхэхгүй ч бараг ажилладаггүй — сүү өтгөрсөнгүй.";
            break;
        case BioYogurtCase::cooled:
            why = "Ороогоогүй сав хөрсөн — бактери удаан ажиллаж, 8 цагт сүү өтгөрсөнгүй.";
            break;
        }
        column->addSpacing(10);
        auto* box = new ui::Column;
        box->setCrossAlign(ui::CrossAlign::Stretch);
        box->add(labFitText(m_lab.isSet() ? QStringLiteral("Яагаад өтгөрсөн бэ?") : QStringLiteral("Яагаад өтгөрөөгүй вэ?"),
                            AppText::display(14, {.color = kInk, .weight = 900}), 2, 9));
        box->addSpacing(6);
        auto* text = labFitText(QString::fromUtf8(why), AppText::body(12, {.color = kInk, .height = 1.3, .weight = 700}), 6, 8);
        text->setObjectName(QStringLiteral("bio-yogurt-why-text"));
        box->add(text);
        auto* framed = labBox(box, {.fill = kPaleBlue, .borderWidth = 2, .radius = 12, .padding = QMarginsF(10, 8, 10, 8)});
        framed->setObjectName(QStringLiteral("bio-yogurt-why"));
        column->add(framed);
    }
    return column;
}

QGraphicsWidget* BioYogurtLabScreen::clockChip()
{
    return labClockChip({.turn = m_lab.hours / 12,
                         .value = zirvel::trArgs(QStringLiteral("{0} цаг"), {QString::number(int(std::floor(m_lab.hours)))}),
                         .valueKey = QStringLiteral("bio-yogurt-hours"),
                         .scale = QStringLiteral("8 цаг ≈ 15 с"),
                         .chipKey = QStringLiteral("bio-yogurt-clock")},
                        m_clockFace);
}

void BioYogurtLabScreen::updateClockChip()
{
    labClockChipSet(m_scaled, m_clockFace, m_lab.hours / 12, QStringLiteral("bio-yogurt-hours"),
                    zirvel::trArgs(QStringLiteral("{0} цаг"), {QString::number(int(std::floor(m_lab.hours)))}));
}

QGraphicsWidget* BioYogurtLabScreen::stage()
{
    m_stageView = new ui::PainterView;
    labStageViewSetUp(m_stageView);
    m_stageView->setObjectName(QStringLiteral("bio-yogurt-stage"));
    const BioYogurtStep step = m_step;
    LabStageBoxDef def{.view = m_stageView,
                       .onSize =
                           [this](QSizeF size) {
                               m_stageSize = size;
                               showStage();
                           },
                       .chipAt = QPointF(12, 10),
                       .chipMaxW = [](QSizeF size) { return std::max(0.5 * size.width(), 150.0); },
                       .floorH = [step](QSizeF size) { return BioYogurtGeo(size.width(), size.height(), step).floorH; }};
    if (m_step == BioYogurtStep::starter) {
        QString state = zirvel::tr(m_lab.starter ? QStringLiteral("Тарагны хөрөнгө") : QStringLiteral("Хөрөнгөгүй"));
        if (m_lab.wrapped)
            state += QStringLiteral(" · ") + zirvel::tr(QStringLiteral("хөнжилтэй"));
        const QString degrees = m_lab.temp ? QString::fromUtf8(milkInfo(*m_lab.temp).degrees) : QString();
        def.chip = labInfoChip(zirvel::trArgs(QStringLiteral("{0} сүү"), {degrees}), state,
                               QStringLiteral("bio-yogurt-starter-chip"), 16, 1e6);
    }
    if (m_step == BioYogurtStep::tilt && m_lab.tilted) {
        const bool set = m_lab.isSet();
        auto* pill = labBox(labFitText(zirvel::tr(set ? QStringLiteral("Тараг хөдөлсөнгүй!") : QStringLiteral("Сүү асгарлаа — өтгөрөөгүй")),
                                       AppText::body(13, {.color = kInk, .weight = 800}), 1, 8),
                            {.fill = set ? 0xFFD6F1E7 : 0xFFFBE0DC,
                             .border = set ? kGreen : kRed,
                             .radius = 14,
                             .padding = QMarginsF(12, 3, 12, 3)});
        pill->setObjectName(QStringLiteral("bio-yogurt-status"));
        def.pill = pill;
    }
    QGraphicsWidget* chip = def.chip;
    def.overlays = [this, step, chip](QSizeF size, LabStageBox& box) {
        const BioYogurtGeo g(size.width(), size.height(), step);
        const double zoomLeft = g.w - 12 - (2 * g.zoomR + 16);
        double topLeftBottom = chip ? 10 + ui::LayoutBox::measure(chip, QSizeF(std::max(0.5 * size.width(), 150.0), -1)).height() : 0;
        double topLeftRight = chip ? 12 + std::min(ui::LayoutBox::measure(chip, QSizeF(-1, -1)).width(),
                                                   std::max(0.5 * size.width(), 150.0))
                                   : 0;
        if (step == BioYogurtStep::milk && m_lab.temp)
            box.add(labPill(QString::fromUtf8(milkInfo(*m_lab.temp).degrees), 0xFFFFFFFF, kInk, 17,
                            QStringLiteral("bio-yogurt-temp-pill")),
                    QRectF(g.thermoX() - 60, std::max(g.thermoTop() - 40, 6.0), 120, -1), Qt::AlignHCenter | Qt::AlignTop);
        if (step == BioYogurtStep::wait) {
            QGraphicsWidget* clock = clockChip();
            box.add(clock, QRectF(12, 10, size.width() - 24, -1));
            const QSizeF c = ui::LayoutBox::measure(clock, QSizeF(-1, -1));
            topLeftBottom = 10 + c.height();
            topLeftRight = 12 + c.width();
            box.add(labFitText(QStringLiteral("Томруулбал: сүүний хүчлийн бактери"), AppText::body(11.5, {.color = kInk, .weight = 800}),
                               3, 10, Qt::AlignCenter),
                    QRectF(zoomLeft, g.zoomCy() + g.zoomR + 2, 2 * g.zoomR + 16, -1), Qt::AlignHCenter | Qt::AlignTop);
            if (m_lab.starter && (!m_lab.temp || m_lab.temp == BioYogurtTemp::hot))
                box.add(labPill(zirvel::tr(QStringLiteral("Үхсэн")), kRed, 0xFFFFFFFF, 13, QStringLiteral("bio-yogurt-dead")),
                        QRectF(zoomLeft, g.zoomCy() + 0.35 * g.zoomR, 2 * g.zoomR + 16, -1), Qt::AlignHCenter | Qt::AlignTop);
        }
        if (!m_warn.isEmpty()) {
            auto* warning = labPill(zirvel::tr(m_warn), kRed, 0xFFFFFFFF, 13, QStringLiteral("bio-yogurt-warning"));
            // At the top, or under the chip in the top left corner where it would cover it.
            const double w = std::min(ui::LayoutBox::measure(warning, QSizeF(-1, -1)).width(), size.width() - 24);
            const double top = topLeftBottom > 0 && (size.width() - w) / 2 < topLeftRight ? topLeftBottom + 6 : 10;
            box.add(warning, QRectF(12, top, size.width() - 24, -1), Qt::AlignHCenter | Qt::AlignTop);
        }
    };
    return labStageCard(new LabStageBox(std::move(def)), QStringLiteral("bio-yogurt-stage-card"));
}

QGraphicsWidget* BioYogurtLabScreen::result(double w)
{
    return labSplitRow(resultCard(), resultInfo(), std::clamp(0.34 * w, 220.0, 320.0));
}

QGraphicsWidget* BioYogurtLabScreen::resultCard()
{
    recordResult(m_lab.stars());
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    const auto stars = m_lab.stars();
    column->add(labStars({stars[0], stars[1], stars[2]}, QStringLiteral("bio-yogurt")));
    column->addSpacing(8);
    auto* jar = new ui::PainterView;
    jar->setObjectName(QStringLiteral("bio-yogurt-result-jar"));
    column->addFlex(jar);
    QObject::connect(jar, &QGraphicsWidget::geometryChanged, jar, [this, jar] {
        const QSizeF s = jar->size();
        if (s.isEmpty())
            return;
        jar->setPainter(std::make_shared<BioYogurtStagePainter>(BioYogurtGeo(s.width(), s.height(), BioYogurtStep::result),
                                                                BioYogurtScene::result(m_lab), 0, false, false));
    });
    return labPanelCard(column);
}

QGraphicsWidget* BioYogurtLabScreen::resultInfo()
{
    const auto stars = m_lab.stars();
    auto* chips = new ui::Column;
    chips->setCrossAlign(ui::CrossAlign::Stretch);
    const char* crit[] = {"Бүлээн сүү", "Хөнжлөөр ороосон", "Тараг өтгөрсөн"};
    for (int i = 0; i < 3; ++i) {
        if (i)
            chips->addSpacing(4);
        chips->add(labCritChip(zirvel::tr(QString::fromUtf8(crit[i])), stars[i],
                               QStringLiteral("bio-yogurt-crit-%1-%2").arg(i).arg(stars[i] ? "true" : "false")));
    }
    auto* home = labFitText(zirvel::tr(QStringLiteral("Гэртээ: "))
                                + zirvel::tr(QStringLiteral("Тараг бүрэхэд томчуудад туслаарай: буцалсан сүүг томчууд барина.")),
                            noteStyle(), 4, 8);
    home->setObjectName(QStringLiteral("bio-yogurt-home"));
    const BioYogurtTemp next = m_lab.tryNext();
    const char* tryLabel = next == BioYogurtTemp::hot ? "Халуун сүүгээр туршаад үз"
                           : m_lab.temp == BioYogurtTemp::warm ? "Хөнжлөөр ороож туршаад үз"
                                                               : "Бүлээн сүүгээр туршаад үз";
    return labResultInfo(
        {.keyPrefix = QStringLiteral("bio-yogurt"),
         .starCount = m_lab.starCount(),
         .chips = chips,
         .learned = {QStringLiteral("Тарагны хөрөнгөнд сүүний хүчлийн бактери бий — бүлээн сүүнд олширно."),
                     QStringLiteral("Бактери лактозыг сүүний хүчил болгоно; хүчилд сүүний уураг бүлэгнэж сүү өтгөрнө."),
                     QStringLiteral("40–45 °C-ийн дулаан газар 4–8 цагт бүрнэ; хэт халуун сүүнд бактери үхнэ.")},
         .footer = home,
         .restart = {QStringLiteral("bio-yogurt-restart"), QStringLiteral("ДАХИН ХИЙХ"), [this] { restart(std::nullopt); }},
         .variation = {QStringLiteral("bio-yogurt-try"), QString::fromUtf8(tryLabel), [this, next] { restart(next); }},
         .otherLabs = {QStringLiteral("bio-yogurt-other-labs"), QStringLiteral("БУСАД ЛАБ"),
                       [this] { SimShellPage::go(QStringLiteral("/labs")); }}});
}

QGraphicsWidget* makeBioYogurtLabScreen(SimShell shell)
{
    return new BioYogurtLabScreen(shell);
}

}  // namespace zirvel::labs::bio_yogurt
