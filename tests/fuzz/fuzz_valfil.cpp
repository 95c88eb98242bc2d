// Random bytes as a saved-selection file and random UTF-16 as a typed
// name. A file is refused with a message or its codes round-trip: saved
// again they give the same bytes and read back the same codes. A name is
// refused, or the selection saves under it again and again, is listed under
// exactly that name, reads back and is deleted.

#include "core/momenttabell.h"
#include "output/valfil.h"
#include "topics/moment.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace zok;

namespace {

[[noreturn]] void Fel(const char* vad, const QString& text) {
    std::fprintf(stderr, "%s: \"%s\"\n", vad, text.toUtf8().constData());
    std::abort();
}

// Created once in LLVMFuzzerInitialize and shared by all inputs; g_mapp is the selection folder
// under it.
QTemporaryDir* g_rot = nullptr;
QString g_mapp;

// Gives empty bytes for a file that cannot be opened as well as for an empty one.
QByteArray Läs(const QString& fil) {
    QFile f(fil);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Hidden and system files are included, since a name may start with a point. A file left behind
// would upset the next input, whose checks expect an empty folder.
void Töm() {
    QDir mapp(g_mapp);
    for (const QString& namn : mapp.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        mapp.remove(namn);
}

void Innehåll(const QByteArray& bytes) {
    const QString fil = g_mapp + QStringLiteral("/fil");
    {
        // The inner block closes the file, and so flushes it, before LäsValfil opens it. A failed
        // write is trouble with the disk, not an answer, and aborts.
        QFile f(fil);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) std::abort();
    }
    const Läsresultat l = LäsValfil(g_mapp, QStringLiteral("fil"));
    if (l.fel) {
        if (l.fel->isEmpty()) Fel("tomt felmeddelande", QString());
        return;
    }
    // The reader and Kodfel must agree on which codes are allowed.
    if (Kodfel(l.koder)) Fel("godtagna koder som Kodfel refuserar", l.koder);
    if (auto fel = SparaValfil(g_mapp, QStringLiteral("kopia"), l.koder)) Fel("kunde inte sparas igen", *fel);
    // Compared with what Valfilsinnehåll gives for the codes, not with the input bytes, so an
    // accepted file need not itself be in the form that saving writes.
    if (Läs(g_mapp + QStringLiteral("/kopia")) != Valfilsinnehåll(l.koder)) Fel("fel bytes", l.koder);
    const Läsresultat igen = LäsValfil(g_mapp, QStringLiteral("kopia"));
    if (igen.fel || igen.koder != l.koder) Fel("läses inte tillbaka", l.koder);
}

void Namn(const QString& namn) {
    if (Namnfel(namn)) {
        // SparaValfil returns an error or nothing, so an empty result means that the refused name
        // was saved after all.
        if (!SparaValfil(g_mapp, namn, QStringLiteral("4705"))) Fel("refuserat namn sparades", namn);
        if (!QDir(g_mapp).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
            Fel("refuserat namn gav en fil", namn);
        return;
    }
    // The second round saves over the file of the first with a longer selection, and the new codes
    // must be the ones read back.
    for (const char* koder : {"4705", "47054701"}) {
        if (auto fel = SparaValfil(g_mapp, namn, QString::fromLatin1(koder))) Fel("godkänt namn sparades inte", *fel);
        const Läsresultat l = LäsValfil(g_mapp, namn);
        if (l.fel || l.koder != QString::fromLatin1(koder)) Fel("godkänt namn lästes inte tillbaka", namn);
    }
    // Exactly one entry: the two saves must not leave a second file, nor a changed spelling of the
    // name.
    if (Valfiler(g_mapp) != QStringList{namn}) Fel("listas inte under sitt namn", namn);
    if (auto fel = TaBortValfil(g_mapp, namn)) Fel("kunde inte tas bort", *fel);
    if (!QDir(g_mapp).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty()) Fel("fil kvar", namn);
}

}  // namespace

// Runs once, before the first input. The moment table and the generators are filled here and stay
// in place for all inputs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_rot = new QTemporaryDir();
    if (!g_rot->isValid()) std::abort();
    g_mapp = ValfilsmappPå(g_rot->path());
    if (FörberedMapp(g_mapp)) std::abort();
    FyllMomenttabell();
    RegistreraMomentgeneratorer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider d(data, size);
    const bool somNamn = d.ConsumeBool();
    const std::string rest = d.ConsumeRemainingBytesAsString();
    if (somNamn) {
        QString namn;
        // Two bytes a character, low byte first: 0xE5 0x00 becomes U+00E5. Surrogates without a
        // partner can occur, and an odd last byte is dropped. The casts to unsigned keep a byte
        // above 0x7F from spreading its sign into the high half.
        for (std::size_t i = 0; i + 1 < rest.size(); i += 2)
            namn += QChar(static_cast<char16_t>(static_cast<unsigned char>(rest[i]) |
                                                (static_cast<unsigned char>(rest[i + 1]) << 8)));
        Namn(namn);
    } else {
        Innehåll(QByteArray(rest.data(), static_cast<qsizetype>(rest.size())));
    }
    // Leaves the folder empty for the next input, which runs in the same process.
    Töm();
    return 0;
}
