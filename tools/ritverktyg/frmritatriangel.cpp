/*
 * Collects the measures and labels of a triangle, previews the figure and passes it on to the page
 * window. The controls write their changes into the shared entry list, and drawing takes sides,
 * labels and marks from there, while the picture's size and margins are read from their boxes.
 * Preview and continue both depend on ÄrTriangel, which compares the sides as exact decimals
 * instead of floating-point numbers. Form_Load must place the preview square before it stores the
 * square's edges, since the measuring arrow is later drawn from them.
 */
#include "tools/ritverktyg/frmritatriangel.h"

#include "core/fel.h"
#include "core/figurskala.h"
#include "core/layoutinstallningar.h"
#include "core/ritverktygsval.h"
#include "core/rutetal.h"
#include "core/taltext.h"
#include "core/utyta.h"
#include "figures/utgeometri.h"
#include "help/frmhjalp.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "platform/fonsterram.h"
#include "tools/ritverktyg/diagramverktyg.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace zok {

namespace {

const QString kArial = QStringLiteral("Arial");

// Where the tool keeps its entries.
constexpr int kSida = 2, kRotera = 5, kHörn = 6, kSidtext = 9, kVinkel = 12, kRät = 15, kHöjd = 18, kFot = 21,
              kHöjdtext = 24, kStorlek = 27, kUppifrån = 28, kHöger = 29, kRubrik = 30;

// An option entry: on when the number at its start (decimal point only) is
// not 0.
bool Påslagen(const QString& post) {
    try {
        return LäsTal(post) != 0;
    } catch (const Överflöde&) {
        return true;   // a number beyond every range is no 0
    }
}

// --- Exact decimals -----------------------------------------------------------
// A number >= 0 as its digits and a power of ten: digits x 10^exponent.
struct Decimaltal {
    // The digits without a decimal point, possibly with leading zeros. "12.50" is held as "1250"
    // with exponent -2.
    std::string siffror;
    long long exponent = 0;
};

// The digits of a value that has passed the range checks of ÄrTriangel, so
// its exponent is small enough to write out.
Decimaltal Siffrorna(const QString& text) {
    // The sign is matched but not captured, which is enough because only values above 0 are sent
    // here. Both E and D may introduce the exponent.
    static const QRegularExpression tal(QStringLiteral("^[+-]?(\\d*)(?:\\.(\\d*))?(?:[EeDd]([+-]?\\d+))?"));
    QString utanBlanka = text;
    utanBlanka.remove(QRegularExpression(QStringLiteral("[ \\t\\n]")));
    const QRegularExpressionMatch m = tal.match(utanBlanka);
    const QString hel = m.captured(1), del = m.captured(2);
    Decimaltal d;
    d.siffror = (hel + del).toStdString();
    // Each decimal moves the point one step, and a written exponent is then added: "1.25E3" gives
    // the digits "125" and -2 + 3 = 1, that is 125 x 10.
    d.exponent = -static_cast<long long>(del.size());
    if (m.hasCaptured(3)) d.exponent += m.captured(3).toLongLong();
    return d;
}

// The whole numbers written out at one common power of ten, without leading
// zeros.
std::string Utskrivet(const Decimaltal& d, long long exponent) {
    // The exponent passed in must not be greater than the number's own, or the count of zeros
    // would be negative. With 3 written at exponent -1, one zero is added and the result is "30".
    std::string s = d.siffror + std::string(static_cast<std::size_t>(d.exponent - exponent), '0');
    const std::size_t första = s.find_first_not_of('0');
    // Större compares lengths first, so leading zeros have to go: "05" becomes "5". A number of
    // zeros alone becomes the empty string.
    return första == std::string::npos ? std::string() : s.substr(första);
}

// Adds two digit strings from the right, as on paper, so the length is not bound by any number
// type. The shorter string simply stops contributing.
std::string Summa(const std::string& a, const std::string& b) {
    std::string s;
    int minnessiffra = 0;
    // The carry keeps the loop going after both strings have run out: "95" + "7" gives 2, then 0,
    // then the last carry 1, and reversed that is "102".
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || minnessiffra; ++i) {
        int v = minnessiffra;
        if (i < a.size()) v += a[a.size() - 1 - i] - '0';
        if (i < b.size()) v += b[b.size() - 1 - i] - '0';
        s.push_back(static_cast<char>('0' + v % 10));
        minnessiffra = v / 10;
    }
    std::reverse(s.begin(), s.end());
    return s;
}

// Works only on numbers without leading zeros. The longer one is then the greater, as "100" is
// against "99", and at equal length the order of the characters is the order of the numbers.
bool Större(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() > b.size() : a > b;
}

}  // namespace

