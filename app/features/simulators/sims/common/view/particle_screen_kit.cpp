#include "app/features/simulators/sims/common/view/particle_screen_kit.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel {

namespace ui = platform::ui;

StickerButton* simStateButton(const QString& key, const QString& icon, const QString& label,
                              bool chosen, std::function<void()> onTap, double textSize,
                              int textWeight)
{
    auto* content = new ui::Row;
    content->setSpacing(6);
    content->setCrossAlign(ui::CrossAlign::Center);
    content->add(new EmojiIcon(icon, 18));
    content->add(simText(label,
                         AppText::body(textSize, {.color = AppColors::ink, .weight = textWeight}),
                         1, 9.0));
    auto* button = new StickerButton(content, std::move(onTap));
    button->setObjectName(key);
    button->setRadius(999);
    button->setBorderWidth(3);
    button->setPadding(QMarginsF(14, 8, 16, 8));
    setStateButtonChosen(button, chosen);
    return button;
}

void setStateButtonChosen(StickerButton* button, bool chosen)
{
    button->setBackground(chosen ? kChosenYellow : AppColors::white);
    button->setDepth(chosen ? 5 : 3);
    button->setProperty("chosen", chosen);
}

void chooseStateButton(const std::vector<StickerButton*>& buttons, size_t chosen)
{
    for (size_t i = 0; i < buttons.size(); ++i)
        setStateButtonChosen(buttons[i], i == chosen);
}

ParticleScreenBody particleScreenBody(const QString& stageKey, double aspect,
                                      QGraphicsWidget* bottom, double gap)
{
    ParticleScreenBody parts;
    parts.title = simText({}, AppText::display(20, {.color = AppColors::ink, .weight = 900}), 1,
                          12.0);
    parts.caption = simText({}, AppText::body(12, {.color = AppColors::muted}), 2, 9.0);
    parts.stage = new ui::PainterView;
    parts.stage->setObjectName(stageKey);
    auto* column = new ui::Column;
    column->setSpacing(6);
    // The title stands under the back button's corner: a capital's accent («État») reaches above
    // its line and would run into the button's shadow.
    column->addSpacing(8);
    column->add(parts.title, ui::CrossAlign::Stretch);
    column->add(parts.caption, ui::CrossAlign::Stretch);
    if (gap > 6)
        column->addSpacing(gap - 6);
    column->addFlex(new ui::AspectBox(aspect, parts.stage), 1, ui::FlexFit::Tight,
                    ui::CrossAlign::Stretch);
    column->add(bottom, ui::CrossAlign::Stretch);
    parts.body = column;
    return parts;
}

ParticleSideButtons particleSideButtons(std::span<const ParticleSide> sides, size_t chosen,
                                        std::function<void(size_t)> onChoose, int textWeight)
{
    ParticleSideButtons made;
    auto* row = new ui::Row;
    row->setSpacing(10);
    row->setMainAlign(ui::MainAlign::Center);
    row->setCrossAlign(ui::CrossAlign::Center);
    for (size_t i = 0; i < sides.size(); ++i) {
        const ParticleSide& side = sides[i];
        made.buttons.push_back(simStateButton(QString::fromUtf8(side.key),
                                              QString::fromUtf8(side.icon),
                                              QString::fromUtf8(side.label), i == chosen,
                                              [onChoose, i] { onChoose(i); }, 12, textWeight));
        row->add(made.buttons.back());
    }
    made.row = row;
    return made;
}

std::pair<QString, QString> particleSideTexts(const ParticleSide& side)
{
    return {QString::fromUtf8(side.title), QString::fromUtf8(side.caption)};
}

ParticleBoxScreen::ParticleBoxScreen(QGraphicsItem* parent, double bottom)
    : SimBareScreen(parent, bottom)
{
}

ParticleBoxScreen::~ParticleBoxScreen() = default;

void ParticleBoxScreen::setParticleBody(const QString& stageKey, double aspect,
                                        QGraphicsWidget* row, double gap)
{
    const ParticleScreenBody parts = particleScreenBody(stageKey, aspect, row, gap);
    m_title = parts.title;
    m_caption = parts.caption;
    m_stage = parts.stage;
    setBody(parts.body);
    showAll();
    startTicker([this](platform::time::Micros elapsed) { tick(elapsed); });
}

void ParticleBoxScreen::tick(platform::time::Micros elapsed)
{
    if (stepBox(elapsed) > 0)
        showFrame();
}

void ParticleBoxScreen::showTexts()
{
    const auto [title, caption] = texts();
    m_title->setText(title);
    m_caption->setText(caption);
}

void ParticleBoxScreen::showFrame()
{
    m_stage->setPainter(framePainter());
}

void ParticleBoxScreen::showAll()
{
    showTexts();
    showFrame();
}

}  // namespace zirvel
