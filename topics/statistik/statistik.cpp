// The statistics window: its dispatcher and the catalogue of its types.

#include "topics/statistik/statistik.h"

#include "core/figurdata.h"
#include "core/fel.h"
#include "core/txt.h"

namespace zok {

frmStatistik::frmStatistik() {
    // A type without figures ignores a figure request.
    m_figurBaraMedFigurmetod = true;
    using K = frmStatistik;
    const std::pair<int, void (K::*)(Byte&, bool)> typer[] = {
        {1, &K::Nr1},   {2, &K::Nr2},   {3, &K::Nr3},   {4, &K::Nr4},   {5, &K::Nr5},
        {6, &K::Nr6},   {7, &K::Nr7},   {8, &K::Nr8},   {9, &K::Nr9},
        {10, &K::Nr10}, {11, &K::Nr11}, {12, &K::Nr12}, {13, &K::Nr13}, {19, &K::Nr19},
        {20, &K::Nr20}};
    for (const auto& [nr, m] : typer) m_rutter.Lägg(Rutt{nr, Metod(this, m)});
    m_rutter.Lägg(Rutt{14, Metod(this, &K::Nr14), Figur(this, &K::Nr14F)});
    m_rutter.Lägg(Rutt{16, Metod(this, &K::Nr16), Figur(this, &K::Nr16F), Figur(this, &K::Nr16s)});
    m_rutter.Lägg(Rutt{18, Metod(this, &K::Nr18), Figur(this, &K::Nr18F)});
    m_rutter.Lägg(Rutt{15, Metod(this, &K::Nr15), Figur(this, &K::Nr15F), Figur(this, &K::Nr15s)});
}

namespace {

constexpr const char* kAlla = "s123ytYSTE";

constexpr Uppgiftshuvud H(Långt version, const char* rubrik, const char* nivåer, int svårighet, const char* typer,
                          bool miniräknare, const char* beskrivning = "") {
    return {.version = version,
            .rubrik = rubrik,
            .sökmärken = Sök(nivåer, svårighet, typer),
            .miniräknare = miniräknare,
            .beskrivning = beskrivning,
            .listform = ListEnkel};
}

const Uppgiftshuvud kHuvuden[33] = {
    {},
    H(60, "Medelvärde av 4 - 8 tal", kAlla, 3, "BC", false,
      "Medelvärdet av 4 - 8 låga positiva heltal.  \nMedlet blir ett heltal. "),
    H(60, "Medelvärdet, noll(or) finns med", kAlla, 4, "C", true,
      "Beräkna medelvärdet när ett eller flera av talen är noll.  \nSvaret skall ges med en decimals noggrannhet. "),
    H(60, "Medelvärde, även negativa tal", kAlla, 4, "C", true,
      "Medelvärdet av 4 - 6 tal varav några är negativa.  \nMedlet blir ett heltal. "),
    H(60, "Medel, många av samma värde", kAlla, 5, "C", true,
      "Beräkna medel då samma värden förekommer många gånger.  \nSvaret skall ges med en decimals noggrannhet. "),
    H(60, "Medel och antal givna. Sammanl. vikt/längd? ", kAlla, 5, "RK", true,
      "Medelvärdet och antalet är givna. Totala vikten/poängen/längden skall beräknas. "),
    H(60, "En läggs till/tas bort. Hur ändras medlet? ", kAlla, 7, "PRK", true,
      "Medellönen för ett antal månader ges. Nya medlet efterfrågas om en månadslön räknas bort eller läggs till. "),
    H(60, "En byts mot annan. Nyas vikt/längd?", kAlla, 7, "PRK", true,
      "Medlet för en en grupp personers vikt/längd är givet. En person med given vikt/längd byts mot en annan med "
      "given vikt/längd. hur förändras medlet?  "),
    H(60, "En byts mot annan. Nya medlet?", kAlla, 7, "PRK", true,
      "Medlet för en en grupp personers vikt/längd är givet. En person med given vikt/längd byts mot en annan med "
      "given vikt/längd. Hur förändras medlet?  "),
    H(60, "Medianen av udda antal sorterade tal", kAlla, 2, "BCT", false,
      "Talen är uppräknade i storleksordning.  \nUdda antal positiva heltal så att medianen är mittersta talet. "),
    H(60, "Medianen av jämnt antal sorterade tal", kAlla, 4, "C", false,
      "Talen är uppräknade i storleksordning.  \nJämnt antal positiva heltal dvs två tal i mitten. "),
    H(60, "Medianen, udda antal EJ sorterade tal", kAlla, 4, "C", false,
      "Talen måste först sorteras.  \nUdda antal tal. "),
    H(60, "Medianen, samma tal finns flera gånger. ", kAlla, 4, "C", false,
      "6-9 tal. De flesta talen finns med fler än en gång.  \nSlumpvis jämnt eller udda antal tal i slumpad "
      "ordning. "),
    H(60, "Medianen även negativa tal. ", kAlla, 5, "C", false,
      "6 - 9 både positiva och negativa tal.  \nTalen i osorterad ordning. "),
    {.version = 80,
     .rubrik = "Stolpdiag. Uppskatta Medel/Median/Typ ",
     .sökmärken = Sök("s123ytYSE", 7, "BCT"),
     .miniräknare = true,
     .beskrivning = "Ett stolpdiagram visas. Medel-, median- och typvärdena skall beräknas. Medianen slumpvis alltid "
                    "antingen på ´´sista´´ ettan, ´´första´´ tvåan eller mitt emellan vid jämnt antal. ",
     .harFigur = true,
     .listform = ListEnkel},
    {.version = 140722,
     .rubrik = "Stambladsdiagram Median?, Kvartiler? ",
     .sökmärken = Sök("s123ytYS", 5, "BC"),
     .beskrivning = "Stambladsdiagram visas med raderna osorterade. Uppgift att sortera raderna och  sedan räkna sig "
                    "fram till medianen. ",
     .harFigur = true,
     .harSvarsfigur = true,
     .listform = ListInramad},
    {.version = 140907,
     .rubrik = "Uppskatta medel klasser med heltal  ",
     .sökmärken = Sök("s123ytYS", 7, "BC"),
     .beskrivning = "Givet en avprickningstabell med sex klasser med heltal av typen 30 <= x < 35. Uppskatta ett "
                    "medelvärde genom att anta att alla i resp. klass har det mittersta värdet (här 32). ",
     .harFigur = true,
     .listform = ListEnkel},
    H(140910, "Frekv, Rel.frekv, Median o Typ av betyg ", "s123ytYS", 6, "BCT", false),
    {.version = 140910,
     .rubrik = "Uppskatta medel klasser m. reella tal  ",
     .sökmärken = Sök("s123ytYS", 8, "C"),
     .beskrivning = "Givet ett histogram med sex klasser med decimaltal av typen 30 <= x < 35. Uppskatta ett "
                    "medelvärde genom att anta att alla i resp. klass har det mittersta värdet (här 32,5). ",
     .harFigur = true,
     .listform = ListEnkel},
    {.version = 140916,
     .rubrik = "Medel, Median ... Tider typ 4.45,3 min  ",
     .sökmärken = Sök(kAlla, 8, "C"),
     .beskrivning = "Givet ett antal löpartider på formatet 4.45,3 min. Vem har mediantiden?,  Variationsbredden?  "
                    "Medelresultat?,",
     .listform = ListInramad},
    H(141120, "Medianen av jämnt antal EJ sorterade tal ", kAlla, 4, "C", false,
      "Talen är inte uppräknade i storleksordning.  \nJämnt antal positiva heltal dvs två tal i mitten. "),
    H(141127, "Frekvens, Relativ frekvens, Procent", kAlla, 5, "C", true),
    H(141129, "Frekvens, Relativ frekvens ", kAlla, 2, "BCT", true),
    H(141130, "Variationsbredd Median ", kAlla, 3, "BTPRK", false),
    H(141130, "Kvartiler, Kvartilavst. Variationsbredd ", kAlla, 5, "PRK", false),
    H(141202, "Lätt Kvartiler, Kvartilavst. Variationsbredd ", kAlla, 3, "BTR", false),
    H(141203, "Definitionen av percentil ", "s3ytYSTE", 3, "BT", false),
    H(141205, "Textuppgift Percentil Procenträkning I  ", "s3ytYSTE", 6, "PRK", true),
    H(141207, "Textuppgift Percentil Procenträkning II ", "s3ytYSTE", 9, "PRK", true),
    H(160727, "Förstå standardavvikelseformeln ", kAlla, 8, "BTM", false),
    H(160727, "Beräkn. stand.avvik. enkel ", "s3ytYSTE", 8, "CKM", true),
    H(141209, "Beräkn. stand.avvik. 5 - 7 värden  ", "s3ytYSTE", 9, "PRK", true),
    H(150704, "Beräkna utifrån gausskurvans procent ", kAlla, 8, "PRK", false),
};

}  // namespace

const Uppgiftshuvud& StatistikHuvud(int typ) {
    if (typ < 1 || typ > 32) throw IndexFel();
    return kHuvuden[typ];
}

namespace statistik {

QString Taluppräkning(const std::vector<int>& t) {
    QString s;
    const std::size_t n = t.size();
    for (std::size_t i = 0; i < n; ++i) {
        s += Heltalstext(t[i]);
        if (i + 2 == n) s += QStringLiteral(" och ");
        else if (i + 1 < n) s += QStringLiteral(", ");
    }
    return s;
}

std::vector<int> LäsLista(const QString& lista) {
    const Figurdata d(lista);
    std::vector<int> t;
    for (int i = 1; i <= d.Antal(); ++i) t.push_back(d.TalSomHeltal(i));
    return t;
}

QString SkrivLista(const std::vector<int>& t) {
    QString s;
    for (std::size_t i = 0; i < t.size(); ++i) s += (i ? QStringLiteral("£") : QString()) + Heltalstext(t[i]);
    return s;
}

}  // namespace statistik

}  // namespace zok
