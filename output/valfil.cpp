/*
 * Turns a selection of exercises into a string of digits, stores it as a small file and reads it
 * back with checks. The operations that take a name send it through Placera, which checks it and
 * builds the path, and they stop at the first error text. Saving and loading both run the code
 * string through Kodfel, so a string that passes one passes the other. The working drive source
 * and the folder are state shared by the whole program, but the file operations take their folder
 * as an argument and do not read that state.
 */
#include "output/valfil.h"

#include "core/dispatcher.h"
#include "core/momenttabell.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "platform/skarm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace zok {

namespace {

// A static inside a function is built at the first call, so the source can be set at start-up
// without depending on the order in which globals are built. An empty function means that no
// source is set.
std::function<QString()>& Källan() {
    static std::function<QString()> k;
    return k;
}

QString& Mappen() {
    static QString m;
    return m;
}

QString Citerat(const QString& namn) { return Txt("\"", namn, "\""); }

// The two digits of a code field as a number ("05" -> 5).
int Fälttal(QStringView siffror) { return (siffror[0].unicode() - u'0') * 10 + (siffror[1].unicode() - u'0'); }

// Accepts the numbers 1 up to the topic's count, then the extra numbers its generator reports. A
// topic with count 0 is refused before its generator is asked, so extra numbers do not help there.
bool ÄrKänd(int moment, int nummer) {
    if (moment < 1 || moment > 120) return false;
    const int antal = Moment().AntalIMomentet(moment);
    if (antal == 0) return false;
    if (nummer >= 1 && nummer <= antal) return true;
    if (const Momentgenerator* g = Momentgeneratorn(moment)) {
        const std::vector<int> extra = g->ExtraNummer();
        return std::find(extra.begin(), extra.end(), nummer) != extra.end();
    }
    return false;
}

// The folder as the file system resolves it, or empty when it is missing.
QString KanoniskMapp(const QString& mapp) {
    // Resolving links here matters for Placera, which compares this path with a resolved link
    // target. An unresolved folder path could differ from it in text although both mean the same
    // folder.
    const QFileInfo fi(mapp);
    if (!fi.isDir()) return {};
    return fi.canonicalFilePath();
}

// Callers must test fel before they use sökväg: the path is empty when the name or the folder is
// refused, but filled in when a link is refused.
struct Filplats {
    QString sökväg;                 // the name's path in the folder
    std::optional<QString> fel;
};

// The path of a checked name in the folder. A symbolic link by that name
// must end at an entry of the folder itself.
Filplats Placera(const QString& mapp, const QString& namn) {
    if (auto fel = Namnfel(namn)) return {{}, fel};
    const QString kanon = KanoniskMapp(mapp);
    if (kanon.isEmpty())
        return {{}, Txt("Mappen ", QDir::toNativeSeparators(mapp), " för dina sparade val finns inte. ")};
    Filplats p{kanon + QLatin1Char('/') + namn, std::nullopt};
    const QFileInfo fi(p.sökväg);
    if (fi.isSymLink()) {
        const QString mål = fi.canonicalFilePath();
        // The target is empty for a link that leads nowhere. Otherwise the target's parent must be
        // the folder itself, so a link to a file in a subfolder is refused too.
        if (mål.isEmpty() || QFileInfo(mål).absolutePath() != kanon)
            p.fel = Txt("Filen ", Citerat(namn), " pekar ut ur mappen ", QDir::toNativeSeparators(mapp),
                        " och används inte. ");
    }
    return p;
}

// An entry of that name, also a link that leads nowhere.
bool Finns(const QString& sökväg) {
    const QFileInfo fi(sökväg);
    return fi.exists() || fi.isSymLink();
}

}  // namespace

// ---------------------------------------------------------------- content

QString Uppgiftskod(Byte moment, Byte nummer) {
    // Pads but does not shorten: 5 gives "05", while 120 would give three digits and shift the
    // codes after it. Topic and number must therefore be at most 99.
    auto TvåSiffror = [](Byte v) {
        QString s = Txt(v);
        if (s.size() == 1) s.prepend(QLatin1Char('0'));
        return s;
    };
    return TvåSiffror(moment) + TvåSiffror(nummer);
}

