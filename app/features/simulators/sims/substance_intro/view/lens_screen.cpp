#include "app/features/simulators/sims/substance_intro/view/lens_screen.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/substance_intro/view/lens_painter.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::si {

namespace ui = platform::ui;

SubstanceIntroSimulator::SubstanceIntroSimulator(QGraphicsItem* parent)
    : SimBareScreen(parent, 16)
{
    setObjectName(QStringLiteral("substance-intro"));
    setFlag(QGraphicsItem::ItemIsFocusable);
    m_texts = new ui::Slot;
    m_buttons = new ui::Slot;
    m_stage = new ui::PainterView;
    m_stage->setObjectName(QStringLiteral("si-lens"));
    auto* column = new ui::Column;
    column->add(m_texts, ui::CrossAlign::Stretch);
    column->add(new ui::SizedBox(QSizeF(-1, 8)));
    column->addFlex(new ui::AspectBox(1.0, m_stage), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->add(new ui::SizedBox(QSizeF(-1, 10)));
    column->add(m_buttons, ui::CrossAlign::Stretch);
    setBody(column);
    rebuild();
    startTicker([this](platform::time::Micros elapsed) { tick(elapsed); });
}

SubstanceIntroSimulator::~SubstanceIntroSimulator() = default;

void SubstanceIntroSimulator::choose(int index)
{
    m_lens.select(index);
    rebuild();
}

void SubstanceIntroSimulator::tick(platform::time::Micros elapsed)
{
    if (L10n::current().generation() != m_textGeneration)
        rebuild();
    if (m_lens.tick(elapsed) > 0)
        showFrame();
}

void SubstanceIntroSimulator::rebuild()
{
    m_textGeneration = L10n::current().generation();
    const SiStuff& stuff = m_lens.stuff();
    auto* texts = new ui::Column;
    texts->setSpacing(2);
    auto* title = simText(trArgs(QStringLiteral("{0} {1}-г томруулж харвал…"),
                                 {zirvel::tr(stuff.emoji), zirvel::tr(stuff.name)}),
                          AppText::display(20, {.color = AppColors::ink, .weight = 900}), 1, 12.0);
    title->setTextAlign(Qt::AlignCenter);
    title->setObjectName(QStringLiteral("si-title"));
    auto* caption = simText(trArgs(QStringLiteral("Бүх бодис жижиг бөөмсөөс тогтоно. {0}."),
                                   {zirvel::tr(stuff.description)}),
                            AppText::body(12, {.color = 0xFF7A6B63}), 2, 9.0);
    caption->setTextAlign(Qt::AlignCenter);
    caption->setObjectName(QStringLiteral("si-caption"));
    texts->add(title, ui::CrossAlign::Stretch);
    texts->add(caption, ui::CrossAlign::Stretch);
    m_texts->setChild(texts);

    auto* flow = new ui::Flow;
    flow->setSpacing(8);
    flow->setRunSpacing(8);
    flow->setRunAlign(ui::MainAlign::Center);
    for (int i = 0; i < int(siStuffs().size()); ++i) {
        const SiStuff& s = siStuffs()[std::size_t(i)];
        flow->add(simChoiceSticker(QStringLiteral("si-") + platform::ui::enumName(s.phase), new EmojiIcon(s.emoji, 18),
                                   s.name, i == m_lens.selected(), [this, i] { choose(i); }));
    }
    m_buttons->setChild(flow);
    showFrame();
}

void SubstanceIntroSimulator::showFrame()
{
    const SiStuff& s = m_lens.stuff();
    m_stage->setPainter(std::make_shared<LensPainter>(m_lens.positions(), QColor::fromRgba(s.color), s.radius));
}

}  // namespace zirvel::si
