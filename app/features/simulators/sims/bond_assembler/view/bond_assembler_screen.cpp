#include "app/features/simulators/sims/bond_assembler/view/bond_assembler_screen.h"

#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/time/ticker.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::ba {

namespace ui = platform::ui;

namespace {

constexpr quint32 kBrown = 0xFF4F3E38;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kYellow = 0xFFFFD166;

void centredText(QPainter& painter, QPointF at, const QString& text, double size,
                 const QColor& colour, int weight = 900)
{
    painter.setFont(AppText::display(std::max(1.0, size), {.weight = weight}).font());
    painter.setPen(colour);
    painter.drawText(QRectF(at - QPointF(200, size), QSizeF(400, 2 * size)), Qt::AlignCenter,
                     text);
}

void paintElectron(QPainter& painter, const BaElectron& e)
{
    if (e.cross) {
        painter.setPen(QPen(QColor(0xD9, 0x4B, 0x3D), 2.4, Qt::SolidLine, Qt::RoundCap));
        const double k = e.radius;
        painter.drawLine(e.at - QPointF(k, k), e.at + QPointF(k, k));
        painter.drawLine(e.at + QPointF(-k, k), e.at + QPointF(k, -k));
        return;
    }
    painter.setPen(QPen(ink(), 1.5));
    painter.setBrush(QColor(0x4D, 0xAB, 0xF7));
    painter.drawEllipse(e.at, e.radius, e.radius);
}

void paintAtom(QPainter& painter, QPointF c, const BaAtomDef& atom, const QString& label,
               bool electronegativity, double r, bool highlight)
{
    if (highlight) {
        painter.setPen(QPen(ui::withAlpha(QColor::fromRgba(kYellow), 0.8), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(c, r + 6, r + 6);
    }
    painter.setPen(QPen(ink(), 3));
    painter.setBrush(ui::withAlpha(QColor::fromRgba(atom.color), 0.85));
    painter.drawEllipse(c, r, r);
    centredText(painter, c, zirvel::tr(QString::fromLatin1(atom.symbol)) + label, 0.55 * r, ink());
    if (electronegativity) {
        const double size = std::clamp(0.32 * r, 9.0, 13.0);
        const QString text = trArgs(QStringLiteral("Ц.С.Ч {0}"),
                                    {numText(atom.electronegativity, 1)});
        centredText(painter, c + QPointF(0, r + 8 + size), text, size, QColor(0x7A, 0x6B, 0x63),
                    700);
    }
}

platform::ui::BoxStyle pillStyle(double fill)
{
    const QColor white = ui::withAlpha(Qt::white, 0.55), green = QColor::fromRgba(kGreen);
    const QColor mixed = QColor::fromRgbF(
        white.redF() + (green.redF() - white.redF()) * fill,
        white.greenF() + (green.greenF() - white.greenF()) * fill,
        white.blueF() + (green.blueF() - white.blueF()) * fill,
        white.alphaF() + (green.alphaF() - white.alphaF()) * fill);
    return simBox(mixed, ink(), 2, 18);
}

QString cationCharge(int transfer)
{
    return transfer == 1 ? QStringLiteral("⁺") : transfer == 2 ? QStringLiteral("²⁺")
                                                                : QStringLiteral("³⁺");
}

QString anionCharge(int n)
{
    return n == 1 ? QStringLiteral("⁻") : n == 2 ? QStringLiteral("²⁻") : QStringLiteral("³⁻");
}

}  // namespace

void BondPainter::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    simPaintStageCard(painter, size, 20);
    if (m_scene.section() == BaSection::metallic)
        paintMetallic(painter, size);
    else if (m_scene.preset())
        paintMolecular(painter, size);
    painter.restore();
}

void BondPainter::paintMolecular(QPainter& painter, QSizeF size) const
{
    const BaPresetDef& p = *m_scene.preset();
    const double s = std::min(size.width(), size.height());
    const double pulse = 1 + 0.012 * std::sin(2.6 * m_scene.time());
    const QPointF anchor = BondScene::anchorCenter(size);
    const double rA = p.anchor->radius * s;
    const bool ionic = m_scene.section() == BaSection::ionic;
    const bool done = m_scene.done();
    paintAtom(painter, anchor, *p.anchor,
              ionic && done ? anionCharge(p.transfer * m_scene.satellites()) : QString(), !ionic,
              rA * pulse, false);
    for (int i = 0; i < m_scene.satellites(); ++i) {
        const BaAtomDef& atom = *p.satellites[size_t(i)].atom;
        paintAtom(painter, m_scene.satCenterPx(i, size), atom,
                  ionic && m_scene.bonded(i) ? cationCharge(p.transfer) : QString(), !ionic,
                  atom.radius * s * pulse, m_scene.dragIndex() == i);
    }
    for (const BaElectron& e : m_scene.electrons(size))
        paintElectron(painter, e);
    if (m_scene.section() == BaSection::polar && done) {
        centredText(painter, anchor + QPointF(0, -rA - 16), QStringLiteral("δ⁻"), 17,
                    QColor(0x3D, 0x84, 0xC6));
        for (int i = 0; i < m_scene.satellites(); ++i)
            centredText(painter,
                        m_scene.satCenterPx(i, size) +
                            QPointF(0, -p.satellites[size_t(i)].atom->radius * s - 14),
                        QStringLiteral("δ⁺"), 17, QColor(0xD9, 0x4B, 0x3D));
    }
    if (ionic && done) {
        const double q = 0.5 + 0.5 * std::sin(3.5 * m_scene.time());
        const QPointF c = (anchor + m_scene.satCenterPx(0, size)) / 2;
        const double r = rA * (1.9 + 0.12 * q);
        painter.setPen(QPen(ui::withAlpha(QColor::fromRgba(kYellow), 0.35 + 0.3 * q), 2.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(c, r, r);
    }
}

void BondPainter::paintMetallic(QPainter& painter, QSizeF size) const
{
    const double s = std::min(size.width(), size.height());
    const double r = 0.075 * s;
    const auto electrons = m_scene.electrons(size);
    const int freedCount = int(m_scene.freed().size());
    // The freed electrons first, under the atoms.
    for (int k = 0; k < freedCount; ++k)
        paintElectron(painter, electrons[size_t(k)]);
    const double t = m_scene.time();
    for (int i = 0; i < kCopperAtoms; ++i) {
        const QPointF c = BondScene::copperHome(i, size) +
                          QPointF(1.5 * std::sin(1.3 * i + 2.1 * t), 1.5 * std::cos(0.9 * i + 1.7 * t));
        painter.setPen(QPen(ink(), 2.5));
        painter.setBrush(ui::withAlpha(QColor(0xFF, 0x92, 0x2B), 0.85));
        painter.drawEllipse(c, r, r);
        centredText(painter, c,
                    m_scene.freed().contains(i) ? QStringLiteral("Cu⁺") : QStringLiteral("Cu"),
                    0.62 * r, ink());
    }
    for (size_t k = size_t(freedCount); k < electrons.size(); ++k)
        paintElectron(painter, electrons[k]);
}

BondAssemblerSimulator::BondAssemblerSimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
    , m_scene(initialSection(m_record.slug))
{
    setObjectName(QStringLiteral("bond-assembler"));
    m_pillFill.setDuration(std::chrono::milliseconds(250));
    m_pillFill.onValue([this](const double& fill) {
        if (m_pill)
            m_pill->setBoxStyle(pillStyle(fill));
    });
    m_canvas = new ui::PainterView(std::make_shared<BondPainter>(m_scene));
    m_canvas->setObjectName(QStringLiteral("ba-canvas"));
    auto* area = new ui::GestureArea;
    area->setObjectName(QStringLiteral("ba-area"));
    area->setContent(m_canvas);
    area->setPanSlop(4);
    area->setPanFromPress(true);
    area->setOnPanStart([this](QPointF at) {
        m_scene.panStart(at, canvasSize());
        rebuild();
    });
    area->setOnPanUpdate([this](const ui::PanUpdate& update) {
        m_scene.panUpdate(update.local, canvasSize());
        repaintCanvas();
    });
    // A pan the system cancels drops the atom where it stands.
    area->setOnPanEnd([this](const ui::PanEnd&) {
        m_scene.panEnd(canvasSize());
        rebuild();
    });
    area->setOnTapUp([this](QPointF at) {
        m_scene.tapUp(at, canvasSize());
        rebuild();
    });
    area->setOnTap([] {});  // taps anywhere are caught; the tap-up finds the atom

    m_chips = new platform::ui::Slot;
    m_caption = new platform::ui::Slot;
    auto* column = new ui::Column;
    column->setPadding(QMarginsF(16, 12, 16, 12));
    column->add(new SimHeader(m_record, [this] { resetScene(); },
                              {.subject = SimHeaderOptions::Subject::none,
                               .fixedTitle = QStringLiteral("Холбоо угсрах"),
                               .titleSize = 22,
                               .titleMinSize = 14,
                               .endSpace = 84,
                               .buttonSize = 54,
                               .disc = false}),
                ui::CrossAlign::Stretch);
    column->addSpacing(8);
    column->add(m_chips, ui::CrossAlign::Stretch);
    column->addSpacing(8);
    column->addFlex(area, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    // The strip keeps its height for one line and grows for a caption of two.
    auto* strip = new ui::SizedBox({-1, -1}, m_caption);
    strip->setMinSize({-1, 40});
    column->addSpacing(4);
    column->add(strip, ui::CrossAlign::Stretch);
    m_host = column;
    adopt(m_host);
    rebuild();
    m_ticker = std::make_unique<platform::time::Ticker>(
        [this](platform::time::Micros elapsed) { tick(double(elapsed) / 1e6); });
    m_ticker->setMuteQuery([this] { return !isVisible() || !scene(); });
    m_ticker->start();
}

BondAssemblerSimulator::~BondAssemblerSimulator() = default;

QSizeF BondAssemblerSimulator::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void BondAssemblerSimulator::arrange(const QRectF& content)
{
    place(m_host, content);
}

QSizeF BondAssemblerSimulator::canvasSize() const
{
    return m_canvas->size();
}

void BondAssemblerSimulator::selectSection(BaSection section)
{
    m_scene.selectSection(section);
    rebuild();
}

void BondAssemblerSimulator::selectPreset(int index)
{
    m_scene.selectPreset(index);
    rebuild();
}

void BondAssemblerSimulator::resetScene()
{
    m_scene.resetScene();
    rebuild();
}

void BondAssemblerSimulator::tick(double seconds)
{
    const bool snapping = m_scene.snapIndex().has_value();
    m_scene.setTime(seconds);
    if (snapping && !m_scene.snapIndex())
        rebuild();
    else
        repaintCanvas();
}

void BondAssemblerSimulator::repaintCanvas()
{
    m_canvas->setPainter(std::make_shared<BondPainter>(m_scene));
}

void BondAssemblerSimulator::rebuild()
{
    const bool compact = simCompactWidth(this);
    auto* chips = new ui::Column;
    auto* sections = new ui::Row;
    sections->setSpacing(6);
    for (const BaSection section : kSections) {
        const bool on = section == m_scene.section();
        const BaSectionDef& def = sectionDef(section);
        auto* title = simText(QString::fromUtf8(def.title),
                              AppText::body(13.5, {.color = on ? AppColors::white : kBrown,
                                                   .weight = 800}),
                              compact ? 2 : 1, 9.0);
        title->setTextAlign(Qt::AlignCenter);
        auto* card = simCard(title,
                             simBox(on ? QColor::fromRgba(def.chip) : ui::withAlpha(Qt::white, 0.55),
                                    ink(), on ? 3 : 2, 12, on ? 3 : 0),
                             QMarginsF(6, 2, 6, 2));
        auto* tap = new ui::GestureArea;
        tap->setContent(new ui::SizedBox(QSizeF(-1, 40), card));
        tap->setOnTap([this, section] { selectSection(section); });
        tap->setObjectName(QStringLiteral("ba-section-%1").arg(int(section)));
        sections->addFlex(tap, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    }
    chips->add(sections, ui::CrossAlign::Stretch);
    const auto& presets = presetsOf(m_scene.section());
    if (!presets.empty()) {
        chips->addSpacing(8);
        auto* row = new ui::Row;
        row->setSpacing(8);
        row->addStretch();
        for (int i = 0; i < int(presets.size()); ++i) {
            const bool on = i == m_scene.presetIndex();
            auto* label = simText(QString::fromUtf8(presets[size_t(i)].formula),
                                  AppText::display(15, {.color = AppColors::ink, .weight = 900}));
            label->setTextAlign(Qt::AlignCenter);
            auto* card = simCard(label,
                                 simBox(on ? QColor::fromRgba(kYellow) : ui::withAlpha(Qt::white, 0.55),
                                        ink(), on ? 3 : 2, 17),
                                 QMarginsF(14, 0, 14, 0));
            auto* tap = new ui::GestureArea;
            tap->setContent(new ui::SizedBox(QSizeF(-1, 34), card));
            tap->setOnTap([this, i] { selectPreset(i); });
            tap->setObjectName(QStringLiteral("ba-preset-%1").arg(i));
            row->add(tap);
        }
        row->addStretch();
        chips->add(row, ui::CrossAlign::Stretch);
    }
    m_chips->setChild(chips);

    const bool done = m_scene.done();
    QString text;
    const BaPresetDef* p = m_scene.preset();
    if (m_scene.section() == BaSection::metallic) {
        text = zirvel::tr(done ? QStringLiteral("Электрон далай үүслээ! Чөлөөт электронууд бүх "
                                                "Cu⁺ ионыг барьж холбоно.")
                               : QStringLiteral("Cu атом бүрийг товшиж валентын электроныг нь "
                                                "чөлөөлөөрэй!"));
    } else if (p && done) {
        text = zirvel::tr(QString::fromUtf8(p->doneText));
    } else if (p) {
        const QStringList args{zirvel::tr(QString::fromLatin1(p->satellites[0].atom->symbol)),
                               zirvel::tr(QString::fromLatin1(p->anchor->symbol)),
                               zirvel::tr(QString::fromUtf8(sectionDef(m_scene.section()).summary))};
        text = m_scene.section() == BaSection::ionic
                   ? trArgs(QStringLiteral("{0} атомыг чирж {1} рүү ойртуул — электрон шилжинэ! "
                                           "({2})"),
                            args)
                   : trArgs(QStringLiteral("{0} атомыг чирж {1} дээр ойртуул! {2}"), args);
    }
    auto* caption = simText(text, AppText::body(13, {.color = done ? AppColors::white : kBrown,
                                                     .weight = 800}),
                            2, 9.0);
    caption->setTextAlign(Qt::AlignCenter);
    caption->setObjectName(QStringLiteral("ba-caption"));
    auto* pill = simCard(caption, pillStyle(m_pillFill.value()), QMarginsF(14, 2, 14, 2));
    pill->setObjectName(QStringLiteral("ba-caption-pill"));
    m_pill = pill;
    m_caption->setChild(new ui::Align(Qt::AlignCenter, pill));
    if (m_pillFill.target() != (done ? 1.0 : 0.0))
        m_pillFill.animateTo(done ? 1.0 : 0.0);
    repaintCanvas();
}

}  // namespace zirvel::ba
