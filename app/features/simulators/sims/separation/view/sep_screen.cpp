#include "app/features/simulators/sims/separation/view/sep_screen.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/mixture_separate/view/mx_stage_painter.h"
#include "app/features/simulators/sims/separation/view/sep_painter.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/motion/ticker_mode.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::sep {

namespace ui = platform::ui;

namespace {

QGraphicsWidget* techIcon(SepTech tech)
{
    const QColor ink = QColor::fromRgba(AppColors::ink);
    switch (tech) {
    case SepTech::filter:
        return new ui::SizedBox(QSizeF(18, 18), new ui::PainterView(std::make_shared<mx::MxMethodIconPainter>(
                                                    mx::MxMethod::filter, ink)));
    case SepTech::evaporate: return new EmojiIcon(QStringLiteral("☀️"), 18);
    case SepTech::distill: return kitIcon(KitIcon::flask, 18, AppColors::ink);
    }
    return nullptr;
}

}  // namespace

SeparationSimulator::SeparationSimulator(QGraphicsItem* parent)
    : SimBareScreen(parent, 16)
    , m_loop(std::chrono::milliseconds(kSepLoopMs))
{
    setObjectName(QStringLiteral("separation"));
    setFlag(QGraphicsItem::ItemIsFocusable);
    m_loop.setMuteQuery(ui::mutedWhileHidden(this));
    m_loop.addListener([this] {
        if (L10n::current().generation() != m_textGeneration)
            rebuild();
        showStage();
    });
    m_texts = new ui::Slot;
    m_buttons = new ui::Slot;
    m_stage = new ui::PainterView;
    m_stage->setObjectName(QStringLiteral("sep-stage"));
    auto* box = new ui::SizedBox(QSizeF(-1, -1), new ui::AspectBox(1.5, m_stage));
    box->setMaxSize(QSizeF(-1, 540));
    auto* column = new ui::Column;
    column->setMainAlign(ui::MainAlign::Center);
    column->add(m_texts, ui::CrossAlign::Stretch);
    column->add(new ui::SizedBox(QSizeF(-1, 8)));
    column->addFlex(box, 1, ui::FlexFit::Loose, ui::CrossAlign::Stretch);
    column->add(new ui::SizedBox(QSizeF(-1, 10)));
    column->add(m_buttons, ui::CrossAlign::Stretch);
    setBody(column);
    rebuild();
    m_loop.repeat();
}

SeparationSimulator::~SeparationSimulator()
{
    m_loop.stop();
}

void SeparationSimulator::choose(SepTech tech)
{
    m_tech = tech;
    m_loop.stop();
    m_loop.setValue(0);
    m_loop.repeat();
    rebuild();
}

void SeparationSimulator::rebuild()
{
    m_textGeneration = L10n::current().generation();
    auto* texts = new ui::Column;
    texts->setSpacing(2);
    auto* title = simText(trArgs(QStringLiteral("Бодис гарган авах — {0}"), {zirvel::tr(sepName(m_tech))}),
                          AppText::display(20, {.color = AppColors::ink, .weight = 900}), 1, 12.0);
    title->setTextAlign(Qt::AlignCenter);
    title->setObjectName(QStringLiteral("sep-title"));
    auto* caption = simText(sepCaption(m_tech), AppText::body(12, {.color = 0xFF7A6B63}), 2, 9.0);
    caption->setTextAlign(Qt::AlignCenter);
    caption->setObjectName(QStringLiteral("sep-caption"));
    texts->add(title, ui::CrossAlign::Stretch);
    texts->add(caption, ui::CrossAlign::Stretch);
    m_texts->setChild(texts);

    auto* flow = new ui::Flow;
    flow->setSpacing(8);
    flow->setRunSpacing(8);
    flow->setRunAlign(ui::MainAlign::Center);
    for (SepTech tech : kSepTechs) {
        flow->add(simChoiceSticker(QStringLiteral("sep-") + sepKey(tech), techIcon(tech), sepName(tech),
                                   tech == m_tech, [this, tech] { choose(tech); }));
    }
    m_buttons->setChild(flow);
    showStage();
}

void SeparationSimulator::showStage()
{
    m_stage->setPainter(std::make_shared<SepPainter>(m_tech, m_loop.value()));
}

}  // namespace zirvel::sep
