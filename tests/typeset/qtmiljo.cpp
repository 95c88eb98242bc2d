// The typesetter's tests on real surfaces need an application object
// (fonts, painting); the recording-surface tests run under it as well.
#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

class QtMiljö : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char namn[] = "zok_typeset_tests";
        static char* argv[] = {namn, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

[[maybe_unused]] ::testing::Environment* const kMiljö = ::testing::AddGlobalTestEnvironment(new QtMiljö);

}  // namespace
