#include "app/features/labs/bio_mimosa/view/bio_mimosa_lab_screen.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/labs/kit/lab_stage_box.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "platform/media/haptics.h"
#include "platform/ui/input/pointer_area.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace zirvel::labs::bio_mimosa {

namespace ui = platform::ui;
using namespace lab_kit;
using platform::media::Haptic;

namespace {

constexpr quint32 kOkFill = 0xFFDDF3E4;
constexpr double kHoldS = 0.6;
constexpr double kPressSlop = 28;

TextStyle noteStyle()
{
    return AppText::body(13, {.color = kBrown, .height = 1.35, .weight = 600});
}

const char* hintText(MimosaStep step)
{
    return step == MimosaStep::hold ? "Дарж барь" : "Энд хүр";
}

// A pill over the stage that lets presses through to the plant under it.
QGraphicsWidget* letThrough(QGraphicsWidget* pill)
{
    std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
        item->setAcceptedMouseButtons(Qt::NoButton);
        item->setAcceptTouchEvents(false);
        for (QGraphicsItem* child : item->childItems())
            walk(child);
    };
    walk(pill);
    return pill;
}

QGraphicsWidget* okBox(const char* text, const char* small = nullptr)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(QString::fromUtf8(text), AppText::body(13, {.color = kInk, .height = 1.3, .weight = 800}), 4, 9));
    if (small) {
        column->addSpacing(4);
        column->add(labFitText(QString::fromUtf8(small), AppText::body(11.5, {.color = kBrown, .height = 1.3, .weight = 600}),
                               4, 8));
    }
    auto* box = labBox(column, {.fill = kOkFill, .border = kGreen, .borderWidth = 2, .radius = 12,
                                .padding = QMarginsF(10, 8, 10, 8)});
    box->setObjectName(QStringLiteral("bio-mimosa-status"));
    return box;
}

QGraphicsWidget* bodyColumn(const QString& text)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(text, noteStyle(), 6, 9));
    return column;
}

}  // namespace

BioMimosaLabScreen::BioMimosaLabScreen(SimShell shell, QGraphicsItem* parent)
    : LabScaffold(shell, QStringLiteral("bio-mimosa"), parent)
    , m_clock(this, [this](double) { onTick(); })
    , m_shaker([this] { onPhoneShake(); })
    , m_steps({{.step = MimosaStep::touch,
                .next = MimosaStep::hold,
                .ready = [this] { return m_lab.touched; },
                .notReady = "Эхлээд навчинд хүр!"},
               {.step = MimosaStep::hold,
                .next = MimosaStep::shake,
                .back = MimosaStep::touch,
                .ready = [this] { return m_lab.held; },
                .notReady = "Эхлээд бариулыг дарж барь!"},
               {.step = MimosaStep::shake,
                .next = MimosaStep::wait,
                .back = MimosaStep::hold,
                .ready = [this] { return m_lab.shaken; },
                .notReady = "Эхлээд ургамлаа сэгсэр!"},
               {.step = MimosaStep::wait,
                .next = MimosaStep::result,
                .back = MimosaStep::shake,
                .ready = [this] { return m_lab.fastForwardAt.has_value(); },
                .notReady = "Эхлээд цагийг урагшлуул!"},
               {.step = MimosaStep::result}},
              stepMoves<MimosaStep>(
                  m_warnTimer, [this](MimosaStep step) { go(step); },
                  [this] { showWarn(zirvel::tr(QString::fromUtf8(m_steps.rule(m_lab.step).notReady))); }))
{
    m_scaled = buildPage([this](double w) { return content(w); },
                         [this] { return m_steps.backLeaves(m_lab.step); }, [this] { back(); });
    m_clock.start();
}

BioMimosaLabScreen::~BioMimosaLabScreen()
{
    m_shaker.stop();
    m_warnTimer.cancel();
    m_clock.stop();
}

void BioMimosaLabScreen::rebuild()
{
    m_scaled->rebuild();
}

std::optional<QPointF> BioMimosaLabScreen::hintPoint() const
{
    if (!m_geo)
        return std::nullopt;
    return mimosaHintPoint(*m_geo, m_lab, now(), m_press.has_value());
}

void BioMimosaLabScreen::onTick()
{
    const double t = now();
    if (m_press && m_lab.step == MimosaStep::hold && t - m_press->start >= kHoldS) {
        const int leaf = m_press->hit.leaf;
        m_press.reset();
        hold(leaf);
    }
    if (m_lab.step == MimosaStep::wait && m_lab.fastForwardAt && !m_lab.reopened && m_lab.checkReopened(t)) {
        labHaptic(Haptic::LightImpact);
        rebuild();
    }
    if (m_clockFace)
        m_clockFace->setPainter(std::make_shared<MimosaClockPainter>(m_lab.fastForwardProgress(t).value_or(0)));
    showStage();
}

