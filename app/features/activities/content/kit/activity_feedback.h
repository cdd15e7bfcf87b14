#pragma once
// The feedback pill of the learning games: green for a right check, red for a wrong one, blue
// for a note. The host owns the state; the banner cross-fades between its three pills, and it
// always takes the size of the largest, so nothing below it moves when a pill appears.
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/animated_value.h"

#include <QPointer>

#include <array>
#include <memory>
#include <vector>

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
    // An item the pill may lie over on a short window (the game's title): it fades out as a pill
    // over it fades in and back as the pill goes, so the two never show one over the other.
    void addCovered(QGraphicsWidget* item);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    struct Pill;
    void apply(bool animate);
    void updateCovered();

    FeedbackState m_state;
    std::array<std::unique_ptr<Pill>, 3> m_pills;
    std::vector<QPointer<QGraphicsWidget>> m_covered;
};

// Where a game puts its pill of `size`, centred in `content`: at `preferredTop` when it ends
// clear of `contentTop` (the top of the board, list or cards the check judges); on a short
// window, above that top and over the title instead, so for its seconds it hides none of them.
QRectF feedbackPillRect(QSizeF size, const QRectF& content, double preferredTop, double contentTop);
// Places the banner by that rule, its pill no wider than `content` less 80 on each side, which
// keeps the back button and the corner controls clear.
void placeFeedbackPill(ActivityFeedbackBanner* banner, const QRectF& content, double preferredTop,
                       double contentTop);

}  // namespace zirvel
