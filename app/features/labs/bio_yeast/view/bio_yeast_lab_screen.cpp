#include "app/features/labs/bio_yeast/view/bio_yeast_lab_screen.h"

#include "app/features/labs/kit/lab_stage_box.h"
#include "app/features/labs/kit/lab_stage_paint.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "platform/media/haptics.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"

#include <algorithm>
#include <cmath>

namespace zirvel::labs::bio_yeast {

namespace ui = platform::ui;
using namespace lab_kit;
using platform::media::Haptic;

namespace {

constexpr quint32 kAmber = 0xFFE9A23B;
constexpr quint32 kPaleBlue = 0xFFDCEFFA;
constexpr quint32 kPaleGreen = 0xFFD6F1E7;
constexpr double kLoopS = 2.6;
constexpr double kWiggleS = 0.42;

TextStyle noteStyle()
{
    return AppText::body(12, {.color = kBrown, .height = 1.3, .weight = 600});
}

struct TempInfo {
    BioYeastTemp temp;
    const char* key;
    const char* label;
    quint32 dot;
};
const TempInfo kTemps[] = {{BioYeastTemp::cool, "cool", "Сэрүүн ус", kBlue},
                           {BioYeastTemp::warm, "warm", "Бүлээн ус", kAmber},
                           {BioYeastTemp::hot, "hot", "Халуун ус", kRed}};

QString celsiusText(BioYeastTemp t)
{
    return QString::number(bioYeastCelsius(t)) + QStringLiteral(" °C");
}

QGraphicsWidget* dot(quint32 colour, double side)
{
    auto* box = labBox(new ui::SizedBox(QSizeF(side - 4, side - 4)), {.fill = colour, .borderWidth = 2, .radius = side / 2});
    return new ui::SizedBox(QSizeF(side, side), box);
}

}  // namespace

BioYeastLabScreen::BioYeastLabScreen(SimShell shell, QGraphicsItem* parent)
    : LabScaffold(shell, QStringLiteral("bio-yeast"), parent)
    , m_clock(this, [this](double t) { onClock(t); })
    , m_steps({{.step = BioYeastStep::water,
                .next = BioYeastStep::feed,
                .ready = [this] { return m_lab.temp.has_value(); },
                .notReady = "Эхлээд усаа сонго!"},
               {.step = BioYeastStep::feed,
                .next = BioYeastStep::mix,
                .back = BioYeastStep::water,
                .ready = [this] { return m_lab.yeast; },
                .notReady = "Эхлээд хөрөнгө мөөг хий!"},
               {.step = BioYeastStep::mix,
                .next = BioYeastStep::wait,
                .back = BioYeastStep::feed,
                .ready = [this] { return m_lab.balloon; },
                .notReady = "Эхлээд бөмбөлөг угла!",
                .undo = [this] { m_lab.resetMix(); }},
               {.step = BioYeastStep::wait,
                .next = BioYeastStep::result,
                .back = BioYeastStep::mix,
                .ready = [this] { return m_lab.waited(); },
                .notReady = "12 минут болтол хүлээгээрэй!",
                .undo =
                    [this] {
                        stopWait();
                        m_lab.balloon = false;
                    }},
               {.step = BioYeastStep::result}},
              stepMoves<BioYeastStep>(
                  m_warnTimer, [this](BioYeastStep step) { go(step); },
                  [this] { showWarn(nullptr); }))
    , m_shaker([this] { onPhoneShake(); })
{
    m_scaled = buildPage([this](double w) { return content(w); },
                         [this] { return m_steps.backLeaves(m_step); }, [this] { back(); });
    m_clock.start();
}

BioYeastLabScreen::~BioYeastLabScreen()
{
    m_shaker.stop();
    m_warnTimer.cancel();
    m_clock.stop();
}

void BioYeastLabScreen::rebuild()
{
    // The old page's views go with it; the new page sets its own.
    m_clockFace = nullptr;
    m_stageView = nullptr;
    m_scaled->rebuild();
}

void BioYeastLabScreen::onClock(double t)
{
    if (m_lapseAt >= 0) {
        const double v = std::clamp((t - m_lapseAt) / BioYeastLapse::kSeconds, 0.0, 1.0);
        const BioYeastLapse::Tick tick = m_lapse.onLapse(m_lab, v);
        if (tick.whoosh) {
            labPlay(LabSound::whoosh);
            labHaptic(Haptic::HeavyImpact);
        }
        if (v >= 1) {
            // The clock's end: the lab reaches its 12 minutes even when the last tick fell short.
            m_lapseAt = -1;
            m_lab.advance(kBioYeastMinutes);
            labHaptic(Haptic::MediumImpact);
            rebuild();
        } else if (tick.died) {
            rebuild();
        } else if (tick.moved) {
            updateClockChip();
        }
    }
    showStage();
}

void BioYeastLabScreen::showStage()
{
    if (!m_stageView || m_stageSize.isEmpty())
        return;
    const double t = m_clock.value();
    BioYeastMotion motion;
    motion.loop = std::fmod(t / kLoopS, 1.0);
    if (m_wiggleAt >= 0 && t - m_wiggleAt < kWiggleS)
        motion.wiggle = (t - m_wiggleAt) / kWiggleS;
    const double foam = m_lab.minutes > 0 ? m_lapse.shownActivity : 0;
    m_stagePainter = std::make_shared<BioYeastStagePainter>(
        BioYeastGeo(m_stageSize.width(), m_stageSize.height(), m_step), BioYeastScene::of(m_lab, m_step, foam), motion);
    m_stageView->setPainter(m_stagePainter);
}

void BioYeastLabScreen::go(BioYeastStep step)
{
    m_warnTimer.cancel();
    m_step = step;
    m_warn.clear();
    if (step == BioYeastStep::result)
        labPlay(LabSound::ding);
    syncShaker();
    rebuild();
}

void BioYeastLabScreen::next()
{
    m_steps.next(m_step);
}

void BioYeastLabScreen::back()
{
    m_steps.back(m_step);
}

void BioYeastLabScreen::restart(std::optional<BioYeastTemp> temp)
{
    stopWait();
    m_lab.reset(temp);
    m_wiggleAt = -1;
    go(BioYeastStep::water);
}

QString BioYeastLabScreen::nextWarning() const
{
    switch (m_step) {
    case BioYeastStep::mix:
        return QString::fromUtf8(m_lab.shakes < kBioYeastShakesToMix ? "Эхлээд сэгсэрч холь!" : "Эхлээд бөмбөлөг угла!");
    case BioYeastStep::wait:
        return QString::fromUtf8(m_lab.minutes <= 0 && !lapseRunning() ? "Эхлээд цагаа урагшлуул!"
                                                                        : "12 минут болтол хүлээгээрэй!");
    default:
        return QString::fromUtf8(m_steps.rule(m_step).notReady);
    }
}

void BioYeastLabScreen::showWarn(const char* text)
{
    labHaptic(Haptic::HeavyImpact);
    m_warn = text ? QString::fromUtf8(text) : nextWarning();
    m_warnTimer.restart([this] {
        if (!scene())
            return;
        m_warn.clear();
        rebuild();
    });
    rebuild();
}

void BioYeastLabScreen::stopWait()
{
    m_lapseAt = -1;
    m_lapse.reset();
    m_lab.resetWait();
}

void BioYeastLabScreen::syncShaker()
{
    if (m_step == BioYeastStep::mix && !m_lab.balloon)
        m_shaker.start();
    else
        m_shaker.stop();
}

void BioYeastLabScreen::onPhoneShake()
{
    if (!scene() || m_step != BioYeastStep::mix || m_lab.balloon)
        return;
    shake();
}

void BioYeastLabScreen::pickTemp(BioYeastTemp temp)
{
    m_lab.temp = temp;
    labPlay(LabSound::drip);
    labHaptic(Haptic::LightImpact);
    rebuild();
}

void BioYeastLabScreen::addSugar()
{
    m_lab.addSugar();
    labPlay(LabSound::drip);
    labHaptic(Haptic::LightImpact);
    rebuild();
}

void BioYeastLabScreen::toggleYeast()
{
    m_lab.toggleYeast();
    labPlay(LabSound::pop);
    labHaptic(Haptic::LightImpact);
    rebuild();
}

void BioYeastLabScreen::shake()
{
    if (m_lab.balloon)
        return;
    const int before = m_lab.shakes;
    m_lab.shake();
    m_wiggleAt = m_clock.value();
    labPlay(LabSound::bubble);
    labHaptic(before == 2 && m_lab.shakes == 3 ? Haptic::HeavyImpact : Haptic::MediumImpact);
    rebuild();
}

void BioYeastLabScreen::putBalloon()
{
    if (m_lab.balloon)
        return;
    if (!m_lab.putBalloon()) {
        showWarn("Эхлээд сэгсэрч холь!");
        return;
    }
    syncShaker();
    labPlay(LabSound::pop);
    labHaptic(Haptic::MediumImpact);
    rebuild();
}

void BioYeastLabScreen::startWait()
{
    if (m_lab.minutes > 0 || lapseRunning()) {
        labHaptic(Haptic::LightImpact);
        return;
    }
    m_lapse.reset();
    m_lapseAt = m_clock.value();
    labPlay(LabSound::bubble);
    labHaptic(Haptic::MediumImpact);
    rebuild();
}

QGraphicsWidget* BioYeastLabScreen::content(double w)
{
    QStringList steps;
    for (const char* s : {"Ус", "Нэмэх", "Холих", "Хүлээх"})
        steps << zirvel::tr(QString::fromUtf8(s));
    return labStepsContent(w, {.backKey = QStringLiteral("bio-yeast-back"),
                               .title = zirvel::tr(QStringLiteral("Хөрөнгө мөөгийн бөмбөлөг")),
                               .steps = steps,
                               .step = int(m_step),
                               .result = m_step == BioYeastStep::result,
                               .onBack = [this] { back(); },
                               .stage = [this] { return stage(); },
                               .panel = [this] { return panel(); },
                               .resultBody = [this](double width) { return result(width); }});
}

QGraphicsWidget* BioYeastLabScreen::panel()
{
    const auto nextButton = [this](const char* label) {
        return labNextButton(QStringLiteral("bio-yeast-next"), QString::fromUtf8(label), [this] { next(); });
    };
    switch (m_step) {
    case BioYeastStep::water:
        return labStepPanel(QStringLiteral("1. Ус сонгох"), QStringLiteral("bio-yeast-panel-title"), waterBody(),
                            nextButton("ДАРААХ"));
    case BioYeastStep::feed:
        return labStepPanel(QStringLiteral("2. Хоол ба мөөг"), QStringLiteral("bio-yeast-panel-title"), feedBody(),
                            nextButton("ДАРААХ"));
    case BioYeastStep::mix:
        return labStepPanel(QStringLiteral("3. Сэгсэрч холих"), QStringLiteral("bio-yeast-panel-title"), mixBody(),
                            nextButton("ДАРААХ"));
    case BioYeastStep::wait:
    case BioYeastStep::result:
        break;
    }
    return labStepPanel(QStringLiteral("4. Хүлээгээд ажигла"), QStringLiteral("bio-yeast-panel-title"), waitBody(),
                        nextButton("ДҮН ХАРАХ"));
}

QGraphicsWidget* BioYeastLabScreen::waterBody()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(QStringLiteral("Лонхонд ямар ус хийх вэ?"), noteStyle(), 3, 9));
    column->addSpacing(8);
    for (const TempInfo& t : kTemps) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(dot(t.dot, 14));
        row->addSpacing(8);
        row->addFlex(labFitText(QString::fromUtf8(t.label), AppText::body(13, {.color = kInk, .weight = 800}), 1, 8));
        row->addSpacing(6);
        row->add(labFitText(celsiusText(t.temp), AppText::body(12, {.color = kGreyBrown, .weight = 800}), 1, 8,
                            Qt::AlignRight | Qt::AlignVCenter));
        const bool chosen = m_lab.temp == t.temp;
        auto* tile = labTile(row, QStringLiteral("bio-yeast-temp-") + QString::fromLatin1(t.key),
                             [this, temp = t.temp] { pickTemp(temp); }, chosen, 44);
        ui::setSemantics(tile, {.label = zirvel::tr(QString::fromUtf8(t.label)),
                                .role = ui::SemanticsRole::Button,
                                .selected = chosen});
        column->add(tile);
        column->addSpacing(5);
    }
    return column;
}

