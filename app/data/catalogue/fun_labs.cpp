#include "app/data/catalogue/fun_labs.h"

namespace zirvel {

namespace {

FunLab lab(const char* id, const char* title, const char* subtitle, const char* icon,
           quint32 color)
{
    const QString labId = QString::fromUtf8(id);
    return {labId,
            QString::fromUtf8(title),
            QString::fromUtf8(subtitle),
            QString::fromUtf8(icon),
            color,
            QStringLiteral("/labs/") + labId};
}

}  // namespace

const std::vector<FunLab>& funLabsFor(const QString& subjectId)
{
    static const std::vector<FunLab> chem = {
        lab("soda", "Ундаа хийх лаб", "Усыг хийжүүлсэн ундаа болго",
            "assets/images/icons/pics/cola-glass.png", 0xFFE97A2B),
        lab("cabbage", "Өнгө солих шингэн", "Хүрэн байцааны шүүсний өнгийг соль",
            "assets/images/icons/pics/red-cabbage.png", 0xFF8E5CD4),
        lab("volcano", "Хөөстэй галт уул", "Сода, цуугаар хөөс оргилуул",
            "assets/images/icons/pics/volcano.png", 0xFFF0662B),
        lab("soap", "Саван хийх", "Тос ба шүлтээс саван гарга",
            "assets/images/icons/pics/soap-bar.png", 0xFF0D9D88),
        lab("dry-ice", "Хуурай мөсний манан", "Хатуу CO₂ шингэн болохгүйгээр хий болно",
            "assets/images/icons/pics/dry-ice.png", 0xFF3D84C6),
        lab("secret-ink", "Нууц бичиг", "Нимбэгээр бичээд халааж илрүүл",
            "assets/images/icons/pics/lemon.png", 0xFFEAB308),
    };
    static const std::vector<FunLab> bio = {
        lab("bio-blind-spot", "Алга болдог цэг", "Нүднийхээ сохор толбыг ол",
            "assets/images/bio/icons/labs/bio-blind-spot.png", 0xFF3D84C6),
        lab("bio-yeast", "Хөрөнгө мөөгийн бөмбөлөг", "Хөрөнгө мөөгөөр бөмбөлөг хийлүүл",
            "assets/images/bio/icons/labs/bio-yeast.png", 0xFFE97A2B),
        lab("bio-mimosa", "Ичимхий мимоз", "Навчинд хүрэхэд хумигдана",
            "assets/images/bio/icons/labs/bio-mimosa.png", 0xFFE95A8F),
        lab("bio-roots", "Доош ургадаг үндэс", "Товчоор савыг эргүүлээд үндсийг ажигла",
            "assets/images/bio/icons/labs/bio-roots.png", 0xFF4F9E53),
        lab("bio-leaf-colors", "Навчны нууц өнгө", "Ногоон навчнаас шар, улбар шар өнгө",
            "assets/images/bio/icons/labs/bio-leaf-colors.png", 0xFFFFD166),
        lab("bio-yogurt", "Тараг бүрэх", "Сүүг тараг болгоод хазайлгаж шалга",
            "assets/images/bio/icons/labs/bio-yogurt.png", 0xFF4DAEE5),
    };
    static const std::vector<FunLab> none;
    if (subjectId == QLatin1String("chem"))
        return chem;
    if (subjectId == QLatin1String("bio"))
        return bio;
    return none;
}

std::optional<QString> funLabsIconFor(const QString& subjectId)
{
    if (subjectId == QLatin1String("bio"))
        return QStringLiteral("assets/images/bio/icons/labs/bio-yeast.png");
    return std::nullopt;
}

std::vector<FunLab> openableFunLabs(const QString& subjectId,
                                    const std::function<bool(const QString& route)>& built)
{
    std::vector<FunLab> out;
    for (const FunLab& l : funLabsFor(subjectId))
        if (!built || built(l.route))
            out.push_back(l);
    return out;
}

}  // namespace zirvel
