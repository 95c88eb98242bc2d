#pragma once
// Surfaces that really draw, with QPainter: an image (previews and picture
// boxes), a PDF file and a printer. Coordinates are twips; the painter's
// world transform scales them to the device's dots. Text metrics come from
// a 1440-dpi reference and are the same on every device.

#include "core/yta.h"
#include "platform/skarm.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointF>

#include <functional>

#include <memory>
#include <utility>
#include <vector>

class QPainterPath;
class QPdfWriter;
class QPrinter;

namespace zok {

class QtYta : public Yta {
public:
    ~QtYta() override;

    double ScaleWidth() const override { return m_bredd / m_skala; }
    double ScaleHeight() const override { return m_höjd / m_skala; }
    // On paper (a printer, a PDF file, a picture that shows the paper as it
    // prints) a dot of DrawWidth is a 600-dpi dot, whatever the device's
    // resolution, so a line is as wide on every paper and in the preview of
    // it; on the screen it is a dot of the device.
    double TwipsPerPunkt() const override {
        return m_papper ? kPapperTwipsPerPunkt : 1440.0 / (m_dpi * m_skala);
    }
    bool Papper() const { return m_papper; }
    // The device's dots per inch.
    double Dpi() const { return m_dpi; }
    // Twips of the device per twip drawn (1 unless a picture shows a page
    // smaller, BildYta::SättSkala).
    double Skala() const { return m_skala; }
    // The point of the surface, in twips, drawn at the device's top left
    // corner (0, 0 unless a picture shows a part of a page away from its
    // corner, BildYta::SättUrsprung).
    double UrsprungX() const { return m_ursprungX; }
    double UrsprungY() const { return m_ursprungY; }
    // The device's size in twips, whatever the scale.
    double Enhetsbredd() const { return m_bredd; }
    double Enhetshöjd() const { return m_höjd; }
    // False when the device could not be opened for painting (a PDF file
    // that cannot be written, for example).
    bool Aktiv() const { return m_målare.isActive(); }

protected:
    QtYta(double breddTwips, double höjdTwips, double dpi);
    // Starts painting on the device; called by the subclass once its
    // device exists. The subclass ends painting in its destructor.
    bool Börja(QPaintDevice* enhet);
    void Sluta();
    void SättSkalan(double skala);
    void SättUrsprunget(double x, double y);
    void SättPapper(bool papper) { m_papper = papper; }
    // The device's size from now on: the subclass paints on a new device
    // of that size (between Sluta and Börja).
    void SättEnhetsstorleken(double breddTwips, double höjdTwips) {
        m_bredd = breddTwips;
        m_höjd = höjdTwips;
    }
    QPainter& Målare() { return m_målare; }
    // Texts printed one after the other on one line in one font and colour
    // are drawn as one text (a PDF or a printer gets fewer, longer text
    // commands). Only for surfaces nobody reads back while drawing.
    void SamlaText() { m_samla = true; }
    // Draws the text gathered so far, if any.
    void TömText();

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
    // Runs when a drawing call on an open device has ended (the image may
    // have changed).
    virtual void EfterRitning() {}

private:
    struct Ritning;
    QPen Penna(Färg färg) const;
    // Solid fill or none; hatches are drawn by Skraffera.
    QBrush Pensel() const;
    // Draws the hatch of the fill style inside the shape: lines a fixed
    // length apart in twips, so a hatch looks alike on the screen, in a PDF
    // and on paper.
    void Skraffera(const QPainterPath& form);
    double HalvPenna() const;
    void RitaTextNu(double x, double y, const QString& text, const Ritläge& läge);
    // Draws the characters from the font at the positions given (their base
    // line); false, drawing nothing, when the font lacks one of them.
    bool Glyfkörning(const QString& typsnitt, double storlek, bool fet, const QString& tecken,
                     const QList<QPointF>& lägen);
    bool RitaGlyfer(const QString& text, const std::vector<std::pair<qsizetype, double>>& bitar, double y,
                    const Ritläge& läge);
    void SättTypsnitt(const Ritläge& läge);
    void SättTextfärg(Färg färg);
    // The painter's world transform from the scale and the origin.
    void SättTransformen();

