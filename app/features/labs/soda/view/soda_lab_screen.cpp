#include "app/features/labs/soda/view/soda_lab_screen.h"

#include "app/core/content/content_image.h"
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
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/ticker_mode.h"
#include "platform/ui/paint/painter_view.h"

#include <QGraphicsScene>
#include <algorithm>
#include <cmath>

namespace zirvel::labs::soda {

namespace ui = platform::ui;
using namespace lab_kit;



namespace {

QString celsius(SodaTemp t)
{
    return QString::number(sodaTempInfo(t).celsius) + QStringLiteral(" °C");
}

TextStyle bodyStyle()
{
    return AppText::body(13, {.color = kBrown, .height = 1.35, .weight = 600});
}

ui::PainterView* painted(ui::PainterPtr painter, QSizeF size)
{
    auto* v = new ui::PainterView(std::move(painter));
    v->setPreferredPainterSize(size);
    return v;
}

struct ZoneLook {
    const char* message;
    quint32 fill, border;
};
ZoneLook zoneLook(SodaPressureZone z)
{
    switch (z) {
    case SodaPressureZone::empty:
        return {"ШАХ товчийг дараад CO₂ оруул!", kCream, kInk};
    case SodaPressureZone::low:
        return {"CO₂ бага байна. Дахиад шах!", kCream, kInk};
    case SodaPressureZone::good:
        return {"Ундааны яг тохирох даралт!", 0xFFD6F1E7, kGreen};
    case SodaPressureZone::high:
        return {"Их байна — болгоомжтой.", 0xFFFFF4D6, 0xFFEAB308};
    case SodaPressureZone::danger:
        return {"Хэт их даралт! Лонх хагарч мэднэ.", 0xFFFBE0DC, kRed};
    }
    return {"", kCream, kInk};
}

struct FlavourInfo {
    SodaIngredient ingredient;
    const char* key;
    const char* label;
    const char* picture;  // empty: the caramel drawing
};
const FlavourInfo kFlavours[] = {
    {SodaIngredient::caramel, "caramel", "Карамель", ""},
    {SodaIngredient::lemon, "lemon", "Нимбэг", "assets/images/icons/pics/lemon.png"},
    {SodaIngredient::sugar, "sugar", "Элсэн чихэр", "assets/images/icons/pics/sugar-cube.png"},
    {SodaIngredient::honey, "honey", "Зөгийн бал", "assets/images/icons/pics/honey.png"},
};

}  // namespace

SodaLabScreen::SodaLabScreen(SimShell shell, QGraphicsItem* parent)
    : LabScaffold(shell, QStringLiteral("soda"), parent)
    , m_run(SodaEffects{[](LabSound s) { labPlay(s); },
                        [](platform::media::Haptic h) { labHaptic(h); }})
    , m_shaker([this] { onPhoneShake(); })
    , m_clock(this, [this](double) { tick(); })
{
    m_scaled = buildPage([this](double w) { return content(w); },
                         [this] { return m_run.backLeavesPage(); }, [this] { back(); });
    m_clock.start();
}

SodaLabScreen::~SodaLabScreen()
{
    m_shaker.stop();
    m_warnTimer.cancel();
    m_clock.stop();
}

void SodaLabScreen::onPhoneShake()
{
    if (!isVisible() || !scene() || !m_run.acceptsShake())
        return;
    apply([this] { m_run.shake(m_clock.value()); });
}

void SodaLabScreen::apply(const std::function<void()>& change)
{
    change();
    rebuild();
}

void SodaLabScreen::rebuild()
{
    const double p = m_run.lab.pressure;
    if (p != m_gaugeTo) {
        m_gaugeFrom = gaugeValue();
        m_gaugeTo = p;
        m_gaugeAt = m_clock.value();
    }
    const double ph = m_run.lab.ph();
    if (ph != m_phTo) {
        m_phFrom = markerPh();
        m_phTo = ph;
        m_phAt = m_clock.value();
    }
    m_scaled->rebuild();
}

double SodaLabScreen::gaugeValue() const
{
    if (m_gaugeAt < 0)
        return m_gaugeTo;
    const double k = std::clamp((m_clock.value() - m_gaugeAt) / 0.32, 0.0, 1.0);
    return m_gaugeFrom + (m_gaugeTo - m_gaugeFrom) * platform::time::curves::easeOutBack(k);
}

double SodaLabScreen::markerPh() const
{
    if (m_phAt < 0)
        return m_phTo;
    const double k = std::clamp((m_clock.value() - m_phAt) / 0.3, 0.0, 1.0);
    return m_phFrom + (m_phTo - m_phFrom) * platform::time::curves::easeOut(k);
}

void SodaLabScreen::tick()
{
    m_run.clockTick(m_clock.value());
    showStage();
    if (m_gaugeView)
        m_gaugeView->setPainter(std::make_shared<SodaGaugePainter>(gaugeValue()));
    if (m_marker && m_markerWidth > 0)
        m_marker->setPos(std::clamp(markerPh(), 0.0, 14.0) / 14 * m_markerWidth - 7, m_marker->pos().y());
}

void SodaLabScreen::showStage()
{
    if (!m_stageView || !m_geo)
        return;
    SodaStageTimes times;
    times.clock = m_clock.value();
    times.loop = std::fmod(m_clock.value() / 2.6, 1.0);
    times.wiggle = m_run.shakeAt < -50 ? 0 : std::clamp((m_clock.value() - m_run.shakeAt) / 0.42, 0.0, 1.0);
    m_stagePainter = std::make_shared<SodaStagePainter>(*m_geo, sodaViewFor(m_run, *m_geo), times);
    m_stageView->setPainter(m_stagePainter);
}

void SodaLabScreen::syncShaker()
{
    if (m_run.acceptsShake())
        m_shaker.start();
    else
        m_shaker.stop();
}

void SodaLabScreen::go(SodaStep step)
{
    apply([&] { m_run.go(step); });
    syncShaker();
}

void SodaLabScreen::handle(SodaRun::Outcome outcome)
{
    if (outcome == SodaRun::Outcome::warned) {
        m_warnTimer.restart([this] {
            if (!isVisible())
                return;
            m_run.clearWarn();
            rebuild();
        });
    } else if (outcome == SodaRun::Outcome::leave) {
        leaveLab();
        return;
    }
    syncShaker();
    rebuild();
}

void SodaLabScreen::back()
{
    handle(m_run.back());
}

QGraphicsWidget* SodaLabScreen::content(double w)
{
    m_stageView = nullptr;
    m_gaugeView = nullptr;
    m_marker = nullptr;
    QGraphicsWidget* body = nullptr;
    if (m_run.step == SodaStep::result)
        body = result(w - 32);
    else
        body = labStageRow(stage(), panel(), std::clamp(0.32 * (w - 32), 250.0, 330.0));
    return labPageColumn(header(), body, 10);
}

QGraphicsWidget* SodaLabScreen::header()
{
    const bool result = m_run.step == SodaStep::result;
    return labHeader({.backKey = QStringLiteral("soda-back"),
                      .title = zirvel::tr(QStringLiteral("Ундаа хийх лаб")),
                      .steps = {zirvel::tr(QStringLiteral("Ус")), zirvel::tr(QStringLiteral("CO₂")),
                                zirvel::tr(QStringLiteral("Амт")), zirvel::tr(QStringLiteral("Онгойлго"))},
                      .current = int(m_run.step),
                      .onBack = [this] { back(); },
                      .showSteps = !result,
                      .closeIcon = result});
}

QGraphicsWidget* SodaLabScreen::panel()
{
    QString title;
    QGraphicsWidget* body = nullptr;
    QGraphicsWidget* buttons = nullptr;
    const auto next = [this](const char* label) {
        return labNextButton(QStringLiteral("soda-next"), QString::fromUtf8(label),
                             [this] { handle(m_run.next()); });
    };
    switch (m_run.step) {
    case SodaStep::water:
        title = QStringLiteral("1. Ус бэлдэх");
        body = waterBody();
        buttons = next("ДАРААХ");
        break;
    case SodaStep::gas: {
        title = QStringLiteral("2. CO₂ шахах");
        body = gasBody();
        auto* row = new ui::Row;
        row->setSpacing(8);
        row->addFlex(labFlexButton(QStringLiteral("soda-release"), QStringLiteral("Хийг гаргах"),
                                   [this] { apply([this] { m_run.release(); }); }));
        row->addFlex(next("ДАРААХ"));
        buttons = row;
        break;
    }
    case SodaStep::flavor:
        title = QStringLiteral("3. Амт нэмэх");
        body = flavorBody();
        buttons = next("ДАРААХ");
        break;
    case SodaStep::open:
    case SodaStep::result:
        title = QStringLiteral("4. Сэгсрээд онгойлго!");
        body = openBody();
        buttons = next("ДҮН ХАРАХ");
        break;
    }
    QGraphicsWidget* water = nullptr;
    if (m_run.step == SodaStep::gas)
        water = labFitText(zirvel::trArgs(QStringLiteral("{0} °C ус"),
                                          {QString::number(sodaTempInfo(m_run.lab.temp).celsius)}),
                           AppText::body(12, {.color = kBrown, .weight = 700}), 1, 9);
    return labStepPanel(title, QStringLiteral("soda-panel-title"), body, buttons, water);
}

QGraphicsWidget* SodaLabScreen::waterBody()
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(labFitText(QStringLiteral("Хүйтэн ус CO₂-ийг илүү сайн уусгадаг. Усныхаа температурыг сонго."),
                     bodyStyle(), 4, 10));
    for (SodaTemp t : {SodaTemp::cold, SodaTemp::room, SodaTemp::warm}) {
        const SodaTempInfo& info = sodaTempInfo(t);
        column->addSpacing(8);
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(new ContentImage(QString::fromUtf8(info.picture), 22, 22));
        row->addSpacing(8);
        row->addFlex(labFitText(QString::fromUtf8(info.label),
                          AppText::body(13, {.color = kInk, .height = 1.1, .weight = 800}), 2, 9));
        row->add(new FitText(celsius(t), AppText::display(13, {.color = kInk, .weight = 900})));
        column->add(labTile(row, QStringLiteral("soda-temp-") + QString::fromLatin1(info.key),
                            [this, t] { apply([this, t] { m_run.pickTemp(t); }); },
                            m_run.lab.temp == t));
    }
    column->addSpacing(12);
    const SodaTempInfo& now = sodaTempInfo(m_run.lab.temp);
    column->add(labMeter({.label = QStringLiteral("Уусах CO₂"),
                          .colour = kBlue,
                          .fraction = m_run.lab.atOneAtm() / 2.8,
                          .trailing = zirvel::tr(QString::fromUtf8(now.word)),
                          .key = QStringLiteral("soda-solubility")}));
    return column;
}

