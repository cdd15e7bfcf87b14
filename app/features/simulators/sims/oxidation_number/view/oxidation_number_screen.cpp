#include "app/features/simulators/sims/oxidation_number/view/oxidation_number_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/common/view/lab_panel_kit.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/grid.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/paint/colour.h"

#include <QStringList>
#include <algorithm>

namespace zirvel::ox {

namespace ui = platform::ui;

namespace {

constexpr quint32 kOrange = 0xFFF0662B;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kRed = 0xFFD94B3D;
constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kText = 0xFF4F3E38;
constexpr quint32 kWhite = 0xFFFFFFFF;

QColor rgba(quint32 c)
{
    return QColor::fromRgba(c);
}

ui::BoxStyle tileStyle(bool current, bool solved)
{
    if (current)
        return {
            .fill = rgba(kOrange), .borderColor = rgba(kOrange), .borderWidth = 2.4, .radius = 10};
    return {.fill = solved ? ui::overWhite(rgba(kGreen), 0.18) : ui::withAlpha(Qt::white, 0.9),
            .borderColor = ink(),
            .borderWidth = 1.5,
            .radius = 10};
}

TextStyle tileText(bool current)
{
    return AppText::display(13, {.color = current ? kWhite : AppColors::ink, .weight = 900});
}

ui::BoxStyle panelStyle(double fillAlpha)
{
    const Border border = AppBorders::inkBorder(2.0);
    return {.fill = ui::withAlpha(Qt::white, fillAlpha),
            .borderColor = rgba(border.color),
            .borderWidth = border.width,
            .radius = 16};
}

ui::BoxStyle feedbackStyle(std::optional<bool> result)
{
    if (!result)
        return {.fill = rgba(0xFFFFF1DD), .borderColor = ink(0.3), .borderWidth = 2, .radius = 12};
    if (*result)
        return {.fill = ui::overWhite(rgba(kGreen), 0.14),
                .borderColor = rgba(kGreen),
                .borderWidth = 2,
                .radius = 12};
    return {.fill = ui::overWhite(rgba(kRed), 0.12),
            .borderColor = rgba(kRed),
            .borderWidth = 2,
            .radius = 12};
}

FitText* text(const QString& source, const TextStyle& style, Qt::Alignment align, int maxLines = 1)
{
    auto* t = new FitText(source, style);
    t->setTextAlign(align);
    t->setMaxLines(maxLines);
    return t;
}

// A 38 circle in orange with a white icon.
QGraphicsWidget* stepButton(const QString& key, KitIcon icon, const QString& name,
                            std::function<void()> onTap)
{
    auto* face = new DecoratedBox(new ui::SizedBox(QSizeF(38, 38), kitIcon(icon, 22, kWhite)));
    face->setBoxStyle(
        {.fill = rgba(kOrange), .borderColor = ink(), .borderWidth = 2.2, .radius = 19});
    return lab_panel::tappable(face, key, name, std::move(onTap));
}

// The board's scale: its inner width over 404, within 1 … 1.6.
double boardScale(double innerWidth)
{
    return std::clamp(innerWidth / 404, 1.0, 1.6);
}

// The board: the chosen task in a column centred in a half-white box. The formula grows with the
// board's width.
class OxBoard : public DecoratedBox {
public:
    OxBoard(QGraphicsWidget* column, FitText* formula)
        : m_formula(formula)
    {
        setBoxStyle(panelStyle(0.6));
        setPadding(QMarginsF(12, 9, 12, 9));
        setChild(column);
    }

protected:
    void arrange(const QRectF& content) override
    {
        const double k = boardScale(content.width() - 24);
        if (m_formula && m_formula->style().size != 34 * k) {
            TextStyle s = m_formula->style();
            s.size = 34 * k;
            m_formula->setStyle(s);
        }
        DecoratedBox::arrange(content);
    }

private:
    FitText* m_formula;
};

}  // namespace

QString oxKnownLine(const OxTask& task)
{
    QStringList parts;
    for (const auto& [symbol, value] : task.known)
        parts << zirvel::tr(symbol) + QStringLiteral(" ") + zirvel::tr(oxSigned(value));
    return trArgs(QStringLiteral("Мэдэгдэж буй исэлдэхүйн хэм: {0}"),
                  {parts.join(QStringLiteral(" · "))});
}

QString oxFeedback(const OxTask& task, std::optional<bool> result)
{
    if (!result)
        return trArgs(QStringLiteral("Дүрэм: нэгдэл дэх бүх атомын исэлдэхүйн хэмийн нийлбэр 0 "
                                     "байна. Мэдэгдэж буй хэмүүдийг ашиглан {0}-ийн хэмийг ол."),
                      {zirvel::tr(task.element)});
    if (*result)
        return trArgs(QStringLiteral("Зөв! 🎉  Бодолт: {0}"), {zirvel::tr(task.working())});
    return zirvel::tr(QStringLiteral("Буруу байна. Нэгдлийн бүх атомын исэлдэхүйн хэмийн нийлбэр "
                                     "0 байх ёстойг ашиглаад дахин бодоорой."));
}

OxidationNumberSimulator::OxidationNumberSimulator(QGraphicsItem* parent)
    : SimBareScreen(parent)
{
    setObjectName(QStringLiteral("oxidation-number"));

    m_title =
        text({}, AppText::display(17, {.color = AppColors::ink, .weight = 900}), Qt::AlignLeft);
    m_title->setObjectName(QStringLiteral("ox-title"));
    m_count = text({}, AppText::body(11, {.color = kMuted, .weight = 900}), Qt::AlignRight);
    m_count->setObjectName(QStringLiteral("ox-count"));
    auto* titleRow = new ui::Row;
    titleRow->setCrossAlign(ui::CrossAlign::Center);
    titleRow->addFlex(m_title, 1, ui::FlexFit::Tight);
    titleRow->addSpacing(8);
    titleRow->add(m_count);

    m_board = new ui::Slot;
    auto* row = new ui::Row;
    row->addFlex(buildList(), 38, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    row->addSpacing(10);
    row->addFlex(m_board, 62, ui::FlexFit::Tight, ui::CrossAlign::Stretch);

    auto* column = new ui::Column;
    column->setPadding(QMarginsF(76, 12, 76, 10));
    column->add(titleRow, ui::CrossAlign::Stretch);
    column->addSpacing(8);
    column->addFlex(row, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    setBody(column);
    setRebuildOnLayout([this] { relabel(); });
    relabel();
}

OxidationNumberSimulator::~OxidationNumberSimulator() = default;

QGraphicsWidget* OxidationNumberSimulator::buildList()
{
    auto* grid = new ui::Grid(2);
    grid->setSpacing(5);
    for (int i = 0; i < int(oxTasks().size()); ++i) {
        const OxTask& task = oxTasks()[size_t(i)];
        Tile tile;
        tile.box = new DecoratedBox;
        tile.box->setPadding(QMarginsF(6, 3, 6, 3));
        grid->add(new ui::AspectBox(
            2.6, lab_panel::tappable(tile.box, QStringLiteral("ox-task-%1").arg(i),
                                     rl::rlSub(task.formula), [this, i] { pick(i); })));
        m_tiles.push_back(tile);
    }
    auto* scroll = new ui::ScrollView;
    scroll->setObjectName(QStringLiteral("ox-list"));
    scroll->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);
    scroll->setBarBesideContent(true);
    scroll->setContent(grid);
    auto* box = new DecoratedBox(scroll);
    box->setBoxStyle(panelStyle(0.5));
    box->setPadding(7);
    box->setClipInner(true);
    return box;
}

void OxidationNumberSimulator::restyleTiles()
{
    for (int i = 0; i < int(m_tiles.size()); ++i) {
        const bool current = i == m_drill.index();
        const bool solved = m_drill.solved().count(i) > 0;
        DecoratedBox* box = m_tiles[size_t(i)].box;
        box->setBoxStyle(tileStyle(current, solved));
        auto* line = new ui::Row;
        line->setCrossAlign(ui::CrossAlign::Center);
        line->add(
            text(rl::rlSub(oxTasks()[size_t(i)].formula), tileText(current), Qt::AlignCenter));
        if (solved && !current) {
            line->addSpacing(3);
            line->add(kitIcon(KitIcon::checkCircle, 13, kGreen));
        }
        box->setChild(new ui::FitBox(ui::FitBox::Fit::ScaleDown, line));
    }
}

void OxidationNumberSimulator::rebuildBoard()
{
    const OxTask& task = m_drill.task();

    auto* name =
        text(task.name, AppText::body(12, {.color = kMuted, .weight = 800}), Qt::AlignCenter);
    name->setObjectName(QStringLiteral("ox-name"));
    auto* formula =
        text(rl::rlSub(task.formula),
             AppText::display(34, {.color = AppColors::ink, .weight = 900}), Qt::AlignCenter);
    formula->setObjectName(QStringLiteral("ox-formula"));
    auto* known = text(oxKnownLine(task), AppText::body(11, {.color = kText, .weight = 800}),
                       Qt::AlignCenter, 2);
    known->setObjectName(QStringLiteral("ox-known"));

    auto* prompt =
        text(trArgs(QStringLiteral("{0} элементийн исэлдэхүйн хэм:"), {zirvel::tr(task.element)}),
             AppText::body(13, {.color = AppColors::ink, .weight = 900}),
             m_compact ? Qt::AlignCenter : Qt::AlignRight, 2);
    prompt->setObjectName(QStringLiteral("ox-prompt"));

    auto* guess =
        text(oxSigned(m_drill.guess()),
             AppText::display(21, {.color = AppColors::ink, .weight = 900}), Qt::AlignCenter);
    guess->setObjectName(QStringLiteral("ox-guess"));
    auto* guessBox = new DecoratedBox(new ui::SizedBox(QSizeF(62, 44), guess));
    guessBox->setBoxStyle({.fill = ui::overWhite(rgba(0xFF3D84C6), 0.16),
                           .borderColor = ink(),
                           .borderWidth = 2.4,
                           .radius = 12});
    auto* checkFace = new DecoratedBox(text(QStringLiteral("Шалгах"),
                                            AppText::body(13, {.color = kWhite, .weight = 900}),
                                            Qt::AlignCenter));
    checkFace->setBoxStyle(
        {.fill = rgba(0xFF0D9D88), .borderColor = ink(), .borderWidth = 2.4, .radius = 999});
    checkFace->setPadding(QMarginsF(14, 9, 14, 9));

    auto* controls = new ui::Row;
    controls->setCrossAlign(ui::CrossAlign::Center);
    controls->add(stepButton(QStringLiteral("ox-minus"), KitIcon::remove, QStringLiteral("−"),
                             [this] { bump(-1); }));
    controls->addSpacing(6);
    controls->add(guessBox);
    controls->addSpacing(6);
    controls->add(stepButton(QStringLiteral("ox-plus"), KitIcon::add, QStringLiteral("+"),
                             [this] { bump(1); }));
    controls->addSpacing(12);
    controls->add(lab_panel::tappable(checkFace, QStringLiteral("ox-check"),
                                      zirvel::tr(QStringLiteral("Шалгах")), [this] { check(); }));

    auto* column = new ui::Column;
    column->setMainAlign(ui::MainAlign::Center);
    column->add(name, ui::CrossAlign::Stretch);
    column->addSpacing(2);
    auto* formulaFit = new ui::FitBox(ui::FitBox::Fit::ScaleDown, formula);
    column->add(formulaFit, ui::CrossAlign::Stretch);
    column->addSpacing(2);
    column->add(known, ui::CrossAlign::Stretch);
    column->addSpacing(8);
    if (m_compact) {
        prompt->setMinFontSize(10);
        prompt->setWholeWords(true);
        column->add(prompt, ui::CrossAlign::Stretch);
        column->addSpacing(4);
        column->add(new ui::FitBox(ui::FitBox::Fit::ScaleDown, controls), ui::CrossAlign::Stretch);
    } else {
        prompt->setMinFontSize(8);
        auto* promptBox = new ui::SizedBox({-1, -1}, prompt);
        promptBox->setMaxSize({190, -1});
        auto* line = new ui::Row;
        line->setCrossAlign(ui::CrossAlign::Center);
        line->add(promptBox);
        line->addSpacing(10);
        line->add(controls);
        column->add(new ui::FitBox(ui::FitBox::Fit::ScaleDown, line), ui::CrossAlign::Stretch);
    }
    column->addSpacing(8);

    auto* feedbackText =
        text(oxFeedback(task, m_drill.result()), AppText::body(12, {.color = kText, .weight = 800}),
             Qt::AlignLeft, 40);
    feedbackText->setMinFontSize(12);
    // Lines break between words only, so a symbol keeps its case ending («S-ийн») on its line.
    feedbackText->setWholeWords(true);
    feedbackText->setObjectName(QStringLiteral("ox-feedback-text"));
    auto* scroll = new ui::ScrollView;
    scroll->setContent(feedbackText);
    auto* feedback = new DecoratedBox(scroll);
    feedback->setObjectName(QStringLiteral("ox-feedback"));
    feedback->setBoxStyle(feedbackStyle(m_drill.result()));
    feedback->setPadding(QMarginsF(10, 7, 10, 7));
    feedback->setClipInner(true);
    auto* bounded = new ui::SizedBox({-1, -1}, feedback);
    bounded->setMaxSize({-1, 220});
    column->addFlex(bounded, 1, ui::FlexFit::Loose, ui::CrossAlign::Stretch);

    auto* board = new OxBoard(column, formula);
    board->setObjectName(QStringLiteral("ox-board"));
    m_board->setChild(board);
}

void OxidationNumberSimulator::relabel()
{
    m_compact = markBuilt();
    m_title->setText(QStringLiteral("Исэлдэхүйн хэм олох"));
    m_count->setText(
        trArgs(QStringLiteral("{0} / {1} оллоо"),
               {QString::number(m_drill.solved().size()), QString::number(oxTasks().size())}));
    restyleTiles();
    rebuildBoard();
}

void OxidationNumberSimulator::pick(int index)
{
    m_drill.pick(index);
    relabel();
}

void OxidationNumberSimulator::bump(int delta)
{
    m_drill.bump(delta);
    relabel();
}

void OxidationNumberSimulator::check()
{
    m_drill.check();
    relabel();
}

}  // namespace zirvel::ox
