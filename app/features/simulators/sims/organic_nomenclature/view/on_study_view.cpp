#include "app/features/simulators/sims/organic_nomenclature/view/on_study_view.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/model/sim_readable_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_catalogue.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_classes.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_labels.h"
#include "app/features/simulators/sims/organic_nomenclature/view/on_bp_chart_painter.h"
#include "app/features/simulators/sims/organic_nomenclature/view/on_view_kit.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/layout_builder.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/text/text_scale.h"

#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace zirvel::on {

namespace ui = platform::ui;
using org::OrgCompound;
using org::OrgDrawMode;

namespace {

QColor ink(double alpha = 1)
{
    return ui::withAlpha(QColor::fromRgba(kOnInk), alpha);
}

QColor tintOf(const QString& classKey, const QColor& accent)
{
    return QColor::fromRgba(onTint(classKey, accent.rgba()));
}

// The height of `text` laid out `width` wide in at most `maxLines` lines.
double textHeight(const QString& text, const TextStyle& style, double width, int maxLines,
                  double scale)
{
    const double size = style.size * scale;
    QTextLayout layout(text, style.fontAt(size));
    layout.beginLayout();
    int lines = 0;
    while (lines < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max(1.0, width));
        ++lines;
    }
    layout.endLayout();
    return std::max(1, lines) * size * style.height;
}

// A label shrinks with the panel's factor down to its least size and no further, so the rows are
// measured at the size the label is drawn (a long label then takes its second line).
constexpr double kLeastLabelSize = 8.0;

TextStyle labelStyle(double s, const QColor& tint)
{
    return AppText::body(std::max(kLeastLabelSize, 9 * s),
                         {.color = tint.rgba(), .height = 1.1, .letterSpacing = 0.8 * s, .weight = 900});
}

TextStyle valueStyle(double s)
{
    return AppText::body(10 * s, {.color = kOnBody, .height = 1.2, .weight = 700});
}

double gapFor(double s)
{
    return std::max(2.0, 4 * s);
}

QGraphicsWidget* valueText(const QString& value, const TextStyle& style, int maxLines)
{
    const QString shown = tr(value);
    if (simIsSentence(shown))
        return simReadableText(shown, style, {.maxLines = maxLines, .minFontSize = 8.0});
    return simText(value, style, maxLines, 8.0);
}

ui::BoxStyle rowStyle(const OrgCompound& c, const QColor& accent, bool chosen)
{
    return chosen ? simBox(ui::overWhite(tintOf(c.series, accent), 0.2), ink(), 2.4, 12)
                  : simBox(Qt::white, ink(0.35), 1.4, 12);
}

using RowCards = std::map<QString, DecoratedBox*>;

