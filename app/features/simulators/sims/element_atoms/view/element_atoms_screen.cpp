#include "app/features/simulators/sims/element_atoms/view/element_atoms_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "platform/time/ticker.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/recording_device.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::ea {

namespace ui = platform::ui;

namespace {

constexpr quint32 kYellow = 0xFFFFD166;

}  // namespace

namespace {

void drawAtom(QPainter& painter, QPointF c, double r, const QColor& colour, const QString& symbol)
{
    // A fixed text size: the user's text scale does not reach the atoms.
    QFont font = AppText::body(std::max(1.0, 0.8 * r), {.weight = 900}).font();
    const QFontMetricsF metrics(font);
    painter.setBrush(colour);
    painter.setPen(QPen(ink(0.55), 1.5));
    painter.drawEllipse(c, r, r);
    painter.setFont(font);
    painter.setPen(inkLettersOn(colour) ? ink() : QColor(Qt::white));
    painter.drawText(QPointF(c.x() - metrics.horizontalAdvance(symbol) / 2,
                             c.y() + (metrics.ascent() - metrics.descent()) / 2),
                     symbol);
}

// One atom's picture at device resolution: the box shows 28 equal atoms every frame, and
// blitting one picture costs far less than laying out 28 letters.
struct AtomSprite {
    QString symbol;
    quint32 colour = 0;
    int quarterPixels = 0;
    QImage image;
};

const QImage& atomSprite(const QColor& colour, const QString& symbol, int quarterPixels)
{
    static AtomSprite* cached = [] {
        platform::ui::CacheRegistry::add([] { *cached = {}; });
        return new AtomSprite;
    }();
    if (cached->symbol != symbol || cached->colour != colour.rgba()
        || cached->quarterPixels != quarterPixels || cached->image.isNull()) {
        const double r = quarterPixels / 4.0;
        const int side = int(std::ceil(2 * r + 4));
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            drawAtom(p, QPointF(side / 2.0, side / 2.0), r, colour, symbol);
        }
        *cached = {symbol, colour.rgba(), quarterPixels, image};
    }
    return cached->image;
}

}  // namespace