    QPainter m_målare;
    double m_bredd, m_höjd, m_dpi;
    double m_skala = 1;
    double m_ursprungX = 0, m_ursprungY = 0;
    bool m_papper = false;
    // The font last set on the painter.
    QString m_typsnitt;
    double m_storlek = 0;
    bool m_fet = false;
    bool m_harTypsnitt = false;
    // The text gathered: its top left corner, where its characters end as
    // the measures add up, and the state it is drawn in.
    bool m_samla = false;
    QString m_text;
    std::vector<std::pair<qsizetype, double>> m_bitar;   // each text's start in m_text and its x
    double m_textY = 0, m_textSlut = 0;
    Ritläge m_textLäge;
};

// An image of the given size in twips. At 96 dpi a dot is 15 twips, as on
// the screen. A new page clears the image; ending the document keeps it.
// (BildYta and PdfYta may be derived from: tests note what is drawn.)
class BildYta : public QtYta {
public:
    BildYta(double breddTwips, double höjdTwips, double dpi = 96.0, Färg bakgrund = {255, 255, 255});
    ~BildYta() override;
    // A copy of what has been drawn so far.
    QImage Bild() const { return m_bild.copy(); }
    // The image itself, for reading pixels in place.
    const QImage& BildRef() const { return m_bild; }
    // Makes the surface a page shown at the scale skala (above 0): a twip
    // drawn is skala twips of the image, and ScaleWidth, ScaleHeight and
    // TwipsPerPunkt follow. The page writer then lays a page out in the
    // paper's own twips and metrics, exactly as it prints, and the picture
    // shows it smaller. Nothing drawn before changes.
    void SättSkala(double skala) { SättSkalan(skala); }
    // Makes the surface's point (x, y) the picture's top left corner: a
    // figure drawn at its place on the page shows from the picture's
    // corner (the drawing tools' preview of a figure printed away from the
    // paper's corner). Nothing drawn before moves.
    void SättUrsprung(double x, double y) { SättUrsprunget(x, y); }
    // Makes the picture show lines as the paper does (its DrawWidth dots are
    // paper dots): the page window's preview of the printout.
    void SomPapper(bool papper) { SättPapper(papper); }
    // Called after every drawing call that may have changed the image (a
    // picture on the screen shows it again); nullptr: nobody is told.
    void VidÄndring(std::function<void()> h) { m_vidÄndring = std::move(h); }
    // Gives the surface a new image of the size in twips, filled with the
    // colour, in place of the old one, whose memory goes. It stays the same
    // surface, so a pointer or reference to it stays valid and draws on
    // the new image; its scale, origin, paper setting, position and drawing
    // state stay as they were.
    void NyStorlek(double breddTwips, double höjdTwips, Färg bakgrund);

protected:
    void NySida() override;
    void Avsluta() override {}
    void EfterRitning() override {
        if (m_vidÄndring) m_vidÄndring();
    }

private:
    QImage m_bild;
    std::function<void()> m_vidÄndring;
};

// A PDF file of A4 pages at 600 dpi without margins; coordinates start at
// the paper's top left corner. EndDoc finishes the file.
class PdfYta : public QtYta {
public:
    explicit PdfYta(const QString& filnamn, const QString& titel = {});
    ~PdfYta() override;

protected:
    void NySida() override;
    void Avsluta() override;

private:
    std::unique_ptr<QPdfWriter> m_skrivare;
};

// A printer the caller has set up (printer, paper, orientation, copies).
// The whole paper is the surface, from its top left corner.
class SkrivarYta final : public QtYta {
public:
    explicit SkrivarYta(QPrinter& skrivare);
    ~SkrivarYta() override;

protected:
    void NySida() override;
    void Avsluta() override;

private:
    QPrinter& m_skrivare;
};

}  // namespace zok
