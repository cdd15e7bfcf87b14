// Renders ten molecules in the expanded, condensed and skeletal styles into one PNG, each cell
// captioned with the English name and the condensed formula:  org_gallery [out.png]
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/organic/model/org_condensed.h"
#include "app/features/simulators/sims/organic/model/org_namer.h"
#include "app/features/simulators/sims/organic/view/org_paint.h"
#include "platform/ui/fonts.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::ui::registerFontsIn(QCoreApplication::applicationDirPath()
                                  + QStringLiteral("/../assets/fonts"));
    const QString out =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("org_gallery.png");
    const QStringList molecules = {"CCO",
                                   "CC(C)C(=O)O",
                                   "CC(=O)OCC",
                                   "C=CC(C)O",
                                   "[O-][N+](=O)c1ccccc1",
                                   "CC(=O)Oc1ccccc1C(=O)O",
                                   "OC1CCCCC1",
                                   "CC#CC",
                                   "CN(C)C",
                                   "c1ccc2ccccc2c1"};
    const double cellW = 320;
    const double cellH = 250;
    const double captionH = 44;
    QImage image(int(cellW * 3), int(cellH * molecules.size()),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(0xFFFFF6EA));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    zirvel::L10n::current().setTable(QStringLiteral("en"), {});
    const zirvel::org::OrgDrawMode modes[] = {zirvel::org::OrgDrawMode::expanded,
                                              zirvel::org::OrgDrawMode::condensed,
                                              zirvel::org::OrgDrawMode::skeletal};
    for (int row = 0; row < molecules.size(); ++row) {
        const zirvel::org::OrgMol mol = zirvel::org::orgParse(molecules[row]);
        const QString caption =
            zirvel::org::orgName(mol) + QStringLiteral("   ") + zirvel::org::orgCondensed(mol);
        for (int col = 0; col < 3; ++col) {
            const QRectF cell(col * cellW, row * cellH, cellW, cellH);
            p.setPen(QColor::fromRgba(0xFFE0D5C5));
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
            zirvel::org::OrgPaintOptions options;
            options.mode = modes[col];
            zirvel::org::paintOrgMol(p, cell.adjusted(8, 8, -8, -captionH), mol, options);
            QFont font(QStringLiteral("Nunito"));
            font.setPixelSize(14);
            font.setWeight(QFont::DemiBold);
            p.setFont(font);
            p.setPen(QColor::fromRgba(0xFF4F3E38));
            p.drawText(QRectF(cell.left() + 8, cell.bottom() - captionH, cellW - 16, captionH - 6),
                       Qt::AlignCenter | Qt::TextWordWrap, caption);
        }
    }
    p.end();
    if (!image.save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}