QGraphicsWidget* SodaLabScreen::gasBody()
{
    const SodaLab& lab = m_run.lab;
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    auto* top = new ui::Row;
    top->setCrossAlign(ui::CrossAlign::Center);
    m_gaugeView = painted(std::make_shared<SodaGaugePainter>(gaugeValue()), QSizeF(124, 70));
    m_gaugeView->setObjectName(QStringLiteral("soda-gauge"));
    top->add(new ui::SizedBox(QSizeF(124, 70), m_gaugeView));
    top->addSpacing(10);
    auto* reading = new ui::Column;
    auto* value = new FitText(sodaFixed1(lab.pressure),
                              AppText::display(30, {.color = kInk, .height = 1.0, .weight = 900}));
    value->setObjectName(QStringLiteral("soda-pressure"));
    reading->add(value);
    reading->add(labFitText(QStringLiteral("атм даралт"), AppText::body(12, {.color = kBrown, .weight = 700}),
                      1, 9));
    top->addFlex(reading);
    column->add(top);
    column->addSpacing(8);
    const ZoneLook look = zoneLook(lab.zone());
    auto* message = labBox(labFitText(QString::fromUtf8(look.message),
                             AppText::body(12.5, {.color = kInk, .height = 1.2, .weight = 800}), 2, 9),
                        {.fill = look.fill, .border = look.border, .padding = QMarginsF(10, 6, 10, 6)});
    message->setObjectName(QStringLiteral("soda-zone"));
    column->add(message);
    column->addSpacing(8);
    auto* phRow = new ui::Row;
    phRow->setCrossAlign(ui::CrossAlign::Center);
    const double ph = lab.ph();
    auto* phText = labFitText(zirvel::trArgs(ph >= 6.95 ? QStringLiteral("pH {0} · саармаг")
                                          : QStringLiteral("pH {0} · хүчиллэг"),
                               {sodaFixed1(ph)}),
                        AppText::body(12.5, {.color = kInk, .weight = 800}), 1, 9);
    phText->setObjectName(QStringLiteral("soda-ph"));
    phRow->addFlex(phText);
    phRow->addSpacing(8);
    phRow->add(labFitText(zirvel::trArgs(QStringLiteral("CO₂ {0} г/л"), {sodaFixed1(lab.dissolved())}),
                    AppText::body(12.5, {.color = kBlue, .weight = 800}), 1, 9));
    column->add(phRow);
    column->addSpacing(6);
    // pH bar: the gradient bar with the marker gliding above it.
    class PhBar : public ui::LayoutBox {
    public:
        PhBar(SodaLabScreen* screen)
            : m_screen(screen)
        {
            class BarPainter : public ui::Painter {
            public:
                void paint(QPainter& p, QSizeF s) const override
                {
                    p.setRenderHint(QPainter::Antialiasing);
                    const QRectF r(1.25, s.height() - 13 + 1.25, s.width() - 2.5, 13 - 2.5);
                    QLinearGradient g(r.topLeft(), r.topRight());
                    g.setColorAt(0, QColor::fromRgba(0xFFD94B3D));
                    g.setColorAt(0.18, QColor::fromRgba(0xFFF0662B));
                    g.setColorAt(0.34, QColor::fromRgba(0xFFFFD166));
                    g.setColorAt(0.5, QColor::fromRgba(0xFF7CD3B5));
                    g.setColorAt(0.72, QColor::fromRgba(0xFF3D84C6));
                    g.setColorAt(1, QColor::fromRgba(0xFF8E5CD4));
                    p.setBrush(g);
                    p.setPen(labStroke(2.5));
                    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
                }
                bool shouldRepaint(const Painter&) const override { return false; }
            };
            m_bar = painted(std::make_shared<BarPainter>(), QSizeF(100, 22));
            m_marker = painted(std::make_shared<SodaMarkerPainter>(), QSizeF(14, 10));
            m_marker->setObjectName(QStringLiteral("soda-ph-marker"));
            adopt(m_bar);
            adopt(m_marker);
        }

    protected:
        QSizeF measureContent(QSizeF c) const override { return {c.width() > 0 ? c.width() : 200, 22}; }
        void arrange(const QRectF& r) override
        {
            place(m_bar, r);
            place(m_marker, QRectF(r.left() + std::clamp(m_screen->markerPh(), 0.0, 14.0) / 14 * r.width() - 7,
                                   r.top(), 14, 10));
            m_screen->m_marker = m_marker;
            m_screen->m_markerWidth = r.width();
        }

    private:
        SodaLabScreen* m_screen;
        QGraphicsWidget* m_bar;
        QGraphicsWidget* m_marker;
    };
    column->add(new PhBar(this));
    return column;
}

