#include "app/features/simulators/sims/food_plate/view/fp_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sim_list_items.h"
#include "app/features/simulators/sims/bio_common/model/bio_layout.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/food_plate/view/fp_food_paint.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/painter_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;

namespace {

using namespace bio_names;

constexpr quint32 kWarm = 0xFFFFE3C2;
constexpr quint32 kDark = AppColors::inkSoft;
constexpr quint32 kOrange = AppColors::orangeDeep;
constexpr quint32 kTrack = 0xFFEFE6DA;
constexpr quint32 kWrongRow = 0xFFF1F1F1;
constexpr double kSmall = 12.1;

quint32 statusColour(FpStatus status)
{
    switch (status) {
    case FpStatus::enough:
        return kGreen;
    case FpStatus::mid:
        return kDark;
    default:
        return kMuted;
    }
}

// A nutrient bar: a rounded track filled from the left in the nutrient's colour.
class FpBarPainter : public ui::Painter {
public:
    FpBarPainter(double fill, QRgb colour, double height = 10, double outline = 1.1, double outlineAlpha = 0.35)
        : m_fill(fill)
        , m_colour(colour)
        , m_height(height)
        , m_outline(outline)
        , m_alpha(outlineAlpha)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        const double h = std::min(m_height, size.height());
        const QRectF track(0, (size.height() - h) / 2, size.width(), h);
        if (track.width() <= 0 || h <= 0)
            return;
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(bioColour(kTrack));
        p.drawRoundedRect(track, h / 2, h / 2);
        if (m_fill > 0) {
            QPainterPath clip;
            clip.addRoundedRect(track, h / 2, h / 2);
            p.save();
            p.setClipPath(clip);
            p.setBrush(QColor::fromRgba(m_colour));
            p.drawRect(QRectF(track.left(), track.top(), track.width() * m_fill, h));
            p.restore();
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(bioColour(AppColors::ink, m_alpha), m_outline));
        p.drawRoundedRect(track, h / 2, h / 2);
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        const auto& o = static_cast<const FpBarPainter&>(old);
        return o.m_fill != m_fill || o.m_colour != m_colour;
    }

private:
    double m_fill;
    QRgb m_colour;
    double m_height;
    double m_outline;
    double m_alpha;
};

SimReadableContent readable(const FpReading& r)
{
    SimReadableContent page;
    if (!r.title.isEmpty())
        page.heading = r.title;
    page.badge = r.badge;
    page.paragraphs = r.paragraphs;
    page.hint = r.hint;
    return page;
}

// A shelf row: each tile is at least as wide as the widest word of its food's name at the names'
// text size (measured with the text scale the tile's name is shown with) plus the tile's room
// around it, and the rest of the row is shared by the foods' weights; when the words do not fit,
// the row is shared in proportion to them, so that every name shrinks alike and none is broken.
class FpShelfRow : public ui::LayoutBox {
public:
    FpShelfRow(std::vector<std::pair<QGraphicsWidget*, FitText*>> tiles, std::vector<QStringList> words,
               std::vector<double> flex, double textSize, double room, double gap)
        : m_words(std::move(words))
        , m_flex(std::move(flex))
        , m_textSize(textSize)
        , m_room(room)
        , m_gap(gap)
    {
        for (auto& [tile, name] : tiles) {
            m_tiles.push_back(adopted(tile));
            m_names.push_back(name);
        }
    }