void BioMimosaLabScreen::showStage()
{
    if (!m_stageView || m_stageSize.isEmpty())
        return;
    MimosaStageLook look{.lab = m_lab, .now = now(), .hint = hintPoint(), .backdrop = false};
    if (m_press) {
        look.pressAt = m_press->at;
        look.pressStart = m_press->start;
    }
    m_stagePainter = std::make_shared<MimosaPainter>(std::move(look));
    m_stageView->setPainter(m_stagePainter);
}

void BioMimosaLabScreen::go(MimosaStep step)
{
    m_press.reset();
    if (step == MimosaStep::result)
        m_lab.checkReopened(now());
    m_lab.step = step;
    m_warnTimer.cancel();
    m_warn = false;
    m_warnText.reset();
    if (step == MimosaStep::result)
        labPlay(LabSound::ding);
    rebuild();
    syncShaker();
}

void BioMimosaLabScreen::next()
{
    m_steps.next(m_lab.step);
}

void BioMimosaLabScreen::back()
{
    m_steps.back(m_lab.step);
}

void BioMimosaLabScreen::restart(std::optional<MimosaStart> start)
{
    m_lab.reset(start);
    go(MimosaStep::touch);
}

void BioMimosaLabScreen::showWarn(const QString& text)
{
    m_warnText = text;
    m_warnTimer.show(m_warn, this, [this] {
        m_warnText.reset();
        rebuild();
    });
    rebuild();
}

void BioMimosaLabScreen::syncShaker()
{
    if (m_lab.step == MimosaStep::shake && !m_lab.shaken)
        m_shaker.start();
    else
        m_shaker.stop();
}

void BioMimosaLabScreen::onPhoneShake()
{
    if (!scene() || m_lab.step != MimosaStep::shake || m_lab.shaken)
        return;
    shake();
}

void BioMimosaLabScreen::touch(int leaf, int pinna, int pair)
{
    if (!m_lab.touch(leaf, pinna, pair, now()))
        return;
    labPlay(LabSound::whoosh);
    labHaptic(Haptic::LightImpact);
    rebuild();
}

void BioMimosaLabScreen::hold(int leaf)
{
    if (!m_lab.hold(leaf, now()))
        return;
    labPlay(LabSound::pop);
    labHaptic(Haptic::MediumImpact);
    rebuild();
}

void BioMimosaLabScreen::shake()
{
    if (m_lab.step != MimosaStep::shake)
        return;
    m_lab.shake(now());
    labPlay(LabSound::whoosh);
    labHaptic(Haptic::HeavyImpact);
    rebuild();
    syncShaker();
}

void BioMimosaLabScreen::fastForward()
{
    if (!m_lab.fastForward(now()))
        return;
    labPlay(LabSound::drip);
    labHaptic(Haptic::LightImpact);
    rebuild();
}

void BioMimosaLabScreen::pointerDown(int pointer, QPointF at)
{
    if (!m_geo || m_press)
        return;
    const auto hit = m_geo->hitTest(at, m_lab, now());
    if (!hit)
        return;
    switch (m_lab.step) {
    case MimosaStep::touch:
    case MimosaStep::shake:
    case MimosaStep::wait:
        touch(hit->leaf, hit->pinna, hit->pair);
        break;
    case MimosaStep::hold:
        // The page keeps its items while the press lasts (the stage under the pointer among
        // them): the hint pill goes and the stage shows the press ring.
        m_press = Press{pointer, at, now(), *hit};
        if (m_hintPill)
            m_hintPill->setVisible(false);
        showStage();
        break;
    case MimosaStep::result:
        break;
    }
}

void BioMimosaLabScreen::pointerMove(int pointer, QPointF at)
{
    if (!m_press || m_press->pointer != pointer)
        return;
    const QPointF d = at - m_press->at;
    if (std::hypot(d.x(), d.y()) > kPressSlop)
        dropPress();
}

