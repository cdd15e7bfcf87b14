#pragma once
// The subject pill that shows the subject the user works in, and the dialog in which the user
// picks another of the visible subjects. Both only show and return a choice; storing it,
// downloading its content and switching are the caller's work.
#include "app/core/subjects/subject.h"
#include "app/core/subjects/subject_icon.h"
#include "app/core/widgets/sticker_button.h"

#include <QCoroTask>
#include <optional>
#include <vector>

namespace zirvel {

// The subject's colour at 16 % over white.
QColor subjectTint(const Subject& subject);
// 1.25 when the window's shorter side is at least 600, else 1.
double frameLayoutScale(QSizeF window);

class SubjectButton : public StickerButton {
    Q_OBJECT
public:
    SubjectButton(const Subject& subject, double scale, bool iconOnly, std::function<void()> onTap,
                  QGraphicsItem* parent = nullptr);
    // The width that shows the translated title in full.
    static double naturalWidth(const Subject& subject, double scale);
    static constexpr double kMaxWidth = 170;
};

class SubjectSheet : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    SubjectSheet(std::vector<Subject> subjects, const Subject& current, double scale,
                 std::function<void(std::optional<Subject>)> onDone,
                 QGraphicsItem* parent = nullptr);
    bool usesGrid() const { return m_subjects.size() >= 3; }
    // Columns of the grid (at most 5); 0 with row cards.
    int gridColumns() const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    std::vector<Subject> m_subjects;
    QGraphicsWidget* m_box;
    double m_maxWidth;
};

// Opens the sheet as a modal dialog over the overlay host that holds `context`.
QCoro::Task<std::optional<Subject>> showSubjectSheet(QGraphicsItem* context, Subject current,
                                                     std::vector<Subject> subjects);

}  // namespace zirvel
