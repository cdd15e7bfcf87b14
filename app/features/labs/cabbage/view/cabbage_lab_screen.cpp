#include "app/features/labs/cabbage/view/cabbage_lab_screen.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/labs/kit/lab_floor.h"
#include "app/features/labs/kit/lab_stage_box.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "platform/media/haptics.h"
#include "platform/router/router.h"
#include "platform/time/curves.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::labs::cabbage {

namespace ui = platform::ui;
using namespace lab_kit;
using platform::media::Haptic;

namespace {

constexpr quint32 kJuicePurple = 0xFF9C36B5;
constexpr quint32 kTestedFill = 0xFFFFF6EA;
constexpr quint32 kPaleBlue = 0xFFDCEFFA;
constexpr quint32 kPaleGreen = 0xFFD6F1E7;

TextStyle bodyStyle()
{
    return AppText::body(13, {.color = kBrown, .height = 1.35, .weight = 600});
}

double lineWidth(const QString& text, const TextStyle& style)
{
    return QFontMetricsF(style.font()).horizontalAdvance(text);
}

QString wholePh(double ph)
{
    return QString::number(int(std::lround(ph)));
}

// A column whose last child is a floor strip labFloorHeight(height) high.
class FloorColumn : public ui::LayoutBox {
public:
    FloorColumn(QGraphicsWidget* body, QGraphicsWidget* floor)
        : m_body(body)
        , m_floor(floor)
    {
        adopt(body);
        adopt(floor);
    }

protected:
    QSizeF measureContent(QSizeF c) const override { return c; }
    void arrange(const QRectF& r) override
    {
        const double floorH = labFloorHeight(r.height());
        place(m_body, QRectF(r.left(), r.top(), r.width(), std::max(0.0, r.height() - floorH)));
        place(m_floor, QRectF(r.left(), r.bottom() - floorH, r.width(), floorH));
    }

private:
    QGraphicsWidget* m_body;
    QGraphicsWidget* m_floor;
};

// The cream floor strip with an ink line on top, `content` in it 12 in from the sides.
class FloorStrip : public ui::LayoutBox {
public:
    explicit FloorStrip(QGraphicsWidget* content)
        : m_content(content)
    {
        adopt(content);
    }

protected:
    QSizeF measureContent(QSizeF c) const override { return c; }
    void arrange(const QRectF& r) override
    {
        m_rect = r;
        const QRectF in = r.adjusted(12, 3, -12, 0);
        const QSizeF s = measure(m_content, QSizeF(in.width(), -1));
        place(m_content, QRectF(in.left(), in.center().y() - s.height() / 2, in.width(), s.height()));
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->fillPath(labFloorShape(m_rect), QColor::fromRgba(kCream));
        p->fillRect(QRectF(m_rect.left(), m_rect.top(), m_rect.width(), 3), QColor::fromRgba(kInk));
    }

private:
    QGraphicsWidget* m_content;
    QRectF m_rect;
};

QGraphicsWidget* floorStrip(QGraphicsWidget* content)
{
    return new FloorStrip(content);
}

// How far a cup control's content stands in from its outline at the sides.
constexpr double kCupPadding = 1;

// The six cup controls in a row, each (width − 15) / 6 wide and 3 apart, centred in the row's
// height. A cup's drawing (a 58 × 96 box) is clamp(min(s − 8, (h − 80) × 58 / 96), 18, 74) wide
// for controls s wide in a row h high, and never wider than the control's inside.
class CupRow : public ui::LayoutBox {
public:
    void add(QGraphicsWidget* control, ui::PainterView* drawing)
    {
        adopt(control);
        m_cups.push_back({control, drawing});
    }
    static double drawingWidth(double slot, double rowH)
    {
        const double w = std::clamp(std::min(slot - 8, (rowH - 80) * 58 / 96), 18.0, 74.0);
        return std::max(0.0, std::min(w, slot - 2 * (kCupPadding + 3)));
    }

protected:
    QSizeF measureContent(QSizeF c) const override
    {
        const double slot = std::max(0.0, (std::max(c.width(), 0.0) - 15) / 6);
        double h = 0;
        for (const Cup& cup : m_cups)
            h = std::max(h, measure(cup.control, QSizeF(slot, -1)).height());
        return QSizeF(std::max(c.width(), 0.0), c.height() >= 0 ? c.height() : h);
    }
    void arrange(const QRectF& r) override
    {
        const double slot = std::max(0.0, (r.width() - 15) / 6);
        const double w = drawingWidth(slot, r.height());
        if (w != m_drawingW) {
            m_drawingW = w;
            for (const Cup& cup : m_cups)
                cup.drawing->setPreferredPainterSize(QSizeF(w, w * 96 / 58));
        }
        for (std::size_t i = 0; i < m_cups.size(); ++i) {
            const double h = std::min(measure(m_cups[i].control, QSizeF(slot, -1)).height(), r.height());
            place(m_cups[i].control, QRectF(r.left() + double(i) * (slot + 3), r.center().y() - h / 2, slot, h));
        }
    }

private:
    struct Cup {
        QGraphicsWidget* control;
        ui::PainterView* drawing;
    };
    std::vector<Cup> m_cups;
    double m_drawingW = -1;
};

}  // namespace

