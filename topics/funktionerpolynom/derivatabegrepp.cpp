// The derivative as a concept: what it is or is used for (50), and what
// f '(x) means or how the derivative is written (51).

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace funktionerpolynom;

namespace {

// Both exercises here are pure text: they pick one of two directions, from meaning to term or from
// term to meaning, and store no figure parameters. The question and its answer are set in the same
// branch, so a new variant must supply both.
constexpr Uppgiftshuvud kNr50 =
    Huvudet(70, "Vad är/gör man med derivatan? ", 3, "BT", false,
            "Vad kallas matematikens verktyg för beräkning av lutningen på en graf i en viss punkt? / Vad är derivata i "
            "matematiken?");
constexpr Uppgiftshuvud kNr51 =
    Huvudet(70, "Derivatan av f(x) skrivs f '(x) ", 3, "BT", false,
            "En funktion f(x) är given. Vad menas med uttrycket f '(x)? / Hur skriver man derivatan av funktionen "
            "f(x)? ");

}  // namespace

void frmFunktionerPolynom::Nr50(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr50)) return;
    QString fråga, A;
    // The first branch describes the tool and asks for its name; the second names it and asks for
    // its use.
    if (SH(1, 2) == 1) {
        fråga = QStringLiteral("Vad kallas, i matematiken, det som används då man skall beräkna exakta lutningen i en "
                               "viss punkt på en graf d.v.s. beräkna motsvarande funktions tillväxthastighet vid ett "
                               "visst variabelvärde? ");
        A = QStringLiteral("Det kallas ÓderivatanÒ. ");
    } else {
        fråga = QStringLiteral("Vad kan derivatan användas till i matematiken? ");
        A = QStringLiteral("Derivatan kan användas till att Óberäkna exakta lutningenÒ i en viss punkt på en graf d.v.s "
                           "ÓberäknaÒ motsvarande funktions ÓtillväxthastighetÒ vid ett visst variabelvärde? ");
    }
    // There are no solution steps to show, so the same text is passed as both the long and the
    // short answer.
    const QString svar = Txt("ÓSvar:Ò ", A, NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmFunktionerPolynom::Nr51(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr51)) return;
    // The letter is drawn once and used in the question and the answer alike; a second draw could
    // make them speak of different functions.
    const QString L = Funktionsbokstav(true);
    QString fråga, A;
    if (SH(1, 2) == 1) {
        // Prim(L) takes the place of the bare letter in front of the apostrophe, here and in the
        // answer below, so the derivative is written alike in both.
        fråga = Txt("En funktion ", L, "(x) är given. Vad menas i matematiken med uttrycket #", Prim(L), "'(x)?# ");
        A = Txt("Uttrycket betyder Óderivatan av funktionen ", L, "(x)Ò. ");
    } else {
        fråga = Txt("Hur skriver man i matematiken derivatan av funktionen ", L, "(x)? ");
        A = Txt("Derivatan skrivs #Ó", Prim(L), "'(x)Ò.# ");
    }
    const QString svar = Txt("ÓSvar:Ò ", A, NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

}  // namespace zok
