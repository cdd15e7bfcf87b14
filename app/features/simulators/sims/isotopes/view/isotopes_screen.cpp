#include "app/features/simulators/sims/isotopes/view/isotopes_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/lab_panel_kit.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/nucleus_bubble_painter.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainter>

namespace zirvel {

namespace ui = platform::ui;

namespace {

constexpr quint32 kStable = 0xFF1A936F;
constexpr quint32 kUnstable = 0xFFD94B3D;
constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kProton = 0xFFE86A45;
constexpr quint32 kElectron = 0xFF2E6FE0;
constexpr quint32 kNeutron = 0xFF9AA0A6;
const QColor kPaleYellow = QColor::fromRgba(0xFFFFD166);

// The ring of a radio option: the accent ring and dot when chosen, a faint ink ring otherwise.
class RadioMark final : public ui::Painter {
public:
    RadioMark(bool chosen, QColor accent) : m_chosen(chosen), m_accent(accent) {}
    void paint(QPainter& painter, QSizeF size) const override
    {
        const double d = std::min(size.width(), size.height());
        const QRectF ring(QPointF((size.width() - d) / 2 + 1, (size.height() - d) / 2 + 1),
                          QSizeF(d - 2, d - 2));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_chosen ? m_accent : ink(0.3), 2));
        painter.setBrush(Qt::white);
        painter.drawEllipse(ring);
        if (m_chosen) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_accent);
            const double r = d * 0.24;
            painter.drawEllipse(ring.center(), r, r);
        }
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        const auto& o = static_cast<const RadioMark&>(old);
        return o.m_chosen != m_chosen || o.m_accent != m_accent;
    }

private:
    bool m_chosen;
    QColor m_accent;
};

QGraphicsWidget* keyed(QGraphicsWidget* w, const QString& key)
{
    w->setObjectName(key);
    return w;
}

QGraphicsWidget* radio(const QString& key, const QString& label, bool chosen, QColor accent,
                       std::function<void()> onTap)
{
    auto* row = new ui::Row;
    row->setSpacing(6);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new ui::SizedBox(QSizeF(18, 18),
                              new ui::PainterView(std::make_shared<RadioMark>(chosen, accent))));
    row->add(simText(label, AppText::body(13, {.color = AppColors::ink, .weight = 700})));
    return lab_panel::tappable(new ui::Padding(QMarginsF(2, 3, 4, 3), row), key, zirvel::tr(label),
                               std::move(onTap), chosen);
}

// A small grey label over a large value, both through the table.
QGraphicsWidget* infoRow(const QString& label, const QString& value, const QString& key)
{
    auto* column = new ui::Column;
    column->setSpacing(1);
    column->add(simText(label, AppText::body(12, {.color = kMuted, .weight = 700}), 2, 9.0),
                ui::CrossAlign::Stretch);
    column->add(keyed(simText(value, AppText::display(18, {.color = AppColors::ink, .weight = 900}),
                              1, 11.0),
                      key),
                ui::CrossAlign::Stretch);
    return column;
}

// A white box with a ball, a label and a number that does not change by tapping.
QGraphicsWidget* readonlyBox(quint32 colour, const QString& label, int value, const QString& key)
{
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(simParticleBall(QColor::fromRgba(colour), 18, 0));
    row->addFlex(simText(label, AppText::body(13, {.color = AppColors::ink, .weight = 700}), 1, 9.0),
                 1, ui::FlexFit::Tight);
    row->add(keyed(simText(QString::number(value),
                           AppText::display(20, {.color = AppColors::ink, .weight = 900})),
                   key));
    return simCard(row, simBox(Qt::white, ink(0.25), 1.5, 12), QMarginsF(10, 6, 10, 6));
}

}  // namespace

IsotopesSimulator::IsotopesSimulator(Simulator record, QGraphicsItem* parent)
    : SimBareScreen(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("isotopes"));
    m_middle = new ui::Slot;
    m_bar = new ui::Slot;
    setHeaderBody(new SimHeader(m_record, [this] { reset(); },
                                {.subject = SimHeaderOptions::Subject::chemistryWhenEmpty}),
                  m_middle, m_bar);
    rebuild();
}