QColor cabbageSubstance(CabbageCup cup)
{
    const auto look = [](const std::vector<ChemNamedLook>& table, const char* key) {
        const auto a = chemNamedLook(table, QString::fromLatin1(key));
        return a ? a->color() : QColor(Qt::white);
    };
    switch (cup) {
    case CabbageCup::lemon:
        return look(funLabChem(), "lemonJuice");
    case CabbageCup::vinegar:
        return look(kitchenChem(), "vinegar");
    case CabbageCup::water:
        return look(kitchenChem(), "water");
    case CabbageCup::soda:
        return look(funLabChem(), "bakingSodaSolution");
    case CabbageCup::soap:
        return look(funLabChem(), "soapyWater");
    case CabbageCup::powder:
        return look(funLabChem(), "washingPowder");
    }
    return Qt::white;
}

void CabbageLabScreen::Glide::set(double target, double now, double shown)
{
    if (target == to)
        return;
    from = shown;
    to = target;
    at = now;
}

double CabbageLabScreen::Glide::value(double now, double seconds, double (*curve)(double)) const
{
    if (at < 0)
        return to;
    const double k = std::clamp((now - at) / seconds, 0.0, 1.0);
    return from + (to - from) * curve(k);
}

namespace {
double fizzCurve(double t)
{
    static const platform::time::CubicBezier curve(0.34, 1.3, 0.64, 1.0);
    return curve(t);
}
}  // namespace

CabbageLabScreen::CabbageLabScreen(SimShell shell, QGraphicsItem* parent)
    : LabScaffold(shell, QStringLiteral("cabbage"), parent)
    , m_mixFrom(QColor::fromRgba(redCabbageColor(8.3)))
    , m_clock(this, [this](double) { tick(); })
    , m_steps({{.step = CabbageStep::juice,
                .next = CabbageStep::test,
                .ready = [this] { return m_lab.stirMinutes > 9; },
                .notReady = "Эхлээд 10 минут хутга!"},
               {.step = CabbageStep::test, .next = CabbageStep::mix, .back = CabbageStep::juice},
               {.step = CabbageStep::mix, .next = CabbageStep::result, .back = CabbageStep::test},
               {.step = CabbageStep::result}},
              stepMoves<CabbageStep>(
                  m_warnTimer, [this](CabbageStep step) { go(step); }, [this] { showWarn(); }))
{
    m_scaled = buildPage([this](double w) { return content(w); },
                         [this] { return m_steps.backLeaves(m_step); }, [this] { back(); });
    m_clock.start();
}

CabbageLabScreen::~CabbageLabScreen()
{
    m_warnTimer.cancel();
    m_clock.stop();
}

double CabbageLabScreen::juiceStrength() const
{
    return std::clamp(m_strength.value(m_clock.value(), 0.6, platform::time::curves::easeOut), 0.0, 1.0);
}

double CabbageLabScreen::lemonShown() const
{
    return m_lemon.value(m_clock.value(), 0.45, platform::time::curves::easeOut);
}

double CabbageLabScreen::fizzTarget() const
{
    if (!m_lab.fizzing())
        return 0;
    return std::max(0.3, 1 - std::max(0.0, m_lab.lemonMl / CabbageLab::kSodaCapacityMl - 0.9) / 0.35);
}

double CabbageLabScreen::fizzShown() const
{
    return m_fizz.value(m_clock.value(), 0.6, fizzCurve);
}

void CabbageLabScreen::rebuild()
{
    const double now = m_clock.value();
    m_strength.set(m_lab.stirMinutes / 10.0, now, juiceStrength());
    m_lemon.set(m_lab.lemonMl, now, lemonShown());
    m_fizz.set(fizzTarget(), now, fizzShown());
    m_scaled->rebuild();
}

void CabbageLabScreen::tick()
{
    showStage();
}

