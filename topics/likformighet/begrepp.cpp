// The concept of similarity, the angles of similar triangles and the
// similarity sign, asked in words.

#include "topics/likformighet/likformighet.h"

#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

namespace {
constexpr const char* kNivåer = "S3ystYTEN";
}

// Fields not named here, among them the calculator and figure flags, keep their defaults. That
// suits a question asked and answered in words.
constexpr Uppgiftshuvud kNr8{
    .version = 61,
    .rubrik = "Begreppet likformighet ",
    .sökmärken = Sök(kNivåer, 2, "BDT"),
    .beskrivning = "Slumpvis fråga om vad likformighet innebär eller vad två figurer i olika förstoring sägs vara. ",
};

// Asks for the concept in one of two directions: from the description to the word, or from the
// word to its meaning.
void frmLikformighet::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    // Drawn before the question is chosen, so it uses up a random number even when the second
    // question, which has no such word, is asked.
    const char* W = SH(1, 2) == 1 ? "förminskad" : "förstorad";
    QString fråga, svar;
    if (SH(1, 2) == 1) {
        fråga = Txt("En geometrifigur (tex triangel eller fyrhörning) är ´´likadan´´ som en annan men ", W, ". ",
                    "Vad kan man i matematiken säga om två sådana figurer? ");
        svar = QStringLiteral("ÓSvar:Ò Figurerna sägs vara ´´ÓLIKFORMIGAÒ´´. ");
    } else {
        fråga = Txt("Man vet att två figurer i matematiken (tex två trianglar eller ",
                    "två fyrhörningar) är likformiga. Vad menas med det? ");
        svar = QStringLiteral("ÓSvar:Ò Om två figurer är likformiga, Óser de likadana utÒ, men den ena är en "
                              "Óförstoring eller förminskningÒ av den andra. ");
    }
    // The same text is passed as solution and as answer, because there are no steps to show
    // between them.
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr9{
    .version = 61,
    .rubrik = "Vinklarna i likformiga trianglar? ",
    .sökmärken = Sök(kNivåer, 3, "BD"),
    .beskrivning = "Slumpvis fråga om vinklarna i två likformiga trianglar eller vad man kan säga om två "
                   "trianglar, där två motsvarande vinklar är lika. ",
};

// The two questions are converses: similar triangles have equal angles, and equal angles make
// triangles similar.
void frmLikformighet::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    QString fråga, svar;
    if (SH(1, 2) == 1) {
        fråga = QStringLiteral("Vad kan man säga om vinklarna i två trianglar, som är likformiga? ");
        svar = QStringLiteral("ÓSvar: VinklarnaÒ i den ena trianglen är Ólika storaÒ som var sin vinkel i den "
                              "andra triangeln. ");
    } else {
        // Two equal pairs are enough, since the angles of a triangle add up to 180 degrees. With
        // 50 and 60 degrees in both triangles the third angle is 70 in both.
        fråga = QStringLiteral("Två vinklar i en triangel är lika med var sin vinkel i en annan triangel. Vad "
                               "kan man säga om trianglarna?  ");
        svar = QStringLiteral("ÓSvar:Ò Trianglarna är ÓlikformigaÒ. ");
    }
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

// In the texts the sign for similarity is written ¬ and the one for approximately equal Ã, while
// the title writes ~. Keep the texts' own characters when editing them.
constexpr Uppgiftshuvud kNr10{
    .version = 72,
    .rubrik = "Träna tecknet (~) för likformighet ",
    .sökmärken = Sök(kNivåer, 3, "BDT"),
    .beskrivning = "Slumpvis fråga om innebörden av tecknet ¬ och hur tecknet för likformighet ser ut. ",
};

void frmLikformighet::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    QString fråga, svar;
    if (SH(1, 2) == 1) {
        // The two known signs are shown in the same direction as the question, from sign to words;
        // the other branch goes from words to sign. Examples and question must be turned together.
        fråga = Txt("I matematiken gäller: ", NyRad(), "Ó=Ò läses #Óär exakt lika medÒ.# ", NyRad(),
                    "ÓÃÒ läses #Óär ungefär lika medÒ.#", NyRad(), "Hur läses symbolen Ó¬Ò? ", NyRad());
        svar = Txt("ÓSvar:Ò Symbolen Ó¬Ò läses #Óär likformig medÒ#. ", NyRad());
    } else {
        fråga = Txt("I matematiken gäller: ", NyRad(), "#Óär exakt lika medÒ# skrivs Ó=Ò. ", NyRad(),
                    "#Óär ungefär lika medÒ# skrivs ÓÃÒ. ", NyRad(), "Hur ser symbolen ut för #Óär likformig medÒ?# ",
                    NyRad());
        svar = Txt("ÓSvar: #är likformig medÒ# #skrivs Ó¬Ò.# ", NyRad());
    }
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr11{
    .version = 72,
    .rubrik = "Skriv/Läs TriangABC ~ TriangDEF ",
    .sökmärken = Sök(kNivåer, 3, "BDT"),
    .beskrivning = "Slumpvis läs ut ÐABC ¬ ÐDEF eller skriv med matematiksymboler triangeln ABC är likformig med "
                   "triangeln DEF. ",
};

// Uses one statement in both branches, written with symbols in one and in words in the other. The
// order of the letters carries meaning: A answers to D, B to E and C to F, so they cannot be
// reordered in one triangle alone.
void frmLikformighet::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    QString fråga, svar;
    if (SH(1, 2) == 1) {
        fråga = Txt("Skriv följande med matematikens symboler. ", NyRad(),
                    "Triangeln ABC är likformig med triangeln DEF. ", NyRad());
        svar = Txt("ÓSvar:Ò Triangeln ABC är likformig med triangeln DEF skrivs ÓÐ ABC ¬ Ð DEF.Ò ", NyRad());
    } else {
        fråga = Txt("Hur läser man följande matematiska uttryck? ", NyRad(), "#Ð ABC ¬ Ð DEF# ", NyRad());
        svar = Txt("ÓSvar:Ò Ð ABC ¬ Ð DEF läses ÓTriangeln ABC är likformig med triangeln DEF.Ò ", NyRad());
    }
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

}  // namespace zok