IsotopesSimulator::~IsotopesSimulator() = default;

void IsotopesSimulator::selectElement(int index)
{
    m_state.selectElement(index);
    rebuild();
}

void IsotopesSimulator::stepNeutrons(int delta)
{
    m_state.stepNeutrons(delta);
    rebuild();
}

void IsotopesSimulator::setShowAtomicMass(bool on)
{
    m_state.setShowAtomicMass(on);
    rebuild();
}

void IsotopesSimulator::reset()
{
    m_state.reset();
    rebuild();
}

void IsotopesSimulator::rebuild()
{
    const QColor accent = SimHeader::accent(m_record);
    const IsoElement& el = m_state.element();
    const QString name = zirvel::tr(QString::fromUtf8(el.name));
    const QString mass = QString::number(m_state.massNumber());

    // The isotope card.
    auto* card = new ui::Column;
    card->setSpacing(4);
    card->add(keyed(simText(name + u'-' + mass,
                            AppText::display(24, {.color = AppColors::ink, .weight = 900}), 1, 14.0),
                    QStringLiteral("iso-title")),
              ui::CrossAlign::Stretch);
    const bool stable = m_state.stable();
    card->add(keyed(simText(stable ? QStringLiteral("Тогтвортой") : QStringLiteral("Тогтворгүй"),
                            AppText::body(14, {.color = stable ? kStable : kUnstable, .weight = 800}),
                            1, 10.0),
                    QStringLiteral("iso-stability")),
              ui::CrossAlign::Stretch);
    auto* nucleus = new ui::PainterView(
        std::make_shared<NucleusBubblePainter>(el.z, m_state.neutrons()));
    nucleus->setObjectName(QStringLiteral("iso-nucleus"));
    card->addFlex(nucleus, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);

    auto* massRow = new ui::Row;
    massRow->setSpacing(12);
    massRow->setCrossAlign(ui::CrossAlign::Center);
    auto* massText = simText(m_state.massBoxText(),
                             AppText::display(24, {.color = AppColors::ink, .weight = 900}));
    massText->setObjectName(QStringLiteral("iso-mass"));
    massRow->add(new ui::SizedBox(
        QSizeF(100, 48),
        simCard(new ui::Align(Qt::AlignCenter, massText),
                simBox(ui::overWhite(kPaleYellow, 0.35), ink(), 2, 12, 2), QMarginsF(6, 4, 6, 4))));
    auto* radios = new ui::Column;
    radios->setSpacing(2);
    radios->add(radio(QStringLiteral("iso-show-number"), QStringLiteral("Массын тоо"),
                      !m_state.showAtomicMass(), accent, [this] { setShowAtomicMass(false); }));
    radios->add(radio(QStringLiteral("iso-show-atomic"), QStringLiteral("Атомын масс (а.м.н.)"),
                      m_state.showAtomicMass(), accent, [this] { setShowAtomicMass(true); }));
    massRow->add(radios);
    auto* massFit = new ui::FitBox(ui::FitBox::Fit::ScaleDown, massRow);
    massFit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    card->add(massFit, ui::CrossAlign::Stretch);

    // The panel: element cells and the three readings.
    auto* cells = new ui::Flow;
    cells->setSpacing(6);
    cells->setRunSpacing(6);
    const auto elements = isoElements();
    for (int i = 0; i < int(elements.size()); ++i) {
        const bool shown = i == m_state.elementIndex();
        const QString symbol = QString::fromUtf8(elements[size_t(i)].symbol);
        auto* face = simCard(
            new ui::Align(Qt::AlignCenter,
                          simText(symbol, AppText::display(15, {.color = shown ? 0xFFFFFFFF
                                                                               : AppColors::ink,
                                                                 .weight = 900}))),
            simBox(shown ? accent : ui::overWhite(kPaleYellow, 0.18), ink(shown ? 1.0 : 0.2),
                   shown ? 2 : 1, 8),
            QMarginsF());
        cells->add(lab_panel::tappable(new ui::SizedBox(QSizeF(34, 34), face),
                                       QStringLiteral("iso-el-") + symbol,
                                       zirvel::tr(QString::fromUtf8(elements[size_t(i)].name)),
                                       [this, i] { selectElement(i); }, shown));
    }
    auto* panel = new ui::Column;
    panel->setSpacing(10);
    panel->add(simText(QStringLiteral("ЭЛЕМЕНТ СОНГОХ"),
                       AppText::display(11, {.color = kMuted, .letterSpacing = 1.2, .weight = 900}),
                       1, 8.0),
               ui::CrossAlign::Stretch);
    panel->add(cells, ui::CrossAlign::Stretch);
    panel->add(infoRow(QStringLiteral("Тэмдэглэгээ"), m_state.notation(name),
                       QStringLiteral("iso-notation")),
               ui::CrossAlign::Stretch);
    const std::optional<QString> abundance = m_state.abundanceText();
    panel->add(infoRow(QStringLiteral("Байгаль дахь элбэгшил"),
                       abundance ? *abundance : zirvel::tr(QStringLiteral("Байхгүй (хиймэл)")),
                       QStringLiteral("iso-abundance")),
               ui::CrossAlign::Stretch);
    panel->add(infoRow(QStringLiteral("Элементийн дундаж масс"), m_state.averageText(),
                       QStringLiteral("iso-average")),
               ui::CrossAlign::Stretch);

    const ui::BoxStyle cardStyle = simBox(Qt::white, ink(), 2.5, 18, 3);
    auto* middle = new ui::Row;
    middle->setSpacing(12);
    middle->addFlex(simCard(card, cardStyle, QMarginsF(14, 10, 14, 10)), 6, ui::FlexFit::Tight,
                    ui::CrossAlign::Stretch);
    middle->addFlex(simCard(new FillOrScroll(new ui::Padding(QMarginsF(14, 10, 14, 10), panel)),
                            cardStyle, QMarginsF()),
                    5, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    m_middle->setChild(middle);

    // The particle bar.
    auto* stepper = new ui::Row;
    stepper->setSpacing(8);
    stepper->setCrossAlign(ui::CrossAlign::Center);
    stepper->add(simParticleBall(QColor::fromRgba(kNeutron), 18, 0));
    stepper->addFlex(simText(QStringLiteral("Нейтрон"),
                             AppText::body(13, {.color = AppColors::ink, .weight = 700}), 1, 9.0),
                     1, ui::FlexFit::Tight);
    const SimCounterButtons buttons =
        simCounterButtons({.key = QStringLiteral("iso-neutrons"),
                           .look = SimCounterLook::square,
                           .value = m_state.neutrons(),
                           .min = m_state.fewestNeutrons(),
                           .max = m_state.mostNeutrons(),
                           .onStep = [this](int d) { stepNeutrons(d); }});
    stepper->add(buttons.minus);
    stepper->add(new ui::SizedBox(
        QSizeF(34, -1),
        new ui::Align(Qt::AlignCenter,
                      keyed(simText(QString::number(m_state.neutrons()),
                                    AppText::display(20, {.color = AppColors::ink, .weight = 900})),
                            QStringLiteral("iso-neutrons")))));
    stepper->add(buttons.plus);

    auto* bar = new ui::Row;
    bar->setSpacing(10);
    bar->addFlex(readonlyBox(kProton, QStringLiteral("Протон"), el.z, QStringLiteral("iso-protons")),
                 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    bar->addFlex(
        readonlyBox(kElectron, QStringLiteral("Электрон"), el.z, QStringLiteral("iso-electrons")),
        1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    bar->addFlex(simCard(stepper, simBox(Qt::white, ink(0.25), 1.5, 12), QMarginsF(10, 6, 10, 6)),
                 2, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    m_bar->setChild(bar);
}

QGraphicsWidget* isotopesPreview()
{
    auto* view = new ui::PainterView(std::make_shared<NucleusBubblePainter>(6, 6));
    view->setObjectName(QStringLiteral("isotopes-preview"));
    return view;
}

}  // namespace zirvel
