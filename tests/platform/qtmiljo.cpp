// The Qt tests need an application object (fonts, painting, dialogs); it is
// the program's own, so its error handling can be tested too.
#include "platform/zokprogram.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

class QtMiljö : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char namn[] = "zok_platform_qt_tests";
        static char* argv[] = {namn, nullptr};
        m_app = std::make_unique<zok::ZokProgram>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

[[maybe_unused]] ::testing::Environment* const kMiljö = ::testing::AddGlobalTestEnvironment(new QtMiljö);

}  // namespace