void ElementBoxPainter::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF frame = QRectF(QPointF(), size).adjusted(2, 2, -2, -2);
    QPainterPath clip;
    clip.addRoundedRect(frame, 18, 18);
    painter.setBrush(ui::withAlpha(Qt::white, 0.5));
    painter.setPen(QPen(ink(), 3));
    painter.drawPath(clip);
    painter.setClipPath(clip);

    const double r = kAtomRadius * std::min(size.width(), size.height());
    const double scale = std::sqrt(std::abs(painter.worldTransform().determinant()))
                         * painter.device()->devicePixelRatioF();
    const bool shapes = platform::ui::isRecording(&painter) || !(scale > 0) || !(r > 0);
    const QImage* sprite =
        shapes ? nullptr : &atomSprite(m_colour, m_symbol, int(std::lround(r * scale * 4)));
    const std::vector<QPointF> centres = atomCentres(m_box, m_arrangement, size, r);
    for (size_t i = 0; i < centres.size(); ++i) {
        const QPointF c = centres[i];
        // A molecule's two atoms are joined by a short bond drawn under them.
        if (m_arrangement == Arrangement::diatomicGas && i % 2 == 0 && i + 1 < centres.size()) {
            painter.setPen(QPen(ink(0.7), std::max(1.0, 0.3 * r), Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(c, centres[i + 1]);
        }
        if (!sprite) {
            drawAtom(painter, c, r, m_colour, m_symbol);
            continue;
        }
        const double side = sprite->width() / scale;
        painter.drawImage(QRectF(c - QPointF(side / 2, side / 2), QSizeF(side, side)), *sprite);
    }
    painter.restore();
}

ElementAtomsSimulator::ElementAtomsSimulator(QGraphicsItem* parent)
    : SimBareScreen(parent)
{
    setObjectName(QStringLiteral("element-atoms"));
    m_view = new ui::PainterView;
    m_view->setObjectName(QStringLiteral("ea-box"));
    m_title = new platform::ui::Slot;
    m_buttons = new platform::ui::Slot;
    auto* line = simText(QStringLiteral("Элемент бол зөвхөн НЭГ төрлийн атомаас тогтоно."),
                         AppText::body(12, {.color = AppColors::muted}), 2, 9.0);
    line->setTextAlign(Qt::AlignCenter);
    setColumnBody({{m_title}, {line, 2}, {m_view, 8, kStageAspect}, {m_buttons, 10}});
    rebuild();
    startTicker([this](platform::time::Micros elapsed) { tick(elapsed); });
}

ElementAtomsSimulator::~ElementAtomsSimulator() = default;

void ElementAtomsSimulator::select(int index)
{
    if (index == m_selected || index < 0 || index >= int(kElementChoices.size()))
        return;
    m_selected = index;
    rebuild();
}

void ElementAtomsSimulator::tick(platform::time::Micros elapsed)
{
    m_box.tick(elapsed);
    repaintBox();
}

void ElementAtomsSimulator::repaintBox()
{
    const ElementChoice& e = kElementChoices[size_t(m_selected)];
    m_view->setPainter(std::make_shared<ElementBoxPainter>(
        m_box, e.arrangement, zirvel::tr(QString::fromUtf8(e.symbol)), QColor::fromRgba(e.color)));
}

void ElementAtomsSimulator::rebuild()
{
    const ElementChoice& chosen = kElementChoices[size_t(m_selected)];
    auto* title = simText(QString::fromUtf8(chosen.symbol) + QStringLiteral(" — ")
                              + zirvel::tr(QString::fromUtf8(chosen.name)),
                          AppText::display(20, {.color = AppColors::ink, .weight = 900}), 1, 12.0);
    title->setObjectName(QStringLiteral("ea-title"));
    title->setTextAlign(Qt::AlignCenter);
    auto* heading = new ui::Column;
    heading->add(title, ui::CrossAlign::Stretch);
    auto* form =
        simText(chosen.arrangement == Arrangement::diatomicGas
                    ? QStringLiteral(
                        "Өрөөний температурт хий: атомууд хосоороо холбогдож H₂, O₂ молекул болно.")
                    : QStringLiteral("Өрөөний температурт хатуу: атомууд нягт тор үүсгэн байрлаж, "
                                     "байрандаа хэлбэлзэнэ."),
                AppText::body(11, {.color = AppColors::muted, .weight = 700}), 2, 9.0);
    form->setObjectName(QStringLiteral("ea-form"));
    form->setTextAlign(Qt::AlignCenter);
    heading->add(form, ui::CrossAlign::Stretch);
    m_title->setChild(heading);

    auto* buttons = new ui::Flow;
    buttons->setSpacing(8);
    buttons->setRunSpacing(8);
    buttons->setRunAlign(ui::MainAlign::Center);
    for (int i = 0; i < int(kElementChoices.size()); ++i) {
        const ElementChoice& e = kElementChoices[size_t(i)];
        const bool on = i == m_selected;
        auto* text = simText(QString::fromUtf8(e.symbol) + QStringLiteral("  ")
                                 + zirvel::tr(QString::fromUtf8(e.name)),
                             AppText::body(12, {.color = AppColors::ink, .weight = 900}));
        auto* button = new StickerButton(text, [this, i] { select(i); });
        button->setPadding(QMarginsF(12, 8, 12, 8));
        button->setBorderWidth(3);
        button->setBackground(on ? kYellow : AppColors::white);
        button->setDepth(on ? 5 : 3);
        button->setObjectName(QStringLiteral("ea-element-%1").arg(QString::fromUtf8(e.symbol)));
        buttons->add(button);
    }
    m_buttons->setChild(buttons);
    repaintBox();
}

}  // namespace zirvel::ea
