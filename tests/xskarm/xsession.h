#pragma once
// One run of the program on its own X server: Xvfb on a free display (it
// picks the number itself), the openbox window manager, and the program on
// the xcb platform with its test hook writing where its windows and
// controls are. The teacher's hands are XTest events through xdotool; what
// the screen shows is read back from the server with import. Everything
// started is ended when the session goes.

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zok::xtest {

// What the hook wrote last (see platform/testkrok.h).
struct Kontrollplats {
    QString fönster, namn, värde, text;
    bool aktiv = false;
    QRect rekt;
    bool fokus = false;   // the keys go to it
    QString behållare;    // the frame it lies in, "-" for the window
    QString slag;         // the kind of control (platform/testkrok.h)
};
// A caption as the control shows it: its ink and its rows.
struct Rubrikplats {
    QString fönster, namn;
    QRect bläck;
    QStringList rader;
    std::vector<int> bredder;   // of each row, in dots
    double satt = 0;            // the type size set, in points
    double punkter = 0;         // the type size shown, in dots
    QRect yta;                  // the part of the control the text is painted in
    QSize fri;                  // the ink of the text painted alone
    QString familj;             // the typeface
    double storlek = 0;         // the size of the font it is painted in, in dots
};
// A one-row box's or a drop-down list's text: where it is painted, the ink
// of it painted alone, the sizes of its font and of the one set, in dots,
// and its typeface.
struct Rutetext {
    QString fönster, namn;
    QRect yta;
    QSize fri;
    double storlek = 0, satt = 0;   // of its font, and of the font set for the control
    QString familj;
    bool fet = false;
};
struct Rad {
    QString fönster, lista, text;
    int nr = 0;
    QRect rekt;
};
struct Bildplats {
    QString fönster, namn, hash;
    QRect rekt;
};
struct Fönsterplats {
    QString namn, titel, id;
    bool visas = false;
    QRect ram, inre;
    // How long the program has had the window on the screen, in ms as the
    // program wrote its state (-1: not yet painted since it was shown).
    qint64 påSkärmenMs = -1;
};
struct Dialogdel {
    QString dialog, slag, text;
    bool aktiv = false;
    QRect rekt;
};

struct Läge {
    std::vector<Fönsterplats> fönster;
    std::vector<Kontrollplats> kontroller;
    std::vector<Rubrikplats> rubriker;
    std::vector<Rutetext> rutetexter;
    std::vector<Rad> rader;
    std::vector<Bildplats> bilder;
    std::vector<QString> dialoger;
    std::vector<Dialogdel> dialogdelar;
    // The program has had a mouse button's press and not yet its release.
    bool knappNere = false;

    const Fönsterplats* Fönster(const QString& namn) const;
    bool Visas(const QString& namn) const;
    const Kontrollplats* Kontroll(const QString& fönster, const QString& namn) const;
    // The control of the window that has the focus, or "".
    QString Fokus(const QString& fönster) const;
    const Bildplats* Bild(const QString& fönster, const QString& namn) const;
    std::vector<Rad> Rader(const QString& fönster, const QString& lista) const;
    // A button of a shown message or dialog whose text (without '&')
    // is one of the texts.
    const Dialogdel* Dialogknapp(const QStringList& texter) const;
};

// How a session start ended. A failure of what the tests stand on (the
// server, the window manager, a bus) is worth starting anew; a program that
// ended or never showed its first window is the test's failure.
enum class Startfel { Inget, Miljö, Program };

class Session {
public:
    // Starts the server (a screen of the given size), the window manager
    // and the program, once; the program's environment is the test's with
    // tillägg on top. Fel() says what did not come up. ZOK_XTEST_XVFB and
    // ZOK_XTEST_PROGRAMFIL, when set, name other programs to start in place
    // of Xvfb and the program (the tests of the start itself plant faults
    // with them).
    explicit Session(QSize skärm = QSize(1280, 1024), const QProcessEnvironment& tillägg = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool Startad() const { return m_fel == Startfel::Inget; }
    Startfel Fel() const { return m_fel; }
    const QString& Felorsak() const { return m_orsak; }
    const QString& Katalog() const { return m_katalog; }

    // Asked of the processes themselves: which of the server and the window
    // manager has ended ("" while both run); whether the program runs, and
    // how it ended; what it wrote to its standard output and error.
    QString MiljönsFel();
    bool ProgrammetKör();
    QString Programslut();
    QString Programutskrift() const;

    // The hook's last record.
    Läge Läs() const;
    // Reads until villkor holds, at most sekunder; the last state read, or
    // nothing when the time ran out.
    std::optional<Läge> VäntaPå(const std::function<bool(const Läge&)>& villkor, double sekunder = 60) const;

    // The teacher's mouse and keys, as XTest events on the server. Clicks
    // come at the speeds a person clicks, 0.1 to 0.6 s after the click
    // before, in a fixed run of pauses; a click on the point of the click
    // before waits out the double-click time, as a person's second single
    // click there does.
    void Klicka(QPoint punkt) const;
    void Rulla(QPoint punkt, bool nedåt) const;
    // A run of xdotool mouse commands (moves, clicks, pauses) sent at once,
    // as one movement of the hand; its end counts as the last click.
    void KlickSerie(const QStringList& xdotool) const;
    void Tangent(const QString& tangent) const;   // xdotool key names: "Return", "ctrl+a"
    void Skriv(const QString& text) const;
    // Every dot of the screen as the server has it.
    QImage Skärmbild() const;
    // Runs an X tool on the session's display; its standard output.
    QString Kör(const QString& program, const QStringList& argument) const;
    // For a failure's report: which of the server, the window manager and
    // the program still run, the window manager's log and the windows it
    // manages, and what the server has of the window with the id, if given.
    QString Tillstånd(const QString& fönsterId = {});

private:
    Startfel Starta();
    Startfel Miljöfel(const QString& orsak);
    bool StartaFönsterhanteraren(const QProcessEnvironment& miljö);
    void Stoppa();
    QSize m_skärm;
    QProcessEnvironment m_grundmiljö;   // the test's, with the additions
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_katalog, m_krok, m_display;
    QProcess m_server, m_fönsterhanterare, m_program;
    Startfel m_fel = Startfel::Inget;
    QString m_orsak;
    mutable QElapsedTimer m_senasteKlick;
    mutable std::optional<QPoint> m_senastePunkt;
    mutable std::size_t m_klick = 0;   // clicks made, which pause of the run comes next
};

// Whether the process runs; without an event loop a process's end is
// noticed only when asked.
bool Igång(QProcess& p);
// How a process that ran ended: "föll" or "slutade (kod)".
QString Slut(QProcess& p);

// A process started here ends with the test program, also when the test
// program is killed (a timeout); Avsluta ends it, by force if it does not go.
void EndasMedTestet(QProcess& p);
void Avsluta(QProcess& p);

// The middle of a rectangle; the mark of an option button or check box.
QPoint Mitt(const QRect& r);
QPoint Markering(const QRect& r);

}  // namespace zok::xtest
