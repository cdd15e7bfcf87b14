#include "app/features/labs/bio_roots/view/bio_roots_lab_screen.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/labs/kit/lab_stage_box.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "platform/media/haptics.h"
#include "platform/time/curves.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/motion/ticker_mode.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <algorithm>
#include <cmath>

namespace zirvel::labs::bio_roots {

namespace ui = platform::ui;
using namespace lab_kit;
using platform::media::Haptic;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr quint32 kPaleBlue = 0xFFDCEFFA;
constexpr quint32 kDarkText = 0xFFE9DDD0;

bool turnStep(BioRootsStep step)
{
    return step == BioRootsStep::turn || step == BioRootsStep::again;
}

// The whole days passed, "3 хоног".
QString daysText(double days)
{
    return zirvel::trCount(QStringLiteral("{0} хоног"), qint64(std::floor(days)));
}

TextStyle leadStyle()
{
    return AppText::body(12.5, {.color = kBrown, .height = 1.3, .weight = 600});
}

}  // namespace

BioRootsLabScreen::BioRootsLabScreen(SimShell shell, QGraphicsItem* parent)
    : LabScaffold(shell, QStringLiteral("bio-roots"), parent)
    , m_clock(this, [this](double seconds) { tick(seconds); })
    , m_spin(std::chrono::milliseconds(450), 1)
    , m_steps(
          [this] {
              const auto ready = [this] { return !bioRootsNextWarning(m_step, m_lab, m_bent); };
              return std::vector<LabStepRule<BioRootsStep>>{
                  {.step = BioRootsStep::plant, .next = BioRootsStep::turn, .ready = ready},
                  {.step = BioRootsStep::turn, .next = BioRootsStep::again, .back = BioRootsStep::plant, .ready = ready},
                  {.step = BioRootsStep::again, .next = BioRootsStep::result, .back = BioRootsStep::turn, .ready = ready},
                  {.step = BioRootsStep::result}};
          }(),
          [this] {
              auto moves = stepMoves<BioRootsStep>(m_warnTimer, [this](BioRootsStep s) { go(s); }, [] {});
              // Each step has its own warnings, picked by what is still missing.
              moves.warn = [this](const char*) { showWarn(bioRootsNextWarning(m_step, m_lab, m_bent)); };
              return moves;
          }())
{
    m_spin.setMuteQuery(ui::mutedWhileHidden(this));
    m_spin.addListener([this] { applyGravity(); });
    m_sig = bioRootsSignature(m_step, m_lab, m_bent);
    m_scaled = buildPage([this](double w) { return content(w); },
                         [this] { return m_steps.backLeaves(m_step); },
                         [this] { m_steps.back(m_step); });
}

BioRootsLabScreen::~BioRootsLabScreen()
{
    if (m_steer)
        m_steer->stop();
    m_warnTimer.cancel();
    m_wideSync.cancel();
    m_clock.stop();
    m_spin.stop();
}

double BioRootsLabScreen::jarDeg() const
{
    return m_jarFrom + (m_jarTo - m_jarFrom) * platform::time::curves::easeInOut(m_spin.value());
}

void BioRootsLabScreen::rebuild()
{
    ++m_rebuilds;
    m_scaled->rebuild();
}

// The growth clock: the first tick after a start only notes the time; later ones grow the plant
// by the frame's time (at most 0.1 s) at half a day a second. It stops itself once the clock
// should stand still in this step.
void BioRootsLabScreen::tick(double seconds)
{
    const double dt = std::clamp(seconds - m_lastSeconds, 0.0, 0.1);
    m_lastSeconds = seconds;
    if (!m_lab.shouldRun(m_step)) {
        m_clock.stop();
        return;
    }
    if (m_firstTick) {
        m_firstTick = false;
        return;
    }
    if (m_lab.runFor(m_step, dt)) {
        labPlay(LabSound::pop);
        labHaptic(Haptic::HeavyImpact);
    }
    repaintFrame();
    refresh();
}

void BioRootsLabScreen::kick()
{
    if (m_lab.shouldRun(m_step) && !m_clock.running()) {
        m_firstTick = true;
        m_clock.start();
    }
}

// What changes from frame to frame: the stage picture, the clock dial and the day count.
void BioRootsLabScreen::repaintFrame()
{
    if (m_stageView) {
        m_stagePainter =
            std::make_shared<BioRootsStagePainter>(rootsPlantLook(m_lab), jarDeg() * kPi / 180, m_jarImage);
        m_stageView->setPainter(m_stagePainter);
    }
    if (m_dialView)
        m_dialView->setPainter(std::make_shared<BioRootsClockPainter>(m_lab.state.days));
    if (m_daysText) {
        const QString days = daysText(m_lab.state.days);
        if (m_daysText->text() != days)
            m_daysText->setText(days);
    }
}