QGraphicsWidget* SodaLabScreen::flavorBody()
{
    const SodaLab& lab = m_run.lab;
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    for (int rowIndex = 0; rowIndex < 2; ++rowIndex) {
        auto* row = new ui::Row;
        row->setSpacing(8);
        for (int k = 0; k < 2; ++k) {
            const FlavourInfo& f = kFlavours[rowIndex * 2 + k];
            const int n = lab.amount(f.ingredient);
            auto* tile = new ui::Column;
            tile->setCrossAlign(ui::CrossAlign::Center);
            tile->setMainAlign(ui::MainAlign::Center);
            QGraphicsWidget* picture = *f.picture
                ? static_cast<QGraphicsWidget*>(new ContentImage(QString::fromUtf8(f.picture), 28, 28))
                : painted(std::make_shared<SodaCaramelPainter>(), QSizeF(28, 28));
            tile->add(new ui::SizedBox(QSizeF(28, 28), picture));
            tile->add(labFitText(QString::fromUtf8(f.label),
                           AppText::body(12, {.color = kInk, .height = 1.1, .weight = 800}), 2, 8,
                           Qt::AlignCenter));
            auto* badgeText = new FitText(QString::number(n),
                                          AppText::display(12, {.color = n ? 0xFFFFFFFFu : kInk,
                                                                .weight = 900}));
            badgeText->setTextAlign(Qt::AlignCenter);
            auto* badge = labBox(badgeText, {.fill = n ? kOrange : 0xFFFFFFFF, .borderWidth = 2, .radius = 11});
            badge->setObjectName(QStringLiteral("soda-count-") + QString::fromLatin1(f.key));
            auto* stack = new ui::Stack;
            const SodaIngredient ingredient = f.ingredient;
            stack->add(labTile(tile, QStringLiteral("soda-ing-") + QString::fromLatin1(f.key),
                               [this, ingredient] { apply([this, ingredient] { m_run.addIngredient(ingredient); }); },
                               n > 0, 64));
            stack->add(new ui::Padding(QMarginsF(0, 0, 0, 0), new ui::SizedBox(QSizeF(22, 22), badge)),
                       Qt::AlignRight | Qt::AlignTop);
            row->addFlex(stack);
        }
        column->add(row);
        column->addSpacing(8);
    }
    column->addSpacing(4);
    const struct {
        const char* label;
        double value;
        quint32 colour;
        const char* key;
    } meters[] = {{"Исгэлэн", lab.sour(), kYellow, "soda-sour"},
                  {"Чихэрлэг", lab.sweet(), kPink, "soda-sweet"},
                  {"CO₂", lab.fizz(), kBlue, "soda-fizz"}};
    for (const auto& m : meters) {
        column->add(labMeter({.label = QString::fromUtf8(m.label), .colour = m.colour,
                              .fraction = m.value, .labelW = 70,
                              .key = QString::fromLatin1(m.key)}));
        column->addSpacing(6);
    }
    return column;
}

