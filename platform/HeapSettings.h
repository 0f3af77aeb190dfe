#pragma once
// Settings of the C library's heap for a program that writes many pages on
// several threads. Called once at the start of main(), before any thread.

namespace tlp {

// Lets the heaps keep the large buffers the PDF writer takes for every page.
// Qt's PDF engine compresses each page through two buffers of 16 MB (of
// which it touches a few kilobytes); with glibc's own limits each worker
// thread hands them back to the system after nearly every page and faults
// them in again, which costs more time than drawing the page. The limits set
// here sit just above those two buffers, so peak memory stays as it was.
void configureHeapForThroughput();

} // namespace tlp