// True when each side is shorter than the other two together; a flat triangle is refused. The sums
// are exact because doubles would misjudge the border: 0.1 + 0.2 comes out slightly above 0.3 as
// doubles, while here 1 + 2 is compared with 3 and the answer is false.
bool ÄrTriangel(const QString& sida1, const QString& sida2, const QString& sida3) {
    // Each side as its box reads it ("1 000" is 1000).
    const auto Text = [](const QString& sida) { return Rutetalstext(sida).value_or(KommaTillpunkt(sida)); };
    const QString texter[] = {Text(sida1), Text(sida2), Text(sida3)};
    Decimaltal d[3];
    for (int i = 0; i < 3; ++i) {
        double v = 0;
        try {
            // The value is read as a double only to check its range; the comparison itself uses
            // the digits. The checks must come before Siffrorna, because they limit how many zeros
            // Utskrivet may have to add.
            v = LäsTal(texter[i]);
        } catch (const Överflöde&) {
            return false;
        }
        // A side the figure can take: above 0 and within the single range.
        if (!(v > 0) || v > static_cast<double>(std::numeric_limits<float>::max()) || static_cast<float>(v) == 0)
            return false;
        d[i] = Siffrorna(texter[i]);
    }
    // The smallest exponent makes all three sides whole numbers. Sides 3, 2.5 and 4 have exponents
    // 0, -1 and 0 and become "30", "25" and "40"; the sums 65, 70 and 55 exceed the sides they are
    // compared with, so this is a triangle.
    const long long minsta = std::min({d[0].exponent, d[1].exponent, d[2].exponent});
    const std::string s[] = {Utskrivet(d[0], minsta), Utskrivet(d[1], minsta), Utskrivet(d[2], minsta)};
    // The remainder picks the two other sides: for i = 2 they are 0 and 1. All three are tested,
    // so the sides may be given in any order.
    for (int i = 0; i < 3; ++i)
        if (!Större(Summa(s[(i + 1) % 3], s[(i + 2) % 3]), s[i])) return false;
    return true;
}

// Turns the rotation text into an angle from -180 to 180 by dropping whole turns and folding the
// rest: 270 becomes -90, -200 becomes 160, and 540 leaves 180, which stays.
double Vridning(const QString& text) {
    double v = 0;
    try {
        v = LäsRittal(text);
    } catch (const Överflöde&) {
        // A number too large to read counts as no rotation, so the figure can still be drawn.
        return 0;
    }
    double r = HalvaTillJämn(std::fmod(v, 360.0));
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    // Adding 0.0 turns a negative zero into a plain one. The text "-360" gives such a zero, since
    // fmod keeps the sign of its first argument.
    return r + 0.0;
}

