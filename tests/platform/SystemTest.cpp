/*
 * Tests the platform services. WaitCursor sets a scoped override cursor that nests and is undone
 * when the stack unwinds. systemServices returns a replaceable instance, which TestSystemServices
 * records into and SystemServicesGuard swaps in and back. The tests also cover urlForOpening and
 * the Qt-backed QtSystemServices.
 */
#include "platform/System.h"
#include "platform/WaitCursor.h"

#include "platform/Paths.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tlp;

namespace {

TEST(WaitCursor, NestsAndRestoresOnException)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    try {
        WaitCursor outer;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            // The inner cursor adds its own override and must remove only that one when it ends.
            WaitCursor inner;
        }
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr); // the outer one still holds
        throw std::runtime_error("database gone");
    } catch (const std::runtime_error&) {
    }
    // Unwinding from the exception destroyed outer, which cleared the last override.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(SystemServices, TestServicesRecordAndGuardRestores)
{
    SystemServices* before = &systemServices();
    TestSystemServices test;
    test.printers = QStringList{"LabelPDF", "Zebra"};
    test.defaultPrinter = "Zebra";
    {
        // While the guard lives, systemServices returns test, and its destructor restores the
        // earlier instance, checked by address below.
        SystemServicesGuard guard(test);
        systemServices().beep();
        systemServices().beep();
        systemServices().setClipboardText("SELECT 1");
        // The test double records the call and reports success without opening anything.
        EXPECT_TRUE(systemServices().openDocument("c:\\docs\\a.pdf"));
        EXPECT_TRUE(systemServices().startProgram("AUTOUP.EXE", {"/X"}));
        EXPECT_EQ(systemServices().printerNames(), test.printers);
        EXPECT_EQ(systemServices().defaultPrinterName(), "Zebra");
    }
    EXPECT_EQ(&systemServices(), before);
    EXPECT_EQ(test.beeps, 2);
    EXPECT_EQ(test.clipboard, "SELECT 1");
    EXPECT_EQ(test.opened, QStringList{"c:\\docs\\a.pdf"});
    ASSERT_EQ(test.started.size(), 1);
    EXPECT_EQ(test.started.at(0).arguments, QStringList{"/X"});
}

TEST(SystemServices, UrlForOpening)
{
    EXPECT_EQ(urlForOpening("https://wiki.example.invalid/Seite?x=1"),
              "https://wiki.example.invalid/Seite?x=1");
    EXPECT_EQ(urlForOpening("mailto:info@example.invalid"), "mailto:info@example.invalid");
    if (!isWindows()) {
        // The drive letter is dropped as in nativePath and the path becomes a file URL, with the
        // blank left unencoded.
        EXPECT_EQ(urlForOpening("c:\\Formular\\Hilfe Seite.pdf"), "file:///Formular/Hilfe Seite.pdf");
    }
    EXPECT_EQ(urlForOpening("/tmp/a b.html"), "file:///tmp/a b.html");
}

TEST(SystemServices, QtClipboardAndProgramStart)
{
    QtSystemServices qt;
    qt.setClipboardText("Zeile\r\nZwei");
    EXPECT_EQ(qt.clipboardText(), "Zeile\r\nZwei");
    qt.beep(); // must not fail offscreen
    if (!isWindows()) {
        EXPECT_TRUE(qt.startProgram("/bin/true", {}));
        // startProgram returns false when the program cannot be started.
        EXPECT_FALSE(qt.startProgram("/nonexistent/program", {}));
    }
    const QStringList printers = qt.printerNames();
    const QString def = qt.defaultPrinterName();
    // The machine may have no printers, so only consistency is checked: either no default or one
    // taken from the list.
    EXPECT_TRUE(def.isEmpty() || printers.contains(def));
}

} // namespace
