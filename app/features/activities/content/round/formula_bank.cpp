#include "app/features/activities/content/round/formula_bank.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"

#include <QPainter>

namespace zirvel {

namespace {

constexpr double kHeader = 40;
constexpr double kTileGap = 6;

}  // namespace

std::vector<const FbIon*> formulaBankOf(const boost::json::value* list, const FbIon* target)
{
    std::vector<const FbIon*> out;
    if (list && list->is_array())
        for (const boost::json::value& e : list->as_array())
            if (const FbIon* ion = fbIonByKey(roundText(&e)))
                out.push_back(ion);
    if (target && std::find(out.begin(), out.end(), target) == out.end())
        out.insert(out.begin(), target);
    return out;
}

FormulaBank::FormulaBank(bool cations, std::function<void(const FbIon*)> onPick,
                         QGraphicsItem* parent)
    : RoundPanel(parent)
    , m_cations(cations)
    , m_onPick(std::move(onPick))
{
    setObjectName(cations ? QStringLiteral("bank/cation") : QStringLiteral("bank/anion"));
    setDecor([this](QPainter& p, const QRectF& r) {
        const quint32 color = m_cations ? roundcolors::red : roundcolors::blue;
        drawFittedText(p, QRectF(10, 8, r.width() - 20, kHeader - 12),
                       m_cations ? zirvel::tr(QStringLiteral("КАТИОН (+)"))
                                 : zirvel::tr(QStringLiteral("АНИОН (−)")),
                       roundFont(15, 900), QColor::fromRgba(color));
    });
}

void FormulaBank::show(const std::vector<const FbIon*>& ions, const FbIon* picked, bool live)
{
    if (ions != m_ions) {
        m_ions = ions;
        // Gone at once: the tap that changed the round may still run in an old tile.
        for (RoundTapBox* tile : m_tiles) {
            tile->hide();
            tile->deleteLater();
        }
        m_tiles.clear();
        for (size_t i = 0; i < m_ions.size(); ++i) {
            const FbIon* ion = m_ions[i];
            m_tiles.push_back(new RoundTapBox(
                QStringLiteral("%1/%2").arg(objectName()).arg(i), {},
                [this, ion] {
                    if (m_onPick)
                        m_onPick(ion);
                },
                this));
        }
        arrangeTiles();
    }
    const quint32 color = m_cations ? roundcolors::red : roundcolors::blue;
    for (size_t i = 0; i < m_tiles.size(); ++i) {
        const FbIon* ion = m_ions[i];
        const bool chosen = ion == picked;
        m_tiles[i]->setLive(live);
        m_tiles[i]->setPaint([ion, chosen, color](QPainter& p, const QRectF& r) {
            if (chosen) {
                p.setPen(Qt::NoPen);
                p.setBrush(roundAlpha(AppColors::ink, 0.9));
                p.drawRoundedRect(r.adjusted(1, 4, -1, 0), 12, 12);
            }
            const double width = chosen ? 2.6 : 1.3;
            const QRectF body = r.adjusted(width / 2, width / 2, -width / 2,
                                           -width / 2 - (chosen ? 3 : 0));
            p.setPen(QPen(chosen ? QColor::fromRgba(AppColors::ink) : roundAlpha(AppColors::ink, 0.2),
                          width));
            p.setBrush(chosen ? roundTint(color, 0.24) : QColor(Qt::white));
            p.drawRoundedRect(body, 12, 12);
            const QRectF text = body.adjusted(10, 2, -10, -2);
            // The symbol, then its charge raised and smaller.
            const QRectF headBox(text.left(), text.top(), text.width() * 0.42, text.height());
            const QString symbol = zirvel::tr(ion->symbol.toString());
            const QString charge = zirvel::tr(fbChargeText(ion->charge));
            QFont symbolFont = roundFont(std::min(20.0, headBox.height() * 0.6), 900);
            QFont chargeFont = roundFont(std::min(13.0, headBox.height() * 0.4), 900);
            double symbolWidth = QFontMetricsF(symbolFont).horizontalAdvance(symbol);
            double chargeWidth = QFontMetricsF(chargeFont).horizontalAdvance(charge);
            if (symbolWidth + chargeWidth > headBox.width() && symbolWidth + chargeWidth > 0) {
                const double k = headBox.width() / (symbolWidth + chargeWidth);
                symbolFont.setPixelSize(std::max(6, int(symbolFont.pixelSize() * k)));
                chargeFont.setPixelSize(std::max(5, int(chargeFont.pixelSize() * k)));
                symbolWidth = QFontMetricsF(symbolFont).horizontalAdvance(symbol);
                chargeWidth = QFontMetricsF(chargeFont).horizontalAdvance(charge);
            }
            p.setPen(QColor::fromRgba(color));
            p.setFont(symbolFont);
            p.drawText(QRectF(headBox.left(), headBox.top(), symbolWidth + 2, headBox.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, symbol);
            p.setFont(chargeFont);
            p.drawText(QRectF(headBox.left() + symbolWidth + 1, headBox.top(), chargeWidth + 4,
                              headBox.height() * 0.6),
                       Qt::AlignLeft | Qt::AlignVCenter, charge);
            drawFittedText(p,
                           QRectF(text.left() + text.width() * 0.44, text.top(), text.width() * 0.56,
                                  text.height()),
                           zirvel::tr(ion->name.toString()), roundFont(14, 700),
                           QColor::fromRgba(roundcolors::brown), Qt::AlignLeft | Qt::AlignVCenter);
        });
    }
}

void FormulaBank::arrangeTiles()
{
    const double n = double(m_tiles.size());
    if (n == 0)
        return;
    const double free = std::max(0.0, size().height() - kHeader - 10);
    const double h = std::clamp((free - kTileGap * (n - 1)) / n, 22.0, 50.0);
    for (size_t i = 0; i < m_tiles.size(); ++i)
        m_tiles[i]->setGeometry(
            QRectF(10, kHeader + double(i) * (h + kTileGap), std::max(0.0, size().width() - 20), h));
}

}  // namespace zirvel