void CabbageLabScreen::showStage()
{
    const double t = m_clock.value();
    const double loop = std::fmod(t / 2.4, 1.0);
    if (m_stageView && !m_stageSize.isEmpty()) {
        if (m_step == CabbageStep::juice) {
            const double stir = std::clamp((t - m_stirAt) / 0.7, 0.0, 1.0);
            m_stageView->setPainter(std::make_shared<CabbageJuicePainter>(
                CabbageStageGeo::juice(m_stageSize), cabbageJuiceColor(juiceStrength()), loop, stir));
        } else if (m_step == CabbageStep::mix) {
            CabbageMixLook look;
            look.mix = QColor::fromRgba(redCabbageColor(m_lab.mixPh()));
            look.from = m_mixFrom;
            look.lemonMl = lemonShown();
            look.fizzing = m_lab.fizzing();
            look.dripping = m_lab.dripping();
            look.fizz = fizzShown();
            look.loop = loop;
            look.clock = std::fmod(t, 6552.0);
            const double run = (t - m_squeezeAt) / 1.4;
            look.squeeze = m_squeezeRests ? 0 : std::clamp(run, 0.0, 1.0);
            look.squeezing = !m_squeezeRests && run < 1;
            m_stageView->setPainter(
                std::make_shared<CabbageMixPainter>(CabbageStageGeo::mix(m_stageSize), look));
        }
    }
    for (const auto& [cup, view] : m_cupViews) {
        const auto& info = cabbageCupInfo(cup);
        const bool tested = std::find(m_lab.tested.begin(), m_lab.tested.end(), cup) != m_lab.tested.end();
        std::optional<QColor> juice;
        if (tested)
            juice = QColor::fromRgba(redCabbageColor(info.ph));
        std::optional<double> drop;
        const double k = (t - m_dropAt) / 1.45;
        if (m_lastCup == cup && k < 1)
            drop = std::clamp(k, 0.0, 1.0);
        view->setPainter(std::make_shared<CabbageCupPainter>(juice, cabbageSubstance(cup), drop));
    }
}

void CabbageLabScreen::stirJuice()
{
    if (!m_lab.stir()) {
        labHaptic(Haptic::HeavyImpact);
        return;
    }
    labPlay(m_lab.stirMinutes < CabbageLab::kLongestStir ? LabSound::bubble : LabSound::ding);
    labHaptic(Haptic::LightImpact);
    m_warnTimer.cancel();
    m_warn = false;
    m_stirAt = m_clock.value();
    rebuild();
}

void CabbageLabScreen::next()
{
    m_steps.next(m_step);
}

void CabbageLabScreen::showWarn()
{
    m_warnTimer.show(m_warn, this, [this] { rebuild(); });
    rebuild();
}

void CabbageLabScreen::go(CabbageStep step)
{
    m_warnTimer.cancel();
    m_step = step;
    m_warn = false;
    if (step == CabbageStep::result)
        labPlay(LabSound::ding);
    rebuild();
}

void CabbageLabScreen::testCup(CabbageCup cup)
{
    if (!m_lab.test(cup)) {
        labHaptic(Haptic::SelectionClick);
        return;
    }
    labPlay(LabSound::ding);
    labHaptic(Haptic::LightImpact);
    m_lastCup = cup;
    m_dropAt = m_clock.value();
    rebuild();
}

void CabbageLabScreen::drip()
{
    const double before = m_lab.lemonMl;
    const bool wasPink = m_lab.mixPh() <= CabbageLab::kPinkPh;
    const QColor colourBefore = QColor::fromRgba(redCabbageColor(m_lab.mixPh()));
    if (!m_lab.drip()) {
        labHaptic(Haptic::HeavyImpact);
        return;
    }
    labHaptic(Haptic::LightImpact);
    if (!wasPink && m_lab.mixPh() <= CabbageLab::kPinkPh)
        labPlay(LabSound::ding);
    else if (before == 0)
        labPlay(LabSound::hiss);
    else
        labPlay(m_lab.fizzing() ? LabSound::bubble : LabSound::drip);
    m_mixFrom = colourBefore;
    m_squeezeAt = m_clock.value();
    m_squeezeRests = false;
    rebuild();
}

void CabbageLabScreen::back()
{
    m_steps.back(m_step);
}

QGraphicsWidget* CabbageLabScreen::content(double w)
{
    m_stageView = nullptr;
    m_cupViews.clear();
    m_stageSize = {};
    const bool result = m_step == CabbageStep::result;
    auto* header = labHeader({.backKey = QStringLiteral("cabbage-back"),
                              .title = zirvel::tr(QStringLiteral("Өнгө солих шингэн")),
                              .steps = {zirvel::tr(QStringLiteral("Шүүс")), zirvel::tr(QStringLiteral("Туршилт")),
                                        zirvel::tr(QStringLiteral("Холих"))},
                              .current = int(m_step),
                              .onBack = [this] { back(); },
                              .showSteps = !result,
                              .closeIcon = result});
    const double panelW = std::clamp((w - 32) * 0.35, 250.0, 300.0);
    QGraphicsWidget* body = result ? labStageRow(resultStage(), resultPanel(panelW), panelW)
                                   : labStageRow(stage(), panel(panelW), panelW);
    QGraphicsWidget* page = labPageColumn(header, body, 8);
    showStage();
    return page;
}

