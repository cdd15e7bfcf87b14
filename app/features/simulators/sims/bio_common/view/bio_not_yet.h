#pragma once
// The stage a simulator shows for a mode it does not have yet: the mode's name and a line saying
// that the mode comes soon, centred on the stage.
#include "platform/ui/layout/layout_box.h"

namespace zirvel {

class FitText;

class BioNotYetStage : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    // `modeName` is a Mongolian source text, as the mode pill shows it.
    explicit BioNotYetStage(const QString& modeName, QGraphicsItem* parent = nullptr);
    static const char* note();  // the source text of the second line

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    FitText* m_name;
    FitText* m_note;
};

}  // namespace zirvel