    // The widths of the tiles in a row of that width, at a text scale.
    std::vector<double> widths(double width, double textScale) const
    {
        const std::vector<QStringList>& words = m_words;
        const std::vector<double>& flex = m_flex;
        const QFontMetricsF metrics(AppText::body(m_textSize * textScale, {.weight = 900}).font());
        const std::size_t n = words.size();
        std::vector<double> word(n);
        double sumWords = 0, sumFlex = 0;
        for (std::size_t i = 0; i < n; ++i) {
            double widest = 0;
            for (const QString& w : words[i])
                widest = std::max(widest, std::ceil(metrics.horizontalAdvance(w)) / textScale);
            word[i] = widest + m_room;
            sumWords += word[i];
            sumFlex += flex[i];
        }
        const double free = width - m_gap * double(n - 1);
        const double spare = free - sumWords;
        std::vector<double> out(n);
        for (std::size_t i = 0; i < n; ++i)
            out[i] = spare >= 0 ? word[i] + spare * flex[i] / sumFlex : free * word[i] / sumWords;
        return out;
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return QSizeF(constraint.width() >= 0 ? constraint.width() : 300, constraint.height() >= 0 ? constraint.height() : 40);
    }
    void arrange(const QRectF& content) override
    {
        const double scale = m_names.empty() || !m_names.front() ? 1 : m_names.front()->effectiveTextScale();
        const auto w = widths(content.width(), scale > 0 ? scale : 1);
        double x = content.left();
        for (std::size_t i = 0; i < m_tiles.size(); ++i) {
            place(m_tiles[i], QRectF(x, content.top(), std::max(0.0, w[i]), content.height()));
            x += w[i] + m_gap;
        }
    }

private:
    std::vector<QGraphicsWidget*> m_tiles;
    std::vector<FitText*> m_names;
    std::vector<QStringList> m_words;
    std::vector<double> m_flex;
    double m_textSize;
    double m_room;
    double m_gap;
};

}  // namespace

BioFoodPlateSimulator::BioFoodPlateSimulator(Simulator record, FpController::SoundSink sounds,
                                             QGraphicsItem* parent)
    : BioLabScreen("Хоолны тавцан", {}, parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<FpController>(m_record.slug, std::move(sounds)))
{
    setObjectName(QStringLiteral("bio-food-plate"));
    setEntryTitle(m_record.title);
    startFrame();
    follow(m_controller.get(), &FpController::changed);
}

BioFoodPlateSimulator::~BioFoodPlateSimulator() = default;

bool BioFoodPlateSimulator::compactFor(double width, double height) const
{
    return ccCompactFor(width, height);
}

QString BioFoodPlateSimulator::layoutKey() const
{
    const FpController& c = *m_controller;
    return QStringList{QString::number(int(c.mode())),
                       QString::number(compact()),
                       c.taskPill(),
                       QString::number(c.rowsPick()),
                       QString::number(int(c.missing().which())),
                       QString::number(c.wrongPick() ? int(*c.wrongPick()) : -1)}
        .join(QChar(0x1F));
}

// A tap that keeps the arrangement renews, in their slots, the meal boxes, the shelf's head and
// the bar whose words changed, restyles the tiles whose state changed and gives the bars their
// new fills and words; the shelf's eighteen drawings and the panel's layout stay.
void BioFoodPlateSimulator::refresh()
{
    const bool slotsKept = std::all_of(m_mealSlots.begin(), m_mealSlots.end(),
                                       [](const QPointer<SimSlot>& slot) { return bool(slot); });
    if (!slotsKept || !m_shelfHeadSlot || !m_infoSlot) {
        build();
        return;
    }
    ++m_inPlace;
    for (FpMeal meal : fpMeals()) {
        const int i = int(meal);
        if (QString key = mealKey(meal); key != m_mealShown[i]) {
            m_mealShown[i] = std::move(key);
            m_mealSlots[i]->setChild(mealBox(meal));
        }
    }
    if (QString key = shelfHeadKey(); key != m_shelfHeadShown) {
        m_shelfHeadShown = std::move(key);
        m_shelfHeadSlot->setChild(shelfHead());
    }
    if (QString key = infoKey(); key != m_infoShown) {
        m_infoShown = std::move(key);
        m_infoSlot->setChild(info());
    }
    restyleTiles();
    refreshBars();
    frame()->rebuilt();
}

QString BioFoodPlateSimulator::mealKey(FpMeal meal) const
{
    const FpController& c = *m_controller;
    QStringList parts{QString::number(c.mode() == FpMode::plate && c.meal() == meal)};
    for (FpFood food : c.shownDay().meal(meal))
        parts << fpFoodKey(food);
    return parts.join(QChar(0x1F));
}

QString BioFoodPlateSimulator::shelfHeadKey() const
{
    const FpController& c = *m_controller;
    const auto added = c.missing().added();
    return QStringList{c.shelfTitle(), QString::number(c.day().isEmpty()),
                       added ? fpFoodKey(*added) : QString()}
        .join(QChar(0x1F));
}

