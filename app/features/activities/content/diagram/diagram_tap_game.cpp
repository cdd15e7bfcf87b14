#include "app/features/activities/content/diagram/diagram_tap_game.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_entry.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_frame.h"
#include "app/features/activities/content/content_readers.h"
#include "app/features/activities/content/diagram/diagram_canvas.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"

#include "app/core/json/json_text.h"
#include "platform/app/random.h"

#include <QPainter>
#include <numeric>

namespace zirvel::biokit {

using namespace platform::ui;

namespace {

QString pathHint()
{
    return QStringLiteral("Хэсгүүдийг зөв дарааллаар нь дараарай.");
}

QGraphicsWidget* tip(const QString& source, bool wide)
{
    auto* t = new FitText(source, AppText::body(wide ? 14 : 12.5, {.color = 0xFF6B5A55, .weight = 500}));
    t->setMaxLines(2);
    t->setMinFontSize(10);
    t->setTextAlign(Qt::AlignCenter);
    return t;
}

// The state of one question in the list: done (a green check outside exams), current, or ahead.
class CheckDisc : public LayoutBox {
public:
    CheckDisc(double size, bool done, bool current, bool exam)
        : m_size(size)
        , m_done(done)
        , m_current(current)
        , m_exam(exam)
    {
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(QPointF(), size()).adjusted(1.25, 1.25, -1.25, -1.25);
        if (m_done && !m_exam) {
            p->setPen(Qt::NoPen);
            p->setBrush(QColor::fromRgba(0xFF4F9E53));
            p->drawEllipse(r);
            QPen pen(Qt::white, m_size * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            p->setPen(pen);
            const double s = m_size * 0.7;
            const QPointF o = r.center() - QPointF(s / 2, s / 2);
            p->drawPolyline(QPolygonF{o + QPointF(s * 0.15, s * 0.5), o + QPointF(s * 0.42, s * 0.75),
                                      o + QPointF(s * 0.85, s * 0.25)});
            return;
        }
        const quint32 fill = m_current ? 0xFFFFD23F : m_done ? 0xFF3D84C6 : 0xFFFFFFFF;
        p->setBrush(QColor::fromRgba(fill));
        p->setPen(QPen(QColor::fromRgba(m_done || m_current ? AppColors::ink : 0xFFB8ACA6), 2.5));
        p->drawEllipse(r);
    }

protected:
    QSizeF measureContent(QSizeF) const override { return {m_size, m_size}; }
    void arrange(const QRectF&) override {}

private:
    double m_size;
    bool m_done;
    bool m_current;
    bool m_exam;
};

}  // namespace

std::vector<int> mixedPlaces(int count)
{
    std::vector<int> places(static_cast<size_t>(std::max(0, count)));
    std::iota(places.begin(), places.end(), 0);
    if (count < 2)
        return places;
    // Shuffled until no picture keeps its own place: the order drawn never gives a step away.
    auto keepsOne = [&] {
        for (int i = 0; i < count; ++i)
            if (places[size_t(i)] == i)
                return true;
        return false;
    };
    do
        platform::app::unseededRandom().shuffle(places);
    while (keepsOne());
    return places;
}

boost::json::value withMixedPictures(const boost::json::value& diagram)
{
    const auto* object = diagram.if_object();
    if (!object || !object->contains("figure") || object->contains("variant"))
        return diagram;
    const auto* regions = object->if_contains("regions");
    if (!regions || !regions->is_object())
        return diagram;
    boost::json::object mixed = *object;
    mixed["variant"] = jsonf::jstr(diagramPlacesVariant(mixedPlaces(int(regions->as_object().size()))));
    return mixed;
}

DiagramTapGame::DiagramTapGame(QString title, QString instruction, QString successLabel,
                               DiagramTapDef def, ActivityGameInputs inputs,
                               QGraphicsWidget* backButton, QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_title(std::move(title))
    , m_instruction(std::move(instruction))
    , m_successLabel(std::move(successLabel))
    , m_def(std::move(def))
    , m_frame(new BioActivityFrame(backButton))
    , m_flow({[this] { update(); },
              [this] {
                  m_wrongRegion.reset();
                  m_wrongSteps.clear();
              }})
{
    setObjectName(QStringLiteral("diagram-tap-game"));
    adopt(m_frame);
    update();
}

QString DiagramTapGame::labelOf(const QString& region) const
{
    const DiagramRegion* r = m_def.diagram.region(region);
    return r ? r->label : QString();
}

void DiagramTapGame::tapRegion(const QString& id)
{
    if (m_flow.solved())
        return;
    if (m_def.pickMode()) {
        m_selected = id;
    } else if (!m_taps.isEmpty() && m_taps.last() == id) {
        m_taps.removeLast();
    } else {
        m_taps << id;
    }
    m_flow.clearWrong();
    m_wrongRegion.reset();
    m_wrongSteps.clear();
    update();
}

void DiagramTapGame::undo()
{
    if (m_taps.isEmpty())
        return;
    m_taps.removeLast();
    m_flow.clearWrong();
    m_wrongSteps.clear();
    update();
}

void DiagramTapGame::clearTaps()
{
    m_taps.clear();
    m_flow.clearWrong();
    m_wrongSteps.clear();
    update();
}

void DiagramTapGame::pressDone()
{
    if (m_def.pickMode())
        donePick();
    else
        donePath();
}

void DiagramTapGame::donePick()
{
    const int count = int(m_def.prompts.size());
    const bool last = m_question + 1 >= count;
    if (ExamAttempt::isActive(this)) {
        if (m_selected)
            m_examAnswers.insert(m_question, *m_selected);
        if (!m_selected || last) {
            QSet<QString> used;
            int n = 0;
            for (int i = 0; i < count; ++i) {
                const auto answer = m_examAnswers.contains(i)
                                        ? std::optional(m_examAnswers.value(i))
                                        : std::nullopt;
                if (const auto m = m_def.pickMatch(i, answer, used)) {
                    used.insert(*m);
                    ++n;
                }
            }
            ExamAttempt::report(this, n, count);
            return;
        }
        ++m_question;
        m_selected.reset();
        update();
        return;
    }
    if (m_flow.solved())
        return;
    const QSet<QString> used(m_found.begin(), m_found.end());
    const auto m = m_def.pickMatch(m_question, m_selected, used);
    if (!m) {
        m_wrongRegion = m_selected;
        m_flow.showWrong();
        update();
        return;
    }
    m_found << *m;
    m_selected.reset();
    if (last) {
        finishGame();
        return;
    }
    ++m_question;
    m_flow.flashCorrect(zirvel::tr(QStringLiteral("Зөв!")));
    update();
}

void DiagramTapGame::donePath()
{
    const int matches = m_def.pathMatches(m_taps);
    if (ExamAttempt::report(this, matches, int(m_def.sequence.size())))
        return;
    if (m_flow.solved())
        return;
    if (m_def.pathCorrect(m_taps)) {
        finishGame();
        return;
    }
    m_wrongSteps = m_def.wrongPathSteps(m_taps);
    m_flow.showWrong();
    update();
}

void DiagramTapGame::finishGame()
{
    if (m_def.hasReview())
        m_flow.finishWithReview();
    else
        m_flow.finishCorrect(this);
    update();
}

std::vector<BioReviewItem> DiagramTapGame::reviewItems() const
{
    std::vector<BioReviewItem> items;
    if (m_def.pickMode()) {
        for (int i = 0; i < int(m_def.prompts.size()); ++i) {
            const TapPrompt& q = m_def.prompts[size_t(i)];
            const QString region = i < m_found.size() ? m_found[i] : q.answers.first();
            items.push_back({q.prompt, labelOf(region),
                             q.notes.contains(region) ? q.notes.value(region) : q.explain});
        }
    } else {
        for (int i = 0; i < int(m_def.sequence.size()); ++i)
            items.push_back({labelOf(m_def.sequence[i]), {},
                             i < m_def.captions.size() ? m_def.captions[i] : QString()});
    }
    return items;
}

QString DiagramTapGame::rowLabel(int i, bool exam) const
{
    const TapPrompt& q = m_def.prompts[size_t(i)];
    if (!q.fromRounds)
        return q.name;
    if (exam || i >= m_found.size())
        return QStringLiteral("?");
    const QString label = labelOf(m_found[i]);
    return label.isEmpty() ? q.name : label;
}

void DiagramTapGame::inputsChanged()
{
    update();
}

void DiagramTapGame::update()
{
    BioActivityFrame::Inputs in;
    in.title = m_title;
    in.instruction = m_instruction;
    in.stage = [this](const BioLayout& layout) { return stage(layout.wide); };
    in.feedback = m_flow.feedback();
    in.successLabel = zirvel::tr(m_successLabel);
    in.feedbackText = m_flow.feedbackText();
    in.alreadyDone = inputs().alreadyDone;
    in.completing = inputs().completing;
    in.onDoneTap = [this] { pressDone(); };
    if (m_flow.reviewing()) {
        in.review = BioReview{zirvel::tr(m_successLabel), reviewItems(), inputs().completing,
                              [this] { finish(); }};
    }
    m_frame->setInputs(std::move(in));
}

QGraphicsWidget* DiagramTapGame::stage(bool wide)
{
    DiagramCanvas::Inputs canvas;
    const bool exam = ExamAttempt::isActive(this);
    if (m_def.pickMode()) {
        if (!exam) {
            for (const QString& f : m_found)
                canvas.marks.push_back({f, RegionMarkStyle::found});
        }
        if (m_selected) {
            canvas.marks.push_back({*m_selected, m_selected == m_wrongRegion
                                                     ? RegionMarkStyle::wrong
                                                     : RegionMarkStyle::selected});
        }
    } else {
        canvas.path = m_taps;
        canvas.wrongSteps = m_wrongSteps;
    }
    canvas.onTapRegion = [this](const QString& id) {
        QMetaObject::invokeMethod(this, [this, id] { tapRegion(id); }, Qt::QueuedConnection);
    };
    canvas.tappable = m_def.regions;
    canvas.wide = wide;
    auto* row = new LinearBox(Qt::Horizontal);
    auto* picture = new DiagramCanvas(m_def.diagram, std::move(canvas));
    picture->setObjectName(QStringLiteral("tap-canvas"));
    row->addFlex(picture, 140, FlexFit::Tight, CrossAlign::Stretch);
    row->addSpacing(wide ? 18 : 12);
    auto* panel = new BioShrinkToFit(m_def.pickMode() ? pickPanel(wide) : pathPanel(wide));
    panel->setObjectName(QStringLiteral("tap-panel"));
    row->addFlex(panel, 100, FlexFit::Tight, CrossAlign::Stretch);
    return row;
}

QGraphicsWidget* DiagramTapGame::pickPanel(bool wide)
{
    const bool exam = ExamAttempt::isActive(this);
    auto* column = new LinearBox(Qt::Vertical);
    const int count = int(m_def.prompts.size());
    const int current = std::min(m_question, count - 1);
    const TapPrompt& q = m_def.prompts[size_t(current)];
    column->add(buildBioPromptCard(QStringLiteral("%1 / %2").arg(current + 1).arg(count),
                                   q.prompt, q.hint.value_or(QString()), wide),
                CrossAlign::Stretch);
    column->addSpacing(wide ? 14 : 10);
    for (int i = 0; i < count; ++i) {
        const bool done = i < m_question;
        const bool isCurrent = i == m_question;
        auto* line = new LinearBox(Qt::Horizontal);
        line->add(new CheckDisc(wide ? 26 : 22, done, isCurrent, exam), CrossAlign::Center);
        line->addSpacing(8);
        auto* name = new FitText(rowLabel(i, exam),
                                 AppText::body(wide ? 16 : 14,
                                               {.color = done || isCurrent ? AppColors::ink : 0xFF8A7D78,
                                                .weight = done || isCurrent ? 800 : 700}));
        name->setMaxLines(1);
        name->setMinFontSize(10);
        line->addFlex(name, 1, FlexFit::Tight, CrossAlign::Center);
        column->add(line, CrossAlign::Stretch);
        column->addSpacing(wide ? 8 : 5);
    }
    column->addSpacing(wide ? 10 : 6);
    column->add(tip(QStringLiteral("Өөр хэсгийг дарж сольж болно. Бэлэн болмогц ✓ товчийг дараарай."),
                    wide),
                CrossAlign::Stretch);
    return column;
}

QGraphicsWidget* DiagramTapGame::pathPanel(bool wide)
{
    auto* column = new LinearBox(Qt::Vertical);
    column->add(buildBioPromptCard(
                    trArgs(QStringLiteral("Алхам {0} / {1}"),
                           {QString::number(m_taps.size()), QString::number(m_def.sequence.size())}),
                    m_def.prompt.isEmpty() ? pathHint() : m_def.prompt,
                    m_def.hint.value_or(QString()), wide),
                CrossAlign::Stretch);
    column->addSpacing(wide ? 14 : 10);
    auto* buttons = new LinearBox(Qt::Horizontal);
    buttons->setMainAlign(MainAlign::Center);
    const bool any = !m_taps.isEmpty();
    auto* undoIcon = new FitText(QStringLiteral("↶"), AppText::display(18, {.weight = 900}));  // l10n: source only
    auto* undoButton = new BioPillButton(undoIcon, {}, any, [this] {
        QMetaObject::invokeMethod(this, [this] { undo(); }, Qt::QueuedConnection);
    });
    undoButton->setObjectName(QStringLiteral("tap-undo"));
    buttons->add(undoButton);
    buttons->addSpacing(8);
    auto* clear = new BioPillButton(nullptr, QStringLiteral("Цэвэрлэх"), any, [this] {
        QMetaObject::invokeMethod(this, [this] { clearTaps(); }, Qt::QueuedConnection);
    });
    clear->setObjectName(QStringLiteral("tap-clear"));
    buttons->add(clear);
    column->add(buttons, CrossAlign::Stretch);
    if (!m_def.prompt.isEmpty()) {
        column->addSpacing(wide ? 10 : 8);
        column->add(tip(pathHint(), wide), CrossAlign::Stretch);
    }
    return column;
}

QSizeF DiagramTapGame::measureContent(QSizeF constraint) const
{
    return measure(m_frame, constraint);
}

void DiagramTapGame::arrange(const QRectF& content)
{
    place(m_frame, content);
}

void registerDiagramTapKind()
{
    registerActivityKind(
        QStringLiteral("diagram_tap"), [](const ActivityBuildContext& c) -> ActivityGame* {
            const auto* diagram = c.data->if_contains("diagram");
            if (!diagram)
                return nullptr;
            const boost::json::object content = *c.data;
            auto builder = [content, c](const Diagram& d) -> ActivityGame* {
                auto def = DiagramTapDef::tryParse(content, d);
                if (!def)
                    return new BrokenActivity(c.inputs, c.backButton ? c.backButton() : nullptr);
                return new DiagramTapGame(c.title, content::str(content, "instruction"),
                                          c.successLabel, std::move(*def), c.inputs,
                                          c.backButton ? c.backButton() : nullptr);
            };
            auto broken = [c]() -> ActivityGame* {
                return new BrokenActivity(c.inputs, c.backButton ? c.backButton() : nullptr);
            };
            // A path over a figure of separate pictures shows them out of their order.
            const bool path = content::str(content, "mode") == u"path";
            return new DiagramResolver(path ? withMixedPictures(*diagram) : *diagram,
                                       c.activityId, std::move(builder),
                                       std::move(broken), c.inputs,
                                       c.backButton ? c.backButton() : nullptr);
        });
}

}  // namespace zirvel::biokit
