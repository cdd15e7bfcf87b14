#include "app/features/simulators/sims/dna_protein/model/dp_controller.h"

// Bodies follow; these placeholders keep the interface buildable.
namespace zirvel {

QString dpModeLabel(DpMode) { return {}; }
QString dpTitleFor(double) { return {}; }

DpController::DpController(SoundSink sounds, QObject* parent)
    : QObject(parent)
    , m_sounds(std::move(sounds))
    , m_rep(QString())
{
}
DpController::~DpController() = default;
void DpController::start() {}
void DpController::dispose() {}
bool DpController::guessRight() const { return false; }
QString DpController::taskPillText() const { return {}; }
DpHint DpController::hint() const { return {}; }
QString DpController::repChipText() const { return {}; }
QString DpController::genChipText() const { return {}; }
void DpController::setMode(DpMode) {}
void DpController::toggleTasks(const QString&) {}
void DpController::setRepView(DpRepView) {}
void DpController::newRep() {}
void DpController::resetRep() {}
void DpController::repOpen() {}
void DpController::repBase(const QString&) {}
void DpController::setGen(int) {}
void DpController::toggleBand(DpBandKind) {}
void DpController::spin() {}
void DpController::tick(double) {}
bool DpController::ticking() const { return false; }
void DpController::change(const std::function<void()>& step) { step(); }
void DpController::evalTask() {}
void DpController::showNotice(const QString&, bool) {}
void DpController::resetRepTo(int) {}
bool DpController::animating() const { return false; }
void DpController::wake() {}
void DpController::play(LabSound) {}

}  // namespace zirvel