void BioMimosaLabScreen::pointerUp(int pointer)
{
    if (!m_press || m_press->pointer != pointer)
        return;
    const MimosaHit hit = m_press->hit;
    m_press.reset();
    // A short press acts as a touch, and until a hold was made it says how to make one.
    const bool warn = !m_lab.held;
    if (m_lab.touch(hit.leaf, hit.pinna, hit.pair, now())) {
        labPlay(LabSound::whoosh);
        labHaptic(Haptic::LightImpact);
    }
    if (warn)
        showWarn(zirvel::tr(QString::fromUtf8(kMimosaHoldLonger)));
    else
        rebuild();
}

void BioMimosaLabScreen::dropPress()
{
    if (!m_press)
        return;
    m_press.reset();
    if (m_hintPill)
        m_hintPill->setVisible(true);
    showStage();
}

QGraphicsWidget* BioMimosaLabScreen::content(double w)
{
    m_stageView = nullptr;
    m_clockFace = nullptr;
    m_hintPill = nullptr;
    m_stageSize = {};
    const bool result = m_lab.step == MimosaStep::result;
    auto* header = labHeader({.backKey = QStringLiteral("bio-mimosa-back"),
                              .title = zirvel::tr(QStringLiteral("Ичимхий мимоз")),
                              .steps = {zirvel::tr(QStringLiteral("Хүр")), zirvel::tr(QStringLiteral("Дар")),
                                        zirvel::tr(QStringLiteral("Сэгсэр")), zirvel::tr(QStringLiteral("Хүлээ"))},
                              .current = int(m_lab.step),
                              .onBack = [this] { back(); },
                              .showSteps = !result,
                              .closeIcon = result});
    QGraphicsWidget* body = nullptr;
    if (result) {
        body = this->result(w - 32);
    } else {
        const double panelW = std::clamp(0.32 * (w - 32), 250.0, 330.0);
        body = labStageRow(stage(), panel(), panelW);
    }
    return labPageColumn(header, body, 8);
}

QGraphicsWidget* BioMimosaLabScreen::stage()
{
    m_stageView = mimosaStageView();
    m_stageView->setObjectName(QStringLiteral("bio-mimosa-stage-drawing"));
    const bool hinted =
        (m_lab.step == MimosaStep::touch && !m_lab.touched) || (m_lab.step == MimosaStep::hold && !m_lab.held);
    auto* box = new LabStageBox(
        {.view = m_stageView,
         .onSize =
             [this](QSizeF size) {
                 m_stageSize = size;
                 if (!m_geo || m_geo->size() != size)
                     m_geo.emplace(size);
                 showStage();
             },
         // For each size: the area taking the pointer over the whole stage, the hint pill beside
         // the hinted point and the warning at the top. The pills let presses through to the area.
         .overlays =
             [this, hinted](QSizeF size, LabStageBox& b) {
                 auto* area = new ui::PointerArea;
                 area->setObjectName(QStringLiteral("bio-mimosa-stage"));
                 area->setContent(new ui::SizedBox(size));
                 area->setOnDown([this](const ui::PointerEvent& e) { pointerDown(e.id, e.local); });
                 area->setOnMove([this](const ui::PointerEvent& e) { pointerMove(e.id, e.local); });
                 area->setOnUp([this](const ui::PointerEvent& e) { pointerUp(e.id); });
                 area->setOnCancel([this](int id) {
                     if (m_press && m_press->pointer == id)
                         dropPress();
                 });
                 b.add(area, QRectF(QPointF(), size));
                 m_hintPill = nullptr;
                 if (const auto at = hintPoint(); hinted && at) {
                     const QString text = zirvel::tr(QString::fromUtf8(hintText(m_lab.step)));
                     auto* pill = letThrough(hintPill());
                     const QSizeF natural = LabStageBox::measure(pill, QSizeF(-1, -1));
                     const QSizeF pillSize(std::min(natural.width(), std::max(size.width() - 12, 60.0)),
                                           natural.height());
                     const QRectF rect = mimosaHintPillRect(*at, size, m_geo ? m_geo->u() : 1.0,
                                                            mimosaHintEstimate(int(text.size())), pillSize);
                     b.add(pill, QRectF(rect.topLeft(), QSizeF(rect.width(), -1)));
                     m_hintPill = pill;
                     if (m_press)
                         pill->setVisible(false);
                 }
                 if (m_warnText)
                     b.add(letThrough(labPill(*m_warnText, kRed, 0xFFFFFFFF, 13, QStringLiteral("bio-mimosa-warning"))),
                           QRectF(12, 10, std::max(size.width() - 24, 60.0), -1), Qt::AlignHCenter);
             }});
    return labStageCard(box, QStringLiteral("bio-mimosa-stage-card"));
}