QGraphicsWidget* listRow(const OrgCompound& c, const OnStudyDef& def, bool compact, RowCards& cards)
{
    const QColor tint = tintOf(c.series, def.accent);
    const bool chosen = def.selected && def.selected->id == c.id;
    // No line of a name ends at a hyphen: it ties a locant to its neighbours («2-метилпропан-2-ол»).
    // The name takes its whole width up to three fifths of the row, or less where it may wrap at a
    // space (an ester's two words), but never less than its longest word; the formula takes the
    // rest over two lines (three for a long ester), breaking only after a bond («CH₃–C(CH₃)(OH)–»
    // over «CH₃»), never between the brackets of two branches. The texts are measured at the text
    // scale of the subtree the row stands in.
    auto self = std::make_shared<ui::LayoutBuilder*>(nullptr);
    auto build = [&c, tint, compact, self](QSizeF space, QGraphicsWidget*) -> QGraphicsWidget* {
        constexpr double kGap = 6;
        const QString condensed =
            QString(c.condensed).replace(QStringLiteral(")("), QStringLiteral(")\u2060("));
        auto* formula = simText(condensed, AppText::display(13, {.color = tint.rgba(), .weight = 900}),
                                3, compact ? 9.0 : 8.5);
        formula->setWholeWords(true);
        formula->setBreakAfterHyphen(true);
        const TextStyle nameStyle = AppText::body(10.5, {.color = kOnBody, .weight = 700});
        auto* name = simText(c.localName(), nameStyle, 2, 8.5);
        name->setTextAlign(Qt::AlignRight | Qt::AlignVCenter);
        name->setWholeWords(true);
        auto* line = new ui::Row;
        line->setSpacing(kGap);
        line->setCrossAlign(ui::CrossAlign::Center);
        line->addFlex(formula, 1);
        if (space.width() < 0) {
            line->add(name);
            return line;
        }
        const double room = space.width() - kGap;
        const double scale = *self ? ui::TextScale::at(*self) / ui::TextScale::at(name) : 1.0;
        double longest = 0;
        for (const QString& word : tr(c.localName()).split(u' ', Qt::SkipEmptyParts)) {
            FitText probe(word, nameStyle);
            longest = std::max(longest, scale * ui::LayoutBox::measure(&probe).width());
        }
        const double whole = scale * ui::LayoutBox::measure(name).width();
        const double wanted = longest < whole ? std::max(longest, std::min(whole, 0.45 * room)) : whole;
        const double nameWidth = std::ceil(std::min(wanted, 0.6 * room));
        line->add(new ui::SizedBox(QSizeF(nameWidth, -1), name));
        return line;
    };
    auto* row = new ui::LayoutBuilder(build);
    *self = row;
    auto* card = simCard(row, rowStyle(c, def.accent, chosen), QMarginsF(10, 2, 10, 2));
    cards[c.id] = card;
    // A long ester's formula beside its one-word name («пентилбутаноат») takes a third line.
    auto* sized = new ui::SizedBox(QSizeF(-1, -1), card);
    sized->setMinSize(QSizeF(-1, 34));
    auto* area = new ui::GestureArea;
    area->setContent(sized);
    area->setOnTap([onSelect = def.onSelect, c = &c] { onSelect(c); });
    area->setObjectName(QStringLiteral("on-row-") + c.id);
    return area;
}

QGraphicsWidget* list(const OnStudyDef& def, bool compact, RowCards& cards)
{
    auto* column = new ui::Column;
    column->setSpacing(5);
    column->setCrossAlign(ui::CrossAlign::Stretch);
    for (const OrgCompound* c : def.pool)
        column->add(listRow(*c, def, compact, cards));
    auto* scroll = new ui::ScrollView(Qt::Vertical);
    scroll->setContent(column);
    scroll->setObjectName(QStringLiteral("on-list"));
    scroll->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);
    return onCard(scroll, QMarginsF(8, 8, 8, 8), 0.45);
}

QGraphicsWidget* titleRow(const OrgCompound& c, const OnStudyDef& def, bool compact)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    auto* names = new ui::Column;
    names->setMainAlign(ui::MainAlign::Center);
    names->setCrossAlign(ui::CrossAlign::Stretch);
    const bool common = c.common && !c.common->isEmpty();
    if (!c.name.isEmpty())
        names->add(new ui::SizedBox(QSizeF(-1, common ? 19 : 24),
                                    simText(c.localName(),
                                            AppText::display(17, {.color = kOnInk, .weight = 900}),
                                            1, 8.0)));
    if (common)
        names->add(new ui::SizedBox(
            QSizeF(-1, 12),
            simText(*c.common, AppText::body(9.5, {.color = kOnMuted, .weight = 700}), 1, 7.0)));
    row->addFlex(names, 3);
    row->addSpacing(6);
    auto* chips = new ui::Row;
    chips->setSpacing(compact ? 4 : 6);
    static const std::pair<const char*, OrgDrawMode> kStyles[] = {
        {"Дэлгэмэл", OrgDrawMode::expanded},
        {"Хураангуй", OrgDrawMode::condensed},
        {"Холбоосон", OrgDrawMode::skeletal},
    };
    for (int i = 0; i < 3; ++i) {
        const OrgDrawMode mode = kStyles[i].second;
        chips->add(onChip(
            def.accent, QStringLiteral("on-repr-%1").arg(i), QString::fromUtf8(kStyles[i].first),
            [onDrawMode = def.onDrawMode, mode] { onDrawMode(mode); }, mode == def.drawMode,
            compact ? 6 : 9));
    }
    auto* fit = new ui::FitBox(ui::FitBox::Fit::ScaleDown, chips);
    fit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addFlex(fit, 7);
    return row;
}

