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

}  // namespace zirvel
