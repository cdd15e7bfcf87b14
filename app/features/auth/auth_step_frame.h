#pragma once
// The frame shared by the two step-by-step account screens (sign-in wizard, password reset): a
// decorative side pane, one step card at a time with its counter and dots, a sliding change
// between steps, and a compact layout when the height is short. The views keep no state of
// their own: the screen that uses them sets what they show.
#include "app/core/theme/app_theme.h"
#include "platform/ui/layout/layout_box.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLineEdit;

namespace platform::ui {
template <typename T> class AnimatedValue;
class KeyedSwitcher;
class LineInput;
class ScrollView;
}  // namespace platform::ui

namespace zirvel {

class FitText;

// The text style of every field of the account screens.
TextStyle authFieldStyle();
// Gives a field the look of the account screens (font, placeholder).
void styleAuthField(platform::ui::LineInput* field, const QString& placeholder);
// The trailing eye button of a password field; it lives inside the field, so it never takes the
// keyboard focus. Calling it again updates the icon.
void authObscureToggle(platform::ui::LineInput* field, bool obscured,
                       std::function<void()> onToggle);
// Enables or disables a field while a request runs. A field that had the keyboard focus when it
// was disabled takes it back when it is enabled again, so the learner can type on at once.
void setAuthFieldEnabled(platform::ui::LineInput* field, bool enabled);

// Tells the views below it whether the layout is compact.
class AuthLayoutScope : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit AuthLayoutScope(QGraphicsWidget* child = nullptr, QGraphicsItem* parent = nullptr);
    void setChild(QGraphicsWidget* child);
    bool compact() const { return m_compact; }
    // Signals only when the flag really changes.
    void setCompact(bool compact);
    // The flag of the nearest scope above the item; false without one.
    static bool compactOf(const QGraphicsItem* item);
    static AuthLayoutScope* of(const QGraphicsItem* item);

Q_SIGNALS:
    void compactChanged(bool compact);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_child = nullptr;
    bool m_compact = false;
};

class AuthSidePane : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    AuthSidePane(const QString& eyebrow, const QString& headline, quint32 accent,
                 const std::optional<QString>& body = std::nullopt,
                 QGraphicsItem* parent = nullptr);
    // Source texts; the pane translates them.
    void setContent(const QString& eyebrow, const QString& headline, quint32 accent,
                    const std::optional<QString>& body = std::nullopt);
    QString eyebrow() const { return m_eyebrow; }
    QString headline() const { return m_headline; }
    std::optional<QString> body() const { return m_body; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void build();
    platform::ui::ScrollView* m_scroll = nullptr;
    QGraphicsWidget* m_column = nullptr;
    QString m_eyebrow, m_headline;
    quint32 m_accent;
    std::optional<QString> m_body;
};

class AuthStepDots : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    AuthStepDots(int step, int count, quint32 accent, QGraphicsWidget* trailing = nullptr,
                 QGraphicsItem* parent = nullptr);
    ~AuthStepDots() override;
    int step() const { return m_step; }
    int count() const { return m_count; }
    bool dense() const { return m_count > 6; }
    // The dots move to the new step from how they look now; a new count shows at once.
    void setStep(int step, int count, quint32 accent);
    // The previous trailing view is deleted.
    void setTrailing(QGraphicsWidget* trailing);
    bool isAnimating() const;
    // The rect of each dot as drawn now (tests).
    std::vector<QRectF> dotRects() const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    struct Look {
        double width, height, border;
        QColor fill, edge;
    };
    std::vector<Look> targetLooks() const;
    std::vector<Look> currentLooks() const;
    double gap() const { return dense() ? 3 : 5; }
    double dotsWidth() const;
    int m_step, m_count;
    quint32 m_accent;
    FitText* m_counter;
    QGraphicsWidget* m_trailing;
    QRectF m_dotsArea;
    std::vector<Look> m_from;  // empty: no change under way
    std::unique_ptr<platform::ui::AnimatedValue<double>> m_progress;
};

