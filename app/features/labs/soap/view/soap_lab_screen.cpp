#include "app/features/labs/soap/view/soap_lab_screen.h"

#include "app/core/format/number_text.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/labs/kit/lab_stage_box.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "platform/media/haptics.h"
#include "platform/time/curves.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/paint/colour.h"

#include <algorithm>
#include <cmath>

namespace zirvel::labs::soap {

namespace ui = platform::ui;
using namespace lab_kit;
using platform::media::Haptic;

namespace {

constexpr quint32 kTeal = 0xFF0D9D88;
constexpr quint32 kMint = 0xFFD6F1E7;
constexpr quint32 kPaleBlue = 0xFFDCEFFA;
constexpr quint32 kPalePink = 0xFFFDE2D6;
constexpr double kWhiskS = 0.72;
constexpr double kLiftS = 1.75;

TextStyle noteStyle(bool compact = false)
{
    return AppText::body(compact ? 11 : 12, {.color = kBrown, .height = 1.3, .weight = 600});
}

struct OilInfo {
    SoapOil oil;
    const char* key;
    const char* name;
    const char* tag;
    const char* inOil;      // "{0} г … тосонд"
    const char* recipe;     // "{0} г … тос + {1} г NaOH"
};
const OilInfo kOils[] = {
    {SoapOil::olive, "olive", "Чидун тос", "зөөлөн", "{0} г чидун тосонд", "{0} г чидун тос + {1} г NaOH"},
    {SoapOil::coconut, "coconut", "Наргилын тос", "их хөөстэй", "{0} г наргилын тосонд",
     "{0} г наргилын тос + {1} г NaOH"},
    {SoapOil::sunflower, "sunflower", "Наран цэцгийн тос", "түгээмэл", "{0} г наран цэцгийн тосонд",
     "{0} г наран цэцгийн тос + {1} г NaOH"}};

const OilInfo& oilInfo(SoapOil oil)
{
    return kOils[int(oil)];
}

struct ScentInfo {
    SoapScent scent;
    const char* key;
    const char* name;
};
const ScentInfo kScents[] = {
    {SoapScent::lavender, "lavender", "Лаванда"}, {SoapScent::mint, "mint", "Гаа"}, {SoapScent::orange, "orange", "Жүрж"}};

QGraphicsWidget* dot(const QColor& colour, double side)
{
    ui::BoxStyle s;
    s.fill = colour;
    s.borderColor = QColor::fromRgba(kInk);
    s.borderWidth = 2;
    s.radius = side / 2;
    auto* box = new DecoratedBox(new ui::SizedBox(QSizeF(side - 4, side - 4)));
    box->setBoxStyle(s);
    return new ui::SizedBox(QSizeF(side, side), box);
}

// minus, the value over its caption, plus; keyed `key` + "-minus", "-value" and "-plus".
QGraphicsWidget* stepper(const QString& key, const char* minusLabel, const char* plusLabel, const QString& value,
                         const QString& caption, std::function<void(int)> step)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(labSquareButton(QStringLiteral("➖"), key + QStringLiteral("-minus"), QString::fromUtf8(minusLabel),
                             [step] { step(-1); }));
    row->addSpacing(8);
    auto* shown = new ui::Column;
    shown->setCrossAlign(ui::CrossAlign::Center);
    shown->setMainAlign(ui::MainAlign::Center);
    shown->add(labFitText(value, AppText::display(16, {.color = kInk, .weight = 900}), 1, 9, Qt::AlignCenter));
    if (!caption.isEmpty())
        shown->add(labFitText(caption, AppText::body(11, {.color = kBrown, .weight = 700}), 1, 8, Qt::AlignCenter));
    auto* box = labBox(shown, {.radius = 12, .padding = QMarginsF(6, 2, 6, 2)});
    box->setObjectName(key + QStringLiteral("-value"));
    row->addFlex(new ui::SizedBox(QSizeF(-1, 46), box));
    row->addSpacing(8);
    row->add(labSquareButton(QStringLiteral("➕"), key + QStringLiteral("-plus"), QString::fromUtf8(plusLabel),
                             [step] { step(+1); }));
    return row;
}

// The NaOH gauge: the whole weighable range, the ideal band in green and the amount's marker.
class GaugePainter : public ui::Painter {
public:
    GaugePainter(double bandStart, double bandWidth, double at)
        : m_start(bandStart), m_width(bandWidth), m_at(at)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF bar(1.25, 1.25, size.width() - 2.5, size.height() - 2.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kCream));
        p.drawRoundedRect(bar, 6, 6);
        p.setBrush(QColor::fromRgba(0xFF7BD3A8));
        p.drawRect(QRectF(m_start * size.width(), bar.top(), m_width * size.width(), bar.height()));
        p.setPen(labStroke(2.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(bar, 6, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kInk));
        const double x = std::clamp(m_at * size.width() - 2, 0.0, std::max(0.0, size.width() - 4));
        p.drawRoundedRect(QRectF(x, -2, 4, size.height() + 4), 2, 2);
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto* o = dynamic_cast<const GaugePainter*>(&old);
        return !o || o->m_start != m_start || o->m_width != m_width || o->m_at != m_at;
    }

private:
    double m_start, m_width, m_at;
};

}  // namespace

