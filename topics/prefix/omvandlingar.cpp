// The volume conversions between liter, dl, cl, ml, hl and kl: one
// conversion procedure and a table of each type's variants. The drawn
// value is a whole number of hundredths or units and the result is that
// number moved by a power of ten, so every decimal shown is exact.

#include "topics/prefix/prefix.h"

#include "core/fel.h"
#include "core/slumptal.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "topics/decimaltal/decimaltal_intern.h"

#include <vector>

namespace zok {

using decimaltal::Dec;

namespace {

enum class Tal { Ental, Många, Decimal };

struct Variant {
    const char* från;
    const char* till;
    int steg;              // power of ten: positive multiplies, negative divides
    int decimalerV;        // decimals of v in the answer
    int decimalerW;        // decimals of the result
    const char* förklaring;
    const char* inledning = nullptr;   // a computed explanation: opening ...
    const char* ord = nullptr;         // ... v in words, this word and the target unit
};

struct Omvandling {
    Uppgiftshuvud huvud;
    Tal tal;
    int frågedecimaler;
    bool blankFöreEnhet;
    std::vector<Variant> varianter;
};

const Omvandling& Typ(int nr);

void SkrivOmvandling(Byte Nr, const Omvandling& o) {
    // v = tal / 10^k
    long long tal = 0;
    int k = 0;
    if (o.tal == Tal::Ental) {
        tal = SH(2, 9);
    } else {
        do tal = SH(11, 199);
        while (tal % 10 == 0);
        if (o.tal == Tal::Decimal) k = 2;
    }
    const int antal = static_cast<int>(o.varianter.size());
    const int val = SH(1, antal);
    if (val < 1 || val > antal) throw IndexFel();
    const Variant& v = o.varianter[static_cast<std::size_t>(val - 1)];
    // w = tal / 10^(k - steg); a negative scale becomes whole zeros.
    long long w = tal;
    int kw = k - v.steg;
    for (; kw < 0; ++kw) w *= 10;
    const QString förklaring =
        v.inledning ? Txt(v.inledning, TalTillText(static_cast<double>(tal)), v.ord, v.till) : QString::fromUtf8(v.förklaring);
    // The question ends with one blank before its row break, two after a
    // unit with a blank of its own (" dl ").
    const QString fråga = Txt("Omvandla ", Dec(tal, k, o.frågedecimaler), v.från, " till", v.till, NyRad());
    const QString omvandling = Txt(Dec(tal, k, v.decimalerV), v.från, " = Ó", Dec(w, kw, v.decimalerW),
                                   o.blankFöreEnhet ? " " : "", v.till);
    const QString lösning = Txt("ÓSvar:Ò", NyRad(), omvandling, "Ò ", NyRad(), "(", förklaring, ") ", NyRad());
    const QString svar = Txt("ÓSvar:Ò", NyRad(), "#", omvandling, "Ò# ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

constexpr Uppgiftshuvud Huvud14(const char* rubrik, int svårighet, const char* beskrivning) {
    return {.version = 140112, .rubrik = rubrik, .sökmärken = Sök("s123tyYSE", svårighet, "CED"),
            .beskrivning = beskrivning};
}

const std::vector<Omvandling>& Tabell() {
    static const std::vector<Omvandling> t = {
        {Huvud14("Ental dl / cl / ml till liter ", 3, "Ett ental dl eller cl eller ml skall omvandlas till liter.  "),
         Tal::Ental, 0, false,
         {{" dl", " liter", -1, 0, 1, "", "dl är förkortning för deciliter. Deci betyder tiondel. Här alltså ",
           " tiondels"},
          {" cl", " liter", -2, 0, 2, "", "cl är förkortning för centiliter. Centi betyder hundradel. Här alltså ",
           " hundradels"},
          {" ml", " liter", -3, 0, 3, "", "ml är förkortning för milliliter. Milli betyder tusendel. Här alltså ",
           " tusendels"}}},
        {Huvud14("Ental liter till dl  /  cl  / ml ", 3, "Ett ental liter skall omvandlas till dl, cl eller ml "),
         Tal::Ental, 0, true,
         {{" liter", " dl ", 1, 0, 0,
           "Deci betyder tiondel. Varje deciliter är en tiondel av en liter. #10 dl# räcker till en liter."},
          {" liter", " cl", 2, 0, 2,
           "Centi betyder hundradel. Varje centiliter är en hundradel av en liter. #100 cl# räcker till en liter."},
          {" liter", " ml", 3, 0, 3,
           "Milli betyder tusendel. Varje milliliter är en tusendel av en liter. #1000 ml# räcker till en liter."}}},
        {Huvud14("Dectal liter till dl  /  cl  / ml ", 3,
                 "Flersiffrigt decimalkommatal liter skall omvandlas till dl, cl eller ml "),
         Tal::Decimal, 2, true,
         {{" liter", " dl ", 1, 2, 1, "Ett steg med kommat vid omvandling från liter till deciliter"},
          {" liter", " cl", 2, 2, 2, "Två steg med kommat vid omvandling från liter till centiliter"},
          {" liter", " ml", 3, 2, 3, "Tre steg med kommat vid omvandling från liter till milliliter"}}},
        {Huvud14("Många  dl / cl / ml till liter ", 3,
                 "Ett 2-3-siffrigt heltal dl, cl eller ml skall omvandlas till liter.  "),
         Tal::Många, 0, false,
         {{" dl", " liter", -1, 0, 1, "Ett steg med kommat vid omvandling från deciliter till liter"},
          {" cl", " liter", -2, 0, 2, "Två steg med kommat vid omvandling från centiliter till liter"},
          {" ml", " liter", -3, 0, 3, "Tre steg med kommat vid omvandling från milliliter till liter"}}},
        {Huvud14("Dectal dl till  cl eller ml  ", 3,
                 "Flersiffrigt decimalkommatal deciliter skall omvandlas till cl eller ml  "),
         Tal::Decimal, 2, false,
         {{" dl", " cl", 1, 2, 2, "Ett steg med kommat vid omvandling från deciliter till centiliter"},
          {" dl", " ml", 2, 2, 2, "Två steg med kommat vid omvandling från deciliter till milliliter"}}},
        {Huvud14("Många ml till  dl eller cl  ", 3,
                 "Ett 2-3-siffrigt heltal ml skall omvandlas till deciliter eller centiliter.  "),
         Tal::Många, 0, false,
         {{" ml", " cl", -1, 2, 2, "Ett steg med kommat vid omvandling från milliliter till centiliter"},
          {" ml", " dl", -2, 2, 2, "Två steg med kommat vid omvandling från milliliter till deciliter"}}},
        {Huvud14("Ental hl eller kl till liter ", 2, "Ett ental hl eller kl skall omvandlas till liter.  "),
         Tal::Ental, 0, false,
         {{" hl", " liter", 2, 0, 0, "", "hl betyder hektoliter. Hekto betyder hundra. Här alltså ", " hundra"},
          {" kl", " liter", 3, 0, 0, "", "kl betyder kiloliter. Kilo betyder tusen. Här alltså ", " tusen"}}},
        {Huvud14("Ental liter till hl  /  kl ", 4, "Ett ental liter skall omvandlas till hektoliter eller kiloliter.  "),
         Tal::Ental, 0, false,
         {{" liter", " hl", -2, 0, 2,
           "hl betyder hektoliter. Hekto betyder hundra. Varje liter är en hundradel av en hektoliter."},
          {" liter", " kl", -3, 0, 3,
           "kl betyder kiloliter. Kilo betyder tusen. Varje liter är en tusendel av en kiloliter."}}},
        {Huvud14("Många liter till hl  /  kl ", 3,
                 "Ett 2-3-siffrigt heltal liter skall omvandlas till hektoliter eller kiloliter.  "),
         Tal::Många, 0, false,
         {{" liter", " hl", -2, 0, 2,
           "hl betyder hektoliter. Hekto betyder hundra. Två steg med kommat mellan liter och hektoliter."},
          {" liter", " kl", -3, 0, 3,
           "kl betyder kiloliter. Kilo betyder tusen. Tre steg med kommat mellan liter och kiloliter."}}},
        {Huvud14("Dectal hl / kl till liter", 3, "Flersiffrigt decimalkommatal hl eller kl skall omvandlas till liter.  "),
         Tal::Decimal, 3, false,
         {{" hl", " liter", 2, 2, 0,
           "hl betyder hektoliter. Hekto betyder hundra. Två steg med kommat mellan liter och hektoliter."},
          {" kl", " liter", 3, 2, 0,
           "kl betyder kiloliter. Kilo betyder tusen. Tre steg med kommat mellan liter och kiloliter."}}},
    };
    return t;
}

const Omvandling& Typ(int nr) {
    const auto& t = Tabell();
    if (nr < 8 || nr > 17) throw IndexFel();
    return t[static_cast<std::size_t>(nr - 8)];
}

void Kör(Byte& Nr, bool Kort, int nr) {
    const Omvandling& o = Typ(nr);
    if (!Huvud(Nr, Kort, o.huvud)) return;
    SkrivOmvandling(Nr, o);
}

}  // namespace

void frmPrefix::Nr8(Byte& Nr, bool Kort) { Kör(Nr, Kort, 8); }
void frmPrefix::Nr9(Byte& Nr, bool Kort) { Kör(Nr, Kort, 9); }
void frmPrefix::Nr10(Byte& Nr, bool Kort) { Kör(Nr, Kort, 10); }
void frmPrefix::Nr11(Byte& Nr, bool Kort) { Kör(Nr, Kort, 11); }
void frmPrefix::Nr12(Byte& Nr, bool Kort) { Kör(Nr, Kort, 12); }
void frmPrefix::Nr13(Byte& Nr, bool Kort) { Kör(Nr, Kort, 13); }
void frmPrefix::Nr14(Byte& Nr, bool Kort) { Kör(Nr, Kort, 14); }
void frmPrefix::Nr15(Byte& Nr, bool Kort) { Kör(Nr, Kort, 15); }
void frmPrefix::Nr16(Byte& Nr, bool Kort) { Kör(Nr, Kort, 16); }
void frmPrefix::Nr17(Byte& Nr, bool Kort) { Kör(Nr, Kort, 17); }

}  // namespace zok
