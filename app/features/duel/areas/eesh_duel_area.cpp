#include "app/features/duel/areas/eesh_duel_area.h"
#include "app/data/models/eesh_json.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/text_button_box.h"
#include "app/data/eesh/eesh_image_cache.h"
#include "app/features/duel/areas/older_area_parts.h"
#include "app/features/duel/areas/older_area_rules.h"
#include "app/features/duel/duel_result_texts.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "app/features/eesh/task/eesh_scroll_image.h"
#include "app/state/duel/duel_controller.h"
#include "app/state/eesh_providers.h"
#include "platform/router/location.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/scene/messenger.h"

#include <QFontMetricsF>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

namespace ui = platform::ui;

constexpr quint32 kRightNote = 0xFFD5F0E8;
constexpr quint32 kWrongNote = 0xFFF8D7D3;
constexpr quint32 kDrawNote = 0xFFDCEBFA;

QString caption(const DuelRound& round, int index)
{
    QStringList parts{trArgs(QStringLiteral("{0}-р даалгавар"), {QString::number(index + 1)})};
    if (const auto label = round.eeshLabel())
        parts << *label;
    parts << zirvel::tr(QStringLiteral("1 оноо"));
    return parts.join(QStringLiteral(" · "));
}

// The task card beside its answer column, which is a fifth of the width held to 110…200.
class TaskRow : public ui::LayoutBox {
public:
    TaskRow(QGraphicsWidget* card, QGraphicsWidget* letters)
        : m_card(card)
        , m_letters(letters)
    {
        card->setParentItem(this);
        letters->setParentItem(this);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() > 0 ? constraint.width() : 700,
                constraint.height() > 0 ? constraint.height() : 360};
    }
    void arrange(const QRectF& content) override
    {
        constexpr double kGap = 12;
        const double side = std::clamp(0.2 * content.width(), 110.0, 200.0);
        m_card->setGeometry(QRectF(content.left(), content.top(),
                                   std::max(0.0, content.width() - side - kGap), content.height()));
        m_letters->setGeometry(
            QRectF(content.right() - side, content.top(), side, content.height()));
    }

private:
    QGraphicsWidget* m_card;
    QGraphicsWidget* m_letters;
};

// The result's left column, a third of the width held to 220…300, beside the table card.
class ResultRow : public ui::LayoutBox {
public:
    ResultRow(QGraphicsWidget* left, QGraphicsWidget* table)
        : m_left(left)
        , m_table(table)
    {
        left->setParentItem(this);
        table->setParentItem(this);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() > 0 ? constraint.width() : 900,
                constraint.height() > 0 ? constraint.height() : 480};
    }
    void arrange(const QRectF& content) override
    {
        constexpr double kGap = 16;
        const double side = std::clamp(0.33 * content.width(), 220.0, 300.0);
        m_left->setGeometry(QRectF(content.left(), content.top(), side, content.height()));
        m_table->setGeometry(QRectF(content.left() + side + kGap, content.top(),
                                    std::max(0.0, content.width() - side - kGap), content.height()));
    }

private:
    QGraphicsWidget* m_left;
    QGraphicsWidget* m_table;
};

class EeshDuelBody : public DuelLiveView {
public:
    EeshDuelBody(const DuelState& state, EeshDuelActions actions)
        : m_actions(std::move(actions))
    {
        setObjectName(QStringLiteral("eesh-duel-area"));
        setState(state);
    }

    void setState(const DuelState& s) override
    {
        prefetch(s);
        Face f{int(s.rounds.size()), s.index, eeshAnswersEnabled(s)};
        if (s.lastAnswer) {
            f.last = s.lastAnswer->round;
            f.lastCorrect = s.lastAnswer->correct;
            f.lastRight = s.lastAnswer->isCorrect;
        }
        if (child() && f == m_face)
            return;
        const bool sameTask = child() && f.rounds == m_face.rounds && f.index == m_face.index
                              && f.last == m_face.last && f.lastCorrect == m_face.lastCorrect
                              && f.lastRight == m_face.lastRight;
        m_face = f;
        if (sameTask) {
            for (StickerButton* b : m_buttons)
                b->setEnabled(f.enabled);
            return;
        }
        setChild(build(s));
    }

private:
    struct Face {
        int rounds = 0;
        int index = 0;
        bool enabled = false;
        int last = -1;
        int lastCorrect = -1;
        bool lastRight = false;
        bool operator==(const Face&) const = default;
    };