SoapLabScreen::SoapLabScreen(SimShell shell, QGraphicsItem* parent)
    : LabScaffold(shell, QStringLiteral("soap"), parent)
    , m_clock(this, [this](double) { showStage(); })
    , m_steps({{.step = SoapStep::oil, .next = SoapStep::lye},
               {.step = SoapStep::lye, .next = SoapStep::stir, .back = SoapStep::oil},
               {.step = SoapStep::stir,
                .next = SoapStep::result,
                .back = SoapStep::lye,
                .ready = [this] { return m_lab.traced(); },
                .notReady = kSoapCastWarning,
                .undo =
                    [this] {
                        m_lab.unmix();
                        stillStage();
                    }},
               {.step = SoapStep::result}},
              stepMoves<SoapStep>(
                  m_warnTimer, [this](SoapStep step) { go(step); }, [this] { showWarn(); }))
{
    m_batterFrom = m_batterTo = mixColour();
    m_scaled = buildPage([this](double w) { return content(w); },
                         [this] { return m_steps.backLeaves(m_step); }, [this] { back(); });
    m_clock.start();
}

SoapLabScreen::~SoapLabScreen()
{
    m_warnTimer.cancel();
    m_clock.stop();
}

QColor SoapLabScreen::mixColour() const
{
    if (m_lab.traced() && m_lab.scent)
        return soapScentColour(*m_lab.scent);
    const SoapColours& c = soapColours();
    const QColor oil = ui::blendToward(c.oil(m_lab.oil()), c.solution, 0.3);
    return ui::blendToward(oil, c.batter, m_lab.thickness());
}

QColor SoapLabScreen::barColour() const
{
    return m_lab.scent ? soapScentColour(*m_lab.scent) : soapColours().batter;
}

void SoapLabScreen::rebuild()
{
    const QColor mix = mixColour();
    if (mix != m_batterTo) {
        const double t = m_clock.value();
        m_batterFrom = shownBatter(t);
        m_batterTo = mix;
        m_batterAt = t;
    }
    m_scaled->rebuild();
}

double SoapLabScreen::shownGrams(double t) const
{
    if (m_gramsAt < 0)
        return m_gramsTo;
    const double k = platform::time::curves::easeOutCubic(std::clamp((t - m_gramsAt) / 0.42, 0.0, 1.0));
    return m_gramsFrom + (m_gramsTo - m_gramsFrom) * k;
}

QColor SoapLabScreen::shownBatter(double t) const
{
    if (m_batterAt < 0)
        return m_batterTo;
    return ui::blendToward(m_batterFrom, m_batterTo, std::clamp((t - m_batterAt) / 0.45, 0.0, 1.0));
}