// Sets up names, tab order and handlers. The texts and positions come in Form_Load, which relies
// on the handlers already being in place when it fills the boxes.
frmRitaTriangel::frmRitaTriangel() : Ritverktygsfönster(QStringLiteral("frmRitaTriangel")) {
    // The names of the boxes, by the labels that name them on the window.
    Namnge(txtStorlek, {lblBildStorlek});
    Namnge(txtUppifrån, {lblUppifrån});
    Namnge(txtHöger, {lblHögerflyttning});
    // The number in a control's name is not always its column. Heights 1, 2 and 3 belong under the
    // headings 2, 3 and 1, and corner and side labels 2 and 3 have changed places. Form_Load
    // positions them the same way, so a change here must be matched there.
    Namnge(optHöjd1, {lblRubrikHöjd, lblRubrik2});
    Namnge(optHöjd2, {lblRubrikHöjd, lblRubrik3});
    Namnge(optHöjd3, {lblRubrikHöjd, lblRubrik1});
    Namnge(txtVinkelBeteckning1, {lblRubrikVinkelbeteckning, lblRubrik1});
    Namnge(txtVinkelBeteckning2, {lblRubrikVinkelbeteckning, lblRubrik2});
    Namnge(txtVinkelBeteckning3, {lblRubrikVinkelbeteckning, lblRubrik3});
    Namnge(txtHörnBeteckning1, {lblHörnBeteckningar, lblRubrik1});
    Namnge(txtHörnBeteckning2, {lblHörnBeteckningar, lblRubrik3});
    Namnge(txtHörnBeteckning3, {lblHörnBeteckningar, lblRubrik2});
    Namnge(txtSidbeteckning1, {lblRubrikSidBeteckning, lblRubrik1});
    Namnge(txtSidBeteckning2, {lblRubrikSidBeteckning, lblRubrik3});
    Namnge(txtSidBeteckning3, {lblRubrikSidBeteckning, lblRubrik2});
    Namnge(txtBeteckningHöjdFot1, {lblRubrikHöjdFot, lblRubrik2});
    Namnge(txtBeteckningHöjdFot2, {lblRubrikHöjdFot, lblRubrik3});
    Namnge(txtBeteckningHöjdFot3, {lblRubrikHöjdFot, lblRubrik1});
    Namnge(txtHöjdBeteckning1, {lblRubrikHöjdbeteckning, lblRubrik2});
    Namnge(txtHöjdBeteckning2, {lblRubrikHöjdbeteckning, lblRubrik3});
    Namnge(txtHöjdBeteckning3, {lblRubrikHöjdbeteckning, lblRubrik1});
    Namnge(txtSidlängd1, {lblSidlängd, lblRubrik1});
    Namnge(txtSidLängd2, {lblSidlängd, lblRubrik2});
    Namnge(txtSidLängd3, {lblSidlängd, lblRubrik3});
    Namnge(txtRotera, {lblRubrikRotera});
    Namnge(optRätVinkel1, {lblRubrikMarkeraRätVinkel, lblRubrik1});
    Namnge(optRätVinkel2, {lblRubrikMarkeraRätVinkel, lblRubrik2});
    Namnge(optRätVinkel3, {lblRubrikMarkeraRätVinkel, lblRubrik3});
    Namnge(optRätBort, {lblRubrikMarkeraRätVinkel, lblTaBort});
    Namnge(optHöjdBort, {lblRubrikHöjd, lblTaBort});
    Namnge(txtInstruktion, {"Anvisning"});
    Namnge(txtRubrik, {lblRubrik});
    // Declared in the tab order, which starts at a control that is no entry
    // box (the boxes empty themselves on getting the focus).
    SättTabbordningSomDeklarerad();
    m_talrutor.Koppla(txtSidlängd1, kSida, QStringLiteral("Längd på sidorna"), -kStörstaRittal, kStörstaRittal, {}, false);
    m_talrutor.Koppla(txtSidLängd2, kSida + 1, QStringLiteral("Längd på sidorna"), -kStörstaRittal, kStörstaRittal, {}, false);
    m_talrutor.Koppla(txtSidLängd3, kSida + 2, QStringLiteral("Längd på sidorna"), -kStörstaRittal, kStörstaRittal, {}, false);
    // The order of the rows follows the entry constants, because the index is computed: corners
    // from 6, side labels from 9, angles from 12. The second angle box has r = 2 and n = 1 and
    // gets 6 + 6 + 1 = 13.
    Textruta* rutor[][3] = {
        {&txtHörnBeteckning1, &txtHörnBeteckning2, &txtHörnBeteckning3},
        {&txtSidbeteckning1, &txtSidBeteckning2, &txtSidBeteckning3},
        {&txtVinkelBeteckning1, &txtVinkelBeteckning2, &txtVinkelBeteckning3},
    };
    for (int r = 0; r < 3; ++r)
        for (int n = 0; n < 3; ++n) Koppla(*rutor[r][n], kHörn + 3 * r + n);
    // The same scheme from 21: the feet of the heights take 21 to 23 and the labels of the heights
    // 24 to 26, which is where kHöjdtext begins.
    Textruta* höjdrutor[][3] = {
        {&txtBeteckningHöjdFot1, &txtBeteckningHöjdFot2, &txtBeteckningHöjdFot3},
        {&txtHöjdBeteckning1, &txtHöjdBeteckning2, &txtHöjdBeteckning3},
    };
    for (int r = 0; r < 2; ++r)
        for (int n = 0; n < 3; ++n) Koppla(*höjdrutor[r][n], kFot + 3 * r + n);
    m_talrutor.Koppla(txtStorlek, kStorlek, QStringLiteral("Kvadratiska bildens sidlängd (mm)"), -kStörstaRittal,
                      kStörstaRittal, {}, false);
    m_talrutor.Koppla(txtUppifrån, kUppifrån, QStringLiteral("Avstånd från överkant (mm)"), -kStörstaRittal,
                      kStörstaRittal, {}, false);
    m_talrutor.Koppla(txtHöger, kHöger, QStringLiteral("Avstånd från vänsterkant (mm)"), -kStörstaRittal,
                      kStörstaRittal, {}, false);
    // The title is left in place on focus so that it can be edited, unlike the label boxes above,
    // which start over empty.
    Koppla(txtRubrik, kRubrik, false);
    // The size label follows the typing, but it stays hidden until the first preview. RitStorlekMm
    // is not touched here; it changes at the next preview.
    txtStorlek.VidÄndring([this] {
        RitVerktygsVal()[kStorlek] = txtStorlek.Text();
        lblMåtten.SetCaption(QStringLiteral("  ") + txtStorlek.Text() + QStringLiteral(" mm vid utskrift  "));
    });
    // An empty rotation is replaced by "0", the same text that Rensa leaves in the box.
    m_talrutor.Koppla(txtRotera, kRotera, QStringLiteral("Rotera figuren"), -kStörstaRittal, kStörstaRittal, [this] {
        if (txtRotera.Text().isEmpty()) txtRotera.SetText(QStringLiteral("0"));
    }, false);

    // Each option sits alone in its frame: a click turns it on for good; the
    // remove options turn their three off and then themselves.
    Alternativ* rät[] = {&optRätVinkel1, &optRätVinkel2, &optRätVinkel3};
    Alternativ* höjd[] = {&optHöjd1, &optHöjd2, &optHöjd3};
    for (int n = 0; n < 3; ++n) {
        // The clicks only ever write "1"; going back to "0" is the work of TaBort. The number n is
        // captured by value, since the loop is long over when the click comes.
        rät[n]->VidKlick([n] { RitVerktygsVal()[kRät + n] = QStringLiteral("1"); });
        höjd[n]->VidKlick([n] { RitVerktygsVal()[kHöjd + n] = QStringLiteral("1"); });
    }
    optRätBort.VidKlick([this] {
        // The array is built at the click because TaBort takes a reference to an array of three,
        // and the constructor's own arrays no longer exist by then.
        Alternativ* a[] = {&optRätVinkel1, &optRätVinkel2, &optRätVinkel3};
        TaBort(a, kRät, optRätBort);
    });
    optHöjdBort.VidKlick([this] {
        Alternativ* a[] = {&optHöjd1, &optHöjd2, &optHöjd3};
        TaBort(a, kHöjd, optHöjdBort);
    });

    cmdFörhandsgranska.VidKlick([this] { Förhandsgranska(); });
    cmdFortsätta.VidKlick([this] { Fortsätt(); });
    cmdRensa.VidKlick([this] { Rensa(); });
    // Back keeps the entries: the chooser writes the example again when the
    // triangle is chosen next.
    cmdBacka.VidKlick([this] { BackaTillVäljaren(*this); });
    cmdAvsluta.VidKlick([] { FrågaOmAvslut(); });
    cmdHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.6, 0.46, QStringLiteral("32£")); });
    cmdAllHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.6, 0.46, QStringLiteral("A"), true); });
}