void BioRootsLabScreen::refresh(bool force)
{
    if (bioRootsGoalReached(m_step, m_lab, m_bent)) {
        m_bent = true;
        labPlay(LabSound::bubble);
        labHaptic(Haptic::MediumImpact);
    }
    const QString sig = bioRootsSignature(m_step, m_lab, m_bent);
    if (sig == m_sig && !force)
        return;
    m_sig = sig;
    rebuild();
}

void BioRootsLabScreen::go(BioRootsStep step)
{
    if (int(step) < int(m_step))
        backTo(step);
    else
        goForward(step);
}

void BioRootsLabScreen::goForward(BioRootsStep next)
{
    m_snaps[m_step] = {m_lab.snapshot(), m_jarTo};
    if (turnStep(m_step))
        m_lab.completeRound();
    if (next == BioRootsStep::result)
        m_finalAngle = (m_jarTo + m_tiltDeg) * kPi / 180;
    m_step = next;
    clearWarn();
    m_bent = false;
    m_lab.markStep();
    if (next == BioRootsStep::result)
        labPlay(LabSound::ding);
    syncSteer();
    refresh(true);
    kick();
}

// Back to the end of an earlier step: its state as the learner left it, its jar angle, and the
// goal of a turn step already reached.
void BioRootsLabScreen::backTo(BioRootsStep step)
{
    m_clock.stop();
    m_spin.stop();
    m_step = step;
    clearWarn();
    m_bent = step != BioRootsStep::plant;
    if (auto it = m_snaps.find(step); it != m_snaps.end()) {
        m_lab.restore(it->second.first);
        m_jarFrom = m_jarTo = it->second.second;
        m_spin.setValue(1);
    }
    syncSteer();
    applyGravity();
}

void BioRootsLabScreen::restart(std::optional<bool> dark)
{
    m_clock.stop();
    m_spin.stop();
    m_step = BioRootsStep::plant;
    clearWarn();
    m_bent = false;
    m_jarFrom = m_jarTo = 0;
    m_tiltDeg = 0;
    m_snaps.clear();
    m_lab.reset(dark);
    m_spin.setValue(1);
    syncSteer();
    applyGravity();
}

void BioRootsLabScreen::showWarn(const char* text)
{
    if (!text)
        return;
    labHaptic(Haptic::HeavyImpact);
    m_warn = QString::fromUtf8(text);
    m_warnTimer.restart([this] {
        if (!scene())
            return;
        m_warn.clear();
        rebuild();
    });
    rebuild();
}

void BioRootsLabScreen::clearWarn()
{
    m_warnTimer.cancel();
    m_warn.clear();
}

void BioRootsLabScreen::plantSeed()
{
    if (m_lab.state.planted)
        return;
    labPlay(LabSound::pop);
    labHaptic(Haptic::LightImpact);
    m_lab.plant();
    refresh(true);
}

void BioRootsLabScreen::startClock()
{
    if (m_lab.state.clockOn) {
        labHaptic(Haptic::LightImpact);
        return;
    }
    if (!m_lab.startClock()) {
        showWarn("Эхлээд үрээ тавь!");
        return;
    }
    labPlay(LabSound::drip);
    labHaptic(Haptic::MediumImpact);
    refresh(true);
    kick();
}

// A press during a spin starts from the angle reached toward the previous target plus 90°, so
// two quick presses turn the jar by 180°.
void BioRootsLabScreen::rotateJar(int dir)
{
    labPlay(LabSound::whoosh);
    labHaptic(Haptic::LightImpact);
    m_jarFrom = jarDeg();
    m_jarTo += 90 * dir;
    m_spin.forward(0.0);
}

void BioRootsLabScreen::applyGravity()
{
    if (!scene())
        return;
    if (m_lab.setGravity(90 - (jarDeg() + m_tiltDeg)) && turnStep(m_step))
        labHaptic(Haptic::MediumImpact);
    repaintFrame();
    refresh();
    kick();
}

void BioRootsLabScreen::onPhoneAngle(double deg)
{
    if (!scene() || !turnStep(m_step))
        return;
    m_tiltDeg = std::clamp(deg, -80.0, 80.0);
    applyGravity();
}

