#include "tools/cheatsheets/frmlathundar.h"

#include "core/fel.h"
#include "core/figurskala.h"
#include "core/omvandla.h"
#include "core/rutetal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "help/frmhjalp.h"
#include "output/utram.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "platform/fonsterram.h"
#include "tools/cheatsheets/lathundar.h"

namespace zok {

namespace {
const QString kArial = QStringLiteral("Arial");
const QString kRad = QStringLiteral("\r\n");
}  // namespace

QString LathundInstruktion() {
    return kRad + QStringLiteral("Välkommen till ") + kRad + QStringLiteral("LATHUNDARNA ") + kRad + kRad +
           QStringLiteral("1. Välj rad längst till vänster ") + kRad + kRad + QStringLiteral("2. Klicka på ") + kRad +
           QStringLiteral("´´Töm rutorna´´ ") + kRad + kRad + QStringLiteral("3. Fyll i det du vill omvandla ") + kRad +
           kRad + QStringLiteral("4. Klicka på ´´Visa´´  ") + kRad + kRad + QStringLiteral("VARSÅGOD  ");
}

frmLathundar::frmLathundar() : Formulär(QStringLiteral("frmLathundar")) {
    // A box by its row's option and the label above it; the notes beside
    // the rows name no box.
    for (int r = 1; r <= kLathundRader; ++r)
        for (int k = 1; k <= 5; ++k) Namnge(T(k, r), {LathundRad(r).alternativ.simplified(), R(k, r)});
    Namnge(Demotext2, {"Anvisning"});
    for (int r = 1; r <= kLathundRader; ++r) Fråga(lblHuvudrubrik, {&Op(r)});
    // The order starts at the back button, so no option is chosen at opening.
    SättTabbordning({&cmdBacka});
    cmdVisa.VidKlick([this] { cmdVisa_Click(); });
    cmdRadera.VidKlick([this] {
        for (int r = 1; r <= kLathundRader; ++r)
            for (int k = 1; k <= 5; ++k) T(k, r).SetText(QString());
    });
    cmdBacka.VidKlick([this] { cmdBacka_Click(); });
    cmdAvsluta.VidKlick([] { FrågaOmAvslut(); });
    // "Hjälp här" has no section of its own here; "All hjälp" lists them all.
    cmdAllHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.405, 0, QStringLiteral("A"), true); });
    // The two help buttons are shown and do nothing.
}

Textruta& frmLathundar::T(int k, int r) {
    Kontrollfält<Textruta>* f[] = {&T1, &T2, &T3, &T4, &T5};
    if (k < 1 || k > 5) throw IndexFel();
    return (*f[k - 1])(r);
}

Etikett& frmLathundar::R(int k, int r) {
    Kontrollfält<Etikett>* f[] = {&R1, &R2, &R3, &R4, &R5};
    if (k < 1 || k > 5) throw IndexFel();
    return (*f[k - 1])(r);
}

