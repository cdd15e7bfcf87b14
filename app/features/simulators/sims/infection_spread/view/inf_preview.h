#pragma once
// The catalogue's preview of the infection outbreak: a class outbreak of the built-in condition
// from seed 11, at most nine days on, as a still map.
class QGraphicsWidget;

namespace zirvel::infection {

class InfOutbreak;

// The outbreak the preview shows, made on first use and kept.
const InfOutbreak& infPreviewOutbreak();
QGraphicsWidget* bioInfectionPreview();

}  // namespace zirvel::infection