// This build reads no tilt: the detector is stopped, and a tilt left over is taken back.
void BioRootsLabScreen::syncSteer()
{
    if (!m_steer)
        m_steer = std::make_unique<BioRootsSteerDetector>([this](double deg) { onPhoneAngle(deg); });
    m_steer->stop();
    if (m_tiltDeg != 0) {
        m_tiltDeg = 0;
        if (m_step != BioRootsStep::result)
            applyGravity();
    }
}

QGraphicsWidget* BioRootsLabScreen::content(double w)
{
    m_stageView = nullptr;
    m_dialView = nullptr;
    m_daysText = nullptr;
    // The tilt input would differ on a large screen; a change of it is taken up after the frame.
    if (scene() && !scene()->views().isEmpty()) {
        const QSize window = scene()->views().first()->size();
        const bool wide = std::min(window.width(), window.height()) >= 600;
        if (wide != m_wide) {
            m_wide = wide;
            m_wideSync = platform::time::after(std::chrono::milliseconds(0), [this] {
                if (scene())
                    syncSteer();
            });
        }
    }
    const bool result = m_step == BioRootsStep::result;
    auto* header = labHeader({.backKey = QStringLiteral("bio-roots-back"),
                              .title = zirvel::tr(QStringLiteral("Доош ургадаг үндэс")),
                              .steps = {zirvel::tr(QStringLiteral("Тарих")), zirvel::tr(QStringLiteral("Эргүүлэх")),
                                        zirvel::tr(QStringLiteral("Дахин"))},
                              .current = int(m_step),
                              .onBack = [this] { m_steps.back(m_step); },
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

QGraphicsWidget* BioRootsLabScreen::panel(double)
{
    const char* title = "1. Үрээ тавь";
    QGraphicsWidget* body = nullptr;
    const char* next = "ДАРААХ";
    switch (m_step) {
    case BioRootsStep::plant:
        body = plantBody();
        break;
    case BioRootsStep::turn:
        title = "2. Савыг эргүүл";
        body = turnBody("Товчоор савыг 90° эргүүлээрэй. Үндэс хаашаа ургахыг ажиглаарай.");
        break;
    case BioRootsStep::again:
    case BioRootsStep::result:
        title = "3. Дахин эргүүл";
        next = "ДҮН ХАРАХ";
        body = m_bent ? whyBox() : turnBody("Савыг дахин эргүүлээрэй. Үндэс шинэ замаар доош махийна.");
        break;
    }
    auto* nextButton =
        labNextButton(QStringLiteral("bio-roots-next"), QString::fromUtf8(next), [this] { m_steps.next(m_step); });
    return labStepPanel(QString::fromUtf8(title), QStringLiteral("bio-roots-panel-title"), body, nextButton);
}

QGraphicsWidget* BioRootsLabScreen::plantBody()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(m_lab.dark ? QStringLiteral("Сав харанхуй хайрцагт байна. Нойтон цаасан дээр шошны үр "
                                                       "тавиад цагийг урагшлуулаарай.")
                                      : QStringLiteral("Нойтон цаасан дээр шошны үр тавиад цагийг урагшлуулаарай."),
                           leadStyle(), 5, 9));
    column->addSpacing(10);
    if (!m_lab.state.planted) {
        column->add(labBigButton(kOrange, 0xFFFFFFFF, QStringLiteral("➕"), QStringLiteral("bio-roots-seed"),
                                 QStringLiteral("ҮР ТАВИХ"), [this] { plantSeed(); }));
    } else {
        const BioRootsClockButton look = bioRootsClockButton(m_lab);
        column->add(labBigButton(look.orange ? kOrange : 0xFFFFFFFF, look.orange ? 0xFFFFFFFF : kInk,
                                 QString::fromUtf8(look.icon), QStringLiteral("bio-roots-clock"),
                                 QString::fromUtf8(look.label), [this] { startClock(); }));
    }
    column->addSpacing(10);
    column->add(clockChip());
    return column;
}

QGraphicsWidget* BioRootsLabScreen::turnBody(const char* lead)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    auto* text = labFitText(QString::fromUtf8(lead), leadStyle(), 5, 9);
    text->setObjectName(QStringLiteral("bio-roots-howto"));
    column->add(text);
    column->addSpacing(10);
    column->add(turnButtons());
    column->addSpacing(10);
    column->add(clockChip());
    return column;
}

