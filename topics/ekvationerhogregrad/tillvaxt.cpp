// Equations x^n = c from applications: the rate of compound interest (14),
// the constant a of the decay law from a half-life (15) and the activity of
// a radioactive preparation at another time (16).

#include "topics/ekvationerhogregrad/ekvationerhogregrad.h"

#include "topics/ekvationerandragraden/ekvationerandragraden_intern.h"

#include "core/taltext.h"
#include "core/txt.h"

#include <array>
#include <cmath>

namespace zok {

using ekvationerandragraden::Bokstav;
using ekvationerandragraden::Huvudet;
using ekvationerandragraden::MedListrubrik;
using ekvationerandragraden::MedVersion;

namespace {

constexpr const char* kNivå = "E3sytYSTN";

// The time unit of the half-life exercises, each written right after a number.
QString Tidsenhet() {
    static constexpr std::array<const char*, 5> kEnheter{" sekunder", " minuter", " timmar", " dagar", " år"};
    return QString::fromUtf8(kEnheter.at(static_cast<std::size_t>(SH(1, 5) - 1)));
}

}  // namespace

constexpr Uppgiftshuvud kNr14 = Huvudet("In 400 kr, Ut 500 kr, 3 år, Räntesats? ", 7, "CP", true,
                                        "Startkapitalet, slutbeloppet och tiden är givna. Räntesatsen skall "
                                        "beräknas. Ger ekvation x^n» = ... (n > 2). ",
                                        kNivå);

void frmEkvationerHögreGrad::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    const float r = static_cast<float>(SlumpaHeltal(30, 80, 0)) / 10.0f;
    const float K0 = static_cast<float>(SlumpaHeltal(20, 90, 0) * 100);
    const int n = SlumpaHeltal(3, 9, 0);
    const QString L = Bokstav();
    // The factor stays in double precision until K is stored: 1,035 in
    // single would make 4000·1,035^5 = 4750,745 come out as 4750,74.
    const double faktor = (static_cast<double>(r) + 100.0) / 100.0;
    const auto K = static_cast<float>(std::pow(faktor, n) * static_cast<double>(K0));
    const QString K0s = TalTillSträng(K0, 0, false), Ks = TalTillSträng(K, 2, true);
    // The quotient of the row that shows it, in double: its five decimals
    // are more than a single-precision quotient holds (9299,26 / 7100 is
    // 1,309755, which single precision gave as 1,30976).
    const double g = LäsTal(KommaTillpunkt(TalTillSträng(K, 2, false))) / static_cast<double>(K0);
    const QString gs = TalTillSträng(g, 5, true), rs = TalTillSträng(r, 1, true);
    const QString svar = Txt("ÓSvar:Ò Räntesatsen har varit #Óungefär ", rs, " %.#Ò ", NyRad());
    SkrivUppgift(
        Nr,
        Txt("Beloppet #", K0s, " kr# har på #", n, " år# ökat med ränta på ränta till #", Ks, " kr.# ",
            "Hur stor har räntesatsen varit, om den varit lika stor hela tiden?  ", NyRad()),
        Txt("Antag att förändringsfaktorn från ett år till nästa varit ", L, ". ", NyRad(), "#", K0s, "·", L, "^", n,
            "» = ", Ks, "# ", NyRad(), "Div. båda leden med ", K0s, " så att ", L, "^", n, "» blir ensamt i VL ",
            NyRad(), "#", L, "^", n, "»", " = ß", TalTillSträng(K, 2, false), "÷ ", K0s, "¶# ", NyRad(), "#", L, "^",
            n, "» Ã ", gs, "# ", NyRad(), "#", L, " Ã ", gs, "^1/", n, "»# ", NyRad(), "#", L, " Ã ",
            TalTillSträng(std::pow(g, 1.0 / n), 4, true), "# ", NyRad(),
            "Denna förändringsfaktor innebär cirka ", rs, " % ökning. ", NyRad(), svar),
        svar, 9, 16);
}

constexpr Uppgiftshuvud kNr15 = MedListrubrik(
    MedVersion(Huvudet("Best. a i  m = M·a^t  given halver.tid. ", 7, "MP", true,
                       "Halveringstiden för ett radioaktivt preparat anges. Uppgiften är att beräkna konstanten a i "
                       "exponentialfunktionen.  ",
                       kNivå),
               70),
    "Best. a i  m = m¿o«· a^t»  given halver.tid. ");