QString BioFoodPlateSimulator::infoKey() const
{
    const FpController& c = *m_controller;
    if (!c.tasksOn())
        return QStringList{QStringLiteral("hint"), QString::number(c.hintGood()), c.modeHint()}.join(QChar(0x1F));
    const BioTaskState t = taskState();
    return QStringList{QStringLiteral("tasks"), QString::number(t.index), QString::number(t.done),
                       QString::number(t.solved), t.text, t.hint, t.solvedText}
        .join(QChar(0x1F));
}

void BioFoodPlateSimulator::restyleTiles()
{
    for (FpFood food : fpFoods()) {
        DecoratedBox* box = m_tileBoxes[int(food)];
        const FpTileState state = m_controller->tileState(food);
        if (!box || m_tileShown[int(food)] == int(state))
            continue;
        m_tileShown[int(food)] = int(state);
        const bool chosen = state == FpTileState::chosen;
        box->setBoxStyle(simBox(bioColour(chosen ? kWarm : AppColors::white),
                                bioColour(AppColors::ink, state == FpTileState::free ? 0.35 : 1), chosen ? 1.8 : 1.3, 9));
    }
}

void BioFoodPlateSimulator::refreshBars()
{
    const FpCoverage coverage = m_controller->coverage();
    for (FpNutrient n : fpNutrients()) {
        const int i = int(n);
        if (m_barViews[i])
            m_barViews[i]->setPainter(std::make_shared<FpBarPainter>(coverage.fill(n), fpNutrientColor(n)));
        if (FitText* status = m_statusTexts[i]) {
            const FpStatus st = coverage.status(n);
            status->setText(fpStatusName(st));
            status->setStyle(AppText::body(fs(10.5), {.color = statusColour(st), .height = 1.05, .weight = 900}));
        }
        const bool marked = m_controller->rowMarked(n);
        if (DecoratedBox* box = m_rowBoxes[i]; box && marked != m_rowShown[i]) {
            m_rowShown[i] = marked;
            box->setBoxStyle(simBox(marked ? bioColour(kWarm) : QColor(Qt::transparent),
                                    marked ? bioColour(AppColors::ink) : QColor(Qt::transparent), marked ? 1.6 : 0, 6));
        }
    }
}

double BioFoodPlateSimulator::fs(double size) const
{
    return compact() ? std::max(size, kSmall) : size;
}

QGraphicsWidget* BioFoodPlateSimulator::header()
{
    FpController& c = *m_controller;
    return bioModeHeader({src("Тавцан"), src("Юу дутуу вэ?")}, int(c.mode()),
                         [this](int i) { m_controller->setMode(FpMode(i)); }, c.taskPill(), c.tasksOn(),
                         [this] { m_controller->toggleTasks(); }, QStringLiteral("fp"));
}

QGraphicsWidget* BioFoodPlateSimulator::body()
{
    auto* left = new ui::Column;
    left->setCrossAlign(ui::CrossAlign::Stretch);
    left->add(bioSized(mealRow(), -1, compact() ? 104 : 92));
    left->addSpacing(6);
    left->addFlex(shelf(), 1);
    auto* bar = new SimSlot;
    bar->setChild(info());
    m_infoSlot = bar;
    m_infoShown = infoKey();
    auto* column = new BioFootColumn(left, bar, 0.16, 46, 58);

    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(column, compact() ? 64 : 62);
    row->addSpacing(7);
    row->addFlex(new BioCard(bars(), compact() ? QMarginsF(6, 6, 6, 6) : QMarginsF(7, 6, 7, 6)),
                 compact() ? 36 : 38);
    return row;
}

// ---- Meals ----

QGraphicsWidget* BioFoodPlateSimulator::mealRow()
{
    auto* row = new ui::Row;
    row->setSpacing(4);
    row->setCrossAlign(ui::CrossAlign::Stretch);
    for (FpMeal meal : fpMeals()) {
        auto* slot = new SimSlot;
        slot->setChild(mealBox(meal));
        m_mealSlots[int(meal)] = slot;
        m_mealShown[int(meal)] = mealKey(meal);
        row->addFlex(slot, 1);
    }
    return row;
}

