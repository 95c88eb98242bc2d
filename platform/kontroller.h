#pragma once
// The controls of a window. A control is a member of its window's class and
// lives as long as the window instance; the screen widget behind it exists
// while the window is loaded. Touching a property of a control of an
// unloaded window loads the window hidden first (see platform/fonster.h).
//
// Events: a handler is set once, in the window's constructor, and serves
// every load. A value set from code runs the same handler as the teacher's
// action would, when the value changes: Click of a check box when its value
// changes, Click of an option button when it becomes selected, Change of a
// text box when its text changes, Click of a list when its selected row
// changes. A disabled control ignores the teacher but its value can still be
// set from code.
//
// Option buttons with the same container (a frame, or the window itself)
// exclude each other; code can also clear the selected one, leaving none
// selected.
//
// Geometry is in twips relative to the container; type sizes are points.
//
// Captions fit their controls. The substitute fonts are wider than the ones
// the windows were measured with, and on a wide screen the type sizes grow
// with the width while the controls grow with the height, so a caption set
// at its design size may not fit. Buttons, labels, check boxes and option
// buttons break their caption into rows within the control; where it still
// does not fit, the text is shown a step smaller at a time (5 % of the size
// set) until it does, down to half the size set. The part of the control a
// caption may use is its free part: inside the container, and clear of the
// other visible controls of the container that reach over it from the right,
// from below or over its top edge (a label gives way to every control, also
// to another label's text; the other kinds give way to the controls declared
// after them, which lie above them, but not to labels, whose text keeps clear
// of them and which let the mouse through to them).
// A one-row text box shows a text wider than its room smaller, a step at a
// time, down to 0.6 of its size but never smaller than the smallest caption
// a label of the window shows (a window whose labels show none: not smaller
// at all); a text wider still keeps that size and scrolls. Without the focus
// such a box, locked or not, and an editable drop-down list's text show the
// text from its first character; with it, where the cursor stands.
// A multi-row text box keeps its text below a control that lies over its
// top edge, and where it is filled by code it is shown up to 40 % smaller
// where that makes its text fit without scrolling. The control itself keeps
// its place and size, and FontSize() keeps the size set.

#include "core/fel.h"
#include "core/rutetal.h"
#include "platform/fonster.h"
#include "core/yta.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QObject;
class QWidget;

namespace zok {

class BildYta;
class Fokusvakt;

using Händelse = std::function<void()>;

class Kontroll {
public:
    // behållare: the frame the control lies in (nullptr: the window).
    Kontroll(Formulär& form, QString namn, Kontroll* behållare = nullptr);
    virtual ~Kontroll();
    Kontroll(const Kontroll&) = delete;
    Kontroll& operator=(const Kontroll&) = delete;

    const QString& Namn() const { return m_namn; }
    Formulär& Form() { return m_form; }
    Kontroll* Behållare() const { return m_behållare; }

    // --- Geometry (twips, relative to the container) ---
    double Left();
    double Top();
    double Width();
    // The height as set, or the height the control takes by itself when none
    // has been set (a one-row list of drives, for example).
    double Height();
    void SetLeft(double v);
    void SetTop(double v);
    void SetWidth(double v);
    void SetHeight(double v);
    void Move(double vänster, double topp, double bredd, double höjd);
    void Move(double vänster, double topp, double bredd);

    // --- State ---
    bool Visible();
    void SetVisible(bool synlig);
    bool Enabled();
    void SetEnabled(bool aktiv);

    // --- Type and colours ---
    QString FontName();
    double FontSize();
    bool FontBold();
    void SetFontName(const QString& namn);
    void SetFontSize(double punkter);
    void SetFontBold(bool fet);
    void SetFont(const QString& namn, double punkter, bool fet = false);
    Färg ForeColor();
    Färg BackColor();
    void SetForeColor(Färg färg);
    void SetBackColor(Färg färg);

    // --- Focus ---
    // Gives the control the focus: the control that had it gets its
    // LostFocus, this one its GotFocus.
    void SetFocus();
    void VidFokus(Händelse h) { m_vidFokus = std::move(h); }
    void VidFokusUt(Händelse h) { m_vidFokusUt = std::move(h); }

    // The screen widget (loads the window).
    QWidget* Widget();

    // The name a screen reader announces for a control beside which the
    // window shows no text (a box by a picture, a grid without headings),
    // set by the window's load code; where the window declares labels for
    // it (Formulär::Namnge), the name while none of them shows a text.
    void SättTillgängligtNamn(const QString& namn);