QString KoderFrånUrvalet(const Urval& urval) {
    QString koder;
    for (int i = 1; i <= urval.AntalValda; ++i) koder += Uppgiftskod(urval.ValtMoment(i), urval.ValtNummer(i));
    return koder;
}

QByteArray Valfilsinnehåll(const QString& koder) {
    QByteArray b;
    // Four bytes beyond the digits: two quotes, CR and LF.
    b.reserve(koder.size() + 4);
    b.append('"');
    b.append(koder.toLatin1());
    b.append("\"\r\n");
    return b;
}

// Walks through the items and lets a later one replace the earlier. For "03124705" in quotes with
// CR LF, the item is bytes 1 to 8, the closing quote is byte 9 and the line end takes bytes 10 and
// 11. That reaches the end, so no empty item follows and the codes are returned. A quote that is
// not closed takes the rest of the content, line ends included.
QString SistaPosten(const QByteArray& b) {
    const qsizetype n = b.size();
    auto Radslut = [&b](qsizetype j) { return b[j] == '\r' || b[j] == '\n'; };
    QString resultat;
    qsizetype i = 0;
    while (i < n) {
        while (i < n && b[i] == ' ') ++i;
        QByteArray post;
        if (i < n && b[i] == '"') {
            const qsizetype start = ++i;
            while (i < n && b[i] != '"') ++i;
            post = b.mid(start, i - start);
            if (i < n) ++i;
            while (i < n && b[i] != ',' && !Radslut(i)) ++i;
        } else {
            const qsizetype start = i;
            while (i < n && b[i] != ',' && !Radslut(i)) ++i;
            post = b.mid(start, i - start);
        }
        // The comma or the line end that closed the item.
        if (i < n) {
            // CR LF counts as one line end. Taken as two, the LF would close an extra empty item,
            // and that would replace the codes just read.
            if (b[i] == '\r' && i + 1 < n && b[i + 1] == '\n') ++i;
            ++i;
        }
        resultat = QString::fromLatin1(post);
    }
    return resultat;
}

std::optional<QString> Kodfel(const QString& koder) {
    // Must come first, since Fälttal subtracts '0' from the characters without checking them. An
    // empty string passes this and the later tests, so an empty selection is valid.
    for (QChar c : koder)
        if (c < u'0' || c > u'9') return QStringLiteral("den innehåller andra tecken än siffror");
    if (koder.size() % 4 != 0) return QStringLiteral("den innehåller en ofullständig uppgiftskod");
    const qsizetype antal = koder.size() / 4;
    if (antal > kFlestKoder)
        return Txt("den innehåller ", antal, " uppgifter, men du kan högst välja ", kFlestKoder);
    for (qsizetype i = 0; i < antal; ++i) {
        const QStringView kod = QStringView(koder).mid(4 * i, 4);
        // Characters 0 and 1 are the topic and 2 and 3 the number: "4705" is tested as topic 47,
        // exercise 5.
        if (!ÄrKänd(Fälttal(kod.left(2)), Fälttal(kod.mid(2, 2))))
            return Txt("koden ", kod, " hör inte till någon uppgift i ZOK");
    }
    return std::nullopt;
}

std::vector<Kod> AvkodaKoder(const QString& koder) {
    // A bad string is a caller's error here and throws, unlike in the file operations, which
    // return a text. Past this point the fields are 0 to 99 and fit in a byte: "03124705" gives
    // (3, 12) and (47, 5).
    if (Kodfel(koder)) throw OgiltigtArgument(QStringLiteral("Ogiltiga uppgiftskoder"));
    std::vector<Kod> ut;
    for (qsizetype i = 0; i + 4 <= koder.size(); i += 4) {
        const QStringView kod = QStringView(koder).mid(i, 4);
        ut.push_back({TillByte(Fälttal(kod.left(2))), TillByte(Fälttal(kod.mid(2, 2)))});
    }
    return ut;
}

// ---------------------------------------------------------------- names