    void prefetch(const DuelState& s)
    {
        if (s.rounds.isEmpty() || !s.duelId || s.duelId == m_prefetched)
            return;
        m_prefetched = s.duelId;
        QStringList urls;
        for (const DuelRound& r : s.rounds)
            for (const EeshImage& image : r.imgs)
                urls << image.url;
        if (urls.isEmpty() || !m_actions.images)
            return;
        if (auto loader = m_actions.images())
            loader->prefetch(urls);
    }

    QGraphicsWidget* build(const DuelState& s)
    {
        m_buttons.clear();
        if (s.rounds.isEmpty()) {
            auto* spinner = new ui::Spinner(QColor::fromRgba(AppColors::orange), 36);
            spinner->setObjectName(QStringLiteral("eesh-duel-spinner"));
            return new ui::Align(Qt::AlignCenter, spinner);
        }
        if (s.index >= s.rounds.size()) {
            auto* done = new ui::Column;
            done->setSpacing(8);
            done->setCrossAlign(ui::CrossAlign::Center);
            done->add(areaText(QStringLiteral("Бүгдийг дуусгалаа!"),
                               AppText::display(22, {.color = AppColors::ink, .weight = 900}), 1,
                               true, QStringLiteral("eesh-duel-done")));
            done->add(areaText(QStringLiteral("Хугацаа дуусахыг хүлээж байна…"),
                               AppText::body(14, {.color = AppColors::muted, .weight = 700}), 2, true));
            return new ui::Align(Qt::AlignCenter, done);
        }
        const int i = s.index;
        const DuelRound& round = s.rounds[i];
        const QString title = caption(round, i);

        auto* card = new ui::Column;
        card->setSpacing(8);
        card->setCrossAlign(ui::CrossAlign::Stretch);
        if (s.lastAnswer && s.lastAnswer->round == i - 1) {
            QString note;
            if (s.lastAnswer->isCorrect) {
                note = zirvel::tr(QStringLiteral("Өмнөх: зөв, +1"));
            } else {
                note = trArgs(QStringLiteral("Өмнөх: буруу, −1 · зөв нь {0}"),
                              {eeshLetter(s.lastAnswer->correct).value_or(QStringLiteral("?"))});
            }
            auto* text = areaText(QString(), AppText::body(13, {.color = AppColors::ink, .weight = 800}), 2);
            text->setText(note);
            const quint32 fill = s.lastAnswer->isCorrect ? kRightNote : kWrongNote;
            card->add(areaBox(text, AreaBox{fill, fill, 0, 12, 0, QMarginsF(10, 6, 10, 6)},
                              QStringLiteral("eesh-duel-last")));
        }
        EeshScrollImageParams params;
        params.task = eeshDuelTask(round, i);
        params.title = title;
        params.images = m_actions.images;
        const std::vector<EeshImage> images = round.imgs;
        const EeshImageSource source = m_actions.images;
        if (!images.empty()) {
            params.onZoom = [this, images, title, source] {
                platform::ui::launch([this, images, title, source]() -> QCoro::Task<void> {
                    co_await showEeshImageViewer(this, images, title, 0, source);
                });
            };
        }
        auto* scroll = new EeshScrollImage(std::move(params));
        scroll->setObjectName(QStringLiteral("eesh-duel-scroll-%1").arg(i));
        card->addFlex(scroll);
        PaperCard* taskCard = eeshCard(card);
        taskCard->setObjectName(QStringLiteral("eesh-duel-task-%1").arg(i));

        auto* letters = new ui::Column;
        letters->setSpacing(7);
        letters->setCrossAlign(ui::CrossAlign::Stretch);
        const QStringList options = eeshOptionLetters(round);
        const bool enabled = eeshAnswersEnabled(s);
        for (int k = 0; k < options.size(); ++k) {
            auto* label = areaText(QString(), AppText::display(26, {.weight = 900}), 1, true);
            label->setText(options[k]);
            const std::function<void(int)> answer = m_actions.answer;
            auto* b = new StickerButton(new ui::Align(Qt::AlignCenter, label), [answer, k] {
                if (answer)
                    answer(k);
            });
            b->setObjectName(QStringLiteral("eesh-duel-opt-") + options[k]);
            b->setRadius(14);
            b->setBackground(AppColors::white);
            b->setPadding(QMarginsF(6, 6, 6, 6));
            b->setEnabled(enabled);
            m_buttons.push_back(b);
            letters->addFlex(new ui::SizedBox(QSizeF(-1, -1), b));
        }

        auto* row = new TaskRow(taskCard, letters);
        auto* column = new ui::Column;
        column->setSpacing(8);
        column->setCrossAlign(ui::CrossAlign::Stretch);
        column->addFlex(row);
        column->add(areaText(QStringLiteral("Зөв +1 · буруу −1 · хариулсны дараа дараагийн даалгавар гарна"),
                             AppText::body(12, {.color = AppColors::muted, .weight = 700}), 2, true));
        return column;
    }