    // The type size the caption is shown in: FontSize(), or smaller where
    // the caption would not fit otherwise.
    double VisadTypstorlek();
    // The font of the size set, in screen points: the font a caption or a
    // text that fits is shown in.
    QFont SattTypsnitt() const { return Typsnitt(); }

    // Shows the captions of the controls in one size: the largest at which
    // each of them fits its control, so the smallest of the sizes they fit
    // at alone. Captions of one kind standing together (a column of
    // measures, the rows of an explanation, the headings of a table) read
    // as one; one of them set smaller reads as another kind. The controls
    // shown count. A window calls it once the captions are set, and again
    // when one of them changes.
    static void SammaStorlek(const std::vector<Kontroll*>& rubriker);

protected:
    // Creates the widget of a fresh load, with the design defaults of the
    // control kind.
    virtual QWidget* Skapa(QWidget* förälder) = 0;
    // The state of the control kind goes back to its design defaults (a new
    // load starts from them).
    virtual void Nollställ() {}
    // Colours as the control kind shows them.
    virtual void TillämpaFärger();
    // The widget has just been shown.
    virtual void Visad() {}
    // Around the control's own GotFocus handler (run by the teacher's focus
    // or by SetFocus).
    virtual void FörFokushändelse() {}
    virtual void EfterFokushändelse() {}
    // The focus goes on to another control of the window: runs before the
    // control's LostFocus handler, which does not run when this gives true
    // (the control was passed through and is as it was).
    virtual bool FokusLämnas() { return false; }
    // The controls of the window, in the order they were declared.
    const std::vector<Kontroll*>& Syskon() const;

    // Fits the caption to the free part of the control (kinds with a
    // caption); runs whenever the caption, the font, the place of the control
    // or of a control beside it changes.
    virtual void PassaText() {}
    // Whether the control has a caption that other labels give way to.
    virtual bool HarSynligText() const { return false; }
    // Whether Tab stops at the control where the window does not name it in
    // its tab order (a control that takes the focus).
    virtual bool Tabbstopp() const { return true; }
    // The least size in dots the widget needs to be seen whole (a check
    // box's box): a control set smaller grows to it about its middle row,
    // keeping its left edge.
    virtual QSize MinstaStorlek() const { return {}; }
    // The height in dots the widget takes when set höjd dots high (a list
    // shows whole rows only).
    virtual int AnpassadHöjd(int höjd) const { return höjd; }
    // Whether that height depends on the font.
    virtual bool HöjdFöljerTypsnittet() const { return false; }
    // Places the widget again (its rows or font changed).
    void PlaceraOm() { TillämpaGeometri(); }
    // The free part of the control in dots, relative to the control itself.
    // Where a control reaches over it, the part kept is the one in which
    // andel (the share of the type size at which the caption fits a part)
    // is largest. baraUnder: only the part below a control over its top
    // edge is cut off.
    QRect FriYta(const std::function<double(const QRect&)>& andel = {}, bool baraUnder = false) const;
    // The font set, in screen points, at the given share of its size.
    QFont Typsnitt(double andel = 1.0) const;
    // Records the type size shown (points as set, not screen points).
    void SättVisadStorlek(double andel) { m_visadAndel = andel; }
    // The largest share of the size set a caption is shown at: 1, or less
    // where it shares one size with others (SammaStorlek).
    double Rubriktak() const { return m_rubriktak; }
    // The control's rectangle in twips, in its container.
    QRectF Rekt() const;
    // A label gained or lost its text: the boxes are named anew.
    void EtiketterÄndrade();
    // Fits the captions of the controls beside this one that lie over the
    // rectangle (twips, in the container) where this control was or is now.
    void PassaGrannar(const QRectF& förra);
    // Whether the control and every frame it lies in are set visible.
    bool SynligIFönstret() const;
    // The smallest size, in screen points, in which a label of the window
    // shows its caption (0: no label shows one).
    double MinstaEtikettext() const;
    // Fits the texts of the window's one-row boxes again (the smallest
    // label caption, their floor, changed).
    void PassaEnradsrutor();

