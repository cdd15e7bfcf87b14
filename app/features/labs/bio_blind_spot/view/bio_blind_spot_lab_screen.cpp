#include "app/features/labs/bio_blind_spot/view/bio_blind_spot_lab_screen.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/desktop_zoom.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/labs/bio_blind_spot/view/bio_blind_spot_painters.h"
#include "app/features/labs/kit/lab_stage_box.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "platform/media/haptics.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/motion/ticker_mode.h"

#include <algorithm>
#include <cmath>

namespace zirvel::labs::bio_blind_spot {

namespace ui = platform::ui;
using namespace lab_kit;
using platform::media::Haptic;

namespace {

constexpr quint32 kPaleBlue = 0xFFDCEFFA;
constexpr quint32 kPaleOrange = 0xFFFDE2D6;
constexpr quint32 kPaleGreen = 0xFFDDF3E6;
constexpr quint32 kWhite = 0xFFFFFFFF;
const char* const kTooSoon = "Эхлээд утсаа аажмаар ойртуул!";

QString key(const char* suffix)
{
    return QStringLiteral("bio-blind-spot-") + QString::fromLatin1(suffix);
}

struct StepText {
    const char* title;
    const char* instruction;
    bool leftOpen;
    bool rightOpen;
};

StepText stepText(BlindSpotStep step)
{
    switch (step) {
    case BlindSpotStep::left:
        return {"2. Зүүн нүд",
                "Тэмдгүүд байраа сольсон. Одоо баруун нүдээ аниад зүүн нүдээрээ «+» руу ширтээд утсаа "
                "аажмаар ойртуулаарай.",
                true, false};
    case BlindSpotStep::line:
        return {"3. Тархи нөхнө",
                "Цэг одоо шугам дээр байна. Зүүн нүдээ аниад «+» руу ширтээрэй: цэг алга болоход тэр "
                "газарт шугам тасарсан уу?",
                false, true};
    case BlindSpotStep::right:
    case BlindSpotStep::result:
        break;
    }
    return {"1. Баруун нүд",
            "Зүүн нүдээ аниад баруун нүдээрээ «+» руу ширтээрэй. Утсаа сунгасан гартаа бариад аажмаар "
            "ойртуулаарай.",
            false, true};
}

std::vector<LabStepRule<BlindSpotStep>> stepRules()
{
    std::vector<LabStepRule<BlindSpotStep>> rules;
    for (BlindSpotStep s : {BlindSpotStep::right, BlindSpotStep::left, BlindSpotStep::line, BlindSpotStep::result})
        rules.push_back({.step = s, .next = blindSpotNextOf(s), .back = blindSpotBackOf(s)});
    return rules;
}

}  // namespace

BioBlindSpotLabScreen::BioBlindSpotLabScreen(SimShell shell, QGraphicsItem* parent)
    : LabScaffold(shell, QStringLiteral("bio-blind-spot"), parent)
    , m_steps(stepRules(), stepMoves<BlindSpotStep>(m_warnTimer, [this](BlindSpotStep s) { go(s); }, [] {}))
    , m_cross(QRectF(), std::chrono::milliseconds(kGlideMs), platform::time::curves::easeInOut)
    , m_dot(QRectF(), std::chrono::milliseconds(kGlideMs), platform::time::curves::easeInOut)
{
    const auto moved = [this] { showMarks(); };
    m_cross.onChanged(moved);
    m_dot.onChanged(moved);
    m_cross.setMuteQuery(ui::mutedWhileHidden(this));
    m_dot.setMuteQuery(ui::mutedWhileHidden(this));
    m_scaled = buildPage([this](double w) { return content(w); },
                         [this] { return m_steps.backLeaves(m_lab.step); },
                         [this] { m_steps.back(m_lab.step); });
    m_zoomWatch = DesktopZoom::current().listen([this](const double&) { rebuild(); });
    startLook();
}

BioBlindSpotLabScreen::~BioBlindSpotLabScreen()
{
    m_warnTimer.cancel();
    m_lookTimer.cancel();
    m_crossView = m_dotView = nullptr;
}

double BioBlindSpotLabScreen::pxPerCm() const
{
    const double desktop = blind_spot_geometry::pxPerCm(BlindSpotScreen::desktop);
    if (DesktopZoom::isComputer().value())
        return desktop / std::clamp(DesktopZoom::current().value(), 1.0, 3.0);
    return desktop;
}

void BioBlindSpotLabScreen::go(BlindSpotStep step)
{
    m_lab.step = step;
    afterStepChange();
    rebuild();
}

void BioBlindSpotLabScreen::startLook()
{
    m_lookTimer.cancel();
    m_lookReady = false;
    m_lookTimer = platform::time::source().after(std::chrono::milliseconds(kLookMs), [this] { m_lookReady = true; });
}

void BioBlindSpotLabScreen::showWarn(const QString& text)
{
    m_warning = text;
    m_warnTimer.restart([this] {
        if (!scene())
            return;
        m_warning.reset();
        rebuild();
    });
    rebuild();
}

void BioBlindSpotLabScreen::afterStepChange()
{
    m_warnTimer.cancel();
    m_warning.reset();
    if (m_lab.step == BlindSpotStep::result) {
        m_lookTimer.cancel();
        labPlay(LabSound::ding);
    } else {
        startLook();
    }
}

void BioBlindSpotLabScreen::report()
{
    if (m_lab.report(m_lookReady ? BlindSpotLab::kLookSeconds : 0) == BlindSpotReport::tooSoon) {
        labHaptic(Haptic::HeavyImpact);
        showWarn(zirvel::tr(QString::fromUtf8(kTooSoon)));
        return;
    }
    labPlay(LabSound::pop);
    labHaptic(Haptic::MediumImpact);
    m_warnTimer.cancel();
    m_warning.reset();
    rebuild();
}

void BioBlindSpotLabScreen::next()
{
    labPlay(LabSound::whoosh);
    labHaptic(Haptic::LightImpact);
    m_steps.next(m_lab.step);
}

void BioBlindSpotLabScreen::restart(std::optional<double> spacingCm)
{
    labPlay(LabSound::drip);
    m_lab.reset(spacingCm);
    afterStepChange();
    rebuild();
}

void BioBlindSpotLabScreen::showMarks()
{
    if (m_crossView)
        m_crossView->setGeometry(m_cross.value());
    if (m_dotView)
        m_dotView->setGeometry(m_dot.value());
}

void BioBlindSpotLabScreen::placeMarks(QSizeF stage)
{
    if (!m_layout)
        return;
    const double y = stage.height() / 2, s = m_layout->markSize;
    const QRectF cross(m_layout->crossX - s / 2, y - s / 2, s, s);
    const QRectF dot(m_layout->dotX - s / 2, y - s / 2, s, s);
    if (!m_marksPlaced) {
        m_marksPlaced = true;
        m_cross.jumpTo(cross);
        m_dot.jumpTo(dot);
    } else {
        m_cross.animateTo(cross);
        m_dot.animateTo(dot);
    }
    showMarks();
}

QGraphicsWidget* BioBlindSpotLabScreen::content(double w)
{
    m_crossView = m_dotView = nullptr;
    const bool result = m_lab.step == BlindSpotStep::result;
    const double contentW = w - 32;
    auto* header = labHeader({.backKey = key("back"),
                              .title = zirvel::tr(QStringLiteral("Алга болдог цэг")),
                              .steps = {zirvel::tr(QStringLiteral("Баруун нүд")), zirvel::tr(QStringLiteral("Зүүн нүд")),
                                        zirvel::tr(QStringLiteral("Шугам"))},
                              .current = int(m_lab.step),
                              .onBack = [this] { m_steps.back(m_lab.step); },
                              .showSteps = !result,
                              .closeIcon = result});
    if (result)
        return labPageColumn(header, this->result(contentW), 8);

    // The marks of this step at their real size on the stage's inside (the card's border is 3).
    const double scale = m_scaled ? m_scaled->scale() : 1.0;
    m_layout = blind_spot_geometry::layout(m_lab.step != BlindSpotStep::left,
                                           m_lab.step == BlindSpotStep::line ? 2.0 : 0.0, pxPerCm(), scale,
                                           contentW - 6, m_lab.spacingCm);
    if (m_lab.step != BlindSpotStep::line)
        m_lastLayout = m_layout;
    auto* body = new ui::Column;
    body->setCrossAlign(ui::CrossAlign::Stretch);
    body->addFlex(stage());
    body->addSpacing(10);
    body->add(new ui::SizedBox(QSizeF(-1, 136), panel(contentW)));
    return labPageColumn(header, body, 8);
}

QGraphicsWidget* BioBlindSpotLabScreen::stage()
{
    // The line (third step only) is the stage's drawing; the cross and the dot stand on it where
    // their glides are, and the warning pill across the top.
    auto* drawing = new ui::PainterView;
    const std::optional<BlindSpotLayout> line =
        m_lab.step == BlindSpotStep::line ? m_layout : std::nullopt;
    if (line)
        drawing->setObjectName(key("line"));
    const std::optional<QString> warning = m_warning;
    auto* box = new LabStageBox(
        {.view = drawing,
         .onSize =
             [this, drawing, line](QSizeF size) {
                 if (line) {
                     // From 1 cm beyond the cross, past the dot, to 14 from the stage's edge.
                     const double dir = line->crossX < line->dotX ? 1 : -1;
                     drawing->setPainter(std::make_shared<BsLinePainter>(
                         line->crossX + dir * line->unitsPerCm, dir > 0 ? size.width() - 14 : 14,
                         size.height() / 2, line->lineWidth));
                 }
                 placeMarks(size);
             },
         .overlays =
             [warning](QSizeF size, LabStageBox& b) {
                 if (warning)
                     b.add(labPill(*warning, kRed, kWhite, 13, key("warning")),
                           QRectF(12, 10, size.width() - 24, -1), Qt::AlignHCenter | Qt::AlignTop);
             }});
    const auto mark = [box](ui::PainterPtr painter, const char* name) {
        auto* view = new ui::PainterView(std::move(painter), box);
        view->setObjectName(key(name));
        view->setZValue(1);
        return view;
    };
    m_crossView = mark(std::make_shared<BsCrossPainter>(), "cross");
    m_dotView = mark(std::make_shared<BsDotPainter>(), "dot");
    showMarks();
    return labStageCard(box, key("stage"));
}

QGraphicsWidget* BioBlindSpotLabScreen::eyes(bool leftOpen, bool rightOpen)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->setSpacing(4);
    const auto eye = [](const char* side, bool open) {
        auto* view = new ui::PainterView(std::make_shared<BsEyeGlyphPainter>(open));
        view->setObjectName(QStringLiteral("bio-blind-spot-eye-") + QString::fromLatin1(side)
                            + (open ? QStringLiteral("-open") : QStringLiteral("-closed")));
        return new ui::SizedBox(QSizeF(30, 21), view);
    };
    row->add(eye("left", leftOpen));
    row->add(eye("right", rightOpen));
    return row;
}

