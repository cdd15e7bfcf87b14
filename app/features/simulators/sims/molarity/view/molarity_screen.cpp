#include "app/features/simulators/sims/molarity/view/molarity_screen.h"

#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/molarity/view/molarity_painter.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::molarity {

namespace ui = platform::ui;

namespace {

constexpr quint32 kGrey = 0xFF7A6B63;
constexpr quint32 kRed = 0xFFD94B3D;

FitText* centred(const QString& source, const TextStyle& style)
{
    FitText* t = simText(source, style, 1, 8.0);
    t->setTextAlign(Qt::AlignHCenter);
    return t;
}

struct SliderColumn {
    QGraphicsWidget* column;
    ui::Slider* slider;
    FitText* value;
};

SliderColumn sliderColumn(const QString& key, const QString& title, const QString& unit,
                          const QString& high, const QString& low, const QColor& accent,
                          double min, double value, std::function<void(double)> onChanged)
{
    auto* slider = new ui::Slider;
    slider->setObjectName(key);
    slider->setRange(min, 1);
    slider->setValue(value);
    ui::SliderTheme theme;
    theme.trackHeight = 6;
    theme.activeTrack = accent;
    theme.inactiveTrack = ink(0.12);
    theme.thumb = accent;
    theme.thumbRadius = 11;
    theme.haloRadius = 18;
    theme.halo = ui::withAlpha(accent, 0.15);
    slider->setTheme(theme);
    slider->setOnChanged(std::move(onChanged));
    auto* column = new ui::Column;
    column->setSpacing(2);
    // A long title («Растворённое вещество») takes two lines of its narrow column.
    FitText* heading = centred(title, AppText::display(12, {.color = AppColors::ink, .weight = 900}));
    heading->setMaxLines(2);
    heading->setMinFontSize(9.0);
    heading->setWholeWords(true);
    column->add(heading, ui::CrossAlign::Stretch);
    column->add(centred(unit, AppText::body(10, {.color = kGrey})), ui::CrossAlign::Stretch);
    column->add(centred(high, AppText::body(10, {.color = kGrey})), ui::CrossAlign::Stretch);
    column->addFlex(new UprightSlider(slider), 1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    column->add(centred(low, AppText::body(10, {.color = kGrey})), ui::CrossAlign::Stretch);
    FitText* shown = centred({}, AppText::display(13, {.color = AppColors::ink, .weight = 900}));
    shown->setObjectName(key + QStringLiteral("-value"));
    column->add(shown, ui::CrossAlign::Stretch);
    auto* box = new ui::SizedBox(QSizeF(84, -1), column);
    return {box, slider, shown};
}

}  // namespace

UprightSlider::UprightSlider(ui::Slider* slider, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_slider(slider)
{
    adopt(m_slider);
    m_slider->setTransformOriginPoint(0, 0);
    m_slider->setRotation(-90);
}

QSizeF UprightSlider::measureContent(QSizeF constraint) const
{
    return {40, std::max(constraint.height(), 60.0)};
}

void UprightSlider::arrange(const QRectF& content)
{
    // Turned about its top-left corner, the slider's length runs up from the bottom and its
    // thickness to the right.
    m_slider->setGeometry(QRectF(content.left(), content.bottom(), content.height(), content.width()));
}

MolaritySimulator::MolaritySimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("molarity"));
    const QColor accent = SimHeader::accent(m_record);
    const SliderColumn moles = sliderColumn(QStringLiteral("mol-moles"), QStringLiteral("Ууссан бодис"),
                                            QStringLiteral("(моль)"), QStringLiteral("их"),
                                            QStringLiteral("алга"), accent, 0, m_state.moles,
                                            [this](double v) { setMoles(v); });
    const SliderColumn volume = sliderColumn(QStringLiteral("mol-volume"), QStringLiteral("Эзлэхүүн"),
                                             QStringLiteral("(л)"), QStringLiteral("дүүрэн"),
                                             QStringLiteral("бага"), accent, MolarityState::kMinVolume,
                                             m_state.volume, [this](double v) { setVolume(v); });
    m_molesSlider = moles.slider;
    m_molesValue = moles.value;
    m_volumeSlider = volume.slider;
    m_volumeValue = volume.value;

