#pragma once
// The way from the selection windows to the layout window. A selection
// window writes its proposals into the layout window's boxes and options
// (headings, columns, type sizes, the font list, the layout mode, the
// contents listing's restrictions) and then shows it. The writes are also
// kept in LayoutFörslag(), the record of what the selection path proposed.

#include <QString>

#include <optional>

namespace zok {

// What the layout window's controls hold after the selection windows have
// written them (the boxes as text, exactly as written).
struct Layoutförslag {
    std::optional<QString> TxtHuvudrubrik;
    std::optional<QString> txtUnderRubrik;
    std::optional<QString> txtAntalKolumnerFrågor;
    std::optional<QString> txtAntalKolumnerSvar;
    std::optional<QString> txtTypStorlekFrågor;
    std::optional<QString> txtTypstorlekSvar;
    // The layout option selected last: the columns (OptKolumner) or one
    // exercise at a time (OptEnITaget).
    enum class Läge { Inget, Kolumner, EnITaget } läge = Läge::Inget;
    // The font box's text and the three entries added to its list.
    std::optional<QString> cmbFontval;
    int TillagdaTypsnitt = 0;
    // The order option optPedagogiskt selected (optSlumpat cleared), and its
    // caption when a caller changed it.
    bool Pedagogiskt = false;
    std::optional<QString> PedagogisktRubrik;
    // The contents listing: only the columns layout can be chosen, the
    // answer-sheet boxes are locked, and the page window cannot edit texts.
    bool BaraKolumner = false;
    bool SvarsrutorLåsta = false;
    bool RedigeraDold = false;
    // How many times the layout window was asked to show.
    int Visningar = 0;
};

// The proposals written so far in the run.
Layoutförslag& LayoutFörslag();
void ÅterställLayoutförslag();

namespace layoutfönstret {

void Huvudrubrik(const QString& text);
void Underrubrik(const QString& text);
void KolumnerFrågor(const QString& text);
void KolumnerSvar(const QString& text);
void TypstorlekFrågor(const QString& text);
void TypstorlekSvar(const QString& text);
// Selects OptKolumner (and enables it), or OptEnITaget.
void VäljKolumner();
void VäljEnITaget();
// cmbFontval gets the text "Times New Roman"; with the list, "Times New
// Roman", "Arial" and "Comic Sans MS" are added to it in this order.
void TimesNewRoman(bool medListan);
// optPedagogiskt selected and optSlumpat cleared; the caption of
// optPedagogiskt.
void VäljPedagogiskt();
void PedagogisktRubrik(const QString& text);
// The contents listing's restrictions.
void LåsSvarsrutor();
void BaraKolumner();
void DöljRedigera();

// Loads and shows the layout window. True when it is shown (the caller then
// closes its own window); false would leave the teacher where he is.
bool Visa();

}  // namespace layoutfönstret

}  // namespace zok