// What a step card shows. `input` stays with the card across updates while the same pointer is
// given again; the optional parts are made anew on every update.
struct AuthStepCardParts {
    int step = 1;  // 0 makes every dot a later one
    int count = 1;  // 0: not known yet; the counter shows the step alone, with no dots
    quint32 accent = AppColors::orange;
    QString title;  // source texts are translated; translated ones pass unchanged
    std::optional<QString> subtitle;
    QGraphicsWidget* input = nullptr;
    std::function<QGraphicsWidget*()> afterInput;
    std::function<QGraphicsWidget*()> header;
    std::function<QGraphicsWidget*()> footer;
    std::optional<QString> error;
    std::function<void()> onBack;  // none: no back button
    QString actionLabel;  // empty: no action button (the step's choices act by themselves)
    std::function<void()> onAction;  // none: the button is disabled
    bool busy = false;
    quint32 actionColor = AppColors::ink;
    quint32 actionTextColor = AppColors::white;
    double tilt = 0;
};

class AuthStepCard : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit AuthStepCard(const QString& key, QGraphicsItem* parent = nullptr);
    void setParts(AuthStepCardParts parts);
    // Shows or clears the error line in place: nothing else of the card is made again, and the
    // line's room is kept while no error shows, so the field stays where it is.
    void setError(std::optional<QString> error);
    const AuthStepCardParts& parts() const { return m_parts; }
    bool compact() const { return m_compact; }
    // Rebuilds with the compact flag of its scope when that differs.
    void syncCompact();

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void build();
    QGraphicsWidget* actionButton();
    QGraphicsWidget* backButton();

    AuthStepCardParts m_parts;
    QPointer<QGraphicsWidget> m_input;
    QPointer<AuthStepDots> m_dots;  // kept across rebuilds so a change of step animates
    QPointer<FitText> m_errorText;
    QGraphicsWidget* m_card = nullptr;
    QPointer<AuthLayoutScope> m_scope;
    bool m_compact = false;
};

// Cross-fades and slides from one step view to the next (forward from the right, back from the
// left); a view with the same key is kept and updated in place.
class AuthStepSwitcher : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit AuthStepSwitcher(QGraphicsItem* parent = nullptr);
    QGraphicsWidget* show(const QString& key, bool forward,
                          const std::function<QGraphicsWidget*()>& make);
    QString key() const;
    QGraphicsWidget* current() const;
    platform::ui::KeyedSwitcher* switcher() const { return m_switcher; }
    // The current view changed its size.
    void contentChanged();
    // The step the dots showed last, so that a new step's dots start from there.
    void noteDotsStep(int step, int count) { m_dotsStep = {step, count}; }
    std::optional<std::pair<int, int>> lastDotsStep() const { return m_dotsStep; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    platform::ui::KeyedSwitcher* m_switcher;
    bool m_forward = true;
    std::optional<std::pair<int, int>> m_dotsStep;
};

struct AuthDecoration {
    QGraphicsWidget* view;
    Qt::Alignment corner;  // the corner it is placed at
    QPointF offset;        // from that corner
};

class AuthStepScaffold : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    AuthStepScaffold(AuthSidePane* side, std::vector<AuthDecoration> decorations,
                     AuthStepSwitcher* body, QGraphicsItem* parent = nullptr);
    bool compact() const;
    AuthSidePane* sidePane() const { return m_side; }
    AuthStepSwitcher* body() const { return m_body; }
    QGraphicsWidget* mainPane() const { return m_main; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

Q_SIGNALS:
    void compactChanged(bool compact);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_background;
    std::vector<AuthDecoration> m_decorations;
    AuthSidePane* m_side;
    AuthStepSwitcher* m_body;
    AuthLayoutScope* m_scope;
    QGraphicsWidget* m_main;  // the scroll view of the main pane
    QGraphicsWidget* m_mainBody;
};

// A small text button of the account screens (size 12.5, bold), grey unless given a colour.
QGraphicsWidget* authLink(const QString& key, const QString& source, std::function<void()> action,
                          std::optional<quint32> color = std::nullopt, bool enabled = true);

}  // namespace zirvel