QGraphicsWidget* bpChart(const OrgCompound& c, const QColor& tint)
{
    const OnBpSeries series = onBpSeries(c);
    if (series.compounds.size() < 4) {
        auto* text = simText(QStringLiteral("Гомолог эгнээний өгөгдөл хүрэлцэхгүй"),
                             AppText::body(10, {.color = kOnMuted}), 2, 7.0);
        text->setTextAlign(Qt::AlignCenter);
        return new ui::Align(Qt::AlignCenter, text);
    }
    std::vector<OnBpPoint> points;
    for (const OrgCompound* m : series.compounds) {
        const auto counts = onParseFormula(m->formula);
        const auto carbons = counts.find(QStringLiteral("C"));
        points.push_back(
            {carbons == counts.end() ? 0 : carbons->second, m->bp.value_or(0), m->id == c.id});
    }
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    auto* chart = new ui::PainterView(std::make_shared<OnBpChartPainter>(std::move(points), tint));
    chart->setObjectName(QStringLiteral("on-bp-chart"));
    column->addFlex(chart, 1);
    const QString caption =
        series.inSeries ? QStringLiteral("Нүүрстөрөгчийн тоо ихсэхэд буцлах цэг өснө")
                        : QStringLiteral("Шулуун хэлхээт гомолог эгнээ — энэ нэгдэл түүнд ороогүй");
    column->add(new ui::SizedBox(
        QSizeF(-1, 24),
        simReadableText(tr(caption), AppText::body(9, {.color = kOnMuted, .weight = 700}),
                        {.maxLines = 2, .minFontSize = 7.0, .align = Qt::AlignHCenter})));
    return column;
}

QString classLabel(const QString& key)
{
    return onClassLabel(key);
}

QGraphicsWidget* props(const OrgCompound& c, const QColor& tint, const OnStudyDef& def)
{
    const auto mol = def.molOf(c.smiles);
    const QString general = onGeneralFormulaOf(c.series, c.formula, mol.get());
    const QString dash = QStringLiteral("—");
    std::vector<OnPropsPanel::Row> rows = {
        {QStringLiteral("Молекулын томьёо"), c.formula},
        {QStringLiteral("Ангийн ерөнхий томьёо"), general.isEmpty() ? dash : general},
        {QStringLiteral("Анги"), classLabel(c.series)},
        {QStringLiteral("Төлөв (20 °C)"), c.state},
        {QStringLiteral("Буцлах цэг"), c.bp ? onDeg(*c.bp) : dash},
        {QStringLiteral("Хайлах цэг"), c.mp ? onDeg(*c.mp) : dash},
        {QStringLiteral("Уусах чанар"), c.solubility, true},
        {QStringLiteral("Хэрэглээ"), c.uses, true},
        {QStringLiteral("Тэмдэглэл"), onFactText(c), true},
    };
    // A text the catalogue does not hold yet shows as a dash, like a missing temperature.
    for (OnPropsPanel::Row& row : rows)
        if (row.value.trimmed().isEmpty())
            row.value = dash;
    auto* panel = new OnPropsPanel(std::move(rows), tint);
    panel->setObjectName(QStringLiteral("on-props"));
    return panel;
}