QGraphicsWidget* CabbageLabScreen::panel(double panelW)
{
    const double inner = panelW - 28;
    QString title;
    QGraphicsWidget* body = nullptr;
    QGraphicsWidget* bottom = nullptr;
    const auto nextButton = [this](const char* label) {
        return labNextButton(QStringLiteral("cabbage-next"), QString::fromUtf8(label), [this] { next(); });
    };
    switch (m_step) {
    case CabbageStep::juice: {
        title = QStringLiteral("1. Шүүс бэлдэх");
        body = juiceBody();
        const bool ready = m_lab.stirMinutes > 9;
        auto* row = new ui::Row;
        row->setMainAlign(ui::MainAlign::Center);
        row->setCrossAlign(ui::CrossAlign::Center);
        row->addFlex(labFitText(QStringLiteral("ШҮҮГЭЭД ЦААШ"),
                                AppText::display(15, {.color = ready ? 0xFFFFFFFF : kGreyBrown,
                                                      .letterSpacing = 0.8, .weight = 900}),
                                1, 9, Qt::AlignCenter),
                     1, ui::FlexFit::Loose);
        if (labNextShowsArrow(inner)) {
            row->addSpacing(6);
            row->add(new EmojiIcon(QStringLiteral("➜"), 16));
        }
        auto* button = new StickerButton(row, [this] { next(); });
        button->setBackground(ready ? kOrange : kCream);
        button->setForeground(ready ? 0xFFFFFFFF : kGreyBrown);
        button->setRadius(16);
        button->setBorderWidth(3);
        button->setDepth(4);
        button->setFullWidth(true);
        button->setPadding(QMarginsF(10, 0, 10, 0));
        button->setObjectName(QStringLiteral("cabbage-next"));
        button->setData(0, ready);
        ui::setSemantics(button, {.label = zirvel::tr(QStringLiteral("ШҮҮГЭЭД ЦААШ")),
                                  .role = ui::SemanticsRole::Button,
                                  .enabled = ready});
        bottom = new ui::SizedBox(QSizeF(-1, 44), button);
        break;
    }
    case CabbageStep::test:
        title = QStringLiteral("2. Юу нэмэх вэ?");
        body = testBody();
        bottom = labAgainRow(inner, QStringLiteral("cabbage-reset"),
                          [this] {
                              labPlay(LabSound::whoosh);
                              m_lab.clearCups();
                              rebuild();
                          },
                          nextButton("ДАРААХ"), QStringLiteral("ДАРААХ"));
        break;
    case CabbageStep::mix:
    case CabbageStep::result:
        title = QStringLiteral("3. Цэнхэрийг ягаан болго");
        body = mixBody();
        bottom = labAgainRow(inner, QStringLiteral("cabbage-again"),
                          [this] {
                              labPlay(LabSound::whoosh);
                              m_squeezeRests = true;
                              m_lab.resetMix();
                              rebuild();
                          },
                          nextButton("ДҮН ХАРАХ"), QStringLiteral("ДҮН ХАРАХ"));
        break;
    }
    return labStepPanel(title, QStringLiteral("cabbage-panel-title"), body, bottom);
}

QGraphicsWidget* CabbageLabScreen::juiceBody()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(QStringLiteral("Хүрэн байцааг жижиглээд халуун усанд хий. Хутгах тусам будагч "
                                          "бодис нь усанд гарч, шүүс нил ягаан болно."),
                           bodyStyle(), 6, 10));
    column->addSpacing(10);
    column->add(labBigButton(kOrange, 0xFFFFFFFF, QStringLiteral("🔄"), QStringLiteral("cabbage-stir"),
                             QStringLiteral("ХУТГАХ +2 мин"), [this] { stirJuice(); }));
    column->addSpacing(10);
    // The tip's lead-in up to its colon stands out when it is a short one.
    const QString tip = zirvel::tr(QStringLiteral("Гэртээ: 1/4 байцаа + 2 аяга халуун ус, 10 минут."));
    const int colon = tip.indexOf(QLatin1Char(':'));
    auto* tipColumn = new ui::Column;
    tipColumn->setCrossAlign(ui::CrossAlign::Stretch);
    const TextStyle tipBody = AppText::body(12, {.color = kBrown, .height = 1.3, .weight = 600});
    if (colon >= 1 && colon <= 24) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Start);
        auto* lead = new FitText(tip.left(colon + 1), AppText::display(12, {.color = kInk, .weight = 900}));
        row->add(lead);
        row->addSpacing(4);
        auto* rest = labFitText(tip.mid(colon + 1).trimmed(), tipBody, 3, 9);
        row->addFlex(rest);
        tipColumn->add(row);
    } else {
        tipColumn->add(labFitText(tip, tipBody, 4, 9));
    }
    auto* tipBox = labBox(tipColumn, {.fill = kCream, .borderWidth = 2, .radius = 12, .padding = QMarginsF(10, 8, 10, 8)});
    tipBox->setObjectName(QStringLiteral("cabbage-home-tip"));
    column->add(tipBox);
    return column;
}