QGraphicsWidget* SodaLabScreen::openBody()
{
    const SodaLab& lab = m_run.lab;
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    if (!lab.opened) {
        column->add(labFitText(QStringLiteral("Товчийг дараад сэгсэр. Олон сэгсрэх тусам хөөс өндөр оргилно."),
                         bodyStyle(), 4, 10));
        column->addSpacing(10);
        column->add(labBigButton(0xFFFFFFFF, kInk, QStringLiteral("📳"), QStringLiteral("soda-shake"),
                                 QStringLiteral("СЭГСРЭХ"),
                                 [this] { apply([this] { m_run.shake(m_clock.value()); }); }));
        column->addSpacing(10);
        column->add(labBigButton(kOrange, 0xFFFFFFFF, QStringLiteral("🎉"), QStringLiteral("soda-open"),
                                 QStringLiteral("ТАГ ОНГОЙЛГОХ"), [this] {
                                     apply([this] { m_run.open(m_clock.value()); });
                                     m_shaker.stop();
                                 }));
        return column;
    }
    auto* why = new ui::Column;
    why->setCrossAlign(ui::CrossAlign::Stretch);
    why->add(labFitText(QStringLiteral("Яагаад оргилсон бэ?"),
                  AppText::display(14, {.color = kInk, .weight = 900}), 1, 10));
    const QStringList paragraphs = {
        zirvel::tr(QStringLiteral("Таг онгойход даралт буурч, CO₂ усанд муу уусдаг болно. Илүүдэл CO₂ бөмбөлөг болж гарна.")),
        zirvel::trArgs(QStringLiteral("{0} атм-д {1} г/л CO₂ уусна, 1 атм-д ердөө {2} г/л. Илүүдэл {3} г/л нь хөөс болж гарна."),
               {sodaFmt(lab.pressure), sodaFixed1(lab.dissolved()), sodaFixed1(lab.atOneAtm()),
                sodaFixed1(lab.excess())}),
        zirvel::tr(QStringLiteral("Сэгсрэхэд шингэнд олон жижиг бөмбөлөг холилдож, CO₂ тэдгээрээр хурдан гардаг тул хөөс илүү оргилно.")),
    };
    for (int i = 0; i < paragraphs.size(); ++i) {
        why->addSpacing(5);
        auto* p = labFitText(paragraphs[i], AppText::body(12, {.color = kBrown, .height = 1.3, .weight = 600}),
                       6, 9);
        p->setObjectName(QStringLiteral("soda-why-") + QString::number(i));
        why->add(p);
    }
    column->add(labBox(why, {.fill = 0xFFE4F2FB, .radius = 14, .padding = QMarginsF(10, 8, 10, 8)}));
    return column;
}