// Ties a box to one entry. The box is captured by reference and must therefore live as long as its
// handlers. When focus empties the box, the change handler empties the entry too, so a box left
// without typing ends up blank in both places.
void frmRitaTriangel::Koppla(Textruta& ruta, int index, bool tömVidFokus) {
    if (tömVidFokus) ruta.VidFokus([&ruta] { ruta.SetText(QString()); });
    ruta.VidÄndring([&ruta, index] { RitVerktygsVal()[index] = ruta.Text(); });
}

// Writes the zeros itself, because the options' click handlers can only store "1". The entries are
// expected in three consecutive places from förstaIndex.
void frmRitaTriangel::TaBort(Alternativ* (&alternativ)[3], int förstaIndex, Alternativ& bort) {
    for (int n = 0; n < 3; ++n) {
        alternativ[n]->SetValue(false);
        RitVerktygsVal()[förstaIndex + n] = QStringLiteral("0");
    }
    // The remove option is turned off again so that it works as a button and can be clicked
    // another time.
    bort.SetValue(false);
}

// Lays out the window in fractions of its width and height and then loads the entries. The loading
// comes last, and it reuses the arrays of boxes built for the layout, so their order matters to
// both.
void frmRitaTriangel::Form_Load() {
    FormaRitverktygsfönster(*this, QStringLiteral("Rita en triangel "));
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    auto Fs = [&](double n) { return static_cast<double>(Fontstorlek(n) * m.FontFaktor); };

    PlaceraHjälpknappar(cmdHjälp, cmdAllHjälp, 0.015);
    txtInstruktion.Move(0.42 * W, 0.04 * H, 0.2 * W, 0.07 * H);
    txtInstruktion.SetBackColor(m.LjusgulFärg);
    txtInstruktion.SetFont(kArial, Fs(21));
    txtInstruktion.SetText(QStringLiteral("Klicka på förhandsgranska. Experimentera ") +
                           QStringLiteral(" en stund så förstår du strax hur allt fungerar. "));
    txtInstruktion.SetLocked(true);
    PlaceraKnapp(cmdBacka, QStringLiteral("Till föregående meny"), 0.07, 0.63, 0.15);
    PlaceraKnapp(cmdFortsätta, QStringLiteral("Fortsätta"), 0.8, 0.8, 0.15);
    PlaceraKnapp(cmdAvsluta, QStringLiteral("Avsluta programmet"), 0.11, 0.8, 0.15);
    PlaceraKnapp(cmdRensa, QStringLiteral("Rensa alla rutor"), 0.8, 0.47, 0.15);
    PlaceraKnapp(cmdFörhandsgranska, QStringLiteral("Förhandsgranska"), 0.8, 0.635, 0.15);

    // The preview: square, its side its height.
    pctRuta.Move(0.65 * W, 0.2 * H, 0.35 * H, 0.35 * H);
    pctRuta.SetBackColor(Färg{255, 255, 255});
    // The edges are stored as whole numbers for the measuring arrow. The right edge is left plus
    // height, which holds only while the square is as wide as it is high.
    m_figurBredd = CInt(pctRuta.Height());
    m_rutaVänster = CInt(pctRuta.Left());
    m_rutaHöger = CInt(pctRuta.Height() + pctRuta.Left());
    // With H = 1000 the square reaches from 200 to 550 and the arrow's line is at 580, inside the
    // strip, which covers 560 to 610. Moving one of them means moving the other.
    m_måttlinjeY = CInt(pctRuta.Height() + pctRuta.Top() + 0.03 * H);
    // The strip reaches past the size label shown over the arrow's middle.
    pctMåttlinje.Move(m_rutaVänster, pctRuta.Top() + pctRuta.Height() + 0.01 * H, m_figurBredd, 0.05 * H);
    // There is nothing to measure before the first picture; Förhandsgranska draws the arrow.
    pctMåttlinje.SetVisible(false);

    FormaHuvudrubrik(lblRubrikRitaTriangel, QStringLiteral("Rita triangel med höjder "), 0.04 * W, 0.05 * H, 0.7 * W,
                     0.07 * H);
    auto Etikett_ = [&](Etikett& l, const QString& text, double x, double y, double b, double h, double storlek) {
        l.Move(x * W, y * H, b * W, h * H);
        l.SetFont(kArial, Fs(storlek));
        l.SetCaption(text);
        l.SetForeColor(kBlå);
    };
    auto Ruta = [&](Textruta& t, double x, double y, double b, double h) {
        t.Move(x * W, y * H, b * W, h * H);
        t.SetFont(kArial, Fs(27));
    };
    Etikett_(lblRubrik, QStringLiteral("Vilken rubrik vill du ha? "), 0.1, 0.12, 0.2, 0.03, 24);
    Ruta(txtRubrik, 0.3, 0.12, 0.17, 0.04);

    // The grid, row by row. The rows' captions stand in one column that
    // reaches the boxes and frames of the first column (from 0.285 W), so
    // the longest, "Markera rät vinkel i triangeln", shows at the size of
    // the others.
    constexpr double kRadrubrik = 0.07, kRadrubrikBredd = 0.22;
    const double kolumn[] = {0.3, 0.4, 0.5};
    Etikett* nummer[] = {&lblRubrik1, &lblRubrik2, &lblRubrik3};
    for (int k = 0; k < 3; ++k)
        Etikett_(*nummer[k], QString::number(k + 1), kolumn[k], 0.18, 0.06, 0.06, 24);
    Etikett_(lblTaBort, QStringLiteral("Ta  bort"), 0.58, 0.18, 0.06, 0.08, 24);
    auto Rad = [&](Etikett& l, const QString& text, double y, Textruta* (&rutor)[3], const double (&x)[3],
                   double bredd) {
        Etikett_(l, text, kRadrubrik, y, kRadrubrikBredd, 0.03, 24);
        for (int k = 0; k < 3; ++k) Ruta(*rutor[k], x[k], y, bredd, 0.04);
    };
    // The digits in the names tell which column each box goes to: with x132 the second box stands
    // in column 3 and the third in column 2, and with x231 the first box stands in column 2. The
    // pairs given to Namnge in the constructor follow the same pattern.
    const double x123[] = {0.29, 0.39, 0.49}, x132[] = {0.29, 0.49, 0.39}, x231[] = {0.39, 0.49, 0.29};
    Textruta* sidor[] = {&txtSidlängd1, &txtSidLängd2, &txtSidLängd3};
    Rad(lblSidlängd, QStringLiteral("Längd på sidorna"), 0.23, sidor, x123, 0.05);
    Textruta* hörn[] = {&txtHörnBeteckning1, &txtHörnBeteckning2, &txtHörnBeteckning3};
    Rad(lblHörnBeteckningar, QStringLiteral("Beteckningar på hörnen"), 0.28, hörn, x132, 0.03);
    Textruta* sidtexter[] = {&txtSidbeteckning1, &txtSidBeteckning2, &txtSidBeteckning3};
    Rad(lblRubrikSidBeteckning, QStringLiteral("Beteckningar på sidorna"), 0.33, sidtexter, x132, 0.07);
    Textruta* vinklar[] = {&txtVinkelBeteckning1, &txtVinkelBeteckning2, &txtVinkelBeteckning3};
    Rad(lblRubrikVinkelbeteckning, QStringLiteral("Beteckningar på vinklarna"), 0.38, vinklar, x123, 0.03);

    // Puts one option in a frame of its own. The option's position counts from the frame's corner,
    // so optY plus its height 0.03 must stay within höjd: 0.018 + 0.03 = 0.048 fits the lowest
    // frame of 0.053.
    auto Val = [&](Ram& ram, Alternativ& opt, double x, double y, double optY, double höjd = 0.06) {
        ram.Move(x * W, y * H, 0.04 * W, höjd * H);
        ram.SetCaption(QString());
        opt.Move(0.01 * W, optY * H, 0.02 * W, 0.03 * H);
        opt.SetCaption(QString());
    };
    Etikett_(lblRubrikMarkeraRätVinkel, QStringLiteral("Markera rät vinkel i triangeln"), kRadrubrik, 0.435,
             kRadrubrikBredd, 0.03, 24);
    // The right-angle frames stand between the angle boxes above them
    // (down to 0.42) and the height frames below (from 0.475).
    Val(frmRätVinkel1, optRätVinkel1, 0.285, 0.422, 0.018, 0.053);
    Val(frmRätVinkel2, optRätVinkel2, 0.385, 0.422, 0.018, 0.053);
    Val(frmRätVinkel3, optRätVinkel3, 0.485, 0.422, 0.018, 0.053);
    Val(frmRätBort, optRätBort, 0.585, 0.422, 0.018, 0.053);
    Etikett_(lblRubrikHöjd, QStringLiteral("Rita höjder mot sidorna"), kRadrubrik, 0.49, 0.4, 0.03, 24);
    // The frames are numbered by height but placed by column, so the third height comes in the
    // first column, as in the two rows of boxes below.
    Val(frmHöjd1, optHöjd1, 0.385, 0.475, 0.02);
    Val(frmHöjd2, optHöjd2, 0.486, 0.475, 0.02);
    Val(frmHöjd3, optHöjd3, 0.285, 0.475, 0.02);
    Val(frmHöjdBort, optHöjdBort, 0.585, 0.475, 0.018);
    Textruta* fötter[] = {&txtBeteckningHöjdFot1, &txtBeteckningHöjdFot2, &txtBeteckningHöjdFot3};
    Rad(lblRubrikHöjdFot, QStringLiteral("Beteckningar  på höjdfötter "), 0.55, fötter, x231, 0.03);
    Textruta* höjdtexter[] = {&txtHöjdBeteckning1, &txtHöjdBeteckning2, &txtHöjdBeteckning3};
    Rad(lblRubrikHöjdbeteckning, QStringLiteral("Beteckningar på höjderna"), 0.6, höjdtexter, x231, 0.07);
    Etikett_(lblRubrikRotera, QStringLiteral("Rotera figuren  -180 ... +180"), 0.24, 0.7, 0.3, 0.03, 24);
    Ruta(txtRotera, 0.49, 0.7, 0.04, 0.03);

    // A starting position only. Förhandsgranska sets font, place and caption again before it shows
    // the label.
    lblMåtten.Move(m_rutaVänster + 0.12 * W, m_måttlinjeY - 0.0025 * H, 0.1 * W, 0.03 * H);
    lblMåtten.SetFont(kArial, Fs(23));
    lblMåtten.SetCaption(QStringLiteral("Hejsan"));
    lblMåtten.SetVisible(false);

    // Each as high as a row of its type needs at the size set (the rows
    // stand 0.04 H apart), so the three measures show in one size.
    Etikett_(lblRubrikMåttUtskrift, QStringLiteral("Mått vid utskrift på A4-papper"), 0.68, 0.62, 0.3, 0.035, 23);
    Etikett_(lblBildStorlek, QStringLiteral("Kvadratiska bildens sidlängd (mm)"), 0.64, 0.66, 0.3, 0.035, 22);
    Etikett_(lblUppifrån, QStringLiteral("Avstånd från överkant (mm)"), 0.64, 0.7, 0.3, 0.035, 22);
    Etikett_(lblHögerflyttning, QStringLiteral("Avstånd från vänsterkant (mm)"), 0.64, 0.74, 0.3, 0.035, 22);
    Ruta(txtStorlek, 0.87, 0.66, 0.04, 0.03);
    Ruta(txtUppifrån, 0.87, 0.7, 0.04, 0.03);
    txtHöger.Move(0.87 * W, 0.74 * H, 0.04 * W, 0.03 * H);
    txtHöger.SetFontSize(Fs(27));

    // The entries into the controls; each box's change handler writes its
    // text back, each option turned on writes its "1".
    const Ritverktygsval& e = RitVerktygsVal();
    txtRubrik.SetText(e[kRubrik]);
    for (int n = 0; n < 3; ++n) sidor[n]->SetText(e[kSida + n]);
    txtRotera.SetText(e[kRotera]);
    for (int n = 0; n < 3; ++n) hörn[n]->SetText(e[kHörn + n]);
    for (int n = 0; n < 3; ++n) sidtexter[n]->SetText(e[kSidtext + n]);
    for (int n = 0; n < 3; ++n) vinklar[n]->SetText(e[kVinkel + n]);
    Alternativ* rät[] = {&optRätVinkel1, &optRätVinkel2, &optRätVinkel3};
    Alternativ* höjd[] = {&optHöjd1, &optHöjd2, &optHöjd3};
    // Only options that are on need their entry rewritten, and an entry counts as on for every
    // number except 0, not just for "1".
    for (int n = 0; n < 3; ++n) rät[n]->SetValue(Påslagen(e[kRät + n]));
    for (int n = 0; n < 3; ++n) höjd[n]->SetValue(Påslagen(e[kHöjd + n]));
    for (int n = 0; n < 3; ++n) fötter[n]->SetText(e[kFot + n]);
    for (int n = 0; n < 3; ++n) höjdtexter[n]->SetText(e[kHöjdtext + n]);
    txtStorlek.SetText(e[kStorlek]);
    txtUppifrån.SetText(e[kUppifrån]);
    txtHöger.SetText(e[kHöger]);
}

