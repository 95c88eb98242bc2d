#pragma once
// Windows. Each window of the program is one class derived from Formulär,
// with one instance for the whole run (Fönster<frmX>()). The instance keeps
// the window's own variables; its screen window and controls exist only
// while it is loaded:
//
//   Load()    creates the screen window and every control, applies the
//             design values (Utforma) and runs the load handler (Form_Load).
//             Nothing happens when the window is loaded already.
//   Unload()  destroys the screen window and the controls' state (texts,
//             values, list rows). The next Load builds them afresh.
//   Show()    loads when needed and shows; Hide() loads when needed and hides.
//
// Touching a property of a window or of one of its controls while the window
// is not loaded loads it, hidden, first: the load handler runs and the
// control then holds what the load handler gave it. Laddat() and Visas() only
// look.
//
// Lengths are twips; a screen dot is 15 twips. Positions are kept exactly as
// set (so they can be checked against the fractions they were computed from)
// and placed on the screen rounded to whole dots. A window's Left and Top
// place its frame (title bar and borders included) and Width and Height
// size its inner area; the window goes on the screen's available area
// whole, moved as far as it must, keeping its size.
//
// Keys: Tab moves through the controls that take the focus in the window's
// tab order: the controls the window lists (SättTabbordning) first, in that
// order, then the others container by container, each column by column and
// each column row by row (or as declared, for a window declared in its tab
// order); a locked box the window does not list is no Tab stop. A dialog
// names its cancel button (Esc clicks it) or is closed by Esc as by its close
// box; a window may name a default button, which Enter in a one-row text box
// clicks.
//
// A handler the teacher sets off (a click, an edit) runs inside KörSäkert: an
// error ends at that event with a message. A handler set off by code (a value
// set from a handler) runs inside the code that set the value, and an error
// goes back to it.

#include "core/yta.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <map>
#include <vector>

class QWidget;

namespace zok {

class Kontroll;
class Knapp;
class Etikett;
class Ram;
class Fönsterwidget;

class Formulär {
public:
    explicit Formulär(QString namn);
    virtual ~Formulär();
    Formulär(const Formulär&) = delete;
    Formulär& operator=(const Formulär&) = delete;

    const QString& Namn() const { return m_namn; }

    void Load();
    void Unload();
    void Show();
    void Hide();

    // Whether the window is loaded / loaded and shown; neither loads it.
    bool Laddat() const { return m_laddat; }
    bool Visas() const;
    // How long the shown window has been on the screen (ms, since its first
    // painting after it was shown); nothing when it is not there yet.
    std::optional<qint64> TidPåSkärmen() const;

    // --- Properties (each loads the window when it is not loaded) ---
    bool Visible();
    double Left();
    double Top();
    double Width();
    double Height();
    void SetLeft(double twips);
    void SetTop(double twips);
    void SetWidth(double twips);
    void SetHeight(double twips);
    void Move(double vänster, double topp, double bredd, double höjd);
    QString Caption();
    void SetCaption(const QString& text);
    QString FontName();
    void SetFontName(const QString& namn);
    void SetBackColor(Färg färg);

    // The screen window (loads the window).
    QWidget* Widget();

    // The control declared with this name ("chkNivå(3)" for an element of a
    // control array), or nullptr. Does not load the window.
    Kontroll* KontrollMedNamn(const QString& namn) const;
    // Every control of the window, in the order they were declared.
    const std::vector<Kontroll*>& Kontroller() const { return m_kontroller; }

    // Every window instance of the run, in the order they were created.
    static const std::vector<Formulär*>& Alla();

    // --- Keys ---
    // The controls first in the tab order, in this order (the rest follow
    // column by column). Kept across loads.
    void SättTabbordning(std::vector<Kontroll*> först) { m_tabbordning = std::move(först); }
    // The rest follow in the order they were declared instead (a window whose
    // controls are declared in its tab order).
    void SättTabbordningSomDeklarerad() { m_somDeklarerad = true; }
    // Tab goes from föregående straight to k, wherever k stands: a part
    // that answers a button (its result) is read right after it.
    void SättTabbEfter(Kontroll& k, Kontroll& föregående) { m_tabbEfter.emplace_back(&k, &föregående); }
    // The controls that take the focus, in the order Tab visits them.
    std::vector<Kontroll*> Tabbordning() const;
    // Esc clicks this button (nullptr: none).
    void SättAvbrytknapp(Knapp* k) { m_avbryt = k; }
    // Esc closes the window as its close box does.
    void SättStängsMedEsc(bool ja) { m_stängsMedEsc = ja; }
    // Enter in a one-row text box clicks this button (nullptr: none).
    void SättStandardknapp(Knapp* k) { m_standard = k; }
    // Clicks the default button when there is one, shown and enabled.
    bool KlickaStandardknapp();