QGraphicsWidget* BioRootsLabScreen::turnButtons()
{
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->addFlex(labBigButton(0xFFFFFFFF, kInk, QStringLiteral("↺"), QStringLiteral("bio-roots-left"),
                              QStringLiteral("90°"), [this] { rotateJar(-1); }));
    row->addFlex(labBigButton(0xFFFFFFFF, kInk, QStringLiteral("↻"), QStringLiteral("bio-roots-right"),
                              QStringLiteral("90°"), [this] { rotateJar(+1); }));
    return row;
}

QGraphicsWidget* BioRootsLabScreen::clockChip()
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    m_dialView = new ui::PainterView(std::make_shared<BioRootsClockPainter>(m_lab.state.days));
    row->add(new ui::SizedBox(QSizeF(26, 26), m_dialView));
    row->addSpacing(10);
    auto* texts = new ui::Column;
    texts->setCrossAlign(ui::CrossAlign::Stretch);
    m_daysText = labFitText(daysText(m_lab.state.days),
        AppText::display(15, {.color = kInk, .weight = 900}), 1, 9);
    m_daysText->setObjectName(QStringLiteral("bio-roots-days"));
    texts->add(m_daysText);
    texts->add(labFitText(QStringLiteral("1 хоног ≈ 2 с"), AppText::body(11, {.color = kBrown, .weight = 700}), 1, 8));
    row->addFlex(texts);
    auto* chip = labBox(row, {.fill = kYellow, .radius = 14, .padding = QMarginsF(10, 6, 10, 6)});
    chip->setObjectName(QStringLiteral("bio-roots-clock-chip"));
    return chip;
}

QGraphicsWidget* BioRootsLabScreen::whyBox()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(m_lab.dark ? QStringLiteral("Харанхуйд яагаад махийсан бэ?")
                                      : QStringLiteral("Яагаад доош махийсан бэ?"),
                           AppText::display(14, {.color = kInk, .weight = 900}), 2, 9));
    column->addSpacing(6);
    auto* text = labFitText(
        m_lab.dark ? QStringLiteral("Харанхуйд ч үндэс доош, иш дээш махийлаа. Чиглэлийг гэрэл биш, хүндийн хүч заана.")
                   : QStringLiteral("Хүндийн хүч бол цочрол. Үндэсний дээд тал доод талаасаа хурдан сунаж, үндэс доош "
                                    "махийсан; ишний доод тал хурдан сунаж, иш дээш махийсан."),
        AppText::body(12, {.color = kInk, .height = 1.3, .weight = 600}), 10, 8);
    text->setObjectName(QStringLiteral("bio-roots-why-text"));
    column->add(text);
    auto* box = labBox(column, {.fill = kPaleBlue, .radius = 14, .padding = QMarginsF(12, 10, 12, 10)});
    box->setObjectName(QStringLiteral("bio-roots-why"));
    return box;
}

QGraphicsWidget* BioRootsLabScreen::stage()
{
    m_stageView = new ui::PainterView;
    labStageViewSetUp(m_stageView);
    m_stageView->setObjectName(QStringLiteral("bio-roots-stage"));
    // The status pill as the chip, kept left of the down badge; the jar has no floor strip.
    LabStageBoxDef def{.view = m_stageView, .chipMaxW = [](QSizeF size) { return std::max(size.width() - 98, 110.0); }};
    // The down badge at the top right: it stays upright while the jar turns.
    auto* down = new ui::Column;
    down->setCrossAlign(ui::CrossAlign::Center);
    down->add(new ui::SizedBox(QSizeF(42, 42),
                               new ui::PainterView(std::make_shared<BioRootsDownPainter>(-m_tiltDeg * kPi / 180))));
    down->addSpacing(2);
    down->add(labFitText(QStringLiteral("Доош"),
                         AppText::body(11.5, {.color = m_lab.dark ? kDarkText : kInk, .weight = 800}), 1, 8,
                         Qt::AlignCenter));
    down->setObjectName(QStringLiteral("bio-roots-down"));
    def.side = {new ui::SizedBox(QSizeF(64, -1), down)};
    if (!m_warn.isEmpty()) {
        auto* warn = labPill(zirvel::tr(m_warn), kRed, 0xFFFFFFFF, 13, QStringLiteral("bio-roots-warn"));
        def.overlays = [warn](QSizeF size, LabStageBox& box) {
            box.add(warn, QRectF(12, 12, std::max(size.width() - 96, 120.0), -1), Qt::AlignHCenter);
        };
    } else if (const auto status = bioRootsStatus(m_step, m_lab, m_bent)) {
        auto* pill = labBox(labFitText(zirvel::tr(QString::fromUtf8(status->text)),
                                       AppText::body(12.5, {.color = kInk, .weight = 800}), 1, 8),
                            {.fill = status->fill, .border = status->border, .radius = 14,
                             .padding = QMarginsF(12, 5, 12, 5)});
        pill->setObjectName(QStringLiteral("bio-roots-status"));
        // As wide as its text, within the room left of the badge.
        auto* row = new ui::Row;
        row->addFlex(pill, 1, ui::FlexFit::Loose);
        def.chip = row;
    }
    repaintFrame();
    return labStageCard(new LabStageBox(std::move(def)), QStringLiteral("bio-roots-stage-card"));
}

