#pragma once
// The feedback pill of the learning games: green for a right check, red for a wrong one, blue
// for a note. The host owns the state; the banner cross-fades between its three pills, and it
// always takes the size of the largest, so nothing below it moves when a pill appears.
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/animated_value.h"

#include <array>
#include <memory>

namespace zirvel {

class DecoratedBox;
class FitText;

enum class FeedbackState { none, correct, wrong, info };

class ActivityFeedbackBanner : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    static constexpr double kMaxWidth = 560;
    static constexpr int kFadeMs = 260;
    static constexpr int kScaleMs = 320;

    // Texts are Mongolian sources, translated when shown.
    explicit ActivityFeedbackBanner(FeedbackState state, const QString& correctText,
                                    const QString& wrongText = defaultWrongText(),
                                    const QString& infoText = {}, QGraphicsItem* parent = nullptr);
    ~ActivityFeedbackBanner() override;

    static QString defaultWrongText();

    void setState(FeedbackState state);
    FeedbackState state() const { return m_state; }
    void setTexts(const QString& correctText, const QString& wrongText, const QString& infoText);
    void setWrongText(const QString& wrongText);
    void setInfoText(const QString& infoText);
    // The pill of a state (none has none) and its current opacity and scale.
    QGraphicsWidget* pill(FeedbackState state) const;
    // The text the shown pill carries (translated), or empty for none.
    QString shownText() const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    struct Pill;
    void apply(bool animate);

    FeedbackState m_state;
    std::array<std::unique_ptr<Pill>, 3> m_pills;
};

// The pill stands in a band of its own between a game's header and its board: never over the
// title or the subtitle (the learner reads what the game asks while the pill shows), never over
// the board the check judges. A game keeps that band free on every window: its board starts no
// higher than the header's bottom plus this height (the largest pill's and a gap on each side).
double feedbackBandHeight(ActivityFeedbackBanner* banner, const QRectF& content);
// The pill of `size`, centred across `content`, at the top of the band under the header that
// ends at `headerBottom`.
QRectF feedbackPillRect(QSizeF size, const QRectF& content, double headerBottom);
// Places the banner by that rule, its pill no wider than `content` less 80 on each side, which
// keeps the back button and the corner controls clear.
void placeFeedbackPill(ActivityFeedbackBanner* banner, const QRectF& content, double headerBottom);

}  // namespace zirvel
