#pragma once
// The procedure test bench "Testa Module3": a developer window for trying
// the shared procedures of the exercise core one at a time. The list shows
// 67 numbered entries; when the list gets the focus the argument prompts of
// the chosen entry are written into the text boxes; "Verkställ" reads the
// boxes, calls the procedure and shows the result in Text11, printed in the
// picture box or typeset there with DelaText and SkrivOrd. The entries are
// a table (devtools/bench/poster.cpp): label, prompts and what a click does.
//
// An input the called procedure cannot take (a whole number beyond its
// range, a divisor or logarithm of 0, a range with every value avoided, a
// character code outside 0-255) is reported in Text11 and nothing is drawn.
//
// The window also carries a few developer procedures of its own that no
// control calls (the polynomial and text test routines below).

#include "core/omvandla.h"
#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace zok {

class Yta;

class frmTestaModule3 : public Formulär {
public:
    frmTestaModule3();

    // The window's own surface, under the controls (the drawing tests and
    // the polynomial test print on it).
    Bildruta pctFönster{*this, QStringLiteral("pctFönster")};
    Listruta lstListan{*this, QStringLiteral("lstListan")};
    Bildruta pctBildruta{*this, QStringLiteral("pctBildruta")};
    Textruta Text11{*this, QStringLiteral("Text11")};
    Textruta Text1{*this, QStringLiteral("Text1")};
    Textruta Text2{*this, QStringLiteral("Text2")};
    Textruta Text3{*this, QStringLiteral("Text3")};
    Textruta Text4{*this, QStringLiteral("Text4")};
    Textruta Text5{*this, QStringLiteral("Text5")};
    Textruta Text6{*this, QStringLiteral("Text6")};
    Textruta Text7{*this, QStringLiteral("Text7")};
    Textruta Text8{*this, QStringLiteral("Text8")};
    Textruta Text9{*this, QStringLiteral("Text9")};
    Textruta Text10{*this, QStringLiteral("Text10")};
    Knapp cmdVerkställ{*this, QStringLiteral("cmdVerkställ")};
    Knapp cmdTillVälkommen{*this, QStringLiteral("cmdTillVälkommen")};
    Knapp cmdSluta{*this, QStringLiteral("cmdSluta")};
    Knapp Testapqbråk{*this, QStringLiteral("Testapqbråk")};
    Knapp cmdtestaTalTillSträngD{*this, QStringLiteral("cmdtestaTalTillSträngD")};

    // Text box n (1-11).
    Textruta& T(int n);

    void lstListan_GotFocus();
    void cmdVerkställ_Click();
    void cmdTillVälkommen_Click();
    void cmdSluta_Click();
    void RensaTextrutor();

    // The lines printed on the picture box since it was last cleared.
    const QStringList& Utskrifter() const { return m_utskrifter; }
    // The lines printed on the window's own surface.
    const QStringList& Fönsterutskrifter() const { return m_fönsterutskrifter; }

    // --- Developer procedures that no control calls ---
    // Prints the coefficients of the cubic with zeros -4, -1, 5 scaled to
    // extreme value 2 on the window.
    void cmdTestaPolynom_Click();
    // Coefficients (x³, x², x, constant) of the cubic with zeros a, b, c
    // whose larger extreme value has size |r|, separated by blanks; an
    // error text when two zeros are equal.
    static QString TredjegradsKoefficienter(float a, float b, float c, float r);
    // Direction in degrees of the vector (x1, y1) -> (x2, y2) in screen
    // coordinates (y down).
    static float Riktning2(float x1, float y1, float x2, float y2);
    // A three-row report of Tal to AntalGällande significant digits.
    static QString TillGällande2(double Tal, Heltal AntalGällande);
    // The least common multiple of the non-zero numbers given (a 0 is
    // passed over), each step printed on the window.
    Heltal MGN2(Heltal a, Heltal b, std::vector<Heltal> fler = {});

