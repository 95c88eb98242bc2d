#pragma once
// What every topic generator is built from.
//
// An exercise type is one method NrN(Byte& Nr, bool Kort) that fills slot Nr,
// plus optional figure methods that draw its question or answer figure. The
// fixed first steps of filling a slot (version, title, search tags,
// calculator flag, then figure flags, description and the contents-listing
// line) are driven by the type's header record through Huvud(); the method
// itself writes only its texts, figure data, writing rows and display size:
//
//     void frmProcent::Nr1(Byte& Nr, bool Kort) {
//         if (!Huvud(Nr, Kort, kHuvudNr1)) return;
//         ... draw the numbers, build the texts ...
//         SkrivUppgift(Nr, fråga, lösning, svar, skrivrader, skärmFaktor);
//     }
//
// A topic generator's dispatcher KörFrånFormuläret is a routing table from
// exercise number to exercise method and figure methods, run by Ruttabell.

#include "core/omvandla.h"

#include <QString>

#include <limits>
#include <cstdint>
#include <functional>
#include <vector>

namespace zok {

// How a type's search tags are built.
struct Sökmärkesregel {
    enum class Byggare : unsigned char { Ingen, Första, Andra, Fast };
    Byggare byggare = Byggare::Ingen;
    const char* nivåer = "";
    int svårighet = 0;
    const char* typer = "";

    QString Bygg() const;
};
// SkapaSökmärken(Nivåer, Svårighet, Typer)
constexpr Sökmärkesregel Sök(const char* nivåer, int svårighet, const char* typer) {
    return {Sökmärkesregel::Byggare::Första, nivåer, svårighet, typer};
}
// SkapaSökmärken2(Nivåer, Typer, Svårighet)
constexpr Sökmärkesregel Sök2(const char* nivåer, const char* typer, int svårighet) {
    return {Sökmärkesregel::Byggare::Andra, nivåer, svårighet, typer};
}
// A tag string written as it stands.
constexpr Sökmärkesregel SökFast(const char* märken) {
    return {Sökmärkesregel::Byggare::Fast, märken, 0, ""};
}

// The contents-listing line of a type.
struct Listform {
    enum class Slag : unsigned char {
        Inramad,    // "#" n ". " title "# "  (one unbreakable unit)
        Enkel,      // n ". " title
        Utelämnad,  // stays out of the contents printout: title "  ", empty line
        Genereras,  // no listing line: the type is generated as usual
    };
    Slag slag = Slag::Inramad;
    const char* egenText = nullptr;      // a text of the type's own in place of the title
    bool utanBlankEfterSlut = false;     // the closing "#" without its blank
};
inline constexpr Listform ListInramad{};
inline constexpr Listform ListEnkel{Listform::Slag::Enkel};

// The version of a type that writes none: the slot keeps the version of
// whatever exercise it held before.
inline constexpr Långt kUtanVersion = std::numeric_limits<Långt>::min();

struct Uppgiftshuvud {
    Långt version = 0;   // kUtanVersion: left as the slot holds it
    const char* rubrik = "";
    Sökmärkesregel sökmärken{};
    bool miniräknare = false;
    const char* beskrivning = "";
    bool harFigur = false;
    bool harSvarsfigur = false;
    Listform listform{};
};

// Steps 1-8 of filling slot Nr from the header. Returns true when the
// exercise method must go on and generate the exercise; false after a
// header-only pass or a contents-listing line. A header starts a new
// exercise for the name memory (NyUppgiftNamn).
bool Huvud(Byte Nr, bool Kort, const Uppgiftshuvud& h);
// Huvud for a type whose contents line shows a title of its own
// (listform.egenText): in the listing modes the slot keeps that title too.
bool HuvudMedListrubrik(Byte Nr, bool Kort, const Uppgiftshuvud& h);

// The generated fields of slot Nr after the header: question, worked
// solution, short answer, writing rows and display size.
void SkrivUppgift(Byte Nr, const QString& fråga, const QString& lösning, const QString& svar, Byte skrivrader,
                  Byte skärmFaktor);

// The contents-listing line of slot Nr in the current listing mode.
QString Listrad(Byte Nr, const QString& rubrik, const QString& beskrivning, const Listform& form,
                bool detaljerad);

using Uppgiftsmetod = std::function<void(Byte& Nr, bool Kort)>;
using Figurmetod = std::function<void(Byte Nr, const QString& Parameter, float Bredd)>;

struct Rutt {
    int nummer = 0;
    Uppgiftsmetod uppgift;
    Figurmetod fråga{};   // drawn for "f" / "F"
    Figurmetod svar{};    // drawn for "s" / "S"
};

// The seed of a figure's random values: from the exercise number, the
// figure kind ('f' question, 's' answer) and the figure data.
std::uint64_t Figurfrö(int UppgiftIMomentetIn, char16_t bild, const QString& Parameter);

class Ruttabell {
public:
    Ruttabell() = default;
    Ruttabell(std::vector<Rutt> rutter);
    void Lägg(Rutt r);