void SoapLabScreen::showStage()
{
    if (!m_stageView || m_stageSize.isEmpty())
        return;
    const double t = m_clock.value();
    SoapStageLook look;
    look.step = m_step;
    look.oil = soapColours().oil(m_lab.oil());
    look.shownGrams = shownGrams(t);
    look.gramsLabel = zirvel::trArgs(QStringLiteral("{0} г"), {QString::number(m_lab.oilGrams())});
    look.ratio = m_lab.ratio();
    look.batter = shownBatter(t);
    look.stirs = m_lab.stirs();
    look.traced = m_lab.traced();
    look.loop = std::fmod(t / 2.4, 1.0);
    if (m_whiskAt >= 0 && t - m_whiskAt < kWhiskS)
        look.whisk = (t - m_whiskAt) / kWhiskS;
    if (m_swirlAt >= 0 && t - m_swirlAt < m_swirlMs / 1000.0)
        look.swirl = (t - m_swirlAt) / (m_swirlMs / 1000.0);
    // The whisk lifts out once its last stroke has come to rest at trace.
    if (look.traced && m_whiskAt >= 0)
        look.lift = std::clamp((t - m_whiskAt - kWhiskS) / kLiftS, 0.0, 1.0);
    m_stagePainter = std::make_shared<SoapStagePainter>(SoapStageGeo(m_stageSize.width(), m_stageSize.height(), m_step),
                                                        look);
    m_stageView->setPainter(m_stagePainter);
}

void SoapLabScreen::go(SoapStep step)
{
    m_warnTimer.cancel();
    // "Next" on the lye step pours it, whatever the gear: the gear worn now is what counts.
    if (step == SoapStep::stir && m_step == SoapStep::lye) {
        m_lab.pourLye();
        labPlay(LabSound::drip);
    }
    m_step = step;
    m_warn = false;
    if (step == SoapStep::result)
        labPlay(LabSound::ding);
    rebuild();
}

void SoapLabScreen::next()
{
    m_steps.next(m_step);
}

void SoapLabScreen::back()
{
    m_steps.back(m_step);
}

void SoapLabScreen::restart()
{
    m_lab.reset();
    stillStage();
    labPlay(LabSound::whoosh);
    go(SoapStep::oil);
}

void SoapLabScreen::showWarn()
{
    m_warnTimer.show(m_warn, this, [this] { rebuild(); });
    rebuild();
}

void SoapLabScreen::stillStage()
{
    m_whiskAt = -1;
    m_swirlAt = -1;
}

void SoapLabScreen::pickOil(SoapOil oil)
{
    if (oil == m_lab.oil())
        return;
    m_lab.setOil(oil);
    labPlay(LabSound::drip);
    labHaptic(Haptic::SelectionClick);
    rebuild();
}

void SoapLabScreen::oilStep(int sign)
{
    const double t = m_clock.value();
    const double from = shownGrams(t);
    if (!m_lab.addOil(sign * SoapLab::kOilStep)) {
        labHaptic(Haptic::HeavyImpact);
        return;
    }
    m_gramsFrom = from;
    m_gramsTo = m_lab.oilGrams();
    m_gramsAt = t;
    labPlay(LabSound::drip);
    labHaptic(Haptic::LightImpact);
    rebuild();
}

void SoapLabScreen::naohStep(int sign)
{
    if (!m_lab.addNaoh(sign)) {
        labHaptic(Haptic::HeavyImpact);
        return;
    }
    labPlay(LabSound::drip);
    labHaptic(Haptic::LightImpact);
    rebuild();
}

void SoapLabScreen::stir()
{
    // A stroke after trace counts on the chip but thickens nothing: no sound, a light buzz.
    const bool thickened = m_lab.stir();
    if (!thickened) {
        rebuild();
        labHaptic(Haptic::LightImpact);
        return;
    }
    m_swirlMs = soapSwirlMs(m_lab.thickness());
    const double t = m_clock.value();
    m_whiskAt = t;
    m_swirlAt = t;
    m_warnTimer.cancel();
    m_warn = false;
    rebuild();
    if (m_lab.traced()) {
        labPlay(LabSound::bubble);
        labHaptic(Haptic::MediumImpact);
    } else {
        labPlay(LabSound::whoosh);
        labHaptic(Haptic::LightImpact);
    }
}

