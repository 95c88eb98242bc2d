#pragma once
// The numbered help sections and the request the help buttons make.
//
// A help request is an Avsnittslista: section numbers in decimal, each
// followed by "£" ("1£2£15£19£20£42£"), or "A" for all sections. The first
// number names the section shown when the help window opens.

#include <QString>

#include <optional>

namespace zok {

// The help-section list of the current request. Empty at program start;
// written by the help buttons, read by the help window's LäsInRubriker.
QString& HjälpAvsnitt();

// One help section as its section procedure builds it: the heading, and the
// text, which begins with one row break (carriage return, line feed) and
// holds the paragraphs separated by row breaks, emphasis marked with "Ó" and
// "Ò".
struct Hjälpavsnittstext {
    QString rubrik;
    QString text;
};

// Section q (1..44), built anew on every call; nothing for any other number.
std::optional<Hjälpavsnittstext> Hjälpavsnittet(int q);

}  // namespace zok