    EeshDuelActions m_actions;
    Face m_face;
    std::optional<QString> m_prefetched;
    std::vector<StickerButton*> m_buttons;
};

QGraphicsWidget* letterCell(const std::optional<QString>& letter, const std::optional<QString>& right,
                            bool isRightColumn, const QString& key = {})
{
    quint32 fill = AppColors::white;
    quint32 ink = AppColors::muted;
    QString text = QStringLiteral("·");
    if (letter) {
        text = *letter;
        if (isRightColumn) {
            fill = AppColors::cream;
            ink = AppColors::ink;
        } else {
            fill = letter == right ? AppColors::green : AppColors::red;
            ink = AppColors::white;
        }
    }
    auto* label = areaText(QString(), AppText::body(14, {.color = ink, .weight = 900}), 1, true);
    label->setText(text);
    return new ui::SizedBox(QSizeF(34, 30), areaBox(new ui::Align(Qt::AlignCenter, label),
                                                    AreaBox{fill, AppColors::ink, 1.5, 8, 0, QMarginsF()},
                                                    key));
}

}  // namespace

EeshTask eeshDuelTask(const DuelRound& round, int index)
{
    EeshTask task;
    task.id = round.taskId.value_or(QStringLiteral("duel-") + QString::number(index));
    task.kind = QStringLiteral("mc");
    const QStringList parts = eeshIdParts(task.id);
    task.no = parts.size() >= 3 ? parts.mid(2).join(QLatin1Char('-')) : QString::number(index + 1);
    task.points = 1;
    task.imgs = round.imgs;
    task.text = round.text;
    return task;
}

QString eeshDuelSolutionLocation(const QString& taskId)
{
    return QStringLiteral("/eesh/task/") + platform::router::encodeSegment(taskId);
}

DuelLiveView* makeEeshDuelArea(const DuelState& state, EeshDuelActions actions)
{
    return new EeshDuelBody(state, std::move(actions));
}

QGraphicsWidget* makeEeshDuelArea(const DuelState& state,
                                  const std::shared_ptr<DuelController>& controller)
{
    const std::weak_ptr<DuelController> weak = controller;
    EeshDuelActions actions;
    actions.answer = [weak](int k) {
        platform::ui::launch([weak, k]() -> QCoro::Task<void> {
            if (auto c = weak.lock())
                return c->answer(k);
            return []() -> QCoro::Task<void> { co_return; }();
        });
    };
    actions.images = [weak]() -> std::shared_ptr<EeshImageLoader> {
        auto c = weak.lock();
        if (!c || !c->mounted())
            return nullptr;
        try {
            return c->ref().read(eeshImageLoaderProvider);
        } catch (const std::exception&) {
            return nullptr;
        }
    };
    return makeEeshDuelArea(state, std::move(actions));
}