QGraphicsWidget* SodaLabScreen::stage()
{
    m_stageView = new ui::PainterView;
    labStageViewSetUp(m_stageView);
    m_stageView->setObjectName(QStringLiteral("soda-stage-drawing"));
    const SodaStep step = m_run.step;
    auto* stageBox = new LabStageBox({.view = m_stageView,
                                      .key = QStringLiteral("soda-stage"),
                                      .onSize =
                                          [this, step](QSizeF size) {
                                              m_geo = SodaStageGeo(size, step);
                                              showStage();
                                          },
                                      .overlays = [this](QSizeF, LabStageBox& b) { overlays(*m_geo, b); }});
    m_geo.reset();
    return labStageCard(stageBox, QStringLiteral("soda-stage-card"));
}

void SodaLabScreen::overlays(const SodaStageGeo& g, LabStageBox& b)
{
    const SodaLab& lab = m_run.lab;
    const double W = g.size.width();
    const double H = g.size.height();
    const auto white = [](const QString& t, double size, const QString& key = {}) {
        return labPill(t, 0xFFFFFFFF, kInk, size, key);
    };
    switch (m_run.step) {
    case SodaStep::water:
        b.add(white(celsius(lab.temp), 17, QStringLiteral("soda-temp-chip")),
               QRectF(g.thermoCx() - 60, g.thermoChipTop(), 120, -1), Qt::AlignHCenter | Qt::AlignTop);
        break;
    case SodaStep::gas: {
        b.add(white(QStringLiteral("CO₂ + H₂O ⇌ H₂CO₃"), 14), QRectF(12, 10, -1, -1));
        auto* caption = labFitText(QStringLiteral("Томруулбал: усан дахь CO₂"),
                             AppText::body(11.5, {.color = kInk, .height = 1.2, .weight = 700}), 2, 8,
                             Qt::AlignCenter);
        b.add(caption, QRectF(g.zoomC().x() - g.zoomR - 12, g.zoomC().y() + g.zoomR + 4,
                               2 * g.zoomR + 24, -1));
        auto* pumpRow = new ui::Row;
        pumpRow->setMainAlign(ui::MainAlign::Center);
        pumpRow->setCrossAlign(ui::CrossAlign::Center);
        pumpRow->add(new EmojiIcon(QStringLiteral("⬆"), 20));
        pumpRow->addSpacing(6);
        pumpRow->addFlex(labFitText(QStringLiteral("ШАХ"), AppText::display(17, {.color = 0xFFFFFFFF, .weight = 900}),
                              1, 9),
                         1, ui::FlexFit::Loose);
        auto* pump = new StickerButton(pumpRow, [this] { apply([this] { m_run.pump(); }); });
        pump->setBackground(kOrange);
        pump->setForeground(0xFFFFFFFF);
        pump->setRadius(16);
        pump->setBorderWidth(3);
        pump->setDepth(4);
        pump->setFullWidth(true);
        pump->setPadding(QMarginsF(10, 0, 10, 0));
        pump->setObjectName(QStringLiteral("soda-pump"));
        const double pw = std::max(2 * g.zoomR, 112.0);
        b.add(new ui::SizedBox(QSizeF(pw, 52), pump),
               QRectF(W - 16 - pw, H - g.floorH - 10 - 52, pw, 52));
        if (lab.pressure > 5)
            b.add(labPill(zirvel::tr(QStringLiteral("Хэт их даралт!")), kRed, 0xFFFFFFFF, 12,
                           QStringLiteral("soda-over-pill")),
                   QRectF(g.cx - 80, g.bodyTop() + 0.2 * g.bodyH(), 160, -1), Qt::AlignHCenter);
        break;
    }
    case SodaStep::flavor: {
        b.add(white(QStringLiteral("pH ≈ ") + sodaFixed1(lab.ph()), 15, QStringLiteral("soda-ph-chip")),
               QRectF(g.cx - 70, std::max(g.capTop() - 40, 6.0), 140, -1), Qt::AlignHCenter);
        auto* recipe = new ui::Column;
        recipe->setCrossAlign(ui::CrossAlign::Stretch);
        recipe->add(labFitText(QStringLiteral("Кола хийх жор"), AppText::display(14, {.color = kInk, .weight = 900}),
                         1, 9));
        for (const auto& [ing, label] : {std::pair{SodaIngredient::caramel, "Карамель"},
                                         std::pair{SodaIngredient::lemon, "Нимбэг"},
                                         std::pair{SodaIngredient::sugar, "Элсэн чихэр"}}) {
            recipe->addSpacing(4);
            auto* line = new ui::Row;
            line->setCrossAlign(ui::CrossAlign::Center);
            const bool has = lab.amount(ing) > 0;
            auto* check = labBox(new EmojiIcon(has ? QStringLiteral("✓") : QString(), 12),
                                 {.fill = has ? kGreen : 0xFFFFFFFF, .borderWidth = 2, .radius = 4});
            check->setData(0, has);
            check->setObjectName(QStringLiteral("soda-recipe-") + QString::number(int(ing)));
            line->add(new ui::SizedBox(QSizeF(18, 18), check));
            line->addSpacing(6);
            line->addFlex(labFitText(QString::fromUtf8(label), AppText::body(12, {.color = kInk, .weight = 700}), 1, 8));
            recipe->add(line);
        }
        recipe->addSpacing(6);
        recipe->add(labFitText(QStringLiteral("Карамель = халааж хүрэн болгосон элсэн чихэр эсвэл зөгийн бал"),
                         AppText::body(10.5, {.color = kBrown, .height = 1.25, .weight = 600}), 3, 8));
        auto* card = labBox(recipe, {.fill = 0xFFFFF8E6, .radius = 14, .padding = QMarginsF(10, 8, 10, 8), .shadow = 3});
        card->setRotation(0.025 * 180 / M_PI);
        b.add(card, QRectF(W - 12 - g.recipeW(), 12, g.recipeW(), -1));
        if (lab.isCola()) {
            auto* row = new ui::Row;
            row->setCrossAlign(ui::CrossAlign::Center);
            row->add(new EmojiIcon(QStringLiteral("⭐"), 16));
            row->addSpacing(6);
            row->add(new FitText(QStringLiteral("Кола болсон!"),
                                 AppText::display(14, {.color = 0xFFFFFFFF, .weight = 900})));
            auto* badge = labBox(row, {.fill = kGreen, .radius = 999, .padding = QMarginsF(12, 6, 12, 6)});
            badge->setObjectName(QStringLiteral("soda-cola"));
            b.add(badge, QRectF(W - 16, H - g.floorH - 12, -1, -1), Qt::AlignRight | Qt::AlignBottom);
        }
        break;
    }
    case SodaStep::open:
        if (!lab.opened) {
            b.add(white(zirvel::trCount(QStringLiteral("Сэгсэрсэн: {0} удаа"), lab.shakes), 14,
                         QStringLiteral("soda-shakes")),
                   QRectF(12, 10, -1, -1));
        } else {
            auto* againRow = new ui::Row;
            againRow->setCrossAlign(ui::CrossAlign::Center);
            againRow->add(new EmojiIcon(QStringLiteral("🔄"), 16));
            againRow->addSpacing(6);
            againRow->addFlex(labFitText(QStringLiteral("Дахин сэгсрээд үзэх"),
                                   AppText::body(12.5, {.color = kInk, .height = 1.1, .weight = 800}), 2, 8));
            auto* again = new StickerButton(againRow, [this] {
                apply([this] { m_run.again(); });
                syncShaker();
            });
            again->setBackground(0xFFFFFFFF);
            again->setRadius(14);
            again->setBorderWidth(2.5);
            again->setDepth(3);
            again->setFullWidth(true);
            again->setPadding(QMarginsF(8, 0, 8, 0));
            again->setObjectName(QStringLiteral("soda-again"));
            const double aw = std::clamp(g.cx - 46 * g.u - 24, 96.0, 170.0);
            b.add(new ui::SizedBox(QSizeF(aw, 46), again), QRectF(12, H - g.floorH - 10 - 46, aw, 46));

            const QRectF chip = sodaChipRect(g);
            const bool compact = chip.width() < 160;
            auto* chipColumn = new ui::Column;
            auto* head = labFitText(zirvel::trArgs(QStringLiteral("Хөөсрөлт {0}%"), {QString::number(lab.foamPercent())}),
                              AppText::display(compact ? 17 : 19, {.color = kInk, .weight = 900}), 1, 9);
            head->setObjectName(QStringLiteral("soda-foam-percent"));
            chipColumn->add(head);
            chipColumn->add(labFitText(zirvel::trArgs(QStringLiteral("Илүүдэл CO₂: {0} г/л"), {sodaFixed1(lab.excess())}),
                                 AppText::body(11.5, {.color = kInk, .weight = 700}), 1, 8));
            auto* chipBox = labBox(chipColumn, {.fill = kYellow, .radius = 14,
                                                .padding = compact ? QMarginsF(8, 4, 8, 4) : QMarginsF(12, 6, 12, 6)});
            chipBox->setObjectName(QStringLiteral("soda-foam-chip"));
            b.add(chipBox, QRectF(chip.left(), chip.top(), chip.width(), -1));
        }
        break;
    case SodaStep::result:
        break;
    }
    if (m_run.warn)
        b.add(labPill(zirvel::tr(*m_run.warn), kRed, 0xFFFFFFFF, 13, QStringLiteral("soda-warn")),
               QRectF(12, 10, W - 24, -1), Qt::AlignHCenter);
}

