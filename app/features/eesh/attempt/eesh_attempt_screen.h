#pragma once
// The page on which a learner takes a practice-exam paper against the clock: a top bar (back,
// title, save state, task counter, reference sheets, clock), the current task in a card, the
// answer controls, a bottom bar to move, flag and finish, the task navigator and the finish
// overlay. A thin view over its attempt controller; once graded it hands over to the result.
#include "app/features/eesh/attempt/eesh_exam_controller.h"
#include "app/features/eesh/common/eesh_screen.h"

#include <QPointer>
#include <QString>
#include <memory>


namespace zirvel {

class EeshClockView;
class EeshScrollImage;
class EeshOpenPad;
class EeshChoiceRow;

class EeshAttemptScreen : public EeshScreen {
    Q_OBJECT
public:
    // Without a controller one is made over the exam-prep repository and device store.
    EeshAttemptScreen(QString attemptId, platform::state::ProviderContainer& container,
                      platform::router::Router* router,
                      std::shared_ptr<EeshExamController> controller = {},
                      QGraphicsItem* parent = nullptr);
    ~EeshAttemptScreen() override;

    EeshExamController& controller() const { return *m_controller; }
    // The one-second step: the time check, the hand-over, and the clock's new text.
    void tick();
    // How often the page's items were built again (not on a tick).
    int builds() const { return m_builds; }
    bool done() const { return m_done; }

    // The back action: asks, saves for at most 3 s, and leaves.
    void leave();
    void openNavigator();
    // The paper's reference sheets in the image viewer.
    void openSheets();
    void confirmFinish();

private:
    void changed();
    QGraphicsWidget* buildContent(QSizeF size) override;
    void keepFromPage() override;
    QString shapeNow() const;
    bool refreshInPlace();
    void maybeShowResult();
    bool dialogOpen() const { return m_dialogs > 0; }
    QGraphicsWidget* buildExam(const EeshAttempt& attempt, const EeshTask& task, QSizeF size);
    QGraphicsWidget* buildTopBar(const EeshAttempt& attempt, bool compact);
    QGraphicsWidget* buildBottomBar(const EeshTask& task, bool compact, bool padTall, double width);
    QGraphicsWidget* buildCard(const EeshTask& task);
    QGraphicsWidget* buildOverlay();

    QString m_attemptId;
    std::shared_ptr<EeshExamController> m_controller;
    platform::state::Subscription m_sub;
    platform::time::Timer m_ticker;
    QMetaObject::Connection m_lifecycle;
    QPointer<EeshClockView> m_clock;
    QPointer<QGraphicsWidget> m_card;
    QPointer<EeshScrollImage> m_body;
    QString m_cardTask;
    QPointer<EeshOpenPad> m_pad;
    QPointer<EeshChoiceRow> m_choices;
    QString m_shape;  // what the built page depends on besides the answers
    int m_builds = 0;
    int m_dialogs = 0;
    bool m_done = false;
    bool m_prefetched = false;
    bool m_buildQueued = false;
};

QGraphicsWidget* makeEeshAttemptScreen(const QString& attemptId,
                                       platform::state::ProviderContainer& container,
                                       platform::router::Router* router);

}  // namespace zirvel
