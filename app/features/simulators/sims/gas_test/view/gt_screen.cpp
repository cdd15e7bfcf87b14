#include "app/features/simulators/sims/gas_test/view/gt_screen.h"

#include "app/core/format/number_text.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/view/lab_panel_kit.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_quiz.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/app/random.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <QFontMetricsF>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace zirvel::gt {

namespace ui = platform::ui;

namespace {

constexpr quint32 kInk = 0xFF2A1F1D;
constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kRed = 0xFFD94B3D;
constexpr quint32 kOrange = 0xFFF0662B;

QColor argb(quint32 v)
{
    return QColor::fromRgba(v);
}

QColor tint(quint32 v, double alpha)
{
    return ui::overWhite(argb(v), alpha);
}

// The smallest text a learner can read on a button, in scene pixels.
constexpr double kReadable = 8.5;

FitText* fitted(const QString& source, const TextStyle& style, int lines, double minSize,
                Qt::Alignment align = Qt::AlignLeft)
{
    auto* text = new FitText(source, style);
    text->setMaxLines(lines);
    text->setMinFontSize(minSize);
    text->setWholeWords(true);
    text->setTextAlign(align);
    return text;
}

DecoratedBox* gtPanel(QGraphicsWidget* child, const QMarginsF& padding = QMarginsF(10, 8, 10, 8))
{
    return simCard(child, simBox(ui::withAlpha(Qt::white, 0.92), argb(kInk), 2.5, 18, 3), padding);
}

// A pill whose text is fitted as the stage's chips are.
QGraphicsWidget* chip(const QString& text, bool strong, bool compact, const QString& key)
{
    auto* label = simReadableFit(text, compact ? 2 : 1,
                                 AppText::display(compact ? 11 : 13,
                                                  {.color = strong ? 0xFFFFFFFFU : kInk, .weight = 900}),
                                 7, Qt::AlignHCenter, true);
    auto* card = simCard(label,
                         simBox(strong ? argb(kInk) : ui::withAlpha(Qt::white, 0.9), argb(kInk), 2, 999),
                         QMarginsF(10, 4, 10, 4));
    card->setObjectName(key);
    return card;
}

QString displayName(const GtSubstance& s)
{
    return gtSampleLabel(s, zirvel::tr(s.name));
}

// The small badge of a log mark.
QGraphicsWidget* markBadge(KitIcon icon, quint32 colour)
{
    auto* badge = simCard(kitIcon(icon, 10, colour), simBox(Qt::white, argb(colour), 1.2, 8),
                          QMarginsF(1, 1, 1, 1));
    return badge;
}

}  // namespace