QGraphicsWidget* SodaLabScreen::result(double w)
{
    return labSplitRow(resultCard(), resultInfo(), std::clamp(0.36 * w, 230.0, 340.0));
}

QGraphicsWidget* SodaLabScreen::resultCard()
{
    recordResult(m_run.lab.stars());
    const SodaLab& lab = m_run.lab;
    // The drink made, as the stage showed it: its colour, its fizz, the foam it made, a straw in
    // a cola.
    auto* drink = new ui::PainterView(std::make_shared<SodaGlassPainter>(
        SodaGlassView{.look = sodaDrinkLook(lab),
                      .bubbles = lab.pressure <= 0 ? 0 : std::clamp(int(std::lround(10 * lab.fizz())), 3, 12),
                      .foam = lab.foamPercent() / 100.0,
                      .straw = lab.isCola()}));
    drink->setObjectName(QStringLiteral("soda-drink"));
    return labResultCard(
        {.stars = lab.stars(),
         .keyPrefix = QStringLiteral("soda"),
         .picture = drink,
         .name = lab.isCola() ? QStringLiteral("Чиний кола") : QStringLiteral("Чиний ундаа"),
         .nameKey = QStringLiteral("soda-drink-name"),
         .stats = {labStat(QString::number(lab.foamPercent()) + QStringLiteral("%"), QStringLiteral("Хөөсрөлт"),
                           0xFFFFF4D6, QStringLiteral("soda-stat-foam")),
                   labStat(sodaFixed1(lab.ph()), QStringLiteral("pH"), 0xFFE4F2FB, QStringLiteral("soda-stat-ph")),
                   labStat(celsius(lab.temp), QStringLiteral("Ус"), 0xFFE4F2FB, QStringLiteral("soda-stat-water")),
                   labStat(zirvel::trArgs(QStringLiteral("{0} атм"), {sodaFmt(lab.pressure)}),
                           QStringLiteral("Даралт"), 0xFFD6F1E7, QStringLiteral("soda-stat-pressure"))}});
}