QGraphicsWidget* BioBlindSpotLabScreen::panel(double contentW)
{
    const StepText t = stepText(m_lab.step);
    auto* text = new ui::Column;
    text->setCrossAlign(ui::CrossAlign::Stretch);
    auto* titleRow = new ui::Row;
    titleRow->setCrossAlign(ui::CrossAlign::Center);
    titleRow->add(eyes(t.leftOpen, t.rightOpen));
    titleRow->addSpacing(8);
    auto* title = labFitText(QString::fromUtf8(t.title), AppText::display(16, {.color = kInk, .weight = 900}), 1, 10);
    title->setObjectName(key("step-title"));
    titleRow->addFlex(title);
    text->add(titleRow);
    text->addSpacing(4);
    auto* instruction = labFitText(QString::fromUtf8(t.instruction),
                                   AppText::body(12, {.color = kBrown, .height = 1.25, .weight = 600}), 4, 8);
    instruction->setObjectName(key("instruction"));
    text->addFlex(instruction);
    text->addSpacing(2);
    const QString hint = DesktopZoom::isComputer().value()
                             ? QStringLiteral("Компьютерийн дэлгэцэд зай ойролцоо — утсаараа туршаарай")
                             : zirvel::trArgs(QStringLiteral("Зай ≈ {0} см · цэг нүднээс {1} см-т алга болно"),
                                              {m_layout->spacingLabel(), m_layout->rangeLabel()});
    auto* hintText = labFitText(hint, AppText::body(11, {.color = kGreyBrown, .height = 1.2, .weight = 600}), 2, 8);
    hintText->setObjectName(key("hint"));
    text->add(hintText);

    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(text);
    row->addSpacing(12);
    row->add(new ui::SizedBox(QSizeF(std::clamp(0.3 * contentW, 200.0, 260.0), -1), buttons()));
    return labPanelCard(row);
}

