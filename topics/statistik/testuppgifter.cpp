// The developer's test exercises of the statistics window: fixed texts that
// try the markup's special characters and a printed figure, a skeleton
// exercise, and a test normal curve. No exercise number leads here; a
// developer calls them directly.

#include "topics/statistik/statistik.h"

#include "core/omvandla.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utdiagram.h"

namespace zok {

namespace {

constexpr const char* kÖvriga = "Testar övriga tecken ";

constexpr Uppgiftshuvud Testhuvud(const char* rubrik, bool harFigur) {
    return {.version = 140628,
            .rubrik = rubrik,
            .sökmärken = Sök("1", 7, "t"),
            .beskrivning = kÖvriga,
            .harFigur = harFigur,
            .listform = ListInramad};
}

// Question and worked solution of a test exercise; the short answer, the
// writing rows and the display size stay as the slot held them.
void Testtext(Byte Nr, const QString& text) {
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext = text;
    p.Lösningstext = text;
}

QString Rader(std::initializer_list<const char*> rader) {
    QString s;
    for (const char* r : rader) s += Txt(r, NyRad());
    return s;
}

}  // namespace

void frmStatistik::Nr96(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Testhuvud("Testar Textstorlek vid utskrift ", true))) return;
    Plats(Nr).FigurParameter.clear();
    Testtext(Nr, Txt(" Testar textstorlek på skrivaren ", NyRad()));
}

void frmStatistik::Nr95(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Testhuvud("Testar Avprickning ", true))) return;
    Plats(Nr).FigurParameter.clear();
    Testtext(Nr, Txt(" Testar Avprickninstabellen ", NyRad()));
}

void frmStatistik::Nr87(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Testhuvud("Testar Gausskurva ", true))) return;
    Plats(Nr).FigurParameter.clear();
    Testtext(Nr, Txt(" Testar Gausskurvan ", NyRad()));
}

void frmStatistik::Nr99(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Testhuvud(kÖvriga, false))) return;
    QString s = QString::fromUtf8("Ø         ");
    for (int c = 97; c <= 122; ++c) s += Txt(c, " ", QChar(static_cast<char16_t>(c)), "       ");
    Testtext(Nr, s);
}

void frmStatistik::Nr97(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Testhuvud(kÖvriga, false))) return;
    Testtext(Nr, Rader({"130 é", "131  â", "133  à", "135  ç", "136  ê", "137  ë", "138  è", "139  ï", "141  ì",
                        "147  ô", "149  ò", "230  µ", "150  û", "151  ù", "152  ÿ", "231  þ"}));
}

void frmStatistik::Nr94(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Testhuvud(kÖvriga, false))) return;
    Testtext(Nr, Rader({"155  ø", "160  á", "161  í", "162  ó", "163  ú", "164  ñ", "210  Ê", "211  Ë", "215  Î",
                        "216  Ï", "226  Ô", "229  Õ", "231  þ"}));
}

// The skeleton: empties the solution and the short answer and keeps the
// question the slot held.
void frmStatistik::Nr98(Byte& Nr, bool Kort) {
    constexpr Uppgiftshuvud h{.version = 150702,
                              .rubrik = "",
                              .sökmärken = Sök("s123ytYSTE", 5, "C"),
                              .beskrivning = " ",
                              .listform = ListEnkel};
    if (!Huvud(Nr, Kort, h)) return;
    Uppgiftsplats& p = Plats(Nr);
    p.Lösningstext.clear();
    p.Svarstext.clear();
    p.Skrivrader = 0;
    p.SkärmFaktor = 76;
}

void frmStatistik::Nr95F(Byte Nr, QString& Parameter, float) { Parameter = Plats(Nr).FigurParameter; }

void frmStatistik::Nr98F(Byte Nr, QString& Parameter, float BreddIn) {
    const Heltal w = CInt(BreddIn);
    Parameter = Plats(Nr).FigurParameter;
    UtDiagram().GaussKurva(w, QStringLiteral("1111111"), QString::fromUtf8("yá1111111"), 2,
                           QStringLiteral("11111111"), QString::fromUtf8("£23£8,7£2,103£20££632£"), QString(), 0, 0,
                           0);
}

}  // namespace zok