QGraphicsWidget* BioFoodPlateSimulator::chip(FpFood food, const QString& key, std::function<void()> onTap)
{
    const bool removable = bool(onTap);
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(bioFitText(fpFoodShort(food), compact() ? kSmall : 10.7, 800, AppColors::ink, 1,
                        compact() ? kSmall : 10.7));
    if (removable) {
        row->addSpacing(2);
        row->add(kitIcon(KitIcon::close, compact() ? 11 : 10, AppColors::ink));
    }
    auto* pill = bioSized(bioBoxed(row, bioColour(AppColors::white), bioColour(AppColors::ink), 1.4, 10,
                             QMarginsF(6, 0, removable ? 3 : 6, 0)),
                       -1, compact() ? 21 : 19);
    if (!removable)
        return bioKeyed(pill, key);
    return bioTappable(pill, key, std::move(onTap));
}

QGraphicsWidget* BioFoodPlateSimulator::mealBox(FpMeal meal)
{
    FpController& c = *m_controller;
    const bool plate = c.mode() == FpMode::plate;
    const bool current = plate && c.meal() == meal;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Start);
    auto* name = bioFitText(fpMealName(meal), fs(10.5), 900, current ? AppColors::white : AppColors::ink, 1,
                            fs(9));
    col->add(bioSized(bioBoxed(name, bioColour(current ? AppColors::ink : kCream), bioColour(AppColors::ink, current ? 1 : 0.35),
                         1.2, 9, QMarginsF(8, 0, 8, 0)),
                   -1, compact() ? 22 : 19));
    col->addSpacing(3);
    auto* flow = new ui::Flow;
    flow->setSpacing(2);
    flow->setRunSpacing(2);
    const QString mk = fpMealKey(meal);
    for (FpFood food : c.shownDay().meal(meal)) {
        const QString fk = mk + QLatin1Char('-') + fpFoodKey(food);
        if (plate)
            flow->add(chip(food, QStringLiteral("fp-chip-") + fk, [this, meal, food] {
                m_controller->removeFood(meal, food);
            }));
        else
            flow->add(chip(food, QStringLiteral("fp-ro-") + fk, {}));
    }
    col->addFlex(flow, 1);
    auto* box = bioBoxed(col, bioColour(AppColors::white), bioColour(AppColors::ink, current ? 1 : 0.35), current ? 2.5 : 1.8,
                      12, QMarginsF(5, 4, 5, 4));
    box->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    if (!plate)
        return bioKeyed(box, QStringLiteral("fp-mealbox-") + mk);
    return bioTappable(box, QStringLiteral("fp-meal-") + mk, [this, meal] { m_controller->setMeal(meal); });
}

// ---- Shelf ----

QGraphicsWidget* BioFoodPlateSimulator::panelTitle(const QString& text)
{
    if (!compact())
        return new BioPanelTitle(text);
    auto* fit = bioFitText(text, kSmall, 900, kMuted, 1, 7);
    TextStyle style = AppText::body(kSmall, {.color = kMuted, .letterSpacing = 0.8, .weight = 900});
    fit->setStyle(style);
    return fit;
}

QGraphicsWidget* BioFoodPlateSimulator::shelfHead()
{
    FpController& c = *m_controller;
    auto* head = new ui::Row;
    head->setCrossAlign(ui::CrossAlign::Center);
    head->addFlex(panelTitle(c.shelfTitle()), 1);
    if (c.mode() == FpMode::plate) {
        if (!c.day().isEmpty()) {
            head->addSpacing(4);
            head->add(bioTappable(bioFitText(zirvel::tr(src("Цэвэрлэх")), fs(10.5), 900, kOrange, 1, fs(9)),
                              QStringLiteral("fp-clear"), [this] { m_controller->clearDay(); }));
        }
    } else if (const auto added = c.missing().added()) {
        head->addSpacing(4);
        const FpFood food = *added;
        head->add(chip(food, QStringLiteral("fp-added-chip"), [this, food] { m_controller->tapFood(food); }));
    }
    return head;
}

QGraphicsWidget* BioFoodPlateSimulator::shelf()
{
    auto* head = new SimSlot;
    head->setChild(shelfHead());
    m_shelfHeadSlot = head;
    m_shelfHeadShown = shelfHeadKey();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(bioSized(head, -1, compact() ? 22 : 20));
    for (const auto& foods : fpShelfRows()) {
        col->addSpacing(3);
        col->addFlex(shelfRow(foods), 1);
    }
    return bioKeyed(new BioCard(col, compact() ? QMarginsF(4, 4, 4, 5) : QMarginsF(6, 4, 6, 5)),
                 QStringLiteral("fp-shelf"));
}

