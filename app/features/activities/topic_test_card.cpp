#include "app/features/activities/topic_test_card.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/stack.h"

namespace zirvel {

using namespace platform::ui;

TopicTestCardLook topicTestCardLook(int questionCount, const std::optional<TopicTestResult>& result,
                                    int doneCount, bool allDone)
{
    using State = TopicTestCardLook::State;
    TopicTestCardLook look;
    if (questionCount < 1)
        return look;
    const std::optional<TopicTestAttempt> pre = result ? result->pre : std::nullopt;
    const std::optional<TopicTestAttempt> post = result ? result->post : std::nullopt;
    const QString finalTitle = zirvel::tr(QStringLiteral("ЭЦСИЙН СОРИЛ"));
    const QString firstTitle = zirvel::tr(QStringLiteral("ЭХНИЙ СОРИЛ"));
    if (post) {
        look.state = State::done;
        look.phase = QStringLiteral("post");
        look.hint = zirvel::tr(QStringLiteral("Дахин өгөх"));
        if (pre) {
            look.title = zirvel::tr(QStringLiteral("СОРИЛЫН АХИЦ"));
            look.line = QString::number(pre->score) + QStringLiteral(" → ")
                        + QString::number(post->score) + QStringLiteral(" / ")
                        + QString::number(post->total);
            look.delta = topicTestDeltaPercent(post->score, post->total, pre->score, pre->total);
        } else {
            look.title = finalTitle;
            look.line = trArgs(QStringLiteral("{0}/{1} зөв"),
                               {QString::number(post->score), QString::number(post->total)});
        }
        return look;
    }
    if (allDone) {
        look.state = State::finalDue;
        look.title = finalTitle;
        look.phase = QStringLiteral("post");
        look.callToAction = true;
        look.line = pre ? trArgs(QStringLiteral("Эхнийх {0}/{1} · одоо дахин өгье!"),
                                 {QString::number(pre->score), QString::number(pre->total)})
                        : trCount(QStringLiteral("{0} асуулт · дүнгээ үзье"), questionCount);
        return look;
    }
    if (pre || doneCount > 0) {
        look.state = State::finishFirst;
        look.title = pre ? firstTitle : finalTitle;
        look.line = pre ? trArgs(QStringLiteral("{0}/{1} зөв · дуусгаад дахин өгнө"),
                                 {QString::number(pre->score), QString::number(pre->total)})
                        : zirvel::tr(QStringLiteral("Сэдвээ дуусгаад өгнө"));
        return look;
    }
    look.state = State::firstDue;
    look.title = firstTitle;
    look.phase = QStringLiteral("pre");
    look.callToAction = true;
    look.line =
        trCount(QStringLiteral("{0} асуулт · эхлээд шалгая"), questionCount);
    return look;
}

QGraphicsWidget* makeTopicTestCard(const TopicTestCardLook& look, quint32 accent,
                                   std::function<void(const QString& phase)> open)
{
    using State = TopicTestCardLook::State;
    const bool finalDue = look.state == State::finalDue;
    const quint32 fill = look.callToAction           ? (finalDue ? AppColors::green : accent)
                         : look.state == State::done ? 0xFFDCF3E6
                                                     : AppColors::white;
    const quint32 ink = look.callToAction ? AppColors::white : AppColors::ink;
    const quint32 titleInk = look.callToAction           ? AppColors::white
                             : look.state == State::done ? AppColors::green
                                                         : AppColors::muted;

    auto* text = new Column;
    text->setCrossAlign(CrossAlign::Stretch);
    auto* title = new FitText(
        look.title, AppText::body(10.5, {.color = titleInk, .letterSpacing = 1.2, .weight = 900}));
    title->setMinFontSize(8);
    text->add(title);
    text->addSpacing(3);
    auto* line = new FitText(look.line, AppText::display(15, {.color = ink, .weight = 900}));
    line->setMaxLines(2);
    line->setMinFontSize(9);
    line->setObjectName(QStringLiteral("topic-test-line"));
    text->add(line);
    if (!look.hint.isEmpty()) {
        text->addSpacing(2);
        auto* hint =
            new FitText(look.hint, AppText::body(11, {.color = AppColors::muted, .weight = 700}));
        hint->setMinFontSize(8);
        text->add(hint);
    }

    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->addFlex(text);
    if (look.delta) {
        row->addSpacing(8);
        row->add(new TopicTestDeltaChip(*look.delta, 11));
    }
    if (!look.phase.isEmpty()) {
        row->addSpacing(6);
        auto* chevron =
            new FitText(QStringLiteral("›"), AppText::display(24, {.color = ink, .weight = 900}));
        row->add(chevron);
    }

    std::function<void()> onTap;
    if (!look.phase.isEmpty() && open)
        onTap = [open, phase = look.phase] { open(phase); };
    auto* card = new PaperCard(row, onTap);
    card->setPadding(QMarginsF(14, 12, 12, 12));
    card->setColor(fill);
    card->setRadius(16);
    card->setObjectName(QStringLiteral("topic-test-card"));
    if (look.callToAction) {
        // The call to action is the card itself; its key lets a test find it apart.
        auto* holder = new Stack;
        holder->add(card);
        holder->setObjectName(QStringLiteral("topic-test-cta"));
        return holder;
    }
    return card;
}

}  // namespace zirvel
