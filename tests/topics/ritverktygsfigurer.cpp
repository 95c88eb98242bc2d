/*
 * Draws the figures of eleven drawing tools from seeded random settings. RitaRitverktyg makes one
 * random source per tool and seed and lets Ställ clear the shared state, write the tool's example,
 * vary it and load the tool's window; a refusal sends it round again with fresh draws. Entries in
 * RitVerktygsVal have to be in place before the window loads, while sizes and some values are
 * typed into its boxes afterwards. Values kept outside the entries are collected in a separate
 * text, so that a failure's message can tell them too.
 */
#include "ritverktygsfigurer.h"

#include "core/layoutinstallningar.h"
#include "core/ritverktygsval.h"
#include "core/utyta.h"
#include "tools/ritverktyg/frmenhetscirkeln.h"
#include "tools/ritverktyg/frmritacirkeldiagram.h"
#include "tools/ritverktyg/frmritahistogram.h"
#include "tools/ritverktyg/frmritaladagram.h"
#include "tools/ritverktyg/frmritalinjediagram.h"
#include "tools/ritverktyg/frmritaratblock.h"
#include "tools/ritverktyg/frmritastapeldiagram.h"
#include "tools/ritverktyg/frmritastolpdiagram.h"
#include "tools/ritverktyg/frmritatriangel.h"
#include "tools/ritverktyg/frmstambladsdiagram.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace zok::test {
namespace {

// A chart tool's own checks, as its preview and continue run them.
struct Diagramprövning : Diagramverktyg {
    // A value is a refusal, nothing means the settings pass. The pointer to Kontrollera is formed
    // through the derived struct, the way C++ gives a derived class access to a protected base
    // member, and can then be applied to any chart window.
    static std::optional<QString> Vägran(Diagramverktyg& v) { return (v.*(&Diagramprövning::Kontrollera))(); }
};

const std::array<const char16_t*, 14> kOrd{u"Bo",    u"Fia", u"Höjd", u"Sida",  u"Alf",   u"Kaj", u"Pris",
                                          u"Antal", u"Ida", u"Lisa", u"Myran", u"Orvar", u"bas", u"Mg"};
const std::array<const char16_t*, 6> kRubriker{u"Poäng på provet", u"Längd (cm)", u"Antal elever",
                                               u"Väder i maj",     u"Resultat",   u"Triangel "};

// All draws come from one engine, so their order is part of the result: a call added or moved
// changes the later values of the same seed. mt19937 gives the same numbers everywhere, but the
// standard leaves the distributions' method open, so another library may draw other figures.
class Slumpen {
public:
    explicit Slumpen(std::uint32_t frö) : m_g(frö) {}
    int Heltal(int a, int b) { return std::uniform_int_distribution<int>(a, b)(m_g); }
    bool Ja(double andel) { return std::uniform_real_distribution<double>(0, 1)(m_g) < andel; }
    template <class T, std::size_t N>
    const T& Ur(const std::array<T, N>& a) { return a[static_cast<std::size_t>(Heltal(0, static_cast<int>(N) - 1))]; }
    // A number as the teacher types it, with a decimal comma at times.
    QString Tal(int a, int b, bool decimal = false) {
        const int hel = Heltal(a, b);
        if (decimal && Ja(0.3) && hel < b) return QString::number(hel) + QStringLiteral(",") + QString::number(Heltal(1, 9));
        return QString::number(hel);
    }
    // A title or an axis's text: a word or a few.
    QString Rubrik() { return Ja(0.5) ? QString::fromUtf16(Ur(kOrd)) : QString::fromUtf16(Ur(kRubriker)); }
    // A label a teacher might write in a figure.
    QString Etikett() {
        static const std::array<const char16_t*, 7> bokstäver{u"x", u"y", u"z", u"a", u"b", u"c", u"h"};
        // Eight equally likely outcomes; 7 falls to default, so about one label in eight is empty,
        // and callers that need a text must replace it.
        switch (Heltal(0, 7)) {
        case 1: return QString::fromUtf16(Ur(kOrd));
        case 5: return QString::fromUtf16(Ur(kRubriker));
        case 0: {
            QString p(QChar(u'A' + Heltal(0, 25)));
            if (Ja(0.15)) p += QChar(u'\'');
            else if (Ja(0.15)) p += QString::number(Heltal(1, 3));
            return p;
        }
        case 2: {
            static const std::array<const char16_t*, 3> enheter{u" cm", u" m", u" mm"};
            const QString t = Tal(1, 40, true) + QString::fromUtf16(Ur(enheter));
            return Ja(0.5) ? QStringLiteral(" ") + t + QStringLiteral(" ") : t;
        }
        case 3: return Ja(0.7) ? QString::number(Heltal(1, 179)) + QStringLiteral("°") : QStringLiteral("x°");
        case 4: return Tal(0, 999, true);
        case 6: return QString::fromUtf16(Ur(bokstäver));
        default: return QString();
        }
    }

