// A QApplication for the whole test program: rich-text documents, fonts and
// the clipboard need one.
#include <QApplication>
#include <gtest/gtest.h>

namespace {

class QtAppEnvironment : public testing::Environment
{
  public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "base_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            m_app = new QApplication(argc, argv);
    }
    void TearDown() override
    {
        delete m_app;
        m_app = nullptr;
    }

  private:
    QApplication* m_app = nullptr;
};

const auto* const registered = testing::AddGlobalTestEnvironment(new QtAppEnvironment);

} // namespace
