/*
 * Runs a window where a row in a numbered list picks a procedure to try. Focus on the list writes
 * that entry's prompts into the text boxes, and the run button reads the row number again and
 * hands the form to KörBänkpost. Output takes two routes, each with its own log: Skrivrad prints
 * on the current output surface, which Bild points at the picture box, while Fönsterrad prints on
 * the window's own surface or on one handed in. Form_Load fills the list and sets the output
 * surface that later clicks rely on. The rest are small developer routines for numbers,
 * polynomials, equations and drawing.
 */
#include "devtools/bench/frmtestamodule3.h"

#include "core/fel.h"
#include "core/geometri.h"
#include "core/markup.h"
#include "core/slump.h"
#include "core/polynom.h"
#include "core/taltext.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/fonstermatt.h"
#include "core/yta.h"

#include <cmath>

namespace zok {

void KörBänkpost(frmTestaModule3& f, int nr);
void SkrivBänkprompter(frmTestaModule3& f, int nr);

frmTestaModule3::frmTestaModule3() : Formulär(QStringLiteral("frmTestaModule3")) {
    lstListan.VidFokus([this] { lstListan_GotFocus(); });
    cmdVerkställ.VidKlick([this] { cmdVerkställ_Click(); });
    cmdTillVälkommen.VidKlick([this] { cmdTillVälkommen_Click(); });
    cmdSluta.VidKlick([this] { cmdSluta_Click(); });
    // Testapqbråk and cmdtestaTalTillSträngD do nothing.
    for (int n = 1; n <= 11; ++n) {
        // The lambda keeps a pointer to the box, not n, because n is gone when the focus event
        // comes. Entering a box empties it, so a prompt written there disappears before the user
        // types the argument.
        Textruta* t = &T(n);
        t->VidFokus([t] { t->SetText(QString()); });
    }
}

Textruta& frmTestaModule3::T(int n) {
    Textruta* rutor[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6,
                         &Text7, &Text8, &Text9, &Text10, &Text11};
    // The check comes before the lookup because the boxes are numbered from 1 and the array from
    // 0; 0 or 12 throws instead of reading outside it.
    if (n < 1 || n > 11) throw IndexFel();
    return *rutor[n - 1];
}

void frmTestaModule3::Form_Load() {
    SetCaption(QStringLiteral("Testa Module3"));
    Move(0, 0, SkärmBredd(), SkärmHöjd());
    pctFönster.Move(0, 0, SkärmBredd(), SkärmHöjd());
    // A reload starts with no entry state and empty logs. m_fönsteryta is left alone, so a surface
    // handed in before loading stays in force until Form_Unload.
    m_läge = {};
    m_utskrifter.clear();
    m_fönsterutskrifter.clear();
    m_post = 0;
    // The layout keeps its proportions and stays inside the window on a
    // screen wider than 4 : 3.
    const double S = Metrik().Typskala;
    SättUt(&pctBildruta.Bild());
    lstListan.SetFont(QStringLiteral("Arial"), 10 * S);
    lstListan.Move(100 * S, 1000 * S, 3800 * S, 10900 * S);
    pctBildruta.Move(4000 * S, 100 * S, 11000 * S, 5800 * S);
    Text11.Move(4000 * S, 6000 * S, 11000 * S, 900 * S);
    for (int n = 1; n <= 10; ++n) {
        // Boxes 1-10 form two rows of five. For n = 7 the column is 6 % 5 = 1, which gives x =
        // 6200 and y = 8000 before scaling.
        const int kolumn = (n - 1) % 5;
        T(n).Move((4000 + 2200 * kolumn) * S, (n <= 5 ? 7000 : 8000) * S, 2100 * S, 1000 * S);
        T(n).SättTillgängligtNamn(QStringLiteral("Argument %1").arg(n));
    }
    lstListan.SättTillgängligtNamn(QStringLiteral("Procedurer"));
    Text11.SättTillgängligtNamn(QStringLiteral("Resultat"));
    for (int n = 1; n <= 11; ++n) {
        T(n).SetFont(QStringLiteral("Arial"), 15 * S);
        T(n).SetText(QString());
    }
    cmdVerkställ.SetCaption(QString::fromUtf8("Verkställ"));
    cmdTillVälkommen.SetCaption(QString::fromUtf8("Tillbaka till Välkommen"));
    cmdSluta.SetCaption(QStringLiteral("Avsluta"));
    cmdVerkställ.Move(4200 * S, 9500 * S, 2500 * S, 1000 * S);
    cmdTillVälkommen.Move(8200 * S, 9500 * S, 2500 * S, 1000 * S);
    cmdSluta.Move(12000 * S, 9500 * S, 2500 * S, 1000 * S);
    for (Knapp* k : {&cmdVerkställ, &cmdTillVälkommen, &cmdSluta}) k->SetFont(QStringLiteral("Arial"), 15 * S);
    Testapqbråk.SetCaption(QString::fromUtf8("Testa pq med bråk"));
    Testapqbråk.Move(6600, 1800, 1335, 735);
    cmdtestaTalTillSträngD.SetCaption(QString::fromUtf8("Testa TillGällande Double"));
    cmdtestaTalTillSträngD.Move(9000, 3480, 3255, 1095);
    // Neither does anything, and both would cover the picture box.
    Testapqbråk.SetVisible(false);
    cmdtestaTalTillSträngD.SetVisible(false);
    lstListan.Clear();
    const auto& etiketter = Bänketiketter();
    // Rows 68-70 are blank, and the condition keeps the label table from being read past index 67.
    // The number must stay first in the row, since Postnummer gets the entry number back from the
    // row's text.
    for (int n = 1; n <= 70; ++n)
        lstListan.AddItem(n <= 67 ? QString::number(n) + QString::fromUtf8(etiketter[static_cast<std::size_t>(n)])
                                  : QString());
}

Yta& frmTestaModule3::Bild() {
    Yta& b = pctBildruta.Bild();
    // The output surface is set again on every call, so that Skrivrad, which prints on Ut(),
    // reaches the picture box even if something else has redirected it in between.
    SättUt(&b);
    return b;
}

void frmTestaModule3::RensaBild() {
    // The surface and its log are cleared together; otherwise Utskrifter would list lines that are
    // no longer on the picture.
    Bild().Cls();
    m_utskrifter.clear();
}

void frmTestaModule3::Skrivrad(const QString& text) {
    Ut().Print(text);
    m_utskrifter.append(text);
}

void frmTestaModule3::Form_Unload() {
    // Ut() is released only if it still points at the handed-in surface, whose owner may destroy
    // it after the unload. The comparison needs the old pointer, so it has to come before
    // m_fönsteryta is set to null.
    if (m_fönsteryta && HarUt() && &Ut() == m_fönsteryta) SättUt(nullptr);
    m_fönsteryta = nullptr;
}

Yta& frmTestaModule3::Fönstret() { return m_fönsteryta ? *m_fönsteryta : pctFönster.Bild(); }

void frmTestaModule3::Fönsterrad(const QString& text) {
    Fönstret().Print(text);
    m_fönsterutskrifter.append(text);
}

// The label ends its line, so what follows starts at X 0 one line further down.
void frmTestaModule3::SkrivEtikett() { Skrivrad(QString::fromUtf8("Skrivet med ´´Skrivord´´: ")); }

void frmTestaModule3::RensaTextrutor() {
    for (int n = 1; n <= 11; ++n) T(n).SetText(QString());
}

int frmTestaModule3::Postnummer() {
    const double v = LäsTal(lstListan.Text());
    // The range is tested before CByte, so a number outside 0-255 becomes 0, which
    // cmdVerkställ_Click treats as nothing chosen. Numbers from 68 to 255 pass here and are left
    // to BänkpostKopplad.
    return (v >= 0 && v <= 255) ? CByte(v) : 0;
}

void frmTestaModule3::lstListan_GotFocus() {
    RensaBild();
    const int nr = Postnummer();
    // The boxes must be emptied before the prompts are written, or the new prompts would be wiped.
    // This also removes the previous result from Text11.
    RensaTextrutor();
    SkrivBänkprompter(*this, nr);
}

void frmTestaModule3::cmdVerkställ_Click() {
    m_post = static_cast<Heltal>(Postnummer());
    Yta& b = Bild();
    // Font settings stay on the surface between clicks, so each run sets them again and starts
    // from the same type whatever the last entry left behind.
    b.SetFontName(QStringLiteral("comic sans ms"));
    b.SetFontSize(12);
    RensaBild();
    if (m_post == 0) {
        Text11.SetText(QString::fromUtf8("Du måste välja vad du skall testa. "));
        return;
    }
    // An entry that is not connected ends here with the picture already cleared and Text11
    // untouched.
    if (!BänkpostKopplad(m_post)) return;
    try {
        KörBänkpost(*this, m_post);
    } catch (const ZokFel& fel) {
        // What the procedure cannot take is reported, not drawn.
        Text11.SetText(QStringLiteral("Fel: ") + fel.Text());
    }
}

void frmTestaModule3::cmdTillVälkommen_Click() {
    if (Formulär* meny = FönsterMedNamn(QString::fromUtf8("frmVälkommen"))) {
        if (!meny->Laddat()) meny->Load();
        meny->Show();
    }
    Unload();
}

void frmTestaModule3::cmdSluta_Click() { AvslutaProgrammet(); }

// --- Developer procedures ---------------------------------------------------------

QString frmTestaModule3::TredjegradsKoefficienter(float a, float b, float c, float r) {
    // Equal zeros throw here; it is cmdTestaPolynom_Click that turns the exception into an error
    // text. The comparison is exact, so zeros that differ only slightly are let through.
    if (a == b || a == c || b == c) throw OgiltigtArgument(QStringLiteral("Två nollställen är lika"));
    QString t = KoeffTredjeGradRötter(a, b, c, r);
    t.replace(QString::fromUtf8("£"), QStringLiteral(" "));
    return t;
}

void frmTestaModule3::cmdTestaPolynom_Click() {
    Yta& y = Fönstret();
    y.SetFontName(QStringLiteral("arial"));
    y.SetFontSize(18);
    QString rad;
    try {
        rad = TredjegradsKoefficienter(-4, -1, 5, 2);
    } catch (const ZokFel& fel) {
        rad = QStringLiteral("Fel: ") + fel.Text();
    }
    Fönsterrad(rad);
}

float frmTestaModule3::Riktning2(float x1, float y1, float x2, float y2) {
    const Heltal dx = CInt(static_cast<double>(x2) - x1);
    // The y difference is taken as y1 - y2 because screen y grows downwards; a positive dy
    // therefore means up, and angles run counter-clockwise.
    const Heltal dy = CInt(static_cast<double>(y1) - y2);
    double a = 0;
    if (dx != 0) a = std::atan(static_cast<double>(dy) / dx);
    // atan covers only -90 to 90 degrees, so the quadrant is corrected afterwards. From (0, 0) to
    // (100, 100), right and down, it gives -45, and a full turn makes 315. To (-100, -100) it also
    // gives -45, and the half turn below makes 135.
    if (x2 > x1 && y2 > y1) a += 6.28318530717958;
    // A horizontal difference that rounds to 0 is a vertical vector.
    if (x2 == x1 || dx == 0) a = y1 >= y2 ? 1.570796326794895 : 4.712388980384685;
    else if (x2 < x1) a += 3.14159265358979;
    return static_cast<float>(a * 360 / 6.28318530717958);
}

QString frmTestaModule3::TillGällande2(double Tal, Heltal AntalGällande) {
    // Written as !(Tal > 0) so that NaN is refused too. Infinity has to be stopped here because
    // dividing it by 10 never brings it below L, and the loop would not end.
    if (!(Tal > 0) || !std::isfinite(Tal)) throw OgiltigtArgument(QStringLiteral("Talet måste vara större än 0"));
    if (AntalGällande > 15) throw Överflöde();
    const double L = AntalGällande <= 1 ? 10 : std::pow(10.0, AntalGällande);
    int e = 0;
    double x = Tal;
    // Scales x until its whole part holds the wanted digits, counting the steps in e. Tal = 1234
    // with two digits has L = 100: 123.4, then 12.34, so e = -2. It rounds to 12 and is scaled
    // back to 1200. A small number goes the other way: 0.0456 becomes 45.6 with e = 3, then 46,
    // then 0.046.
    if (x > L)
        while (!(x < L)) {
            x /= 10;
            --e;
        }
    while (L / 10 > x) {
        x *= 10;
        ++e;
    }
    // In the default rounding mode a half goes to the even neighbour: 125 with two digits becomes
    // 12.5, then 12, and is reported as 120.
    x = std::nearbyint(x);
    // At most one of these two loops runs, since e and -e cannot both be positive.
    for (int i = 0; i < e; ++i) x /= 10;
    for (int i = 0; i < -e; ++i) x *= 10;
    return Taltext(L) + NyRad() + TalTillSträng(x, e < 0 ? 0 : e, true) + NyRad() + QString::number(e);
}

Heltal frmTestaModule3::MGN2(Heltal a, Heltal b, std::vector<Heltal> fler) {
    std::vector<Heltal> tal{a, b};
    tal.insert(tal.end(), fler.begin(), fler.end());
    // The limit of ten includes a and b, so fler may hold at most eight. It is tested before
    // anything is printed.
    if (tal.size() > 10) throw IndexFel();
    for (Heltal& t : tal) t = CInt(std::abs(static_cast<double>(t)));
    for (Heltal t : tal) Fönsterrad(QString::number(t));
    Fönsterrad(QStringLiteral("AntalTal = ") + QString::number(tal.size()));
    long m = tal[0];
    for (std::size_t i = 1; i < tal.size(); ++i) {
        const long f = tal[i];
        const long större = std::max(m, f), mindre = std::min(m, f);
        // With a 0 in the pair the larger number is kept, so zeros do not affect the result; if
        // every number is 0 the answer is 0.
        if (mindre == 0) {
            m = större;
            continue;
        }
        // Tries multiples of the larger number until the smaller divides one. For 4 and 6, 6
        // leaves 2 and 12 leaves 0, so m = 12. The loop always finds one, at the latest when k
        // equals the smaller number.
        for (long k = 1; k <= mindre; ++k)
            if ((större * k) % mindre == 0) {
                m = större * k;
                break;
            }
        // Checked after each pair, not just at the end: m then enters the next round at 32767 or
        // less, which keeps större * k within a 32-bit long.
        if (m > 32767) throw Överflöde();
    }
    return static_cast<Heltal>(m);
}

// --- Polynomials ---------------------------------------------------------------------

QString frmTestaModule3::PolynomUtvecklat2(const QString& BokstavIn, float ko, float k1, float k2, float k3,
                                           float k4, float k5) {
    const float c[6] = {ko, k1, k2, k3, k4, k5};
    const QString bokstav = BokstavIn.isEmpty() ? QStringLiteral(" ") : BokstavIn.left(1);
    QString text;
    bool först = true;
    for (int k = 5; k >= 0; --k) {
        const float v = c[k];
        if (v == 0) continue;
        if (v < 0) text += först ? QStringLiteral("-") : QStringLiteral(" - ");
        else if (!först) text += QStringLiteral(" + ");
        // A coefficient of 1 or -1 is left out except in the constant term, where nothing else
        // would be written. With ko = -1 and k2 = -1 the text is "-x·x - 1".
        const bool skrivKoeff = std::fabs(v) != 1 || k == 0;
        if (skrivKoeff) text += Taltext(std::fabs(v));
        for (int i = 0; i < k; ++i) {
            if (skrivKoeff || i > 0) text += QString::fromUtf8("·");
            text += bokstav;
        }
        först = false;
    }
    return text;
}

QString frmTestaModule3::Polynom2(const QString& BokstavIn, float ko, float k1, float k2, float k3, float k4,
                                  float k5) {
    const float c[6] = {ko, k1, k2, k3, k4, k5};
    QString text;
    bool först = true;
    for (int k = 5; k >= 0; --k) {
        if (c[k] == 0) continue;
        // The constant term is sent without letter or exponent, while the first-degree term sends
        // "1" and leaves its writing to Term. A polynomial with only zero coefficients gives an
        // empty text.
        const QString exponent = k == 0 ? QString() : QString::number(k);
        text += Term(först, c[k], k == 0 ? QString() : BokstavIn, exponent, QString(), QString(), QString(),
                     QString(), QString(), QString(), 0);
        först = false;
    }
    return text;
}

float frmTestaModule3::PolynomVärde2(float x, float ko, float k1, float k2, float k3, float k4, float k5) {
    // This wrapper and the three after it only pass their arguments on in the same order, constant
    // term first, so a change in the calculation or wording belongs in the core functions.
    return PolynomVärde(x, ko, k1, k2, k3, k4, k5);
}

QString frmTestaModule3::PolynomBeräknatTermerKvar2(float x, float ko, float k1, float k2, float k3, float k4,
                                                    float k5) {
    return PolynomBeräknatTermerKvar(x, ko, k1, k2, k3, k4, k5);
}

QString frmTestaModule3::PolynomBeräknatParenteserKvar2(bool PlusParentesIn, float x, float ko, float k1, float k2,
                                                        float k3, float k4, float k5) {
    return PolynomBeräknatParenteserKvar(PlusParentesIn, x, ko, k1, k2, k3, k4, k5);
}

QString frmTestaModule3::PolynomErsatt2(bool KlammerIn, float x, float ko, float k1, float k2, float k3, float k4,
                                        float k5) {
    return PolynomErsatt(KlammerIn, x, ko, k1, k2, k3, k4, k5);
}

void frmTestaModule3::TestaSlumpaOmEkvation() {
    Randomize();
    Yta& y = Fönstret();
    y.SetFontName(QStringLiteral("arial"));
    y.SetFontSize(20);
    const QString tom;
    // Terms are given as coefficient, letter and exponent, and the equals sign takes a term's
    // place with coefficient 0. This one reads x² + 2y³ + x = 5y² - 8x³; the next is y = 3x - 5,
    // its constant having no letter.
    Fönsterrad(SlumpaOmEkvation(1, QStringLiteral("x"), QString::fromUtf8("²"), 2, QStringLiteral("y"),
                                QString::fromUtf8("³"), 1, QStringLiteral("x"), tom, 0, QStringLiteral("="), tom, 5,
                                QStringLiteral("y"), QString::fromUtf8("²"), -8, QStringLiteral("x"),
                                QString::fromUtf8("³")));
    Fönsterrad(SlumpaOmEkvation(1, QStringLiteral("y"), tom, 0, QStringLiteral("="), tom, 3, QStringLiteral("x"), tom,
                                -5, tom, tom));
}

QString frmTestaModule3::SlumpaOmEkvation2(
    float Koeff1, const QString& Bokstav1, const QString& Exponentdel1, float Koeff2, const QString& Bokstav2,
    const QString& Exponentdel2, float Koeff3, const QString& Bokstav3, const QString& Exponentdel3,
    std::optional<float> Koeff4, const QString& Bokstav4, const QString& Exponentdel4, std::optional<float> Koeff5,
    const QString& Bokstav5, const QString& Exponentdel5, std::optional<float> Koeff6, const QString& Bokstav6,
    const QString& Exponentdel6, std::optional<float> Koeff7, const QString& Bokstav7, const QString& Exponentdel7,
    std::optional<float> Koeff8, const QString& Bokstav8, const QString& Exponentdel8, std::optional<float> Koeff9,
    const QString& Bokstav9, const QString& Exponentdel9, std::optional<float> Koeff10, const QString& Bokstav10,
    const QString& Exponentdel10) {
    return SlumpaOmEkvation(Koeff1, Bokstav1, Exponentdel1, Koeff2, Bokstav2, Exponentdel2, Koeff3, Bokstav3,
                            Exponentdel3, Koeff4, Bokstav4, Exponentdel4, Koeff5, Bokstav5, Exponentdel5, Koeff6,
                            Bokstav6, Exponentdel6, Koeff7, Bokstav7, Exponentdel7, Koeff8, Bokstav8, Exponentdel8,
                            Koeff9, Bokstav9, Exponentdel9, Koeff10, Bokstav10, Exponentdel10,
                            [this](const QString& given) { Fönsterrad(given); });
}

// --- Drawing tests on the window ---------------------------------------------------

void frmTestaModule3::TestaAvståndTillLinje() {
    Yta& y = Fönstret();
    y.SetDrawWidth(3);
    y.PSet(3000, 4000);
    y.Line(1000, 1000, 7000, 11000);
    // Line leaves the position at (7000, 11000). The empty row brings X back to 0, and setting Y
    // to 0 then puts the number at the top left. The empty row is also logged, ahead of the
    // distance.
    Fönsterrad(QString());
    y.SetCurrentY(0);
    const float avstånd = AvståndTillLinje(3000, 4000, 1000, 1000, 7000, 11000);
    PrintTal(y, avstånd, false);
    // PrintTal draws directly on the surface and bypasses Fönsterrad, so the distance, about 171.5
    // for these points, is logged by hand.
    m_fönsterutskrifter.append(Taltext(avstånd));
}

void frmTestaModule3::TestaCirkelbåge() {
    // Red, green and blue drawn in that order.
    int del[3];
    // The parts are drawn in a loop because C++ does not fix the order in which the arguments of
    // one RGB call would be evaluated.
    for (int& d : del) d = CInt(255.0F * static_cast<float>(Rnd()));
    // The arc runs counter-clockwise from the right through three quarters of a turn (4.712389 is
    // 3π/2) and ends at the bottom. Aspect 0.2 makes the ellipse a fifth as high as it is wide.
    Fönstret().Circle(3000, 3000, 2000, RGB(del[0], del[1], del[2]), 0, 4.712389, 0.2);
}

}  // namespace zok