    const Rutt* Hitta(int nummer) const;
    // The dispatcher: runs the route of the exercise number, or nothing. An
    // exercise method runs inside one exercise's name memory (NamnIUppgift).
    // A figure method draws its random values (if any) from a source seeded
    // by Figurfrö, not from the program's source: a figure is a function of
    // its slot's data, so the preview, the printout and every later drawing
    // of one slot show the same figure, and drawing takes nothing from the
    // numbers later exercises are generated from.
    void Kör(int UppgiftIMomentetIn, int UtskriftsNummerIn, bool KortIn, const QString& BildIn,
             const QString& ParameterF, const QString& ParameterS, float Bredd) const;
    const std::vector<Rutt>& Rutter() const { return m_rutter; }

private:
    std::vector<Rutt> m_rutter;
    std::vector<int> m_index;   // exercise number -> position in m_rutter, -1 when none
};

// Binds member methods of a generator for its routing table.
template <class G>
Uppgiftsmetod Metod(G* g, void (G::*m)(Byte&, bool)) {
    return [g, m](Byte& nr, bool kort) { (g->*m)(nr, kort); };
}
template <class G>
Figurmetod Figur(G* g, void (G::*m)(Byte, const QString&, float)) {
    return [g, m](Byte nr, const QString& p, float b) { (g->*m)(nr, p, b); };
}

// A topic generator: a dispatcher and the exercise types behind it.
class Momentgenerator {
public:
    virtual ~Momentgenerator() = default;
    virtual void KörFrånFormuläret(int UppgiftIMomentetIn, int UtskriftsNummerIn, bool KortIn,
                                   const QString& BildIn = {}, const QString& ParameterF = {},
                                   const QString& ParameterS = {}, float Bredd = 0) {
        if (m_figurBaraMedFigurmetod && !BildIn.isEmpty()) {
            const Rutt* r = m_rutter.Hitta(UppgiftIMomentetIn);
            if (r && !r->fråga && !r->svar) return;
        }
        m_rutter.Kör(UppgiftIMomentetIn, UtskriftsNummerIn, KortIn, BildIn, ParameterF, ParameterS,
                     Bredd);
    }
    const Ruttabell& Rutter() const { return m_rutter; }
    // Exercise numbers the generator answers beyond its topic's count.
    virtual std::vector<int> ExtraNummer() const { return {}; }
    // The figure methods that no exercise number reaches, each beside the
    // exercise method that writes its figure data, under that method's
    // number. KörFrånFormuläret never reads this table; it is how those
    // figures are drawn (RitaFigurUtanNummer) and swept.
    const Ruttabell& UtanNummer() const { return m_utanNummer; }

protected:
    Ruttabell m_rutter;
    Ruttabell m_utanNummer;
    // A figure request for a type without figure methods does nothing.
    // Without it such a request runs the exercise method, which would draw
    // new numbers into a slot whose question is already on the page,
    // parting question and answer sheet.
    bool m_figurBaraMedFigurmetod = false;
};

}  // namespace zok
