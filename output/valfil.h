#pragma once
// Saved selections: small text files, one per selection, in the folder
// <working drive>/ZOKX/DinaVal/. A file holds one line, the selection's
// exercise codes (four digits each: two-digit topic, two-digit exercise) in
// double quotes, then carriage return and line feed:
//
//     (3, 12), (47, 5)   ->   "03124705" CR LF
//     no exercises       ->   "" CR LF
//
// Everything here works on a folder and a name and touches no window, so the
// saved-choices window and the tests share it. A name is what the teacher
// typed: it is checked (Namnfel) before any path is built from it, and the
// path must stay inside the folder, also through a symbolic link. Writing
// goes to a temporary file that replaces the old one only when it is whole;
// reading checks the whole content before the caller changes anything.

#include "core/omvandla.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace zok {

struct Urval;

// --- Content ----------------------------------------------------------------

inline constexpr int kFlestKoder = 100;
// A file longer than this is not a saved selection (one is at most 404 bytes).
inline constexpr qint64 kStörstaValfil = 16384;

// The code of one exercise: the topic and the exercise number, each in
// decimal padded on the left with "0" to two digits ((3, 12) -> "0312").
QString Uppgiftskod(Byte moment, Byte nummer);
// The selection's entries 1..AntalValda as codes, in order.
QString KoderFrånUrvalet(const Urval& urval);

// The bytes of a file holding the code string.
QByteArray Valfilsinnehåll(const QString& koder);

// The item a file's content yields: the last item of the file. Items end at
// a comma or a line end (CR, LF or CR LF); leading blanks are skipped; an
// item that starts with a double quote runs to the next double quote (the
// quotes are not part of it) and the rest up to the comma or line end is
// skipped. An empty file yields the empty text, and so does an empty last
// line.
QString SistaPosten(const QByteArray& innehåll);

struct Kod {
    Byte moment = 0;
    Byte nummer = 0;
    friend bool operator==(const Kod&, const Kod&) = default;
};

// Why a code string is not a selection this program can generate, or
// nothing when it is one: digits only, whole four-digit codes, at most 100
// of them, each a topic of the topic table and an exercise number the topic
// offers (or one its generator answers beyond its count).
std::optional<QString> Kodfel(const QString& koder);

// The codes of a string that Kodfel accepts, in order, duplicates kept.
std::vector<Kod> AvkodaKoder(const QString& koder);

// --- Names ------------------------------------------------------------------

// Why a typed name cannot name a file in the folder, or nothing: empty or
// blank-only names, "." and "..", "/" and "\", control characters, text
// that is not valid Unicode (a lone surrogate would be stored as U+FFFD, so
// two names would reach one file) and names of more than kLängstaNamnBytes
// bytes in UTF-8 are refused; blanks, Swedish letters and dots inside a
// name are fine. Nothing is trimmed or changed.
std::optional<QString> Namnfel(const QString& namn);
// A file name may have 255 bytes, and the atomic save writes to a temporary
// name seven bytes longer (".XXXXXX"), so a name may have 248.
inline constexpr int kLängstaNamnBytes = 248;

// --- The folder ---------------------------------------------------------------

// The folder of the saved selections on a working drive.
QString ValfilsmappPå(const QString& enhet);

// Where the working drive comes from. The drive window keeps it; it hands it
// over at start-up. Without a source the drive is the drive of the current
// directory.
void SättArbetsenhetskälla(std::function<QString()> källa);
QString Arbetsenheten();

// The folder the saved-choices window works in. It is a variable of its own,
// set from the working drive each time the window opens, so nothing that
// borrows the drive variable for other texts can send a file elsewhere.
QString& SparadeValMapp();

// Back to the values at program start (tests).
void ÅterställSparadeVal();

// --- Operations ---------------------------------------------------------------
// Each returns the Swedish message to show when it fails (naming the file
// and the reason), or nothing on success.

// Creates the folder (and ZOKX above it) when it is missing.
std::optional<QString> FörberedMapp(const QString& mapp);

// Writes the code string under the name. An existing file of that name is
// replaced only when the new one is whole; a failed write leaves it as it
// was. The code string must pass Kodfel.
std::optional<QString> SparaValfil(const QString& mapp, const QString& namn, const QString& koder);

struct Läsresultat {
    QString koder;                 // the code string, when fel is empty
    std::optional<QString> fel;
};
// Reads the file and checks its code string (Kodfel); at most
// kStörstaValfil bytes are read.
Läsresultat LäsValfil(const QString& mapp, const QString& namn);

// Gives the file a new name in the folder. A file that already has the new
// name is never replaced: the rename is refused and both files stay.
std::optional<QString> BytNamnPåValfil(const QString& mapp, const QString& gammalt, const QString& nytt);

// Deletes the one file of that name.
std::optional<QString> TaBortValfil(const QString& mapp, const QString& namn);

// Whether a file of that name is in the folder (the name must pass Namnfel).
bool ValfilFinns(const QString& mapp, const QString& namn);

// The files of the folder, sorted by name (folders left out).
QStringList Valfiler(const QString& mapp);

// Messages shared with the window.
QString FinnsRedanText(const QString& namn);
QString ErsättFrågaText(const QString& namn);
inline const QString kOtillåtetNamnRubrik = QStringLiteral("Otillåtet filnamn");
inline const QString kSparadeValRubrik = QStringLiteral("Sparade val");

}  // namespace zok
