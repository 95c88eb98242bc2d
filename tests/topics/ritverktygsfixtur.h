#pragma once
// A test of the drawing tools' figures: the surface notes where the labels'
// rule put each text, and every tool window and the tools' drawing state
// are gone afterwards.

#include "figurmomentfixtur.h"
#include "ritverktygsfigurer.h"

#include "core/figurtexter.h"
#include "platform/fonster.h"

namespace zok::test {

class Ritverktygsfixtur : public Figurmomentfixtur {
protected:
    void SetUp() override {
        Figurmomentfixtur::SetUp();
        FörTextplatser() = true;
        Textplatser().clear();
    }
    void TearDown() override {
        FörTextplatser() = false;
        Textplatser().clear();
        TömRitverktygsläget();
        LaddaUrAllaFönster();
        Figurmomentfixtur::TearDown();
    }
};

}  // namespace zok::test