QGraphicsWidget* BioYeastLabScreen::feedBody()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(QStringLiteral("Элсэн чихэр нэмж, хөрөнгө мөөг хийгээрэй."), noteStyle(), 3, 9));
    column->addSpacing(8);
    const auto tile = [](const QString& key, const char* label, bool yeastIcon, bool selected, QGraphicsWidget* badge,
                             std::function<void()> onTap) {
        auto* inside = new ui::Column;
        inside->setCrossAlign(ui::CrossAlign::Center);
        inside->setMainAlign(ui::MainAlign::Center);
        inside->add(new ui::SizedBox(QSizeF(30, 24),
                                     new ui::PainterView(std::make_shared<BioYeastTileIconPainter>(yeastIcon))));
        inside->add(labFitText(QString::fromUtf8(label), AppText::body(12, {.color = kInk, .height = 1.1, .weight = 800}), 2,
                               8, Qt::AlignCenter));
        auto* t = labTile(inside, key, std::move(onTap), selected, 64, 6);
        ui::setSemantics(t, {.label = zirvel::tr(QString::fromUtf8(label)),
                             .role = ui::SemanticsRole::Button,
                             .selected = selected});
        auto* stack = new ui::Stack;
        stack->add(new ui::Padding(QMarginsF(0, 8, 8, 0), t));
        stack->add(new ui::SizedBox(QSizeF(22, 22), badge), Qt::AlignTop | Qt::AlignRight);
        return stack;
    };
    const bool sugar = m_lab.sugar > 0;
    auto* count = new ui::Align(Qt::AlignCenter, labFitText(QString::number(m_lab.sugar),
                                                             AppText::body(12, {.color = sugar ? 0xFFFFFFFF : kInk, .weight = 900}),
                                                             1, 8, Qt::AlignCenter));
    count->setObjectName(QStringLiteral("bio-yeast-sugar-count"));
    auto* sugarBadge = labBox(count, {.fill = sugar ? kOrange : 0xFFFFFFFF, .borderWidth = 2, .radius = 11});
    auto* yeastBadge = labBox(new ui::Align(Qt::AlignCenter, new EmojiIcon(m_lab.yeast ? QStringLiteral("✓") : QStringLiteral("➕"), 11)),
                              {.fill = m_lab.yeast ? kGreen : 0xFFFFFFFF, .borderWidth = 2, .radius = 11});
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->addFlex(tile(QStringLiteral("bio-yeast-sugar"), "Элсэн чихэр", false, sugar, sugarBadge, [this] { addSugar(); }));
    row->addFlex(tile(QStringLiteral("bio-yeast-yeast"), "Хөрөнгө мөөг", true, m_lab.yeast, yeastBadge,
                      [this] { toggleYeast(); }));
    column->add(row);
    column->addSpacing(10);
    column->add(labBox(labFitText(QStringLiteral("Хуурай исгэгч бол хатаасан амьд хөрөнгө мөөг."),
                                  AppText::body(11.5, {.color = kInk, .height = 1.25, .weight = 700}), 4, 8),
                       {.fill = kCream, .borderWidth = 2, .radius = 12, .padding = QMarginsF(10, 8, 10, 8)}));
    return column;
}

