#pragma once
// The first-run question which subject to start with: one card per visible subject. A tap makes
// that subject current (after its download when needed) and leaves; backing out leaves without a
// choice.
#include "app/features/first_run/account_screen.h"

#include <vector>

namespace platform::ui {
class ScrollView;
}

namespace zirvel {

struct SubjectPickSizing {
    double scale = 1;
    double sideMargin = 0;
    double verticalMargin = 0;
    double iconBox = 0;
    double cardWidth = 0;
    double gap = 0;
};
// `window` is the whole window (for the tablet scale), `available` the page's area.
SubjectPickSizing subjectPickSizing(QSizeF window, QSizeF available, int cardCount,
                                    double textScale = 1.0);

class SubjectPickScreen : public AccountPaperPage {
    Q_OBJECT
public:
    explicit SubjectPickScreen(AccountScreenContext context, QGraphicsItem* parent = nullptr);
    ~SubjectPickScreen() override;

    // Makes the subject current (several subjects offered) and leaves.
    void pick(const Subject& subject);
    // Pops when the router can, otherwise replaces the location with "/".
    void leave();
    const std::vector<Subject>& subjects() const { return m_subjects; }
    const SubjectPickSizing& sizing() const { return m_sizing; }

    void setGeometry(const QRectF& rect) override;

private:
    static QCoro::Task<void> pickTask(QPointer<SubjectPickScreen> self, Subject subject);
    void rebuild(QSizeF size);

    AccountScreenContext m_context;
    QPointer<platform::router::Router> m_router;
    std::vector<Subject> m_subjects;
    SubjectPickSizing m_sizing;
    QSizeF m_builtFor;
    platform::ui::ScrollView* m_scroll = nullptr;
    int m_backHandler = 0;
    bool m_picking = false;
};

QGraphicsWidget* makeSubjectPickScreen(const AccountScreenContext& context);

}  // namespace zirvel