    // Loads the window when it is not loaded.
    void Säkra() { m_form.Säkra(); }
    QWidget* W() const { return m_widget; }
    // Loads the window when it is not loaded and gives the widget as the
    // kind of widget this control kind creates.
    template <class T>
    T* Säkrad() {
        Säkra();
        return static_cast<T*>(m_widget);
    }
    // The context of the widget's signal connections: they end at unload.
    QObject* Kontext() const;
    // The colours set, if any.
    const std::optional<Färg>& Förgrund() const { return m_förgrund; }
    const std::optional<Färg>& Bakgrund() const { return m_bakgrund; }

    // A handler set off by the teacher: errors end here with a message.
    static void Användarhändelse(const Händelse& h);
    // A handler set off by code: errors go back to that code.
    static void Kodhändelse(const Händelse& h);

private:
    friend class Formulär;
    friend class Fokusvakt;
    void Bygg(QWidget* förälder);
    void Släpp();
    void TillämpaGeometri();
    void TillämpaTypsnitt();
    void FokusIn();
    // The focus moves from förra (if any) to this control: förra's LostFocus
    // and this one's GotFocus, run by the teacher or by code.
    void FlyttaFokus(Kontroll* förra, bool avAnvändaren);

    Formulär& m_form;
    QString m_namn;
    Kontroll* m_behållare;
    QWidget* m_widget = nullptr;
    std::unique_ptr<Fokusvakt> m_vakt;

