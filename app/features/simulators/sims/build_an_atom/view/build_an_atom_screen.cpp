#include "app/features/simulators/sims/build_an_atom/view/build_an_atom_screen.h"

#include "app/core/format/formatting.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/atom_painter.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/time/ticker.h"
#include "platform/ui/layout/layout_builder.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::baa {

namespace ui = platform::ui;

namespace {

constexpr QSizeF kMinSize{592, 360};
constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kBrown = 0xFF4F3E38;
constexpr quint32 kGreen = 0xFF1A936F;

QColor rgba(quint32 v)
{
    return QColor::fromRgba(v);
}

QColor ink(double alpha = 1)
{
    return ui::withAlpha(rgba(AppColors::ink), alpha);
}

TextStyle bodyStyle(double size, int weight, quint32 colour, double spacing = 0)
{
    return AppText::body(size, {.color = colour, .letterSpacing = spacing, .weight = weight});
}

struct CounterRow {
    Particle particle;
    const char* label;
    quint32 colour;
};

constexpr CounterRow kCounters[] = {
    {Particle::proton, "Протон", kProtonColor},
    {Particle::neutron, "Нейтрон", kNeutronColor},
    {Particle::electron, "Электрон", kElectronColor},
};

QString keyOf(Particle particle)
{
    switch (particle) {
    case Particle::proton:
        return QStringLiteral("baa-protons");
    case Particle::neutron:
        return QStringLiteral("baa-neutrons");
    case Particle::electron:
        return QStringLiteral("baa-electrons");
    }
    return {};
}

}  // namespace

