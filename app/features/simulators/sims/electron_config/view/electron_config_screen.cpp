#include "app/features/simulators/sims/electron_config/view/electron_config_screen.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/model/shell_model.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/electron_config/model/electron_config.h"
#include "app/features/simulators/sims/common/view/sim_scroll_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel::ec {

namespace ui = platform::ui;

namespace {

constexpr QSizeF kMinSize{592, 360};
constexpr quint32 kCream = 0xFFFFF1DD;
constexpr QColor kRed(0xD9, 0x4B, 0x3D);

TextStyle bodyStyle(double size, int weight, quint32 colour, double spacing = 0)
{
    return AppText::body(size, {.color = colour, .letterSpacing = spacing, .weight = weight});
}

// An arrow of `size` standing in the square at `centre`, pointing up or down.
void paintArrow(QPainter& painter, QPointF centre, double size, bool up, const QColor& colour)
{
    const double half = size / 2;
    const double dir = up ? -1 : 1;
    painter.setPen(QPen(colour, std::max(1.2, size * 0.13), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const QPointF tip = centre + QPointF(0, dir * half * 0.85);
    painter.drawLine(centre - QPointF(0, dir * half * 0.85), tip);
    painter.drawPolyline(QPolygonF({tip + QPointF(-half * 0.45, -dir * half * 0.45), tip,
                                    tip + QPointF(half * 0.45, -dir * half * 0.45)}));
}

void paintBoxArrows(QPainter& painter, const QRectF& box, double size, bool up, bool down)
{
    // Side by side, up first, shrunk together when they do not fit.
    const int count = int(up) + int(down);
    if (count == 0)
        return;
    const double a = std::min(size, box.width() * 0.9 / count);
    double x = box.center().x() - a * count / 2 + a / 2;
    if (up) {
        paintArrow(painter, {x, box.center().y()}, a, true, ink());
        x += a;
    }
    if (down)
        paintArrow(painter, {x, box.center().y()}, a, false, kRed);
}

}  // namespace

// --- diagram ---

void EcDiagramPainter::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor muted = QColor::fromRgba(AppColors::muted);

    // The energy axis: an arrow over the word, reading upwards, centred on the height.
    QFont axisFont = AppText::body(10, {.letterSpacing = 2, .weight = 900}).font();
    const QString word = zirvel::tr(QStringLiteral("ЭНЕРГИ"));
    const QFontMetricsF metrics(axisFont);
    const double wordLength = metrics.horizontalAdvance(word);
    const double axisHeight = 16 + 4 + wordLength;
    const double top = (size.height() - axisHeight) / 2;
    paintArrow(painter, {8, top + 8}, 16, true, muted);
    painter.save();
    painter.translate(8 + metrics.ascent() / 2 - metrics.descent() / 2, top + axisHeight);
    painter.rotate(-90);
    painter.setFont(axisFont);
    painter.setPen(muted);
    painter.drawText(QPointF(0, 0), word);
    painter.restore();

    const QSizeF rowsBox(std::max(0.0, size.width() - kAxisWidth), size.height());
    const DiagramLayout layout = diagramLayout(rowsBox);
    const double s = layout.scale;
    painter.translate(kAxisWidth, (size.height() - layout.block.height() * layout.shrink) / 2);
    painter.scale(layout.shrink, layout.shrink);

    const auto f = fills(m_z);
    QFont labelFont = AppText::body(14 * s, {.weight = 900}).font();
    for (size_t i = 0; i < kSublevels.size(); ++i) {
        const Sublevel& sub = kSublevels[i];
        const QRectF row = layout.rows[i];
        const QColor colour = shellColor(sub.shell);
        painter.setFont(labelFont);
        painter.setPen(colour);
        painter.drawText(QRectF(row.left(), row.top(), 26 * s, row.height()), Qt::AlignCenter,
                         QString::fromLatin1(sub.label));
        for (int k = 0; k < sub.orbitals; ++k) {
            const QRectF box(row.left() + 30 * s + k * 36 * s, row.top(), 32 * s, 34 * s);
            const OrbitalBox o = orbitalBox(sub, f[i], k);
            painter.setPen(QPen(colour, 2));
            painter.setBrush(o.up ? ui::overWhite(colour, 0.14) : ui::withAlpha(Qt::white, 0.65));
            painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), 7 * s, 7 * s);
            paintBoxArrows(painter, box, 16 * s, o.up, o.down);
        }
    }
    painter.restore();
}