QGraphicsWidget* BioFoodPlateSimulator::shelfRow(const std::array<FpFood, 6>& foods)
{
    // The regular layout too gives each tile its name's longest word, so that «Молоко» or
    // «Картошка» is never broken inside the word.
    std::vector<std::pair<QGraphicsWidget*, FitText*>> tiles;
    std::vector<QStringList> words;
    std::vector<double> flex;
    for (FpFood f : foods) {
        FitText* name = nullptr;
        auto* t = tile(f, &name);
        tiles.emplace_back(t, name);
        words.push_back(fpFoodName(f).split(QLatin1Char(' '), Qt::SkipEmptyParts));
        flex.push_back(fpShelfFlex(f));
    }
    // The word widths leave the border and the inner margin: 4.6 compact, 6.6 regular.
    return compact() ? new FpShelfRow(std::move(tiles), std::move(words), std::move(flex), kSmall, 4.6, 1.5)
                     : new FpShelfRow(std::move(tiles), std::move(words), std::move(flex), 11, 6.6, 3);
}

QGraphicsWidget* BioFoodPlateSimulator::tile(FpFood food, FitText** nameOut)
{
    const FpTileState state = m_controller->tileState(food);
    const QString key = fpFoodKey(food);
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->addFlex(bioPainterView(std::make_shared<FpFoodGlyphPainter>(food), QStringLiteral("fp-glyph-") + key, {20, 20}),
                 compact() ? 34 : 42);
    auto* name = bioFitText(fpFoodName(food), compact() ? kSmall : 11, 900, AppColors::ink, 2,
                            compact() ? kSmall : 8.5, Qt::AlignCenter);
    name->setWholeWords(true);
    if (nameOut)
        *nameOut = name;
    col->addFlex(bioKeyed(name, QStringLiteral("fp-name-") + key), compact() ? 66 : 58);
    const bool chosen = state == FpTileState::chosen;
    auto* box = simCard(col, simBox(bioColour(chosen ? kWarm : AppColors::white),
                      bioColour(AppColors::ink, state == FpTileState::free ? 0.35 : 1), chosen ? 1.8 : 1.3, 9),
                        // Compact, the word widths leave 4.6 for the border and the inner margin.
                        compact() ? QMarginsF(1, 2, 1, 1) : QMarginsF(2, 2, 2, 1));
    m_tileBoxes[int(food)] = box;
    m_tileShown[int(food)] = int(state);
    return bioTappable(box, QStringLiteral("fp-food-") + key, [this, food] { m_controller->tapFood(food); });
}

// ---- Nutrient panel ----

QGraphicsWidget* BioFoodPlateSimulator::caseRow()
{
    FpController& c = *m_controller;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->add(panelTitle(zirvel::tr(src("ТАВЦАН"))));
    row->addSpacing(5);
    const auto& order = c.caseOrder();
    for (int i = 0; i < kFpCaseCount; ++i) {
        if (i)
            row->addSpacing(3);
        const bool current = c.missing().which() == order[i];
        const FpCase which = order[i];
        auto* label = bioFitText(zirvel::tr(QString::number(i + 1)), fs(11), 900, current ? AppColors::white : AppColors::ink, 1,
                                 fs(9), Qt::AlignCenter);
        auto* button = bioBoxed(label, bioColour(current ? AppColors::ink : AppColors::white), bioColour(AppColors::ink), 1.6, 9,
                             QMarginsF(1, 0, 1, 0));
        row->addFlex(bioTappable(button, QStringLiteral("fp-case-%1").arg(i),
                             [this, which] { m_controller->selectCase(which); }),
                     1);
    }
    return row;
}