QGraphicsWidget* CabbageLabScreen::testBody()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(QStringLiteral("Шүүс хүчилд улаан, суурьт ногоон болно. Өнгө нь pH-ийг хэлж өгдөг."),
                           bodyStyle(), 5, 10));
    column->addSpacing(10);
    auto* strip = new ui::Row;
    strip->setSpacing(2);
    for (int ph = 0; ph <= 14; ++ph) {
        bool found = false;
        for (CabbageCup cup : m_lab.tested)
            found = found || std::lround(cabbageCupInfo(cup).ph) == ph;
        ui::BoxStyle s;
        s.fill = QColor::fromRgba(redCabbageColor(ph));
        s.radius = 3;
        if (found) {
            s.borderColor = QColor::fromRgba(kInk);
            s.borderWidth = 3;
        }
        auto* cell = new DecoratedBox(new ui::SizedBox(QSizeF(-1, 22)));
        cell->setBoxStyle(s);
        cell->setObjectName(QStringLiteral("cabbage-ph-%1-%2").arg(ph).arg(found ? "true" : "false"));
        strip->addFlex(cell);
    }
    column->add(strip);
    column->addSpacing(4);
    const TextStyle small = AppText::body(10.5, {.color = kBrown, .weight = 700});
    const auto three = [&](const QString& l, const QString& m, const QString& r) {
        auto* row = new ui::Row;
        row->addFlex(labFitText(l, small, 1, 7, Qt::AlignLeft | Qt::AlignVCenter));
        row->addFlex(labFitText(m, small, 1, 7, Qt::AlignCenter));
        row->addFlex(labFitText(r, small, 1, 7, Qt::AlignRight | Qt::AlignVCenter));
        return row;
    };
    column->add(three(zirvel::trArgs(QStringLiteral("pH {0}"), {QStringLiteral("0")}), QStringLiteral("7"),
                      QStringLiteral("14")));
    column->add(three(QStringLiteral("хүчил 0–6"), QStringLiteral("саармаг"), QStringLiteral("суурь 8–14")));
    return column;
}

QGraphicsWidget* CabbageLabScreen::mixBody()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(QStringLiteral("Содтой цэнхэр шүүс рүү нимбэгний шүүс дусаа. Сода дуусаад хүчил "
                                          "илүүдэхэд өнгө нь ягаан болно."),
                           bodyStyle(), 6, 10));
    column->addSpacing(10);
    column->add(labBigButton(kOrange, 0xFFFFFFFF, QStringLiteral("💧"), QStringLiteral("cabbage-drip"),
                             QStringLiteral("НИМБЭГ ДУСААХ +5 мл"), [this] { drip(); }));
    column->addSpacing(10);
    const QString label = labUpperFirst(zirvel::tr(QStringLiteral("сода")));
    const double labelW =
        std::ceil(std::clamp(lineWidth(label, AppText::body(12, {.weight = 700})), 36.0, 84.0));
    column->add(labMeter({.label = label,
                          .colour = 0xFFC9BBA9,
                          .fraction = m_lab.sodaLeft(),
                          .labelW = labelW,
                          .key = QStringLiteral("cabbage-soda-meter")}));
    column->addSpacing(10);
    column->add(labBox(labFitText(QStringLiteral("Сода + нимбэгний хүчил → CO₂↑ + ус + давс"),
                               AppText::body(12, {.color = kInk, .height = 1.25, .weight = 800}), 2, 8,
                               Qt::AlignCenter),
                       {.fill = kPaleBlue, .borderWidth = 2, .radius = 12, .padding = QMarginsF(10, 8, 10, 8)}));
    return column;
}

QString CabbageLabScreen::mixWord() const
{
    const QString name = labUpperFirst(zirvel::tr(m_lab.mixColorNameMn()));
    switch (m_lab.mixTone()) {
    case CabbageTone::acid:
        return zirvel::trArgs(QStringLiteral("{0} — хүчил"), {name});
    case CabbageTone::base:
        return zirvel::trArgs(QStringLiteral("{0} — суурь"), {name});
    case CabbageTone::neutral:
        break;
    }
    return name;
}