void frmLathundar::Form_Load() {
    TillämpaRam(*this, QStringLiteral("Lathundar "));
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    const double stor = m.FontStor;
    // Positions in whole twips, worked out in 32 bits (a wide screen's
    // twips do not fit 16).
    const double optionVänster = static_cast<double>(CLng(0.05 * W));
    const double förstaKolumn = static_cast<double>(CLng(0.25 * W)), kolumnSteg = static_cast<double>(CLng(0.1 * W));
    const double rutbredd = static_cast<double>(CLng(0.096 * W));
    const double etikettTopp = static_cast<double>(CLng(0.13 * H)), rutTopp = static_cast<double>(CLng(0.152 * H));
    const double radSteg = static_cast<double>(CLng(0.073 * H));

    // The instructions lie inside the window whatever its size.
    Demotext2.Move(0.67 * W, 0.05 * H, 0.11 * W, 0.31 * H);
    Demotext2.SetBackColor(m.LjusgulFärg);
    Demotext2.SetText(LathundInstruktion());
    Demotext2.SetVisible(true);
    Demotext2.SetFont(kArial, m.FontLiten);
    Demotext2.SetLocked(true);

    PlaceraHjälpknappar(cmdHjälp, cmdAllHjälp, 0.05);
    PlaceraKnapp(cmdBacka, QStringLiteral("Till föregående meny"), 0.14, 0.8, 0.15);
    PlaceraKnapp(cmdAvsluta, QStringLiteral("Avsluta programmet"), 0.23, 0.8, 0.15);
    PlaceraKnapp(cmdRadera, QStringLiteral("Töm rutorna"), 0.32, 0.8, 0.15);
    PlaceraKnapp(cmdVisa, QStringLiteral("Visa"), 0.41, 0.8, 0.15);
    lblHuvudrubrik.Move(0.1 * W, 0.05 * H, 0.65 * W, 0.07 * H);
    lblHuvudrubrik.SetCaption(QStringLiteral("Lathundar för allt möjligt "));
    lblHuvudrubrik.SetFont(kArial, stor * 1.4);
    lblHuvudrubrik.SetForeColor(kBlå);

    for (int r = 1; r <= kLathundRader; ++r) {
        const Lathundsrad& rad = LathundRad(r);
        const double förskjutning = (r - 1) * radSteg;
        Alternativ& op = Op(r);
        op.Move(optionVänster, rutTopp + förskjutning - 0.02 * H, 0.2 * W, 0.07 * H);
        op.SetFont(kArial, stor * 0.65);
        op.SetForeColor(kBlå);
        op.SetCaption(rad.alternativ);
        op.SetValue(false);
        for (int k = 1; k <= 5; ++k) {
            const double vänster = förstaKolumn + (k - 1) * kolumnSteg;
            Textruta& t = T(k, r);
            t.Move(vänster, rutTopp + förskjutning, rutbredd, 0.03 * H);
            t.SetFont(kArial, stor * 0.66);
            t.SetBackColor(Färg{254, 253, 166});
            t.SetForeColor(Färg{0, 0, 0});
            Etikett& e = R(k, r);
            e.Move(vänster, etikettTopp + förskjutning, rutbredd, 0.03 * H);
            e.SetFont(kArial, stor * 0.6);
            const bool används = k <= rad.rutor;
            e.SetCaption(rad.etiketter[static_cast<std::size_t>(k)]);
            // A heading too long for its row at the size of the others takes
            // two rows: from a dot below the boxes of the row above to its
            // own box.
            if (r > 1 && e.VisadTypstorlek() < e.FontSize() - 1e-9)
                e.Move(vänster, rutTopp + förskjutning - radSteg + 0.03 * H + 15, rutbredd, radSteg - 0.03 * H - 15);
            t.SetVisible(används);
            e.SetVisible(används);
            t.SetText(QString());
        }
    }
    // The column headings are one table's: where one shows smaller even on
    // two rows (at 1280 x 1024 the angles' "Vinkel 0 < v < 1,57"), they all
    // show in its size.
    std::vector<Kontroll*> rubriker;
    for (int r = 1; r <= kLathundRader; ++r)
        for (int k = 1; k <= 5; ++k) rubriker.push_back(&R(k, r));
    Kontroll::SammaStorlek(rubriker);
    auto Not = [&](Etikett& e, const QString& text, double v, double t, double b, double h, double storlek) {
        e.Move(v * W, t * H, b * W, h * H);
        e.SetCaption(text);
        e.SetFont(kArial, static_cast<double>(Fontstorlek(storlek) * m.FontFaktor));
        e.SetForeColor(kBlå);
    };
    // Pi itself, not a letter of a symbol font.
    Not(lblPi, QStringLiteral("π radianer"), 0.547, 0.35, 0.1, 0.04, 35);
    Not(lblParallell, QStringLiteral("p < Fyll i två rutor"), 0.54, 0.665, 0.1, 0.04, 20);
    // Beside the resistors' boxes, in the row's two empty columns (below
    // them the note would give way to the boxes into a sliver).
    lblParallell.Move(förstaKolumn + 3 * kolumnSteg, rutTopp + 7 * radSteg, 2 * rutbredd, 0.03 * H);
    Not(lblFel, QStringLiteral("Sista (femte) värdesiffran blir ibland ETT steg fel p.g.a. beräkningar i flera steg. "),
        0.755, 0.732, 0.1, 0.1, 20);
}

QString frmLathundar::Rutnamn(int k, int r) {
    return LathundRad(r).alternativ.simplified() + QStringLiteral(", ") + R(k, r).Caption().trimmed();
}

