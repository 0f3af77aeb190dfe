#pragma once
// The fuzz entries: each takes one input, runs it through a reader of
// outside data and aborts when a property breaks. The same entries run as
// libFuzzer targets (clang) and over the seed corpora in fuzz/corpus/ as an
// ordinary test.

#include "fuzz/TemplateReaderFuzz.h"

#include <cstddef>
#include <cstdint>

namespace tlp::fuzz {

// Template reader and writer, then a preparation without data.
inline void templateReader(const uint8_t* data, size_t size)
{
    tlp::report::fuzzTemplateReader(data, size);
}
// Template -> prepare (with two small data sets) -> first page as an image.
void templateRender(const uint8_t* data, size_t size);
// A memo text with [expressions] and #n/#d formats, and the same text as one
// expression, compiled and evaluated over a row of data.
void expression(const uint8_t* data, size_t size);
// RTF to plain text and to a rich-text document.
void rtf(const uint8_t* data, size_t size);
// An INI file: read, write one key, read back.
void profile(const uint8_t* data, size_t size);
// A CSV file of the renderer.
void csv(const uint8_t* data, size_t size);
// The host's command line, one argument per input line.
void commandLine(const uint8_t* data, size_t size);
// A template script run in a small label sheet with every kind of event;
// a script that is switched off leaves what prints as without it.
void script(const uint8_t* data, size_t size);

struct Target
{
    const char* name;  // also the folder of its seeds below fuzz/corpus
    void (*run)(const uint8_t* data, size_t size);
};

inline constexpr Target kTargets[] = {
    {"template_reader", templateReader},
    {"template_render", templateRender},
    {"expression", expression},
    {"rtf", rtf},
    {"profile", profile},
    {"csv", csv},
    {"command_line", commandLine},
    {"script", script},
};

// Fails the run: libFuzzer and the corpus test both see the abort.
[[noreturn]] void broken(const char* what);

} // namespace tlp::fuzz