QGraphicsWidget* BioFoodPlateSimulator::barRow(FpNutrient nutrient, const FpCoverage& coverage, double labelWidth)
{
    FpController& c = *m_controller;
    const QString key = fpNutrientKey(nutrient);
    const FpStatus status = coverage.status(nutrient);
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->add(bioSized(bioFitText(fpRowLabel(nutrient), compact() ? kSmall : 11, 900, AppColors::ink, 1,
                              compact() ? kSmall : 10.7),
                   labelWidth, -1));
    auto* bar = bioPainterView(std::make_shared<FpBarPainter>(coverage.fill(nutrient), fpNutrientColor(nutrient)),
                               QStringLiteral("fp-bar-") + key, {20, 20});
    m_barViews[int(nutrient)] = bar;
    row->addFlex(bar, 1);
    row->addSpacing(4);
    auto* statusText = bioFitText(fpStatusName(status), fs(10.5), 900, statusColour(status), 1, fs(8),
                                  Qt::AlignRight | Qt::AlignVCenter);
    statusText->setObjectName(QStringLiteral("fp-status-") + key);
    m_statusTexts[int(nutrient)] = statusText;
    row->add(bioSized(statusText, 82, -1));
    const bool marked = c.rowMarked(nutrient);
    const bool wrong = c.mode() == FpMode::missing && c.wrongPick() == nutrient;
    const QColor fill = marked ? bioColour(kWarm) : wrong ? bioColour(kWrongRow) : QColor(Qt::transparent);
    auto* box = simCard(row, simBox(fill, marked ? bioColour(AppColors::ink) : QColor(Qt::transparent), marked ? 1.6 : 0, 6),
                        QMarginsF(3, 0, 3, 0));
    m_rowBoxes[int(nutrient)] = box;
    m_rowShown[int(nutrient)] = marked;
    const QString rowKey = QStringLiteral("fp-row-") + key;
    if (c.rowsPick())
        return bioTappable(box, rowKey, [this, nutrient] { m_controller->pick(nutrient); });
    return new BioReadableTap([this, nutrient] { return barReadable(nutrient); }, box, rowKey);
}

QGraphicsWidget* BioFoodPlateSimulator::bars()
{
    FpController& c = *m_controller;
    const FpCoverage coverage = c.coverage();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    if (c.mode() == FpMode::plate)
        col->add(bioSized(panelTitle(zirvel::tr(src("ӨДРИЙН ХООЛОНД"))), -1, compact() ? 14 : 13));
    else
        col->add(bioSized(caseRow(), -1, 22));
    col->addSpacing(3);
    auto* pillRow = new ui::Row;
    pillRow->setCrossAlign(ui::CrossAlign::Center);
    auto* note = bioFitText(zirvel::tr(src("чанарын үнэлгээ — загварын жишээ")), fs(10), 800, kDark, 2, fs(9.7));
    note->setWholeWords(true);
    pillRow->addFlex(note, 1);
    pillRow->addSpacing(3);
    pillRow->add(new SimReadableIcon(13));
    auto* pill = bioKeyed(bioBoxed(pillRow, bioColour(AppColors::white, 0.94), bioColour(kMuted), 1.2, 10, QMarginsF(7, 1, 5, 1)),
                       QStringLiteral("fp-example"));
    auto* pillLine = new ui::Row;
    pillLine->setCrossAlign(ui::CrossAlign::Stretch);
    pillLine->addFlex(new BioReadableTap([this] { return tableReadable(); }, pill, QStringLiteral("fp-table-open")), 1);
    col->add(bioSized(pillLine, -1, 30));
    col->addSpacing(2);
    // The labels' column: 64 (72 compact), wider where a language's longest name needs it.
    const QFontMetricsF metrics(AppText::body(compact() ? kSmall : 10.7, {.weight = 900}).font());
    double labelWidth = compact() ? 72 : 64;
    for (FpNutrient n : fpNutrients())
        labelWidth = std::max(labelWidth, std::ceil(metrics.horizontalAdvance(fpRowLabel(n))) + 4);
    labelWidth = std::min(labelWidth, 112.0);
    for (FpSection section : fpSections()) {
        col->add(bioSized(bioKeyed(bioFitText(fpSectionName(section), fs(9), 900, kMuted, 1, 7),
                             QStringLiteral("fp-section-%1").arg(int(section))),
                       -1, compact() ? 14 : 12));
        for (FpNutrient n : fpNutrients()) {
            if (fpSectionOf(n) == section)
                col->addFlex(barRow(n, coverage, labelWidth), 1);
        }
    }
    return col;
}

// ---- Information bar ----