void frmLathundar::cmdVisa_Click() {
    int rad = 0;
    for (int r = 1; r <= kLathundRader; ++r)
        if (Op(r).Value()) rad = r;
    if (rad == 0) {
        Dialog().Pip();
        Dialog().Meddelande(kIngenRadVald, Knappar::OK, kKanInteFortsätta);
        return;
    }
    auto Utanför = [rad] { Dialog().Meddelande(UtanförOmrådet(rad), Knappar::OK, kKanInteFortsätta); };
    const Lathundsrad& r = LathundRad(rad);
    if (rad == 1) return Rad1();
    // Every filled box of the row holds a number, or it is named with what
    // it holds and nothing is computed.
    for (int k = 1; k <= r.rutor; ++k)
        if (!T(k, rad).Text().trimmed().isEmpty() && !LäsRutetal(T(k, rad).Text())) {
            Dialog().Meddelande(InteEttTalText(Rutnamn(k, rad), T(k, rad).Text()), Knappar::OK, kKanInteFortsätta);
            return;
        }
    auto Tal = [this, rad](int k) { return LäsRutetal(T(k, rad).Text()).value_or(0); };

    Lathundsvar svar;
    bool körd = false;
    try {
        if (rad == 8) {
            for (int tom : {3, 2, 1}) {
                if (!T(tom, rad).Text().isEmpty()) continue;
                svar = Parallellkoppling(tom, Tal(1), Tal(2), Tal(3));
                körd = true;
                break;
            }
        } else {
            for (int k : r.ordning) {
                if (k == 0) break;
                bool övrigaTomma = true;
                for (int i = 1; i <= r.rutor; ++i)
                    if (i != k && !T(i, rad).Text().isEmpty()) övrigaTomma = false;
                if (!övrigaTomma) continue;
                svar = Omvandla(rad, k, Tal(k));
                körd = true;
                break;
            }
        }
    } catch (const Överflöde&) {
        return Utanför();
    }
    if (!körd) return;
    if (!svar.ok) return Utanför();
    // Every text first, so a refusal changes no box.
    QString texter[6];
    try {
        for (int k = 1; k <= r.rutor; ++k)
            if (svar.ruta[static_cast<std::size_t>(k)]) texter[k] = TillGällande(*svar.ruta[static_cast<std::size_t>(k)], r.siffror);
    } catch (const ZokFel&) {
        return Utanför();
    }
    for (int k = 1; k <= r.rutor; ++k)
        if (svar.ruta[static_cast<std::size_t>(k)]) T(k, rad).SetText(texter[k]);
}

void frmLathundar::Rad1() {
    const bool tom1 = T(1, 1).Text().isEmpty(), tom2 = T(2, 1).Text().isEmpty(), tom3 = T(3, 1).Text().isEmpty();
    int kod = Teckenkod;
    if (tom1 && tom2 && tom3) {
        Dialog().Meddelande(UtanförOmrådet(1), Knappar::OK, kKanInteFortsätta);
        return;
    }
    if (tom1 && tom3) {
        const std::optional<double> tal = LäsRutetal(T(2, 1).Text());
        if (!tal) {
            Dialog().Meddelande(InteEttTalText(Rutnamn(2, 1), T(2, 1).Text()), Knappar::OK, kKanInteFortsätta);
            return;
        }
        const double v = *tal;
        if (v < -32768.5 || v > 32767.5) {
            Dialog().Meddelande(UtanförOmrådet(1), Knappar::OK, kKanInteFortsätta);
            return;
        }
        kod = CInt(v);
    } else if (tom1 && tom2) {
        const QString binärt = T(3, 1).Text().trimmed();
        for (const QChar c : binärt)
            if (c != u'0' && c != u'1') {
                Dialog().Meddelande(Txt("Rutan ´´", Rutnamn(3, 1), "´´ ska ha ett tal av ettor och nollor, inte ´´",
                                        SkrivetIRutan(binärt), "´´. "),
                                    Knappar::OK, kKanInteFortsätta);
                return;
            }
        kod = BinärTillTal(binärt);
    } else if (tom2 && tom3) {
        kod = KodFörTecken(T(1, 1).Text().at(0));
    }
    Teckenkod = kod;
    T(2, 1).SetText(Heltalstext(kod));
    T(3, 1).SetText(BinärRuta(kod));
    if (const auto tecken = TeckenFörKod(kod)) T(1, 1).SetText(*tecken);
}

void frmLathundar::cmdBacka_Click() { TillbakaTillStartmenyn(*this, QStringLiteral("OptLathundar")); }

}  // namespace zok