QGraphicsWidget* BioYeastLabScreen::mixBody()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(QStringLiteral("СЭГСРЭХ товчийг дарж холиорой. Дараа нь бөмбөлөг углаарай."), noteStyle(), 4, 9));
    column->addSpacing(10);
    column->add(labBigButton(0xFFFFFFFF, kInk, QStringLiteral("📳"), QStringLiteral("bio-yeast-shake"),
                             QStringLiteral("СЭГСРЭХ"), [this] { shake(); }));
    column->addSpacing(10);
    column->add(labBigButton(kOrange, 0xFFFFFFFF, QStringLiteral("⭕"), QStringLiteral("bio-yeast-balloon"),
                             QStringLiteral("БӨМБӨЛӨГ УГЛАХ"), [this] { putBalloon(); }));
    return column;
}

QGraphicsWidget* BioYeastLabScreen::waitBody()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    if (!m_lab.waited()) {
        column->add(labFitText(QStringLiteral("12 минут хүлээнэ — энд 15 секунд. Бөмбөлгийг ажиглаарай."), noteStyle(), 4, 9));
        column->addSpacing(10);
        if (m_lab.minutes > 0 || lapseRunning())
            column->add(labBigButton(0xFFFFFFFF, kInk, QStringLiteral("⏳"), QStringLiteral("bio-yeast-wait"),
                                     QStringLiteral("ХҮЛЭЭЖ БАЙНА"), [this] { startWait(); }));
        else
            column->add(labBigButton(kOrange, 0xFFFFFFFF, QStringLiteral("⏩"), QStringLiteral("bio-yeast-wait"),
                                     QStringLiteral("ЦАГ УРАГШЛУУЛАХ"), [this] { startWait(); }));
        return column;
    }
    const char* more = "35–40 °C орчимд хөрөнгө мөөг хамгийн хурдан ажилладаг.";
    if (m_lab.yeast && m_lab.dead)
        more = "60 °C орчимд хөрөнгө мөөг үхдэг — эхний 3 минутад л бага хий гараад зогссон.";
    else if (m_lab.sugar < 1)
        more = "Элсэн чихэргүй бол хөрөнгө мөөгөнд хоол алга — хий бараг гарсангүй.";
    else if (m_lab.temp == BioYeastTemp::cool)
        more = "Сэрүүн усанд (20 °C) хөрөнгө мөөг удаан ажилладаг — хий бага гарсан.";
    auto* why = new ui::Column;
    why->setCrossAlign(ui::CrossAlign::Stretch);
    why->add(labFitText(m_lab.balloonSize() == BioYeastBalloonSize::big ? QStringLiteral("Яагаад томорсон бэ?")
                                                                        : QStringLiteral("Яагаад бага томорсон бэ?"),
                        AppText::display(14, {.color = kInk, .weight = 900}), 2, 9));
    why->addSpacing(6);
    why->add(labFitText(QStringLiteral("Хөрөнгө мөөг элсэн чихрээр хооллож, нүүрсхүчлийн хий ялгаруулна. Тэр хий "
                                       "бөмбөлгийг хийлнэ."),
                        AppText::body(12, {.color = kInk, .height = 1.3, .weight = 600}), 6, 8));
    why->addSpacing(6);
    auto* moreText = labFitText(QString::fromUtf8(more), AppText::body(12, {.color = kInk, .height = 1.3, .weight = 800}), 6, 8);
    moreText->setObjectName(QStringLiteral("bio-yeast-why-more"));
    why->add(moreText);
    auto* box = labBox(why, {.fill = kPaleBlue, .borderWidth = 2, .radius = 12, .padding = QMarginsF(10, 8, 10, 8)});
    box->setObjectName(QStringLiteral("bio-yeast-why"));
    column->add(box);
    return column;
}