    // What a narrow box of a corner or an angle holds: its text box shows
    // three or four characters, a point's name, a letter, a number or an
    // angle's size.
    QString Kort() {
        static const std::array<const char16_t*, 7> bokstäver{u"x", u"y", u"z", u"a", u"b", u"c", u"h"};
        // Cases 0 and 1 share a branch, so two in five are point names. The longest result is four
        // characters, such as 179°, and none is empty.
        switch (Heltal(0, 4)) {
        case 0:
        case 1: {
            QString p(QChar(u'A' + Heltal(0, 25)));
            if (Ja(0.15)) p += QChar(u'\'');
            else if (Ja(0.15)) p += QString::number(Heltal(1, 3));
            return p;
        }
        case 2: return QString::fromUtf16(Ur(bokstäver));
        case 3: return QString::number(Heltal(1, 999));
        default: return Ja(0.7) ? QString::number(Heltal(1, 179)) + QStringLiteral("°") : QStringLiteral("x°");
        }
    }

private:
    std::mt19937 m_g;
};

// Every entry the example filled with a text that has letters gets a new
// label, a title's and an axis's (rubriker) a title, a narrow box's (korta)
// a short label, but the ones in behåll.
void NyaEtiketter(Slumpen& s, std::initializer_list<int> rubriker, std::initializer_list<int> behåll = {},
                  std::initializer_list<int> korta = {}) {
    Ritverktygsval& e = RitVerktygsVal();
    const auto bland = [](std::initializer_list<int> l, int i) { return std::find(l.begin(), l.end(), i) != l.end(); };
    for (int i = 1; i <= 150; ++i) {
        // behåll wins over the other lists. Entries in rubriker and korta are replaced even when
        // empty or numeric; for the rest the test for a letter spares numbers, switches and empty
        // entries.
        if (bland(behåll, i)) continue;
        if (bland(rubriker, i)) e[i] = s.Rubrik();
        else if (bland(korta, i)) e[i] = s.Kort();
        else if (std::any_of(e[i].begin(), e[i].end(), [](QChar c) { return c.isLetter(); })) e[i] = s.Etikett();
    }
}

struct Mått {
    QString sida, uppifrån, vänster;
};
Mått SlumpaMått(Slumpen& s) {
    // The side plus its offset stays within 297 down and 210 across: a side of 190 leaves 0 to 20
    // from the left. As the side is at most 190, at least 107 remains downwards and the cap of 60
    // decides.
    const int sida = s.Heltal(40, 190);
    return {QString::number(sida), QString::number(s.Heltal(0, std::min(60, 297 - sida))),
            QString::number(s.Heltal(0, 210 - sida))};
}

template <class F>
F& Laddad() {
    // Fönster<F>() hands out a window that may still be loaded from an earlier figure; it is
    // loaded again so that it takes up the entries just written. Hence the callers write the
    // entries first.
    F& f = Fönster<F>();
    if (f.Laddat()) f.Unload();
    f.Load();
    return f;
}

QString Inställningen() {
    const Ritverktygsval& e = RitVerktygsVal();
    QStringList delar;
    for (int i = 1; i <= 150; ++i)
        if (!e[i].isEmpty()) delar << QString::number(i) + QStringLiteral("=") + e[i];
    return delar.join(QLatin1Char(' '));
}

// Settings for tool `verktyg` from s, the window loaded with them; the
// window, or nothing when the tool refuses them.
Ritverktygsfönster* Ställ(int verktyg, Slumpen& s, QString& extra) {
    TömRitverktygsläget();
    SkrivRitexempel(verktyg);
    Ritverktygsval& e = RitVerktygsVal();
    const Mått m = SlumpaMått(s);
    const auto Storlek = [&](Textruta& sida, Textruta& uppifrån, Textruta& vänster) {
        sida.SetText(m.sida);
        uppifrån.SetText(m.uppifrån);
        vänster.SetText(m.vänster);
    };
    const auto Skala = [&](int start, int slut) {
        e[start] = QStringLiteral("0");
        // A multiple of 5 from 10 to 200; the end is read back from the entry so that the values
        // drawn later lie between 0 and the scale's end.
        e[slut] = QString::number(s.Heltal(2, 40) * 5);
        return static_cast<int>(LäsRittal(e[slut]));
    };
    const auto Diagram = [&](auto& f) -> Ritverktygsfönster* {
        // The size goes in before the check, so the check sees the window as it will be drawn. The
        // pointer returned refers to the window from Laddad, not to a new object.
        Storlek(f.txtStorlek, f.txtUppifrån, f.txtHöger);
        if (Diagramprövning::Vägran(f)) return nullptr;
        return &f;
    };
    switch (verktyg) {
    case 1: {
        // The corner boxes are narrow.
        NyaEtiketter(s, {113}, {}, {11, 12, 13, 14, 15, 16, 17, 18});
        Rätblocksinställningar& r = Rätblocket();
        r.RätblockBas = static_cast<Enkel>(s.Heltal(1, 9));
        r.RätblockHöjd = static_cast<Enkel>(s.Heltal(1, 9));
        r.RätblockDjup = static_cast<Enkel>(s.Heltal(1, 9));
        r.RätblockRotera = static_cast<Enkel>(s.Heltal(-40, 40));
        r.RätblockFrånSidan = static_cast<Enkel>(s.Heltal(-50, 50));
        r.RätblockUppifrån = static_cast<Enkel>(s.Heltal(-50, 50));
        const int störst = static_cast<int>(std::max({r.RätblockBas, r.RätblockHöjd, r.RätblockDjup}));
        // The distance exceeds the longest edge by at least 1 and is never under 6: edges 9, 4 and
        // 2 give 10 to 60, edges 3, 2 and 1 give 6 to 60.
        r.RätblockAvstånd = static_cast<Enkel>(s.Heltal(std::max(6, störst + 1), 60));
        RitStorlekMm() = static_cast<Enkel>(LäsRittal(m.sida));
        extra = QStringLiteral(" mått %1x%2x%3 uppifrån %4 sidan %5 avstånd %6 vrid %7")
                    .arg(r.RätblockBas)
                    .arg(r.RätblockHöjd)
                    .arg(r.RätblockDjup)
                    .arg(r.RätblockUppifrån)
                    .arg(r.RätblockFrånSidan)
                    .arg(r.RätblockAvstånd)
                    .arg(r.RätblockRotera);
        auto& f = Laddad<frmRitaRätblock>();
        Storlek(f.txtStorlek, f.txtmmUppifrån, f.txtHöger);
        if (KontrolleraRätblocket()) return nullptr;
        return &f;
    }
    case 2: {
        // The corner and angle boxes are narrow.
        NyaEtiketter(s, {30}, {}, {6, 7, 8, 12, 13, 14});
        const int a = s.Heltal(2, 15), b = s.Heltal(2, 15);
        // Keeps the triangle inequality strict: sides 5 and 8 leave 4 to 12 for the third. With
        // both at least 2 the range is never empty; 2 and 2 give 1 to 3.
        const int c = s.Heltal(std::abs(a - b) + 1, a + b - 1);
        e[2] = QString::number(a);
        e[3] = QString::number(b);
        e[4] = QString::number(c);
        e[5] = QString::number(s.Heltal(0, 359));
        for (int n = 0; n < 3; ++n) {
            e[15 + n] = s.Ja(0.15) ? QStringLiteral("1") : QStringLiteral("0");
            // Name and label follow the same switch and are emptied without it, so nothing from
            // the example remains. D, E and F are the names for n = 0, 1 and 2.
            const bool höjd = s.Ja(0.25);
            e[18 + n] = höjd ? QStringLiteral("1") : QStringLiteral("0");
            e[21 + n] = höjd && s.Ja(0.6) ? QString(QChar(u'D' + n)) : QString();
            e[24 + n] = höjd ? s.Etikett() : QString();
        }
        auto& f = Laddad<frmRitaTriangel>();
        Storlek(f.txtStorlek, f.txtUppifrån, f.txtHöger);
        if (!ÄrTriangel(e[2], e[3], e[4])) return nullptr;
        return &f;
    }
    case 3: {
        NyaEtiketter(s, {2, 60, 61});
        const int slut = Skala(9, 10);
        const int antal = s.Heltal(3, 12);
        for (int i = 1; i <= 12; ++i) {
            e[14 + i] = i <= antal ? QString::number(s.Heltal(0, slut)) : QString();
            e[26 + i] = i <= antal ? QString::number(s.Heltal(0, 7)) : QString();
        }
        e[7] = QString::number(s.Heltal(1, 20));
        e[63] = QString::number(s.Heltal(0, 100));
        return Diagram(Laddad<frmRitaHistogram>());
    }
    case 4:
    case 5: {
        const bool stapel = verktyg == 4;
        // Offsets one below the first entry, as i starts at 1: for tool 4 labels in 20 to 31 and
        // values in 40 to 51, for tool 5 labels in 21 to 41 and values in 51 to 71.
        const int text = stapel ? 19 : 20, värde = stapel ? 39 : 50, rader = stapel ? 12 : 21;
        NyaEtiketter(s, {10, 11, 12});
        const int slut = Skala(15, 16);
        const int antal = s.Heltal(2, rader);
        for (int i = 1; i <= rader; ++i) {
            e[text + i] = i <= antal ? s.Etikett() : QString();
            // Etikett may return an empty text; a bar in use then gets a letter by its place, A
            // for the first and U for the twenty-first.
            if (i <= antal && e[text + i].trimmed().isEmpty()) e[text + i] = QString(QChar(u'A' + i - 1));
            e[värde + i] = i <= antal ? QString::number(s.Heltal(0, slut)) : QString();
            if (stapel) e[59 + i] = i <= antal ? QString::number(s.Heltal(0, 7)) : QString();
        }
        if (!stapel) e[18] = QString::number(s.Heltal(1, 10));
        if (stapel) return Diagram(Laddad<frmRitaStapeldiagram>());
        return Diagram(Laddad<frmRitaStolpDiagram>());
    }
    case 6:
    case 7: {
        NyaEtiketter(s, {2, 3, 4, kLinjeRubrikEtikett}, {6});
        // The example's own scales bound the new points; the casts further down cut the ends to
        // whole numbers.
        const double sx = LäsRittal(e[7]), tx = LäsRittal(e[8]), sy = LäsRittal(e[10]), ty = LäsRittal(e[11]);
        for (int i = 1; i <= 21; ++i) {
            if (!e[kLinjeX + i].isEmpty()) e[kLinjeX + i] = QString::number(s.Heltal(static_cast<int>(sx), static_cast<int>(tx)));
            if (!e[kLinjeY + i].isEmpty()) e[kLinjeY + i] = QString::number(s.Heltal(static_cast<int>(sy), static_cast<int>(ty)));
        }
        for (int i = 71; i <= 73; ++i) e[i] = s.Ja(0.5) ? QStringLiteral("1") : QStringLiteral("0");
        return Diagram(Laddad<frmRitaLinjeDiagram>());
    }
    case 8: {
        NyaEtiketter(s, {124});
        const int antal = s.Heltal(2, 7);
        for (int n = 1; n <= 12; ++n) {
            // Each sector has a block of ten entries: n = 1 uses 1 to 8, n = 12 starts at 111, and
            // title entry 124 lies beyond them.
            const int b = 10 * (n - 1);
            if (n > antal) {
                e[b + 1] = e[b + 2] = e[b + 6] = QString();
                continue;
            }
            e[b + 1] = QString::number(s.Heltal(1, 99));
            e[b + 2] = s.Etikett();
            for (int f = 3; f <= 5; ++f) e[b + f] = s.Ja(0.5) ? QStringLiteral("1") : QStringLiteral("0");
            // The angle carries its degrees or a text, not both: the window
            // clears the one when the other is set.
            const bool vinkel = s.Ja(0.3), grader = vinkel && s.Ja(0.5);
            e[b + 7] = grader ? QStringLiteral("1") : QStringLiteral("0");
            e[b + 6] = vinkel && !grader ? s.Etikett() : QString();
            e[b + 8] = QString::number(s.Heltal(0, 7));
        }
        return Diagram(Laddad<frmRitaCirkelDiagram>());
    }
    case 9: {
        e[150] = s.Rubrik();
        auto& f = Laddad<frmStambladsdiagram>();
        const int antal = s.Heltal(8, 25), lägst = s.Heltal(0, 50), bredd = s.Heltal(10, 49);
        QStringList tal;
        for (int i = 1; i <= kStambladsRutor; ++i) {
            // Written to each box after loading, with the unused ones emptied. The numbers lie
            // between 0 and 99: at most 50 + 49.
            f.Text1(i).SetText(i <= antal ? QString::number(lägst + s.Heltal(0, bredd)) : QString());
            if (i <= antal) tal << f.Text1(i).Text();
        }
        extra = QStringLiteral(" tal ") + tal.join(QLatin1Char(','));
        return Diagram(f);
    }
    case 10: {
        e[150] = s.Rubrik();
        auto& f = Laddad<frmRitaLådagram>();
        std::array<int, 5> v{};
        for (int& t : v) t = s.Heltal(0, 100);
        std::sort(v.begin(), v.end());
        // After sorting, equal ends mean five equal values; raising the last gives the set a
        // spread, so 40 five times ends with 41 to 60.
        if (v[4] == v[0]) v[4] = v[0] + s.Heltal(1, 20);
        Textruta* rutor[] = {&f.txtLägsta, &f.txtNedre, &f.txtMedian, &f.txtÖvre, &f.txtHögsta};
        for (std::size_t i = 0; i < 5; ++i) rutor[i]->SetText(QString::number(v[i]));
        f.txtSkalText.SetText(s.Etikett());
        for (int i = 1; i <= 8; ++i) f.chk(i).SetValue(s.Ja(0.5) ? 1 : 0);
        extra = QStringLiteral(" värden ") + QString::number(v[0]) + QStringLiteral(",") + QString::number(v[1]) +
                QStringLiteral(",") + QString::number(v[2]) + QStringLiteral(",") + QString::number(v[3]) +
                QStringLiteral(",") + QString::number(v[4]) + QStringLiteral(" skala ") + f.txtSkalText.Text();
        return Diagram(f);
    }
    case 11: {
        auto& f = Laddad<frmEnhetscirkeln>();
        Storlek(f.txtStorlek, f.txtUppifrån, f.txtHöger);
        f.txtFigurRubrik.SetText(s.Rubrik());
        const int antal = s.Heltal(1, 4);
        QStringList d;
        for (int n = 1; n <= 4; ++n) {
            frmEnhetscirkeln::Kolumn& k = f.K(n);
            const bool med = n <= antal;
            k.txtGrad.SetText(med ? QString::number(s.Heltal(-72, 72) * 5) : QString());
            k.chkVinkelJa.SetValue(med && s.Ja(0.6) ? 1 : 0);
            k.txtBågStart.SetText(med ? QStringLiteral("0,") + QString::number(s.Heltal(0, 9)) : QString());
            k.txtBetV.SetText(med ? s.Etikett() : QString());
            k.txtBetR.SetText(med ? s.Etikett() : QString());
            Alternativ* per[] = {&k.OptPerGra, &k.optPerRad, &k.optPerPi, &k.optPerTalpar};
            // Five outcomes for four options: 4 matches none and leaves all of them off.
            const int val = s.Heltal(0, 4);
            for (int i = 0; i < 4; ++i) per[i]->SetValue(i == val);
            k.chkVåg.SetValue(med && s.Ja(0.4) ? 1 : 0);
            k.txtVåg.SetText(med ? s.Etikett() : QString());
            k.chkLod.SetValue(med && s.Ja(0.4) ? 1 : 0);
            k.txtLod.SetText(med ? s.Etikett() : QString());
            if (med)
                d << k.txtGrad.Text() + QStringLiteral("° ") + k.txtBetV.Text() + QStringLiteral("/") + k.txtBetR.Text() +
                         QStringLiteral(" per") + QString::number(val) + QStringLiteral(" våg ") +
                         QString::number(k.chkVåg.Value()) + k.txtVåg.Text() + QStringLiteral(" lod ") +
                         QString::number(k.chkLod.Value()) + k.txtLod.Text();
        }
        extra = QStringLiteral(" rubrik ") + f.txtFigurRubrik.Text() + QStringLiteral(" ") + d.join(QStringLiteral("; "));
        if (f.Kontrollera()) return nullptr;
        return &f;
    }
    default: return nullptr;
    }
}

}  // namespace