void SoapLabScreen::pickScent(SoapScent scent)
{
    m_lab.scent = scent;
    labPlay(LabSound::drip);
    labHaptic(Haptic::SelectionClick);
    rebuild();
}

QGraphicsWidget* SoapLabScreen::content(double w)
{
    m_stageView = nullptr;
    m_stageSize = {};
    const bool result = m_step == SoapStep::result;
    const QStringList steps{zirvel::tr(QStringLiteral("Тос")), zirvel::tr(QStringLiteral("Шүлт")),
                            zirvel::tr(QStringLiteral("Хутгах"))};
    auto* header = labHeader({.backKey = QStringLiteral("soap-back"),
                              .title = zirvel::tr(QStringLiteral("Саван хийх")),
                              .steps = steps,
                              .current = result ? int(steps.size()) - 1 : int(m_step),
                              .onBack = [this] { back(); },
                              .showSteps = !result,
                              .closeIcon = result});
    QGraphicsWidget* body = nullptr;
    if (result) {
        body = this->result(w - 32);
    } else {
        const double panelW = std::clamp(0.35 * (w - 32), 250.0, 330.0);
        body = labStageRow(stage(), panel(panelW), panelW);
    }
    return labPageColumn(header, body, 8);
}

QGraphicsWidget* SoapLabScreen::panel(double panelW)
{
    QString title;
    QGraphicsWidget* body = nullptr;
    QGraphicsWidget* bottom = nullptr;
    const auto nextButton = [this](const char* label) {
        return labNextButton(QStringLiteral("soap-next"), QString::fromUtf8(label), [this] { next(); });
    };
    switch (m_step) {
    case SoapStep::oil:
        title = QStringLiteral("1. Тос сонгох");
        body = oilBody();
        bottom = nextButton("ДАРААХ");
        break;
    case SoapStep::lye:
        title = QStringLiteral("2. Шүлт хэмжих");
        body = lyeBody();
        bottom = nextButton("ТОС РУУ ХИЙХ");
        break;
    case SoapStep::stir:
    case SoapStep::result:
        title = QStringLiteral("3. Хутга!");
        body = stirBody(panelW - 28);
        if (m_lab.traced()) {
            bottom = nextButton("ХЭВЭНД ЦУТГАХ");
        } else {
            // Cream until the batter traces; a press before that shows why it cannot be cast.
            // It still takes presses, but is announced as not ready.
            auto* cast = labFlexButton(QStringLiteral("soap-next"), QStringLiteral("ХЭВЭНД ЦУТГАХ"), [this] { next(); },
                                       {.bg = kCream, .fg = kGreyBrown, .strong = true});
            ui::setSemantics(cast, {.label = zirvel::tr(QStringLiteral("ХЭВЭНД ЦУТГАХ")),
                                    .role = ui::SemanticsRole::Button,
                                    .enabled = false});
            bottom = new ui::SizedBox(QSizeF(-1, 44), cast);
        }
        break;
    }
    body->setObjectName(QStringLiteral("soap-scroll-")
                        + QString::fromLatin1(m_step == SoapStep::oil ? "oil" : m_step == SoapStep::lye ? "lye" : "stir"));
    return labStepPanel(title, QStringLiteral("soap-panel-title"), body, bottom);
}