QGraphicsWidget* BioRootsLabScreen::result(double w)
{
    recordResult(m_lab.stars());
    const auto stars = m_lab.stars();
    auto* card = new ui::Column;
    card->setCrossAlign(ui::CrossAlign::Stretch);
    card->add(labStars({stars[0], stars[1], stars[2]}, QStringLiteral("bio-roots")));
    card->addSpacing(6);
    card->add(labFitText(QStringLiteral("Чиний үндэсний зам"), AppText::display(15, {.color = kInk, .weight = 900}), 1,
                         9, Qt::AlignCenter));
    auto* path = new ui::PainterView(std::make_shared<BioRootsPathPainter>(rootsPlantLook(m_lab), m_finalAngle));
    path->setObjectName(QStringLiteral("bio-roots-path"));
    card->addFlex(path);
    const char* goals[] = {"Үндэс гарсан", "Хоёр удаа эргүүлсэн", "Үндэс доош, иш дээш"};
    for (int i = 0; i < 3; ++i) {
        card->addSpacing(5);
        card->add(labCritChip(zirvel::tr(QString::fromUtf8(goals[i])), stars[size_t(i)],
                              QStringLiteral("bio-roots-crit-%1").arg(i)));
    }

    auto* home = new ui::Row;
    home->setCrossAlign(ui::CrossAlign::Center);
    home->add(new EmojiIcon(QStringLiteral("🏠"), 16));
    home->addSpacing(8);
    home->addFlex(labFitText(zirvel::tr(QStringLiteral("Гэртээ: "))
                                 + zirvel::tr(QStringLiteral("Шилэн саванд нойтон цаас дэвсэж шошны үр тавь. Үндэс 2 см "
                                                             "болоход савыг хажуу тийш нь хэвтүүлээд 1–2 хоног ажигла. "
                                                             "Үрийг бүү ид — түүхий шош хортой.")),
                             AppText::body(11.5, {.color = kInk, .height = 1.25, .weight = 600}), 5, 8));
    auto* homeBox = labBox(home, {.fill = kCream, .borderWidth = 2, .radius = 12, .padding = QMarginsF(10, 6, 10, 6)});
    homeBox->setObjectName(QStringLiteral("bio-roots-home"));

    const bool dark = m_lab.dark;
    auto* info = labResultInfo(
        {.keyPrefix = QStringLiteral("bio-roots"),
         .starCount = m_lab.starCount(),
         .learned = {QStringLiteral("Хүндийн хүчинд хариу үзүүлэхийг геотропизм гэнэ: үндэс доош (эерэг), иш дээш "
                                    "(сөрөг) ургана."),
                     QStringLiteral("Үндэс хүндийн хүчийг үзүүрийн дугтуйгаар мэдэрнэ."),
                     QStringLiteral("Ауксин доод талд хуримтлагдаж, үндэсний дээд тал хурдан сунана — үндэс доош "
                                    "махийна.")},
         .footer = homeBox,
         .restart = {QStringLiteral("bio-roots-restart"), QStringLiteral("ДАХИН ХИЙХ"), [this] { restart(); }},
         .variation = {QStringLiteral("bio-roots-try"),
                       dark ? QStringLiteral("Гэрэлд туршаад үз") : QStringLiteral("Харанхуйд туршаад үз"),
                       [this, dark] { restart(!dark); }},
         .otherLabs = {QStringLiteral("bio-roots-other-labs"), QStringLiteral("БУСАД ЛАБ"),
                       [this] { SimShellPage::go(QStringLiteral("/labs")); }}});
    return labSplitRow(labPanelCard(card), info, std::clamp(0.34 * w, 220.0, 320.0));
}

QGraphicsWidget* makeBioRootsLabScreen(SimShell shell)
{
    return new BioRootsLabScreen(shell);
}

}  // namespace zirvel::labs::bio_roots
