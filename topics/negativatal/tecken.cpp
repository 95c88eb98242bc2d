// Signs, products and quotients: writing +5 and (-5) simply, products and
// quotients with one or two negative numbers. Each answer sheet gives the
// answer and, in brackets, the rule the exercise practises.

#include "topics/negativatal/negativatal.h"
#include "topics/negativatal/negativatal_intern.h"

#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using negativatal::kNivåerS23;

namespace {

// The answer row, then the rule on the answer sheet; the short answer is the
// answer row alone.
void SkrivMedRegel(Byte Nr, const QString& fråga, const QString& svarsrad, const char* regel) {
    // The line break after the answer row is added here for both texts, so callers pass the row
    // without one.
    SkrivUppgift(Nr, fråga, Txt(svarsrad, NyRad(), regel), Txt(svarsrad, NyRad()), 0, 11);
}

// Two different sizes from 2 to 9: m, then n.
struct Storlekar {
    int m, n;
};
// The order of the fields matters, since callers unpack the pair by position. In the divisions m
// becomes the quotient and n the divisor.
Storlekar DraStorlekar() {
    const int m = SlumpaHeltal(2, 9, 0);
    // Excluding m keeps the sizes apart, so a product is never a square and a quotient never
    // equals its divisor.
    const int n = SlumpaHeltal(2, 9, m);
    return {m, n};
}

}  // namespace

constexpr Uppgiftshuvud kNr10{
    .version = 60,
    .rubrik = "Skriv (+5) enklare ",
    .sökmärken = Sök(kNivåerS23, 2, "BDT"),
    .beskrivning = "Tal utan tecken framför har ett ´´osynligt plustecken´´ framför sig. ",
};

void frmNegativaTal::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    const int m = SlumpaHeltal(2, 15, 0);
    SkrivMedRegel(Nr, Txt("Skriv talet +", m, " på enklast möjliga sätt. "), Txt("ÓSvar: ", m, "Ò"),
                  "(Ett tal utan tecken framför sig är ett positivt tal. Plustecknet sätts ibland ut för "
                  "tydlighetens skull.) ");
}

constexpr Uppgiftshuvud kNr11{
    .version = 60,
    .rubrik = "Skriv (-5) enklare ",
    .sökmärken = Sök(kNivåerS23, 3, "BDT"),
    .beskrivning = "Ibland måste man sätta parentes runt ett negativt tal. ",
};

// The minus sign is part of the text and m itself stays positive. For m = 5 the question shows
// (-5) and the answer drops only the parentheses, giving -5.
void frmNegativaTal::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    const int m = SlumpaHeltal(2, 15, 0);
    SkrivMedRegel(Nr, Txt("Skriv talet (-", m, ") på enklast möjliga sätt. "), Txt("Svar: Ó-", m, "Ò"),
                  "(Parentes sätts runt ett  tal med tecken, om det finns risk för missförstånd.) ");
}

constexpr Uppgiftshuvud kNr12{
    .version = 60,
    .rubrik = "Multiplicera 6 · (-3) ",
    .sökmärken = Sök(kNivåerS23, 4, "CH"),
    .beskrivning = "Multiplikation mellan ett positivt och ett negativt tal. ",
};

void frmNegativaTal::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    // Chooses which factor carries the minus sign: 0 the first, 1 the second. The excluded value 2
    // lies outside the range, so both outcomes remain possible.
    const int k = SlumpaHeltal(0, 1, 2);
    const auto [m, n] = DraStorlekar();
    const QString produkt = k == 0 ? Txt("(", -m, ") · ", n) : Txt(m, " · (", -n, ")");
    // The product is negative whichever factor has the sign, so one expression serves both forms.
    // With m = 6 and n = 3, both (-6) · 3 and 6 · (-3) give -18.
    SkrivMedRegel(Nr, Txt("Multiplicera  ", NyRad(), "#", produkt, "#"), Txt("ÓSvar: ", -(m * n), "Ò"),
                  "(Multipliceras två faktorer med OLIKA TECKEN blir produkten NEGATIV.) ");
}

constexpr Uppgiftshuvud kNr13{
    .version = 60,
    .rubrik = "Multiplicera (-6) · (-3) ",
    .sökmärken = Sök(kNivåerS23, 4, "CH"),
    .beskrivning = "Multiplikation mellan två negativa tal. ",
};

void frmNegativaTal::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    const auto [m, n] = DraStorlekar();
    // Both minus signs are written as text around positive sizes, so the answer is simply m * n,
    // from 6 to 72.
    SkrivMedRegel(Nr, Txt(" Multiplicera ", NyRad(), "# (-", m, ") · (-", n, ")# "), Txt("ÓSvar: ", m * n, "Ò"),
                  "(Multipliceras två faktorer med LIKA TECKEN blir produkten POSITIV.) ");
}

// The contents list shows the divisions as stacked fractions.
constexpr Uppgiftshuvud kNr14{
    .version = 60,
    .rubrik = "Dividera 6 / (-3) ",
    .sökmärken = Sök(kNivåerS23, 4, "CH"),
    .beskrivning = "Division mellan ett positivt och ett negativt tal. ",
    .listform = {Listform::Slag::Inramad, "Dividera  ß6÷- 3¶ "},
};

void frmNegativaTal::Nr14(Byte& Nr, bool Kort) {
    // This type has its own list form in kNr14, and its header goes through HuvudMedListrubrik
    // instead of Huvud; type 15 does the same.
    if (!HuvudMedListrubrik(Nr, Kort, kNr14)) return;
    const int k = SlumpaHeltal(0, 1, 2);
    const auto [m, n] = DraStorlekar();
    // Built backwards from the answer m, so the division is whole.
    const int p = m * n;
    // The sign sits on the dividend or on the divisor, and the quotient is -m either way. With m =
    // 2 and n = 3, p is 6, and both (-6) / 3 and 6 / (-3) give -2.
    const QString kvot = k == 0 ? Txt("(", -p, ") / ", n) : Txt(p, " / (", -n, ")");
    SkrivMedRegel(Nr, Txt("Dividera ", NyRad(), "#", kvot, "# "), Txt("ÓSvar: ", -m, "Ò"),
                  "(Divideras två tal med OLIKA TECKEN blir kvoten NEGATIV.) ");
}

constexpr Uppgiftshuvud kNr15{
    .version = 60,
    .rubrik = "Dividera (-9) / (-3) ",
    .sökmärken = Sök(kNivåerS23, 4, "CH"),
    .beskrivning = "Division mellan två negativa tal. ",
    .listform = {Listform::Slag::Inramad, "Dividera  ß- 9÷- 3¶ "},
};

void frmNegativaTal::Nr15(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr15)) return;
    const auto [m, n] = DraStorlekar();
    // The dividend is the product of quotient and divisor, so the division comes out whole. With m
    // = 4 and n = 3 the question is (-12) / (-3) and the answer is 4.
    SkrivMedRegel(Nr, Txt("Dividera ", NyRad(), "#(-", m * n, ") / (-", n, ")# "), Txt("ÓSvar: ", m, "Ò"),
                  "(Divideras två tal med LIKA TECKEN blir kvoten POSITIV.) ");
}

}  // namespace zok