QGraphicsWidget* BioMimosaLabScreen::hintPill()
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new EmojiIcon(QStringLiteral("👆"), 16));
    row->addSpacing(6);
    row->add(labFitText(QString::fromUtf8(hintText(m_lab.step)), AppText::display(13, {.color = kInk, .weight = 900}), 1, 9));
    auto* pill = labBox(row, {.fill = 0xFFFFFFFF, .border = kOrange, .borderWidth = 2.5, .radius = 999,
                              .padding = QMarginsF(12, 5, 14, 5)});
    pill->setObjectName(QStringLiteral("bio-mimosa-hint"));
    return pill;
}

QGraphicsWidget* BioMimosaLabScreen::panel()
{
    QString title;
    QGraphicsWidget* body = nullptr;
    switch (m_lab.step) {
    case MimosaStep::touch:
        title = QStringLiteral("1. Навчинд хүр");
        body = touchBody();
        break;
    case MimosaStep::hold:
        title = QStringLiteral("2. Бариулыг дарж барь");
        body = holdBody();
        break;
    case MimosaStep::shake:
        title = QStringLiteral("3. Ургамлыг сэгсэр");
        body = shakeBody();
        break;
    case MimosaStep::wait:
    case MimosaStep::result:
        title = QStringLiteral("4. Хүлээ");
        body = waitBody();
        break;
    }
    auto* bottom = labNextButton(QStringLiteral("bio-mimosa-next"),
                                 m_lab.step == MimosaStep::wait ? QStringLiteral("ДҮН ХАРАХ") : QStringLiteral("ДАРААХ"),
                                 [this] { next(); });
    return labStepPanel(title, QStringLiteral("bio-mimosa-title"), body, bottom);
}

QGraphicsWidget* BioMimosaLabScreen::touchBody()
{
    auto* column = static_cast<ui::Column*>(bodyColumn(
        m_lab.start == MimosaStart::tip
            ? QStringLiteral("Нэг навчны үзүүр дээр дараарай. Жижиг навчинцарууд юу болохыг хараарай.")
            : QStringLiteral("Нэг навчны бариул дээр дараарай. Жижиг навчинцарууд юу болохыг хараарай.")));
    if (m_lab.touched) {
        column->addSpacing(10);
        column->add(okBox("Навчинцарууд хос хосоороо хумигдлаа!", "Хүрэхэд хумигддаг тул «ичимхий» гэж нэрлэдэг."));
    }
    return column;
}

QGraphicsWidget* BioMimosaLabScreen::holdBody()
{
    auto* column = static_cast<ui::Column*>(
        bodyColumn(QStringLiteral("Өөр навчны бариулыг удаан дарж бариарай.")));
    if (m_lab.held) {
        column->addSpacing(10);
        column->add(okBox("Навч бүхэлдээ унжлаа!"));
    }
    return column;
}

QGraphicsWidget* BioMimosaLabScreen::shakeBody()
{
    auto* column = static_cast<ui::Column*>(bodyColumn(QStringLiteral("СЭГСРЭХ товчийг дараарай.")));
    column->addSpacing(10);
    column->add(labBigButton(0xFFFFFFFF, kInk, QStringLiteral("📳"), QStringLiteral("bio-mimosa-shake"),
                             QStringLiteral("СЭГСРЭХ"), [this] { shake(); }));
    if (m_lab.shaken) {
        column->addSpacing(10);
        column->add(okBox("Бүх навч хумигдаж унжлаа!"));
    }
    return column;
}

QGraphicsWidget* BioMimosaLabScreen::waitBody()
{
    auto* column = static_cast<ui::Column*>(bodyColumn(QStringLiteral("Мимоз хэдэн минутын дараа дахин дэлгэрнэ.")));
    column->addSpacing(10);
    column->add(labBigButton(kYellow, kInk, QStringLiteral("⏩"), QStringLiteral("bio-mimosa-ff"),
                             QStringLiteral("ЦАГ УРАГШЛУУЛАХ"), [this] { fastForward(); }));
    if (m_lab.reopened) {
        column->addSpacing(10);
        column->add(okBox("Эсүүд дахин ус авч, навч дэлгэрлээ!"));
    } else if (m_lab.fastForwardAt) {
        column->addSpacing(10);
        column->add(clockRow());
    }
    return column;
}