QGraphicsWidget* BioBlindSpotLabScreen::buttons()
{
    const bool line = m_lab.step == BlindSpotStep::line;
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->setMainAlign(ui::MainAlign::End);
    column->setSpacing(10);
    if (!m_lab.reported()) {
        column->add(labBigButton(kOrange, kWhite, line ? QStringLiteral("➖") : QStringLiteral("🙈"), key("gone"),
                                 line ? QStringLiteral("ШУГАМ ТАСРААГҮЙ") : QStringLiteral("АЛГА БОЛЛОО"),
                                 [this] { report(); }));
        column->add(labFlexButton(key("skip"), QStringLiteral("Алгасах"), [this] { next(); }));
        return column;
    }
    auto* seen = new ui::Row;
    seen->setCrossAlign(ui::CrossAlign::Center);
    seen->add(new EmojiIcon(QStringLiteral("✅"), 16));
    seen->addSpacing(6);
    seen->addFlex(labFitText(line ? QStringLiteral("Шугам тасраагүйг чи харлаа") : QStringLiteral("Алга болсныг чи харлаа"),
                             AppText::body(12, {.color = 0xFF12755A, .weight = 800}), 2, 8));
    auto* box = labBox(seen, {.fill = kPaleGreen, .border = kGreen, .borderWidth = 2.5, .radius = 12,
                              .padding = QMarginsF(10, 2, 10, 2)});
    box->setObjectName(key("seen"));
    column->add(new ui::SizedBox(QSizeF(-1, 42), box));
    column->add(labNextButton(key("next"), line ? QStringLiteral("ДҮН ХАРАХ") : QStringLiteral("ДАРААХ"),
                              [this] { next(); }));
    return column;
}

