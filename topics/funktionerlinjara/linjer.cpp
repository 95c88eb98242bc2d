// Lines drawn from their equations (types 9-11): points of y = kx + m and
// the line through them; the answer figure is a coordinate system with the
// points marked and the line drawn, from the figure data "k£m".

#include "topics/funktionerlinjara/funktionerlinjara.h"
#include "topics/funktionerlinjara/funktionerlinjara_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utkoordinatsystem.h"

#include <cmath>

namespace zok {

using namespace funktionerlinjara;

namespace {

const QString kLF = QStringLiteral("\n");

constexpr Uppgiftshuvud kHuvud9 = Huvudet(
    "Linjes talpar till koordsyst. ", 3, "C",
    "Upptäck att talparen till #y = 2x - 3# blir punkter på linje i ett koordinatsystem. Begreppet graf. ", true);
constexpr Uppgiftshuvud kHuvud10 = Huvudet("Rita grafen y = 1,5x - 3 ", 3, "C", "Rita grafen till y = 1,5x - 3. ", true);
constexpr Uppgiftshuvud kHuvud11 = Huvudet(
    "Rita linjen 4x - 2y = 6 ", 5, "C",
    "Rita linjen genom att lösa ut y. Ta ut talpar. Pricka in punkterna. Rita linjen. ", true);

QString Linjedata(float k, float m) { return Txt(Punkttext(k), "£", Punkttext(m)); }

void SkrivLinje(Byte Nr, const QString& fråga, const QString& lösning, const QString& svar, float k, float m,
                Byte skrivrader, Byte skärmFaktor) {
    SkrivUppgift(Nr, fråga, lösning, svar, skrivrader, skärmFaktor);
    Plats(Nr).FigurParameterSvar = Linjedata(k, m);
}

// The coordinate system, the points of the line with whole x inside the
// window and the line itself. Damaged data draws nothing.
void RitaLinjenMedPunkter(const QString& Parameter, float Bredd) {
    const auto linje = LäsLinje(Parameter);
    if (!linje) return;
    const auto [k, m] = *linje;
    frmUtKoordinatsystem& ks = UtKoordinatsystem();
    ks.Koordinatsystem(Bredd);
    for (int x = -6; x <= 6; ++x) {
        const double y = static_cast<float>(k) * static_cast<float>(x) + static_cast<float>(m);
        if (std::fabs(y) <= 6) ks.PunktK(Bredd, x, y, QString(), 0, 0);
    }
    ks.FunktionsKurva(QStringLiteral("L"), Bredd, k, m);
}

}  // namespace

void frmFunktionerLinjara::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud9)) return;
    const float k = SlumpaHeltal(-2, 2, 0);
    const float m = SlumpaHeltal(-3, 3, 0);
    const QString fråga = Txt("Ta ut minst tre talpar till ekvationen ", kLF, "#", LinjeEkv(k, m), "# ", kLF,
                              "Pricka in talparen i ett koordinatsystem. Hur hamnar punkterna? ");
    const QString svar = Txt("Exempel på punkter ", kLF, Punktlista(k, m));
    const QString lösning = Txt(svar,
                                "[Punkterna hamnar på rad. Tar man tätare mellan x-värdena ´´flyter punkterna "
                                "ihop´´ till en linje (ekvationens GRAF).] ");
    SkrivLinje(Nr, fråga, lösning, svar, k, m, 6, 18);
}

void frmFunktionerLinjara::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud10)) return;
    const float k = static_cast<float>(SlumpaHeltal(-4, 4, 0)) / 2.f;
    const float m = SlumpaHeltal(-3, 3, 0);
    const QString fråga = Txt("Rita grafen till ekvationen ", kLF, "#", LinjeEkv(k, m), "# ", kLF);
    const QString svar = Txt("Exempel på punkter ", kLF, Punktlista(k, m));
    SkrivLinje(Nr, fråga, svar, svar, k, m, 0, 11);
}

void frmFunktionerLinjara::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud11)) return;
    const int k = SlumpaHeltal(-4, 4, 0);
    const int m = SlumpaHeltal(-5, 5, 0, k);
    const int c = SlumpaHeltal(-5, 5, 0, 1, -1);
    const auto lista = BlandadLinje(k, m, c);
    const QString fråga = Txt("Rita linjen, som motsvarar ekvationen ", kLF, " ", kLF, "#", E(lista), "# ", kLF);
    const QString huvud = Txt("(Lös först ut y ur ekvationen så att den blir) ", kLF, "#",
                              LinjeEkv(float(k), float(m)), "#");
    const QString svar = Txt(kLF, "Exempel på punkter ", kLF, Punktlista(k, m));
    SkrivLinje(Nr, fråga, huvud + svar, svar, k, m, 8, 11);
}

// The three answer figures draw alike. None of them writes a field of its
// slot: a drawn figure leaves the slot's answer and writing rows as the
// exercise wrote them.
void frmFunktionerLinjara::Nr9s(Byte, const QString& Parameter, float Bredd) { RitaLinjenMedPunkter(Parameter, Bredd); }
void frmFunktionerLinjara::Nr10s(Byte, const QString& Parameter, float Bredd) { RitaLinjenMedPunkter(Parameter, Bredd); }
void frmFunktionerLinjara::Nr11s(Byte, const QString& Parameter, float Bredd) { RitaLinjenMedPunkter(Parameter, Bredd); }

}  // namespace zok