QGraphicsWidget* SoapLabScreen::oilBody()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    for (const OilInfo& o : kOils) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(dot(soapColours().oil(o.oil), 16));
        row->addSpacing(8);
        row->addFlex(labFitText(QString::fromUtf8(o.name), AppText::body(13, {.color = kInk, .weight = 800}), 2, 8));
        row->addSpacing(6);
        // The tag keeps to at most 36 % of the row, so the oil's name has the rest.
        row->addFlex(labFitText(QString::fromUtf8(o.tag), AppText::body(11, {.color = kGreyBrown, .height = 1.1, .weight = 700}), 2, 8,
                                Qt::AlignRight | Qt::AlignVCenter),
                     0.56, ui::FlexFit::Loose);
        const bool chosen = m_lab.oil() == o.oil;
        auto* tile = labTile(row, QStringLiteral("soap-oil-") + QString::fromLatin1(o.key),
                             [this, oil = o.oil] { pickOil(oil); }, chosen, 34);
        ui::setSemantics(tile, {.label = zirvel::tr(QString::fromUtf8(o.name)),
                                .role = ui::SemanticsRole::Button,
                                .selected = chosen});
        column->add(tile);
        column->addSpacing(6);
    }
    column->addSpacing(4);
    column->add(stepper(QStringLiteral("soap-oil"), "50 г хасах", "50 г нэмэх",
                        zirvel::trArgs(QStringLiteral("{0} г тос"), {QString::number(m_lab.oilGrams())}), {},
                        [this](int s) { oilStep(s); }));
    column->addSpacing(10);
    column->add(labFitText(QStringLiteral("Тос бүр өөр хэмжээний шүлттэй урвалд ордог. Дараагийн алхамд шүлтээ тооцно."),
                           noteStyle(), 4, 9));
    return column;
}

QGraphicsWidget* SoapLabScreen::lyeBody()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(QStringLiteral("Тосны бага зэрэг хэсгийг үлдээх хэрэгтэй — тэгвэл саван арьсанд зөөлөн. "
                                          "Шүлт илүүдвэл арьс түлэнэ."),
                           noteStyle(), 5, 9));
    column->addSpacing(10);
    column->add(stepper(QStringLiteral("soap-naoh"), "1 г хасах", "1 г нэмэх",
                        zirvel::trArgs(QStringLiteral("{0} г"), {QString::number(m_lab.naohGrams())}),
                        zirvel::trArgs(QStringLiteral("тосны {0}% үлдэнэ"), {QString::number(m_lab.oilLeftPercent())}),
                        [this](int s) { naohStep(s); }));
    column->addSpacing(10);
    auto* gauge = new ui::PainterView(std::make_shared<GaugePainter>(m_lab.idealBandStart(), m_lab.idealBandWidth(),
                                                                    m_lab.gaugeAt(m_lab.naohGrams())));
    gauge->setObjectName(QStringLiteral("soap-gauge"));
    column->add(new ui::SizedBox(QSizeF(-1, 16), gauge));
    column->addSpacing(10);
    column->add(labBox(labFitText(QStringLiteral("Шүлтийг ус руу хий — эсрэгээр БҮҮ. Уусахдаа маш их халдаг."),
                                  AppText::body(11.5, {.color = kInk, .height = 1.25, .weight = 700}), 4, 8),
                       {.fill = kPalePink, .borderWidth = 2, .radius = 12, .padding = QMarginsF(10, 8, 10, 8)}));
    return column;
}