QGraphicsWidget* isomers(const OrgCompound& c, const OnStudyDef& def)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(simText(QStringLiteral("ИЗОМЕР"),
                     AppText::body(9, {.color = kOnMuted, .letterSpacing = 1, .weight = 900})));
    row->addSpacing(7);
    std::vector<const OrgCompound*> found;
    for (const OrgCompound* other : def.scopePool)
        if (other->formula == c.formula && other->id != c.id)
            found.push_back(other);
    if (found.empty()) {
        row->addFlex(
            simReadableText(
                trArgs(QStringLiteral("Энэ хүрээнд {0} томьёотой өөр нэгдэл алга"), {c.formula}),
                AppText::body(9.5, {.color = kOnMuted, .height = 1.1}),
                {.maxLines = 1, .minFontSize = 6.0}),
            1);
        return row;
    }
    auto* pills = new ui::Row;
    pills->setSpacing(6);
    pills->setCrossAlign(ui::CrossAlign::Center);
    for (const OrgCompound* other : found) {
        // Several pills share a narrow row: their names shrink rather than being cut.
        auto* pill =
            simCard(simText(other->localName(),
                            AppText::body(9.5, {.color = kOnBody, .weight = 800}), 1, 6.0),
                    simBox(ui::withAlpha(Qt::white, 0.7),
                           ui::withAlpha(tintOf(other->series, def.accent), 0.8), 1.6, 999),
                    QMarginsF(9, 3, 9, 3));
        auto* area = new ui::GestureArea;
        area->setContent(pill);
        area->setOnTap([onSelect = def.onSelect, other] { onSelect(other); });
        area->setObjectName(QStringLiteral("on-isomer-") + other->id);
        pills->add(area);
    }
    auto* scroll = new ui::ScrollView(Qt::Horizontal);
    scroll->setContent(pills);
    row->addFlex(scroll, 1);
    return row;
}

QGraphicsWidget* detail(const OrgCompound& c, const OnStudyDef& def, bool compact)
{
    const QColor tint = tintOf(c.series, def.accent);
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(new ui::SizedBox(QSizeF(-1, 32), titleRow(c, def, compact)));
    column->addSpacing(6);
    auto* middle = new ui::Row;
    middle->setCrossAlign(ui::CrossAlign::Stretch);
    auto* left = new ui::Column;
    left->setCrossAlign(ui::CrossAlign::Stretch);
    left->addFlex(onStructureBox(def.molOf(c.smiles), def.drawMode), 11);
    left->addSpacing(6);
    left->addFlex(bpChart(c, tint), 7);
    middle->addFlex(left, 5);
    middle->addSpacing(8);
    middle->addFlex(props(c, tint, def), 7);
    column->addFlex(middle, 1);
    column->addSpacing(4);
    column->add(new ui::SizedBox(QSizeF(-1, 28), isomers(c, def)));
    return onCard(column, QMarginsF(12, 10, 12, 10), 0.55);
}

// Lays the study body out once it knows whether its window is compact. A new selection builds
// the card alone: the list stays as it is, scrolled where the learner left it, and only the two
// rows whose highlight changes are restyled.
class StudyBody : public ui::LayoutBox {
public:
    explicit StudyBody(OnStudyDef def)
        : m_def(std::move(def))
    {
    }

    void select(const OrgCompound* c)
    {
        const OrgCompound* was = m_def.selected;
        m_def.selected = c;
        if (!m_body)
            return;
        for (const OrgCompound* row : {was, c})
            if (const auto it = m_cards.find(row->id); it != m_cards.end())
                it->second->setBoxStyle(rowStyle(*row, m_def.accent, row == c));
        m_card->setChild(detail(*c, m_def, m_compact));
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return constraint.expandedTo({0, 0});
    }
    void arrange(const QRectF& content) override
    {
        const bool compact = simCompactWidth(this);
        if (!m_body || compact != m_compact) {
            m_compact = compact;
            discard(m_body);
            m_body = adopted(build(compact));
        }
        place(m_body, content);
    }

private:
    QGraphicsWidget* build(bool compact)
    {
        m_cards.clear();
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->addFlex(list(m_def, compact, m_cards), 4);
        row->addSpacing(10);
        m_card = new ui::Slot;
        m_card->setChild(detail(*m_def.selected, m_def, compact));
        row->addFlex(m_card, 8);
        return row;
    }
    OnStudyDef m_def;
    QGraphicsWidget* m_body = nullptr;
    ui::Slot* m_card = nullptr;
    RowCards m_cards;
    bool m_compact = false;
};

}  // namespace