void frmEkvationerHögreGrad::Nr15(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr15)) return;
    int T;
    do T = SH(11, 90);
    while (T % 10 == 0);
    const QString enhet = Tidsenhet();
    if (T < 50 && SH(1, 2) == 1) T *= 10;
    const QString svar = Txt("ÓSvar:Ò ", "Konstanten #a är Óungefär ", TillGällande(std::pow(0.5, 1.0 / T), 4), " ",
                             "Ò# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Ett radioaktivt preparat sönderfaller exponentiellt. ",
                     "Sönderfallet kan beskrivas med formeln #m = m¿0«·a^t»#, ", NyRad(),
                     "där m är den del av startmängden m¿0«, som inte sönderfallit efter tiden t. ",
                     "Beräkna konstanten a om preparatet har halveringstiden ", T, enhet, ". ", NyRad(),
                     "(Halveringstiden är tiden det tar, tills hälften av den ", "urprungliga massan sönderfallit.) ",
                     NyRad()),
                 Txt("Efter halveringstiden återstår 0,5m¿0« av ursprungliga m¿0«. ", NyRad(), "#0,5m¿0« = m¿0«a^", T,
                     "»# ", NyRad(), "(Båda leden divideras med m¿0«.) ", NyRad(), "#0,5 = a^", T, "»# ", NyRad(),
                     "#a = 0,5^1/", T, "»# ", NyRad(), svar),
                 svar, 6, 67);
}

constexpr Uppgiftshuvud kNr16 = MedListrubrik(
    MedVersion(Huvudet("Nu 200Bq, Halver.tid 5år, Bq eft. 13år ?", 8, "MPR", true,
                       "Givet ett radioaktivt preparats halveringstid och strålning nu. Fråga på hur stark strålningen "
                       "är vid en annan given tidpunkt. ",
                       kNivå),
               70),
    "Nu 200Bq, Halver.tid 5år, ?Bq eft. 13år ");

void frmEkvationerHögreGrad::Nr16(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr16)) return;
    const QString enhet = Tidsenhet();
    int d;
    do d = SH(41, 95);
    while (d % 10 == 0);
    const int S0 = 100 * d;
    const int u = SH(11, 35);
    // A time shorter than the half-life, or more than two half-lives.
    const int t = SH(1, 2) == 1 ? SH(0.3 * u, 0.6 * u) : SH(2 * u + 1, 5 * u);
    // The rows show a to four figures; the activity comes from the exact
    // factor 0,5^(t/u), since a rounded a raised to t drifts by a unit of
    // the answer's second figure. The row before the answer therefore
    // shows that exact factor, so the answer follows from it.
    const auto a = static_cast<float>(AvrundaGällande(std::pow(0.5, 1.0 / u), 4));
    const double S = std::pow(0.5, static_cast<double>(t) / u) * S0;
    const QString V = TalTillSträng(AvrundaGällande(S, 2), 0, false);
    const QString as = TalTillSträng(a, 4, true);
    const QString svar = Txt("ÓSvar:Ò Strålningen är ungefär #Ó", V, " Bq#Ò ", NyRad());
    SkrivUppgift(
        Nr,
        Txt("Strålningen från ett radioaktivt preparat kan anges i enheten Bequerel (Bq). ",
            "Med halveringstiden för preparatet menas hur lång tid det tar ", " innan strålningen minskat till hälften. ",
            NyRad(), " Vid en viss tidpunkt är strålningen från ett preparat #", S0, " Bq. # ",
            " Hur stark är strålningen ", t, enhet, " senare", ", om preparatet har halveringstiden #", u, enhet, "?# ",
            NyRad()),
        Txt("Strålning avtar exponentiellt ", NyRad(), "#S = S¿0«·a^t»# ", NyRad(), "där S står för strålning. ",
            "Först beräknas konstanten a. ", NyRad(), "#0,5·S¿0« = S¿0«·a^", u, "»# ", NyRad(), "#0,5 = a^", u, "»# ",
            NyRad(), "#a = 0,5^1/", u, "»# ", NyRad(), "a Ã ", as, NyRad(), "Formeln vid denna halveringstid ",
            NyRad(), "#S Ã S¿0«·", as, "^t»# ", NyRad(), "Strålning efter ", t, enhet, " ", NyRad(), "#S = ", S0, "·0,5^",
            t, "/", u, "»# ", NyRad(), "#S Ã ", V, "#", NyRad(), svar),
        svar, 0, 75);
}

}  // namespace zok
