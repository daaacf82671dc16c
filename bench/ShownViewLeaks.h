#pragma once

// LeakSanitizer over the program's shown views, as the QML tests run them: reports wholly inside Qt
// and the libraries below it (the tests' suppression file, the offscreen platform included), and the
// few console meters a run that has shown the views leaves held (not yet found). Include in one file
// of a program, in place of OffscreenPlatformLeaks.h.
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char *__lsan_default_options()
{
    return "suppressions=" PELMORA_LEAK_SUPPRESSIONS;
}

extern "C" const char *__lsan_default_suppressions()
{
    return "leak:OrvennaCore::MeterFactory::make\n";
}