// Takes the measures from the boxes as they stand, the same three texts that Fortsätt sends to the
// page window, so preview and page work from the same figures.
std::optional<Ritverktygsfönster::Ritruta> frmRitaTriangel::Figurrutan(int Plats) {
    return Ritkvadrat(Plats, txtStorlek.Text(), txtUppifrån.Text(), txtHöger.Text(), pctRuta.Width());
}

// Draws the triangle in the square it is given, for the preview as well as for the page. On sides
// that make no triangle it returns without drawing and reports nothing to its caller.
void frmRitaTriangel::RitaIRutan(int Plats, const Ritruta& ruta) {
    m_figurBredd = CInt(ruta.sida);

    Ritverktygsval& e = RitVerktygsVal();
    // The points are written into the entries themselves, since LäsTal further down reads a
    // decimal point only. The boxes keep the text as it was typed.
    for (int n = 0; n < 3; ++n) e[kSida + n] = KommaTillpunkt(e[kSida + n]);
    if (!ÄrTriangel(e[kSida], e[kSida + 1], e[kSida + 2])) {
        // Printing never gets here: the tool does not go on with such sides.
        if (Plats == 1) {
            Dialog().Pip();
            Dialog().Meddelande(kIngenTriangel, Knappar::OK, kIngenTriangelRubrik);
        }
        return;
    }
    // The drawing uses single precision, which is why ÄrTriangel refuses a side above the largest
    // float or one so small that it becomes 0 as a float.
    const double sida[] = {CSng(LäsTal(e[kSida])), CSng(LäsTal(e[kSida + 1])), CSng(LäsTal(e[kSida + 2]))};
    auto Post = [&](int i) -> const QString& { return e[i]; };
    // The order of the arguments matters. Sides go in as 1, 3, 2. Corners go in as entries 1, 3, 2
    // as well, but since those boxes have changed places on the window, this is the order of
    // columns 1, 2, 3. The remaining groups follow their entry numbers.
    UTGeometri().Triangel(m_figurBredd, sida[0], sida[2], sida[1], Vridning(e[kRotera]),
                          Post(kHörn), Post(kHörn + 2), Post(kHörn + 1),
                          Post(kVinkel), Post(kVinkel + 1), Post(kVinkel + 2),
                          Post(kSidtext), Post(kSidtext + 1), Post(kSidtext + 2),
                          Påslagen(e[kHöjd]), Påslagen(e[kHöjd + 1]), Påslagen(e[kHöjd + 2]),
                          Påslagen(e[kRät]), Påslagen(e[kRät + 1]), Påslagen(e[kRät + 2]),
                          Post(kFot), Post(kFot + 1), Post(kFot + 2),
                          Post(kHöjdtext), Post(kHöjdtext + 1), Post(kHöjdtext + 2),
                          QString(), QString(), Post(kRubrik));
}