    double m_vänster = 0, m_topp = 0, m_bredd = 1200, m_höjd = -1;
    bool m_synlig = true, m_aktiv = true;
    QString m_typsnitt = QStringLiteral("MS Sans Serif");
    double m_storlek = 8.25;
    bool m_fet = false;
    std::optional<Färg> m_förgrund, m_bakgrund;
    Händelse m_vidFokus, m_vidFokusUt;
    double m_visadAndel = 1.0;
    double m_rubriktak = 1.0;
    QRectF m_senastPlacerad;
};

// A command button.
class Knapp : public Kontroll {
public:
    using Kontroll::Kontroll;
    QString Caption();
    void SetCaption(const QString& text);
    void VidKlick(Händelse h) { m_klick = std::move(h); }
    // Clicks the button as the teacher would (nothing when it is disabled).
    void Klicka();

protected:
    QWidget* Skapa(QWidget* förälder) override;
    void PassaText() override;

private:
    Händelse m_klick;
};

// A label: text that the teacher cannot change, wrapped within its width.
class Etikett : public Kontroll {
public:
    using Kontroll::Kontroll;
    QString Caption();
    void SetCaption(const QString& text);
    // The size in screen points its caption is shown in, where it shows one
    // (visible, not blank); else 0.
    double VisadRubrik() const { return m_visadRubrik; }

protected:
    QWidget* Skapa(QWidget* förälder) override;
    void Nollställ() override { m_visadRubrik = 0; }
    void PassaText() override;
    bool HarSynligText() const override;

private:
    double m_visadRubrik = 0;
};

// A frame: a border with a caption that holds other controls.
class Ram : public Kontroll {
public:
    using Kontroll::Kontroll;
    QString Caption();
    void SetCaption(const QString& text);

protected:
    QWidget* Skapa(QWidget* förälder) override;
    void PassaText() override;
};

// A text box, one row or several rows with a vertical scroll bar. Row breaks
// are carriage return and line feed.
//
// A box whose GotFocus handler empties it (sets a blank text) is emptied for
// typing: that emptying runs no Change handler, and when the focus goes on
// to another control before the teacher has typed in it (a key that changes
// the text, or Delete or Backspace, which keep it empty and run the Change),
// the box gets its earlier text back, without a Change, and its LostFocus
// handler does not run: nothing is taken from a box only passed through. So a Tab through the window, or a click in and out, leaves every
// value as it was. A locked box takes the focus by a click (to select and
// copy) but is no Tab stop, unless the window names it in its tab order.
class Textruta : public Kontroll {
public:
    Textruta(Formulär& form, QString namn, Kontroll* behållare = nullptr, bool flerradig = false);
    QString Text();
    void SetText(const QString& text);
    // A locked box shows its text, which the teacher can select and copy
    // but not change.
    bool Locked();
    void SetLocked(bool låst);
    bool Flerradig() const { return m_flerradig; }
    void VidÄndring(Händelse h) { m_ändring = std::move(h); }
    // Click of a one-row box: a mouse button pressed on it.
    void VidKlick(Händelse h) { m_klick = std::move(h); }
    // Types the text as the teacher would (replacing what is there).
    void Skriv(const QString& text);

protected:
    QWidget* Skapa(QWidget* förälder) override;
    void Nollställ() override {
        m_låst = false;
        m_tömdFrån.reset();
    }
    void PassaText() override;
    void FörFokushändelse() override;
    void EfterFokushändelse() override;
    bool FokusLämnas() override;
    bool Tabbstopp() const override { return !m_låst; }

private:
    // The teacher changed the text / pressed Delete or Backspace in the box.
    void Redigerad();
    void Radering();
    QString WidgetText() const;
    // Puts the text in the widget without its signals; true when the text
    // shown changed.
    bool BytWidgetText(const QString& text);
    bool m_flerradig;
    bool m_låst = false;
    // The box's GotFocus handler is running.
    bool m_iFokushändelse = false;
    // The text the box held before its GotFocus handler emptied it, while
    // the teacher has typed nothing since.
    std::optional<QString> m_tömdFrån;
    Händelse m_ändring;
    Händelse m_klick;
};

// The refusal of the first of the boxes that holds something other than a
// number of the form (LäsRutetal), naming the box by its name on the window
// and what it holds (InteEttTalText); an empty box holds nothing to refuse.
std::optional<QString> IckeTalIRutorna(std::initializer_list<Textruta*> rutor, Talform form = kDecimaltal);


// A check box: Value 0 (cleared), 1 (checked) or 2 (grayed, set only by code;
// a click on a grayed box checks it).
class Kryssruta : public Kontroll {
public:
    using Kontroll::Kontroll;
    QString Caption();
    void SetCaption(const QString& text);
    int Value();
    // A change of value runs the Click handler.
    void SetValue(int värde);
    void VidKlick(Händelse h) { m_klick = std::move(h); }
    void Klicka();

protected:
    QWidget* Skapa(QWidget* förälder) override;
    void PassaText() override;
    QSize MinstaStorlek() const override;

private:
    Händelse m_klick;
};

// An option button. The option buttons of one container exclude each other.
class Alternativ : public Kontroll {
public:
    using Kontroll::Kontroll;
    QString Caption();
    void SetCaption(const QString& text);
    bool Value();
    // Selecting clears the other options of the container and runs the
    // Click handler when the option was not selected; clearing runs nothing.
    void SetValue(bool vald);
    void VidKlick(Händelse h) { m_klick = std::move(h); }
    void Klicka();

protected:
    QWidget* Skapa(QWidget* förälder) override;
    void PassaText() override;
    QSize MinstaStorlek() const override;

private:
    void Välj();
    void RensaSyskon();
    Händelse m_klick;
};

// A list of rows, as high as the whole rows that fit the height set (the
// space a part row would take stays free below it); ListIndex -1 when no
// row is selected. The Click handler
// runs when the selected row changes (mouse, keys or code) and when the
// teacher clicks the row that is already selected.
class Listruta : public Kontroll {
public:
    using Kontroll::Kontroll;
    void AddItem(const QString& rad);
    void RemoveItem(int index);
    void Clear();
    int ListCount();
    QString List(int index);
    int ListIndex();
    // Selecting another row runs the Click handler; -1 clears the selection.
    void SetListIndex(int index);
    // The selected row, or the empty text.
    QString Text();
    int TopIndex();
    void SetTopIndex(int index);
    void VidKlick(Händelse h) { m_klick = std::move(h); }
    // For a list whose Click acts on the row (adds it to something): the
    // handler runs only for a row the teacher chooses, by a click on it,
    // Enter or Space on the selected row, or a double click (which chooses
    // once). Moving the selection with the keys, or by dragging the mouse,
    // chooses nothing. SetListIndex runs the handler as before.
    void BaraAvsiktligaVal(bool på) { m_baraAvsiktligaVal = på; }

protected:
    QWidget* Skapa(QWidget* förälder) override;
    void Nollställ() override {
        m_topp = 0;
        m_bredast.clear();
        m_dubbelklick = false;
    }
    void Visad() override;
    int AnpassadHöjd(int höjd) const override;
    bool HöjdFöljerTypsnittet() const override { return true; }
    // The rows show whole across the list: its type goes down a step at a
    // time, to half the size set, until the widest row fits.
    void PassaText() override;

private:
    void RadBytt();
    void NyRad(const QString& rad);
    // The widest row in the type set.
    QString m_bredast;
    int m_topp = 0;
    // The row the handler last saw, so one change runs it once.
    int m_senast = -1;
    // The selection changed during the current mouse click.
    bool m_valtUnderKlick = false;
    bool m_baraAvsiktligaVal = false;
    // The current press is the second of a double click.
    bool m_dubbelklick = false;
    Händelse m_klick;
};

// A drop-down list; editable, it also takes typed text.
class Kombinationsruta : public Kontroll {
public:
    Kombinationsruta(Formulär& form, QString namn, Kontroll* behållare = nullptr, bool redigerbar = false);
    void AddItem(const QString& rad);
    void Clear();
    int ListCount();
    QString List(int index);
    int ListIndex();
    // Selecting another row runs the Click handler.
    void SetListIndex(int index);
    QString Text();
    void SetText(const QString& text);
    void VidKlick(Händelse h) { m_klick = std::move(h); }
    void VidÄndring(Händelse h) { m_ändring = std::move(h); }

protected:
    QWidget* Skapa(QWidget* förälder) override;
    // Whichever row is chosen shows whole in the box: as a list's rows.
    void PassaText() override;
    void Nollställ() override { m_bredast.clear(); }

private:
    bool m_redigerbar;
    QString m_bredast;
    Händelse m_klick, m_ändring;
};

// A part of the window that a reader reaches with Tab and hears: it shows
// nothing of its own (what is drawn beneath it shows through) but a focus
// frame round it while it has the focus, and it reads out the name the
// window gives it (SättTillgängligtNamn). A click on it gives it the focus.
class Läsyta : public Kontroll {
public:
    using Kontroll::Kontroll;

protected:
    QWidget* Skapa(QWidget* förälder) override;
};

// A picture box: a drawing surface the size of the control (15 twips to a
// dot). The control has one surface for the whole run, so a pointer to it,
// such as the current output surface Ut(), never dangles: when the window is
// unloaded the surface stays; when the control gets another size the surface
// gets a new image of that size in place of the old one (BildYta::NyStorlek),
// and every pointer to it draws on the new image.
class Bildruta : public Kontroll {
public:
    Bildruta(Formulär& form, QString namn, Kontroll* behållare = nullptr);
    ~Bildruta() override;
    // The surface (loads the window); the picture shows what is drawn on it.
    Yta& Bild();
    BildYta& Bildyta();
    void Cls();
    // Gives the surface the drawing state a new surface starts with (black
    // on white, lines one dot wide and solid, no fill, transparent text in
    // Times New Roman 12), as a fresh load does; what is drawn stays.
    void Grundläge();