GasTestSimulator::GasTestSimulator(QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_lab(platform::app::unseededRandom())
    , m_flames(gtFlameSet())
{
    setObjectName(QStringLiteral("gas-test"));
    setFlag(QGraphicsItem::ItemIsFocusable);
    m_back = simLoneBackButton(this);
    m_back->setZValue(3);
    m_loop.setMuteQuery([this] { return !isVisible() || !scene(); });
    m_run.setMuteQuery([this] { return !isVisible() || !scene(); });
    m_loop.addListener([this] {
        // A window that turned compact, or a language picked while the lab is open.
        if (simCompactWidth(this) != m_compact || L10n::current().generation() != m_textGeneration)
            rebuild();
        repaintStage();
    });
    m_run.addListener([this] { onRunTick(); });
    m_loop.repeat();
    rebuild();
}

GasTestSimulator::~GasTestSimulator()
{
    m_run.stop();
    m_loop.stop();
    m_retired.clear();
}

QSizeF GasTestSimulator::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void GasTestSimulator::arrange(const QRectF& content)
{
    place(m_back, QRectF(content.topLeft() + QPointF(12, 12), QSizeF(54, 54)));
    const QRectF inner = content.adjusted(76, 10, -76, -8);
    const double headerH = std::min(46.0, measure(m_header, QSizeF(inner.width(), -1)).height());
    place(m_header, QRectF(inner.left(), inner.top(), inner.width(), std::max(headerH, 40.0)));
    const double barH = 52, gap = 8;
    const double top = inner.top() + std::max(headerH, 40.0) + gap;
    const double available = std::max(0.0, inner.bottom() - barH - gap - top);
    const double rowH = std::min(available, 0.6 * inner.width());
    const double ratios[3] = {m_compact ? 33.0 : 27.0, m_compact ? 31.0 : 37.0, 36.0};
    const double between = 8;
    const double widthLeft = std::max(0.0, inner.width() - 2 * between);
    double x = inner.left();
    QGraphicsWidget* parts[3] = {m_samples, m_stage, m_right};
    for (int i = 0; i < 3; ++i) {
        const double w = widthLeft * ratios[i] / 100;
        place(parts[i], QRectF(x, top, w, rowH));
        x += w + between;
    }
    place(m_bar, QRectF(inner.left(), top + rowH + gap, inner.width(), barH));
    // The test buttons size their labels for their width: a new width builds them again.
    const auto stale = [this] {
        return simCompactWidth(this) != m_compact || std::abs(size().width() - m_builtWidth) > 0.5;
    };
    if (stale() && !m_rebuildQueued) {
        m_rebuildQueued = true;
        QTimer::singleShot(0, this, [this, stale] {
            m_rebuildQueued = false;
            if (stale())
                rebuild();
        });
    }
}

GtStageInputs GasTestSimulator::stageInputs() const
{
    GtStageInputs in;
    in.sample = &m_lab.sample();
    in.test = m_lab.test();
    in.outcome = m_lab.outcome();
    in.revealName = m_lab.revealName();
    in.popWord = zirvel::tr(QStringLiteral("ПИС!"));
    in.run = m_run.value();
    in.loop = m_loop.value();
    return in;
}

void GasTestSimulator::repaintStage()
{
    if (m_stageView)
        m_stageView->setPainter(std::make_shared<GtStagePainter>(stageInputs(), m_flames));
}

void GasTestSimulator::onRunTick()
{
    if (m_lab.advanceRun(m_run.value()))
        rebuild();
    repaintStage();
}

void GasTestSimulator::tapSample(const QString& id)
{
    const bool wasQuiz = m_lab.quiz();
    if (!m_lab.tapSample(id))
        return;
    if (!wasQuiz)
        m_run.reset();
    rebuild();
}

void GasTestSimulator::runTest(GtTest test)
{
    if (!m_lab.runTest(test))
        return;
    m_run.reset();
    rebuild();
    m_run.forward(0);
}

void GasTestSimulator::toggleQuiz()
{
    m_run.reset();
    m_lab.toggleQuiz();
    rebuild();
}

void GasTestSimulator::next()
{
    m_run.reset();
    m_lab.next();
    rebuild();
}

void GasTestSimulator::restartQuiz()
{
    m_run.reset();
    m_lab.restartQuiz();
    rebuild();
}

void GasTestSimulator::rebuild()
{
    ++m_builds;
    m_compact = simCompactWidth(this);
    m_textGeneration = L10n::current().generation();
    m_builtWidth = size().width();
    QGraphicsWidget* old[5] = {m_header, m_samples, m_stage, m_right, m_bar};
    m_stageView = nullptr;
    m_header = buildHeader();
    m_samples = buildSamples();
    m_stage = buildStage();
    m_right = buildRight();
    m_bar = buildTestBar();
    for (QGraphicsWidget* part : {m_header, m_samples, m_stage, m_right, m_bar})
        part->setParentItem(this);
    for (QGraphicsWidget* part : old)
        if (part)
            m_retired.retire(part);
    repaintStage();
    relayout();
}

QGraphicsWidget* GasTestSimulator::buildHeader()
{
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->setCrossAlign(ui::CrossAlign::Center);
    auto* title = fitted(QStringLiteral("Ус ба хий таних лаборатори"),
                         AppText::display(m_compact ? 17 : 22, {.color = kInk, .weight = 900}), 1, 10);
    title->setObjectName(QStringLiteral("gt-title"));
    row->addFlex(title, 1, ui::FlexFit::Tight);
    if (m_lab.quiz()) {
        auto* score = simCard(
            fitted(trArgs(QStringLiteral("Оноо {0} · Дээж {1}/{2}"),
                          {QString::number(m_lab.score()), QString::number(m_lab.quizPosition()),
                           QString::number(kGtQuizLength)}),
                   AppText::display(13, {.color = kGreen, .weight = 900}), 1, 8),
            simBox(tint(kGreen, 0.16), argb(kGreen), 2, 999), QMarginsF(12, 6, 12, 6));
        score->setObjectName(QStringLiteral("gt-score"));
        row->addFlex(score, 0, ui::FlexFit::Loose);
    }
    row->add(simIconPill({.key = QStringLiteral("gt-quiz"),
                          .icon = m_lab.quiz() ? QStringLiteral("pic:magnifying-glass")
                                               : QStringLiteral("pic:detective"),
                          .label = m_lab.quiz() ? QStringLiteral("Судлах") : QStringLiteral("Таних сорил"),
                          .active = m_lab.quiz(),
                          .onTap = [this] { toggleQuiz(); }}));
    return row;
}

QGraphicsWidget* GasTestSimulator::buildSamples()
{
    auto* column = new ui::Column;
    column->setSpacing(3);
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(fitted(m_lab.quiz() ? QStringLiteral("Хариултаа сонго") : QStringLiteral("Бодис сонго"),
                       AppText::display(13, {.color = kInk, .weight = 900}), 1, 8));
    const bool quiz = m_lab.quiz();
    const bool answered = quiz && m_lab.answer().has_value();
    const QString benchId = m_lab.sample().id;
    for (const GtSubstance& s : gtSubstances()) {
        const bool chosen = !quiz && s.id == m_lab.studySampleId();
        const bool right = answered && s.id == benchId;
        const bool wrong = answered && !right && s.id == *m_lab.answer();
        quint32 fill = 0xFFFFFFFF, text = kInk;
        if (chosen)
            fill = ui::overWhite(argb(kOrange), 0.22).rgba();
        if (right) {
            fill = ui::overWhite(argb(kGreen), 0.25).rgba();
            text = kGreen;
        }
        if (wrong) {
            fill = ui::overWhite(argb(kRed), 0.22).rgba();
            text = kRed;
        }
        const bool strong = chosen || right || wrong;
        auto* row = new ui::Row;
        row->setSpacing(6);
        row->setCrossAlign(ui::CrossAlign::Center);
        const bool gas = s.state == GtState::gas;
        const QColor swatch = gas ? ui::blendToward(argb(chemColor(s.colorFormula)), Qt::white, 0.15)
                                  : argb(kGtClear);
        auto* dot = simCard(new ui::SizedBox(QSizeF(9, 9)),
                            simBox(swatch, argb(kInk), 1.5, gas ? 7 : 3), QMarginsF(2, 2, 2, 2));
        row->add(dot);
        // Tight lines, so a long name takes two lines of a low row rather than one tiny line. The
        // regular layout, drawn about ×1 in the small window, stops at the readable size; the
        // compact one's low rows keep 7, which a window zoomed in twice draws at 14 px.
        row->addFlex(fitted(displayName(s),
                            AppText::body(12, {.color = text, .height = 1.0, .weight = strong ? 900 : 600}),
                            2, m_compact ? 7 : kReadable),
                     1, ui::FlexFit::Tight);
        if (right)
            row->add(kitIcon(KitIcon::check, 14, kGreen));
        if (wrong)
            row->add(kitIcon(KitIcon::close, 14, kRed));
        auto* face = simCard(row, simBox(argb(fill), ui::withAlpha(argb(kInk), strong ? 1 : 0.35),
                                         strong ? 2.5 : 1.2, 10),
                             QMarginsF(6, 2, 6, 2));
        auto* tap = lab_panel::tappable(face, QStringLiteral("gt-sample-") + s.id, displayName(s),
                                        [this, id = s.id] { tapSample(id); }, chosen);
        // A tenth of the panel each, at most 40 high.
        auto* slot = new ui::SizedBox(QSizeF(-1, -1), tap);
        slot->setMaxSize(QSizeF(-1, 40));
        column->addFlex(slot, 1, ui::FlexFit::Loose);
    }
    return gtPanel(column, QMarginsF(8, 8, 8, 8));
}

QGraphicsWidget* GasTestSimulator::buildStage()
{
    auto* stack = new ui::Stack;
    if (m_lab.finished()) {
        auto* card = simQuizResultCard(
            {.title = QStringLiteral("Таних сорил дууслаа!"),
             .scoreLine = trCount(QStringLiteral("{0}/{1} дээжийг зөв таньлаа"), kGtQuizLength,
                                  {QString::number(m_lab.score()), QString::number(kGtQuizLength)}),
             .picture = QStringLiteral("pic:trophy"),
             .again = {.key = QStringLiteral("gt-restart"),
                       .icon = QStringLiteral("↻"),
                       .label = QStringLiteral("Дахин эхлэх"),
                       .active = true,
                       .onTap = [this] { restartQuiz(); }}});
        stack->add(new ui::Padding(6, card), Qt::AlignCenter);
        return gtPanel(stack, QMarginsF(4, 4, 4, 4));
    }
    m_stageView = new ui::PainterView;
    m_stageView->setObjectName(QStringLiteral("gt-stage"));
    m_stageView->setClipToBounds(true);
    stack->add(m_stageView);
    const bool hidden = m_lab.quiz() && !m_lab.answer();
    const GtSubstance& s = m_lab.sample();
    auto* chips = new ui::Flow;
    chips->setSpacing(6);
    chips->setRunSpacing(4);
    chips->add(chip(hidden ? zirvel::tr(QStringLiteral("Үл мэдэгдэх дээж")) : displayName(s), true,
                    m_compact, QStringLiteral("gt-sample-chip")));
    chips->add(chip(zirvel::tr(s.state == GtState::gas ? QStringLiteral("хий") : QStringLiteral("шингэн")),
                    false, m_compact, QStringLiteral("gt-state-chip")));
    stack->add(new ui::Padding(QMarginsF(8, 8, 8, 8), chips), Qt::AlignTop | Qt::AlignLeft);
    if (!m_lab.test())
        stack->add(new ui::Padding(QMarginsF(8, 8, 8, 10),
                                   chip(zirvel::tr(QStringLiteral("Доороос сорил сонго ↓")), false,
                                        m_compact, QStringLiteral("gt-hint"))),
                   Qt::AlignBottom | Qt::AlignHCenter);
    auto* card = simCard(stack, simBox(argb(0xFF1A2433), argb(kInk), 2.5, 18, 3), QMarginsF(0, 0, 0, 0));
    card->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    return card;
}

QGraphicsWidget* GasTestSimulator::buildRight()
{
    auto* column = new ui::Column;
    column->setSpacing(8);
    column->setCrossAlign(ui::CrossAlign::Stretch);
    const GtSubstance& s = m_lab.sample();
    const bool answered = m_lab.quiz() && m_lab.answer().has_value() && !m_lab.finished();

    auto* card = new ui::Column;
    card->setSpacing(4);
    card->setCrossAlign(ui::CrossAlign::Stretch);
    QString heading, headline, body;
    quint32 colour = kInk;
    if (answered) {
        const bool right = *m_lab.answer() == s.id;
        heading = QStringLiteral("Хариу");
        headline = right ? QStringLiteral("Зөв! Сайн таньлаа") : QStringLiteral("Буруу байна");
        colour = right ? kGreen : kRed;
        body = zirvel::tr(s.name) + QStringLiteral(" (") + s.formula + QStringLiteral("). ") +
               zirvel::tr(s.description);
    } else {
        heading = QStringLiteral("Ажиглалт");
        const GtOutcome* o = m_lab.outcome();
        if (m_lab.finished()) {
            headline = QStringLiteral("Сайн байна!");
            body = zirvel::tr(QStringLiteral("Дахин эхэлж өөр дээжүүдийг таниарай."));
        } else if (!m_lab.test()) {
            if (m_lab.quiz()) {
                headline = QStringLiteral("Энэ ямар бодис вэ?");
                body = zirvel::tr(QStringLiteral("Доорх сорилуудаар шалгаад, зүүн талаас хариултаа сонго."));
            } else {
                headline = QStringLiteral("Сорилоор таниарай");
                body = trArgs(QStringLiteral("{0}\n\nДоорх сорилуудаас нэгийг дар — өнгө өөрчлөгдөх, дуу гарахыг ажигла!"),
                              {zirvel::tr(s.description)});
            }
        } else if (!m_lab.observed()) {
            headline = QStringLiteral("Ажиглаж байна…");
            body = zirvel::tr(gtTestInfo(*m_lab.test()).name);
        } else {
            headline = o->headline;
            // The air's explanation holds its share of carbon dioxide.
            body = trArgs(o->explanation, {numTextMnPoint(kGtAirCo2Percent, 2)});
            colour = o->fx == GtFx::notForState ? kMuted : o->positive ? kGreen : kInk;
        }
    }
    card->add(fitted(heading, AppText::body(11, {.color = kMuted, .weight = 800}), 1, 8));
    auto* head = fitted(headline, AppText::display(m_compact ? 14 : 16, {.color = colour, .weight = 900}), 2, 9);
    head->setObjectName(QStringLiteral("gt-headline"));
    card->add(head);
    // «ci-dessous» stays whole at a line's end.
    auto* text = lab_panel::label(joinedAtShortHyphens(body), m_compact ? 11 : 12, 500, 0xFF4F3E38);
    text->setObjectName(QStringLiteral("gt-body"));
    auto* scroll = new ui::ScrollView;
    scroll->setContent(text);
    card->addFlex(scroll, 1, ui::FlexFit::Tight);
    if (answered) {
        const bool last = m_lab.quizIndex() >= kGtQuizLength - 1;
        card->add(simIconPill({.key = QStringLiteral("gt-next"),
                               .label = last ? QStringLiteral("Дүнгээ харах") : QStringLiteral("Дараагийн дээж"),
                               .active = true,
                               .onTap = [this] { next(); },
                               .height = 34}),
                  ui::CrossAlign::Center);
    }
    auto* observation = gtPanel(card);
    observation->setObjectName(answered ? QStringLiteral("gt-verdict") : QStringLiteral("gt-observation"));
    column->addFlex(observation, 1, ui::FlexFit::Tight);

    auto* log = new ui::Row;
    log->setSpacing(6);
    log->setCrossAlign(ui::CrossAlign::Center);
    log->addFlex(fitted(QStringLiteral("Хийсэн сорил"), AppText::body(11, {.color = kMuted, .weight = 800}), 2, 7),
                 1, ui::FlexFit::Loose);
    const std::vector<GtTest> marks = m_lab.logMarks();
    if (marks.empty())
        log->add(fitted(QStringLiteral("—"), AppText::display(14, {.color = kMuted, .weight = 900}), 1, 8));
    for (GtTest test : marks) {
        auto* mark = new ui::Stack;
        mark->add(new ui::Padding(QMarginsF(0, 0, 6, 6), new EmojiIcon(gtTestInfo(test).icon, 22)));
        const GtOutcome& o = gtOutcome(m_lab.sample(), test);
        QGraphicsWidget* badge = nullptr;
        if (test == m_lab.test() && !m_lab.observed())
            badge = simCard(fitted(QStringLiteral("…"), AppText::body(9, {.color = kMuted, .weight = 900}), 1, 6),
                            simBox(Qt::white, argb(kMuted), 1.2, 8), QMarginsF(2, 0, 2, 0));
        else if (o.fx == GtFx::notForState)
            badge = markBadge(KitIcon::blocked, kMuted);
        else if (o.positive)
            badge = markBadge(KitIcon::check, kGreen);
        else
            badge = markBadge(KitIcon::remove, kMuted);
        mark->add(badge, Qt::AlignRight | Qt::AlignBottom);
        mark->setObjectName(QStringLiteral("gt-mark-") + gtTestKey(test));
        log->add(mark);
    }
    auto* logCard = gtPanel(log, QMarginsF(10, 4, 10, 4));
    logCard->setObjectName(QStringLiteral("gt-log"));
    column->add(new ui::SizedBox(QSizeF(-1, 50), logCard));
    return column;
}

QGraphicsWidget* GasTestSimulator::buildTestBar()
{
    auto* row = new ui::Row;
    row->setSpacing(5);
    row->setCrossAlign(ui::CrossAlign::Stretch);
    const bool enabled = m_lab.testsEnabled();
    // The width one button gets, as the row will share it out.
    const double buttonWidth = std::max(0.0, m_builtWidth - 152 - 25) / 6;
    for (const GtTestInfo& info : gtTests()) {
        const bool on = m_lab.test() == info.test;
        const QString name = zirvel::tr(info.name);
        QGraphicsWidget* content = nullptr;
        const TextStyle base = AppText::body(12, {.color = kInk, .weight = 800});
        const auto advance = [](const TextStyle& style, const QString& text, double at) {
            return QFontMetricsF(style.fontAt(at)).horizontalAdvance(text);
        };
        const auto wordWidth = [&](const QString& word, double at) { return advance(base, word, at); };
        // What the texts get beside the picture: the face's padding and border, the picture
        // and the gap.
        const double textWidth = buttonWidth - 45;
        const TextStyle small = AppText::body(9, {.color = kMuted, .weight = 600});
        // A name goes on one line with its purpose under it only where both still read at the
        // smallest readable size; else the name takes two lines alone.
        const bool wide = buttonWidth >= 104 && advance(base, name, kReadable) <= textWidth
                          && advance(small, zirvel::tr(info.purpose), kReadable) <= textWidth;
        const double size = std::max(kReadable, gtWordSafeSize(name, base.size, textWidth, wordWidth));
        FitText* besideName = fitted(info.name, base.withSize(size), wide ? 1 : 2, kReadable);
        // A name with a word too long to read beside the picture, or that needs more lines there
        // than it has, goes under it, as on a small screen.
        const bool stacked = m_compact || gtWordSafeSize(name, kReadable, textWidth, wordWidth) < kReadable
                             || besideName->exceedsAt(QSizeF(textWidth, -1));
        if (stacked) {
            delete besideName;
            // The bar is short on a small screen: a name of two lines needs all but a small
            // picture's height of it, and all but a thin edge of the button's width.
            auto* column = new ui::Column;
            column->setCrossAlign(ui::CrossAlign::Center);
            column->add(new EmojiIcon(info.icon, 16));
            column->addFlex(fitted(info.name, AppText::body(10, {.color = kInk, .weight = 800}), 2, 8,
                                   Qt::AlignHCenter),
                            1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
            content = column;
        } else {
            auto* texts = new ui::Column;
            texts->setCrossAlign(ui::CrossAlign::Stretch);
            texts->add(besideName);
            if (wide)
                texts->add(fitted(info.purpose, small, 1, kReadable));
            auto* r = new ui::Row;
            r->setSpacing(5);
            r->setCrossAlign(ui::CrossAlign::Center);
            r->add(new EmojiIcon(info.icon, 26));
            r->addFlex(texts, 1, ui::FlexFit::Tight);
            content = r;
        }
        auto* face = simCard(content,
                             simBox(on ? tint(kOrange, 0.26) : ui::withAlpha(Qt::white, 0.95), argb(kInk),
                                    on ? 3 : 2, 14, 2),
                             stacked ? QMarginsF(2, 3, 2, 3) : QMarginsF(5, 3, 5, 3));
        face->setOpacity(enabled ? 1 : 0.45);
        auto* tap = lab_panel::tappable(face, QStringLiteral("gt-test-") + gtTestKey(info.test), name,
                                        [this, test = info.test] { runTest(test); }, on);
        if (!enabled)
            tap->setOnTap({});
        row->addFlex(tap, 1, ui::FlexFit::Tight);
    }
    return row;
}

QGraphicsWidget* gasTestPreview()
{
    auto* view = new ui::PainterView(std::make_shared<GtPreviewPainter>());
    view->setObjectName(QStringLiteral("gas-test-preview"));
    return view;
}

}  // namespace zirvel::gt
