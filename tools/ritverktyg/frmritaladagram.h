#pragma once
// The box-plot tool: the five numbers of a box plot (lowest value, lower
// quartile, median, upper quartile, highest value), a heading, a text under
// the scale and eight marks of what the figure writes. Opened by the
// chooser with its example or by the stem-and-leaf tool with that tool's
// five numbers; it keeps its entries in its own boxes and stays open behind
// the page window, which prints what it showed on the page picture.

#include "tools/ritverktyg/diagramverktyg.h"

#include <array>
#include <optional>

namespace zok {

inline const QString kIntePåVäg = QStringLiteral("Talen måste vara i växande ordning nedåt !  ");
inline const QString kIntePåVägRubrik = QStringLiteral("Suttit vid datorn för länge?");
inline const QString kBackaLådaRubrik = QStringLiteral("Jag bara kollar");


class frmRitaLådagram : public Diagramverktyg {
public:
    frmRitaLådagram();

    Etikett lblLägsta{*this, QStringLiteral("lblLägsta")};
    Etikett lblNedreKvartil{*this, QStringLiteral("lblNedreKvartil")};
    Etikett lblMedian{*this, QStringLiteral("lblMedian")};
    Etikett lblÖvreKvartil{*this, QStringLiteral("lblÖvreKvartil")};
    Etikett lblHögstavärde{*this, QStringLiteral("lblHögstavärde")};
    Textruta txtLägsta{*this, QStringLiteral("txtLägsta")};
    Textruta txtNedre{*this, QStringLiteral("txtNedre")};
    Textruta txtMedian{*this, QStringLiteral("txtMedian")};
    Textruta txtÖvre{*this, QStringLiteral("txtÖvre")};
    Textruta txtHögsta{*this, QStringLiteral("txtHögsta")};
    Etikett lblSkalText{*this, QStringLiteral("lblSkalText")};
    Textruta txtSkalText{*this, QStringLiteral("txtSkalText")};
    Etikett lblVisaLägsta{*this, QStringLiteral("lblVisaLägsta")};
    Etikett lblVisaNedre{*this, QStringLiteral("lblVisaNedre")};
    Etikett lblVisaMedian{*this, QStringLiteral("lblVisaMedian")};
    Etikett lblVisaÖvre{*this, QStringLiteral("lblVisaÖvre")};
    Etikett lblVisaHögsta{*this, QStringLiteral("lblVisaHögsta")};
    Etikett lblVisaProcent{*this, QStringLiteral("lblVisaProcent")};
    Etikett lblVisaKvartilAv{*this, QStringLiteral("lblVisaKvartilAv")};
    Etikett lblVisaVarBredd{*this, QStringLiteral("lblVisaVarBredd")};
    Kontrollfält<Kryssruta> chk{*this, QStringLiteral("chk"), 1, 8};

    // The five numbers as the last preview or continue read them.
    std::array<Enkel, 5> Värdena() const { return m_värden; }

protected:
    QString Rubriktext() const override { return QStringLiteral("Rita ett lådagram"); }
    QString Fönstertitel() const override { return QStringLiteral("Rita ett lådagram "); }
    QString Hjälpavsnitt() const override { return QStringLiteral("40£"); }
    QString XAxelEtikett() const override { return {}; }
    QString YAxelEtikett() const override { return {}; }
    void LaddaVerktyget() override;
    std::optional<QString> Kontrollera() override;
    QString Vägransrubrik() const override { return kIntePåVägRubrik; }
    void RensaVerktyget() override {}
    void RitaIRutan(int Plats, const Ritruta& ruta) override;
    void RitaDiagram(double BreddIn) override;
    bool StannarÖppet() const override { return true; }

private:
    // What one drawing shows.
    struct Bild {
        std::array<Enkel, 5> värden{};
        QString rubrik, skaltext;
        std::array<bool, 8> visa{};
    };
    Bild Aktuell();
    void Backa();

    // VärdeLägsta .. VärdeHögsta: read from the boxes by the last preview
    // or continue whose numbers passed.
    std::array<Enkel, 5> m_värden{};
    Bild m_ritas;
    // What the page picture shows, for the printout.
    std::optional<Bild> m_sidbild;
};

}  // namespace zok