QGraphicsWidget* CabbageLabScreen::statusPill()
{
    QString text;
    quint32 fill = 0xFFFFFFFF;
    quint32 ink = kInk;
    if (m_warn) {
        text = zirvel::tr(QString::fromUtf8(m_steps.rule(m_step).notReady));
        fill = kRed;
        ink = 0xFFFFFFFF;
    } else if (m_step == CabbageStep::juice) {
        if (m_lab.stirMinutes > 9) {
            text = zirvel::tr(QStringLiteral("Шүүс бэлэн! Шүүгээд аягануудад хуваа"));
            fill = kPaleGreen;
        } else if (m_lab.stirMinutes > 0) {
            text = zirvel::tr(QStringLiteral("Өнгө нь гүнзгийрч байна…"));
        } else {
            text = zirvel::tr(QStringLiteral("Хутгаж эхэл!"));
        }
    } else if (m_step == CabbageStep::test) {
        switch (m_lab.testStatus()) {
        case CabbageTestStatus::both:
            text = zirvel::trCount(QStringLiteral("{0} өнгө! Хүчил ч, суурь ч оллоо"), m_lab.colorCount());
            fill = kPaleGreen;
            break;
        case CabbageTestStatus::base:
            text = zirvel::tr(QStringLiteral("Суурь оллоо — одоо хүчил хай"));
            fill = kPaleBlue;
            break;
        case CabbageTestStatus::acid:
            text = zirvel::tr(QStringLiteral("Хүчил оллоо — одоо суурь хай"));
            fill = 0xFFFDE2D6;
            break;
        case CabbageTestStatus::neutral:
            text = zirvel::tr(QStringLiteral("Ус саармаг — одоо хүчил, суурь хай"));
            break;
        case CabbageTestStatus::none:
            text = zirvel::tr(QStringLiteral("Аягыг дарж юм нэмээрэй"));
            break;
        }
    } else if (m_step == CabbageStep::mix) {
        switch (m_lab.mixStatus()) {
        case CabbageMixStatus::acidExcess:
            text = zirvel::tr(QStringLiteral("Сода дууслаа! Хүчил илүүдлээ"));
            fill = kPaleGreen;
            break;
        case CabbageMixStatus::fizzing:
            text = zirvel::tr(QStringLiteral("Хөөс гарч байна — CO₂"));
            fill = kPaleBlue;
            break;
        case CabbageMixStatus::empty:
            text = zirvel::tr(QStringLiteral("Нимбэгээ дусааж үз!"));
            break;
        }
    }
    return labPill(text, fill, ink, 12.5, QStringLiteral("cabbage-status"));
}

QGraphicsWidget* CabbageLabScreen::stage()
{
    QGraphicsWidget* inside = nullptr;
    if (m_step == CabbageStep::test) {
        inside = cupsStage();
    } else {
        m_stageView = new ui::PainterView;
        labStageViewSetUp(m_stageView);
        m_stageView->setObjectName(QStringLiteral("cabbage-stage-drawing"));
        QString title, caption, key;
        if (m_step == CabbageStep::juice) {
            title = zirvel::trArgs(QStringLiteral("{0} / 10 мин"), {QString::number(m_lab.stirMinutes)});
            caption = zirvel::tr(QStringLiteral("халуун усанд дэвтээ"));
            key = QStringLiteral("cabbage-soak-chip");
        } else {
            title = mixWord();
            caption = zirvel::trArgs(QStringLiteral("{0} мл нимбэгний шүүс"),
                                     {QString::number(std::lround(m_lab.lemonMl))});
            key = QStringLiteral("cabbage-mix-chip");
        }
        auto* chipBox = labInfoChip(title, caption, key, 18, 190);
        // The painted stage of the juice and mix steps: the chip at 12, 12, at most 190 wide.
        inside = new LabStageBox({.view = m_stageView,
                                  .onSize =
                                      [this](QSizeF size) {
                                          m_stageSize = size;
                                          showStage();
                                      },
                                  .chip = chipBox,
                                  .chipAt = {12, 12},
                                  .chipMaxW = [](QSizeF size) { return std::min(190.0, std::max(0.0, size.width() - 24)); },
                                  .pill = statusPill()});
    }
    return labStageCard(inside, QStringLiteral("cabbage-stage-card"));
}