bool EcDiagramPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    return static_cast<const EcDiagramPainter&>(old).m_z != m_z;
}

// --- screen ---

ElectronConfigSimulator::ElectronConfigSimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
    , m_z(kStartZ)
{
    setObjectName(QStringLiteral("electron-config"));
    auto* column = new ui::Column;
    column->setPadding(QMarginsF(18, 12, 18, 12));
    column->add(new SimHeader(m_record, [this] { reset(); },
                              {.subject = SimHeaderOptions::Subject::chemistryWhenEmpty}),
                ui::CrossAlign::Stretch);
    column->addSpacing(6);
    m_body = new platform::ui::Slot;
    column->addFlex(m_body, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    m_host = minLayoutSize(column, kMinSize.width(), kMinSize.height());
    adopt(m_host);
    rebuild();
}

QSizeF ElectronConfigSimulator::measureContent(QSizeF constraint) const
{
    return {constraint.width() < 0 ? kMinSize.width() : constraint.width(),
            constraint.height() < 0 ? kMinSize.height() : constraint.height()};
}

void ElectronConfigSimulator::arrange(const QRectF& content)
{
    place(m_host, content);
}

void ElectronConfigSimulator::step(int delta)
{
    m_z = std::clamp(m_z + delta, kMinZ, kMaxZ);
    rebuild();
}

void ElectronConfigSimulator::reset()
{
    m_z = kMinZ;
    rebuild();
}

void ElectronConfigSimulator::rebuild()
{
    auto* diagram = new ui::PainterView(std::make_shared<EcDiagramPainter>(m_z));
    diagram->setObjectName(QStringLiteral("ec-diagram"));
    auto* panel = simCard(diagram, simBox(ui::withAlpha(Qt::white, 0.45), ink(0.25), 1.6, 24),
                          QMarginsF(10, 8, 10, 8));
    auto* scroll = simScrollArea(infoCard());
    auto* row = new ui::Row;
    row->setSpacing(12);
    row->addFlex(panel, 6, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    row->addFlex(scroll, 5, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    auto* column = new ui::Column;
    column->addFlex(row, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->addSpacing(8);
    column->add(picker(), ui::CrossAlign::Stretch);
    m_body->setChild(column);
}

QGraphicsWidget* ElectronConfigSimulator::infoCard()
{
    const BoaElement element = *boaElement(m_z);
    const QColor accent = SimHeader::accent(m_record);
    auto* column = new ui::Column;
    column->setSpacing(8);

    auto* symbol = simText(QString::fromUtf8(element.symbol),
                           AppText::display(26, {.color = AppColors::ink, .weight = 900}));
    symbol->setTextAlign(Qt::AlignCenter);
    auto* tile = simCard(new ui::Align(Qt::AlignCenter, symbol),
                         simBox(ui::overWhite(accent, 0.14), ink(), 2.5, 12), {});
    auto* lines = new ui::Column;
    lines->add(simText(QString::fromUtf8(element.name),
                       AppText::display(18, {.color = AppColors::ink, .weight = 900})),
               ui::CrossAlign::Stretch);
    lines->add(simText(trCount(QStringLiteral("Z = {0} · {1} электрон"), m_z,
                               {QString::number(m_z), QString::number(m_z)}),
                       bodyStyle(12, 700, AppColors::muted)),
               ui::CrossAlign::Stretch);
    auto* head = new ui::Row;
    head->setSpacing(10);
    head->setCrossAlign(ui::CrossAlign::Center);
    head->add(new ui::SizedBox(QSizeF(64, 64), tile));
    head->addFlex(lines, 1);
    column->add(head, ui::CrossAlign::Stretch);

    const auto configCard = [&](const char* title, const QString& config, const char* key) {
        auto* inner = new ui::Column;
        inner->setSpacing(2);
        inner->add(simText(QString::fromUtf8(title), bodyStyle(10, 900, AppColors::muted, 1.4)),
                   ui::CrossAlign::Stretch);
        auto* text = simText(config, AppText::display(19, {.color = accent.rgba(), .weight = 900}),
                             1, 8.0);
        text->setObjectName(QString::fromUtf8(key));
        inner->add(text, ui::CrossAlign::Stretch);
        return simCard(inner, simBox(QColor::fromRgba(kCream), ink(0.2), 1.6, 10),
                       QMarginsF(10, 6, 10, 6));
    };
    column->add(configCard("ЭЛЕКТРОНТ БҮТЭЦ", longConfig(m_z), "ec-long"), ui::CrossAlign::Stretch);
    column->add(configCard("БОГИНО БИЧИГЛЭЛ", shortConfig(m_z), "ec-short"),
                ui::CrossAlign::Stretch);
    column->add(simText(QStringLiteral("ДАВХРАА ДАХЬ ЭЛЕКТРОН"),
                        bodyStyle(10, 900, AppColors::muted, 1.4)),
                ui::CrossAlign::Stretch);
    auto* shells = new ui::Row;
    shells->setObjectName(QStringLiteral("ec-shells"));
    shells->setSpacing(6);
    const std::vector<int> counts = shellCounts(m_z);
    for (size_t i = 0; i < counts.size(); ++i) {
        const QColor colour = shellColor(int(i) + 1);
        auto* count = simText(QString::number(counts[i]),
                              AppText::body(16, {.color = AppColors::ink, .weight = 900}));
        count->setTextAlign(Qt::AlignCenter);
        shells->addFlex(simCard(count, simBox(ui::overWhite(colour, 0.16), colour, 2, 9),
                                QMarginsF(4, 4, 4, 4)),
                        1);
    }
    column->add(shells, ui::CrossAlign::Stretch);
    column->add(simText(QStringLiteral("Ауфбау: бага энергитэйгээс эхэлж дүүрнэ. Хунд: ижил "
                                       "энергитэй орбиталд эхлээд нэг нэгээрээ."),
                        bodyStyle(10.5, 600, AppColors::muted), 4, 8.0),
                ui::CrossAlign::Stretch);
    return simCard(column, simBox(Qt::white, ink(), 2.5, 24, 4), QMarginsF(12, 12, 12, 12));
}

QGraphicsWidget* ElectronConfigSimulator::picker()
{
    const SimCounterButtons buttons =
        simCounterButtons({.key = QStringLiteral("ec-z"),
                           .look = SimCounterLook::sticker,
                           .value = m_z,
                           .min = kMinZ,
                           .max = kMaxZ,
                           .onStep = [this](int d) { step(d); },
                           .accent = SimHeader::accent(m_record).rgba()});
    const BoaElement element = *boaElement(m_z);
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(simText(QStringLiteral("ЭЛЕМЕНТ"), bodyStyle(11, 900, AppColors::muted, 1.6)));
    row->addStretch();
    row->add(buttons.minus);
    auto* value = simText(QString::number(m_z) + QStringLiteral(" · ") +
                              QString::fromUtf8(element.symbol) + u' ' +
                              zirvel::tr(QString::fromUtf8(element.name)),
                          AppText::display(17, {.color = AppColors::ink, .weight = 900}));
    value->setTextAlign(Qt::AlignCenter);
    value->setObjectName(QStringLiteral("ec-element"));
    row->add(new ui::SizedBox(QSizeF(150, -1), value));
    row->add(buttons.plus);
    return simCard(row, simBox(Qt::white, ink(), 2, 24, 3), QMarginsF(14, 6, 8, 6));
}

// --- preview ---

namespace {

class EcPreviewPainter final : public ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override
    {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        const double w = 44 + 34, h = 3 * 34 + 2 * 6;
        const QPointF origin((size.width() - w) / 2, (size.height() - h) / 2);
        const struct {
            int shell;
            double indent;
            bool down;
        } boxes[] = {{1, 0, true}, {2, 22, true}, {3, 44, false}};
        for (int i = 0; i < 3; ++i) {
            const QRectF box(origin + QPointF(boxes[i].indent, h - 34 - i * 40), QSizeF(34, 34));
            painter.setPen(QPen(shellColor(boxes[i].shell), 2.4));
            painter.setBrush(Qt::white);
            painter.drawRoundedRect(box.adjusted(1.2, 1.2, -1.2, -1.2), 7, 7);
            paintBoxArrows(painter, box, 15, true, boxes[i].down);
        }
        painter.restore();
    }
    bool shouldRepaint(const ui::Painter&) const override { return false; }
};

}  // namespace

QGraphicsWidget* electronConfigPreview()
{
    auto* view = new ui::PainterView(std::make_shared<EcPreviewPainter>());
    view->setObjectName(QStringLiteral("electron-config-preview"));
    return view;
}

}  // namespace zirvel::ec