QGraphicsWidget* SoapLabScreen::stirBody(double innerW)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(QStringLiteral("Тос шүлттэй урвалд орох тусам холимог өтгөрнө. Гадаргуу дээр зураас үлдэх "
                                          "хүртэл хутга."),
                           noteStyle(), 5, 9));
    column->addSpacing(10);
    column->add(labBigButton(kOrange, 0xFFFFFFFF, QStringLiteral("🔄"), QStringLiteral("soap-stir"),
                             QStringLiteral("ХУТГАХ"), [this] { stir(); }));
    column->addSpacing(10);
    column->add(labMeter({.label = QStringLiteral("Өтгөрөлт"),
                          .colour = kTeal,
                          .fraction = m_lab.thickness(),
                          .key = QStringLiteral("soap-thickness")}));
    column->addSpacing(12);
    column->add(labFitText(QStringLiteral("Үнэр, өнгө"), AppText::display(14, {.color = kInk, .weight = 900}), 1, 9));
    column->addSpacing(6);
    auto* chips = new ui::Row;
    chips->setSpacing(6);
    const bool stacked = (innerW - 12) / 3 < 72;
    for (const ScentInfo& s : kScents) {
        QGraphicsWidget* inside = nullptr;
        if (stacked) {
            auto* c = new ui::Column;
            c->setCrossAlign(ui::CrossAlign::Center);
            c->add(dot(soapScentColour(s.scent), 14));
            c->addSpacing(2);
            c->add(labFitText(QString::fromUtf8(s.name), AppText::body(11.5, {.color = kInk, .weight = 800}), 1, 8,
                              Qt::AlignCenter));
            inside = c;
        } else {
            auto* r = new ui::Row;
            r->setCrossAlign(ui::CrossAlign::Center);
            r->setMainAlign(ui::MainAlign::Center);
            r->add(dot(soapScentColour(s.scent), 14));
            r->addSpacing(5);
            r->addFlex(labFitText(QString::fromUtf8(s.name), AppText::body(12, {.color = kInk, .weight = 800}), 1, 8),
                       1, ui::FlexFit::Loose);
            inside = r;
        }
        const bool chosen = m_lab.scent == s.scent;
        auto* tile = labTile(inside, QStringLiteral("soap-scent-") + QString::fromLatin1(s.key),
                             [this, scent = s.scent] { pickScent(scent); }, chosen, stacked ? 50 : 40, 4);
        ui::setSemantics(tile, {.label = zirvel::tr(QString::fromUtf8(s.name)),
                                .role = ui::SemanticsRole::Button,
                                .selected = chosen});
        chips->addFlex(tile);
    }
    column->add(chips);
    return column;
}

QGraphicsWidget* SoapLabScreen::gearToggle(const QString& key, const QString& label, bool on, bool goggles)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    auto* check = labBox(new EmojiIcon(on ? QStringLiteral("✓") : QString(), 12),
                         {.fill = on ? kGreen : 0xFFFFFFFF, .borderWidth = 2, .radius = 10});
    row->add(new ui::SizedBox(QSizeF(20, 20), check));
    row->addSpacing(6);
    if (goggles)
        row->add(new ui::SizedBox(QSizeF(17, 15), new ui::PainterView(std::make_shared<SoapGogglesPainter>())));
    else
        row->add(new EmojiIcon(QStringLiteral("🧤"), 15));
    row->addSpacing(6);
    row->addFlex(labFitText(label, AppText::body(12, {.color = kInk, .weight = 800}), 2, 8), 1, ui::FlexFit::Loose);
    auto* button = new StickerButton(row, [this, goggles] {
        if (goggles)
            m_lab.goggles = !m_lab.goggles;
        else
            m_lab.gloves = !m_lab.gloves;
        labHaptic(Haptic::SelectionClick);
        rebuild();
    });
    button->setBackground(on ? kMint : 0xFFFFFFFF);
    button->setForeground(kInk);
    button->setRadius(14);
    button->setBorderWidth(2.5);
    button->setDepth(3);
    button->setPadding(QMarginsF(8, 6, 10, 6));
    button->setObjectName(key);
    ui::setSemantics(button, {.label = zirvel::tr(label), .role = ui::SemanticsRole::Checkbox, .checked = on});
    return button;
}

