// One QApplication for the whole test program: Qt SQL loads its drivers
// through it, and the database layer shows the wait cursor.

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class AppEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "db_integration";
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

const auto* const registered = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

} // namespace
