// Word problems: two numbers from their sum and difference (16), and the
// admission fees of adults and children from two groups' totals (17).

#include "topics/ekvationssystem/ekvationssystem.h"
#include "topics/ekvationssystem/ekvationssystem_intern.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>
#include <cmath>

namespace zok {

using namespace ekvationssystem;

namespace {

const QString kX = QStringLiteral("x");
const QString kY = QStringLiteral("y");

// An amount in kronor: whole without decimals, else with two (117,50).
QString Belopp(double v) {
    // Compares v with its own rounding to pick the format, so 120 is written without decimals and
    // 117.5 with two. The amounts Nr17 passes in are multiples of 2.5, which a float holds
    // exactly, so rounding noise does not turn a whole amount into one with decimals.
    return ExaktLika(std::round(v), v) ? TalTillSträng(v, 0, false) : TalTillSträng(v, 2, true);
}

// Redraws until the value is odd. The range must contain an odd number other than undvik, or the
// loop does not end.
int UddaTal(int från, int till, std::optional<int> undvik = std::nullopt) {
    int v;
    do v = undvik ? SH(från, till, *undvik) : SH(från, till);
    while (v % 2 == 0);
    return v;
}

}  // namespace

constexpr Uppgiftshuvud kNr16 =
    Huvudet("Textuppgift Två tals summa och diff. givna ", 4, "P", false,
            "Enkel uppgift hur text ger ett ekvationssystem och hur lösningen bör utföras. ");

void frmEkvationssystem::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    // Both numbers are odd, so m + n and m - n are even and the halves s and d below are whole,
    // although the sought numbers end in ,5. Since m and n differ in size and get opposite signs,
    // s cannot be 0. With m = 31 and n = -25 the numbers are 15,5 and -12,5, their sum is 3 and
    // their difference 28.
    int m = UddaTal(21, 51);
    int n = UddaTal(21, 51, m);
    if (SH(1, 2) == 1)
        m = -m;
    else
        n = -n;
    const Enkel p = Enkel(m) / 2.f, q = Enkel(n) / 2.f;
    const int s = (m + n) / 2, d = (m - n) / 2;
    // One draw fixes which fact the question gives first. The solution reuses r to put the
    // equations in the same order and to call the sum equation the upper or the lower one, so the
    // uses of r must stay in step.
    const int r = SH(1, 2);
    const QString fråga =
        Txt(r == 1 ? Txt("Summan av två olika tal är ", s, " och differensen mellan dem är ", d)
                   : Txt("Differensen mellan två olika tal är ", d, " och summan av dem är ", s),
            ". Beräkna talen med hjälp av ekvationssystem. ", NyRad());
    const QString Es = Ekv({{1, kX}, {1, kY}, Lika(), {s}}), Ed = Ekv({{1, kX}, {-1, kY}, Lika(), {d}});
    const QString A = Txt("ÓSvar:Ò #Talen är Ó ", TalTillSträng(p, 1, true), "Ò# och #Ó", TalTillSträng(q, 1, true),
                          "Ò#", NyRad());
    // Adding the equations cancels y and leaves 2x = s + d, which equals m: 3 + 28 = 31 gives x =
    // 15,5. Putting that into the sum equation gives y = 3 - 15,5 = -12,5.
    const QString lösning =
        Txt(fråga, "Antag att ena talet är x och att andra talet är y. ", NyRad(), "Ekvationssystemet blir ", NyRad(),
            "#ƒ", r == 1 ? Es : Ed, "# ", NyRad(), "#ð", r == 1 ? Ed : Es, "# ", NyRad(), "Ekvationerna adderas ",
            NyRad(), "#", Ekv({{2, kX}, Lika(), {s + d}}), "#", NyRad(), "x = ", Taltext(p), " insättes i (tex) ",
            r == 1 ? "översta " : "undre ", "ekvationen ", NyRad(), "#", Ekv({{p}, {1, kY}, Lika(), {s}}), "# ", NyRad(),
            "#", Ekv({{1, kY}, Lika(), {s}, {-p}}), "# ", NyRad(), A);
    SkrivUppgift(Nr, fråga, lösning, A, 4, 17);
}

constexpr Uppgiftshuvud kNr17 =
    Huvudet("Textuppgift  Substitutionsmetoden ", 5, "CP", true,
            "Olika entréavgifter för vuxna och barn. Två totala kostnader ges för två olika kombinationer av vuxna "
            "och barn. ");

