#include "app/features/simulators/sims/property_tester/view/property_tester_screen.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/property_tester/model/property_tester.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/scene/scaled_host.h"

#include <QPainter>
#include <QPainterPath>

namespace zirvel::pt {

namespace ui = platform::ui;

namespace {

constexpr double kLabelColumn = 150;
constexpr double kTrackHeight = 16;

// A fully rounded track, ink at 8 % with an ink outline, and the fill from the left.
class BarPainter final : public ui::Painter {
public:
    BarPainter(QColor colour, double fill)
        : m_colour(colour)
        , m_fill(fill)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF track(0.75, 0.75, size.width() - 1.5, size.height() - 1.5);
        if (track.width() <= 0 || track.height() <= 0)
            return;
        const double r = track.height() / 2;
        QColor ink = QColor::fromRgba(AppColors::ink);
        QColor shade = ink;
        shade.setAlphaF(0.08);
        p.setPen(QPen(ink, 1.5));
        p.setBrush(shade);
        p.drawRoundedRect(track, r, r);
        QRectF filled = track;
        filled.setWidth(std::max(track.height(), track.width() * m_fill));
        filled.setWidth(std::min(filled.width(), track.width()));
        p.setBrush(m_colour);
        p.drawRoundedRect(filled, r, r);
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        const auto& o = static_cast<const BarPainter&>(old);
        return o.m_colour != m_colour || o.m_fill != m_fill;
    }

private:
    QColor m_colour;
    double m_fill;
};

QGraphicsWidget* labelCell(const QString& source)
{
    auto* label = simText(source, AppText::body(13, {.color = AppColors::ink, .weight = 800}), 2, 9.0);
    return new ui::SizedBox(QSizeF(kLabelColumn, -1), label);
}

QGraphicsWidget* barRow(const PtBar& bar, const QString& key)
{
    auto* row = new ui::Row;
    row->setSpacing(10);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(labelCell(bar.label));
    auto* view = new ui::PainterView(std::make_shared<BarPainter>(QColor::fromRgba(bar.color), ptFill(bar.value)));
    view->setObjectName(key);
    row->addFlex(new ui::SizedBox(QSizeF(-1, kTrackHeight), view), 1, ui::FlexFit::Tight,
                 ui::CrossAlign::Center);
    return row;
}

QGraphicsWidget* magnetRow(bool magnetic)
{
    auto* row = new ui::Row;
    row->setSpacing(10);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(labelCell(QStringLiteral("Соронзлол")));
    row->add(kitIcon(magnetic ? KitIcon::check : KitIcon::blocked, 22, magnetic ? 0xFF1A936F : 0xFF7A6B63));
    auto* text = simReadableFit(ptMagnetText(magnetic), 2,
                                AppText::body(13, {.color = AppColors::ink, .weight = 700}), 9.0, Qt::AlignLeft);
    text->setObjectName(QStringLiteral("pt-magnet"));
    row->addFlex(text, 1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    return row;
}

}  // namespace

PropertyTesterSimulator::PropertyTesterSimulator(QGraphicsItem* parent)
    : SimBareScreen(parent, 20)
{
    setObjectName(QStringLiteral("property-tester"));
    auto* title = simText(QStringLiteral("Материалын шинжийг шалгах"),
                          AppText::display(20, {.color = AppColors::ink, .weight = 900}), 1, 12.0);
    title->setTextAlign(Qt::AlignHCenter);
    title->setObjectName(QStringLiteral("pt-title"));
    m_buttons = new ui::Slot;
    m_card = new ui::Slot;
    auto* column = new ui::Column;
    column->setSpacing(12);
    column->setMainAlign(ui::MainAlign::Center);
    column->add(new ui::SizedBox(QSizeF(-1, 58)));
    column->add(title, ui::CrossAlign::Stretch);
    column->add(m_buttons, ui::CrossAlign::Stretch);
    column->addFlex(m_card, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    setBody(column);
    rebuild();
    // The texts follow a change of language while the screen is open.
    startTicker([this](platform::time::Micros) {
        if (L10n::current().generation() != m_textGeneration)
            rebuild();
    });
}

PropertyTesterSimulator::~PropertyTesterSimulator() = default;

void PropertyTesterSimulator::choose(int index)
{
    if (index == m_chosen || index < 0 || index >= int(ptMaterials().size()))
        return;
    m_chosen = index;
    rebuild();
}

void PropertyTesterSimulator::rebuild()
{
    m_textGeneration = L10n::current().generation();
    auto* flow = new ui::Flow;
    flow->setSpacing(8);
    flow->setRunSpacing(8);
    flow->setRunAlign(ui::MainAlign::Center);
    for (int i = 0; i < int(ptMaterials().size()); ++i) {
        const PtMaterial& m = ptMaterials()[size_t(i)];
        flow->add(simChoiceSticker(QStringLiteral("pt-mat-%1").arg(i), new EmojiIcon(m.emoji, 18), m.name,
                                   i == m_chosen, [this, i] { choose(i); }));
    }
    m_buttons->setChild(flow);

    const PtMaterial& m = ptMaterials()[size_t(m_chosen)];
    auto* card = new ui::Column;
    card->setSpacing(12);
    auto* heading = simText(zirvel::tr(m.emoji) + QStringLiteral("  ") + zirvel::tr(m.name),
                            AppText::display(18, {.color = AppColors::ink, .weight = 900}), 1, 11.0);
    heading->setObjectName(QStringLiteral("pt-heading"));
    card->add(heading, ui::CrossAlign::Stretch);
    const auto bars = ptBars(m);
    const char* keys[] = {"pt-bar-hardness", "pt-bar-conductivity", "pt-bar-flexibility"};
    for (size_t i = 0; i < bars.size(); ++i)
        card->add(barRow(bars[i], QString::fromLatin1(keys[i])), ui::CrossAlign::Stretch);
    card->add(magnetRow(m.magnetic), ui::CrossAlign::Stretch);
    auto* boxed = simCard(card, simBox(QColor(255, 255, 255, 217), QColor::fromRgba(AppColors::ink), 2.5, 18, 4),
                          QMarginsF(18, 16, 18, 16));
    auto* sized = new ui::SizedBox(QSizeF(520, -1), boxed);
    // The card keeps its layout and shrinks as a whole when the height left is too small.
    auto* host = new ui::ScaledHost;
    host->setMode(ui::ScaledHost::Mode::FitDown);
    host->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    host->setChild(sized);
    m_card->setChild(host);
}

}  // namespace zirvel::pt
