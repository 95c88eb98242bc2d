#pragma once
// Records which part of a recording surface's log each figure of a page
// drew, so that a check of the page's own texts and rules can leave the
// figures to their own tests. Installed with SättFigurritare around the
// page writer.

#include "core/dispatcher.h"
#include "platform/inspelningsyta.h"
#include "typeset/sidskrivare.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zok::test {

class Figurvakt final : public Figurritare {
public:
    explicit Figurvakt(const InspelningsYta& yta) : m_yta(yta) {}
    void RitaFigur(Byte Moment, Byte Nummer, Byte Plats, const QString& Figur, const QString& ParameterF,
                   const QString& ParameterS, float Bredd) override {
        const std::size_t från = m_yta.Logg().size();
        KörUppgift(Moment, Nummer, Plats, false, Figur, ParameterF, ParameterS, Bredd);
        delar.emplace_back(från, m_yta.Logg().size());
    }
    // Whether entry i of the log was drawn by a figure.
    bool IFigur(std::size_t i) const {
        return std::any_of(delar.begin(), delar.end(), [&](auto d) { return i >= d.first && i < d.second; });
    }
    std::vector<std::pair<std::size_t, std::size_t>> delar;

private:
    const InspelningsYta& m_yta;
};

}  // namespace zok::test