QGraphicsWidget* CabbageLabScreen::cupsStage()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    auto* line = labFitText(QStringLiteral("Аяга бүрт нил ягаан шүүс байна. Аягыг дарж юм нэмээрэй."),
                            AppText::body(13, {.color = kInk, .height = 1.25, .weight = 700}), 2, 9);
    auto* lineBox = new DecoratedBox(line);
    lineBox->setPadding(QMarginsF(12, 10, 12, 4));
    column->add(lineBox);
    auto* cups = new CupRow;
    for (CabbageCup cup : kCabbageCups) {
        const auto& info = cabbageCupInfo(cup);
        const bool tested = std::find(m_lab.tested.begin(), m_lab.tested.end(), cup) != m_lab.tested.end();
        auto* view = new ui::PainterView;
        view->setObjectName(QStringLiteral("cabbage-cup-drawing-") + QString::fromLatin1(info.key));
        m_cupViews.push_back({cup, view});
        auto* inner = new ui::Column;
        inner->setCrossAlign(ui::CrossAlign::Stretch);
        auto* drawingRow = new ui::Row;
        drawingRow->setMainAlign(ui::MainAlign::Center);
        drawingRow->add(view);
        inner->add(drawingRow);
        inner->addSpacing(4);
        inner->add(labFitText(QString::fromUtf8(info.label),
                              AppText::body(11.5, {.color = kInk, .height = 1.1, .weight = 800}), 2, 7,
                              Qt::AlignCenter));
        inner->addSpacing(4);
        // A narrow slot shrinks the pill's word instead of cutting it.
        auto* word = new FitText(tested ? zirvel::trArgs(QStringLiteral("pH {0}"), {wholePh(info.ph)})
                                        : zirvel::tr(QStringLiteral("НЭМЭХ")),
                                 AppText::display(10.5, {.color = kInk, .weight = 900}));
        word->setMaxLines(1);
        word->setMinFontSize(6);
        word->setTextAlign(Qt::AlignCenter);
        auto* pill = new DecoratedBox(labBox(word, {.borderWidth = 2, .radius = 999, .padding = QMarginsF(5, 2, 5, 2)}));
        pill->setPadding(QMarginsF(3, 0, 3, 0));
        inner->add(pill);
        cups->add(labTile(inner, QStringLiteral("cabbage-cup-") + QString::fromLatin1(info.key),
                          [this, cup] { testCup(cup); }, tested, -1, kCupPadding),
                  view);
    }
    auto* cupsBox = new DecoratedBox(cups);
    cupsBox->setPadding(QMarginsF(6, 4, 6, 8));
    column->addFlex(cupsBox);
    auto* pillRow = new ui::Row;
    pillRow->setCrossAlign(ui::CrossAlign::Center);
    pillRow->add(statusPill());
    return new FloorColumn(column, floorStrip(pillRow));
}

namespace {

// The result's pH labels under the row of cups: the acid end at the left, the base end at the
// right, and "7" under the neutral cup (water), where the cups' row puts pH 7; centred when no
// cup is neutral.
class PhScaleRow final : public ui::LayoutBox {
public:
    PhScaleRow(QGraphicsWidget* acid, QGraphicsWidget* seven, QGraphicsWidget* base, QGraphicsWidget* cups,
               int neutral)
        : m_acid(acid)
        , m_seven(seven)
        , m_base(base)
        , m_cups(cups)
        , m_neutral(neutral)
    {
        adopt(acid);
        adopt(seven);
        adopt(base);
        QObject::connect(cups, &QGraphicsWidget::geometryChanged, this, [this] { relayout(); });
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double w = constraint.width() >= 0 ? constraint.width() : 300;
        double h = 0;
        for (QGraphicsWidget* label : {m_acid, m_seven, m_base})
            h = std::max(h, measure(label, QSizeF(w / 3, -1)).height());
        return {w, h};
    }
    void arrange(const QRectF& r) override
    {
        double centre = r.center().x();
        if (m_neutral >= 0 && m_cups && m_cups->scene() == scene() && !m_cups->size().isEmpty()) {
            const auto [left, right] = CabbageRainbowPainter::cupSpan(m_neutral, m_cups->size());
            centre = m_cups->mapToItem(this, QPointF((left + right) / 2, 0)).x();
        }
        const double sevenW = std::min(r.width() / 3, std::max(24.0, measure(m_seven, QSizeF(-1, -1)).width()));
        const double sevenLeft = std::clamp(centre - sevenW / 2, r.left(), r.right() - sevenW);
        const auto row = [&](QGraphicsWidget* label, double x0, double x1) {
            const double h = std::min(r.height(), measure(label, QSizeF(std::max(0.0, x1 - x0), -1)).height());
            place(label, QRectF(x0, r.top() + (r.height() - h) / 2, std::max(0.0, x1 - x0), h));
        };
        row(m_acid, r.left(), sevenLeft - 4);
        row(m_seven, sevenLeft, sevenLeft + sevenW);
        row(m_base, sevenLeft + sevenW + 4, r.right());
    }

private:
    QGraphicsWidget* m_acid;
    QGraphicsWidget* m_seven;
    QGraphicsWidget* m_base;
    QPointer<QGraphicsWidget> m_cups;
    int m_neutral;
};

}  // namespace