BioTaskState BioFoodPlateSimulator::taskState() const
{
    const FpController& c = *m_controller;
    BioTaskState s{.index = c.allDone() ? kFpTaskCount - 1 : c.taskIndex(),
                   .count = kFpTaskCount,
                   .done = c.allDone(),
                   .solved = c.taskSolved(),
                   .next = [this] { m_controller->nextTask(); },
                   .restart = [this] { m_controller->restartTasks(); }};
    if (!s.done) {
        s.text = fpTaskText(c.task());
        if (c.taskSolved())
            s.solvedText = fpTaskSuccess(c.task());
        else if (const auto hint = c.taskHint())
            s.hint = *hint;
    }
    return s;
}

QGraphicsWidget* BioFoodPlateSimulator::info()
{
    FpController& c = *m_controller;
    if (c.tasksOn()) {
        const BioTaskLook look = compact() ? BioTaskLook{kSmall, kSmall, kSmall, kSmall, kSmall} : BioTaskLook{};
        return bioBarMessageBox(bioTaskColumn([this] { return taskState(); }, look, QStringLiteral("fp")), true,
                                compact());
    }
    const bool good = c.hintGood();
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(kitIcon(good ? KitIcon::checkCircle : KitIcon::infoOutline, 18, good ? kGreen : kBlue));
    row->addSpacing(7);
    row->addFlex(simBarText(c.modeHint(), AppText::body(11.5, {.color = AppColors::ink, .weight = 800}), 3, 8.5, 1,
                            QStringLiteral("fp-hint")),
                 1);
    row->addSpacing(4);
    row->add(new SimReadableIcon(26));
    auto* box = bioBoxed(row, bioColour(AppColors::white), bioColour(AppColors::ink), 2.5, 14,
                      QMarginsF(compact() ? 7 : 9, 2, compact() ? 5 : 7, 2));
    return new BioReadableTap([this] { return taskReadable(); }, box, QStringLiteral("fp-hint-open"));
}

// ---- Readings ----

SimReadableContent BioFoodPlateSimulator::barReadable(FpNutrient nutrient) const
{
    return readable(m_controller->barReading(nutrient));
}

SimReadableContent BioFoodPlateSimulator::tableReadable() const
{
    return readable(m_controller->tableReading());
}

SimReadableContent BioFoodPlateSimulator::taskReadable() const
{
    const FpController& c = *m_controller;
    if (!c.tasksOn())
        return readable(c.taskReading());
    SimReadableContent page = bioTaskReadable(taskState());
    if (!c.allDone() && !c.taskSolved())
        page.paragraphs << c.modeHint();
    return page;
}

// ---- Preview ----

namespace {

// The eleven unlabelled bars of the catalogue picture, spread over the height.
class FpPreviewBarsPainter : public ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        if (size.width() <= 4 || size.height() <= 4)
            return;
        static const FpCoverage coverage = [] {
            QList<FpFood> foods;
            for (const FpPreviewFood& f : fpPreviewFoods())
                foods << f.food;
            return FpCoverage::of(foods);
        }();
        const double step = size.height() / kFpNutrientCount;
        for (FpNutrient n : fpNutrients()) {
            const double y = step * (int(n) + 0.5) - 3.5;
            p.save();
            p.translate(0, y);
            FpBarPainter(coverage.fill(n), fpNutrientColor(n), 7, 1.1, 0.4).paint(p, QSizeF(size.width(), 7));
            p.restore();
        }
    }
    bool shouldRepaint(const ui::Painter&) const override { return false; }
};

}  // namespace

QGraphicsWidget* bioFoodPlatePreview()
{
    auto* plate = bioPainterView(std::make_shared<FpPlatePreviewPainter>(), QStringLiteral("fp-preview-plate"), {20, 20});
    plate->setClipToBounds(true);
    auto* framed = bioBoxed(plate, QColor(Qt::transparent), bioColour(AppColors::ink), 2.5, 14, QMarginsF(0, 0, 0, 0));
    framed->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(framed, 55);
    row->addSpacing(10);
    row->addFlex(bioPainterView(std::make_shared<FpPreviewBarsPainter>(), QStringLiteral("fp-preview-bars"), {20, 20}), 45);
    return bioBoxed(row, bioColour(0xFFFFF6EA), bioColour(0xFFFFF6EA), 0, 0, QMarginsF(10, 10, 10, 10));
}

}  // namespace zirvel