QGraphicsWidget* SodaLabScreen::resultInfo()
{
    const SodaLab& lab = m_run.lab;
    auto* chips = new ui::Flow;
    chips->setSpacing(8);
    chips->setRunSpacing(8);
    const auto stars = lab.stars();
    chips->add(labCritChip(zirvel::tr(QStringLiteral("Хүйтэн ус")), stars[0], QStringLiteral("soda-crit-0")));
    chips->add(labCritChip(zirvel::tr(QStringLiteral("Даралт 3–4 атм")), stars[1], QStringLiteral("soda-crit-1")));
    chips->add(labCritChip(zirvel::tr(QStringLiteral("Кола жор таарсан")), stars[2], QStringLiteral("soda-crit-2")));
    const bool warm = lab.temp == SodaTemp::warm;
    return labResultInfo(
        {.keyPrefix = QStringLiteral("soda"),
         .starCount = lab.starCount(),
         .chips = chips,
         .learned = {QStringLiteral("Хүйтэн ус CO₂-ийг илүү сайн уусгадаг."),
                     QStringLiteral("Даралт ихсэх тусам CO₂ илүү ууссаар нүүрстөрөгчийн хүчил (H₂CO₃) үүсгэдэг — "
                                    "тиймээс ундаа исгэлэн."),
                     QStringLiteral("Таг онгойход даралт буурч, CO₂ бөмбөлөг болж гарна.")},
         .restart = {QStringLiteral("soda-restart"), QStringLiteral("ДАХИН ХИЙХ"),
                     [this] {
                         apply([this] { m_run.restart(std::nullopt); });
                         syncShaker();
                     }},
         .variation = {QStringLiteral("soda-try-temp"),
                       warm ? QStringLiteral("Хүйтэн усаар туршаад үз") : QStringLiteral("Бүлээн усаар туршаад үз"),
                       [this, warm] {
                           apply([this, warm] { m_run.restart(warm ? SodaTemp::cold : SodaTemp::warm); });
                           syncShaker();
                       }},
         .otherLabs = {QStringLiteral("soda-other-labs"), QStringLiteral("БУСАД ЛАБ"), [this] { leaveLab(); }}});
}

QGraphicsWidget* makeSodaLabScreen(SimShell shell)
{
    return new SodaLabScreen(shell);
}

}  // namespace zirvel::labs::soda