    // What the picture boxes of the run hold: their surfaces and the bytes
    // of the surfaces' images.
    struct Ytminne {
        std::size_t ytor = 0;
        long long byte = 0;
    };
    static Ytminne Ytorna();

protected:
    QWidget* Skapa(QWidget* förälder) override;
    void Nollställ() override;
    void TillämpaFärger() override;

private:
    friend class Bildwidget;
    void SäkraYta();
    void Ritad();
    static void Grundläge(Yta& y);
    bool m_uppdateringBegärd = false;
    std::unique_ptr<BildYta> m_yta;
};

// A control array: controls of one kind under one name, indexed from lo to
// hi. An index outside throws IndexFel.
template <class T>
class Kontrollfält {
public:
    template <class... A>
    Kontrollfält(Formulär& form, const QString& namn, int lo, int hi, A&&... argument) : m_lo(lo) {
        for (int i = lo; i <= hi; ++i)
            m_element.push_back(std::make_unique<T>(
                form, namn + QLatin1Char('(') + QString::number(i) + QLatin1Char(')'), argument...));
    }
    T& operator()(int i) {
        if (i < m_lo || i - m_lo >= static_cast<int>(m_element.size())) throw IndexFel();
        return *m_element[static_cast<std::size_t>(i - m_lo)];
    }
    int LBound() const { return m_lo; }
    int UBound() const { return m_lo + static_cast<int>(m_element.size()) - 1; }
    // Calls f(index, element) for every element.
    template <class F>
    void FörVarje(F f) {
        for (int i = LBound(); i <= UBound(); ++i) f(i, (*this)(i));
    }
    // One Click handler for every element, given the element's index.
    void VidKlick(std::function<void(int)> h)
        requires requires(T& t) { t.VidKlick(Händelse{}); }
    {
        FörVarje([&](int i, T& k) { k.VidKlick([h, i] { h(i); }); });
    }

private:
    int m_lo;
    std::vector<std::unique_ptr<T>> m_element;
};

}  // namespace zok
