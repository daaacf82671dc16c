#pragma once

// LeakSanitizer over the started program and its shown views, as the QML tests run them: the
// tests' suppression file, and whole stacks for it to match. Include in one file of a program.
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char *__lsan_default_options()
{
    return "suppressions=" PELMORA_LEAK_SUPPRESSIONS;
}