QGraphicsWidget* BioYeastLabScreen::clockChip()
{
    return labClockChip({.turn = m_lab.minutes / 60,
                         .value = zirvel::trArgs(QStringLiteral("{0} мин"), {QString::number(int(std::floor(m_lab.minutes)))}),
                         .valueKey = QStringLiteral("bio-yeast-minutes"),
                         .scale = QStringLiteral("12 мин ≈ 15 с"),
                         .chipKey = QStringLiteral("bio-yeast-clock"),
                         .faceKey = QStringLiteral("bio-yeast-clock-face")},
                        m_clockFace);
}

void BioYeastLabScreen::updateClockChip()
{
    labClockChipSet(m_scaled, m_clockFace, m_lab.minutes / 60, QStringLiteral("bio-yeast-minutes"),
                    zirvel::trArgs(QStringLiteral("{0} мин"), {QString::number(int(std::floor(m_lab.minutes)))}));
}

QGraphicsWidget* BioYeastLabScreen::statusPill()
{
    const char* text = "Бөмбөлөг бараг хийлэгдсэнгүй";
    quint32 fill = kRed;
    quint32 ink = 0xFFFFFFFF;
    switch (m_lab.balloonSize()) {
    case BioYeastBalloonSize::big:
        text = "Бөмбөлөг томорлоо!";
        fill = kGreen;
        break;
    case BioYeastBalloonSize::small:
        text = "Бөмбөлөг бага зэрэг томорлоо";
        fill = kAmber;
        ink = kInk;
        break;
    case BioYeastBalloonSize::flat:
        break;
    }
    return labPill(zirvel::tr(QString::fromUtf8(text)), fill, ink, 13, QStringLiteral("bio-yeast-status"));
}

