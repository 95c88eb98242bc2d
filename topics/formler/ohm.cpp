// Ohm's law and the power law for one resistor: a resistance and a current
// from two short lists, in some types scaled by a power of ten, and the
// quantity asked for from the two given.

#include "topics/formler/formler.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>
#include <cmath>

namespace zok {

namespace {

// Generates ten exercises on voltage, current, resistance and power that differ only in what is
// given, what is asked and how large the numbers are. The public methods pass their type number to
// Ohm, which does all the work. Ohm draws R and I, scales them for types 8-11, and derives U and
// then P from them, so the given values always fit together whichever quantity is asked for. A
// switch then chooses the wording, and types 9-11 can get an extra row with the voltage in another
// unit. The tables are constant, and nothing is kept between calls here.
constexpr const char* kSpänningFrånStröm =
    "Givet ström genom och resistans i en resistor. Beräkna spänningen. Ej bara heltal. ";

constexpr Uppgiftshuvud Ohmhuvud(Långt version, const char* rubrik, int svårighet, const char* beskrivning) {
    return {.version = version, .rubrik = rubrik, .sökmärken = Sök("32sytYST", svårighet, "C"), .miniräknare = false,
            .beskrivning = beskrivning};
}

// Indexed by type minus 7, so the order of the entries must follow the type numbers 7 to 16. A new
// type in between would shift the headers of all those after it.
constexpr std::array<Uppgiftshuvud, 10> kHuvuden{{
    Ohmhuvud(180212, "Givet I och R. Beräkna U. Heltal   ", 3,
             "Givet ström genom och resistans i en resistor. Beräkna spänningen. Allt är helatal. "),
    Ohmhuvud(180212, "Givet I och R. Beräkna U. Dec.tal.    ", 4, kSpänningFrånStröm),
    Ohmhuvud(180212, "Givet I och R. Beräkna U. Små tal  ", 4, kSpänningFrånStröm),
    Ohmhuvud(180212, "Givet I och R. Beräkna U. Stora tal A   ", 4, kSpänningFrånStröm),
    Ohmhuvud(180212, "Givet I och R. Beräkna U. Stora tal B  ", 4, kSpänningFrånStröm),
    Ohmhuvud(180212, "Givet U och I. Beräkna R.Heltal   ", 4,
             "Givet spänningen över en resistor och strömmen genom resistorn. Beräkna resistorns resistens. Bara "
             "heltal. "),
    Ohmhuvud(180214, "Givet U och R. Beräkna I. Heltal  ", 4,
             "Givet resistansen i en resistor och spänningen över den. Beräkna strömmen genom resistorn. "),
    Ohmhuvud(180214, "Givet U och I. Beräkna P. Heltal  ", 4,
             "Givet spänningen över en anordning och strömmen genom den. Beräkna effekten. "),
    Ohmhuvud(180214, "Givet P och I. Beräkna U. Heltal  ", 4,
             "Givet effekten i en anordning och strömmen genom den. Beräkna spänningen. "),
    Ohmhuvud(180214, "Givet P och U. Beräkna I. Heltal  ", 4,
             "Givet effekten i en anordning och spänningen över den. Beräkna strömstyrkan genom den. "),
}};

// SH counts from 1 and the array from 0, hence the - 1. The upper bound 6 must equal the array's
// size: a larger one would make at() throw, a smaller one would leave the last values undrawn.
double Resistanslistan() {
    static constexpr std::array<double, 6> k{2, 4, 5, 20, 50, 200};
    return k.at(static_cast<std::size_t>(SH(1, 6) - 1));
}
// Both lists hold whole numbers only, so types 12-16, which use them unscaled, get whole values
// for U and P and divisions that come out even.
double Strömlistan() {
    static constexpr std::array<double, 6> k{2, 3, 5, 8, 10, 16};
    return k.at(static_cast<std::size_t>(SH(1, 6) - 1));
}
// Each call is a new draw, so in type 9 the resistance and the current can be divided by different
// powers of ten.
double Tiopotens() {
    static constexpr std::array<double, 3> k{10, 100, 1000};
    return k.at(static_cast<std::size_t>(SH(1, 3) - 1));
}

QString T(double v, int decimaler) { return TalTillSträng(v, decimaler, false); }

// Type typ (7-16) into slot Nr.
void Ohm(Byte Nr, bool Kort, int typ) {
    // The header is fetched first, with a checked index: a typ outside 7-16 throws
    // std::out_of_range instead of reading past the table. If Huvud returns false, nothing is
    // drawn or written.
    if (!Huvud(Nr, Kort, kHuvuden.at(static_cast<std::size_t>(typ - 7)))) return;
    // In double, the products rounded to the micro unit: a single-precision
    // 0,05 · 2 falls just below 0,1 and would get a millivolt row of
    // 99,99999.
    double R = Resistanslistan();
    // Only type 9 makes the resistance small and only type 11 makes it large; the scaling must
    // come before U is calculated. For example, 50 divided by 1000 becomes 0.05 ohm.
    if (typ == 9) R /= Tiopotens();
    if (typ == 11) R *= Tiopotens();
    double I = Strömlistan();
    // Type 8 makes only the current small and keeps R whole, while type 9 makes both small. Type
    // 10 is the counterpart of type 11, with the large factor on the current.
    if (typ == 8 || typ == 9) I /= Tiopotens();
    if (typ == 10) I *= Tiopotens();
    // Six decimals are enough for an exact result: the scaled factors have at most three decimals
    // each, so their product has at most six.
    const auto mikro = [](double v) { return std::round(v * 1e6) / 1e6; };
    const double U = mikro(I * R);
    // Calculated for every type but shown only by 14-16, where it is a whole number. That is why
    // it can be written without decimals below: R = 5 and I = 8 give U = 40 and P = 320.
    const double P = mikro(I * U);
    // Type 9's voltage can need six decimals (0,002 · 0,002 = 0,000004):
    // it is written with six, so that no product shows as 0.
    const int dr = typ == 7 ? 0 : typ == 8 ? 0 : 5, di = typ == 7 ? 0 : typ == 8 ? 3 : 5,
              du = typ == 7 ? 0 : typ == 8 ? 3 : typ == 9 ? 6 : 5;
    const QString r = T(R, dr), i = T(I, di), u = T(U, du), p = T(P, 0);

    QString fråga, E, C, A, svar;
    const QString spänningsfråga = Txt("En resistor har resistansen #", r, " ohm.# ", "Strömmen genom resistorn är #", i,
                                       " ampere.# ", "Hur stark är spänningen över resistorn? ");
    // Each case sets the question, the explanation E, the calculation C and the answer row A. The
    // quotients need no rounding because U and P were built as products: with R = 5 and I = 8,
    // case 12 shows 40 / 8 = 5, case 15 shows 320 / 8 = 40 and case 16 shows 320 / 40 = 8.
    switch (typ) {
        case 12:
            fråga = Txt("Strömmen genom en resistor är #", i, " ampere.# ", "Spänningen över resistorn är #", u,
                        " volt.# ", "Beräkna resistorns resistans? ");
            E = "Enligt Ohms lag är resistansen lika med spänningen dividerad med strömstyrkan. ";
            C = Txt(u, " / ", i, " = ", r);
            A = Txt("ÓSvar:Ò  Resistansen är #Ó", r, " ohm.Ò# ");
            break;
        case 13:
            fråga = Txt("En resistor har resistansen #", r, " ohm.# ", "Spänningen över resistorn är #", u, " volt.# ",
                        "Hur stark är strömmen genom resistorn? ");
            E = "Enligt Ohms lag är strömmen lika med spänningen dividerad med resistansen. ";
            C = Txt(u, " / ", r, " = ", i);
            A = Txt("ÓSvar:Ò  Strömmen genom resistorn är #Ó", i, " ampere.Ò# ");
            svar = Txt("ÓSvar:Ò  Strömmen är #Ó", i, " ampere.Ò# ");
            break;
        case 14:
            fråga = Txt("Spänningen över en resistor är #", u, " volt.# ", "Strömmen genom resistorn är #", i,
                        " ampere.#", "Beräkna effekten i detta fall. ");
            E = "Enligt effektlagen beräknas en anordnings effekt genom multiplikation av spänningen med "
                "strömstyrkan. ";
            C = Txt(u, " · ", i, " = ", p);
            A = Txt("ÓSvar:Ò  Effekten är #Ó", p, " watt (voltampere).Ò# ");
            break;
        case 15:
            fråga = Txt("Effekten i en resistor är #", p, " watt.# ", "Strömmen genom resistorn är #", i, " ampere.#",
                        "Beräkna spänningen över resistorn. ");
            E = "Enligt effektlagen kan spänningen beräknas genom att man dividerar effekten med strömstyrkan. ";
            C = Txt(p, " / ", i, " = ", u);
            A = Txt("ÓSvar:Ò  spänningen är #Ó", u, " volt.Ò# ");
            break;
        case 16:
            fråga = Txt("Effekten i en resistor är #", p, " watt.# ", "Spänninen över resistorn är #", u, " volt.# ",
                        "Beräkna strömmens styrka genom resistorn. ");
            E = "Enligt effektlagen kan strömmen beräknas genom att man dividerar effekten med spänningen. ";
            C = Txt(p, " / ", u, " = ", i);
            A = Txt("ÓSvar:Ò  Strömmen genom resistorn är #Ó", i, " ampere.Ò# ");
            svar = Txt("ÓSvar:Ò  strömmen genom resistorn är #Ó", i, " ampere.Ò# ");
            break;
        // Types 7-11 share this branch, since they all ask for the voltage and differ only in the
        // size of the numbers.
        default:
            fråga = spänningsfråga;
            E = "Enligt Ohms lag är spänningen lika med strömstyrkan gånger resistansen. ";
            C = Txt(i, " · ", r, " = ", u);
            A = Txt("ÓSvar:Ò  Spänningen är #Ó", u, " volt.Ò# ");
            break;
    }
    // Only cases 13 and 16 give the short answer a wording of its own. An empty svar means that
    // the answer row of the solution is used for both, so a new case must set at least A.
    if (svar.isEmpty()) svar = A;
    QString lösning = Txt(E, NyRad(), C, typ <= 8 ? " " : "  ", NyRad(), A, NyRad());
    const auto enhet = [](double v, const char* namn) { return Txt("#(", T(v, 5), namn, ")# "); };
    // In types 10 and 11 U is a whole number, so the kilovolt and megavolt tests leave no gap
    // between them and can't both be true. 50 ohm and 800 ampere give 40000 volt and the row 40
    // kV, while 200 ohm and 16000 ampere give 3.2 MV. Below 1000 volt no row is added.
    if ((typ == 10 || typ == 11) && U > 999 && U < 1000000) lösning += enhet(U / 1000, " kV kilovolt");
    if ((typ == 10 || typ == 11) && U > 999999) lösning += enhet(U / 1000000, " MV megavolt");
    // The limit is strict, so exactly 0.1 volt gets no row. The smallest voltage, 0.000004,
    // becomes 0.004 mV, which fits in the five decimals that enhet writes.
    if (typ == 9 && U < 0.1) lösning += enhet(U * 1000, " mV millivolt");
    SkrivUppgift(Nr, fråga, lösning, Txt(svar, NyRad()), 2, 16);
}

}  // namespace

// Ohm takes the slot number by value, so the caller's Nr is left unchanged by these ten methods.
void frmFormler::Nr7(Byte& Nr, bool Kort) { Ohm(Nr, Kort, 7); }
void frmFormler::Nr8(Byte& Nr, bool Kort) { Ohm(Nr, Kort, 8); }
void frmFormler::Nr9(Byte& Nr, bool Kort) { Ohm(Nr, Kort, 9); }
void frmFormler::Nr10(Byte& Nr, bool Kort) { Ohm(Nr, Kort, 10); }
void frmFormler::Nr11(Byte& Nr, bool Kort) { Ohm(Nr, Kort, 11); }
void frmFormler::Nr12(Byte& Nr, bool Kort) { Ohm(Nr, Kort, 12); }
void frmFormler::Nr13(Byte& Nr, bool Kort) { Ohm(Nr, Kort, 13); }
void frmFormler::Nr14(Byte& Nr, bool Kort) { Ohm(Nr, Kort, 14); }
void frmFormler::Nr15(Byte& Nr, bool Kort) { Ohm(Nr, Kort, 15); }
void frmFormler::Nr16(Byte& Nr, bool Kort) { Ohm(Nr, Kort, 16); }

}  // namespace zok
