#pragma once
// The generator of topic 8, statistical diagrams: naming, reading and drawing
// bar, line, stem-and-leaf, histogram and pie charts, stick diagrams, box
// plots, tally tables and normal curves (27 exercise types). Every type
// leaves "£"-separated figure strings from which its figure methods draw the
// chart through the diagram window.
//
// The header records of all 27 types are data (kHuvud); the routing table is
// built from one row per type, so a type is added by filling in its row.

#include "core/generator.h"

#include <QString>
#include <QStringList>

namespace zok {

class frmDiagram : public Momentgenerator {
public:
    static constexpr int Moment = 8;
    static constexpr int AntalTyper = 27;

    frmDiagram();

    // The header record of type nr (1..27).
    static const Uppgiftshuvud& Huvudpost(int nr);

    // Bar charts
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr1F(Byte Nr, const QString& Parameter, float BreddIn);   // also Nr2s
    // Line diagrams
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr3f(Byte Nr, const QString& Parameter, float BreddIn);   // also Nr4s
    // Stem-and-leaf diagrams
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr5F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr6s(Byte Nr, const QString& Parameter, float BreddIn);
    // Histograms of whole-number classes
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    void Nr7F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr8F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr8s(Byte Nr, const QString& Parameter, float BreddIn);
    // Histograms of decimal classes
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr9F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr9s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr10F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr10s(Byte Nr, const QString& Parameter, float BreddIn);
    // Pie charts
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    void Nr11F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr12F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr12S(Byte Nr, const QString& Parameter, float BreddIn);
    // Stick diagrams
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
    void Nr13F(Byte Nr, const QString& Parameter, float BreddIn);   // also Nr14s
    void Nr14F(Byte Nr, const QString& Parameter, float BreddIn);
    // Box plots
    void Nr15(Byte& Nr, bool Kort);
    void Nr16(Byte& Nr, bool Kort);
    void Nr15F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr16s(Byte Nr, const QString& Parameter, float BreddIn);
    // Tally table of speeds; bar chart to pie chart
    void Nr17(Byte& Nr, bool Kort);
    void Nr18(Byte& Nr, bool Kort);
    void Nr17s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr18s(Byte Nr, const QString& Parameter, float BreddIn);   // Nr18F draws as Nr1F
    // Normal curves
    void Nr19(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);
    void Nr22(Byte& Nr, bool Kort);
    void Nr23(Byte& Nr, bool Kort);
    void Nr24(Byte& Nr, bool Kort);
    void Nr25(Byte& Nr, bool Kort);
    void Nr26(Byte& Nr, bool Kort);
    void Nr19F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr20f(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr21F(Byte Nr, const QString& Parameter, float BreddIn);   // also Nr21s
    void Nr22F(Byte Nr, const QString& Parameter, float BreddIn);   // also Nr22S
    void Nr23F(Byte Nr, const QString& Parameter, float BreddIn);   // also Nr23s
    void Nr24F(Byte Nr, const QString& Parameter, float BreddIn);   // also Nr24s
    void Nr25f(Byte Nr, const QString& Parameter, float BreddIn);   // also Nr25s, Nr26F, Nr26S
    // Body-mass chart
    void Nr27(Byte& Nr, bool Kort);
    void Nr27f(Byte Nr, const QString& Parameter, float BreddIn);   // also Nr27s
    // The developers' test exercises, reached by no exercise number
    void Nr31(Byte& Nr, bool Kort);
    void Nr32(Byte& Nr, bool Kort);
    void Nr33(Byte& Nr, bool Kort);
    void Nr34(Byte& Nr, bool Kort);
    void Nr35(Byte& Nr, bool Kort);
    void Nr36(Byte& Nr, bool Kort);
    void Nr37(Byte& Nr, bool Kort);
    void Nr38(Byte& Nr, bool Kort);
    void Nr39(Byte& Nr, bool Kort);
    void Nr40(Byte& Nr, bool Kort);
    void Nr41(Byte& Nr, bool Kort);
    void Nr42(Byte& Nr, bool Kort);
    void Nr43(Byte& Nr, bool Kort);
    void Nr44(Byte& Nr, bool Kort);
    void Nr31F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr32F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr33F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr34F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr35F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr36F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr37f(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr38F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr39F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr40F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr41F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr42F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr43F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr44F(Byte Nr, const QString& Parameter, float BreddIn);
};

// The fields of a figure string: cut at every "£", at most `antal` fields
// (further ones are ignored), numbered from 1; a field beyond the string is
// empty. Numbers are read as numerals: blanks skipped, a point as the
// decimal sign, stopping at any other character (a comma too), empty as 0.
class Diagramfält {
public:
    Diagramfält(const QString& parameter, int antal);
    int Antal() const { return static_cast<int>(m_fält.size()); }
    QString Text(int n) const;
    double Tal(int n) const;
    // The field for a chart method that reads the number itself (a comma
    // as the decimal point): the text as it stands, "0" for a numeral
    // beyond every scale.
    QString Taltext(int n) const;
    // The field read with a comma as the decimal point (0 beyond every scale).
    double Kommatal(int n) const;
    // The numeral rounded (halves to even) and held within lo..hi.
    int Heltal(int n, int lo, int hi) const;

private:
    QStringList m_fält;
};

// The line factor of the chart figures: 2 while a figure wider than 5000
// twips is drawn, 1 otherwise, and 1 again when the guard ends (on every
// way out of the figure method).
class Linjefaktorvakt {
public:
    explicit Linjefaktorvakt(double bredd);
    ~Linjefaktorvakt();
    Linjefaktorvakt(const Linjefaktorvakt&) = delete;
    Linjefaktorvakt& operator=(const Linjefaktorvakt&) = delete;
};

}  // namespace zok