void frmEkvationssystem::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    static constexpr std::array<const char*, 6> ställen{"museum", "bio", "cirkus", "teater", "djurpark", "zoo"};
    // The draw starts at 1, hence the - 1. Its upper bound must follow the length of ställen.
    const char* ställe = ställen[static_cast<std::size_t>(SH(1, 6) - 1)];
    const int a = SH(7, 14);
    // b lies within 2 of a but never equals it, so the child's fee 2.5b is near half the adult's
    // fee 5a without being exactly half. With a = 10 and b = 11 the fees are 50 and 27,50.
    const int b = SH(a - 2, a + 2, a);
    const int v = 5 * a;
    const Enkel c = 2.5f * Enkel(b);
    const int k1 = SH(2, 6);
    const int g = SH(2, 5);
    int k2;
    // With k2 = k1 * g the second equation would be g times the first, and the y coefficient k2 -
    // k1 * g in the solution would become 0. The other test keeps the two groups from having
    // equally many children.
    do {
        const int f = SH(3, 5);
        k2 = f * g + SH(-2, 3);
    } while (k2 == k1 * g || k2 == k1);
    const Enkel t1 = Enkel(v) + Enkel(k1) * c;
    const Enkel t2 = Enkel(g * v) + Enkel(k2) * c;
    const bool mamma = SH(1, 2) == 1;
    const QString förälder = Txt(mamma ? "Mamma " : "Pappa ", Namn(SH(1, 21), mamma));
    std::array<QString, 5> personal;
    for (int i = 1; i <= 5; ++i) {
        const bool kvinna = SH(0, 1) == 1;
        // Each i has its own block of four indexes (1-4, 5-8 and so on up to 20), so no index is
        // drawn twice. Five names are always drawn; the first g are used, so g must not exceed 5.
        personal[static_cast<std::size_t>(i - 1)] = Namn(SH(1, 4) + 4 * (i - 1), kvinna);
    }
    QString namn;
    for (int i = 0; i < g; ++i) {
        if (i > 0) namn += i == g - 1 ? QStringLiteral(" och ") : QStringLiteral(", ");
        namn += personal[static_cast<std::size_t>(i)];
    }
    const QString fråga =
        Txt(förälder, " gick med ", TalTillText(k1), " barn på ", ställe, ". Totalt kostade det #", Belopp(t1), " kr.# ",
            NyRad(), "För dagisfröknarna ", namn, " med ", TalTillText(k2, true), " barn blev avgiften #", Belopp(t2),
            " kr.# ", NyRad(), "Hur stor var intädesavgiften för en vuxen och hur stor för ett barn? ",
            "Skall lösas med ekvationssystem. ");
    const QString R = Ekv({{t1}, {-k1, kY}});
    const QString A = Txt("ÓSvar:Ò Inträdesavgifterna var för ", " #Óvuxna ", TalTillSträng(v, 0, false),
                          " krÒ# och #Óbarn ", Belopp(c), " krÒ.#", NyRad());
    // Traced with fees 50 and 27,50, k1 = 3, g = 2 and k2 = 7: the totals are 132,50 and 292,50.
    // Then 2(132,5 - 3y) + 7y = 292,5 becomes (7 - 6)y = 292,5 - 265, so y = 27,5.
    const QString lösning =
        Txt("Antag att avgiften var #x kr# för vuxen och #y kr# för barn. Ekvationssystem ", NyRad(), "#ƒ",
            Ekv({{1, kX}, {k1, kY}, Lika(), {t1}}), "# ", NyRad(), "#ð", Ekv({{g, kX}, {k2, kY}, Lika(), {t2}}), "# ",
            NyRad(), "Första ekvationen ger ", NyRad(), "#", Ekv({{1, kX}, Lika(), {t1}, {-k1, kY}}), " .....(A)# ",
            NyRad(), "x i andra ekvationen byts mot #", R, "#", NyRad(), "#", g, "(", R, ") + ", k2, "y = ", Taltext(t2),
            "#", NyRad(), "#", Ekv({{Enkel(g) * t1}, {-(k1 * g), kY}, {k2, kY}, Lika(), {t2}}), "# ", NyRad(), "#",
            Ekv({{-(k1 * g), kY}, {k2, kY}, Lika(), {t2}, {-(Enkel(g) * t1)}}), "# ", NyRad(), "#",
            Ekv({{k2 - k1 * g, kY}, Lika(), {t2 - Enkel(g) * t1}}), "# ", NyRad(), "#y = ", Taltext(c),
            "# insättes i ekvation (A). ", NyRad(), A);
    SkrivUppgift(Nr, fråga, lösning, A, 4, 86);
}

}  // namespace zok
