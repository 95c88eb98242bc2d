#pragma once
// A surface that draws nothing and remembers every primitive with the state
// it ran in. Tests of figures, the typesetter and the page writer check what
// was drawn and where. Text metrics are fixed and easy to compute by hand
// unless a metrics function is given:
//   width  = number of characters x font size x 10 twips
//   height = font size x 23 twips

#include "core/yta.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace zok {

enum class Ritslag { Text, Linje, Cirkel, Punkt, Rensa, NySida, Avsluta };

struct Ritning {
    Ritslag slag = Ritslag::Text;
    // Text: top left corner. Linje: from (x1, y1) to (x2, y2).
    // Cirkel and Punkt: the centre in (x1, y1).
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double radie = 0;
    QString text;
    Färg färg{};
    Linjeform form = Linjeform::Linje;
    std::optional<double> start, slut;
    double aspekt = 1.0;
    Ritläge läge;   // the state the primitive ran in
};

struct Textmått {
    double bredd = 0;
    double höjd = 0;
    // Where the text's highest ink lies below its top corner (as
    // Yta::TextBläcktopp); empty with metrics that know no glyphs.
    std::optional<double> bläcktopp = std::nullopt;
};

class InspelningsYta : public Yta {
public:
    using Mätare = std::function<Textmått(const QString& text, const Ritläge& läge)>;

    explicit InspelningsYta(double bredd = 11906, double höjd = 16838, double twipsPerPunkt = 15);

    const std::vector<Ritning>& Logg() const { return m_logg; }
    void TömLogg() { m_logg.clear(); }
    // The texts printed, in order.
    QStringList Texter() const;

    void SättMått(double bredd, double höjd) { m_bredd = bredd; m_höjd = höjd; }
    void SättTwipsPerPunkt(double t) { m_twipsPerPunkt = t; }
    // Real (or other) metrics instead of the fixed ones; an empty function
    // goes back to the fixed ones.
    void SättMätare(Mätare mätare) { m_mätare = std::move(mätare); }

    double ScaleWidth() const override { return m_bredd; }
    double ScaleHeight() const override { return m_höjd; }
    double TwipsPerPunkt() const override { return m_twipsPerPunkt; }

protected:
    void RitaText(double x, double y, const QString& text) override;
    void RitaLinje(double x1, double y1, double x2, double y2, Färg färg, Linjeform form) override;
    void RitaCirkel(double x, double y, double radie, Färg färg, std::optional<double> start,
                    std::optional<double> slut, double aspekt) override;
    void RitaPunkt(double x, double y, Färg färg) override;
    void Rensa() override;
    void NySida() override;
    void Avsluta() override;
    double MätBredd(const QString& text) const override;
    double MätHöjd(const QString& text) const override;
    std::optional<double> MätBläcktopp(const QString& text) const override;

private:
    Ritning& Lägg(Ritslag slag);
    Textmått Mät(const QString& text) const;

    std::vector<Ritning> m_logg;
    double m_bredd, m_höjd, m_twipsPerPunkt;
    Mätare m_mätare;
};

}  // namespace zok