QGraphicsWidget* SoapLabScreen::stage()
{
    m_stageView = new ui::PainterView;
    labStageViewSetUp(m_stageView);
    m_stageView->setObjectName(QStringLiteral("soap-stage-drawing"));
    const SoapStep step = m_step;
    LabStageBoxDef def{.view = m_stageView,
                       .onSize =
                           [this](QSizeF size) {
                               m_stageSize = size;
                               showStage();
                           },
                       .chipMaxW =
                           [step](QSizeF size) {
                               const double w = size.width();
                               double maxW = 0.5 * w;
                               if (step == SoapStep::lye)
                                   maxW = w - std::clamp(0.4 * w, 120.0, 165.0) - 40;
                               else if (step == SoapStep::stir)
                                   maxW = 0.45 * w;
                               return std::max(maxW, 110.0);
                           },
                       // The gear toggles in a column at the top right.
                       .sideMaxW = [](QSizeF size) { return std::clamp(0.4 * size.width(), 120.0, 165.0); },
                       .sideFit = LabSideFit::within,
                       .floorH = [step](QSizeF size) { return SoapStageGeo(size.width(), size.height(), step).floorH; }};
    const QString oil = zirvel::tr(QString::fromUtf8(oilInfo(m_lab.oil()).name));
    switch (m_step) {
    case SoapStep::oil:
        def.chip = labInfoChip(oil,
                              zirvel::trArgs(QStringLiteral("1 г тосонд {0} г NaOH"), {numTextMnPoint(m_lab.sap(), 3)}),
                              QStringLiteral("soap-oil-chip"), 16, 1e6);
        break;
    case SoapStep::lye:
        def.chip = labInfoChip(zirvel::trArgs(QStringLiteral("{0} г NaOH"), {QString::number(m_lab.naohGrams())}),
                              zirvel::trArgs(QString::fromUtf8(oilInfo(m_lab.oil()).inOil), {QString::number(m_lab.oilGrams())}),
                              QStringLiteral("soap-naoh-chip"), 18, 1e6);
        def.side = {gearToggle(QStringLiteral("soap-gloves"), zirvel::tr(QStringLiteral("Бээлий")), m_lab.gloves, false),
                   gearToggle(QStringLiteral("soap-goggles"), zirvel::tr(QStringLiteral("Нүдний шил")), m_lab.goggles, true)};
        break;
    case SoapStep::stir: {
        const char* state = m_lab.stirs() == 0 ? "Шингэн" : m_lab.traced() ? "Пудинг шиг" : "Өтгөрч байна";
        def.chip = labInfoChip(zirvel::tr(QString::fromUtf8(state)),
                              zirvel::trCount(QStringLiteral("{0} удаа хутгасан"), m_lab.stirs()),
                              QStringLiteral("soap-stir-chip"), 18, 1e6);
        break;
    }
    case SoapStep::result:
        break;
    }
    if (m_step == SoapStep::lye || m_step == SoapStep::stir) {
        const SoapPill pill = soapStatusPill(m_lab, m_step, m_warn);
        def.pill = labPill(zirvel::tr(QString::fromUtf8(pill.text)), pill.fill, pill.whiteText ? 0xFFFFFFFF : kInk, 12.5,
                          QStringLiteral("soap-status"));
    }
    return labStageCard(new LabStageBox(std::move(def)), QStringLiteral("soap-stage-card"));
}

QGraphicsWidget* SoapLabScreen::result(double w)
{
    return labSplitRow(resultView(), resultPanel(), std::clamp(0.5 * w, 260.0, 520.0));
}

QGraphicsWidget* SoapLabScreen::resultView()
{
    recordResult(m_lab.stars());
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    const auto stars = m_lab.stars();
    column->add(labStars({stars[0], stars[1], stars[2]}, QStringLiteral("soap")));
    column->addSpacing(6);
    const int count = m_lab.starCount();
    auto* title = labFitText(count == 3 ? zirvel::tr(QStringLiteral("Гурван од!"))
                                        : zirvel::trCount(QStringLiteral("{0} од авлаа!"), count),
                             AppText::display(22, {.color = kInk, .weight = 900}), 1, 12, Qt::AlignCenter);
    title->setObjectName(QStringLiteral("soap-stars-title"));
    column->add(title);
    column->addSpacing(2);
    auto* recipe = labFitText(zirvel::trArgs(QString::fromUtf8(oilInfo(m_lab.oil()).recipe),
                                             {QString::number(m_lab.oilGrams()), QString::number(m_lab.naohGrams())}),
                              AppText::body(13, {.color = kBrown, .weight = 700}), 2, 9, Qt::AlignCenter);
    recipe->setObjectName(QStringLiteral("soap-recipe"));
    column->add(recipe);
    column->addSpacing(8);
    auto* bars = new ui::PainterView(std::make_shared<SoapBarsPainter>(barColour()));
    bars->setObjectName(QStringLiteral("soap-bars"));
    column->addFlex(bars);
    column->addSpacing(8);
    auto* foot = new ui::Row;
    foot->setCrossAlign(ui::CrossAlign::Center);
    foot->add(new EmojiIcon(QStringLiteral("⏰"), 16));
    foot->addSpacing(8);
    foot->addFlex(labFitText(QStringLiteral("4–6 долоо хоног хатаана — шүлт бүрэн урвалд орно"),
                             AppText::body(11.5, {.color = kInk, .height = 1.25, .weight = 700}), 2, 8));
    auto* footBox = labBox(foot, {.fill = kCream, .borderWidth = 2, .radius = 12, .padding = QMarginsF(10, 6, 10, 6)});
    footBox->setObjectName(QStringLiteral("soap-drying"));
    column->add(new ui::SizedBox(QSizeF(-1, -1), footBox));
    return labPanelCard(column);
}