std::optional<QString> Namnfel(const QString& namn) {
    // Trimmed just for this test; a name with blanks around other characters goes on unchanged.
    if (namn.trimmed().isEmpty()) return QStringLiteral("Skriv vad filen skall heta. ");
    if (namn == u"." || namn == u"..")
        return Txt("Filnamnet ", Citerat(namn), " kan inte användas. Välj ett annat namn. ");
    for (QChar c : namn) {
        if (c == u'/' || c == u'\\') return QStringLiteral("Filnamnet får inte innehålla / eller \\ . ");
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("Filnamnet får inte innehålla styrtecken. ");
    }
    if (!namn.isValidUtf16()) return QStringLiteral("Filnamnet innehåller ett tecken som inte kan användas. ");
    // Counted in bytes, not characters: 124 letters "å" make 248 bytes and pass, 125 make 250 and
    // are refused.
    if (namn.toUtf8().size() > kLängstaNamnBytes)
        return Txt("Filnamnet är för långt: det får vara högst ", kLängstaNamnBytes,
                   " byte, och å, ä och ö räknas som två. Välj ett kortare namn. ");
    return std::nullopt;
}

// ---------------------------------------------------------------- the folder

QString ValfilsmappPå(const QString& enhet) {
    return QDir::cleanPath(QDir(enhet).filePath(QStringLiteral("ZOKX/DinaVal")));
}

void SättArbetsenhetskälla(std::function<QString()> källa) { Källan() = std::move(källa); }

QString Arbetsenheten() {
    if (Källan()) {
        // The source is asked at each call, so a changed drive takes effect at the next one. An
        // empty answer falls back to the current drive, just as a missing source does.
        const QString e = Källan()();
        if (!e.isEmpty()) return e;
    }
    return Enheter().AktuellEnhet();
}

QString& SparadeValMapp() { return Mappen(); }

void ÅterställSparadeVal() {
    Mappen().clear();
    Källan() = nullptr;
}

// ---------------------------------------------------------------- operations

std::optional<QString> FörberedMapp(const QString& mapp) {
    if (QFileInfo(mapp).isDir()) return std::nullopt;
    // The folder is looked up again after mkpath, so success means that it is really there.
    if (QDir().mkpath(mapp) && QFileInfo(mapp).isDir()) return std::nullopt;
    return Txt("Mappen ", QDir::toNativeSeparators(mapp), " för dina sparade val kunde inte skapas. ");
}

// Name, folder, codes and a clash with a subfolder are tested before the file is opened, so a
// refusal there leaves the disk untouched. An existing file is replaced without a question.
std::optional<QString> SparaValfil(const QString& mapp, const QString& namn, const QString& koder) {
    const Filplats p = Placera(mapp, namn);
    if (p.fel) return p.fel;
    if (auto fel = Kodfel(koder)) return Txt("Valet kan inte sparas: ", *fel, ". ");
    const QFileInfo fi(p.sökväg);
    if (fi.isDir()) return Txt(Citerat(namn), " är en mapp. Välj ett annat namn. ");
    // Noted before the save begins, because the failure text below must tell what was there
    // beforehand.
    const bool fanns = Finns(p.sökväg);

    QSaveFile fil(p.sökväg);
    const QByteArray innehåll = Valfilsinnehåll(koder);
    // The bytes must be in the temporary file before it takes the name: a
    // write that fails only while the buffer is flushed is not reported by
    // commit() itself, so the flush is checked here.
    bool klart = fil.open(QIODevice::WriteOnly) && fil.write(innehåll) == innehåll.size() && fil.flush() &&
                 fil.error() == QFileDevice::NoError;
    if (klart) {
        // Here the temporary file takes the final name; until then an existing file still has its
        // old content.
        klart = fil.commit();
    } else {
        fil.cancelWriting();
        fil.commit();   // discards the temporary file
    }
    if (klart) return std::nullopt;
    QString text = Txt("Filen ", Citerat(namn), " kunde inte sparas i mappen ", QDir::toNativeSeparators(mapp), ". ");
    if (fanns) text += QStringLiteral("Den tidigare filen med det namnet finns kvar oförändrad. ");
    return text;
}