// Checks first the picture size and then the number boxes, and stops at the first complaint with
// the former preview still in place. After that the picture is drawn, then the arrow and its
// label.
void frmRitaTriangel::Förhandsgranska() {
    if (!GodkännEllerMeddela(KontrolleraFörhandsstorlek(txtStorlek.Text()))) return;
    if (!GodkännEllerMeddela(m_talrutor.Kontrollera(), kTalrutaRubrik)) return;
    Layout().Linjefaktor = 1;
    RitaFörhandsbilden(pctRuta);
    // This happens even if the sides made no triangle, because RitaIRutan gives no result back.
    // Fortsätt therefore tests the sides again.
    cmdFortsätta.SetEnabled(true);
    RitaMåttpilen(pctMåttlinje, m_måttlinjeY, m_rutaHöger - m_rutaVänster);
    SättUt(&pctMåttlinje.Bild());
    // The size is stored before the caption is built from it, so the label shows the stored number
    // and not the typed text.
    RitStorlekMm() = CSng(HalvaTillJämn(LäsRittal(txtStorlek.Text())));
    const Skärmmetrik& m = Metrik();
    lblMåtten.SetFont(kArial, static_cast<double>(Fontstorlek(20) * m.FontFaktor));
    // Starting a quarter of the way in and being half as wide centres the label: on a square of
    // 400 it runs from 100 to 300.
    lblMåtten.Move(m_rutaVänster + 0.25 * (m_rutaHöger - m_rutaVänster), m_måttlinjeY - 0.01 * m.FönsterHöjd,
                   pctRuta.Width() / 2, 0.03 * m.FönsterHöjd);
    lblMåtten.SetCaption(QStringLiteral("  ") + TalTillSträng(RitStorlekMm(), 0) + QStringLiteral(" mm vid utskrift  "));
    // On the strip's white, breaking the arrow where it stands.
    lblMåtten.SetBackColor(Färg{255, 255, 255});
    lblMåtten.SetVisible(true);
}