QGraphicsWidget* BioYeastLabScreen::stage()
{
    m_stageView = new ui::PainterView;
    labStageViewSetUp(m_stageView);
    m_stageView->setObjectName(QStringLiteral("bio-yeast-stage"));
    const BioYeastStep step = m_step;
    LabStageBoxDef def{.view = m_stageView,
                       .onSize =
                           [this](QSizeF size) {
                               m_stageSize = size;
                               showStage();
                           },
                       .chipAt = QPointF(12, 10),
                       .chipMaxW = [](QSizeF size) { return std::max(0.5 * size.width(), 140.0); },
                       .floorH = [step](QSizeF size) { return BioYeastGeo(size.width(), size.height(), step).floorH; }};
    switch (m_step) {
    case BioYeastStep::water:
    case BioYeastStep::result:
        break;
    case BioYeastStep::feed: {
        QString sub = m_lab.sugar > 0 ? zirvel::trCount(QStringLiteral("{0} халбага элсэн чихэр"), m_lab.sugar)
                                      : zirvel::tr(QStringLiteral("Элсэн чихэргүй"));
        if (m_lab.yeast)
            sub = zirvel::trArgs(QStringLiteral("{0} · хөрөнгө мөөг"), {sub});
        const int celsius = m_lab.temp ? bioYeastCelsius(*m_lab.temp) : 0;
        def.chip = labInfoChip(zirvel::trArgs(QStringLiteral("{0} °C ус"), {QString::number(celsius)}), sub,
                               QStringLiteral("bio-yeast-feed-chip"), 16, 1e6);
        break;
    }
    case BioYeastStep::mix:
        if (m_lab.balloon)
            def.chip = labPill(zirvel::tr(QStringLiteral("Бөмбөлөг угласан")), kPaleGreen, kInk, 14,
                               QStringLiteral("bio-yeast-mix-pill"));
        else if (m_lab.shakes < kBioYeastShakesToMix)
            def.chip = labPill(zirvel::trArgs(QStringLiteral("Сэгсэрсэн: {0} / {1}"),
                                              {QString::number(m_lab.shakes), QString::number(kBioYeastShakesToMix)}),
                               0xFFFFFFFF, kInk, 14, QStringLiteral("bio-yeast-mix-pill"));
        else
            def.chip = labPill(zirvel::tr(QStringLiteral("Холилдлоо!")), kGreen, 0xFFFFFFFF, 14,
                               QStringLiteral("bio-yeast-mix-pill"));
        break;
    case BioYeastStep::wait:
        if (m_lab.waited())
            def.pill = statusPill();
        break;
    }
    QGraphicsWidget* chip = def.chip;
    def.overlays = [this, step, chip](QSizeF size, LabStageBox& box) {
        const BioYeastGeo g(size.width(), size.height(), step);
        if (step == BioYeastStep::water && m_lab.temp)
            box.add(labPill(celsiusText(*m_lab.temp), 0xFFFFFFFF, kInk, 17, QStringLiteral("bio-yeast-temp-pill")),
                    QRectF(g.thermoX() - 50, std::max(g.thermoTop() - 40, 6.0), 100, -1), Qt::AlignHCenter | Qt::AlignTop);
        if (step == BioYeastStep::wait) {
            // Under the magnifier: its caption and the clock chip; the "dead" pill over it.
            auto* col = new ui::Column;
            col->setCrossAlign(ui::CrossAlign::Stretch);
            col->add(labFitText(QStringLiteral("Томруулбал: хөрөнгө мөөг"), AppText::body(11.5, {.color = kInk, .weight = 800}), 2,
                                8, Qt::AlignCenter));
            col->addSpacing(4);
            col->add(clockChip());
            const double left = g.w - 2 * g.zoomR - 28;
            box.add(new ui::SizedBox(QSizeF(2 * g.zoomR + 16, -1), col), QRectF(left, g.zoomCy() + g.zoomR + 2, 2 * g.zoomR + 16, -1));
            if (m_lab.yeast && m_lab.dead && m_lab.minutes > 0)
                box.add(labPill(zirvel::tr(QStringLiteral("Үхсэн")), kRed, 0xFFFFFFFF, 13, QStringLiteral("bio-yeast-dead")),
                        QRectF(left, g.zoomCy() + 0.35 * g.zoomR, 2 * g.zoomR + 16, -1), Qt::AlignHCenter | Qt::AlignTop);
        }
        if (!m_warn.isEmpty()) {
            auto* warning = labPill(zirvel::tr(m_warn), kRed, 0xFFFFFFFF, 13, QStringLiteral("bio-yeast-warning"));
            // At the top, or under the step's chip where it would cover it.
            double top = 10;
            if (chip) {
                const double maxW = std::max(0.5 * size.width(), 140.0);
                const QSizeF c = ui::LayoutBox::measure(chip, QSizeF(maxW, -1));
                const double w = std::min(ui::LayoutBox::measure(warning, QSizeF(-1, -1)).width(), size.width() - 24);
                if ((size.width() - w) / 2 < 12 + std::min(c.width(), maxW))
                    top = 10 + c.height() + 6;
            }
            box.add(warning, QRectF(12, top, size.width() - 24, -1), Qt::AlignHCenter | Qt::AlignTop);
        }
    };
    return labStageCard(new LabStageBox(std::move(def)), QStringLiteral("bio-yeast-stage-card"));
}