    // --- Names a screen reader hears ---
    // What a box, a list, a drop-down list or a captionless option or check
    // box is named by, as the window shows it: labels of the window, read as
    // they stand (a new caption renames the control; labels one under the
    // other read as one part), and words of its own, the parts joined by
    // ", ". The labels are the control's labelled-by relation. Kept across
    // loads; a control declared again gets the new parts.
    struct Namndel {
        Namndel(Etikett& e);
        // A frame's caption.
        Namndel(Ram& r);
        Namndel(std::initializer_list<Etikett*> rader);
        Namndel(QString t) : text(std::move(t)) {}
        Namndel(const char* t) : text(QString::fromUtf8(t)) {}
        // The control's own caption (a button's, an option's), as it stands.
        static Namndel Rubriken() {
            Namndel d{QString()};
            d.egenRubrik = true;
            return d;
        }
        std::vector<Kontroll*> etiketter;
        QString text;
        bool egenRubrik = false;
    };
    void Namnge(Kontroll& k, std::vector<Namndel> delar);
    // The question a group of options (or check boxes) answers, a label or
    // a frame: each option is read with it (its labelled-by relation).
    void Fråga(Kontroll& fråga, const std::vector<Kontroll*>& alternativ);
    // The parts declared for the control (empty: none).
    std::vector<Namndel> Namndelar(Kontroll* k) const;
    // The question declared for the option (nullptr: none).
    Kontroll* FrågaFör(Kontroll* k) const;

protected:
    // Design values of the controls that the load handler does not set:
    // containers, captions, colours, visibility. Runs on every load, before
    // the load handler.
    virtual void Utforma() {}
    virtual void Form_Load() {}
    // Runs when the window is unloaded, before its controls go.
    virtual void Form_Unload() {}
    // Runs when the window is shown after having been hidden.
    virtual void Form_Activate() {}

private:
    friend class Kontroll;
    friend class Fönsterwidget;
    void Registrera(Kontroll* k) { m_kontroller.push_back(k); }
    void Säkra() { if (!m_laddat) Load(); }
    void TillämpaGeometri();
    // Gives each control its declared name and labels (platform/etikettpar.h),
    // after each load and again when a label gains or loses its text.
    void KopplaEtiketter();
    bool m_etiketterKopplade = false;
    // Gives the loaded control its declared name and labels.
    void TillämpaNamn(Kontroll* k);
    // Names the frame round an option's group by the group's question.
    void NamngeGruppen(Kontroll* alternativ, Kontroll* fråga);
    std::map<Kontroll*, std::vector<Namndel>> m_namndelar;
    std::map<Kontroll*, Kontroll*> m_frågor;
    // The widgets Tab visits now (shown and enabled), in order.
    std::vector<QWidget*> Fokusbara() const;
    void FörstaFokus();
    // Moves the focus to the next (or previous) control; false when none takes it.
    bool Tabba(bool framåt);
    // Puts the screen window where Left and Top ask, moved as far as it
    // must for its whole frame to lie on the screen.
    void Placera();
    void StängdAvAnvändaren();
    // A key the window's controls left alone; true when it was used.
    bool Tangent(int tangent);
    static bool Tryckbar(const Knapp* k);

    QString m_namn;
    std::vector<Kontroll*> m_kontroller;
    QPointer<Fönsterwidget> m_fönster;
    bool m_laddat = false;
    double m_vänster = 0, m_topp = 0, m_bredd = 0, m_höjd = 0;
    QString m_rubrik;
    QString m_typsnitt;
    Kontroll* m_fokus = nullptr;
    std::vector<Kontroll*> m_tabbordning;
    Knapp* m_avbryt = nullptr;
    Knapp* m_standard = nullptr;
    bool m_stängsMedEsc = false;
    bool m_somDeklarerad = false;
    std::vector<std::pair<Kontroll*, Kontroll*>> m_tabbEfter;
};

// The one instance of window class F, created on first use and kept for the
// whole run (it is never destroyed, so no screen window outlives the
// application object through it).
template <class F>
F& Fönster() {
    static F* const f = new F;
    return *f;
}

// Unloads every loaded window (program end, tests).
void LaddaUrAllaFönster();

// Windows by name, for a window that must show a window of a library built
// on top of its own (the page window going back to the topic window, say).
// The library of the window registers it at start-up; a later registration
// of the same name replaces the earlier one, an empty function removes it.
void RegistreraFönster(const QString& namn, std::function<Formulär&()> fönster);
// The window registered under the name (its one instance), or nullptr.
Formulär* FönsterMedNamn(const QString& namn);

// Ends the program at once: every window is unloaded and the event loop
// ends. Tests install their own ending; nullptr goes back to this one.
void AvslutaProgrammet();
void SättProgramslut(std::function<void()> slut);

// Whether the click guard takes the input events' time stamps for the
// window system's clock, which it sets against its own to tell a press made
// before a window was on the screen. On for X, off elsewhere; tests set it
// (nullopt goes back to the platform's).
void SättServernsTidsstämplar(std::optional<bool> servernsKlocka);

// Twips to whole screen dots and back.
int TwipsTillPunkter(double twips);
double PunkterTillTwips(int punkter);

}  // namespace zok