QGraphicsWidget* BioBlindSpotLabScreen::result(double contentW)
{
    return labSplitRow(resultCard(), resultInfo(), std::clamp(0.36 * contentW, 230.0, 320.0));
}

QGraphicsWidget* BioBlindSpotLabScreen::resultCard()
{
    recordResult(m_lab.stars());
    const auto stars = m_lab.stars();
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labStars(std::vector<bool>(stars.begin(), stars.end()), QStringLiteral("bio-blind-spot")));
    column->addSpacing(6);
    auto* section = new ui::PainterView(std::make_shared<BsEyeSectionPainter>(
        BsEyeLabels{.blindSpot = QStringLiteral("сохор толбо"),
                    .opticNerve = QStringLiteral("харааны мэдрэл"),
                    .retina = QStringLiteral("торлог")}));
    section->setObjectName(key("eye-section"));
    column->addFlex(section);
    column->addSpacing(6);
    const QString spacing = m_lastLayout ? m_lastLayout->spacingLabel()
                                         : QString::number(static_cast<long long>(std::round(m_lab.spacingCm)));
    const QString range = m_lastLayout ? m_lastLayout->rangeLabel() : QString();
    const auto cm = [](const QString& v) {
        return v.isEmpty() ? v : zirvel::trArgs(QStringLiteral("{0} см"), {v});
    };
    auto* stats = new ui::Row;
    stats->setSpacing(6);
    stats->addFlex(new ui::SizedBox(QSizeF(-1, 60), labStat(cm(spacing), QStringLiteral("Тэмдгийн зай"), kPaleBlue,
                                                            key("stat-spacing"))));
    stats->addFlex(new ui::SizedBox(QSizeF(-1, 60), labStat(cm(range), QStringLiteral("Алга болох зай"), kPaleOrange,
                                                            key("stat-range"))));
    column->add(stats);
    return labPanelCard(column);
}