QGraphicsWidget* BioYeastLabScreen::result(double w)
{
    return labSplitRow(resultCard(), resultInfo(), std::clamp(0.34 * w, 220.0, 320.0));
}

QGraphicsWidget* BioYeastLabScreen::resultCard()
{
    recordResult(m_lab.stars());
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    const auto stars = m_lab.stars();
    column->add(labStars({stars[0], stars[1], stars[2]}, QStringLiteral("bio-yeast")));
    column->addSpacing(8);
    auto* bottle = new ui::PainterView;
    bottle->setObjectName(QStringLiteral("bio-yeast-result-bottle"));
    column->addFlex(bottle);
    // The bottle is drawn for the space it gets, with the yeast's last activity and no floor.
    auto* sized = new ui::SizedBox(QSizeF(-1, -1), column);
    QObject::connect(bottle, &QGraphicsWidget::geometryChanged, bottle, [this, bottle] {
        const QSizeF s = bottle->size();
        if (s.isEmpty())
            return;
        const BioYeastScene scene = BioYeastScene::of(m_lab, BioYeastStep::result, m_lab.activity());
        bottle->setPainter(std::make_shared<BioYeastStagePainter>(BioYeastGeo(s.width(), s.height(), BioYeastStep::result),
                                                                  scene, BioYeastMotion{}, false, false));
    });
    return labPanelCard(sized);
}

