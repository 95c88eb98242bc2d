#pragma once
// The recording surface as the output surface, a fresh diagram window and
// the line factor 1 and the start menu's figure text divisor for every test of the diagram figures. With the fixed
// metrics of the recording surface a character is size x 10 twips wide and
// a line size x 23 twips high.

#include "core/korvarden.h"
#include "core/layoutinstallningar.h"
#include "core/utyta.h"
#include "figures/utdiagram.h"
#include "platform/inspelningsyta.h"

#include <gtest/gtest.h>

namespace zok {

class Diagramyta : public ::testing::Test {
protected:
    InspelningsYta yta;
    MedUt ut{yta};

    void SetUp() override {
        StängUtDiagram();
        Layout().Linjefaktor = 1;
        Kör().FigurTextDelare = 350;   // as the start menu sets it
    }
    void TearDown() override { Layout().Linjefaktor = 1; }
};

}  // namespace zok