Läsresultat LäsValfil(const QString& mapp, const QString& namn) {
    const Filplats p = Placera(mapp, namn);
    if (p.fel) return {{}, p.fel};
    const QFileInfo fi(p.sökväg);
    if (!Finns(p.sökväg))
        return {{}, Txt("Det finns ingen fil som heter ", Citerat(namn), " i mappen ", QDir::toNativeSeparators(mapp), ". ")};
    // Also stops things that exist but are not ordinary files, such as a pipe, which could block
    // when opened.
    if (!fi.isFile()) return {{}, Txt(Citerat(namn), " är ingen fil med sparade val. ")};
    const QString kanHämtas = Txt("Filen ", Citerat(namn), " kan inte hämtas: ");
    if (fi.size() > kStörstaValfil)
        return {{}, kanHämtas + QStringLiteral("den är för stor för att vara en fil med sparade val. ")};
    QFile fil(p.sökväg);
    if (!fil.open(QIODevice::ReadOnly)) return {{}, kanHämtas + QStringLiteral("den gick inte att läsa. ")};
    // Asks for one byte more than allowed, so a file that has grown since the size test is
    // noticed: 16384 bytes are accepted, 16385 refused.
    const QByteArray innehåll = fil.read(kStörstaValfil + 1);
    if (innehåll.size() > kStörstaValfil)
        return {{}, kanHämtas + QStringLiteral("den är för stor för att vara en fil med sparade val. ")};
    const QString koder = SistaPosten(innehåll);
    if (auto fel = Kodfel(koder)) return {{}, kanHämtas + *fel + QStringLiteral(". ")};
    return {koder, std::nullopt};
}

std::optional<QString> BytNamnPåValfil(const QString& mapp, const QString& gammalt, const QString& nytt) {
    const Filplats från = Placera(mapp, gammalt);
    if (från.fel) return från.fel;
    const Filplats till = Placera(mapp, nytt);
    if (till.fel) return till.fel;
    if (!Finns(från.sökväg))
        return Txt("Det finns ingen fil som heter ", Citerat(gammalt), " i mappen ", QDir::toNativeSeparators(mapp), ". ");
    if (QFileInfo(från.sökväg).isDir()) return Txt(Citerat(gammalt), " är ingen fil med sparade val. ");
    // Giving a file the name it already has also ends here, since the new name is then found in
    // the folder.
    if (Finns(till.sökväg)) return FinnsRedanText(nytt);
    // QFile::rename does not overwrite an existing file but returns false, so a name taken after
    // the test above is still protected.
    if (!QFile::rename(från.sökväg, till.sökväg)) {
        // Another program may have made the name in between: both files stay.
        if (Finns(till.sökväg) && Finns(från.sökväg)) return FinnsRedanText(nytt);
        return Txt("Filen ", Citerat(gammalt), " kunde inte få det nya namnet ", Citerat(nytt), ". ");
    }
    return std::nullopt;
}

std::optional<QString> TaBortValfil(const QString& mapp, const QString& namn) {
    const Filplats p = Placera(mapp, namn);
    if (p.fel) return p.fel;
    if (!Finns(p.sökväg))
        return Txt("Det finns ingen fil som heter ", Citerat(namn), " i mappen ", QDir::toNativeSeparators(mapp), ". ");
    // Gives a folder its own message instead of the general one for a failed removal.
    if (QFileInfo(p.sökväg).isDir()) return Txt(Citerat(namn), " är ingen fil med sparade val. ");
    if (!QFile::remove(p.sökväg)) return Txt("Filen ", Citerat(namn), " kunde inte tas bort. ");
    return std::nullopt;
}

// False also when the name is refused or the folder is missing, so it does not prove that the name
// can be used.
bool ValfilFinns(const QString& mapp, const QString& namn) {
    const Filplats p = Placera(mapp, namn);
    return !p.fel && Finns(p.sökväg);
}

QStringList Valfiler(const QString& mapp) {
    QStringList ut;
    const QStringList alla =
        QDir(mapp).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // Files made by other programs may have names that the operations refuse, such as one with a
    // backslash; they are left out.
    for (const QString& namn : alla)
        if (!Namnfel(namn)) ut << namn;
    return ut;
}

QString FinnsRedanText(const QString& namn) {
    return Txt("Det finns redan en fil som heter ", Citerat(namn), ". Välj ett annat namn. ");
}

// The question has to be put before SparaValfil is called, as that function does not ask.
QString ErsättFrågaText(const QString& namn) {
    return Txt("Det finns redan en fil som heter ", Citerat(namn), ". Vill du ersätta den med ditt nya val? ");
}

}  // namespace zok
