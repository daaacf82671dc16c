#pragma once

// The offscreen platform never frees its screen and cursor; the full unwinder lets the
// suppression see the platform plug-in on those stacks. Include in one file of a program.
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}