BuildAnAtomSimulator::BuildAnAtomSimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("build-an-atom"));
    auto* column = new ui::Column;
    column->setPadding(QMarginsF(18, 12, 18, 12));
    column->setSpacing(10);
    column->add(new SimHeader(m_record, [this] { reset(); }, {.endSpace = 64}),
                ui::CrossAlign::Stretch);

    m_atom = new ui::PainterView;
    m_atom->setObjectName(QStringLiteral("baa-atom"));
    m_atom->setPainter(std::make_shared<AtomPainter>(0, 0, 0, 0.0));
    m_info = new ui::LayoutBuilder(
        [this](QSizeF space, QGraphicsWidget*) { return infoPanel(space); });
    auto* main = new ui::Row;
    main->setSpacing(12);
    main->addFlex(m_atom, 6, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    main->addFlex(m_info, 5, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->addFlex(main, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);

    m_bar = new platform::ui::Slot;
    column->add(m_bar, ui::CrossAlign::Stretch);
    m_host = minLayoutSize(column, kMinSize.width(), kMinSize.height());
    adopt(m_host);
    changed();

    m_ticker = std::make_unique<platform::time::Ticker>(
        [this](platform::time::Micros elapsed) { tick(elapsed); });
    m_ticker->setMuteQuery([this] { return !isVisible() || !scene(); });
    m_ticker->start();
}

BuildAnAtomSimulator::~BuildAnAtomSimulator() = default;

QSizeF BuildAnAtomSimulator::measureContent(QSizeF constraint) const
{
    return {constraint.width() < 0 ? kMinSize.width() : constraint.width(),
            constraint.height() < 0 ? kMinSize.height() : constraint.height()};
}

void BuildAnAtomSimulator::arrange(const QRectF& content)
{
    place(m_host, content);
}

void BuildAnAtomSimulator::add(Particle particle, int delta)
{
    m_state.add(particle, delta);
    changed();
}

void BuildAnAtomSimulator::reset()
{
    m_state.reset();
    changed();
}

void BuildAnAtomSimulator::tick(platform::time::Micros elapsed)
{
    m_state.tick(elapsed);
    m_atom->setPainter(std::make_shared<AtomPainter>(m_state.protons, m_state.neutrons,
                                                     m_state.electrons, m_state.time));
}

void BuildAnAtomSimulator::changed()
{
    m_atom->setPainter(std::make_shared<AtomPainter>(m_state.protons, m_state.neutrons,
                                                     m_state.electrons, m_state.time));
    m_info->rebuild();
    m_bar->setChild(counterBar());
}

// --- counters ---

QGraphicsWidget* BuildAnAtomSimulator::counterBar()
{
    auto* row = new ui::Row;
    row->setObjectName(QStringLiteral("baa-counters"));
    row->setSpacing(8);
    for (const CounterRow& c : kCounters)
        row->addFlex(counter(c.particle), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    return row;
}

QGraphicsWidget* BuildAnAtomSimulator::counter(Particle particle)
{
    const CounterRow& def = kCounters[int(particle)];
    const bool compact = simCompactWidth(this);
    const int value = m_state.countOf(particle);
    const SimCounterButtons buttons = simCounterButtons(
        {.key = keyOf(particle),
         .look = SimCounterLook::square,
         .value = value,
         .min = 0,
         .max = BuildAnAtomState::maxOf(particle),
         .onStep = [this, particle](int delta) { add(particle, delta); }});

    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->setSpacing(6);
    const double ball = compact ? 12 : 18;
    row->add(simParticleBall(rgba(def.colour), ball, 1.4));
    row->addFlex(simText(QString::fromUtf8(def.label), bodyStyle(12.5, 800, AppColors::ink), 1,
                         compact ? 9.0 : 12.5),
                 1);
    row->add(buttons.minus);
    auto* number = simText(QString::number(value), bodyStyle(18, 900, AppColors::ink));
    number->setTextAlign(Qt::AlignCenter);
    number->setObjectName(keyOf(particle) + QStringLiteral("-value"));
    row->add(new ui::SizedBox(QSizeF(26, -1), number));
    row->add(buttons.plus);
    return simCard(row, simBox(Qt::white, ink(), 2, 24, 3), QMarginsF(10, 6, 8, 6));
}

// --- information panel ---

QGraphicsWidget* BuildAnAtomSimulator::infoPanel(QSizeF space)
{
    const bool tall = space.height() > 440;
    const bool compact = simCompactWidth(this);
    const auto element = m_state.element();
    const QColor accent = SimHeader::accent(m_record);

    auto* column = new ui::Column;
    column->setSpacing(8);

    // Element row.
    auto* tileText = simText(element ? QString::fromUtf8(element->symbol) : QStringLiteral("—"),
                             AppText::display(26, {.color = AppColors::ink, .weight = 900}));
    tileText->setTextAlign(Qt::AlignCenter);
    auto* tile = simCard(new ui::Align(Qt::AlignCenter, tileText),
                         simBox(element ? ui::overWhite(accent, 0.14) : rgba(kCream), ink(), 2.5, 12),
                         QMarginsF(4, 4, 4, 4));
    tile->setObjectName(QStringLiteral("baa-symbol"));
    auto* lines = new ui::Column;
    lines->setSpacing(2);
    auto* name = simText(element ? QString::fromUtf8(element->name)
                                 : QStringLiteral("Атом угсараарай"),
                         AppText::display(19, {.color = AppColors::ink, .weight = 900}),
                         compact ? 2 : 1, compact ? 12.0 : 19.0);
    if (compact)
        name->setWholeWords(true);
    name->setObjectName(QStringLiteral("baa-name"));
    lines->add(name, ui::CrossAlign::Stretch);
    if (element)
        lines->add(simText(trArgs(QStringLiteral("Дугаар: {0}"), {QString::number(element->z)}),
                           bodyStyle(12, 700, AppColors::muted)),
                   ui::CrossAlign::Stretch);
    if (m_state.protons > 0) {
        const bool neutral = m_state.charge() == 0;
        auto* kind = simText(neutral ? QStringLiteral("Саармаг атом") : QStringLiteral("Ион"),
                             bodyStyle(12, 800, neutral ? kGreen : m_state.chargeColor().rgba()));
        kind->setObjectName(QStringLiteral("baa-kind"));
        lines->add(kind, ui::CrossAlign::Stretch);
    }
    auto* elementRow = new ui::Row;
    elementRow->setSpacing(10);
    elementRow->setCrossAlign(ui::CrossAlign::Center);
    elementRow->add(new ui::SizedBox(QSizeF(64, 64), tile));
    elementRow->addFlex(lines, 1);
    column->add(elementRow, ui::CrossAlign::Stretch);

    // Stat tiles.
    const struct {
        const char* label;
        QString value;
        QColor colour;
        const char* key;
    } stats[] = {
        {"Цэнэг", m_state.chargeText(), m_state.chargeColor(), "baa-charge"},
        {"Массын тоо", QString::number(m_state.mass()), ink(), "baa-mass"},
        {"Валент э⁻", QString::number(m_state.valence()), rgba(kValenceColor), "baa-valence"},
    };
    auto* statRow = new ui::Row;
    statRow->setSpacing(8);
    for (const auto& s : stats) {
        auto* stat = new ui::Column;
        auto* label = simText(QString::fromUtf8(s.label), bodyStyle(10.5, 800, AppColors::muted),
                              compact ? 2 : 1, compact ? 8.0 : 7.0);
        if (compact)
            label->setWholeWords(true);
        stat->add(label, ui::CrossAlign::Stretch);
        auto* value = simText(s.value, bodyStyle(20, 900, s.colour.rgba()));
        value->setObjectName(QString::fromUtf8(s.key));
        stat->add(value, ui::CrossAlign::Stretch);
        statRow->addFlex(simCard(stat, simBox(rgba(kCream), ink(0.2), 1.6, 10),
                                 QMarginsF(compact ? 5 : 10, 6, compact ? 5 : 10, 6)),
                         1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    }
    column->add(statRow, ui::CrossAlign::Stretch);

    // Key.
    auto* key = new ui::Row;
    key->setSpacing(6);
    key->setCrossAlign(ui::CrossAlign::Center);
    key->add(simParticleBall(rgba(kValenceColor), 10, 1.5));
    key->addFlex(simReadableText(
                     zirvel::tr(QStringLiteral(
                         "Шаргал электрон = хамгийн гадна давхрааны валентын электрон")),
                     bodyStyle(10, 400, AppColors::muted), {.maxLines = 1, .minFontSize = 7}),
                 1);
    column->add(key, ui::CrossAlign::Stretch);

    column->add(simText(QStringLiteral("ҮЕЛЭХ СИСТЕМ ДЭХ БАЙРЛАЛ"), bodyStyle(11, 900, kBrown, 1.8), 2),
                ui::CrossAlign::Stretch);

    // Periodic position.
    QGraphicsWidget* position = nullptr;
    if (!element) {
        const QString hint = zirvel::tr(QStringLiteral("Протон нэмбэл элемент,\nүе, бүлэг нь харагдана"));
        QGraphicsWidget* text = nullptr;
        if (compact) {
            text = simReadableText(hint, bodyStyle(12, 400, AppColors::muted),
                                   {.maxLines = 3, .minFontSize = 9, .align = Qt::AlignCenter});
        } else {
            auto* fitted = simText(hint, bodyStyle(12, 400, AppColors::muted), 3, 9.0);
            fitted->setTextAlign(Qt::AlignCenter);
            text = fitted;
        }
        position = simCard(new ui::Align(Qt::AlignCenter, text),
                           simBox(rgba(kCream), ink(0.2), 1.6, 12), QMarginsF(8, 6, 8, 6));
    } else {
        auto* number = simText(QString::number(element->z), bodyStyle(12, 900, AppColors::muted));
        auto* symbol = simText(QString::fromUtf8(element->symbol),
                               AppText::display(34, {.color = AppColors::ink, .weight = 900}), 1,
                               10.0);
        symbol->setTextAlign(Qt::AlignCenter);
        number->setObjectName(QStringLiteral("baa-square-z"));
        symbol->setObjectName(QStringLiteral("baa-square-symbol"));
        // The symbol takes the square below the corner's atomic number and shrinks to the room
        // left, rather than being centred over the whole square and running under the number.
        auto* face = new ui::Column;
        face->setCrossAlign(ui::CrossAlign::Stretch);
        face->add(new ui::Padding(QMarginsF(8, 4, 0, 0), number), ui::CrossAlign::Start);
        face->addFlex(new ui::Padding(QMarginsF(8, 0, 8, 6), symbol), 1, ui::FlexFit::Tight);
        auto* square = simCard(face, simBox(ui::overWhite(accent, 0.2), ink(), 2.5, 12), {});
        auto* squareBox = new ui::AspectBox(1.0, square);

        const auto chip = [&](const char* label, const QString& value, const char* key) {
            auto* row = new ui::Row;
            row->setCrossAlign(ui::CrossAlign::Center);
            row->addFlex(simText(QString::fromUtf8(label), bodyStyle(10.5, 900, AppColors::muted, 1.2)),
                         1);
            auto* v = simText(value, AppText::display(24, {.color = accent.rgba(), .weight = 900}),
                              1, 10.0);
            v->setObjectName(QString::fromUtf8(key));
            row->add(v);
            return simCard(row, simBox(rgba(kCream), ink(0.2), 1.6, 10), QMarginsF(10, 0, 10, 0));
        };
        auto* chips = new ui::Column;
        chips->setSpacing(6);
        chips->addFlex(chip("Үе", QString::number(element->period), "baa-period"), 1,
                       ui::FlexFit::Tight, ui::CrossAlign::Stretch);
        chips->addFlex(chip("Бүлэг", groupLabel(element->group), "baa-group"), 1,
                       ui::FlexFit::Tight, ui::CrossAlign::Stretch);
        auto* row = new ui::Row;
        row->setSpacing(10);
        row->add(squareBox, ui::CrossAlign::Stretch);
        row->addFlex(chips, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
        position = row;
    }
    position->setObjectName(QStringLiteral("baa-position"));
    if (tall)
        column->add(new ui::SizedBox(QSizeF(-1, 120), position), ui::CrossAlign::Stretch);
    else
        column->addFlex(position, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);

    auto* card = simCard(column, simBox(Qt::white, ink(), 2.5, 24, 4), QMarginsF(12, 12, 12, 12));
    card->setObjectName(QStringLiteral("baa-info"));
    if (!tall)
        return card;
    auto* top = new ui::Column;
    top->add(card, ui::CrossAlign::Stretch);
    top->addStretch();
    return top;
}

// --- preview ---

QGraphicsWidget* buildAnAtomPreview()
{
    auto* view = new ui::PainterView(std::make_shared<AtomPainter>(3, 4, 3, 0.2));
    view->setObjectName(QStringLiteral("build-an-atom-preview"));
    return view;
}

}  // namespace zirvel::baa