QGraphicsWidget* BioYeastLabScreen::resultInfo()
{
    const auto stars = m_lab.stars();
    auto* chips = new ui::Column;
    chips->setCrossAlign(ui::CrossAlign::Stretch);
    const char* crit[] = {"Бүлээн ус", "Элсэн чихэртэй", "Бөмбөлөг томорсон"};
    for (int i = 0; i < 3; ++i) {
        if (i)
            chips->addSpacing(4);
        chips->add(labCritChip(zirvel::tr(QString::fromUtf8(crit[i])), stars[i],
                               QStringLiteral("bio-yeast-crit-%1-%2").arg(i).arg(stars[i] ? "true" : "false")));
    }
    auto* home = labFitText(zirvel::tr(QStringLiteral("Гэртээ: "))
                                + zirvel::tr(QStringLiteral("Лонхонд бүлээн ус, 1 халбага элсэн чихэр, 1 халбага хуурай "
                                                            "исгэгч хийж, амсарт нь бөмбөлөг угла. Буцалсан ус бүү "
                                                            "хэрэглэ, холимгийг бүү уу.")),
                            noteStyle(), 5, 8);
    home->setObjectName(QStringLiteral("bio-yeast-home"));
    const bool wasHot = m_lab.temp == BioYeastTemp::hot;
    return labResultInfo(
        {.keyPrefix = QStringLiteral("bio-yeast"),
         .starCount = m_lab.starCount(),
         .chips = chips,
         .learned = {QStringLiteral("Хөрөнгө мөөг бол нэг эст мөөг — амьд бие."),
                     QStringLiteral("Элсэн чихрээр хооллож, нүүрсхүчлийн хий ялгаруулна — тэр хий бөмбөлгийг хийлнэ."),
                     QStringLiteral("35–40 °C орчимд хамгийн хурдан; 60 °C орчимд хөрөнгө мөөг үхнэ.")},
         .footer = home,
         .restart = {QStringLiteral("bio-yeast-restart"), QStringLiteral("ДАХИН ХИЙХ"), [this] { restart(std::nullopt); }},
         .variation = {QStringLiteral("bio-yeast-try"),
                       wasHot ? QStringLiteral("Бүлээн усаар туршаад үз") : QStringLiteral("Халуун усаар туршаад үз"),
                       [this, wasHot] { restart(wasHot ? BioYeastTemp::warm : BioYeastTemp::hot); }},
         .otherLabs = {QStringLiteral("bio-yeast-other-labs"), QStringLiteral("БУСАД ЛАБ"),
                       [this] { SimShellPage::go(QStringLiteral("/labs")); }}});
}

QGraphicsWidget* makeBioYeastLabScreen(SimShell shell)
{
    return new BioYeastLabScreen(shell);
}

}  // namespace zirvel::labs::bio_yeast