Knapp& Förhandsknapp(int verktyg, Ritverktygsfönster& fönster) {
    // A dynamic_cast to a reference throws std::bad_cast when the window is not of the tool's
    // type. The default covers the chart tools, which share one base class and its button.
    switch (verktyg) {
    case 1: return dynamic_cast<frmRitaRätblock&>(fönster).cmdVisaAktuell;
    case 2: return dynamic_cast<frmRitaTriangel&>(fönster).cmdFörhandsgranska;
    case 11: return dynamic_cast<frmEnhetscirkeln&>(fönster).cmdFörhandsgranska;
    default: return dynamic_cast<Diagramverktyg&>(fönster).cmdFörhandsgranska;
    }
}

void TömRitverktygsläget() {
    // Each of these outlives a single figure, so a setting left by one tool would otherwise reach
    // the next.
    RitVerktygsVal().Töm();
    RitVerktygAktivt().Nollställ();
    RitStorlekMm() = 0;
    Rätblocket() = Rätblocksinställningar{};
    LådagramFrånStamblad() = false;
    StambladSorterat() = false;
}

std::optional<Ritverktygsfigur> RitaRitverktyg(int verktyg, int frö, int plats) {
    // The factor keeps the tools' seeds apart for frö from 0 to 100002: tool 2 with seed 5 starts
    // at 200011. s stands outside the loop so that a retry draws on from where the refused one
    // stopped instead of repeating it.
    Slumpen s(static_cast<std::uint32_t>(verktyg * 100003 + frö));
    for (int försök = 0; försök < 20; ++försök) {
        QString extra;
        Ritverktygsfönster* f = Ställ(verktyg, s, extra);
        if (!f) continue;
        const std::optional<Ritverktygsfönster::Ritruta> ruta = f->Figurrutan(plats);
        if (!ruta) continue;
        const std::string inställning = (Inställningen() + extra).toStdString();
        Layout().Linjefaktor = 1;
        const bool förra = Utdata().UtPåSkrivare;
        Utdata().UtPåSkrivare = plats == 3;
        // Puts the printer flag back when the function is left, also by an exception from
        // RitaFiguren; Linjefaktor is left at 1.
        struct Tillbaka {
            bool förra;
            ~Tillbaka() { Utdata().UtPåSkrivare = förra; }
        } tillbaka{förra};
        f->RitaFiguren(plats);
        // The pointer is to the shared window, which a later call for the same tool loads anew
        // with other settings.
        return Ritverktygsfigur{*ruta, inställning, f};
    }
    return std::nullopt;
}

}  // namespace zok::test