    m_beaker = new ui::PainterView;
    m_beaker->setObjectName(QStringLiteral("mol-beaker"));
    m_bar = new ui::PainterView;
    m_bar->setObjectName(QStringLiteral("mol-bar"));
    m_note = centred({}, AppText::display(12, {.color = AppColors::ink, .weight = 900}));
    m_note->setObjectName(QStringLiteral("mol-note"));
    auto* bar = new ui::Column;
    bar->setSpacing(2);
    bar->add(centred(QStringLiteral("Концентраци"), AppText::display(11, {.color = AppColors::ink, .weight = 900})),
             ui::CrossAlign::Stretch);
    bar->add(centred(QStringLiteral("(моль/л)"), AppText::body(10, {.color = kGrey})), ui::CrossAlign::Stretch);
    bar->add(centred(QStringLiteral("өндөр"), AppText::body(10, {.color = kGrey})), ui::CrossAlign::Stretch);
    bar->addFlex(new ui::SizedBox(QSizeF(66, -1), m_bar), 1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    bar->add(centred(QStringLiteral("тэг"), AppText::body(10, {.color = kGrey})), ui::CrossAlign::Stretch);
    bar->add(m_note, ui::CrossAlign::Stretch);

    auto* work = new ui::Row;
    work->setSpacing(6);
    work->add(moles.column, ui::CrossAlign::Stretch);
    work->add(volume.column, ui::CrossAlign::Stretch);
    work->addFlex(m_beaker, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    work->add(new ui::SizedBox(QSizeF(96, -1), bar), ui::CrossAlign::Stretch);

    m_bottom = new ui::Slot;
    m_host = minLayoutSize(
        simHeaderColumn(new SimHeader(m_record, [this] { reset(); }), work, m_bottom), 592, 360);
    adopt(m_host);
    rebuildBottom();
    show();
}

MolaritySimulator::~MolaritySimulator() = default;

QSizeF MolaritySimulator::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void MolaritySimulator::arrange(const QRectF& content)
{
    place(m_host, content);
}

void MolaritySimulator::setMoles(double moles)
{
    m_state.setMoles(moles);
    show();
}

void MolaritySimulator::setVolume(double volume)
{
    m_state.setVolume(volume);
    show();
}

void MolaritySimulator::selectSolute(int index)
{
    m_state.soluteIndex = std::clamp(index, 0, int(conc::concSolutes().size()) - 1);
    rebuildBottom();
    show();
}

void MolaritySimulator::toggleValues()
{
    m_state.showValues = !m_state.showValues;
    rebuildBottom();
    show();
}

void MolaritySimulator::reset()
{
    m_state.reset();
    m_molesSlider->setValue(m_state.moles);
    m_volumeSlider->setValue(m_state.volume);
    rebuildBottom();
    show();
}

QString MolaritySimulator::barNote() const
{
    return m_note->text();
}

void MolaritySimulator::show()
{
    const MolarityState& s = m_state;
    m_beaker->setPainter(std::make_shared<MolarityBeakerPainter>(
        s.volume, s.color(), s.saturated(), QColor::fromRgba(s.solute().color), s.solute().name));
    m_bar->setPainter(std::make_shared<MolarityBarPainter>(s.barFraction(), QColor::fromRgba(s.solute().color),
                                                           s.saturated()));
    m_molesValue->setText(s.showValues ? numText(s.moles, 2) : QString());
    m_volumeValue->setText(s.showValues ? numText(s.volume, 2) : QString());
    if (s.saturated()) {
        m_note->setText(QStringLiteral("Ханасан"));
        m_note->setStyle(AppText::display(10.5, {.color = kRed, .weight = 900}));
    } else {
        m_note->setText(s.showValues ? numText(s.dissolved(), 2) : QString());
        m_note->setStyle(AppText::display(12, {.color = AppColors::ink, .weight = 900}));
    }
}

void MolaritySimulator::rebuildBottom()
{
    const QColor accent = SimHeader::accent(m_record);
    auto* chips = new ui::Row;
    chips->setSpacing(6);
    for (int i = 0; i < int(conc::concSolutes().size()); ++i) {
        const conc::Solute& solute = conc::concSolutes()[size_t(i)];
        chips->add(simChoiceChip({.key = QStringLiteral("mol-solute-%1").arg(i),
                                  .label = solute.name,
                                  .selected = m_state.soluteIndex == i,
                                  .accent = accent,
                                  .selectedAlpha = 0.16,
                                  .borderAlpha = 0.2,
                                  .whiteOnSelected = false,
                                  .dot = QColor::fromRgba(solute.color),
                                  .textSize = 11.5,
                                  .padding = QMarginsF(10, 6, 10, 6),
                                  .onTap = [this, i] { selectSolute(i); }}));
    }
    auto* check = new ui::Row;
    check->setSpacing(8);
    check->setCrossAlign(ui::CrossAlign::Center);
    auto* box = simCard(simText(m_state.showValues ? QStringLiteral("✓") : QString(),
                                AppText::display(14, {.color = AppColors::white, .weight = 900})),
                        simBox(m_state.showValues ? accent : QColor(Qt::white), ink(), 2.2, 7),
                        QMarginsF(4, 0, 4, 0));
    check->add(new ui::SizedBox(QSizeF(24, 24), box));
    check->add(simText(QStringLiteral("Утга харуулах"), AppText::body(12.5, {.color = AppColors::ink, .weight = 800})));
    auto* toggle = new ui::GestureArea;
    toggle->setObjectName(QStringLiteral("mol-values"));
    toggle->setContent(check);
    toggle->setOnTap([this] { toggleValues(); });

    auto* bar = new ui::Row;
    bar->setSpacing(12);
    bar->setCrossAlign(ui::CrossAlign::Center);
    bar->addFlex(simChipStrip(chips), 1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    bar->add(toggle);
    m_bottom->setChild(bar);
}

}  // namespace zirvel::molarity