QGraphicsWidget* CabbageLabScreen::resultStage()
{
    recordResult(m_lab.stars());
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    const auto stars = m_lab.stars();
    column->addSpacing(10);
    column->add(labStars({stars[0], stars[1], stars[2]}, QStringLiteral("cabbage")));
    column->addSpacing(6);
    const int count = m_lab.starCount();
    auto* title = labFitText(count == 3 ? zirvel::tr(QStringLiteral("Гурван од!"))
                                        : zirvel::trCount(QStringLiteral("{0} од авлаа!"), count),
                             AppText::display(22, {.color = kInk, .weight = 900}), 1, 12, Qt::AlignCenter);
    title->setObjectName(QStringLiteral("cabbage-stars-title"));
    column->add(title);
    auto* colours = labFitText(zirvel::trCount(QStringLiteral("Нэг шүүс — {0} өөр өнгө"),
                                               m_lab.colorCount()),
                               AppText::body(13, {.color = kBrown, .weight = 700}), 1, 9, Qt::AlignCenter);
    colours->setObjectName(QStringLiteral("cabbage-colors"));
    column->add(colours);
    std::vector<QColor> bands;
    for (CabbageCup cup : kCabbageCups) {
        const bool tested = std::find(m_lab.tested.begin(), m_lab.tested.end(), cup) != m_lab.tested.end();
        bands.push_back(QColor::fromRgba(tested ? redCabbageColor(cabbageCupInfo(cup).ph) : kJuicePurple));
    }
    auto* rainbow = new ui::PainterView(std::make_shared<CabbageRainbowPainter>(bands));
    rainbow->setObjectName(QStringLiteral("cabbage-rainbow"));
    auto* rainbowBox = new DecoratedBox(rainbow);
    rainbowBox->setPadding(QMarginsF(12, 6, 12, 6));
    column->addFlex(rainbowBox);
    const TextStyle small = AppText::body(11, {.color = kInk, .weight = 800});
    const double first = cabbageCupInfo(kCabbageCups.front()).ph;
    const double last = cabbageCupInfo(kCabbageCups.back()).ph;
    int neutral = -1;
    for (std::size_t i = 0; i < kCabbageCups.size(); ++i)
        if (std::lround(cabbageCupInfo(kCabbageCups[i]).ph) == 7)
            neutral = int(i);
    auto* seven = labFitText(QStringLiteral("7"), small, 1, 7, Qt::AlignCenter);
    seven->setObjectName(QStringLiteral("cabbage-neutral"));
    auto* ends = new PhScaleRow(
        labFitText(zirvel::trArgs(QStringLiteral("хүчил ← pH {0}"), {wholePh(first)}), small, 1, 7), seven,
        labFitText(zirvel::trArgs(QStringLiteral("pH {0} → суурь"), {wholePh(last)}), small, 1, 7,
                   Qt::AlignRight | Qt::AlignVCenter),
        rainbow, neutral);
    return labStageCard(new FloorColumn(column, floorStrip(ends)), QStringLiteral("cabbage-stage-card"));
}

QGraphicsWidget* CabbageLabScreen::resultPanel(double panelW)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(QStringLiteral("Од бүр юуных вэ?"), AppText::display(17, {.color = kInk, .weight = 900}),
                           1, 11));
    column->addSpacing(8);
    auto* goals = new ui::Column;
    goals->setCrossAlign(ui::CrossAlign::Stretch);
    const auto stars = m_lab.stars();
    const char* texts[] = {"Хүчил оллоо (улаан, ягаан)", "Суурь оллоо (цэнхэр, ногоон)",
                           "Нимбэгээр цэнхэрийг ягаан болголоо"};
    for (int i = 0; i < 3; ++i) {
        if (i)
            goals->addSpacing(6);
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        auto* star = new ui::PainterView(std::make_shared<LabStarPainter>(stars[i]));
        star->setPreferredPainterSize(QSizeF(18, 18));
        row->add(new ui::SizedBox(QSizeF(18, 18), star));
        row->addSpacing(8);
        row->addFlex(labFitText(QString::fromUtf8(texts[i]),
                                AppText::body(12.5, {.color = kInk, .height = 1.2, .weight = 700}), 3, 8));
        auto* goal = labBox(row, {.fill = stars[i] ? kTestedFill : 0xFFFFFFFF, .padding = QMarginsF(10, 8, 10, 8)});
        goal->setObjectName(QStringLiteral("cabbage-goal-%1-%2").arg(i).arg(stars[i] ? "true" : "false"));
        goals->add(goal);
    }
    auto* scroll = new ui::ScrollView(Qt::Vertical);
    scroll->setContent(goals);
    column->addFlex(scroll);
    column->addSpacing(8);
    column->add(labAgainRow(panelW - 28, QStringLiteral("cabbage-restart"),
                         [this] {
                             m_lab.reset();
                             m_stirAt = -100;
                             m_squeezeRests = true;
                             go(CabbageStep::juice);
                         },
                         labFlexButton(QStringLiteral("cabbage-other-labs"), QStringLiteral("БУСАД ЛАБ"),
                                       [this] {
                                           m_warnTimer.cancel();
                                           SimShellPage::go(QStringLiteral("/labs"));
                                       },
                                       {.bg = kOrange, .fg = 0xFFFFFFFF, .strong = true}),
                         QStringLiteral("БУСАД ЛАБ")));
    return labPanelCard(column);
}

QGraphicsWidget* makeCabbageLabScreen(SimShell shell)
{
    return new CabbageLabScreen(shell);
}

}  // namespace zirvel::labs::cabbage