    // Polynomials c0 + c1·x + ... + c5·x⁵, written from the highest
    // non-zero term down. The expanded form writes each power as a product
    // ("x·x·x - 2·x + 3"); Polynom2 writes it in power markup through Term.
    static QString PolynomUtvecklat2(const QString& BokstavIn, float ko, float k1 = 0, float k2 = 0, float k3 = 0,
                                     float k4 = 0, float k5 = 0);
    static QString Polynom2(const QString& BokstavIn, float ko, float k1 = 0, float k2 = 0, float k3 = 0,
                            float k4 = 0, float k5 = 0);
    // The core's polynomial value and texts, under the bench's names.
    static float PolynomVärde2(float x, float ko, float k1 = 0, float k2 = 0, float k3 = 0, float k4 = 0,
                               float k5 = 0);
    static QString PolynomBeräknatTermerKvar2(float x, float ko, float k1, float k2 = 0, float k3 = 0,
                                              float k4 = 0, float k5 = 0);
    static QString PolynomBeräknatParenteserKvar2(bool PlusParentesIn, float x, float ko, float k1, float k2 = 0,
                                                  float k3 = 0, float k4 = 0, float k5 = 0);
    static QString PolynomErsatt2(bool KlammerIn, float x, float ko, float k1, float k2 = 0, float k3 = 0,
                                  float k4 = 0, float k5 = 0);
    // Prints two fixed equations, each rearranged at random, on the window.
    void TestaSlumpaOmEkvation();
    // The core's SlumpaOmEkvation that first prints the equation as given
    // (one line on the window) and then shuffles it.
    QString SlumpaOmEkvation2(
        float Koeff1, const QString& Bokstav1, const QString& Exponentdel1, float Koeff2,
        const QString& Bokstav2, const QString& Exponentdel2, float Koeff3, const QString& Bokstav3,
        const QString& Exponentdel3, std::optional<float> Koeff4 = std::nullopt,
        const QString& Bokstav4 = QString(), const QString& Exponentdel4 = QString(),
        std::optional<float> Koeff5 = std::nullopt, const QString& Bokstav5 = QString(),
        const QString& Exponentdel5 = QString(), std::optional<float> Koeff6 = std::nullopt,
        const QString& Bokstav6 = QString(), const QString& Exponentdel6 = QString(),
        std::optional<float> Koeff7 = std::nullopt, const QString& Bokstav7 = QString(),
        const QString& Exponentdel7 = QString(), std::optional<float> Koeff8 = std::nullopt,
        const QString& Bokstav8 = QString(), const QString& Exponentdel8 = QString(),
        std::optional<float> Koeff9 = std::nullopt, const QString& Bokstav9 = QString(),
        const QString& Exponentdel9 = QString(), std::optional<float> Koeff10 = std::nullopt,
        const QString& Bokstav10 = QString(), const QString& Exponentdel10 = QString());
    // Drawing tests on the window: a point, a line through (1000, 1000) and
    // (7000, 11000) at line width 3 and the point's distance to it printed
    // at the top; an elliptic arc in a random colour.
    void TestaAvståndTillLinje();
    void TestaCirkelbåge();

    // The surface the window draws on itself: a test hands in a surface of
    // its own (nullptr goes back to pctFönster). It must outlive its use;
    // unloading the window forgets it.
    void SättFönsteryta(Yta* yta) { m_fönsteryta = yta; }

    // State an entry keeps between clicks (shared by several entries).
    struct Tillstånd {
        bool Flagga1 = false;
        QString Bokstav1, Bokstav2, Bokstav3;
        QString Exponent1, Exponent2, Exponent3;
    };
    const Tillstånd& Läge() const { return m_läge; }

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    friend struct Bänkposter;
    // The window's own surface (pctFönster unless a test handed one in).
    Yta& Fönstret();
    // Ut() set to the picture box.
    Yta& Bild();
    void Skrivrad(const QString& text);
    void Fönsterrad(const QString& text);
    void RensaBild();
    // The label line of the typeset results.
    void SkrivEtikett();
    // The entry number of the selected row (0 without one).
    int Postnummer();

    Tillstånd m_läge;
    Heltal m_post = 0;
    QStringList m_utskrifter, m_fönsterutskrifter;
    Yta* m_fönsteryta = nullptr;
};

// The labels of the 67 entries (index 1-67; each begins with two blanks).
const std::array<const char*, 68>& Bänketiketter();
// Whether entry n calls something (or, entry 10, reads its boxes).
bool BänkpostKopplad(int n);

}  // namespace zok
