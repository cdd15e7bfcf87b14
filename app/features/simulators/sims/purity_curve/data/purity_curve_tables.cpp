// The eight substances of the heating curves: four pure, four mixtures, each paired with one of
// its family for compare mode.
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/purity_curve/model/purity_curve.h"

namespace zirvel::pc {

namespace {

struct Heats {
    double solid;   // J/(g·K)
    double fusion;  // J/g
    double liquid;  // J/(g·K)
};

PcSub sub(const char* id, const char* name, const char* icon, bool pure, PcFamily family,
          double start, double low, double high, double end, quint32 color, const char* partner,
          const char* note, Heats heats)
{
    return {QString::fromUtf8(id),      QString::fromUtf8(name), QString::fromUtf8(icon),
            pure,                       family,                  start,
            low,                        high,                    end,
            color,                      QString::fromUtf8(partner), QString::fromUtf8(note),
            heats.solid,                heats.fusion,            heats.liquid};
}

}  // namespace

PcAxis pcAxis(PcFamily family)
{
    switch (family) {
    case PcFamily::water: return {-30, 50, 20};
    case PcFamily::wax: return {10, 120, 20};
    case PcFamily::metal: return {650, 1300, 100};
    }
    return {};
}

// The burner gives the same heat every minute, so a stretch warms by the inverse of its heat
// capacity (ice, 2.09 J/(g·K), twice as fast as the water it melts to, 4.18 J/(g·K)) and melting
// lasts as long as its heat takes: 334 J/g for ice, more than warming the water it gives from 0 to
// 80 °C. Heats per gram from the handbooks' molar values (CRC); the mixtures' from their main
// part, less by its share.
const std::vector<PcSub>& pcSubs()
{
    using F = PcFamily;
    static const std::vector<PcSub> list = {
        sub("ice", "Цэвэр ус", "pic:ice-cube", true, F::water, -24, 0, 0, 14, 0xFF3D84C6,
            "saltwater",
            "Цэвэр мөс яг 0°C-т хайлдаг тул термометр шалгах жишиг цэг болдог.", {2.09, 334, 4.18}),
        sub("naphthalene", "Нафталин", "pic:sublime", true, F::wax, 38, 80, 80, 112, 0xFF8E5CD4,
            "candle", "Хивсний хорхой хөөх цагаан бөмбөлөг — цэвэр талст учир 80°C-т огцом хайлна.", {1.29, 148, 1.70}),
        sub("stearic", "Стеарины хүчил", "pic:soap-bar", true, F::wax, 16, 69, 69, 100, 0xFF0D9D88,
            "candle",
            "Саванд ордог стеарины хүчил бол цэвэр талст бодис — 69°C-т нэг л цэгт огцом хайлна.", {1.76, 199, 2.27}),
        sub("copper", "Цэвэр зэс", "pic:copper-metal", true, F::metal, 700, 1085, 1085, 1250,
            chemColor(QStringLiteral("Cu")), "bronze",
            "Цахилгааны утасны цэвэр зэс 1085°C-т хайлна — тэнхлэгийн хуваарь бусад бодисоос "
            "хамаагүй өндөр.", {0.46, 209, 0.51}),
        sub("saltwater", "Давстай ус", "pic:saltwater-glass", false, F::water, -26, -6, -2, 10,
            0xFFE95A8F, "ice",
            "Өвлийн халтиргаатай замд давс цацахад мөс −6°C-ээс эхлэн аажим хайлж эхэлдэг.", {2.09, 322, 3.99}),
        sub("dirtyice", "Чихэртэй мөс", "pic:colored-ice", false, F::water, -22, -4, -1, 10,
            0xFF7A6B63, "ice",
            "Хөлдөөсөн чихэртэй ундаа нэг дор биш, зөөлрөн аажим хайлдаг — ууссан чихэр хайлалтыг "
            "0°C-ээс доош тарамдуулдаг.", {2.05, 300, 3.85}),
        sub("candle", "Лаа", "pic:candle", false, F::wax, 16, 45, 62, 88, 0xFFEAB308, "stearic",
            "Гэрийн лаа эхлээд зөөлөрч, дараа нь бүрэн хайлдаг — парафин ба стеарины ХОЛЬЦ учраас "
            "тодорхой хайлах цэггүй.", {2.5, 200, 2.9}),
        sub("bronze", "Хүрэл хайлш", "pic:metal-ingot", false, F::metal, 700, 890, 1020, 1220,
            0xFFD94B3D, "copper",
            "Эртний хүрэл тогоо цутгахад 890°C-ээс зөөлөрч, 1020°C-т бүрэн шингэн болдог.", {0.44, 195, 0.5}),
    };
    return list;
}

}  // namespace zirvel::pc