QGraphicsWidget* makeEeshDuelResult(const DuelState& s, EeshDuelResultActions actions)
{
    const QList<EeshDuelResultRow> rows = eeshDuelRows(s);
    const bool win = s.result == QStringLiteral("win");
    const bool loss = s.result == QStringLiteral("loss");
    const QString outcome = win ? QStringLiteral("Та яллаа!") : loss ? QStringLiteral("Энэ удаа ялагдлаа")
                                                                     : QStringLiteral("Тэнцлээ");
    const quint32 colour = win ? kRightNote : loss ? kWrongNote : kDrawNote;
    const QString oppName = s.opponent && !s.opponent->name.isEmpty() ? s.opponent->name
                                                                      : zirvel::tr(QStringLiteral("Өрсөлдөгч"));

    // The result card.
    auto* card = new ui::Column;
    card->setSpacing(6);
    card->setCrossAlign(ui::CrossAlign::Center);
    card->add(areaText(outcome, AppText::display(22, {.color = AppColors::ink, .weight = 900}), 1,
                       true, QStringLiteral("eesh-duel-result")));
    auto* score = areaText(QString(), AppText::display(40, {.color = AppColors::ink, .weight = 900}),
                           1, true, QStringLiteral("eesh-duel-score"));
    score->setText(QString::number(s.myScore) + QStringLiteral(" : ") + QString::number(s.oppScore));
    card->add(score);
    QStringList line{trArgs(QStringLiteral("Өрсөлдөгч: {0}"), {oppName}),
                     zirvel::tr(QStringLiteral("ЭЕШ дуэль"))};
    if (const auto minutes = eeshDuelMinutes(s.duration))
        line << trArgs(QStringLiteral("{0} мин"), {QString::number(*minutes)});
    auto* meta = areaText(QString(), AppText::body(12, {.color = AppColors::inkSoft, .weight = 700}),
                          2, true, QStringLiteral("eesh-duel-meta"));
    meta->setText(line.join(QStringLiteral(" · ")));
    card->add(meta, ui::CrossAlign::Stretch);
    int solved = 0;
    int right = 0;
    for (const auto& r : rows) {
        if (r.mine) {
            ++solved;
            if (r.mine == r.correct)
                ++right;
        }
    }
    auto* summary = areaText(QString(), AppText::body(13, {.color = AppColors::ink, .weight = 800}),
                             2, true, QStringLiteral("eesh-duel-summary"));
    summary->setText(trCount(QStringLiteral("{0} даалгавар бодсон, {1} нь зөв"), solved,
                             {QString::number(solved), QString::number(right)}));
    card->add(summary, ui::CrossAlign::Stretch);

    auto* left = new ui::Column;
    left->setSpacing(12);
    left->setCrossAlign(ui::CrossAlign::Stretch);
    // A notice over the result (a sign-in's) leaves the score and the tally in sight.
    ui::keepInSightOfBars(card);
    left->add(eeshCard(card, colour));
    // Why it ended and where the rematch stands read as on every other duel's result: one who
    // left that they lost for it, the one who stayed that the opponent left, after a whole match
    // that the opponent will not play again.
    if (const auto reason = duelEndReasonLine(s))
        left->add(areaText(*reason, AppText::body(13, {.color = AppColors::muted, .weight = 700}), 2,
                           true, QStringLiteral("eesh-duel-reason")));
    if (const auto line = duelRematchLine(s))
        left->add(areaText(line->text, AppText::body(13, {.color = line->color, .weight = 800}), 2,
                           true, QStringLiteral("eesh-duel-rematch-line")));
    EeshPillParams rematch;
    rematch.label = QStringLiteral("Дахин тоглох");
    rematch.primary = true;
    rematch.color = AppColors::orange;
    rematch.textColor = AppColors::white;
    rematch.key = QStringLiteral("eesh-duel-rematch");
    if (!duelRematchLocked(s))
        rematch.onTap = actions.rematch;
    left->add(eeshPill(rematch));
    EeshPillParams exit;
    exit.label = QStringLiteral("Дуэль рүү");
    exit.key = QStringLiteral("eesh-duel-exit");
    exit.onTap = actions.exit;
    left->add(eeshPill(exit));
    left->addStretch();

    // The table.
    auto* table = new ui::Column;
    table->setCrossAlign(ui::CrossAlign::Stretch);
    table->setObjectName(QStringLiteral("eesh-duel-table"));
    const TextStyle head = AppText::body(12, {.color = AppColors::muted, .weight = 900});
    auto* header = new ui::Row;
    header->setSpacing(6);
    header->addFlex(areaText(QStringLiteral("Даалгавар"), head));
    header->add(new ui::SizedBox(QSizeF(34, -1), areaText(QStringLiteral("Та"), head, 1, true)));
    auto* oppHead = areaText(QString(), head, 1, true);
    oppHead->setText(oppName);
    header->add(new ui::SizedBox(QSizeF(60, -1), oppHead));
    // The answer and solution columns as wide as their words in the language shown.
    const TextStyle linkStyle = AppText::body(13, {.color = AppColors::blue, .weight = 800});
    const double rightW = std::max(34.0, QFontMetricsF(head.fontAt(head.size)).horizontalAdvance(zirvel::tr(QStringLiteral("Зөв"))) + 4);
    const double linkW = std::max(64.0, QFontMetricsF(linkStyle.fontAt(linkStyle.size)).horizontalAdvance(zirvel::tr(QStringLiteral("Бодолт"))) + 16);
    header->add(new ui::SizedBox(QSizeF(rightW, -1), areaText(QStringLiteral("Зөв"), head, 1, true)));
    header->add(new ui::SizedBox(QSizeF(linkW, -1)));
    table->add(header);
    if (rows.isEmpty())
        table->add(areaText(QStringLiteral("Даалгавар бодоогүй байна."),
                            AppText::body(14, {.color = AppColors::muted, .weight = 700}), 2, true));
    const std::function<void(QString)> open = actions.open;
    for (int i = 0; i < rows.size(); ++i) {
        const EeshDuelResultRow& r = rows[i];
        auto* row = new ui::Row;
        row->setSpacing(6);
        row->setCrossAlign(ui::CrossAlign::Center);
        row->setObjectName(QStringLiteral("eesh-duel-row-%1").arg(i));
        auto* task = areaText(QString(), AppText::body(13, {.color = AppColors::ink, .weight = 800}));
        task->setText(QString::number(i + 1) + QStringLiteral(". ") + eeshTaskLabel(r.taskId));
        row->addFlex(task);
        row->add(letterCell(r.mine, r.correct, false, QStringLiteral("eesh-duel-my-%1").arg(i)));
        row->add(new ui::SizedBox(QSizeF(60, 30), new ui::Align(Qt::AlignCenter,
                                                                letterCell(r.theirs, r.correct, false))));
        row->add(new ui::SizedBox(QSizeF(rightW, 30), new ui::Align(Qt::AlignCenter, letterCell(r.correct, r.correct, true))));
        const QString location = eeshDuelSolutionLocation(r.taskId);
        auto* link = new StickerButton(new UnderlinedText(areaText(QStringLiteral("Бодолт"), linkStyle), AppColors::blue),
                                       [open, location] {
                                           if (open)
                                               open(location);
                                       });
        link->setObjectName(QStringLiteral("eesh-duel-solution-%1").arg(i));
        link->setBackground(AppColors::white);
        link->setBorderWidth(0);
        link->setDepth(0);
        link->setPadding(QMarginsF(6, 4, 6, 4));
        row->add(new ui::SizedBox(QSizeF(linkW, -1), link));
        table->add(new ui::SizedBox(QSizeF(-1, 40), row));
    }
    table->addStretch();

    left->setObjectName(QStringLiteral("eesh-duel-result-left"));
    auto* page = new ResultRow(left, eeshCard(table));
    auto* view = new ui::Padding(QMarginsF(0, 4, 0, 4), page);
    view->setObjectName(QStringLiteral("eesh-duel-result-view"));
    return view;
}

}  // namespace zirvel