QGraphicsWidget* BioMimosaLabScreen::clockRow()
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    m_clockFace = new ui::PainterView(
        std::make_shared<MimosaClockPainter>(m_lab.fastForwardProgress(now()).value_or(0)));
    m_clockFace->setObjectName(QStringLiteral("bio-mimosa-clock-face"));
    row->add(new ui::SizedBox(QSizeF(40, 40), m_clockFace));
    row->addSpacing(10);
    auto* lines = new ui::Column;
    lines->setCrossAlign(ui::CrossAlign::Stretch);
    lines->add(labFitText(QStringLiteral("Цаг урагшилж байна"), AppText::display(13, {.color = kInk, .weight = 900}), 2, 9));
    lines->add(labFitText(QStringLiteral("Жинхэнэдээ хэдэн минут"), AppText::body(11.5, {.color = kBrown, .weight = 700}),
                          2, 8));
    row->addFlex(lines);
    auto* box = labBox(row, {.fill = kCream, .borderWidth = 2, .radius = 14, .padding = QMarginsF(10, 8, 10, 8)});
    box->setObjectName(QStringLiteral("bio-mimosa-clock"));
    return box;
}

QGraphicsWidget* BioMimosaLabScreen::result(double w)
{
    return labSplitRow(resultCard(), resultInfo(), std::clamp(0.36 * w, 230.0, 340.0));
}

QGraphicsWidget* BioMimosaLabScreen::resultCard()
{
    recordResult(m_lab.stars());
    // The plant at rest: a lab in its start state at clock value 0, without the floor.
    static const MimosaLab restingPlant;
    auto* picture = new ui::PainterView(
        std::make_shared<MimosaPainter>(MimosaStageLook{.lab = restingPlant, .now = 0, .floor = false}));
    picture->setObjectName(QStringLiteral("bio-mimosa-resting"));
    auto* home = labFitText(
        QStringLiteral("Гэртээ: Цэцгийн дэлгүүрт ичимхий мимоз байвал навчинд нь хуруугаараа зөөлөн хүрээд үз."),
        AppText::body(11.5, {.color = kBrown, .height = 1.25, .weight = 700}), 4, 8, Qt::AlignCenter);
    home->setObjectName(QStringLiteral("bio-mimosa-home"));
    return labResultCard({.stars = m_lab.stars(),
                          .keyPrefix = QStringLiteral("bio-mimosa"),
                          .picture = picture,
                          .name = QStringLiteral("Чиний мимоз"),
                          .nameKey = QStringLiteral("bio-mimosa-name"),
                          .stats = {home}});
}

QGraphicsWidget* BioMimosaLabScreen::resultInfo()
{
    auto* chips = new ui::Flow;
    chips->setSpacing(6);
    chips->setRunSpacing(6);
    const auto stars = m_lab.stars();
    const char* names[] = {"Навч хумигдсан", "Навч унжсан", "Дахин дэлгэрсэн"};
    for (int i = 0; i < 3; ++i)
        chips->add(labCritChip(zirvel::tr(QString::fromUtf8(names[i])), stars[i],
                               QStringLiteral("bio-mimosa-crit-%1-%2").arg(i).arg(stars[i] ? "true" : "false")));
    const bool fromTip = m_lab.start == MimosaStart::tip;
    return labResultInfo(
        {.keyPrefix = QStringLiteral("bio-mimosa"),
         .starCount = m_lab.starCount(),
         .chips = chips,
         .learned = {QStringLiteral("Хүрэхэд навчинцарын суурийн эсүүдээс ус гарч, эсүүд тургороо алдана — навчинцар "
                                    "хумигдана."),
                     QStringLiteral("Ургамалд мэдрэл, булчин байхгүй. Энэ нь ургалт биш, эсийн тургорын огцом өөрчлөлт."),
                     QStringLiteral("Хумигдах чиглэл нь хаанаас хүрснээс хамаардаггүй — тропизм биш.")},
         .restart = {QStringLiteral("bio-mimosa-restart"), QStringLiteral("ДАХИН ХИЙХ"), [this] { restart(std::nullopt); }},
         .variation = {QStringLiteral("bio-mimosa-try"),
                       fromTip ? QStringLiteral("Сууринаас нь хүрээд үз") : QStringLiteral("Үзүүрээс нь хүрээд үз"),
                       [this, fromTip] { restart(fromTip ? MimosaStart::base : MimosaStart::tip); }},
         .otherLabs = {QStringLiteral("bio-mimosa-other-labs"), QStringLiteral("БУСАД ЛАБ"), [this] { leaveLab(); }}});
}

QGraphicsWidget* makeBioMimosaLabScreen(SimShell shell)
{
    return new BioMimosaLabScreen(shell);
}

}  // namespace zirvel::labs::bio_mimosa