QGraphicsWidget* onStudyView(const OnStudyDef& def)
{
    if (def.pool.empty() || !def.selected) {
        auto* text = simText(QStringLiteral("Энэ ангид нэгдэл алга"),
                             AppText::body(13, {.color = kOnMuted}), 2, 9.0);
        text->setTextAlign(Qt::AlignCenter);
        text->setObjectName(QStringLiteral("on-study-empty"));
        return new ui::Align(Qt::AlignCenter, text);
    }
    return new StudyBody(def);
}

bool onStudySelect(QGraphicsWidget* studyView, const OrgCompound* compound)
{
    auto* body = dynamic_cast<StudyBody*>(studyView);
    if (!body || !compound)
        return false;
    body->select(compound);
    return true;
}

OnPropsPanel::OnPropsPanel(std::vector<Row> rows, QColor tint)
    : m_rows(std::move(rows))
    , m_tint(tint)
{
}

double OnPropsPanel::totalFor(double s, double width) const
{
    const double scale = ui::TextScale::at(this);
    const TextStyle label = labelStyle(s, m_tint);
    const TextStyle value = valueStyle(s);
    double total = gapFor(s) * (double(m_rows.size()) - 1);
    for (const Row& row : m_rows) {
        if (row.stacked)
            total += textHeight(zirvel::tr(row.label).toUpper(), label, width, 1, scale)
                     + textHeight(zirvel::tr(row.value), value, width, 4, scale);
        else
            total +=
                std::max(textHeight(zirvel::tr(row.label).toUpper(), label, width * 0.58, 2, scale),
                         textHeight(zirvel::tr(row.value), value, width * 0.42, 1, scale));
    }
    return total;
}

QSizeF OnPropsPanel::measureContent(QSizeF constraint) const
{
    const double w = constraint.width() >= 0 ? constraint.width() : 200;
    return {w, totalFor(1, w)};
}

void OnPropsPanel::build(double s, double width)
{
    for (QGraphicsWidget* part : m_parts)
        discard(part);
    m_parts.clear();
    for (const Row& row : m_rows) {
        auto* label = simText(zirvel::tr(row.label).toUpper(), labelStyle(s, m_tint),
                              row.stacked ? 1 : 2, kLeastLabelSize);
        m_parts.push_back(adopted(label));
        m_parts.push_back(adopted(valueText(row.value, valueStyle(s), row.stacked ? 4 : 1)));
    }
    m_factor = s;
    m_builtWidth = width;
}

void OnPropsPanel::arrange(const QRectF& content)
{
    const double w = content.width() > 0 ? content.width() : 200;
    const double h = std::max(0.0, content.height() - 0.5);
    double s = 1;
    if (totalFor(1, w) > h) {
        double lo = 0.45, hi = 1;
        for (int i = 0; i < 12; ++i) {
            const double mid = (lo + hi) / 2;
            if (totalFor(mid, w) > h)
                hi = mid;
            else
                lo = mid;
        }
        s = lo;
    }
    if (s != m_factor || w != m_builtWidth || m_parts.empty())
        build(s, w);
    const double scale = ui::TextScale::at(this);
    const TextStyle label = labelStyle(s, m_tint);
    const TextStyle value = valueStyle(s);
    double y = content.top();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const Row& row = m_rows[i];
        QGraphicsWidget* l = m_parts[2 * i];
        QGraphicsWidget* v = m_parts[2 * i + 1];
        if (row.stacked) {
            const double lh = textHeight(zirvel::tr(row.label).toUpper(), label, w, 1, scale);
            const double vh = textHeight(zirvel::tr(row.value), value, w, 4, scale);
            place(l, QRectF(content.left(), y, w, lh));
            place(v, QRectF(content.left(), y + lh, w, vh));
            y += lh + vh;
        } else {
            const double rh =
                std::max(textHeight(zirvel::tr(row.label).toUpper(), label, w * 0.58, 2, scale),
                         textHeight(zirvel::tr(row.value), value, w * 0.42, 1, scale));
            place(l, QRectF(content.left(), y, w * 0.58, rh));
            place(v, QRectF(content.left() + w * 0.58, y, w * 0.42, rh));
            y += rh;
        }
        y += gapFor(s);
    }
}

}  // namespace zirvel::on