QGraphicsWidget* SoapLabScreen::resultPanel()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(QStringLiteral("Од бүр юуных вэ?"), AppText::display(18, {.color = kInk, .weight = 900}), 1, 11));
    column->addSpacing(8);
    auto* inner = new ui::Column;
    inner->setCrossAlign(ui::CrossAlign::Stretch);
    inner->setObjectName(QStringLiteral("soap-scroll-result"));
    const char* goals[] = {"Шүлт яг таарсан (тосны 2–10% үлдсэн)", "Зураас үлдэх хүртэл хутгасан",
                           "Бээлий, нүдний шилтэй ажилласан"};
    const auto stars = m_lab.stars();
    for (int i = 0; i < 3; ++i) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(new ui::SizedBox(QSizeF(24, 24), new ui::PainterView(std::make_shared<LabStarPainter>(stars[i]))));
        row->addSpacing(8);
        row->addFlex(labFitText(QString::fromUtf8(goals[i]), AppText::body(12.5, {.color = kInk, .weight = 700}), 2, 8));
        auto* goal = labBox(row, {.fill = stars[i] ? kCream : 0xFFFFFFFF,
                                  .borderWidth = 2,
                                  .radius = 12,
                                  .padding = QMarginsF(8, 6, 8, 6)});
        goal->setObjectName(QStringLiteral("soap-goal-%1-%2").arg(i).arg(stars[i] ? "true" : "false"));
        inner->add(goal);
        inner->addSpacing(6);
    }
    inner->addSpacing(4);
    inner->add(labBox(labFitText(QStringLiteral("Тос + NaOH → саван + глицерин"),
                                 AppText::body(12.5, {.color = kInk, .height = 1.25, .weight = 800}), 2, 8, Qt::AlignCenter),
                      {.fill = kPaleBlue, .borderWidth = 2, .radius = 12, .padding = QMarginsF(10, 8, 10, 8)}));
    inner->addSpacing(8);
    inner->add(labFitText(QStringLiteral("Гэртээ шүлтгүйгээр: бэлэн глицерин савангийн суурийг хайлуулж, үнэр нэмээд "
                                         "хэвэнд цутга."),
                          noteStyle(), 4, 9));
    column->addFlex(labScrollBody(inner, QStringLiteral("soap-result")));
    column->addSpacing(10);
    auto* buttons = new ui::Row;
    buttons->setSpacing(8);
    buttons->addFlex(labFlexButton(QStringLiteral("soap-restart"), QStringLiteral("ДАХИН"), [this] { restart(); },
                                   {.strong = true}),
                     2);
    buttons->addFlex(labFlexButton(QStringLiteral("soap-other-labs"), QStringLiteral("БУСАД ЛАБ"),
                                   [this] { SimShellPage::go(QStringLiteral("/labs")); },
                                   {.bg = kOrange, .fg = 0xFFFFFFFF, .strong = true}),
                     3);
    column->add(buttons);
    return labPanelCard(column);
}

QGraphicsWidget* makeSoapLabScreen(SimShell shell)
{
    return new SoapLabScreen(shell);
}

}  // namespace zirvel::labs::soap