QGraphicsWidget* BioBlindSpotLabScreen::resultInfo()
{
    const auto stars = m_lab.stars();
    auto* chips = new ui::Column;
    chips->setCrossAlign(ui::CrossAlign::Stretch);
    auto* chipRow = new ui::Row;
    chipRow->setSpacing(6);
    const char* crit[] = {"Баруун нүд", "Зүүн нүд", "Шугам нөхөгдсөн"};
    for (int i = 0; i < 3; ++i)
        chipRow->addFlex(labCritChip(zirvel::tr(QString::fromUtf8(crit[i])), stars[size_t(i)],
                                     QStringLiteral("bio-blind-spot-crit-%1-%2").arg(i).arg(stars[size_t(i)] ? "true" : "false")));
    chips->add(chipRow);
    chips->addSpacing(8);
    auto* honest = labFitText(QStringLiteral("Апп чиний нүдийг харж чадахгүй — од нь чиний дарсан товчоор өгөгдөнө."),
                              AppText::body(11.5, {.color = kBrown, .height = 1.25, .weight = 600}), 3, 8);
    honest->setObjectName(key("honest"));
    chips->add(honest);
    chips->addSpacing(8);
    auto* why = new ui::Column;
    why->setCrossAlign(ui::CrossAlign::Stretch);
    why->add(labFitText(QStringLiteral("Яагаад алга болдог вэ?"), AppText::display(14, {.color = kInk, .weight = 900}), 1, 10));
    why->addSpacing(4);
    why->add(labFitText(QStringLiteral("Харааны мэдрэл нүднээс гарах газарт гэрэл мэдрэх эс байхгүй — сохор толбо. "
                                       "Цэгийн дүрс сохор толбонд буухад чи түүнийг харахгүй. Өдөр тутам нөгөө нүд "
                                       "хардаг, тархи хоосон хэсгийг эргэн тойрны дүрсээр нөхдөг тул бид анзаардаггүй."),
                        AppText::body(12, {.color = kInk, .height = 1.3, .weight = 600}), 8, 8));
    auto* whyBox = labBox(why, {.fill = kCream, .borderWidth = 2.5, .radius = 14, .padding = QMarginsF(12, 10, 12, 10)});
    whyBox->setObjectName(key("why"));
    chips->add(whyBox);
    chips->addSpacing(8);
    auto* home = new ui::Row;
    home->setCrossAlign(ui::CrossAlign::Start);
    home->add(labFitText(QStringLiteral("Гэртээ:"), AppText::body(12, {.color = 0xFF12755A, .weight = 900}), 1, 9));
    home->addSpacing(4);
    home->addFlex(labFitText(QStringLiteral("цаасан дээр «+», «●»-ийг 6–8 см зайтай зураад найздаа туршуул."),
                             AppText::body(12, {.color = kBrown, .height = 1.3, .weight = 600}), 3, 8));
    home->setObjectName(key("home"));
    chips->add(home);

    const int other = m_lab.otherSpacingCm();
    return labResultInfo({.keyPrefix = QStringLiteral("bio-blind-spot"),
                          .starCount = m_lab.starCount(),
                          .chips = chips,
                          .restart = {key("restart"), QStringLiteral("ДАХИН ХИЙХ"), [this] { restart(); }},
                          .variation = {key("try"),
                                        zirvel::trArgs(QStringLiteral("{0} см зайгаар туршаад үз"), {QString::number(other)}),
                                        [this, other] { restart(double(other)); }},
                          .otherLabs = {key("other-labs"), QStringLiteral("БУСАД ЛАБ"), [this] {
                                            m_warnTimer.cancel();
                                            m_lookTimer.cancel();
                                            leaveLab();
                                        }}});
}

QGraphicsWidget* makeBioBlindSpotLabScreen(SimShell shell)
{
    return new BioBlindSpotLabScreen(shell);
}

}  // namespace zirvel::labs::bio_blind_spot
