#pragma once
// The graph tool's data and picture, apart from its window: the five curves
// the teacher defines (they live for the whole run, whether the window is
// loaded or not), the curve-type table, the function text written with the
// chosen coefficients, the checks of the typed picture settings, and topic
// 99 ("OH-bild"), whose one exercise is the picture: Nr1 fills the slot and
// Nr1F draws the curves, axes and tangents from this data each time a page
// is drawn.

#include "core/generator.h"
#include "core/omvandla.h"

#include <QRegularExpression>
#include <QString>

#include <functional>
#include <optional>

namespace zok {

// One curve type of the graph tool (1..10).
struct Kurvtyp {
    const char16_t* namn;      // the list's name
    const char16_t* formel;    // the formula heading, marked up
    char16_t bokstav;          // the drawing family letter
    int rutor;                 // coefficient boxes enabled: A..(A + rutor - 1)
    const char16_t* rubrik;    // the heading's name
    const char16_t* ändelse;   // what follows it ("n " or " ")
};
// Type t (1..10); nullptr for any other number.
const Kurvtyp* KurvtypNr(int t);

struct Grafkurvor {
    // Index 0 is never used; curve k uses index k.
    Byte Kurvtypnummer[6] = {};
    QString Kurvbokstav[6];
    Enkel Koeff[6][6] = {};          // [coefficient A..F][curve]
    QString KoeffText[6][6];
    QString TangentText[5][6];       // [tangent box 1..5 - 1][curve]
    Enkel TangentX[5][6] = {};
    Byte AktuellKurva = 0;
    Byte ValdKurvtyp = 0;
    QString Visningstext;
    Heltal AntalRutor = 0;
    // Empty coordinate system: axes and tangents only. Cleared by every load
    // of the window.
    bool TomtKoordinatsystem = false;
};
// The run's one set of curves.
Grafkurvor& Grafverktyget();
// Forgets every curve (tests).
void ÅterställGrafverktyget();

// A coefficient or tangent text as a number: the whole text a number with
// a sign and a decimal comma or point (LäsRutetal), an empty box 0. A text
// that is no such number gives nothing, and so does a number beyond the
// single range.
std::optional<double> LäsKurvtal(const QString& text);
// The refusal of a text LäsKurvtal gives nothing for, for the box's "vad"
// ("en koefficient", "ett x-värde"): what was typed is no number, or the
// number is too large.
QString KurvtalFel(const QString& text, const QString& vad);

// A setting box's text (the coordinate window, the picture's millimetres) as
// the whole number it shows. Nothing for an empty text, a text that is no
// whole number (a decimal too), or a value beyond 16 bits.
std::optional<Heltal> LäsInställning(const QString& text);

// The function of curve type typ with coefficients a..e, marked up, starting
// "n" (not for the line) and "   y = ". varning is called with the message
// of a cos/cot/sin/tan curve with B = 0 and of type 5 with C = 0.
QString Funktionstext(int typ, const double (&k)[5],
                      const std::function<void(const QString&)>& varning = {});

// Why a picture setting is refused ("" when it is taken): a side of 1..574
// mm and distances of 3..577 mm keep the page writer's twips in 16 bits.
QString BildinställningFel(int storlek, int höger, int nedåt);
// True when a picture of that side at those distances leaves the 210 x 285
// mm sheet (the sheet check warns but keeps the values).
bool UtanförPapperet(int storlek, int höger, int nedåt);
inline const QString kUtanförPapperet = QStringLiteral("Din bild hamnar helt eller delvis utabför papperet!");

// The picture of the five curves in the square of side bredd twips at Ut()'s
// current position.
void RitaGrafbild(float bredd);

// Topic 99: the graph tool's picture as exercise 1.
class frmOHBild : public Momentgenerator {
public:
    static constexpr int Moment = 99;
    frmOHBild();
    void Nr1(Byte& Nr, bool Kort);
    void Nr1F(Byte Nr, const QString& Parameter, float Bredd);
};

}  // namespace zok