void frmRitaTriangel::Fortsätt() {
    // Sides that make no triangle, or a picture off the paper, stop here:
    // the page window would otherwise offer an empty page for printing.
    if (!GodkännEllerMeddela(m_talrutor.Kontrollera(), kTalrutaRubrik)) return;
    const Ritverktygsval& e = RitVerktygsVal();
    // The entries may still have decimal commas if no preview came first; ÄrTriangel converts its
    // own copies of the texts.
    if (!ÄrTriangel(e[kSida], e[kSida + 1], e[kSida + 2])) {
        Dialog().Pip();
        Dialog().Meddelande(kIngenTriangel, Knappar::OK, kIngenTriangelRubrik);
        return;
    }
    // The window closes only when the page window was shown. Otherwise it stays open with its
    // entries, so the measures can be corrected.
    if (VisaPåSidfönstret(*this, 2, txtStorlek.Text(), txtUppifrån.Text(), txtHöger.Text())) Unload();
}

// Empties the triangle but leaves the picture's size and margins, whose boxes and entries 27 to 29
// are not touched.
void frmRitaTriangel::Rensa() {
    for (Textruta* t : {&txtSidlängd1, &txtSidLängd2, &txtSidLängd3, &txtRubrik, &txtHörnBeteckning1,
                        &txtHörnBeteckning2, &txtHörnBeteckning3, &txtSidbeteckning1, &txtSidBeteckning2,
                        &txtSidBeteckning3, &txtVinkelBeteckning1, &txtVinkelBeteckning2, &txtVinkelBeteckning3})
        t->SetText(QString());
    for (Alternativ* a : {&optRätVinkel1, &optRätVinkel2, &optRätVinkel3, &optRätBort, &optHöjd1, &optHöjd2,
                          &optHöjd3, &optHöjdBort})
        a->SetValue(false);
    for (Textruta* t : {&txtBeteckningHöjdFot1, &txtBeteckningHöjdFot2, &txtBeteckningHöjdFot3, &txtHöjdBeteckning1,
                        &txtHöjdBeteckning2, &txtHöjdBeteckning3})
        t->SetText(QString());
    txtRotera.SetText(QStringLiteral("0"));
    Ritverktygsval& e = RitVerktygsVal();
    // Covers entries 2 to 26 in one sweep, among them those of the options, which turning an
    // option off does not write. The title is entry 30, outside this range, and is emptied through
    // its box's change handler.
    for (int i = kSida; i <= kHöjdtext + 2; ++i) e[i].clear();
    // Entry 5 lies inside the range just cleared, so the zero has to be written after the loop to
    // agree with the box.
    e[kRotera] = QStringLiteral("0");
}


}  // namespace zok
